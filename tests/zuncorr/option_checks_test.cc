#include "zuncorr/option_checks.h"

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
#include "zuncorr/records.h"
#include "zuncorr/recognition.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// anglès (either accent), text and passeig (two masculine plurals), the
// demonstratives, a place name under its historical and its official form,
// and four verbs: oferir (two participle models), servir (inchoative),
// cantar (both subjunctive series), currar, which the register table
// lists with treballar, and adormir, whose simple past of the first and
// the third person is one form (adormí).
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'IdOri': 1, 'Part': PART_ADJ, 'DobleAcc': True}
{'IdMeta': 2, 'IdOri': 2, 'Part': PART_SUBS}
{'IdMeta': 3, 'IdOri': 3, 'Part': PART_SUBS}
{'IdMeta': 4, 'IdOri': 4, 'Part': PART_DET}
{'IdMeta': 5, 'IdOri': 5, 'Part': PART_DET, 'ApostrofDe': 1}
{'IdMeta': 6, 'IdOri': 6, 'Part': PART_SUBS}
{'IdMeta': 10, 'IdOri': 9, 'Part': PART_TOPHIST}
{'IdMeta': 11, 'IdOri': 9, 'Part': PART_TOPOFI}
{'IdMeta': 12, 'IdOri': 12, 'Part': PART_TOPOFI}
{'IdMeta': 20, 'IdOri': 20, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': VB_GR8}
{'IdMeta': 21, 'IdOri': 21, 'Part': PART_VERB, 'ModelVb': 4}
{'IdMeta': 22, 'IdOri': 22, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 23, 'IdOri': 23, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 24, 'IdOri': 24, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 25, 'IdOri': 25, 'Part': PART_VERB, 'ModelVb': 5}
)";
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'anglès'}
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'anglesa'}
{'IdMeta': 2, 'Flexio': FLX_MPLU, 'Veu': 'textos'}
{'IdMeta': 2, 'Flexio': FLX_MPLUALT, 'Veu': 'texts'}
{'IdMeta': 3, 'Flexio': FLX_MPLU, 'Veu': 'passejos'}
{'IdMeta': 3, 'Flexio': FLX_MPLUALT, 'Veu': 'passeigs'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'aquest'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'este'}
{'IdMeta': 6, 'Flexio': FLX_MPLU, 'Veu': 'gats'}
{'IdMeta': 10, 'Flexio': FLX_FSIN, 'Veu': 'Alacant'}
{'IdMeta': 11, 'Flexio': FLX_FSIN, 'Veu': 'Alicante'}
{'IdMeta': 12, 'Flexio': FLX_FSIN, 'Veu': 'Elx'}
{'IdMeta': 20, 'Flexio': 0, 'Veu': 'oferir'}
{'IdMeta': 21, 'Flexio': 0, 'Veu': 'servir'}
{'IdMeta': 22, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 23, 'Flexio': 0, 'Veu': 'currar'}
{'IdMeta': 24, 'Flexio': 0, 'Veu': 'treballar'}
{'IdMeta': 25, 'Flexio': 0, 'Veu': 'adormir'}
)";
constexpr std::string_view kModels = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PPS1', 'Termin': 'í'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 1, 'Persona': 'PIS3', 'Termin': 'és'}
{'Model': 1, 'Persona': 'PISS3', 'Termin': 'ara'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 2, 'Persona': 'PART1', 'Termin': 'it'}
{'Model': 2, 'Persona': 'PART1$', 'Termin': 't'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'eix'}
{'Model': 4, 'Persona': 'PRI3&', 'Termin': 'ix'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 5, 'Persona': 'PPS1', 'Termin': 'í'}
{'Model': 5, 'Persona': 'PPS3', 'Termin': 'í'}
)";
// currar and the noun gats: one alternative; xaval: three, with a blank
// one between them that hides nothing.
constexpr std::string_view kRegister = R"(
{'PaClau': 'currar', 'Regla': 'n3', 'Alt1': 'treballar'}
{'PaClau': 'gats', 'Regla': 'n3', 'Alt1': 'moixos'}
{'PaClau': 'gats', 'Regla': 'n2', 'Alt1': 'gats'}
{'PaClau': 'gats', 'Regla': 'n1', 'Alt1': 'gatons'}
{'PaClau': 'textos', 'Regla': 'n3', 'Alt1': 'escrits', 'Alt2': 'obres', 'Alt3': ' ', 'Alt4': 'llibres'}
{'PaClau': 'texts', 'Regla': 'n3', 'Alt1': 'escrits', 'Alt2': ' ', 'Alt3': 'obres'}
)";

class OptionChecksTest : public testing::CheckerTest {
 protected:
  OptionChecksTest()
      : tables_({{"d_metabas_IdMeta", kMetabas},
                 {"d_metaflex_IdMetaFlex", kMetaflex},
                 {"d_vbmodval_ModelPersona", kModels},
                 {"d_pacorrec_PaClauRegla", kRegister}}) {
    zungl.optopconfig = true;
    zungl.exereglesdesact = true;
  }

  // The document `text` with the cursor on the word in brackets, recognised.
  void At(std::string_view text) {
    host_.Load(text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    CoInfCompl();
    CoPalReconocida("", "", 0);
    zungl.funcorract = 0;
  }

  // What the check showed: "" for nothing, else the message and the
  // alternatives, "message: 1.alt".
  std::string Shown() {
    if (host_.ui().shown().empty()) return "";
    EXPECT_EQ(1u, host_.ui().shown().size());
    const auto& s = host_.ui().shown().front();
    std::string out = s.lb_mens + ":";
    for (const std::string& alt : s.ls_alt) out += " " + alt;
    return out;
  }

  testing_host::FixtureTables tables_;
};

// The word-form checks: each case sets one option and expects the warning,
// or nothing.
TEST_F(OptionChecksTest, WordFormsAgainstTheOptions) {
  struct Case {
    std::string_view text;
    bool (*check)();
    void (*option)();
    std::string_view shown;
    int code;
  };
  const auto plu = [] { zungl.optplu = true; };
  const auto noplu = [] { zungl.optplu = false; };
  const auto dem = [] { zungl.optdemostra = true; };
  const auto nodem = [] { zungl.optdemostra = false; };
  const auto top = [] { zungl.opttop = true; };
  const auto notop = [] { zungl.opttop = false; };
  const Case kCases[] = {
      {"els [textos]", CoPluralAlt, plu, "Plural alternatiu: 1.texts", host::CORR_PLURAL_ALT},
      {"els [Textos]", CoPluralAlt, plu, "Plural alternatiu: 1.Texts", host::CORR_PLURAL_ALT},
      {"els [textos]", CoPluralAlt, noplu, "", host::CORR_PLURAL_ALT},
      {"els [texts]", CoPluralAlt, noplu, "Plural alternatiu: 1.textos", host::CORR_PLURAL_ALT},
      {"els [texts]", CoPluralAlt, plu, "", host::CORR_PLURAL_ALT},
      {"els [passejos]", CoPluralAlt, plu, "", host::CORR_PLURAL_ALT},   // -jos passes
      {"els [passeigs]", CoPluralAlt, noplu, "Plural alternatiu: 1.passejos", host::CORR_PLURAL_ALT},
      {"els [gats]", CoPluralAlt, plu, "", host::CORR_PLURAL_ALT},       // no other plural
      {"[Aquest] gat", CoDemostratius, dem, "Opcions de configuració: 1.Este", host::CORR_CONFIG},
      {"[aquest] gat", CoDemostratius, nodem, "", host::CORR_CONFIG},
      {"[este] gat", CoDemostratius, nodem, "Opcions de configuració: 1.aquest", host::CORR_CONFIG},
      {"[este] gat", CoDemostratius, dem, "", host::CORR_CONFIG},
      // A weak pronoun elided onto it makes it a verb: s'esta, estar
      // without its accent.  The preposition leaves it a demonstrative.
      {"[s'este] gat", CoDemostratius, nodem, "", host::CORR_CONFIG},
      {"[d'este] gat", CoDemostratius, nodem, "Opcions de configuració: 1.d'aquest", host::CORR_CONFIG},
      {"a [Alicante]", CoToponim, notop, "ús de topònims: 1.Alacant", host::CORR_TOPONIMOS},
      {"a [Alicante]", CoToponim, top, "", host::CORR_TOPONIMOS},
      {"a [Alacant]", CoToponim, top, "ús de topònims: 1.Alicante", host::CORR_TOPONIMOS},
      {"a [Alacant]", CoToponim, notop, "", host::CORR_TOPONIMOS},
      {"a [Elx]", CoToponim, notop, "", host::CORR_TOPONIMOS},  // no historical name of its own
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " -> " + std::string(c.shown));
    c.option();
    At(c.text);
    EXPECT_EQ(c.shown.empty() ? SI : NO, c.check());
    EXPECT_EQ(c.code, zungl.funcorract);
    EXPECT_EQ(c.shown, Shown());
  }
}

TEST_F(OptionChecksTest, DoubleAccentsByTheFirstAccentedLetter) {
  constexpr std::string_view kMessage = "Accentuació no ajustada a les opcions de configuració: 1.";
  const struct {
    std::string_view text;
    bool optacc;
    bool verb;  // the lemma is a verb
    std::string_view person;
    std::string_view alternative;  // "" when the word passes
  } kCases[] = {
      {"[anglés]", true, false, "", "anglès"},
      {"[ANGLÉS]", true, false, "", "ANGLÈS"},
      {"[anglés]", false, false, "", ""},
      {"[anglès]", false, false, "", "anglés"},
      {"[anglès]", true, false, "", ""},
      {"[anglesa]", true, false, "", ""},  // neither accent
      {"[cafèé]", true, false, "", "cafèè"},  // the first é decides
      // A conjugated verb form passes, but in its accent variants; the
      // infinitive is judged as any word.
      {"[conéixer]", true, true, "INF", "conèixer"},
      {"[conéix]", true, true, "PRI3", ""},
      {"[conéix]", true, true, "PRI3%", "conèix"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.optacc = c.optacc;
    At(c.text);
    zungen::RSet& lemma = Shared(zungl.rmetabas);
    lemma.Open(zungl.bd_metabas_IdMeta);
    lemma.Seek({c.verb ? 20 : 1});
    EXPECT_EQ(c.alternative.empty() ? SI : NO, CoDobleAcc(c.person));
    EXPECT_EQ(host::CORR_DOBLE_ACC, zungl.funcorract);
    EXPECT_EQ(c.alternative.empty() ? "" : std::string(kMessage) + std::string(c.alternative), Shown());
  }
}

// The verb-form checks, given the infinitive and the person code that
// recognition found.
TEST_F(OptionChecksTest, VerbFormsAgainstTheOptions) {
  using VerbCheck = bool (*)(std::string_view, std::string_view);
  const struct {
    std::string_view text, inf, person;
    VerbCheck check;
    void (*option)();
    std::string_view shown;
    int code;
  } kCases[] = {
      {"ha [oferit]", "oferir", "PART1", CoModParticipi, [] { zungl.optpart = true; },
       "Model de participi: 1.ofert", host::CORR_MODEL_PART},
      {"ha [oferit]", "oferir", "PART1", CoModParticipi, [] { zungl.optpart = false; }, "", host::CORR_MODEL_PART},
      {"ha [ofert]", "oferir", "PART1$", CoModParticipi, [] { zungl.optpart = false; },
       "Model de participi: 1.oferit", host::CORR_MODEL_PART},
      {"ha [ofert]", "oferir", "part1$", CoModParticipi, [] { zungl.optpart = false; }, "", host::CORR_MODEL_PART},
      {"[serveix]", "servir", "PRI3", CoIncoatius, [] { zungl.optincoac = true; },
       "Opcions de configuració: 1.servix", host::CORR_CONFIG},
      {"[Serveix]", "servir", "PRI3", CoIncoatius, [] { zungl.optincoac = true; },
       "Opcions de configuració: 1.Servix", host::CORR_CONFIG},
      {"[servix]", "servir", "PRI3&", CoIncoatius, [] { zungl.optincoac = false; },
       "Opcions de configuració: 1.serveix", host::CORR_CONFIG},
      {"[serveix]", "servir", "PRI3", CoIncoatius, [] { zungl.optincoac = false; }, "", host::CORR_CONFIG},
      {"[canta]", "cantar", "PRI3", CoIncoatius, [] { zungl.optincoac = true; }, "", host::CORR_CONFIG},
      {"que [cantés]", "cantar", "PIS3", CoPis, [] { zungl.optpis = true; },
       "Opcions de configuració: 1.cantara", host::CORR_CONFIG},
      {"que [cantara]", "cantar", "PISS3", CoPis, [] { zungl.optpis = false; },
       "Opcions de configuració: 1.cantés", host::CORR_CONFIG},
      {"que [cantés]", "cantar", "PIS3", CoPis, [] { zungl.optpis = false; }, "", host::CORR_CONFIG},
      {"que [cantés]", "cantar", "PIS3%", CoPis, [] { zungl.optpis = true; }, "", host::CORR_CONFIG},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.person));
    c.option();
    At(c.text);
    EXPECT_EQ(c.shown.empty() ? SI : NO, c.check(c.inf, c.person));
    EXPECT_EQ(c.code, zungl.funcorract);
    EXPECT_EQ(c.shown, Shown());
  }
  At("[canta]");
  CoOpLexic("cantar", "PRI3");
  EXPECT_EQ("", Shown());
}

// The past is a phrase replacement: the simple past alone, or the auxiliary
// and the infinitive; accepting it rewrites the run.
TEST_F(OptionChecksTest, SimpleAndPeriphrasticPast) {
  const struct {
    std::string_view text, person;
    bool optpp;
    std::string_view shown, after;
  } kCases[] = {
      {"ell [cantà] bé", "PPS3", true, "Opcions de configuració: 1.va cantar", "ell va cantar bé"},
      {"[Cantà] bé", "PPS3", true, "Opcions de configuració: 1.Va cantar", "Va cantar bé"},
      {"jo [cantí]", "PPS1", true, "Opcions de configuració: 1.vaig cantar", "jo vaig cantar"},
      {"ell va [cantar] bé", "INF", false, "Opcions de configuració: 1.cantà", "ell cantà bé"},
      {"Va [cantar] bé", "INF", false, "Opcions de configuració: 1.Cantà", "Cantà bé"},
      {"ell [cantà]", "PPS3", false, "", ""},
      {"ell va [cantar]", "INF", true, "", ""},
      // A pronoun elided onto the verb stays, before the auxiliary; s' tells
      // the third person of a form the first shares, m' the first.
      {"ell [s'adormí] tard", "PPS1", true, "Opcions de configuració: 1.es va adormir", "ell es va adormir tard"},
      {"jo [m'adormí] tard", "PPS3", true, "Opcions de configuració: 1.em vaig adormir",
       "jo em vaig adormir tard"},
      {"[S'adormí] tard", "PPS1", true, "Opcions de configuració: 1.Es va adormir", "Es va adormir tard"},
      // The feasts of the fallas spelt as the simple past are nouns after
      // their article or determiner; la before the verb is the object.
      {"a la [cremà] de les falles", "PPS3", true, "", ""},
      {"La [cremà] de les falles", "PPS3", true, "", ""},
      {"una [cremà] de falles", "PPS3", true, "", ""},
      {"no es perden cap [cremà]", "PPS3", true, "", ""},
      {"dissabte hi haurà [cremà]", "PPS3", true, "", ""},
      {"ell la [cremà] ahir", "PPS3", true, "Opcions de configuració: 1.va cremar", "ell la va cremar ahir"},
      {"La [cremà] de seguida", "PPS3", true, "Opcions de configuració: 1.va cremar", "La va cremar de seguida"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.optpp = c.optpp;
    At(c.text);
    zungl.sustfrcorr = "stale";
    const std::string_view inf = c.text.find("adorm") != std::string_view::npos  ? "adormir"
                                 : c.text.find("crem") != std::string_view::npos ? "cremar"
                                                                                  : "cantar";
    EXPECT_EQ(c.shown.empty() ? SI : NO, CoPp(inf, c.person));
    EXPECT_EQ(host::CORR_REGLAS, zungl.funcorract);
    EXPECT_EQ(c.shown, Shown());
    if (c.shown.empty() || host_.ui().shown().empty()) continue;
    // The user accepts the alternative as shown.
    SubstituirPalabra(host_.ui().shown().front().ls_alt.front().substr(2));
    EXPECT_EQ(c.after, host_.Render());
  }
}

TEST_F(OptionChecksTest, RegisterByLevelWithOneOrSeveralAlternatives) {
  const struct {
    std::string_view text, inf, person;
    bool optdemostra, optacc;
    std::string_view shown, after;
  } kCases[] = {
      // The level code: n1 with este, else n3 with grave accents, else n2.
      {"els [gats]", "", "", false, true, "Paraula inadequada al registre: 1.moixos", "els moixos"},
      {"els [Gats]", "", "", false, true, "Paraula inadequada al registre: 1.Moixos", "els Moixos"},
      {"els [gats]", "", "", false, false, "", ""},            // n2 lists the word itself
      {"els [Gats]", "", "", false, false, "", ""},  // compared in the word's letter case
      {"els [gats]", "", "", true, true, "Paraula inadequada al registre: 1.gatons", "els gatons"},
      {"els [Gats]", "", "", true, false, "Paraula inadequada al registre: 1.Gatons", "els Gatons"},
      // A verb by its infinitive, offered in its person.
      {"ell [curra]", "currar", "PRI3", false, true, "Paraula inadequada al registre: 1.treballa",
       "ell treballa"},
      {"ell [curra]", "currar", "PRI3", false, false, "", ""},  // no n2 row
      // Several alternatives: the user chooses, and the choice replaces the
      // word; a blank column hides none of those after it.
      {"els [textos]", "", "", false, true, "Paraula inadequada al registre: 1.escrits [] 2.obres [] 3.llibres []",
       "els obres"},
      // A blank second alternative: one alternative, the third not offered.
      {"els [texts]", "", "", false, true, "Paraula inadequada al registre: 1.escrits", "els escrits"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + (c.optdemostra ? " este" : "") + (c.optacc ? " grave" : ""));
    zungl.optdemostra = c.optdemostra;
    zungl.optacc = c.optacc;
    At(c.text);
    zungl.lb_mens = "earlier";
    host_.ui().on_answer = [](const std::string& answer) { SubstituirPalabra(answer); };
    host_.ui().Queue({"obres"});
    EXPECT_EQ(c.shown.empty() ? SI : NO, CoFormalRegistre(c.inf, c.person));
    EXPECT_EQ(host::CORR_CONFIG, zungl.funcorract);
    EXPECT_EQ(c.shown, Shown());
    if (c.shown.empty() || host_.ui().shown().empty()) continue;
    // One alternative is a warning the host applies; several, a prompt
    // whose answer the host's handler applied.
    const auto& offered = host_.ui().shown().front().ls_alt;
    if (offered.size() == 1) SubstituirPalabra(offered.front().substr(2));
    EXPECT_EQ(c.after, host_.Render());
  }
}

// In the walk the option checks run only under the master switch, and the
// extra ones under --extra-checks too.
TEST_F(OptionChecksTest, TheWalkRunsThemUnderTheirSwitches) {
  const struct {
    std::string_view text;
    bool optopconfig, exereglesdesact;
    std::string_view shown;
  } kCases[] = {
      {"aquest", true, false, "Opcions de configuració: 1.este"},
      {"aquest", false, true, ""},
      {"gats", true, true, "Paraula inadequada al registre: 1.gatons"},  // este: level n1
      {"gats", true, false, ""},
      {"Alicante", true, true, "ús de topònims: 1.Alacant"},
      {"Alicante", true, false, ""},
  };
  zungl.optdemostra = true;
  zungl.optacc = true;
  zungl.opttop = false;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.optopconfig = c.optopconfig;
    zungl.exereglesdesact = c.exereglesdesact;
    host_.Load(c.text);
    host_.ui().Reset();
    Corr1();
    std::string shown = Shown();
    // An unknown-word warning is no finding of these checks.
    if (shown.starts_with("Paraula no reconeguda")) shown.clear();
    EXPECT_EQ(c.shown, shown);
  }
}

}  // namespace
}  // namespace zuncorr
