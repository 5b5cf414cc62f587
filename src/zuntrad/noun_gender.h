// Source forms that the dictionary holds as nouns of both genders, each
// with its own translation (Catalan poble and pobla share pobles; Spanish
// el corte and la corte share cortes): the determiner before the noun
// tells which is meant.
#pragma once

#include <string>
#include <string_view>

#include "zungen/rset.h"

namespace zuntrad {

// Places `forms`, the source forms on the row that a search for `pal`
// found, on the noun's row of the same form whose gender is that of the
// source determiner or article (or contraction of one) just before the
// cursor, when the row found is a noun's of the other gender (els pobles:
// los pueblos, not las pueblas; los cortes: els talls, not les corts).
// On a noun's row of that gender but of the other number, it goes on the
// row of the determiner's number when there is one (el pols: el pulso,
// not the plural of pol, polos).  Otherwise, or when the form has no
// noun's row of that gender, `forms` stays where it is.
void NounOfTheDeterminersGender(zungen::RSet& forms, std::string_view pal);

// The target noun of the source form `pal` whose gender is that of the
// source determiner or article (or contraction of one) just before the
// cursor, when `noun` is the target of a noun's row of `pal` of the other
// gender: the noun reading that a doubtful-word row gives (radi, tall) is
// the article's (la radio: la ràdio, not el radi; la corte: la cort).
// Otherwise `noun` itself.
std::string NounOfTheSourceArticle(std::string_view pal, std::string_view noun);

// Places `forms`, the source forms on the row that a search for `pal`
// found, on the noun's row of the same form when the row found is a verb's
// and a determiner, an article or the contraction del, not of the feminine,
// stands just before the cursor: the infinitive that the dictionary holds
// as a noun too is that noun there (el anochecer: el vespre, not el
// fosquejar; su parecer: el seu parer; antes del amanecer: abans de
// l'alba).  al keeps the verb (al salir: en sortir).  So does the last noun
// of a list, after a conjunction and a noun without a determiner, that
// ends its clause (compró pan y vino: pa i vi).  Otherwise, or when the
// form has no noun's row, `forms` stays where it is.
void NounOfTheDeterminer(zungen::RSet& forms, std::string_view pal);

// Places `forms`, on the row that a search for `pal` found, on the
// feminine row of the same form when that form is an adjective's of both
// genders (caliente, triste) after a verb whose weak pronoun la or las,
// attached or before it, stands for what the adjective describes (sírvela
// caliente: serveix-la calenta; la encontré muy triste: la vaig trobar molt
// trista), or after a verb of the passive with se whose subject before it is
// a feminine noun (la sopa se sirve caliente: la sopa es serveix calenta).
// Otherwise `forms` stays where it is.
void AdjectiveOfAFeminineObject(zungen::RSet& forms, std::string_view pal);

// Whether the source word at the cursor follows such a verb, or such a verb
// and an adverb of degree (sírvela muy caliente, se sirve muy caliente).
bool AfterAFeminineObject();

// The feminine form, in the same number, of the target adjective form
// `adjective` (calent: calenta; calents: calentes); "" when it has none.
std::string FeminineAdjective(std::string_view adjective);

// Whether the source word just before the cursor is "la", "las" or "los"
// of a gender that none of the noun or adjective readings of `pal` has (la
// envío, las uso: envío and uso are masculine nouns only), which makes it
// the verb's weak pronoun rather than the word's article.  False when `pal`
// has no such reading at all, or one of both genders.
bool ArticleOfTheOtherGender(std::string_view pal);

// Whether the Spanish word `noun` is a noun only of genders and numbers in
// which the Spanish word `pal` is no adjective, so that `pal` after it
// qualifies it not (más cestos llena: cestos is masculine plural, llena an
// adjective only in the feminine singular; it is the verb, whose object the
// noun is).  A word that is a noun and an adjective counts by its forms as
// written (más vasos llena: vasos is only masculine plural).  False when
// either has no such reading, or `pal` one of no inflection.
bool AdjectiveOfAnotherInflection(std::string_view noun, std::string_view pal);

}  // namespace zuntrad
