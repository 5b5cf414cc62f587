#include "zuncorr/capitals.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "utf8.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/recognition.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Europa and ONU are written with a capital, octubre never.
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'Part': PART_SUBS}
{'IdMeta': 2, 'Part': PART_SUBS}
{'IdMeta': 3, 'Part': PART_ADJ}
{'IdMeta': 4, 'Part': PART_ADJ}
{'IdMeta': 5, 'Part': PART_TOP, 'Majuscula': MAJ_SEMPRE}
{'IdMeta': 6, 'Part': PART_ABR, 'Majuscula': MAJ_SEMPRE}
{'IdMeta': 7, 'Part': PART_SUBS, 'Majuscula': MAJ_MAI}
{'IdMeta': 8, 'Part': PART_ABR}
{'IdMeta': 9, 'Part': PART_ART}
{'IdMeta': 10, 'Part': PART_PREP}
{'IdMeta': 11, 'Part': PART_VERB}
{'IdMeta': 12, 'Part': PART_ADJ}
)";
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'consell'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'comarcal'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'general'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'Europa'}
{'IdMeta': 6, 'Flexio': FLX_FSIN, 'Veu': 'ONU'}
{'IdMeta': 7, 'Flexio': FLX_MSIN, 'Veu': 'octubre'}
{'IdMeta': 8, 'Flexio': 0, 'Veu': 'etc'}
{'IdMeta': 9, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 11, 'Flexio': 0, 'Veu': 'viatjo'}
{'IdMeta': 12, 'Flexio': FLX_MSIN, 'Veu': 'bo'}
)";

class CapitalsTest : public testing::CheckerTest {
 protected:
  CapitalsTest() : tables_({{"d_metabas_IdMeta", kMetabas}, {"d_metaflex_IdMetaFlex", kMetaflex}}) {
    zungl.optma = true;
    zungl.optopconfig = true;
  }
  testing_host::FixtureTables tables_;
};

TEST_F(CapitalsTest, SentenceStartsInstitutionsAndTheLexiconsRule) {
  const struct {
    std::string_view text;
    std::string_view proposal;  // "" when the word passes
    int palrec = host::PALREC_SI;
  } kCases[] = {
      // A sentence starts at the start of the text and after . ? ! and a
      // dash that opens a line or follows a point; a dash after a word or
      // after the question of a dialogue sets off an aside.
      {"[la] casa", "La"},
      {"Fi . [la] casa", "La"},
      {"Fi ? [la] casa", "La"},
      {"Fi ! [la] casa", "La"},
      {"\x97 [la] casa", "La"},
      {"Fi . \x97 [la] casa", "La"},
      {"Fi \x97 [la] casa", ""},
      {"Fi ? \x96 [la] casa", ""},
      {"Fi ! \x97 [la] casa", ""},
      {"Fi , [la] casa", ""},
      {"etc . [la] casa", ""},  // after an abbreviation's point
      {"Fi . . [la] casa", ""},  // after two points
      // The point of an abbreviation: p. ex., i. e.
      {"casa p . [ex] casa", ""},
      {"casa p . ex . [la] casa", ""},
      {"casa i . e . [la] casa", ""},
      {"Fi ex . [la] casa", "La"},  // ex alone ends its sentence
      {"Fi . [a] ) casa", ""},   // an item label
      {"- [la] casa", ""},       // after a list mark
      {"[CASA] gran", ""},       // all capitals
      {"Fi . [A] casa", ""},     // a one-letter capital after a point
      {"[l'ONU] diu", "L'ONU"},  // only the first letter changes
      // An institution's adjective follows the noun.
      {"El Consell [comarcal]", "Comarcal"},
      {"el consell [Comarcal]", "comarcal"},
      {"EL CONSELL [comarcal]", "COMARCAL"},
      {"el Consell [Comarcal]", ""},
      {"[Consell] [General]", "general"},  // the noun's capital is the sentence's
      {"Consell [general] bo", ""},
      {"bo [General]", ""},                // not after a noun
      // The lexicon's rule.
      {"viatjo a [europa]", "Europa"},
      {"viatjo [d'europa]", "d'Europa"},   // the particle keeps its case
      {"viatjo a [europa]", "", host::PALREC_NO},  // only for a recognised word
      {"viatjo a \xAB [europa] \xBB", ""},        // a term cited: «europa»
      {"viatjo a \xAB [europa] casa \xBB", ""},
      {"viatjo a \xAB [europa] casa gran \xBB", "Europa"},  // a quotation of prose
      {"viatjo a [Octubre]", "octubre"},
      {"[Octubre] viatjo", ""},            // a capital at a sentence start stands
      {"[D'Octubre] viatjo", "D'octubre"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    std::string text(c.text);
    // Two marks: the cursor on the second.
    if (const auto first = text.find("[Consell]"); first != std::string::npos) text.replace(first, 9, "Consell");
    host_.Load(text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    CoInfCompl();
    CoPalReconocida("", "", 0);
    zungl.funcorract = 0;
    EXPECT_EQ(c.proposal.empty() ? SI : NO, CoUsoMayuscula(c.palrec));
    EXPECT_EQ(host::CORR_USO_MAYUSCULAS, zungl.funcorract);
    if (c.proposal.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
      continue;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    const auto& s = host_.ui().shown()[0];
    EXPECT_EQ("ús incorrecte de majúscules", s.lb_mens);
    EXPECT_EQ(zungl.paltext(0), s.tx_palerr);
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.proposal)}, s.ls_alt);
    SubstituirPalabra(c.proposal);
    EXPECT_NE(std::string::npos, host_.Render().find(c.proposal));
  }
}

// A word written against a point before it or against a sign of code is
// part of a name of a file, of a number or of code, whose letter case is
// the code's (def.po, main.c, %lu): neither the sentence's start nor the
// lexicon's capital applies.
TEST_F(CapitalsTest, WordsWrittenTogetherWithCode) {
  const struct {
    std::string_view text, gaps;  // gaps as TestHost::Gaps reads them
    std::string_view proposal;    // "" when the word passes
  } kCases[] = {
      {"casa . [la] casa", "    ", "La"},  // a point and a blank: a sentence ends
      {"casa . [la] casa", " _  ", ""},   // casa.la: a name
      {"casa ? [la] casa", "    ", "La"},
      {"casa ! [la] casa", " _  ", ""},   // a command: :!la
      {"a % [europa]", " _ ", ""},        // a format's conversion
      {"a . [europa]", " _ ", ""},        // a part of a name: mines.europa.edu
      {"a % [europa]", "   ", "Europa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / '" + std::string(c.gaps) + "'");
    host_.Load(c.text);
    host_.Gaps(c.gaps);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    CoInfCompl();
    CoPalReconocida("", "", 0);
    EXPECT_EQ(c.proposal.empty() ? SI : NO, CoUsoMayuscula(host::PALREC_SI));
    if (c.proposal.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
      continue;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.proposal)}, host_.ui().shown()[0].ls_alt);
  }
}

// With capitals checked, a word in small letters that the dictionary keeps
// only with a capital is recognised, for the check to report it.
TEST_F(CapitalsTest, RecognitionFindsTheCapitalisedEntryWhenCapitalsAreChecked) {
  host_.Load("a [europa]");
  zungen::DamePalabra(0);
  CoInfCompl();
  EXPECT_EQ(host::PALREC_SI, CoPalReconocida("", "", 0).palrec);
  zungl.optma = false;
  EXPECT_EQ(host::PALREC_NO, CoPalReconocida("", "", 0).palrec);
}

}  // namespace
}  // namespace zuncorr
