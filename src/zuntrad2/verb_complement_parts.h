// What the verb-complement rules share: the window words, the verb test,
// letter case taken from a written word and the final replacement.
#pragma once

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/frame.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2::verb_parts {

inline const std::string& T(long k) { return host::zungl.paltext(k); }
inline const std::string& D(long k) { return host::zungl.paldic(k); }

// Whether `key` is an entry of a ":"-joined list.
inline bool InColonList(std::string_view list, std::string_view key) {
  return zungen::InStr(list, ":" + std::string(key) + ":") > 0;
}

// The text `x` in the letter-case pattern of the written word `y`.
inline std::string Cased(std::string_view x, std::string_view y) {
  return zuncorr::PonMayuscula(x, zuncorr::VerMayuscula(y));
}

// Whether the dictionary form `pal` is a Catalan verb form.  The analysis
// is kept for the class tests that follow.
inline bool IsVerb(std::string_view pal) {
  return zuntrad::TrVerTipoVbVal(pal, 0, "", "", "", host::NO, 0, 0, host::TIPOVB_NORMAL);
}

// The position of the first hyphen of `pal`, or of its first apostrophe
// when it has no hyphen; 0 for neither.
inline long SeparatorAt(std::string_view pal) {
  const long p = zungen::InStr(pal, "-");
  return p > 0 ? p : zungen::InStr(pal, "'");
}

// The pronouns attached to the written verb: what follows the separator,
// in lower case ("" with no separator or none after it).
inline std::string AttachedPronouns(std::string_view pal) {
  const long p = SeparatorAt(pal);
  return p > 0 ? host::LCase(host::Mid(pal, p + 1)) : std::string();
}

// A run of words ending at the current word and what is to replace it.
struct Proposal {
  std::string covered;  // the words as written, joined by blanks
  long words = 0;
  std::string replacement;
};

// Every rule starts with no proposal in the registers.
inline void ClearRegisters() {
  host::zungl.sustfrnumpals = 0;
  host::zungl.sustfrcorr.clear();
}

// Puts the proposal in the registers and, when it changes the words,
// applies it: NO then, SI when it leaves them as they are.
inline bool Apply(const Proposal& p) {
  host::Zungl& z = host::zungl;
  z.sustfrfin = 0;
  z.sustfrnumpals = static_cast<int>(p.words);
  z.sustfrcorr = p.replacement;
  if (z.sustfrcorr == p.covered) return host::SI;
  Tr2Modif(z.sustfrfin, z.sustfrnumpals, z.sustfrcorr);
  return host::NO;
}

inline std::string Join(std::initializer_list<std::string_view> words) {
  std::string out;
  for (std::string_view w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

}  // namespace zuntrad2::verb_parts
