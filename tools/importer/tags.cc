#include "tools/importer/tags.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include "host/constants.h"
#include "host/encoding.h"

namespace importer {
namespace {

using namespace host;

// The first tag of an analysis: the word class, the group of classes that
// share one dictionary entry (a noun and an adjective of the same lemma are
// one entry), and the class stored.
struct ClassTag {
  std::string_view tag;
  std::string_view group;
  int part;
  bool verb;
  bool invariable;  // one form: no gender or number
};
constexpr ClassTag kClassTags[] = {
    {"adj", "nom", PART_ADJ, false, false},        {"adv", "adv", PART_ADV, false, true},
    {"cnjadv", "cnj", PART_CONJ, false, true},     {"cnjcoo", "cnj", PART_CONJ, false, true},
    {"cnjsub", "cnj", PART_CONJ, false, true},     {"det", "det", PART_DET, false, false},
    {"ij", "ij", PART_INTER, false, true},         {"n", "nom", PART_SUBS, false, false},
    {"np", "np", PART_NOMPR, false, true},         {"num", "num", PART_DETQUAN, false, false},
    {"pr", "pr", PART_PREP, false, true},          {"preadv", "adv", PART_ADV, false, true},
    {"predet", "det", PART_DET, false, false},     {"prn", "prn", PART_PRON, false, false},
    {"rel", "rel", PART_PRON, false, false},       {"vaux", "vb", PART_VERB, true, false},
    {"vbhaver", "vb", PART_VERB, true, false},     {"vblex", "vb", PART_VERB, true, false},
    {"vbmod", "vb", PART_VERB, true, false},       {"vbser", "vb", PART_VERBCOPU, true, false},
};
static_assert(std::ranges::is_sorted(kClassTags, {}, &ClassTag::tag));

// A later tag that narrows the class.  The relative adverbs (cuando, donde,
// como; quan, on, com) join a clause to the word or clause before, as the
// subordinating conjunctions do: they are classed with those, not with the
// adverbs that modify the next word (bien temprano: ben aviat, but bien
// cuando llueve: bé quan plou).
struct SubclassTag {
  std::string_view tag;  // class tag
  std::string_view sub;
  int part;
};
constexpr SubclassTag kSubclassTags[] = {
    {"det", "def", PART_ART},      {"det", "qnt", PART_DETQUAN}, {"n", "acr", PART_ABR},
    {"np", "loc", PART_TOP},       {"np", "top", PART_TOP},      {"prn", "tn", PART_PRNORMAL},
    {"rel", "aa", PART_DET},       {"rel", "adv", PART_CONJ},
};

// Tags that tell the form apart within an entry, not the entry itself.
enum class TagKind { kGender, kNumber, kTense, kPerson, kFree };
struct FormTag {
  std::string_view tag;
  TagKind kind;
  std::string_view code;  // gender "m"/"f"/"mf", number "sg"/"pl"/"sp", tense code, person digit
};
constexpr FormTag kFormTags[] = {
    {"GD", TagKind::kGender, "mf"},  {"ND", TagKind::kNumber, "sp"},  {"cni", TagKind::kTense, "CS"},
    {"f", TagKind::kGender, "f"},    {"fti", TagKind::kTense, "FS"},  {"fts", TagKind::kTense, "FIS"},
    {"ger", TagKind::kTense, "GER"}, {"ifi", TagKind::kTense, "PPS"}, {"imp", TagKind::kTense, "IMP"},
    {"inf", TagKind::kTense, "INF"}, {"m", TagKind::kGender, "m"},    {"mf", TagKind::kGender, "mf"},
    {"nt", TagKind::kGender, "m"},   {"p1", TagKind::kPerson, "1"},   {"p2", TagKind::kPerson, "2"},
    {"p3", TagKind::kPerson, "3"},   {"pii", TagKind::kTense, "PII"}, {"pis", TagKind::kTense, "PIS"},
    {"pl", TagKind::kNumber, "pl"},  {"pp", TagKind::kTense, "PART"}, {"pri", TagKind::kTense, "PRI"},
    {"prs", TagKind::kTense, "PRS"}, {"sg", TagKind::kNumber, "sg"},  {"sp", TagKind::kNumber, "sp"},
};
static_assert(std::ranges::is_sorted(kFormTags, {}, &FormTag::tag));

// Tags left out of the entry key although they are not form tags: the kind of
// proper noun (the bilingual data often changes it) and the acronym mark.
constexpr std::string_view kUnkeyedTags[] = {"acr", "al", "ant", "cog", "loc", "top"};
static_assert(std::ranges::is_sorted(kUnkeyedTags));

template <typename Table, typename Proj>
auto Find(const Table& table, std::string_view tag, Proj proj) -> decltype(&table[0]) {
  const auto it = std::ranges::lower_bound(table, tag, {}, proj);
  if (it == std::end(table) || std::invoke(proj, *it) != tag) return nullptr;
  return &*it;
}

}  // namespace

std::optional<Analysis> SplitAnalysis(std::string_view text) {
  const std::size_t lt = text.find('<');
  if (lt == std::string_view::npos || lt == 0) return std::nullopt;
  Analysis a;
  a.lemma = std::string(text.substr(0, lt));
  std::size_t pos = lt;
  while (pos < text.size()) {
    if (text[pos] != '<') return std::nullopt;
    const std::size_t gt = text.find('>', pos);
    if (gt == std::string_view::npos || gt == pos + 1) return std::nullopt;
    a.tags.emplace_back(text.substr(pos + 1, gt - pos - 1));
    pos = gt + 1;
  }
  return a;
}

std::optional<Reading> MapTags(const Analysis& a, std::string* why) {
  const ClassTag* cls = Find(kClassTags, a.tags[0], &ClassTag::tag);
  if (cls == nullptr) {
    *why = "word class <" + a.tags[0] + "> not mapped";
    return std::nullopt;
  }
  Reading r;
  r.part = cls->part;
  r.verb = cls->verb;
  r.key = a.lemma + '\t' + std::string(cls->group);
  std::string_view gender, number, tense, person;
  for (std::size_t i = 1; i < a.tags.size(); ++i) {
    const std::string& tag = a.tags[i];
    for (const SubclassTag& s : kSubclassTags)
      if (s.tag == cls->tag && s.sub == tag) r.part = s.part;
    const FormTag* f = Find(kFormTags, tag, &FormTag::tag);
    const bool form_tag = f != nullptr && (cls->verb || f->kind == TagKind::kGender || f->kind == TagKind::kNumber);
    if (form_tag) {
      switch (f->kind) {
        case TagKind::kGender: gender = f->code; break;
        case TagKind::kNumber: number = f->code; break;
        case TagKind::kTense: tense = f->code; break;
        case TagKind::kPerson: person = f->code; break;
        case TagKind::kFree: break;
      }
      continue;
    }
    if (std::ranges::binary_search(kUnkeyedTags, std::string_view(tag))) continue;
    r.key += '<' + tag + '>';
  }
  const bool masc = gender.empty() || gender == "m" || gender == "mf";
  const bool fem = gender.empty() || gender == "f" || gender == "mf";
  // A cardinal number written alike in both numbers (dos, tres, mil; zero
  // and cero too: zero fitxers) counts a plural: the noun after it takes
  // the plural (dos parèntesis, les dues crisis), and so does its article.
  const bool plural_count = cls->tag == "num" && number == "sp";
  const bool sing = !plural_count && (number.empty() || number == "sg" || number == "sp");
  const bool plur = number == "pl" || number == "sp";
  if (cls->verb) {
    // The auxiliary of the periphrastic past (vaig, vas, va, vam, vau, van
    // cantar) has no tense of its own: its forms are read as further forms of
    // the present of its verb, anar, as the analyser reads vam and vau.
    if (tense.empty() && cls->tag == "vaux") tense = "PRI";
    if (tense.empty()) {
      *why = "verb form without tense";
      return std::nullopt;
    }
    if (tense == "INF" || tense == "GER") {
      r.persons.emplace_back(tense);
    } else if (tense == "PART") {
      // Participles: 1 masculine singular, 2 feminine singular, 3 masculine
      // plural, 4 feminine plural, as the inflection codes count.
      if (masc && sing) r.persons.emplace_back("PART1");
      if (fem && sing) r.persons.emplace_back("PART2");
      if (masc && plur) r.persons.emplace_back("PART3");
      if (fem && plur) r.persons.emplace_back("PART4");
    } else {
      if (person.empty() || number.empty()) {
        *why = "verb form without person";
        return std::nullopt;
      }
      const int digit = (person[0] - '0') + 3 * (number == "pl" ? 1 : 0);
      if (number == "sp") {
        r.persons.push_back(std::string(tense) + std::to_string(person[0] - '0'));
        r.persons.push_back(std::string(tense) + std::to_string(person[0] - '0' + 3));
      } else {
        r.persons.push_back(std::string(tense) + std::to_string(digit));
      }
    }
    return r;
  }
  if (cls->invariable || (gender.empty() && number.empty())) {
    r.flexions.push_back(FLX_NO);
    return r;
  }
  if (masc && sing) r.flexions.push_back(FLX_MSIN);
  if (fem && sing) r.flexions.push_back(FLX_FSIN);
  if (masc && plur) r.flexions.push_back(FLX_MPLU);
  if (fem && plur) r.flexions.push_back(FLX_FPLU);
  return r;
}

std::optional<Reading> MapContraction(std::string_view text, Analysis& first, Analysis& second, std::string* why) {
  const std::size_t plus = text.find('+');
  std::optional<Analysis> a = SplitAnalysis(text.substr(0, plus));
  std::optional<Analysis> b = plus == std::string_view::npos ? std::nullopt : SplitAnalysis(text.substr(plus + 1));
  const bool article = b && b->tags[0] == "det" && std::ranges::find(b->tags, "def") != b->tags.end();
  if (!a || !b || a->tags[0] != "pr" || !article) {
    *why = "joined analysis other than a preposition and an article";
    return std::nullopt;
  }
  std::optional<Reading> r = MapTags(*b, why);
  if (!r) return std::nullopt;
  r->part = PART_CONTR;
  r->key = a->lemma + '+' + b->lemma + "	contr";
  first = std::move(*a);
  second = std::move(*b);
  return r;
}

std::string_view KeyLemma(std::string_view key) { return key.substr(0, key.find('\t')); }

int JoinParts(int a, int b) {
  if (a == b) return a;
  const int low_a = a & 255;
  const int low_b = b & 255;
  const bool nominal_a = low_a == PART_SUBS || low_a == PART_ADJ || low_a == PART_SUBSADJ;
  const bool nominal_b = low_b == PART_SUBS || low_b == PART_ADJ || low_b == PART_SUBSADJ;
  if (nominal_a && nominal_b) return PART_SUBSADJ;
  const auto place = [](int p) { return (p & PART_TOP) == PART_TOP; };
  if (a == PART_NOMPR && place(b)) return b;
  return a;
}

std::optional<std::string> ToCp1252(std::string_view utf8) {
  if (host::FindTextFault(utf8)) return std::nullopt;
  host::Text8 text = host::ToCp1252(utf8);
  if (!text.kept.empty()) return std::nullopt;  // a character the code page lacks
  return std::move(text.text);
}

}  // namespace importer
