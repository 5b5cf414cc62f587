#include "zungen/run_cache.h"

#include <gtest/gtest.h>

#include <optional>

#include "fixture_tables.h"
#include "host/errors.h"
#include "host/wordlist.h"
#include "host/zungl.h"

namespace zungen {
namespace {

using host::Row;

class RunCacheTest : public ::testing::Test {
 protected:
  // Lemmas 1, 2 and 4; the forms gat and gats of lemma 1, gat of lemma 4,
  // Roma of lemma 3.
  testing_host::FixtureTables tables_{{
      {"d_metabas_IdMeta", "{'IdMeta': 1, 'IdOri': 10}\n"
                           "{'IdMeta': 2, 'IdOri': 11}\n"
                           "{'IdMeta': 4, 'IdOri': 12}\n"},
      {"d_metaflex_IdMetaFlex", "{'Veu': 'gat', 'IdMeta': 1, 'Flexio': 1}\n"
                                "{'Veu': 'gats', 'IdMeta': 1, 'Flexio': 3}\n"
                                "{'Veu': 'Roma', 'IdMeta': 3, 'Flexio': 1}\n"
                                "{'Veu': 'gat', 'IdMeta': 4, 'Flexio': 1}\n"},
  }};

  static std::shared_ptr<RSet> Lemma(int id) {
    auto rs = std::make_shared<RSet>(host::zungl.bd_metabas_IdMeta);
    rs->Seek({id});
    return rs;
  }
  static std::shared_ptr<RSet> Form(int id, int flexio) {
    auto rs = std::make_shared<RSet>(host::zungl.bd_metaflex_IdMetaFlex);
    rs->Seek({id, flexio});
    return rs;
  }
  // A one-word document whose word has the dictionary form `paldic`.
  static void Cursor(std::string_view paldic) {
    host::lspals.colTx.assign(1, zunfr::infopal{});
    host::lspals.colTx[0].paldic = std::string(paldic);
    host::lspals.ipa = 0;
  }
  static std::int64_t LemmaOf(std::string_view word) {
    return host::zungl.colval.find(word)->second.first->f.At("IdMeta").Int();
  }
};

TEST_F(RunCacheTest, StoresUnderTheCurrentWordsDictionaryForm) {
  auto& colval = host::zungl.colval;
  Cursor("gat");
  DicValAnadir("something else", *Lemma(1), *Form(1, 1));  // the key comes from the word list
  EXPECT_EQ(1u, colval.size());
  EXPECT_EQ(1, LemmaOf("gat"));

  DicValAnadir("gat", *Lemma(2), *Form(1, 1));  // the same word again: replaced
  EXPECT_EQ(2, LemmaOf("gat"));

  const struct { std::shared_ptr<RSet> lemma, form; const char* why; } kNotStored[] = {
      {Lemma(9), Form(1, 1), "the lemma is past the last row"},
      {Lemma(1), Form(9, 1), "the form is past the last row"},
  };
  for (const auto& c : kNotStored) {
    SCOPED_TRACE(c.why);
    DicValAnadir("gat", *c.lemma, *c.form);
    EXPECT_EQ(2, LemmaOf("gat"));  // the earlier entry stays
  }
  EXPECT_EQ(1u, colval.size());

  host::lspals.ipa = 1;
  EXPECT_THROW(DicValAnadir("gat", *Lemma(1), *Form(1, 1)), host::IndexError);
}

// A form that the run translated under two lemmas (estat: the noun, and the
// participle of ser) is noted as such: what is kept is the last lemma, which
// a question about another occurrence must not take for its own.
TEST_F(RunCacheTest, AFormTranslatedUnderTwoLemmasIsNoted) {
  Cursor("gat");
  DicValAnadir("gat", *Lemma(1), *Form(1, 1));
  DicValAnadir("gat", *Lemma(1), *Form(1, 1));  // the same lemma again
  EXPECT_TRUE(ChosenUnderOneLemma("gat"));
  EXPECT_EQ(host::Value(1), ChosenLemmaId("gat"));
  DicValAnadir("gat", *Lemma(4), *Form(4, 1));
  EXPECT_FALSE(ChosenUnderOneLemma("gat"));
  EXPECT_EQ(std::nullopt, ChosenLemmaId("gat"));  // neither lemma is the word's own
  EXPECT_EQ(4, LemmaOf("gat"));
  DicValAnadir("gat", *Lemma(1), *Form(1, 1));  // back to the first: still two lemmas in the run
  EXPECT_FALSE(ChosenUnderOneLemma("gat"));

  Cursor("gats");  // another form
  DicValAnadir("gats", *Lemma(1), *Form(1, 3));
  EXPECT_TRUE(ChosenUnderOneLemma("gats"));
}

TEST_F(RunCacheTest, LookUps) {
  Cursor("gat");
  DicValAnadir("gat", *Lemma(1), *Form(1, 1));
  Cursor("Gat");
  DicValAnadir("Gat", *Lemma(1), *Form(1, 1));  // its form row reads gat
  Cursor("roma");
  DicValAnadir("roma", *Lemma(2), *Form(3, 1));  // its form row reads Roma
  Cursor("Roma");
  DicValAnadir("Roma", *Lemma(2), *Form(3, 1));  // the lemma row is another lemma than the form's

  const struct {
    std::string_view pal;
    bool found;
    std::int64_t lemma;  // IdMeta of the returned lemma row; 0: on no row
    bool lemma_exact;    // the lemma record set's noesta is false
  } kCases[] = {
      {"gat", true, 1, true},     // clones where the kept record sets stand
      {"gos", false, 0, false},   // not kept
      {"Gat", false, 0, false},   // the form row reads gat: other letter case is a miss
      {"roma", false, 0, false},  // likewise, Roma
      {"Roma", true, 4, false},   // re-positioned at the first lemma not below 3
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    // The lemma's id alone reads as the lemma record set of a hit does.
    const std::optional<host::Value> id = ChosenLemmaId(c.pal);
    EXPECT_EQ(c.found, id.has_value());
    if (id) {
      EXPECT_EQ(c.lemma, id->IntOr());
    }
    auto mine_lemma = Lemma(2);
    auto mine_form = Form(1, 3);
    const DicValResult r = DicValBuscar(c.pal, mine_lemma, mine_form);
    EXPECT_EQ(c.found, r.found);
    if (!c.found) {
      EXPECT_EQ(mine_lemma, r.rbas);  // the caller's own record sets, unmoved
      EXPECT_EQ(mine_form, r.rval);
      EXPECT_EQ(2, mine_lemma->f.At("IdMeta").Int());
      EXPECT_EQ("gats", mine_form->f.At("Veu").Text());
      continue;
    }
    EXPECT_NE(mine_lemma, r.rbas);
    EXPECT_EQ(c.pal, r.rval->f.At("Veu").Text());
    EXPECT_EQ(c.lemma, (*r.rbas)("IdMeta").IntOr());
    EXPECT_EQ(!c.lemma_exact, r.rbas->noesta);
    EXPECT_EQ(host::zungl.bd_metabas_IdMeta, r.rbas->bdatos);
    // Moving what a hit returned changes nothing kept.
    r.rbas->MoveFirst();
    r.rval->MoveLast();
    const DicValResult again = DicValBuscar(c.pal, mine_lemma, mine_form);
    EXPECT_EQ(c.lemma, (*again.rbas)("IdMeta").IntOr());
    EXPECT_EQ(c.pal, (*again.rval)("Veu").TextOr());
  }
  EXPECT_EQ(2, LemmaOf("Roma"));  // the kept lemma record set did not move
}

// Record sets that stand where the kept ones do (the word met again) are
// not copied again: neither what is kept nor what a caller gave moves with
// the other afterwards, and a lemma record set that the look-up must
// re-position is never the caller's own.
TEST_F(RunCacheTest, RecordSetsStandingAsTheKeptOnesStayApart) {
  Cursor("gat");
  const auto lemma = Lemma(1);
  const auto form = Form(1, 1);
  DicValAnadir("gat", *lemma, *form);
  DicValAnadir("gat", *lemma, *form);  // again where they stood
  lemma->MoveNext();
  form->MoveNext();
  EXPECT_EQ(1, LemmaOf("gat"));
  EXPECT_EQ("gat", host::zungl.colval.find("gat")->second.second->f.At("Veu").Text());

  auto mine_lemma = Lemma(1);
  auto mine_form = Form(1, 1);
  const DicValResult hit = DicValBuscar("gat", mine_lemma, mine_form);
  ASSERT_TRUE(hit.found);
  EXPECT_EQ(1, (*hit.rbas)("IdMeta").IntOr());
  EXPECT_EQ("gat", (*hit.rval)("Veu").TextOr());
  hit.rbas->MoveNext();
  hit.rval->MoveNext();
  const DicValResult again = DicValBuscar("gat", Lemma(2), Form(1, 3));
  EXPECT_EQ(1, (*again.rbas)("IdMeta").IntOr());
  EXPECT_EQ("gat", (*again.rval)("Veu").TextOr());

  Cursor("Roma");
  DicValAnadir("Roma", *Lemma(2), *Form(3, 1));  // the lemma row is another lemma than the form's
  auto roma_lemma = Lemma(2);
  const DicValResult roma = DicValBuscar("Roma", roma_lemma, Form(3, 1));
  EXPECT_EQ(4, (*roma.rbas)("IdMeta").IntOr());  // re-positioned at the first lemma not below 3
  EXPECT_EQ(2, (*roma_lemma)("IdMeta").IntOr());  // the caller's own did not move
}

}  // namespace
}  // namespace zungen
