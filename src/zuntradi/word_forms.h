// The Spanish word form of the target lemma chosen for the current Catalan
// word: in the source form's gender and number, or conjugated for a person
// code, and made to agree with the words around it where the lemma asks.
#pragma once

#include <string>
#include <string_view>

namespace zuntradi {

// The Spanish form of the lemma on which `rmetabas` stands.
// - `pers` "" or VB_INF: the lemma's form in the inflection of the source
//   form on which `roriflex` stands; when the lemma lacks it, the other
//   gender of the same number, else the same gender in the other number,
//   else its base form (or, without one, its lowest-coded form).  A lemma
//   with no form at all makes the user give the word (the dictionary form
//   paldic(0) is proposed and kept when the prompt is dismissed).  A lemma
//   marked for agreement (ComprCon) whose Catalan form ends in "si" or "xi"
//   (crisi, anàlisi) takes the gender and number of its context
//   (TriComprFlex).
// - any other `pers`, a person code: the lemma's infinitive less its model's
//   infinitive ending, plus the model's ending for that code, the code's
//   marks varied when the model lacks it ("$" and "&" dropped, "%" added or
//   dropped, "#" dropped, a final person 3 taken as 1).  "" when the lemma
//   has no infinitive, its model no row for the infinitive or the code.
// Leaves `rmetaflex` open on the forms by lemma and inflection, where its
// last search put it.
std::string TriVozFlex(std::string_view pers);

// The form of the lemma on `rmetabas` in the gender and number the context
// gives: an article or determiner just before the word, or two before past
// an adjective; else the Catalan word after it; else that adjective.  When
// the lemma lacks that inflection, its other gender, else its other number.
// The form comes in the current word's letter case; `palval` itself when
// the context gives nothing or the lemma has no such form.
std::string TriComprFlex(std::string_view palval);

}  // namespace zuntradi
