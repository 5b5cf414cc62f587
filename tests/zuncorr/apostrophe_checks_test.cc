#include "zuncorr/apostrophe_checks.h"

#include <string>
#include <vector>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/driver.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Lemmas with their apostrophe flags, one form each, and a few weak-pronoun
// forms.
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 0, 'ApostrofDe': 1}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 1, 'ApostrofDe': 1}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 0, 'ApostrofDe': 0}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 0, 'ApostrofDe': 1}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 0, 'ApostrofDe': 1}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_ART}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 1, 'ApostrofDe': 1}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 0, 'TipoVb': 0}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 0, 'ApostrofDe': 0}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 14, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 15, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 16, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 0, 'TipoVb': 0}
{'IdMeta': 17, 'IdOri': 0, 'Part': PART_ABR, 'ApostrofLa': 0, 'ApostrofDe': 0}
{'IdMeta': 18, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 1, 'ApostrofDe': 0}
{'IdMeta': 19, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 1, 'ApostrofDe': 1}
{'IdMeta': 20, 'IdOri': 0, 'Part': PART_ART, 'ApostrofLa': 0, 'ApostrofDe': 1}
{'IdMeta': 21, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 1, 'ApostrofDe': 1}
{'IdMeta': 22, 'IdOri': 0, 'Part': PART_DET, 'ApostrofLa': 1, 'ApostrofDe': 1}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 1, 'ApostrofDe': 1}
)";
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'home'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'escola'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'universitat'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'història'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 6, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 6, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 7, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 12, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 13, 'Flexio': 0, 'Veu': 'amb'}
{'IdMeta': 14, 'Flexio': 0, 'Veu': 'per'}
{'IdMeta': 8, 'Flexio': FLX_FSIN, 'Veu': 'amiga'}
{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'mercat'}
{'IdMeta': 15, 'Flexio': FLX_MSIN, 'Veu': 'poble'}
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'vaig'}
{'IdMeta': 11, 'Flexio': FLX_MSIN, 'Veu': 'hàmster'}
{'IdMeta': 16, 'Flexio': 0, 'Veu': 'està'}
{'IdMeta': 17, 'Flexio': FLX_MSIN, 'Veu': 'http'}
{'IdMeta': 18, 'Flexio': FLX_FSIN, 'Veu': 'l'}
{'IdMeta': 19, 'Flexio': FLX_FSIN, 'Veu': 'o'}
{'IdMeta': 20, 'Flexio': FLX_MSIN, 'Veu': 'en'}
{'IdMeta': 21, 'Flexio': FLX_MSIN, 'Veu': 'hardware'}
{'IdMeta': 22, 'Flexio': FLX_FSIN, 'Veu': 'una'}
{'IdMeta': 23, 'Flexio': FLX_MSIN, 'Veu': 'hong'}
)";
constexpr std::string_view kPron = R"(
{'Veu': 'en', 'Pos': 34}
{'Veu': 'hi', 'Pos': 35}
)";
constexpr std::string_view kPronErr = R"(
{'Veu': 'ho', 'Pos': 20, 'VeuCorr': '-ho'}
)";

class ApostropheTest : public testing::CheckerTest {
 protected:
  // Loads the text, its window and the current word's rows, as recognition
  // leaves them (no rows for a word the forms do not know).
  void Window(std::string_view text) {
    host_.Load(text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    CoInfCompl();
    zungl.rmetaflex->Open(zungl.bd_metaflex_Veu);
    zungl.rmetaflex->Seek({zungl.paldic(0)});
    zungl.rmetabas->Open(zungl.bd_metabas_IdMeta);
    if (!zungl.rmetaflex->noesta) zungl.rmetabas->Seek({(*zungl.rmetaflex)("IdMeta")});
    zungl.funcorract = 0;
  }

  // The warning shown: {word in question, proposal}; {} when none.
  std::vector<std::string> Finding() {
    const auto& shown = host_.ui().shown();
    if (shown.empty()) return {};
    EXPECT_EQ(1u, shown.size());
    EXPECT_EQ(kMensajeApostrofe, shown[0].lb_mens);
    EXPECT_EQ(1u, shown[0].ls_alt.size());
    // The finding covers the words in question, marked by the check.
    EXPECT_EQ(shown[0].tx_palerr, shown[0].covered);
    EXPECT_EQ(host::CORR_APOSTROFE, shown[0].finding.code);
    EXPECT_TRUE(shown[0].finding.check.starts_with("CoApostrofe")) << shown[0].finding.check;
    const std::string alt = shown[0].ls_alt.empty() ? "" : shown[0].ls_alt[0];
    return {shown[0].tx_palerr, alt.substr(alt.find('.') + 1)};
  }

  testing_host::FixtureTables tables_{{"d_metabas_IdMeta", kMetabas},
                                      {"d_metaflex_IdMetaFlex", kMetaflex},
                                      {"d_pron_VeuPos", kPron},
                                      {"d_pronerr_VeuPos", kPronErr}};
};

struct Case {
  std::string_view text;
  std::vector<std::string> finding;  // {word in question, proposal}; {} passes
};

TEST_F(ApostropheTest, KnownWordByItsLexiconFlags) {
  const Case kCases[] = {
      {"de [home]", {"de home", "d'home"}},
      {"De [home]", {"De home", "D'home"}},
      {"la [escola]", {"la escola", "l'escola"}},
      {"el [home]", {"el home", "l'home"}},
      {"El [home]", {"El home", "L'home"}},
      {"la [universitat]", {}},  // ApostrofLa false: la universitat
      {"la [història]", {}},
      {"de [hàmster]", {}},  // ApostrofDe false
      {"la [casa]", {}},     // a consonant
      {"[home] de", {}},     // the first word: no particle before it
      {"[d'home]", {}},      // written elided, rightly
      {"[l'escola]", {}},
      {"[L'home]", {}},  // a capital prefix is the same article
      {"[l'casa]", {"l'casa", "la casa"}},
      {"[L'casa]", {"L'casa", "La casa"}},
      {"[l'universitat]", {"l'universitat", "la universitat"}},
      {"[d'hàmster]", {"d'hàmster", "de hàmster"}},
      {"[m'escola]", {}},  // a weak pronoun's prefix is never judged here
      {"[s'casa]", {}},
      {"[n'està]", {}},  // the pronoun en, no particle of the elided forms
      {"de [hi]", {}},  // a weak-pronoun form, right or wrong
      {"de [ho]", {}},
      // en is also the personal article and a preposition: after de it is
      // elided, whichever it is; after another word it is not judged.
      {"de [en] Joan", {"de en", "d'en"}},
      {"De [en] Joan", {"De en", "D'en"}},
      {"a [en] Joan", {}},
      // A word the forms do not know is judged by its first letter.
      {"de [illa]", {"de illa", "d'illa"}},
      {"la [unitat]", {}},
      // An acronym in h, read as hac or as a word, either way.
      {"el [HTTP] segur", {}},
      {"[l'HTTP] segur", {}},
      {"[d'HTTP]", {}},
      // In small letters too: no word of the language begins with ht.
      {"[d'http]", {}},
      {"de [http]", {}},
      // The h of a foreign word is sounded: the flags, worked out from the
      // spelling as for a Catalan word, are not trusted.
      {"el [hardware]", {}},
      {"[l'hardware]", {}},
      {"de [hardware]", {}},
      // So is the h of a name spelt as a Catalan word is, which its own
      // language sounds.
      {"de [Hong] Kong", {}},
      {"[d'Hong] Kong", {}},
      // A letter alone is the letter's name, with the article or de elided
      // or not.
      {"la [O] majúscula", {}},
      {"[l'O] majúscula", {}},
      {"[d'L] petita", {}},
      // A capital letter alone within a sentence is a letter's name too
      // (Espanya, L amb punt volat).
      {"casa , L [home]", {}},
      {"casa L [home]", {}},
      // la una is the hour, l'una the pronoun: neither is judged.
      {"a la [una] i cinc", {}},
      {"La [una]", {}},
      {"[l'una] i l'altra", {}},
      {"de [una]", {"de una", "d'una"}},
      // A lone l or d is the particle with its apostrophe missing; a lone
      // m, t or s is a weak pronoun only before a verb, else a letter.
      {"l [home]", {"l home", "l'home"}},
      {"d [escola]", {"d escola", "d'escola"}},
      {"s [està]", {"s està", "s'està"}},
      {"S [està]", {"S està", "S'està"}},
      {"s [amb] n", {}},
      {"t [o] r", {}},
      {"m [home]", {}},
      // Two lone letters in a row are letters spelt out, d no particle.
      {"les tecles d [o] e", {}},
      {"d [o]", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    EXPECT_EQ(c.finding.empty() ? SI : NO, CoApostrofe());
    EXPECT_EQ(host::CORR_APOSTROFE, zungl.funcorract);  // reported or not
    EXPECT_EQ(c.finding, Finding());
    zungl.ls_alt.clear();
  }
}

TEST_F(ApostropheTest, AnyWordByItsFirstLetter) {
  const Case kCases[] = {
      {"de [home]", {"de home", "d'home"}},
      {"de [hàmster]", {"de hàmster", "d'hàmster"}},  // no lexicon flag is read
      {"la [escola]", {"la escola", "l'escola"}},
      {"la [universitat]", {}},  // plain u and i keep la
      {"la [història]", {}},     // and so do hi and hu unstressed
      {"la [hora]", {"la hora", "l'hora"}},
      {"el [iogurt]", {}},       // an i read as a consonant
      {"de [hiena]", {}},
      {"la [illa]", {}},
      {"la [úlcera]", {"la úlcera", "l'úlcera"}},
      {"el [avi]", {"el avi", "l'avi"}},
      {"El [avi]", {"El avi", "L'avi"}},
      {"EL [AVI]", {"EL AVI", "L'AVI"}},
      {"me [agrada]", {"me agrada", "m'agrada"}},
      {"Se [obre]", {"Se obre", "S'obre"}},
      {"al [home]", {"al home", "a l'home"}},
      {"Al [home]", {"Al home", "A l'home"}},
      {"AL [HOME]", {"AL HOME", "A L'HOME"}},
      {"del [home]", {"del home", "de l'home"}},
      {"les [escoles]", {}},  // never elided
      {"la [casa]", {}},
      {"[home] de", {}},  // the first word of the document
      {"[d'casa]", {}},   // a prefix: always passes
      {"la , [escola]", {}},  // a mark between them
      // An acronym whose letter's name begins with a vowel: either way ...
      {"la [HEAD] remota", {}},
      {"de [FMI]", {}},
      // ... but not one whose letter is a vowel, nor a word of a heading.
      {"de [ONU]", {"de ONU", "d'ONU"}},
      {"DE [HOME] SOL", {"DE HOME", "D'HOME"}},
      // A letter alone is the letter's name: not judged either way ...
      {"la [A] majúscula", {}},
      {"La [O] majúscula", {}},
      {"la [u] de", {}},
      {"de [L] petita", {}},
      // ... but the preposition and the conjunctions are words.
      {"de [o]", {"de o", "d'o"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    EXPECT_EQ(c.finding.empty() ? SI : NO, CoApostrofePalNorec());
    EXPECT_EQ(host::CORR_APOSTROFE, zungl.funcorract);
    EXPECT_EQ(c.finding, Finding());
    zungl.ls_alt.clear();
  }
}

// The d of %d and the s of %s are a format's conversions, not particles
// that lost their apostrophe; written apart from the sign they are.  An
// unknown word that is a piece of code is not judged after de either.
// A format's conversion (%d) and a lone letter before a column's gap (the
// key d of a table of commands) are no particle that lost its apostrophe.
TEST_F(ApostropheTest, NoParticleInCodeNorBeforeAColumn) {
  const struct {
    std::string_view text, gaps;
    bool known;  // the check of a known word, else that of an unknown one
    std::vector<std::string> finding;
  } kCases[] = {
      {"% d [home]", "_  ", true, {}},
      {"% d [home]", "   ", true, {"d home", "d'home"}},
      {"la % d [home]", " _  ", true, {}},
      {"% de [home]", "_  ", true, {}},
      {"de [home]", "  ", true, {"de home", "d'home"}},
      {"de [url] / nom", " __", false, {}},
      {"de [url] / nom", "    ", false, {"de url", "d'url"}},
      {"d [home] O", "w  ", true, {}},
      {"[ nombre ] d [home]", "__ w ", true, {}},
      {"d [home] O", "   ", true, {"d home", "d'home"}},
      {"de [home] O", "w  ", true, {"de home", "d'home"}},  // a word: a slip of the blanks
      // A particle that ends its line before a line that opens with a
      // capital: the next line is a message or an item of its own.
      {"canvi de [Home] un", " n  ", true, {}},
      {"canvi de [Url] nou", " n  ", false, {}},
      {"canvi de [home] un", " n  ", true, {"de home", "d'home"}},  // prose that runs on
      {"canvi de [url] nou", " n  ", false, {"de url", "d'url"}},
      {"canvi de [Url] nou", "    ", false, {"de Url", "d'Url"}},   // within its line
      // A name of code, with a capital inside it.
      {"de [hEvent] ara", "   ", false, {}},
      {"de [event] ara", "   ", false, {"de event", "d'event"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    host_.Gaps(c.gaps);
    EXPECT_EQ(c.finding.empty() ? SI : NO, c.known ? CoApostrofe() : CoApostrofePalNorec());
    EXPECT_EQ(c.finding, Finding());
    zungl.ls_alt.clear();
  }
}

TEST_F(ApostropheTest, ElidedSuffixOnlyOnVerbsAndPronouns) {
  const struct {
    std::string_view text;
    bool want;
  } kCases[] = {
      {"[casa'm]", NO},  // a noun
      {"[vaig'm]", SI},  // a verb
      {"[casa]", SI},    // no suffix
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    EXPECT_EQ(c.want, CoApostrofeInadmisible("", 0));
    EXPECT_EQ(host::CORR_APOSTROFE, zungl.funcorract);
    if (c.want == SI) {
      EXPECT_TRUE(host_.ui().shown().empty());
      continue;
    }
    EXPECT_EQ((std::vector<std::string>{zungl.paltext(0), zungl.paltext(0)}), Finding());
    zungl.ls_alt.clear();
  }
}

// The checking run over the same lexicon: it stops at each apostrophe and
// contraction finding, and the scripted answer is applied.
class ApostropheRunTest : public ApostropheTest {
 protected:
  ApostropheRunTest() {
    zungl.optpades = 0;  // unknown words are not reported
    zungl.optnpdes = 0;
    host_.ui().on_answer = [](const std::string& answer) {
      SubstituirPalabra(answer);
      zungl.ls_alt.clear();
    };
  }
};

TEST_F(ApostropheRunTest, StopsAtEachFindingAndAppliesTheAnswer) {
  struct Shown {
    std::string lb_mens, tx_palerr, alt;
  };
  const std::string kContr = "Error de contracció";
  const std::string kApos(kMensajeApostrofe);
  const struct {
    std::string_view text;
    std::vector<std::string> answers;
    std::string_view want;
    std::vector<Shown> shown;
  } kCases[] = {
      {"Vaig a el mercat de el poble amb la amiga",
       {"al", "del", "l'amiga"},
       "Vaig al mercat del poble amb l'amiga",
       {{kContr, "a el", "1.al"}, {kContr, "de el", "1.del"}, {kApos, "la amiga", "1.l'amiga"}}},
      // An ignored finding leaves the text as it is.
      {"Vaig a el mercat", {}, "Vaig a el mercat", {{kContr, "a el", "1.al"}}},
      // An elided article before a consonant, split into two words.
      {"l'casa de home", {"la casa", "d'home"}, "la casa d'home",
       {{kApos, "l'casa", "1.la casa"}, {kApos, "de home", "1.d'home"}}},
      {"la universitat de la història", {}, "la universitat de la història", {}},
      // The contraction is judged on the word after it, whatever it is: a
      // number, a mark, an unknown word.
      {"a el 1", {"al"}, "al 1", {{kContr, "a el", "1.al"}}},
      {"per el .", {"pel"}, "pel .", {{kContr, "per el", "1.pel"}}},
      {"De els xyz", {"Dels"}, "Dels xyz", {{kContr, "De els", "1.Dels"}}},
      {"de el illa", {"l'illa"}, "de l'illa", {{kApos, "el illa", "1.l'illa"}}},
      {"del illa", {"de l'illa"}, "de l'illa", {{kApos, "del illa", "1.de l'illa"}}},
      {"a , el mercat", {}, "a , el mercat", {}},  // not across a mark
      {"mercat a el", {}, "mercat a el", {}},      // nothing after the article
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.Load(c.text);
    host_.ui().Reset();
    for (const std::string& a : c.answers) host_.ui().Queue({a});
    Corr();
    EXPECT_EQ(c.want, host_.Render());
    const auto& shown = host_.ui().shown();
    ASSERT_EQ(c.shown.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(c.shown[i].lb_mens, shown[i].lb_mens);
      EXPECT_EQ(c.shown[i].tx_palerr, shown[i].tx_palerr);
      EXPECT_EQ(std::vector<std::string>{c.shown[i].alt}, shown[i].ls_alt);
    }
  }
}

}  // namespace
}  // namespace zuncorr
