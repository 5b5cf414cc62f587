#!/usr/bin/env bash
# Times zun's translation in both directions, and its checking, on the same
# text: a Spanish text of WORDS words (default 100000) made of the paragraphs
# of a Spanish prose file, repeated, is translated into Catalan, that Catalan
# translation is checked and translated back into Spanish.  Prints, per run,
# the words of the input, the processor time (user + system, of zun and of
# the processes it starts) and the words per second and microseconds per
# word of it, and the wall time.  The texts stay in a temporary folder that
# is removed at the end.
#   tools/time-translation.sh [WORDS] [SPANISH_PROSE_FILE]
# The prose file defaults to the Spanish Vim tutor of Debian's vim-runtime;
# zun is the build's (build/src/cli/zun; ZUN=PATH times another), with its
# default dictionaries (the full tables when scripts/build-dictionaries.sh
# has built them; ZUN_DATA names others); ZUN_OPTIONS are options added to
# every run (ZUN_OPTIONS="--jobs 4").  ONE_PARAGRAPH=yes runs the text into
# one paragraph on one line, as an editor sends it (zun reads such a line in
# pieces of at most 64 KiB).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
words="${1:-100000}"
prose="${2:-/usr/share/vim/vim90/tutor/tutor.es.utf-8}"
zun="${ZUN:-$root/build/src/cli/zun}"
read -r -a options <<<"${ZUN_OPTIONS:-}"
[ -x "$zun" ] || { echo "time-translation: $zun not built (scripts/build.sh)" >&2; exit 1; }
[ -r "$prose" ] || { echo "time-translation: cannot read $prose" >&2; exit 1; }
command -v /usr/bin/time >/dev/null || { echo "time-translation: /usr/bin/time not found (package time)" >&2; exit 1; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The prose paragraphs of the file: lines of words, without the tutor's
# rules, headings and command lines; a blank line between paragraphs.
grep -v -E '^[[:space:]]*([~=*<^>-]|$)|--->|:[a-z!]' "$prose" | sed -E 's/^[[:space:]]+//' |
  awk 'NF >= 4 { print; if (++n % 4 == 0) print "" }' >"$tmp/paragraphs.txt"
[ -s "$tmp/paragraphs.txt" ] || { echo "time-translation: no prose in $prose" >&2; exit 1; }
: >"$tmp/es.txt"
while [ "$(wc -w <"$tmp/es.txt")" -lt "$words" ]; do cat "$tmp/paragraphs.txt" >>"$tmp/es.txt"; done
# Cut to the number of words asked for, at the end of a line.
awk -v max="$words" '{ n += NF; print; if (n >= max) exit }' "$tmp/es.txt" >"$tmp/es-cut.txt"
if [ "${ONE_PARAGRAPH:-no}" = yes ]; then
  awk 'NF > 0 { printf "%s%s", (n++ ? " " : ""), $0 } END { print "" }' "$tmp/es-cut.txt" >"$tmp/es-one.txt"
  mv "$tmp/es-one.txt" "$tmp/es-cut.txt"
fi

run() {  # what (translate es-ca, ..., check), input, output
  local what="$1"
  read -r -a command <<<"$what"
  /usr/bin/time -f "%U %S %e" -o "$tmp/time" "$zun" "${command[@]}" "${options[@]}" "$2" >"$3" 2>"$tmp/err" ||
    { cat "$tmp/err" >&2; exit 1; }
  read -r user sys wall <"$tmp/time"
  local n
  n=$(wc -w <"$2")
  awk -v d="$what" -v n="$n" -v u="$user" -v s="$sys" -v w="$wall" 'BEGIN {
    cpu = u + s
    printf "%s: %d words, %.2f s of processor time (%.0f words/s, %.1f us/word), %.2f s wall\n", d, n, cpu,
           (cpu > 0 ? n / cpu : 0), (n > 0 ? cpu * 1e6 / n : 0), w
  }'
}

run "translate es-ca" "$tmp/es-cut.txt" "$tmp/ca.txt"
run "check" "$tmp/ca.txt" "$tmp/findings.txt"
run "translate ca-es" "$tmp/ca.txt" "$tmp/es-back.txt"
