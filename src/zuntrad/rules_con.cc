// The rule for the Spanish preposition "con".  Catalan says "amb", which
// dictionary translation gives; the rule handles the constructions where it
// does not: con solo + infinitive is només + gerund, the relative after con
// is amb què without the article, con o sin + noun puts "o sense" after the
// noun, and con + infinitive reads "de".
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/rules_particles.h"
#include "zuntrad/rules_prepositions.h"
#include "zuntrad/tradmec.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

bool IsSpanishInfinitive(std::string_view pal) {
  return TrVerTipoVbCas(pal, 0, host::VB_INF, "", "", SI, 0, 0, host::TIPOVB_NORMAL);
}

// The Spanish word is an infinitive with weak pronouns attached (mirarlo,
// dárselo): some tail of it, the shortest first, is a form whose entry's
// first target lemma is a weak pronoun, and what stands before the tail is
// an infinitive.  Only the first row each look-up finds is taken.  A
// dictionary may class the weak pronouns with the other pronouns; the
// infinitive before the tail keeps a strong pronoun from passing.
bool IsInfinitiveWithPronouns(const std::string& pal) {
  zungen::RSet forms(zungl.bd_oriflex_VeuOri);
  zungen::RSet lemmas(zungl.bd_metabas_IdOri);
  for (long k = static_cast<long>(pal.size()) - 1; k >= 1; --k) {
    forms.Seek({host::Mid(pal, k + 1)});
    if (forms.noesta) continue;
    lemmas.Seek({forms.f.At("IdOri")});
    if (lemmas.noesta) continue;
    const std::int64_t part = zungen::Int(lemmas, "Part");
    if (part != host::PART_PRFEBLE && (part & 255) != host::PART_PRON) continue;
    if (IsSpanishInfinitive(host::Left(pal, k))) return true;
  }
  return false;
}

// con solo mirar -> només mirant, con sólo decirlo -> només dient-ho: "solo"
// goes, and the verb becomes the gerund of its translation with the
// translation's pronouns.  The cursor ends on the gerund.
bool OnlyAndGerund() {
  if (zungl.paldic(1) != "solo" && zungl.paldic(1) != "sólo") return NO;
  const std::string verb = zungl.paldic(2);
  if (!IsSpanishInfinitive(verb) && !IsInfinitiveWithPronouns(verb)) return NO;
  WriteCurrent("només");
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  const std::string t = TradMecTrad(SI).text;
  // A verb the dictionary does not translate stays as written: there is no
  // lemma to take the gerund of.
  if (t.empty()) return SI;
  WriteCurrent(t);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  // The pronouns of the translation (dir-ho: "-ho") follow the gerund; they
  // are read off the word now at the cursor, the translation's last word.
  const std::string& written = zungl.paltext(0);
  const long hyphen = zungen::InStr(written, "-");
  const std::string gerund = TrVozFlex(host::VB_GER);
  // A lemma whose model gives no gerund keeps its translation.
  if (gerund.empty()) return SI;
  WriteCurrent(gerund + (hyphen > 0 ? host::Mid(written, hyphen) : std::string()));
  return SI;
}

bool NounOrDeterminer(std::string_view pal, std::string_view before, std::string_view after) {
  return LowClass(TrPartValSubsAdj(pal, before, after, 0)) == host::PART_SUBS ||
         LowClass(TrPartVal(pal, 0)) == host::PART_DET;
}

bool Adjective(std::string_view pal) {
  const int part = LowClass(TrPartVal(pal, 0));
  return part == host::PART_ADJ || part == host::PART_SUBSADJ;
}

// The Catalan words before "con" end a noun phrase: a noun or a determiner
// (la casa con), or one followed by an adjective (la casa blanca con).
bool NounOrDeterminerBefore() { return NounOrDeterminer(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0)); }
bool NounOrDeterminerThenAdjective() {
  return NounOrDeterminer(zungl.paldic(-2), zungen::Palabra(-3), zungl.paldic(-1)) && Adjective(zungl.paldic(-1));
}
bool NounThenAdjective() {
  return LowClass(TrPartValSubsAdj(zungl.paldic(-2), zungen::Palabra(-3), zungl.paldic(-1), 0)) == host::PART_SUBS &&
         LowClass(TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0)) == host::PART_ADJ;
}

// la casa con la que -> la casa amb què, la casa con que -> la casa amb què:
// the article goes and "que" takes the accent; after a person, before a
// comma too, the relative is qui (el amigo con el que vivo: l'amic amb qui
// visc; Juan, con el que trabajo: Juan, amb qui treballo).  The cursor ends
// on the relative.
bool WithWhich() {
  const bool article = TrEsArtDet(zungl.paldic(1)) == SI && zungl.paldic(2) == "que";
  const bool bare = zungl.paldic(1) == "que";
  if ((article || bare) && PersonJustBefore()) {
    WriteCurrent("amb");
    zungen::DamePalabra(1);
    if (article) zungen::ModificaPalabra("", host::MODO_BORRAR);
    zuncorr::CoInfCompl();
    WriteCurrent("qui");
    return SI;
  }
  if (article && zungl.paldic(-1) == "," && NounOrDeterminer(zungl.paldic(-2), zungen::Palabra(-3), ",")) {
    // After a comma the clause adds to the noun before it: the article and
    // qual (l'ordre touch, con la que crea: amb la qual crea).
    WriteCurrent("amb");
    ArticleAndQual();
    return SI;
  }
  if (article) {
    if (!NounOrDeterminerBefore() && !NounOrDeterminerThenAdjective()) return NO;
  } else if (bare) {
    if (!NounOrDeterminerBefore() && !NounThenAdjective()) return NO;
  } else {
    return NO;
  }
  WriteCurrent("amb");
  zungen::DamePalabra(1);
  if (article) zungen::ModificaPalabra("", host::MODO_BORRAR);
  zuncorr::CoInfCompl();
  WriteCurrent("què");
  return SI;
}

// con o sin azúcar -> amb sucre o sense; an opening ¿ or ¡ goes.  The cursor
// ends on "sense".
bool WithOrWithout() {
  if (zungl.paldic(1) != "o" || zungl.paldic(2) != "sin") return NO;
  if (LowClass(TrPartSubsAdj(zungen::Palabra(3), zungl.paldic(2), zungen::Palabra(4), 0)) != host::PART_SUBS) return NO;
  if (zungl.paldic(-1) == "¿" || zungl.paldic(-1) == "¡") {
    zungen::DamePalabra(-1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
  }
  WriteCurrent("amb");
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  late.TradMec(host::VBMissingArgument, host::VBMissingArgument);
  InsertAfter("o", zungl.infcomplact.tipoletra);
  zungen::DamePalabra(1);
  InsertAfter("sense", zungl.infcomplact.tipoletra);
  zungen::DamePalabra(1);
  return SI;
}

// The Spanish verbs whose complement con + infinitive keeps amb in Catalan
// (sueño con volver: somio amb tornar; cuento con llegar: compto amb arribar).
constexpr std::string_view kVerbsOfCon[] = {"conformar", "contar", "soñar"};
static_assert(std::ranges::is_sorted(kVerbsOfCon));

// The Spanish word before con is a form of one of kVerbsOfCon.
bool VerbOfConBefore() {
  if (host::LineEndAfter(-1)) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (before.empty()) return false;
  zungen::ByRef verb;
  if (!TrEsVb(before, verb.a({"", 0, 0, 0, ""}))) return false;
  return std::ranges::binary_search(kVerbsOfCon, verb.Unpack<5>()[4].TextOr(""));
}

// con comer, con decirlo -> de menjar, de dir-ho.  A conjugated verb gives NO
// (and so does a form the verb analysis takes as conjugated even when it could
// also be an infinitive with pronouns), and so does the con a verb before it
// asks for.
bool OfInfinitive() {
  const std::string next = zungl.paldic(1);
  zungen::ByRef verb;
  std::string person;
  if (TrEsVb(next, verb.a({"", 0, 0, 0, ""}))) {
    person = verb.Unpack<5>()[0].TextOr("");
  } else {
    zungen::ByRef with_pronouns;
    if (!TrEsVbPron(next, with_pronouns.a({""}))) return NO;
    person = with_pronouns.Unpack<1>()[0].TextOr("");
  }
  if (host::UCase(person) != host::VB_INF || VerbOfConBefore()) return NO;
  WriteCurrent("de");
  return SI;
}

}  // namespace

bool TrReCon() { return OnlyAndGerund() || WithWhich() || WithOrWithout() || OfInfinitive(); }

}  // namespace zuntrad
