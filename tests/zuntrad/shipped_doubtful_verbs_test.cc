// The hand-made doubtful verbs (data/doubtfulverbs): rows of the shape the
// rule reads, read back through the rule on the sample set, and, on the
// imported set, keys that are words of the source side and translations
// whose words are all words of the target side.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "built_set.h"
#include "host/encoding.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "test_host.h"
#include "tools/table_builder.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/record_text.h"
#include "zungen/rset.h"
#include "zuntrad/doubtful_verbs.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::zungl;
using testing_host::BuiltSet;

const std::string kSample = ZUN_SAMPLE_DATA;
const std::string kImported = ZUN_IMPORTED_DATA;
const std::string kHandMade = ZUN_HAND_MADE_DATA;

struct DoubtfulVerbs {
  std::string_view file;  // in data/doubtfulverbs
  bool catalan_to_spanish;
};
constexpr DoubtfulVerbs kFiles[] = {{"es-ca.txt", false}, {"ca-es.txt", true}};

struct Choice {
  std::string translation, gloss;  // code page 1252
};
struct VerbRow {
  std::string key;
  std::vector<Choice> choices;  // Alt1, Alt2 ... in order
  std::size_t line = 0;
};

constexpr std::string_view kTranslationColumns[] = {"Alt1", "Alt2", "Alt3", "Alt4"};
constexpr std::string_view kGlossColumns[] = {"Des1", "Des2", "Des3", "Des4"};

// The rows of a file, checking each for the shape the rule reads: the key
// and translation and gloss columns only, every gloss beside a translation,
// translations from Alt1 on without a gap.
std::vector<VerbRow> RowsOf(const DoubtfulVerbs& f) {
  const std::string text =
      host::ToCp1252(table_builder::ReadFile(kHandMade + "/doubtfulverbs/" + std::string(f.file))).text;
  std::vector<VerbRow> rows;
  table_builder::ForEachLine(text, [&](std::string_view line, std::size_t number) {
    SCOPED_TRACE(std::string(f.file) + ":" + std::to_string(number));
    const host::Row row = zungen::ParseRecordText(line);
    VerbRow out;
    out.line = number;
    for (const auto& [column, value] : row) {
      const bool known = column == "PaClau" || host::InList(column, kTranslationColumns) ||
                         host::InList(column, kGlossColumns);
      EXPECT_TRUE(known) << column;
      EXPECT_TRUE(value.IsText()) << column;
    }
    out.key = std::string(row.At("PaClau").TextOr());
    for (std::size_t i = 0; i < std::size(kTranslationColumns); ++i) {
      const host::Value* alt = row.Find(kTranslationColumns[i]);
      const host::Value* des = row.Find(kGlossColumns[i]);
      if (alt == nullptr) {
        EXPECT_EQ(nullptr, des) << kGlossColumns[i] << " without its translation";
        continue;
      }
      EXPECT_EQ(i, out.choices.size()) << "translations from Alt1 on";
      const std::string gloss = des != nullptr ? host::Trim(des->TextOr()) : "";
      out.choices.push_back({std::string(alt->TextOr()), gloss});
    }
    rows.push_back(std::move(out));
  });
  return rows;
}

TEST(ShippedDoubtfulVerbsTest, EachRowOffersItsTranslationsOnce) {
  for (const DoubtfulVerbs& f : kFiles) {
    std::set<std::string> keys;
    const std::vector<VerbRow> rows = RowsOf(f);
    for (const VerbRow& row : rows) {
      SCOPED_TRACE(std::string(f.file) + ":" + std::to_string(row.line));
      EXPECT_EQ(host::LCase(row.key), row.key) << "keys are dictionary forms, in lower case";
      EXPECT_EQ(std::string::npos, row.key.find(' ')) << "a key is one word";
      EXPECT_TRUE(keys.insert(row.key).second) << "key given twice";
      EXPECT_FALSE(row.choices.empty()) << "a row without translations is never used";
      std::set<std::string> offered;
      for (const Choice& c : row.choices) {
        EXPECT_EQ(host::Trim(c.translation), c.translation);
        EXPECT_FALSE(c.translation.empty());
        EXPECT_TRUE(offered.insert(c.translation).second) << "translation offered twice";
        // Several translations are told apart by their glosses.
        if (row.choices.size() > 1) {
          EXPECT_FALSE(c.gloss.empty()) << c.translation;
        }
      }
    }
    EXPECT_GT(rows.size(), 40u) << f.file;
  }
}

// What the rule does with a row of each set, built as the program opens it.
TEST(ShippedDoubtfulVerbsTest, TheRuleOffersTheTranslationsOfTheSampleSet) {
  ASSERT_TRUE(BuiltSet::Exists(kSample)) << kSample;
  const struct {
    bool catalan_to_spanish;
    std::string_view text, answer, want;
    std::vector<std::string> offered;
  } kCases[] = {
      {false, "[Quita]", "Lleva", "[Lleva]", {"1.Treu [sacar, retirar]", "2.Lleva [quitar]"}},
      {true, "[demana]", "pregunta", "[pregunta]", {"1.pide [sol·licitar]", "2.pregunta [fer una pregunta]"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    BuiltSet set(kSample, c.catalan_to_spanish ? zungl.dtrvalcas : zungl.dtrcasval);
    testing_host::TestHost host;
    host.Load(c.text);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    host.ui().Queue({std::string(c.answer)});
    EXPECT_TRUE(TrReVbDu());
    EXPECT_EQ(c.want, host.Render(true));
    ASSERT_EQ(1u, host.ui().shown().size());
    EXPECT_EQ(c.offered, host.ui().shown()[0].ls_alt);
  }
}

// A word of the side `target` of the active set: a form of its lemma table
// or a conjugated form of its verbs; the source side: a form of its source
// forms or of its source verbs.
bool IsWordOf(bool target, const std::string& word) {
  zungen::RSet forms(target ? zungl.bd_metaflex_Veu : zungl.bd_oriflex_VeuOri);
  forms.Seek({word});
  if (!forms.eof && !forms.noesta) return true;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return target ? TrEsVbVal(word, cell) : TrEsVb(word, cell);
}

TEST(ShippedDoubtfulVerbsTest, KeysAndTranslationsAreWordsOfTheImportedSet) {
  if (!BuiltSet::Exists(kImported)) GTEST_SKIP() << "no imported set in " << kImported << " (scripts/build-dictionaries.sh)";
  for (const DoubtfulVerbs& f : kFiles) {
    BuiltSet set(kImported, f.catalan_to_spanish ? zungl.dtrvalcas : zungl.dtrcasval);
    for (const VerbRow& row : RowsOf(f)) {
      SCOPED_TRACE(std::string(f.file) + ":" + std::to_string(row.line) + " " + host::ToUtf8(row.key));
      EXPECT_TRUE(IsWordOf(false, row.key)) << "no word of the source side";
      for (const Choice& c : row.choices) {
        std::string rest = c.translation;
        for (std::size_t blank; !rest.empty(); rest = blank == std::string::npos ? "" : rest.substr(blank + 1)) {
          blank = rest.find(' ');
          const std::string word = rest.substr(0, blank);
          EXPECT_TRUE(IsWordOf(true, word)) << host::ToUtf8(word) << " is no word of the target side";
        }
      }
    }
  }
}

}  // namespace
}  // namespace zuntrad
