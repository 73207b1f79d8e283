#!/usr/bin/env bash
# check_pages.sh TOOL PAGES SCRATCH: the routine pages checked in under PAGES are exactly what
# TOOL writes from the library's catalogue now: no entry without its page, no page without
# its entry, no page behind its entry's help.
set -euo pipefail
tool=$1 pages=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
"$tool" "$scratch"
if ! diff -ru "$pages" "$scratch"; then
  echo "check_pages: $pages differs from the catalogue; rewrite it with: $tool $pages" >&2
  exit 1
fi
