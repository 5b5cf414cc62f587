/*
 * Splits a phrase at its blanks and fits a run of the word list to it. SustFrErr reads the run
 * without moving the cursor itself, while SustFr moves the cursor and edits at it, so its steps
 * depend on their order.
 */
#include "zuntrad2/phrase_run.h"

#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"

namespace zuntrad2 {

namespace {

using host::zungl;

std::vector<std::string> Words(std::string_view txt) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < txt.size()) {
    while (i < txt.size() && txt[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < txt.size() && txt[i] != ' ') ++i;
    // Trailing blanks leave `start` at the end of the text; without this test they would add an
    // empty word.
    if (i > start) words.emplace_back(txt.substr(start, i - start));
  }
  return words;
}

// The word `k` places from the cursor as the caller sees it: the window
// inside it, the word list beyond it.
std::string WordAt(long k) {
  if (k >= zungl.paltext.LBound() && k <= zungl.paltext.UBound()) return zungl.paltext(k);
  return zungen::Palabra(k);
}

}  // namespace

std::pair<long, std::string> TrLocAnaFrase(std::string_view txt) {
  const std::vector<std::string> words = Words(host::Trim(txt));
  std::string joined;
  for (const std::string& w : words) {
    if (!joined.empty()) joined += ' ';
    joined += w;
  }
  return {static_cast<long>(words.size()), joined};
}

std::string SustFrErr() {
  std::string out;
  const long last = zungl.sustfrfin;
  // With `last` -1 and two words, k runs over -2 and -1; with zero words it starts past `last` and
  // nothing is read.
  for (long k = last - zungl.sustfrnumpals + 1; k <= last; ++k) out += WordAt(k) + " ";
  return out;
}

void SustFr(long pfin, long np, std::string_view frase) {
  if (pfin != 0) zungen::DamePalabra(pfin);
  const auto [count, text] = TrLocAnaFrase(frase);
  // `np` tracks the run's present length: from 1 to 3 words, two placeholders go in and the cursor
  // ends on the third, where the writing below starts.
  while (count > np) {
    zuncorr::ModiPalabra("mot", host::MODO_INSERTAR);
    zungen::DamePalabra(1);
    ++np;
  }
  while (count < np) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);
    --np;
  }
  const std::vector<std::string> words = Words(text);
  for (long n = count - 1; n >= 0; --n) {
    zuncorr::ModiPalabra(words[static_cast<std::size_t>(n)], host::MODO_MODIFICAR);
    // No step after word 0, which keeps the cursor on the run's first word.
    if (n > 0) zungen::DamePalabra(-1);
  }
}

}  // namespace zuntrad2
