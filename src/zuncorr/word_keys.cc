/*
 * Settles word matches where the fixed-width key alone cannot: one function compares whole column
 * texts, the other peeks at the next key.
 */
#include "zuncorr/word_keys.h"

#include <algorithm>

#include "host/text.h"

namespace zuncorr {
bool SeekPalabra(zungen::RSet& rs, std::string_view pal, std::string_view columna) {
  rs.Seek({pal});
  if (rs.noesta) return false;
  if (pal.size() <= zungen::kKeyTextWidth) return true;
  const std::string_view cut = pal.substr(0, zungen::kKeyTextWidth);
  while (!rs.eof) {
    const host::Value* v = rs.f.Find(columna);
    if (v == nullptr || !v->IsText()) return true;
    const std::string_view veu = v->Text();
    if (host::EqualIgnoringCase(veu, pal)) return true;
    // Past the rows of this key: the word is not there.
    if (veu.size() < cut.size() || !host::EqualIgnoringCase(veu.substr(0, cut.size()), cut)) break;
    rs.MoveNext();
  }
  // The seek itself matched the cut key, so the miss must be set here for callers that test
  // `noesta`.
  rs.noesta = true;
  return false;
}

bool OtraFormaTras(const zungen::RSet& formas, std::string_view pal) {
  std::string_view key;
  const zungen::EntryAfter next = formas.NextKey(key);
  // Past the end no row can hold the form; any other unread key proves nothing.
  if (next != zungen::EntryAfter::kRead) return next == zungen::EntryAfter::kPastEnd;
  if (key.empty() || pal.empty() || host::IsTrimmedByte(key.front()) || host::IsTrimmedByte(pal.front())) return false;
  const std::size_t n = std::min(pal.size(), key.size());
  if (!host::EqualIgnoringCase(key.substr(0, n), pal.substr(0, n))) return true;
  // For "casa", a key "casat" padded with blanks gives true, "casa" padded gives false.
  return std::ranges::any_of(key.substr(n), [](char c) { return !host::IsTrimmedByte(c); });
}

}  // namespace zuncorr
