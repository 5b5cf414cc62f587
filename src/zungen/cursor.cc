#include "zungen/cursor.h"

#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"

namespace zungen {

namespace {

using host::lspals;
using host::zungl;

long WordCount() { return static_cast<long>(lspals.colTx.size()); }

bool Designates(long j) { return j >= 0 && j < WordCount(); }

zunfr::infopal& Record(long j) { return lspals.colTx[static_cast<std::size_t>(j)]; }
// Reads through a const list leave its version where it was: what was worked
// out from the words stays valid.
const zunfr::infopal& Read(long j) { return std::as_const(lspals.colTx)[static_cast<std::size_t>(j)]; }

// The current index, or an index error when the cursor designates no word.
long CurrentIndex() {
  if (!Designates(lspals.ipa)) throw host::IndexError("list index out of range");
  return lspals.ipa;
}

// The words of a text: split at each blank, each piece trimmed of white
// space; empty pieces (runs of blanks, a leading or trailing blank) dropped.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t blank = text.find(' ', from);
    if (blank == std::string_view::npos) blank = text.size();
    std::string piece = host::Trim(text.substr(from, blank - from));
    if (!piece.empty()) pieces.push_back(std::move(piece));
    from = blank + 1;
  }
  return pieces;
}

void Rewrite(const std::string& pal) {
  long at = CurrentIndex();
  if (pal.find(' ') == std::string::npos) {
    if (host::Trim(pal).empty()) return;  // nothing to write: the word stays
    Record(at).paltext = pal;
    lspals.InfCompl(Record(at));
    return;  // the window still shows the old text
  }
  const std::vector<std::string> pieces = SplitAtBlanks(pal);
  if (pieces.empty()) return;
  for (std::size_t n = 0; n + 1 < pieces.size(); ++n) {
    lspals.InsertarAnt(pieces[n]);
    ++at;  // the rewritten record has moved one place on
    lspals.ipa = at;
  }
  Record(at).paltext = pieces.back();
  lspals.InfCompl(Record(at));
  DamePalabra(0);
}

}  // namespace

bool DamePalabra(long offset) {
  const long j = lspals.ipa + offset;
  if (!Designates(j)) return host::NO;
  lspals.ipa = j;
  // Copied into the texts the window holds, which keep their room.
  zungl.paltext(0) = Read(j).paltext;
  for (const long k : {-2L, 2L, -1L, 1L}) {
    if (Designates(j + k)) zungl.paltext(k) = Read(j + k).paltext;
    else zungl.paltext(k).clear();
  }
  return host::SI;
}

std::string Palabra(long i) {
  const long j = lspals.ipa + i;
  return Designates(j) ? Read(j).paltext : std::string();
}

std::string_view PalabraEnLista(long i) {
  const long j = lspals.ipa + i;
  return Designates(j) ? std::string_view(Read(j).paltext) : std::string_view();
}

std::string PalabraOri(long i) {
  const long j = lspals.ipa + i;
  return Designates(j) ? Read(j).palori : std::string();
}

void ModificaPalabra(std::string_view pal, int modo) {
  // A copy: `pal` may view a record that the edit moves or removes.
  const std::string text(pal);
  if (modo == host::MODO_BORRAR) {
    lspals.colTx.erase(lspals.colTx.begin() + CurrentIndex());
  } else if (modo == host::MODO_MODIFICAR) {
    Rewrite(text);
  } else if (modo == host::MODO_INSERTAR) {
    lspals.InsertarPost(text);
  }
}

void NoTradSaltar() {
  for (long k = lspals.ipa < 0 ? 0 : lspals.ipa; k < WordCount(); ++k) {
    if (Read(k).paltext == zungl.optnotradfi) {
      lspals.ipa = k;
      DamePalabra(0);
      return;
    }
  }
}

}  // namespace zungen
