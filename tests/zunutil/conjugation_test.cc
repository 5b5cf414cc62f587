#include "zunutil/conjugation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "fixture_tables.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "zungen/direction.h"
#include "zunutil/result_files.h"

namespace zunutil {
namespace {

using host::zungl;
using testing_host::FixtureTables;

// Catalan models: 1 cantar (every tense), 2 haver (the auxiliary: its whole
// infinitive is the ending, so its stem is empty; its present is its last
// tense, and the next model's first row is a present too), 3 a model without
// its infinitive row, 4 servir, the last of the table (variant rows: "%" and
// "%2" for a person with two spellings, "&" for the inchoative one, a row
// without its ending, and an imperative opening with "&").
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI2', 'Termin': 'es'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI4', 'Termin': 'em'}
{'Model': 1, 'Persona': 'PRI5', 'Termin': 'eu'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 1, 'Persona': 'PPS1', 'Termin': 'í'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 1, 'Persona': 'PII1', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'PII3', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'FS1', 'Termin': 'aré'}
{'Model': 1, 'Persona': 'CS1', 'Termin': 'aria'}
{'Model': 1, 'Persona': 'PRS1', 'Termin': 'i'}
{'Model': 1, 'Persona': 'PIS1', 'Termin': 'és'}
{'Model': 1, 'Persona': 'PISS1', 'Termin': 'ara'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 1, 'Persona': 'IMP3', 'Termin': 'i'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'PART3', 'Termin': 'ats'}
{'Model': 1, 'Persona': 'PART4', 'Termin': 'ades'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'haver'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'he'}
{'Model': 2, 'Persona': 'PRI2', 'Termin': 'has'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'ha'}
{'Model': 2, 'Persona': 'PRI4', 'Termin': 'hem'}
{'Model': 2, 'Persona': 'PRI5', 'Termin': 'heu'}
{'Model': 2, 'Persona': 'PRI6', 'Termin': 'han'}
{'Model': 2, 'Persona': 'PII1', 'Termin': 'havia'}
{'Model': 2, 'Persona': 'PART1', 'Termin': 'hagut'}
{'Model': 3, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 4, 'Persona': 'IMP2&', 'Termin': 'ix'}
{'Model': 4, 'Persona': 'IMP3', 'Termin': 'eixi'}
{'Model': 4, 'Persona': 'PART1', 'Termin': 'it'}
{'Model': 4, 'Persona': 'PRI1', 'Termin': 'eixo'}
{'Model': 4, 'Persona': 'PRI2%', 'Termin': 'eixes'}
{'Model': 4, 'Persona': 'PRI2%2', 'Termin': 'ixes'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'eix'}
{'Model': 4, 'Persona': 'PRI3&', 'Termin': 'ix'}
{'Model': 4, 'Persona': 'PRI4', 'Termin': 'im'}
{'Model': 4, 'Persona': 'PRI4%', 'Termin': 'ím'}
{'Model': 4, 'Persona': 'PRI5', 'Termin': 'iu'}
{'Model': 4, 'Persona': 'PRI6'}
{'Model': 4, 'Persona': 'PRS1', 'Termin': 'eixi'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 5, 'Persona': 'PART1', 'Termin': 'ert'}
{'Model': 5, 'Persona': 'PART1$', 'Termin': 'it'}
{'Model': 5, 'Persona': 'PART2', 'Termin': 'erta'}
{'Model': 5, 'Persona': 'PART2$', 'Termin': 'ida'}
)";

// Spanish models: 1 cantar, 2 haber; the imperfect subjunctive in -ra (PIS)
// and in -se (PISS), each walked without the other.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI2', 'Termin': 'as'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PIS1', 'Termin': 'ara'}
{'Model': 1, 'Persona': 'PIS3', 'Termin': 'ara'}
{'Model': 1, 'Persona': 'PISS1', 'Termin': 'ase'}
{'Model': 1, 'Persona': 'PISS3', 'Termin': 'ase'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ando'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'haber'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'he'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'ha'}
{'Model': 2, 'Persona': 'PIS1', 'Termin': 'hubiera'}
)";

// Spanish forms (d_ set) and the readings of their entries: poder's first
// entry is a noun, its second a verb without a model, its third a verb whose
// class carries a refinement flag.
constexpr std::string_view kOriFlexD = R"(
{'IdOri': 100, 'Flexio': 0, 'VeuOri': 'cantar'}
{'IdOri': 101, 'Flexio': 0, 'VeuOri': 'haber'}
{'IdOri': 102, 'Flexio': FLX_MSIN, 'VeuOri': 'poder'}
{'IdOri': 103, 'Flexio': 0, 'VeuOri': 'poder'}
{'IdOri': 104, 'Flexio': 0, 'VeuOri': 'poder'}
{'IdOri': 105, 'Flexio': FLX_FSIN, 'VeuOri': 'nada'}
)";
constexpr std::string_view kMetaBasD = R"(
{'IdMeta': 1, 'IdOri': 100, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 2, 'IdOri': 101, 'Part': PART_VERB, 'ModelVb': 2, 'ModelVbOri': 2}
{'IdMeta': 3, 'IdOri': 102, 'Part': PART_SUBS}
{'IdMeta': 4, 'IdOri': 103, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 0}
{'IdMeta': 5, 'IdOri': 104, 'Part': PART_VERBTR, 'ModelVb': 1, 'ModelVbOri': 7}
{'IdMeta': 6, 'IdOri': 105, 'Part': PART_SUBS}
)";
// Catalan forms (i_ set): cantir is conjugated on cantar's model, whose
// infinitive ending it does not have.
constexpr std::string_view kOriFlexI = R"(
{'IdOri': 200, 'Flexio': 0, 'VeuOri': 'cantar'}
{'IdOri': 201, 'Flexio': 0, 'VeuOri': 'haver'}
{'IdOri': 202, 'Flexio': 0, 'VeuOri': 'servir'}
{'IdOri': 203, 'Flexio': 0, 'VeuOri': 'cantir'}
{'IdOri': 204, 'Flexio': 0, 'VeuOri': 'sorgir'}
{'IdOri': 205, 'Flexio': 0, 'VeuOri': 'complir'}
)";
constexpr std::string_view kMetaBasI = R"(
{'IdMeta': 1, 'IdOri': 200, 'Part': PART_VERB, 'ModelVbOri': 1}
{'IdMeta': 2, 'IdOri': 201, 'Part': PART_VERB, 'ModelVbOri': 2}
{'IdMeta': 3, 'IdOri': 202, 'Part': PART_VERB, 'ModelVbOri': 4}
{'IdMeta': 4, 'IdOri': 203, 'Part': PART_VERB, 'ModelVbOri': 1}
{'IdMeta': 5, 'IdOri': 204, 'Part': PART_VERB, 'ModelVbOri': 3}
{'IdMeta': 6, 'IdOri': 205, 'Part': PART_VERB, 'ModelVbOri': 5}
)";

class ConjugationTest : public testing::Test {
 protected:
  FixtureTables tables_{{"d_vbmodval_ModelPersona", kVbModVal}, {"d_vbmodcas_ModelPersona", kVbModCas},
                        {"d_oriflex_IdOriFlex", kOriFlexD},     {"d_metabas_IdMeta", kMetaBasD},
                        {"i_oriflex_IdOriFlex", kOriFlexI},     {"i_metabas_IdMeta", kMetaBasI}};
};

Conjugation Conj(std::string_view inf, std::string_view cv) { return std::get<Conjugation>(Verb(inf, cv)); }

// The forms after the label `label` (the `nth` label of that name).
Forms FormsOf(const Conjugation& c, std::string_view label, int nth = 1) {
  for (std::size_t i = 0; i + 1 < c.size(); ++i) {
    const auto* text = std::get_if<std::string>(&c[i]);
    if (text != nullptr && *text == label && std::holds_alternative<Forms>(c[i + 1]) && --nth == 0)
      return std::get<Forms>(c[i + 1]);
  }
  ADD_FAILURE() << "no tense " << label;
  return {};
}

// The texts of the list, a form list as "[a|b]".
std::vector<std::string> Shape(const Conjugation& c) {
  std::vector<std::string> out;
  for (const auto& e : c) {
    if (const auto* text = std::get_if<std::string>(&e)) {
      out.push_back(*text);
    } else {
      std::string forms = "[";
      for (const std::string& f : std::get<Forms>(e)) forms += (forms.size() > 1 ? "|" : "") + f;
      out.push_back(forms + "]");
    }
  }
  return out;
}

TEST_F(ConjugationTest, CatalanVerbHasFourHeadingsAndNineteenTenses) {
  const Conjugation c = Conj("cantar", "v");
  ASSERT_EQ(42u, c.size());
  const std::vector<std::string> shape = Shape(c);
  EXPECT_EQ("INDICATIU", shape[0]);
  EXPECT_EQ("Present", shape[1]);
  EXPECT_EQ("[canto|cantes|canta|cantem|canteu|canten]", shape[2]);
  EXPECT_EQ("Perfet", shape[3]);
  EXPECT_EQ("[he cantat|has cantat|ha cantat|hem cantat|heu cantat|han cantat]", shape[4]);
  EXPECT_EQ("Passat simple", shape[5]);
  EXPECT_EQ("[cantí|cantà]", shape[6]);
  EXPECT_EQ("Passat perifràstic", shape[7]);
  EXPECT_EQ("[vaig cantar|vas cantar|va cantar|vam cantar|vau cantar|van cantar]", shape[8]);
  EXPECT_EQ("[havia cantat]", shape[12]);  // Plusquamperfet
  EXPECT_EQ("SUBJUNTIU", shape[23]);
  EXPECT_EQ("[cantés]", shape[29]);  // PIS1, and PISS1 passed over
  EXPECT_EQ("IMPERATIU", shape[32]);
  EXPECT_EQ("[canta|canti]", shape[34]);
  EXPECT_EQ("FORMES IMPERSONALS", shape[35]);
  EXPECT_EQ("[cantar]", shape[37]);
  EXPECT_EQ("[cantat|cantada|cantats|cantades]", shape[39]);
  EXPECT_EQ("Gerundi", shape[40]);
  EXPECT_EQ("[cantant]", shape[41]);
}

// The Catalan imperfect subjunctive is of the series the options choose
// (cantara with --subjunctive ara, the Valencian default); the Spanish
// conjugation shows both series whatever they choose.
TEST_F(ConjugationTest, TheCatalanSubjunctiveIsOfTheChosenSeries) {
  host::zungl.optpis = true;
  const Conjugation ca = Conj("cantar", "v");
  const Conjugation es = Conj("haber", "c");
  host::zungl.optpis = false;
  EXPECT_EQ((Forms{"cantara"}), FormsOf(ca, "Imperfet", 2));  // the subjunctive's, after the indicative's
  EXPECT_EQ((Forms{"hubiera"}), FormsOf(es, "Pretérito imperfecto I"));
  EXPECT_EQ((Forms{"cantés"}), FormsOf(Conj("cantar", "v"), "Imperfet", 2));
}

// The participles of a verb of two models are of the model the options
// choose (complit with --participles second, the Valencian default), in the
// compound tenses too.
TEST_F(ConjugationTest, TheParticiplesAreOfTheChosenModel) {
  const Conjugation first = Conj("complir", "v");
  host::zungl.optpart = true;
  const Conjugation second = Conj("complir", "v");
  host::zungl.optpart = false;
  EXPECT_EQ((Forms{"complert", "complerta"}), FormsOf(first, "Participi"));
  EXPECT_EQ((Forms{"complit", "complida"}), FormsOf(second, "Participi"));
  EXPECT_EQ("he complert", FormsOf(first, "Perfet").front());
  EXPECT_EQ("he complit", FormsOf(second, "Perfet").front());
  // A verb of one model keeps it.
  host::zungl.optpart = true;
  const Conjugation cantar = Conj("cantar", "v");
  host::zungl.optpart = false;
  EXPECT_EQ((Forms{"cantat", "cantada", "cantats", "cantades"}), FormsOf(cantar, "Participi"));
}

TEST_F(ConjugationTest, SpanishVerbHasFourHeadingsAndTwentyOneTenses) {
  const Conjugation c = Conj("haber", "c");
  ASSERT_EQ(46u, c.size());
  const std::vector<std::string> shape = Shape(c);
  EXPECT_EQ("INDICATIVO", shape[0]);
  EXPECT_EQ("Presente", shape[1]);
  EXPECT_EQ("[he|ha]", shape[2]);
  EXPECT_EQ("Pretérito perfecto simple", shape[3]);
  EXPECT_EQ("Gerundio", shape[44]);

  const Conjugation cantar = Conj("cantar", "c");
  ASSERT_EQ(46u, cantar.size());
  EXPECT_EQ(Forms({"he cantado", "ha cantado"}), FormsOf(cantar, "Pretérito perfecto compuesto"));
  // The -ra walk passes over the -se rows that follow it in the table.
  EXPECT_EQ(Forms({"cantara", "cantara"}), FormsOf(cantar, "Pretérito imperfecto I"));
  EXPECT_EQ(Forms({"cantase", "cantase"}), FormsOf(cantar, "Pretérito imperfecto II"));
  EXPECT_EQ(Forms({"hubiera cantado"}), FormsOf(cantar, "Pretérito pluscuamperfecto", 2));
}

TEST_F(ConjugationTest, VariantRowsJoinTheirPerson) {
  const Conjugation c = Conj("servir", "v");
  ASSERT_EQ(42u, c.size());
  // PRI2% and PRI2%2 make one element, PRI3& goes before PRI3, a "%" after a
  // plain row is a form of its own, and the row without an ending ends the walk.
  EXPECT_EQ(Forms({"serveixo", "serveixes (o servixes)", "servix (o serveix)", "servim", "servím", "serviu"}),
            FormsOf(c, "Present"));
  EXPECT_EQ(Forms({""}), FormsOf(c, "Present", 3));  // the imperative opens with "&"
  EXPECT_EQ(Forms({"he servit", "has servit", "ha servit", "hem servit", "heu servit", "han servit"}),
            FormsOf(c, "Perfet"));
}

TEST_F(ConjugationTest, AVerbTheDictionaryLacksKeepsTheShape) {
  const struct {
    std::string_view inf, cv;
    std::size_t size;
  } kCases[] = {
      {"xyzzy", "v", 42},
      {"_Lista", "v", 42},  // only the exact word asks for the verb list
      {"nada", "c", 46},    // a form of no verb
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.inf);
    const Conjugation c = Conj(k.inf, k.cv);
    ASSERT_EQ(k.size, c.size());
    if (k.cv == "v") {
      EXPECT_EQ(Forms({""}), FormsOf(c, "Present"));
      EXPECT_EQ(Forms({"he ", "has ", "ha ", "hem ", "heu ", "han "}), FormsOf(c, "Perfet"));
      EXPECT_EQ("vaig " + std::string(k.inf), FormsOf(c, "Passat perifràstic").front());
    } else {
      EXPECT_EQ(Forms({""}), FormsOf(c, "Presente"));
      EXPECT_EQ(Forms({"he ", "ha "}), FormsOf(c, "Pretérito perfecto compuesto"));
    }
  }
}

TEST(ConjugationNoAuxiliaryTest, CompoundTensesAreTheParticipleAlone) {
  FixtureTables tables{{"d_vbmodval_ModelPersona", kVbModVal},
                       {"i_oriflex_IdOriFlex", "{'IdOri': 200, 'Flexio': 0, 'VeuOri': 'cantar'}"},
                       {"i_metabas_IdMeta", "{'IdMeta': 1, 'IdOri': 200, 'Part': PART_VERB, 'ModelVbOri': 1}"}};
  const Conjugation c = Conj("cantar", "v");
  ASSERT_EQ(42u, c.size());
  EXPECT_EQ(Forms({" cantat"}), FormsOf(c, "Perfet"));
  EXPECT_EQ(Forms({"canto", "cantes", "canta", "cantem", "canteu", "canten"}), FormsOf(c, "Present"));
}

TEST_F(ConjugationTest, ModelInfTakesTheFirstVerbReadingWithAModel) {
  const struct {
    std::string_view inf, cv;
    Model model;
  } kCases[] = {
      {"cantar", "c", 1},
      {"cantar", "v", 1},
      {"servir", "v", 4},
      {"poder", "c", 7},       // a noun and a verb without a model come first
      {"nada", "c", std::nullopt},
      {"Cantar", "c", std::nullopt},  // the spelling must be the same
      {"servir", "c", std::nullopt},  // a Catalan verb, asked of Spanish
      {"cantar", "cas", 1},           // only the first letter counts
      {"cantar", "C", 1},             // a capital C is not Spanish: Catalan
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::string(k.inf) + " " + std::string(k.cv));
    EXPECT_EQ(k.model, ModelInf(k.inf, k.cv));
  }
  EXPECT_THROW(ModelInf("cantar", ""), host::ValueError);
  EXPECT_THROW(Verb("cantar", ""), host::ValueError);
}

TEST_F(ConjugationTest, ConjugarTiempoCutsTheStemByLength) {
  zungen::RSet rmod(zungl.bd_d_vbmodval_ModelPersona);
  rmod.Index({3, 8});
  const struct {
    std::string_view inf;
    Model model;
    std::string_view tiempo;
    Forms forms;
  } kCases[] = {
      {"cantir", 1, "PRI", {"canto", "cantes", "canta", "cantem", "canteu", "canten"}},
      {"cantar", 1, "INF", {"cantar"}},
      {"cantar", 1, "PIS", {"cantés"}},    // PISS1 is passed over
      {"cantar", 1, "FIS", {""}},          // no rows of that tense
      {"sorgir", 3, "PRI", {""}},          // a model without its infinitive row
      {"cantar", std::nullopt, "PRI", {""}},
      {"cantar", 9, "PRI", {""}},          // no such model: past the end of the table
      {"servir", 4, "PRS", {"serveixi"}},  // the walk reaches the end of the table
      {"haver", 2, "PRI", {"he", "has", "ha", "hem", "heu", "han"}},  // not into model 3's present
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::string(k.inf) + " " + std::string(k.tiempo));
    EXPECT_EQ(k.forms, ConjugarTiempo(k.inf, rmod, k.model, k.tiempo));
  }
}

TEST_F(ConjugationTest, ConjugationDoesNotDependOnTheActiveDirection) {
  const Conjugation before = Conj("cantar", "v");
  zungen::BdClone(zungl.dtrvalcas);
  EXPECT_EQ(Shape(before), Shape(Conj("cantar", "v")));
  EXPECT_EQ(Model(1), ModelInf("cantar", "c"));
}

class VerbListTest : public testing::Test {
 protected:
  void SetUp() override {
    zungl.cfgPath = dir_.path();
    Load();
    zungl.tb_v_auxvbscas = dir_.File("cas.lst");
    zungl.tb_v_auxvbsval = dir_.File("val.lst");
    dir_.Write("cas.lst", "['cantar', 'haber']");
    dir_.Write("val.lst", "['cantar', 'haver', 'servir']\n\xe0");
  }
  static std::string Read(const std::string& path) { return ReadResult(path); }

  testing_host::TempDir dir_;
};

TEST_F(VerbListTest, TheListIsCopiedByteForByte) {
  EXPECT_EQ(dir_.File("tmpvba"), std::get<std::string>(Verb("_lista", "c")));
  EXPECT_EQ("['cantar', 'haber']", Read(dir_.File("tmpvba")));
  EXPECT_EQ(dir_.File("tmpvbb"), std::get<std::string>(Verb("_lista", "v")));
  EXPECT_EQ("['cantar', 'haver', 'servir']\n\xe0", Read(dir_.File("tmpvbb")));
  struct stat st {};
  ASSERT_EQ(0, ::stat(dir_.File("tmpvbb").c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777);

  // A second request replaces the copy; a moved folder gets the next one.
  dir_.Write("val.lst", "['ser']");
  Verb("_lista", "v");
  EXPECT_EQ("['ser']", Read(dir_.File("tmpvbb")));
  std::filesystem::create_directory(dir_.File("elsewhere"));
  tmpVerbs(dir_.File("elsewhere"));
  EXPECT_EQ(dir_.File("elsewhere/tmpvba"), std::get<std::string>(Verb("_lista", "c")));
  EXPECT_EQ("['cantar', 'haber']", Read(dir_.File("elsewhere/tmpvba")));
}

TEST_F(VerbListTest, AMissingListIsAnError) {
  zungl.tb_v_auxvbsval = dir_.File("missing.lst");
  EXPECT_THROW(Verb("_lista", "v"), host::IOError);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("tmpvbb")));
}

}  // namespace
}  // namespace zunutil
