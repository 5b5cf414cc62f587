/*
 * Checks the options of the two commands and runs each through the zunutil browsers, which leave
 * their answers in result files. Conjugate and Dict both start with a ReferenceRun, which sets
 * paths in the shared host::zungl and makes the folder for those files, so it must be built before
 * the first browser call and outlive the last read. Words go in as code page text and come out
 * through ToUtf8. Both commands count on CheckReferenceOptions having passed, since they use the
 * words and the language without testing them again.
 */
#include "cli/reference.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "cli/commands.h"
#include "cli/engine.h"
#include "cli/report.h"
#include "host/encoding.h"
#include "host/errors.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/record_text.h"
#include "zunutil/browsers.h"
#include "zunutil/result_files.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using host::Text8;
using host::ToCp1252;
using host::ToUtf8;

// The folder of a run's result files: made for the run, readable by the user
// alone, and removed with everything in it when the run ends.
class ResultFolder {
 public:
  // When this throws, no folder has been made, and the destructor does not run for an object that
  // was never completed.
  ResultFolder() {
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    if (ec) throw host::ScriptError("no folder for temporary files: " + ec.message() + " (see TMPDIR)");
    std::string pattern = (temp / "zun-results-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X of the pattern, so the pattern is the real
    // path only after this call.
    if (::mkdtemp(pattern.data()) == nullptr)  // mode 0700
      throw host::ScriptError("cannot make a folder for the result files: " + std::string(std::strerror(errno)));
    path_ = pattern;
  }
  // The error_code form keeps remove_all from throwing a filesystem error out of a destructor,
  // which would end the program when another exception is on its way.
  ~ResultFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ResultFolder(const ResultFolder&) = delete;
  ResultFolder& operator=(const ResultFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The dictionary folder of the run, the browsers' paths in it and the result
// files' folder, as zunutil's host sets them before it loads the module.
struct ReferenceRun {
  // Filled by UseDataFolder; Conjugate hands it to Dictionaries when it opens them.
  std::vector<const zungen::TableEntry*> missing_tables;
  // As a member it exists before the constructor's body runs, so its path can go into cfgPath, and
  // it is removed even when a later step of that body throws.
  ResultFolder results;

  // The order matters: the browser paths are built from bdsPath once the data folder has been
  // chosen, and cfgPath is set before Load. An empty --data stands for the default folder.
  ReferenceRun(const Options& o, std::string_view monolingual) {
    missing_tables = UseDataFolder(o.data.empty() ? DefaultDataFolder() : o.data);
    zunutil::SetBrowserPaths(host::zungl.bdsPath, monolingual);
    host::zungl.cfgPath = results.path().string();
    zunutil::Load();
  }
};

// An empty --lang counts as Catalan, as does "ca"; CheckReferenceOptions has turned away every
// other value.
bool Spanish(const Options& o) { return o.lang == "es"; }

// A file of the browsers that the dictionary folder must hold.
void Require(const std::string& path, std::string_view what) {
  // With an error code a missing or unreadable path yields false and not an exception, so either
  // ends in the message below.
  std::error_code ec;
  if (!fs::is_regular_file(path, ec))
    throw host::ScriptError("dictionary folder '" + host::zungl.bdsPath + "' has no " + std::string(what) + " (" +
                            fs::path(path).filename().string() +
                            "; scripts/build-dictionaries.sh, or tools/zunbrowse FOLDER, builds it)");
}

// A word of the command line in the code page.
std::string Word8(std::string_view utf8) {
  // Two failures are told apart: bytes that are not UTF-8 make the conversion throw, while
  // characters without a place in the code page are left in `kept`. Both are usage errors, and
  // both messages quote the word as it was typed.
  Text8 t;
  try {
    t = ToCp1252(utf8);
  } catch (const host::ValueError&) {
    throw UsageError("'" + std::string(utf8) + "' is not UTF-8 text");
  }
  if (!t.kept.empty()) throw UsageError("'" + std::string(utf8) + "' has characters the dictionaries cannot hold");
  return t.text;
}

// `list_file` names a result file, not the list itself; it must still be in the run's folder when
// this reads it.
void PrintList(std::ostream& out, const std::string& list_file) {
  for (const std::string& entry : zungen::ParseTextList(zunutil::ReadResult(list_file))) out << ToUtf8(entry) << '\n';
}

// False for an empty text, so a headword with nothing after its blank does not pass as numbered.
bool AllDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

bool IsReferenceCommand(Command command) { return command == Command::kConjugate || command == Command::kDict; }

// Throws at the first rule broken, so the order of the tests decides which message the user sees.
// Other commands are tested only for options that belong to conjugate and dict, then left alone.
void CheckReferenceOptions(const Options& o) {
  const bool conjugate = o.command == Command::kConjugate;
  const bool dict = o.command == Command::kDict;
  if (!conjugate && !dict) {
    if (!o.lang.empty()) throw UsageError("--lang goes with conjugate and dict");
    if (o.list) throw UsageError("--list goes with conjugate and dict");
    if (!o.bilingual.empty()) throw UsageError("--bilingual goes with dict");
    if (o.by_ending) throw UsageError("--by-ending goes with dict --list");
    return;
  }
  // An empty value means the option was not given, which both commands accept.
  if (!o.lang.empty() && o.lang != "ca" && o.lang != "es")
    throw UsageError("--lang: '" + o.lang + "' is none of ca, es");
  if (o.interactive) throw UsageError("--interactive goes with check and translate");
  if (!o.keep_open.empty() || !o.second_renderings.empty())
    throw UsageError("--keep-span and --second-rendering go with translate");
  if (conjugate) {
    if (!o.bilingual.empty()) throw UsageError("--bilingual goes with dict");
    if (o.by_ending) throw UsageError("--by-ending goes with dict --list");
    if (o.list && o.json) throw UsageError("--list and --json do not go together");
    if (o.list && !o.words.empty()) throw UsageError("conjugate --list takes no verb");
    // From here on a run without --list has exactly one word, which is what makes `words.front()`
    // valid below and in Conjugate. For "haver-hi" the dash is at 5, and the message suggests
    // "haver"; a dash at 0 leaves no verb to suggest and is let through.
    if (!o.list && o.words.size() != 1) throw UsageError("conjugate needs one verb: zun conjugate VERB");
    // An infinitive with its pronouns (haver-hi, adonar-se, anar-se'n) has no
    // model of its own: the stem would be cut from the pronoun's end.
    if (const std::size_t dash = o.list ? std::string::npos : o.words.front().find('-');
        dash != std::string::npos && dash > 0)
      throw UsageError("'" + o.words.front() + "' joins pronouns to the verb: conjugate takes the verb alone" +
                       " (zun conjugate " + o.words.front().substr(0, dash) + ")");
    return;
  }
  if (!o.bilingual.empty() && o.bilingual != "es-ca" && o.bilingual != "ca-es")
    throw UsageError("--bilingual: '" + o.bilingual + "' is none of es-ca, ca-es");
  // Since --lang is empty whenever --bilingual is given, Spanish() is false throughout a bilingual
  // run.
  if (!o.bilingual.empty() && !o.lang.empty())
    throw UsageError("--lang and --bilingual do not go together: the direction names the language");
  if (o.by_ending && (!o.list || !o.bilingual.empty()))
    throw UsageError("--by-ending goes with dict --list, of the monolingual dictionary");
  if (o.list && !o.words.empty()) throw UsageError("dict --list takes no word");
  // Several words are allowed here, unlike in conjugate: Dict joins them into one headword.
  if (!o.list && o.words.empty()) throw UsageError("dict needs a word: zun dict WORD");
}

// A conjugation is a flat sequence of labels and form lists. A label directly followed by Forms is
// a tense; a label followed by another label, or by nothing, is a heading. ConjugationJson reads
// it by the same rule, so a change to one belongs in the other.
std::string ConjugationTable(const zunutil::Conjugation& conjugation) {
  // Counted in bytes of the 8-bit text, where a byte is a character. With labels of 7 and 10
  // characters the width is 10, and they get 5 and 2 blanks, so both lists of forms start in the
  // same column.
  std::size_t width = 0;  // of the tense labels
  for (std::size_t i = 0; i + 1 < conjugation.size(); ++i)
    if (const auto* label = std::get_if<std::string>(&conjugation[i]);
        label != nullptr && std::holds_alternative<zunutil::Forms>(conjugation[i + 1]))
      width = std::max(width, label->size());
  std::string out;
  for (std::size_t i = 0; i < conjugation.size(); ++i) {
    const auto* label = std::get_if<std::string>(&conjugation[i]);
    // A list of forms is printed together with the label before it, so its own turn in the loop is
    // passed over.
    if (label == nullptr) continue;
    const auto* forms = i + 1 < conjugation.size() ? std::get_if<zunutil::Forms>(&conjugation[i + 1]) : nullptr;
    if (forms == nullptr) {  // a heading
      // Sets a blank line between moods but none at the top of the table.
      if (!out.empty()) out += '\n';
      out += ToUtf8(*label) + '\n';
      continue;
    }
    // The label is never longer than `width`, because the first loop measured exactly the labels
    // that reach this line; otherwise the unsigned subtraction could wrap round.
    std::string line = "  " + *label + std::string(width + 2 - label->size(), ' ');
    for (std::size_t f = 0; f < forms->size(); ++f) line += (f == 0 ? "" : ", ") + (*forms)[f];
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // Converted only after padding: in UTF-8 an accented letter takes two bytes and would upset
    // the count.
    out += ToUtf8(line) + '\n';
  }
  return out;
}

// The document is written as it goes, with no tree in between: `in_mood` says that a mood is open
// and has to be closed, `first_tense` whether the next tense needs a comma before it. `verb` is
// 8-bit text and is converted, `lang` is written as it is.
std::string ConjugationJson(std::string_view verb, std::string_view lang, const zunutil::Conjugation& conjugation) {
  std::ostringstream out;
  out << "{\"verb\": ";
  Json(out, ToUtf8(verb));
  out << ", \"language\": ";
  Json(out, lang);
  out << ", \"moods\": [";
  bool in_mood = false, first_tense = true;
  for (std::size_t i = 0; i < conjugation.size(); ++i) {
    const auto* label = std::get_if<std::string>(&conjugation[i]);
    if (label == nullptr) continue;
    const auto* forms = i + 1 < conjugation.size() ? std::get_if<zunutil::Forms>(&conjugation[i + 1]) : nullptr;
    if (forms == nullptr) {
      // A heading first closes the tenses and the object of the mood before it, if one is open.
      out << (in_mood ? "]},\n  " : "\n  ") << "{\"mood\": ";
      Json(out, ToUtf8(*label));
      out << ", \"tenses\": [";
      in_mood = true;
      first_tense = true;
      continue;
    }
    if (!in_mood) {  // tenses before any heading: a mood without a name
      out << "\n  {\"mood\": \"\", \"tenses\": [";
      in_mood = true;
    }
    out << (first_tense ? "\n    " : ",\n    ") << "{\"tense\": ";
    first_tense = false;
    Json(out, ToUtf8(*label));
    out << ", \"forms\": [";
    for (std::size_t f = 0; f < forms->size(); ++f) {
      if (f > 0) out << ", ";
      Json(out, ToUtf8((*forms)[f]));
    }
    out << "]}";
  }
  // The first "]}" closes the last mood and the second the document; without any mood only the
  // second is needed.
  out << (in_mood ? "]}\n]}\n" : "]}\n");
  return out.str();
}

// For "banc" it finds "banc" and "Banc 2", but not "banca" or "banc gran", whose remainder is not
// a blank and digits. Entries come back in the list's order and in their own spelling, ready to be
// looked up.
std::vector<std::string> EntriesOf(const std::vector<std::string>& list, std::string_view word) {
  const std::string wanted = host::LCase(word);
  std::vector<std::string> found;
  for (const std::string& entry : list) {
    const std::string lower = host::LCase(entry);
    if (lower == wanted ||
        (lower.size() > wanted.size() + 1 && lower.starts_with(wanted) && lower[wanted.size()] == ' ' &&
         AllDigits(std::string_view(lower).substr(wanted.size() + 1))))
      found.push_back(entry);
  }
  return found;
}

int Conjugate(const Options& o, std::ostream& out) {
  const ReferenceRun run(o, zunutil::kDicVornCatalan);
  // The language code that the zunutil calls below take: "c" for Spanish, "v" for Catalan.
  const std::string_view cv = Spanish(o) ? "c" : "v";
  if (o.list) {
    Require(Spanish(o) ? host::zungl.tb_v_auxvbscas : host::zungl.tb_v_auxvbsval, "verb list");
    // Verb returns a variant: for "_lista" the name of a result file, for a verb its Conjugation.
    // std::get throws if the other one is held.
    PrintList(out, std::get<std::string>(zunutil::Verb("_lista", cv)));
  } else {
    const std::string verb = host::LCase(Word8(o.words.front()));
    // Opened before the first lookup and closed after the last; the list above is printed without
    // it.
    Dictionaries dictionaries(run.missing_tables);
    // Asked before Verb, so that a word without a model ends in a clear message and not in a
    // table.
    if (!zunutil::ModelInf(verb, cv))
      throw host::ScriptError("'" + o.words.front() + "' is no verb of the " + (Spanish(o) ? "Spanish" : "Catalan") +
                              " dictionary with a conjugation model");
    const zunutil::Conjugation conjugation = std::get<zunutil::Conjugation>(zunutil::Verb(verb, cv));
    out << (o.json ? ConjugationJson(verb, Spanish(o) ? "es" : "ca", conjugation) : ConjugationTable(conjugation));
    dictionaries.Close();
  }
  // Flushing before the test brings out a failed write, such as a full disk, that would otherwise
  // stay hidden in the buffer while the command reported success.
  out << std::flush;
  if (!out) throw host::ScriptError("cannot write the output");
  return kExitOk;
}

int Dict(const Options& o, std::ostream& out) {
  const ReferenceRun run(o, Spanish(o) ? zunutil::kDicVornSpanish : zunutil::kDicVornCatalan);
  // The words "casa" and "gran" become the single request "casa gran". With --list there are no
  // words, and the empty request is not used.
  const std::string request = [&] {
    std::string words;
    for (const std::string& w : o.words) words += (words.empty() ? "" : " ") + w;
    return Word8(words);
  }();
  // The browser's list, and the entries of the word in it, each written to
  // its definition file and printed.
  std::function<std::string()> list;
  // `list` and `seek` return names of result files, so the code after the branch is the same for
  // both dictionaries. They refer to the two pointers below, which must live as long as they are
  // called.
  std::function<std::string(const std::string&)> seek;
  std::unique_ptr<zunutil::DicBil> bilingual;
  std::unique_ptr<zunutil::DicVorn> monolingual;
  if (!o.bilingual.empty()) {
    // Both tables are required whichever direction is asked for.
    Require(host::zungl.tb_dicbilcv_LemaOrdLema, "bilingual dictionary");
    Require(host::zungl.tb_dicbilvc_LemaOrdLema, "bilingual dictionary");
    bilingual = std::make_unique<zunutil::DicBil>();
    const std::string tag = o.bilingual == "es-ca" ? "cv" : "vc";
    // `tag` is captured by copy because it ends with this block, while the function is called
    // after it.
    list = [&, tag] { return bilingual->Lista(tag); };
    seek = [&, tag](const std::string& entry) { return bilingual->Seek(entry, tag); };
  } else {
    Require(host::zungl.tb_dicvorn_LemaOrdLema, "monolingual dictionary");
    monolingual = std::make_unique<zunutil::DicVorn>();
    list = [&] { return monolingual->Lista(o.by_ending ? "amel" : ""); };
    seek = [&](const std::string& entry) { return monolingual->Seek(entry); };
  }
  if (o.list) {
    PrintList(out, list());
  } else {
    // A word with homographs yields several entries, each looked up and printed in turn.
    std::vector<std::string> entries = EntriesOf(zungen::ParseTextList(zunutil::ReadResult(list())), request);
    if (entries.empty()) entries.push_back(request);  // the browser says what it finds
    for (std::size_t i = 0; i < entries.size(); ++i) {
      std::string text = zunutil::ReadResult(seek(entries[i]));
      if (text.starts_with('\n')) text.erase(0, 1);  // the not-found text opens with a line feed
      if (!text.ends_with('\n')) text += '\n';
      // Every text ends with a line feed by now, so one more before the next entry leaves exactly
      // one blank line between them.
      out << (i == 0 ? "" : "\n") << ToUtf8(text);
    }
  }
  out << std::flush;
  if (!out) throw host::ScriptError("cannot write the output");
  return kExitOk;
}

}  // namespace cli
