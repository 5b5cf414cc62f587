#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_class_pronouns.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/prompt.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/verb_complement_parts.h"
#include "zuntrad2/verb_complements.h"

namespace zuntrad2 {

using host::NO;
using host::SI;
using host::zungl;
using namespace verb_parts;

namespace {

// --- Reflexive or dative ---

// A se group found at the verb: the words it covers and its two readings.
struct Question {
  std::string asked;
  long words = 0;
  std::string reflexive, dative;
};

bool IsSe(std::string_view pal) { return pal == "se" || pal == "es"; }

// The group "<pronoun> <second>" as it is written before the verb whose
// dictionary form is `verb`, in the letter case of `cased_as`.
std::string GroupBefore(std::string_view pronoun, std::string_view second, std::string_view verb,
                        std::string_view cased_as) {
  std::string group(pronoun);
  if (!second.starts_with('\'')) group += ' ';
  group += second;
  return Cased(zuncorr::PonPronCorr(group, "a", verb), cased_as);
}

// The group joined to the verb: no blank after an elided group (s'ho
// menja), one otherwise.
std::string JoinedTo(const std::string& group, std::string_view verb) {
  return group.ends_with('\'') ? group + std::string(verb) : group + " " + std::string(verb);
}

// What an elided se word leaves after s' or se' when that is an object
// pronoun (or the next word begins with l'): the text after the apostrophe,
// which keeps its own apostrophe for se' (se'n: 'n).
std::optional<std::string> ElidedSeRest(std::string_view pal, std::string_view next, bool keep_quote) {
  const std::string low = host::LCase(pal);
  if (low.starts_with("s'") && zuncorr::CoReVbsRefDatPFebleEtc(low.substr(2), next)) return low.substr(2);
  if (low.starts_with("se'") && zuncorr::CoReVbsRefDatPFebleEtc(low.substr(3), next))
    return keep_quote ? low.substr(2) : low.substr(3);
  return std::nullopt;
}

using Configuration = std::optional<Question> (*)(const std::string& tail);

constexpr Configuration kConfigurations[] = {
    // es la renta
    [](const std::string&) -> std::optional<Question> {
      if (zungen::Palabra(-3) == "/" || !IsSe(D(-2)) || !zuncorr::CoReVbsRefDatPFebleEtc(D(-1), T(0)) ||
          !IsVerb(D(0)))
        return {};
      return Question{Join({T(-2), T(-1), T(0)}), 3, JoinedTo(GroupBefore("se", D(-1), D(0), T(-2)), T(0)),
                      JoinedTo(GroupBefore("li", D(-1), D(0), T(-2)), T(0))};
    },
    // s'ho menja
    [](const std::string&) -> std::optional<Question> {
      const auto rest = ElidedSeRest(T(-1), T(0), true);
      if (!rest || !IsVerb(D(0))) return {};
      return Question{Join({T(-1), T(0)}), 2, JoinedTo(GroupBefore("se", *rest, D(0), T(-1)), T(0)),
                      JoinedTo(GroupBefore("li", *rest, D(0), T(-1)), T(0))};
    },
    // rentar-se-la
    [](const std::string& tail) -> std::optional<Question> {
      if (!IsVerb(D(0)) || !zuncorr::CoReVbsRefDatPFebleEtcPost(tail)) return {};
      std::string dative;
      if (const long at = zungen::InStr(tail, "se"); at > 0)
        dative = "-" + host::Left(tail, at - 1) + "li" + host::Mid(tail, at + 2);
      else if (const long s = zungen::InStr(tail, "s'"); s > 0)
        dative = "-" + host::Left(tail, s - 1) + "l'" + host::Mid(tail, s + 2);
      // The reflexive group as written, from its separator on (-se-la,
      // 'l), as the pronoun tables spell groups after a verb.
      const std::string written = host::LCase(host::Mid(T(0), SeparatorAt(T(0))));
      return Question{T(0), 1, Cased(D(0) + zuncorr::PonPronCorr(written, "p", D(0)), T(0)),
                      Cased(D(0) + zuncorr::PonPronCorr(dative, "p", D(0)), T(0))};
    },
    // es la vol rentar
    [](const std::string&) -> std::optional<Question> {
      const std::string back3 = zungen::Palabra(-3);
      if (!IsSe(host::LCase(back3)) || !zuncorr::CoReVbsRefDatPFebleEtc(D(-2), T(-1)) || !IsVerb(D(-1)) ||
          !IsVerb(D(0)))
        return {};
      return Question{Join({back3, T(-2), T(-1), T(0)}), 4,
                      Join({GroupBefore("se", D(-2), D(-1), back3), T(-1), T(0)}),
                      Join({GroupBefore("li", D(-2), D(-1), back3), T(-1), T(0)})};
    },
    // es l'ha dit
    [](const std::string&) -> std::optional<Question> {
      if (!IsSe(D(-2)) || !zuncorr::CoReVbsRefDatPFebleEtc(D(-2), T(-1)) || !IsVerb(D(-1)) || !IsVerb(D(0)))
        return {};
      const std::string asked = Join({T(-2), T(-1), T(0)});
      return Question{asked, 3, asked, Join({Cased("li", T(-2)), T(-1), T(0)})};
    },
    // s'ho ha dit
    [](const std::string&) -> std::optional<Question> {
      const auto rest = ElidedSeRest(T(-2), T(-1), true);
      if (!rest || !IsVerb(D(-1)) || !IsVerb(D(0))) return {};
      return Question{Join({T(-2), T(-1), T(0)}), 3, Join({GroupBefore("se", *rest, D(-1), T(-2)), T(-1), T(0)}),
                      Join({GroupBefore("li", *rest, D(-1), T(-2)), T(-1), T(0)})};
    },
};

// Whether the words ending at the cursor were the last ones asked about,
// or the answer given then: the current word alone, then with one, two and
// three words before it.
bool AskedAlready() {
  std::string key;
  for (const long k : {0L, -1L, -2L, -3L}) {
    key = host::Trim((k == -3 ? zungen::Palabra(-3) : T(k)) + " " + key);
    if (zungen::InStr(zungl.yavisto, ":" + key + ":") > 0) return true;
  }
  return false;
}

// --- potser ---

// The tense a verb governed by potser takes: the future for a present
// subjunctive or an imperative, the conditional for an imperfect
// subjunctive.
struct PotserTense {
  std::string_view from, to;
};
constexpr PotserTense kPotserTenses[] = {{"IMP", "FS"}, {"PIS", "CS"}, {"PRS", "FS"}};
static_assert(std::ranges::is_sorted(kPotserTenses, {}, &PotserTense::from));

// The person digit of a person code ("PRS3", "PISS1", "PRS3%"), or none.
std::optional<char> PersonDigit(std::string_view pvb) {
  for (const char c : pvb)
    if (c >= '1' && c <= '6') return c;
  return std::nullopt;
}

}  // namespace

bool Tr2ReVbsRefDat() {
  ClearRegisters();
  // A verb of the same kind before it (es la vol rentar, at rentar) is
  // asked about at that verb.
  if (zuntrad::TrVerTipoVbVal(D(-1), 0, "", "", "", NO, host::VB_GR3_MASK, host::VB_GR3 * host::VB_OP0,
                              host::TIPOVB_NORMAL))
    return SI;
  if (AskedAlready()) return SI;
  const std::string tail = AttachedPronouns(T(0));
  std::optional<Question> q;
  for (const Configuration c : kConfigurations)
    if ((q = c(tail))) break;
  std::string asked;
  if (q) {
    asked = q->asked;
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = static_cast<int>(q->words);
    zuncorr::CoAltDobleteSemantico(q->reflexive, "reflexivo");
    zuncorr::CoAltDobleteSemantico(q->dative, "dativo");
    // The user's words stand as given, less the blanks around them; no
    // answer (a prompt closed without a choice) keeps the words.
    std::string answer = host::Trim(zuntrad::TrPidePal(q->reflexive, asked));
    zungl.sustfrcorr = answer.empty() ? asked : answer;
  }
  zungl.yavisto = ":" + asked + ":";
  zungl.yavisto += ":" + zungl.sustfrcorr + ":";
  if (zungl.sustfrcorr == asked) return SI;
  Tr2Modif(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr, asked);
  return NO;
}

bool Tr2RePotser(std::string_view persvb, std::string_view inf) {
  bool found = false;
  for (const long k : {-1L, -2L, -3L}) {
    const std::string word = k == -3 ? host::LCase(zungen::Palabra(-3)) : D(k);
    if (word == "potser") {
      found = true;
      break;
    }
    if (!zuncorr::PronombreDebil(word)) return SI;
  }
  if (!found) return SI;
  const std::string mood = host::Left(persvb, 3);
  const auto tense = std::ranges::lower_bound(kPotserTenses, std::string_view(mood), {}, &PotserTense::from);
  if (tense == std::end(kPotserTenses) || tense->from != mood) return SI;
  // The new code keeps the person, not a variant mark after it.
  const std::optional<char> person = PersonDigit(persvb);
  if (!person) return SI;
  const std::string form = zuntrad::TrDamePersVb(inf, std::string(tense->to) + *person);
  if (form.empty()) return SI;
  const host::Zungl& z = zungl;
  std::string text;
  if (const std::string pre = host::Trim(z.infcomplact.pre); !pre.empty()) text = pre + "'";
  text += form;
  if (const std::string post = host::Trim(z.infcomplact.post); !post.empty()) text += "'" + post;
  if (const std::string pal2 = host::Trim(z.infcomplact.pal2); !pal2.empty()) text += "-" + pal2;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(text, z.infcomplact.tipoletra), host::MODO_MODIFICAR);
  return NO;
}

bool Tr2ReVenir(std::string_view, std::string_view infvb) {
  zungl.sustfrcorr.clear();
  zungen::ByRef cell;
  if (!zuntrad::TrEsVbVal(D(-1), cell.a({"", 0, 0, 0, ""}))) return SI;
  const auto before = cell.Unpack<5>();
  const std::string_view inf = before[4].TextOr();
  if (inf != "venir" && inf != "vindre") return SI;
  const std::string form = zuntrad::TrDamePersVb(infvb, before[0].TextOr());
  if (form.empty()) return SI;
  zungl.sustfrcorr = zuncorr::PonMayuscula(form, zungl.infcomplact.tipoletra);
  const std::string old = Join({T(-1), T(0)});
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 2;
  Tr2Modif(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr, old);
  return NO;
}

bool Tr2ReRiure() {
  if (D(1) == "de") return SI;
  return Tr2ReVbsPronom();
}

}  // namespace zuntrad2
