/*
 * Builds a dictionary set in a temporary folder and makes it the one zungl uses. The given rows
 * become tables through Build, the remaining files are copied from a set of empty ones, and then
 * the paths are set, the record sets created, the tables opened and the direction chosen, in that
 * order. The destructor undoes this in zungl's global state, so two fixtures must not be alive at
 * once.
 */
#include "fixture_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>

#include "host/constants.h"
#include "host/errors.h"
#include "temp_dir.h"
#include "test_tables.h"
#include "tools/set_builder.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"

namespace testing_host {
namespace {

// Small caches: fixtures hold a handful of rows.
constexpr std::uint32_t kBuildCacheBytes = 256 * 1024;

std::string FileOf(const testing_host::TempDir& dir, const zungen::TableEntry& e) {
  return dir.File(std::string(e.name) + ".db");
}

// The fifty tables created empty once per test process: creating a table
// file syncs it to disk, copying one does not, and every fixture needs the
// tables it does not build.
std::unique_ptr<testing_host::TempDir> empty_tables;

const testing_host::TempDir& EmptyTables() {
  if (empty_tables == nullptr) {
    auto dir = std::make_unique<testing_host::TempDir>();
    for (const zungen::TableEntry& e : zungen::kTables) zungen::CreateEmptyTable(e, FileOf(*dir, e));
    // Kept only once every table has been created, so a failure halfway leaves the pointer null
    // and the next call starts afresh.
    empty_tables = std::move(dir);
  }
  return *empty_tables;
}

// Lets the builder turn a constant's name in a row into its number; nullopt tells it that the name
// is unknown.
std::optional<long long> Constant(std::string_view name) {
  long long value = 0;
  if (!host::FindConstant(name, &value)) return std::nullopt;
  return value;
}

void Build(const testing_host::TempDir& dir, const TableRows& source) {
  // FindTableFile fills this with the verb-model table that the name stands for, and CatalogueSpec
  // needs it to build the right file.
  std::string verb_models;
  const zungen::TableEntry* e = zungen::FindTableFile(source.table, &verb_models);
  if (e == nullptr) throw host::ValueError("no table " + std::string(source.table) + " in the catalogue");
  if (e->role == zungen::TableRole::kSecondary)
    throw host::ValueError(std::string(source.table) + " is a secondary index: give the rows of its primary");
  table_builder::TableSpec spec = table_builder::CatalogueSpec(*e, dir.path(), verb_models);
  spec.cache_bytes = kBuildCacheBytes;
  table_builder::BuildTable(spec, source.rows, source.table, Constant);
}

}  // namespace

std::string ReadShipped(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

FixtureTables::FixtureTables(std::initializer_list<TableRows> tables, std::string_view dtr)
    : dir_(std::make_unique<testing_host::TempDir>()) {
  std::set<std::string_view> seen;
  for (const TableRows& t : tables) {
    if (!seen.insert(t.table).second) throw host::ValueError(std::string(t.table) + " is given twice");
    Build(*dir_, t);
  }
  const testing_host::TempDir& empty = EmptyTables();
  for (const zungen::TableEntry& e : zungen::kTables) {
    // The Catalan verb models are those of the table zungl.tbvbmodval names.
    const std::string file = dir_->File(zungen::TableFileName(e, host::zungl.tbvbmodval) + ".db");
    // Files already built are left alone, since copy_file throws when its target exists. The
    // source goes by the catalogue name, the target by the name zungl will look for, which can
    // differ for the verb models.
    if (!std::filesystem::exists(file)) std::filesystem::copy_file(FileOf(empty, e), file);
  }
  zungen::SetTablePaths(dir_->path());
  zungen::CreateSharedRecordSets();
  host::zungl.dtractual.clear();
  zungen::AbrirBd();
  zungen::BdClone(dtr);
}

FixtureTables::~FixtureTables() {
  try {
    // The tables are closed here, before dir_ is destroyed after this body and takes the files
    // with it.
    zungen::CerrarBd();
  } catch (const host::ScriptError& e) {
    ADD_FAILURE() << "closing the fixture tables: " << e.what();
  }
  host::zungl.colval.clear();
  host::zungl.colval_mixed.clear();
  host::zungl.dtractual.clear();
  zungen::CreateSharedRecordSets();
}

const std::string& FixtureTables::folder() const { return dir_->path(); }

}  // namespace testing_host
