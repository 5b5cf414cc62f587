#!/usr/bin/env bash
# Every text file of the sources is UTF-8: the compiler reads the sources as
# UTF-8 (an accented letter written in Latin-1 in a string would become
# another word), and the data files and documents are read and shown so.
# Lists the files that are not, and fails when there is one.
set -euo pipefail
root="${1:?usage: check-utf8.sh SOURCE-ROOT}"
bad=0
while IFS= read -r -d '' f; do
  if ! iconv -f UTF-8 -t UTF-8 "$f" >/dev/null 2>&1; then
    echo "not UTF-8: ${f#"$root"/}"
    bad=1
  fi
done < <(find "$root/src" "$root/tests" "$root/tools" "$root/data" "$root/docs" "$root/scripts" -type f \
           \( -name '*.cc' -o -name '*.h' -o -name '*.txt' -o -name '*.md' -o -name '*.sh' \) -print0)
[ -f "$root/README.md" ] && ! iconv -f UTF-8 -t UTF-8 "$root/README.md" >/dev/null 2>&1 && { echo "not UTF-8: README.md"; bad=1; }
exit "$bad"
