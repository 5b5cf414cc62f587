#include "zuntrad/rules_set_phrases.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/run_cache.h"
#include "zuntrad/bindings.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/prompt.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/tradmec.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {

namespace {

using host::NO;
using host::SI;
using host::zungl;

// Reloads the window and the current word's record at the cursor.
void Reload() {
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

// Translates the current word by the dictionary and writes it in its own
// letter case; a word the dictionary lacks, or one a verb rule has written
// itself, is left as it stands.  Whether a translation was written.
bool TranslateInPlace() {
  const TradMecResult r = TradMecTrad(NO);
  if (r.EsRegla == SI || r.text.empty()) return NO;
  WriteCurrent(r.text);
  return SI;
}

// A word translated in the middle of a rebuilt phrase is closed as the run
// closes a word: recorded with its chosen translation and corrected against
// the Catalan before it (el home: l'home).  The second pass may join or
// split words before the cursor, which is kept as its distance from the end.
void CloseInPlace() {
  const auto count = [] { return static_cast<long>(host::lspals.colTx.size()); };
  const long i = host::lspals.ipa;
  if (i < 0 || i >= count()) return;
  zungen::DicValAnadir(host::lspals.colTx[static_cast<std::size_t>(i)].paldic,
                       SharedRSet(zungl.rmetabas, "rmetabas"), SharedRSet(zungl.rmetaflex, "rmetaflex"));
  const long from_end = i - (count() - 1);
  if (late.Trad2.bound()) late.Trad2();
  host::lspals.ipa = from_end + (count() - 1);
}

void RebuildPuede(int k, const std::string& verb_code) {
  WriteCurrent("potser");
  zungen::DamePalabra(1);  // onto que, which goes
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  Reload();
  for (int between = 0; between < k - 2; ++between) {
    TranslateInPlace();
    CloseInPlace();
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
  }
  if (!TranslateInPlace()) return;
  Reload();
  // The future of the Catalan verb just chosen, in the person (and variant
  // mark) of the Spanish one: PRS3 -> FS3, IMP6 -> FS6.
  const std::string future = TrVozFlex("FS" + verb_code.substr(3));
  // A model without that future keeps the present.
  if (!future.empty()) WriteCurrent(future);
}

struct Agreement {
  std::string_view code, word;
};

// acabat agrees with a participle; any other verb form takes the masculine
// singular.
constexpr Agreement kAcabat[] = {
    {"PART1", "acabat"}, {"PART2", "acabada"}, {"PART3", "acabats"}, {"PART4", "acabades"}};

std::string_view AcabatFor(std::string_view code) {
  for (const Agreement& a : kAcabat)
    if (code.substr(0, 5) == a.code) return a.word;
  return "acabat";
}

struct AdjectivePair {
  int flex;
  std::string_view first, second;
};

constexpr AdjectivePair kContenciosoAdministrativo[] = {
    {host::FLX_MSIN, "contenciós", "administratiu"},
    {host::FLX_FSIN, "contenciosa", "administrativa"},
    {host::FLX_MPLU, "contenciosos", "administratius"},
    {host::FLX_MPLUALT, "contenciosos", "administratius"},
    {host::FLX_FPLU, "contencioses", "administratives"},
    {host::FLX_FPLUALT, "contencioses", "administratives"},
};

// The pair for the noun's inflection; the masculine singular for a noun
// without one (or with none of these).
const AdjectivePair& PairFor(int flex) {
  for (const AdjectivePair& p : kContenciosoAdministrativo)
    if (p.flex == flex) return p;
  return kContenciosoAdministrativo[0];
}

}  // namespace

bool TrRePuede() {
  if (zungl.paldic(1) != "que") return NO;
  for (int k = 2; k <= 4; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    const int part = TrPart(word, 0).part;
    if (part == host::PART_ADV || part == host::PART_PRFEBLE) continue;
    const doubtful::VerbReading v = doubtful::SpanishVerb(word);
    if (!v.verb) continue;
    const std::string code = host::UCase(v.code);
    const std::string tense = code.substr(0, 3);
    if (tense != "PRS" && tense != "IMP") continue;
    RebuildPuede(k, code);
    return SI;
  }
  return NO;
}

bool TrReRecien() {
  zungl.sustfrcorr.clear();
  const doubtful::VerbReading v = doubtful::SpanishVerb(zungl.paldic(1));
  if (!v.verb) return NO;
  const std::string_view acabat = AcabatFor(host::UCase(v.code));
  zungl.sustfrfin = 1;
  zungl.sustfrnumpals = 2;
  zungl.sustfrcorr = std::string(acabat) + " de " + v.infinitive;
  const int tl = zuncorr::VerMayuscula(zungl.paltext(0) + " " + zungl.paltext(1));
  late.SustFr(zungl.sustfrfin, zungl.sustfrnumpals, zuncorr::PonMayuscula(zungl.sustfrcorr, tl));
  if (late.Tr3ALista.bound()) {
    late.Tr3ALista(acabat);
    late.Tr3ALista(v.infinitive);
  }
  // Onto "de": the infinitive is the next word the run translates.
  zungen::DamePalabra(late.TrLocAnaFrase(zungl.sustfrcorr).first - 2);
  return SI;
}

bool TrReEx() {
  const int part = TrPart(zungl.paldic(1), 0).part & 255;
  if (part != host::PART_SUBS && part != host::PART_SUBSADJ && part != host::PART_ADJ) return NO;
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  std::string translation = TradMecTrad(NO).text;
  if (translation.empty()) translation = TrPidePal(zungl.paldic(0), "");
  const std::string joined = zungl.paltext(-1) + CasedLikeCurrent(translation);
  zungen::DamePalabra(-1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zuncorr::ModiPalabra(joined, host::MODO_MODIFICAR);
  return SI;
}

bool TrReContenciosoAdministrativo() {
  const std::string lower = host::LCase(zungl.paltext(0));
  const std::string ending = host::Right(lower, 14);
  if (ending != "administrativo" && ending != "administrativa") return NO;
  // Sala de lo contencioso-administrativo: the noun stands before "de el".
  const bool drop_de_el = zungl.paldic(-2) == "de" && zungl.paldic(-1) == "el";
  const std::string noun = drop_de_el ? host::LCase(zungen::PalabraEnLista(-3)) : zungl.paldic(-1);
  const PartFlexio n = TrPartVal(noun, 0);
  if (LowClass(n) != host::PART_SUBS && LowClass(n) != host::PART_SUBSADJ) return NO;
  // The words are chosen, and the case read, before anything is deleted.
  const AdjectivePair& pair = PairFor(n.flexio);
  const int tl = zungl.infcomplact.tipoletra;
  if (drop_de_el) {
    zungen::DamePalabra(-2);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
  }
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(pair.first, tl), host::MODO_MODIFICAR);
  InsertAfter(pair.second, tl);
  zungen::DamePalabra(1);
  return SI;
}

}  // namespace zuntrad
