/*
 * Tests the text form in which rows and lists of texts are stored. RecordText prints a row as a
 * literal mapping and ParseRecordText reads it back, accepting more spellings than are printed
 * and, given a lookup, constant names as values. ReadRecordColumns and ReadRecordColumnViews fetch
 * chosen columns from the same text and must agree with the full parse. TextListText and
 * ParseTextList do the same work for lists. Text that does not fit the form is refused with
 * host::ValueError.
 */
#include "zungen/record_text.h"

#include <gtest/gtest.h>

#include <map>

#include "host/errors.h"

namespace zungen {
namespace {

using host::None;
using host::Row;

TEST(RecordTextTest, PrintsLiteralsAndReadsThemBack) {
  // Single quotes are the default; double quotes are used only when the text has a single quote
  // and no double one. The value 9007199254740993 is 2 to the power 53 plus 1, which a double
  // cannot hold, so integers must not pass through floating point.
  const struct {
    Row row;
    std::string_view want;
  } kCases[] = {
      {{}, "{}"},
      {{{"Veu", "casa"}, {"IdMeta", 12}, {"Registre", None{}}},
       "{'Veu': 'casa', 'IdMeta': 12, 'Registre': None}"},
      {{{"Veu", "l'aigua"}}, R"({'Veu': "l'aigua"})"},             // double quotes around a single quote
      {{{"Veu", R"(a'b"c)"}}, R"({'Veu': 'a\'b"c'})"},             // both quotes: single, escaped
      {{{"Veu", R"(say "hi")"}}, R"({'Veu': 'say "hi"'})"},        // a double quote needs no escape
      {{{"Veu", R"(a\b)"}}, R"({'Veu': 'a\\b'})"},
      {{{"Veu", "a\tb\nc\rd"}}, R"({'Veu': 'a\tb\nc\rd'})"},
      {{{"Veu", "\x01~\x7f"}}, R"({'Veu': '\x01~\x7f'})"},         // 126 stays, 127 does not
      {{{"Veu", "plaça"}}, R"({'Veu': 'pla\xe7a'})"},              // above 126, lower-case hex
      {{{"Flexio", -5}, {"Id", 0}}, "{'Flexio': -5, 'Id': 0}"},
      {{{"Id", 9007199254740993LL}}, "{'Id': 9007199254740993}"},
      {{{"it's", 1}}, R"({"it's": 1})"},                           // column names print alike
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(c.want, RecordText(c.row));
    // Printing and reading must be inverses, None and control characters included.
    EXPECT_EQ(c.row, ParseRecordText(RecordText(c.row)));
  }
}

TEST(RecordTextTest, ReadsOtherLiteralSpellings) {
  // These texts are accepted but never printed this way, or sit near the edge of the printed form.
  // A repeated column keeps its first place and takes its last value, so A, B, A gives A with
  // None, then B. The lowest 64-bit integer has to be read together with its sign, since its
  // digits alone are one more than INT64_MAX. The text with a zero byte needs an explicit length,
  // or the literal would end at that byte.
  const struct {
    std::string_view text;
    Row want;
  } kCases[] = {
      {R"({"Veu": "a\"b"})", {{"Veu", R"(a"b)"}}},
      {R"({'Veu': '\xE7\x41'})", {{"Veu", "çA"}}},
      {R"({'Veu': '\101\0'})", {{"Veu", std::string("A\0", 2)}}},  // octal escapes
      {R"({'Veu': '\q'})", {{"Veu", R"(\q)"}}},                     // unknown escape stays as written
      {"{'Veu': '\\a\\b\\f\\v'}", {{"Veu", "\a\b\f\v"}}},
      {"{'A': True, 'B': False}", {{"A", 1}, {"B", 0}}},
      {"{'A': 12L, 'B': -3, 'C': +4, 'D': - 2}", {{"A", 12}, {"B", -3}, {"C", 4}, {"D", -2}}},
      {"{'A': -9223372036854775808}", {{"A", INT64_MIN}}},
      {" {\n 'A' :1 ,\t'B': None, } ", {{"A", 1}, {"B", None{}}}},  // blanks anywhere, trailing comma
      {"{'A': 1, 'A': 2}", {{"A", 2}}},                               // the last value wins
      {"{ }", {}},
      // Rows as printed, and texts that stray from the printed form only a little further on.
      {"{'A': 123456789012345678, 'B': -123456789012345678}",
       {{"A", 123456789012345678LL}, {"B", -123456789012345678LL}}},
      {"{'A': 1234567890123456789, 'B': 9223372036854775807}", {{"A", 1234567890123456789LL}, {"B", INT64_MAX}}},
      {"{'A': 1, 'B': 'x', 'A': None}", {{"A", None{}}, {"B", "x"}}},  // first place, last value
      {R"({'A': 'plaça', 'B': "l'a", 'C': 0})", {{"A", "plaça"}, {"B", "l'a"}, {"C", 0}}},
      {"{'A': -0, 'B': 7}", {{"A", 0}, {"B", 7}}},
      {"{'A': 1, 'B': None }", {{"A", 1}, {"B", None{}}}},
      {"{'A': 1}\n", {{"A", 1}}},
      {"{'A': 1, 'B': 2,}", {{"A", 1}, {"B", 2}}},
      {"{'A': 1, 'B\x41': 2}", {{"A", 1}, {"BA", 2}}},
      {"{'A': 1, \"B\": 2}", {{"A", 1}, {"B", 2}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, ParseRecordText(c.text));
  }
}

TEST(RecordTextTest, RefusesWhatIsNotALiteralMapping) {
  // Nothing is evaluated: calls, sums, names and nested values are refused as they stand, and so
  // are adjacent strings, which are not joined. A lone 0 or -0 is a number, but 00, -00 and 010
  // are not. 9223372036854775808 is one above the largest 64-bit integer and must fail, not wrap
  // round.
  constexpr std::string_view kCases[] = {
      "",
      "{",
      "{'A': 1",
      "{'A' 1}",
      "{'A': }",
      "{,}",
      "{'A': 1,,}",
      "{'A': 1}}",
      "{'A': 1} x",
      "__import__('os')",
      "{'A': __import__('os').system('true')}",
      "{'A': open('/etc/passwd').read()}",
      "{'A': PART_VERB}",  // a constant name is not a literal
      "{'A': 1.5}",
      "{'A': 1e3}",
      "{'A': 0x10}",
      "{'A': 010}",  // octal in the script host: refused rather than misread
      "{'A': 1 + 2}",
      "{'A': --1}",
      "{'A': [1]}",
      "{'A': {'B': 1}}",
      "{'A': (1,)}",
      "{1: 'a'}",
      "{None: 'a'}",
      "{A: 1}",
      "{'A': 'b' 'c'}",
      "{'A': '''b'''}",
      "{'A': u'b'}",
      "{'A': 'abc}",
      "{'A': 'ab\ncd'}",
      "{'A': 'ab\\x4'}",
      "{'A': 'ab\\xg0'}",
      "{'A': 99999999999999999999}",
      "{'A': 9223372036854775808}",
      "{'A': Nonesuch}",
      "{'A': 1, 'B': 00}",
      "{'A': 1, 'B': -00}",
      "{'A': 1, 'B': 'x}",
      "{'A': 1, 'B': 1234567890123456789012}",
      "{'A': 1, 'B': None} x",
      "['A', 1]",
  };
  for (const auto text : kCases) {
    SCOPED_TRACE(text);
    // No lookup is passed, so a constant name fails like any unknown word.
    EXPECT_THROW(ParseRecordText(text), host::ValueError);
  }
}

TEST(RecordTextTest, ReadsAskedColumnsAsTheWholeRowHasThem) {
  // Z occurs in none of the texts, so its slot must come out empty each time. The escaped column
  // name that reads as BA must not be taken for B.
  constexpr std::string_view kColumns[] = {"B", "Veu", "A", "Z"};
  constexpr std::string_view kTexts[] = {
      "{}",
      "{'A': 1, 'B': 'x', 'C': 'pla\\xe7a'}",
      "{'Veu': \"l'a\", 'A': -12, 'C': None, 'B': None}",
      "{'C': 'y', 'A': 1, 'A': 'z'}",
      "{'A': 1234567890123456789, 'C': -0}",
      " {'A' : 1, 'C': 'c\\'d', 'B': True,} ",
      "{'C': 2, 'B\\x41': 3}",
      "{'A': 'pla\\xe7a i m\\xe9s', 'B': 'un text sense cap escapada'}",
      "{'B': 'x', 'A': 'a\\\\b', 'Veu': 'c\\'d'}",
  };
  // The views are read row after row into the same slots, as a table's rows
  // are: nothing of one row stays in the next.
  ValueView views[std::size(kColumns)];
  for (const auto text : kTexts) {
    SCOPED_TRACE(text);
    // The full parse serves as the reference for both column readers.
    const Row row = ParseRecordText(text);
    std::optional<host::Value> values[std::size(kColumns)];
    // Filled beforehand so that a column absent from the text has to be cleared, not merely left
    // alone.
    for (auto& v : values) v = host::Value("stale");
    ReadRecordColumns(text, kColumns, values);
    ReadRecordColumnViews(text, kColumns, views);
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
      // An absent column gives nullopt, while a column written as None gives a value that holds
      // None; the two must stay distinct.
      const host::Value* want = row.Find(kColumns[i]);
      EXPECT_EQ(want == nullptr ? std::nullopt : std::optional<host::Value>(*want), values[i]) << kColumns[i];
      EXPECT_EQ(values[i], views[i].ToValue()) << kColumns[i];
    }
  }
  // The faults lie in column C, which is not asked for, or after the closing brace. The readers
  // must therefore check the whole text, not stop once they have the wanted columns.
  constexpr std::string_view kRefused[] = {"{'A': 1, 'C': 'x}", "{'C': 00}", "{'A': 1} x", "{'C': Nonesuch}"};
  for (const auto text : kRefused) {
    SCOPED_TRACE(text);
    std::optional<host::Value> values[std::size(kColumns)];
    EXPECT_THROW(ReadRecordColumns(text, kColumns, values), host::ValueError);
    EXPECT_THROW(ReadRecordColumnViews(text, kColumns, views), host::ValueError);
  }
}

TEST(RecordTextTest, ConstantNamesThroughALookup) {
  // The transparent comparison lets find take the string_view without building a string for each
  // name.
  const std::map<std::string, long long, std::less<>> constants = {{"PART_SUBS", 1}, {"FLX_MSIN", 4}};
  // Returning nullopt marks the name as unknown, and the parser turns that into a ValueError.
  const NameLookup lookup = [&](std::string_view name) -> std::optional<long long> {
    const auto it = constants.find(name);
    if (it == constants.end()) return std::nullopt;
    return it->second;
  };
  EXPECT_EQ((Row{{"Part", 1}, {"Flexio", 4}, {"Veu", None{}}}),
            ParseRecordText("{'Part': PART_SUBS, 'Flexio': FLX_MSIN, 'Veu': None}", lookup));
  // A name inside quotes is plain text and never reaches the constants.
  EXPECT_EQ((Row{{"Veu", "PART_SUBS"}}), ParseRecordText("{'Veu': 'PART_SUBS'}", lookup));
  EXPECT_THROW(ParseRecordText("{'Part': PART_NADA}", lookup), host::ValueError);
  // Only values are looked up; a column name must be quoted even if a constant of that name
  // exists.
  EXPECT_THROW(ParseRecordText("{PART_SUBS: 1}", lookup), host::ValueError);
}

TEST(TextListTest, ListsAreWrittenInPlainAsciiAndReadBack) {
  // Items follow the quoting rules of row values, and bytes outside printable ASCII become
  // escapes, so the written text is plain ASCII.
  const struct {
    std::vector<std::string> items;
    std::string_view text;
  } kCases[] = {
      {{"a", "\xe0lbum", "casa 1", "casa 2"}, "['a', '\\xe0lbum', 'casa 1', 'casa 2']"},
      {{}, "[]"},
      {{"d'ac\xed"}, "[\"d'ac\\xed\"]"},               // an apostrophe alone: double quotes
      {{"it's \"x\""}, "['it\\'s \"x\"']"},            // both quotes: apostrophes escaped
      {{"a\\b", "\t\n\r", "\x7f\x01"}, "['a\\\\b', '\\t\\n\\r', '\\x7f\\x01']"},
      {{""}, "['']"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, TextListText(c.items));
    EXPECT_EQ(c.items, ParseTextList(c.text));
  }
  // The escape for the accented letter counts as four characters. With brackets and separators the
  // sum is 1 + 3 + 2 + 10 + 2 + 8 + 2 + 8 + 1 = 37.
  EXPECT_EQ(37u, TextListText(kCases[0].items).size());
  // Blanks around items, either kind of quote and a trailing comma are accepted, as in rows.
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), ParseTextList(" [ 'a' ,\"b\", ] "));
  // Items must be quoted texts, so a number or None is refused, as are a mapping, a missing comma
  // and anything after the closing bracket.
  for (const std::string_view bad : {"", "['a'", "['a'] x", "[1]", "['a' 'b']", "{'a': 1}", "[None]"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ParseTextList(bad), host::ValueError);
  }
}

}  // namespace
}  // namespace zungen
