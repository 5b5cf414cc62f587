#include "zuntrad/rules_determiners.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_partitive.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Inserts `text` after the current word and moves onto it.  The inserted
// word is in capitals when the current word is all capitals, in small
// letters otherwise: a capital initial belongs to the first word only (Mucho
// dinero -> Molt de diners).
void InsertAndMoveOnto(std::string_view text) {
  const bool capitals = zungl.infcomplact.tipoletra == host::TL_TODOMAYUS;
  InsertAfter(text, capitals ? host::TL_TODOMAYUS : host::TL_TODOMINUS);
  zungen::DamePalabra(1);
}

// --- possessives ---

// The article and possessive of each Spanish possessive: masculine, and
// feminine in the central and the Valencian forms.
struct Possessive {
  std::string_view spanish, article_m, possessive_m, article_f, possessive_f, possessive_f_val;
};
constexpr Possessive kPossessives[] = {
    {"mi", "el", "meu", "la", "meva", "meua"},      {"mis", "els", "meus", "les", "meves", "meues"},
    {"su", "el", "seu", "la", "seva", "seua"},      {"sus", "els", "seus", "les", "seves", "seues"},
    {"tu", "el", "teu", "la", "teva", "teua"},      {"tus", "els", "teus", "les", "teves", "teues"},
};
static_assert(std::ranges::is_sorted(kPossessives, {}, &Possessive::spanish));

// The inflections without a noun among the two words, most marked first:
// feminine plural, masculine plural, feminine singular, masculine singular.
constexpr std::array<std::array<int, 2>, 4> kMarkedness = {{
    {host::FLX_FPLU, host::FLX_FPLUALT},
    {host::FLX_MPLU, host::FLX_MPLUALT},
    {host::FLX_FSIN, host::FLX_FSIN},
    {host::FLX_MSIN, host::FLX_MSIN},
}};

// The participle person codes and the inflection each gives.
struct ParticipleInflection {
  std::string_view code;
  int flexio;
};
constexpr ParticipleInflection kParticiples[] = {
    {"PART1", host::FLX_MSIN}, {"PART2", host::FLX_FSIN}, {"PART3", host::FLX_MPLU}, {"PART4", host::FLX_FPLU}};

// The word after the possessive read as noun or adjective between its
// neighbours; an unknown word that is a verb form takes the verb's class,
// and a participle its gender and number (su dicho).
PartFlexio WordAfter(std::string_view pal, std::string_view before, std::string_view after) {
  PartFlexio pf = TrPartSubsAdj(pal, before, after, 0);
  if (pf.part != 0) return pf;
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  if (!TrEsVb(pal, reading)) return pf;
  pf.part = static_cast<int>(reading.r()[2].IntOr());
  const std::string code = host::Left(reading.r()[0].TextOr(), 5);
  for (const ParticipleInflection& p : kParticiples)
    if (code == p.code) pf.flexio = p.flexio;
  return pf;
}

// The inflection the possessive agrees with: a noun's, the noun after an
// adverb or an adjective of its number (sus grandes casas; in sus amigas
// son, "son" is no noun of amigas), else the most marked of the two words.
int ChosenInflection(const PartFlexio& first, const PartFlexio& second) {
  if ((first.part & 255) == host::PART_SUBS) return first.flexio;
  const bool adjective_of_noun = (first.part & 255) == host::PART_ADJ &&
                                 (first.flexio == host::FLX_NO || IsPlural(first.flexio) == IsPlural(second.flexio));
  if ((second.part & 255) == host::PART_SUBS && (first.part == host::PART_ADV || adjective_of_noun))
    return second.flexio;
  for (const std::array<int, 2>& level : kMarkedness)
    for (const int f : {first.flexio, second.flexio})
      if (f == level[0] || f == level[1]) return f;
  return first.flexio;
}

// The possessives of one possessor before casa, the possessor's home, with
// the Catalan possessive that follows casa there, central and Valencian.
struct HomeOfPossessor {
  std::string_view spanish, central, valencian;
};
constexpr HomeOfPossessor kHomesOfPossessors[] = {
    {"mi", "meva", "meua"},       {"nuestra", "nostra", "nostra"}, {"su", "seva", "seua"},
    {"tu", "teva", "teua"},       {"vuestra", "vostra", "vostra"},
};
static_assert(std::ranges::is_sorted(kHomesOfPossessors, {}, &HomeOfPossessor::spanish));

// The words after casa that make it a house described, which keeps the
// article and the possessive before it (en su casa de Madrid: a la seva casa
// de Madrid).
constexpr std::string_view kDescribingHouse[] = {"de", "del", "que"};
static_assert(std::ranges::is_sorted(kDescribingHouse));

// The Catalan possessive of the home the Spanish possessive at `k` and casa
// after it name, "" when they name none: casa written in small letters, and
// no adjective or de-phrase after it that describes the house.
std::string_view HomePossessive(long k) {
  const HomeOfPossessor* row = FindSorted(kHomesOfPossessors, zungl.paldic(k), &HomeOfPossessor::spanish);
  if (row == nullptr || host::LineEndAfter(k) || zungl.paltext(k + 1) != "casa") return {};
  if (!host::LineEndAfter(k + 1)) {
    const std::string after = host::LCase(zungen::PalabraEnLista(k + 2));
    if (host::InList(after, kDescribingHouse)) return {};
    const int after_class = LowClass(TrPart(after, 0));
    if (after_class == host::PART_ADJ || after_class == host::PART_SUBSADJ) return {};
  }
  return zungl.modalitat == "c" ? row->central : row->valencian;
}

}  // namespace

bool WriteHomeOfPossessor() {
  const std::string_view possessive = HomePossessive(0);
  if (possessive.empty()) return NO;
  WriteCurrent("casa");
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteCurrent(possessive);
  return SI;
}

bool HomeOfPossessorAfter() { return !HomePossessive(1).empty(); }

namespace {

// The Spanish possessives that stand for a noun after their article (la
// tuya, los nuestros), with the Catalan article and possessive of each
// gender in the same number, as kPossessives.
constexpr Possessive kStressedPossessives[] = {
    {"mía", "el", "meu", "la", "meva", "meua"},           {"mías", "els", "meus", "les", "meves", "meues"},
    {"mío", "el", "meu", "la", "meva", "meua"},           {"míos", "els", "meus", "les", "meves", "meues"},
    {"nuestra", "el", "nostre", "la", "nostra", "nostra"}, {"nuestras", "els", "nostres", "les", "nostres", "nostres"},
    {"nuestro", "el", "nostre", "la", "nostra", "nostra"}, {"nuestros", "els", "nostres", "les", "nostres", "nostres"},
    {"suya", "el", "seu", "la", "seva", "seua"},           {"suyas", "els", "seus", "les", "seves", "seues"},
    {"suyo", "el", "seu", "la", "seva", "seua"},           {"suyos", "els", "seus", "les", "seves", "seues"},
    {"tuya", "el", "teu", "la", "teva", "teua"},           {"tuyas", "els", "teus", "les", "teves", "teues"},
    {"tuyo", "el", "teu", "la", "teva", "teua"},           {"tuyos", "els", "teus", "les", "teves", "teues"},
    {"vuestra", "el", "vostre", "la", "vostra", "vostra"}, {"vuestras", "els", "vostres", "les", "vostres", "vostres"},
    {"vuestro", "el", "vostre", "la", "vostra", "vostra"}, {"vuestros", "els", "vostres", "les", "vostres", "vostres"},
};
static_assert(std::ranges::is_sorted(kStressedPossessives, {}, &Possessive::spanish));

// The Spanish words of a comparison before the article of such a
// possessive (como la tuya, mejor que la tuya).
constexpr std::string_view kComparing[] = {"como", "que"};
static_assert(std::ranges::is_sorted(kComparing));

// How many words back the noun such a possessive stands for is sought.
constexpr long kPossessedReach = 12;

bool IsFeminine(int flexio) {
  return flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
}

}  // namespace

bool TrReStressedPossessive(std::string_view pal) {
  const auto row = std::ranges::lower_bound(kStressedPossessives, pal, {}, &Possessive::spanish);
  if (row == std::end(kStressedPossessives) || row->spanish != pal) return NO;
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2)) return NO;
  const bool feminine = pal.ends_with('a') || pal.ends_with("as");
  const bool plural = pal.ends_with('s');
  const std::string_view article = feminine ? (plural ? "las" : "la") : (plural ? "los" : "el");
  if (host::LCase(zungen::PalabraOri(-1)) != article ||
      !host::InListLowered(zungen::PalabraOri(-2), kComparing))
    return NO;
  // The nearest noun before of the possessive's Spanish gender and number,
  // with its article or determiner, is the one compared: where its Catalan
  // noun is of the other gender, so are the article and the possessive (la
  // comida no es como la tuya: el menjar no és com el teu).
  const int flexio = feminine ? (plural ? host::FLX_FPLU : host::FLX_FSIN) : (plural ? host::FLX_MPLU : host::FLX_MSIN);
  bool other_gender = false;
  WalkBackOverSource(-3, kPossessedReach, [&](long k, const std::string& source) -> std::optional<bool> {
    const PartFlexio spanish = TrPart(source, 0);
    if (LowClass(spanish) != host::PART_SUBS || spanish.flexio != flexio) return std::nullopt;
    long at = k - 1;
    std::string before = host::LCase(zungen::PalabraOri(at));
    if (before.empty() && !host::LineEndAfter(at)) before = host::LCase(zungen::PalabraOri(--at));
    if (const int part = LowClass(TrPart(before, 0));
        part != host::PART_ART && part != host::PART_DET && !host::InList(before, kSpanishPossessives))
      return std::nullopt;
    std::string noun = host::LCase(zungen::Palabra(k));
    if (noun.starts_with("l'")) noun = noun.substr(2);
    const PartFlexio catalan = TrPartVal(noun, 0);
    other_gender = LowClass(catalan) == host::PART_SUBS && catalan.flexio != host::FLX_NO &&
                   IsPlural(catalan.flexio) == plural && IsFeminine(catalan.flexio) != feminine;
    return true;
  });
  if (!other_gender) return NO;
  const bool valencian = zungl.modalitat == "v";
  const std::string text = feminine ? std::string(row->article_m) + " " + std::string(row->possessive_m)
                                    : std::string(row->article_f) + " " +
                                          std::string(valencian ? row->possessive_f_val : row->possessive_f);
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 2;
  ReplaceRun(zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(zungl.paltext(-1))), true);
  return SI;
}

bool TrReSuSus(std::string_view pal) {
  const std::string& written = zungl.paltext(0);
  if (written == host::UCase(written) && zungl.paltext(1) == "]") return SI;  // [SU] stays
  // After a or de the home of the possessor: a casa seva, de casa meva (the
  // a of en, hasta, hacia and para too: fins a casa teva).
  if ((zungl.paldic(-1) == "a" || zungl.paldic(-1) == "de") && WriteHomeOfPossessor() == SI) return SI;

  const PartFlexio first = WordAfter(zungl.paldic(1), zungl.paldic(0), zungl.paldic(2));
  const PartFlexio second = WordAfter(zungl.paldic(2), zungl.paldic(1), zungen::Palabra(3));
  const int flexio = ChosenInflection(first, second);
  const bool masculine = flexio == host::FLX_MSIN || flexio == host::FLX_MPLU || flexio == host::FLX_MPLUALT;
  const bool feminine = flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
  if (!masculine && !feminine) return NO;  // no gender to agree with
  const std::string spanish = host::LCase(pal);
  const auto row = std::ranges::lower_bound(kPossessives, std::string_view(spanish), {}, &Possessive::spanish);
  if (row == std::end(kPossessives) || row->spanish != spanish) return NO;

  const std::string_view article = masculine ? row->article_m : row->article_f;
  const std::string_view possessive =
      masculine ? row->possessive_m : (zungl.modalitat == "c" ? row->possessive_f : row->possessive_f_val);
  WriteCurrent(article);
  InsertAndMoveOnto(possessive);  // Su casa -> La seva casa
  return SI;
}

bool TrReMuchoPoco() {
  PutPartitiveEn();  // tengo muchos: en tinc molts
  const std::string& pal = zungl.paldic(0);
  if (zungl.modalitat == "c") {
    // Negative and yes-no clauses take gaire: no tengo muchos amigos -> no
    // tinc gaires amics; ¿tienes mucho tiempo? -> tens gaire temps?
    if (!HaySiNo() && zungl.paldic(-1) != "sense") return NO;
    if (pal == "muchos" || pal == "muchas") {
      WriteCurrent("gaires");
    } else if (pal == "mucho" || pal == "mucha") {
      WriteCurrent("gaire");
    } else {
      return NO;  // poco
    }
    return SI;
  }
  // Valencian: mucho dinero -> molt de diners.
  if (pal != "mucho") return NO;
  const PartFlexio next = TrPartSubsAdj(zungl.paldic(1), pal, zungl.paldic(2), 0);
  if ((next.part & 255) != host::PART_SUBS || next.flexio != host::FLX_MSIN) return NO;
  WriteCurrent("molt");
  InsertAndMoveOnto("de");
  return SI;
}

namespace {

// Nouns that spell a verb form seldom meant after a "qué" that opens a
// sentence asking nothing: Qué pena. is an exclamation about the noun
// (Quina pena.), not the verb penar; so is Qué pena que no vengas.
constexpr std::string_view kExclaimedNouns[] = {
    "alivio", "cambio", "fastidio", "gusto", "lata", "lío", "maravilla", "pena",
};
static_assert(std::ranges::is_sorted(kExclaimedNouns));

// "qué" opens its sentence, with no "¿" before it, and one of those nouns
// follows.
bool OpensExclamationOfNoun() {
  const std::string& before = zungl.paldic(-1);
  if (before == "¿" || (!before.empty() && host::IsLetter(before.front()))) return false;
  return host::InListLowered(zungl.paldic(1), kExclaimedNouns);
}

// The person codes of the present subjunctive begin so (PRS2).
constexpr std::string_view kPresentSubjunctive = "PRS";

// A noun after "qué" that is also a verb form is the verb of the question
// (¿qué pasa?: què passa?; ¿qué haces?: què fas?) unless a verb follows it,
// the verb of the clause that "qué" asks about the noun of (¿qué cuenta
// es?: quin compte és?).  A participle is no verb of the question, and an
// exclamation asks about the noun (¡qué casa!), also without its opening
// mark where más or tan and an adjective follow the noun (Qué casa más
// bonita: Quina casa més bonica).
bool VerbOfTheQuestion() {
  if (zungl.paldic(-1) == "¡") return false;
  if (OpensExclamationOfNoun()) return false;
  if ((zungl.paldic(2) == "más" || zungl.paldic(2) == "tan") &&
      (TrPart(host::LCase(zungen::PalabraEnLista(3)), 0).part & 255) == host::PART_ADJ)
    return false;
  zungen::ByRef reading;
  if (!TrEsVb(zungl.paldic(1), reading.a({"", 0, 0, 0, ""}))) return false;
  const std::string person = host::UCase(reading.r()[0].TextOr());
  if (person.starts_with(host::VB_PRT)) return false;
  // A present subjunctive asks nothing after qué (¿qué señales?: quins
  // senyals?, señales no form of señalar there).
  if (person.starts_with(kPresentSubjunctive)) return false;
  zungen::ByRef after;
  return !TrEsVb(zungl.paldic(2), after.a({"", 0, 0, 0, ""}));
}

// "qué" opens an exclamation: after "¡", or where it and one word make
// their sentence, closed by a mark other than "?" (Qué raro.).
bool Exclamation() {
  if (zungl.paldic(-1) == "¡") return true;
  return zungl.paldic(-1) != "¿" && (zungl.paldic(2) == "!" || zungl.paldic(2) == ".");
}

// The adverbs after which "qué" asks, exclamation or not: ¡qué más da!,
// ¿qué tal?
constexpr std::string_view kAdverbsAskedAbout[] = {"menos", "más", "tal"};
static_assert(std::ranges::is_sorted(kAdverbsAskedAbout));

// The word after "qué" in an exclamation is what it grades, as "que": an
// adjective or participle (¡qué bonito!), a word that is noun and adjective
// before the end of the sentence or a verb (¡qué raro!, ¡qué joven es!), an
// adverb (¡qué bien!).  Before hacer it is the noun of the weather (¡qué
// frío hace!: quin fred fa!).
bool GradedInExclamation(int next_class, bool participle) {
  if (next_class == host::PART_ADJ || participle) return true;
  const std::string next = host::LCase(zungl.paldic(1));
  if ((next_class & 255) == host::PART_ADV) return !std::ranges::binary_search(kAdverbsAskedAbout, next);
  if ((TrPart(next, 0).part & 255) != host::PART_SUBSADJ) return false;
  const std::string& after = zungl.paldic(2);
  zungen::ByRef verb;
  if (after == "!" || after == ".") return true;
  return TrEsVb(after, verb.a({"", 0, 0, 0, ""})) && !host::EqualIgnoringCase(verb.Unpack<5>()[4].TextOr(), "hacer");
}

// An adjective after "qué" that agrees with a noun after it qualifies the
// noun "qué" asks about or exclaims at (¡qué mala suerte!: quina mala sort!;
// ¡qué buena idea!: quina bona idea!), not the noun of a word that agrees
// with none (¡qué claro habla!: que clar parla!).
bool AdjectiveOfTheNounAfter(int next_class) {
  if (next_class != host::PART_ADJ || host::LineEndAfter(1)) return false;
  const PartFlexio noun = TrPartSubsAdj(zungl.paldic(2), zungl.paldic(1), zungen::Palabra(3), 0);
  if ((noun.part & 255) != host::PART_SUBS) return false;
  const int flexio = TrPart(host::LCase(zungl.paldic(1)), 0).flexio;
  return flexio == host::FLX_NO || flexio == noun.flexio;
}

// The words after a noun that close an exclamation about it or grade it.
constexpr std::string_view kAfterExclaimedNoun[] = {"!", ".", "más", "tan"};
static_assert(std::ranges::is_sorted(kAfterExclaimedNoun));

// The word after "qué" is a noun alone, which no adjective spells, and the
// exclamation ends or grades it after it.
bool NounClosingTheExclamation(int next_class) {
  return (next_class & 255) == host::PART_SUBS && !host::LineEndAfter(1) &&
         host::InList(zungl.paldic(2), kAfterExclaimedNoun);
}

// The Spanish adverbs that are nouns too, and the quin of the noun: before
// más or tan in an exclamation the word is the noun exclaimed at (¡qué
// tarde tan bonita!: quina tarda tan bonica!), where alone it is the adverb
// graded (¡qué tarde!: que tard!).
struct AdverbAlsoNoun {
  std::string_view spanish, quin;
};
constexpr AdverbAlsoNoun kAdverbsAlsoNouns[] = {{"tarde", "quina"}};
static_assert(std::ranges::is_sorted(kAdverbsAlsoNouns, {}, &AdverbAlsoNoun::spanish));

// The quin of the adverb after "qué" that is the noun exclaimed at; empty
// where it is none.
std::string_view QuinOfAdverbNoun(int next_class) {
  if ((next_class & 255) != host::PART_ADV || host::LineEndAfter(1) ||
      !host::InList(zungl.paldic(2), kAfterExclaimedNoun) || zungl.paldic(2) == "!" || zungl.paldic(2) == ".")
    return {};
  const std::string next = host::LCase(zungl.paldic(1));
  const auto found = std::ranges::lower_bound(kAdverbsAlsoNouns, next, {}, &AdverbAlsoNoun::spanish);
  return found != std::end(kAdverbsAlsoNouns) && found->spanish == next ? found->quin : std::string_view{};
}

// The endings of Spanish participles and of the adjectives made of them.
constexpr std::string_view kSpanishParticipleEndings[] = {"ada", "adas", "ado", "ados",
                                                          "ida", "idas", "ido", "idos"};

// The word after "qué" is one the bilingual dictionary lacks, spelt as a
// participle: an adjective made of one, translated through its verb (¡qué
// cansado!: que cansat!, not què).
bool UnlistedParticiple(int next_class) {
  if (next_class != 0) return false;
  const std::string next = host::LCase(zungl.paldic(1));
  return std::ranges::any_of(kSpanishParticipleEndings,
                             [&](std::string_view e) { return next.size() > e.size() + 1 && next.ends_with(e); });
}

// qué tal before a verb, with or without its weak pronouns, asks how the
// doing goes: com (¿qué tal estás?: com estàs?; qué tal os ha salido: com us
// ha sortit).  Alone or before a noun it stays què tal (¿qué tal la
// película?).
bool HowBeforeAVerb() {
  if (host::LineEndAfter(0) || !host::LowersTo(zungl.paldic(1), "tal")) return false;
  long k = 2;
  while (k < 5 && !host::LineEndAfter(k - 1) && host::InListLowered(zungen::Palabra(k), kSpanishWeakPronouns)) ++k;
  if (k >= 5 || host::LineEndAfter(k - 1)) return false;
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  return TrEsVb(host::LCase(zungen::Palabra(k)), reading) == SI;
}

}  // namespace

bool TrReQue_2() {
  if (HowBeforeAVerb()) {
    // qué goes and tal is com, in the letter case of qué.
    const int letter_case = zungl.infcomplact.tipoletra;
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("com", letter_case), host::MODO_MODIFICAR);
    return SI;
  }
  const int next_class = TrPartSubsAdj(zungl.paldic(1), zungl.paldic(0), zungl.paldic(2), 0).part;
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  // A noun that is a participle too is the noun exclaimed at where the
  // exclamation ends with it or grades it (¡qué sorpresa!: quina sorpresa!;
  // ¡qué vista tan bonita!), not a participle graded.
  const bool participle = (TrEsVbVal(zungl.paldic(1), reading) &&
                           host::UCase(host::Left(reading.r()[0].TextOr(), host::VB_PRT.size())) == host::VB_PRT &&
                           !NounClosingTheExclamation(next_class)) ||
                          UnlistedParticiple(next_class);
  if (const std::string_view quin = QuinOfAdverbNoun(next_class); !quin.empty()) {
    WriteCurrent(std::string(quin));  // ¡qué tarde tan bonita! -> quina tarda tan bonica!
  } else if (AdjectiveOfTheNounAfter(next_class)) {
    WriteCurrent(TrDameQuin(zungl.paldic(2)));  // ¡qué mala suerte! -> quina mala sort!
  } else if (Exclamation() && GradedInExclamation(next_class, participle)) {
    WriteCurrent("que");  // ¡qué bonito! -> que bonic!
  } else if ((next_class & 255) == host::PART_SUBS && !VerbOfTheQuestion()) {
    WriteCurrent(TrDameQuin(zungl.paldic(1)));  // ¿qué hora es? -> quina hora és?
  } else {
    WriteCurrent("què");  // ¿qué dices? -> què dius?
  }
  return SI;
}

namespace {

// --- negative words ---

struct NegativeWord {
  std::string_view spanish, catalan;
};
constexpr NegativeWord kNegativeWords[] = {
    {"nada", "res"}, {"nadie", "ningú"}, {"ninguno", "cap"}, {"nunca", "mai"}, {"tampoco", "tampoc"}};
static_assert(std::ranges::is_sorted(kNegativeWords, {}, &NegativeWord::spanish));

// Marks that end the sentence the search for an earlier negation looks in;
// "" is the start of the document.
constexpr std::string_view kSentenceEnds[] = {"", "!", ".", "?"};
static_assert(std::ranges::is_sorted(kSentenceEnds));

// "sense" or "ni" earlier in the sentence already negates the verb (sin
// nunca decirlo, ni nadie lo sabe): no "no" is added.
bool NegatedBefore() {
  for (long offset = 0;; --offset) {
    const std::string word = zungen::Palabra(offset);
    if (std::ranges::binary_search(kSentenceEnds, std::string_view(word))) return false;
    if (word == "sense" || word == "ni") return true;
  }
}

}  // namespace

bool TrReNuncaEtc() {
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  const std::string next = zungl.paldic(1);
  if (!TrEsVb(next, reading) && (TrPart(next, 0).part & 255) != host::PART_PRON) return NO;
  const auto row =
      std::ranges::lower_bound(kNegativeWords, std::string_view(zungl.paldic(0)), {}, &NegativeWord::spanish);
  if (row == std::end(kNegativeWords) || row->spanish != zungl.paldic(0)) return NO;
  const bool negated = NegatedBefore();
  WriteCurrent(row->catalan);
  if (!negated) InsertAndMoveOnto("no");
  return SI;
}

}  // namespace zuntrad
