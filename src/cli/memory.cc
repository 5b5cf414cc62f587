/*
 * Adds pairs of sentences to a stored memory and uses that memory to translate a loaded text.
 * Adding runs from ParseMemoryCommand through Memory to AddToMemoryFiles, which has
 * ReadMemoryPairs cut each line into an entry and writes only when no file had a fault.
 * Translating goes through SentenceMemory, which takes the words from host::lspals.colTx, passes
 * them sentence by sentence to zunfr::Frases and puts the result back in the same list. Both
 * halves use that shared word list, so parsing pairs overwrites whatever text was loaded there.
 */
#include "cli/memory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "cli/document.h"
#include "host/encoding.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zunfr/memory_file.h"
#include "zungen/direction.h"
#include "zungen/record_text.h"

namespace cli {

namespace fs = std::filesystem;

namespace {

bool IsGap(std::string_view w) { return w == "*" || w == "&"; }
// '#' is a wildcard but not a gap, so Unusable lets it start or end a sentence and only refuses it
// right after a gap: "# b * c" passes, "a b * #" does not.
bool IsWildcard(std::string_view w) { return w == "#" || IsGap(w); }

// The words of an 8-bit text as the word list cuts them.
zunfr::Words WordsOf(std::string text) {
  // Load leaves the cut words in the shared host::lspals, not in anything read from `doc`, so they
  // are copied out before the next call replaces them.
  Document doc;
  doc.Load({std::move(text), {}});
  zunfr::Words words;
  for (const zunfr::infopal& r : host::lspals.colTx) words.push_back(r.paltext);
  return words;
}

// Why the memory could never use the entry as written; "" when it can.
std::string Unusable(const zunfr::Entry& e) {
  // The caller must have ruled out an empty sentence, since src[0] is read without a check.
  const zunfr::Words& src = e.frori;
  if (IsGap(src[0])) return "the sentence starts with a gap: entries are found by their first words";
  if (src.size() > 1 && IsGap(src[1])) return "a gap needs two words before it: the memory never finds it after one";
  for (std::size_t i = 0; i < src.size(); ++i) {
    if (!IsGap(src[i])) continue;
    // This test comes before the next one so that src[i + 1] exists when it is read.
    if (i + 1 == src.size()) return "a gap ends the sentence: it needs a word after it to close it";
    if (IsWildcard(src[i + 1])) return "the word after a gap closes it, and cannot be a wildcard";
  }
  // Each kind of wildcard is counted on its own: with the sentence "a b * c", the translation "x *
  // y *" uses two '*' where one is caught and is refused, and "x & y" is refused too, because a
  // '*' does not make up for a '&'. Using fewer than the sentence catches is allowed.
  for (const std::string_view w : {"#", "*", "&"}) {
    const auto used = std::ranges::count(e.frmeta, w), caught = std::ranges::count(src, w);
    if (used > caught)
      return "the translation has " + std::to_string(used) + " '" + std::string(w) + "' but the sentence " +
             std::to_string(caught);
  }
  return "";
}

// A direction other than "ca-es" gets the es-ca file.
const char* FileOf(const std::string& direction) {
  return direction == "ca-es" ? zunfr::kFileCaEs.data() : zunfr::kFileEsCa.data();
}

// Sentence ends: the word after which a new sentence starts, and the
// closing marks that still belong to the sentence before.
constexpr std::string_view kSentenceEnds[] = {"!", ".", "?", "\x85"};  // … is 0x85
constexpr std::string_view kClosingMarks = ")]}\"'\xBB\x94\x92";       // » ” ’

}  // namespace

// May return an empty string when no folder is known; AddToMemoryFiles turns that into an error.
std::string MemoryFolder(const Options& o) {
  if (!o.memory.empty()) return o.memory;
  return o.data.empty() ? DefaultDataFolder() : o.data;
}

// A bad line adds one message to `faults` and is left out of the result, and reading goes on, so
// one pass reports the faults of the whole text. The caller decides whether the good pairs are
// still used.
std::vector<MemoryPair> ReadMemoryPairs(std::string_view text, const std::string& name,
                                        std::vector<std::string>& faults) {
  std::vector<MemoryPair> pairs;
  long number = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // Steps over the newline. For a last line without one, `end` is text.size() and `pos` goes one
    // past it, which ends the loop.
    pos = end + 1;
    // Counted before blank lines are skipped, so that the number in a message matches the line in
    // the user's file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    const std::string where = name + ":" + std::to_string(number);
    auto fault = [&](const std::string& why) { faults.push_back(where + ": " + why); };
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      fault("no tab between the sentence and its translation");
      continue;
    }
    if (line.find('\t', tab + 1) != std::string_view::npos) {
      fault("more than one tab: one sentence and one translation a line");
      continue;
    }
    host::Text8 source, target;
    try {
      source = host::ToCp1252(line.substr(0, tab));
      target = host::ToCp1252(line.substr(tab + 1));
    } catch (const host::ValueError&) {
      fault("not UTF-8 text");
      continue;
    }
    // `kept` holds what had no place in the 8-bit text; an entry stored without those characters
    // would differ from what the user wrote.
    if (!source.kept.empty() || !target.kept.empty()) {
      fault("a character that the translator's code page lacks");
      continue;
    }
    MemoryPair pair{{WordsOf(std::move(source.text)), WordsOf(std::move(target.text))}, where};
    // The emptiness tests must stay ahead of Unusable, which reads the first word.
    if (pair.entry.frori.empty()) {
      fault("no sentence before the tab");
    } else if (pair.entry.frmeta.empty()) {
      fault("no translation after the tab");
    } else if (const std::string why = Unusable(pair.entry); !why.empty()) {
      fault(why);
    } else {
      pairs.push_back(std::move(pair));
    }
  }
  return pairs;
}

// All or nothing: the memory file is touched only after every input has been read without a fault,
// so a user can correct the lines named and run the same command again.
int AddToMemoryFiles(const std::string& folder, const std::string& direction, std::span<const std::string> files,
                     std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (folder.empty()) throw host::ScriptError("no memory folder: give --memory DIR or --data DIR");
  if (!fs::is_directory(folder, ec)) throw host::ScriptError("memory folder '" + folder + "' is not a folder");
  std::vector<std::string> faults;
  std::vector<zunfr::Entry> entries;
  for (const std::string& file : files) {
    std::string text;
    if (file == "-") {
      text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
      CheckReadable({file, fs::path(file)});
      std::ifstream in(file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Checked on the whole file, before the byte-order mark is removed, so the offset reported
    // counts from the file's true first byte. The other files are still read for their own faults.
    if (const std::optional<host::TextFault> bad = host::FindTextFault(text)) {
      faults.push_back(file + ": not UTF-8 text (byte " + std::to_string(bad->offset) + ")");
      continue;
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // a byte-order mark
    for (MemoryPair& p : ReadMemoryPairs(text, file, faults)) entries.push_back(std::move(p.entry));
  }
  if (!faults.empty()) {
    for (const std::string& f : faults) err << f << '\n';
    err << "zun: " << faults.size() << (faults.size() == 1 ? " fault" : " faults")
        << ": nothing was added to the memory\n";
    return kExitError;
  }
  const std::string path = (fs::path(folder) / FileOf(direction)).string();
  const zunfr::AddReport r = zunfr::AddToMemory(path, entries);
  out << path << ": " << r.added << " added, " << r.replaced << " replaced, " << r.total << " entries\n";
  return kExitOk;
}

// Takes its words off the front of `positional` and leaves the files there: "add ca-es pairs.txt"
// leaves "pairs.txt". A file named exactly "es-ca" or "ca-es" in first place is taken as the
// direction.
void ParseMemoryCommand(std::vector<std::string_view>& positional, Options& o) {
  if (positional.empty() || positional.front() != "add")
    throw UsageError("memory needs what to do: memory add [es-ca|ca-es] FILE...");
  positional.erase(positional.begin());
  o.direction = "es-ca";
  if (!positional.empty() && (positional.front() == "es-ca" || positional.front() == "ca-es")) {
    o.direction = positional.front();
    positional.erase(positional.begin());
  }
  if (positional.empty()) throw UsageError("memory add needs a file of sentence pairs");
}

int Memory(const Options& o, std::ostream& out, std::ostream& err) {
  return AddToMemoryFiles(MemoryFolder(o), o.direction, o.files, out, err);
}

namespace {

// The folder of a translation run's sentence memory.
std::string RunMemoryFolder(const Options& o) { return o.memory.empty() ? host::zungl.bdsPath : o.memory; }

}  // namespace

// With the error code passed, a path that cannot be examined counts as no memory instead of
// throwing.
bool HasSentenceMemory(const Options& o, bool from_catalan) {
  std::error_code ec;
  return fs::exists(fs::path(RunMemoryFolder(o)) / (from_catalan ? zunfr::kFileCaEs : zunfr::kFileEsCa), ec);
}

SentenceMemory::SentenceMemory(const Options& o, bool from_catalan)
    : dtr_(from_catalan ? host::zungl.dtrvalcas : host::zungl.dtrcasval) {
  const std::string folder = RunMemoryFolder(o);
  if (!o.memory.empty() && !fs::is_directory(o.memory))
    throw host::ScriptError("memory folder '" + o.memory + "' is not a folder");
  // Without a memory file `frases_` stays null, and Translate and Summary use it unchecked: call
  // them only where HasSentenceMemory is true.
  if (!HasSentenceMemory(o, from_catalan)) return;
  frases_ = std::make_unique<zunfr::Frases>(folder);
  frases_->BdClone(dtr_);
}

SentenceMemory::~SentenceMemory() = default;

void SentenceMemory::Translate() {
  if (host::zungl.dtractual != dtr_) zungen::BdClone(dtr_);
  zunfr::Tuples words;
  for (const zunfr::infopal& r : host::lspals.colTx)
    words.push_back({r.paltext, r.nordori, r.carfinpal, r.italica, r.italicaori});
  std::vector<zunfr::infopal> translation;
  // Cuts one sentence per turn, as the half-open range from `start` to `end`. For "Hola", ".",
  // "»", "Adiós" the first is 0 to 3, and the next, with no mark to end it, runs to the end of the
  // list. At least one word is taken each time, so the loop ends; a second end mark in a row makes
  // a sentence of its own.
  for (std::size_t start = 0; start < words.size();) {
    std::size_t end = start;
    while (end < words.size() && !host::InList(words[end].paltext, kSentenceEnds)) ++end;
    if (end < words.size()) ++end;  // the mark ends its sentence
    while (end < words.size() && words[end].paltext.size() == 1 &&
           kClosingMarks.find(words[end].paltext[0]) != std::string_view::npos)
      ++end;
    // npalfr is a running total, so only its growth over this one call tells whether a stored
    // sentence was used: 12 before and 17 after means it was.
    const long covered = frases_->npalfr;
    const zunfr::ResultPair r = frases_->Traduce(dtr_, zunfr::Tuples(words.begin() + static_cast<long>(start),
                                                                     words.begin() + static_cast<long>(end)));
    // A stored translation is numbered from the first source word it stands
    // for, not word by word: its words are written back as words the run
    // put in, each spaced from the next, rather than in the source words'
    // places.
    const bool stored = frases_->npalfr > covered;
    for (const host::WordTuple& t : r.first) {
      zunfr::infopal record = host::lspals.MakeRecord(t.paltext);
      record.nordori = static_cast<std::int32_t>(t.nordori);
      record.carfinpal = t.carfinpal;
      record.italica = static_cast<std::int16_t>(t.italica);
      record.italicaori = static_cast<std::int16_t>(t.italicaori);
      if (!stored) record.palori = t.paltext;
      translation.push_back(std::move(record));
    }
    start = end;
  }
  // The shared list is replaced only once the last sentence is done, so an exception from Traduce
  // leaves the source words in place.
  host::lspals.colTx = std::move(translation);
  host::lspals.ipa = 0;
}

std::string SentenceMemory::Summary() const {
  std::string out = "memory: " + std::to_string(frases_->npalfr) + " words from stored sentences, " +
                    std::to_string(frases_->npalstd) + " word by word";
  if (frases_->nmalos > 0) out += " (" + std::to_string(frases_->nmalos) + " damaged entries passed over)";
  return out;
}

}  // namespace cli
