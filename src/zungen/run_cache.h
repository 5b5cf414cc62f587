// The per-run cache of chosen translations (zungl's `colval`): the target
// lemma and target form that translation chose for a word, kept under the
// word's dictionary form so that later analysis of the Catalan word in the
// run reads them instead of searching the dictionary again.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "zungen/rset.h"

namespace zungen {

// Keeps clones of `rbas` (on the target lemma) and `rval` (on the target
// form) under the dictionary form of the word under the cursor, replacing
// what was kept for it; nothing when either stands on no row.  A form kept
// before under another lemma is noted in zungl's `colval_mixed`.  `pal` is not
// used: callers pass that same dictionary form.  A cursor outside the word
// list throws host::IndexError.
void DicValAnadir(std::string_view pal, const RSet& rbas, const RSet& rval);

// Forgets what was kept for the word `pal` (its dictionary form): a set
// phrase wrote it, choosing no lemma, so what the run chose for the word
// elsewhere is no choice of this occurrence (la luz del sol ... apaga la
// luz: el llum, the lamp, where la llum, the light, is feminine), and the
// words around it tell its inflection.
void DicValOlvidar(std::string_view pal);

// False when the run translated `pal` under two lemmas or more (estat: the
// noun, and the participle of ser): what is kept for it is the lemma of the
// last one, which a question about another occurrence must not take for its
// own (the check of a translation reads every word once the whole text is
// translated).
bool ChosenUnderOneLemma(std::string_view pal);

struct DicValResult {
  bool found = false;
  std::shared_ptr<RSet> rbas;  // the lemma record set
  std::shared_ptr<RSet> rval;  // the form record set
};

// Looks `pal` up.  A hit needs an entry under `pal` whose form row's `Veu` is
// `pal` exactly; it returns fresh clones of the kept record sets, the lemma
// one re-positioned on `bd_metabas_IdMeta` at the form row's `IdMeta` when the
// kept lemma row is another lemma.  A miss returns `rbas` and `rval`
// themselves, unmoved.
DicValResult DicValBuscar(std::string_view pal, std::shared_ptr<RSet> rbas, std::shared_ptr<RSet> rval);

// The same look-up for a caller that only reads the two rows: on a hit, the
// kept record sets themselves, shared and not copied (a copy opens a cursor
// of its own), the lemma one replaced as DicValBuscar re-positions it.
// Nothing on a miss.  The translator asks this of nearly every word, most
// of all for its class.
struct ChosenRows {
  bool found = false;
  std::shared_ptr<const RSet> rbas;  // the lemma record set
  std::shared_ptr<const RSet> rval;  // the form record set
};
ChosenRows DicValRows(std::string_view pal);

// The `IdMeta` that the lemma record set of DicValRows(`pal`) reads, when
// the run translated `pal` under that lemma alone (ChosenUnderOneLemma);
// nothing otherwise.  Read in place, without sharing the kept record sets:
// the Spanish verb reading asks it of nearly every word it meets.
std::optional<host::Value> ChosenLemmaId(std::string_view pal);

}  // namespace zungen
