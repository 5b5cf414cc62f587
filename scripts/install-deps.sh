#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing,
# and the open Spanish and Catalan dictionaries the dictionary tables are
# built from (apertium-spa-cat; lt-print, which prints them, is in
# lttoolbox-dev).
# Idempotent and quiet when everything is there.
set -euo pipefail

packages=(g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev libdb++-dev libmariadb-dev
          mariadb-server apertium-spa-cat lttoolbox lttoolbox-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
