// zuncorr's binding table: the functions of the deliverables above it that
// the checks reach.  `ini` binds each name to the other deliverable's
// function; a call of a name that is not bound fails with a name error that
// names it, so a path that needs a function whose deliverable has not landed
// yet fails there, at that path, instead of doing something else.
// zungen's services and this deliverable's own functions are called
// directly (docs/ARCHITECTURE.md, Late binding).
#pragma once

#include "host/late_binding.h"
#include "zunloc/signatures.h"
#include "zuntrad/signatures.h"

namespace zuncorr {

struct LateBound {
  // --- zunloc: multi-word expressions and phrase replacement ---
  // Replaces the run of `np` words ending `pfin` words from the cursor by the
  // words of `frase`.
  host::LateFn<zunloc::sig::SustFr> SustFr{"SustFr"};
  // The run that the phrase-replacement registers name, as it stands.
  host::LateFn<zunloc::sig::SustFrErr> SustFrErr{"SustFrErr"};
  // Loads the checker's locution window for the current word, then reports
  // a wrong set phrase that begins there (SI when it reported).
  host::LateFn<zunloc::sig::CoLocCarga> CoLocCarga{"CoLocCarga"};
  host::LateFn<zunloc::sig::CoLocAnalisis> CoLocAnalisis{"CoLocAnalisis"};

  // --- zuntrad: verb look-ups of the target language, word lists ---
  host::LateFn<zuntrad::sig::TrVerTipoVbVal> TrVerTipoVbVal{"TrVerTipoVbVal"};
  host::LateFn<zuntrad::sig::TrEsVbVal> TrEsVbVal{"TrEsVbVal"};
  host::LateFn<zuntrad::sig::TrEsVbValInf> TrEsVbValInf{"TrEsVbValInf"};
  // A Catalan participle, by the verb tables or its ending.
  host::LateFn<zuntrad::sig::TrEsVbValParti> TrEsVbValParti{"TrEsVbValParti"};
  host::LateFn<zuntrad::sig::TrEsMes> TrEsMes{"TrEsMes"};
  // Class and inflection of a Catalan word (TrPartVal) and of a Spanish one
  // (TrPart); the third argument left out lets the adverb and proper-noun
  // fallbacks run.
  host::LateFn<zuntrad::sig::TrPartVal> TrPartVal{"TrPartVal"};
  host::LateFn<zuntrad::sig::TrPart> TrPart{"TrPart"};
  // The Catalan word's class decided by its neighbours for a noun-or-adjective
  // lemma.
  host::LateFn<zuntrad::sig::TrPartValSubsAdj> TrPartValSubsAdj{"TrPartValSubsAdj"};
  // The form of a Catalan infinitive for a person code ("" when none).
  host::LateFn<zuntrad::sig::TrDamePersVb> TrDamePersVb{"TrDamePersVb"};
  // Whether a Catalan verb form's infinitive is of a rule class ("vc1").
  host::LateFn<zuntrad::sig::TrVerTipoVbValTabla> TrVerTipoVbValTabla{"TrVerTipoVbValTabla"};
  // The relative that agrees with an article: la -> "qual", les -> "quals".
  host::LateFn<zuntrad::sig::TrDameQual> TrDameQual{"TrDameQual"};
  // The accents taken off the small vowels (econòmic -> economic).
  host::LateFn<zuntrad::sig::TrQuitaAcentos> TrQuitaAcentos{"TrQuitaAcentos"};
  // The target lemma that the options choose among the rows of one source
  // entry, `rbas` standing on the first of them.
  host::LateFn<zuntrad::sig::TrSelecBas> TrSelecBas{"TrSelecBas"};
  // Asks the user, the alternatives in ls_alt; the answer.
  host::LateFn<zuntrad::sig::TrPidePal> TrPidePal{"TrPidePal"};
};
extern LateBound late;

// Binds the names above to the functions their deliverables provide.  The
// host calls it once after loading and before the first run; calling it
// again is harmless.
void ini();

}  // namespace zuncorr
