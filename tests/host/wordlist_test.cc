/*
 * Checks the word list lspals and the scripted prompts that stand in for a user. MakeRecord
 * derives a word's fields from its written form; whole lists come from bracketed text through
 * TestHost or from tuples through Unpicklar2, are changed around the current index ipa and read
 * back. Prompts go through zungl: a test fills its fields, PrAuCtvShow opens the prompt and
 * DoEvents settles it. Both lspals and zungl are globals, so the tests work on state shared by the
 * whole process.
 */
#include "host/wordlist.h"

#include <gtest/gtest.h>

#include "host/constants.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "test_host.h"

namespace host {
namespace {

// An apostrophe sends the short side to pre or post with its case kept: "L'ESCOLA" gives pre "L"
// and paldic "escola". A hyphen splits at the first one, so "porta-les-hi" gives pal1 "porta" and
// pal2 "les-hi"; paldic then loses the pronouns, but keeps "nord-americà" whole. A lone capital
// counts as TL_PRIMERAMAYUS, not TL_TODOMAYUS.
TEST(InfComplTest, DerivesFieldsFromTheWrittenWord) {
  const struct {
    std::string_view text, paldic, pre, post, pal1, pal2;
    int tipoletra;
    bool xi, signopunt;
  } kCases[] = {
      {"casa", "casa", "", "", "", "", TL_TODOMINUS, NO, NO},
      {"Casa", "casa", "", "", "", "", TL_PRIMERAMAYUS, NO, NO},
      {"CASA", "casa", "", "", "", "", TL_TODOMAYUS, NO, NO},
      {"McDonald", "mcdonald", "", "", "", "", TL_MAYUSMINUS, NO, NO},
      {"l'home", "home", "l", "", "", "", TL_TODOMINUS, NO, NO},
      {"L'ESCOLA", "escola", "L", "", "", "", TL_TODOMAYUS, NO, NO},
      {"d'aigua", "aigua", "d", "", "", "", TL_TODOMINUS, NO, NO},
      {"dóna'm", "dóna", "", "m", "", "", TL_TODOMINUS, NO, NO},
      {"dóna-li", "dóna", "", "", "dóna", "li", TL_TODOMINUS, NO, NO},
      {"porta-les-hi", "porta", "", "", "porta", "les-hi", TL_TODOMINUS, NO, NO},
      // the spoken dative lis, a wrong form the checker reports on the verb
      {"doneu-lis", "doneu", "", "", "doneu", "lis", TL_TODOMINUS, NO, NO},
      {"nord-americà", "nord-americà", "", "", "nord", "americà", TL_TODOMINUS, NO, NO},
      {"1984", "1984", "", "", "", "", TL_TODOMINUS, SI, NO},
      {"3,5", "3,5", "", "", "", "", TL_TODOMINUS, SI, NO},
      {"...", "...", "", "", "", "", TL_TODOMINUS, NO, SI},
      {"«", "«", "", "", "", "", TL_TODOMINUS, NO, SI},
      {"ÀNGEL", "àngel", "", "", "", "", TL_TODOMAYUS, NO, NO},
      {"Àngel", "àngel", "", "", "", "", TL_PRIMERAMAYUS, NO, NO},
      {"ŠKODA", "škoda", "", "", "", "", TL_TODOMAYUS, NO, NO},
      {"oŸ", "oÿ", "", "", "", "", TL_MAYUSMINUS, NO, NO},
      {"A×B", "a×b", "", "", "", "", TL_TODOMAYUS, NO, NO},  // × is no letter
      {"A", "a", "", "", "", "", TL_PRIMERAMAYUS, NO, NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zunfr::infopal r = lspals.MakeRecord(c.text);
    EXPECT_EQ(c.text, r.paltext);
    EXPECT_EQ(c.paldic, r.paldic);
    EXPECT_EQ(c.pre, r.pre);
    EXPECT_EQ(c.post, r.post);
    EXPECT_EQ(c.pal1, r.pal1);
    EXPECT_EQ(c.pal2, r.pal2);
    EXPECT_EQ(c.tipoletra, r.tipoletra);
    EXPECT_EQ(c.xi, r.xi == SI);
    EXPECT_EQ(c.signopunt, r.signopunt == SI);
  }
}

TEST(WordListTest, InsertionsKeepTheCurrentWord) {
  testing_host::TestHost host;
  host.Load("a [b] c");
  lspals.InsertarAnt("x");
  EXPECT_EQ("a [x] b c", host.Render(true));  // the index stays, on the new word
  // Moves from the new "x" at index 1 to "b" at index 2, so that InsertarPost puts "o no" at index
  // 3, between "b" and "c".
  ++lspals.ipa;
  lspals.InsertarPost("o no");
  EXPECT_EQ("a x [b] o no c", host.Render(true));
  EXPECT_EQ(5u, lspals.colTx.size());  // "o no" is one word
  EXPECT_EQ(1, lspals.colTx[1].nordori);  // both stand for "b", source word 1
  EXPECT_EQ(1, lspals.colTx[3].nordori);
  lspals.Modif_italica(3, 1);
  EXPECT_EQ(1, lspals.colTx[3].italica);
  EXPECT_THROW(lspals.Modif_italica(9, 1), IndexError);
}

// The tuples carry neither paldic nor signopunt, so "hola" and SI show that Unpicklar2 derives
// them again on the way in. A list name it does not know is a ValueError.
TEST(WordListTest, TuplesRoundTrip) {
  const std::vector<WordTuple> words = {{"Hola", 1, " ", 0, 0}, {"món", 2, ".", 1, 1}, {".", 3, ".", 0, 0}};
  lspals.Unpicklar2("trad", words);
  EXPECT_EQ(0, lspals.ipa);
  ASSERT_EQ(3u, lspals.colTx.size());
  EXPECT_EQ("hola", lspals.colTx[0].paldic);
  EXPECT_EQ(SI, lspals.colTx[2].signopunt);
  auto [back, positions] = lspals.Picklar2("trad");
  EXPECT_EQ(words, back);
  EXPECT_EQ(2, positions.at(1));
  EXPECT_THROW(lspals.Unpicklar2("other", words), ValueError);
}

TEST(WordListTest, QuitaApopstrofesStraightensTypographicApostrophes) {
  testing_host::TestHost host;
  // The byte 0x92 is the curly apostrophe of the Windows code page; the escape ends there because
  // "h" is no hex digit. The fields must be derived anew as well, or paldic would not be "home".
  host.Load("l\x92home");
  lspals.QuitaApopstrofes();
  EXPECT_EQ("l'home", lspals.colTx[0].paltext);
  EXPECT_EQ("home", lspals.colTx[0].paldic);
}

TEST(ScriptedUiTest, APromptIsAnsweredFromTheQueue) {
  testing_host::TestHost host;
  host.Load("casa");
  std::string applied;
  // Must be set before DoEvents runs, since the callback is how the answer reaches the caller's
  // side.
  host.ui().on_answer = [&](const std::string& a) { applied = a; };
  host.ui().Queue({"caseta"});
  zungl.lb_mens = "Paraula no reconeguda";
  zungl.tx_palerr = "casa";
  zungl.ls_alt = {"1.caseta"};
  lspals.PrAuCtvShow();
  EXPECT_EQ(SI, zungl.ctverr);  // open until the host handles its events
  int spins = 0;
  while (zungl.ctverr == SI && spins++ < 10) DoEvents();
  // The test of ctverr comes first in the loop's condition, so spins is not raised again once the
  // prompt has closed: one round leaves exactly 1. The limit of 10 keeps a prompt that never
  // closes from hanging the test.
  EXPECT_EQ(1, spins);  // answered at the first DoEvents, no spinning
  EXPECT_EQ(NO, zungl.ctverr);
  EXPECT_EQ("caseta", zungl.palsel);
  EXPECT_EQ("caseta", applied);
  ASSERT_EQ(1u, host.ui().shown().size());
  EXPECT_EQ("Paraula no reconeguda", host.ui().shown()[0].lb_mens);
  EXPECT_EQ(std::vector<std::string>{"1.caseta"}, host.ui().shown()[0].ls_alt);
}

// The one queued answer carries the cancel flag and is used up by the first prompt, which closes
// even though DoEvents throws. The second prompt finds the queue empty and closes with no
// selection and no exception.
TEST(ScriptedUiTest, CancelEndsTheRunAndAnEmptyQueueDismisses) {
  testing_host::TestHost host;
  host.Load("casa");
  host.ui().Queue({"", true});
  lspals.PrAuCtvShow();
  EXPECT_THROW(DoEvents(), RunCancelled);
  EXPECT_EQ(NO, zungl.ctverr);
  lspals.PrAuCtvShow();
  DoEvents();
  EXPECT_EQ(NO, zungl.ctverr);
  EXPECT_EQ("", zungl.palsel);
}

TEST(ConstantsTest, NamesResolveAndClassesKeepTheirBits) {
  long long v = 0;
  ASSERT_TRUE(FindConstant("PART_VERB", &v));
  EXPECT_EQ(8, v);
  ASSERT_TRUE(FindConstant("FLX_FPLUALT", &v));
  EXPECT_EQ(FLX_FPLU + 2, v);
  EXPECT_FALSE(FindConstant("PART_NOTHING", &v));
  // The strict comparison also rules out two constants of the same name.
  for (std::size_t i = 1; i < kNamedConstantCount; ++i)
    EXPECT_LT(kNamedConstants[i - 1].name, kNamedConstants[i].name);  // sorted for the search
  // The low byte of a subclass is its base class, so masking with 255 brings PART_VERBCOPU back to
  // PART_VERB.
  EXPECT_EQ(PART_VERB, PART_VERBCOPU & 255);
  EXPECT_EQ(PART_DET, PART_DETQUAN & 255);
  EXPECT_EQ(PART_SUBSADJ, PART_SADJPREPA & 255);
  EXPECT_EQ(PART_TOP, PART_TOPHIST & PART_TOP);
  // Only verbs, pronouns and place names carry the bits that are tested as masks.
  for (int part : {PART_SUBS, PART_ADJ, PART_SUBSADJ, PART_ADV, PART_ART, PART_DET, PART_PREP, PART_CONJ,
                   PART_CONTR, PART_INTER, PART_NOMPR, PART_ABR, PART_NROMA, PART_MOTESTR, PART_FRFETA,
                   PART_PRFEBLE, PART_DETQUAN, PART_SUBSPERS}) {
    // A class fails only if it has all the bits of the mask; sharing some of them is allowed.
    // PART_VERB is 8, a single bit, so here that bit must be clear.
    EXPECT_NE(PART_VERB, part & PART_VERB) << part;
    EXPECT_NE(PART_PRON, part & PART_PRON) << part;
    EXPECT_NE(PART_TOP, part & PART_TOP) << part;
  }
}

}  // namespace
}  // namespace host
