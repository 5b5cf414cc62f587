// What zun does with inputs that can be read only once and with outputs that
// are no plain files, or that fail: each case on files, FIFOs and device
// nodes the test makes in a temporary folder of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"

namespace {

namespace fs = std::filesystem;
using testing_host::RunZun;
using testing_host::U8;
using testing_host::ZunOptions;
using testing_host::ZunRun;

const std::string kSpanish = U8(u8"Los niños comen manzanas rojas.\n\nLa casa es grande.\n");
const std::string kCatalan = U8(u8"Els nens mengen pomes vermelles.\n\nLa casa és gran.\n");
// The doubled "arriba" is the mistake to report and fix; its first copy starts at column 9, after
// the eight characters of "El tren ".
const std::string kWrongCatalan = U8(u8"El tren arriba arriba a la ciutat.\n");
const std::string kFixedCatalan = U8(u8"El tren arriba a la ciutat.\n");

// Writes `text` into the FIFO at `path` once a reader has opened it, and
// tells how much of it went in; gives up when no reader comes.
class FifoWriter {
 public:
  // The thread starts inside the initializer list and uses `this`, so the object has to stay where
  // it was built. The text is moved into the thread's own lambda, so nothing of the caller's has
  // to outlive the call.
  FifoWriter(const std::string& path, std::string text) : thread_([this, path, text = std::move(text)] {
      int fd = -1;
      for (int tries = 0; tries < 2000 && fd < 0; ++tries) {  // 20 s at most
        // With O_NONBLOCK, opening a FIFO for writing fails at once while nobody reads it, where a
        // plain open would block. A run that never opens its input therefore costs 2000 tries of
        // 10 ms, not a test that hangs in Join.
        fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      if (fd < 0) return;
      ::fcntl(fd, F_SETFL, 0);  // blocking writes from here on
      // Writing to a FIFO whose reader has closed raises SIGPIPE, which would kill the whole test
      // program. Ignored, it becomes a failed write that ends the loop. The setting holds for the
      // process, not just this thread.
      std::signal(SIGPIPE, SIG_IGN);
      for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, std::min<std::size_t>(text.size() - at, 4096));
        if (n <= 0) break;  // the reader has gone
        at += static_cast<std::size_t>(n);
        written_ = at;
      }
      ::close(fd);
    }) {}
  ~FifoWriter() { Join(); }
  // Waits for the thread before reading the count, so the result is final. The joinable check lets
  // the destructor call it again after a test has; destroying a std::thread that is still joinable
  // would end the program.
  std::size_t Join() {
    if (thread_.joinable()) thread_.join();
    return written_;
  }

 private:
  // Has to be declared before thread_: members are initialised in this order, and the thread may
  // store into the counter as soon as it starts.
  std::atomic<std::size_t> written_ = 0;
  std::thread thread_;
};

class IoFaultsTest : public testing::Test {
 protected:
  // googletest builds a new fixture for each test, so each has its own folder and copy of the
  // data. Without the recursive option, fs::copy takes only the files directly in the source
  // folder.
  void SetUp() override { fs::copy(ZUN_SAMPLE_DATA, Path("data")); }

  std::string Path(const std::string& name) const { return tmp_.File(name); }
  void Write(const std::string& name, const std::string& bytes) const { tmp_.Write(name, bytes); }
  std::string Read(const std::string& name) const { return tmp_.Read(name); }
  std::string Fifo(const std::string& name) const {
    EXPECT_EQ(0, ::mkfifo(Path(name).c_str(), 0600));
    return Path(name);
  }
  // The visible and hidden files of the folder, the data and the run's own aside.
  std::set<std::string> Files() const {
    // Hidden names count, so a leftover temporary file shows up as an extra entry wherever a test
    // compares this set.
    std::set<std::string> files;
    for (const auto& f : fs::directory_iterator(tmp_.path())) {
      const std::string name = f.path().filename().string();
      if (name != "data" && !name.starts_with(".run-")) files.insert(name);
    }
    return files;
  }
  ZunRun Zun(std::vector<std::string> args, ZunOptions options = {}) const {
    // The option goes after the command, and for translate after the language pair too: translate
    // es-ca FIFO becomes translate es-ca --data DIR FIFO. `args` must not be empty.
    args.insert(args.begin() + (args[0] == "translate" ? 2 : 1), {"--data", Path("data")});
    return RunZun(tmp_.path(), args, options);
  }
  // A character device node like the system's, made in the test's folder;
  // false (the test skips) where nodes may not be made.
  bool Node(const std::string& name, unsigned minor) const {
    // On Linux, major 1 with minor 3 is the null device, which swallows writes, and minor 7 the
    // full device, where a write fails with ENOSPC.
    return ::mknod(Path(name).c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
  }
  bool IsDevice(const std::string& name) const { return fs::is_character_file(fs::symlink_status(Path(name))); }

  testing_host::TempDir tmp_;
};

TEST_F(IoFaultsTest, AnInputThatCanBeReadOnlyOnceIsReadOnce) {
  Write("ca.txt", kWrongCatalan);
  const struct {
    const char* kind;
    std::vector<std::string> args;  // FIFO stands for the FIFO's path
    bool on_standard_input;         // the text comes through a pipe on standard input
    std::string text, out;
  } kCases[] = {
      {"a FIFO named as a file", {"translate", "es-ca", "FIFO"}, false, kSpanish, kCatalan},
      {"a pipe named /dev/stdin", {"translate", "es-ca", "/dev/stdin"}, true, kSpanish, kCatalan},
      {"a pipe named /dev/fd/0, as <(...) names one", {"translate", "es-ca", "/dev/fd/0"}, true, kSpanish, kCatalan},
      {"a pipe as standard input", {"translate", "es-ca"}, true, kSpanish, kCatalan},
      {"a pipe fixed: to standard output", {"check", "--fix", "/dev/stdin"}, true, kWrongCatalan, kFixedCatalan},
      {"a FIFO checked", {"check", "FIFO"}, false, kWrongCatalan, "FIFO:1:9: "},
      {"a FIFO fixed: to standard output", {"check", "--fix", "FIFO"}, false, kWrongCatalan, kFixedCatalan},
      {"a FIFO and a file", {"translate", "es-ca", "-o", "OUT", "FIFO", "es.txt"}, false, kSpanish, ""},
  };
  Write("es.txt", kSpanish);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    const std::string fifo = Fifo("in.fifo");
    std::vector<std::string> args = c.args;
    for (std::string& a : args) {
      if (a == "FIFO") a = fifo;
      if (a == "OUT") a = Path("out.txt");
      if (a == "es.txt") a = Path("es.txt");
    }
    ZunOptions options;
    options.seconds = 20;  // a run that waits for a second reading of the FIFO hangs
    // The writer must be running before Zun is called, since Zun returns only when the run is over
    // and the run waits for its text. FifoWriter can be neither copied nor moved, so emplace
    // builds it in place.
    std::optional<FifoWriter> writer;
    if (c.on_standard_input)
      options.piped = c.text;
    else
      writer.emplace(fifo, c.text);
    const ZunRun r = Zun(args, options);
    if (writer) {
      EXPECT_EQ(c.text.size(), writer->Join());
    }
    EXPECT_EQ(0, r.status) << r.err;
    // The expectation takes one of three forms. With -o the result is in a file and holds the
    // translation twice, once for each input. A text ending in ": " is just the start of the
    // output, as the message's wording is not compared. Any other has to match whole.
    std::string want = c.out;
    if (want.starts_with("FIFO")) want.replace(0, 4, fifo);
    if (c.args.size() > 2 && c.args[2] == "-o") {
      EXPECT_EQ(kCatalan + kCatalan, Read("out.txt"));
    } else if (want.ends_with(": ")) {
      EXPECT_TRUE(r.out.starts_with(want)) << r.out;
    } else {
      EXPECT_EQ(want, r.out);
    }
    fs::remove(fifo);
  }
}

TEST_F(IoFaultsTest, WhatAnInputRefusedHalfWayWouldHaveGivenIsNotWritten) {
  // A long text, read in pieces, whose fault lies in a late piece.
  std::string text;
  while (text.size() < 80'000) text += kWrongCatalan + "\n";  // past the first piece
  const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n'));
  text += "molt b\xE9\n";
  Write("bad.txt", text);
  const std::string fault = "zun: " + Path("bad.txt") + ":" + std::to_string(lines + 1) + ":7: not UTF-8 text\n";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"check", Path("bad.txt")}, {"translate", "ca-es", Path("bad.txt")},
        {"check", "--fix", Path("bad.txt")}}) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const ZunRun r = Zun(args);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(fault, r.err);
    // The paragraphs before the fault hold doubled words for check to report, so empty output
    // shows that nothing was let out before the whole input had been accepted.
    EXPECT_EQ("", r.out);
    EXPECT_EQ(text, Read("bad.txt"));
  }
  // Through a pipe, read once: the same.
  ZunOptions piped;
  piped.piped = text;
  const ZunRun r = Zun({"check"}, piped);
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("zun: -:" + std::to_string(lines + 1) + ":7: not UTF-8 text\n", r.err);
  EXPECT_EQ("", r.out);
}

TEST_F(IoFaultsTest, AFileOfNothingButItsByteOrderMarkComesBackAsItWas) {
  const std::string bom = "\xEF\xBB\xBF";
  Write("bom.txt", bom);
  const ZunRun translated = Zun({"translate", "es-ca", Path("bom.txt")});
  EXPECT_EQ(0, translated.status) << translated.err;
  EXPECT_EQ(bom, translated.out);
  EXPECT_EQ(0, Zun({"check", "--fix", Path("bom.txt")}).status);
  EXPECT_EQ(bom, Read("bom.txt"));
  ZunOptions piped;
  piped.input = Path("bom.txt");
  EXPECT_EQ(bom, Zun({"check", "--fix"}, piped).out);
}

TEST_F(IoFaultsTest, ADeviceIsWrittenAsADevice) {
  if (!Node("full", 7) || !Node("null", 3))
    GTEST_SKIP() << "device nodes may not be made here (not root, or no permission)";
  Write("es.txt", kSpanish);
  const struct {
    const char* kind;
    std::vector<std::string> args;
    std::string output;  // standard output; "" the run's own file
    int status;
    std::string err;
  } kCases[] = {
      {"-o a full device", {"translate", "es-ca", "-o", Path("full"), Path("es.txt")}, "", 1,
       "zun: " + Path("full") + ": cannot write: No space left on device\n"},
      {"-o the null device", {"translate", "es-ca", "-o", Path("null"), Path("es.txt")}, "", 0, ""},
      {"standard output a full device", {"translate", "es-ca", Path("es.txt")}, Path("full"), 1,
       "zun: standard output: cannot write: No space left on device\n"},
      {"help to a full device", {"help"}, Path("full"), 1,
       "zun: standard output: cannot write: No space left on device\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    ZunOptions options;
    options.output = c.output;
    const ZunRun r = c.args[0] == "help" ? RunZun(tmp_.path(), c.args, options) : Zun(c.args, options);
    EXPECT_EQ(c.status, r.status);
    EXPECT_EQ(c.err, r.err);
    EXPECT_TRUE(IsDevice("full") && IsDevice("null")) << "a device stays a device";
    // Renaming a temporary file over the target would have turned the device into a plain file.
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::set<std::string>{"es.txt", "full", "null"}), Files()) << "no temporary file";
  }
}

TEST_F(IoFaultsTest, AFileIsReplacedWhereItIsAndAsItIs) {
  Write("es.txt", kSpanish);
  fs::create_directories(Path("texts"));
  const auto translate_to = [&](const std::string& target, std::optional<mode_t> umask = std::nullopt) {
    ZunOptions options;
    options.umask = umask;
    const ZunRun r = Zun({"translate", "es-ca", "-o", target, Path("es.txt")}, options);
    EXPECT_EQ(0, r.status) << r.err;
  };
  // A symbolic link: the file it leads to is written, the link stays.
  Write("texts/ca.txt", "old\n");
  fs::create_symlink("texts/ca.txt", Path("link.txt"));
  translate_to(Path("link.txt"));
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_EQ(kCatalan, Read("texts/ca.txt"));
  // A link to a file not there yet: made where the link leads.
  fs::create_symlink("texts/new.txt", Path("ahead.txt"));
  translate_to(Path("ahead.txt"));
  EXPECT_TRUE(fs::is_symlink(Path("ahead.txt")));
  EXPECT_EQ(kCatalan, Read("texts/new.txt"));
  // Hard links: every name keeps the text, the file stays one.
  Write("texts/one.txt", "old\n");
  fs::create_hard_link(Path("texts/one.txt"), Path("two.txt"));
  translate_to(Path("two.txt"));
  EXPECT_EQ(kCatalan, Read("texts/one.txt"));
  EXPECT_TRUE(fs::equivalent(Path("texts/one.txt"), Path("two.txt")));
  // A rename over one name would leave the other with the old text and a link count of 1, so this
  // result needs the existing file itself to be written.
  EXPECT_EQ(2u, fs::hard_link_count(Path("two.txt")));
  // Permissions: kept from the old file, from the umask for a new one.
  Write("kept.txt", "old\n");
  fs::permissions(Path("kept.txt"), fs::perms(0604));
  // A new file under umask 077 would give others nothing, so 0604 afterwards has to come from the
  // old file. For fresh.txt, 0666 less the bits of 027 gives 0640.
  translate_to(Path("kept.txt"), 077);
  EXPECT_EQ(fs::perms(0604), fs::status(Path("kept.txt")).permissions());
  translate_to(Path("fresh.txt"), 027);
  EXPECT_EQ(fs::perms(0640), fs::status(Path("fresh.txt")).permissions());
  for (const std::string& f : Files()) EXPECT_FALSE(f.starts_with(".")) << f;
  for (const auto& f : fs::directory_iterator(Path("texts"))) EXPECT_FALSE(f.path().filename().string().starts_with("."));
}

TEST_F(IoFaultsTest, AFileKeepsItsOwnerOrIsNotReplaced) {
  const std::optional<uid_t> other = testing_host::OtherUser();
  if (!other) GTEST_SKIP() << "needs root and another user";
  ::chmod(tmp_.path().c_str(), 0777);
  Write("ca.txt", kWrongCatalan);
  ASSERT_EQ(0, ::chown(Path("ca.txt").c_str(), *other, *other));
  // As root: the fixed file keeps its owner.
  const ZunRun as_root = Zun({"check", "--fix", Path("ca.txt")});
  EXPECT_EQ(0, as_root.status) << as_root.err;
  EXPECT_EQ(kFixedCatalan, Read("ca.txt"));
  struct stat st {};
  ASSERT_EQ(0, ::stat(Path("ca.txt").c_str(), &st));
  EXPECT_EQ(*other, st.st_uid);
  // Another user who may write the file but not give a new one its owner.
  Write("root.txt", kWrongCatalan);
  ::chmod(Path("root.txt").c_str(), 0666);
  // The folder and root.txt are both writable by all, so what stops this run is ownership: an
  // ordinary user cannot give a file to someone else. XDG_DATA_HOME points the user's own data
  // into the test's folder.
  ZunOptions as;
  as.user = other;
  as.env = {{"XDG_DATA_HOME", Path("xdg")}};
  const ZunRun refused = Zun({"check", "--fix", Path("root.txt")}, as);
  EXPECT_EQ(1, refused.status);
  EXPECT_NE(std::string::npos, refused.err.find("cannot give its new text the file's owner and group")) << refused.err;
  EXPECT_EQ(kWrongCatalan, Read("root.txt"));
  ASSERT_EQ(0, ::stat(Path("root.txt").c_str(), &st));
  EXPECT_EQ(0u, st.st_uid);
}

TEST_F(IoFaultsTest, AFileChangedOrRemovedWhileItIsFixedIsLeftAlone) {
  const struct {
    const char* change;
    std::function<void(const std::string&)> apply;
    std::string err;        // a part of the message
    bool exists;
  } kCases[] = {
      {"written to", [](const std::string& p) { std::ofstream(p, std::ios::app) << "Una línia més.\n"; },
       "changed while zun was working on it", true},
      {"replaced", [](const std::string& p) { fs::remove(p); std::ofstream(p) << "Un altre text.\n"; },
       "changed while zun was working on it", true},
      {"removed", [](const std::string& p) { fs::remove(p); }, "removed while zun was working on it", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.change);
    Write("ca.txt", kWrongCatalan);
    std::string changed;
    int status = 0;
    const std::string screen = testing_host::OnTerminal(
        {"check", "-i", "--data", Path("data"), Path("ca.txt")}, {"", "", "", ""}, &status,
        [&](std::size_t answer, pid_t) {
          // Acts for the first answer only, so the file is changed once, in the middle of the
          // session. `changed` then records what it holds, to be compared when the run has ended.
          if (answer != 0) return;
          c.apply(Path("ca.txt"));
          changed = fs::exists(Path("ca.txt")) ? Read("ca.txt") : "";
        });
    EXPECT_EQ(1, status) << screen;
    EXPECT_NE(std::string::npos, screen.find(c.err)) << screen;
    EXPECT_EQ(c.exists, fs::exists(Path("ca.txt")));
    if (c.exists) {
      EXPECT_EQ(changed, Read("ca.txt")) << "the change stays";
    }
    EXPECT_EQ((c.exists ? std::set<std::string>{"ca.txt"} : std::set<std::string>{}), Files());
    fs::remove(Path("ca.txt"));
  }
}

TEST_F(IoFaultsTest, AStoppedRunLeavesNoTemporaryFile) {
  Write("ca.txt", U8(u8"La casa és blorft.\n"));  // an unknown word: put to the user
  // Both files are written once, before the loop: each round has to leave them as they were for
  // the next to start alike.
  Write("es.txt", "old\n");
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    int status = 0, signal = 0;
    bool hidden_while_asked = false;
    testing_host::OnTerminal(
        {"translate", "ca-es", "-i", "--data", Path("data"), "-o", Path("es.txt"), Path("ca.txt")}, {"bonita"},
        &status,
        [&](std::size_t, pid_t zun) {
          // Looks for the temporary file before sending the signal. Otherwise a run that had not
          // yet made one would pass the last check without having removed anything.
          for (const std::string& f : Files()) hidden_while_asked |= f.starts_with(".es.txt.zun-");
          ::kill(zun, sig);
        },
        &signal);
    EXPECT_TRUE(hidden_while_asked) << "the text is written under a temporary name";
    EXPECT_EQ(sig, signal) << "the run ends by the signal";
    EXPECT_EQ("old\n", Read("es.txt"));
    EXPECT_EQ((std::set<std::string>{"ca.txt", "es.txt"}), Files()) << "the temporary file is removed";
  }
}

TEST_F(IoFaultsTest, AFullDiskIsNoticedWhenItFills) {
  if (::geteuid() != 0) GTEST_SKIP() << "a small file system of the test's own needs root";
  fs::create_directories(Path("small"));
  if (::mount("zun-test", Path("small").c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "a small file system may not be mounted here";
  // Built only after the mount has worked, so a skipped test unmounts nothing. It goes at the end
  // of the test body, before the fixture's members; MNT_DETACH detaches the mount even if
  // something still uses it.
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{Path("small")};
  std::string text;
  while (text.size() < 4'000'000) text += kSpanish;
  const std::string fifo = Fifo("in.fifo");
  FifoWriter writer(fifo, text);
  const ZunRun r = Zun({"translate", "es-ca", "-o", Path("small/ca.txt"), fifo});
  // Once the run has ended the FIFO has no reader, so the next write fails and Join returns. The
  // count can include bytes left unread in the pipe; the text is some sixty times the 64 KiB disk,
  // which leaves room for that.
  const std::size_t fed = writer.Join();
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("zun: " + Path("small/ca.txt") + ": cannot write: No space left on device; the file is unchanged\n", r.err);
  EXPECT_LT(fed, text.size()) << "the run stopped when the disk was full, before the end of its input";
  // This covers ca.txt as well, which did not exist before the run and must not be left half
  // written.
  EXPECT_TRUE(fs::is_empty(Path("small"))) << "no temporary file left";
}

}  // namespace
