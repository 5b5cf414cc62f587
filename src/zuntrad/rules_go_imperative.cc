#include "zuntrad/rules_go_imperative.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The imperative, the infinitive or the gerund with its pronoun and its
// Catalan: going away (with en), going to a goal (before "a"), and the same
// in the Valencian forms.
struct GoImperative {
  std::string_view spanish, away, to_goal, away_valencian, to_goal_valencian;
};
constexpr GoImperative kGoImperatives[] = {
    {"idos", "aneu-vos-en", "aneu", "aneu-vos-en", "aneu"},
    {"irme", "anar-me'n", "anar", "anar-me'n", "anar"},
    {"irnos", "anar-nos-en", "anar", "anar-nos-en", "anar"},
    {"iros", "anar-vos-en", "anar", "anar-vos-en", "anar"},
    {"irse", "anar-se'n", "anar", "anar-se'n", "anar"},
    {"irte", "anar-te'n", "anar", "anar-te'n", "anar"},
    {"vente", "vine", "vine", "vine", "vine"},
    {"vete", "vés-te'n", "vés", "vés-te'n", "vés"},
    {"vámonos", "anem-nos-en", "anem", "anem-nos-en", "anem"},
    {"váyanse", "vagin-se'n", "vagin", "vagen-se'n", "vagen"},
    {"váyase", "vagi-se'n", "vagi", "vaja-se'n", "vaja"},
    {"yéndome", "anant-me'n", "anant", "anant-me'n", "anant"},
    {"yéndonos", "anant-nos-en", "anant", "anant-nos-en", "anant"},
    {"yéndoos", "anant-vos-en", "anant", "anant-vos-en", "anant"},
    {"yéndose", "anant-se'n", "anant", "anant-se'n", "anant"},
    {"yéndote", "anant-te'n", "anant", "anant-te'n", "anant"},
};
static_assert(std::ranges::is_sorted(kGoImperatives, {}, &GoImperative::spanish));
constexpr std::string_view kIdos = "idos";
constexpr std::string_view kSpokenIdos = "iros";

// The words after a comma and ven before which ven is the command of venir
// that ends the sentence, or heads for a place or a purpose (si quieres,
// ven.; cuando puedas, ven a verme); ver in the present takes an object.
constexpr std::string_view kAfterVenir[] = {"!", ",", ".", "a", "acá", "al", "aquí", "conmigo", "pronto", "ya"};
static_assert(std::ranges::is_sorted(kAfterVenir));

// The words after which the going has a goal: vete a casa, vete al cine.
constexpr std::string_view kGoal[] = {"a", "al"};
static_assert(std::ranges::is_sorted(kGoal));

// The words before which ve opening a sentence is the command of ir: a
// goal, a purpose, a way of going or a second command (Ve a la cama: Vés al
// llit; ¡Ve a por él!; Ve para delante: Vés cap endavant; Ve y dile que
// venga: Vés i digues-li que vingui); ver in the present takes its object
// (Ve la tele: Veu la tele).
constexpr std::string_view kAfterIr[] = {"!",    ",",   ".",         "a",       "adelante", "al",
                                         "allá", "allí", "con",      "corriendo", "deprisa", "e",
                                         "hacia", "para", "rápido",  "tú",      "y",        "ya"};
static_assert(std::ranges::is_sorted(kAfterIr));

// The words that join ven to a command before it (Llámalo y ven: Crida'l i
// vine).
constexpr std::string_view kCommandLinks[] = {"e", "y"};
static_assert(std::ranges::is_sorted(kCommandLinks));

// The Spanish weak pronouns joined after a verb, each before the shorter one
// it ends with.
constexpr std::string_view kJoinedPronouns[] = {"las", "les", "los", "nos", "la", "le", "lo", "me", "os", "se", "te"};

// The Spanish word `word`, in small letters, is an infinitive with weak
// pronouns joined after it: cut of them it ends in r (verla, dármelo), where
// a command ends in its vowel (ábrela, cúbrelo).
bool InfinitiveWithPronouns(std::string_view word) {
  bool cut = false;
  for (bool again = true; again;) {
    again = false;
    for (const std::string_view pronoun : kJoinedPronouns) {
      if (word.size() > pronoun.size() + 1 && word.ends_with(pronoun)) {
        word.remove_suffix(pronoun.size());
        cut = again = true;
        break;
      }
    }
  }
  return cut && word.ends_with('r');
}

// The word `offset` places from the cursor, on the cursor's line, opens its
// sentence as the imperative of tú: its Spanish reads as one (Come), or the
// Catalan the first pass wrote carries its weak pronoun after it, which only
// an imperative, an infinitive or a gerund does, and is neither of the last
// two (Llámalo: Crida'l).  A Catalan verb in -re is a command where the
// Spanish is no infinitive (Ábrela: Obre-la; verla: veure-la).
bool CommandOfTuAt(long offset) {
  if (host::LineEndAfter(offset) || !OpensSentenceAt(offset)) return false;
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  // A set phrase the command opens may be written over a form the tables
  // read otherwise (date prisa: afanya't, not datar's date): its Catalan
  // tells, as below.
  if (TrEsVb(host::LCase(zungen::PalabraOri(offset)), reading) &&
      host::UCase(reading.Unpack<5>()[0].TextOr()) == std::string(host::VB_IMP) + "2")
    return true;
  const std::string catalan = host::LCase(zungl.paltext(offset));
  const std::size_t mark = catalan.find_first_of("-'");
  if (mark == std::string::npos || mark == 0) return false;
  const std::string_view verb = std::string_view(catalan).substr(0, mark);
  if (verb.ends_with('r') || verb.ends_with("nt")) return false;
  return !verb.ends_with("re") || !InfinitiveWithPronouns(host::LCase(zungen::PalabraOri(offset)));
}

}  // namespace

bool TrReVeteEtc() {
  auto row = std::ranges::lower_bound(kGoImperatives, zungl.paldic(0), {}, &GoImperative::spanish);
  if (row == std::end(kGoImperatives) || row->spanish != zungl.paldic(0)) return NO;
  // iros written with a capital where a sentence opens, or after ¡, is the
  // command of vosotros that speech writes for idos (Iros a casa: Aneu a
  // casa; ¡Iros!: Aneu-vos-en!).
  const std::string& written = zungl.paltext(0);
  if (row->spanish == kSpokenIdos &&
      ((OpensSentence() && host::LCaseChar(written[0]) != written[0]) || zungl.paltext(-1) == "¡"))
    row = std::ranges::lower_bound(kGoImperatives, kIdos, {}, &GoImperative::spanish);
  const bool to_goal = host::InListLowered(zungl.paldic(1), kGoal);
  const bool valencian = zungl.modalitat == "v";
  WriteCurrent(to_goal ? (valencian ? row->to_goal_valencian : row->to_goal)
                       : (valencian ? row->away_valencian : row->away));
  return SI;
}

bool TrReVen() {
  const bool goes_on = std::ranges::binary_search(kAfterVenir, zungl.paltext(1));
  // A command may end its line (Llámalo y ven).
  const bool ends = goes_on || host::LineEndAfter(0) || zungl.paltext(1).empty();
  const bool after_comma = zungl.paltext(-1) == "," && goes_on;
  const bool after_command =
      ends && std::ranges::binary_search(kCommandLinks, host::LCase(zungen::PalabraOri(-1))) && CommandOfTuAt(-2);
  if (!OpensSentence() && zungl.paltext(-1) != "¡" && !after_comma && !after_command) return NO;
  WriteCurrent("vine");
  return SI;
}

bool TrReVe() {
  if (!OpensSentence() && zungl.paltext(-1) != "¡") return NO;
  if (host::LineEndAfter(0) || !host::InListLowered(zungl.paltext(1), kAfterIr)) return NO;
  // para qué asks what for: the object of ver (Ve para qué sirve: Veu per a
  // què serveix).
  if (host::EqualIgnoringCase(zungl.paltext(1), "para") && host::EqualIgnoringCase(zungl.paltext(2), "qué")) return NO;
  WriteCurrent("vés");
  return SI;
}

}  // namespace zuntrad
