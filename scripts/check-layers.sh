#!/usr/bin/env bash
# Checks the include rule of the deliverables (docs/ARCHITECTURE.md, Late
# binding): a file of src/ includes no header of a folder above its own,
# except the binding files, whose headers include only the signature headers
# of the folders above.  Prints every include that breaks the rule and exits
# non-zero when there is one.
#
# Usage: scripts/check-layers.sh [SRC_DIR]   (default: the src/ of this tree)
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

# The folders of src/, lowest first.
layers=(host zuntx zungen zuncorr zuntrad zunloc zuntrad2 zuntradi zuntrad2i zunfr zunutil cli)
# The word record that the host's word list holds: plain data, included from
# every folder.
shared_records=(zunfr/infopal.h)

rank() {
  local i
  for i in "${!layers[@]}"; do
    [[ "${layers[$i]}" == "$1" ]] && { echo "$i"; return; }
  done
  echo -1
}

is_binding_file() {  # folder, file name
  case "$2" in
    bindings.h | bindings.cc) return 0 ;;
    frame.h | frame.cc) [[ "$1" == zungen ]] && return 0 ;;
  esac
  return 1
}

faults=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  own=$(rank "$folder")
  if ((own < 0)); then
    echo "src/$folder: a folder without a layer; add it to scripts/check-layers.sh and docs/ARCHITECTURE.md"
    faults=$((faults + 1))
    continue
  fi
  while IFS= read -r file; do
    name=$(basename "$file")
    while IFS= read -r line; do
      header=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$line")
      target=${header%%/*}
      [[ "$target" == "$header" ]] && continue  # a header beside the file
      other=$(rank "$target")
      ((other <= own)) && continue
      [[ " ${shared_records[*]} " == *" $header "* ]] && continue
      if is_binding_file "$folder" "$name"; then
        [[ "$name" == *.cc || "$(basename "$header")" == signatures.h ]] && continue
      fi
      echo "src/$folder/$name includes $header, which stands above $folder"
      faults=$((faults + 1))
    done < <(grep -E '^#include "' "$file" || true)
  done < <(find "$dir" -type f \( -name '*.h' -o -name '*.cc' \) | sort)
done

if ((faults > 0)); then
  echo "$faults include(s) against the layers"
  exit 1
fi
