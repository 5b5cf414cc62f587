// A small Catalan lexicon for the third pass: agreement around nouns and
// adjectives, the rules on li, lo and haver, run with the real recognition.
//
//   IdMeta  lemma     class              forms                         marks
//   1       el        article            el la els les                 ApostrofDe
//   2       casa      noun               casa cases                    ComprCon
//   3       antic     adj                antic antiga antics antigues  ApostrofDe, ApostrofLa
//   4       blanc     adj                blanc blanca blancs blanques  ComprCon
//   5       home      noun               home homes                    ApostrofDe, ApostrofLa
//   6       ser       copular verb 5     ser (és)
//   7       ajudar    verb 1             ajudar (ajuda)                group 9 option 1
//   8       haver     verb 6             haver (ha hagut havent)
//   9       caldre    verb 7             caldre (cal)
//   10      fer       verb 8             fer
//   11      li        weak pronoun       li                            ComprCon
//   12      lo        article            lo
//   13      llibre    noun               llibre llibres                ComprCon
//   14      molt      quantifier         molt molta molts moltes
//   15      gent      noun               gent
//   16      difícil   adj                difícil (m, f)
//   17      meu       adj (possessive)   meu meva meus meves
//   18      aigua     noun               aigua                         ComprCon, ApostrofDe, ApostrofLa
//   19      dos       determiner         dos dues
//   20      nen       personal noun      nen nena                      ComprCon
//   21      i         conjunction        i
//   22      bé        adverb             bé
//   23      pintar    verb 1             pintar (pinta, pintat, pintada...)
//   24      poder     verb 9             poder (pot)
//   25      en        weak pronoun       en
//   26      del       contraction        del dels
//   27      seu       noun (the see)     seu                           ComprCon
//   28      seu       adj (possessive)   seu seva
//   29      germà     noun or adjective  germà germana                 ComprCon
//   30      viu       adj                viu viva
//   31      viure     verb 11            viure (viu)
//   32      moldre    verb 12            moldre (molt, molta)
//   33      ajuda     noun               ajuda                         ApostrofDe, ApostrofLa
//   34      las       adj                las lassa
//   35      clau      noun of both genders  clau (m, f) claus (m, f)   ComprCon
//   36      perquè    conjunction        perquè
//   37      usuari    noun or adjective  usuari usuària                ComprCon, ApostrofDe, ApostrofLa
//   39      nou       numeral            nou (m, f plural)
//   40      nou       adj                nou nova nous noves
//   45      poc       adverb             poc
//   46      poc       adj                poc poca pocs poques
// Spanish forms (for the source words of the records): libro libros, casas,
// blanco blancos blanca, y, el, hermana hermano, joven (m, f), nuevo, nueve
// (m, f plural), del.
// Verb models: 1 pintar (INF ar, PRI3 a, PART1..4 at ada ats ades); 5 ser
// (INF ser, PRI3 és); 6 haver (INF haver, PRI3 ha, PART1 hagut, GER havent);
// 7 caldre (INF caldre, PRI3 cal); 8 fer (INF fer); 9 poder (INF oder, PRI3 ot);
// 11 viure (INF iure, PRI3 iu); 12 moldre (INF oldre, PART1 olt, PART2 olta).
// The weak-pronoun tables hold el (l' before a vowel, 'l after one), en and
// the group "en hi" (n'hi before a verb).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixture_tables.h"
#include "test_host.h"

namespace zuntrad2::testing {

class ThirdPassTest : public ::testing::Test {
 protected:
  ThirdPassTest();

  // Loads `text` ("[word]" marks the cursor) with the window read there.
  void Load(std::string_view text);
  // Loads `text` and recognises the word at the cursor as the third pass
  // does, so that the shared record sets stand on its rows.
  void LoadRecognised(std::string_view text);
  // The word list, the cursor in [ ].
  std::string Shown() const { return host_.Render(true); }

  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

}  // namespace zuntrad2::testing
