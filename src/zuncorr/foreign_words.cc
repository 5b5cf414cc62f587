#include "zuncorr/foreign_words.h"

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "host/wordlist.h"
#include "zuncorr/warnings.h"
#include "zungen/rset.h"

namespace zuncorr {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;
using zungen::RSet;

namespace {

// The marks that count as quotation marks round a word, by code: the
// apostrophe, the double quote, the single quotation marks 145 and 146, the
// low double mark 132, the guillemets 171 and 187, and 188.  A neighbour
// counts when its whole text occurs in this text.
constexpr std::string_view kComillas = "'\"\x91\x92\x84\xAB\xBB\xBC";
static_assert(kComillas.size() == 8);

bool EsComilla(std::string_view vecino) { return !vecino.empty() && kComillas.find(vecino) != std::string_view::npos; }

// The italic mark of the text round the current word: that of the nearest of
// the two words before it that is no unadapted foreign word.
bool ContextoItalico() {
  for (long k = 1; k <= 2; ++k) {
    const long i = lspals.ipa - k;
    if (i < 0) break;
    const zunfr::infopal& r = lspals.colTx[static_cast<std::size_t>(i)];
    if (CoReMotsEstrTipo(r.paldic) == SI) return r.italica == 1;
  }
  return NO;
}

bool Avisar(std::string_view mensaje, std::string_view mostrado, int codigo, int fin, int numpals,
            std::string corr) {
  zungl.sustfrfin = fin;
  zungl.sustfrnumpals = numpals;
  zungl.sustfrcorr = std::move(corr);
  if (codigo == host::CORR_MOTESTR) zungl.funcorract = codigo;
  MarkFinding("CoReMotsEstr", codigo, fin - numpals + 1, numpals);
  AvisoGeneral(mostrado, mensaje, zungl.sustfrcorr);
  return NO;
}

}  // namespace

bool CoReMotsEstrTipo(std::string_view pal) {
  RSet form(zungl.bd_metaflex_Veu);
  form.Seek({pal});
  if (form.noesta) return host::SI;
  RSet lemma(zungl.bd_metabas_IdMeta);
  lemma.Seek({form("IdMeta")});
  if (lemma.noesta || lemma("Part").IntOr() != host::PART_MOTESTR) return host::SI;
  RSet source(zungl.bd_oriflex_IdOriFlex);
  source.Seek({lemma("IdOri"), 0});
  if (source.noesta) return host::SI;
  const bool same = host::Trim(source("VeuOri").TextOr()) == host::Trim(form("Veu").TextOr());
  return same ? host::NO : host::SI;
}

bool CoReMotsEstr() {
  zungl.sustfrnumpals = 0;
  zungl.sustfrcorr.clear();
  const bool contexto = ContextoItalico();
  const std::string& w = zungl.paltext(0);
  const std::string& p = zungl.paltext(-1);
  const std::string& n = zungl.paltext(1);
  const bool entre_comillas = EsComilla(p) && EsComilla(n);
  const bool italica = lspals.colTx.at(static_cast<std::size_t>(lspals.ipa)).italica == 1;
  if (CoReMotsEstrTipo(zungl.paldic(0)) == SI) {  // adapted, or not in the dictionary
    if (entre_comillas)
      return Avisar("Estrangerisme (llevar cometes)", p + w + n, host::CORR_REGLAS, 1, 3, w);
    if (italica != contexto) return Avisar("Estrangerisme (llevar cursiva)", w, host::CORR_MOTESTR, 0, 1, w);
    return SI;
  }
  if (contexto == NO) {
    if (!italica && !entre_comillas)
      return Avisar("Estrangerisme no adaptat (posar cursiva)", w, host::CORR_MOTESTR, 0, 1, w);
    return SI;
  }
  if (!entre_comillas)
    return Avisar("Estrangerisme no adaptat (posar entre cometes)", w, host::CORR_REGLAS, 0, 1,
                  "\x91" + w + "\x92");
  return SI;
}

}  // namespace zuncorr
