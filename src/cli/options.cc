/*
 * Turns the arguments of zun into an Options record, and later turns the language options of that
 * record into fields of the shared Zungl state. ParseArgs sorts arguments into options and
 * positional words, lets Parser store the options, then settles the command and its operands and
 * refuses combinations that make no sense. One static table of rows drives the language options
 * throughout: parsing keeps pointers to its rows, ApplyChoices calls their functions on the state,
 * and UsageText prints its names, values and help. What the parser refuses is thrown as
 * UsageError. ApplyChoices relies on checks made while parsing, such as a keep-span with both
 * words present.
 */
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "cli/memory.h"
#include "cli/reference.h"
#include "host/encoding.h"
#include "host/constants.h"
#include "host/text.h"
#include "zungen/catalog.h"

namespace cli {

namespace {

using host::Zungl;

// The language options, one row per value; an option's rows stand together,
// its help on the first.
constexpr Choice kChoiceRows[] = {
    {"variety", "central", [](Zungl& z) { z.modalitat = "c"; z.tbvbmodval = zungen::kVbModCentral; }, true,
     "the forms of Catalan written (valencian: also --inchoative ix, --subjunctive ara, --accents acute, "
     "--participles second, --level dialectal and --demonstratives este unless given; "
     "balearic: the central forms, and check takes es for the article and jo cant for jo canto too)"},
    {"variety", "valencian", [](Zungl& z) { z.modalitat = "v"; z.tbvbmodval = zungen::kVbModValencia; }, false, ""},
    {"variety", "balearic", [](Zungl& z) { z.modalitat = "b"; z.tbvbmodval = zungen::kVbModCentral; }, false, ""},
    {"level", "standard", [](Zungl& z) { z.optnoptimo = host::optstandard; }, true, "the language level aimed at"},
    {"level", "convergent", [](Zungl& z) { z.optnoptimo = host::optconvergent; }, false, ""},
    {"level", "dialectal", [](Zungl& z) { z.optnoptimo = host::optdialectal; }, false, ""},
    {"level", "other", [](Zungl& z) { z.optnoptimo = host::optaltres; }, false, ""},
    {"register", "formal", [](Zungl& z) { z.optnformal = host::optformal; }, true, "the register"},
    {"register", "very-formal", [](Zungl& z) { z.optnformal = host::optmoltformal; }, false, ""},
    {"register", "informal", [](Zungl& z) { z.optnformal = host::optpocformal; }, false, ""},
    {"demonstratives", "aquest", [](Zungl& z) { z.optdemostra = false; }, true, "aquest, aqueix or este, eixe"},
    {"demonstratives", "este", [](Zungl& z) { z.optdemostra = true; }, false, ""},
    {"past", "periphrastic", [](Zungl& z) { z.optpp = true; }, true, "the past tense: va cantar or cantà"},
    {"past", "simple", [](Zungl& z) { z.optpp = false; }, false, ""},
    {"inchoative", "eix", [](Zungl& z) { z.optincoac = false; }, true,
     "inchoative verbs: serveix, or servix where the tables hold it"},
    {"inchoative", "ix", [](Zungl& z) { z.optincoac = true; }, false, ""},
    {"accents", "grave", [](Zungl& z) { z.optacc = true; }, true, "cafè or café, in words written both ways"},
    {"accents", "acute", [](Zungl& z) { z.optacc = false; }, false, ""},
    {"subjunctive", "es", [](Zungl& z) { z.optpis = false; }, true, "imperfect subjunctive: cantés or cantara"},
    {"subjunctive", "ara", [](Zungl& z) { z.optpis = true; }, false, ""},
    {"plurals", "standard", [](Zungl& z) { z.optplu = false; }, true, "masculine plurals: standard or other"},
    {"plurals", "alternative", [](Zungl& z) { z.optplu = true; }, false, ""},
    {"participles", "first", [](Zungl& z) { z.optpart = false; }, true, "participles of the first or second model"},
    {"participles", "second", [](Zungl& z) { z.optpart = true; }, false, ""},
    {"place-names", "historical", [](Zungl& z) { z.opttop = false; }, true, "place names: historical or official"},
    {"place-names", "official", [](Zungl& z) { z.opttop = true; }, false, ""},
    {"option-checks", "no", [](Zungl& z) { z.optopconfig = false; }, true,
     "check the text against the options above (plurals, accents, participles, demonstratives, inchoative verbs)"},
    {"option-checks", "yes", [](Zungl& z) { z.optopconfig = true; }, false, ""},
    {"extra-checks", "no", [](Zungl& z) { z.exereglesdesact = false; }, true,
     "also the subjunctive, the past, place names and the register (also --option-checks yes unless given)"},
    {"extra-checks", "yes", [](Zungl& z) { z.exereglesdesact = true; }, false, ""},
    {"capitals", "no", [](Zungl& z) { z.optma = false; }, true,
     "check the use of capitals (also --option-checks yes unless given); in translation, put them right"},
    {"capitals", "yes", [](Zungl& z) { z.optma = true; }, false, ""},
    {"doublets", "no", [](Zungl& z) { z.optdsem = false; }, true,
     "report words often taken for others, with their glosses (also --option-checks yes unless given)"},
    {"doublets", "yes", [](Zungl& z) { z.optdsem = true; }, false, ""},
    {"unknown-words", "yes", [](Zungl& z) { z.optpades = 1; }, true, "report unknown words in lower case"},
    {"unknown-words", "no", [](Zungl& z) { z.optpades = 0; }, false, ""},
    {"unknown-names", "no", [](Zungl& z) { z.optnpdes = 0; }, true, "report unknown names and figures"},
    {"unknown-names", "yes", [](Zungl& z) { z.optnpdes = 1; }, false, ""},
};

// The defaults that an option's value brings to the options the user leaves
// unset: what a variety writes where the central one writes otherwise
// (Valencian servix, cantara, anglés, oferit, este), and the master switch of the
// option checks that the capital, the extra and the doublet checks run under.
struct ImpliedDefault {
  // The row takes effect when the last value the user gave for this option equals given_value; a
  // value that was itself implied by another row does not count.
  std::string_view given_option;
  std::string_view given_value;
  // The option that receives `value`, unless the user gave it any value at all, even its ordinary
  // default.
  std::string_view option;
  std::string_view value;
};
// Both `option` and `value` must name an existing row of kChoiceRows: ApplyChoices looks them up
// with FindChoice, which throws a usage error at run time for a pair it can't find. A misspelt
// given_option or given_value would simply never match.
constexpr ImpliedDefault kImpliedDefaults[] = {
    {"variety", "valencian", "inchoative", "ix"},
    {"variety", "valencian", "subjunctive", "ara"},
    {"variety", "valencian", "accents", "acute"},  // anglés, café, vosté
    {"variety", "valencian", "participles", "second"},  // oferit, complit
    // Este, eixe and vos (vos ho dic), the variety's own, in checking and
    // in translation alike.
    {"variety", "valencian", "demonstratives", "este"},
    // The variety's own lemmas, marked dialectal: xiquet, eixir, and the
    // renderings hui and huit of hoy and ocho.
    {"variety", "valencian", "level", "dialectal"},
    {"capitals", "yes", "option-checks", "yes"},
    {"extra-checks", "yes", "option-checks", "yes"},
    {"doublets", "yes", "option-checks", "yes"},
};

// Spanish words with two Catalan renderings, each chosen by an option: the
// first unless --second-rendering names the word.
struct WordChoice {
  std::string_view word;  // 8-bit
  // Switches the state to the second rendering. There is no counterpart for the first one, so
  // without the option the state keeps what it held.
  void (*second)(Zungl&);
};
// The literals are in the code page, so that a word can be compared byte for byte with what To8
// returns. Upper case doesn't match: "Hoy" is not "hoy".
constexpr WordChoice kWordChoices[] = {
    {"así", [](Zungl& z) { z.optasi = 1; }},
    {"desarrollar", [](Zungl& z) { z.optdesarrollar = 1; }},
    {"hoy", [](Zungl& z) { z.opthoy = 1; }},
    {"ocho", [](Zungl& z) { z.optocho = 1; }},
    {"quinto", [](Zungl& z) { z.optquinto = 1; }},
    {"servicio", [](Zungl& z) { z.optservicio = 1; }},
    {"tener", [](Zungl& z) { z.opttener = true; }},
    {"ver", [](Zungl& z) { z.optver = true; }},
};
// A new word has to go in at its place in byte order, or the build stops here. An accented letter
// sorts after the plain ones, as its 8-bit value is higher.
static_assert(std::ranges::is_sorted(kWordChoices, {}, &WordChoice::word));

bool IsChoiceOption(std::string_view name) {
  return std::ranges::any_of(kChoiceRows, [&](const Choice& c) { return c.option == name; });
}

// Returns a reference into the static table, so callers may keep its address for as long as the
// program runs. A value that doesn't fit raises a usage error listing those that do: `--past old`
// gives "--past: 'old' is none of periphrastic, simple".
const Choice& FindChoice(std::string_view option, std::string_view value) {
  for (const Choice& c : kChoiceRows) {
    if (c.option == option && c.value == value) return c;
  }
  // Reached when no row matched. The list is gathered from the table, so a new value shows up in
  // the message without further work.
  std::string values;
  for (const Choice& c : kChoiceRows) {
    if (c.option != option) continue;
    values += values.empty() ? "" : ", ";
    values += c.value;
  }
  throw UsageError("--" + std::string(option) + ": '" + std::string(value) + "' is none of " + values);
}

// The program's own switches and the options that take a value.
constexpr std::string_view kFlags[] = {"by-ending", "check", "fix", "help", "interactive", "json", "list", "verbose"};
// Each name here needs its own branch in Parser::Set. Without one it would fall through to the
// language options and be refused there, with an empty list of values.
constexpr std::string_view kValued[] = {"bilingual", "data", "jobs", "keep-span", "lang", "memory", "output", "second-rendering"};
// These checks stop the build when a name is added out of alphabetical order.
static_assert(std::ranges::is_sorted(kFlags));
static_assert(std::ranges::is_sorted(kValued));
// Maps a letter to its long name, after which both spellings take the same path. Whether a letter
// takes a value follows from the list its long name stands in: "jobs" and "output" do, the other
// three don't.
constexpr std::array<std::pair<char, std::string_view>, 5> kShort = {
    {{'h', "help"}, {'i', "interactive"}, {'j', "jobs"}, {'o', "output"}, {'v', "verbose"}}};


// Converts an option's value to the code page the state works in. The conversion's own error is
// turned into a usage error that names the option, so the user sees which argument was at fault.
std::string To8(std::string_view option, std::string_view utf8) {
  try {
    return host::ToCp1252(utf8).text;
  } catch (const host::ValueError&) {
    throw UsageError("--" + std::string(option) + ": not UTF-8 text");
  }
}

// The number of --jobs: a whole number from 1 to kMaxJobs.
constexpr int kMaxJobs = 256;
// Zero is refused because Options::jobs uses 0 for "not given", which ParseArgs tests later.
int Jobs(std::string_view value) {
  int n = 0;
  // from_chars skips no blanks and takes no plus sign, and it reports an empty text or a number
  // too large for int through `ec`. It stops quietly at the first character that is no digit, so
  // for "4x" it yields 4 with `end` before the x; comparing `end` with the end of the value
  // catches that.
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (ec != std::errc() || end != value.data() + value.size() || n < 1 || n > kMaxJobs)
    throw UsageError("--jobs: '" + std::string(value) + "' is not a number of jobs from 1 to " + std::to_string(kMaxJobs));
  return n;
}

// Gathers the options while ParseArgs walks the arguments. It checks single values; whether
// options fit the command and each other is decided afterwards, once the command is known.
struct Parser {
  Options o;

  // Stores one option with its value; the name has already been found among the known ones. A
  // repeated plain option overwrites the earlier value, while second renderings and language
  // options pile up in the order given.
  void Set(std::string_view name, std::string_view value) {
    if (name == "data") {
      o.data = value;
    } else if (name == "output") {
      o.output = value;
    } else if (name == "memory") {
      o.memory = value;
    } else if (name == "jobs") {
      o.jobs = Jobs(value);
    } else if (name == "lang") {
      o.lang = value;
    } else if (name == "bilingual") {
      o.bilingual = value;
    } else if (name == "keep-span") {
      // Splits at the first comma, so OPEN can't hold one but CLOSE can: "a,b,c" gives "a" and
      // "b,c".
      const std::size_t comma = value.find(',');
      // Neither side may be empty. ApplyChoices depends on this, as it takes a non-empty keep_open
      // to mean that the option was given.
      if (comma == std::string_view::npos || comma == 0 || comma + 1 == value.size())
        throw UsageError("--keep-span needs OPEN,CLOSE: the words that open and close a span left untranslated");
      o.keep_open = value.substr(0, comma);
      o.keep_close = value.substr(comma + 1);
      // The result is dropped: Options keeps the two words in UTF-8, and ApplyChoices converts
      // them again. Converting here makes bad text fail as a usage error while the command line is
      // being read.
      To8(name, value);  // checks the text
    } else if (name == "second-rendering") {
      // Compared and stored in the code page, like the table; the error message turns the table's
      // words back into UTF-8 for the terminal.
      const std::string word = To8(name, value);
      if (!std::ranges::any_of(kWordChoices, [&](const WordChoice& w) { return w.word == word; })) {
        std::string known;
        for (const WordChoice& w : kWordChoices) known += (known.empty() ? "" : ", ") + host::ToUtf8(w.word);
        throw UsageError("--second-rendering: '" + std::string(value) + "' is none of " + known);
      }
      o.second_renderings.push_back(word);
    } else {
      // Keeps the address of the table row, not a copy. The order of the pushes matters, since
      // ApplyChoices lets a later value override an earlier one.
      o.choices.push_back(&FindChoice(name, value));
    }
  }

  // Expects a name from kFlags and ignores any other without a word, so a new switch needs both an
  // entry in that list and a line here.
  void Flag(std::string_view name) {
    if (name == "help") o.command = Command::kHelp;
    if (name == "fix") o.fix = true;
    if (name == "check") o.check = true;
    if (name == "interactive") o.interactive = true;
    if (name == "json") o.json = true;
    if (name == "verbose") o.verbose = true;
    if (name == "list") o.list = true;
    if (name == "by-ending") o.by_ending = true;
  }
};

}  // namespace

// Gives other sources a view of the table, which itself is local to this one.
const std::span<const Choice> kChoices = kChoiceRows;

// Works in two passes: the loop splits options from positional words wherever they stand, then the
// first positional word is read as the command. Options may therefore come before the command, as
// in `zun --json check a.txt`.
Options ParseArgs(std::span<const std::string_view> args, const char* env_data) {
  Parser p;
  std::vector<std::string_view> positional;
  // Remembered instead of returning at once, so the remaining arguments are still read and an
  // unknown option after --help is still an error.
  bool help = false;
  bool options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // A lone "-" is standard input, not an option. After "--" everything is positional, so a file
    // whose name starts with a dash can be given; an empty argument is positional too.
    if (options_end || arg == "-" || !arg.starts_with('-')) {
      positional.push_back(arg);
      continue;
    }
    // Only the first "--" is swallowed. A second one meets the test above and counts as a
    // positional word.
    if (arg == "--") {
      options_end = true;
      continue;
    }
    std::string name;
    std::optional<std::string_view> value;
    if (arg.starts_with("--")) {
      arg.remove_prefix(2);
      // Cuts at the first '=', so the value may contain more of them. `--past=simple` gives the
      // name "past" and the value "simple"; `--data=` gives an empty value, which is not the same
      // as none.
      const std::size_t eq = arg.find('=');
      name = arg.substr(0, eq);
      if (eq != std::string_view::npos) value = arg.substr(eq + 1);
    } else {
      // Short options are exactly one letter and can't be joined to a value or to each other:
      // "-j4" and "-iv" are looked up as '\0', which no row has, and so are unknown. Write "-j 4".
      const auto it = std::ranges::find(kShort, arg.size() == 2 ? arg[1] : '\0', &std::pair<char, std::string_view>::first);
      if (it == kShort.end()) throw UsageError("unknown option '" + std::string(arg) + "'");
      name = it->second;
    }
    // Switches are settled first because they must not consume the argument that follows.
    if (host::InList(name, kFlags)) {
      if (value) throw UsageError("--" + name + " takes no value");
      if (name == "help") help = true;
      p.Flag(name);
      continue;
    }
    // Tested before a value is sought, so a misspelt option at the end of the line is reported as
    // unknown and not as lacking a value.
    if (!host::InList(name, kValued) && !IsChoiceOption(name)) throw UsageError("unknown option '--" + name + "'");
    if (!value) {
      if (i + 1 == args.size()) throw UsageError("--" + name + " needs a value");
      // Takes the next argument whatever it looks like, so a value may begin with a dash. The
      // increment keeps the loop from reading it a second time.
      value = args[++i];
    }
    p.Set(name, *value);
  }

  Options& o = p.o;
  // Help wins over any command word, even an unknown one, and over the checks on combinations
  // below. A line with options but no command also ends here.
  if (help || positional.empty()) {
    o.command = Command::kHelp;
    return o;
  }
  const std::string_view command = positional.front();
  // From here on `positional` holds just the operands; the branches below take off what belongs to
  // the command itself, such as the direction of translate.
  positional.erase(positional.begin());
  if (command == "help") {
    o.command = Command::kHelp;
    return o;
  }
  if (command == "check") {
    o.command = Command::kCheck;
  } else if (command == "translate") {
    o.command = Command::kTranslate;
    if (positional.empty()) throw UsageError("translate needs a direction: es-ca or ca-es");
    o.direction = positional.front();
    positional.erase(positional.begin());
    if (o.direction != "es-ca" && o.direction != "ca-es")
      throw UsageError("unknown direction '" + o.direction + "': es-ca or ca-es");
  } else if (command == "memory") {
    o.command = Command::kMemory;
    // Gets `positional` by reference; what it leaves there becomes o.files further down.
    ParseMemoryCommand(positional, o);
  } else if (command == "conjugate" || command == "dict") {
    o.command = command == "conjugate" ? Command::kConjugate : Command::kDict;
  } else {
    throw UsageError("unknown command '" + std::string(command) + "'");
  }
  // The same leftover words are either words to look up or file names, depending on the command.
  // Just one of the two lists is filled.
  if (IsReferenceCommand(o.command)) {
    o.words.assign(positional.begin(), positional.end());
  } else {
    o.files.assign(positional.begin(), positional.end());
  }
  // Standard input can be read to its end only once. Looks at files alone, so the words of a
  // reference command are not affected.
  if (std::ranges::count(o.files, "-") > 1) throw UsageError("standard input ('-') named twice");

  // What goes with what.
  const bool check = o.command == Command::kCheck;
  const bool translate = o.command == Command::kTranslate;
  // The tests below recognise an option as given by its field differing from the default: true,
  // non-empty or non-zero. An empty value such as `--output=` thus counts as not given.
  if (o.json && !check && o.command != Command::kConjugate) throw UsageError("--json goes with check and conjugate");
  if (o.fix && !check) throw UsageError("--fix goes with check");
  if (o.check && !(translate && o.direction == "es-ca")) throw UsageError("--check goes with translate es-ca");
  if (!o.output.empty() && !translate) throw UsageError("--output goes with translate");
  if (o.jobs != 0 && !check && !translate) throw UsageError("--jobs goes with check and translate");
  if (!o.memory.empty() && !translate && o.command != Command::kMemory)
    throw UsageError("--memory goes with translate and memory");
  if (o.interactive && o.json) throw UsageError("--interactive and --json do not go together");
  if (o.fix && o.json) throw UsageError("--fix and --json do not go together");
  CheckReferenceOptions(o);
  // The environment is consulted last, so --data takes precedence over it. An empty --data lets
  // the environment variable through.
  if (o.data.empty() && env_data != nullptr) o.data = env_data;
  return o;
}

// Writes in layers, each overriding the one before: table defaults, defaults implied by other
// options, then the user's own choices. With `--variety valencian --accents grave` the first layer
// sets the central forms, the second brings "ix", "ara", "second", "este" and "dialectal" but
// skips "acute" because accents was given, and the third sets the variety and the grave accents.
// Second renderings and the kept span have no default layer: when not given, their fields in `z`
// stay as passed in.
void ApplyChoices(const Options& options, host::Zungl& z) {
  for (const Choice& c : kChoiceRows) {
    if (c.is_default) c.apply(z);
  }
  // An option given (its last value counts) brings its own defaults where
  // the user chose none.
  for (const ImpliedDefault& d : kImpliedDefaults) {
    // Searches from the end to find the value that will prevail. After `--variety valencian
    // --variety central` it finds "central", and none of the Valencian rows apply.
    const auto last = std::ranges::find_if(options.choices.rbegin(), options.choices.rend(),
                                           [&](const Choice* c) { return c->option == d.given_option; });
    if (last == options.choices.rend() || (*last)->value != d.given_value) continue;
    // Any mention by the user counts, whatever the value: `--capitals yes --option-checks no`
    // leaves the option checks off.
    const bool given = std::ranges::any_of(options.choices, [&](const Choice* o) { return o->option == d.option; });
    if (!given) FindChoice(d.option, d.value).apply(z);
  }
  // Must come after the implied defaults, and in the order given, so that the last value of a
  // repeated option stands.
  for (const Choice* c : options.choices) c->apply(z);
  // The translation rules know two sets of forms, the central and the
  // Valencian, and give the Valencian ones to any variety but the central.
  // Balearic is written with the central ones (meva, aquest, per comprar);
  // only the checker reads Balearic text on its own terms (es cotxe).
  if (options.command == Command::kTranslate && z.modalitat == "b") z.modalitat = "c";
  for (const std::string& word : options.second_renderings) {
    // Parsing admitted just the words in this table, in the same 8-bit form, so each finds its
    // row. Naming a word twice sets the same field again and changes nothing.
    for (const WordChoice& c : kWordChoices) {
      if (c.word == word) c.second(z);
    }
  }
  // Both words are present whenever the first is, as parsing refuses an empty side.
  if (!options.keep_open.empty()) {
    z.optnotradint = true;
    z.optnotradini = host::ToCp1252(options.keep_open).text;
    z.optnotradfi = host::ToCp1252(options.keep_close).text;
  }
}

// Builds the whole text in the code page and converts it once on return, so the literals and the
// table's help strings must not be converted on the way.
std::string UsageText() {
  std::string out =
      "usage: zun COMMAND [OPTIONS] [FILE...]\n"
      "\n"
      "Rule-based Spanish <-> Catalan translator and Catalan checker.  Text is read\n"
      "as UTF-8 from the files named, or from standard input when none is (or '-').\n"
      "\n"
      "commands:\n"
      "  help                   show this text\n"
      "  check [FILE...]        check Catalan text; each finding as\n"
      "                         FILE:LINE:COLUMN: message [word] -> alternative | ...\n"
      "  translate es-ca [FILE...]\n"
      "                         translate Spanish to Catalan\n"
      "  translate ca-es [FILE...]\n"
      "                         translate Catalan to Spanish\n"
      "  conjugate VERB         the full conjugation of a Catalan verb (--lang es: a\n"
      "                         Spanish one), standard or --variety valencian forms;\n"
      "                         --list: the verbs it knows\n"
      "  dict WORD              the monolingual dictionary's entries for WORD (Catalan;\n"
      "                         --lang es: Spanish); --bilingual es-ca|ca-es: the\n"
      "                         bilingual dictionary's; --list: all its headwords\n"
      "  memory add [es-ca|ca-es] FILE...\n"
      "                         add the sentence pairs of FILE (UTF-8, one a line: the\n"
      "                         sentence, a tab, its translation; '#' a number, '*' up\n"
      "                         to 7 words copied, '&' words translated) to the sentence\n"
      "                         memory that translate uses (default es-ca)\n"
      "\n"
      "options:\n"
      "  --data DIR             the dictionary folder (default: $ZUN_DATA, else the\n"
      "                         dictionaries built with zun)\n"
      "  --memory DIR           translate, memory: the folder of the sentence memory\n"
      "                         (default: the dictionary folder)\n"
      "  -o, --output FILE      translate: write the translation to FILE, replacing it\n"
      "                         only once the translation has succeeded\n"
      "  --check                translate es-ca: check the Catalan as it is written and\n"
      "                         put each finding right (apostrophes, contractions, weak\n"
      "                         pronouns, agreement); -v lists what it changed\n"
      "  --fix                  check: write each finding's proposal (or first\n"
      "                         alternative) into the text: each file over itself,\n"
      "                         standard input to standard output; an unknown word\n"
      "                         stays as written\n"
      "  --json                 check: report the findings as one JSON document;\n"
      "                         conjugate: the conjugation as one JSON document\n"
      "  --lang ca|es           conjugate, dict: the language (default ca)\n"
      "  --bilingual es-ca|ca-es\n"
      "                         dict: look in the bilingual dictionary of that direction\n"
      "  --list                 conjugate, dict: print the whole list instead of one word\n"
      "  --by-ending            dict --list: the monolingual list ordered by word endings\n"
      "  -i, --interactive      ask on the terminal at each finding or choice (check:\n"
      "                         the answers are written as --fix writes; translate\n"
      "                         --check still puts its findings right unasked)\n"
      "  -v, --verbose          report on standard error the choices made unasked, and\n"
      "                         how many words the sentence memory covered\n"
      "  -j, --jobs N           check, translate: work on N paragraphs at once, in N\n"
      "                         processes (default: the machine's cores, at most 8;\n"
      "                         one with -i or a sentence memory); the output is the\n"
      "                         same as with one\n"
      "  --keep-span OPEN,CLOSE leave the text between the words OPEN and CLOSE\n"
      "                         untranslated\n"
      "  --second-rendering WORD\n"
      "                         translate WORD (así, desarrollar, hoy, ocho, quinto,\n"
      "                         servicio, tener, ver) by its second Catalan rendering\n"
      "\n"
      "language options (default first):\n";
  // One round prints one option, covering all its rows; the step is the `i = j` at the end. This
  // needs the rows of an option to be adjacent, otherwise the option would be printed twice with
  // part of its values each time.
  for (std::size_t i = 0; i < std::size(kChoiceRows);) {
    const std::string_view option = kChoiceRows[i].option;
    std::string values;
    // Taken from the option's first row, so help text placed on a later row would never be shown.
    const std::string_view help = kChoiceRows[i].help;
    std::vector<std::string_view> ordered;
    std::size_t j = i;
    for (; j < std::size(kChoiceRows) && kChoiceRows[j].option == option; ++j) {
      if (kChoiceRows[j].is_default) {
        // Puts the default in front whichever row it stands on, as the heading promises "default
        // first".
        ordered.insert(ordered.begin(), kChoiceRows[j].value);
      } else {
        ordered.push_back(kChoiceRows[j].value);
      }
    }
    for (const std::string_view v : ordered) values += (values.empty() ? "" : "|") + std::string(v);
    std::string left = "  --" + std::string(option) + " " + values;
    out += left;
    // Help starts at column 40. "  --past periphrastic|simple" is 28 characters long and gets 12
    // blanks; "  --level standard|convergent|dialectal|other" has 45, so its help moves to a new
    // line indented by 40.
    out += left.size() < 40 ? std::string(40 - left.size(), ' ') : "\n" + std::string(40, ' ');
    out += help;
    out += '\n';
    i = j;
  }
  out +=
      "\n"
      "exit status: 0 done, 1 an input, output or dictionary problem, 2 a command line\n"
      "zun does not understand.\n";
  return host::ToUtf8(out);  // the text is written in the code page, as every literal
}

}  // namespace cli
