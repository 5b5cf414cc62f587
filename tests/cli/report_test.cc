/*
 * Checks how findings are turned into text lines, context excerpts and JSON, and how overlapping
 * findings are joined before they are printed. The tests build Finding values by hand, filling
 * just the fields that the function under test needs. Offsets, lengths and columns are counted in
 * characters, not bytes, which is why many texts hold accented letters. SetContext is tested both
 * on a plain text and on a CharPositions that is kept from call to call, and the two must agree.
 */
#include "cli/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "host/constants.h"
#include "utf8.h"

namespace cli {
namespace {

using testing_host::U8;

// The line is file:line:column, the message, the words in brackets and then the proposals, joined
// by a bar. The proposal comes before the alternatives, and an alternative equal to it is dropped:
// proposal el with alternative el prints a single el. With nothing to propose, the arrow is left
// out too.
TEST(ReportTest, AFindingIsOneLine) {
  const struct {
    Prompt prompt;
    std::string want;
  } kCases[] = {
      {{"Castellanisme", "ciudad", "", {"ciutat", "vila"}, {"", ""}}, "a.txt:2:5: Castellanisme [ciudad] -> ciutat | vila\n"},
      {{"Paraula duplicada", "el el", "el", {"el"}, {""}}, "a.txt:2:5: Paraula duplicada [el el] -> el\n"},  // once
      {{"Paraula no reconeguda", "xyzzy", "", {}, {}}, "a.txt:2:5: Paraula no reconeguda [xyzzy]\n"},
      {{"Paraula no reconeguda", "caça", "", {}, {}}, U8(u8"a.txt:2:5: Paraula no reconeguda [caça]\n")},  // UTF-8
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    Finding f;
    f.file = "a.txt";
    f.line = 2;
    f.column = 5;
    f.prompt = c.prompt;
    EXPECT_EQ(c.want, FindingLine(f));
  }
}

// The context keeps up to 40 characters on either side of the finding, and context_offset says
// where the finding starts inside it. In the last row the finding starts at character 46, so the
// first 6 are cut and the offset becomes 40. A break or tab turns into exactly one blank, which
// leaves offsets as they were. In ñu é the é is character 3 although it is byte 4.
TEST(ReportTest, TheContextIsCutInCharactersOnOneLine) {
  const std::string line = U8(u8"àààààààààààààààààààààààààààààààààààààààààààààà");  // 46 characters of two bytes
  const struct {
    std::string text;
    long long offset;
    long length;
    std::string context;
    long context_offset;
  } kCases[] = {
      {"a word\there\nnext", 2, 4, "a word here next", 2},  // breaks and tabs as blanks
      {U8(u8"ñu é"), 3, 1, U8(u8"ñu é"), 3},
      {line + "xyz" + line, 46, 3, U8(u8"àààààààààààààààààààààààààààààààààààààààà") + "xyz" +
                                       U8(u8"àààààààààààààààààààààààààààààààààààààààà"), 40},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Finding f;
    SetContext(f, c.text, c.offset, c.length);
    EXPECT_EQ(c.context, f.context);
    EXPECT_EQ(c.context_offset, f.context_offset);
  }
}

TEST(ReportTest, TheContextFoundFromTheLastFindingIsTheOneFoundFromTheStart) {
  // A long piece of one- to four-byte characters over several lines; the
  // findings come forwards, back a little, back to the start, past the end.
  std::string text;
  // One piece is 19 characters in 26 bytes, so the text has 7600 characters and 10400 bytes, and a
  // mix-up of the two units shows quickly. Every seventh piece ends in a line break instead of a
  // blank.
  for (int i = 0; i < 400; ++i) text += U8(i % 7 == 6 ? u8"cafè ñu €uro 😀 fi.\n" : u8"cafè ñu €uro 😀 fi. ");
  // Counts characters by skipping the UTF-8 continuation bytes, those of the form 10xxxxxx: the
  // two bytes of è count once.
  const long long chars = std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  // Shared by all rows on purpose: it carries the place of the last finding into the next call.
  // Made anew inside the loop, it would start from the beginning each time and the order of the
  // rows would test nothing.
  CharPositions positions(text);
  const struct {
    long long offset;
    long length;
  } kCases[] = {
      {3000, 4}, {3001, 2}, {5000, 12}, {4990, 1}, {5000, 12}, {10, 4}, {0, 1}, {7000, 30},
      {chars - 3, 3}, {chars + 20, 1}, {chars - 45, 2}, {2, 3}, {chars / 2, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.offset);
    Finding walked, fresh;
    SetContext(walked, positions, c.offset, c.length);
    SetContext(fresh, text, c.offset, c.length);
    EXPECT_EQ(fresh.context, walked.context);
    EXPECT_EQ(fresh.context_offset, walked.context_offset);
    // Two empty contexts would also be equal, so this guards the comparisons above. Even the row
    // that starts 20 characters past the end qualifies, as the 40 characters before it reach back
    // into the text.
    EXPECT_FALSE(walked.context.empty()) << "every case reaches into the text";
  }
}

TEST(ReportTest, JsonTextsAreEscapedAndChecksNamed) {
  Finding f;
  f.file = "say \"hi\"\\.txt";
  f.prompt = {"Doblet", "casa", "", {"habitatge"}, {"un \"lloc\""}};
  f.code = host::CORR_DOBLETE_SEMANTICO;
  f.context = "casa\x01";
  std::ostringstream out;
  // A pointer and a count stand for the list of findings, here a list of one.
  WriteJson(out, {&f, 1});
  const std::string json = out.str();
  EXPECT_NE(std::string::npos, json.find(R"("file": "say \"hi\"\\.txt")")) << json;
  EXPECT_NE(std::string::npos, json.find(R"({"value": "habitatge", "shortDescription": "un \"lloc\""})")) << json;
  EXPECT_NE(std::string::npos, json.find(R"("text": "casa\u0001")")) << json;
  EXPECT_NE(std::string::npos, json.find(R"("rule": {"id": "CORR_DOBLETE_SEMANTICO"})")) << json;
  EXPECT_EQ("", CheckName(0));
  EXPECT_EQ("CORR_VB", CheckName(host::CORR_VB));
}

}  // namespace
// Two kinds of overlap are joined. An unknown word gives way to a finding around it whose proposal
// no longer contains that word. A contraction and an elision that share the article el become one
// finding over both ranges: en el at 11 to 16 and el hotel at 14 to 22 give en el hotel, and al is
// split so that its a stands before l'hotel. Other overlaps stay as they are.
TEST(ReportTest, FindingsOnTheSameWordsAreMadeOne) {
  struct Found {
    long long offset;
    long length;
    Prompt prompt;
  };
  const auto unknown = [](const char* word) { return Prompt{"Paraula no reconeguda", word, "", {}, {}}; };
  const auto proposed = [](const char* message, const char* word, const char* proposal) {
    return Prompt{message, word, proposal, {}, {}};
  };
  // The first two rows hold the same findings in opposite order and want the same line, so the
  // result must not depend on which finding comes first.
  const struct {
    std::vector<Found> found;
    std::string want;  // the lines written, in turn, from the column on
  } kCases[] = {
      // an unknown word inside a finding whose proposal rewrites it
      {{{0, 3, unknown("Lis")}, {0, 8, proposed("Pronoms", "Lis vaig", "Els vaig")}}, "1: Pronoms [Lis vaig] -> Els vaig\n"},
      {{{0, 8, proposed("Pronoms", "Lis vaig", "Els vaig")}, {0, 3, unknown("Lis")}}, "1: Pronoms [Lis vaig] -> Els vaig\n"},
      // the proposal offered as an alternative counts as well
      {{{0, 3, unknown("Lis")}, {0, 8, {"Pronoms", "Lis vaig", "", {"Els vaig"}, {""}}}},
       "1: Pronoms [Lis vaig] -> Els vaig\n"},
      // the proposal keeps the unknown word: both stay
      {{{0, 3, unknown("Xyz")}, {0, 8, proposed("Pronoms", "Xyz li va", "Xyz va")}},
       "1: Paraula no reconeguda [Xyz]\n1: Pronoms [Xyz li va] -> Xyz va\n"},
      // apart, neither is touched
      {{{0, 3, unknown("Lis")}, {4, 4, proposed("Accent", "vaig", "vaig")}},
       "1: Paraula no reconeguda [Lis]\n5: Accent [vaig] -> vaig\n"},
      // a contraction and the elision of its article
      {{{11, 5, proposed("Sintaxi", "en el ", "al")}, {14, 8, proposed("Apostrof", "el hotel", "l'hotel")}},
       "12: Sintaxi [en el hotel] -> a l'hotel\n"},
      {{{0, 5, proposed("Sintaxi", "En el", "Al")}, {3, 8, proposed("Apostrof", "el hotel", "l'hotel")}},
       "1: Sintaxi [En el hotel] -> A l'hotel\n"},
      {{{0, 11, proposed("Sintaxi", "venim de el", "venim del")}, {9, 8, proposed("Apostrof", "el hotel", "l'hotel")}},
       "1: Sintaxi [venim de el hotel] -> venim de l'hotel\n"},
      // not the same article, or not a contraction: both stay
      {{{0, 5, proposed("Sintaxi", "en la", "a la")}, {3, 8, proposed("Apostrof", "la aula", "l'aula")}},
       "1: Sintaxi [en la] -> a la\n4: Apostrof [la aula] -> l'aula\n"},
      {{{0, 5, proposed("Sintaxi", "en el", "amb el")}, {3, 8, proposed("Apostrof", "el hotel", "l'hotel")}},
       "1: Sintaxi [en el] -> amb el\n4: Apostrof [el hotel] -> l'hotel\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    std::vector<Finding> findings;
    for (const Found& x : c.found) {
      Finding f;
      f.file = "a";
      // Offsets count from 0 and columns from 1; the two differ by just one here because all the
      // words lie on the first line.
      f.column = static_cast<long>(x.offset + 1);
      f.offset = x.offset;
      f.length = x.length;
      f.prompt = x.prompt;
      findings.push_back(f);
    }
    std::string got;
    for (const Finding& f : MergeOverlapping(findings)) {
      const std::string line = FindingLine(f);
      // Cuts the file and line prefix by its length. That holds only while the file name is one
      // letter and the line, left at its default, prints as one digit.
      got += line.substr(std::string("a:1:").size());
    }
    EXPECT_EQ(c.want, got);
  }
}

}  // namespace cli
