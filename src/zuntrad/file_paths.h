// Paths of files and folders in running text (/etc/apt/preferences,
// ~/datos/casa, .../dists/stable/Release), which a translation leaves as
// written: the scanner splits them at every slash, and each piece would
// otherwise be read as a Spanish word (casa/perro: casa/gos).
#pragma once

namespace zuntrad {

// Whether the word at index `i` of the word list belongs to a path: the
// words and slashes written together with it, no blank between, hold a
// slash, and either two slashes or more (dists/nombre/Release) or one
// that opens the path, alone or after "~", points or a variable
// (/usr, ~/casa, ../casa, $HOME/casa).  One slash between two words is a
// notation of the prose (entrada/salida, y/o) and is translated.  So does a
// word after a point that opens its run (.so, .gz, .bashrc): a file's
// ending or a formatter's request, not the Spanish word so.
bool InFilePath(long i);

}  // namespace zuntrad
