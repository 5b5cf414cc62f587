// Titles, numerals and identity words.  Catalan puts the article before a
// title with a name (la senyora Maria), has a feminine numeral two (dues
// cases), says "mateix" where Spanish says "propio" before a name (el mateix
// Joan) and "el mateix" where it says "igual" before a noun, and writes the
// formal "you" out (vostè).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_partitive.h"
#include "zuntrad/rules_titles.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The next word's class and inflection by its dictionary form.
PartFlexio Next() { return TrPart(zungl.paldic(1), 0); }

// Whether the next word is a proper noun.  Asked of the word as written:
// its dictionary form is in small letters, where Maria is a common noun and
// Juan no word at all.
bool NameNext() { return TrPart(zungl.paltext(1), 0).part == host::PART_NOMPR; }

// The forms "el mateix" takes by the inflection of its noun.
struct SameForm {
  int flexio;
  std::string_view text;
};
constexpr SameForm kSameForms[] = {{host::FLX_MSIN, "el mateix"},
                                   {host::FLX_FSIN, "la mateixa"},
                                   {host::FLX_MPLU, "els mateixos"},
                                   {host::FLX_FPLU, "les mateixes"}};

// The Catalan prepositions (already translated) after which the name of a
// country that is a plural takes its article, which Spanish leaves out (a
// EE. UU.: als EUA); elsewhere, a label or a list, the name stands alone
// (Inglés (EE. UU.): Anglès (EUA)).  Des de and per a end in one of them.
constexpr std::string_view kPrepositions[] = {"a", "amb", "contra", "de", "en", "entre", "fins", "per", "sense", "sobre"};
static_assert(std::ranges::is_sorted(kPrepositions));

// Writes `name`, the Catalan name of a country that is a plural (els EUA),
// in place of the current word, after a preposition with the article (the
// second pass contracts it: als EUA, dels EUA).  The cursor ends on the name.
void WritePluralPlaceName(std::string_view name) {
  const std::string before = host::LCase(zungl.paltext(-1));
  const std::string last = before.substr(before.rfind(' ') == std::string::npos ? 0 : before.rfind(' ') + 1);
  if (host::LineEndAfter(-1) || !std::ranges::binary_search(kPrepositions, std::string_view(last))) {
    zuncorr::ModiPalabra(name, host::MODO_MODIFICAR);
    return;
  }
  zuncorr::ModiPalabra("els", host::MODO_MODIFICAR);
  zuncorr::ModiPalabra(name, host::MODO_INSERTAR);
  zungen::DamePalabra(1);
}

// The Spanish words that join two numerals of one count: dos o tres veces,
// entre dos y cinco líneas, de dos a tres horas.
constexpr std::string_view kBetweenNumerals[] = {"a", "e", "o", "u", "y"};
static_assert(std::ranges::is_sorted(kBetweenNumerals));

// The Spanish pronouns and feminine determiners after "dos de" that tell the
// whole it is taken from: dos de las opciones, dos de ellas.
constexpr std::string_view kFeminineWholes[] = {"aquellas", "ellas", "esas", "estas", "las", "sus"};
static_assert(std::ranges::is_sorted(kFeminineWholes));

// The Spanish feminine determiners before a numeral whose noun is
// understood: las dos (the hour, or two things named before), las otras
// dos, estas dos.
constexpr std::string_view kFeminineBefore[] = {"aquellas", "esas", "estas", "las", "otras"};
static_assert(std::ranges::is_sorted(kFeminineBefore));

// The Spanish hours a range "de ... a dos" starts from: de nueve a dos.  uno
// is left out: de uno a dos counts.
constexpr std::string_view kHours[] = {"cinco", "cuatro", "diez", "doce", "nueve", "ocho",
                                       "once",  "seis",   "siete", "tres", "una"};
static_assert(std::ranges::is_sorted(kHours));

}  // namespace

bool IsSpanishNumeral(std::string_view word) {
  return host::IsNumeric(word) || TrPart(word, 0).part == host::PART_DETQUAN;
}

namespace {

// The inflection of the Spanish noun the numeral at the cursor counts: the
// next word, the word after a second numeral joined to this one (dos o tres
// veces), or the feminine of a whole the count is taken from (dos de
// ellas); 0 when no word tells it.
int CountedInflection() {
  if (host::InList(zungl.paldic(1), kBetweenNumerals) && IsSpanishNumeral(zungl.paldic(2)))
    return TrPart(host::LCase(zungen::PalabraEnLista(3)), 0).flexio;  // past the window
  if (zungl.paldic(1) == "de" && host::InListLowered(zungl.paldic(2), kFeminineWholes)) return host::FLX_FPLU;
  return Next().flexio;
}

// The Spanish articles and demonstratives, which come before a numeral of
// their noun (las dos semanas, estas dos), never after it.
constexpr std::string_view kPhraseOpeners[] = {"aquel", "aquella", "aquellas", "aquellos", "el",    "esa",
                                               "esas",  "ese",     "esos",     "esta",     "estas", "este",
                                               "estos", "la",      "las",      "los"};
static_assert(std::ranges::is_sorted(kPhraseOpeners));

// A feminine determiner stands before the numeral, its noun understood.
bool UnderstoodFeminine() { return host::InListLowered(zungen::PalabraOri(-1), kFeminineBefore); }

// The numeral ends a range of hours without articles: de nueve a dos.  A de
// before a vowel may already be one word with the hour (de una a dos: the
// word d'una, read from una).
bool EndsRangeOfHours() {
  const std::string to = host::LCase(zungen::PalabraOri(-1));
  const std::string from = host::LCase(zungen::PalabraOri(-3));
  const bool elided_de = host::LCase(zungen::Palabra(-2)).starts_with("d'");
  return (to == "a" || to == "hasta") && host::InListLowered(zungen::PalabraOri(-2), kHours) &&
         (from == "de" || from == "desde" || elided_de);
}

// The parts of the day an hour is told in: a dos de la madrugada.
constexpr std::string_view kPartsOfTheDay[] = {"madrugada", "mañana", "noche", "tarde"};
static_assert(std::ranges::is_sorted(kPartsOfTheDay));

// The numeral, alone or with a second one joined to it, is an hour of the
// part of the day named after it: a dos de la madrugada, de dos a tres de la
// tarde.
bool HourOfAPartOfTheDay() {
  const long de = host::InList(zungl.paldic(1), kBetweenNumerals) && IsSpanishNumeral(zungl.paldic(2)) ? 3 : 1;
  return host::EqualIgnoringCase(zungen::PalabraOri(de), "de") &&
         host::EqualIgnoringCase(zungen::PalabraOri(de + 1), "la") &&
         host::InListLowered(zungen::PalabraOri(de + 2), kPartsOfTheDay);
}

// How many words back the noun a quantity standing alone counts is sought.
constexpr long kCountedReach = 30;

// Plural nouns said as a word of courtesy, which count nothing (No, gracias,
// ya me he tomado dos: ja me n'he pres dos).
constexpr std::string_view kCourtesyNouns[] = {"gracias"};

// The quantity at the cursor stands alone, its noun left out and named
// before it on its line (Compré entradas pero solo usé dos: en vaig usar
// dues; Tengo tres cajas. Solo uso dos.): the inflection of the nearest
// plural noun back, the Catalan word's, which the Spanish one's gender may
// mistell (las señales: els senyals); 0 when none stands there.
int InflectionOfNounBefore() {
  for (long k = -1; k >= -kCountedReach; --k) {
    if (host::LineEndAfter(k)) return 0;
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (source.empty()) {
      if (zungen::Palabra(k).empty()) return 0;  // before the first word
      continue;
    }
    if (host::InList(source, kCourtesyNouns)) continue;
    const PartFlexio spanish = TrPart(source, 0);
    if ((spanish.part & 255) != host::PART_SUBS ||
        (spanish.flexio != host::FLX_MPLU && spanish.flexio != host::FLX_FPLU))
      continue;
    std::string catalan = host::LCase(zungen::PalabraEnLista(k));
    if (const std::size_t apostrophe = catalan.find('\''); apostrophe != std::string::npos)
      catalan.erase(0, apostrophe + 1);
    const PartFlexio own = TrPartVal(catalan, 0);
    return (own.part & 255) == host::PART_SUBS && own.flexio != host::FLX_NO ? own.flexio : spanish.flexio;
  }
  return 0;
}

// The Spanish words of an exception before a quantity (todas menos dos),
// and the prepositions that may repeat after them (en todas menos en dos).
constexpr std::string_view kExceptions[] = {"excepto", "menos", "salvo"};
static_assert(std::ranges::is_sorted(kExceptions));
constexpr std::string_view kRepeatedPrepositions[] = {"a", "con", "de", "en", "para", "por"};
static_assert(std::ranges::is_sorted(kRepeatedPrepositions));
// The words of a whole before the exception that tell its gender.
constexpr std::string_view kFeminineWholesBefore[] = {"ellas", "todas"};
constexpr std::string_view kMasculineWholesBefore[] = {"ellos", "todos"};
static_assert(std::ranges::is_sorted(kFeminineWholesBefore) && std::ranges::is_sorted(kMasculineWholesBefore));

// The quantity at the cursor is what is left out of a whole (todas menos
// dos; en todas menos en dos; todas las comunidades salvo dos): the
// inflection of the whole, todas or todos up to three words back, else the
// nearest plural noun back; 0 where no word of an exception stands before
// it.
int InflectionOfTheWholeExcepted() {
  long at = -1;
  if (host::LineEndAfter(at)) return 0;
  if (host::InListLowered(zungen::PalabraOri(at), kRepeatedPrepositions)) --at;
  if (host::LineEndAfter(at) || !host::InListLowered(zungen::PalabraOri(at), kExceptions)) return 0;
  // todas or todos just before the exception or before its article and
  // noun (todas las vecinas menos dos).
  for (long k = at - 1; k >= at - 3 && !host::LineEndAfter(k); --k) {
    const std::string whole = host::LCase(zungen::PalabraOri(k));
    if (host::InList(whole, kFeminineWholesBefore)) return host::FLX_FPLU;
    if (host::InList(whole, kMasculineWholesBefore)) return host::FLX_MPLU;
  }
  return InflectionOfNounBefore();
}

}  // namespace

bool TrReDona() {
  if (!NameNext()) {
    WriteCurrent("senyora");
    return SI;
  }
  // The article in small letters (ho va dir la senyora Maria), but with the
  // capital of a sentence it opens.
  const bool capital = OpensSentence() && zungl.infcomplact.tipoletra != host::TL_TODOMINUS;
  zuncorr::ModiPalabra(capital ? "La" : "la", host::MODO_MODIFICAR);
  zuncorr::ModiPalabra("senyora", host::MODO_INSERTAR);
  zungen::DamePalabra(1);
  return SI;
}

bool TrReDos() {
  // quiero dos: en vull dos.  The numeral then counts a noun named before.
  const bool alone = PutPartitiveEn();
  if (zungl.optdemostra) return SI;
  // A feminine determiner before the numeral tells its gender whatever word
  // follows (las dos son válidas: son is no noun of theirs).  An article or
  // a demonstrative after it opens a phrase of its own, or is a pronoun,
  // whose noun the numeral does not count (vendí dos la semana pasada; los
  // dos la vieron: els dos la van veure).
  // What is left out of a whole takes the whole's gender (todas menos dos:
  // totes menys dues).
  const int excepted = InflectionOfTheWholeExcepted();
  const int flexio = excepted != 0 ? excepted
                     : alone || host::InListLowered(zungl.paldic(1), kPhraseOpeners) ? InflectionOfNounBefore()
                                                                                        : CountedInflection();
  const bool feminine =
      UnderstoodFeminine() || (flexio != 0 ? flexio % 2 == 0 : EndsRangeOfHours() || HourOfAPartOfTheDay());
  if (feminine) WriteCurrent("dues");
  return SI;
}

bool TrRePropio() {
  if (!NameNext()) return NO;
  const std::string& pal = zungl.paldic(0);
  if (pal != "propio" && pal != "propia") return NO;
  WriteCurrent(pal == "propio" ? "mateix" : "mateixa");
  return SI;
}

bool TrReVd() {
  if (zungl.paltext(1) != ".") return NO;
  const std::string& before = zungl.paltext(-1);
  const int tl = before.empty() || before == "." ? host::TL_PRIMERAMAYUS : host::TL_TODOMINUS;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(zungl.optacc ? "vost\xE8" : "vost\xE9", tl), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);
  return SI;
}

bool UnitedStatesAt(long k) {
  return host::LowersTo(zungen::Palabra(k), "ee") && zungen::Palabra(k + 1) == "." &&
         host::LowersTo(zungen::Palabra(k + 2), "uu") &&
         zungen::Palabra(k + 3) == ".";
}

bool TrReEEUU() {
  if (!UnitedStatesAt(0)) return NO;
  // The last point also ends the sentence where the text or the line ends
  // after it or a capital opens the next word (Vive en EE. UU. Es grande).
  const std::string after = zungen::Palabra(4);
  const bool ends_sentence = after.empty() || host::LineEndAfter(3) ||
                             (host::Left(after, 1) != host::LCase(host::Left(after, 1)));
  WritePluralPlaceName("EUA");
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  if (!ends_sentence) zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);
  return SI;
}

bool TrReIgual() {
  const PartFlexio next = Next();
  const int low = next.part & 255;
  if (low != host::PART_SUBS && low != host::PART_SUBSADJ) return NO;
  for (const SameForm& form : kSameForms) {
    if (form.flexio != next.flexio) continue;
    WriteCurrent(form.text);
    return SI;
  }
  return NO;
}

}  // namespace zuntrad
