// The system behind zun's commands: the dictionary set, opened once for a run
// of the program, and one checking or translation run over the document.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "zungen/catalog.h"

namespace cli {

// The dictionary set whose folder UseDataFolder has set: fresh shared record
// sets, the tables of the sets `sets` and the tables `tables_too` opened
// (AbrirBd: every table unless told otherwise), the modules' names bound
// (their ini), and the Spanish-to-Catalan set active, which both checking
// and translation from Spanish read, or with `from_catalan` the
// Catalan-to-Spanish one.  The tables of `missing` among those opened are
// opened empty from a temporary folder of the object's own, removed as soon
// as they are open.  Closed (CerrarBd) when the object goes.
class Dictionaries {
 public:
  explicit Dictionaries(std::span<const zungen::TableEntry* const> missing = {}, std::string_view sets = "dip",
                        std::span<const std::string_view> tables_too = {}, bool from_catalan = false);
  ~Dictionaries();
  Dictionaries(const Dictionaries&) = delete;
  Dictionaries& operator=(const Dictionaries&) = delete;
  // Closes the tables; a failure is reported here rather than lost.
  void Close();
  // For a process that ends right after: closes only the tables written
  // (zungen::CloseWrittenTables), as Close reporting a failure.  The
  // dictionary tables stay open, for the process's end to drop: nothing may
  // use them after this.
  void CloseWritten();

 private:
  void RemoveEmptyTables();

  bool open_ = false;
  std::filesystem::path empty_tables_;
};

// One checking run (zuncorr's Corr) over the document now in the word list,
// the warnings shown and answered through the installed Ui.
void CheckDocument();

// One translation run (zuntrad's Trad) over the document now in the word
// list, rewriting it in place: Spanish to Catalan when `from_catalan` is
// false, Catalan to Spanish when it is true, the direction's tables made
// active first.
void TranslateDocument(bool from_catalan = false);

// The checking during translation over the Catalan that TranslateDocument
// has just written from Spanish (zuntrad's TrCorr2): from the first word,
// with the loop guard's history and funcorract cleared, it walks to each
// finding and writes its proposal, until it has walked past the last word.
void CheckTranslation();

}  // namespace cli
