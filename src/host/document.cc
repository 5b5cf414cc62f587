#include "host/document.h"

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

Gap GapAfter(long nordori) {
  if (nordori < 1 || nordori > static_cast<long>(txGapAfter.size())) return Gap::kBlank;
  return txGapAfter[static_cast<std::size_t>(nordori - 1)];
}

bool LineEndAfter(long offset) {
  const long at = lspals.ipa + offset;
  if (at < 0 || at + 1 >= static_cast<long>(lspals.colTx.size())) return false;
  const long here = lspals.colTx[static_cast<std::size_t>(at)].nordori;
  const long next = lspals.colTx[static_cast<std::size_t>(at + 1)].nordori;
  // A word that replaced several (a set phrase: a menudo, sovint) keeps the
  // number of the first: the gap that counts is the one after the last,
  // just before the next word.
  const long last = next > here ? next - 1 : here;
  return here != next && GapAfter(last) == Gap::kLine;
}

bool MessageBreakAfter(long offset) {
  if (!LineEndAfter(offset)) return false;
  const int opening = CasePattern(lspals.colTx[static_cast<std::size_t>(lspals.ipa + offset + 1)].paltext);
  return opening == TL_PRIMERAMAYUS || opening == TL_TODOMAYUS;
}

}  // namespace host
