// The verb rules that choose between two Catalan verbs by the pronouns and
// words around the Spanish one: acordar (recordar, acordar), apoyar
// (recolzar, secundar), bajar (abaixar, baixar), detener (detenir, aturar),
// cruzar (encreuar, creuar), dormir (adormir, dormir), tender (estendre,
// tendir) and quitarse (treure's, not llevar-se); acostarse commanded,
// anar-se'n a dormir; volverse, going back, tornar without its pronoun; and
// asomarse, leaning out, abocar-se.  The words
// before the verb are Catalan, those after it Spanish.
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
#include "zuntrad/lists.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rules_prepositions.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// One candidate: the frame conjugates and writes it.
bool Write(std::string_view verb, std::string_view persona, std::string_view pro) {
  return WriteChosenVerb({{std::string(verb), ""}, {"", ""}}, persona, pro);
}

// --- acordar ---

// The pronouns that make acordar "recordar" on their own (me acuerdo: em
// recordo); "se" needs a "de" ahead (se acuerdan de).
constexpr std::string_view kAcordarPronouns[] = {"em", "ens", "et", "m'", "me", "nos", "os", "t'", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kAcordarPronouns));
constexpr std::string_view kSe[] = {"es", "s'", "se"};
static_assert(std::ranges::is_sorted(kSe));

// The weak pronoun elided onto the verb before, which the window holds as
// one word with it (t'has acordat: has, written t'has), with its
// apostrophe; "" when none is.
std::string ElidedOntoVerbBefore() {
  const std::string written = host::LCase(zungl.paltext(-1));
  const std::size_t apostrophe = written.find('\'');
  if (apostrophe == std::string::npos || apostrophe + 1 == written.size() || !IsCatalanVerbForm(zungl.paldic(-1)))
    return {};
  return written.substr(0, apostrophe + 1);
}

}  // namespace

bool TrReAcordar(std::string_view persona, std::string_view pro) {
  const int next_class = TrPart(zungl.paldic(1), 0).part;
  // A "de" right after the verb, or after one adverb or determiner.
  const bool de_ahead = zungl.paldic(1) == "de" ||
                        (zungl.paldic(2) == "de" &&
                         (next_class == host::PART_ADV || (next_class & 255) == host::PART_DET));
  const std::string& before = zungl.paldic(-1);
  const std::string& two_before = zungl.paldic(-2);
  bool remember = InWords(before, kAcordarPronouns) ||
                  (InWords(two_before, kAcordarPronouns) && IsCatalanVerbForm(before)) ||  // me quiero acordar
                  InWords(pro, kAcordarPronouns) ||
                  InWords(ElidedOntoVerbBefore(), kAcordarPronouns);  // t'has acordat
  // en beside the reflexive stands for what is remembered (no se'n
  // recordava, ens en recordem, se n'ha recordat): recordar-se'n.
  const std::string written_before = host::LCase(zungl.paltext(-1));
  const auto reflexive = [](std::string_view w) { return InWords(w, kAcordarPronouns) || InWords(w, kSe); };
  if (!remember)
    remember = written_before == "se'n" || ((before == "en" || before == "n'") && reflexive(two_before)) ||
               (ElidedOntoVerbBefore() == "n'" && reflexive(two_before));
  if (!remember && de_ahead)
    remember = InWords(before, kSe) || (InWords(two_before, kSe) && IsCatalanVerbForm(before)) || pro == "se" ||
               InWords(ElidedOntoVerbBefore(), kSe);  // s'ha acordat de
  return Write(remember ? "recordar" : "acordar", persona, pro);
}

namespace {

// --- bajar ---

// The Spanish reflexive pronouns and the person digits each goes with.
struct Reflexive {
  std::string_view spanish, digits;
};
constexpr Reflexive kReflexives[] = {{"me", "1"}, {"nos", "4"}, {"os", "5"}, {"se", "36"}, {"te", "2"}};
static_assert(std::ranges::is_sorted(kReflexives, {}, &Reflexive::spanish));

// The tenses whose first and third persons of the singular are one form
// (bajaba, bajara, baje), which the forms read as the first.
constexpr std::string_view kFirstLikeThird[] = {"PII", "PIS", "PRS"};
static_assert(std::ranges::is_sorted(kFirstLikeThird));

// `source`, a Spanish word in small letters, is the reflexive pronoun of
// the person code `persona`'s person (nos before volvimos, me before detuve);
// the digit is the code's last one, which a mark may follow (PRS3%).  se
// before a form of the first person that is also the third's is the third's
// (se bajara).
bool IsOwnReflexive(std::string_view source, std::string_view persona) {
  const auto row = std::ranges::lower_bound(kReflexives, source, {}, &Reflexive::spanish);
  const std::size_t digit = persona.find_last_of("123456");
  if (row == std::end(kReflexives) || row->spanish != source || digit == std::string_view::npos) return false;
  if (source == "se" && persona[digit] == '1' && InWords(host::UCase(persona.substr(0, 3)), kFirstLikeThird))
    return true;
  return row->digits.find(persona[digit]) != std::string_view::npos;
}

// The reflexive pronoun before the verb, of the verb's own person, which
// the first pass wrote in Catalan, is deleted, the verb taking its letter
// case; false, nothing changed, when the word before is none.
bool DropOwnReflexiveBefore(std::string_view persona) {
  if (host::LineEndAfter(-1) || host::IsNonFinitePerson(host::UCase(persona))) return false;
  const std::string source = host::LCase(zungen::PalabraOri(-1));
  if (!IsOwnReflexive(source, persona) || !IsWeakPronounBefore(zungl.paldic(-1))) return false;
  const int tipoletra = zuncorr::VerMayuscula(zungl.paltext(-1));
  zungen::DamePalabra(-1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the cursor on the verb again
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  zungl.infcomplact.tipoletra = tipoletra;  // the verb opens what the pronoun opened
  return true;
}

// The reflexive `pro` written onto the verb is of its own person: any one
// on an infinitive or a gerund (bajarse, bajándote), the person's on a
// command (bájese, bajaos; bájate, whose command of tú is written as the
// third person of the present).
bool OwnReflexiveOnto(std::string_view pro, std::string_view persona) {
  if (host::IsNonFinitePerson(host::UCase(persona)))
    return std::ranges::binary_search(kReflexives, pro, {}, &Reflexive::spanish);
  return IsOwnReflexive(pro, persona) || (pro == "te" && host::UCase(persona) == "PRI3");
}

// Two words after the verb, these make it "go down" (baixar les escales)
// or "take down" what one carries (bajar la basura: baixar les escombraries;
// bajó la maleta: va baixar la maleta) even after an article.
constexpr std::string_view kStairs[] = {"basura",    "bolsa",     "bolsas", "caja",    "cajas",   "equipaje",
                                        "escaleras", "escalones", "maleta", "maletas", "mochila", "mochilas"};
static_assert(std::ranges::is_sorted(kStairs));
constexpr std::string_view kSpanishArticles[] = {"el", "la", "las", "los"};
static_assert(std::ranges::is_sorted(kSpanishArticles));
// The Spanish nouns of a level or an amount, which go down on their own,
// mostly as the subject after the verb (mañana bajarán las temperaturas:
// demà baixaran les temperatures; han bajado los precios: han baixat els
// preus): two words after the verb, past the article, the verb is baixar,
// which also says lowering them (bajar los precios: baixar els preus).
constexpr std::string_view kLevels[] = {"agua",    "aguas",       "cifras",       "consumo", "fiebre", "inflación",
                                        "marea",   "nivel",       "niveles",      "paro",    "precio", "precios",
                                        "presión", "temperatura", "temperaturas", "tensión", "tipos",  "ventas"};
static_assert(std::ranges::is_sorted(kLevels));
// Two words after the verb, a span of time makes the determiner before it
// no object's: the time the going down took (el paro ha bajado este
// trimestre: l'atur ha baixat aquest trimestre).
constexpr std::string_view kSpansOfTime[] = {"año",   "años",   "día",       "días",  "invierno", "mes",   "meses",
                                             "otoño", "primavera", "semana", "semanas", "trimestre", "verano"};
static_assert(std::ranges::is_sorted(kSpansOfTime));
// A number after the verb (a numeral, medio or digits), or un, una and a
// number, is how far something went down, no object (el paro ha bajado un dos por ciento: l'atur ha
// baixat un dos per cent; la temperatura bajó tres grados: va baixar tres
// graus).
bool AmountGoneDown() {
  if (host::LineEndAfter(0)) return false;
  std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next == "un" || next == "una") {
    if (host::LineEndAfter(1)) return false;
    next = host::LCase(zungen::PalabraEnLista(2));
  }
  return InWords(next, kSpanishNumerals) || next == "medio" ||
         (!next.empty() && next.front() >= '0' && next.front() <= '9');
}

// The Spanish nouns of what is taken from the net, and of the places it
// is taken from after de (bajar una aplicación, bajarse la música de
// internet, bajó el archivo de la web).  The music alone is turned down
// (baja la música: abaixa la música).
constexpr std::string_view kThingsDownloaded[] = {
    "aplicaciones", "aplicación", "app",      "apps",      "archivo",  "archivos",  "canciones", "canción",
    "documento",    "documentos", "fichero",  "ficheros",  "foto",     "fotos",     "juego",     "juegos",
    "pdf",          "película",   "películas", "programa", "programas", "vídeo",    "vídeos"};
static_assert(std::ranges::is_sorted(kThingsDownloaded));
constexpr std::string_view kPlacesDownloadedFrom[] = {"internet", "nube", "red", "web"};
static_assert(std::ranges::is_sorted(kPlacesDownloadedFrom));

// The Spanish word `k` places on, in small letters; "" past the line.
std::string SourceAt(long k) { return host::LineEndAfter(k - 1) ? std::string() : host::LCase(zungen::PalabraEnLista(k)); }

// The Catalan forms of the third person of the modals before an infinitive
// with de or without (ha de, han de, deu, deuen, pot, poden).
constexpr std::string_view kModalsOfAThing[] = {"deu", "deuen", "ha", "han", "poden", "pot"};
static_assert(std::ranges::is_sorted(kModalsOfAThing));

// The infinitive at the cursor follows a modal of the third person, with de
// or without, right after a noun of a thing, its subject: the se on it is
// the passive's, which the verb keeps (la persiana debe bajarse: la persiana
// ha d'abaixar-se).  The subject's place, or 0 where there is none.
long SubjectOfAPassiveAfterAModal() {
  const long modal = zungl.paldic(-1) == "de" ? -2 : -1;
  if (host::LineEndAfter(modal - 1) || host::LineEndAfter(modal) || !InWords(zungl.paldic(modal), kModalsOfAThing))
    return 0;
  const std::string subject = modal == -1 ? zungl.paldic(-2) : host::LCase(zungen::PalabraEnLista(-3));
  return TrPartVal(subject, 0).part == host::PART_SUBS ? modal - 1 : 0;
}

}  // namespace

bool TakenFromTheNet() {
  const std::string next = SourceAt(1);
  if (next == "de" || next == "del") {
    const std::string place = SourceAt(2);
    return InWords(place, kPlacesDownloadedFrom) ||
           ((next == "del" || InWords(place, kSpanishArticles)) && InWords(SourceAt(3), kPlacesDownloadedFrom));
  }
  if (InWords(next, kThingsDownloaded)) return true;
  return (InWords(next, kSpanishArticles) || (TrPart(next, 0).part & 255) == host::PART_DET) &&
         InWords(SourceAt(2), kThingsDownloaded);
}

// With a weak pronoun or a direct object the verb is "abaixar" (bajar la
// persiana, lo quiero bajar); going down is "baixar".  Taking a thing from
// the net is "baixar" with whatever pronoun it has, its se the passive's or
// the one of whom it is for (el archivo se bajó de internet: el fitxer es va
// baixar d'internet; me bajo la aplicación: em baixo l'aplicació).  The word after the
// verb is still Spanish and is classed by the Spanish dictionary.
bool TrReBajar(std::string_view persona, std::string_view pro) {
  if (TakenFromTheNet()) return Write("baixar", persona, pro);
  const int next_class = TrPart(zungl.paldic(1), 0).part;
  // Getting off or down oneself is "baixar" alone, the reflexive of the
  // verb's own person gone (bájate del coche: baixa del cotxe; se bajó del
  // autobús: va baixar de l'autobús), unless an object follows (se bajó los
  // pantalones: es va abaixar els pantalons).
  const bool object = next_class == host::PART_PRFEBLE || (next_class & 255) == host::PART_DET ||
                      InWords(zungl.paldic(1), kSpanishArticles);
  const long passive_subject =
      host::UCase(persona) == host::VB_INF && pro == "se" ? SubjectOfAPassiveAfterAModal() : 0;
  // The rubbish taken down is baixar, in the passive too (la basura debe
  // bajarse: les escombraries han de baixar-se).
  if (passive_subject != 0 && InWords(host::LCase(zungen::PalabraOri(passive_subject)), kStairs))
    return Write("baixar", persona, pro);
  if (!object && !pro.empty() && OwnReflexiveOnto(pro, persona) && passive_subject == 0)
    return Write("baixar", persona, "");
  // Before the verb, se is also the passive of taking down (el archivo se
  // bajó bien: es va baixar): only de, what one gets off, tells.
  const bool from = zungl.paldic(1) == "de" || zungl.paldic(1) == "del";
  // So does a subjunctive after a verb and que, which asks someone to get
  // down (le dijo que se bajara enseguida: li va dir que baixés de seguida);
  // the passive has its subject after it (que se bajara la persiana).
  const std::string person = host::UCase(persona);
  const bool asked = (person.starts_with("PRS") || person.starts_with("PIS")) && zungl.paldic(-2) == "que" &&
                     !host::LineEndAfter(-3) && IsCatalanVerbForm(host::LCase(zungen::PalabraEnLista(-3)));
  if (!object && (from || asked) && pro.empty() && DropOwnReflexiveBefore(persona))
    return Write("baixar", persona, "");
  const char* verb = "baixar";
  if (IsWeakPronounBefore(zungl.paldic(-1)) || !pro.empty() || next_class == host::PART_PRFEBLE) {
    verb = "abaixar";
  } else if (IsWeakPronounBefore(zungl.paldic(-2)) && IsCatalanVerbForm(zungl.paldic(-1)) &&
             (TrPart(host::LCase(zungen::PalabraOri(-1)), 0).part & 255) != host::PART_SUBS) {
    // lo quiero bajar: el vull abaixar; not after an article and a noun that
    // spells a verb too (por las tardes bajamos: a la tarda baixem)
    verb = "abaixar";
  } else if (InWords(zungl.paldic(2), kStairs) || InWords(zungl.paldic(2), kSpansOfTime) ||
             InWords(zungl.paldic(2), kLevels) || AmountGoneDown()) {
    verb = "baixar";
  } else if ((next_class & 255) == host::PART_DET || InWords(zungl.paldic(1), kSpanishArticles)) {
    verb = "abaixar";
  }
  return Write(verb, persona, pro);
}

namespace {

// --- subir ---

// The Spanish reflexives of the first and second persons, which no passive
// reading shares (se subió al servidor: the file that was uploaded).
constexpr std::string_view kPersonalReflexives[] = {"me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kPersonalReflexives));

// The word after the verb is a or al, where one gets on or up to.
bool OntoAfter() { return zungl.paldic(1) == "a" || zungl.paldic(1) == "al"; }

// The Spanish strong pronouns of the third person, which name a person, with
// the nouns of a person the dictionary classes as adjectives too (el hermano,
// países hermanos), and the animals that climb onto things of their own (el
// gato se subió al tejado: el gat va pujar a la teulada).
constexpr std::string_view kPersonSubjects[] = {"ella",     "ellas", "ellos",  "hermana", "hermanas",
                                                "hermano", "hermanos", "usted", "ustedes", "él"};
static_assert(std::ranges::is_sorted(kPersonSubjects));
constexpr std::string_view kClimbingAnimals[] = {"ardilla", "gata",  "gatito", "gato",  "gatos",
                                                 "mono",    "perra", "perrito", "perro", "perros"};
static_assert(std::ranges::is_sorted(kClimbingAnimals));

// The Spanish word before "se", on its line, is a noun of a person or of
// such an animal, a name or a strong pronoun, the subject: se is then its
// reflexive, no file is uploaded (el niño se subió a la silla: el nen va
// pujar a la cadira).
bool PersonBeforeSe() {
  if (host::LineEndAfter(-2) || !host::EqualIgnoringCase(zungen::PalabraOri(-1), "se")) return false;
  const std::string written = zungen::PalabraOri(-2);
  const std::string source = host::LCase(written);
  if (source.empty()) return false;
  if (host::InList(source, kPersonSubjects) || host::InList(source, kClimbingAnimals) ||
      TrPart(source, 0).part == host::PART_SUBSPERS)
    return true;
  return written != source && (TrPart(written, 0).part & 255) == host::PART_NOMPR;
}

}  // namespace

// Getting on or up oneself, before a or al, is "pujar" alone, the reflexive
// of the verb's own person gone (me subí al autobús: vaig pujar a
// l'autobús; súbete al coche: puja al cotxe); "se" before a finite form or
// on an infinitive may be the passive of uploading (el archivo se subió al
// servidor) and stays, but for a person's (el niño se subió a la silla);
// so the verb elsewhere, as the dictionary has it.
bool TrReSubir(std::string_view persona, std::string_view pro) {
  if (!OntoAfter()) return NO;
  if (!pro.empty()) {
    const bool personal = std::ranges::binary_search(kPersonalReflexives, pro);
    if (!OwnReflexiveOnto(pro, persona) || (!personal && host::IsNonFinitePerson(host::UCase(persona)))) return NO;
    return Write("pujar", persona, "");
  }
  if (host::LineEndAfter(-1) ||
      (!std::ranges::binary_search(kPersonalReflexives, host::LCase(zungen::PalabraOri(-1))) && !PersonBeforeSe()))
    return NO;
  if (!DropOwnReflexiveBefore(persona)) return NO;
  return Write("pujar", persona, "");
}

bool TrReMandar(std::string_view persona, std::string_view pro) {
  if (host::LineEndAfter(0)) return NO;
  const std::string next = host::LCase(zungl.paldic(1));
  if (TrEsVbInf(next) != SI && !IsSourceInfinitive(next)) return NO;
  return Write("manar", persona, pro);
}

namespace {

// --- detener ---

// The Spanish forms of ser before a participle of detener: the passive,
// whose subject is the one arrested (fue detenido: va ser detingut).
constexpr std::string_view kFormsOfSer[] = {"era",  "eran", "es",  "fue",   "fuera", "fueran", "fueron", "sea",
                                            "sean", "ser",  "será", "serán", "sido",  "siendo", "son"};
static_assert(std::ranges::is_sorted(kFormsOfSer));
// The Spanish weak pronouns before the verb that stand for a person: the
// first and second persons when they are not the verb's own reflexive (me
// detuvieron; me detuve is stopping), and le, les.
constexpr auto& kPersonalObjects = kSpanishPersonPronouns;

}  // namespace

// detener takes a person as its object in arresting (detuvieron al
// ladrón: van detenir el lladre; me detuvieron; fue detenido): "detenir";
// what it stops is a thing, or the subject itself (detuvo el balón: va
// aturar la pilota; se detuvo a mirar; el coche se detuvo): "aturar".  A
// person is "a" or "al" after the verb without an infinitive after them, a
// weak pronoun of a person before it, or ser before its participle.
bool TrReDetener(std::string_view persona, std::string_view pro) {
  // One adverb may stand before the object (detuvo anoche a dos jóvenes).
  const long at = (TrPart(zungl.paldic(1), 0).part & 255) == host::PART_ADV ? 2 : 1;
  const std::string a = host::LCase(zungen::PalabraEnLista(at));
  bool arrest = (a == "a" || a == "al") && !host::LineEndAfter(at - 1) && !host::LineEndAfter(at) &&
                TrEsVbInf(host::LCase(zungen::PalabraEnLista(at + 1))) != SI;
  if (host::IsNonFinitePerson(host::UCase(persona))) {
    arrest = arrest || InWords(host::LCase(zungen::PalabraOri(-1)), kFormsOfSer);
  } else if (!arrest && !host::LineEndAfter(-1)) {
    const std::string source = host::LCase(zungen::PalabraOri(-1));
    arrest = !IsOwnReflexive(source, persona) && InWords(source, kPersonalObjects) &&
             IsWeakPronounBefore(zungl.paldic(-1));
  }
  return Write(arrest ? "detenir" : "aturar", persona, pro);
}

namespace {

// --- apoyar ---

// The Spanish prepositions of what a thing rests on or against (apóyala
// sobre el sillín, apoya la bici en el muro, se apoyó contra la pared).
constexpr std::string_view kRestingPrepositions[] = {"contra", "en", "encima", "sobre"};
static_assert(std::ranges::is_sorted(kRestingPrepositions));
// How many Spanish words after the verb the preposition is sought among.
constexpr long kRestingReach = 5;

// One of kRestingPrepositions follows the verb in its clause, within
// kRestingReach words, before any punctuation mark or que.
bool RestsOnSomething() {
  for (long k = 1; k <= kRestingReach; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || word == "que" || std::ispunct(static_cast<unsigned char>(word[0])) != 0) return false;
    if (InWords(word, kRestingPrepositions)) return true;
  }
  return false;
}

}  // namespace

bool TrReApoyar(std::string_view persona, std::string_view pro) {
  return Write(RestsOnSomething() ? "recolzar" : "secundar", persona, pro);
}

namespace {

// --- cruzar ---

// Weak pronouns before the verb that make it reciprocal or reflexive (se
// cruzaron: es van encreuar), Catalan and Spanish; of the pronouns attached
// to the verb only the Spanish ones count.
constexpr std::string_view kCruzarBefore[] = {"em", "ens", "es", "et", "m'", "me", "nos",
                                              "os", "s'", "se", "t'", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kCruzarBefore));
constexpr std::string_view kCruzarAttached[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kCruzarAttached));

bool IsPronounVal(std::string_view word) { return (TrPartVal(word, 0).part & 255) == host::PART_PRON; }

}  // namespace

bool TrReCruzar(std::string_view persona, std::string_view pro) {
  const std::string first = SplitEnclitic(pro).first;
  const std::string& before = zungl.paldic(-1);
  const std::string& two_before = zungl.paldic(-2);
  const bool reciprocal =
      InWords(before, kCruzarBefore) ||
      (InWords(two_before, kCruzarBefore) && IsPronounVal(before)) ||       // se nos cruzó
      (InWords(two_before, kCruzarBefore) && IsCatalanVerbForm(before)) ||  // se van a cruzar
      // Three back the word is read as written: a capital does not count.
      (InWords(zungen::Palabra(-3), kCruzarBefore) && IsPronounVal(two_before) && IsCatalanVerbForm(before)) ||
      InWords(first, kCruzarAttached);
  return Write(reciprocal ? "encreuar" : "creuar", persona, pro);
}

namespace {

// --- tender ---

// The Spanish words after tender of what a thing inclines to (tiende a
// olvidar: tendeix a oblidar; los precios tienden al alza).
constexpr std::string_view kTendTowards[] = {"a", "al", "hacia"};
static_assert(std::ranges::is_sorted(kTendTowards));

}  // namespace

// tender is estendre, of laying or hanging a thing out (tender la ropa:
// estendre la roba; tender la mano: estendre la mà; la ropa tendida: la roba
// estesa), but tendir before what it inclines to.
bool TrReTender(std::string_view persona, std::string_view pro) {
  if (!host::LineEndAfter(0) && InWords(zungl.paldic(1), kTendTowards)) return NO;
  return Write("estendre", persona, pro);
}

namespace {

// --- desatar ---

// The Spanish nouns of what breaks out, a storm, a fight or a feeling that
// spreads, which desatar lets loose (desató la euforia: va desfermar
// l'eufòria; se desató una tormenta: es va desfermar una tempesta).
constexpr std::string_view kWhatBreaksOut[] = {
    "alegría", "caos", "conflicto", "crisis", "críticas", "debate", "entusiasmo", "euforia",
    "furia", "guerra", "histeria", "indignación", "ira", "ola", "oleada", "pasiones",
    "pasión", "polémica", "protestas", "pánico", "rabia", "revuelta", "risas", "tempestad",
    "temporal", "tensiones", "tensión", "tormenta", "violencia",
};
static_assert(std::ranges::is_sorted(kWhatBreaksOut));

}  // namespace

// desatar before an article or a determiner and a noun of what breaks out
// is desfermar; NO elsewhere, for the dictionary's deslligar of a knot or a
// lace (desató los cordones: va deslligar els cordons).
bool TrReDesatar(std::string_view persona, std::string_view pro) {
  if (host::LineEndAfter(0) || host::LineEndAfter(1)) return NO;
  const std::string& next = zungl.paldic(1);
  const bool determiner = InWords(next, kSpanishArticles) || next == "un" || next == "una" ||
                          (TrPart(next, 0).part & 255) == host::PART_DET;
  if (!determiner) return NO;
  if (!InWords(zungl.paldic(2), kWhatBreaksOut)) return NO;
  return Write("desfermar", persona, pro);
}

namespace {

// --- quitar ---

// The Spanish object pronouns that may stand between the reflexive and the
// verb (me lo quité).
constexpr std::string_view kSpanishObjectPronouns[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kSpanishObjectPronouns));

// The reflexive of the verb's own person stands before it, alone or before
// lo, la, los, las (te quitas, me lo quité), as the first pass left it.
bool OwnReflexiveBefore(std::string_view persona) {
  if (host::IsNonFinitePerson(host::UCase(persona))) return false;
  for (long k = -1; k >= -2; --k) {
    const std::string source = SourceWordOnLine(k);
    if (IsOwnReflexive(source, persona)) return IsWeakPronounBefore(zungl.paldic(k));
    if (!InWords(source, kSpanishObjectPronouns)) return false;
  }
  return false;
}

}  // namespace

// The Spanish datives written onto a command of quitar (quítale la tapa).
constexpr std::string_view kDativesOntoQuitar[] = {"le", "les"};
static_assert(std::ranges::is_sorted(kDativesOntoQuitar));

// quitarse, taking off what one wears or has on oneself (quítate el abrigo,
// me lo quité): treure's, where llevar-se is getting up.  A command with a
// dative written onto it takes a thing off someone or something (quítale la
// tapa: treu-li la tapa): treure too.  Other uses keep the dictionary's
// translation (le quitaron la cartera: li van treure la cartera): NO.
bool TrReQuitar(std::string_view persona, std::string_view pro) {
  const EncliticSplit split = SplitEnclitic(pro, /*os_too=*/true);
  const bool reflexive = pro.empty() ? OwnReflexiveBefore(persona) : OwnReflexiveOnto(split.first, persona);
  // Only a command takes its pronouns after a finite form.
  const bool commanded_dative = InWords(pro, kDativesOntoQuitar) && !host::IsNonFinitePerson(host::UCase(persona));
  if (commanded_dative) return WriteChosenVerb({{"treure", ""}, {"", ""}}, persona, pro);
  if (!reflexive) return NO;
  if (WriteChosenVerb({{"treure", ""}, {"", ""}}, persona, pro)) return SI;
  // A group of two pronouns, which the tables hold as no pronoun of its own:
  // its Catalan group after the verb (quítatelo: treu-te'l).
  if (!InWords(split.rest, kSpanishObjectPronouns)) return NO;
  const std::string group = CatalanGroupAfter(pro, "r");
  return !group.empty() && WriteChosenVerbSuffixed({{"treure", ""}, {"", ""}}, persona, group);
}

namespace {

// --- tomar ---

// The Spanish nouns of what one eats, drinks or takes as a medicine, and of
// the glass or the dose it comes in, which tomarse takes with the reflexive
// of interest that the Catalan prendre does without (se tomó un café: va
// prendre un cafè; tómese una pastilla: prengui una pastilla).  A plural in
// -s is its singular's (dos cafés, las pastillas).
constexpr std::string_view kTakenIn[] = {
    "agua", "analgésico", "antibiótico", "aspirina", "batido", "bebida", "bocadillo", "botella", "cafetito", "café",
    "caldo", "calmante", "caña", "cervecita", "cerveza", "chocolate", "chupito", "comprimido", "copa", "copita",
    "cortado", "cubata", "cucharada", "cápsula", "desayuno", "fármaco", "gazpacho", "helado", "ibuprofeno",
    "infusión", "jarabe", "leche", "licor", "manzanilla", "medicamento", "medicina", "merienda", "paracetamol",
    "pastilla", "pinta", "postre", "pócima", "ración", "refresco", "sopa", "tapa", "taza", "tila", "tisana", "trago",
    "té", "tónica", "vaso", "vino", "whisky", "yogur", "zumo"};
static_assert(std::ranges::is_sorted(kTakenIn));
// The Spanish words that may open such a noun as tomar's object.
constexpr std::string_view kTakenInOpeners[] = {
    "dos", "el", "esa", "ese", "esta", "este", "la", "las", "los", "media", "medio", "mi", "mis", "nuestra",
    "nuestro", "otra", "otras", "otro", "otros", "su", "sus", "tres", "tu", "tus", "un", "una", "unas", "unos",
    "vuestra", "vuestro"};
static_assert(std::ranges::is_sorted(kTakenInOpeners));

// tomar's object after it is a thing eaten, drunk or taken as a medicine:
// the noun bare or after one word that opens it (se tomó un café; tómate
// la sopa; me tomo leche).
bool TakesFoodOrMedicine() {
  std::string noun = SourceWordOnLine(1);
  if (InWords(noun, kTakenInOpeners)) noun = SourceWordOnLine(2);
  if (InWords(noun, kTakenIn)) return true;
  return noun.size() > 1 && noun.back() == 's' && InWords(std::string_view(noun).substr(0, noun.size() - 1), kTakenIn);
}

}  // namespace

// tomarse with the reflexive of its own person, written onto it alone or
// before it, and a thing eaten, drunk or taken as a medicine after it:
// prendre without the pronoun (tómese una pastilla: prengui una pastilla;
// me tomé un café: vaig prendre un cafè).  Other uses keep the
// dictionary's es pren (se tomó la molestia: es va prendre la molèstia),
// and so does a group of two pronouns (se lo tomó): NO.
bool TrReTomar(std::string_view persona, std::string_view pro) {
  if (!TakesFoodOrMedicine()) return NO;
  if (!pro.empty()) {
    const EncliticSplit split = SplitEnclitic(pro, /*os_too=*/true);
    if (!split.rest.empty() || !OwnReflexiveOnto(split.first, persona)) return NO;
  } else if (!DropOwnReflexiveBefore(persona)) {
    return NO;
  }
  return Write("prendre", persona, "");
}

namespace {

// --- dormir ---

constexpr std::string_view kFeminineAndPluralArticles[] = {"la", "las", "los"};
static_assert(std::ranges::is_sorted(kFeminineAndPluralArticles));
// The Spanish nouns of a place or a position after dormir a, al, which say
// where one sleeps and put no one to sleep (duerme al lado de su madre: dorm
// al costat de la seva mare; a los pies de la cama, al sol, a la sombra, a
// mi lado).
constexpr std::string_view kPlacesOfSleep[] = {"abrigo", "aire",  "borde", "fresco", "intemperie", "lado",
                                               "orilla", "pie",   "pies",  "raso",   "sereno",     "sol",
                                               "sombra"};
static_assert(std::ranges::is_sorted(kPlacesOfSleep));

bool IsNoun(int word_class) { return (word_class & 255) == host::PART_SUBS; }
bool IsSourceParticiple(std::string_view word) {
  return TrVerTipoVbCas(word, 0, "", "", host::VB_PRT, SI, 0, 0, host::TIPOVB_NORMAL) == SI;
}

// The Catalan verbs that let the weak pronoun of the infinitive after them
// stand before them (la vol adormir, el pot adormir): before any other the
// pronoun is that verb's own object, with the infinitive its complement
// (no em deixen dormir, te veo dormir, els impedeix dormir), and puts no one
// to sleep.
constexpr std::string_view kPronounOfTheInfinitiveAfter[] = {"deure",  "intentar", "poder",
                                                             "saber",  "soler",    "voler"};
static_assert(std::ranges::is_sorted(kPronounOfTheInfinitiveAfter));

}  // namespace

namespace {

// The commands of acostarse, going to bed, with the reflexive joined after
// them, and the Catalan command of anar-se'n a dormir in the same person
// (acuéstate: vés-te'n a dormir; acuéstese: vagi-se'n a dormir; acostaos:
// aneu-vos-en a dormir), `valencian` where those forms use another.
struct BedCommand {
  char person;
  std::string_view pronoun, catalan, valencian = {};
};
constexpr BedCommand kBedCommands[] = {
    {'2', "te", "vés-te'n a dormir"},
    {'3', "se", "vagi-se'n a dormir", "vaja-se'n a dormir"},
    {'4', "nos", "anem-nos-en a dormir"},
    {'5', "os", "aneu-vos-en a dormir"},
    {'6', "se", "vagin-se'n a dormir", "vagen-se'n a dormir"},
};
static_assert(std::ranges::is_sorted(kBedCommands, {}, &BedCommand::person));

}  // namespace

// A command of acostarse with its reflexive joined after it is one to go to
// bed (acuéstate pronto: vés-te'n a dormir aviat), where the dictionary's
// colgar-se reads as burying oneself.  So is acostamos after nos, which
// reads as the present and as the simple past: the past in a sentence that
// tells of one, whose readings put the past first (Nos acostamos tarde: Ens
// n'anem a dormir tard; Ayer nos acostamos tarde: Ahir ens en vam anar a
// dormir tard; vimos una película y nos acostamos: i ens en vam anar a
// dormir).  Other forms and pronouns (acuéstalo, putting someone to bed) are
// left as they are.
bool TrReAcostar(std::string_view persona, std::string_view pro) {
  if (pro.empty() && (persona == "PRI4" || persona == "PPS4") && !host::LineEndAfter(-1) &&
      host::EqualIgnoringCase(zungen::PalabraOri(-1), "nos")) {
    WriteCurrent(persona == "PPS4" ? "en vam anar a dormir" : "n'anem a dormir");
    return SI;
  }
  if (persona.empty() || !(persona.starts_with("IMP") || persona.starts_with("PRS"))) return NO;
  const auto row = std::ranges::lower_bound(kBedCommands, persona.back(), {}, &BedCommand::person);
  if (row == std::end(kBedCommands) || row->person != persona.back() || row->pronoun != host::LCase(pro)) return NO;
  WriteCurrent(zungl.modalitat != "c" && !row->valencian.empty() ? row->valencian : row->catalan);
  return SI;
}

// A pronoun or a direct object makes the verb "adormir", putting someone to
// sleep: dormir al niño -> adormir el nen, dormir a la niña -> adormir la
// nena (the "a" of the object goes); dormir a María stays "dormir a", and so
// does the place one sleeps at (dormir al sol, a los pies de la cama).
bool TrReDormir(std::string_view persona, std::string_view pro) {
  const std::string& next = zungl.paldic(1);
  const std::string& second = zungl.paldic(2);
  const std::string third = zungen::Palabra(3);
  const std::string fourth = zungen::Palabra(4);
  const int class2 = TrPartSubsAdj(second, next, third, 0).part;
  const int class3 = TrPartSubsAdj(third, second, fourth, 0).part;
  const int class4 = TrPartSubsAdj(fourth, third, zungen::Palabra(5), 0).part;
  const bool participle2 = IsSourceParticiple(second);
  const bool participle3 = IsSourceParticiple(third);
  // A noun, or a noun after an adjective or participle, from word k on.
  const bool noun_from2 = IsNoun(class2) || ((class2 == host::PART_ADJ || participle2) && IsNoun(class3));
  const bool noun_from3 = IsNoun(class3) || ((class3 == host::PART_ADJ || participle3) && IsNoun(class4));

  enum class Edit { kNone, kAlToEl, kDropA };
  Edit edit = Edit::kNone;
  bool put_to_sleep = IsWeakPronounBefore(zungl.paldic(-1)) || !pro.empty() ||
                      (IsWeakPronounBefore(zungl.paldic(-2)) && IsCatalanVerbForm(zungl.paldic(-1)) &&
                       VerbBeforeIsOneOf(kPronounOfTheInfinitiveAfter));
  if (!put_to_sleep && next == "al" && noun_from2 && !InWords(second, kPlacesOfSleep)) {
    put_to_sleep = true;
    edit = Edit::kAlToEl;
  } else if (!put_to_sleep && next == "a" &&
             (InWords(second, kFeminineAndPluralArticles) || (class2 & 255) == host::PART_DET) && noun_from3 &&
             !InWords(host::LCase(third), kPlacesOfSleep)) {
    put_to_sleep = true;
    edit = Edit::kDropA;
  }
  if (!Write(put_to_sleep ? "adormir" : "dormir", persona, pro)) return NO;
  if (edit == Edit::kAlToEl) {
    WriteNextWord("el");
  } else if (edit == Edit::kDropA) {
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);
  }
  return SI;
}

// --- volver ---

namespace {


// The Spanish words after volverse are the place one goes back to: a casa,
// al and a noun, a and an article or a place name (nos volvimos a casa, se
// volvió al pueblo); an infinitive after a says again (se volvió a mirar).
bool BackToAPlace() {
  const std::string& next = zungl.paldic(1);
  if (host::LineEndAfter(0)) return false;
  if (next == "al") return !host::LineEndAfter(1) && TrEsVbInf(zungl.paldic(2)) != SI;
  if (next != "a" || host::LineEndAfter(1)) return false;
  const std::string& second = zungl.paldic(2);
  return second == "casa" || TrEsArtDet(second) == SI || PlaceNameAt(2);
}

}  // namespace

bool TrReVolver(std::string_view persona, std::string_view pro) {
  if (!BackToAPlace() || host::IsNonFinitePerson(host::UCase(persona))) return NO;
  // The reflexive of the verb's own person before it, as the first pass
  // wrote it in Catalan, goes: Catalan goes back with tornar alone (nos
  // volvimos a casa: vam tornar a casa, not ens vam tornar).
  if (!pro.empty() || !DropOwnReflexiveBefore(persona)) return NO;
  return Write("tornar", persona, "");
}

// --- asomar ---

namespace {

// The Spanish words that join a verb carrying a weak pronoun to the
// infinitive after it (se va a asomar, se tiene que asomar).
constexpr std::string_view kCarrierLinks[] = {"a", "de", "que"};
static_assert(std::ranges::is_sorted(kCarrierLinks));
// How many words may stand between the infinitive and the pronoun its
// carriers lift before them (se va a asomar).
constexpr long kCarrierReach = 4;

// The infinitive or the participle at the cursor has a reflexive pronoun
// before the verbs that carry it, a link after each (se va a asomar, se
// quiso asomar, se ha asomado), as the first pass wrote it: a word of its
// own, or elided onto the carrier it was joined with (se tiene que asomar:
// s'ha d'abocar).  The words the translation added (va of va voler) are
// passed over.
bool ReflexiveBeforeCarrier() {
  bool verb_seen = false;
  for (long k = -1; k >= -kCarrierReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string source = host::LCase(zungen::PalabraOri(k));
    const std::string written = host::LCase(zungen::PalabraEnLista(k));
    if (written.empty()) return false;  // the start of the text
    if (source.empty()) continue;
    if (std::ranges::binary_search(kReflexives, source, {}, &Reflexive::spanish)) {
      if (verb_seen && IsWeakPronounBefore(written)) return true;
      const std::size_t elided = written.find('\'');
      return elided != std::string::npos && IsWeakPronounBefore(written.substr(0, elided + 1)) &&
             IsCatalanVerbForm(written.substr(elided + 1));
    }
    if (InWords(source, kCarrierLinks)) continue;
    if (!TrVerTipoVbCas(source, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL)) return false;
    verb_seen = true;
  }
  return false;
}

// The Spanish parts of the body one shows by putting them out of a window,
// a door or a hole (asomó la cabeza: va treure el cap).
constexpr std::string_view kPartsPutOut[] = {"brazo", "brazos", "cabeza", "cara",   "hocico", "lengua",
                                             "mano",  "manos",  "morro",  "nariz",  "ojo",    "ojos",
                                             "pata",  "patas",  "pie",    "pies"};
static_assert(std::ranges::is_sorted(kPartsPutOut));
// The Spanish words that may open such a part as asomar's object.
constexpr std::string_view kPartOpeners[] = {"el", "la", "las", "los", "mi", "mis", "su", "sus", "tu", "tus"};
static_assert(std::ranges::is_sorted(kPartOpeners));

// asomar's object after it is a part of the body it puts out.
bool PutsOutAPartOfTheBody() {
  return InWords(SourceWordOnLine(1), kPartOpeners) && InWords(SourceWordOnLine(2), kPartsPutOut);
}

}  // namespace

// asomarse, leaning out of a window or a door, with its own reflexive
// joined after it (asomándose a la puerta: abocant-se a la porta) or before
// it or before its auxiliary (se asomó a la ventana: es va abocar a la
// finestra), or before the verbs that carry its infinitive or its
// participle (se quiso asomar; se va a asomar: s'abocarà; se ha asomado:
// s'ha abocat): abocar-se.  asomar alone putting out a part of the body
// is treure (asomó la cabeza por la ventana: va treure el cap per la
// finestra); showing a part of something, it is left to the dictionary
// (asoma el sol: apunta el sol).
bool TrReAsomar(std::string_view persona, std::string_view pro) {
  bool reflexive = false;
  if (!pro.empty()) {
    reflexive = OwnReflexiveOnto(SplitEnclitic(pro).first, persona);
  } else if (host::UCase(persona).starts_with(host::VB_INF) || host::UCase(persona).starts_with(host::VB_PRT)) {
    reflexive = ReflexiveBeforeCarrier();
  } else if (!host::IsNonFinitePerson(host::UCase(persona))) {
    for (long k = -1; k >= -2 && !reflexive; --k) {
      if (host::LineEndAfter(k)) break;
      if (k == -2 && !IsCatalanVerbForm(zungl.paldic(-1))) break;
      reflexive = IsOwnReflexive(host::LCase(zungen::PalabraOri(k)), persona) && IsWeakPronounBefore(zungl.paldic(k));
    }
  }
  if (!reflexive) return pro.empty() && PutsOutAPartOfTheBody() ? Write("treure", persona, pro) : NO;
  return Write("abocar", persona, pro);
}

}  // namespace zuntrad
