// The syntax rule on "es" standing where only the verb "és" can stand.  It
// keeps the contract of the syntax rules (syntax_rules.h).
#pragma once

namespace zuncorr {

// "es" is the weak pronoun only before a verb, or before a verb after the
// pronouns el, la, els, les that join it (es va casar, es pot fer, es la
// menja: se la menja, a pronoun group misspelt).  Before a word the
// dictionary holds that is no personal form of a verb (an adjective, an
// adverb, an article, a preposition, a participle or a gerund, which its
// pronouns follow: es molt bonica, es la millor, es cert, es important) it
// is the verb written without its accent: "és", in the
// word's letter case.  Nothing is said before an unknown word, a
// punctuation mark, the end of the text or another weak pronoun (es li, es
// n'anava), nor in Balearic text, where "es" is also the article (es
// cotxe), nor while a translation is checked, where the words after the
// cursor are not translated yet.
bool CoReEs();

// es opening its clause before the third person singular of a verb of
// selling, letting, seeking or needing and a plural noun phrase after it,
// the passive's subject: the verb in the plural (es ven pisos -> es venen;
// es busca cambrers -> es busquen).  Not before de or any other word that
// opens no noun phrase of the plural.
bool CoRePasivaRefleja();

}  // namespace zuncorr
