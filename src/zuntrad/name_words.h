// Words written with an initial capital inside a sentence, which are names
// more often than Spanish words: a person's surnames after the first name
// (Rubén Porras Campo, Carlos Izquierdo) and the names of files and fields
// a manual quotes (el fichero Release), which the dictionary would read as
// common words or, through the fallbacks, as verb forms (Release as
// reléase: rellegeixi's).
#pragma once

namespace zuntrad {

// Whether the current word, written with an initial capital, stands inside
// a sentence: the word before it is a word (it begins with a letter or a
// figure) or a comma, not a mark that ends or opens a sentence.
bool CapitalInsideSentence();

// Whether the current word, written with an initial capital, opens a
// sentence or a line before a finite verb form of the third person singular
// on the same line: a subject written without an article, which a place
// name is and a common noun seldom (Granada es una ciudad: Granada és una
// ciutat, not Magrana).
bool CapitalBeforeItsVerb();

// Whether the current word is a Spanish first name or surname that the
// dictionary reads as a common word only (Consuelo, Amparo; Baraja), which
// stays as written: it has an initial capital, no article before it, and
// stands inside a sentence or, a first name, opens one before a surname or
// its verb (hablé con Consuelo, Amparo García presentó el informe, el equipo
// de Baraja; not the Premio Nobel de la Paz, nor Moreno es el color).
bool FirstNameKept();

// Whether the current word is a surname that stays as written: written
// with an initial capital inside a sentence, not itself a proper noun of
// the dictionary (the name Pablo of Juan Pablo II goes on to the rules of
// names) unless a common word too (Carlos Blanco, Pedro Rubio), after a word written with an initial capital that is a person's
// name: a proper noun of the dictionary (Carlos, Porras), or a word it
// does not know or a surname kept so after one (Rubén Porras Campo).
bool SurnameAfterName();

// Whether the current word, written with an initial capital inside a
// sentence right after a preposition, reads only as a finite verb form,
// which no preposition governs: the name of a program or a thing (los
// diseñadores de Vi: de Vi, not de vaig veure).
bool NameAfterPreposition();

// Whether the current word, in small letters, is the command given to a
// program named right before it on its line, in small letters and after one
// blank, before an option, a placeholder, a colon, a quotation mark or
// another word no dictionary knows (git submodule update, apt install
// <paquete>, git rebase --continue, git archive: error, git notes add): the
// Spanish dictionary knows no word of that spelling, or reads it only as a
// present subjunctive or an imperative, which may also end the line (git
// rebase; not git depassi).  A word of the language after the name is translated (git
// roto: git trencat; cuando diff retorne un código: quan diff retorni un
// codi).
bool CommandAfterProgram();

}  // namespace zuntrad
