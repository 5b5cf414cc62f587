#include "zuncorr/word_forms.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "zungen/rset.h"
#include "zungen/run_cache.h"

namespace zuncorr {

void PrintTo(const Flexion& f, std::ostream* os) {
  *os << "{" << f.respuesta << ", " << f.flex << ", " << f.parte << ", " << f.sgpunt << ", \"" << f.npal
      << "\"}";
}

namespace {

using host::FLX_FPLU;
using host::FLX_FPLUALT;
using host::FLX_FSIN;
using host::FLX_MPLU;
using host::FLX_MPLUALT;
using host::FLX_MSIN;
using host::FLX_NO;
using host::NO;
using host::PART_ADJ;
using host::PART_ADV;
using host::PART_CONTR;
using host::PART_DET;
using host::PART_SUBS;
using host::SI;
using host::zungl;

// Lemmas without a source entry (IdOri 0) unless told; the contraction del
// has the lowest IdMeta of them, so that a choice among all the IdOri 0
// lemmas would land on it.  Two source entries have two target lemmas each,
// the lower IdMeta winning the tie of the options: 600 (xicot, noi) and 700
// (a lemma without forms, nen).  Two more have lemmas the options tell apart
// or of another class: 800 (minyó, standard, and al·lot, dialectal) and 850
// (dita, a noun, and aquest, a determiner), and 950 has lemmas of two
// classes that the options tell apart (fosc, a standard noun, and obscur, a
// dialectal adjective).  The form fosca is of two lemmas without a source
// entry, an adjective and a noun.
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_CONTR}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_SUBSADJ}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_DET}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_CONTR}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 10, 'IdOri': 600, 'Part': PART_SUBS}
{'IdMeta': 11, 'IdOri': 600, 'Part': PART_SUBS}
{'IdMeta': 12, 'IdOri': 700, 'Part': PART_SUBS}
{'IdMeta': 13, 'IdOri': 700, 'Part': PART_SUBS}
{'IdMeta': 14, 'IdOri': 850, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard}
{'IdMeta': 16, 'IdOri': 800, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard}
{'IdMeta': 17, 'IdOri': 800, 'Part': PART_SUBS, 'NivellDeLlenguatge': optdialectal}
{'IdMeta': 18, 'IdOri': 850, 'Part': PART_DET, 'NivellDeLlenguatge': optstandard}
{'IdMeta': 15, 'IdOri': 0, 'Part': PART_ART}
{'IdMeta': 20, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 21, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': 0}
{'IdMeta': 22, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 3, 'TipoVb': 0}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 4, 'TipoVb': 0}
{'IdMeta': 30, 'IdOri': 950, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard}
{'IdMeta': 31, 'IdOri': 950, 'Part': PART_ADJ, 'NivellDeLlenguatge': optdialectal}
{'IdMeta': 32, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 33, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 90, 'IdOri': 900, 'Part': PART_SUBS}
)";
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'del'}
{'IdMeta': 1, 'Flexio': FLX_MPLU, 'Veu': 'dels'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'gat'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'gata'}
{'IdMeta': 2, 'Flexio': FLX_MPLU, 'Veu': 'gats'}
{'IdMeta': 2, 'Flexio': FLX_FPLU, 'Veu': 'gates'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'taula'}
{'IdMeta': 3, 'Flexio': FLX_FPLU, 'Veu': 'taules'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'blanc'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'blanca'}
{'IdMeta': 4, 'Flexio': FLX_MPLU, 'Veu': 'blancs'}
{'IdMeta': 4, 'Flexio': FLX_FPLU, 'Veu': 'blanques'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'meu'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'meua'}
{'IdMeta': 5, 'Flexio': FLX_MPLU, 'Veu': 'meus'}
{'IdMeta': 5, 'Flexio': FLX_FPLU, 'Veu': 'meues'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'document'}
{'IdMeta': 6, 'Flexio': FLX_MPLU, 'Veu': 'documents'}
{'IdMeta': 7, 'Flexio': 0, 'Veu': 'ràpidament'}
{'IdMeta': 8, 'Flexio': FLX_MSIN, 'Veu': 'al'}
{'IdMeta': 8, 'Flexio': FLX_MPLU, 'Veu': 'als'}
{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'llibre'}
{'IdMeta': 9, 'Flexio': FLX_MPLU, 'Veu': 'llibres'}
{'IdMeta': 10, 'Flexio': FLX_MSIN, 'Veu': 'xicot'}
{'IdMeta': 10, 'Flexio': FLX_FSIN, 'Veu': 'xicota'}
{'IdMeta': 11, 'Flexio': FLX_MSIN, 'Veu': 'noi'}
{'IdMeta': 11, 'Flexio': FLX_FSIN, 'Veu': 'noia'}
{'IdMeta': 13, 'Flexio': FLX_MSIN, 'Veu': 'nen'}
{'IdMeta': 13, 'Flexio': FLX_FSIN, 'Veu': 'nena'}
{'IdMeta': 14, 'Flexio': FLX_FSIN, 'Veu': 'dita'}
{'IdMeta': 16, 'Flexio': FLX_MSIN, 'Veu': 'minyó'}
{'IdMeta': 16, 'Flexio': FLX_FSIN, 'Veu': 'minyona'}
{'IdMeta': 17, 'Flexio': FLX_MSIN, 'Veu': 'al·lot'}
{'IdMeta': 17, 'Flexio': FLX_FSIN, 'Veu': 'al·lota'}
{'IdMeta': 18, 'Flexio': FLX_MSIN, 'Veu': 'aquest'}
{'IdMeta': 18, 'Flexio': FLX_FSIN, 'Veu': 'aquesta'}
{'IdMeta': 15, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 15, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 20, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 21, 'Flexio': 0, 'Veu': 'haver'}
{'IdMeta': 22, 'Flexio': 0, 'Veu': 'complir'}
{'IdMeta': 23, 'Flexio': 0, 'Veu': 'veure'}
{'IdMeta': 30, 'Flexio': FLX_MSIN, 'Veu': 'fosc'}
{'IdMeta': 31, 'Flexio': FLX_MSIN, 'Veu': 'obscur'}
{'IdMeta': 32, 'Flexio': FLX_FSIN, 'Veu': 'fosca'}
{'IdMeta': 33, 'Flexio': FLX_FSIN, 'Veu': 'fosca'}
# a form whose lemma row is missing
{'IdMeta': 99, 'Flexio': FLX_FSIN, 'Veu': 'fantasma'}
)";
// A Spanish noun the Catalan forms lack, to class a neighbour.
constexpr std::string_view kOriflex = R"(
{'IdOri': 900, 'Flexio': FLX_MSIN, 'VeuOri': 'perro'}
)";
// Catalan verb models: 1 cantar with its four participles, 2 haver, 3
// complir with the participles of two models (complert, complit), 4 veure
// with the plural in -stos (vistos).
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'PART3', 'Termin': 'ats'}
{'Model': 1, 'Persona': 'PART4', 'Termin': 'ades'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'aver'}
{'Model': 2, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 3, 'Persona': 'PART1', 'Termin': 'ert'}
{'Model': 3, 'Persona': 'PART1$', 'Termin': 'it'}
{'Model': 3, 'Persona': 'PART2', 'Termin': 'erta'}
{'Model': 3, 'Persona': 'PART2$', 'Termin': 'ida'}
{'Model': 3, 'Persona': 'PART3', 'Termin': 'erts'}
{'Model': 3, 'Persona': 'PART3$', 'Termin': 'its'}
{'Model': 3, 'Persona': 'PART4', 'Termin': 'ertes'}
{'Model': 3, 'Persona': 'PART4$', 'Termin': 'ides'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 4, 'Persona': 'PART1', 'Termin': 'ist'}
{'Model': 4, 'Persona': 'PART2', 'Termin': 'ista'}
{'Model': 4, 'Persona': 'PART3', 'Termin': 'istos'}
{'Model': 4, 'Persona': 'PART4', 'Termin': 'istes'}
)";

class WordFormsTest : public testing::CheckerTest {
 protected:
  testing_host::FixtureTables tables_{{"d_metabas_IdMeta", kMetabas},
                                      {"d_metaflex_IdMetaFlex", kMetaflex},
                                      {"d_oriflex_IdOriFlex", kOriflex},
                                      {"d_vbmodval_ModelPersona", kVbModVal}};
};

struct Case {
  std::string_view pal;
  int nflex;
  Flexion want;
};

template <std::size_t N>
void ExpectAll(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pal) + " in " + std::to_string(c.nflex));
    EXPECT_EQ(c.want, VerFlexion(c.pal, 7, 7, SI, c.nflex, "stale"));
    EXPECT_EQ(c.want.parte, VerClase(c.pal));
  }
}

TEST_F(WordFormsTest, ArticlesByTable) {
  const Case kCases[] = {
      {"la", FLX_MPLU, {SI, FLX_FSIN, PART_DET, NO, "els"}},
      {"les", FLX_FSIN, {SI, FLX_FPLU, PART_DET, NO, "la"}},
      {"el", FLX_MSIN, {SI, FLX_MSIN, PART_DET, NO, "el"}},
      // An alternative plural takes the plain plural's article, as the
      // contractions do; no inflection keeps the article.
      {"el", FLX_FPLUALT, {SI, FLX_MSIN, PART_DET, NO, "les"}},
      {"els", FLX_MPLUALT, {SI, FLX_MPLU, PART_DET, NO, "els"}},
      {"la", FLX_NO, {SI, FLX_FSIN, PART_DET, NO, "la"}},
      // With a capital it is no article of the table, and the forms, sought
      // from a capital, do not hold it.
      {"El", FLX_FSIN, {SI, FLX_MSIN, PART_ADV, NO, "El"}},
  };
  ExpectAll(kCases);
}

TEST_F(WordFormsTest, AdverbsPunctuationAndWordsNotFound) {
  const Case kCases[] = {
      {"lentament", FLX_FSIN, {SI, FLX_MSIN, PART_ADV, NO, "lentament"}},  // not in the forms
      {"gatt", FLX_FSIN, {SI, FLX_MSIN, PART_ADV, NO, "gatt"}},            // misspelt
      {"ràpidament", FLX_FSIN, {SI, FLX_MSIN, PART_ADV, NO, "ràpidament"}},
      // A noun in -ment is a noun.
      {"document", FLX_MPLU, {SI, FLX_MSIN, PART_SUBS, NO, "documents"}},
      // Punctuation ends a phrase, whether the forms hold it or not.
      {",", FLX_MSIN, {NO, FLX_NO, 0, SI, ""}},
      {";", FLX_MSIN, {NO, FLX_NO, 0, SI, ""}},
      {"fantasma", FLX_MSIN, {NO, FLX_NO, 0, NO, ""}},  // its lemma row is missing
  };
  ExpectAll(kCases);
}

TEST_F(WordFormsTest, ContractionsByTable) {
  const Case kCases[] = {
      {"dels", FLX_FPLUALT, {SI, FLX_MPLU, PART_CONTR, NO, "de les"}},
      {"del", FLX_FSIN, {SI, FLX_MSIN, PART_CONTR, NO, "de la"}},
      {"del", FLX_MPLUALT, {SI, FLX_MSIN, PART_CONTR, NO, "dels"}},
      {"als", FLX_FPLU, {SI, FLX_MPLU, PART_CONTR, NO, "a les"}},
      {"al", FLX_MSIN, {SI, FLX_MSIN, PART_CONTR, NO, "al"}},
      {"al", FLX_NO, {SI, FLX_MSIN, PART_CONTR, NO, ""}},  // no contraction without inflection
  };
  ExpectAll(kCases);
}

TEST_F(WordFormsTest, FormsOfTheLemma) {
  const Case kCases[] = {
      {"gat", FLX_FPLU, {SI, FLX_MSIN, PART_SUBS, NO, "gates"}},
      // A lemma without a source entry is inflected within itself, not
      // within the other lemmas without one (del comes first of them).
      {"gata", FLX_MSIN, {SI, FLX_FSIN, PART_SUBS, NO, "gat"}},
      {"gates", FLX_FPLU, {SI, FLX_FPLU, PART_SUBS, NO, "gates"}},
      // A word of one gender keeps it: the plural of its own inflection ...
      {"taula", FLX_MPLU, {SI, FLX_FSIN, PART_SUBS, NO, "taules"}},
      {"llibre", FLX_FPLU, {SI, FLX_MSIN, PART_SUBS, NO, "llibres"}},
      // ... the other gender of the asked inflection ...
      {"taules", FLX_MSIN, {SI, FLX_FPLU, PART_SUBS, NO, "taula"}},
      {"llibres", FLX_FPLU, {SI, FLX_MPLU, PART_SUBS, NO, "llibres"}},
      // ... and at last the lemma's first form.
      {"llibres", FLX_FSIN, {SI, FLX_MPLU, PART_SUBS, NO, "llibre"}},
      // Outside a translation the word keeps its own lemma, whatever the
      // options would choose among the lemmas of its source entry.
      {"noia", FLX_MSIN, {SI, FLX_FSIN, PART_SUBS, NO, "noi"}},
      {"nena", FLX_MSIN, {SI, FLX_FSIN, PART_SUBS, NO, "nen"}},
  };
  ExpectAll(kCases);
}

TEST_F(WordFormsTest, ATranslationTakesTheFormOfTheLemmaTheOptionsChoose) {
  const Case kCases[] = {
      // The options choose among the lemmas of one source entry: the form
      // is the chosen lemma's, the inflection the word's own.
      {"noia", FLX_MSIN, {SI, FLX_FSIN, PART_SUBS, NO, "xicot"}},
      {"noia", FLX_FSIN, {SI, FLX_FSIN, PART_SUBS, NO, "noia"}},
      // A chosen lemma without forms gives none, not the next lemma's.
      {"nena", FLX_MSIN, {SI, FLX_FSIN, PART_SUBS, NO, ""}},
  };
  zungl.ctvmodocorrtrad = host::CTV_ESTRAD;
  ExpectAll(kCases);
  zungl.ctvmodocorrtrad = 0;
}

TEST_F(WordFormsTest, CentralPossessives) {
  const struct {
    std::string_view modalitat, pal;
    int nflex;
    std::string_view want;
  } kCases[] = {
      {"c", "meua", FLX_FSIN, "meva"},  // its own inflection
      {"c", "meu", FLX_FPLU, "meves"},
      {"c", "meu", FLX_MPLU, "meus"},
      {"v", "meu", FLX_FSIN, "meua"},
      {"v", "meua", FLX_FSIN, "meua"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.modalitat) + " " + std::string(c.pal));
    zungl.modalitat = std::string(c.modalitat);
    EXPECT_EQ(c.want, VerFlexion(c.pal, 0, 0, NO, c.nflex, "").npal);
  }
}

TEST_F(WordFormsTest, TheRunsChoiceIsReadFromItsCache) {
  host_.Load("[noia]");
  zungen::RSet forma(zungl.bd_metaflex_Veu);
  forma.Seek({"noia"});
  zungen::RSet lema(zungl.bd_metabas_IdMeta);
  lema.Seek({forma("IdMeta")});
  zungen::DicValAnadir("noia", lema, forma);

  // A translation lets the options choose among the lemmas of the word's
  // source entry; a checking run keeps the word's own.
  zungl.ctvmodocorrtrad = host::CTV_ESTRAD;
  EXPECT_EQ((Flexion{SI, FLX_FSIN, PART_SUBS, NO, "xicot"}), VerFlexion("noia", 0, 0, NO, FLX_MSIN, ""));
  zungl.ctvmodocorrtrad = host::CTV_ESCORR;
  EXPECT_EQ((Flexion{SI, FLX_FSIN, PART_SUBS, NO, "noi"}), VerFlexion("noia", 0, 0, NO, FLX_MSIN, ""));
  zungl.ctvmodocorrtrad = 0;
  zungen::ByRef t;
  t.a({0, 0, 0, ""});
  EXPECT_EQ(SI, VerFlexionSubsAdj("noia", "", "", FLX_MSIN, t, host::CTV_ESTRAD));
  EXPECT_EQ("noi", t.r()[3]);
}

// A word's class, asked again, is told anew when what it was told under
// has changed: the options that choose among the translations of its
// source entry in a translation, whether it is asked in one (a checking
// run keeps the word's own lemma, as translate --check asks after the
// translation), and the lemma the run chose for the word.
TEST_F(WordFormsTest, AWordsClassFollowsTheOptionsAndTheRunsChoice) {
  const int level = zungl.optnoptimo;
  const int mode = zungl.ctvmodocorrtrad;
  const struct {
    int mode, option, want;
  } kCases[] = {
      {host::CTV_ESTRAD, host::optstandard, PART_SUBS}, {host::CTV_ESTRAD, host::optdialectal, PART_ADJ},
      {host::CTV_ESTRAD, host::optstandard, PART_SUBS}, {host::CTV_ESCORR, host::optstandard, PART_ADJ},
      {host::CTV_ESTRAD, host::optstandard, PART_SUBS},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.option));
    zungl.ctvmodocorrtrad = c.mode;
    zungl.optnoptimo = c.option;
    EXPECT_EQ(c.want, VerClase("obscur"));
  }
  zungl.optnoptimo = level;
  zungl.ctvmodocorrtrad = mode;

  EXPECT_EQ(PART_ADJ, VerClase("fosca"));
  host_.Load("[fosca]");
  zungen::RSet forma(zungl.bd_metaflex_IdMetaFlex);
  forma.Seek({33, FLX_FSIN});
  zungen::RSet lema(zungl.bd_metabas_IdMeta);
  lema.Seek({33});
  zungen::DicValAnadir("fosca", lema, forma);
  EXPECT_EQ(PART_SUBS, VerClase("fosca"));
}

TEST_F(WordFormsTest, NounPhraseWordsInTheirCell) {
  const struct {
    std::string_view pal, pant, psig;
    int nflex;
    int modo;
    bool answer;
    std::vector<host::Value> cell;
  } kCases[] = {
      {"les", "", "", FLX_MSIN, 0, SI, {FLX_FPLU, PART_DET, 0, "el"}},
      // A noun or adjective: an adjective before a noun or after one, the
      // next word weighed first, else a noun.
      {"blanc", "", "gat", FLX_FSIN, 0, SI, {FLX_MSIN, PART_ADJ, 0, "blanca"}},
      {"blanc", "gat", "ràpidament", FLX_MSIN, 0, SI, {FLX_MSIN, PART_ADJ, 0, "blanc"}},
      {"blanc", "ràpidament", "", FLX_MSIN, 0, SI, {FLX_MSIN, PART_SUBS, 0, "blanc"}},
      {"blanc", "perro", "", FLX_MSIN, 0, SI, {FLX_MSIN, PART_ADJ, 0, "blanc"}},  // a Spanish noun
      // Outside a checking run the word keeps its own lemma; in one, the
      // options choose a lemma of the same class that fits them better (a
      // lemma without forms gives the word itself); one that fits them only
      // as well, or one of another class, leaves the word its own.
      {"noia", "", "", FLX_MSIN, host::CTV_ESTRAD, SI, {FLX_FSIN, PART_SUBS, 0, "noi"}},
      {"al·lota", "", "", FLX_MSIN, host::CTV_ESTRAD, SI, {FLX_FSIN, PART_SUBS, 0, "al·lot"}},
      {"al·lota", "", "", FLX_MSIN, host::CTV_ESCORR, SI, {FLX_FSIN, PART_SUBS, 0, "minyó"}},
      {"al·lota", "", "", FLX_MSIN, host::CTV_REVISIO, SI, {FLX_FSIN, PART_SUBS, 0, "minyó"}},
      {"minyona", "", "", FLX_MSIN, host::CTV_ESCORR, SI, {FLX_FSIN, PART_SUBS, 0, "minyó"}},
      {"noia", "", "", FLX_MSIN, host::CTV_ESCORR, SI, {FLX_FSIN, PART_SUBS, 0, "noi"}},
      {"aquesta", "", "", FLX_MSIN, host::CTV_ESCORR, SI, {FLX_FSIN, PART_DET, 0, "aquest"}},
      {"nena", "", "", FLX_MSIN, 0, SI, {FLX_FSIN, PART_SUBS, 0, "nen"}},
      {"nena", "", "", FLX_MSIN, host::CTV_ESCORR, SI, {FLX_FSIN, PART_SUBS, 0, "nen"}},
      {"dels", "", "", FLX_FSIN, 0, SI, {FLX_MPLU, PART_CONTR, 0, "de la"}},
      {",", "", "", FLX_MSIN, 0, NO, {FLX_NO, 0, 1, ""}},
      {"fantasma", "", "", FLX_MSIN, 0, NO, {FLX_NO, 0, 0, ""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pal) + " " + std::to_string(c.modo));
    zungen::ByRef t;
    t.a({FLX_MPLU, PART_ADV, 1, "stale"});  // the values of the word before
    EXPECT_EQ(c.answer, VerFlexionSubsAdj(c.pal, c.pant, c.psig, c.nflex, t, c.modo));
    EXPECT_EQ(c.cell, t.r());
  }
}

TEST_F(WordFormsTest, TheCellMustCarryFourValues) {
  zungen::ByRef t;
  t.a({0, 0, ""});
  EXPECT_THROW(VerFlexionSubsAdj("gat", "", "", FLX_MSIN, t, 0), host::ValueError);
}

TEST_F(WordFormsTest, ParticiplesFromTheirModel) {
  const struct {
    std::string_view pal, pant, inf;
    int flexact;
    std::string_view palalt, want;
  } kCases[] = {
      {"cantat", "", "cantar", FLX_MSIN, "", "cantat"},
      {"cantat", "", "cantar", FLX_FSIN, "", "cantada"},
      {"cantada", "", "cantar", FLX_MPLU, "", "cantats"},
      {"cantat", "", "cantar", FLX_FPLU, "", "cantades"},
      {"cantat", "", "cantar", FLX_FPLUALT, "", "cantades"},  // asked as the plain plural
      {"cantat", "", "cantar", FLX_MPLUALT, "", "cantats"},
      {"cantat", "gat", "cantar", FLX_FSIN, "", "cantada"},  // a word before that is no verb
      // After haver the participle does not agree.
      {"cantat", "han", "cantar", FLX_FSIN, "", "cantat"},
      {"cantat", "han", "cantar", FLX_FSIN, "cantada", "cantada"},
      // No form in the verb tables: the word itself, whatever the caller
      // proposed.
      {"ballat", "", "ballar", FLX_FSIN, "ballada", "ballat"},
      // A participle of either model of a verb of two keeps its model.
      {"complert", "", "complir", FLX_FSIN, "", "complerta"},
      {"complerta", "", "complir", FLX_FPLU, "", "complertes"},
      {"complit", "", "complir", FLX_FSIN, "", "complida"},
      {"complida", "", "complir", FLX_MPLU, "", "complits"},
      {"Complides", "", "complir", FLX_MSIN, "", "complit"},
      // A plural in -sts stays, which the tables write in -stos.
      {"vists", "", "veure", FLX_MPLU, "", "vists"},
      {"vistos", "", "veure", FLX_MPLU, "", "vistos"},
      {"vista", "", "veure", FLX_MPLU, "", "vistos"},
      {"vists", "", "veure", FLX_FSIN, "", "vista"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pant) + " " + std::string(c.pal) + " " + std::to_string(c.flexact));
    EXPECT_EQ(c.want, VerFlexionParti(c.pal, c.pant, c.inf, c.flexact, c.palalt));
  }
}

}  // namespace
}  // namespace zuncorr
