#!/usr/bin/env bash
# Installs what is missing, builds (the dictionaries imported from the open
# data included: the end-to-end tests of the language options run on them),
# and runs every test, with a private MariaDB server for the SQL tests
# (scripts/with-mariadb.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/build-dictionaries.sh 2>build/import.log || { cat build/import.log >&2; exit 1; }
cd build
../scripts/with-mariadb.sh ctest --output-on-failure -j"$(nproc)"
