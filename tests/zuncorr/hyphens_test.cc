/*
 * Puts one hyphenated word at a time before CoGuion and checks whether it passes (SI) or is
 * reported (NO) with a joined spelling. Both tests use the same route: load the text, fill the
 * window with DamePalabra, complete it with CoInfCompl, then run the check. The outcome is read
 * from shared state, the return value beside zungl.funcorract and the findings shown. The verdicts
 * hang on the small lexicon below, so a changed row there can change a case.
 */
#include "zuncorr/hyphens.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

using host::NO;
using host::SI;
using host::zungl;

// Rows pair with those of kMetaflex through IdMeta, and the class matters: tic is a noun here, so
// tic-tac passes, while econòmic is an adjective and econòmic-social is joined.
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'Part': PART_SUBS}
{'IdMeta': 2, 'Part': PART_ADJ}
{'IdMeta': 3, 'Part': PART_ADJ}
{'IdMeta': 4, 'Part': PART_ADJ}
{'IdMeta': 5, 'Part': PART_ADJ}
{'IdMeta': 6, 'Part': PART_ADJ}
{'IdMeta': 7, 'Part': PART_ADJ}
{'IdMeta': 8, 'Part': PART_SUBSADJ}
{'IdMeta': 9, 'Part': PART_ADJ}
{'IdMeta': 10, 'Part': PART_ADJ}
{'IdMeta': 11, 'Part': PART_ABR}
{'IdMeta': 12, 'Part': PART_SUBS}
{'IdMeta': 13, 'Part': PART_SUBS}
{'IdMeta': 14, 'Part': PART_VERB}
{'IdMeta': 15, 'Part': PART_SUBS}
{'IdMeta': 16, 'Part': PART_SUBS}
{'IdMeta': 17, 'Part': PART_SUBS}
{'IdMeta': 18, 'Part': PART_SUBS}
)";
// OTAN, sol and acord are listed so that their cases cannot pass merely because the last part is
// unknown; xerox is left out for exactly that case. Being listed with a hyphen is not enough to
// pass: para-sol does, but vice-president is still reported.
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'president'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'social'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'químic'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'inflamatori'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'romà'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'alemany'}
{'IdMeta': 7, 'Flexio': FLX_MSIN, 'Veu': 'econòmic'}
{'IdMeta': 8, 'Flexio': FLX_MSIN, 'Veu': 'polític'}
{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'físic'}
{'IdMeta': 10, 'Flexio': FLX_MSIN, 'Veu': 'marí'}
{'IdMeta': 11, 'Flexio': 0, 'Veu': 'OTAN'}
{'IdMeta': 12, 'Flexio': FLX_MSIN, 'Veu': 'tic'}
{'IdMeta': 13, 'Flexio': FLX_MSIN, 'Veu': 'tac'}
{'IdMeta': 14, 'Flexio': 0, 'Veu': 'fer'}
{'IdMeta': 15, 'Flexio': FLX_MSIN, 'Veu': 'acord'}
{'IdMeta': 16, 'Flexio': FLX_MSIN, 'Veu': 'sol'}
{'IdMeta': 17, 'Flexio': FLX_MSIN, 'Veu': 'para-sol'}
{'IdMeta': 18, 'Flexio': FLX_MSIN, 'Veu': 'vice-president'}
)";

class HyphensTest : public testing::CheckerTest {
 protected:
  HyphensTest() : tables_({{"d_metabas_IdMeta", kMetabas}, {"d_metaflex_IdMetaFlex", kMetaflex}}) {}
  testing_host::FixtureTables tables_;
};

// In a compound of adjectives each member before the last loses its accent and takes a linking o,
// so polític-econòmic-social becomes politico + economico + social. A prefix is joined unchanged,
// as re + fer gives refer.
TEST_F(HyphensTest, PrefixesAndCompoundAdjectivesAreWrittenAsOneWord) {
  const struct {
    std::string_view text;
    std::string_view proposal;  // "" when the word passes
    std::string_view why = "";
  } kCases[] = {
      {"[anti-inflamatori]", "antiinflamatori"},
      {"[gal·lo-romà]", "gal·loromà"},
      {"[re-fer]", "refer"},
      {"[l'anti-inflamatori]", "l'antiinflamatori", "the elided article stays"},
      {"[d'anti-inflamatori]", "d'antiinflamatori"},
      {"[Anti-inflamatori]", "Antiinflamatori"},
      {"[ex-president]", "", "ex- keeps its hyphen"},
      {"[l'ex-president]", ""},
      {"[anti-OTAN]", "", "before a capital the hyphen stays"},
      {"[sub-21]", ""},
      {"[anti-xerox]", "", "the last part is no known word"},
      {"[econòmic-social]", "economicosocial"},
      {"[Econòmic-social]", "Economicosocial", "the linking o is no capital"},
      {"[físico-químic]", "fisicoquímic", "the last part keeps its accent"},
      {"[polític-econòmic-social]", "politicoeconomicosocial"},
      {"[franco-alemany]", ""},
      {"[econòmic-franco-alemany]", "", "every member before the last counts"},
      {"[anti-sub-marí]", ""},
      {"[tic-tac]", "", "tic is no adjective"},
      {"[-social]", ""},
      {"[anti-d'acord]", "", "the apostrophe after the hyphen: nothing after it is hyphenated"},
      {"[social]", ""},
      {"[para-sol]", "", "the dictionary writes it with its hyphen"},
      {"[Para-sol]", ""},
      {"[para-social]", "parasocial"},
      {"[vice-president]", "vicepresident", "the hyphen keeps no r, s or x apart"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text) + " " + std::string(c.why));
    host_.Load(c.text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    CoInfCompl();
    // Cleared for each row, so the code expected below must come from this call and not from the
    // row before. It is expected for words that pass as well.
    zungl.funcorract = 0;
    EXPECT_EQ(c.proposal.empty() ? SI : NO, CoGuion());
    EXPECT_EQ(host::CORR_GUION, zungl.funcorract);
    if (c.proposal.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
      continue;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    const auto& s = host_.ui().shown()[0];
    EXPECT_EQ("ús incorrecte del guionet", s.lb_mens);
    EXPECT_EQ(zungl.paltext(0), s.tx_palerr);
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.proposal)}, s.ls_alt);
    // The choice is applied without its "1." number, and must replace the whole word, elided
    // article included.
    SubstituirPalabra(c.proposal);
    EXPECT_EQ(c.proposal, host_.Render());
  }
}

// The hyphen of a word divided at a line end is the line's, not the word's.
TEST_F(HyphensTest, AWordDividedAtALineEndIsLeftAlone) {
  host_.Load("[re-fer]");
  zunfr::infopal& r = host::lspals.colTx[0];
  // Without this flag the same word is reported, with refer proposed, in the table above. It is
  // set through a reference to the loaded word, before the window is filled.
  r.sepsil = SI;
  host::lspals.InfCompl(r);
  zungen::DamePalabra(0);
  CoInfCompl();
  EXPECT_EQ(SI, CoGuion());
  EXPECT_TRUE(host_.ui().shown().empty());
}

}  // namespace
}  // namespace zuncorr
