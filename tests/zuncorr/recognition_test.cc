#include "zuncorr/recognition.h"

#include <gtest/gtest.h>

#include <string>

#include "checker_fixture.h"
#include "zuncorr/driver.h"
#include "host/zungl.h"
#include "verb_fixture.h"
#include "zungen/rset.h"

namespace zuncorr {
namespace {

using CoPalReconocidaTest = testing::CheckerTest;
using BuscaPalValTest = testing::CheckerTest;
using host::zungl;
using testing_host::VerbFixture;
using testing_host::VerbRows;

// The kept warning, as "word|message|idbas|id|inflection"; "" when none.
std::string Aviso() {
  if (zungl.papalerr.empty()) return "";
  return zungl.papalerr + "|" + zungl.pamens + "|" + zungl.paidbas + "|" +
         std::to_string(zungl.paid) + "|" + std::to_string(zungl.paflex);
}

// A word 27 letters long, and a misspelling of it that shares its first 25.
constexpr std::string_view kLarga = "anticonstitucionalitzacions";
constexpr std::string_view kLargaMal = "anticonstitucionalitzacioms";

TEST_F(CoPalReconocidaTest, RecognisesByTheFirstStepThatKnowsTheWord) {
  VerbRows extra;
  // A personal word that is also a Spanish word, and a vulgar and a foreign one.
  extra.personal = "{'VeuPersonal': 'mesas'}\n";
  extra.oriflex = "{'IdOri': 121, 'Flexio': FLX_FPLU, 'VeuOri': 'mesas'}\n"
                  "{'IdOri': 160, 'Flexio': FLX_MSIN, 'VeuOri': 'coño'}\n"
                  "{'IdOri': 161, 'Flexio': FLX_MSIN, 'VeuOri': 'software'}\n"
                  "{'IdOri': 162, 'Flexio': FLX_NO, 'VeuOri': 'después'}\n";
  extra.metabas = "{'IdMeta': 60, 'IdOri': 160, 'Part': PART_INTER, 'Tipus': TIP_VULG}\n"
                  "{'IdMeta': 61, 'IdOri': 161, 'Part': PART_MOTESTR, 'Tipus': TIP_VULG}\n"
                  "{'IdMeta': 62, 'IdOri': 0, 'Part': PART_ADV}\n"
                  "{'IdMeta': 63, 'IdOri': 0, 'Part': PART_SUBS}\n";
  // The adverb "després" and the nouns "pres" and "pues", which the prefix
  // "des" would join into "despres" and "despues".
  extra.metaflex = "{'IdMeta': 62, 'Flexio': FLX_NO, 'Veu': 'després'}\n"
                   "{'IdMeta': 63, 'Flexio': FLX_MSIN, 'Veu': 'pres'}\n"
                   "{'IdMeta': 63, 'Flexio': FLX_FPLU, 'Veu': 'pues'}\n";
  VerbFixture fixture(extra);
  const std::string vulg = std::string(host::TIP_VULG_L);
  const struct {
    std::string_view pal;
    PalRec want;        // from the triple ("x", "y", 7)
    int funcorract;
    std::string aviso;  // the kept warning
  } kCases[] = {
      {"casa", {host::PALREC_SI, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      // A verb is recognised as its own entry only.
      {"cantar", {host::PALREC_SI, "cantar", "INF", testing_host::kTipoVbCantar},
       host::CORR_PAL_NO_RECONOCIDA, ""},
      {"canta", {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      // An adverb in -ment through its adjective.
      {"ràpidament", {host::PALREC_SI, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      // Compounds: a prefix, a prefix with a hyphen, a first element in "ico";
      // verb recognition, asked about the whole word, hands its triple back.
      {"sobretaula", {host::PALREC_SI, "", "", 7}, host::CORR_VB, ""},
      {"multitaula", {host::PALREC_SI, "", "", 7}, host::CORR_VB, ""},
      {"metataula", {host::PALREC_SI, "", "", 7}, host::CORR_VB, ""},
      {"ex-president", {host::PALREC_SI, "", "", 7}, host::CORR_VB, ""},
      {"economicosocial", {host::PALREC_SI, "", "", 7}, host::CORR_VB, ""},
      {"sobre", {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      // A word written without its accent is no compound: despres is
      // després misspelt, not des + pres; destaula is a compound.
      {"despres", {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"despues", {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},  // Spanish después
      {"destaula", {host::PALREC_SI, "", "", 7}, host::CORR_VB, ""},
      // A diminutive of a noun or an adjective, its base spelt back at the
      // joint (bonica, boniqueta); of an infinitive, which is a masculine
      // noun too (un menjaret).  The ending keeps the base's gender.
      {"caseta", {host::PALREC_SI, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"tauletes", {host::PALREC_SI, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"presidentet", {host::PALREC_SI, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"boniqueta", {host::PALREC_SI, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"menjarets", {host::PALREC_SI, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"caset", {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"menjareta", {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"bonicaeta", {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},  // its vowel kept
      {"boniquet", {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},   // a feminine base
      // The user's dictionaries; a personal word is not reported as Spanish.
      {"zunware", {host::PALREC_SI_PERS, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"zunlab", {host::PALREC_SI_PERS, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"mesas", {host::PALREC_SI_PERS, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      // Source-language words: kept warnings with the entry and inflection.
      {"mesa", {host::PALREC_SI_CASTERR, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA,
       "mesa|Castellanisme|IdOri|121|2"},
      {"coño", {host::PALREC_SI_CASTERR, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA,
       "coño|" + vulg + "|IdOri|160|1"},
      {"software", {host::PALREC_SI_CASTERR, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA,
       "software|Estrangerisme|IdOri|161|1"},
      // A Spanish pronoun is left to the pronoun check.
      {"lo", {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {"cansó", {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      // Words longer than the key: the word itself, not its first 25 letters.
      {kLarga, {host::PALREC_SI, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
      {kLargaMal, {host::PALREC_NO, "x", "y", 7}, host::CORR_PAL_NO_RECONOCIDA, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    zungl.papalerr.clear();
    VerbFixture::Palabra(c.pal);
    EXPECT_EQ(c.want, CoPalReconocida("x", "y", 7));
    EXPECT_EQ(c.funcorract, zungl.funcorract);
    EXPECT_EQ(c.aviso, Aviso());
    if (!c.aviso.empty()) {  // the kept warning's mark: the word itself
      EXPECT_EQ("CoPalReconocida", zungl.pafinding.check);
      EXPECT_EQ(host::CORR_PAL_NO_RECONOCIDA, zungl.pafinding.code);
      EXPECT_EQ(host::lspals.ipa, zungl.pafinding.first);
      EXPECT_EQ(1, zungl.pafinding.words);
    }
  }
}

TEST_F(CoPalReconocidaTest, AccentVariantOnlyForLemmasWithBothAccents) {
  VerbRows extra;
  extra.metabas = "{'IdMeta': 70, 'IdOri': 0, 'Part': PART_SUBS, 'DobleAcc': 1}\n"
                  "{'IdMeta': 71, 'IdOri': 0, 'Part': PART_SUBS, 'DobleAcc': 0}\n"
                  "{'IdMeta': 72, 'IdOri': 0, 'Part': PART_VERB, 'DobleAcc': 1, 'TipoVb': 5}\n";
  extra.metaflex = "{'IdMeta': 70, 'Flexio': FLX_MSIN, 'Veu': 'cafés'}\n"
                   "{'IdMeta': 71, 'Flexio': FLX_MSIN, 'Veu': 'mésos'}\n"
                   "{'IdMeta': 72, 'Flexio': 0, 'Veu': 'conéixer'}\n";
  VerbFixture fixture(extra);
  const struct {
    std::string_view pal;
    PalRec want;
  } kCases[] = {
      {"cafès", {host::PALREC_SI, "x", "y", 7}},
      {"mèsos", {host::PALREC_NO, "x", "y", 7}},                 // the lemma has one accent only
      {"conèixer", {host::PALREC_SI, "conèixer", "INF", 5}},     // the word as written
      {"cafèsè", {host::PALREC_NO, "x", "y", 7}},                // only the first "è" changes
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    VerbFixture::Palabra(c.pal);
    EXPECT_EQ(c.want, CoPalReconocida("x", "y", 7));
  }
}

TEST_F(CoPalReconocidaTest, AWordWithCapitalsIsFoundAsTheDictionaryHoldsIt) {
  VerbRows extra;
  // Catalan "Java" and "URL" with their capitals; Spanish also "java", "url".
  // The surnames "Bueno" and "Garcia", and the Spanish adjective "bueno"
  // and name "garcia" (entries without a lemma row are no common words).
  extra.metabas = "{'IdMeta': 80, 'IdOri': 0, 'Part': PART_NOMPR}\n"
                  "{'IdMeta': 81, 'IdOri': 0, 'Part': PART_ABR}\n"
                  "{'IdMeta': 82, 'IdOri': 0, 'Part': PART_NOMPR}\n"
                  "{'IdMeta': 83, 'IdOri': 0, 'Part': PART_NOMPR}\n"
                  "{'IdMeta': 84, 'IdOri': 182, 'Part': PART_ADJ}\n"
                  "{'IdMeta': 85, 'IdOri': 183, 'Part': PART_NOMPR}\n";
  extra.metaflex = "{'IdMeta': 80, 'Flexio': FLX_NO, 'Veu': 'Java'}\n"
                   "{'IdMeta': 81, 'Flexio': FLX_FSIN, 'Veu': 'URL'}\n"
                   "{'IdMeta': 82, 'Flexio': FLX_NO, 'Veu': 'Bueno'}\n"
                   "{'IdMeta': 83, 'Flexio': FLX_NO, 'Veu': 'Garcia'}\n";
  extra.oriflex = "{'IdOri': 180, 'Flexio': FLX_MSIN, 'VeuOri': 'java'}\n"
                  "{'IdOri': 181, 'Flexio': FLX_FSIN, 'VeuOri': 'url'}\n"
                  "{'IdOri': 182, 'Flexio': FLX_MSIN, 'VeuOri': 'bueno'}\n"
                  "{'IdOri': 183, 'Flexio': FLX_MSIN, 'VeuOri': 'garcia'}\n";
  VerbFixture fixture(extra);
  const struct {
    std::string_view paltext, paldic, pre;
    int palrec;
  } kCases[] = {
      {"Java", "java", "", host::PALREC_SI},
      {"JAVA", "java", "", host::PALREC_SI},   // all in capitals: also with the first one only
      {"URL", "url", "", host::PALREC_SI},
      {"l'URL", "url", "l", host::PALREC_SI},  // after an elided article, as written
      {"Casa", "casa", "", host::PALREC_SI},   // a word the dictionary holds in lower case
      // A word in lower case is looked up so: "java" is not "Java".
      {"java", "java", "", host::PALREC_SI_CASTERR},
      {"Url", "url", "", host::PALREC_SI_CASTERR},  // capitals other than the dictionary's
      // At the start of a sentence a capitalised Spanish word is that word,
      // not the Catalan surname written alike; a Spanish name stays a name,
      // and so does a word written all in capitals.
      {"Bueno", "bueno", "", host::PALREC_SI_CASTERR},
      {"Garcia", "garcia", "", host::PALREC_SI},
      {"BUENO", "bueno", "", host::PALREC_SI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.paltext);
    VerbFixture::Palabra(c.paltext, c.paldic, c.pre);
    EXPECT_EQ(c.palrec, CoPalReconocida("x", "y", 7).palrec);
  }
  // Inside a sentence the capital is the writer's: the surname.
  VerbFixture::Palabra("Bueno", "bueno", "");
  zungl.paltext(-1) = "senyor";
  EXPECT_EQ(host::PALREC_SI, CoPalReconocida("x", "y", 7).palrec);
}

TEST_F(BuscaPalValTest, LeavesTheSharedRecordSetsOnTheWord) {
  VerbFixture fixture;
  const struct {
    std::string_view pal;
    bool found;
    std::string_view veu;  // the form row found
  } kCases[] = {
      {"taula", true, "taula"},
      {"ràpidament", true, "ràpida"},
      {"ràpidaMENT", true, "ràpida"},
      {"ment", false, ""},  // no adjective to cut it from
      {kLarga, true, kLarga},
      {kLargaMal, false, ""},
      {"taules", false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    ASSERT_EQ(c.found, BuscaPalVal(c.pal));
    if (!c.found) continue;
    EXPECT_EQ(host::Value(c.veu), (*zungl.rmetaflex)("Veu"));
    EXPECT_EQ((*zungl.rmetaflex)("IdMeta"), (*zungl.rmetabas)("IdMeta"));
  }
}

TEST_F(BuscaPalValTest, AnswersFromTheRunCacheFirst) {
  VerbFixture fixture;
  // Translation chose the lemma of "taula" for the word "taula".
  ASSERT_TRUE(BuscaPalVal("taula"));
  zungl.colval.insert_or_assign(std::string("taula"),
                                std::pair(std::make_shared<zungen::RSet>(zungl.rmetabas->Clone()),
                                          std::make_shared<zungen::RSet>(zungl.rmetaflex->Clone())));
  ASSERT_TRUE(BuscaPalVal("casa"));
  EXPECT_TRUE(BuscaPalVal("taula"));
  EXPECT_EQ(host::Value(testing_host::kIdTaula), (*zungl.rmetabas)("IdMeta"));
  EXPECT_NE(zungl.rmetabas, zungl.colval.at("taula").first);  // a copy
  zungl.colval.clear();
}

using CheckRunTest = testing::CheckerTest;

TEST_F(CheckRunTest, StopsOnceOnTheWordNotRecognised) {
  VerbFixture fixture;
  zungl.optpades = 1;  // report unrecognised words in small letters
  zungl.optnpdes = 1;  // and with a capital
  const struct {
    std::string_view text;
    std::string_view stop;  // the sentence with the cursor where the run stopped
    std::string_view mens;
    std::vector<std::string> alternatives;
  } kCases[] = {
      {"La casa canta una cansó bonica", "La casa canta una [cansó] bonica",
       "Paraula no reconeguda", {}},
      // A Spanish conjugation: reported by recognition itself.
      {"La casa cantaba una cançó bonica", "La casa [cantaba] una cançó bonica",
       "Castellanisme", {"1.cantava"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.Load(c.text);
    host_.ui().Reset();
    EXPECT_EQ(host::SI, Corr1());
    EXPECT_EQ(c.stop, host_.Render(true));
    // The whole run: the one warning, ignored.
    host_.Load(c.text);
    host_.ui().Reset();
    Corr();
    ASSERT_EQ(1u, host_.ui().shown().size());
    const testing_host::Shown& shown = host_.ui().shown()[0];
    EXPECT_EQ(c.mens, shown.lb_mens);
    EXPECT_EQ(c.alternatives, shown.ls_alt);
    EXPECT_EQ(c.text, host_.Render());
  }
}

// Which words of correct text the run reports: a name (after an elided
// particle, within the sentence, an acronym, capitals inside) is no unknown
// word nor a Spanish one, a figure goes by the option for names, an
// abbreviation is found with its point, a prefix before a verb form and
// a compound of words joined by hyphens are words, and a cited term goes by
// the option for names.
TEST_F(CheckRunTest, NamesFiguresAbbreviationsAndCompounds) {
  VerbRows extra;
  extra.metabas =
      "{'IdMeta': 90, 'IdOri': 0, 'Part': PART_ABR}\n"
      "{'IdMeta': 91, 'IdOri': 0, 'Part': PART_ABR}\n";
  extra.metaflex =
      "{'IdMeta': 90, 'Flexio': FLX_MSIN, 'Veu': 'núm.'}\n"
      "{'IdMeta': 91, 'Flexio': FLX_MSIN, 'Veu': 'càsa.'}\n";
  extra.vbmodcas = "{'Model': 1, 'Persona': 'IMP5', 'Termin': 'ad'}\n";  // cantad: canteu
  extra.vbmodval = "{'Model': 1, 'Persona': 'IMP5', 'Termin': 'eu'}\n";
  VerbFixture fixture(extra);
  zungl.optpades = 1;
  const std::string kNo = "|Paraula no reconeguda", kCas = "|Castellanisme";
  const struct {
    std::string_view text;
    bool names;                      // optnpdes: report names and figures
    std::vector<std::string> shown;  // word|message of each warning
  } kCases[] = {
      {"la casa canta una cansó", false, {"cansó" + kNo}},
      {"la casa canta l'URI", false, {}},                   // a name after an elided article
      {"la casa canta l'URI", true, {"l'URI" + kNo}},
      {"L'arxiuu canta", false, {"L'arxiuu" + kNo}},     // small letters after the particle
      {"la casa x86 canta", false, {}},                  // a figure
      {"la casa x86 canta", true, {"x86" + kNo}},
      {"la casa d$ canta", false, {}},  // a piece of code
      {"la casa gtk+ canta", false, {}},
      {"la casa gtk+ canta", true, {"gtk+" + kNo}},
      {"la casa núm. bonica", false, {}},                // the abbreviation with its point
      {"la casa núm bonica", false, {"núm" + kNo}},
      // Not one whose letters without the accent spell a word, as before
      // the point that ends the sentence (la casa càsa.: casa).
      {"la casa canta càsa .", false, {"càsa" + kNo}},
      {"la casa iCansó canta", false, {}},               // capitals inside: a name
      {"la casa recanta", false, {}},                    // a prefix before a verb form
      {"la casa recansó", false, {"recansó" + kNo}},
      {"la casa-taula canta", false, {}},                // a compound
      {"la casa-cansó canta", false, {"casa-cansó" + kNo}},
      // Two parts or more that are no words: a command's name, with the names.
      {"la cansó-recansó canta", false, {}},
      {"la cansó-recansó canta", true, {"cansó-recansó" + kNo}},
      {"la mesa-cansó canta", false, {"mesa-cansó" + kNo}},  // a Spanish word is a word
      {"la mesa canta", false, {"mesa" + kCas}},
      {"la Mesa canta", false, {}},                      // a name within the sentence
      {"Mesa bonica", false, {"Mesa" + kCas}},           // the capital of the sentence
      // A Spanish word with the capital of the sentence opens a name of
      // several words before an unknown word with its capital (Todo
      // Galik), or before i or de and a word with its capital (Antigua i
      // Barbuda); before a Catalan word it opens a sentence.
      {"Mesa Cansó canta", false, {}},
      {"Mesa Bonica canta", false, {"Mesa" + kCas}},
      {"Mesa i Bonica", false, {}},
      {"Mesa i bonica", false, {"Mesa" + kCas}},
      // An unknown word with the capital of the sentence goes with the
      // words in small letters, not with the names.
      {"Cansó bonica", false, {"Cansó" + kNo}},
      {"la casa canta . Cansó bonica", false, {"Cansó" + kNo}},
      // Unless a word with a capital follows: a name of several words.
      {"Cansó Bonica canta", false, {}},
      {"Cansó iCansó canta", false, {}},
      {"Cansó Bonica canta", true, {"Cansó" + kNo}},
      {"Cansó 3 canta", false, {"Cansó" + kNo}},
      {"Cansó i Bonica canta", false, {}},                // joined by i
      {"Cansó i bonica canta", false, {"Cansó" + kNo}},
      {"la casa , Cansó canta", false, {}},              // within the sentence: a name
      {"L'Cansó canta", false, {}},                      // a capital after the particle
      {"Casa-cansó canta", false, {}},                   // not letters alone (Ctrl-g)
      {"la MESA canta", false, {}},                      // an acronym
      {"LA MESA CANTA", false, {"MESA" + kCas}},         // a heading in capitals
      {"la casa cantaba", false, {"cantaba" + kCas}},
      {"la casa CANTABA", false, {}},
      // A term set apart from the prose goes with the names: one or two
      // words between quotation marks, a part of a name joined by points,
      // a function's name (the test host's words are those between blanks).
      {"la casa « cansó » canta", false, {}},
      {"la casa « cansó » canta", true, {"cansó" + kNo}},
      {"la casa \" canta cansó \" canta", false, {}},
      {"la casa « canta cansó bonica » canta", false, {"cansó" + kNo}},  // three words: prose
      {"la casa « cansó canta", false, {"cansó" + kNo}},                 // one mark only
      {"la casa « cansó : » canta", false, {}},                           // a key cited
      {"la casa « cansó , » canta", false, {"cansó" + kNo}},
      {"la casa « mesa » canta", false, {}},                              // cited, not Spanish
      {"la casa « cantaba » canta", false, {}},
      {"la casa org . cansó . casa canta", false, {}},
      {"la casa . cansó canta", false, {}},
      {"la casa cansó . x86 canta", false, {}},
      {"la casa cansó . Canta", false, {"cansó" + kNo}},  // a sentence ends
      {"la casa cansó . , canta", false, {}},           // an abbreviation
      {"la casa cansó ( ) canta", false, {}},
      {"la casa cansó ( canta )", false, {"cansó" + kNo}},
      // A Spanish reading the word before rules out: a personal form after
      // a determiner, an imperative after a weak pronoun or an article.
      {"una cantaba", false, {"cantaba" + kNo}},
      {"la casa cantad", false, {"cantad" + kCas}},
      {"la casa la cantad", false, {"cantad" + kNo}},
      {"una cantad", false, {"cantad" + kNo}},
      {"la casa l'cantad", false, {"l'cantad" + kNo}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.optnpdes = c.names;
    host_.Load(c.text);
    host_.ui().Reset();
    Corr();
    std::vector<std::string> shown;
    for (const auto& w : host_.ui().shown()) shown.push_back(w.tx_palerr + "|" + w.lb_mens);
    EXPECT_EQ(c.shown, shown);
  }
}

TEST(VerSiEnDicVornTest, NeverSparesAWord) { EXPECT_FALSE(VerSiEnDicVorn()); }

}  // namespace
}  // namespace zuncorr
