#include "cli/engine.h"

#include <stdlib.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "cli/data_folder.h"
#include "host/constants.h"
#include "host/errors.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/driver.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"
#include "zungen/frame.h"
#include "zungen/loop_guard.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/checking.h"
#include "zuntrad/driver.h"
#include "zuntrad2/bindings.h"
#include "zuntradi/bindings.h"

namespace cli {

Dictionaries::Dictionaries(std::span<const zungen::TableEntry* const> missing, std::string_view sets,
                           std::span<const std::string_view> tables_too, bool from_catalan) {
  const auto opened = [sets, tables_too](const zungen::TableEntry* t) {
    return zungen::OpensTable(*t, sets, tables_too);
  };
  if (std::ranges::any_of(missing, opened)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zun-tables-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw host::ScriptError("cannot make a temporary folder for the missing tables: " + std::string(std::strerror(errno)));
    empty_tables_ = pattern;
    try {
      for (const zungen::TableEntry* table : missing) {
        if (!opened(table)) continue;
        const std::string path = (empty_tables_ / (std::string(table->name) + ".db")).string();
        host::zungl.*table->path = path;
        if (table->set != 'p') zungen::CreateEmptyTable(*table, path);  // a user table is made when opened
      }
    } catch (...) {
      std::error_code ec;
      std::filesystem::remove_all(empty_tables_, ec);
      throw;
    }
  }
  zungen::ini();
  zuncorr::ini();
  zuntrad::ini();
  zuntrad2::ini();
  zunloc::ini();
  zuntradi::ini();
  zungen::CreateSharedRecordSets();
  host::zungl.dtractual.clear();
  open_ = true;
  try {
    zungen::AbrirBd(sets, tables_too);
    NoteLongestWords();
    zungen::BdClone(from_catalan ? host::zungl.dtrvalcas : host::zungl.dtrcasval);
  } catch (...) {
    Close();
    throw;
  }
  // The empty tables are open: their files go at once, so that a run that
  // is stopped leaves nothing behind (the library keeps the open files).
  RemoveEmptyTables();
}

Dictionaries::~Dictionaries() {
  // Close() reports a failure; here it can only be dropped.
  try {
    Close();
  } catch (const host::ScriptError&) {  // a run that failed is being reported already
  }
}

void Dictionaries::Close() {
  if (open_) {
    open_ = false;
    zungen::CerrarBd();
  }
  RemoveEmptyTables();
}

void Dictionaries::CloseWritten() {
  if (open_) {
    open_ = false;
    zungen::CloseWrittenTables();
  }
  RemoveEmptyTables();
}

void Dictionaries::RemoveEmptyTables() {
  if (!empty_tables_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(empty_tables_, ec);
    empty_tables_.clear();
  }
}

void CheckDocument() {
  if (host::zungl.dtractual != host::zungl.dtrcasval) zungen::BdClone(host::zungl.dtrcasval);
  zuncorr::Corr();
}

void TranslateDocument(bool from_catalan) {
  const std::string& dtr = from_catalan ? host::zungl.dtrvalcas : host::zungl.dtrcasval;
  if (host::zungl.dtractual != dtr) zungen::BdClone(dtr);
  zuntrad::Trad();
}

namespace {

// The words of the list and the cursor: what a correction changes.
std::string ListState() {
  std::string state = std::to_string(host::lspals.ipa);
  for (const zunfr::infopal& word : host::lspals.colTx) {
    state += '\x1f';
    state += word.paltext;
  }
  return state;
}

}  // namespace

void CheckTranslation() {
  if (host::zungl.dtractual != host::zungl.dtrcasval) zungen::BdClone(host::zungl.dtrcasval);
  host::WordList& words = host::lspals;
  words.ipa = 0;
  host::zungl.funcorract = 0;
  zungen::PalTextIni();
  // Two findings that undo each other (one check puts a word in the form of
  // one noun, another in that of the next) would be corrected for ever: when
  // the words and the cursor stand as they stood after an earlier
  // correction, the walk goes on past the furthest word it has reached.
  std::set<std::string> seen;
  long furthest = 0;
  while (zuntrad::TrCorr2(host::CTV_ACTIVAR) == host::SI) {
    furthest = std::max(furthest, words.ipa);
    if (seen.insert(ListState()).second) continue;
    furthest += 1;
    if (furthest >= static_cast<long>(words.colTx.size())) break;
    words.ipa = furthest;
  }
}

}  // namespace cli
