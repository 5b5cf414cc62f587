// The adverb bien: "ben" before the word it modifies, "bé" on its own or as
// a noun.  The word before is already Catalan, the words after still Spanish.
#include "zuntrad/rules_adverbs.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/doubtful_words.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {

using host::SI;
using host::zungl;

namespace {

// The Spanish adverbs of time, place, focus or addition that bien does not
// modify but goes before as the manner of the verb (funciona bien también:
// funciona bé també; se ve bien incluso al sol: es veu bé fins i tot; lo
// hizo bien ayer: ho va fer bé ahir), unlike bien temprano or bien lejos.
constexpr std::string_view kNotModifiedByBien[] = {
    "acá",      "además",  "ahora",   "ahí",       "allá",
    "allí",     "anoche",  "aquí",    "ayer",      "aún",
    "entonces", "hoy",     "incluso", "jamás",     "luego",
    "mañana",   "nunca",   "siempre", "solamente", "solo",
    "sólo",     "también", "tampoco", "todavía",   "ya"};
static_assert(std::ranges::is_sorted(kNotModifiedByBien));
// antes and después after bien and before a punctuation mark say when the
// verb's manner holds (riéguelas bien después: regui-les bé després), and so
// they do before de and an infinitive, the thing done before or after
// (agite bien antes de usar: agiti bé abans d'usar); before de or que and
// the point of time they start from, bien measures how far (bien después de
// las diez: ben després de les deu).
constexpr std::string_view kBeforeOrAfter[] = {"antes", "después"};
static_assert(std::ranges::is_sorted(kBeforeOrAfter));

// The word `offset` places from the cursor is a punctuation mark.
bool MarkAt(long offset) {
  const std::string& word = zungl.paldic(offset);
  return !word.empty() && std::isalnum(static_cast<unsigned char>(word[0])) == 0 &&
         static_cast<unsigned char>(word[0]) < 0x80;
}

// The Spanish verbs of a state, after which bien before a word that is a
// noun and an adjective is the adverb of that adjective (es bien pequeña:
// és ben petita), where after another verb it says how the thing named is
// done (habla bien inglés: parla bé anglès).
constexpr std::string_view kVerbsOfAState[] = {"estar", "parecer", "quedar", "resultar", "ser"};
static_assert(std::ranges::is_sorted(kVerbsOfAState));

// The Spanish word before the cursor is no verb, or one of a state.
bool NoVerbOfDoingBefore() {
  zungen::ByRef reading;
  if (!TrEsVb(host::LCase(zungen::PalabraOri(-1)), reading.a({"", 0, 0, 0, ""}))) return true;
  return host::InList(std::string(reading.Unpack<5>()[4].TextOr()), kVerbsOfAState);
}

// The Spanish words after antes or después, past the cursor, are de and
// an infinitive (antes de usar, después de comer).
bool BeforeADeed() {
  if (host::LineEndAfter(1) || host::LineEndAfter(2) || zungl.paldic(2) != "de") return false;
  return IsSourceInfinitive(host::LCase(zungen::PalabraEnLista(3)));
}

}  // namespace

bool TrReBien() {
  const std::string& next = zungl.paldic(1);
  const char* word = "bé";
  if ((TrPartVal(zungl.paldic(-1), 0).part & 255) == host::PART_DET || zungl.paldic(-1) == "el") {
    word = "bé";  // el bien, un bien: the noun
  } else if (zungl.paldic(-1) == "o") {
    word = "bé";  // o bien ... o bien: the disjunctive o bé, whatever follows
  } else if (host::InListLowered(next, kNotModifiedByBien)) {
    word = "bé";
  } else if (host::InListLowered(next, kBeforeOrAfter) && (MarkAt(2) || BeforeADeed())) {
    word = "bé";
  } else if (const int part = TrPart(next, 0).part;
             part == host::PART_ADJ || ((part & 255) == host::PART_SUBSADJ && NoVerbOfDoingBefore()) ||
             TrVerTipoVbCas(next, 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI ||
             TrEsAdv(next) == SI || IsDoubtfulAdjectiveOrVerb(next)) {
    // bien hecho, bien claro, bien temprano; bien pequeña, an adjective that
    // is a noun too; bien fría, where fría is also a form of freír
    word = "ben";
  }
  WriteCurrent(word);
  return SI;
}

namespace {

// The word `offset` places from the cursor opens its sentence or its line:
// nothing before it, or a mark of one letter that ends a sentence or opens
// a question, an exclamation or a line of dialogue (a comma does not).
bool OpensSentenceAt(long offset) {
  const std::string before = zungen::Palabra(offset - 1);
  if (before.empty() || host::LineEndAfter(offset - 1)) return true;
  const auto first = static_cast<unsigned char>(before[0]);
  return before.size() == 1 && std::isalnum(first) == 0 && first != '%' && first != ',';
}

// The Spanish words that, alone before a comma at the head of a sentence,
// take up what was said, so that the pues after them goes on from it: vale,
// bueno, entonces (Vale, pues iré).
constexpr std::string_view kTakingUp[] = {"bien", "bueno", "claro", "entonces", "mira", "oye", "vale", "venga"};
static_assert(std::ranges::is_sorted(kTakingUp));

// The word `offset` places from the cursor is such a word, opening its
// sentence.
bool TakesUpAt(long offset) {
  return host::InListLowered(zungen::PalabraOri(offset), kTakingUp) && OpensSentenceAt(offset);
}

}  // namespace

bool TrRePues() {
  const bool after_pause = zungl.paltext(-1) == "," || zungl.paltext(-1) == ";";
  // After a word that takes up what was said and its comma, pues goes on
  // from it (Vale, pues iré: D'acord, doncs aniré; Bueno, pues nada), no
  // cause.
  const bool gives_cause = after_pause && zungl.paltext(1) != "," && !TakesUpAt(-2);
  WriteCurrent(gives_cause ? "perquè" : "doncs");
  return SI;
}

}  // namespace zuntrad
