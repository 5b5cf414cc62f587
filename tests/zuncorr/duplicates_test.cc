#include "zuncorr/duplicates.h"

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/errors.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/bindings.h"
#include "zuncorr/driver.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class DuplicatesTest : public testing::CheckerTest {
 protected:
  // Loads the text and the window around its marked word.
  void Window(std::string_view text) {
    host_.Load(text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
  }
};

TEST_F(DuplicatesTest, WordWrittenTwiceInARow) {
  const struct {
    std::string_view text;
    bool want;
    std::string_view shown;  // the word shown, when reported
    std::vector<std::string> ls_alt;
  } kCases[] = {
      {"la casa [casa] és", NO, "casa casa", {"1.casa"}},
      {"[Molt] Molt bé", SI, "", {}},
      {"Molt [Molt] bé", NO, "Molt Molt", {"1.Molt"}},
      {"la Casa [casa]", SI, "", {}},    // another letter case
      {"casa , [casa]", SI, "", {}},     // a mark between them
      {"[casa] blanca", SI, "", {}},     // the first word of the document
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    zungl.funcorract = 0;
    EXPECT_EQ(c.want, CoPalDuplicadas());
    EXPECT_EQ(host::CORR_PAL_DUPLICADA, zungl.funcorract);  // reported or not
    if (c.want == SI) {
      EXPECT_TRUE(host_.ui().shown().empty());
      continue;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ("Paraula duplicada", host_.ui().shown()[0].lb_mens);
    EXPECT_EQ(c.shown, host_.ui().shown()[0].tx_palerr);
    EXPECT_EQ(c.shown, host_.ui().shown()[0].covered);  // both words
    EXPECT_EQ("CoPalDuplicadas", host_.ui().shown()[0].finding.check);
    EXPECT_EQ(host::CORR_PAL_DUPLICADA, host_.ui().shown()[0].finding.code);
    EXPECT_EQ(c.ls_alt, host_.ui().shown()[0].ls_alt);
    zungl.ls_alt.clear();
  }
}

// The month names come from the translator's word lists, bound by ini.
// The same word at the end of one column and the start of the next (a
// program's help: eof CAR      CAR enviarà...) is no duplicate; nor is a
// word that may close a phrase (CAR, of no class a phrase cannot end with)
// across a line end: it may close one message of a list and open the next.
// Nor is any word when one of the two is alone on its line: a heading, or
// an item of a list, and the line after it.
TEST_F(DuplicatesTest, AWordRepeatedAcrossAColumnsGapIsWrittenOnPurpose) {
  const struct {
    std::string_view gaps;
    bool want;
  } kCases[] = {
      {" w  ", SI},
      {"    ", NO},
      {" n  ", SI},  // may close the message of its line
      {"nn  ", SI},  // the first alone on its line: a heading or an item of a list
      {" nn ", SI},  // the second alone on its line
      {"n n ", NO},  // both on one line of their own
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.gaps);
    Window("eof CAR [CAR] enviarà");
    host_.Gaps(c.gaps);
    EXPECT_EQ(c.want, CoPalDuplicadas());
    EXPECT_EQ(c.want == SI, host_.ui().shown().empty());
    zungl.ls_alt.clear();
  }
}

// The letter of a conversion written together with its sign (%s) is no
// word of its own: the figure it stands for and the unit after it (%s s, so
// many seconds) are no word written twice; the same word written apart is.
TEST_F(DuplicatesTest, TheLetterOfAConversionIsNoWordWrittenTwice) {
  const struct {
    std::string_view text;
    std::string_view gaps;
    bool want;
  } kCases[] = {
      {"pertany % s [s] al futur", " _    ", SI},
      {"pertany % s [s] al futur", "      ", NO},  // the sign written apart
      {"el camí / bin [bin] ara", "  _   ", SI},
      {"el camí , bin [bin] ara", "  _   ", NO},  // a comma is no sign of code
      {"la casa [casa] és", "    ", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    host_.Gaps(c.gaps);
    EXPECT_EQ(c.want, CoPalDuplicadas());
    EXPECT_EQ(c.want == SI, host_.ui().shown().empty());
    zungl.ls_alt.clear();
  }
}

TEST_F(DuplicatesTest, YearAfterAMonthNeedsTheBoundMonthNames) {
  Window("maig de 1 . [999]");
  late = LateBound();  // as before ini
  EXPECT_THROW(CoRe999(), host::NameError);
  ini();
  Window("any 1 . [999]");  // "any" needs no month name
  late = LateBound();
  EXPECT_EQ(NO, CoRe999());
  ini();
}

TEST_F(DuplicatesTest, YearWrittenWithAPoint) {
  const struct {
    std::string_view text;
    bool want;
    std::string_view shown, sustfrcorr;  // when reported
  } kCases[] = {
      {"l'any 1 . [999]", NO, "1.999", "1999"},
      {"any 2 . [003] .", NO, "2.003", "2003"},
      {"ANY 1 . [999]", NO, "1.999", "1999"},
      {"company 1 . [999]", NO, "1.999", "1999"},  // any word ending in any
      {"maig de 1 . [999]", NO, "1.999", "1999"},
      {"Maig del 1 . [999]", NO, "1.999", "1999"},  // a month name in any case
      {"maig DE 1 . [999]", NO, "1.999", "1999"},
      {"casa de 1 . [999]", SI, "", ""},  // de without a month name
      {"de 1 . [999]", SI, "", ""},       // de the first word
      {"1 . [999]", SI, "", ""},          // the digit the first word
      {"casa 1 . [999]", SI, "", ""},
      {"any 12 . [999]", SI, "", ""},  // two digits before the point
      {"any 1 . [9999]", SI, "", ""},  // four after it
      {"any 1 . [99]", SI, "", ""},
      {"any 1 , [999]", SI, "", ""},
      {"any a . [999]", SI, "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    zungl.funcorract = 0;
    zungl.sustfrnumpals = 0;
    zungl.sustfrcorr.clear();
    EXPECT_EQ(c.want, CoRe999());
    if (c.want == SI) {
      EXPECT_TRUE(host_.ui().shown().empty());
      EXPECT_EQ("", zungl.sustfrcorr);
      continue;
    }
    // The digit, the point and the three characters, ending at the current word.
    EXPECT_EQ(0, zungl.sustfrfin);
    EXPECT_EQ(3, zungl.sustfrnumpals);
    EXPECT_EQ(c.sustfrcorr, zungl.sustfrcorr);
    EXPECT_EQ(host::CORR_REGLAS, zungl.funcorract);
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ("Error en signes de puntuació", host_.ui().shown()[0].lb_mens);
    EXPECT_EQ(c.shown, host_.ui().shown()[0].tx_palerr);
    // The digit, the point and the three characters, as the words they are.
    EXPECT_EQ(host::Left(c.shown, 1) + " . " + host::Mid(c.shown, 3), host_.ui().shown()[0].covered);
    EXPECT_EQ("CoRe999", host_.ui().shown()[0].finding.check);
    EXPECT_EQ(host::CORR_REGLAS, host_.ui().shown()[0].finding.code);
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.sustfrcorr)},
              host_.ui().shown()[0].ls_alt);
    zungl.ls_alt.clear();
  }
}

// The checking run, with the checks of the walk, over a small lexicon.
class DuplicatesRunTest : public DuplicatesTest {
 protected:
  DuplicatesRunTest() {
    zungl.optpades = 1;  // an unrecognised word would be reported
    host_.ui().on_answer = [](const std::string& answer) {
      SubstituirPalabra(answer);
      zungl.ls_alt.clear();
    };
  }

  testing_host::FixtureTables tables_{
      {"d_metabas_IdMeta",
       "{'IdMeta': 1, 'IdOri': 0, 'Part': PART_ART}\n"
       "{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBS}\n"
       "{'IdMeta': 3, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 0, 'TipoVb': 0}\n"
       "{'IdMeta': 4, 'IdOri': 0, 'Part': PART_ADJ}\n"
       "{'IdMeta': 5, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': 1}\n"},
      {"d_metaflex_IdMetaFlex",
       "{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'la'}\n"
       "{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'casa'}\n"
       "{'IdMeta': 3, 'Flexio': 0, 'Veu': 'és'}\n"
       "{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'blanca'}\n"
       "{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'any'}\n"},
  };
};

TEST_F(DuplicatesRunTest, StopsOnTheDuplicatedWordAndTheAnswerDeletesIt) {
  const struct {
    std::string_view text;
    std::vector<std::string> answers;  // none left: ignored
    std::string_view want;
    std::size_t warnings;
  } kCases[] = {
      {"la casa casa és blanca", {"casa"}, "la casa és blanca", 1},
      {"la casa casa és blanca", {}, "la casa casa és blanca", 1},
      {"la casa és blanca", {}, "la casa és blanca", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.Load(c.text);
    host_.ui().Reset();
    for (const std::string& a : c.answers) host_.ui().Queue({a});
    Corr();
    EXPECT_EQ(c.want, host_.Render());
    ASSERT_EQ(c.warnings, host_.ui().shown().size());
    if (c.warnings == 0) continue;
    const testing_host::Shown& shown = host_.ui().shown()[0];
    EXPECT_EQ("Paraula duplicada", shown.lb_mens);
    EXPECT_EQ("casa casa", shown.tx_palerr);
    EXPECT_EQ(std::vector<std::string>{"1.casa"}, shown.ls_alt);
  }
}

// Across a line end a word written twice is a slip of the wrap only when
// a phrase cannot close with it: an article, a preposition (el fitxer de
// la, then la casa).  A noun may close one message of a list and open the
// next (marc de document, then document de presentació), and is left.
TEST_F(DuplicatesRunTest, AcrossALineEndOnlyAWordNoPhraseClosesWithIsReported) {
  const struct {
    std::string_view text;
    std::string_view gaps;  // the line end after the first of the two words
    std::size_t warnings;
  } kCases[] = {
      {"és blanca la la casa", "  n  ", 1},  // an article ends no line
      {"és blanca la la casa", "     ", 1},
      {"és la casa casa blanca", "  n  ", 0},  // a noun closes the first line
      {"és la casa casa blanca", "     ", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " /" + std::string(c.gaps) + "/");
    host_.Load(c.text);
    host_.Gaps(c.gaps);
    host_.ui().Reset();
    Corr();
    ASSERT_EQ(c.warnings, host_.ui().shown().size());
    if (c.warnings == 1) {
      EXPECT_EQ("Paraula duplicada", host_.ui().shown()[0].lb_mens);
    }
  }
}

// The year is a run of three words, replaced through the phrase replacement.
TEST_F(DuplicatesRunTest, YearIsReportedOnTheSkipRoadAndItsChoiceWrittenOverTheRun) {
  host_.Load("l'any 1 . 999 .");
  EXPECT_EQ(SI, Corr1());
  EXPECT_EQ("l'any 1 . [999] .", host_.Render(true));
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ("Error en signes de puntuació", host_.ui().shown()[0].lb_mens);
  SubstituirPalabra("1999");
  EXPECT_EQ("[l'any] 1999 .", host_.Render(true));
}

}  // namespace
}  // namespace zuncorr
