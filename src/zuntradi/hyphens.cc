#include "zuntradi/hyphens.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/rset.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/prompt.h"
#include "zuntradi/homograph_readings.h"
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

// The rule code of the doubtful words that are names when written with a
// capital: the names of keys among them (Maj: Mayús; Alt: Alt).
constexpr std::string_view kProperOrCommon = "2";

bool IsLetterOrDigit(char c) { return host::LCaseChar(c) != host::UCaseChar(c) || (c >= '0' && c <= '9'); }

// A key of a combination: a name of a key with a capital that the doubtful
// words give (Maj: Mayús), else its translation in its letter case
// (esquerra: izquierda; Retrocés: Retroceso), else as written (Ctrl, Win,
// F4, C).
// The name of a key written with a capital that the doubtful words give
// (Maj: Mayús; Alt: Alt), in the key's letter case; "" when `key` is none.
std::string KeyName(const std::string& key) {
  const std::string lower = host::LCase(key);
  if (lower == key) return "";
  zungen::RSet entry(zungl.bd_padubt_PaClau);
  if (!zuntrad::doubtful::SeekEntry(entry, lower) || entry("Regla").TextOr() != kProperOrCommon) return "";
  return zuncorr::PonMayuscula(std::string(zuntrad::doubtful::Alt(entry.f, "Alt1")), zuncorr::VerMayuscula(key));
}

std::string KeyOfCombination(const std::string& key) {
  if (key.size() < 2 || (key[0] >= '0' && key[0] <= '9')) return key;
  if (std::string name = KeyName(key); !name.empty()) return name;
  const std::string lower = host::LCase(key);
  const std::string text = Translation(lower);
  return text.empty() ? key : zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(key));
}

// A part of the hyphenated `written`, of two letters or more, is all in
// capitals (Mac-OS: OS).
bool HasAcronymPart(std::string_view written) {
  for (std::string_view rest = written; !rest.empty();) {
    const std::size_t cut = rest.find('-');
    const std::string_view part = rest.substr(0, cut);
    if (part.size() >= 2 && std::ranges::all_of(part, [](char c) { return host::UCaseChar(c) == c; }) &&
        std::ranges::any_of(part, [](char c) { return host::LCaseChar(c) != c; }))
      return true;
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return false;
}

}  // namespace

bool TranslateKeyCombination() {
  const std::string written = zungl.paltext(0);
  if (written.find('+') == std::string::npos) return false;
  std::vector<std::string> keys;
  for (std::string_view rest = written;;) {
    const std::size_t plus = rest.find('+');
    const std::string_view key = rest.substr(0, plus);
    if (key.empty() || !std::ranges::all_of(key, IsLetterOrDigit)) return false;  // C++, GTK+, +N
    keys.emplace_back(key);
    if (plus == std::string_view::npos) break;
    rest.remove_prefix(plus + 1);
  }
  std::string result;
  for (const std::string& key : keys) result += (result.empty() ? "" : "+") + KeyOfCombination(key);
  Write(result);
  return true;
}

void TriGuion() {
  const std::string written = zungl.paltext(0);
  const int tipoletra = zungl.infcomplact.tipoletra;
  const std::string lower = host::LCase(written);
  // A hyphen before the letters names an option of a command (-f, -n,
  // -name), which no part translates: the word stays as written.
  if (written.starts_with('-')) return;
  // A name in capitals that the dictionary files whole (MS-DOS) is its
  // entry's: a look-up of each part would find the whole again for each
  // (MS-DOS-MS-DOS).
  if (FiledInCapitals(written)) {
    if (std::string text = Translation(written); !text.empty()) Write(text);
    return;
  }
  // So does a name that joins an acronym to a word (Mac-OS), whose letters
  // joined may spell another word (macos: guapos); a word all in capitals
  // is a heading's, translated as in small letters.
  if (tipoletra != host::TL_TODOMAYUS && HasAcronymPart(written)) return;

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

  // Part by part, each looked up in small letters and written in its own
  // letter case (ORDRE-OBJECTE: ORDEN-OBJETO); a letter alone (Q of Alt-Q)
  // and the name of a key (Alt) stay as they are.
  std::string result;
  bool missing = false;
  const auto part_text = [&](const std::string& part) {
    if (part.size() == 1) return part;
    if (std::string name = KeyName(part); !name.empty()) return name;
    const std::string text = Translation(host::LCase(part));
    missing = missing || text.empty();
    return zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(part));
  };
  std::string_view rest = written;
  for (std::size_t cut; (cut = rest.find('-')) != std::string_view::npos;) {
    const std::string part(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
    if (const TriPrefix* prefix = FindTriPrefix(part))
      result += zuncorr::PonMayuscula(prefix->spanish, zuncorr::VerMayuscula(part));  // joined to the next piece
    else
      result += part_text(part) + '-';
  }
  result += part_text(std::string(rest));

  if (missing) {
    const std::string answer = zuntrad::TrPidePal(written, "");
    if (!host::Trim(answer).empty()) Write(answer);  // a dismissed prompt keeps the word
    return;
  }
  Write(zuncorr::PonMayuscula(result, tipoletra));
}

}  // namespace zuntradi
