// Spanish writes the conjunction y as e before a word that begins with the
// sound i (e iglesia, e historia), and o as u before one that begins with o
// (u otro, u hombre); antes and después compare with que alone where no
// clause follows (abans que l'adreça final: antes que la dirección final)
// and after a verb of saying, whose adverbs they are (va dir després que
// era tard: dijo después que era tarde);
// the que that opens a Catalan question asks nothing Spanish says (Que
// vens?: ¿Vienes?).
#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/verb_readings.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

// Beginnings of the sound i; hi before another vowel is a diphthong that
// begins with the sound y (y hielo, y hiato), and keeps y.
constexpr std::string_view kSoundI[] = {"hi", "hí", "i", "í"};
constexpr std::string_view kDiphthongHi[] = {"hia", "hie", "hio", "hiu"};
// Beginnings of the sound o; the h is silent (u hombre, u hotel).
constexpr std::string_view kSoundO[] = {"ho", "hó", "o", "ó"};
static_assert(std::ranges::is_sorted(kSoundI) && std::ranges::is_sorted(kDiphthongHi) &&
              std::ranges::is_sorted(kSoundO));

bool BeginsWithOneOf(std::string_view word, std::span<const std::string_view> beginnings) {
  return std::ranges::any_of(beginnings, [word](std::string_view b) { return word.starts_with(b); });
}

// The conjunction before the current word becomes `letter`, in its own
// letter case (Y: E); the window is reloaded on the current word.
void RewriteConjunction(std::string_view letter) {
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(letter, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

// The Spanish adverbs of time that take "de que" before a clause and
// "que" before what they compare with (antes de que llegue; antes que
// la dirección final).
constexpr std::string_view kBeforeOrAfter[] = {"antes", "después"};
static_assert(std::ranges::is_sorted(kBeforeOrAfter));
constexpr std::string_view kBefore = "antes";
// The Spanish verbs of saying, knowing and finding out whose "que" opens
// what is said or known: antes or después right after one of them is its
// adverb, not a conjunction of time (dijo después que la victoria era
// importante; explicó antes que no vendría).
constexpr std::string_view kSayingVerbs[] = {
    "aclarar",   "admitir",  "advertir", "afirmar",  "anunciar",  "asegurar",  "añadir",    "comentar",
    "comprender", "confesar", "confirmar", "contar",  "creer",     "decir",     "declarar",  "descubrir",
    "entender",  "escribir", "explicar", "indicar",  "pensar",    "precisar",  "prometer",  "reconocer",
    "recordar",  "reiterar", "repetir",  "responder", "revelar",  "saber",     "señalar",   "subrayar",
    "ver"};
static_assert(std::ranges::is_sorted(kSayingVerbs));
// How far ahead the verb of the clause after que is looked for.
constexpr long kClauseReach = 12;

// The Catalan weak pronouns written apart, which stand before a verb.
constexpr std::string_view kWeakPronouns[] = {"el",  "els", "em", "en", "ens", "es", "et", "hi", "ho",
                                              "la",  "les", "li", "me", "ne",  "se", "te", "us"};
static_assert(std::ranges::is_sorted(kWeakPronouns));

// A determiner, or an article joined to its preposition (del, al, pel),
// makes the word after it a noun (la sortida del sol).
bool OpensNounPhrase(int part) { return zuntradi::IsDeterminer(part) || (part & 255) == host::PART_CONTR; }

// A verb form that the word tables hold as no noun (the conjugated forms
// are read from the verb tables alone) makes the determiner before it no
// determiner: an article that is also a weak pronoun (el, la, els, les) is
// the pronoun (abans que una patrulla el pogués aturar), and a quantity
// stands for its noun (després que tots haguessin marxat); a noun that is
// a verb form too stays the determiner's (la data).
bool VerbOnly(std::string_view word) {
  const int part = zuntrad::TrPart(word, 0).part;
  return part == 0 || (part & host::PART_VERB) == host::PART_VERB;
}

// A Catalan finite verb stands after the cursor in its clause (up to a mark,
// or the end of a line that the next does not go on from in small
// letters), where a determiner does not make the word a noun (la data,
// l'entrada); or a weak pronoun that opens it and is no article (que es
// produeixi, que s'acabi).  `subjunctive` tells whether that verb is in the
// subjunctive (després que acabés la reunió), which makes the clause one of
// time rather than what a verb of saying says.
constexpr std::string_view kSubjunctiveTenses[] = {"FIS", "PIS", "PRS"};
static_assert(std::ranges::is_sorted(kSubjunctiveTenses));

bool InTheSubjunctive(const zuntradi::VerbReading& verb) {
  return verb.persona.size() >= 3 && host::InList(verb.persona.substr(0, 3), kSubjunctiveTenses);
}

bool FiniteVerbAhead(bool& subjunctive) {
  const std::string first = host::LCase(zungen::PalabraEnLista(1));
  if (first.starts_with("s'") || first.starts_with("m'") || first.starts_with("t'") ||
      (std::ranges::binary_search(kWeakPronouns, std::string_view(first)) &&
       !zuntradi::IsDeterminer(zuntrad::TrPart(first, 0).part))) {
    // The verb after the pronouns, elided onto it or apart.
    const std::size_t elided = first.find('\'');
    const std::string verb =
        elided != std::string::npos ? first.substr(elided + 1) : host::LCase(zungen::PalabraEnLista(2));
    subjunctive = InTheSubjunctive(zuntradi::CatalanVerb(verb));
    return true;
  }
  for (long k = 1; k <= kClauseReach; ++k) {
    const std::string written = host::LCase(zungen::PalabraEnLista(k));
    if (written.empty() || std::ispunct(static_cast<unsigned char>(written.front()))) return false;
    const std::size_t elided = written.rfind('\'');
    const bool after_article = elided != std::string::npos && (written.starts_with("l'") || written.starts_with("d'"));
    const std::string word = written.substr(elided == std::string::npos ? 0 : elided + 1);
    const zuntradi::VerbReading verb = zuntradi::CatalanVerb(word.substr(0, word.find('-')));
    const bool finite = verb.verb && !verb.persona.starts_with(host::VB_PRT) && verb.persona != host::VB_INF &&
                        verb.persona != host::VB_GER;
    const bool after_determiner = OpensNounPhrase(zuntrad::TrPart(host::LCase(zungen::Palabra(k - 1)), 0).part);
    if (finite && !after_article && (!after_determiner || VerbOnly(word))) {
      subjunctive = InTheSubjunctive(verb);
      return true;
    }
    const std::string next = zungen::Palabra(k + 1);
    if (host::LineEndAfter(k) && (next.empty() || !std::islower(static_cast<unsigned char>(next.front())))) return false;
  }
  return false;
}

// The Spanish word before antes or después (two places before the cursor's
// que) is a verb of saying with no object pronoun lo before it or against
// it: lo is what is said, so the que opens a clause of time (lo dijo
// después de que llegara la policía).
bool AfterVerbOfSaying() {
  const zuntradi::SpanishVerbForm form = zuntradi::SpanishVerbAndPronouns(host::LCase(zungen::PalabraEnLista(-3)));
  if (!form.verb.verb || !std::ranges::binary_search(kSayingVerbs, form.verb.infinitive)) return false;
  return form.pronouns.find("lo") == std::string::npos && !host::EqualIgnoringCase(zungen::PalabraEnLista(-4), "lo");
}

// The Spanish words that may stand between the que that opens a question
// and its verb: no and the weak pronouns (Que no ho saps?: ¿No lo sabes?).
constexpr const auto& kBeforeTheVerb = zuntrad::kSpanishBeforeTheVerb;
// How many of them may stand there (que no te lo dije).
constexpr long kMostBeforeTheVerb = 3;
// The marks after which a sentence opens: those that end one, the em dash
// of a dialogue and the opening quotes (« “).
constexpr std::string_view kSentenceOpeners[] = {"!", ".", "?", "\x93", "\x97", "\xAB"};
static_assert(std::ranges::is_sorted(kSentenceOpeners));

// The word `k` places from the cursor opens its sentence or its line.
bool OpensSentenceAt(long k) {
  const std::string before = zungen::Palabra(k - 1);
  return before.empty() || host::LineEndAfter(k - 1) || host::InList(before, kSentenceOpeners);
}

// The Spanish calls and greetings that open a sentence before a comma and
// the question after it (Hola, que hi ha la Marta?: Hola, ¿está Marta?).
constexpr std::string_view kCallsBeforeAQuestion[] = {"eh",   "escucha", "escuchad", "hola",   "mira",
                                                      "oye",  "perdona", "perdonad", "perdone"};
static_assert(std::ranges::is_sorted(kCallsBeforeAQuestion));

// The word `k` places from the cursor opens its sentence, or follows such a
// call and its comma.
bool OpensQuestionAt(long k) {
  if (OpensSentenceAt(k)) return true;
  return zungen::Palabra(k - 1) == "," && host::InListLowered(zungen::Palabra(k - 2), kCallsBeforeAQuestion) &&
         OpensSentenceAt(k - 2);
}

}  // namespace

void Tr2iQuePregunta() {
  long k = 1;
  while (k <= kMostBeforeTheVerb && host::InListLowered(zungen::PalabraEnLista(-k), kBeforeTheVerb)) ++k;
  // que written so in the Catalan: què is qué, which asks.
  if (!host::LowersTo(zungen::PalabraEnLista(-k), "que") || !host::LowersTo(zungen::PalabraOri(-k), "que")) return;
  if (!OpensQuestionAt(-k) || !zuntradi::QuestionAhead()) return;
  const int pattern = host::CasePattern(zungen::Palabra(-k));
  zungen::DamePalabra(-k);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  // The capital of que goes to the word after it.
  zungen::DamePalabra(0);
  if (pattern == host::TL_PRIMERAMAYUS && host::CasePattern(zungl.paltext(0)) == host::TL_TODOMINUS)
    zungen::ModificaPalabra(zuncorr::PonMayuscula(zungl.paltext(0), host::TL_PRIMERAMAYUS), host::MODO_MODIFICAR);
  zungen::DamePalabra(k - 1);
  zuncorr::CoInfCompl();
}

void Tr2iAntesQue() {
  if (!host::EqualIgnoringCase(zungl.paltext(0), "que") || !host::EqualIgnoringCase(zungl.paltext(-1), "de")) return;
  if (!host::InListLowered(zungl.paltext(-2), kBeforeOrAfter)) return;
  // After a verb of saying, antes or después is its adverb but before a
  // clause of time, whose verb is in the subjunctive (va explicar després
  // que acabés la reunió: explicó después de que acabara la reunión).
  bool subjunctive = false;
  if (FiniteVerbAhead(subjunctive) && (subjunctive || !AfterVerbOfSaying())) {
    // The no after abans que denies nothing (abans que no sigui tard:
    // antes de que sea tarde): Spanish goes without it.
    if (host::LCase(zungen::PalabraEnLista(-2)) == kBefore && host::LowersTo(zungen::PalabraEnLista(1), "no") &&
        !host::LineEndAfter(0)) {
      zungen::DamePalabra(1);
      zungen::ModificaPalabra("", host::MODO_BORRAR);
      zungen::DamePalabra(0);
      zungen::DamePalabra(-1);
      zuncorr::CoInfCompl();
    }
    return;
  }
  zungen::DamePalabra(-1);  // onto de
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

void Tr2iReI() {
  const std::string word = zungl.paldic(0);
  if (!BeginsWithOneOf(word, kSoundI) || BeginsWithOneOf(word, kDiphthongHi)) return;
  RewriteConjunction("e");
}

void Tr2iReO() {
  if (!BeginsWithOneOf(zungl.paldic(0), kSoundO)) return;
  RewriteConjunction("u");
}

}  // namespace zuntrad2i
