// zuntradi's name table: the functions that Catalan-to-Spanish translation
// reaches in modules that may not be built yet, and the stages of this
// deliverable that live in files of their own and are written later.  `ini`
// binds each name to its function as it exists.
//
// The steps call a name only when it is bound; an unbound stage is passed
// over: no multi-word expression, no doubtful-word rule, no pronoun-group
// rule, no year rule, no second pass.  Everything else (zungen's cursor and
// record sets, zuncorr's window and letter case, zuntrad's look-ups and
// prompt, zuntrad2's pending list) is called directly.  The hyphen, point
// and doubtful-verb translators of zuntrad (TrGuion, TrPunto, TrReVbDu) are
// reached through zuntrad's own name table at each call.
#pragma once

#include <string_view>

#include "host/late_binding.h"

namespace zuntradi {

struct LateBound {
  // --- zunloc: multi-word expressions ---
  // Loads the candidate expressions for the words from the cursor on.
  host::LateFn<void()> TrLocCarga{"TrLocCarga"};
  // SI when an expression starting at the current word was substituted (its
  // words queued, the cursor on its last word).
  host::LateFn<bool()> TrLocAnalisis{"TrLocAnalisis"};

  // --- zuntrad2i: the second pass of this direction ---
  // Post-edits the Spanish word under the cursor against the words before
  // it; may insert and delete words around the cursor.
  host::LateFn<void()> Trad2i{"Trad2i"};

  // --- this deliverable, later stages ---
  // The doubtful words of the Catalan source (SI when the word was resolved
  // and rewritten).
  host::LateFn<bool()> TriRePalDu{"TriRePalDu"};
  // The doubtful verbs, by infinitive and person code; SI when it handled
  // the word.
  host::LateFn<bool(std::string_view inf, std::string_view per)> TriRePalDuVb{"TriRePalDuVb"};
  // Weak-pronoun groups before a verb, rewritten from the wrong-pronoun
  // table (SI when it rewrote them).
  host::LateFn<bool()> TriPronoms{"TriPronoms"};
  // The year rule, run on a number taken by a closing step.
  host::LateFn<void()> TriRe2000{"TriRe2000"};
};
extern LateBound late;

// Binds the names above to the functions their modules provide.  The host
// calls it once, after loading and before the first run; calling it again
// binds the same names again.
void ini();

}  // namespace zuntradi
