// The word rules on dado, querido, cabo and quisiera: a participle or a modal form
// whose Catalan depends on the Catalan auxiliary or verb already written
// before it, or on the infinitive after it.
#include "zuntrad/rules_participles.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rules_partitive.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The infinitive of the Catalan verb form `pal`, "" when it is none.
std::string CatalanInfinitive(std::string_view pal) {
  zungen::ByRef cell;
  if (!TrEsVbVal(pal, cell.a({"", 0, 0, 0, ""}))) return "";
  return std::string(cell.Unpack<5>()[4].TextOr());
}

// Weak pronouns written apart two words before "dado cuenta": ens ha dado
// cuenta.
constexpr std::string_view kPronounsApart[] = {"ens", "us", "vos"};
static_assert(std::ranges::is_sorted(kPronounsApart));

// The pronoun before the auxiliary with the pronoun "en" added: m' -> me n',
// ens -> ens n'.
std::string WithEn(const std::string& pronoun) {
  if (pronoun == "m'") return "me n'";
  if (pronoun == "t'") return "te n'";
  if (pronoun == "s'") return "se n'";
  return pronoun + " n'";
}

// dado cuenta after haver: the pronoun of the subject before the auxiliary
// is either elided into it (s'ha) or written apart two words back (ens ha).
// Fills the registers when there is a pronoun; otherwise leaves them.
void DadoCuenta() {
  const std::string& before = zungl.paltext(-1);
  // A pronoun written onto haver takes en there too (haberse dado cuenta:
  // haver-se'n adonat; de haberme dado cuenta: d'haver-me'n adonat).  The
  // groups of nos and vos write en apart (haver-nos-en), which the second
  // pass's check of pronominal verbs reads as no pronoun of adonar-se:
  // they are left as they are, as is a complement with de.
  if (const std::string attached = zuncorr::DamePron(before); attached.starts_with('-')) {
    const std::string with_en = WithEnAfterVerb(attached);
    if (!with_en.ends_with("'n") || zungl.paldic(2) == "de" || zungl.paldic(2) == "del") return;
    const std::string verb = host::Left(before, static_cast<long>(before.size() - attached.size()));
    zungl.sustfrfin = 1;
    zungl.sustfrnumpals = 3;
    zungl.sustfrcorr = verb + zuncorr::PonPronCorr(with_en, "p", verb) + " " + CasedLikeCurrent("adonat");
    return;
  }
  const long apostrophe = zungen::InStr(before, "'");
  std::string pronoun;
  if (apostrophe > 0) {
    pronoun = host::LCase(host::Left(before, apostrophe));
  } else if (InWords(zungl.paldic(-2), kPronounsApart)) {
    pronoun = zungl.paldic(-2);
  } else {
    return;  // no pronoun: "dado" goes on as a participle of its own
  }
  const std::string adonat = CasedLikeCurrent("adonat");
  zungl.sustfrfin = 1;
  if (zungl.paldic(2) == "de" || zungl.paldic(2) == "del") {
    // The complement is written: s'ha adonat de; only dado cuenta goes.
    zungl.sustfrnumpals = 2;
    zungl.sustfrcorr = adonat;
    return;
  }
  zungl.sustfrnumpals = apostrophe > 0 ? 3 : 4;
  // The run takes the letter case of its first word: the auxiliary with
  // the pronoun elided onto it, or the pronoun apart (Ens hem: Ens n'hem).
  const std::string& first = apostrophe > 0 ? before : zungl.paltext(-2);
  zungl.sustfrcorr =
      zuncorr::PonMayuscula(WithEn(pronoun) + zungl.paldic(-1), zuncorr::VerMayuscula(first)) + " " + adonat;
}

// The word before is a form of haver by one of its readings.
bool AfterHaver() {
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(-1), readings)) return false;
  for (std::size_t i = 0; i < readings.terminf.size(); ++i)
    if (host::EqualIgnoringCase(readings.raiz[i] + readings.terminf[i], "haver")) return true;
  return false;
}

// The adjective estimat in the gender and number of each Spanish form.
struct Affection {
  std::string_view spanish, catalan;
};
constexpr Affection kAffection[] = {
    {"querida", "estimada"}, {"queridas", "estimades"}, {"querido", "estimat"}, {"queridos", "estimats"}};
static_assert(std::ranges::is_sorted(kAffection, {}, &Affection::spanish));

// The participle nomenat, of appointing to a post, in the gender and number
// of each Spanish form of nombrado.
constexpr Affection kAppointed[] = {
    {"nombrada", "nomenada"}, {"nombradas", "nomenades"}, {"nombrado", "nomenat"}, {"nombrados", "nomenats"}};
static_assert(std::ranges::is_sorted(kAppointed, {}, &Affection::spanish));

// The Spanish nouns of a post or an honour that one is appointed to (fue
// nombrado presidente, ha sido nombrada directora, nombrado hijo
// predilecto).
constexpr std::string_view kPosts[] = {
    "académica", "académico", "alcalde", "alcaldesa", "consejera", "consejero", "delegada", "delegado", "director",
    "directora", "directoras", "directores", "embajador", "embajadora", "gerente", "gobernador", "gobernadora",
    "hija", "hijo", "jefa", "jefe", "magistrada", "magistrado", "miembro", "miembros", "ministra", "ministro",
    "obispo", "portavoz", "presidenta", "presidente", "rector", "rectora", "responsable", "secretaria", "secretario",
    "subdirector", "subdirectora", "vicepresidenta", "vicepresidente"};
static_assert(std::ranges::is_sorted(kPosts));
constexpr std::string_view kNew[] = {"nueva", "nuevas", "nuevo", "nuevos"};
static_assert(std::ranges::is_sorted(kNew));

}  // namespace

bool TrReQuerido() {
  const std::string pal = host::LCase(zungl.paldic(0));
  const auto row = std::ranges::lower_bound(kAffection, std::string_view(pal), {}, &Affection::spanish);
  if (row == std::end(kAffection) || row->spanish != pal) return NO;
  // The participle of a compound tense keeps one form (he querido, la ha
  // querido: he volgut, l'ha volgut).
  WriteCurrent(AfterHaver() || CatalanInfinitive(zungl.paldic(-1)) == "haver" ? "volgut" : row->catalan);
  return SI;
}

bool TrReNombrado() {
  const std::string pal = host::LCase(zungl.paldic(0));
  const auto row = std::ranges::lower_bound(kAppointed, std::string_view(pal), {}, &Affection::spanish);
  if (row == std::end(kAppointed) || row->spanish != pal || host::LineEndAfter(0)) return NO;
  std::string post = host::LCase(zungen::PalabraOri(1));
  if (host::InList(post, kNew) && !host::LineEndAfter(1)) post = host::LCase(zungen::PalabraOri(2));
  if (!host::InList(post, kPosts)) return NO;
  WriteCurrent(row->catalan);
  return SI;
}

bool TrReDado() {
  zungl.sustfrcorr.clear();
  if (zungl.paldic(1) == "al" && zungl.paldic(2) == "traste" && host::LowersTo(zungen::PalabraEnLista(3), "con")) {
    zungl.sustfrfin = 3;
    zungl.sustfrnumpals = 4;
    zungl.sustfrcorr = zuncorr::PonMayuscula("desbaratat", zuncorr::VerMayuscula(zungl.paltext(0)));
  } else if (zungl.paldic(1) == "cuenta" && CatalanInfinitive(zungl.paldic(-1)) == "haver") {
    DadoCuenta();
  }
  if (zungl.sustfrcorr.empty() && AfterHaver()) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = zuncorr::PonMayuscula("donat", zuncorr::VerMayuscula(zungl.paltext(0)));
  }
  if (zungl.sustfrcorr.empty()) return NO;
  ReplaceRun(zungl.sustfrcorr, /*to_last_word=*/true);
  return SI;
}

namespace {

// The demonstrative aquest in the gender and number of each form of dicho
// that points back to a noun named before.
constexpr Affection kDicho[] = {{"dicha", "aquesta"}, {"dichas", "aquestes"}, {"dicho", "aquest"}, {"dichos", "aquests"}};
static_assert(std::ranges::is_sorted(kDicho, {}, &Affection::spanish));

}  // namespace

bool TrReDicho() {
  const std::string pal = host::LCase(zungl.paldic(0));
  const auto row = std::ranges::lower_bound(kDicho, std::string_view(pal), {}, &Affection::spanish);
  if (row == std::end(kDicho) || row->spanish != pal || host::LineEndAfter(0)) return NO;
  const int next = TrPart(zungl.paldic(1), 0).part & 255;
  if (next != host::PART_SUBS && next != host::PART_SUBSADJ) return NO;
  // The participle after haber (ha dicho cosas: ha dit coses) and a noun,
  // the saying, after a determiner (un dicho popular: una dita popular).
  if (AfterHaver() || CatalanInfinitive(zungl.paldic(-1)) == "haver") return NO;
  const int before = TrPart(host::LCase(zungen::PalabraOri(-1)), 0).part & 255;
  if (before == host::PART_ART || before == host::PART_DET) return NO;
  WriteCurrent(row->catalan);
  return SI;
}

bool TrReCabo() {
  if (CatalanInfinitive(zungl.paldic(-2)) != "dur" || zungl.paldic(-1) != "a") return NO;
  WriteCurrent("terme");
  return SI;
}

bool TrReQuisiera() {
  if (!TrEsVbInf(zungl.paldic(1))) return NO;
  // The rule is chosen by the word as written; a dictionary form that is
  // neither form has no Catalan here and goes to the dictionary.
  const std::string& pal = zungl.paldic(0);
  const std::string_view catalan = pal == "quisiera" ? "voldria" : pal == "quisiéramos" ? "voldríem" : "";
  if (catalan.empty()) return NO;
  WriteCurrent(catalan);
  return SI;
}

}  // namespace zuntrad
