#include "zuncorr/wrong_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/encoding.h"
#include "host/text.h"
#include "host/zungl.h"
#include "tools/table_builder.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/driver.h"
#include "zungen/record_text.h"

namespace zuncorr {
namespace {

using host::zungl;

// mentres, which the dictionary holds as an adverb and the wrong-word table
// lists as a form Valencian writes; mentre, which it offers; tanmateix,
// listed without a word to offer; carinyo, held as a noun, listed with two
// words to offer.  The Spanish cuidado and mesa, translated as cura and
// taula; the table lists cuidado with the words Catalan says it with.
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'IdOri': 1, 'Part': PART_ADV}
{'IdMeta': 2, 'IdOri': 2, 'Part': PART_CONJ}
{'IdMeta': 3, 'IdOri': 3, 'Part': PART_ADV}
{'IdMeta': 4, 'IdOri': 4, 'Part': PART_SUBS}
{'IdMeta': 5, 'IdOri': 5, 'Part': PART_SUBS}
{'IdMeta': 6, 'IdOri': 6, 'Part': PART_SUBS}
)";
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': 0, 'Veu': 'mentres'}
{'IdMeta': 2, 'Flexio': 0, 'Veu': 'mentre'}
{'IdMeta': 3, 'Flexio': 0, 'Veu': 'tanmateix'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'carinyo'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'cura'}
{'IdMeta': 6, 'Flexio': FLX_FSIN, 'Veu': 'taula'}
)";
constexpr std::string_view kOriflex = R"(
{'IdOri': 5, 'Flexio': FLX_MSIN, 'VeuOri': 'cuidado'}
{'IdOri': 6, 'Flexio': FLX_FSIN, 'VeuOri': 'mesa'}
)";
constexpr std::string_view kWrongWords = R"(
{'VeuErr': 'mentres', 'VeuCorr': 'mentre', 'Modalitat': 'v'}
{'VeuErr': 'tanmateix', 'VeuCorr': ' '}
{'VeuErr': 'carinyo', 'VeuCorr': 'estimat | amor'}
{'VeuErr': 'cuidado', 'VeuCorr': 'compte | alerta'}
)";

class WrongWordsTest : public testing::CheckerTest {
 protected:
  WrongWordsTest()
      : tables_({{"d_metabas_IdMeta", kMetabas},
                 {"d_metaflex_IdMetaFlex", kMetaflex},
                 {"d_oriflex_IdOriFlex", kOriflex},
                 {"d_motserr_VeuErr", kWrongWords}}) {}

  // What the walk showed on the first word: "" for nothing, else the
  // message and the alternatives, "message: 1.alt".
  std::string Shown() {
    if (host_.ui().shown().empty()) return "";
    const auto& s = host_.ui().shown().front();
    std::string out = s.lb_mens + ":";
    for (const std::string& alt : s.ls_alt) out += " " + alt;
    return out;
  }

  testing_host::FixtureTables tables_;
};

// The default walk, no option on, reports a listed word with the one it
// offers in its letter case, and accepting it writes that word.
TEST_F(WrongWordsTest, AListedWordIsReportedByTheDefaultWalk) {
  const struct {
    std::string_view text, shown, after;
  } kCases[] = {
      {"mentres", "Paraula incorrecta: 1.mentre", "mentre"},
      {"Mentres", "Paraula incorrecta: 1.Mentre", "Mentre"},
      {"MENTRES", "Paraula incorrecta: 1.MENTRE", "MENTRE"},
      {"mentre", "", ""},
      {"tanmateix", "", ""},  // nothing to offer: no finding
      // several words to offer, in the row's order; the first is taken
      {"carinyo", "Paraula incorrecta: 1.estimat 2.amor", "estimat"},
      {"Carinyo", "Paraula incorrecta: 1.Estimat 2.Amor", "Estimat"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    host_.Load(c.text);
    host_.ui().Reset();
    Corr1();
    EXPECT_EQ(c.shown, Shown());
    if (c.shown.empty()) continue;
    EXPECT_EQ(host::CORR_CONFIG, zungl.funcorract);
    SubstituirPalabra(host_.ui().shown().front().ls_alt.front().substr(2));
    EXPECT_EQ(c.after, host_.Render());
  }
}

// A Spanish word is offered its translations, unless the table lists it:
// then the row's words, in their order, as for a Catalan form.
TEST_F(WrongWordsTest, AListedSpanishWordIsOfferedTheRowsWords) {
  const struct {
    std::string_view text, shown, after;
  } kCases[] = {
      {"mesa", "Castellanisme: 1.taula", "taula"},
      {"cuidado", "Castellanisme: 1.compte 2.alerta", "compte"},
      {"Cuidado", "Castellanisme: 1.Compte 2.Alerta", "Compte"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    host_.Load(c.text);
    host_.ui().Reset();
    Corr1();
    EXPECT_EQ(c.shown, Shown());
    if (c.shown.empty()) continue;
    SubstituirPalabra(host_.ui().shown().front().ls_alt.front().substr(2));
    EXPECT_EQ(c.after, host_.Render());
  }
}

// A listed form that a variety's norm writes is reported in the others'
// texts only (the Balearic text, which zun checks with the central verb
// forms, in the command's tests).
TEST_F(WrongWordsTest, AFormAVarietyWritesIsReportedOnlyInTheOthers) {
  const struct {
    std::string_view variety, shown;
  } kCases[] = {
      {"c", "Paraula incorrecta: 1.mentre"},
      {"v", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.variety));
    zungl.modalitat = c.variety;
    host_.Load("mentres");
    host_.ui().Reset();
    Corr1();
    EXPECT_EQ(c.shown, Shown());
  }
}

// The shipped table: each row a lower-case form, once, with another word
// to offer in its place.
TEST(ShippedWrongWordsTest, EachRowOffersAnotherWord) {
  const std::string text =
      host::ToCp1252(testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/wrongwords/d_motserr.txt")).text;
  std::set<std::string> seen;
  table_builder::ForEachLine(text, [&](std::string_view line, std::size_t number) {
    SCOPED_TRACE("d_motserr.txt:" + std::to_string(number));
    const host::Row row = zungen::ParseRecordText(line);
    const std::string wrong(row.At("VeuErr").Text()), right(host::Trim(row.At("VeuCorr").Text()));
    EXPECT_FALSE(wrong.empty());
    EXPECT_EQ(host::LCase(wrong), wrong);
    EXPECT_FALSE(right.empty());
    // each of several words to offer, "|" between them
    for (std::string_view resto = right; !resto.empty();) {
      const std::size_t at = std::min(resto.find('|'), resto.size());
      const std::string una = host::Trim(resto.substr(0, at));
      EXPECT_FALSE(una.empty()) << right;
      EXPECT_NE(wrong, host::LCase(una));
      resto.remove_prefix(std::min(at + 1, resto.size()));
    }
    EXPECT_TRUE(seen.insert(wrong).second) << "listed twice";
  });
  EXPECT_FALSE(seen.empty());
}

}  // namespace
}  // namespace zuncorr
