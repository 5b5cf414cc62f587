#include "zuntrad/alternatives.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_fixture.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/rset.h"

namespace zuntrad {
namespace {

using host::zungl;

class TradMecDsVerTest : public testing::DictionaryTest {
 protected:
  // The current word `text` ("[word]" in its letter case), its target lemma
  // and target form on rmetabas and rmetaflex, as a translation leaves them.
  void On(std::string_view text, int id_meta, int flexio) {
    Load(text);
    zungl.rmetabas->Open(zungl.bd_metabas_IdMeta);
    zungl.rmetabas->Seek({id_meta});
    zungl.rmetaflex->Open(zungl.bd_metaflex_IdMetaFlex);
    zungl.rmetaflex->Seek({id_meta, flexio});
  }
};

constexpr int kCotxe = 40, kBonic = 43, kAcabar = 46, kGos = 20, kVendre = 13;

TEST_F(TradMecDsVerTest, ListsTheDoubletsOrTheWordItself) {
  const std::vector<std::string> kEight = {"1.a", "2.b", "3.c", "4.d", "5.e", "6.f", "7.g", "8.h"};
  const struct {
    std::string_view text;
    int id_meta, flexio;
    std::string_view pal;
    std::optional<std::string_view> persvb, inf;
    std::vector<std::string> before, want;  // ls_alt before and after
    int npretro;
  } kCases[] = {
      // The group in NumOrd order (the word's own lemma second); a member
      // without the plural in its base form, without brackets for its empty
      // description; members that differ in elision.
      {"[coches]", kCotxe, host::FLX_MPLU, "cotxes", {}, {}, {},
       {"1.automòbils [formal]", "2.cotxes [general]", "3.auto"}, 2},
      // The word's letter case; maco has no feminine: its masculine; bell
      // asks for agreement.
      {"[Bonita]", kBonic, host::FLX_FSIN, "bonica", {}, {}, {},
       {"1.Bonica [general]", "2.Bella [literari]", "3.Maco [col·loquial]"}, 4},
      // Verb members in the person of the word, each by its model; a member
      // without a lemma is left out; the tense gloss is not used.
      {"[acaba]", kAcabar, 0, "acaba", "PRI3", "acabar", {},
       {"1.acaba [general]", "2.finalitza [formal]", "3.enllesteix [acabar de fer]"}, 1},
      {"[acaba]", kAcabar, 0, "acaba", "PRI3%", "acabar", {},  // no "%" form: the plain one
       {"1.acaba [general]", "2.finalitza [formal]", "3.enllesteix [acabar de fer]"}, 1},
      {"[acaban]", kAcabar, 0, "acaben", "PRI6", "acabar", {},  // enllestir has no PRI6
       {"1.acaben [general]", "2.finalitzen [formal]"}, 1},
      // The pronouns of the word go with every member, in the shape they
      // take next to its form.
      {"[Acabarla]", kAcabar, 0, "acabar-la", {}, "acabar", {},
       {"1.Acabar-la [general]", "2.Finalitzar-la [formal]", "3.Enllestir-la [acabar de fer]"}, 1},
      {"[acaba]", kAcabar, 0, "acaba'l", "PRI3", "acabar", {},
       {"1.acaba'l [general]", "2.finalitza'l [formal]", "3.enllesteix-lo [acabar de fer]"}, 1},
      {"[acaba]", kAcabar, 0, "m'acaba", "PRI3", "acabar", {},
       {"1.m'acaba [general]", "2.em finalitza [formal]", "3.m'enllesteix [acabar de fer]"}, 1},
      // A word already listed stays with its gloss; its flags still count
      // (cotxe elides nothing, the others do).
      {"[coches]", kCotxe, host::FLX_MPLU, "cotxes", {}, {}, {"1.cotxes [vehicle]"},
       {"1.cotxes [vehicle]", "2.automòbils [formal]", "3.auto"}, 2},
      // From the tenth entry on, no number.
      {"[coches]", kCotxe, host::FLX_MPLU, "cotxes", {}, {}, kEight,
       {"1.a", "2.b", "3.c", "4.d", "5.e", "6.f", "7.g", "8.h", "9.automòbils [formal]", "cotxes [general]",
        "auto"},
       2},
      // No group: the word itself, glossed with its tense and infinitive.
      {"[perro]", kGos, host::FLX_MSIN, "gos", {}, {}, {}, {"1.gos"}, 0},
      {"[Vendo]", kVendre, 0, "venc", "PRI1", "vendre", {},
       {"1.Venc [presente de indicativo de 'vendre']"}, 1},
      {"[mira]", 10, 0, "mira", {}, "mirar", {}, {"1.mira [infinitivo de 'mirar']"}, 1},  // no person: INF
      {"[mira]", 10, 0, "mira", "PRI3", "", {}, {"1.mira"}, 1},
      {"[mira]", 10, 0, "mira", "PRI3", "mirar", {"1.mira [x]"}, {"1.mira [x]"}, 1},
      {"[perro]", kGos, host::FLX_MSIN, "", {}, "x", {}, {}, 0},  // no word, no entry
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.pal) + " " + std::string(c.persvb.value_or("-")));
    On(c.text, c.id_meta, c.flexio);
    zungl.ls_alt = c.before;
    zungl.npretro = -1;
    TradMecDsVer(c.pal, zungl.ls_alt, c.persvb, c.inf);
    EXPECT_EQ(c.want, zungl.ls_alt);
    EXPECT_EQ(c.npretro, zungl.npretro);
    EXPECT_EQ(host::Value(c.id_meta), (*zungl.rmetabas)("IdMeta"));  // not moved
  }
}

TEST_F(TradMecDsVerTest, CatalanToSpanishOffersNoFutureSubjunctive) {
  On("[mira]", 10, 0);
  zungl.dtractual = zungl.dtrvalcas;  // only the direction's name is read on this path
  TradMecDsVer("mirare", zungl.ls_alt, "FIS1", "mirar");
  EXPECT_TRUE(zungl.ls_alt.empty());
  EXPECT_EQ(1, zungl.npretro);
  TradMecDsVer("mira", zungl.ls_alt, "PRI3", "mirar");
  EXPECT_EQ((std::vector<std::string>{"1.mira [present d'indicatiu de 'mirar']"}), zungl.ls_alt);
  zungl.dtractual = zungl.dtrcasval;
}

TEST(TradMecDsAclaVbTest, NamesTheTenseInTheSourceLanguage) {
  const std::string casval = zungl.dtrcasval, valcas = zungl.dtrvalcas;
  const struct {
    std::string dtr;
    std::optional<std::string_view> inf;
    std::string_view pers, want;
  } kCases[] = {
      {casval, std::nullopt, "PRI3", ""},
      {casval, "", "PRI3", ""},
      {casval, "vendre", "PRI3", "presente de indicativo de 'vendre'"},
      {casval, "cantar", "pri3", "presente de indicativo de 'cantar'"},
      {casval, "cantar", "PRS3%", "presente de subjuntivo de 'cantar'"},  // marks ignored
      {casval, "cantar", "PISS3", "pretérito imperfecto de subjuntivo de 'cantar'"},
      {casval, "cantar", "PPS1", "pretérito perfecto de 'cantar'"},
      {valcas, "cantar", "PPS1", "pretèrit perfet simple de 'cantar'"},
      {"", "cantar", "PII3", "pretèrit imperfet d'indicatiu de 'cantar'"},  // neither: Catalan
      {valcas, "cantar", "CS1", "condicional de 'cantar'"},
      {casval, "cantar", "FIS3", "FIS de 'cantar'"},  // no name: the code itself
      {casval, "cantar", "GERé", "gerundio de 'cantar'"},  // an accented letter ends the code
      {casval, "cantar", "3PRI", " de 'cantar'"},
      {casval, "cantar", "", " de 'cantar'"},
  };
  const std::string saved = zungl.dtractual;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.dtr + " " + std::string(c.pers));
    zungl.dtractual = c.dtr;
    EXPECT_EQ(c.want, TradMecDsAclaVb(c.inf, c.pers));
  }
  zungl.dtractual = saved;
}

TEST(TradMecDsDobleAccTest, FollowsTheAccentOption) {
  const struct {
    int doble_acc, part;
    std::string_view pers;
    bool optacc;
    std::string_view pal, want;
  } kCases[] = {
      {0, host::PART_SUBS, "", true, "café", "café"},  // one accentuation only
      {1, host::PART_SUBS, "", true, "més", "mès"},
      {1, host::PART_SUBS, "", false, "mès", "més"},
      {1, host::PART_SUBS, "", false, "més", "més"},
      {1, host::PART_SUBS, "", false, "téléfèric", "téléfèric"},  // the first é decides
      {1, host::PART_SUBS, "", true, "téléfèric", "tèléfèric"},
      {1, host::PART_SUBS, "", true, "Élite", "Èlite"},      // the capital stays a capital
      {1, host::PART_SUBS, "", false, "ÈPOCA", "ÉPOCA"},
      {1, host::PART_SUBS, "PRI3", true, "més", "mès"},      // no verb: the code plays no part
      {1, host::PART_VERB, "PRI3", true, "conéix", "conéix"},  // a plain conjugated form stays
      {1, host::PART_VERB, "inf", true, "conéixer", "conèixer"},
      {1, host::PART_VERB, "PRI3%", true, "conéix", "conèix"},
      {1, host::PART_SUBS, "", true, "casa", "casa"},
  };
  const bool saved = zungl.optacc;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    zungen::RSet rbas;
    rbas.f = host::Row{{"DobleAcc", c.doble_acc}, {"Part", c.part}};
    zungl.optacc = c.optacc;
    EXPECT_EQ(c.want, TradMecDsDobleAcc(c.pal, rbas, c.pers));
  }
  zungl.optacc = saved;
}

}  // namespace
}  // namespace zuntrad
