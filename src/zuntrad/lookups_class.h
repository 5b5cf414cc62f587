// Word class and inflection of one word, and the small decisions built on
// them.  Each look-up opens record sets of its own on the active direction's
// tables and leaves the shared record sets where they stand, except TrVerTop,
// whose job is to move `rmetabas`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/vbfunctions.h"
#include "zuntrad/signatures.h"  // PartFlexio

namespace zuntrad {

// Class and inflection of a source-language word.  The form is looked up as
// written, then with "è" spelt "é", then in lower case, then with an
// initial capital (a proper noun, stored as written).  A word no table
// holds ends in "mente"/"ment" -> (PART_ADV, 0), or is a proper noun of the
// target side -> (PART_NOMPR, 0), else (0, 0).  `flex` is not read.
// `Rellamada` true (the cross call of the two look-ups) skips those two
// fallbacks; omitted it counts as false.
PartFlexio TrPart(std::string_view pal, int flex,
                  std::optional<bool> Rellamada = host::VBMissingArgument);
// The same for a target-language word: the run's cache of chosen
// translations first, then the form as written (no retries); the fallbacks
// as for TrPart, the proper noun asked of the source side.
PartFlexio TrPartVal(std::string_view pal, int flex,
                     std::optional<bool> Rellamada = host::VBMissingArgument);
// TrPartVal(pal, 0) is an adverb (PART_ADV in the low 8 bits), found without
// the source-side look-up of a proper noun, which gives no adverb: a test
// made of every word after a noun.
bool ReadsAsAdverb(std::string_view pal);

// As TrPart (one look-up, no retries, no proper-noun fallback), and a
// noun-or-adjective word is decided by its neighbours `pant` and `psig`: an
// adjective before a noun or after one, else a noun (PART_SUBSPREPA and
// PART_SUBSPERS for the two combined classes).
PartFlexio TrPartSubsAdj(std::string_view pal, std::string_view pant, std::string_view psig,
                         int flex);
// The target-side twin: the cache first; only "ment" makes an adverb; a
// noun, noun-or-adjective or adverb before the word also makes it an
// adjective.
PartFlexio TrPartValSubsAdj(std::string_view pal, std::string_view pant, std::string_view psig,
                            int flex);

// A source word classed exactly PART_ADV, or one written ending in
// "mente"/"ment" that the source forms do not hold as written.
bool TrEsAdv(std::string_view pal);
// The first stored reading of the target form (as written) has a lemma
// whose whole `Part` is PART_PREP.
bool TrEsPrepVal(std::string_view pal);
// The Catalan definite article for a target form by its first stored
// inflection: "l'" before a vowel or h in the singular, else "el " or
// "la "; "els " or "les " in the plural; "el " for an unstored form.
std::string TrDameArtFlex(std::string_view pal);
// "quin", "quina", "quins" or "quines" agreeing with a Spanish word; "quin"
// when the word has no gender and number or is unknown.
std::string TrDameQuin(std::string_view pal);

// SI when the proper noun at the cursor is to be translated: a roman numeral
// after it, "papa" before it, a title (sant, reina, verge...) among the four
// words before it, or "mare de déu" ending there.
bool TrVerNPro();
// Follows the place-name option: when `rmetabas` stands on the official
// name while `opttop` asks for the historical one, or the reverse, moves
// `rmetabas` (re-opened on the lemma key) to the first reading of the same
// source entry of the wanted kind, when there is one.
void TrVerTop();

// The inflection code `flexio` is a plural (the alternative plurals too).
bool IsPlural(int flexio);

}  // namespace zuntrad
