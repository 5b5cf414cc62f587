// The participle of a compound tense whose direct object is a feminine weak
// pronoun before it: Catalan makes the participle agree with la and les
// (la he visto: l'he vista; las hemos comprado: les hem comprades), which
// Spanish leaves masculine.  So does the participle after deixar or tenir,
// the state its object is left or kept in, where Spanish lo became la (su
// pedido. Lo tendremos preparado: la seva comanda. La tindrem preparada).
#pragma once

namespace zuntrad2 {

// The current word, a masculine singular participle right after a finite
// form of haver, becomes feminine, singular or plural, when the pronoun
// before haver translates the Spanish la or las: l'he (elided onto haver),
// les he, la hi he or les hi he (se la, se las); an elided lo when the
// thing it stands for has a feminine Catalan noun.  So it does right after
// deixar or tenir, a finite form or the infinitive after the auxiliary of the
// past, when the pronoun before is la or les, of the Spanish la, las or lo.
// The participle of ser, ésser or estar (l'he estat buscant), and one before
// an infinitive (l'he volgut veure, where the pronoun is the infinitive's),
// stay as they are.
// Answers true when nothing changed, false after a rewrite.
bool Tr2ConcordParticipi();

}  // namespace zuntrad2
