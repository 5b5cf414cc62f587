#include "zuntrad/name_words.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/code_words.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::lspals;
using host::zungl;

// The titles, in Catalan, that a surname follows.
constexpr std::string_view kTitlesBeforeSurname[] = {"doctor",    "doctora", "don",     "professor",
                                                     "professora", "senyor", "senyora", "senyoreta"};
static_assert(std::ranges::is_sorted(kTitlesBeforeSurname));

// How many names a surname may follow back to the first name (José Luis
// Rodríguez Zapatero).
constexpr int kLongestName = 4;

// The classes of the rules table that hold the Spanish first names and the
// surnames the dictionary reads as common words (Amparo: empara,
// Consuelo: consol; Baraja: baralla, Rubio: ros).
constexpr std::string_view kFirstNameClass = "ant";
constexpr std::string_view kSurnameClass = "ape";

// The Spanish articles, and their contractions, that no first name follows
// (el Premio Nobel de la Paz, del Pilar).
constexpr std::string_view kArticles[] = {"al", "del", "el", "la", "las", "los", "un", "una"};
static_assert(std::ranges::is_sorted(kArticles));

bool IsLetter(char c) { return host::LCaseChar(c) != host::UCaseChar(c); }
bool IsFigure(char c) { return c >= '0' && c <= '9'; }

bool InitialCapitalOnly(std::string_view word) {
  return word.size() > 1 && IsLetter(word[0]) && zuncorr::VerMayuscula(word) == host::TL_PRIMERAMAYUS;
}

// Whether `written` is a first name of the rules table, written with an
// initial capital.
bool IsFirstName(std::string_view written) {
  return InitialCapitalOnly(written) && zungen::VerReglaPalId(host::LCase(written), kFirstNameClass);
}

// Whether `written` is a surname of the rules table, written with an
// initial capital.
bool IsListedSurname(std::string_view written) {
  return InitialCapitalOnly(written) && zungen::VerReglaPalId(host::LCase(written), kSurnameClass);
}

// Whether the word at index `k` is a person's name: written in the source
// with an initial capital and a proper noun of the dictionary, or a word it
// does not know or a surname kept as written, after such a name.  A word
// the dictionary does not know alone is no name (Super Llanto).
bool IsPersonsName(long k, int depth) {
  if (k < 0 || depth > kLongestName) return false;
  const zunfr::infopal& r = lspals.colTx[static_cast<std::size_t>(k)];
  if (!InitialCapitalOnly(r.palori)) return false;
  const int part = TrPart(r.palori, 0, true).part & 255;
  if (part == host::PART_NOMPR || IsFirstName(r.palori)) return true;
  return (part == 0 || r.paltext == r.palori) && IsPersonsName(k - 1, depth + 1);
}

// The Spanish weak pronouns that stand between a subject and its verb
// (Amparo se cayó, Consuelo me lo dijo).
constexpr std::string_view kWeakPronouns[] = {"la", "las", "le", "les", "lo", "los", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kWeakPronouns));

// Whether the word `at` places after the cursor, on its line, is a finite
// verb form of the third person.
bool ThirdPersonAt(long at) {
  if (host::LineEndAfter(at - 1)) return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (!TrEsVb(host::LCase(zungen::PalabraOri(at)), cell)) return false;
  const std::string person = host::UCase(cell.Unpack<5>()[0].TextOr());
  return !host::IsNonFinitePerson(person) && person.ends_with('3');
}

// Whether the current word opens a sentence before one or two weak
// pronouns and their verb of the third person (Amparo se cayó ayer).
bool CapitalBeforePronounsAndVerb() {
  if (CapitalInsideSentence() || host::LineEndAfter(0)) return false;
  long at = 1;
  while (at <= 2 && !host::LineEndAfter(at - 1) && host::InList(zungen::PalabraOri(at), kWeakPronouns)) ++at;
  return at > 1 && ThirdPersonAt(at);
}

}  // namespace

bool CapitalInsideSentence() {
  if (!InitialCapitalOnly(zungl.paltext(0))) return false;
  // A line opens a message or a label of its own (Inglés, then Español on
  // the next line of a list of languages).
  if (host::LineEndAfter(-1)) return false;
  const std::string& before = zungl.paltext(-1);
  if (before == ",") return true;
  return !before.empty() && (IsLetter(before[0]) || IsFigure(before[0]));
}

bool FirstNameKept() {
  const bool surname = IsListedSurname(zungl.paltext(0));
  if (!surname && !IsFirstName(zungl.paltext(0))) return false;
  if (lspals.ipa >= 1 &&
      host::InListLowered(lspals.colTx[static_cast<std::size_t>(lspals.ipa - 1)].palori, kArticles))
    return false;
  if (CapitalInsideSentence()) return true;
  // Opening a sentence, a surname may be the common word, which a colour or
  // an adjective written as a noun is there (Moreno es el color de su pelo:
  // Bru és el color del seu cabell).
  if (surname) return false;
  // Opening a sentence, a name goes before its surname (Amparo García) or
  // its verb, with its weak pronouns or without (Consuelo llegó tarde,
  // Amparo se cayó ayer).
  return InitialCapitalOnly(zungen::PalabraOri(1)) || CapitalBeforeItsVerb() || CapitalBeforePronounsAndVerb();
}

bool SurnameAfterName() {
  if (!CapitalInsideSentence() || lspals.ipa < 1) return false;
  const long before = lspals.ipa - 1;
  // A proper noun of the dictionary goes on to the rules of names, unless
  // it is a common word too (Carlos Blanco, Pedro Rubio: the surnames that
  // the word blanco, rubio would translate).
  const std::string& written = zungl.paltext(0);
  if ((TrPart(written, 0, true).part & 255) == host::PART_NOMPR &&
      (TrPart(host::LCase(written), 0, true).part & 255) == host::PART_NOMPR)
    return false;
  // After a title, already Catalan: el senyor Blanco, la doctora Rubio.
  if (host::InListLowered(zungl.paltext(-1), kTitlesBeforeSurname)) return true;
  if (!InitialCapitalOnly(lspals.colTx[static_cast<std::size_t>(before)].paltext)) return false;
  return IsPersonsName(before, 1);
}

// The verb-form codes a command's name spells (rebase: rebasar, PRS3;
// archive: archivar, IMP3).
constexpr std::string_view kCommandCodes[] = {host::VB_IMP, "PRS"};

// What opens the arguments of a command after it, or ends its citation:
// an option, a placeholder, a colon, a quotation mark (git rebase
// --continue, git replace [-f], git archive: error, «git clone»).
constexpr std::string_view kArgumentOpenings = "-[<:'\"\xBB`";

// The dictionary knows no word, and no verb form, written as `word`.
bool UnknownWord(const std::string& word) {
  if ((TrPart(word, 0).part & 255) != 0) return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return !TrEsVb(word, cell);
}

// The word after the current one opens a command's arguments or is another
// word no dictionary knows (git notes add); or, when `at_line_end`, the
// line ends after it.
bool ArgumentsAfter(bool at_line_end) {
  const std::string& after = zungl.paltext(1);
  if (after.empty() || host::LineEndAfter(0)) return at_line_end;
  return kArgumentOpenings.find(after[0]) != std::string_view::npos ||
         (IsLetter(after[0]) && UnknownWord(host::LCase(after)));
}

namespace {

// Commands whose names the dictionary also holds as words (a commit, the
// status, a show, las notes), after their program's name or the command
// they belong to: git commit, git status, git notes show, git reflog
// expire, git help status stay as written wherever they stand.
struct ListedCommand {
  std::string_view after, command;
  auto operator<=>(const ListedCommand&) const = default;
};
constexpr ListedCommand kListedCommands[] = {
    {"fsmonitor--daemon", "status"}, {"git", "commit"}, {"git", "help"},  {"git", "notes"},
    {"git", "remote"},               {"git", "show"},   {"git", "status"}, {"git", "tag"},
    {"help", "status"},              {"multi-pack-index", "expire"},       {"notes", "show"},
    {"reflog", "expire"},            {"reflog", "show"}, {"remote", "show"}, {"stash", "show"},
};
static_assert(std::ranges::is_sorted(kListedCommands));

bool IsListedCommand(std::string_view after, std::string_view command) {
  return std::ranges::binary_search(kListedCommands, ListedCommand{after, command});
}

}  // namespace

bool CommandAfterProgram() {
  if (lspals.ipa < 1) return false;
  const auto& before = lspals.colTx[static_cast<std::size_t>(lspals.ipa - 1)];
  const std::string& word = zungl.paltext(0);
  if (word.size() < 2 || !host::IsLowerCase(word) || !host::IsLowerCase(before.palori) ||
      host::GapAfter(before.nordori) != host::Gap::kBlank)
    return false;
  if (IsListedCommand(before.palori, word)) return true;
  if (!zuncorr::NombreDePrograma(before.palori)) return false;
  // No form of another class (the forms hold a verb's infinitive only).
  if ((TrPart(word, 0).part & 255) != 0) return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  // A word the dictionary lacks at the end of a line may still be a Spanish
  // one the fallbacks read (cat desactualizadas).
  if (!TrEsVb(word, cell)) return ArgumentsAfter(false);
  const std::string person = host::UCase(cell.Unpack<5>()[0].TextOr());
  return std::ranges::any_of(kCommandCodes, [&](std::string_view code) { return person.starts_with(code); }) &&
         ArgumentsAfter(true);
}

bool CapitalBeforeItsVerb() {
  if (!InitialCapitalOnly(zungl.paltext(0)) || CapitalInsideSentence() || host::LineEndAfter(0)) return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (!TrEsVb(host::LCase(zungen::PalabraOri(1)), cell)) return false;
  const std::string person = host::UCase(cell.Unpack<5>()[0].TextOr());
  return !host::IsNonFinitePerson(person) && person.ends_with('3');
}

bool NameAfterPreposition() {
  if (!CapitalInsideSentence() || lspals.ipa < 1) return false;
  const std::string& before = lspals.colTx[static_cast<std::size_t>(lspals.ipa - 1)].palori;
  if (before.empty() || (TrPart(host::LCase(before), 0).part & 255) != host::PART_PREP) return false;
  const std::string word = host::LCase(zungl.paltext(0));
  // No form of another class (the forms hold a verb's infinitive only).
  if (const int part = TrPart(word, 0).part & 255; part != 0 && part != host::PART_VERB) return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (!TrEsVb(word, cell)) return false;
  const std::string person = host::UCase(cell.Unpack<5>()[0].TextOr());
  return !host::IsNonFinitePerson(person);
}

}  // namespace zuntrad
