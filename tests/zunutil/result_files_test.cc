/*
 * Checks, against real files in a temporary folder, how result files get their names, paths,
 * content and permissions. The name and path tests work on plain strings and on the global path
 * variables. The fixture tests create files, links and folders first, then call the functions and
 * look at the outcome through ReadResult and ModeOf. Steps within a test build on each other, so
 * their order matters.
 */
#include "zunutil/result_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "host/errors.h"
#include "host/zungl.h"
#include "temp_dir.h"

namespace zunutil {
namespace {

namespace fs = std::filesystem;

// Uses lstat, so a link is reported as itself and not as its target. If the call fails, the
// expectation is recorded and the zeroed struct yields mode 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(0, ::lstat(path.c_str(), &st)) << path;
  return st.st_mode & 07777;
}

// Only the final character decides. "19" ends in 9, which counts on to 10 behind the untouched 1
// and gives "110", not "20"; "110" then gives "111".
TEST(NextFreeNameTest, ALastDigitCountsOnElseOneIsAdded) {
  const struct {
    std::string_view name, next;
  } kCases[] = {
      {"/c/tmpdvc", "/c/tmpdvc1"}, {"/c/tmpdvc1", "/c/tmpdvc2"},    {"/c/tmpdvc9", "/c/tmpdvc10"},
      {"/c/tmpdvc19", "/c/tmpdvc110"}, {"/c/tmpdvc110", "/c/tmpdvc111"}, {"", "1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.next, NextFreeName(c.name));
  }
}

TEST(ResultPathsTest, SettersNormaliseTheFolderAndTouchOnlyTheirOwn) {
  host::zungl.cfgPath = "/cfg/";
  Load();
  EXPECT_EQ("/cfg/tmpdva", tmp_dicvorn_lema);
  EXPECT_EQ("/cfg/tmpdbc", tmp_dicbil_def);
  EXPECT_EQ("/cfg/tmpvbb", tmp_verbs_val);

  const struct {
    std::string folder, lema;
  } kCases[] = {
      {"/a/b", "/a/b/tmpdva"},
      {"/a/b/", "/a/b/tmpdva"},
      {"/a//b/./c/..", "/a/b/tmpdva"},
      {"rel", (fs::current_path() / "rel/tmpdva").string()},
  };
  // A relative folder is resolved against the current directory, so its expected path is computed
  // at run time.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.folder);
    tmpDicVorn(c.folder);
    EXPECT_EQ(c.lema, tmp_dicvorn_lema);
    EXPECT_EQ(fs::path(c.lema).replace_filename("tmpdvb").string(), tmp_dicvorn_amel);
    EXPECT_EQ(fs::path(c.lema).replace_filename("tmpdvc").string(), tmp_dicvorn_def);
  }
  // Still the value from Load, because up to here only tmpDicVorn has been called.
  EXPECT_EQ("/cfg/tmpdba", tmp_dicbil_cv);
  tmpDicBil("/x");
  tmpVerbs("/y");
  EXPECT_EQ("/x/tmpdbb", tmp_dicbil_vc);
  EXPECT_EQ("/y/tmpvba", tmp_verbs_cas);

  // The failing load comes last, so the values set by tmpDicBil are there to show that nothing was
  // overwritten.
  host::zungl.cfgPath.clear();
  EXPECT_THROW(Load(), host::ValueError);
  EXPECT_EQ("/x/tmpdbb", tmp_dicbil_vc) << "a failed load changes nothing";
}

class ResultFileTest : public testing::Test {
 protected:
  std::string File(std::string_view name) const { return dir_.File(name); }
  testing_host::TempDir dir_;
};

// The builds counter tells whether the callback ran: it must still be 1 after the second ListFile
// call.
TEST_F(ResultFileTest, AListFileIsWrittenOnceOwnerOnly) {
  int builds = 0;
  const auto entries = [&] {
    ++builds;
    return std::vector<std::string>{"a", "\xe0lbum", "casa 1"};
  };
  EXPECT_EQ(File("tmpdva"), ListFile(File("tmpdva"), entries));
  // The byte 0xE0 is expected as the four characters \xe0, so the list text stays plain ASCII.
  EXPECT_EQ("['a', '\\xe0lbum', 'casa 1']", ReadResult(File("tmpdva")));
  EXPECT_EQ(0600u, ModeOf(File("tmpdva")));
  EXPECT_EQ(1u, std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator())) << "nothing beside it";

  // An existing file is reused unread, whatever it holds; its permissions are set again.
  dir_.Write("tmpdva", "");
  // Mode 0442 lacks the owner's write bit and has bits for group and others, so a return to 0600
  // shows bits both added and removed.
  fs::permissions(File("tmpdva"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_write);
  EXPECT_EQ(File("tmpdva"), ListFile(File("tmpdva"), entries));
  EXPECT_EQ("", ReadResult(File("tmpdva")));
  EXPECT_EQ(0600u, ModeOf(File("tmpdva")));
  EXPECT_EQ(1, builds);
}

TEST_F(ResultFileTest, WhatIsNoRegularFileAtTheListPathIsNotReused) {
  // A link is replaced, never written through.
  dir_.Write("target", "kept");
  fs::create_symlink(File("target"), File("tmpdvb"));
  ListFile(File("tmpdvb"), [] { return std::vector<std::string>{"x"}; });
  EXPECT_EQ("kept", ReadResult(File("target")));
  EXPECT_FALSE(fs::is_symlink(File("tmpdvb")));
  EXPECT_EQ("['x']", ReadResult(File("tmpdvb")));

  // A folder: writing fails and the failure is reported.
  fs::create_directory(File("tmpdba"));
  EXPECT_THROW(ListFile(File("tmpdba"), [] { return std::vector<std::string>{}; }), host::IOError);
  // Here the parent folder does not exist, so no file can be created at all.
  EXPECT_THROW(ListFile(File("missing/tmpdba"), [] { return std::vector<std::string>{}; }), host::IOError);
}

TEST_F(ResultFileTest, ADefinitionFileTakesTheFirstNameItCanCreate) {
  const struct {
    std::vector<std::string_view> held;  // folders standing at these names
    std::string_view created;
  } kCases[] = {
      {{}, "tmpdvc"},
      {{"tmpdvc"}, "tmpdvc1"},
      {{"tmpdvc", "tmpdvc1", "tmpdvc2", "tmpdvc3", "tmpdvc4", "tmpdvc5", "tmpdvc6", "tmpdvc7", "tmpdvc8", "tmpdvc9"},
       "tmpdvc10"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.created);
    // A folder cannot be opened as a file for writing, which makes its name unusable. With tmpdvc
    // and tmpdvc1 to tmpdvc9 held, the eleventh name, tmpdvc10, is the first that works.
    for (const std::string_view h : c.held) fs::create_directory(File(h));
    DefinitionFile file(File("tmpdvc"));
    file.Write("casa\n\xe0");
    EXPECT_EQ(File(c.created), file.Close());
    EXPECT_EQ("casa\n\xe0", ReadResult(File(c.created)));
    EXPECT_EQ(0600u, ModeOf(File(c.created)));
    // The names are freed again because the rows share one folder; a leftover would shift the next
    // row's result.
    for (const std::string_view h : c.held) fs::remove(File(h));
    fs::remove(File(c.created));
  }
}

TEST_F(ResultFileTest, ADefinitionFileIsEmptiedAndNeverWrittenThroughALink) {
  dir_.Write("tmpdbc", "an older and longer entry");
  DefinitionFile first(File("tmpdbc"));
  // Shorter than the old content on purpose: without truncation the tail of the older entry would
  // follow "new".
  first.Write("new");
  first.Close();
  EXPECT_EQ("new", ReadResult(File("tmpdbc")));

  dir_.Write("target", "kept");
  fs::create_symlink(File("target"), File("tmpdvc"));
  DefinitionFile file(File("tmpdvc"));
  // A link counts as a taken name, so the search moves on to the next one. Close returns the path
  // even when nothing was written.
  EXPECT_EQ(File("tmpdvc1"), file.Close());
  EXPECT_EQ("kept", ReadResult(File("target")));
}

TEST_F(ResultFileTest, AFileOfAnotherUserIsNeitherReusedNorRewritten) {
  // Handing a file to another user takes the superuser.
  if (::geteuid() != 0) GTEST_SKIP() << "needs to give a file to another user";
  constexpr uid_t kNobody = 65534;
  dir_.Write("tmpdva", "['planted']");
  dir_.Write("tmpdvc", "planted");
  // ASSERT rather than EXPECT, since the checks below mean nothing if the owner did not change.
  ASSERT_EQ(0, ::chown(File("tmpdva").c_str(), kNobody, kNobody));
  ASSERT_EQ(0, ::chown(File("tmpdvc").c_str(), kNobody, kNobody));
  // A list file has one fixed name and can only fail here, whereas the definition file below goes
  // on to the next free name.
  EXPECT_THROW(ListFile(File("tmpdva"), [] { return std::vector<std::string>{"x"}; }), host::IOError);
  EXPECT_EQ("['planted']", ReadResult(File("tmpdva")));
  DefinitionFile file(File("tmpdvc"));
  EXPECT_EQ(File("tmpdvc1"), file.Close());
  EXPECT_EQ("planted", ReadResult(File("tmpdvc")));
}

TEST_F(ResultFileTest, TheFreeNameSearchIsBounded) {
  try {
    DefinitionFile file(File("missing/tmpdvc"));
    FAIL() << "created " << file.Close();
  } catch (const host::IOError& e) {
    // The last name tried is the one reported.
    std::string last = File("missing/tmpdvc");
    // Starts at 1 because the unchanged name is the first attempt, so N attempts mean N - 1 steps.
    // The colon in the search keeps a name such as tmpdvc1 from matching inside tmpdvc10.
    for (int i = 1; i < kDefinitionNameAttempts; ++i) last = NextFreeName(last);
    EXPECT_NE(std::string::npos, std::string(e.what()).find(last + ":")) << e.what();
  }
}

TEST_F(ResultFileTest, ACopyIsWholeAndOwnerOnly) {
  // The length is given because the text holds a NUL byte: five characters, the NUL and 0xFF make
  // 7. Without it the string would end at the NUL.
  dir_.Write("list", std::string("['a']\0\xff", 7));
  EXPECT_EQ(File("tmpvba"), CopyResult(File("list"), File("tmpvba")));
  EXPECT_EQ(std::string("['a']\0\xff", 7), ReadResult(File("tmpvba")));
  EXPECT_EQ(0600u, ModeOf(File("tmpvba")));
  EXPECT_THROW(CopyResult(File("nothing"), File("tmpvbb")), host::IOError);
  // A copy with no source must not leave an empty target behind.
  EXPECT_FALSE(fs::exists(File("tmpvbb")));
}

}  // namespace
}  // namespace zunutil
