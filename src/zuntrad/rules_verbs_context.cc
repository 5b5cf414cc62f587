// Verbs that Catalan says with another verb in a construction shown by the
// words around them: ocurrir after "se" and a weak pronoun is acudir (se le
// ocurre -> se li acut), desarrollar with an activity as its object is
// exercir (l'activitat que desenvolupa -> l'activitat que exerceix;
// desarrolla una actividad -> exerceix una actividad).
//
// The words before the verb are Catalan already, the verb and the words
// after it still Spanish.  Only the verb is rewritten.
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_verbs_phrases.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// What a word before the verb must be.  The words one and two places back
// are read by their dictionary forms, those three and four back as written,
// in lower case.
enum class Before {
  kAny,
  kSe,            // "se", or "es" as the first pass writes it before a consonant
  kQue,           // "que"
  kActivity,      // "activitat" or "activitats"
  kWeakPronoun,   // a Catalan weak pronoun (or a Spanish one the first pass left)
  kHaver,         // a form of haver (the compound tense: se li ha ocorregut)
  kElidedHaver,   // a form of haver written with an elided pronoun: s'ha, m'ha
};

// The words four, three, two and one places before the verb.
using Pattern = Before[4];

// ocurrir: se + weak pronoun; se + elided pronoun and haver in one word;
// se + weak pronoun + haver.
constexpr Pattern kOcurrirPatterns[] = {
    {Before::kAny, Before::kAny, Before::kSe, Before::kWeakPronoun},
    {Before::kAny, Before::kAny, Before::kSe, Before::kElidedHaver},
    {Before::kAny, Before::kSe, Before::kWeakPronoun, Before::kHaver},
};

// desarrollar after an activity: directly, or with que, a weak pronoun or
// haver (or two or three of them) between.
constexpr Pattern kDesarrollarPatterns[] = {
    {Before::kAny, Before::kAny, Before::kAny, Before::kActivity},
    {Before::kAny, Before::kAny, Before::kActivity, Before::kQue},
    {Before::kAny, Before::kAny, Before::kActivity, Before::kWeakPronoun},
    {Before::kAny, Before::kAny, Before::kActivity, Before::kHaver},
    {Before::kAny, Before::kActivity, Before::kQue, Before::kWeakPronoun},
    {Before::kAny, Before::kActivity, Before::kWeakPronoun, Before::kHaver},
    {Before::kActivity, Before::kQue, Before::kWeakPronoun, Before::kHaver},
};

// The Spanish activity after desarrollar, directly or after one of these
// determiners.
constexpr std::string_view kActivities[] = {"actividad", "actividades"};
constexpr std::string_view kActivityDeterminers[] = {"la", "las", "una", "unas"};
static_assert(std::ranges::is_sorted(kActivityDeterminers));

// `word` is a form of the Catalan verb `infinitive`.
bool FormOf(std::string_view word, std::string_view infinitive) {
  zungen::ByRef cell;
  if (!TrEsVbVal(word, cell.a({"", 0, 0, 0, ""}))) return false;
  return cell.Unpack<5>()[4].TextOr() == infinitive;
}

// The word just before the verb is a form of haver.
bool HaverBefore() { return FormOf(zungl.paldic(-1), "haver"); }

// The present's third persons of acudir in their standard form, whatever
// person the reading has: ocurre -> acut, ocurren -> acuden.  Where the
// Catalan tables conjugate acudir otherwise (acudeix), their own form of that
// person is written: a verb form the tables do not know would hide the weak
// pronouns before it from the second pass (es li acut stays unmended).
struct OwnForm {
  std::string_view spanish, catalan, persona;
};
constexpr OwnForm kAcudirForms[] = {{"ocurre", "acut", "PRI3"}, {"ocurren", "acuden", "PRI6"}};

std::string AcudirForm(std::string_view persona) {
  for (const OwnForm& own : kAcudirForms) {
    if (zungl.paldic(0) != own.spanish) continue;
    if (FormOf(own.catalan, "acudir")) return std::string(own.catalan);
    return TrDamePersVb("acudir", own.persona);
  }
  return TrDamePersVb("acudir", persona);
}

std::string WordBefore(int k) { return k >= -2 ? zungl.paldic(k) : host::LCase(zungen::PalabraEnLista(k)); }

bool Holds(Before test, int k, bool haver) {
  switch (test) {
    case Before::kAny: return true;
    case Before::kSe: {
      // The group is put right (es li -> se li) only after the verb.
      const std::string word = WordBefore(k);
      return word == "se" || word == "es";
    }
    case Before::kQue: return WordBefore(k) == "que";
    case Before::kActivity: {
      const std::string word = WordBefore(k);
      return word == "activitat" || word == "activitats";
    }
    case Before::kWeakPronoun: return IsWeakPronounBefore(WordBefore(k));
    case Before::kHaver: return haver;
    case Before::kElidedHaver: return haver && zungen::InStr(zungl.paltext(k), "'h") > 0;
  }
  return false;
}

template <std::size_t N>
bool AnyPattern(const Pattern (&patterns)[N], bool haver) {
  for (const Pattern& pattern : patterns) {
    bool all = true;
    for (int i = 0; i < 4 && all; ++i) all = Holds(pattern[i], i - 4, haver);
    if (all) return true;
  }
  return false;
}

bool ActivityAfter() {
  if (InWords(zungl.paldic(1), kActivities)) return true;
  return InWords(zungl.paldic(2), kActivities) && InWords(zungl.paldic(1), kActivityDeterminers);
}

// Writes the Catalan form over the verb in its letter case.
bool WriteVerb(const std::string& form) {
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

}  // namespace

bool TrReOcurrir(std::string_view persona, std::string_view) {
  const bool haver = HaverBefore();
  if (zungl.optdemostra) return NO;
  if (!AnyPattern(kOcurrirPatterns, haver)) return NO;
  return WriteVerb(AcudirForm(persona));
}

bool TrReDesarrollar(std::string_view persona, std::string_view) {
  const bool haver = HaverBefore();
  if (!AnyPattern(kDesarrollarPatterns, haver) && !ActivityAfter()) return NO;
  return WriteVerb(TrDamePersVb("exercir", persona));
}

}  // namespace zuntrad
