#include "zuntrad2/weak_pronoun_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rset.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad2/bindings.h"
#include "zuntrad2/driver.h"
#include "zuntrad2/pending.h"
#include "zuntrad2/recognise.h"

namespace zuntrad2 {
namespace {

using host::PR_CORR;
using host::PR_ERR;
using host::PR_NO;
using host::zungl;

// A few Catalan verbs, words spelled like verb forms and the weak pronouns.
//   IdMeta  lemma    class     forms
//   1       haver    verb 2    haver (ha, han)
//   2       donar    verb 1    donar (dona)
//   3       estimar  verb 1    estimar (estimo)
//   4       esperar  verb 1    esperar (espera)
//   5       espera   noun      espera
//   6       estar    verb 1    estar (estat)
//   7       actiu    adj       actiu activa
//   8       el       pronoun   el
//   9       casa     noun      casa
//   10      ignorar  verb 1    ignorar (ignora)
//   11-19   em en es et la li me se te: pronouns
//   20      salvar   verb 1    salvar (salva)
// Verb models: 1 (INF ar, PRI1 o, PRI3 a, PART1 at); 2 haver (INF aver,
// PRI3 a, PRI6 an).
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 2}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 14, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 15, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 16, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 17, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 18, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 19, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 20, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
)";
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_NO, 'Veu': 'haver'}
{'IdMeta': 2, 'Flexio': FLX_NO, 'Veu': 'donar'}
{'IdMeta': 3, 'Flexio': FLX_NO, 'Veu': 'estimar'}
{'IdMeta': 4, 'Flexio': FLX_NO, 'Veu': 'esperar'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'espera'}
{'IdMeta': 6, 'Flexio': FLX_NO, 'Veu': 'estar'}
{'IdMeta': 7, 'Flexio': FLX_MSIN, 'Veu': 'actiu'}
{'IdMeta': 7, 'Flexio': FLX_FSIN, 'Veu': 'activa'}
{'IdMeta': 9, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 10, 'Flexio': FLX_NO, 'Veu': 'ignorar'}
{'IdMeta': 8, 'Flexio': FLX_NO, 'Veu': 'el'}
{'IdMeta': 11, 'Flexio': FLX_NO, 'Veu': 'em'}
{'IdMeta': 12, 'Flexio': FLX_NO, 'Veu': 'en'}
{'IdMeta': 13, 'Flexio': FLX_NO, 'Veu': 'es'}
{'IdMeta': 14, 'Flexio': FLX_NO, 'Veu': 'et'}
{'IdMeta': 15, 'Flexio': FLX_NO, 'Veu': 'la'}
{'IdMeta': 16, 'Flexio': FLX_NO, 'Veu': 'li'}
{'IdMeta': 17, 'Flexio': FLX_NO, 'Veu': 'me'}
{'IdMeta': 18, 'Flexio': FLX_NO, 'Veu': 'se'}
{'IdMeta': 19, 'Flexio': FLX_NO, 'Veu': 'te'}
{'IdMeta': 20, 'Flexio': FLX_NO, 'Veu': 'salvar'}
)";
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'aver'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 2, 'Persona': 'PRI6', 'Termin': 'an'}
)";
// Positions: 1 before a vowel or h, 2 before a consonant, 12 after a vowel
// but u, 20 after a consonant or u, 28 after any, 32 before a verb.
constexpr std::string_view kPron = R"(
{'Veu': '\'l', 'Pos': 12}
{'Veu': '-la', 'Pos': 28}
{'Veu': '-li', 'Pos': 28}
{'Veu': '-lo', 'Pos': 20}
{'Veu': '-me\'l', 'Pos': 28}
{'Veu': '-us', 'Pos': 12}
{'Veu': '-vos', 'Pos': 20}
{'Veu': 'el', 'Pos': 34}
{'Veu': 'em', 'Pos': 34}
{'Veu': 'en', 'Pos': 34}
{'Veu': 'es', 'Pos': 34}
{'Veu': 'et', 'Pos': 34}
{'Veu': 'l\'', 'Pos': 33}
{'Veu': 'la', 'Pos': 34}
{'Veu': 'li', 'Pos': 35}
{'Veu': 'li\'n', 'Pos': 34}
{'Veu': 'm\'', 'Pos': 33}
{'Veu': 'n\'', 'Pos': 33}
{'Veu': 's\'', 'Pos': 33}
{'Veu': 'se l\'', 'Pos': 33}
{'Veu': 'se la', 'Pos': 34}
{'Veu': 'se n\'', 'Pos': 33}
{'Veu': 'se t\'', 'Pos': 33}
{'Veu': 't\'', 'Pos': 33}
{'Veu': 'te l\'', 'Pos': 33}
)";
constexpr std::string_view kPronErr = R"(
{'Veu': '\'l', 'Pos': 20, 'VeuCorr': '-lo'}
{'Veu': '-me', 'Pos': 12, 'VeuCorr': '\'m'}
{'Veu': 'el', 'Pos': 1, 'VeuCorr': 'l\''}
{'Veu': 'em', 'Pos': 1, 'VeuCorr': 'm\''}
{'Veu': 'em ho', 'Pos': 3, 'VeuCorr': 'm\'ho'}
{'Veu': 'em la', 'Pos': 2, 'VeuCorr': 'me la'}
{'Veu': 'en', 'Pos': 1, 'VeuCorr': 'n\''}
{'Veu': 'es', 'Pos': 1, 'VeuCorr': 's\''}
{'Veu': 'es em', 'Pos': 2, 'VeuCorr': 'se\'m'}
{'Veu': 'es en', 'Pos': 1, 'VeuCorr': 'se n\''}
{'Veu': 'es et', 'Pos': 1, 'VeuCorr': 'se t\''}
{'Veu': 'et', 'Pos': 1, 'VeuCorr': 't\''}
{'Veu': 'la', 'Pos': 1, 'VeuCorr': 'l\''}
{'Veu': 'la', 'Pos': 28, 'VeuCorr': '-la'}
{'Veu': 'li', 'Pos': 28, 'VeuCorr': '-li'}
{'Veu': 'li n\'', 'Pos': 2, 'VeuCorr': 'li\'n'}
{'Veu': 'm\'', 'Pos': 2, 'VeuCorr': 'em'}
{'Veu': 'me', 'Pos': 1, 'VeuCorr': 'm\''}
{'Veu': 'me', 'Pos': 2, 'VeuCorr': 'em'}
{'Veu': 'se', 'Pos': 1, 'VeuCorr': 's\''}
{'Veu': 'se', 'Pos': 2, 'VeuCorr': 'es'}
{'Veu': 'se els', 'Pos': 3, 'VeuCorr': 'se\'ls'}
{'Veu': 'te', 'Pos': 1, 'VeuCorr': 't\''}
{'Veu': 'te', 'Pos': 2, 'VeuCorr': 'et'}
{'Veu': 'te l\'', 'Pos': 2, 'VeuCorr': 'te\'l'}
{'Veu': 'us', 'Pos': 20, 'VeuCorr': '-vos'}
{'Veu': 'vos', 'Pos': 12, 'VeuCorr': '-us'}
{'Veu': 'vos', 'Pos': 20, 'VeuCorr': '-vos'}
)";

class WeakPronounCheckTest : public ::testing::Test {
 protected:
  WeakPronounCheckTest() {
    zungen::ini();
    zuncorr::ini();
    zuntrad::ini();
    zuntrad2::ini();
    zunloc::ini();
    zungl.colval.clear();
    zungl.optdemostra = false;
    zungl.prpronok.clear();
    tr3ListaPals.clear();
  }
  ~WeakPronounCheckTest() override { zungl.optdemostra = false; }

  // Loads `text` ("[word]" marks the cursor) as translation leaves it: every
  // word a translation of its source word.
  void Load(std::string_view text) {
    host_.Load(text);
    for (zunfr::infopal& record : host::lspals.colTx) record.palori = "(source)";
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }
  // Loads `text` and recognises the word at the cursor as the second pass
  // does; the recognition result.
  int LoadRecognised(std::string_view text) {
    Load(text);
    return Recognise().palrec;
  }

  testing_host::FixtureTables tables_{{{"d_metabas_IdMeta", kMetaBas},
                                       {"d_metaflex_IdMetaFlex", kMetaFlex},
                                       {"d_vbmodval_ModelPersona", kVbModVal},
                                       {"d_pron_VeuPos", kPron},
                                       {"d_pronerr_VeuPos", kPronErr}}};
  testing_host::TestHost host_;
};

TEST_F(WeakPronounCheckTest, TheGroupBeforeTheVerbTakesItsForm) {
  const struct {
    std::string_view text, want;  // [ ] marks the cursor
    int answer;
  } kCases[] = {
      {"es [han] creat", "[s'han] creat", PR_ERR},  // elided before a vowel or h
      {"no es [han]", "no [s'han]", PR_ERR},
      {"Es [han]", "[S'han]", PR_ERR},              // the letter case of what it replaces
      {"ES [HAN]", "[S'HAN]", PR_ERR},
      {"em [dona]", "em [dona]", PR_CORR},          // right before a consonant
      {"es en [ha]", "se [n'ha]", PR_ERR},          // two words, widest first
      {"es et [ha]", "se [t'ha]", PR_ERR},
      {"li [n'dona]", "li'n [dona]", PR_ERR},       // the word before with the verb's prefix
      {"[m'dona]", "em [dona]", PR_ERR},            // the verb's own prefix, written once
      {"[m'ignora]", "[m'ignora]", PR_CORR},
      {"el [ignora]", "[l'ignora]", PR_ERR},
      {"la [ignora]", "la [ignora]", PR_CORR},      // after la, i counts as a consonant
      // An elided l' stands before i or u: el elides before any vowel.
      {"te [l'ignora]", "te [l'ignora]", PR_CORR},
      {"te [estimo]", "[t'estimo]", PR_NO},         // me, te, se: the me/te/se rule
      {"es [activa]", "[s'activa]", PR_ERR},        // after es a word is a verb form
      {"es [em]", "es [em]", PR_NO},                // ... unless it is a pronoun itself
      // A translated es before a third-person object is se.
      {"es la [dona]", "se la [dona]", PR_ERR},
      {"Es la [dona]", "Se la [dona]", PR_ERR},
      {"es [l'ignora]", "se [l'ignora]", PR_ERR},
      {"es els [dona]", "se'ls [dona]", PR_ERR},
      {"es casa [dona]", "es casa [dona]", PR_NO},   // no object pronoun after es
      // es before a verb in s is se: the two s would be one.
      {"es [salva]", "se [salva]", PR_ERR},
      {"no es [salva]", "no se [salva]", PR_ERR},
      {"Es [salva]", "Se [salva]", PR_ERR},
      {"em [salva]", "em [salva]", PR_CORR},
      {"a es [Salva]", "a es [Salva]", PR_CORR},  // a name in capitals, its es the article
      {"la [casa]", "la [casa]", PR_NO},            // no verb
      {"en [estat]", "en [estat]", PR_NO},          // a participle takes no group before it
      {"/ a es [han]", "/ a es [han]", PR_NO},      // one of two forms given with a bar
      // es after a bar is the ending of a feminine plural (fills/es han).
      {"casa / es [han]", "casa / es [han]", PR_NO},
      {"casa / es [activa]", "casa / es [activa]", PR_NO},
      {"[dona]", "[dona]", PR_NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const int palrec = LoadRecognised(c.text);
    EXPECT_EQ(c.answer, Tr2Pronoms(palrec));
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_EQ(host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].paldic, zungl.paldic(0));
  }
}

TEST_F(WeakPronounCheckTest, TheGroupBeforeAPeriphrasticPastTakesItsForm) {
  // The auxiliary begins with a consonant: the group takes its form there.
  const struct {
    std::string_view text, want;
    int answer;
  } kCases[] = {
      {"em ho va [donar]", "m'ho va [donar]", PR_ERR},
      {"no em ho va [donar]", "no m'ho va [donar]", PR_ERR},  // two words, not the one before them
      {"Em ho va [donar]", "M'ho va [donar]", PR_ERR},
      {"es em van [donar]", "se'm van [donar]", PR_ERR},
      {"em la vaig [donar]", "me la vaig [donar]", PR_ERR},
      {"es la va [donar]", "se la va [donar]", PR_ERR},
      {"no em la vàrem [donar]", "no me la vàrem [donar]", PR_ERR},
      {"em va [donar]", "em va [donar]", PR_NO},        // a right group stays
      {"em ho [donar]", "em ho [donar]", PR_NO},        // no auxiliary: no group before an infinitive
      {"em ho ha [donar]", "em ho ha [donar]", PR_NO},  // nor before another verb
      {"em ho va [casa]", "em ho va [casa]", PR_NO},    // no infinitive
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const int palrec = LoadRecognised(c.text);
    EXPECT_EQ(c.answer, Tr2Pronoms(palrec));
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(WeakPronounCheckTest, TheRegistersDescribeTheGroup) {
  EXPECT_EQ(PR_ERR, Tr2Pronoms(LoadRecognised("es en [ha]")));
  EXPECT_EQ(-2, zungl.prnpals);
  EXPECT_EQ("es en", zungl.prpron);
  EXPECT_EQ("se n'", zungl.prpronok);
  EXPECT_EQ(host::PR_PRVOCHVB, zungl.prpos);
  EXPECT_EQ(PR_NO, Tr2Pronoms(LoadRecognised("[dona]")));
  EXPECT_EQ(0, zungl.prnpals);
  EXPECT_EQ("", zungl.prpron);
}

TEST_F(WeakPronounCheckTest, AWordTranslatedAsANounIsNoVerbThere) {
  // Translation chose the noun espera: "en" is the preposition.
  Load("en [espera]");
  auto rbas = std::make_shared<zungen::RSet>(zungl.bd_metabas_IdMeta);
  rbas->f = {{"IdMeta", 5}};
  auto rval = std::make_shared<zungen::RSet>(zungl.bd_metaflex_Veu);
  rval->f = {{"IdMeta", 5}, {"Veu", "espera"}};
  zungl.colval.insert_or_assign(std::string("espera"), std::pair(std::move(rbas), std::move(rval)));
  EXPECT_EQ(PR_NO, Tr2Pronoms(Recognise().palrec));
  EXPECT_EQ("en [espera]", host_.Render(true));
  // Without that choice it is the verb esperar, and en its pronoun.
  zungl.colval.clear();
  EXPECT_EQ(PR_ERR, Tr2Pronoms(LoadRecognised("en [espera]")));
  EXPECT_EQ("[n'espera]", host_.Render(true));
}

TEST_F(WeakPronounCheckTest, TheGroupAfterTheVerbTakesItsForm) {
  const struct {
    std::string_view text, want;
    int answer;
  } kCases[] = {
      {"[donar'l]", "[donar-lo]", PR_ERR},  // after a consonant the full form
      {"[DONAR'L]", "[DONAR-LO]", PR_ERR},
      {"[dona-la]", "[dona-la]", PR_CORR},
      // A group with a hyphened and an elided part is one group: porta-me'l
      // is right, not the wrong -me of porta'm with the 'l lost.
      {"[dona-me'l]", "[dona-me'l]", PR_CORR},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const int palrec = LoadRecognised(c.text);
    EXPECT_EQ(c.answer, Tr2Pronoms(palrec));
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(WeakPronounCheckTest, AnUnknownWordIsSplitIntoAVerbAndItsPronouns) {
  const struct {
    std::string_view text, want;
    int answer;
    bool optdemostra = false;
  } kCases[] = {
      {"[donarli]", "[donar-li]", PR_ERR},
      {"[Donarli]", "[Donar-li]", PR_ERR},
      {"[donarla]", "[donar-la]", PR_ERR},
      {"[DONARVOS]", "[DONAR-VOS]", PR_ERR, true},  // the "us" form is wrong there too
      {"[li]", "[li]", PR_CORR},                     // a pronoun text itself
      {"es [li]", "es [li]", PR_CORR},
      {"[xyzli]", "[xyzli]", PR_NO},                 // no verb before the pronoun
      {"te [xyz]", "et [xyz]", PR_NO},               // no split: the me/te/se rule
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.optdemostra = c.optdemostra;
    Load(c.text);
    EXPECT_EQ(c.answer, Tr2Pronoms(host::PALREC_NO));
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_EQ(host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].paldic, zungl.paldic(0));
  }
}

TEST_F(WeakPronounCheckTest, AWordAsItStoodInTheSourceIsNotSplit) {
  // A foreign word the translation passed over (mouse, not mou-se).
  Load("[donarli]");
  host::lspals.colTx[0].palori = "donarli";
  EXPECT_EQ(PR_NO, Tr2Pronoms(host::PALREC_NO));
  EXPECT_EQ("[donarli]", host_.Render(true));
  EXPECT_EQ("donarli", zungl.paldic(0));
}

TEST_F(WeakPronounCheckTest, TheSecondPassPutsThePronounsRight) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"no es [han]", "no [s'han]"},
      {"[donarli]", "[donar-li]"},
      {"em [dona]", "em [dona]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    Trad2();
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

}  // namespace
}  // namespace zuntrad2
