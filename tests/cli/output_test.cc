/*
 * Checks that OutputFile leaves its target alone until Commit, so that a run that fails halfway
 * costs the user nothing. Each test has its own temporary folder, where SetUp writes one file with
 * known text and permissions.
 */
#include "cli/output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/errors.h"
#include "temp_dir.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

class OutputFileTest : public testing::Test {
 protected:
  void SetUp() override {
    target_ = dir_ / "text.txt";
    std::ofstream(target_) << "the user's text\n";
    // Set outright, so that the expected permissions do not depend on the umask.
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }

  std::string Read() const {
    std::ifstream in(target_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  long FilesInDir() const { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }

  // Has to be declared before dir_, which is initialised from it.
  testing_host::TempDir tmp_;
  const fs::path dir_{tmp_.path()};
  fs::path target_;
};

TEST_F(OutputFileTest, CommitReplacesTheFileAndKeepsItsPermissions) {
  {
    OutputFile out(target_);
    out.stream() << "the new text\n";
    EXPECT_EQ("the user's text\n", Read()) << "untouched until the commit";
    out.Commit();
  }
  EXPECT_EQ("the new text\n", Read());
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
            fs::status(target_).permissions());
  // The one entry is the target; a temporary file left over would make it two.
  EXPECT_EQ(1, FilesInDir());
}

TEST_F(OutputFileTest, WithoutACommitTheFileStaysAsItWas) {
  {
    OutputFile out(target_);
    out.stream() << "half a transl";  // a run that fails leaves the scope here
  }
  EXPECT_EQ("the user's text\n", Read());
  EXPECT_EQ(1, FilesInDir()) << "no temporary file left behind";
}

TEST_F(OutputFileTest, ANewFileIsCreated) {
  const fs::path fresh = dir_ / "new.txt";
  OutputFile out(fresh);
  out.stream() << "x";
  out.Commit();
  EXPECT_TRUE(fs::exists(fresh));
}

TEST_F(OutputFileTest, AFolderThatIsNotThereFails) {
  EXPECT_THROW(OutputFile(dir_ / "missing" / "x.txt"), host::ScriptError);
}

}  // namespace
}  // namespace cli
