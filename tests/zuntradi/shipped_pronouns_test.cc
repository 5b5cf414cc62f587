// The Spanish readings of the weak-pronoun table the dictionaries ship
// (data/pronouns/pron.txt), as translation from Catalan reads them.
#include <gtest/gtest.h>

#include <string>

#include "fixture_tables.h"
#include "host/zungl.h"
#include "zungen/frame.h"
#include "zungen/rset.h"
#include "zuntradi/enclitics.h"

namespace zuntradi {
namespace {

using host::zungl;

// Checks the shipped pronoun table in two ways: a walk over its rows tests the shape of the
// Spanish cells, and a list of Catalan forms goes through TriVerPron to test the readings that
// come back. Both tests work on the table text the fixture loads under i_pron_VeuPos.
class ShippedPronounsTest : public ::testing::Test {
 protected:
  const std::string pron_ = testing_host::ReadShipped(std::string(ZUN_PRONOUN_DATA) + "/pron.txt");
  // Members initialise in declaration order, so pron_ has to stay above: its text goes into this
  // table.
  testing_host::FixtureTables tables_{{{"i_pron_VeuPos", pron_}}, zungl.dtrvalcas};
};

TEST_F(ShippedPronounsTest, EveryGroupHasItsSpanishForm) {
  zungen::RSet rs(zungl.bd_pron_VeuPos);
  int rows = 0;
  for (rs.MoveFirst(); !rs.eof; rs.MoveNext(), ++rows) {
    const std::string veu(rs("Veu").TextOr());
    SCOPED_TRACE(veu);
    const host::Value* first = rs.f.Find("VeuMeta");
    // Fatal, because the next line dereferences the pointer. An empty text passes: -n'hi has no
    // Spanish reading.
    ASSERT_TRUE(first != nullptr && first->IsText());
    const std::string meta(first->TextOr()), meta2(rs("VeuMeta2").TextOr());
    // After the verb the Spanish pronouns are one word with it.
    const bool attached = veu.front() == '-' || veu.front() == '\'';
    // -me-la must give mela, while ens ho, standing before the verb, keeps the blank of nos lo.
    if (attached) {
      EXPECT_EQ(std::string::npos, meta.find(' '));
    }
    if (!meta2.empty()) {
      EXPECT_FALSE(meta.empty()) << "a second reading comes with a first";
    }
    EXPECT_EQ(std::string::npos, meta.find_first_of("'-")) << "Spanish writes no apostrophe or hyphen";
  }
  // Without a minimum, an empty table would pass with no row checked.
  EXPECT_GT(rows, 100);
}

TEST_F(ShippedPronounsTest, TriVerPronReadsThem) {
  const struct {
    std::string_view form, first, second;
  } kCases[] = {
      {"-li", "le", ""},      {"-los", "los", "les"}, {"'ls", "los", "les"}, {"-me-la", "mela", ""},
      {"-m'ho", "melo", ""},  {"-n'hi", "", ""},      {"'ns", "nos", ""},    {"-us", "os", ""},
      {"em", "me", ""},       {"ens ho", "nos lo", ""}, {"els", "los", "les"},
      // li whole before a third-person object; hi and en after another object
      {"-li'l", "selo", ""},  {"-li-les", "selas", ""}, {"'ns-hi", "nos", ""}, {"-vos-hi", "os", ""},
      {"-l'en", "lo", ""},    {"-se'm", "seme", ""},    {"-se-us", "seos", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    zungen::ByRef cell;
    cell.a({"", ""});
    // True is expected even where both readings are empty, as for -n'hi.
    EXPECT_TRUE(TriVerPron(c.form, cell));
    const auto got = cell.Unpack<2>();
    EXPECT_EQ(c.first, got[0].TextOr());
    EXPECT_EQ(c.second, got[1].TextOr());
  }
}

}  // namespace
}  // namespace zuntradi
