#include "zuncorr/letter_case.h"

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/wordlist.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"

namespace zuncorr {
namespace {

using host::lspals;
using host::TL_MAYUSMINUS;
using host::TL_PRIMERAMAYUS;
using host::TL_TODOMAYUS;
using host::TL_TODOMINUS;
using host::zungl;

class LetterCaseTest : public testing::CheckerTest {};

TEST_F(LetterCaseTest, PatternOfAText) {
  const struct {
    std::string_view pal;
    int want;
  } kCases[] = {
      {"", TL_TODOMINUS},          {"casa", TL_TODOMINUS},     {"123", TL_TODOMINUS},
      {"1a", TL_TODOMINUS},        {"l'avi", TL_TODOMINUS},    {"Casa", TL_PRIMERAMAYUS},
      {"C", TL_PRIMERAMAYUS},      {"L'avi", TL_PRIMERAMAYUS}, {"Àvia", TL_PRIMERAMAYUS},
      {"CASA", TL_TODOMAYUS},      {"A1", TL_TODOMAYUS},       {"1A", TL_TODOMAYUS},
      {"L'AVI", TL_TODOMAYUS},     {"D'AQUÍ", TL_TODOMAYUS},   {"ÀVIA", TL_TODOMAYUS},
      {"DÓNA-LI", TL_TODOMAYUS},   {"CaSa", TL_MAYUSMINUS},    {"cAsa", TL_MAYUSMINUS},
      {"l'Avi", TL_MAYUSMINUS},    {"L'aVI", TL_MAYUSMINUS},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.want, VerMayuscula(c.pal));
  }
}

TEST_F(LetterCaseTest, TextInAPattern) {
  host_.Load("el [iPhone]");  // palori of the current word: iPhone
  const struct {
    std::string_view pal;
    int tl;
    std::string_view want;
  } kCases[] = {
      {"casa", TL_PRIMERAMAYUS, "Casa"},
      {"cASA", TL_PRIMERAMAYUS, "CASA"},  // only the first letter is touched
      {"x", TL_PRIMERAMAYUS, "X"},
      {"", TL_PRIMERAMAYUS, ""},
      {"àvia", TL_PRIMERAMAYUS, "Àvia"},
      {"l'avi", TL_TODOMAYUS, "L'AVI"},
      {"d'aquí", TL_TODOMAYUS, "D'AQUÍ"},
      {"L'Avi", TL_TODOMINUS, "l'avi"},
      {"iphone", TL_MAYUSMINUS, "iPhone"},  // the current word's own mixture
      {"IPHONE", TL_MAYUSMINUS, "iPhone"},
      {"ipad", TL_MAYUSMINUS, "ipad"},
      {"Casa", 0, "Casa"},  // not a pattern: unchanged
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pal) + " / " + std::to_string(c.tl));
    EXPECT_EQ(c.want, PonMayuscula(c.pal, c.tl));
  }
  lspals.ipa = 2;  // no current word
  EXPECT_EQ("iphone", PonMayuscula("iphone", TL_MAYUSMINUS));
}

TEST_F(LetterCaseTest, ReplacementKeepsTheCurrentWordsPieces) {
  // The pronouns attached after the word take the form of the alternative's
  // ending: 12 after a vowel but u, 20 after a consonant or u, 28 after any.
  const testing_host::FixtureTables tables({
      {"d_pron_VeuPos", "{'Veu': '-ho', 'Pos': 28}\n{'Veu': '-li', 'Pos': 28}\n{'Veu': \"'n\", 'Pos': 12}\n"
                        "{'Veu': '-se', 'Pos': 20}\n"},
      {"d_pronerr_VeuPos", "{'Veu': '-se', 'Pos': 12, 'VeuCorr': \"'s\"}\n"},
  });
  zungl.rmetabas = std::make_shared<zungen::RSet>();
  zungl.rmetaflex = std::make_shared<zungen::RSet>();
  const struct {
    std::string_view word, palalt;
    int flex;         // of the alternative's form row
    int apla, apde;   // of its lemma row
    bool casval;
    std::string_view want;
  } kCases[] = {
      {"Home", "DONA", host::FLX_FSIN, 0, 0, true, "Dona"},
      {"iPhone", "Mòbil", host::FLX_MSIN, 0, 0, true, "mòbil"},  // mixed case, another word
      // The elided prefix re-joined, elided or in full by the alternative's row.
      {"l'home", "dona", host::FLX_FSIN, 0, 1, true, "la dona"},
      {"L'home", "dona", host::FLX_FSIN, 0, 1, true, "La dona"},  // a capital prefix
      {"l'home", "escola", host::FLX_FSIN, 1, 0, true, "l'escola"},
      {"l'home", "escola", host::FLX_FSIN, 0, 1, true, "la escola"},  // la follows ApostrofLa
      {"L'HOME", "home", host::FLX_MSIN, 0, 1, true, "L'HOME"},
      {"l'home", "homes", host::FLX_MPLU, 1, 1, true, "els homes"},
      {"d'or", "argent", host::FLX_MSIN, 0, 1, true, "d'argent"},
      {"d'or", "plata", host::FLX_FSIN, 1, 1, true, "de plata"},
      {"d'Europa", "Àsia", host::FLX_FSIN, 1, 1, true, "d'Àsia"},  // a capital after the prefix
      {"D'Europa", "àsia", host::FLX_FSIN, 1, 1, true, "D'Àsia"},
      {"d'Europa", "Suècia", host::FLX_FSIN, 1, 1, true, "de suècia"},  // no apostrophe left
      {"l'home", "home", host::FLX_MSIN, 0, 1, false, "l'home"},  // also from Catalan
      {"treu'n", "treu", host::FLX_NO, 0, 0, true, "treu'n"},
      {"treu'n", "d'on", host::FLX_NO, 0, 0, true, "d'on"},  // its own apostrophe
      {"dóna-li", "dona", host::FLX_NO, 0, 0, true, "dona-li"},
      {"dóna-li", "dona-ho", host::FLX_NO, 0, 0, true, "dona-ho"},
      {"sentar-se", "asseure", host::FLX_NO, 0, 0, true, "asseure's"},  // after a vowel
      {"sentar-se", "establir", host::FLX_NO, 0, 0, true, "establir-se"},
      {"treu'n", "treu", host::FLX_NO, 0, 0, false, "treu"},  // Catalan to Spanish: only the prefix
      {"dóna-li", "dona", host::FLX_NO, 0, 0, false, "dona"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.word) + " <- " + std::string(c.palalt));
    host_.Load("[" + std::string(c.word) + "]");
    zungl.dtractual = c.casval ? zungl.dtrcasval : zungl.dtrvalcas;
    zungl.rmetabas->f = host::Row{{"ApostrofLa", c.apla}, {"ApostrofDe", c.apde}};
    zungl.rmetaflex->f = host::Row{{"Flexio", c.flex}};
    CoInfCompl();
    EXPECT_EQ(c.want, MontarPalAlt(c.palalt));
  }
}

// The answer kept for a word follows the list: an edit of the word, or the
// cursor on another word, asks again.
TEST_F(LetterCaseTest, ReadingAsANameFollowsTheWordAndTheCursor) {
  const testing_host::FixtureTables tables;
  host_.Load("el [dpkg] ara");
  host_.Gaps("   ");
  const struct {
    std::string_view write;  // written over the current word; "" nothing
    long at;                 // the cursor
    bool name;
  } kSteps[] = {
      {"", 1, true},       // code: no vowel
      {"casa", 1, false},  // a word of the prose
      {"Casa", 1, true},   // a capital after a word
      {"", 2, false},      // ara
      {"", 1, true},
      {"casa", 1, false},
  };
  for (const auto& s : kSteps) {
    SCOPED_TRACE(std::string(s.write) + " at " + std::to_string(s.at));
    lspals.ipa = s.at;
    if (!s.write.empty()) {
      zunfr::infopal r = lspals.MakeRecord(std::string(s.write));
      r.nordori = lspals.colTx[static_cast<std::size_t>(s.at)].nordori;
      lspals.colTx[static_cast<std::size_t>(s.at)] = std::move(r);
    }
    zungen::DamePalabra(0);  // the window on the word
    EXPECT_EQ(s.name, SeLeeComoNombre()) << host_.Render(true);
  }
}

}  // namespace
}  // namespace zuncorr
