// Years written without a thousands point.
#pragma once

namespace zuntrad2 {

// The three words digit, point and three figures before and at the cursor
// become one number when they are a year: after the word "any" (any, l'any,
// in any letter case) or after "de" or "del" that follow a month name: l'any
// 2 . 005 -> l'any 2005, de maig de 1 . 998 -> de maig de 1998.  Any other
// number (company 2 . 005, la casa del 2 . 005, 12 . 005) stays as it is.
// The cursor ends on the joined number.  Answers SI when nothing changed,
// NO after the join.
bool Tr2Re999();

}  // namespace zuntrad2
