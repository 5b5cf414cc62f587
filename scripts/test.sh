#!/usr/bin/env bash
# Installs what is missing, builds (the dictionaries imported from the open
# data included: the end-to-end tests of the language options run on them),
# and runs every test, with a private MariaDB server for the SQL tests
# (scripts/with-mariadb.sh).
#   scripts/test.sh              into build/
#   scripts/test.sh --sanitize   into build-sanitize/, every program built
#                                with -fsanitize=address,undefined: any
#                                finding fails the test that met it
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-}"
case "$mode" in
  "" | --sanitize) ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac
scripts/install-deps.sh

if [ "$mode" = --sanitize ]; then
  build="$PWD/build-sanitize"
  # Optimised a little: the suite runs several times slower under the
  # sanitizers, -O1 keeps it and the build short.
  cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DZUN_SANITIZE=ON >/dev/null
  # Set before the build: the tools that build the sample set run
  # sanitized too, and hold the same memory on purpose as the programs.
  export ASAN_OPTIONS="abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  cmake --build "$build" -j"$(nproc)"
else
  build="$PWD/build"
  scripts/build.sh
fi
ZUN_BUILD_DIR="$build" scripts/build-dictionaries.sh 2>"$build/import.log" || { cat "$build/import.log" >&2; exit 1; }
cd "$build"
../scripts/with-mariadb.sh ctest --output-on-failure -j"$(nproc)"
