/*
 * Exercises the functions that collect alternatives for a word in question and show a warning
 * about it. They work through shared state: entries pile up in zungl.ls_alt, the message sits in
 * zungl.lb_mens, and the fixture's host keeps a record of the warnings shown. Some functions only
 * add to the list, others add and show in one call. The translation tests load a text, call
 * CoInfCompl to describe its current word, then look up lemmas and inflected forms in small
 * fixture tables.
 */
#include "zuncorr/warnings.h"

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "zuncorr/window.h"
#include "zungen/rset.h"

namespace zuncorr {
namespace {

using host::zungl;
using testing_host::FixtureTables;

class WarningsTest : public testing::CheckerTest {
 protected:
  // Needs at least one warning shown before, as back() on an empty record is undefined.
  const testing_host::Shown& LastShown() { return host_.ui().shown().back(); }
};

TEST_F(WarningsTest, AlternativeTakesTheCaseOfTheWordInQuestion) {
  // An empty or blank message gives way to kMensajePorDefecto, but " m " keeps its spaces. With
  // CORR_USO_MAYUSCULAS set, the alternative stays as given, so Dilluns gets dilluns.
  const struct {
    std::string_view pal, mensaje, alternativa;
    int funcorract;
    std::vector<std::string> ls_alt;
    std::string_view lb_mens;
  } kCases[] = {
      {"Cotxe", " ", "auto", 0, {"1.Auto"}, kMensajePorDefecto},
      {"COTXE", "Error de prova", "auto", 0, {"1.AUTO"}, "Error de prova"},
      {"cotxe", "", "auto", 0, {"1.auto"}, kMensajePorDefecto},
      {"cotxe", "", "Auto", 0, {"1.Auto"}, kMensajePorDefecto},  // has a capital: as given
      {"Dilluns", " m ", "dilluns", host::CORR_USO_MAYUSCULAS, {"1.dilluns"}, " m "},
      {"cotxe", "m", "", 0, {}, "m"},  // no alternative: nothing appended, still shown
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pal) + " / " + std::string(c.alternativa));
    // AvisoGeneral appends to what the list holds and numbers from there: a leftover entry would
    // turn the second row's 1.AUTO into 2.AUTO.
    zungl.ls_alt.clear();
    zungl.funcorract = c.funcorract;
    const std::size_t before = host_.ui().shown().size();
    AvisoGeneral(c.pal, c.mensaje, c.alternativa);
    // Asserted, not just expected: if nothing new was shown, LastShown would read an earlier row's
    // warning or an empty record.
    ASSERT_EQ(before + 1, host_.ui().shown().size());
    EXPECT_EQ(c.ls_alt, LastShown().ls_alt);
    EXPECT_EQ(c.lb_mens, LastShown().lb_mens);
    EXPECT_EQ(c.pal, LastShown().tx_palerr);
  }
}

TEST_F(WarningsTest, OnlyTheFirstNineEntriesAreNumbered) {
  // Eight entries go in first, so AvisoGeneral adds the ninth, numbered, and CoAltDobleteSemantico
  // the tenth, bare. Both count the same list.
  zungl.ls_alt.assign(8, "x");
  AvisoGeneral("casa", "", "a");
  EXPECT_EQ("9.a", zungl.ls_alt.back());
  CoAltDobleteSemantico("b", "c");
  EXPECT_EQ("b [c]", zungl.ls_alt.back());
}

TEST_F(WarningsTest, GlossedAlternativesAreAddedWithoutShowing) {
  // Both parts are trimmed, and an empty gloss still leaves its brackets.
  CoAltDobleteSemantico("  casa ", "habitatge ");
  CoAltDobleteSemantico("llar", "");
  EXPECT_EQ((std::vector<std::string>{"1.casa [habitatge]", "2.llar []"}), zungl.ls_alt);
  EXPECT_TRUE(host_.ui().shown().empty());
}

TEST_F(WarningsTest, GlossesJoined) {
  // The comma comes only between two glosses that remain after trimming; a null, blank or numeric
  // one adds neither text nor separator.
  const struct {
    host::Value a, b;
    std::string_view want;
  } kCases[] = {
      {"casa", "llar", "casa, llar"},
      {" casa ", " llar", "casa, llar"},
      {host::Value(), "llar", "llar"},
      {"casa", 3, "casa"},  // a number counts as no gloss
      {"  ", host::Value(), ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(c.want, CoAltAclara(c.a, c.b));
  }
}

// Two lemmas translate the source entry 7; the entry 8 has no feminine form;
// the entry 10 (hombre) is home, which takes the elided article.
class SourceWordWarningTest : public WarningsTest {
 protected:
  // Lemma 4 has forms but no lemma row. Its altra is the next FLX_FSIN form after lemma 3, so a
  // search for entry 8 that ran past its own lemma would wrongly offer it.
  FixtureTables tables_{
      {"d_metabas_IdMeta",
       "{'IdMeta': 1, 'IdOri': 7, 'Part': PART_SUBS}\n"
       "{'IdMeta': 2, 'IdOri': 7, 'Part': PART_SUBS}\n"
       "{'IdMeta': 3, 'IdOri': 8, 'Part': PART_SUBS}\n"
       "{'IdMeta': 5, 'IdOri': 10, 'Part': PART_SUBS, 'ApostrofLa': 0, 'ApostrofDe': 1}\n"},
      {"d_metaflex_IdMetaFlex",
       "{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'casa'}\n"
       "{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'cases'}\n"
       "{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'llar'}\n"
       "{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'habitatge'}\n"
       "{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'altra'}\n"
       "{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'home'}\n"},
  };
};

TEST_F(SourceWordWarningTest, OffersTheTranslationsInTheInflection) {
  const struct {
    std::string_view idbas;
    long long id;
    int flex;
    std::vector<std::string> want;
  } kCases[] = {
      {"IdOri", 7, host::FLX_FSIN, {"1.Casa", "2.Llar"}},  // in the lemmas' order
      {"IdOri", 7, host::FLX_FPLU, {"1.Cases"}},
      // A lemma of the other gender in the same number; never the next
      // lemma's form, nor one of another number.
      {"IdOri", 8, host::FLX_FSIN, {"1.Habitatge"}},
      {"IdOri", 8, host::FLX_FPLU, {}},
      {"IdOri", 9, host::FLX_FSIN, {}},
      {"IdMeta", 2, host::FLX_FSIN, {"1.Llar"}},
      {"IdErr", 7, host::FLX_FSIN, {}},  // no such index
  };
  // The list is not cleared here, yet the expected numbers start at 1 in each row: entries of the
  // row before must be gone by the time the warning is built.
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.idbas) + " " + std::to_string(c.id));
    host_.Load("la [Vivienda]");
    CoInfCompl();
    CoAvisoPalNoReconocida("Vivienda", "", c.idbas, c.id, c.flex);
    EXPECT_EQ(c.want, zungl.ls_alt);
    EXPECT_EQ(kMensajePorDefecto, zungl.lb_mens);
    EXPECT_EQ("Vivienda", zungl.tx_palerr);
  }
  // One warning per row, so those without alternatives are shown too.
  EXPECT_EQ(std::size(kCases), host_.ui().shown().size());
}

TEST_F(SourceWordWarningTest, AlternativesKeepTheElidedParticle) {
  const struct {
    std::string_view word;
    std::vector<std::string> want;
  } kCases[] = {
      {"l'hombre", {"1.l'home"}},
      {"L'HOMBRE", {"1.L'HOME"}},
      {"d'hombre", {"1.d'home"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    host_.Load(c.word);
    CoInfCompl();
    zungl.ls_alt.clear();
    // The word goes in with its particle, while id 10 stands for hombre alone; the offered form
    // gets the particle back, in capitals for L'HOMBRE.
    CoAvisoPalNoReconocida(c.word, "", "IdOri", 10, host::FLX_MSIN);
    EXPECT_EQ(c.want, zungl.ls_alt);
  }
}

TEST_F(SourceWordWarningTest, NothingDuringATranslationRun) {
  host_.Load("[Vivienda]");
  CoInfCompl();
  // Entry 7 in this inflection otherwise yields two alternatives, so the empty list below is due
  // to this mode.
  zungl.ctvmodocorrtrad = host::CTV_ESTRAD;
  zungl.lb_mens = "abans";
  // Taken before the call, to show afterwards that the lemma record set still belongs to the same
  // Db.
  Db* const lemas = zungl.rmetabas->bdatos;
  CoAvisoPalNoReconocida("Vivienda", "", "IdOri", 7, host::FLX_FSIN);
  EXPECT_TRUE(zungl.ls_alt.empty());
  EXPECT_EQ("abans", zungl.lb_mens);
  EXPECT_EQ(lemas, zungl.rmetabas->bdatos);
  EXPECT_TRUE(host_.ui().shown().empty());
}

}  // namespace
}  // namespace zuncorr
