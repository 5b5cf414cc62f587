#include "tools/importer/lexical_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/errors.h"
#include "rules_file.h"

namespace importer {
namespace {

using namespace importer::testing;

std::string SmallRules() {
  RulesFile f;
  // tipo, a noun of any inflection: tipus.
  f.Rule(Then(Then(Then(Then(Letters("tipo<n>"), kAnyTags), kEnd), Outputs("<select>tipus<ANY_TAG>")),
              Then(kEnd, Outputs("<1>"))));
  // para, the preposition: per a (a target of two words).
  f.Rule(Then(Then(Then(Letters("para<pr>"), kEnd), Outputs("<select>per a<pr>")), Then(kEnd, Outputs("<2>"))));
  // tipo before "de": mena, a rule with context, not read.
  f.Rule(Then(Then(Then(Then(Then(Letters("tipo<n>"), kAnyTags), kEnd), Letters("de<pr>")), kEnd),
              Then(Outputs("<select>mena<ANY_TAG>"), Then(kEnd, Outputs("<3>")))));
  // Any proper noun: a pattern of no lemma, counted.
  f.Rule(Then(Then(Then(RulesFile::Path{{"<ANY_CHAR>", ""}, {"*<ANY_CHAR>", ""}}, Letters("<np>")), kEnd),
              Then(Outputs("<select>x<ANY_TAG>"), Then(kEnd, Outputs("<4>")))));
  // como: left as it is.
  f.Rule(Then(Then(Then(Letters("como<pr>"), kEnd), Outputs("<skip>")), Then(kEnd, Outputs("<5>"))));
  // A lemma with an accent: régimen, a noun in the plural only: règims.
  f.Rule(Then(Then(Then(Letters("r\xC3\xA9gimen<n><m><pl>"), kEnd), Outputs("<select>r\xC3\xA8gim<n>")),
              Then(kEnd, Outputs("<6>"))));
  return f.Bytes();
}

TEST(LexicalSelectionTest, ReadsTheRulesThatLookAtTheWordAlone) {
  Problems problems;
  const std::vector<DefaultTarget> got = ReadDefaultTargets(SmallRules(), "rules.bin", problems);
  const std::vector<DefaultTarget> want = {
      {"tipo", {"n"}, true, "tipus", 1},
      {"para", {"pr"}, false, "per a", 2},
      {"r\xE9gimen", {"n", "m", "pl"}, false, "r\xE8gim", 6},  // code page 1252
  };
  EXPECT_EQ(want, got);
  ASSERT_EQ(1u, problems.items().size());
  EXPECT_EQ(1u, problems.items().begin()->second.count);  // the pattern of any lemma
}

TEST(LexicalSelectionTest, AFileThatIsNoRulesIsRefused) {
  const std::string rules = SmallRules();
  const struct {
    std::string file, why;
  } kCases[] = {
      {"", "rules.bin: the file ends inside a number"},
      {rules.substr(0, rules.size() / 2), "rules.bin: the file ends"},
      // One tag, "abc" (each letter a number of two bytes), and no pairs.
      {std::string("\x01\x03\x40" "a\x40" "b\x40" "c\x00", 9), "rules.bin: no lexical-selection rules"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    Problems problems;
    try {
      ReadDefaultTargets(c.file, "rules.bin", problems);
      ADD_FAILURE() << "no error";
    } catch (const host::ValueError& e) {
      EXPECT_TRUE(std::string_view(e.what()).starts_with(c.why)) << e.what();
    }
  }
}

TEST(LexicalSelectionTest, TheDefaultOfAWordIsTheRuleItsTagsMatch) {
  const DefaultTargets defaults({
      {"tipo", {"n"}, true, "tipus", 1},
      {"para", {"pr"}, false, "per a", 2},
      {"cromo", {"n"}, true, "cromo", 3},
      {"cromo", {"n", "m", "pl"}, false, "cromos", 4},
      {"banco", {"n"}, true, "banc", 5},
      {"banco", {"n"}, true, "bancada", 6},
  });
  const struct {
    std::string_view lemma;
    std::vector<std::string> tag_sets;
    std::string_view want;
  } kCases[] = {
      {"tipo", {"<n><m><sg>", "<n><m><pl>"}, "tipus"},
      {"tipo", {"<n>"}, ""},  // one tag or more must follow
      {"para", {"<pr>"}, "per a"},
      {"para", {"<vblex><pri><p3><sg>"}, ""},
      {"para", {"<pr><x>"}, ""},  // the pattern's tags and no more
      // The rule that matches the more of the entry's analyses.
      {"cromo", {"<n><m><sg>", "<n><m><pl>"}, "cromo"},
      {"cromo", {"<n><m><pl>"}, "cromo"},  // as many: the first rule
      {"banco", {"<n><m><sg>"}, "banc"},
      {"mesa", {"<n><f><sg>"}, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.lemma) + " " + c.tag_sets.front());
    EXPECT_EQ(c.want, defaults.Of(c.lemma, c.tag_sets));
  }
}

}  // namespace
}  // namespace importer
