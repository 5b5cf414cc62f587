// Word rules of Catalan-to-Spanish translation on numbers, closing marks
// and a few words whose neighbours change their place or presence in
// Spanish.  When they run the words before the cursor are already Spanish
// and those after it still Catalan.
#pragma once

namespace zuntradi {

// A year of the 2000s at the cursor (2000 to 2999, as written): Spanish
// writes it without the article that Catalan joins to it.  "del" and "al"
// before it become "de" and "a" in their own letter case (del 2005: de
// 2005), and "el" after "en", "a" or "de" is deleted (en el 2008: en 2008).
// The year is left as written and the cursor ends on it.  Any other number
// or word before is left alone.
void TriRe2000();

// A closing "?" or "!" at the cursor takes its opening mark "¿" or "¡":
// - when the question or exclamation opens, at the start of its clause (the
//   text's start, or after ",", ".", "?", "!", "("), with a Spanish question
//   or tag word, on that word (Cómo estás?: ¿Cómo estás?; Vienes, verdad?:
//   Vienes, ¿verdad?); the nearest question word behind the closing mark is
//   the only one looked at;
// - otherwise, when it is the whole sentence, on the sentence's first word
//   (Vols desar-ho?: ¿Quieres guardarlo?; Sabes dónde está?: ¿Sabes ...?).
//   The sentence opens at the text's start, after ".", "?", "!", "(", a
//   dash set apart by blanks, a closing bracket that none opens (a) ...), a
//   label in capitals and its colon (AVISO: ¡...!), or at a line that opens
//   with a capital; an aside in brackets inside it is
//   passed over.  A question that runs back to ",", ";" or ":" began inside
//   its sentence, where the words do not tell: it gets no mark.  Two closing
//   marks written together open with both (¿¡...!?).
// A question already opened with the mark is left alone.  The cursor ends
// on the closing mark.  Always SI: the mark itself is not translated.
bool TriReSignoInt();

// "següent" or "següents" at the cursor after a noun and before ":": the
// noun goes after it, so that Spanish reads siguiente before the noun (els
// passos següents: los siguientes pasos:).  The cursor stays on "següent".
// Always NO, so that "següent" is translated next.
bool TriReSeguent();

// An abbreviation that spells a Catalan word without its point (alt.) at
// the cursor, in small letters and written against its point, where the
// point ends no sentence: a closing bracket, a comma or a word in small
// letters follows it on its line.  The word becomes the Spanish word it
// stands for and the point goes (Belga (alt.): Belga (alternativo)): SI,
// the cursor on it.  Elsewhere the word goes to the doubtful words, as a
// word without a rule does: at the line's end or before a capital it closes
// a sentence (el contrast alt.: el contraste alto.), and Alt with a
// capital is the key.
bool TriReAbreviatura();

// "EUA" at the cursor, in capitals, is the abbreviation of the United
// States, which Spanish writes EE. UU. with its points (els EUA han signat:
// los EE. UU. han firmado); a point that ends the sentence after it is the
// last of them (als EUA.: a los EE. UU.).  SI, the cursor on its last
// word; NO, and nothing changed, where it is written otherwise.
bool TriReEUA();

// "pas" at the cursor after a finite verb that "no" negates in its clause
// (the Spanish words before: no lo sé [pas]) only stresses the negation,
// which Spanish says without it: it is deleted (no ho sé pas: no lo sé; no
// en vull pas cap: no quiero ninguno), the cursor before the word that
// followed it; SI.  NO, and nothing changed, elsewhere (pas a pas: paso a
// paso; fa un pas: da un paso).
bool TriRePas();

// "això" at the cursor on a line that writes açò too, and so tells three
// degrees of nearness as Spanish does (Valencian, Balearic): açò is what is
// near the speaker, esto, and això what is near the listener, eso (Açò és
// meu i això és teu: Esto es mío y eso es tuyo): SI.  In any other text
// això covers both and the dictionary gives esto: NO.
bool TriReAixo();

// "viu" at the cursor before a word of where or with whom one lives (a,
// amb, prop, vora) is the verb, Spanish vive, the third person and the
// command alike (viu vora la mar: vive junto a la mar; l'avi viu a
// Girona), but after a verb of a state or an adverb of degree the
// adjective vivo (era viu a l'hospital: era vivo en el hospital): SI.
// After an adverb of place it is the verb too, whatever follows (Allà dalt
// viu la meua tia: Allí arriba vive mi tía): SI.  After a determiner, after the noun of an object (té un color viu a la
// façana) and before any other word the doubtful words decide.
bool TriReViu();

// "tot" at the cursor before a gerund (tot cantant: cantando) is deleted,
// a gerund in small letters takes the capitals of "tot" (Tot cantant:
// Cantando), and it is translated as a verb form: SI, the cursor on the gerund.  NO,
// and nothing changed, before any other word, so that "tot" is translated.
bool TriReTot();

}  // namespace zuntradi

namespace zuntradi {

// A weak pronoun before a verb (one of the two words after it is a verb
// form): the pronoun with the word after it, else the word alone, is looked
// up in the active set's wrong-pronoun table, whose Spanish form replaces it
// as a phrase (li ho dono: se lo dono).  The group is looked up as the word
// as written and the next one's dictionary form, or, when the next word
// carries an elided pronoun, its text up to the apostrophe (me l'he: "me
// l'"); a group found before an elided pronoun keeps the next word's
// dictionary form after the Spanish words, and the cursor steps back so
// that it is translated next.  SI when words were replaced; NO when the
// table holds nothing for them or their Spanish form is what is written.
bool TriPronoms();

// "ver" and "vera", true, of the islands' speech and of the written
// language: after a form of ser the Spanish es verdad, which says a
// statement true (això és vera: esto es verdad; no és ver: no es verdad);
// after a noun verdadero or verdadera (una història vera: una historia
// verdadera), where the verb tables read vera as veure's subjunctive.  SI
// then; otherwise the doubtful words decide.
bool TriReVer();

// "prest" after a verb with its weak pronouns attached is the Balearic
// adverb soon, Spanish pronto (escriu-me prest: escríbeme pronto; fes-ho
// prest: hazlo pronto), as after a verb alone, which a set phrase reads.
// SI then; otherwise the doubtful words decide.
bool TriRePrest();

// "dos-centes", the Valencian two hundred of a feminine noun, is always
// feminine: Spanish doscientas, whether its noun follows or en stands for it
// (en són dos-centes: son doscientas; dos-centes persones).  SI.
bool TriReDosCentes();

// "nosaltres" and "vosaltres" before dues, totes, soles or mateixes name
// women: Spanish nosotras, vosotras (ho farem nosaltres dues: lo haremos
// nosotras dos; vosaltres soles: vosotras solas).  SI then; otherwise the
// dictionary's masculine.
bool TriReNosaltres();

// "tothom" after a and the word of a greeting or of thanks, no verb, closing
// its clause, is Spanish todos (hola a tothom: hola a todos; gràcies a
// tothom: gracias a todos).  SI then; otherwise the dictionary's todo el
// mundo (ho diré a tothom: lo diré a todo el mundo; demanem a tothom que
// ajudi: pedimos a todo el mundo que ayude).
bool TriReTothom();

// "mama" is the mother, Spanish mamá, but after de, the breast of medicine
// (càncer de mama); "papa" is the father, papá, where he is called to
// (Papa, on vas?: Papá, ¿dónde vas?) or after a possessive (el meu papa: mi
// papá), and the Pope elsewhere (el papa Francesc).  SI when it wrote the
// word; otherwise the dictionary's mama or papa.
bool TriReMama();

}  // namespace zuntradi
