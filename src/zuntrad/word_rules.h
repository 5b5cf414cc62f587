// The word rules of the first pass: the table from trigger word to rule, and
// the rule step of the step machine, which offers the current word to its
// rule or, for a word without one, to the fallback rules.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <variant>

namespace zuntrad {

// A first-pass rule: SI when it handled the word (rewrote it, or decided it
// stays as it is), NO to send the word on to dictionary translation.  It
// reads the window and the word list around the cursor, may rewrite, insert
// and delete words and move the cursor.
using RuleFn = bool (*)();
// A rule given the current word's dictionary form paldic(0).
using RuleFnPal = bool (*)(std::string_view pal);

struct WordRule {
  std::string_view word;  // lower-case trigger, as written (accents included)
  std::variant<RuleFn, RuleFnPal> rule;
  // A word whose rule answers NO still goes through the fallbacks: a rule
  // on a set context of a word that is also a doubtful word of its own
  // (dado: participle or noun).
  bool then_fallbacks = false;
};

using WordRuleTable = std::span<const WordRule>;

// Every trigger word once, in ascending byte order: what a rule table must
// be, checked with static_assert next to each table.
constexpr bool IsRuleTable(WordRuleTable table) {
  return std::ranges::adjacent_find(table, std::ranges::greater_equal{}, &WordRule::word) ==
         table.end();
}

// The row whose trigger word is `key`, or null.
const WordRule* FindWordRule(WordRuleTable table, std::string_view key);

// Places roriflex on the source form paldic(0), rmetabas on a target lemma
// of that form's entry (the one TrSelecBas chooses with `by_options`, else
// the entry's first) and rmetaflex on the lemma's form in the source form's
// inflection.  A seek that finds nothing stops the placing and leaves the
// record sets after it as they were.
void PlaceOnTranslation(bool by_options);

// The table the rule step consults.
WordRuleTable WordRules();

// A rule that removed its trigger and moved the cursor back onto the word
// before it, which the first pass has translated and the later passes have
// corrected and queued already, calls this before it answers SI: the rule
// step does not place the record sets on that word or queue it again, and
// the closing step neither records it in the run's cache nor corrects it a
// second time.
void BackOnTranslatedWord();
// Whether the last rule went back so; clears the mark.
bool TakeBackOnTranslatedWord();

// The fallbacks of a word ending in "lo" (hacerlo, decírselo): TrReSelo2
// for a dictionary form of more than 4 characters ending in "selo", else
// TrReLo for one of more than 2 ending in "lo"; NO for any other word, or
// when the rule does not handle it.
bool TryAttachedLo();

// The rule step on the current word:
// - the word's text, lower-cased, selects at most one row of `table`, or
//   else of the rules triggered by a beginning of the word (contencioso-);
//   its rule decides, and a word with a row is offered to the fallbacks only
//   when its rule answers NO and the row says `then_fallbacks`;
// - a word without a row goes through the fallbacks while they answer NO:
//   TrReApoTop for a text with an apostrophe; TrReSelo2 for a dictionary
//   form of more than 4 characters ending in "selo", else TrReLo for one of
//   more than 2 ending in "lo"; TrRePalDu; TrReVbDu (the endings are read
//   before any rule runs);
// - a handled word: the shared record sets roriflex, rmetabas and rmetaflex
//   are placed on the dictionary translation of paldic(0) (source form,
//   target lemma chosen by TrSelecBas, target form of the same inflection),
//   as far as each seek finds its row, and the word now at the cursor is
//   queued for the third pass (neither after BackOnTranslatedWord).
// Answers whether a rule handled the word.  A fallback that is not bound
// counts as NO.
bool DispatchWordRule(WordRuleTable table = WordRules());

}  // namespace zuntrad
