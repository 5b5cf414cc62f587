// Doubtful words decided by the words before them: noun or verb (1a-1d,
// 1bb), adjective or verb (3a-3d) and the three-way rules 6 and 7.  The
// words before are already Catalan.
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/doubtful_words.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/verb_choice.h"

namespace zuntrad {
namespace {

using namespace doubtful;
using host::zungl;

// --- Word lists (Catalan, sorted) ---
// Contractions and the article that give 1a the noun: el cant, del cant.
constexpr std::string_view kContractionsAndEl[] = {"al", "del", "el", "pel"};
// Contractions before an adjective: al sec.
constexpr std::string_view kContractions[] = {"al", "del", "pel"};
// Pronouns after which a noun-or-verb word is a verb: the subject pronoun of
// one person and the weak pronouns but the article form the noun takes.
// The weak pronouns stand in both shapes: the full one (me, te, se) and the
// reduced one the first pass writes for the Spanish pronoun (em, et, es).
constexpr std::string_view kPronounsJo[] = {"els", "em", "et", "ho", "jo", "la", "les", "li", "me", "te", "us", "vos"};
constexpr std::string_view kPronounsEll1b[] = {"el", "ell", "ella", "els", "em", "ens", "es", "et", "ho", "les", "li",
                                               "me", "nos", "se", "te", "us", "vos"};
constexpr std::string_view kPronounsTuEls[] = {"el", "em", "ens", "et", "ho", "la", "les", "li", "me", "nos", "te",
                                               "tu"};
constexpr std::string_view kPronounsTuLes[] = {"el", "els", "em", "ens", "et", "ho", "la", "li", "me", "nos", "te",
                                               "tu"};
// The same for an adjective-or-verb word.
constexpr std::string_view kPronounsEll3b[] = {"el", "ell", "ella", "els", "em", "ens", "es", "et", "ho", "les", "li",
                                               "me", "se", "te", "us", "vos"};
constexpr std::string_view kPronounsTu3c[] = {"el", "em", "ens", "et", "ho", "la", "li", "me", "te", "tu"};
constexpr std::string_view kPronounsTu3d[] = {"el", "els", "em", "ens", "et", "ho", "la", "li", "me", "te", "tu"};
// Articles that give rule 6 its first reading, whatever their class.
constexpr std::string_view kArticles[] = {"el", "els", "la", "les"};
// Pronouns after which rule 7 takes its second reading.
constexpr std::string_view kPronouns7[] = {"ell", "els", "em", "ens", "es", "et", "ho", "jo", "les", "li", "me", "se",
                                           "te"};
// Copulas: an adjective follows them (és sec).
constexpr std::string_view kCopulas[] = {"estar", "paréixer", "semblar", "ser"};
static_assert(std::ranges::is_sorted(kContractionsAndEl) && std::ranges::is_sorted(kContractions));
static_assert(std::ranges::is_sorted(kPronounsJo) && std::ranges::is_sorted(kPronounsEll1b) &&
              std::ranges::is_sorted(kPronounsTuEls) && std::ranges::is_sorted(kPronounsTuLes));
static_assert(std::ranges::is_sorted(kPronounsEll3b) && std::ranges::is_sorted(kPronounsTu3c) &&
              std::ranges::is_sorted(kPronounsTu3d));
static_assert(std::ranges::is_sorted(kArticles) && std::ranges::is_sorted(kPronouns7) &&
              std::ranges::is_sorted(kCopulas));

bool IsPreposition(int part) { return part == host::PART_PREP; }

// Asks for one of two readings, `first` proposed; the answer.
std::string AskTwo(std::string_view first, std::string_view first_gloss, std::string_view second,
                   std::string_view second_gloss) {
  Begin();
  Offer(first, first_gloss);
  Offer(second, second_gloss);
  return Answer(Cased(first));
}

// The question of a two-way rule: the verb reading first when `verb_first`.
std::string AskOrdered(std::string_view other, std::string_view other_gloss, std::string_view verb,
                       bool verb_first) {
  return verb_first ? AskTwo(verb, "verbo", other, other_gloss) : AskTwo(other, other_gloss, verb, "verbo");
}

// The verb reading chosen: a verb whose rule reads the words around it
// writes the word through that rule (me acuerdo: em recordo, where the
// reading of the row is the plain acordo); any other is written as the row
// gives it.
bool WriteVerb(std::string_view verb) { return VerbRuleReading() || Write(verb); }

// The answer to a two-way question: the verb reading as offered goes
// through the verb's rule like one chosen unasked.
bool WriteAnswer(const std::string& answer, std::string_view verb) {
  return answer == Cased(verb) ? WriteVerb(verb) : Write(answer);
}

// --- Noun or verb ---
struct NounOrVerbCode {
  bool contractions;  // al, del, pel, el before the word (or two before) give the noun
  WordList pronouns;
};

bool NounOrVerb(const NounOrVerbCode& code, std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  const int before = ClassBefore();
  const int two_before = ClassTwoBefore();
  const VerbReading verb_before = CatalanVerb(zungl.paldic(-1));
  const bool participle_before = verb_before.verb && verb_before.participle();
  const auto marks_noun = [&](int part, const std::string& word) {
    return IsDeterminer(part) || (code.contractions && In(kContractionsAndEl, word)) || IsPreposition(part);
  };
  if (marks_noun(before, zungl.paldic(-1))) return Write(alt1);  // la flama, de flama
  // la gran flama, les flames apagades ... : an adjective or participle between.
  if (marks_noun(two_before, zungl.paldic(-2)) && (before == host::PART_ADJ || participle_before))
    return Write(alt1);
  if (In(code.pronouns, zungl.paldic(-1))) return WriteVerb(alt2);  // ell crida
  return WriteAnswer(AskOrdered(alt1, "substantivo", alt2, AltCanviar), alt2);
}

constexpr NounOrVerbCode k1a{true, kPronounsJo};
constexpr NounOrVerbCode k1b{false, kPronounsEll1b};
constexpr NounOrVerbCode k1c{false, kPronounsTuEls};
constexpr NounOrVerbCode k1d{false, kPronounsTuLes};

// "que" before the word, written "qué" in the Spanish (the window saved
// `back` places ago held it as the current word).
bool QueQue(std::string_view word, long back) {
  return word == "que" && host::LCase(zungl.paltextant(-back, 0)) == "qué";
}

bool NounOrVerbUnasked(std::string_view alt1, std::string_view alt2) {
  const int before = ClassBefore();
  const int two_before = ClassTwoBefore();
  const VerbReading verb_before = CatalanVerb(zungl.paldic(-1));
  const bool verb_two_before = CatalanVerb(zungl.paldic(-2)).verb;
  const bool participle_before = verb_before.verb && verb_before.participle();
  if (IsDeterminer(before) || QueQue(zungl.paldic(-1), 1) || IsPreposition(before) || verb_before.verb)
    return Write(alt1);
  if (Masked(two_before, host::PART_SUBS) && before == host::PART_CONJ) return Write(alt1);  // gos i ...
  const bool two_before_marks =
      IsDeterminer(two_before) || QueQue(zungl.paldic(-2), 2) || IsPreposition(two_before) || verb_two_before;
  if (two_before_marks && (before == host::PART_ADJ || participle_before)) return Write(alt1);
  return Write(alt2);
}

// --- Adjective or verb ---
struct AdjectiveOrVerbCode {
  bool nouns;         // a noun before (or two before) gives the adjective
  bool contractions;  // al, del, pel do
  WordList pronouns;
};

bool IsCopula(std::string_view pal) {
  const VerbReading r = CatalanVerb(pal);
  return r.verb && In(kCopulas, r.infinitive);
}

bool AdjectiveOrVerb(const AdjectiveOrVerbCode& code, std::string_view alt1, std::string_view alt2,
                     bool AltCanviar) {
  const int before = ClassBefore();
  const int two_before = ClassTwoBefore();
  const bool copula_before = IsCopula(zungl.paldic(-1));
  const bool copula_two_before = IsCopula(zungl.paldic(-2));
  const auto marks_adjective = [&](int part, const std::string& word, bool copula) {
    return (code.nouns && Masked(part, host::PART_SUBS)) || IsDeterminer(part) ||
           (code.contractions && In(kContractions, word)) || copula;
  };
  if (marks_adjective(before, zungl.paldic(-1), copula_before)) return Write(alt1);  // és sec, el sec
  // és molt sec: an adverb between.
  if (marks_adjective(two_before, zungl.paldic(-2), copula_two_before) && before == host::PART_ADV)
    return Write(alt1);
  if (In(code.pronouns, zungl.paldic(-1))) return WriteVerb(alt2);  // jo asseco
  return WriteAnswer(AskOrdered(alt1, "adjetivo", alt2, AltCanviar), alt2);
}

constexpr AdjectiveOrVerbCode k3a{true, true, kPronounsJo};
constexpr AdjectiveOrVerbCode k3b{false, false, kPronounsEll3b};
constexpr AdjectiveOrVerbCode k3c{true, false, kPronounsTu3c};
constexpr AdjectiveOrVerbCode k3d{true, false, kPronounsTu3d};

}  // namespace

bool TrRePalDu1a(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return NounOrVerb(k1a, alt1, alt2, AltCanviar);
}
bool TrRePalDu1b(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return NounOrVerb(k1b, alt1, alt2, AltCanviar);
}
bool TrRePalDu1c(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return NounOrVerb(k1c, alt1, alt2, AltCanviar);
}
bool TrRePalDu1d(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return NounOrVerb(k1d, alt1, alt2, AltCanviar);
}
bool TrRePalDu1bb(std::string_view alt1, std::string_view alt2) { return NounOrVerbUnasked(alt1, alt2); }
bool TrRePalDu1cc(std::string_view alt1, std::string_view alt2) { return NounOrVerbUnasked(alt1, alt2); }
bool TrRePalDu1dd(std::string_view alt1, std::string_view alt2) { return NounOrVerbUnasked(alt1, alt2); }

bool TrRePalDu3a(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return AdjectiveOrVerb(k3a, alt1, alt2, AltCanviar);
}
bool TrRePalDu3b(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return AdjectiveOrVerb(k3b, alt1, alt2, AltCanviar);
}
bool TrRePalDu3c(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return AdjectiveOrVerb(k3c, alt1, alt2, AltCanviar);
}
bool TrRePalDu3d(std::string_view alt1, std::string_view alt2, bool AltCanviar) {
  return AdjectiveOrVerb(k3d, alt1, alt2, AltCanviar);
}

// tarde: la tarda, de tarda, em tardi, arriba tard.  After a verb form the
// word is no noun but the adverb or pronoun of the third reading (arriba
// tard, no sé res, ha vist).
bool TrRePalDu6(std::string_view alt1, std::string_view alt2, std::string_view alt3) {
  const int before = ClassBefore();
  const int two_before = TrPartVal(zungl.paldic(-2), 0).part;
  const bool verb_before = CatalanVerb(zungl.paldic(-1)).verb;
  // A contraction holds the article: del altre, al altre, as de l'altre.
  if (IsDeterminer(before) || In(kArticles, zungl.paldic(-1)) || In(kContractions, zungl.paldic(-1)) ||
      IsPreposition(before))
    return Write(alt1);
  if (verb_before) return Write(alt3);
  if (IsPreposition(two_before) && (before == host::PART_ADJ || before == host::PART_SUBSADJ)) return Write(alt1);
  // The imported tables class the weak pronouns as pronouns: their forms
  // tell them (em, es, li).
  if (before == host::PART_PRFEBLE || IsWeakPronounBefore(zungl.paldic(-1))) return Write(alt2);
  return Write(alt3);
}

bool TrRePalDu7(std::string_view alt1, std::string_view alt2, std::string_view alt3) {
  const int before = ClassBefore();
  const int two_before = ClassTwoBefore();
  const bool verb_before = CatalanVerb(zungl.paldic(-1)).verb;
  const bool verb_two_before = CatalanVerb(zungl.paldic(-2)).verb;
  if (zungl.infcomplact.tipoletra == host::TL_PRIMERAMAYUS) return Write(alt1);
  if (IsDeterminer(before) || IsPreposition(before) || verb_before) return Write(alt2);
  if ((IsDeterminer(two_before) || IsPreposition(two_before) || verb_two_before) && before == host::PART_ADJ)
    return Write(alt2);
  if (In(kPronouns7, zungl.paldic(-1))) return Write(alt2);
  return Write(AskTwo(alt2, "substantivo", alt3, "verbo"));
}

}  // namespace zuntrad
