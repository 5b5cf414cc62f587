/*
 * Runs six rows of Catalan forms through SyllableRows and compares the name, the row count and the
 * exact text of the table that results.
 */
#include "tools/importer/syllables.h"

#include <gtest/gtest.h>

namespace importer {
namespace {

TEST(SyllableRowsTest, OneMarkedFormPerKeyOfTheCatalanForms) {
  TableRows metaflex;
  metaflex.name = "d_metaflex";
  metaflex.text =
      "{'IdMeta': 1, 'Flexio': 2, 'Veu': 'casament'}\n"
      "{'IdMeta': 1, 'Flexio': 2, 'Veu': 'casaments'}\n"  // a second form of the key
      "{'IdMeta': 2, 'Flexio': 2, 'Veu': 'amic'}\n"        // no division
      "{'IdMeta': 3, 'Flexio': 3, 'Veu': 'col\\xb7lecci\\xf3'}\n"
      "{'IdMeta': 4, 'Flexio': 2, 'Veu': 'nord-americ\\xe0'}\n"  // no plain word
      "{'IdMeta': 5, 'Flexio': 0, 'Veu': 'CO2'}\n";
  const TableRows rows = SyllableRows(metaflex);
  EXPECT_EQ("d_sepsil", rows.name);
  // Keys 1/2, 2/2 and 3/3 remain. The first row of 1/2 wins, so 'casaments' leaves no trace, and
  // IdMeta 4 and 5 yield no row.
  EXPECT_EQ(3u, rows.rows);
  EXPECT_EQ(
      "{'IdMeta': 1, 'Flexio': 2, 'SepSilabica': 'ca-sa-ment'}\n"
      "{'IdMeta': 2, 'Flexio': 2, 'SepSilabica': 'amic'}\n"
      "{'IdMeta': 3, 'Flexio': 3, 'SepSilabica': 'col\\xb7-lec-ci\\xf3'}\n",
      rows.text);
}

}  // namespace
}  // namespace importer
