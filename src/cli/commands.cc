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
#include "cli/held_output.h"
#include "cli/output.h"
#include "cli/reference.h"
#include "cli/report.h"
#include "cli/ui.h"
#include "host/errors.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/apply_choice.h"
#include "zungen/catalog.h"
#include "zungen/cursor.h"
#include "zungen/loop_guard.h"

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
  CharPositions chars;  // of the piece's text, for the findings' context

  Current() = default;
  Current(const Input& i, const Piece& p, const Document& d) : input(&i), piece(&p), doc(&d), chars(p.utf8) {}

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

Finding FindingNow(Current& at, const Prompt& prompt) {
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
    SetContext(f, at.chars, span.offset, span.length);
  }
  return f;
}

// Runs a command's pieces in one process, or in `jobs` worker processes
// forked once zun has opened the dictionaries: a fault in a table is
// reported before anything is written, as with one job, and the user's
// tables, made at their first opening, are made once.  `reports` as
// RunInputs takes it.
void RunPieces(const Options& o, const Session& s, WriteBack mode, const std::string& output, int jobs,
               std::ostream& out, const RunOutputs& to, const MakePieceRun& make, HeldOutput* reports = nullptr) {
  if (jobs > 1) {
    Jobs runner(s.inputs, jobs, to, make);
    RunInputs(s.inputs, mode, output, out, runner, reports);
    runner.Finish(o.process_ends);
    return;
  }
  const std::unique_ptr<PieceRun> run = make(to);
  RunInputs(
      s.inputs, mode, output, out,
      [&](const Input& input, const Piece& piece, Document& doc) { run->Run(input, piece, doc); }, reports);
  run->Finish(o.process_ends);
}

// The jobs of a run: --jobs, else the default; one where the run answers on
// the terminal.
int JobsOf(const Options& o) {
  if (o.interactive) return 1;
  return o.jobs > 0 ? o.jobs : DefaultJobs();
}

// A warning kept as written speaks for all the words it covers: the walk
// goes on after the last of them, so that a word inside a reported phrase
// (lo in tot lo que) is not reported again on its own.  The cursor stands on
// the run's last word with its window seen, which the loop guard passes.
void PassKeptRun() {
  const host::FindingMark& mark = host::zungl.finding;
  if (!mark.marked() || mark.words < 2) return;
  const long ahead = mark.first + mark.words - 1 - host::lspals.ipa;
  if (ahead <= 0 || zungen::DamePalabra(ahead) == host::NO) return;
  zungen::PalTextGuardar();
}

// Checking reads the Spanish-to-Catalan set and the user's tables, never the
// Catalan-to-Spanish set: its tables are not opened.  Translating from
// Spanish (its result checked or not) reads the same sets.  Translating from
// Catalan reads its own set and the user's tables, and of the
// Spanish-to-Catalan set only the verb models of both languages (which the
// verb-form analysis reads by name) and the inflections of its targets: the
// other tables of that set are not opened.
constexpr std::string_view kCheckedSets = "dp";
constexpr std::string_view kFromSpanishSets = kCheckedSets;
constexpr std::string_view kFromCatalanSets = "ip";
constexpr std::string_view kFromCatalanTablesToo[] = {"d_metaflex_IdMetaFlex", "d_vbmodcas_ModelPersona",
                                                      "d_vbmodcas_Termin", "d_vbmodval_ModelPersona",
                                                      "d_vbmodval_Termin"};

// check: reports each finding (FILE:LINE:COLUMN lines, or JSON); --fix
// applies each proposal or first alternative, --interactive asks, and both
// write the text back (each file over itself, standard input to the output).
class CheckRun : public PieceRun {
 public:
  CheckRun(const Options& o, Session& s, const RunOutputs& to)
      : dictionaries_(s.missing_tables, kCheckedSets), ui_(MakeUi(o, s, o.fix, to.err, at_)), installed_(*ui_) {
    // A rule's question answered with the words it asks about (li va
    // ajudar kept as it is) writes nothing: the answer is the rule's, and
    // writing the words over themselves would move the cursor under it.
    ui_->on_answer = [](const std::string& answer) {
      const host::Zungl& z = host::zungl;
      if (!z.tx_pal.empty() && answer == z.tx_palerr) return;
      zuncorr::SubstituirPalabra(answer);
    };
    ui_->on_keep = PassKeptRun;
    if (auto* batch = dynamic_cast<BatchUi*>(ui_.get()); batch != nullptr && !(o.fix || o.interactive)) {
      batch->on_show = [this, json = o.json, to](const Prompt& prompt) {
        const Finding f = FindingNow(at_, prompt);
        // Two checks can find one fault (me agrada: the rule on the full
        // pronoun at me, the weak-pronoun check at the verb); a text checked
        // without applying a finding lists it once.
        Shown shown{f.file, f.offset, f.length, Replacements(f.prompt)};
        if (shown == last_shown_) return;
        last_shown_ = std::move(shown);
        if (at_.doc->WordCount() > 0) piece_start_ = f.offset - at_.SpanNow().offset;
        pending_.push_back(f);
      };
      write_ = [json = o.json, to](const Finding& f) {
        if (json) {
          to.matches.push_back(JsonMatch(f));
        } else {
          to.out << FindingLine(f);
        }
      };
    }
  }
  void Run(const Input& input, const Piece& piece, Document& doc) override {
    at_ = Current(input, piece, doc);
    pending_.clear();
    CheckDocument();
    // The piece's findings are written once it is all checked, those on the
    // same words made one.
    for (Finding& f : MergeOverlapping(std::move(pending_))) {
      SetContext(f, at_.chars, f.offset - piece_start_, f.length);
      write_(f);
    }
    pending_.clear();
  }
  void Finish(bool process_ends) override { process_ends ? dictionaries_.CloseWritten() : dictionaries_.Close(); }

 private:
  // The words and replacements of the finding listed last.
  struct Shown {
    std::string file;
    long long offset = -1;
    long length = 0;
    std::vector<std::string> replacements;
    bool operator==(const Shown&) const = default;
  };

  Dictionaries dictionaries_;
  Current at_;
  std::unique_ptr<AnsweringUi> ui_;
  UiInstalled installed_;
  Shown last_shown_;
  std::vector<Finding> pending_;  // the findings of the piece being checked
  long long piece_start_ = 0;     // where the piece starts in its input, in characters
  std::function<void(const Finding&)> write_ = [](const Finding&) {};
};

int Check(const Options& o, std::ostream& out, std::ostream& err) {
  Session s = Prepare(o);
  const bool writes = o.fix || o.interactive;
  std::vector<std::string> matches;
  HeldOutput lines(out, "standard output");  // an input's findings, once it has been read through
  RunPieces(o, s, writes ? WriteBack::kInPlace : WriteBack::kNone, "", JobsOf(o), out, {lines.stream(), err, matches},
            [&](const RunOutputs& to) { return std::make_unique<CheckRun>(o, s, to); }, &lines);
  if (o.json) WriteJson(out, std::span<const std::string>(matches));
  CheckWritten(out, "standard output");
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
        dictionaries_(s.missing_tables, from_catalan_ ? kFromCatalanSets : kFromSpanishSets,
                      from_catalan_ ? std::span(kFromCatalanTablesToo) : std::span<const std::string_view>(),
                      from_catalan_),
        memory_(o, from_catalan_),
        ui_(MakeUi(o, s, true, to.err, at_)),
        findings_(*ui_, o.verbose ? &to.err : nullptr),
        installed_(*ui_) {}
  void Run(const Input& input, const Piece& piece, Document& doc) override {
    at_ = Current(input, piece, doc);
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
  void Finish(bool process_ends) override {
    if (o_.verbose && memory_.open()) err_ << "zun: " << memory_.Summary() << '\n';
    process_ends ? dictionaries_.CloseWritten() : dictionaries_.Close();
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
  RunPieces(o, s, WriteBack::kOutput, o.output, jobs, out, {out, err, matches},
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
  // A FIFO or a pipe is not opened here: its writer would see it closed
  // before the run reads it.
  if (!fs::is_regular_file(status)) {
    if (::access(input.path.c_str(), R_OK) != 0)
      throw host::ScriptError(input.name + ": cannot read: " + std::strerror(errno));
    return;
  }
  std::ifstream in(input.path, std::ios::binary);
  if (!in) throw host::ScriptError(input.name + ": cannot read: " + std::strerror(errno));
}

namespace {

// The pieces run here, each made the document and handed to `each`.
class RunHere : public PieceRunner {
 public:
  RunHere(Document& doc, std::function<void(const Input&, const Piece&, Document&)> each)
      : doc_(doc), each_(std::move(each)) {}
  void Run(const Input& input, const Piece& piece, bool render, const Done& done) override {
    doc_.Load(host::ToCp1252(piece.utf8));
    each_(input, piece, doc_);
    if (!render) {
      done("");
      return;
    }
    const host::Text8 back = doc_.Render();
    done(host::ToUtf8(back.text, back.kept));
  }
  void Drain(const Done&) override {}

 private:
  Document& doc_;
  std::function<void(const Input&, const Piece&, Document&)> each_;
};

}  // namespace

void ProcessInput(const Input& input, InputFile& file, PieceRunner& runner, std::ostream* out,
                  const std::function<void()>& written) {
  PieceReader reader(file.stream(), input.name);
  Progress progress(input.name, file.stamp().regular ? static_cast<std::uint64_t>(file.stamp().bytes) : 0);
  const PieceRunner::Done done = [&](const std::string& text) {
    if (out == nullptr) return;
    *out << text;
    if (written) written();
  };
  Piece piece;
  bool first = true;
  while (reader.Next(piece)) {
    if (first && out != nullptr && reader.bom()) *out << kBom;
    first = false;
    runner.Run(input, piece, out != nullptr, done);
    progress.Update(reader.bytes_read());
  }
  runner.Drain(done);
  // A text of nothing but its byte-order mark comes back as it was.
  if (first && out != nullptr && reader.bom()) *out << kBom;
}

void ProcessInput(const Input& input, InputFile& file, Document& doc, const std::function<void(const Piece&)>& each,
                  std::ostream* out, const std::function<void()>& written) {
  RunHere here(doc, [&](const Input&, const Piece& piece, Document&) { each(piece); });
  ProcessInput(input, file, here, out, written);
}

void ProcessInput(const Input& input, Document& doc, const std::function<void(const Piece&)>& each,
                  std::ostream* out) {
  InputFile file(input.is_stdin() ? "" : input.path.string(), input.name);
  ProcessInput(input, file, doc, each, out, {});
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
               const std::function<void(const Input&, const Piece&, Document&)>& each, HeldOutput* reports) {
  Document doc;
  RunHere here(doc, each);
  RunInputs(inputs, mode, output, out, here, reports);
}

void RunInputs(std::span<const Input> inputs, WriteBack mode, const std::string& output, std::ostream& out,
               PieceRunner& runner, HeldOutput* reports) {
  std::unique_ptr<OutputFile> shared;  // kOutput to a file
  if (mode == WriteBack::kOutput && !output.empty()) shared = std::make_unique<OutputFile>(output);
  // What goes to standard output, or to a device, waits until its input has
  // been read through: an input refused half-way has written nothing.
  std::ostream& direct = shared ? shared->stream() : out;
  const std::string direct_name = shared ? output : "standard output";
  HeldOutput held(direct, direct_name);
  const auto check_held = [&] {
    if (!held.stream()) throw host::ScriptError("cannot hold the output back: " + std::string(std::strerror(errno)));
  };
  for (const Input& input : inputs) {
    InputFile file(input.is_stdin() ? "" : input.path.string(), input.name);
    if (mode == WriteBack::kNone) {
      ProcessInput(input, file, runner, nullptr, {});
    } else if (mode == WriteBack::kOutput && shared && !shared->direct()) {
      ProcessInput(input, file, runner, &shared->stream(), [&] { shared->Check(); });
    } else if (mode == WriteBack::kOutput || input.is_stdin() || !file.stamp().regular) {
      // Standard input, a pipe or a FIFO is written back to the output.
      ProcessInput(input, file, runner, &held.stream(), check_held);
      held.Release();
      if (shared) shared->Check();
    } else {
      OutputFile back(input.path, file.stamp());
      ProcessInput(input, file, runner, &back.stream(), [&] { back.Check(); });
      back.Commit();
    }
    if (reports != nullptr) reports->Release();
  }
  if (shared) shared->Commit();
  if (mode != WriteBack::kNone) CheckWritten(out, "standard output");
}

int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, Ending ending) {
  Options o;
  try {
    o = ParseArgs(args, std::getenv("ZUN_DATA"));
  } catch (const UsageError& e) {
    err << "zun: " << e.what() << "\nTry 'zun help'.\n";
    return kExitUsage;
  }
  o.process_ends = ending == Ending::kProcessEnds;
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
