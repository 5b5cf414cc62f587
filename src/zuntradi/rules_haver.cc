// The Catalan verb haver in translation into Spanish: haver de + infinitive
// (obligation: deber, and tener que in the simple past, the compound
// tenses and the speaker's own obligation), the compound tenses after an object pronoun, whose participle
// agrees in Catalan and not in Spanish, and after en, which stands for a
// complement with de; and tenir d'infinitive, the obligation too.
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lists.h"
#include "zuntrad/verb_predicates.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_verbs.h"
#include "zuntradi/tradmeci.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

constexpr std::string_view kDe = "de";
constexpr std::string_view kElidedDe = "d'";

// The Spanish object pronouns before haber and the pronoun each leaves
// (lo, la and el all stand for one singular object, and so does the le of a
// person: l'he saludada: la he saludado, l'he saludat: le he saludado); the
// pronouns of the speaker and the listener, with which a Catalan participle
// may agree too, stay as they are (t'he vista: te he visto; m'ha ajudada:
// me ha ayudado).  les, a dative, takes no agreeing participle.
struct ObjectPronoun {
  std::string_view word;
  std::string_view marker;
};
constexpr ObjectPronoun kObjectPronouns[] = {{"el", "la"}, {"la", "la"},   {"las", "las"}, {"le", "la"},
                                             {"lo", "la"}, {"los", "los"}, {"me", "me"},   {"nos", "nos"},
                                             {"os", "os"}, {"te", "te"}};
static_assert(std::ranges::is_sorted(kObjectPronouns, {}, &ObjectPronoun::word));
constexpr std::string_view kSingular = "la";

// The Catalan participles that agree with the object: feminine singular,
// masculine plural, feminine plural (vista, vists, vistes).
constexpr std::string_view kAgreeingParticiples[] = {"PART2", "PART3", "PART4"};
static_assert(std::ranges::is_sorted(kAgreeingParticiples));
constexpr std::string_view kFeminineSingular = "PART2";

// The reading of a Catalan verb form: its person code, "" when it is none.
std::string CatalanReading(std::string_view word) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (!zuntrad::TrEsVb(word, cell)) return "";
  return host::UCase(cell.r()[0].TextOr());
}

// An infinitive after "d'": its text from the third character, in lower
// case, cut before its first hyphen or apostrophe (d'anar-hi: anar).
std::string AfterElidedDe(std::string_view written) {
  std::string word = host::LCase(written.substr(kElidedDe.size()));
  word.resize(std::min(word.size(), word.find_first_of("-'")));
  return word;
}

// The masculine singular of an agreeing participle, from its letters:
// -es and -os go (vistes, presos: vist, pres), then -a or -s (vista, vists),
// and a final d is written t (perduda: perdut).
std::string MasculineSingular(std::string text) {
  if (text.ends_with("os") || text.ends_with("es")) {
    text.resize(text.size() - 2);
  } else if (text.ends_with('a') || text.ends_with('s')) {
    text.pop_back();
  }
  if (text.ends_with('d')) text.back() = 't';
  return text;
}

void WriteCurrent(std::string_view text) {
  zungen::ModificaPalabra(zuncorr::PonMayuscula(text, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
}

// The person codes of haver, by their first letters, whose obligation
// Spanish says with tener que: the simple past, where deber would read as
// a supposition or a duty not met (vam haver de tornar: tuvimos que volver),
// the participle of the compound tenses (hem hagut de: hemos tenido que),
// and the infinitive and the gerund, which deber says badly (sense haver de
// pagar: sin tener que pagar; podrien haver de tancar: podrían tener que
// cerrar; havent de marxar: teniendo que irse), and the subjunctives, a need
// that a clause supposes or grants, where deban reads as a moral duty
// (encara que hagin de matinar: aunque tengan que madrugar; perquè no
// haguessis d'esperar: para que no tuvieras que esperar).
constexpr std::string_view kTenerQueTenses[] = {"GER", "INF", "PART", "PIS", "PPS", "PRS"};

// The person codes of the speaker's own obligation in the present and the
// future, which a Spanish speaker tells with tener que, the need of a
// circumstance (hem d'anar-hi: tenemos que ir; haurem d'esperar: tendremos
// que esperar), and every person of the imperfect, a past need (havia de
// travessar un bosc: tenía que atravesar un bosque), where debía reads as a
// duty or a guess; the other persons keep deber, the duty that instructions
// and messages lay on their reader (heu de reiniciar: debéis reiniciar; s'ha
// de fer: se debe hacer).  The set phrases of haver de say the same.
constexpr std::string_view kSpeakersTenerQue[] = {"FS1",  "FS4",  "PII1", "PII2", "PII3",
                                                  "PII4", "PII5", "PII6", "PRI1", "PRI4"};
static_assert(std::ranges::is_sorted(kSpeakersTenerQue));

// "no" before haver, or before its weak pronoun: the obligation negated
// forbids, which Spanish says with deber (no hem d'anar-hi: no debemos ir),
// where no tener que would take the need away.
bool Negated() {
  const long at = host::lspals.ipa;
  if (at >= 1 && host::EqualIgnoringCase(zungl.paldic(-1), "no")) return true;
  return at >= 2 && host::EqualIgnoringCase(zungl.paldic(-2), "no") &&
         host::InListLowered(zungl.paldic(-1), zuntrad::kSpanishWeakPronouns);
}

bool SaysTenerQue(std::string_view persona) {
  const std::string code = host::UCase(persona);
  return std::ranges::any_of(kTenerQueTenses, [&](std::string_view t) { return code.starts_with(t); }) ||
         (host::InList(code, kSpeakersTenerQue) && !Negated());
}

constexpr std::string_view kQue = "que";

// The Spanish form that haver at the cursor becomes, `spanish` (a form of
// deber or tener), with the Spanish weak pronoun of the one Catalan pronoun
// attached to haver: before a finite form (vaig haver-ho de fer: lo tuve
// que hacer), after the infinitive (haver-ho de fer: tenerlo que hacer);
// none for a group of pronouns, for the gerund and the imperative, and
// without one.
std::string WithPronounOfHaver(std::string_view persona, const std::string& spanish) {
  const std::string person = TriPersonaMeta(persona);
  if (person.empty() || (host::IsNonFinitePerson(person) && person != host::VB_INF) || person.starts_with("IMP"))
    return spanish;
  const VerbAndPronouns split = TriEsVbPron(host::LCase(zungl.paltext(0)), "", "");
  if (!split.flag) return spanish;
  const std::string pronoun = SpanishPronouns(split.pr);
  if (!host::InList(pronoun, zuntrad::kSpanishWeakPronouns)) return spanish;
  return person == host::VB_INF ? spanish + pronoun : pronoun + " " + spanish;
}

// haver + de + infinitive, or haver + d'infinitive, in a tense of tener que:
// the form of tener and "que" over haver, the preposition gone; the cursor
// ends on "que", so that the infinitive is translated next.
bool ObligationWithTener(std::string_view persona) {
  const std::string tener = TriDamePersVb("tener", TriPersonaMeta(persona));
  if (tener.empty()) return NO;
  const bool capitals = zungl.infcomplact.tipoletra == host::TL_TODOMAYUS;
  const std::string que = capitals ? host::UCase(kQue) : std::string(kQue);
  const bool separate = zungl.paldic(1) == kDe;
  WriteCurrent(WithPronounOfHaver(persona, tener));
  if (separate) {
    zungen::DamePalabra(1);
    zungen::ModificaPalabra(que, host::MODO_MODIFICAR);
  } else {
    zungen::ModificaPalabra(que, host::MODO_INSERTAR);
    zungen::DamePalabra(2);
    zuncorr::CoInfCompl();
    zungen::ModificaPalabra(zungl.paltext(0).substr(kElidedDe.size()), host::MODO_MODIFICAR);
    zungen::DamePalabra(-1);
  }
  zuncorr::CoInfCompl();
  return SI;
}

// haver + de + infinitive, or haver + d'infinitive: deber, or tener que.
bool Obligation(std::string_view persona, std::string_view infinitive) {
  if (CatalanReading(infinitive) != host::VB_INF) return NO;
  if (SaysTenerQue(persona)) return ObligationWithTener(persona);
  const std::string deber = TriDamePersVb("deber", TriPersonaMeta(persona));
  if (deber.empty()) return NO;  // no Spanish form for the person: haver is translated as it stands
  const bool separate = zungl.paldic(1) == kDe;
  WriteCurrent(WithPronounOfHaver(persona, deber));
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  if (separate) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
  } else {
    zungen::ModificaPalabra(zungl.paltext(0).substr(kElidedDe.size()), host::MODO_MODIFICAR);
  }
  zungen::DamePalabra(-1);
  return SI;
}

// Object pronoun + haver + verb form: haber, and the participle in the
// masculine singular.
bool CompoundTense(std::string_view persona) {
  const std::string reading = CatalanReading(zungl.paldic(1));
  if (reading.empty()) return NO;
  const auto pronoun = std::ranges::lower_bound(kObjectPronouns, zungl.paldic(-1), {}, &ObjectPronoun::word);
  if (pronoun == std::end(kObjectPronouns) || pronoun->word != zungl.paldic(-1)) return NO;
  const std::string haber = TriDamePersVb("haber", TriPersonaMeta(persona));
  if (haber.empty()) return NO;  // no Spanish form for the person: haver is translated as it stands

  // A singular object is feminine only where the participle says so
  // (l'ha vista: la ha visto; l'ha vist: lo ha visto).
  if (pronoun->marker == kSingular && reading == kFeminineSingular) {
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteCurrent(kSingular);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
  }
  WriteCurrent(haber);
  std::string participle = zungl.paldic(1);
  if (std::ranges::binary_search(kAgreeingParticiples, reading)) participle = MasculineSingular(participle);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(participle, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(-1);
  return SI;
}

// The weak pronoun en elided before haver.
constexpr std::string_view kElidedEn = "n'";

// The Spanish reflexive pronouns and the person digit of each.
struct Reflexive {
  std::string_view pronoun;
  char digit;
};
constexpr Reflexive kReflexives[] = {{"me", '1'}, {"nos", '4'}, {"os", '5'}, {"se", '3'}, {"se", '6'}, {"te", '2'}};
static_assert(std::ranges::is_sorted(kReflexives, {}, &Reflexive::pronoun));

// The Spanish pronoun before haver at the cursor may be the reflexive of a
// person haver's Catalan form reads as: en is then as often part of a
// pronominal verb (no me n'havia adonat: no me había dado cuenta), which
// Spanish says without it.
bool ReflexiveOfHaversPerson() {
  const std::string pronoun = host::LCase(zungl.paldic(-1));
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodval, host::LCase(zungl.paldic(0)), vb)) return false;
  return std::ranges::any_of(kReflexives, [&](const Reflexive& r) {
    return r.pronoun == pronoun && std::ranges::any_of(vb.pers, [&](const std::string& p) {
             return !p.empty() && p.back() == r.digit;
           });
  });
}

// The participle sentit followed by an infinitive whose complement takes
// "de" (n'he sentit parlar): what one has heard spoken of, which en stands for.
bool HeardOfAfterParticiple() {
  return CatalanVerb(zungl.paldic(1)).infinitive == "sentir" && CatalanReading(zungl.paldic(2)) == host::VB_INF &&
         GovernsDe(zungl.paldic(2));
}

// en + haver + the participle of a verb whose complement takes "de": en
// stands for that complement, which Spanish, having no pronoun for it,
// writes out after the participle (n'he parlat: he hablado de ello; li
// n'ha parlat: le ha hablado de ello), or after the infinitive of such a
// verb that sentit hears (n'havien sentit parlar: habían oído hablar de
// ello); a complement with de after them is the one en doubles, written
// once, and the object of the participle is what en is of.  The cursor ends on the last word written.
bool CompoundTenseOfIt(std::string_view persona) {
  if (!host::LCase(zungen::PalabraOri(0)).starts_with(kElidedEn)) return NO;
  if (!CatalanReading(zungl.paldic(1)).starts_with(host::VB_PRT)) return NO;
  const bool heard = HeardOfAfterParticiple();
  if (!heard && !GovernsDe(zungl.paldic(1))) return NO;
  const long last = heard ? 2 : 1;
  const std::string after = heard ? std::string(zungen::PalabraEnLista(last + 1)) : zungl.paltext(last + 1);
  if (OpensDe(host::LCase(after)) || ReflexiveOfHaversPerson()) return NO;
  // The noun phrase after the participle may be its object, which en is of
  // (n'hem defensat les xifres: hemos defendido las cifras).
  if (!heard && EnIsOfTheObjectAfter(1, persona)) return NO;
  const std::string haber = TriDamePersVb("haber", TriPersonaMeta(persona));
  if (haber.empty()) return NO;
  WriteCurrent(haber);
  for (long k = 1; k <= last; ++k) {
    zungen::DamePalabra(1);

    zuncorr::CoInfCompl();
    TradMeci(host::VBMissingArgument, true);
    zungen::DamePalabra(0);
  }
  const std::string verb = zungl.paltext(0);
  WriteInCase(verb + " " + std::string(kOfIt), zuncorr::VerMayuscula(verb));
  return SI;
}

}  // namespace

void ForbiddenPastItsPronouns(long first) {
  const long from = first - host::lspals.ipa;
  if (from != -1 || host::LCase(zungen::PalabraEnLista(0)) != kQue) return;
  const VerbReading tener = SpanishVerb(host::LCase(zungen::PalabraEnLista(from)));
  if (tener.infinitive != "tener" || host::IsNonFinitePerson(tener.persona)) return;
  // The source of tener is haver, with an elided pronoun or none (l'he).
  std::string haver = host::LCase(zungen::PalabraOri(from));
  if (const std::size_t elided = haver.find('\''); elided != std::string::npos) haver.erase(0, elided + 1);
  if (CatalanVerb(haver).infinitive != "haver") return;
  long k = from - 1;
  while (host::InListLowered(zungen::Palabra(k), zuntrad::kSpanishWeakPronouns) && !host::LineEndAfter(k)) --k;
  if (k == from - 1 || !host::EqualIgnoringCase(zungen::PalabraEnLista(k), "no") || host::LineEndAfter(k)) return;
  const std::string deber = TriDamePersVb("deber", tener.persona);
  if (deber.empty()) return;
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // que; the cursor on the infinitive
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  WriteCurrent(deber);
}

bool TriReHaver(std::string_view persona) {
  if (zungl.paldic(1) == kDe) return Obligation(persona, zungl.paldic(2));
  const std::string next = zungl.paltext(1);
  if (host::LCase(host::Left(next, 2)) == kElidedDe) return Obligation(persona, AfterElidedDe(next));
  if (CompoundTenseOfIt(persona)) return SI;
  return CompoundTense(persona);
}

bool TriReTenir(std::string_view persona) {
  const std::string next = zungl.paltext(1);
  if (host::LCase(host::Left(next, 2)) != kElidedDe) return NO;
  if (CatalanReading(AfterElidedDe(next)) != host::VB_INF) return NO;
  return ObligationWithTener(persona);
}

}  // namespace zuntradi
