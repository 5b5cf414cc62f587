#include "zuncorr/word_keys.h"

#include "host/vbfunctions.h"

namespace zuncorr {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (host::LCaseChar(a[i]) != host::LCaseChar(b[i])) return false;
  return true;
}

}  // namespace

bool SeekPalabra(zungen::RSet& rs, std::string_view pal, std::string_view columna) {
  rs.Seek({pal});
  if (rs.noesta) return false;
  if (pal.size() <= zungen::kKeyTextWidth) return true;
  const std::string_view cut = pal.substr(0, zungen::kKeyTextWidth);
  while (!rs.eof) {
    const host::Value* v = rs.f.Find(columna);
    if (v == nullptr || !v->IsText()) return true;
    const std::string_view veu = v->Text();
    if (EqualIgnoringCase(veu, pal)) return true;
    // Past the rows of this key: the word is not there.
    if (veu.size() < cut.size() || !EqualIgnoringCase(veu.substr(0, cut.size()), cut)) break;
    rs.MoveNext();
  }
  rs.noesta = true;
  return false;
}

std::int64_t Entero(const zungen::RSet& rs, std::string_view columna) {
  const host::Value* v = rs.f.Find(columna);
  return v != nullptr ? v->IntOr(0) : 0;
}

}  // namespace zuncorr
