// Capital letters of the word just translated.
#pragma once

namespace zuntrad2 {

// Puts right the capitals of the word at the cursor, `palrec` being its
// recognition code:
// - a word that begins a sentence gets a capital initial: fi . la -> La
//   (after . ? ! a line or page break, a tab, a no-break space or a dash
//   word, and at the start of the text; not after the point of an
//   abbreviation or an ellipsis, nor an item such as "b )");
// - an institutional adjective after a noun takes the noun's letter case:
//   Consell comarcal -> Consell Comarcal;
// - a recognised word (PALREC_SI) follows its lemma's capital rule
//   (Majuscula): MAJ_SEMPRE a barcelona -> a Barcelona, d'europa ->
//   d'Europa; MAJ_MAI el Dilluns -> el dilluns, also . D'Octubre ->
//   D'octubre, but . Dilluns keeps the capital that begins the sentence.
// Left alone: a word in capitals, a one-letter capital next to a word with
// no small letter (J . R .), a word after a list mark (- * · +).  The word is
// rewritten through SustFr, so that its new capitals stand; the window is
// not reloaded.  Answers SI when nothing changed, NO after a rewrite.
bool Tr2UsoMayuscula(int palrec);

}  // namespace zuntrad2
