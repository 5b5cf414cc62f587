// First-pass word rules on Spanish verb forms whose Catalan rendering hangs
// on a neighbouring word or on the variety: cabe, carteo, existe and
// existen, and the imperative of decir with its pronoun (dime, dile, dinos,
// diles).  Each writes a fixed Catalan text over the current word in its
// letter case.
#pragma once

namespace zuntrad {

// cabe: "cal" before an infinitive (cabe destacar: cal destacar), "es pot"
// before that of a remedy the law allows (cabe interponer recurso: es pot
// interposar recurs), "hi cap" in a clause that a place opens, as TrReCaber
// writes it (aquí no cabe nadie: aquí no hi cap ningú), "cap" otherwise (no
// cabe en la caja: no cap en la caixa).  Always SI.
bool TrReCabe();

// carteo: after a pronoun the verb, "cartejo" in the central forms and
// "cartege" in the others (me carteo con: em cartejo amb); otherwise the
// noun "carteig".  Always SI.
bool TrReCarteo();

// existe, existen before a determiner, a noun or an adjective: "hi ha",
// two words, the cursor on "ha" (existen dos casas: hi ha dues cases).  NO
// otherwise, a definite article included (existe el fichero: existeix el
// fitxer): the dictionary translates the verb.
bool TrReExiste();

// di opening a sentence before what is said (que, algo, lo que, an
// article and a word such as verdad or nombre): the command of decir,
// "digues" in the central forms, "dis" in the others (Di la verdad: Digues
// la veritat).  NO elsewhere, where the dictionary's dar stands (Le di el
// libro: Li vaig donar el llibre; Di la vuelta: Vaig donar la volta).
bool TrReDi();

// dime, dile, dinos, diles: "digues-me", "digues-li", "digues-nos",
// "digues-los" in the central forms, "dis-me"... in the others.  NO for any
// other dictionary form.
bool TrReDimeEtc();

}  // namespace zuntrad
