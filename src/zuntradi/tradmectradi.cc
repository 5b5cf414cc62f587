// The frame of Catalan-to-Spanish dictionary translation: set-up, the order
// of the stages, the stages that are no verb stages, and the settling of the
// alternatives.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rset.h"
#include "zungen/warnings.h"
#include "zuntrad/alternatives.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/noun_gender.h"
#include "zuntrad/prompt.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/target_choice.h"
#include "zuntrad2/pending.h"
#include "zuntradi/context.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_homographs.h"
#include "zuntradi/tradmeci.h"
#include "zuntradi/tradmeci_stages.h"
#include "zuntradi/verb_readings.h"
#include "zuntradi/word_forms.h"

namespace zuntradi {

using host::NO;
using host::SI;
using host::zungl;
using zungen::RSet;
using zuntrad::SharedRSet;

void TriTranslation::Found(std::string form) {
  handled = SI;
  if (!form.empty() || text.empty()) text = std::move(form);
}

void TriTranslation::RuleWrote(std::string_view pers) {
  handled = SI;
  EsRegla = SI;
  text = TriVozFlex(pers);  // on the record sets as the rule left them
}

namespace {

// The glosses of a pronoun's two Spanish readings.
constexpr std::string_view kDirectObject = "complement directe";
constexpr std::string_view kIndirectObject = "complement indirecte";

bool Found(const RSet& rs) { return !rs.noesta; }

RSet& Reopen(const std::shared_ptr<RSet>& rs, std::string_view name, Db* bd) {
  RSet& r = SharedRSet(rs, name);
  r.Open(bd);
  return r;
}

bool Blank(std::string_view s) { return host::Trim(s).empty(); }
bool Holds(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

enum class SourceForm {
  kTranslated,     // the stage has done its work (found or not)
  kKeptName,       // a proper noun that stays as written
  kNoTranslation,  // the form's entry has no Spanish lemma
};

// The source-form stage, for a form found in `roriflex`.
SourceForm SourceFormStage(TriTranslation& t, std::string_view written) {
  RSet& lemmas = SharedRSet(zungl.rmetabas, "rmetabas");
  lemmas.Seek({SharedRSet(zungl.roriflex, "roriflex").f.At("IdOri")});
  if (!Found(lemmas)) return SourceForm::kNoTranslation;
  zungl.rmetabas = zuntrad::TrSelecBas(zungl.rmetabas);
  switch (static_cast<int>((*zungl.rmetabas)("Part").IntOr()) & 255) {
    case host::PART_TOP:
      zuntrad::TrVerTop();  // the official or the historical name, by option
      break;
    case host::PART_NOMPR:
      if (TriVerNPro() == NO && !Holds(written, "-")) return SourceForm::kKeptName;
      break;
    case host::PART_VERB:
      InfinitiveRule(t);
      break;
    default:
      break;
  }
  if (!t.handled) {
    t.Found(TriVozFlex(""));
    zuntrad::TradMecDsVer(t.text, zungl.ls_alt);
  }
  return SourceForm::kTranslated;
}

// A weak pronoun of the pronoun table: its readings are the alternatives
// and the text stays "".
bool PronounStage(TriTranslation& t, std::string_view written) {
  zungen::ByRef cell;
  cell.a({"", ""});
  if (!TriVerPron(host::LCase(written), cell)) return false;
  const std::string first(cell.r()[0].TextOr()), second(cell.r()[1].TextOr());
  t.handled = SI;
  if (second.empty()) {
    zuntrad::TradMecDsAnadir(first, "", zungl.ls_alt);
  } else {
    zuntrad::TradMecDsAnadir(first, kDirectObject, zungl.ls_alt);
    zuntrad::TradMecDsAnadir(second, kIndirectObject, zungl.ls_alt);
  }
  return true;
}

// The user's translation table `table`: its text, listed alone (no row of
// the dictionary belongs to it).
void UserTableStage(TriTranslation& t, const std::shared_ptr<RSet>& table, std::string_view name,
                    std::string_view pal) {
  RSet& rs = SharedRSet(table, name);
  rs.Seek({pal});
  if (!Found(rs)) return;
  t.Found(std::string(rs("VeuMeta").TextOr()));
  zuntrad::TradMecDsAnadir(t.text, "", zungl.ls_alt);
}

// A Spanish proper noun of the target forms stays as written.
void TargetProperNounStage(TriTranslation& t, std::string_view pal, std::string_view written) {
  RSet& forms = Reopen(zungl.rmetaflex, "rmetaflex", zungl.bd_metaflex_Veu);
  forms.Seek({pal});
  if (!Found(forms)) return;
  RSet& lemmas = Reopen(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdMeta);
  lemmas.Seek({forms.f.At("IdMeta")});
  if (!Found(lemmas) || lemmas("Part").IntOr() != host::PART_NOMPR) return;
  t.Found(std::string(written));
  zuntrad::TradMecDsVer(written, zungl.ls_alt);
}

// zuntrad's translation of a hyphenated or dotted word, which writes the
// current word itself.  Answers whether it ran.
bool OthersWrite() {
  const std::string& now = zungl.paltext(0);
  const host::LateFn<void()>* translate = nullptr;
  if (Holds(now, "-") && !Holds(now, "--")) {
    translate = &zuntrad::late.TrGuion;
  } else if (Holds(now, ".")) {
    translate = &zuntrad::late.TrPunto;
  }
  if (translate == nullptr || !translate->bound()) return false;
  (*translate)();
  return true;
}

// Settles the alternatives: a rule gets them as rows of `arralt`, anyone
// else the user's choice when there are several.
void Alternatives(TriTranslation& t, bool from_rule, std::string_view written) {
  const std::vector<std::string>& ls_alt = zungl.ls_alt;
  const long n = static_cast<long>(ls_alt.size());
  if (from_rule) {
    t.text = zuntrad::AlternativesToArralt(t.text);
    return;
  }
  // A verb rule has written the word: a choice would be thrown away.
  if (t.EsRegla == SI) return;
  if (n > 1) {
    t.text = zuntrad::TrPidePal(zuntrad::AlternativeEntry(ls_alt[0]).first, written);
    if (Blank(t.text)) t.text = std::string(written);  // dismissed: the word stays
  } else if (Blank(t.text) && n == 1) {
    t.text = zuntrad::AlternativeEntry(ls_alt[0]).first;
  }
}

}  // namespace

LookUp TradMecTradiLookUp(bool LlDesdeRegla, bool esvb, bool others) {
  // Copies: a verb rule may move the cursor and refill the window.
  const std::string pal = zungl.paldic(0);
  const std::string written = zungl.paltext(0);
  TriTranslation t;
  zungl.arralt = zuntrad::EmptyArralt(1);
  RSet& forms = Reopen(zungl.roriflex, "roriflex", zungl.bd_oriflex_VeuOri);
  Reopen(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdOri);
  zungl.ls_alt.clear();

  const VerbAndPronouns split = TriEsVbPron(host::LCase(written), "", "");
  if (!split.flag) {
    forms.Seek({pal});
    if (!Found(forms) && Holds(pal, "è")) {
      std::string acute = pal;
      for (char& c : acute)
        if (c == 'è') c = 'é';
      forms.Seek({acute});
    }
    // The form the rows stand on, read once: the rules below stay on its
    // rows, but for the two that may move to its spelling in capitals.
    std::string veu = forms.noesta ? pal : host::Trim(forms("VeuOri").TextOr());
    AdjectiveWhereNoNounPhrase(forms, veu);
    NounBetweenArticleAndDe(forms, veu);
    AbbreviationInCapitals(forms, veu);
    veu = forms.noesta ? pal : host::Trim(forms("VeuOri").TextOr());
    NameWithItsCapital(forms, veu);
    veu = forms.noesta ? pal : host::Trim(forms("VeuOri").TextOr());
    NounAfterArticle(forms, veu);
    NounAfterHalf(forms, veu);
    NounOfAnInfinitiveAfterArticle(forms, veu);
    NounAfterCopula(forms, veu);
    zuntrad::NounOfTheDeterminersGender(forms, veu);
    MasculineNounWhereNothingTells(forms, veu);
    FeminineNounOfItsOwnAfterArticle(forms, veu);
    NounWherePrepositionGovernsNothing(forms, veu);
    // The simple past of a periphrastic past is translated as the verb form
    // it is, not by another entry of its spelling (viu: vio, not vivo).
    // So is an adjective that opens a clause before a preposition or an
    // article (Viu a Girona: Vive en Girona, not Vivo).
    // So is a verb form after an article it does not agree with, which is
    // its object pronoun (si el veus: si lo ves), the Balearic first person
    // after a weak pronoun (me'n record: me acuerdo), a first person after em
    // (em conforme: me conformo, not the adjective), the Valencian first
    // person after jo (jo combat: yo combato, not the noun), an indicative right after
    // si (si veus: si ves), and a present after a "que" that asks for the
    // subjunctive (vull que ajudes: que ayudes, not the noun ayudas), and
    // ser after on (on eres?: ¿dónde estás?, not the noun eras), the
    // courteous command after an opening no that forbids (No dubte a
    // preguntar: No dude, not the noun duda), the subjunctive of tu that
    // forbids there, as the Valencian one is, whose noun Spanish spells as
    // the indicative (No mires arrere: No mires, not the noun miras; no ho
    // compres: no lo compres, not compras), and a
    // gerund after a verb of the progressive (està millorant: está
    // mejorando, not the noun mejorante).  Those tests only read, and are
    // asked only of a form the dictionary holds: one it lacks goes on as a
    // verb form in any case.
    const auto verb = [&] {
      return esvb || TriEsPasadoPerifrastico() || ParticipleAfterCopula() || ParticipleAfterItsNoun() ||
             GerundOfProgressive() ||
             PronounBeforeVerb(zungen::PalabraOri(-1), 0) || BalearicFirstPersonAfterPronoun(pal) ||
             FirstPersonAfterMe(pal) || ValencianFirstPersonAfterJo(pal) || PastSubjunctiveAfterQueOrSi() ||
             IndicativeAfterSi() || CommandOfTuBeforeItsObject(pal) || PresentAfterAskingQue(pal) ||
             SerAfterWhere(pal) || CourtesyForbiddingAfterNo() || (ReadsAsSubjunctiveOfTu(pal) && Forbids());
    };
    const SourceForm stage = Found(forms) && !verb() && !AdjectiveOpensClauseAsVerb() ? SourceFormStage(t, written)
                                                                                       : SourceForm::kNoTranslation;
    if (stage == SourceForm::kKeptName) {
      zungl.ls_alt.clear();
      return {{written, t.EsRegla}, false};
    }
    // A form the dictionary holds without a translation (determinada, the
    // adjective) may still be a pronoun or a verb form (of determinar).
    if (stage == SourceForm::kNoTranslation && !PronounStage(t, written)) ConjugatedVerb(t, pal);
  } else {
    VerbWithPronouns(t, split.vb, split.pr);
  }
  if (!t.handled) UserTableStage(t, zungl.rpersonaltrad, "rpersonaltrad", pal);
  if (!t.handled) UserTableStage(t, zungl.rtemporaltrad, "rtemporaltrad", pal);
  if (!t.handled) TargetProperNounStage(t, pal, written);
  LookUp out;
  if (!t.handled && others) out.wrote = OthersWrite();

  Alternatives(t, LlDesdeRegla, written);
  if (const std::size_t blank = t.text.find(' '); blank != std::string::npos)
    zuntrad2::Tr3ALista(t.text.substr(0, blank));
  zungl.ls_alt.clear();
  out.result = {t.text, t.EsRegla};
  return out;
}

TradMecTradiResult TradMecTradi(bool /*EsRegla*/, std::optional<bool> LlDesdeRegla, std::optional<bool> esvb) {
  return TradMecTradiLookUp(LlDesdeRegla.value_or(false), esvb.value_or(false), true).result;
}

}  // namespace zuntradi
