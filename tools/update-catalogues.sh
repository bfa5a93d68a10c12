#!/bin/bash
# Makes the template from the code and the scenes and merges it into every language's
# catalogue: a new text arrives untranslated, a changed one fuzzy, for a translator to finish
# (the catalogue test fails until they have).
set -euo pipefail
cd "$(dirname "$0")/.."
template=$(mktemp --suffix=.pot)
trap 'rm -f "$template"' EXIT
cmake -DSRC=. -DOUT="$template" -P tools/catalogue-template.cmake
grep '^[a-z]' po/LINGUAS | while read -r language; do
    msgmerge --quiet --update --backup=none --no-wrap po/"$language".po "$template"
done
