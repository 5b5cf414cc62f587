#!/usr/bin/env bash
# Installs what is missing, builds, and runs the zun program with the given
# arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" >/dev/null
exec "$root/build/src/cli/zun" "$@"
