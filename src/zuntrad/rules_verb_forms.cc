#include "zuntrad/rules_verb_forms.h"

#include <algorithm>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_verbs_idioms.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The imperative of decir with one pronoun, and its Catalan forms: central,
// then the other varieties.
struct SayTo {
  std::string_view spanish, central, other;
};
constexpr SayTo kSayTo[] = {
    {"dile", "digues-li", "dis-li"},
    {"diles", "digues-los", "dis-los"},
    {"dime", "digues-me", "dis-me"},
    {"dinos", "digues-nos", "dis-nos"},
};
static_assert(std::ranges::is_sorted(kSayTo, {}, &SayTo::spanish));

// The classes of the Spanish word after existe that make it "hi ha": what
// can open an indefinite noun phrase (existe un problema: hi ha un
// problema).  A definite article is left out: haver-hi takes no definite
// subject (existe el fichero: existeix el fitxer).
constexpr int kExistentClasses[] = {host::PART_SUBS, host::PART_ADJ, host::PART_SUBSADJ, host::PART_DET};
static_assert(std::ranges::is_sorted(kExistentClasses));

// The words of what is said after the article or tu, before which di
// opening a sentence is the command of decir (Di la verdad: Digues la
// veritat; Di tu nombre: Digues el teu nom); with other nouns it is the past
// of dar, whose idioms take an article too (Di la vuelta: Vaig donar la
// volta; Di las gracias).
constexpr std::string_view kThingsSaid[] = {"contraseña", "edad",    "fecha",  "frase",     "hora",   "mentira",
                                            "nombre",     "número",  "opinión", "palabra", "respuesta", "verdad"};
static_assert(std::ranges::is_sorted(kThingsSaid));

// The words that open what is said, before which di opening a sentence is
// the command (Di algo: Digues alguna cosa; Di que sí; Di lo que quieras;
// Di, ¿qué quieres?; Di qué quieres).
constexpr std::string_view kOpeningWhatIsSaid[] = {",",     "adiós", "algo", "cuál",  "cuándo", "cuánto", "cómo",
                                                   "dónde", "lo",    "que",  "quién", "qué",    "sí"};
static_assert(std::ranges::is_sorted(kOpeningWhatIsSaid));

constexpr std::string_view kArticles[] = {"el", "la", "las", "los", "tu", "tus", "un", "una"};
static_assert(std::ranges::is_sorted(kArticles));

}  // namespace

bool TrReDi() {
  if (!OpensSentence() && zungl.paltext(-1) != "¡") return NO;
  if (host::LineEndAfter(0)) return NO;
  const std::string next = host::LCase(zungl.paltext(1));
  const bool said = std::ranges::binary_search(kOpeningWhatIsSaid, next) ||
                    (std::ranges::binary_search(kArticles, next) && !host::LineEndAfter(1) &&
                     host::InListLowered(zungl.paltext(2), kThingsSaid));
  if (!said) return NO;
  WriteCurrent(zungl.modalitat == "c" ? "digues" : "dis");
  return SI;
}

namespace {

// The Spanish infinitives of the remedies the law allows, after which cabe
// says that one may (contra esta resolución cabe interponer recurso: es pot
// interposar recurs), not that one must.
constexpr std::string_view kRemediesAllowed[] = {"interponer", "presentar", "recurrir"};
static_assert(std::ranges::is_sorted(kRemediesAllowed));

}  // namespace

bool TrReCabe() {
  const bool infinitive_after = TrEsVbInf(zungl.paldic(1));
  if (!infinitive_after && TrReCaber("PRI3", "")) return SI;  // aquí no hi cap ningú
  const bool allowed = infinitive_after && host::InListLowered(zungl.paltext(1), kRemediesAllowed);
  WriteCurrent(!infinitive_after ? "cap" : allowed ? "es pot" : "cal");
  return SI;
}

bool TrReCarteo() {
  const int before = LowClass(TrPartVal(zungl.paldic(-1), 0));
  if (before == host::PART_PRON || before == host::PART_PRFEBLE)
    WriteCurrent(zungl.modalitat == "c" ? "cartejo" : "cartege");
  else
    WriteCurrent("carteig");
  return SI;
}

bool TrReExiste() {
  // The words of the next line are another message's (no existe, then Una
  // lista de ...): no subject of this one.
  if (host::LineEndAfter(0) ||
      !std::ranges::binary_search(kExistentClasses, LowClass(TrPart(zungl.paldic(1), 0))))
    return NO;
  WriteCurrent("hi ha");
  return SI;
}

bool TrReDimeEtc() {
  const auto row = std::ranges::lower_bound(kSayTo, zungl.paldic(0), {}, &SayTo::spanish);
  if (row == std::end(kSayTo) || row->spanish != zungl.paldic(0)) return NO;
  WriteCurrent(zungl.modalitat == "c" ? row->central : row->other);
  return SI;
}

}  // namespace zuntrad
