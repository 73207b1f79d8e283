#!/bin/sh
# man-routines.sh PELMIRA OUT: a help2man include file whose ROUTINES section lists the
# catalogue as `PELMIRA --list` gives it: each signature, then what the routine gives; a
# heading such as the extra routines' starts a paragraph of its own.
set -eu
{
  printf '[ROUTINES]\n'
  "$1" --list | sed -e 's/\\/\\e/g' | awk -F'\t' '
    /^$/ { next }
    /\(/ { print ".TP"; print ".B " $1; if (NF > 1) print $2; next }
    { print ".PP"; print }'
  printf '[SEE ALSO]\n.B pelmira help ROUTINE\nshows one routine with its arguments, their values and examples.\n'
} >"$2"
