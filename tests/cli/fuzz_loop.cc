// A fuzz loop over zun's translation and checking: texts made at random
// (from a fixed seed, so that a run can be repeated) of Spanish and Catalan
// words, the marks and apostrophes the rules look at, line breaks, blanks,
// characters the code page lacks and pieces of words, run through the built
// program in batches of files, one run a command:
//   translate es-ca, translate ca-es, translate es-ca --check, check and
//   check --fix.
// Every run must end with status 0 and nothing on standard error (a crash or
// a sanitizer's finding ends it otherwise), write UTF-8, keep every line
// break of its input, and report findings only at places of the inputs.
// When a batch fails, its files are run one by one and the first that fails
// is printed, with the folder that keeps them.
//   fuzz_loop [--runs N] [--seed S] [--data DIR]
// CTest runs it for a short fixed number of texts; run it by hand for more.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "host/encoding.h"
#include "run_zun.h"

namespace {

namespace fs = std::filesystem;
using testing_host::RunZun;
using testing_host::ZunRun;

// The pieces texts are made of (UTF-8): words of both languages that the
// rules rewrite, contract, elide or delete, and words no dictionary holds.
constexpr std::u8string_view kWords[] = {
    u8"el", u8"la", u8"los", u8"las", u8"lo", u8"de", u8"del", u8"a", u8"al", u8"en", u8"y", u8"o", u8"que", u8"se", u8"le", u8"me", u8"nos", u8"no",
    u8"un", u8"una", u8"es", u8"son", u8"casa", u8"hombre", u8"niño", u8"niños", u8"agua", u8"escuela", u8"pueblo", u8"mercado", u8"comen",
    u8"manzanas", u8"rojas", u8"grande", u8"bonita", u8"llega", u8"rápidamente", u8"mirarte", u8"dámelo", u8"Vámonos", u8"hay",
    u8"tengo", u8"hemos", u8"comido", u8"visto", u8"debe", u8"echar", u8"menos", u8"bien", u8"muy", u8"libro", u8"nuevo", u8"ayer",
    u8"els", u8"les", u8"l'home", u8"d'aigua", u8"l’escola", u8"s'ha", u8"m'ho", u8"n'hi", u8"porta'm", u8"dóna-li", u8"donar-se",
    u8"anar‐hi", u8"és", u8"nens", u8"mengen", u8"pomes", u8"vermelles", u8"gran", u8"bonica", u8"arriba", u8"ciutat", u8"ahir",
    u8"va", u8"comprar", u8"llibre", u8"nou", u8"tren", u8"col·lecció", u8"d'en", u8"d'Aro", u8"Platja", u8"Sant", u8"Joan",
    u8"d'Alacant", u8"d'afr’ontar", u8"O'Donnell", u8"'casa'", u8"casa'", u8"exalumno", u8"exministre", u8"perdio", u8"madrid",
    u8"xq", u8"zzz", u8"qwrtp", u8"1984", u8"3,5", u8"1.000.000", u8"2-1.", u8"www.example.org", u8"nom@example.org",
    u8"http://a.b/c?d", u8"EL", u8"ÁRBOL", u8"L'ARBRE", u8"Él", u8"Ell", u8"casa-", u8"ment", u8"pre-", u8"vi", u8"sí", u8"què",
};
constexpr std::u8string_view kMarks[] = {
    u8".", u8",", u8";", u8":", u8"!", u8"?", u8"¡", u8"¿", u8"«", u8"»", u8"“", u8"”", u8"‘", u8"’", u8"'", u8"\"", u8"(", u8")", u8"[", u8"]",
    u8"-", u8"—", u8"–", u8"…", u8"%", u8"/", u8"·", u8"&", u8"*", u8"#",
};
constexpr std::u8string_view kGaps[] = {u8" ", u8" ", u8" ", u8"  ", u8"\t", u8"\n", u8"\n", u8"\r\n", u8"\n\n", u8"\u00A0", u8" \n  "};
constexpr std::u8string_view kForeign[] = {u8"😀", u8"👍", u8"ж", u8"中文", u8"\u0301", u8"\u2010", u8"\u2011", u8"\uFFFD", u8"\u0085"};

class Maker {
 public:
  explicit Maker(unsigned seed) : rng_(seed) {}

  std::string Text() {
    std::string text;
    if (Chance(30)) text += "\xEF\xBB\xBF";  // a byte-order mark
    const int pieces = Below(40);
    for (int i = 0; i < pieces; ++i) {
      const int kind = Below(100);
      if (kind < 55) {
        text += Word();
      } else if (kind < 70) {
        text += Pick(kMarks);
      } else if (kind < 93) {
        text += Pick(kGaps);
      } else if (kind < 97) {
        text += Pick(kForeign);
      } else {
        text += LongWord();
      }
    }
    if (Chance(2)) text += "\n";
    return text;
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int one_in) { return Below(one_in) == 0; }
  template <std::size_t N>
  std::string Pick(const std::u8string_view (&list)[N]) {
    const std::u8string_view w = list[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    return std::string(reinterpret_cast<const char*>(w.data()), w.size());
  }

  // A word of the list, at times in capitals or with a capital, cut, or
  // joined to the next.
  std::string Word() {
    std::string w = Pick(kWords);
    switch (Below(12)) {
      case 0:
        std::transform(w.begin(), w.end(), w.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
        break;
      case 1:
        if (!w.empty() && w[0] >= 'a' && w[0] <= 'z') w[0] = static_cast<char>(w[0] - 32);
        break;
      case 2:
        w = Cut(w, static_cast<std::size_t>(Below(static_cast<int>(w.size()) + 1)));
        break;
      case 3:
        w += Pick(kWords);
        break;
      default:
        break;
    }
    return w;
  }

  std::string LongWord() {
    std::string w;
    const int letters = 20 + Below(400);
    while (static_cast<int>(w.size()) < letters) w += Cut(Pick(kWords), 4);
    return w;
  }

  // The first `n` bytes of `w`, less a character they would cut.
  static std::string Cut(std::string w, std::size_t n) {
    if (n < w.size()) w.resize(host::CompletePrefix(std::string_view(w).substr(0, n)));
    return w;
  }

  std::mt19937 rng_;
};

long LineBreaks(std::string_view text) { return std::count(text.begin(), text.end(), '\n'); }

struct Command {
  std::string name;
  std::vector<std::string> args;  // before --data
  bool in_place = false;          // check --fix: writes the files over themselves
  bool findings = false;          // standard output holds findings, one a line
};

const std::vector<Command> kCommands = {
    {"translate es-ca", {"translate", "es-ca"}},
    {"translate ca-es", {"translate", "ca-es"}},
    {"translate es-ca --check", {"translate", "es-ca", "--check"}},
    {"check", {"check"}, false, true},
    {"check --fix", {"check", "--fix"}, true},
};

// What is wrong with `command` run on `files` (whose texts are `texts`); ""
// when nothing is.
std::string Fault(const Command& command, const std::string& data, const std::string& folder,
                  const std::vector<std::string>& files, const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < files.size(); ++i) std::ofstream(files[i], std::ios::binary) << texts[i];
  std::vector<std::string> args = command.args;
  args.insert(args.end(), {"--data", data});
  args.insert(args.end(), files.begin(), files.end());
  testing_host::ZunOptions options;
  options.seconds = 600;
  const ZunRun r = RunZun(folder, args, options);
  if (r.status != 0) {
    return "status " + std::to_string(r.status) + (r.signal != 0 ? " (signal " + std::to_string(r.signal) + ")" : "") +
           ": " + r.err.substr(0, 4000);
  }
  if (!r.err.empty()) return "standard error: " + r.err.substr(0, 4000);
  long breaks = 0;
  for (const std::string& t : texts) breaks += LineBreaks(t);
  if (command.in_place) {
    for (std::size_t i = 0; i < files.size(); ++i) {
      std::ifstream in(files[i], std::ios::binary);
      const std::string fixed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (host::FindTextFault(fixed)) return files[i] + ": not UTF-8 once fixed";
      if (LineBreaks(fixed) != LineBreaks(texts[i]))
        return files[i] + ": " + std::to_string(LineBreaks(texts[i])) + " line breaks, " +
               std::to_string(LineBreaks(fixed)) + " once fixed";
    }
    return "";
  }
  if (host::FindTextFault(r.out)) return "standard output is not UTF-8";
  if (command.findings) {
    // FILE:LINE:COLUMN: message, at a line the file has.
    static const std::regex finding(R"(^(.*):([0-9]+):([0-9]+): .*$)");
    std::size_t at = 0;
    while (at < r.out.size()) {
      const std::size_t end = r.out.find('\n', at);
      const std::string line = r.out.substr(at, end == std::string::npos ? std::string::npos : end - at);
      at = end == std::string::npos ? r.out.size() : end + 1;
      std::smatch m;
      if (!std::regex_match(line, m, finding)) return "a finding not in its form: " + line;
      const auto file = std::find(files.begin(), files.end(), m[1].str());
      if (file == files.end()) return "a finding of no input: " + line;
      const long lines = LineBreaks(texts[static_cast<std::size_t>(file - files.begin())]) + 1;
      if (std::stol(m[2].str()) < 1 || std::stol(m[2].str()) > lines) return "a finding past the input's lines: " + line;
    }
    return "";
  }
  if (LineBreaks(r.out) != breaks)
    return std::to_string(breaks) + " line breaks in, " + std::to_string(LineBreaks(r.out)) + " out";
  return "";
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 500;
  unsigned seed = 30;
  std::string data = ZUN_SAMPLE_DATA;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--runs") {
      runs = std::atol(argv[i + 1]);
    } else if (flag == "--seed") {
      seed = static_cast<unsigned>(std::atol(argv[i + 1]));
    } else if (flag == "--data") {
      data = argv[i + 1];
    } else {
      std::cerr << "usage: fuzz_loop [--runs N] [--seed S] [--data DIR]\n";
      return 2;
    }
  }
  const fs::path folder = fs::temp_directory_path() / ("zun-fuzz-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // The dictionaries in a folder of the loop's own: the runs write their
  // user tables beside them.
  fs::copy(data, folder / "data", fs::copy_options::recursive);
  const std::string own_data = (folder / "data").string();

  Maker maker(seed);
  constexpr long kBatch = 100;
  long done = 0;
  while (done < runs) {
    const long n = std::min(kBatch, runs - done);
    std::vector<std::string> files, texts;
    for (long i = 0; i < n; ++i) {
      files.push_back((folder / ("in" + std::to_string(done + i) + ".txt")).string());
      texts.push_back(maker.Text());
    }
    for (const Command& command : kCommands) {
      if (Fault(command, own_data, folder.string(), files, texts).empty()) continue;
      for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string fault = Fault(command, own_data, folder.string(), {files[i]}, {texts[i]});
        if (fault.empty()) continue;
        std::cerr << "fuzz_loop: zun " << command.name << " on text " << done + static_cast<long>(i) << " (seed "
                  << seed << "): " << fault << "\n  text: \"" << Escaped(texts[i]) << "\"\n  kept in " << files[i]
                  << '\n';
        return 1;
      }
      std::cerr << "fuzz_loop: zun " << command.name << " fails on the batch from text " << done
                << " but on none of its texts alone: "
                << Fault(command, own_data, folder.string(), files, texts) << "\n  kept in " << folder << '\n';
      return 1;
    }
    done += n;
  }
  fs::remove_all(folder);
  std::cout << "fuzz_loop: " << runs << " texts (seed " << seed << "), each through " << kCommands.size()
            << " commands: no fault\n";
  return 0;
}
