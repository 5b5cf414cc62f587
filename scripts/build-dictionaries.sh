#!/usr/bin/env bash
# Builds the dictionary tables from the Spanish and Catalan dictionaries of
# the Debian package apertium-spa-cat installed on this machine, once per
# package version, and adds the hand-made weak-pronoun tables of
# data/pronouns, the hand-made set phrases of data/phrases, and the
# dictionary browsers' files and verb lists
# (tools/zunbrowse): the tables go to build/data/<version>/ and
# build/data/current points at them; the import's report is printed (on
# standard error) and kept there as import-report.txt.  Run again, it does nothing while the
# package version, the importer and the hand-made data are the same.  The package's data keep
# their licence: the tables are built here and never committed.
#   scripts/build-dictionaries.sh          (after scripts/build.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
package=apertium-spa-cat
data=/usr/share/apertium/apertium-spa-cat

version="$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null || true)"
if [ -z "$version" ] || [ ! -d "$data" ]; then
  echo "build-dictionaries: $package is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
command -v lt-print >/dev/null || { echo "build-dictionaries: lt-print not found (package lttoolbox-dev)" >&2; exit 1; }
importer="$root/build/tools/importer/zunimport"
[ -x "$importer" ] || { echo "build-dictionaries: $importer not built (scripts/build.sh)" >&2; exit 1; }
zunset="$root/build/tools/zunset"
[ -x "$zunset" ] || { echo "build-dictionaries: $zunset not built (scripts/build.sh)" >&2; exit 1; }
zunbrowse="$root/build/tools/zunbrowse"
[ -x "$zunbrowse" ] || { echo "build-dictionaries: $zunbrowse not built (scripts/build.sh)" >&2; exit 1; }
pronouns="$root/data/pronouns"
phrases="$root/data/phrases"

out_root="$root/build/data"
name="${version//[^A-Za-z0-9.+~-]/_}"
out="$out_root/$name"
stamp="$version $(cat "$importer" "$zunset" "$zunbrowse" "$pronouns"/*.txt "$phrases"/*.txt | sha256sum | cut -d' ' -f1)"
if [ -f "$out/.stamp" ] && [ "$(cat "$out/.stamp")" = "$stamp" ]; then
  ln -sfn "$name" "$out_root/current"
  exit 0
fi

mkdir -p "$out_root"
tmp="$(mktemp -d "$out_root/.import.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/dumps" "$tmp/tables"

# dump name, compiled file
dumps=(
  "es.analyser.att spa-cat.automorf.bin"
  "ca.analyser.att cat-spa.automorf.bin"
  "es-ca.bilingual.att spa-cat.autobil.bin"
  "ca-es.bilingual.att cat-spa.autobil.bin"
  "es.generator.att cat-spa.autogen.bin"
  "ca.generator.att spa-cat.autogen.bin"
  "ca-valencia.generator.att spa-cat_valencia_gva.autogen.bin"
)
pids=()
for d in "${dumps[@]}"; do
  set -- $d
  lt-print "$data/$2" >"$tmp/dumps/$1" 2>"$tmp/dumps/$1.log" &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    set -- ${dumps[$i]}
    echo "build-dictionaries: lt-print $2 failed:" >&2
    cat "$tmp/dumps/$1.log" >&2
    exit 1
  fi
done

echo "building the dictionary tables from $package $version ..." >&2
# The hand-made set phrases of data/phrases go into the set-phrase tables
# with the imported ones.
"$importer" --dumps "$tmp/dumps" --out "$tmp/tables" --threads "$(nproc)" --phrases "$phrases/manifest.txt" \
  >"$tmp/tables/import-report.txt"
# The weak-pronoun tables: built as a set of their own, then moved beside
# the imported tables (the set's other tables are empty and left out).
"$zunset" "$pronouns/manifest.txt" "$tmp/pronouns" >>"$tmp/tables/import-report.txt"
for t in d_pron_VeuPos d_pronerr_VeuPos i_pron_VeuPos i_pronerr_VeuPos; do
  mv "$tmp/pronouns/$t.db" "$tmp/tables/$t.db"
done
# The dictionary browsers and the verb lists, from the tables just built.
echo "browser files:" >>"$tmp/tables/import-report.txt"
"$zunbrowse" "$tmp/tables" >>"$tmp/tables/import-report.txt"
cat "$tmp/tables/import-report.txt" >&2
echo "$stamp" >"$tmp/tables/.stamp"
rm -rf "$out"
mv "$tmp/tables" "$out"
ln -sfn "$name" "$out_root/current"
echo "tables in $out" >&2
