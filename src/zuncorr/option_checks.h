// The checks of the user's style options and of register on a recognised
// word: alternative plurals, double accents, demonstratives and place names
// (the word's form), participle models, inchoative forms, the Valencian
// forms of the present, the two series of the subjunctive and the simple
// or periphrastic past (its verb form), and the register-correction table.
//
// Each stores its check code in funcorract before anything else, so a check
// that stays silent leaves its code there too; it answers SI when the word
// follows the options and, when it does not, shows one warning with its
// alternative (AvisoGeneral) and answers NO.  They read the word through
// the window and through rmetabas and rmetaflex as recognition left them,
// and look up on record sets of their own, so the checks after them still
// find the word there.
#pragma once

#include <string>
#include <string_view>

namespace zuncorr {

// A masculine plural against optplu: the alternative plural (FLX_MPLUALT)
// for the plain one when optplu is true, the plain one (FLX_MPLU) for the
// alternative when it is false.  Plurals in -jos and -jes pass.
bool CoPluralAlt();

// A word whose lemma is written with either accent (DobleAcc), by its first
// é (else its first è): è when optacc is true, é when it is false.  A
// conjugated verb form passes unless its person code `persvb` carries "%".
bool CoDobleAcc(std::string_view persvb);
// `pal`, a form of such a lemma, with its first é (else its first è) as
// optacc wants it, in the case of the letter it replaces (anglés: anglès
// when optacc is true; Època: Época when it is false).
std::string AcentoDeLasOpciones(std::string_view pal);

// The demonstratives este, eixe... against aquest, aqueix... by optdemostra.
bool CoDemostratius();

// An official place name while historical ones are wanted (opttop false),
// or a historical one while official ones are (opttop true): the place name
// of the wanted kind that translates the same source entry.
bool CoToponim();

// The participle of a verb with two participle models: the second model's
// form ("$") when optpart is true, the first's when it is false.
bool CoModParticipi(std::string_view inf, std::string_view perspart);

// The inchoative present forms: servix ("&") for serveix when optincoac is
// true, serveix for servix when it is false.
bool CoIncoatius(std::string_view inf, std::string_view pers);

// With the Valencian verb models, the central form of a person whose
// Valencian form differs by its ending (canto, serveixo, que canti, que
// tingui): the Valencian one (cante, servisc, que cante, que tinga).
bool CoFormesValencianes(std::string_view inf, std::string_view pers);
// `pers` is a person code those forms are checked at and `pal`, the word in
// small letters, has the central ending of that person.
bool EsPersonaCentral(std::string_view pers, std::string_view pal);

// The imperfect and future subjunctive: the second series (cantara, PISS)
// for the first (cantés, PIS) when optpis is true, and the reverse.
bool CoPis(std::string_view inf, std::string_view pers);

// The past: the periphrastic past (va cantar) for the simple past when optpp
// is true, the simple past for the auxiliary and the infinitive when it is
// false.  A phrase replacement: the registers name the word, or the
// auxiliary and the infinitive.
bool CoPp(std::string_view inf, std::string_view pers);

// The lexical choices of the options: none are checked, so the walk always
// goes on after it.
void CoOpLexic(std::string_view inf, std::string_view pers);

// A word that the register-correction table lists for the level of the
// user's options (a verb by its infinitive `inf`, offered in its person
// `pers`): one alternative is shown as a warning, two to four are put to the
// user, who chooses among them.
bool CoFormalRegistre(std::string_view inf, std::string_view pers);

}  // namespace zuncorr
