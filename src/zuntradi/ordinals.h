// Ordinal numbers written as a figure and the ending of the ordinal's word
// (el 4t nivell, la 2a edició, els 3rs premis): Spanish writes the figure
// and the raised letter of its gender and number (el 4º nivel, la 2ª
// edición, los 3ºs premios).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuntradi {

// The Spanish spelling of a Catalan ordinal figure (4t: 4º; 1a: 1ª;
// 2ns: 2ºs; 2es: 2ªs), or none for a word that is no such figure: a
// figure with no ending or an ending of no ordinal (4x, 10MB, 3d, 4T).
std::optional<std::string> SpanishOrdinalFigure(std::string_view word);

// Writes the current word's Spanish spelling when it is an ordinal figure;
// answers whether it did.
bool WriteOrdinalFigure();

}  // namespace zuntradi
