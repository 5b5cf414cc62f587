// Letter-case patterns and rewriting the current word.
//
// A replacement keeps the letter case of the word it replaces and the pieces
// of the current word that are not part of its dictionary form: an elided
// particle in front (l'home), a pronoun after an apostrophe (treu'n) and a
// second part after a hyphen (dona-li).
#pragma once

#include <string>
#include <string_view>

namespace zuncorr {

// The letter-case pattern of a text, a TL_ value: TL_TODOMINUS when it has no
// capital (also "" and 123), TL_PRIMERAMAYUS for Casa and C, TL_TODOMAYUS for
// CASA and L'AVI, TL_MAYUSMINUS for any other mixture (CaSa, l'Avi).
// Characters without case (digits, apostrophe, hyphen) are neutral.
int VerMayuscula(std::string_view pal);

// `pal` in the pattern `tl`.  TL_MAYUSMINUS gives the current word's source
// text (`palori`) when it is `pal` but for letter case (iphone -> iPhone),
// otherwise `pal` unchanged, also when the cursor stands on no word.  Any
// other value leaves `pal` unchanged.
std::string PonMayuscula(std::string_view pal, int tl);

// The text that is to stand in place of the current word for the dictionary
// form `palalt`: the current word's elided particle re-joined (full or
// elided, by the inflection of the rmetaflex row and the apostrophe flags of
// the rmetabas row), then, in checking and Spanish-to-Catalan translation,
// its apostrophe suffix and hyphenated second part unless the text already
// holds an apostrophe or a hyphen; all in the current word's pattern (a word
// whose capital stands after its elided prefix, d'Europa, gives the prefix
// and the rest each their own: d'Àsia).  Needs CoInfCompl on the current
// word first.
std::string MontarPalAlt(std::string_view palalt);

// The current word as written without its elided particle (URI of l'URI).
std::string_view SinParticulaElidida();

// Whether the current word, as written without its elided particle, is an
// acronym: two letters or more, all in capitals, and no neighbour in
// capitals, which would make it a word of a heading.
bool EsSigla();

// Whether the word `k` places from the cursor is written in capitals, two
// letters or more, after a word of its line with a small letter: a part of
// a name or an acronym (Navigator SE USB, document Troff ME), no particle
// nor pronoun of the sentence; a line in capitals is read as any (DE LA
// FINESTRA).
bool CapitalesTrasMinusculas(long k);

// Whether `w` is a quotation mark: straight, curly or angle, single or double.
bool EsComilla(std::string_view w);

// Whether the current word is a term the writer sets apart from the prose:
// one of at most two words between quotation marks («rebase», "stash
// pop"), or one with the colon or the equals sign of a key («attr:»,
// «Exec=»), a part of a name joined by points (org.gnome.desktop, the
// extension of .deb: a point before a word in small letters, or a point
// with a word in small letters or a figure after it), an abbreviation (a
// point with a comma, a semicolon or a closing bracket after it: intl.,),
// or a function's name before empty brackets (ioctl()).
bool EsTerminoCitado();

// Whether the current word, as written, reads as a name rather than as a
// word of the language: a term set apart (EsTerminoCitado); a piece of code
// or of a notation (code_words.h: %lu, /usr/bin, «git stash pop»); a
// program's name (NombreDePrograma: amb sudo), sed among them where no
// verb or determiner before it makes it thirst (tinc sed); a word with
// capitals inside it (iPhone); a word with
// a capital after an elided particle (l'ID, d'Ubuntu) or after a word of the
// sentence (eix Y, São Tomé i Príncipe), where no sentence starts; an
// acronym in capitals (ID, MIME) with no neighbour in capitals, which would
// make it a heading, or one of a run of words in capitals after a word with
// a small letter of its line (substr CADENA POS LONGITUD: the values a usage
// line names); a capital letter alone before no word (Y:); a first name
// of NombreDePila.
bool SeLeeComoNombre();
// `pal` is a common Spanish first name written with its capital, which
// names a person wherever it stands, at the start of a sentence too
// (Amparo, vine aquí; Dolores va trucar): no castellanism (empara, dolors)
// and no unknown word.
bool NombreDePila(std::string_view pal);

// Whether `pal`, the current word, is sed in small letters where it names
// the program: no verb it goes with as thirst (tenir, passar, fer), no
// feminine determiner (la, molta, quina) and no morir de before it.
bool SedComoPrograma(std::string_view pal);

// The checker's name for zungen's ModificaPalabra: MODO_MODIFICAR rewrites
// the current word (a text with blanks becomes several words), MODO_BORRAR
// removes it, MODO_INSERTAR inserts `pal` after it.  The window and
// infcomplact are not reloaded.
void ModiPalabra(std::string_view pal, int modo);

}  // namespace zuncorr
