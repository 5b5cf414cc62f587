#include "zuntrad/be_or_go.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "idiom_dictionary.h"

namespace zuntrad {
namespace {

class BeOrGoTest : public testing::IdiomDictionaryTest {};

// Readings of one form, each an infinitive (root "" and the whole
// infinitive as its ending) in one person code.
zuncorr::VbLecturas Readings(const std::vector<std::string>& infinitives) {
  zuncorr::VbLecturas vb;
  for (std::size_t i = 0; i < infinitives.size(); ++i) {
    vb.pers[i] = "PPS3";
    vb.terminf[i] = infinitives[i];
  }
  return vb;
}

std::vector<std::string> Order(const zuncorr::VbLecturas& vb) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i) out.push_back(vb.raiz[i] + vb.terminf[i]);
  return out;
}

TEST_F(BeOrGoTest, SerComesFirstBeforeWhatFollowsSer) {
  const struct {
    std::string_view text;
    std::vector<std::string> readings, want;
  } kCases[] = {
      // A participle, an adjective, an article, an adverb of degree: ser.
      {"[fue] llevado", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] llevada", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] bonito", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] el", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] muy bonito", {"ir", "ser"}, {"ser", "ir"}},
      // Each group keeps its order.
      {"[fue] llevado", {"ir", "ir", "ser"}, {"ser", "ir", "ir"}},
      // A bare noun is what one was (fue alcalde), but for the way one
      // went: the noun repeated, or an adverb of direction after it.
      {"[fue] casa", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] amigo de", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] casa por casa", {"ir", "ser"}, {"ir", "ser"}},
      {"[fue] plaza arriba", {"ir", "ser"}, {"ir", "ser"}},
      // A preposition, nothing: the order stays (fue a casa).
      {"[fue] a casa", {"ir", "ser"}, {"ir", "ser"}},
      {"[fue]", {"ir", "ser"}, {"ir", "ser"}},
      // A subject pronoun that ser stresses, but before the place of a
      // going (fue él al mercado).
      {"[fue] él", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] ella quien", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] él al mercado", {"ir", "ser"}, {"ir", "ser"}},
      // An adverb set apart before its clause, así alone, and lo.
      {"[fue] entonces cuando", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] allí donde", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] allí", {"ir", "ser"}, {"ir", "ser"}},
      {"[fue] así", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] lo mejor", {"ir", "ser"}, {"ser", "ir"}},
      // nada, algo before what the thing was; nadie is who went
      {"[fue] nada grave", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] algo raro", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] nadie", {"ir", "ser"}, {"ir", "ser"}},
      // de or del before a figure says how much it was; before a place,
      // where one went from
      {"[fue] del 95 %", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] de 200 euros", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] de Madrid", {"ir", "ser"}, {"ir", "ser"}},
      // de before a time of day says when it was
      {"[fue] de noche .", {"ir", "ser"}, {"ser", "ir"}},
      {"[fue] de madrugada", {"ir", "ser"}, {"ser", "ir"}},
      // A form of one verb only is left alone.
      {"[fue] llevado", {"ir"}, {"ir"}},
      {"[fue] llevado", {"ir", "llevar"}, {"ir", "llevar"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    Load(c.text);
    zuncorr::VbLecturas vb = Readings(c.readings);
    BeBeforeGo(vb);
    EXPECT_EQ(c.want, Order(vb));
  }
}

}  // namespace
}  // namespace zuntrad
