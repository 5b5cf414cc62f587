#include "zuntradi/word_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "catalan_fixture.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/rset.h"

namespace zuntradi {
namespace {

using host::zungl;

class WordFormsTest : public testing::CatalanTest {
 protected:
  // Stands roriflex on the Catalan form `catalan` and rmetabas on the
  // Spanish lemma `id_meta`, as dictionary translation leaves them.
  static void StandOn(std::string_view catalan, int id_meta) {
    zungl.roriflex->Open(zungl.bd_oriflex_VeuOri);
    zungl.roriflex->Seek({catalan});
    zungl.rmetabas->Open(zungl.bd_metabas_IdMeta);
    zungl.rmetabas->Seek({id_meta});
  }
};

TEST_F(WordFormsTest, TriVozFlexTakesTheNearestInflection) {
  const struct {
    std::string_view catalan;
    int lemma;
    std::string_view want;
  } kCases[] = {
      {"àvia", 21, "abuela"},   // the same inflection
      {"homes", 20, "hombres"},
      {"home", 21, "abuela"},   // no masculine: the other gender
      {"àvies", 20, "hombres"},
      {"homes", 25, "ministro"},  // no plural of either gender: the other number
      {"àvies", 26, "café"},      // none of the three: the lowest-coded form
      {"cantar", 20, "hombre"},   // the base form, or the lowest-coded one
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.catalan) + " " + std::to_string(c.lemma));
    Load("[x]");
    StandOn(c.catalan, c.lemma);
    EXPECT_EQ(c.want, TriVozFlex(""));
    EXPECT_EQ(c.want, TriVozFlex(host::VB_INF));
  }
}

TEST_F(WordFormsTest, ALemmaWithoutFormsAsksTheUser) {
  Load("[pa]");
  StandOn("pa", 34);
  host_.ui().Queue({"pan"});
  EXPECT_EQ("pan", TriVozFlex(""));
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ("pa", host_.ui().shown()[0].tx_pal);
  EXPECT_EQ("pa", host_.ui().shown()[0].tx_palerr);
  EXPECT_EQ("pa", TriVozFlex("")) << "a dismissed prompt keeps the Catalan word";
}

TEST_F(WordFormsTest, ALemmaThatAgreesTakesItsContext) {
  Load("las [Crisi]");
  StandOn("crisi", 33);
  EXPECT_EQ("Crisis", TriVozFlex("")) << "the form of the context, in the word's letter case";
  Load("las [Casa]");
  StandOn("casa", 22);
  EXPECT_EQ("casa", TriVozFlex("")) << "no agreement without ComprCon";
}

TEST_F(WordFormsTest, TriVozFlexConjugatesForAPersonCode) {
  const struct {
    int lemma;
    std::string_view pers, want;
  } kCases[] = {
      {10, "PRI3", "canta"},
      {10, "PII1", "cantaba"},
      {12, "GER", "comiendo"},
      {10, "GER#", "cantando"},   // the gerund with pronouns: the plain gerund
      {10, "PRI3%", "canta"},     // the mark dropped
      {10, "PART1$", "cantado"},
      {10, "IMP2&", "canta"},
      {10, "PRI3%2", "canta"},
      {15, "PII3", "había"},      // a third person the model lacks: the first
      {10, "FS1", ""},            // no ending for the code
      {37, "PRI3", ""},           // the model's infinitive ending is longer than the infinitive
      {38, "PRI3", ""},           // no infinitive to build the stem on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pers) + " " + std::to_string(c.lemma));
    Load("[x]");
    StandOn("cantar", c.lemma);
    EXPECT_EQ(c.want, TriVozFlex(c.pers));
  }
}

TEST_F(WordFormsTest, TriComprFlexAgreesWithTheWordsAround) {
  const struct {
    std::string_view text;
    int lemma;
    std::string_view want;
  } kCases[] = {
      {"las [x] home", 24, "rápidas"},          // an article before decides
      {"estos [x]", 24, "rápidos"},             // a Spanish determiner
      {"los bonitas [x]", 24, "rápidos"},       // past an adjective, the article two before
      {"gran bonitas [x] pomes", 24, "rápidas"},  // else the Catalan word after
      {"bonitos [x] blorft", 24, "rápidos"},    // else the adjective
      {"blorft [x] blorft", 24, "palval"},      // nothing decides
      {"[x] home", 24, "rápido"},               // the first word: only the word after
      {"los [x]", 21, "abuelas"},               // a missing inflection: the other gender
      {"lasa [x]", 24, "palval"},               // the articles are matched exactly
      {"las [X]", 24, "Rápidas"},               // in the current word's letter case
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    StandOn("x", c.lemma);
    EXPECT_EQ(c.want, TriComprFlex("palval"));
  }
}

}  // namespace
}  // namespace zuntradi
