// The rules table (which words and verbs belong to a rule class) and the
// infinitive and participle tests.
#pragma once

#include <string_view>

namespace zuntrad {

// True when the word itself, as written, is listed under rule class `tipo`.
bool TrVerSiEnTablaRegles(std::string_view pal, std::string_view tipo);
// SI when the word is a target-language verb form whose infinitive is
// listed under rule class `tipo`; the word itself is not looked up.
bool TrVerTipoVbValTabla(std::string_view pal, std::string_view tipo);

// SI when the word is a source-language infinitive (in -ar, -er, -ir, -re),
// alone or followed by a weak pronoun or a word joined with a hyphen or an
// apostrophe (comerlo; not servía, ser and vía); without its accents, an
// infinitive in -ar, -er, -ir followed by a weak pronoun (dígame).  A known
// word of another class answers NO at once.
bool TrEsVbInf(std::string_view pal);
// SI when the word is a Catalan past participle: listed under rule class
// "vs", or a verb form ending like a participle of its model (a word that
// this run translated) or like any participle (cantat, temuda, promeses).
bool TrEsVbValParti(std::string_view pal);

}  // namespace zuntrad
