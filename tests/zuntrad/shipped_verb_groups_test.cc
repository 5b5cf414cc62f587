// The hand-made verb groups (data/verbgroups) and rule classes (data/rules)
// as the rules read them: through the verb-type queries and the rules-table
// queries, on the sample set and, once scripts/build-dictionaries.sh has built
// it, on the imported set.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "built_set.h"
#include "host/encoding.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "tools/set_builder.h"
#include "tools/table_builder.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/frame.h"
#include "zungen/record_text.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using namespace host;
using testing_host::BuiltSet;

const std::string kSample = ZUN_SAMPLE_DATA;
const std::string kImported = ZUN_IMPORTED_DATA;
const std::string kHandMade = ZUN_HAND_MADE_DATA;

// Which verb-type query: of the active direction's source side (Cas) or
// target side (Val).
enum class Side { kSource, kTarget };

constexpr std::int64_t kMasks[] = {0, VB_GR1_MASK, VB_GR2_MASK, VB_GR3_MASK, VB_GR4_MASK,
                                   VB_GR5_MASK, 0, VB_GR7_MASK, VB_GR8_MASK, VB_GR9_MASK};
constexpr std::int64_t kUnits[] = {0, VB_GR1, VB_GR2, VB_GR3, VB_GR4, VB_GR5, 0, VB_GR7, VB_GR8, VB_GR9};

// Whether `word` is a verb form of the side whose group `group` holds `option`.
bool HasOption(Side side, std::string_view word, int group, int option) {
  const auto query = side == Side::kSource ? &TrVerTipoVbCas : &TrVerTipoVbVal;
  return query(word, 0, "", "", "", NO, kMasks[group], kUnits[group] * option, TIPOVB_NORMAL) == SI;
}

// The verb analysis of a side: the infinitive it gives, "" for no verb form.
std::string InfinitiveOf(Side side, std::string_view word) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  const bool verb = side == Side::kSource ? TrEsVb(word, cell) : TrEsVbVal(word, cell);
  return verb ? std::string(cell.Unpack<5>()[4].TextOr()) : "";
}

std::string_view DirectionOf(bool catalan_to_spanish) {
  return catalan_to_spanish ? zungl.dtrvalcas : zungl.dtrcasval;
}

struct Example {
  bool catalan_to_spanish;  // the set the query reads
  Side side;
  std::string_view word;
  int group, option;
  bool want;
  const char* why;
};

void CheckExamples(const std::string& folder, std::span<const Example> examples) {
  for (const bool ca_es : {false, true}) {
    BuiltSet set(folder, DirectionOf(ca_es));
    for (const Example& e : examples) {
      if (e.catalan_to_spanish != ca_es) continue;
      SCOPED_TRACE(std::string(e.word) + ": " + e.why);
      EXPECT_EQ(e.want, HasOption(e.side, e.word, e.group, e.option));
    }
  }
}

// The verbs of the rules' own examples, in the sample set.
constexpr Example kSampleExamples[] = {
    // Translating from Spanish and checking: the Catalan verb (target side).
    {false, Side::kTarget, "agrada", 3, 2, true, "dative: li agrada"},
    {false, Side::kTarget, "adono", 7, 2, true, "always pronominal: m'adono"},
    {false, Side::kTarget, "adonar", 4, 2, true, "adonar-se de"},
    {false, Side::kTarget, "veig", 5, 2, true, "perception: no hi veig"},
    {false, Side::kTarget, "veure", 5, 1, false, "perception is option 2"},
    {false, Side::kTarget, "veu", 9, 1, true, "li veu -> el veu"},
    {false, Side::kTarget, "ajudar", 1, 1, true, "ayudó a Juan -> va ajudar en Joan"},
    {false, Side::kTarget, "ajuda", 9, 1, true, "li va ajudar -> el va ajudar"},
    {false, Side::kTarget, "marxa", 7, 1, true, "se marchó -> va marxar"},
    {false, Side::kTarget, "menja", 3, 1, true, "se'l menja: reflexive"},
    {false, Side::kTarget, "parla", 4, 2, true, "en parla"},
    {false, Side::kTarget, "canta", 3, 0, true, "a verb no list names: option 0"},
    {false, Side::kTarget, "canta", 1, 1, false, "a verb no list names"},
    // Translating from Spanish: the Spanish verb (source side) reads its row.
    {false, Side::kSource, "gusta", 3, 2, true, "from its Catalan verb agradar"},
    {false, Side::kSource, "compro", 2, 1, true, "lo compro -> el compro"},
    {false, Side::kSource, "veo", 2, 1, false, "lo veo: either"},
    {false, Side::kSource, "ayudo", 9, 1, true, "le ayudo -> l'ajudo"},
    {false, Side::kSource, "comer", 3, 1, true, "se lo comió: reflexive"},
    {false, Side::kSource, "habla", 4, 2, true, "de que habla -> de què parla"},
    {false, Side::kSource, "percata", 7, 2, true, "from its Catalan verb adonar-se"},
    // Translating from Catalan: the Catalan verb is the source.
    {true, Side::kSource, "ajudo", 1, 1, true, "l'ajudo -> le ayudo"},
    {true, Side::kSource, "compro", 1, 0, true, "el compro -> lo compro"},
    {true, Side::kSource, "agradar", 3, 2, true, "the Catalan list read from the source side"},
    {true, Side::kTarget, "ayudar", 9, 1, true, "the Spanish list read from the target side"},
};

TEST(ShippedVerbGroupsTest, TheSampleSetReadsTheGroupsOfItsVerbs) {
  ASSERT_TRUE(BuiltSet::Exists(kSample)) << kSample;
  CheckExamples(kSample, kSampleExamples);
}

constexpr Example kImportedExamples[] = {
    {false, Side::kTarget, "agrada", 3, 2, true, "dative: li agrada"},
    {false, Side::kTarget, "sembla", 3, 2, true, "dative: li sembla"},
    {false, Side::kTarget, "dono", 3, 2, true, "se la dono -> li la dono"},
    {false, Side::kTarget, "adono", 7, 2, true, "always pronominal: m'adono"},
    {false, Side::kTarget, "penedeix", 7, 2, true, "always pronominal: es penedeix"},
    {false, Side::kTarget, "veig", 5, 2, true, "perception: no hi veig"},
    {false, Side::kTarget, "sento", 5, 2, true, "perception: no hi sento"},
    {false, Side::kTarget, "ajudar", 9, 1, true, "ajudar-li -> ajudar-lo"},
    {false, Side::kTarget, "felicita", 1, 1, true, "felicitó a Juan -> va felicitar en Joan"},
    {false, Side::kTarget, "caure", 7, 1, true, "se cayó -> va caure"},
    {false, Side::kTarget, "riu", 7, 1, false, "riure has a rule of its own"},
    {false, Side::kTarget, "parla", 4, 2, true, "parla de ello -> en parla"},
    {false, Side::kTarget, "abusa", 4, 2, true, "abusa de ello -> n'abusa"},
    {false, Side::kTarget, "vull", 4, 1, true, "vull tres -> en vull tres"},
    {false, Side::kTarget, "complir", 8, 1, true, "complert or complit"},
    {false, Side::kTarget, "canta", 3, 0, true, "a verb no list names: option 0"},
    {false, Side::kSource, "dio", 3, 2, true, "se lo dio -> li'l va donar"},
    {false, Side::kSource, "comió", 3, 1, true, "se lo comió -> se'l va menjar"},
    {false, Side::kSource, "sé", 2, 2, true, "lo sé -> ho sé"},
    {false, Side::kSource, "compré", 2, 1, true, "lo compré -> el vaig comprar"},
    {false, Side::kSource, "ayudo", 9, 1, true, "le ayudo -> l'ajudo"},
    {false, Side::kSource, "corriendo", 4, 3, true, "se fue corriendo -> se'n va anar corrent"},
    {false, Side::kSource, "habla", 4, 2, true, "de que habla -> de què parla"},
    {true, Side::kSource, "conec", 9, 1, true, "the Catalan list read from the source side"},
    {true, Side::kSource, "ajudo", 1, 1, true, "l'ajudo -> le ayudo"},
    {true, Side::kSource, "compro", 1, 0, true, "el compro -> lo compro"},
};

TEST(ShippedVerbGroupsTest, TheImportedSetReadsTheGroupsTheRulesExpect) {
  if (!BuiltSet::Exists(kImported)) GTEST_SKIP() << "no imported set in " << kImported << " (scripts/build-dictionaries.sh)";
  CheckExamples(kImported, kImportedExamples);
}

// Every verb of the lists reads its groups back, on either side of either
// set, through its infinitive: a verb the dictionary lacks, or a group on
// which a Catalan verb and a Spanish verb it translates disagree, fails.
TEST(ShippedVerbGroupsTest, EveryListedVerbReadsItsGroupsOnTheImportedSet) {
  if (!BuiltSet::Exists(kImported)) GTEST_SKIP() << "no imported set in " << kImported << " (scripts/build-dictionaries.sh)";
  const table_builder::VerbLists lists =
      table_builder::ReadVerbLists(table_builder::ReadManifest(kHandMade + "/manifest.txt"));
  for (const bool ca_es : {false, true}) {
    BuiltSet set(kImported, DirectionOf(ca_es));
    for (const table_builder::VerbList* list : {&lists.ca, &lists.es}) {
      // Catalan verbs are the lemmas of the Spanish-to-Catalan set and the
      // sources of the other one.
      const Side side = (list == &lists.ca) != ca_es ? Side::kTarget : Side::kSource;
      for (const auto& [verb, fields] : list->verbs) {
        // A source verb is read through its lemma rows: one that no verb
        // translates (adonar, whose Spanish is "darse cuenta") has none.
        if (side == Side::kSource && InfinitiveOf(side, verb) != verb) {
          EXPECT_TRUE(ca_es) << host::ToUtf8(verb) << ": a Spanish verb no Catalan verb translates";
          continue;
        }
        for (int group = 1; group <= 9; ++group) {
          if (kMasks[group] == 0 || (fields.mask & kMasks[group]) == 0) continue;
          // Group 9 says how the Catalan "li" reads; where a Catalan verb
          // and its Spanish verb differ on it (trucar a algú, li truca:
          // llamar a alguien, lo llama), the Catalan-to-Spanish set keeps
          // the Spanish verb's option, and nothing of that direction reads it.
          if (ca_es && side == Side::kSource && group == 9) continue;
          const int option = static_cast<int>((fields.value & kMasks[group]) / kUnits[group]);
          SCOPED_TRACE(host::ToUtf8(verb) + ", group " + std::to_string(group) + (ca_es ? ", Catalan to Spanish" : ""));
          EXPECT_TRUE(HasOption(side, verb, group, option));
        }
      }
    }
  }
}

// --- rule classes ------------------------------------------------------------

struct RuleRow {
  std::string word, rule_class;  // code page 1252; no class: a modal verb
};

std::vector<RuleRow> RulesOf(std::string_view file) {
  const std::string text = host::ToCp1252(table_builder::ReadFile(kHandMade + "/rules/" + std::string(file))).text;
  std::vector<RuleRow> rows;
  table_builder::ForEachLine(text, [&](std::string_view line, std::size_t) {
    const Row row = zungen::ParseRecordText(line);
    const Value* rule_class = row.Find("Regla");
    rows.push_back({row.At("PaClau").Text(), rule_class != nullptr ? rule_class->Text() : ""});
  });
  return rows;
}

// The classes whose words are infinitives, and the side of the set that
// holds them (the others are words of any form).  The first names are not
// looked for: a name the dictionary lacks is still written as a name; nor
// are the technical loans, which the checker takes as words because the
// dictionary lacks them.
struct ClassOf {
  std::string_view name;
  bool infinitive;
  Side side;
  bool in_dictionary = true;
};
constexpr ClassOf kClasses[] = {
    {"cs1", true, Side::kSource}, {"cs2", true, Side::kSource}, {"cs3", false, Side::kSource},
    {"cs4", true, Side::kSource}, {"cs5", true, Side::kSource}, {"cs6", true, Side::kSource},
    {"ir1", true, Side::kSource}, {"le1", true, Side::kSource}, {"le2", true, Side::kSource},
    {"le3", true, Side::kSource}, {"le4", true, Side::kSource},
    {"p1", false, Side::kSource}, {"v1", true, Side::kTarget},  {"vc1", true, Side::kTarget},
    {"vc1n", true, Side::kTarget},
    {"v2", true, Side::kTarget},  {"vc2", true, Side::kTarget}, {"c1", false, Side::kTarget},
    {"c1r", false, Side::kTarget},
    {"c2", true, Side::kTarget},  {"c3", false, Side::kTarget}, {"vs", false, Side::kTarget},
    {"vli", true, Side::kTarget}, {"vrf", true, Side::kTarget},
    {"", true, Side::kTarget},  // the modal verbs
    {"a1", true, Side::kTarget},  {"a2", false, Side::kTarget}, {"a3", true, Side::kTarget},
    {"a4", false, Side::kSource}, {"a5", false, Side::kSource},
    {"de1", true, Side::kTarget}, {"de2", true, Side::kTarget}, {"de3", true, Side::kTarget},
    {"de4", true, Side::kTarget}, {"de5", false, Side::kTarget}, {"de6", true, Side::kTarget},
    {"vpa", true, Side::kTarget},
    {"vi1", true, Side::kTarget},  {"iq", true, Side::kTarget},
    {"est", false, Side::kSource}, {"lf", false, Side::kSource}, {"na", false, Side::kTarget},
    {"ind", true, Side::kSource},
    {"evt", false, Side::kTarget}, {"evc", false, Side::kSource},
    {"ant", false, Side::kTarget, false}, {"antf", false, Side::kTarget, false},
    {"ape", false, Side::kSource},  // surnames that are common words of the dictionary
    {"ntp", false, Side::kTarget, false},  // first names held only as places
    {"npr", false, Side::kSource, false},  // first names, which the dictionary writes with a capital
    {"tec", false, Side::kTarget, false},  // technical loans: no words of the dictionary
    {"pq1", false, Side::kTarget},
};

const ClassOf* FindClass(std::string_view name) {
  for (const ClassOf& c : kClasses)
    if (c.name == name) return &c;
  return nullptr;
}

bool IsFormOf(Side side, std::string_view word) {
  zungen::RSet forms(side == Side::kSource ? zungl.bd_oriflex_VeuOri : zungl.bd_metaflex_Veu);
  forms.Seek({word});
  return !forms.noesta || !InfinitiveOf(side, word).empty();
}

void CheckRules(const std::string& folder, std::string_view file, bool ca_es, bool words_known) {
  BuiltSet set(folder, DirectionOf(ca_es));
  for (const RuleRow& row : RulesOf(file)) {
    SCOPED_TRACE(host::ToUtf8(row.word) + " " + row.rule_class);
    const ClassOf* c = FindClass(row.rule_class);
    ASSERT_NE(nullptr, c);
    if (row.rule_class.empty()) {
      EXPECT_TRUE(zuncorr::CoEsVbModal(row.word));
    } else {
      EXPECT_TRUE(zungen::VerReglaPalId(row.word, row.rule_class));
      EXPECT_FALSE(zungen::VerReglaPalId(row.word, "zz"));
    }
    if (!words_known || !c->in_dictionary) continue;
    if (c->infinitive) EXPECT_EQ(row.word, InfinitiveOf(c->side, row.word));
    else EXPECT_TRUE(IsFormOf(c->side, row.word));
  }
}

TEST(ShippedRuleClassesTest, TheSampleSetHoldsTheRuleClasses) {
  ASSERT_TRUE(BuiltSet::Exists(kSample)) << kSample;
  CheckRules(kSample, "es-ca.txt", false, false);
  CheckRules(kSample, "ca-es.txt", true, false);
}

// Every listed word answers its class, and is a word of the side of the
// set that its class is asked about.
TEST(ShippedRuleClassesTest, TheImportedSetAnswersEveryListedWord) {
  if (!BuiltSet::Exists(kImported)) GTEST_SKIP() << "no imported set in " << kImported << " (scripts/build-dictionaries.sh)";
  CheckRules(kImported, "es-ca.txt", false, true);
  CheckRules(kImported, "ca-es.txt", true, true);
}

// A conjugated form answers as its infinitive.
TEST(ShippedRuleClassesTest, AConjugatedFormOfAListedVerbAnswersItsClass) {
  if (!BuiltSet::Exists(kImported)) GTEST_SKIP() << "no imported set in " << kImported << " (scripts/build-dictionaries.sh)";
  BuiltSet set(kImported);
  const struct {
    std::string_view form, rule_class;
    bool want;
  } kCases[] = {
      {"refiere", "cs1", true},  // la casa a que se refiere
      {"habla", "cs2", true},    // el tema de que habla
      {"vive", "cs4", true},     // la casa en que vive
      {"vive", "cs1", false},
      {"ciudad", "cs4", false},  // no verb form
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.want, zungen::VerReglaVbOriId(c.form, c.rule_class));
  }
}

}  // namespace
}  // namespace zuntrad
