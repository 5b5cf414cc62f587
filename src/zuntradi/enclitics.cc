#include "zuntradi/enclitics.h"

#include <algorithm>
#include <vector>

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"
#include "zuntrad/accents.h"
#include "zuntrad/verb_predicates.h"

namespace zuntradi {
namespace {

using host::zungl;

// --- The split ---

constexpr std::string_view kSeparators = "-'";

// The spoken verb forms and the standard ones they stand for: digue, the
// command of digues; treiem and treieu, the present and the command of
// treure (treieu la brossa: sacad la basura), not its imperfect trèieu;
// paresc and paresca, the Valencian present of parèixer (no crec que
// paresca fàcil: no creo que parezca fácil), which the dictionary reads as
// the rare inchoative of parir alone; vullc, the Valencian first person of
// voler said for vull (vullc anar-me'n: quiero irme); naixc and naixca, the
// Valencian present of néixer beside nasc and nasca, which the dictionary
// lacks (espere que naixca bé: espero que nazca bien); eixen, ixen of eixir
// spoken on the stem of eixim (els pescadors eixen al llac: salen), and
// ixca, ixques, ixquen, its subjunctive on the i of ixen (que ixca el sol:
// que salga el sol).
struct SpokenForm {
  std::string_view spoken, standard;
};
constexpr SpokenForm kSpokenForms[] = {
    {"digue", "digues"},     {"eixen", "ixen"},       {"ixca", "isca"},          {"ixquen", "isquen"},
    {"ixques", "isques"},    {"naixc", "nasc"},       {"naixca", "nasca"},       {"naixquem", "nasquem"},
    {"naixquen", "nasquen"}, {"naixques", "nasques"}, {"naixqueu", "nasqueu"},   {"paresc", "parec"},
    {"paresca", "paregui"},  {"paresquen", "pareguin"}, {"paresques", "pareguis"}, {"treiem", "traiem"},
    {"treieu", "traieu"},    {"vullc", "vull"}};
static_assert(std::ranges::is_sorted(kSpokenForms, {}, &SpokenForm::spoken));

bool IsCatalanVerbForm(std::string_view pal) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return zuntrad::TrEsVb(pal, cell) == host::SI;
}

// --- Spanish stress and the written accent ---

constexpr std::string_view kPlain = "aeiou";
constexpr std::string_view kAcute = "áéíóú";
constexpr std::string_view kStrong = "aeoáéó";

bool IsPlainVowel(char c) { return kPlain.find(c) != std::string_view::npos; }
bool IsAcute(char c) { return kAcute.find(c) != std::string_view::npos; }
bool IsStrong(char c) { return kStrong.find(c) != std::string_view::npos; }
char WithAcute(char c) { return IsPlainVowel(c) ? kAcute[kPlain.find(c)] : c; }
char WithoutAcute(char c) { return IsAcute(c) ? kPlain[kAcute.find(c)] : c; }

// The vowel letters of a Spanish word: the five vowels, with or without an
// acute accent, and ü; the u of que, qui, gue, gui is silent, and y is a
// vowel only closing a diphthong (hoy, doyle), not before a vowel (oye).
bool IsVowelAt(std::string_view w, std::size_t i) {
  const char c = w[i];
  const bool next_vowel = i + 1 < w.size() && (IsPlainVowel(w[i + 1]) || IsAcute(w[i + 1]));
  if (c == 'u' && i > 0 && (w[i - 1] == 'q' || w[i - 1] == 'g') && i + 1 < w.size() &&
      (w[i + 1] == 'e' || w[i + 1] == 'i' || w[i + 1] == 'é' || w[i + 1] == 'í'))
    return false;
  if (c == 'y') return i > 0 && (IsPlainVowel(w[i - 1]) || IsAcute(w[i - 1])) && !next_vowel;
  return IsPlainVowel(c) || IsAcute(c) || c == 'ü';
}

// A weak vowel (i, u, ü, y) that carries no accent joins the vowel next to
// it in one syllable; two strong vowels, or an accented weak one, do not.
bool IsUnstressedWeak(char c) { return c == 'i' || c == 'u' || c == 'ü' || c == 'y'; }

struct Nucleus {
  std::size_t first, last;  // letter positions of the syllable's vowels
  std::size_t stress;       // the vowel that takes the accent: the strong one, else the last
};

// The syllable nuclei of `w`, first to last.  The vowel at `stressed` (when
// given) is read as stressed: a weak vowel there stands in a syllable of its
// own, as í and ú do.
std::vector<Nucleus> Nuclei(std::string_view w, std::size_t stressed = std::string_view::npos) {
  auto joins = [&](std::size_t a, std::size_t b) {
    const bool weak_a = IsUnstressedWeak(w[a]) && a != stressed;
    const bool weak_b = IsUnstressedWeak(w[b]) && b != stressed;
    return weak_a || weak_b;
  };
  std::vector<Nucleus> out;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!IsVowelAt(w, i)) continue;
    if (!out.empty() && out.back().last + 1 == i && joins(out.back().last, i)) {
      Nucleus& n = out.back();
      n.last = i;
      if (IsStrong(w[i]) || !IsStrong(w[n.stress])) n.stress = i;
    } else {
      out.push_back({i, i, i});
    }
  }
  return out;
}

// The stressed vowel of the word `w`: its accented vowel; else, for a word
// ending in a vowel, n or s, that of the next-to-last syllable, for any
// other that of the last.  npos for a word without vowels.
std::size_t StressedVowel(std::string_view w) {
  for (std::size_t i = 0; i < w.size(); ++i)
    if (IsAcute(w[i])) return i;
  const std::vector<Nucleus> nuclei = Nuclei(w);
  if (nuclei.empty()) return std::string_view::npos;
  const char last = w.back();
  const bool penultimate = IsPlainVowel(last) || last == 'n' || last == 's';
  if (penultimate && nuclei.size() > 1) return nuclei[nuclei.size() - 2].stress;
  return nuclei.back().stress;
}

// Whether the joined word `w`, stressed on the vowel at `stressed`, is
// written with an accent there.
bool NeedsAccent(std::string_view w, std::size_t stressed) {
  const std::vector<Nucleus> nuclei = Nuclei(w, stressed);
  std::size_t from_end = 0;
  for (std::size_t k = nuclei.size(); k-- > 0;) {
    if (nuclei[k].first <= stressed && stressed <= nuclei[k].last) {
      from_end = nuclei.size() - k;
      break;
    }
  }
  if (from_end >= 3) return true;
  // A stressed i or u next to a strong vowel: reír, oírlo, vestíos.
  const char c = WithoutAcute(w[stressed]);
  if (c == 'i' || c == 'u') {
    if (stressed > 0 && IsStrong(w[stressed - 1])) return true;
    if (stressed + 1 < w.size() && IsStrong(w[stressed + 1])) return true;
  }
  const char last = w.back();
  const bool vowel_n_s = IsPlainVowel(last) || IsAcute(last) || last == 'n' || last == 's';
  return from_end == 1 ? vowel_n_s : !vowel_n_s;
}

// The person codes whose forms take attached pronouns.
constexpr std::string_view kEncliticTenses[] = {"GER", "IMP", "INF", "PRI", "PRS"};
static_assert(std::ranges::is_sorted(kEncliticTenses));

bool TakesEnclitics(std::string_view pers) {
  return std::ranges::binary_search(kEncliticTenses, pers.substr(0, 3));
}

}  // namespace

VerbAndPronouns TriEsVbPron(std::string_view pal, std::string_view vb, std::string_view Pr) {
  VerbAndPronouns out{false, std::string(vb), std::string(Pr)};
  const std::size_t cut = pal.size() > 2 ? pal.find_first_of(kSeparators, 2) : std::string_view::npos;
  if (cut == std::string_view::npos) return out;
  std::string verb(pal.substr(0, cut));
  if (verb.size() > 1 && verb[1] == '\'') verb.erase(0, 2);  // d'anar-hi: anar
  out.vb = verb;
  if (IsCatalanVerbForm(verb) || IsCatalanVerbForm(zuntrad::TrCambiaAcentos(verb)) ||
      !StandardOfSpokenForm(verb).empty()) {
    out.flag = true;
    out.pr = std::string(pal.substr(cut));
  }
  return out;
}

std::string_view StandardOfSpokenForm(std::string_view lower) {
  const auto row = std::ranges::lower_bound(kSpokenForms, lower, {}, &SpokenForm::spoken);
  return row != std::end(kSpokenForms) && row->spoken == lower ? row->standard : std::string_view();
}

bool TriVerPron(std::string_view VeuOri, zungen::ByRef& t) {
  const auto held = t.Unpack<2>();
  // Most words are no group of the pronoun tables: their groups, read once
  // a run, tell so without a search.
  if (zuncorr::InNoPronounTable(VeuOri)) {
    t.a({held[0], held[1]});
    return false;
  }
  const zungen::KeptRSet kept("TriVerPron", zungl.bd_pron_VeuPos);
  zungen::RSet& rs = *kept;
  rs.Seek({VeuOri, 0});
  // A row without a Spanish reading is a Catalan group only (the checker's).
  const host::Value* reading = rs.f.Find("VeuMeta");
  if (rs.eof || rs("Veu").TextOr() != VeuOri || reading == nullptr || !reading->IsText()) {
    t.a({held[0], held[1]});
    return false;
  }
  t.a({std::string(reading->TextOr()), std::string(rs("VeuMeta2").TextOr())});
  return true;
}

namespace {

// The Spanish weak pronoun of the first person plural.
constexpr std::string_view kFirstPersonPlural = "nos";

}  // namespace

std::string TriJuntaVbPron(std::string_view vb, std::string_view pron, std::string_view pers) {
  if (pron.empty() || !TakesEnclitics(pers)) return std::string(vb) + std::string(pron);
  std::string verb(vb);
  // The stress of the form as it stands; the letters dropped below follow it.
  const std::size_t stressed = StressedVowel(verb);
  // se alone after the first person plural is the speakers' own pronoun,
  // which spoken Catalan writes se (anem-se'n: vámonos; assentem-se:
  // sentémonos); before another pronoun it is the indirect object
  // (démoselo).
  if (verb.ends_with("mos") && pron == "se" && pers.ends_with('4')) pron = kFirstPersonPlural;
  // sentemos + nos: sentémonos; sentad + os: sentaos (id + os: idos).
  if (verb.ends_with("mos") && (pron.starts_with("nos") || pron.starts_with("se"))) verb.pop_back();
  if (verb.ends_with('d') && verb != "id" && pron.starts_with("os")) verb.pop_back();
  std::string joined = verb + std::string(pron);
  if (stressed == std::string::npos) return joined;
  joined[stressed] = NeedsAccent(joined, stressed) ? WithAcute(joined[stressed]) : WithoutAcute(joined[stressed]);
  return joined;
}

}  // namespace zuntradi
