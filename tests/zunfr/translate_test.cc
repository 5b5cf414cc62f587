#include <gtest/gtest.h>

#include <string>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "memory_fixture.h"
#include "test_host.h"
#include "utf8.h"
#include "zuncorr/bindings.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad2/bindings.h"

namespace zunfr {
namespace {

using host::zungl;
using testing::MemoryFolder;
using testing::W;
using testing_host::Shown;

// "text@number" for each tuple.
std::string Numbered(const Tuples& tuples) {
  std::string out;
  for (const host::WordTuple& t : tuples) {
    out += (out.empty() ? "" : " ") + t.paltext + "@" + std::to_string(t.nordori);
  }
  return out;
}

// Tuples of the words of `text` numbered from `first`, end characters as
// the host gives them.
Tuples Sentence(std::string_view text, long first = 1) { return FormatFrsSrv(W(text), first); }

TEST(TuplesTest, NumbersWordsAndGivesThemTheirEndCharacters) {
  // A stored translation longer than the span it stands for shares the last
  // number.
  EXPECT_EQ("a@10 b@11 c@12 d@12 e@12", Numbered(FormatFrsSrv(W("a b c d e"), 10, 12)));
  EXPECT_EQ("a@10 b@11", Numbered(FormatFrsSrv(W("a b"), 10, 12)));
  // A mark of the source 1 or 2 ahead: the target's mark takes its number.
  Separators seps = BuscaSeps(Sentence("w x , z", 10));
  ASSERT_EQ((Separators{{",", 12}}), seps);
  EXPECT_EQ("a@10 ,@12 b@13", Numbered(FormatFrsSrv(W("a , b"), 10, 13, seps)));
  EXPECT_TRUE(seps.empty());
  // 3 or more below it, or at it: the number runs on; the mark is used up.
  seps = {{",", 12}, {".", 14}};
  EXPECT_EQ(",@9 a@10 .@11", Numbered(FormatFrsSrv(W(", a ."), 9, 20, seps)));
  EXPECT_TRUE(seps.empty());
  seps = {{",", 12}};
  EXPECT_EQ("a@12 ,@13", Numbered(FormatFrsSrv(W("a ,"), 12, 20, seps)));
  // End characters.
  const Tuples t = FormatFrsSrv(W("casa . a b a , x 5"));
  const std::string ends[] = {".", ".", " ", " ", ",", ",", "5", "5"};
  ASSERT_EQ(std::size(ends), t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ends[i], t[i].carfinpal);
    EXPECT_EQ(0, t[i].italica);
  }
  EXPECT_TRUE(BuscaSeps(Sentence("sin marcas")).empty());
  EXPECT_EQ(W("casa ."), FormatSrvFrs(FormatFrsSrv(W("casa ."))));
}

TEST(JuntaTest, RenumbersARightPartThatDoesNotFollow) {
  const struct {
    long left_last, right_first, shift;
  } kCases[] = {
      {7, 5, 3},
      {7, 7, 1},  // the same number twice would tie two words together
      {7, 8, 0},
      {7, 12, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.left_last) + "/" + std::to_string(c.right_first));
    ResultPair left{FormatFrsSrv(W("a b"), c.left_last - 1), {{0, c.left_last - 1}}};
    const ResultPair right{FormatFrsSrv(W("c d"), c.right_first), {{1, c.right_first + 1}, {5, 40}}};
    Frases::Junta(left, right);
    EXPECT_EQ("a@" + std::to_string(c.left_last - 1) + " b@" + std::to_string(c.left_last) + " c@" +
                  std::to_string(c.right_first + c.shift) + " d@" + std::to_string(c.right_first + c.shift + 1),
              Numbered(left.first));
    // The right part's entries move by the shift; keys beyond it stay out.
    EXPECT_EQ((std::map<long, long>{{0, c.left_last - 1}, {1 + c.shift, c.right_first + 1 + c.shift}}),
              left.second);
  }
  ResultPair empty;
  Frases::Junta(empty, {FormatFrsSrv(W("c"), 5), {}});
  EXPECT_EQ("c@5", Numbered(empty.first));
}

// A dictionary for the word-by-word translation: coche -> cotxe, rojo ->
// vermell, de -> de; every other word stays as written.
class TraduceTest : public ::testing::Test {
 protected:
  TraduceTest()
      : tables_({{"d_oriflex_IdOriFlex",
                  "{'IdOri': 1, 'Flexio': FLX_MSIN, 'VeuOri': 'coche'}\n"
                  "{'IdOri': 2, 'Flexio': FLX_MSIN, 'VeuOri': 'rojo'}\n"
                  "{'IdOri': 3, 'Flexio': 0, 'VeuOri': 'de'}\n"},
                 {"d_metabas_IdMeta",
                  "{'IdMeta': 11, 'IdOri': 1, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}\n"
                  "{'IdMeta': 12, 'IdOri': 2, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}\n"
                  "{'IdMeta': 13, 'IdOri': 3, 'Part': PART_PREP, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}\n"},
                 {"d_metaflex_IdMetaFlex",
                  "{'IdMeta': 11, 'Flexio': FLX_MSIN, 'Veu': 'cotxe'}\n"
                  "{'IdMeta': 12, 'Flexio': FLX_MSIN, 'Veu': 'vermell'}\n"
                  "{'IdMeta': 13, 'Flexio': 0, 'Veu': 'de'}\n"}}) {
    zungen::ini();
    zuncorr::ini();
    zuntrad::late = zuntrad::LateBound{};
    zuntrad::ini();
    zuntrad2::ini();
    zunloc::ini();
    zungl.modalitat = "c";
    zungl.optnoptimo = host::optstandard;
    zungl.optnformal = host::optformal;
    zungl.optpades = 0;
    zungl.optnpdes = 0;
    zungl.ctvnivel = host::CTV_QUALITAT;
  }
  ~TraduceTest() override {
    zuntrad::late = zuntrad::LateBound{};
    zungl.modalitat.clear();
  }

  // The translation of `text` (numbered from 1) through the memory, and the
  // word-by-word runs it took.
  std::string Translate(Frases& fr, std::string_view text) {
    host_.ui().Reset();
    fr.BdClone(zungl.dtrcasval);
    const ResultPair result = fr.Traduce(zungl.dtrcasval, Sentence(text));
    runs_ = host_.ui().runs_started();
    return Numbered(result.first);
  }

  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
  int runs_ = 0;
};

TEST_F(TraduceTest, StoredTranslationsForWhatTheyCoverWordByWordForTheRest) {
  const MemoryFolder folder({{"en la * de", "a la * de"},
                             {"buenas tardes", "bona tarda"},
                             {"la casa & de", "A & de"},
                             {"la casa & de Juan", "B & d'en Joan"},
                             {"adios amigo", ""}});
  Frases fr(folder.path());
  const struct {
    std::string_view text, want;
    long npalfr, npalstd;
    int runs;
  } kCases[] = {
      // The stored part numbered from its first word; the rest word by word.
      {"En la calle Mayor de Sevilla .", "A@1 la@2 calle@3 Mayor@4 de@5 Sevilla@6 .@7", 5, 2, 1},
      // Nothing stored: one run for the whole sentence.
      {"el coche rojo .", "el@1 cotxe@2 vermell@3 .@4", 0, 4, 1},
      // All of it stored: no run.
      {"buenas tardes", "bona@1 tarda@2", 2, 0, 0},
      // A match at 3 of 7: one run before it, one for the 2 words after it.
      {"el coche rojo buenas tardes coche rojo", "el@1 cotxe@2 vermell@3 bona@4 tarda@5 cotxe@6 vermell@7", 2, 5, 2},
      // The longer entry wins, and only its gap is translated (one run),
      // then the full stop (one more).
      {"la casa coche de Juan .", "B@1 cotxe@2 d'en@3 Joan@4 .@6", 5, 1, 2},
      // A stored empty translation: the sentence goes word by word, counted
      // once.
      {"adios amigo", "adios@1 amigo@2", 0, 2, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    EXPECT_EQ(c.want, Translate(fr, c.text));
    EXPECT_EQ(c.npalfr, fr.npalfr);
    EXPECT_EQ(c.npalstd, fr.npalstd);
    EXPECT_EQ(c.runs, runs_);
  }
}

TEST_F(TraduceTest, AnEmptySentenceCallsNothing) {
  const MemoryFolder folder({{"buenas tardes", "bona tarda"}});
  Frases fr(folder.path());
  fr.BdClone(zungl.dtrcasval);
  fr.npalstd = 3;
  host_.ui().Reset();
  EXPECT_TRUE(fr.Traduce(zungl.dtrcasval, {}).first.empty());
  EXPECT_EQ(3, fr.npalstd);
  EXPECT_EQ(0, host_.ui().runs_started());
}

TEST_F(TraduceTest, CountersAddUpUntilTheNextDirectionIsChosen) {
  const MemoryFolder folder({{"buenas tardes", "bona tarda"}});
  Frases fr(folder.path());
  fr.BdClone(zungl.dtrcasval);
  fr.Traduce(zungl.dtrcasval, Sentence("buenas tardes"));
  fr.Traduce(zungl.dtrcasval, Sentence("el coche ."));
  EXPECT_EQ(2, fr.npalfr);
  EXPECT_EQ(3, fr.npalstd);
  fr.BdClone(zungl.dtrcasval);
  EXPECT_EQ(0, fr.npalfr);
  EXPECT_EQ(0, fr.npalstd);
}

}  // namespace
}  // namespace zunfr
