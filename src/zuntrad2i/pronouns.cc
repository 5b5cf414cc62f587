// A weak-pronoun group that comes out of the pronouns' Spanish forms one by
// one but is no Spanish group (le lo for li'l) takes the correction the
// wrong-pronoun table gives it: se lo.
#include <algorithm>
#include <string>
#include <string_view>

#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zuntrad2/phrase.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

// The word "en" alone before a verb is a preposition, not a pronoun.
constexpr std::string_view kNoPronoun = "en";

// Stands on the first row of `group` (its rows sort first under its key) and
// answers whether it lists a correction for it.  The table also holds the
// first pass's Catalan groups, with their Spanish form but no correction.
bool Corrects(zungen::RSet& table, zungen::KeyParts key, std::string_view group) {
  table.Seek(key);
  return !table.eof && table("Veu").TextOr() == group && table("VeuCorr").IsText();
}

// The table's correction in the letter case of `written`.
std::string Correction(const zungen::RSet& table, std::string_view written) {
  return zuncorr::PonMayuscula(table("VeuCorr").TextOr(), zuncorr::VerMayuscula(written));
}

// The impersonal participle of the set phrase fer-se fosc, and the third
// persons of haber that make its compound tenses.
constexpr std::string_view kImpersonalParticiple = "oscurecido";
constexpr std::string_view kMade = "fet";
constexpr std::string_view kThirdPersonsOfHaber[] = {"ha", "habrá", "habría", "había", "haya", "hubiera", "hubiese"};
static_assert(std::ranges::is_sorted(kThirdPersonsOfHaber));

}  // namespace

void Tr2iSinSeImpersonal() {
  if (host::LCase(zungl.paldic(0)) != kImpersonalParticiple || !host::EqualIgnoringCase(zungl.paldic(-2), "se")) return;
  // The Catalan the participle was written for: fet, of the phrase fet fosc.
  if (host::LCase(zungen::PalabraOri(0)) != kMade) return;
  const std::string haber = host::LCase(zungl.paldic(-1));
  if (!std::ranges::binary_search(kThirdPersonsOfHaber, std::string_view(haber))) return;
  const std::string old = zungl.paltext(-2) + " " + zungl.paltext(-1);
  zuntrad2::Tr2Modif(-1, 2, zuncorr::PonMayuscula(haber, zuncorr::VerMayuscula(zungl.paltext(-2))), old);
}

void Tr2iPronoms() {
  zungen::RSet table(zungl.bd_pronerr_VeuPos);
  zungl.sustfrcorr = "";
  std::string old;
  const std::string pair = zungl.paldic(-2) + " " + zungl.paldic(-1);
  const std::string single = zungl.paldic(-1);
  if (Corrects(table, {pair, 0}, pair)) {
    zungl.sustfrcorr = Correction(table, zungl.paltext(-2));
    zungl.sustfrfin = -1;
    zungl.sustfrnumpals = 2;
    old = zungl.paltext(-2) + " " + zungl.paltext(-1);
  } else if (single != kNoPronoun && Corrects(table, {single}, single)) {
    zungl.sustfrcorr = Correction(table, zungl.paltext(-1));
    zungl.sustfrfin = -1;
    zungl.sustfrnumpals = 1;
    old = zungl.paltext(-1);
  }
  if (zungl.sustfrcorr != old) zuntrad2::Tr2Modif(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr, old);
}

}  // namespace zuntrad2i
