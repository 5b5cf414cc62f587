// Hyphenated words that Catalan writes as one word.
#pragma once

namespace zuntrad2 {

// Joins the hyphenated word at the cursor when its last part is a known
// Catalan word and the word as a whole is not:
// - a prefix and a word: anti-inflamatori -> antiinflamatori, also after an
//   elided particle (d'anti-inflamatoris -> d'antiinflamatoris);
// - a compound whose leading parts end in -ic or -ico: the parts lose their
//   accents and a part in -ic takes an "o": físic-químic -> fisicoquímic,
//   econòmico-social -> economicosocial; a leading part of any other ending
//   (econòmic-social-polític) leaves the word as it is.
// The joined word keeps the letter case of the word (Físic-químic ->
// Fisicoquímic, FÍSIC-QUÍMIC -> FISICOQUÍMIC) and replaces it through
// Tr2Modif.  Answers true when nothing changed, false after a rewrite.
bool Tr2Guion();

}  // namespace zuntrad2
