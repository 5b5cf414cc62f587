#include "zuntrad/accents.h"

#include <gtest/gtest.h>

namespace zuntrad {
namespace {

TEST(AccentsTest, TakesOffAndSwapsTheAccentsOfSmallVowels) {
  const struct {
    std::string_view pal, plain, swapped;
  } kCases[] = {
      {"", "", ""},
      {"dígame", "digame", "dígame"},
      {"pingüino", "pinguino", "pingüino"},
      {"raïm", "raim", "raïm"},
      {"àáèéìíïòóùúü", "aaeeiiioouuu", "áàéèìíïóòùúü"},
      {"fòra", "fora", "fóra"},  // open o closed
      {"més", "mes", "mès"},     // closed e opened
      {"vès", "ves", "vés"},     // open e closed
      {"dóna", "dona", "dòna"},  // closed o opened
      {"cantà", "canta", "cantá"},
      {"Ávila", "Ávila", "Ávila"},  // capitals keep their accents
      {"ÀÉÒÓ", "ÀÉÒÓ", "ÀÉÒÓ"},
      {"añadir", "añadir", "añadir"},  // ñ is no accented vowel
      {"col·lecció", "col·leccio", "col·lecciò"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.plain, TrQuitaAcentos(c.pal));
    EXPECT_EQ(c.swapped, TrCambiaAcentos(c.pal));
    // Swapping twice gives the word back.
    EXPECT_EQ(std::string(c.pal), TrCambiaAcentos(TrCambiaAcentos(c.pal)));
  }
}

}  // namespace
}  // namespace zuntrad
