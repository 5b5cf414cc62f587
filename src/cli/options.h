// The command line of zun: the command, its inputs, the program's own
// switches and the user's language options, which go to the shared state.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/errors.h"
#include "host/zungl.h"

namespace cli {

// A command line that asks for something zun does not offer.
class UsageError : public host::ValueError {
 public:
  using host::ValueError::ValueError;
};

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;        // unreadable input, input that is not text, no dictionaries
inline constexpr int kExitUsage = 2;        // a command line zun does not understand

enum class Command { kHelp, kCheck, kTranslate, kConjugate, kDict, kMemory };

// One value of one language option, and what it sets in the shared state.
struct Choice {
  std::string_view option;  // the option's name, without "--"
  std::string_view value;
  void (*apply)(host::Zungl&);
  bool is_default;
  std::string_view help;    // on the option's first row: what it chooses
};
extern const std::span<const Choice> kChoices;

struct Options {
  Command command = Command::kHelp;
  std::string direction;           // of translate and memory add: "es-ca" or "ca-es"
  std::vector<std::string> files;  // "-" is standard input; none means standard input
  std::string data;                // the dictionary folder (--data, else ZUN_DATA)
  std::string output;              // translate --output: the file to write
  std::string memory;              // --memory: the sentence memory's folder (memory.h)
  bool json = false;
  bool fix = false;
  bool check = false;              // translate es-ca --check
  bool interactive = false;
  bool verbose = false;
  int jobs = 0;                    // check, translate --jobs: the processes run at once; 0 for the default
  bool process_ends = false;       // not an option: the program ends after the command (Ending)
  std::vector<const Choice*> choices;  // in the order given
  std::vector<std::string> second_renderings;  // --second-rendering: Spanish words, 8-bit
  std::string keep_open, keep_close;   // --keep-span: words around spans left untranslated (UTF-8)
  // conjugate and dict (reference.h).
  std::vector<std::string> words;  // the verb, or the word looked up (UTF-8)
  std::string lang;                // --lang: "ca" or "es"; "" for the default (Catalan)
  std::string bilingual;           // dict --bilingual: "es-ca" or "ca-es"
  bool list = false;               // --list: the whole list instead of one word
  bool by_ending = false;          // dict --list --by-ending: the list ordered by word endings
};

// Reads the arguments after the program name.  `env_data` is ZUN_DATA, or
// null.  Fails with a usage error naming what is wrong.
Options ParseArgs(std::span<const std::string_view> args, const char* env_data);

// Sets the language options in `z`: every option's default, then the choices
// in the order given.
void ApplyChoices(const Options& options, host::Zungl& z);

// The help text.
std::string UsageText();

}  // namespace cli
