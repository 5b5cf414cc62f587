// Spanish contracts the prepositions a and de with the article el: de el
// libro is del libro, a el cine al cine.  The Catalan "de" before an
// infinitive, elided or not, is no preposition after some verbs (va decidir
// d'anar: decidió ir) and "a" after others (proveu d'establir: probad a
// establecer); "hay de" before an infinitive is "debe" (hi ha d'haver: debe
// haber), and "hay" before a participle is the "ha" of a compound tense (hi
// ha hagut: ha habido).
#include <algorithm>
#include <cctype>
#include <iterator>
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
#include "zungen/rule_tables.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "host/wordlist.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

struct Contraction {
  std::string_view preposition, contraction;
};
constexpr Contraction kContractions[] = {{"a", "al"}, {"de", "del"}};
static_assert(std::ranges::is_sorted(kContractions, {}, &Contraction::preposition));

constexpr std::string_view kDe = "de";
// The Spanish verbs after which "de" and an infinitive is "a" and the
// infinitive (the rule class de2); after those of the class de1 the "de"
// goes.
constexpr std::string_view kDeIsA = "de2";
constexpr std::string_view kDeGoes = "de1";
constexpr std::string_view kHay = "hay";
constexpr std::string_view kDebe = "debe";
constexpr std::string_view kHa = "ha";
// The participle of haver itself, after hay always that of a compound
// tense (hi ha hagut: ha habido).
constexpr std::string_view kHagut = "hagut";

// Another participle after hay is of a compound tense where a weak pronoun
// stands before hay (s'hi ha creat: se ha creado; ens hi ha convidat: nos ha
// invitado), an adverb follows it (hi ha anat sovint: ha ido a menudo) or
// nothing does in its clause (hi ha anat.: ha ido.), a subject opens the clause before it or a noun with no
// determiner follows it (hi ha trobat feina: ha encontrado trabajo); before
// a noun phrase with its determiner it says what there is (no hi ha instal·lat cap paquet: no hay instalado ningún paquete),
// before a span of time how long or how often (hi ha viscut tres anys: ha
// vivido tres años).
// How far back over a noun phrase before hay its opening is sought.
constexpr long kSubjectReach = 6;

// A noun phrase that opens its clause right before hay is the subject of a
// compound tense (l'oposició hi ha votat en contra: la oposición ha votado
// en contra); one after a preposition says where there is something (a la
// carpeta hi ha instal·lat...: en la carpeta hay instalado...).
bool SubjectBeforeHay() {
  const int noun = zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-2)), 0).part & 255;
  if (noun != host::PART_SUBS && noun != host::PART_SUBSADJ) return false;
  for (long k = 3; k <= kSubjectReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(-k));
    if (word.empty() || std::ranges::binary_search(zuntrad::kClauseEnds, std::string_view(word))) return true;
    const int part = zuntrad::TrPartVal(word, 0).part & 255;
    if (part == host::PART_CONJ) return true;
    if (part != host::PART_ART && part != host::PART_DET && part != host::PART_ADJ && part != host::PART_SUBSADJ)
      return false;
  }
  return false;
}

// The Spanish verbs of going and coming that take no object, and caber, of
// fitting into a room: a participle of one after hay is always of a
// compound tense, since nothing can lie there so done (hi ha arribat molta
// gent: ha llegado mucha gente; hi ha vingut el metge: ha venido el médico;
// no hi ha cabut: no ha cabido, though the Valencian el cabut is a
// festival figure).
constexpr std::string_view kComingAndGoing[] = {"acudir", "caber", "caer", "entrar", "huir", "ir", "llegar",
                                                "pasar", "regresar", "salir", "venir", "volver"};
static_assert(std::ranges::is_sorted(kComingAndGoing));

// The Spanish verbs of having, perceiving, doing and saying: a participle of
// one after hay is of a compound tense, since it tells no state that what
// there is lies in (no hi ha tingut cap problema: no ha tenido ningún
// problema; no hi ha vist res: no ha visto nada).
constexpr std::string_view kDoneToNoState[] = {"decir", "hacer", "notar", "oír",  "sentir",
                                               "sufrir", "tener", "ver"};
static_assert(std::ranges::is_sorted(kDoneToNoState));

// The Catalan indefinite pronouns of people: after a participle that
// spells a noun too they are its subject or its object, never what there is
// (hi ha convidat tothom: ha invitado a todo el mundo).
constexpr std::string_view kIndefinitePeople[] = {"algú", "ningú", "tothom"};
static_assert(std::ranges::is_sorted(kIndefinitePeople));

bool CompoundTenseAfterHay(const std::string& catalan) {
  if (host::LCase(catalan) == kHagut) return true;
  const std::string infinitive = zuntradi::SpanishVerb(host::LCase(zungl.paldic(0))).infinitive;
  if (host::InList(infinitive, kComingAndGoing) || host::InList(infinitive, kDoneToNoState)) return true;
  // After a weak pronoun a participle that spells a noun or an adjective too
  // is of the compound tense all the same (ens hi ha convidat: nos ha
  // invitado, though el convidat is a guest).
  const bool pronoun_before =
      std::ranges::binary_search(zuntrad::kSpanishWeakPronouns, std::string_view(host::LCase(zungl.paldic(-2))));
  if (pronoun_before && zuntradi::InvariableParticiple(catalan)) return true;
  if (host::InListLowered(zungen::PalabraOri(1), kIndefinitePeople) && zuntradi::InvariableParticiple(catalan))
    return true;
  if (!zuntradi::CompoundTenseParticiple(catalan)) return false;
  if (SubjectBeforeHay()) return true;
  if ((zuntradi::CatalanClass(zungl.paldic(1)) & 255) == host::PART_ADV) return true;
  if (zuntradi::TellsTime(host::LCase(zungen::PalabraOri(1)), host::LCase(zungen::PalabraOri(2)))) return true;
  if ((zuntradi::CatalanClass(host::LCase(zungen::PalabraOri(1))) & 255) == host::PART_SUBS) return true;
  const std::string next = zungl.paltext(1);
  return next.empty() || std::ispunct(static_cast<unsigned char>(next.front()));
}

// The Spanish verbs that have a quantity of things to be done, and the word
// that puts the infinitive after the quantity: tengo muchas cosas que
// hacer, no hay nada que decir; queda mucho por hacer.
struct LeftToDo {
  std::string_view verb, word;
};
constexpr LeftToDo kLeftToDo[] = {{"faltar", "por"}, {"haber", "que"}, {"quedar", "por"}, {"tener", "que"}};
static_assert(std::ranges::is_sorted(kLeftToDo, {}, &LeftToDo::verb));
// The prepositions that Catalan puts before what is left to do: per, per
// a (para) and a (falta molt a venir: falta mucho por venir).
constexpr std::string_view kBeforeWhatIsLeft[] = {"a", "para"};
static_assert(std::ranges::is_sorted(kBeforeWhatIsLeft));
// The quantities (rule class pq1: nada, mucho, cosas) and how far back,
// over the quantity and its determiner, their verb is sought.
constexpr std::string_view kQuantity = "pq1";
constexpr long kLeftToDoReach = 5;

// The word of kLeftToDo of the verb among the words before the quantity at
// -2, within its clause; "" when none is.  An infinitive between them is
// the verb the quantity grades, and the infinitive after it tells a
// purpose (hay que trabajar mucho para conseguirlo: not que conseguirlo;
// tengo que estudiar mucho para aprobar).  A participle is the verb of a
// compound tense, whose haber is no verb of having (no he tenido nada que
// hacer; but no ha hecho nada para arreglarlo).
std::string_view WordOfWhatIsLeftToDo() {
  for (long k = 3; k <= kLeftToDoReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(-k));
    if (word.empty() || std::ispunct(static_cast<unsigned char>(word.front()))) break;
    const zuntradi::VerbReading verb = zuntradi::SpanishVerb(word);
    if (verb.persona == host::VB_INF) break;
    const std::string infinitive = verb.infinitive;
    const auto row = std::ranges::lower_bound(kLeftToDo, std::string_view(infinitive), {}, &LeftToDo::verb);
    if (row != std::end(kLeftToDo) && row->verb == infinitive) return row->word;
    if (verb.persona.starts_with(host::VB_PRT)) break;
  }
  return "";
}

}  // namespace

void Tr2iParaInfinitivo() {
  if (!host::InListLowered(zungl.paldic(-1), kBeforeWhatIsLeft) ||
      zuntradi::SpanishVerb(zungl.paldic(0)).persona != host::VB_INF)
    return;
  if (!zungen::VerReglaPalId(host::LCase(zungl.paldic(-2)), kQuantity)) return;
  const std::string_view word = WordOfWhatIsLeftToDo();
  if (word.empty()) return;
  zungen::DamePalabra(-1);  // onto para
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(word, zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

void Tr2iDeInfinitivo() {
  // The infinitive may carry its weak pronouns (he provat de convertir-los:
  // he probado a convertirlos).
  if (zungl.paldic(-1) != kDe || zuntradi::SpanishVerbAndPronouns(zungl.paldic(0)).verb.persona != host::VB_INF)
    return;
  const zuntradi::VerbReading verb = zuntradi::SpanishVerb(host::LCase(zungl.paldic(-2)));
  // A noun of the verb's spelling after its determiner (el intento de
  // eliminar) keeps its de.
  if (zuntradi::IsDeterminer(zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-3)), 0).part)) return;
  // hay de and an infinitive is the haver of obligation that hi ha de
  // stands for (hi ha d'haver un indicador): debe and the infinitive.
  const bool obligation = host::LCase(zungl.paldic(-2)) == kHay;
  const bool goes = obligation || zuntradi::Marked(verb, kDeGoes);
  if (!goes && !zuntradi::Marked(verb, kDeIsA)) return;
  if (!obligation && zuntradi::PronominalKeepsDe(-2)) return;  // no os olvidéis de ir
  if (obligation) {
    zungen::DamePalabra(-2);  // onto hay
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(kDebe, zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
  } else {
    zungen::DamePalabra(-1);  // onto de
  }
  if (goes) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // the infinitive is current again
    zungen::DamePalabra(0);
  } else {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("a", zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
  }
  zuncorr::CoInfCompl();
}

void Tr2iHayParticipio() {
  if (host::LCase(zungl.paldic(-1)) != kHay) return;
  if (!zuntradi::SpanishVerb(host::LCase(zungl.paldic(0))).persona.starts_with(host::VB_PRT)) return;
  const long at = host::lspals.ipa;
  if (at < 0 || at >= static_cast<long>(host::lspals.colTx.size())) return;
  if (!CompoundTenseAfterHay(host::lspals.colTx[static_cast<std::size_t>(at)].palori)) return;
  zungen::DamePalabra(-1);  // onto hay
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(kHa, zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

void Tr2iContraccion() {
  if (zungl.paldic(-1) != "el") return;
  const std::string preposition = zungl.paldic(-2);
  const auto it = std::ranges::lower_bound(kContractions, std::string_view(preposition), {}, &Contraction::preposition);
  if (it == std::end(kContractions) || it->preposition != preposition) return;
  zungen::DamePalabra(-2);  // onto the preposition
  const std::string text = zuncorr::PonMayuscula(it->contraction, zuncorr::VerMayuscula(zungl.paltext(0)));
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the article's record takes the contraction
  zuncorr::ModiPalabra(text, host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
}

namespace {

constexpr std::string_view kOler = "oler";
// How far back over the first member the "a" after oler is looked for (a
// pan tostado con mantequilla y de).
constexpr long kSmellReach = 7;
constexpr std::string_view kMemberJoints[] = {"o", "y"};
static_assert(std::ranges::is_sorted(kMemberJoints));

// The adverbs of how a thing smells, which fer pudor and fer bona olor
// give after oler (fa pudor de peix: huele mal a pescado).
constexpr std::string_view kHowItSmells[] = {"bien", "mal"};
static_assert(std::ranges::is_sorted(kHowItSmells));

// A form of oler ends at the word `k` places from the cursor, or one of
// those adverbs after it.
bool OlerAt(long k) {
  if (host::LineEndAfter(k)) return false;
  const std::string word = host::LCase(zungen::PalabraEnLista(k));
  if (host::InList(word, kHowItSmells)) return OlerAt(k - 1);
  return zuntradi::SpanishVerb(word).infinitive == kOler;
}

// The "de" before the cursor, after the joint at -2, opens the second member
// of what oler smells of: the first member's "a" stands right after oler.
bool SecondMemberOfASmell() {
  if (!host::InListLowered(zungl.paldic(-2), kMemberJoints)) return false;
  for (long k = -3; k >= -kSmellReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || std::ranges::binary_search(zuntrad::kClauseEnds, std::string_view(word))) return false;
    if (word == "a" || word == "al") return OlerAt(k - 1);
  }
  return false;
}

}  // namespace

void Tr2iOlerA() {
  if (zungl.paldic(-1) != kDe || host::LineEndAfter(-2)) return;
  if (!OlerAt(-2) && !SecondMemberOfASmell()) return;
  zungen::DamePalabra(-1);  // onto de
  zuncorr::ModiPalabra(zuncorr::PonMayuscula("a", zuncorr::VerMayuscula(zungl.paltext(0))), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

void Tr2iEnCasa() {
  if (!host::EqualIgnoringCase(zungl.paldic(0), "a") || !host::EqualIgnoringCase(zungl.paldic(1), "casa")) return;
  // The verb may carry its pronouns (queda't a casa: quédate en casa).
  const zuntradi::VerbReading verb = zuntradi::SpanishVerbAndPronouns(host::LCase(zungl.paldic(-1))).verb;
  if (!host::InList(verb.infinitive, zuntradi::kSpanishBeingSomewhere) &&
      !zuntradi::StaysBefore())
    return;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula("en", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
}

}  // namespace zuntrad2i
