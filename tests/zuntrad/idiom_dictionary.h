// A small Spanish-to-Catalan dictionary for the tests of the word rules
// (possessives, quantifiers, qué, negative words) and the verb rules (haber,
// tener, acordar, llevar, bajar, cruzar, dormir, dar), and a test base that
// translates whole documents with it through the translation run.
//
// Spanish verbs and the forms their models give (vbmodcas):
//   -ar (llevar, bajar, cruzar, pasear): o, a (also IMP2), an, é, ó, aron,
//     ado, ada, ando; acordar: acuerdo, acuerda, acuerdan, acordaron;
//   -er (comer, ver): o, e, en, ido; -ir (salir): e; haber: he, ha, hay
//     (PRI3#), hemos, hubo; tener: tengo, tiene, tenemos; dar: doy, da, di,
//     dio, dimos; dormir: duerme; querer: quiero, quiere; ser: es; ir: voy,
//     va, vamos (PRI4 and IMP4), ibas, iba, fue; contar: cuento, cuenta,
//     contó; cerrar: cierra (also IMP2), cerró; torcer: torció; poner: pone,
//     puso; doler: duele, duelen; parecer: parezco, parece, parecemos,
//     pareció, parecía (PII1 and PII3), pareciendo;
//     pegar, estorbar and chantajear as llevar.
// Catalan verbs (vbmodval): the -ar ones (portar, emportar, comportar,
//   baixar, abaixar, creuar, encreuar, recordar, acordar, adonar, donar,
//   menjar, passejar, desbaratar, complir's -ir aside) o, a, em, en, í, à,
//   at, ant, the future aré, arà, arem, the conditional aries, aria and the
//   imperfect ava;
//   anar: va, anà; haver: he, ha, hem, hagué, hagi, haurà; tenir and tindre:
//   tinc, té; fer: faig, fa, féu; dur: duc, duu; veure: veu; voler: vull,
//   vol; sortir: surt; ser: és; dormir, adormir, complir: the infinitive
//   only; fer also fan; paréixer: pareix; doldre: dol.  The Spanish verbs of the
//   idioms translate by the dictionary as explicar, enganxar, destorbar,
//   tancar, torçar, posar, doldre, xantatjar and semblar; comptar, aclucar,
//   girar, engegar, informar, assemblar and paréixer only the rules choose.
//   "dur" is also an adjective, stored before the verb.
// Words: casa, amigo/amiga (amic, amiga), libro (llibre), hora, razón,
//   persiana, escaleras (escales), niño/niña (nen, nena), asco, paseo,
//   cuenta (compte), coche (cotxe), dinero (diner), tiempo (temps), cabo
//   (cap), plaza (plaça), son (so), bonito (bonic), gran, vieja (vella, noun or
//   adjective), no, que, de, con (amb), a,
//   al, el/la/los/las (articles), un/una, dos, y, antes (abans), nunca
//   (mai), marcha (marxa), conocimiento (coneixement), ojos (ulls), pie
//   (peu), mentira (mentida), duda (dubte), problema, aquí; the pronouns me (em), se (es), nos (ens), le (li), lo and
//   la (el, la).
// The weak-pronoun tables are the shipped ones.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "translation_fixture.h"

namespace zuntrad::testing {

class IdiomDictionaryTest : public TranslationFixture {
 protected:
  IdiomDictionaryTest();

  // The third pass's queue as the run left it.
  static std::string Queue();
};

}  // namespace zuntrad::testing
