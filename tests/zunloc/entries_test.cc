/*
 * Checks how set-phrase patterns are parsed into records of the global pool zungl.locfrases, and
 * how that pool hands out, reuses and frees them. A pattern comes in either as a table row or as a
 * pair of plain texts; the two paths treat some patterns differently, so each has its own table of
 * cases. Tests that expect a certain index first replace the pool, because the index returned
 * depends on which records are free. Parsed carries the fields compared, while the links between
 * records are checked on their own.
 */
#include "zunloc/entries.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "loc_fixture.h"
#include "zungen/rset.h"

namespace zunloc {
namespace {

using host::zungl;

// The fields a parser writes, as one comparable value.
struct Parsed {
  std::string condicion;
  // Class code read from the brackets: "[v]" gives PART_VERB. It stays 0 both without brackets and
  // for a class that does not exist, as in "[xyz]".
  int condicion2 = 0;
  // True when the brackets open before the words, even if their class is unknown; false for a
  // trailing class and also when there is none.
  bool condicion2ini = false;
  std::string condicion2b;
  // Number between braces: "{2}" gives 2, and text that is no number, as in "{x}", gives 0.
  int condicion3 = 0;
  int numpals = 0;
  std::string frasecast, fraseval;
  friend bool operator==(const Parsed&, const Parsed&) = default;
};

// The braces fill Parsed by position, so the order here must follow its declaration.
// siguientefrase is left out because it belongs to the chain, not to the pattern.
Parsed Of(const host::locfrase& e) {
  return {e.condicion, e.condicion2, e.condicion2ini, e.condicion2b, e.condicion3, e.numpals, e.frasecast, e.fraseval};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Parsed; without it a failed comparison would not show the fields in readable form.
void PrintTo(const Parsed& p, std::ostream* os) {
  *os << "(" << p.condicion << ") [" << p.condicion2 << (p.condicion2ini ? " before" : " after") << "] _"
      << p.condicion2b << "_ {" << p.condicion3 << "} " << p.numpals << " '" << p.frasecast << "' -> '"
      << p.fraseval << "'";
}

class EntriesTest : public testing::LocTest {
 protected:
  // Parses a row of the set-phrase table into the pool.
  static int FromRow(std::string_view fr_ori, std::string_view fr_meta) {
    zungen::RSet ff;
    ff.f = host::Row{{"IdOri", 1}, {"FrOri", fr_ori}, {"FrMeta", fr_meta}, {"TradCorr", host::LOC_TRAD}};
    return TrLocNuevaFrase(ff);
  }
};

constexpr int kVerb = host::PART_VERB;
constexpr int kNoun = host::PART_SUBS;

// In a row, a class counts as leading only if no blank parts it from the ")" before it: "(anar)[v]
// a peu" keeps two words, while "(anar) [v] a peu" takes the class as trailing and ends with none.
TEST_F(EntriesTest, PatternOfATableRow) {
  const struct {
    std::string_view fr_ori, fr_meta;
    Parsed want;
  } kCases[] = {
      {"(anar) a  peu", " a peu ", {"anar", 0, false, "", 0, 2, "a peu", "a peu"}},
      {"[v]_PRI_ a peu", "a peu", {"", kVerb, true, "PRI", 0, 2, "a peu", "a peu"}},
      {"(anar)[v] a peu", "a peu", {"anar", kVerb, true, "", 0, 2, "a peu", "a peu"}},
      {"[v] a peu", "a peu", {"", kVerb, true, "", 0, 2, "a peu", "a peu"}},
      // A class after the words: on the word after; what follows it is dropped.
      {"dur a terme [s]_1_ x", "x", {"", kNoun, false, "1", 0, 3, "dur a terme", "x"}},
      {"a terme [s] dur", "x", {"", kNoun, false, "", 0, 2, "a terme", "x"}},
      {"{2} de debò", "de veres", {"", 0, false, "", 2, 2, "de debò", "de veres"}},
      {"{x} de debò", "de veres", {"", 0, false, "", 0, 2, "de debò", "de veres"}},
      {"de debò {2}", "x", {"", 0, false, "", 2, 0, "", "x"}},            // words before a "{" are dropped
      {"(anar) [v] a peu", "x", {"anar", kVerb, false, "", 0, 0, "", "x"}},  // a blank makes it trailing
      {"abans (anar) a peu", "x", {"anar", 0, false, "", 0, 2, "a peu", "x"}},
      {"a) peu", "x", {"a", 0, false, "", 0, 1, "peu", "x"}},             // ")" without "("
      {"[xyz] a peu", "x", {"", 0, true, "", 0, 2, "a peu", "x"}},        // no such class
      {"[v a peu", "x", {"", 0, true, "", 0, 3, "v a peu", "x"}},         // "[" without "]"
      {"[s adj] casa", "x", {"", host::PART_SUBSADJ, true, "", 0, 1, "casa", "x"}},
      {"(anar)", "x", {"anar", 0, false, "", 0, 0, "", "x"}},
      {"a   peu  de  pàgina", "[a] peu", {"", 0, false, "", 0, 4, "a peu de pàgina", "[a] peu"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fr_ori);
    // A new pool of one free record for each case, so the index must be 1 and nothing parsed
    // earlier can show through.
    zungl.locfrases = host::BoundedArray<host::locfrase>(1, 1);
    const int i = FromRow(c.fr_ori, c.fr_meta);
    EXPECT_EQ(1, i);
    EXPECT_EQ(c.want, Of(zungl.locfrases(i)));
    EXPECT_EQ(0, zungl.locfrases(i).siguientefrase);
  }
}

// Unlike a row, "(anar) [v] a peu" keeps its two words here, though condicion2ini is still false;
// "a peu [v]" loses the words that a row would keep before a trailing class.
TEST_F(EntriesTest, PatternOfTwoTexts) {
  const struct {
    std::string_view locin, locout;
    Parsed want;
  } kCases[] = {
      {"(anar) a  peu", " a peu ", {"anar", 0, false, "", 0, 2, "a peu", "a peu"}},
      {"{2} de debò", "de veres", {"", 0, false, "", 2, 2, "de debò", "de veres"}},
      {"{x} de debò", "de veres", {"", 0, false, "", 0, 2, "de debò", "de veres"}},
      {"[v] a peu", "x", {"", kVerb, true, "", 0, 2, "a peu", "x"}},
      {"(anar)[v] a peu", "x", {"anar", kVerb, true, "", 0, 2, "a peu", "x"}},
      {"(anar) [v] a peu", "x", {"anar", kVerb, false, "", 0, 2, "a peu", "x"}},  // still read
      {"a peu [v]", "x", {"", kVerb, false, "", 0, 0, "", "x"}},  // only a class in front keeps the words
      {"a {2} peu", "x", {"", 0, false, "", 2, 1, "peu", "x"}},
      {"a) peu", "x", {"a", 0, false, "", 0, 1, "peu", "x"}},
      {"a (peu", "x", {"", 0, false, "", 0, 1, "peu", "x"}},
      {"", "x", {"", 0, false, "", 0, 0, "", "x"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locin);
    zungl.locfrases = host::BoundedArray<host::locfrase>(1, 1);
    // Every case expects an empty condicion2b, so a leftover "PRI" would fail the comparison.
    // frasecast is still empty, so the record counts as free and index 1 is returned.
    zungl.locfrases(1).condicion2b = "PRI";  // a record used before
    const int i = LocNuevaFrase(c.locin, c.locout);
    EXPECT_EQ(1, i);
    EXPECT_EQ(c.want, Of(zungl.locfrases(i)));
  }
}

TEST_F(EntriesTest, RowWithoutItsTextsEndsTheRun) {
  zungen::RSet ff;
  // FrMeta is absent, which must raise KeyError rather than give an empty translation.
  ff.f = host::Row{{"FrOri", "a peu"}};
  EXPECT_THROW(TrLocNuevaFrase(ff), host::KeyError);
  // Both texts are present, but FrOri holds a number, so the failure is one of type.
  ff.f = host::Row{{"FrOri", 7}, {"FrMeta", "x"}};
  EXPECT_THROW(TrLocNuevaFrase(ff), host::TypeError);
}

TEST_F(EntriesTest, PoolTakesTheFirstFreeRecordAndGrowsByOne) {
  zungl.locfrases = host::BoundedArray<host::locfrase>(1, 1);
  EXPECT_EQ(1, FromRow("a peu", "a peu"));
  EXPECT_EQ(2, FromRow("de debò", "de veres"));  // none free: one more
  EXPECT_EQ(3, FromRow("(anar)", "x"));           // words empty: the record stays free...
  EXPECT_EQ(3, FromRow("sens dubte", "sens dubte"));  // ...and is taken again
  EXPECT_EQ(2, zungl.locfrases(2).numpals);
  EXPECT_EQ("a peu", zungl.locfrases(1).frasecast);  // earlier records keep their place
  EXPECT_EQ("de debò", zungl.locfrases(2).frasecast);
  EXPECT_EQ("sens dubte", zungl.locfrases(3).frasecast);
  TrLocBorraFrases(2);
  // Puts "PRI" in condicion2b, so that the next use of record 2 has something to clear.
  EXPECT_EQ(2, FromRow("[v]_PRI_ a peu", "x"));
  TrLocBorraFrases(2);
  EXPECT_EQ(2, FromRow("a peu", "x"));
  EXPECT_EQ("", zungl.locfrases(2).condicion2b) << "no sub-condition of the record's earlier use";
  zungl.EmptyLocutions();  // a new run: a pool of one record, free
  EXPECT_EQ(1, FromRow("a peu", "x"));
  EXPECT_EQ(2, FromRow("de debò", "x"));
}

// A record that stands for kept entries reads as those entries, in order,
// is in use until it is freed, and stands for nothing once freed.
TEST_F(EntriesTest, RecordStandingForKeptEntries) {
  zungl.locfrases = host::BoundedArray<host::locfrase>(1, 1);
  // TrLocLeeFrase parses without taking a pool record, which is why FromRow below still gets index
  // 1. Only the first entry has a class and sub-condition, so a swap or a lost field would show.
  const host::locfrase kept[] = {TrLocLeeFrase("[v]_PRI_ a peu", "a pie"), TrLocLeeFrase("a més", "además")};
  EXPECT_EQ(1, FromRow("de debò", "de veres"));
  TrLocBorraFrases(1);  // a record used before, its sub-condition left
  zungl.locfrases(1).condicion2b = "IMP";
  EXPECT_EQ(1, TrLocRefiereFrases(kept));
  const auto read = host::EntriesOf(zungl.locfrases(1));
  ASSERT_EQ(2u, read.size());
  EXPECT_EQ(Of(kept[0]), Of(read[0]));
  EXPECT_EQ(Of(kept[1]), Of(read[1]));
  EXPECT_EQ(0, zungl.locfrases(1).siguientefrase);
  EXPECT_EQ(2, FromRow("sens dubte", "sin duda")) << "the record is in use";
  // Links the two records, so freeing from record 1 also follows the chain to record 2.
  zungl.locfrases(1).siguientefrase = 2;
  TrLocBorraFrases(1);
  EXPECT_EQ(nullptr, zungl.locfrases(1).entry);
  // Once freed, the record reads as a single entry again, its own, with empty words.
  ASSERT_EQ(1u, host::EntriesOf(zungl.locfrases(1)).size());
  EXPECT_EQ("", host::EntriesOf(zungl.locfrases(1))[0].frasecast);
  EXPECT_EQ(1, FromRow("a peu", "a pie")) << "the freed record is taken again";
  ASSERT_EQ(1u, host::EntriesOf(zungl.locfrases(1)).size());
  EXPECT_EQ(Of(TrLocLeeFrase("a peu", "a pie")), Of(host::EntriesOf(zungl.locfrases(1))[0]));
}

// Freeing follows siguientefrase until 0 and must also stop at a record already visited: with
// links 2, 1 it frees record 1, then 2, and does not go round again. A start outside 1..4 frees
// nothing.
TEST_F(EntriesTest, ChainFreedFromItsFirstRecord) {
  const struct {
    std::string_view name;
    int links[4];  // siguientefrase of records 1..4
    long from;
    std::string_view freed;  // which of records 1..4 end free
  } kCases[] = {
      {"a chain", {2, 3, 0, 0}, 1, "1110"},
      {"from its middle", {2, 3, 0, 0}, 2, "0110"},
      {"ending on itself", {2, 2, 0, 0}, 1, "1100"},
      {"coming back", {2, 1, 0, 0}, 1, "1100"},
      {"outside the pool", {2, 3, 0, 0}, 5, "0000"},
      {"no record", {2, 3, 0, 0}, 0, "0000"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zungl.locfrases = host::BoundedArray<host::locfrase>(1, 4);
    for (int i = 1; i <= 4; ++i) {
      host::locfrase& e = zungl.locfrases(i);
      // Words in every record mark it as in use, so an empty frasecast afterwards can only come
      // from the freeing.
      e.frasecast = "w" + std::to_string(i);
      e.fraseval = "v";
      e.numpals = 1;
      e.siguientefrase = c.links[i - 1];
    }
    TrLocBorraFrases(c.from);
    std::string freed;
    // Digit i stands for record i: starting at record 2 of the chain 1, 2, 3 gives "0110", since
    // the record before the start is left alone.
    for (int i = 1; i <= 4; ++i) freed += zungl.locfrases(i).frasecast.empty() ? '1' : '0';
    EXPECT_EQ(c.freed, freed);
  }
}

}  // namespace
}  // namespace zunloc
