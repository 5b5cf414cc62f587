// First-pass rules on slash notations of both genders or numbers:
// director/a, directors/as, al/a los, por el/los, jefe/a.
#pragma once

namespace zuntrad {

// "a" or "as" after "/": the ending becomes the Catalan feminine ending of
// the word before the slash (director / a stays, actor / a -> actor / u,
// directors / as -> directors / es), the notation reduces to that word when
// its feminine is the same form (jove / a -> jove), and after a word the
// dictionary lacks that ends like a participle the ending is "da", "des"
// (afectat / a -> afectat / da).  SI whenever "/" stands before "a" or "as",
// written or not; NO, with nothing changed, otherwise.
bool TrReBarraAAs();

// The slash of a contracted article of both numbers: al / a los -> al / s,
// per el / los -> pel / s, the cursor on "s".  Run on the slash token; SI
// when it rewrote a notation.
bool TrReBarraLos();

// jefe / a -> cap, the notation one word.  NO (dictionary translation) for
// any other ending, and for a capital A.
bool TrReJefe();

}  // namespace zuntrad
