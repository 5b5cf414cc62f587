#include "zuntrad2/contractions.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particle_table.h"
#include "zungen/cursor.h"
#include "zuntrad/placeholders.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {

namespace {

using host::NO;
using host::SI;
using host::zungl;

// Opening quote marks that may stand between the pair and the current word,
// by their 8-bit codes: " ' and the curved double quotes, « ».
constexpr unsigned char kQuoteMarks[] = {34, 39, 147, 148, 171, 187};

bool IsQuoteMark(std::string_view w) {
  return w.size() == 1 && std::ranges::find(kQuoteMarks, static_cast<unsigned char>(w[0])) !=
                              std::end(kQuoteMarks);
}

}  // namespace

bool Tr2Contraccion() {
  // With a quote mark before the cursor the pair stands one place further
  // back; the mark takes no part in the change.
  const long shift = IsQuoteMark(zungl.paltext(-1)) ? 1 : 0;
  const std::string preposition = shift ? zungen::Palabra(-3) : zungl.paltext(-2);
  const std::string article = shift ? zungl.paltext(-2) : zungl.paltext(-1);
  // An "a" right after a slash is left as written.
  if (host::EqualIgnoringCase(preposition, "a") && zungen::Palabra(-3 - shift) == "/") return SI;
  // The letter of a program's placeholder (%a, a date format's weekday) is
  // no preposition.
  if (zuntrad::EndsFormatConversion(host::lspals.ipa - 2 - shift)) return SI;
  // A key or a command set apart by wide gaps joins no word after it.
  if (SetApart(-2 - shift)) return SI;
  const std::string_view contraction = zuncorr::ContractionOf(preposition, article);
  if (contraction.empty()) return SI;
  // An article that opens its line with a capital opens a message of its
  // own: the preposition that ends the line before stays whole there (El
  // botón para / El texto: El botó per a / El text, not per al / text).
  if (host::MessageBreakAfter(-2 - shift)) return SI;
  const std::string text = zuncorr::PonMayuscula(contraction, zuncorr::VerMayuscula(preposition));
  Tr2Modif(-1 - shift, 2, text);
  return NO;
}

}  // namespace zuntrad2
