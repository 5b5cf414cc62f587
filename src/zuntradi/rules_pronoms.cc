// Catalan weak-pronoun groups before a verb whose Spanish form is not the
// pronouns' forms one by one (li ho: se lo), from the wrong-pronoun table
// of the Catalan-to-Spanish set.
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad2/phrase.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_words.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using zungen::RSet;

// The group of the reflexive se and the plural object els, one word.
constexpr std::string_view kSeEls = "se'ls";

// The group of the impersonal se and the masculine object el, one word.
constexpr std::string_view kSeEl = "se'l";
// The Catalan verbs of seeing, hearing, knowing or judging a person, whose
// impersonal se with the masculine singular object is said with le in Spain
// (se'l veia cansat: se le veía cansado; se'l coneix com el mestre: se le
// conoce como el maestro); the plural keeps los (se'ls veu contents: se los
// ve contentos).  veure's forms may read first as those of the Valencian
// vore.
constexpr std::string_view kVerbsOfSeeingSomeone[] = {"considerar", "con\xE8ixer", "notar", "sentir",
                                                      "trobar",     "veure",        "vore"};
static_assert(std::ranges::is_sorted(kVerbsOfSeeingSomeone));
constexpr std::string_view kAnar = "anar";

// The Catalan verb after the cursor, past anar of the past it forms with an
// infinitive (se'l va veure: se le vio), is one of kVerbsOfSeeingSomeone.
bool SomeoneSeenAhead() {
  std::string infinitive = CatalanVerb(host::LCase(zungl.paldic(1))).infinitive;
  if (infinitive == kAnar && !host::LineEndAfter(1)) infinitive = CatalanVerb(host::LCase(zungl.paldic(2))).infinitive;
  return host::InList(infinitive, kVerbsOfSeeingSomeone);
}

// The Catalan verb after the cursor, past anar of the past it forms, is one
// of kVerbsOfSeeingSomeone and an infinitive follows it: the plural object of
// an impersonal se is the ones seen or heard doing it, les in Spain as the
// singular's le (no se'ls sentia cantar: no se les oía cantar; se'ls va
// veure arribar: se les vio llegar).
bool SomeoneSeenDoingAhead() {
  long at = 1;
  if (CatalanVerb(host::LCase(zungl.paldic(1))).infinitive == kAnar && !host::LineEndAfter(1)) at = 2;
  if (!host::InList(CatalanVerb(host::LCase(zungl.paldic(at))).infinitive, kVerbsOfSeeingSomeone) ||
      host::LineEndAfter(at))
    return false;
  // The infinitive's own pronouns attached are no part of its form; the
  // word may stand past the window.
  const std::string next = host::LCase(zungen::PalabraEnLista(at + 1));
  const std::size_t pronouns = next.find_first_of("-'", 1);
  return CatalanVerb(pronouns == std::string::npos ? next : next.substr(0, pronouns)).persona == host::VB_INF;
}

bool IsCatalanVerb(std::string_view word) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return zuntrad::TrEsVb(word, cell);
}

// Stands on the table's row of `group`: the first one at or after its key
// whose Veu is `group` exactly.  A group of no pronoun table is not sought.
bool Holds(RSet& table, std::string_view group) {
  if (zuncorr::InNoPronounTable(group)) return false;
  table.Seek({group, 0});
  return !table.eof && table("Veu").TextOr() == group;
}

// The Spanish form of the row the table stands on, in the letter case of
// `written`.  A row without it is an error of the table.
std::string SpanishForm(const RSet& table, std::string_view written) {
  return zuncorr::PonMayuscula(table.f.At("VeuMeta").TextOr(), zuncorr::VerMayuscula(written));
}

}  // namespace

bool TriPronoms() {
  const zungen::KeptRSet kept("TriPronoms", zungl.bd_pronerr_VeuPos);
  RSet& table = *kept;
  const std::string word = zungl.paltext(0);
  const std::string next = zungl.paltext(1);
  const std::size_t apostrophe = next.find('\'');
  const bool elided = apostrophe != std::string::npos;
  const std::string group =
      word + " " + (elided ? host::LCase(next.substr(0, apostrophe + 1)) : zungl.paldic(1));

  // The group's row, else the word's own; most words have neither, and they
  // are left before the words after them are analysed as verbs.
  std::string spanish;
  bool as_group = false;
  if (Holds(table, group)) {
    as_group = true;
    spanish = SpanishForm(table, word);
  } else if (zungl.paldic(0) != "en" && Holds(table, word)) {
    spanish = SpanishForm(table, word);
  } else {
    return NO;
  }
  if (!IsCatalanVerb(zungl.paldic(1)) && !IsCatalanVerb(zungl.paldic(2))) return NO;

  std::string old;
  zungl.sustfrcorr = spanish;
  if (as_group) {
    zungl.sustfrfin = 1;
    zungl.sustfrnumpals = 2;
    old = word + " " + next;
    if (elided) zungl.sustfrcorr += " " + zuncorr::PonMayuscula(zungl.paldic(1), zuncorr::VerMayuscula(next));
  } else {
    // After the se of an impersonal or pronominal verb, els is the person
    // it happens to where the verb has an object or subject noun after it
    // (se'ls ha espatllat el cotxe: se les ha estropeado el coche; se'ls va
    // donar un premi: se les dio un premio), as els alone is.
    if (host::LCase(word) == kSeEls && (PluralObjectIsIndirect(1) || SomeoneSeenDoingAhead()))
      zungl.sustfrcorr = zuncorr::PonMayuscula("se les", zuncorr::VerMayuscula(word));
    if (host::LCase(word) == kSeEl && SomeoneSeenAhead())
      zungl.sustfrcorr = zuncorr::PonMayuscula("se le", zuncorr::VerMayuscula(word));
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    old = word;
  }
  if (zungl.sustfrcorr == old) return NO;
  zuntrad2::Tr2Modif(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr, old);
  // Only the dictionary form kept after a group is translated again; a word
  // replaced alone is not taken a second time.
  if (elided && as_group) zungen::DamePalabra(-1);
  return SI;
}

}  // namespace zuntradi
