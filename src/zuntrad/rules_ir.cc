// The rules on ir with a weak pronoun: anar-se'n.
#include "zuntrad/rules_ir.h"

#include <algorithm>
#include <span>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/tradmec.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {

namespace {

using host::NO;
using host::SI;
using host::zungl;

// Writes `text` over the run of `numpals` words ending `fin` places from the
// cursor, in the letter case of the words it replaces (`model`), and leaves
// the cursor on the last word written.
bool Replace(int fin, int numpals, const std::string& text, std::string_view model) {
  zungl.sustfrfin = fin;
  zungl.sustfrnumpals = numpals;
  zungl.sustfrcorr = text;
  late.SustFr(zungl.sustfrfin, zungl.sustfrnumpals,
              zuncorr::PonMayuscula(zungl.sustfrcorr, zuncorr::VerMayuscula(model)));
  zungen::DamePalabra(late.TrLocAnaFrase(zungl.sustfrcorr).first - 1);
  return SI;
}

// The weak pronoun two words before ir, as the first pass left it: the
// Spanish form, or the Catalan one its dictionary translation gave.
struct IrPronoun {
  std::string_view word;
  std::string_view with_en;  // the pronoun with en before a verb
  std::string_view persons;  // the verb before ir shows one of these persons
};
constexpr IrPronoun kIrPronouns[] = {
    {"em", "me'n", "1"},   {"ens", "ens en", "4"}, {"es", "se'n", "361"}, {"et", "te'n", "2"},
    {"me", "me'n", "1"},   {"nos", "ens en", "4"}, {"se", "se'n", "361"}, {"te", "te'n", "2"},
    {"us", "us en", "5"},  {"vos", "us en", "5"},
};
static_assert(std::ranges::is_sorted(kIrPronouns, {}, &IrPronoun::word));

// A Spanish verb form that takes a pronoun before it for itself: any verb
// form (or, with `infinitive_or_gerund`, an infinitive or a gerund) whose
// group 4 does not hold option 3.
bool TakesPronoun(std::string_view pal, bool infinitive_or_gerund) {
  const bool verb =
      infinitive_or_gerund
          ? TrVerTipoVbCas(pal, 0, host::VB_INF, host::VB_GER, "", SI, 0, 0, host::TIPOVB_NORMAL)
          : TrVerTipoVbCas(pal, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL);
  const bool option3 = infinitive_or_gerund
                           ? TrVerTipoVbCas("", 0, host::VB_INF, host::VB_GER, "", SI, host::VB_GR4_MASK,
                                            host::VB_GR4 * host::VB_OP3, host::TIPOVB_COMPR)
                           : TrVerTipoVbCas("", 0, "", "", "", NO, host::VB_GR4_MASK,
                                            host::VB_GR4 * host::VB_OP3, host::TIPOVB_COMPR);
  return verb && !option3;
}

// The forms of ir after each weak pronoun, and the Catalan pronoun texts.
// V is the Catalan form of ir (TrReMeTeSeTradVb); "G" is the case where the
// pronoun belongs to an infinitive or gerund further on, and takes no en.
struct IrForms {
  std::string_view pronoun;
  // Present forms whose pronoun alone is rewritten (voy: me'n, and voy goes
  // on to its own turn).
  std::span<const std::string_view> present;
  std::string_view present_en;
  // The other tenses, a form before "ido", and the simple past: the
  // pronoun and the form together, elided before V.
  std::span<const std::string_view> other;
  std::string_view elided_g, elided_en;
  // The preterite; with the periphrastic past the pronoun stays whole
  // before "vaig anar".
  std::span<const std::string_view> preterite;
  std::string_view whole_g, whole_en;
  bool second_plural = false;  // the texts follow "us " or "vos " (optdemostra)
};

constexpr std::string_view kMePresent[] = {"vaya", "voy"};
constexpr std::string_view kMeOther[] = {"fuera", "fuere", "fuese", "iba", "iré", "iría"};
constexpr std::string_view kMePreterite[] = {"fui"};
constexpr std::string_view kTePresent[] = {"vas", "vayas"};
constexpr std::string_view kTeOther[] = {"fueras", "fueres", "fueses", "ibas", "irás", "irías"};
constexpr std::string_view kTePreterite[] = {"fuiste"};
constexpr std::string_view kSePresent[] = {"va", "van", "vaya", "vayan"};
constexpr std::string_view kSeOther[] = {"fuera", "fueran", "fuere", "fueren", "fuese", "fuesen",
                                         "iba",   "iban",   "irá",   "irán",   "iría",  "irían"};
constexpr std::string_view kSePreterite[] = {"fue", "fueron"};
constexpr std::string_view kNosOther[] = {"fuéramos", "fuéremos", "fuésemos", "iremos",
                                          "iríamos",  "vamos",    "vayamos",  "íbamos"};
constexpr std::string_view kNosPreterite[] = {"fuimos"};
// The subjunctive persons of vosotros are written without an accent; the
// accented spellings are kept for the texts that use them.
constexpr std::string_view kOsOther[] = {"fuerais", "fuereis", "fueseis", "fuérais", "fuéreis", "fuéseis",
                                         "ibais",   "iréis",   "iríais",  "vais",    "vayáis"};
constexpr std::string_view kOsPreterite[] = {"fuisteis"};
// The presents of nos and os among their other forms, which the periphrasis
// of ir, a and an infinitive makes a future.
constexpr std::string_view kPresentOfPlurals[] = {"vais", "vamos"};

constexpr IrForms kIrForms[] = {
    {"me", kMePresent, "me'n", kMeOther, "m'", "me n'", kMePreterite, "em ", "me'n "},
    {"te", kTePresent, "te'n", kTeOther, "t'", "te n'", kTePreterite, "et ", "te'n "},
    {"se", kSePresent, "se'n", kSeOther, "s'", "se n'", kSePreterite, "es ", "se'n "},
    {"nos", {}, "", kNosOther, "ens ", "ens n'", kNosPreterite, "ens ", "ens en "},
    {"os", {}, "", kOsOther, "", "n'", kOsPreterite, "", "en ", true},
};

bool In(std::span<const std::string_view> list, std::string_view word) {
  return std::ranges::find(list, word) != list.end();
}

// The forms of haber with the person digits of each, and those of the
// pronouns of one person: a form of haber of no person of the pronoun's
// makes the pronoun the dative of how things go (me ha ido fatal: m'ha anat
// fatal; ¿qué tal te había ido?: què tal t'havia anat?), not the pronoun of
// going away (me he ido: me n'he anat; ya te habías ido: ja te n'havies
// anat).  había, habría, haya and hubiera are the first person's and the
// third's: me había ido stays going away.
struct PersonForm {
  std::string_view form;
  std::string_view digits;
};
constexpr PersonForm kHaberForms[] = {
    {"ha", "3"},          {"habremos", "4"},   {"habrá", "3"},     {"habrán", "6"},      {"habrás", "2"},
    {"habré", "1"},       {"habréis", "5"},    {"habría", "13"},   {"habríais", "5"},    {"habríamos", "4"},
    {"habrían", "6"},     {"habrías", "2"},    {"habéis", "5"},    {"había", "13"},      {"habíais", "5"},
    {"habíamos", "4"},    {"habían", "6"},     {"habías", "2"},    {"han", "6"},         {"has", "2"},
    {"haya", "13"},       {"hayamos", "4"},    {"hayan", "6"},     {"hayas", "2"},       {"hayáis", "5"},
    {"he", "1"},          {"hemos", "4"},      {"hubiera", "13"},  {"hubierais", "5"},   {"hubieran", "6"},
    {"hubieras", "2"},    {"hubiese", "13"},   {"hubieseis", "5"}, {"hubiesen", "6"},    {"hubieses", "2"},
    {"hubiéramos", "4"},  {"hubiésemos", "4"},
};
constexpr PersonForm kPronounPersons[] = {{"me", "1"}, {"nos", "4"}, {"os", "5"}, {"te", "2"}};
static_assert(std::ranges::is_sorted(kHaberForms, {}, &PersonForm::form) &&
              std::ranges::is_sorted(kPronounPersons, {}, &PersonForm::form));

bool DativeBeforeHaber(std::string_view pronoun, std::string_view haber) {
  const auto p = std::ranges::lower_bound(kPronounPersons, pronoun, {}, &PersonForm::form);
  const auto h = std::ranges::lower_bound(kHaberForms, haber, {}, &PersonForm::form);
  if (p == std::end(kPronounPersons) || p->form != pronoun) return false;
  return h != std::end(kHaberForms) && h->form == haber && h->digits.find(p->digits) == std::string_view::npos;
}

// How things go, after ir (me iba bien, te había ido fatal): the pronoun of
// a person before ir is then the dative, whatever the person of the form (me
// iba bien: m'anava bé, not me n'anava bé).  An intensifier may come first
// (me iba muy mal).
constexpr std::string_view kHowItGoes[] = {"bien", "fatal", "genial", "mal", "mejor", "peor", "regular"};
constexpr std::string_view kIntensifiers[] = {"bastante", "muy", "tan"};
static_assert(std::ranges::is_sorted(kHowItGoes) && std::ranges::is_sorted(kIntensifiers));

// The words `at` and on after the cursor say how things go.
bool HowItGoesAt(long at) {
  std::string word = host::LCase(zungen::PalabraEnLista(at));
  if (host::InList(word, kIntensifiers)) word = host::LCase(zungen::PalabraEnLista(at + 1));
  return host::InList(word, kHowItGoes);
}

// The Spanish forms in fu- that ir shares with ser, and the person code of
// anar each stands for.
struct FuForm {
  std::string_view form;
  std::string_view code;
};
constexpr FuForm kFuForms[] = {
    {"fue", "PPS3"},      {"fuera", "PIS3"},    {"fuerais", "PIS5"},  {"fueran", "PIS6"},  {"fueras", "PIS2"},
    {"fuere", "PIS3"},    {"fuereis", "PIS5"},  {"fueren", "PIS6"},   {"fueres", "PIS2"},  {"fueron", "PPS6"},
    {"fuese", "PIS3"},    {"fueseis", "PIS5"},  {"fuesen", "PIS6"},   {"fueses", "PIS2"},  {"fui", "PPS1"},
    {"fuimos", "PPS4"},   {"fuiste", "PPS2"},   {"fuisteis", "PPS5"}, {"fuérais", "PIS5"}, {"fuéramos", "PIS4"},
    {"fuéreis", "PIS5"},  {"fuéremos", "PIS4"}, {"fuéseis", "PIS5"},  {"fuésemos", "PIS4"},
};
static_assert(std::ranges::is_sorted(kFuForms, {}, &FuForm::form));

// Spanish verbs whose forms are the Catalan verb's in the same person.
struct SameVerb {
  std::string_view spanish, catalan;
};
constexpr SameVerb kSameVerbs[] = {{"haber", "haver"}, {"ir", "anar"}};

// The words that close a clause after a verb.
constexpr std::string_view kClauseClosers[] = {"!", ",", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kClauseClosers));

// The word `at` places after the cursor closes the clause: a mark of it, or
// nothing more on the line.
bool ClauseClosesAt(long at) {
  return host::LineEndAfter(at - 1) || In(kClauseClosers, zungen::Palabra(at));
}

// The Spanish word `pal` is a form of acordar (acuerdo, acordaba, acordado).
bool FormOfAcordar(std::string_view pal) {
  zungen::ByRef reading;
  return TrEsVb(pal, reading.a({"", 0, 0, 0, ""})) == SI && reading.Unpack<5>()[4].TextOr() == "acordar";
}

// The weak pronoun before a verb that takes ir through de (acabar de, haver
// de: zuncorr::kModalsThroughDe), which begins with a vowel or h: elided
// on it (s'acaba) or a word of its own (ens hem); `with_en` writes it with en
// before the verb, `persons` the persons the verb shows (a pronoun of
// another person is the dative of how things go: nos tiene que ir bien).
// Any reading of the verb will do for se, the third person's: acaba is
// read first as the imperative.
struct PronounBeforeModal {
  std::string_view written;
  std::string_view with_en;
  std::string_view persons;
};
constexpr PronounBeforeModal kPronounsBeforeModal[] = {
    {"ens", "ens n'", "4"}, {"m'", "me n'", "1"}, {"s'", "se n'", ""},
    {"t'", "te n'", "2"},   {"us", "us n'", "5"}, {"vos", "vos n'", "5"},
};
static_assert(std::ranges::is_sorted(kPronounsBeforeModal, {}, &PronounBeforeModal::written));

const PronounBeforeModal* FindPronounBeforeModal(std::string_view written) {
  const auto it = std::ranges::lower_bound(kPronounsBeforeModal, written, {}, &PronounBeforeModal::written);
  return it == std::end(kPronounsBeforeModal) || it->written != written ? nullptr : &*it;
}

// ir after de and a modal that the pronoun stands before: the pronoun takes
// en (se acaba de ir: se n'acaba d'anar; nos tenemos que ir: ens n'hem
// d'anar).
bool IrAfterModalThroughDe() {
  zungen::ByRef reading;
  if (TrEsVbVal(zungl.paldic(-2), reading.a({"", 0, 0, 0, ""})) == NO) return NO;
  const auto r = reading.Unpack<5>();
  // se acaba de ir, of acabar de; nos tenemos que ir, of haver de: the
  // pronoun before them is anar-se'n's.
  if (!In(zuncorr::kModalsThroughDe, host::LCase(r[4].TextOr()))) return NO;
  const std::string person(r[0].TextOr());
  const std::string modal = zungen::Palabra(-2);
  const std::string low = host::LCase(modal);
  // The pronoun elided on the modal (s'acaba), else the word before it.
  const std::size_t apostrophe = low.find('\'');
  const bool elided = apostrophe != std::string::npos;
  const std::string written = elided ? low.substr(0, apostrophe + 1) : host::LCase(zungen::PalabraEnLista(-3));
  const PronounBeforeModal* pronoun = FindPronounBeforeModal(written);
  if (pronoun == nullptr ||
      (!pronoun->persons.empty() && person.find_first_of(pronoun->persons) == std::string::npos))
    return NO;
  const std::string verb = elided ? modal.substr(apostrophe + 1) : modal;
  const std::string model = (elided ? "" : zungen::Palabra(-3) + " ") + modal;
  return Replace(0, elided ? 3 : 4, std::string(pronoun->with_en) + verb + " d'anar", model);
}

// The Spanish weak pronouns of venirse and the persons of venir each goes
// with (se: 3 and 6).
struct ComingPronoun {
  std::string_view pronoun, persons;
};
constexpr ComingPronoun kComingPronouns[] = {
    {"me", "1"}, {"nos", "4"}, {"os", "5"}, {"se", "36"}, {"te", "2"},
};
static_assert(std::ranges::is_sorted(kComingPronouns, {}, &ComingPronoun::pronoun));

// The Spanish infinitives after venirse a that tell what one comes to do
// and take no pronoun of their own (se vino a vivir aquí: va venir a viure
// aquí); others may take the pronoun themselves (se vino a sentar: es va
// venir a asseure), and are left out.
constexpr std::string_view kComingToDo[] = {"cenar", "comer", "estudiar", "trabajar", "vivir"};
static_assert(std::ranges::is_sorted(kComingToDo));

// The Spanish words after venirse that say with whom one comes along.
constexpr std::string_view kComingWith[] = {"con", "conmigo", "contigo"};
static_assert(std::ranges::is_sorted(kComingWith));

// What follows the form of venir, two words after the cursor, tells it is
// coming somewhere or along: a and an infinitive of kComingToDo, a or al
// and no infinitive (te vienes al cine), con, or the close of the clause
// (¿te vienes?).
bool ComingSomewhereAfter() {
  if (host::LineEndAfter(0)) return false;
  if (ClauseClosesAt(2)) return true;
  const std::string after = host::LCase(zungl.paldic(2));
  if (In(kComingWith, after)) return true;
  if ((after != "a" && after != "al") || host::LineEndAfter(2)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(3));
  if (after == "a" && In(kComingToDo, next)) return true;
  return !next.empty() && TrEsVbInf(next) != SI;
}

// The pronoun at the cursor is venirse's, before a form of venir of its
// person, and the words after say it is coming somewhere or along
// (ComingSomewhereAfter), which Catalan says with venir alone (que se venga
// a vivir con nosotros: que vingui a viure amb nosaltres; me vine a vivir
// aquí: vaig venir a viure aquí; ¿te vienes al cine?: vens al cinema?).  The
// pronoun goes and the verb is translated.
bool VenirseA() {
  const ComingPronoun* pronoun = FindSorted(kComingPronouns, host::LCase(zungl.paldic(0)), &ComingPronoun::pronoun);
  if (pronoun == nullptr || !ComingSomewhereAfter()) return NO;
  const std::string& verb = zungl.paldic(1);
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, host::LCase(verb), readings)) return NO;
  std::string coming;  // the person code of the reading of venir
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty() && coming.empty(); ++i) {
    const std::string& person = readings.pers[i];
    const std::size_t digit = person.find_last_of("123456");
    if (readings.raiz[i] + readings.terminf[i] == "venir" && digit != std::string::npos &&
        pronoun->persons.find(person[digit]) != std::string_view::npos)
      coming = host::UCase(person);
  }
  if (coming.empty()) return NO;
  const std::string v = TrDamePersVb(zungl.opttener ? "vindre" : "venir", coming);
  if (host::Trim(v).empty()) return NO;
  return Replace(1, 2, v, zungl.paltext(0) + " " + zungl.paltext(1));
}

}  // namespace

bool GoesOffTo(std::string_view pal) { return zungen::VerReglaVbOriId(pal, "ir1"); }

std::string TrReMeTeSeTradVb(std::string_view pal) {
  const auto fu = std::ranges::lower_bound(kFuForms, pal, {}, &FuForm::form);
  if (fu != std::end(kFuForms) && fu->form == pal) return TrDamePersVb("anar", fu->code);
  // A form of ir or haber is conjugated straight away: dictionary
  // translation would run the verb rules of haber over the pronoun.
  zungen::ByRef reading;
  if (TrEsVb(pal, reading.a({"", 0, 0, 0, ""})) == SI) {
    const auto r = reading.Unpack<5>();
    const auto same = std::ranges::find(kSameVerbs, r[4].TextOr(), &SameVerb::spanish);
    if (same != std::end(kSameVerbs)) {
      std::string form = TrDamePersVb(same->catalan, r[0].TextOr());
      if (!form.empty()) return form;
    }
  }
  const std::string kept = zungl.paldic(0);
  zungl.paldic(0) = std::string(pal);
  std::string text = TradMecTrad(false).text;
  zungl.paldic(0) = kept;
  return text;
}

bool TrReIr() {
  zungl.sustfrcorr.clear();
  if (zungl.paldic(-1) == "de") return IrAfterModalThroughDe();
  zungen::ByRef reading;
  if (TrEsVbVal(zungl.paldic(-1), reading.a({"", 0, 0, 0, ""})) == NO) return NO;
  const std::string person(reading.Unpack<5>()[0].TextOr());
  const auto pronoun = std::ranges::lower_bound(kIrPronouns, zungl.paldic(-2), {}, &IrPronoun::word);
  if (pronoun == std::end(kIrPronouns) || pronoun->word != zungl.paldic(-2)) return NO;
  if (person.find_first_of(pronoun->persons) == std::string::npos) return NO;  // me vol ir
  if (TakesPronoun(zungl.paldic(1), false)) return NO;  // the pronoun is the next verb's
  const std::string model = zungl.paltext(-2) + " " + zungl.paltext(-1) + " " + zungl.paltext(0);
  return Replace(0, 3, std::string(pronoun->with_en) + " " + zungl.paltext(-1) + " anar", model);
}

bool TrReMeTeSeNosOs() {
  zungl.sustfrcorr.clear();
  if (TrReSeDative()) return SI;  // se la compré: la hi vaig comprar
  if (VenirseA()) return SI;      // se venga a vivir: vingui a viure
  const std::string second_plural = zungl.optdemostra ? "vos " : "us ";
  // Each of words 2 to 4 may be the infinitive or gerund that the pronoun
  // belongs to (me voy a comer).  All three are analysed, whatever follows.
  const bool takes2 = TakesPronoun(zungl.paldic(2), true);
  const std::string word3 = zungen::Palabra(3), word4 = zungen::Palabra(4);
  const bool takes3 = TakesPronoun(word3, true);
  const bool takes4 = TakesPronoun(word4, true);
  const bool ido = zungl.paldic(2) == "ido";
  // An infinitive after "a" of what one goes off to do leaves the pronoun
  // to ir (me voy a dormir: me'n vaig a dormir).
  const bool g = ido ? takes3 || ((word3 == "a" || word3 == "al") && takes4)
                     : takes2 || ((zungl.paldic(2) == "a" || zungl.paldic(2) == "al") && takes3 && !GoesOffTo(word3));

  const auto forms = std::ranges::find(kIrForms, zungl.paldic(0), &IrForms::pronoun);
  if (forms == std::end(kIrForms)) return NO;
  const std::string& verb = zungl.paldic(1);
  // acordarse with no complement after it: recordar-se'n, whose en stands
  // for what is remembered (no me acuerdo: no me'n recordo; ¿te acuerdas?:
  // te'n recordes?; no me he acordado: no me n'he recordat).
  if (FormOfAcordar(verb) && ClauseClosesAt(2)) {
    return Replace(0, 1, host::Trim((forms->second_plural ? second_plural : "") + std::string(forms->whole_en)),
                   zungl.paltext(0));
  }
  if (zungl.paldic(2) == "acordado" && ClauseClosesAt(3) && !DativeBeforeHaber(zungl.paldic(0), verb)) {
    const std::string v = TrReMeTeSeTradVb(verb);
    if (!host::Trim(v).empty())
      return Replace(1, 2, (forms->second_plural ? second_plural : "") + std::string(forms->elided_en) + v,
                     zungl.paltext(0) + " " + zungl.paltext(1));
  }
  if (ido && DativeBeforeHaber(zungl.paldic(0), verb)) return NO;
  // me iba bien: m'anava bé; not after the present (me voy bien abrigado:
  // me'n vaig ben abrigat).
  if (forms->pronoun != "se" && !In(forms->present, verb) && HowItGoesAt(ido ? 3 : 2)) return NO;
  if (In(forms->present, verb)) {
    // me voy a comer: the pronoun is the infinitive's, and is translated as
    // any weak pronoun (em vaig a menjar).
    if (g) return NO;
    return Replace(0, 1, std::string(forms->present_en), zungl.paltext(0));
  }

  // Gone is no future: after "ido" or the preterite, "a" and an infinitive
  // give the purpose of going, and the pronoun is ir's (se ha ido a vivir:
  // se n'ha anat a viure; se fue a dormir: se'n va anar a dormir).  Only a
  // gerund or an infinitive straight after takes it.
  const bool preterite = In(forms->preterite, verb);
  const bool gone = ido ? takes3 : takes2;
  std::string_view pronoun;
  if (In(forms->other, verb)) {
    // nos vamos a duchar: the pronoun is the infinitive's, and the
    // periphrasis of the present gives its future (ens dutxarem).
    if (g && In(kPresentOfPlurals, verb)) return NO;
    pronoun = g ? forms->elided_g : forms->elided_en;
  } else if (ido || (preterite && !zungl.optpp)) {
    pronoun = gone ? forms->elided_g : forms->elided_en;
  } else if (preterite) {
    pronoun = gone ? forms->whole_g : forms->whole_en;
  } else {
    return NO;
  }
  const std::string v = TrReMeTeSeTradVb(verb);
  if (host::Trim(v).empty()) return NO;  // nothing translates the form: no pronoun alone
  const std::string text = (forms->second_plural ? second_plural : "") + std::string(pronoun) + v;
  return Replace(1, 2, text, zungl.paltext(0) + " " + zungl.paltext(1));
}

}  // namespace zuntrad
