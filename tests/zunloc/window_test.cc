#include "zunloc/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/errors.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "phrase_world.h"
#include "zuncorr/rule_words.h"
#include "zungen/cursor.h"

namespace zunloc {
namespace {

using host::zungl;

constexpr std::string_view kPhrases = R"(
{'Clau': 'pie', 'FrOri': 'a pie de página', 'FrMeta': 'a peu de pàgina', 'TradCorr': LOC_TRAD}
{'Clau': 'pie', 'FrOri': '(andar)', 'FrMeta': 'x', 'TradCorr': LOC_TRAD}
{'Clau': 'pie', 'FrOri': 'a pie', 'FrMeta': 'a peu', 'TradCorr': LOC_TRAD}
{'Clau': 'pie', 'FrOri': 'pie de rey', 'FrMeta': 'peu de rei', 'TradCorr': LOC_CORR}
{'Clau': 'página', 'FrOri': 'página web', 'FrMeta': 'pàgina web', 'TradCorr': LOC_TRAD}
{'Clau': 'base', 'FrOri': 'en base a', 'FrMeta': 'sobre la base de', 'TradCorr': LOC_CORR}
)";

class WindowTest : public testing::PhraseWorld {
 protected:
  // Puts the cursor on word `i` of the loaded document and loads the window
  // for translation there.
  void At(long i) {
    host::lspals.ipa = i;
    zungen::DamePalabra(0);
    TrLocCarga();
  }

  // Every record of the window's chains, and whether a record stands in two
  // chains or one is free, or its slot does not know the byte it opens with,
  // or the kept entry a record stands for is not among those its slot holds.
  static void ExpectSoundChains() {
    std::set<long> seen;
    for (long s = zungl.locpals.LBound(); s <= zungl.locpals.UBound(); ++s)
      for (long i = zungl.locpals(s).primerafrase; i > 0; i = zungl.locfrases(i).siguientefrase) {
        EXPECT_TRUE(seen.insert(i).second) << "record " << i << " in two chains";
        if (const host::locfrase* kept = zungl.locfrases(i).entry; kept != nullptr) {
          const auto& held = zungl.locpals(s).entries;
          const std::size_t count = zungl.locfrases(i).entry_count;
          EXPECT_TRUE(held && kept >= held->list.data() && kept + count <= held->list.data() + held->list.size())
              << "record " << i << " of slot " << s << " stands for an entry its slot does not hold";
        }
        EXPECT_FALSE(host::EntriesOf(zungl.locfrases(i)).empty()) << "record " << i << " stands for no entry";
        for (const host::locfrase& e : host::EntriesOf(zungl.locfrases(i))) {
          const std::string& words = e.frasecast;
          EXPECT_NE("", words) << "a free record in a chain";
          if (const std::size_t at = words.find_first_not_of(" \t\n\v\f\r"); at != std::string::npos) {
            const auto b = static_cast<unsigned char>(words[at]);
            EXPECT_TRUE((zungl.locpals(s).openings[b / 64] >> (b % 64)) & 1)
                << "slot " << s << " passes over '" << words << "'";
          }
        }
        ASSERT_NE(i, zungl.locfrases(i).siguientefrase) << "a record linked to itself";
      }
  }
};

TEST_F(WindowTest, FollowsTheCursorAndLoadsOnlyTheWordsThatCameIn) {
  Build(kPhrases);
  Load("[nota] a pie de página web");
  zungl.locantpalcast = "x";
  TrLocCarga();  // the first load of a run: every slot from the current word on
  EXPECT_EQ("nota:; a:; pie: a pie de página | a pie; de:; página: página web", Window());
  EXPECT_EQ("", zungl.locantpalcast);
  ExpectSoundChains();
  const long pool = zungl.locfrases.UBound();
  At(1);  // one word on: the word that left is dropped, one slot loaded
  EXPECT_EQ("a:; pie: a pie de página | a pie; de:; página: página web; web:", Window());
  EXPECT_EQ("nota", zungl.locantpalcast);
  At(1);  // the same word again: nothing changes
  EXPECT_EQ("a:; pie: a pie de página | a pie; de:; página: página web; web:", Window());
  At(4);  // a jump: the chains of the words passed over are freed
  EXPECT_EQ("página: página web; web:; :; :; :", Window());
  EXPECT_EQ("de", zungl.locantpalcast);
  EXPECT_EQ(pool, zungl.locfrases.UBound()) << "freed records are taken again";
  ExpectSoundChains();
}

TEST_F(WindowTest, CheckingLoadsTheEntriesForChecking) {
  Build(kPhrases);
  Load("[ho] farem en base a pie");
  CoLocCarga();
  EXPECT_EQ("ho:; farem:; en:; base: en base a; a:", Window());
  host::lspals.ipa = 5;  // a word no slot holds: the last slot moves to the front
  zungen::DamePalabra(0);
  CoLocCarga();
  EXPECT_EQ("a:; pie: pie de rey; :; :; :", Window());
  EXPECT_EQ("base", zungl.locantpalcast);
}

TEST_F(WindowTest, WordsAreLookedUpInLowerCase) {
  Build(kPhrases);
  Load("[A] PIE DE PÁGINA");
  TrLocCarga();
  EXPECT_EQ("A:; PIE: a pie de página | a pie; DE:; PÁGINA: página web; :", Window());
  zungl.EmptyLocutions();
  Load("[EN] BASE A");
  CoLocCarga();
  EXPECT_EQ("EN:; BASE: en base a; A:; :; :", Window());
}

TEST_F(WindowTest, AWordLoadedAgainGetsTheEntriesOfItsUseAndOfTheTablesOpen) {
  Build(kPhrases);
  Load("pie");
  const auto load = [](void (*carga)()) {
    zungl.EmptyLocutions();
    carga();
    return Window();
  };
  const std::string translating = "pie: a pie de página | a pie; :; :; :; :";
  EXPECT_EQ(translating, load(TrLocCarga));
  const long pool = zungl.locfrases.UBound();
  EXPECT_EQ("pie: pie de rey; :; :; :; :", load(CoLocCarga));
  EXPECT_EQ(translating, load(TrLocCarga));
  EXPECT_EQ(translating, load(TrLocCarga));
  EXPECT_EQ(pool, zungl.locfrases.UBound()) << "an entry met again takes the records it took the first time";
  ExpectSoundChains();
  // Tables opened anew answer for themselves.
  Build("{'Clau': 'pie', 'FrOri': 'con pie', 'FrMeta': 'amb peu', 'TradCorr': LOC_TRAD}\n");
  Load("pie");
  EXPECT_EQ("pie: con pie; :; :; :; :", load(TrLocCarga));
}

TEST_F(WindowTest, ProperNounIsLookedUpAsWritten) {
  Build("{'Clau': 'Madrid', 'FrOri': 'Comunidad de Madrid', 'FrMeta': 'Comunitat de Madrid', 'TradCorr': LOC_TRAD}\n");
  Load("[la] Comunidad de Madrid");
  TrLocCarga();
  EXPECT_EQ("la:; Comunidad:; de:; Madrid: Comunidad de Madrid; :", Window());
}

// A word whose capital is its sentence's, or written all in capitals, is
// also looked up in small letters, after the name it spells; inside a
// sentence an initial capital is the name's.
TEST_F(WindowTest, ACapitalThatOpensASentenceAlsoGivesTheWordInSmallLetters) {
  Build("{'Clau': 'Base', 'FrOri': 'Base Aérea', 'FrMeta': 'Base Aèria', 'TradCorr': LOC_TRAD}\n"
        "{'Clau': 'base', 'FrOri': 'base de datos', 'FrMeta': 'base de dades', 'TradCorr': LOC_TRAD}\n");
  const auto window = [this](std::string_view text) {
    zungl.EmptyLocutions();
    Load(text);
    TrLocCarga();
    return Window();
  };
  const std::string both = "Base: Base Aérea | base de datos";
  EXPECT_EQ(both + "; de:; :; :; :", window("[Base] de"));         // the text's first word
  EXPECT_EQ("fin:; .:; " + both + "; de:; :", window("[fin] . Base de"));  // after a full stop
  EXPECT_EQ("en:; Base: Base Aérea; de:; :; :", window("[en] Base de"));  // inside the sentence
  EXPECT_EQ("en:; base: base de datos; de:; :; :", window("[en] base de"));
  EXPECT_EQ("en:; BASE: Base Aérea | base de datos; DE:; :; :", window("[en] BASE DE"));  // capitals say nothing
}

TEST_F(WindowTest, TextRewrittenAheadIsPassedOver) {
  Build(kPhrases);
  Load("[nota] a pie de página");
  TrLocCarga();
  host::lspals.colTx[2].paltext = "mano";  // the word ahead changed since it was loaded
  At(1);
  // "pie" no longer stands there: the scan passes it and loads from the
  // first empty slot on, with the word that was not found.
  EXPECT_EQ("a:; pie: a pie de página | a pie; de:; página: página web; mano:", Window());
  ExpectSoundChains();
}

// The records of a chain stand for the entries kept of its word: the store
// they are kept in may be emptied (when it is full) while the window still
// holds the word.
TEST_F(WindowTest, ChainsOutliveTheStoreOfTheirEntries) {
  Build(kPhrases);
  Load("[nota] a pie de página web");
  TrLocCarga();
  ASSERT_FALSE(zungl.caches.phrase_entries.empty());
  zungl.caches.phrase_entries.clear();
  zungl.caches.phrase_entry_count = 0;
  EXPECT_EQ("nota:; a:; pie: a pie de página | a pie; de:; página: página web", Window());
  ExpectSoundChains();
  At(1);
  EXPECT_EQ("a:; pie: a pie de página | a pie; de:; página: página web; web:", Window());
  ExpectSoundChains();
}

TEST_F(WindowTest, SingleSlotWindowIsNeverFilled) {
  Build(kPhrases, 1);
  Load("[pie] de página");
  TrLocCarga();
  EXPECT_EQ(":", Window());
}

TEST_F(WindowTest, LongTextKeepsThePoolAsLargeAsTheWindow) {
  Build(kPhrases);
  std::string text;
  for (int i = 0; i < 40; ++i) text += "a pie de página ";
  Load(text);
  for (long i = 0; i < static_cast<long>(host::lspals.colTx.size()); ++i) {
    At(i);
    ExpectSoundChains();
  }
  // At most two words with chains in five slots: 2 + 2 + 1 records.
  EXPECT_LE(zungl.locfrases.UBound(), 6);
}

// The checker's load asks the file of the Spanish forms with phrases for it
// before it seeks a word among the forms: the windows it loads are those the
// tables give, for a word in small letters or with capitals, with a phrase
// for the checker or for translation only, and a row without its mark fails
// as it does without the file.
TEST_F(WindowTest, TheFileOfTheFormsWithPhrasesForTheCheckerLoadsAsTheTables) {
  const std::string rows =
      std::string(kPhrases) +
      "{'Clau': 'Madrid', 'FrOri': 'Real Madrid', 'FrMeta': 'Reial Madrid', 'TradCorr': LOC_CORR}\n"
      "{'Clau': 'Base', 'FrOri': 'Base Aérea', 'FrMeta': 'Base Aèria', 'TradCorr': LOC_TRAD}\n";
  const struct {
    const char* rows;
    const char* text;
    std::size_t written;  // forms in the file
  } kCases[] = {
      {nullptr, "[ho] farem en base a pie", 4},
      {nullptr, "[EN] BASE A PIE DE PÁGINA", 4},
      {nullptr, "[Base] Aérea de Madrid", 4},
      {nullptr, "[el] Madrid", 4},
      {nullptr, "[Madrid] nota cuando vez", 4},
      {"{'Clau': 'pie', 'FrOri': 'a pie', 'FrMeta': 'a peu'}\n", "[a] pie", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string phrases = c.rows == nullptr ? rows : c.rows;
    std::string want;
    for (const bool file : {false, true}) {
      SCOPED_TRACE(file ? "with the file" : "without the file");
      Build(phrases);
      ListRows();
      if (file) {
        EXPECT_EQ(c.written, WriteCheckerPhraseForms());
        // The file answers: a form without a phrase for the checker is not
        // sought.
        EXPECT_EQ(std::optional<bool>(false), zuncorr::MayHaveCheckerPhrases("cuando"));
        EXPECT_EQ(std::optional<bool>(true), zuncorr::MayHaveCheckerPhrases("pie"));
      }
      Load(c.text);
      if (c.rows != nullptr) {
        EXPECT_THROW(CoLocCarga(), host::KeyError);
        continue;
      }
      CoLocCarga();
      if (!file) want = Window();
      EXPECT_EQ(want, Window());
      ExpectSoundChains();
    }
  }
}

// Where a load reads the set-phrase rows: through the table, from the set's
// row list, or from its column list alone (the list's record texts spoilt).
enum Read { kTable, kRowList, kColumnList };
constexpr Read kReads[] = {kTable, kRowList, kColumnList};
constexpr const char* kReadNames[] = {"through the table", "from the row list", "from the column list alone"};

// The rows of a word are read many at a time: a word with more rows than
// one read holds, or a row larger than what a read holds, still gives every
// entry once, in the order stored; and so from the set's row list and from
// its column list.
TEST_F(WindowTest, AWordWithManyOrLongRowsGetsEveryEntryInOrder) {
  const std::string long_target(40'000, 'p');
  const struct {
    const char* name;
    int rows;
    std::vector<int> long_rows;  // the rows whose target words are long_target
  } kCases[] = {
      {"more rows than one read holds", 600, {}},
      {"a long row first", 5, {0}},
      {"a long row after many", 600, {450}},
      {"two long rows, the last row long", 600, {300, 599}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string rows;
    std::string expected = "pie:";
    for (int i = 0; i < c.rows; ++i) {
      const std::string words = "pie " + std::to_string(i);
      const std::string target = std::ranges::find(c.long_rows, i) != c.long_rows.end()
                                     ? long_target
                                     : "peu " + std::to_string(i) + std::string(40, 'x');
      rows += "{'Clau': 'pie', 'FrOri': '" + words + "', 'FrMeta': '" + target + "', 'TradCorr': LOC_TRAD}\n";
      expected += (i == 0 ? " " : " | ") + words;
    }
    rows += "{'Clau': 'pie', 'FrOri': 'pie de rey', 'FrMeta': 'peu de rei', 'TradCorr': LOC_CORR}\n";
    rows += "{'Clau': 'base', 'FrOri': 'base de datos', 'FrMeta': 'base de dades', 'TradCorr': LOC_TRAD}\n";
    for (const Read read : kReads) {
      SCOPED_TRACE(kReadNames[read]);
      Build(rows);
      if (read != kTable) ListRows(read == kColumnList);
      Load("[pie] base");
      TrLocCarga();
      EXPECT_EQ(expected + "; base: base de datos; :; :; :", Window());
      ExpectSoundChains();
    }
  }
}

// A row of the word's use must hold its pattern and target words as texts,
// and its mark; a row of the other use is passed over by its mark alone.
// Read from the set's row list or its column list, the same.
TEST_F(WindowTest, ARowOfTheWordsUseWithoutItsTextsFails) {
  enum Fails { kNot, kKey, kType };
  const struct {
    const char* row;
    Fails fails;
  } kCases[] = {
      {"{'Clau': 'pie', 'FrOri': 'a pie', 'TradCorr': LOC_TRAD}", kKey},
      {"{'Clau': 'pie', 'FrMeta': 'a peu', 'TradCorr': LOC_TRAD}", kKey},
      {"{'Clau': 'pie', 'FrOri': 'a pie', 'FrMeta': 'a peu'}", kKey},
      {"{'Clau': 'pie', 'FrOri': 5, 'FrMeta': 'a peu', 'TradCorr': LOC_TRAD}", kType},
      {"{'Clau': 'pie', 'FrOri': 'a pie', 'FrMeta': None, 'TradCorr': LOC_TRAD}", kType},
      {"{'Clau': 'pie', 'FrOri': 'a pie', 'TradCorr': LOC_CORR}", kNot},
      {"{'Clau': 'pie', 'FrOri': 'a pie', 'FrMeta': 'a peu', 'TradCorr': 'LOC_TRAD'}", kNot},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    for (const Read read : kReads) {
      SCOPED_TRACE(kReadNames[read]);
      Build(std::string(c.row) + "\n");
      if (read != kTable) ListRows(read == kColumnList);
      Load("[pie]");
      switch (c.fails) {
        case kNot: EXPECT_NO_THROW(TrLocCarga()); break;
        case kKey: EXPECT_THROW(TrLocCarga(), host::KeyError); break;
        case kType: EXPECT_THROW(TrLocCarga(), host::TypeError); break;
      }
    }
  }
}

}  // namespace
}  // namespace zunloc
