/*
 * Covers the word-class lists that refine the Part of lemma rows or give them a letter-case rule.
 * ParseWordClassList fills one list from several texts; ApplyWordClasses rewrites the metabas text
 * in place, taking each lemma's word from metaflex, and adds to a report that is started before it
 * and finished after it. The last test goes the whole way: BuildSet reads the list from a
 * manifest, and the built tables are opened and read back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "temp_dir.h"
#include "tools/set_builder.h"
#include "tools/verb_groups.h"
#include "zungen/catalog.h"
#include "zungen/record_text.h"
#include "zungen/rset.h"

namespace table_builder {
namespace {

using namespace host;

// The list already holds estació from first.txt, so a case can repeat a word of another file.
// Gives the error's message, or an empty string when the text parses.
std::string MessageOf(std::string_view text) {
  WordClassList list("ca");
  try {
    ParseWordClassList("estació PART_SUBSPREPA\n", "first.txt", list);
    ParseWordClassList(text, "list.txt", list);
  } catch (const ValueError& e) {
    return e.what();
  }
  return "";
}

TEST(WordClassListTest, ReadsWordsAndTheirRefinedClasses) {
  WordClassList list("ca");
  ParseWordClassList("# places\nestació PART_SUBSPREPA   # a l'estació\n\n  parc\tPART_SADJPREPA\n", "ca.txt", list);
  ParseWordClassList("metge PART_SUBSPERS\n", "more.txt", list);
  EXPECT_EQ((std::vector<std::string>{"ca.txt", "more.txt"}), list.sources);
  // The indent, the tab and the trailing comment are gone from the words, and the entries of both
  // texts share one map.
  EXPECT_EQ((std::map<std::string, int, std::less<>>{
                {"estació", PART_SUBSPREPA}, {"metge", PART_SUBSPERS}, {"parc", PART_SADJPREPA}}),
            list.words);
}

TEST(WordClassListTest, RefusesAMalformedLine) {
  const struct {
    // Classes are accepted by name: 257 is refused although it is the value PART_SUBSPREPA has in
    // the rewritten rows further down.
    std::string_view text, want;
  } kCases[] = {  // the start of the message, "" for none
      {"escola\n", "list.txt:1: a word and its class expected"},
      {"escola PART_SUBSPREPA x\n", "list.txt:1: a word and its class expected"},
      {"\nescola PART_SUBS\n", "list.txt:2: no word class PART_SUBS"},  // a class the data give already
      {"escola 257\n", "list.txt:1: no word class 257"},
      {"estació PART_SUBSPERS\n", "list.txt:1: estació given already (first.txt:1)"},
      {"escola PART_SUBSPREPA\n", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string message = MessageOf(c.text);
    // Searching for an empty string gives 0 in every message, so the next check alone would let an
    // unexpected error pass where none is wanted.
    EXPECT_EQ(c.want.empty(), message.empty()) << message;
    EXPECT_EQ(0u, message.find(c.want)) << message;  // the start of the message
  }
}

TEST(WordClassListTest, RefinesTheRowsOfTheListedLemmasOfTheirClass) {
  WordClassList list("ca");
  // The class decides which rows a word may refine: here PART_SUBSPREPA takes rows of PART_SUBS,
  // and PART_SADJPREPA takes rows of PART_SUBSADJ.
  ParseWordClassList("estació PART_SUBSPREPA\nparc PART_SADJPREPA\nescola PART_SUBSPREPA\nabsent PART_SUBSPREPA\n",
                     "ca.txt", list);
  std::string metabas =
      "# lemmas\n"
      "{'IdMeta': 1, 'IdOri': 10, 'Part': PART_SUBS}\n"     // estació
      "{'IdMeta': 2, 'IdOri': 11, 'Part': PART_SUBSADJ}\n"  // parc
      "{'IdMeta': 3, 'IdOri': 12, 'Part': PART_SUBSADJ}\n"  // escola, of another class: kept
      "{'IdMeta': 4, 'IdOri': 13, 'Part': PART_SUBS}\n"     // estacions only in the plural: its lemma is that
      "{'IdMeta': 5, 'IdOri': 14, 'Part': PART_SUBS}\n";    // gat
  // For IdMeta 1 the plural stands before the singular, so the lemma must not depend on which form
  // comes first. For IdMeta 5 a listed word is among the forms, but the lemma is gat and the row
  // stays.
  const std::string metaflex =
      "{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'estacions'}\n"
      "{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'estació'}\n"
      "{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'parc'}\n"
      "{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'escola'}\n"
      "{'IdMeta': 4, 'Flexio': FLX_FPLU, 'Veu': 'estacions'}\n"
      "{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'gat'}\n"
      "{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'estació'}\n";  // not its lemma
  WordClassReport report = StartReport(list);
  ApplyWordClasses(metabas, metaflex, list, report, "metabas.txt");
  FinishReport(list, report);
  // Rows that are set give Part as a number, 257 and 259; the others and the comment line come
  // back as written, with the constant's name.
  EXPECT_EQ(
      "# lemmas\n"
      "{'IdMeta': 1, 'IdOri': 10, 'Part': 257}\n"
      "{'IdMeta': 2, 'IdOri': 11, 'Part': 259}\n"
      "{'IdMeta': 3, 'IdOri': 12, 'Part': PART_SUBSADJ}\n"
      "{'IdMeta': 4, 'IdOri': 13, 'Part': PART_SUBS}\n"
      "{'IdMeta': 5, 'IdOri': 14, 'Part': PART_SUBS}\n",
      metabas);
  EXPECT_EQ(4u, report.named);
  EXPECT_EQ((std::set<std::string>{"estació", "parc"}), report.found);
  // escola does occur in metaflex, yet its row is of another class and was not set, so it counts
  // as missing like absent.
  EXPECT_EQ((std::vector<std::string>{"escola", "absent"}), report.missing);  // in list order
  EXPECT_EQ(2u, report.rows);
  EXPECT_EQ(
      "  word classes (ca, ca.txt): 4 words named, 2 found, 2 not found (\"escola\" \"absent\"); 2 lemma rows set\n",
      FormatWordClassReport(report));

  // The closing brace is missing, and the error must name the lemma table's file and line.
  std::string broken = "{'IdMeta': 1, 'Part': PART_SUBS\n";
  try {
    ApplyWordClasses(broken, metaflex, list, report, "metabas.txt");
    ADD_FAILURE() << "applied";
  } catch (const ValueError& e) {
    EXPECT_EQ(0u, std::string(e.what()).find("metabas.txt:1: ")) << e.what();
  }
}

// A letter-case rule is set on every lemma row of its word, whatever the
// row's class, and counted with the classes.
TEST(WordClassListTest, GivesTheLetterCaseRuleToEveryRowOfItsLemma) {
  WordClassList list("ca");
  ParseWordClassList("dilluns MAJ_MAI\nestació PART_SUBSPREPA\ngener MAJ_MAI\n", "ca.txt", list);
  // A letter-case rule goes to capitals and a class to words, although both stand in the same
  // column of the list.
  EXPECT_EQ((std::map<std::string, int, std::less<>>{{"dilluns", MAJ_MAI}, {"gener", MAJ_MAI}}), list.capitals);
  EXPECT_EQ((std::map<std::string, int, std::less<>>{{"estació", PART_SUBSPREPA}}), list.words);
  std::string metabas =
      "{'IdMeta': 1, 'IdOri': 10, 'Part': PART_SUBS}\n"   // dilluns
      "{'IdMeta': 2, 'IdOri': 11, 'Part': PART_ADV}\n"    // dilluns, another class
      "{'IdMeta': 3, 'IdOri': 12, 'Part': PART_SUBS}\n";  // estació
  const std::string metaflex =
      "{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'dilluns'}\n"
      "{'IdMeta': 2, 'Flexio': 0, 'Veu': 'dilluns'}\n"
      "{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'estació'}\n";
  WordClassReport report = StartReport(list);
  ApplyWordClasses(metabas, metaflex, list, report, "metabas.txt");
  FinishReport(list, report);
  // Part 1 and 4 are the classes the rows of dilluns had before; the rule adds a column and leaves
  // the class alone. The row of estació gets its class and no Majuscula.
  EXPECT_EQ(
      "{'IdMeta': 1, 'IdOri': 10, 'Part': 1, 'Majuscula': 1}\n"  // a row written anew has its values as numbers
      "{'IdMeta': 2, 'IdOri': 11, 'Part': 4, 'Majuscula': 1}\n"
      "{'IdMeta': 3, 'IdOri': 12, 'Part': 257}\n",
      metabas);
  // Both kinds of entry are counted: two words with a letter-case rule and one with a class.
  EXPECT_EQ(3u, report.named);
  EXPECT_EQ((std::vector<std::string>{"gener"}), report.missing);
  // Two rows of dilluns and one of estació.
  EXPECT_EQ(3u, report.rows);
}

// The set builder reads a word-class list from its manifest and refines the
// lemmas of the list's language: the Catalan lemmas of the d_ set.
TEST(WordClassListTest, TheSetBuilderAppliesTheListOfTheManifest) {
  testing_host::TempDir dir;
  dir.Write("d_metabas.txt", "{'IdMeta': 1, 'IdOri': 10, 'Part': PART_SUBS}\n");
  dir.Write("d_metaflex.txt", "{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'escola'}\n");
  // The i_ tables hold the same lemma and form as the d_ ones, so a difference between the built
  // sets can come from the list alone.
  dir.Write("i_metabas.txt", "{'IdMeta': 1, 'IdOri': 10, 'Part': PART_SUBS}\n");
  dir.Write("i_metaflex.txt", "{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'escola'}\n");
  dir.Write("classes.txt", "escola PART_SUBSPREPA\n");
  // A table's line gives its source, its primary table and an index; the list's line gives its
  // file, the column Part and the language.
  dir.Write("manifest.txt",
            "d_metabas.txt d_metabas_IdMeta d_metabas_IdOri\n"
            "d_metaflex.txt d_metaflex_IdMetaFlex d_metaflex_Veu\n"
            "i_metabas.txt i_metabas_IdMeta i_metabas_IdOri\n"
            "i_metaflex.txt i_metaflex_IdMetaFlex i_metaflex_Veu\n"
            "classes.txt Part ca\n");
  const SetReport report = BuildSet(dir.File("manifest.txt"), dir.File("set"));
  ASSERT_EQ(1u, report.class_lists.size());
  // One row and not two: the matching row of the i_ set is left alone.
  EXPECT_EQ(1u, report.class_lists[0].rows);
  // The paths are set first because AbrirBd opens the tables that zungl then offers.
  zungen::SetTablePaths(dir.File("set"));
  zungen::AbrirBd();
  {
    // The inner block ends the record sets before CerrarBd closes the tables they read.
    zungen::RSet d(zungl.bd_d_metabas_IdMeta), i(zungl.bd_i_metabas_IdMeta);
    d.Seek({1});
    i.Seek({1});
    EXPECT_EQ(PART_SUBSPREPA, d("Part").IntOr());
    EXPECT_EQ(PART_SUBS, i("Part").IntOr());  // its lemmas are Spanish
  }
  zungen::CerrarBd();

  // A language left out and one that is not accepted give the same message, so both lines share
  // the check.
  for (std::string_view line : {"classes.txt Part\n", "classes.txt Part fr\n"}) {
    SCOPED_TRACE(line);
    dir.Write("bad.txt", line);
    try {
      BuildSet(dir.File("bad.txt"), dir.File("set"));
      ADD_FAILURE() << "built";
    } catch (const ValueError& e) {
      // The text is looked for anywhere in the message, so whatever stands before it is left open.
      EXPECT_NE(std::string::npos, std::string(e.what()).find("a word-class list names its language")) << e.what();
    }
  }
}

}  // namespace
}  // namespace table_builder
