#include "zuntrad/rules_verbs_idioms.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "idiom_dictionary.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class VerbIdiomsTest : public testing::IdiomDictionaryTest {};

TEST_F(VerbIdiomsTest, EachIdiomTakesItsCatalanVerbInTheSpanishPerson) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      // contar con
      {"cuento con", "compto amb"},
      {"contar con", "comptar amb"},               // the infinitive gives the infinitive
      {"contó con", "va comptar amb"},             // a form of two words
      {"Contó con", "Va comptar amb"},
      {"contó la casa", "va explicar la casa"},       // no con: the dictionary's verb
      // pegar a, pegar al
      {"pega a", "pega a"},
      {"pega al niño", "pega al nen"},
      {"pega la", "enganxa la"},
      // estorbar
      {"estorba", "fa nosa"},
      {"me estorba", "em fa nosa"},
      {"Estorba", "Fa nosa"},                      // only the first letter raised
      {"estorbarle", "fer-li nosa"},               // the pronoun carried over
      // cerrar los ojos
      {"cierra los ojos", "acluca els ulls"},
      {"cerró los ojos", "va aclucar els ulls"},
      {"cierra la casa", "tanca la casa"},
      // torcer el pie
      {"torció el pie", "va girar el peu"},
      {"torcerse el pie", "girar-se el peu"},
      {"torcer la casa", "torçar la casa"},
      // poner en marcha, en conocimiento
      {"pone en marcha", "engega"},
      {"se pone en marcha", "s'engega"},           // the elided pronoun joined to the verb
      {"Se pone en marcha", "S'engega"},           // in the pronoun's letter case
      {"se puso en marcha", "es va engegar"},      // not elided before a consonant
      {"ponerlo en marcha", "engegar-lo"},
      {"pone en conocimiento", "informa"},
      {"pone en conocimiento de la casa", "informa la casa"},  // informar's object, without de
      {"pone la casa", "posa la casa"},
      // doler
      {"me duele el pie", "em fa mal el peu"},
      {"Duele el pie", "Fa Mal el peu"},        // mal in the verb's letter case
      {"duelen los ojos", "fan mal els ulls"},
      {"dolerle el pie", "fer-li mal el peu"},
      {"duele aquí", "dol aquí"},                  // no determiner after it
      {"me duele mucho", "em fa molt de mal"},     // the quantity before mal
      {"me duele mucho el pie", "em fa molt de mal el peu"},
      {"Duele mucho", "Fa molt de mal"},
      {"me duele mucho que", "em dol molt que"},   // the pain a clause causes
      {"duele mucho comer", "dol molt menjar"},
      // chantajear
      {"chantajea", "fa xantatge"},
      {"chantajear", "fer xantatge"},
      {"chantajearle", "fer-li xantatge"},
      {"Chantajea", "Fa xantatge"},
      // parecer
      {"parece mentira", "sembla mentida"},
      {"me parece que", "em sembla que"},
      {"se parece a", "s'assembla a"},
      {"Se parece", "S'assembla"},
      {"se pareció", "es va assemblar"},           // "es" before the auxiliary
      {"me parezco", "m'assemblo"},                // the subject's own pronoun: reflexive
      {"nos parecemos", "ens assemblem"},
      {"nos parece", "ens sembla"},                // another person's: the dative of semblar
      {"me parecía", "em semblava"},               // first and third person alike: the dative
      {"parecerse", "assemblar-se"},
      {"parecerle", "semblar-li"},                 // the pronoun carried over
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

TEST_F(VerbIdiomsTest, SomeIdiomsAreCentralOnly) {
  zungl.modalitat = std::string("v");
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"estorba", "destorba"},
      {"cierra los ojos", "tanca els ulls"},
      {"pone en marcha", "posa en marxa"},
      {"torció el pie", "va girar el peu"},        // torcer el pie in every variety
      {"pone en conocimiento", "informa"},
      {"parece mentira", "pareix mentida"},        // paréixer at the standard level
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text));
  }
  zungl.optnoptimo = host::optconvergent;
  EXPECT_EQ("sembla mentida", Translate("parece mentira"));
  zungl.modalitat = std::string("c");
  zungl.optnoptimo = host::optstandard;
  EXPECT_EQ("sembla mentida", Translate("parece mentira"));
}

TEST_F(VerbIdiomsTest, TheCursorEndsOnTheLastWordWritten) {
  using Rule = bool (*)(std::string_view, std::string_view);
  const struct {
    std::string_view text;
    Rule rule;
    std::string_view persona, pro, want;
    bool applied;
  } kCases[] = {
      {"[cuenta] con", TrReContar, "PRI3", "", "[compta] con", SI},
      {"[contó] con", TrReContar, "PPS3", "", "va [comptar] con", SI},
      {"[contarlo] con", TrReContar, "INF", "lo", "[contarlo] con", NO},  // no enclitics
      // contar tells with a dative or before what is told, else counts
      {"me [contó] que", TrReContar, "PPS3", "", "me va [explicar] que", SI},
      {"em [conta]", TrReContar, "PRI3", "", "em [explica]", SI},       // the dative as the first pass wrote it
      {"se lo [contó]", TrReContar, "PPS3", "", "se lo va [explicar]", SI},
      {"me lo ha [contado]", TrReContar, "PART1", "", "me lo ha [explicat]", SI},  // before the auxiliary
      {"lo ha [contado]", TrReContar, "PART1", "", "lo ha [contado]", NO},
      {"[contar]", TrReContar, "INF", "me", "[explicar-me]", SI},
      // two pronouns: what is told is neuter, se the dative
      {"[contármelo]", TrReContar, "INF", "melo", "[explicar-m'ho]", SI},
      {"[contárselo]", TrReContar, "INF", "selo", "[explicar-li-ho]", SI},
      {"[contárnoslo]", TrReContar, "INF", "noslo", "[explicar-nos-ho]", SI},
      {"[cuenta] que", TrReContar, "PRI3", "", "[explica] que", SI},
      {"[cuenta] lo que", TrReContar, "PRI3", "", "[explica] lo que", SI},
      {"[contó] una historia", TrReContar, "PPS3", "", "va [explicar] una historia", SI},
      {"[cuenta] los votos", TrReContar, "PRI3", "", "[cuenta] los votos", NO},
      {"se [cuentan] los votos", TrReContar, "PRI6", "", "se [cuentan] los votos", NO},  // a lone se
      {"lo [cuenta]", TrReContar, "PRI3", "", "lo [cuenta]", NO},         // an accusative alone
      {"[contarlo]", TrReContar, "INF", "lo", "[contarlo]", NO},
      {"[pega] al", TrRePegar, "PRI3", "", "[pega] al", SI},
      {"[pegarle] a", TrRePegar, "INF", "le", "[pegarle] a", NO},
      // a weak pronoun of another person before it, the verb's or its
      // auxiliary's: the one hit (not one of the subject itself, me pegué)
      {"le [pega]", TrRePegar, "PRI3", "", "le [pega]", SI},
      {"me [pegaron]", TrRePegar, "PPS6", "", "me van [pegar]", SI},
      {"le ha [pegado]", TrRePegar, "PART1", "", "le ha [pegat]", SI},
      {"[Estorba] mucho", TrReEstorbar, "PRI3", "", "Fa [nosa] mucho", SI},
      {"[estorba]", TrReEstorbar, "PPS6", "", "[estorba]", NO},            // fer has no such form
      {"[torcer] el pie", TrReTorcer, "INF", "blorft", "[torcer] el pie", NO},  // no pronoun read
      {"es [pone] en marcha", TrRePoner, "PRI3", "", "[s'engega]", SI},
      {"la [pone] en marcha y", TrRePoner, "PRI3", "", "la [engega] y", SI},  // not an eliding pronoun
      {"[puso] en marcha y", TrRePoner, "PPS3", "", "va [engegar] y", SI},
      {"[pone] en casa", TrRePoner, "PRI3", "", "[pone] en casa", NO},
      {"[duele] la", TrReDoler, "PRI3", "", "fa [mal] la", SI},
      {"[DUELE] LA", TrReDoler, "PRI3", "", "FA [MAL] LA", SI},
      {"[doler] la", TrReDoler, "INF", "los dos", "[doler] la", NO},       // no such pronoun
      {"[duele] mucho la", TrReDoler, "PRI3", "", "fa molt de [mal] la", SI},
      {"[chantajea]", TrReChantajear, "IMP2", "", "fa [xantatge]", SI},    // the present for the imperative
      {"[chantajear]", TrReChantajear, "PPS6", "", "[chantajear]", NO},
      {"se [parece]", TrReParecer, "PRI3", "", "[s'assembla]", SI},        // the verb's word leaves the list
      {"es [pareció] a", TrReParecer, "PPS3", "", "es va [assemblar] a", SI},
      {"[parecer]", TrReParecer, "INF", "se", "[assemblar-se]", SI},
      {"se [parece]", TrReParecer, "PSI6", "", "se [parece]", NO},          // no form: nothing deleted
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, c.rule(c.persona, c.pro));
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(VerbIdiomsTest, CerrarNeedsBothWordsOfTheIdiom) {
  const struct {
    std::string_view text, want;
    bool applied;
  } kCases[] = {
      {"[cierra] los ojos", "[acluca] los ojos", SI},
      {"[cierra] los libros", "[cierra] los libros", NO},
      {"[cierra] ojos", "[cierra] ojos", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, TrReCerrar("PRI3"));
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(VerbIdiomsTest, PonerEmptiesThePhraseRegisterEvenWhenItWritesNothing) {
  zungl.sustfrcorr = "left over";
  Load("[pone] la casa");
  EXPECT_EQ(NO, TrRePoner("PRI3", ""));
  EXPECT_EQ("", zungl.sustfrcorr);
  Load("es [pone] en marcha");
  EXPECT_EQ(SI, TrRePoner("PRI3", ""));
  EXPECT_EQ("s'engega", zungl.sustfrcorr);
  EXPECT_EQ(4, zungl.sustfrnumpals);
}

}  // namespace
}  // namespace zuntrad
