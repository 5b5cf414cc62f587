#include "zungen/syllables.h"

#include <algorithm>

#include "host/vbfunctions.h"

namespace zungen {

namespace {

constexpr char kPuntVolat = '\xB7';  // the middle dot of l·l

constexpr std::string_view kVocales = "aeiouyàèéíïòóúü";
// Two consonants that begin a syllable together.
constexpr std::string_view kGrupos[] = {"bl", "br", "cl", "cr", "dr", "fl", "fr", "gl", "gr", "gu", "gü",
                                        "ll", "ny", "pl", "pr", "qu", "qü", "tr"};
static_assert(std::ranges::is_sorted(kGrupos));

bool EsVocal(char c) { return kVocales.find(c) != std::string_view::npos; }

bool EsLetra(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // The letters of code page 1252 above 191, but for the multiplication and
  // division signs.
  return u >= 192 && u != 215 && u != 247;
}

}  // namespace

bool IsPlainWord(std::string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    const bool punto = word[i] == kPuntVolat && i > 0 && host::LCaseChar(word[i - 1]) == 'l';
    if (!punto && !EsLetra(word[i])) return false;
  }
  return !word.empty();
}

int LetterCount(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, [](char c) { return c != kPuntVolat && c != '-'; }));
}

std::vector<int> SyllableBreaks(std::string_view word) {
  // The letters in lower case, and after which of them a middle dot stands.
  std::string c;
  std::vector<bool> punto;
  for (const char ch : word) {
    if (ch == kPuntVolat && !c.empty() && c.back() == 'l') {
      punto.back() = true;
      continue;
    }
    if (!EsLetra(ch)) return {};
    c += host::LCaseChar(ch);
    punto.push_back(false);
  }
  const int n = static_cast<int>(c.size());
  std::vector<bool> vocal(c.size());
  for (int i = 0; i < n; ++i) vocal[i] = EsVocal(c[i]);
  for (int i = 1; i + 1 < n; ++i) {
    // The u of gu, qu (gü, qü) before a vowel is part of the consonant.
    if ((c[i] == 'u' || c[i] == '\xFC') && (c[i - 1] == 'g' || c[i - 1] == 'q') && vocal[i + 1]) vocal[i] = false;
    // A plain i or u between two vowels is a consonant (joia, creuen).
    if ((c[i] == 'i' || c[i] == 'u' || c[i] == 'y') && vocal[i - 1] && vocal[i + 1]) vocal[i] = false;
  }
  std::vector<int> out;
  int fin_nucleo = -1;  // the last vowel of the syllable before
  for (int i = 0; i < n; ++i) {
    if (!vocal[i]) continue;
    if (i > 0 && vocal[i - 1]) {  // the same vowel group
      fin_nucleo = i;
      continue;
    }
    if (fin_nucleo >= 0) {
      const int consonantes = i - fin_nucleo - 1;
      int corte = i - 1;  // before the last consonant
      if (consonantes >= 2) {
        const std::string_view par(c.data() + i - 2, 2);
        const bool l_punt_l = punto[static_cast<std::size_t>(i - 2)];
        if (!l_punt_l && std::ranges::binary_search(kGrupos, par)) corte = i - 2;
      }
      if (corte >= 2 && n - corte >= 2) out.push_back(corte);
    }
    fin_nucleo = i;
  }
  return out;
}

std::string MarkSyllableBreaks(std::string_view word) {
  const std::vector<int> cortes = SyllableBreaks(word);
  std::string out;
  int letras = 0;
  std::size_t k = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    out += word[i];
    if (word[i] == kPuntVolat) continue;
    ++letras;
    if (k < cortes.size() && letras == cortes[k]) {
      // A division after the l of l·l goes after its dot.
      if (i + 1 < word.size() && word[i + 1] == kPuntVolat) out += word[++i];
      out += '-';
      ++k;
    }
  }
  return out;
}

std::string DivideAt(std::string_view word, int at) {
  std::string out;
  int letras = 0;
  for (const char ch : word) {
    if (ch == '-') continue;
    if (ch == kPuntVolat && at > 0 && letras == at) continue;  // col-lecció
    if (at > 0 && letras == at) out += '-';
    out += ch;
    if (ch != kPuntVolat) ++letras;
  }
  return out;
}

std::vector<int> MarkedBreaks(std::string_view marked) {
  std::vector<int> out;
  int letras = 0;
  for (const char ch : marked) {
    if (ch == '-') {
      if (letras > 0 && (out.empty() || out.back() != letras)) out.push_back(letras);
      continue;
    }
    if (ch != kPuntVolat) ++letras;
  }
  return out;
}

}  // namespace zungen
