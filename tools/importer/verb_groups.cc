// The hand-made verb groups and word classes applied to the imported lemma
// tables.
#include <thread>

#include "tools/importer/importer.h"
#include "tools/verb_groups.h"

namespace importer {
namespace {

TableRows* Find(std::vector<TableRows>& rows, std::string_view name) {
  for (TableRows& r : rows)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace

void ApplyVerbLists(const table_builder::VerbLists& lists, std::vector<TableRows>& rows, ImportReport& report) {
  if (!lists.any()) return;
  const table_builder::VerbList* ca = lists.ca.sources.empty() ? nullptr : &lists.ca;
  const table_builder::VerbList* es = lists.es.sources.empty() ? nullptr : &lists.es;
  // The d_ set's lemmas are Catalan and its source entries Spanish; the i_
  // set's the other way round.  Each set keeps reports of its own, joined
  // once both are done.
  table_builder::VerbListReport reports[2][2];  // [set][0 Catalan, 1 Spanish]
  const auto apply = [&](int set) {
    const std::string prefix = set == 0 ? "d_" : "i_";
    TableRows* metabas = Find(rows, prefix + "metabas");
    const TableRows* oriflex = Find(rows, prefix + "oriflex");
    const TableRows* metaflex = Find(rows, prefix + "metaflex");
    if (metabas == nullptr || oriflex == nullptr || metaflex == nullptr) return;
    const bool catalan_lemmas = set == 0;
    table_builder::ApplyVerbGroups(metabas->text, oriflex->text, metaflex->text, catalan_lemmas ? ca : es,
                                   catalan_lemmas ? es : ca, &reports[set][catalan_lemmas ? 0 : 1],
                                   &reports[set][catalan_lemmas ? 1 : 0], metabas->name);
  };
  std::thread other(apply, 1);
  apply(0);
  other.join();
  for (int lang = 0; lang < 2; ++lang) {
    const table_builder::VerbList* list = lang == 0 ? ca : es;
    if (list == nullptr) continue;
    table_builder::VerbListReport joined = table_builder::StartReport(*list);
    for (const auto& set : reports) {
      joined.found.insert(set[lang].found.begin(), set[lang].found.end());
      joined.rows += set[lang].rows;
      joined.disagreements += set[lang].disagreements;
      for (const std::string& d : set[lang].disagreeing)
        if (joined.disagreeing.size() < 3) joined.disagreeing.push_back(d);
    }
    table_builder::FinishReport(*list, joined);
    report.verb_lists.push_back(std::move(joined));
  }
}

void ApplyWordClassLists(const table_builder::VerbLists& lists, std::vector<TableRows>& rows, ImportReport& report) {
  for (const std::string_view prefix : {"d_", "i_"}) {
    const table_builder::WordClassList& list = prefix == "d_" ? lists.classes_ca : lists.classes_es;
    TableRows* metabas = Find(rows, std::string(prefix) + "metabas");
    const TableRows* metaflex = Find(rows, std::string(prefix) + "metaflex");
    if (list.sources.empty() || metabas == nullptr || metaflex == nullptr) continue;
    table_builder::WordClassReport class_report = table_builder::StartReport(list);
    table_builder::ApplyWordClasses(metabas->text, metaflex->text, list, class_report, metabas->name);
    table_builder::FinishReport(list, class_report);
    report.class_lists.push_back(std::move(class_report));
  }
}

}  // namespace importer
