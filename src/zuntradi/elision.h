// Catalan elided forms: the article, weak pronouns and "de" written against
// the word they go with (l'home, d'aquí, m'ho, s'ha; porta'm, dóna'l).
#pragma once

#include <string>
#include <string_view>

namespace zuntradi {

// The Spanish forms of the elided words of a written form, and the word
// between them.
struct Elided {
  std::string ApoIzq;     // the Spanish form of the elided word in front ("el", "me", "de")
  std::string ApoDer;     // the Spanish form of the pronoun elided after it ("me", "le")
  std::string PalSinApo;  // the word without them, in its written letter case
  friend bool operator==(const Elided&, const Elided&) = default;
};

// The noun phrase an object pronoun at the cursor stands for, named before
// it past the subject of its own clause, is a feminine singular one (la
// Núria va arribar i tothom l'esperava: la esperaba).  The words before the
// cursor are Spanish.  Where the pronoun is the object of a verb of
// seeing to a person (`of_a_person`: acompanyar, ajudar, cuidar), a noun
// of a thing is passed over for the person named before it (el meu germà
// s'ha trencat una cama i l'he d'acompanyar: lo tengo que acompañar).
bool FeminineAntecedent(bool of_a_person = false);

// Cuts `IzqPalDer` at its first apostrophe: a one-letter word before it (an
// apostrophe in second place) is the left part, and a further apostrophe
// before weak pronouns cuts them off the rest as a right part; an apostrophe
// elsewhere before weak pronouns cuts a right part off (porta'm), one ending
// the word is cut off with nothing after it (casa').  An apostrophe before
// anything else is part of the word (d'afr'ontar: de, afr'ontar).  The parts are lower-cased and given their Spanish form:
// m me, t te, d de; s se, but "el" or "la" before a singular noun that
// spells no verb's form but a participle's, or one after a preposition
// (the article of the Balearic islands: a s'escola); n has none (n'hi
// stays as written); l is "el" or
// "la" by the gender of the word when the dictionary holds it as a
// masculine or feminine singular, else "le" or "lo" by the group-1 class of
// the verb it stands before (of the next word's verb after a form of
// haver: l'ha vist), else "el".  Any other letter before an apostrophe is no
// elided word (O'Donnell): the word stays whole.  Right parts: m me, t te,
// s se, l le, others as they are ('n, 'ls, 'ns).  Where a part is not cut,
// it keeps the value passed in (`ApoIzq`, `ApoDer`); `PalSinApo` is not
// read.
Elided TriApostrofe(std::string_view IzqPalDer, std::string_view ApoIzq, std::string_view ApoDer,
                    std::string_view PalSinApo);

// The letter case the elided word in front takes from the word `written`
// with it: that of the whole, but that a capital before a word in capitals
// (L'URL, D'XML) is the elided word's own capital (La URL) where the
// nearest word of letters, `next` or else `before`, is not in capitals
// (L'HOME ÉS: EL HOMBRE ES).
int ElidedCase(std::string_view written, std::string_view next, std::string_view before);

}  // namespace zuntradi
