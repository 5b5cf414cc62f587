#!/usr/bin/env bash
# Installs what is missing, builds (the sample dictionary included), builds
# the full dictionary tables once (see scripts/build-dictionaries.sh) and runs
# the zun program with the given arguments.  zun uses the full tables when
# they are built, else the sample dictionary.  Standard input is left for zun.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" </dev/null
"$root/scripts/build.sh" </dev/null >/dev/null
log="$root/build/data/build-dictionaries.log"
if ! "$root/scripts/build-dictionaries.sh" </dev/null >/dev/null 2>"$log"; then
  echo "zun.sh: the full dictionaries could not be built (see $log); using the sample dictionary" >&2
fi
exec "$root/build/src/cli/zun" "$@"
