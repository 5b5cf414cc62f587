// What the rules on a verb's weak pronouns share, in checking and in the
// second pass of translation: the window words, the verb test, letter case
// taken from a written word, the pronouns attached to a verb and the run of
// words a rule proposes to replace.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zungen/frame.h"

namespace zuncorr::verb_words {

// The word `k` places from the cursor as written, and its dictionary form.
inline const std::string& T(long k) { return host::zungl.paltext(k); }
inline const std::string& D(long k) { return host::zungl.paldic(k); }

// Whether `key` is an entry of a ":"-joined list (":em:es:et:"): `key`
// found with a colon on either side, without the text ":key:" built.
inline bool InColonList(std::string_view list, std::string_view key) {
  for (std::size_t at = list.find(key); at != std::string_view::npos; at = list.find(key, at + 1))
    if (at > 0 && list[at - 1] == ':' && at + key.size() < list.size() && list[at + key.size()] == ':') return true;
  return false;
}

// The text `x` in the letter-case pattern of the written word `y`.
inline std::string Cased(std::string_view x, std::string_view y) { return PonMayuscula(x, VerMayuscula(y)); }

// Whether the dictionary form `pal` is a Catalan verb form.  The analysis
// is kept for the class tests that follow.
inline bool IsVerb(std::string_view pal) {
  return late.TrVerTipoVbVal(pal, 0, "", "", "", host::NO, 0, 0, host::TIPOVB_NORMAL);
}

// Whether `pal` is a Catalan verb form that is neither an infinitive nor a
// gerund (`finite`), or one that is (`!finite`).
inline bool IsFiniteVerb(std::string_view pal, bool finite = true) {
  return late.TrVerTipoVbVal(pal, 0, host::VB_INF, host::VB_GER, "", finite ? host::NO : host::SI, 0, 0,
                                 host::TIPOVB_NORMAL);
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

// A run of words ending `fin` places from the current word and what is to
// replace it.
struct Proposal {
  std::string covered;  // the words as written, joined by blanks
  long words = 0;
  std::string replacement;
  long fin = 0;
};

inline std::string Join(std::initializer_list<std::string_view> words) {
  std::string out;
  for (std::string_view w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

// A word that a pronoun now goes before gives that pronoun its capital:
// Veig -> Hi veig, Adona -> S'adona.  A word in capitals stays so.
inline std::string LowerInitial(std::string_view word) {
  if (VerMayuscula(word) != host::TL_PRIMERAMAYUS) return std::string(word);
  return host::LCase(host::Left(word, 1)) + host::Mid(word, 2);
}

}  // namespace zuncorr::verb_words
