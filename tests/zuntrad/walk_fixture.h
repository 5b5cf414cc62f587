// The Catalan words of the checking-during-translation tests and benchmark.
#pragma once

#include <string_view>

namespace zuntrad {

// Catalan words, as a translation writes them: nouns marked for the
// agreement check (escola and home elide their article, casa does not),
// adjectives, articles, a contraction, prepositions, a conjunction and two
// demonstratives.
inline constexpr std::string_view kWalkMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1, 'ApostrofLa': 0, 'ApostrofDe': 1}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1, 'ApostrofLa': 1, 'ApostrofDe': 1}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1, 'ApostrofLa': 0, 'ApostrofDe': 1}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1, 'ApostrofLa': 0, 'ApostrofDe': 1}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_ART}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_CONJ}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_CONTR}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_DET}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_DET}
)";
// The inflected spellings of the lemmas in kWalkMetaBas, joined by IdMeta, so a new lemma needs a
// row there and at least one here. No spelling occurs twice, which means a word found by its Veu
// has one reading; a second row with the same Veu would make the walk ambiguous. The adjectives
// and the article hold all four inflections, because agreement picks the row of the noun's Flexio:
// for cases (FLX_FPLU), bonic (IdMeta 5) gives boniques and el (IdMeta 7) gives les. Words without
// gender or number have Flexio 0. Lemma 4 has no plural row, and 11 to 13 only FLX_MSIN.
inline constexpr std::string_view kWalkMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'escola'}
{'IdMeta': 2, 'Flexio': FLX_FPLU, 'Veu': 'escoles'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'mercat'}
{'IdMeta': 3, 'Flexio': FLX_MPLU, 'Veu': 'mercats'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'home'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'bonic'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'bonica'}
{'IdMeta': 5, 'Flexio': FLX_MPLU, 'Veu': 'bonics'}
{'IdMeta': 5, 'Flexio': FLX_FPLU, 'Veu': 'boniques'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'nou'}
{'IdMeta': 6, 'Flexio': FLX_FSIN, 'Veu': 'nova'}
{'IdMeta': 6, 'Flexio': FLX_MPLU, 'Veu': 'nous'}
{'IdMeta': 6, 'Flexio': FLX_FPLU, 'Veu': 'noves'}
{'IdMeta': 7, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 7, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 7, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 7, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 8, 'Flexio': 0, 'Veu': 'i'}
{'IdMeta': 9, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 11, 'Flexio': FLX_MSIN, 'Veu': 'al'}
{'IdMeta': 12, 'Flexio': FLX_MSIN, 'Veu': 'aquest'}
{'IdMeta': 13, 'Flexio': FLX_MSIN, 'Veu': 'este'}
)";

}  // namespace zuntrad
