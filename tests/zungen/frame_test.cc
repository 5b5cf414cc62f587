/*
 * Checks small helpers one by one: text search, trimming, conversion to eight-bit text, the ByRef
 * cell, the debugging line and the table of late-bound functions. Each test builds its own values,
 * so their order does not matter.
 */
#include "zungen/frame.h"

#include <gtest/gtest.h>

namespace zungen {
namespace {

TEST(InStrTest, OneBasedSearchFromAStart) {
  // Positions count from 1 and 0 means not found. A start below 1 acts as 1, so -5 still gives 3.
  // An empty text is found at the start position itself, as 3 gives 3.
  const struct { std::string_view s, c; long start, want; } kCases[] = {
      {"xyzxyz", "z", 1, 3},  {"xyzxyz", "z", 4, 6}, {"xyzxyz", "z", 0, 3},
      {"xyzxyz", "z", -5, 3}, {"xyzxyz", "z", 7, 0}, {"xyz", "w", 1, 0},
      {"Xyz", "x", 1, 0},     {"xyz", "", 1, 1},     {"xyz", "", 3, 3},
      {"xyz", "", 9, 0},  // an empty text sought past the end is not found
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.s) + " / " + std::string(c.c) + " from " + std::to_string(c.start));
    EXPECT_EQ(c.want, InStr(c.s, c.c, c.start));
  }
  EXPECT_EQ(3, InStr("xyzxyz", "z"));  // default start
}

TEST(TrimTest, RemovesAsciiWhiteSpaceOnly) {
  EXPECT_EQ("a b", Trim("\t a b\r\n"));
  EXPECT_EQ("a\xA0", Trim(" a\xA0"));  // the no-break space stays
  EXPECT_EQ("", Trim(""));
  EXPECT_EQ("", Trim(" \v\f "));
}

TEST(UtsTest, WideTextBecomesEightBit) {
  // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
  // the escape.
  EXPECT_EQ("\xE0" "b", uts(U"àb"));
  EXPECT_EQ("", uts(U""));
  EXPECT_EQ("caf\xE9", uts(std::string_view("caf\xE9")));  // 8-bit text unchanged
  EXPECT_THROW(uts(U"a\u0101"), host::ValueError);           // ā is above 255
}

TEST(ByRefTest, StoresAndUnpacks) {
  ByRef cell;
  EXPECT_TRUE(cell.r().empty());
  ByRef& same = cell.a({1, 2});
  EXPECT_EQ(&cell, &same);
  EXPECT_EQ((std::vector<host::Value>{1, 2}), cell.r());
  // A second store replaces the first: five values are held now, not seven. Unpack demands the
  // exact count, so asking for four throws.
  cell.a({"PRI3", 12, 8, 0, "cantar"});
  EXPECT_EQ("cantar", cell.Unpack<5>()[4].Text());
  EXPECT_THROW(cell.Unpack<4>(), host::ValueError);
}

TEST(MsgPrintTest, WritesOneDebuggingLine) {
  testing::internal::CaptureStdout();
  MsgPrint("x");
  EXPECT_EQ("Msg>> x\n", testing::internal::GetCapturedStdout());
}

void FakeAviso(std::string_view, std::string_view, std::string_view) {}

TEST(LateBindingTest, UnboundNamesFailWithANameError) {
  LateBound table;
  // Caught by hand because the message must also name the function that was not bound.
  try {
    table.AvisoGeneral("casa", "", "");
    FAIL() << "an unbound name must fail";
  } catch (const host::NameError& e) {
    EXPECT_NE(std::string(e.what()).find("AvisoGeneral"), std::string::npos);
  }
  table.AvisoGeneral.Bind(FakeAviso);
  EXPECT_NO_THROW(table.AvisoGeneral("casa", "", ""));
  ByRef t;
  // Binding one name leaves the others unbound.
  EXPECT_THROW(table.TrEsVb("canta", t), host::NameError);
}

}  // namespace
}  // namespace zungen
