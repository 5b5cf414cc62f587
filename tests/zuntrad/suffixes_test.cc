#include "zuntrad/suffixes.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/rset.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::SUF_F_VOCAL;
using host::SUF_M_VOCAL;
using host::SUF_MF_CONS;
using host::zungl;

TEST(TrSufGrupoCasTest, GivesGroupAndCatalanSuffix) {
  const struct {
    std::string_view sufcas;
    SufGrupo want;
  } kCases[] = {
      {"itas", {SUF_F_VOCAL, "etes"}},
      {"cito", {SUF_MF_CONS, "et"}},
      {"cecitas", {SUF_MF_CONS, "etes"}},
      {"ín", {SUF_M_VOCAL, "et"}},
      {"ines", {SUF_M_VOCAL, "ets"}},
      {"arrones", {SUF_M_VOCAL, "assos"}},
      {"achón", {SUF_M_VOCAL, "às"}},
      {"ísimas", {SUF_F_VOCAL, "íssimes"}},
      {"ota", {SUF_F_VOCAL, "ota"}},
      {"ITA", {SUF_F_VOCAL, "eta"}},  // compared in lower case
      {"achon", {NO, ""}},            // the table writes this one with its accent
      {"arrón", {NO, ""}},            // and this one without
      {"as", {NO, ""}},
      {"", {NO, ""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sufcas);
    EXPECT_EQ(c.want, TrSufGrupoCas(c.sufcas, "ignored"));
  }
}

// The source forms the splits look for.
constexpr std::string_view kSourceForms = R"(
{'IdOri': 1, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 2, 'Flexio': FLX_MSIN, 'VeuOri': 'coche'}
{'IdOri': 3, 'Flexio': FLX_MSIN, 'VeuOri': 'poco'}
{'IdOri': 4, 'Flexio': FLX_FSIN, 'VeuOri': 'amiga'}
{'IdOri': 5, 'Flexio': FLX_FSIN, 'VeuOri': 'luz'}
{'IdOri': 6, 'Flexio': FLX_FSIN, 'VeuOri': 'nube'}
{'IdOri': 7, 'Flexio': FLX_MSIN, 'VeuOri': 'grande'}
)";

TEST(TrSufSepararCasTest, FindsAKnownBaseShortestSuffixFirst) {
  testing_host::FixtureTables tables({{"d_oriflex_IdOriFlex", kSourceForms}});
  const struct {
    std::string_view pal;
    SufSplit want;
  } kCases[] = {
      {"casitas", {SI, "casa", "itas", "etes"}},
      {"cochecito", {SI, "coche", "cito", "et"}},        // "ito" first: cocheco, cochece not found
      {"poquito", {SI, "poco", "ito", "et"}},            // qu -> co
      {"amiguita", {SI, "amiga", "ita", "eta"}},         // gu -> ga
      {"lucecita", {SI, "luz", "cecita", "eta"}},        // lu, then luz
      {"nubarrones", {SI, "nube", "arrones", "assos"}},  // nub + e, the masculine group's second try
      {"grandísimo", {SI, "grande", "ísimo", "íssim"}},
      {"casITA", {SI, "casa", "ITA", "eta"}},   // a suffix matches in any letter case
      {"perrito", {NO, "perre", "ito", "et"}},  // no base: the last split tried
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.want, TrSufSepararCas(c.pal, "", "", ""));
  }
}

TEST(TrSufSepararCasTest, ShortWordsAreNotSplitAndTouchNothing) {
  testing_host::FixtureTables tables({{"d_oriflex_IdOriFlex", kSourceForms}});
  zungl.roriflex->Open(zungl.bd_oriflex_VeuOri);
  zungl.roriflex->Seek({"casa"});
  EXPECT_EQ((SufSplit{NO, "b", "s", "v"}), TrSufSepararCas("ón", "b", "s", "v"));
  EXPECT_EQ("casa", zungl.roriflex->f.At("VeuOri").Text());  // not moved
  // Three characters: the two-character suffix only ("ón": base "c" + o / e).
  EXPECT_EQ((SufSplit{NO, "ce", "ón", "às"}), TrSufSepararCas("cón", "", "", ""));
}

// Catalan target forms whose other inflections the joins read.
constexpr std::string_view kTargetForms = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'gos'}
{'IdMeta': 1, 'Flexio': FLX_MPLU, 'Veu': 'gossos'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'mes'}
{'IdMeta': 2, 'Flexio': FLX_MPLU, 'Veu': 'mesos'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'amic'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'amiga'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'poc'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'poca'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'groc'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'groga'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'nebot'}
{'IdMeta': 6, 'Flexio': FLX_FSIN, 'Veu': 'neboda'}
{'IdMeta': 7, 'Flexio': FLX_MSIN, 'Veu': 'petit'}
{'IdMeta': 7, 'Flexio': FLX_FSIN, 'Veu': 'petita'}
{'IdMeta': 8, 'Flexio': FLX_MSIN, 'Veu': 'banc'}
{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'sac'}
{'IdMeta': 10, 'Flexio': FLX_MSIN, 'Veu': 'pit'}
{'IdMeta': 11, 'Flexio': FLX_MSIN, 'Veu': 'buit'}
{'IdMeta': 12, 'Flexio': FLX_FSIN, 'Veu': 'buida'}
)";

TEST(TrSufJuntarValTest, RespellsTheJoint) {
  testing_host::FixtureTables tables({{"d_metaflex_IdMetaFlex", kTargetForms}});
  const struct {
    std::string_view palval, sufval;
    int id_meta;  // the base's lemma on rmetaflex; 0 for a base without one
    std::string_view want;
  } kCases[] = {
      {"casa", "etes", 0, "casetes"},
      {"casa", "assa", 0, "casassa"},
      {"boca", "eta", 0, "boqueta"},
      {"aigua", "eta", 0, "aigüeta"},
      {"aigua", "assa", 0, "aiguassa"},
      {"obliqua", "eta", 0, "obliqüeta"},
      {"plaça", "eta", 0, "placeta"},
      {"platja", "eta", 0, "platgeta"},
      {"figa", "eta", 0, "figueta"},
      {"cotxe", "et", 0, "cotxet"},
      {"barca", "ota", 0, "barcota"},
      {"aigüera", "eta", 0, "aigüereta"},  // the diaeresis stays before a front vowel
      {"gos", "et", 1, "gosset"},
      {"mes", "et", 2, "meset"},
      {"amic", "et", 3, "amiguet"},
      {"amic", "às", 3, "amigàs"},
      {"poc", "et", 4, "poquet"},
      {"poc", "às", 4, "pocàs"},
      {"groc", "às", 5, "grogàs"},
      {"sac", "às", 9, "sacàs"},  // no feminine: keeps its c
      {"sac", "et", 9, "saquet"},
      {"banc", "às", 8, "bancàs"},  // qu only before e and i
      {"banc", "et", 8, "banquet"},
      {"roig", "et", 0, "roget"},
      {"roig", "assa", 0, "rojassa"},
      {"llarg", "et", 0, "llarguet"},
      {"llarg", "às", 0, "llargàs"},
      {"nebot", "et", 6, "nebodet"},
      {"petit", "et", 7, "petitet"},
      {"buit", "et", 11, "buidet"},  // no feminine of its own: the d-form among the forms
      {"pit", "et", 10, "pitet"},
      {"salt", "et", 0, "saltet"},
      {"camió", "et", 0, "camionet"},
      {"cafè", "et", 0, "cafenet"},
      {"braç", "et", 0, "bracet"},
      {"braç", "às", 0, "braçàs"},
      {"ràpid", "íssim", 0, "rapidíssim"},
      {"", "eta", 0, "eta"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.palval) + "+" + std::string(c.sufval));
    zungl.rmetaflex->Open(zungl.bd_metaflex_IdMetaFlex);
    if (c.id_meta != 0) zungl.rmetaflex->Seek({c.id_meta, host::FLX_MSIN});
    EXPECT_EQ(c.want, TrSufJuntarVal(c.palval, c.sufval));
  }
}

}  // namespace
}  // namespace zuntrad
