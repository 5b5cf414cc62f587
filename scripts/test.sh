#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, with a private
# MariaDB server for the SQL tests (scripts/with-mariadb.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
../scripts/with-mariadb.sh ctest --output-on-failure -j"$(nproc)"
