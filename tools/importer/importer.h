// Turns the dumps of an open Spanish and Catalan morphological and bilingual
// dictionary into this system's dictionary tables: `oriflex`, `metabas` and
// `metaflex` of the Spanish-to-Catalan (`d_`) and Catalan-to-Spanish (`i_`)
// sets, and the verb models `vbmodcas`, `vbmodval` and the Valencian
// `vbmodvalv` (`d_` set only).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/importer/lexicon.h"
#include "tools/set_builder.h"

namespace importer {

// The dumps, each the AT&T text of one compiled dictionary.
struct DumpTexts {
  std::string es_analyser;         // Spanish forms -> analyses
  std::string ca_analyser;         // Catalan forms -> analyses
  std::string es_ca_bilingual;     // Spanish analyses -> Catalan analyses
  std::string ca_es_bilingual;     // Catalan analyses -> Spanish analyses
  std::string es_generator;        // Spanish analyses -> forms
  std::string ca_generator;        // Catalan analyses -> standard forms
  std::string ca_valencian_generator;  // Catalan analyses -> Valencian forms (may be empty)
  // Hand-made set-phrase rows of the d_ and i_ sets (tools/phrase_rows.h),
  // code page 1252; empty when none are given.
  std::string d_phrases, i_phrases;
  // The compiled lexical-selection rules of each direction, whose rules
  // without context mark the default targets (may be empty).
  std::string es_ca_lexical_selection, ca_es_lexical_selection;
  // Spanish analyses -> Catalan analyses of the Valencian variety (may be empty).
  std::string es_ca_valencian_bilingual;
  // Hand-made doubtful words of the d_ and i_ sets (record texts, code page
  // 1252; tools/importer/doubtful_words.h); empty when none are given.
  std::string d_doubtful, i_doubtful;
  // Hand-made semantic doublets of the d_ set (record texts naming their
  // lemma, code page 1252; tools/phrase_rows.h); empty when none are given.
  std::string d_doublets;
  // Hand-made translations of each direction (code page 1252;
  // tools/importer/hand_translations.h); empty when none are given.
  std::string es_ca_translations, ca_es_translations;
  // Hand-made Catalan and Spanish words, each with the word it inflects like
  // (code page 1252; tools/importer/hand_words.h); empty when none are given.
  std::string ca_words, es_words;
};

// The file name of each dump in a dump folder, in the order of DumpTexts.
inline constexpr std::string_view kDumpNames[] = {
    "es.analyser.att",  "ca.analyser.att",  "es-ca.bilingual.att",        "ca-es.bilingual.att",
    "es.generator.att", "ca.generator.att", "ca-valencia.generator.att"};
// The bilingual dictionary of the Valencian variety.
inline constexpr std::string_view kValencianBilingualName = "es-ca-valencia.bilingual.att";
// The files of the lexical-selection rules (copies of the compiled files).
inline constexpr std::string_view kLexicalSelectionNames[] = {"es-ca.lexsel.bin", "ca-es.lexsel.bin"};

// Reads the dumps of a dump folder; a missing Valencian generator, Valencian
// bilingual dictionary or lexical-selection file is read as empty, any
// other missing file throws host::ScriptError.
DumpTexts ReadDumps(const std::string& folder);

struct TableCount {
  std::string file;  // "d_metaflex_IdMetaFlex"
  std::size_t rows = 0;
};

struct ImportReport {
  std::vector<TableCount> tables;  // each file written, with its rows or index entries
  Problems problems;
  Problems kept;  // what the mappings kept beyond the plain entries, by mapping
  std::size_t es_entries = 0, ca_entries = 0;
  std::size_t es_models = 0, ca_models = 0;
  std::size_t es_ca_pairs = 0, ca_es_pairs = 0;  // source entries with a translation
  std::vector<table_builder::VerbListReport> verb_lists;  // what the hand-made verb groups set
  std::vector<table_builder::WordClassReport> class_lists;  // and the hand-made word classes
};

// The rows of the tables, as record-text lines, before they are written.
struct TableRows {
  std::string name;     // "d_oriflex"
  std::string text;     // one record text per line
  std::size_t rows = 0;
};

// Reads the dumps and returns the rows of every table, in the order they
// are written; the verb lemmas take their `TipoVb` from `verb_lists` when it
// is given.  A malformed dump line throws host::ValueError
// "dump-name:line: why".
std::vector<TableRows> ConvertDumps(const DumpTexts& dumps, ImportReport& report,
                                    const table_builder::VerbLists* verb_lists = nullptr);

// Converts the dumps and writes the tables into `folder` (which must exist)
// under their catalogue names (d_oriflex_IdOriFlex.db, ...), each file
// written whole or not at all.  Uses up to `threads` threads.
ImportReport Import(const DumpTexts& dumps, const std::string& folder, unsigned threads = 8,
                    const table_builder::VerbLists* verb_lists = nullptr);

// Sets `TipoVb` of the verb lemmas of the `d_` and `i_` lemma tables among
// `rows` from the hand-made verb lists (tools/verb_groups.h), and records
// what they set in `report`.  A further spelling of a listed infinitive
// (`spellings`: tindre -> tenir, in each language) takes the groups of the
// infinitive the list names.
using Spellings = std::map<std::string, std::string, std::less<>>;
void ApplyVerbLists(const table_builder::VerbLists& lists, std::vector<TableRows>& rows, ImportReport& report,
                    const Spellings& catalan = {}, const Spellings& spanish = {});
// Refines `Part` of the lemmas of the `d_` (Catalan) and `i_` (Spanish)
// lemma tables from the hand-made word-class lists, and records what they
// set in the report.
void ApplyWordClassLists(const table_builder::VerbLists& lists, std::vector<TableRows>& rows, ImportReport& report);

// The report as text: rows per table, what the verb lists set, then what was
// left out and why.
std::string FormatReport(const ImportReport& report);

}  // namespace importer
