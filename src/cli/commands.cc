#include "cli/commands.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "host/encoding.h"
#include "cli/engine.h"
#include "cli/jobs.h"
#include "cli/memory.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/reference.h"
#include "cli/report.h"
#include "cli/ui.h"
#include "host/errors.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/apply_choice.h"
#include "zungen/catalog.h"

namespace cli {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::vector<Input> InputsOf(const Options& o) {
  std::vector<Input> inputs;
  if (o.files.empty()) inputs.push_back({"-", {}});
  for (const std::string& f : o.files) inputs.push_back({f, f == "-" ? fs::path() : fs::path(f)});
  return inputs;
}

// What check and translate need before they run: the dictionaries, readable
// inputs and, with --interactive, the terminal.
struct Session {
  std::vector<const zungen::TableEntry*> missing_tables;
  std::vector<Input> inputs;
  std::unique_ptr<std::ifstream> terminal_in;
  std::unique_ptr<std::ofstream> terminal_out;
};

Session Prepare(const Options& o) {
  Session s;
  s.missing_tables = UseDataFolder(o.data.empty() ? DefaultDataFolder() : o.data,
                                   o.command == Command::kTranslate && o.direction == "ca-es");
  s.inputs = InputsOf(o);
  for (const Input& input : s.inputs) CheckReadable(input);
  if (o.interactive) {
    s.terminal_in = std::make_unique<std::ifstream>("/dev/tty");
    s.terminal_out = std::make_unique<std::ofstream>("/dev/tty");
    if (!*s.terminal_in || !*s.terminal_out) throw host::ScriptError("--interactive needs a terminal to answer on");
  }
  return s;
}

// The piece being worked on, for the Ui to say where a word stands.
struct Current {
  const Input* input = nullptr;
  const Piece* piece = nullptr;
  const Document* doc = nullptr;

  // The source word of the word-list record `i` (the nearest record when `i`
  // lies outside the list).
  const Place& PlaceOfRecord(long i) const {
    const host::WordList& words = host::lspals;
    long nordori = 1;
    if (!words.colTx.empty())
      nordori = words.colTx[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(words.colTx.size()) - 1))]
                    .nordori;
    return doc->PlaceOf(std::clamp(nordori, 1L, std::max(1L, doc->WordCount())));
  }

  // The stretch of the piece that the finding being shown covers: from the
  // first to the last word of its mark (zungl.finding), else the word under
  // the cursor.  Offsets in characters from the start of the piece.
  struct Span {
    const Place* first;
    long long offset;
    long length;
  };
  Span SpanNow() const {
    const host::FindingMark& mark = host::zungl.finding;
    const long from = mark.marked() ? mark.first : host::lspals.ipa;
    const long count = mark.marked() ? std::max(1L, mark.words) : 1;
    const Place* a = &PlaceOfRecord(from);
    const Place* b = &PlaceOfRecord(from + count - 1);
    if (b->offset < a->offset) std::swap(a, b);
    const long long end = std::max(a->offset + a->length, b->offset + b->length);
    return {a, a->offset, static_cast<long>(end - a->offset)};
  }
  std::string WhereNow() const {
    return doc->WordCount() == 0 ? input->name : Where(*input, *piece, *SpanNow().first);
  }
};

// The Ui of a command: the terminal with --interactive, else answers taken
// unasked (`take`), reported on standard error with --verbose.
std::unique_ptr<AnsweringUi> MakeUi(const Options& o, Session& s, bool take, std::ostream& err, const Current& at) {
  std::unique_ptr<AnsweringUi> ui;
  if (o.interactive) {
    ui = std::make_unique<TerminalUi>(*s.terminal_in, *s.terminal_out);
  } else {
    auto batch = std::make_unique<BatchUi>(o.verbose ? &err : nullptr);
    batch->take_answers = take;
    ui = std::move(batch);
  }
  ui->where = [&at] { return at.WhereNow(); };
  return ui;
}

// Installs a Ui for as long as the object lives.
class UiInstalled {
 public:
  explicit UiInstalled(host::Ui& ui) : previous_(host::CurrentUi()) { host::SetUi(&ui); }
  ~UiInstalled() { host::SetUi(previous_); }
  UiInstalled(const UiInstalled&) = delete;
  UiInstalled& operator=(const UiInstalled&) = delete;

 private:
  host::Ui* previous_;
};

Finding FindingNow(const Current& at, const Prompt& prompt) {
  Finding f;
  f.file = at.input->name;
  f.prompt = prompt;
  const host::FindingMark& mark = host::zungl.finding;
  // The check's own name and code; a warning that no check marked keeps the
  // code of the last check that started.
  f.check = mark.check;
  f.code = mark.marked() ? mark.code : host::zungl.funcorract;
  if (at.doc->WordCount() > 0) {
    const Current::Span span = at.SpanNow();
    const Location where = Locate(*at.piece, *span.first);
    f.line = where.line;
    f.column = where.column;
    f.offset = where.offset;
    f.length = span.length;
    SetContext(f, at.piece->utf8, span.offset, span.length);
  }
  return f;
}

// Runs a command's pieces in one process, or in `jobs` worker processes.
// These open the dictionaries each for itself once zun has opened and
// closed them: a fault in a table is reported before anything is done, as
// with one job, and the user's tables, made at their first opening, are
// made once.
void RunPieces(const Session& s, WriteBack mode, const std::string& output, int jobs, const RunOutputs& to,
               const MakePieceRun& make) {
  if (jobs > 1) {
    Dictionaries(s.missing_tables).Close();
    RunInputsInJobs(s.inputs, mode, output, jobs, to, make);
    return;
  }
  const std::unique_ptr<PieceRun> run = make(to);
  RunInputs(s.inputs, mode, output, to.out,
            [&](const Input& input, const Piece& piece, Document& doc) { run->Run(input, piece, doc); });
  run->Finish();
}

// The jobs of a run: --jobs, else the default; one where the run answers on
// the terminal.
int JobsOf(const Options& o) {
  if (o.interactive) return 1;
  return o.jobs > 0 ? o.jobs : DefaultJobs();
}

// check: reports each finding (FILE:LINE:COLUMN lines, or JSON); --fix
// applies each proposal or first alternative, --interactive asks, and both
// write the text back (each file over itself, standard input to the output).
class CheckRun : public PieceRun {
 public:
  CheckRun(const Options& o, Session& s, const RunOutputs& to)
      : dictionaries_(s.missing_tables), ui_(MakeUi(o, s, o.fix, to.err, at_)), installed_(*ui_) {
    ui_->on_answer = [](const std::string& answer) { zuncorr::SubstituirPalabra(answer); };
    if (auto* batch = dynamic_cast<BatchUi*>(ui_.get()); batch != nullptr && !(o.fix || o.interactive)) {
      batch->on_show = [this, json = o.json, to](const Prompt& prompt) {
        const Finding f = FindingNow(at_, prompt);
        if (json) {
          to.matches.push_back(JsonMatch(f));
        } else {
          to.out << FindingLine(f);
        }
      };
    }
  }
  void Run(const Input& input, const Piece& piece, Document& doc) override {
    at_ = {&input, &piece, &doc};
    CheckDocument();
  }
  void Finish() override { dictionaries_.Close(); }

 private:
  Dictionaries dictionaries_;
  Current at_;
  std::unique_ptr<AnsweringUi> ui_;
  UiInstalled installed_;
};

int Check(const Options& o, std::ostream& out, std::ostream& err) {
  Session s = Prepare(o);
  const bool writes = o.fix || o.interactive;
  std::vector<std::string> matches;
  RunPieces(s, writes ? WriteBack::kInPlace : WriteBack::kNone, "", JobsOf(o), {out, err, matches},
            [&](const RunOutputs& to) { return std::make_unique<CheckRun>(o, s, to); });
  if (o.json) WriteJson(out, std::span<const std::string>(matches));
  out << std::flush;
  if (!out) throw host::ScriptError("cannot write the output");
  return kExitOk;
}

// translate es-ca, ca-es: the translation of every input, in turn, to the
// output (-o FILE, replaced only once all of it is written; else standard
// output).  The translator's choices are asked on the terminal with
// --interactive, else taken unasked and reported on standard error with
// --verbose.  With --check each piece's Catalan is then checked and every
// finding put right unasked (reported with --verbose).
class TranslateRun : public PieceRun {
 public:
  TranslateRun(const Options& o, Session& s, const RunOutputs& to)
      : o_(o),
        err_(to.err),
        from_catalan_(o.direction == "ca-es"),
        dictionaries_(s.missing_tables),
        memory_(o, from_catalan_),
        ui_(MakeUi(o, s, true, to.err, at_)),
        findings_(*ui_, o.verbose ? &to.err : nullptr),
        installed_(*ui_) {}
  void Run(const Input& input, const Piece& piece, Document& doc) override {
    at_ = {&input, &piece, &doc};
    if (memory_.open()) {
      memory_.Translate();
    } else {
      TranslateDocument(from_catalan_);
    }
    if (o_.check) {
      const UiInstalled walk(findings_);
      CheckTranslation();
    }
  }
  void Finish() override {
    if (o_.verbose && memory_.open()) err_ << "zun: " << memory_.Summary() << '\n';
    dictionaries_.Close();
  }

 private:
  const Options& o_;
  std::ostream& err_;
  bool from_catalan_;
  Dictionaries dictionaries_;
  SentenceMemory memory_;
  Current at_;
  std::unique_ptr<AnsweringUi> ui_;
  AppliedFindingsUi findings_;
  UiInstalled installed_;
};

int Translate(const Options& o, std::ostream& out, std::ostream& err) {
  Session s = Prepare(o);
  // The sentence memory's counts are the run's own: with a memory, one job.
  const int jobs = HasSentenceMemory(o, o.direction == "ca-es") ? 1 : JobsOf(o);
  std::vector<std::string> matches;
  RunPieces(s, WriteBack::kOutput, o.output, jobs, {out, err, matches},
            [&](const RunOutputs& to) { return std::make_unique<TranslateRun>(o, s, to); });
  return kExitOk;
}

}  // namespace

void CheckReadable(const Input& input) {
  if (input.is_stdin()) return;
  std::error_code ec;
  const fs::file_status status = fs::status(input.path, ec);
  if (!fs::exists(status)) throw host::ScriptError(input.name + ": no such file");
  if (fs::is_directory(status)) throw host::ScriptError(input.name + ": is a folder, not a file");
  std::ifstream in(input.path, std::ios::binary);
  if (!in) throw host::ScriptError(input.name + ": cannot read: " + std::strerror(errno));
}

void ReadPieces(const Input& input, const std::function<void(const Piece&, bool bom)>& each) {
  std::unique_ptr<std::istream> in;
  std::uint64_t total = 0;
  auto open = [&] {
    if (input.is_stdin()) {
      auto& text = static_cast<std::istringstream&>(*in);
      text.clear();
      text.seekg(0);
      return;
    }
    auto file = std::make_unique<std::ifstream>(input.path, std::ios::binary);
    if (!*file) throw host::ScriptError(input.name + ": cannot read: " + std::strerror(errno));
    in = std::move(file);
  };
  if (input.is_stdin()) {
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    if (std::cin.bad()) throw host::ScriptError("standard input: read error");
    total = text.size();
    in = std::make_unique<std::istringstream>(std::move(text));
  } else {
    std::error_code ec;
    total = fs::file_size(input.path, ec);
    open();
  }

  CheckText(*in, input.name);  // all of it is text before anything is done
  open();
  PieceReader reader(*in, input.name);
  Progress progress(input.name, total);
  Piece piece;
  while (reader.Next(piece)) {
    each(piece, reader.bom());
    progress.Update(reader.bytes_read());
  }
}

void ProcessInput(const Input& input, Document& doc, const std::function<void(const Piece&)>& each,
                  std::ostream* out) {
  bool first = true;
  ReadPieces(input, [&](const Piece& piece, bool bom) {
    if (first && out != nullptr && bom) *out << kBom;
    first = false;
    doc.Load(host::ToCp1252(piece.utf8));
    each(piece);
    if (out != nullptr) {
      const host::Text8 back = doc.Render();
      *out << host::ToUtf8(back.text, back.kept);
    }
  });
}

Location Locate(const Piece& piece, const Place& place) {
  return {piece.line + place.line, place.line == 0 ? piece.column + place.column - 1 : place.column,
          piece.offset + place.offset};
}

std::string Where(const Input& input, const Piece& piece, const Place& place) {
  const Location at = Locate(piece, place);
  return input.name + ":" + std::to_string(at.line) + ":" + std::to_string(at.column);
}

std::string DefaultDataFolder() {
  for (const std::string_view set : {"current", "sample"}) {
    const fs::path folder = fs::path(ZUN_BUILD_DATA) / set;
    std::error_code ec;
    if (fs::exists(folder / (std::string(zungen::kTables.front().name) + ".db"), ec)) return folder.string();
  }
  return "";
}

void RunInputs(std::span<const Input> inputs, WriteBack mode, const std::string& output, std::ostream& out,
               const std::function<void(const Input&, const Piece&, Document&)>& each) {
  Document doc;
  std::unique_ptr<AtomicFile> shared;  // kOutput to a file
  if (mode == WriteBack::kOutput && !output.empty()) shared = std::make_unique<AtomicFile>(output);
  for (const Input& input : inputs) {
    auto run = [&](const Piece& piece) { each(input, piece, doc); };
    if (mode == WriteBack::kNone) {
      ProcessInput(input, doc, run, nullptr);
    } else if (mode == WriteBack::kOutput || input.is_stdin()) {
      ProcessInput(input, doc, run, shared ? &shared->stream() : &out);
    } else {
      AtomicFile file(input.path);
      ProcessInput(input, doc, run, &file.stream());
      file.Commit();
    }
  }
  if (shared) shared->Commit();
  if (mode != WriteBack::kNone) {
    out.flush();
    if (!out) throw host::ScriptError("cannot write the output");
  }
}

int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  Options o;
  try {
    o = ParseArgs(args, std::getenv("ZUN_DATA"));
  } catch (const UsageError& e) {
    err << "zun: " << e.what() << "\nTry 'zun help'.\n";
    return kExitUsage;
  }
  ApplyChoices(o, host::zungl);
  switch (o.command) {
    case Command::kHelp:
      out << UsageText();
      return kExitOk;
    case Command::kCheck:
      return Check(o, out, err);
    case Command::kTranslate:
      return Translate(o, out, err);
    case Command::kConjugate:
      return Conjugate(o, out);
    case Command::kDict:
      return Dict(o, out);
    case Command::kMemory:
      return Memory(o, out, err);
  }
  return kExitError;
}

}  // namespace cli
