#include "zuncorr/verb_class_checks.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_class_shapes.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;
using namespace verb_words;

namespace {

// Puts the run the words call for in the registers and reports it when its
// correction differs from the words as written (letter case counts).
bool Report(std::string_view check, const std::optional<Proposal>& p) {
  if (!p) return SI;
  zungl.sustfrfin = static_cast<int>(p->fin);
  zungl.sustfrnumpals = static_cast<int>(p->words);
  zungl.sustfrcorr = p->replacement;
  if (zungl.sustfrcorr == p->covered) return SI;
  MarkFinding(check, host::CORR_REGLAS, zungl.sustfrfin - zungl.sustfrnumpals + 1, zungl.sustfrnumpals);
  AvisoGeneral(p->covered, kMensajeSintaxi, zungl.sustfrcorr);
  return NO;
}

bool WeakPronoun(std::string_view pal) { return !pal.empty() && Clase(pal) == host::PART_PRFEBLE; }

// The full form before a verb of an elided pronoun: m -> em, s -> es.
std::string FullBefore(std::string_view elided) {
  if (elided == "m" || elided == "t" || elided == "s") return "e" + std::string(elided);
  if (elided == "n") return "en";
  return std::string(elided);
}

// An elided pronoun (the m of m'anava), a weak pronoun in its full form.
bool ElidedWeakPronoun(std::string_view pal) { return WeakPronoun(FullBefore(pal)); }

// The marks that end a look-ahead; the empty word past the end of the
// document does too.
constexpr std::string_view kMarks = ".,:;?!";
bool EndsLookAhead(std::string_view pal) { return zungen::InStr(kMarks, pal) > 0; }

// The group `pronouns` + `added` (en, hi) before the verb `dic`, written as
// the pronoun tables correct it (se en -> se'n, em en -> me n' before a
// vowel), in the letter case of `cased_as`, and joined to `word`.
std::string GroupBeforeVerb(std::string_view pronouns, std::string_view added, std::string_view dic,
                            std::string_view word, std::string_view cased_as) {
  const std::string group = Cased(PonPronCorr(std::string(pronouns) + " " + std::string(added), "a", dic), cased_as);
  return group.ends_with('\'') ? group + std::string(word) : group + " " + std::string(word);
}

// The pronoun attached after a verb, in full: 's -> se, 'm -> me, 'ns ->
// nos (porta's, porta'm, porta'ns).
std::string FullAfter(std::string_view pron) {
  if (pron == "m" || pron == "t" || pron == "s") return std::string(pron) + "e";
  if (pron == "l") return "lo";
  if (pron == "ns") return "nos";
  if (pron == "ls") return "los";
  return std::string(pron);
}

// The current word written up to its first hyphen, or its first apostrophe
// when it has none.
std::string VerbBeforeSeparator(std::string_view word) {
  const long p = SeparatorAt(word);
  return p > 0 ? host::Left(word, p - 1) : std::string(word);
}

// en joined after the attached pronoun `pron`: -se'n, -me'n, -nos-en.
std::string WithEnAfter(std::string_view pron) {
  const std::string full = FullAfter(pron);
  return full.ends_with('e') ? "-" + full + "'n" : "-" + full + "-en";
}

// hi joined after the attached pronoun `pron`: -l'hi, -m'hi, -s'hi,
// -la-hi, -nos-hi.
std::string WithHiAfter(std::string_view pron) {
  const std::string full = FullAfter(pron);
  if (full == "lo" || full == "me" || full == "te" || full == "se") return "-" + full.substr(0, 1) + "'hi";
  return "-" + full + "-hi";
}

// --- Movement verbs ---

// What the current word and the one before it carry: the pronouns after
// its hyphen (anar-se) or its apostrophe (porta'l), the pronoun elided in
// front of it (m'anava), or, when it carries none, the pronoun elided in
// front of the word before it (m'he d'anar).
struct MovParts {
  std::string enclitic, elided, elided_before;
};

MovParts SplitMov() {
  MovParts m;
  const std::string& w = T(0);
  if (const long h = zungen::InStr(w, "-"); h > 0) {
    m.enclitic = host::LCase(host::Mid(w, h + 1));
  } else if (const long a = zungen::InStr(w, "'"); a > 0) {
    const std::string before = host::Left(w, a - 1), after = host::Mid(w, a + 1);
    if (before.size() < after.size())
      m.elided = host::LCase(before);
    else
      m.enclitic = host::LCase(after);
  }
  if (m.enclitic.empty() && m.elided.empty()) {
    if (const long a = zungen::InStr(T(-1), "'"); a > 0) m.elided_before = host::LCase(host::Left(T(-1), a - 1));
  }
  return m;
}

bool CarriesEn() {
  for (const long k : {0L, -1L, -2L}) {
    const std::string low = host::LCase(T(k));
    if (zungen::InStr(low, "en") > 0 || zungen::InStr(low, "ne") > 0 || zungen::InStr(low, "'n") > 0) return true;
  }
  return zungen::InStr(host::LCase(T(0)), "n'") > 0;
}

std::optional<Proposal> MovProposal() {
  if (CarriesEn()) return {};
  const MovParts m = SplitMov();
  // anar-se -> anar-se'n
  if (WeakPronoun(m.enclitic))
    return Proposal{T(0), 1, VerbBeforeSeparator(T(0)) + Cased(WithEnAfter(m.enclitic), T(0))};
  // es va -> se'n va
  if (WeakPronoun(D(-1)) && IsFiniteVerb(D(0)))
    return Proposal{Join({T(-1), T(0)}), 2, GroupBeforeVerb(host::LCase(T(-1)), "en", D(0), T(0), T(-1))};
  // m'anava -> me n'anava
  if (ElidedWeakPronoun(m.elided) && IsFiniteVerb(D(0)))
    return Proposal{T(0), 1, GroupBeforeVerb(FullBefore(m.elided), "en", D(0), D(0), T(0))};
  // es vol anar -> se'n vol anar
  if (WeakPronoun(D(-2)) && IsVerb(D(-1)) && IsFiniteVerb(D(0), false))
    return Proposal{Join({T(-2), T(-1), T(0)}), 3,
                    GroupBeforeVerb(host::LCase(T(-2)), "en", D(-1), T(-1), T(-2)) + " " + T(0)};
  // s'ha d'anar (an infinitive after a verb with an elided pronoun)
  if (ElidedWeakPronoun(m.elided_before) && IsVerb(D(-1)) && IsFiniteVerb(D(0), false))
    return Proposal{Join({T(-1), T(0)}), 2,
                    GroupBeforeVerb(FullBefore(m.elided_before), "en", D(-1), D(-1), T(-1)) + " " + T(0)};
  return {};
}

// --- Verbs with a prepositional complement ---

// What follows the verb, past adverbs and quantifiers, up to three words:
// a word (a complement with de, del, d'..., a clause with que, or any other
// word), or nothing before a mark or the end of the document.
enum class LookAhead { kWordFollows, kNone };
LookAhead WhatFollows() {
  for (const long i : {1L, 2L, 3L}) {
    const std::string w = host::LCase(zungen::PalabraEnLista(i));
    if (EndsLookAhead(w)) return LookAhead::kNone;
    if (w == "de" || w == "del" || zungen::InStr(w, "d'") > 0 || w == "que") return LookAhead::kWordFollows;
    const int part = Clase(w);
    if (part != host::PART_ADV && part != host::PART_DETQUAN) return LookAhead::kWordFollows;
  }
  return LookAhead::kNone;
}

// The word at `k` with en added to its weak pronoun: em -> me'n; m'adono ->
// me n'adono; recordar-se -> recordar-se'n.  "" when it carries none.
std::string WithEn(long k) {
  const std::string& d = D(k);
  const std::string& t = T(k);
  if (d == "em" || d == "me") return Cased("me'n", t);
  if (d == "et" || d == "te") return Cased("te'n", t);
  if (d == "es" || d == "se") return Cased("se'n", t);
  // A verb with the pronoun elided in front of it, or attached after it: a
  // word that merely begins or ends so (sense, parlarem) is none.
  const std::string low = host::LCase(t);
  const std::string front = host::Left(low, 2);
  if ((front == "m'" || front == "t'" || front == "s'") && IsVerb(d))
    return Cased(std::string(1, front[0]) + "e n'", t) + host::Mid(t, 3);
  const std::string back = host::Right(low, 3);
  if ((back == "-me" || back == "-te" || back == "-se") && IsVerb(d)) return t + Cased("'n", t);
  return {};
}

std::optional<Proposal> ObjPreDeProposal() {
  for (const long k : {0L, -1L, -2L}) {
    const std::string& t = T(k);
    if (zungen::InStr(t, "en") > 0 || zungen::InStr(t, "ne") > 0 || zungen::InStr(t, "'n") > 0) return {};
  }
  if (zungen::InStr(T(0), "n'") > 0) return {};
  if (WhatFollows() == LookAhead::kWordFollows) return {};
  for (const long k : {0L, -1L, -2L}) {
    if (std::string form = WithEn(k); !form.empty()) return Proposal{T(k), 1, std::move(form), k};
  }
  return {};
}

std::optional<Proposal> ObjPreNoDeProposal() {
  for (const long k : {0L, -1L, -2L})
    if (zungen::InStr(T(k), "hi") > 0) return {};
  const std::string attached = AttachedPronouns(T(0));
  for (const long k : {1L, 2L}) {
    if (EndsLookAhead(D(k))) break;
    if (Clase(D(k)) == host::PART_PREP) return {};
  }
  // pensar-lo -> pensar-l'hi
  if (WeakPronoun(attached))
    return Proposal{T(0), 1, VerbBeforeSeparator(T(0)) + Cased(WithHiAfter(attached), T(0))};
  // vaig pensar -> hi vaig pensar
  if (IsVerb(D(-1)))
    return Proposal{Join({T(-1), T(0)}), 2, Cased("hi", T(-1)) + " " + LowerInitial(T(-1)) + " " + T(0)};
  // penso -> hi penso
  return Proposal{T(0), 1, Cased("hi", T(0)) + " " + LowerInitial(T(0))};
}

}  // namespace

bool CoReVbsPercep() {
  InicioRegla();
  return Report("CoReVbsPercep", PercepProposal());
}

bool CoReVbsPronom() {
  InicioRegla();
  return Report("CoReVbsPronom", PronomProposal());
}

bool CoReVbsDesPronom(std::string_view pvb) {
  InicioRegla();
  return Report("CoReVbsDesPronom", DesPronomProposal(pvb));
}

bool CoReVbsDat() {
  InicioRegla();
  return Report("CoReVbsDat", DatProposal());
}

bool CoReVbsRefDat() {
  InicioRegla();
  if (RefDatAtVerbBefore() || RefDatAskedAlready()) return SI;
  const std::optional<RefDatQuestion> q = RefDatQuestionAt();
  std::string asked;
  if (q) {
    asked = q->asked;
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = static_cast<int>(q->words);
    CoAltDobleteSemantico(q->reflexive, "reflexivo");
    CoAltDobleteSemantico(q->dative, "dativo");
    // A prompt closed without a choice keeps the words as written.
    const std::string answer = host::Trim(late.TrPidePal(q->reflexive, asked));
    zungl.sustfrcorr = answer.empty() ? asked : answer;
  }
  RefDatRecord(asked, zungl.sustfrcorr);
  if (zungl.sustfrcorr == asked) return SI;
  if (zungl.ctvmodocorrtrad == host::CTV_ESTRAD2) {
    MarkFinding("CoReVbsRefDat", host::CORR_REGLAS, zungl.sustfrfin - zungl.sustfrnumpals + 1, zungl.sustfrnumpals);
    AvisoGeneral(asked, kMensajeSintaxi, zungl.sustfrcorr);
  }
  return NO;
}

bool CoReVbsMov() {
  InicioRegla();
  return Report("CoReVbsMov", MovProposal());
}

bool CoReVbsObjPreDe() {
  InicioRegla();
  return Report("CoReVbsObjPreDe", ObjPreDeProposal());
}

bool CoReVbsObjPreNoDe() {
  InicioRegla();
  return Report("CoReVbsObjPreNoDe", ObjPreNoDeProposal());
}

}  // namespace zuncorr
