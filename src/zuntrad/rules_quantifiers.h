// First-pass word rules on the Spanish quantifiers and indefinites whose
// Catalan construction differs from a word-for-word translation.
#pragma once

namespace zuntrad {

// "alguno", "alguna" after a noun (no tengo libro alguno, sin duda alguna):
// Catalan puts "cap" before the noun phrase (no tinc cap llibre, sense cap
// dubte) and drops the indefinite.  The cursor ends on the last word of the
// noun phrase.  NO before "de" (alguno de ellos) and where no noun phrase
// stands before it.
bool TrReAlguno();

// "cuantos", "cuantas" + a noun phrase + a verb within four words (cuantos
// libros leo): "tots els" / "totes les", the noun phrase translated, "que"
// before the verb and its weak pronouns; the cursor ends on "que" (or on
// the last word of the phrase when the verb came first).  NO otherwise.
bool TrReCuantos();

// "en cuanto a ... se refiere" becomes "pel que fa a ..." (se refiere
// dropped); "cuanto", "cuánto", "tanto" before a masculine singular noun or
// an infinitive become "quant de", "tant de".  NO otherwise.
bool TrReCuantoTanto();

// "cualquiera que sea su" / "cualesquiera que sean sus" before a noun: the
// Catalan concessive with the article and the possessive (sigui quin sigui
// el seu, siga quina siga la seua by the variety).  NO otherwise.
bool TrReCualquiera();

// "cada uno" standing for a person, the subject of the verb or the weak
// pronoun after it (para que cada uno escriba sus recuerdos; cada uno se
// va): not after a noun whose things it shares out (un libro cada uno), nor
// after a plural named in its sentence or the one before (tres libros y
// cada uno), nor before de (cada uno de los libros), nor "cada una".  Asked
// before the set phrases, whose "cadascun" it overrides.
bool EachOneOfPeople();

// "cada uno" of a person (EachOneOfPeople) is "cadascú", the cursor on it;
// NO otherwise.
bool TrReCada();

}  // namespace zuntrad
