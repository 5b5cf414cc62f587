// The participle of a compound tense whose direct object is a feminine weak
// pronoun before it: Catalan makes the participle agree with la and les
// (la he visto: l'he vista; las hemos comprado: les hem comprades), which
// Spanish leaves masculine.
#pragma once

namespace zuntrad2 {

// The current word, a masculine singular participle right after a finite
// form of haver, becomes feminine, singular or plural, when the pronoun
// before haver translates the Spanish la or las: l'he (elided onto haver),
// les he, la hi he or les hi he (se la, se las).  The participle of ser,
// ésser or estar (l'he estat buscant), and one before an infinitive (l'he
// volgut veure, where the pronoun is the infinitive's), stay as they are.
// Answers true when nothing changed, false after a rewrite.
bool Tr2ConcordParticipi();

}  // namespace zuntrad2
