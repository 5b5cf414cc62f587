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

# With several jobs zun leaves its workers to end after it, so they are no
# children /usr/bin/time waits for and their processor time would be lost:
# the timer is made the reaper of every process zun starts, waits for them
# all and adds up their times.  Without python3 the timer is
# /usr/bin/time, and zun runs in one job unless ZUN_OPTIONS asks otherwise.
timer=(/usr/bin/time -f "%U %S %e" -o "$tmp/time")
if command -v python3 >/dev/null; then
  timer=(python3 -c '
import ctypes, os, resource, subprocess, sys, time
ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
start = time.monotonic()
rc = subprocess.call(sys.argv[2:])
wall = time.monotonic() - start  # the wait for the output, not for the workers to end
while True:
    try:
        os.wait()
    except ChildProcessError:
        break
r = resource.getrusage(resource.RUSAGE_CHILDREN)
open(sys.argv[1], "w").write("%.2f %.2f %.2f\n" % (r.ru_utime, r.ru_stime, wall))
sys.exit(rc)' "$tmp/time")
elif [[ " ${options[*]} " != *" --jobs "* ]]; then
  options+=(--jobs 1)  # without a reaper, only one job's time can be read
fi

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
  "${timer[@]}" "$zun" "${command[@]}" "${options[@]}" "$2" >"$3" 2>"$tmp/err" ||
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
