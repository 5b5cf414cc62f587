// Slash notations of both genders or numbers.  The Spanish ending after the
// slash spells the Spanish feminine, which the Catalan word may form
// otherwise: the ending written is the last letter (or the last two, for a
// plural) of the Catalan feminine form.  The contracted article of both
// numbers is written al/s, pel/s, and the two genders of "jefe" are the one
// word "cap".
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zuncorr/word_forms.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_slash.h"
#include "zuntrad/word_rules.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// A vowel before the "t" of a participle: afectat, establert, rebut.
bool IsParticipleVowel(std::string_view c) { return zungen::InStr("aàeèéiíoòóuú", c) > 0; }

// The word ends like a participle, in "t" or "ts" after a vowel.
bool EndsLikeParticiple(std::string_view pal) {
  const std::string p(pal);
  if (p.size() >= 2 && p.back() == 't') return IsParticipleVowel(p.substr(p.size() - 2, 1));
  if (p.size() >= 3 && p.ends_with("ts")) return IsParticipleVowel(p.substr(p.size() - 3, 1));
  return NO;
}

}  // namespace

bool TrReBarraAAs() {
  if (zungl.paltext(-1) != "/") return NO;
  const std::string ending = zungl.paldic(0);
  int nflex = 0;
  if (ending == "a") {
    nflex = host::FLX_FSIN;
  } else if (ending == "as") {
    nflex = host::FLX_FPLU;
  } else {
    return NO;
  }
  const std::string before = zungl.paldic(-2);
  if (before.empty()) return SI;  // no word before the slash: the ending stays
  const zuncorr::Flexion form = zuncorr::VerFlexion(before, 0, 0, NO, nflex, "");
  if (form.respuesta == SI) {
    if (form.npal == before) {
      // jove / a -> jove: the notation goes, the cursor back on the word.
      zungen::ModificaPalabra("", host::MODO_BORRAR);
      zungen::DamePalabra(-1);
      zungen::ModificaPalabra("", host::MODO_BORRAR);
      zungen::DamePalabra(-1);
      BackOnTranslatedWord();
    } else if (!form.npal.empty()) {
      // A lemma without the form leaves the ending as written rather than
      // empty.
      WriteCurrent(host::Right(form.npal, static_cast<long>(ending.size())));
    }
    return SI;
  }
  if (EndsLikeParticiple(before)) WriteCurrent(ending == "a" ? "da" : "des");
  return SI;
}

bool TrReBarraLos() {
  // al / a los -> al / s: the Catalan contraction takes the plural ending.
  if (zungl.paldic(-1) == "al" && zungl.paldic(1) == "a" && zungl.paldic(2) == "los") {
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent("s");
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // los
    zungen::DamePalabra(-1);
    return SI;
  }
  // per el / los -> pel / s, in the letter case of "el".
  if (zungl.paldic(-2) == "per" && zungl.paldic(-1) == "el" && zungl.paldic(1) == "los") {
    zungen::DamePalabra(-2);
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // per
    zuncorr::CoInfCompl();
    WriteCurrent("pel");
    zungen::DamePalabra(2);
    zuncorr::CoInfCompl();
    WriteCurrent("s");
    return SI;
  }
  return NO;
}

bool TrReJefe() {
  // Only the feminine ending in small letters: jefe / A is no notation.
  if (zungl.paltext(1) != "/" || zungl.paltext(2) != "a") return NO;
  WriteCurrent("cap");  // cap serves both genders
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the slash
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the ending
  zungen::DamePalabra(-1);
  return SI;
}

}  // namespace zuntrad
