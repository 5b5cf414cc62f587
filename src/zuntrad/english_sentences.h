// Sentences in English inside Spanish text: the parts of a manual or of a
// program's messages that were left untranslated (The Package field
// specifies the package that...).  Read word by word as Spanish they become
// a mixture of English and wrong Catalan (can: ca, case: casi, are: llauri),
// so they are written as they stand.
#pragma once

#include <vector>

namespace zuntrad {

// Whether the current word stands in a sentence written in English: among
// the words of its sentence (from the mark that ends the sentence before it
// to the mark that ends its own: a point, but for one written against a
// small letter or a figure as in libfakeroot.so or 3.5, a colon but one
// after English words and no common Spanish one, a question or an
// exclamation mark, a line end), three at least, and a quarter at least of them all, are English
// words that no Spanish word is spelled like (the, of, and, is, which...),
// and they outnumber the commonest Spanish words (de, el, que, y...).  The
// words between quotation marks are not counted, and a Spanish sentence
// that names an English title (la Free Software Foundation) has too few.
bool InEnglishSentence();

// The sentences of the text as it stands when a run begins, judged once for
// the run: what InEnglishSentence answers for each source word, by the
// word's order number (a word put in later shares the number of a source
// word, and so its answer).  Not judged when the words have no order numbers
// of their own; each word is then judged when it is reached.
struct EnglishSentences {
  bool judged = false;
  std::vector<char> by_order;
};
extern EnglishSentences english_sentences;

// Judges the sentences of the list at the start of a run.
void JudgeEnglishSentences();
// The run is over: what was judged belongs to its text.
void ForgetEnglishSentences();

}  // namespace zuntrad
