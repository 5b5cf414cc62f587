#include "zuncorr/doublets.h"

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
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Group 1: casa, llar (feminine) and habitatge (masculine only); group 2: sa,
// silent in checking, and a member of the same form as another's; group 3:
// two verbs of one model and one of another; group 4: a lemma whose
// partner has no form at all; group 5: two adjectives.
constexpr std::string_view kMetabas = R"(
{'IdMeta': 30, 'IdOri': 30, 'Part': PART_SUBS}
{'IdMeta': 31, 'IdOri': 31, 'Part': PART_SUBS}
{'IdMeta': 32, 'IdOri': 32, 'Part': PART_SUBS}
{'IdMeta': 33, 'IdOri': 33, 'Part': PART_ADJ}
{'IdMeta': 34, 'IdOri': 34, 'Part': PART_ADJ}
{'IdMeta': 35, 'IdOri': 35, 'Part': PART_ADJ}
{'IdMeta': 40, 'IdOri': 40, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 41, 'IdOri': 41, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 42, 'IdOri': 42, 'Part': PART_VERB, 'ModelVb': 2}
{'IdMeta': 50, 'IdOri': 50, 'Part': PART_SUBS}
{'IdMeta': 51, 'IdOri': 51, 'Part': PART_SUBS}
{'IdMeta': 60, 'IdOri': 60, 'Part': PART_ADJ}
{'IdMeta': 61, 'IdOri': 61, 'Part': PART_ADJ}
{'IdMeta': 70, 'IdOri': 70, 'Part': PART_SUBS}
{'IdMeta': 80, 'IdOri': 80, 'Part': PART_ART}
{'IdMeta': 81, 'IdOri': 81, 'Part': PART_CONJ}
)";
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 30, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 30, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 31, 'Flexio': FLX_FSIN, 'Veu': 'llar'}
{'IdMeta': 31, 'Flexio': FLX_FPLU, 'Veu': 'llars'}
{'IdMeta': 80, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 81, 'Flexio': 0, 'Veu': 'i'}
{'IdMeta': 32, 'Flexio': FLX_MSIN, 'Veu': 'habitatge'}
{'IdMeta': 32, 'Flexio': FLX_MPLU, 'Veu': 'habitatges'}
{'IdMeta': 33, 'Flexio': FLX_MSIN, 'Veu': 'sa'}
{'IdMeta': 34, 'Flexio': FLX_MSIN, 'Veu': 'sa'}
{'IdMeta': 35, 'Flexio': 0, 'Veu': 'saludable'}
{'IdMeta': 40, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 41, 'Flexio': 0, 'Veu': 'entonar'}
{'IdMeta': 42, 'Flexio': 0, 'Veu': 'cantussejar'}
{'IdMeta': 50, 'Flexio': FLX_MSIN, 'Veu': 'sou'}
{'IdMeta': 60, 'Flexio': FLX_MSIN, 'Veu': 'ràpid'}
{'IdMeta': 61, 'Flexio': FLX_MSIN, 'Veu': 'veloç'}
{'IdMeta': 70, 'Flexio': FLX_MSIN, 'Veu': 'gat'}
)";
constexpr std::string_view kModels = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'ejar'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'eja'}
)";
constexpr std::string_view kDoublets = R"(
{'IdMeta': 30, 'IdDoblSem': 1, 'Descripcio': 'edifici', 'MostrarEnCorr': True}
{'IdMeta': 31, 'IdDoblSem': 1, 'Descripcio': 'lloc on es viu', 'MostrarEnCorr': True}
{'IdMeta': 32, 'IdDoblSem': 1, 'Descripcio': ' lloc per viure ', 'MostrarEnCorr': True}
{'IdMeta': 33, 'IdDoblSem': 2, 'Descripcio': 'amb salut', 'MostrarEnCorr': False}
{'IdMeta': 34, 'IdDoblSem': 2, 'Descripcio': 'sencer', 'MostrarEnCorr': True}
{'IdMeta': 35, 'IdDoblSem': 2, 'Descripcio': 'bo per a la salut', 'MostrarEnCorr': True}
{'IdMeta': 40, 'IdDoblSem': 3, 'Descripcio': 'amb la veu', 'MostrarEnCorr': True}
{'IdMeta': 41, 'IdDoblSem': 3, 'Descripcio': 'afinar', 'MostrarEnCorr': True}
{'IdMeta': 42, 'IdDoblSem': 3, 'Descripcio': 'a mitja veu', 'MostrarEnCorr': True}
{'IdMeta': 50, 'IdDoblSem': 4, 'Descripcio': 'salari', 'MostrarEnCorr': True}
{'IdMeta': 51, 'IdDoblSem': 4, 'Descripcio': 'sense forma', 'MostrarEnCorr': True}
{'IdMeta': 60, 'IdDoblSem': 5, 'Descripcio': 'de pressa', 'MostrarEnCorr': True}
{'IdMeta': 61, 'IdDoblSem': 5, 'Descripcio': 'amb velocitat', 'MostrarEnCorr': True}
)";

class DoubletsTest : public testing::CheckerTest {
 protected:
  DoubletsTest()
      : tables_({{"d_metabas_IdMeta", kMetabas},
                 {"d_metaflex_IdMetaFlex", kMetaflex},
                 {"d_vbmodval_ModelPersona", kModels},
                 {"d_metadoblsem_IdMeta", kDoublets}}) {
    zungl.ctvmodocorrtrad = host::CTV_ESCORR;
  }

  // The document `text`, the cursor on the word in brackets, read as a form
  // of the lemma `lemma` in the inflection `flexio`, as recognition leaves
  // it.
  void At(std::string_view text, int lemma, int flexio) {
    host_.Load(text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    CoInfCompl();
    zungen::RSet& bas = Shared(zungl.rmetabas);
    bas.Open(zungl.bd_metabas_IdMeta);
    bas.Seek({lemma});
    zungen::RSet& flex = Shared(zungl.rmetaflex);
    flex.Open(zungl.bd_metaflex_IdMetaFlex);
    flex.Seek({lemma, flexio});
    zungl.ls_alt.clear();
    zungl.funcorract = 0;
  }

  testing_host::FixtureTables tables_;
};

TEST_F(DoubletsTest, TheWordAndTheOtherMembersInItsInflectionOrPerson) {
  const struct {
    std::string_view text;
    int lemma, flexio;
    std::vector<std::string> entries;  // empty: the word passes
  } kCases[] = {
      // The word first, then the members by lemma; habitatge has no feminine
      // and comes in the partner inflection.
      {"la [casa]", 30, host::FLX_FSIN,
       {"1.casa [edifici]", "2.llar [lloc on es viu]", "3.habitatge [lloc per viure]"}},
      {"les [Cases]", 30, host::FLX_FPLU,
       {"1.Cases [edifici]", "2.Llars [lloc on es viu]", "3.Habitatges [lloc per viure]"}},
      // Members without the masculine come in the partner inflection.
      {"el [habitatge]", 32, host::FLX_MSIN, {"1.habitatge [lloc per viure]", "2.casa [edifici]", "3.llar [lloc on es viu]"}},
      // A row silent in checking; a word of the same group that is not.
      {"[sa]", 33, host::FLX_MSIN, {}},
      // The member of the word's own form is offered beside it.
      {"[sa]", 34, host::FLX_MSIN, {"1.sa [sencer]", "2.sa [amb salut]", "3.saludable [bo per a la salut]"}},
      // A member without any form is left out; the word alone still warns.
      {"el [sou]", 50, host::FLX_MSIN, {"1.sou [salari]"}},
      // A word without a row.
      {"el [gat]", 70, host::FLX_MSIN, {}},
      // Verbs: each reading of the word's model (PRI3 and IMP2 give one
      // form, offered once), each member by its own model's ending; a
      // member whose model lacks the person is left out.
      {"ell [canta]", 40, 0, {"1.canta [amb la veu]", "2.entona [afinar]", "3.cantusseja [a mitja veu]"}},
      {"jo [canto]", 40, 0, {"1.canto [amb la veu]", "2.entono [afinar]"}},
      // The hyphenated pronoun goes with every member.
      {"[canta-la]", 40, 0, {"1.canta-la [amb la veu]", "2.entona-la [afinar]", "3.cantusseja-la [a mitja veu]"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    At(c.text, c.lemma, c.flexio);
    EXPECT_EQ(c.entries.empty() ? SI : NO, CoDobleteSemantico());
    EXPECT_EQ(host::CORR_DOBLETE_SEMANTICO, zungl.funcorract);
    if (c.entries.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
      EXPECT_TRUE(zungl.ls_alt.empty());
      continue;
    }
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ("Doblet semàntic", host_.ui().shown()[0].lb_mens);
    EXPECT_EQ(zungl.paltext(0), host_.ui().shown()[0].tx_palerr);
    EXPECT_EQ(c.entries, host_.ui().shown()[0].ls_alt);
  }
}

// An adverb in -ment recognised on its base takes the ending on every
// member; the accepted member replaces the word.
TEST_F(DoubletsTest, AnAdverbOnItsBaseAndTheChoiceApplied) {
  At("va [ràpidament]", 60, host::FLX_MSIN);
  // The window's dictionary form is the adverb, its lemma the adjective.
  ASSERT_EQ("ràpidament", zungl.paldic(0));
  EXPECT_EQ(NO, CoDobleteSemantico());
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ((std::vector<std::string>{"1.ràpidament [de pressa]", "2.veloçment [amb velocitat]"}), host_.ui().shown()[0].ls_alt);
  SubstituirPalabra("veloçment");
  EXPECT_EQ("va veloçment", host_.Render());
}

// Outside checking the entries are only listed; in translation the rows
// silent in checking are listed too.
TEST_F(DoubletsTest, RunModes) {
  const struct {
    int mode;
    int lemma;
    bool listed;
  } kCases[] = {
      {host::CTV_ESTRAD, 33, true},
      {host::CTV_ESTRAD, 30, true},
      {0, 33, false},
      {0, 30, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.lemma));
    At("[x]", c.lemma, host::FLX_MSIN);
    zungl.ctvmodocorrtrad = c.mode;
    EXPECT_EQ(c.listed ? NO : SI, CoDobleteSemantico());
    EXPECT_TRUE(host_.ui().shown().empty());
    EXPECT_EQ(c.listed, !zungl.ls_alt.empty());
  }
}

// In the checking walk the check runs with --doublets, each word once: the
// walk starts again at the word it stopped at without checking it again.
TEST_F(DoubletsTest, TheWalkReportsEachWordOnce) {
  const struct {
    bool optdsem, optopconfig;
    std::vector<std::string> reported;
  } kCases[] = {
      {true, true, {"casa", "llar"}},
      {false, true, {}},
      {true, false, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.optdsem) + std::to_string(c.optopconfig));
    zungl.optdsem = c.optdsem;
    zungl.optopconfig = c.optopconfig;
    host_.Load("la casa i la llar");
    host_.ui().Reset();
    zungl.funcorract = 0;
    Corr();
    std::vector<std::string> reported;
    for (const auto& shown : host_.ui().shown())
      if (shown.lb_mens == "Doblet semàntic") reported.push_back(shown.tx_palerr);
    EXPECT_EQ(c.reported, reported);
  }
}

TEST(DoubletsRepeatTest, OnlyAWholeListedFormCounts) {
  std::string lista;
  const struct {
    std::string_view form;
    bool fresh;
    std::string_view after;
  } kCases[] = {
      {"casa", true, "casa:"}, {"casa", false, "casa:"}, {"sa", true, "casa:sa:"},
      {"cas", true, "casa:sa:cas:"}, {"sa", false, "casa:sa:cas:"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.fresh ? SI : NO, CoDoblSemNoRepe(c.form, lista));
    EXPECT_EQ(c.after, lista);
  }
}

}  // namespace
}  // namespace zuncorr
