// The second pass's word-form rules, run through Trad2 on the Catalan
// fixture with the real recognition.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalan_fixture.h"
#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuntrad2/driver.h"
#include "zuntrad2/pending.h"

namespace zuntrad2 {
namespace {

using host::zungl;

// The options of the word-form rules, by the letter of each one that is on.
struct Options {
  std::string_view on;  // "p" optplu, "a" optacc, "t" optpart, "d" optdemostra, "o" opttop, "m" optma
  void Apply() const {
    zungl.optplu = on.find('p') != std::string_view::npos;
    zungl.optacc = on.find('a') != std::string_view::npos;
    zungl.optpart = on.find('t') != std::string_view::npos;
    zungl.optdemostra = on.find('d') != std::string_view::npos;
    zungl.opttop = on.find('o') != std::string_view::npos;
    zungl.optma = on.find('m') != std::string_view::npos;
  }
};

struct Case {
  std::string_view text, want;  // [ ] marks the cursor
  Options options;
};

class SecondPassRulesTest : public testing::CatalanTextTest {
 protected:
  void Run(const Case& c) {
    SCOPED_TRACE(c.text);
    c.options.Apply();
    Load(c.text);
    Trad2();
    EXPECT_EQ(c.want, host_.Render(true));
  }
};

TEST_F(SecondPassRulesTest, ElisionAndAdverbsInMent) {
  const Case kCases[] = {
      {"el [home]", "[l'home]", {}},
      {"al [home]", "a [l'home]", {}},
      {"[l'casa]", "la [casa]", {}},
      // An adjective coordinated with a Spanish adverb in -mente.
      {"[ràpid] y lentamente", "[ràpidament] y lentamente", {}},
      {"[ràpida] y fácilmente", "[ràpidament] y fácilmente", {}},
      {"[ràpids] e igualmente", "[ràpidament] e igualmente", {}},
      {"[Ràpid] y lentamente", "[Ràpidament] y lentamente", {}},
      {"[fàcil] Y LENTAMENTE", "[fàcilment] Y LENTAMENTE", {}},
      {"tant [ràpid] como rápidamente", "tant [ràpidament] como rápidamente", {}},
      // Left alone.
      {", [ràpid] y lentamente", ", [ràpid] y lentamente", {}},  // a clause of its own
      {"la [casa] y lentamente", "la [casa] y lentamente", {}},  // no adjective
      {"[ràpid] y claramente canta", "[ràpid] y claramente canta", {}},  // a verb follows
      {"[Ràpid] y claramente canta", "[Ràpidament] y claramente canta", {}},
      {"[ràpid] y lento", "[ràpid] y lento", {}},
  };
  for (const Case& c : kCases) Run(c);
}

TEST_F(SecondPassRulesTest, EachOptionGivesItsFormAndBack) {
  const struct {
    std::string_view text, other;  // the word as the first pass wrote it, the other form
    Options option;                // the option that asks for the other form
  } kCases[] = {
      {"els [textos]", "els [texts]", {"p"}},
      {"[Textos]", "[Texts]", {"p"}},
      {"[d'impostos]", "[d'imposts]", {"p"}},
      {"el [café]", "el [cafè]", {"a"}},
      {"[Café]", "[Cafè]", {"a"}},
      {"[CAFÉS]", "[CAFÈS]", {"a"}},
      {"[l'anglés]", "[l'anglès]", {"a"}},
      {"[complits]", "[complerts]", {"t"}},
      {"[Complida]", "[Complerta]", {"t"}},
      {"[aquests] homes", "[estos] homes", {"d"}},
      {"[AQUESTA]", "[ESTA]", {"d"}},
      {"[d'aquest]", "[d'este]", {"d"}},
      {"[Oriola]", "[Orihuela]", {"o"}},
      {"[d'Oriola]", "[d'Orihuela]", {"o"}},
      {"les [Canàries]", "les [Canarias]", {"o"}},  // in the current word's inflection
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Options{}.Apply();  // the standard forms
    Load(c.text);
    Trad2();
    EXPECT_EQ(c.text, host_.Render(true)) << "without the option the form stays";
    c.option.Apply();
    Trad2();
    EXPECT_EQ(c.other, host_.Render(true));
    Options{}.Apply();
    Trad2();
    EXPECT_EQ(c.text, host_.Render(true)) << "and back";
  }
}

TEST_F(SecondPassRulesTest, OptionFormsLeftAlone) {
  const Case kCases[] = {
      {"els [passejos]", "els [passejos]", {"p"}},  // one plural in -jos
      {"[vistos]", "[vists]", {"p"}},               // a participle in -stos
      {"[VISTOS]", "[VISTS]", {"p"}},
      {"[vistos]", "[vistos]", {}},
      {"la [casa]", "la [casa]", {"padto"}},        // no marks
      {"[vist]", "[vist]", {"t"}},                  // a verb of one participle model
      {"[Barcelona]", "[Barcelona]", {"o"}},        // a place name of one form
      {"[este]", "[este]", {"d"}},                  // the series asked for already
  };
  for (const Case& c : kCases) Run(c);
}

TEST_F(SecondPassRulesTest, Capitals) {
  const Case kCases[] = {
      {"fi . [la] casa", "fi . [La] casa", {"m"}},
      {"fi ? [la] casa", "fi ? [La] casa", {"m"}},
      {"[la] casa", "[La] casa", {"m"}},  // the first word of the text
      {"fi . [la] casa", "fi . [la] casa", {}},  // only with the option
      {"fi : [la] casa", "fi : [la] casa", {"m"}},
      {". . [la] casa", ". . [la] casa", {"m"}},  // an ellipsis
      {"- [la] casa", "- [la] casa", {"m"}},       // a list item
      {"el Consell [comarcal]", "el Consell [Comarcal]", {"m"}},
      {"el consell [Comarcal]", "el consell [comarcal]", {"m"}},
      {"el CONSELL [comarcal]", "el CONSELL [COMARCAL]", {"m"}},
      {"a [barcelona]", "a [Barcelona]", {"m"}},
      {"ve [d'europa]", "ve [d'Europa]", {"m"}},
      {"el [Dilluns]", "el [dilluns]", {"m"}},
      {"fi . [Dilluns]", "fi . [Dilluns]", {"m"}},  // the capital of the sentence
      {"fi . [D'Octubre]", "fi . [D'octubre]", {"m"}},
      {"fi . [l'europa]", "fi . [L'europa]", {"m"}},
      {"la [UNIÓ]", "la [UNIÓ]", {"m"}},
  };
  for (const Case& c : kCases) Run(c);
}

TEST_F(SecondPassRulesTest, HyphensAndYears) {
  const Case kCases[] = {
      {"[anti-inflamatori]", "[antiinflamatori]", {}},
      {"[Anti-inflamatori]", "[Antiinflamatori]", {}},
      {"[d'anti-inflamatoris]", "[d'antiinflamatoris]", {}},
      {"[físic-químic]", "[fisicoquímic]", {}},
      {"[Físic-químic]", "[Fisicoquímic]", {}},
      {"[FÍSIC-QUÍMIC]", "[FISICOQUÍMIC]", {}},
      {"[físic-químic-social]", "[fisicoquimicosocial]", {}},
      {"[social-químic]", "[social-químic]", {}},  // social is no -ic
      {"[anti-x]", "[anti-x]", {}},                           // x is no Catalan word
      // Years lose their thousands point.
      {"l'any 2 . [005]", "l'any [2005]", {}},
      {"ANY 1 . [998]", "ANY [1998]", {}},
      {"de maig de 2 . [005]", "de maig de [2005]", {}},
      {"de març del 2 . [005]", "de març del [2005]", {}},
      {"la casa del 2 . [005]", "la casa del 2 . [005]", {}},
      {"company 2 . [005]", "company 2 . [005]", {}},
      {"el model 2 . [005]", "el model 2 . [005]", {}},
      {"l'any 12 . [005]", "l'any 12 . [005]", {}},
      {"l'any 2 , [005]", "l'any 2 , [005]", {}},
  };
  for (const Case& c : kCases) Run(c);
}

TEST_F(SecondPassRulesTest, ForeignWordsAreSetOff) {
  const struct {
    std::string_view text, want;
    int italic_before, italic;  // of the word before the cursor, of the word at it
    int want_italic;
  } kCases[] = {
      {"un [software] nou", "un [software] nou", 0, 0, 1},  // upright text: italics
      {"un [software] nou", "un [software] nou", 0, 1, 1},
      {"un [software] nou", "un [\x91software\x92] nou", 1, 1, 1},  // italic text: quotes
      {"un [SOFTWARE] nou", "un [\x91SOFTWARE\x92] nou", 1, 0, 0},
      {"un \xAB [software] \xBB", "un \xAB [software] \xBB", 0, 0, 0},  // between quotes
      {"un \xAB [xip] \xBB nou", "un [xip] nou", 0, 0, 0},  // adapted: the quotes go
      {"un [xip] nou", "un [xip] nou", 0, 1, 0},            // and the italics
      {"un [xip] nou", "un [xip] nou", 1, 0, 1},
      {"[software]", "[software]", 0, 0, 1},  // the ends of the text are no quote marks
      {"[xip] \xBB", "[xip] \xBB", 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Options{}.Apply();
    Load(c.text);
    auto& words = host::lspals.colTx;
    const std::size_t at = static_cast<std::size_t>(host::lspals.ipa);
    if (at > 0) words[at - 1].italica = static_cast<std::int16_t>(c.italic_before);
    words[at].italica = static_cast<std::int16_t>(c.italic);
    Trad2();
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_EQ(c.want_italic, words[static_cast<std::size_t>(host::lspals.ipa)].italica);
  }
  // Below the quality level foreign words are left as they are.
  zungl.ctvnivel = host::CTV_QUALITAT - 1;
  Load("un [software] nou");
  Trad2();
  EXPECT_EQ(0, host::lspals.colTx[1].italica);
}

TEST_F(SecondPassRulesTest, AWordIsQueuedForTheThirdPassOnce) {
  const struct {
    std::string_view text, queue;
  } kCases[] = {
      {"[li] canta", ":li:"},  // li, whose lemma also asks for agreement
      {"casa [blanca]", ":blanca:"},
      {"la [casa]", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    tr3ListaPals.clear();
    Load(c.text);
    Trad2();
    EXPECT_EQ(c.queue, tr3ListaPals);
  }
}

}  // namespace
}  // namespace zuntrad2
