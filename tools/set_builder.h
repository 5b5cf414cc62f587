// Builds a whole dictionary set, the table files of the catalogue in one
// folder, from a manifest that names the source of each table.
//
// A manifest line is one of:
//
//   d/metaflex.txt  d_metaflex_IdMetaFlex d_metaflex_Veu
//       a source file (relative to the manifest's folder), the catalogue
//       name of the table it builds (a primary or a table on one key) and,
//       for a primary, the names of its secondary indexes, all of them;
//   include ../manifest.txt
//       every line of another manifest, whose sources are relative to its
//       own folder;
//   verbgroups/ca.txt  TipoVb ca
//       a list of verb groups (tools/verb_groups.h) of the Catalan ("ca") or
//       Spanish ("es") verbs, which sets `TipoVb` of the verb lemmas of the
//       set's lemma tables: in the `d_` set the Catalan lemmas and their
//       Spanish source verbs, in the `i_` set the other way round;
//   wordclasses/ca.txt  Part ca
//       a list of word classes (tools/verb_groups.h) of the Catalan ("ca")
//       or Spanish ("es") lemmas, which refines `Part` of the lemma rows of
//       the set whose lemmas are of that language;
//   translations/es-ca.txt  Translations es-ca
//       hand-made translations of the direction named ("es-ca" or "ca-es"),
//       which the importer puts before the open dictionaries' own
//       (tools/importer/hand_translations.h); a set built from a manifest
//       alone has its lemma tables written whole, and skips them;
//   words/ca.txt  Words ca
//       hand-made words of the language named ("ca" or "es"), each with a word of
//       the open dictionary it inflects like, which the importer adds to
//       that language's dictionary (tools/importer/hand_words.h); a set
//       built from a manifest alone skips them too.
//
// The Valencian verb models are named by their own files
// (d_vbmodvalv_ModelPersona d_vbmodvalv_Termin, zungen::FindTableFile).
//
// Blank lines and lines starting with "#" are skipped.  Sources are UTF-8
// text of record texts, one per line (see table_builder.h); their texts are
// stored in the code page 1252, and a constant's name may stand for a number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/table_builder.h"
#include "tools/verb_groups.h"
#include "zungen/catalog.h"

namespace table_builder {

struct ManifestRow {
  std::string source;                // the file, the manifest's folder joined with the name as written
  const zungen::TableEntry* table;   // the primary or only-key table
  std::string manifest;              // the manifest that names it, and the line
  std::size_t line = 0;
  // The Catalan verb-model table whose files a verb-model row builds
  // (zungen::kVbModValencia for "d_vbmodvalv_ModelPersona"); kVbModCentral
  // for every other row.
  std::string catalan_verb_models = std::string(zungen::kVbModCentral);
};

struct VerbListRow {
  std::string source;    // as ManifestRow's
  std::string language;  // "ca" or "es"
  std::string manifest;
  std::size_t line = 0;
};

struct Manifest {
  std::vector<ManifestRow> tables;
  std::vector<VerbListRow> verb_lists;
  std::vector<VerbListRow> class_lists;  // the word-class lists, as the verb lists
  // The hand-made translations of a direction ("es-ca", "ca-es"), which only
  // the importer reads (tools/importer/hand_translations.h).
  std::vector<VerbListRow> translation_lists;
  // The hand-made words of a language ("ca"), which only the importer reads
  // (tools/importer/hand_words.h).
  std::vector<VerbListRow> word_lists;
};

// Reads the manifest at `path` and the manifests it includes.  A line that
// names no table of the catalogue, a secondary index in the place of its
// table, a primary without exactly its secondary indexes, a table named
// twice, a verb list of another language, or a manifest included within
// itself throws host::ValueError "manifest:line: why"; a manifest that
// cannot be read, host::ScriptError.
Manifest ReadManifest(const std::string& path);

// The verb lists of a manifest, read: one list per language named; and its
// word-class lists, likewise.
struct VerbLists {
  VerbList ca{"ca"}, es{"es"};
  WordClassList classes_ca{"ca"}, classes_es{"es"};
  bool any() const { return !ca.sources.empty() || !es.sources.empty(); }
  bool any_classes() const { return !classes_ca.sources.empty() || !classes_es.sources.empty(); }
};
VerbLists ReadVerbLists(const Manifest& manifest);

// The files of a catalogue table in `folder` (NAME.db), keyed as the
// catalogue keys it, with its secondary indexes; the Catalan verb-model rows
// take the files of the table `catalan_verb_models` names
// (zungen::TableFileName).
TableSpec CatalogueSpec(const zungen::TableEntry& table, const std::string& folder,
                        std::string_view catalan_verb_models = zungen::kVbModCentral);

// The primary or only-key catalogue table of a set and table ("d_metabas"),
// or null.  The Valencian verb models ("d_vbmodvalv") give the Catalan
// verb-model table, whose name goes to `catalan_verb_models` (kVbModCentral
// for any other table).
const zungen::TableEntry* TableOfSet(std::string_view set_table, std::string* catalan_verb_models = nullptr);

// Builds the tables of the manifest at `manifest_path` into `folder`, which
// is replaced whole: the set is built beside it and takes its name only once
// every table is written, each dictionary table of the catalogue that the
// manifest does not name created empty (the user's tables are left out).
// Returns the rows written per table, in manifest order, and what the verb
// lists set (only when the set has a lemma table).
// A set-phrase table's rows are filed under their forms (tools/phrase_rows.h)
// by the oriflex rows of the same set that the manifest names; a row whose
// form the set lacks is left out and counted.  A malformed manifest or source
// line throws host::ValueError naming the file and line; nothing of `folder`
// is changed then.
struct SetReport {
  std::vector<std::pair<std::string, std::size_t>> tables;  // catalogue name, rows
  std::vector<VerbListReport> verb_lists;
  std::vector<WordClassReport> class_lists;
  std::size_t unfiled_phrases = 0;  // set phrases whose form the set lacks
  std::size_t unfiled_doublets = 0;  // semantic doublets whose lemma the set lacks
};
SetReport BuildSet(const std::string& manifest_path, const std::string& folder);

}  // namespace table_builder
