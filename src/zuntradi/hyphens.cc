#include "zuntradi/hyphens.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuntrad/prompt.h"
#include "zuntradi/prefixes.h"
#include "zuntradi/tradmeci_stages.h"

namespace zuntradi {
namespace {

using host::zungl;

// The translation of `form`, "" when none.  Looked up without zuntrad's
// hyphen translation: a word that stays untranslated is asked for here,
// once.
std::string Translation(const std::string& form) {
  zungl.paldic(0) = form;
  return TradMecTradiLookUp(false, false, false).result.text;
}

void Write(const std::string& text) { zuncorr::ModiPalabra(text, host::MODO_MODIFICAR); }

}  // namespace

void TriGuion() {
  const std::string written = zungl.paltext(0);
  const int tipoletra = zungl.infcomplact.tipoletra;
  const std::string lower = host::LCase(written);
  // A hyphen before the letters names an option of a command (-f, -n,
  // -name), which no part translates: the word stays as written.
  if (written.starts_with('-')) return;

  // nord-americà: norteamericano; ex-ministre: exministro.
  const std::size_t hyphen = lower.find('-');
  std::string joined = lower;
  if (hyphen != std::string::npos) joined.erase(hyphen, 1);
  if (std::string text = Translation(joined); !text.empty()) {
    Write(zuncorr::PonMayuscula(text, tipoletra));
    return;
  }
  if (std::string text = Translation(lower); !text.empty()) {
    Write(zuncorr::PonMayuscula(text, tipoletra));
    return;
  }

  // Part by part, each in its written letter case.
  std::string result;
  bool missing = false;
  std::string_view rest = written;
  for (std::size_t cut; (cut = rest.find('-')) != std::string_view::npos;) {
    const std::string part(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
    std::string piece;
    if (const TriPrefix* prefix = FindTriPrefix(part)) {
      piece = prefix->spanish;  // joined to the next piece
    } else {
      piece = Translation(part);
      missing = missing || piece.empty();
      piece += '-';
    }
    result += zuncorr::PonMayuscula(piece, zuncorr::VerMayuscula(part));
  }
  const std::string last(rest);
  const std::string text = Translation(last);
  missing = missing || text.empty();
  result += zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(last));

  if (missing) {
    const std::string answer = zuntrad::TrPidePal(written, "");
    if (!host::Trim(answer).empty()) Write(answer);  // a dismissed prompt keeps the word
    return;
  }
  Write(zuncorr::PonMayuscula(result, tipoletra));
}

}  // namespace zuntradi
