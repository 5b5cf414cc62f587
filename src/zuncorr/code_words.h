// Words of technical text that are no words of the language: pieces of
// code, commands and notations that manuals and programs' messages write
// into their Catalan prose.  The checker reports such a word, when nothing
// recognises it, only as it reports names and figures (--unknown-names),
// and reads none as a Spanish word or as a particle that lost its
// apostrophe.
#pragma once

#include <string_view>

namespace zuncorr {

// Whether the word at `k` of the word list is a piece of code or of a
// notation:
// - it is written, without blanks between, together with a sign of code: a
//   conversion of a format (%s, %lu, %s-%s), a path or a choice of letters
//   (/usr/bin, [y/n]), a placeholder or an optional part (<fitxer>,
//   --[no-]strict), brackets right after it (dpkg(1)), or it is the
//   argument in brackets of a call (sizeof(char));
// - it has two letters or more and no vowel (dpkg, ls, fd, zstd), or one
//   of the parts between its hyphens is spelled as no word of the language
//   nor of Spanish is (GrafiaAjena: stdin, workflow, ls-files);
// - it stands in a stretch of at most six words between quotation marks on
//   one line that holds an option, a sign of code, a word without a vowel
//   or one spelled as GrafiaAjena tells, a command cited («git add -N»,
//   «git config advice.%s false», «git help gc», «git stash pop»);
// - it has two letters or more and an option follows it within three words
//   on its line and in its column, in a line of usage (git merge-base [-a |
//   --all], tar -cf);
// - it is one of the at most three words that open a line in small letters
//   before a placeholder in small letters, the rest of the line holding
//   nothing but arguments (git remote remove <nom>, git submodule add <url>
//   %s; not genera diffs amb <n> línies, nor premeu <ESC>);
// - it is one of the at most two words in small letters after a program's
//   name (NombreDePrograma) with which the stretch ends its line, a bracket
//   or what a colon explains (vegeu: git help everyday); git archive: ...);
// - it is written in small letters and its line also writes it as an
//   option (cap ordre exec a través de «-exec»);
// - it is a letter alone at the start of a line before a dash or a column's
//   gap, a key of a list of choices (y - aplica, n      No), or the rest of
//   a word whose first letter is set in brackets as its key ((C)omentari);
// - it is a command typed after a shell's prompt, a lone $ (» $ echo 1K;
//   not the sign of a price, 10 $ cada un);
// - it is a command typed after a colon that opens what is written together
//   (:help, :set; not Nota:text), or one of the three words after it on its
//   line before a column's gap or the end of a clause (:help user-manual).
// A word list without the document's blanks (a fixture's) has no words
// written together.
bool EsCodigoEn(long k);

// The same for the current word.
bool EsCodigo();

// Whether `pal`, the particle elided before it aside, is the name of a
// program that messages write in small letters in their prose (git, tar,
// diff, grep, sudo, l'apt): a name, which the checker reports, when nothing
// recognises it, only as it reports names.
bool NombreDePrograma(std::string_view pal);

// Whether the word at `k`, of two letters or more in small letters, stands
// in the first column of a table, from the start of its line (or a list's
// bullet, *) to a column's gap: the command, the option or the field that
// the rest of the line explains, alone, with the placeholders in capitals
// of its arguments, or among the names of one choice set apart by commas
// (  allexport    igual que -a; help         Mostra aquesta informació;
// * discard CAR    CAR habilitarà; simple, never    Fa còpies; not taula
// help     Mostra, two words of prose).  Only the report of an unknown word
// asks it: a word of the language so placed is still one (de      home: a
// slip of the blanks).
bool PrimeraColumna(long k);

// Whether the word at `k`, in small letters, is an item of a list of three
// or more single words set apart by commas on its line, another of which is
// code: without a vowel, with figures, spelled as no word of the language
// or a program's name (gzip, xz, zstd, none; lib, bin, python3): the values
// of a setting.  Only the report of an unknown word asks it.
bool EnListaDeCodigo(long k);

// Whether the word at `k`, in small letters, is in a line made of the
// names of one thing set apart by semicolons, each of one to three words:
// the names a list of languages or of scripts gives one entry (zaza;
// dimilki; kirmanjki; zazaki; pedi; sepedi; sotho septentrional).  Only the
// report of an unknown word asks it: a name, which is reported only as
// names are.
bool EnListaDeNombres(long k);

// Whether the word at `k` follows a program's name that opens a citation
// of at most six words on one line (the words of «git help config», «git
// bisect reset»): the program's command and its arguments.  Only the report
// of an unknown word asks it: a word of the language so cited is still read
// as one («git commit ara»).
bool EnCitaDePrograma(long k);

// Whether `pal` begins with two different consonants that begin no word of
// the language nor of Spanish (stdin, gzip, html; not blau, pneumònia,
// chico, nor the slip vva): a word read letter by letter or a foreign one.
bool InicioAjeno(std::string_view pal);

// Whether a part of `pal` (the particle elided before it aside), between
// its hyphens, has two letters or more and no vowel, or is spelled as no
// word of the language nor of Spanish is: begun as InicioAjeno tells, or
// written with ck or w (backend, workflow).
bool GrafiaAjena(std::string_view pal);

// Whether the word at `k`, in small letters, opens its line before a
// colon written against it and a blank: the name of the program or the
// function that a message begins with (strftime: s'ha rebut una cadena
// buida; send-pack: no es pot bifurcar).  Only the report of an unknown
// word asks it: a Spanish word so placed is still a Spanish word.
bool NombreDeMensaje(long k);

// Whether a column's gap (two blanks or more, a tab) follows the word at
// `k`: what stands on either side of it belongs to no one phrase.
bool AnteColumna(long k);

// Whether the word at `k` is one of the commands of the program named
// right before it (apt-get update, gio copy, git add): the command, however
// the prose goes on.  Only the report of an unknown word asks it: the
// prose after the command is still read as prose (git add els fitxers).
bool OrdenTrasPrograma(long k);

// Whether the word at `k` is written right after a sign of code, with no
// blank between: the conversion letter of %s, the bin of /bin.  Its text in
// the list is then only the end of what the document writes.
bool TrasSignoDeCodigo(long k);

// Whether `pal`, without the particle elided before it, is a technical loan
// that software text writes as it stands (el locale, un blob, l'uid, el
// soname): a word of the class "tec" of the rules table.  It is no word of
// the language, and no verb with its pronouns written on.
bool PrestamoTecnico(std::string_view pal);

}  // namespace zuncorr
