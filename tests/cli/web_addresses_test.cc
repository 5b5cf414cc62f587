// Web and mail addresses in running text, end to end on the sample set: the
// address is left as written up to the blank or line end that ends it (a
// sentence point or comma after it is no part of it), and the words after
// it are translated.
#include <gtest/gtest.h>

#include <string>

#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"

namespace {

using testing_host::U8;

TEST(WebAddressesTest, AddressIsKeptAndTheWordsAfterItTranslated) {
  const struct {
    std::string direction, in, want;
  } kCases[] = {
      {"es-ca", "La casa de www.ejemplo.com es grande.\n", U8(u8"La casa de www.ejemplo.com és gran.\n")},
      {"es-ca", "La casa es www.ejemplo.com. Con su casa.\n", U8(u8"La casa és www.ejemplo.com. Amb la seva casa.\n")},
      {"es-ca", "La casa es http://ejemplo.com/casa.\nCon su casa.\n",
       U8(u8"La casa és http://ejemplo.com/casa.\nAmb la seva casa.\n")},
      {"es-ca", "La casa es www.ejemplo.com.", U8(u8"La casa és www.ejemplo.com.")},
      {"es-ca", "La casa es ana@correo.es, con su casa.\n", U8(u8"La casa és ana@correo.es, amb la seva casa.\n")},
      {"es-ca", "La casa es ana@correo.es. Con su casa.\n", U8(u8"La casa és ana@correo.es. Amb la seva casa.\n")},
      {"es-ca", "La casa es www.ejemplo.com y http://ejemplo.com/casa?a=b. Con su casa.\n",
       U8(u8"La casa és www.ejemplo.com i http://ejemplo.com/casa?a=b. Amb la seva casa.\n")},
      // An address ending in a slash ends at the blank after it.
      {"es-ca", "La casa es http://ejemplo.com/ y es grande.\n", U8(u8"La casa és http://ejemplo.com/ i és gran.\n")},
      {"es-ca", "La casa de www.ejemplo.com/casa/ es grande.\n", U8(u8"La casa de www.ejemplo.com/casa/ és gran.\n")},
      // A word holding "http" is taken for an address, the protocol's name in
      // capitals too: it is written alike in both languages.
      {"es-ca", "La casa es HTTP. Con su casa.\n", U8(u8"La casa és HTTP. Amb la seva casa.\n")},
      {"es-ca", "La casa es http y es grande.\n", U8(u8"La casa és http i és gran.\n")},
      {"ca-es", U8(u8"La casa de www.exemple.cat és gran.\n"), "La casa de www.exemple.cat es grande.\n"},
      {"ca-es", U8(u8"La casa és www.exemple.cat. Amb la casa.\n"), "La casa es www.exemple.cat. Con la casa.\n"},
      {"ca-es", U8(u8"La casa és anna@correu.cat, amb la casa.\n"), "La casa es anna@correu.cat, con la casa.\n"},
      {"ca-es", U8(u8"La casa és www.exemple.cat i http://exemple.cat/casa?a=b. Amb la casa.\n"),
       "La casa es www.exemple.cat y http://exemple.cat/casa?a=b. Con la casa.\n"},
      {"ca-es", U8(u8"La casa és http://exemple.cat/ i és gran.\n"), "La casa es http://exemple.cat/ y es grande.\n"},
      {"ca-es", U8(u8"La casa és HTTP. Amb la casa.\n"), "La casa es HTTP. Con la casa.\n"},
  };
  testing_host::TempDir tmp;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.direction + " " + c.in);
    testing_host::ZunOptions options;
    options.piped = c.in;
    const testing_host::ZunRun r =
        testing_host::RunZun(tmp.path(), {"translate", c.direction, "--data", ZUN_SAMPLE_DATA}, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.want, r.out);
  }
}

}  // namespace
