// Diminutives, augmentatives and superlatives derived from their base: the
// Spanish suffix table, the split of a Spanish word into a known base and a
// suffix, and the Catalan join with the respelling at the joint.
#pragma once

#include <string>
#include <string_view>

namespace zuntrad {

// A Spanish suffix's group (SUF_MF_CONS, SUF_M_VOCAL or SUF_F_VOCAL; NO when
// the suffix is not in the table) and the Catalan suffix replacing it.
struct SufGrupo {
  int grupo = 0;
  std::string_view sufval;
  friend bool operator==(const SufGrupo&, const SufGrupo&) = default;
};

// The suffix table by the lower-cased `sufcas` (casitas: "itas" ->
// (SUF_F_VOCAL, "etes")); (NO, "") for any other text.  `sufval` is not read.
SufGrupo TrSufGrupoCas(std::string_view sufcas, std::string_view sufval);

// A split of a Spanish dictionary form: whether a known base was found, the
// base as sought (casitas -> "casa"), the Spanish suffix as written and the
// Catalan suffix.
struct SufSplit {
  bool found = false;
  std::string palbas, sufcas, sufval;
  friend bool operator==(const SufSplit&, const SufSplit&) = default;
};

// Splits `pal` into a base that is a source form and a suffix of the table,
// the shortest suffix first (the base keeps at least one letter).  The base
// is rebuilt by the suffix's group: as cut, then with "z" (SUF_MF_CONS:
// lucecita -> luz); with "o", "qu"/"gu" becoming "co"/"go", then the cut base
// with "e" (SUF_M_VOCAL: poquito -> poco, cochecito -> coche); with "a",
// "qu"/"gu" becoming "ca"/"ga" (SUF_F_VOCAL: amiguita -> amiga).  A word of
// fewer than 3 characters is not split and gives back (NO, `palbas`,
// `sufcas`, `sufval`) untouched; a word without a split gives NO and the last
// split tried.  Re-opens `roriflex` on the source forms and leaves it on the
// last base sought.
SufSplit TrSufSepararCas(std::string_view pal, std::string_view palbas, std::string_view sufcas,
                         std::string_view sufval);

// The Catalan base form `palval` joined to the Catalan suffix `sufval`, with
// Catalan spelling at the joint: casa + eta -> caseta, boca -> boqueta,
// aigua -> aigüeta, plaça -> placeta, platja -> platgeta, amic (amiga) ->
// amiguet, poc (poca) -> poquet / pocàs, banc -> banquet / bancàs, roig ->
// roget / rojassa, llarg -> llarguet, gos (gossos) -> gosset, nebot (neboda)
// -> nebodet, camió -> camionet, braç -> bracet / braçàs.  The base loses its
// accents, but the diaeresis of "gü" and "qü" stays while a front vowel
// follows it.  The lemma's other forms (feminine singular, masculine plural)
// are looked up under the `IdMeta` of the current `rmetaflex` row, which must
// stand on the base's target form; without a current row they count as
// missing.  Does not move `rmetaflex`.
std::string TrSufJuntarVal(std::string_view palval, std::string_view sufval);

}  // namespace zuntrad
