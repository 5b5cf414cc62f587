/*
 * Checks how the conjugate and dict commands read their arguments and how their results print.
 * Argument cases go through Parse, which either returns Options to compare field by field or
 * throws UsageError, whose text is compared. Output cases hand small word lists or a hand-made
 * conjugation straight to EntriesOf, ConjugationTable and ConjugationJson, so no dictionary has to
 * be opened. The cases of a test sit in one table and share no state, so a row can be added or
 * moved freely.
 */
#include "cli/reference.h"

#include <gtest/gtest.h>

#include <vector>

#include "utf8.h"

namespace cli {
namespace {

using testing_host::U8;

Options Parse(std::vector<std::string_view> args) { return ParseArgs(args, nullptr); }

// Words after the command land in words in the order given, with options allowed before, between
// or after them. An option's value may follow as its own argument or after an equals sign: --lang
// es and --lang=ca both fill lang. --variety is accepted with its value, which must not end up
// among the words.
TEST(ReferenceOptionsTest, ConjugateAndDictTakeWords) {
  const struct {
    std::vector<std::string_view> args;
    Command command;
    std::vector<std::string> words;
    std::string lang, bilingual;
    bool list, by_ending, json;
  } kCases[] = {
      {{"conjugate", "servir"}, Command::kConjugate, {"servir"}, "", "", false, false, false},
      {{"conjugate", "tener", "--lang", "es", "--json"}, Command::kConjugate, {"tener"}, "es", "", false, false, true},
      {{"conjugate", "--list", "--lang=ca"}, Command::kConjugate, {}, "ca", "", true, false, false},
      {{"conjugate", "servir", "--variety", "valencian"}, Command::kConjugate, {"servir"}, "", "", false, false, false},
      {{"dict", "casa", "2"}, Command::kDict, {"casa", "2"}, "", "", false, false, false},
      {{"dict", "--bilingual", "es-ca", "casa"}, Command::kDict, {"casa"}, "", "es-ca", false, false, false},
      {{"dict", "--list", "--by-ending"}, Command::kDict, {}, "", "", true, true, false},
      {{"dict", "--list", "--bilingual", "ca-es"}, Command::kDict, {}, "", "ca-es", true, false, false},
  };
  for (const auto& c : kCases) {
    // Uses the first and last argument as the label, so a case needs at least the command itself.
    SCOPED_TRACE(std::string(c.args.front()) + " " + std::string(c.args.back()));
    const Options o = Parse(c.args);
    EXPECT_EQ(c.command, o.command);
    EXPECT_EQ(c.words, o.words);
    // The plain arguments of these two commands are words to look up, so none of them may be taken
    // for an input file.
    EXPECT_TRUE(o.files.empty());
    EXPECT_EQ(c.lang, o.lang);
    EXPECT_EQ(c.bilingual, o.bilingual);
    EXPECT_EQ(c.list, o.list);
    EXPECT_EQ(c.by_ending, o.by_ending);
    EXPECT_EQ(c.json, o.json);
  }
}

// A row pairs one command line with the start of the message it must give. Short options are
// reported under their long name, so -i is called --interactive. For a verb with pronouns the
// message proposes the bare verb, cutting the whole group: anar-se'n gives anar, not anar-se.
// --by-ending needs dict --list without --bilingual, and breaking either half gives the same
// message.
TEST(ReferenceOptionsTest, WhatDoesNotGoTogetherIsAUsageError) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view message;
  } kCases[] = {
      {{"conjugate"}, "conjugate needs one verb"},
      {{"conjugate", "a", "b"}, "conjugate needs one verb"},
      {{"conjugate", "--list", "servir"}, "conjugate --list takes no verb"},
      {{"conjugate", "--list", "--json"}, "--list and --json do not go together"},
      {{"conjugate", "servir", "--lang", "fr"}, "--lang: 'fr' is none of ca, es"},
      {{"conjugate", "servir", "--bilingual", "es-ca"}, "--bilingual goes with dict"},
      {{"conjugate", "servir", "-i"}, "--interactive goes with check and translate"},
      {{"conjugate", "servir", "--fix"}, "--fix goes with check"},
      {{"conjugate", "haver-hi"},
       "'haver-hi' joins pronouns to the verb: conjugate takes the verb alone (zun conjugate haver)"},
      {{"conjugate", "adonar-se"},
       "'adonar-se' joins pronouns to the verb: conjugate takes the verb alone (zun conjugate adonar)"},
      {{"conjugate", "anar-se'n", "--json"},
       "'anar-se'n' joins pronouns to the verb: conjugate takes the verb alone (zun conjugate anar)"},
      {{"dict"}, "dict needs a word"},
      {{"dict", "casa", "--json"}, "--json goes with check and conjugate"},
      {{"dict", "--list", "casa"}, "dict --list takes no word"},
      {{"dict", "casa", "--bilingual", "es-fr"}, "--bilingual: 'es-fr' is none of es-ca, ca-es"},
      {{"dict", "casa", "--bilingual", "es-ca", "--lang", "es"}, "--lang and --bilingual do not go together"},
      {{"dict", "casa", "--by-ending"}, "--by-ending goes with dict --list"},
      {{"dict", "--list", "--by-ending", "--bilingual", "es-ca"}, "--by-ending goes with dict --list"},
      {{"check", "--lang", "es"}, "--lang goes with conjugate and dict"},
      {{"translate", "es-ca", "--list"}, "--list goes with conjugate and dict"},
      {{"check", "--bilingual", "es-ca"}, "--bilingual goes with dict"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    try {
      Parse(c.args);
      // Reached only when Parse returns normally. The failure is not fatal, so the remaining rows
      // still run.
      ADD_FAILURE() << "no usage error";
    } catch (const UsageError& e) {
      // Only the start is compared, so a message may go on after it, for instance with a usage
      // hint; the full text is shown on failure.
      EXPECT_TRUE(std::string_view(e.what()).starts_with(c.message)) << e.what();
    }
  }
}

// An entry belongs to a word when it equals it, letter case aside, or adds a single number. For
// casa that takes Casa, casa 1 and casa 2, but leaves casa 2 3 (two numbers), casa x (no number)
// and casal (a longer word). The results keep the order and the spelling of the list.
TEST(ReferenceOutputTest, TheEntriesOfAWordAreItAndItsNumberedHomographs) {
  const std::vector<std::string> list = {"cas", "Casa", "casa 1", "casa 2", "casa de campo", "casa 2 3", "casal", "casa x"};
  const struct {
    std::string_view word;
    std::vector<std::string> entries;
  } kCases[] = {
      {"casa", {"Casa", "casa 1", "casa 2"}},  // letter case aside
      {"CASA 1", {"casa 1"}},
      {"casa 2", {"casa 2", "casa 2 3"}},  // casa 2 3 is the third casa 2
      {"casa de campo", {"casa de campo"}},
      {"ca", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(c.entries, EntriesOf(list, c.word));
  }
}

TEST(ReferenceOutputTest, AConjugationPrintsAsHeadingsAndTenseLines) {
  using zunutil::Forms;
  // The conjugation is one flat list, and position gives the texts their meaning: a text followed
  // by another text is a mood heading, a text followed by Forms is a tense. INDICATIU is therefore
  // a heading, and both Present and Passat perifràstic are tenses under it.
  const zunutil::Conjugation c = {std::string("INDICATIU"), std::string("Present"), Forms{"canto", "cantes"},
                                  std::string("Passat perifràstic"), Forms{"vaig cantar"},
                                  std::string("FORMES IMPERSONALS I MES"), std::string("Present"), Forms{""}};
  // The label column is as wide as the longest tense name plus two blanks, counted in characters.
  // Passat perifràstic has 18 characters but 19 bytes, so Present gets 13 blanks to reach column
  // 20; counting bytes would shift the forms.
  EXPECT_EQ(U8(u8"INDICATIU\n"
               u8"  Present             canto, cantes\n"
               u8"  Passat perifràstic  vaig cantar\n"
               u8"\n"
               u8"FORMES IMPERSONALS I MES\n"  // a heading does not widen the label column
               u8"  Present\n"),
            ConjugationTable(c));
  // The JSON nests what the list holds flat: tenses are grouped under the mood before them, and a
  // tense without a printable form keeps its place in the array.
  EXPECT_EQ(U8(u8"{\"verb\": \"cantar\", \"language\": \"ca\", \"moods\": [\n"
               u8"  {\"mood\": \"INDICATIU\", \"tenses\": [\n"
               u8"    {\"tense\": \"Present\", \"forms\": [\"canto\", \"cantes\"]},\n"
               u8"    {\"tense\": \"Passat perifràstic\", \"forms\": [\"vaig cantar\"]}]},\n"
               u8"  {\"mood\": \"FORMES IMPERSONALS I MES\", \"tenses\": [\n"
               u8"    {\"tense\": \"Present\", \"forms\": [\"\"]}]}\n"
               u8"]}\n"),
            ConjugationJson("cantar", "ca", c));
}

}  // namespace
}  // namespace cli
