// Syntax rules on set verbs.  Each keeps the contract of the syntax rules
// (syntax_rules.h).
#pragma once

namespace zuncorr {

// "compte" after a form of donar with a reflexive pronoun of the first or
// second person singular or of the third person, before it (es donà compte,
// es va donar compte, s'ha donat compte) or attached (donar-se compte, dona't
// compte): the form of adonar in the same person and tense, its pronoun in
// the shape the new form needs (es donà compte -> s'adonà; donar-se compte
// -> adonar-se).  The run is the form of donar and "compte", and also the
// pronoun when it stands alone right before the form (es donà).  Nothing
// when the verb tables give no form of adonar for that person.
bool CoReCompte();

}  // namespace zuncorr
