// A small Spanish-to-Catalan dictionary for the tests of the verb idiom
// rules (rendir cuentas, carecer de, estar casado, se le ocurre, ...), and a
// test base that calls a rule on the word marked [ ] or translates a whole
// text through the translation run.
//
// Spanish verbs (vbmodcas) and the forms their models give:
//   -ar (sacar, ayudar, saltar, necesitar, desarrollar): a, an, ó, ado;
//   -er (correr, traer, carecer, exceder): e, en, ido;
//   -ir (salir, ocurrir): e, en, ió, ido; rendir: rinde, rindió;
//   hacer: hace, hizo; estar: está, están, estaba.
// Their Catalan lemmas: rendir, córrer, sortir, treure, portar, ajudar,
//   saltar, fer, mancar, estar, excedir, necessitar, ocórrer, desenvolupar;
//   provar, which only a rule chooses.
// Catalan verb models (vbmodval), none of them inchoative:
//   -ar (ajudar, comportar, recalcar, actuar, ...): a, en, à, at;
//   retre: ret, reté; anar: va, van, anà; sortir: surt, sortí; eixir: ix;
//   retreure, treure: eu; traure: au; venir and vindre: ve, vénen; fer:
//   fa, féu; tenir and tindre: té, tenen; ser: és, són, era; haver: ha,
//   han; -ir (excedir, exercir, rendir): eix, eixen, í, it; acudir: acut,
//   acudeixen (no acuden), acudí, acudit; córrer,
//   ocórrer: orre; estar: està, estan, estava.  No model has a form for
//   the person code "PRI2"; with the option of the periphrastic past a
//   simple past comes out as "va" and the infinitive.
// Words: cuentas (comptes), a, cargo (càrrec), que, la/las (la, les),
//   lágrimas (llàgrimes), veces (vegades), sus (seus), de, del, medios
//   (mitjans), casado/casada (casat, casada), cansado (cansat),
//   urgentemente (urgentment, an adverb), actividad/actividades (activitat,
//   activitats), una/unas, el/los, director, consigo (si), hincapié
//   (èmfasi), sentido (sentit); the weak pronouns le (li) and se (es), the
//   pronoun les (els), and the Catalan weak pronoun se.
// The weak-pronoun tables are the shipped ones.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "translation_fixture.h"

namespace zuntrad::testing {

class VerbIdiomTest : public TranslationFixture {
 protected:
  VerbIdiomTest();
};

}  // namespace zuntrad::testing
