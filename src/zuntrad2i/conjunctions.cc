// Spanish writes the conjunction y as e before a word that begins with the
// sound i (e iglesia, e historia), and o as u before one that begins with o
// (u otro, u hombre).
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

// Beginnings of the sound i; hi before another vowel is a diphthong that
// begins with the sound y (y hielo, y hiato), and keeps y.
constexpr std::string_view kSoundI[] = {"hi", "hí", "i", "í"};
constexpr std::string_view kDiphthongHi[] = {"hia", "hie", "hio", "hiu"};
// Beginnings of the sound o; the h is silent (u hombre, u hotel).
constexpr std::string_view kSoundO[] = {"ho", "hó", "o", "ó"};
static_assert(std::ranges::is_sorted(kSoundI) && std::ranges::is_sorted(kDiphthongHi) &&
              std::ranges::is_sorted(kSoundO));

bool BeginsWithOneOf(std::string_view word, std::span<const std::string_view> beginnings) {
  return std::ranges::any_of(beginnings, [word](std::string_view b) { return word.starts_with(b); });
}

// The conjunction before the current word becomes `letter`, in its own
// letter case (Y: E); the window is reloaded on the current word.
void RewriteConjunction(std::string_view letter) {
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(letter, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

}  // namespace

void Tr2iReI() {
  const std::string word = zungl.paldic(0);
  if (!BeginsWithOneOf(word, kSoundI) || BeginsWithOneOf(word, kDiphthongHi)) return;
  RewriteConjunction("e");
}

void Tr2iReO() {
  if (!BeginsWithOneOf(zungl.paldic(0), kSoundO)) return;
  RewriteConjunction("u");
}

}  // namespace zuntrad2i
