// A small Spanish-to-Catalan dictionary for the tests of the verb rules of
// seguir, surtir, soltar, parar, tirar, arrojar, existir, caer and ser and of
// the word rules of dado, cabo and quisiera, and a test base that calls a
// rule on the word marked [ ] or translates a whole text.
//
// Spanish verb models (vbmodcas): -ar (INF PRI1 PRI3 PRI6 PPS3 PPS6 PART1
//   GER IMI3), -er and -ir (INF PRI3 PRI6 PPS3 PPS6 PART1 GER IMI3), ser
//   (ser, es, son, siendo, sido), caer (caer, cae, cayó, caído), querer
//   (quisiera, quisiéramos), seguir (seguir, sigue, siguen, siguiendo).
// Catalan verb models (vbmodval): -ar (INF PRI1 PRI3 PRI4 PRI5 PRI6 PPS3
//   PPS6 PART1 GER IMI3), haver (he, ha, hem, heu, han, havent, havia, hagué),
//   -ir as produir (produeix, produeixen, produí), dur (duu), fer (fa), -car
//   as aplicar (aplica, apliquen, aplicant, aplicat), ser (és, són).
// Spanish words and their Catalan: seguir, surtir (proveir), soltar
// (amollar), parar, tirar (llançar), arrojar (llançar), existir, caer
//   (caure), ser, trabajar (treballar), hablar (parlar), querer (voler),
//   saber, dar (donar); efecto(s), cuerda (corda), carro, cuenta (compte),
//   aplicación (aplicació), resultado(s), luz (llum), problemas (problemes),
//   pelota (pilota), coche (cotxe), cabo (cap), casa; de, del, en, con
//   (amb), a, el/los, la/las (articles), al, muchos (molts), unos (uns),
//   buenos (bons), lo (el, a pronoun).
// Catalan words only the rules write: continuar, produir, deixar, aturar,
//   estirar, presentar, fer, haver, adonar, aplicar, dur; the weak pronouns
//   es and li (PART_PRFEBLE).
// Rule classes: muchos cs3.  The weak-pronoun tables are the shipped ones.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "translation_fixture.h"

namespace zuntrad::testing {

class VerbIdiomsTest : public TranslationFixture {
 protected:
  VerbIdiomsTest();
};

}  // namespace zuntrad::testing
