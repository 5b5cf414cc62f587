#include "zuntrad/dative_groups.h"

#include <gtest/gtest.h>

#include <string>

#include "host/constants.h"
#include "host/zungl.h"
#include "test_host.h"

namespace {

using host::zungl;

// A dative group after the verb takes the form the variety and the level
// ask for; other groups stay as they are.
TEST(DativeGroupsTest, AGroupAfterTheVerbTakesTheFormOfTheOptions) {
  const struct {
    std::string modalitat;
    int level;
    std::string group, want;
  } kCases[] = {
      {"c", host::optstandard, "-la-hi", "-la-hi"},
      {"c", host::optconvergent, "-les-hi", "-les-hi"},
      {"c", host::optdialectal, "-la-hi", "-li-la"},
      {"v", host::optstandard, "-la-hi", "-li-la"},
      {"v", host::optdialectal, "-les-hi", "-li-les"},
      {"v", host::optdialectal, "-l'hi", "-l'hi"},  // the rule of se lo chooses li'l
      {"v", host::optdialectal, "-li-ho", "-li-ho"},
      {"v", host::optdialectal, "-se-la", "-se-la"},
  };
  const std::string modalitat = zungl.modalitat;
  const int level = zungl.optnoptimo;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.modalitat + " " + c.group);
    zungl.modalitat = c.modalitat;
    zungl.optnoptimo = c.level;
    EXPECT_EQ(c.want, zuntrad::DativeGroupAfterVerb(c.group));
  }
  zungl.modalitat = modalitat;
  zungl.optnoptimo = level;
}

// "a" and a plural determiner or pronoun in the verb's clause is a plural
// indirect object; a singular one, the time of day, a count of days, another
// clause or another line stop the search.
TEST(DativeGroupsTest, APluralIndirectObjectIsFoundAfterTheVerb) {
  testing_host::TestHost host;
  const struct {
    std::string text;  // the cursor on the verb: the search starts after it
    bool want;
  } kCases[] = {
      {"[di] a mis primos", true},
      {"[di] ayer a los niños", true},
      {"[dije] a ellos", true},
      {"[dije] a todos", true},
      {"[dije] a ustedes", true},
      {"[di] a los que vinieron", true},
      {"[di] a mi primo", false},
      {"[di] al niño", false},
      {"[di] a Juan y a sus hermanos", false},  // the first one is singular
      {"[di] a las tres", false},
      {"[di] a las 3", false},
      {"[comí] a los dos días", false},
      {"[comí] a los pocos días", false},
      {"[dije] , a los niños", false},
      {"[dije] que a los niños", false},
      {"[di] los libros", false},
      {"[di]", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host.Load(c.text);
    EXPECT_EQ(c.want, zuntrad::PluralIndirectObjectAfter(1));
  }
  for (const std::string_view gaps : {"n   ", " n  ", "  n "}) {  // a line end after di, a or los
    SCOPED_TRACE(gaps);
    host.Load("[di] a los niños");
    host.Gaps(gaps);
    EXPECT_FALSE(zuntrad::PluralIndirectObjectAfter(1));
  }
}

// "al" and a noun, or "a" and a singular possessive, a pronoun of one
// person or a name, in the verb's clause is an indirect object of one
// person; a and an article, a plural one, another clause or another line
// are none (al before an infinitive, which the dictionary tells, in the
// imported tables' tests).
TEST(DativeGroupsTest, ASingularIndirectObjectIsFoundAfterTheVerb) {
  testing_host::TestHost host;
  const struct {
    std::string text;  // the cursor on the verb: the search starts after it
    bool want;
  } kCases[] = {
      {"[diré] al camarero", true},
      {"[compré] ayer a mi hermano", true},
      {"[diré] a usted", true},
      {"[dije] a él", true},
      {"[dije] a Juan", true},
      {"[daré] a la una", false},     // the time of day
      {"[di] a mis primos", false},
      {"[dije] , al camarero", false},
      {"[dije] que al camarero", false},
      {"[di] los libros", false},
      {"[di]", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host.Load(c.text);
    EXPECT_EQ(c.want, zuntrad::SingularIndirectObjectAfter(1));
  }
  for (const std::string_view gaps : {"n  ", " n "}) {  // a line end after diré or al
    SCOPED_TRACE(gaps);
    host.Load("[diré] al camarero");
    host.Gaps(gaps);
    EXPECT_FALSE(zuntrad::SingularIndirectObjectAfter(1));
  }
}

// The dative groups of li take els, before the verb (eliding el and la
// before a vowel) and after it (los, 'ls after a vowel); other groups stay.
TEST(DativeGroupsTest, ADativeGroupTakesThePluralEls) {
  const struct {
    std::string group, verb, want;
  } kCases[] = {
      {"li ho", "dono", "els ho"},     {"li ho", "he", "els ho"},      {"li'l", "dono", "els el"},
      {"l'hi", "he", "els l'"},        {"Li'l", "dono", "Els el"},     {"la hi", "dono", "els la"},
      {"li la", "ensenyo", "els l'"},  {"les hi", "dono", "els les"},  {"li'ls", "dono", "els els"},
      {"li les", "", "els les"},       {"-li-ho", "explica", "'ls-ho"}, {"-li-ho", "donar", "-los-ho"},
      {"-l'hi", "dona", "'ls-el"},     {"-la-hi", "donar", "-los-la"}, {"-li'ls", "dona", "'ls-els"},
      {"-les-hi", "dona", "'ls-les"},  {"se'l", "dona", "se'l"},       {"-se-la", "dona", "-se-la"},
      {"li", "dono", "li"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.group + " " + c.verb);
    EXPECT_EQ(c.want, zuntrad::PluralDativeGroup(c.group, c.verb));
  }
}

}  // namespace
