#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/constants.h"
#include "host/zungl.h"
#include "rules_fixture.h"
#include "utf8.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/rules_object_pronouns.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using testing_host::Shown;

class LoRuleTest : public testing::RulesTest {};

TEST_F(LoRuleTest, TheNeuterArticleIsRebuilt) {
  const struct {
    std::string text, want;
  } kCases[] = {
      // lo cual after a clause.
      {"la casa , lo cual", "la casa , la qual cosa"},
      {"la casa ; lo cual", "la casa ; la qual cosa"},
      {"la casa , de lo cual", "la casa , de la qual cosa"},
      {"la casa , Lo cual", "la casa , La qual cosa"},
      {"la casa , LO CUAL", "la casa , LA QUAL COSA"},
      // lo + adjective + que + verbs: com + verbs + de + adjective.
      {"lo difícil que es", "com és de difícil"},
      {"Lo difícil que es", "Com és de difícil"},
      {"LO DIFÍCIL QUE ES", "COM ÉS DE DIFÍCIL"},
      {"lo difícil que me es", "com m'és de difícil"},
      {"lo difícil que es es", "com és de difícil és"},  // two verbs: only the first moves
      {"lo difícil que es es es", "com és és és de difícil"},
      {"lo difícil que me me es", "com em m'és de difícil"},
      // An adjective that singles out one thing has no degree: the thing.
      {"lo último que es", "l'últim que és"},
      // lo + participle.
      {"lo comprado en la tienda", "el que compra la botiga"},
      {"lo comprado en los libros", "el que compren els llibres"},
      {"lo comprado , come", "allò que s'ha comprat , menja"},
      {"lo comprado en casa", "allò que s'ha comprat en casa"},  // a preposition after it
      {"lo comprado", "el que compra"},
      {"Lo comprado", "El que compra"},
      // A verb with no form in the present: nothing is replaced, word by word.
      {"lo tirado", "el tirat"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

TEST_F(LoRuleTest, TheObjectPronounFollowsTheVerbsGroup) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"lo compro", "el compro"},  // masculine
      {"Lo compro", "El compro"},
      {"lo hago", "ho faig"},  // neuter
      {"comprarlo", "comprar-lo"},
      {"hacerlo", "fer-ho"},
      {"Hacerlo", "Fer-ho"},
      {"HACERLO", "FER-HO"},
      {"lo", "el"},         // no verb: the dictionary
      {"pelo", "pèl"},      // a word of its own
      {"lo casa", "el casa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

TEST_F(LoRuleTest, EitherReadingIsAsked) {
  const struct {
    std::string text;
    std::vector<testing_host::Answer> answers;
    std::string want, tx_pal, tx_palerr;
    std::vector<std::string> ls_alt;
  } kCases[] = {
      {"la casa , lo que", {{"el que"}}, "la casa , el que", "la qual cosa", "lo que",
       {"1.la qual cosa [en referencia a una oración neutra]", "2.el que [en referencia a una palabra neutra]"}},
      {"la casa , Lo que", {{"La qual cosa"}}, "la casa , La qual cosa", "La qual cosa", "Lo que",
       {"1.La qual cosa [en referencia a una oración neutra]", "2.El que [en referencia a una palabra neutra]"}},
      {"lo miro", {{"el miro"}}, "el miro", "ho miro", "lo miro",
       {"1.ho miro [con un referente neutro]", "2.el miro [con un referente masculino]"}},
      {"Lo miro", {{"Ho miro"}}, "Ho miro", "Ho miro", "Lo miro",
       {"1.Ho miro [con un referente neutro]", "2.El miro [con un referente masculino]"}},
      {"mirarlo", {{"mirar-lo"}}, "mirar-lo", "mirar-ho", "mirarlo",
       {"1.mirar-ho [con un referente neutro]", "2.mirar-lo [con un referente masculino]"}},
      // No answer: "lo" and the verb go on word by word.
      {"lo miro", {}, "el miro", "ho miro", "lo miro",
       {"1.ho miro [con un referente neutro]", "2.el miro [con un referente masculino]"}},
      // The nearest noun before, in the same sentence, a masculine singular:
      // the masculine is proposed first.
      {"el coche lo miro", {}, "el cotxe el miro", "el miro", "lo miro",
       {"1.el miro [con un referente masculino]", "2.ho miro [con un referente neutro]"}},
      {"el coche , mirarlo", {}, "el cotxe , mirar-lo", "mirar-lo", "mirarlo",
       {"1.mirar-lo [con un referente masculino]", "2.mirar-ho [con un referente neutro]"}},
      {"el coche de casa lo miro", {}, "el cotxe de casa el miro", "el miro", "lo miro",
       {"1.el miro [con un referente masculino]", "2.ho miro [con un referente neutro]"}},  // de casa: its complement
      {"la casa lo miro", {}, "la casa el miro", "ho miro", "lo miro",
       {"1.ho miro [con un referente neutro]", "2.el miro [con un referente masculino]"}},  // the nearest is feminine
      {"los coches lo miro", {}, "els cotxes el miro", "ho miro", "lo miro",
       {"1.ho miro [con un referente neutro]", "2.el miro [con un referente masculino]"}},  // or plural
      // The sentence before, when this one has no noun before lo; not the
      // one before it.
      {"el coche . lo miro", {}, "el cotxe . el miro", "el miro", "lo miro",
       {"1.el miro [con un referente masculino]", "2.ho miro [con un referente neutro]"}},
      {"el coche . miro . lo miro", {}, "el cotxe . miro . el miro", "ho miro", "lo miro",
       {"1.ho miro [con un referente neutro]", "2.el miro [con un referente masculino]"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    host_.ui().Reset();
    for (const auto& a : c.answers) host_.ui().Queue(a);
    EXPECT_EQ(c.want, Translated(c.text));
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ(c.tx_pal, host_.ui().shown()[0].tx_pal);
    EXPECT_EQ(c.tx_palerr, host_.ui().shown()[0].tx_palerr);
    EXPECT_EQ(c.ls_alt, host_.ui().shown()[0].ls_alt);
  }
}

// Dictionary translation that writes "xyz", a word that is no Catalan verb.
void WritesNoVerb(std::optional<bool>, std::optional<bool>) {
  zungen::ModificaPalabra("xyz", host::MODO_MODIFICAR);
}
// One that writes two words.
void WritesTwoWords(std::optional<bool>, std::optional<bool>) {
  zungen::ModificaPalabra("ha comprat", host::MODO_MODIFICAR);
}

TEST_F(LoRuleTest, AVerbThatCannotBeConjugatedLeavesTheWordsAsTheyWere) {
  const struct {
    std::string text;
    void (*tradmec)(std::optional<bool>, std::optional<bool>);  // null: the dictionary's
  } kCases[] = {
      {"[lo] tirado", nullptr},  // no present of tirar
      {"[lo] comprado", WritesNoVerb},
      {"[lo] comprado en la tienda", WritesNoVerb},
      {"[lo] comprado", WritesTwoWords},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    if (c.tradmec != nullptr) late.TradMec.Bind(c.tradmec);
    Load(c.text);
    EXPECT_EQ(NO, TrReLo());
    EXPECT_EQ(c.text, Rendered());
    EXPECT_EQ("lo", zungl.paldic(0)) << "the window stands on lo again";
    EXPECT_EQ("", zungl.sustfrcorr);
  }
}

// One that leaves the word as written (a word it reads as a name).
void LeavesAsWritten(std::optional<bool>, std::optional<bool>) {}

TEST_F(LoRuleTest, AVerbWithLoThatStaysAsWrittenGetsNoSecondPronoun) {
  late.TradMec.Bind(LeavesAsWritten);
  for (const std::string text : {"[hacerlo]", "[Hacerlo]", "[comprarlo]"}) {  // neuter, masculine
    SCOPED_TRACE(text);
    Load(text);
    EXPECT_EQ(NO, TrReLo());
    EXPECT_EQ(text, Rendered());  // not hacerloho
    EXPECT_EQ("", zungl.sustfrcorr);
  }
}

TEST_F(LoRuleTest, RuleAnswersAndWhereTheCursorEnds) {
  const struct {
    std::string text, want;
    bool handled;
  } kCases[] = {
      {"casa , [lo] cual", "casa , la qual [cosa]", SI},
      {"[lo] difícil que es", "[com] es de difícil", SI},
      {"[lo] compro", "[el] compro", SI},
      {"[lo] comprado , come", "allò que [s'ha] comprado , come", SI},
      {"[lo] comprado", "el que [compra]", SI},
      {"[pelo]", "[pelo]", NO},
      {"[lo] cual", "[lo] cual", NO},  // no clause before it
      {"[lo]", "[lo]", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    Load(c.text);
    EXPECT_EQ(c.handled, TrReLo());
    EXPECT_EQ(c.want, Rendered());
  }
}

TEST_F(LoRuleTest, SeLoBecomesOneCatalanGroup) {
  const struct {
    std::string text, modalitat, want;
    std::vector<std::string> ls_alt;  // empty: not asked
    std::vector<testing_host::Answer> answers;
    std::string asked = {};  // the words shown when asked, if not the whole text
  } kCases[] = {
      {"se lo compra", "c", "se'l compra", {}, {}},      // reflexive, masculine
      {"Se lo compra", "c", "Se'l compra", {}, {}},
      {"se lo da", "c", "l'hi dona", {}, {}},            // dative, masculine
      {"se lo da", "v", "li'l dona", {}, {}},
      {"se lo hace", "c", "s'ho fa", {"1.s'ho fa [reflexivo]", "2.li ho fa [dativo]"}, {{"s'ho fa"}}},
      {"se lo mira", "c", "li ho mira",
       {"1.se'l mira [reflexivo con un referente masculino]", "2.s'ho mira [reflexivo con un referente neutro]",
        "3.l'hi mira [dativo con un referente masculino]", "4.li ho mira [dativo con un referente neutro]"},
       {{"li ho mira"}}},
      // pasarlo bien: neuter and reflexive, unasked.
      {"se lo pasa bien", "c", "s'ho passa bé", {}, {}},
      {"Se lo pasa bien", "v", "S'ho passa bé", {}, {}},
      {"se lo pasa", "c", "li ho passa",
       {"1.se'l passa [reflexivo con un referente masculino]", "2.s'ho passa [reflexivo con un referente neutro]",
        "3.l'hi passa [dativo con un referente masculino]", "4.li ho passa [dativo con un referente neutro]"},
       {{"li ho passa"}}},  // not the idiom without its adverb
      // No verb after it: "lo" is the rule's no more.
      {"se lo casa", "c", "se el casa", {}, {}},
      // A plural indirect object after the verb: els for li, and no reflexive.
      {"se lo da a los coches", "c", "els el dona als cotxes", {}, {}},
      {"Se lo da a los coches", "v", "Els el dona als cotxes", {}, {}},
      {"se lo hace a los coches", "c", "els ho fa als cotxes", {}, {}},
      {"se lo mira a los coches", "c", "els ho mira als cotxes",
       {"1.els el mira [dativo con un referente masculino]", "2.els ho mira [dativo con un referente neutro]"},
       {{"els ho mira"}},
       "se lo mira"},
      {"se lo da a las ocho", "c", "l'hi dona a les vuit", {}, {}},  // the time of day
      {"se lo compra a los coches", "c", "se'l compra als cotxes", {}, {}},  // a reflexive verb stays so
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text) + " " + c.modalitat);
    zungl.modalitat = c.modalitat;
    host_.ui().Reset();
    for (const auto& a : c.answers) host_.ui().Queue(a);
    EXPECT_EQ(c.want, Translated(c.text));
    if (c.ls_alt.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
    } else {
      ASSERT_EQ(1u, host_.ui().shown().size());
      EXPECT_EQ(c.ls_alt, host_.ui().shown()[0].ls_alt);
      EXPECT_EQ(c.asked.empty() ? "se lo " + c.text.substr(6) : c.asked, host_.ui().shown()[0].tx_palerr);
    }
  }
}

TEST_F(LoRuleTest, SeLoOffersEachGroupWithEachTranslationOfTheVerb) {
  late.TradMec.Bind(testing::Translations::TradMec);
  testing::Translations::rows = {{"dona", "regala"}, {"ofereix", ""}, {"entrega", "en mà"}};
  Load("Se [lo] da");
  host_.ui().Queue({"l'hi ofereix"});
  EXPECT_EQ(SI, TrReLo());
  EXPECT_EQ("l'hi [ofereix]", Rendered());
  ASSERT_EQ(1u, host_.ui().shown().size());
  // The letter case of "se" governs the whole entry.
  EXPECT_EQ((std::vector<std::string>{"1.L'hi dona [regala]", "2.L'hi ofereix []", "3.L'hi entrega [en mà]"}),
            host_.ui().shown()[0].ls_alt);
  EXPECT_EQ("L'hi dona", host_.ui().shown()[0].tx_pal);
  EXPECT_EQ("Se lo da", host_.ui().shown()[0].tx_palerr);
}

TEST_F(LoRuleTest, SeLoWithoutAnAnswerLeavesTheWords) {
  Load("se [lo] hace");
  EXPECT_EQ(NO, TrReLo());
  EXPECT_EQ("se [lo] hace", Rendered());
  EXPECT_EQ("lo", zungl.paldic(0));
  Load("se [lo] casa");
  EXPECT_EQ(NO, TrReLo());
  EXPECT_EQ("se [lo] casa", Rendered());
}

TEST_F(LoRuleTest, SeloWrittenOntoTheVerbBecomesOneCatalanGroup) {
  const struct {
    std::string text, modalitat, want;
    std::vector<std::string> ls_alt;  // empty: not asked
    std::vector<testing_host::Answer> answers;
    std::string asked = {};  // the word shown when asked, if not the whole text
  } kCases[] = {
      {"darselo", "c", "donar-l'hi", {}, {}},  // dative, masculine
      {"darselo", "v", "donar-li'l", {}, {}},
      {"Darselo", "c", "Donar-l'hi", {}, {}},  // the group keeps its small letters
      {"DARSELO", "c", "DONAR-l'hi", {}, {}},
      {"comprarselo", "c", "comprar-se'l", {}, {}},  // reflexive
      {"pasarselo bien", "c", "passar-s'ho bé", {}, {}},  // the idiom: neuter, reflexive
      {"pasárselo bien", "c", "passar-s'ho bé", {}, {}},
      {"hacerselo", "c", "fer-li-ho", {"1.fer-s'ho [reflexivo]", "2.fer-li-ho [dativo]"}, {{"fer-li-ho"}}},
      {"xyzselo", "c", "xyzselo", {}, {}},  // no verb before the group
      // A plural indirect object after it: els for li, and no reflexive.
      {"darselo a los coches", "c", "donar-los-el als cotxes", {}, {}},
      {"hacerselo a los coches", "c", "fer-los-ho als cotxes", {}, {}},
      {"hacerselo a las ocho", "c", "fer-li-ho a les vuit", {"1.fer-s'ho [reflexivo]", "2.fer-li-ho [dativo]"},
       {{"fer-li-ho"}},
       "hacerselo"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.modalitat);
    zungl.modalitat = c.modalitat;
    host_.ui().Reset();
    for (const auto& a : c.answers) host_.ui().Queue(a);
    EXPECT_EQ(c.want, Translated(c.text));
    if (c.ls_alt.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
    } else {
      ASSERT_EQ(1u, host_.ui().shown().size());
      EXPECT_EQ(c.ls_alt, host_.ui().shown()[0].ls_alt);
      EXPECT_EQ(c.asked.empty() ? c.text : c.asked, host_.ui().shown()[0].tx_palerr);
    }
  }
}

TEST_F(LoRuleTest, SeloOffersEachGroupWithEachTranslationOfTheVerb) {
  late.TradMec.Bind(testing::Translations::TradMec);
  // Translations that carry a pronoun of their own lose it for the group.
  testing::Translations::rows = {{"donar-ho", "regala"}, {"oferir", ""}};
  Load("[darselo]");
  host_.ui().Queue({"oferir-l'hi"});
  EXPECT_EQ(SI, TrReSelo2());
  EXPECT_EQ("[oferir-l'hi]", Rendered());
  ASSERT_EQ(1u, host_.ui().shown().size());
  EXPECT_EQ((std::vector<std::string>{"1.donar-l'hi [regala]", "2.oferir-l'hi []"}), host_.ui().shown()[0].ls_alt);
  // No answer, or no translation at all: the word stays for what follows.
  Load("[darselo]");
  host_.ui().Queue({""});
  EXPECT_EQ(NO, TrReSelo2());
  EXPECT_EQ("[darselo]", Rendered());
  testing::Translations::rows = {{"", ""}};
  Load("[darselo]");
  EXPECT_EQ(NO, TrReSelo2());
  EXPECT_EQ("[darselo]", Rendered());
}

TEST_F(LoRuleTest, TwoPronounsWrittenOntoTheVerbKeepTheVerb) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"darmelo", "donar-me'l"},    // masculine by the verb's group 2
      {"hacermelo", "fer-m'ho"},    // neuter
      {"comprarnosla", "comprar-nos-la"},
      {"Darmelo", "Donar-me'l"},
      {"darsela", "donar-la-hi"},
      {"darsela a los coches", "donar-los-la als cotxes"},  // a plural indirect object
      {"darsela a las ocho", "donar-la-hi a les vuit"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

TEST_F(LoRuleTest, LeIsElBeforeAVerbWhosePersonIsADirectObject) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"[le] ayudo", "[el] ayudo"},
      {"[Le] ayudo", "[El] ayudo"},
      // a woman doubled after the verb or before the pronoun: la
      {"[le] ayudo a ella", "[la] ayudo a ella"},
      {"a ella [le] ayudo", "a ella [la] ayudo"},
      {"[le] compro", "[li] compro"},
      {"[LE] casa", "[LI] casa"},
      {"[le]", "[li]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrReLe());
    EXPECT_EQ(c.want, Rendered());
  }
}

}  // namespace
}  // namespace zuntrad
