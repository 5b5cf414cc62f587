#include "tools/importer/lexicon.h"

#include <algorithm>
#include <set>
#include <utility>

#include "host/constants.h"
#include "host/encoding.h"
#include "tools/importer/folded_verbs.h"
#include "tools/importer/option_forms.h"
#include "tools/importer/tags.h"

namespace importer {
namespace {

using namespace host;

constexpr std::size_t kExamples = 3;

// The morphological dumps are listed with their multi-word entries and their
// contractions of a preposition and an article.
constexpr ListOptions kDictionaryListing{.blanks = true, .contractions = true};

bool IsInchoativeModel(const VerbModel& m) {
  const auto pri3 = m.endings.find("PRI3");
  return m.infinitive_ending.size() >= 2 && m.infinitive_ending.ends_with("ir") && pri3 != m.endings.end() &&
         pri3->second.find("eix") != std::string::npos;
}

// The subjunctives whose two series an option chooses: the imperfect (PIS,
// PISS) and the future one of the Spanish tenses (FIS, FISS), which the
// Catalan generators write with the imperfect's forms (cantés).
bool IsSubjunctiveSeries(std::string_view code) { return code.starts_with("PIS") || code.starts_with("FIS"); }
bool IsSecondSeries(std::string_view code) { return code.starts_with("PISS") || code.starts_with("FISS"); }
// The code of the same person in the other series (PIS3: PISS3; FISS3: FIS3).
std::string OtherSeries(std::string_view code) {
  return IsSecondSeries(code) ? std::string(code.substr(0, 3)) + std::string(code.substr(4))
                              : std::string(code.substr(0, 3)) + "S" + std::string(code.substr(3));
}

// A Spanish imperfect subjunctive of the second form: -se, -ses, -semos,
// -seis, -sen (cantase, cantásemos); the first form ends in -ra....
bool IsSecondSubjunctive(std::string_view form) {
  constexpr std::string_view kPersonEndings[] = {"mos", "is", "s", "n"};
  for (const std::string_view e : kPersonEndings)
    if (form.size() > e.size() + 2 && form.ends_with(e)) {
      form.remove_suffix(e.size());
      break;
    }
  return form.ends_with("se");
}

// True when `variant` is `standard` with some "è" written "é" (and at least one).
bool OnlyAcuteForGrave(std::string_view standard, std::string_view variant) {
  if (standard.size() != variant.size() || standard == variant) return false;
  for (std::size_t i = 0; i < standard.size(); ++i)
    if (standard[i] != variant[i] && !(standard[i] == '\xE8' && variant[i] == '\xE9')) return false;
  return true;
}

void AddUnique(std::vector<std::string>& list, std::string form) {
  if (std::find(list.begin(), list.end(), form) == list.end()) list.push_back(std::move(form));
}

}  // namespace

void Problems::Add(const std::string& reason, std::string_view example, std::uint64_t count) {
  Item& item = items_[reason];
  item.count += count;
  if (item.examples.size() < kExamples && !example.empty()) item.examples.emplace_back(example);
}

void Problems::Merge(const Problems& other) {
  for (const auto& [reason, item] : other.items_) {
    Item& mine = items_[reason];
    mine.count += item.count;
    for (const std::string& e : item.examples)
      if (mine.examples.size() < kExamples) mine.examples.push_back(e);
  }
}

void ListFile(const AttFile& file, Problems& problems,
              const std::function<void(std::string_view, std::string_view)>& fn, std::uint64_t* listed,
              const ListOptions& options) {
  for (const Section& section : file.sections()) {
    if (!IsAcyclic(section)) {
      problems.Add("section with a cycle (patterns for numbers and the like), not listed",
                   file.source() + ":" + std::to_string(section.line));
      continue;
    }
    const ListCounts counts = ListPaths(file, section, fn, options);
    if (listed != nullptr) *listed += counts.listed;
    if (counts.joined > 0)
      problems.Add("analysis joined with '+' (clitic pronouns, contractions), left out", file.source(),
                   counts.joined);
    if (counts.multiword > 0)
      problems.Add("multi-word entry (blank or '#'), left out", file.source(), counts.multiword);
  }
}

Entry& Lexicon::Get(const std::string& key, const std::string& lemma, int part, bool verb) {
  const auto [it, added] = index_.try_emplace(key, entries_.size());
  if (added) {
    Entry e;
    e.key = key;
    e.lemma = lemma;
    e.part = part;
    e.verb = verb;
    entries_.push_back(std::move(e));
    return entries_.back();
  }
  Entry& e = entries_[it->second];
  e.part = JoinParts(e.part, part);
  return e;
}

const Entry* Lexicon::Find(std::string_view key) const {
  const auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second];
}

void Lexicon::Add(Entry e) {
  index_.emplace(e.key, entries_.size());
  entries_.push_back(std::move(e));
}

const Entry* Lexicon::Find(std::string_view key, int part) const {
  if (part == PART_SUBS || part == PART_ABR)
    if (const Entry* noun = Find(std::string(key) + std::string(kNounApart))) return noun;
  return Find(key);
}

std::map<std::string, std::string, std::less<>> Lexicon::Spellings() const {
  std::map<std::string, std::string, std::less<>> out;
  for (const Entry& e : entries_) {
    if (!e.verb) continue;
    const auto inf = e.paradigm.find(std::string(VB_INF));
    if (inf == e.paradigm.end()) continue;
    for (std::size_t i = 1; i < inf->second.size(); ++i)
      if (inf->second[i].find('-') == std::string::npos) out.emplace(inf->second[i], inf->second.front());
  }
  return out;
}

int ModelOf(const Entry& e, std::size_t layer) {
  if (layer == 0 || layer > e.spelling_models.size() || e.spelling_models[layer - 1] == 0) return e.model;
  return e.spelling_models[layer - 1];
}

namespace {

// One path of a dump mapped: its reading and its form, in code page 1252.
struct MappedPath {
  Analysis analysis;
  Reading reading;
  std::string form;
  std::pair<std::string, std::string> join;  // a contraction: the analyses of its parts
};

std::string TagTextOf(const Analysis& a) {
  std::string text = a.lemma;
  for (const std::string& t : a.tags) text += '<' + t + '>';
  return text;
}

std::optional<MappedPath> MapPath(std::string_view analysis_text, std::string_view form_text,
                                  const std::string& language, Problems& problems) {
  // A word written with a leading "~" elides before a vowel (*de*, also
  // inside a multi-word form: *des ~de*); the form is taken without the mark.
  std::string form_utf8(form_text);
  for (std::size_t at = form_utf8.find('~'); at != std::string::npos; at = form_utf8.find('~', at))
    if (at == 0 || form_utf8[at - 1] == ' ') form_utf8.erase(at, 1);
    else ++at;
  const std::optional<std::string> analysis = ToCp1252(analysis_text);
  const std::optional<std::string> form = ToCp1252(form_utf8);
  if (!analysis || !form) {
    problems.Add(language + ": character outside code page 1252", form_text);
    return std::nullopt;
  }
  if (form->empty()) {
    problems.Add(language + ": empty form", analysis_text);
    return std::nullopt;
  }
  if (analysis->find('+') != std::string::npos) {
    Analysis first, second;
    std::string why;
    std::optional<Reading> r = MapContraction(*analysis, first, second, &why);
    if (!r) {
      problems.Add(language + ": " + why + ", left out", analysis_text);
      return std::nullopt;
    }
    Analysis joined{first.lemma + '+' + second.lemma, second.tags};
    return MappedPath{std::move(joined), std::move(*r), std::move(*form),
                      {TagTextOf(first), TagTextOf(second)}};
  }
  std::optional<Analysis> a = SplitAnalysis(*analysis);
  if (!a) {
    problems.Add(language + ": not an analysis (lemma and tags)", analysis_text);
    return std::nullopt;
  }
  // A lemma with a blank at an end or two in a row ("triada ", whose plural
  // the generator makes "triada s") is a fault of the data.
  if (a->lemma.front() == ' ' || a->lemma.back() == ' ' || a->lemma.find("  ") != std::string::npos) {
    problems.Add(language + ": lemma with a stray blank, left out", analysis_text);
    return std::nullopt;
  }
  std::string why;
  std::optional<Reading> r = MapTags(*a, &why);
  if (!r) {
    problems.Add(language + ": " + why, analysis_text);
    return std::nullopt;
  }
  if (r->verb && IsMultiWord(*form)) {
    // A verb's forms are its model's endings, which are of one word.
    problems.Add(language + ": verb form of several words (a periphrastic tense, a multi-word verb), left out",
                 form_text);
    return std::nullopt;
  }
  return MappedPath{std::move(*a), std::move(*r), std::move(*form), {}};
}

std::string TagText(const Analysis& a) {
  std::string text;
  for (const std::string& t : a.tags) text += '<' + t + '>';
  return text;
}

// The class tags of a noun-or-adjective entry.
constexpr std::string_view kNounTag = "n";
constexpr std::string_view kAdjectiveTag = "adj";

// A path of inflections `flexions` names plurals alone.
bool NumberedPlural(const std::vector<int>& flexions) {
  return !flexions.empty() && std::ranges::all_of(flexions, [](int f) { return f == FLX_MPLU || f == FLX_FPLU; });
}

// Adds the form of a path of inflections `flexions` to `forms`.  A plural
// that the path names as a plural goes before one that a path of both
// numbers gave, which is also the singular of its gender: the Catalan rosa,
// the colour, is also written alike in both numbers (rosa<adj><mf><sp>), but
// the plural of the flower and of the adjective is roses (les roses).
void AddForms(std::map<int, std::vector<std::string>>& forms, const std::vector<int>& flexions,
              const std::string& form) {
  const bool numbered = NumberedPlural(flexions);
  for (const int f : flexions) {
    std::vector<std::string>& list = forms[f];
    if (!numbered || std::ranges::find(list, form) != list.end()) {
      AddUnique(list, form);
      continue;
    }
    const std::vector<std::string>& singular = forms[f - 2];
    const auto both = std::ranges::find_if(list, [&](const std::string& w) { return std::ranges::find(singular, w) != singular.end(); });
    list.insert(both, form);
  }
}

// Records one listed path (form, analysis, join) in its entry; `analysed`
// when the analyser lists it.
void AddPath(Entry& e, const MappedPath& p, bool analysed) {
  AddForms(e.forms, p.reading.flexions, p.form);
  for (const std::string& c : p.reading.persons) AddUnique(e.paradigm[c], p.form);
  AddUnique(e.tag_sets, TagText(p.analysis));
  if (!p.join.first.empty() && std::find(e.joins.begin(), e.joins.end(), p.join) == e.joins.end())
    e.joins.push_back(p.join);
  if (analysed) e.analysed.insert(p.form);
  const std::string_view cls = p.analysis.tags.front();
  if (p.join.first.empty() && (cls == kNounTag || cls == kAdjectiveTag)) {
    Entry::ClassForms& c = e.by_class[std::string(cls)];
    AddForms(c.forms, p.reading.flexions, p.form);
    AddUnique(c.tag_sets, TagText(p.analysis));
    if (analysed) c.analysed.insert(p.form);
    c.part = p.reading.part;
  }
}

// True when a noun and an adjective of one lemma give some inflection forms
// of which none is the other's (nou, walnut: nou; nou, new: nova).
bool Disagree(const std::map<int, std::vector<std::string>>& a, const std::map<int, std::vector<std::string>>& b) {
  for (const auto& [f, forms] : a) {
    const auto other = b.find(f);
    if (forms.empty() || other == b.end() || other->second.empty()) continue;
    if (std::ranges::none_of(forms, [&](const std::string& w) { return std::ranges::find(other->second, w) != other->second.end(); }))
      return true;
  }
  return false;
}

// The masculine inflection codes and the feminine ones of the same number.
constexpr std::pair<int, int> kMasculineFeminine[] = {
    {FLX_MSIN, FLX_FSIN}, {FLX_MPLU, FLX_FPLU}, {FLX_MPLUALT, FLX_FPLUALT}};

// The codes of a feminine noun that an adjective of both genders, written
// alike, doubles as masculine (clave, key: la clave, un punto clave): the
// masculine codes whose forms are all the feminine form's of the same number.
// Empty when the noun has a masculine form of its own or no feminine one, or
// the adjective writes its genders apart.
std::vector<int> AdjectiveMasculines(const std::map<int, std::vector<std::string>>& noun,
                                     const std::map<int, std::vector<std::string>>& adjective) {
  const auto has = [&](int f) {
    const auto it = noun.find(f);
    return it != noun.end() && !it->second.empty();
  };
  bool feminine = false;
  for (const auto& [masculine, fem] : kMasculineFeminine) {
    if (has(masculine)) return {};
    feminine = feminine || has(fem);
  }
  if (!feminine) return {};
  std::vector<int> out;
  for (const auto& [masculine, fem] : kMasculineFeminine) {
    const auto m = adjective.find(masculine);
    if (m == adjective.end() || m->second.empty()) continue;
    const auto f = noun.find(fem);
    if (f == noun.end() || m->second != f->second) return {};
    out.push_back(masculine);
  }
  return out;
}

}  // namespace

void Lexicon::ReadGenerator(const AttFile& file, bool variant, Problems& problems) {
  ListFile(file, problems, [&](std::string_view input, std::string_view output) {
    std::optional<MappedPath> p = MapPath(input, output, name_, problems);
    if (!p) return;
    if (variant) {
      const Entry* found = Find(p->reading.key, p->reading.part);
      if (found == nullptr) return;  // an entry the standard dictionary lacks
      Entry& e = entries_[static_cast<std::size_t>(found - entries_.data())];
      // A plural named as one goes before one of both numbers, which is also
      // the singular, as in AddForms; otherwise the first form stays.
      const bool numbered = NumberedPlural(p->reading.flexions);
      for (const int f : p->reading.flexions) {
        const auto [it, added] = e.variant_forms.emplace(f, p->form);
        const auto singular = e.variant_forms.find(f - 2);
        if (!added && numbered && singular != e.variant_forms.end() && singular->second == it->second)
          it->second = p->form;
      }
      for (const std::string& c : p->reading.persons) e.variant_paradigm.emplace(c, p->form);
      return;
    }
    AddPath(Get(p->reading.key, p->analysis.lemma, p->reading.part, p->reading.verb), *p, /*analysed=*/false);
  }, &listed_, kDictionaryListing);
}

void Lexicon::ReadAnalyser(const AttFile& file, Problems& problems) {
  ListFile(file, problems, [&](std::string_view input, std::string_view output) {
    std::optional<MappedPath> p = MapPath(output, input, name_, problems);
    if (!p) return;
    AddPath(Get(p->reading.key, p->analysis.lemma, p->reading.part, p->reading.verb), *p, /*analysed=*/true);
  }, &listed_, kDictionaryListing);
}

void Lexicon::SplitNominals() {
  std::vector<Entry> apart;
  std::string example, feminine_example;
  std::size_t feminine_nouns = 0;
  for (Entry& e : entries_) {
    const auto noun = e.by_class.find(kNounTag);
    const auto adjective = e.by_class.find(kAdjectiveTag);
    if (noun != e.by_class.end() && adjective != e.by_class.end() &&
        Disagree(noun->second.forms, adjective->second.forms)) {
      // The noun becomes an entry of its own; the lemma's entry keeps the
      // adjective's forms, which the adjective's translations ask for.
      Entry n;
      n.key = e.key + std::string(kNounApart);
      n.lemma = e.lemma;
      n.part = noun->second.part;
      n.forms = std::move(noun->second.forms);
      n.tag_sets = std::move(noun->second.tag_sets);
      n.analysed = std::move(noun->second.analysed);
      e.part = adjective->second.part;
      e.forms = std::move(adjective->second.forms);
      e.tag_sets = std::move(adjective->second.tag_sets);
      e.analysed = std::move(adjective->second.analysed);
      if (apart.empty()) example = host::ToUtf8(e.lemma);
      apart.push_back(std::move(n));
    } else if (noun != e.by_class.end() && adjective != e.by_class.end()) {
      e.adjective_masculines = AdjectiveMasculines(noun->second.forms, adjective->second.forms);
      if (!e.adjective_masculines.empty() && feminine_nouns++ == 0) feminine_example = host::ToUtf8(e.lemma);
    }
    e.by_class.clear();
  }
  for (Entry& n : apart) {
    index_.emplace(n.key, entries_.size());
    entries_.push_back(std::move(n));
  }
  if (!apart.empty())
    kept_.Add(name_ + ": noun and adjective of one lemma whose forms disagree, kept as two entries", example,
              apart.size());
  if (feminine_nouns != 0)
    kept_.Add(name_ + ": feminine noun that is also an adjective of both genders written alike", feminine_example,
              feminine_nouns);
}

void Lexicon::SplitSubjunctives() {
  for (Entry& e : entries_) {
    if (!e.verb) continue;
    std::map<std::string, std::vector<std::string>> second;
    for (auto& [code, forms] : e.paradigm) {
      if (!code.starts_with("PIS") || code.starts_with("PISS")) continue;
      const std::string digit = code.substr(3);
      std::vector<std::string> first;
      for (std::string& f : forms) (IsSecondSubjunctive(f) ? second["PISS" + digit] : first).push_back(std::move(f));
      forms = std::move(first);
    }
    for (auto& [code, forms] : second) e.paradigm[code] = std::move(forms);
    std::erase_if(e.paradigm, [](const auto& p) { return p.second.empty(); });
  }
}

void Lexicon::MendInchoativeSubjunctives() {
  constexpr std::string_view kSlip = "isquem";
  for (Entry& e : entries_) {
    if (!e.verb) continue;
    const auto first = [&](std::string_view code) {
      const auto it = e.paradigm.find(std::string(code));
      return it == e.paradigm.end() || it->second.empty() ? std::string() : it->second.front();
    };
    const auto variant = [&](std::string_view code) {
      const auto it = e.variant_paradigm.find(std::string(code));
      return it == e.variant_paradigm.end() ? first(code) : it->second;
    };
    const std::string indicative = first("PRI4");
    if (!indicative.ends_with("im")) continue;
    if (const auto it = e.paradigm.find("PRS4");
        it != e.paradigm.end() && !it->second.empty() && it->second.front().ends_with(kSlip) &&
        first("PRS5") == first("PRI5")) {
      std::erase_if(it->second, [&](const std::string& f) { return f.ends_with(kSlip) || f == indicative; });
      it->second.insert(it->second.begin(), indicative);
    }
    if (const auto it = e.variant_paradigm.find("PRS4");
        it != e.variant_paradigm.end() && it->second.ends_with(kSlip) && variant("PRS5") == variant("PRI5"))
      it->second = variant("PRI4");
  }
}

void Lexicon::MendValencianSecondPlurals() {
  std::size_t mended = 0;
  std::string example;
  for (Entry& e : entries_) {
    if (!e.verb) continue;
    const auto present = e.variant_paradigm.find("PRI5");
    const auto command = e.variant_paradigm.find("IMP5");
    const auto central = e.paradigm.find("PRI5");
    if (present == e.variant_paradigm.end() || command == e.variant_paradigm.end() || central == e.paradigm.end() ||
        central->second.empty())
      continue;
    if (!present->second.ends_with("au") || !command->second.ends_with("eu") ||
        central->second.front() != command->second)
      continue;
    if (example.empty()) example = host::ToUtf8(present->second + " -> " + command->second);
    present->second = command->second;
    ++mended;
  }
  if (mended > 0)
    kept_.Add(name_ + ": Valencian present of vosaltres in -au beside the command in -eu, written as the command",
              example, mended);
}

namespace {

// The Valencian imperfect subjunctive of a regular verb of the first or the
// third conjugation, the infinitive's stem and these endings (aixecar:
// aixecara, aixecàrem; sortir: sortira), for a verb whose central form of
// the person is the regular one in -és or -ís (aixequés, sortís).
struct SubjunctiveEnding {
  std::string_view infinitive, code, central, valencian;
};
constexpr SubjunctiveEnding kUnknownVerbSubjunctives[] = {
    {"ar", "PIS1", "és", "ara"},   {"ar", "PIS2", "essis", "ares"}, {"ar", "PIS3", "és", "ara"},
    {"ar", "PIS4", "éssim", "àrem"}, {"ar", "PIS5", "éssiu", "àreu"}, {"ar", "PIS6", "essin", "aren"},
    {"ir", "PIS1", "ís", "ira"},   {"ir", "PIS2", "issis", "ires"}, {"ir", "PIS3", "ís", "ira"},
    {"ir", "PIS4", "íssim", "írem"}, {"ir", "PIS5", "íssiu", "íreu"}, {"ir", "PIS6", "issin", "iren"},
};

// The Valencian present subjunctive of a verb in -ir that takes no -eix-,
// the central form with these endings (surti: surta; surtis: surtes), in
// the commands made of it too (surtin: surten).  A stem in c, g or u would
// change its spelling before a (fugi: fuja) and is left alone.
struct PresentEnding {
  std::string_view code, central, valencian;
};
constexpr PresentEnding kUnknownVerbPresents[] = {
    {"IMP3", "i", "a"}, {"IMP6", "in", "en"}, {"PRS1", "i", "a"},
    {"PRS2", "is", "es"}, {"PRS3", "i", "a"}, {"PRS6", "in", "en"},
};

}  // namespace

void Lexicon::AddUnknownVerbForms() {
  const auto first_form = [](const Entry& e, std::string_view code) -> std::string {
    const auto it = e.paradigm.find(std::string(code));
    return it == e.paradigm.end() || it->second.empty() ? std::string() : it->second.front();
  };
  std::size_t added = 0;
  std::string example;
  for (Entry& e : entries_) {
    if (!e.verb || !e.variant_paradigm.empty()) continue;
    const std::string infinitive = first_form(e, VB_INF);
    if (infinitive.size() < 3) continue;
    const std::string stem = infinitive.substr(0, infinitive.size() - 2);
    bool given = false;
    for (const auto& [ending, code, central, valencian] : kUnknownVerbSubjunctives) {
      if (!infinitive.ends_with(ending) || !first_form(e, code).ends_with(central)) continue;
      e.variant_paradigm[std::string(code)] = stem + std::string(valencian);
      given = true;
    }
    // The first person of the present of such a verb in -ir is the third
    // person's form (surto: surt; ajupo: ajup).
    const std::string first = first_form(e, "PRI1"), third = first_form(e, "PRI3");
    if (infinitive.ends_with("ir") && first.ends_with('o') && !first.ends_with("eixo") && !third.empty()) {
      e.variant_paradigm["PRI1"] = third;
      for (const auto& [code, central, valencian] : kUnknownVerbPresents) {
        const std::string form = first_form(e, code);
        if (!form.ends_with(central) || form.size() <= central.size()) continue;
        const std::string form_stem = form.substr(0, form.size() - central.size());
        if (const char last = form_stem.back(); last == 'c' || last == 'g' || last == 'u') continue;
        e.variant_paradigm[std::string(code)] = form_stem + std::string(valencian);
      }
      given = true;
    }
    if (given && added++ == 0) example = host::ToUtf8(infinitive);
  }
  if (added > 0)
    kept_.Add(name_ + ": verb the Valencian generator does not know, given the Valencian forms of its central ones",
              example, added);
}

void Lexicon::TakeVariants() {
  for (Entry& e : entries_) {
    if (e.verb) {
      // The second imperfect subjunctive (-ara) is the Valencian one; where
      // the variant generator gives none, the first form stands for both.
      // The future subjunctive, written as the imperfect, takes the same
      // second series (the generators give cantés for both tenses).
      std::vector<std::pair<std::string, std::string>> add;
      for (const auto& [code, forms] : e.paradigm) {
        if (!IsSubjunctiveSeries(code) || IsSecondSeries(code) || forms.empty()) continue;
        const auto v = e.variant_paradigm.find("PIS" + code.substr(3));
        add.emplace_back(OtherSeries(code), v != e.variant_paradigm.end() ? v->second : forms.front());
      }
      for (auto& [code, form] : add) AddUnique(e.paradigm[code], std::move(form));
      AddSecondParticiple(e);
      // A verb whose Valencian infinitive writes "é" for the standard "è"
      // (conéixer, aparéixer, véncer) is written both ways: the option of
      // the accents chooses its infinitive.  The Valencian spelling is one
      // of its infinitive's, which the analyser lacks where it lacks the
      // verb (parèixer, whose forms the generators alone write): paréixer
      // is then read and conjugated as conéixer is.
      const auto inf = e.paradigm.find(std::string(VB_INF));
      const auto v_inf = e.variant_paradigm.find(std::string(VB_INF));
      if (inf != e.paradigm.end() && !inf->second.empty() && v_inf != e.variant_paradigm.end() &&
          OnlyAcuteForGrave(inf->second.front(), v_inf->second)) {
        e.doble_acc = true;
        AddUnique(inf->second, v_inf->second);
      }
      continue;
    }
    // Double accent: the variant writes "é" where the standard writes "è";
    // the entry is stored with "é" and marked.
    bool differs = false;
    bool accent_only = true;
    for (const auto& [f, variant] : e.variant_forms) {
      const auto it = e.forms.find(f);
      if (it == e.forms.end() || it->second.empty() || it->second.front() == variant) continue;
      differs = true;
      if (!OnlyAcuteForGrave(it->second.front(), variant)) accent_only = false;
    }
    if (differs && accent_only) {
      e.doble_acc = true;
      for (const auto& [f, variant] : e.variant_forms) {
        std::vector<std::string>& forms = e.forms[f];
        std::erase(forms, variant);
        forms.insert(forms.begin(), variant);
      }
      continue;
    }
    // Alternative plurals: the variant's plural where its singular is the
    // standard one (boscs / boscos).
    struct Plural {
      int sing, plur, alt;
    };
    constexpr Plural kPlurals[] = {{FLX_MSIN, FLX_MPLU, FLX_MPLUALT}, {FLX_FSIN, FLX_FPLU, FLX_FPLUALT}};
    for (const auto& [sing, plur, alt] : kPlurals) {
      const auto vs = e.variant_forms.find(sing);
      const auto vp = e.variant_forms.find(plur);
      const auto s = e.forms.find(sing);
      const auto p = e.forms.find(plur);
      if (vs == e.variant_forms.end() || vp == e.variant_forms.end() || s == e.forms.end() || p == e.forms.end())
        continue;
      if (s->second.front() != vs->second || p->second.front() == vp->second) continue;
      if (OnlyAcuteForGrave(p->second.front(), vp->second)) continue;
      e.forms[alt].assign(1, vp->second);
    }
    AddAlternativePlural(e);
  }
}

namespace {

// The Valencian and Balearic endings of persons 2, 4, 5 and 6 of the
// imperfect subjunctive in -és (and -às) beside the central ones, which the
// generators give alone: cantessis, cantesses; cantéssim, cantéssem;
// cantéssiu, cantésseu; cantessin, cantessen (fossis, fosses).
struct EndingPair {
  std::string_view person, central, regional;
};
constexpr EndingPair kSubjunctiveEndings[] = {
    {"2", "ssis", "sses"}, {"4", "ssim", "ssem"}, {"5", "ssiu", "sseu"}, {"6", "ssin", "ssen"}};

// The Valencian endings of persons 4 and 5 of the present subjunctive of
// the verbs with a velar g that are not of the first conjugation, beside
// the general ones, which the generators give alone: tingam, tingau beside
// tinguem, tingueu (pugam, vingam, digam, conegam).  A verb in -ar keeps
// its own (paguem: pagam is the indicative).
constexpr EndingPair kVelarSubjunctiveEndings[] = {{"4", "guem", "gam"}, {"5", "gueu", "gau"}};

// Each form of a person followed by the same form with `regional` for its
// ending `central`, so that a person with more forms than rows keeps the
// regional one before the rarer ones.
void AddRegionalEnding(std::vector<std::string>& person, std::string_view central, std::string_view regional) {
  std::vector<std::string> forms;
  for (const std::string& f : person) {
    AddUnique(forms, f);
    if (f.ends_with(central)) AddUnique(forms, f.substr(0, f.size() - central.size()) + std::string(regional));
  }
  person = std::move(forms);
}

// The form of a person of the imperfect subjunctive in -és (or of the
// future one written so) that the Valencian standard gives first: the
// regional one of kSubjunctiveEndings when the person has it (cantesses,
// cantéssem, fosses), else its first form (cantés).
std::string RegionalSubjunctive(std::string_view code, const std::vector<std::string>& forms) {
  const std::string_view person = code.substr(3, 1);
  for (const auto& [p, central, regional] : kSubjunctiveEndings) {
    if (p != person) continue;
    for (const std::string& f : forms)
      if (f.ends_with(regional)) return f;
  }
  return forms.front();
}

// Valencian and Balearic forms that the generators lack, each of the verbs
// whose infinitive ends in the row's (voler, benvoler, malvoler) and whose
// first person of the present ends in the row's `first` where it names one
// (dir, contradir: dic; not decidir): the Valencian first person vullc
// beside vull, the present subjunctive vullga beside vulga, the Valencian
// imperative dis beside digues, the spoken future and conditional ixiré,
// ixiria beside eixiré, eixiria, the Balearic first persons tenc, venc and
// faç beside tinc, vinc and faig, the Balearic nosaltres and vosaltres of
// veure and dur (veim, veis; duim, duis) beside veiem, veieu (not creure's
// creis, which is crear's creïs misspelt more often), the Valencian
// imperfect subjunctive of veure in -iera (volia que ho veiera) beside
// veiés and vera, the participle duit
// of the islands and of Valencia beside dut (m'ha duit un regal), and the
// Valencian naixc, naixca of néixer and renéixer beside nasc, nasca (espere
// que naixca bé), not of conéixer, whose first person is conec.  A form
// marked `early` goes right after the person's first form, before the
// analyser's further spellings, which would leave it no row (néixer's
// subjunctive has neixi, nasca, naixi and nesca already).
struct ExtraForm {
  std::string_view infinitive, code, form, first = "";
  bool early = false;
};
constexpr ExtraForm kExtraForms[] = {
    {"voler", "PRI1", "vullc"},
    {"voler", "PRS1", "vullga"},      {"voler", "PRS2", "vullgues"},    {"voler", "PRS3", "vullga"},
    {"voler", "PRS4", "vullguem"},    {"voler", "PRS5", "vullgueu"},    {"voler", "PRS6", "vullguen"},
    {"dir", "IMP2", "dis", "dic"},    {"tenir", "PRI1", "tenc", "tinc"}, {"venir", "PRI1", "venc", "vinc"},
    {"fer", "PRI1", "faç", "faig"},   {"eixir", "FS1", "ixiré", "isc"}, {"eixir", "FS2", "ixiràs", "isc"},
    {"eixir", "FS3", "ixirà", "isc"}, {"eixir", "FS4", "ixirem", "isc"}, {"eixir", "FS5", "ixireu", "isc"},
    {"eixir", "FS6", "ixiran", "isc"}, {"eixir", "CS1", "ixiria", "isc"}, {"eixir", "CS2", "ixiries", "isc"},
    {"eixir", "CS3", "ixiria", "isc"}, {"eixir", "CS4", "ixiríem", "isc"}, {"eixir", "CS5", "ixiríeu", "isc"},
    {"eixir", "CS6", "ixirien", "isc"}, {"dur", "PART1", "duit", "duc"}, {"dur", "PART2", "duita", "duc"},
    {"dur", "PART3", "duits", "duc"},  {"dur", "PART4", "duites", "duc"},
    {"veure", "PRI4", "veim", "veig"}, {"veure", "PRI5", "veis", "veig"}, {"dur", "PRI4", "duim", "duc"},
    {"veure", "PIS1", "veiera", "veig"}, {"veure", "PIS2", "veieres", "veig"},
    {"veure", "PIS3", "veiera", "veig"}, {"veure", "PIS4", "veiérem", "veig"},
    {"veure", "PIS5", "veiéreu", "veig"}, {"veure", "PIS6", "veieren", "veig"},
    {"dur", "PRI5", "duis", "duc"},    {"néixer", "PRI1", "naixc", "neixo"},
    {"néixer", "PRS1", "naixca", "neixo", true},   {"néixer", "PRS2", "naixques", "neixo", true},
    {"néixer", "PRS3", "naixca", "neixo", true},   {"néixer", "PRS4", "naixquem", "neixo", true},
    {"néixer", "PRS5", "naixqueu", "neixo", true}, {"néixer", "PRS6", "naixquen", "neixo", true}};

}  // namespace

void Lexicon::AddRegionalForms() {
  for (Entry& e : entries_) {
    if (!e.verb) continue;
    for (const auto& [person, central, regional] : kSubjunctiveEndings) {
      const auto it = e.paradigm.find("PIS" + std::string(person));
      if (it != e.paradigm.end()) AddRegionalEnding(it->second, central, regional);
    }
    const auto inf = e.paradigm.find(std::string(VB_INF));
    if (inf == e.paradigm.end() || inf->second.empty()) continue;
    const std::string infinitive = inf->second.front();
    for (const auto& [person, central, regional] : kVelarSubjunctiveEndings) {
      const auto it = e.paradigm.find("PRS" + std::string(person));
      if (it != e.paradigm.end() && !infinitive.ends_with("ar")) AddRegionalEnding(it->second, central, regional);
    }
    for (const auto& [ending, code, form, first, early] : kExtraForms) {
      const auto person = e.paradigm.find(std::string(code));
      if (!infinitive.ends_with(ending) || person == e.paradigm.end()) continue;
      const std::string stem = infinitive.substr(0, infinitive.size() - ending.size());
      if (!first.empty()) {
        const auto present = e.paradigm.find("PRI1");
        if (present == e.paradigm.end() || std::ranges::find(present->second, stem + std::string(first)) ==
                                               present->second.end())
          continue;
      }
      std::vector<std::string>& forms = person->second;
      const std::string extra = stem + std::string(form);
      if (!early || forms.empty() || std::ranges::find(forms, extra) != forms.end())
        AddUnique(forms, extra);
      else
        forms.insert(forms.begin() + 1, extra);
    }
  }
}

namespace {

// The endings of the central present that Valencian writes otherwise, by
// the infinitive's ending and the person, made from the central form of
// the person `from`: -ar verbs take -e for the -i of the subjunctive, in
// the first person of the indicative too (aixequi: aixeque for aixeco and
// aixequi; aixequis: aixeques); -bre verbs take the third person's form for
// the first (rep for rebo); inchoative verbs -isc for -eixo (sofrisc for
// sofreixo) and -isca for the -eixi of the subjunctive, in the commands
// made of it too (sofreixi: sofrisca; sofreixin: sofrisquen).  A first
// person is made only for a central one in -o.
struct ValencianEnding {
  std::string_view infinitive, code, from, central, valencian;
};
constexpr ValencianEnding kValencianEndings[] = {
    {"ar", "IMP3", "IMP3", "i", "e"},   {"ar", "IMP6", "IMP6", "in", "en"}, {"ar", "PRI1", "PRS1", "i", "e"},
    {"ar", "PRS1", "PRS1", "i", "e"},   {"ar", "PRS2", "PRS2", "is", "es"}, {"ar", "PRS3", "PRS3", "i", "e"},
    {"ar", "PRS6", "PRS6", "in", "en"}, {"bre", "PRI1", "PRI3", "", ""},     {"ir", "PRI1", "PRI1", "eixo", "isc"},
    {"ir", "IMP3", "IMP3", "eixi", "isca"}, {"ir", "IMP6", "IMP6", "eixin", "isquen"},
    {"ir", "PRS1", "PRS1", "eixi", "isca"}, {"ir", "PRS2", "PRS2", "eixis", "isques"},
    {"ir", "PRS3", "PRS3", "eixi", "isca"}, {"ir", "PRS6", "PRS6", "eixin", "isquen"},
};

// The persons of the present subjunctive.
constexpr std::string_view kPresentSubjunctiveCodes[] = {"PRS1", "PRS2", "PRS3", "PRS4", "PRS5", "PRS6"};

}  // namespace

void Lexicon::AddValencianPresents() {
  const auto first_form = [](const Entry& e, std::string_view code) -> std::string {
    const auto it = e.paradigm.find(std::string(code));
    return it == e.paradigm.end() || it->second.empty() ? std::string() : it->second.front();
  };
  for (Entry& e : entries_) {
    if (!e.verb) continue;
    const std::string infinitive = first_form(e, VB_INF);
    if (infinitive.empty()) continue;
    for (const auto& [ending, code, from, central, valencian] : kValencianEndings) {
      const std::string own = first_form(e, code), source = first_form(e, from);
      if (!infinitive.ends_with(ending) || own.empty() || source.empty() || !source.ends_with(central)) continue;
      const auto given = e.variant_paradigm.find(std::string(code));
      // A first person in -o is central wherever it comes from (rebo, which
      // the generator gives too); another person the generator gives stands.
      if (code == "PRI1" ? !(given == e.variant_paradigm.end() ? own : given->second).ends_with('o')
                         : given != e.variant_paradigm.end())
        continue;
      e.variant_paradigm[std::string(code)] = source.substr(0, source.size() - central.size()) + std::string(valencian);
    }
    // The first person plural of the imperative is that of the present
    // subjunctive, whose Valencian form the central one may not share
    // (isquem, meresquem, nasquem, where the central tables write eixim,
    // mereixem, naixem for both).  A subjunctive whose second person plural
    // is the indicative's has the indicative's first too (servim, serviu):
    // a first of its own there (esmortisquem beside esmortiu) is a slip of
    // the generator, which the imperative does not take.
    const auto valencian_form = [&](std::string_view code) {
      const auto it = e.variant_paradigm.find(std::string(code));
      return it != e.variant_paradigm.end() ? it->second : first_form(e, code);
    };
    const auto subjunctive = e.variant_paradigm.find("PRS4");
    if (subjunctive != e.variant_paradigm.end() && e.paradigm.contains("IMP4") &&
        valencian_form("PRS5") != valencian_form("PRI5"))
      e.variant_paradigm["IMP4"] = subjunctive->second;
  }
}

void Lexicon::AddValencianSubjunctives() {
  std::size_t added = 0;
  std::string example;
  for (Entry& e : entries_) {
    if (!e.verb) continue;
    bool given = false;
    for (const std::string_view code : kPresentSubjunctiveCodes) {
      const auto v = e.variant_paradigm.find(std::string(code));
      const auto c = e.paradigm.find(std::string(code));
      if (v == e.variant_paradigm.end() || c == e.paradigm.end() || c->second.empty() ||
          std::ranges::find(c->second, v->second) != c->second.end())
        continue;
      c->second.push_back(v->second);
      given = true;
    }
    if (given && added++ == 0) example = host::ToUtf8(e.lemma);
  }
  if (added > 0)
    kept_.Add(name_ + ": verb whose Valencian present subjunctive the central forms lack, given it as a further form",
              example, added);
}

namespace {

// Verbs in -ir whose Valencian forms the generator gives with a velar or in
// the central subjunctive where the Valencian standard writes first the
// subjunctive in -a and the indicative's -es, -en: que ompla, que omplim,
// no ompliu, tu omples (beside òmpliga, ompliguem, omplis); tu obres,
// ells obren (beside obris, obrin).  The generator's forms stay as further
// ones, and the central table takes the Valencian ones as further forms (as
// those of kExtraForms).  A verb applies when its infinitive ends in the
// row's and its central first person of the present ends in `first`
// (reomplir, entreobrir; not complir, compleixo, nor cobrir, cobreixo); the
// subjunctive only where `subjunctive` says so: obrir keeps òbriga, whose
// obra, obres would be read as the noun (que la obres: que les obres).
struct MainFormVerb {
  std::string_view infinitive, first;
  bool subjunctive;
};
constexpr MainFormVerb kValencianMainFormVerbs[] = {{"obrir", "obro", false}, {"omplir", "omplo", true}};
// The persons and their endings after the stem (the infinitive less -ir),
// and whether the person is one of the present subjunctive or a command
// made of it.
struct PersonEnding {
  std::string_view code, ending;
  bool subjunctive;
};
constexpr PersonEnding kValencianMainEndings[] = {
    {"IMP3", "a", true},   {"IMP4", "im", true},  {"IMP6", "en", true},  {"PRI2", "es", false},
    {"PRI6", "en", false}, {"PRS1", "a", true},   {"PRS2", "es", true},  {"PRS3", "a", true},
    {"PRS4", "im", true},  {"PRS5", "iu", true},  {"PRS6", "en", true},
};

}  // namespace

void Lexicon::AddValencianMainForms() {
  for (Entry& e : entries_) {
    if (!e.verb) continue;
    const auto inf = e.paradigm.find(std::string(VB_INF));
    const auto present = e.paradigm.find("PRI1");
    if (inf == e.paradigm.end() || inf->second.empty() || present == e.paradigm.end() || present->second.empty())
      continue;
    const std::string& infinitive = inf->second.front();
    for (const auto& [ending, first, subjunctive] : kValencianMainFormVerbs) {
      if (!infinitive.ends_with(ending) || !present->second.front().ends_with(first)) continue;
      const std::string stem = infinitive.substr(0, infinitive.size() - 2);
      for (const auto& [code, person_ending, of_subjunctive] : kValencianMainEndings) {
        if (of_subjunctive && !subjunctive) continue;
        const std::string main = stem + std::string(person_ending);
        // a further form of the central person too, which the reading of a
        // Catalan text takes in either variety
        if (const auto central = e.paradigm.find(std::string(code)); central != e.paradigm.end())
          AddUnique(central->second, main);
        std::string& own = e.variant_paradigm[std::string(code)];
        if (own == main) continue;
        if (!own.empty()) AddUnique(e.variant_further[std::string(code)], own);
        own = main;
      }
    }
  }
}

namespace {

// The persons whose inchoative forms the options choose (serveix / servix).
constexpr std::string_view kInchoativeCodes[] = {"IMP2", "PRI2", "PRI3", "PRI6"};
static_assert(std::ranges::is_sorted(kInchoativeCodes));

// Marks after a person code: a second, third and fourth form of the person,
// and the inchoative variant in "-ix-" (servix) of a form in "-eix-"
// (serveix).  Four forms hold the auxiliary of the periphrastic past beside
// the present of anar and its dialectal form (anem, vam, anam, vàrem); the
// longest code with its marks, PISS5###, fills the person key's 8
// characters.
constexpr std::string_view kSecondForm = "#";
constexpr std::string_view kThirdForm = "##";
constexpr std::string_view kFourthForm = "###";
constexpr std::string_view kInchoativeVariant = "&";

// The form of an inchoative person with its last "eix" written "ix", and
// "ïx" after a vowel, whose i is then a syllable of its own (construeix:
// construïx, traeixen: traïxen); the u of gu and qu is no vowel there
// (delinqueix: delinquix).  `plain` keeps "ix" everywhere.
std::string ShortInchoative(std::string_view form, bool plain = false) {
  const std::size_t at = form.rfind("eix");
  if (at == std::string_view::npos) return "";
  const std::string_view stem = form.substr(0, at);
  const char last = stem.empty() ? '\0' : stem.back();
  const bool silent_u =
      last == 'u' && stem.size() > 1 && (stem[stem.size() - 2] == 'g' || stem[stem.size() - 2] == 'q');
  const bool vowel = (last == 'a' || last == 'e' || last == 'o' || last == 'u') && !silent_u;
  return std::string(stem) + (vowel && !plain ? "\xEFx" : "ix") + std::string(form.substr(at + 3));
}

// The dictionary spells some inchoative persons of such a stem without the
// diaeresis (construix, construixen): `form`, one of the forms of a person
// whose form in "-eix-" is `central`, with it.
std::string WithDiaeresis(const std::string& form, std::string_view central) {
  const std::string plain = ShortInchoative(central, /*plain=*/true);
  return !plain.empty() && form == plain ? ShortInchoative(central) : form;
}

// The forms one table of models stores for one person of one verb: the
// person's form, its second, third and fourth forms (code + "#", "##",
// "###") and its inchoative variant (code + "&"); empty where there is none.
struct PersonForms {
  std::string first, second, third, fourth, inchoative;
};

// Takes the forms of a person, the preferred one first, into its rows:
// `first` is the table's own form of the person; the inchoative variant is
// the "-ix-" form among the others; the second to fourth forms the first
// other ones left, but not a form that is already another series' form of
// the person (`elsewhere`: the -ara subjunctive of the -és one).  Returns how
// many forms found no row.
std::size_t PlaceForms(const std::string& code, std::string first, const std::vector<std::string>& forms,
                       std::string_view elsewhere, PersonForms& out) {
  out = {std::move(first), "", "", "", ""};
  std::vector<std::string> others;
  for (const std::string& f : forms)
    if (f != out.first && f != elsewhere) others.push_back(f);
  if (std::ranges::binary_search(kInchoativeCodes, std::string_view(code))) {
    const std::string ix = ShortInchoative(out.first);
    if (!ix.empty() && std::ranges::find(others, ix) != others.end()) {
      out.inchoative = ix;
      std::erase(others, ix);
    }
  }
  if (others.empty()) return 0;
  out.second = others[0];
  if (others.size() > 1) out.third = others[1];
  if (others.size() > 2) out.fourth = others[2];
  return others.size() - std::min<std::size_t>(others.size(), 3);
}

std::size_t SharedStart(std::string_view a, std::string_view b) {
  std::size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  return k;
}

// A table of verb endings and the verbs conjugated by it.
struct Pattern {
  std::string inf_ending;
  std::map<std::string, std::string> endings, variant_endings;
  std::vector<std::pair<std::size_t, std::size_t>> verbs;  // entry, spelling of its infinitive
};

// The pattern of a verb's paradigm conjugated from the `layer`-th spelling
// of its infinitive.  A further spelling (tindre beside tenir) is the
// model's only infinitive, so that an infinitive is read only by the model
// of its own spelling.  `problems`, when given, counts what finds no row
// (once per verb).
std::pair<std::string, Pattern> PatternOf(const Entry& e, std::size_t layer, bool variant_rows, const std::string& name,
                                          Problems* problems) {
  std::map<std::string, std::vector<std::string>> paradigm = e.paradigm;
  std::map<std::string, std::string> variant_forms = e.variant_paradigm;
  for (const std::string_view code : kInchoativeCodes) {
    const auto it = paradigm.find(std::string(code));
    if (it == paradigm.end() || it->second.empty()) continue;
    const std::string central = it->second.front();
    for (std::string& f : it->second) f = WithDiaeresis(f, central);
    if (const auto v = variant_forms.find(std::string(code)); v != variant_forms.end())
      v->second = WithDiaeresis(v->second, central);
  }
  std::vector<std::string>& infinitives = paradigm[std::string(VB_INF)];
  if (layer > 0) infinitives.assign(1, infinitives[layer]);
  const std::string& infinitive = infinitives.front();
  // A further spelling in -re makes its future and its conditional on
  // itself, as a verb does on its infinitive: vore, voré, voria, where the
  // paradigm of veure gives veuré, veuria.
  const std::string& lemma_infinitive = e.paradigm.at(std::string(VB_INF)).front();
  if (layer > 0 && lemma_infinitive.ends_with("re") && infinitive.ends_with("re")) {
    const std::string from = lemma_infinitive.substr(0, lemma_infinitive.size() - 1);
    const std::string to = infinitive.substr(0, infinitive.size() - 1);
    const auto respell = [&](const std::string& code, std::string& form) {
      if ((code.starts_with("FS") || code.starts_with("CS")) && form.starts_with(from))
        form = to + form.substr(from.size());
    };
    for (auto& [code, forms] : paradigm)
      for (std::string& f : forms) respell(code, f);
    for (auto& [code, form] : variant_forms) respell(code, form);
  }
  // The rows of each table: the standard one, and the variant (Valencian)
  // one, which takes the variant generator's form of each person.  The
  // infinitive stays the lemma's (the stem is cut from it), the imperfect
  // subjunctive keeps its two series, and the participles of a verb with a
  // second model keep the first one's, which an option chooses in either
  // table (ofert beside oferit).
  const bool two_participles = HasSecondParticiple(e);
  const auto first_participle = [](std::string_view code) { return code.size() == 5 && code.starts_with("PART"); };
  std::map<std::string, PersonForms> standard, variant;
  for (const auto& [code, forms] : paradigm) {
    if (!variant_rows) {
      standard[code].first = forms.front();
      if (forms.size() > 1 && problems != nullptr)
        problems->Add(name + ": second form of a verb person, not in the model", host::ToUtf8(forms[1]),
                     forms.size() - 1);
      continue;
    }
    // The two series of a subjunctive are persons of their own.
    std::string_view elsewhere;
    if (IsSubjunctiveSeries(code)) {
      if (const auto o = paradigm.find(OtherSeries(code)); o != paradigm.end()) elsewhere = o->second.front();
    }
    const std::size_t left = PlaceForms(code, forms.front(), forms, elsewhere, standard[code]);
    if (left > 0 && problems != nullptr)
      problems->Add(name + ": fifth form of a verb person, not in the model", host::ToUtf8(forms.back()), left);
    std::vector<std::string> all = forms;
    std::string own = forms.front();
    const auto v = variant_forms.find(code);
    if (v != variant_forms.end() && code != VB_INF && !IsSubjunctiveSeries(code) &&
        !(two_participles && first_participle(code))) {
      own = v->second;
      if (std::ranges::find(all, own) == all.end()) all.push_back(own);
      if (const auto further = e.variant_further.find(code); further != e.variant_further.end())
        for (const std::string& f : further->second)
          if (std::ranges::find(all, f) == all.end()) all.push_back(f);
    } else if (IsSubjunctiveSeries(code) && !IsSecondSeries(code)) {
      own = RegionalSubjunctive(code, forms);
    }
    PlaceForms(code, own, all, elsewhere, variant[code]);
  }
  // The stem is what all the forms share at their start; the endings are the rest.
  std::size_t stem = infinitive.size();
  for (const auto* table : {&standard, &variant})
    for (const auto& [code, f] : *table)
      for (const std::string* form : {&f.first, &f.second, &f.third, &f.fourth, &f.inchoative})
        if (!form->empty()) stem = std::min(stem, SharedStart(infinitive, *form));
  Pattern p;
  p.inf_ending = infinitive.substr(stem);
  std::string text = p.inf_ending;
  const auto add = [&](const std::map<std::string, PersonForms>& table, std::map<std::string, std::string>& endings) {
    for (const auto& [code, f] : table) {
      endings[code] = f.first.substr(stem);
      if (!f.second.empty()) endings[code + std::string(kSecondForm)] = f.second.substr(stem);
      if (!f.third.empty()) endings[code + std::string(kThirdForm)] = f.third.substr(stem);
      if (!f.fourth.empty()) endings[code + std::string(kFourthForm)] = f.fourth.substr(stem);
      if (!f.inchoative.empty()) endings[code + std::string(kInchoativeVariant)] = f.inchoative.substr(stem);
    }
    for (const auto& [code, ending] : endings) text += '|' + code + '=' + ending;
    text += "||";
  };
  add(standard, p.endings);
  if (variant_rows) add(variant, p.variant_endings);
  return std::pair{std::move(text), std::move(p)};
}

}  // namespace

void Lexicon::DeriveModels(Problems& problems) {
  std::map<std::string, Pattern> patterns;
  std::size_t spellings = 0;
  std::string spelling_example;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.verb) continue;
    const auto inf = e.paradigm.find(std::string(VB_INF));
    if (inf == e.paradigm.end()) {
      problems.Add(name_ + ": verb without an infinitive, no model", host::ToUtf8(e.lemma));
      continue;
    }
    std::string main_stem;  // the stem the verb's own model cuts from its first infinitive
    std::size_t main_ending = 0;
    for (std::size_t layer = 0; layer < inf->second.size(); ++layer) {
      const std::string& spelling = inf->second[layer];
      // A spelling that the verb's model conjugates (conéixer, traure: the
      // stem cut from it is the first infinitive's) keeps the model, and so
      // does an infinitive with its pronoun attached (haver-hi), which is no
      // spelling of the verb.
      if (layer > 0 && (spelling.find('-') != std::string::npos ||
                        (spelling.size() >= main_ending &&
                         std::string_view(spelling).substr(0, spelling.size() - main_ending) == main_stem)))
        continue;
      auto [text, p] = PatternOf(e, layer, variant_rows_, name_, layer == 0 ? &problems : nullptr);
      if (layer == 0) {
        main_ending = p.inf_ending.size();
        main_stem = spelling.substr(0, spelling.size() - main_ending);
        for (const auto& [code, ending] : p.endings) {
          if (code.ends_with(kFourthForm)) {
            kept_.Add(name_ + ": fourth forms of a verb person, as the person code and \"###\"", "");
          } else if (code.ends_with(kThirdForm)) {
            kept_.Add(name_ + ": third forms of a verb person, as the person code and \"##\"", "");
          } else if (code.ends_with(kSecondForm)) {
            kept_.Add(name_ + ": second forms of a verb person, as the person code and \"#\"", "");
          }
          if (code.ends_with(kInchoativeVariant))
            kept_.Add(name_ + ": inchoative variants in -ix-, as the person code and \"&\"", "");
        }
      } else if (spellings++ == 0) {
        spelling_example = host::ToUtf8(inf->second[layer]);
      }
      auto [it, added] = patterns.try_emplace(std::move(text), std::move(p));
      it->second.verbs.emplace_back(i, layer);
    }
  }
  if (spellings > 0)
    kept_.Add(name_ + ": further spelling of an infinitive, with a model conjugated from it", spelling_example,
              spellings);
  // Number the models: the most used first; inchoative models take the
  // numbers the conjugation knows as inchoative, the others the rest.
  std::vector<const std::pair<const std::string, Pattern>*> order;
  for (const auto& p : patterns) order.push_back(&p);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto* a, const auto* b) { return a->second.verbs.size() > b->second.verbs.size(); });
  const std::set<int> reserved(std::begin(kInchoativeModels), std::end(kInchoativeModels));
  std::size_t next_inchoative = 0;
  int next_plain = 1;
  for (const auto* p : order) {
    VerbModel m;
    m.infinitive_ending = p->second.inf_ending;
    m.endings = p->second.endings;
    m.variant_endings = variant_rows_ ? p->second.variant_endings : p->second.endings;
    m.verbs = p->second.verbs.size();
    m.inchoative = IsInchoativeModel(m);
    if (m.inchoative && next_inchoative < std::size(kInchoativeModels)) {
      m.number = kInchoativeModels[next_inchoative++];
    } else {
      // The example is a verb of the model (its pattern is the whole table of endings).
      if (m.inchoative)
        problems.Add(name_ + ": inchoative model beyond the inchoative numbers",
                     host::ToUtf8(entries_[p->second.verbs.front().first].lemma));
      while (reserved.contains(next_plain)) ++next_plain;
      m.number = next_plain++;
    }
    for (const auto& [v, layer] : p->second.verbs) {
      Entry& e = entries_[v];
      if (layer == 0) {
        e.model = m.number;
      } else {
        if (e.spelling_models.size() < layer) e.spelling_models.resize(layer);
        e.spelling_models[layer - 1] = m.number;
      }
    }
    models_.push_back(std::move(m));
  }
  std::sort(models_.begin(), models_.end(), [](const VerbModel& a, const VerbModel& b) { return a.number < b.number; });
}

void Lexicon::Remodel(Entry& e) {
  const Pattern p = PatternOf(e, 0, variant_rows_, name_, nullptr).second;
  const std::map<std::string, std::string>& variant_endings = variant_rows_ ? p.variant_endings : p.endings;
  if (const auto old = std::ranges::find(models_, e.model, &VerbModel::number); old != models_.end() && old->verbs > 0)
    --old->verbs;
  const auto same = std::ranges::find_if(models_, [&](const VerbModel& m) {
    return m.infinitive_ending == p.inf_ending && m.endings == p.endings && m.variant_endings == variant_endings;
  });
  if (same != models_.end()) {
    ++same->verbs;
    e.model = same->number;
    return;
  }
  // A new model, numbered after the others (an inchoative one by the first
  // inchoative number left, if any), so that no other model changes number.
  VerbModel m;
  m.infinitive_ending = p.inf_ending;
  m.endings = p.endings;
  m.variant_endings = variant_endings;
  m.verbs = 1;
  m.inchoative = IsInchoativeModel(m);
  const auto used = [&](int n) { return std::ranges::find(models_, n, &VerbModel::number) != models_.end(); };
  const auto free_inchoative = std::ranges::find_if(kInchoativeModels, [&](int n) { return !used(n); });
  if (m.inchoative && free_inchoative != std::end(kInchoativeModels)) {
    m.number = *free_inchoative;
  } else {
    const std::set<int> reserved(std::begin(kInchoativeModels), std::end(kInchoativeModels));
    m.number = models_.empty() ? 1 : models_.back().number + 1;
    while (reserved.contains(m.number)) ++m.number;
  }
  e.model = m.number;
  models_.push_back(std::move(m));
  std::sort(models_.begin(), models_.end(), [](const VerbModel& a, const VerbModel& b) { return a.number < b.number; });
}

namespace {

// The person codes of the simple past.
constexpr std::string_view kSimplePast = "PPS";

// The stem a verb's paradigm shares at the start of its infinitive and of
// the first form of every person; "" without an infinitive.
std::string ParadigmStem(const Entry& e) {
  const auto inf = e.paradigm.find(std::string(VB_INF));
  if (inf == e.paradigm.end() || inf->second.empty()) return "";
  std::size_t stem = inf->second.front().size();
  for (const auto& [code, forms] : e.paradigm)
    if (!forms.empty()) stem = std::min(stem, SharedStart(inf->second.front(), forms.front()));
  return inf->second.front().substr(0, stem);
}

// The endings of every person but the simple past, cut after `stem`, as
// one text: two verbs of the same text are conjugated alike there.
std::string EndingsBesidesSimplePast(const Entry& e, const std::string& stem) {
  std::string text;
  for (const auto& [code, forms] : e.paradigm) {
    if (code.starts_with(kSimplePast) || forms.empty()) continue;
    text += code + '=' + forms.front().substr(stem.size()) + '|';
  }
  return text;
}

}  // namespace

void Lexicon::AddMissingSimplePasts() {
  // The verbs with a simple past, by the endings of their other persons:
  // the one of most verbs gives its simple past's endings.
  struct Donor {
    std::size_t verbs = 0;
    const Entry* example = nullptr;
    std::string stem;
  };
  std::map<std::string, Donor> donors;
  for (const Entry& e : entries_) {
    if (!e.verb || !e.paradigm.contains(std::string(kSimplePast) + "3")) continue;
    std::string stem = ParadigmStem(e);
    if (stem.empty()) continue;
    Donor& d = donors[EndingsBesidesSimplePast(e, stem)];
    if (d.verbs++ == 0) {
      d.example = &e;
      d.stem = std::move(stem);
    }
  }
  std::size_t added = 0;
  std::string example;
  std::vector<std::pair<Entry*, std::map<std::string, std::vector<std::string>>>> pasts;
  for (Entry& e : entries_) {
    if (!e.verb || std::ranges::any_of(e.paradigm, [](const auto& p) { return p.first.starts_with(kSimplePast); }))
      continue;
    const std::string stem = ParadigmStem(e);
    if (stem.empty()) continue;
    const auto donor = donors.find(EndingsBesidesSimplePast(e, stem));
    if (donor == donors.end()) continue;
    const Donor& d = donor->second;
    std::map<std::string, std::vector<std::string>> past;
    for (const auto& [code, forms] : d.example->paradigm) {
      if (!code.starts_with(kSimplePast)) continue;
      for (const std::string& f : forms)
        if (f.starts_with(d.stem)) AddUnique(past[code], stem + f.substr(d.stem.size()));
    }
    if (past.empty()) continue;
    pasts.emplace_back(&e, std::move(past));
    if (added++ == 0) example = host::ToUtf8(e.lemma);
  }
  for (auto& [e, past] : pasts)
    for (auto& [code, forms] : past) e->paradigm[code] = std::move(forms);
  if (added > 0)
    kept_.Add(name_ + ": verb without a simple past, given that of the verbs conjugated alike elsewhere", example,
              added);
}

Lexicon::Lexicon(const LanguageDumps& dumps, Problems& problems)
    : name_(dumps.name), subjunctive_by_ending_(dumps.subjunctive_by_ending), variant_rows_(dumps.variant_rows) {
  if (dumps.generator != nullptr) ReadGenerator(*dumps.generator, /*variant=*/false, problems);
  if (dumps.analyser != nullptr) ReadAnalyser(*dumps.analyser, problems);
  SplitNominals();
  if (dumps.variant_generator != nullptr) ReadGenerator(*dumps.variant_generator, /*variant=*/true, problems);
  if (subjunctive_by_ending_) SplitSubjunctives();
  MendInchoativeSubjunctives();
  if (dumps.variant_generator != nullptr && variant_rows_) MendValencianSecondPlurals();
  if (dumps.variant_generator != nullptr && variant_rows_) AddUnknownVerbForms();
  if (dumps.variant_generator != nullptr) TakeVariants();
  if (dumps.variant_generator != nullptr && variant_rows_) AddValencianPresents();
  if (dumps.variant_generator != nullptr && variant_rows_) AddValencianMainForms();
  if (variant_rows_) AddRegionalForms();
  if (dumps.variant_generator != nullptr && variant_rows_) AddValencianSubjunctives();
  if (variant_rows_) AddMissingSimplePasts();
  if (const std::size_t folded = FoldVerbForms(entries_); folded > 0)
    kept_.Add(name_ + ": verb forms filed as verbs of their own, folded into their verb", "", folded);
  // Entries in key order, so that numbering follows the text and not the dumps.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  index_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
  DeriveModels(problems);
}

}  // namespace importer
