#include "zuntrad/lists.h"

#include <gtest/gtest.h>

#include "test_host.h"

namespace zuntrad {
namespace {

using ListFn = std::string (*)(std::string_view);

template <bool (*Predicate)(std::string_view)>
std::string YesNo(std::string_view pal) {
  return Predicate(pal) ? "SI" : "NO";
}

TEST(ListsTest, AnswersFromTheClosedLists) {
  const struct {
    std::string_view fn_name;
    ListFn fn;
    std::string_view pal, want;
  } kCases[] = {
      {"TrDameArt", TrDameArt, "los", "els"},
      {"TrDameArt", TrDameArt, "Cuyas", "les"},
      {"TrDameArt", TrDameArt, "CUYAS", "les"},
      {"TrDameArt", TrDameArt, "cuyo", "el"},
      {"TrDameArt", TrDameArt, "La", "la"},
      {"TrDameArt", TrDameArt, "un", ""},  // no indefinite articles
      {"TrDameArt", TrDameArt, "", ""},
      {"TrDameQual", TrDameQual, "la", "qual"},
      {"TrDameQual", TrDameQual, "ELS", "quals"},
      {"TrDameQual", TrDameQual, "las", "quals"},
      {"TrDameQual", TrDameQual, "lo", ""},
      {"TrEsAdvLugar", YesNo<TrEsAdvLugar>, "Allí", "SI"},
      {"TrEsAdvLugar", YesNo<TrEsAdvLugar>, "abajo", "SI"},
      {"TrEsAdvLugar", YesNo<TrEsAdvLugar>, "acá", "NO"},  // place adverbs outside the list
      {"TrEsAdvLugar", YesNo<TrEsAdvLugar>, "ahí", "NO"},
      {"TrEsArtDet", YesNo<TrEsArtDet>, "LOS", "SI"},
      {"TrEsArtDet", YesNo<TrEsArtDet>, "lo", "NO"},
      {"TrEsArtDet", YesNo<TrEsArtDet>, "els", "NO"},  // Catalan, not Spanish
      {"TrEsDemostrativo", YesNo<TrEsDemostrativo>, "Aquél", "SI"},
      {"TrEsDemostrativo", YesNo<TrEsDemostrativo>, "esos", "SI"},
      {"TrEsDemostrativo", YesNo<TrEsDemostrativo>, "ÉSTAS", "SI"},
      {"TrEsDemostrativo", YesNo<TrEsDemostrativo>, "eso",
       "NO"},  // neuter forms are in neither list
      {"TrEsDemostrativo", YesNo<TrEsDemostrativo>, "aquello", "NO"},
      {"TrEsMes", YesNo<TrEsMes>, "Març", "SI"},
      {"TrEsMes", YesNo<TrEsMes>, "MARÇ", "SI"},
      {"TrEsMes", YesNo<TrEsMes>, "desembre", "SI"},
      {"TrEsMes", YesNo<TrEsMes>, "marc", "NO"},  // without the cedilla
      {"TrEsMes", YesNo<TrEsMes>, "marzo", "NO"},
      {"TrEsArtDetVal", YesNo<TrEsArtDetVal>, "Les", "SI"},
      {"TrEsArtDetVal", YesNo<TrEsArtDetVal>, "l'", "NO"},
      {"TrEsArtDetVal", YesNo<TrEsArtDetVal>, "lo", "NO"},
      {"TrPAux", TrPAux, "D'aigua", "de"},
      {"TrPAux", TrPAux, "L'home", "el"},
      {"TrPAux", TrPAux, "d'", "de"},
      {"TrPAux", TrPAux, "Casa", "casa"},
      {"TrPAux", TrPAux, "del", "del"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.fn_name) + "(" + std::string(c.pal) + ")");
    EXPECT_EQ(c.want, c.fn(c.pal));
  }
}

TEST(ListsTest, HaySiNoLooksThroughTheClause) {
  testing_host::TestHost host;
  const struct {
    std::string_view text;
    bool want;
    std::string_view gaps = {};
  } kCases[] = {
      {"no lo quiero [mucho]", true},  // "no" two words back
      {"no lo quiero [mucho]", false, " n  "},  // a line end ends the clause
      {"[mucho] te quiere ?", false, "  n "},
      {"pregunta Si hay [mucho]", true},  // any letter case
      {"Si hay [mucho]", false},          // a si opening the clause is a condition's
      {"diu que si hay [mucho]", false},  // so is one after que
      {"si , no [mucho]", true},
      {"no , [mucho]", false},  // a comma ends the clause
      {"no sale quan fa [mucho]", false},  // a conjunction opens a clause of its own
      {"no lo dice mentre es [muy]", false},
      {"no cree que es [muy]", true},  // que opens the clause the negation reaches
      {"tampoc estan [muy]", true},    // a word that denies the clause as no does
      {"ningú està [muy]", true},
      {"no . [mucho]", false},
      {"sí lo [quiero]", false},        // the accented sí does not count
      {"[mucho] te quiere ?", true},    // a "?" later in the clause
      {"[mucho] . ¿ quiere ?", false},  // the clause ends before the "?"
      {"[mucho] ¿ quiere ?", false},
      {"[mucho] te quiero", false},  // start of the document, no "?" ahead
      {"[no]", false},               // the current word itself is not looked at
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / '" + std::string(c.gaps) + "'");
    host.Load(c.text);
    if (!c.gaps.empty()) host.Gaps(c.gaps);
    EXPECT_EQ(c.want, HaySiNo());
  }
}

}  // namespace
}  // namespace zuntrad
