#include "zuntrad/rules_identity.h"

#include <gtest/gtest.h>

#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class IdentityRulesTest : public testing::RulesTest {};

TEST_F(IdentityRulesTest, SiguienteMovesAfterTheNounOfAList) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"el [siguiente] libro :", "el [libro] siguiente :"},
      {"los [siguientes] libros :", "los [libros] siguientes :"},
      {"El [SIGUIENTE] libro :", "El [libro] SIGUIENTE :"},      // no letter case changes
      {"el [siguiente] comprado :", "el [comprado] siguiente :"},  // a participle taken as a noun
      {"los [siguientes] compran :", "los [siguientes] compran :"},  // a conjugated verb: the pronoun
      {"el [siguiente] libro .", "el [libro] siguiente ."},      // after an article, with no colon too
      {"el [siguiente] libro casa :", "el [libro] siguiente casa :"},
      {"el [siguiente] libro", "el [libro] siguiente"},          // the end of the text
      {"el [siguiente] difícil :", "el [siguiente] difícil :"},  // no noun
      {"el [siguiente] :", "el [siguiente] :"},                  // used as a pronoun
      {"el libro [siguiente] :", "el libro [siguiente] :"},      // already moved
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(NO, TrReSiguiente());
    EXPECT_EQ(c.want, Rendered());
  }
  Load("el [siguiente] libro :");
  TrReSiguiente();
  EXPECT_EQ("libro", zungl.paldic(0));  // the window reloaded on the noun
  EXPECT_EQ("siguiente", zungl.paldic(1));
  EXPECT_EQ("el llibre siguiente :", Translated("el siguiente libro :"));
}

TEST_F(IdentityRulesTest, MismoWithoutANounAfterAnArticleBecomesADemonstrative) {
  const struct {
    std::string_view text;
    bool answer;
    std::string_view want;
  } kCases[] = {
      {"casa al [mismo] .", SI, "[casa] a este ."},
      {"casa del [mismos] ,", SI, "[casa] de estos ,"},
      {"en la [misma] ,", SI, "[en] esta ,"},          // a preposition and an article
      {"de les [mismas] .", SI, "[de] estas ."},
      {"de el [mismo]", SI, "[de] este"},
      {"casa Al [mismo] .", SI, "[casa] A este ."},   // the case of the words replaced
      {"casa AL [MISMO] .", SI, "[casa] A ESTE ."},
      {"en La [misma] .", SI, "[en] Esta ."},
      {"Al [mismo] .", SI, "[A] este ."},             // nothing before the replacement
      {"casa del [mismos] libros", NO, "casa del [mismos] libros"},  // a noun after
      {"casa la [misma] .", NO, "casa la [misma] ."},  // no preposition before the article
      {"en un [mismo] .", NO, "en un [mismo] ."},      // no article
      {"casa al [mismito] .", NO, "casa al [mismito] ."},  // no form of mismo
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.sustfrcorr = "stale";
    Load(c.text);
    EXPECT_EQ(c.answer, TrReMismoEtc());
    EXPECT_EQ(c.want, Rendered());
    if (!c.answer) {
      EXPECT_EQ("", zungl.sustfrcorr);
    }
  }
}

}  // namespace
}  // namespace zuntrad
