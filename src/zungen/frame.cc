/*
 * Points the late-bound names at zuncorr and zuntrad functions, and implements the 1-based search,
 * debug print and 8-bit narrowing helpers.
 */
#include "zungen/frame.h"

#include <iostream>

#include "zuncorr/warnings.h"
#include "zuntrad/verb_predicates.h"

namespace zungen {

LateBound late;

void ini() {
  late.AvisoGeneral.Bind(&zuncorr::AvisoGeneral);
  late.CoAvisoPalNoReconocida.Bind(&zuncorr::CoAvisoPalNoReconocida);
  late.TrEsVb.Bind(zuntrad::TrEsVb);
}

long InStr(std::string_view s, std::string_view c, long p_ini) {
  const std::size_t from = p_ini > 1 ? static_cast<std::size_t>(p_ini - 1) : 0;
  // An empty `c` matches at the start itself, even just past the end: InStr("ab", "", 3) gives 3,
  // and a start of 4 gives 0.
  if (from > s.size()) return 0;
  const std::size_t at = s.find(c, from);
  return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

void MsgPrint(std::string_view msg) { std::cout << "Msg>> " << msg << '\n'; }

std::string uts(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    if (c > 255) throw host::ValueError("character above 255 in text");
    // The code point becomes the byte, as in Latin-1: U+00E9 is stored as 0xE9, not as two UTF-8
    // bytes.
    out.push_back(static_cast<char>(c));
  }
  return out;
}

}  // namespace zungen
