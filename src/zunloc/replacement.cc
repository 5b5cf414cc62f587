#include "zunloc/replacement.h"

#include "host/constants.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zunloc/phrase_text.h"

namespace zunloc {

using host::zungl;

namespace {

// The cursor moves of a replacement do nothing at the ends of the list, so a
// span past them would be written over the words next to it.  With `np` 0
// the word the phrase goes after must exist.
void CheckSpan(long pfin, long np) {
  const long size = static_cast<long>(host::lspals.colTx.size());
  const long last = host::lspals.ipa + pfin;
  const long first = last - (np > 0 ? np : 1) + 1;
  if (np < 0 || host::lspals.ipa < 0 || first < 0 || last >= size)
    throw host::IndexError("the words to replace lie outside the text");
}

// Inserts words after the span's last word, under the cursor, until the
// span has `p` words.
void Lengthen(long& n, long p) {
  while (p > n) {
    zuncorr::ModiPalabra("mot", host::MODO_INSERTAR);  // a placeholder, written over below
    zungen::DamePalabra(1);
    ++n;
  }
}

// Writes the phrase over the span from its last word (under the cursor)
// back to its first.
void WriteBackwards(long n, const std::string& phrase) {
  auto [word, rest] = TrLocUltimaPal(phrase);
  while (!word.empty()) {
    zuncorr::ModiPalabra(word, host::MODO_MODIFICAR);
    if (n > 1) zungen::DamePalabra(-1);
    --n;
    std::tie(word, rest) = TrLocUltimaPal(rest);
  }
}

// Where a phrase longer than the span it replaces takes its extra words: as
// a rule after the span's last word; but when the span's first punctuation
// mark stands in the phrase as a word of its own with as many more words
// before it as the phrase has more words (cuanto antes , mejor: com més
// aviat , millor), just before that mark, which keeps its record and the
// spacing round it.  The answer counts back from the span's last word.
long ExtraWordsAfter(long np, long p, const std::string& phrase) {
  const long first = host::lspals.ipa - np + 1;  // the cursor is on the span's last word
  long mark = 0;
  while (mark < np && host::lspals.colTx[static_cast<std::size_t>(first + mark)].signopunt != host::SI) ++mark;
  if (mark == 0 || mark == np) return 0;
  const std::string& text = host::lspals.colTx[static_cast<std::size_t>(first + mark)].paltext;
  std::string_view rest = phrase;
  for (long k = 0; k < mark + p - np; ++k) {
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos || rest.substr(0, blank) == text) return 0;
    rest.remove_prefix(blank + 1);
  }
  return rest.substr(0, rest.find(' ')) == text ? np - mark : 0;
}

void Replace(long pfin, long np, std::string_view frase, bool keep_last_records) {
  const auto [p, phrase] = TrLocAnaFrase(host::Trim(frase));
  CheckSpan(pfin, np);
  if (pfin != 0) zungen::DamePalabra(pfin);
  long n = np;
  if (p > n) {
    const long back = ExtraWordsAfter(np, p, phrase);
    if (back != 0) zungen::DamePalabra(-back);
    Lengthen(n, p);
    if (back != 0) zungen::DamePalabra(back);
  } else if (p < n && keep_last_records && pfin == np - 1) {
    zungen::DamePalabra(-pfin);  // back to the span's first word
    for (; p < n; --n) zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(p - 1);
  } else {
    for (; p < n; --n) {
      zungen::ModificaPalabra("", host::MODO_BORRAR);
      zungen::DamePalabra(-1);
    }
  }
  WriteBackwards(n, phrase);
}

}  // namespace

void SustFr(long pfin, long np, std::string_view frase) { Replace(pfin, np, frase, false); }

void SustFr_b(long pfin, long np, std::string_view frase) { Replace(pfin, np, frase, true); }

std::string SustFrErr() {
  std::string result;
  long k = zungl.sustfrfin;
  for (long r = zungl.sustfrnumpals; r > 0; --r, --k) {
    const bool in_window = k >= zungl.paltext.LBound() && k <= zungl.paltext.UBound();
    result = (in_window ? zungl.paltext(k) : zungen::Palabra(k)) + " " + result;
  }
  return result;
}

}  // namespace zunloc
