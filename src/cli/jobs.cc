#include "cli/jobs.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <sstream>
#include <thread>
#include <utility>

#include "host/encoding.h"
#include "host/errors.h"
#include "host/shared_seeks.h"
#include "host/zungl.h"

namespace cli {

namespace {

// The messages between zun and its workers: a 4-byte length, then fields of
// 8-byte numbers and length-prefixed texts.
class Message {
 public:
  Message() = default;
  explicit Message(std::string bytes) : bytes_(std::move(bytes)) {}

  void Number(std::int64_t n) { bytes_.append(reinterpret_cast<const char*>(&n), sizeof n); }
  void Text(std::string_view s) {
    Number(static_cast<std::int64_t>(s.size()));
    bytes_.append(s);
  }
  std::int64_t Number() {
    std::int64_t n = 0;
    Take(&n, sizeof n);
    return n;
  }
  std::string Text() {
    const std::int64_t size = Number();
    if (size < 0 || static_cast<std::size_t>(size) > bytes_.size() - pos_) throw host::ScriptError("a job sent a damaged message");
    std::string s = bytes_.substr(pos_, static_cast<std::size_t>(size));
    pos_ += static_cast<std::size_t>(size);
    return s;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  void Take(void* to, std::size_t n) {
    if (bytes_.size() - pos_ < n) throw host::ScriptError("a job sent a damaged message");
    std::memcpy(to, bytes_.data() + pos_, n);
    pos_ += n;
  }
  std::string bytes_;
  std::size_t pos_ = 0;
};

// Writes all of `data`; false when the other end is gone.
bool SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool Send(int fd, const Message& m) {
  const std::uint32_t size = static_cast<std::uint32_t>(m.bytes().size());
  std::string framed(reinterpret_cast<const char*>(&size), sizeof size);
  framed += m.bytes();
  return SendAll(fd, framed);  // one write: the other end wakes once
}

// The messages that come in on one socket.  It reads as much as the socket
// holds at each read, so that a message and the one after it, when both are
// in, cost one read between them rather than two reads each.
class Inbox {
 public:
  explicit Inbox(int fd) : fd_(fd), chunk_(std::make_unique_for_overwrite<char[]>(kReadBytes)) {}

  // The next message; false when the other end is gone.
  bool Receive(Message& m) {
    while (!Whole()) {
      if (pos_ > 0) {  // what was taken goes before reading more
        bytes_.erase(0, pos_);
        pos_ = 0;
      }
      const ssize_t n = recv(fd_, chunk_.get(), kReadBytes, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      bytes_.append(chunk_.get(), static_cast<std::size_t>(n));
    }
    const std::uint32_t size = FrameSize();
    m = Message(bytes_.substr(pos_ + sizeof size, size));
    pos_ += sizeof size + size;
    return true;
  }
  // A whole message has come in and not been taken yet.
  bool Whole() const {
    return bytes_.size() - pos_ >= sizeof(std::uint32_t) && bytes_.size() - pos_ - sizeof(std::uint32_t) >= FrameSize();
  }
 private:
  static constexpr std::size_t kReadBytes = 64 * 1024;
  std::uint32_t FrameSize() const {
    std::uint32_t size = 0;
    std::memcpy(&size, bytes_.data() + pos_, sizeof size);
    return size;
  }
  int fd_;
  std::unique_ptr<char[]> chunk_;  // what one read brings
  std::string bytes_;    // read from the socket, from `pos_` on not taken yet
  std::size_t pos_ = 0;
};

// The longest batch of pieces zun hands a worker at once, in pieces and in
// bytes of text: a few milliseconds of work, so that the workers still end
// close together.
constexpr long kBatchPieces = 8;
constexpr std::size_t kBatchBytes = 2048;

// What zun asks of a worker: to run a batch of pieces (their number, then
// each piece), or to finish.
enum Request : std::int64_t { kRunPieces = 1, kFinish = 2 };

// What a worker sends back for a piece, or at the end: the text written
// back, what went to the output and to standard error, the JSON findings,
// and the failure that ended it ("" when none).
struct Result {
  std::string failure;
  bool failed = false;
  std::string rendered;
  std::string out;
  std::string err;
  std::vector<std::string> matches;

  // Appended to `m`: a worker sends the results of a batch in one message.
  void EncodeInto(Message& m) const {
    m.Number(failed ? 1 : 0);
    m.Text(failure);
    m.Text(rendered);
    m.Text(out);
    m.Text(err);
    m.Number(static_cast<std::int64_t>(matches.size()));
    for (const std::string& match : matches) m.Text(match);
  }
  static Result Decoded(Message& m) {
    Result r;
    r.failed = m.Number() != 0;
    r.failure = m.Text();
    r.rendered = m.Text();
    r.out = m.Text();
    r.err = m.Text();
    const std::int64_t n = m.Number();
    for (std::int64_t i = 0; i < n; ++i) r.matches.push_back(m.Text());
    return r;
  }
};

// Where the PieceRun of the workers writes: made in zun with the PieceRun,
// before the first worker is forked, so that each worker finds its own copy
// where the PieceRun it inherits writes, and sends it back after each piece.
struct Sink {
  std::ostringstream out, err;
  std::vector<std::string> matches;

  // What was written since the last time, taken into `r`.
  void TakeInto(Result& r) {
    r.out = std::move(out).str();
    r.err = std::move(err).str();
    out.str("");
    err.str("");
    r.matches = std::move(matches);
    matches.clear();
  }
};

// Runs `piece` of `input` with `run`, the text written back kept in `r`
// when `render`.
void RunPiece(PieceRun& run, Document& doc, const Input& input, const Piece& piece, bool render, Result& r) {
  doc.Load(host::ToCp1252(piece.utf8));
  run.Run(input, piece, doc);
  if (!render) return;
  const host::Text8 back = doc.Render();
  r.rendered = host::ToUtf8(back.text, back.kept);
}

// A worker's life: each batch of pieces asked for run with the PieceRun it
// inherited and their results sent back in one message, until zun asks it to
// finish or goes.
[[noreturn]] void WorkerMain(int fd, std::span<const Input> inputs, PieceRun& run, Sink& sink) {
  std::string failure;
  bool failed = false;
  Document doc;
  Inbox in(fd);
  Message m;
  // Runs what `step` does, then keeps what it wrote, and the failure that
  // ended the run, in `back`.
  const auto keep = [&](Message& back, const std::function<void(Result&)>& step) {
    Result r;
    try {
      if (!failed) step(r);  // the failure that ended the run stands for every later piece
    } catch (const std::exception& e) {
      failed = true;
      failure = e.what();
    }
    r.failed = failed;
    r.failure = failure;
    sink.TakeInto(r);
    r.EncodeInto(back);
  };
  while (in.Receive(m)) {
    Message back;
    const std::int64_t request = m.Number();
    if (request == kRunPieces) {
      const std::int64_t count = m.Number();
      for (std::int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(m.Number());
        const bool render = m.Number() != 0;
        Piece piece;
        piece.line = static_cast<long>(m.Number());
        piece.column = static_cast<long>(m.Number());
        piece.offset = m.Number();
        piece.utf8 = m.Text();
        keep(back, [&](Result& r) { RunPiece(run, doc, inputs[index], piece, render, r); });
      }
    } else {
      keep(back, [&](Result&) { run.Finish(true); });  // the worker ends once it has sent this
    }
    if (!Send(fd, back) || request == kFinish) break;
  }
  // The output and error streams zun shares with its workers close now,
  // not when the system has taken this process down: a program that reads
  // zun's output through a pipe sees its end as soon as zun has written it.
  close(STDOUT_FILENO);
  close(STDERR_FILENO);
  _exit(0);  // nothing of zun's own (buffers, temporary files) is this process's to flush or remove
}

}  // namespace

// The workers of a run and the pieces given to them.  The PieceRun is made
// here, in zun, before the first worker is forked: the dictionaries are
// opened once (the empty stand-ins of missing tables made once), and every
// worker starts from the tables as zun opened them, with the pages read
// while opening already in their caches.  The library's table handles are
// private to the process that uses them (no shared environment, no locks)
// and read their pages at an explicit offset, so a worker may go on with
// the copies it inherits while zun leaves its own untouched.
class Jobs::Workers {
 public:
  Workers(std::span<const Input> inputs, int jobs, const MakePieceRun& make)
      : inputs_(inputs), jobs_(std::max(1, jobs)), run_(make({sink_.out, sink_.err, sink_.matches})) {}
  ~Workers() {
    for (Worker& w : workers_) {
      close(w.fd);
      kill(w.pid, SIGTERM);
    }
    // Ending a process that has read tens of megabytes takes the system a
    // few milliseconds, and nothing of zun's depends on it: zun closes its
    // own tables meanwhile, and when zun ends with the run it leaves the
    // workers to end after it (the system reaps them).
    run_.reset();
    if (!process_ends_)
      for (const Worker& w : workers_) waitpid(w.pid, nullptr, 0);
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Adds piece `seq` of input `index` to the batch being made, and hands
  // the batch out once it holds kBatchPieces pieces or kBatchBytes of text.
  // Pieces go out in batches so that zun and its workers send, wait and
  // read once for several short paragraphs rather than once for each.
  void Give(long seq, std::size_t index, const Piece& piece, bool render) {
    if (batch_.count == 0) batch_.first = seq;
    batch_pieces_.Number(static_cast<std::int64_t>(index));
    batch_pieces_.Number(render ? 1 : 0);
    batch_pieces_.Number(piece.line);
    batch_pieces_.Number(piece.column);
    batch_pieces_.Number(piece.offset);
    batch_pieces_.Text(piece.utf8);
    ++batch_.count;
    batch_bytes_ += piece.utf8.size();
    if (batch_.count >= kBatchPieces || batch_bytes_ >= kBatchBytes) Hand();
  }

  // Runs piece `seq` here, before the first worker is forked, and keeps its
  // result: every worker then starts with what it left in the caches (the
  // verb models read in, the pages every search of a table goes through,
  // the commonest words), instead of each reading them for itself.
  void RunHere(long seq, std::size_t index, const Piece& piece, bool render) {
    Result r;
    try {
      RunPiece(*run_, doc_, inputs_[index], piece, render, r);
    } catch (const std::exception& e) {
      r.failed = true;
      r.failure = e.what();
    }
    sink_.TakeInto(r);
    results_.emplace(seq, std::move(r));
  }

  // Hands out the batch being made, then waits for the results of busy
  // workers and keeps them under their pieces' numbers.
  void Wait() {
    Hand();
    Await();
  }

  // The result of piece `seq` once it is in; nullopt while it is not.
  std::optional<Result> Take(long seq) {
    const auto it = results_.find(seq);
    if (it == results_.end()) return std::nullopt;
    Result r = std::move(it->second);
    results_.erase(it);
    return r;
  }

  // For a zun about to end, once every worker has finished: closes only the
  // tables zun's own copy wrote (what it writes then stays in its sink: the
  // workers have said it), and does not wait for the workers to end.
  void EndWithProcess() {
    run_->Finish(true);
    process_ends_ = true;
  }

  // Asks every worker to finish, all at once, so that they close their
  // tables side by side; what they wrote at the end, in the order they were
  // started.
  std::vector<Result> Finish() {
    Message ask;
    ask.Number(kFinish);
    for (Worker& w : workers_)
      if (!Send(w.fd, ask)) throw host::ScriptError("a job ended before its piece was done");
    std::vector<Result> ends;
    for (Worker& w : workers_) {
      Message m;
      if (!w.in.Receive(m)) throw host::ScriptError("a job ended before its piece was done");
      ends.push_back(Result::Decoded(m));
    }
    return ends;
  }

 private:
  // Batches given to a worker and not sent back yet, at most: the one it
  // runs and the next.
  static constexpr std::size_t kQueued = 2;
  // The room of the shared answers, taken only as it is written.
  static constexpr std::size_t kSharedSeekBytes = std::size_t{256} << 20;

  // Pieces `first` and on, `count` of them, handed out in one message.
  struct Batch {
    long first;
    long count;
  };
  struct Worker {
    pid_t pid;
    int fd;
    Inbox in;
    std::deque<Batch> batches;  // given to it and not sent back, in order
  };

  // Hands the batch being made to the worker with the fewest batches
  // waiting, starting one while fewer than `jobs` run and each has a batch,
  // else waiting while every worker has kQueued.  A worker finds its next
  // batch waiting as soon as it sends back the one before.
  void Hand() {
    if (batch_.count == 0) return;
    Worker* to = Freest();
    if (to == nullptr || (!to->batches.empty() && static_cast<int>(workers_.size()) < jobs_)) to = &Start();
    while (to->batches.size() >= kQueued) {
      Await();
      to = Freest();
    }
    Message m;
    m.Number(kRunPieces);
    m.Number(batch_.count);
    if (!Send(to->fd, Message(m.bytes() + batch_pieces_.bytes())))
      throw host::ScriptError("a job ended before its piece was done");
    to->batches.push_back(batch_);
    batch_ = {};
    batch_pieces_ = Message();
    batch_bytes_ = 0;
  }

  // Waits for the results of busy workers and keeps them under their
  // pieces' numbers.
  void Await() {
    // Results read already, with one before them, are taken without waiting.
    bool taken = false;
    for (Worker& w : workers_)
      while (!w.batches.empty() && w.in.Whole()) {
        TakeResults(w);
        taken = true;
      }
    if (taken) return;
    std::vector<pollfd> fds;
    for (const Worker& w : workers_)
      if (!w.batches.empty()) fds.push_back({w.fd, POLLIN, 0});
    if (fds.empty()) return;
    while (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno != EINTR) throw host::ScriptError(std::string("cannot wait for the jobs: ") + std::strerror(errno));
    }
    for (const pollfd& p : fds)
      if (p.revents != 0) TakeResults(*std::ranges::find(workers_, p.fd, &Worker::fd));
  }

  // The results of `w`'s oldest batch, each kept under its piece's number.
  void TakeResults(Worker& w) {
    Message m;
    if (!w.in.Receive(m)) throw host::ScriptError("a job ended before its piece was done");
    const Batch batch = w.batches.front();
    w.batches.pop_front();
    for (long i = 0; i < batch.count; ++i) results_.emplace(batch.first + i, Result::Decoded(m));
  }

  // The worker with the fewest batches waiting, the first started of those;
  // nullptr when none has started.
  Worker* Freest() {
    const auto it = std::ranges::min_element(workers_, {}, [](const Worker& w) { return w.batches.size(); });
    return it == workers_.end() ? nullptr : &*it;
  }

  Worker& Start() {
    // The workers share the answers of their searches (shared_seeks.h): the
    // store is mapped before the first is forked.
    if (workers_.empty() && !host::zungl.caches.shared_seeks)
      host::zungl.caches.shared_seeks = host::SharedSeeks::Make(kSharedSeekBytes);
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
      throw host::ScriptError(std::string("cannot start a job: ") + std::strerror(errno));
    const pid_t pid = fork();
    if (pid < 0) {
      close(fds[0]);
      close(fds[1]);
      throw host::ScriptError(std::string("cannot start a job: ") + std::strerror(errno));
    }
    if (pid == 0) {
      close(fds[0]);
      for (const Worker& w : workers_) close(w.fd);  // the others' ends are zun's alone
      WorkerMain(fds[1], inputs_, *run_, sink_);
    }
    close(fds[1]);
    workers_.push_back({pid, fds[0], Inbox(fds[0]), {}});
    return workers_.back();
  }

  std::span<const Input> inputs_;
  int jobs_;
  Sink sink_;
  std::unique_ptr<PieceRun> run_;  // zun's, copied into each worker as it is forked
  Document doc_;
  std::vector<Worker> workers_;
  std::map<long, Result> results_;
  Batch batch_{0, 0};     // the batch being made
  Message batch_pieces_;  // its pieces, as they are sent
  std::size_t batch_bytes_ = 0;  // their text
  bool process_ends_ = false;  // EndWithProcess was called
};

namespace {

// Writes what a worker wrote where one process would have written it;
// throws its failure.
void Deliver(Result& r, const RunOutputs& to) {
  to.err << r.err;
  to.out << r.out;
  for (std::string& match : r.matches) to.matches.push_back(std::move(match));
  if (r.failed) throw host::ScriptError(r.failure);
}

}  // namespace

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp<unsigned>(cores, 1, kMaxDefaultJobs));
}

Jobs::Jobs(std::span<const Input> inputs, int jobs, const RunOutputs& to, const MakePieceRun& make)
    : inputs_(inputs), jobs_(std::max(1, jobs)), to_(to), make_(make) {}

Jobs::~Jobs() = default;

// The longest first piece that zun runs itself before forking the workers:
// a few hundred words, enough to warm what every piece reads, and too few to
// keep the workers waiting long.
constexpr std::size_t kWarmingBytes = 2048;

void Jobs::Run(const Input& input, const Piece& piece, bool render, const Done& done) {
  if (here_) {
    Here(input, piece, render, done);
    return;
  }
  if (!workers_ && !held_) {
    held_ = Held{&input, piece, render};
    return;
  }
  if (!workers_) {  // a second piece: the run goes to the workers
    workers_ = std::make_unique<Workers>(inputs_, jobs_, make_);
    const Held first = *std::exchange(held_, std::nullopt);
    if (first.piece.utf8.size() <= kWarmingBytes) {
      workers_->RunHere(given_++, static_cast<std::size_t>(first.input - inputs_.data()), first.piece, first.render);
      WriteReady(done);
    } else {
      Give(*first.input, first.piece, first.render, done);
    }
  }
  Give(input, piece, render, done);
}

void Jobs::Drain(const Done& done) {
  if (held_) {  // a first input of one piece: the run stays here
    const Held first = *std::exchange(held_, std::nullopt);
    Here(*first.input, first.piece, first.render, done);
    return;
  }
  if (!workers_) return;
  while (next_ < given_) {
    workers_->Wait();
    WriteReady(done);
  }
}

void Jobs::Here(const Input& input, const Piece& piece, bool render, const Done& done) {
  if (!here_) here_ = make_(to_);
  doc_.Load(host::ToCp1252(piece.utf8));
  here_->Run(input, piece, doc_);
  if (!render) {
    done("");
    return;
  }
  const host::Text8 back = doc_.Render();
  done(host::ToUtf8(back.text, back.kept));
}

void Jobs::Give(const Input& input, const Piece& piece, bool render, const Done& done) {
  // Pieces run ahead of the one written next by at most this many (four
  // batches for each job), so that one slow piece does not make the others
  // pile up in memory.
  const long ahead = 4L * jobs_ * kBatchPieces;
  while (given_ - next_ >= ahead) {
    workers_->Wait();
    WriteReady(done);
  }
  workers_->Give(given_++, static_cast<std::size_t>(&input - inputs_.data()), piece, render);
  WriteReady(done);
}

void Jobs::WriteReady(const Done& done) {
  while (std::optional<Result> r = workers_->Take(next_)) {
    ++next_;
    Deliver(*r, to_);
    done(r->rendered);
  }
}

void Jobs::Finish(bool process_ends) {
  if (workers_) {
    for (Result& end : workers_->Finish()) Deliver(end, to_);
    if (process_ends) workers_->EndWithProcess();
    return;
  }
  if (!here_) here_ = make_(to_);  // no piece at all: the dictionaries are opened, as with one job
  here_->Finish(process_ends);
}

}  // namespace cli
