#include "zuntrad/accents.h"

#include <array>

namespace zuntrad {
namespace {

struct LetterSwap {
  char from;
  char to;
};

// Accented small vowels and their plain letters.
constexpr LetterSwap kPlainVowels[] = {
    {'à', 'a'}, {'á', 'a'}, {'è', 'e'}, {'é', 'e'}, {'ì', 'i'}, {'í', 'i'},
    {'ï', 'i'}, {'ò', 'o'}, {'ó', 'o'}, {'ù', 'u'}, {'ú', 'u'}, {'ü', 'u'},
};

// Open (grave) and closed (acute) accents of a, e and o, each pair both ways.
constexpr LetterSwap kAccentSwaps[] = {
    {'à', 'á'}, {'á', 'à'}, {'è', 'é'}, {'é', 'è'}, {'ò', 'ó'}, {'ó', 'ò'},
};

using ByteMap = std::array<char, 256>;

template <std::size_t N>
constexpr ByteMap MakeMap(const LetterSwap (&swaps)[N]) {
  ByteMap map{};
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<char>(i);
  for (const LetterSwap& s : swaps) map[static_cast<unsigned char>(s.from)] = s.to;
  return map;
}

constexpr ByteMap kPlainMap = MakeMap(kPlainVowels);
constexpr ByteMap kSwapMap = MakeMap(kAccentSwaps);

std::string Translate(std::string_view pal, const ByteMap& map) {
  std::string out(pal);
  for (char& c : out) c = map[static_cast<unsigned char>(c)];
  return out;
}

}  // namespace

std::string TrQuitaAcentos(std::string_view pal) { return Translate(pal, kPlainMap); }

std::string TrCambiaAcentos(std::string_view pal) { return Translate(pal, kSwapMap); }

}  // namespace zuntrad
