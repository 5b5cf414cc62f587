#include "zuntrad/suffixes.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "host/constants.h"
#include "host/value.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zuntrad/accents.h"
#include "zuntrad/record_sets.h"

namespace zuntrad {
namespace {

using host::SUF_F_VOCAL;
using host::SUF_M_VOCAL;
using host::SUF_MF_CONS;
using host::zungl;
using zungen::RSet;

struct SuffixRow {
  std::string_view sufcas;  // Spanish suffix, lower case
  int grupo;
  std::string_view sufval;  // Catalan suffix
};

// One row per Spanish suffix, in byte order of the code page.  "arron" is
// written without the accent that "achón" has.
constexpr SuffixRow kSuffixes[] = {
    {"achona", SUF_F_VOCAL, "assa"},   {"achonas", SUF_F_VOCAL, "asses"}, {"achones", SUF_M_VOCAL, "assos"},
    {"achón", SUF_M_VOCAL, "às"},      {"arron", SUF_M_VOCAL, "às"},      {"arrona", SUF_F_VOCAL, "assa"},
    {"arronas", SUF_F_VOCAL, "asses"}, {"arrones", SUF_M_VOCAL, "assos"}, {"aza", SUF_F_VOCAL, "assa"},
    {"azas", SUF_F_VOCAL, "asses"},    {"azo", SUF_M_VOCAL, "às"},        {"azos", SUF_M_VOCAL, "assos"},
    {"cecita", SUF_MF_CONS, "eta"},    {"cecitas", SUF_MF_CONS, "etes"},  {"cecito", SUF_MF_CONS, "et"},
    {"cecitos", SUF_MF_CONS, "ets"},   {"cita", SUF_MF_CONS, "eta"},      {"citas", SUF_MF_CONS, "etes"},
    {"cito", SUF_MF_CONS, "et"},       {"citos", SUF_MF_CONS, "ets"},     {"ecita", SUF_F_VOCAL, "eta"},
    {"ecitas", SUF_F_VOCAL, "etes"},   {"ecito", SUF_M_VOCAL, "et"},      {"ecitos", SUF_M_VOCAL, "ets"},
    {"illa", SUF_F_VOCAL, "eta"},      {"illas", SUF_F_VOCAL, "etes"},    {"illo", SUF_M_VOCAL, "et"},
    {"illos", SUF_M_VOCAL, "ets"},     {"ina", SUF_F_VOCAL, "eta"},       {"inas", SUF_F_VOCAL, "etes"},
    {"ines", SUF_M_VOCAL, "ets"},      {"ita", SUF_F_VOCAL, "eta"},       {"itas", SUF_F_VOCAL, "etes"},
    {"ito", SUF_M_VOCAL, "et"},        {"itos", SUF_M_VOCAL, "ets"},      {"ona", SUF_F_VOCAL, "assa"},
    {"onas", SUF_F_VOCAL, "asses"},    {"ones", SUF_M_VOCAL, "assos"},    {"ota", SUF_F_VOCAL, "ota"},
    {"otas", SUF_F_VOCAL, "otes"},     {"ote", SUF_M_VOCAL, "ot"},        {"otes", SUF_M_VOCAL, "ots"},
    {"ín", SUF_M_VOCAL, "et"},         {"ísima", SUF_F_VOCAL, "íssima"},  {"ísimas", SUF_F_VOCAL, "íssimes"},
    {"ísimo", SUF_M_VOCAL, "íssim"},   {"ísimos", SUF_M_VOCAL, "íssims"}, {"ón", SUF_M_VOCAL, "às"},
};
static_assert(std::size(kSuffixes) == 48);
static_assert(std::ranges::is_sorted(kSuffixes, {}, &SuffixRow::sufcas));
// Only the last letters of a word can be a suffix of the table.
constexpr std::size_t kLongestSuffix =
    std::ranges::max(kSuffixes, {}, [](const SuffixRow& r) { return r.sufcas.size(); }).sufcas.size();

// Letters before which Catalan writes c, g, j and ç as qu, gu, g and c.
constexpr std::string_view kFrontLetters = "eiéèí";
// Vowels, as the join reads the letter before a final c or t.
constexpr std::string_view kVowels = "aeiouáéíóúàèìòù";
// Final stressed vowels that take an "n" before the suffix (camió: camionet).
constexpr std::string_view kStressedFinals = "àéèíóòú";

// Respelling of the consonant before the cut final vowel when a front
// letter follows (boca: boqueta, aigua: aigüeta, platja: platgeta).
struct Respelling {
  std::string_view plain, front;
};
constexpr Respelling kFrontRespellings[] = {
    {"c", "qu"}, {"g", "gu"}, {"gu", "gü"}, {"j", "g"}, {"qu", "qü"}, {"ç", "c"},
};
static_assert(std::ranges::is_sorted(kFrontRespellings, {}, &Respelling::plain));

using zungen::Found;
bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }
bool BeginsWithFrontLetter(std::string_view suffix) {
  return !suffix.empty() && kFrontLetters.find(suffix.front()) != std::string_view::npos;
}
std::string WithoutLast(std::string_view s, std::size_t n) {
  return n >= s.size() ? std::string() : std::string(s.substr(0, s.size() - n));
}
std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string out(a);
  out += b;
  out += c;
  return out;
}

// The base without its accents, as the joins build on it.  The diaeresis of
// "gü" and "qü" is kept: it is spelling, not stress (aigüera: aigüereta).
std::string PlainBase(std::string_view palval) {
  std::string plain = TrQuitaAcentos(palval);
  for (std::size_t i = 1; i < palval.size(); ++i)
    if (palval[i] == "ü"[0] && (palval[i - 1] == 'g' || palval[i - 1] == 'q')) plain[i] = palval[i];
  return plain;
}

// A form of the base's lemma in `flexio`, through a record set of the call's
// own; nothing when `rmetaflex` stands on no row.
std::optional<std::string> LemmaForm(RSet& forms, int flexio) {
  if (!zungl.rmetaflex) return std::nullopt;
  const host::Value lemma = (*zungl.rmetaflex)("IdMeta");
  if (lemma.IsNone()) return std::nullopt;
  forms.Seek({lemma, flexio});
  if (!Found(forms)) return std::nullopt;
  return std::string(forms("Veu").TextOr());
}

// Final a, e or o: the vowel gives way to the suffix, and the consonant
// before it is respelt before a front letter.
std::string AfterVowel(const std::string& plain, std::string_view sufval, bool front) {
  const std::string cut = WithoutLast(plain, 1);
  const std::string_view two = cut.size() >= 2 ? std::string_view(cut).substr(cut.size() - 2) : "";
  const bool digraph = two == "gu" || two == "qu" || two == "gü" || two == "qü";
  const std::size_t length = digraph ? 2 : (cut.empty() ? 0 : 1);
  const std::string_view stem = std::string_view(cut).substr(0, cut.size() - length);
  std::string consonant = cut.substr(cut.size() - length);
  if (front) {
    const auto it = std::ranges::lower_bound(kFrontRespellings, consonant, {}, &Respelling::plain);
    if (it != std::end(kFrontRespellings) && it->plain == consonant) consonant = it->front;
  } else if (consonant == "gü" || consonant == "qü") {
    consonant[1] = 'u';  // no front vowel left to mark
  }
  return Join(stem, consonant, sufval);
}

}  // namespace

SufGrupo TrSufGrupoCas(std::string_view sufcas, std::string_view sufval) {
  const std::string key = host::LCase(sufcas);
  const auto it = std::ranges::lower_bound(kSuffixes, std::string_view(key), {}, &SuffixRow::sufcas);
  if (it == std::end(kSuffixes) || it->sufcas != key) return {host::NO, ""};
  return {it->grupo, it->sufval};
}

SufSplit TrSufSepararCas(std::string_view pal, std::string_view palbas, std::string_view sufcas,
                         std::string_view sufval) {
  SufSplit split{host::NO, std::string(palbas), std::string(sufcas), std::string(sufval)};
  if (pal.size() < 3) return split;
  RSet& forms = SharedRSet(zungl.roriflex, "roriflex");
  forms.Open(zungl.bd_oriflex_VeuOri);
  auto seek = [&](std::string base) {
    forms.Seek({base});
    split.palbas = std::move(base);
    return Found(forms);
  };
  for (std::size_t n = 2; n < pal.size() && n <= kLongestSuffix; ++n) {
    const std::string_view cut = pal.substr(0, pal.size() - n);
    const SufGrupo g = TrSufGrupoCas(pal.substr(pal.size() - n), "");
    if (g.grupo == host::NO) continue;
    split.sufcas = std::string(pal.substr(pal.size() - n));
    split.sufval = std::string(g.sufval);
    const std::string_view two = cut.size() >= 2 ? cut.substr(cut.size() - 2) : "";
    const std::string stem = WithoutLast(cut, 2);
    bool hit = false;
    if (g.grupo == SUF_MF_CONS) {
      hit = seek(std::string(cut)) || seek(Join(cut, "z"));
    } else if (g.grupo == SUF_M_VOCAL) {
      const std::string masculine = two == "qu" ? stem + "co" : two == "gu" ? stem + "go" : Join(cut, "o");
      hit = seek(masculine) || seek(Join(cut, "e"));
    } else if (g.grupo == SUF_F_VOCAL) {
      hit = seek(two == "qu" ? stem + "ca" : two == "gu" ? stem + "ga" : Join(cut, "a"));
    }
    if (hit) {
      split.found = host::SI;
      return split;
    }
  }
  return split;
}

std::string TrSufJuntarVal(std::string_view palval, std::string_view sufval) {
  const std::string plain = PlainBase(palval);
  if (palval.empty()) return std::string(sufval);
  const bool front = BeginsWithFrontLetter(sufval);
  const char last = palval.back();
  const char before = palval.size() >= 2 ? palval[palval.size() - 2] : '\0';
  const std::string cut1 = WithoutLast(plain, 1);
  RSet forms(zungl.bd_metaflex_IdMetaFlex);

  switch (last) {
    case 'a':
    case 'e':
    case 'o':
      return AfterVowel(plain, sufval, front);
    case 's': {
      // gos, gossos: gosset; mes, mesos: meset.
      const auto plural = LemmaForm(forms, host::FLX_MPLU);
      return plural && plural->find("ss") != std::string::npos ? Join(plain, "s", sufval)
                                                               : Join(plain, sufval);
    }
    case 'c': {
      // banc: banquet, bancàs.  A "qu" spells the sound of c only before a
      // front letter; before any other letter c itself does.
      if (!IsVowel(before)) return front ? Join(cut1, "qu", sufval) : Join(plain, sufval);
      const auto feminine = LemmaForm(forms, host::FLX_FSIN);
      if (feminine && feminine->find('c') == std::string::npos)  // amic, amiga: amiguet, amigàs
        return Join(cut1, front ? "gu" : "g", sufval);
      return front ? Join(cut1, "qu", sufval) : Join(plain, sufval);  // poc, poca: poquet, pocàs
    }
    case 'g': {
      const std::string cut2 = WithoutLast(plain, 2);
      if (before == 'i') return Join(cut2, front ? "g" : "j", sufval);  // roig: roget, rojassa
      return front ? Join(plain, "u", sufval) : Join(plain, sufval);    // llarg: llarguet, llargàs
    }
    case 't': {
      if (!IsVowel(before)) return Join(plain, sufval);
      // nebot, neboda: nebodet; petit, petita: petitet.
      const std::string dform = cut1 + "d";
      std::optional<std::string> other = LemmaForm(forms, host::FLX_FSIN);
      if (!other) {
        // The first target form from the d-form on, of whatever lemma: buit,
        // whose feminine buida is a lemma of its own, gives buidet.
        forms.Open(zungl.bd_metaflex_Veu);
        forms.Seek({dform});
        if (!forms.eof) other = std::string(forms("Veu").TextOr());
      }
      if (other && host::Left(*other, static_cast<long>(plain.size())) == dform) return Join(dform, sufval);
      return Join(plain, sufval);
    }
    case "ç"[0]:
      return front ? Join(cut1, "c", sufval) : Join(plain, sufval);  // braç: bracet, braçàs
    default:
      if (kStressedFinals.find(last) != std::string_view::npos) return Join(plain, "n", sufval);
      return Join(plain, sufval);
  }
}

}  // namespace zuntrad
