#include "zungen/rset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "host/errors.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "test_tables.h"
#include "zungen/record_text.h"

namespace zungen {
namespace {

using host::None;
using host::Row;
using host::Value;
using testing::PutRaw;
using testing::Table;
using testing_host::TempDir;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

TEST(ClaveTest, FixedForm) {
  const std::string k25(25, 'k');
  const struct {
    std::vector<Value> parts;
    std::string want;
  } kCases[] = {
      {{"casa"}, "casa" + Blanks(21)},
      {{None{}}, Blanks(25)},
      {{""}, Blanks(25)},
      {{5}, "0000000005"},
      {{-5}, "-000000005"},
      {{12345678901LL}, "12345678901"},  // longer than ten digits: whole
      {{-12345678901LL}, "-12345678901"},
      {{std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
      {{k25 + "xyz"}, k25},              // cut to 25
      {{"casa", 3}, "casa" + Blanks(21) + "0000000003"},
      {{12, None{}, "me"}, "0000000012" + Blanks(25) + "me" + Blanks(23)},
      // Keys of many parts, each of the widest.
      {{k25, k25, k25, k25, k25, k25, k25, k25 + "xyz"}, std::string(8 * 25, 'k')},
      {{k25, k25, k25, k25, k25, k25, k25, k25, k25 + "xyz"}, std::string(9 * 25, 'k')},
      {{1, 2, 3, 4, 5, 6, 7, 8, -9}, "000000000100000000020000000003000000000400000000050000000006000000000700000000"
                                     "08-000000009"},
      {{}, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(c.want, Clave(c.parts));
    EXPECT_EQ(c.want, RSet::Clave(c.parts));
  }
  // Texts that agree in their first 25 characters share one key.
  EXPECT_EQ(Clave({k25 + "a"}), Clave({k25 + "bcd"}));
}

TEST(ClaveTest, FormByWidths) {
  const struct {
    std::vector<Value> parts;
    Widths widths;
    std::string want;
  } kCases[] = {
      {{5, "PRI3"}, {3, 8}, "005PRI3    "},
      {{1234, "PRI3"}, {3, 8}, "1234PRI3    "},             // a wider number stays whole
      {{5, "SUBJUNTIVO3"}, {3, 8}, "005SUBJUNTIVO3"},          // a longer text is not cut
      {{None{}, "P"}, {3, 8}, "   P       "},
      {{-5, "P"}, {3, 2}, "-05P "},                            // the sign before the zeros
      {{-1234, 7}, {3, 2}, "-123407"},                          // a wider negative number stays whole
      {{5}, {3, 8}, "005"},                                    // fewer parts than widths
      {{"aba"}, {15}, "aba" + Blanks(12)},
      {{"abcdefghijklmnopqrstuvwxyz0123"}, {15}, "abcdefghijklmnopqrstuvwxyz0123"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(c.want, Clave2(c.parts, c.widths));
    EXPECT_EQ(c.want, RSet::Clave(c.parts, c.widths));
  }
  EXPECT_THROW(Clave2({5, "PRI3", "x"}, Widths{3, 8}), host::IndexError);
  EXPECT_THROW(Clave2({"x"}, Widths{}), host::IndexError);
}

// The state a record set is left in, rendered for comparison.
struct Where {
  bool eof, noesta;
  Value veu;  // the current row's Veu
  friend bool operator==(const Where&, const Where&) = default;
};
std::ostream& operator<<(std::ostream& os, const Where& w) {
  return os << "{eof " << w.eof << ", noesta " << w.noesta << ", Veu '" << w.veu.TextOr("<none>") << "'}";
}
Where At(const RSet& rs) { return {rs.eof, rs.noesta, rs("Veu")}; }
const Where kNoRow{true, true, Value()};

class RSetTest : public ::testing::Test {
 protected:
  // Puts one row per word, keyed by the word.
  void Fill(Db* db, std::initializer_list<std::string_view> words) {
    for (const auto w : words) RSet::Put(db, {w}, {{"Veu", w}});
  }

  TempDir dir_;
};

TEST_F(RSetTest, EmptyTable) {
  Table words(dir_.File("words.db"));
  RSet rs(words);
  rs.Seek({"casa"});
  EXPECT_EQ(kNoRow, At(rs));
  EXPECT_TRUE(rs.f.empty());
  for (void (RSet::*move)() : {&RSet::MoveFirst, &RSet::MoveNext, &RSet::MovePrev, &RSet::MoveLast}) {
    rs.noesta = false;
    (rs.*move)();
    EXPECT_EQ(kNoRow, At(rs));
  }
  rs.Select({"casa"});
  EXPECT_TRUE(rs.t.empty());
  EXPECT_EQ(kNoRow, At(rs));

  rs.t = {{{"Veu", "x"}}};
  rs.f = {{"Veu", "x"}};
  rs.eof = rs.noesta = false;
  rs.Index({15});
  rs.Clear();
  EXPECT_EQ(kNoRow, At(rs));
  EXPECT_TRUE(rs.t.empty());
  EXPECT_EQ(Widths{15}, rs.idx);  // Clear keeps the widths and the cursor
  EXPECT_NE(nullptr, rs.cur);
}

TEST_F(RSetTest, SeekOutcomes) {
  Table words(dir_.File("words.db"));
  Fill(words, {"Avila", "casa", "perro"});
  RSet rs(words);
  const struct {
    std::string_view word;
    Where want;
  } kCases[] = {
      {"casa", {false, false, "casa"}},
      {"Casa", {false, false, "casa"}},    // capitalised search finds the lower-case word
      {"avila", {false, true, "casa"}},    // not the reverse: "Avila" sorts before it
      {"Avila", {false, false, "Avila"}},
      {"cas", {false, true, "casa"}},      // next key
      {"gato", {false, true, "perro"}},
      {"zorro", kNoRow},                   // past the end
      {"", {false, true, "Avila"}},        // 25 blanks sort first
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    rs.Seek({c.word});
    EXPECT_EQ(c.want, At(rs));
  }
  rs.Seek({"zorro"});
  EXPECT_EQ(Value(), rs("Veu"));  // nothing found: every column is none

  rs.Seek({"casa"});
  EXPECT_EQ(Value("casa"), rs("Veu"));
  EXPECT_EQ(Value(), rs("Part"));  // a column the row lacks

  // Select is byte-exact: the capitalised word gathers nothing but stands on
  // the lower-case word's row.
  rs.Select({"Casa"});
  EXPECT_TRUE(rs.t.empty());
  EXPECT_EQ((Where{false, false, "casa"}), At(rs));
}

TEST_F(RSetTest, MovesWalkTheTable) {
  Table words(dir_.File("words.db"));
  Fill(words, {"Avila", "casa", "perro"});
  RSet rs(words);
  rs.Seek({"casa"});  // noesta false from here on while moves find rows
  rs.MoveNext();
  EXPECT_EQ((Where{false, false, "perro"}), At(rs));
  rs.MoveNext();
  EXPECT_EQ(kNoRow, At(rs));
  rs.MoveFirst();
  EXPECT_EQ((Where{false, true, "Avila"}), At(rs));
  rs.MovePrev();
  EXPECT_EQ(kNoRow, At(rs));
  rs.MoveLast();
  EXPECT_EQ((Where{false, true, "perro"}), At(rs));
  rs.MovePrev();
  EXPECT_EQ((Where{false, true, "casa"}), At(rs));
}

TEST_F(RSetTest, DuplicateKeys) {
  Table index(dir_.File("dups.db"), /*duplicates=*/true);
  RSet::Put(index, {"casa"}, {{"Veu", "casa"}, {"Id", 3}});
  RSet::Put(index, {"casa"}, {{"Veu", "casa"}, {"Id", 1}});
  RSet::Put(index, {"casa"}, {{"Veu", "casa"}, {"Id", 2}});
  RSet::Put(index, {"cosa"}, {{"Veu", "cosa"}, {"Id", 4}});
  RSet rs(index);

  rs.Seek({"casa"});
  std::vector<Value> walked;
  while (!rs.eof) {
    walked.push_back(rs("Id"));
    rs.MoveNext();
  }
  EXPECT_EQ((std::vector<Value>{3, 1, 2, 4}), walked);  // stored order, then the next key

  rs.Seek({"casa"});  // noesta false
  rs.Select({"casa"});
  ASSERT_EQ(3u, rs.t.size());
  EXPECT_EQ((Row{{"Veu", "casa"}, {"Id", 3}}), rs.t[0]);
  EXPECT_EQ(Value(2), rs.t[2].At("Id"));
  EXPECT_EQ((Where{false, false, "cosa"}), At(rs));  // on the row after the group, noesta kept

  rs.Select({"cosa"});
  ASSERT_EQ(1u, rs.t.size());
  EXPECT_EQ(kNoRow, At(rs));  // the last group: nothing after it

  rs.Select({"cas"});
  EXPECT_TRUE(rs.t.empty());
  EXPECT_EQ((Where{false, true, "casa"}), At(rs));
}

TEST_F(RSetTest, PutReplacesWithoutDuplicates) {
  Table words(dir_.File("words.db"));
  RSet::Put(words, {"casa"}, {{"Veu", "casa"}, {"Id", 1}});
  RSet::Put(words, {"casa"}, {{"Veu", "casa"}, {"Id", 2}});
  RSet rs(words);
  rs.Select({"casa"});
  ASSERT_EQ(1u, rs.t.size());
  EXPECT_EQ(Value(2), rs.t[0].At("Id"));
}

TEST_F(RSetTest, PrefixKeys) {
  Table forms(dir_.File("forms.db"));
  RSet::Put(forms, {12, 1}, {{"Veu", "a"}});
  RSet::Put(forms, {12, 3}, {{"Veu", "b"}});
  RSet::Put(forms, {13, 0}, {{"Veu", "c"}});
  RSet::Put(forms, {"me"}, {{"Veu", "me"}});
  RSet::Put(forms, {"me", "PR"}, {{"Veu", "me PR"}});
  RSet::Put(forms, {"te", "PR"}, {{"Veu", "te PR"}});
  RSet rs(forms);
  const struct {
    std::vector<Value> key;
    Where want;
  } kCases[] = {
      {{12}, {false, true, "a"}},      // first key beginning with the prefix
      {{12, 0}, {false, true, "a"}},   // a number part 0 as lower bound
      {{12, 3}, {false, false, "b"}},
      {{12, 4}, {false, true, "c"}},
      {{14}, {false, true, "me"}},     // numbers sort before texts
      {{"me"}, {false, false, "me"}},  // a stored key equal to the prefix itself
      {{"te"}, {false, true, "te PR"}},
      {{"tu"}, kNoRow},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want.veu.TextOr("<none>"));
    rs.Seek(c.key);
    EXPECT_EQ(c.want, At(rs));
  }
}

TEST_F(RSetTest, KeysByWidths) {
  Table models(dir_.File("vbmod.db"));
  const Widths model_persona{3, 8};
  PutRaw(models, Clave2({5, "PRI1"}, model_persona), "{'Veu': '5 PRI1'}");
  PutRaw(models, Clave2({5, "PRI3"}, model_persona), "{'Veu': '5 PRI3'}");
  PutRaw(models, Clave2({12, "PRI1"}, model_persona), "{'Veu': '12 PRI1'}");
  Table endings(dir_.File("termin.db"));
  PutRaw(endings, Clave2({"aba"}, Widths{15}), "{'Veu': 'aba'}");

  RSet rs(models);
  rs.Index(model_persona);
  const struct {
    std::vector<Value> key;
    Where want;
  } kCases[] = {
      {{5, "PRI3"}, {false, false, "5 PRI3"}},
      {{5}, {false, true, "5 PRI1"}},  // prefix: the model's first person
      {{12, "PRI1"}, {false, false, "12 PRI1"}},
      {{5, "PRI3", "x"}, kNoRow},     // more parts than widths: no key, no row
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want.veu.TextOr("<none>"));
    rs.Seek(c.key);
    EXPECT_EQ(c.want, At(rs));
  }
  rs.Select({5, "PRI1"});
  EXPECT_EQ(1u, rs.t.size());
  rs.Select({5, "PRI1", "x"});
  EXPECT_TRUE(rs.t.empty());
  EXPECT_EQ(kNoRow, At(rs));

  // Open clears the widths: the fixed form misses the stored key.
  rs.Open(models);
  EXPECT_FALSE(rs.idx);
  rs.Seek({5, "PRI3"});
  EXPECT_TRUE(rs.noesta);

  RSet by_ending(endings);
  by_ending.Index({15});
  by_ending.Seek({"aba"});
  EXPECT_EQ((Where{false, false, "aba"}), At(by_ending));
}

TEST_F(RSetTest, TextsCutToTwentyFiveCharacters) {
  Table words(dir_.File("words.db"));
  const std::string k25(25, 'k');
  RSet::Put(words, {k25 + "stored"}, {{"Veu", k25 + "stored"}});
  RSet rs(words);
  rs.Seek({k25 + "sought"});
  EXPECT_EQ((Where{false, false, k25 + "stored"}), At(rs));
}

TEST_F(RSetTest, SortCollapsesEqualValues) {
  RSet rs;
  const std::vector<Row> group = {
      {{"Id", "a"}, {"NumOrd", 3}}, {{"Id", "b"}, {"NumOrd", 1}},
      {{"Id", "c"}, {"NumOrd", 3}}, {{"Id", "d"}, {"NumOrd", 2}}};
  rs.t = group;
  rs.Sort("NumOrd");
  const std::vector<Row> sorted = {
      {{"Id", "b"}, {"NumOrd", 1}}, {{"Id", "d"}, {"NumOrd", 2}}, {{"Id", "c"}, {"NumOrd", 3}}};
  EXPECT_EQ(sorted, rs.t);  // the last row of each value survives

  rs.t = group;
  rs.Sort("Id");  // texts byte by byte
  EXPECT_EQ(group, rs.t);

  std::vector<Row> lacking = group;
  lacking.push_back({{"Id", "e"}});
  rs.t = lacking;
  EXPECT_THROW(rs.Sort("NumOrd"), host::KeyError);
  EXPECT_EQ(lacking, rs.t);
}

TEST_F(RSetTest, CloneMovesIndependently) {
  Table words(dir_.File("words.db"));
  Fill(words, {"Avila", "casa", "perro"});
  RSet rs(words);
  rs.Select({"Avila"});
  rs.Seek({"casa"});
  RSet copy = rs.Clone();
  EXPECT_EQ(At(rs), At(copy));
  EXPECT_EQ(rs.t, copy.t);
  EXPECT_EQ(rs.bdatos, copy.bdatos);
  EXPECT_NE(rs.cur, copy.cur);

  copy.MoveNext();
  EXPECT_EQ((Where{false, false, "perro"}), At(copy));
  EXPECT_EQ((Where{false, false, "casa"}), At(rs));
  rs.MovePrev();
  EXPECT_EQ((Where{false, false, "Avila"}), At(rs));
  EXPECT_EQ((Where{false, false, "perro"}), At(copy));

  copy.t[0].Set("Veu", "changed");
  EXPECT_EQ(Value("Avila"), rs.t[0].At("Veu"));
}

TEST_F(RSetTest, WithoutHandle) {
  Table words(dir_.File("words.db"));
  Fill(words, {"casa"});
  RSet rs;
  EXPECT_EQ(nullptr, rs.cur);
  EXPECT_EQ(nullptr, rs.bdatos);
  rs.noesta = false;
  rs.Seek({"casa"});
  EXPECT_EQ(kNoRow, At(rs));
  rs.Select({"casa"});
  EXPECT_TRUE(rs.t.empty());
  EXPECT_THROW(rs.MoveNext(), host::AttributeError);
  EXPECT_THROW(rs.MoveFirst(), host::AttributeError);
  EXPECT_THROW(rs.Clone(), host::AttributeError);
  rs.Clear();  // nothing to delete: only the fields reset
  EXPECT_EQ(kNoRow, At(rs));

  rs.Open(words);
  rs.Seek({"casa"});
  EXPECT_EQ((Where{false, false, "casa"}), At(rs));
}

TEST_F(RSetTest, CloseAndClear) {
  Table words(dir_.File("words.db"));
  Fill(words, {"Avila", "casa", "perro"});
  RSet rs(words);
  rs.Index({15});
  rs.Seek({"casa"});
  rs.Close();
  EXPECT_EQ(nullptr, rs.cur);
  EXPECT_EQ(words.get(), rs.bdatos);
  EXPECT_FALSE(rs.idx);
  EXPECT_EQ(kNoRow, At(rs));
  EXPECT_THROW(rs.MoveNext(), host::AttributeError);

  rs.Open(words);
  rs.Clear();
  rs.MoveFirst();
  EXPECT_EQ(kNoRow, At(rs));
  RSet other(words);
  other.MoveFirst();
  EXPECT_TRUE(other.eof);
}

TEST_F(RSetTest, FailuresOfTheTable) {
  Table words(dir_.File("words.db"));
  Fill(words, {"casa"});
  PutRaw(words, Clave({"perro"}), "{'Veu': __import__('os')}");
  RSet rs(words);
  rs.Seek({"perro"});  // a record text that does not parse: a miss
  EXPECT_EQ(kNoRow, At(rs));
  rs.Seek({"casa"});
  EXPECT_THROW(rs.MoveNext(), host::ValueError);  // met by a move: the caller's error

  // Closing the table takes its cursors along: moves fail, searches miss,
  // closing and discarding the record set are safe.
  RSet open_cursor(words);
  words.Close();
  EXPECT_THROW(open_cursor.MoveFirst(), host::DatabaseError);
  open_cursor.Seek({"casa"});
  EXPECT_EQ(kNoRow, At(open_cursor));
  EXPECT_THROW(RSet::Put(words, {"gato"}, {}), host::DatabaseError);
  EXPECT_THROW(RSet{words.get()}, host::DatabaseError);
  open_cursor.Close();
  EXPECT_EQ(nullptr, open_cursor.cur);
}

TEST_F(RSetTest, MovedRecordSetKeepsItsCursor) {
  Table words(dir_.File("words.db"));
  Fill(words, {"casa", "perro"});
  RSet rs(words);
  rs.Seek({"casa"});
  RSet moved(std::move(rs));
  EXPECT_EQ(nullptr, rs.cur);
  moved.MoveNext();
  EXPECT_EQ((Where{false, false, "perro"}), At(moved));
  RSet target;
  target = std::move(moved);
  target.MovePrev();
  EXPECT_EQ((Where{false, false, "casa"}), At(target));
}

std::optional<std::string> IdxVeu(std::string_view, std::string_view pData) { return ColumnKey(pData, "Veu"); }

TEST_F(RSetTest, SecondaryIndexGivesThePrimaryRecords) {
  Table metaflex(dir_.File("metaflex_IdMetaFlex.db"));
  Table by_veu(dir_.File("metaflex_Veu.db"), /*duplicates=*/true);
  AttachSecondary(metaflex, by_veu, IdxVeu);
  const Row casa1{{"Veu", "casa"}, {"IdMeta", 12}, {"Flexio", 1}};
  const Row casa2{{"Veu", "casa"}, {"IdMeta", 13}, {"Flexio", 1}};
  const Row cases{{"Veu", "cases"}, {"IdMeta", 12}, {"Flexio", 3}};
  const Row blank{{"Veu", None{}}, {"IdMeta", 14}, {"Flexio", 1}};
  const Row lacking{{"IdMeta", 15}, {"Flexio", 1}};  // left out of the index
  for (const Row* r : {&casa2, &cases, &casa1, &blank, &lacking})
    RSet::Put(metaflex, {r->At("IdMeta"), r->At("Flexio")}, *r);

  RSet rs(by_veu);
  rs.Seek({"casa"});
  EXPECT_FALSE(rs.noesta);
  EXPECT_EQ(casa2, rs.f);  // the whole record, duplicates in stored order
  rs.MoveNext();
  EXPECT_EQ(casa1, rs.f);
  rs.MoveNext();
  EXPECT_EQ(cases, rs.f);

  rs.Select({"casa"});
  EXPECT_EQ((std::vector<Row>{casa2, casa1}), rs.t);
  rs.Seek({None{}});  // none indexed under 25 blanks
  EXPECT_FALSE(rs.noesta);
  EXPECT_EQ(blank, rs.f);

  rs.MoveFirst();
  std::size_t entries = 0;
  for (; !rs.eof; rs.MoveNext()) ++entries;
  EXPECT_EQ(4u, entries);

  // Replacing a primary record moves its index entry.
  const Row moved{{"Veu", "cosa"}, {"IdMeta", 13}, {"Flexio", 1}};
  RSet::Put(metaflex, {13, 1}, moved);
  rs.Select({"casa"});
  EXPECT_EQ((std::vector<Row>{casa1}), rs.t);
  rs.Seek({"cosa"});
  EXPECT_EQ(moved, rs.f);
}

// A record set opened again on its own table keeps its cursor, which stood
// where the last move left it: whatever came before, the first move after
// the Open must answer as on a record set just made.
TEST_F(RSetTest, OpenedAgainOnItsTableMovesAsANewOne) {
  Table words(dir_.File("words.db"));
  Fill(words, {"Avila", "casa", "gato", "perro"});
  Table other(dir_.File("other.db"));
  Fill(other, {"zorro"});
  using Step = void (*)(RSet&);
  const struct {
    std::string_view name;
    Step before;
  } kBefore[] = {
      {"on a row", [](RSet& rs) { rs.Seek({"gato"}); }},
      {"past the end", [](RSet& rs) {
         rs.Seek({"gato"});
         rs.Seek({"zz"});  // a failed search leaves the cursor on gato
       }},
      {"walked off the end", [](RSet& rs) {
         rs.MoveLast();
         rs.MoveNext();
       }},
      {"with widths and rows", [](RSet& rs) {
         rs.Index({15});
         rs.Select({"casa"});
       }},
      {"untouched", [](RSet&) {}},
  };
  const struct {
    std::string_view name;
    Step first;
  } kFirst[] = {
      {"MoveNext", [](RSet& rs) { rs.MoveNext(); }},
      {"MovePrev", [](RSet& rs) { rs.MovePrev(); }},
      {"MoveFirst", [](RSet& rs) { rs.MoveFirst(); }},
      {"MoveLast", [](RSet& rs) { rs.MoveLast(); }},
      {"Seek", [](RSet& rs) { rs.Seek({"cas"}); }},
      {"failed Seek, then MoveNext", [](RSet& rs) {
         rs.Seek({"zz"});
         rs.MoveNext();
       }},
      {"Seek, then MoveNext", [](RSet& rs) {
         rs.Seek({"casa"});
         rs.MoveNext();
       }},
      {"Clone, then MoveNext on the copy", [](RSet& rs) {
         RSet copy = rs.Clone();
         copy.MoveNext();
         rs.f = copy.f;
         rs.eof = copy.eof;
         rs.noesta = copy.noesta;
       }},
  };
  for (const auto& b : kBefore) {
    for (const auto& f : kFirst) {
      SCOPED_TRACE(std::string(b.name) + ", then " + std::string(f.name));
      RSet fresh(words);
      f.first(fresh);
      RSet reopened(words);
      b.before(reopened);
      reopened.Open(words);
      EXPECT_EQ(kNoRow, At(reopened));
      EXPECT_EQ(std::nullopt, reopened.idx);
      EXPECT_TRUE(reopened.t.empty());
      f.first(reopened);
      EXPECT_EQ(At(fresh), At(reopened));
      // Twice in a row, as the first move after a second Open.
      reopened.Open(words);
      f.first(reopened);
      EXPECT_EQ(At(fresh), At(reopened));
    }
  }
  // Opened on another table, it reads that one.
  RSet rs(words);
  rs.Seek({"gato"});
  rs.Open(other);
  rs.MoveNext();
  EXPECT_EQ((Where{false, true, "zorro"}), At(rs));
}

// A search of a table registered as read only is answered from
// zungl.caches.seeks, and so are the moves after it: whatever a record set
// does next, it must stand where one reading the table itself stands.
TEST_F(RSetTest, KeptAnswersReadAsTheTable) {
  const std::string path = dir_.File("index.db");
  {
    Table writer(path, true);
    Fill(writer, {"Avila", "cosa", "perro"});
    for (const char* veu : {"casa 1", "casa 2", "casa 3"}) RSet::Put(writer, {"casa"}, {{"Veu", veu}});
    // A group longer than an answer keeps.
    for (int i = 0; i < 40; ++i) RSet::Put(writer, {"mucho"}, {{"Veu", "mucho " + std::to_string(i)}});
  }
  Table plain(path, true);
  Table kept(path, true);
  struct Registered {
    explicit Registered(Db* db) { host::zungl.caches.seekable.insert(db); }
    ~Registered() { host::zungl.caches.Clear(); }
  } registered(kept);

  // Steps: seek:KEY, select:KEY, next, prev, last, rewind, clone (the copies
  // are moved on, then the originals go on), cloneback (the copies move back
  // first, then on twice), cloneclone (copies of the copies, moved on),
  // cloneseek (the copies search again before any move, then move back and
  // on) and forget (the store emptied as when it is full).
  const std::vector<std::string> kScripts = {
      "seek:casa next next next next next next next",
      "seek:casa next prev next",
      "seek:cosa seek:zzz next",
      "seek:zzz next next",
      "seek:casa next clone next",
      "seek:casa clone next prev",
      "seek:casa next clone next next prev",
      "seek:casa next next rewind next",
      "seek:casa next select:cosa next",
      "seek:bzz next seek:casa last",
      "seek:perro next next seek:perro prev",
      "seek:casa seek:cosa next seek:casa next next",
      "select:casa next",
      "select:casa prev prev",
      "select:casa select:casa next",
      "select:cas next",
      "select:perro next",
      "select:zzz next",
      "seek:zzz select:casa next",
      "seek:casa select:cosa",
      "select:casa clone next",
      "select:mucho next prev",
      "seek:mucho next select:mucho select:perro",
      "seek:casa cloneback next",
      "seek:casa next next cloneback next",
      "seek:mucho next next next cloneback clone next",
      "seek:cosa cloneclone prev",
      "seek:casa next cloneclone next next",
      "select:mucho cloneback next",
      "seek:zzz cloneback next",
      "seek:perro next cloneback",
      // The same search made again by the record set: from the answer's
      // first entry, wherever the moves after the first search took it.
      "seek:casa seek:casa next",
      "seek:casa next next seek:casa next",
      "seek:mucho next next next seek:mucho prev",
      "seek:casa rewind seek:casa next",
      "seek:casa clone seek:casa next",
      "select:casa seek:casa next",
      "seek:zzz seek:zzz next",
      "seek:casa forget seek:casa next next",
      "seek:mucho next forget seek:mucho next",
      // Searches of keys between those of two entries, and above the last
      // one, that earlier searches met: the answer is the entry above.
      "seek:bzz seek:c next prev",
      "seek:B next seek:b cloneback next",
      "seek:cat seek:co next seek:cosa prev",
      "seek:ca seek:casa next",
      "seek:cop select:cos next",
      "seek:n clone next seek:o next",
      "seek:zzz seek:zzzz next prev",
      "seek:perrp seek:q last",
      "seek:n seek:ma next",
      // A copy whose first read is a search the store answers, then moves.
      "seek:casa cloneseek next",
      "seek:mucho next cloneseek prev",
      "seek:cosa seek:casa cloneseek next next",
  };
  auto run = [&](const std::string& script) {
    SCOPED_TRACE(script);
    RSet p(plain), k(kept);
    std::istringstream steps(script);
    for (std::string step; steps >> step;) {
      SCOPED_TRACE(step);
      if (step.starts_with("seek:")) {
        p.Seek({step.substr(5)});
        k.Seek({step.substr(5)});
      } else if (step.starts_with("select:")) {
        p.Select({step.substr(7)});
        k.Select({step.substr(7)});
        EXPECT_EQ(p.t, k.t);
      } else if (step == "next") {
        p.MoveNext();
        k.MoveNext();
      } else if (step == "prev") {
        p.MovePrev();
        k.MovePrev();
      } else if (step == "last") {
        p.MoveLast();
        k.MoveLast();
      } else if (step == "rewind") {
        p.Rewind();
        k.Rewind();
      } else if (step == "forget") {
        host::Caches& caches = host::zungl.caches;
        caches.seeks.clear();
        caches.seek_gaps.clear();
        caches.seek_entries = 0;
        ++caches.seeks_emptied;
      } else if (step == "cloneback") {
        RSet pc = p.Clone(), kc = k.Clone();
        EXPECT_EQ(At(pc), At(kc));
        pc.MovePrev();
        kc.MovePrev();
        EXPECT_EQ(At(pc), At(kc));
        for (int i = 0; i < 2; ++i) {
          pc.MoveNext();
          kc.MoveNext();
          EXPECT_EQ(At(pc), At(kc));
        }
      } else if (step == "cloneseek") {
        RSet pc = p.Clone(), kc = k.Clone();
        pc.Seek({"casa"});
        kc.Seek({"casa"});
        EXPECT_EQ(At(pc), At(kc));
        for (auto move : {&RSet::MovePrev, &RSet::MoveNext, &RSet::MoveNext}) {
          (pc.*move)();
          (kc.*move)();
          EXPECT_EQ(At(pc), At(kc));
        }
      } else if (step == "cloneclone") {
        RSet pc = p.Clone(), kc = k.Clone();
        RSet pcc = pc.Clone(), kcc = kc.Clone();
        EXPECT_EQ(At(pcc), At(kcc));
        pcc.MoveNext();
        kcc.MoveNext();
        EXPECT_EQ(At(pcc), At(kcc));
        pc.MovePrev();
        kc.MovePrev();
        EXPECT_EQ(At(pc), At(kc));
      } else {
        ASSERT_EQ("clone", step);
        RSet pc = p.Clone(), kc = k.Clone();
        EXPECT_EQ(At(pc), At(kc));
        pc.MoveNext();
        kc.MoveNext();
        EXPECT_EQ(At(pc), At(kc));
      }
      EXPECT_EQ(At(p), At(k));
    }
  };
  // Cold, warm, and warm in another order.
  for (const std::string& script : kScripts) run(script);
  EXPECT_FALSE(host::zungl.caches.seeks.empty());
  EXPECT_FALSE(host::zungl.caches.seek_gaps.empty());
  for (const std::string& script : kScripts) run(script);
  for (auto it = kScripts.rbegin(); it != kScripts.rend(); ++it) run(*it);
}

// A search that finds the store full empties it before it keeps its own
// answer, and the gap it found is kept in the emptied store: a search in that
// gap is answered from it as the table answers.
TEST_F(RSetTest, ASearchThatEmptiesTheStoreKeepsItsGap) {
  const std::string path = dir_.File("words.db");
  {
    Table writer(path, true);
    Fill(writer, {"casa", "perro"});
  }
  Table kept(path, true);
  struct Registered {
    explicit Registered(Db* db) { host::zungl.caches.seekable.insert(db); }
    ~Registered() { host::zungl.caches.Clear(); }
  } registered(kept);
  host::Caches& caches = host::zungl.caches;
  RSet rs(kept);
  rs.Seek({"bzz"});
  caches.seek_entries = host::Caches::kMaxSeekEntries;
  const std::uint64_t emptied = caches.seeks_emptied;
  rs.Seek({"dedo"});
  EXPECT_EQ(emptied + 1, caches.seeks_emptied);
  ASSERT_EQ(1u, caches.seek_gaps.count(kept));
  const auto& gaps = caches.seek_gaps.at(kept).before;
  ASSERT_EQ(1u, gaps.size());
  EXPECT_EQ(Clave({"perro"}), gaps.begin()->first);
  EXPECT_EQ(Clave({"dedo"}), gaps.begin()->second.lowest);
  rs.Seek({"gato"});
  EXPECT_EQ((Where{false, true, Value("perro")}), At(rs));
  // The answer of the search that found the gap, not one read again.
  const auto answer_of = [&](std::string_view word) -> const host::SeekAnswer* {
    const Db* db = kept;
    std::string asked(reinterpret_cast<const char*>(&db), sizeof db);
    asked += Clave({word});
    const auto it = caches.seeks.find(std::string_view(asked));
    return it == caches.seeks.end() ? nullptr : it->second.get();
  };
  ASSERT_NE(nullptr, answer_of("dedo"));
  EXPECT_EQ(answer_of("dedo"), answer_of("gato"));
}

// Two record sets stand as each other only on the same entry of the same
// kept answer with the same rows, neither having moved its cursor there: a
// word looked up again is then not copied again (run_cache.h).
TEST_F(RSetTest, StandsAsOnOnlyOnOneEntryOfOneKeptAnswer) {
  const std::string path = dir_.File("index.db");
  {
    Table writer(path, true);
    Fill(writer, {"cosa", "perro"});
    for (const char* veu : {"casa 1", "casa 2"}) RSet::Put(writer, {"casa"}, {{"Veu", veu}});
  }
  Table plain(path, true);
  Table kept(path, true);
  Table kept_too(path, true);
  struct Registered {
    Registered(Db* a, Db* b) {
      host::zungl.caches.seekable.insert(a);
      host::zungl.caches.seekable.insert(b);
    }
    ~Registered() { host::zungl.caches.Clear(); }
  } registered(kept, kept_too);

  // Steps of each record set, on `kept` unless it opens on another table;
  // "copy" makes the second a clone of the first as it then stands.
  const struct {
    const char* first;
    const char* second;
    bool same;
  } kCases[] = {
      {"seek:casa", "seek:casa", true},
      {"seek:casa", "copy", true},
      {"seek:casa next", "seek:casa next", true},
      {"seek:casa", "seek:cosa", false},       // another answer
      {"seek:casa next", "seek:casa", false},  // another entry of it
      {"seek:casa next prev", "seek:casa", false},  // the first's cursor moved back there
      {"seek:casa", "select:casa", false},     // the rows of a group besides
      {"plain seek:casa", "plain seek:casa", false},     // no kept answer
      {"seek:casa", "other seek:casa", false},           // another table's
      {"seek:casa forget", "seek:casa", false},          // the first's answer was emptied
      {"seek:zzz", "seek:zzz", false},                   // on no entry
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.second);
    // The answers kept first: a record set that read the table itself
    // stands there by its cursor.
    for (Db* db : {kept.get(), kept_too.get()})
      for (const char* key : {"casa", "cosa", "zzz"}) {
        RSet warm(db);
        warm.Seek({key});
        warm.MoveNext();
      }
    RSet a(kept), b(kept);
    const auto run = [&](RSet& rs, const char* script) {
      std::istringstream steps(script);
      for (std::string step; steps >> step;) {
        if (step == "plain") rs.Open(plain);
        else if (step == "other") rs.Open(kept_too);
        else if (step == "copy") rs = a.Clone();
        else if (step == "next") rs.MoveNext();
        else if (step == "prev") rs.MovePrev();
        else if (step.starts_with("seek:")) rs.Seek({step.substr(5)});
        else if (step.starts_with("select:")) rs.Select({step.substr(7)});
        else {
          ASSERT_EQ("forget", step);
          host::Caches& caches = host::zungl.caches;
          caches.seeks.clear();
          caches.seek_gaps.clear();
          caches.seek_entries = 0;
          ++caches.seeks_emptied;
        }
      }
    };
    run(a, c.first);
    run(b, c.second);
    EXPECT_EQ(c.same, a.StandsAsOn(b));
    EXPECT_EQ(c.same, b.StandsAsOn(a));
  }
}

TEST(ColumnKeyTest, KeysOfOneColumn) {
  EXPECT_EQ("casa" + Blanks(21), ColumnKey("{'Veu': 'casa'}", "Veu"));
  EXPECT_EQ("0000000007", ColumnKey("{'IdDoblSem': 7}", "IdDoblSem"));
  EXPECT_EQ("aba" + Blanks(12), ColumnKey("{'Termin': 'aba'}", "Termin", Widths{15}));
  EXPECT_EQ(std::nullopt, ColumnKey("{'Veu': 'casa'}", "Termin"));
  EXPECT_EQ(std::nullopt, ColumnKey("not a record", "Veu"));
}

}  // namespace
}  // namespace zungen
