// Spanish quantifiers and indefinites that Catalan builds otherwise: the
// negative "alguno" after its noun is "cap" before it (sin duda alguna:
// sense cap dubte), the relative "cuantos" is "tots els ... que" (after
// unos, a few: uns quants), "tanto" and "cuanto" before a noun take "de"
// (tant de temps), "en cuanto a ... se refiere" is "pel que fa a", and the
// concessive "cualquiera que sea su" is "sigui quin sigui el seu"; "cada
// uno" of a person is "cadascú".
#include <algorithm>
#include <optional>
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
#include "zuntrad/bindings.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rules_partitive.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_quantifiers.h"
#include "zuntrad/tradmec.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Whether the Catalan word `pal` (a word already translated, before the
// cursor) is a verb form; with `participle`, only a participle.
bool CatalanVerb(std::string_view pal, bool participle) {
  return TrVerTipoVbVal(pal, 0, participle ? host::VB_PRT : "", "", "", SI, 0, 0, host::TIPOVB_NORMAL);
}

// Whether the word `k` places back is "no", in any letter case.
bool NoBack(long k) { return host::EqualIgnoringCase(zungen::PalabraEnLista(-k), "no"); }

// The Spanish class of a word ahead, a conjugated form no dictionary row
// holds taking the verb class of its analysis.
int SpanishClass(std::string_view pal) {
  const int part = TrPart(pal, 0).part;
  if (part != 0) return part;
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  return TrEsVb(pal, reading) ? static_cast<int>(reading.r()[2].IntOr()) : 0;
}

// A Spanish weak pronoun, which the dictionaries may class with the other
// pronouns (te, lo).
bool IsWeakPronoun(std::string_view word, int part) {
  return part == host::PART_PRFEBLE ||
         ((part & 255) == host::PART_PRON && host::InListLowered(word, kSpanishWeakPronouns));
}

// The Catalan concessive by the noun's number and gender: the central text,
// then the Valencian one.
constexpr std::string_view kConcessives[][2] = {
    {"siguin quins siguin els seus", "siguen quins siguen els seus"},
    {"siguin quines siguin les seves", "siguen quines siguen les seues"},
    {"sigui quin sigui el seu", "siga quin siga el seu"},
    {"sigui quina sigui la seva", "siga quina siga la seua"},
};

// The row of kConcessives for the noun's inflection, -1 when the number of
// the noun does not agree with the indefinite.
int ConcessiveRow(bool plural, int flexio) {
  if (plural) {
    if (flexio == host::FLX_MPLU || flexio == host::FLX_MPLUALT) return 0;
    if (flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT) return 1;
    return -1;
  }
  if (flexio == host::FLX_MSIN) return 2;
  if (flexio == host::FLX_FSIN) return 3;
  return -1;
}

}  // namespace

bool TrReAlguno() {
  const int next = TrPartSubsAdj(zungl.paldic(1), zungl.paldic(0), zungl.paldic(2), 0).part;
  const int before1 = TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0).part;
  const int before2 = TrPartValSubsAdj(zungl.paldic(-2), zungen::Palabra(-3), zungl.paldic(-1), 0).part;
  const bool participle1 = CatalanVerb(zungl.paldic(-1), true);
  const bool verb2 = CatalanVerb(zungl.paldic(-2), false);
  const bool verb3 = CatalanVerb(zungen::Palabra(-3), false);
  const bool verb4 = CatalanVerb(zungen::Palabra(-4), false);

  // alguno de ellos: a partitive, translated as the indefinite it is.
  if (zungl.paldic(1) == "de") return NO;

  // A Catalan noun that translates a Spanish form only a verb spells is
  // that verb's form (¿quieres alguna?: vols, not the plural of vol, the
  // flight).
  const auto source_verb = [](long k) {
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (source.empty()) return false;
    zungen::ByRef reading;
    return TrPart(source, 0).part == 0 && TrEsVb(source, reading.a({"", 0, 0, 0, ""}));
  };
  const bool noun1 = (before1 & 255) == host::PART_SUBS && !source_verb(-1);
  const bool noun2 = (before2 & 255) == host::PART_SUBS && !source_verb(-2);
  const bool next_not_noun = (next & 255) != host::PART_SUBS;
  long n = 0;
  if ((NoBack(3) && verb2 && noun1) || (NoBack(4) && verb3 && verb2 && noun1)) {
    n = 2;  // no tengo libro alguno
  } else if ((NoBack(4) && verb3 && noun2 && (before1 == host::PART_ADJ || participle1)) ||
             (NoBack(5) && verb4 && verb3 && noun2 && (before1 == host::PART_ADJ || participle1))) {
    n = 3;  // no tengo libro nuevo alguno
  } else if (noun1 && next_not_noun) {
    n = 2;  // sin duda alguna
  } else if (noun2 && (before1 & 255) == host::PART_ADJ && next_not_noun) {
    n = 3;
  } else {
    // alguno standing alone as a verb's object counts a noun left out (¿tienes
    // alguno?: en tens algun?).
    PutPartitiveEn();
    return NO;
  }

  // "cap" stands inside the sentence: only a trigger written all in
  // capitals carries its case over.
  const int tl = zungl.infcomplact.tipoletra == host::TL_TODOMAYUS ? host::TL_TODOMAYUS : host::TL_TODOMINUS;
  // A noun phrase that opens the text has no word to put "cap" after.
  if (!zungen::DamePalabra(-n)) return NO;
  InsertAfter("cap", tl);
  zungen::DamePalabra(n + 1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);
  return SI;
}

bool TrReCuantos() {
  // After unos or unas it is no relative but a few: unos cuantos vecinos,
  // uns quants veïns; unas cuantas veces, unes quantes vegades.
  if (const std::string before = host::LCase(zungen::PalabraOri(-1)); before == "unos" || before == "unas") {
    WriteCurrent(zungl.paldic(0) == "cuantos" ? "quants" : "quantes");
    return SI;
  }
  long noun = 0, adjective = 0, verb = 0;
  for (long i = 1; i <= 4; ++i) {
    const std::string word = zungen::Palabra(i);
    const int part = SpanishClass(word);
    if ((part & 255) == host::PART_SUBS || (part & 255) == host::PART_SUBSADJ) {
      noun = i;
    } else if (part == host::PART_ADJ) {
      adjective = i;
    } else if (IsWeakPronoun(word, part)) {
      continue;
    } else if ((part & 255) == host::PART_VERB) {
      verb = i;
    } else {
      break;
    }
  }
  if (noun == 0 || verb == 0) return NO;
  const long last = std::max(noun, adjective);

  WriteCurrent(zungl.paldic(0) == "cuantos" ? "tots els" : "totes les");
  for (long i = 1; i <= last; ++i) {
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    const TradMecResult translation = TradMecTrad(NO);
    // A word no dictionary holds keeps its text; a verb rule that wrote the
    // word has left it as it wants it.
    if (!translation.text.empty() && !translation.EsRegla) WriteCurrent(translation.text);
  }
  if (verb > last) {
    // "que" opens the clause: before the weak pronouns that go with its
    // verb (cuantas veces te vi: totes les vegades que et vaig veure), which
    // the next steps translate with the verb.
    InsertAfter("que", zungl.infcomplact.tipoletra);
    zungen::DamePalabra(1);
  } else {
    zungen::DamePalabra(verb - last - 1);
    InsertAfter("que", zungl.infcomplact.tipoletra);
    zungen::DamePalabra(last - verb + 2);
  }
  zuncorr::CoInfCompl();
  return SI;
}

bool TrReCuantoTanto() {
  const PartFlexio next = TrPartSubsAdj(zungl.paldic(1), zungl.paldic(0), zungl.paldic(2), 0);
  const bool infinitive =
      TrVerTipoVbCas(zungl.paldic(1), 0, host::VB_INF, "", "", SI, 0, 0, host::TIPOVB_NORMAL);

  if (zungl.paldic(0) == "cuanto" && zungl.paldic(-1) == "en" && zungl.paldic(1) == "a") {
    for (long i = 2; i <= 5; ++i) {
      if (!host::LowersTo(zungen::Palabra(i), "se") || !host::LowersTo(zungen::Palabra(i + 1), "refiere")) continue;
      zungen::DamePalabra(i);
      zungen::ModificaPalabra("", host::MODO_BORRAR);
      zungen::ModificaPalabra("", host::MODO_BORRAR);
      zungen::DamePalabra(-i);
      const int tl = zuncorr::VerMayuscula(zungl.paltext(-1) + " " + zungl.paltext(0) + " " + zungl.paltext(1));
      zungl.sustfrfin = 1;
      zungl.sustfrnumpals = 3;
      zungl.sustfrcorr = "pel que fa a";
      // The cursor ends on "a": a word already Catalan that no Spanish
      // rule may take again.
      ReplaceRun(zuncorr::PonMayuscula(zungl.sustfrcorr, tl), true);
      return SI;
    }
    return NO;
  }

  if (!((LowClass(next) == host::PART_SUBS && next.flexio == host::FLX_MSIN) || infinitive)) return NO;
  WriteCurrent(zungl.paldic(0) == "tanto" ? "tant" : "quant");
  zuncorr::ModiPalabra("de", host::MODO_INSERTAR);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  return SI;
}

bool TrReCualquiera() {
  zungl.sustfrcorr.clear();
  const std::string possessive = zungen::Palabra(3);
  const PartFlexio noun = TrPart(host::LCase(zungen::PalabraEnLista(4)), 0);
  const std::string lower_possessive = host::LCase(possessive);
  const bool singular = zungl.paldic(2) == "sea" && lower_possessive == "su";
  const bool plural = zungl.paldic(2) == "sean" && lower_possessive == "sus";
  // After the possessive a noun-or-adjective word is the noun (sus motivos).
  const bool is_noun = LowClass(noun) == host::PART_SUBS || LowClass(noun) == host::PART_SUBSADJ;
  if (zungl.paldic(1) != "que" || !(singular || plural) || !is_noun) return NO;

  const int row = ConcessiveRow(zungl.paldic(0) == "cualesquiera", noun.flexio);
  zungl.sustfrfin = 3;
  zungl.sustfrnumpals = 4;
  if (row < 0) return NO;
  zungl.sustfrcorr = kConcessives[row][zungl.modalitat == "c" ? 0 : 1];
  const int tl = zuncorr::VerMayuscula(zungl.paltext(0) + " " + zungl.paltext(1) + " " + zungl.paltext(2) + " " +
                                       possessive);
  // The cursor ends on the possessive, which is Catalan already; the noun
  // comes next.
  ReplaceRun(zuncorr::PonMayuscula(zungl.sustfrcorr, tl), true);
  return SI;
}

// How many source words back, in its sentence and the one before, a plural
// noun that cada uno shares out is sought.
constexpr long kSharedOutReach = 30;

// A plural noun stands before in the sentence or the one before it: cada
// uno is each of them, cadascun, whether things or people (tengo tres
// libros y cada uno cuesta diez euros: cadascun costa; los alumnos
// llegaron y cada uno se sentó: cadascun es va asseure).
bool SharedOutPluralBefore() {
  return WalkBackOverSource(-1, kSharedOutReach, [](long, const std::string& source) -> std::optional<bool> {
    const PartFlexio word = TrPart(source, 0);
    if (LowClass(word) == host::PART_SUBS && (word.flexio == host::FLX_MPLU || word.flexio == host::FLX_FPLU))
      return true;
    return std::nullopt;
  });
}

bool EachOneOfPeople() {
  if (zungl.paldic(0) != "cada" || !host::EqualIgnoringCase(zungl.paltext(1), "uno") || host::LineEndAfter(0) ||
      host::LineEndAfter(1))
    return false;
  // After a noun, or after a comma that follows one, it shares that noun's
  // things out (un libro cada uno; tres libros, cada uno con su tapa).
  const auto class_at = [](long k) { return TrPart(host::LCase(zungen::PalabraOri(k)), 0).part & 255; };
  const auto noun_at = [&class_at](long k) { return class_at(k) == host::PART_SUBS; };
  // A noun after a preposition, alone or after its determiner, says where
  // or when, and shares out nothing (en esta casa cada uno hace lo que
  // quiere: en aquesta casa cadascú fa el que vol).
  const auto after_preposition = [&class_at](long k) {
    const int before = class_at(k - 1);
    if (before == host::PART_PREP) return true;
    return (before == host::PART_DET || before == host::PART_ART) && class_at(k - 2) == host::PART_PREP;
  };
  if ((noun_at(-1) && !after_preposition(-1)) || (zungen::Palabra(-1) == "," && noun_at(-2))) return false;
  if (SharedOutPluralBefore()) return false;
  const std::string next = zungl.paldic(2);
  if (next.empty()) return false;
  if (IsWeakPronoun(next, TrPart(next, 0).part)) return true;
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  return TrEsVb(next, reading);
}

bool TrReCada() {
  if (!EachOneOfPeople()) return NO;
  zungl.sustfrfin = 1;
  zungl.sustfrnumpals = 2;
  ReplaceRun(zuncorr::PonMayuscula("cadascú", zungl.infcomplact.tipoletra), /*to_last_word=*/true);
  return SI;
}

}  // namespace zuntrad
