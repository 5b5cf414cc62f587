// Whether the weak pronoun li next to a verb that takes a direct object of
// a person (li ajuda -> l'ajuda) stands for the direct object el: the
// analysis that the checker's rule on li and the third pass's share.
#pragma once

namespace zuncorr {

// What the words after the governing verb show.
struct LiContext {
  bool phrase = false;    // an article, a determiner, al or als (and an adjective) led to a head word
  bool with_a = false;    // an a, al or als was met on the way
  bool personal = false;  // that head word is a personal noun (PART_SUBSPERS)
  friend bool operator==(const LiContext&, const LiContext&) = default;
};

// Scans the words after the span of `npal` words that begins at the cursor:
// an adverb, then a, al or als or an article or determiner (an elided l'
// counts as one), then an adjective or participle, then the head word.
LiContext CoReLiAnaSecPost(long npal);

// The direct-object reading of the span of `n` words at the cursor:
//   n = 1  a verb with li attached:       ajuda-li      -> ajudar-lo (dictionary form + el after it)
//   n = 2  li and the verb:               li ajuda      -> l'ajuda
//   n = 3  li, a verb and the governing verb: li vol ajudar -> el vol ajudar
// in the current word's letter case.  When the words after the span show a
// personal noun with no a before it, the reading stays in sustfrcorr;
// otherwise the user chooses between the span as written ("complemento
// indirecto") and the reading ("complemento directo"), offered in ls_alt,
// and the answer goes to sustfrcorr ("" leaves the span as it is).  Sets
// sustfrnumpals to `n`; the caller has set sustfrfin.
void CoReLiAna(long n);

}  // namespace zuncorr
