// The order in which the readings of a Catalan verb form are tried.
#include "zuntradi/verb_readings.h"

#include <gtest/gtest.h>

#include <string_view>

#include "catalan_fixture.h"

#include <string>
#include <vector>

namespace zuntradi {
namespace {

// A reading in short form, so that a case fits on one line. The split between stem and ending
// differs from verb to verb: podar is "pod" + "ar", poder is "p" + "oder". The person code may
// carry a mark after its digit, as in "PRS6#".
struct Reading {
  std::string stem, ending, pers;  // the infinitive is stem + ending
};

// Spreads the list over the parallel fields of VbLecturas: slot i of each field belongs to reading
// i. Slots past the list stay as constructed, and Order counts on the first of them having an
// empty person code. The list must fit the slots, as the index is not checked here.
zuncorr::VbLecturas Readings(const std::vector<Reading>& readings) {
  zuncorr::VbLecturas vb;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    // Numbered from 1 in list order, so the number still tells where a reading started after it
    // has moved: the second reading of a list has 2 wherever it ends up.
    vb.modelo[i] = static_cast<int>(i) + 1;
    vb.raiz[i] = readings[i].stem;
    vb.terminf[i] = readings[i].ending;
    vb.pers[i] = readings[i].pers;
    // A tag unlike that of the other slots ("t0", "t1"). Order does not print it; the last test
    // reads it to see that a slot moves as a whole.
    vb.term[i] = "t" + std::to_string(i);
  }
  return vb;
}

// The readings as "infinitive pers", in order.
std::vector<std::string> Order(const zuncorr::VbLecturas& vb) {
  std::vector<std::string> out;
  // The list ends at the first empty person code, or at the last slot when all are filled, which
  // is why the size is tested before the slot is read. A gap left in the middle would hide the
  // readings after it, and the comparison with the wanted order would then fail.
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i)
    out.push_back(vb.raiz[i] + vb.terminf[i] + " " + vb.pers[i]);
  return out;
}

// Runs the ordering with the clause start as its only context. In the first case poder rises from
// second to first place, and podar's PRS6# then passes its IMP6#. The swap of subjunctive and
// imperative needs the same person: IMP5 stays before PRS3.
TEST(VerbReadingsTest, TheCommonerVerbAndTheSubjunctiveAwayFromTheClauseStartComeFirst) {
  const struct {
    const char* name;
    std::vector<Reading> readings;
    // When true, the imperative may stay ahead of the subjunctive. The two estigueu cases hold the
    // same readings, IMP5 and PRS5, and differ in this flag alone, so the change of order comes
    // from it.
    bool clause_start;
    std::vector<std::string> want;
  } kCases[] = {
      {"poden: poder before podar, podar's subjunctive before its imperative",
       {{"pod", "ar", "PRI6"}, {"p", "oder", "PRI6"}, {"pod", "ar", "IMP6#"}, {"pod", "ar", "PRS6#"}},
       false,
       {"poder PRI6", "podar PRI6", "podar PRS6#", "podar IMP6#"}},
      {"seria: ser's conditional before seriar's present",
       {{"seri", "ar", "PRI3"}, {"s", "er", "CS3"}},
       false,
       {"ser CS3", "seriar PRI3"}},
      {"vist: veure's participle before vestir's present",
       {{"vest", "ir", "PRI3#"}, {"ve", "ure", "PART1"}},
       false,
       {"veure PART1", "vestir PRI3#"}},
      {"que estigueu: the subjunctive first",
       {{"est", "ar", "IMP5"}, {"est", "ar", "PRS5"}},
       false,
       {"estar PRS5", "estar IMP5"}},
      {"estigueu at the clause start: the imperative stays first",
       {{"est", "ar", "IMP5"}, {"est", "ar", "PRS5"}},
       true,
       {"estar IMP5", "estar PRS5"}},
      {"an imperative of another person keeps its place",
       {{"est", "ar", "IMP5"}, {"est", "ar", "PRS3"}},
       false,
       {"estar IMP5", "estar PRS3"}},
      {"canteu: the present indicative before the rest, untouched",
       {{"cant", "ar", "PRI5"}, {"cant", "ar", "IMP5"}, {"cant", "ar", "PRS5"}},
       false,
       {"cantar PRI5", "cantar PRS5", "cantar IMP5"}},
      {"one reading", {{"cant", "ar", "PRI3"}}, false, {"cantar PRI3"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since the ordering rearranges vb in place.
    zuncorr::VbLecturas vb = Readings(c.readings);
    OrderReadings(vb, c.clause_start);
    // Comparing whole lists also catches a reading that was lost or doubled, not just one in the
    // wrong place.
    EXPECT_EQ(c.want, Order(vb));
  }
}

// The ordering asks the rules table whether a verb only states (esteu), so
// these tests run with the dictionary open.
class VerbContextTest : public testing::CatalanTest {};

// Premeu gives the same two readings twice, and only the flag decides whether IMP5 passes PRI5.
// With the flag set, the imperative still has to share both infinitive and person with the
// indicative it passes: IMP2 does not pass PRI3, nor promer's IMP5 premer's PRI5.
TEST_F(VerbContextTest, AnInstructionReadsTheImperative) {
  const struct {
    const char* name;
    std::vector<Reading> readings;
    bool command;
    std::vector<std::string> want;
  } kCases[] = {
      {"Premeu una tecla: the imperative first",
       {{"prem", "er", "PRI5"}, {"prem", "er", "IMP5"}},
       true,
       {"premer IMP5", "premer PRI5"}},
      {"a question, or inside a clause: the indicative stays first",
       {{"prem", "er", "PRI5"}, {"prem", "er", "IMP5"}},
       false,
       {"premer PRI5", "premer IMP5"}},
      {"another person keeps its place",
       {{"cant", "ar", "PRI3"}, {"cant", "ar", "IMP2"}},
       true,
       {"cantar PRI3", "cantar IMP2"}},
      {"an imperative of another verb does not count",
       {{"prem", "er", "PRI5"}, {"prom", "er", "IMP5"}},
       true,
       {"premer PRI5", "promer IMP5"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zuncorr::VbLecturas vb = Readings(c.readings);
    // The clause start is fixed at true, so that the rule putting the subjunctive before the
    // imperative elsewhere in the clause has no part in these results.
    OrderReadings(vb, true, c.command);
    EXPECT_EQ(c.want, Order(vb));
  }
}

// The simple past is raised for ser alone: PPS6 goes from second to first while CS6 and PIS6 keep
// their order behind it. For fer the same tense drops behind the present, PRI5 before PPS3.
TEST(VerbReadingsTest, SerSimplePastComesBeforeTheOldConditional) {
  const struct {
    const char* name;
    std::vector<Reading> readings;
    std::vector<std::string> want;
  } kCases[] = {
      {"foren: the simple past before the conditional and the subjunctive",
       {{"s", "er", "CS6"}, {"s", "er", "PPS6"}, {"s", "er", "PIS6"}},
       {"ser PPS6", "ser CS6", "ser PIS6"}},
      {"another verb's simple past still comes last",
       {{"f", "er", "PPS3"}, {"f", "er", "PRI5"}},
       {"fer PRI5", "fer PPS3"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zuncorr::VbLecturas vb = Readings(c.readings);
    OrderReadings(vb, false);
    EXPECT_EQ(c.want, Order(vb));
  }
}

// The two flags act on different readings. The subjunctive one sends trobar's PRI5 behind both
// PRS5 and IMP5. The singular command lifts sortir's IMP2 over PRI1 and PRI3 although the persons
// differ, which the plain command flag of the earlier test does not do for cantar. The imperative
// must still be of the same verb.
TEST(VerbReadingsTest, TheSubjunctiveAndTheSingularImperativeWhereTheContextAsksForThem) {
  const struct {
    const char* name;
    std::vector<Reading> readings;
    // No case sets both flags, so each result can be laid to one of them.
    bool subjunctive, singular_command;
    std::vector<std::string> want;
  } kCases[] = {
      {"Quan us trobeu, aneu: the subjunctive before the indicative",
       {{"trob", "ar", "PRI5"}, {"trob", "ar", "PRS5"}, {"trob", "ar", "IMP5"}},
       true,
       false,
       {"trobar PRS5", "trobar IMP5", "trobar PRI5"}},
      {"no such clause: the indicative stays first",
       {{"trob", "ar", "PRI5"}, {"trob", "ar", "PRS5"}},
       false,
       false,
       {"trobar PRI5", "trobar PRS5"}},
      {"Quan hagis acabat, surt: the imperative before the presents",
       {{"sort", "ir", "PRI1"}, {"sort", "ir", "PRI3"}, {"sort", "ir", "IMP2"}},
       false,
       true,
       {"sortir IMP2", "sortir PRI1", "sortir PRI3"}},
      {"the imperative of another verb does not count",
       {{"sort", "ir", "PRI3"}, {"surt", "ar", "IMP2"}},
       false,
       true,
       {"sortir PRI3", "surtar IMP2"}},
      {"without the clause: the present stays first",
       {{"sort", "ir", "PRI3"}, {"sort", "ir", "IMP2"}},
       false,
       false,
       {"sortir PRI3", "sortir IMP2"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zuncorr::VbLecturas vb = Readings(c.readings);
    // The plain command is held at false, to show that the singular command works without it.
    OrderReadings(vb, true, false, c.subjunctive, c.singular_command);
    EXPECT_EQ(c.want, Order(vb));
  }
}

// The readings marked "#" go behind the unmarked ones, and each group keeps its inner order:
// IMP2#, PRI3#, IMP3, PRS3 become IMP3, PRS3, IMP2#, PRI3#. This takes an IMP3 of the same
// infinitive: recordar has only a PRS3 beside its PRI1#, so nothing moves.
TEST(VerbReadingsTest, AFurtherFormComesAfterTheCommandOfVosteItSpellsToo) {
  const struct {
    const char* name;
    std::vector<Reading> readings;
    // Either a command or a subjunctive context is enough for the move, as the first two obri
    // cases show; with all three flags false the order stays. The first case also sets the
    // singular command, and its IMP2# still ends up behind IMP3.
    bool command, subjunctive, singular_command;
    std::vector<std::string> want;
  } kCases[] = {
      {"Obri la boca, si us plau: the command of vostè first, past the please",
       {{"obr", "ir", "IMP2#"}, {"obr", "ir", "PRI3#"}, {"obr", "ir", "IMP3"}, {"obr", "ir", "PRS3"}},
       true,
       false,
       true,
       {"obrir IMP3", "obrir PRS3", "obrir IMP2#", "obrir PRI3#"}},
      {"No obri la porta: so where it forbids",
       {{"obr", "ir", "IMP2#"}, {"obr", "ir", "PRI3#"}, {"obr", "ir", "IMP3"}, {"obr", "ir", "PRS3"}},
       false,
       true,
       false,
       {"obrir IMP3", "obrir PRS3", "obrir IMP2#", "obrir PRI3#"}},
      {"Ell obri la porta: no command, the order stays",
       {{"obr", "ir", "IMP2#"}, {"obr", "ir", "PRI3#"}, {"obr", "ir", "IMP3"}, {"obr", "ir", "PRS3"}},
       false,
       false,
       false,
       {"obrir IMP2#", "obrir PRI3#", "obrir IMP3", "obrir PRS3"}},
      {"no command of vostè spelt alike: the further form keeps its place",
       {{"record", "ar", "PRI1#"}, {"record", "ar", "PRS3"}},
       true,
       false,
       false,
       {"recordar PRI1#", "recordar PRS3"}},
      {"the command of vostè of another verb does not count",
       {{"obr", "ir", "IMP2#"}, {"obr", "ar", "IMP3"}},
       true,
       false,
       false,
       {"obrir IMP2#", "obrar IMP3"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zuncorr::VbLecturas vb = Readings(c.readings);
    OrderReadings(vb, true, c.command, c.subjunctive, c.singular_command);
    EXPECT_EQ(c.want, Order(vb));
  }
}

// Sets the two ways of wanting a subjunctive side by side on the same readings of fer: with asked,
// PRS4 passes PRI4; with subjunctive alone it does not. For acabe the indicative goes behind PRS3
// as well as PRS1, but PRS3 without a PRS1 does not move it.
TEST(VerbReadingsTest, WhereTheSubjunctiveIsAskedForItComesFirstInEveryPerson) {
  const struct {
    const char* name;
    std::vector<Reading> readings;
    bool subjunctive, asked;
    std::vector<std::string> want;
  } kCases[] = {
      {"Cal que ho fem: the subjunctive of the first person plural",
       {{"f", "er", "PRI4"}, {"f", "er", "PRS4"}},
       false,
       true,
       {"fer PRS4", "fer PRI4"}},
      {"Quan acabe: the first person singular too",
       {{"acab", "ar", "PRI1"}, {"acab", "ar", "PRS1"}, {"acab", "ar", "PRS3"}},
       false,
       true,
       {"acabar PRS1", "acabar PRS3", "acabar PRI1"}},
      {"a no that forbids asks it of the second person plural alone: No fem",
       {{"f", "er", "PRI4"}, {"f", "er", "PRS4"}},
       true,
       false,
       {"fer PRI4", "fer PRS4"}},
      {"the subjunctive of another person does not count",
       {{"acab", "ar", "PRI1"}, {"acab", "ar", "PRS3"}},
       false,
       true,
       {"acabar PRI1", "acabar PRS3"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zuncorr::VbLecturas vb = Readings(c.readings);
    // The flags go by position: clause start, command, subjunctive, singular command, asked. All
    // are plain booleans, so two of them swapped would still compile.
    OrderReadings(vb, true, false, c.subjunctive, false, c.asked);
    EXPECT_EQ(c.want, Order(vb));
  }
}

// Here the codes change and the order does not: PRI5 becomes PRS5 in its own slot, and PRI3&
// becomes PRS3&. A reading is left alone when the same verb already has a subjunctive of that
// person, as with trobeu; otherwise the list would hold trobar PRS5 twice.
TEST(VerbReadingsTest, AnIndicativeWithNoSubjunctiveOfItsOwnIsReadAsOne) {
  const struct {
    const char* name;
    std::vector<Reading> readings;
    std::vector<std::string> want;
  } kCases[] = {
      {"Quan escriviu, deseu: escriviu has no subjunctive reading",
       {{"escriu", "re", "PRI5"}, {"escriu", "re", "IMP5"}},
       {"escriure PRS5", "escriure IMP5"}},
      {"Quan acaba, premeu: any person, the mark after the code kept",
       {{"acab", "ar", "PRI3&"}, {"acab", "ar", "IMP2"}},
       {"acabar PRS3&", "acabar IMP2"}},
      {"trobeu reads as the subjunctive of its own: left as it is",
       {{"trob", "ar", "PRI5"}, {"trob", "ar", "PRS5"}},
       {"trobar PRI5", "trobar PRS5"}},
      {"the subjunctive of another person or verb does not count",
       {{"cant", "ar", "PRI5"}, {"cant", "ar", "PRS3"}, {"cont", "ar", "PRS5"}},
       {"cantar PRS5", "cantar PRS3", "contar PRS5"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zuncorr::VbLecturas vb = Readings(c.readings);
    // Only vb is passed, so it is for the caller to settle that the clause wants a subjunctive.
    ReadIndicativeAsSubjunctive(vb);
    EXPECT_EQ(c.want, Order(vb));
  }
}

// The imperative is moved behind the other readings, not removed: IMP2, PIS1, PIS3 become PIS1,
// PIS3, IMP2. It therefore remains as a last choice.
TEST(VerbReadingsTest, AfterQueNoReadingGivesACommand) {
  const struct {
    const char* name;
    std::vector<Reading> readings;
    bool after_que;
    std::vector<std::string> want;
  } kCases[] = {
      {"que no ho fes: the past subjunctive first",
       {{"f", "er", "IMP2"}, {"f", "er", "PIS1"}, {"f", "er", "PIS3"}},
       true,
       {"fer PIS1", "fer PIS3", "fer IMP2"}},
      {"diu que calla: the present",
       {{"call", "ar", "IMP2"}, {"call", "ar", "PRI3"}},
       true,
       {"callar PRI3", "callar IMP2"}},
      {"fes-ho: no que, the order stays",
       {{"f", "er", "IMP2"}, {"f", "er", "PIS1"}},
       false,
       {"fer IMP2", "fer PIS1"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zuncorr::VbLecturas vb = Readings(c.readings);
    // Called on its own, without OrderReadings before it, so the result shows this step alone.
    NoCommandAfterQue(vb, c.after_que);
    EXPECT_EQ(c.want, Order(vb));
  }
}

// Only the first person singular gives way: PRI1# drops behind the imperative and both
// subjunctives, which keep their order, while PRI3 stays before PRS3. The subjunctive has to be of
// the same verb, so acapar's PRS3# does not move acabar's PRI1#.
TEST(VerbReadingsTest, AfterQueTheValencianFirstPersonComesAfterTheSubjunctive) {
  const struct {
    const char* name;
    std::vector<Reading> readings;
    bool after_que;
    std::vector<std::string> want;
  } kCases[] = {
      {"que la plantilla acabe: the subjunctive first",
       {{"acab", "ar", "PRI1#"}, {"acab", "ar", "IMP3#"}, {"acab", "ar", "PRS1#"}, {"acab", "ar", "PRS3#"}},
       true,
       {"acabar IMP3#", "acabar PRS1#", "acabar PRS3#", "acabar PRI1#"}},
      {"jo acabe: no que, the order stays",
       {{"acab", "ar", "PRI1#"}, {"acab", "ar", "PRS3#"}},
       false,
       {"acabar PRI1#", "acabar PRS3#"}},
      {"the subjunctive of another verb does not count",
       {{"acab", "ar", "PRI1#"}, {"acap", "ar", "PRS3#"}},
       true,
       {"acabar PRI1#", "acapar PRS3#"}},
      {"another person of the indicative keeps its place",
       {{"acab", "ar", "PRI3"}, {"acab", "ar", "PRS3"}},
       true,
       {"acabar PRI3", "acabar PRS3"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zuncorr::VbLecturas vb = Readings(c.readings);
    SubjunctiveBeforeFirstPerson(vb, c.after_que);
    EXPECT_EQ(c.want, Order(vb));
  }
}

// The search runs back from the bracketed word. It reaches a que with three words between and
// gives up with six; the cases do not fix where between the two the limit lies.
TEST_F(VerbContextTest, QueEarlierInTheClause) {
  const struct {
    std::string_view text;
    bool want;
  } kCases[] = {
      {"que [canteu]", true},
      {"que la casa [canteu]", true},
      {"que la casa %s [canteu]", true},  // a placeholder stands for a word
      {"que , [canteu]", false},         // a mark ends the clause
      {"la casa [canteu]", false},
      {"que casa casa casa casa casa casa [canteu]", false},  // too far back
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Has to come first: the function takes no argument and looks at the text loaded here.
    Load(c.text);
    EXPECT_EQ(c.want, QueEarlierInClause());
  }
}

// A word that opens its line goes on only from a que that ends the line
// before: a program's messages stand one to a line.
TEST_F(VerbContextTest, AQueOfTheLineBeforeCountsWhereItEndsThatLine) {
  const struct {
    std::string_view text, gaps;  // gaps: ' ' a blank, 'n' a line end after each word
    bool want;
  } kCases[] = {
      {"casa que [canteu]", " n", true},
      {"que casa [canteu]", " n", false},
      {"que casa [canteu]", "  ", true},  // the same line
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    // One character for each word before the bracket, so the string must be as long as that list
    // of words. The last two cases share their text and differ only here, which shows that the
    // line end alone cuts off the que.
    host_.Gaps(c.gaps);
    EXPECT_EQ(c.want, QueEarlierInClause());
  }
}

// The words before the cursor are Spanish already; canteu and ajudeu read
// as the present indicative and the imperative alike, and the reading that
// comes first is the one proposed.
TEST_F(VerbContextTest, TheMainVerbOfAnInstructionIsTheImperative) {
  // Goes through the whole translation instead of calling the ordering directly, so it also covers
  // how the context flags are worked out from the words before the verb. Most cases come in pairs
  // that differ by a word: "si cantáis [ajudeu]" gives ayudad, and with "y" before the verb it
  // gives ayudáis.
  const struct {
    std::string_view text, proposed;
  } kCases[] = {
      {"si cantáis [ajudeu]", "ayudad"},          // after a clause of condition
      {"cuando cantáis [ajudeu]", "ayudad"},      // of time
      {"si cantáis y [ajudeu]", "ayudáis"},       // joined to its verb: the same clause
      {"si canta [ajudeu]", "ayudáis"},           // a clause of another person
      {"si [canteu]", "cantáis"},                 // the clause's own verb
      {"para casa [canteu]", "cantad"},           // after a phrase a preposition opens
      {"para cantar [canteu]", "cantad"},         // an infinitive in it
      {"para casa que [canteu]", "cantáis"},      // a relative clause
      {"para casa canta [canteu]", "cantáis"},    // a finite verb before
      {"casa [canteu]", "cantáis"},               // no such phrase
      {"cantadlo y [ajudeu]", "ayudad"},           // joined to an imperative with its pronoun
      {"cantad y después [ajudeu]", "ayudad"},     // an adverb after the conjunction
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Each case has to count its own prompts only, as exactly one is expected below.
    host_.ui().Reset();
    Translate(c.text);
    // An ASSERT, since the next line reads the first prompt and there must be one. A failure here
    // ends the test, and the cases after it are not run.
    ASSERT_EQ(1u, host_.ui().shown().size());
    EXPECT_EQ(c.proposed, host_.ui().shown()[0].tx_pal);
  }
}

// Order prints neither the model nor the term, so a sort that moved only some of the fields would
// pass the tests above. Here ser's CS3 overtakes seriar's PRI3, and its model 2 and tag "t1" must
// arrive in slot 0 with it.
TEST(VerbReadingsTest, EachReadingKeepsItsModelStemAndEnding) {
  zuncorr::VbLecturas vb = Readings({{"seri", "ar", "PRI3"}, {"s", "er", "CS3"}});
  OrderReadings(vb, false);
  EXPECT_EQ(2, vb.modelo[0]);
  EXPECT_EQ("t1", vb.term[0]);
  EXPECT_EQ(1, vb.modelo[1]);
  EXPECT_EQ("t0", vb.term[1]);
  // The slot after the last reading must stay empty, since the empty person code is what marks the
  // end of the list.
  EXPECT_TRUE(vb.pers[2].empty());
}

}  // namespace
}  // namespace zuntradi
