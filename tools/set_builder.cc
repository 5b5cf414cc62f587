/*
 * Reads a manifest, loads its sources as code page 1252 text and writes the catalogue's table
 * files for one dictionary set. ReadManifest flattens included manifests into rows, each
 * remembering the manifest and line that named it for later messages. BuildSet then takes the
 * texts through a fixed order: verb groups, word classes, filing of hand-made rows, and table
 * building. The files are written to a separate folder that takes the final name last, so a
 * failure while the tables are being built leaves the previous set in place.
 */
#include "tools/set_builder.h"

#include <algorithm>
#include <filesystem>
#include <map>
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

// Splits on runs of spaces and tabs, so columns may be aligned freely and no empty field comes
// out. The views point into `line` and are valid only as long as its text is.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (true) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string_view::npos) return out;
    // For the last field find_first_of returns npos, which min brings down to the line's length.
    const std::size_t end = std::min(line.find_first_of(" \t", pos), line.size());
    out.push_back(line.substr(pos, end - pos));
    pos = end;
  }
}

// Adapts the host's constant table to the look-up that the row parsers and BuildTable take, with
// nullopt for an unknown name.
std::optional<long long> HostConstant(std::string_view name) {
  long long value = 0;
  if (!host::FindConstant(name, &value)) return std::nullopt;
  return value;
}

// Works by pointer distance, so `e` must be a reference to an element of kTables itself; a copy of
// an entry would give a meaningless index.
std::size_t RowOf(const zungen::TableEntry& e) { return static_cast<std::size_t>(&e - zungen::kTables.data()); }

// Returned in catalogue order, which is also the order a manifest line must list them in and the
// order CatalogueSpec adds them.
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

namespace {

// Recognised by name alone. CatalogueSpec uses the answer to make one key part optional.
bool IsRulesTable(const zungen::TableEntry& table) { return std::string_view(table.name).find("_regles_") != std::string_view::npos; }

// Calls itself for each include, adding to the same `out`, so rows end up in reading order with
// included lines in the place of their include. `named` covers the whole tree and catches a table
// named in two different manifests, while `reading` holds just the chain of manifests now open.
void ReadManifestInto(const fs::path& path, Manifest& out, std::set<std::string>& named,
                      std::vector<fs::path>& reading) {
  const fs::path canonical = fs::weakly_canonical(path);
  const std::string manifest = path.string();
  const std::string text = ReadFile(manifest);
  // Kept in canonical form, so that two spellings of one path, such as a/../b.txt and b.txt,
  // compare equal in the check for a circular include.
  reading.push_back(canonical);
  const fs::path base = path.parent_path();
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() < 2) Fail(manifest, number, "a source and the table it builds expected");
    if (fields[0] == "include") {
      if (fields.size() != 2) Fail(manifest, number, "include names one manifest");
      const fs::path included = (base / fields[1]).lexically_normal();
      // Looks only at the open chain. A manifest included a second time after its first reading
      // has ended passes this check, but any table it names is then refused as named twice.
      if (std::find(reading.begin(), reading.end(), fs::weakly_canonical(included)) != reading.end())
        Fail(manifest, number, "includes " + std::string(fields[1]) + ", which is being read");
      try {
        ReadManifestInto(included, out, named, reading);
      } catch (const host::ValueError&) {
        // Passed on untouched, because the message already names the included manifest and its
        // line; wrapping it would point at the include line instead.
        throw;
      } catch (const host::ScriptError&) {
        Fail(manifest, number, "cannot read " + included.string());
      }
      return;
    }
    const std::string source = (base / fields[0]).lexically_normal().string();
    // The four list words are tested before the catalogue look-up, as they stand where a table
    // name would and are not tables. Repeated list lines are all kept, unlike repeated tables.
    if (fields[1] == "TipoVb") {
      if (fields.size() != 3 || (fields[2] != "ca" && fields[2] != "es"))
        Fail(manifest, number, "a verb list names its language: TipoVb ca or TipoVb es");
      out.verb_lists.push_back({source, std::string(fields[2]), manifest, number});
      return;
    }
    if (fields[1] == "Part") {
      if (fields.size() != 3 || (fields[2] != "ca" && fields[2] != "es"))
        Fail(manifest, number, "a word-class list names its language: Part ca or Part es");
      out.class_lists.push_back({source, std::string(fields[2]), manifest, number});
      return;
    }
    if (fields[1] == "Translations") {
      if (fields.size() != 3 || (fields[2] != "es-ca" && fields[2] != "ca-es"))
        Fail(manifest, number, "a translation list names its direction: Translations es-ca or Translations ca-es");
      out.translation_lists.push_back({source, std::string(fields[2]), manifest, number});
      return;
    }
    if (fields[1] == "Words") {
      if (fields.size() != 3 || (fields[2] != "ca" && fields[2] != "es"))
        Fail(manifest, number, "a word list names its language: Words ca or Words es");
      out.word_lists.push_back({source, std::string(fields[2]), manifest, number});
      return;
    }
    // Receives the verb-model variant that the file name implies. It is handed back to
    // TableFileName below so that the expected index names are of the same variant.
    std::string verb_models;
    const zungen::TableEntry* table = zungen::FindTableFile(fields[1], &verb_models);
    if (table == nullptr) Fail(manifest, number, "no table " + std::string(fields[1]) + " in the catalogue");
    if (table->role == zungen::TableRole::kSecondary)
      Fail(manifest, number, std::string(fields[1]) + " is a secondary index: name its primary first");
    std::vector<std::string> wanted;
    for (const zungen::TableEntry* s : SecondariesOf(*table)) wanted.push_back(zungen::TableFileName(*s, verb_models));
    const std::vector<std::string> given(fields.begin() + 2, fields.end());
    // The vectors must agree in number, names and order. For d_metaflex_IdMetaFlex with the one
    // index d_metaflex_Veu, leaving that name out or adding another is refused, and a table
    // without indexes must be followed by nothing.
    if (given != wanted) {
      std::string list;
      for (const std::string& w : wanted) list += " " + w;
      Fail(manifest, number,
           std::string(fields[1]) + (wanted.empty() ? " has no secondary index" : " needs its secondary indexes:" + list));
    }
    // Compares file names, not catalogue entries, because the central and Valencian verb models
    // share one entry and may both be named in a set.
    if (!named.insert(std::string(fields[1])).second) Fail(manifest, number, std::string(fields[1]) + " is named twice");
    out.tables.push_back({source, table, manifest, number, verb_models});
  });
  reading.pop_back();
}

// An unreadable file is reported at the manifest line that names it, while bad content keeps the
// message that names the source itself.
std::string ReadSource(const std::string& source, const std::string& manifest, std::size_t line) {
  try {
    return To8Bit(ReadFile(source), source);
  } catch (const host::ValueError&) {
    throw;
  } catch (const host::ScriptError&) {
    Fail(manifest, line, "cannot read " + source);
  }
}

}  // namespace

Manifest ReadManifest(const std::string& path) {
  Manifest manifest;
  std::set<std::string> named;
  std::vector<fs::path> reading;
  ReadManifestInto(path, manifest, named, reading);
  return manifest;
}

VerbLists ReadVerbLists(const Manifest& manifest) {
  VerbLists lists;
  // Rows of the same language are parsed into the same list, so a language's list may be spread
  // over several sources.
  for (const VerbListRow& row : manifest.verb_lists)
    ParseVerbList(ReadSource(row.source, row.manifest, row.line), row.source, row.language == "ca" ? lists.ca : lists.es);
  for (const VerbListRow& row : manifest.class_lists)
    ParseWordClassList(ReadSource(row.source, row.manifest, row.line), row.source,
                       row.language == "ca" ? lists.classes_ca : lists.classes_es);
  return lists;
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
  if (IsRulesTable(table)) spec.optional_key_parts = 1;
  spec.duplicates = table.duplicates;
  // Each secondary index is keyed on its first catalogue column and gets a file of its own in the
  // same folder.
  for (const zungen::TableEntry* s : SecondariesOf(table))
    spec.indexes.push_back({std::string(s->columns[0]), file(*s), s->KeyWidths()});
  return spec;
}

const zungen::TableEntry* TableOfSet(std::string_view set_table, std::string* catalan_verb_models) {
  // Set before the search, so the caller has a defined value even when null is returned.
  if (catalan_verb_models != nullptr) *catalan_verb_models = zungen::kVbModCentral;
  for (const zungen::TableEntry& e : zungen::kTables) {
    if (e.role == zungen::TableRole::kSecondary) continue;
    for (const std::string_view verb_models : {zungen::kVbModCentral, zungen::kVbModValencia}) {
      const std::string name = zungen::TableFileName(e, verb_models);
      // The given name must end exactly where an underscore follows. "d_metabas" matches
      // d_metabas_IdMeta, while "d_meta" does not, as its next character is "b". The size test
      // comes first and keeps the index within the name.
      if (name.size() <= set_table.size() || !name.starts_with(set_table) || name[set_table.size()] != '_') continue;
      if (catalan_verb_models != nullptr) *catalan_verb_models = verb_models;
      return &e;
    }
  }
  return nullptr;
}

namespace {

// Hand-made set phrases name the form they are filed under: the set's own
// source forms, from the manifest's oriflex source of the same set (`oriflex`,
// null when it names none), give each its entry.
std::string FiledPhrasesOf(const std::string& text, const std::string& source, const std::string* oriflex,
                           const std::string& oriflex_source, SetReport& report) {
  FormEntries forms;
  // Without oriflex rows the map stays empty: rows that name a Clau are then all counted as
  // unfiled, and rows that give their IdOri still go through.
  if (oriflex != nullptr) forms = FormEntriesOf(*oriflex, oriflex_source, HostConstant);
  FiledPhrases filed = FilePhrases(text, source, forms, HostConstant);
  report.unfiled_phrases += filed.unfiled;
  return std::move(filed.text);
}

// Hand-made semantic doublets name their lemma: the set's own Catalan
// lemmas, from the manifest's metaflex and metabas sources of the same set
// (null when it names none), give each its IdMeta.
std::string FiledDoubletsOf(const std::string& text, const std::string& source, const std::string* metaflex,
                            const std::string* metabas, SetReport& report) {
  LemmaEntries lemmas;
  // Both texts are needed, one for the citation forms and one for the classes. If either is
  // lacking, only rows that already give their IdMeta are written.
  if (metaflex != nullptr && metabas != nullptr) lemmas = LemmaEntriesOf(*metaflex, *metabas, source, HostConstant);
  FiledDoublets filed = FileDoublets(text, source, lemmas, HostConstant);
  report.unfiled_doublets += filed.unfiled;
  return std::move(filed.text);
}

}  // namespace

// The order of the steps matters: the lists change the lemma texts in memory, the hand-made rows
// are filed against those changed texts, and only then is each table written.
SetReport BuildSet(const std::string& manifest_path, const std::string& folder) {
  const Manifest manifest = ReadManifest(manifest_path);
  // Every source is read before anything is built: the verb lists rewrite
  // the lemma tables from the form tables of their set.
  std::vector<std::string> texts;
  std::map<std::string, std::size_t, std::less<>> by_table;  // table file name -> text
  for (const ManifestRow& row : manifest.tables) {
    // One text is added per manifest row, so an index found here serves both `texts` and
    // `manifest.tables`. The code below relies on the two staying parallel.
    by_table[zungen::TableFileName(*row.table, row.catalan_verb_models)] = texts.size();
    texts.push_back(ReadSource(row.source, row.manifest, row.line));
  }
  VerbLists lists = ReadVerbLists(manifest);
  SetReport report;
  if (lists.any()) {
    VerbListReport ca = StartReport(lists.ca), es = StartReport(lists.es);
    bool applied = false;
    // The pointers returned stay valid because `texts` no longer grows after the loading loop.
    const auto text_of = [&](std::string_view table) -> std::string* {
      const auto it = by_table.find(table);
      return it == by_table.end() ? nullptr : &texts[it->second];
    };
    for (const char set : {'d', 'i'}) {
      const std::string prefix(1, set);
      std::string* metabas = text_of(prefix + "_metabas_IdMeta");
      if (metabas == nullptr) continue;
      const std::string* oriflex = text_of(prefix + "_oriflex_IdOriFlex");
      const std::string* metaflex = text_of(prefix + "_metaflex_IdMetaFlex");
      // The d_ set's lemmas are Catalan and its sources Spanish; the i_ set's the other way round.
      const bool catalan_lemmas = set == 'd';
      // The roles swap with the set: in d_ the Catalan list applies to the lemmas and the Spanish
      // one to the sources, and in i_ the reverse. Their reports are swapped in the same way in
      // the call below.
      VerbList& target = catalan_lemmas ? lists.ca : lists.es;
      VerbList& source = catalan_lemmas ? lists.es : lists.ca;
      // A form table the manifest does not name is passed as empty text, and a language without a
      // list as null. The look-up of the metabas index cannot insert a new key, as its text was
      // found above.
      ApplyVerbGroups(*metabas, oriflex != nullptr ? *oriflex : std::string(),
                      metaflex != nullptr ? *metaflex : std::string(), target.sources.empty() ? nullptr : &target,
                      source.sources.empty() ? nullptr : &source, catalan_lemmas ? &ca : &es,
                      catalan_lemmas ? &es : &ca, manifest.tables[by_table[prefix + "_metabas_IdMeta"]].source);
      applied = true;
    }
    // Finished once after both sets, since each language's report can gather results from d_ and
    // i_. If there was no lemma table, nothing is reported.
    if (applied) {
      for (auto [list, list_report] : {std::pair{&lists.ca, &ca}, std::pair{&lists.es, &es}}) {
        if (list->sources.empty()) continue;
        FinishReport(*list, *list_report);
        report.verb_lists.push_back(std::move(*list_report));
      }
    }
  }
  if (lists.any_classes()) {
    // The d_ set's lemmas are Catalan, the i_ set's Spanish.
    for (const char set : {'d', 'i'}) {
      const std::string prefix(1, set);
      const auto metabas = by_table.find(prefix + "_metabas_IdMeta");
      const auto metaflex = by_table.find(prefix + "_metaflex_IdMetaFlex");
      const WordClassList& list = set == 'd' ? lists.classes_ca : lists.classes_es;
      // Forms and lemmas of the same set are both required; otherwise the list is passed over
      // without a report.
      if (metabas == by_table.end() || metaflex == by_table.end() || list.sources.empty()) continue;
      // Started inside the loop, unlike the verb reports, because each word-class list serves a
      // single set.
      WordClassReport class_report = StartReport(list);
      ApplyWordClasses(texts[metabas->second], texts[metaflex->second], list, class_report,
                       manifest.tables[metabas->second].source);
      FinishReport(list, class_report);
      report.class_lists.push_back(std::move(class_report));
    }
  }

  const fs::path target = fs::path(folder).lexically_normal();
  const fs::path building = target.string() + ".building";
  const fs::path old = target.string() + ".old";
  // Clears what an interrupted run may have left, so that stale files are not mistaken below for
  // tables just built.
  fs::remove_all(building);
  fs::create_directories(building);
  try {
    for (std::size_t i = 0; i < manifest.tables.size(); ++i) {
      const ManifestRow& row = manifest.tables[i];
      // Filing replaces only the text of the hand-made table itself. The oriflex, metaflex and
      // metabas texts it reads are not altered in this loop, so the order of tables in the
      // manifest makes no difference.
      if (row.table->table == "frfetes") {
        const std::string oriflex = std::string(1, row.table->set) + "_oriflex_IdOriFlex";
        const auto it = by_table.find(oriflex);
        texts[i] = FiledPhrasesOf(texts[i], row.source, it == by_table.end() ? nullptr : &texts[it->second],
                                  it == by_table.end() ? "" : manifest.tables[it->second].source, report);
      }
      if (row.table->table == "metadoblsem") {
        const std::string set(1, row.table->set);
        const auto flex = by_table.find(set + "_metaflex_IdMetaFlex");
        const auto bas = by_table.find(set + "_metabas_IdMeta");
        texts[i] = FiledDoubletsOf(texts[i], row.source, flex == by_table.end() ? nullptr : &texts[flex->second],
                                   bas == by_table.end() ? nullptr : &texts[bas->second], report);
      }
      const BuildReport built =
          BuildTable(CatalogueSpec(*row.table, building.string(), row.catalan_verb_models), texts[i], row.source,
                     HostConstant);
      report.tables.emplace_back(zungen::TableFileName(*row.table, row.catalan_verb_models), built.records);
    }
    // Every other dictionary table of the catalogue, empty (the user's own
    // tables are no part of a set: a run makes them where the user may write).
    for (const zungen::TableEntry& e : zungen::kTables) {
      const fs::path file = building / (std::string(e.name) + ".db");
      // A file that already exists was written by the loop above and must not be replaced by an
      // empty one.
      if (e.set != 'p' && !fs::exists(file)) zungen::CreateEmptyTable(e, file.string());
    }
  } catch (...) {
    std::error_code ec;
    // The form taking an error code is used so that a failed clean-up does not throw in place of
    // the error being handled, which is then passed on.
    fs::remove_all(building, ec);
    throw;
  }
  // Reached only with the new set complete. The current folder is moved aside instead of deleted,
  // so its files still exist until the new one has taken the name, and they are removed last. Any
  // older .old folder must go first to free that name.
  fs::remove_all(old);
  if (fs::exists(target)) fs::rename(target, old);
  fs::rename(building, target);
  fs::remove_all(old);
  return report;
}

}  // namespace table_builder
