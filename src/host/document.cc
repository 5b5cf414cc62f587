#include "host/document.h"

#include <utility>

#include "host/constants.h"
#include "host/wordlist.h"

namespace host {

std::string txDOC;
std::vector<bool> txBlankAfter;
std::vector<Gap> txGapAfter;

bool BlankAfter(long nordori) {
  return nordori >= 1 && nordori <= static_cast<long>(txBlankAfter.size()) &&
         txBlankAfter[static_cast<std::size_t>(nordori - 1)];
}

bool LineEndAfter(long offset) {
  const long at = lspals.ipa + offset;
  if (at < 0 || at + 1 >= static_cast<long>(lspals.colTx.size())) return false;
  const long here = std::as_const(lspals.colTx)[static_cast<std::size_t>(at)].nordori;
  const long next = std::as_const(lspals.colTx)[static_cast<std::size_t>(at + 1)].nordori;
  // A word that replaced several (a set phrase: a menudo, sovint) keeps the
  // number of the first, and a word dropped (the ¡ that opens a Spanish
  // exclamation) leaves its number out: a line end after any of the words
  // from this one's up to the next one's stands between them.
  if (here == next) return false;
  if (next < here) return GapAfter(here) == Gap::kLine;
  for (long n = here; n < next; ++n)
    if (GapAfter(n) == Gap::kLine) return true;
  return false;
}

bool LineEndBetween(long from, long to) {
  for (long k = from; k < to; ++k)
    if (LineEndAfter(k)) return true;
  return false;
}

bool MessageBreakAfter(long offset) {
  if (!LineEndAfter(offset)) return false;
  const int opening = CasePattern(std::as_const(lspals.colTx)[static_cast<std::size_t>(lspals.ipa + offset + 1)].paltext);
  return opening == TL_PRIMERAMAYUS || opening == TL_TODOMAYUS;
}

}  // namespace host
