// The rules of caer en la cuenta and ser de aplicación: the Spanish phrase,
// from the verb to its last word, is replaced by the Catalan pronominal verb
// in the verb's person, and in the perfect tenses the Catalan auxiliary
// already written before the participle is rewritten with the pronoun.
#include "zuntrad/rules_verbs_caer_ser.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The reading of a Catalan verb form: its person code and infinitive, both
// "" when the word is no verb form.
struct CatalanReading {
  bool verb = false;
  std::string persona, infinitive;
};
CatalanReading ReadCatalanVerb(std::string_view pal) {
  zungen::ByRef cell;
  CatalanReading r;
  r.verb = TrEsVbVal(pal, cell.a({"", 0, 0, 0, ""}));
  const auto values = cell.Unpack<5>();
  r.persona = values[0].TextOr();
  r.infinitive = values[4].TextOr();
  return r;
}

// The reflexive pronoun of the person whose digit the code holds, the first
// digit of "1" to "5" (and "6" when `with_sixth`) that it holds anywhere; ""
// for none.  The second person plural follows the option of the
// demonstratives: vos or us.
std::string ReflexiveOfPerson(std::string_view code, bool with_sixth) {
  const auto holds = [&](std::string_view digit) { return zungen::InStr(code, digit) > 0; };
  if (holds("1")) return "me";
  if (holds("2")) return "te";
  if (holds("3")) return "se";
  if (holds("4")) return "ens";
  if (holds("5")) return zungl.optdemostra ? "vos" : "us";
  if (with_sixth && holds("6")) return "se";
  return "";
}

// `pronoun` before `verb` in its written form: elided and joined (m'adono),
// or apart (es va aplicar).
std::string PronounBefore(const std::string& pronoun, const std::string& verb) {
  return pronoun.ends_with('\'') ? pronoun + verb : pronoun + " " + verb;
}

// The pattern `tl` for a word after the first: capitals stay, anything else
// is small letters.
int FollowingCase(int tl) { return tl == host::TL_TODOMAYUS ? tl : host::TL_TODOMINUS; }

// he caído en la cuenta: the Catalan auxiliary before the participle takes
// the pronoun of its person (and "en" without a complement), "adonat" the
// letter case of "en".  "" when the word before is no form of haver or its
// code has no person.
std::string CaerPerfect(bool de) {
  const std::string& auxiliary = zungl.paldic(-1);
  const CatalanReading r = ReadCatalanVerb(auxiliary);
  if (!r.verb || r.infinitive != "haver") return "";
  const std::string pronoun = ReflexiveOfPerson(r.persona, /*with_sixth=*/true);
  if (pronoun.empty()) return "";
  std::string group;
  if (de) {
    const std::string p = zuncorr::PonPronCorr(pronoun, "a", auxiliary);
    group = p.find('\'') != std::string::npos ? p + auxiliary : p + " " + auxiliary;
  } else {
    group = pronoun + " n'" + auxiliary;  // me n'he, se n'han
  }
  return zuncorr::PonMayuscula(group, zuncorr::VerMayuscula(zungl.paltext(-1))) + " " +
         zuncorr::PonMayuscula("adonat", zuncorr::VerMayuscula(zungl.paltext(1)));
}

// cayó en la cuenta: the pronoun of the verb's person, with "en" without a
// complement, before the form of adonar.  "" when adonar has no form for the
// person.
std::string CaerConjugated(std::string_view persona, bool de) {
  const std::string form = TrDamePersVb("adonar", persona);
  if (form.empty()) return "";
  std::string pronoun = ReflexiveOfPerson(persona, /*with_sixth=*/false);
  if (pronoun.empty()) pronoun = "se";
  const std::string p = zuncorr::PonPronCorr(de ? pronoun : pronoun + " en", "a", form);
  return CasedLikeCurrent(PronounBefore(p, form));
}

// The replacement of the phrase ser de aplicación as the words before the
// verb and the verb's person ask, with the run it replaces; "" when none.
std::string SerDeAplicacion(std::string_view persona) {
  const int before_case = zuncorr::VerMayuscula(zungl.paltext(-1));
  const int verb_case = zungl.infcomplact.tipoletra;
  zungl.sustfrfin = 2;
  if (zungl.paldic(-1) == "li") {  // li es de aplicación -> se li aplica
    const std::string form = TrDamePersVb("aplicar", persona);
    if (form.empty()) return "";
    zungl.sustfrnumpals = 4;
    return zuncorr::PonMayuscula("se", before_case) + " " +
           zuncorr::PonMayuscula("li", FollowingCase(before_case)) + " " + zuncorr::PonMayuscula(form, verb_case);
  }
  if (zungl.paldic(0) == "ser") {
    zungl.sustfrnumpals = 3;
    return zuncorr::PonMayuscula("ser aplicat", verb_case);
  }
  if (zungl.paldic(0) == "sido") {  // the Catalan auxiliary before takes "se"
    // Read by its dictionary form, so that a capital (Ha sido) is no
    // obstacle; a word that is no verb form has no pronoun to take.
    const std::string& auxiliary = zungl.paldic(-1);
    const CatalanReading r = ReadCatalanVerb(auxiliary);
    if (!r.verb) return "";
    zungl.sustfrnumpals = 4;
    const bool nonpersonal = r.persona == host::VB_INF || r.persona == host::VB_GER;
    return zuncorr::PonMayuscula(nonpersonal ? auxiliary + "-se aplicat" : "s'" + auxiliary + " aplicat",
                                 before_case);
  }
  const std::string form = TrDamePersVb("aplicar", persona);
  if (form.empty()) return "";
  zungl.sustfrnumpals = 3;
  if (persona == host::VB_GER) return zuncorr::PonMayuscula(form + zuncorr::PonPronCorr("se", "p", form), verb_case);
  const std::string p = zuncorr::PonPronCorr("se", "a", form);
  if (p.ends_with('\'')) return zuncorr::PonMayuscula(p + form, verb_case);
  return zuncorr::PonMayuscula(p, verb_case) + " " + zuncorr::PonMayuscula(form, FollowingCase(verb_case));
}

}  // namespace

bool TrReCaer(std::string_view persona, std::string_view pro) {
  static_cast<void>(pro);
  zungl.sustfrcorr.clear();
  if (zungl.paldic(1) != "en" || zungl.paldic(2) != "la" || !host::LowersTo(zungen::Palabra(3), "cuenta")) return NO;
  const std::string after = host::LCase(zungen::PalabraEnLista(4));
  const bool de = after == "de" || after == "del";  // the complement is written: m'adono de
  std::string text;
  int words = 4;  // the verb to "cuenta"
  if (host::Left(persona, static_cast<long>(host::VB_PRT.size())) == host::VB_PRT) {
    text = CaerPerfect(de);
    words = 5;  // the auxiliary to "cuenta"
  } else if (persona == host::VB_INF) {
    text = CasedLikeCurrent(de ? "adonar-se" : "adonar-se'n");
  } else {
    text = CaerConjugated(persona, de);
  }
  if (text.empty()) return NO;
  zungl.sustfrfin = 3;
  zungl.sustfrnumpals = words;
  zungl.sustfrcorr = text;
  ReplaceRun(zungl.sustfrcorr, /*to_last_word=*/true);
  return SI;
}

bool TrReSer(std::string_view persona, std::string_view pro) {
  static_cast<void>(pro);
  zungl.sustfrcorr.clear();
  if (zungl.paldic(1) != "de" || zungl.paldic(2) != "aplicación") return NO;
  const std::string text = SerDeAplicacion(persona);
  if (text.empty()) return NO;
  zungl.sustfrcorr = text;
  ReplaceRun(zungl.sustfrcorr, /*to_last_word=*/true);
  return SI;
}

}  // namespace zuntrad
