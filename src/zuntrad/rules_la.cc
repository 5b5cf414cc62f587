// The Spanish object pronouns la, las and los, before a verb or written
// onto it, take the gender of the Catalan noun they stand for: a noun whose
// translation is of the other gender turns the pronoun too (las sábanas ...
// las encontré: els llençols ... els vaig trobar; la señal ... la vi: el
// senyal ... el vaig veure).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Each Spanish pronoun, the inflection of the nouns it stands for, and its
// Catalan form for a noun of the other gender.
constexpr TurnedPronoun kTurnedPronouns[] = {
    {"la", host::FLX_FSIN, "el"},
    {"las", host::FLX_FPLU, "els"},
    {"los", host::FLX_MPLU, "les"},
};
static_assert(std::ranges::is_sorted(kTurnedPronouns, {}, &TurnedPronoun::spanish));

// How many words back the noun the pronoun stands for is sought.
constexpr long kReferentReach = 12;

// The Spanish word `pal` is a verb form and no noun's or adjective's of the
// inflection `flexio` in any row of the forms (encontré, vi, vendí; not
// limpia after la): after it la, las and los can only be its pronoun.  A
// noun or an adjective of another gender or number cannot follow them as
// their article (la pruebas, las cuento: the verb).
bool OnlyAVerb(const std::string& pal, int flexio) {
  if (TrVerTipoVbCas(pal, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL) != SI) return false;
  const int alternative = flexio == host::FLX_MPLU ? host::FLX_MPLUALT
                          : flexio == host::FLX_FPLU ? host::FLX_FPLUALT
                                                     : flexio;
  zungen::RSet forms(zungl.bd_oriflex_VeuOri);
  forms.Seek({pal});
  for (; !forms.noesta && !forms.eof && host::Trim(forms("VeuOri").TextOr()) == pal; forms.MoveNext()) {
    zungen::RSet lemma(zungl.bd_metabas_IdOri);
    lemma.Seek({forms("IdOri")});
    if (lemma.noesta) continue;
    const auto part = lemma("Part").IntOr() & 255;
    if (part == host::PART_NOMPR) return false;
    if (part != host::PART_SUBS && part != host::PART_ADJ && part != host::PART_SUBSADJ) continue;
    const auto inflection = forms("Flexio").IntOr();
    if (inflection == host::FLX_NO || inflection == flexio || inflection == alternative) return false;
  }
  return true;
}

// The Catalan prepositions, and their contractions with the article, that
// open a complement: of a noun (la tapa de la caja: la tapa de la caixa),
// of place, purpose or company (en la nevera, para la comida, con mi
// hermano). The noun after one is seldom what a pronoun further on stands
// for (compró pescado para la comida y yo la acompañé: la, the mother), and
// the articles that may stand between.
constexpr std::string_view kComplementOpeners[] = {
    "a", "al", "als", "amb", "contra", "de", "del", "dels", "en", "entre", "pel", "pels", "per", "sense", "sobre", "sota"};
constexpr std::string_view kArticles[] = {"el", "els", "la", "les", "un", "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kComplementOpeners) && std::ranges::is_sorted(kArticles));

// The word at the place `at` of the list is the noun of a complement
// opened by a preposition, an article between or none.
bool AComplement(long at) {
  const auto& words = host::lspals.colTx;
  const auto word = [&](long k) { return k >= 0 ? host::LCase(words[static_cast<std::size_t>(k)].paltext) : ""; };
  const auto opener = [](const std::string& w) { return std::ranges::binary_search(kComplementOpeners, w); };
  if (opener(word(at - 1))) return true;
  return std::ranges::binary_search(kArticles, word(at - 1)) && opener(word(at - 2));
}

// The dashes that open a line of dialogue: the em dash, or the en dash.
constexpr std::string_view kDialogueDashes[] = {"–", "—"};

// The word at the place `at` of the list opens its line (the first word of
// the text or one after a line end).
bool OpensLine(long at) { return at == 0 || host::LineEndAfter(at - 1 - host::lspals.ipa); }

// The place of the word that opens the line of the word at `at`.
long LineStart(long at) {
  while (!OpensLine(at)) --at;
  return at;
}

// The word at the place `at` is the dash that opens a line of dialogue,
// and the line before opens with one too: the line goes on with the
// dialogue of the one before it.  The place after the last word that
// line's speaker says, before the dash of the narrator's words after them
// (—¿Dónde has dejado mis zapatos? —preguntó Lucía.), or -1 where the line
// does not go on with one before.
long SpeechBeforeEndsAt(long at) {
  const auto& words = host::lspals.colTx;
  const auto dash = [&](long k) { return host::InList(words[static_cast<std::size_t>(k)].paltext, kDialogueDashes); };
  if (at <= 0 || !OpensLine(at) || !dash(at)) return -1;
  const long first = LineStart(at - 1);
  if (!dash(first)) return -1;
  for (long k = at - 1; k > first; --k)
    if (dash(k)) return k;
  return at;
}

// A Catalan pronoun of the Spanish pronoun of the other gender, turned
// already (—Los puse debajo de la cama: —Les vaig posar sota el llit), with
// no noun after it that would make it the article: the Spanish inflection
// of the nouns it stands for, else FLX_NO.
int TurnedBefore(long at) {
  const auto& words = host::lspals.colTx;
  const zunfr::infopal& record = words[static_cast<std::size_t>(at)];
  const TurnedPronoun* row = FindSorted(kTurnedPronouns, host::LCase(record.palori), &TurnedPronoun::spanish);
  if (row == nullptr || host::LCase(record.paltext) != row->turned) return host::FLX_NO;
  if (at + 1 < static_cast<long>(words.size()) &&
      LowClass(TrPartVal(host::LCase(words[static_cast<std::size_t>(at + 1)].paltext), 0)) == host::PART_SUBS)
    return host::FLX_NO;
  return row->flexio;
}

// The nearest noun before the cursor, in the same sentence and line or,
// when that sentence has none before it, in the sentence before on the line
// (Quítate los zapatos. Déjalos junto a la puerta: deixa-les), but a noun
// after a preposition, which is the complement of the noun or verb before
// it (las sábanas de la cama ... las encontré): its Catalan inflection when
// its Spanish word has the inflection `spanish`, else FLX_NO.  A line of
// dialogue with none goes on with the last sentence the speaker of the line
// before says, leaving out the narrator's words after it, where a noun or
// a pronoun turned already for one may stand (—¿Dónde has dejado mis
// zapatos? —preguntó Lucía. / —Los puse debajo de la cama: —Les vaig
// posar; —No están. ¿Los ha cogido el perro?: Les ha agafat), the nearest
// of the pronoun's Spanish gender and number.  The words there are already
// Catalan.
int ReferentInflection(int spanish) {
  const auto& words = host::lspals.colTx;
  const long start = host::lspals.ipa - 1;
  long end_at = -1;  // the sentence end passed, none yet
  long limit = start - kReferentReach;
  bool crossed = false;  // into the line before
  // Only weak pronouns passed yet: a noun reached then stands right before
  // the pronoun's group and its verb, their subject.
  bool right_before = true;
  for (long at = start; at >= 0 && at > limit; --at) {
    if (const long speech_end = crossed ? -1 : SpeechBeforeEndsAt(at); speech_end >= 0) {
      crossed = true;
      end_at = speech_end;  // the speech's closing mark is the sentence's end
      limit = speech_end - kReferentReach;
      at = speech_end;
      continue;
    }
    // The line before, but for the last word of the one crossed into where
    // no narrator's words close it.
    if (host::LineEndAfter(at - host::lspals.ipa) && !(crossed && at + 1 == end_at)) return host::FLX_NO;
    const zunfr::infopal& record = words[static_cast<std::size_t>(at)];
    const std::string word = host::LCase(record.paltext);
    if (crossed) {
      if (const int turned = TurnedBefore(at); turned != host::FLX_NO)
        return turned == spanish ? OtherGenderInflection(turned) : host::FLX_NO;
    }
    if (std::ranges::binary_search(kSentenceEnds, std::string_view(word))) {
      // Marks side by side end one sentence (¿Dónde están? —Déjalas).
      if (end_at >= 0 && at != end_at - 1) return host::FLX_NO;
      end_at = at;
      continue;
    }
    const bool subject_place = right_before;
    right_before = right_before && IsWeakPronounBefore(word);
    const PartFlexio reading = TrPartVal(word, 0);
    if (LowClass(reading) == host::PART_NOMPR) return host::FLX_NO;  // a name: a person, most likely
    if (LowClass(reading) != host::PART_SUBS) continue;
    // A Catalan noun that translates no Spanish noun (feble of débil, dol
    // of duele) is another reading of the word.
    const PartFlexio source = TrPart(host::LCase(record.palori), 0);
    if (LowClass(source) != host::PART_SUBS) continue;
    if (AComplement(at)) continue;
    // In the line before, a noun of another gender or number than the
    // pronoun's is none it stands for (—No están. ¿Los ha cogido el perro
    // otra vez? —Búscalos: les, not perro nor vez).
    // Nor is the subject right before the pronoun, which stands for no
    // subject of its own verb (he plantado tomates y lechugas, pero los
    // caracoles se las comen: se'ls mengen, the enciams).
    if (source.flexio != spanish) {
      if (crossed || subject_place) continue;
      return host::FLX_NO;
    }
    return static_cast<int>(reading.flexio);
  }
  return host::FLX_NO;
}

}  // namespace

std::string_view TurnedObjectPronoun(std::string_view spanish) {
  const TurnedPronoun* row = FindSorted(kTurnedPronouns, spanish, &TurnedPronoun::spanish);
  if (row == nullptr || ReferentInflection(row->flexio) != OtherGenderInflection(row->flexio)) return "";
  return row->turned;
}

bool TrReLaLasLos() {
  if (host::LineEndAfter(0)) return NO;
  const std::string pronoun = host::LCase(zungl.paldic(0));
  const TurnedPronoun* row = FindSorted(kTurnedPronouns, pronoun, &TurnedPronoun::spanish);
  if (row == nullptr || !OnlyAVerb(host::LCase(zungl.paldic(1)), row->flexio)) return NO;
  const std::string_view turned = TurnedObjectPronoun(pronoun);
  if (turned.empty()) return NO;
  WriteCurrent(turned);
  return SI;
}

}  // namespace zuntrad
