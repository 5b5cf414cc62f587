// Target word forms: the form of the chosen lemma in the source word's
// inflection, conjugation by person code, the option-driven variants of a
// built verb form, agreement with the context and the verb/pronoun split.
#pragma once

#include <string>
#include <string_view>


namespace zuntrad {

// The target text of the word being translated, from the lemma on which
// `rmetabas` stands.  `pers` "" or VB_INF: the lemma's form in the
// inflection of the source form on which `roriflex` stands, else in the
// other gender, else in the other number, else its first form; a lemma with
// no form makes the user give the word.  A person code: the lemma's first
// form conjugated by its verb model with the options' variants, "" when it
// cannot be built (never a prompt).  Leaves `rmetaflex` open on the forms by
// lemma and inflection, on the form it used.
std::string TrVozFlex(std::string_view pers);

// The word is a year in four figures, 1000 to 2099 (1992, not 0800 or 9999).
bool IsYear(std::string_view w);

// The form of the target infinitive `verboinf` (a stored form, letter case
// included) for person code `persona`, with the options' variants; a code
// the model lacks is retried without its "%", "&" or "#", with "%2" or "%" (by
// optacc) and, but for a participle, with the person 1 and 3 swapped.  ""
// when nothing fits.
std::string TrDamePersVb(std::string_view verboinf, std::string_view persona);

// The option-driven variants of the form `form` built for person code
// `code` of the target model `model`, in this order: the subjunctive series
// (TrVbPis), the periphrastic past of `infinitive` (TrVbPp) and, for the
// inchoative models' present and imperative, TrVbIncoac.
std::string VerbFormVariants(std::string form, std::string_view code, int model,
                             std::string_view infinitive);

// Present and imperative forms of the inchoative models: the "&" variant
// (serveix) when optincoac asks for it, the plain one (serve) otherwise.
std::string TrVbIncoac(std::string_view pal, std::string_view pers, int modelvb);
// Imperfect and future subjunctive: the "PISS"/"FISS" series when optpis
// asks for it, the "PIS"/"FIS" series otherwise.
std::string TrVbPis(std::string_view pal, std::string_view persvb, int modelvb);
// A simple past ("PPS" + person) as the periphrastic past when optpp asks
// for it: "va" + " " + `infvb`.  The auxiliary is queued for the third pass.
// "debió de" + verb keeps the simple past.
std::string TrVbPp(std::string_view pal, std::string_view persvb, std::string_view infvb);

// The form of the lemma on which `rmetabas` stands in the gender and number
// that the words around the current one give (article, determiner,
// adjective before it; the source word after it), in the current word's
// letter case; `palval` when the context gives none or the lemma lacks it.
std::string TrComprFlex(std::string_view palval);

// A target verb form with an attached weak pronoun split into the verb and
// the pronoun part: at the first hyphen or apostrophe (which goes with the
// pronoun), else before a last two letters that are a weak pronoun or a
// determiner after a verb form.  Nothing split off: (`VbPr`, `Pr`).  `vb`
// is not read.
struct VerbAndPronoun {
  std::string vb;
  std::string pr;
  friend bool operator==(const VerbAndPronoun&, const VerbAndPronoun&) = default;
};
VerbAndPronoun TrDameVbPrPost(std::string_view VbPr, std::string_view vb, std::string_view Pr);

}  // namespace zuntrad
