#include "zuntrad2/verb_complements.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "verb_complement_fixture.h"
#include "zuncorr/verb_class_pronouns.h"
#include "zungen/loop_guard.h"
#include "zuntrad/verb_types.h"

namespace zuntrad2 {
namespace {

using host::NO;
using host::SI;
using host::zungl;

using VerbComplementsTest = testing::VerbComplementTest;

// A rule's answer follows from whether the text changed.
struct TextCase {
  std::string_view text, want;
};

TEST_F(VerbComplementsTest, PerceptionVerbsClosingAClauseTakeHi) {
  const TextCase kCases[] = {
      {"no [veig] .", "no hi [veig] ."},
      {"[Veig] .", "Hi [veig] ."},  // hi takes the capital
      {"no [VEIG] .", "no HI [VEIG] ."},
      {"no [veig]", "no hi [veig]"},  // the end of the document closes it too
      {"no [veig] ?!", "no hi [veig] ?!"},
      {"història [veig] .", "història hi [veig] ."},  // the letters hi are no pronoun
      // An infinitive or a gerund takes it after a hyphen.
      {"no puc [veure] .", "no puc [veure-hi] ."},
      {"sense [veure] .", "sense [veure-hi] ."},
      {"no puc [veure-] .", "no puc [veure-hi] ."},
      {"no [veient] ,", "no [veient-hi] ,"},
      // A participle takes it before its auxiliary; not without one, nor
      // with a pronoun elided onto it.
      {"no ha [vist] .", "no hi ha [vist] ."},
      {"No l'ha [vist] .", "No l'ha [vist] ."},
      {"mai [vist] .", "mai [vist] ."},
      // Left alone: hi is there, a weak pronoun before, a word after, a
      // pronoun attached.
      {"hi [veig] .", "hi [veig] ."},
      {"el que [veig] .", "el que [veig] ."},  // the relative is the object
      {"n'hi [veig] .", "n'hi [veig] ."},
      {"no puc [veure-hi] .", "no puc [veure-hi] ."},
      {"la [veig] .", "la [veig] ."},
      {"la puc [veure] .", "la puc [veure] ."},
      // An infinitive linked to its verb by de or a: the pronoun before
      // that verb is its object (ho acabo de veure, l'he de veure).
      {"ho ha de [veure] .", "ho ha de [veure] ."},
      {"L'ha de [veure] .", "L'ha de [veure] ."},
      {"no ha de [veure] .", "no ha de [veure-hi] ."},
      {"la va a [veure] .", "la va a [veure] ."},
      // The governing verb in a compound tense, or governed itself: the
      // pronoun before the first verb, or elided onto it, is the
      // infinitive's (no l'he tornat a veure, ho vull tornar a veure); with
      // none there hi still comes.
      {"no l'ha tornat a [veure] .", "no l'ha tornat a [veure] ."},
      {"ho ha tornat a [veure] .", "ho ha tornat a [veure] ."},
      {"no l'ha pogut [veure] .", "no l'ha pogut [veure] ."},
      {"ho ha pogut [veure] .", "ho ha pogut [veure] ."},
      {"no ha tornat a [veure] .", "no ha tornat a [veure-hi] ."},
      {"no ha pogut [veure] .", "no ha pogut [veure-hi] ."},
      {"no ho vull tornar a [veure] .", "no ho vull tornar a [veure] ."},
      // The governing verb in the periphrastic past: the pronoun before its
      // auxiliary (la vaig poder veure).
      {"la vaig poder [veure] .", "la vaig poder [veure] ."},
      {"no vaig poder [veure] .", "no vaig poder [veure-hi] ."},
      // A verb of wanting governs what there is to perceive, its object
      // unsaid: no hi, negated or not.
      {"vull [veure] .", "vull [veure] ."},
      {"no vull [veure] .", "no vull [veure] ."},
      {"no vol [veure] .", "no vol [veure] ."},
      {"no [veig] casa", "no [veig] casa"},
      {"no [veig] ...", "no [veig] ..."},
      {"no puc [veure'l] .", "no puc [veure'l] ."},
      // veure used absolutely: ya verás is ja veuràs.
      {"ja [veuràs] .", "ja [veuràs] ."},
      {"com ha [vist] ,", "com ha [vist] ,"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    const bool unchanged = Shown() == c.want;
    EXPECT_EQ(unchanged ? SI : NO, Tr2ReVbsPercep());
    EXPECT_EQ(c.want, Shown());
  }
}

TEST_F(VerbComplementsTest, PronounsOfVerbsPronominalOnlyInSpanishGo) {
  const TextCase kCases[] = {
      {"[caure-se] .", "[caure] ."},
      {"[CAURE-SE] .", "[CAURE] ."},
      {"es [cau] .", "[cau] ."},
      {"nos [cau] .", "[cau] ."},
      {"Es va [caure] .", "Va [caure] ."},
      {"[M'adono] .", "[Adono] ."},
      {"s'ha [caigut] .", "ha [caigut] ."},
      {"es ho [crec] .", "ho [crec] ."},
      {"es ho ha [cregut] .", "ho ha [cregut] ."},
      {"m'ho [crec] .", "ho [crec] ."},
      {"S'ho ha [cregut] .", "Ho ha [cregut] ."},
      // Left alone: two pronouns attached, one that is no reflexive, no verb
      // between the pronoun and the verb, a current word that is no verb.
      {"[caure-se-li] .", "[caure-se-li] ."},
      {"[caure-li] .", "[caure-li] ."},
      {"es casa [cau] .", "es casa [cau] ."},
      {"s'ho casa [cregut] .", "s'ho casa [cregut] ."},
      {"es [casa] .", "es [casa] ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    const bool unchanged = Shown() == c.want;
    EXPECT_EQ(unchanged ? SI : NO, Tr2ReVbsPronom());
    EXPECT_EQ(c.want, Shown());
  }
}

TEST_F(VerbComplementsTest, VerbsPronominalOnlyInCatalanGetThePronounOfTheirPerson) {
  const struct {
    std::string_view text, pvb, want;
  } kCases[] = {
      {"[adono] .", "PRI1", "[m'adono] ."},
      {"[Adona] .", "PRI3", "[S'adona] ."},
      {"[ADONO] .", "PRI1", "[M'ADONO] ."},
      // After a verb form, that form's person: before it, or attached to an
      // infinitive or gerund; before the auxiliary of the periphrastic past.
      {"ha [adonat] .", "PART1", "s'ha [adonat] ."},
      {"vull [adonar] .", "INF", "vull [adonar-me] ."},
      {"va [adonar] .", "INF", "es va [adonar] ."},
      {"[adonant] .", "GER", "[adonant-se] ."},
      {"[veure] .", "INF", "[veure's] ."},  // after a vowel the pronoun elides
      {"[adonar-] .", "INF", "[adonar-se] ."},
      // The pronoun is there already.
      {"em [adono] .", "PRI1", "em [adono] ."},
      {"[adonar-se] .", "INF", "[adonar-se] ."},
      {"s'ha [adonat] .", "PART1", "s'ha [adonat] ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    const bool unchanged = Shown() == c.want;
    EXPECT_EQ(unchanged ? SI : NO, Tr2ReVbsDesPronom(c.pvb));
    EXPECT_EQ(c.want, Shown());
  }
}

TEST_F(VerbComplementsTest, TheSeOfADativeVerbBecomesLi) {
  const TextCase kCases[] = {
      {"Es la [donava] .", "Li la [donava] ."},
      {"s'ho [diu] .", "li ho [diu] ."},
      {"S'ho [diu] .", "Li ho [diu] ."},
      {"[donar-se-ho] .", "[donar-li-ho] ."},
      {"[donar-se'l] .", "[donar-li'l] ."},
      {"es la vol [dir] .", "li la vol [dir] ."},
      {"s'ho vol [dir] .", "li ho vol [dir] ."},
      // An elided pronoun after se stays joined to li; els after li's vowel
      // elides too, whatever the word after.
      {"s'els ha [donat] .", "li'ls ha [donat] ."},
      {"S'els [dona] .", "Li'ls [dona] ."},
      // No object pronoun with the se: left alone.
      {"es [dona] .", "es [dona] ."},
      {"es casa [dona] .", "es casa [dona] ."},
      {"[donar-se] .", "[donar-se] ."},
      {"s'hi [dona] .", "s'hi [dona] ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    const bool unchanged = Shown() == c.want;
    EXPECT_EQ(unchanged ? SI : NO, Tr2ReVbsDat());
    EXPECT_EQ(c.want, Shown());
  }
}

// A pronoun that translates the Spanish le or les is the dative itself: the
// se before it is the impersonal one (se les dio la casa), and stays.
TEST_F(VerbComplementsTest, ASeBeforeTheSpanishDativeStays) {
  const struct {
    std::string_view text, source, want;
    std::size_t at;  // the word whose Spanish is `source`
  } kCases[] = {
      {"es els [donava] .", "les", "es els [donava] .", 1},
      {"es els vol [donar] .", "les", "es els vol [donar] .", 1},
      {"es els [donava] .", "los", "li'ls [donava] .", 1},  // se for le before lo, la, los, las
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.source));
    Load(c.text);
    host::lspals.colTx[c.at].palori = std::string(c.source);
    const bool unchanged = Shown() == c.want;
    EXPECT_EQ(unchanged ? SI : NO, Tr2ReVbsDat());
    EXPECT_EQ(c.want, Shown());
  }
}

TEST_F(VerbComplementsTest, TheStandardCentralVarietyWritesLiLaAsLaHi) {
  const struct {
    std::string_view text, want;
    int level = host::optstandard;
  } kCases[] = {
      {"Es la [donava] .", "La hi [donava] ."},
      {"es les vol [dir] .", "les hi vol [dir] ."},
      {"[donar-se-la] .", "[donar-la-hi] ."},
      {"[DONAR-SE-LES] .", "[DONAR-LES-HI] ."},
      {"s'els ha [donat] .", "li'ls ha [donat] ."},
      {"es la [donava] .", "la hi [donava] .", host::optconvergent},
      {"s'ho [diu] .", "li ho [diu] ."},  // li ho is standard already
      {"es la [donava] .", "li la [donava] .", host::optdialectal},
      {"s'els ha [donat] .", "li'ls ha [donat] .", host::optdialectal},  // spelt so at every level
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.modalitat = "c";
    zungl.optnoptimo = c.level;
    Load(c.text);
    EXPECT_EQ(NO, Tr2ReVbsDat());
    EXPECT_EQ(c.want, Shown());
  }
  zungl.modalitat.clear();
  zungl.optnoptimo = host::optstandard;
}

TEST_F(VerbComplementsTest, ObjectPronounTests) {
  const struct {
    std::string_view pal, next;
    bool want;
  } kNext[] = {
      {"ho", "", true}, {"la", "diu", true}, {"les", "", true}, {"Ho", "", false},
      {"hi", "diu", false}, {"hi", "l'ha", true}, {"n", "L'ha", true}, {"", "", false},
      // Two entries of the list joined are no pronoun.
      {"el:la", "diu", false}, {"ls", "diu", false}, {"los", "diu", false},
  };
  for (const auto& c : kNext) {
    SCOPED_TRACE(std::string(c.pal) + " " + std::string(c.next));
    EXPECT_EQ(c.want, zuncorr::CoReVbsRefDatPFebleEtc(c.pal, c.next));
  }
  const struct {
    std::string_view tail;
    bool want;
  } kAttached[] = {
      {"se-ho", true}, {"se-la", true}, {"se'l", true}, {"se'ls", true}, {"s'ho", false},
      {"se-lo", false}, {"se-li", false}, {"se", false}, {"me-la", false},
  };
  for (const auto& c : kAttached) {
    SCOPED_TRACE(c.tail);
    EXPECT_EQ(c.want, zuncorr::CoReVbsRefDatPFebleEtcPost(c.tail));
  }
}

TEST_F(VerbComplementsTest, AReflexiveOrDativeSeIsPutToTheUser) {
  const struct {
    std::string_view text;
    std::vector<std::string> offered;  // none when nobody is asked
    std::string answer;
    std::string_view want;
  } kCases[] = {
      {"es la [renta] .", {"1.se la renta [reflexivo]", "2.li la renta [dativo]"}, "li la renta",
       "li la [renta] ."},
      {"s'ho [renta] .", {"1.s'ho renta [reflexivo]", "2.li ho renta [dativo]"}, "s'ho renta", "s'ho [renta] ."},
      {"[rentar-se-la] .", {"1.rentar-se-la [reflexivo]", "2.rentar-li-la [dativo]"}, "rentar-li-la",
       "[rentar-li-la] ."},
      {"es la vol [rentar] .", {"1.se la vol rentar [reflexivo]", "2.li la vol rentar [dativo]"},
       "li la vol rentar", "li la vol [rentar] ."},
      {"Es l'ha [rentat] .", {"1.Es l'ha rentat [reflexivo]", "2.Li l'ha rentat [dativo]"}, "Li l'ha rentat",
       "Li l'ha [rentat] ."},
      {"s'ho ha [rentat] .", {"1.s'ho ha rentat [reflexivo]", "2.li ho ha rentat [dativo]"}, "li ho ha rentat",
       "li ho ha [rentat] ."},
      // The answer is trimmed; an empty one keeps the words.
      {"es la [renta] .", {"1.se la renta [reflexivo]", "2.li la renta [dativo]"}, " li la renta ",
       "li la [renta] ."},
      {"es la [renta] .", {"1.se la renta [reflexivo]", "2.li la renta [dativo]"}, "", "es la [renta] ."},
      // No se group, and a verb of the same kind before it (asked about
      // there).
      {"la [renta] .", {}, "", "la [renta] ."},
      {"es la pot [rentar] .", {}, "", "es la pot [rentar] ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " -> " + c.answer);
    zungen::PalTextIni();
    Load(c.text);
    host_.ui().Queue({c.answer});
    const bool unchanged = Shown() == c.want;
    EXPECT_EQ(unchanged ? SI : NO, Tr2ReVbsRefDat());
    EXPECT_EQ(c.want, Shown());
    if (c.offered.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
    } else {
      ASSERT_EQ(1u, host_.ui().shown().size());
      EXPECT_EQ(c.offered, host_.ui().shown()[0].ls_alt);
      EXPECT_EQ(c.offered[0].substr(2, c.offered[0].find(" [") - 2), host_.ui().shown()[0].tx_pal);
    }
    zungl.ls_alt.clear();
  }
}

TEST_F(VerbComplementsTest, TheSameWordsAreNotAskedAboutTwice) {
  zungen::PalTextIni();
  Load("es la [renta] . es la renta .");
  host_.ui().Queue({"li la renta"});
  EXPECT_EQ(NO, Tr2ReVbsRefDat());
  EXPECT_EQ(":es la renta::li la renta:", zungl.yavisto);
  // The answer where it stands, and the same words further on.
  for (const std::string_view text : {"li la [renta] .", "es la renta . es la [renta] ."}) {
    SCOPED_TRACE(text);
    Load(text);
    EXPECT_EQ(SI, Tr2ReVbsRefDat());
    EXPECT_TRUE(host_.ui().shown().empty());
  }
  // A run that finds no group forgets the question; so does a new run.
  Load("la [renta] .");
  EXPECT_EQ(SI, Tr2ReVbsRefDat());
  EXPECT_EQ("::::", zungl.yavisto);
  zungl.yavisto = ":es la renta::li la renta:";
  zungen::PalTextIni();
  Load("es la [renta] .");
  host_.ui().Queue({"es la renta"});
  EXPECT_EQ(SI, Tr2ReVbsRefDat());
  EXPECT_EQ(1u, host_.ui().shown().size());
  zungl.ls_alt.clear();
}

TEST_F(VerbComplementsTest, PotserPutsTheSubjunctiveIntoTheFutureOrTheConditional) {
  const struct {
    std::string_view text, pvb, inf, want;
  } kCases[] = {
      {"potser [vingui] .", "PRS3", "venir", "potser [vindrà] ."},
      {"potser el [compri] .", "PRS3", "comprar", "potser el [comprarà] ."},
      {"Potser [vingués] .", "PIS3", "venir", "Potser [vindria] ."},
      {"POTSER la el [compri] .", "PRS3", "comprar", "POTSER la el [comprarà] ."},
      {"potser [VINGUI] .", "PRS3", "venir", "potser [VINDRÀ] ."},
      {"potser [compra] .", "IMP2", "comprar", "potser [compra] ."},  // no FS2 form: left alone
      {"potser [vingui] .", "PRS3%", "venir", "potser [vindrà] ."},  // a variant keeps its person
      // The form of the first person and the third is read as the third,
      // but with a pronoun of the first person.
      {"potser [vingui] .", "PRS1", "venir", "potser [vindrà] ."},
      {"potser em [vingui] .", "PRS1", "venir", "potser em [vindré] ."},
      // em after es is the dative of a verb whose subject is a thing
      {"potser es em [vingui] .", "PRS1", "venir", "potser es em [vindrà] ."},
      // Left alone: another tense, another word between, potser too far.
      {"potser [ve] .", "PRI3", "venir", "potser [ve] ."},
      {"potser casa [vingui] .", "PRS3", "venir", "potser casa [vingui] ."},
      {"potser la el es [compri] .", "PRS3", "comprar", "potser la el es [compri] ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.pvb));
    Load(c.text);
    const bool unchanged = Shown() == c.want;
    EXPECT_EQ(unchanged ? SI : NO, Tr2RePotser(c.pvb, c.inf));
    EXPECT_EQ(c.want, Shown());
  }
}

TEST_F(VerbComplementsTest, VenirWithAGerundBecomesTheGerundsVerb) {
  const struct {
    std::string_view text, inf, want;
  } kCases[] = {
      {"ve [dient] que", "dir", "[diu] que"},
      {"Ve [dient] que", "dir", "[Diu] que"},
      {"vé [dient] que", "dir", "[diu] que"},
      {"pot [dient] que", "dir", "pot [dient] que"},
      {"casa [dient] que", "dir", "casa [dient] que"},
      // In the past the coming itself, the gerund how it came.
      {"vaig venir [conduint] .", "conduir", "vaig venir [conduint] ."},
      {"vingueren [conduint] .", "conduir", "vingueren [conduint] ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    const bool unchanged = Shown() == c.want;
    EXPECT_EQ(unchanged ? SI : NO, Tr2ReVenir("GER", c.inf));
    EXPECT_EQ(c.want, Shown());
  }
}

TEST_F(VerbComplementsTest, RiureLosesItsPronounUnlessDeFollows) {
  const TextCase kCases[] = {
      {"es [riu] de tot", "es [riu] de tot"},
      {"es [riu] .", "[riu] ."},
      {"[riu] .", "[riu] ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    const bool unchanged = Shown() == c.want;
    EXPECT_EQ(unchanged ? SI : NO, Tr2ReRiure());
    EXPECT_EQ(c.want, Shown());
  }
}

TEST_F(VerbComplementsTest, TheChainRunsTheRulesOfTheVerbsClass) {
  const struct {
    std::string_view text, pvb, ivb;
    std::vector<std::string> answers;
    std::string_view want;
    std::size_t asked;
  } kCases[] = {
      {"no [veig] .", "PRI1", "veure", {}, "no hi [veig] .", 0},
      {"Es va [caure] .", "INF", "caure", {}, "Va [caure] .", 0},
      {"[adono] .", "PRI1", "adonar", {}, "[m'adono] .", 0},
      {"s'ho [diu] .", "PRI3", "dir", {}, "li ho [diu] .", 0},
      // The pronominal rule finds nothing and analyses the word before; the
      // reflexive-or-dative rule still reads caure's class.
      {"es la [cau] .", "PRI3", "caure", {"li la cau"}, "li la [cau] .", 1},
      // After the verb-class rules, potser and venir.
      {"potser [vingui] .", "PRS3", "venir", {}, "potser [vindrà] .", 0},
      {"ve [dient] que", "GER", "dir", {}, "[diu] que", 0},
      // A rule that changed the text ends the chain: potser is not reached.
      {"potser s'ho [diu] .", "PRS3", "dir", {}, "potser li ho [diu] .", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungen::PalTextIni();
    Load(c.text);
    for (const std::string& a : c.answers) host_.ui().Queue({a});
    Tr2ReVbsComplements(c.pvb, c.ivb);
    EXPECT_EQ(c.want, Shown());
    EXPECT_EQ(c.asked, host_.ui().shown().size());
    zungl.ls_alt.clear();
  }
}

TEST_F(VerbComplementsTest, TheChainLeavesTheKeptVerbAnalysisAsItFoundIt) {
  for (const std::string_view text : {"es la [renta] .", "no puc [veure] .", "Es va [caure] ."}) {
    SCOPED_TRACE(text);
    zungen::PalTextIni();
    Load(text);
    zuntrad::TrVerTipoVbVal("casa", 0, "", "", "", NO, 0, 0, host::TIPOVB_INICIAR);  // no verb
    zuntrad::_TrVerTipoVbVal_infpal = "kept";
    host_.ui().Queue({""});
    Tr2ReVbsComplements("PRI3", "rentar");
    EXPECT_FALSE(zuntrad::_TrVerTipoVbVal_esvb);
    EXPECT_EQ("kept", zuntrad::_TrVerTipoVbVal_infpal);
    zungl.ls_alt.clear();
  }
}

}  // namespace
}  // namespace zuntrad2
