// The default targets that an open dictionary's lexical-selection rules mark:
// of the compiled rules (`lrx-comp`'s file, "spa-cat.autolex.bin"), only those
// that look at the word alone, without a word around it, are read ("tipo" as
// a noun: "tipus"); they name the target a translator expects by default.
// The rules that look at the context are not read.
//
// The compiled file is the rules' alphabet (tags, then symbol pairs), the
// transducers that recognise the selected targets, and the transducer of the
// rules ("main"), in the compressed format of the finite-state toolkit: each
// number in one to four bytes, the two top bits of the first byte saying how
// many follow.  A rule's path reads the pattern of each word it looks at,
// each followed by the mark "<$>", and a last "<$>"; its output names the
// operation ("<select>" and the target's lemma and tags) and the rule's
// number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/importer/lexicon.h"

namespace importer {

// A rule that marks a default target: the source word's lemma and the tags
// its pattern names, and the target lemma it selects.  Texts in code page
// 1252.
struct DefaultTarget {
  std::string lemma;
  std::vector<std::string> tags;  // "n", "m": the pattern's tags, in order
  bool more_tags = false;         // the pattern goes on with one tag or more, any
  std::string target;             // the target lemma selected
  int rule = 0;                   // the rule's number in the file
  friend bool operator==(const DefaultTarget&, const DefaultTarget&) = default;
};

// The default targets of the compiled rules `file` (`name` in messages).  A
// pattern this reading cannot take as one lemma and its tags (any lemma, a
// tag left open in the middle) is counted in `problems`; a file that is not
// such rules throws host::ValueError "name: why".
std::vector<DefaultTarget> ReadDefaultTargets(std::string_view file, std::string_view name, Problems& problems);

// The default targets by source lemma.
class DefaultTargets {
 public:
  DefaultTargets() = default;
  explicit DefaultTargets(std::vector<DefaultTarget> rules);

  // The target lemma marked as the default of the source lemma `lemma` read
  // with the tags of one of `tag_sets` ("<n><m><sg>"): of the rules whose
  // pattern matches, the one that matches the most of them, then the first
  // in the file; "" when none does.
  std::string_view Of(std::string_view lemma, const std::vector<std::string>& tag_sets) const;

  std::size_t size() const { return rules_.size(); }

 private:
  std::vector<DefaultTarget> rules_;  // by lemma, then rule
};

}  // namespace importer
