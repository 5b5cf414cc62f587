// The verb rule of echar in its idioms: echar a correr (arrencar a córrer),
// echar de menos and echar en falta (trobar a faltar), also with an adverb
// between (te echamos mucho de menos: et trobem molt a faltar), echar de
// a place (fer fora de: lo echaron de casa, el van fer fora de casa), and
// those of donar, fer and posar (echar una mano: donar un cop de mà; echar
// sal: posar sal; echarse a reír: posar-se a riure), and carregar of a load
// taken on the back (se echó la mochila a la espalda: es va carregar la
// motxilla a l'esquena).
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Weak pronouns before the verb, Spanish and Catalan as the first pass
// writes them, that "arrencar a córrer" takes none of: se echó a correr ->
// va arrencar a córrer.
constexpr std::string_view kPronounsBefore[] = {"em", "ens", "es", "et", "me", "nos", "os", "se", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kPronounsBefore));

// The words of degree that stand between the verb and de menos as an adverb
// does, which the word classes hold as quantifiers: te echamos tanto de
// menos (et trobem tant a faltar).
constexpr std::string_view kDegreeWords[] = {"bastante", "mucho", "muchísimo", "poco", "tanto"};

// The word `k` places from the cursor: its dictionary form near it, the
// text as written further on.
std::string WordAt(long k) { return k >= -2 && k <= 2 ? zungl.paldic(k) : zungen::Palabra(k); }

// de menos, en falta after the word `at` places on.
bool MissIdiomAt(long at) {
  const std::string first = WordAt(at), second = WordAt(at + 1);
  return (first == "de" && second == "menos") || (first == "en" && second == "falta");
}

// The word `at` places on stands between the verb and de menos as an adverb.
bool DegreeAt(long at) {
  const std::string word = WordAt(at);
  return TrPart(word, 0).part == host::PART_ADV || InWords(word, kDegreeWords);
}

// echar a correr: the verb, "a" and "correr" (and a pronoun before them)
// become the form of arrencar and "a córrer"; the cursor ends on "córrer".
bool RunAway(std::string_view persona) {
  const std::string form = TrDamePersVb(zungl.modalitat == "c" ? "arrencar" : "arrancar", persona);
  if (form.empty()) return NO;
  int words = 3;
  int pattern = zungl.infcomplact.tipoletra;
  if (InWords(zungl.paldic(-1), kPronounsBefore)) {
    words = 4;
    pattern = zuncorr::VerMayuscula(zungl.paltext(-1));
  }
  zungl.sustfrfin = 2;
  zungl.sustfrnumpals = words;
  zungl.sustfrcorr = zuncorr::PonMayuscula(form, pattern) + " " +
                     zuncorr::PonMayuscula("a córrer", zuncorr::VerMayuscula(zungl.paltext(1)));
  ReplaceRun(zungl.sustfrcorr, /*to_last_word=*/true);
  return SI;
}

// echar + the words after it that take another Catalan verb: the verb and
// the words written over the phrase's (none: the dictionary translates them):
// échame una mano: dona'm un cop de mà; le echó la culpa: li va donar la
// culpa; échale un vistazo: dóna-li un cop d'ull; echamos una siesta: fem
// una migdiada.  A nap is taken with the Spanish verb's reflexive pronoun,
// which the Catalan fer does without (se echaba la siesta: feia la
// migdiada; échate una cabezada: fes una becaina).
struct PhraseIdiom {
  std::string_view phrase, verb;
  std::array<std::string_view, 2> words;
  bool reflexive_dropped = false;
};
constexpr PhraseIdiom kPhraseIdioms[] = {
    {"la culpa", "donar", {}},
    {"la siesta", "fer", {}, true},
    {"un vistazo", "donar", {"un", "cop d'ull"}},
    {"una cabezada", "fer", {"una", "becaina"}, true},
    {"una mano", "donar", {"un", "cop de mà"}},
    {"una ojeada", "fer", {"una", "ullada"}},
    {"una siesta", "fer", {}, true},
};
static_assert(std::ranges::is_sorted(kPhraseIdioms, {}, &PhraseIdiom::phrase));

// The row of kPhraseIdioms of the two words after the cursor, or null.
const PhraseIdiom* PhraseIdiomAfter() {
  const std::string two = zungl.paldic(1) + " " + zungl.paldic(2);
  const auto row = std::ranges::lower_bound(kPhraseIdioms, two, {}, &PhraseIdiom::phrase);
  return row != std::end(kPhraseIdioms) && row->phrase == two ? &*row : nullptr;
}

// What one puts into a dish or a tank, which echar puts with posar (echa sal
// a la sopa: posa sal a la sopa; echa un poco de aceite: posa una mica
// d'oli; eche la pasta cuando hierva: posi la pasta quan bulli; eche dos
// cucharadas de café: posi dues cullerades de cafè; echa la mezcla en la
// sartén: posa la mescla a la paella), and the
// words of quantity and the articles that may stand before it.
constexpr std::string_view kPutIn[] = {
    "aceite",   "agua",     "ajo",      "arroz",    "azafrán",  "azúcar",  "café",      "caldo",   "canela",
    "carne",    "cebolla",  "chocolate", "comino",  "especias", "fideos",  "gasolina",  "gasóleo", "guindilla",
    "harina",   "huevo",    "huevos",   "laurel",   "leche",    "levadura", "limón",    "mantequilla", "masa",
    "mezcla",   "miel",     "nata",     "orégano",  "pasta",    "patatas", "perejil",   "pescado", "pimentón",
    "pimienta", "queso",    "romero",   "sal",      "salsa",    "tomate",  "tomillo",   "vainilla", "verduras",
    "vinagre",  "vino",     "zumo"};
constexpr std::string_view kBeforePutIn[] = {
    "chorrito", "chorro", "cuatro", "cucharada", "cucharadas", "cucharadita", "cucharaditas", "de",   "dos",
    "el",       "gotas",  "la",     "las",       "los",        "más",         "pellizco",     "pizca", "poco",
    "tres",     "un",     "una",    "unas",      "unos",       "vaso"};
static_assert(std::ranges::is_sorted(kPutIn) && std::ranges::is_sorted(kBeforePutIn));

// How many words on the thing put in is sought: past a quantity of it (un
// poco más de sal).
constexpr long kPutInReach = 5;

// How many words on the load may stand between echar and a la espalda.
constexpr long kLoadReach = 6;

// The Spanish word `k` places on, in small letters: the dictionary form in
// the window, the text further on.
std::string SpanishWordAt(long k) { return k <= 2 ? zungl.paldic(k) : host::LCase(zungen::PalabraEnLista(k)); }

// echar, with a load after it, before a la espalda, a cuestas, al hombro or
// a hombros, taking it on one's back or shoulder: carregar (se echó la
// mochila a la espalda: es va carregar la motxilla a l'esquena; el base se
// echó el equipo a la espalda: es va carregar l'equip a l'esquena).
bool LoadOnTheBack() {
  for (long k = 2; k <= kLoadReach; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = SpanishWordAt(k);
    if (word == "al" && SpanishWordAt(k + 1) == "hombro") return true;
    if (word != "a") continue;
    const std::string next = SpanishWordAt(k + 1);
    return next == "cuestas" || next == "hombros" || (next == "la" && SpanishWordAt(k + 2) == "espalda");
  }
  return false;
}

// The infinitive echar takes for the words after it; "" for none.
std::string_view IdiomVerb() {
  if (const PhraseIdiom* row = PhraseIdiomAfter()) return row->verb;
  if (zungl.paldic(1) != "a" && LoadOnTheBack()) return "carregar";
  for (long k = 1; k <= kPutInReach; ++k) {
    const std::string word = k <= 2 ? zungl.paldic(k) : host::LCase(zungen::PalabraEnLista(k));
    if (InWords(word, kPutIn)) return "posar";
    if (!InWords(word, kBeforePutIn)) break;
  }
  // echarse a + an infinitive, beginning to do it: posar-se a (se echó a
  // reír: es va posar a riure).
  if (zungl.paldic(1) == "a" && InWords(zungl.paldic(-1), kPronounsBefore) && IsSourceInfinitive(zungl.paldic(2)))
    return "posar";
  return {};
}

// echar in an idiom of another Catalan verb, its words written after it.
bool IdiomRule(std::string_view persona, std::string_view pro) {
  const std::string_view verb = IdiomVerb();
  if (verb.empty()) return NO;
  const PhraseIdiom* row = PhraseIdiomAfter();
  const bool drop_reflexive = row != nullptr && row->reflexive_dropped;
  std::string suffix;
  if (!pro.empty() && !drop_reflexive) {
    suffix = EncliticSuffix(pro);
    if (suffix.empty()) return NO;
  }
  // echa is the present and the command of tu; a pronoun attached to it
  // makes it the command (échate una siesta: fes una migdiada).
  const std::string_view person = persona == "PRI3" && !pro.empty() ? std::string_view("IMP2") : persona;
  const std::string form = ConjugateCandidate(verb, person, suffix);
  if (form.empty()) return NO;
  if (drop_reflexive && InWords(zungl.paldic(-1), kPronounsBefore)) {
    // The pronoun and the verb become the Catalan verb, in the pronoun's
    // letter case; the cursor ends on the verb's last word.
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 2;
    ReplaceRun(zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(zungl.paltext(-1))), /*to_last_word=*/true);
  } else {
    WriteCurrent(form);
  }
  if (row == nullptr) return SI;
  for (const std::string_view word : row->words)
    if (!word.empty()) WriteNextWord(word);
  return SI;
}

// echar de, del before a place or a group, throwing someone out of it:
// fer fora de (lo echaron de casa: el van fer fora de casa; la echaron del
// bar: la van fer fora del bar), but for de menos and for de before an
// infinitive (echar de comer, giving food).
bool ThrowOutAt(long at) {
  const std::string first = WordAt(at);
  if (first != "de" && first != "del") return false;
  if (MissIdiomAt(at)) return false;
  return first == "del" || !IsSourceInfinitive(WordAt(at + 1));
}

// echar a or al before a person is throwing them out: fer fora, whose
// object the rule of "a" then writes without it (echó a los intrusos: va
// fer fora els intrusos; echaron al portero: van fer fora el porter); not
// before an infinitive (echar a perder, echar a correr).
bool ThrowsOutAPerson() {
  const std::string& next = zungl.paldic(1);
  return (next == "a" || next == "al") && !IsSourceInfinitive(zungl.paldic(2)) && PersonFrom(2);
}

// echar thrown out: the form of fer and fora after it; the dictionary
// translates de and the words after.  A form with attached pronouns
// (échalo de aquí) is left to the dictionary.
bool ThrowOutRule(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return NO;
  const std::string form = ConjugateCandidate("fer", persona, "");
  if (form.empty()) return NO;
  const int letters = zungl.infcomplact.tipoletra == host::TL_TODOMAYUS ? host::TL_TODOMAYUS : host::TL_TODOMINUS;
  WriteCurrent(form);
  InsertAfter("fora", letters);
  return SI;
}

}  // namespace

bool TrReEcharDeMenos(std::string_view persona, std::string_view pro) {
  if (zungl.paldic(1) == "a" && zungl.paldic(2) == "correr") return RunAway(persona);
  if (IdiomRule(persona, pro)) return SI;
  if (ThrowOutAt(1) || ThrowsOutAPerson()) return ThrowOutRule(persona, pro);
  const bool adverb_between = !MissIdiomAt(1) && DegreeAt(1) && MissIdiomAt(2);
  if (!MissIdiomAt(1) && !adverb_between) return NO;
  // The attached pronoun is the object of missing: echarte de menos ->
  // trobar-te a faltar.
  std::string suffix;
  if (!pro.empty()) {
    suffix = EncliticSuffix(pro);
    if (suffix.empty()) return NO;
  }
  const std::string form = ConjugateCandidate("trobar", persona, suffix);
  if (form.empty()) return NO;
  WriteCurrent(form);
  if (adverb_between) {
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    late.TradMec(host::VBMissingArgument, host::VBMissingArgument);
  }
  WriteNextWord("a");       // over "de" or "en"
  WriteNextWord("faltar");  // over "menos" or "falta"
  return SI;
}

bool OpensMissIdiom(long at) {
  zungen::ByRef reading;
  if (TrEsVb(WordAt(at), reading.a({"", 0, 0, 0, ""})) != SI || reading.Unpack<5>()[4].TextOr() != "echar")
    return NO;
  return MissIdiomAt(at + 1) || (DegreeAt(at + 1) && MissIdiomAt(at + 2)) || ThrowOutAt(at + 1);
}

}  // namespace zuntrad
