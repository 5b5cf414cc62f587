#include "zuntrad/alternatives.h"

#include <algorithm>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/option_checks.h"
#include "zuncorr/records.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/catalog.h"
#include "zungen/rows.h"
#include "zungen/rule_tables.h"
#include "zungen/warnings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/record_sets.h"

namespace zuntrad {
namespace {

using host::zungl;
using zungen::RSet;

// Tense names of the person codes, in the source language of each
// direction.  The two imperfect subjunctive series share a name; the future
// subjunctive has none.
struct TenseName {
  std::string_view code;
  std::string_view spanish;  // translating Spanish to Catalan
  std::string_view catalan;  // any other direction
};
constexpr TenseName kTenseNames[] = {
    {"CS", "condicional", "condicional"},
    {"FS", "futuro", "futur"},
    {"GER", "gerundio", "gerundi"},
    {"IMP", "imperativo", "imperatiu"},
    {"INF", "infinitivo", "infinitiu"},
    {"PART", "participio", "participi"},
    {"PII", "pretérito imperfecto de indicativo", "pretèrit imperfet d'indicatiu"},
    {"PIS", "pretérito imperfecto de subjuntivo", "pretèrit imperfet de subjuntiu"},
    {"PISS", "pretérito imperfecto de subjuntivo", "pretèrit imperfet de subjuntiu"},
    {"PPS", "pretérito perfecto", "pretèrit perfet simple"},
    {"PRI", "presente de indicativo", "present d'indicatiu"},
    {"PRS", "presente de subjuntivo", "present de subjuntiu"},
};
static_assert(std::ranges::is_sorted(kTenseNames, {}, &TenseName::code));

constexpr std::string_view kAdverbEnding = "ment";

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

using zungen::IsVerb;

// `s` without its last `n` characters ("" when it has no more).
std::string WithoutLast(std::string_view s, std::size_t n) {
  return n >= s.size() ? std::string() : std::string(s.substr(0, s.size() - n));
}

// The weak pronouns written with a verb form: an elided one in front
// (l'ha: "l'") or attached ones after it (mirar-la: "-la", mira'l: "'l").
struct Attached {
  std::string prefix, suffix;
};
Attached AttachedPronouns(std::string_view pal) {
  if (const std::size_t hyphen = pal.find('-'); hyphen != std::string_view::npos)
    return {"", std::string(pal.substr(hyphen))};
  const std::size_t apostrophe = pal.find('\'');
  if (apostrophe == std::string_view::npos) return {};
  if (apostrophe < pal.size() / 2) return {std::string(pal.substr(0, apostrophe + 1)), ""};
  return {"", std::string(pal.substr(apostrophe))};
}

// The member's verb form `form` with the word's pronouns, each in the shape
// it takes next to that form: acaba'l, but enllesteix-lo; m'acaba, but em
// finalitza.  A pronoun before the form without an apostrophe, or after it
// without a hyphen or an apostrophe, is written as a word of its own.
std::string WithPronouns(const Attached& pronouns, const std::string& form) {
  std::string before = pronouns.prefix, after = pronouns.suffix;
  if (!before.empty()) before = zuncorr::PonPronCorr(before, "a", form);
  if (!after.empty()) after = zuncorr::PonPronCorr(after, "p", form);
  if (!before.empty() && before.find('\'') == std::string::npos) before += ' ';
  if (!after.empty() && after.find_first_of("'-") == std::string::npos) after.insert(0, 1, ' ');
  return before + form + after;
}

// One call of the lister over the members of a doublet group.
class GroupLister {
 public:
  GroupLister(std::vector<std::string>& lbx, const std::string& pers, const Attached& pronouns,
              std::string adverb)
      : lbx_(lbx), pers_(pers), pronouns_(pronouns), adverb_(std::move(adverb)) {
    models_.Index({zungen::kModelWidth, zungen::kPersonaWidth});
  }

  // The member on the current row of rmetadoblsem.
  void Member(const RSet& doublet) {
    const host::Value id = doublet("IdMeta");
    lemma_.Seek({id});
    if (lemma_.noesta) return;
    const int model = static_cast<int>(lemma_("ModelVb").IntOr());
    const std::string gloss(doublet("Descripcio").TextOr());
    if (!IsVerb(lemma_) || model == 0)
      ByInflection(id, gloss);
    else
      ByPerson(id, model, gloss);
  }

  const RetroFlags& flags() const { return flags_; }

 private:
  // The member in the current word's inflection: bonica, bella, maco.
  void ByInflection(const host::Value& id, const std::string& gloss) {
    const int flexio = static_cast<int>(SharedRSet(zungl.rmetaflex, "rmetaflex")("Flexio").IntOr());
    forms_.Seek({id, flexio});
    // The other gender of the same number, then the base form.
    if (forms_.noesta) forms_.Seek({id, flexio % 2 != 0 ? flexio + 1 : flexio - 1});
    if (forms_.noesta) forms_.Seek({id, 0});
    if (forms_.noesta) return;
    std::string text = std::string(forms_("Veu").TextOr()) + adverb_;
    text = TradMecDsDobleAcc(text, lemma_, pers_);
    TradMecDsAnadir(zuncorr::PonMayuscula(text, zungl.infcomplact.tipoletra), gloss, lbx_);
    Flag(forms_("IdMeta"));
  }

  // The member conjugated in the current word's person, with its pronouns.
  void ByPerson(const host::Value& id, int model, const std::string& gloss) {
    forms_.Seek({id, 0});
    if (forms_.noesta) return;
    const std::string infinitive = host::Trim(forms_("Veu").TextOr());
    models_.Seek({model, host::VB_INF});
    if (models_.noesta) return;
    const std::string stem = WithoutLast(infinitive, host::Trim(models_("Termin").TextOr()).size());
    models_.Seek({model, pers_});
    // A "%" variant the model lacks takes the plain code's ending.
    if (const std::size_t mark = pers_.find('%'); models_.noesta && mark != std::string::npos)
      models_.Seek({model, std::string_view(pers_).substr(0, mark)});
    if (models_.noesta) return;
    const std::string ending = host::Trim(models_("Termin").TextOr());
    std::string form = VerbFormVariants(stem + ending, pers_, model, infinitive);
    if (zungl.dtractual == zungl.dtrcasval)
      form = WithPronouns(pronouns_, form);
    else
      form = late.TriJuntaVbPron(form, zungl.infcomplact.pal2, pers_);
    form = TradMecDsDobleAcc(form, lemma_, pers_);
    TradMecDsAnadir(zuncorr::MontarPalAlt(form), gloss, lbx_);
    Flag(id);
  }

  void Flag(const host::Value& id) {
    flags_ = TradMecDsVerCorrEnRevi(id, flags_.ApoSi, flags_.ApoNo, flags_.Concord);
  }

  std::vector<std::string>& lbx_;
  const std::string& pers_;
  const Attached& pronouns_;
  const std::string adverb_;
  RSet lemma_{zungl.bd_metabas_IdMeta};
  RSet forms_{zungl.bd_metaflex_IdMetaFlex};
  RSet models_{zungl.bd_vbmodmeta_ModelPersona};
  RetroFlags flags_;
};

}  // namespace

void TradMecDsVer(std::string_view pal, std::vector<std::string>& lbx, std::optional<std::string_view> persvb,
                  std::optional<std::string_view> inf) {
  const std::string pers(persvb && !persvb->empty() ? *persvb : host::VB_INF);
  const RSet& lemma = SharedRSet(zungl.rmetabas, "rmetabas");
  const bool verb = IsVerb(lemma);
  const Attached pronouns = verb ? AttachedPronouns(pal) : Attached{};
  std::string word(pal);
  RetroFlags flags;

  RSet& doublet = SharedRSet(zungl.rmetadoblsem, "rmetadoblsem");
  doublet.Open(zungl.bd_metadoblsem_IdMeta);
  // Most lemmas are in no group: the table's keys tell so without a search.
  const host::Value id = lemma("IdMeta");
  bool grouped = !zungen::KeptKeysLack(doublet, {id}).value_or(false);
  if (grouped) {
    doublet.Seek({id});
    grouped = !doublet.noesta;
  }
  if (grouped) {
    const host::Value group = doublet("IdDoblSem");
    word = TradMecDsDobleAcc(word, lemma, pers);
    // An adverb in -ment that is no form of its own (ràpidament) lists the
    // members' forms with the ending: ràpidament, veloçment.
    std::string adverb;
    if (word.ends_with(kAdverbEnding)) {
      RSet forms(zungl.bd_metaflex_Veu);
      forms.Seek({word});
      if (forms.noesta) adverb = kAdverbEnding;
    }
    doublet.Open(zungl.bd_metadoblsem_IdDoblSem);
    doublet.Select({group});
    doublet.Sort("NumOrd");
    GroupLister lister(lbx, pers, pronouns, std::move(adverb));
    for (const host::Row& row : doublet.t) {
      doublet.f = row;
      lister.Member(doublet);
    }
    flags = lister.flags();
  } else if (zungl.dtractual != zungl.dtrvalcas || !pers.starts_with("FIS")) {
    // Spanish has no future subjunctive in use: such a form is not offered.
    if (zungl.dtractual == zungl.dtrcasval) word = TradMecDsDobleAcc(word, lemma, pers);
    TradMecDsAnadir(zuncorr::PonMayuscula(word, zungl.infcomplact.tipoletra), TradMecDsAclaVb(inf, pers),
                    lbx);
  }

  if (flags.Concord)
    zungl.npretro = 4;
  else if (flags.ApoSi && flags.ApoNo)
    zungl.npretro = 2;
  else
    zungl.npretro = verb ? 1 : 0;
}

std::pair<std::string, std::string> AlternativeEntry(std::string_view entry) {
  zungen::ByRef gloss;
  std::string word = zungen::DamePalEnLista(entry, &gloss);
  const auto& t = gloss.r();
  return {std::move(word), t.empty() ? std::string() : std::string(t[0].TextOr())};
}

host::BoundedArray<std::string> EmptyArralt(long rows) {
  return host::BoundedArray<std::string>({0, rows - 1}, {0, 1});
}

std::string AlternativesToArralt(std::string_view text) {
  const std::vector<std::string>& ls_alt = zungl.ls_alt;
  const long n = static_cast<long>(ls_alt.size());
  if (n > 1 || (host::Trim(text).empty() && n == 1)) {
    if (n > 1) zungl.arralt = EmptyArralt(n);
    for (long i = 0; i < n; ++i) {
      auto [word, gloss] = AlternativeEntry(ls_alt[static_cast<std::size_t>(i)]);
      zungl.arralt(i, 0) = std::move(word);
      zungl.arralt(i, 1) = std::move(gloss);
    }
  } else {
    zungl.arralt(0, 0) = std::string(text);
    zungl.arralt(0, 1) = "";
  }
  return zungl.arralt(0, 0);
}

void TradMecDsAnadir(std::string_view pal, std::string_view acla, std::vector<std::string>& lbx) {
  const std::string word = host::Trim(pal);
  // A blank word is no alternative, whatever its gloss.
  if (word.empty()) return;
  for (const std::string& entry : lbx)
    if (zungen::DamePalEnLista(entry) == word) return;
  std::string entry = zungen::NumEnLista() + word;
  if (const std::string gloss = host::Trim(acla); !gloss.empty()) entry += " [" + gloss + "]";
  lbx.push_back(std::move(entry));
}

RetroFlags TradMecDsVerCorrEnRevi(const host::Value& IdMeta, bool ApoSi, bool ApoNo, bool Concord) {
  RetroFlags flags{ApoSi, ApoNo, Concord};
  RSet lemma(zungl.bd_metabas_IdMeta);
  lemma.Seek({IdMeta});
  if (lemma.noesta) return flags;
  if (zuncorr::IsTrue(lemma("ApostrofLa")) || zuncorr::IsTrue(lemma("ApostrofDe")))
    flags.ApoSi = true;
  else
    flags.ApoNo = true;
  if (zuncorr::IsTrue(lemma("ComprCon"))) flags.Concord = true;
  return flags;
}

std::string TradMecDsAclaVb(std::optional<std::string_view> inf, std::string_view pers) {
  if (host::IsMissing(inf) || inf->empty()) return {};
  // The tense is the code's leading letters: PRI3 -> PRI, PISS3 -> PISS.
  const std::size_t letters = std::ranges::find_if_not(pers, IsAsciiLetter) - pers.begin();
  const std::string code = host::UCase(pers.substr(0, letters));
  std::string_view name = code;
  const auto it = std::ranges::lower_bound(kTenseNames, name, {}, &TenseName::code);
  if (it != std::end(kTenseNames) && it->code == name)
    name = zungl.dtractual == zungl.dtrcasval ? it->spanish : it->catalan;
  return std::string(name) + " de '" + std::string(*inf) + "'";
}

std::string TradMecDsDobleAcc(std::string_view pal, const RSet& rbas, std::string_view pers) {
  if (!zuncorr::IsTrue(rbas("DobleAcc"))) return std::string(pal);
  const bool verb = (rbas("Part").IntOr() & host::PART_VERB) == host::PART_VERB;
  const long code_length = static_cast<long>(host::VB_INF.size());
  const bool infinitive = host::UCase(host::Left(pers, code_length)) == host::VB_INF;
  if (verb && !infinitive && pers.find('%') == std::string_view::npos) return std::string(pal);
  return zuncorr::AcentoDeLasOpciones(pal);  // Època, ÉPOCA keep their case
}

}  // namespace zuntrad
