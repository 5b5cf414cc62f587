#!/usr/bin/env bash
# Builds the dictionary tables from the Spanish and Catalan dictionaries of
# the Debian package apertium-spa-cat installed on this machine, once per
# package version, with the hand-made data of data/manifest.txt: its verb
# lists set the verb groups of the imported lemmas, its doubtful words join
# the derived ones and its other tables (weak pronouns, rule classes, ...) go
# beside the imported ones; then the
# dictionary browsers' files and verb lists (tools/zunbrowse), the set's
# manifest (tools/zunmanifest), and last the readings of its verb forms
# that the verb analysis reads first (tools/zunreadings).  The tables go
# to build/data/<version>/ and build/data/current points at them; the
# import's report is printed (on standard error) and kept there as
# import-report.txt.  Run again, it does nothing while the package version,
# the tools and the hand-made data are the same.  The package's data keep
# their licence: the tables are built here and never committed.
#   scripts/build-dictionaries.sh          (after scripts/build.sh)
# ZUN_BUILD_DIR names another build folder than build/ (its tools, its
# data/): scripts/test.sh --sanitize uses its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZUN_BUILD_DIR:-$root/build}"
package=apertium-spa-cat
data=/usr/share/apertium/apertium-spa-cat

version="$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null || true)"
if [ -z "$version" ] || [ ! -d "$data" ]; then
  echo "build-dictionaries: $package is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
command -v lt-print >/dev/null || { echo "build-dictionaries: lt-print not found (package lttoolbox-dev)" >&2; exit 1; }
importer="$build/tools/importer/zunimport"
[ -x "$importer" ] || { echo "build-dictionaries: $importer not built (scripts/build.sh)" >&2; exit 1; }
zunset="$build/tools/zunset"
[ -x "$zunset" ] || { echo "build-dictionaries: $zunset not built (scripts/build.sh)" >&2; exit 1; }
zunbrowse="$build/tools/zunbrowse"
[ -x "$zunbrowse" ] || { echo "build-dictionaries: $zunbrowse not built (scripts/build.sh)" >&2; exit 1; }
zunmanifest="$build/tools/zunmanifest"
[ -x "$zunmanifest" ] || { echo "build-dictionaries: $zunmanifest not built (scripts/build.sh)" >&2; exit 1; }
zunreadings="$build/tools/zunreadings"
[ -x "$zunreadings" ] || { echo "build-dictionaries: $zunreadings not built (scripts/build.sh)" >&2; exit 1; }
hand_made="$root/data/manifest.txt"

out_root="$build/data"
name="${version//[^A-Za-z0-9.+~-]/_}"
out="$out_root/$name"
stamp="$version $(find "$root/data" -type f -not -path "$root/data/sample/*" | LC_ALL=C sort |
  xargs cat "$0" "$importer" "$zunset" "$zunbrowse" "$zunmanifest" "$zunreadings" | sha256sum | cut -d' ' -f1)"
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
  "es-ca-valencia.bilingual.att spa-cat_valencia_gva.autobil.bin"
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
# The lexical-selection rules, which mark the default targets, are read as
# they are compiled.
for d in "es-ca.lexsel.bin spa-cat.autolex.bin" "ca-es.lexsel.bin cat-spa.autolex.bin"; do
  set -- $d
  if [ -f "$data/$2" ]; then cp "$data/$2" "$tmp/dumps/$1"; fi
done

echo "building the dictionary tables from $package $version ..." >&2
"$importer" --dumps "$tmp/dumps" --out "$tmp/tables" --threads "$(nproc)" --hand-made "$hand_made" \
  >"$tmp/tables/import-report.txt"
# The hand-made tables: built as a set of their own, then moved beside the
# imported tables (the set's other tables are empty and left out).  zunset
# lists each table it built as "  NAME: ROWS".
# Its set phrases are filed by the importer, which has the forms: their
# zunset line is dropped.
"$zunset" "$hand_made" "$tmp/hand-made" | grep -v -e ' set phrases left out: ' -e ' semantic doublets left out: ' >"$tmp/hand-made.txt"
cat "$tmp/hand-made.txt" >>"$tmp/tables/import-report.txt"
moved=0
for t in $(sed -n 's/^  \([a-z_A-Z]*\): [0-9]*$/\1/p' "$tmp/hand-made.txt"); do
  case "$t" in
    # The importer files the hand-made set phrases with the imported ones.
    d_frfetes_IdOri | i_frfetes_IdOri) continue ;;
    # The importer adds the hand-made doubtful words to the ones it derives.
    d_padubt_PaClau | i_padubt_PaClau) continue ;;
    # The importer files the hand-made semantic doublets under its own lemmas.
    d_metadoblsem_IdMeta) continue ;;
  esac
  if [ -e "$tmp/tables/$t.db" ]; then
    echo "build-dictionaries: $t is both imported and hand-made" >&2
    exit 1
  fi
  mv "$tmp/hand-made/$t.db" "$tmp/tables/$t.db"
  moved=$((moved + 1))
done
if [ "$moved" -eq 0 ]; then
  echo "build-dictionaries: zunset listed no hand-made table:" >&2
  cat "$tmp/hand-made.txt" >&2
  exit 1
fi
# The tables neither imported nor hand-made go in empty, as zunset made
# them: a set that lacks a table has zun make an empty one at every run.
for f in "$tmp/hand-made"/*.db; do
  [ -e "$tmp/tables/${f##*/}" ] || mv "$f" "$tmp/tables/"
done
# The dictionary browsers and the verb lists, from the tables just built.
echo "browser files:" >>"$tmp/tables/import-report.txt"
"$zunbrowse" "$tmp/tables" >>"$tmp/tables/import-report.txt"
# The manifest of every table file, which zun checks them against.
"$zunmanifest" "$tmp/tables" "$version" >>"$tmp/tables/import-report.txt"
# Last, the readings of the verb forms, which name the tables' ids.
echo "verb readings:" >>"$tmp/tables/import-report.txt"
"$zunreadings" "$tmp/tables" >>"$tmp/tables/import-report.txt"
cat "$tmp/tables/import-report.txt" >&2
echo "$stamp" >"$tmp/tables/.stamp"
rm -rf "$out"
mv "$tmp/tables" "$out"
ln -sfn "$name" "$out_root/current"
echo "tables in $out" >&2
