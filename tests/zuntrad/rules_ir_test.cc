#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "test_host.h"
#include "utf8.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"
#include "zuntrad/rules_ir.h"
#include "zuntrad2/bindings.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// ir, querer, comer and haber with their Catalan verbs anar, voler, menjar
// and haver; the weak pronouns; "a" and "casa".
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'voy'}
{'Model': 1, 'Persona': 'PRI2', 'Termin': 'vas'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 1, 'Persona': 'PRI4', 'Termin': 'vamos'}
{'Model': 1, 'Persona': 'PII1', 'Termin': 'iba'}
{'Model': 1, 'Persona': 'PPS1', 'Termin': 'fui'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'fue'}
{'Model': 1, 'Persona': 'PPS4', 'Termin': 'fuimos'}
{'Model': 1, 'Persona': 'PPS5', 'Termin': 'fuisteis'}
{'Model': 1, 'Persona': 'PIS3', 'Termin': 'fuera'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ido'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'querer'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'quiero'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'quiere'}
{'Model': 2, 'Persona': 'PRI4', 'Termin': 'queremos'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 3, 'Persona': 'GER', 'Termin': 'iendo'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'haber'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'ha'}
{'Model': 4, 'Persona': 'PII1', 'Termin': 'había'}
{'Model': 4, 'Persona': 'PII2', 'Termin': 'habías'}
{'Model': 4, 'Persona': 'PII3', 'Termin': 'había'}
)";

constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'anar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'vaig'}
{'Model': 1, 'Persona': 'PRI2', 'Termin': 'vas'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 1, 'Persona': 'PRI4', 'Termin': 'anem'}
{'Model': 1, 'Persona': 'PII1', 'Termin': 'anava'}
{'Model': 1, 'Persona': 'PPS1', 'Termin': 'aní'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'anà'}
{'Model': 1, 'Persona': 'PPS4', 'Termin': 'anàrem'}
{'Model': 1, 'Persona': 'PPS5', 'Termin': 'anàreu'}
{'Model': 1, 'Persona': 'PIS3', 'Termin': 'anés'}
{'Model': 1, 'Persona': 'PISS3', 'Termin': 'anara'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'anat'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'voler'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'vull'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'vol'}
{'Model': 2, 'Persona': 'PRI4', 'Termin': 'volem'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 3, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'haver'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'ha'}
{'Model': 4, 'Persona': 'PII1', 'Termin': 'havia'}
{'Model': 4, 'Persona': 'PII2', 'Termin': 'havies'}
{'Model': 4, 'Persona': 'PII3', 'Termin': 'havia'}
)";

constexpr std::string_view kOriFlex = R"(
{'IdOri': 1, 'Flexio': 0, 'VeuOri': 'ir'}
{'IdOri': 2, 'Flexio': 0, 'VeuOri': 'querer'}
{'IdOri': 3, 'Flexio': 0, 'VeuOri': 'comer'}
{'IdOri': 4, 'Flexio': 0, 'VeuOri': 'haber'}
{'IdOri': 10, 'Flexio': 0, 'VeuOri': 'me'}
{'IdOri': 11, 'Flexio': 0, 'VeuOri': 'te'}
{'IdOri': 12, 'Flexio': 0, 'VeuOri': 'se'}
{'IdOri': 13, 'Flexio': 0, 'VeuOri': 'nos'}
{'IdOri': 14, 'Flexio': 0, 'VeuOri': 'os'}
{'IdOri': 20, 'Flexio': 0, 'VeuOri': 'a'}
{'IdOri': 21, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 22, 'Flexio': 0, 'VeuOri': 'bien'}
{'IdOri': 23, 'Flexio': 0, 'VeuOri': 'muy'}
)";

constexpr std::string_view kMetaBas = R"(
{'IdMeta': 101, 'IdOri': 1, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 102, 'IdOri': 2, 'Part': PART_VERB, 'ModelVb': 2, 'ModelVbOri': 2, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 103, 'IdOri': 3, 'Part': PART_VERB, 'ModelVb': 3, 'ModelVbOri': 3, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 104, 'IdOri': 4, 'Part': PART_VERB, 'ModelVb': 4, 'ModelVbOri': 4, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 110, 'IdOri': 10, 'Part': PART_PRFEBLE, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 111, 'IdOri': 11, 'Part': PART_PRFEBLE, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 112, 'IdOri': 12, 'Part': PART_PRFEBLE, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 113, 'IdOri': 13, 'Part': PART_PRFEBLE, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 114, 'IdOri': 14, 'Part': PART_PRFEBLE, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 120, 'IdOri': 20, 'Part': PART_PREP, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 121, 'IdOri': 21, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 122, 'IdOri': 22, 'Part': PART_ADV, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 123, 'IdOri': 23, 'Part': PART_ADV, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
)";

constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 101, 'Flexio': 0, 'Veu': 'anar'}
{'IdMeta': 102, 'Flexio': 0, 'Veu': 'voler'}
{'IdMeta': 103, 'Flexio': 0, 'Veu': 'menjar'}
{'IdMeta': 104, 'Flexio': 0, 'Veu': 'haver'}
{'IdMeta': 110, 'Flexio': 0, 'Veu': 'em'}
{'IdMeta': 111, 'Flexio': 0, 'Veu': 'et'}
{'IdMeta': 112, 'Flexio': 0, 'Veu': 'es'}
{'IdMeta': 113, 'Flexio': 0, 'Veu': 'ens'}
{'IdMeta': 114, 'Flexio': 0, 'Veu': 'us'}
{'IdMeta': 120, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 121, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 122, 'Flexio': 0, 'Veu': 'bé'}
{'IdMeta': 123, 'Flexio': 0, 'Veu': 'molt'}
)";

class IrRulesTest : public ::testing::Test {
 protected:
  IrRulesTest()
      : pron_(testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/pronouns/pron.txt")),
        pronerr_(testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/pronouns/pronerr.txt")),
        tables_({{"d_vbmodcas_ModelPersona", kVbModCas},
                 {"d_vbmodval_ModelPersona", kVbModVal},
                 {"d_oriflex_IdOriFlex", kOriFlex},
                 {"d_metabas_IdMeta", kMetaBas},
                 {"d_metaflex_IdMetaFlex", kMetaFlex},
                 {"d_pron_VeuPos", pron_},
                 {"d_pronerr_VeuPos", pronerr_}}) {
    zungen::ini();
    zuncorr::ini();
    late = LateBound{};
    ini();
    zuntrad2::ini();
    zunloc::ini();
    zungl.modalitat = "c";
    zungl.optnoptimo = host::optstandard;
    zungl.optnformal = host::optformal;
    zungl.optpp = true;
    zungl.optpis = false;
    zungl.optdemostra = false;
    zungl.optpades = 0;
    zungl.optnpdes = 0;
    zungl.ctvnivel = host::CTV_QUALITAT;
  }
  ~IrRulesTest() override {
    late = LateBound{};
    zungl.modalitat.clear();
  }

  std::string Translated(std::string_view text) {
    host_.Load(text);
    Trad();
    return host_.Render();
  }
  void Load(std::string_view text) {
    host_.Load(text);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }

  std::string pron_, pronerr_;
  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

TEST_F(IrRulesTest, TranslatesGoingAwayWithAnarSeNThroughTheWholeRun) {
  const struct {
    std::string_view text, want;
    bool optpp = true;
    bool optdemostra = false;
    bool optpis = false;
  } kCases[] = {
      {"se fue", "se'n va anar"},
      {"se fue", "se n'anà", false},
      {"nos fuimos", "ens en vam anar"},
      {"nos fuimos", "ens n'anàrem", false},  // the simple past keeps its accent
      {"os fuisteis", "us en vau anar"},
      {"os fuisteis", "vos n'anàreu", false, true},
      // The subjunctive is conjugated: the series the options choose.
      {"se fuera", "se n'anés"},
      {"se fuera", "se n'anara", true, false, true},
      // The present rewrites the pronoun; the verb is translated in its turn.
      {"me voy", "me'n vaig"},
      {"me voy a casa", "me'n vaig a casa"},
      // The pronoun is the infinitive's: no en.
      {"me voy a comer", "em vaig a menjar"},
      {"me iba", "me n'anava"},
      // Gone is no future: after ido or the preterite, a and an infinitive
      // are the purpose of going, and the pronoun is ir's.
      {"se ha ido a comer", "se n'ha anat a menjar"},
      {"se fue a comer", "se'n va anar a menjar"},
      {"se fue a comer", "se n'anà a menjar", false},
      {"se fue comiendo", "es va anar menjant"},  // a gerund straight after takes it
      {"se ha ido", "se n'ha anat"},
      // A form of haber of no person of the pronoun's: the pronoun is the
      // dative of how things went, in every tense of haber.
      {"te había ido", "t'havia anat"},
      {"te habías ido", "te n'havies anat"},
      {"me había ido", "me n'havia anat"},  // había is the first person's too
      // How things go after ir: the dative, whatever the person.
      {"me iba bien", "m'anava bé"},
      {"me iba muy bien", "m'anava molt bé"},
      {"me había ido bien", "m'havia anat bé"},
      {"me voy bien", "me'n vaig bé"},  // not after the present
      // Letter case of the words replaced.
      {"Me fui", "Me'n vaig anar"},
      {"ME FUI", "ME'N VAIG ANAR"},
      // ir after the pronoun and a verb, which are translated first.
      {"se quiere ir", "se'n vol anar"},
      {"nos queremos ir", "ens en volem anar"},
      {"Se quiere ir", "Se'n vol anar"},
      {"me quiero ir a casa", "me'n vull anar a casa"},
      {"me quiere ir", "em vol anar"},          // the verb is not in the pronoun's person
      {"se quiere ir comiendo", "es vol anar menjant"},  // a gerund after ir takes the pronoun
      {"me quiere", "em vol"},                  // no form of ir
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    zungl.optpp = c.optpp;
    zungl.optdemostra = c.optdemostra;
    zungl.optpis = c.optpis;
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

TEST_F(IrRulesTest, LeavesTheCursorOnTheLastWordWritten) {
  const struct {
    std::string_view text, want;
    bool (*rule)();
    bool applied;
  } kCases[] = {
      {"[se] fue", "se'n va [anar]", TrReMeTeSeNosOs, SI},
      {"[se] fuera", "se [n'anés]", TrReMeTeSeNosOs, SI},  // two words for two
      {"[me] voy", "[me'n] voy", TrReMeTeSeNosOs, SI},
      {"[me] casa", "[me] casa", TrReMeTeSeNosOs, NO},
      {"[nos] vamos", "ens [n'anem]", TrReMeTeSeNosOs, SI},
      {"se vol [ir]", "se'n vol [anar]", TrReIr, SI},
      {"nos volem [ir]", "ens en volem [anar]", TrReIr, SI},  // four words for three
      {"[ir]", "[ir]", TrReIr, NO},                           // nothing before it
      {"us vol [ir]", "us vol [ir]", TrReIr, NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    Load(c.text);
    zungl.sustfrcorr = "left over";
    EXPECT_EQ(c.applied, c.rule());
    EXPECT_EQ(c.want, host_.Render(true));
    if (!c.applied) {
      EXPECT_EQ("", zungl.sustfrcorr);
    }
  }
}

TEST_F(IrRulesTest, GivesTheCatalanFormOfIr) {
  const struct {
    std::string_view pal, want;
    bool optpp = true;
    bool optpis = false;
  } kCases[] = {
      {"fui", "vaig anar"},  {"fui", "aní", false},      {"fuimos", "anàrem", false},
      {"fuera", "anés"},     {"fuera", "anara", true, true}, {"iba", "anava"},
      {"ha", "ha"},          {"xyz", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.pal));
    Load("[se] fue");
    zungl.optpp = c.optpp;
    zungl.optpis = c.optpis;
    EXPECT_EQ(c.want, TrReMeTeSeTradVb(c.pal));
    EXPECT_EQ("se", zungl.paldic(0));  // the window is as it was
  }
}

}  // namespace
}  // namespace zuntrad
