// What the tags of a morphological analysis mean in this system: the word
// class (`Part`), the inflection codes (`Flexio`) and, for verbs, the person
// codes of the verb-model tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace importer {

// "lemma<tag1><tag2>" taken apart; nullopt when the text has no tag or a
// tag is not closed.
struct Analysis {
  std::string lemma;
  std::vector<std::string> tags;  // without the angle brackets
};
std::optional<Analysis> SplitAnalysis(std::string_view text);

// The meaning of one analysis.
struct Reading {
  std::string key;  // the dictionary entry: lemma, class group and identity tags
  int part = 0;     // word class (PART_...)
  bool verb = false;
  std::vector<int> flexions;         // not a verb: inflection codes (FLX_NO when invariable)
  std::vector<std::string> persons;  // a verb: person codes ("INF", "PRI3", "PART2", "PIS1")
};

// The reading of `a`, or the reason why it has none in `why`.
std::optional<Reading> MapTags(const Analysis& a, std::string* why);

// A preposition joined with a definite article ("de<pr>+el<det><def><m><sg>",
// *del*): one entry of class PART_CONTR whose lemma is the two lemmas joined
// with "+" ("de+el") and whose inflection is the article's. Sets `first`
// and `second` to the two analyses; nullopt, with the reason in `why`, for
// any other joined analysis (a verb with clitic pronouns).
std::optional<Reading> MapContraction(std::string_view text, Analysis& first, Analysis& second, std::string* why);

// The part of an entry key before its class group: the lemma.
std::string_view KeyLemma(std::string_view key);

// Word classes of two analyses of one entry joined: a noun and an adjective
// make a noun-or-adjective; a proper noun that is also a place (Zaragoza, a
// surname and the town) is a place name, which translation renders (the
// Catalan Saragossa) where it leaves a person's name as it is.
int JoinParts(int a, int b);

// UTF-8 text in code page 1252; nullopt when a character is outside it or
// the text is not UTF-8.
std::optional<std::string> ToCp1252(std::string_view utf8);

}  // namespace importer
