#include "zuntradi/rules_words.h"

#include <algorithm>
#include <optional>
#include <string>
#include <span>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_types.h"
#include "zuntradi/tradmeci.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Spanish contractions before a year and what each becomes.
struct YearContraction {
  std::string_view contraction, preposition;
};
constexpr YearContraction kYearContractions[] = {{"al", "a"}, {"del", "de"}};
static_assert(std::ranges::is_sorted(kYearContractions, {}, &YearContraction::contraction));
// The prepositions after which the article before a year goes.
constexpr std::string_view kBeforeYearArticle[] = {"a", "de", "en"};
static_assert(std::ranges::is_sorted(kBeforeYearArticle));

// The Spanish question and tag words that open a question or exclamation.
constexpr std::string_view kQuestionWords[] = {
    "como", "cual", "cuando", "cuanto", "cuál", "cuándo", "cuánto", "cómo",
    "donde", "dónde", "no", "quien", "quién", "qué", "verdad"};
static_assert(std::ranges::is_sorted(kQuestionWords));
// The interrogatives that the dictionary may leave without their accent
// (com: como, the preposition, before cómo), as a question opened with
// them writes them.
struct Accented {
  std::string_view plain, accented;
};
constexpr Accented kAccented[] = {{"como", "cómo"},     {"cual", "cuál"},   {"cuando", "cuándo"},
                                  {"cuanto", "cuánto"}, {"donde", "dónde"}, {"quien", "quién"}};
static_assert(std::ranges::is_sorted(kAccented, {}, &Accented::plain));
// The marks that end the search for the word that opens the clause.  A
// question inside brackets opens inside them (text (falta f?): not before
// text).
constexpr std::string_view kStopMarks[] = {"!", "(", ",", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kStopMarks));
// What may stand before that word: a clause boundary or the text's start.
constexpr std::string_view kClauseStarts[] = {"", "!", "(", ",", ".", "?"};
static_assert(std::ranges::is_sorted(kClauseStarts));

bool In(std::span<const std::string_view> sorted, std::string_view word) {
  return std::ranges::binary_search(sorted, word);
}

}  // namespace

void TriRe2000() {
  if (!host::Like(zungl.paltext(0), "2###")) return;
  const std::string& before = zungl.paldic(-1);
  const auto c = std::ranges::lower_bound(kYearContractions, before, {}, &YearContraction::contraction);
  if (c != std::end(kYearContractions) && c->contraction == before) {
    zungen::DamePalabra(-1);
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(c->preposition, zuncorr::VerMayuscula(zungl.paltext(0))),
                         host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
    return;
  }
  if (before == "el" && In(kBeforeYearArticle, zungl.paldic(-2))) {
    zungen::DamePalabra(-1);
    zuncorr::ModiPalabra("", host::MODO_BORRAR);
  }
}

bool TriReSignoInt() {
  const std::string_view mark = zungl.paltext(0) == "?" ? "¿" : zungl.paltext(0) == "!" ? "¡" : "";
  if (mark.empty()) return SI;
  for (long n = 1;; ++n) {
    const std::string w = host::LCase(zungen::Palabra(-n));
    if (w.empty()) break;  // the start of the text
    if (In(kQuestionWords, w)) {
      if (In(kClauseStarts, zungen::Palabra(-n - 1))) {
        zungen::DamePalabra(-n);
        std::string word = zungl.paltext(0);
        const auto a = std::ranges::lower_bound(kAccented, w, {}, &Accented::plain);
        if (a != std::end(kAccented) && a->plain == w)
          word = zuncorr::PonMayuscula(std::string(a->accented), zuncorr::VerMayuscula(word));
        zungen::ModificaPalabra(std::string(mark) + word, host::MODO_MODIFICAR);
        zungen::DamePalabra(n);
      }
      break;
    }
    if (In(kStopMarks, w)) break;
  }
  return SI;
}

bool TriReSeguent() {
  if ((zuntrad::TrPartVal(zungl.paldic(-1), 0).part & 255) != host::PART_SUBS || zungl.paltext(1) != ":") return NO;
  zungen::DamePalabra(-1);
  const std::string noun = zungl.paltext(0);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zungen::ModificaPalabra(noun, host::MODO_INSERTAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  return NO;
}

bool TriReTot() {
  if (!zuntrad::TrVerTipoVbCas(zungl.paldic(1), 0, "", "", host::VB_GER, SI, 0, 0, host::TIPOVB_NORMAL)) return NO;
  const int tipoletra = zungl.infcomplact.tipoletra;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  // The capital of tot, which began its sentence or heading (the word
  // before may be the end of the line before: a question, a title), goes
  // to the gerund written in small letters.
  if (tipoletra != host::TL_TODOMINUS && zuncorr::VerMayuscula(zungl.paltext(0)) == host::TL_TODOMINUS) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(zungl.paldic(0), tipoletra), host::MODO_MODIFICAR);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }
  // The word is translated as the gerund it is here, not as another entry
  // of its spelling (cantant: cantando, not cantante).
  TradMeci(std::nullopt, true);
  return SI;
}

}  // namespace zuntradi
