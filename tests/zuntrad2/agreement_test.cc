#include "zuntrad2/agreement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/rset.h"
#include "third_pass_fixture.h"
#include "zuntrad2/agreement_parts.h"
#include "zuntrad2/pending.h"

namespace zuntrad2 {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class AgreementTest : public testing::ThirdPassTest {
 protected:
  struct Case {
    std::string_view text;  // the queued word at the cursor
    std::string_view want;  // the word list afterwards
    std::string_view queued = "";  // what the agreement queued again
  };

  // Gives the loaded records the Spanish words they translate, one a record
  // separated by blanks, "-" for a word the translation put in.
  static void SetSources(std::string_view sources) {
    std::size_t i = 0;
    for (std::string_view rest = sources; !rest.empty(); ++i) {
      const std::size_t blank = rest.find(' ');
      const std::string_view word = rest.substr(0, blank);
      ASSERT_LT(i, host::lspals.colTx.size());
      host::lspals.colTx[i].palori = word == "-" ? "" : std::string(word);
      rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
  }

  // A word list whose records translate the Spanish words `sources`
  // (SetSources) before the agreement.
  struct SourcedCase {
    std::string_view text, sources, want;
  };
  void CheckSourced(const SourcedCase& c) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.sources));
    LoadRecognised(c.text);
    ASSERT_NO_FATAL_FAILURE(SetSources(c.sources));
    Tr3Concord();
    EXPECT_EQ(c.want, host_.Render());
  }

  void Check(const Case& c) {
    SCOPED_TRACE(c.text);
    tr3ListaPals.clear();
    LoadRecognised(c.text);
    const bool changes = host_.Render() != c.want;
    EXPECT_EQ(changes ? NO : SI, Tr3Concord());
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.queued, tr3ListaPals);
  }
};

TEST_F(AgreementTest, WordsBeforeTheNounTakeItsGenderAndNumber) {
  const Case kCases[] = {
      {"els [cases]", "les cases", ":les:cases:"},
      {"el meu [casa]", "la meva casa", ":la:meva:casa:"},  // an adjective, then its determiner
      // A determiner is the last word taken when no determiner stands
      // before it.
      {"blanc el [casa]", "blanc la casa", ":la:casa:"},
      // A contraction that must change is the last word taken; one that
      // agrees is not part of the run.
      {"del [casa]", "de la casa", ":de:la:casa:"},
      {"al del [llibre]", "al del llibre"},
      // per takes the article too, contracting where it still contracts.
      {"pel [casa]", "per la casa", ":per:la:casa:"},
      {"pels [cases]", "per les cases", ":per:les:cases:"},
      {"pel [llibres]", "pels llibres", ":pels:llibres:"},
      {"pel [llibre]", "pel llibre"},
      // The numerals come from the first pass as they must stand, but for
      // two, which has a feminine.
      {"dos [cases]", "dues cases", ":dues:cases:"},
      {"dues [llibres]", "dos llibres", ":dos:llibres:"},
      {"els dos [cases]", "les dues cases", ":les:dues:cases:"},
      // An adverb enters in lower case; the run keeps its letter case.
      {"el Bé antic [casa]", "la bé antiga casa", ":la:bé:antiga:casa:"},
      // An elided article keeps the capital of the word only at its start,
      // and is written out before a plural.
      {"L'antic [casa]", "L'antiga casa", ":antiga:casa:"},
      {"L'antiga [cases]", "Les antigues cases", ":les:antigues:cases:"},
      // A word the dictionary does not hold, or a punctuation mark, ends the
      // walk.
      {"el xyz [casa]", "el xyz casa"},
      {"el , [casa]", "el , casa"},
      {"[casa]", "casa"},
      // A conjunction that opens a clause, and an adverb next to the noun,
      // are outside its phrase.
      {"antic perquè [casa]", "antic perquè casa"},
      {"antic bé [casa]", "antic bé casa"},
      // A noun written with its elided article begins its phrase.
      {"antiga [l'home]", "antiga l'home"},
      // A word written with an elided de opens the phrase: the word before
      // that de is none of it.
      {"dos d'antic [cases]", "dos d'antigues cases", ":antigues:cases:"},
      {"el d'antic [cases]", "el d'antigues cases", ":antigues:cases:"},
  };
  for (const Case& c : kCases) Check(c);
}

TEST_F(AgreementTest, WordsAfterTheNounTakeItsGenderAndNumber) {
  const Case kCases[] = {
      // Through one replacement, the three words queued again.
      {"el [casa] antic", "la casa antiga", ":la:casa:antiga:"},
      {"la [casa] antic i antic", "la casa antiga i antiga", ":la:casa:antiga:i:antiga:"},
      {"la [casa] és antic", "la casa és antiga", ":la:casa:és:antiga:"},  // the predicate
      {"la [casa] pintat", "la casa pintada", ":la:casa:pintada:"},        // a participle
      // When the next word gets an agreement of its own, one adjective only.
      {"la [casa] blanc antic", "la casa blanca antic", ":la:casa:blanca:"},
      {"la [casa] i el llibre", "la casa i el llibre"},  // the next phrase
      {"la [casa] de llibres", "la casa de llibres"},
      {"la [casa] pinta antic", "la casa pinta antic"},  // a verb that is no copula
      {"la [casa] blanca", "la casa blanca"},            // an unchanged phrase writes nothing
      {"la [casa] perquè antic", "la casa perquè antic"},  // a clause begins
      // A Spanish article ahead is not translated yet: no Catalan adjective
      // of the same spelling (las, lassa) is taken.
      {"la [casa] las", "la casa las"},
  };
  for (const Case& c : kCases) Check(c);
}

// A slash notation writes both genders or numbers: the word after the slash
// keeps its own, and the ending after it (s, the letter, is also a noun)
// governs nothing.
TEST_F(AgreementTest, ASlashNotationKeepsBothForms) {
  const Case kCases[] = {
      {"el / la [llibre]", "el / la llibre"},
      {"la / el [casa]", "la / el casa"},
      {"el / la [casa]", "el / la casa"},  // the article next to the noun still agrees
      {"al / [s] usuaris", "al / s usuaris"},
      {"al / s [usuaris]", "al / s usuaris"},
      // A word of more than three letters after the slash is a word of its
      // own, the noun of its phrase.
      {"el / [casa] antic", "el / casa antiga", ":casa:antiga:"},
  };
  for (const Case& c : kCases) Check(c);
}

TEST_F(AgreementTest, TheRunAndItsReplacementAreNamed) {
  LoadRecognised("el [casa] antic .");
  Tr3Concord();
  EXPECT_EQ(1, zungl.sustfrfin);
  EXPECT_EQ(3, zungl.sustfrnumpals);
  EXPECT_EQ("la casa antiga", zungl.sustfrcorr);
  EXPECT_EQ("la casa [antiga] .", Shown());  // the cursor on the run's last word
}

TEST_F(AgreementTest, ANounWrittenWithAnElidedDeBeginsItsPhrase) {
  // The word before is left alone; the words after take the noun's
  // inflection, whatever the form row the recognition stood on.
  Check({"el [d'aigua] blanc", "el d'aigua blanca", ":aigua:blanca:"});
  // A noun or adjective after the elided de is a noun, no adjective of the
  // noun before.
  Check({"la casa [d'usuari]", "la casa d'usuari"});
}

// After a noun with a de-complement the first pass wrote an adjective as the
// Spanish made it agree: one that agrees with the noun before de, and not
// with the one after it, is left to the noun before.
TEST_F(AgreementTest, AnAdjectiveAfterADeComplementMayBelongToTheNounBeforeIt) {
  const Case kCases[] = {
      {"el llibre de [cases] antic", "el llibre de cases antic"},
      {"el llibre de la [casa] antic", "el llibre de la casa antic"},
      {"la casa de [llibres] pintada", "la casa de llibres pintada"},  // a participle
      {"el llibre de cases [blanc]", "el llibre de cases blanc"},      // the adjective queued
      // One that agrees with neither takes the nearer noun's inflection.
      {"el llibre de [cases] antiga", "el llibre de cases antigues", ":cases:antigues:"},
      {"el llibre de cases [blanca]", "el llibre de cases blanques", ":blanques:"},
  };
  for (const Case& c : kCases) Check(c);
}

// Spanish and Catalan nouns agree in number: an adjective or a participle
// whose Spanish word has another number than the Spanish noun next to it
// belongs to another noun (las casas y el libro blancos) and keeps its
// inflection; of the same number it takes the noun's gender.
TEST_F(AgreementTest, AWordOfAnotherNumberInTheSourceBelongsToAnotherNoun) {
  const SourcedCase kCases[] = {
      {"les cases i el [llibre] blancs", "las casas y el libro blancos", "les cases i el llibre blancs"},
      {"les cases i el llibre [blancs]", "las casas y el libro blancos", "les cases i el llibre blancs"},
      {"el [llibre] pintades", "el libro pintadas", "el llibre pintades"},  // a participle the forms lack
      // Of the same number: the noun's gender.
      {"el [llibre] blanca", "el libro blanca", "el llibre blanc"},
      {"el llibre [blanca]", "el libro blanca", "el llibre blanc"},
      {"el [llibre] pintada", "el libro pintada", "el llibre pintat"},
      // A word the translation inserted tells nothing: the noun's inflection.
      {"el [llibre] blancs", "el libro -", "el llibre blanc"},
      // After a complement with de, one of the number and gender of the
      // Spanish noun before de is that noun's, in its Catalan inflection (una
      // cena de amigos larga: un sopar d'amics llarg).
      {"el llibre de [cases] blanca", "- hermana de casas blanca", "el llibre de cases blanc"},
  };
  for (const SourcedCase& c : kCases) CheckSourced(c);
}

// A word before the noun whose Spanish word has one gender, other than the
// Spanish noun's, was no adjective of it in the Spanish (una clave tipo: the
// noun clave, and tipo after it): the walk ends and the words before keep
// the inflection the first pass gave them.
TEST_F(AgreementTest, AWordOfAnotherGenderInTheSourceIsNoAdjectiveOfTheNoun) {
  const SourcedCase kCases[] = {
      {"la germana [llibre]", "la hermana libro", "la germana llibre"},
      // Of the noun's gender, or of both genders, or inserted: the noun's.
      {"la germana [llibre]", "- hermano libro", "el germà llibre"},
      {"la germana [llibre]", "- joven libro", "el germà llibre"},
      {"la germana [llibre]", "- - libro", "el germà llibre"},
      // A determiner too: a masculine article before a feminine noun opens
      // no phrase of it, even past an adjective of both genders, and lo
      // opens that of no noun.
      {"el [casa]", "el hermana", "el casa"},
      {"el [casa]", "lo hermana", "el casa"},
      // Nor does les, the pronoun its Catalan els translates (les casa:
      // els casa, the verb); the Catalan article les stays one.
      {"els [casa]", "les casa", "els casa"},
      {"els [casa]", "las casa", "la casa"},
      {"el difícil [casa]", "el joven hermana", "el difícil casa"},
      {"el [casa]", "el libro", "la casa"},
      {"el [casa]", "- hermana", "la casa"},
      {"del [casa]", "del hermana", "del casa"},
      {"del [casa]", "del libro", "de la casa"},
  };
  for (const SourcedCase& c : kCases) CheckSourced(c);
}

// A Spanish la or las of another number than the word after it, a verb
// form translated by a verb form, is the object pronoun of that verb and no
// article of it: the pronoun keeps its number.  Before a word that is no
// verb form in the Spanish or in the Catalan it is a slip of the article,
// which the phrase mends.
TEST_F(AgreementTest, ASpanishArticleOfAnotherNumberBeforeAVerbIsItsPronoun) {
  const SourcedCase kCases[] = {
      {"les [crida]", "las llama", "les crida"},
      {"la [crida]", "la llama", "la crida"},
      {"la [cases]", "la casas", "les cases"},
      {"les [casa]", "las llama", "la casa"},  // translated as a noun
      {"les [crida]", "- llama", "la crida"},
  };
  for (const SourcedCase& c : kCases) CheckSourced(c);
}

// So a Spanish word of another gender than the noun before it that is also
// a verb form is that verb (el chip afecta al sistema), no adjective of the
// noun: it keeps its form.  An adjective that is no verb form agrees.
TEST_F(AgreementTest, ASpanishVerbFormOfAnotherGenderIsNoAdjectiveOfTheNoun) {
  const SourcedCase kCases[] = {
      {"el llibre [afecta]", "el libro afecta", "el llibre afecta"},
      {"el llibre [blanca]", "el libro blanca", "el llibre blanc"},
      {"el llibre [afecta]", "el libro -", "el llibre afecte"},
  };
  for (const SourcedCase& c : kCases) CheckSourced(c);
}

// A noun right after a noun is its apposition (memòria cau, fitxer font):
// the words after it agree with the noun before.
TEST_F(AgreementTest, ANounRightAfterANounIsItsApposition) {
  const Case kCases[] = {
      {"la casa [llibre] antic", "la casa llibre antiga", ":llibre:antiga:"},
      {"les cases [llibre] blanc", "les cases llibre blanques", ":llibre:blanques:"},
      {"la [casa] llibre antic", "la casa llibre antiga", ":la:casa:llibre:antiga:"},  // walked past
      {"la casa [llibre] antiga", "la casa llibre antiga"},
      // A noun that also spells a verb form is a verb and its object (la
      // ajuda llibre: ajudar), no noun with its apposition.
      {"la ajuda [llibre] antic", "la ajuda llibre antic"},
  };
  for (const Case& c : kCases) Check(c);
  // Nor is a noun that a set phrase wrote for a verb, a word of the phrase
  // after it with no source word of its own (el pa fa mala olor: fer, not
  // the note fa apposed to pa); written for a word of its own it is one.
  const SourcedCase kWrittenByAPhrase[] = {
      {"la casa [ajuda] antic", "la casa huele -", "la casa ajuda antic"},
      {"la casa [ajuda] antic", "la casa huele cosa", "la casa ajuda antiga"},
  };
  for (const SourcedCase& c : kWrittenByAPhrase) CheckSourced(c);
}

// A capital letter after a noun is its label (el usuari X): the words after
// it agree with the noun, and the noun keeps its own gender, whatever the
// letter's; a small letter is a noun of its own (the s of the fixture is
// masculine).
TEST_F(AgreementTest, ACapitalLetterAfterANounIsItsLabel) {
  const Case kCases[] = {
      {"la germana [S] antic", "la germana S antiga", ":s:antiga:"},
      {"la germana [s] antic", "el germà s antic", ":el:germ\xE0:s:antic:"},  // the queue holds Latin-1
  };
  for (const Case& c : kCases) Check(c);
}

// Across a line end the noun after the other begins another message: it is
// the head of its own phrase, and the walk from the noun before stops there.
TEST_F(AgreementTest, ANounAfterALineEndIsNoApposition) {
  const Case kCases[] = {
      {"la casa [llibre] antic", "la casa llibre antic"},
      {"la [casa] llibre antic", "la casa llibre antic"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    tr3ListaPals.clear();
    LoadRecognised(c.text);
    host_.Gaps(" L  ");  // a line end after casa
    EXPECT_EQ(SI, Tr3Concord());
    EXPECT_EQ(c.want, host_.Render());
  }
}

// In a list of messages the next line is another message (... en blanc /
// mida de punt): no adjective or participle before a line end agrees with
// the noun after it, and no walk to the right goes past a line end (a run
// rewritten across it carried words from one line to the other).  An
// article before a line end still opens the phrase of the noun after it,
// in prose wrapped at any word.
TEST_F(AgreementTest, APhraseEndsAtALineEnd) {
  const struct {
    std::string_view text, gaps, want;  // gaps: one character a word, L a line end after it
  } kCases[] = {
      {"antic [casa]", "L ", "antic casa"},
      {"pintat [casa]", "L ", "pintat casa"},
      {"el [casa]", "L ", "la casa"},
      {"[antic] casa", "L ", "antic casa"},
      {"la [casa] antic", " L ", "la casa antic"},
      {"la [casa] és antic", "  L ", "la casa és antic"},
      // On one line they agree.
      {"antic [casa]", "  ", "antiga casa"},
      {"[antic] casa", "  ", "antiga casa"},
      {"la [casa] antic", "   ", "la casa antiga"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.gaps));
    LoadRecognised(c.text);
    host_.Gaps(c.gaps);
    Tr3Concord();
    EXPECT_EQ(c.want, host_.Render());
  }
}

// nou is the numeral and the adjective: between a determiner and the noun
// it is the adjective where it translates a Spanish word of one gender
// (el nuevo tamaño: la nova mida), else the numeral, as the first pass
// wrote it (nueve casas: nou cases).
TEST_F(AgreementTest, ANumeralThatSpellsAnAdjectiveIsReadByItsSourceWord) {
  const SourcedCase kCases[] = {
      {"el nou [casa]", "el nuevo libro", "la nova casa"},
      {"el nou [casa]", "el nueve libro", "la nou casa"},
      {"el nou [casa]", "el - libro", "la nou casa"},
      {"i nou [cases]", "y nuevo libros", "i nou cases"},  // no determiner before it
      // a possessive after its article opens the phrase as a determiner
      {"el meu nou [casa]", "- mi nuevo libro", "la meva nova casa"},
      {"el seu nou [casa]", "- su nuevo libro", "la seva nova casa"},
      {"el seu nou [casa]", "- su nueve libro", "el seu nou casa"},
  };
  for (const SourcedCase& c : kCases) CheckSourced(c);
}

// poc is the adverb and the quantifier, which the lexicon files as an
// adjective: next to the noun it is the quantifier where it translates
// poco, mucho or tanto, and takes the Catalan noun's gender (poco calor:
// poca calor); another source, or none, leaves it as written.
TEST_F(AgreementTest, AQuantifierThatSpellsAnAdverbIsReadByItsSourceWord) {
  const SourcedCase kCases[] = {
      {"amb poc [casa]", "con poco libro", "amb poca casa"},
      {"amb poc [casa]", "con POCO libro", "amb poca casa"},
      {"amb poc [casa]", "con apenas libro", "amb poc casa"},
      {"amb poc [casa]", "con - libro", "amb poc casa"},
      {"amb poc [cases]", "con poco libros", "amb poques cases"},
  };
  for (const SourcedCase& c : kCases) CheckSourced(c);
}

TEST_F(AgreementTest, ANounOfBothGendersKeepsThePhrasesGender) {
  const Case kCases[] = {
      {"la [clau] antic", "la clau antiga", ":la:clau:antiga:"},
      {"el [clau] antiga", "el clau antic", ":el:clau:antic:"},
      {"les [claus] antic", "les claus antigues", ":les:claus:antigues:"},
      {"[clau] antiga .", "clau antiga ."},  // nothing tells the gender
      // The number is the noun's own.
      {"les [clau] antic", "la clau antiga", ":la:clau:antiga:"},
  };
  for (const Case& c : kCases) Check(c);
}

TEST_F(AgreementTest, AnAdjectiveTakesTheInflectionOfTheWordItBelongsTo) {
  const Case kCases[] = {
      {"la casa és [blanc]", "la casa és blanca", ":blanca:"},      // noun + copula
      {"la casa molt difícil és [blanc]", "la casa molt difícil és blanca", ":blanca:"},  // past an adjective
      {"les casa [blanc]", "les casa blanques", ":blanques:"},      // the article before the noun wins
      {"la [blanc]", "la blanca", ":blanca:"},
      {"[Blanc] cases", "Blanques cases", ":blanques:"},            // adjective + noun
      {"casa antic [blanc]", "casa antic blanca", ":blanca:"},      // noun + adjective + adjective
      {"la casa pinta [blanc]", "la casa pinta blanc"},             // no word it belongs to
      {"el llibre [blanc]", "el llibre blanc"},                     // it agrees already
      // With an elided weak pronoun the word is a verb form (focus quan
      // s'activa), whatever adjective it is spelled like.
      {"la casa bé [s'blanc]", "la casa bé s'blanc"},
      {"la casa bé [blanc]", "la casa bé blanca", ":blanca:"},
  };
  for (const Case& c : kCases) Check(c);
  // The replacement is the adjective alone.
  LoadRecognised("la casa és [blanc]");
  Tr3Concord();
  EXPECT_EQ(0, zungl.sustfrfin);
  EXPECT_EQ(1, zungl.sustfrnumpals);
  EXPECT_EQ("blanca", zungl.sustfrcorr);
}

// The first pass translated the word before the adjective as a verb form
// (era pequeño: era, of ésser, which also spells the noun era): the
// adjective does not take that noun's gender.
TEST_F(AgreementTest, AWordTranslatedAsAVerbIsNoNounTheAdjectiveBelongsTo) {
  const struct {
    Case c;
    bool casa_a_verb;  // the run holds casa as a form of the verb ser
  } kCases[] = {
      {{"casa [blanc]", "casa blanc"}, true},
      {{"casa [blanc]", "casa blanca", ":blanca:"}, false},
      {{"la casa és [blanc]", "la casa és blanc"}, true},  // nor two places back
      {{"la casa és [blanc]", "la casa és blanca", ":blanca:"}, false},
  };
  for (const auto& [c, casa_a_verb] : kCases) {
    zungl.colval.clear();
    if (casa_a_verb) {
      auto rbas = std::make_shared<zungen::RSet>(zungl.bd_metabas_IdMeta);
      rbas->f = {{"IdMeta", 6}, {"Part", host::PART_VERBCOPU}};
      auto rval = std::make_shared<zungen::RSet>(zungl.bd_metaflex_Veu);
      rval->f = {{"IdMeta", 6}, {"Veu", "ser"}};
      zungl.colval.insert_or_assign(std::string("casa"), std::pair(std::move(rbas), std::move(rval)));
    }
    Check(c);
  }
  zungl.colval.clear();
}

// The inflections of a noun are those of the lemma the run chose for the
// word at the time it is asked, whether the word was asked before under
// that lemma, under another one, or not at all.
TEST_F(AgreementTest, ANounsInflectionsAreThoseOfTheLemmaChosenForIt) {
  const auto bit = [](int flexio) { return 1U << flexio; };
  const struct {
    std::string_view word;
    int lemma;  // IdMeta of the lemma the run chose for it
    int part;
    unsigned held;
  } kCases[] = {
      {"clau", 35, host::PART_SUBS, bit(host::FLX_MSIN) | bit(host::FLX_FSIN)},
      {"clau", 2, host::PART_SUBS, 0},  // casa holds no form clau
      {"clau", 35, host::PART_SUBS, bit(host::FLX_MSIN) | bit(host::FLX_FSIN)},
      {"casa", 2, host::PART_SUBS, bit(host::FLX_FSIN)},
      {"seu", 27, host::PART_SUBS, bit(host::FLX_FSIN)},
      {"seu", 28, host::PART_ADJ, 0},  // no noun
      {"seu", 27, host::PART_SUBS, bit(host::FLX_FSIN)},
  };
  for (const char* round : {"first", "again"}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(round) + " " + std::string(c.word) + " " + std::to_string(c.lemma));
      zungl.colval.clear();
      auto rbas = std::make_shared<zungen::RSet>(zungl.bd_metabas_IdMeta);
      rbas->f = {{"IdMeta", c.lemma}, {"Part", c.part}};
      rbas->eof = rbas->noesta = false;  // standing on the lemma's row
      auto rval = std::make_shared<zungen::RSet>(zungl.bd_metaflex_Veu);
      rval->f = {{"IdMeta", c.lemma}, {"Veu", std::string(c.word)}};
      zungl.colval.insert_or_assign(std::string(c.word), std::pair(std::move(rbas), std::move(rval)));
      EXPECT_EQ(c.held, ChosenNounInflections(c.word));
    }
  }
  zungl.colval.clear();
  EXPECT_EQ(0U, ChosenNounInflections("clau"));  // nothing chosen
}

TEST_F(AgreementTest, WordsOfTwoReadingsAreReadByTheirPlaceInThePhrase) {
  const Case kCases[] = {
      // Before the noun a word that can modify it does (viu, not viure); after
      // it a finite verb form stays a verb, and a participle reading gives
      // way (molt, not moldre).
      {"el viu [casa]", "la viva casa", ":la:viva:casa:"},
      // Without a determiner before it, the verb form is the verb of the
      // noun and ends the walk (i viu casa, not viva).
      {"i viu [casa]", "i viu casa"},
      {"viu [casa]", "viu casa"},
      {"la [casa] viu .", "la casa viu ."},
      {"la [casa] molt .", "la casa molt ."},
      {"la casa és molt [blanc]", "la casa és molt blanca", ":blanca:"},
      // seu, the see, is no head before a noun it can be the possessive of,
      // and the noun after it is no adjective of it.
      {"el [seu] germà", "el seu germà"},
      {"el seu [germà]", "el seu germà"},
  };
  for (const Case& c : kCases) Check(c);
}

TEST_F(AgreementTest, OtherWordsAreLeftAlone) {
  zungl.sustfrcorr = "untouched";
  LoadRecognised("[li] ajuda");
  EXPECT_EQ(SI, Tr3Concord());
  EXPECT_EQ("untouched", zungl.sustfrcorr);
  EXPECT_EQ("li ajuda", host_.Render());
}

}  // namespace
}  // namespace zuntrad2
