// Translating a sentence around the memory: the leftmost stretch a stored
// entry covers takes the stored translation, the words before it go through
// the word-by-word translation in one piece, and the rest of the sentence is
// treated the same way.  Words travel as word tuples through the host's word
// list.
#include <iostream>

#include "host/zungl.h"
#include "zunfr/frases.h"
#include "zungen/record_text.h"
#include "zuntrad/driver.h"

namespace zunfr {

namespace {

// A word of one character that is no letter A to Z (a punctuation mark, a
// digit): it ends itself and the word before it.
bool IsLoneNonLetter(std::string_view w) {
  return w.size() == 1 && !((w[0] >= 'A' && w[0] <= 'Z') || (w[0] >= 'a' && w[0] <= 'z'));
}

void Debug(std::string_view who, const Words& words) {
  if (host::zungl.dbg) std::cout << "** " << who << ": " << zungen::TextListText(words) << '\n';
}

}  // namespace

Tuples FormatFrsSrv(const Words& fr, long i, long f, Separators& lsseps) {
  Tuples out;
  out.reserve(fr.size());
  for (std::size_t j = 0; j < fr.size(); ++j) {
    const std::string& text = fr[j];
    std::string end = " ";
    if (IsLoneNonLetter(text)) {
      end = text;
    } else if (j + 1 < fr.size() && IsLoneNonLetter(fr[j + 1])) {
      end = fr[j + 1];
    }
    if (!lsseps.empty() && text == lsseps.front().first) {
      // A mark of the source 1 or 2 ahead of the running number: the
      // target's mark stands for it.
      const long number = lsseps.front().second;
      if (i < number && i >= number - 2) i = number;
      lsseps.erase(lsseps.begin());
    }
    out.push_back({text, i, end, 0, 0});
    if (i < f) ++i;
  }
  return out;
}

Tuples FormatFrsSrv(const Words& fr, long i, long f) {
  Separators none;
  return FormatFrsSrv(fr, i, f, none);
}

Words FormatSrvFrs(const Tuples& fr) {
  Words out;
  out.reserve(fr.size());
  for (const host::WordTuple& t : fr) out.push_back(t.paltext);
  return out;
}

Separators BuscaSeps(const Tuples& fr) {
  Separators out;
  for (const host::WordTuple& t : fr) {
    if (t.paltext == t.carfinpal) out.emplace_back(t.paltext, t.nordori);
  }
  return out;
}

ResultPair Frases::Trad(const Tuples& colTx) {
  const std::string command = comactual.value_or("");
  host::lspals.Unpicklar2(command, colTx);
  zuntrad::Trad();
  return host::lspals.Picklar2(command);
}

ResultPair& Frases::Junta(ResultPair& izq, const ResultPair& dcha) {
  auto& [left, left_pos] = izq;
  const auto& [right, right_pos] = dcha;
  long shift = 0;
  // A right part that does not start after the left one is renumbered to:
  // two words of the sentence never share a number by accident.
  if (!left.empty() && !right.empty() && right.front().nordori <= left.back().nordori)
    shift = left.back().nordori - right.front().nordori + 1;
  for (std::size_t j = 0; j < right.size(); ++j) {
    host::WordTuple t = right[j];
    t.nordori += shift;
    left.push_back(std::move(t));
    if (const auto it = right_pos.find(static_cast<long>(j)); it != right_pos.end())
      left_pos[static_cast<long>(j) + shift] = it->second + shift;
  }
  return izq;
}

ResultPair Frases::Traduce(std::string_view dtr, const Tuples& frin) {
  ResultPair result;
  if (frin.empty()) return result;
  const long npalfr_before = npalfr, npalstd_before = npalstd;
  const Words words = FormatSrvFrs(frin);
  for (std::size_t p = 0; p < words.size(); ++p) {
    const auto [n, target] = Busca(Words(words.begin() + static_cast<long>(p), words.end()));
    if (n == 0) continue;
    npalfr += n;
    Debug("zunfr", target);
    if (p > 0) {
      npalstd += static_cast<long>(p);
      result = Trad(Tuples(frin.begin(), frin.begin() + static_cast<long>(p)));
      Debug("zuntrad", FormatSrvFrs(result.first));
    }
    const std::size_t last = p + static_cast<std::size_t>(n) - 1;
    Separators seps = BuscaSeps(Tuples(frin.begin() + static_cast<long>(p), frin.end()));
    Junta(result, {FormatFrsSrv(target, frin[p].nordori, frin[last].nordori, seps), {}});
    if (last + 1 < frin.size()) Junta(result, Traduce(dtr, Tuples(frin.begin() + static_cast<long>(last) + 1, frin.end())));
    break;
  }
  if (result.first.empty()) {
    // Nothing matched, or what matched gave no words: the sentence goes word
    // by word, and is counted once, as such.
    npalfr = npalfr_before;
    npalstd = npalstd_before + static_cast<long>(frin.size());
    result = Trad(frin);
    Debug("zuntrad", FormatSrvFrs(result.first));
  }
  return result;
}

}  // namespace zunfr
