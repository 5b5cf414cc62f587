/*
 * Checks the choice between an elided and a full particle before a word, and the article that goes
 * with an inflection, using tables of hand-written cases. CoVerApostrofe gets the particle, the
 * word and the lemma's flags as arguments, but it also depends on global state in zungl: the two
 * texts after the current word and the letter pattern. The first test therefore sets that state
 * before each call, without loading a document. DameArticuloDet is checked from the inflection
 * code alone.
 */
#include "zuncorr/particles.h"

#include "checker_fixture.h"

namespace zuncorr {
namespace {

using host::FLX_FPLU;
using host::FLX_FSIN;
using host::FLX_MPLU;
using host::FLX_MSIN;
using host::FLX_NO;
using host::NO;
using host::SI;
using host::TL_PRIMERAMAYUS;
using host::TL_TODOMAYUS;
using host::TL_TODOMINUS;
using host::zungl;

using ParticlesTest = testing::CheckerTest;

// Two things must agree for most elisions: the word's initial and a flag. With prefix l the
// inflection picks the flag: l + escola as FLX_FSIN follows apla, so true gives l'escola and false
// la escola, while l + home as FLX_MSIN follows apde. The prefixes m, t and s ignore both flags,
// so m + agrada elides with both false and m + dóna stays em dóna with both true.
TEST_F(ParticlesTest, ElidedOrFullParticle) {
  constexpr bool T = true, F = false;
  const struct {
    std::string_view ppre, pal;
    int flex;
    bool apla, apde;
    // Both texts count together: 11 followed by "." and "000" gives el 11, while a comma, or a
    // point before "abc", leaves the elision in place.
    std::string_view next1, next2;  // paltext(1), paltext(2)
    // The pattern is applied to the word and not to the particle: l + home under TL_TODOMAYUS
    // gives l'HOME, with a small l.
    int tipoletra;
    // SI goes with a result that contains an apostrophe. NO covers both a particle written in full
    // and a word returned without one, as es + hi, which gives just hi.
    bool want_flag;
    std::string_view want;
  } kCases[] = {
      // The prefix l takes the article of the inflection.
      {"l", "home", FLX_MSIN, F, T, "", "", TL_TODOMINUS, SI, "l'home"},
      {"l", "home", FLX_NO, F, T, "", "", TL_TODOMINUS, SI, "l'home"},
      {"l", "home", FLX_MSIN, T, F, "", "", TL_TODOMINUS, NO, "el home"},
      {"l", "escola", FLX_FSIN, T, F, "", "", TL_TODOMINUS, SI, "l'escola"},
      {"l", "escola", FLX_FSIN, F, T, "", "", TL_TODOMINUS, NO, "la escola"},
      {"l", "homes", FLX_MPLU, T, T, "", "", TL_TODOMINUS, NO, "els homes"},
      {"l", "ales", FLX_FPLU, T, T, "", "", TL_TODOMINUS, NO, "les ales"},
      {"l", "cotxe", FLX_MSIN, T, T, "", "", TL_TODOMINUS, NO, "el cotxe"},
      // The other prefixes.
      {"d", "aigua", FLX_FSIN, F, T, "", "", TL_TODOMINUS, SI, "d'aigua"},
      {"d", "aigua", FLX_FSIN, T, F, "", "", TL_TODOMINUS, NO, "de aigua"},
      {"d", "casa", FLX_FSIN, T, T, "", "", TL_TODOMINUS, NO, "de casa"},
      {"m", "agrada", FLX_NO, F, F, "", "", TL_TODOMINUS, SI, "m'agrada"},
      {"t", "estimo", FLX_NO, F, F, "", "", TL_TODOMINUS, SI, "t'estimo"},
      {"s", "havia", FLX_NO, F, F, "", "", TL_TODOMINUS, SI, "s'havia"},
      {"m", "dóna", FLX_NO, T, T, "", "", TL_TODOMINUS, NO, "em dóna"},
      // Full particles: la by ApostrofLa, el and de by ApostrofDe.
      {"el", "home", FLX_NO, F, T, "", "", TL_TODOMINUS, SI, "l'home"},
      {"el", "home", FLX_NO, T, F, "", "", TL_TODOMINUS, NO, "el home"},
      {"la", "hora", FLX_NO, T, F, "", "", TL_TODOMINUS, SI, "l'hora"},
      {"la", "una", FLX_NO, F, T, "", "", TL_TODOMINUS, NO, "la una"},
      {"de", "hora", FLX_NO, F, T, "", "", TL_TODOMINUS, SI, "d'hora"},
      {"s", "hi", FLX_NO, F, F, "", "", TL_TODOMINUS, SI, "s'hi"},  // pronouns: whatever the flags
      {"m", "ho", FLX_NO, F, F, "", "", TL_TODOMINUS, SI, "m'ho"},
      {"t", "cal", FLX_NO, T, T, "", "", TL_TODOMINUS, NO, "et cal"},
      {"es", "hi", FLX_NO, T, T, "", "", TL_TODOMINUS, NO, "hi"},  // pronouns only as prefixes
      {"els", "homes", FLX_NO, T, T, "", "", TL_TODOMINUS, NO, "els homes"},
      {"les", "ales", FLX_NO, T, T, "", "", TL_TODOMINUS, NO, "les ales"},
      // Before the words el and els the particle stays in full; the test is exact.
      {"de", "el", FLX_NO, T, T, "", "", TL_TODOMINUS, NO, "de el"},
      {"de", "els", FLX_NO, T, T, "", "", TL_TODOMINUS, NO, "de els"},
      {"la", "els", FLX_NO, T, T, "", "", TL_TODOMINUS, NO, "la els"},
      {"de", "El", FLX_NO, T, T, "", "", TL_PRIMERAMAYUS, SI, "d'El"},
      // Contractions elide only by ApostrofDe.
      {"al", "home", FLX_NO, F, T, "", "", TL_TODOMINUS, SI, "a l'home"},
      {"al", "home", FLX_NO, T, F, "", "", TL_TODOMINUS, NO, "al home"},
      {"del", "home", FLX_NO, F, T, "", "", TL_TODOMINUS, SI, "de l'home"},
      {"pel", "home", FLX_NO, F, T, "", "", TL_TODOMINUS, SI, "per l'home"},
      {"pel", "home", FLX_NO, T, F, "", "", TL_TODOMINUS, NO, "pel home"},
      {"del", "pare", FLX_NO, T, T, "", "", TL_TODOMINUS, NO, "del pare"},
      // 1, 11, i and xi read with a vowel, unless a point and a number follow.
      {"el", "11", FLX_NO, F, T, "", "", TL_TODOMINUS, SI, "l'11"},
      {"el", "11", FLX_NO, F, T, ".", "000", TL_TODOMINUS, NO, "el 11"},
      {"el", "1", FLX_NO, F, T, ".", "abc", TL_TODOMINUS, SI, "l'1"},  // no number after the point
      {"el", "1", FLX_NO, F, T, ",", "000", TL_TODOMINUS, SI, "l'1"},
      {"el", "111", FLX_NO, F, T, "", "", TL_TODOMINUS, NO, "el 111"},
      {"la", "XI", FLX_NO, T, F, "", "", TL_TODOMAYUS, SI, "l'XI"},
      {"la", "XI", FLX_NO, T, F, ".", "500", TL_TODOMAYUS, NO, "la XI"},
      {"d", "i", FLX_NO, F, T, "", "", TL_TODOMINUS, SI, "d'i"},
      {"d", "i", FLX_NO, F, T, ".", "000", TL_TODOMINUS, SI, "d'i"},  // i by its own letter
      // The initial: accented vowels but á, and capitals in lower case.
      {"l", "ús", FLX_MSIN, F, T, "", "", TL_TODOMINUS, SI, "l'ús"},
      {"d", "àrab", FLX_MSIN, F, T, "", "", TL_TODOMINUS, SI, "d'àrab"},
      {"d", "ïnsula", FLX_FSIN, F, T, "", "", TL_TODOMINUS, SI, "d'ïnsula"},
      {"d", "ánima", FLX_FSIN, T, T, "", "", TL_TODOMINUS, NO, "de ánima"},
      {"l", "Home", FLX_MSIN, F, T, "", "", TL_PRIMERAMAYUS, SI, "l'Home"},
      {"l", "home", FLX_MSIN, F, T, "", "", TL_TODOMAYUS, SI, "l'HOME"},  // the word's pattern
      // No particle: the word alone.
      {"L", "home", FLX_MSIN, T, T, "", "", TL_TODOMINUS, NO, "home"},
      {"El", "home", FLX_MSIN, T, T, "", "", TL_TODOMINUS, NO, "home"},
      {"", "home", FLX_MSIN, T, T, "", "", TL_TODOMINUS, NO, "home"},
      {"x", "home", FLX_MSIN, T, T, "", "", TL_TODOMINUS, NO, "home"},
      {"el", "", FLX_NO, T, T, "", "", TL_TODOMINUS, NO, "el "},  // an empty word
  };
  for (const auto& c : kCases) {
    // The following texts are in the trace because some rows differ only there. Rows that differ
    // only in inflection or flags, such as those for l + home, share one trace and are told apart
    // by their expected values.
    SCOPED_TRACE(std::string(c.ppre) + " + " + std::string(c.pal) + " " + std::string(c.next1) +
                 " " + std::string(c.next2));
    // Empty texts are written too, so a "." and number from an earlier row cannot affect this one.
    zungl.paltext(1) = std::string(c.next1);
    zungl.paltext(2) = std::string(c.next2);
    zungl.infcomplact.tipoletra = static_cast<std::int16_t>(c.tipoletra);
    // The last argument is the same in every row, so these cases show nothing about its effect.
    const auto [flag, form] = CoVerApostrofe(c.ppre, c.pal, c.flex, c.apla, c.apde, "x");
    EXPECT_EQ(c.want_flag, flag);
    EXPECT_EQ(c.want, form);
  }
}

// The alternative plurals take the same article as the ordinary ones, and codes outside the known
// inflections, here 99 and -1, fall back to el, as FLX_NO does.
TEST_F(ParticlesTest, ArticleOfAnInflection) {
  const struct {
    int flex;
    std::string_view want;
  } kCases[] = {
      {FLX_NO, "el"},
      {FLX_MSIN, "el"},
      {FLX_FSIN, "la"},
      {FLX_MPLU, "els"},
      {host::FLX_MPLUALT, "els"},
      {FLX_FPLU, "les"},
      {host::FLX_FPLUALT, "les"},
      {99, "el"},
      {-1, "el"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.flex);
    EXPECT_EQ(c.want, DameArticuloDet(c.flex));
  }
}

}  // namespace
}  // namespace zuncorr
