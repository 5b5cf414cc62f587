// Builds the files of the dictionary browsers and the verb lists from a
// dictionary set (the tables of one folder, imported or hand-made):
//
// - the Catalan monolingual dictionary (dicvorn) from the Catalan lemmas of
//   the Spanish-to-Catalan set, the Spanish one (dicvorncas) from the Spanish
//   lemmas of the Catalan-to-Spanish set: each entry a headword with its word
//   class and its forms; the open dictionaries hold no definitions, and the
//   entry says so;
// - the bilingual dictionaries (dicbilcv, dicbilvc): each source entry that
//   has a translation, with its word class and its translations, the
//   preferred one first;
// - the verb lists (v_auxvbscas.txt, v_auxvbsval.txt): the infinitives that
//   the conjugation finds a model for, in the list text form.
//
// The files go into the set's folder beside its tables (zunutil/browsers.h
// names them), all of them or none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/table_builder.h"

namespace browser_files {

// The text a headword is ordered by in the lists (Lema2): lower case, the
// accents and the cedilla taken off, ñ after n, the middle dot, apostrophes
// and hyphens left out: "Àlbum" album, "col·lecció" colleccio, "d'acord" dacord.
std::string OrderText(std::string_view lema);
// The text of the list by endings (Amel): OrderText spelled backwards.
std::string EndingText(std::string_view lema);

// One entry of a browser dictionary: its headword and its text.
struct Entry {
  std::string lema;
  std::string text;
  friend bool operator==(const Entry&, const Entry&) = default;
};

// The record texts of a browser dictionary's rows, one per line: the
// entries in the order given, each headword's entries (by its first 25
// characters, as the key holds it) numbered 1, 2, ... in that order, with
// their order texts; the text goes into `text_column` (Definicio or Info).
std::string DictionaryRows(const std::vector<Entry>& entries, std::string_view text_column);

// Builds the dictionary `name` (NAME_LemaOrdLema.db and its index files
// NAME_Lema2OrdLema.db and, with `by_ending`, NAME_AmelOrdLema.db) in
// `folder` from record-text rows: each index holds every row, under the key
// the browsers' own key callbacks give.  Rows of one key throw
// host::ValueError.
table_builder::BuildReport BuildDictionary(const std::string& folder, std::string_view name, std::string_view rows,
                                           bool by_ending);

// What one set gives, read from the tables of the folder `set_folder`.
struct SetEntries {
  std::vector<Entry> catalan, spanish;                  // monolingual
  std::vector<Entry> spanish_catalan, catalan_spanish;  // bilingual
  std::vector<std::string> spanish_verbs, catalan_verbs;
};
SetEntries ReadSet(const std::string& set_folder);

// Builds every browser file and both verb lists into `set_folder` from its
// tables; the files appear only once all are built.  Returns the rows per
// file written.
std::vector<std::pair<std::string, std::size_t>> BuildBrowserFiles(const std::string& set_folder);

}  // namespace browser_files
