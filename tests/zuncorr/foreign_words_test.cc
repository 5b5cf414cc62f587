#include "zuncorr/foreign_words.h"

#include <gtest/gtest.h>

#include <string_view>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "utf8.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

// software and xip are foreign words, the one spelt as in Spanish, the other
// adapted (chip); sofà is of another class; hardware has no source entry.
TEST(ForeignWordTest, AnUnadaptedWordIsSpeltAsInTheSourceLanguage) {
  testing_host::FixtureTables tables({
      {"d_metabas_IdMeta", R"(
{'IdMeta': 1, 'IdOri': 10, 'Part': PART_MOTESTR}
{'IdMeta': 2, 'IdOri': 11, 'Part': PART_MOTESTR}
{'IdMeta': 3, 'IdOri': 12, 'Part': PART_SUBS}
{'IdMeta': 4, 'IdOri': 13, 'Part': PART_MOTESTR}
{'IdMeta': 5, 'IdOri': 14, 'Part': PART_MOTESTR}
)"},
      {"d_metaflex_IdMetaFlex", R"(
{'IdMeta': 1, 'Flexio': 0, 'Veu': 'software'}
{'IdMeta': 2, 'Flexio': 0, 'Veu': 'xip'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'sofà'}
{'IdMeta': 4, 'Flexio': 0, 'Veu': 'hardware'}
{'IdMeta': 5, 'Flexio': 0, 'Veu': 'jazz'}
)"},
      {"d_oriflex_IdOriFlex", R"(
{'IdOri': 10, 'Flexio': 0, 'VeuOri': 'software'}
{'IdOri': 11, 'Flexio': 0, 'VeuOri': 'chip'}
{'IdOri': 12, 'Flexio': 0, 'VeuOri': 'sofá'}
{'IdOri': 14, 'Flexio': 0, 'VeuOri': ' jazz '}
)"},
  });
  const struct {
    std::string_view pal;
    bool want;
  } kCases[] = {
      {"software", host::NO}, {"jazz", host::NO},  // blanks at the ends do not count
      {"xip", host::SI},      {"sofà", host::SI},     {"hardware", host::SI},
      {"mouse", host::SI},  // not in the dictionary
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.want, CoReMotsEstrTipo(c.pal));
  }
}

using host::NO;
using host::SI;
using host::zungl;

// software is written as in English, email is adapted (e-mail).
class ForeignWordCheckTest : public testing::CheckerTest {
 protected:
  ForeignWordCheckTest()
      : tables_({{"d_metabas_IdMeta",
                  "{'IdMeta': 1, 'IdOri': 10, 'Part': PART_MOTESTR}\n"
                  "{'IdMeta': 2, 'IdOri': 11, 'Part': PART_MOTESTR}\n"},
                 {"d_metaflex_IdMetaFlex",
                  "{'IdMeta': 1, 'Flexio': 0, 'Veu': 'software'}\n"
                  "{'IdMeta': 2, 'Flexio': 0, 'Veu': 'email'}\n"},
                 {"d_oriflex_IdOriFlex",
                  "{'IdOri': 10, 'Flexio': 0, 'VeuOri': 'software'}\n"
                  "{'IdOri': 11, 'Flexio': 0, 'VeuOri': 'e-mail'}\n"}}) {}

  // Loads the text; a word written with a final "~" is in italics.
  void Load(std::string_view text) {
    host_.Load(text);
    host_.ui().Reset();
    for (zunfr::infopal& r : host::lspals.colTx) {
      if (!r.paltext.ends_with('~')) continue;
      r.paltext.pop_back();
      host::lspals.InfCompl(r);
      r.italica = 1;
    }
    zungen::DamePalabra(0);
    CoInfCompl();
  }

  testing_host::FixtureTables tables_;
};

TEST_F(ForeignWordCheckTest, ForeignWordsAreSetOffOnlyWhenUnadapted) {
  const struct {
    std::string_view text;
    std::string_view message;  // "" when there is no finding
    std::string_view shown{}, alternative{};
    int fin = 0, numpals = 0, funcorract = 0;
    std::string_view applied{};  // the text afterwards, "~" for italics
  } kCases[] = {
      // Unadapted, in upright text: italics or quotation marks.
      {"[software]", "Estrangerisme no adaptat (posar cursiva)", "software", "software", 0, 1, host::CORR_MOTESTR,
       "software~"},
      {"el [software~]", ""},
      {"\xAB [software] \xBB", ""},
      {"\xAB [software] ara", "Estrangerisme no adaptat (posar cursiva)", "software", "software", 0, 1,
       host::CORR_MOTESTR, "\xAB software~ ara"},
      // Unadapted, in italic text: quotation marks.
      {"el~ [software]", "Estrangerisme no adaptat (posar entre cometes)", "software", "\x91software\x92", 0, 1,
       host::CORR_REGLAS, "el~ \x91software\x92"},
      {"el~ [software~]", "Estrangerisme no adaptat (posar entre cometes)", "software", "\x91software\x92", 0, 1,
       host::CORR_REGLAS, "el~ \x91software\x92~"},
      {"el~ \x84 [software] \x84", ""},
      // Adapted: nothing round it.
      {"\xAB [email] \xBB", "Estrangerisme (llevar cometes)", "\xAB" "email\xBB", "email", 1, 3, host::CORR_REGLAS,
       "email"},
      {"' [email] \"", "Estrangerisme (llevar cometes)", "'email\"", "email", 1, 3, host::CORR_REGLAS, "email"},
      {"'\" [email] '\"", "Estrangerisme (llevar cometes)", "'\"email'\"", "email", 1, 3, host::CORR_REGLAS, "email"},
      {"\"' [email] \"'", ""},        // not a text of the marks
      {"\x93 [email] \x94", ""},      // these quotation marks do not count
      {"el [email~]", "Estrangerisme (llevar cursiva)", "email", "email", 0, 1, host::CORR_MOTESTR, "el email"},
      {"el~ [email]", "Estrangerisme (llevar cursiva)", "email", "email", 0, 1, host::CORR_MOTESTR, "el~ email~"},
      {"el~ [email~]", ""},
      {"el [email]", ""},
      // The text round it: the nearest of the two words before that is no
      // unadapted foreign word.
      {"casa~ software [email~]", ""},
      {"casa~ software software [email~]", "Estrangerisme (llevar cursiva)", "email", "email", 0, 1,
       host::CORR_MOTESTR, "casa~ software software email"},
      {"software [email~]", "Estrangerisme (llevar cursiva)", "email", "email", 0, 1, host::CORR_MOTESTR,
       "software email"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    Load(c.text);
    const long ipa = host::lspals.ipa;
    zungl.funcorract = host::CORR_REGLAS;  // as CoRe leaves it
    zungl.sustfrfin = -7;
    EXPECT_EQ(c.message.empty() ? SI : NO, CoReMotsEstr());
    EXPECT_EQ(ipa, host::lspals.ipa);  // the cursor stays on the word
    if (c.message.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
      EXPECT_EQ(0, zungl.sustfrnumpals);
      EXPECT_EQ("", zungl.sustfrcorr);
      EXPECT_EQ(-7, zungl.sustfrfin);
      EXPECT_EQ(host::CORR_REGLAS, zungl.funcorract);
      continue;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    const auto& s = host_.ui().shown()[0];
    EXPECT_EQ(c.message, s.lb_mens);
    EXPECT_EQ(testing_host::Shown(c.shown), testing_host::Shown(s.tx_palerr));
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.alternative)}, s.ls_alt);
    EXPECT_EQ(c.fin, zungl.sustfrfin);
    EXPECT_EQ(c.numpals, zungl.sustfrnumpals);
    EXPECT_EQ(c.funcorract, zungl.funcorract);
    SubstituirPalabra(c.alternative);
    std::string after;
    for (const zunfr::infopal& r : host::lspals.colTx)
      after += (after.empty() ? "" : " ") + r.paltext + (r.italica == 1 ? "~" : "");
    EXPECT_EQ(testing_host::Shown(c.applied), testing_host::Shown(after));
  }
}

}  // namespace
}  // namespace zuncorr
