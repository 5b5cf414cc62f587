#include "zuntrad2/driver.h"

#include <gtest/gtest.h>

#include <string_view>

#include "dictionary_fixture.h"
#include "host/zungl.h"
#include "second_pass_fixture.h"
#include "zuntrad/driver.h"

namespace zuntrad2 {
namespace {

class SecondPassDriverTest : public testing::SecondPassTest {};

TEST_F(SecondPassDriverTest, EachWordTakesItsRoad) {
  const struct {
    std::string_view text, want;  // [ ] marks the cursor
  } kCases[] = {
      {"el [home]", "[l'home]"},            // known: the lexicon elides
      {"el [ioga]", "el [ioga]"},           // known: the lexicon refuses
      {"el [anell]", "[l'anell]"},          // unknown: by its spelling
      {"el [iogur]", "el [iogur]"},
      {"El [anuncio]", "[L'anuncio]"},
      {"el [ordinador]", "[l'ordinador]"},  // the personal dictionary's: by initials
      {"a el [llibre]", "al [llibre]"},
      {"de el [home]", "de [l'home]"},      // elision comes before contraction
      {"a el [barrio]", "al [barrio]"},
      {"a el [.]", "al [.]"},               // punctuation: contraction only
      {"el 3 [home]", "el 3 [home]"},       // after a figure: contraction only
      {"a el 3 [home]", "a el 3 [home]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    Trad2();
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// The whole translation run, first and second pass, on the dictionary of the
// first pass's tests.
class SecondPassRunTest : public zuntrad::testing::DictionaryTest {};

TEST_F(SecondPassRunTest, TranslationElidesAndContracts) {
  const struct {
    std::string_view spanish, catalan;
  } kCases[] = {
      {"El alumno mira a los perros de el alumno .", "L'alumne mira als gossos de l'alumne ."},
      {"Un perro mira a el perro de los perros .", "Un gos mira al gos dels gossos ."},
      {"EL ALUMNO MIRA A EL PERRO .", "L'ALUMNE MIRA AL GOS ."},
      {"La casa de el muchacho .", "La casa del noi ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.spanish);
    host_.Load(c.spanish);
    zuntrad::Trad();
    EXPECT_EQ(c.catalan, host_.Render());
  }
}

}  // namespace
}  // namespace zuntrad2
