#include "zuntrad/verb_idiom_frame.h"

#include <string>

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_forms.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

std::string Cased(const std::string& text, int letter_case) {
  if (letter_case == kCaseAsIs) return text;
  if (letter_case == kCaseOfVerb) return zuncorr::PonMayuscula(text, zungl.infcomplact.tipoletra);
  return zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(zungl.paltext(letter_case)));
}

}  // namespace

void StartVerbIdiom() { zungl.sustfrcorr.clear(); }

bool ReplaceVerbIdiom(std::string_view persona, const VerbIdiom& idiom) {
  StartVerbIdiom();
  const std::string form = TrDamePersVb(idiom.infinitive, persona);
  if (form.empty()) return NO;

  std::string replacement;
  for (const IdiomPart& part : idiom.parts) {
    std::string text;
    switch (part.kind) {
      case IdiomPart::Kind::kVerb: text = form; break;
      case IdiomPart::Kind::kWords: text = part.words; break;
      case IdiomPart::Kind::kWritten: text = zungl.paltext(part.at); break;
    }
    if (text.empty()) continue;
    if (!idiom.whole_case) text = Cased(text, part.letter_case);
    if (!replacement.empty()) replacement += ' ';
    replacement += text;
  }

  zungl.sustfrfin = idiom.last;
  zungl.sustfrnumpals = idiom.words;
  zungl.sustfrcorr = replacement;
  // The pattern of the whole is read before the run is replaced: the word it
  // is taken from is one of those replaced.
  const std::string written =
      idiom.whole_case ? Cased(zungl.sustfrcorr, *idiom.whole_case) : zungl.sustfrcorr;
  late.SustFr(zungl.sustfrfin, zungl.sustfrnumpals, written);
  // The records of the replaced words are those of the Spanish verb's own
  // Catalan verb: the third pass recognises the phrase's first word anew, so
  // that a "de" before it elides (ha de anar -> ha d'anar).
  if (late.Tr3ALista.bound()) late.Tr3ALista(written.substr(0, written.find(' ')));
  if (idiom.to_last_word) zungen::DamePalabra(late.TrLocAnaFrase(zungl.sustfrcorr).first - 1);
  return SI;
}

}  // namespace zuntrad
