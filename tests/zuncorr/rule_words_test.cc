#include "zuncorr/rule_words.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/rset.h"

namespace host {

void PrintTo(const FormLemma& l, std::ostream* os) { *os << "{" << l.part << ", " << l.flexio << "}"; }

}  // namespace host

namespace zuncorr {
namespace {

using LecturasTest = testing::CheckerTest;

// The readings of a form are those of the tables open, however often it is
// asked and whatever was asked before: a set opened after the first holds
// other lemmas under the same form, and they are the ones given.  A form
// written with a capital is read in small letters too, and a form longer
// than the index's key is told apart from another of the same cut key.
TEST_F(LecturasTest, AreThoseOfTheTablesOpenAskedOnceOrAgain) {
  const std::vector<Lectura> kPrimero = {{host::PART_SUBS, host::FLX_MSIN}, {host::PART_ADJ, host::FLX_FSIN}};
  const std::vector<Lectura> kSegundo = {{host::PART_VERB, host::FLX_NO}};
  const std::string larga(zungen::kKeyTextWidth + 2, 'c');
  {
    testing_host::FixtureTables tables({
        {"d_metabas_IdMeta", "{'IdMeta': 1, 'IdOri': 0, 'Part': PART_SUBS}\n"
                             "{'IdMeta': 2, 'IdOri': 0, 'Part': PART_ADJ}\n"},
        {"d_metaflex_IdMetaFlex", "{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'gat'}\n"
                                  "{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'gat'}\n"
                                  "{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'gos'}\n"
                                  "{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'Cases'}\n"
                                  "{'IdMeta': 2, 'Flexio': FLX_MPLU, 'Veu': '" + larga + "'}\n"},
    });
    for (int vez = 0; vez < 2; ++vez) {
      SCOPED_TRACE(vez);
      EXPECT_EQ(kPrimero, Lecturas("gat"));
      EXPECT_TRUE(Lecturas("gos").empty());  // its lemma is not there
      EXPECT_TRUE(Lecturas("rata").empty());
      EXPECT_TRUE(Lecturas("").empty());
      EXPECT_EQ((std::vector<Lectura>{{host::PART_SUBS, host::FLX_FPLU}}), Lecturas("Cases"));
      EXPECT_EQ((std::vector<Lectura>{{host::PART_SUBS, host::FLX_FPLU}}), Lecturas("CASES"));
      EXPECT_TRUE(Lecturas("cases").empty());
      EXPECT_EQ((std::vector<Lectura>{{host::PART_ADJ, host::FLX_MPLU}}), Lecturas(larga));
      EXPECT_TRUE(Lecturas(larga + "c").empty());
    }
  }
  testing_host::FixtureTables tables({
      {"d_metabas_IdMeta", "{'IdMeta': 5, 'IdOri': 0, 'Part': PART_VERB}\n"},
      {"d_metaflex_IdMetaFlex", "{'IdMeta': 5, 'Flexio': FLX_NO, 'Veu': 'gat'}\n"
                                "{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'rata'}\n"},
  });
  EXPECT_EQ(kSegundo, Lecturas("gat"));
  EXPECT_EQ((std::vector<Lectura>{{host::PART_VERB, host::FLX_MSIN}}), Lecturas("rata"));
}

}  // namespace
}  // namespace zuncorr
