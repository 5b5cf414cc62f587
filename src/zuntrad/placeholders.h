// Format placeholders in messages a program prints (%s, %lu, %5.2f, %1$s),
// which a translation leaves as written: the scanner splits "%lu" into the
// mark "%" and the word "lu", and "lu" would otherwise be read as Spanish
// (the abbreviation of lunes).
#pragma once

namespace zuntrad {

// Whether the word at index `i` of the word list ends a printf conversion:
// it and the words joined to it before it, with no blank between them, read
// "%", an optional argument number ("1$"), flags, a width, a precision, a
// length and the conversion letter (%lu, %-10s, %.*s, %5.2f), or a
// conversion of a date or file-status format (%Y, %y, %-d, %Ey).
bool EndsFormatConversion(long i);

}  // namespace zuntrad
