#include "zungen/rule_tables.h"

#include <gtest/gtest.h>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"
#include "zungen/table_files.h"
#include "zungen/frame.h"

namespace zungen {
namespace {

TEST(VerReglaPalIdTest, MembershipOfAWordInARuleClass) {
  // In key order: Abrir, haber cs1, haber cs2, imaginar, imaginario, llevar.
  testing_host::FixtureTables tables({{"d_regles_PaClauRegla",
                                       "{'PaClau': 'haber', 'Regla': 'cs1'}\n"
                                       "{'PaClau': 'haber', 'Regla': 'cs2'}\n"
                                       "{'PaClau': 'llevar', 'Regla': 'cs3'}\n"
                                       "{'PaClau': 'Abrir', 'Regla': 'a1'}\n"
                                       "{'PaClau': 'imaginar', 'Regla': 'cs2'}\n"
                                       "{'PaClau': 'imaginario', 'Regla': 'cs1'}\n"},
                                      {"i_regles_PaClauRegla", "{'PaClau': 'haver', 'Regla': 'a1'}\n"}});
  const struct { std::string_view pal, id; bool want; } kCases[] = {
      {"haber", "cs1", true},
      {"haber", "cs2", true},
      {"haber", "cs3", false},   // another class
      {"llevar", "cs1", false},  // another word
      {"Haber", "cs1", true},    // the key sorts just before the stored one: found ignoring case
      {"Llevar", "cs3", false},  // haber lies between the key and the stored llevar
      {"abrir", "a1", false},    // the stored capital sorts before the key and is passed over
      {"haver", "a1", false},    // the other direction's table
      {"", "cs1", false},
      {"llevar", "cs4", false},  // past the last key
      {"ABRIR", "a1", true},     // the stored Abrir sorts just after the key
      // Two words whose first eight letters are the same: the rest of the key
      // tells them apart.
      {"imaginar", "cs2", true},
      {"imaginar", "cs1", false},
      {"imaginario", "cs1", true},
      {"imaginario", "cs2", false},
      {"imagina", "cs1", false},
  };
  // Through the table, then from the keys of its row list where the list
  // holds them.
  for (const bool listed : {false, true}) {
    if (listed) {
      WriteRowLists(tables.folder());
      AbrirBd();  // new handles: nothing kept
      BdClone(host::zungl.dtrcasval);
    }
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(c.pal) + " " + std::string(c.id) + (listed ? ", from the row list" : ""));
      EXPECT_EQ(c.want, VerReglaPalId(c.pal, c.id));
    }
  }
  BdClone(host::zungl.dtrvalcas);
  EXPECT_TRUE(VerReglaPalId("haver", "a1"));
  EXPECT_FALSE(VerReglaPalId("haber", "cs1"));
}

// Reads the conjugated forms of haber and existir; the cell must come with
// its five values.
bool FakeTrEsVb(std::string_view pal, ByRef& t) {
  const auto given = t.Unpack<5>();
  if (pal == "habían") {
    t.a({"IMI6", 12, host::PART_VERB, 0, "haber"});
  } else if (pal == "existe") {
    t.a({"PRI3", 3, host::PART_VERB, 0, "existir"});
  } else {
    t.a({given[0], given[1], given[2], given[3], given[4]});
    return host::NO;
  }
  return host::SI;
}

class VerReglaVbOriIdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = late.TrEsVb.get();
    late.TrEsVb.Bind(FakeTrEsVb);
  }
  void TearDown() override { late.TrEsVb.Bind(saved_); }

  decltype(late.TrEsVb.get()) saved_ = nullptr;
  testing_host::FixtureTables tables_{{{"d_regles_PaClauRegla",
                                        "{'PaClau': 'haber', 'Regla': 'cs1'}\n"
                                        "{'PaClau': 'existir', 'Regla': 'cs3'}\n"}}};
};

TEST_F(VerReglaVbOriIdTest, AVerbFormIsJudgedByItsInfinitive) {
  const struct { std::string_view vb, id; bool want; } kCases[] = {
      {"habían", "cs1", true},
      {"habían", "cs3", false},
      {"existe", "cs3", true},
      {"haber", "cs1", false},  // no conjugated form for the verb reader
      {"casa", "cs1", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.vb);
    EXPECT_EQ(c.want, VerReglaVbOriId(c.vb, c.id));
  }
}

TEST(VerReglaVbOriIdUnboundTest, NeedsTheVerbReader) {
  LateBound& table = late;
  const auto saved = table.TrEsVb.get();
  table.TrEsVb.Bind(nullptr);
  EXPECT_THROW(VerReglaVbOriId("habían", "cs1"), host::NameError);
  table.TrEsVb.Bind(saved);
}

TEST(VbPronFebleTest, PronounOfThePersonDigit) {
  const struct { std::string_view code, want; } kCases[] = {
      {"PRI1", "me"}, {"PRI2", "te"}, {"PRI3", "se"}, {"PRI4", "nos"}, {"PRI5", "vos"}, {"PRI6", "se"},
      {"IMP2", "se"},   // the imperative's second person singular
      {"imp2", "se"},   // also in lower case
      {"IMP2x1", "se"}, // only the first four characters are replaced
      {"IMP5", "vos"},
      {"IMP1", "me"},
      {"P0R9I2", "te"},  // 0 and 9 are no person digits
      {"INF", "se"},
      {"", "se"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.want, VbPronFeble(c.code));
  }
}

TEST(VbPartErtTest, VerbsWithAParticipleInErt) {
  for (std::string_view verb : {"acomplir", "complir", "establir", "oferir", "omplir", "reblir", "sofrir", "suplir"}) {
    SCOPED_TRACE(verb);
    EXPECT_EQ(host::SI, VbPartErt(verb));
  }
  for (std::string_view other : {"Complir", "complir ", "cobrir", "obrir", ""}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(host::NO, VbPartErt(other));
  }
}

TEST(PalDescoDetectarTest, ByCaseAndOptions) {
  host::Zungl& z = host::zungl;
  const struct { std::string_view pal; int optnpdes, optpades; bool want; } kCases[] = {
      {"A", 1, 1, false},       // one character: never
      {"a", 1, 1, false},
      {"Xolo", 1, 0, true},     // a capital: optnpdes
      {"Xolo", 0, 1, false},
      {"\xC9s", 1, 0, true},    // an accented capital
      {"3d", 1, 0, true},       // no case counts as a capital
      {"", 1, 0, true},
      {"xolo", 0, 1, true},     // lower case: optpades
      {"xolo", 1, 0, false},
      {"\xE9s", 0, 1, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    z.optnpdes = c.optnpdes;
    z.optpades = c.optpades;
    EXPECT_EQ(c.want, PalDescoDetectar(c.pal));
  }
  z.optnpdes = z.optpades = 0;
}

TEST(ModoShowTest, ZeroOnlyInTheSecondTranslationMode) {
  const struct { int kind, want; } kCases[] = {
      {0, 1}, {host::CTV_ESTRAD, 1}, {host::CTV_ESTRAD2, 0}, {host::CTV_ESCORR, 1}, {host::CTV_REVISIO, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    host::zungl.ctvmodocorrtrad = c.kind;
    EXPECT_EQ(c.want, ModoShow());
  }
  host::zungl.ctvmodocorrtrad = 0;
}

}  // namespace
}  // namespace zungen
