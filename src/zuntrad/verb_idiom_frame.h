// The common shape of a verb idiom rule: a Spanish verb and the words after
// it replaced by a Catalan phrase built on a Catalan verb in the same tense
// and person (rinde cuentas -> ret comptes, carece de -> no té).
//
// A rule tests its window itself, then hands the phrase to
// ReplaceVerbIdiom, which conjugates the Catalan verb, fills the phrase-
// replacement registers, replaces the run of words and leaves the cursor on
// the last word written (or on the first), so that the translation goes on
// with the word after the phrase.  When the Catalan verb has no form for the
// person code nothing is changed and the rule answers NO; its caller then
// tries the verb's other readings and rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuntrad {

// Where a part of the replacement takes its letter case from: a window
// offset (-2 to 2: the pattern of that word as written, `paltext(k)`), the
// verb's recorded pattern (`infcomplact.tipoletra`), or none (the text as it
// stands).
inline constexpr int kCaseOfVerb = 100;
inline constexpr int kCaseAsIs = 101;

// One part of the replacement, in order: the conjugated Catalan verb, fixed
// Catalan words, or the word at a window offset as written (an adverb kept
// between the verb and its complement).
struct IdiomPart {
  enum class Kind { kVerb, kWords, kWritten };
  Kind kind = Kind::kWords;
  std::string words;  // kWords: one or more words joined by blanks
  int at = 0;         // kWritten: the window offset
  int letter_case = kCaseAsIs;

  static IdiomPart Verb(int letter_case = kCaseOfVerb) { return {Kind::kVerb, {}, 0, letter_case}; }
  static IdiomPart Words(std::string_view words, int letter_case) {
    return {Kind::kWords, std::string(words), 0, letter_case};
  }
  static IdiomPart Written(int at, int letter_case = kCaseAsIs) { return {Kind::kWritten, {}, at, letter_case}; }
};

struct VerbIdiom {
  std::string_view infinitive;  // the Catalan verb
  int last = 0;                 // offset of the Spanish phrase's last word from the verb
  int words = 1;                // words of the Spanish phrase, the verb included
  std::vector<IdiomPart> parts;  // the replacement, joined by single blanks
  // One pattern for the whole replacement, that of the word at this window
  // offset as written, applied when it is written (the parts' own cases are
  // then not applied); the registers keep the replacement without it.
  std::optional<int> whole_case = std::nullopt;
  bool to_last_word = true;  // else the cursor stays on the first word written
};

// Starts a verb idiom rule: no replacement pending.  A rule calls it before
// its window tests, so that a NO leaves `sustfrcorr` empty.
void StartVerbIdiom();

// Replaces the phrase by `idiom`, the Catalan verb in the person `persona`
// (VB_INF for the infinitive).  NO, with nothing changed, when the verb has
// no such form; else SI, the registers describing the replacement made.
bool ReplaceVerbIdiom(std::string_view persona, const VerbIdiom& idiom);

}  // namespace zuntrad
