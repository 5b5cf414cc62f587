/*
 * Drives the line-end hyphenation check CoSepSilabica over small in-memory dictionary tables, then
 * two letter helpers on their own. Loading a text fills host::lspals; the marked entry is flagged
 * as divided, read into the window and recognised before the check runs. The check answers SI or
 * NO and leaves its finding with the test host, where the tests read it. The word list and zungl
 * are global state, so each case loads its text afresh and resets the recorded findings before
 * checking.
 */
#include "zuncorr/syllable_division.h"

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
#include "zuncorr/recognition.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The syllable table holds casament, període, amic and col·lecció; the other
// words are judged by their letters.
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'Part': PART_SUBS, 'ApostrofDe': 0}
{'IdMeta': 2, 'Part': PART_SUBS, 'ApostrofDe': 0}
{'IdMeta': 3, 'Part': PART_SUBS, 'ApostrofDe': 1, 'ApostrofLa': 1}
{'IdMeta': 4, 'Part': PART_SUBS}
{'IdMeta': 5, 'Part': PART_VERB}
{'IdMeta': 6, 'Part': PART_VERB}
{'IdMeta': 7, 'Part': PART_VERB}
{'IdMeta': 8, 'Part': PART_VERB}
{'IdMeta': 9, 'Part': PART_SUBS}
{'IdMeta': 10, 'Part': PART_SUBS}
{'IdMeta': 11, 'Part': PART_PRON}
{'IdMeta': 12, 'Part': PART_VERB}
{'IdMeta': 13, 'Part': PART_SUBS}
{'IdMeta': 14, 'Part': PART_SUBS}
{'IdMeta': 15, 'Part': PART_ADJ}
)";
// Rows join kMetabas through IdMeta, and one IdMeta may have several forms, as 3 has amic and
// amics. Divided asserts that the word is recognised, so a new case needs its word here, or a base
// it derives from, as ràpidament has ràpida.
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'casament'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'període'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'amic'}
{'IdMeta': 3, 'Flexio': FLX_MPLU, 'Veu': 'amics'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'col·lecció'}
{'IdMeta': 5, 'Flexio': 0, 'Veu': 'caminar'}
{'IdMeta': 6, 'Flexio': 0, 'Veu': 'contar'}
{'IdMeta': 7, 'Flexio': 0, 'Veu': 'abraçar'}
{'IdMeta': 8, 'Flexio': 0, 'Veu': 'caure'}
{'IdMeta': 9, 'Flexio': FLX_FSIN, 'Veu': 'guerra'}
{'IdMeta': 10, 'Flexio': FLX_FPLU, 'Veu': 'joies'}
{'IdMeta': 11, 'Flexio': FLX_FSIN, 'Veu': 'quina'}
{'IdMeta': 12, 'Flexio': 0, 'Veu': 'caçar'}
{'IdMeta': 13, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 14, 'Flexio': FLX_MSIN, 'Veu': 'paquet'}
{'IdMeta': 15, 'Flexio': FLX_FSIN, 'Veu': 'ràpida'}
)";
// Matched by IdMeta and Flexio together: amic has a row but its plural amics has none. A form
// without a hyphen, like amic, may not be divided at all.
constexpr std::string_view kSepsil = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'SepSilabica': 'ca-sa-ment'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'SepSilabica': 'pe-río-de'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'SepSilabica': 'amic'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'SepSilabica': 'col·-lec-ció'}
)";

class SyllableDivisionTest : public testing::CheckerTest {
 protected:
  SyllableDivisionTest()
      : tables_({{"d_metabas_IdMeta", kMetabas},
                 {"d_metaflex_IdMetaFlex", kMetaflex},
                 {"d_sepsil_IdMetaFlex", kSepsil}}) {}

  // Loads the text with the marked word divided at its first hyphen, as a
  // word the text divides at a line end, and recognises it.
  void Divided(std::string_view text) {
    host_.Load(text);
    host_.ui().Reset();
    // ipa is the index of the marked word, so it is read only after Load has filled the list.
    zunfr::infopal& r = host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)];
    // The mark has to be on the entry before the window is built; the first assertion below checks
    // that it reached zungl.infcomplact.
    r.sepsil = SI;
    host::lspals.InfCompl(r);
    zungen::DamePalabra(0);
    CoInfCompl();
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(SI, zungl.infcomplact.sepsil);
    ASSERT_EQ(SI, BuscaPalVal(zungl.paldic(0)));
  }

  testing_host::FixtureTables tables_;
};

// The alternative is the nearest permitted division. For ca-sa-ment these lie after letters 2 and
// 4: casam-ent breaks after 5 and gets casa-ment, while cas-ament, at 3, is equally far from both
// and gets the later one.
TEST_F(SyllableDivisionTest, DivisionsAtTheSyllablesOfTheWord) {
  const struct {
    std::string_view text;
    std::string_view alternative;  // "" when the division is right
    std::string_view why = "";
  } kCases[] = {
      // By the syllable table.
      {"el [casa-ment]", ""},
      {"el [ca-sament]", ""},
      {"el [cas-ament]", "casa-ment"},
      {"el [casam-ent]", "casa-ment"},
      {"el [casamen-t]", "casa-ment", "the nearest division"},
      {"el [Ca-sament]", ""},
      {"el [CAS-AMENT]", "CASA-MENT", "in the word's letter case"},
      {"el [perío-de]", ""},
      {"el [pe-ríode]", ""},
      {"el [perí-ode]", "perío-de", "vowels are not divided"},
      {"un [a-mic]", "amic", "a form with no division"},
      {"[l'a-mic]", "l'amic", "with its elided article"},
      {"la [col-lecció]", "", "the dot of l·l gives way to the hyphen"},
      {"la [col·-lecció]", ""},
      {"la [co-l·lecció]", "col-lecció"},
      {"la [col-·lecció]", "col-lecció", "no line begins with the dot"},
      // By the letters round the break.
      {"va [cam-inar]", "cami-nar"},
      {"va [co-ntar]", "con-tar"},
      {"va [ab-raçar]", "abra-çar"},
      {"va [ca-ure]", "cau-re"},
      {"la [gu-erra]", "guer-ra", "rr divides"},
      {"la [guer-ra]", ""},
      {"les [joi-es]", "jo-ies"},
      {"[qu-ina]", "qui-na"},
      {"va [caç-ar]", "ca-çar", "no letter alone"},
      {"la [ca-sa]", ""},
      {"el [pa-quet]", ""},
      {"la [ràpida-ment]", "", "an adverb is judged by its letters, not its base"},
      {"la [ràpidam-ent]", "ràpida-ment"},
      {"els [amic-s]", "amics", "a half of one letter: the word undivided"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text) + " " + std::string(c.why));
    Divided(c.text);
    // Cleared so that the code expected below can only come from this call, for a right division
    // as well as a wrong one.
    zungl.funcorract = 0;
    EXPECT_EQ(c.alternative.empty() ? SI : NO, CoSepSilabica());
    EXPECT_EQ(host::CORR_SEP_SILABICA, zungl.funcorract);
    if (c.alternative.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
      continue;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    const auto& s = host_.ui().shown()[0];
    EXPECT_EQ("Separació sillàbica incorrecta", s.lb_mens);
    EXPECT_EQ(zungl.paltext(0), s.tx_palerr);
    // The list numbers its entries, so casa-ment is shown as "1.casa-ment".
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.alternative)}, s.ls_alt);
    EXPECT_EQ("CoSepSilabica", s.finding.check);
  }
}

// A hyphen inside a half is reported without an alternative.
TEST_F(SyllableDivisionTest, AHyphenInsideAHalfHasNoAlternative) {
  // Set up without Divided because no table row holds this word, and Divided asserts recognition.
  // The first hyphen is the break, which leaves na-li with a hyphen of its own.
  host_.Load("[do-na-li]");
  zunfr::infopal& r = host::lspals.colTx[0];
  r.sepsil = SI;
  host::lspals.InfCompl(r);
  zungen::DamePalabra(0);
  CoInfCompl();
  EXPECT_EQ(NO, CoSepSilabica());
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_TRUE(host_.ui().shown()[0].ls_alt.empty());
}

TEST_F(SyllableDivisionTest, AcceptingWritesTheWordDividedElsewhere) {
  Divided("el [cas-ament] va");
  ASSERT_EQ(NO, CoSepSilabica());
  // The alternative is passed without its list number.
  SubstituirPalabra("casa-ment");
  EXPECT_EQ("el casa-ment va", host_.Render());
  // Entry 1 is the word after "el"; it must still count as divided once replaced.
  EXPECT_EQ(SI, host::lspals.colTx[1].sepsil);
}

// A class is a base value plus, for some letters, a flag: ü is a strong vowel plus VC_U, u a weak
// one plus the same flag. Anything but one known character gives NO.
TEST(LetterClassTest, ClassesOfTheCharactersRoundABreak) {
  const struct {
    std::string_view car;
    int clase;
  } kCases[] = {
      {"a", host::VC_VOCFOR},  {"Ò", host::VC_VOCFOR},           {"ü", host::VC_VOCFOR + host::VC_U},
      {"i", host::VC_VOCFEB},  {"u", host::VC_VOCFEB + host::VC_U}, {"ç", host::VC_CONS},
      {"Q", host::VC_CONS + host::VC_QG}, {"l", host::VC_CONSLIQ + host::VC_L},
      {"r", host::VC_CONSLIQ + host::VC_R}, {"-", host::VC_GUI}, {"·", host::VC_PUNTVOL},
      {"k", NO}, {"ñ", NO}, {"7", NO}, {"", NO}, {"ab", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.car));
    EXPECT_EQ(c.clase, TipoVocCons(c.car));
  }
}

TEST(LetterClassTest, TheEndOfOneWordInTheRestOfAnother) {
  EXPECT_EQ(SI, CoSaVerDcha("casament", "cosa", 2, 2));  // "sa" in "sament"
  // The rest after 1 letter is "bcd", and none of the last 3 letters "xyz" occurs in it.
  EXPECT_EQ(NO, CoSaVerDcha("abcd", "xyz", 1, 3));
  EXPECT_EQ(SI, CoSaVerDcha("qbcz", "bz", 1, 2));         // "b" and "z", each somewhere
  EXPECT_EQ(SI, CoSaVerDcha("abc", "xyz", 0, 0));         // m 0
  // Nothing is left of the first word after 6 letters, yet the answer is SI, since 6 is at least
  // twice 3.
  EXPECT_EQ(SI, CoSaVerDcha("abcdxy", "xyz", 6, 3));      // n at least twice m
}

}  // namespace
}  // namespace zuncorr
