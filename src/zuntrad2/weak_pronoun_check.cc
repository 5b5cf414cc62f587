#include "zuntrad2/weak_pronoun_check.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"
#include "zunloc/phrase_text.h"
#include "zuntrad2/homographs.h"
#include "zuntrad2/phrase.h"
#include "zuntrad2/weak_pronoun_forms.h"

namespace zuntrad2 {
namespace {

using host::NO;
using host::PR_CORR;
using host::PR_ERR;
using host::PR_NO;
using host::zungl;

// First letters of a verb before which a group takes its form for a vowel
// or h (m'agrada, s'obre, m'hi).
constexpr std::string_view kVowelOrH = "aàáeèéiíoòóuúhïü";
// After la the verb's start is weighed again: i, u and the h before them
// count as consonants there (la uneix, la hi veig).  An elided l' written
// onto the verb is left as it stands: it is right for el before any vowel
// and for la before a stressed one (te l'uso, l'usa), and the letters do not
// tell which of the two it stands for.
constexpr std::string_view kVowelAfterLa = "aeoàéèíóòú";
constexpr std::string_view kHVowelAfterLa[] = {"ha", "he", "ho", "hà", "hé", "hí", "hó", "hú"};
static_assert(std::ranges::is_sorted(kHVowelAfterLa));
// Last letters of a verb after which a group attaches in its short form
// (porta'ns); after any other letter, u included, the full one (compreu-nos).
constexpr std::string_view kVowelNotU = "aeioàáèéíïóò";

// The pronouns that the me/te/se rule puts right before a verb.
constexpr std::string_view kMeTeSe[] = {"me", "se", "te"};
static_assert(std::ranges::is_sorted(kMeTeSe));
// Pronouns that are no verb even right after another pronoun (se me).
constexpr std::string_view kBarePronouns[] = {"me", "nos", "se", "te", "vos"};
static_assert(std::ranges::is_sorted(kBarePronouns));

bool OneOf(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

// Compared letter by letter in either case: no lower-case copy of each word.
bool IsMeTeSe(std::string_view pal) {
  return std::ranges::any_of(kMeTeSe, [pal](std::string_view p) { return host::EqualIgnoringCase(pal, p); });
}

int LemmaClass() { return static_cast<int>(zuncorr::Column(zungl.rmetabas, "Part").IntOr(0) & 255); }

// The person code of `pal` as a Catalan verb form of the lemma translation
// chose for the word (of any verb when it chose none); none when it is no
// such form.  A word translated as a noun (en espera) is no verb here,
// whatever verb it is also a form of, and the answer does not hang on the
// word analysed before.
std::optional<std::string> VerbPerson(const std::string& pal) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, "-"});  // an infinitive given: only the chosen lemma's readings
  if (zuntrad::TrEsVbVal(pal, cell) != host::SI) return std::nullopt;
  return std::string(cell.r()[0].TextOr());
}

// A person code of a form that takes no weak pronoun before it: the
// infinitive and the gerund take them after, the participle none.
bool NonFinite(std::string_view person) { return host::IsNonFinitePerson(host::UCase(person)); }

// The group at the position; with optdemostra a group with "vos" that is
// not right is taken in its "us" form, whose answer stands.
int LookUp(const std::string& group, int pos) {
  const int answer = zuncorr::BuscaPron(group, pos);
  if (!zungl.optdemostra || answer == PR_CORR) return answer;
  const std::string low = host::LCase(group);  // Vos at the head of a sentence too
  if (low.find("vos") == std::string::npos) return answer;
  return zuncorr::BuscaPron(host::ReplaceAll(low, "vos", "us"), pos);
}

// The pronoun of the second person plural that optdemostra writes vos.
constexpr std::string_view kUs = "us";

// With optdemostra a right group of the second person plural in the
// variety's form, its "us" written "vos" in the letter case it had (us ho ->
// vos ho, Us -> Vos, -us-en -> -vos-en); none without the option or without
// an "us" in the group.
std::optional<std::string> VosGroup(const std::string& group) {
  if (!zungl.optdemostra) return std::nullopt;
  std::string out;
  bool changed = false;
  for (std::size_t at = 0; at < group.size();) {
    const std::size_t end = std::min(group.find_first_of(" -'", at), group.size());
    const std::string word = group.substr(at, end - at);
    if (host::LCase(word) == kUs) {
      out += word == "US" ? "VOS" : word == "Us" ? "Vos" : "vos";
      changed = true;
    } else {
      out += word;
    }
    if (end < group.size()) out += group[end];
    at = end + 1;
  }
  if (!changed) return std::nullopt;
  return out;
}

// The correction of the wrong group just looked up.
std::string Correction() { return host::Trim(zuncorr::Column(zungl.rpronerr, "VeuCorr").TextOr()); }

// Third-person object pronouns after which a translated "es" is written se.
constexpr std::string_view kObjectsAfterSe[] = {"el", "els", "l'", "la", "les"};
static_assert(std::ranges::is_sorted(kObjectsAfterSe));

// A group the tables do not know that begins with "es" and a third-person
// object pronoun: in a translation "es" is always the pronoun se (the verb
// is és), and Catalan writes it se there (se la menja, se l'ha posat,
// se'ls menja).  The group in that form, as the tables give it at the
// position; none when they do not know it either.
std::optional<std::string> SeGroup(const std::string& group, int pos) {
  const std::string low = host::LCase(group);
  if (!low.starts_with("es ") || !host::InList(std::string_view(low).substr(3), kObjectsAfterSe)) return std::nullopt;
  const std::string se = "se " + low.substr(3);
  const int answer = zuncorr::BuscaPron(se, pos);
  if (answer == PR_CORR) return se;
  if (answer == PR_ERR) return Correction();
  return std::nullopt;
}

// The correction of `group`, looked up at `pos` with the answer `answer`:
// the tables' own for a wrong group, the se form for a translated es.
std::optional<std::string> CorrectionOf(const std::string& group, int pos, int answer) {
  if (answer == PR_ERR) return Correction();
  if (answer == PR_NO) return SeGroup(group, pos);
  return std::nullopt;
}

// A lone "es" before a verb that begins with s is written se, or the two s
// would be heard as one (es sap -> se sap, es situa -> se situa).  A word
// written with a capital and small letters after it is a name, and its es
// the article of the islands (sopem a Es Saler).
bool SeBeforeS(const std::string& group, std::string_view verb, std::string_view written) {
  if (verb.empty() || host::LCaseChar(verb.front()) != 's' || !host::EqualIgnoringCase(group, "es")) return false;
  return written.empty() || written.front() == 's' || host::UCase(written) == written;
}

// A group before a verb: an elided one is joined to it, a full one stands
// apart.
std::string Join(const std::string& group, const std::string& verb) {
  return !group.empty() && group.back() == '\'' ? group + verb : group + " " + verb;
}

// The position class before the verb, from its first letters.
int PositionBefore(const std::string& verb) {
  const char first = verb.empty() ? ' ' : host::LCaseChar(verb.front());
  const bool after_la = zungl.paldic(-1) == "la";
  if (!after_la) return OneOf(first, kVowelOrH) ? host::PR_PRVOCHVB : host::PR_PRCONSVB;
  if (OneOf(first, kVowelAfterLa) || host::InListLowered(host::Left(verb, 2), kHVowelAfterLa))
    return host::PR_PRVOCHVB;
  return host::PR_PRCONSVB;
}

// The verb as written without its elided prefix (s'han -> han): the
// prefix is part of the group before it.
std::string VerbText() {
  const std::string pre = host::Trim(zungl.infcomplact.pre);
  const std::string& text = zungl.paltext(0);
  if (pre.empty()) return text;
  const long cut = static_cast<long>(pre.size()) + 1;
  if (host::EqualIgnoringCase(host::Left(text, cut), pre + "'")) return host::Mid(text, cut + 1);
  return zungl.paldic(0);
}

// paldic(0) as the check found it, given back when the check ends unless a
// rewrite has reloaded the window.
class DicFormKeeper {
 public:
  ~DicFormKeeper() {
    if (!reloaded_) zungl.paldic(0) = saved_;
  }
  DicFormKeeper(const DicFormKeeper&) = delete;
  DicFormKeeper& operator=(const DicFormKeeper&) = delete;
  DicFormKeeper() = default;

  const std::string& saved() const { return saved_; }
  void Reloaded() { reloaded_ = true; }
  // The me/te/se rule reloads the window when it rewrites (answer NO).
  void MeTeSe() {
    if (Tr2ReMeTeSe() == NO) reloaded_ = true;
  }

 private:
  std::string saved_ = zungl.paldic(0);
  bool reloaded_ = false;
};

// Whether a group the tables know, or a me, te or se, stands before the word
// at the cursor: the two words before it, or the word before it.
bool GroupBefore() {
  if (IsMeTeSe(zungl.paldic(-1))) return true;
  for (const std::string& words : {zungl.paltext(-2) + " " + zungl.paltext(-1), zungl.paltext(-1)}) {
    const std::string group = host::Trim(words);
    if (group.empty()) continue;
    if (IsMeTeSe(group) || LookUp(group, 0) != PR_NO) return true;
  }
  return false;
}

// The word at the cursor stands as it was written in the source text: a
// word the translation passed over (a foreign mouse is no mou-se).
bool AsInSource() {
  const long at = host::lspals.ipa;
  if (at < 0 || at >= static_cast<long>(host::lspals.colTx.size())) return false;
  const std::string& source = host::lspals.colTx[static_cast<std::size_t>(at)].palori;
  return !source.empty() && source == zungl.paltext(0);
}

// A verb written together with its pronouns (donarli): the longest head of
// at least two letters that verb recognition accepts before a tail the
// tables know.  The head is left in paldic(0); the answer is the tail.
std::optional<std::string> SplitVerb(const std::string& saved) {
  const std::string text = zungl.paltext(0);
  if (AsInSource()) return std::nullopt;
  zuncorr::PalRec rec;
  for (long s = static_cast<long>(text.size()) - 1; s >= 2; --s) {
    zungl.paldic(0) = host::LCase(host::Left(text, s));
    const std::string tail = host::LCase(host::Mid(text, s + 1));
    if (zuncorr::BuscaPron(tail, 0) != PR_NO) {
      rec = zuncorr::CoVbReconocido(rec.ivb, rec.pvb, rec.tvb);
      if (rec.palrec == host::PALREC_SI) return tail;
    }
    zungl.paldic(0) = saved;
  }
  return std::nullopt;
}

// A periphrastic past: the infinitive at the cursor, its auxiliary before
// it and the group before the auxiliary, which begins with a consonant (em
// ho va dir -> m'ho va dir, es em va oblidar -> se'm va oblidar).  A wrong
// group of two words or one is rewritten with the auxiliary and the verb;
// the answer is none when no wrong group stands there.
std::optional<int> GroupBeforeAuxiliary() {
  if (!host::InList(zungl.paldic(-1), zuncorr::kPastAuxiliaries)) return std::nullopt;
  const std::string first = host::Trim(zungen::Palabra(-3)), second = host::Trim(zungl.paltext(-2));
  if (second.empty()) return std::nullopt;
  for (const std::string& group : {first.empty() ? std::string() : first + " " + second, second}) {
    if (group.empty()) continue;
    zungl.prpos = host::PR_PRCONSVB;
    zungl.prnpals = -1 - zunloc::TrLocAnaFrase(group).first;
    zungl.prpron = group;
    if (IsMeTeSe(group)) continue;
    const std::optional<std::string> correction = CorrectionOf(group, zungl.prpos, LookUp(group, zungl.prpos));
    if (!correction) continue;
    zungl.prpronok = *correction;
    const std::string tail = zungl.paltext(-1) + " " + zungl.paltext(0);
    const std::string corrected = zuncorr::PonMayuscula(zungl.prpronok, zuncorr::VerMayuscula(group));
    const auto [words_replaced, old_text] = zunloc::TrLocAnaFrase(Join(group, tail));
    Tr2Modif(0, words_replaced, Join(corrected, tail), old_text);
    return PR_ERR;
  }
  return std::nullopt;
}

}  // namespace

int Tr2Pronoms(int palrec) {
  // After a slash "es" is the ending of a feminine plural (directors/es,
  // fills/es han), no pronoun of the word after it.
  if (zungl.paldic(-1) == "es" && zungen::Palabra(-2) == "/") return PR_NO;
  DicFormKeeper keep;
  std::string word, enclitic, apostrophe;  // the word, its group after a hyphen, after an apostrophe
  if (palrec != host::PALREC_SI) {
    if (zuncorr::BuscaPron(zungl.paltext(0), 0) != PR_NO ||
        zuncorr::BuscaPron(zungl.paltext(-1) + " " + zungl.paltext(0), 0) != PR_NO)
      return PR_CORR;  // the word is a pronoun group itself
    const std::optional<std::string> tail = SplitVerb(keep.saved());
    if (!tail) {
      if (IsMeTeSe(zungl.paldic(-1))) keep.MeTeSe();
      return PR_NO;
    }
    word = zungl.paldic(0) + *tail;
    enclitic = *tail;
  } else {
    word = zungl.paltext(0);
    enclitic = host::Trim(zungl.infcomplact.pal2);
    apostrophe = host::Trim(zungl.infcomplact.post);
  }

  // A word of another class with nothing attached and no group before it
  // has nothing to examine, verb form or not: the verb analysis is spared.
  const bool attached = !enclitic.empty() || !apostrophe.empty() || !host::Trim(zungl.infcomplact.pre).empty();
  if (LemmaClass() != host::PART_VERB && !attached && !GroupBefore()) return PR_NO;
  const std::optional<std::string> person = VerbPerson(zungl.paldic(0));
  if (LemmaClass() != host::PART_VERB && !person) {
    if (IsMeTeSe(zungl.paldic(-1)) && LemmaClass() != host::PART_PRON) keep.MeTeSe();
    // Right after a weak pronoun a word is taken as a verb.
    if (zuntrad::TrPartVal(zungl.paldic(-1), 0).part != host::PART_PRFEBLE &&
        !IsPronounBeforeVerb(zungl.paldic(-1)))
      return PR_NO;
    if (host::InList(zungl.paldic(0), kBarePronouns)) return PR_NO;
    // Nor is a pronoun itself (es en, es et): its group is examined at the verb.
    if (zuncorr::BuscaPron(zungl.paldic(0), 0) != PR_NO) return PR_NO;
  }
  if (zungen::Palabra(-3) == "/") return PR_NO;  // one of two forms given with a bar

  if (person && host::UCase(*person).starts_with(host::VB_INF)) {
    if (const std::optional<int> answer = GroupBeforeAuxiliary()) {
      keep.Reloaded();
      return *answer;
    }
  }

  // Before the verb: the two words before, the word before, each followed by
  // the verb's elided prefix; then the prefix alone.
  const std::string dic = zungl.paldic(0);
  zungl.prpos = PositionBefore(dic);
  const std::string pre = host::Trim(zungl.infcomplact.pre);
  // Before an infinitive, a gerund or a participle the words are no group
  // of its own: en obrir, en estat (the preposition).
  for (int k = person && NonFinite(*person) ? 1 : -2; k <= 0; ++k) {
    zungl.prnpals = k;
    zungl.prpron.clear();
    if (host::Trim(zungl.paltext(k)).empty()) continue;
    std::string group;
    for (int j = k; j < 0; ++j) group += " " + zungl.paltext(j);
    if (!pre.empty()) group += " " + pre + "'";  // se n'ha: the group "se n'"
    zungl.prpron = host::Trim(group);
    const int answer = LookUp(zungl.prpron, zungl.prpos);
    if (IsMeTeSe(zungl.prpron)) {
      keep.MeTeSe();
      return PR_NO;
    }
    if (answer == PR_CORR && SeBeforeS(zungl.prpron, dic, zungl.paltext(0))) {
      // Only the pronoun's word changes: the verb keeps what agreement reads of it.
      zungl.prpronok = "se";
      Tr2Modif(-1, 1, zuncorr::PonMayuscula(zungl.prpronok, zuncorr::VerMayuscula(zungl.prpron)));
      keep.Reloaded();
      return PR_ERR;
    }
    const std::optional<std::string> vos = answer == PR_CORR ? VosGroup(zungl.prpron) : std::nullopt;
    if (answer == PR_CORR && !vos) return PR_CORR;
    if (const std::optional<std::string> correction =
            vos ? vos : CorrectionOf(zungl.prpron, zungl.prpos, answer)) {
      zungl.prpronok = *correction;
      const std::string verb_text = VerbText();
      const std::string corrected =
          vos ? *vos : zuncorr::PonMayuscula(zungl.prpronok, zuncorr::VerMayuscula(zungl.prpron));
      const auto [words, old_text] = zunloc::TrLocAnaFrase(Join(zungl.prpron, verb_text));
      Tr2Modif(0, words, Join(corrected, verb_text), old_text);
      keep.Reloaded();
      return PR_ERR;
    }
  }

  // After the verb.
  const char last = dic.empty() ? ' ' : host::LCaseChar(dic.back());
  zungl.prpos = OneOf(last, kVowelNotU) ? host::PR_VBVOCNOUPR : host::PR_VBCONSUPR;
  zungl.prnpals = 0;
  zungl.prpron.clear();
  // The whole group after the verb: its hyphened and its elided part
  // together (porta-me'l is "-me'l", not "-me" and a lost "'l").
  if (!enclitic.empty())
    zungl.prpron = word.find('-') != std::string::npos ? "-" + enclitic : enclitic;
  if (!apostrophe.empty()) zungl.prpron += "'" + apostrophe;
  const int answer = LookUp(zungl.prpron, zungl.prpos);
  const std::optional<std::string> vos = answer == PR_CORR ? VosGroup(host::LCase(zungl.prpron)) : std::nullopt;
  if (answer == PR_CORR && !vos) return PR_CORR;
  if (answer == PR_ERR || vos) {
    zungl.prpronok = vos                                                       ? *vos
                     : host::EqualIgnoringCase(zungl.prpron, "vos") && zungl.optdemostra ? "-vos"
                                                                               : Correction();
    // The verb keeps an elided prefix it carries.
    const std::string prefix = pre.empty() ? "" : pre + "'";
    Tr2Modif(0, 1, zuncorr::PonMayuscula(prefix + dic + zungl.prpronok, zungl.infcomplact.tipoletra));
    keep.Reloaded();
    return PR_ERR;
  }
  return PR_NO;
}

}  // namespace zuntrad2
