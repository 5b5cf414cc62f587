#include "zuntrad2/third_pass.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/agreement.h"
#include "zuncorr/records.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad2/agreement.h"
#include "zuntrad2/agreement_parts.h"
#include "zuntrad2/contractions.h"
#include "zuntrad2/elision.h"
#include "zuntrad2/late_rules.h"
#include "zuntrad2/pending.h"
#include "zuntrad2/recognise.h"
#include "zuntrad2/weak_pronoun_check.h"

namespace zuntrad2 {
namespace {

using host::lspals;
using host::NO;
using host::zungl;

long WordCount() { return static_cast<long>(lspals.colTx.size()); }

// Puts the cursor back `from_end` words from the end of the word list when
// it goes, and reloads the window there.
class CursorKeeper {
 public:
  explicit CursorKeeper(long from_end) : from_end_(from_end) {}
  ~CursorKeeper() {
    lspals.ipa = WordCount() - from_end_;
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }
  CursorKeeper(const CursorKeeper&) = delete;
  CursorKeeper& operator=(const CursorKeeper&) = delete;

 private:
  long from_end_;
};

// Notes for the visit how far after the visited word the first pass has
// written (zungl.tr3_written_after), and forgets it as the visit ends.
class WrittenReach {
 public:
  explicit WrittenReach(long words) { zungl.tr3_written_after = words; }
  ~WrittenReach() { zungl.tr3_written_after = -1; }
  WrittenReach(const WrittenReach&) = delete;
  WrittenReach& operator=(const WrittenReach&) = delete;
};

// The examined word may be taken out of the queue: no punctuation mark, no
// number, no word after a figure (25 km) but the noun it counts (1 senyal).
// The queue is read last.
bool PassesGate() {
  return zungl.infcomplact.signopunt == NO && zungl.infcomplact.xi == NO &&
         (zuncorr::CoEsAbrNum() == NO || CountedNoun()) && Tr3VerLista();
}

// Elision at the cursor: by the lexicon for a word recognition accepts, by
// spelling for any other.
void Elide(const zuncorr::PalRec& word) {
  if (word.palrec == host::PALREC_SI)
    Tr2Apostrofe();
  else
    Tr2ApostrofePalNoRec();
}

// Agreement may leave the cursor past the word examined after it rewrote
// the article before that word (a la cama: a el llit, the cursor on the word
// after the noun): the preposition and the article behind the examined word
// are contracted there (al llit), and the cursor goes back where it stood.
void ContractBehindTheExamined(long examined) {
  const long ahead = lspals.ipa - examined;
  if (examined < 0 || ahead <= 0 || lspals.ipa >= WordCount()) return;
  lspals.ipa = examined;
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  Tr2Contraccion();  // the cursor stays on the examined word, wherever it now stands
  lspals.ipa += ahead;
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

void LateRules() {
  const zuncorr::PalRec word = Recognise();
  if (word.palrec != host::PALREC_SI) {
    Elide(word);
    return;
  }
  const long examined = lspals.ipa;
  const std::string dic = zungl.paldic(0);
  // A word that ended the phrase of the noun before it as one with an
  // agreement of its own gets that agreement (un menjar molt bo).
  if (zuncorr::IsTrue(zuncorr::Column(zungl.rmetabas, "ComprCon")) || zuncorr::AgreesOnItsOwn(dic))
    Tr3Concord();
  else
    Tr3ConcordPredicate();
  // The rules look at the cursor as agreement left it.
  if (zungl.paldic(0) == "li" || host::Trim(zungl.infcomplact.pal2) == "li") {
    Tr3ReLi();
  } else if (zungl.paldic(0) == "lo") {
    Tr3ReLo();
  } else if (!word.ivb.empty()) {  // a verb
    Tr2Pronoms(word.palrec);
    if (word.ivb == "haver") Tr3ReHaver(word.pvb);
  }
  // A word a rule wrote is elided by its own lexicon rows (l'ajuda for li
  // ajuda), not by those of the word it replaced.
  Elide(lspals.ipa == examined && zungl.paldic(0) == dic ? word : Recognise());
  ContractBehindTheExamined(examined);
  Tr2Contraccion();
}

// The marks that end a sentence.
constexpr std::string_view kSentenceEnds[] = {".", "...", "?", "!", "\x85"};
// The bytes they open with: a word that opens with none of them is told at
// its first byte.
constexpr auto kOpensSentenceEnd = [] {
  std::array<bool, 256> is{};
  for (const std::string_view m : kSentenceEnds) is[static_cast<unsigned char>(m[0])] = true;
  return is;
}();

// A sentence ends between the cursor and the word `n` places behind it
// (n < 0, the word within the list or past its end), that word included.
bool SentenceEndBehind(long n) {
  for (long k = -1; k >= n; --k) {
    const long at = lspals.ipa + k;
    if (at >= WordCount()) continue;
    const std::string& text = lspals.colTx[static_cast<std::size_t>(at)].paltext;
    if (!text.empty() && kOpensSentenceEnd[static_cast<unsigned char>(text[0])] &&
        std::ranges::find(kSentenceEnds, text) != std::end(kSentenceEnds))
      return true;
  }
  return false;
}

// The queued word, `n` places behind the first pass's word, is a noun of a
// Spanish word of one gender that only adverbs follow up to that word, with
// a word after them still to be translated: the noun waits for it, which
// its phrase may reach (dades no convertides, a word the first pass writes
// in the Spanish gender).  Not on the last place it can wait on, nor where
// a line ends among them.
bool NounWaitsForItsPhrase(long n) {
  if (n >= 0 || -n >= tr3NumPalsRetardo || lspals.ipa - n + 1 >= WordCount()) return false;
  // The line ends first, then the adverbs, then the noun: each later test
  // reads the tables, and few words have an adverb after them.
  for (long k = 1; k <= -n; ++k)
    if (host::LineEndAfter(k - 1)) return false;
  if (host::LineEndAfter(-n)) return false;
  for (long k = 1; k <= -n; ++k)
    if (!zuntrad::ReadsAsAdverb(host::LCase(zungen::PalabraEnLista(k)))) return false;
  const int part = zuntrad::TrPartVal(zungl.paldic(0), 0).part & 255;
  return part == host::PART_SUBS && OfOneSourceGender(0);
}

}  // namespace

bool Trad3(long n, bool& window_at_cursor) {
  if (!tr3ListaPals.HoldsWord()) return false;
  // The window is loaded once the cursor stands on the queued word: up to
  // there only the word list is read.
  const long from_end = WordCount() - lspals.ipa;
  // The pending list holds texts: behind the end of a sentence stand words
  // the third pass has had their turn on, and one of them that is spelled
  // like a word of this sentence would take that word's entry (hi ha
  // cases. no ha arxius).
  if (n < 0 && n >= -lspals.ipa && SentenceEndBehind(n)) return true;
  // The word at the cursor was queued as it was translated: an entry of its
  // text is its own, and waits for it rather than going to a word behind
  // it spelled alike (hi ha aigua i ha vi).
  const bool on_word = lspals.ipa >= 0 && lspals.ipa < WordCount();
  const long examined = lspals.ipa + n;
  if (examined < 0 || examined >= WordCount()) return false;
  // A word the queue does not hold passes no gate, and whatever else its
  // visit reads leaves nothing behind once the window is loaded again at
  // the cursor: only that load is done.  (Off a word, the cursor's window
  // keeps what the visit loaded, so the visit is made.)  A window the last
  // look of the same sweep left loaded at the cursor is loaded already.
  if (on_word && !tr3ListaPals.Holds(lspals.colTx[static_cast<std::size_t>(examined)].paldic)) {
    if (!window_at_cursor) {
      zungen::DamePalabra(0);
      zuncorr::CoInfCompl();
      window_at_cursor = true;
    }
    return true;
  }
  const std::string at_cursor = on_word ? lspals.colTx[static_cast<std::size_t>(lspals.ipa)].paldic : std::string();
  if (!zungen::DamePalabra(n)) return false;
  const CursorKeeper keeper(from_end);
  window_at_cursor = true;  // the keeper loads it there as the visit ends
  zuncorr::CoInfCompl();
  if (n < 0 && zungl.paldic(0) == at_cursor) return true;
  if (NounWaitsForItsPhrase(n)) return true;
  // Behind the first pass's word the words up to it are written; with the
  // cursor off the list every word is.
  const WrittenReach reach(on_word && n < 0 ? -n : -1);
  if (PassesGate()) LateRules();
  return true;
}

bool Trad3(long n) {
  bool window_at_cursor = false;
  return Trad3(n, window_at_cursor);
}

}  // namespace zuntrad2
