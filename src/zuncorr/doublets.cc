#include "zuncorr/doublets.h"

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zungen/catalog.h"
#include "zungen/rset.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;
using zungen::RSet;

namespace {

constexpr std::string_view kAdverbio = "ment";

// The parts of the written verb that every member's form carries: from the
// first hyphen on (dona-li), else an elided pronoun in front (m'estima) or
// one after an apostrophe further on (porta'n).
struct Portados {
  std::string prefijo, sufijo;
};
Portados PartesPortadas(const std::string& pal) {
  Portados p;
  if (const std::size_t guion = pal.find('-'); guion != std::string::npos) {
    p.sufijo = pal.substr(guion);
  } else if (const std::size_t apos = pal.find('\''); apos != std::string::npos) {
    if (apos < pal.size() / 2)
      p.prefijo = pal.substr(0, apos + 1);
    else
      p.sufijo = pal.substr(apos);
  }
  return p;
}

// The members of the word's group other than the word, each in the word's
// inflection or person.
class Miembros {
 public:
  Miembros(const VbLecturas* lecturas, Portados portados, std::string adverbio)
      : lecturas_(lecturas), portados_(std::move(portados)), adverbio_(std::move(adverbio)) {
    modelos_.Index({zungen::kModelWidth, zungen::kPersonaWidth});
  }

  void Ofrecer(const host::Value& id, std::string_view glosa) {
    if (lecturas_ == nullptr)
      PorFlexion(id, glosa);
    else
      PorPersona(id, glosa);
  }

 private:
  // A noun or adjective: the member in the word's inflection, else in the
  // partner inflection (the other gender of the number), else its base form.
  void PorFlexion(const host::Value& id, std::string_view glosa) {
    const long flexio = Column(zungl.rmetaflex, "Flexio").IntOr(0);
    formas_.Seek({id, flexio});
    if (formas_.noesta) formas_.Seek({id, flexio % 2 != 0 ? flexio + 1 : flexio - 1});
    if (formas_.noesta) formas_.Seek({id, 0});
    if (formas_.noesta) return;
    const std::string veu(formas_("Veu").TextOr(""));
    if (CoDoblSemNoRepe(veu, lista_) == SI) CoAltDobleteSemantico(MontarPalAlt(veu + adverbio_), glosa);
  }

  // A verb: the member conjugated in each reading of the word's own model.
  void PorPersona(const host::Value& id, std::string_view glosa) {
    const long modelo_palabra = Column(zungl.rmetabas, "ModelVb").IntOr(0);
    for (std::size_t i = 0; i < lecturas_->modelo.size() && lecturas_->modelo[i] != 0; ++i) {
      if (lecturas_->modelo[i] != modelo_palabra) continue;
      formas_.Seek({id, 0});
      if (formas_.noesta) continue;
      lemas_.Seek({id});
      if (lemas_.noesta) continue;
      const long modelo = lemas_("ModelVb").IntOr(0);
      modelos_.Seek({modelo, host::VB_INF});
      if (modelos_.noesta) continue;
      const std::string infinitivo = host::Trim(formas_("Veu").TextOr(""));
      const std::size_t terminf = host::Trim(modelos_("Termin").TextOr("")).size();
      const std::string raiz = infinitivo.substr(0, infinitivo.size() - std::min(terminf, infinitivo.size()));
      modelos_.Seek({modelo, lecturas_->pers[i]});
      if (modelos_.noesta) continue;
      const std::string forma = portados_.prefijo + raiz + host::Trim(modelos_("Termin").TextOr("")) + portados_.sufijo;
      if (CoDoblSemNoRepe(forma, lista_) == SI) CoAltDobleteSemantico(MontarPalAlt(forma + adverbio_), glosa);
    }
  }

  const VbLecturas* lecturas_;
  const Portados portados_;
  const std::string adverbio_;
  std::string lista_;  // the members' forms offered so far
  RSet formas_{zungl.bd_metaflex_IdMetaFlex};
  RSet lemas_{zungl.bd_metabas_IdMeta};
  RSet modelos_{zungl.bd_vbmodmeta_ModelPersona};
};

}  // namespace

bool CoDoblSemNoRepe(std::string_view pal, std::string& Lista) {
  const std::string buscada = ":" + std::string(pal) + ":";
  if ((":" + Lista).find(buscada) != std::string::npos) return NO;
  Lista += std::string(pal) + ":";
  return SI;
}

bool CoDobleteSemantico() {
  zungl.funcorract = host::CORR_DOBLETE_SEMANTICO;
  const bool verbo = (Column(zungl.rmetabas, "Part").IntOr(0) & 255) == host::PART_VERB;
  VbLecturas lecturas;
  Portados portados;
  if (verbo) {
    CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(0), lecturas);
    portados = PartesPortadas(zungl.paltext(0));
  }
  RSet& doblsem = Shared(zungl.rmetadoblsem);
  doblsem.Open(zungl.bd_metadoblsem_IdMeta);
  const host::Value id = Column(zungl.rmetabas, "IdMeta");
  doblsem.Seek({id});
  if (doblsem.noesta) return SI;
  if (zungl.ctvmodocorrtrad != host::CTV_ESTRAD && !IsTrue(doblsem("MostrarEnCorr"))) return SI;
  const host::Value grupo = doblsem("IdDoblSem");
  CoAltDobleteSemantico(MontarPalAlt(zungl.paldic(0)), doblsem("Descripcio").TextOr(""));

  // An adverb in -ment recognised on its base (ràpidament on ràpid) takes the
  // ending on every member.
  std::string adverbio;
  if (zungl.paldic(0).ends_with(kAdverbio)) {
    RSet formas(zungl.bd_metaflex_Veu);
    formas.Seek({zungl.paldic(0)});
    if (formas.noesta) adverbio = kAdverbio;
  }

  // The group's rows, in ascending IdMeta.
  doblsem.Open(zungl.bd_metadoblsem_IdDoblSem);
  doblsem.Select({grupo});
  doblsem.Sort("IdMeta");
  Miembros miembros(verbo ? &lecturas : nullptr, portados, adverbio);
  for (const host::Row& row : doblsem.t) {
    const host::Value* miembro = row.Find("IdMeta");
    if (miembro == nullptr || *miembro == id) continue;
    const host::Value* glosa = row.Find("Descripcio");
    miembros.Ofrecer(*miembro, glosa == nullptr ? "" : glosa->TextOr(""));
  }

  if (zungl.ctvmodocorrtrad == host::CTV_ESCORR) {
    MarkFinding("CoDobleteSemantico", host::CORR_DOBLETE_SEMANTICO);
    AvisoGeneral(zungl.paltext(0), "Doblet semàntic", "");
  }
  return NO;
}

}  // namespace zuncorr
