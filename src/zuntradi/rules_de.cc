// The contractions al and als, the preposition de and des de: Spanish says
// "en el" where Catalan "al" marks where something is (viu al Japó: vive en
// el Japón), drops "de" before the infinitive that some verbs take (va
// decidir de marxar: decidió marchar), joins "de el" into "del", and writes
// "des de" as one word (des de casa: desde casa).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntradi/doubtful_words.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

constexpr std::string_view kElidedDe = "d'";

// The Spanish definite article by the inflection of the noun after it; an
// alternative plural takes its plain plural's, and a word without gender
// and number the masculine singular.
constexpr std::string_view kArticles[] = {"el", "la", "los", "las"};
std::string_view ArticleOf(int flexio) {
  if (flexio == host::FLX_MPLUALT || flexio == host::FLX_FPLUALT) flexio -= 2;
  if (flexio < host::FLX_MSIN || flexio > host::FLX_FPLU) flexio = host::FLX_MSIN;
  return kArticles[flexio - host::FLX_MSIN];
}

// The Catalan minute of a match or of a film, which an ordinal before it or
// its number after it makes a point in time: Spanish says it with "en el"
// (van marcar al primer minut: marcaron en el primer minuto; al minut 20: en
// el minuto 20), while al minut alone is a minute later (al minut va tornar:
// al minuto volvió); after a verb of going it stays (torna al minut 20:
// vuelve al minuto 20).
constexpr std::string_view kMinute = "minut";

bool MinuteOfTheMatchAhead() {
  if (IsOrdinalWord(zungl.paldic(1))) return host::LCase(zungl.paldic(2)) == kMinute;
  return host::LCase(zungl.paldic(1)) == kMinute && host::IsNumeric(zungl.paltext(2));
}

}  // namespace

bool TriReAl() {
  const zuntrad::PartFlexio next = CatalanWord(1);
  // The seat of sentarse (seieu al sofà: sentaos en el sofá; but seu al
  // sol: siéntate al sol).
  if (AfterSitting()) {
    if (!OnTheSeatAhead()) return NO;
    WriteInCase("en " + std::string(ArticleOf(next.flexio)), zungl.infcomplact.tipoletra);
    return SI;
  }
  if (MinuteOfTheMatchAhead() && WhereSomethingIs(false)) {
    WriteInCase("en el", zungl.infcomplact.tipoletra);
    return SI;
  }
  const bool container = KeepsData(zungl.paldic(1));
  // An ordinal may stand before the noun (al primer pis: en el primer piso).
  const bool of_place = container || (IsNounOfPlace(next.part) && !ForeignerAt(1)) ||
                        (next.part & 255) == host::PART_TOP ||
                        (IsOrdinalWord(zungl.paldic(1)) && IsNounOfPlace(CatalanWord(2).part));
  if ((!of_place || !WhereSomethingIs(container)) && !OpensTheSentenceWhere(1) && !AfterAClick()) return NO;
  WriteInCase("en " + std::string(ArticleOf(next.flexio)), zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Spanish quantities cut before a noun, and their full forms.
struct FullForm {
  std::string_view cut, full;
};
constexpr FullForm kFullForms[] = {{"algún", "alguno"}, {"ningún", "ninguno"}};
static_assert(std::ranges::is_sorted(kFullForms, {}, &FullForm::cut));

// The Catalan word after the cursor is an infinitive, also with its weak
// pronouns written against it (veure'ns, trobar-nos).
bool InfinitiveAhead() {
  const std::string word = host::LCase(zungl.paltext(1));
  const VerbReading verb = CatalanVerb(word.substr(0, std::min(word.find_first_of("-'", 1), word.size())));
  return verb.verb && verb.persona == host::VB_INF;
}

}  // namespace

bool TriReDe() {
  const int tipoletra = zungl.infcomplact.tipoletra;
  if (AdjectiveForTheNounLeftOut(zungen::PalabraOri(-1), CatalanWord(1).part)) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);  // the adjective is the next word translated
    // Standing for the noun, algún and ningún take their full form (si en
    // veieu algun de trencat: alguno roto, not algún roto).
    const std::string before = zungl.paltext(0);
    const auto row = std::ranges::find(kFullForms, host::LCase(before), &FullForm::cut);
    if (row != std::end(kFullForms)) {
      zuncorr::CoInfCompl();
      WriteInCase(row->full, zuncorr::VerMayuscula(before));
    }
    return SI;
  }
  // quedar de before an infinitive agrees on what to do: quedar en (hem
  // quedat de veure'ns: hemos quedado en vernos); before a noun it stays
  // (es va quedar de pedra: se quedó de piedra).
  if (SpanishVerb(host::LCase(zungl.paldic(-1))).infinitive == "quedar" && InfinitiveAhead()) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  // A verb that takes its infinitive without "de" (decidió marchar).
  if (TakesInfinitiveWithoutDe(zungl.paldic(1))) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);  // the infinitive is the next word translated
    return SI;
  }
  if (zungl.paldic(1) == "el" && zuntrad::TrPart(zungl.paldic(2), 0).flexio == host::FLX_MSIN) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    WriteInCase("del", tipoletra);
    return SI;
  }
  return NO;
}

bool TakesDeIn(std::string_view spanish) {
  if (zungl.paldic(1) == "de") {
    const int tipoletra = zungl.infcomplact.tipoletra;
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    WriteInCase(spanish, tipoletra);
    return SI;
  }
  // des d'ahir: the elided "de" joins "des", the word it was joined to stays
  // for the driver, in the letter case of the whole elided text.
  if (host::LCase(zungl.paltext(1)).starts_with(kElidedDe)) {
    zungen::DamePalabra(1);
    const std::string elided = zungl.paltext(0);
    zungen::ModificaPalabra(zuncorr::PonMayuscula(host::Mid(elided, 3), zuncorr::VerMayuscula(elided)),
                            host::MODO_MODIFICAR);
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteInCase(spanish, zungl.infcomplact.tipoletra);
    return SI;
  }
  // des d'1: before a figure the elided "de" and its apostrophe are words
  // of their own, which go.
  if (host::LCase(zungen::Palabra(1)) == "d" && zungen::Palabra(2) == "'" && host::IsNumeric(zungen::Palabra(3))) {
    const int tipoletra = zungl.infcomplact.tipoletra;
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // the d; the apostrophe is now current
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // the apostrophe; the figure is now current
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteInCase(spanish, tipoletra);
    return SI;
  }
  return NO;
}

bool TriReDes() {
  // des before a masculine noun, with no de after it,
  // is de and the article of the Balearic islands joined (a s'altra banda
  // des poble: al otro lado del pueblo; des nins: de los niños).
  const std::string next = host::LCase(zungl.paltext(1));
  if (!OpensDe(next)) {
    const zuntrad::PartFlexio word = CatalanWord(1);
    const int part = word.part & 255;
    if ((part == host::PART_SUBS || part == host::PART_SUBSADJ) &&
        (word.flexio == host::FLX_MSIN || word.flexio == host::FLX_MPLU)) {
      WriteInCase(word.flexio == host::FLX_MPLU ? "de los" : "del", zungl.infcomplact.tipoletra);
      return SI;
    }
  }
  return TakesDeIn("desde");
}

bool TriReDins() { return TakesDeIn("dentro de"); }

namespace {

// The Catalan demonstratives, which davant d' faces as Spanish ante does,
// with no de (davant d'aquesta situació: ante esta situación).
constexpr std::string_view kDemonstratives[] = {"això",    "allò",    "aquell",   "aquella", "aquelles", "aquells",
                                                "aquest",  "aquesta", "aquestes", "aquests"};
static_assert(std::ranges::is_sorted(kDemonstratives));

}  // namespace

bool TriReDavant() {
  const std::string next = host::LCase(zungl.paltext(1));
  if (!next.starts_with(kElidedDe)) return TriRePalDu();
  const bool demonstrative = std::ranges::binary_search(kDemonstratives, std::string_view(next).substr(2));
  return TakesDeIn(demonstrative ? "ante" : "delante de");
}

}  // namespace zuntradi
