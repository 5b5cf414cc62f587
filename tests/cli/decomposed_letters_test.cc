// Text whose accented letters are written as a letter and a combining mark
// (as macOS and some editors write them), end to end: each is read as the
// precomposed letter, a word left as it was comes back as it was written, a
// word rewritten is written precomposed, and a finding stands where its word
// stands in the text as written.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"

namespace {

using testing_host::U8;

testing_host::ZunRun RunOnSample(const testing_host::TempDir& tmp, std::vector<std::string> args, const std::string& in) {
  args.insert(args.begin() + (args[0] == "translate" ? 2 : 1), {"--data", ZUN_SAMPLE_DATA});
  testing_host::ZunOptions options;
  options.piped = in;
  return testing_host::RunZun(tmp.path(), args, options);
}

// A command on the sample set, the text it reads and what it writes.
struct Case {
  std::vector<std::string> args;  // without --data
  std::u8string_view in, want;
};

void ExpectOutputs(const testing_host::TempDir& tmp, std::span<const Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + U8(c.in));
    const testing_host::ZunRun r = RunOnSample(tmp, c.args, U8(c.in));
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(U8(c.want), r.out);
  }
}

TEST(DecomposedLettersTest, AreReadAsTheLettersTheyCompose) {
  const Case kCases[] = {
      {{"translate", "es-ca"}, u8"La casa es grande y esta\u0301 aqui\u0301.\n", u8"La casa és gran i és aqui\u0301.\n"},
      {{"translate", "es-ca"}, u8"Esta\u0301 aqui\u0301.\n", u8"És aqui\u0301.\n"},
      {{"translate", "es-ca"}, u8"La caracteri\u0301stica es buena.\n", u8"La caracteri\u0301stica és bona.\n"},
      {{"translate", "ca-es"}, u8"La casa e\u0301s gran. Esta\u0300 aqui\u0301.\n", u8"La casa es grande. Está aqui\u0301.\n"},
      {{"check"}, u8"El cafe\u0300 e\u0301s bo.\n", u8""},
      {{"check", "--fix"}, u8"El cafe\u0300 e\u0301s a la ciudad.\n", u8"El cafe\u0300 e\u0301s a la ciutat.\n"},
  };
  testing_host::TempDir tmp;
  ExpectOutputs(tmp, kCases);
}

// The characters of valid UTF-8 `text` from character `offset`, `length` of them.
std::string Characters(const std::string& text, std::size_t offset, std::size_t length) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(text.size());
  return text.substr(starts.at(offset), starts.at(offset + length) - starts.at(offset));
}

std::size_t JsonNumber(const std::string& json, std::string_view key, std::size_t from) {
  const std::size_t at = json.find("\"" + std::string(key) + "\": ", from);
  EXPECT_NE(std::string::npos, at) << key;
  return at == std::string::npos ? 0 : std::stoul(json.substr(at + key.size() + 4));
}

// Lines, columns and offsets count the characters of the text as written, a
// combining mark among them, as they count every character the code page
// lacks: the offset and length of a finding pick its word out of the text.
TEST(DecomposedLettersTest, AFindingAfterThemStandsWhereItsWordStands) {
  const struct {
    std::u8string_view in;
    std::size_t line, column, offset;
  } kCases[] = {
      {u8"El cafè és bo i la ciutta.\n", 1, 20, 19},
      {u8"El cafe\u0300 e\u0301s bo i la ciutta.\n", 1, 22, 21},
      {u8"Cafe\u0300.\nAi\u0308llo la ciutta.\n", 2, 11, 17},
  };
  testing_host::TempDir tmp;
  for (const auto& c : kCases) {
    const std::string in = U8(c.in);
    SCOPED_TRACE(in);
    const testing_host::ZunRun r = RunOnSample(tmp, {"check", "--json"}, in);
    ASSERT_EQ(0, r.status) << r.err;
    const std::size_t match = r.out.find("\"word\": \"ciutta\"");
    ASSERT_NE(std::string::npos, match) << r.out;
    EXPECT_EQ(std::string::npos, r.out.find("\"word\"", match + 1)) << "no other finding: " << r.out;
    EXPECT_EQ(c.line, JsonNumber(r.out, "line", match));
    EXPECT_EQ(c.column, JsonNumber(r.out, "column", match));
    const std::size_t offset = JsonNumber(r.out, "offset", match);
    EXPECT_EQ(c.offset, offset);
    EXPECT_EQ("ciutta", Characters(in, offset, JsonNumber(r.out, "length", match)));
  }
}

// The l with a middle dot (U+0140, U+013F), which some texts write for the
// l and the dot of l·l, is read as l·l: a word left as it was comes back with
// it, a word rewritten writes l·l, and a finding after it stands where its
// word stands, the dotted l counting as the one character it is.
TEST(DecomposedLettersTest, TheDottedLIsReadAsLAndTheDot) {
  const Case kCases[] = {
      {{"translate", "ca-es"}, u8"La nena tranquiŀla.\n", u8"La niña tranquila.\n"},
      {{"translate", "ca-es"}, u8"LA NENA TRANQUIĿLA.\n", u8"LA NIÑA TRANQUILA.\n"},
      {{"check"}, u8"La nena és tranquiŀla.\n", u8""},
      {{"check"}, u8"LA NENA ÉS TRANQUIĿLA.\n", u8""},
      {{"check", "--fix"}, u8"La tranquiŀla ciudad.\n", u8"La tranquiŀla ciutat.\n"},
  };
  testing_host::TempDir tmp;
  ExpectOutputs(tmp, kCases);
  const std::string in = U8(u8"La nena és tranquiŀla i la ciutta.\n");
  const testing_host::ZunRun r = RunOnSample(tmp, {"check", "--json"}, in);
  ASSERT_EQ(0, r.status) << r.err;
  const std::size_t match = r.out.find("\"word\": \"ciutta\"");
  ASSERT_NE(std::string::npos, match) << r.out;
  EXPECT_EQ(std::string::npos, r.out.find("\"word\"", match + 1)) << "no other finding: " << r.out;
  EXPECT_EQ(27u, JsonNumber(r.out, "offset", match));
  EXPECT_EQ("ciutta", Characters(in, 27, JsonNumber(r.out, "length", match)));
}

}  // namespace
