// First-pass rule on the slash notation of a feminine ending: director/a,
// directors/as.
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

}  // namespace zuntrad
