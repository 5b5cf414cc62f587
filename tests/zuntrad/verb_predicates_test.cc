#include "zuntrad/verb_predicates.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/errors.h"
#include "host/zungl.h"
#include "verb_fixture.h"
#include "zuncorr/verb_readings.h"
#include "zungen/rset.h"

namespace zuntrad {
namespace {

using host::Value;
using host::zungl;
using testing_host::VerbFixture;
using testing_host::VerbRows;

using Cell = std::vector<Value>;
const Cell kEmpty = {"", 0, 0, 0, ""};

Cell Reading(std::string_view pers, int model, std::int64_t tipovb, std::string_view inf) {
  return {pers, model, host::PART_VERB, tipovb, inf};
}

TEST(TrEsVbTest, ReportsTheLastReadingOfASourceForm) {
  // A second verb row of Spanish "cantar" with another verb type: the first
  // verb row of the lemma is the one reported.
  VerbRows extra;
  extra.metabas = "{'IdMeta': 13, 'IdOri': 100, 'Part': PART_VERB, 'ModelVbOri': 1, 'TipoVb': 999}\n";
  VerbFixture fixture(extra);
  const struct {
    std::string_view pal;
    bool want;
    Cell cell;
  } kCases[] = {
      {"cantaba", true, Reading("IMI3", 1, testing_host::kTipoVbCantar, "cantar")},
      {"comía", true, Reading("IMI3", 2, testing_host::kTipoVbMenjar, "comer")},
      {"canta", true, Reading("PRI3", 1, testing_host::kTipoVbCantar, "cantar")},
      {"cantava", false, kEmpty},  // Catalan, not Spanish
      {"", false, kEmpty},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    zungen::ByRef t;
    EXPECT_EQ(c.want, TrEsVb(c.pal, t.a(kEmpty)));
    EXPECT_EQ(c.cell, t.r());
  }
}

TEST(TrEsVbTest, NoLeavesTheCellAsItCame) {
  VerbFixture fixture;
  const Cell earlier = Reading("PRI3", 1, 32, "cantar");
  zungen::ByRef t;
  EXPECT_FALSE(TrEsVb("taula", t.a(earlier)));
  EXPECT_EQ(earlier, t.r());
  EXPECT_FALSE(TrEsVbVal("taula", t.a(earlier)));
  EXPECT_EQ(earlier, t.r());
  // Asked again with another cell, it leaves that one.
  const Cell other = Reading("IMI3", 2, 8, "servir");
  EXPECT_FALSE(TrEsVbVal("taula", t.a(other)));
  EXPECT_EQ(other, t.r());
}

// The answer is that of the tables open, however often a word is asked and
// whatever cell it is asked with: a set opened after the first holds a
// Spanish bailar, and its forms are then read as that verb's, and a second
// entry of cantar, whose verb row is then the first of the infinitive's.
TEST(TrEsVbTest, AnswersFromTheTablesOpenAskedOnceOrAgain) {
  const Cell earlier = Reading("PRI3", 1, 32, "cantar");
  const Cell kCantaba = Reading("IMI3", 1, testing_host::kTipoVbCantar, "cantar");
  {
    VerbFixture fixture;
    for (const Cell& given : {kEmpty, earlier}) {
      SCOPED_TRACE(given[4].TextOr());
      for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        zungen::ByRef t;
        EXPECT_TRUE(TrEsVb("cantaba", t.a(given)));
        EXPECT_EQ(kCantaba, t.r());
        EXPECT_FALSE(TrEsVb("bailaba", t.a(given)));
        EXPECT_EQ(given, t.r());
      }
    }
  }
  VerbRows extra;
  extra.oriflex = "{'IdOri': 103, 'Flexio': 0, 'VeuOri': 'bailar'}\n"
                  "{'IdOri': 99, 'Flexio': 0, 'VeuOri': 'cantar'}\n";
  extra.metabas = "{'IdMeta': 14, 'IdOri': 103, 'Part': PART_VERB, 'ModelVbOri': 1, 'TipoVb': 7}\n"
                  "{'IdMeta': 15, 'IdOri': 99, 'Part': PART_VERB, 'ModelVbOri': 1, 'TipoVb': 9}\n";
  VerbFixture fixture(extra);
  zungen::ByRef t;
  EXPECT_TRUE(TrEsVb("bailaba", t.a(kEmpty)));
  EXPECT_EQ(Reading("IMI3", 1, 7, "bailar"), t.r());
  EXPECT_TRUE(TrEsVb("cantaba", t.a(kEmpty)));
  EXPECT_EQ(Reading("IMI3", 1, 9, "cantar"), t.r());
}

TEST(TrEsVbTest, ACellOfAnotherLengthFails) {
  VerbFixture fixture;
  zungen::ByRef t;
  EXPECT_THROW(TrEsVb("canta", t.a({"", 0, 0, 0})), host::ValueError);
  EXPECT_THROW(TrEsVbVal("canta", t.a({"", 0, 0, 0, "", 0})), host::ValueError);
  EXPECT_THROW(TrEsVbPron("cantalo", t.a({"", ""})), host::ValueError);
}

TEST(TrEsVbValTest, ReportsTheLastReadingOfATargetForm) {
  VerbFixture fixture;
  const struct {
    std::string_view pal;
    bool want;
    Cell cell;
  } kCases[] = {
      {"canta", true, Reading("IMP2", 1, testing_host::kTipoVbCantar, "cantar")},
      {"canten", true, Reading("PRI6", 1, testing_host::kTipoVbCantar, "cantar")},
      {"serveix", true, Reading("IMP2", 2, testing_host::kTipoVbServir, "servir")},
      {"menjava", true, Reading("IMI3", 1, testing_host::kTipoVbMenjar, "menjar")},
      {"cantaba", false, kEmpty},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    zungen::ByRef t;
    EXPECT_EQ(c.want, TrEsVbVal(c.pal, t.a(kEmpty)));
    EXPECT_EQ(c.cell, t.r());
  }
}

// The forms of one verb are read each as that verb's, from the tables
// open: a set opened after the first holds a second Catalan cantar (lemma
// 41), whose reading is then the last, of every form of the verb alike.
TEST(TrEsVbValTest, AnswersFromTheTablesOpenAskedOnceOrAgain) {
  const Cell earlier = Reading("PRI3", 2, 1, "servir");
  const char* const kForms[] = {"canta", "canten", "cantava"};
  {
    VerbFixture fixture;
    for (int vez = 0; vez < 2; ++vez) {
      for (const Cell& given : {kEmpty, earlier}) {
        SCOPED_TRACE(std::to_string(vez) + " " + std::string(given[4].TextOr()));
        zungen::ByRef t;
        EXPECT_TRUE(TrEsVbVal("canten", t.a(given)));
        EXPECT_EQ(Reading("PRI6", 1, testing_host::kTipoVbCantar, "cantar"), t.r());
        EXPECT_TRUE(TrEsVbVal("cantava", t.a(given)));
        EXPECT_EQ(Reading("IMI3", 1, testing_host::kTipoVbCantar, "cantar"), t.r());
      }
    }
  }
  VerbRows extra;
  extra.metabas = "{'IdMeta': 41, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 4}\n";
  extra.metaflex = "{'IdMeta': 41, 'Flexio': 0, 'Veu': 'cantar'}\n";
  VerbFixture fixture(extra);
  for (const char* form : kForms) {
    SCOPED_TRACE(form);
    zungen::ByRef t;
    EXPECT_TRUE(TrEsVbVal(form, t.a(kEmpty)));
    EXPECT_EQ(4, t.r()[3].IntOr(0));
    EXPECT_EQ("cantar", t.r()[4].TextOr());
  }
}

// The lemmas of a target infinitive are read from the set's file of form
// readings when it has one, as the tables would give them: a made-up entry
// makes "cantar" the form of a second verb (lemma 41, of another verb type)
// whose form rows the tables lack, and every form of the verb is read as
// that verb's.
TEST(TrEsVbValTest, TheLemmasOfAnInfinitiveAreReadFromTheSetsFileOfForms) {
  VerbRows extra;
  extra.metabas = "{'IdMeta': 41, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 4}\n";
  VerbFixture fixture(extra);
  Db* const forms[] = {zungl.bd_metaflex_Veu, zungl.bd_metabas_IdMeta};
  zuncorr::WriteEntries(
      fixture.folder(), forms,
      {{"cantar", std::to_string(host::PART_VERB) + zuncorr::kField + "0" + zuncorr::kField + "41" + zuncorr::kReading}});
  const struct {
    std::string_view pal;
    Cell cell;
  } kCases[] = {
      {"canta", Reading("IMP2", 1, 4, "cantar")},
      {"cantava", Reading("IMI3", 1, 4, "cantar")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    zungen::ByRef t;
    EXPECT_TRUE(TrEsVbVal(c.pal, t.a(kEmpty)));
    EXPECT_EQ(c.cell, t.r());
  }
}

// The verb rows of the lemmas the set's builder writes answer as the lemma
// table does: the first verb row of the model under the lemma id, none for
// a lemma with no verb row of it or no rows.
TEST(TrEsVbValTest, TheVerbRowsOfALemmaWrittenByTheBuilderAreThoseOfTheTable) {
  VerbRows extra;
  extra.metabas =
      "{'IdMeta': 41, 'IdOri': 7, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': 'x'}\n"
      "{'IdMeta': 42, 'IdOri': 8, 'Part': PART_VERB, 'ModelVb': 1}\n"
      "{'IdMeta': 43, 'IdOri': 0, 'Part': PART_SUBS}\n";
  VerbFixture fixture(extra);
  EXPECT_LT(0u, WriteLemmaVerbs(fixture.folder()));
  const struct {
    int id, model;
    Cell want;  // IdMeta, IdOri, Part and TipoVb; empty for none
  } kCases[] = {
      {10, 1, {10, 100, host::PART_VERB, 32}},
      {10, 2, {}},
      {41, 2, {41, 7, host::PART_VERB, "x"}},
      {41, 1, {}},
      {42, 1, {42, 8, host::PART_VERB, Value()}},
      {43, 0, {}},
      {99, 1, {}},
  };
  const auto cells = [](const std::vector<host::TargetVerbLemma>& lemmas) {
    Cell out;
    for (const host::TargetVerbLemma& l : lemmas) out.insert(out.end(), {l.id_meta, l.id_ori, l.part, l.verb_type});
    return out;
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.model));
    const std::optional<std::vector<host::TargetVerbLemma>> stored = VerbLemmaOfFile(Value(c.id), c.model);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(c.want, cells(*stored));
    EXPECT_EQ(cells(VerbLemmaOfTable(Value(c.id), c.model)), cells(*stored));
  }
}

TEST(TrEsVbValTest, TheLemmaChosenByTranslationWins) {
  // A second Catalan verb "cantar" (lemma 41): each reading of "canta" has
  // two form rows.
  VerbRows extra;
  extra.metabas = "{'IdMeta': 41, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 4}\n";
  extra.metaflex = "{'IdMeta': 41, 'Flexio': 0, 'Veu': 'cantar'}\n";
  VerbFixture fixture(extra);
  // Translation chose lemma `id` for the word "canta".
  const auto choose = [](int id) {
    auto rbas = std::make_shared<zungen::RSet>(zungl.bd_metabas_IdMeta);
    rbas->f = {{"IdMeta", id}};
    auto rval = std::make_shared<zungen::RSet>(zungl.bd_metaflex_Veu);
    rval->f = {{"IdMeta", id}, {"Veu", "canta"}};
    zungl.colval.insert_or_assign(std::string("canta"), std::pair(std::move(rbas), std::move(rval)));
  };
  const Cell earlier = Reading("PRI3", 2, 1, "servir");
  const struct {
    int chosen;  // 0: not in the cache
    Cell entry;
    bool want;
    Cell cell;
  } kCases[] = {
      {0, kEmpty, true, Reading("IMP2", 1, 4, "cantar")},  // the last pair
      {testing_host::kIdCantar, kEmpty, true, Reading("IMP2", 1, testing_host::kTipoVbCantar, "cantar")},
      {testing_host::kIdCantar, earlier, true, Reading("IMP2", 1, testing_host::kTipoVbCantar, "cantar")},
      {41, earlier, true, Reading("IMP2", 1, 4, "cantar")},
      // No reading of the chosen lemma: the first candidate, while the
      // infinitive is still "".
      {99, kEmpty, true, Reading("PRI3", 1, testing_host::kTipoVbCantar, "cantar")},
      {99, earlier, false, earlier},
  };
  // Asked again, in the other order, each is answered alike: the answers
  // kept of the first asks are told apart by the chosen lemma and the
  // infinitive given.
  const auto ask = [&](const auto& c) {
    SCOPED_TRACE(c.chosen);
    zungl.colval.clear();
    if (c.chosen != 0) choose(c.chosen);
    zungen::ByRef t;
    EXPECT_EQ(c.want, TrEsVbVal("canta", t.a(c.entry)));
    EXPECT_EQ(c.cell, t.r());
  };
  for (const auto& c : kCases) ask(c);
  for (auto it = std::rbegin(kCases); it != std::rend(kCases); ++it) ask(*it);
  zungl.colval.clear();
}

TEST(TrEsVbPronTest, FindsASpanishVerbBeforeAnAttachedPronoun) {
  // Spanish "la" is an article here: it qualifies by the pronoun list alone.
  VerbRows extra;
  extra.oriflex = "{'IdOri': 131, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}\n";
  extra.metabas = "{'IdMeta': 31, 'IdOri': 131, 'Part': PART_ART}\n";
  VerbFixture fixture(extra);
  const struct {
    std::string_view pal;
    bool want;
    std::string_view pers;
  } kCases[] = {
      {"cantalo", true, "PRI3"},
      {"cantarlo", true, "INF"},
      {"cántalo", true, "PRI3"},  // the accent of the attached form
      {"cantala", true, "PRI3"},
      {"cantame", false, "?"},    // "me" is no source form here
      {"casalo", false, "?"},     // no verb before the pronoun
      {"lo", false, "?"},
      {"c", false, "?"},
      {"", false, "?"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    zungen::ByRef t;
    EXPECT_EQ(c.want, TrEsVbPron(c.pal, t.a({"?"})));
    EXPECT_EQ(Cell{c.pers}, t.r());
  }
}

TEST(TrEsVbValInfTest, AVerbAtTheStartOfTheWord) {
  VerbFixture fixture;
  const struct {
    std::string_view pal;
    bool want;
  } kCases[] = {
      {"cantar", true},
      {"cantar-ho", true},  // whatever follows the verb
      {"servirles", true},
      {"casa", false},
      {"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.want, TrEsVbValInf(c.pal));
  }
}

TEST(ZungenIniTest, BindsTrEsVb) {
  zungen::LateBound& late = zungen::late;
  const auto before = late.TrEsVb.get();
  late.TrEsVb.Bind(nullptr);
  zungen::ini();
  EXPECT_EQ(&TrEsVb, late.TrEsVb.get());
  late.TrEsVb.Bind(before);
}

}  // namespace
}  // namespace zuntrad
