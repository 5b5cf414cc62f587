// The rules of the Catalan-to-Spanish second pass, each run on its own at
// the cursor: the words before the cursor are Spanish, those after it still
// Catalan.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/verb_readings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "spanish_fixture.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

using host::zungl;

struct Case {
  std::string_view text, want;  // the word list with the cursor, before and after
};

// A word list with the cursor, the Catalan words it was translated from
// (one for each word), and the list after the rule.
struct SourceCase {
  std::string_view text, source, want;
};

class RuleTest : public testing::SecondPassTest {
 protected:
  // Runs `rule` at the cursor of each case loaded with its source words.
  void ExpectSourced(std::span<const SourceCase> cases, void (*rule)()) {
    for (const SourceCase& c : cases) {
      SCOPED_TRACE(c.text);
      host_.Load(c.text);
      std::istringstream source{std::string(c.source)};
      for (auto& word : host::lspals.colTx) source >> word.palori;
      zungen::DamePalabra(0);
      zuncorr::CoInfCompl();
      rule();
      EXPECT_EQ(c.want, host_.Render(true));
    }
  }
};

TEST_F(RuleTest, ContractsAAndDeWithEl) {
  const Case kCases[] = {
      {"de el [libro]", "del [libro]"},
      {"a el [cine]", "al [cine]"},
      {"lee de el [casa]", "lee del [casa]"},  // the current word itself is not tested
      {"De el [libro]", "Del [libro]"},        // the case of the preposition alone
      {"DE EL [LIBRO]", "DEL [LIBRO]"},
      {"de El [libro]", "del [libro]"},
      {"de la [casa]", "de la [casa]"},
      {"a los [niños]", "a los [niños]"},
      {"de él [libro]", "de él [libro]"},
      {"para el [cine]", "para el [cine]"},
      {"el [libro]", "el [libro]"},  // nothing two places back
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iContraccion, c.text));
  }
}

TEST_F(RuleTest, AContractionLeavesTheDictionaryFormsOfTheWindow) {
  // The rule after it still reads the article there (the personal a runs on
  // an article just merged).
  Apply(Tr2iContraccion, "a el [niño]");
  EXPECT_EQ("al", zungl.paltext(-1));
  EXPECT_EQ("el", zungl.paldic(-1));
}

TEST_F(RuleTest, YBeforeTheSoundI) {
  const Case kCases[] = {
      {"y [iglesia]", "e [iglesia]"},
      {"y [historia]", "e [historia]"},
      {"y [ídolo]", "e [ídolo]"},  // the stressed í sounds i too
      {"y [hígado]", "e [hígado]"},
      {"y [Isabel]", "e [Isabel]"},  // a capital of the word counts as its letter
      {"y [hielo]", "y [hielo]"},    // hi before a vowel: the sound y
      {"y [hiato]", "y [hiato]"},
      {"y [yeso]", "y [yeso]"},
      {"y [casa]", "y [casa]"},
      {"Y [iglesia]", "E [iglesia]"},
      {"libro Y [IGLESIA]", "libro E [IGLESIA]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iReI, c.text));
  }
}

TEST_F(RuleTest, OBeforeTheSoundO) {
  const Case kCases[] = {
      {"o [otro]", "u [otro]"},
      {"o [óvalo]", "u [óvalo]"},
      {"o [hombre]", "u [hombre]"},  // the h is silent
      {"o [hotel]", "u [hotel]"},
      {"ó [otro]", "u [otro]"},
      {"o [casa]", "o [casa]"},
      {"o [iglesia]", "o [iglesia]"},
      {"O [otro]", "U [otro]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iReO, c.text));
  }
}

TEST_F(RuleTest, AConjunctionRewrittenIsReadAgain) {
  Apply(Tr2iReI, "y [iglesia]");
  EXPECT_EQ("e", zungl.paldic(-1));
}

TEST_F(RuleTest, WrongPronounGroupsBeforeAVerb) {
  const Case kCases[] = {
      {"le lo [da]", "se lo [da]"},
      {"Le lo [da]", "Se lo [da]"},  // the case of the first word
      {"LE LO [DA]", "SE LO [DA]"},
      {"ya vos [da]", "ya os [da]"},  // a word alone
      {"os vos [da]", "os [da]"},     // the pair goes first, and is one word now
      {"ya hi [da]", "[ya] da"},      // an empty correction: the cursor before the verb
      {"ya en [da]", "ya en [da]"},   // en alone is never looked up
      {"ya li ho [da]", "ya li ho [da]"},  // a Catalan group of the first pass
      {"se lo [da]", "se lo [da]"},
      {"[da]", "[da]"},  // nothing before the verb
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iPronoms, c.text));
  }
}

TEST_F(RuleTest, PersonalABeforeAPersonObject) {
  const Case kCases[] = {
      {"ve [el] nen", "ve [al] nen"},
      {"ve [El] nen", "ve [Al] nen"},
      {"VE [EL] NEN", "VE [AL] NEN"},
      {"ve [la] nena", "ve a [la] nena"},
      {"ve [La] nena", "ve A [La] nena"},
      {"VE [LA] NENA", "VE A [LA] NENA"},
      {"ayudó [los] nens", "ayudó a [los] nens"},
      {"ayuda [la] nena", "ayuda a [la] nena"},  // a noun spelt like the verb is the verb
      {"ve [este] nen", "ve a [este] nen"},  // a determiner by its class
      {"ve [el] Joan", "ve [al] Joan"},      // a proper noun
      {"ve mucho [la] nena", "ve mucho a [la] nena"},
      // an adjective passed: the a goes before the word before the determiner
      {"ayudó todos [los] nens", "ayudó a todos [los] nens"},
      {"ve todos [el] nen", "ve todos [al] nen"},
      {"ayudó a todos [los] nens", "ayudó a todos [los] nens"},  // the a heads the noun phrase already
      {"VE mucho mucho [la] nena", "VE mucho mucho a [la] nena"},  // the third word back as written
      {"ve mucho mucho mucho [la] nena", "ve mucho mucho mucho [la] nena"},  // too far back
      {"ve [el] parc", "ve [el] parc"},   // no person
      // the passive: the persons after the participle are its subject
      {"está ayudado [el] nen", "está ayudado [el] nen"},
      {"está ayudado todos [los] nens", "está ayudado todos [los] nens"},
      {"mira [el] nen", "mira [el] nen"},  // a verb of no personal object
      {"ve en [el] nen", "ve en [el] nen"},  // a preposition in between
      // the verb of the sentence before governs nothing in this one
      {"ve . [La] nena", "ve . [La] nena"},
      {"ve mucho ? [el] nen", "ve mucho ? [el] nen"},
      {"ve a [la] nena", "ve a [la] nena"},  // the a is there
      {"ve [a] nena", "ve [a] nena"},
      // over an article just before the current word, the rule runs on the
      // article, with the current word as the word after it
      {"ve el [nen]", "ve al [nen]"},
      {"ve la [nena]", "ve a la [nena]"},
      {"ve los [nens]", "ve los [nens]"},
      // the noun at the cursor is Spanish already (l'usuari: el usuario)
      {"ve el [niño]", "ve al [niño]"},
      {"ve la [niña]", "ve a la [niña]"},
      // the prefix ex before a person (el exalcalde)
      {"ve el [exniño]", "ve al [exniño]"},
      {"ve la [exniña]", "ve a la [exniña]"},
      // que opens a clause or a comparison of its own, and a verb right
      // after it has the noun for its subject (que ve el usuario)
      {"ve que [el] nen", "ve que [el] nen"},
      {"que ve [el] nen", "que ve [el] nen"},
      {"que ve el [niño]", "que ve el [niño]"},
      // but for a noun phrase of another number than the verb's, which is
      // no subject of it
      {"que ve [los] nens", "que ve a [los] nens"},
      {"que ayudan [el] nen", "que ayudan [al] nen"},
      // alguien and nadie take the a with no determiner
      {"ve [alguien]", "ve a [alguien]"},
      {"no ve [nadie]", "no ve a [nadie]"},
      {"VE [ALGUIEN]", "VE A [ALGUIEN]"},
      {"ve mucho [alguien]", "ve mucho a [alguien]"},
      {"mira [alguien]", "mira [alguien]"},      // a verb of no personal object
      {"que ve [alguien]", "que ve [alguien]"},  // the subject of ve
      {"ve a [alguien]", "ve a [alguien]"},
      // an object pronoun before the verb: the noun phrase is its subject
      {"me ve [el] nen", "me ve [el] nen"},
      {"la ve [la] nena", "la ve [la] nena"},
      {"se ve [el] nen", "se ve [al] nen"},  // the impersonal se takes it
      // a reflexive of the verb's own person leaves the noun phrase its
      // object (me encontré a su maestra); of another person it does not
      {"me veo [el] nen", "me veo [al] nen"},
      {"me vi [la] nena", "me vi a [la] nena"},
      {"te veo [la] nena", "te veo [la] nena"},
      {"me ve [la] nena", "me ve [la] nena"},
      // echar de menos takes it as a verb of persons does
      {"echo de menos [la] nena", "echo de menos a [la] nena"},
      {"echo de más [la] nena", "echo de más [la] nena"},
      // todo el mundo, the cursor on mundo
      {"ve todo el [mundo]", "ve a todo el [mundo]"},
      {"que ve todo el [mundo]", "que ve todo el [mundo]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iInsertarA, c.text));
  }
}

// A person joined by y or o to an object that took the personal a takes it
// too, where the Catalan has no a of its own there; the source words tell
// (an a the rule put in has none: "_").
TEST_F(RuleTest, PersonalAAfterYRepeatsThatOfTheFirstMember) {
  const SourceCase kCases[] = {
      {"ve al niño y [la] nena", "veu el nen i la nena", "ve al niño y a [la] nena"},
      {"ve al niño y [el] nen", "veu el nen i el nen", "ve al niño y [al] nen"},
      {"ve a la niña o [el] nen", "veu _ la nena o el nen", "ve a la niña o [al] nen"},
      {"ve al niño rápido y [la] nena", "veu el nen ràpid i la nena", "ve al niño rápido y a [la] nena"},
      // the Catalan's own a is no personal a of the object
      {"ve a la niña y [el] nen", "veu a la nena i el nen", "ve a la niña y [el] nen"},
      {"ve al niño y [el] nen", "veu al nen i el nen", "ve al niño y [el] nen"},
      // no person in the first member, or a preposition or a mark in it
      {"ve al parque y [la] nena", "veu el parc i la nena", "ve al parque y [la] nena"},
      {"ve a casa de Juan y [la] nena", "veu _ casa de Joan i la nena", "ve a casa de Juan y [la] nena"},
      {"ve al niño , y [la] nena", "veu el nen , i la nena", "ve al niño , y [la] nena"},
      {"ve al niño y [el] parc", "veu el nen i el parc", "ve al niño y [el] parc"},  // no person after y
      {"ve al niño [el] nen", "veu el nen el nen", "ve al niño [el] nen"},  // no y
  };
  ExpectSourced(kCases, Tr2iInsertarA);
}

// A verb form that the run translated as a noun elsewhere (ajuda: the noun
// ayuda) is still the verb before a determiner and a person.
TEST_F(RuleTest, PersonalAAfterAVerbTheRunAlsoTranslatedAsANoun) {
  auto rbas = std::make_shared<zungen::RSet>(zungl.bd_metabas_IdMeta);
  rbas->f = {{"IdMeta", 76}};
  auto rval = std::make_shared<zungen::RSet>(zungl.bd_metaflex_Veu);
  rval->f = {{"IdMeta", 76}, {"Veu", "ayuda"}};
  zungl.colval.insert_or_assign(std::string("ayuda"), std::pair(std::move(rbas), std::move(rval)));
  const Case kCases[] = {
      {"ayuda [la] nena", "ayuda a [la] nena"},
      {"ayuda [el] nen", "ayuda [al] nen"},
      {"ayuda mucho [la] nena", "ayuda mucho a [la] nena"},
      {"ayuda [el] parc", "ayuda [el] parc"},  // no person
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iInsertarA, c.text));
  }
  zungl.colval.clear();
}

TEST_F(RuleTest, TheDeterminerTakesTheGenderOfTheSpanishNoun) {
  const Case kCases[] = {
      {"la [libro]", "el [libro]"},
      {"ve La [libro]", "ve El [libro]"},
      {"UNA [LIBRO]", "UN [LIBRO]"},
      {"el [casa]", "la [casa]"},
      {"esta [libro]", "este [libro]"},
      {"las [niños]", "los [niños]"},
      {"ve del [casa]", "ve de la [casa]"},  // a contraction undone
      {"ve Al [casa]", "ve A la [casa]"},
      // a determiner that follows another brings that one along, a
      // contraction too; one of another gender stays
      {"la misma [libro]", "el mismo [libro]"},
      {"ve del mismo [casa]", "ve de la misma [casa]"},
      {"ve de la misma [libro]", "ve del mismo [libro]"},
      {"otra [libro]", "otro [libro]"},
      {"el misma [libro]", "el mismo [libro]"},
      // a feminine noun in a stressed a takes the masculine article and
      // un in the singular, not a demonstrative
      {"la [arma]", "el [arma]"},
      {"ve La [arma]", "ve El [arma]"},
      {"de la [arma]", "de el [arma]"},  // contracted by the next rule
      {"una [arma]", "un [arma]"},
      {"esta [arma]", "esta [arma]"},
      {"la [ayuda]", "la [ayuda]"},  // an a without the stress
      // a noun of one form for both numbers agrees in either
      {"la [análisis]", "el [análisis]"},
      {"las [análisis]", "los [análisis]"},
      // the agreeing determiner, a feminine noun in a, a noun of either
      // gender, another number or no noun change nothing
      {"el [libro]", "el [libro]"},
      {"el [arma]", "el [arma]"},
      {"un [arma]", "un [arma]"},
      {"el [orden]", "el [orden]"},
      {"la [orden]", "la [orden]"},
      {"la [niños]", "la [niños]"},
      {"la [rápido]", "la [rápido]"},
      {"para [libro]", "para [libro]"},
      {"[libro]", "[libro]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iConcordArticulo, c.text));
  }
}

// The adjective or participle at the cursor follows the Spanish noun it
// agrees with; `source` gives the Catalan words the list was translated from,
// one for each word.
// Possessives, quantifiers and ordinals show the gender too, but agree only
// with the noun the Catalan wrote them for, as they may be pronouns before
// a verb that spells a noun; todo before the article agrees with it, also
// where the article agrees already.
TEST_F(RuleTest, APronounLikeDeterminerTakesTheGenderOfItsSpanishNoun) {
  const SourceCase kCases[] = {
      {"vuestras [iconos]", "vostres icones", "vuestros [iconos]"},
      {"muchas [iconos]", "moltes icones", "muchos [iconos]"},
      {"es cuánto [señal]", "és quant senyal", "es cuánta [señal]"},
      {"unas cuantas [iconos]", "unes quantes icones", "unos cuantos [iconos]"},
      {"la última [icono]", "la última icona", "el último [icono]"},
      {"por último [señal]", "per últim senyal", "por última [señal]"},
      {"todas las [iconos]", "totes les icones", "todos los [iconos]"},
      {"ve Todas los [iconos]", "veu Totes les icones", "ve Todos los [iconos]"},
      {"todos los [iconos]", "tots els icones", "todos los [iconos]"},
      // the Catalan word is no noun of the determiner's gender and number
      {"cuánto [señal]", "quant costa", "cuánto [señal]"},
      {"muchas [iconos]", "moltes icona", "muchas [iconos]"},
  };
  ExpectSourced(kCases, Tr2iConcordArticulo);
}

TEST_F(RuleTest, AnAdjectiveTakesTheGenderOfTheSpanishNoun) {
  const SourceCase kCases[] = {
      {"el icono [rápida]", "la icona ràpida", "el icono [rápido]"},
      {"la señal [lento]", "el senyal lent", "la señal [lenta]"},
      {"EL ICONO [RÁPIDA]", "LA ICONA RÀPIDA", "EL ICONO [RÁPIDO]"},
      {"los iconos [exactas]", "les icones exactes", "los iconos [exactos]"},  // either gender in Catalan
      {"El icono está [rápida]", "La icona està ràpida", "El icono está [rápido]"},
      {"la señal está mucho [lento]", "el senyal està molt lent", "la señal está mucho [lenta]"},
      {"y el icono está [rápida]", "i la icona està ràpida", "y el icono está [rápido]"},
      {"el icono que le mira está [rápida]", "la icona que el mira està ràpida",
       "el icono que le mira está [rápido]"},
      {"el icono que está [rápida]", "la icona que està ràpida", "el icono que está [rápido]"},
      {"el icono está [mirada]", "la icona està mirada", "el icono está [mirado]"},  // a participle
      {"icono [rápida]", "icona ràpida", "icono [rápido]"},  // a noun with no determiner
      {"el icono mucho [rápida]", "la icona molt ràpida", "el icono mucho [rápido]"},  // an adverb between
      // a number that names the noun between, a noun of one form for both numbers
      {"la señal 1 [lento]", "el senyal 1 lent", "la señal 1 [lenta]"},
      {"señal 12 [lento]", "senyal 12 lent", "señal 12 [lenta]"},
      {"un análisis [rápida]", "una anàlisi ràpida", "un análisis [rápido]"},
      // adverbs between the subject and the copula (la señal no es válida)
      {"la señal mucho está [lento]", "el senyal molt està lent", "la señal mucho está [lenta]"},
      {"el icono mucho rápidamente está [rápida]", "la icona molt ràpidament està ràpida",
       "el icono mucho rápidamente está [rápido]"},
      // a participle after the subject's noun, which qualifies it (la ruta especificada no es válida)
      {"el icono mirado está [rápida]", "la icona mirada està ràpida", "el icono mirado está [rápido]"},
      // the Catalan words do not agree, another number, a determiner of
      // another gender, a subject after a preposition or with a noun
      // between, no copula
      {"el parque [rápida]", "el parc ràpida", "el parque [rápida]"},
      {"el icono [rápidas]", "la icona ràpides", "el icono [rápidas]"},
      {"la icono [rápida]", "la icona ràpida", "la icono [rápida]"},
      {"de el icono está [rápida]", "de la icona està ràpida", "de el icono está [rápida]"},
      {"el icono que la casa mira está [rápida]", "la icona que la casa mira està ràpida",
       "el icono que la casa mira está [rápida]"},
      {"el icono mira [rápida]", "la icona mira ràpida", "el icono mira [rápida]"},
      {"el icono mucho mira está [rápida]", "la icona molt mira està ràpida",
       "el icono mucho mira está [rápida]"},  // a verb among the adverbs, with no que
      {"el icono [rápido]", "la icona ràpida", "el icono [rápido]"},
      {"[rápida]", "ràpida", "[rápida]"},
      {"el parque 1 [rápida]", "el parc 1 ràpida", "el parque 1 [rápida]"},  // the Catalan does not agree
      {"1 [rápida]", "1 ràpida", "1 [rápida]"},  // a number with no noun
  };
  ExpectSourced(kCases, Tr2iConcordAdjetivo);
}

// Past a complement whose noun the Catalan word plainly does not agree with,
// the word agrees with the head (fi de fitxer inesperada: fin de fichero
// inesperado), also a Catalan noun of both genders (la fi, el fi).
TEST_F(RuleTest, AnAdjectivePastAComplementTakesTheGenderOfTheHead) {
  const SourceCase kCases[] = {
      {"el icono de parque [rápida]", "la icona de parc ràpida", "el icono de parque [rápido]"},
      {"el icono del parque [rápida]", "la icona del parc ràpida", "el icono del parque [rápido]"},
      {"fin de parque [rápida]", "fi de parc ràpida", "fin de parque [rápido]"},
      // a Catalan noun of both genders next to the word tells nothing (u,
      // the number and the letter)
      {"fin [rápida]", "fi ràpida", "fin [rápida]"},
      {"el icono de parque mucho [rápida]", "la icona de parc molt ràpida", "el icono de parque mucho [rápido]"},
      // the Catalan word agrees with both nouns, or with neither
      {"la señal de parque [lento]", "el senyal de parc lent", "la señal de parque [lento]"},
      {"el parque de parque [rápida]", "el parc de parc ràpida", "el parque de parque [rápida]"},
      {"la señal de icono [rápida]", "el senyal de icona ràpida", "la señal de icono [rápido]"},  // the nearer one
  };
  ExpectSourced(kCases, Tr2iConcordAdjetivo);
}

// An adjective is read in small letters from the set's file of form
// readings when it has one, as the tables would read it: a made-up entry
// (rápida a masculine form of rápido) shows the file is read, written in
// capitals or not; an entry without the lemma ids (lento made feminine) has
// the tables read.
TEST_F(RuleTest, AnAdjectiveIsReadFromTheSetsFileOfForms) {
  Db* const forms[] = {host::zungl.bd_metaflex_Veu, host::zungl.bd_metabas_IdMeta};
  const std::string adjective = std::to_string(host::PART_ADJ) + zuncorr::kField;
  zuncorr::WriteEntries(dictionary_.folder(), forms,
                        {{"lento", adjective + std::to_string(host::FLX_FSIN) + zuncorr::kReading},
                         {"rápida", adjective + std::to_string(host::FLX_MSIN) + zuncorr::kField + "51" +
                                        zuncorr::kReading}});
  const SourceCase kCases[] = {
      {"el icono [rápida]", "la icona ràpida", "el icono [rápida]"},
      {"EL ICONO [RÁPIDA]", "LA ICONA RÀPIDA", "EL ICONO [RÁPIDA]"},
      {"la señal [lento]", "el senyal lent", "la señal [lenta]"},
  };
  ExpectSourced(kCases, Tr2iConcordAdjetivo);
}

TEST_F(RuleTest, TheArticleBeforeAFirstNameGoes) {
  const Case kCases[] = {
      {"ve al [Juan]", "ve a [Juan]"},
      {"ve a la [Juan]", "ve a [Juan]"},
      {"El [Juan] ve", "[Juan] ve"},
      {"Al [Juan]", "A [Juan]"},
      {"VE AL [JUAN]", "VE A [JUAN]"},
      {"libro del [Juan]", "libro de [Juan]"},
      // a name in small letters is a common noun; a proper noun that is no
      // first name keeps the article, and so does a name after any other word
      {"ve el [juan]", "ve el [juan]"},
      {"ve la [Isabel]", "ve la [Isabel]"},
      {"ve este [Juan]", "ve este [Juan]"},
      {"ve los [Juan]", "ve los [Juan]"},
      {"[Juan] ve", "[Juan] ve"},
      // after de, or in del, after a noun of a street or a quarter, a place
      // or a saint's name keeps it
      {"vive en el barrio del [Juan]", "vive en el barrio del [Juan]"},
      {"la Calle de la [Juan]", "la Calle de la [Juan]"},
      {"casa de la [Juan]", "casa de [Juan]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iArticuloPersonal, c.text));
  }
}

TEST_F(RuleTest, TheFirstOfTwoCoordinatedAdverbsLosesItsEnding) {
  const Case kCases[] = {
      {"[rápidamente] i fàcilment", "[rápida] i fàcilment"},  // a Catalan stem
      {"[rápidamente] i lentament", "[rápida] i lentament"},  // a stem of either language
      {"[RÁPIDAMENTE] i fàcilment", "[RÁPIDA] i fàcilment"},
      {"[Rápidamente] i fàcilment", "[Rápida] i fàcilment"},
      {"[rápidamente] i parcment", "[rápidamente] i parcment"},  // a noun's stem
      {"[rápidamente] i xyzment", "[rápidamente] i xyzment"},    // an unknown stem
      {"[parquemente] i fàcilment", "[parquemente] i fàcilment"},
      {"[rápidamente] i fàcil", "[rápidamente] i fàcil"},  // no adverb after
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iMent, c.text));
  }
}

// The Catalan que that opens a question goes before its verb, its capital
// to the word after it; the qué of què stays.
TEST_F(RuleTest, TheQueThatOpensAQuestionGoes) {
  const SourceCase kCases[] = {
      {"Que [ve] el nen ?", "Que veu el nen ?", "[Ve] el nen ?"},
      {"que [ve] el nen ?", "que veu el nen ?", "[ve] el nen ?"},
      {"Que lo [ve] el nen ?", "Que el veu el nen ?", "Lo [ve] el nen ?"},
      {"Que no lo [ve] el nen ?", "Que no el veu el nen ?", "No lo [ve] el nen ?"},
      {"casa . Que [ve] el nen ?", "casa . Que veu el nen ?", "casa . [Ve] el nen ?"},
      {"Que [ve] el nen .", "Que veu el nen .", "Que [ve] el nen ."},  // no question
      {"Qué [ve] el nen ?", "Què veu el nen ?", "Qué [ve] el nen ?"},  // què asks
      {"casa que [ve] el nen ?", "casa que veu el nen ?", "casa que [ve] el nen ?"},  // inside the sentence
      // after a call or a greeting and its comma that open the sentence
      {"Hola , que [ve] el nen ?", "Hola , que veu el nen ?", "Hola , [ve] el nen ?"},
      {"Oye , que no lo [ve] el nen ?", "Escolta , que no el veu el nen ?", "Oye , no lo [ve] el nen ?"},
  };
  ExpectSourced(kCases, Tr2iQuePregunta);
}

TEST_F(RuleTest, AWeekdayThatDatesAVerbTakesTheArticle) {
  const Case kCases[] = {
      {"veo [lunes] .", "veo el [lunes] ."},
      {"veo [lunes]", "veo el [lunes]"},  // the end of the text
      {"VEO [LUNES] .", "VEO EL [LUNES] ."},
      {"Veo [Lunes] .", "Veo el [Lunes] ."},
      {"hasta [jueves] !", "hasta el [jueves] !"},
      {"ver [martes] passat", "ver el [martes] passat"},
      {"veo [miércoles] vinent", "veo el [miércoles] vinent"},
      {"veo [viernes] que ve", "veo el [viernes] que ve"},
      {"veo [sábado] a la tarda", "veo el [sábado] a la tarda"},
      {"veo [domingo] al matí", "veo el [domingo] al matí"},
      // over the object of the verb, in its clause
      {"veo la casa [lunes] .", "veo la casa el [lunes] ."},
      {"veo al niño [martes]", "veo al niño el [martes]"},
      {"la casa [lunes] .", "la casa [lunes] ."},            // no verb
      {"veo , casa [lunes] .", "veo , casa [lunes] ."},      // another clause
      {"veo casa de [lunes] .", "veo casa de [lunes] ."},  // completes a noun
      // de after a noun its determiner names: the day of that thing
      {"veo la casa de [lunes] .", "veo la casa del [lunes] ."},
      {"veo una casa de [lunes] .", "veo una casa de [lunes] ."},  // a kind of house
      // de after antes or después takes the article instead
      {"antes de [miércoles] .", "antes del [miércoles] ."},
      {"ANTES DE [MIÉRCOLES] .", "ANTES DEL [MIÉRCOLES] ."},
      {"después de [lunes] a la tarda", "después del [lunes] a la tarda"},
      {"antes de [lunes] i dimarts", "antes de [lunes] i dimarts"},  // no day told
      // after a verb form the day is dated whatever follows it
      {"veo [lunes] i dimarts", "veo el [lunes] i dimarts"},
      {"veo [sábado] a casa", "veo el [sábado] a casa"},
      // but de, which may open a span of hours or days, and ser after a day
      // that it names (hoy es lunes); de before a part of the day tells the
      // day as al matí does
      {"veo [lunes] de 9 a 14", "veo [lunes] de 9 a 14"},
      {"veo [lunes] de matí", "veo el [lunes] de matí"},
      {"[Sábado] de matí", "El [sábado] de matí"},
      // an infinitive or an imperative with its weak pronouns is a verb form
      {"de vernos [sábado] .", "de vernos el [sábado] ."},
      {"verlo [lunes] .", "verlo el [lunes] ."},
      {"casos [lunes] .", "casos [lunes] ."},  // no verb before the pronoun's letters
      {"hoy es [lunes] .", "hoy es [lunes] ."},
      // the weekday of every week, a span of days, no day told
      {"los [lunes] .", "los [lunes] ."},
      {"de [lunes] a divendres", "de [lunes] a divendres"},
      {"veo [casa] .", "veo [casa] ."},
      // a weekday that opens a sentence: the article takes the capital
      {"[Sábado] al matí", "El [sábado] al matí"},
      {"[SÁBADO] AL MATÍ", "EL [SÁBADO] AL MATÍ"},
      {"ahora . [Jueves] a la tarda", "ahora . El [jueves] a la tarda"},
      {"[Lunes] per la tarda", "El [lunes] per la tarda"},
      // alone, before a mark or with no day told it is a heading or a list
      {"[Lunes]", "[Lunes]"},
      {"[Lunes] .", "[Lunes] ."},
      {"[Lunes] , dimarts", "[Lunes] , dimarts"},
      {"[Lunes] i dimarts", "[Lunes] i dimarts"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iLunesEtc, c.text));
  }
}

TEST_F(RuleTest, AMonthAfterAPrepositionLosesTheArticle) {
  const Case kCases[] = {
      {"desde el [enero] fins", "desde [enero] fins"},
      {"hasta el [agosto] .", "hasta [agosto] ."},
      {"antes del [abril] .", "antes de [abril] ."},
      {"Del [enero] al", "De [enero] al"},
      {"DEL [ENERO] AL", "DE [ENERO] AL"},
      {"antes de el [abril] .", "antes de [abril] ."},  // the last word of a preposition of several
      {"todo el [enero] .", "todo [enero] ."},
      {"entre enero y el [marzo] .", "entre enero y [marzo] ."},  // joined to a month named bare
      {"de enero en [marzo] .", "de enero a [marzo] ."},       // the month that ends a span
      {"de enero en [marzo] passat", "de enero en [marzo] passat"},
      {"vendré en [abril] .", "vendré en [abril] ."},
      // a word after it tells which month, and the article stays
      {"desde el [enero] passat", "desde el [enero] passat"},
      {"hasta el [marzo] que ve", "hasta el [marzo] que ve"},
      {"desde el [marzo] que ve", "desde el [marzo] que ve"},
      {"desde el [marzo] que no", "desde [marzo] que no"},  // the que of the time gone since
      {"del [junio] en què", "del [junio] en què"},
      {"del [enero] més fred", "del [enero] més fred"},
      // no preposition before the article, no article, no month
      {"el [septiembre] passat", "el [septiembre] passat"},
      {"El [agosto] és", "El [agosto] és"},
      {"casa y el [marzo] .", "casa y el [marzo] ."},
      {"hasta el [lunes] .", "hasta el [lunes] ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iMesSinArticulo, c.text));
  }
}

TEST_F(RuleTest, ACountrySpanishNamesBareLosesTheArticle) {
  const Case kCases[] = {
      {"ganó al [Japón] .", "ganó a [Japón] ."},
      {"vive en el [Brasil] .", "vive en [Brasil] ."},
      {"viene del [Marruecos] .", "viene de [Marruecos] ."},
      {"AL [Japón] .", "A [Japón] ."},
      // de or que after it tells the country of a time apart, and the article stays
      {"el [Japón] de l'època", "el [Japón] de l'època"},
      {"el [Brasil] que coneixíem", "el [Brasil] que coneixíem"},
      // a country Spanish says with its article, or no article
      {"en el [Perú] .", "en el [Perú] ."},
      {"a [Japón] .", "a [Japón] ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iPaisSinArticulo, c.text));
  }
}

TEST_F(RuleTest, AYearLosesTheArticle) {
  const Case kCases[] = {
      {"desde el [1990] .", "desde [1990] ."},
      {"hasta el [1975] .", "hasta [1975] ."},
      {"entre 1936 y el [1939] .", "entre 1936 y [1939] ."},
      {"antes del [1800] .", "antes de [1800] ."},
      {"AL [2001] .", "A [2001] ."},
      {"miró el [1950] .", "miró en [1950] ."},  // after a finite verb, when
      {"miró la niña el [1929] .", "miró la niña en [1929] ."},  // or after its object
      {"miró , el [1929] fue", "miró , el [1929] fue"},  // after a comma, maybe the subject
      // a figure that counts a noun, no year, or no verb nor preposition before
      {"miró el [1500] parc", "miró el [1500] parc"},
      {"miró el [150] .", "miró el [150] ."},
      {"El [2020] va", "El [2020] va"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Apply(Tr2iAnyoSinArticulo, c.text));
  }
}

}  // namespace
}  // namespace zuntrad2i
