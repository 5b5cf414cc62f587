// A small Catalan lexicon for the second pass's word-form rules, run through
// Trad2 with the real recognition.  Forms are stored in lower case, as the
// dictionary forms of the word list are.
//
//   IdMeta  lemma        class     forms (inflection)                      marks
//   1       el           article   el la els les                           ApostrofDe
//   2       home         noun      home homes                              ApostrofDe
//   3       casa         noun      casa cases
//   4       ràpid        adj       ràpid ràpida ràpids ràpides
//   5       fàcil        adj       fàcil (m, f)                            ApostrofDe
//   6       cafè         noun      café cafés                              DobleAcc
//   7       anglès       noun      anglés anglesos                         DobleAcc, ApostrofDe
//   8       aquest       det       aquest aquesta aquests aquestes         ApostrofDe
//   9       este         det       este esta estos estes                   ApostrofDe
//   10      text         noun      text textos texts (alternative plural)
//   11      impost       noun      impost impostos imposts (alternative)   ApostrofDe
//   12      passeig      noun      passeig passejos passeigs (alternative)
//   13      complir      verb 3    complir; two participle models          TipoVb GR8 x OP1
//   14      veure        verb 4    veure
//   15      Orihuela     official place name  orihuela         } of the Spanish
//   16      Oriola       historical place name  oriola         } entry Orihuela
//   17      Canarias     official   canaria canarias           } of the Spanish
//   18      Canàries     historical canària canàries           } entry Canarias
//   19      Barcelona    place name  barcelona                             MAJ_SEMPRE
//   20      Europa       noun        europa                                MAJ_SEMPRE, ApostrofDe
//   21      dilluns      noun        dilluns                               MAJ_MAI
//   22      octubre      noun        octubre                               MAJ_MAI, ApostrofDe
//   23      consell      noun        consell
//   24      comarcal     adj         comarcal
//   25      inflamatori  adj         inflamatori inflamatoris
//   26      químic       adj         químic
//   27      social       adj         social
//   28      software     foreign     software, spelt so in Spanish (unadapted)
//   29      xip          foreign     xip, Spanish chip (adapted)
//   30      any          noun        any                                   ApostrofDe
//   31      li           pronoun     li                                    ComprCon
//   32      blanc        adj         blanc blanca                          ComprCon
//   33      cantar       verb 1      cantar (Spanish cantar, canta)
// Verb models: Catalan 1 cantar; 3 complir (INF ir, PART1..4 it ida its
// ides, PART1$..4$ ert erta erts ertes); 4 veure (INF eure, PART1 ist,
// PART3 istos).  Spanish 1 cantar (INF ar, PRI3 a).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "fixture_tables.h"
#include "test_host.h"

namespace zuntrad2::testing {

class CatalanTextTest : public ::testing::Test {
 protected:
  CatalanTextTest();

  // Loads `text` ("[word]" marks the cursor) with the window read there, as
  // the first pass leaves it for the second.
  void Load(std::string_view text);

  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

}  // namespace zuntrad2::testing
