// Adjectives and adverbs whose Catalan form depends on their neighbours.
// Spanish "mal" is both the adverb (Catalan "malament") and the shortened
// adjective before a noun (Catalan "mal" too); "mala" without a noun is the
// full adjective "dolenta"; "muy" in a negative clause is "gaire"; "harto"
// before an adjective is a degree adverb ("força").
#include "zuntrad/rules_adjectives.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

bool Central() { return zungl.modalitat == "c"; }

// The next word read as noun or adjective between the current word and the
// word after it.
int NextNounOrAdjective() { return TrPartSubsAdj(zungl.paldic(1), zungl.paldic(0), zungl.paldic(2), 0).part; }

// A verb analysis that nobody reads back: only the answer counts.
bool IsSpanishVerb(std::string_view pal) {
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  return TrEsVb(pal, reading) == SI;
}
bool IsCatalanVerb(std::string_view pal) {
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  return TrEsVbVal(pal, reading) == SI;
}

// The next word is a Spanish past participle (mal / harto cansado).
bool ParticipleNext() {
  return TrVerTipoVbCas(zungl.paldic(1), 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI;
}

// The full forms of "mala" and its plurals, by whether a noun follows and
// by the variety.
struct BadForm {
  std::string_view spanish, before_noun, central, other;
};
constexpr BadForm kBadForms[] = {
    {"mala", "mala", "dolenta", "roïna"},
    {"malas", "males", "dolentes", "roïnes"},
    {"malos", "mals", "dolents", "roïns"},
};

// The Spanish words after which mal is the noun, harm or pain, whatever
// word stands before it in Catalan: the forms of haber that say there is
// (no hay mal en ello: no hi ha mal en això; no hubo mal: no hi va haver
// mal) and the quantifiers that are no adverbs of degree (hace mucho mal: fa
// molt mal; tanto mal; but muy mal, tan mal, bastante mal: molt malament).
constexpr std::string_view kBeforeTheNounMal[] = {
    "haber", "habrá", "habría", "había", "hay", "haya",
    "hubiera", "hubiese", "hubo", "mucho", "poco", "tanto",
};
static_assert(std::ranges::is_sorted(kBeforeTheNounMal));

// The Spanish pronouns of a thing done after which mal is the adverb, though
// Catalan says them with a noun (escribió algo mal: va escriure alguna cosa
// malament; no hizo nada mal: no va fer res malament).
constexpr std::string_view kBeforeTheAdverbMal[] = {"algo", "nada"};
static_assert(std::ranges::is_sorted(kBeforeTheAdverbMal));

// The Spanish nouns that are adverbs too, which the dictionary reads first
// as the adverb: after mala they are the noun (mala tarde: mala tarda).
constexpr std::string_view kNounsAlsoAdverbs[] = {"mañana", "tarde"};
static_assert(std::ranges::is_sorted(kNounsAlsoAdverbs));

// Writes `word` and answers SI when a place name follows.
bool BeforePlaceName(std::string_view word) {
  if ((TrPart(zungl.paldic(1), 0).part & host::PART_TOP) != host::PART_TOP) return NO;
  WriteCurrent(word);
  return SI;
}

}  // namespace

bool TrReMal() {
  // A word after a line end is on another line, in a list of messages
  // another message: the verb of the next line is no verb mal goes with.
  const bool next_line = host::LineEndAfter(0);
  const int next = next_line ? 0 : NextNounOrAdjective() & 255;
  if (next == host::PART_SUBS || next == host::PART_VERB) return SI;  // mal humor
  if (!next_line && IsSpanishVerb(zungl.paldic(1))) return SI;         // mal hecho
  const std::string source_before = host::LCase(zungen::PalabraOri(-1));
  if (std::ranges::binary_search(kBeforeTheNounMal, source_before)) return SI;
  if (std::ranges::binary_search(kBeforeTheAdverbMal, source_before)) {
    WriteCurrent("malament");
    return SI;
  }
  const int before = TrPartVal(zungl.paldic(-1), 0).part;
  // An adjective after an article or a determiner opens a noun phrase that
  // mal stands in, whatever word it goes before (el primer mal commit).
  const int two_before = TrPartVal(zungl.paldic(-2), 0).part & 255;
  if (before == host::PART_ADJ && (two_before == host::PART_ART || two_before == host::PART_DET)) return SI;
  if (before == host::PART_ADV || before == host::PART_ADJ || (before & 255) == host::PART_VERB ||
      IsCatalanVerb(zungl.paldic(-1))) {
    WriteCurrent("malament");  // ho va fer malament
  }
  return SI;
}

bool TrReMalaEtc() {
  const bool noun_next = (NextNounOrAdjective() & 255) == host::PART_SUBS ||
                         (!host::LineEndAfter(0) && host::InListLowered(zungl.paldic(1), kNounsAlsoAdverbs));
  for (const BadForm& form : kBadForms) {
    if (form.spanish != zungl.paldic(0)) continue;
    WriteCurrent(noun_next ? form.before_noun : Central() ? form.central : form.other);
    return SI;
  }
  return NO;
}

bool TrReMuy() {
  if (!Central() || !HaySiNo()) return NO;
  WriteCurrent("gaire");
  return SI;
}

bool TrReHarto() {
  const int next = TrPart(zungl.paldic(1), 0).part;
  const bool participle = ParticipleNext();  // asked on every call: it refills the kept analysis
  if (next != host::PART_ADJ && (next & 255) != host::PART_SUBSADJ && !participle) return NO;
  WriteCurrent(Central() ? "força" : "molt");
  return SI;
}

namespace {

// The Spanish verbs after which lista is the adjective listo, ready (la
// cena está lista: el sopar està llest; ¿estás lista?: estàs llesta), and
// the adverbs that may stand between (ya está lista, está casi lista).
constexpr std::string_view kVerbsOfReady[] = {"estar", "quedar"};
constexpr std::string_view kAdverbsBeforeReady[] = {"casi", "muy", "todavía", "todo", "ya"};
static_assert(std::ranges::is_sorted(kVerbsOfReady) && std::ranges::is_sorted(kAdverbsBeforeReady));

// The Spanish word `offset` places from the cursor is a form of one of
// `verbs` (sorted infinitives), on the cursor's line.
bool SpanishVerbAt(long offset, std::span<const std::string_view> verbs) {
  if (host::LineEndAfter(offset)) return false;
  zungen::ByRef reading;
  if (TrEsVb(host::LCase(zungen::PalabraOri(offset)), reading.a({"", 0, 0, 0, ""})) != SI) return false;
  return host::InListLowered(reading.Unpack<5>()[4].TextOr(), verbs);
}
bool VerbOfReadyAt(long offset) { return SpanishVerbAt(offset, kVerbsOfReady); }

// The Spanish verbs that leave or have their object ready, lista right after
// them and before the object's article or determiner (deja lista la cena:
// deixa llest el sopar; tengo listas las maletas).
constexpr std::string_view kVerbsThatLeaveReady[] = {"dejar", "tener"};
static_assert(std::ranges::is_sorted(kVerbsThatLeaveReady));

bool ReadyBeforeTheObject() {
  if (!SpanishVerbAt(-1, kVerbsThatLeaveReady) || host::LineEndAfter(0)) return false;
  const int next = TrPart(host::LCase(zungen::PalabraOri(1)), 0).part & 255;
  return next == host::PART_ART || next == host::PART_DET;
}

}  // namespace

bool TrReLista() {
  const bool adverb_between =
      host::InListLowered(zungen::PalabraOri(-1), kAdverbsBeforeReady) && !host::LineEndAfter(-1);
  if (!VerbOfReadyAt(-1) && !(adverb_between && VerbOfReadyAt(-2)) && !ReadyBeforeTheObject()) return NO;
  WriteCurrent(zungl.paldic(0) == "listas" ? "llestes" : "llesta");
  return SI;
}

namespace {

// The Spanish verbs and the adverbs of degree after which mono is the
// adjective, cute (es mono, parece mona; muy mono, tan mona, qué monos).
constexpr std::string_view kVerbsBeforeCute[] = {"estar", "parecer", "ser"};
constexpr std::string_view kDegreeBeforeCute[] = {"bastante", "muy", "más", "qué", "super", "súper", "tan"};
static_assert(std::ranges::is_sorted(kVerbsBeforeCute) && std::ranges::is_sorted(kDegreeBeforeCute));

// The superlatives are the adjective wherever they stand (está monísima:
// està bufoníssima).
struct CuteForm {
  std::string_view spanish, catalan;
  bool superlative = false;
};
constexpr CuteForm kCuteForms[] = {
    {"mona", "bufona"},   {"monas", "bufones"}, {"mono", "bufó"}, {"monos", "bufons"},
    {"monísima", "bufoníssima", true}, {"monísimas", "bufoníssimes", true},
    {"monísimo", "bufoníssim", true},  {"monísimos", "bufoníssims", true},
};
static_assert(std::ranges::is_sorted(kCuteForms, {}, &CuteForm::spanish));

// The words after which rico, rica are the taste of food, bo, bona: estar,
// and quedar and salir of a dish as it turns out, and, between the verb
// and the adjective, the adverbs of degree and time (la sopa está rica: la
// sopa és bona; al día siguiente está todavía más rica: l'endemà és encara
// més bona; queda muy rico con chocolate: queda molt bo amb xocolata; te
// saldrá riquísimo: et sortirà boníssim); with ser it is wealth (es rico:
// és ric).  quedarse rico is becoming wealthy (se quedó rico: es va quedar
// ric).
constexpr std::string_view kVerbsOfTaste[] = {"estar", "quedar", "salir"};
constexpr std::string_view kQuedar[] = {"quedar"};
static_assert(std::ranges::is_sorted(kVerbsOfTaste));
constexpr std::string_view kAdverbsBeforeTasty[] = {"aún", "bastante", "muy", "más", "todavía"};
static_assert(std::ranges::is_sorted(kAdverbsBeforeTasty));
constexpr CuteForm kTastyForms[] = {
    {"rica", "bona"},   {"ricas", "bones"}, {"rico", "bo"},   {"ricos", "bons"},
    {"riquísima", "boníssima"}, {"riquísimas", "boníssimes"}, {"riquísimo", "boníssim"}, {"riquísimos", "boníssims"},
};
static_assert(std::ranges::is_sorted(kTastyForms, {}, &CuteForm::spanish));

}  // namespace

namespace {

// The Spanish nouns of water, of a drink or a dish, which templado tells
// lukewarm, tebi, where the dictionary's temperat is of a climate or a
// person's temper (el agua templada: l'aigua tèbia; un clima templado: un
// clima temperat).
constexpr std::string_view kLukewarmThings[] = {
    "agua", "baño", "biberón", "café", "caldo", "comida", "ducha", "infusión", "leche", "plato", "sopa", "tortilla",
    "té",
};
static_assert(std::ranges::is_sorted(kLukewarmThings));
constexpr CuteForm kLukewarmForms[] = {
    {"templada", "tèbia"}, {"templadas", "tèbies"}, {"templado", "tebi"}, {"templados", "tebis"},
};
static_assert(std::ranges::is_sorted(kLukewarmForms, {}, &CuteForm::spanish));

}  // namespace

bool TrReTemplado() {
  const CuteForm* form = FindSorted(kLukewarmForms, zungl.paldic(0), &CuteForm::spanish);
  if (form == nullptr) return NO;
  // The noun it qualifies, right before it or before its verb and article
  // (sirva la sopa templada; la leche debe estar templada).
  for (long at = -1; at >= -4 && !host::LineEndAfter(at); --at) {
    const std::string before = host::LCase(zungen::PalabraOri(at));
    if (before.empty()) return NO;
    if (!host::InList(before, kLukewarmThings)) continue;
    WriteCurrent(form->catalan);
    return SI;
  }
  return NO;
}

bool TrReRico() {
  const CuteForm* form = FindSorted(kTastyForms, zungl.paldic(0), &CuteForm::spanish);
  if (form == nullptr) return NO;
  long at = -1;
  while (at > -3 && !host::LineEndAfter(at) &&
         host::InListLowered(zungen::PalabraOri(at), kAdverbsBeforeTasty))
    --at;
  if (!SpanishVerbAt(at, kVerbsOfTaste)) return NO;
  if (SpanishVerbAt(at, kQuedar)) {
    long pronoun = at - 1;  // past the va of a past the translation put in
    while (pronoun > at - 3 && zungen::PalabraOri(pronoun).empty() && !zungen::Palabra(pronoun).empty()) --pronoun;
    if (host::EqualIgnoringCase(zungen::PalabraOri(pronoun), "se") ||
        host::LCase(zungen::PalabraOri(at)).ends_with("se"))
      return NO;
  }
  WriteCurrent(form->catalan);
  return SI;
}

bool TrReMono() {
  const CuteForm* form = FindSorted(kCuteForms, zungl.paldic(0), &CuteForm::spanish);
  if (form == nullptr) return NO;
  if (form->superlative) {
    WriteCurrent(form->catalan);
    return SI;
  }
  if (host::LineEndAfter(-1)) return NO;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  const bool degree = host::InList(before, kDegreeBeforeCute);
  // Right after a noun it is that noun's adjective (un chico mono: un noi
  // bufó; una chica mona: una noia bufona).
  const int part = before.empty() ? 0 : TrPart(before, 0).part & 255;
  const bool after_noun = part == host::PART_SUBS || part == host::PART_SUBSADJ;
  if (!degree && !after_noun && !SpanishVerbAt(-1, kVerbsBeforeCute)) return NO;
  WriteCurrent(form->catalan);
  return SI;
}

namespace {

// liado of a person who has too much to do is enfeinat (estoy muy liado esta
// semana: estic molt enfeinat aquesta setmana); of a thing, or of a person
// with another (está liado con su vecina), it stays embolicat, which the
// dictionary gives.  The forms of estar that only a person's subject takes,
// the first and second persons no third person shares (estaba, esté are
// also of el asunto), and the pronouns of a person before one of its third
// persons.
constexpr std::string_view kEstarOfAPerson[] = {
    "estabais", "estabas", "estamos", "estaremos", "estarás", "estaré", "estaréis", "estaríais", "estaríamos",
    "estarías", "estemos", "estoy", "estuve", "estuvierais", "estuvieras", "estuvimos", "estuviste",
    "estuvisteis", "estuviéramos", "estábamos", "estáis", "estás", "estéis", "estés",
};
constexpr std::string_view kEstar[] = {"estar"};
constexpr std::string_view kPersonSubjects[] = {"ella", "ellas", "ellos", "usted", "ustedes", "él"};
// The forms of haber of the first and second persons, before estado.
constexpr std::string_view kHaberOfAPerson[] = {"habéis", "has", "he", "hemos"};
// The adverbs of degree and time that may stand between estar and liado
// (estoy muy liado, estoy un poco liado, ya estás liado).
constexpr std::string_view kAdverbsBeforeBusy[] = {"algo",  "bastante", "demasiado", "muy", "más", "poco",
                                                   "super", "súper",    "tan",       "todavía", "un", "ya"};
static_assert(std::ranges::is_sorted(kEstarOfAPerson) && std::ranges::is_sorted(kPersonSubjects));
static_assert(std::ranges::is_sorted(kHaberOfAPerson) && std::ranges::is_sorted(kAdverbsBeforeBusy));
constexpr CuteForm kBusyForms[] = {
    {"liada", "enfeinada"}, {"liadas", "enfeinades"}, {"liado", "enfeinat"}, {"liados", "enfeinats"},
    {"liadísima", "enfeinadíssima", true}, {"liadísimas", "enfeinadíssimes", true},
    {"liadísimo", "enfeinadíssim", true},  {"liadísimos", "enfeinadíssims", true},
};
static_assert(std::ranges::is_sorted(kBusyForms, {}, &CuteForm::spanish));
// The superlatives, which the dictionary lacks, of a thing or elsewhere:
// embolicadíssim (un asunto liadísimo: un assumpte embolicadíssim).
constexpr CuteForm kTangledSuperlatives[] = {
    {"liadísima", "embolicadíssima"}, {"liadísimas", "embolicadíssimes"},
    {"liadísimo", "embolicadíssim"},  {"liadísimos", "embolicadíssims"},
};
static_assert(std::ranges::is_sorted(kTangledSuperlatives, {}, &CuteForm::spanish));

// The Spanish word `offset` places from the cursor, lower-cased, on the
// cursor's line; "" beyond it.
std::string SourceOnLine(long offset) {
  return host::LineEndAfter(offset) ? std::string() : host::LCase(zungen::PalabraOri(offset));
}

// estar, `offset` places from the cursor, has a person for its subject.
bool EstarOfAPerson(long offset) {
  const std::string verb = SourceOnLine(offset);
  if (std::ranges::binary_search(kEstarOfAPerson, std::string_view(verb))) return true;
  if (verb == "estado") return std::ranges::binary_search(kHaberOfAPerson, std::string_view(SourceOnLine(offset - 1)));
  return SpanishVerbAt(offset, kEstar) &&
         std::ranges::binary_search(kPersonSubjects, std::string_view(SourceOnLine(offset - 1)));
}

}  // namespace

bool TrReLiado() {
  const CuteForm* form = FindSorted(kBusyForms, zungl.paldic(0), &CuteForm::spanish);
  if (form == nullptr) return NO;
  long at = -1;
  while (at > -3 && std::ranges::binary_search(kAdverbsBeforeBusy, std::string_view(SourceOnLine(at)))) --at;
  // With no adverb of degree, liado con is bound up with someone, and the
  // plural alone is a couple's (estamos liados); the superlative is busy
  // after a person's estar wherever it stands (estoy liadísimo).
  const bool plural = form->spanish.ends_with('s');
  const bool busy =
      EstarOfAPerson(at) && (form->superlative || at != -1 || (!plural && SourceOnLine(1) != "con"));
  if (!busy) {
    if (!form->superlative) return NO;
    WriteCurrent(FindSorted(kTangledSuperlatives, form->spanish, &CuteForm::spanish)->catalan);
    return SI;
  }
  WriteCurrent(form->catalan);
  return SI;
}

bool TrReMedia() {
  if (BeforePlaceName("mig")) return SI;
  // Before a feminine noun it halves, the adjective (media cebolla: mitja
  // ceba; compré media sandía: mitja síndria), with no determiner before
  // it, which makes it the average (una media aritmética: una mitjana
  // aritmètica; la media anual).
  if (!host::LineEndAfter(0)) {
    const PartFlexio next = TrPart(zungl.paldic(1), 0);
    const int next_class = next.part & 255;
    const std::string before = host::LineEndAfter(-1) ? "" : host::LCase(zungen::PalabraOri(-1));
    const bool determiner_before = std::ranges::binary_search(kSpanishFeminineDeterminers, std::string_view(before));
    if (next.flexio == host::FLX_FSIN && !determiner_before &&
        (next_class == host::PART_SUBS || next_class == host::PART_SUBSADJ)) {
      WriteCurrent("mitja");
      return SI;
    }
  }
  // Elsewhere after a feminine noun it is the adjective of the middle or the
  // average (la clase media: la classe mitjana; la temperatura media es alta:
  // la temperatura mitjana és alta), not a form of mediar; before a
  // participle it may halve that (la puerta media abierta), left to the
  // dictionary.
  if (host::LineEndAfter(-1) || ParticipleNext()) return NO;
  const PartFlexio noun = TrPartVal(zungl.paldic(-1), 0);
  if ((noun.part & 255) != host::PART_SUBS || noun.flexio != host::FLX_FSIN) return NO;
  WriteCurrent("mitjana");
  return SI;
}

bool TrReMedio() {
  // After a masculine noun medio is the adjective of the middle or the
  // average, mitjà (el salario medio: el salari mitjà), not the half, mig;
  // before an adjective or a participle it may halve that (un plato medio
  // lleno: un plat mig ple), left to the dictionary.  The adjective agrees
  // with the Catalan noun, which may be feminine (el tamaño medio: la mida
  // mitjana).  Before a noun it halves that noun, after a verb whose
  // Catalan spells a noun too (compra medio kilo: compra mig quilo, not the
  // noun compra).
  const int next = LowClass(TrPart(zungl.paldic(1), 0));
  if (host::LineEndAfter(-1) || ParticipleNext() || next == host::PART_ADJ || next == host::PART_SUBSADJ ||
      (!host::LineEndAfter(0) && next == host::PART_SUBS))
    return NO;
  const PartFlexio noun = TrPartVal(zungl.paldic(-1), 0);
  if ((noun.part & 255) != host::PART_SUBS || (noun.flexio != host::FLX_MSIN && noun.flexio != host::FLX_FSIN))
    return NO;
  WriteCurrent(noun.flexio == host::FLX_FSIN ? "mitjana" : "mitjà");
  return SI;
}

bool TrReToda() { return BeforePlaceName("tot"); }

namespace {

// The feminine forms of izquierdo and derecho, which the dictionary reads as
// the nouns of the side (a la izquierda: a l'esquerra), and the masculine
// Catalan adjective each takes after a noun that is masculine in Catalan.
struct SideForm {
  std::string_view spanish, catalan;
  int flexio;  // the Catalan noun's inflection
};
constexpr SideForm kSideForms[] = {
    {"derecha", "dret", host::FLX_MSIN},
    {"derechas", "drets", host::FLX_MPLU},
    {"izquierda", "esquerre", host::FLX_MSIN},
    {"izquierdas", "esquerres", host::FLX_MPLU},
};
static_assert(std::ranges::is_sorted(kSideForms, {}, &SideForm::spanish));

// The side after la or las and a y or o that join it to the side of a noun
// masculine in Catalan, a noun it leaves out (la muñeca izquierda y la
// derecha: el canell esquerre i el dret): the Catalan written two words back
// is the masculine side of the same number.
bool SideOfANounLeftOut(const SideForm& form) {
  for (long k = -3; k <= -1; ++k)
    if (host::LineEndAfter(k)) return false;
  const bool plural = form.flexio == host::FLX_MPLU;
  if (host::LCase(zungen::PalabraOri(-1)) != (plural ? "las" : "la")) return false;
  if (!host::InListLowered(zungen::PalabraOri(-2), kSpanishJoiningConjunctions)) return false;
  const std::string side = host::LCase(zungen::Palabra(-3));
  return std::ranges::any_of(kSideForms,
                             [&](const SideForm& f) { return f.catalan == side && f.flexio == form.flexio; });
}

// The Spanish ordinals whose feminine is a noun of its own as well (la
// octava, the octave; la décima, the tenth part), and the Catalan ordinal.
constexpr CuteForm kOrdinalsOfANoun[] = {
    {"décima", "desena"}, {"décimas", "desenes"}, {"octava", "vuitena"}, {"octavas", "vuitenes"}};
static_assert(std::ranges::is_sorted(kOrdinalsOfANoun, {}, &CuteForm::spanish));

}  // namespace

bool TrReOrdinalOfANoun() {
  if (host::LineEndAfter(0)) return NO;
  const CuteForm* form = FindSorted(kOrdinalsOfANoun, zungl.paldic(0), &CuteForm::spanish);
  if (form == nullptr || (TrPart(host::LCase(zungen::PalabraOri(1)), 0).part & 255) != host::PART_SUBS) return NO;
  WriteCurrent(form->catalan);
  return SI;
}

bool TrReSide() {
  // After a noun it is the adjective, which agrees with the Catalan noun
  // where that is masculine (la rodilla izquierda: el genoll esquerre; la
  // muñeca derecha: el canell dret); after a feminine one the dictionary's
  // form is the adjective's too (la mano derecha: la mà dreta).
  const SideForm* form = FindSorted(kSideForms, zungl.paldic(0), &SideForm::spanish);
  if (form == nullptr || host::LineEndAfter(-1)) return NO;
  if (SideOfANounLeftOut(*form)) {
    const std::string article = form->flexio == host::FLX_MPLU ? "els" : "el";
    const int tl = zuncorr::VerMayuscula(zungen::Palabra(-1));
    zungen::DamePalabra(-1);
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(article, tl), host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent(form->catalan);
    return SI;
  }
  const PartFlexio noun = TrPartVal(zungl.paldic(-1), 0);
  if ((noun.part & 255) != host::PART_SUBS || noun.flexio != form->flexio) return NO;
  WriteCurrent(form->catalan);
  return SI;
}

}  // namespace zuntrad
