/*
 * Checks the look-ups that give a Spanish or Catalan word its class and inflection, and the
 * helpers that decide something from that class: article, quin, adverb, preposition, proper noun
 * and place name. The three small dictionaries below are joined by IdOri and IdMeta, so a source
 * form leads to a lemma and the lemma to a target form. Tests are tables of cases run against a
 * fixture that installs these dictionaries and a host. Besides arguments, the code under test
 * reads shared state in zungl: the run cache colval, the window paldic, the option opttop and the
 * record sets rmetabas and roriflex. A case must set whichever of these its function reads before
 * making the call.
 */
#include "zuntrad/lookups_class.h"

#include <gtest/gtest.h>

#include <memory>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zungen/rset.h"

namespace zuntrad {
namespace {

using host::zungl;
using zungen::RSet;

// Spanish source forms and the first Catalan lemma of each entry.  "bien"
// sorts between "Casa" and "casa", so a seek of "Casa" as written misses.
constexpr std::string_view kSourceForms = R"(
{'IdOri': 120, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 120, 'Flexio': FLX_FPLU, 'VeuOri': 'casas'}
{'IdOri': 121, 'Flexio': FLX_MSIN, 'VeuOri': 'café'}
{'IdOri': 122, 'Flexio': FLX_MSIN, 'VeuOri': 'rojo'}
{'IdOri': 123, 'Flexio': FLX_MSIN, 'VeuOri': 'gato'}
{'IdOri': 123, 'Flexio': FLX_MPLU, 'VeuOri': 'gatos'}
{'IdOri': 124, 'Flexio': FLX_MSIN, 'VeuOri': 'joven'}
{'IdOri': 125, 'Flexio': FLX_MSIN, 'VeuOri': 'ciego'}
{'IdOri': 126, 'Flexio': 0, 'VeuOri': 'bien'}
{'IdOri': 127, 'Flexio': 0, 'VeuOri': 'Juan'}
{'IdOri': 128, 'Flexio': 0, 'VeuOri': 'Ebro'}
{'IdOri': 129, 'Flexio': FLX_MSIN, 'VeuOri': 'huérfano'}
{'IdOri': 132, 'Flexio': 0, 'VeuOri': 'lamente'}
{'IdOri': 133, 'Flexio': 0, 'VeuOri': 'ya'}
{'IdOri': 134, 'Flexio': 0, 'VeuOri': 'II'}
{'IdOri': 300, 'Flexio': 0, 'VeuOri': 'Jijona'}
{'IdOri': 310, 'Flexio': 0, 'VeuOri': 'Alicante'}
)";

// Catalan lemmas.  "cap" is a noun (40) before it is a preposition (41);
// "orfe" (99) has forms but no lemma row.
constexpr std::string_view kLemmas = R"(
{'IdMeta': 20, 'IdOri': 120, 'Part': PART_SUBS}
{'IdMeta': 21, 'IdOri': 121, 'Part': PART_SUBS}
{'IdMeta': 22, 'IdOri': 122, 'Part': PART_SUBSADJ}
{'IdMeta': 23, 'IdOri': 123, 'Part': PART_SUBS}
{'IdMeta': 24, 'IdOri': 124, 'Part': PART_SADJPERS}
{'IdMeta': 25, 'IdOri': 125, 'Part': PART_SADJPREPA}
{'IdMeta': 26, 'IdOri': 126, 'Part': PART_ADV}
{'IdMeta': 27, 'IdOri': 900, 'Part': PART_NOMPR}
{'IdMeta': 28, 'IdOri': 128, 'Part': 323}
{'IdMeta': 29, 'IdOri': 127, 'Part': PART_NOMPR}
{'IdMeta': 30, 'IdOri': 132, 'Part': PART_VERB}
{'IdMeta': 31, 'IdOri': 133, 'Part': 260}
{'IdMeta': 32, 'IdOri': 134, 'Part': PART_NROMA}
{'IdMeta': 40, 'IdOri': 140, 'Part': PART_SUBS}
{'IdMeta': 41, 'IdOri': 141, 'Part': PART_PREP}
{'IdMeta': 90, 'IdOri': 190, 'Part': PART_SUBS}
{'IdMeta': 91, 'IdOri': 191, 'Part': PART_SUBS}
{'IdMeta': 93, 'IdOri': 193, 'Part': PART_SUBS}
{'IdMeta': 95, 'IdOri': 195, 'Part': PART_PREP}
{'IdMeta': 96, 'IdOri': 196, 'Part': 263}
{'IdMeta': 301, 'IdOri': 300, 'Part': PART_TOPHIST}
{'IdMeta': 302, 'IdOri': 300, 'Part': PART_TOPOFI}
{'IdMeta': 303, 'IdOri': 300, 'Part': PART_TOPOFI}
{'IdMeta': 311, 'IdOri': 310, 'Part': PART_TOPHIST}
{'IdMeta': 320, 'IdOri': 320, 'Part': PART_TOP}
)";
// The three plain numbers in the lemma table are ordinary classes with a higher bit added: 323 =
// 256 + 67, 260 = 256 + 4 and 263 = 256 + 7. The cases rely on this to tell a comparison of the
// whole class from one of its low byte. If the constants changed, those cases would lose their
// point, so the build stops here instead.
static_assert((323 & 255) == host::PART_NOMPR && (260 & 255) == host::PART_ADV &&
              (263 & 255) == host::PART_PREP);

// Inflected forms of the Catalan lemmas. Two rows spell "cap", and the one of lemma 40 comes
// first, so a plain look-up reads it as a noun. Lemma 99 is absent from kLemmas on purpose:
// "orfes" yields an inflection but no class. Lemma 93 has nothing but alternative plurals, which
// the article cases need.
constexpr std::string_view kTargetForms = R"(
{'IdMeta': 20, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 21, 'Flexio': FLX_MSIN, 'Veu': 'cafè'}
{'IdMeta': 22, 'Flexio': FLX_MSIN, 'Veu': 'roig'}
{'IdMeta': 23, 'Flexio': FLX_MSIN, 'Veu': 'gat'}
{'IdMeta': 24, 'Flexio': FLX_MSIN, 'Veu': 'jove'}
{'IdMeta': 26, 'Flexio': 0, 'Veu': 'bé'}
{'IdMeta': 27, 'Flexio': 0, 'Veu': 'Pere'}
{'IdMeta': 28, 'Flexio': 0, 'Veu': 'Ebre'}
{'IdMeta': 29, 'Flexio': 0, 'Veu': 'Joan'}
{'IdMeta': 40, 'Flexio': FLX_MSIN, 'Veu': 'cap'}
{'IdMeta': 41, 'Flexio': 0, 'Veu': 'cap'}
{'IdMeta': 90, 'Flexio': FLX_MSIN, 'Veu': 'arbre'}
{'IdMeta': 90, 'Flexio': FLX_MPLU, 'Veu': 'arbres'}
{'IdMeta': 91, 'Flexio': FLX_FSIN, 'Veu': 'hora'}
{'IdMeta': 91, 'Flexio': FLX_FPLU, 'Veu': 'hores'}
{'IdMeta': 93, 'Flexio': FLX_MPLUALT, 'Veu': 'boscos'}
{'IdMeta': 93, 'Flexio': FLX_FPLUALT, 'Veu': 'bosquines'}
{'IdMeta': 95, 'Flexio': 0, 'Veu': 'per'}
{'IdMeta': 96, 'Flexio': 0, 'Veu': 'sota'}
{'IdMeta': 99, 'Flexio': FLX_FPLU, 'Veu': 'orfes'}
)";

// Holds the dictionaries and the host for one test. Members are built in the order declared and
// destroyed in reverse, so the tables are there before the host is made and outlast it.
class LookupsClassTest : public ::testing::Test {
 protected:
  testing_host::FixtureTables tables_{{
      {"d_oriflex_IdOriFlex", kSourceForms},
      {"d_metabas_IdMeta", kLemmas},
      {"d_metaflex_IdMetaFlex", kTargetForms},
  }};
  testing_host::TestHost host_;

  // The run translated a word as the form of lemma `id_meta` in `flexio`.
  static void Cache(const std::string& pal, int id_meta, int flexio) {
    // The entry gets record sets of its own, held by shared pointers, so moving zungl.rmetabas or
    // zungl.rmetaflex later does not shift a cached translation.
    auto lemma = std::make_shared<RSet>(zungl.bd_metabas_IdMeta);
    lemma->Seek({id_meta});
    auto form = std::make_shared<RSet>(zungl.bd_metaflex_IdMetaFlex);
    // The key has two columns, lemma and then inflection, and the result is not checked. Callers
    // must therefore name a pair stored in kTargetForms, as (41, 0) for "cap" and (22, FLX_MSIN)
    // for "roig" are.
    form->Seek({id_meta, flexio});
    // Caching the same word again replaces its earlier reading. The key is the word exactly as
    // passed, with no change of letter case.
    zungl.colval.insert_or_assign(pal, std::pair(lemma, form));
  }
  // Loads a document and its dictionary forms into the window.
  void Load(std::string_view text) {
    host_.Load(text);
    // Fills the five places of the window, from two words before the current one to two after.
    // Places beyond either end of the document get an empty string, which also wipes what an
    // earlier case left there.
    for (long k = -2; k <= 2; ++k) {
      // The index is signed because it can fall below zero: with the current word at 0 and k = -2
      // it is -2. The range test has to come before the cast to size_t, which would turn that into
      // a huge index.
      const long i = host::lspals.ipa + k;
      const bool inside = i >= 0 && i < static_cast<long>(host::lspals.colTx.size());
      zungl.paldic(k) = inside ? host::lspals.colTx[static_cast<std::size_t>(i)].paldic : "";
    }
  }
};

using ClassFn = PartFlexio (*)(std::string_view pal, std::string_view pant, std::string_view psig);
// This and the next functions give each look-up the one signature ClassFn, so a single table can
// hold them all. Those for TrPart and TrPartVal drop the neighbouring words, which these look-ups
// do not take.
PartFlexio Part(std::string_view pal, std::string_view, std::string_view) { return TrPart(pal, 0); }
PartFlexio PartVal(std::string_view pal, std::string_view, std::string_view) {
  return TrPartVal(pal, 0);
}
// With the third argument true, the guesses for words that are not stored are switched off:
// "rápidamente" is no longer an adverb by its ending, nor "Pere" a proper noun known from the
// other side, and both give {0, 0}.
PartFlexio PartRecall(std::string_view pal, std::string_view, std::string_view) {
  return TrPart(pal, 0, true);
}
// Passes the default value explicitly, to pin down that false and a missing argument give the same
// answer.
PartFlexio PartFalse(std::string_view pal, std::string_view, std::string_view) {
  return TrPart(pal, 0, false);
}
PartFlexio PartValRecall(std::string_view pal, std::string_view, std::string_view) {
  return TrPartVal(pal, 0, true);
}
// The 77 is there to be noticed: if the argument leaked into the answer, it would show up in place
// of the inflection stored for the word.
PartFlexio PartWithFlex(std::string_view pal, std::string_view, std::string_view) {
  return TrPart(pal, 77);
}
// The neighbours matter here. A word stored as noun or adjective is settled by the word before
// (pant) and the word after (psig), and an empty string means there is none.
PartFlexio SubsAdj(std::string_view pal, std::string_view pant, std::string_view psig) {
  return TrPartSubsAdj(pal, pant, psig, 0);
}
PartFlexio ValSubsAdj(std::string_view pal, std::string_view pant, std::string_view psig) {
  return TrPartValSubsAdj(pal, pant, psig, 0);
}

// The predicate is a template argument, so each instance is a plain function without captured
// state. That lets yes-or-no helpers stand in the same function-pointer column as those returning
// a string.
template <bool (*Predicate)(std::string_view)>
std::string YesNo(std::string_view pal) {
  return Predicate(pal) ? "SI" : "NO";
}

// One call and its expected answer. The string views point at literals, which live as long as the
// program, so a case can be copied or kept without owning its text.
struct ClassCase {
  std::string_view fn_name;
  ClassFn fn;
  std::string_view pal, pant, psig;
  PartFlexio want;
};

// Class and inflection are compared separately, so a failure tells which half is wrong. EXPECT
// lets the remaining cases run after a mismatch.
void Check(const ClassCase& c) {
  SCOPED_TRACE(std::string(c.fn_name) + "(" + std::string(c.pal) + ", " + std::string(c.pant) +
               ", " + std::string(c.psig) + ")");
  const PartFlexio got = c.fn(c.pal, c.pant, c.psig);
  EXPECT_EQ(c.want.part, got.part);
  EXPECT_EQ(c.want.flexio, got.flexio);
}

// The run cache is not filled here, so Catalan words are answered from the stored tables and the
// fallbacks. The source and target look-ups differ in their retries, in the adverb endings they
// accept and in which neighbours make an adjective; many cases come in pairs to fix such a
// difference.
TEST_F(LookupsClassTest, ClassesSourceAndTargetWords) {
  using namespace host;
  // A class comes back whole, extra bits included, so "ebro" gives 323 and not 67. The same number
  // explains why "Ebre" gives {0, 0} on the source side: its lemma 28 is not exactly PART_NOMPR,
  // whereas lemma 27 of "Pere" is. For the neighbours, "rojo" before "rojo" leaves a noun on the
  // source side, while "roig" before "roig" gives an adjective on the target side.
  const ClassCase kCases[] = {
      // Found as written; the flex argument is not read.
      {"TrPart", Part, "casa", "", "", {PART_SUBS, FLX_FSIN}},
      {"TrPart", PartWithFlex, "casa", "", "", {PART_SUBS, FLX_FSIN}},
      {"TrPartVal", PartVal, "casa", "", "", {PART_SUBS, FLX_FSIN}},
      // Retries: only the source look-up retries with the lower case and é.
      {"TrPart", Part, "Casa", "", "", {PART_SUBS, FLX_FSIN}},
      {"TrPartSubsAdj", SubsAdj, "Casa", "", "", {0, 0}},
      {"TrPart", Part, "cafè", "", "", {PART_SUBS, FLX_MSIN}},
      // A proper noun stored as written is found from its dictionary form in
      // small letters (en ebro: the place), the source look-up only.
      {"TrPart", Part, "ebro", "", "", {323, 0}},
      {"TrPart", Part, "EBRO", "", "", {323, 0}},
      {"TrPart", Part, "jijona", "", "", {PART_TOPHIST, 0}},
      {"TrPartSubsAdj", SubsAdj, "ebro", "", "", {0, 0}},
      {"TrPartSubsAdj", SubsAdj, "cafè", "", "", {0, 0}},
      {"TrPartVal", PartVal, "Cafè", "", "", {0, 0}},
      // A form whose entry has no lemma row.
      {"TrPart", Part, "huérfano", "", "", {0, FLX_MSIN}},
      {"TrPartSubsAdj", SubsAdj, "huérfano", "", "", {0, FLX_MSIN}},
      {"TrPartVal", PartVal, "orfes", "", "", {0, FLX_FPLU}},
      {"TrPartValSubsAdj", ValSubsAdj, "orfes", "", "", {0, 0}},  // taken as not found
      // Unknown words with an adverb ending, in any letter case.
      {"TrPart", Part, "rápidamente", "", "", {PART_ADV, 0}},
      {"TrPart", Part, "RÁPIDAMENT", "", "", {PART_ADV, 0}},
      {"TrPart", PartFalse, "rápidamente", "", "", {PART_ADV, 0}},
      {"TrPart", PartRecall, "rápidamente", "", "", {0, 0}},
      {"TrPartSubsAdj", SubsAdj, "Rápidamente", "", "", {PART_ADV, 0}},
      {"TrPartVal", PartVal, "ràpidament", "", "", {PART_ADV, 0}},
      {"TrPartVal", PartVal, "Ràpidamente", "", "", {PART_ADV, 0}},
      {"TrPartVal", PartValRecall, "ràpidament", "", "", {0, 0}},
      {"TrPartValSubsAdj", ValSubsAdj, "ràpidament", "", "", {PART_ADV, 0}},
      {"TrPartValSubsAdj", ValSubsAdj, "ràpidamente", "", "", {0, 0}},  // "ment" only
      // Proper nouns known to the other side only; the class must equal
      // PART_NOMPR exactly.
      {"TrPart", Part, "Pere", "", "", {PART_NOMPR, 0}},
      {"TrPartVal", PartVal, "Juan", "", "", {PART_NOMPR, 0}},
      {"TrPart", Part, "Ebre", "", "", {0, 0}},
      {"TrPartVal", PartVal, "Ebro", "", "", {0, 0}},
      {"TrPart", PartRecall, "Pere", "", "", {0, 0}},
      {"TrPartSubsAdj", SubsAdj, "Pere", "", "", {0, 0}},
      {"TrPartValSubsAdj", ValSubsAdj, "Juan", "", "", {0, 0}},
      // Unknown and empty words.
      {"TrPart", Part, "xyzzy", "", "", {0, 0}},
      {"TrPartVal", PartVal, "xyzzy", "", "", {0, 0}},
      {"TrPart", Part, "", "", "", {0, 0}},
      {"TrPartVal", PartVal, "", "", "", {0, 0}},
      // Without the cache the first stored reading answers.
      {"TrPartVal", PartVal, "cap", "", "", {PART_SUBS, FLX_MSIN}},
      // Noun or adjective by the neighbours, source side.
      {"TrPartSubsAdj", SubsAdj, "gato", "", "", {PART_SUBS, FLX_MSIN}},  // no decision to make
      {"TrPartSubsAdj", SubsAdj, "rojo", "", "gato", {PART_ADJ, FLX_MSIN}},
      {"TrPartSubsAdj", SubsAdj, "rojo", "gato", "", {PART_ADJ, FLX_MSIN}},
      {"TrPartSubsAdj", SubsAdj, "rojo", "gat", "", {PART_ADJ, FLX_MSIN}},  // neighbour from the
                                                                            // target side
      {"TrPartSubsAdj", SubsAdj, "rojo", "bien", "", {PART_SUBS, FLX_MSIN}},
      {"TrPartSubsAdj", SubsAdj, "rojo", "rojo", "", {PART_SUBS, FLX_MSIN}},
      {"TrPartSubsAdj", SubsAdj, "rojo", "", "", {PART_SUBS, FLX_MSIN}},
      {"TrPartSubsAdj", SubsAdj, "joven", "", "", {PART_SUBSPERS, FLX_MSIN}},
      {"TrPartSubsAdj", SubsAdj, "ciego", "", "", {PART_SUBSPREPA, FLX_MSIN}},
      {"TrPartSubsAdj", SubsAdj, "joven", "", "gato", {PART_ADJ, FLX_MSIN}},
      // Target side: an adverb or noun-or-adjective before also makes an adjective.
      {"TrPartValSubsAdj", ValSubsAdj, "roig", "", "gat", {PART_ADJ, FLX_MSIN}},
      {"TrPartValSubsAdj", ValSubsAdj, "roig", "gat", "", {PART_ADJ, FLX_MSIN}},
      {"TrPartValSubsAdj", ValSubsAdj, "roig", "gato", "", {PART_ADJ, FLX_MSIN}},  // from the
                                                                                   // source side
      {"TrPartValSubsAdj", ValSubsAdj, "roig", "bé", "", {PART_ADJ, FLX_MSIN}},
      {"TrPartValSubsAdj", ValSubsAdj, "roig", "roig", "", {PART_ADJ, FLX_MSIN}},
      {"TrPartValSubsAdj", ValSubsAdj, "roig", "", "", {PART_SUBS, FLX_MSIN}},
      {"TrPartValSubsAdj", ValSubsAdj, "jove", "", "", {PART_SUBSPERS, FLX_MSIN}},
      {"TrPartValSubsAdj", ValSubsAdj, "gat", "roig", "roig", {PART_SUBS, FLX_MSIN}},
  };
  // Asked again, a word is answered from what its first look-up kept: the
  // same, whatever its letter case or spelling.
  for (int pass = 0; pass < 2; ++pass) {
    // The pass number in the trace tells a wrong first look-up (0) from a wrong remembered answer
    // (1). Both passes must share one fixture, or the second would start afresh.
    SCOPED_TRACE(pass);
    for (const ClassCase& c : kCases) Check(c);
  }
}

// A translation chosen by the run outranks the order of the stored rows on the target side. "cap"
// would be a noun by its first row, lemma 40, but caching lemma 41 turns both target look-ups to
// the preposition.
TEST_F(LookupsClassTest, TargetLookUpsAnswerFromTheRunCache) {
  using namespace host;
  Cache("cap", 41, 0);  // the run chose the preposition
  // The cached lemma 22 is still noun or adjective, so the cache does not end the matter: the noun
  // "gat" after it must still turn the answer into an adjective.
  Cache("roig", 22, FLX_MSIN);
  const ClassCase kCases[] = {
      {"TrPartVal", PartVal, "cap", "", "", {PART_PREP, 0}},
      {"TrPartValSubsAdj", ValSubsAdj, "cap", "", "", {PART_PREP, 0}},
      {"TrPartValSubsAdj", ValSubsAdj, "roig", "", "gat", {PART_ADJ, FLX_MSIN}},
      {"TrPart", Part, "cap", "", "", {0, 0}},  // the source side never reads the cache
  };
  for (const ClassCase& c : kCases) Check(c);
}

// These helpers look the word up and turn its class or inflection into an answer. An unknown word
// falls back to the masculine singular, "el " or "quin".
TEST_F(LookupsClassTest, ArticlesAdverbsAndPrepositionsFromTheLexicon) {
  // The article brings its own space, except the elided "l'". Elision needs a stored singular:
  // "arbre" gives "l'", its plural "arbres" gives "els ", and "unicorn" keeps "el " despite its
  // vowel because it is not stored. For TrEsPrepVal and TrEsAdv the whole class must match, so 263
  // and 260 answer NO.
  const struct {
    std::string_view fn_name;
    std::string (*fn)(std::string_view);
    std::string_view pal, want;
  } kCases[] = {
      {"TrDameArtFlex", TrDameArtFlex, "arbre", "l'"},
      {"TrDameArtFlex", TrDameArtFlex, "gat", "el "},
      {"TrDameArtFlex", TrDameArtFlex, "hora", "l'"},  // h elides too
      {"TrDameArtFlex", TrDameArtFlex, "casa", "la "},
      {"TrDameArtFlex", TrDameArtFlex, "arbres", "els "},
      {"TrDameArtFlex", TrDameArtFlex, "hores", "les "},
      {"TrDameArtFlex", TrDameArtFlex, "boscos", "els "},
      {"TrDameArtFlex", TrDameArtFlex, "bosquines", "les "},
      {"TrDameArtFlex", TrDameArtFlex, "bé", "el "},       // no inflection
      {"TrDameArtFlex", TrDameArtFlex, "unicorn", "el "},  // not stored
      {"TrDameQuin", TrDameQuin, "gato", "quin"},
      {"TrDameQuin", TrDameQuin, "casa", "quina"},
      {"TrDameQuin", TrDameQuin, "gatos", "quins"},
      {"TrDameQuin", TrDameQuin, "casas", "quines"},
      {"TrDameQuin", TrDameQuin, "bien", "quin"},  // invariable
      {"TrDameQuin", TrDameQuin, "xyzzy", "quin"},
      {"TrEsPrepVal", YesNo<TrEsPrepVal>, "per", "SI"},
      {"TrEsPrepVal", YesNo<TrEsPrepVal>, "cap", "NO"},   // first reading a noun
      {"TrEsPrepVal", YesNo<TrEsPrepVal>, "sota", "NO"},  // more bits than PART_PREP
      {"TrEsPrepVal", YesNo<TrEsPrepVal>, "orfes", "NO"},
      {"TrEsAdv", YesNo<TrEsAdv>, "bien", "SI"},
      {"TrEsAdv", YesNo<TrEsAdv>, "ya", "NO"},  // PART_ADV in the low bits only
      {"TrEsAdv", YesNo<TrEsAdv>, "RÁPIDAMENTE", "SI"},
      {"TrEsAdv", YesNo<TrEsAdv>, "lamente", "NO"},  // a stored verb form
      {"TrEsAdv", YesNo<TrEsAdv>, "Lamente", "SI"},  // not stored as written
      {"TrEsAdv", YesNo<TrEsAdv>, "casa", "NO"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.fn_name) + "(" + std::string(c.pal) + ")");
    EXPECT_EQ(c.want, c.fn(c.pal));
  }
}

// The title may stand up to four words back, counted to its last word. In "mare de déu a b c
// [Pere]" the word "déu" is four back and the title counts, though "mare" is six back. All three
// words are needed, and letter case does not matter.
TEST_F(LookupsClassTest, TranslatesAProperNounAfterATitleOrBeforeANumeral) {
  const struct {
    std::string_view text;
    bool want;
  } kCases[] = {
      {"Sant [Pere]", true},
      {"sant a b c [Pere]", true},     // four words back
      {"sant a b c d [Pere]", false},  // five words back
      {"mare de déu a b c [Pere]", true},
      {"Mare De Déu [Pere]", true},
      {"mare de déu a b c d [Pere]", false},
      {"de déu [Pere]", false},
      {"mare de [Pere]", false},
      {"papa [Francesc]", true},
      {"[Lluís] II", true},
      {"[Lluís] i", false},
      {"[Pere] va", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    // This comes after Load, which would otherwise overwrite the place. The comparison is
    // case-sensitive, so the row with the conjunction "i" is not given a numeral.
    if (c.text.starts_with("[Lluís] II"))
      zungl.paldic(1) = "II";  // the numeral as the source table writes it
    EXPECT_EQ(c.want, TrVerNPro());
  }
}

// TrVerTop swaps the chosen lemma for one of the wanted kind under the same source entry. Entry
// 300 has the historical 301 and the official 302 and 303, so with opttop on 301 becomes 302, the
// first official one. Entry 310 has just the historical 311, which therefore stays.
TEST_F(LookupsClassTest, PlaceNamesFollowTheOption) {
  const struct {
    // True asks for official names, false for historical ones.
    bool opttop;
    int start;           // lemma on which rmetabas stands
    bool on_source_key;  // rmetabas opened on the handle by source entry
    int want;
    const char* why;
  } kCases[] = {
      {true, 301, true, 302, "historical name, official wanted: first official reading"},
      {true, 302, false, 302, "already official"},
      {false, 302, false, 301, "official name, historical wanted"},
      {false, 301, true, 301, "already historical"},
      {true, 311, true, 311, "no official reading under the entry"},
      {true, 320, false, 320, "a place name of neither kind"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    zungl.opttop = c.opttop;
    RSet& rmetabas = *zungl.rmetabas;
    // The starting handle varies because the lemma may have been reached either by source entry or
    // by its own number, and the swap must work from both.
    rmetabas.Open(c.on_source_key ? zungl.bd_metabas_IdOri : zungl.bd_metabas_IdMeta);
    if (c.on_source_key) {
      // A seek by entry lands on its first reading, 301 for 300 and 311 for 310. A case with
      // on_source_key set can thus start only from one of those two.
      rmetabas.Seek({c.start == 311 ? 310 : 300});  // the first reading of the entry
    } else {
      rmetabas.Seek({c.start});
    }
    // Checks the setup before the call; on a wrong starting lemma the expectations below would
    // mean nothing.
    ASSERT_EQ(c.start, rmetabas("IdMeta").IntOr());
    // The source row is made to stand on the place name as well, since the swap works with the
    // current source entry and not just with the lemma.
    zungl.roriflex->Open(zungl.bd_oriflex_VeuOri);
    zungl.roriflex->Seek({c.start == 311 ? "Alicante" : "Jijona"});
    // Kept to show below that a name left as it is also leaves the record set on its handle, while
    // a swapped one ends on the handle by lemma number.
    Db* const handle_before = rmetabas.bdatos;

    TrVerTop();
    EXPECT_EQ(c.want, rmetabas("IdMeta").IntOr());
    EXPECT_EQ(c.want != c.start ? zungl.bd_metabas_IdMeta : handle_before, rmetabas.bdatos);
  }
  // zungl outlives this test, so the option is put back for whatever runs next.
  zungl.opttop = false;
}

}  // namespace
}  // namespace zuntrad
