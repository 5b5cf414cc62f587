// The Catalan groups of li and a third-person object pronoun, as the rules
// that turn a Spanish se into the dative write them (li la, donar-li-la), and
// the forms the standard language of the central variety writes instead
// (la hi, donar-la-hi).  The Valencian forms and the dialectal level keep the
// li forms, before the verb and after it alike.
#pragma once

#include <string>
#include <string_view>

namespace zuntrad {

// li la and li les, before or after the verb, are la hi and les hi in the
// standard (se la di: la hi vaig donar; dásela: dona-la-hi), and li els is
// li'ls, in every variety: els loses its vowel after the vowel of li (se los
// doy: li'ls dono, li'ls done).
struct DativeGroup {
  std::string_view written, standard;
  bool every_variety = false;  // the standard form is how every variety spells the group
};
inline constexpr DativeGroup kDativeGroups[] = {
    {"-li-la", "-la-hi"}, {"-li-les", "-les-hi"}, {"li els", "li'ls", true}, {"li la", "la hi"}, {"li les", "les hi"},
};

// The options ask for the standard or convergent language of the central
// variety, which writes the standard forms.
bool StandardCentralDative();

// The group `group`, written after a verb (-la-hi), in the form the options
// ask for: in the Valencian forms and the dialectal level the li form
// (-li-la); any other group, or the central standard, as it is.
std::string DativeGroupAfterVerb(std::string_view group);

}  // namespace zuntrad
