/*
 * Hand-made lists become checked rows in two steps: HandMadeListText joins the files of one
 * language or direction into a single code page 1252 text, and a parser walks that text through
 * ForEachListLine. The walker splits each line into fields and gives the callback a fail function
 * that adds the list's name and the line number, so a parser such as ParseHandTranslations says
 * only what is wrong. Errors leave as exceptions, so no partial result is returned.
 */
#include "tools/importer/hand_translations.h"

#include <optional>
#include <set>

#include "host/encoding.h"
#include "host/errors.h"
#include "tools/importer/tags.h"
#include "tools/table_builder.h"

namespace importer {
namespace {

// "comando<n><m>": the lemma and the tags, or nullopt when it is no analysis.
std::optional<std::pair<std::string, std::string>> SplitHandAnalysis(std::string_view field) {
  const std::size_t lt = field.find('<');
  if (lt == 0 || lt == std::string_view::npos || !field.ends_with('>')) return std::nullopt;
  const std::string_view tags = field.substr(lt);
  // Tags one after the other, none empty and none holding a bracket.
  for (std::size_t i = 0; i < tags.size();) {
    const std::size_t close = tags.find('>', i);
    // Each pass must start on a bracket: "<n>x<m>" stops at the x, "<>" has its close at i + 1,
    // and "<n<m>" holds a second bracket.
    if (tags[i] != '<' || close == std::string_view::npos || close == i + 1 ||
        tags.substr(i + 1, close - i - 1).find('<') != std::string_view::npos)
      return std::nullopt;
    i = close + 1;
  }
  return std::pair{std::string(field.substr(0, lt)), std::string(tags)};
}

}  // namespace

void ForEachListLine(std::string_view text, std::string_view name, const ListLineFn& fn) {
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    // Counted before blank and comment lines are skipped, so the number in an error is the line's
    // place in the whole text.
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string_view> fields;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == ' ' || line[i] == '\t') {
        ++i;
        continue;
      }
      std::size_t end = line.find_first_of(" \t", i);
      if (end == std::string_view::npos) end = line.size();
      // The fields are views into `text`; a callback that keeps one longer must copy it.
      fields.push_back(line.substr(i, end - i));
      i = end;
    }
    if (fields.empty() || fields.front().starts_with('#')) continue;
    fn(fields, [&](const std::string& why) {
      throw host::ValueError(std::string(name) + ":" + std::to_string(number) + ": " + why);
    });
  }
}

std::string HandMadeListText(const std::vector<table_builder::VerbListRow>& lists, std::string_view language) {
  std::string out;
  for (const table_builder::VerbListRow& row : lists) {
    if (row.language != language) continue;
    const std::optional<std::string> text = ToCp1252(table_builder::ReadFile(row.source));
    if (!text) throw host::ValueError(row.source + ": a character outside the code page 1252");
    out += *text;
    // Without this, a list lacking a final line end would run its last row into the next list's
    // first.
    if (!out.empty() && !out.ends_with('\n')) out += '\n';
  }
  return out;
}

std::vector<HandTranslation> ParseHandTranslations(std::string_view text, std::string_view name) {
  std::vector<HandTranslation> out;
  std::set<std::string> sources;
  ForEachListLine(text, name, [&](const std::vector<std::string_view>& fields, const ListLineFail& fail) {
    if (fields.size() != 2) fail("a source analysis and its translation expected");
    const auto source = SplitHandAnalysis(fields[0]);
    const auto target = SplitHandAnalysis(fields[1]);
    // The dereferences below rely on fail throwing.
    if (!source || !target) fail("not an analysis: a lemma and its tags, comando<n><m>");
    // The whole analysis is the key: comando<n><m> and comando<n><f> may both be given.
    if (!sources.insert(std::string(fields[0])).second) fail(std::string(fields[0]) + " is given twice");
    out.push_back({source->first, source->second, target->first, target->second});
  });
  return out;
}

std::string HandMadeTranslations(const table_builder::Manifest& manifest, std::string_view direction) {
  return HandMadeListText(manifest.translation_lists, direction);
}

}  // namespace importer
