#!/bin/sh
# man-routines.sh PELMIRA OUT: a help2man include file whose ROUTINES section lists the
# catalogue as `PELMIRA --list` gives it: each signature, then what the routine gives.
set -eu
{
  printf '[ROUTINES]\n'
  "$1" --list | sed -e 's/\\/\\e/g' -e 's/^\([^\t]*\)\t\(.*\)$/.TP\n.B \1\n\2/'
  printf '[SEE ALSO]\n.B pelmira help ROUTINE\nshows one routine with its arguments, their values and examples.\n'
} >"$2"
