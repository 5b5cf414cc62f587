// The weak pronoun "en" of a quantity whose noun is left out: the numeral
// or the quantifier that ends its clause after a verb counts a noun the
// Catalan verb takes as "en" (¿Cuántos quieres? Quiero dos: En vull dos; No
// tengo ninguno: No en tinc cap; Compré muchas: En vaig comprar moltes).
#pragma once

#include <string>
#include <string_view>

namespace zuntrad {

// The group that the weak pronoun `attached`, as written onto a verb (-me,
// 't, -li), makes with "en" after it (-me'n, -te'n, -li'n); "" for a
// pronoun that takes none there.
std::string WithEnAfterVerb(std::string_view attached);

// Puts "en" before the Catalan verb group that stands before the cursor's
// Spanish quantifier (n'he before a vowel or h; me'n, te'n, se'n, li'n,
// n'hi joined to the weak pronoun before it) when the quantifier ends its
// clause; the cursor comes back to the quantifier, which is then
// translated as any word.  Answers whether it wrote the pronoun.
bool PutPartitiveEn();

// The inflection of the Catalan noun written for the nearest Spanish noun
// before the cursor of the inflection `flexio` (that of otro or uno, of
// the noun they stand for), in the same sentence; FLX_NO when there is none.
int AntecedentInflection(int flexio);

// "no" before a form of tener, haber or quedar that ends its clause, with
// no object (¿Hay pan? No hay: No n'hi ha; No, no tengo: No, no en tinc;
// Ya no quedan: Ja no en queden): "no en", or "no n'hi" before haber, the
// cursor on the pronoun.  Answers whether it wrote them.
bool PutPartitiveEnAfterNo();

// "sí" and a comma before such a form (¿Tienes pan? Sí, tengo: Sí, en
// tinc; Sí, hay: Sí, n'hi ha): the pronoun after the comma, the cursor on
// it.  Answers whether it wrote it.
bool PutPartitiveEnAfterYes();

// The rule of the quantifiers that have no rule of their own: the pronoun,
// then NO, which leaves the word to the dictionary.
bool TrRePartitive();

}  // namespace zuntrad
