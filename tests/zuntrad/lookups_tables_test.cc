/*
 * Checks word lookups over small in-memory tables: whether a word is listed under a rule class,
 * whether a verb form's infinitive is listed, whether a Spanish word is an infinitive, and whether
 * a Catalan word is a participle. The tables join by number: a source form leads through IdOri to
 * a lemma, and the lemma's IdMeta leads to its target forms, while ModelVb selects its endings.
 * The expected answers depend on which rows are present and which are left out, so a new row can
 * change a case in another test. The participle test also fills the global cache zungl.colval
 * before it asks.
 */
#include "zuntrad/lookups_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/rset.h"

namespace zuntrad {
namespace {

using host::zungl;
using zungen::RSet;

// Spanish: verbs (cantar, comer, deber and the forms quiere, es, come), the
// weak pronoun te, the article los, the pronoun lo and the nouns casa and
// deberes.
constexpr std::string_view kSourceForms = R"(
{'IdOri': 100, 'Flexio': 0, 'VeuOri': 'cantar'}
{'IdOri': 101, 'Flexio': 0, 'VeuOri': 'comer'}
{'IdOri': 102, 'Flexio': 0, 'VeuOri': 'deber'}
{'IdOri': 103, 'Flexio': 0, 'VeuOri': 'quiere'}
{'IdOri': 104, 'Flexio': 0, 'VeuOri': 'es'}
{'IdOri': 105, 'Flexio': 0, 'VeuOri': 'come'}
{'IdOri': 110, 'Flexio': 0, 'VeuOri': 'te'}
{'IdOri': 111, 'Flexio': FLX_MPLU, 'VeuOri': 'los'}
{'IdOri': 112, 'Flexio': 0, 'VeuOri': 'lo'}
{'IdOri': 120, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 121, 'Flexio': FLX_MPLU, 'VeuOri': 'deberes'}
)";

// Lemmas 30 and 31 point to source forms 130 and 131, which kSourceForms does not have, so these
// two are reached only from the target side. Part separates the cases of the infinitive test: te
// is PART_PRFEBLE, while los and lo have other classes.
constexpr std::string_view kLemmas = R"(
{'IdMeta': 10, 'IdOri': 100, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 11, 'IdOri': 101, 'Part': PART_VERBTR, 'ModelVb': 1}
{'IdMeta': 12, 'IdOri': 102, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 13, 'IdOri': 103, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 14, 'IdOri': 104, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 15, 'IdOri': 105, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 16, 'IdOri': 110, 'Part': PART_PRFEBLE}
{'IdMeta': 17, 'IdOri': 111, 'Part': PART_ART}
{'IdMeta': 18, 'IdOri': 112, 'Part': PART_PRON}
{'IdMeta': 20, 'IdOri': 120, 'Part': PART_SUBS}
{'IdMeta': 21, 'IdOri': 121, 'Part': PART_SUBS}
{'IdMeta': 30, 'IdOri': 130, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 31, 'IdOri': 131, 'Part': PART_VERB, 'ModelVb': 4}
)";

// Catalan forms of the verbs cantar (model 1) and servir (model 4, which
// has no participle rows), and a noun.
constexpr std::string_view kTargetForms = R"(
{'IdMeta': 20, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 30, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 30, 'Flexio': FLX_MSIN, 'Veu': 'cantat'}
{'IdMeta': 30, 'Flexio': FLX_FSIN, 'Veu': 'cantada'}
{'IdMeta': 30, 'Flexio': FLX_FPLU, 'Veu': 'cantades'}
{'IdMeta': 31, 'Flexio': FLX_FSIN, 'Veu': 'servida'}
)";

// The endings link a form to its infinitive: canta less the PRI3 ending "a" plus the INF ending
// "ar" gives cantar. Model 1 has "at" and "ada" but no plural participle ending, which the
// cantades case relies on.
constexpr std::string_view kVerbModels = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'eix'}
)";

// The row for casa shows that being listed is not enough where a verb is required, and fet has no
// row in kTargetForms, so only its listing can make it a participle.
constexpr std::string_view kRules = R"(
{'PaClau': 'que', 'Regla': 'p1'}
{'PaClau': 'fet', 'Regla': 'vs'}
{'PaClau': 'cantar', 'Regla': 'v1'}
{'PaClau': 'casa', 'Regla': 'v1'}
)";

class LookupsTablesTest : public ::testing::Test {
 protected:
  // Each name carries the table and the columns of its key, so Seek takes its values in that
  // order. GoogleTest builds a new fixture object for each test, and the tables with it.
  testing_host::FixtureTables tables_{{
      {"d_oriflex_IdOriFlex", kSourceForms},
      {"d_metabas_IdMeta", kLemmas},
      {"d_metaflex_IdMetaFlex", kTargetForms},
      {"d_vbmodval_ModelPersona", kVerbModels},
      {"d_regles_PaClauRegla", kRules},
  }};

  // The run translated a word as the form of lemma `id_meta` in `flexio`.
  static void Cache(const std::string& pal, int id_meta, int flexio) {
    // The results of both Seek calls are not checked, so the pair passed in must exist in kLemmas
    // and kTargetForms, as 30 with FLX_FPLU does for cantades. The shared pointers keep both
    // record sets alive in the cache after this returns.
    auto lemma = std::make_shared<RSet>(zungl.bd_metabas_IdMeta);
    lemma->Seek({id_meta});
    auto form = std::make_shared<RSet>(zungl.bd_metaflex_IdMetaFlex);
    form->Seek({id_meta, flexio});
    zungl.colval.insert_or_assign(pal, std::pair(lemma, form));
  }
};

TEST_F(LookupsTablesTest, WordsOfARuleClass) {
  const struct {
    std::string_view pal, tipo;
    bool want;
  } kCases[] = {
      {"que", "p1", true},    {"que", "v1", false},    // another class is another key
      {"quien", "p1", false}, {"canta", "v1", false},  // only the word as written
      {"cantar", "v1", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pal) + " " + std::string(c.tipo));
    EXPECT_EQ(c.want, TrVerSiEnTablaRegles(c.pal, c.tipo));
  }
}

// Unlike the plain lookup above, canta now succeeds, because it is reduced to cantar before the
// rule table is asked. Treating casa the same way would give casar, which no table has.
TEST_F(LookupsTablesTest, VerbsOfARuleClassByTheirInfinitive) {
  const struct {
    std::string_view pal, tipo;
    bool want;
  } kCases[] = {
      {"canta", "v1", true},   // a form of a listed verb
      {"cantar", "v1", true},  // the infinitive, read as a verb form
      {"canta", "v2", false},  // another class
      {"casa", "v1", false},   // listed itself, but no verb form
      {"xyzzy", "v1", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pal) + " " + std::string(c.tipo));
    EXPECT_EQ(c.want, TrVerTipoVbValTabla(c.pal, c.tipo));
  }
}

// The whole word counts before any split: deberes could be read as deber plus the known word es,
// but its own noun entry makes it false. The accent separates comerlos from comérlos, since los is
// an article here and not a weak pronoun.
TEST_F(LookupsTablesTest, SourceInfinitives) {
  const struct {
    std::string_view pal;
    bool want;
    const char* why;
  } kCases[] = {
      {"cantar", true, "an infinitive"},
      {"comer", true, "a verb class with further bits"},
      {"comerlo", true, "followed by a known word"},
      {"comerlos", true, "the first pass takes any known word after it"},
      {"comérte", true, "an infinitive once the accents are gone, with a weak pronoun"},
      {"comérlos", false, "without accents only a weak pronoun may follow"},
      {"quiere", true, "a verb form in -re"},
      {"come", false, "a verb form with another ending"},
      {"casa", false, "a known word of another class"},
      {"deberes", false, "a noun whose beginning is an infinitive"},
      {"comerxyz", false, "an unknown rest"},
      {"xyz", false, "unknown"},
      {"", false, "empty"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(c.want, TrEsVbInf(c.pal)) << c.pal;
  }
}

TEST_F(LookupsTablesTest, CatalanParticiples) {
  // These entries must be in place before the loop, since a cached word is judged by its lemma's
  // model. Lemma 30 brings model 1, where cantat matches "at" and cantades matches nothing; lemma
  // 31 brings model 4, so servida fails despite its ending. The word cantada stays uncached to
  // take the other path.
  Cache("cantades", 30, host::FLX_FPLU);
  Cache("cantat", 30, host::FLX_MSIN);
  Cache("servida", 31, host::FLX_FSIN);
  const struct {
    std::string_view pal;
    bool want;
    const char* why;
  } kCases[] = {
      {"fet", true, "listed under \"vs\", whatever its class"},
      {"casa", false, "not a verb"},
      {"cantada", true, "outside the cache: a participle ending"},
      {"cantar", false, "outside the cache: no participle ending"},
      {"cantades", false, "in the cache: only its model's endings count"},
      {"cantat", true, "in the cache: the model's ending \"at\""},
      {"servida", false, "in the cache, a model without participle rows"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(c.want, TrEsVbValParti(c.pal)) << c.pal;
  }
}

}  // namespace
}  // namespace zuntrad
