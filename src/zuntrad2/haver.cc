// The third pass's rule on the forms of haver: the Spanish constructions
// with haber that a word-by-word translation leaves without hi, or with
// "haver que" where Catalan says "caldre".
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/homographs.h"
#include "zuntrad2/late_rules.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The object pronouns that stand for "n'hi" in si la ha, en cas que les ha.
constexpr std::string_view kObjectPronouns[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kObjectPronouns));
// The weak pronouns that, right before a finite form of haver, are its
// object: the verb is the auxiliary of a compound tense (les ha escrit, ho
// ha escrit), whatever the word after it reads as; el, la, els, les are no
// article there.
constexpr std::string_view kObjectsOfHaver[] = {"el", "els", "ho", "la", "les", "li"};
static_assert(std::ranges::is_sorted(kObjectsOfHaver));
// The finite forms of haver that take "hi" before them when it is missing.
constexpr std::string_view kFiniteForms[] = {"ha",   "hagi",   "haguera", "hagué", "hagués",
                                             "haja", "hauria", "haurà",   "havia"};
static_assert(std::ranges::is_sorted(kFiniteForms));

bool TargetVerbForm(std::string_view w, bool verp) {
  return zuntrad::TrVerTipoVbVal(w, 0, "", "", "", verp, 0, 0, host::TIPOVB_NORMAL) == SI;
}
// A quantifier is no participle after haver: haver molta gent, not a
// participle of moldre.
constexpr int kDeterminer[] = {host::PART_DET};
// The word read afresh as a Catalan verb form is a participle.  The
// verb-type query starts from the reading it last cached, and with that
// reading's infinitive it takes only the lemma the first pass chose for the
// word: estat, which translates estado through the noun (the state), would
// be no participle after ha, and ha estat would become hi ha estat.
bool ReadAsParticiple(std::string_view w) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return zuntrad::TrEsVbVal(w, cell) == SI && cell.Unpack<5>()[0].TextOr().starts_with(host::VB_PRT);
}
bool TargetParticiple(std::string_view w) {
  return (zuntrad::TrVerTipoVbVal(w, 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI ||
          ReadAsParticiple(w)) &&
         !FormHeldAs(w, kDeterminer);
}
bool SourceParticiple(std::string_view w) {
  return zuntrad::TrVerTipoVbCas(w, 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI;
}
bool ParticipleForm(std::string_view w) {
  return zuntrad::TrEsVbValParti(w) == SI && !FormHeldAs(w, kDeterminer);
}
bool WeakPronoun(std::string_view w) { return zuntrad::TrPartVal(w, 0).part == host::PART_PRFEBLE; }

// The Spanish word the next word was translated from reads as no verb
// form: the Catalan word's reading as a participle is an accident of its
// spelling (habrá chubascos: haurà ruixats, which ruixar spells), and haver
// is the existential one.  A word the translation put in or left as it was
// tells nothing, and a Spanish simple past the translation wrote as haver
// and the participle (falló: ha fallat) has its verb as its source.
bool SourceReadsAsNoVerb() {
  if (host::LineEndAfter(0)) return false;
  const std::string source = host::LCase(zungen::PalabraOri(1));
  if (source.empty() || !std::ranges::all_of(source, host::IsLetter) || source == host::LCase(zungen::Palabra(1)))
    return false;
  zungen::ByRef reading;
  return zuntrad::TrEsVb(source, reading.a({"", 0, 0, 0, ""})) != SI;
}

// The Spanish words make haver the existential one whatever the Catalan
// word after it spells: hay is no auxiliary (hay heridos: hi ha ferits), and
// a participle that agrees with a noun (hubo heridos, habrá muertas) is none
// of a compound tense, whose participle ends in -o (ha herido).
bool SourceExistential() {
  if (host::EqualIgnoringCase(zungen::PalabraOri(0), "hay")) return true;
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::PalabraOri(1));
  return !next.empty() && !next.ends_with('o') && SourceParticiple(next);
}

// Neither "de" nor an elided d' follows: haver de fer keeps its meaning.
// Spanish hay is never that haver de, the existential one before de too
// (hay de todo: hi ha de tot).
bool NoDeAfter() {
  if (host::EqualIgnoringCase(zungen::PalabraOri(0), "hay")) return true;
  return zungl.paldic(1) != "de" && host::LCase(zungl.paltext(1)).find("d'") == std::string::npos;
}

bool HasHi(std::string_view written) {
  const std::string w = host::LCase(written);
  return w == "hi" || w.find("-hi") != std::string::npos || w.find("'hi") != std::string::npos;
}

// The replacement the rule asks for; none when `text` stays "".
struct Replacement {
  long last = 0, words = 0;
  std::string text;
};

Replacement Choose(std::string_view pvb) {
  const std::string w3 = host::LCase(zungen::PalabraEnLista(-3));
  const std::string w4 = host::LCase(zungen::PalabraEnLista(-4));
  const std::string w5 = host::LCase(zungen::PalabraEnLista(-5));
  const std::string& dic = zungl.paldic(0);

  // haver que + infinitive: ha que fer -> cal fer; a hi before goes along.
  // The infinitive may be the Spanish one still, with two pronouns on it
  // (hay que decírselo: cal dir-li-ho).
  if (zungl.paldic(1) == "que" &&
      (zuntrad::TrEsVbValInf(zungl.paldic(2)) == SI || zuntrad::TrEsVbInf(zungl.paldic(2)) == SI ||
       zuntrad::IsSourceInfinitive(zungl.paldic(2))))
    return {1, zungl.paldic(-1) == "hi" ? 3 : 2, zuntrad::TrDamePersVb("caldre", pvb)};

  // si la ha, en cas que les ha, en el cas que els ha -> n'hi ha
  const bool after_if = zungl.paldic(-2) == "si" ||
                        (w4 == "en" && w3 == "cas" && zungl.paldic(-2) == "que") ||
                        (w5 == "en" && w4 == "el" && w3 == "cas" && zungl.paldic(-2) == "que");
  if (host::InList(zungl.paldic(-1), kObjectPronouns) && after_if && !TargetVerbForm(zungl.paldic(1), false))
    return {0, 2,
            zuncorr::PonMayuscula("n'hi", zuncorr::VerMayuscula(zungl.paltext(-1))) + " " + zungl.paltext(0)};

  for (long k = 0; k >= -2; --k)
    if (HasHi(zungl.paltext(k))) return {};

  // ha hagut -> hi ha hagut; an elided pronoun of the auxiliary comes first:
  // n'ha hagut -> n'hi ha hagut.  Only after the auxiliary: no word, a mark
  // or an adverb before hagut takes no hi (habido errores; mai hagut).
  if (dic == "hagut" && zungl.paldic(-2) != "hi" && NoDeAfter() && TargetVerbForm(zungl.paldic(-1), true)) {
    const std::string& aux = zungl.paltext(-1);
    const std::string elided = aux.size() > 2 && aux[1] == '\'' ? host::LCase(aux.substr(0, 2)) : "";
    return {0, 2, elided + "hi " + zungl.paldic(-1) + " " + dic};
  }

  if ((dic == "haver" || dic == "havent") && zungl.paldic(-2) != "hi" && NoDeAfter() &&
      (SourceExistential() || (!TargetParticiple(zungl.paldic(1)) && !ParticipleForm(zungl.paldic(1))))) {
    const std::string p = host::LCase(zungl.paltext(-2));
    // en pot haver -> n'hi pot haver: hi joins the pronouns before the verb.
    if ((WeakPronoun(p) || zuncorr::BuscaPron(p, host::PR_PRVB) != host::PR_NO) &&
        TargetVerbForm(zungl.paldic(-1), true))
      return {0, 3,
              zuncorr::PonMayuscula(zuncorr::PonPronCorr(p + " hi", "a", zungl.paldic(-1)),
                                    zuncorr::VerMayuscula(zungl.paltext(-2))) +
                  " " + zungl.paltext(-1) + " " + zungl.paltext(0)};
    // va haver -> hi va haver: the auxiliary of the periphrastic past takes
    // the pronouns of its infinitive before it.
    const std::string aux = zungl.paltext(-1);
    if (dic == "haver" && host::InListLowered(aux, zuncorr::kPastAuxiliaries))
      return {0, 2,
              zuncorr::PonMayuscula("hi", zuncorr::VerMayuscula(aux)) + " " + host::LCase(aux) + " " + zungl.paltext(0)};
    return {0, 1, zungl.paltext(0) + "-hi"};
  }

  // com ha estat de difícil: a participle between com and de, before the
  // adjective whose degree com asks, makes haver the auxiliary, whatever
  // Spanish word the participle stands on.
  if (zungl.paldic(-1) == "com" && zungl.paldic(2) == "de" && TargetParticiple(zungl.paldic(1))) return {};
  // ha gent -> hi ha gent
  if (host::InList(dic, kFiniteForms) && zungl.paldic(-1) != "hi" && NoDeAfter() &&
      !host::InList(zungl.paldic(-1), kObjectsOfHaver) &&
      (SourceExistential() || SourceReadsAsNoVerb() ||
       (!TargetParticiple(zungl.paldic(1)) && !SourceParticiple(zungl.paldic(1)) &&
        !ParticipleForm(zungl.paldic(1)))) &&
      !WeakPronoun(zungl.paldic(-1)) &&
      zungl.paltext(0).find('\'') == std::string::npos)
    return {0, 1, zuncorr::PonMayuscula("hi", zuncorr::VerMayuscula(zungl.paltext(0))) + " " + dic};
  return {};
}

}  // namespace

bool Tr3ReHaver(std::string_view pvb) {
  zungl.sustfrnumpals = 0;
  zungl.sustfrcorr.clear();
  const Replacement r = Choose(pvb);
  if (r.words > 0) {  // a rule fired, even when it found no text
    zungl.sustfrfin = static_cast<int>(r.last);
    zungl.sustfrnumpals = static_cast<int>(r.words);
  }
  if (r.text.empty()) return SI;
  zungl.sustfrcorr = r.text;
  Tr2Modif(r.last, r.words, r.text);
  return NO;
}

}  // namespace zuntrad2
