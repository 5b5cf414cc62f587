#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_class_shapes.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/prompt.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/verb_complement_parts.h"
#include "zuntrad2/verb_complements.h"

namespace zuntrad2 {

using host::NO;
using host::SI;
using host::zungl;
using namespace verb_parts;

namespace {

// --- potser ---

// The tense a verb governed by potser takes: the future for a present
// subjunctive or an imperative, the conditional for an imperfect
// subjunctive.
struct PotserTense {
  std::string_view from, to;
};
constexpr PotserTense kPotserTenses[] = {{"IMP", "FS"}, {"PIS", "CS"}, {"PRS", "FS"}};
static_assert(std::ranges::is_sorted(kPotserTenses, {}, &PotserTense::from));

// The weak pronouns of the first person singular.
constexpr std::string_view kFirstPersonPronouns[] = {"em", "m'", "me"};
static_assert(std::ranges::is_sorted(kFirstPersonPronouns));
// The reflexive of the third person, before which em is the dative of a
// verb whose subject is a thing (quizás se me haya caído: potser se m'haurà
// caigut), no pronoun of the speaker's own.
constexpr std::string_view kThirdPersonReflexives[] = {"es", "s'", "se"};
static_assert(std::ranges::is_sorted(kThirdPersonReflexives));

// The verb at the cursor, infinitive `inf`, is one the speaker's weak
// pronoun before it is the reflexive of: an always pronominal verb (group
// 7, option 2: potser em queixi) or one the rules table lists as mostly
// used with its reflexive (potser m'equivoqui, potser em quedi).
bool SpeakersOwnPronoun(std::string_view inf) {
  const std::string& pal = zungl.paldic(0);
  zuntrad::TrVerTipoVbVal(pal, 0, "", "", "", NO, 0, 0, host::TIPOVB_INICIAR);
  if (zuntrad::TrVerTipoVbVal(pal, 0, "", "", "", NO, host::VB_GR7_MASK, host::VB_GR7 * host::VB_OP2,
                              host::TIPOVB_COMPR))
    return true;
  return zuntrad::TrVerSiEnTablaRegles(inf, "vrf");
}

// The person digit of a person code ("PRS3", "PISS1", "PRS3%"), or none.
std::optional<char> PersonDigit(std::string_view pvb) {
  for (const char c : pvb)
    if (c >= '1' && c <= '6') return c;
  return std::nullopt;
}

}  // namespace

bool Tr2ReVbsRefDat() {
  ClearRegisters();
  if (zuncorr::RefDatAtVerbBefore()) return SI;
  if (zuncorr::RefDatAskedAlready()) return SI;
  const std::optional<zuncorr::RefDatQuestion> q = zuncorr::RefDatQuestionAt();
  std::string asked;
  if (q) {
    asked = q->asked;
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = static_cast<int>(q->words);
    zuncorr::CoAltDobleteSemantico(q->reflexive, "reflexivo");
    zuncorr::CoAltDobleteSemantico(q->dative, "dativo");
    // The user's words stand as given, less the blanks around them; no
    // answer (a prompt closed without a choice) keeps the words.
    std::string answer = host::Trim(zuntrad::TrPidePal(q->reflexive, asked));
    zungl.sustfrcorr = answer.empty() ? asked : answer;
  }
  zuncorr::RefDatRecord(asked, zungl.sustfrcorr);
  if (zungl.sustfrcorr == asked) return SI;
  Tr2Modif(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr, asked);
  return NO;
}

bool Tr2RePotser(std::string_view persvb, std::string_view inf) {
  bool found = false;
  bool first_person_pronoun = false;  // potser em quedi: the first person's reflexive, maybe
  bool third_person_reflexive = false;  // potser se m'hagi caigut: em the dative
  for (const long k : {-1L, -2L, -3L}) {
    const std::string word = k == -3 ? host::LCase(zungen::PalabraEnLista(-3)) : D(k);
    // tal vegada reads as potser does (tal vez llueva: tal vegada plourà)
    const bool tal_vegada = word == "vegada" && host::EqualIgnoringCase(zungen::PalabraEnLista(k - 1), "tal");
    if (word == "potser" || tal_vegada) {
      found = true;
      break;
    }
    if (!zuncorr::PronombreDebil(word)) return SI;
    first_person_pronoun = first_person_pronoun || host::InList(word, kFirstPersonPronouns);
    third_person_reflexive = third_person_reflexive || host::InList(word, kThirdPersonReflexives);
  }
  if (!found) return SI;
  if (third_person_reflexive) first_person_pronoun = false;
  const std::string mood = host::Left(persvb, 3);
  const auto tense = std::ranges::lower_bound(kPotserTenses, std::string_view(mood), {}, &PotserTense::from);
  if (tense == std::end(kPotserTenses) || tense->from != mood) return SI;
  // The new code keeps the person, not a variant mark after it.  A form the
  // first and the third person share (hagi, vulgui) is read as the third,
  // the person of a message's reader addressed as vostè (quizás deba: potser
  // haurà, not hauré), unless a pronoun of the first person goes with it.
  // Read as the third (the courteous command comes first), it is the first
  // with the subject jo after it (potser ho faci jo: potser ho faré jo), or
  // with the speaker's own reflexive before it (potser m'equivoqui: potser
  // m'equivocaré); em before another verb may be its object (potser
  // m'ajudi: potser m'ajudarà).
  std::optional<char> person = PersonDigit(persvb);
  if (!person) return SI;
  if (*person == '1' && !first_person_pronoun && zuntrad::TrDamePersVb(inf, mood + "3") == zungl.paldic(0))
    person = '3';
  const bool elided_first_person = host::EqualIgnoringCase(host::Trim(zungl.infcomplact.pre), "m");
  // The word after may not be translated yet: yo, or jo once it is.
  const std::string after = host::LCase(zungen::PalabraEnLista(1));
  const bool jo_after = after == "jo" || after == "yo";
  const std::string first_mood = mood == "PIS" ? "PIS" : "PRS";
  if (*person == '3' && zuntrad::TrDamePersVb(inf, first_mood + "1") == zungl.paldic(0) &&
      (jo_after || ((first_person_pronoun || elided_first_person) && SpeakersOwnPronoun(inf))))
    person = '1';
  const std::string form = zuntrad::TrDamePersVb(inf, std::string(tense->to) + *person);
  if (form.empty()) return SI;
  const host::Zungl& z = zungl;
  std::string text;
  if (const std::string pre = host::Trim(z.infcomplact.pre); !pre.empty()) text = pre + "'";
  text += form;
  if (const std::string post = host::Trim(z.infcomplact.post); !post.empty()) text += "'" + post;
  if (const std::string pal2 = host::Trim(z.infcomplact.pal2); !pal2.empty()) text += "-" + pal2;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(text, z.infcomplact.tipoletra), host::MODO_MODIFICAR);
  // The window reads the new form: the elision after this rule joins a
  // pronoun to it (potser et escoltarà: potser t'escoltarà, not the
  // subjunctive it replaced).
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  return NO;
}

bool Tr2ReVenir(std::string_view, std::string_view infvb) {
  zungl.sustfrcorr.clear();
  zungen::ByRef cell;
  if (!zuntrad::TrEsVbVal(D(-1), cell.a({"", 0, 0, 0, ""}))) return SI;
  const auto before = cell.Unpack<5>();
  const std::string_view inf = before[4].TextOr();
  if (inf != "venir" && inf != "vindre") return SI;
  // In the past venir is the coming itself, the gerund how (vaig venir
  // conduint, vingué corrent): the simple past, or the infinitive of the
  // periphrastic one.
  const std::string person = host::UCase(before[0].TextOr());
  if (person.starts_with("PPS") ||
      (person == host::VB_INF && host::InListLowered(D(-2), zuncorr::kPastAuxiliaries)))
    return SI;
  const std::string form = zuntrad::TrDamePersVb(infvb, before[0].TextOr());
  if (form.empty()) return SI;
  zungl.sustfrcorr = zuncorr::PonMayuscula(form, zungl.infcomplact.tipoletra);
  const std::string old = Join({T(-1), T(0)});
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 2;
  Tr2Modif(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr, old);
  return NO;
}

bool Tr2ReRiure() {
  if (D(1) == "de") return SI;
  return Tr2ReVbsPronom();
}

}  // namespace zuntrad2
