// Spanish program messages translated end to end: what a message quotes,
// names or points at comes out as written, and the words around it are
// translated.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"

namespace {

namespace fs = std::filesystem;
using testing_host::U8;

TEST(ProgramMessagesTest, QuotedWordsAndTheWordsBetweenThem) {
  const bool imported = fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db");
  const struct {
    std::string direction, in, want;
    bool imported;  // needs the words of the imported dictionaries
  } kCases[] = {
      // The conjunction between two quoted words joins them; a letter
      // between quotes that hug it is the letter's name.
      {"es-ca", "La 'casa' y la 'casa'.\n", "La 'casa' i la 'casa'.\n", false},
      {"es-ca", "'casa' y 'perro'\n", "'casa' i 'gos'\n", false},
      {"es-ca", U8(u8"«casa» y «perro»\n"), U8(u8"«casa» i «gos»\n"), false},
      {"es-ca", "\"casa\" y \"perro\"\n", "\"casa\" i \"gos\"\n", false},
      {"es-ca", "La tecla 'y' y la casa.\n", "La tecla 'y' i la casa.\n", false},
      {"es-ca", U8(u8"La « y » de la casa.\n"), U8(u8"La « y » de la casa.\n"), false},
      {"ca-es", "'casa' i 'gos'\n", "'casa' y 'perro'\n", false},
      {"es-ca", U8(u8"las líneas 'msgid' y 'msgstr' no comienzan\n"), U8(u8"les línies 'msgid' i 'msgstr' no comencen\n"), true},
  };
  testing_host::TempDir tmp;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.direction + " " + c.in);
    if (c.imported && !imported) continue;  // the imported dictionaries are not built
    testing_host::ZunOptions options;
    options.piped = c.in;
    const testing_host::ZunRun r = testing_host::RunZun(
        tmp.path(), {"translate", c.direction, "--data", c.imported ? ZUN_IMPORTED_DATA : ZUN_SAMPLE_DATA}, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.want, r.out);
  }
}

// A word set apart by wide gaps on both sides (a key or a command the text
// tells the reader to type) is neither elided nor contracted with the word
// after it; a wide gap on one side alone joins them as a blank does.
TEST(ProgramMessagesTest, AWordSetApartJoinsNoWordAfterIt) {
  const struct {
    std::string in, want;
  } kCases[] = {
      {"La casa  de  ella.\n", "La casa  de  ella.\n"},
      {"La casa  de  el perro.\n", "La casa  de  el gos.\n"},
      {"La casa\tde\tella.\n", "La casa\tde\tella.\n"},
      {"La casa de  ella.\n", "La casa  d'ella.\n"},
      {"La casa  de ella.\n", "La casa d'ella.\n"},
      {"La casa de  el perro.\n", "La casa del gos.\n"},
      {"La casa de ella.\n", "La casa d'ella.\n"},
  };
  testing_host::TempDir tmp;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    testing_host::ZunOptions options;
    options.piped = c.in;
    const testing_host::ZunRun r =
        testing_host::RunZun(tmp.path(), {"translate", "es-ca", "--data", ZUN_SAMPLE_DATA}, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.want, r.out);
  }
}

// A word that the dictionary lacks and that is written with a capital
// after a small letter is a name (AutoRemover, ProxyLogin): no prefix or
// accent is tried on it.  Written in one case or with an initial capital it
// is still taken apart.
TEST(ProgramMessagesTest, NamesWithACapitalInsideStayAsWritten) {
  const struct {
    std::string in, want;
  } kCases[] = {
      {"El SuperPerro y la casa.\n", "El SuperPerro i la casa.\n"},
      {"El superperro.\n", "El supergos.\n"},
      {"El Superperro.\n", "El Supergos.\n"},
      {"El SUPERPERRO.\n", "El SUPERGOS.\n"},
  };
  testing_host::TempDir tmp;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    testing_host::ZunOptions options;
    options.piped = c.in;
    const testing_host::ZunRun r =
        testing_host::RunZun(tmp.path(), {"translate", "es-ca", "--data", ZUN_SAMPLE_DATA}, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.want, r.out);
  }
}

// The terms of computing that the hand-made translations put first: a
// file is a fitxer, its size a mida, where it stands a camí; a noun of
// another gender takes its determiners and adjectives with it.
TEST(ProgramMessagesTest, TermsOfComputing) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string in, want;
  } kCases[] = {
      {"no se puede abrir el archivo %s\n", "no es pot obrir el fitxer %s\n"},
      {U8(u8"Los archivos de configuración.\n"), U8(u8"Els fitxers de configuració.\n")},
      {U8(u8"el tamaño máximo del archivo\n"), U8(u8"la mida màxima del fitxer\n")},
      {U8(u8"Los tamaños son distintos.\n"), U8(u8"Les mides són diferents.\n")},
      {"la ruta absoluta\n", U8(u8"el camí absolut\n")},
      {"esta ruta\n", U8(u8"aquest camí\n")},
      {"agrega el fichero a la lista\n", "afegeix el fitxer a la llista\n"},
      {"no se puede agregar la variable\n", "no es pot afegir la variable\n"},
  };
  testing_host::TempDir tmp;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    testing_host::ZunOptions options;
    options.piped = c.in;
    const testing_host::ZunRun r =
        testing_host::RunZun(tmp.path(), {"translate", "es-ca", "--data", ZUN_IMPORTED_DATA}, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.want, r.out);
  }
}

// A placeholder of printf or of a date or file-status format stays as
// written, its letter a Spanish word or not; a percent sign with a blank
// after it is none.
TEST(ProgramMessagesTest, PlaceholdersStayAsWritten) {
  const struct {
    std::string in, want;
  } kCases[] = {
      {"La casa %y y la casa %Y.\n", "La casa %y i la casa %Y.\n"},
      {"%-d y %_5H y %Ey y %Oy\n", "%-d i %_5H i %Ey i %Oy\n"},
      {"%lu y %s y %1$s\n", "%lu i %s i %1$s\n"},
      {"La casa 50 % y la casa.\n", "La casa 50 % i la casa.\n"},
      {"%a el perro\n", "%a el gos\n"},
  };
  testing_host::TempDir tmp;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    testing_host::ZunOptions options;
    options.piped = c.in;
    const testing_host::ZunRun r =
        testing_host::RunZun(tmp.path(), {"translate", "es-ca", "--data", ZUN_SAMPLE_DATA}, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.want, r.out);
  }
}

}  // namespace
