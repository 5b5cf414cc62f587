/*
 * Walks the newline-separated records of the form table once and, for the first usable form of
 * each key, appends a record with its division places marked to the text of a new table.
 */
#include "tools/importer/syllables.h"

#include <set>
#include <string_view>
#include <utility>

#include "host/value.h"
#include "zungen/record_text.h"
#include "zungen/syllables.h"

namespace importer {

TableRows SyllableRows(const TableRows& metaflex) {
  TableRows out;
  out.name = "d_sepsil";
  std::set<std::pair<long long, long long>> keys;
  std::string_view text = metaflex.text;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline takes all that is left, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty()) continue;
    const host::Row row = zungen::ParseRecordText(line);
    const host::Value* veu = row.Find("Veu");
    const host::Value* id = row.Find("IdMeta");
    const host::Value* flexio = row.Find("Flexio");
    if (veu == nullptr || !veu->IsText() || id == nullptr || flexio == nullptr) continue;
    if (!zungen::IsPlainWord(veu->Text())) continue;
    // The key is claimed only after the form has passed the checks above, so a skipped form leaves
    // its key open to a later row.
    if (!keys.emplace(id->IntOr(0), flexio->IntOr(0)).second) continue;
    zungen::AppendRecordText(out.text, host::Row{{"IdMeta", *id},
                                                 {"Flexio", *flexio},
                                                 {"SepSilabica", zungen::MarkSyllableBreaks(veu->Text())}});
    out.text += '\n';
    ++out.rows;
  }
  return out;
}

}  // namespace importer
