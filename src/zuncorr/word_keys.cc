#include "zuncorr/word_keys.h"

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
  rs.noesta = true;
  return false;
}

}  // namespace zuncorr
