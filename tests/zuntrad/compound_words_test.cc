#include "zuntrad/compound_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad2/bindings.h"

namespace zuntrad {
namespace {

using host::zungl;

// Spanish words and their Catalan translations, some of them written with a
// hyphen or with points, and one proper noun that stays as written.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 1, 'Flexio': FLX_MSIN, 'VeuOri': 'perro'}
{'IdOri': 2, 'Flexio': FLX_MSIN, 'VeuOri': 'negro'}
{'IdOri': 3, 'Flexio': FLX_MSIN, 'VeuOri': 'ministro'}
{'IdOri': 4, 'Flexio': FLX_MSIN, 'VeuOri': 'franco'}
{'IdOri': 5, 'Flexio': FLX_MSIN, 'VeuOri': 'alemán'}
{'IdOri': 6, 'Flexio': FLX_MSIN, 'VeuOri': 'enemigo'}
{'IdOri': 7, 'Flexio': FLX_FSIN, 'VeuOri': 'guerra'}
{'IdOri': 8, 'Flexio': FLX_MSIN, 'VeuOri': 'romano'}
{'IdOri': 9, 'Flexio': FLX_MSIN, 'VeuOri': 'japonés'}
{'IdOri': 10, 'Flexio': FLX_MSIN, 'VeuOri': 'bienestar'}
{'IdOri': 11, 'Flexio': FLX_MSIN, 'VeuOri': 'bienestar-social'}
{'IdOri': 12, 'Flexio': FLX_MSIN, 'VeuOri': 'fin-de-semana'}
{'IdOri': 13, 'Flexio': 0, 'VeuOri': 'p.ej.'}
{'IdOri': 14, 'Flexio': FLX_FSIN, 'VeuOri': 'sra'}
{'IdOri': 15, 'Flexio': 0, 'VeuOri': 'madrid'}
{'IdOri': 16, 'Flexio': 0, 'VeuOri': 'y'}
{'IdOri': 17, 'Flexio': FLX_MSIN, 'VeuOri': 'pie'}
)";
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 1, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 2, 'IdOri': 2, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 3, 'IdOri': 3, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 4, 'IdOri': 4, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 5, 'IdOri': 5, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 6, 'IdOri': 6, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 7, 'IdOri': 7, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 8, 'IdOri': 8, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 9, 'IdOri': 9, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 10, 'IdOri': 10, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 11, 'IdOri': 11, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 12, 'IdOri': 12, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 13, 'IdOri': 13, 'Part': PART_ADV, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 14, 'IdOri': 14, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 15, 'IdOri': 15, 'Part': PART_NOMPR, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 16, 'IdOri': 16, 'Part': PART_CONJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 17, 'IdOri': 17, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
)";
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'gos'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'negre'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'ministre'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'franc'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'alemany'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'enemic'}
{'IdMeta': 7, 'Flexio': FLX_FSIN, 'Veu': 'guerra'}
{'IdMeta': 8, 'Flexio': FLX_MSIN, 'Veu': 'romà'}
{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'japonès'}
{'IdMeta': 10, 'Flexio': FLX_MSIN, 'Veu': 'benestar'}
{'IdMeta': 11, 'Flexio': FLX_MSIN, 'Veu': 'benestar social'}
{'IdMeta': 12, 'Flexio': FLX_MSIN, 'Veu': 'cap de setmana'}
{'IdMeta': 13, 'Flexio': 0, 'Veu': 'p. ex.'}
{'IdMeta': 14, 'Flexio': FLX_FSIN, 'Veu': 'sra'}
{'IdMeta': 15, 'Flexio': 0, 'Veu': 'Madrid'}
{'IdMeta': 16, 'Flexio': 0, 'Veu': 'i'}
{'IdMeta': 17, 'Flexio': FLX_MSIN, 'Veu': 'peu'}
)";

class CompoundWordsTest : public ::testing::Test {
 protected:
  CompoundWordsTest() {
    zungen::ini();
    zuncorr::ini();
    late = LateBound{};
    ini();
    zuntrad2::ini();
    zunloc::ini();
    host::Zungl& z = host::zungl;
    z.optnoptimo = host::optstandard;
    z.optnformal = host::optformal;
    z.colval.clear();
  }
  ~CompoundWordsTest() override { late = LateBound{}; }

  // Loads `text` ("[word]" the current word), runs `translate` on it with
  // `answer` queued for a prompt (none: a prompt is dismissed) and renders
  // the list with the cursor.
  std::string Run(void (*translate)(), std::string_view text, std::optional<std::string> answer) {
    host_.Load(text);
    host_.ui().Reset();
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    if (answer) host_.ui().Queue({*answer});
    translate();
    return host_.Render(true);
  }

  struct Case {
    std::string_view text;
    std::optional<std::string> answer;
    std::string_view want;
    std::vector<std::string> asked;  // the proposal of each prompt
  };
  void Check(void (*translate)(), std::span<const Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      EXPECT_EQ(c.want, Run(translate, c.text, c.answer));
      std::vector<std::string> asked;
      for (const testing_host::Shown& s : host_.ui().shown()) {
        asked.push_back(s.tx_pal);
        EXPECT_EQ(s.tx_pal, s.tx_palerr) << "the prompt names no other word";
      }
      EXPECT_EQ(c.asked, asked);
    }
  }

  testing_host::FixtureTables tables_{{"d_oriflex_IdOriFlex", kOriFlex},
                                      {"d_metabas_IdMeta", kMetaBas},
                                      {"d_metaflex_IdMetaFlex", kMetaFlex}};
  testing_host::TestHost host_;
};

TEST_F(CompoundWordsTest, HyphenatedWords) {
  const Case kCases[] = {
      // Without the first hyphen; a hyphen at either end stays there.
      {"el [bien-estar] .", {}, "el [benestar] .", {}},
      {"[Bien-estar]", {}, "[Benestar]", {}},
      {"[-perro]", {}, "[-gos]", {}},
      {"[perro-]", {}, "[gos-]", {}},
      // Only the first hyphen is taken out; several words, the cursor on the last.
      {"[bien-estar-social] x", {}, "benestar [social] x", {}},
      // Whole, hyphens included.
      {"un [fin-de-semana] x", {}, "un cap de [setmana] x", {}},
      // Part by part: prefixes joined, as written or in their Catalan form.
      {"[ex-ministro]", {}, "[exministre]", {}},
      {"[anti-perro]", {}, "[antigos]", {}},
      {"[archi-enemigo]", {}, "[arxienemic]", {}},
      {"[chino-japonés]", {}, "[sinojaponès]", {}},
      {"[galo-romano]", {}, "[gal·loromà]", {}},
      {"[pos-guerra]", {}, "[postguerra]", {}},
      {"[ex-anti-perro]", {}, "[exantigos]", {}},
      {"[franco-alemán]", {}, "[franc-alemany]", {}},
      // A part of one character is a letter: y is no conjunction there.
      {"[perro-y]", {}, "[gos-y]", {}},
      {"[y-perro]", {}, "[y-gos]", {}},
      {"[x-y]", {}, "[x-y]", {}},
      {"[Franco-Alemán]", {}, "[Franc-Alemany]", {}},  // each part in its own letter case
      {"[FRANCO-ALEMÁN]", {}, "[FRANC-ALEMANY]", {}},
      // A program's option stays as written; a hyphen before a word in
      // small letters is none.
      {"man [-y] x", {}, "man [-y] x", {}},
      {"man [-Y] x", {}, "man [-Y] x", {}},
      {"[-Perro]", {}, "[-Perro]", {}},
      {"[-perro]", {}, "[-gos]", {}},
      // Two or three small letters are option letters or a short option's
      // name (gcc -pie), whatever word they spell.
      {"gcc [-pie] x", {}, "gcc [-pie] x", {}},
      {"[pie-perro]", {}, "[peu-gos]", {}},
  };
  Check(TrGuion, kCases);
}

TEST_F(CompoundWordsTest, AHyphenatedWordWithAPartWithoutTranslationIsAskedForOnce) {
  const Case kCases[] = {
      {"[perro-xyz-negro]", "gos-xyz-negre", "[gos-xyz-negre]", {"perro-xyz-negro"}},
      {"[Perro-xyz-negro]", "gos xyz", "gos [xyz]", {"Perro-xyz-negro"}},  // written as it comes back
      // A prefix written with a capital is looked up like any other part.
      {"[Anti-perro]", "Antigos", "[Antigos]", {"Anti-perro"}},
      {"[EX-MINISTRO]", {}, "[EX-MINISTRO]", {"EX-MINISTRO"}},
      // The last part is looked up even when it is a prefix.
      {"[perro-pro]", "gos-pro", "[gos-pro]", {"perro-pro"}},
      // An empty answer keeps the word as written.
      {"[perro-xyz]", "", "[perro-xyz]", {"perro-xyz"}},
      {"[perro-xyz]", {}, "[perro-xyz]", {"perro-xyz"}},
      {"[-xyzzy]", {}, "[-xyzzy]", {"-xyzzy"}},  // longer than an option name
  };
  Check(TrGuion, kCases);
}

TEST_F(CompoundWordsTest, WordsWithPoints) {
  const Case kCases[] = {
      // Whole: several words, the cursor on the last.
      {"[p.ej.] x", {}, "p. [ex.] x", {}},
      {"[P.ej.]", {}, "P. [ex.]", {}},
      // Piece by piece, each run of points where it stood.
      {"[perro.negro]", {}, "[gos.negre]", {}},
      {"[x.y]", {}, "[x.y]", {}},
      {"[perro.y]", {}, "[gos.y]", {}},
      {"[perro...negro]", {}, "[gos...negre]", {}},
      {"[Perro.Negro]", {}, "[Gos.Negre]", {}},
      {"[PERRO.NEGRO]", {}, "[GOS.NEGRE]", {}},
      // An abbreviation: no last piece after its point.
      {"la [sra.] x", {}, "la [sra.] x", {}},
      {"la [Sra.] x", {}, "la [Sra.] x", {}},
      {"[perro.sra..]", {}, "[gos.sra..]", {}},
      // A proper noun the dictionary keeps stays as the piece, not the word.
      {"[madrid.perro]", {}, "[madrid.gos]", {}},
      {"[Madrid.perro]", {}, "[Madrid.gos]", {}},
  };
  Check(TrPunto, kCases);
}

TEST_F(CompoundWordsTest, AWordWithAPieceWithoutTranslationIsAskedFor) {
  const Case kCases[] = {
      // The proposal holds the piece in its own form.
      {"[perro.Xyz]", "gos.xyz", "[gos.xyz]", {"gos.Xyz"}},
      {"[Perro..xyz]", "GOS", "[GOS]", {"Gos..xyz"}},  // written as it comes back
      {"[xyz.]", "xyz.", "[xyz.]", {"xyz."}},
      // A word that begins with a point is looked up whole once more.
      {"[.perro]", ".gos", "[.gos]", {".perro"}},
      // An empty answer keeps the word as written.
      {"[perro.xyz]", "", "[perro.xyz]", {"gos.xyz"}},
      {"[perro.xyz]", {}, "[perro.xyz]", {"gos.xyz"}},
  };
  Check(TrPunto, kCases);
}

}  // namespace
}  // namespace zuntrad
