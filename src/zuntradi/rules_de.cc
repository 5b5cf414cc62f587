// The contractions al and als, the preposition de and des de: Spanish says
// "en el" where Catalan "al" marks where something is (viu al Japó: vive en
// el Japón), drops "de" before the infinitive that some verbs take (va
// decidir de marxar: decidió marchar), joins "de el" into "del", and writes
// "des de" as one word (des de casa: desde casa).
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_tables.h"
#include "zuntradi/doubtful_words.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

constexpr std::string_view kElidedDe = "d'";

// The Spanish definite article by the inflection of the noun after it; an
// alternative plural takes its plain plural's, and a word without gender
// and number the masculine singular.
constexpr std::string_view kArticles[] = {"el", "la", "los", "las"};
std::string_view ArticleOf(int flexio) {
  if (flexio == host::FLX_MPLUALT || flexio == host::FLX_FPLUALT) flexio -= 2;
  if (flexio < host::FLX_MSIN || flexio > host::FLX_FPLU) flexio = host::FLX_MSIN;
  return kArticles[flexio - host::FLX_MSIN];
}

// The Catalan minute of a match or of a film, which an ordinal before it or
// its number after it makes a point in time: Spanish says it with "en el"
// (van marcar al primer minut: marcaron en el primer minuto; al minut 20: en
// el minuto 20; al minut noranta), while al minut alone is a minute later (al minut va tornar:
// al minuto volvió); after a verb of going it stays (torna al minut 20:
// vuelve al minuto 20).  So are the quarters and the halves of a match
// after their ordinal (al segon quart: en el segundo cuarto; al segon
// temps: en el segundo tiempo).
constexpr std::string_view kMinute = "minut";
constexpr std::string_view kPeriodsOfAMatch[] = {"minut", "quart", "temps"};
static_assert(std::ranges::is_sorted(kPeriodsOfAMatch));

bool MinuteOfTheMatchAhead() {
  if (IsOrdinalWord(zungl.paldic(1))) return host::InListLowered(zungl.paldic(2), kPeriodsOfAMatch);
  if (host::LCase(zungl.paldic(1)) != kMinute) return false;
  // The number in figures or in words, a hyphenated one by its first word
  // (al minut noranta; al minut vint-i-cinc).
  const std::string number = host::LCase(zungl.paltext(2));
  return host::IsNumeric(number) || host::InList(number.substr(0, number.find('-')), kCatalanCardinalsUnderAHundred);
}

// The Spanish verbs of talking, and the Catalan phones one talks through
// after them, which Spanish says with "por" (parla al mòbil: habla por el
// móvil); one calls or sends to them with "a" (truca'm al mòbil: llámame al
// móvil).
constexpr std::string_view kTalkingVerbs[] = {"charlar", "hablar"};
static_assert(std::ranges::is_sorted(kTalkingVerbs));
constexpr std::string_view kPhones[] = {"mòbil", "mòbils"};
static_assert(std::ranges::is_sorted(kPhones));

bool TalkingThroughAPhone() {
  return host::InList(SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive, kTalkingVerbs) &&
         host::InListLowered(zungl.paldic(1), kPhones);
}

// The oven, which al of a way of cooking goes before (escaliveu-los al
// forn: asadlos al horno; es posa al forn: se pone al horno), and the Spanish
// verbs of being, leaving or keeping a thing somewhere, after which it is
// where the thing is (el pastís és al forn: el pastel está en el horno;
// deixa-ho al forn: déjalo en el horno).
constexpr std::string_view kOvens[] = {"forn", "forns", "microones"};
static_assert(std::ranges::is_sorted(kOvens));
constexpr std::string_view kLeavingSomewhere[] = {"dejar", "estar", "guardar", "mantener", "quedar", "tener"};
static_assert(std::ranges::is_sorted(kLeavingSomewhere));

bool LeftInTheOven() {
  return host::InListLowered(zungl.paldic(1), kOvens) && !host::LineEndAfter(-1) &&
         host::InList(SpanishVerbAndPronouns(host::LCase(zungl.paldic(-1))).verb.infinitive, kLeavingSomewhere);
}

// The Spanish noun of the harm that fer mal does, hacer daño.
constexpr std::string_view kHarm = "daño";
// The Spanish hacer of the harm and the verbs it goes with (ha hecho daño;
// puede hacer daño).
constexpr std::string_view kVerbsOfHarm[] = {"deber", "haber", "hacer", "ir", "poder", "soler"};
static_assert(std::ranges::is_sorted(kVerbsOfHarm));
// How far back before daño the verb's weak pronouns are looked for.
constexpr long kHarmReach = 4;

// After the harm done, al is the one it is done to (ha fet mal als arbres:
// ha hecho daño a los árboles), in no place; where a weak pronoun names the
// one harmed, before the verb or against it, al is where (es va fer mal al
// genoll: se hizo daño en la rodilla; li ha fet mal al braç).
bool HarmDoneTo() {
  if (!host::EqualIgnoringCase(zungen::Palabra(-1), kHarm) || host::LineEndAfter(-1)) return false;
  // Back over the verb and its auxiliaries to the word before them.
  for (long k = -2; k >= -1 - kHarmReach; --k) {
    const std::string word = host::LCase(zungen::Palabra(k));
    if (word.empty() || host::LineEndAfter(k)) return true;
    const SpanishVerbForm verb = SpanishVerbAndPronouns(word);
    if (!host::InList(verb.verb.infinitive, kVerbsOfHarm)) return !host::InList(word, zuntrad::kSpanishWeakPronouns);
    if (!verb.pronouns.empty()) return false;
  }
  return true;
}

// The Spanish verb of playing, which the sport or the place on the team
// after it and then al and a name with its capital make the club one plays
// for (juga a bàsquet al Joventut: juega al baloncesto en el Joventut; juga
// de porter al Barça: juega de portero en el Barça); al right after it is
// the game, which a name may be too (juguen al Monopoly); how far back it
// is sought, over the sport.
constexpr std::string_view kJugar = "jugar";
constexpr long kPlayingReach = 3;

bool ClubPlayedFor() {
  if (host::LineEndAfter(0) || host::CasePattern(zungl.paltext(1)) != host::TL_PRIMERAMAYUS) return false;
  for (long k = -1; k >= -kPlayingReach; --k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || host::LineEndAfter(k) || host::InList(word, zuntrad::kClauseEnds)) return false;
    if (SpanishVerb(word).infinitive == kJugar) return k < -1;
  }
  return false;
}

// The Spanish verbs of a contest, whose al right after them before a name
// with its capital names the rival beaten, a club or a team, no place (va
// guanyar al Madrid: ganó al Madrid; van derrotar al Sevilla: derrotaron al
// Sevilla).
constexpr std::string_view kBeatingVerbs[] = {"derrotar", "eliminar", "ganar", "golear", "vencer"};
static_assert(std::ranges::is_sorted(kBeatingVerbs));

bool RivalBeaten() {
  if (host::LineEndAfter(0) || host::LineEndAfter(-1) || host::CasePattern(zungl.paltext(1)) != host::TL_PRIMERAMAYUS)
    return false;
  return host::InList(SpanishVerb(host::LCase(zungen::PalabraEnLista(-1))).infinitive, kBeatingVerbs);
}

}  // namespace

bool PlaceAfterAPossessiveAhead() {
  const std::string contraction = host::LCase(zungl.paldic(0));
  return (contraction == "al" || contraction == "als") && host::InListLowered(zungl.paldic(1), zuncorr::kPosesivos) &&
         IsNounOfPlace(CatalanWord(2).part) && !ForeignerAt(2);
}

bool TriReAl() {
  if (SupportedThing()) return SI;
  if (AfterAPhraseOfSupport()) return NO;  // a person supported, no place
  if (HarmDoneTo() || AfterDeCara()) return NO;
  const zuntrad::PartFlexio next = CatalanWord(1);
  if (host::EqualIgnoringCase(zungl.paldic(0), "al") && ClubPlayedFor()) {
    WriteInCase("en el", zungl.infcomplact.tipoletra);
    return SI;
  }
  if (host::EqualIgnoringCase(zungl.paldic(0), "al") && RivalBeaten()) return NO;
  if (DeedInAMatch()) {
    WriteInCase("en " + std::string(ArticleOf(next.flexio)), zungl.infcomplact.tipoletra);
    return SI;
  }
  if (TalkingThroughAPhone()) {
    WriteInCase("por " + std::string(ArticleOf(next.flexio)), zungl.infcomplact.tipoletra);
    return SI;
  }
  // The seat of sentarse (seieu al sofà: sentaos en el sofá; but seu al
  // sol: siéntate al sol).
  if (AfterSitting()) {
    if (!OnTheSeatAhead()) return NO;
    WriteInCase("en " + std::string(ArticleOf(next.flexio)), zungl.infcomplact.tipoletra);
    return SI;
  }
  if (MinuteOfTheMatchAhead() && WhereSomethingIs(false)) {
    WriteInCase("en el", zungl.infcomplact.tipoletra);
    return SI;
  }
  const bool container = KeepsData(zungl.paldic(1));
  // An ordinal may stand before the noun (al primer pis: en el primer piso),
  // and so may a possessive (al meu pis: en mi piso).
  const bool of_place = container || (IsNounOfPlace(next.part) && !ForeignerAt(1)) ||
                        PlaceReadAsAdjective(zungl.paldic(1)) || LeftInTheOven() ||
                        (next.part & 255) == host::PART_TOP ||
                        (IsOrdinalWord(zungl.paldic(1)) && IsNounOfPlace(CatalanWord(2).part)) ||
                        PlaceAfterAPossessiveAhead();
  if ((!of_place ||
       !(WhereSomethingIs(container) || EventOpensAVerblessClause() || WeatherOfAPlace() || AfterAMeasure() ||
         AMeasureRisesOrFalls())) &&
      !OpensTheSentenceWhere(1) && !AfterAClick())
    return NO;
  WriteInCase("en " + std::string(ArticleOf(next.flexio)), zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Spanish quantities cut before a noun, and their full forms.
struct FullForm {
  std::string_view cut, full;
};
constexpr FullForm kFullForms[] = {{"algún", "alguno"}, {"ningún", "ninguno"}};
static_assert(std::ranges::is_sorted(kFullForms, {}, &FullForm::cut));

// The Catalan word after the cursor is an infinitive, also with its weak
// pronouns written against it (veure'ns, trobar-nos).
bool InfinitiveAhead() {
  const std::string word = host::LCase(zungl.paltext(1));
  const VerbReading verb = CatalanVerb(word.substr(0, std::min(word.find_first_of("-'", 1), word.size())));
  return verb.verb && verb.persona == host::VB_INF;
}

// The marks that end a sentence, past which the partitive en dropped is of
// another clause.
constexpr std::string_view kSentenceEnds[] = {"!", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kSentenceEnds));
// The words a plural adjective for the noun en left out may stand before:
// the conjunctions and the comma of another such adjective.
constexpr auto& kAdjectiveJoins = kCatalanListJoints;
// The Catalan adjectives of an age of life, after which de tells when (en
// menjàvem de petits: comíamos de pequeños; de grans: de mayores).
constexpr std::string_view kAgesOfLife[] = {"grans",  "joves",  "petites", "petits",
                                            "velles", "vells"};
static_assert(std::ranges::is_sorted(kAgesOfLife));
// The same ages in the singular, which a word of degree may grade (en
// menjava de molt petit: comía de muy pequeño).
constexpr std::string_view kAgeOfLife[] = {"gran", "jove", "petit", "petita", "vell", "vella"};
static_assert(std::ranges::is_sorted(kAgeOfLife));
// How many words back the partitive en is looked for.
constexpr long kPartitiveReach = 8;
// The Catalan words of degree that may stand between that de and the
// adjective (n'hi ha de molt bons: hay muy buenos; si en trobes de més
// barates: si encuentras más baratas).
constexpr std::string_view kDegreeBeforeAdjective[] = {"bastant", "ben", "força", "massa",
                                                       "menys",   "molt", "més",  "tan"};
static_assert(std::ranges::is_sorted(kDegreeBeforeAdjective));

// The Catalan word `k` places from the cursor is a plural adjective.
bool PluralAdjectiveAt(long k) {
  const zuntrad::PartFlexio word = zuntrad::TrPart(host::LCase(zungen::PalabraOri(k)), 0);
  return ((word.part & 255) == host::PART_ADJ || (word.part & 255) == host::PART_SUBSADJ) &&
         word.flexio >= host::FLX_MPLU;
}

// The Catalan word `k` places from the cursor is a singular adjective after
// a word of degree, no age of life: it grades what stands for a noun of a
// mass or a single thing (n'hi havia de molt bona: había muy buena).
bool GradedSingularAdjectiveAt(long k) {
  if (k != 2) return false;
  const std::string form = host::LCase(zungen::PalabraOri(k));
  if (host::InList(form, kAgeOfLife)) return false;
  const zuntrad::PartFlexio word = zuntrad::TrPart(form, 0);
  return ((word.part & 255) == host::PART_ADJ || (word.part & 255) == host::PART_SUBSADJ) &&
         (word.flexio == host::FLX_MSIN || word.flexio == host::FLX_FSIN);
}

// The partitive en of the sentence was dropped before the word `k` places
// from the cursor (en compraré, n'haurem de comprar).
bool PartitiveDroppedBefore(long k) {
  const long en = zungl.tri_partitive_en;
  const auto number = [](long n) {
    return std::as_const(host::lspals.colTx)[static_cast<std::size_t>(host::lspals.ipa + n)].nordori;
  };
  if (en == 0 || host::lspals.ipa + k < 0 || number(k) < en) return false;
  // The en itself is out of the word list: the source number of the first
  // word before the verb that is below its own tells where it stood.
  for (long n = k - 1; n >= k - kPartitiveReach; --n) {
    if (host::lspals.ipa + n < 0 || number(n) < en) return true;
    if (host::InList(zungen::PalabraOri(n), kSentenceEnds)) return false;
  }
  return false;
}

// de after a verb whose partitive en was dropped, before a plural adjective
// that ends its clause or is joined to another, opens what stands for the
// noun en left out, which Spanish says with no de (n'haurem de comprar de
// noves: tendremos que comprar nuevas; n'hi ha de blancs i de negres: hay
// blancos y negros), also past a word of degree (n'hi ha de molt bons: hay
// muy buenos).  A singular adjective there may tell when (en menjava de
// petit: comía de pequeño), as an age of life does, and de nou is again.
bool PluralAdjectiveForTheNounLeftOut() {
  const long adjective =
      !host::LineEndAfter(1) && host::InListLowered(zungen::PalabraOri(1), kDegreeBeforeAdjective) ? 2 : 1;
  if (!PluralAdjectiveAt(adjective) && !GradedSingularAdjectiveAt(adjective)) return false;
  if (host::InListLowered(zungen::PalabraOri(adjective), kAgesOfLife)) return false;
  // What follows ends the clause or opens a complement of the verb (de
  // noves abans de l'estiu), of a preposition or an adverb, but for the de
  // of a complement of the adjective.
  if (!host::LineEndAfter(adjective)) {
    const std::string after = host::LCase(zungen::PalabraOri(adjective + 1));
    const int part = CatalanClass(after) & 255;
    if (!host::InList(after, kAdjectiveJoins) && !host::InList(after, kSentenceEnds) &&
        ((part != host::PART_PREP && part != host::PART_ADV) || OpensDe(after)))
      return false;
  }
  if (host::LineEndAfter(-1)) return false;
  // An adjective joined to others or listed after them, the de of each
  // already gone (de blancs i de negres; de vermells, de blaus i de verds):
  // the verb stands before the first.
  long verb = -1;
  for (long n = 0; n < kPartitiveReach && host::InListLowered(zungen::PalabraOri(verb), kAdjectiveJoins) &&
                   PluralAdjectiveAt(verb - 1);
       ++n)
    verb -= 2;
  std::string word = host::LCase(zungen::PalabraOri(verb));
  // The en elided onto the verb goes with it (n'inventava de nous: inventaba
  // nuevos).
  if (word.size() > 2 && word[1] == '\'') word.erase(0, 2);
  if (const std::size_t pronouns = word.find_first_of("-'", 2); pronouns != std::string::npos) word.resize(pronouns);
  return CatalanVerb(word).verb && PartitiveDroppedBefore(verb);
}

// How far back the side of an argument that de l'altra answers is looked for.
constexpr long kFarthestFirstSide = 40;

// de l'altra after a pause answers a por una parte before it in its sentence
// (D'una banda és car, de l'altra és lent: Por una parte es caro, por la otra
// es lento); the words before are Spanish already.
bool AnswersTheFirstSide() {
  if (!host::EqualIgnoringCase(zungl.paltext(1), "l'altra") || host::LineEndAfter(0)) return false;
  const std::string before = zungen::Palabra(-1);
  if (before != "," && before != ";") return false;
  for (long k = -2; k > -kFarthestFirstSide; --k) {
    const std::string word = host::LCase(zungen::Palabra(k));
    if (word.empty() || word == "." || word == "!" || word == "?") return false;
    if (word == "parte" && host::LowersTo(zungen::Palabra(k - 1), "una") &&
        host::LowersTo(zungen::Palabra(k - 2), "por"))
      return true;
  }
  return false;
}

}  // namespace

bool TriReDe() {
  const int tipoletra = zungl.infcomplact.tipoletra;
  if (AnswersTheFirstSide()) {
    WriteInCase("por", tipoletra);
    return SI;
  }
  if (DeOfTheNounLeftOut()) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);  // the adjective is the next word translated
    // Standing for the noun, algún and ningún take their full form (si en
    // veieu algun de trencat: alguno roto, not algún roto).
    const std::string before = zungl.paltext(0);
    const auto row = std::ranges::find(kFullForms, host::LCase(before), &FullForm::cut);
    if (row != std::end(kFullForms)) {
      zuncorr::CoInfCompl();
      WriteInCase(row->full, zuncorr::VerMayuscula(before));
    }
    return SI;
  }
  if (PluralAdjectiveForTheNounLeftOut()) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);  // the adjective is the next word translated
    return SI;
  }
  // quedar de before an infinitive agrees on what to do: quedar en (hem
  // quedat de veure'ns: hemos quedado en vernos); before a noun it stays
  // (es va quedar de pedra: se quedó de piedra).
  if (SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive == "quedar" && InfinitiveAhead()) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  // A verb that takes its infinitive without "de" (decidió marchar).
  if (TakesInfinitiveWithoutDe(zungl.paldic(1))) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);  // the infinitive is the next word translated
    return SI;
  }
  if (zungl.paldic(1) == "el" && zuntrad::TrPart(zungl.paldic(2), 0).flexio == host::FLX_MSIN) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    WriteInCase("del", tipoletra);
    return SI;
  }
  return NO;
}

bool TakesDeIn(std::string_view spanish) {
  if (zungl.paldic(1) == "de") {
    const int tipoletra = zungl.infcomplact.tipoletra;
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    WriteInCase(spanish, tipoletra);
    return SI;
  }
  // des d'ahir: the elided "de" joins "des", the word it was joined to stays
  // for the driver, in the letter case of the whole elided text.
  if (host::LCase(zungl.paltext(1)).starts_with(kElidedDe)) {
    zungen::DamePalabra(1);
    const std::string elided = zungl.paltext(0);
    zungen::ModificaPalabra(zuncorr::PonMayuscula(host::Mid(elided, 3), zuncorr::VerMayuscula(elided)),
                            host::MODO_MODIFICAR);
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteInCase(spanish, zungl.infcomplact.tipoletra);
    return SI;
  }
  // des d'1: before a figure the elided "de" and its apostrophe are words
  // of their own, which go.
  if (host::LowersTo(zungen::Palabra(1), "d") && zungen::Palabra(2) == "'" && host::IsNumeric(zungen::Palabra(3))) {
    const int tipoletra = zungl.infcomplact.tipoletra;
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // the d; the apostrophe is now current
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // the apostrophe; the figure is now current
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteInCase(spanish, tipoletra);
    return SI;
  }
  return NO;
}

bool TriReDes() {
  // des before a masculine noun, with no de after it,
  // is de and the article of the Balearic islands joined (a s'altra banda
  // des poble: al otro lado del pueblo; des nins: de los niños).
  const std::string next = host::LCase(zungl.paltext(1));
  if (!OpensDe(next)) {
    const zuntrad::PartFlexio word = CatalanWord(1);
    const int part = word.part & 255;
    if ((part == host::PART_SUBS || part == host::PART_SUBSADJ) &&
        (word.flexio == host::FLX_MSIN || word.flexio == host::FLX_MPLU)) {
      WriteInCase(word.flexio == host::FLX_MPLU ? "de los" : "del", zungl.infcomplact.tipoletra);
      return SI;
    }
  }
  return TakesDeIn("desde");
}

namespace {

// The Catalan conjunctions that join a place adverb to the next (dins i
// fora: dentro y fuera; davant o darrere: delante o detrás).
constexpr std::string_view kAdverbJoins[] = {"i", "o"};
static_assert(std::ranges::is_sorted(kAdverbJoins));

// The Catalan words that open no noun phrase but the verb's own words: the
// negation, adverbs of time and the weak pronouns that stand before their
// verb (allà dins no hi ha res: allí dentro no hay nada).
constexpr std::string_view kBeforeTheVerb[] = {"encara", "hi", "ho", "ja", "li", "mai", "no", "sempre", "també"};
static_assert(std::ranges::is_sorted(kBeforeTheVerb));

// Nothing follows the word at the cursor in its clause: the line or the
// clause ends after it, a conjunction joins it to the next, or the verb's
// words follow it.  A word that is a preposition and an adverb is then the
// adverb (posa les cadires dins: pon las sillas dentro; seu davant:
// siéntate delante; aquí dins no hi ha res: aquí dentro no hay nada).
bool NothingFollowsInItsClause() {
  if (host::LineEndAfter(0)) return true;
  const std::string next = host::LCase(zungen::Palabra(1));
  return next.empty() || std::ranges::binary_search(zuntrad::kClauseEnds, std::string_view(next)) ||
         std::ranges::binary_search(kAdverbJoins, std::string_view(next)) ||
         std::ranges::binary_search(kBeforeTheVerb, std::string_view(next));
}

// The word after the cursor is a conjugated verb, no noun of place that
// spells a verb form (ací dins fa calor: aquí dentro hace calor; per dins és
// blau: por dentro es azul; but dins casa: dentro de casa).
bool ConjugatedVerbFollows() {
  if (host::LineEndAfter(0) || IsNounOfPlace(CatalanWord(1).part)) return false;
  const VerbReading verb = CatalanVerb(host::LCase(zungen::Palabra(1)));
  return verb.verb && !host::IsNonFinitePerson(verb.persona);
}

}  // namespace

bool TriReDins() {
  if (NothingFollowsInItsClause() || ConjugatedVerbFollows()) {
    WriteInCase("dentro", zungl.infcomplact.tipoletra);
    return SI;
  }
  return TakesDeIn("dentro de");
}

namespace {

// The Catalan demonstratives, which davant d' faces as Spanish ante does,
// with no de (davant d'aquesta situació: ante esta situación).
constexpr std::string_view kDemonstratives[] = {"això",    "allò",    "aquell",   "aquella", "aquelles", "aquells",
                                                "aquest",  "aquesta", "aquestes", "aquests"};
static_assert(std::ranges::is_sorted(kDemonstratives));

}  // namespace

namespace {

// The Catalan place adverbs that open a noun phrase with no de, where
// Spanish writes one, and their Spanish (darrere la porta: detrás de la
// puerta; damunt l'armari: encima del armario).
struct PlaceAdverb {
  std::string_view catalan, spanish;
};
constexpr PlaceAdverb kPlaceAdverbsWithoutDe[] = {{"damunt", "encima de"}, {"darrere", "detrás de"}};
static_assert(std::ranges::is_sorted(kPlaceAdverbsWithoutDe, {}, &PlaceAdverb::catalan));

// The Catalan article elided before a noun (l'armari).
constexpr std::string_view kElidedArticle = "l'";

}  // namespace

bool TriReDarrere() {
  if (NothingFollowsInItsClause()) return NO;
  const std::string next = host::LCase(zungl.paltext(1));
  // A de written after the adverb is the set phrases' (darrere de la casa).
  if (next == "de" || next.starts_with(kElidedDe)) return NO;
  // An article or a demonstrative opens the noun phrase; a possessive alone
  // after the adverb is its pronoun (darrere meu: detrás mío).
  const int part = CatalanWord(1).part & 255;
  if (!next.starts_with(kElidedArticle) && part != host::PART_ART && !host::InList(next, kDemonstratives)) return NO;
  const auto row =
      std::ranges::find(kPlaceAdverbsWithoutDe, host::LCase(zungl.paltext(0)), &PlaceAdverb::catalan);
  if (row == std::end(kPlaceAdverbsWithoutDe)) return NO;
  WriteInCase(row->spanish, zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan verbs after whose forms tret is the participle of treure,
// taken out (ha tret la pilota de la bossa: ha sacado; va ser tret de
// l'equip: fue sacado del equipo).
constexpr std::string_view kBeforeTheParticiple[] = {"estar", "haver", "ser", "ésser"};
static_assert(std::ranges::is_sorted(kBeforeTheParticiple));

// de with the article in one, and the article it leaves after tret.
struct DeWithArticle {
  std::string_view joined, article;
};
constexpr DeWithArticle kDeWithTheArticle[] = {{"del", "el"}, {"dels", "els"}};
static_assert(std::ranges::is_sorted(kDeWithTheArticle, {}, &DeWithArticle::joined));

}  // namespace

bool TriReTret() {
  if (host::LineEndAfter(0)) return TriRePalDu();
  if (!host::LineEndAfter(-1)) {
    // The verb before may carry its weak pronouns, elided before it or
    // written after it (l'havia tret, haver-lo tret).
    std::string before = host::LCase(zungen::PalabraOri(-1));
    if (const std::size_t elided = before.rfind('\''); elided != std::string::npos) before.erase(0, elided + 1);
    before.resize(std::min(before.find('-', 1), before.size()));
    if (host::InList(CatalanVerb(before).infinitive, kBeforeTheParticiple)) return TriRePalDu();
    // After a determiner or an adjective it is the noun, a shot or a
    // feature (un bon tret de porta; un tret de caràcter).
    const int part = CatalanClass(before) & 255;
    if (IsDeterminer(part) || part == host::PART_ADJ) return TriRePalDu();
  }
  const int tipoletra = zungl.infcomplact.tipoletra;
  const std::string next = host::LCase(zungl.paltext(1));
  const auto joined = std::ranges::find(kDeWithTheArticle, next, &DeWithArticle::joined);
  if (joined == std::end(kDeWithTheArticle)) return TakesDeIn("excepto") || TriRePalDu();
  // del and dels leave their article, which is translated as its own word.
  zungen::DamePalabra(1);
  zungen::ModificaPalabra(zuncorr::PonMayuscula(joined->article, zuncorr::VerMayuscula(zungl.paltext(0))),
                          host::MODO_MODIFICAR);
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  WriteInCase("excepto", tipoletra);
  return SI;
}

bool TriReRespecte() {
  if (host::LineEndAfter(0) || !host::LCase(zungl.paltext(1)).starts_with(kElidedDe)) return NO;
  // After a determiner or de it is the noun (el respecte d'en Joan: el
  // respeto de Joan; falta de respecte d'alguns).
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (!host::LineEndAfter(-1) && (before == "de" || IsDeterminer(CatalanClass(before)))) return NO;
  WriteInCase("respecto", zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReDavant() {
  if (NothingFollowsInItsClause()) {
    WriteInCase("delante", zungl.infcomplact.tipoletra);
    return SI;
  }
  const std::string next = host::LCase(zungl.paltext(1));
  if (!next.starts_with(kElidedDe)) return TriRePalDu();
  const bool demonstrative = std::ranges::binary_search(kDemonstratives, std::string_view(next).substr(2));
  return TakesDeIn(demonstrative ? "ante" : "delante de");
}

}  // namespace zuntradi
