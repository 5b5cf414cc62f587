// The Spanish form of a Spanish infinitive for a person code, with the
// codes tried when the verb's model lacks the one asked for.
#include "zuntradi/verb_person.h"

#include <gtest/gtest.h>

#include <string_view>

#include "fixture_tables.h"
#include "host/zungl.h"

namespace zuntradi {
namespace {

// Spanish models: 1 (cantar) with endings stored among blanks, 2 with no
// infinitive row (ir), 3 (haber), 4 with the "%" and "%2" variants only.
constexpr std::string_view kModels = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': ' ar '}
{'Model': 1, 'Persona': 'PRI3', 'Termin': ' a '}
{'Model': 1, 'Persona': 'PPS1', 'Termin': 'é'}
{'Model': 1, 'Persona': 'PRS3&', 'Termin': 'e'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'aber'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'oder'}
{'Model': 4, 'Persona': 'PRI1%', 'Termin': 'uedo'}
{'Model': 4, 'Persona': 'PRI1%2', 'Termin': 'odo'}
)";

// haber is also a noun (el haber), listed before the verb; poder is a verb
// listed before its noun; ir has a verb row of the model without an
// infinitive row.
constexpr std::string_view kLemmas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 2}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 3}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 4}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_SUBS}
)";
constexpr std::string_view kForms = R"(
{'IdMeta': 1, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 2, 'Flexio': 0, 'Veu': 'ir'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'haber'}
{'IdMeta': 4, 'Flexio': 0, 'Veu': 'haber'}
{'IdMeta': 5, 'Flexio': 0, 'Veu': 'poder'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'poder'}
)";

class SpanishPersonTest : public ::testing::Test {
 protected:
  void TearDown() override { host::zungl.optacc = false; }

  testing_host::FixtureTables tables_{{{"d_vbmodcas_ModelPersona", kModels},
                                       {"i_metabas_IdMeta", kLemmas},
                                       {"i_metaflex_IdMetaFlex", kForms}},
                                      host::zungl.dtrvalcas};
};

TEST_F(SpanishPersonTest, FormsAndFallbackCodes) {
  const struct {
    std::string_view verb, code;
    bool optacc;
    std::string_view want;
  } kCases[] = {
      {"cantar", "PRI3", false, "canta"},    // blanks around both endings go
      {"cantar", "INF", false, "cantar"},
      {"cantar", "PRS3&", false, "cante"},   // the marked row itself
      {"cantar", "PRI3&", false, "canta"},   // "&" dropped
      {"cantar", "PRI3%", false, "canta"},   // "%" dropped
      {"cantar", "PPS3", false, "canté"},    // the first person of the tense
      {"cantar", "PRS3", false, ""},         // no "&" is ever added
      {"cantar", "PRI6", false, ""},         // neither the code nor a fallback
      {"poder", "PRI1", false, "puedo"},     // "%" added without optacc
      {"poder", "PRI1", true, "podo"},       // "%2" added with it
      {"poder", "PRI3", false, ""},          // PRI1 is tried as it stands, with no mark
      {"haber", "PRI3", false, "ha"},        // the noun row is passed over
      {"ir", "PRI3", false, ""},             // a model without its infinitive row
      {"Cantar", "PRI3", false, ""},         // letter case counts
      {"", "PRI3", false, ""},
      {"bailar", "PRI3", false, ""},         // not in the table
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.verb) + " " + std::string(c.code) + (c.optacc ? " optacc" : ""));
    host::zungl.optacc = c.optacc;
    EXPECT_EQ(c.want, TriDamePersVb(c.verb, c.code));
  }
}

TEST(SpanishPersonCodeTest, TheFutureSubjunctiveIsTheImperfectOne) {
  const struct {
    std::string_view catalan, spanish;
  } kCases[] = {
      {"FIS3", "PIS3"}, {"FIS1", "PIS1"}, {"fis6", "PIS6"}, {"PIS3", "PIS3"},
      {"PISS3", "PISS3"}, {"FS3", "FS3"}, {"INF", "INF"}, {"", ""},
      {"PRS2#", "PRS2"}, {"PRI1#", "PRI1"},  // a further Catalan form of the person: Spanish has one
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catalan);
    EXPECT_EQ(c.spanish, TriPersonaMeta(c.catalan));
  }
}

}  // namespace
}  // namespace zuntradi
