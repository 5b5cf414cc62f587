/*
 * Gathers hand-made source texts in code page 1252 for whichever table is asked, and files the
 * doublets among them under lemmas already imported, so the metaflex and metabas rows must exist
 * before DoubletRows runs.
 */
#include "tools/importer/doublets.h"

#include <optional>

#include "host/constants.h"
#include "host/encoding.h"
#include "host/errors.h"
#include "tools/phrase_rows.h"
#include "tools/importer/tags.h"
#include "tools/table_builder.h"

namespace importer {

std::string HandMadeText(const table_builder::Manifest& manifest, std::string_view table) {
  std::string out;
  for (const table_builder::ManifestRow& row : manifest.tables) {
    if (std::string_view(row.table->name) != table) continue;
    // Each source is converted by itself so that the error can name it; texts are joined in
    // manifest order with nothing put between them.
    const std::optional<std::string> text = ToCp1252(table_builder::ReadFile(row.source));
    if (!text) throw host::ValueError(row.source + ": a character outside the code page 1252");
    out += *text;
  }
  return out;
}

TableRows DoubletRows(const std::vector<TableRows>& rows, std::string_view hand_made, Problems& kept,
                      Problems& problems) {
  const auto text_of = [&](std::string_view name) -> std::string_view {
    // The view points into `rows`; an absent table reads as empty text, not as an error here.
    for (const TableRows& r : rows)
      if (r.name == name) return r.text;
    return {};
  };
  const table_builder::LemmaEntries lemmas =
      table_builder::LemmaEntriesOf(text_of("d_metaflex"), text_of("d_metabas"), "d set", host::ConstantValue);
  const table_builder::FiledDoublets filed = table_builder::FileDoublets(hand_made, "hand-made doublets", lemmas, host::ConstantValue);
  if (filed.rows > 0) kept.Add("d set: hand-made semantic doublets", "", filed.rows);
  // Unfiled rows don't stop the import: they are reported as one count with the first as example.
  if (filed.unfiled > 0)
    problems.Add("d set: hand-made semantic doublet of a lemma the set lacks", host::ToUtf8(filed.first_unfiled),
                 filed.unfiled);
  return {"d_metadoblsem", filed.text, filed.rows};
}

}  // namespace importer
