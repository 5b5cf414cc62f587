/*
 * Answers filtered questions about a word's verb reading, and keeps the last reading of the source
 * and of the target side in two separate sets of module variables. Both public queries run through
 * Consulta, which gets the variables as a Cache of references and the predicate that analyses the
 * word. An analysing call overwrites the cache; a comparing call tests what is there, so it has to
 * follow the analysis of the word it is about.
 */
#include "zuntrad/verb_types.h"

#include <vector>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "zungen/frame.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {

bool _TrVerTipoVbCas_esvb = false;
std::string _TrVerTipoVbCas_perspal;
std::int64_t _TrVerTipoVbCas_modelpal = 0;
std::int64_t _TrVerTipoVbCas_partepal = 0;
std::int64_t _TrVerTipoVbCas_tipovbpal = 0;
std::string _TrVerTipoVbCas_infpal;
bool _TrVerTipoVbVal_esvb = false;
std::string _TrVerTipoVbVal_perspal;
std::int64_t _TrVerTipoVbVal_modelpal = 0;
std::int64_t _TrVerTipoVbVal_partepal = 0;
std::int64_t _TrVerTipoVbVal_tipovbpal = 0;
std::string _TrVerTipoVbVal_infpal;

namespace {

// One query's cache: references to its six module variables.
struct Cache {
  bool& esvb;
  std::string& perspal;
  std::int64_t& modelpal;
  std::int64_t& partepal;
  std::int64_t& tipovbpal;
  std::string& infpal;
};

Cache CacheCas() {
  // Positional: the order must be that of Cache's members, since two texts or two numbers
  // exchanged would still compile.
  return {_TrVerTipoVbCas_esvb,     _TrVerTipoVbCas_perspal,   _TrVerTipoVbCas_modelpal,
          _TrVerTipoVbCas_partepal, _TrVerTipoVbCas_tipovbpal, _TrVerTipoVbCas_infpal};
}
Cache CacheVal() {
  return {_TrVerTipoVbVal_esvb,     _TrVerTipoVbVal_perspal,   _TrVerTipoVbVal_modelpal,
          _TrVerTipoVbVal_partepal, _TrVerTipoVbVal_tipovbpal, _TrVerTipoVbVal_infpal};
}

// The cached person code begins with the prefix, letter case aside; an empty
// prefix never matches.
bool Empieza(std::string_view pers, std::string_view prefijo) {
  if (prefijo.empty() || pers.size() < prefijo.size()) return false;
  for (std::size_t i = 0; i < prefijo.size(); ++i)
    if (host::UCaseChar(pers[i]) != host::UCaseChar(prefijo[i])) return false;
  return true;
}

bool Consulta(Cache c, bool (*predicado)(std::string_view, zungen::ByRef&), std::string_view pal,
              std::int64_t parteor, std::string_view p1, std::string_view p2, std::string_view p3,
              bool verp, std::int64_t maskgr, std::int64_t tipovb, int modo) {
  if (modo == host::TIPOVB_INICIAR || modo == host::TIPOVB_NORMAL) {
    // The cell is built in place and read back where the predicate left
    // it: each text is copied once each way.
    zungen::ByRef t;
    std::vector<host::Value>& v = t.tupla;
    v.reserve(5);
    v.emplace_back(c.perspal);
    v.emplace_back(c.modelpal);
    v.emplace_back(c.partepal);
    v.emplace_back(c.tipovbpal);
    v.emplace_back(c.infpal);
    // The cell goes in with the previous reading, and a predicate that answers NO leaves it so.
    // After a NO the texts and numbers are therefore still those of an earlier word, and esvb
    // alone tells that they do not count.
    c.esvb = predicado(pal, t);
    if (v.size() != 5) t.Unpack<5>();  // fails as the unpacking of another length does
    c.perspal = v[0].TextOr();
    c.modelpal = v[1].IntOr();
    c.partepal = v[2].IntOr();
    c.tipovbpal = v[3].IntOr();
    c.infpal = v[4].TextOr();
    if (modo == host::TIPOVB_INICIAR) return host::NO;
  }
  if (c.esvb != host::SI) return host::NO;
  if (parteor != 0 && parteor != c.partepal) return host::NO;
  // With three empty prefixes verp is ignored. Otherwise "PRI3" with p1 "pri" passes for SI and
  // fails for NO.
  if (!p1.empty() || !p2.empty() || !p3.empty()) {
    const bool alguno = Empieza(c.perspal, p1) || Empieza(c.perspal, p2) || Empieza(c.perspal, p3);
    if (alguno != (verp == host::SI)) return host::NO;
  }
  // A TipoVb of 6 with mask 4 leaves 4, so tipovb 4 passes and 0 fails. With mask 0 tipovb is not
  // read.
  if (maskgr != 0 && (c.tipovbpal & maskgr) != tipovb) return host::NO;
  return host::SI;
}

}  // namespace

bool TrVerTipoVbCas(std::string_view pal, std::int64_t parteor, std::string_view p1,
                    std::string_view p2, std::string_view p3, bool verp, std::int64_t maskgr,
                    std::int64_t tipovb, int modo) {
  return Consulta(CacheCas(), TrEsVb, pal, parteor, p1, p2, p3, verp, maskgr, tipovb, modo);
}

bool TrVerTipoVbVal(std::string_view pal, std::int64_t parteor, std::string_view p1,
                    std::string_view p2, std::string_view p3, bool verp, std::int64_t maskgr,
                    std::int64_t tipovb, int modo) {
  return Consulta(CacheVal(), TrEsVbVal, pal, parteor, p1, p2, p3, verp, maskgr, tipovb, modo);
}

void ForgetVerbQueries() {
  // The members are references, so writing through a const Cache still reaches the module
  // variables. The infinitive must go too, because TrEsVbVal takes a reading of another lemma only
  // while it is "".
  for (const Cache& c : {CacheCas(), CacheVal()}) {
    c.esvb = false;
    c.perspal.clear();
    c.modelpal = 0;
    c.partepal = 0;
    c.tipovbpal = 0;
    c.infpal.clear();
  }
}

}  // namespace zuntrad
