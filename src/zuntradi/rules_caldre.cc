// The Catalan verb caldre, which Spanish renders by a construction chosen
// from the words around it: hacer falta, ser necesario, ser preciso, hay
// que, haber que.
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/verb_predicates.h"
#include "zuntradi/rules_verbs.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// A word next to caldre and the construction it calls for, in the order
// they are tried: the verb in caldre's person and the word after it.
struct Construction {
  int offset;               // where the word stands: -1 before, 1 after
  std::string_view word;    // its dictionary form (Spanish before, Catalan after)
  std::string_view verb;    // the Spanish infinitive
  std::string_view second;  // the word written after the verb
  bool second_in_case;      // the second word is in capitals after caldre in capitals
};
constexpr Construction kConstructions[] = {
    {-1, "no", "hacer", "falta", true},        // no cal: no hace falta
    {1, "que", "ser", "necesario", false},     // cal que: es necesario que
    {-1, "si", "ser", "preciso", false},       // si cal: si es preciso
    {-1, "cuando", "ser", "preciso", false},   // quan cal: cuando es preciso
};
// Before an infinitive, haber que (caldrà anar: habrá que anar); before
// anything else, what is needed (cal un fitxer: hace falta un fichero;
// caldran tres passos: harán falta tres pasos).
constexpr Construction kBeforeVerb = {0, "", "haber", "que", false};
constexpr Construction kNeed = {0, "", "hacer", "falta", true};

constexpr std::string_view kCal = "cal";
constexpr std::string_view kHay = "hay";
constexpr std::string_view kQue = "que";

// The person code of the Catalan verb form `word`, alone or with its weak
// pronouns after it (fer-ho: fer); "" for no verb form.
std::string CatalanPersona(std::string word) {
  if (const std::size_t cut = word.find_first_of("-'"); cut != std::string::npos && cut > 0) word.resize(cut);
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (!zuntrad::TrEsVb(word, cell)) return "";
  const std::string persona = host::UCase(cell.Unpack<5>()[0].TextOr());
  return persona.empty() ? "?" : persona;
}

bool IsCatalanVerb(const std::string& word) { return !CatalanPersona(word).empty(); }

// An infinitive: the verb that "haber que" takes.  A finite form after
// caldre begins another clause (tot el que cal és temps: todo lo que hace
// falta es tiempo).
bool IsCatalanInfinitive(const std::string& word) { return CatalanPersona(word).starts_with(host::VB_INF); }

// The verb over caldre in its letter case and the second word after it; the
// cursor moves onto the second word.
void Write(std::string_view verb, std::string_view second, bool second_in_case) {
  const int tl = zungl.infcomplact.tipoletra;
  zungen::ModificaPalabra(zuncorr::PonMayuscula(verb, tl), host::MODO_MODIFICAR);
  // A first capital stays on the verb (Cal un fitxer: Hace falta un fichero).
  const bool capitals = second_in_case && tl == host::TL_TODOMAYUS;
  zungen::ModificaPalabra(capitals ? host::UCase(second) : std::string(second), host::MODO_INSERTAR);
  zungen::DamePalabra(1);
}

// cal o no (cal) + verb: hay que + verb + o no, the cursor on "que".
void WhetherOrNot() {
  zungen::ModificaPalabra(zuncorr::PonMayuscula(kHay, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zungen::ModificaPalabra(kQue, host::MODO_MODIFICAR);  // o
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // no
  zungen::DamePalabra(0);
  if (host::LCase(zungl.paltext(0)) == kCal) zungen::ModificaPalabra("", host::MODO_BORRAR);
  // The second cal closed the text: "o no" goes after "que".
  const bool at_end = host::lspals.ipa >= static_cast<long>(host::lspals.colTx.size());
  if (at_end) zungen::DamePalabra(-1);
  // Two words, each translated in its turn.
  zungen::ModificaPalabra("no", host::MODO_INSERTAR);
  zungen::ModificaPalabra("o", host::MODO_INSERTAR);
  if (!at_end) zungen::DamePalabra(-1);
}

// The construction `c` in caldre's person; NO, and nothing written, where
// Spanish has no form of its verb for the person (caldre is then translated
// as it stands).
bool Conjugated(const Construction& c, std::string_view persona) {
  const std::string form = TriDamePersVb(c.verb, TriPersonaMeta(persona));
  if (form.empty()) return NO;
  Write(form, c.second, c.second_in_case);
  return SI;
}

}  // namespace

bool TriReCaldre(std::string_view persona) {
  for (const Construction& c : kConstructions)
    if (zungl.paldic(c.offset) == c.word) return Conjugated(c, persona);
  if (zungl.paldic(0) == kCal) {
    if (IsCatalanInfinitive(zungl.paldic(1))) {
      Write(kHay, kQue, false);
      return SI;
    }
    // cal o no fer-ho, cal o no cal fer-ho
    if (zungl.paldic(1) == "o" && zungl.paldic(2) == "no" && IsCatalanVerb(zungen::Palabra(3))) {
      WhetherOrNot();
      return SI;
    }
  }
  return Conjugated(IsCatalanInfinitive(zungl.paldic(1)) ? kBeforeVerb : kNeed, persona);
}

}  // namespace zuntradi
