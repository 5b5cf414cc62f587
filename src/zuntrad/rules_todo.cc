#include "zuntrad/rules_todo.h"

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
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::zungl;

// The Spanish verbs whose object todo is wherever it follows them: a thing
// known, done, seen, said, eaten, kept or lost.  Verbs that also go without
// an object, whose todo after them may be the subject (cambia todo, baja
// todo, acaba todo), are not here.
constexpr std::string_view kVerbsOfAThing[] = {
    "apagar",   "aprender", "arreglar", "batir",    "beber",    "borrar",  "comer",    "comprar",  "comprender",
    "comprobar", "contar",  "controlar", "copiar",  "dar",      "decir",   "entender", "escribir", "explicar",
    "guardar",  "hacer",    "lavar",    "leer",     "limpiar",  "meter",   "mezclar",  "olvidar",  "ordenar",
    "pagar",    "pedir",    "pelar",    "perder",   "preparar", "probar",  "querer",   "recoger",  "recordar",
    "revisar",  "romper",   "saber",    "sacar",    "tener",    "tirar",   "traer",    "triturar", "vender",
    "ver"};
static_assert(std::ranges::is_sorted(kVerbsOfAThing));

// The Spanish words after todo that make it one with them, a noun phrase of
// its own (sabe todo esto, hace todo tipo de, hizo todo cuanto pudo), besides
// the determiners.
constexpr std::string_view kWordsJoiningTodo[] = {"aquello", "cuanto", "ello", "eso", "esto", "tipo"};
static_assert(std::ranges::is_sorted(kWordsJoiningTodo));

// The Catalan word `k` places back, in lower case: the window's dictionary
// form where the window reaches.
std::string CatalanAt(long k) { return k >= -2 ? zungl.paldic(k) : host::LCase(zungen::PalabraEnLista(k)); }

// The Catalan verb form `k` places back and its reading; false outside the
// list.
bool VerbAt(long k, zungen::ByRef& reading) {
  if (host::lspals.ipa + k < 0) return false;
  reading.a({"", 0, 0, 0, ""});
  const std::string word = CatalanAt(k);
  return word.find_first_of("-'") == std::string::npos && TrEsVbVal(word, reading);
}

std::string Code(zungen::ByRef& reading) { return host::UCase(reading.Unpack<5>()[0].TextOr()); }
std::string Lemma(zungen::ByRef& reading) { return std::string(reading.Unpack<5>()[4].TextOr()); }

// The word `k` places back stands first on its line or after a mark (come
// todo; por favor, come todo): a form that reads as the imperative is one
// there, and the indicative after a subject (el niño come todo).
bool OpensTheClause(long k) {
  if (host::lspals.ipa + k - 1 < 0 || host::LineEndAfter(k - 1)) return true;
  const std::string before = zungen::PalabraOri(k - 1);
  return !before.empty() && std::ranges::none_of(before, [](char c) { return host::IsLetter(c); });
}

// Where the verb that todo right after it restates the object of takes
// the neuter ho.
struct Host {
  long at = 0;            // counted back from the cursor; 0: no such verb
  bool enclitic = false;  // written onto it (veure-ho, fent-ho, menja-ho)
};

// The verb before the cursor whose object todo is: the finite verb (sap,
// -1), the auxiliary before a participle (ha fet, -2), the anar of the
// periphrastic past (va menjar, -2), or the infinitive, gerund or
// imperative that carries the pronoun after it (veure, fent, menja, -1).
Host HostOfTheVerbBefore() {
  if (host::LineEndAfter(-1)) return {};
  zungen::ByRef verb;
  if (!VerbAt(-1, verb)) return {};
  zungen::ByRef source;
  source.a({"", 0, 0, 0, ""});
  if (!TrEsVb(host::LCase(zungen::PalabraOri(-1)), source) || !host::InList(Lemma(source), kVerbsOfAThing)) return {};
  const std::string code = Code(verb);
  const std::string source_code = Code(source);
  if (code.starts_with(host::VB_IMP)) return {-1, OpensTheClause(-1)};
  if (!host::IsNonFinitePerson(code)) return {-1, false};
  const bool same_form = code.substr(0, 3) == source_code.substr(0, 3);
  if (same_form && (code.starts_with(host::VB_INF) || code.starts_with(host::VB_GER))) return {-1, true};
  zungen::ByRef auxiliary;
  if (host::LineEndAfter(-2) || !VerbAt(-2, auxiliary)) return {};
  const std::string helper = Lemma(auxiliary);
  if (code.starts_with(host::VB_PRT) && helper == "haver") return {-2, false};
  // va menjar: the anar that the translation put before the infinitive
  if (code.starts_with(host::VB_INF) && helper == "anar" && zungen::PalabraOri(-2).empty() &&
      !host::IsNonFinitePerson(source_code))
    return {-2, false};
  return {};
}

// The words that join a verb to the infinitive it carries (vol donar, ha
// de comprar, va a comprar).
constexpr std::string_view kJoiningAnInfinitive[] = {"a", "de"};
static_assert(std::ranges::is_sorted(kJoiningAnInfinitive));

// A weak pronoun stands right before the word `k` places back, or before
// the verbs that carry it there: the object is said by it already (lo sabe
// todo; se lo quiere dar todo: li ho vol donar tot), or the verb is
// reflexive or passive (se vende todo).
bool WeakPronounBefore(long k) {
  for (long at = k - 1; host::lspals.ipa + at >= 0 && !host::LineEndAfter(at); --at) {
    if (host::InListLowered(zungen::PalabraOri(at), kSpanishWeakPronouns)) return true;
    const std::string word = CatalanAt(at);
    if (LowClass(TrPartVal(word, 0)) == host::PART_PRFEBLE) return true;
    zungen::ByRef reading;
    if (!host::InList(word, kJoiningAnInfinitive) && !VerbAt(at, reading)) return false;
  }
  return false;
}

// The Spanish datives and the Catalan group they make with ho before the
// verb (me dijo todo: m'ho va dir tot; le ha dado todo: li ho ha donat tot).
struct DativeWithHo {
  std::string_view spanish, catalan, group;
};
constexpr DativeWithHo kDativesWithHo[] = {{"le", "li", "li ho"},    {"les", "els", "els ho"}, {"me", "em", "m'ho"},
                                           {"nos", "ens", "ens ho"}, {"os", "us", "us ho"},    {"te", "et", "t'ho"}};
static_assert(std::ranges::is_sorted(kDativesWithHo, {}, &DativeWithHo::spanish));

// The group of the dative right before the word `k` places back, to which
// ho is added; "" where none stands there.
std::string_view DativeGroupBefore(long k) {
  if (host::lspals.ipa + k - 1 < 0 || host::LineEndAfter(k - 1)) return "";
  const std::string source = host::LCase(zungen::PalabraOri(k - 1));
  const auto row = std::ranges::lower_bound(kDativesWithHo, source, {}, &DativeWithHo::spanish);
  if (row == std::end(kDativesWithHo) || row->spanish != source || CatalanAt(k - 1) != row->catalan) return "";
  // The pronoun before it must open the group: no other pronoun before it.
  if (WeakPronounBefore(k - 1)) return "";
  return row->group;
}

// The Catalan datives elided onto the verb before them, em and et: the
// pronouns of a person, which are never the object todo restates (me ha dado
// todo: m'ho ha donat tot), where l' may be that object and s' the mark of a
// passive (se ha vendido todo: s'ha venut tot).
constexpr std::string_view kElidedDatives[] = {"m'", "t'"};
static_assert(std::ranges::is_sorted(kElidedDatives));

}  // namespace

bool TrReTodo() {
  const Host verb = HostOfTheVerbBefore();
  if (verb.at == 0 || !TodoAfterVerbAt(-1)) return NO;
  if (!host::LineEndAfter(0) && host::InListLowered(zungen::PalabraEnLista(1), kWordsJoiningTodo)) return NO;
  // A verb that carries a weak pronoun written onto it has its object said
  // or its group made already (lo ha visto: l'ha vist; se ha comido: s'ha
  // menjat), but for em and et elided onto it, to which ho joins (me ha
  // dado todo: m'ho ha donat tot).
  if (const std::string written = zungen::Palabra(verb.at);
      !verb.enclitic && host::InListLowered(host::Left(written, 2), kElidedDatives) &&
      written.find_first_of("-'", 2) == std::string::npos && !WeakPronounBefore(verb.at)) {
    zungen::DamePalabra(verb.at);
    const std::string ho = zuncorr::VerMayuscula(written) == host::TL_TODOMAYUS ? "HO " : "ho ";
    zungen::ModificaPalabra(written.substr(0, 2) + ho + written.substr(2), host::MODO_MODIFICAR);
    zungen::DamePalabra(-verb.at);
    return NO;
  }
  if (zungen::Palabra(verb.at).find_first_of("-'") != std::string::npos ||
      host::InListLowered(zungen::PalabraOri(verb.at), kSpanishWeakPronouns))
    return NO;
  if (const std::string_view group = verb.enclitic ? "" : DativeGroupBefore(verb.at); !group.empty()) {
    const long pronoun = verb.at - 1;
    zungen::DamePalabra(pronoun);
    const int tl = zuncorr::VerMayuscula(zungl.paltext(0));
    std::string written(group);
    if (tl == host::TL_TODOMAYUS) written = host::UCase(written);
    // the group's first letter takes the capital the pronoun had (M'ho va dir)
    if (tl == host::TL_PRIMERAMAYUS) written = host::UCase(host::Left(written, 1)) + written.substr(1);
    zungen::ModificaPalabra(written, host::MODO_MODIFICAR);
    zungen::DamePalabra(-pronoun);
    return NO;
  }
  if (WeakPronounBefore(verb.at)) return NO;
  zungen::DamePalabra(verb.at);
  const std::string text = zungl.paltext(0);
  const int tl = zuncorr::VerMayuscula(text);
  std::string written;
  if (verb.enclitic)
    written = text + zuncorr::PonMayuscula("-ho", tl == host::TL_TODOMAYUS ? tl : host::TL_TODOMINUS);
  else if (tl == host::TL_PRIMERAMAYUS)
    written = "Ho " + zuncorr::PonMayuscula(text, host::TL_TODOMINUS);
  else
    written = zuncorr::PonMayuscula("ho", tl) + " " + text;
  zungen::ModificaPalabra(written, host::MODO_MODIFICAR);
  zungen::DamePalabra(-verb.at);
  return NO;
}

}  // namespace zuntrad
