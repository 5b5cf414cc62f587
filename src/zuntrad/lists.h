// Closed word lists of one word, and the yes/no context of the current word.
// Every list compares the word in lower case with whole entries.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zuntrad {

// The Catalan definite article for a Spanish article or form of "cuyo":
// el/cuyo -> "el", la/cuya -> "la", los/cuyos -> "els", las/cuyas -> "les";
// "" for anything else (un, lo).
std::string TrDameArt(std::string_view artcas);
// "qual" after el or la, "quals" after los, las, els or les; "" otherwise.
std::string TrDameQual(std::string_view art);

// seu and seus after a masculine article or its contraction (el seu, del
// seu, als seus) are the possessive, whatever the noun la seu, the see,
// makes of them alone.  `word` and `before` in lower case.
bool PossessiveSeu(std::string_view word, std::string_view before);

// `word`, in lower case, is an auxiliary of the Catalan periphrastic past
// (va, vam, vàrem).
bool IsPastAuxiliary(std::string_view word);

// The Catalan modals and haver, which stand between a verb's weak pronouns
// and its infinitive (l'ha portat, el vol portar, ens ho haurien d'haver
// explicat).
inline constexpr std::string_view kCatalanModals[] = {"deure", "haver", "poder", "saber", "voler"};
static_assert(std::ranges::is_sorted(kCatalanModals));

// The Spanish weak pronouns, in byte order: the ones written onto a verb
// (mirarla, dámelo) and standing before it.  The dictionaries class them
// with the other pronouns.
inline constexpr std::string_view kSpanishWeakPronouns[] = {"la", "las", "le", "les", "lo", "los",
                                                           "me", "nos", "os", "se", "te"};
// The Spanish weak pronouns of the speaker and the listener, the first and
// second persons (me, te, nos, os).
inline constexpr std::string_view kSpanishFirstAndSecondPersons[] = {"me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kSpanishFirstAndSecondPersons));
// The marks after which a word ends its clause (volveremos el lunes.), in
// either language.
inline constexpr std::string_view kClauseEnds[] = {"!", ")", ",", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kClauseEnds));
// The Spanish conjunctions that join a second member, a phrase or a clause,
// to the first (y, e, o, u).
inline constexpr std::string_view kSpanishJoiningConjunctions[] = {"e", "o", "u", "y"};
// The same with ni, which joins a negated member (ni come ni duerme).
inline constexpr std::string_view kSpanishCoordinatingConjunctions[] = {"e", "ni", "o", "u", "y"};
static_assert(std::ranges::is_sorted(kSpanishCoordinatingConjunctions));
// The Spanish words that may stand between a subject or a conjunction and
// its verb: no and the weak pronouns (que no te lo dije; yo no lo encuentro).
inline constexpr std::string_view kSpanishBeforeTheVerb[] = {"la", "las", "le", "les", "lo", "los",
                                                             "me", "no",  "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kSpanishBeforeTheVerb));
// The Spanish weak pronouns that stand first in a group of two (me lo, se
// la, nos los): the dative, the reflexive and the speaker's and listener's.
inline constexpr std::string_view kSpanishFirstOfTwo[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kSpanishFirstOfTwo));
// The Spanish weak pronouns of a person, neither the accusatives lo, la nor
// se: the datives le, les and the first and second persons (le dije, me
// duele, nos vieron).
inline constexpr std::string_view kSpanishPersonPronouns[] = {"le", "les", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kSpanishPersonPronouns));
// The Spanish datives le, les (which the first pass writes li, els).
inline constexpr std::string_view kSpanishDatives[] = {"le", "les"};
static_assert(std::ranges::is_sorted(kSpanishDatives));
// The marks that end a clause.
inline constexpr std::string_view kClauseEnd[] = {"!", ",", ".", ";", "?"};
static_assert(std::ranges::is_sorted(kClauseEnd));
// The Spanish indefinite articles.
inline constexpr std::string_view kSpanishIndefiniteArticles[] = {"un", "una", "unas", "unos"};
static_assert(std::ranges::is_sorted(kSpanishIndefiniteArticles));
// The Spanish possessives that stand before a noun (mi casa, sus llaves).
inline constexpr std::string_view kSpanishPossessives[] = {"mi",      "mis",      "nuestra", "nuestras", "nuestro",
                                                           "nuestros", "su",      "sus",     "tu",       "tus",
                                                           "vuestra", "vuestras", "vuestro", "vuestros"};
static_assert(std::ranges::is_sorted(kSpanishPossessives));
// The Spanish determiners of a feminine noun in the singular (la, una,
// esta, nuestra, cada...).
inline constexpr std::string_view kSpanishFeminineDeterminers[] = {
    "aquella", "cada", "esa", "esta", "la", "mi", "nuestra", "otra", "su", "tu", "una", "vuestra"};
static_assert(std::ranges::is_sorted(kSpanishFeminineDeterminers));
// The Spanish forms of ir that make the periphrasis of the future or the
// conditional with "a" and an infinitive (lo vas a comprar: el compraràs).
inline constexpr std::string_view kIrOfPeriphrasis[] = {"iba", "ibais", "iban", "ibas", "va", "vais",
                                                        "vamos", "van", "vas", "voy", "íbamos"};
static_assert(std::ranges::is_sorted(kIrOfPeriphrasis));
// The Spanish articles that are weak pronouns too (la casa, la veo).
inline constexpr std::string_view kSpanishArticlesAlsoPronouns[] = {"la", "las", "los"};
static_assert(std::ranges::is_sorted(kSpanishArticlesAlsoPronouns));
// The Spanish adverbs of how much that stand between a verb and what it
// governs (le gusta mucho hablar; quiero tanto a mi madre; te pido mucho que).
inline constexpr std::string_view kSpanishMuch[] = {"mucho", "muchísimo", "tanto"};
static_assert(std::ranges::is_sorted(kSpanishMuch));

// The Spanish months, which Catalan names after "a" (en enero: al gener, a
// l'abril).
inline constexpr std::string_view kSpanishMonths[] = {"abril", "agosto", "diciembre", "enero",     "febrero", "julio",
                                                      "junio", "marzo",  "mayo",      "noviembre", "octubre", "septiembre"};
static_assert(std::ranges::is_sorted(kSpanishMonths));
// The Spanish days of the week.
inline constexpr std::string_view kSpanishWeekdays[] = {"domingo", "jueves", "lunes",  "martes",
                                                        "miércoles", "sábado", "viernes"};
static_assert(std::ranges::is_sorted(kSpanishWeekdays));
// The Catalan days of the week.
inline constexpr std::string_view kCatalanWeekdays[] = {"dijous",   "dilluns",  "dimarts",  "dimecres",
                                                        "dissabte", "diumenge", "divendres"};
static_assert(std::ranges::is_sorted(kCatalanWeekdays));

// The Spanish cardinal numerals written as words, from dos to mil (dos y
// dos hacen cuatro; ha bajado tres puntos).
inline constexpr std::string_view kSpanishNumerals[] = {"cien",  "cinco", "cincuenta", "cuarenta", "cuatro", "diez",
                                                        "doce",  "dos",   "mil",       "nueve",    "ocho",   "once",
                                                        "quince", "seis", "siete",     "treinta",  "tres",   "veinte"};
static_assert(std::ranges::is_sorted(kSpanishNumerals));

// The Spanish nouns that count what de joins to them (cientos de personas,
// un centenar de vecinos, miles de familias).
inline constexpr std::string_view kSpanishCountingNouns[] = {"centenar", "centenares", "cientos", "decenas",
                                                             "docenas",  "miles",      "millar",  "millares",
                                                             "millones"};
static_assert(std::ranges::is_sorted(kSpanishCountingNouns));

// Spanish place adverbs: aquí, allí, allá, arriba, abajo.
bool TrEsAdvLugar(std::string_view pal);
// Spanish definite articles: el, la, los, las.
bool TrEsArtDet(std::string_view pal);
// Spanish demonstratives with or without the accent (este, aquélla, ésos);
// the neuter esto, eso, aquello are not in the lists.
bool TrEsDemostrativo(std::string_view pal);
// Catalan month names, gener to desembre.
bool TrEsMes(std::string_view pal);
// Catalan definite articles: el, la, els, les.
bool TrEsArtDetVal(std::string_view pal);

// The full form of an elided particle: d'... -> "de", l'... -> "el";
// any other word comes back in lower case.
std::string TrPAux(std::string_view pal);

// True when "si" or "no" stands before the current word in its clause, or a
// "?" follows it before the clause ends.  Clause marks are words of their own.
// A "si" that opens the clause, or follows que, is a condition's and does not
// count (si está muy sucia: si està molt bruta).
// The "no" of a clause of que or qui that has ended before the word does not
// count (la casa que no vam comprar tenia molt espai).
bool HaySiNo();

}  // namespace zuntrad
