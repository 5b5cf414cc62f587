/*
 * Opens an existing dictionary set by pointing zungl's paths at its folder and handing the tables
 * that must live elsewhere to cli::Dictionaries, then closes them when the object goes.
 */
#include "built_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "cli/engine.h"
#include "host/errors.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"

namespace testing_host {

bool BuiltSet::Exists(const std::string& folder) {
  return std::filesystem::exists(std::filesystem::path(folder) / "d_metabas_IdMeta.db");
}

BuiltSet::BuiltSet(const std::string& folder, std::string_view dtr) {
  zungen::SetTablePaths(folder);
  host::zungl.bdsPath = folder;  // whose manifest gives the longest words
  std::vector<const zungen::TableEntry*> elsewhere;
  // The paths must be set by now, as each is tested for its file; "p_" tables are listed even when
  // theirs exists.
  for (const zungen::TableEntry& e : zungen::kTables)
    if (std::string_view(e.name).starts_with("p_") || !std::filesystem::exists(host::zungl.*e.path))
      elsewhere.push_back(&e);
  tables_ = std::make_unique<cli::Dictionaries>(elsewhere);
  zungen::BdClone(dtr);
}

BuiltSet::~BuiltSet() {
  // An exception leaving a destructor would end the process, so it becomes a test failure.
  try {
    tables_->Close();
  } catch (const host::ScriptError& e) {
    ADD_FAILURE() << "closing the built set: " << e.what();
  }
  host::zungl.colval.clear();
  host::zungl.dtractual.clear();
}

}  // namespace testing_host
