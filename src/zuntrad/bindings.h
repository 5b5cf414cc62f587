// zuntrad's binding table: the functions of the deliverables above it that
// the translation run and its steps reach, and the stages of this
// deliverable's step machine that live in files of their own.  `ini` binds
// each name to its function.
//
// The steps call a name only when it is bound; an unbound name is passed
// over and the word it would have changed stays as written (no multi-word
// expression, no rule, no dictionary translation, no second or third pass).
// zungen's and zuncorr's services are called directly (docs/ARCHITECTURE.md,
// Late binding).
#pragma once

#include "host/late_binding.h"
#include "zunloc/signatures.h"
#include "zuntrad/signatures.h"
#include "zuntrad2/signatures.h"
#include "zuntradi/signatures.h"

namespace zuntrad {

struct LateBound {
  // --- zunloc: multi-word expressions and phrase replacement ---
  // Replaces the `np` words ending `pfin` places from the cursor by the
  // words of `frase`; the cursor ends on the first of them.
  host::LateFn<zunloc::sig::SustFr> SustFr{"SustFr"};
  // The run that the phrase-replacement registers name, as it stands.
  host::LateFn<zunloc::sig::SustFrErr> SustFrErr{"SustFrErr"};
  // (number of words, the words joined by single blanks) of a text.
  host::LateFn<zunloc::sig::TrLocAnaFrase> TrLocAnaFrase{"TrLocAnaFrase"};
  // Loads the candidate expressions for the words from the cursor on.
  host::LateFn<zunloc::sig::TrLocCarga> TrLocCarga{"TrLocCarga"};
  // SI when an expression starting at the current word was substituted (its
  // words queued, the cursor on its last word).
  host::LateFn<zunloc::sig::TrLocAnalisis> TrLocAnalisis{"TrLocAnalisis"};
  // SI when an expression of several words starts at the current word; it
  // changes nothing.
  host::LateFn<zunloc::sig::TrLocOpensPhrase> TrLocOpensPhrase{"TrLocOpensPhrase"};

  // --- zuntradi: the Catalan-to-Spanish step machine ---
  host::LateFn<zuntradi::sig::TriTrad> TriTrad{"TriTrad"};
  // The Spanish verb form `vb` with the enclitic pronouns `pron` joined and
  // the written accent the join needs (person code `pers`).  The doublet
  // lister calls it for verb members when translating Catalan to Spanish;
  // there it is needed, so an unbound name fails with a name error.
  host::LateFn<zuntradi::sig::TriJuntaVbPron> TriJuntaVbPron{"TriJuntaVbPron"};

  // --- zuntrad2: second and third pass, read at each use ---
  host::LateFn<zuntrad2::sig::Trad2> Trad2{"Trad2"};
  // Third pass on the word `n` places from the cursor (n < 0) in a sweep of
  // looks behind one cursor; false when the queue holds no word or there is
  // no word there.
  host::LateFn<zuntrad2::sig::Trad3> Trad3{"Trad3"};
  // Appends a word to the third pass's queue; the periphrastic past and the
  // dictionary translation of a verb of several words queue through it.
  host::LateFn<zuntrad2::sig::Tr3ALista> Tr3ALista{"Tr3ALista"};
  // Whether the queue holds a word, emptying it, and the number of places
  // the third pass looks back.  Read whenever Trad3 is bound.
  host::LateFn<zuntrad2::sig::Tr3QueueHoldsWord> Tr3QueueHoldsWord{"Tr3QueueHoldsWord"};
  host::LateFn<zuntrad2::sig::Tr3ClearQueue> Tr3ClearQueue{"Tr3ClearQueue"};
  host::LateFn<zuntrad2::sig::tr3NumPalsRetardo> tr3NumPalsRetardo{"tr3NumPalsRetardo"};
  // The second pass's rule that puts a Spanish "me", "te" or "se" before the
  // current word into its Catalan form (me da: em da); the rule for dar
  // calls it before writing an idiom.
  host::LateFn<zuntrad2::sig::Tr2ReMeTeSe> Tr2ReMeTeSe{"Tr2ReMeTeSe"};

  // --- this deliverable's stages, written in files of their own ---
  // Dictionary translation of the current word, written in its place;
  // TradMec(LlDesdeRegla, esvb), both optional.
  host::LateFn<zuntrad::sig::TradMec> TradMec{"TradMec"};
  // A word with a point, a hyphenated word.
  host::LateFn<zuntrad::sig::TrPunto> TrPunto{"TrPunto"};
  host::LateFn<zuntrad::sig::TrGuion> TrGuion{"TrGuion"};
  // The target lemma chosen for the options among the rows of one source
  // entry, `rbas` standing on the first of them.
  host::LateFn<zuntrad::sig::TrSelecBas> TrSelecBas{"TrSelecBas"};
  // Appends to `lbx` (ls_alt) the numbered alternatives of the translation
  // `pal` for the target lemma on `rmetabas`: the members of its
  // semantic-doublet group, or the word itself glossed with the tense of
  // `persvb` and the infinitive `inf`.
  host::LateFn<zuntrad::sig::TradMecDsVer> TradMecDsVer{"TradMecDsVer"};
  // The general verb rules of dictionary translation, given the infinitive,
  // the person code and the enclitic pronoun part: the rule-class rules
  // (which rewrite a complement and answer NO) and the doubtful-verb rule.
  host::LateFn<zuntrad::sig::TrReVbRegles> TrReVbRegles{"TrReVbRegles"};
  host::LateFn<zuntrad::sig::TrRePalDuVb> TrRePalDuVb{"TrRePalDuVb"};
  // Rules tried, in this order, for a word that has no rule of its own.
  host::LateFn<zuntrad::sig::TrReApoTop> TrReApoTop{"TrReApoTop"};  // a word with an apostrophe
  host::LateFn<zuntrad::sig::TrReSelo2> TrReSelo2{"TrReSelo2"};     // dictionary form ending in "selo"
  host::LateFn<zuntrad::sig::TrReLo> TrReLo{"TrReLo"};              // dictionary form ending in "lo"
  host::LateFn<zuntrad::sig::TrRePalDu> TrRePalDu{"TrRePalDu"};     // doubtful words
  host::LateFn<zuntrad::sig::TrReVbDu> TrReVbDu{"TrReVbDu"};        // doubtful verbs
  // Number rules, run on a figure token taken by a closing step.
  host::LateFn<zuntrad::sig::TrReAbrNum2> TrReAbrNum2{"TrReAbrNum2"};
  host::LateFn<zuntrad::sig::TrRe2000> TrRe2000{"TrRe2000"};
  host::LateFn<zuntrad::sig::TrReBarraLos> TrReBarraLos{"TrReBarraLos"};
};
extern LateBound late;

// Binds the names above to the functions their modules provide.  The host
// calls it once, after loading and before the first run; calling it again is
// harmless.
void ini();

}  // namespace zuntrad
