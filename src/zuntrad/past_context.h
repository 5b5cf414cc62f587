// Whether the rest of a Spanish sentence sets it in the past, for a verb
// form that reads as a present and as a simple past alike (llegamos,
// salimos).
#pragma once

#include <string_view>

namespace zuntrad {

// The words after the cursor up to the end of its sentence (still Spanish)
// hold a word of past time (ayer, anoche, anteayer, el lunes pasado) or a verb form that only
// reads as a simple past or an imperfect of a dictionary verb (comimos,
// estaba): cuando llegamos a casa, comimos is quan vam arribar a casa, vam
// menjar.
bool PastAhead();

// Every reading of the Spanish word `word` whose infinitive is a Spanish verb
// is a past, and at least one is (comimos: comer; not salimos, also the
// present of salir, nor nada, a present of nadar); the word is no form the
// dictionary holds in another class (vino, the noun).
bool PastOnly(std::string_view word);

// The sentence that starts at the word `first` of the word list, read in
// the source text, names a present or future time (hoy, ahora, este año,
// mañana) or holds a verb form, other than the cursor's, that only reads as
// a present or an imperative (estamos, esperamos que os guste; after
// "donde", only a subjunctive or an imperative counts, and so for the first
// present after "que"), or is a question or an exclamation: its sentence is
// set in the present, not in the story of the one before it.
bool PresentSentenceFrom(long first);

// The cursor's verb comes right after an adverb of what is done as a habit,
// its weak pronouns aside (siempre la preparamos, normalmente cenamos, a
// menudo hablamos), and its sentence names no past time (ayer, el año
// pasado, aquel verano, hace dos años, en 1990): the habit is told in the
// present, whatever past the sentence tells besides (una receta que me
// enseñó mi madre y que siempre preparamos: que sempre preparem).
bool HabitNowAtCursor();

// The word `k` of the word list, in small letters, is pasado or pasada
// (`catalan`: passat, passada) after a noun of a time: el sábado pasado, la
// semana pasada, l'any passat; or a time after aquel or aquella (aquell,
// aquella): aquella noche, aquell dia.
bool PastTimeAt(long k, bool catalan);

// The source word `k` of the word list is hace before a span of days or
// longer, one or two words on (hace dos años, hace tiempo: fa dos anys, fa
// temps); a span of hours or minutes is today's, which a perfect tells.
bool AgoTimeAt(long k);

// A span of time, of seconds to centuries, is one to three source words
// after the word `k` of the word list (llevamos veinte años, lleva un rato).
bool SpanOfTimeAfter(long k);

// The source words `k` and `k + 1` of the word list are "desde entonces",
// which looks back on a past event (llegamos el martes y desde entonces no
// ha parado de llover: vam arribar).
bool SinceThenAt(long k);

// The source word `k` is a year in figures after en or año, the date of a
// story told (en 1998 compramos una casa: el 1998 vam comprar).
bool YearAt(long k);

// A Spanish adverb of past time (ayer, anoche, anteayer), in small letters.
bool SpanishPastWord(std::string_view word);
// A Catalan word that sets its sentence in the past, in small letters: ahir,
// and the auxiliaries vam and vau of the periphrastic past.
bool CatalanPastMarker(std::string_view word);

}  // namespace zuntrad
