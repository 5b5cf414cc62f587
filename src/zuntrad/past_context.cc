// The tense the rest of a Spanish sentence is set in, read from the words
// after the cursor, which are still Spanish.
#include "zuntrad/past_context.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "zuncorr/verb_analysis.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_forms.h"

namespace zuntrad {
namespace {

using host::lspals;

// Spanish adverbs of past time.
constexpr std::string_view kPastWords[] = {"anoche", "anteayer", "ayer"};
static_assert(std::ranges::is_sorted(kPastWords));
// The Catalan words that set a sentence in the past: yesterday, and the
// periphrastic past's auxiliaries of the first and second person plural,
// which no present of anar shares (vam anar; anem is the present).
constexpr std::string_view kPastMarkers[] = {"ahir", "vam", "vau"};
static_assert(std::ranges::is_sorted(kPastMarkers));
// The nouns of a time that "pasado" or "passat" after them sets in the past
// (el sábado pasado, la semana pasada, el siglo pasado; el dissabte passat),
// Spanish and Catalan, in the byte order of the code page.
constexpr std::string_view kSpanishTimes[] = {"año", "domingo", "invierno", "jueves", "lunes", "martes", "mes",
                                              "miércoles", "noche", "otoño", "primavera", "semana", "siglo",
                                              "sábado", "verano", "viernes"};
static_assert(std::ranges::is_sorted(kSpanishTimes));
constexpr std::string_view kCatalanTimes[] = {"any",      "dijous",   "dilluns",   "dimarts", "dimecres",
                                              "dissabte", "diumenge", "divendres", "estiu",   "hivern",
                                              "mes",      "nit",      "primavera", "segle",   "setmana",
                                              "tardor"};
static_assert(std::ranges::is_sorted(kCatalanTimes));
constexpr std::string_view kSpanishPast[] = {"pasada", "pasado"};
// The demonstratives of the far past before a time, Spanish and Catalan, that
// set a sentence in the past as "pasado" does (aquella noche cenamos: aquella
// nit vam sopar; aquellas mañanas pescamos poco: aquells matins vam pescar
// poc), and the times they name, in the byte order of the code page.
constexpr std::string_view kSpanishThat[] = {"aquel", "aquella", "aquellas", "aquellos"};
constexpr std::string_view kCatalanThat[] = {"aquell", "aquella", "aquelles", "aquells"};
constexpr std::string_view kSpanishThatTimes[] = {
    "año", "años", "domingo", "domingos", "día", "días", "invierno", "inviernos", "jueves", "lunes", "martes",
    "mañana", "mañanas", "mes", "meses", "miércoles", "momento", "momentos", "noche", "noches", "otoño", "otoños",
    "primavera", "primaveras", "semana", "semanas", "sábado", "sábados", "tarde", "tardes", "veces", "verano",
    "veranos", "vez", "viernes", "época", "épocas"};
static_assert(std::ranges::is_sorted(kSpanishThatTimes));
constexpr std::string_view kCatalanThatTimes[] = {
    "any", "anys", "dia", "dies", "dijous", "dilluns", "dimarts", "dimecres", "dissabte", "dissabtes", "diumenge",
    "diumenges", "divendres", "estiu", "estius", "hivern", "hiverns", "matins", "matí", "mes", "mesos", "moment",
    "moments", "nit", "nits", "primavera", "primaveres", "setmana", "setmanes", "tarda", "tardes", "tardor",
    "tardors", "vegada", "vegades", "època", "èpoques"};
static_assert(std::ranges::is_sorted(kCatalanThatTimes));
// The Spanish spans after hace that set a sentence before today.
constexpr std::string_view kAgoSpans[] = {"año",   "años",    "década", "décadas", "día",   "días",
                                          "mes",   "meses",   "semana", "semanas", "siglo", "siglos",
                                          "tiempo"};
static_assert(std::ranges::is_sorted(kAgoSpans));
constexpr std::string_view kCatalanPast[] = {"passada", "passat"};
// The spans of hours and less, which llevar counts up to now as it does the
// longer ones (llevo dos horas esperando: porto dues hores esperant).
constexpr std::string_view kShortSpans[] = {"hora", "horas", "minuto", "minutos", "rato", "segundos"};
static_assert(std::ranges::is_sorted(kShortSpans));

// The word `k` of the list, in small letters, or nothing out of it.
std::string WordAt(long k) {
  if (k < 0 || k >= static_cast<long>(lspals.colTx.size())) return {};
  return host::LCase(lspals.colTx[static_cast<std::size_t>(k)].paltext);
}

// The source word `k` of the list, in small letters, or nothing out of it:
// the word as written where the translation put it in.
std::string SourceAt(long k) {
  if (k < 0 || k >= static_cast<long>(lspals.colTx.size())) return {};
  const auto& record = lspals.colTx[static_cast<std::size_t>(k)];
  return host::LCase(record.palori.empty() ? record.paltext : record.palori);
}

// The year `year`, four figures, is after this one: a year to come, which
// dates no story (en 2090 viajamos a Marte: viatgem).
bool YearToCome(std::string_view year) {
  const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  int number = 0;
  for (const char c : year) number = number * 10 + (c - '0');
  return number > static_cast<int>(today.year());
}

// The marks that end the sentence.
constexpr std::string_view kSentenceEnds[] = {"!", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kSentenceEnds));
// The tenses that set a sentence in the past: the simple past and the
// imperfect of the indicative.
constexpr std::string_view kPastTenses[] = {"PII", "PPS"};
// The tenses of a sentence set in the present: the imperative and the
// present of the indicative and of the subjunctive.
constexpr std::string_view kPresentTenses[] = {"IMP", "PRI", "PRS"};
static_assert(std::ranges::is_sorted(kPresentTenses));
// After "donde" the present of the indicative describes the place as it is
// and sets nothing (cenamos en una casa donde sirven un guiso: vam sopar);
// the subjunctive and the imperative still do.  So does the first present
// after "que", the verb of a relative clause that describes a thing as it
// always is (probamos un plato que te deja lleno: vam provar un plat que et
// deixa ple); a present after that one is the sentence's own again.
constexpr std::string_view kPresentTensesAfterWhere[] = {"IMP", "PRS"};
static_assert(std::ranges::is_sorted(kPresentTensesAfterWhere));

// Spanish words of a present or future time: a sentence that names one is
// no part of the story the sentence before it tells (ayer comimos. hoy no
// encontramos nada: avui no trobem res; este año viajamos a París).
constexpr std::string_view kPresentTimes[] = {"actualmente", "ahora", "cada", "esta", "estas", "este",
                                              "estos", "generalmente", "hoy", "mañana", "normalmente",
                                              "siempre"};
static_assert(std::ranges::is_sorted(kPresentTimes));

// mañana after an article is the morning, a noun that names no present
// time (estábamos cansados. A la mañana siguiente bajamos: Al matí següent
// vam baixar; una mañana salimos: un matí vam sortir); alone it is
// tomorrow.  The article before it is Catalan already, or Spanish where the
// translation has not reached it, contracted with a preposition or not.
constexpr std::string_view kMorning = "mañana";
constexpr std::string_view kArticlesOfTheMorning[] = {"al", "del", "el", "la", "pel", "un", "una"};
static_assert(std::ranges::is_sorted(kArticlesOfTheMorning));
bool MorningAt(long k, std::string_view word) {
  if (word != kMorning || k <= 0) return false;
  const zunfr::infopal& before = lspals.colTx[static_cast<std::size_t>(k - 1)];
  return host::InListLowered(before.palori, kArticlesOfTheMorning) ||
         host::InListLowered(before.paltext, kArticlesOfTheMorning);
}

// The si of "a ver si", which proposes or hopes: what follows is to come
// (la fiesta duró mucho. A ver si quedamos pronto: A veure si quedem aviat).
bool HopeAt(long k, std::string_view word) {
  if (word != "si" || k < 2) return false;
  const auto source = [](long at) { return host::LCase(lspals.colTx[static_cast<std::size_t>(at)].palori); };
  return source(k - 1) == "ver" && source(k - 2) == "a";
}

// Every reading of `word` whose infinitive is a Spanish verb is of one of
// `tenses`, and at least one is; the word is no form the dictionary holds
// in another class (vino, the noun, beside the past of venir).
bool OnlyOfTenses(std::string_view word, std::span<const std::string_view> tenses) {
  const int word_class = TrPart(word, 0).part & 255;
  if (word_class != 0 && word_class != host::PART_VERB) return false;
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb("vbmodcas", word, vb) != host::SI) return false;
  bool found = false;
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i) {
    if ((TrPart(vb.raiz[i] + vb.terminf[i], 0).part & 255) != host::PART_VERB) continue;
    const std::string tense = host::UCase(vb.pers[i]).substr(0, 3);
    if (!std::ranges::binary_search(tenses, std::string_view(tense))) return false;
    found = true;
  }
  return found;
}

// The Spanish adverbs of a habit; "a menudo", a set phrase, is read in its
// Catalan, sovint.
constexpr std::string_view kHabitAdverbs[] = {"frecuentemente", "generalmente", "habitualmente", "normalmente",
                                              "siempre"};
constexpr std::string_view kOften = "sovint";
static_assert(std::ranges::is_sorted(kHabitAdverbs));
// How many Spanish weak pronouns may stand between the adverb and the verb
// (siempre nos lo pasamos bien).
constexpr long kPronounsBeforeVerb = 2;

// The word `k` of the list names a past time, read in the source text: ayer,
// el año pasado, aquel verano, hace dos años, en 1990; `catalan` where the
// word is translated already (before the cursor).
bool PastTimeWordAt(long k, bool catalan) {
  return SpanishPastWord(SourceAt(k)) || PastTimeAt(k, catalan) || AgoTimeAt(k) || SinceThenAt(k) || YearAt(k);
}

}  // namespace

bool HabitNowAtCursor() {
  long k = lspals.ipa - 1;
  for (long n = 0; n < kPronounsBeforeVerb && k > 0 && host::InList(SourceAt(k), kSpanishWeakPronouns); ++n) --k;
  if (k < 0 || host::LineEndAfter(k - lspals.ipa)) return false;
  const std::string adverb = SourceAt(k);
  if (!host::InList(adverb, kHabitAdverbs) && WordAt(k) != kOften) return false;
  for (long back = k - 1; back >= 0; --back) {
    if (std::ranges::binary_search(kSentenceEnds, std::string_view(WordAt(back))) ||
        host::LineEndAfter(back - lspals.ipa))
      break;
    if (PastTimeWordAt(back, true)) return false;
  }
  const auto count = static_cast<long>(lspals.colTx.size());
  for (long ahead = lspals.ipa + 1; ahead < count; ++ahead) {
    if (std::ranges::binary_search(kSentenceEnds, std::string_view(WordAt(ahead)))) break;
    if (PastTimeWordAt(ahead, false)) return false;
    if (host::LineEndAfter(ahead - lspals.ipa)) break;
  }
  return true;
}

bool PastOnly(std::string_view word) { return OnlyOfTenses(word, kPastTenses); }

bool SpanishPastWord(std::string_view word) { return std::ranges::binary_search(kPastWords, word); }

bool CatalanPastMarker(std::string_view word) { return std::ranges::binary_search(kPastMarkers, word); }

bool PastTimeAt(long k, bool catalan) {
  const std::string word = WordAt(k);
  using Words = std::span<const std::string_view>;
  if (host::InList(WordAt(k - 1), catalan ? Words(kCatalanThat) : Words(kSpanishThat)))
    return std::ranges::binary_search(catalan ? Words(kCatalanThatTimes) : Words(kSpanishThatTimes),
                                      std::string_view(word));
  const auto& past = catalan ? kCatalanPast : kSpanishPast;
  if (std::ranges::find(past, std::string_view(word)) == std::end(past)) return false;
  // pasado before its noun: el pasado lunes, la pasada primavera, el pasado
  // fin de semana (el passat cap de setmana).
  const std::string after = WordAt(k + 1);
  if (catalan ? std::ranges::binary_search(kCatalanTimes, std::string_view(after))
              : std::ranges::binary_search(kSpanishTimes, std::string_view(after)))
    return true;
  if (after == (catalan ? "cap" : "fin") && WordAt(k + 2) == "de" && WordAt(k + 3) == (catalan ? "setmana" : "semana"))
    return true;
  std::string noun = WordAt(k - 1);
  // An elided article written against the noun (l'any passat).
  if (const std::size_t apostrophe = noun.rfind('\''); apostrophe != std::string::npos) noun.erase(0, apostrophe + 1);
  return catalan ? std::ranges::binary_search(kCatalanTimes, std::string_view(noun))
                 : std::ranges::binary_search(kSpanishTimes, std::string_view(noun));
}

bool YearAt(long k) {
  const std::string year = SourceAt(k);
  if (!IsYear(year) || YearToCome(year)) return false;
  const std::string before = SourceAt(k - 1);
  return before == "en" || before == "año";
}

bool SinceThenAt(long k) { return SourceAt(k) == "desde" && SourceAt(k + 1) == "entonces"; }

bool AgoTimeAt(long k) {
  if (SourceAt(k) != "hace") return false;
  for (long next = k + 1; next <= k + 2; ++next)
    if (std::ranges::binary_search(kAgoSpans, std::string_view(SourceAt(next)))) return true;
  return false;
}

bool SpanOfTimeAfter(long k) {
  for (long next = k + 1; next <= k + 3; ++next) {
    const std::string word = SourceAt(next);
    if (std::ranges::binary_search(kAgoSpans, std::string_view(word)) ||
        std::ranges::binary_search(kShortSpans, std::string_view(word)))
      return true;
  }
  return false;
}

bool PastAhead() {
  const auto count = static_cast<long>(lspals.colTx.size());
  for (long k = lspals.ipa + 1; k < count; ++k) {
    const std::string word = host::LCase(lspals.colTx[static_cast<std::size_t>(k)].paltext);
    if (std::ranges::binary_search(kSentenceEnds, std::string_view(word))) return false;
    if (SpanishPastWord(word) || PastTimeAt(k, false) || AgoTimeAt(k) || SinceThenAt(k) || YearAt(k)) return true;
    if (PastOnly(word)) return true;
  }
  return false;
}

bool PresentSentenceFrom(long first) {
  const auto count = static_cast<long>(lspals.colTx.size());
  bool after_where = false;
  bool after_that = false;  // no present yet after the last "que"
  for (long k = first; k < count; ++k) {
    // The source word: the words before the cursor are Catalan already.
    const std::string word = host::LCase(lspals.colTx[static_cast<std::size_t>(k)].palori);
    after_where = after_where || word == "donde";
    after_that = after_that || word == "que";
    // A question or an exclamation speaks to someone now (¿Cenamos?).
    if (word == "?" || word == "!" || word == "¿" || word == "¡") return true;
    if (std::ranges::binary_search(kSentenceEnds, std::string_view(word))) return false;
    if (std::ranges::binary_search(kPresentTimes, std::string_view(word)) && !MorningAt(k, word)) return true;
    if (HopeAt(k, word)) return true;
    if (k != lspals.ipa && word != "que") {
      if (after_where) {
        if (OnlyOfTenses(word, kPresentTensesAfterWhere)) return true;
      } else if (OnlyOfTenses(word, kPresentTenses)) {
        if (!after_that || OnlyOfTenses(word, kPresentTensesAfterWhere)) return true;
        after_that = false;  // the relative clause's verb
      }
    }
    if (host::LineEndAfter(k - lspals.ipa)) return false;
  }
  return false;
}

}  // namespace zuntrad
