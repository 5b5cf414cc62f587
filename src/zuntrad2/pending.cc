#include "zuntrad2/pending.h"

#include "host/vbfunctions.h"
#include "host/zungl.h"

namespace zuntrad2 {

std::string tr3ListaPals;
long tr3NumPalsRetardo = 5;

void Tr3ALista(std::string_view pal) {
  if (tr3ListaPals.empty()) tr3ListaPals.assign(1, ':');
  tr3ListaPals += host::LCase(pal);
  tr3ListaPals += ':';
}

bool Tr3VerLista() {
  const std::string entry = ":" + host::zungl.paldic(0) + ":";
  const std::size_t at = tr3ListaPals.find(entry);
  if (at == std::string::npos) return false;
  // Cut the leading ":" and the word; the ":" after it stays.
  tr3ListaPals.erase(at, entry.size() - 1);
  return true;
}

}  // namespace zuntrad2
