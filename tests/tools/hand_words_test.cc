// The hand-made words (tools/importer/hand_words.h): the rows as
// they are read, the inflection a word takes from its model, and the
// shipped list (data/words).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/errors.h"
#include "tools/importer/hand_words.h"
#include "tools/importer/tags.h"
#include "tools/set_builder.h"

namespace importer {
namespace {

const std::string kData = ZUN_HAND_MADE_DATA;

TEST(HandWordsTest, AMalformedRowNamesItsLine) {
  const struct {
    std::string_view text, error;
  } kCases[] = {
      {"recursió", "t:1: a word and the analysis of a word it inflects like expected"},
      {"# c\nrecursió missió<n> taula<n>", "t:2: not a respelling"},
      {"recursió missió", "t:1: not an analysis"},
      {"recursió missió<n", "t:1: not an analysis"},
      {"recursió<n> missió<n>", "t:1: the word is written without tags"},
      {"tupla taula<n>\ntupla missió<n>", "t:2: tupla is given twice"},
      {"visió missió<n> ss", "t:1: not a respelling"},
      {"visió missió<n> /s", "t:1: not a respelling"},
      {"visió missió<n> ss/", "t:1: not a respelling"},
      {"visió missió<n> s/s/s", "t:1: not a respelling"},
      {"visió missió<n> ss/s s", "t:1: a word and the analysis"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      ParseHandWords(c.text, "t");
      ADD_FAILURE() << "no error";
    } catch (const host::ValueError& e) {
      EXPECT_TRUE(std::string_view(e.what()).starts_with(c.error)) << e.what();
    }
  }
  // The same word in two classes is two rows; a third field respells the model.
  EXPECT_EQ((std::vector<HandWord>{
                {"tupla", "taula<n>", "", ""},
                {"tupla", "tupar<vblex><inf>", "", ""},
                {"visió", "missió<n>", "ss", "s"}}),
            ParseHandWords("\r\n  tupla\ttaula<n>\r\n# c\ntupla tupar<vblex><inf>\nvisió missió<n> ss/s\n", "t"));
}

Entry Noun(std::string lemma, std::map<int, std::vector<std::string>> forms) {
  Entry e;
  e.key = lemma + "\tnom";
  e.lemma = std::move(lemma);
  e.part = host::PART_SUBS;
  e.forms = std::move(forms);
  return e;
}

TEST(HandWordsTest, AWordTakesItsModelsFormsWithItsOwnStem) {
  const Entry missio = Noun("missió", {{host::FLX_FSIN, {"missió"}}, {host::FLX_FPLU, {"missions"}}});
  const Entry actiu = Noun("actiu", {{host::FLX_MSIN, {"actiu"}}, {host::FLX_FSIN, {"activa"}},
                                     {host::FLX_MPLU, {"actius"}}, {host::FLX_FPLU, {"actives"}}});
  const Entry illa = Noun("illa", {{host::FLX_FSIN, {"illa"}}});
  const struct {
    const Entry* model;
    std::string_view word;
    std::map<int, std::vector<std::string>> forms;  // empty: the word does not end as its model
    std::string_view respelled_from = {}, respelled_to = {};  // the model respelled first
  } kCases[] = {
      {&missio, "recursió", {{host::FLX_FSIN, {"recursió"}}, {host::FLX_FPLU, {"recursions"}}}},
      {&actiu, "recursiu", {{host::FLX_MSIN, {"recursiu"}}, {host::FLX_FSIN, {"recursiva"}},
                            {host::FLX_MPLU, {"recursius"}}, {host::FLX_FPLU, {"recursives"}}}},
      {&illa, "tupla", {{host::FLX_FSIN, {"tupla"}}}},  // a model of one form: the whole word is the stem
      {&missio, "recursiu", {}},
      {&missio, "ó", {}},  // no stem of its own
      // missió with ss written s, every one (missi-ó, misi-ó: visió, visions)
      {&missio, "visió", {{host::FLX_FSIN, {"visió"}}, {host::FLX_FPLU, {"visions"}}}, "ss", "s"},
      // actiu with iv written ill: the forms that differ are the ending's
      {&actiu, "recursiu", {{host::FLX_MSIN, {"recursiu"}}, {host::FLX_FSIN, {"recursilla"}},
                            {host::FLX_MPLU, {"recursius"}}, {host::FLX_FPLU, {"recursilles"}}}, "iv", "ill"},
      {&missio, "visió", {}, "ó", "a"},  // missia: the word no longer ends as its model
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    const std::optional<Entry> e =
        c.respelled_from.empty() ? InflectedLike(*c.model, c.word)
                                 : InflectedLike(Respelled(*c.model, c.respelled_from, c.respelled_to), c.word);
    ASSERT_EQ(!c.forms.empty(), e.has_value());
    if (!e) continue;
    EXPECT_EQ(c.forms, e->forms);
    EXPECT_EQ(c.word, e->lemma);
    EXPECT_EQ(c.model->part, e->part);
    EXPECT_EQ(std::string(c.word) + "\tnom", e->key);
  }
}

TEST(HandWordsTest, AVerbTakesItsModelsParadigmAndModel) {
  Entry acabar;
  acabar.key = "acabar\tvb";
  acabar.lemma = "acabar";
  acabar.part = host::PART_VERB;
  acabar.verb = true;
  acabar.model = 7;
  acabar.paradigm = {{"INF", {"acabar"}}, {"PRI1", {"acabo"}}, {"PART2", {"acabada"}}};
  acabar.analysed = {"acabar", "acabo", "acabada"};
  const std::optional<Entry> e = InflectedLike(acabar, "terminar");
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->verb);
  EXPECT_EQ(7, e->model);
  EXPECT_EQ((std::map<std::string, std::vector<std::string>>{
                {"INF", {"terminar"}}, {"PRI1", {"termino"}}, {"PART2", {"terminada"}}}),
            e->paradigm);
  EXPECT_TRUE(e->analysed.contains("terminada"));
  EXPECT_FALSE(e->analysed.contains("acabada"));
}

// Each shipped row reads, and names its model by a class the importer maps,
// a verb by its infinitive.
TEST(HandWordsDataTest, EveryShippedRowNamesAModelOfAMappedClass) {
  const table_builder::Manifest manifest = table_builder::ReadManifest(kData + "/manifest.txt");
  for (const std::string_view language : {"ca", "es"}) {
    SCOPED_TRACE(language);
    const std::vector<HandWord> rows = ParseHandWords(HandMadeWords(manifest, language), language);
    ASSERT_FALSE(rows.empty());
    for (const HandWord& row : rows) {
      SCOPED_TRACE(row.lemma + "  " + row.model);
      const std::optional<Analysis> a = SplitAnalysis(row.model);
      ASSERT_TRUE(a);
      std::string why;
      const std::optional<Reading> r = MapTags(*a, &why);
      ASSERT_TRUE(r) << why;
      EXPECT_NE(row.lemma, a->lemma) << "its own model";
      if (r->verb) {
        EXPECT_EQ(std::vector<std::string>{"INF"}, r->persons);
      }
    }
  }
}

}  // namespace
}  // namespace importer
