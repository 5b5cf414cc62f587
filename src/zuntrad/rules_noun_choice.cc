#include "zuntrad/rules_noun_choice.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/word_forms.h"
#include "zungen/cursor.h"
#include "zuntrad/prompt.h"
#include "zuntrad/rule_edits.h"

namespace zuntrad {

namespace {

using host::NO;
using host::SI;
using host::zungl;

// One noun of the family: the Catalan noun, the inflection the determiners
// are re-inflected to (the other sense's gender), the glosses of the phrase
// with the determiners as written and re-inflected, and a third noun with
// its gloss ("" when there is none), offered with the determiners as written.
struct NounSenses {
  int flex;
  std::string_view noun, gloss_as_written, gloss_reinflected, third_noun, gloss_third;
};

constexpr NounSenses kFin{host::FLX_FSIN, "fi", "objetivo, finalidad", "final", "", ""};
constexpr NounSenses kReglas{host::FLX_MPLU, "regles", "norma", "instrumento", "", ""};
constexpr NounSenses kSueno{host::FLX_FSIN, "son", "acto de dormir", "ganas de dormir", "somni",
                            "imágenes oníricas; ilusión"};

struct Neighbour {
  int parte = 0;      // word class; 0 for no word
  std::string npal;   // its form in the inflection asked for
  bool determiner() const { return (parte & 255) == host::PART_DET; }
};

Neighbour LookNeighbour(const std::string& pal, int flex) {
  Neighbour out;
  if (pal.empty()) return out;
  const zuncorr::Flexion f = zuncorr::VerFlexion(pal, 0, 0, NO, flex, "");
  out.parte = f.parte;
  out.npal = f.npal;
  return out;
}

bool ChooseSense(const NounSenses& m) {
  // Both neighbours are looked up before either is tested.
  const Neighbour before = LookNeighbour(zungl.paldic(-1), m.flex);
  const Neighbour two_before = LookNeighbour(zungl.paldic(-2), m.flex);
  zungl.sustfrcorr.clear();
  std::string in_question;
  if (before.determiner()) {
    const std::string& det = zungl.paltext(-1);
    const int noun_case = zuncorr::VerMayuscula(zungl.paltext(0));
    const std::string noun = zuncorr::PonMayuscula(m.noun, noun_case);
    in_question = det + " " + zungl.paltext(0);
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 2;
    std::string as_written = det + " " + noun;
    std::string reinflected = zuncorr::PonMayuscula(before.npal, zuncorr::VerMayuscula(det)) + " " + noun;
    std::string third;
    if (!m.third_noun.empty()) third = det + " " + zuncorr::PonMayuscula(m.third_noun, noun_case);
    // A second determiner counts only behind a first one (totes les regles).
    if (two_before.determiner()) {
      const std::string& det2 = zungl.paltext(-2);
      in_question = det2 + " " + in_question;
      as_written = det2 + " " + as_written;
      if (!third.empty()) third = det2 + " " + third;
      reinflected =
          zuncorr::PonMayuscula(two_before.npal, zuncorr::VerMayuscula(det2)) + " " + reinflected;
      zungl.sustfrnumpals = 3;
    }
    zuncorr::CoAltDobleteSemantico(as_written, m.gloss_as_written);
    zuncorr::CoAltDobleteSemantico(reinflected, m.gloss_reinflected);
    if (!third.empty()) zuncorr::CoAltDobleteSemantico(third, m.gloss_third);
    zungl.sustfrcorr = TrPidePal(as_written, in_question);
  }
  if (zungl.sustfrcorr.empty()) return NO;
  late.SustFr(zungl.sustfrfin, zungl.sustfrnumpals,
              zuncorr::PonMayuscula(zungl.sustfrcorr, zuncorr::VerMayuscula(in_question)));
  zungen::DamePalabra(late.TrLocAnaFrase(zungl.sustfrcorr).first - 1);
  return SI;
}

// The words of a match or a game that tell a team (equipo) from a computer:
// nouns of the game and the infinitives of playing and winning it.
constexpr std::string_view kWordsOfAGame[] = {
    "afición", "baloncesto", "balonmano", "campeonato", "delantero", "derrota", "empate", "entrenador",
    "estadio", "fútbol",     "gol",       "goles",      "jugador",   "jugadores", "liga", "partido",
    "partidos", "rival",     "torneo",    "victoria",   "visitante", "árbitro",
};
constexpr std::string_view kVerbsOfAGame[] = {"empatar", "entrenar", "ganar", "golear", "jugar"};
static_assert(std::ranges::is_sorted(kWordsOfAGame) && std::ranges::is_sorted(kVerbsOfAGame));

// How many words on each side of the cursor the search for a word of a game
// reaches within the sentence.
constexpr long kSentenceReach = 20;

bool EndsSentence(std::string_view word) { return word == "." || word == "!" || word == "?" || word == ";"; }

// `word`, a Spanish word in small letters, is a word of a game, a noun or a
// form of one of its verbs.
bool OfAGame(const std::string& word) {
  if (word.empty()) return false;
  if (std::ranges::binary_search(kWordsOfAGame, word)) return true;
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, word, readings)) return false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
    if (std::ranges::binary_search(kVerbsOfAGame, readings.raiz[i] + readings.terminf[i])) return true;
  return false;
}

// A word of a game stands in the sentence of the cursor, on its line: the
// Spanish words before (as the source wrote them) and after it.
bool GameInTheSentence() {
  for (long k = -1; k >= -kSentenceReach; --k) {
    const std::string written = zungen::Palabra(k);
    if (written.empty() || EndsSentence(written) || host::LineEndAfter(k)) break;
    if (OfAGame(host::LCase(zungen::PalabraOri(k)))) return true;
  }
  for (long k = 1; k <= kSentenceReach; ++k) {
    const std::string word = host::LCase(zungen::Palabra(k));
    if (word.empty() || EndsSentence(word) || host::LineEndAfter(k - 1)) break;
    if (OfAGame(word)) return true;
  }
  return false;
}

}  // namespace

bool TrReEquipo() {
  if (!GameInTheSentence()) return NO;
  WriteCurrent(zungl.paldic(0) == "equipos" ? "equips" : "equip");
  return SI;
}

bool TrReFin() { return ChooseSense(kFin); }

bool TrReReglas() { return ChooseSense(kReglas); }

bool TrReSueno() { return ChooseSense(kSueno); }

bool TrReSon() {
  const std::string& before = zungl.paldic(-1);
  const bool article = before == "el" || before == "la" || before == "els" || before == "les" ||
                       before == "un" || before == "una" || before == "uns" || before == "unes";
  WriteCurrent(article ? "so" : "són");
  return SI;
}

}  // namespace zuntrad
