// Translating from Catalan on the imported dictionaries: the reading of a
// word that its neighbours decide (the verb that opens a clause, the noun
// after an article, the adverb of degree) and the personal article, which
// Spanish goes without.  Skipped when the imported set has not been built.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"

namespace {

namespace fs = std::filesystem;
using testing_host::U8;

TEST(CatalanReadingsTest, NeighboursDecideTheReading) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "i_padubt_PaClau.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      // an adjective that is also a verb form, opening its clause before a
      // preposition or an article, is the verb
      {U8(u8"Viu a Girona amb la seva família."), U8(u8"Vive en Girona con su familia.")},
      {"Ell viu a Girona.", U8(u8"Él vive en Girona.")},
      {"Que viu al poble.", "Que vive en el pueblo."},
      {"Un home viu.", "Un hombre vivo."},  // after a noun, at the end: the adjective
      // sol: the noun after an article before no noun, the adjective before
      // one, the verb before an infinitive
      {U8(u8"El sol surt cada matí."), U8(u8"El sol sale cada mañana.")},
      {"Prendre el sol.", "Tomar el sol."},
      {"Un sol home.", "Un solo hombre."},
      {"Sol sortir tard.", "Suele salir tarde."},
      // molt before an adjective or an adverb, wherever it stands
      {U8(u8"És, però, molt trivial."), U8(u8"Es, pero, muy trivial.")},
      {U8(u8"Això és, doncs, molt trivial."), U8(u8"Esto es, pues, muy trivial.")},
      {U8(u8"Treballa molt bé."), "Trabaja muy bien."},
      {U8(u8"Un estat molt dolent."), "Un estado muy malo."},  // not the gerund of doldre
      {"Treballa molt.", "Trabaja mucho."},
      {U8(u8"És molt més gran."), U8(u8"Es mucho más grande.")},  // a comparative
      // the personal article
      {"Ho ha fet d'en Joan.", "Lo ha hecho de Joan."},
      {"La casa d'en Pere.", "La casa de Pere."},
      {"Parla amb en Pere i na Maria.", U8(u8"Habla con Pere y María.")},
      {"En Joan ho sap.", "Joan lo sabe."},
      {"Funciona en HTTP.", "Funciona en HTTP."},  // an acronym: the preposition
  };
  testing_host::TempDir tmp;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    testing_host::ZunOptions options;
    options.piped = c.text + "\n";
    const testing_host::ZunRun r =
        testing_host::RunZun(tmp.path(), {"translate", "ca-es", "--data", ZUN_IMPORTED_DATA}, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.want + "\n", r.out);
  }
}

}  // namespace
