// A Spanish document translated whole through the translation run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary_fixture.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zuntrad/driver.h"

namespace zuntrad {
namespace {

using host::zungl;

class DocumentTest : public testing::DictionaryTest {};

TEST_F(DocumentTest, TranslatesADocumentByDictionary) {
  const std::vector<std::string_view> kSentences = {
      "El perro negro mira la casa .",           // a noun phrase
      "El perrito miraba la casa blanca .",      // a diminutive, the imperfect
      "Un alumno desea mirarla .",               // a pronoun after the verb
      "Un exalumno mira rápidamente la casa .",  // a prefix, an adverb in -mente
      "En la posguerra el perro miraba comúnmente .",
      "Un alumno manda un wasap .",      // the personal translation table
      "El perro blorft mira la casa .",  // a word nothing knows
      "Los perros miran las casas .",
      "La casa negra y la casa blanca .",
      "Un perro mira una casa .",
      "El perrito desea mirarla rápidamente .",
      "Vendo una casa .",  // two readings: the user chooses
  };
  const std::vector<std::string_view> kWant = {
      "El gos negre mira la casa .",
      "El gosset mirava la casa blanca .",
      "Un alumne desitja mirar-la .",
      "Un exalumne mira ràpidament la casa .",
      "En la postguerra el gos mirava comunament .",
      "Un alumne envia un missatge .",
      "El gos blorft mira la casa .",
      "Els gossos miren les cases .",
      "La casa negra i la casa blanca .",
      "Un gos mira una casa .",
      "El gosset desitja mirar-la ràpidament .",
      "Venc una casa .",
  };
  auto join = [](const std::vector<std::string_view>& lines) {
    std::string out;
    for (std::string_view l : lines) {
      if (!out.empty()) out += ' ';
      out += l;
    }
    return out;
  };
  host_.Load(join(kSentences));
  host_.ui().Queue({"venc"});
  Trad();
  EXPECT_EQ(join(kWant), host_.Render());
  EXPECT_EQ(1, zungl.npaldesco);             // blorft
  ASSERT_EQ(1u, host_.ui().shown().size());  // asked once, about vendo
  EXPECT_EQ("Vendo", host_.ui().shown()[0].tx_palerr);
  EXPECT_EQ(2u, host_.ui().shown()[0].ls_alt.size());
  EXPECT_EQ(1, host_.ui().runs_started());
}

}  // namespace
}  // namespace zuntrad
