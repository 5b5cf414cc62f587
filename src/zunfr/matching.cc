// Matching the stored patterns against the rest of a sentence: the longest
// key that the memory holds, the entry under it that covers the most words,
// and its target with the caught numbers and gaps put in.
#include <algorithm>

#include "zunfr/frases.h"

namespace zunfr {

namespace {

// The fewest tokens a key is shortened to.
constexpr std::size_t kShortestKey = 2;
// The most words a copied gap takes.
constexpr std::size_t kCopiedGapMax = 7;
// A copied gap stops at these marks (a word that occurs within the text:
// one of them, a run of them in this order, or an empty word).
constexpr std::string_view kGapStops = ",;:.";

// Words compare without regard to the case of A to Z; accented capitals
// stay apart from their small letters.
bool SameWord(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerAZ, LowerAZ);
}

bool HasWildcard(const Words& pattern) {
  return std::ranges::any_of(pattern, [](const std::string& w) { return w == "#" || w == "*" || w == "&"; });
}

}  // namespace

// What a walk over a pattern caught, in sentence order.
struct Frases::Caught {
  bool exact = false;  // the sentence spells the pattern word for word
  Words numbers;
  std::vector<Words> copied;
  std::vector<Words> translated;
};

// The walk of `frori` over the words of `frintot`: the covered count, or
// nullopt when the entry does not match.  `n` is the number of words of the
// pattern; every word a gap takes after its first brings one more sentence
// word into the window.
std::optional<long> Frases::Walk(const Words& frintot, const Words& frori, long n, Caught& caught) const {
  Words window(frintot.begin(), frintot.begin() + n);
  if (std::ranges::equal(window, frori, SameWord)) {
    caught.exact = true;
    return n;
  }
  if (!HasWildcard(frori)) return std::nullopt;

  std::size_t i = 0, j = 0;
  struct Gap {
    bool open = false;
    Words words;
  } copied, translated;
  std::string closing;
  // Takes `w` into an open gap; false when the sentence has no word left to
  // follow it.
  auto extend = [&](Gap& gap, const std::string& w) {
    gap.words.push_back(w);
    ++i;
    if (static_cast<std::size_t>(n) >= frintot.size()) return false;
    window.push_back(frintot[static_cast<std::size_t>(n)]);
    ++n;
    return true;
  };
  auto open = [&](Gap& gap, const std::string& w) {
    gap = {true, {w}};
    ++i;
    closing = j + 1 < frori.size() ? frori[j + 1] : std::string();
  };
  auto close = [&](Gap& gap, std::vector<Words>& into) {
    into.push_back(std::move(gap.words));
    gap = {};
    ++i;
    j += 2;  // past the wildcard and its closing word
  };
  while (j < frori.size() && i < window.size()) {
    const std::string& p = frori[j];
    const std::string w = window[i];
    if (SameWord(p, w)) {
      ++i;
      ++j;
    } else if (p == "#" && IsNumeric(w)) {
      caught.numbers.push_back(w);
      ++i;
      ++j;
    } else if (p == "*" && !copied.open) {
      open(copied, w);
    } else if (p == "*") {
      if (SameWord(w, closing)) {
        close(copied, caught.copied);
      } else if (copied.words.size() >= kCopiedGapMax || kGapStops.find(w) != std::string_view::npos ||
                 !extend(copied, w)) {
        return std::nullopt;
      }
    } else if (p == "&" && !translated.open) {
      open(translated, w);
    } else if (p == "&") {
      if (SameWord(w, closing)) {
        close(translated, caught.translated);
      } else if (!extend(translated, w)) {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  if (i != window.size() || j != frori.size()) return std::nullopt;
  return n;
}

// The target with the caught material put in, wildcard by wildcard from the
// left; a translated gap goes through the word-by-word translation.  A
// wildcard whose material has run out is dropped: a stored "#", "*" or "&"
// never reaches the translated text.
Words Frases::Fill(const Words& frmeta, Caught& caught) {
  if (caught.exact) return frmeta;
  Words out;
  std::size_t number = 0, copy = 0, gap = 0;
  for (const std::string& w : frmeta) {
    if (w == "#") {
      if (number < caught.numbers.size()) out.push_back(caught.numbers[number++]);
    } else if (w == "*") {
      if (copy < caught.copied.size()) std::ranges::copy(caught.copied[copy++], std::back_inserter(out));
    } else if (w == "&") {
      if (gap < caught.translated.size())
        std::ranges::copy(FormatSrvFrs(Trad(FormatFrsSrv(caught.translated[gap++])).first), std::back_inserter(out));
    } else {
      out.push_back(w);
    }
  }
  return out;
}

std::pair<std::optional<Words>, long> Frases::CompFrases(const Words& frintot, const Words& frori,
                                                          const Words& frmeta, long n) {
  Caught caught;
  const std::optional<long> covered = Walk(frintot, frori, n, caught);
  if (!covered) return {std::nullopt, n};
  return {Fill(frmeta, caught), *covered};
}

std::pair<long, Words> Frases::Busca(const Words& frin) {
  Words key = ClaveFrases(frin);
  Seek(key);
  long count = numdupl;
  while (count == 0 && key.size() > kShortestKey) {
    key.pop_back();
    Seek(key);
    count = numdupl;
  }
  // The entry that covers the most words, the first in file order among
  // equals.  Its translated gaps are translated once it has won, so that no
  // run (and no question to the user) is spent on an entry that loses.
  struct Best {
    long covered = 0;
    Words frmeta;
    Caught caught;
  };
  std::optional<Best> best;
  for (long k = 0; k < count; ++k) {
    if (k > 0) Next();
    if (!f) continue;  // a damaged record
    const long m = static_cast<long>(f->frori.size());
    if (static_cast<long>(frin.size()) < m) continue;
    Caught caught;
    const std::optional<long> covered = Walk(frin, f->frori, m, caught);
    if (covered && (!best || *covered > best->covered)) best = Best{*covered, f->frmeta, std::move(caught)};
  }
  if (!best || best->covered == 0) return {0, {}};
  return {best->covered, Mayusculas(frin, Fill(best->frmeta, best->caught))};
}

}  // namespace zunfr
