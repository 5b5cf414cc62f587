#include "zuncorr/verb_class_shapes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/verb_class_pronouns.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;
using namespace verb_words;

namespace {

// --- Perception verbs ---

// Whether the written word carries the pronoun hi: hi itself, or hi joined
// by a hyphen or an apostrophe (n'hi, veure-hi, m'hi).  A word that merely
// holds the letters (història, fill) does not.
bool CarriesHi(std::string_view pal) {
  const std::string low = host::LCase(pal);
  std::size_t start = 0;
  while (start <= low.size()) {
    const std::size_t end = low.find_first_of("-'", start);
    const std::size_t stop = end == std::string::npos ? low.size() : end;
    if (std::string_view(low).substr(start, stop - start) == "hi") return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// Whether the pronouns attached to `verb` hold an object besides the
// person: two of them, or the neuter ho (deixa-m'ho, fes-me-la, porta-ho).
bool AttachedObject(std::string_view verb) {
  const std::string tail = AttachedPronouns(verb);
  if (tail.empty()) return false;
  int pieces = 0;
  std::size_t start = 0;
  while (start <= tail.size()) {
    const std::size_t end = tail.find_first_of("-'", start);
    const std::size_t stop = end == std::string::npos ? tail.size() : end;
    const std::string_view piece = std::string_view(tail).substr(start, stop - start);
    if (piece == "ho") return true;
    if (!piece.empty()) ++pieces;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return pieces >= 2;
}

// The marks after which a clause ends; an empty next word (the end of the
// document) passes too.
constexpr std::string_view kClauseEnd = ".,:;?!";

// The words that bring the object of the verb before it: a relative (el que
// veig, la casa que veig), a question word (què sents?, quin veus?) or the
// com of a clause of manner, whose object is what was said before it (com
// hem vist, com podeu veure); and the Spanish object pronouns lo and los
// written for el and els, and nos and the spoken mos for ens, which the
// pronoun check reports (lo sento: ho sento, not hi sento; nos veiem: ens
// veiem, not hi veiem), and vos, the Valencian us (vos he vist, not vos hi
// he vist), which the check reports outside that variety, as it reports
// the full forms se and te written for es and et before a consonant (te
// vaig veure: et vaig veure, not te hi vaig veure).
constexpr std::string_view kObjectBefore =
    ":com:lo:los:mos:nos:que:què:qui:quin:quina:quins:quines:se:te:vos:";

// The words that link a verb to the infinitive it governs (acabar de,
// haver de, tornar a).
constexpr std::string_view kInfinitiveLinks = ":a:de:";

// veure used absolutely, meaning to find out or to understand rather than
// the faculty of sight, takes no hi: ja veuràs (wait and see), veieu? and
// has vist? (you see?), vols veure? (do you want to see?), a veure (let us
// see).  A row holds when the verb's person code begins with `person`, the
// next word is one of the marks of `next` (any mark for ""), and the word
// before the verb, or before its auxiliary or governing verb, is `before`
// (any word for "").
struct AbsoluteUse {
  std::string_view person;
  std::string_view next;
  std::string_view before;
};
constexpr AbsoluteUse kAbsoluteVeure[] = {
    {"FS", "", ""},       // ja veuràs, ja veurem
    {"INF", "", "a"},     // a veure
    {"INF", "?", ""},     // vols veure?
    {"PART", "?", ""},    // has vist?, heu vist?
    {"PRI2", "?,", ""},   // veus?, veus, ...
    {"PRI5", "?,", ""},   // veieu?
};

// Whether the current word is veure (or its Valencian form vore) used
// absolutely, in one of its readings; `before` is the word before the verb
// or its auxiliary.  A negation there speaks of the faculty again: no hi
// veuràs, no hi has vist?  The readings are those of the verb models, so
// that the verb analysis kept for the class tests stays as it is.
bool VeureUsedAbsolutely(std::string_view before) {
  if (before == "no") return false;
  VbLecturas readings;
  if (!CoAnalizaVb(zungl.tbvbmodmeta, D(0), readings)) return false;
  for (int i = 0; i < host::VB_NTREP && !readings.pers[i].empty(); ++i) {
    const std::string infinitive = readings.raiz[i] + readings.terminf[i];
    if (infinitive != "veure" && infinitive != "vore") continue;
    const std::string person = host::UCase(readings.pers[i]);
    for (const AbsoluteUse& use : kAbsoluteVeure) {
      if (!person.starts_with(use.person)) continue;
      if (!use.next.empty() && (D(1).empty() || zungen::InStr(use.next, D(1)) == 0)) continue;
      if (!use.before.empty() && before != use.before) continue;
      return true;
    }
  }
  return false;
}

// The verbs of wanting: a perception verb's infinitive they govern names
// what is wanted, its object left unsaid (vull veure, m'agradaria sentir,
// necessito veure), not the faculty that hi speaks of (no puc veure-hi).
constexpr std::string_view kWishVerbs[] = {"agradar", "desitjar", "necessitar", "preferir", "voler"};
static_assert(std::ranges::is_sorted(kWishVerbs));

// The verb that with de and an infinitive tells of a deed just done.
constexpr std::string_view kJustDone[] = {"acabar"};

// Whether the word before the current one is a verb of wanting in one of
// its readings (those of the verb models, as in VeureUsedAbsolutely).
bool GovernedByWish() {
  // The endings alone tell most words from the forms of those verbs.
  if (!CoPuedeSerDe(zungl.tbvbmodmeta, D(-1), kWishVerbs)) return false;
  VbLecturas readings;
  if (!CoAnalizaVb(zungl.tbvbmodmeta, D(-1), readings)) return false;
  for (int i = 0; i < host::VB_NTREP && !readings.pers[i].empty(); ++i)
    if (host::InList(readings.raiz[i] + readings.terminf[i], kWishVerbs)) return true;
  return false;
}

// --- Pronominal verbs ---

constexpr std::string_view kAttachedReflexives = ":-me:'m:-te:'t:-se:'s:-nos:'ns:-vos:";
// Catalan writes ens before a verb; nos there is the Spanish pronoun
// carried over, as se is.
constexpr std::string_view kReflexiveWords = ":me:em:te:et:se:es:nos:ens:us:vos:";
constexpr std::string_view kElidedReflexives = ":m':t':s':";
constexpr std::string_view kElidedReflexivesWithHo = ":m'ho:t'ho:s'ho:";

// What the nine shapes read of the window.
struct PronomWindow {
  std::string tail;  // the pronouns attached to the verb, separator included
  bool verb = false;
  bool aux = false;  // the word before is a verb form too
};

bool ReflexiveWord(std::string_view pal) { return InColonList(kReflexiveWords, pal); }

bool IsSe(std::string_view pal) { return pal == "se" || pal == "es"; }

// The pronouns of the person something happens to, after the reflexive es
// of a verb Spanish makes pronominal (se me cae, se le olvidó).
constexpr std::string_view kPersonsAffected = ":em:et:li:ens:us:els:";

// The person digit of a reflexive of the first or second person as it
// stands before a verb in Catalan, elided or whole.  Not es, se and s', the
// third persons', nor nos, the Spanish pronoun carried over, which goes
// whatever the verb's person.
struct PronounPerson {
  std::string_view pronoun;
  char digit;
};
constexpr PronounPerson kPronounPersons[] = {
    {"em", '1'}, {"ens", '4'}, {"et", '2'}, {"m'", '1'}, {"me", '1'},
    {"t'", '2'}, {"te", '2'},  {"us", '5'}, {"vos", '5'},
};
static_assert(std::ranges::is_sorted(kPronounPersons, {}, &PronounPerson::pronoun));

// A reflexive of the first or second person before a verb form of other
// persons only (`verb`, the dictionary form of the verb or of its
// auxiliary) is no reflexive but the dative of the person something
// happens to, which the verb keeps: em cau el got, m'ha caigut el got, et
// van caure les claus; em vaig caure and m'he caigut are reflexive.
bool DativeOfAnotherPerson(std::string_view pronoun, std::string_view verb) {
  const auto p = std::ranges::lower_bound(kPronounPersons, pronoun, {}, &PronounPerson::pronoun);
  if (p == std::end(kPronounPersons) || p->pronoun != pronoun) return false;
  VbLecturas readings;
  if (!CoAnalizaVb(zungl.tbvbmodmeta, verb, readings)) return false;
  bool finite = false;
  for (int i = 0; i < host::VB_NTREP && !readings.pers[i].empty(); ++i) {
    const std::string& person = readings.pers[i];
    if (person.find(p->digit) != std::string::npos) return false;
    finite = finite || person.find_first_of("123456") != std::string::npos;
  }
  return finite;
}

// se joined to the pronoun of the person something happens to, and that
// pronoun alone before a verb (se'ns ha caigut: ens ha caigut).
struct SeWithPerson {
  std::string_view written, alone;
};
constexpr SeWithPerson kSeWithPersons[] = {{"se'ls", "els"}, {"se'm", "em"}, {"se'ns", "ens"}, {"se't", "et"}};
static_assert(std::ranges::is_sorted(kSeWithPersons, {}, &SeWithPerson::written));

// The pronoun of the person in the written word `word` when it is se
// joined to one; "" otherwise.
std::string_view PersonAfterSe(std::string_view word) {
  const std::string low = host::LCase(word);
  const auto it = std::ranges::lower_bound(kSeWithPersons, low, {}, &SeWithPerson::written);
  return it != std::end(kSeWithPersons) && it->written == low ? it->alone : std::string_view();
}

// The elided pronoun that opens the written word `word`, in lower case.
std::string ElidedOpening(std::string_view word) { return host::LCase(host::Left(word, 2)); }

// The Catalan form `form` is of a verb of kModalsThroughDe, and de follows it.
bool ModalThroughDe(std::string_view form) {
  if (D(-1) != "de") return false;
  zungen::ByRef cell;
  if (!late.TrEsVbVal(form, cell.a({"", 0, 0, 0, ""}))) return false;
  return host::InList(cell.Unpack<5>()[4].TextOr(), kModalsThroughDe);
}

// The shapes in the order they are tried; the first that holds is taken.
using PronomShape = std::optional<Proposal> (*)(const PronomWindow&);
constexpr PronomShape kPronomShapes[] = {
    // es et cau -> et cau: the reflexive goes, the person it happens to
    // stays (se te cae: et cau).
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (!IsSe(D(-2)) || !InColonList(kPersonsAffected, D(-1)) || !w.verb) return {};
      return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({Cased(D(-1), T(-2)), T(0)})};
    },
    // es et va caure -> et va caure
    [](const PronomWindow& w) -> std::optional<Proposal> {
      const std::string back3 = zungen::Palabra(-3);
      if (!IsSe(host::LCase(back3)) || !InColonList(kPersonsAffected, D(-2)) || !w.verb || !w.aux) return {};
      return Proposal{Join({back3, T(-2), T(-1), T(0)}), 4, Join({Cased(D(-2), back3), T(-1), T(0)})};
    },
    // es m'ha caigut -> m'ha caigut: the person it happens to, elided
    // before the auxiliary, stays (se me ha caído: m'ha caigut).
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (!IsSe(D(-2)) || !w.verb || !w.aux) return {};
      const std::string opening = ElidedOpening(T(-1));
      if (opening != "m'" && opening != "t'") return {};
      return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({Cased(host::LCase(T(-1)), T(-2)), T(0)})};
    },
    // se'm cau -> em cau; se'ns ha caigut -> ens ha caigut
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (!w.verb) return {};
      if (const std::string_view alone = PersonAfterSe(T(-1)); !alone.empty())
        return Proposal{Join({T(-1), T(0)}), 2, Join({Cased(alone, T(-1)), T(0)})};
      const std::string_view alone = PersonAfterSe(T(-2));
      if (alone.empty() || !w.aux) return {};
      return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({Cased(alone, T(-2)), T(-1), T(0)})};
    },
    // rentar-se -> rentar
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (w.tail.empty() || !InColonList(kAttachedReflexives, w.tail) || !w.verb) return {};
      return Proposal{T(0), 1, Cased(D(0), T(0))};
    },
    // haver-se marxat -> haver marxat: the pronoun attached to the
    // auxiliary (después de haberse marchado: després d'haver marxat).
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (!w.verb || !w.aux) return {};
      const long p = SeparatorAt(T(-1));
      if (p <= 0 || !InColonList(kAttachedReflexives, host::LCase(host::Mid(T(-1), p)))) return {};
      // The auxiliary as written up to its pronoun, with an article or a
      // preposition joined before it (d'haver-se: d'haver).
      return Proposal{Join({T(-1), T(0)}), 2, Join({host::Left(T(-1), p - 1), T(0)})};
    },
    // es cau -> cau
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (D(-1).empty() || !ReflexiveWord(D(-1)) || !w.verb || DativeOfAnotherPerson(D(-1), D(0))) return {};
      return Proposal{Join({T(-1), T(0)}), 2, Cased(D(0), T(0))};
    },
    // es va caure -> va caure
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (D(-2).empty() || !ReflexiveWord(D(-2)) || !w.verb || !w.aux || DativeOfAnotherPerson(D(-2), D(-1)))
        return {};
      return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({Cased(D(-1), T(-1)), T(0)})};
    },
    // s'adorm -> adorm
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (T(0).empty() || !InColonList(kElidedReflexives, ElidedOpening(T(0))) || !w.verb ||
          DativeOfAnotherPerson(ElidedOpening(T(0)), D(0)))
        return {};
      return Proposal{T(0), 1, Cased(D(0), T(0))};
    },
    // s'ha adormit -> ha adormit
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (T(-1).empty() || !InColonList(kElidedReflexives, ElidedOpening(T(-1))) || !w.verb || !w.aux ||
          DativeOfAnotherPerson(ElidedOpening(T(-1)), D(-1)))
        return {};
      return Proposal{Join({T(-1), T(0)}), 2, Join({Cased(D(-1), T(-1)), T(0)})};
    },
    // s'acaba de marxar -> acaba de marxar
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (T(-2).empty() || !InColonList(kElidedReflexives, ElidedOpening(T(-2))) || !w.verb ||
          !ModalThroughDe(D(-2)) || DativeOfAnotherPerson(ElidedOpening(T(-2)), D(-2)))
        return {};
      return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({Cased(D(-2), T(-2)), T(-1), T(0)})};
    },
    // ens hem de marxar -> hem de marxar
    [](const PronomWindow& w) -> std::optional<Proposal> {
      const std::string back3 = host::LCase(zungen::PalabraEnLista(-3));
      if (back3.empty() || !ReflexiveWord(back3) || !w.verb || !ModalThroughDe(D(-2)) ||
          DativeOfAnotherPerson(back3, D(-2)))
        return {};
      return Proposal{Join({zungen::Palabra(-3), T(-2), T(-1), T(0)}), 4,
                      Join({Cased(D(-2), zungen::Palabra(-3)), T(-1), T(0)})};
    },
    // es ho creu -> ho creu
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (D(-2).empty() || !ReflexiveWord(D(-2)) || D(-1) != "ho" || !w.verb) return {};
      return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({Cased(D(-1), T(-2)), T(0)})};
    },
    // es ho ha cregut -> ho ha cregut
    [](const PronomWindow& w) -> std::optional<Proposal> {
      const std::string back3 = zungen::Palabra(-3);
      if (back3.empty() || !ReflexiveWord(host::LCase(back3)) || D(-2) != "ho" || !w.verb || !w.aux) return {};
      return Proposal{Join({back3, T(-2), T(-1), T(0)}), 4, Join({Cased(D(-2), back3), T(-1), T(0)})};
    },
    // s'ho creu -> ho creu
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (T(-1).empty() || !InColonList(kElidedReflexivesWithHo, host::LCase(T(-1))) || !w.verb) return {};
      return Proposal{Join({T(-1), T(0)}), 2, Join({Cased(D(-1), T(-1)), T(0)})};
    },
    // s'ho ha cregut -> ho ha cregut
    [](const PronomWindow& w) -> std::optional<Proposal> {
      if (T(-2).empty() || !InColonList(kElidedReflexivesWithHo, host::LCase(T(-2))) || !w.verb || !w.aux)
        return {};
      return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({Cased(D(-2), T(-2)), T(-1), T(0)})};
    },
};

// --- Verbs pronominal only in Catalan ---

// The weak pronouns that show the verb has its pronoun already.
constexpr std::string_view kWeakPronouns = ":me:te:se:nos:vos:em:et:es:ens:us:";
// The object pronouns that stand between the reflexive and the verb or its
// auxiliary (te el vas emportar, as translation writes te'l vas emportar
// before it joins them; ens en vam adonar, us hi vau atrevir).
constexpr std::string_view kObjectsAfterReflexive = ":el:els:en:hi:ho:la:les:";
// The infinitives of the auxiliaries of a compound tense and of a gerund,
// which another verb governs (deu haver, pot estar).
constexpr std::string_view kInfinitiveAuxiliaries = ":estar:haver:";

// The reflexive pronoun of a person as Catalan writes it before a verb, in
// its full form.
std::string_view BeforeVerb(std::string_view pron) {
  if (pron == "me") return "em";
  if (pron == "te") return "et";
  if (pron == "nos") return "ens";
  if (pron == "vos") return "us";
  return "es";
}

// The pronoun `pron` (me, te, se, nos, vos) before the written word `word`
// whose dictionary form is `dic`, in the letter case of `cased_as`: elided
// before a vowel or h (m'adono), else full (em penedeixo), followed by the
// word.
std::string PronounBefore(std::string_view pron, std::string_view dic, std::string_view word,
                          std::string_view cased_as) {
  const std::string form = Cased(PonPronCorr(BeforeVerb(pron), "a", dic), cased_as);
  return form.ends_with('\'') ? form + LowerInitial(word) : form + " " + LowerInitial(word);
}

// The written infinitive or gerund `word` (dictionary form `dic`) with the
// pronoun `pron` attached, in the letter case of the word: adonar-se,
// desentendre's, penedint-nos.
std::string PronounAfter(std::string_view pron, std::string_view dic, std::string_view word) {
  std::string verb(word);
  while (verb.ends_with('-')) verb.pop_back();  // veure- + -se is one hyphen
  std::string form = PonPronCorr("-" + std::string(pron), "p", dic);
  if (!form.starts_with('-') && !form.starts_with('\'')) form = "-" + form;
  return verb + Cased(form, word);
}

// --- Dative verbs ---

// The text after "s'" or "se'" at the front of a written word, in lower
// case, when it is an object pronoun (or the next written word begins with
// l'); none otherwise.  `keep_quote` keeps the apostrophe of se' (se'l:
// 'l).
std::optional<std::string> ElidedSeRest(std::string_view pal, std::string_view next, bool keep_quote) {
  const std::string low = host::LCase(pal);
  if (low.starts_with("s'") && CoReVbsRefDatPFebleEtc(low.substr(2), next)) return low.substr(2);
  if (low.starts_with("se'") && CoReVbsRefDatPFebleEtc(low.substr(3), next))
    return keep_quote ? low.substr(2) : low.substr(3);
  return std::nullopt;
}

// li, in the letter case of the written word `cased_as`, with the pronoun
// that stood after the elided se, in lower case: a whole pronoun follows li
// after a blank (li ho, li els), an elided one is joined to it (li'n,
// li'l).
std::string LiWith(std::string_view rest, std::string_view cased_as) {
  const std::string li = Cased("li", cased_as);
  if (rest.empty()) return li;
  static constexpr std::string_view kWhole = ":ho:el:la:els:les:hi:en:";
  if (InColonList(kWhole, rest)) return li + " " + std::string(rest);
  return li + "'" + std::string(rest.starts_with('\'') ? rest.substr(1) : rest);
}

// Whether the word between a se three places back and two verbs is their
// object pronoun (es la vol donar).  The pronoun test also passes on a word
// followed by one with an elided l', which is then no pronoun's: es
// descarta l'entrada escriu is the se of descarta, the article of entrada.
bool ObjectBetweenSeAndVerbs() { return PronombreDebil(D(-2)); }

// The verb tested as the current one of a pair (vol dir, at dir), by the
// code the second pass has always used.
bool IsVerbAfter(std::string_view pal) {
  return late.TrVerTipoVbVal(pal, 0, "", "", "", SI, 0, 0, host::TIPOVB_NORMAL);
}

// --- Reflexive or dative ---


// The group "<pronoun> <second>" as it is written before the verb whose
// dictionary form is `verb`, in the letter case of `cased_as`.
std::string GroupBefore(std::string_view pronoun, std::string_view second, std::string_view verb,
                        std::string_view cased_as) {
  std::string group(pronoun);
  if (!second.starts_with('\'')) group += ' ';
  group += second;
  return Cased(PonPronCorr(group, "a", verb), cased_as);
}

// The group joined to the verb: no blank after an elided group (s'ho
// menja), one otherwise.
std::string JoinedTo(const std::string& group, std::string_view verb) {
  return group.ends_with('\'') ? group + std::string(verb) : group + " " + std::string(verb);
}

using Configuration = std::optional<RefDatQuestion> (*)(const std::string& tail);

constexpr Configuration kConfigurations[] = {
    // es la renta
    [](const std::string&) -> std::optional<RefDatQuestion> {
      if (zungen::Palabra(-3) == "/" || !IsSe(D(-2)) || !CoReVbsRefDatPFebleEtc(D(-1), T(0)) || !IsVerb(D(0)))
        return {};
      return RefDatQuestion{Join({T(-2), T(-1), T(0)}), 3, JoinedTo(GroupBefore("se", D(-1), D(0), T(-2)), T(0)),
                            JoinedTo(GroupBefore("li", D(-1), D(0), T(-2)), T(0))};
    },
    // s'ho menja
    [](const std::string&) -> std::optional<RefDatQuestion> {
      const auto rest = ElidedSeRest(T(-1), T(0), true);
      if (!rest || !IsVerb(D(0))) return {};
      return RefDatQuestion{Join({T(-1), T(0)}), 2, JoinedTo(GroupBefore("se", *rest, D(0), T(-1)), T(0)),
                            JoinedTo(GroupBefore("li", *rest, D(0), T(-1)), T(0))};
    },
    // rentar-se-la
    [](const std::string& tail) -> std::optional<RefDatQuestion> {
      if (!IsVerb(D(0)) || !CoReVbsRefDatPFebleEtcPost(tail)) return {};
      std::string dative;
      if (const long at = zungen::InStr(tail, "se"); at > 0)
        dative = "-" + host::Left(tail, at - 1) + "li" + host::Mid(tail, at + 2);
      else if (const long s = zungen::InStr(tail, "s'"); s > 0)
        dative = "-" + host::Left(tail, s - 1) + "l'" + host::Mid(tail, s + 2);
      // The reflexive group as written, from its separator on (-se-la,
      // 'l), as the pronoun tables spell groups after a verb.
      const std::string written = host::LCase(host::Mid(T(0), SeparatorAt(T(0))));
      return RefDatQuestion{T(0), 1, Cased(D(0) + PonPronCorr(written, "p", D(0)), T(0)),
                            Cased(D(0) + PonPronCorr(dative, "p", D(0)), T(0))};
    },
    // es la vol rentar
    [](const std::string&) -> std::optional<RefDatQuestion> {
      const std::string back3 = zungen::Palabra(-3);
      if (!IsSe(host::LCase(back3)) || !CoReVbsRefDatPFebleEtc(D(-2), T(-1)) || !ObjectBetweenSeAndVerbs() ||
          !IsVerb(D(-1)) || !IsVerb(D(0)))
        return {};
      return RefDatQuestion{Join({back3, T(-2), T(-1), T(0)}), 4,
                            Join({GroupBefore("se", D(-2), D(-1), back3), T(-1), T(0)}),
                            Join({GroupBefore("li", D(-2), D(-1), back3), T(-1), T(0)})};
    },
    // es l'ha dit
    [](const std::string&) -> std::optional<RefDatQuestion> {
      if (!IsSe(D(-2)) || !CoReVbsRefDatPFebleEtc(D(-2), T(-1)) || !IsVerb(D(-1)) || !IsVerb(D(0))) return {};
      const std::string asked = Join({T(-2), T(-1), T(0)});
      return RefDatQuestion{asked, 3, asked, Join({Cased("li", T(-2)), T(-1), T(0)})};
    },
    // s'ho ha dit
    [](const std::string&) -> std::optional<RefDatQuestion> {
      const auto rest = ElidedSeRest(T(-2), T(-1), true);
      if (!rest || !IsVerb(D(-1)) || !IsVerb(D(0))) return {};
      return RefDatQuestion{Join({T(-2), T(-1), T(0)}), 3,
                            Join({GroupBefore("se", *rest, D(-1), T(-2)), T(-1), T(0)}),
                            Join({GroupBefore("li", *rest, D(-1), T(-2)), T(-1), T(0)})};
    },
};

}  // namespace

namespace {

// How many words back the verbs that govern an infinitive, and the words
// that link them, are followed.
constexpr long kGoverningReach = 5;

// The infinitive at the cursor is governed by a run of verbs, linked by a
// or de or not (he tornat a, vull tornar a, he pogut), with a weak pronoun
// before the first of them or elided onto one: that pronoun is the
// infinitive's object or its person, and leaves no room for hi (no l'he
// tornat a veure, no ho vull tornar a veure, no t'he pogut veure).
bool PronounBeforeTheGoverningVerbs() {
  long verbs = 0;
  long k = -1;
  for (; k >= -kGoverningReach; --k) {
    const std::string written = host::LCase(zungen::PalabraEnLista(k));
    if (InColonList(kInfinitiveLinks, written)) continue;
    const std::size_t mark = written.rfind('\'');
    const std::string verb = mark == std::string::npos ? PalabraDic(k) : written.substr(mark + 1);
    if (verb.empty() || !IsVerb(verb)) break;
    if (mark != std::string::npos) return true;  // l'he, t'ha
    ++verbs;
  }
  return verbs > 0 && PronombreDebil(host::LCase(zungen::PalabraEnLista(k)));
}

// How many words back the que of a relative clause holding the verb is
// looked for.
constexpr long kRelativeReach = 10;

// The word `k` places from the cursor is a name (la Marta: a capital, not
// the first word of its sentence) or a noun that no reading as a verb makes
// doubtful unless a determiner stands before it (la casa), and no noun of
// a time.
bool NounOrName(long k) {
  if (SignoOFin(k)) return false;
  const std::string& written = zungen::Palabra(k);
  std::string word = host::LCase(written);
  if (word.empty() || host::InList(word, kTimeNouns)) return false;
  if (VerMayuscula(written) == host::TL_PRIMERAMAYUS) return !SignoOFin(k - 1);
  const std::size_t mark = word.find('\'');
  const bool elided_article = mark != std::string::npos && (word.starts_with("l'") || word.starts_with("d'"));
  if (mark != std::string::npos) word.erase(0, mark + 1);
  if (!TieneLectura(word, host::PART_SUBS) && !TieneLectura(word, host::PART_SUBSADJ)) return false;
  if (!EsFormaVerbal(word) || elided_article) return true;
  const std::string before = host::LCase(zungen::PalabraEnLista(k - 1));
  return !SignoOFin(k - 1) && (TieneLectura(before, host::PART_DET) || TieneLectura(before, host::PART_ART));
}

// The verb stands in a relative clause on a noun or a name, whose que is
// its object however far it stands before it (la Marta, que feia temps que
// no veia; les coses que ja no podia veure): a que after a noun or a name,
// or after one and a comma, with no other mark between it and the verb.
bool InRelativeOnNoun() {
  for (long k = -1; k >= -kRelativeReach && !SignoOFin(k); --k) {
    if (!host::EqualIgnoringCase(zungen::PalabraEnLista(k), "que")) continue;
    const long antecedent = SignoOFin(k - 1) && zungen::Palabra(k - 1) == "," ? k - 2 : k - 1;
    if (NounOrName(antecedent)) return true;
  }
  return false;
}

// The form is a participle in the feminine or the plural and in no
// reading the masculine singular: it agrees with an object that stands
// before its auxiliary (la rondalla que mai hàgiu sentida).
bool AgreeingParticiple(std::string_view form) {
  VbLecturas l;
  if (form.empty() || !CoAnalizaVb(zungl.tbvbmodval, form, l)) return false;
  const std::string masculine = std::string(host::VB_PRT) + std::to_string(host::FLX_MSIN);
  bool agrees = false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string person = host::UCase(l.pers[i]);
    if (person == masculine) return false;
    agrees = agrees || person.starts_with(host::VB_PRT);
  }
  return agrees;
}

}  // namespace

std::optional<Proposal> PercepProposal() {
  if (CarriesHi(T(0)) || CarriesHi(T(-1))) return {};
  const std::string tail = AttachedPronouns(T(0));
  // A finite form takes hi before it; an infinitive or a gerund after it,
  // the word before the governing verb then deciding.
  const bool finite = IsFiniteVerb(D(0));
  if (!finite && PronounBeforeTheGoverningVerbs()) return {};
  // A participle takes hi before its auxiliary (no l'he vist, no hi he
  // vist); one with no auxiliary is left alone, and so is one whose
  // auxiliary carries its object, elided or written onto it (sense haver-ho
  // vist, sense haver-la vist).  The perfect infinitive or gerund tells of
  // a deed done, not of the faculty of seeing: sense haver vist takes no hi.
  const bool participle =
      finite && late.TrVerTipoVbVal(D(0), 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_COMPR);
  if (participle && (!IsVerb(D(-1)) || zungen::InStr(T(-1), "'") > 0 || !AttachedPronouns(T(-1)).empty() ||
                     IsFiniteVerb(D(-1), false)))
    return {};
  // A participle that agrees has its object before it, a relative or a
  // pronoun however far back: the sense is the deed, with no hi.
  if (participle && AgreeingParticiple(D(0))) return {};
  const bool governed = participle || (!finite && IsVerb(D(-1)));
  // The object of an infinitive may stand on the verb that governs it,
  // beside the person who perceives (deixa-m'ho veure, fes-me-la sentir):
  // there is no room for hi then.
  if (governed && !participle && AttachedObject(T(-1))) return {};
  if (governed && !participle && GovernedByWish()) return {};
  // An infinitive after a verb and the word that links them (acabo de
  // veure, he de veure, torna a veure) has that verb as its governor, whose
  // weak pronoun is the infinitive's object (ho acabo de veure, l'he de
  // veure: no hi).
  const bool linked = !finite && InColonList(kInfinitiveLinks, D(-1)) && IsVerb(D(-2));
  // After de and a word that is no verb the infinitive completes that word
  // (fa goig de veure, és fàcil de veure): the sight it speaks of, not the
  // faculty.
  if (!finite && D(-1) == "de" && !IsVerb(D(-2))) return {};
  if (linked && (zungen::InStr(T(-2), "'") > 0 || AttachedObject(T(-2)))) return {};
  // acabar de and an infinitive tell what was just done (acabo de veure:
  // I have just seen it), its object the one spoken of, not the faculty.
  if (linked && D(-1) == "de" && FormaDe(-2, kJustDone)) return {};
  // The infinitive of the periphrastic past takes hi before its auxiliary,
  // as a finite form does (no vaig veure: no hi vaig veure, not vaig
  // veure-hi).
  const bool past = !finite && host::InList(D(-1), kPastAuxiliaries);
  const long at = linked ? -3 : governed ? -2 : -1;
  std::string before = at == -3 ? host::LCase(zungen::PalabraEnLista(-3)) : D(at);
  // The governing verb in the periphrastic past has its pronoun before the
  // auxiliary (ens vam tornar a veure, el vaig poder veure: no hi).
  if (at < -1 && host::InList(before, kPastAuxiliaries) && !host::LineEndAfter(at - 1))
    before = host::LCase(zungen::PalabraEnLista(at - 1));
  if (PronombreDebil(before) || InColonList(kObjectBefore, before)) return {};
  if (zungen::InStr(kClauseEnd, D(1)) == 0) return {};
  if (!tail.empty()) return {};
  if (VeureUsedAbsolutely(before)) return {};
  if (InRelativeOnNoun()) return {};
  Proposal p{T(0), 1, {}};
  if (participle || past) {
    p = {Join({T(-1), T(0)}), 2, Cased("hi", T(-1)) + " " + LowerInitial(T(-1)) + " " + T(0)};
  } else if (finite) {
    p.replacement = Cased("hi", T(0)) + " " + LowerInitial(T(0));
  } else {
    std::string verb = T(0);
    while (verb.ends_with('-')) verb.pop_back();
    p.replacement = verb + "-" + Cased("hi", T(0));
  }
  return p;
}

std::optional<Proposal> PronomProposal() {
  PronomWindow w;
  if (const long p = SeparatorAt(T(0)); p > 0) w.tail = host::LCase(host::Mid(T(0), p));
  w.verb = IsVerbAfter(D(0));
  w.aux = IsVerb(D(-1));
  for (const PronomShape shape : kPronomShapes)
    if (std::optional<Proposal> p = shape(w)) return p;
  return {};
}

namespace {

// The person of the form at the cursor, `pvb` its first reading's: after jo
// the first person of the present where the form spells it too (jo
// entremet, the Valencian first person, which the third person's form
// spells: m'entremet, not s'entremet).
std::string PersonAfterJo(std::string_view pvb) {
  if (D(-1) != "jo") return std::string(pvb);
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, D(0), l) == NO) return std::string(pvb);
  const bool first = std::ranges::any_of(l.pers, [](const std::string& p) { return p.starts_with("PRI1"); });
  return first ? "PRI1" : std::string(pvb);
}

}  // namespace

std::optional<Proposal> DesPronomProposal(std::string_view pvb) {
  if (!AttachedPronouns(T(0)).empty()) return {};
  const bool finite =
      late.TrVerTipoVbVal(D(0), 0, host::VB_INF, host::VB_GER, "", NO, 0, 0, host::TIPOVB_COMPR);
  // An infinitive after a verb and the word that links them (torna a queixar,
  // hem de queixar) may have its pronoun before that verb, or before the
  // auxiliary of its periphrastic past (es torna a queixar, ens hem de
  // queixar, es va tornar a queixar, se la van tornar a endur).
  // So may a participle after the infinitive haver, or a gerund after the
  // infinitive estar, and the verb that governs them (es deu haver adonat,
  // es deu estar queixant).
  long reach = -2;
  const bool after_auxiliary = InColonList(kInfinitiveAuxiliaries, D(-1)) && IsVerb(D(-2));
  if ((after_auxiliary || (!finite && InColonList(kInfinitiveLinks, D(-1)) && IsVerb(D(-2)))) &&
      !host::LineEndAfter(-3)) {
    reach = -3;
    if (host::InList(host::LCase(zungen::PalabraEnLista(-3)), kPastAuxiliaries) && !host::LineEndAfter(-4)) reach = -4;
  }
  for (long k = 0; k >= reach; --k) {
    const std::string word = k < -2 ? host::LCase(zungen::PalabraEnLista(k)) : D(k);
    if (word.empty()) continue;
    // Before the governing verb only a reflexive elided against it counts
    // (s'ha de queixar, se n'ha de queixar), not another word elided there
    // (l'home torna a queixar).
    const bool elided = k < -2 ? InColonList(kElidedReflexives, ElidedOpening(word)) || word.starts_with("se'") ||
                                     word.starts_with("me'") || word.starts_with("te'")
                               : zungen::InStr(T(k), "'") > 0;
    if (InColonList(kWeakPronouns, word) || elided) return {};
    if (k < 0 && InColonList(kObjectsAfterReflexive, word) &&
        InColonList(kWeakPronouns, host::LCase(zungen::PalabraEnLista(k - 1))))
      return {};
  }
  zungen::ByRef cell;
  std::string person_before;
  const bool verb_before = late.TrEsVbVal(D(-1), cell.a({"", 0, 0, 0, ""}));
  if (verb_before) person_before = std::string(cell.Unpack<5>()[0].TextOr());
  const std::string_view pron = zungen::VbPronFeble(verb_before ? person_before : PersonAfterJo(pvb));
  // The infinitive of the periphrastic past takes the pronoun before its
  // auxiliary, as a finite form does (va adonar: es va adonar).
  const bool past = !finite && host::InList(D(-1), kPastAuxiliaries);
  if ((finite || past) && verb_before)
    return Proposal{Join({T(-1), T(0)}), 2, PronounBefore(pron, D(-1), T(-1), T(-1)) + " " + T(0)};
  if (finite) return Proposal{T(0), 1, PronounBefore(pron, D(0), T(0), T(0))};
  return Proposal{T(0), 1, PronounAfter(pron, D(0), T(0))};
}

std::optional<Proposal> DatProposal() {
  // es la donava -> li la donava
  if ((D(-2) == "se" || D(-2) == "es") && CoReVbsRefDatPFebleEtc(D(-1), T(0)) && IsVerb(D(0)))
    return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({Cased("li", T(-2)), T(-1), T(0)})};
  // s'ho diu -> li ho diu
  if (const auto rest = ElidedSeRest(T(-1), T(0), false); rest && IsVerb(D(0)))
    return Proposal{Join({T(-1), T(0)}), 2, LiWith(*rest, T(-1)) + " " + T(0)};
  // donar-se-ho -> donar-li-ho
  if (const std::string tail = AttachedPronouns(T(0)); IsVerbAfter(D(0)) && CoReVbsRefDatPFebleEtcPost(tail)) {
    std::string dative = tail;
    if (const long at = zungen::InStr(dative, "se"); at > 0)
      dative = host::Left(dative, at - 1) + "li" + host::Mid(dative, at + 2);
    else if (const long s = zungen::InStr(dative, "s"); s > 0)
      dative = host::Left(dative, s - 1) + "l" + host::Mid(dative, s + 1);
    return Proposal{T(0), 1, Cased(D(0), T(0)) + "-" + dative};
  }
  // es la vol donar -> li la vol donar
  const std::string back3 = zungen::Palabra(-3);
  const std::string low3 = host::LCase(back3);
  if ((low3 == "se" || low3 == "es") && CoReVbsRefDatPFebleEtc(D(-2), T(-1)) && ObjectBetweenSeAndVerbs() &&
      IsVerb(D(-1)) && IsVerbAfter(D(0)))
    return Proposal{Join({back3, T(-2), T(-1), T(0)}), 4, Join({Cased("li", back3), T(-2), T(-1), T(0)})};
  // s'ho vol dir -> li ho vol dir
  if (const auto rest = ElidedSeRest(T(-2), T(-1), false); rest && IsVerb(D(-1)) && IsVerbAfter(D(0)))
    return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({LiWith(*rest, T(-2)), T(-1), T(0)})};
  // es l'havia donada -> li l'havia donada: the object elided onto the
  // auxiliary of a compound tense
  if ((D(-2) == "se" || D(-2) == "es") && host::EqualIgnoringCase(host::Left(T(-1), 2), "l'") && IsVerb(D(-1)) &&
      IsVerbAfter(D(0)))
    return Proposal{Join({T(-2), T(-1), T(0)}), 3, Join({Cased("li", T(-2)), T(-1), T(0)})};
  return {};
}

bool RefDatAtVerbBefore() {
  return late.TrVerTipoVbVal(D(-1), 0, "", "", "", NO, host::VB_GR3_MASK, host::VB_GR3 * host::VB_OP0,
                                 host::TIPOVB_NORMAL);
}

bool RefDatAskedAlready() {
  std::string key;
  for (const long k : {0L, -1L, -2L, -3L}) {
    key = host::Trim((k == -3 ? zungen::Palabra(-3) : T(k)) + " " + key);
    if (zungen::InStr(zungl.yavisto, ":" + key + ":") > 0) return true;
  }
  return false;
}

std::optional<RefDatQuestion> RefDatQuestionAt() {
  const std::string tail = AttachedPronouns(T(0));
  for (const Configuration c : kConfigurations)
    if (std::optional<RefDatQuestion> q = c(tail)) return q;
  return {};
}

void RefDatRecord(std::string_view asked, std::string_view answer) {
  zungl.yavisto = ":" + std::string(asked) + ":";
  zungl.yavisto += ":" + std::string(answer) + ":";
}

}  // namespace zuncorr
