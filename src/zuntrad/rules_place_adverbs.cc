// Rules for the Spanish adverbs delante, detrás, dentro and arriba.  Without a
// complement the central forms say al davant and al darrere (va delante ->
// va al davant); "dentro de" before a span of time is the d'aquí a (d'ací a
// in the Valencian forms) that counts it from now; "arriba" before a span
// of time is how long a machine has been running (en marxa).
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
#include "zuntrad/bindings.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_particles.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The units of time that "dentro de" + quantity counts in.
constexpr std::string_view kTimeUnits[] = {"año", "años", "día", "días", "mes", "meses", "semana", "semanas"};
static_assert(std::ranges::is_sorted(kTimeUnits));

// delante, detrás with no complement after them (de, or del before a
// masculine noun: detrás del muro), central forms only.
bool WithoutComplement(std::string_view catalan) {
  if (zungl.modalitat != "c" || zungl.paldic(1) == "de" || zungl.paldic(1) == "del") return NO;
  WriteCurrent(catalan);  // "al" goes before the cursor, which stays on the adverb
  return SI;
}

// The units of time that a machine's or a service's running is counted in
// after arriba.
constexpr std::string_view kRunningUnits[] = {"año",   "años",    "día",     "días",     "hora",    "horas",
                                              "mes",   "meses",   "minuto",  "minutos",  "segundo", "segundos",
                                              "semana", "semanas"};
static_assert(std::ranges::is_sorted(kRunningUnits));

// The words that count such a span: a figure, a numeral or a placeholder of
// a program's message, which the text splits after its % (% ld).
constexpr std::string_view kSpanNumerals[] = {"cinco", "cuatro", "diez", "dos",   "muchos", "nueve", "ocho",
                                              "pocos", "seis",   "siete", "tres", "un",     "una",   "unas",
                                              "unos",  "varias", "varios"};
static_assert(std::ranges::is_sorted(kSpanNumerals));

// How many words from the one `at` places on count a span: 1, 2 for a
// placeholder, 0 for none.
long SpanCountAt(long at) {
  const std::string word = host::LCase(zungen::PalabraEnLista(at));
  if (word == "%") return zungen::Palabra(at + 1).empty() ? 0 : 2;
  if (!word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; })) return 1;
  return host::InList(word, kSpanNumerals) ? 1 : 0;
}

}  // namespace

bool TrReArriba() {
  const long count = SpanCountAt(1);
  if (count == 0 || !host::InListLowered(zungen::PalabraEnLista(1 + count), kRunningUnits)) return NO;
  WriteCurrent("en marxa");
  return SI;
}

// The Catalan words after which encima opens what it adds: a sentence's or a
// clause's marks and the conjunctions that join one (y encima, pero encima).
constexpr std::string_view kBeforeWhatIsAdded[] = {"!", ".", ":", ";", "?", "i", "però"};
static_assert(std::ranges::is_sorted(kBeforeWhatIsAdded));

bool TrReEncima() {
  if (host::LineEndAfter(0) || zungl.paltext(1) != ",") return NO;
  if (host::lspals.ipa >= 1 && !host::LineEndAfter(-1) &&
      !host::InListLowered(zungl.paltext(-1), kBeforeWhatIsAdded))
    return NO;
  WriteCurrent("a més");
  return SI;
}

// The Spanish verbs of going somewhere, whose way andando after them says:
// on foot (subir andando: pujar a peu; fuimos andando: vam anar a peu).
constexpr std::string_view kVerbsOfGoing[] = {"bajar", "entrar", "ir",    "llegar", "regresar",
                                              "salir", "subir",  "venir", "volver"};
static_assert(std::ranges::is_sorted(kVerbsOfGoing));

bool TrReAndando() {
  if (host::lspals.ipa < 1 || host::LineEndAfter(-1)) return NO;
  // The Catalan verb before is anar, the Spanish fue and fuimos of ir that
  // also spell ser's; else the Spanish verb before is one of going, past a
  // word the translation added.
  zungen::ByRef catalan;
  const bool anar = TrEsVbVal(host::LCase(zungl.paldic(-1)), catalan.a({"", 0, 0, 0, ""})) &&
                    catalan.Unpack<5>()[4].TextOr() == "anar";
  std::string before = host::LCase(zungen::PalabraOri(-1));
  if (before.empty() && !host::LineEndAfter(-2)) before = host::LCase(zungen::PalabraOri(-2));
  zungen::ByRef reading;
  if (!anar && (before.empty() || TrEsVb(before, reading.a({"", 0, 0, 0, ""})) != SI ||
                !host::InList(reading.Unpack<5>()[4].TextOr(), kVerbsOfGoing)))
    return NO;
  WriteCurrent("a peu");
  return SI;
}

bool TrReAhi() {
  // The dictionary gives aquí, whose Valencian form ací is the speaker's
  // place, not the one near the listener.
  if (zungl.modalitat != "v") return NO;
  WriteCurrent("allí");
  return SI;
}

bool TrReDelante() { return WithoutComplement("al davant"); }
bool TrReDetras() { return WithoutComplement("al darrere"); }

bool SpanFromNowAt(long k) {
  for (long j = k; j < k + 3; ++j)
    if (host::LineEndAfter(j)) return false;
  return host::LowersTo(zungen::PalabraEnLista(k), "dentro") && host::LowersTo(zungen::PalabraEnLista(k + 1), "de") &&
         host::InListLowered(zungen::PalabraEnLista(k + 3), kRunningUnits);
}

bool TrReDentro() {
  zungl.sustfrcorr.clear();
  if (zungl.paldic(1) == "de" && host::InListLowered(zungen::PalabraEnLista(3), kTimeUnits)) {
    const std::string_view from_here = zungl.modalitat == "c" ? "d'aquí" : "d'ací";
    const std::string& dentro = zungl.paltext(0);
    const std::string& de = zungl.paltext(1);
    zungl.sustfrfin = 1;
    zungl.sustfrnumpals = 2;
    zungl.sustfrcorr = zuncorr::PonMayuscula(from_here, zuncorr::VerMayuscula(dentro)) + " " +
                       zuncorr::PonMayuscula("a", zuncorr::VerMayuscula(de));
  }
  if (zungl.sustfrcorr.empty()) return NO;
  const std::string frase =
      zuncorr::PonMayuscula(zungl.sustfrcorr, zuncorr::VerMayuscula(zungl.paltext(0) + " " + zungl.paltext(1)));
  ReplaceRun(frase, false);
  // The cursor stays on "d'aquí"; the "a" after it is translated in turn.
  zungen::DamePalabra(late.TrLocAnaFrase(zungl.sustfrcorr).first - 2);
  return SI;
}

}  // namespace zuntrad
