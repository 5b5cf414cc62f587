// Rules for the Spanish prepositions hacia, hasta, tras, entre, por, sin,
// sobre and para, and for the conjunction u.  Several Catalan prepositions
// are two words (cap a, fins a, darrere de, per a), and before a relative
// clause the Catalan writes the article and "qual": entre els quals, cap a
// la qual, per què.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/letter_names.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/rules_determiners.h"
#include "zuntrad/rules_particles.h"
#include "zuntrad/rules_prepositions.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The preposition becomes `first` and `second` (inserted after it, in the
// pattern `tl`) before the relative: hacia los que -> cap a els quals.
void TwoWordsAndQual(std::string_view first, std::string_view second, int tl) {
  WriteCurrent(first);
  InsertAfter(second, tl);
  zungen::DamePalabra(1);
  ArticleAndQual();
}

// The preposition becomes `first`, and `second` is inserted after it in the
// pattern `tl`; the cursor ends on the inserted word.
void TwoWords(std::string_view first, std::string_view second, int tl) {
  WriteCurrent(first);
  InsertAfter(second, tl);
  zungen::DamePalabra(1);
}

// "a" after "cap": in capitals after HACIA, in small letters otherwise
// (Hacia -> Cap a).
int CaseAfterCap() {
  return zungl.infcomplact.tipoletra == host::TL_TODOMAYUS ? host::TL_TODOMAYUS : host::TL_TODOMINUS;
}
// "a" after "fins": the pattern of "hasta", but small after an initial
// capital (Hasta -> Fins a).
int CaseAfterFins() {
  return zungl.infcomplact.tipoletra == host::TL_PRIMERAMAYUS ? host::TL_TODOMINUS : zungl.infcomplact.tipoletra;
}

// Forms of medio, which are also forms of mediar and an adverb: after
// hasta they are half of the noun after them (hasta media hora: fins a
// mitja hora; hasta medio litro: fins a mig litre).
constexpr std::string_view kHalfForms[] = {"media", "medias", "medio", "medios"};

// The Spanish nouns of a time, which hasta after an adverb still reaches as
// a preposition (estaré aquí hasta la noche: fins a la nit), where before
// anything else it is even (aquí hasta los niños trabajan: fins i tot).
constexpr std::string_view kTimesReached[] = {"amanecer", "año",      "día",    "fin",     "final",  "hora",
                                              "invierno", "madrugada", "mañana", "mediodía", "mes",    "momento",
                                              "noche",    "otoño",    "primavera", "semana", "tarde",  "verano"};
static_assert(std::ranges::is_sorted(kTimesReached));

// The Spanish words after hasta name a time it reaches: a month, a weekday
// or a noun of kTimesReached after an article, or the hours (las cinco).
bool TimeReachedAfter() {
  const std::string& next = zungl.paldic(1);
  if (host::InList(next, kSpanishMonths)) return true;
  if (next != "el" && next != "la" && next != "las" && next != "los") return false;
  if (host::LineEndAfter(1)) return false;
  const std::string& noun = zungl.paldic(2);
  if (next == "las" && (host::InList(noun, kSpanishNumerals) || host::IsNumeric(noun))) return true;
  return host::InList(noun, kSpanishWeekdays) || host::InList(noun, kTimesReached);
}

// The Spanish nouns of a place, an edge or a degree that hasta reaches as a
// preposition even opening its sentence (hasta la plaza hay un kilómetro:
// fins a la plaça; hasta el punto de: fins al punt de), and the adjectives
// of the next or the last time (hasta la próxima: fins a la pròxima).
constexpr std::string_view kPlacesReached[] = {
    "aeropuerto", "borde", "casa", "centro", "cima", "ciudad", "costa", "cuello", "esquina", "estación",
    "extremo", "fecha", "fondo", "frontera", "hotel", "límite", "mar", "meta", "montaña", "orilla", "playa",
    "plaza", "próxima", "próximo", "pueblo", "puente", "puerta", "puerto", "punto", "río", "salida", "suelo",
    "techo", "vista", "última", "último"};
static_assert(std::ranges::is_sorted(kPlacesReached));

// The Spanish words after hasta, opening its sentence or after an adverb,
// are a definite article and a noun of no time or place it reaches: hasta
// is then even, fins i tot (aquí hasta los niños trabajan: aquí fins i tot
// els nens treballen; Hasta el alcalde vino: Fins i tot l'alcalde va venir).
bool EvenBefore() {
  const std::string& next = zungl.paldic(1);
  if (next != "el" && next != "la" && next != "las" && next != "los") return false;
  if (host::LineEndAfter(1) || TimeReachedAfter()) return false;
  return !host::InList(zungl.paldic(2), kPlacesReached);
}

// entre, sin, sobre before an article and "que": the preposition (sense for
// sin, the others as written), the Catalan article, qual or quals.
bool PrepositionAndQual(bool noun_before, std::string_view preposition) {
  if (noun_before && !NounBefore()) return NO;
  if (!ArticleAndQue()) return NO;
  if (!preposition.empty()) WriteCurrent(preposition);
  ArticleAndQual();
  return SI;
}

// The article after the cursor has the number of the noun before it, whose
// relative clause it opens (un programa para las que: no relative of
// programa).
bool ArticleOfTheNumberBefore() {
  const auto plural = [](int flexio) {
    return flexio == host::FLX_MPLU || flexio == host::FLX_FPLU || flexio == host::FLX_MPLUALT ||
           flexio == host::FLX_FPLUALT;
  };
  const int noun = TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0).flexio;
  const int article = TrPart(zungl.paldic(1), 0).flexio;
  return noun != host::FLX_NO && article != host::FLX_NO && plural(noun) == plural(article);
}

}  // namespace

bool NounBefore() {
  return LowClass(TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0)) == host::PART_SUBS;
}

bool ArticleAndQue() { return TrEsArtDet(zungl.paldic(1)) == SI && zungl.paldic(2) == "que"; }

void ArticleAndQual() {
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteCurrent(TrDameArt(zungl.paldic(0)));
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteCurrent(TrDameQual(zungl.paldic(-1)));
}

bool TrReHacia() {
  if (ArticleAndQue()) {
    TwoWordsAndQual("cap", "a", CaseAfterCap());
  } else if (TrEsDemostrativo(zungl.paldic(1)) == SI || TrEsAdvLugar(zungl.paldic(1)) == SI) {
    WriteCurrent("cap");  // cap aquí, cap a aquesta: the demonstrative takes no "a"
  } else {
    TwoWords("cap", "a", CaseAfterCap());
  }
  return SI;
}


bool TrReHasta() {
  const int tl = CaseAfterFins();
  const std::string next = zungl.paldic(1);
  if (ArticleAndQue()) {
    TwoWordsAndQual("fins", "a", tl);
    return SI;
  }
  if (host::InList(next, kHalfForms)) {
    TwoWords("fins", "a", tl);
    return SI;
  }
  const int next_class = TrPart(next, 0).part;
  if (TrEsDemostrativo(next) == SI || TrEsAdvLugar(next) == SI || next_class == host::PART_ADV ||
      next_class == host::PART_PREP) {
    WriteCurrent("fins");  // fins aquí, fins ara, fins després
    return SI;
  }
  zungen::ByRef t;
  // una is also a form of unir, which would take no "a" (hasta una cala:
  // fins a una cala).
  if (!host::InList(next, kSpanishIndefiniteArticles) && TrEsVb(next, t.a({"", 0, 0, 0, ""})) == SI) {
    // fins a menjar, but fins que arribi / fins arribar: only the
    // infinitive takes "a".
    const auto reading = t.Unpack<5>();
    if (reading[0].TextOr() == host::VB_INF) {
      TwoWords("fins", "a", tl);
    } else {
      WriteCurrent("fins");
    }
    return SI;
  }
  // The word before stands translated: its class is asked of the Catalan
  // side, where a noun in -ment is no adverb (el mando hasta la posición: el
  // comandament fins a la posició).
  const bool after_adverb = ReadsAsAdverb(zungl.paldic(-1));
  // An opening ¡ or ¿ opens the sentence as well (¡Hasta los perros lo saben!).
  const bool opens = OpensSentence() || zungl.paltext(-1) == "¡" || zungl.paltext(-1) == "¿";
  if ((after_adverb || opens) && EvenBefore()) {
    TwoWords("fins", "i", tl);
    InsertAfter("tot", tl);
    zungen::DamePalabra(1);
    return SI;
  }
  // After an adverb a place it reaches keeps the a (aquí hasta el fondo:
  // aquí fins al fons).
  const bool place_after = !host::LineEndAfter(1) && host::InList(zungl.paldic(2), kPlacesReached);
  if (next == "que" || (after_adverb && !TimeReachedAfter() && !place_after)) {
    WriteCurrent("fins");  // fins que, ara fins
    return SI;
  }
  if (next == "qué") {
    // hasta qué hora -> fins a quina hora
    TwoWords("fins", "a", tl);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent(TrDameQuin(zungl.paldic(1)));
    return SI;
  }
  TwoWords("fins", "a", tl);
  return SI;
}

bool TrReTras() {
  if (!NounBefore()) return NO;
  if (ArticleAndQue()) {
    TwoWordsAndQual("darrere", "de", zungl.infcomplact.tipoletra);
    return SI;
  }
  if (LowClass(TrPartSubsAdj(zungl.paldic(1), zungl.paldic(0), zungl.paldic(2), 0)) == host::PART_SUBS) {
    WriteCurrent("rere");  // any tras any -> any rere any
    return SI;
  }
  return NO;
}

namespace {

// The Spanish words after which entre is the verb: prepositions and the
// contractions of el that no preposition stands before, and the marks that
// end a clause.
constexpr std::string_view kAfterTheVerbEntre[] = {"!", ",", ".", ";", "?", "al", "del", "en", "por"};
static_assert(std::ranges::is_sorted(kAfterTheVerbEntre));

// The word after entre is one of kAfterTheVerbEntre; al or del before no
// figure (entre del 1 al 5 is still a range).
bool VerbAfterEntre() {
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (!std::ranges::binary_search(kAfterTheVerbEntre, next)) return false;
  if (next != "al" && next != "del") return true;
  const std::string_view after = zungen::PalabraEnLista(2);
  return host::LineEndAfter(1) || after.empty() || std::isdigit(static_cast<unsigned char>(after[0])) == 0;
}

}  // namespace

bool TrReEntre() {
  // No preposition stands before en, por, a contraction of el or a mark
  // that ends its clause: entre there is the present subjunctive of
  // entrar, a courteous command or a wish (entre en la página: entri a la
  // pàgina; cuando la ley entre en vigor: quan la llei entri en vigor; hasta
  // que la cadena entre del todo: fins que la cadena entri del tot).
  if (!host::LineEndAfter(0) && VerbAfterEntre()) {
    if (const std::string form = ConjugateCandidate("entrar", "PRS3", ""); !form.empty()) {
      WriteCurrent(form);
      return SI;
    }
  }
  return PrepositionAndQual(false, "");
}
bool TrReSin() { return PrepositionAndQual(true, "sense"); }
namespace {

// The Spanish hours after "las", as words.
constexpr std::string_view kHours[] = {"cinco", "cuatro", "diez", "doce", "dos",  "nueve",
                                       "ocho",  "once",   "seis", "siete", "tres"};
static_assert(std::ranges::is_sorted(kHours));

// An hour of the clock written in figures: 1 to 24.
bool HourFigure(std::string_view text) {
  if (text.empty() || text.size() > 2) return false;
  int hour = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    hour = hour * 10 + (c - '0');
  }
  return hour >= 1 && hour <= 24;
}

// The words after the cursor name an hour of the clock: la una, las cinco,
// las 17 (horas), not followed by a noun they count (sobre las dos mesas).
bool HourAfter() {
  const std::string& article = zungl.paldic(1);
  const std::string& hour = zungl.paldic(2);
  const bool named = article == "la" ? hour == "una"
                                     : article == "las" && (std::ranges::binary_search(kHours, hour) || HourFigure(hour));
  if (!named) return false;
  const std::string third = host::LCase(zungen::PalabraEnLista(3));
  if (third == "horas" || third == "h") return true;  // las 17 horas
  const int after = LowClass(TrPart(third, 0));
  return after != host::PART_SUBS && after != host::PART_SUBSADJ;
}

}  // namespace

// Before an hour sobre tells about when: cap a (llegaré sobre las cinco:
// arribaré cap a les cinc).
bool TrReSobre() {
  if (HourAfter()) {
    TwoWords("cap", "a", CaseAfterCap());
    return SI;
  }
  return PrepositionAndQual(true, "");
}

// el motiu por el que -> el motiu per què: the article goes; after a
// person, before a comma too, the relative is qui (el chico por el que
// lloras: el noi per qui plores).
bool TrRePor() {
  if (!ArticleAndQue()) return NO;
  const bool person = PersonJustBefore();
  if (!person && !NounBefore()) return NO;
  WriteCurrent("per");
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zuncorr::CoInfCompl();
  WriteCurrent(person ? "qui" : "què");
  return SI;
}

namespace {

// The things one stops, driving or using them: "para" opening a clause
// before one of them alone is the command (para el coche: para el cotxe).
constexpr std::string_view kThingsStopped[] = {"autobús", "camión", "coche", "moto", "motor",
                                               "máquina", "música", "taxi",  "tren"};
static_assert(std::ranges::is_sorted(kThingsStopped));
constexpr std::string_view kArticlesOfAThing[] = {"el", "la", "los", "las"};

// The words after a comma that go on with a command (para el coche, por
// favor; para la música, que quiero dormir); elsewhere the comma may close
// what the preposition opens (para el tren, un billete).
constexpr std::string_view kAfterACommand[] = {"por", "que"};
static_assert(std::ranges::is_sorted(kAfterACommand));

// The cursor opens a clause, an article and a noun of kThingsStopped
// follow, and a full stop or an exclamation mark ends the sentence after
// them (Para el coche. ¡Para la música!), or a comma and a word of
// kAfterACommand go on with it.
bool CommandToStopAThing() {
  if (host::lspals.ipa >= 1 && !host::LineEndAfter(-1) && std::ranges::any_of(zungl.paltext(-1), host::IsLetter))
    return false;
  if (!host::InList(zungl.paldic(1), kArticlesOfAThing) || host::LineEndAfter(0) || host::LineEndAfter(1))
    return false;
  if (!std::ranges::binary_search(kThingsStopped, std::string_view(zungl.paldic(2)))) return false;
  const std::string after = zungen::Palabra(3);
  if (after == ",") return !host::LineEndAfter(3) && host::InListLowered(zungen::Palabra(4), kAfterACommand);
  return !host::LineEndAfter(2) && (after == "." || after == "!");  // no heading (Para el coche)
}

// The Catalan verbs of going somewhere, already written before "para":
// after one of them "para" before home, an adverb of place or a place name
// says where to, cap a as hacia (ve para casa: vés cap a casa; se fue para su
// casa: se'n va anar cap a casa seva; salió para Madrid: va sortir cap a
// Madrid; ven para aquí: vine cap aquí).
constexpr std::string_view kVerbsOfGoing[] = {"anar",  "baixar",    "caminar", "córrer", "marxar", "partir",
                                              "pujar", "regressar", "sortir",  "tirar",  "tornar", "venir"};
static_assert(std::ranges::is_sorted(kVerbsOfGoing));

bool GoingTowards() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(0) || !VerbBeforeIsOneOf(kVerbsOfGoing)) return false;
  const std::string& next = zungl.paldic(1);
  return next == "casa" || TrEsAdvLugar(next) == SI || PlaceNameAt(1) || HomeOfPossessorAfter();
}

}  // namespace

// "para" is the preposition (per a, per) or the verb parar, whose Catalan
// form it is too: a verb that stops of itself stays as written (para en la
// esquina: para a la cantonada), where aturar would need its pronoun.
bool TrRePara() {
  const bool central = zungl.modalitat == "c";
  const std::string next = zungl.paldic(1);
  const std::string& next_text = zungl.paltext(1);
  const int next_class = TrPart(next, 0).part;
  if (CommandToStopAThing()) {
    // The command, which Catalan writes the same.
  } else if (GoingTowards()) {
    return TrReHacia();
  } else if (next == "de") {
    if (central) WriteCurrent("para");  // para de ploure
  } else if (NounBefore() && ArticleAndQue() && ArticleOfTheNumberBefore()) {
    // A relative clause of the noun before: the article and qual (los
    // ficheros para los que: els fitxers per als quals).
    WriteCurrent("per a");
    ArticleAndQual();
  } else if (SpanFromNowAt(1)) {
    WriteCurrent("per a");  // a span of time from now: cita para dentro de un mes
  } else if (next_class == host::PART_PREP ||
             (next_class == host::PART_ADV && TrPart(zungl.paldic(2), 0).part == host::PART_PREP)) {
    // The verb before a preposition: para en la esquina, para aquí en.
  } else if (next_text == ":") {
    WriteCurrent("per a");  // a heading: Para: ...
  } else if (next_text.empty() || zungen::InStr(",;.:?!", next_text) > 0) {
    // Nothing follows before the clause ends: the verb.
  } else if (central && (TrEsVbInf(next) == SI || IsSourceInfinitive(next) ||
                         (next == "no" && TrEsVbInf(zungl.paldic(2)) == SI))) {
    WriteCurrent("per");  // per menjar, per no menjar, per dir-m'ho (para decírmelo)
  } else {
    WriteCurrent("per a");
  }
  return SI;
}

// siete u ocho -> set o vuit; after a comma the word behind it decides.
bool TrReU() {
  if (EsNombreDeLetra()) return SI;
  const std::string& next = zungl.paltext(1) == "," ? zungl.paldic(2) : zungl.paldic(1);
  std::string sound = host::LCase(host::Left(next, 1));
  if (sound == "h") sound = host::LCase(host::Left(next, 2));
  // Before any other word "u" is no conjunction (the letter u) and stays.
  if (sound == "o" || sound == "ó" || sound == "ho" || sound == "hó") WriteCurrent("o");
  return SI;
}

}  // namespace zuntrad
