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

// The words from `from` places after the cursor on, up to the end of the
// clause, hold a plural indirect object: "a" and a plural determiner or
// pronoun (se lo di a mis primos, dáselo a ellos, se lo he dicho a todos).
// "a" before the time of day or a count of days is none (a las tres, a los
// dos días).
bool PluralIndirectObjectAfter(long from);

// The words from `from` places after the cursor on, up to the end of the
// clause, hold an indirect object of one person: "al" and a noun (se lo diré
// al camarero), or "a" and a singular possessive, a singular pronoun of a
// person or a name (a mi madre, a usted, a Juan).  "al" before an infinitive
// says when (al llegar), and "a" and an article may say the time of day.
bool SingularIndirectObjectAfter(long from);

// The nearest person named before the word `from` places from the cursor,
// in its sentence or the one before on the line, is plural: a noun of
// persons after its determiner, or ellos, ellas (los niños quieren
// caramelos. Se los compré: els els vaig comprar).  A name or a singular
// noun of a person nearer is one person.
bool PluralPersonBefore(long from);

// The dative group `group` with the plural els for li, before the verb
// `verb` or written onto it (li ho: els ho; l'hi, li'l: els el, els l'
// before a vowel; -li-ho: -los-ho, 'ls-ho after a vowel); any other group
// as it is.
std::string PluralDativeGroup(std::string_view group, std::string_view verb);

}  // namespace zuntrad
