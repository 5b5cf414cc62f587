// First-pass word rules that choose the Catalan form of a Spanish adjective
// or adverb of degree or manner from the words around it: mal, mala and its
// plurals, muy, harto, and media and toda before a place name.  The word
// before is already Catalan, the current word and the words after it still
// Spanish.
#pragma once

namespace zuntrad {

// "mal": stays "mal" before a noun or a verb form (mal humor, mal hecho);
// "malament" after an adverb, an adjective or a verb (lo hizo mal: ho va fer
// malament), but for an adjective after an article or a determiner (el
// primer mal commit); "mal" elsewhere (el mal).  Always SI: "mal" is also Catalan.
bool TrReMal();
// "mala", "malos", "malas": "mala", "mals", "males" before a noun (mala
// suerte: mala sort); "dolenta", "dolents", "dolentes" without one in the
// central variety, "roïna", "roïns", "roïnes" in the others.  NO (left to
// the dictionary) for a dictionary form none of the three.
bool TrReMalaEtc();
// "muy" in the central variety, in a negative or yes-no clause: "gaire" (no
// es muy alto: no és gaire alt), SI.  NO elsewhere, for the dictionary's
// "molt".
bool TrReMuy();
// "harto" before an adjective, a noun-or-adjective or a participle: "força"
// in the central variety, "molt" in the others (harto difícil: força
// difícil), SI.  NO elsewhere (estoy harto), for the dictionary.
bool TrReHarto();
// "lista", "listas" after a form of estar or quedar, or after one and an
// adverb (ya, muy, casi): the adjective "llesta", "llestes" (la cena ya
// está lista: el sopar ja està llest, as the agreement then writes it), SI.
// NO elsewhere, for the dictionary's noun "llista".
bool TrReLista();
// "mono", "mona" and their plurals after an adverb of degree or a form of
// ser, estar or parecer (muy mono, tan mona, son monos, parece mona): the
// adjective cute, "bufó", "bufona", "bufons", "bufones" (es un niño muy mono:
// és un nen molt bufó), SI.  NO elsewhere, for the dictionary's monkey, mico
// (el mono come plátanos).  The superlatives monísimo, monísima and theirs
// are the adjective wherever they stand.
bool TrReMono();
// "rico", "rica" and their plurals after a form of estar, or after one and
// adverbs of degree or time (muy, más, todavía): the taste of food, "bo",
// "bona", "bons", "bones" (la tortilla está muy rica: la truita està molt
// bona; está riquísimo: està boníssim), SI.  NO elsewhere, for the
// dictionary's wealth, ric (es rico).
bool TrReRico();
// "templado", "templada" and their plurals with a noun of water, a drink or
// a dish right before them or up to four words back: lukewarm, "tebi",
// "tèbia", "tebis", "tèbies" (sirva la sopa templada: serveixi la sopa
// tèbia), SI.  NO elsewhere, for the dictionary's temperat (clima templado).
bool TrReTemplado();
// "liado", "liada" and their plurals after a form of estar whose subject is
// a person, or after one and adverbs of degree or time: busy, "enfeinat",
// "enfeinada", "enfeinats", "enfeinades" (estoy muy liado: estic molt
// enfeinat), SI.  NO elsewhere (el asunto está liado; está liado con su
// vecina), for the dictionary's embolicat.  The superlatives, which the
// dictionary lacks, are "enfeinadíssim" and its forms there (estoy
// liadísimo), "embolicadíssim" and its forms elsewhere, SI.
bool TrReLiado();
// "media" before a place name: "mig" (media España: mig Espanya); before a
// feminine noun it halves: "mitja" (media cebolla: mitja ceba), SI.  NO
// elsewhere (la media de edad: la mitjana d'edat), for the dictionary.
bool TrReMedia();
// "medio" after a masculine noun: the adjective "mitjà" (el precio medio: el
// preu mitjà), SI; NO before an adjective or a participle and elsewhere,
// for the dictionary.
bool TrReMedio();
// "toda" before a place name: "tot" (toda Barcelona: tot Barcelona), SI; NO
// elsewhere.  No trigger word leads to it.
bool TrReToda();
// "izquierda", "derecha" and their plurals after a noun that is masculine in
// Catalan, of the same number: the masculine adjective "esquerre", "dret",
// "esquerres", "drets" (me duele la rodilla izquierda: em fa mal el genoll
// esquerre), SI; so after la, las and y or o that join it to such a side,
// the article written el, els (la muñeca izquierda y la derecha: el canell
// esquerre i el dret).  NO elsewhere, for the dictionary's esquerra, dreta.
bool TrReSide();
// "octava", "décima" and their plurals before a noun are the ordinal, not
// the noun of the octave or the tenth part: "vuitena", "desena" (la octava
// vez: la vuitena vegada; la décima parte: la desena part), SI; NO
// elsewhere (una octava más alta; una décima de segundo: una dècima).
bool TrReOrdinalOfANoun();

}  // namespace zuntrad
