#include "cli/report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/constants.h"
#include "utf8.h"

namespace cli {
namespace {

using testing_host::U8;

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

TEST(ReportTest, JsonTextsAreEscapedAndChecksNamed) {
  Finding f;
  f.file = "say \"hi\"\\.txt";
  f.prompt = {"Doblet", "casa", "", {"habitatge"}, {"un \"lloc\""}};
  f.code = host::CORR_DOBLETE_SEMANTICO;
  f.context = "casa\x01";
  std::ostringstream out;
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
}  // namespace cli
