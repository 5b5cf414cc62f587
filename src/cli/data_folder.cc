#include "cli/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// The path of the file `name` in `folder`, spelt as fs::path's operator/
// joins them, without splitting the folder's path into its parts for every
// table.
std::string InFolder(std::string_view folder, std::string_view name) {
  if (name.starts_with('/') || folder.empty()) return std::string(name);
  std::string path(folder);
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

// The status of the file at `path`, following links, when there is one to
// read (fs::exists); nullopt when it is missing or cannot be told.
std::optional<struct stat> StatusOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return st;
}

bool MayWrite(const std::string& path) { return ::access(path.c_str(), R_OK | W_OK) == 0; }

// The folder's own user tables are used when the user may write the folder
// and each of them that is there.
bool UserTablesFit(const std::string& folder) {
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
  for (const zungen::TableEntry& e : zungen::kTables) {
    if (e.set != 'p') continue;
    const std::string file = InFolder(folder, std::string(e.name) + ".db");
    if (StatusOf(file) && !MayWrite(file)) return false;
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
// it reads: answers what to check then, nullopt for nothing.  `file` is
// the file's path, `name` its name and `status` what stat told of it.
std::optional<host::Zungl::TableCheck> CheckTableFile(const std::string& file, const std::string& name,
                                                      const struct stat& status, const zungen::Manifest* manifest,
                                                      bool core) {
  std::uintmax_t bytes = static_cast<std::uintmax_t>(status.st_size);
  if (!S_ISREG(status.st_mode)) {  // no file of bytes: the library's words for what it is
    std::error_code ec;
    bytes = fs::file_size(file, ec);
    if (ec) throw host::ScriptError("dictionary table " + file + ": " + ec.message());
  }
  if (bytes == 0)
    throw host::ScriptError("dictionary table " + file + " is empty (0 bytes): build the dictionary tables again");
  host::Zungl::TableCheck check;
  if (manifest != nullptr) {
    const auto it = manifest->tables.find(name);
    if (it == manifest->tables.end())
      throw host::ScriptError("dictionary table " + file + " is not one of the set's manifest (" +
                              std::string(zungen::kManifestFile) + ")");
    const zungen::TableFacts& built = it->second;
    if (bytes != built.bytes)
      throw host::DamagedTable(
          zungen::Mismatch(file, built, zungen::TableFacts{built.rows, bytes, built.id}) +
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
  if (!UserTablesFit(own.string())) throw host::ScriptError("cannot write the user's own tables in " + own.string());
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
    const std::string name = zungen::TableFileName(table, host::zungl.tbvbmodval) + ".db";
    const std::string file = InFolder(folder, name);
    const std::optional<struct stat> status = StatusOf(file);
    if (!status) {
      if (core) throw host::ScriptError("dictionary folder '" + folder + "' lacks the table " + name);
      missing.push_back(&table);
      continue;
    }
    if (auto check = CheckTableFile(file, name, *status, manifest ? &*manifest : nullptr, core))
      checks.emplace_back(&table, *check);
  }
  // The other files the manifest lists (the dictionary browsers' files) are
  // checked for their size here, for their pages as they are read.
  if (manifest) {
    for (const auto& [name, built] : manifest->tables) {
      const std::string file = InFolder(folder, name);
      const std::optional<struct stat> status = StatusOf(file);
      if (!status || !S_ISREG(status->st_mode)) continue;  // fs::file_size tells no size
      const auto bytes = static_cast<std::uintmax_t>(status->st_size);
      if (bytes != built.bytes)
        throw host::DamagedTable(zungen::Mismatch(file, built, zungen::TableFacts{built.rows, bytes, built.id}) +
                                 ": build the dictionary tables again");
    }
  }
  host::zungl.bdsPath = fs::absolute(folder).lexically_normal().string();
  host::zungl.longest_of = host::zungl.bdsPath;
  host::zungl.manifest_longest = manifest ? manifest->longest : std::map<char, std::size_t>{};
  host::zungl.cfgPath = fs::temp_directory_path(ec).string();
  zungen::SetTablePaths(host::zungl.bdsPath);
  host::zungl.table_checks.clear();
  for (const auto& [table, check] : checks) host::zungl.table_checks[host::zungl.*table->path] = check;
  const std::string user = UserTablesFolder(host::zungl.bdsPath);
  for (const zungen::TableEntry& table : zungen::kTables)
    if (table.set == 'p') host::zungl.*table.path = InFolder(user, std::string(table.name) + ".db");
  return missing;
}

void NoteLongestWords() {
  host::Zungl& z = host::zungl;
  if (z.bdsPath.empty()) return;
  std::map<char, std::size_t> words;
  if (z.longest_of == z.bdsPath)
    words = std::move(z.manifest_longest);
  else if (std::optional<zungen::Manifest> manifest = zungen::ReadManifest(z.bdsPath))
    words = std::move(manifest->longest);
  z.longest_of.clear();  // a later opening reads the manifest as it is then
  z.manifest_longest.clear();
  for (const auto& [set, longest] : words) zungen::NoteLongestWord(set, longest);
}

}  // namespace cli
