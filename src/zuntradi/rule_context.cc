#include "zuntradi/rule_context.h"

#include <algorithm>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"

namespace zuntradi {
namespace {

using host::zungl;

constexpr std::string_view kAdverbEnding = "mente";
// The marks after a person code of a variant ending (&) or of a further form
// of the person (#, ##, ###).
constexpr std::string_view kFormMarks = "#&";

template <bool (*Analyse)(std::string_view, zungen::ByRef&)>
VerbReading Read(std::string_view pal) {
  zungen::ByRef cell;
  VerbReading reading;
  reading.verb = Analyse(pal, cell.a({"", 0, 0, 0, ""}));
  if (reading.verb) {
    const auto values = cell.Unpack<5>();
    const std::string_view persona = values[0].TextOr();
    reading.persona = std::string(persona.substr(0, persona.find_last_not_of(kFormMarks) + 1));
    reading.infinitive = std::string(values[4].TextOr());
  }
  return reading;
}

}  // namespace

VerbReading CatalanVerb(std::string_view pal) { return Read<zuntrad::TrEsVb>(pal); }
VerbReading SpanishVerb(std::string_view pal) { return Read<zuntrad::TrEsVbVal>(pal); }

bool Marked(const VerbReading& verb, std::string_view Id) {
  return verb.verb && zungen::VerReglaPalId(verb.infinitive, Id);
}

bool AdverbBefore() {
  const std::string& before = zungl.paldic(-1);
  return zuntrad::TrPartVal(before, 0).part == host::PART_ADV || host::LCase(before).ends_with(kAdverbEnding);
}

namespace {

constexpr std::string_view kClauseMarks = ",;.";

// The simple past and the past subjunctives of ser are spelt as those of ir:
// their person codes begin with these tense letters.
constexpr std::string_view kSer = "ser";
constexpr std::string_view kFormsOfIr[] = {"FIS", "PIS", "PPS"};

// The imperative of anar, which Spanish spells as the present of ver (Vés
// a casa: Ve a casa; but Veu a casa: Ve en casa).
constexpr std::string_view kImperativeOfAnar[] = {"ves", "vés"};

// The Catalan source of the word `k` places from the cursor, lower-cased.
std::string SourceWord(long k) {
  const long at = host::lspals.ipa + k;
  if (at < 0 || at >= static_cast<long>(host::lspals.colTx.size())) return "";
  return host::LCase(host::lspals.colTx[static_cast<std::size_t>(at)].palori);
}

bool GoingSomewhere(const VerbReading& verb, long k) {
  if (Marked(verb, "vpa") || std::ranges::find(kImperativeOfAnar, SourceWord(k)) != std::end(kImperativeOfAnar))
    return true;
  return verb.infinitive == kSer &&
         std::ranges::any_of(kFormsOfIr, [&](std::string_view t) { return verb.persona.starts_with(t); });
}

}  // namespace

bool WhereSomethingIs() {
  const VerbReading before = SpanishVerb(zungl.paldic(-1));
  if (before.verb && !GoingSomewhere(before, -1)) return true;
  const VerbReading two_before = SpanishVerb(zungl.paldic(-2));
  if (two_before.verb && !GoingSomewhere(two_before, -2) && AdverbBefore()) return true;
  const std::string& written = zungl.paltext(-1);
  return written.empty() || zungen::InStr(kClauseMarks, written) > 0;
}

int CatalanClass(std::string_view pal) { return zuntrad::TrPart(pal, 0).part; }

zuntrad::PartFlexio CatalanWord(long k) {
  const zuntrad::PartFlexio by_form = zuntrad::TrPart(zungl.paldic(k), 0);
  if (by_form.part != 0 || zungl.paltext(k) == zungl.paldic(k)) return by_form;
  return zuntrad::TrPart(zungl.paltext(k), 0);
}

bool IsDeterminer(int part) { return (part & 255) == host::PART_DET || (part & 255) == host::PART_ART; }

void WriteInCase(std::string_view text, int tipoletra) {
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(text, tipoletra), host::MODO_MODIFICAR);
}

void PassCapitalOn(int tipoletra) {
  const std::string next = zungen::Palabra(0);
  if (!next.empty() && tipoletra == host::TL_PRIMERAMAYUS && zuncorr::VerMayuscula(next) == host::TL_TODOMINUS)
    zungen::ModificaPalabra(zuncorr::PonMayuscula(next, host::TL_PRIMERAMAYUS), host::MODO_MODIFICAR);
}

}  // namespace zuntradi
