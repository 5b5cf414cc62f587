#include "zuncorr/warnings.h"

#include "host/constants.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/option_checks.h"
#include "zuncorr/records.h"
#include "zungen/warnings.h"

namespace zuncorr {

using host::lspals;
using host::zungl;

namespace {

// Sets the message and the word in question and asks the host to show them.
void Mostrar(std::string_view pal, std::string_view mensaje) {
  zungl.lb_mens = host::Trim(mensaje).empty() ? std::string(kMensajePorDefecto) : std::string(mensaje);
  zungl.tx_palerr = std::string(pal);
  lspals.PrAuCtvShow();
}

void Anadir(std::string_view alternativa) {
  std::string entry = zungen::NumEnLista();
  entry += alternativa;
  zungl.ls_alt.push_back(std::move(entry));
}

// The lemma index named by `idbas`; none for a name without an index.
Db* IndiceLemas(std::string_view idbas) {
  if (idbas == "IdOri") return zungl.bd_metabas_IdOri;
  if (idbas == "IdMeta") return zungl.bd_metabas_IdMeta;
  return nullptr;
}

// The inflection of the same number in the other gender, FLX_NO for one
// without gender: a translation of the other gender has its forms there
// (rato, masculine: estona; vivienda, feminine: habitatge).
int OtroGenero(int flex) {
  switch (flex) {
    case host::FLX_MSIN: return host::FLX_FSIN;
    case host::FLX_FSIN: return host::FLX_MSIN;
    case host::FLX_MPLU: return host::FLX_FPLU;
    case host::FLX_FPLU: return host::FLX_MPLU;
    default: return host::FLX_NO;
  }
}

std::string TextoRecortado(const host::Value& v) {
  return v.IsText() ? host::Trim(v.Text()) : std::string();
}

}  // namespace

void CoAltPalabra(std::string_view pal, std::string_view alternativa) {
  if (zungl.funcorract != host::CORR_USO_MAYUSCULAS && VerMayuscula(alternativa) == host::TL_TODOMINUS)
    Anadir(PonMayuscula(alternativa, VerMayuscula(pal)));
  else
    Anadir(alternativa);
}

void AvisoGeneral(std::string_view pal, std::string_view mensaje, std::string_view alternativa) {
  std::string_view resto = alternativa;
  for (std::size_t at; (at = resto.find('|')) != std::string_view::npos; resto.remove_prefix(at + 1))
    CoAltPalabra(pal, host::Trim(resto.substr(0, at)));
  if (!alternativa.empty()) CoAltPalabra(pal, alternativa.size() == resto.size() ? resto : host::Trim(resto));
  Mostrar(pal, mensaje);
}

void MarkFinding(std::string_view check, int code, long from, long words) {
  zungl.finding = {host::lspals.ipa + from, words, std::string(check), code};
}

void CoAvisoPalNoReconocida(std::string_view pal, std::string_view mensaje, std::string_view idbas,
                            long long Id, int flex) {
  if (zungl.ctvmodocorrtrad == host::CTV_ESTRAD) return;
  zungen::RSet& lemas = Shared(zungl.rmetabas);
  zungen::RSet& formas = Shared(zungl.rmetaflex);
  // "IdErr" has no index among the open tables: such a warning offers no
  // alternatives rather than reading whatever table rmetabas stood on.
  Db* indice = IndiceLemas(idbas);
  if (indice != nullptr) {
    lemas.Open(indice);
    formas.Open(zungl.bd_metaflex_IdMetaFlex);
    lemas.Select({Id});
    for (const host::Row& fila : lemas.t) {
      lemas.f = fila;
      lemas.eof = false;
      formas.Seek({lemas("IdMeta"), flex});
      // Only a form of exactly this lemma and inflection, or, for a lemma
      // of the other gender, of its inflection in the same number: the row
      // after it belongs to another lemma or inflection.
      if (formas.eof || formas.noesta) {
        const int otro = OtroGenero(flex);
        if (otro == host::FLX_NO) continue;
        formas.Seek({lemas("IdMeta"), otro});
        if (formas.eof || formas.noesta) continue;
      }
      // A lemma written with either accent takes the one the options want
      // (inglés: anglès, or anglés with the acute accents); a verb's forms
      // keep theirs.
      const std::string veu(formas("Veu").TextOr());
      const bool verbo = (lemas("Part").IntOr(0) & host::PART_VERB) == host::PART_VERB;
      Anadir(MontarPalAlt(IsTrue(lemas("DobleAcc")) && !verbo ? AcentoDeLasOpciones(veu) : veu));
    }
  }
  Mostrar(pal, mensaje);
}

void CoAltDobleteSemantico(std::string_view pal, std::string_view acla) {
  Anadir(host::Trim(pal) + " [" + host::Trim(acla) + "]");
}

std::string CoAltAclara(const host::Value& Acla1, const host::Value& Acla2) {
  const std::string a = TextoRecortado(Acla1);
  const std::string b = TextoRecortado(Acla2);
  if (!a.empty() && !b.empty()) return a + ", " + b;
  return a.empty() ? b : a;
}

}  // namespace zuncorr
