// Which readings of a source-language form a form look-up meets first.  A
// look-up takes the first source entry that has the form, and a verb's
// conjugated forms are read only when no source entry has the form: so the
// source forms and the order of the source entries decide which reading of
// an ambiguous form a translation starts from.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/importer/lexicon.h"

namespace importer {

// The rank of an entry's reading among the entries of one form, lower
// first: function words (prepositions, conjunctions, pronouns, articles,
// determiners and possessives: "fins", the preposition, before the plural
// of "fi";
// "ens", the pronoun, before the noun), then adverbs ("llavors" before the
// plural of "llavor"), then interrogative readings ("com": "como" before
// "cómo"), then verbs, then nouns, adjectives, numerals, names and the rest;
// of two readings of one rank, a relative first ("on": the relative
// "donde" before the plain adverb, which the bilingual dictionary makes
// "dónde").
int ReadingRank(const Entry& e);

// The finite forms of the function verbs of a lexicon: the modal,
// auxiliary and copular verbs and "haver", as the analyser tags them
// (voler: vol, vols; poder: pot; anar, the auxiliary: va, vas; ser: sou),
// and those of the commonest lexical verbs with the participle of their
// compound tenses (fer: fa, feu; dir: dit).  They are far commoner than a noun or an adjective of
// the same spelling.  `catalan` false (a Spanish lexicon): the function
// verbs' indicative and conditional alone (era, son, of ser; debe, of deber),
// the subjunctive and the imperative meeting nouns as common as they are
// (la Haya, the beech, beside haya; la sed, thirst, beside sed, be).
std::set<std::string, std::less<>> FunctionVerbForms(const Lexicon& lexicon, bool catalan = true);

// The source forms of an entry by inflection: the forms the analyser reads
// as the entry, but for those in `hidden` (the function verbs' forms, which
// a noun, an adjective or a numeral does not hide); a verb's infinitive as
// its one form.  `hidden` is ignored for verbs and function words.
std::map<int, std::vector<std::string>> SourceForms(const Entry& e, const std::set<std::string, std::less<>>& hidden);

}  // namespace importer
