// The frame of dictionary translation: set-up, the order of the stages, the
// stages that are no verb stages, and the settling of the alternatives.
#include "zuntrad/tradmec.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/frame.h"
#include "zungen/rset.h"
#include "zungen/warnings.h"
#include "zuntrad/acronyms.h"
#include "zuntrad/alternatives.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/name_words.h"
#include "zuntrad/noun_gender.h"
#include "zuntrad/prompt.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/suffixes.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/tradmec_stages.h"

namespace zuntrad {

using host::NO;
using host::SI;
using host::zungl;
using zungen::RSet;

void DictTranslation::Found(std::string form) {
  handled = SI;
  if (first.empty()) first = form;
  if (!form.empty() || text.empty()) text = std::move(form);
}

void DictTranslation::RuleWrote(std::string_view pers) {
  handled = SI;
  EsRegla = SI;
  text = TrVozFlex(pers);  // on the record sets as the rule left them
}

zungen::RSet& OnTable(const std::shared_ptr<zungen::RSet>& rs, std::string_view name, Db* bd) {
  RSet& r = SharedRSet(rs, name);
  if (r.bdatos != bd || !r.HasCursor()) r.Open(bd);
  return r;
}

void ListAlternatives(std::string_view pal, std::optional<std::string_view> persvb,
                      std::optional<std::string_view> inf) {
  if (late.TradMecDsVer.bound()) late.TradMecDsVer(pal, zungl.ls_alt, persvb, inf);
}

namespace {

RSet& Reopen(const std::shared_ptr<RSet>& rs, std::string_view name, Db* bd) {
  RSet& r = SharedRSet(rs, name);
  r.Open(bd);
  return r;
}

bool Blank(std::string_view s) { return host::Trim(s).empty(); }

// The source-lemma stage, for a source form found in `roriflex`; an entry
// without a target lemma leaves the word unhandled.  Answers true for a
// proper noun that stays as written.
bool SourceLemmaStage(DictTranslation& t, std::string_view written) {
  RSet& lemmas = SharedRSet(zungl.rmetabas, "rmetabas");
  lemmas.Seek({SharedRSet(zungl.roriflex, "roriflex").f.At("IdOri")});
  if (!Found(lemmas)) return false;
  zungl.rmetabas = TrSelecBas(zungl.rmetabas);
  switch (static_cast<int>((*zungl.rmetabas)("Part").IntOr()) & 255) {
    case host::PART_TOP:
      TrVerTop();  // the official or the historical name, by option
      break;
    case host::PART_NOMPR:
      if (TrVerNPro() == NO && written.find('-') == std::string_view::npos) return true;
      break;
    case host::PART_VERB:
      InfinitiveBranch(t);
      break;
    default:
      break;
  }
  if (!t.handled) {
    t.Found(TrVozFlex(""));
    ListAlternatives(t.text);
  }
  return false;
}

// A word written with an initial capital inside a sentence, or opening one
// before its verb, that the forms hold so as a place name, whose small
// letters are a common noun (vive en Granada: viu a Granada; Granada es
// bonita: Granada és bonica; not the magrana): `forms` is left on its row.
bool PlaceNameAsWritten(RSet& forms, std::string_view pal, std::string_view written) {
  if (written == pal) return false;
  forms.Seek({written});
  if (!Found(forms)) return false;
  RSet& lemmas = SharedRSet(zungl.rmetabas, "rmetabas");
  lemmas.Seek({forms.f.At("IdOri")});
  if (!Found(lemmas) || (static_cast<int>(lemmas("Part").IntOr()) & 255) != host::PART_TOP) return false;
  if (CapitalInsideSentence()) return true;
  if (!CapitalBeforeItsVerb()) return false;
  forms.Seek({written});  // the verb's look-up may have moved it
  return Found(forms);
}

// casitas through casa: caseta.
void SuffixStage(DictTranslation& t, std::string_view pal) {
  const SufSplit split = TrSufSepararCas(pal, "", "", "");
  if (!split.found) return;
  RSet& forms = OnTable(zungl.roriflex, "roriflex", zungl.bd_oriflex_VeuOri);
  forms.Seek({split.palbas});
  if (!Found(forms)) return;
  RSet& lemmas = OnTable(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdOri);
  lemmas.Seek({forms.f.At("IdOri")});
  if (!Found(lemmas)) return;
  zungl.rmetabas = TrSelecBas(zungl.rmetabas);
  const std::string base = TrVozFlex("");
  t.Found(TrSufJuntarVal(base, split.sufval));
  ListAlternatives(t.text);
}

void UserTableStage(DictTranslation& t, const std::shared_ptr<RSet>& table, std::string_view name,
                    std::string_view pal) {
  RSet& rs = SharedRSet(table, name);
  rs.Seek({pal});
  if (!Found(rs)) return;
  t.Found(std::string(rs("VeuMeta").TextOr()));
  ListAlternatives(t.text);
}

// A Catalan proper noun stays as written.
void TargetProperNounStage(DictTranslation& t, std::string_view pal, std::string_view written) {
  RSet& forms = Reopen(zungl.rmetaflex, "rmetaflex", zungl.bd_metaflex_Veu);
  forms.Seek({pal});
  if (!Found(forms)) return;
  RSet& lemmas = Reopen(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdMeta);
  lemmas.Seek({forms.f.At("IdMeta")});
  if (!Found(lemmas) || lemmas("Part").IntOr() != host::PART_NOMPR) return;
  t.Found(std::string(written));
  ListAlternatives(written);
}

// Settles the alternatives: a rule gets them as rows of `arralt`, anyone
// else the user's choice when there are several.  A verb rule that wrote
// the word has settled them itself (llevar asks between emportar and
// portar): the user is not asked again.
void Alternatives(DictTranslation& t, bool from_rule, std::string_view written) {
  const std::vector<std::string>& ls_alt = zungl.ls_alt;
  const long n = static_cast<long>(ls_alt.size());
  if (from_rule) {
    t.text = AlternativesToArralt(t.text);
  } else if (t.EsRegla) {
    return;
  } else if (n > 1) {
    // The proposal is the first form found: a semantic doublet lists its
    // group in the group's order (evocar, invocar), which says nothing of
    // the word translated (invoca: invoca, not evoca).
    std::string proposal = AlternativeEntry(ls_alt[0]).first;
    for (const std::string& entry : ls_alt)
      if (std::string word = AlternativeEntry(entry).first; !t.first.empty() && host::EqualIgnoringCase(word, t.first)) {
        proposal = std::move(word);
        break;
      }
    t.text = TrPidePal(proposal, written);
  } else if (Blank(t.text) && n == 1) {
    t.text = AlternativeEntry(ls_alt[0]).first;
  }
}

}  // namespace

TradMecResult TradMecTrad(bool EsRegla, std::optional<bool> LlDesdeRegla, std::optional<bool> esvb) {
  const bool from_rule = LlDesdeRegla.value_or(false);
  const bool as_verb = esvb.value_or(false);
  // Copies: a verb rule may move the cursor and refill the window.
  const std::string pal = zungl.paldic(0);
  const std::string written = zungl.paltext(0);
  const int tipoletra = zungl.infcomplact.tipoletra;
  DictTranslation t;
  zungl.arralt = EmptyArralt(1);
  RSet& forms = Reopen(zungl.roriflex, "roriflex", zungl.bd_oriflex_VeuOri);
  Reopen(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdOri);
  zungl.ls_alt.clear();

  if (SmallThenCapital(written)) {
    if (from_rule) zungl.arralt(0, 0) = written;
    return {written, false};
  }
  if (!PlaceNameAsWritten(forms, pal, written)) forms.Seek({pal});
  if (Found(forms) && !as_verb) {
    NounOfTheDeterminer(forms, pal);
    NounOfTheDeterminersGender(forms, pal);
    AdjectiveOfAFeminineObject(forms, pal);
    if (SourceLemmaStage(t, written)) {
      // The name stays as written; a rule that asked gets it in row 0.
      if (from_rule) zungl.arralt(0, 0) = written;
      zungl.ls_alt.clear();
      return {written, t.EsRegla};
    }
  } else {
    ConjugatedVerbStage(t, pal);
  }
  // Release inside a sentence is a name, not reléase (rellegeixi's).
  if (!CapitalInsideSentence()) EncliticStage(t, pal);
  if (!t.handled && tipoletra != host::TL_PRIMERAMAYUS) SuffixStage(t, pal);  // Casitas is a name
  if (!t.handled) UserTableStage(t, zungl.rpersonaltrad, "rpersonaltrad", pal);
  if (!t.handled) UserTableStage(t, zungl.rtemporaltrad, "rtemporaltrad", pal);
  if (!t.handled) TargetProperNounStage(t, pal, written);

  Alternatives(t, from_rule, written);
  if (const std::size_t blank = t.text.find(' '); blank != std::string::npos && late.Tr3ALista.bound())
    late.Tr3ALista(t.text.substr(0, blank));
  zungl.ls_alt.clear();
  return {t.text, t.EsRegla};
}

}  // namespace zuntrad
