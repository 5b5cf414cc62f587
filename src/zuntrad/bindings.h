// zuntrad's name table: the functions of other deliverables that the
// translation run and its steps reach, and the steps of this deliverable that
// live in files of their own.  `ini` binds each name to its function.
//
// The steps call a name only when it is bound; an unbound name is passed
// over and the word it would have changed stays as written (no multi-word
// expression, no rule, no dictionary translation, no second or third pass).
// zungen's services (word cursor, loop guard, record sets, per-run cache) are
// called directly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/late_binding.h"
#include "zungen/rset.h"

namespace zuntrad {

struct LateBound {
  // --- zuncorr ---
  // Refreshes the dictionary-form window paldic(-2..2) around the cursor and
  // copies the current word's fields into infcomplact.
  host::LateFn<void()> CoInfCompl{"CoInfCompl"};

  // The weak-pronoun group `prRef` in the shape it takes next to the word
  // `palAso`: after it with `prpos` "p", before it with "a".
  host::LateFn<std::string(std::string_view prRef, std::string_view prpos, std::string_view palAso)>
      PonPronCorr{"PonPronCorr"};

  // --- zunloc: multi-word expressions and phrase replacement ---
  // Replaces the `np` words ending `pfin` places from the cursor by the
  // words of `frase`; the cursor ends on the first of them.
  host::LateFn<void(long pfin, long np, std::string_view frase)> SustFr{"SustFr"};
  // The run that the phrase-replacement registers name, as it stands.
  host::LateFn<std::string()> SustFrErr{"SustFrErr"};
  // (number of words, the words joined by single blanks) of a text.
  host::LateFn<std::pair<long, std::string>(std::string_view txt)> TrLocAnaFrase{"TrLocAnaFrase"};
  // Loads the candidate expressions for the words from the cursor on.
  host::LateFn<void()> TrLocCarga{"TrLocCarga"};
  // SI when an expression starting at the current word was substituted (its
  // words queued, the cursor on its last word).
  host::LateFn<bool()> TrLocAnalisis{"TrLocAnalisis"};

  // --- zuntradi: the Catalan-to-Spanish step machine ---
  host::LateFn<bool(int modo)> TriTrad{"TriTrad"};
  // The Spanish verb form `vb` with the enclitic pronouns `pron` joined and
  // the written accent the join needs (person code `pers`).  The doublet
  // lister calls it for verb members when translating Catalan to Spanish;
  // there it is needed, so an unbound name fails with a name error.
  host::LateFn<std::string(std::string_view vb, std::string_view pron, std::string_view pers)>
      TriJuntaVbPron{"TriJuntaVbPron"};

  // --- zuntrad2: second and third pass, read at each use ---
  // Corrects the word under the cursor against the Catalan before it.
  host::LateFn<void()> Trad2{"Trad2"};
  // Third pass on the word `n` places from the cursor (n < 0); false when the
  // queue is shorter than 3 characters or there is no word there.
  host::LateFn<bool(long n)> Trad3{"Trad3"};
  // The third pass's queue itself (":"-separated words) and the number of
  // places it looks back.  Read whenever Trad3 is bound.
  host::LateFn<std::string&()> tr3ListaPals{"tr3ListaPals"};
  host::LateFn<long()> tr3NumPalsRetardo{"tr3NumPalsRetardo"};
  // Tr3ALista, which appends a word to the queue, is the look-ups' name
  // (lookups_forms.h); the rule step queues through it.

  // --- this deliverable, written in files of their own ---
  // Dictionary translation of the current word, written in its place;
  // TradMec(LlDesdeRegla, esvb), both optional.
  host::LateFn<void(std::optional<bool> LlDesdeRegla, std::optional<bool> esvb)> TradMec{"TradMec"};
  // A word with a point, a hyphenated word.
  host::LateFn<void()> TrPunto{"TrPunto"};
  host::LateFn<void()> TrGuion{"TrGuion"};
  // The target lemma chosen for the options among the rows of one source
  // entry, `rbas` standing on the first of them.
  host::LateFn<std::shared_ptr<zungen::RSet>(std::shared_ptr<zungen::RSet> rbas)> TrSelecBas{
      "TrSelecBas"};
  // Appends to `lbx` (ls_alt) the numbered alternatives of the translation
  // `pal` for the target lemma on `rmetabas`: the members of its
  // semantic-doublet group, or the word itself glossed with the tense of
  // `persvb` and the infinitive `inf`.
  host::LateFn<void(std::string_view pal, std::vector<std::string>& lbx,
                    std::optional<std::string_view> persvb, std::optional<std::string_view> inf)>
      TradMecDsVer{"TradMecDsVer"};
  // The general verb rules of dictionary translation, given the infinitive,
  // the person code and the enclitic pronoun part: the rule-class rules
  // (which rewrite a complement and answer NO) and the doubtful-verb rule.
  host::LateFn<bool(std::string_view inf, std::string_view per, std::string_view pro)> TrReVbRegles{
      "TrReVbRegles"};
  host::LateFn<bool(std::string_view inf, std::string_view per, std::string_view pro)> TrRePalDuVb{
      "TrRePalDuVb"};
  // Rules tried, in this order, for a word that has no rule of its own.
  host::LateFn<bool()> TrReApoTop{"TrReApoTop"};  // a word with an apostrophe
  host::LateFn<bool()> TrReSelo2{"TrReSelo2"};    // dictionary form ending in "selo"
  host::LateFn<bool()> TrReLo{"TrReLo"};          // dictionary form ending in "lo"
  host::LateFn<bool()> TrRePalDu{"TrRePalDu"};    // doubtful words
  host::LateFn<bool()> TrReVbDu{"TrReVbDu"};      // doubtful verbs
  // Number rules, run on a figure token taken by a closing step.
  host::LateFn<void()> TrReAbrNum2{"TrReAbrNum2"};
  host::LateFn<void()> TrRe2000{"TrRe2000"};
  host::LateFn<bool()> TrReBarraLos{"TrReBarraLos"};
};
extern LateBound late;

// Binds the names above to the functions their modules provide.  The host
// calls it once, after loading and before the first run; calling it again is
// harmless.
void ini();

}  // namespace zuntrad
