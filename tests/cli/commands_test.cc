/*
 * Runs RunInputs on small files in a temporary directory and compares, byte for byte, what ends up
 * on disk or in the stream. The callback passed in takes the place of a real run: Capitals edits
 * the words held in the shared host::lspals, while other tests pass lambdas that only count. Tests
 * of in-place writing also count the directory's entries, so a leftover temporary file shows up.
 */
#include "cli/commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/constants.h"
#include "host/errors.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "temp_dir.h"
#include "utf8.h"
#include "zungen/cursor.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using testing_host::U8;

// A stand-in for a run: every word in capitals, through the word cursor; a
// piece holding "FAIL" fails as a run that meets an error does.
void Capitals(const Input&, const Piece& piece, Document&) {
  if (piece.utf8.find("FAIL") != std::string::npos) throw host::ValueError("the run failed");
  for (long i = 0; i < static_cast<long>(host::lspals.colTx.size()); ++i) {
    // ModificaPalabra is given no index, so the cursor has to stand on word i before the call.
    host::lspals.ipa = i;
    zungen::ModificaPalabra(host::UCase(host::lspals.colTx[static_cast<std::size_t>(i)].paltext),
                            host::MODO_MODIFICAR);
  }
}

class RunInputsTest : public testing::Test {
 protected:
  Input Make(const std::string& name, const std::string& bytes) const {
    tmp_.Write(name, bytes);
    return {name, dir_ / name};
  }
  std::string Read(const std::string& name) const { return tmp_.Read(name); }
  long FilesInDir() const { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }

  testing_host::TempDir tmp_;
  // Initialised from tmp_, so it must stay declared after it.
  const fs::path dir_{tmp_.path()};
};

TEST_F(RunInputsTest, InPlaceRewritesEachFileWithItsLayout) {
  // Double blanks, CRLF, an empty line and an emoji must survive while only letters change. The
  // mark's literal is split from "dos" because d is a hex digit and would join the \xBF escape.
  const std::vector<Input> inputs = {Make("a.txt", U8(u8"L’àvia  diu:\r\n\r\n«sí» 😀\r\n")),
                                     Make("b.txt", "\xEF\xBB\xBF" "dos\n")};
  std::ostringstream out;
  RunInputs(inputs, WriteBack::kInPlace, "", out, Capitals);
  const std::string want = U8(u8"L’ÀVIA  DIU:\r\n\r\n«SÍ» 😀\r\n");
  EXPECT_EQ(want, Read("a.txt"));
  EXPECT_EQ("\xEF\xBB\xBF" "DOS\n", Read("b.txt"));  // the byte-order mark goes back
  EXPECT_EQ("", out.str());
  EXPECT_EQ(2, FilesInDir());
}

TEST_F(RunInputsTest, AFailedRunLeavesItsFileAsItWas) {
  const std::vector<Input> inputs = {Make("a.txt", "uno\n"), Make("b.txt", "dos\n\nFAIL\n"),
                                     Make("c.txt", "tres\n")};
  std::ostringstream out;
  EXPECT_THROW(RunInputs(inputs, WriteBack::kInPlace, "", out, Capitals), host::ValueError);
  EXPECT_EQ("UNO\n", Read("a.txt"));  // done before the failure
  EXPECT_EQ("dos\n\nFAIL\n", Read("b.txt"));
  EXPECT_EQ("tres\n", Read("c.txt"));
  EXPECT_EQ(3, FilesInDir()) << "no temporary file left behind";
}

TEST_F(RunInputsTest, InputThatIsNotTextIsNeverRun) {
  // A lone E9 byte followed by a newline is not valid UTF-8.
  const std::vector<Input> inputs = {Make("a.txt", "molt b\xE9\n")};
  std::ostringstream out;
  int runs = 0;
  EXPECT_THROW(RunInputs(inputs, WriteBack::kInPlace, "", out, [&](auto&&...) { ++runs; }), host::ValueError);
  EXPECT_EQ(0, runs);
  EXPECT_EQ("molt b\xE9\n", Read("a.txt"));
  EXPECT_EQ(1, FilesInDir());
}

TEST_F(RunInputsTest, OneOutputTakesEveryInputInTurn) {
  // b.txt has no final newline, so "UNO\nDOS" also shows that nothing is added at the end.
  const std::vector<Input> inputs = {Make("a.txt", "uno\n"), Make("b.txt", "dos")};
  std::ostringstream out;
  RunInputs(inputs, WriteBack::kOutput, "", out, Capitals);
  EXPECT_EQ("UNO\nDOS", out.str());
  EXPECT_EQ("uno\n", Read("a.txt"));

  Make("out.txt", "an earlier result\n");
  RunInputs(inputs, WriteBack::kOutput, (dir_ / "out.txt").string(), out, Capitals);
  EXPECT_EQ("UNO\nDOS", Read("out.txt"));
  // c.txt succeeds before d.txt throws, so output written as it came would leave TRES in out.txt.
  const std::vector<Input> failing = {Make("c.txt", "tres\n"), Make("d.txt", "FAIL")};
  EXPECT_THROW(RunInputs(failing, WriteBack::kOutput, (dir_ / "out.txt").string(), out, Capitals),
               host::ValueError);
  EXPECT_EQ("UNO\nDOS", Read("out.txt")) << "replaced only once everything succeeded";
}

TEST_F(RunInputsTest, ALongTextComesBackWholeFromItsPieces) {
  std::string text;
  for (int i = 0; i < 6000; ++i) {
    text += U8(u8"Paràgraf amb «cometes», l’apòstrof i 😀 ");
    // For i = 0 to 5 the separators are empty line, tab, newline, tab, newline, empty line.
    text += i % 5 == 0 ? "\r\n\r\n" : (i % 2 == 0 ? "\n" : "\t");
  }
  const std::vector<Input> inputs = {Make("long.txt", text)};
  std::ostringstream out;
  long pieces = 0, last_line = 0;
  RunInputs(inputs, WriteBack::kOutput, "", out, [&](const Input&, const Piece& piece, Document&) {
    ++pieces;
    // Starting from 0, this demands lines of 1 or more and no two pieces starting on the same
    // line.
    EXPECT_GT(piece.line, last_line);
    last_line = piece.line;
  });
  // Without many pieces, the comparison below would prove nothing about joining them.
  EXPECT_GT(pieces, 100);
  EXPECT_EQ(text, out.str());
}

}  // namespace
}  // namespace cli
