// The syntax rule on the forms of haver: the existential haver-hi written
// without its "hi" (ha molta gent -> hi ha molta gent), made to agree (hi
// han tres cadires -> hi ha), or used for an obligation (hi ha que fer ->
// cal fer).  It keeps the contract of the syntax rules (syntax_rules.h).
#pragma once

#include <string_view>

namespace zuncorr {

// A form of haver at the cursor, `pvb` its person code ("INF" for haver
// itself).  The first that applies:
// 1. haver + "que" + an infinitive: the form of caldre in the same person
//    replaces haver and "que", and a "hi" just before them (hi ha que fer ->
//    cal fer); nothing when caldre has no form for the person;
// 2. "si", "en cas que" or "en el cas que", then el, la, els or les, then
//    haver with no verb form and no "de" after it: "n'hi" replaces the
//    article (si les ha -> si n'hi ha);
// 3. "hi" (or "n'hi") just before a third person plural of haver that is no
//    auxiliary (no participle, no "de" after it): the singular (hi han tres
//    cadires -> hi ha);
// then nothing when a "hi" stands on the form or on one of the two words
// before it (hi ha, n'hi ha, haver-hi), and otherwise, haver being no
// auxiliary (no "de" or "d'" after it, no participle after it or after an
// adverb: ha ja acabat):
// 4. "hagut" after a form of haver: "hi" before that form (ha hagut
//    problemes -> hi ha hagut; n'ha hagut -> n'hi ha hagut; haver hagut ->
//    haver-hi hagut);
// 5. haver or havent written alone, not after a determiner (el seu haver,
//    a noun): after a weak pronoun and a verb form, "hi" joins the pronoun
//    (en pot haver -> n'hi pot haver), otherwise "-hi" (pot haver
//    problemes -> pot haver-hi);
// 6. ha, haja, havia, hagué, haurà, hauria, haguera, hagués before a word
//    (not a punctuation mark), after no weak pronoun or figure (li ha, 10
//    ha), written without an elided pronoun but n' (l'ha, s'ha): "hi" before
//    it (ha molta gent -> hi ha; n'ha -> n'hi ha), but ha right after a
//    verb form that is no noun nor adjective, or before a noun that a
//    takes bare (casa, peu, punt, vegades), is the preposition "a" (vaig
//    anar ha la platja -> a la platja; ha vegades -> a vegades), and so
//    is ha opening a question before an interrogative (Ha quina hora
//    arribes? -> A quina hora); one of them after "ni" that follows "no"
//    or opens its clause, also before a mark: "n'hi" replaces "ni" (no ni
//    ha -> no n'hi ha); after "i" there, "hi" replaces it (no i ha -> no hi
//    ha).
bool CoReHaver(std::string_view pvb);

}  // namespace zuncorr
