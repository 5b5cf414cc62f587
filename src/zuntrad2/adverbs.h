// Adverbs in -ment: a Catalan adjective coordinated with a Spanish adverb in
// -mente takes the adverb's ending itself.
#pragma once

namespace zuntrad2 {

// The adjective at the cursor becomes its feminine singular followed by
// "ment": ràpid (y lentamente) -> ràpidament.  The feminine singular is the
// lemma's FLX_FSIN form in the Spanish-to-Catalan forms (the dictionary form
// itself when the word already is one, or when the lemma has none).
// Unchanged: a word right after , ; . : ? or !, a word that is no adjective,
// and a word not written with a capital initial when a Spanish verb form
// stands 3, 4 or 5 places after it (the adverb then starts a clause of its
// own: rápido y claramente dijo).  The word is rewritten in its letter case;
// the window is not reloaded.
void Tr2Ment();

}  // namespace zuntrad2
