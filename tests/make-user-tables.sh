#!/bin/sh
# Makes the user's own tables of each dictionary set given that exists, by
# checking one sentence with it (zun makes them at its first run), so that
# the tests that open the sets side by side find them made.
#   tests/make-user-tables.sh ZUN DATA_FOLDER...
set -eu
zun="$1"
shift
for data in "$@"; do
  [ -d "$data" ] || continue
  printf 'Bon dia.\n' | "$zun" check --data "$data" >/dev/null
done
