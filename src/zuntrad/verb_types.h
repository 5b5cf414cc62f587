// Verb-type queries: is a word a verb form that passes up to three filters
// (its whole `Part`, the beginning of its person code, one verb-type group of
// `TipoVb`)?  Each query keeps its last analysis, so that one analysis serves
// several tests: analyse with TIPOVB_INICIAR or TIPOVB_NORMAL, then ask with
// TIPOVB_COMPR, which does not look at `pal`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zuntrad {

// Source side of the active direction (through TrEsVb).
//   parteor  0, or the whole `Part` required
//   p1..p3   person-code prefixes ("" leaves a slot empty), compared in
//            upper case
//   verp     SI: the person code begins with one of them; NO: with none
//   maskgr   a verb-group mask (VB_GR1_MASK ...), 0 for no group test
//   tipovb   the value TipoVb & maskgr must equal
//   modo     TIPOVB_INICIAR (analyse, answer NO), TIPOVB_NORMAL (analyse and
//            test), TIPOVB_COMPR (test the last analysis)
bool TrVerTipoVbCas(std::string_view pal, std::int64_t parteor, std::string_view p1,
                    std::string_view p2, std::string_view p3, bool verp, std::int64_t maskgr,
                    std::int64_t tipovb, int modo);
// Target side of the active direction (through TrEsVbVal), with its own
// cache.
bool TrVerTipoVbVal(std::string_view pal, std::int64_t parteor, std::string_view p1,
                    std::string_view p2, std::string_view p3, bool verp, std::int64_t maskgr,
                    std::int64_t tipovb, int modo);

// The module variables of the two caches: the last analysis of each query.
extern bool _TrVerTipoVbCas_esvb;
extern std::string _TrVerTipoVbCas_perspal;
extern std::int64_t _TrVerTipoVbCas_modelpal;
extern std::int64_t _TrVerTipoVbCas_partepal;
extern std::int64_t _TrVerTipoVbCas_tipovbpal;
extern std::string _TrVerTipoVbCas_infpal;
extern bool _TrVerTipoVbVal_esvb;
extern std::string _TrVerTipoVbVal_perspal;
extern std::int64_t _TrVerTipoVbVal_modelpal;
extern std::int64_t _TrVerTipoVbVal_partepal;
extern std::int64_t _TrVerTipoVbVal_tipovbpal;
extern std::string _TrVerTipoVbVal_infpal;

// Empties both caches: a translation run starts with no analysis of an
// earlier document's words (a verb's analysis reads the last one's
// infinitive).
void ForgetVerbQueries();

}  // namespace zuntrad
