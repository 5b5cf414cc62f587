#include "tools/set_builder.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "host/encoding.h"
#include "host/constants.h"
#include "host/errors.h"
#include "tools/phrase_rows.h"

namespace table_builder {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view source, std::size_t line, std::string_view why) {
  throw host::ValueError(std::string(source) + ":" + std::to_string(line) + ": " + std::string(why));
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (true) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string_view::npos) return out;
    const std::size_t end = std::min(line.find_first_of(" \t", pos), line.size());
    out.push_back(line.substr(pos, end - pos));
    pos = end;
  }
}

std::optional<long long> HostConstant(std::string_view name) {
  long long value = 0;
  if (!host::FindConstant(name, &value)) return std::nullopt;
  return value;
}

std::size_t RowOf(const zungen::TableEntry& e) { return static_cast<std::size_t>(&e - zungen::kTables.data()); }

std::vector<const zungen::TableEntry*> SecondariesOf(const zungen::TableEntry& primary) {
  std::vector<const zungen::TableEntry*> out;
  for (const zungen::TableEntry& s : zungen::kTables)
    if (s.role == zungen::TableRole::kSecondary && s.primary == static_cast<int>(RowOf(primary))) out.push_back(&s);
  return out;
}

// A source as the tables store it: code page 1252.  A character the code
// page lacks is refused with its line.
std::string To8Bit(const std::string& utf8, const std::string& source) {
  host::Text8 text;
  try {
    text = host::ToCp1252(utf8);
  } catch (const host::ValueError& e) {
    throw host::ValueError(source + ": not UTF-8 text (" + e.what() + ")");
  }
  const std::size_t kept = text.text.find(host::kKept);
  if (kept != std::string::npos) {
    const auto line = static_cast<std::size_t>(std::count(text.text.begin(), text.text.begin() + kept, '\n')) + 1;
    Fail(source, line, "a character outside the code page 1252");
  }
  return std::move(text.text);
}

}  // namespace

std::vector<ManifestRow> ParseManifest(std::string_view text, std::string_view manifest) {
  std::vector<ManifestRow> rows;
  std::set<std::string_view> named;
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() < 2) Fail(manifest, number, "a source and the table it builds expected");
    std::string verb_models;
    const zungen::TableEntry* table = zungen::FindTableFile(fields[1], &verb_models);
    if (table == nullptr) Fail(manifest, number, "no table " + std::string(fields[1]) + " in the catalogue");
    if (table->role == zungen::TableRole::kSecondary)
      Fail(manifest, number, std::string(fields[1]) + " is a secondary index: name its primary first");
    std::vector<std::string> wanted;
    for (const zungen::TableEntry* s : SecondariesOf(*table)) wanted.push_back(zungen::TableFileName(*s, verb_models));
    const std::vector<std::string> given(fields.begin() + 2, fields.end());
    if (given != wanted) {
      std::string list;
      for (const std::string& w : wanted) list += " " + w;
      Fail(manifest, number,
           std::string(fields[1]) + (wanted.empty() ? " has no secondary index" : " needs its secondary indexes:" + list));
    }
    if (!named.insert(fields[1]).second) Fail(manifest, number, std::string(fields[1]) + " is named twice");
    rows.push_back({std::string(fields[0]), table, number, verb_models});
  });
  return rows;
}

TableSpec CatalogueSpec(const zungen::TableEntry& table, const std::string& folder,
                        std::string_view catalan_verb_models) {
  const auto file = [&](const zungen::TableEntry& e) {
    return folder + "/" + zungen::TableFileName(e, catalan_verb_models) + ".db";
  };
  TableSpec spec;
  spec.path = file(table);
  for (std::string_view c : table.columns)
    if (!c.empty()) spec.key.emplace_back(c);
  spec.widths = table.KeyWidths();
  spec.duplicates = table.duplicates;
  for (const zungen::TableEntry* s : SecondariesOf(table))
    spec.indexes.push_back({std::string(s->columns[0]), file(*s), s->KeyWidths()});
  return spec;
}

const zungen::TableEntry* TableOfSet(std::string_view set_table, std::string* catalan_verb_models) {
  if (catalan_verb_models != nullptr) *catalan_verb_models = zungen::kVbModCentral;
  for (const zungen::TableEntry& e : zungen::kTables) {
    if (e.role == zungen::TableRole::kSecondary) continue;
    for (const std::string_view verb_models : {zungen::kVbModCentral, zungen::kVbModValencia}) {
      const std::string name = zungen::TableFileName(e, verb_models);
      if (name.size() <= set_table.size() || !name.starts_with(set_table) || name[set_table.size()] != '_') continue;
      if (catalan_verb_models != nullptr) *catalan_verb_models = verb_models;
      return &e;
    }
  }
  return nullptr;
}

namespace {

// Hand-made set phrases name the form they are filed under: the set's own
// source forms, from the manifest's oriflex source of the same set, give
// each its entry.
std::string FiledPhrasesOf(const std::string& text, const std::string& source, const ManifestRow& row,
                           const std::vector<ManifestRow>& rows, const fs::path& base, SetReport& report) {
  const std::string oriflex = std::string(1, row.table->set) + "_oriflex_IdOriFlex";
  FormEntries forms;
  for (const ManifestRow& r : rows)
    if (r.table->name == oriflex) {
      const std::string path = (base / r.source).string();
      forms = FormEntriesOf(To8Bit(ReadFile(path), path), path, HostConstant);
    }
  FiledPhrases filed = FilePhrases(text, source, forms, HostConstant);
  report.unfiled_phrases += filed.unfiled;
  return std::move(filed.text);
}

}  // namespace

SetReport BuildSet(const std::string& manifest_path, const std::string& folder) {
  const std::vector<ManifestRow> rows = ParseManifest(ReadFile(manifest_path), manifest_path);
  const fs::path base = fs::path(manifest_path).parent_path();
  const fs::path target = fs::path(folder).lexically_normal();
  const fs::path building = target.string() + ".building";
  const fs::path old = target.string() + ".old";
  fs::remove_all(building);
  fs::create_directories(building);
  SetReport report;
  try {
    for (const ManifestRow& row : rows) {
      const std::string source = (base / row.source).string();
      std::string text;
      try {
        text = ReadFile(source);
      } catch (const host::ScriptError&) {
        Fail(manifest_path, row.line, "cannot read " + source);
      }
      text = To8Bit(text, source);
      if (row.table->table == "frfetes") text = FiledPhrasesOf(text, source, row, rows, base, report);
      const BuildReport built =
          BuildTable(CatalogueSpec(*row.table, building.string(), row.catalan_verb_models), text, source,
                     HostConstant);
      report.tables.emplace_back(zungen::TableFileName(*row.table, row.catalan_verb_models), built.records);
    }
    // Every other table of the catalogue, empty: opening the set creates the
    // missing files as the tables expect them (secondary indexes with
    // duplicate keys).
    zungen::SetTablePaths(building.string());
    zungen::AbrirBd();
    zungen::CerrarBd();
  } catch (...) {
    std::error_code ec;
    fs::remove_all(building, ec);
    throw;
  }
  fs::remove_all(old);
  if (fs::exists(target)) fs::rename(target, old);
  fs::rename(building, target);
  fs::remove_all(old);
  return report;
}

}  // namespace table_builder
