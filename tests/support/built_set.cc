#include "built_set.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/errors.h"

#include "test_tables.h"
#include "zuncorr/bindings.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"
#include "zungen/frame.h"
#include "zuntrad/bindings.h"
#include "zuntrad2/bindings.h"

namespace testing_host {

bool BuiltSet::Exists(const std::string& folder) {
  return std::filesystem::exists(std::filesystem::path(folder) / "d_metabas_IdMeta.db");
}

BuiltSet::BuiltSet(const std::string& folder, std::string_view dtr)
    : own_(std::make_unique<zungen::testing::TempDir>()) {
  zungen::SetTablePaths(folder);
  for (const zungen::TableEntry& e : zungen::kTables) {
    const bool users = std::string_view(e.name).starts_with("p_");
    if (users || !std::filesystem::exists(host::zungl.*e.path))
      host::zungl.*e.path = own_->File(std::string(e.name) + ".db");
  }
  zungen::ini();
  zuncorr::ini();
  zuntrad::ini();
  zuntrad2::ini();
  zungen::CreateSharedRecordSets();
  host::zungl.dtractual.clear();
  zungen::AbrirBd();
  zungen::BdClone(dtr);
}

BuiltSet::~BuiltSet() {
  try {
    zungen::CerrarBd();
  } catch (const host::ScriptError& e) {
    ADD_FAILURE() << "closing the built set: " << e.what();
  }
  host::zungl.colval.clear();
  host::zungl.dtractual.clear();
  zungen::CreateSharedRecordSets();
}

}  // namespace testing_host
