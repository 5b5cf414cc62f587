#include "zuntradi/hyphens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalan_fixture.h"
#include "host/zungl.h"

namespace zuntradi {
namespace {

using host::zungl;

class TriGuionTest : public testing::CatalanTest {
 protected:
  std::string Hyphenated(std::string_view text) {
    Load(text);
    TriGuion();
    return host_.Render(true);
  }
};

TEST_F(TriGuionTest, TranslatesJoinedWholeOrPartByPart) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"[nord-americà] home", "[norteamericano] home"},  // the joined form first
      {"[Nord-americà]", "[Norteamericano]"},            // looked up in small letters
      {"[ex-ministre] home", "[exministro] home"},       // a kept prefix joins the next part
      {"[post-home]", "[poshombre]"},                    // a mapped prefix
      {"[casa-home]", "[casa-hombre]"},                  // any other part keeps its hyphen
      {"[ex-casa-home]", "[excasa-hombre]"},
      {"[-home] casa", "[-home] casa"},  // an option of a command, not ex-ministre's join
      {"[-casa-home]", "[-casa-home]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Hyphenated(c.text));
    EXPECT_TRUE(host_.ui().shown().empty());
  }
}

TEST_F(TriGuionTest, ATranslationOfSeveralWordsSkipsNothing) {
  // The whole form translates into several words: the cursor stays on the
  // last of them, and the word after it is still to be translated.
  EXPECT_EQ("fin de [semana] casa", Hyphenated("[cap-de-setmana] casa"));
}

TEST_F(TriGuionTest, APartWithoutTranslationAsksForTheWholeWordOnce) {
  const struct {
    std::vector<testing_host::Answer> answers;
    std::string_view want;
  } kCases[] = {
      {{{"casa-blorft"}}, "[casa-blorft]"},
      {{{"nueva palabra"}}, "nueva [palabra]"},  // the answer as given, several words
      {{}, "[Casa-blorft]"},                       // dismissed: the word stays
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    host_.ui().Reset();
    for (const auto& a : c.answers) host_.ui().Queue(a);
    EXPECT_EQ(c.want, Hyphenated("[Casa-blorft]"));
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ("Casa-blorft", host_.ui().shown()[0].tx_pal);
    EXPECT_EQ("Casa-blorft", host_.ui().shown()[0].tx_palerr);
  }
}

}  // namespace
}  // namespace zuntradi
