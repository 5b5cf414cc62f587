#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/errors.h"
#include "tools/importer/att.h"
#include "tools/importer/doubtful_words.h"
#include "tools/importer/hand_translations.h"
#include "tools/importer/importer.h"
#include "tools/importer/lexicon.h"
#include "tools/importer/phrases.h"
#include "tools/importer/tags.h"
#include "tools/table_builder.h"
#include "zungen/record_text.h"
#include "zungen/rset.h"
#include "att_text.h"
#include "temp_dir.h"
#include "rules_file.h"
#include "test_tables.h"

namespace importer {
namespace {

using host::Row;
using zungen::RSet;
using zungen::testing::Table;
using testing_host::TempDir;

// Test sources are compiled to code page 1252, while dumps are UTF-8: the
// dump texts below write their few non-ASCII letters as UTF-8 escapes.
#define E_GRAVE "\xC3\xA8"
#define E_ACUTE "\xC3\xA9"
#define I_ACUTE "\xC3\xAD"
#define N_TILDE "\xC3\xB1"
#define A_GRAVE "\xC3\xA0"
// The same letter in the code page of the tables and the hand-made lists.
#define N_TILDE_1252 "\xF1"

// --- AT&T text -------------------------------------------------------------

TEST(AttFileTest, ListsThePathsOfEachSection) {
  const std::string text =
      "0\t1\t,\t,\t0.000000\t\n"
      "1\t2\t\xCE\xB5\t<cm>\t0.000000\t\n"
      "2\t0.000000\n"
      "--\n"
      "0\t1\tl\tl\n"
      "1\t2\to\to\n"
      "2\t3\t\xCE\xB5\t<n>\n"
      "1\t4\ta\t+\n"   // a joined analysis: counted, not listed
      "4\t3\tb\tb\n"
      "2\t5\t \t \n"   // a multi-word entry
      "5\t3\tc\tc\n"
      "3\n";
  const AttFile file(text, "test.att");
  ASSERT_EQ(2u, file.sections().size());
  EXPECT_EQ(5u, file.sections()[1].line);
  std::vector<std::string> paths;
  const auto collect = [&](std::string_view in, std::string_view out) {
    paths.push_back(std::string(in) + "=" + std::string(out));
  };
  ListPaths(file, file.sections()[0], collect);
  const ListCounts counts = ListPaths(file, file.sections()[1], collect);
  EXPECT_EQ((std::vector<std::string>{",=,<cm>", "lo=lo<n>"}), paths);
  EXPECT_EQ(1u, counts.listed);
  EXPECT_EQ(1u, counts.joined);
  EXPECT_EQ(1u, counts.multiword);
}

TEST(AttFileTest, ListsMultiWordEntriesAndContractionsWhenAsked) {
  const std::string text = AttOf({
      {"del", "de<pr>+el<det>"},    // a preposition joined with an article
      {"dame", "dar<vblex>+me<prn>"},  // a verb with a clitic: never listed
      {"a pesar", "a pesar<pr>"},   // a multi-word entry
      {"a", "a<pr>"},
  });
  const AttFile file(text, "test.att");
  const struct {
    ListOptions options;
    std::vector<std::string> paths;
    std::uint64_t joined, multiword;
  } kCases[] = {
      {{}, {"a=a<pr>"}, 2, 1},
      {{.blanks = true}, {"a pesar=a pesar<pr>", "a=a<pr>"}, 2, 0},
      {{.contractions = true}, {"a=a<pr>", "del=de<pr>+el<det>"}, 1, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.paths.size() + c.joined);
    std::vector<std::string> paths;
    const ListCounts counts = ListPaths(file, file.sections()[0], [&](std::string_view in, std::string_view out) {
      paths.push_back(std::string(in) + "=" + std::string(out));
    }, c.options);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(c.paths, paths);
    EXPECT_EQ(c.joined, counts.joined);
    EXPECT_EQ(c.multiword, counts.multiword);
  }
}

TEST(AttFileTest, ACycleIsNotListed) {
  const AttFile file("0\t1\ta\ta\n1\t0\tb\tb\n1\n", "cycle.att");
  EXPECT_FALSE(IsAcyclic(file.sections()[0]));
  try {
    ListPaths(file, file.sections()[0], [](std::string_view, std::string_view) {});
    FAIL() << "a cyclic section was listed";
  } catch (const host::ValueError& e) {
    EXPECT_NE(std::string_view(e.what()).find("cycle.att:1:"), std::string_view::npos) << e.what();
  }
}

TEST(AttFileTest, AMalformedLineIsReportedWithItsNumber) {
  const struct {
    std::string_view text, message;
  } kCases[] = {
      {"0\t1\ta\ta\nx\t2\tb\tb\n", "bad.att:2: not a state number: 'x'"},
      {"0\t1\ta\ta\n\n1\t2\tb\n", "bad.att:3: an arc needs a target state, an input and an output symbol"},
      {"0\t1\ta\ta\tfast\n", "bad.att:1: not a weight: 'fast'"},
      {"--\n0\t1\t\ta\n", "bad.att:2: empty symbol"},
      {"1\theavy\n", "bad.att:1: not a weight: 'heavy'"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      AttFile(c.text, "bad.att");
      ADD_FAILURE() << "no error";
    } catch (const host::ValueError& e) {
      EXPECT_EQ(c.message, e.what());
    }
  }
}

// --- tags --------------------------------------------------------------------

TEST(TagMappingTest, MapsClassesInflectionsAndPersons) {
  using namespace host;
  const struct {
    std::string_view analysis;
    std::string_view key;
    int part;
    std::vector<int> flexions;
    std::vector<std::string> persons;
  } kCases[] = {
      {"casa<n><f><sg>", "casa\tnom", PART_SUBS, {FLX_FSIN}, {}},
      {"alto<adj><mf><pl>", "alto\tnom", PART_ADJ, {FLX_MPLU, FLX_FPLU}, {}},
      {"crisis<n><f><sp>", "crisis\tnom", PART_SUBS, {FLX_FSIN, FLX_FPLU}, {}},
      // A cardinal number of both numbers counts a plural.
      {"dos<num><m><sp>", "dos\tnum", PART_DETQUAN, {FLX_MPLU}, {}},
      {"tres<num><mf><sp>", "tres\tnum", PART_DETQUAN, {FLX_MPLU, FLX_FPLU}, {}},
      {"alto<adj><sup><m><sg>", "alto\tnom<sup>", PART_ADJ, {FLX_MSIN}, {}},  // its own entry
      {"Madrid<np><loc>", "Madrid\tnp", PART_TOP, {FLX_NO}, {}},
      {"Laura<np><ant><f><sg>", "Laura\tnp", PART_NOMPR, {FLX_NO}, {}},  // one form
      {"el<det><def><m><sg>", "el\tdet<def>", PART_ART, {FLX_MSIN}, {}},
      {"prpers<prn><pro><p1><mf><sg>", "prpers\tprn<pro><p1>", PART_PRON, {FLX_MSIN, FLX_FSIN}, {}},
      {"prpers<prn><tn><p3><f><pl>", "prpers\tprn<tn><p3>", PART_PRNORMAL, {FLX_FPLU}, {}},
      {"con<pr>", "con\tpr", PART_PREP, {FLX_NO}, {}},
      {"cantar<vblex><inf>", "cantar\tvb", PART_VERB, {}, {"INF"}},
      {"cantar<vblex><ifi><p3><pl>", "cantar\tvb", PART_VERB, {}, {"PPS6"}},
      {"cantar<vblex><imp><p2><sg>", "cantar\tvb", PART_VERB, {}, {"IMP2"}},
      {"cantar<vblex><pp><f><pl>", "cantar\tvb", PART_VERB, {}, {"PART4"}},
      {"ser<vbser><cni><p1><pl>", "ser\tvb", PART_VERBCOPU, {}, {"CS4"}},
      {"haber<vbhaver><fti><p2><sg>", "haber\tvb", PART_VERB, {}, {"FS2"}},
      // The auxiliary of the periphrastic past: forms of the present of anar.
      {"anar<vaux><p1><pl>", "anar\tvb", PART_VERB, {}, {"PRI4"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.analysis);
    const std::optional<Analysis> a = SplitAnalysis(c.analysis);
    ASSERT_TRUE(a);
    std::string why;
    const std::optional<Reading> r = MapTags(*a, &why);
    ASSERT_TRUE(r) << why;
    EXPECT_EQ(c.key, r->key);
    EXPECT_EQ(c.part, r->part);
    EXPECT_EQ(c.flexions, r->flexions);
    EXPECT_EQ(c.persons, r->persons);
  }
}

TEST(TagMappingTest, TellsWhyAnAnalysisHasNoReading) {
  const struct {
    std::string_view analysis, why;
  } kCases[] = {
      {".<sent>", "word class <sent> not mapped"},
      {"cantar<vblex><p3><pl>", "verb form without tense"},
      {"cantar<vblex><pri>", "verb form without person"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.analysis);
    std::string why;
    EXPECT_FALSE(MapTags(*SplitAnalysis(c.analysis), &why));
    EXPECT_EQ(c.why, why);
  }
  EXPECT_FALSE(SplitAnalysis("casa"));       // no tag
  EXPECT_FALSE(SplitAnalysis("casa<n"));     // a tag not closed
  EXPECT_FALSE(SplitAnalysis("<n><f>"));     // no lemma
  EXPECT_FALSE(ToCp1252("CO\xE2\x82\x82"));  // a subscript two
  EXPECT_EQ("cafè", ToCp1252("caf" E_GRAVE));
}

TEST(TagMappingTest, JoinsTheClassesOfAnEntrysAnalyses) {
  using namespace host;
  const struct {
    int a, b, want;
  } kCases[] = {
      {PART_SUBS, PART_ADJ, PART_SUBSADJ}, {PART_ADJ, PART_SUBS, PART_SUBSADJ},
      {PART_NOMPR, PART_TOP, PART_TOP},    {PART_TOP, PART_NOMPR, PART_TOP},  // a surname and a town: the town
      {PART_NOMPR, PART_TOPOFI, PART_TOPOFI},
      {PART_VERB, PART_SUBS, PART_VERB},   {PART_NOMPR, PART_NOMPR, PART_NOMPR},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    EXPECT_EQ(c.want, JoinParts(c.a, c.b));
  }
}

// --- the whole import ------------------------------------------------------------

DumpTexts SmallDumps() {
  DumpTexts d;
  d.es_analyser = AttOf({
      {"casa", "casa<n><f><sg>"},           {"casas", "casa<n><f><pl>"},
      {"con", "con<pr>"},                   {"caf" E_ACUTE, "caf" E_ACUTE "<n><m><sg>"},
      {"cantar", "cantar<vblex><inf>"},     {"canto", "cantar<vblex><pri><p1><sg>"},
      {"canta", "cantar<vblex><pri><p3><sg>"}, {"cantara", "cantar<vblex><pis><p3><sg>"},
      {"cantase", "cantar<vblex><pis><p3><sg>"},
      {"saltar", "saltar<vblex><inf>"},     {"salta", "saltar<vblex><pri><p3><sg>"},
      {"saltase", "saltar<vblex><pis><p3><sg>"},
      {"del", "de<pr>+el<det><def><m><sg>"},  // a contraction
      {"dime", "decir<vblex><imp><p2><sg>+me<prn><enc><p1><mf><sg>"},  // joined with a clitic: left out
      {"aunque", "aunque<cnjadv>"},         {"desde", "desde<pr>"},
      {"a pesar de", "a pesar de<pr>"},     // multi-word source: left out
      {"que", "que<cnjsub>"},               {"que", "que<rel><an><mf><sp>"},
      {"hasta", "hasta<adv>"},              {"hasta", "hasta<pr>"},
      {"poder", "poder<n><m><sg>"},         {"poder", "poder<vbmod><inf>"},
      {"puede", "poder<vbmod><pri><p3><sg>"},
      {"cantado", "cantado<adj><m><sg>"},  // an adjective nothing translates, the form a participle of cantar
  });
  d.es_generator = AttOf({
      {"cantar<vblex><inf>", "cantar"},     {"cantar<vblex><pri><p1><sg>", "canto"},
      {"cantar<vblex><pri><p3><sg>", "canta"}, {"cantar<vblex><pis><p3><sg>", "cantara"},
      {"saltar<vblex><inf>", "saltar"},     {"saltar<vblex><pri><p1><sg>", "salto"},
      {"saltar<vblex><pri><p3><sg>", "salta"}, {"saltar<vblex><pis><p3><sg>", "saltara"},
      {"poder<vbmod><inf>", "poder"},       {"poder<vbmod><pri><p3><sg>", "puede"},
      {"cantar<vblex><pp><m><sg>", "cantado"}, {"saltar<vblex><pp><m><sg>", "saltado"},
  });
  d.ca_analyser = AttOf({
      {"casa", "casa<n><f><sg>"}, {"cases", "casa<n><f><pl>"}, {"illa", "illa<n><f><sg>"},
      {"jove", "jove<n><mf><sg>"}, {"jove", "jove<adj><mf><sg>"},  // a noun or an adjective
      {"amb", "amb<pr>"},         {"a", "a<pr>"},             {"cantar", "cantar<vblex><inf>"},
      {"a", "a<n><f><sg>"},       // the letter, a homograph of the preposition
      {"que", "que<cnjsub>"},     {"que", "que<rel><an><mf><sp>"}, {"fins", "fins<pr>"},
      {"poder", "poder<n><m><sg>"}, {"poder", "poder<vbmod><inf>"}, {"pot", "poder<vbmod><pri><p3><sg>"},
      {"de", "de<pr>"},           {"el", "el<det><def><m><sg>"},  {"del", "de<pr>+el<det><def><m><sg>"},
      {"dels", "de<pr>+el<det><def><m><pl>"}, {"encara que", "encara que<cnjadv>"},
      {"des de", "des de<pr>"},   {"fins a", "fins a<pr>"},       // fins a: a multi-word word nothing translates
      // Further forms of verb persons: Valencian, inchoative in -ix-, the
      // auxiliary of the periphrastic past.
      {"cante", "cantar<vblex><prs><p1><sg>"}, {"servix", "servir<vblex><pri><p3><sg>"},
      {"servisc", "servir<vblex><pri><p1><sg>"}, {"vam", "anar<vblex><pri><p1><pl>"},
      {"v" "\xC3\xA0" "rem", "anar<vaux><p1><pl>"},  // vàrem: a third form of the person
      {"vam", "anar<vaux><p1><pl>"}, {"v" "\xC3\xA0" "rem", "anar<vblex><pri><p1><pl>"},
      {"vamos", "anar<vaux><p1><pl>"},  // a fourth one
      {"anamos", "anar<vaux><p1><pl>"},  // and a fifth, which finds no row
      // Words only inside multi-word entries.
      {"hasta la vista", "hasta la vista<ij>"}, {"Los Angeles", "Los Angeles<np><loc>"},
  });
  d.ca_generator = AttOf({
      {"casa<n><f><sg>", "casa"},           {"casa<n><f><pl>", "cases"},
      {"illa<n><f><sg>", "illa"},           {"amb<pr>", "amb"},
      {"jove<n><mf><sg>", "jove"},          {"jove<adj><mf><sg>", "jove"},
      {"a<pr>", "a"},                       {"caf" E_GRAVE "<n><m><sg>", "caf" E_GRAVE},
      {"a<n><f><sg>", "a"},
      {"cantar<vblex><inf>", "cantar"},     {"cantar<vblex><pri><p1><sg>", "canto"},
      {"cantar<vblex><pri><p3><sg>", "canta"}, {"cantar<vblex><pis><p3><sg>", "cant" E_ACUTE "s"},
      {"cantar<vblex><fts><p3><sg>", "cant" E_ACUTE "s"},  // the future subjunctive, as the imperfect
      {"des de<pr>", "des ~de"},            // the second word elides before a vowel
      {"cantar<vblex><ifi><p3><sg>", "va cantar"},  // periphrastic: not a model ending
      {"cantar<vblex><prs><p1><sg>", "canti"},
      {"servir<vblex><inf>", "servir"},     {"servir<vblex><pri><p1><sg>", "serveixo"},
      {"servir<vblex><pri><p3><sg>", "serveix"},
      {"anar<vblex><inf>", "anar"},         {"anar<vblex><pri><p1><pl>", "anem"},
      {"anar<vaux><p1><pl>", "vam"},
  });
  d.ca_valencian_generator = AttOf({
      {"cantar<vblex><pis><p3><sg>", "cantara"}, {"caf" E_GRAVE "<n><m><sg>", "caf" E_ACUTE},
      {"cantar<vblex><prs><p1><sg>", "cante"},   {"servir<vblex><pri><p1><sg>", "servisc"},
      {"servir<vblex><pri><p3><sg>", "serveix"},
  });
  d.es_ca_bilingual = AttOf({
      {"casa<n>", "casa<n>"}, {"con<pr>", "a<pr>"},  {"con<pr>", "amb<pr>"},
      {"cantar<vblex>", "cantar<vblex>"}, {"caf" E_ACUTE "<n>", "caf" E_GRAVE "<n>"},
      {"que<cnjsub>", "a<pr>"}, {"que<cnjsub>", "que<cnjsub>"}, {"que<rel>", "que<rel>"},
      {"hasta<pr>", "fins<pr>"}, {"poder<n>", "poder<n>"}, {"poder<vbmod>", "poder<vbmod>"},
      {"de<pr>", "de<pr>"},      {"el<det><def>", "el<det><def>"}, {"aunque<cnjadv>", "encara que<cnjadv>"},
      {"desde<pr>", "des de<pr>"}, {"a pesar de<pr>", "malgrat<pr>"},
  });
  d.ca_es_bilingual = AttOf({{"casa<n>", "casa<n>"}, {"amb<pr>", "con<pr>"}, {"cantar<vblex>", "cantar<vblex>"},
                             {"a<pr>", "que<cnjsub>"}, {"que<cnjsub>", "que<cnjsub>"}});
  return d;
}

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override { report_ = Import(SmallDumps(), dir_.path(), 2); }
  std::string File(std::string_view name) const { return dir_.File(std::string(name) + ".db"); }

  TempDir dir_;
  ImportReport report_;
};

std::optional<std::string> KeyOf(std::string_view pData, std::string_view column) {
  return zungen::ColumnKey(pData, column);
}

TEST_F(ImportTest, ASpanishNounLeadsToItsCatalanPlural) {
  Table oriflex(File("d_oriflex_IdOriFlex")), by_form(File("d_oriflex_VeuOri"), true);
  zungen::AttachSecondary(oriflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "VeuOri"); });
  Table metabas(File("d_metabas_IdMeta")), by_ori(File("d_metabas_IdOri"), true);
  zungen::AttachSecondary(metabas, by_ori, [](std::string_view, std::string_view d) { return KeyOf(d, "IdOri"); });
  Table metaflex(File("d_metaflex_IdMetaFlex"));

  RSet form(by_form);
  form.Seek({"casas"});
  ASSERT_FALSE(form.noesta);
  EXPECT_EQ(host::FLX_FPLU, form("Flexio").IntOr(-1));
  RSet lemma(by_ori);
  lemma.Seek({form("IdOri")});
  ASSERT_FALSE(lemma.noesta);
  EXPECT_EQ(host::PART_SUBS, lemma("Part").IntOr(-1));
  RSet target(metaflex);
  target.Seek({lemma("IdMeta"), host::FLX_FPLU});
  ASSERT_FALSE(target.noesta);
  EXPECT_EQ("cases", target("Veu").TextOr());

  // Of two translations the one the reverse dictionary gives back comes first.
  form.Seek({"con"});
  lemma.Select({form("IdOri")});
  ASSERT_EQ(2u, lemma.t.size());
  RSet word(metaflex);
  word.Seek({lemma.t[0].At("IdMeta"), host::FLX_NO});
  EXPECT_EQ("amb", word("Veu").TextOr());
}

// A form look-up takes the first source entry that has the form and that
// entry's first target lemma: the entry with a translation, a verb before a
// noun of its lemma (so that its infinitive confirms its conjugated forms),
// and the target of the source's word class.
TEST_F(ImportTest, TheFirstEntryOfAFormIsTheOneTheReadersNeed) {
  Table oriflex(File("d_oriflex_IdOriFlex")), by_form(File("d_oriflex_VeuOri"), true);
  zungen::AttachSecondary(oriflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "VeuOri"); });
  Table metabas(File("d_metabas_IdMeta")), by_ori(File("d_metabas_IdOri"), true);
  zungen::AttachSecondary(metabas, by_ori, [](std::string_view, std::string_view d) { return KeyOf(d, "IdOri"); });
  Table metaflex(File("d_metaflex_IdMetaFlex"));
  const struct {
    std::string_view form;
    int part;  // of the preferred target lemma
    std::string_view target;
  } kCases[] = {
      {"que", host::PART_CONJ, "que"},    // the conjunction, not the preposition "a"
      {"hasta", host::PART_PREP, "fins"},  // the preposition, not the untranslated adverb
      {"poder", host::PART_VERB, "poder"},  // the verb, not the noun
      {"del", host::PART_CONTR, "del"},     // the contraction of its two parts' translations
      {"aunque", host::PART_CONJ, "encara que"},  // a two-word target
      {"desde", host::PART_PREP, "des de"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    RSet form(by_form), lemma(by_ori), word(metaflex);
    form.Seek({c.form});
    ASSERT_FALSE(form.noesta);
    lemma.Seek({form("IdOri")});
    ASSERT_FALSE(lemma.noesta);
    EXPECT_EQ(c.part, lemma("Part").IntOr(-1));
    word.Seek({lemma("IdMeta"), form("Flexio")});
    ASSERT_FALSE(word.noesta);
    EXPECT_EQ(c.target, word("Veu").TextOr());
  }
}

TEST_F(ImportTest, AnEntryWithoutATranslationGivesWayToOneOfItsFormsThatHasOne) {
  Table oriflex(File("d_oriflex_IdOriFlex")), by_form(File("d_oriflex_VeuOri"), true);
  zungen::AttachSecondary(oriflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "VeuOri"); });
  const struct {
    std::string_view form;
    std::size_t entries;
  } kCases[] = {
      {"cantado", 0},  // the untranslated adjective: the look-up goes on to the participle
      {"hasta", 1},    // the preposition only, not the untranslated adverb
      {"saltar", 1},   // untranslated, but no other entry has the form
      {"poder", 2},    // both translate
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    RSet form(by_form);
    form.Select({c.form});
    EXPECT_EQ(c.entries, form.t.size());
  }
  const auto& left_out = report_.problems.items();
  const auto it = left_out.find("d set: source entry without a translation whose forms another entry translates, left out");
  ASSERT_NE(it, left_out.end());
  EXPECT_EQ(2u, it->second.count);
}

TEST_F(ImportTest, AMultiWordLemmaIsKeptOnlyAsATranslation) {
  Table oriflex(File("d_oriflex_IdOriFlex")), by_form(File("d_oriflex_VeuOri"), true);
  zungen::AttachSecondary(oriflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "VeuOri"); });
  Table metaflex(File("d_metaflex_IdMetaFlex")), by_word(File("d_metaflex_Veu"), true);
  zungen::AttachSecondary(metaflex, by_word, [](std::string_view, std::string_view d) { return KeyOf(d, "Veu"); });
  RSet source(by_form), target(by_word);
  source.Seek({"a pesar de"});
  EXPECT_TRUE(source.noesta);
  target.Seek({"fins a"});
  EXPECT_TRUE(target.noesta);
  target.Seek({"dels"});  // the plural of the contraction, for the Catalan side
  EXPECT_FALSE(target.noesta);
}

TEST_F(ImportTest, AWordOnlyInsideMultiWordEntriesIsKeptAsAWord) {
  Table metabas(File("d_metabas_IdMeta"));
  Table metaflex(File("d_metaflex_IdMetaFlex")), by_form(File("d_metaflex_Veu"), true);
  zungen::AttachSecondary(metaflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "Veu"); });
  const struct {
    std::string_view word;
    int part;  // 0: no such word
  } kCases[] = {
      {"des", host::PART_PREP},      // des de
      {"encara", host::PART_CONJ},   // encara que
      {"vista", host::PART_INTER},   // hasta la vista
      {"Angeles", host::PART_TOP},   // a name's word with a capital
      {"los", 0},                    // a name's word in lower case is no word of the language
      {"hasta", 0},                  // a Spanish word stays one
      {"fins", host::PART_PREP},     // a word of its own already: its own entry
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    RSet form(by_form), lemma(metabas);
    form.Select({c.word});
    if (c.part == 0) {
      EXPECT_TRUE(form.t.empty());
      continue;
    }
    ASSERT_EQ(1u, form.t.size());
    lemma.Seek({form.t[0].At("IdMeta")});
    EXPECT_EQ(c.part, lemma("Part").IntOr(-1));
    if (c.word != "fins") {
      EXPECT_EQ(0, lemma("IdOri").IntOr(-1));
    }
  }
}

TEST_F(ImportTest, CatalanLemmasCarryTheirMarks) {
  Table metabas(File("d_metabas_IdMeta"));
  Table metaflex(File("d_metaflex_IdMetaFlex")), by_form(File("d_metaflex_Veu"), true);
  zungen::AttachSecondary(metaflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "Veu"); });
  RSet form(by_form), lemma(metabas);
  const struct {
    std::string_view word, column;
    long long value;
  } kCases[] = {
      {"illa", "ApostrofLa", 1},  // a Catalan word without a Spanish pair is kept too
      {"casa", "ApostrofDe", 0},
      {"café", "DobleAcc", 1},    // stored as the Valencian generator writes it
      {"servir", "ModelVb", 4},  // an inchoative model takes an inchoative number
      {"casa", "ComprCon", 1},   // a noun's phrase gets the agreement check
      {"jove", "ComprCon", 1},   // and so does that of a noun or adjective
      {"servir", "ComprCon", -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    form.Seek({c.word});
    ASSERT_FALSE(form.noesta);
    lemma.Seek({form("IdMeta")});
    ASSERT_FALSE(lemma.noesta);
    EXPECT_EQ(c.value, lemma(c.column).IntOr(-1));
  }
}

TEST_F(ImportTest, NounsThatAreAlsoFunctionWordsGetNoAgreementCheck) {
  Table metabas(File("d_metabas_IdMeta"));
  Table metaflex(File("d_metaflex_IdMetaFlex")), by_form(File("d_metaflex_Veu"), true);
  zungen::AttachSecondary(metaflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "Veu"); });
  RSet form(by_form), lemma(metabas);
  int nouns = 0;
  for (form.Seek({"a"}); !form.eof && form("Veu") == host::Value("a"); form.MoveNext()) {
    lemma.Seek({form("IdMeta")});
    ASSERT_FALSE(lemma.noesta);
    SCOPED_TRACE(lemma("Part").IntOr(-1));
    if (lemma("Part").IntOr(-1) == host::PART_SUBS) ++nouns;
    EXPECT_EQ(-1, lemma("ComprCon").IntOr(-1));
  }
  EXPECT_EQ(1, nouns);  // the letter, besides the preposition
}

// The model of a Catalan verb, as its lemma row stores it.
int CatalanModel(const TempDir& dir, std::string_view infinitive) {
  Table metabas(dir.File("d_metabas_IdMeta.db"));
  Table metaflex(dir.File("d_metaflex_IdMetaFlex.db")), by_form(dir.File("d_metaflex_Veu.db"), true);
  zungen::AttachSecondary(metaflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "Veu"); });
  RSet form(by_form), lemma(metabas);
  form.Seek({infinitive});
  if (form.noesta) return 0;
  lemma.Seek({form("IdMeta")});
  return static_cast<int>(lemma("ModelVb").IntOr(0));
}

TEST_F(ImportTest, VerbModelsComeFromTheParadigms) {
  Table vbmodcas(File("d_vbmodcas_ModelPersona")), vbmodval(File("d_vbmodval_ModelPersona"));
  Table vbmodvalv(File("d_vbmodvalv_ModelPersona"));
  Table by_ending(File("d_vbmodcas_Termin"), true);
  zungen::AttachSecondary(vbmodcas, by_ending, [](std::string_view, std::string_view d) {
    return zungen::ColumnKey(d, "Termin", zungen::Widths{15});
  });
  const int cantar = CatalanModel(dir_, "cantar"), servir = CatalanModel(dir_, "servir");
  const int anar = CatalanModel(dir_, "anar");
  EXPECT_EQ(kInchoativeModels[0], servir);
  const struct {
    Db* table;
    int model;
    std::string_view persona, ending;  // "" when the model has no such row
  } kCases[] = {
      {vbmodcas, 1, "INF", "ar"},  {vbmodcas, 1, "PRI3", "a"},   {vbmodcas, 1, "PIS3", "ara"},
      {vbmodcas, 1, "PISS3", "ase"},                                       // the -se form
      {vbmodval, cantar, "PIS3", "és"}, {vbmodval, cantar, "PISS3", "ara"},  // the Valencian form
      // A second form of a person: the code and "#"; the Valencian table
      // takes the Valencian generator's form first, the central one second.
      {vbmodval, cantar, "PRS1", "i"}, {vbmodval, cantar, "PRS1#", "e"},
      {vbmodvalv, cantar, "PRS1", "e"}, {vbmodvalv, cantar, "PRS1#", "i"},
      // The subjunctive keeps its two series in both tables.
      {vbmodvalv, cantar, "PIS3", "és"}, {vbmodvalv, cantar, "PISS3", "ara"}, {vbmodvalv, cantar, "PIS3#", ""},
      // The future subjunctive takes the same two series, for the option to choose.
      {vbmodval, cantar, "FIS3", "és"}, {vbmodval, cantar, "FISS3", "ara"}, {vbmodval, cantar, "FIS3#", ""},
      {vbmodvalv, cantar, "FIS3", "és"}, {vbmodvalv, cantar, "FISS3", "ara"},
      // The inchoative -ix- form: the code and "&".
      {vbmodval, servir, "PRI3", "eix"}, {vbmodval, servir, "PRI3&", "ix"}, {vbmodval, servir, "PRI3#", ""},
      {vbmodval, servir, "PRI1", "eixo"}, {vbmodval, servir, "PRI1#", "isc"}, {vbmodval, servir, "PRI1&", ""},
      {vbmodvalv, servir, "PRI1", "isc"}, {vbmodvalv, servir, "PRI1#", "eixo"}, {vbmodvalv, servir, "PRI3&", "ix"},
      // The auxiliary of the periphrastic past: vam beside anem, then vàrem.
      {vbmodval, anar, "PRI4", "anem"}, {vbmodval, anar, "PRI4#", "vam"}, {vbmodvalv, anar, "PRI4#", "vam"},
      {vbmodval, anar, "PRI4##", "v\xE0rem"}, {vbmodval, anar, "PRI4###", "vamos"},
      {vbmodval, cantar, "PPS3", ""},  // the periphrastic past is no ending
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.model) + " " + std::string(c.persona));
    RSet model(c.table);
    model.Index({3, 8});
    model.Seek({c.model, c.persona});
    EXPECT_EQ(c.ending.empty(), model.noesta);
    if (!c.ending.empty()) {
      EXPECT_EQ(c.ending, model("Termin").TextOr());
    }
  }
  // cantar and saltar share model 1: the ending index finds the model by ending.
  RSet ending(by_ending);
  ending.Index({15});
  ending.Select({"a"});
  ASSERT_EQ(1u, ending.t.size());
  EXPECT_EQ((Row{{"Model", 1}, {"Persona", "PRI3"}, {"Termin", "a"}}), ending.t[0]);

  const auto& left_out = report_.problems.items();
  const auto fifth = left_out.find("Catalan: fifth form of a verb person, not in the model");
  ASSERT_NE(fifth, left_out.end());
  EXPECT_EQ(1u, fifth->second.count);  // "anamos", after anem, vam, vàrem, vamos
  const auto& kept = report_.kept.items();
  const auto second = kept.find("Catalan: second forms of a verb person, as the person code and \"#\"");
  ASSERT_NE(second, kept.end());
  EXPECT_EQ(3u, second->second.count);  // cante, servisc, vam
}

TEST_F(ImportTest, ReportsRowsAndWhatWasLeftOut) {
  std::map<std::string, std::size_t> rows;
  for (const TableCount& t : report_.tables) rows[t.file] = t.rows;
  EXPECT_EQ(23u, rows.size());
  // One syllable row for each key of the Catalan forms.
  EXPECT_LE(rows["d_sepsil_IdMetaFlex"], rows["d_metaflex_IdMetaFlex"]);
  EXPECT_GT(rows["d_sepsil_IdMetaFlex"], 0u);
  // casa, casas, con, café, cantar, saltar; que (the conjunction, the relative
  // in four inflections), hasta (the preposition), poder twice, del, aunque, desde
  EXPECT_EQ(17u, rows["d_oriflex_IdOriFlex"]);
  EXPECT_EQ(rows["d_oriflex_IdOriFlex"], rows["d_oriflex_VeuOri"]);
  EXPECT_EQ(2u, report_.es_models);  // cantar and saltar conjugate alike; poder
  const auto& problems = report_.problems.items();
  const auto joined = problems.find("analysis joined with '+' (clitic pronouns, contractions), left out");
  ASSERT_NE(joined, problems.end());
  EXPECT_EQ(1u, joined->second.count);
  const std::string text = FormatReport(report_);
  EXPECT_NE(text.find("d_metaflex_Veu: "), std::string::npos);
  EXPECT_NE(text.find("multi-word source entry"), std::string::npos);  // a pesar de
}

// Spanish files the impersonal "hay" as a verb of its own, with no
// infinitive: it is kept as the second form of the third person of haber,
// so that the verb analysis reads it as haber.
TEST(ImportFoldedVerbsTest, HayIsASecondFormOfHaber) {
  DumpTexts d;
  d.es_analyser = AttOf({{"haber", "haber<vbhaver><inf>"}, {"he", "haber<vbhaver><pri><p1><sg>"},
                         {"ha", "haber<vbhaver><pri><p3><sg>"}, {"hay", "hay<vblex><pri><p3><sg>"}});
  d.es_generator = AttOf({{"haber<vbhaver><inf>", "haber"}, {"haber<vbhaver><pri><p1><sg>", "he"},
                          {"haber<vbhaver><pri><p3><sg>", "ha"}});
  d.ca_analyser = AttOf({{"haver", "haver<vbhaver><inf>"}, {"ha", "haver<vbhaver><pri><p3><sg>"}});
  d.ca_generator = AttOf({{"haver<vbhaver><inf>", "haver"}, {"haver<vbhaver><pri><p3><sg>", "ha"}});
  d.es_ca_bilingual = AttOf({{"haber<vbhaver>", "haver<vbhaver>"}, {"hay<vblex>", "hi ha<vblex>"}});
  d.ca_es_bilingual = AttOf({{"haver<vbhaver>", "haber<vbhaver>"}});
  ImportReport report;
  const std::vector<TableRows> rows = ConvertDumps(d, report, nullptr);
  std::vector<std::string> endings;
  for (const TableRows& r : rows) {
    if (r.name != "d_vbmodcas") continue;
    table_builder::ForEachLine(r.text, [&](std::string_view line, std::size_t) {
      const Row row = zungen::ParseRecordText(line);
      endings.push_back(std::string(row.At("Persona").TextOr()) + "=" + std::string(row.At("Termin").TextOr()));
    });
  }
  std::ranges::sort(endings);
  EXPECT_EQ((std::vector<std::string>{"INF=aber", "PRI1=e", "PRI3#=ay", "PRI3=a"}), endings);
  // No entry of its own is left for hay.
  for (const TableRows& r : rows) {
    if (r.name == "d_oriflex") {
      EXPECT_EQ(std::string::npos, r.text.find("'hay'")) << r.text;
    }
  }
  const auto& kept = report.kept.items();
  const auto folded = kept.find("Spanish: verb forms filed as verbs of their own, folded into their verb");
  ASSERT_NE(folded, kept.end());
  EXPECT_EQ(1u, folded->second.count);
}

// The rows of a table of verb models as person and ending (PRS1#=ullga),
// sorted.
std::vector<std::string> ModelEndings(const std::vector<TableRows>& rows, std::string_view table) {
  std::vector<std::string> endings;
  for (const TableRows& r : rows) {
    if (r.name != table) continue;
    table_builder::ForEachLine(r.text, [&](std::string_view line, std::size_t) {
      const Row row = zungen::ParseRecordText(line);
      endings.push_back(std::string(row.At("Persona").TextOr()) + "=" + std::string(row.At("Termin").TextOr()));
    });
  }
  std::ranges::sort(endings);
  return endings;
}

// The Valencian and Balearic forms the generators lack are further forms of
// their persons in both tables of Catalan models: the imperfect subjunctive
// in -esses, -éssem beside -essis, -éssim, and vullga beside vulga.  The
// Valencian table gives its own subjunctive first, the central one after.
TEST(ImportRegionalFormsTest, TheFormsTheGeneratorsLackAreFurtherForms) {
  DumpTexts d;
  d.es_analyser = AttOf({{"querer", "querer<vblex><inf>"}});
  d.es_generator = AttOf({{"querer<vblex><inf>", "querer"}});
  d.ca_analyser = AttOf({{"voler", "voler<vbmod><inf>"}, {"cantar", "cantar<vblex><inf>"}});
  d.ca_generator = AttOf({{"voler<vbmod><inf>", "voler"},
                          {"voler<vbmod><prs><p1><sg>", "vulgui"},
                          {"cantar<vblex><inf>", "cantar"},
                          {"cantar<vblex><pis><p1><sg>", "cant" E_ACUTE "s"},
                          {"cantar<vblex><pis><p2><sg>", "cantessis"},
                          {"cantar<vblex><pis><p1><pl>", "cant" E_ACUTE "ssim"},
                          {"cantar<vblex><pis><p3><pl>", "cantessin"}});
  d.ca_valencian_generator = AttOf({{"voler<vbmod><prs><p1><sg>", "vulga"}});
  d.es_ca_bilingual = AttOf({{"querer<vblex>", "voler<vbmod>"}});
  d.ca_es_bilingual = AttOf({{"voler<vbmod>", "querer<vblex>"}});
  ImportReport report;
  const std::vector<TableRows> rows = ConvertDumps(d, report, nullptr);
  const std::vector<std::string> central = ModelEndings(rows, "d_vbmodval");
  const std::vector<std::string> valencian = ModelEndings(rows, "d_vbmodvalv");
  for (const std::string_view want :
       {"PIS2=essis", "PIS2#=esses", "PIS4=\xE9ssim", "PIS4#=\xE9ssem", "PIS6=essin", "PIS6#=essen",
        "PIS1=\xE9s", "PRS1=ulgui", "PRS1#=ullga"}) {
    EXPECT_NE(central.end(), std::ranges::find(central, want)) << want;
  }
  for (const std::string_view want :
       {"PIS2=esses", "PIS4=\xE9ssem", "PIS6=essen", "PIS1=\xE9s", "PRS1=ulga", "PRS1#=ulgui", "PRS1##=ullga"}) {
    EXPECT_NE(valencian.end(), std::ranges::find(valencian, want)) << want;
  }
  EXPECT_EQ(central.end(), std::ranges::find(central, "PIS1#=\xE9s"));  // persons 1 and 3 have no other form
}

// A verb with a velar g not of the first conjugation takes the Valencian
// persons 4 and 5 of the present subjunctive beside the general ones
// (tingam, tingau beside tinguem, tingueu); a verb in -ar does not, whose
// form would be its indicative (paguem: not pagam).
TEST(ImportRegionalFormsTest, AVelarVerbTakesTheValencianPresentSubjunctive) {
  DumpTexts d;
  d.es_analyser = AttOf({{"tener", "tener<vblex><inf>"}});
  d.es_generator = AttOf({{"tener<vblex><inf>", "tener"}});
  d.ca_analyser = AttOf({{"tenir", "tenir<vblex><inf>"}, {"pagar", "pagar<vblex><inf>"}});
  d.ca_generator = AttOf({{"tenir<vblex><inf>", "tenir"},
                          {"tenir<vblex><prs><p1><pl>", "tinguem"},
                          {"tenir<vblex><prs><p2><pl>", "tingueu"},
                          {"pagar<vblex><inf>", "pagar"},
                          {"pagar<vblex><prs><p1><pl>", "paguem"},
                          {"pagar<vblex><prs><p2><pl>", "pagueu"}});
  d.es_ca_bilingual = AttOf({{"tener<vblex>", "tenir<vblex>"}});
  d.ca_es_bilingual = AttOf({{"tenir<vblex>", "tener<vblex>"}});
  ImportReport report;
  const std::vector<std::string> endings = ModelEndings(ConvertDumps(d, report, nullptr), "d_vbmodval");
  for (const std::string_view want : {"PRS4=inguem", "PRS4#=ingam", "PRS5=ingueu", "PRS5#=ingau", "PRS4=uem"})
    EXPECT_NE(endings.end(), std::ranges::find(endings, want)) << want;
  EXPECT_EQ(endings.end(), std::ranges::find(endings, "PRS4#=am"));
  EXPECT_EQ(endings.end(), std::ranges::find(endings, "PRS5#=au"));
}

// Where the Valencian standard writes another form first than the
// Valencian generator, the Valencian table gives it first and keeps the
// generator's as a further form, and the central table takes it as a
// further form of its own: omplir's que ompla before que òmpliga,
// omplim before ompliguem, tu omples before tu omplis; obrir's tu obres
// before tu obris, but its subjunctive stays the generator's (òbriga).
// Complir, whose first person is compleixo, keeps the generator's forms.
TEST(ImportRegionalFormsTest, OmplirTakesTheValencianStandardFormsFirst) {
  DumpTexts d;
  d.es_analyser = AttOf({{"llenar", "llenar<vblex><inf>"}});
  d.es_generator = AttOf({{"llenar<vblex><inf>", "llenar"}});
  d.ca_analyser = AttOf({{"omplir", "omplir<vblex><inf>"}, {"complir", "complir<vblex><inf>"},
                         {"obrir", "obrir<vblex><inf>"}});
  d.ca_generator = AttOf({{"omplir<vblex><inf>", "omplir"},
                          {"omplir<vblex><pri><p1><sg>", "omplo"},
                          {"omplir<vblex><pri><p2><sg>", "omples"},
                          {"omplir<vblex><prs><p1><sg>", "ompli"},
                          {"omplir<vblex><prs><p1><pl>", "omplim"},
                          {"complir<vblex><inf>", "complir"},
                          {"complir<vblex><pri><p1><sg>", "compleixo"},
                          {"complir<vblex><prs><p1><sg>", "compleixi"},
                          {"obrir<vblex><inf>", "obrir"},
                          {"obrir<vblex><pri><p1><sg>", "obro"},
                          {"obrir<vblex><pri><p2><sg>", "obres"},
                          {"obrir<vblex><prs><p1><sg>", "obri"}});
  d.ca_valencian_generator = AttOf({{"omplir<vblex><pri><p2><sg>", "omplis"},
                                     {"omplir<vblex><prs><p1><sg>", "\xC3\xB2mpliga"},
                                     {"omplir<vblex><prs><p1><pl>", "ompliguem"},
                                     {"complir<vblex><prs><p1><sg>", "complisca"},
                                     {"obrir<vblex><pri><p2><sg>", "obris"},
                                     {"obrir<vblex><prs><p1><sg>", "\xC3\xB2" "briga"}});
  d.es_ca_bilingual = AttOf({{"llenar<vblex>", "omplir<vblex>"}});
  d.ca_es_bilingual = AttOf({{"omplir<vblex>", "llenar<vblex>"}});
  ImportReport report;
  const std::vector<TableRows> rows = ConvertDumps(d, report, nullptr);
  const std::vector<std::string> valencian = ModelEndings(rows, "d_vbmodvalv");
  for (const std::string_view want : {"PRS1=ompla", "PRS1#=ompli", "PRS1##=\xF2mpliga", "PRS4=omplim",
                                      "PRS4#=ompliguem", "PRI2=omples", "PRI2#=omplis", "PRS1=isca",
                                      "PRI2=obres", "PRI2#=obris", "PRS1=\xF2" "briga"})
    EXPECT_NE(valencian.end(), std::ranges::find(valencian, want)) << want;
  const std::vector<std::string> central = ModelEndings(rows, "d_vbmodval");
  for (const std::string_view want : {"PRS1=ompli", "PRS4=omplim", "PRI2=omples"})
    EXPECT_NE(central.end(), std::ranges::find(central, want)) << want;
  EXPECT_NE(central.end(), std::ranges::find(central, "PRS1#=ompla"));  // a further form, which the reading takes
}

// A verb whose present the Valencian generator does not conjugate, or
// gives in the central first person, takes in the Valencian table the
// Valencian forms, the central ones staying as its second forms: aixeque
// for aixeco and aixequi, rep for rebo, sofrisc for sofreixo, sofrisca for
// sofreixi.  Another person the generator gives stands (but the
// imperative's first plural, which follows its subjunctive: isquem), and
// with no Valencian dump the Valencian table repeats the central rows.
TEST(ImportRegionalFormsTest, AVerbTheValencianGeneratorLacksTakesTheValencianPresent) {
  DumpTexts d;
  d.es_analyser = AttOf({{"pensar", "pensar<vblex><inf>"}});
  d.es_generator = AttOf({{"pensar<vblex><inf>", "pensar"}});
  d.ca_analyser = AttOf({{"aixecar", "aixecar<vblex><inf>"}, {"rebre", "rebre<vblex><inf>"},
                         {"sofrir", "sofrir<vblex><inf>"}, {"pensar", "pensar<vblex><inf>"},
                         {"eixir", "eixir<vblex><inf>"}, {"solsir", "solsir<vblex><inf>"},
                         {"abellir", "abellir<vblex><inf>"}, {"tocar", "tocar<vblex><inf>"}});
  d.ca_generator = AttOf({{"aixecar<vblex><inf>", "aixecar"},
                          {"tocar<vblex><inf>", "tocar"},
                          {"tocar<vblex><pri><p2><pl>", "toqueu"},
                          {"tocar<vblex><imp><p2><pl>", "toqueu"},
                          {"aixecar<vblex><pri><p1><sg>", "aixeco"},
                          {"aixecar<vblex><pri><p3><sg>", "aixeca"},
                          {"aixecar<vblex><prs><p1><sg>", "aixequi"},
                          {"aixecar<vblex><prs><p2><sg>", "aixequis"},
                          {"aixecar<vblex><prs><p3><pl>", "aixequin"},
                          {"rebre<vblex><inf>", "rebre"},
                          {"rebre<vblex><pri><p1><sg>", "rebo"},
                          {"rebre<vblex><pri><p3><sg>", "rep"},
                          {"sofrir<vblex><inf>", "sofrir"},
                          {"sofrir<vblex><pri><p1><sg>", "sofreixo"},
                          {"sofrir<vblex><prs><p1><sg>", "sofreixi"},
                          {"sofrir<vblex><prs><p3><pl>", "sofreixin"},
                          {"pensar<vblex><inf>", "pensar"},
                          {"pensar<vblex><pri><p1><sg>", "penso"},
                          {"pensar<vblex><prs><p1><sg>", "pensi"},
                          {"pensar<vblex><prs><p2><sg>", "pensis"},
                          {"eixir<vblex><inf>", "eixir"},
                          {"eixir<vblex><prs><p1><pl>", "eixim"},
                          {"eixir<vblex><imp><p1><pl>", "eixim"},
                          {"eixir<vblex><imp><p2><pl>", "eixiu"},
                          {"eixir<vblex><pri><p2><pl>", "eixiu"},
                          {"solsir<vblex><inf>", "solsir"},
                          {"solsir<vblex><pri><p1><pl>", "solsim"},
                          {"solsir<vblex><pri><p2><pl>", "solsiu"},
                          {"solsir<vblex><prs><p1><pl>", "solsim"},
                          {"solsir<vblex><prs><p2><pl>", "solsiu"},
                          {"solsir<vblex><imp><p1><pl>", "solsim"},
                          {"abellir<vblex><inf>", "abellir"},
                          {"abellir<vblex><pri><p1><pl>", "abellim"},
                          {"abellir<vblex><pri><p2><pl>", "abelliu"},
                          {"abellir<vblex><prs><p1><pl>", "abellisquem"},
                          {"abellir<vblex><prs><p2><pl>", "abelliu"}});
  d.ca_valencian_generator = AttOf({{"pensar<vblex><pri><p1><sg>", "pense"}, {"rebre<vblex><pri><p1><sg>", "rebo"},
                                     {"pensar<vblex><prs><p2><sg>", "pensis"},
                                     {"eixir<vblex><prs><p1><pl>", "isquem"},
                                     {"eixir<vblex><prs><p2><pl>", "isqueu"},
                                     {"solsir<vblex><prs><p1><pl>", "solsisquem"},
                                     {"tocar<vblex><pri><p2><pl>", "tocau"},
                                     {"tocar<vblex><imp><p2><pl>", "toqueu"}});
  d.es_ca_bilingual = AttOf({{"pensar<vblex>", "pensar<vblex>"}});
  d.ca_es_bilingual = AttOf({{"pensar<vblex>", "pensar<vblex>"}});
  // Each model's rows as its infinitive ending, person and ending.
  const auto rows_of = [](const DumpTexts& dumps, std::string_view table) {
    ImportReport report;
    std::vector<std::string> out;
    for (const TableRows& r : ConvertDumps(dumps, report, nullptr)) {
      if (r.name != table) continue;
      std::map<long, std::string> infinitive_endings;
      std::vector<std::pair<long, std::string>> rows;
      table_builder::ForEachLine(r.text, [&](std::string_view line, std::size_t) {
        const Row row = zungen::ParseRecordText(line);
        const long model = row.At("Model").IntOr();
        const std::string persona(row.At("Persona").TextOr()), ending(row.At("Termin").TextOr());
        if (persona == "INF") infinitive_endings[model] = ending;
        rows.emplace_back(model, persona + "=" + ending);
      });
      for (const auto& [model, row] : rows) out.push_back(infinitive_endings[model] + " " + row);
    }
    std::ranges::sort(out);
    return out;
  };
  const std::vector<std::string> valencian = rows_of(d, "d_vbmodvalv");
  const struct {
    std::string_view row;
    bool present;
  } kCases[] = {
      {"car PRI1=que", true},   {"car PRI1#=co", true},   {"car PRS1=que", true},   {"car PRS1#=qui", true},
      {"car PRS2=ques", true},  {"car PRS6=quen", true},  {"car PRI3=ca", true},    {"bre PRI1=p", true},
      {"bre PRI1#=bo", true},   {"ir PRI1=isc", true},    {"ir PRI1#=eixo", true},
      {"ir PRS1=isca", true},   {"ir PRS1#=eixi", true},  {"ir PRS6=isquen", true},
      {"ar PRI1=e", true},      {"ar PRI1#=o", true},     // the generator's
      {"ar PRS1=e", true},      {"ar PRS1#=i", true},     {"ar PRS1=i", false},     // the generator has none
      {"ar PRS2=is", true},     {"ar PRS2=es", false},    // the generator's, which stands
      // the imperative's first person plural is the Valencian subjunctive's;
      // the second plural, the indicative's, stays
      {"eixir PRS4=isquem", true}, {"eixir IMP4=isquem", true}, {"eixir IMP4=eixim", false},
      {"eixir IMP5=eixiu", true},
      // but not a first of its own beside a second plural the indicative's
      {"r IMP4=m", true},       {"r IMP4=squem", false},
      // and that slip is mended in the subjunctive too, the Valencian
      // generator's (solsisquem) and the central one's (abellisquem)
      {"r PRS4=m", true},       {"r PRS4=squem", false},
      // the present of vosaltres in -au of a verb in -car, the islands'
      // ending, is the command's -eu
      {"car PRI5=queu", true},  {"car PRI5=cau", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(c.present, std::ranges::find(valencian, c.row) != valencian.end());
  }
  const std::vector<std::string> central = rows_of(d, "d_vbmodval");
  EXPECT_NE(central.end(), std::ranges::find(central, "r PRS4=m"));
  EXPECT_EQ(central.end(), std::ranges::find(central, "r PRS4=squem"));
  d.ca_valencian_generator.clear();
  const std::vector<std::string> central_only = rows_of(d, "d_vbmodvalv");
  EXPECT_NE(central_only.end(), std::ranges::find(central_only, "car PRI1=co"));
  EXPECT_EQ(central_only.end(), std::ranges::find(central_only, "car PRI1=que"));
}

// A verb the Valencian generator does not know at all takes in the
// Valencian table the Valencian forms of its regular central ones: in -ir
// without -eix-, the first person of the present without its -o and the
// subjunctive in -a, in the commands too (surt for surto, surta for surti,
// surtes, surten); in -ar and -ir, the imperfect subjunctive in -ara and
// -ira, from the infinitive's stem (aixecara for aixequés, sortira).  A
// stem in g keeps its subjunctive (fugi: not fuga), an inchoative verb
// takes its own forms (sofrisc), and a verb the generator knows keeps the
// central forms it does not give (cosir: cusi).
TEST(ImportRegionalFormsTest, AVerbTheValencianGeneratorDoesNotKnowTakesValencianForms) {
  DumpTexts d;
  d.es_analyser = AttOf({{"salir", "salir<vblex><inf>"}});
  d.es_generator = AttOf({{"salir<vblex><inf>", "salir"}});
  d.ca_analyser = AttOf({{"sortir", "sortir<vblex><inf>"}, {"aixecar", "aixecar<vblex><inf>"},
                         {"fugir", "fugir<vblex><inf>"}, {"sofrir", "sofrir<vblex><inf>"},
                         {"cosir", "cosir<vblex><inf>"}});
  d.ca_generator = AttOf({{"sortir<vblex><inf>", "sortir"},
                          {"sortir<vblex><pri><p1><sg>", "surto"},
                          {"sortir<vblex><pri><p3><sg>", "surt"},
                          {"sortir<vblex><pri><p1><pl>", "sortim"},
                          {"sortir<vblex><prs><p1><sg>", "surti"},
                          {"sortir<vblex><prs><p2><sg>", "surtis"},
                          {"sortir<vblex><prs><p3><pl>", "surtin"},
                          {"sortir<vblex><imp><p3><sg>", "surti"},
                          {"sortir<vblex><pis><p1><sg>", "sort" I_ACUTE "s"},
                          {"sortir<vblex><pis><p1><pl>", "sort" I_ACUTE "ssim"},
                          {"aixecar<vblex><inf>", "aixecar"},
                          {"aixecar<vblex><pri><p3><sg>", "aixeca"},
                          {"aixecar<vblex><pis><p1><sg>", "aixequ" E_ACUTE "s"},
                          {"aixecar<vblex><pis><p2><sg>", "aixequessis"},
                          {"aixecar<vblex><pis><p2><pl>", "aixequ" E_ACUTE "ssiu"},
                          {"fugir<vblex><inf>", "fugir"},
                          {"fugir<vblex><pri><p1><sg>", "fujo"},
                          {"fugir<vblex><pri><p3><sg>", "fuig"},
                          {"fugir<vblex><prs><p1><sg>", "fugi"},
                          {"sofrir<vblex><inf>", "sofrir"},
                          {"sofrir<vblex><pri><p1><sg>", "sofreixo"},
                          {"sofrir<vblex><pri><p3><sg>", "sofreix"},
                          {"sofrir<vblex><prs><p1><sg>", "sofreixi"},
                          {"cosir<vblex><inf>", "cosir"},
                          {"cosir<vblex><pri><p1><sg>", "cuso"},
                          {"cosir<vblex><pri><p3><sg>", "cus"},
                          {"cosir<vblex><prs><p1><sg>", "cusi"}});
  d.ca_valencian_generator = AttOf({{"cosir<vblex><pri><p3><sg>", "cus"}});
  d.es_ca_bilingual = AttOf({{"salir<vblex>", "sortir<vblex>"}});
  d.ca_es_bilingual = AttOf({{"sortir<vblex>", "salir<vblex>"}});
  ImportReport report;
  const std::vector<TableRows> rows = ConvertDumps(d, report, nullptr);
  // Each model's rows as its infinitive ending, person and ending.
  const auto rows_of = [&](std::string_view table) {
    std::vector<std::string> out;
    for (const TableRows& r : rows) {
      if (r.name != table) continue;
      std::map<long, std::string> infinitive_endings;
      std::vector<std::pair<long, std::string>> found;
      table_builder::ForEachLine(r.text, [&](std::string_view line, std::size_t) {
        const Row row = zungen::ParseRecordText(line);
        const long model = row.At("Model").IntOr();
        const std::string persona(row.At("Persona").TextOr()), ending(row.At("Termin").TextOr());
        if (persona == "INF") infinitive_endings[model] = ending;
        found.emplace_back(model, persona + "=" + ending);
      });
      for (const auto& [model, row] : found) out.push_back(infinitive_endings[model] + " " + row);
    }
    std::ranges::sort(out);
    return out;
  };
  const std::vector<std::string> valencian = rows_of("d_vbmodvalv");
  const std::vector<std::string> central = rows_of("d_vbmodval");
  const struct {
    std::string_view row;
    bool valencian, central;
  } kCases[] = {
      {"ortir PRI1=urt", true, false},     {"ortir PRI1#=urto", true, false}, {"ortir PRI1=urto", false, true},
      {"ortir PRS1=urta", true, false},    {"ortir PRS1#=urti", true, false}, {"ortir PRS2=urtes", true, false},
      {"ortir PRS6=urten", true, false},   {"ortir IMP3=urta", true, false},  {"ortir PRI4=ortim", true, true},
      {"ortir PISS1=ortira", true, true},  {"ortir PISS4=ort\xEDrem", true, true},
      {"ortir PIS1=ort\xEDs", true, true},
      {"car PISS1=cara", true, true},      {"car PISS2=cares", true, true},   {"car PISS5=c\xE0reu", true, true},
      {"car PISS1=qu\xE9s", false, false},
      {"gir PRI1=ig", true, false},        {"gir PRS1=gi", true, true},       {"gir PRS1=ga", false, false},
      {"ir PRI1=isc", true, false},        {"ir PRI1=eix", false, false},
      {"osir PRS1=usi", true, true},       {"osir PRS1=usa", false, false},   {"osir PRI1=uso", true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(c.valencian, std::ranges::find(valencian, c.row) != valencian.end());
    EXPECT_EQ(c.central, std::ranges::find(central, c.row) != central.end());
  }
  const auto& kept = report.kept.items();
  const auto given = kept.find("Catalan: verb the Valencian generator does not know, given the Valencian forms of its "
                               "central ones");
  ASSERT_NE(given, kept.end());
  EXPECT_EQ(3u, given->second.count);  // sortir, aixecar, fugir
}

// A Catalan verb that the generator conjugates with no simple past takes
// that of the analysed verbs whose other persons end alike (pitjar that of
// desitjar: the same model); a verb of other endings, or of persons the
// analysed verbs do not have alike, stays without one.
TEST(ImportRegionalFormsTest, AVerbWithoutASimplePastTakesThatOfItsLikes) {
  DumpTexts d;
  d.es_analyser = AttOf({{"desear", "desear<vblex><inf>"}});
  d.es_generator = AttOf({{"desear<vblex><inf>", "desear"}});
  d.ca_analyser = AttOf({{"desitjar", "desitjar<vblex><inf>"},
                         {"desitg" I_ACUTE, "desitjar<vblex><ifi><p1><sg>"},
                         {"desitj" A_GRAVE, "desitjar<vblex><ifi><p3><sg>"},
                         {"desitjaren", "desitjar<vblex><ifi><p3><pl>"}});
  d.ca_generator = AttOf({{"desitjar<vblex><inf>", "desitjar"},
                          {"desitjar<vblex><pri><p3><sg>", "desitja"},
                          {"desitjar<vblex><pii><p3><sg>", "desitjava"},
                          {"desitjar<vblex><prs><p1><sg>", "desitgi"},
                          {"pitjar<vblex><inf>", "pitjar"},
                          {"pitjar<vblex><pri><p3><sg>", "pitja"},
                          {"pitjar<vblex><pii><p3><sg>", "pitjava"},
                          {"pitjar<vblex><prs><p1><sg>", "pitgi"},
                          {"tastar<vblex><inf>", "tastar"},
                          {"tastar<vblex><pri><p3><sg>", "tasta"},
                          {"tastar<vblex><pii><p3><sg>", "tastava"},
                          {"tastar<vblex><prs><p1><sg>", "tasti"},
                          {"nitjar<vblex><inf>", "nitjar"},
                          {"nitjar<vblex><pri><p3><sg>", "nitja"},
                          {"nitjar<vblex><prs><p1><sg>", "nitgi"}});
  d.es_ca_bilingual = AttOf({{"desear<vblex>", "desitjar<vblex>"}});
  d.ca_es_bilingual = AttOf({{"desitjar<vblex>", "desear<vblex>"}});
  ImportReport report;
  // Each model's persons, with its infinitive ending first.
  std::map<long, std::vector<std::string>> models;
  for (const TableRows& r : ConvertDumps(d, report, nullptr)) {
    if (r.name != "d_vbmodval") continue;
    table_builder::ForEachLine(r.text, [&](std::string_view line, std::size_t) {
      const Row row = zungen::ParseRecordText(line);
      models[row.At("Model").IntOr()].push_back(std::string(row.At("Persona").TextOr()) + "=" +
                                                std::string(row.At("Termin").TextOr()));
    });
  }
  std::vector<std::vector<std::string>> tables;
  for (auto& [model, rows] : models) {
    std::ranges::sort(rows);
    tables.push_back(rows);
  }
  std::ranges::sort(tables);
  const std::vector<std::vector<std::string>> want = {
      // tastar, whose subjunctive keeps its stem
      {"INF=ar", "PII3=ava", "PRI3=a", "PRS1=i"},
      // desitjar and pitjar
      {"INF=jar", "PII3=java", "PPS1=g\xED", "PPS3=j\xE0", "PPS6=jaren", "PRI3=ja", "PRS1=gi"},
      // nitjar, with no imperfect: no analysed verb has these persons alone
      {"INF=jar", "PRI3=ja", "PRS1=gi"},
  };
  EXPECT_EQ(want, tables);
  const auto& kept = report.kept.items();
  const auto given = kept.find("Catalan: verb without a simple past, given that of the verbs conjugated alike elsewhere");
  ASSERT_NE(given, kept.end());
  EXPECT_EQ(1u, given->second.count);
  EXPECT_EQ((std::vector<std::string>{"pitjar"}), given->second.examples);
}

// The Valencian and Balearic forms of a few verbs are further forms of
// their persons, of each verb conjugated like them only: dis beside digues
// for dir, not for decidir, whose infinitive ends alike; tenc beside tinc;
// the Balearic veim beside veiem; the spoken future ixirem beside eixirem.
TEST(ImportRegionalFormsTest, RegionalFormsGoToTheVerbsConjugatedSo) {
  DumpTexts d;
  d.es_analyser = AttOf({{"decir", "decir<vblex><inf>"}});
  d.es_generator = AttOf({{"decir<vblex><inf>", "decir"}});
  d.ca_analyser = AttOf({{"dir", "dir<vblex><inf>"},
                         {"decidir", "decidir<vblex><inf>"},
                         {"tenir", "tenir<vblex><inf>"},
                         {"eixir", "eixir<vblex><inf>"},
                         {"veure", "veure<vblex><inf>"}});
  d.ca_generator = AttOf({{"dir<vblex><inf>", "dir"},
                          {"dir<vblex><pri><p1><sg>", "dic"},
                          {"dir<vblex><imp><p2><sg>", "digues"},
                          {"decidir<vblex><inf>", "decidir"},
                          {"decidir<vblex><pri><p1><sg>", "decideixo"},
                          {"decidir<vblex><imp><p2><sg>", "decideix"},
                          {"tenir<vblex><inf>", "tenir"},
                          {"tenir<vblex><pri><p1><sg>", "tinc"},
                          {"eixir<vblex><inf>", "eixir"},
                          {"eixir<vblex><pri><p1><sg>", "isc"},
                          {"eixir<vblex><fti><p1><pl>", "eixirem"},
                          {"veure<vblex><inf>", "veure"},
                          {"veure<vblex><pri><p1><sg>", "veig"},
                          {"veure<vblex><pri><p1><pl>", "veiem"}});
  d.ca_valencian_generator = AttOf({{"dir<vblex><imp><p2><sg>", "digues"}});
  d.es_ca_bilingual = AttOf({{"decir<vblex>", "dir<vblex>"}});
  d.ca_es_bilingual = AttOf({{"dir<vblex>", "decir<vblex>"}});
  ImportReport report;
  const std::vector<TableRows> rows = ConvertDumps(d, report, nullptr);
  // The endings of each model with its stem: the start all its verb's forms
  // share (di of dir, decid of decidir, t of tenir, none for eixir).
  std::vector<std::string> endings;
  for (const TableRows& r : rows) {
    if (r.name != "d_vbmodval") continue;
    table_builder::ForEachLine(r.text, [&](std::string_view line, std::size_t) {
      const Row row = zungen::ParseRecordText(line);
      endings.push_back(std::string(row.At("Persona").TextOr()) + "=" + std::string(row.At("Termin").TextOr()));
    });
  }
  const struct {
    std::string_view ending;
    bool present;
  } kCases[] = {{"IMP2#=s", true},    {"IMP2#=is", false},     {"PRI1#=enc", true}, {"FS4#=ixirem", true},
                {"PRI4#=im", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.ending);
    EXPECT_EQ(c.present, std::ranges::find(endings, c.ending) != endings.end());
  }
}

// A Catalan verb whose Spanish translation is a phrase that a verb rule of
// the first pass writes (caldre: hacer falta ...) is an entry of the
// Catalan-to-Spanish set, translated by the phrase's verb; any other verb
// translated by a phrase is left out, and reported with its phrase unless
// it has a pair of one word as well.
TEST(ImportRuleVerbsTest, ARuleVerbTranslatedByAPhraseIsAnEntry) {
  DumpTexts d;
  d.es_analyser = AttOf({{"hacer", "hacer<vblex><inf>"}, {"hace", "hacer<vblex><pri><p3><sg>"},
                         {"poner", "poner<vblex><inf>"}, {"echar", "echar<vblex><inf>"}});
  d.es_generator = AttOf({{"hacer<vblex><inf>", "hacer"}, {"hacer<vblex><pri><p3><sg>", "hace"},
                          {"poner<vblex><inf>", "poner"}, {"echar<vblex><inf>", "echar"}});
  d.ca_analyser = AttOf({{"caldre", "caldre<vbmod><inf>"}, {"cal", "caldre<vbmod><pri><p3><sg>"},
                         {"engegar", "engegar<vblex><inf>"}, {"enyorar", "enyorar<vblex><inf>"}});
  d.ca_generator = AttOf({{"caldre<vbmod><inf>", "caldre"}, {"caldre<vbmod><pri><p3><sg>", "cal"},
                          {"engegar<vblex><inf>", "engegar"}, {"enyorar<vblex><inf>", "enyorar"}});
  d.ca_es_bilingual = AttOf({{"caldre<vbmod>", "hacer# falta<vbmod>"},
                             {"engegar<vblex>", "poner# en marcha<vblex>"},
                             {"enyorar<vblex>", "echar# de menos<vblex>"},
                             {"recordar<vblex>", "acordar<vblex>"},
                             {"recordar<vblex>", "traer# a la memoria<vblex>"}});
  ImportReport report;
  const std::vector<TableRows> rows = ConvertDumps(d, report, nullptr);
  const auto& problems = report.problems.items();
  const auto of_phrases = problems.find(
      "Catalan-Spanish: verb whose only pair is a phrase of a verb and its words, left to the reverse dictionary's "
      "pairs, a hand-made translation or a verb rule");
  ASSERT_NE(of_phrases, problems.end());
  EXPECT_EQ(1u, of_phrases->second.count);
  EXPECT_EQ((std::vector<std::string>{"enyorar echar# de menos"}), of_phrases->second.examples);
  std::map<std::string, long> source;  // Catalan form -> its entry
  std::set<long> translated;           // entries with a Spanish verb lemma
  for (const TableRows& r : rows) {
    table_builder::ForEachLine(r.text, [&](std::string_view line, std::size_t) {
      const Row row = zungen::ParseRecordText(line);
      if (r.name == "i_oriflex") source[std::string(row.At("VeuOri").TextOr())] = row.At("IdOri").IntOr();
      if (r.name == "i_metabas" && (row.At("Part").IntOr() & 255) == host::PART_VERB)
        translated.insert(row.At("IdOri").IntOr());
    });
  }
  const struct {
    std::string_view verb;
    bool entry;
  } kCases[] = {{"caldre", true}, {"engegar", true}, {"enyorar", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.verb);
    const auto it = source.find(std::string(c.verb));
    EXPECT_EQ(c.entry, it != source.end() && translated.contains(it->second));
  }
}

// The hand-made verb lists set `TipoVb` of the lemma rows of both sets.
TEST(ImportVerbGroupsTest, TheVerbListsSetTheVerbGroups) {
  table_builder::VerbLists lists;
  table_builder::ParseVerbList("cantar 3 2\npoder 4 1\nausent 7 2\n", "ca.txt", lists.ca);
  table_builder::ParseVerbList("cantar 2 2\nsaltar 4 3\nnadar 4 3\n", "es.txt", lists.es);
  ImportReport report;
  const std::vector<TableRows> rows = ConvertDumps(SmallDumps(), report, &lists);
  const auto text_of = [&](std::string_view name) -> const std::string& {
    for (const TableRows& r : rows)
      if (r.name == name) return r.text;
    throw host::KeyError(std::string(name));
  };
  // The TipoVb of every verb row of a set whose lemma is `verb`.
  const auto tipovb_of = [&](std::string_view set, std::string_view verb) {
    std::set<std::int64_t> ids, values;
    table_builder::ForEachLine(text_of(std::string(set) + "_metaflex"), [&](std::string_view line, std::size_t) {
      const Row r = zungen::ParseRecordText(line);
      if (r.At("Veu").TextOr() == verb && r.At("Flexio").IntOr() == host::FLX_NO) ids.insert(r.At("IdMeta").Int());
    });
    table_builder::ForEachLine(text_of(std::string(set) + "_metabas"), [&](std::string_view line, std::size_t) {
      const Row r = zungen::ParseRecordText(line);
      if (ids.contains(r.At("IdMeta").Int())) values.insert(r.At("TipoVb").IntOr(-1));
    });
    return values;
  };
  const std::int64_t cantar = host::VB_GR3 * host::VB_OP2 | host::VB_GR2 * host::VB_OP2;
  EXPECT_EQ((std::set<std::int64_t>{cantar}), tipovb_of("d", "cantar"));
  EXPECT_EQ((std::set<std::int64_t>{cantar}), tipovb_of("i", "cantar"));
  EXPECT_EQ((std::set<std::int64_t>{host::VB_GR4 * host::VB_OP1}), tipovb_of("d", "poder"));
  // saltar translates nothing: its Spanish lemma is kept, with its group.
  EXPECT_EQ((std::set<std::int64_t>{host::VB_GR4 * host::VB_OP3}), tipovb_of("i", "saltar"));

  ASSERT_EQ(2u, report.verb_lists.size());
  EXPECT_EQ((std::set<std::string>{"cantar", "poder"}), report.verb_lists[0].found);
  EXPECT_EQ((std::vector<std::string>{"ausent"}), report.verb_lists[0].missing);
  EXPECT_EQ((std::vector<std::string>{"nadar"}), report.verb_lists[1].missing);
  const std::string text = FormatReport(report);
  EXPECT_NE(text.find("verb groups (ca, ca.txt): 3 verbs named, 2 found, 1 not found (\"ausent\")"), std::string::npos)
      << text;
  EXPECT_NE(text.find("verb groups (es, es.txt): 3 verbs named, 2 found, 1 not found (\"nadar\")"), std::string::npos)
      << text;
}

// The forms the language options choose: place names of two Catalan forms,
// the alternative plural in -s, the participles of a second model.
TEST(ImportOptionFormsTest, BothFormsOfEachOptionAreStored) {
  DumpTexts d;
  d.es_analyser = AttOf({
      {"Alicante", "Alicante<np><loc>"}, {"L" E_ACUTE "rida", "L" E_ACUTE "rida<np><loc>"},
      {"Brasil", "Brasil<np><loc>"},
      {"texto", "texto<n><m><sg>"},      {"textos", "texto<n><m><pl>"},
      {"cumplir", "cumplir<vblex><inf>"},
  });
  d.es_generator = AttOf({{"cumplir<vblex><inf>", "cumplir"}});
  d.ca_analyser = AttOf({
      {"Alacant", "Alacant<np><top>"}, {"Alicante", "Alicante<np><top>"}, {"Lleida", "Lleida<np><top>"},
      {"L" E_ACUTE "rida", "L" E_ACUTE "rida<np><cog>"},  // a surname, no place
      {"Brasil", "Brasil<np><top>"}, {"el Brasil", "el Brasil<np><top>"},  // one name, with its article too
      {"text", "text<n><m><sg>"},      {"textos", "text<n><m><pl>"},
      {"complir", "complir<vblex><inf>"},
  });
  d.ca_generator = AttOf({
      {"text<n><m><sg>", "text"},      {"text<n><m><pl>", "textos"},
      {"complir<vblex><inf>", "complir"},
      {"complir<vblex><pp><m><sg>", "complert"}, {"complir<vblex><pp><f><sg>", "complerta"},
      {"complir<vblex><pp><m><pl>", "complerts"}, {"complir<vblex><pp><f><pl>", "complertes"},
  });
  d.ca_valencian_generator = AttOf({
      {"complir<vblex><pp><m><sg>", "complit"}, {"complir<vblex><pp><f><sg>", "complida"},
      {"complir<vblex><pp><m><pl>", "complits"}, {"complir<vblex><pp><f><pl>", "complides"},
  });
  d.es_ca_bilingual = AttOf({{"Alicante<np><loc>", "Alacant<np><top>"},
                             {"L" E_ACUTE "rida<np><loc>", "Lleida<np><top>"},
                             {"Brasil<np><loc>", "Brasil<np><top>"}, {"Brasil<np><loc>", "el Brasil<np><top>"},
                             {"texto<n>", "text<n>"}, {"cumplir<vblex>", "complir<vblex>"}});
  d.ca_es_bilingual = AttOf({{"text<n>", "texto<n>"}});
  TempDir dir;
  Import(d, dir.path(), 1);
  const auto file = [&](std::string_view name) { return dir.File(std::string(name) + ".db"); };
  Table oriflex(file("d_oriflex_IdOriFlex")), by_form(file("d_oriflex_VeuOri"), true);
  zungen::AttachSecondary(oriflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "VeuOri"); });
  Table metabas(file("d_metabas_IdMeta")), by_ori(file("d_metabas_IdOri"), true);
  zungen::AttachSecondary(metabas, by_ori, [](std::string_view, std::string_view d) { return KeyOf(d, "IdOri"); });
  Table metaflex(file("d_metaflex_IdMetaFlex"));
  Table vbmodval(file("d_vbmodval_ModelPersona")), vbmodvalv(file("d_vbmodvalv_ModelPersona"));

  // The Catalan forms of a Spanish word, by the class each lemma is stored with.
  const auto targets = [&](std::string_view spanish) {
    std::map<std::string, long long> out;  // form of the first inflection -> Part
    RSet form(by_form), lemma(by_ori), word(metaflex);
    form.Seek({spanish});
    if (form.noesta) return out;
    lemma.Select({form("IdOri")});
    for (const Row& row : lemma.t) {
      word.Seek({row.At("IdMeta"), 0});
      out[std::string(word("Veu").TextOr())] = row.At("Part").IntOr(-1);
    }
    return out;
  };
  EXPECT_EQ((std::map<std::string, long long>{{"Alacant", host::PART_TOPHIST}, {"Alicante", host::PART_TOPOFI}}),
            targets("Alicante"));
  EXPECT_EQ((std::map<std::string, long long>{{"Lleida", host::PART_TOP}}), targets("L\xE9rida"));
  EXPECT_EQ((std::map<std::string, long long>{{"Brasil", host::PART_TOP}, {"el Brasil", host::PART_TOP}}),
            targets("Brasil"));

  RSet text(metaflex), lemma(by_ori), form(by_form);
  form.Seek({"texto"});
  lemma.Seek({form("IdOri")});
  text.Seek({lemma("IdMeta"), host::FLX_MPLUALT});
  ASSERT_FALSE(text.noesta);
  EXPECT_EQ("texts", text("Veu").TextOr());

  form.Seek({"cumplir"});
  lemma.Seek({form("IdOri")});
  EXPECT_EQ(host::VB_GR8 * host::VB_OP1, lemma("TipoVb").IntOr(-1));
  // The Valencian table too keeps the first model's participles as such,
  // whose generator gives the second's: the option chooses in both.
  for (Table* table : {&vbmodval, &vbmodvalv}) {
    RSet model(*table);
    model.Index({3, 8});
    const struct {
      std::string_view persona, ending;
    } kEndings[] = {{"PART1", "ert"}, {"PART1$", "it"}, {"PART4", "ertes"}, {"PART4$", "ides"}};
    for (const auto& c : kEndings) {
      SCOPED_TRACE(std::string(c.persona) + (table == &vbmodvalv ? " Valencian" : " central"));
      model.Seek({lemma("ModelVb"), c.persona});
      ASSERT_FALSE(model.noesta);
      EXPECT_EQ(c.ending, model("Termin").TextOr());
    }
  }
}

// Calls `read` with record sets on the Spanish-to-Catalan tables of `dir`
// that lead from a source form to its targets: the source forms by form,
// the lemmas by source entry and the target forms by lemma.
template <class Read>
auto ReadSourceToTarget(const TempDir& dir, Read read) {
  Table oriflex(dir.File("d_oriflex_IdOriFlex.db")), by_form(dir.File("d_oriflex_VeuOri.db"), true);
  zungen::AttachSecondary(oriflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "VeuOri"); });
  Table metabas(dir.File("d_metabas_IdMeta.db")), by_ori(dir.File("d_metabas_IdOri.db"), true);
  zungen::AttachSecondary(metabas, by_ori, [](std::string_view, std::string_view d) { return KeyOf(d, "IdOri"); });
  Table metaflex(dir.File("d_metaflex_IdMetaFlex.db"));
  RSet source(by_form), lemma(by_ori), word(metaflex);
  return read(source, lemma, word);
}

// The first form of the first target lemma of the Spanish form `form` in the
// tables of `dir`; "" when there is none.
std::string FirstTarget(const TempDir& dir, std::string_view form) {
  return ReadSourceToTarget(dir, [&](RSet& source, RSet& lemma, RSet& word) -> std::string {
    source.Seek({form});
    if (source.noesta) return "";
    lemma.Seek({source("IdOri")});
    if (lemma.noesta) return "";
    word.Seek({lemma("IdMeta"), 0});
    return word.eof || word("IdMeta") != lemma("IdMeta") ? "" : std::string(word("Veu").TextOr());
  });
}

TEST(ImportRankingTest, TheDefaultTargetOfTheSelectionRulesComesFirst) {
  DumpTexts d = SmallDumps();
  // tipo: mena or tipus, which nothing else tells apart.
  d.es_analyser += "--\n" + AttOf({{"tipo", "tipo<n><m><sg>"}});
  d.ca_analyser += "--\n" + AttOf({{"mena", "mena<n><f><sg>"}, {"tipus", "tipus<n><m><sp>"}});
  d.ca_generator += "--\n" + AttOf({{"mena<n><f><sg>", "mena"}, {"tipus<n><m><sp>", "tipus"}});
  d.es_ca_bilingual += "--\n" + AttOf({{"tipo<n>", "mena<n>"}, {"tipo<n>", "tipus<n>"}});
  // Zaragoza, a surname and a town: the town's Catalan name.
  d.es_analyser += "--\n" + AttOf({{"Zaragoza", "Zaragoza<np><ant>"}, {"Zaragoza", "Zaragoza<np><loc>"}});
  d.ca_analyser += "--\n" + AttOf({{"Zaragoza", "Zaragoza<np><ant>"}, {"Saragossa", "Saragossa<np><top>"}});
  d.es_ca_bilingual += "--\n" + AttOf({{"Zaragoza<np><ant>", "Zaragoza<np><ant>"},
                                        {"Zaragoza<np><loc>", "Saragossa<np><top>"}});
  const struct {
    std::string_view rule_target;  // "": no rules
    std::string_view tipo, con;
  } kCases[] = {
      {"", "mena", "amb"},             // without the rules, key order
      {"tipus<ANY_TAG>", "tipus", "amb"},
      {"ninguna<n>", "mena", "amb"},   // a default that is none of the targets
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.rule_target);
    testing::RulesFile rules;
    if (!c.rule_target.empty()) rules.Rule(testing::Select("tipo<n>", true, c.rule_target, 1));
    d.es_ca_lexical_selection = c.rule_target.empty() ? "" : rules.Bytes();
    TempDir dir;
    const ImportReport report = Import(d, dir.path(), 2);
    EXPECT_EQ(c.tipo, FirstTarget(dir, "tipo"));
    EXPECT_EQ(c.con, FirstTarget(dir, "con"));  // the other entries keep their order
    EXPECT_EQ("Saragossa", FirstTarget(dir, "Zaragoza"));
    const auto kept = report.kept.items().find("es-ca.lexsel.bin: default targets marked by rules without context");
    EXPECT_EQ(!c.rule_target.empty(), kept != report.kept.items().end());
  }
}

// The forms, by inflection code, of the first target lemma of the Spanish
// form `form` in the tables of `dir`.
// The forms of the first target lemma of the source form `form` in the set
// `set` ('d' or 'i') of `dir`, by inflection code; empty when there is none.
// With `part`, the lemma's class as well (-1 when there is none).
std::map<long long, std::string> FirstTargetForms(const TempDir& dir, std::string_view form, char set = 'd',
                                                  long long* part = nullptr) {
  const auto file = [&](const char* name) { return dir.File(std::string(1, set) + name); };
  Table oriflex(file("_oriflex_IdOriFlex.db")), by_form(file("_oriflex_VeuOri.db"), true);
  zungen::AttachSecondary(oriflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "VeuOri"); });
  Table metabas(file("_metabas_IdMeta.db")), by_ori(file("_metabas_IdOri.db"), true);
  zungen::AttachSecondary(metabas, by_ori, [](std::string_view, std::string_view d) { return KeyOf(d, "IdOri"); });
  Table metaflex(file("_metaflex_IdMetaFlex.db"));
  RSet source(by_form), lemma(by_ori), word(metaflex);
  std::map<long long, std::string> out;
  source.Seek({form});
  if (source.noesta) return out;
  lemma.Seek({source("IdOri")});
  if (lemma.noesta) return out;
  if (part != nullptr) *part = lemma("Part").IntOr(-1);
  for (word.Seek({lemma("IdMeta"), 0}); !word.eof && word("IdMeta") == lemma("IdMeta"); word.MoveNext())
    out[word("Flexio").IntOr(-1)] = std::string(word("Veu").TextOr());
  return out;
}

// A verb the bilingual dictionary of one direction has no pair for, which
// the other direction's gives as the translation of one of its verbs (a
// pair made for that direction only), translates into that verb; one that
// neither pairs, into the target verb spelt alike; a verb with a pair of
// its own keeps it, and other words are left as they were.
TEST(ImportRankingTest, AVerbOfNoPairTakesTheReverseDictionarysPairsIntoIt) {
  DumpTexts d = SmallDumps();
  d.es_analyser += "--\n" + AttOf({{"apretar", "apretar<vblex><inf>"}, {"entonar", "entonar<vblex><inf>"},
                                    {"isla", "isla<n><f><sg>"}});
  d.es_generator += "--\n" + AttOf({{"apretar<vblex><inf>", "apretar"}, {"entonar<vblex><inf>", "entonar"},
                                     {"isla<n><f><sg>", "isla"}});
  d.ca_analyser += "--\n" + AttOf({{"pitjar", "pitjar<vblex><inf>"}, {"botar", "botar<vblex><inf>"},
                                    {"saltar", "saltar<vblex><inf>"}});
  d.ca_generator += "--\n" + AttOf({{"pitjar<vblex><inf>", "pitjar"}, {"botar<vblex><inf>", "botar"},
                                     {"saltar<vblex><inf>", "saltar"}});
  // Pairs of one direction only: apretar: pitjar, entonar: cantar (which
  // has its own pair, cantar: cantar), isla: illa; and botar: saltar.
  d.es_ca_bilingual += "--\n" + AttOf({{"apretar<vblex>", "pitjar<vblex>"}, {"entonar<vblex>", "cantar<vblex>"},
                                        {"isla<n>", "illa<n>"}});
  d.ca_es_bilingual += "--\n" + AttOf({{"botar<vblex>", "saltar<vblex>"}});
  TempDir dir;
  const ImportReport report = Import(d, dir.path(), 2);
  const struct {
    char set;
    std::string_view form, target;
  } kCases[] = {
      {'i', "pitjar", "apretar"}, {'i', "cantar", "cantar"}, {'i', "illa", ""},
      {'i', "saltar", "saltar"},  // spelt alike, of no pair
      {'d', "saltar", "botar"},  // the same from Spanish
      {'d', "cantar", "cantar"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    const std::map<long long, std::string> forms = FirstTargetForms(dir, c.form, c.set);
    EXPECT_EQ(c.target, forms.empty() ? "" : forms.begin()->second);
  }
  // Counted: saltar; pitjar and poder, which the small dumps translate
  // from Spanish only; and saltar from Catalan.
  const struct {
    std::string_view line;
    std::size_t count;
  } kCounted[] = {
      {"d set: verb of no pair of this direction, translated by the reverse dictionary's pairs into it", 1},
      {"i set: verb of no pair of this direction, translated by the reverse dictionary's pairs into it", 2},
      {"i set: verb that no pair of either dictionary translates, translated into the target verb spelt alike", 1},
  };
  for (const auto& c : kCounted) {
    SCOPED_TRACE(c.line);
    const auto it = report.kept.items().find(std::string(c.line));
    ASSERT_NE(it, report.kept.items().end());
    EXPECT_EQ(c.count, it->second.count);
  }
}

// A hand-made translation comes before the dictionary's pairs of its word,
// and a gender that the pairs name for a noun of one gender keeps only the
// target's forms of that gender (cabeza: el cap, not la cap, the woman in
// charge), as does a gender that the hand-made rows name for a noun of both
// genders written alike (web<n><mf>: web<n><m>, la web: el web).
TEST(ImportRankingTest, HandMadeTranslationsComeFirstAndANamedGenderIsKept) {
  DumpTexts d = SmallDumps();
  d.es_analyser += "--\n" + AttOf({{"cabeza", "cabeza<n><f><sg>"}, {"cabezas", "cabeza<n><f><pl>"},
                                    {"comando", "comando<n><m><sg>"}, {"jefe", "jefe<n><m><sg>"},
                                    {"jefa", "jefe<n><f><sg>"}, {"web", "web<n><mf><sg>"}});
  d.ca_analyser += "--\n" + AttOf({{"cap", "cap<n><m><sg>"}, {"cap", "cap<n><f><sg>"}, {"caps", "cap<n><m><pl>"},
                                    {"caps", "cap<n><f><pl>"}, {"comando", "comando<n><m><sg>"},
                                    {"ordre", "ordre<n><m><sg>"}, {"ordre", "ordre<n><f><sg>"},
                                    {"web", "web<n><mf><sg>"}});
  d.ca_generator += "--\n" + AttOf({{"cap<n><m><sg>", "cap"}, {"cap<n><f><sg>", "cap"}, {"cap<n><m><pl>", "caps"},
                                     {"cap<n><f><pl>", "caps"}, {"comando<n><m><sg>", "comando"},
                                     {"ordre<n><m><sg>", "ordre"}, {"ordre<n><f><sg>", "ordre"},
                                     {"web<n><m><sg>", "web"}, {"web<n><f><sg>", "web"}});
  // jefe, of both genders, keeps the gender of the form translated.
  d.es_ca_bilingual += "--\n" + AttOf({{"cabeza<n><f>", "cap<n><m>"}, {"comando<n>", "comando<n>"},
                                        {"jefe<n>", "cap<n>"}, {"web<n>", "web<n>"}});
  const std::map<long long, std::string> kMasculine{{host::FLX_MSIN, "cap"}, {host::FLX_MPLU, "caps"}};
  const std::map<long long, std::string> kBoth{
      {host::FLX_MSIN, "cap"}, {host::FLX_FSIN, "cap"}, {host::FLX_MPLU, "caps"}, {host::FLX_FPLU, "caps"}};
  const std::map<long long, std::string> kWebBoth{{host::FLX_MSIN, "web"}, {host::FLX_FSIN, "web"}};
  const struct {
    std::string_view hand_made;
    std::string_view comando;                   // its first target
    std::map<long long, std::string> cabeza;    // the forms of its first target
    std::map<long long, std::string> ordre;     // those of comando's, when ordre
    std::map<long long, std::string> web;       // those of web's first target
  } kCases[] = {
      {"", "comando", kMasculine, {}, kWebBoth},
      {"# a comment\n\ncomando<n><m>  ordre<n><f>\n", "ordre", kMasculine,
       {{host::FLX_FSIN, "ordre"}}, kWebBoth},
      // Without a gender the target keeps the form's.
      {"comando<n>\tordre<n>", "ordre", kMasculine, {{host::FLX_MSIN, "ordre"}, {host::FLX_FSIN, "ordre"}},
       kWebBoth},
      // The hand-made row of cabeza names the genders of the dictionary's.
      {"cabeza<n><f>  cap<n><f>\n", "comando", kBoth, {}, kWebBoth},
      // The hand-made row of web, of both genders, names its target's.
      {"web<n><mf>  web<n><m>\n", "comando", kMasculine, {}, {{host::FLX_MSIN, "web"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.hand_made);
    d.es_ca_translations = std::string(c.hand_made);
    TempDir dir;
    const ImportReport report = Import(d, dir.path(), 2);
    EXPECT_EQ(c.comando, FirstTarget(dir, "comando"));
    EXPECT_EQ(c.cabeza, FirstTargetForms(dir, "cabeza"));
    if (!c.ordre.empty()) {
      EXPECT_EQ(c.ordre, FirstTargetForms(dir, "comando"));
    }
    EXPECT_EQ(kBoth, FirstTargetForms(dir, "jefa"));
    EXPECT_EQ(c.web, FirstTargetForms(dir, "web"));
    EXPECT_EQ("casa", FirstTarget(dir, "casa"));  // the other entries keep theirs
    const bool counted =
        report.kept.items().contains("d set: hand-made translation, first of its word");
    EXPECT_EQ(!c.hand_made.empty(), counted);
  }
}

// A hand-made translation whose word or tags the source dictionary lacks
// translates nothing: it is counted on a line of its own, apart from the
// dictionary's unused pairs, so that the row does not go unseen (a word to
// add to the hand-made words first).
TEST(ImportRankingTest, AHandMadeTranslationOfNoSourceEntryIsReported) {
  DumpTexts d = SmallDumps();
  d.es_analyser += "--\n" + AttOf({{"comando", "comando<n><m><sg>"}});
  d.ca_analyser += "--\n" + AttOf({{"ordre", "ordre<n><f><sg>"}});
  d.ca_generator += "--\n" + AttOf({{"ordre<n><f><sg>", "ordre"}});
  d.es_ca_bilingual += "--\n" + AttOf({{"comando<n>", "comando<n>"}});
  const std::string kUnused = "d set: hand-made translation whose source the source dictionary lacks, unused";
  const struct {
    std::string_view hand_made;
    std::size_t unused;
  } kCases[] = {
      {"comando<n><m>  ordre<n><f>\n", 0},
      {"zumbido<n><m>  ordre<n><f>\n", 1},                                    // no such Spanish word
      {"comando<vblex>  ordenar<vblex>\n", 1},                                // no such reading of it
      {"comando<n><m>  ordre<n><f>\nzumbido<n><m>  ordre<n><f>\n", 1},       // one of two
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.hand_made);
    d.es_ca_translations = std::string(c.hand_made);
    TempDir dir;
    const ImportReport report = Import(d, dir.path(), 2);
    const auto it = report.problems.items().find(kUnused);
    EXPECT_EQ(c.unused, it == report.problems.items().end() ? 0u : it->second.count);
  }
}

// Per source row of the Spanish form `form` in the tables of `dir`: its
// inflection code, the source entry it is of (numbered from 0 in the order
// met) and its first target's form of that code.
struct SourceRow {
  long long flexio;
  int entry;
  std::string target;
  bool operator==(const SourceRow&) const = default;
  friend void PrintTo(const SourceRow& r, std::ostream* os) { *os << r.flexio << '/' << r.entry << '/' << r.target; }
};
std::vector<SourceRow> SourceRows(const TempDir& dir, std::string_view form) {
  return ReadSourceToTarget(dir, [&](RSet& source, RSet& lemma, RSet& word) {
    std::vector<SourceRow> out;
    std::map<long long, int> entries;
    for (source.Seek({form}); !source.eof && source("VeuOri").TextOr() == form; source.MoveNext()) {
      const int entry = entries.emplace(source("IdOri").IntOr(), static_cast<int>(entries.size())).first->second;
      SourceRow row{source("Flexio").IntOr(), entry, ""};
      lemma.Seek({source("IdOri")});
      if (!lemma.noesta) {
        word.Seek({lemma("IdMeta"), row.flexio});
        if (!word.noesta) row.target = std::string(word("Veu").TextOr());
      }
      out.push_back(row);
    }
    return out;
  });
}

// A noun whose genders translate apart is one source entry per gender, so
// that the determiner before it chooses: the pairs name the source's gender
// (el radio: el radi; la radio: la ràdio) or, for a source of both genders,
// the target's (el corte: el tall; la corte: la cort).  A noun of both
// genders with one translation stays one entry, and the doubtful-word row
// of a form that is also a verb takes the noun of its own gender.
TEST(ImportRankingTest, ANounWhoseGendersTranslateApartIsAnEntryPerGender) {
  DumpTexts d = SmallDumps();
  d.es_analyser += "--\n" + AttOf({{"corte", "corte<n><mf><sg>"}, {"cortes", "corte<n><mf><pl>"},
                                    {"corte", "cortar<vblex><prs><p3><sg>"}, {"cortar", "cortar<vblex><inf>"},
                                    {"radio", "radio<n><m><sg>"}, {"radio", "radio<n><f><sg>"},
                                    {"jefe", "jefe<n><m><sg>"}, {"jefa", "jefe<n><f><sg>"},
                                    {"frente", "frente<n><mf><sg>"}});
  d.es_generator += "--\n" + AttOf({{"cortar<vblex><inf>", "cortar"}, {"cortar<vblex><prs><p3><sg>", "corte"}});
  d.ca_analyser += "--\n" + AttOf({{"tall", "tall<n><m><sg>"}, {"talls", "tall<n><m><pl>"},
                                    {"cort", "cort<n><f><sg>"}, {"corts", "cort<n><f><pl>"},
                                    {"tallar", "tallar<vblex><inf>"}, {"radi", "radi<n><m><sg>"},
                                    {"r" A_GRAVE "dio", "r" A_GRAVE "dio<n><f><sg>"}, {"cap", "cap<n><m><sg>"},
                                    {"cap", "cap<n><f><sg>"}, {"front", "front<n><m><sg>"}});
  d.ca_generator += "--\n" + AttOf({{"tall<n><m><sg>", "tall"}, {"tall<n><m><pl>", "talls"},
                                     {"cort<n><f><sg>", "cort"}, {"cort<n><f><pl>", "corts"},
                                     {"tallar<vblex><inf>", "tallar"}, {"tallar<vblex><prs><p3><sg>", "talli"},
                                     {"radi<n><m><sg>", "radi"}, {"r" A_GRAVE "dio<n><f><sg>", "r" A_GRAVE "dio"},
                                     {"cap<n><m><sg>", "cap"}, {"cap<n><f><sg>", "cap"},
                                     {"front<n><m><sg>", "front"}});
  d.es_ca_bilingual += "--\n" + AttOf({{"corte<n><mf>", "cort<n><f>"}, {"corte<n><mf>", "tall<n><m>"},
                                        {"cortar<vblex>", "tallar<vblex>"}, {"radio<n><m>", "radi<n><m>"},
                                        {"radio<n><f>", "r" A_GRAVE "dio<n><f>"}, {"jefe<n>", "cap<n>"},
                                        {"frente<n><mf>", "front<n><m>"}});
  const std::vector<SourceRow> kRadio{{host::FLX_MSIN, 0, "radi"}, {host::FLX_FSIN, 1, "r\xE0" "dio"}};
  const std::vector<SourceRow> kJefa{{host::FLX_FSIN, 0, "cap"}};
  // one translation, named masculine: every form keeps it
  const std::vector<SourceRow> kFrente{{host::FLX_MSIN, 0, "front"}, {host::FLX_FSIN, 0, ""}};
  const struct {
    std::string_view hand_made;
    std::vector<SourceRow> corte, cortes;
    std::string_view doubtful;  // the code and noun of corte's doubtful-word row
  } kCases[] = {
      // cort comes first by key order: its gender's entry is numbered first
      // and serves the doubtful-word row (la corte: 1b).
      {"",
       {{host::FLX_MSIN, 1, "tall"}, {host::FLX_FSIN, 0, "cort"}},
       {{host::FLX_MPLU, 1, "talls"}, {host::FLX_FPLU, 0, "corts"}},
       "1b cort"},
      {"corte<n><mf>  tall<n><m>\n",
       {{host::FLX_MSIN, 0, "tall"}, {host::FLX_FSIN, 1, "cort"}},
       {{host::FLX_MPLU, 0, "talls"}, {host::FLX_FPLU, 1, "corts"}},
       "1a tall"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.hand_made);
    d.es_ca_translations = std::string(c.hand_made);
    TempDir dir;
    ImportReport report = Import(d, dir.path(), 2);
    const auto rows = [&](std::string_view form) {
      std::vector<SourceRow> out = SourceRows(dir, form);
      std::ranges::sort(out, {}, &SourceRow::flexio);
      return out;
    };
    EXPECT_EQ(c.corte, rows("corte"));
    EXPECT_EQ(c.cortes, rows("cortes"));
    EXPECT_EQ(kRadio, rows("radio"));
    EXPECT_EQ(kJefa, rows("jefa"));
    EXPECT_EQ(kFrente, rows("frente"));
    const auto split =
        report.kept.items().find("d set: noun of both genders with a translation for each, one source entry per gender");
    ASSERT_NE(split, report.kept.items().end());
    EXPECT_EQ(2u, split->second.count);  // corte, radio

    std::string doubtful;
    for (const TableRows& table : ConvertDumps(d, report))
      if (table.name == "d_padubt")
        table_builder::ForEachLine(table.text, [&](std::string_view line, std::size_t) {
          const Row row = zungen::ParseRecordText(line);
          if (row.At("PaClau").TextOr() == "corte")
            doubtful = std::string(row.At("Regla").TextOr()) + " " + std::string(row.At("Alt1").TextOr());
        });
    EXPECT_EQ(c.doubtful, doubtful);
  }
}

// A look-up is of one word: a multi-word entry's spellings in one word are
// its source forms (EEUU: EUA), translated by its targets of one word or
// names; a common noun of several words translates none (bestseller: best
// seller would stand where one word stood), and a spelling that an entry
// that translates has stays that entry's (desde).
TEST(ImportMultiWordTest, ASpellingInOneWordIsASourceForm) {
  DumpTexts d = SmallDumps();
  d.es_analyser += "--\n" + AttOf({{"EE. UU.", "EE. UU.<np><loc>"}, {"EEUU", "EE. UU.<np><loc>"},
                                    {"best seller", "best seller<n><m><sg>"}, {"bestseller", "best seller<n><m><sg>"},
                                    {"desde luego", "desde luego<adv>"}, {"desde", "desde luego<adv>"}});
  d.ca_analyser += "--\n" + AttOf({{"EUA", "EUA<np><top><m><pl>"}, {"best seller", "best seller<n><m><sg>"},
                                    {"per descomptat", "per descomptat<adv>"}});
  d.ca_generator += "--\n" + AttOf({{"EUA<np><top><m><pl>", "EUA"}, {"best seller<n><m><sg>", "best seller"},
                                     {"per descomptat<adv>", "per descomptat"}});
  d.es_ca_bilingual += "--\n" + AttOf({{"EE. UU.<np><loc>", "EUA<np><loc>"}, {"best seller<n>", "best seller<n>"},
                                        {"desde luego<adv>", "per descomptat<adv>"}});
  TempDir dir;
  const ImportReport report = Import(d, dir.path(), 2);
  const struct {
    std::string_view form, target;
  } kCases[] = {
      {"EEUU", "EUA"},
      {"EE. UU.", ""},        // of two words: a set phrase's
      {"bestseller", ""},
      {"desde", "des de"},    // the preposition's
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.target, FirstTarget(dir, c.form));
  }
  const auto kept = report.kept.items().find("d set: multi-word entry with spellings in one word, translated as a word");
  ASSERT_NE(kept, report.kept.items().end());
  EXPECT_EQ(1u, kept->second.count);
}

// The forms, by inflection code, of the Catalan lemma of the form `form`
// that no source entry translates (IdOri 0), with its class and model;
// empty when there is none.
struct CatalanLemma {
  std::map<long long, std::string> forms;
  long long part = -1, model = -1;
};
CatalanLemma LemmaOfNoSource(const TempDir& dir, std::string_view form) {
  Table metabas(dir.File("d_metabas_IdMeta.db"));
  Table metaflex(dir.File("d_metaflex_IdMetaFlex.db")), by_form(dir.File("d_metaflex_Veu.db"), true);
  zungen::AttachSecondary(metaflex, by_form, [](std::string_view, std::string_view d) { return KeyOf(d, "Veu"); });
  RSet found(by_form), lemma(metabas), word(metaflex);
  CatalanLemma out;
  for (found.Seek({form}); !found.eof && found("Veu") == host::Value(form); found.MoveNext()) {
    lemma.Seek({found("IdMeta")});
    if (lemma.noesta || lemma("IdOri").IntOr(-1) != 0) continue;
    out.part = lemma("Part").IntOr(-1);
    out.model = lemma("ModelVb").IntOr(0);
    for (word.Seek({lemma("IdMeta"), 0}); !word.eof && word("IdMeta") == lemma("IdMeta"); word.MoveNext())
      out.forms[word("Flexio").IntOr(-1)] = std::string(word("Veu").TextOr());
    break;
  }
  return out;
}

// A Catalan noun of two genders that translates in one of them alone (escolta,
// the scout, whose only pair, from escucha, names the feminine) is also kept
// whole under no source entry, so that the checker knows el escolta; a noun
// that another pair translates whole (cap, of jefe) needs no such row.
TEST(ImportRankingTest, ANounTranslatedInOneGenderAloneIsKeptWhole) {
  DumpTexts d = SmallDumps();
  d.es_analyser += "--\n" + AttOf({{"escucha", "escucha<n><f><sg>"}, {"escuchas", "escucha<n><f><pl>"},
                                    {"cabeza", "cabeza<n><f><sg>"}, {"jefe", "jefe<n><m><sg>"}});
  d.ca_analyser += "--\n" + AttOf({{"escolta", "escolta<n><f><sg>"}, {"escolta", "escolta<n><mf><sg>"},
                                    {"escoltes", "escolta<n><f><pl>"}, {"escoltes", "escolta<n><mf><pl>"},
                                    {"cap", "cap<n><m><sg>"}, {"cap", "cap<n><f><sg>"}});
  d.ca_generator += "--\n" + AttOf({{"escolta<n><f><sg>", "escolta"}, {"escolta<n><mf><sg>", "escolta"},
                                     {"escolta<n><f><pl>", "escoltes"}, {"escolta<n><mf><pl>", "escoltes"},
                                     {"cap<n><m><sg>", "cap"}, {"cap<n><f><sg>", "cap"}});
  d.es_ca_bilingual += "--\n" + AttOf({{"escucha<n><f>", "escolta<n><f>"}, {"cabeza<n><f>", "cap<n><m>"},
                                        {"jefe<n>", "cap<n>"}, {"web<n>", "web<n>"}});
  TempDir dir;
  const ImportReport report = Import(d, dir.path(), 2);
  // The translation keeps the gender its pair names.
  const std::map<long long, std::string> kFeminine{{host::FLX_FSIN, "escolta"}, {host::FLX_FPLU, "escoltes"}};
  EXPECT_EQ(kFeminine, FirstTargetForms(dir, "escucha"));
  const std::map<long long, std::string> kBoth{{host::FLX_MSIN, "escolta"}, {host::FLX_FSIN, "escolta"},
                                               {host::FLX_MPLU, "escoltes"}, {host::FLX_FPLU, "escoltes"}};
  EXPECT_EQ(kBoth, LemmaOfNoSource(dir, "escolta").forms);
  EXPECT_TRUE(LemmaOfNoSource(dir, "cap").forms.empty());
  const auto kept =
      report.kept.items().find("d set: noun of two genders translated in one alone, kept whole for recognition");
  ASSERT_NE(kept, report.kept.items().end());
  EXPECT_EQ(1u, kept->second.count);
}

// A hand-made Catalan word is a lemma of the d_ set under no source entry,
// with its model's forms on its own stem (a verb: its infinitive and its
// model's number); a row whose model the dictionary lacks, whose word ends
// otherwise, or whose word the dictionary has is left out and counted.
TEST(ImportHandWordsTest, AHandMadeWordInflectsLikeItsModel) {
  DumpTexts d = SmallDumps();
  d.ca_words = "# comment\nbrasa  casa<n>\nencantar  cantar<vblex><inf>\n"
               "barco  casa<n>\nbarca  barca<n>\nilla  casa<n>\n";
  TempDir dir;
  const ImportReport report = Import(d, dir.path(), 2);
  const CatalanLemma brasa = LemmaOfNoSource(dir, "brases");
  EXPECT_EQ((std::map<long long, std::string>{{host::FLX_FSIN, "brasa"}, {host::FLX_FPLU, "brases"}}), brasa.forms);
  EXPECT_EQ(host::PART_SUBS, brasa.part);
  const CatalanLemma encantar = LemmaOfNoSource(dir, "encantar");
  EXPECT_EQ((std::map<long long, std::string>{{host::FLX_NO, "encantar"}}), encantar.forms);
  EXPECT_EQ(CatalanModel(dir, "cantar"), encantar.model);
  EXPECT_NE(0, encantar.model);
  EXPECT_TRUE(LemmaOfNoSource(dir, "barco").forms.empty());
  const auto count = [&](const std::map<std::string, Problems::Item>& items, const std::string& reason) {
    const auto it = items.find(reason);
    return it == items.end() ? 0u : it->second.count;
  };
  EXPECT_EQ(2u, count(report.kept.items(), "Catalan: hand-made word, inflected like its model"));
  EXPECT_EQ(1u, count(report.problems.items(), "hand-made word whose model the dictionary lacks, left out"));
  EXPECT_EQ(1u, count(report.problems.items(), "hand-made word that does not end as its model, left out"));
  EXPECT_EQ(1u, count(report.problems.items(), "hand-made word the dictionary has, left out"));
  // Without the list nothing is added.
  TempDir plain;
  const ImportReport without = Import(SmallDumps(), plain.path(), 2);
  EXPECT_TRUE(LemmaOfNoSource(plain, "brasa").forms.empty());
  EXPECT_EQ(0u, count(without.kept.items(), "Catalan: hand-made word, inflected like its model"));
}

// A hand-made noun of both genders that the dictionary has in one (trompeta,
// the instrument, beside the player like artista) takes its model's forms of
// the other gender.
TEST(ImportHandWordsTest, ANounOfOneGenderTakesTheOtherOneOfItsModel) {
  DumpTexts d = SmallDumps();
  d.ca_analyser += "--\n" + AttOf({{"trompeta", "trompeta<n><f><sg>"}, {"trompetes", "trompeta<n><f><pl>"},
                                    {"artista", "artista<n><mf><sg>"}, {"artistes", "artista<n><mf><pl>"}});
  d.ca_generator += "--\n" + AttOf({{"trompeta<n><f><sg>", "trompeta"}, {"trompeta<n><f><pl>", "trompetes"},
                                     {"artista<n><mf><sg>", "artista"}, {"artista<n><mf><pl>", "artistes"}});
  const std::map<long long, std::string> kFeminine{{host::FLX_FSIN, "trompeta"}, {host::FLX_FPLU, "trompetes"}};
  const std::map<long long, std::string> kBoth{{host::FLX_MSIN, "trompeta"}, {host::FLX_FSIN, "trompeta"},
                                               {host::FLX_MPLU, "trompetes"}, {host::FLX_FPLU, "trompetes"}};
  const struct {
    std::string_view words;
    std::map<long long, std::string> forms;
  } kCases[] = {
      {"", kFeminine},
      {"trompeta  artista<n>\n", kBoth},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.words);
    d.ca_words = std::string(c.words);
    TempDir dir;
    const ImportReport report = Import(d, dir.path(), 2);
    EXPECT_EQ(c.forms, LemmaOfNoSource(dir, "trompeta").forms);
    EXPECT_EQ(!c.words.empty(),
              report.kept.items().contains("hand-made noun of a gender the dictionary's lacks, its forms added"));
  }
}

// A hand-made verb that the generator alone writes in some of its persons
// (desar, without a simple past) is completed as its model where every
// person it has agrees with the model's; one that disagrees keeps its own.
TEST(ImportHandWordsTest, AVerbTheGeneratorWritesInSomePersonsIsCompletedAsItsModel) {
  const struct {
    const char* name;
    const char* present;  // the generator's third person of encantar
    bool completed;
  } kCases[] = {
      {"agrees", "encanta", true},
      {"disagrees", "encante", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DumpTexts d = SmallDumps();
    d.ca_generator += "--\n" + AttOf({{"encantar<vblex><inf>", "encantar"}, {"encantar<vblex><pri><p3><sg>", c.present}});
    d.ca_words = "encantar  cantar<vblex><inf>\n";
    TempDir dir;
    const ImportReport report = Import(d, dir.path(), 2);
    const auto it = report.kept.items().find("hand-made verb the generator wrote in some persons only, completed as its model");
    EXPECT_EQ(c.completed, it != report.kept.items().end());
    EXPECT_EQ(c.completed, CatalanModel(dir, "encantar") == CatalanModel(dir, "cantar"));
    EXPECT_NE(0, CatalanModel(dir, "cantar"));
  }
}

// A hand-made verb that the dictionary has in one conjugation (servir, here
// only inchoative) takes its model's forms (dormir: dorm) as further forms
// of the same persons, in a model of its own; the other verbs keep theirs.
TEST(ImportHandWordsTest, AVerbOfTwoConjugationsTakesTheOtherOnesForms) {
  DumpTexts d = SmallDumps();
  d.ca_generator += "--\n" + AttOf({{"dormir<vblex><inf>", "dormir"}, {"dormir<vblex><pri><p3><sg>", "dorm"}});
  TempDir plain;
  Import(d, plain.path(), 2);
  d.ca_words = "servir  dormir<vblex><inf>\n";
  TempDir dir;
  const ImportReport report = Import(d, dir.path(), 2);
  EXPECT_TRUE(report.kept.items().contains("hand-made verb of a second conjugation, its forms added to the dictionary's"));
  const int servir = CatalanModel(dir, "servir");
  EXPECT_NE(CatalanModel(plain, "servir"), servir);
  EXPECT_NE(0, servir);
  for (const std::string_view verb : {"cantar", "dormir", "anar"}) {
    SCOPED_TRACE(verb);
    EXPECT_EQ(CatalanModel(plain, verb), CatalanModel(dir, verb));
  }
  Table vbmodval(dir.File("d_vbmodval_ModelPersona.db"));
  const struct {
    std::string_view persona, ending;
  } kCases[] = {{"PRI3", "eix"}, {"PRI3#", ""}, {"PRI3&", "ix"}, {"INF", "ir"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.persona);
    RSet model(vbmodval);
    model.Index({3, 8});
    model.Seek({servir, c.persona});
    ASSERT_FALSE(model.noesta);
    EXPECT_EQ(c.ending, model("Termin").TextOr());
  }
}

// A respelled hand-made verb takes its model's forms with the respelling
// (cantar, ti written xi: canti, menxi) in a model of its own endings; a
// verb the dictionary has (here one the generator writes) is conjugated so
// in place of its own persons.
TEST(ImportHandWordsTest, ARespelledVerbTakesTheRespelledFormsInAModelOfItsOwn) {
  const struct {
    const char* name;
    bool in_the_dictionary;
    const char* counted;
  } kCases[] = {
      {"new", false, "Catalan: hand-made word, inflected like its model"},
      {"mended", true, "hand-made verb the dictionary conjugates otherwise, conjugated as its respelled model"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DumpTexts d = SmallDumps();
    if (c.in_the_dictionary)
      d.ca_generator += "--\n" + AttOf({{"mentar<vblex><inf>", "mentar"}, {"mentar<vblex><prs><p1><sg>", "menti"}});
    d.ca_words = "mentar  cantar<vblex><inf>  ti/xi\n";
    TempDir dir;
    const ImportReport report = Import(d, dir.path(), 2);
    EXPECT_TRUE(report.kept.items().contains(c.counted));
    const int mentar = CatalanModel(dir, "mentar");
    EXPECT_NE(0, mentar);
    EXPECT_NE(CatalanModel(dir, "cantar"), mentar);
    Table vbmodval(dir.File("d_vbmodval_ModelPersona.db"));
    for (const auto& [persona, ending] : {std::pair{"INF", "tar"}, std::pair{"PRS1", "xi"}, std::pair{"PRI3", "ta"}}) {
      SCOPED_TRACE(persona);
      RSet model(vbmodval);
      model.Index({3, 8});
      model.Seek({mentar, persona});
      ASSERT_FALSE(model.noesta);
      EXPECT_EQ(ending, model("Termin").TextOr());
    }
  }
}

// A hand-made Spanish word is a source entry of the d_ set and a target of
// the i_ set, with its model's forms on its own stem; the hand-made
// translations join it with a hand-made Catalan word both ways.  A word
// that only the generator writes, which the analyser does not read, is the
// dictionary's entry, whose forms the row makes source forms.
TEST(ImportHandWordsTest, AHandMadeSpanishWordIsTranslatedByAHandMadeTranslation) {
  const auto count = [](const std::map<std::string, Problems::Item>& items, const std::string& reason) {
    const auto it = items.find(reason);
    return it == items.end() ? 0u : it->second.count;
  };
  const struct {
    bool generated;         // the generator alone writes masa and masas
    unsigned added, read;   // the counts of the report
  } kCases[] = {
      {false, 1, 0},
      {true, 0, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.generated ? "generated" : "new");
    DumpTexts d = SmallDumps();
    if (c.generated)
      d.es_generator += "--\n" + AttOf({{"masa<n><f><sg>", "masa"}, {"masa<n><f><pl>", "masas"}});
    d.es_words = "masa  casa<n>\n";
    d.ca_words = "massa  casa<n>\n";
    d.es_ca_translations = "masa<n>  massa<n>\n";
    d.ca_es_translations = "massa<n>  masa<n>\n";
    TempDir dir;
    const ImportReport report = Import(d, dir.path(), 2);
    EXPECT_EQ((std::map<long long, std::string>{{host::FLX_FSIN, "massa"}, {host::FLX_FPLU, "masses"}}),
              FirstTargetForms(dir, "masas"));
    EXPECT_EQ((std::map<long long, std::string>{{host::FLX_FSIN, "masa"}, {host::FLX_FPLU, "masas"}}),
              FirstTargetForms(dir, "masses", 'i'));
    EXPECT_EQ(c.added, count(report.kept.items(), "Spanish: hand-made word, inflected like its model"));
    EXPECT_EQ(c.read, count(report.kept.items(),
                            "hand-made word the analyser lacked, its forms read as the dictionary's entry"));
    // Without the Spanish list the translation has no source form.
    d.es_words.clear();
    TempDir plain;
    Import(d, plain.path(), 2);
    EXPECT_TRUE(FirstTargetForms(plain, "masas").empty());
  }
}

TEST(ImportRankingTest, AMalformedHandMadeTranslationNamesItsLine) {
  const struct {
    std::string_view text, error;
  } kCases[] = {
      {"comando<n>", "t:1: a source analysis and its translation expected"},
      {"# c\ncomando<n> ordre<n> mode<n>", "t:2: a source analysis and its translation expected"},
      {"comando ordre<n>", "t:1: not an analysis"},
      {"<n> ordre<n>", "t:1: not an analysis"},
      {"comando<n><> ordre<n>", "t:1: not an analysis"},
      {"comando<n ordre<n>", "t:1: not an analysis"},
      {"comando<n> ordre<n>\ncomando<n> mode<n>", "t:2: comando<n> is given twice"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      ParseHandTranslations(c.text, "t");
      ADD_FAILURE() << "no error";
    } catch (const host::ValueError& e) {
      EXPECT_TRUE(std::string_view(e.what()).starts_with(c.error)) << e.what();
    }
  }
  EXPECT_EQ((std::vector<HandTranslation>{{"comando", "<n><m>", "ordre", "<n><f>"}}),
            ParseHandTranslations("\r\n  comando<n><m>\tordre<n><f>\r\n", "t"));
}

TEST(ImportRankingTest, TheVarietysOwnLemmasAreTargetsAtTheDialectalLevel) {
  DumpTexts d = SmallDumps();
  d.es_analyser += "--\n" + AttOf({{"ni\xC3\xB1o", "ni\xC3\xB1o<n><m><sg>"}, {"Ayora", "Ayora<np><loc>"},
                                    {"nacer", "nacer<vblex><inf>"}, {"tener", "tener<vblex><inf>"}});
  d.es_generator += "--\n" + AttOf({{"nacer<vblex><inf>", "nacer"}, {"tener<vblex><inf>", "tener"}});
  d.ca_analyser += "--\n" + AttOf({{"nen", "nen<n><m><sg>"}, {"xiquet", "xiquet<n><m><sg>"},
                                    {"Aiora", "Aiora<np><loc>"}, {"Ayora", "Ayora<np><ant>"},
                                    {"n" E_ACUTE "ixer", "n" E_ACUTE "ixer<vblex><inf>"},
                                    {"n" A_GRAVE "ixer", "n" E_ACUTE "ixer<vblex><inf>"},
                                    {"tenir", "tenir<vblex><inf>"}, {"tindre", "tenir<vblex><inf>"}});
  d.ca_generator += "--\n" + AttOf({{"n" E_ACUTE "ixer<vblex><inf>", "n" E_ACUTE "ixer"},
                                     {"tenir<vblex><inf>", "tenir"}});
  // The Valencian generator writes the verb's further spelling (néixer:
  // nàixer), the variety's own target of the verb's source; tindre is left
  // to the option of the second rendering of tener.
  d.ca_valencian_generator += "--\n" + AttOf({{"n" E_ACUTE "ixer<vblex><inf>", "n" A_GRAVE "ixer"},
                                               {"tenir<vblex><inf>", "tindre"}});
  d.es_ca_bilingual += "--\n" + AttOf({{"ni\xC3\xB1o<n>", "nen<n>"}, {"Ayora<np>", "Aiora<np>"},
                                        {"nacer<vblex>", "n" E_ACUTE "ixer<vblex>"},
                                        {"tener<vblex>", "tenir<vblex>"}});
  // The Valencian dictionary: its own lemma, the Spanish name of a town, and
  // a pair it shares with the standard one.
  d.es_ca_valencian_bilingual =
      AttOf({{"ni\xC3\xB1o<n>", "xiquet<n>"}, {"Ayora<np>", "Ayora<np>"}, {"casa<n>", "casa<n>"}});
  TempDir dir;
  const ImportReport report = Import(d, dir.path(), 2);
  Table oriflex(dir.File("d_oriflex_IdOriFlex.db")), by_form(dir.File("d_oriflex_VeuOri.db"), true);
  zungen::AttachSecondary(oriflex, by_form, [](std::string_view, std::string_view t) { return KeyOf(t, "VeuOri"); });
  Table metabas(dir.File("d_metabas_IdMeta.db")), by_ori(dir.File("d_metabas_IdOri.db"), true);
  zungen::AttachSecondary(metabas, by_ori, [](std::string_view, std::string_view t) { return KeyOf(t, "IdOri"); });
  Table metaflex(dir.File("d_metaflex_IdMetaFlex.db"));
  const struct {
    std::string_view form;
    std::vector<std::pair<std::string, long long>> targets;  // first form, level; in IdMeta order
  } kCases[] = {
      {"ni\xF1o", {{"nen", host::optstandard}, {"xiquet", host::optdialectal}}},
      {"Ayora", {{"Aiora", host::optstandard}}},  // a name: no lemma of the variety
      {"casa", {{"casa", host::optstandard}}},
      {"nacer", {{"n\xE9ixer", host::optstandard}, {"n\xE0ixer", host::optdialectal}}},
      {"tener", {{"tenir", host::optstandard}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    RSet source(by_form), lemmas(by_ori);
    source.Seek({c.form});
    ASSERT_FALSE(source.noesta);
    lemmas.Select({source("IdOri")});
    std::vector<std::pair<std::string, long long>> got;
    for (const Row& row : lemmas.t) {
      RSet word(metaflex);
      word.Seek({row.At("IdMeta"), 0});
      got.emplace_back(word("Veu").TextOr(), row.At("NivellDeLlenguatge").IntOr(0));
    }
    EXPECT_EQ(c.targets, got);
  }
  const auto kept = report.kept.items().find("d set: the variety's own target lemma, at the dialectal level");
  ASSERT_NE(kept, report.kept.items().end());
  EXPECT_EQ(1u, kept->second.count);
}

TEST(ImportFaultTest, ALemmaWithAStrayBlankIsLeftOut) {
  DumpTexts d = SmallDumps();
  // The generator makes "triada s" of the lemma "triada ": no word "triada" comes of it.
  d.es_generator += "--\n" + AttOf({{"triada <n><f><sg>", "triada "}, {"triada <n><f><pl>", "triada s"},
                                     {"  doble<adj><mf><sg>", "  doble"}});
  TempDir dir;
  const ImportReport report = Import(d, dir.path(), 2);
  Table metaflex(dir.File("i_metaflex_IdMetaFlex.db")), by_form(dir.File("i_metaflex_Veu.db"), true);
  zungen::AttachSecondary(metaflex, by_form, [](std::string_view, std::string_view t) { return KeyOf(t, "Veu"); });
  for (const std::string_view word : {"triada", "triada ", "s", "doble"}) {
    SCOPED_TRACE(word);
    RSet form(by_form);
    form.Select({word});
    EXPECT_TRUE(form.t.empty());
  }
  const auto it = report.problems.items().find("Spanish: lemma with a stray blank, left out");
  ASSERT_NE(it, report.problems.items().end());
  EXPECT_EQ(3u, it->second.count);
}

TEST(ImportErrorTest, AMalformedDumpLineNamesTheDumpAndTheLine) {
  TempDir dir;
  DumpTexts d = SmallDumps();
  d.es_analyser = "0\t1\tc\tc\n1\t2\ta\n2\n";
  try {
    Import(d, dir.path(), 1);
    FAIL() << "no error";
  } catch (const host::ValueError& e) {
    EXPECT_EQ(std::string("es.analyser.att:2: an arc needs a target state, an input and an output symbol"), e.what());
  }
}

// --- Doubtful words --------------------------------------------------------

// Spanish forms read as a noun or an adjective and as a verb (llama, llamas,
// vino, seco, also a proper noun; debe, a masculine noun beside a third person),
// as a proper and a common noun (barco), with renderings that differ or not
// (cura), with an adverb reading too (tarde), or as a participle and a first
// person of another verb (visto).
DumpTexts DoubtfulDumps() {
  DumpTexts d;
  d.es_analyser = AttOf({
      {"llama", "llama<n><f><sg>"},         {"llama", "llamar<vblex><pri><p3><sg>"},
      {"llamas", "llama<n><f><pl>"},        {"llamas", "llamar<vblex><pri><p2><sg>"},
      {"llamar", "llamar<vblex><inf>"},     {"vino", "vino<n><m><sg>"},
      {"vino", "venir<vblex><ifi><p3><sg>"}, {"venir", "venir<vblex><inf>"},
      {"seco", "seco<adj><m><sg>"},         {"seco", "secar<vblex><pri><p1><sg>"},
      {"secado", "secar<vblex><pp><m><sg>"}, {"secado", "seco<adj><m><sg>"},
      {"secar", "secar<vblex><inf>"},       {"cura", "cura<n><f><sg>"},
      {"cura", "curar<vblex><pri><p3><sg>"}, {"curar", "curar<vblex><inf>"},
      {"tarde", "tarde<n><f><sg>"},         {"tarde", "tarde<adv>"},
      {"tarde", "tardar<vblex><prs><p3><sg>"}, {"tardar", "tardar<vblex><inf>"},
      {"barco", "barco<n><m><sg>"},         {"Barco", "Barco<np><loc>"},
      {"Seco", "Seco<np><ant>"},            {"debe", "debe<n><m><sg>"},
      {"debe", "deber<vblex><pri><p3><sg>"}, {"deber", "deber<vblex><inf>"},
      {"deber", "deber<n><m><sg>"},
      {"visto", "ver<vblex><pp><m><sg>"},   {"visto", "vestir<vblex><pri><p1><sg>"},
      {"ver", "ver<vblex><inf>"},           {"vestir", "vestir<vblex><inf>"},
      {"Par" I_ACUTE "s", "Par" I_ACUTE "s<np><loc>"}, {"par" I_ACUTE "s", "parir<vblex><pri><p2><pl>"},
      {"parir", "parir<vblex><inf>"},
      {"llamada", "llamada<n><f><sg>"},     {"llamada", "llamar<vblex><pp><f><sg>"},
      {"llamados", "llamado<n><m><pl>"},    {"llamados", "llamar<vblex><pp><m><pl>"},
      {"secada", "seco<adj><f><sg>"},       {"secada", "secar<vblex><pp><f><sg>"},
      {"morada", "morada<n><f><sg>"},       {"morada", "morado<adj><f><sg>"},
      {"morada", "morar<vblex><pp><f><sg>"}, {"morar", "morar<vblex><inf>"},
      // names of persons that are common words: an adjective, a noun
      {"Moreno", "Moreno<np><ant>"},        {"moreno", "moreno<adj><m><sg>"},
      {"\xC3\x81" "ngel", "\xC3\x81" "ngel<np><ant>"}, {"\xC3\xA1" "ngel", "\xC3\xA1" "ngel<n><m><sg>"},
  });
  d.es_generator = AttOf({
      {"llamar<vblex><inf>", "llamar"},     {"llamar<vblex><pri><p3><sg>", "llama"},
      {"llamar<vblex><pri><p2><sg>", "llamas"}, {"venir<vblex><inf>", "venir"},
      {"venir<vblex><ifi><p3><sg>", "vino"}, {"secar<vblex><inf>", "secar"},
      {"secar<vblex><pri><p1><sg>", "seco"}, {"secar<vblex><pp><m><sg>", "secado"},
      {"curar<vblex><inf>", "curar"},       {"curar<vblex><pri><p3><sg>", "cura"},
      {"tardar<vblex><inf>", "tardar"},     {"tardar<vblex><prs><p3><sg>", "tarde"},
      {"deber<vblex><inf>", "deber"},       {"deber<vblex><pri><p3><sg>", "debe"},
      {"ver<vblex><inf>", "ver"},           {"ver<vblex><pp><m><sg>", "visto"},
      {"vestir<vblex><inf>", "vestir"},     {"vestir<vblex><pri><p1><sg>", "visto"},
      {"parir<vblex><inf>", "parir"},       {"parir<vblex><pri><p2><pl>", "par" I_ACUTE "s"},
      {"morar<vblex><inf>", "morar"},       {"morar<vblex><pp><f><sg>", "morada"},
  });
  d.ca_analyser = AttOf({
      {"flama", "flama<n><f><sg>"}, {"flames", "flama<n><f><pl>"}, {"cridar", "cridar<vblex><inf>"},
      {"vi", "vi<n><m><sg>"},       {"venir", "venir<vblex><inf>"},   {"sec", "sec<adj><m><sg>"},
      {"assecar", "assecar<vblex><inf>"}, {"cura", "cura<n><f><sg>"}, {"curar", "curar<vblex><inf>"},
      {"tarda", "tarda<n><f><sg>"}, {"tard", "tard<adv>"},           {"trigar", "trigar<vblex><inf>"},
      {"vaixell", "vaixell<n><m><sg>"}, {"Barco", "Barco<np><loc>"},
      {"Seco", "Seco<np><ant>"},    {"deure", "deure<n><m><sg>"},  {"deure", "deure<vblex><inf>"},
      {"obligaci" "\xC3\xB3", "obligaci" "\xC3\xB3" "<n><f><sg>"},
      {"veure", "veure<vblex><inf>"}, {"vestir", "vestir<vblex><inf>"},
      {"Par" I_ACUTE "s", "Par" I_ACUTE "s<np><loc>"}, {"parir", "parir<vblex><inf>"},
      {"crida", "crida<n><f><sg>"}, {"crides", "crida<n><f><pl>"}, {"seca", "sec<adj><f><sg>"},
      {"estatge", "estatge<n><m><sg>"}, {"morada", "morat<adj><f><sg>"}, {"habitar", "habitar<vblex><inf>"},
      {"bru", "bru<adj><m><sg>"},   {"Moreno", "Moreno<np><ant>"},
      {"\xC3\xA0" "ngel", "\xC3\xA0" "ngel<n><m><sg>"}, {"\xC3\x81" "ngel", "\xC3\x81" "ngel<np><ant>"},
  });
  d.ca_generator = AttOf({
      {"flama<n><f><sg>", "flama"},         {"flama<n><f><pl>", "flames"},
      {"cridar<vblex><inf>", "cridar"},     {"cridar<vblex><pri><p3><sg>", "crida"},
      {"cridar<vblex><pri><p2><sg>", "crides"}, {"venir<vblex><inf>", "venir"},
      {"venir<vblex><ifi><p3><sg>", "vingu" E_ACUTE}, {"assecar<vblex><inf>", "assecar"},
      {"assecar<vblex><pri><p1><sg>", "asseco"}, {"assecar<vblex><pp><m><sg>", "assecat"},
      {"curar<vblex><inf>", "curar"},       {"curar<vblex><pri><p3><sg>", "cura"},
      {"trigar<vblex><inf>", "trigar"},     {"trigar<vblex><prs><p3><sg>", "trigui"},
      {"deure<n><m><sg>", "deure"},         {"deure<vblex><inf>", "deure"},
      {"obligaci" "\xC3\xB3" "<n><f><sg>", "obligaci" "\xC3\xB3"},
      {"deure<vblex><pri><p3><sg>", "deu"}, {"veure<vblex><inf>", "veure"},
      {"veure<vblex><pp><m><sg>", "vist"},  {"vestir<vblex><inf>", "vestir"},
      {"vestir<vblex><pri><p1><sg>", "vesteixo"},
      {"parir<vblex><inf>", "parir"},       {"parir<vblex><pri><p2><pl>", "pariu"},
      {"crida<n><f><sg>", "crida"},         {"crida<n><f><pl>", "crides"},
      {"cridar<vblex><pp><f><sg>", "cridada"}, {"cridar<vblex><pp><m><pl>", "cridats"},
      {"sec<adj><f><sg>", "seca"},          {"assecar<vblex><pp><f><sg>", "assecada"},
      {"estatge<n><m><sg>", "estatge"},     {"morat<adj><f><sg>", "morada"},
      {"habitar<vblex><inf>", "habitar"},   {"habitar<vblex><pp><f><sg>", "habitada"},
      {"bru<adj><m><sg>", "bru"},           {"\xC3\xA0" "ngel<n><m><sg>", "\xC3\xA0" "ngel"},
  });
  d.es_ca_bilingual = AttOf({
      {"llama<n>", "flama<n>"},    {"llamar<vblex>", "cridar<vblex>"}, {"vino<n>", "vi<n>"},
      {"venir<vblex>", "venir<vblex>"}, {"seco<adj>", "sec<adj>"},     {"secar<vblex>", "assecar<vblex>"},
      {"cura<n>", "cura<n>"},      {"curar<vblex>", "curar<vblex>"},   {"tarde<n>", "tarda<n>"},
      {"tarde<adv>", "tard<adv>"}, {"tardar<vblex>", "trigar<vblex>"}, {"barco<n>", "vaixell<n>"},
      {"Barco<np>", "Barco<np>"},  {"Seco<np>", "Seco<np>"},     {"debe<n>", "deure<n>"},
      {"deber<n>", "obligaci" "\xC3\xB3" "<n>"},
      {"deber<vblex>", "deure<vblex>"}, {"ver<vblex>", "veure<vblex>"}, {"vestir<vblex>", "vestir<vblex>"},
      {"Par" I_ACUTE "s<np>", "Par" I_ACUTE "s<np>"}, {"parir<vblex>", "parir<vblex>"},
      {"llamada<n>", "crida<n>"},  {"llamado<n>", "crida<n>"},
      {"morada<n>", "estatge<n>"}, {"morado<adj>", "morat<adj>"}, {"morar<vblex>", "habitar<vblex>"},
      {"moreno<adj>", "bru<adj>"}, {"Moreno<np>", "Moreno<np>"},
      {"\xC3\xA1" "ngel<n>", "\xC3\xA0" "ngel<n>"}, {"\xC3\x81" "ngel<np>", "\xC3\x81" "ngel<np>"},
  });
  d.ca_es_bilingual = AttOf({{"flama<n>", "llama<n>"}});
  return d;
}

TEST(ImportDoubtfulWordsTest, DerivesTheRowsAndTakesTheHandMadeOnes) {
  DumpTexts dumps = DoubtfulDumps();
  dumps.d_doubtful =
      "# replaces the derived row, and adds a word\n"
      "{'PaClau': 'vino', 'Regla': '1a', 'Alt1': 'vi', 'Alt2': 'va venir', 'AltCanviar': False}\n"
      "{'PaClau': 'as\xED', 'Regla': '8', 'Alt1': 'aix\xED', 'Alt2': 'aixina', 'Alt3': 'as\xED'}\n";
  ImportReport report;
  std::map<std::string, Row> rows;
  for (const TableRows& table : ConvertDumps(dumps, report))
    if (table.name == "d_padubt")
      table_builder::ForEachLine(table.text, [&](std::string_view line, std::size_t) {
        const Row row = zungen::ParseRecordText(line);
        rows[std::string(row.At("PaClau").TextOr())] = row;
      });
  const std::map<std::string, Row> kWant = {
      // la flama / ella crida: the code by the noun's article (la: 1b); a
      // third person of the present proposes the verb, a second person the noun.
      {"llama", {{"PaClau", "llama"}, {"Regla", "1b"}, {"Alt1", "flama"}, {"Alt2", "crida"}, {"AltCanviar", 1}}},
      {"llamas", {{"PaClau", "llamas"}, {"Regla", "1d"}, {"Alt1", "flames"}, {"Alt2", "crides"}, {"AltCanviar", 0}}},
      // el deure / es deu: a masculine noun (1a) and a third person, proposed
      {"debe", {{"PaClau", "debe"}, {"Regla", "1a"}, {"Alt1", "deure"}, {"Alt2", "deu"}, {"AltCanviar", 1}}},
      // the participle but after a weak pronoun
      {"visto", {{"PaClau", "visto"}, {"Regla", "6"}, {"Alt1", "vist"}, {"Alt2", "vesteixo"}, {"Alt3", "vist"}}},
      // the adjective's rules, also beside a proper noun; a first person
      // proposes the adjective, a participle the verb
      {"seco", {{"PaClau", "seco"}, {"Regla", "3a"}, {"Alt1", "sec"}, {"Alt2", "asseco"}, {"AltCanviar", 0}}},
      {"secado", {{"PaClau", "secado"}, {"Regla", "3a"}, {"Alt1", "sec"}, {"Alt2", "assecat"}, {"AltCanviar", 1}}},
      {"secada", {{"PaClau", "secada"}, {"Regla", "3b"}, {"Alt1", "seca"}, {"Alt2", "assecada"}, {"AltCanviar", 1}}},
      // beside a noun a feminine participle proposes the noun (Llamadas:
      // Crides), a masculine plural the participle (los archivos procesados)
      {"llamada", {{"PaClau", "llamada"}, {"Regla", "1b"}, {"Alt1", "crida"}, {"Alt2", "cridada"}, {"AltCanviar", 0}}},
      {"llamados", {{"PaClau", "llamados"}, {"Regla", "1c"}, {"Alt1", "crides"}, {"Alt2", "cridats"}, {"AltCanviar", 1}}},
      // a feminine participle that is also a noun and an adjective apart: the
      // adjective after a noun (una flor morada), else the noun (la morada)
      {"morada", {{"PaClau", "morada"}, {"Regla", "4"}, {"Alt1", "morada"}, {"Alt2", "estatge"}}},
      {"barco", {{"PaClau", "barco"}, {"Regla", "2"}, {"Alt1", "Barco"}, {"Alt2", "vaixell"}}},
      // a place name that is also a verb form of another entry: a capital decides
      {"par\xEDs", {{"PaClau", "par\xEDs"}, {"Regla", "2"}, {"Alt1", "Par\xEDs"}, {"Alt2", "pariu"}}},
      // a person's name that is a noun too: a capital decides; one that is
      // an adjective (Moreno, moreno) is left to dictionary translation
      {"\xE1ngel", {{"PaClau", "\xE1ngel"}, {"Regla", "2"}, {"Alt1", "\xC1ngel"}, {"Alt2", "\xE0ngel"}}},
      // hand-made: the derived vino (1a, vi, va venir, proposing the verb) is replaced
      {"vino", {{"PaClau", "vino"}, {"Regla", "1a"}, {"Alt1", "vi"}, {"Alt2", "va venir"}, {"AltCanviar", 0}}},
      {"as\xED", {{"PaClau", "as\xED"}, {"Regla", "8"}, {"Alt1", "aix\xED"}, {"Alt2", "aixina"}, {"Alt3", "as\xED"}}},
  };  // cura translates alike either way; tarde has an adverb reading too
  EXPECT_EQ(kWant, rows);

  const auto& kept = report.kept.items();
  const auto count = [&](const std::string& what) {
    const auto it = kept.find("d set: " + what);
    return it == kept.end() ? 0u : it->second.count;
  };
  EXPECT_EQ(2u, count("doubtful-word rows of code 1a"));  // debe; vino, the hand-made row
  EXPECT_EQ(2u, count("doubtful-word rows of code 1b"));  // llama, llamada
  EXPECT_EQ(1u, count("doubtful-word rows of code 1c"));
  EXPECT_EQ(1u, count("doubtful-word rows of code 3b"));
  EXPECT_EQ(1u, count("doubtful-word rows of code 6"));
  EXPECT_EQ(1u, count("doubtful-word rows of code 4"));
  EXPECT_EQ(2u, count("doubtful-word rows of code 3a"));
  EXPECT_EQ(1u, count("doubtful-word rows of code 8"));
  EXPECT_EQ(2u, count("hand-made doubtful-word rows"));
  EXPECT_EQ(1u, count("hand-made doubtful-word rows replacing derived ones"));
  const auto& problems = report.problems.items();
  const auto tarde = problems.find("d set: doubtful word with a function-word reading, left to hand-made rows");
  ASSERT_NE(tarde, problems.end());
  EXPECT_EQ(1u, tarde->second.count);
  const auto moreno = problems.find("d set: proper noun that is a common word too, left to dictionary translation");
  ASSERT_NE(moreno, problems.end());
  EXPECT_EQ(1u, moreno->second.count);
  // el deber, para deber: an infinitive is left to dictionary translation
  const auto deber = problems.find("d set: infinitive that is also a noun, left to dictionary translation");
  ASSERT_NE(deber, problems.end());
  EXPECT_EQ(1u, deber->second.count);
  EXPECT_NE(FormatReport(report).find("doubtful-word rows of code 2"), std::string::npos);
}

// Catalan forms read as a noun and as a verb (vol: el vol, ell vol; sou: el
// sou, vosaltres sou; prem: the imperative of prémer and a present), and
// as a proper and a common noun (Font, font), for the Catalan-to-Spanish set.
DumpTexts CatalanDoubtfulDumps() {
  DumpTexts d;
  d.ca_analyser = AttOf({
      {"vol", "vol<n><m><sg>"},      {"vol", "voler<vblex><pri><p3><sg>"}, {"voler", "voler<vblex><inf>"},
      {"sou", "sou<n><m><sg>"},      {"sou", "ser<vblex><pri><p2><pl>"},   {"ser", "ser<vblex><inf>"},
      {"font", "font<n><f><sg>"},    {"Font", "Font<np><cog>"},
  });
  d.ca_generator = AttOf({
      {"voler<vblex><inf>", "voler"}, {"voler<vblex><pri><p3><sg>", "vol"},
      {"ser<vblex><inf>", "ser"},     {"ser<vblex><pri><p2><pl>", "sou"},
  });
  d.es_analyser = AttOf({
      {"vuelo", "vuelo<n><m><sg>"}, {"querer", "querer<vblex><inf>"}, {"sueldo", "sueldo<n><m><sg>"},
      {"ser", "ser<vblex><inf>"},   {"fuente", "fuente<n><f><sg>"},   {"Font", "Font<np><cog>"},
  });
  d.es_generator = AttOf({
      {"querer<vblex><inf>", "querer"}, {"querer<vblex><pri><p3><sg>", "quiere"},
      {"ser<vblex><inf>", "ser"},       {"ser<vblex><pri><p2><pl>", "sois"},
  });
  d.ca_es_bilingual = AttOf({
      {"vol<n>", "vuelo<n>"},  {"voler<vblex>", "querer<vblex>"}, {"sou<n>", "sueldo<n>"},
      {"ser<vblex>", "ser<vblex>"}, {"font<n>", "fuente<n>"},     {"Font<np>", "Font<np>"},
  });
  d.es_ca_bilingual = AttOf({{"vuelo<n>", "vol<n>"}});
  return d;
}

TEST(ImportDoubtfulWordsTest, TheCatalanSetGetsItsOwnRows) {
  DumpTexts dumps = CatalanDoubtfulDumps();
  dumps.i_doubtful = "{'PaClau': 'molt', 'Regla': '5', 'Alt1': 'muy', 'Alt2': 'mucho'}\n";
  ImportReport report;
  std::map<std::string, Row> rows;
  for (const TableRows& table : ConvertDumps(dumps, report))
    if (table.name == "i_padubt")
      table_builder::ForEachLine(table.text, [&](std::string_view line, std::size_t) {
        const Row row = zungen::ParseRecordText(line);
        rows[std::string(row.At("PaClau").TextOr())] = row;
      });
  const std::map<std::string, Row> kWant = {
      // a third person beside a noun: the verb proposed
      {"vol", {{"PaClau", "vol"}, {"Regla", "1a"}, {"Alt1", "vuelo"}, {"Alt2", "quiere"}, {"AltCanviar", 1}}},
      // the plural second person addresses the reader: the verb proposed
      {"sou", {{"PaClau", "sou"}, {"Regla", "1a"}, {"Alt1", "sueldo"}, {"Alt2", "sois"}, {"AltCanviar", 1}}},
      {"molt", {{"PaClau", "molt"}, {"Regla", "5"}, {"Alt1", "muy"}, {"Alt2", "mucho"}}},
  };  // font: a surname is left to dictionary translation
  EXPECT_EQ(kWant, rows);
  const auto& problems = report.problems.items();
  const auto font = problems.find("i set: proper noun that is a common word too, left to dictionary translation");
  ASSERT_NE(font, problems.end());
  EXPECT_EQ(1u, font->second.count);
  EXPECT_NE(report.kept.items().find("i set: hand-made doubtful-word rows"), report.kept.items().end());
}

// A word that a hand-made translation translates is read before the other
// entries of its form (fons, the background: fondo, before the plural of
// fon, fonio), in the look-up and in the doubtful-word row of the form (fons
// is also a person of fondre); a Spanish noun and adjective that a
// hand-made row names as a noun of one gender is that noun (la mida: el
// tamaño, not the adjective's tamaña).
TEST(ImportDoubtfulWordsTest, TheWordOfAHandMadeTranslationIsReadFirst) {
  DumpTexts d = CatalanDoubtfulDumps();
  d.ca_analyser += "--\n" + AttOf({
      {"fon", "fon<n><m><sg>"},    {"fons", "fon<n><m><pl>"},    {"fons", "fons<n><m><sp>"},
      {"fons", "fondre<vblex><pri><p2><sg>"}, {"fondre", "fondre<vblex><inf>"},
      {"mida", "mida<n><f><sg>"},  {"mides", "mida<n><f><pl>"},
  });
  d.ca_generator += "--\n" + AttOf({{"fondre<vblex><inf>", "fondre"}, {"fondre<vblex><pri><p2><sg>", "fons"}});
  d.es_analyser += "--\n" + AttOf({
      {"fondo", "fondo<n><m><sg>"},   {"fondos", "fondo<n><m><pl>"}, {"fonio", "fonio<n><m><sg>"},
      {"fonios", "fonio<n><m><pl>"},  {"fundir", "fundir<vblex><inf>"}, {"medida", "medida<n><f><sg>"},
      {"medidas", "medida<n><f><pl>"},
      {"tama" N_TILDE "o", "tama" N_TILDE "o<n><m><sg>"}, {"tama" N_TILDE "os", "tama" N_TILDE "o<n><m><pl>"},
      {"tama" N_TILDE "o", "tama" N_TILDE "o<adj><m><sg>"}, {"tama" N_TILDE "a", "tama" N_TILDE "o<adj><f><sg>"},
      {"tama" N_TILDE "os", "tama" N_TILDE "o<adj><m><pl>"}, {"tama" N_TILDE "as", "tama" N_TILDE "o<adj><f><pl>"},
  });
  d.es_generator += "--\n" + AttOf({{"fundir<vblex><inf>", "fundir"}, {"fundir<vblex><pri><p2><sg>", "fundes"}});
  d.ca_es_bilingual += "--\n" + AttOf({{"fon<n>", "fonio<n>"}, {"fons<n>", "fondo<n>"},
                                        {"fondre<vblex>", "fundir<vblex>"}, {"mida<n>", "medida<n>"}});
  const std::map<long long, std::string> kFonio{{host::FLX_MSIN, "fonio"}, {host::FLX_MPLU, "fonios"}};
  const std::map<long long, std::string> kFondo{{host::FLX_MSIN, "fondo"}, {host::FLX_MPLU, "fondos"}};
  const std::map<long long, std::string> kTamanoNoun{{host::FLX_MSIN, "tama" N_TILDE_1252 "o"},
                                                     {host::FLX_MPLU, "tama" N_TILDE_1252 "os"}};
  const std::map<long long, std::string> kTamano{
      {host::FLX_MSIN, "tama" N_TILDE_1252 "o"}, {host::FLX_FSIN, "tama" N_TILDE_1252 "a"},
      {host::FLX_MPLU, "tama" N_TILDE_1252 "os"}, {host::FLX_FPLU, "tama" N_TILDE_1252 "as"}};
  const struct {
    std::string_view hand_made;
    std::map<long long, std::string> fons, mida;  // the forms of their first targets
    long long mida_part;                          // and the class of mida's
    std::string_view alt1;                        // the noun of the doubtful row of fons
  } kCases[] = {
      {"", kFonio, {{host::FLX_FSIN, "medida"}, {host::FLX_FPLU, "medidas"}}, host::PART_SUBS, "fonios"},
      // Without a gender the target keeps the form's (la tamaña).  Read
      // first, fons is a noun of both numbers, which the article before it
      // gives its number (els fons: los fondos): no row, dictionary
      // translation serves it.
      {"fons<n>  fondo<n>\nmida<n>  tama" N_TILDE_1252 "o<n>\n", kFondo, kTamano, host::PART_SUBSADJ, ""},
      {"mida<n><f>  tama" N_TILDE_1252 "o<n><m>\n", kFonio, kTamanoNoun, host::PART_SUBS, "fonios"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.hand_made);
    d.ca_es_translations = std::string(c.hand_made);
    TempDir dir;
    ImportReport report;
    Import(d, dir.path(), 2);
    long long part = -1;
    EXPECT_EQ(c.fons, FirstTargetForms(dir, "fons", 'i'));
    EXPECT_EQ(c.mida, FirstTargetForms(dir, "mida", 'i', &part));
    EXPECT_EQ(c.mida_part, part);
    std::string alt1;
    for (const TableRows& table : ConvertDumps(d, report))
      if (table.name == "i_padubt")
        table_builder::ForEachLine(table.text, [&](std::string_view line, std::size_t) {
          const Row row = zungen::ParseRecordText(line);
          if (row.At("PaClau").TextOr() == "fons") alt1 = row.At("Alt1").TextOr();
        });
    EXPECT_EQ(c.alt1, alt1);
    const auto& problems = report.problems.items();
    EXPECT_EQ(c.alt1.empty(),
              problems.contains("i set: noun of both numbers that is also a verb form, left to dictionary translation"));
  }
}

TEST(ImportDoubtfulWordsTest, AMalformedHandMadeRowNamesItsLine) {
  DumpTexts dumps = DoubtfulDumps();
  dumps.d_doubtful = "# a comment\n{'Regla': '8', 'Alt1': 'x'}\n";
  ImportReport report;
  try {
    ConvertDumps(dumps, report);
    FAIL() << "no error";
  } catch (const host::ValueError& e) {
    EXPECT_EQ(std::string("d set: hand-made doubtful words:2: no PaClau"), e.what());
  }
}

}  // namespace
}  // namespace importer

namespace importer {
namespace {

#define A_ACUTE "\xC3\xA1"
#define O_ACUTE "\xC3\xB3"

// The set phrases of the Spanish-to-Catalan set from a few multi-word
// entries, and the hand-made rows before them.
TEST(ImportPhrasesTest, MultiWordEntriesBecomeSetPhrasesFiledUnderTheirRarestWord) {
  const AttFile analyser(AttOf({
      {"a pie de p" A_ACUTE "gina", "a pie de p" A_ACUTE "gina<adv>"},
      {"sin embargo", "sin embargo<adv>"},
      {"echo de menos", "echar<vblex><pri><p1><sg># de menos"},
      {"echamos de menos", "echar<vblex><ifi><p1><pl># de menos"},  // also a present: that one wins
      {"echamos de menos", "echar<vblex><pri><p1><pl># de menos"},
      {"ech" O_ACUTE " de menos", "echar<vblex><ifi><p3><sg># de menos"},
      {"tiene que", "tener<vbmod><pri><p3><sg># que"},  // left to the verb rule of tener
      {"debe de", "deber<vbmod><pri><p3><sg># de"},
      {"lo que", "lo que<rel>"},
      {"Caja Madrid", "Caja Madrid<np>"},
      {"C" O_ACUTE "rdoba (Argentina)", "C" O_ACUTE "rdoba (Argentina)<np>"},
      {"de repente", "de repente<adv>"},
      {"de golpe", "de golpe<adv>"},
      {"pie", "pie<n><m><sg>"},
      // Three phrases share sue\xc3\xb1o: each goes under a word of its own.
      {"caer de sue\xc3\xb1o", "caer<vblex><inf># de sue\xc3\xb1o"},
      {"tener sue\xc3\xb1o", "tener<vblex><inf># sue\xc3\xb1o"},
      {"quitar el sue\xc3\xb1o", "quitar<vblex><inf># el sue\xc3\xb1o"},
  }), "es.analyser.att");
  const AttFile bilingual(AttOf({
      {"a pie de p" A_ACUTE "gina<adv>", "a peu de p" A_GRAVE "gina<adv>"},
      {"sin embargo<adv>", "no obstant aix" O_ACUTE "<adv>"},
      {"sin embargo<adv>", "tanmateix<adv>"},  // the reverse dictionary translates it back: preferred
      {"echar# de menos<vblex>", "trobar# a faltar<vblex>"},
      {"tener# que<vbmod>", "haver# de<vbmod>"},
      {"deber# de<vbmod>", "deure<vbmod>"},
      {"lo que<rel>", "el que<rel>"},
      {"Caja Madrid<np>", "Caja Madrid<np>"},
      {"C" O_ACUTE "rdoba (Argentina)<np>", "C" O_ACUTE "rdova (Argentina)<np>"},
      {"de golpe<adv>", "de cop<adv>"},
      {"caer# de sue\xc3\xb1o<vblex>", "caure# de son<vblex>"},
      {"tener# sue\xc3\xb1o<vblex>", "tenir# son<vblex>"},
      {"quitar# el sue\xc3\xb1o<vblex>", "treure# la son<vblex>"},
  }), "es-ca.bilingual.att");
  const AttFile reverse(AttOf({{"tanmateix<adv>", "sin embargo<adv>"}}), "ca-es.bilingual.att");
  const AttFile generator(AttOf({
      {"a peu de p" A_GRAVE "gina<adv>", "a peu de p" A_GRAVE "gina"},
      {"no obstant aix" O_ACUTE "<adv>", "no obstant aix" O_ACUTE},
      {"tanmateix<adv>", "tanmateix"},
      {"trobar<vblex><pri><p1><sg># a faltar", "trobo a faltar"},
      {"trobar<vblex><pri><p1><pl># a faltar", "trobem a faltar"},
      {"trobar<vblex><ifi><p1><pl># a faltar", "trobàrem a faltar"},
      {"trobar<vblex><inf># a faltar", "trobar a faltar"},
      {"anar<vaux><p3><sg>", "va"},
      {"haver<vbmod><pri><p3><sg># de", "ha de"},
      {"deure<vbmod><pri><p3><sg>", "deu"},
      {"el que<rel>", "el que"},
      {"Caja Madrid<np>", "Caja Madrid"},
      {"caure<vblex><inf># de son", "caure de son"},
      {"tenir<vblex><inf># son", "tenir son"},
      {"treure<vblex><inf># la son", "treure la son"},
  }), "ca.generator.att");
  const std::string oriflex =
      "{'IdOri': 1, 'Flexio': 0, 'VeuOri': 'pie'}\n{'IdOri': 2, 'Flexio': 0, 'VeuOri': 'página'}\n"
      "{'IdOri': 3, 'Flexio': 0, 'VeuOri': 'embargo'}\n{'IdOri': 4, 'Flexio': 0, 'VeuOri': 'menos'}\n"
      "{'IdOri': 5, 'Flexio': 0, 'VeuOri': 'que'}\n{'IdOri': 6, 'Flexio': 0, 'VeuOri': 'echar'}\n"
      "{'IdOri': 7, 'Flexio': 0, 'VeuOri': 'base'}\n{'IdOri': 8, 'Flexio': 0, 'VeuOri': 'golpe'}\n"
      "{'IdOri': 9, 'Flexio': 0, 'VeuOri': 'caer'}\n{'IdOri': 10, 'Flexio': 0, 'VeuOri': 'sueño'}\n"
      "{'IdOri': 11, 'Flexio': 0, 'VeuOri': 'tener'}\n{'IdOri': 12, 'Flexio': 0, 'VeuOri': 'quitar'}\n"
      "{'IdOri': 13, 'Flexio': 0, 'VeuOri': 'el'}\n{'IdOri': 14, 'Flexio': 0, 'VeuOri': 'debe'}\n";
  const std::string hand =
      "{'Clau': 'base', 'FrOri': 'en base a', 'FrMeta': 'sobre la base de', 'TradCorr': LOC_CORR}\n"
      "{'Clau': 'nivell', 'FrOri': 'a nivell de', 'FrMeta': 'pel que fa a', 'TradCorr': LOC_CORR}\n"
      // the same phrase as the dictionary's: the hand-made translation
      // replaces it; a checker's row of the same letters does not
      "{'Clau': 'pie', 'FrOri': 'a pie de página', 'FrMeta': 'a peu de plana', 'TradCorr': LOC_TRAD}\n"
      "{'Clau': 'embargo', 'FrOri': 'sin embargo', 'FrMeta': 'tanmateix', 'TradCorr': LOC_CORR}\n";
  Problems kept, problems;
  const TableRows rows = PhraseRows({'d', &analyser, &bilingual, &reverse, &generator, true, oriflex, hand}, kept, problems);

  EXPECT_EQ("d_frfetes", rows.name);
  std::vector<Row> got;
  table_builder::ForEachLine(rows.text, [&](std::string_view line, std::size_t) { got.push_back(zungen::ParseRecordText(line)); });
  const auto row = [](int id, std::string_view ori, std::string_view meta, int use = host::LOC_TRAD) {
    return Row{{"IdOri", id}, {"FrOri", ori}, {"FrMeta", meta}, {"TradCorr", use}};
  };
  ASSERT_FALSE(got.empty());
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(row(7, "en base a", "sobre la base de", host::LOC_CORR), got[0]) << "the hand-made rows come first";
  EXPECT_EQ(row(1, "a pie de página", "a peu de plana"), got[1]);
  EXPECT_EQ(row(3, "sin embargo", "tanmateix", host::LOC_CORR), got[2]);
  const std::vector<Row> imported(got.begin() + 3, got.end());
  const std::vector<Row> want = {
      row(3, "sin embargo", "tanmateix"),
      row(4, "echo de menos", "trobo a faltar"),
      row(4, "echamos de menos", "trobem a faltar"),
      row(4, "echó de menos", "va trobar a faltar"),  // the simple past written periphrastic
      row(14, "debe de [v]", "deu"),                  // a modal: the word after is a verb
      row(9, "caer de sueño", "caure de son"),         // not under sueño, which three phrases share
      row(11, "tener sueño", "tenir son"),
      row(12, "quitar el sueño", "treure la son"),     // el is shared by none, quitar is longer
  };
  EXPECT_EQ(std::multiset<std::string>(), [&] {
    std::multiset<std::string> diff;
    for (const Row& r : want)
      if (std::ranges::find(imported, r) == imported.end()) diff.insert("missing " + zungen::RecordText(r));
    for (const Row& r : imported)
      if (std::ranges::find(want, r) == want.end()) diff.insert("unexpected " + zungen::RecordText(r));
    return diff;
  }());
  EXPECT_EQ(got.size(), rows.rows);

  const auto count = [](const Problems& p, const std::string& reason) {
    const auto it = p.items().find(reason);
    return it == p.items().end() ? 0u : it->second.count;
  };
  EXPECT_EQ(6u, count(kept, "d set: multi-word source entries translated as set phrases"));
  EXPECT_EQ(8u, count(kept, "d set: set-phrase rows, one for each form of those entries"));
  EXPECT_EQ(3u, count(kept, "d set: hand-made set phrases"));
  EXPECT_EQ(1u, count(kept, "d set: set phrase whose hand-made row replaces it"));
  EXPECT_EQ(1u, count(problems, "d set: multi-word relative or conjunction, left to the word rules"));
  EXPECT_EQ(1u, count(problems, "d set: multi-word verb whose idiom a verb rule translates, left to the rule"));
  EXPECT_EQ(1u, count(problems, "d set: set phrase none of whose first words is a source form"));  // Caja Madrid
  EXPECT_EQ(1u, count(problems, "d set: multi-word form with a character that a pattern reads as a condition"));
  EXPECT_EQ(1u, count(problems, "d set: multi-word form the bilingual dictionary does not translate"));
  EXPECT_EQ(1u, count(problems, "d set: set phrase whose translation the target generator does not give"));
  EXPECT_EQ(1u, count(problems, "d set: hand-made set phrase filed under a form that is no source form"));
}

}  // namespace
}  // namespace importer

namespace importer {
namespace {

// A phrase whose only word that is a source form is a word of every other
// phrase (de) is left out: its rows would be read whenever that word stands
// in the window.
TEST(ImportPhrasesTest, PhraseFiledOnlyUnderACommonWordIsLeftOut) {
  std::vector<std::pair<std::string, std::string>> words, pairs, forms;
  for (int i = 0; i < 102; ++i) {
    const std::string w = "x" + std::to_string(i);
    words.push_back({w + " de", w + " de<adv>"});
    pairs.push_back({w + " de<adv>", w + " de<adv>"});
    forms.push_back({w + " de<adv>", w + " de"});
  }
  const auto att = [](const std::vector<std::pair<std::string, std::string>>& v) {
    std::vector<std::pair<std::string_view, std::string_view>> views(v.begin(), v.end());
    return AttOf(views);
  };
  const AttFile analyser(att(words), "a"), bilingual(att(pairs), "b"), reverse(AttOf({}), "r"), generator(att(forms), "g");
  Problems kept, problems;
  const TableRows rows =
      PhraseRows({'d', &analyser, &bilingual, &reverse, &generator, true, "{'IdOri': 4, 'Flexio': 0, 'VeuOri': 'de'}\n", ""},
                 kept, problems);
  EXPECT_EQ(0u, rows.rows);
  const auto it = problems.items().find("d set: set phrase whose words are all words that many phrases share (la, de)");
  ASSERT_NE(it, problems.items().end());
  EXPECT_EQ(102u, it->second.count);
}

}  // namespace
}  // namespace importer

namespace importer {
namespace {

// A Catalan possessive with its article (el seu) is the possessive rule's:
// the phrase would write el suyo before a noun.  Another multi-word entry
// of the same set stays a phrase, and a Spanish possessive with its article
// stays a phrase of the other set.
TEST(ImportPhrasesTest, ACatalanPossessiveWithItsArticleIsLeftToTheRule) {
  const AttFile analyser(AttOf({
      {"el seu", "el seu<det><pos><m><sg>"},
      {"la seva", "el seu<det><pos><f><sg>"},
      {"a favor seu", "a favor seu<adv>"},
  }), "ca.analyser.att");
  const AttFile bilingual(AttOf({
      {"el seu<det><pos>", "el suyo<prn><pos>"},
      {"a favor seu<adv>", "en su favor<adv>"},
  }), "ca-es.bilingual.att");
  const AttFile reverse(AttOf({}), "es-ca.bilingual.att");
  const AttFile generator(AttOf({
      {"el suyo<prn><pos><m><sg>", "el suyo"},
      {"el suyo<prn><pos><f><sg>", "la suya"},
      {"en su favor<adv>", "en su favor"},
  }), "es.generator.att");
  const std::string oriflex = "{'IdOri': 1, 'Flexio': 0, 'VeuOri': 'seu'}\n{'IdOri': 1, 'Flexio': 2, 'VeuOri': 'seva'}\n"
                              "{'IdOri': 2, 'Flexio': 0, 'VeuOri': 'favor'}\n";
  for (const char set : {'i', 'd'}) {
    SCOPED_TRACE(std::string(1, set));
    Problems kept, problems;
    const TableRows rows = PhraseRows({set, &analyser, &bilingual, &reverse, &generator, false, oriflex, ""}, kept, problems);
    std::vector<std::string> got;
    table_builder::ForEachLine(rows.text, [&](std::string_view line, std::size_t) {
      got.push_back(std::string(zungen::ParseRecordText(line).At("FrOri").TextOr()));
    });
    std::ranges::sort(got);
    const auto it = problems.items().find(std::string(1, set) + " set: possessive with its article, left to the possessive rule");
    if (set == 'i') {
      EXPECT_EQ(std::vector<std::string>{"a favor seu"}, got);
      ASSERT_NE(it, problems.items().end());
      EXPECT_EQ(2u, it->second.count);
    } else {
      EXPECT_EQ((std::vector<std::string>{"a favor seu", "el seu", "la seva"}), got);
      EXPECT_EQ(it, problems.items().end());
    }
  }
}

// A Catalan form that spells the simple past and the Valencian imperfect
// subjunctive in -ra is translated as the past, in whichever order the
// analyser reads it; one that spells the past and a present, as the present,
// and the subjunctive and the imperative, as the analyser's first.
TEST(ImportPhrasesTest, ACatalanSimplePastComesBeforeTheSubjunctiveItSpellsToo) {
  const AttFile analyser(AttOf({
      {"feren fora", "fer<vblex><pis><p3><pl># fora"},
      {"feren fora", "fer<vblex><ifi><p3><pl># fora"},
      {"f" E_GRAVE "rem fora", "fer<vblex><ifi><p1><pl># fora"},
      {"f" E_GRAVE "rem fora", "fer<vblex><pis><p1><pl># fora"},
      {"fem fora", "fer<vblex><pri><p1><pl># fora"},
      {"feu fora", "fer<vblex><ifi><p3><sg># fora"},
      {"feu fora", "fer<vblex><pri><p2><pl># fora"},
      {"fes fora", "fer<vblex><pis><p3><sg># fora"},
      {"fes fora", "fer<vblex><imp><p2><sg># fora"},
  }), "ca.analyser.att");
  const AttFile bilingual(AttOf({{"fer# fora<vblex>", "echar<vblex>"}}), "ca-es.bilingual.att");
  const AttFile reverse(AttOf({}), "es-ca.bilingual.att");
  const AttFile generator(AttOf({
      {"echar<vblex><ifi><p3><pl>", "echaron"},
      {"echar<vblex><pis><p3><pl>", "echaran"},
      {"echar<vblex><ifi><p1><pl>", "echamos"},
      {"echar<vblex><pis><p1><pl>", "ech" A_ACUTE "ramos"},
      {"echar<vblex><pri><p1><pl>", "echamos"},
      {"echar<vblex><ifi><p3><sg>", "ech" O_ACUTE},
      {"echar<vblex><pri><p2><pl>", "ech" A_ACUTE "is"},
      {"echar<vblex><pis><p3><sg>", "echara"},
      {"echar<vblex><imp><p2><sg>", "echa"},
  }), "es.generator.att");
  Problems kept, problems;
  const TableRows rows = PhraseRows(
      {'i', &analyser, &bilingual, &reverse, &generator, false, "{'IdOri': 1, 'Flexio': 0, 'VeuOri': 'fora'}\n", ""},
      kept, problems);
  std::map<std::string, std::string> got;
  table_builder::ForEachLine(rows.text, [&](std::string_view line, std::size_t) {
    const Row row = zungen::ParseRecordText(line);
    got[std::string(row.At("FrOri").TextOr())] = row.At("FrMeta").TextOr();
  });
  EXPECT_EQ((std::map<std::string, std::string>{
                {"feren fora", "echaron"}, {"fem fora", "echamos"}, {"fèrem fora", "echamos"}, {"feu fora", "echáis"},
                {"fes fora", "echara"}}),
            got);
}

// A multi-word preposition joined with the article (por medio del) is the
// phrase's translation and the article's, apart: the translation contracts
// them as the noun after them asks (per mitjà del text, de l'ordre).
TEST(ImportPhrasesTest, APhraseJoinedWithTheArticleIsWrittenWithTheArticleApart) {
  const AttFile analyser(AttOf({
      {"por medio de", "por medio de<pr>"},
      {"por medio del", "por medio de<pr>+el<det><def><m><sg>"},
      {"junto al", "junto a<pr>+el<det><def><m><sg>"},
      {"junto a", "junto a<pr>"},
      // Read both ways: the reading without the join wins, though it comes later.
      {"frente al", "frente a<pr>+el<det><def><m><sg>"},
      {"frente al", "frente al<adv>"},
      {"en pos del", "en pos de<pr>+el<det><def><m><sg>"},  // the generator lacks the phrase
  }), "es.analyser.att");
  const AttFile bilingual(AttOf({
      {"por medio de<pr>", "per mitj" A_GRAVE " de<pr>"},
      {"junto a<pr>", "al costat de<pr>"},
      {"frente a<pr>", "enfront de<pr>"},
      {"frente al<adv>", "davant<adv>"},
      {"en pos de<pr>", "darrere de<pr>"},
      {"el<det><def>", "el<det><def>"},
  }), "es-ca.bilingual.att");
  const AttFile reverse(AttOf({}), "ca-es.bilingual.att");
  const AttFile generator(AttOf({
      {"per mitj" A_GRAVE " de<pr>", "per mitj" A_GRAVE " de"},
      {"al costat de<pr>", "al costat de"},
      {"enfront de<pr>", "enfront de"},
      {"davant<adv>", "davant"},
      {"el<det><def><m><sg>", "el"},
  }), "ca.generator.att");
  const std::string oriflex =
      "{'IdOri': 1, 'Flexio': 0, 'VeuOri': 'medio'}\n{'IdOri': 2, 'Flexio': 0, 'VeuOri': 'junto'}\n"
      "{'IdOri': 3, 'Flexio': 0, 'VeuOri': 'frente'}\n{'IdOri': 4, 'Flexio': 0, 'VeuOri': 'pos'}\n";
  const auto row = [](int id, std::string_view ori, std::string_view meta) {
    return zungen::RecordText(Row{{"IdOri", id}, {"FrOri", ori}, {"FrMeta", meta}, {"TradCorr", host::LOC_TRAD}});
  };
  struct Case {
    const char* name;
    bool target_catalan;
    std::multiset<std::string> want;
  };
  const Case cases[] = {
      {"to Catalan", true,
       {row(1, "por medio de", "per mitjà de"), row(1, "por medio del", "per mitjà de el"),
        row(2, "junto al", "al costat de el"), row(2, "junto a", "al costat de"), row(3, "frente al", "davant")}},
      // A translation into Spanish leaves the joined forms out.
      {"to Spanish", false,
       {row(1, "por medio de", "per mitjà de"), row(2, "junto a", "al costat de"), row(3, "frente al", "davant")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Problems kept, problems;
    const TableRows rows =
        PhraseRows({'d', &analyser, &bilingual, &reverse, &generator, c.target_catalan, oriflex, ""}, kept, problems);
    std::multiset<std::string> got;
    table_builder::ForEachLine(rows.text, [&](std::string_view line, std::size_t) {
      got.insert(zungen::RecordText(zungen::ParseRecordText(line)));
    });
    EXPECT_EQ(c.want, got);
  }
}

}  // namespace
}  // namespace importer
