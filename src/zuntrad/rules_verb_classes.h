// The verbs of the rule classes cs5 and cs6 of the rules table: a following
// complement "de esto", "de ello", "del mismo" (cs5) or "en esto", "en
// ello", "en lo mismo" (cs6) that closes the clause becomes the weak pronoun
// en or hi before the verb group (hablar de ello -> parlar-ne: en parla;
// pensar en esto -> hi pensa).
#pragma once

#include <string_view>

namespace zuntrad {

// The class rule of the verb `inf` (cs5 before cs6); NO when it has
// neither.  `per` and `pro` are not read.  The class rules always answer
// NO, so that the verb itself is then translated by the dictionary; they
// leave the cursor on the verb.
bool TrReVbRegles(std::string_view inf, std::string_view per, std::string_view pro);

// de (del) + a demonstrative, ello or mismo, or de + an article + a form of
// mismo, before a punctuation mark or the end: the words go and en (n'
// before a vowel or h) goes before the verb group (he hablado de esto . ->
// n'he hablado .).  Always NO.
bool TrReVbReglesCS5(std::string_view inf, std::string_view per);

// The same with en and the pronoun hi, which never elides (he pensado en
// esto . -> hi he pensado .).  Always NO.
bool TrReVbReglesCS6(std::string_view inf, std::string_view per);

}  // namespace zuntrad
