#include "zuncorr/letter_case.h"

#include "checker_fixture.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "zuncorr/window.h"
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

// A stand-in for the orthography checks' particle rule: the article of the
// inflection before the form, and the flags it was handed.
struct Particle {
  bool apla = false, apde = false;
};
Particle g_particle;
std::pair<bool, std::string> FakeCoVerApostrofe(std::string_view ppre, std::string_view pal,
                                                int flex, bool apla, bool apde,
                                                std::string_view palalt) {
  g_particle = {apla, apde};
  EXPECT_EQ(pal, palalt);
  if (host::LCase(ppre) != "l") return {host::NO, std::string(pal)};
  return {host::NO, std::string(flex == host::FLX_FSIN ? "la " : "l'") + std::string(pal)};
}

TEST_F(LetterCaseTest, ReplacementKeepsTheCurrentWordsPieces) {
  late.CoVerApostrofe.Bind(FakeCoVerApostrofe);
  zungl.rmetabas = std::make_shared<zungen::RSet>();
  zungl.rmetaflex = std::make_shared<zungen::RSet>();
  zungl.rmetabas->f = host::Row{{"ApostrofLa", 0}, {"ApostrofDe", 1}};
  zungl.rmetaflex->f = host::Row{{"Flexio", host::FLX_FSIN}};
  const struct {
    std::string_view word, palalt;
    bool casval;
    std::string_view want;
  } kCases[] = {
      {"Home", "DONA", true, "Dona"},
      {"iPhone", "Mòbil", true, "mòbil"},  // mixed case, another word: small letters
      {"l'home", "dona", true, "la dona"},
      {"L'home", "dona", true, "La dona"},
      {"treu'n", "treu", true, "treu'n"},
      {"treu'n", "d'on", true, "d'on"},  // the alternative has its own apostrophe
      {"dóna-li", "dona", true, "dona-li"},
      {"dóna-li", "dona-ho", true, "dona-ho"},
      {"treu'n", "treu", false, "treu"},  // Catalan to Spanish: only the prefix
      {"dóna-li", "dona", false, "dona"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.word) + " <- " + std::string(c.palalt));
    host_.Load("[" + std::string(c.word) + "]");
    zungl.dtractual = c.casval ? zungl.dtrcasval : zungl.dtrvalcas;
    CoInfCompl();
    EXPECT_EQ(c.want, MontarPalAlt(c.palalt));
  }
  EXPECT_FALSE(g_particle.apla);
  EXPECT_TRUE(g_particle.apde);
  late.CoVerApostrofe.Bind(nullptr);
}

}  // namespace
}  // namespace zuncorr
