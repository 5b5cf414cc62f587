#include "zuntrad2/capitals.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zuntrad/lookups_class.h"
#include "zunloc/replacement.h"

namespace zuntrad2 {

namespace {

using host::zungl;

// One-character words that end a sentence: the points, line feed, tab,
// vertical tab, page break, the en and em dashes and the no-break space.
constexpr unsigned char kSentenceEnds[] = {9, 10, 11, 12, '!', '.', '?', 150, 151, 160};
static_assert(std::ranges::is_sorted(kSentenceEnds));

// Marks that open the items of a list; the word after one keeps its case.
constexpr std::string_view kListMarks = "-*·+";

// Adjectives of institutions, written like the noun they follow (Consell
// Comarcal, consell comarcal).
constexpr std::string_view kInstitutionalAdjectives[] = {
    "autonòmic", "autonòmica", "central",    "comarcal", "estatal",    "europeu",
    "general",   "interprovincial", "local", "municipal", "perifèric", "perifèrica",
    "provincial", "públic",   "pública",    "regional", "territorial",
};
static_assert(std::ranges::is_sorted(kInstitutionalAdjectives));

bool IsSentenceEnd(std::string_view w) {
  return w.size() == 1 &&
         std::ranges::binary_search(kSentenceEnds, static_cast<unsigned char>(w.front()));
}
bool IsLower(char c) { return host::UCaseChar(c) != c; }
bool IsUpper(char c) { return host::LCaseChar(c) != c; }
bool HasNoSmallLetter(std::string_view w) { return w == host::UCase(w); }

// The word at the cursor opens a sentence: it is the first of the text, or
// a sentence end stands before it that closes no abbreviation (pàg .) and
// is not the last point of an ellipsis.
bool BeginsSentence() {
  const std::string& before = zungl.paltext(-1);
  if (before.empty()) return true;
  if (!IsSentenceEnd(before)) return false;
  if (zuntrad::TrPartVal(zungl.paldic(-2), 0, host::VBMissingArgument).part == host::PART_ABR)
    return false;
  return !(before == "." && zungl.paltext(-2) == ".");
}

// The word's text by its lemma's capital rule, "" when the rule leaves it.
std::string ByLexicon(bool sentence_start) {
  const std::string& word = zungl.paltext(0);
  const std::size_t apostrophe = word.find('\'');
  const std::string prefix = apostrophe == std::string::npos ? "" : word.substr(0, apostrophe);
  const std::string rest = apostrophe == std::string::npos ? word : word.substr(apostrophe + 1);
  if (rest.empty()) return "";
  const auto rule = zuncorr::Column(zungl.rmetabas, "Majuscula").IntOr();
  std::string text;
  if (IsLower(rest.front()) && rule == host::MAJ_SEMPRE) {
    text = zuncorr::PonMayuscula(host::LCase(rest), host::TL_PRIMERAMAYUS);
  } else if (IsUpper(rest.front()) && rule == host::MAJ_MAI &&
             (!sentence_start || !prefix.empty())) {
    text = host::LCase(rest);
  }
  if (!text.empty() && !prefix.empty()) text = prefix + "'" + text;
  return text;
}

}  // namespace

bool Tr2UsoMayuscula(int palrec) {
  const int tipoletra = zungl.infcomplact.tipoletra;
  const std::string& word = zungl.paltext(0);
  const std::string& before = zungl.paltext(-1);
  const std::string& after = zungl.paltext(1);
  if (word.empty() || tipoletra == host::TL_TODOMAYUS) return host::SI;
  // An initial, or a letter of an acronym: J . R ., the A of ONU A.
  if (tipoletra == host::TL_PRIMERAMAYUS && word.size() == 1 &&
      ((!before.empty() && HasNoSmallLetter(before)) || (!after.empty() && HasNoSmallLetter(after))))
    return host::SI;
  if (!before.empty() && kListMarks.find(before) != std::string_view::npos) return host::SI;
  const bool sentence_start = BeginsSentence();
  if (sentence_start && after == ")") return host::SI;  // an item: a ) b )

  const std::string& form = zungl.paldic(0);
  if (std::ranges::binary_search(kInstitutionalAdjectives, std::string_view(form)) &&
      (zuntrad::TrPartVal(zungl.paldic(-1), 0, host::VBMissingArgument).part & 255) == host::PART_SUBS) {
    const std::string text = zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(before));
    if (text == word) return host::SI;
    zunloc::SustFr(0, 1, text);
    return host::NO;
  }

  std::string text;
  if (sentence_start && IsLower(word.front())) {
    text = zuncorr::PonMayuscula(host::LCase(word), host::TL_PRIMERAMAYUS);
  } else if (palrec == host::PALREC_SI) {
    text = ByLexicon(sentence_start);
  }
  if (text.empty() || text == word) return host::SI;
  zunloc::SustFr(0, 1, text);
  return host::NO;
}

}  // namespace zuntrad2
