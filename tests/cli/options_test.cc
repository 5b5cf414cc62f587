/*
 * Checks how a command line becomes an Options value and how ApplyChoices then carries the
 * language choices into a host::Zungl. The first tests look at the parsed result alone, and the
 * later ones apply it to a new Zungl, so a failure there may come from either step. Several tests
 * are tables run in one loop, with a trace that labels the row. The last test reads the kChoices
 * table itself and parses nothing. File names and folders are only compared as strings.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/constants.h"
#include "utf8.h"

namespace cli {
namespace {

using testing_host::U8;

// The arguments begin at the command, with no program name before it, and a null env_data means
// that the environment names no data folder. The views do not own their text, which has to live at
// least until the call returns.
Options Parse(std::vector<std::string_view> args, const char* env_data = nullptr) {
  return ParseArgs(args, env_data);
}

// The word after translate is its direction and the words after that are files. A lone "-" counts
// as a file, an option with its value may stand between two files without joining the list, and
// after "--" even a word with leading dashes is a file.
TEST(OptionsTest, CommandsAndTheirArguments) {
  const struct {
    std::vector<std::string_view> args;
    Command command;
    std::string direction;
    std::vector<std::string> files;
  } kCases[] = {
      {{}, Command::kHelp, "", {}},
      {{"help"}, Command::kHelp, "", {}},
      {{"check", "--help"}, Command::kHelp, "", {}},
      {{"-h"}, Command::kHelp, "", {}},
      {{"check", "a.txt", "-"}, Command::kCheck, "", {"a.txt", "-"}},
      {{"check"}, Command::kCheck, "", {}},
      {{"check", "a.txt", "--data", "d", "b.txt"}, Command::kCheck, "", {"a.txt", "b.txt"}},
      {{"translate", "es-ca", "x.txt"}, Command::kTranslate, "es-ca", {"x.txt"}},
      {{"translate", "ca-es", "--", "--odd-name.txt"}, Command::kTranslate, "ca-es", {"--odd-name.txt"}},
  };
  for (const auto& c : kCases) {
    // Calling front() on an empty vector is undefined, so the row without arguments needs a label
    // of its own.
    SCOPED_TRACE(c.args.empty() ? "(none)" : std::string(c.args.front()));
    const Options o = Parse(c.args);
    EXPECT_EQ(c.command, o.command);
    // For help only the command counts: {"check", "--help"} must give kHelp although another
    // command came first, and the empty direction and files of such a row are just fillers.
    if (c.command == Command::kHelp) continue;
    EXPECT_EQ(c.direction, o.direction);
    EXPECT_EQ(c.files, o.files);
  }
}

TEST(OptionsTest, SwitchesAndValues) {
  const Options o = Parse({"check", "--data=/d", "--json", "-v", "f.txt"});
  EXPECT_EQ("/d", o.data);
  EXPECT_TRUE(o.json);
  EXPECT_FALSE(o.fix);
  EXPECT_TRUE(o.verbose);
  EXPECT_FALSE(o.interactive);
  EXPECT_TRUE(Parse({"check", "--fix", "f.txt"}).fix);
  const Options t = Parse({"translate", "es-ca", "-i", "-o", "out.txt", "in.txt"});
  EXPECT_TRUE(t.interactive);
  EXPECT_FALSE(t.check);
  EXPECT_TRUE(Parse({"translate", "es-ca", "--check", "in.txt"}).check);
  EXPECT_EQ("out.txt", t.output);
  EXPECT_EQ(std::vector<std::string>{"in.txt"}, t.files);
  // Zero cannot be asked for, since --jobs 0 is a usage error, so it tells a missing option from a
  // given number.
  EXPECT_EQ(0, t.jobs);  // the default
  EXPECT_EQ(4, Parse({"check", "--jobs", "4"}).jobs);
  EXPECT_EQ(1, Parse({"translate", "ca-es", "-j", "1"}).jobs);
}

// The option wins over the environment; with neither, the folder is an empty string and not an
// error.
TEST(OptionsTest, TheDataFolderComesFromTheCommandLineElseTheEnvironment) {
  EXPECT_EQ("/env", Parse({"check"}, "/env").data);
  EXPECT_EQ("/arg", Parse({"check", "--data", "/arg"}, "/env").data);
  EXPECT_EQ("", Parse({"check"}).data);
}

// Messages name an option by its long form even when the short one was typed: -o is reported as
// --output and -j as --jobs. The jobs rows sit just outside the range, at 0 and 257, and "4x"
// shows that digits with something after them are refused whole.
TEST(OptionsTest, WhatZunDoesNotUnderstandIsAUsageError) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view message;
  } kCases[] = {
      {{"frob"}, "unknown command 'frob'"},
      {{"translate"}, "translate needs a direction: es-ca or ca-es"},
      {{"translate", "es-fr"}, "unknown direction 'es-fr': es-ca or ca-es"},
      {{"check", "--colour"}, "unknown option '--colour'"},
      {{"check", "-x"}, "unknown option '-x'"},
      {{"check", "--data"}, "--data needs a value"},
      {{"check", "--json=yes"}, "--json takes no value"},
      {{"check", "--variety", "catalan"}, "--variety: 'catalan' is none of central, valencian, balearic"},
      {{"translate", "es-ca", "--json"}, "--json goes with check"},
      {{"translate", "es-ca", "--fix"}, "--fix goes with check"},
      {{"translate", "ca-es", "--check"}, "--check goes with translate es-ca"},  // it checks Catalan
      {{"check", "--check"}, "--check goes with translate es-ca"},
      {{"check", "-o", "x"}, "--output goes with translate"},
      {{"check", "-i", "--json"}, "--interactive and --json do not go together"},
      {{"check", "--fix", "--json"}, "--fix and --json do not go together"},
      {{"check", "-", "-"}, "standard input ('-') named twice"},
      {{"words", "a.txt"}, "unknown command 'words'"},
      {{"translate", "es-ca", "--keep-span", "nada"}, "--keep-span needs OPEN,CLOSE"},
      {{"translate", "es-ca", "--second-rendering", "casa"}, "--second-rendering: 'casa' is none of"},
      {{"check", "--jobs", "0"}, "--jobs: '0' is not a number of jobs from 1 to 256"},
      {{"check", "-j", "4x"}, "--jobs: '4x' is not a number of jobs"},
      {{"translate", "es-ca", "--jobs=257"}, "--jobs: '257' is not a number of jobs"},
      {{"conjugate", "cantar", "--jobs", "2"}, "--jobs goes with check and translate"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    try {
      Parse(c.args);
      // Reached only when Parse returned normally. The failure is recorded without leaving the
      // loop, so the remaining rows still run.
      ADD_FAILURE() << "no usage error";
    } catch (const UsageError& e) {
      // Only the start of the text is compared, so a row can stop before a list of accepted
      // values, as "'casa' is none of" does, and need not change when that list does.
      EXPECT_TRUE(std::string_view(e.what()).starts_with(c.message)) << e.what();
    }
  }
}

TEST(OptionsTest, LanguageOptionsReachTheSharedState) {
  host::Zungl z;
  // A value that no variety gives, so that a field left alone by ApplyChoices would show.
  z.modalitat = "x";
  z.optpp = false;  // not given: back to its default, the periphrastic past
  // Any temporary that U8 makes lasts to the end of this statement, so views into it still hold
  // while ApplyChoices runs.
  ApplyChoices(Parse({"translate", "es-ca", "--variety", "valencian", "--register=very-formal", "--accents",
                      "grave", "--place-names", "official", "--demonstratives", "este", "--variety", "balearic",
                      "--second-rendering", "tener", "--second-rendering", U8(u8"así"), "--keep-span",
                      U8(u8"«,»")}),
               z);
  EXPECT_EQ("c", z.modalitat);  // the last one given: balearic, translated with the central forms
  EXPECT_EQ(host::optmoltformal, z.optnformal);
  EXPECT_EQ(host::optstandard, z.optnoptimo);
  EXPECT_TRUE(z.optacc);
  EXPECT_TRUE(z.opttop);
  EXPECT_TRUE(z.optdemostra);
  EXPECT_TRUE(z.optpp);
  // A repeated --second-rendering adds up where a repeated --variety replaces: tener and así are
  // both on, and hoy, which was not asked for, stays 0.
  EXPECT_TRUE(z.opttener);
  EXPECT_EQ(1, z.optasi);
  EXPECT_EQ(0, z.opthoy);
  EXPECT_EQ(1, z.optpades);  // unknown words are reported unless asked not to
  // The single argument is split at its comma into the opening and the closing mark, and the
  // switch is on with them.
  EXPECT_TRUE(z.optnotradint);
  EXPECT_EQ("«", z.optnotradini);  // 8-bit
  EXPECT_EQ("»", z.optnotradfi);
}

// An option given by the user changes its own field and leaves the rest of the variety's defaults
// in place. With "--inchoative eix" before "--variety valencian", optincoac is false where
// Valencian alone makes it true, while optpis and the others stay Valencian. Going back to central
// leaves none of the Valencian values behind.
TEST(OptionsTest, AVarietyBringsItsVerbModelsAndItsDefaults) {
  // Rows are filled by position, so the order of the members matters. The initializers hold the
  // values expected for central, which lets a central row end after optpis.
  const struct {
    std::vector<std::string> args;
    std::string modalitat, tbvbmodval;
    bool optincoac, optpis;
    int optnoptimo = host::optstandard;
    bool optacc = true, optdemostra = false;  // cafè, aquest
    bool optpart = false;                       // ofert
  } kCases[] = {
      {{"check"}, "c", "vbmodval", false, false},
      // Valencian writes anglés, café, oferit, este, eixe.
      {{"check", "--variety", "valencian"}, "v", "vbmodvalv", true, true, host::optdialectal, false, true, true},
      // What the user gives holds, before or after the variety.
      {{"check", "--inchoative", "eix", "--variety", "valencian"},
       "v", "vbmodvalv", false, true, host::optdialectal, false, true, true},
      {{"check", "--variety", "valencian", "--subjunctive", "es", "--level", "standard"},
       "v", "vbmodvalv", true, false, host::optstandard, false, true, true},
      {{"check", "--accents", "grave", "--variety", "valencian", "--demonstratives", "aquest"},
       "v", "vbmodvalv", true, true, host::optdialectal, true, false, true},
      {{"translate", "es-ca", "--participles", "first", "--variety", "valencian"},
       "v", "vbmodvalv", true, true, host::optdialectal, false, true, false},
      // Translation writes the acute accents and este, eixe, as checking asks.
      {{"translate", "es-ca", "--variety", "valencian"},
       "v", "vbmodvalv", true, true, host::optdialectal, false, true, true},
      {{"check", "--variety", "balearic"}, "b", "vbmodval", false, false},
      // A Balearic translation is written with the central forms.
      {{"translate", "es-ca", "--variety", "balearic"}, "c", "vbmodval", false, false},
      {{"check", "--variety", "valencian", "--variety", "central"}, "c", "vbmodval", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    host::Zungl z;
    // The views point into the strings of c.args, which outlive both calls.
    std::vector<std::string_view> args(c.args.begin(), c.args.end());
    ApplyChoices(ParseArgs(args, nullptr), z);
    EXPECT_EQ(c.modalitat, z.modalitat);
    EXPECT_EQ(c.tbvbmodval, z.tbvbmodval);
    EXPECT_EQ(c.optincoac, z.optincoac);
    EXPECT_EQ(c.optpis, z.optpis);
    EXPECT_EQ(c.optnoptimo, z.optnoptimo);
    EXPECT_EQ(c.optacc, z.optacc);
    EXPECT_EQ(c.optdemostra, z.optdemostra);
    EXPECT_EQ(c.optpart, z.optpart);
  }
}

// The capital, the extra and the doublet checks run under the master switch
// of the option checks, which asking for one turns on unless it is given.
TEST(OptionsTest, CapitalsExtraChecksAndDoubletsTakeEffect) {
  // The final value decides, not the mention: "--doublets yes --doublets no" leaves optopconfig,
  // the master switch, off. An explicit --option-checks holds on either side of the others, yet
  // the field of the check is still set: "--option-checks no --doublets yes" gives optdsem true
  // and optopconfig false.
  const struct {
    std::vector<std::string> args;
    bool optma, exereglesdesact, optopconfig, optdsem;
  } kCases[] = {
      {{"check"}, false, false, false, false},
      {{"check", "--capitals", "yes"}, true, false, true, false},
      {{"check", "--extra-checks", "yes"}, false, true, true, false},
      {{"check", "--extra-checks", "yes", "--option-checks", "no"}, false, true, false, false},
      {{"check", "--doublets", "yes"}, false, false, true, true},
      {{"check", "--option-checks", "no", "--doublets", "yes"}, false, false, false, true},
      {{"check", "--doublets", "yes", "--doublets", "no"}, false, false, false, false},
      {{"check", "--capitals", "yes", "--option-checks", "no"}, true, false, false, false},
      {{"check", "--option-checks", "no", "--capitals", "yes"}, true, false, false, false},
      {{"check", "--capitals", "yes", "--capitals", "no"}, false, false, false, false},
      {{"check", "--option-checks", "yes"}, false, false, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    host::Zungl z;
    std::vector<std::string_view> args(c.args.begin(), c.args.end());
    ApplyChoices(ParseArgs(args, nullptr), z);
    EXPECT_EQ(c.optma, z.optma);
    EXPECT_EQ(c.exereglesdesact, z.exereglesdesact);
    EXPECT_EQ(c.optopconfig, z.optopconfig);
    EXPECT_EQ(c.optdsem, z.optdsem);
  }
}

TEST(OptionsTest, EveryLanguageOptionHasOneDefaultAndItsHelp) {
  // The header has no step because the inner loop moves i past all the rows of one option. Its
  // first row matches itself, so i grows by at least one each time round.
  for (std::size_t i = 0; i < kChoices.size();) {
    const std::string_view option = kChoices[i].option;
    SCOPED_TRACE(option);
    // Only the first row of an option has to carry the help text.
    EXPECT_FALSE(kChoices[i].help.empty());
    int defaults = 0;
    for (; i < kChoices.size() && kChoices[i].option == option; ++i) defaults += kChoices[i].is_default ? 1 : 0;
    EXPECT_EQ(1, defaults);
    // Here i is the first row after the run, so meeting the option again means that its rows are
    // not adjacent, and each piece would be counted as an option of its own.
    for (std::size_t j = i; j < kChoices.size(); ++j) EXPECT_NE(option, kChoices[j].option) << "rows apart";
  }
}

}  // namespace
}  // namespace cli
