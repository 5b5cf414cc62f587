#include "zuntrad/lookups_tables.h"

#include <algorithm>
#include <string>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"
#include "zungen/run_cache.h"
#include "zuntrad/accents.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::zungl;
using zungen::RSet;

// Endings of Catalan past participles (cantat, temut, dormit, promès, estès,
// obert and their feminine and plural forms).
constexpr std::string_view kParticipleEndings[] = {
    "ada", "ades", "at", "ats", "ert", "erta", "ertes", "erts", "esa", "eses", "esos",
    "ida", "ides", "it", "its", "uda", "udes", "ut",    "uts",  "ès",  "és",
};
static_assert(std::ranges::is_sorted(kParticipleEndings));

// Infinitive endings of the source side, and those that still read as one
// once the accents are gone; -ur is that of dur and endur-se (vam dur: the
// periphrastic past of dur).
constexpr std::string_view kInfinitiveEndings[] = {"ar", "er", "ir", "re", "ur"};
constexpr std::string_view kPlainInfinitiveEndings[] = {"ar", "er", "ir"};

template <std::size_t N>
bool EndsWithAny(std::string_view w, const std::string_view (&endings)[N]) {
  return std::ranges::any_of(endings, [&](std::string_view e) { return w.ends_with(e); });
}

// The source rule-class key (word, class) is present.
bool InRules(std::string_view word, std::string_view tipo) {
  zungen::KeptRSet kept_rules("InRules rules", zungl.bd_regles_PaClauRegla);
  zungen::RSet& rules = *kept_rules;
  rules.Seek({word, tipo});
  return !rules.noesta;
}

// The known word `rest`, of class `part`, is one that a verb takes written
// onto it: a weak pronoun (comerlo), or a word joined with a hyphen or an
// apostrophe; no other word (servía is no ser with vía after it).
bool WrittenOntoAVerb(std::string_view rest, int part) {
  return host::InList(rest, kSpanishWeakPronouns) || (part & 255) == host::PART_PRFEBLE || rest.front() == '-' ||
         rest.front() == '\'';
}

// One pass of the infinitive test: `word` cut into head and rest at every
// length, longest head first.  nullopt when the pass decides nothing.
enum class Verdict { kYes, kNo, kUndecided };

template <std::size_t N>
Verdict InfinitivePass(std::string_view word, const std::string_view (&endings)[N],
                       bool rest_weak_pronoun) {
  for (std::size_t n = word.size(); n >= 1; --n) {
    const std::string_view head = word.substr(0, n);
    const std::string_view rest = word.substr(n);
    const int part = TrPart(head, 0).part;
    if ((part & 255) == host::PART_VERB) {
      if (!EndsWithAny(head, endings)) continue;
      if (rest.empty()) return Verdict::kYes;
      const int rest_part = TrPart(rest, 0).part;
      if (rest_weak_pronoun ? rest_part == host::PART_PRFEBLE : rest_part != 0 && WrittenOntoAVerb(rest, rest_part))
        return Verdict::kYes;
    } else if (part != 0 && rest.empty()) {
      return Verdict::kNo;  // the whole word is a known word of another class
    }
  }
  return Verdict::kUndecided;
}

}  // namespace

bool TrVerSiEnTablaRegles(std::string_view pal, std::string_view tipo) {
  return InRules(pal, tipo);
}

bool TrVerTipoVbValTabla(std::string_view pal, std::string_view tipo) {
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  if (!TrEsVbVal(pal, reading)) return host::NO;
  const std::string infinitive(reading.r().at(4).TextOr());
  return InRules(infinitive, tipo) ? host::SI : host::NO;
}

bool TrEsVbInf(std::string_view pal) {
  if (const Verdict v = InfinitivePass(pal, kInfinitiveEndings, false); v != Verdict::kUndecided)
    return v == Verdict::kYes;
  const std::string plain = TrQuitaAcentos(pal);
  return InfinitivePass(plain, kPlainInfinitiveEndings, true) == Verdict::kYes;
}

bool TrEsVbValParti(std::string_view pal) {
  if (InRules(pal, "vs")) return host::SI;
  if ((TrPartVal(pal, 0).part & 255) != host::PART_VERB) return host::NO;

  if (const auto cached = zungen::DicValRows(pal);
      cached.found && zungen::ChosenUnderOneLemma(pal)) {
    // A word this run translated (under one lemma): the participle endings
    // of its own model.
    const host::Value model = (*cached.rbas)("ModelVb");
    RSet models(zungl.bd_d_vbmodval_ModelPersona);
    models.Index({3, 8});
    for (models.Seek({model, "PART"});
         !models.eof && models("Model") == model && models("Persona").TextOr().starts_with("PART");
         models.MoveNext()) {
      if (pal.ends_with(host::Trim(models("Termin").TextOr()))) return host::SI;
    }
    return host::NO;
  }
  const std::string lower = host::LCase(pal);
  return std::ranges::any_of(kParticipleEndings,
                             [&](std::string_view e) { return lower.ends_with(e); });
}

}  // namespace zuntrad
