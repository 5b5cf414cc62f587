#include "cli/data_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "host/errors.h"
#include "host/zungl.h"
#include "zungen/table_files.h"

namespace cli {

namespace fs = std::filesystem;

namespace {

// The dictionary proper, which a dictionary folder must hold: the source
// word forms, the target lemmas and the target word forms, by both keys.
constexpr std::string_view kCoreTables[] = {"metabas", "metaflex", "oriflex"};

bool IsCoreTable(const zungen::TableEntry& table, bool catalan_to_spanish) {
  if (table.set == 'p' || (table.set == 'i' && !catalan_to_spanish)) return false;
  // The Valencian verb models are asked for by name (--variety valencian):
  // opened empty, every Catalan verb form would be unknown.
  if (table.table == zungen::kVbModCentral && host::zungl.tbvbmodval != zungen::kVbModCentral) return true;
  return std::ranges::find(kCoreTables, table.table) != std::end(kCoreTables);
}

bool MayWrite(const fs::path& path) { return ::access(path.c_str(), R_OK | W_OK) == 0; }

// The folder's own user tables are used when the user may write the folder
// and each of them that is there.
bool UserTablesFit(const fs::path& folder) {
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
  for (const zungen::TableEntry& e : zungen::kTables) {
    if (e.set != 'p') continue;
    const fs::path file = folder / (std::string(e.name) + ".db");
    std::error_code ec;
    if (fs::exists(file, ec) && !MayWrite(file)) return false;
  }
  return true;
}

std::optional<fs::path> UserDataHome() {
  // An XDG folder must be absolute; a relative one is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') return fs::path(xdg);
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    return fs::path(home) / ".local" / "share";
  return std::nullopt;
}

// A table file of the folder that the run will open: a file of no bytes is
// no table, and with a manifest the file must be one it lists, of its size.
// What can only be read in the file (its id and rows against the manifest's,
// and for a core table a row) is checked as the run opens it, on the handle
// it reads: answers what to check then, nullopt for nothing.
std::optional<host::Zungl::TableCheck> CheckTableFile(const fs::path& file, const zungen::Manifest* manifest,
                                                      bool core) {
  const std::string name = file.filename().string();
  std::error_code ec;
  const std::uintmax_t bytes = fs::file_size(file, ec);
  if (ec) throw host::ScriptError("dictionary table " + file.string() + ": " + ec.message());
  if (bytes == 0)
    throw host::ScriptError("dictionary table " + file.string() + " is empty (0 bytes): build the dictionary tables again");
  host::Zungl::TableCheck check;
  if (manifest != nullptr) {
    const auto it = manifest->tables.find(name);
    if (it == manifest->tables.end())
      throw host::ScriptError("dictionary table " + file.string() + " is not one of the set's manifest (" +
                              std::string(zungen::kManifestFile) + ")");
    const zungen::TableFacts& built = it->second;
    if (bytes != built.bytes)
      throw host::DamagedTable(
          zungen::Mismatch(file.string(), built, zungen::TableFacts{built.rows, bytes, built.id}) +
          ": build the dictionary tables again");
    check = {.listed = true, .rows = built.rows, .bytes = built.bytes, .id = built.id};
  }
  check.holds_rows = core;
  if (!check.listed && !check.holds_rows) return std::nullopt;
  return check;
}

}  // namespace

std::string UserTablesFolder(const std::string& folder) {
  if (UserTablesFit(folder)) return folder;
  const std::optional<fs::path> base = UserDataHome();
  if (!base)
    throw host::ScriptError("dictionary folder '" + folder +
                            "' is read-only and neither XDG_DATA_HOME nor HOME names a folder for the user's own tables");
  const fs::path own = *base / "zun";
  std::error_code ec;
  if (!fs::is_directory(own, ec)) {
    fs::create_directories(own, ec);
    if (!ec) fs::permissions(own, fs::perms::owner_all, ec);
    if (ec) throw host::ScriptError("cannot make the folder of the user's own tables " + own.string() + ": " + ec.message());
  }
  if (!UserTablesFit(own)) throw host::ScriptError("cannot write the user's own tables in " + own.string());
  return own.string();
}

std::vector<const zungen::TableEntry*> UseDataFolder(const std::string& folder, bool catalan_to_spanish) {
  if (folder.empty())
    throw host::ScriptError("no dictionary folder: give --data DIR or set ZUN_DATA (none is built in " +
                            std::string(ZUN_BUILD_DATA) + ")");
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (!fs::exists(status)) throw host::ScriptError("dictionary folder '" + folder + "' not found");
  if (!fs::is_directory(status)) throw host::ScriptError("dictionary folder '" + folder + "' is not a folder");
  if (::access(folder.c_str(), R_OK | X_OK) != 0)
    throw host::ScriptError("dictionary folder '" + folder + "': " + std::strerror(errno));
  const std::optional<zungen::Manifest> manifest = zungen::ReadManifest(folder);
  // The dictionary tables are only read, and never made: a folder without
  // the dictionary itself is an error, while the other tables (synonyms, set
  // phrases, rule classes ...) may be missing from a set and are opened
  // empty elsewhere.
  std::vector<const zungen::TableEntry*> missing;
  std::vector<std::pair<const zungen::TableEntry*, host::Zungl::TableCheck>> checks;
  for (const zungen::TableEntry& table : zungen::kTables) {
    if (table.set == 'p') continue;
    const bool core = IsCoreTable(table, catalan_to_spanish);
    const fs::path file = fs::path(folder) / (zungen::TableFileName(table, host::zungl.tbvbmodval) + ".db");
    if (!fs::exists(file, ec)) {
      if (core) throw host::ScriptError("dictionary folder '" + folder + "' lacks the table " + file.filename().string());
      missing.push_back(&table);
      continue;
    }
    if (auto check = CheckTableFile(file, manifest ? &*manifest : nullptr, core)) checks.emplace_back(&table, *check);
  }
  // The other files the manifest lists (the dictionary browsers' files) are
  // checked for their size here, for their pages as they are read.
  if (manifest) {
    for (const auto& [name, built] : manifest->tables) {
      const fs::path file = fs::path(folder) / name;
      const std::uintmax_t bytes = fs::file_size(file, ec);
      if (!ec && bytes != built.bytes)
        throw host::DamagedTable(zungen::Mismatch(file.string(), built, zungen::TableFacts{built.rows, bytes, built.id}) +
                                 ": build the dictionary tables again");
    }
  }
  host::zungl.bdsPath = fs::absolute(folder).lexically_normal().string();
  host::zungl.cfgPath = fs::temp_directory_path(ec).string();
  zungen::SetTablePaths(host::zungl.bdsPath);
  host::zungl.table_checks.clear();
  for (const auto& [table, check] : checks) host::zungl.table_checks[host::zungl.*table->path] = check;
  const std::string user = UserTablesFolder(host::zungl.bdsPath);
  for (const zungen::TableEntry& table : zungen::kTables)
    if (table.set == 'p') host::zungl.*table.path = (fs::path(user) / (std::string(table.name) + ".db")).string();
  return missing;
}

void NoteLongestWords() {
  if (host::zungl.bdsPath.empty()) return;
  const std::optional<zungen::Manifest> manifest = zungen::ReadManifest(host::zungl.bdsPath);
  if (!manifest) return;
  for (const auto& [set, longest] : manifest->longest) zungen::NoteLongestWord(set, longest);
}

}  // namespace cli
