// The object-pronoun tests of the rules on the se of verbs that read as
// reflexive or dative: whether a weak pronoun next to se is a third-person
// direct object.
#pragma once

#include <string_view>

namespace zuncorr {

// SI when `pal` is exactly ho, el, la, els or les (letter case counts), or
// when the written word after it, `palsig`, begins with l' in either letter
// case (se l'ha dit); NO otherwise.
bool CoReVbsRefDatPFebleEtc(std::string_view pal, std::string_view palsig);

// SI when the pronouns attached to a verb, `pal` (lower case, without the
// first hyphen: se-la, se'l), are se or s' followed by a third-person
// direct object: what follows the first two characters is one of -ho, -el,
// -la, -els, -les, 'l and 'ls, and the text holds s' or se.  NO otherwise.
bool CoReVbsRefDatPFebleEtcPost(std::string_view pal);

}  // namespace zuncorr
