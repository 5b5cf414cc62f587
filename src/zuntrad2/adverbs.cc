/*
 * Turns the adjective at the cursor into an adverb by joining its feminine singular to the ending.
 * The tests on the neighbours and the word class come first, and a failed one leaves the word as
 * it is. The form is then read from the shared rmetaflex, which must already stand on this word's
 * row.
 */
#include "zuntrad2/adverbs.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_types.h"

namespace zuntrad2 {

namespace {

using host::zungl;

// Marks after which the word opens a clause of its own.
constexpr std::string_view kStopMarks[] = {"!", ",", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kStopMarks));

constexpr std::string_view kEnding = "ment";

// A Spanish verb form 3 to 5 places ahead: the words after the adverb in
// -mente belong to a clause of their own.
bool SpanishVerbAhead() {
  for (long k = 3; k <= 5; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (zuntrad::TrVerTipoVbCas(word, 0, "", "", "", host::NO, 0, 0, host::TIPOVB_NORMAL)) return true;
  }
  return false;
}

}  // namespace

void Tr2Ment() {
  const std::string& pal = zungl.paldic(0);
  // A word already in -ment is classed by what precedes the ending: ràpidament is looked up as
  // ràpida.
  std::string stem = pal.ends_with(kEnding) ? pal.substr(0, pal.size() - kEnding.size()) : pal;
  if (std::ranges::binary_search(kStopMarks, std::string_view(zungl.paltext(-1)))) return;
  const int part = zuntrad::TrPartVal(stem, 0, host::VBMissingArgument).part & 255;
  if (part != host::PART_ADJ && part != host::PART_SUBSADJ) return;
  const int tipoletra = zungl.infcomplact.tipoletra;
  // The letter case is tested first, so a capital initial spares up to three verb look-ups.
  if (tipoletra != host::TL_PRIMERAMAYUS && SpanishVerbAhead()) return;

  const zungen::RSet& form = zuncorr::Shared(zungl.rmetaflex);
  // With no current row, or one already feminine singular, the stem stays; otherwise the same
  // lemma's row is sought, ràpid giving ràpida.
  if (!form.eof && form("Flexio").IntOr() != host::FLX_FSIN) {
    zungen::RSet feminine(zungl.bd_d_metaflex_IdMetaFlex);
    feminine.Seek({form("IdMeta"), host::FLX_FSIN});
    if (!feminine.noesta) stem = host::Trim(feminine("Veu").TextOr());
  }
  const std::string adverb = stem + std::string(kEnding);
  if (adverb == pal) return;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(adverb, tipoletra), host::MODO_MODIFICAR);
}

}  // namespace zuntrad2
