// The Spanish form of a Spanish infinitive in a given person, for the verb
// rules that write a Spanish verb in the person of the Catalan verb they
// replace (haver de: deber, caldre: haber que).
#pragma once

#include <string>
#include <string_view>

namespace zuntradi {

// The form of the target infinitive `verboinf` (a stored form, compared
// exactly, letter case included) for person code `persona`: the infinitive
// less its model's infinitive ending, followed by the ending of the code.
// A code the model lacks is retried, in this order, without a final "%",
// without a final "&", followed by "%2" (optacc) or "%" (otherwise), and
// with every "3" made "1" (a third person the model lacks takes the first
// person of the tense).  The rows of `verboinf` are visited in key order;
// one that is no verb, whose model has no infinitive row or no row for the
// code or its retries is passed over.  "" when no row yields a form.  Reads
// record sets of its own: the shared ones are not moved.
std::string TriDamePersVb(std::string_view verboinf, std::string_view persona);

// The Spanish person code for the code `persona` of a Catalan verb form: the
// same code, but for the Catalan future subjunctive, whose forms are those
// of the imperfect subjunctive (hagués), which Spanish writes in the
// imperfect subjunctive too (hubiera, not hubiere), and without the marks of
// a further Catalan form of the person (PRS2# of the Valencian portes:
// PRS2), which Spanish lacks.
std::string TriPersonaMeta(std::string_view persona);

}  // namespace zuntradi
