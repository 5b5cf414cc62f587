/*
 * Fills the shared table `late`, through which the translation steps reach functions of other
 * modules. The headers that declare those functions are included here, while bindings.h needs just
 * their signatures, so a step can use the table without depending on the modules behind it.
 */
#include "zuntrad/bindings.h"

#include "zunloc/matching.h"
#include "zunloc/phrase_text.h"
#include "zunloc/replacement.h"
#include "zunloc/window.h"
#include "zuntrad/alternatives.h"
#include "zuntrad/compound_words.h"
#include "zuntrad/doubtful_verbs.h"
#include "zuntrad/doubtful_words.h"
#include "zuntrad/rules_names.h"
#include "zuntrad/rules_numbers.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/rules_slash.h"
#include "zuntrad/rules_verb_classes.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/tradmec.h"
#include "zuntrad2/driver.h"
#include "zuntrad2/pending.h"
#include "zuntrad2/third_pass.h"
#include "zuntrad2/weak_pronoun_forms.h"
#include "zuntradi/driver.h"
#include "zuntradi/enclitics.h"

namespace zuntrad {

// Members start out holding their names alone; `ini` gives them their functions.
LateBound late;

// A new entry needs both a member in LateBound and a Bind line here: without the line the code
// still compiles, and the name stays unbound.
void ini() {
  late.SustFr.Bind(zunloc::SustFr);
  late.SustFrErr.Bind(zunloc::SustFrErr);
  late.TrLocAnaFrase.Bind(zunloc::TrLocAnaFrase);
  late.TrLocCarga.Bind(zunloc::TrLocCarga);
  late.TrLocAnalisis.Bind(zunloc::TrLocAnalisis);
  late.TrLocOpensPhrase.Bind(zunloc::TrLocOpensPhrase);
  late.TradMec.Bind(TradMec);
  late.TrPunto.Bind(TrPunto);
  late.TrGuion.Bind(TrGuion);
  late.TrReVbDu.Bind(TrReVbDu);
  late.TrSelecBas.Bind(TrSelecBas);
  late.TradMecDsVer.Bind(TradMecDsVer);
  late.TrReLo.Bind(TrReLo);
  late.TrReSelo2.Bind(TrReSelo2);
  late.TrRePalDu.Bind(TrRePalDu);
  late.TrRePalDuVb.Bind(TrRePalDuVb);
  late.TrReVbRegles.Bind(TrReVbRegles);
  late.Trad2.Bind(zuntrad2::Trad2);
  late.TriTrad.Bind(zuntradi::TriTrad);
  late.TriJuntaVbPron.Bind(zuntradi::TriJuntaVbPron);
  // The third pass and its pending list.
  late.Trad3.Bind(zuntrad2::Trad3);
  late.Tr3ALista.Bind(zuntrad2::Tr3ALista);
  // Lambdas wrap the queue's member functions, which need their object. Steps that find Trad3
  // bound read these entries too, so bind them together.
  late.Tr3QueueHoldsWord.Bind([] { return zuntrad2::tr3ListaPals.HoldsWord(); });
  late.Tr3ClearQueue.Bind([] { zuntrad2::tr3ListaPals.clear(); });
  // Reads the number at each call instead of fixing it when `ini` runs.
  late.tr3NumPalsRetardo.Bind([] { return zuntrad2::tr3NumPalsRetardo; });
  late.Tr2ReMeTeSe.Bind(zuntrad2::Tr2ReMeTeSe);
  // Number and slash rules on figure tokens; the words with an apostrophe.
  late.TrReAbrNum2.Bind(TrReAbrNum2);
  late.TrRe2000.Bind(TrRe2000);
  late.TrReBarraLos.Bind(TrReBarraLos);
  late.TrReApoTop.Bind(TrReApoTop);
  // The other names are bound here, one line each, as their modules provide
  // them.
}

}  // namespace zuntrad
