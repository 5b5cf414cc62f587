// The two-way and three-way doubtful-word rules, one design for both
// directions: each direction gives its word lists, glosses and the way it
// writes a verb reading (doubtful_steps.h, TwoWay).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/rule_words.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad::doubtful {
namespace {

using host::zungl;

// The adverbs of both languages that open a clause of their own, an
// indirect question or a relative one: the word after them is that clause's
// verb, not an adjective they grade after a copula (sé dónde tens el cotxe:
// sé dónde tienes el coche; és on vius: es donde vives).
constexpr std::string_view kClauseAdverbs[] = {"com",   "como",  "cuando", "cuándo", "cómo",
                                               "donde", "dónde", "on",     "quan"};
static_assert(std::ranges::is_sorted(kClauseAdverbs));

// The conjunctions, of either language, that join the nouns of a list.
constexpr std::string_view kListConjunctions[] = {"e", "i", "ni", "o", "u", "y"};
static_assert(std::ranges::is_sorted(kListConjunctions));

// The word at the cursor ends its clause after a conjunction that follows a
// noun with no determiner before it: the last noun of a list (pan y vino:
// pa i vi; aceite o vino: oli o vi), where a determined noun before the
// conjunction may be the subject or the object of a clause whose verb comes
// after it (llamé a mi madre y vino: i va venir).  So may a noun after a
// preposition that follows a verb, which ends a phrase of that verb's
// clause (surt de casa i ve: sale de casa y viene), where one after a noun
// completes it (un vaso de leche y vino: un got de llet i vi).
bool LastOfAList() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2)) return false;
  if (!In(kListConjunctions, host::LCase(zungl.paldic(-1)))) return false;
  const std::string next = zungen::Palabra(1);
  if (!host::LineEndAfter(0) && std::ranges::any_of(next, [](char c) { return host::IsLetter(c); })) return false;
  if (!Masked(ClassTwoBefore(), host::PART_SUBS)) return false;
  // The determiner may stand before a possessive (la meva mare).
  for (long k = -3; k >= -4 && !host::LineEndAfter(k); --k) {
    const int part = TrPartVal(host::LCase(zungen::PalabraEnLista(k)), 0).part;
    if (IsDeterminer(part) || Masked(part, host::PART_CONTR)) return false;
    if (k == -3 && IsPreposition(part) && !host::LineEndAfter(-4) && CatalanVerb(host::LCase(zungen::PalabraEnLista(-4))).verb)
      return false;
  }
  return true;
}

// The word at the cursor stands inside a list of nouns with no determiner:
// after a comma that follows such a noun, and before a comma or a
// conjunction (pan, aceite, vino y queso: pa, oli, vi i formatge; había
// aceite, vino y embutidos).  A preposition before the noun opens a phrase
// the clause after the comma may follow (en casa, vino y comió: a casa, va
// venir i va menjar).
bool InsideAList() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(-2) || host::LineEndAfter(0)) return false;
  if (zungl.paldic(-1) != ",") return false;
  const std::string next = host::LCase(zungen::Palabra(1));
  if (next != "," && !In(kListConjunctions, next)) return false;
  if (!Masked(ClassTwoBefore(), host::PART_SUBS)) return false;
  // The determiner may stand before a possessive (mi hermano, vino y se fue).
  for (long k = -3; k >= -4 && !host::LineEndAfter(k); --k) {
    const int part = TrPartVal(host::LCase(zungen::PalabraEnLista(k)), 0).part;
    if (IsDeterminer(part) || Masked(part, host::PART_CONTR) || (k == -3 && IsPreposition(part))) return false;
  }
  return true;
}

// Asks for one of two readings, `first` proposed; the answer.
std::string AskTwo(std::string_view first, std::string_view first_gloss, std::string_view second,
                   std::string_view second_gloss) {
  Begin();
  Offer(first, first_gloss);
  Offer(second, second_gloss);
  return Answer(Cased(first));
}

// The question of a two-way rule: the verb reading first when `verb_first`.
std::string AskOrdered(const TwoWay& way, std::string_view other, std::string_view other_gloss,
                       std::string_view verb, bool verb_first) {
  return verb_first ? AskTwo(verb, way.verb, other, other_gloss) : AskTwo(other, other_gloss, verb, way.verb);
}

// The word follows "no", the same word in both languages, and reads as a
// verb of another person than the first of the present: the verb follows
// the negation (no soporte: no suporti), while a first person there is no
// surer than an adjective (un valor no vacío: no buit).
bool VerbAfterNegation() {
  if (zungl.paldic(-1) != "no") return false;
  zungen::ByRef reading;
  if (!TrEsVb(zungl.paldic(0), reading.a({"", 0, 0, 0, ""}))) return false;
  return host::UCase(reading.Unpack<5>()[0].TextOr()) != "PRI1";
}

// The word follows a "no" that opens its clause, or follows a
// conjunction, an adverb or a pronoun there, and reads as the first person
// of the present, whose spelling a noun in -o shares (recibo, cambio,
// pago): the verb too, as running text has it (no recibo nada: no rebo res;
// si no recibo respuesta), where the words before no noun phrase stand
// whose noun or adjective the word would qualify (un valor no vacío, el no
// pago, stack SPI no vacío).
bool FirstPersonAfterNegation() {
  if (zungl.paldic(-1) != "no" || host::MessageBreakAfter(-1)) return false;
  zungen::ByRef reading;
  if (!TrEsVb(zungl.paldic(0), reading.a({"", 0, 0, 0, ""}))) return false;
  if (host::UCase(reading.Unpack<5>()[0].TextOr()) != "PRI1") return false;
  const std::string before = zungen::Palabra(-2);
  if (host::MessageBreakAfter(-2) || std::ranges::none_of(before, [](char c) { return host::IsLetter(c); }))
    return true;
  const int part = ClassTwoBefore() & 255;
  return part == host::PART_CONJ || part == host::PART_ADV || part == host::PART_PRON;
}

bool IsCopula(const TwoWay& way, std::string_view pal) {
  const VerbReading r = CatalanVerb(pal);
  return r.verb && In(way.copulas, r.infinitive);
}

// The verb reading is a gerund (Spanish saliendo, Catalan sortint) after a
// form of a progressive verb.
bool Progressive(const TwoWay& way, std::string_view verb) {
  if (way.progressive.empty() || !(verb.ends_with("ndo") || verb.ends_with("nt"))) return false;
  const VerbReading r = CatalanVerb(zungl.paldic(-1));
  return r.verb && In(way.progressive, r.infinitive);
}

bool ArticleOfTheOtherGender(const TwoWay& way) {
  return way.article_of_the_other_gender != nullptr && way.article_of_the_other_gender();
}

bool PronounHeadingItsClause(const TwoWay& way) {
  return way.pronoun_heading_its_clause != nullptr && way.pronoun_heading_its_clause();
}

// The word before is a key's name, a capital letter alone set apart by a
// wider gap (A  escriba el texto: the key A, no preposition before a noun).
bool KeyBefore() {
  const std::string& before = zungl.paltext(-1);
  const long at = host::lspals.ipa - 1;
  if (before.size() != 1 || host::LCase(before) == before || at < 0) return false;
  return host::GapAfter(host::lspals.colTx[static_cast<std::size_t>(at)].nordori) == host::Gap::kWide;
}

bool SubjectAndObject(const TwoWay& way) { return way.subject_and_object != nullptr && way.subject_and_object(); }

bool HeadsALabel(const TwoWay& way) { return way.heads_a_label != nullptr && way.heads_a_label(); }

bool ObjectAfter(const TwoWay& way) { return way.object_after != nullptr && way.object_after(); }

bool NounOfAnotherInflection(const TwoWay& way) {
  return way.noun_of_another_inflection != nullptr && way.noun_of_another_inflection();
}

bool CommandBeforeObject(const TwoWay& way) {
  return way.command_before_object != nullptr && way.command_before_object();
}

// The word before is one the direction names as an adverb that is an
// adjective too (mateix): after a determiner it is the adjective of the noun
// phrase (el mateix feix).
bool AdjectiveReadAsAdverb(const TwoWay& way) { return In(way.adverbs_also_adjectives, zungl.paldic(-1)); }

// The ordinal that is also the noun of a second of time, in both
// languages: after a determiner it is the ordinal of the noun phrase (la
// segunda parte: la segona part), not a noun the word would be the verb of.
constexpr std::string_view kOrdinalsAlsoNouns[] = {"segon",    "segona",    "segones", "segons",
                                                   "segunda",  "segundas",  "segundo", "segundos"};
static_assert(std::ranges::is_sorted(kOrdinalsAlsoNouns));

bool OrdinalBefore() { return In(kOrdinalsAlsoNouns, host::LCase(zungl.paldic(-1))); }

// The adverbs spelt as a preposition and an adjective that never qualifies
// a noun after them (a menudo, of sovint): the word after them is no noun
// (el agua a menudo viene sucia: l'aigua sovint ve bruta, not uve).  de
// nuevo is not one: definició de nou mapa, a new map.
constexpr std::string_view kAdverbsOfPrepositionAndAdjective[] = {"a menudo"};
static_assert(std::ranges::is_sorted(kAdverbsOfPrepositionAndAdjective));

bool AdverbOfPrepositionAndAdjectiveBefore() {
  return In(kAdverbsOfPrepositionAndAdjective, host::LCase(zungl.paldic(-2)) + " " + host::LCase(zungl.paldic(-1)));
}

// The word before, read as an adjective, is held as a noun too (materials,
// plàstics) and the Spanish word is a participle: the noun the participle
// follows, not an adjective before a noun (con materiales reciclados: amb
// materials reciclats, not reciclatges).  From Spanish only, whose
// participle the Spanish word shows.  The adjectives that stand before
// their noun are the adjective there, and the word the noun (un pequeño
// mercado: un petit mercat, not comprat; el antiguo mercado: l'antic mercat).
constexpr std::string_view kNounsTooBeforeTheirNoun[] = {
    "antic", "antics", "antiga", "antigues", "petit", "petita", "petites", "petits",
    "vell",  "vella",  "velles", "vells"};
static_assert(std::ranges::is_sorted(kNounsTooBeforeTheirNoun));

// The word before is one of those, the article elided onto it or not
// (l'antic).
bool AdjectiveBeforeItsNounBefore() {
  const std::string before = host::LCase(zungl.paldic(-1));
  const std::size_t apostrophe = before.rfind('\'');
  return In(kNounsTooBeforeTheirNoun, apostrophe == std::string::npos ? before : before.substr(apostrophe + 1));
}

bool NounTooBeforeParticiple() {
  return zungl.dtractual == zungl.dtrcasval && (TrPartVal(zungl.paldic(-1), 0).part & 255) == host::PART_SUBSADJ &&
         !AdjectiveBeforeItsNounBefore() &&
         TrVerTipoVbCas(zungl.paldic(0), 0, host::VB_PRT, "", "", host::SI, 0, 0, host::TIPOVB_NORMAL) == host::SI;
}

// The word before, read as an adjective, is held as the noun of a person
// too (jove, malalt) and the Spanish word is no participle: the person is
// the head of the noun phrase and the word its verb (la joven pasa por
// aquí: la jove passa per aquí, not the raisin pansa; el enfermo cuenta
// los días: el malalt compta els dies), from Catalan too where the word
// reads as a finite verb.
// So are the nouns-or-adjectives whose adjective Spanish writes after its
// noun (la capital pasa por un mal momento: la capital passa; la capital
// cuenta con tres museos: la capital compta).
// A present of another person than the third is none a noun's: the word is
// the noun the adjective comes before (el conocido comando: la coneguda
// ordre, comando being also the first person of comandar).
constexpr std::string_view kNounsRatherThanAdjectives[] = {"capital", "central", "final"};
static_assert(std::ranges::is_sorted(kNounsRatherThanAdjectives));

bool PersonNounBeforeVerb() {
  const std::string& before = zungl.paldic(-1);
  if (TrPartVal(before, 0).part != host::PART_SADJPERS && !In(kNounsRatherThanAdjectives, host::LCase(before)))
    return false;
  // From Catalan, whose words before are Spanish already, the word reads as
  // a finite verb form of the source (quan el jugador marqués el gol: cuando
  // el jugador marcara el gol, not the Valencian marqués, the marquis), and
  // no finite verb follows it, which would be the clause's (el jove marqués
  // va arribar).
  if (zungl.dtractual != zungl.dtrcasval) {
    const VerbReading verb = SpanishVerb(zungl.paldic(0));  // the source side's look-up: Catalan here
    if (!verb.verb || host::IsNonFinitePerson(verb.code)) return false;
    if (host::LineEndAfter(0)) return true;
    const VerbReading next = SpanishVerb(host::LCase(zungl.paltext(1)));
    return !next.verb || host::IsNonFinitePerson(next.code);
  }
  if (TrVerTipoVbCas(zungl.paldic(0), 0, host::VB_PRT, "", "", host::SI, 0, 0, host::TIPOVB_NORMAL) == host::SI)
    return false;
  // Only the present's forms of the other persons are spelt apart from the
  // third's: an imperfect's first person (pasaba) is its third too, and the
  // command pasa the present's third.
  const std::string code = host::UCase(SpanishVerb(zungl.paldic(0)).code);
  return !code.starts_with("PRI") || code.size() < 4 || code[3] == '3' || code[3] == '6';
}

// The Spanish adjectives that after their article stand for a person (el
// pequeño, la mayor): a third person of the present after one, before an
// object, is that person's verb (el pequeño llama a su madre: el petit crida
// la seva mare, not the flame flama).
constexpr std::string_view kAdjectivesForAPerson[] = {"mayor",   "mayores", "menor",   "menores",
                                                      "pequeña", "pequeñas", "pequeño", "pequeños"};
static_assert(std::ranges::is_sorted(kAdjectivesForAPerson));

// From Spanish, the word before is one of those and the Spanish words after
// open an object: a determiner, or a and a determiner or a possessive.
bool PersonAdjectiveBeforeVerbAndObject() {
  if (zungl.dtractual != zungl.dtrcasval || host::LineEndAfter(-1) || host::LineEndAfter(0)) return false;
  if (!In(kAdjectivesForAPerson, host::LCase(zungen::PalabraOri(-1)))) return false;
  // A third person of the present, read first maybe as the command of tú
  // it spells too (llama).
  const std::string code = host::UCase(SpanishVerb(zungl.paldic(0)).code);
  if (code != "PRI3" && code != "PRI6" && code != "IMP2") return false;
  const std::string next = host::LCase(zungl.paldic(1));
  if (IsDeterminer(TrPart(next, 0).part)) return true;
  if (next != "a" || host::LineEndAfter(1)) return false;
  const std::string object = host::LCase(zungl.paldic(2));
  return IsDeterminer(TrPart(object, 0).part) || In(kSpanishPossessives, object);
}

// The Catalan noun `noun` is a verb form of the person of the Spanish word
// too (cerca, the search and cercar's present).
bool NounSpellsTheVerb(std::string_view noun) {
  const VerbReading catalan = CatalanVerb(noun);
  return catalan.verb && catalan.code == SpanishVerb(zungl.paldic(0)).code;
}

// The word two before is a possessive (which the dictionaries hold as an
// adjective) after its article, which opens the
// noun phrase as a determiner does (els seus primers demanats: sus primeros
// pedidos, comandes).
bool PossessiveAfterArticleTwoBefore() {
  if (host::MessageBreakAfter(-2) || host::MessageBreakAfter(-3)) return false;
  return In(zuncorr::kPosesivos, host::LCase(zungl.paldic(-2))) &&
         TrEsArtDetVal(host::LCase(zungen::PalabraEnLista(-3)));
}

}  // namespace

bool NounOrVerb(const TwoWay& way, const NounOrVerbCode& code, std::string_view alt1, std::string_view alt2,
                bool AltCanviar) {
  if (Progressive(way, alt2)) return way.write_verb(alt2);  // està sortint
  const int before = ClassBefore();
  const int two_before = ClassTwoBefore();
  const VerbReading verb_before = CatalanVerb(zungl.paldic(-1));
  const bool participle_before = verb_before.verb && verb_before.participle();
  const auto marks_noun = [&](int part, const std::string& word) {
    return IsDeterminer(part) || (code.contractions && In(way.contractions_and_el, word)) || IsPreposition(part);
  };
  if (In(code.other_number, zungl.paldic(-1)) && (AltCanviar || PronounHeadingItsClause(way)))
    return way.write_verb(alt2);  // els crida, los cambio: els canvio
  if (ArticleOfTheOtherGender(way)) return way.write_verb(alt2);  // la envío: l'envio
  if ((marks_noun(before, zungl.paldic(-1)) && !KeyBefore()) || In(way.degree, zungl.paldic(-1)))
    return Write(alt1);  // la flama, de flama
  // la gran flama, les flames apagades ... : an adjective or participle
  // between.  A participle the dictionary holds as a noun there is the noun
  // the word follows (la sortida pot: la salida puede).
  // The article elided onto the adjective opens the phrase too (el antiguo
  // mercado: l'antic mercat).
  const bool after_article = marks_noun(two_before, zungl.paldic(-2)) || PossessiveAfterArticleTwoBefore() ||
                             (before == host::PART_ADJ && host::LCase(zungen::Palabra(-1)).starts_with("l'"));
  // One that stands before its noun, read as the noun after a possessive
  // (el seu petit), is the adjective of the word (su pequeño mercado: el
  // seu petit mercat).
  const bool adjective_read_as_noun = before == host::PART_SUBS && AdjectiveBeforeItsNounBefore();
  // A noun-or-adjective before with an object after the word is the
  // subject of its verb too (el viejo cuenta una historia: el vell explica).
  // A noun reading that spells the verb's form of the same person itself
  // (la policía busca: cerca) reads as the verb already.
  if (after_article && before == host::PART_ADJ && !NounSpellsTheVerb(alt1) &&
      (PersonNounBeforeVerb() || PersonAdjectiveBeforeVerbAndObject() ||
       (Masked(TrPartVal(zungl.paldic(-1), 0).part, host::PART_SUBSADJ) && SubjectAndObject(way))))
    return way.write_verb(alt2);  // la jove passa
  if (after_article && !AdverbOfPrepositionAndAdjectiveBefore() &&
      (((before == host::PART_ADJ || adjective_read_as_noun) && !NounTooBeforeParticiple()) || OrdinalBefore() ||
       (participle_before && !Masked(before, host::PART_SUBS)) || AdjectiveReadAsAdverb(way)))
    return Write(alt1);
  if (LastOfAList() || InsideAList()) return Write(alt1);  // pa i vi; pa, vi i formatge
  if (In(code.pronouns, zungl.paldic(-1)) || VerbAfterNegation() || FirstPersonAfterNegation())
    return way.write_verb(alt2);  // ell crida, no crida, no rebo
  if (SubjectAndObject(way)) return way.write_verb(alt2);  // l'usuari signa el document
  if (HeadsALabel(way)) return Write(alt1);                 // Càrrega de dades
  if (CommandBeforeObject(way)) return way.write_verb(alt2);  // Tanqui la porta
  return way.write_answer(AskOrdered(way, alt1, way.noun, alt2, AltCanviar), alt2);
}

// The conjunctions, of either language, that join two adjectives.
constexpr std::string_view kJoiningConjunctions[] = {"e", "i", "o", "y"};
static_assert(std::ranges::is_sorted(kJoiningConjunctions));

bool AdjectiveOrVerb(const TwoWay& way, const AdjectiveOrVerbCode& code, std::string_view alt1,
                     std::string_view alt2, bool AltCanviar) {
  if (Progressive(way, alt2)) {
    if (way.state_after_progressive == nullptr || !way.state_after_progressive(alt2))
      return way.write_verb(alt2);  // està sortint
    return Write(alt1);             // va estar impressionant
  }
  const int before = ClassBefore();
  const int two_before = ClassTwoBefore();
  const bool copula_before = IsCopula(way, zungl.paldic(-1));
  const bool copula_two_before = IsCopula(way, zungl.paldic(-2));
  const auto marks_adjective = [&](int part, const std::string& word, bool copula) {
    return (code.nouns && Masked(part, host::PART_SUBS)) || IsDeterminer(part) ||
           (code.contractions && In(way.contractions, word)) || copula;
  };
  if (In(code.other_number, zungl.paldic(-1)) || ArticleOfTheOtherGender(way))
    return way.write_verb(alt2);  // els talla, la limpio: la netejo
  // la que més cistells omple: a noun the adjective cannot qualify is the
  // verb's object; so is one that is an adjective too, which the adverb
  // before it makes read as one (el que més gots omple).
  if ((Masked(before, host::PART_SUBS) || Masked(before, host::PART_ADJ) || Masked(before, host::PART_SUBSADJ)) &&
      NounOfAnotherInflection(way))
    return way.write_verb(alt2);
  if (marks_adjective(before, zungl.paldic(-1), copula_before) || In(way.degree, zungl.paldic(-1)))
    return Write(alt1);  // és sec, el sec, molt sec
  // A noun and an adjective of it before: a second adjective of the noun (un
  // centre comercial important: importante, not importando).
  if ((Masked(before, host::PART_ADJ) || Masked(before, host::PART_SUBSADJ)) && code.nouns &&
      Masked(two_before, host::PART_SUBS))
    return Write(alt1);
  // One joined by a conjunction to an adjective before it (antic i
  // important: antiguo e importante), unless an article after it opens its
  // object: the conjunction then joins a command to the noun phrase before
  // (en una sartén grande y fría las patatas: gran i fregeixi les patates).
  if (In(kJoiningConjunctions, host::LCase(zungl.paldic(-1))) &&
      (Masked(two_before, host::PART_ADJ) || Masked(two_before, host::PART_SUBSADJ)) && !ObjectAfter(way))
    return Write(alt1);
  // el xip no afecta: the negation before a verb of another person than
  // the first of the present is the verb's, not an adverb of the adjective.
  if (VerbAfterNegation()) return way.write_verb(alt2);
  // que coja el archivo, Coja el archivo: an adjective that no noun,
  // determiner or copula before marks stands before no article.
  if (ObjectAfter(way)) return way.write_verb(alt2);
  // és molt sec: an adverb between; so after a noun and its adjective too,
  // the adverb grading a second adjective of the noun (un color taronja
  // molt viu, not visc).
  const bool adjective_two_before =
      code.nouns && (Masked(two_before, host::PART_ADJ) || Masked(two_before, host::PART_SUBSADJ)) &&
      !host::MessageBreakAfter(-3) && Masked(TrPartVal(host::LCase(zungen::PalabraEnLista(-3)), 0).part, host::PART_SUBS);
  if ((marks_adjective(two_before, zungl.paldic(-2), copula_two_before) || adjective_two_before) &&
      before == host::PART_ADV && !host::InListLowered(zungl.paldic(-1), kClauseAdverbs))
    return Write(alt1);
  if (In(code.pronouns, zungl.paldic(-1))) return way.write_verb(alt2);  // jo asseco
  return way.write_answer(AskOrdered(way, alt1, way.adjective, alt2, code.ordered && AltCanviar), alt2);
}

bool ThreeWay(const TwoWay& way, WordList pronouns, std::string_view alt1, std::string_view alt2,
              std::string_view alt3) {
  const int before = ClassBefore();
  const int two_before = ClassTwoBefore();
  const bool verb_before = CatalanVerb(zungl.paldic(-1)).verb;
  const bool verb_two_before = CatalanVerb(zungl.paldic(-2)).verb;
  if (zungl.infcomplact.tipoletra == host::TL_PRIMERAMAYUS) return Write(alt1);
  if (IsDeterminer(before) || IsPreposition(before) || verb_before) return Write(alt2);
  if ((IsDeterminer(two_before) || IsPreposition(two_before) || verb_two_before) && before == host::PART_ADJ)
    return Write(alt2);
  if (In(pronouns, zungl.paldic(-1))) return Write(alt2);
  return Write(AskTwo(alt2, way.noun, alt3, way.verb));
}

}  // namespace zuntrad::doubtful
