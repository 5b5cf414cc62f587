// The hand-made verb groups and word classes applied to the imported lemma
// tables.
#include <set>
#include <thread>
#include <utility>

#include "host/encoding.h"
#include "tools/importer/importer.h"
#include "tools/verb_groups.h"

namespace importer {
namespace {

// Gives a pointer into `rows` itself, good only while the vector does not grow or shrink; null
// when no table has the name.
TableRows* Find(std::vector<TableRows>& rows, std::string_view name) {
  for (TableRows& r : rows)
    if (r.name == name) return &r;
  return nullptr;
}

// The list with the further spellings of its verbs named as the verbs
// (tindre as tenir), and the spellings so added.
std::pair<table_builder::VerbList, std::set<std::string>> WithSpellings(const table_builder::VerbList& list,
                                                                         const Spellings& spellings) {
  std::pair<table_builder::VerbList, std::set<std::string>> out{list, {}};
  for (const auto& [further, first] : spellings) {
    const auto named = list.verbs.find(first);
    // A further spelling that the list names itself keeps the groups given there and is not
    // counted as added.
    if (named == list.verbs.end() || list.verbs.contains(further)) continue;
    out.first.verbs.emplace(further, named->second);
    // Each verb in `verbs` must have its entry in `where` too, as the result of this look-up is
    // used directly.
    out.first.where.emplace(further, list.where.find(first)->second);
    out.second.insert(further);
  }
  return out;
}

}  // namespace

void ApplyVerbLists(const table_builder::VerbLists& lists, std::vector<TableRows>& rows, ImportReport& report,
                    const Spellings& catalan, const Spellings& spanish) {
  if (!lists.any()) return;
  const auto [ca_list, ca_added] = WithSpellings(lists.ca, catalan);
  const auto [es_list, es_added] = WithSpellings(lists.es, spanish);
  // Null stands for a language without a list. The pointers lead into the extended copies above,
  // which both threads read, so those must live until the join.
  const table_builder::VerbList* ca = lists.ca.sources.empty() ? nullptr : &ca_list;
  const table_builder::VerbList* es = lists.es.sources.empty() ? nullptr : &es_list;
  // The d_ set's lemmas are Catalan and its source entries Spanish; the i_
  // set's the other way round.  Each set keeps reports of its own, joined
  // once both are done.
  table_builder::VerbListReport reports[2][2];  // [set][0 Catalan, 1 Spanish]
  // Each call changes the lemma table of its own set and fills its own row of `reports`; the lists
  // are only read. That lets the two calls run at once without a lock. A set that lacks one of its
  // three tables is left as it is, with empty reports.
  const auto apply = [&](int set) {
    const std::string prefix = set == 0 ? "d_" : "i_";
    TableRows* metabas = Find(rows, prefix + "metabas");
    const TableRows* oriflex = Find(rows, prefix + "oriflex");
    const TableRows* metaflex = Find(rows, prefix + "metaflex");
    if (metabas == nullptr || oriflex == nullptr || metaflex == nullptr) return;
    const bool catalan_lemmas = set == 0;
    // Lists and reports go in by role, lemmas first and source entries second, while `reports` is
    // indexed by language. For set 1 the lemmas are Spanish, so their report is reports[1][1] and
    // that of the source entries reports[1][0].
    table_builder::ApplyVerbGroups(metabas->text, oriflex->text, metaflex->text, catalan_lemmas ? ca : es,
                                   catalan_lemmas ? es : ca, &reports[set][catalan_lemmas ? 0 : 1],
                                   &reports[set][catalan_lemmas ? 1 : 0], metabas->name);
  };
  std::thread other(apply, 1);
  apply(0);
  // The join must come before the loop below, which reads what both calls wrote.
  other.join();
  for (int lang = 0; lang < 2; ++lang) {
    if ((lang == 0 ? ca : es) == nullptr) continue;
    // The report counts the verbs the list names, not the spellings added.
    const table_builder::VerbList& named = lang == 0 ? lists.ca : lists.es;
    const std::set<std::string>& added = lang == 0 ? ca_added : es_added;
    table_builder::VerbListReport joined = table_builder::StartReport(named);
    std::set<std::string> spellings_found;
    for (const auto& set : reports) {
      // A verb found in both sets is counted once here, whereas the rows and disagreements are
      // summed over the sets.
      for (const std::string& verb : set[lang].found)
        (added.contains(verb) ? spellings_found : joined.found).insert(verb);
      joined.rows += set[lang].rows;
      joined.disagreements += set[lang].disagreements;
      // Keeps at most three examples, those of the d_ set first; with two from d_ and two from i_,
      // the last is dropped.
      for (const std::string& d : set[lang].disagreeing)
        if (joined.disagreeing.size() < 3) joined.disagreeing.push_back(d);
    }
    table_builder::FinishReport(named, joined);
    report.verb_lists.push_back(std::move(joined));
    if (!spellings_found.empty())
      report.kept.Add(named.language + " verb groups: further spelling of a listed infinitive, given its groups",
                      host::ToUtf8(*spellings_found.begin()), spellings_found.size());
  }
}

// Handles the two sets one after the other, the d_ lemmas with the Catalan list and the i_ lemmas
// with the Spanish one. A set without a list or without one of its two tables gets no report.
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
