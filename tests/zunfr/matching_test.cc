#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/zungl.h"
#include "memory_fixture.h"
#include "utf8.h"

namespace zunfr {
namespace {

using testing::MemoryFolder;
using testing::W;
using testing_host::Shown;

std::string Joined(const Words& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

TEST(CompFrasesTest, MatchesNumbersAndCopiedGaps) {
  const testing_host::TempDir empty;
  Frases fr(empty.path());
  const struct {
    std::string_view sentence, frori, frmeta;
    std::optional<std::string_view> want;  // nullopt: no match
    long covered = 0;
  } kCases[] = {
      // The gap takes calle and Mayor; de closes it.
      {"en la calle Mayor de Sevilla", "en la * de", "a la * de", "a la calle Mayor de", 5},
      // Seven words at most: a closing word after the seventh still closes.
      {"a x1 x2 x3 x4 x5 x6 x7 b", "a * b", "A * B", "A x1 x2 x3 x4 x5 x6 x7 B", 9},
      {"a x1 x2 x3 x4 x5 x6 x7 x8 b", "a * b", "A * B", std::nullopt},
      // A mark ends the gap, but the gap's first word is taken whatever it is.
      {"a x1 , b", "a * b", "A * B", std::nullopt},
      {"a x1 ; b", "a * b", "A * B", std::nullopt},
      {"a , x1 b", "a * b", "A * B", "A , x1 B", 4},
      {"a b b", "a * b", "* !", "b !", 3},  // the first b is the gap's
      {"a x1 x2", "a * b", "A * B", std::nullopt},  // never closed
      {"a x b", "a *", "A *", std::nullopt},        // a gap without a closing word
      // A number is written as the sentence writes it.
      {"pag\xF3 1.500 euros", "pag\xF3 # euros", "va pagar # euros", "va pagar 1.500 euros", 3},
      {"el 12/10/2008 .", "el # .", "el # .", "el 12/10/2008 .", 3},
      {"el 2a .", "el # .", "el # .", std::nullopt},
      // Wildcards the caught material does not reach are dropped; material
      // the target does not use is dropped.
      {"el 5 de", "el # de", "el # i # de", "el 5 i de", 3},
      {"hola x1 x2 adi\xF3s", "hola * adi\xF3s", "hola adeu", "hola adeu", 4},
      // A sentence spelling the pattern word for word gets it as stored.
      {"en la * de", "en la * de", "a la * de", "a la * de", 4},
      // A to Z case aside; an accented capital is another letter.
      {"EN LA casa DE", "en la * de", "a la * de", "a la casa de", 4},
      {"\xC9s cert", "\xE9s cert", "es cierto", std::nullopt},
      {"\xE9s x cert", "\xC9S * cert", "es * cierto", std::nullopt},
      // No wildcards: only its own words.
      {"hola amigo", "hola amigo", "", "", 2},
      {"hola amiga", "hola amigo", "hola amic", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(std::string(c.sentence) + " / " + std::string(c.frori)));
    const Words frori = W(c.frori);
    const auto [target, covered] = fr.CompFrases(W(c.sentence), frori, W(c.frmeta), static_cast<long>(frori.size()));
    ASSERT_EQ(c.want.has_value(), target.has_value());
    if (!c.want) continue;
    EXPECT_EQ(*c.want, Joined(*target));
    EXPECT_EQ(c.covered, covered);
  }
}

TEST(BuscaTest, TakesTheLongestKeyAndTheEntryThatCoversMost) {
  const MemoryFolder folder({
      {"vamos a la * hoy", "anem a la * avui"},
      {"uno dos tres cuatro cinco seis", "un dos tres quatre cinc sis"},
      {"uno dos * siete", "un dos * set"},
      {"a b c d e * z", "A"},
      {"a b c d e f z", "B"},
      {"a b c d e * z .", "C"},
  });
  Frases fr(folder.path());
  fr.BdClone(host::zungl.dtrcasval);
  const struct {
    std::string_view rest, target;
    long covered;
  } kCases[] = {
      // Keys of 5 and 4 tokens are not stored; the one of 3 is.
      {"vamos a la playa hoy mismo", "anem a la playa avui", 5},
      // The 5-token key holds an entry that does not match: no shorter key.
      {"uno dos tres cuatro cinco siete", "", 0},
      // Five tokens at most: three entries under one key.  Two cover 7: the
      // first in file order; then one covering 8.
      {"a b c d e f z", "A", 7},
      {"a b c d e q z", "A", 7},
      {"a b c d e f z .", "C", 8},
      // A two-word rest whose key is not stored.
      {"buenas tardes", "", 0},
      // An entry longer than the rest is not compared.
      {"uno dos", "", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.rest));
    const auto [covered, target] = fr.Busca(W(c.rest));
    EXPECT_EQ(c.covered, covered);
    EXPECT_EQ(c.target, Joined(target));
  }
}

TEST(BuscaTest, GivesTheTargetTheCapitalsOfTheInput) {
  const MemoryFolder folder({{"en la * de", "a la * de"}, {"buenas tardes", "bona tarda"}});
  Frases fr(folder.path());
  fr.BdClone(host::zungl.dtrcasval);
  EXPECT_EQ("A la calle Mayor de", Joined(fr.Busca(W("En la calle Mayor de Sevilla .")).second));
  EXPECT_EQ("BONA TARDA", Joined(fr.Busca(W("BUENAS TARDES")).second));
  // The capitals of the whole rest count, not only of the words matched.
  EXPECT_EQ("bona tarda", Joined(fr.Busca(W("BUENAS TARDES amigo")).second));
}

}  // namespace
}  // namespace zunfr
