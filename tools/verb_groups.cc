/*
 * Reads hand-made word lists and writes what they say into the rows of a table source held in
 * memory as text. Parsing fills maps keyed by lemma; the Apply functions turn a row's numeric id
 * into a word through the inflected-form text, look that word up in the maps and write the changed
 * rows anew. Reports run alongside: StartReport copies the list's sources and size, so it must
 * follow parsing, the Apply calls add up counts over one or more sets, and FinishReport then works
 * out which words were never matched. Words keep the lists' encoding until a report prints them as
 * UTF-8.
 */
#include "tools/verb_groups.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_map>

#include "host/encoding.h"
#include "host/constants.h"
#include "host/errors.h"
#include "tools/table_builder.h"
#include "zungen/record_text.h"

namespace table_builder {
namespace {

// Being noreturn matters to the parsers below: they dereference an optional right after the check
// that calls this.
[[noreturn]] void Fail(std::string_view source, std::size_t line, std::string_view why) {
  throw host::ValueError(std::string(source) + ":" + std::to_string(line) + ": " + std::string(why));
}

// The unit of each group's field, by group number; 0 where there is no group.
constexpr std::int64_t kGroupUnits[] = {0,           host::VB_GR1, host::VB_GR2, host::VB_GR3, host::VB_GR4,
                                        host::VB_GR5, 0,            host::VB_GR7, host::VB_GR8, host::VB_GR9};
// An option must fit the two bits that the mask 3 * unit gives a group; a larger one would spill
// into the bits above.
constexpr int kLastOption = host::VB_OP3;

// Splits at blanks and tabs after cutting the line at the first "#", even one that touches a word.
// The views point into the caller's text, so they last only as long as it does. "agradar 3 2 #
// dative" gives three fields.
std::vector<std::string_view> Fields(std::string_view line) {
  if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while ((pos = line.find_first_not_of(" \t", pos)) != std::string_view::npos) {
    // The last field has no blank after it; find_first_of then gives npos, which min turns into
    // the line's length.
    const std::size_t end = std::min(line.find_first_of(" \t", pos), line.size());
    out.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return out;
}

// The whole field must be a number: "3x" and an empty field give none. "-1" does parse, so callers
// still check the range.
std::optional<int> SmallNumber(std::string_view s) {
  int n = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  return n;
}

// Gives host::FindConstant the shape of the lookup that ParseRecordText takes, so rows may hold
// symbolic names where numbers are stored.
std::optional<long long> HostConstant(std::string_view name) {
  long long value = 0;
  if (!host::FindConstant(name, &value)) return std::nullopt;
  return value;
}

// The forms of inflection 0 of a table source, by entry number, kept only
// when a list names them.
std::unordered_map<std::int64_t, std::string> InfinitivesOf(std::string_view text, std::string_view id,
                                                            std::string_view form, const VerbList* list) {
  std::unordered_map<std::int64_t, std::string> out;
  if (list == nullptr) return out;
  ForEachLine(text, [&](std::string_view line, std::size_t) {
    const host::Row row = zungen::ParseRecordText(line, HostConstant);
    const host::Value* flexio = row.Find("Flexio");
    const host::Value* key = row.Find(id);
    const host::Value* word = row.Find(form);
    if (flexio == nullptr || flexio->IntOr(-1) != host::FLX_NO || key == nullptr || !key->IsInt() ||
        word == nullptr || !word->IsText())
      return;
    // Dropping unlisted words here keeps the map small and lets FieldsOf rely on finding its word
    // in the list. If an id comes twice, emplace keeps the first form.
    if (list->verbs.contains(word->Text())) out.emplace(key->Int(), word->Text());
  });
  return out;
}

// Goes from a row's id to its word and on to the word's fields. Null means the list has no say on
// this row, and `lemma` is then left untouched.
const VerbGroupFields* FieldsOf(const VerbList* list, const std::unordered_map<std::int64_t, std::string>& words,
                                const host::Value* key, std::string* lemma) {
  if (list == nullptr || key == nullptr || !key->IsInt()) return nullptr;
  const auto it = words.find(key->Int());
  if (it == words.end()) return nullptr;
  *lemma = it->second;
  // The find cannot miss as long as `words` was built by InfinitivesOf from this same list, which
  // must be kept so.
  return &list->verbs.find(it->second)->second;
}

// "N not found", with the first five of them (UTF-8, quoted) when there are
// any.
std::string NotFound(const std::vector<std::string>& missing) {
  std::string out = std::to_string(missing.size()) + " not found";
  if (missing.empty()) return out;
  out += " (";
  for (std::size_t i = 0; i < missing.size() && i < 5; ++i)
    out += (i == 0 ? "\"" : " \"") + host::ToUtf8(missing[i]) + "\"";
  if (missing.size() > 5) out += " ...";
  return out + ")";
}

// Passes each record-text line of the table source `text` (comments and
// blank lines aside) to `fn` as a row; a line whose row `fn` changed (it
// answers true) is written anew, every other line stays as it is.
template <typename Fn>
void RewriteRows(std::string& text, std::string_view table_name, Fn fn) {
  // The result is built apart because `line` points into `text`. Since `text` is replaced only
  // after the loop, an exception on the way leaves it as it was.
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0, number = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + pos, end - pos);
    // Blank and comment lines count too, so the number in a message is the line's place in the
    // source.
    ++number;
    const std::size_t first = line.find_first_not_of(" \t\r");
    bool rewritten = false;
    if (first != std::string_view::npos && line[first] != '#') {
      host::Row row;
      try {
        row = zungen::ParseRecordText(line, HostConstant);
      } catch (const host::ValueError& e) {
        Fail(table_name, number, e.what());
      }
      if (fn(row)) {
        out += zungen::RecordText(row);
        rewritten = true;
      }
    }
    if (!rewritten) out += line;
    // The last line gets a line feed only if it had one, so a source without a final line feed
    // does not gain one.
    if (end < text.size()) out += '\n';
    pos = end + 1;
  }
  text = std::move(out);
}

}  // namespace

// Strips by ending alone: "-se" and "'s" go whole, while "rse" loses two letters because its "r"
// belongs to the infinitive. "arrepentirse" (12 letters) becomes "arrepentir" (10). The size tests
// keep a bare pronoun from becoming an empty lemma.
std::string VerbLemma(std::string_view verb) {
  for (std::string_view pronoun : {"-se", "'s"})
    if (verb.size() > pronoun.size() && verb.ends_with(pronoun)) return std::string(verb.substr(0, verb.size() - pronoun.size()));
  // A Spanish infinitive with its pronoun: -arse, -erse, -irse, -írse.
  if (verb.size() > 4 && verb.ends_with("rse")) return std::string(verb.substr(0, verb.size() - 2));
  return std::string(verb);
}

// May be called several times on one list, which then gathers the files. A verb with several
// groups takes one line for each, merged into one entry. Lines read before a failing one remain in
// the list.
void ParseVerbList(std::string_view text, const std::string& source, VerbList& list) {
  list.sources.push_back(source);
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.empty()) return;  // a line of a comment after blanks
    if (f.size() != 3) Fail(source, number, "a verb, its group and its option expected");
    const std::optional<int> group = SmallNumber(f[1]);
    // The range is tested before the array is indexed. The zero unit then refuses group 6, which
    // lies within the range but has no field.
    if (!group || *group < 1 || *group >= static_cast<int>(std::size(kGroupUnits)) || kGroupUnits[*group] == 0)
      Fail(source, number, "no verb group " + std::string(f[1]) + " (groups 1 to 5 and 7 to 9)");
    const std::optional<int> option = SmallNumber(f[2]);
    if (!option || *option < host::VB_OP0 || *option > kLastOption)
      Fail(source, number, "no option " + std::string(f[2]) + " (options 0 to 3)");
    const std::string lemma = VerbLemma(f[0]);
    const std::int64_t unit = kGroupUnits[*group];
    VerbGroupFields& fields = list.verbs[lemma];
    // try_emplace leaves an existing place alone, so `where` keeps the verb's first line, which
    // also sets its order among the missing.
    const auto [where, first] = list.where.try_emplace(lemma, source, number);
    if ((fields.mask & (3 * unit)) != 0)
      Fail(source, number, std::string(f[0]) + ": group " + std::to_string(*group) + " given already (" +
                               where->second.first + ":" + std::to_string(where->second.second) + ")");
    // The mask is kept beside the value because option 0 adds no bits: without it, "option 0" and
    // "not named" would look alike. With a unit of 4, option 2 adds mask 12 and value 8.
    fields.mask |= 3 * unit;
    fields.value |= unit * *option;
  });
}

// Each list that is given needs its report too, since the counts are written through the pointer
// unchecked; for a null list the report is not touched.
void ApplyVerbGroups(std::string& metabas, std::string_view oriflex, std::string_view metaflex,
                     const VerbList* target, const VerbList* source, VerbListReport* target_report,
                     VerbListReport* source_report, std::string_view table_name) {
  if (target == nullptr && source == nullptr) return;
  const auto lemmas = InfinitivesOf(metaflex, "IdMeta", "Veu", target);
  const auto sources = InfinitivesOf(oriflex, "IdOri", "VeuOri", source);
  RewriteRows(metabas, table_name, [&](host::Row& row) {
    const host::Value* part = row.Find("Part");
    // The word class is in the low 8 bits of `Part`; the higher bits may refine it and must not
    // stop the match.
    if (part == nullptr || (part->IntOr() & 255) != host::PART_VERB) return false;
    std::string lemma, verb;
    const VerbGroupFields* t = FieldsOf(target, lemmas, row.Find("IdMeta"), &lemma);
    const VerbGroupFields* s = FieldsOf(source, sources, row.Find("IdOri"), &verb);
    if (t == nullptr && s == nullptr) return false;
    const VerbGroupFields none;
    const VerbGroupFields& tf = t != nullptr ? *t : none;
    const VerbGroupFields& sf = s != nullptr ? *s : none;
    const std::int64_t mask = tf.mask | sf.mask;
    // The target's fields win and the source fills only those the target leaves open. Say the
    // target has mask 3, value 1 and the source mask 15, value 14: merged is 1 | (14 & ~3) = 13.
    // An old value of 86 then becomes (86 & ~15) | 13 = 93.
    const std::int64_t merged = tf.value | (sf.value & ~tf.mask);
    const host::Value* old = row.Find("TipoVb");
    row.Set("TipoVb", ((old != nullptr ? old->IntOr() : 0) & ~mask) | merged);
    if (t != nullptr) {
      target_report->found.insert(lemma);
      ++target_report->rows;
    }
    if (s != nullptr) {
      source_report->found.insert(verb);
      ++source_report->rows;
    }
    // Only fields named by both lists can disagree. With the numbers above, (1 ^ 14) & 3 & 15 = 3,
    // so the row counts. Both masks being set means both lists matched, so `lemma` and `verb` are
    // filled and the target's report is there.
    if (((tf.value ^ sf.value) & tf.mask & sf.mask) != 0) {
      ++target_report->disagreements;
      if (target_report->disagreeing.size() < 3) target_report->disagreeing.push_back(lemma + "/" + verb);
    }
    return true;
  });
}

VerbListReport StartReport(const VerbList& list) {
  VerbListReport report;
  report.language = list.language;
  report.sources = list.sources;
  report.named = list.verbs.size();
  return report;
}

// Call it after the last ApplyVerbGroups, as it takes whatever is not in `found` as missing. It
// starts from an empty `missing`, so it may be run again after further sets.
void FinishReport(const VerbList& list, VerbListReport& report) {
  report.missing.clear();
  std::vector<std::pair<std::pair<std::string, std::size_t>, std::string>> missing;
  for (const auto& [lemma, fields] : list.verbs)
    if (!report.found.contains(lemma)) missing.push_back({list.where.find(lemma)->second, lemma});
  // Sorts by file name, then line, so the examples in the report follow the list rather than the
  // alphabet.
  std::sort(missing.begin(), missing.end());
  for (const auto& [where, lemma] : missing) report.missing.push_back(lemma);
}

// `missing` is read as it stands: before FinishReport has run, the text would say "0 not found".
std::string FormatVerbListReport(const VerbListReport& report) {
  std::string files;
  for (const std::string& s : report.sources) files += (files.empty() ? "" : ", ") + s;
  std::string out = "  verb groups (" + report.language + ", " + files + "): " + std::to_string(report.named) +
                    " verbs named, " + std::to_string(report.found.size()) + " found, " + NotFound(report.missing);
  out += "; " + std::to_string(report.rows) + " lemma rows set";
  if (report.disagreements > 0) {
    out += "; " + std::to_string(report.disagreements) + " rows where the source verb's list gives a group another option (e.g.";
    for (const std::string& d : report.disagreeing) out += " " + host::ToUtf8(d);
    out += ")";
  }
  return out + "\n";
}

namespace {

// The refined classes a word-class list may give, and the letter-case rules.
constexpr std::string_view kRefinedClasses[] = {"PART_SADJPERS", "PART_SADJPREPA", "PART_SUBSPERS", "PART_SUBSPREPA"};
constexpr std::string_view kCaseRules[] = {"MAJ_MAI"};

}  // namespace

void ParseWordClassList(std::string_view text, const std::string& source, WordClassList& list) {
  list.sources.push_back(source);
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.empty()) return;
    if (f.size() != 2) Fail(source, number, "a word and its class expected");
    // The second field alone decides which map the word enters. A name added to either array must
    // also be known to host::FindConstant, because the lookup's result is dereferenced untested
    // when the word is stored.
    const bool case_rule = std::find(std::begin(kCaseRules), std::end(kCaseRules), f[1]) != std::end(kCaseRules);
    if (!case_rule && std::find(std::begin(kRefinedClasses), std::end(kRefinedClasses), f[1]) == std::end(kRefinedClasses))
      Fail(source, number,
           "no word class " + std::string(f[1]) + " (PART_SUBSPREPA, PART_SUBSPERS, PART_SADJPREPA, PART_SADJPERS, MAJ_MAI)");
    const std::string word(f[0]);
    // One `where` serves both maps, so a word cannot have a class and a letter-case rule together,
    // nor be named again in a later file.
    const auto [where, first] = list.where.try_emplace(word, source, number);
    if (!first)
      Fail(source, number, word + " given already (" + where->second.first + ":" + std::to_string(where->second.second) + ")");
    (case_rule ? list.capitals : list.words)[word] = static_cast<int>(*HostConstant(f[1]));
  });
}

void ApplyWordClasses(std::string& metabas, std::string_view metaflex, const WordClassList& list,
                      WordClassReport& report, std::string_view table_name) {
  if (list.words.empty() && list.capitals.empty()) return;
  // Each lemma's form of the lowest inflection.
  std::unordered_map<std::int64_t, std::pair<std::int64_t, std::string>> lemmas;
  // Forms are gathered for unlisted words too: which form is the lemma is known only after the
  // last line, and filtering early could let a listed inflected form pass for it. A row without
  // `Flexio` counts as 0.
  ForEachLine(metaflex, [&](std::string_view line, std::size_t) {
    const host::Row row = zungen::ParseRecordText(line, HostConstant);
    const host::Value* id = row.Find("IdMeta");
    const host::Value* flexio = row.Find("Flexio");
    const host::Value* word = row.Find("Veu");
    if (id == nullptr || !id->IsInt() || word == nullptr || !word->IsText()) return;
    const std::int64_t f = flexio != nullptr ? flexio->IntOr() : 0;
    const auto [it, first] = lemmas.try_emplace(id->Int(), f, word->Text());
    // Strictly lower, so the first of equal forms stays. Flexio 2 followed by Flexio 0 for one id
    // ends with the second word.
    if (!first && f < it->second.first) it->second = {f, word->Text()};
  });
  RewriteRows(metabas, table_name, [&](host::Row& row) {
    const host::Value* id = row.Find("IdMeta");
    const host::Value* part = row.Find("Part");
    if (id == nullptr || !id->IsInt() || part == nullptr) return false;
    const auto lemma = lemmas.find(id->Int());
    if (lemma == lemmas.end()) return false;
    if (const auto rule = list.capitals.find(lemma->second.second); rule != list.capitals.end()) {
      row.Set("Majuscula", rule->second);
      report.found.insert(rule->first);
      ++report.rows;
      return true;
    }
    const auto listed = list.words.find(lemma->second.second);
    // Compares base classes only. If the listed value were 0x102, a row with 0x002 would take it
    // and one with 0x003 would stay. A word whose rows are all of another class is thus reported
    // as not found.
    if (listed == list.words.end() || (part->IntOr() & 255) != (listed->second & 255)) return false;
    row.Set("Part", listed->second);
    report.found.insert(listed->first);
    ++report.rows;
    return true;
  });
}

WordClassReport StartReport(const WordClassList& list) {
  WordClassReport report;
  report.language = list.language;
  report.sources = list.sources;
  // The sizes can be added without counting a word twice, since parsing refuses a word already
  // named in either map.
  report.named = list.words.size() + list.capitals.size();
  return report;
}

void FinishReport(const WordClassList& list, WordClassReport& report) {
  std::vector<std::pair<std::pair<std::string, std::size_t>, std::string>> missing;
  // Both maps go into one vector before sorting, so classes and letter-case rules are listed in
  // the order of their lines, not one map after the other.
  for (const auto* named : {&list.words, &list.capitals})
    for (const auto& [word, value] : *named)
      if (!report.found.contains(word)) missing.push_back({list.where.find(word)->second, word});
  std::sort(missing.begin(), missing.end());
  report.missing.clear();
  for (const auto& [where, word] : missing) report.missing.push_back(word);
}

std::string FormatWordClassReport(const WordClassReport& report) {
  std::string files;
  for (const std::string& s : report.sources) files += (files.empty() ? "" : ", ") + s;
  const std::string out = "  word classes (" + report.language + ", " + files + "): " + std::to_string(report.named) +
                          " words named, " + std::to_string(report.found.size()) + " found, " + NotFound(report.missing);
  return out + "; " + std::to_string(report.rows) + " lemma rows set\n";
}

}  // namespace table_builder
