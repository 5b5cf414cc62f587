#!/usr/bin/env bash
# Installs what is missing, builds, builds the dictionary tables once (see
# scripts/build-dictionaries.sh) and runs the zun program with the given
# arguments, with ZUN_TABLES naming the folder of those tables.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" >/dev/null
"$root/scripts/build-dictionaries.sh" >/dev/null
export ZUN_TABLES="${ZUN_TABLES:-$root/build/data/current}"
exec "$root/build/src/cli/zun" "$@"
