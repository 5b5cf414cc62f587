#include "zuncorr/pronoun_check.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/driver.h"
#include "zuncorr/recognition.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::PR_CORR;
using host::PR_ERR;
using host::PR_NO;
using host::zungl;

// Catalan verbs: 1 agradar, arribar, cantar, citar, donar, imaginar, obrar (-ar),
// 2 saber, 3 veure, 4 valer; the Spanish comer (model 2 of the Spanish table)
// translates menjar.  obra is also a noun.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'aber'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'ap'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 3, 'Persona': 'PRI4', 'Termin': 'eiem'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'aler'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'al'}
)";
constexpr std::string_view kVbModCas = R"(
{'Model': 2, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
)";
constexpr std::string_view kOriflex = R"(
{'IdOri': 101, 'Flexio': 0, 'VeuOri': 'comer'}
)";
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': 0}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 3, 'TipoVb': 0}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 8, 'IdOri': 101, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 2, 'TipoVb': 0}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 1, 'ApostrofDe': 1}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 4, 'TipoVb': 0}
)";
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': 0, 'Veu': 'agradar'}
{'IdMeta': 2, 'Flexio': 0, 'Veu': 'saber'}
{'IdMeta': 3, 'Flexio': 0, 'Veu': 'veure'}
{'IdMeta': 4, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 5, 'Flexio': 0, 'Veu': 'donar'}
{'IdMeta': 6, 'Flexio': 0, 'Veu': 'imaginar'}
{'IdMeta': 7, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 8, 'Flexio': 0, 'Veu': 'menjar'}
{'IdMeta': 9, 'Flexio': 0, 'Veu': 'arribar'}
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'obrar'}
{'IdMeta': 11, 'Flexio': FLX_FSIN, 'Veu': 'obra'}
{'IdMeta': 12, 'Flexio': 0, 'Veu': 'citar'}
{'IdMeta': 13, 'Flexio': 0, 'Veu': 'valer'}
)";
// Positions: 1 before a vowel or h, 2 before another letter, 12 after a
// vowel but u, 20 after another letter, 32 before a verb.
constexpr std::string_view kPron = R"(
{'Veu': "'m", 'Pos': 12}
{'Veu': '-me', 'Pos': 20}
{'Veu': '-se', 'Pos': 20}
{'Veu': "-te'ls", 'Pos': 28}
{'Veu': '-vos', 'Pos': 20}
{'Veu': 'em', 'Pos': 34}
{'Veu': 'en', 'Pos': 34}
{'Veu': 'ens', 'Pos': 35}
{'Veu': 'es', 'Pos': 34}
{'Veu': 'la', 'Pos': 34}
{'Veu': "m'", 'Pos': 33}
{'Veu': "se'm", 'Pos': 34}
{'Veu': 'us', 'Pos': 35}
)";
constexpr std::string_view kPronErr = R"(
{'Veu': "'m", 'Pos': 20, 'VeuCorr': '-me'}
{'Veu': '-me', 'Pos': 12, 'VeuCorr': "'m"}
{'Veu': '-te', 'Pos': 12, 'VeuCorr': "'t"}
{'Veu': 'en', 'Pos': 1, 'VeuCorr': "n'"}
{'Veu': 'la', 'Pos': 1, 'VeuCorr': "l'"}
{'Veu': 'me', 'Pos': 1, 'VeuCorr': "m'"}
{'Veu': 'me', 'Pos': 2, 'VeuCorr': 'em'}
{'Veu': 'me', 'Pos': 12, 'VeuCorr': "'m"}
{'Veu': 'me se', 'Pos': 2, 'VeuCorr': "se'm"}
{'Veu': 'nos', 'Pos': 3, 'VeuCorr': 'ens'}
{'Veu': 'se', 'Pos': 1, 'VeuCorr': "s'"}
{'Veu': 'se', 'Pos': 2, 'VeuCorr': 'es'}
{'Veu': 'se', 'Pos': 20, 'VeuCorr': '-se'}
{'Veu': 'us', 'Pos': 20, 'VeuCorr': '-vos'}
{'Veu': 'us en', 'Pos': 1, 'VeuCorr': "us n'"}
{'Veu': 'vos', 'Pos': 3, 'VeuCorr': 'us'}
)";

class PronounCheckTest : public testing::CheckerTest {
 protected:
  PronounCheckTest() {
    zungl.optpades = 0;  // unknown words are not reported in the runs
    zungl.optnpdes = 0;
  }

  // Loads the text and recognises the current word as the checking walk
  // does; answers the recognition result.
  int Window(std::string_view text) {
    host_.Load(text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    CoInfCompl();
    PalRec rec = CoPalReconocida("", "", 0);
    if (rec.palrec == host::PALREC_NO) rec = CoVbReconocido("", "", 0);
    return rec.palrec;
  }

  // Registers that a check that decides nothing must leave alone.
  void Mark() {
    zungl.funcorract = 999;
    zungl.prpos = 99;
    zungl.prnpals = 99;
    zungl.prpron = "untouched";
    zungl.prpronok = "untouched";
    zungl.papalerr = "";
    zungl.papalalt = "";
  }

  testing_host::FixtureTables tables_{{"d_vbmodval_ModelPersona", kVbModVal},
                                      {"d_vbmodcas_ModelPersona", kVbModCas},
                                      {"d_oriflex_IdOriFlex", kOriflex},
                                      {"d_metabas_IdMeta", kMetabas},
                                      {"d_metaflex_IdMetaFlex", kMetaflex},
                                      {"d_pron_VeuPos", kPron},
                                      {"d_pronerr_VeuPos", kPronErr}};
};

struct Registers {
  int answer;
  int prpos;
  int prnpals;
  std::string prpron;
  std::string prpronok;  // "untouched" unless an error is reported
  std::string palerr, palalt;  // the kept warning; "" when none
};

void ExpectRegisters(const Registers& want, int answer) {
  EXPECT_EQ(want.answer, answer);
  EXPECT_EQ(want.prpos, zungl.prpos);
  EXPECT_EQ(want.prnpals, zungl.prnpals);
  EXPECT_EQ(want.prpron, zungl.prpron);
  EXPECT_EQ(want.prpronok, zungl.prpronok);
  EXPECT_EQ(want.palerr, zungl.papalerr);
  EXPECT_EQ(want.palalt, zungl.papalalt);
  if (!want.palerr.empty()) {
    EXPECT_EQ("ús incorrecte de pronoms", zungl.pamens);
    // The kept warning's mark: from the group's first word to the verb.
    EXPECT_EQ("CoPronoms", zungl.pafinding.check);
    EXPECT_EQ(host::CORR_USO_PRON, zungl.pafinding.code);
    EXPECT_EQ(host::lspals.ipa + want.prnpals, zungl.pafinding.first);
    EXPECT_EQ(1 - want.prnpals, zungl.pafinding.words);
  }
}

constexpr int kVoc = host::PR_PRVOCHVB;
constexpr int kCons = host::PR_PRCONSVB;
constexpr int kTrasVoc = host::PR_VBVOCNOUPR;
constexpr int kTrasCons = host::PR_VBCONSUPR;
const std::string kSin = "untouched";

TEST_F(PronounCheckTest, GroupsBeforeAndAfterARecognisedVerb) {
  const struct {
    std::string_view text;
    Registers want;
  } kCases[] = {
      {"me [agrada]", {PR_ERR, kVoc, -1, "me", "m'", "me agrada", "m'agrada"}},
      {"A mi me [agrada]", {PR_ERR, kVoc, -1, "me", "m'", "me agrada", "m'agrada"}},
      {"[m'agrada]", {PR_CORR, kVoc, 0, "m'", kSin, "", ""}},
      {"nos [veiem] demà", {PR_ERR, kCons, -1, "nos", "ens", "nos veiem", "ens veiem"}},
      {"ens [veiem]", {PR_CORR, kCons, -1, "ens", kSin, "", ""}},
      // "es" before a verb in s is "se", though the table accepts it ...
      {"ella es [sap]", {PR_ERR, kCons, -1, "es", "se", "es sap", "se sap"}},
      // ... and "se" there, which the table would correct to "es", is right.
      {"ella se [sap]", {PR_CORR, kCons, -1, "se", kSin, "", ""}},
      // So is "se" before a verb in ce or ci, which has the same sound,
      // while "es" there is left as the table has it.
      {"ella se [cita]", {PR_CORR, kCons, -1, "se", kSin, "", ""}},
      {"ella es [cita]", {PR_CORR, kCons, -1, "es", kSin, "", ""}},
      {"se [canta]", {PR_ERR, kCons, -1, "se", "es", "se canta", "es canta"}},
      // The set phrase tant se val keeps it whole.
      {"tant se [val]", {PR_CORR, kCons, -1, "se", kSin, "", ""}},
      {"se [val]", {PR_ERR, kCons, -1, "se", "es", "se val", "es val"}},
      // The widest group decides: the two words before, not "se" alone.
      {"me se [canta]", {PR_ERR, kCons, -2, "me se", "se'm", "me se canta", "se'm canta"}},
      // After la an initial i counts as a consonant: la imagina.
      {"la [imagina]", {PR_CORR, kCons, -1, "la", kSin, "", ""}},
      {"la [agrada]", {PR_ERR, kVoc, -1, "la", "l'", "la agrada", "l'agrada"}},
      // The alternative takes the verb's letter case, and the group shown
      // keeps the verb as written.
      {"ME [AGRADA]", {PR_ERR, kVoc, -1, "ME", "m'", "ME AGRADA", "M'AGRADA"}},
      // After the verb: the written group is replaced, not kept.
      {"[donar-se]", {PR_CORR, kTrasCons, 0, "-se", kSin, "", ""}},
      {"[canta-me]", {PR_ERR, kTrasVoc, 0, "-me", "'m", "canta-me", "canta'm"}},
      {"[cantar'm]", {PR_ERR, kTrasCons, 0, "'m", "-me", "cantar'm", "cantar-me"}},
      {"[Canta-me]", {PR_ERR, kTrasVoc, 0, "-me", "'m", "Canta-me", "Canta'm"}},
      // No group the tables know.
      {"ahir [canta]", {PR_NO, kTrasVoc, 0, "", kSin, "", ""}},
      {"[agrada]", {PR_NO, kTrasVoc, 0, "", kSin, "", ""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(host::PALREC_SI, Window(c.text));
    Mark();
    const std::string verbo = zungl.paldic(0);
    const int answer = CoPronoms(host::PALREC_SI);
    ExpectRegisters(c.want, answer);
    EXPECT_EQ(host::CORR_USO_PRON, zungl.funcorract);
    EXPECT_EQ(verbo, zungl.paldic(0));
  }
}

// A word before a form without person, or the article or the preposition
// before a word that is also a noun, is no pronoun: nothing is reported
// there, and a group after the verb is still judged.
TEST_F(PronounCheckTest, WordsThatAreNoPronounsBeforeTheVerb) {
  const struct {
    std::string_view text;
    Registers want;
  } kCases[] = {
      {"en [arribar] tard", {PR_NO, kTrasCons, 0, "", kSin, "", ""}},    // the preposition
      {"en [arribant]", {PR_NO, kTrasCons, 0, "", kSin, "", ""}},        // a gerund
      {"la [cantat]", {PR_NO, kTrasCons, 0, "", kSin, "", ""}},          // a participle
      {"la [obra] nova", {PR_NO, kTrasVoc, 0, "", kSin, "", ""}},        // the article
      {"en [obra]", {PR_NO, kTrasVoc, 0, "", kSin, "", ""}},             // the preposition
      // A finite form keeps its pronouns before it ...
      {"en [arriba]", {PR_ERR, kVoc, -1, "en", "n'", "en arriba", "n'arriba"}},
      {"me [obra]", {PR_ERR, kVoc, -1, "me", "m'", "me obra", "m'obra"}},
      // ... and a form without person those after it.
      {"[arribar-me]", {PR_CORR, kTrasCons, 0, "-me", kSin, "", ""}},
      // The group runs on past an apostrophe after its hyphen.
      {"[canta-te'ls]", {PR_CORR, kTrasVoc, 0, "-te'ls", kSin, "", ""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(host::PALREC_SI, Window(c.text));
    Mark();
    ExpectRegisters(c.want, CoPronoms(host::PALREC_SI));
  }
}

TEST_F(PronounCheckTest, WordsThatDecideNothing) {
  const struct {
    std::string_view text;
    int palrec;  // the recognition result the check is given
  } kCases[] = {
      {"la [casa]", host::PALREC_SI},  // no verb
      {"/ ahir me [agrada]", host::PALREC_SI},  // one of two forms given with a bar
      {"[me] agrada", host::PALREC_NO},          // a pronoun text, only in the wrong table
      {"[nos]", host::PALREC_NO},
      {"[xy]", host::PALREC_NO},     // too short to split
      {"[xyzse]", host::PALREC_NO},  // "se" follows no verb
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    Mark();
    const std::string entrada = zungl.paldic(0);
    const int answer = CoPronoms(c.palrec);
    const bool pronoun_text = c.text.starts_with("[me]") || c.text == "[nos]";
    EXPECT_EQ(pronoun_text ? PR_CORR : PR_NO, answer);
    EXPECT_EQ(999, zungl.funcorract);
    EXPECT_EQ(99, zungl.prpos);
    EXPECT_EQ("untouched", zungl.prpron);
    EXPECT_EQ("", zungl.papalerr);
    EXPECT_EQ(entrada, zungl.paldic(0));
  }
}

TEST_F(PronounCheckTest, AVerbWrittenTogetherWithItsPronouns) {
  const struct {
    std::string_view text;
    bool optdemostra;
    Registers want;
    std::string_view paldic;  // the window's dictionary form afterwards
  } kCases[] = {
      {"[donarse]", false,
       {PR_ERR, kTrasCons, 0, "se", "-se", "donarse", "donar-se"}, "donar"},
      // A "vos" written after the verb is "-vos" with this option ...
      {"[donarvos]", true,
       {PR_ERR, kTrasCons, 0, "vos", "-vos", "donarvos", "donar-vos"}, "donar"},
      // ... and no known group without it.
      {"[donarvos]", false, {PR_NO, kTrasCons, 0, "vos", kSin, "", ""}, "donarvos"},
      // A gerund and an imperative take pronouns after them too ...
      {"[cantantse]", false,
       {PR_ERR, kTrasCons, 0, "se", "-se", "cantantse", "cantant-se"}, "cantant"},
      {"[cantame]", false, {PR_ERR, kTrasVoc, 0, "me", "'m", "cantame", "canta'm"}, "canta"},
      // ... but no other form: a word that is such a form and a pronoun
      // (canto + se, cantat + se) is no verb written with its pronouns.
      {"[cantose]", false, {PR_NO, 99, 99, "untouched", kSin, "", ""}, "cantose"},
      {"[cantatse]", false, {PR_NO, 99, 99, "untouched", kSin, "", ""}, "cantatse"},
      // A tail in the shape a pronoun takes before the verb (et, es, ens)
      // is none glued after it: the word is another one (esmorzaret, a
      // diminutive; visitantes, a Spanish plural).
      {"[cantares]", false, {PR_NO, 99, 99, "untouched", kSin, "", ""}, "cantares"},
      {"[cantarens]", false, {PR_NO, 99, 99, "untouched", kSin, "", ""}, "cantarens"},
      // A name is not split: an acronym, a capital within the sentence.
      {"[CANTARSE]", false, {PR_NO, 99, 99, "untouched", kSin, "", ""}, "cantarse"},
      {"ahir [Cantarse]", false, {PR_NO, 99, 99, "untouched", kSin, "", ""}, "cantarse"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(host::PALREC_NO, Window(c.text));
    zungl.optdemostra = c.optdemostra;
    Mark();
    ExpectRegisters(c.want, CoPronoms(host::PALREC_NO));
    EXPECT_EQ(c.paldic, zungl.paldic(0));
  }
}

TEST_F(PronounCheckTest, ARefusedSplitLeavesTheKeptWarningAsItWas) {
  // com + ese, come + se: "come" is a Spanish form, which verb recognition
  // reports with a kept warning of its own.
  Window("[comese]");
  zungl.funcorract = 999;
  zungl.papalerr = "earlier";
  zungl.papalalt = "earlier alternative";
  zungl.pafinding = {0, 1, "CoPalReconocida", host::CORR_PAL_NO_RECONOCIDA};
  EXPECT_EQ(PR_NO, CoPronoms(host::PALREC_NO));
  EXPECT_EQ(999, zungl.funcorract);
  EXPECT_EQ("earlier", zungl.papalerr);
  EXPECT_EQ("earlier alternative", zungl.papalalt);
  EXPECT_EQ("CoPalReconocida", zungl.pafinding.check);  // and its mark
  EXPECT_EQ("comese", zungl.paldic(0));
}

TEST_F(PronounCheckTest, VosIsTriedAsUsWithTheOptionOrInValencianOrBalearic) {
  const struct {
    bool optdemostra;
    std::string_view modalitat;
    int answer;
  } kCases[] = {
      {true, "c", PR_CORR},
      {false, "c", PR_ERR},
      {false, "v", PR_CORR},  // Valencian writes vos before the verb: vos canta
      {false, "b", PR_CORR},  // and so does Balearic: vos contaré
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.modalitat) + (c.optdemostra ? " with este" : ""));
    Window("vos [canta]");
    zungl.optdemostra = c.optdemostra;
    zungl.modalitat = c.modalitat;
    EXPECT_EQ(c.answer, CoPronoms(host::PALREC_SI));
    EXPECT_EQ("vos", zungl.prpron);
  }
}

// The checking run stops at each wrong group, and the accepted alternative
// is written.
class PronounRunTest : public PronounCheckTest {
 protected:
  PronounRunTest() {
    host_.ui().on_answer = [](const std::string& answer) {
      SubstituirPalabra(answer);
      zungl.ls_alt.clear();
    };
  }
};

TEST_F(PronounRunTest, TheArticleBeforeAVowelIsTheApostropheChecksToReport) {
  host_.Load("la obra");
  host_.ui().Reset();
  host_.ui().Queue({"l'obra"});
  Corr();
  EXPECT_EQ("l'obra", host_.Render());
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ("ús incorrecte de l'apòstrof", host_.ui().shown()[0].lb_mens);
  EXPECT_EQ("la obra", host_.ui().shown()[0].tx_palerr);
}

TEST_F(PronounRunTest, TheAcceptedAlternativeIsWritten) {
  const struct {
    std::string_view text;
    std::vector<std::string> shown;  // {word in question, alternative} of each warning
    std::string_view want;
  } kCases[] = {
      {"nos veiem demà", {"nos veiem", "1.ens veiem"}, "ens veiem demà"},
      {"Me agrada", {"Me agrada", "1.M'agrada"}, "M'agrada"},
      {"ella es sap", {"es sap", "1.se sap"}, "ella se sap"},
      {"canta-me", {"canta-me", "1.canta'm"}, "canta'm"},
      {"me se canta", {"me se canta", "1.se'm canta"}, "se'm canta"},
      {"donar-se ara", {}, "donar-se ara"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.Load(c.text);
    host_.ui().Reset();
    if (!c.shown.empty()) host_.ui().Queue({c.shown[1].substr(2)});
    Corr();
    EXPECT_EQ(c.want, host_.Render());
    std::vector<std::string> shown;
    for (const auto& s : host_.ui().shown()) {
      EXPECT_EQ("ús incorrecte de pronoms", s.lb_mens);
      shown.push_back(s.tx_palerr);
      for (const auto& alt : s.ls_alt) shown.push_back(alt);
    }
    EXPECT_EQ(c.shown, shown);
  }
}

// A vos that the text may write before the verb, read as us, keeps its
// form in the correction of its group.
TEST_F(PronounRunTest, VosBeforeTheVerbStaysInTheCorrection) {
  const struct {
    bool optdemostra;
    std::string_view modalitat, text;
    std::vector<std::string> shown;  // {word in question, alternative} of the warning
    std::string_view want;
  } kCases[] = {
      {false, "v", "vos en obra", {"vos en obra", "1.vos n'obra"}, "vos n'obra"},
      {false, "b", "vos en obra", {"vos en obra", "1.vos n'obra"}, "vos n'obra"},
      {true, "c", "vos en obra", {"vos en obra", "1.vos n'obra"}, "vos n'obra"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.modalitat) + (c.optdemostra ? " with este" : ""));
    zungl.optdemostra = c.optdemostra;
    zungl.modalitat = c.modalitat;
    host_.Load(c.text);
    host_.ui().Reset();
    host_.ui().Queue({c.shown[1].substr(2)});
    Corr();
    EXPECT_EQ(c.want, host_.Render());
    std::vector<std::string> shown;
    for (const auto& s : host_.ui().shown()) {
      shown.push_back(s.tx_palerr);
      for (const auto& alt : s.ls_alt) shown.push_back(alt);
    }
    EXPECT_EQ(c.shown, shown);
  }
}

}  // namespace
}  // namespace zuncorr
