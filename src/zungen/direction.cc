#include "zungen/direction.h"

#include <algorithm>
#include <memory>
#include <string>

#include "host/errors.h"
#include "host/zungl.h"
#include "zungen/catalog.h"
#include "zungen/rset.h"

namespace zungen {
namespace {

using Handle = Db* host::Zungl::*;
using Z = host::Zungl;

// A direction-neutral handle and the table it names in each direction.
struct NeutralHandle {
  Handle neutral;
  Handle casval;  // Spanish to Catalan
  Handle valcas;  // Catalan to Spanish
};

// The verb-model tables exist once, in the `d_` set, for both directions: the
// neutral names say the role (source or target language), not the language.
// The user's accepted words serve both directions; their translations do not.
constexpr NeutralHandle kNeutralHandles[] = {
    {&Z::bd_oriflex_IdOriFlex, &Z::bd_d_oriflex_IdOriFlex, &Z::bd_i_oriflex_IdOriFlex},
    {&Z::bd_oriflex_VeuOri, &Z::bd_d_oriflex_VeuOri, &Z::bd_i_oriflex_VeuOri},
    {&Z::bd_metabas_IdMeta, &Z::bd_d_metabas_IdMeta, &Z::bd_i_metabas_IdMeta},
    {&Z::bd_metabas_IdOri, &Z::bd_d_metabas_IdOri, &Z::bd_i_metabas_IdOri},
    {&Z::bd_metaflex_IdMetaFlex, &Z::bd_d_metaflex_IdMetaFlex, &Z::bd_i_metaflex_IdMetaFlex},
    {&Z::bd_metaflex_Veu, &Z::bd_d_metaflex_Veu, &Z::bd_i_metaflex_Veu},
    {&Z::bd_metasin_IdMeta, &Z::bd_d_metasin_IdMeta, &Z::bd_i_metasin_IdMeta},
    {&Z::bd_metasin_IdSin, &Z::bd_d_metasin_IdSin, &Z::bd_i_metasin_IdSin},
    {&Z::bd_metadoblsem_IdMeta, &Z::bd_d_metadoblsem_IdMeta, &Z::bd_i_metadoblsem_IdMeta},
    {&Z::bd_metadoblsem_IdDoblSem, &Z::bd_d_metadoblsem_IdDoblSem, &Z::bd_i_metadoblsem_IdDoblSem},
    {&Z::bd_motserr_VeuErr, &Z::bd_d_motserr_VeuErr, &Z::bd_i_motserr_VeuErr},
    {&Z::bd_sepsil_IdMetaFlex, &Z::bd_d_sepsil_IdMetaFlex, &Z::bd_i_sepsil_IdMetaFlex},
    {&Z::bd_pron_VeuPos, &Z::bd_d_pron_VeuPos, &Z::bd_i_pron_VeuPos},
    {&Z::bd_pronerr_VeuPos, &Z::bd_d_pronerr_VeuPos, &Z::bd_i_pronerr_VeuPos},
    {&Z::bd_frfetes_IdOri, &Z::bd_d_frfetes_IdOri, &Z::bd_i_frfetes_IdOri},
    {&Z::bd_vbmodori_ModelPersona, &Z::bd_d_vbmodcas_ModelPersona, &Z::bd_d_vbmodval_ModelPersona},
    {&Z::bd_vbmodori_Termin, &Z::bd_d_vbmodcas_Termin, &Z::bd_d_vbmodval_Termin},
    {&Z::bd_vbmodmeta_ModelPersona, &Z::bd_d_vbmodval_ModelPersona, &Z::bd_d_vbmodcas_ModelPersona},
    {&Z::bd_vbmodmeta_Termin, &Z::bd_d_vbmodval_Termin, &Z::bd_d_vbmodcas_Termin},
    {&Z::bd_padubt_PaClau, &Z::bd_d_padubt_PaClau, &Z::bd_i_padubt_PaClau},
    {&Z::bd_pacorrec_PaClauRegla, &Z::bd_d_pacorrec_PaClauRegla, &Z::bd_i_pacorrec_PaClauRegla},
    {&Z::bd_padubtaquest_PaClau, &Z::bd_d_padubtaquest_PaClau, &Z::bd_i_padubtaquest_PaClau},
    {&Z::bd_regles_PaClauRegla, &Z::bd_d_regles_PaClauRegla, &Z::bd_i_regles_PaClauRegla},
    {&Z::bd_vbdubt_PaClau, &Z::bd_d_vbdubt_PaClau, &Z::bd_i_vbdubt_PaClau},
    {&Z::bd_personal_VeuPersonal, &Z::bd_p_personal_VeuPersonal, &Z::bd_p_personal_VeuPersonal},
    {&Z::bd_personaltrad_VeuOri, &Z::bd_p_personaltrad_VeuOri, &Z::bd_p_personaltradi_VeuOri},
    {&Z::bd_temporal_VeuTemporal, &Z::bd_p_temporal_VeuTemporal, &Z::bd_p_temporal_VeuTemporal},
    {&Z::bd_temporaltrad_VeuOri, &Z::bd_p_temporaltrad_VeuOri, &Z::bd_p_temporaltradi_VeuOri},
};
static_assert(std::size(kNeutralHandles) == 28);

// A shared record set and the neutral handle it is re-opened on.
struct SharedSet {
  std::string_view name;
  std::shared_ptr<RSet> host::Zungl::*rs;
  Handle on;
  bool verb_model;  // keyed ModelPersona: model number in 3 digits, person code in 8
};

constexpr SharedSet kSharedSets[] = {
    {"roriflex", &Z::roriflex, &Z::bd_oriflex_VeuOri, false},
    {"rmetabas", &Z::rmetabas, &Z::bd_metabas_IdOri, false},
    {"rmetaflex", &Z::rmetaflex, &Z::bd_metaflex_IdMetaFlex, false},
    {"rmetasin", &Z::rmetasin, &Z::bd_metasin_IdMeta, false},
    {"rmetadoblsem", &Z::rmetadoblsem, &Z::bd_metadoblsem_IdMeta, false},
    {"rmotserr", &Z::rmotserr, &Z::bd_motserr_VeuErr, false},
    {"rsepsil", &Z::rsepsil, &Z::bd_sepsil_IdMetaFlex, false},
    {"rpron", &Z::rpron, &Z::bd_pron_VeuPos, false},
    {"rpronerr", &Z::rpronerr, &Z::bd_pronerr_VeuPos, false},
    {"rfrfetes", &Z::rfrfetes, &Z::bd_frfetes_IdOri, false},
    {"rvbmodori", &Z::rvbmodori, &Z::bd_vbmodori_ModelPersona, true},
    {"rvbmodmeta", &Z::rvbmodmeta, &Z::bd_vbmodmeta_ModelPersona, true},
    {"rpersonal", &Z::rpersonal, &Z::bd_personal_VeuPersonal, false},
    {"rpersonaltrad", &Z::rpersonaltrad, &Z::bd_personaltrad_VeuOri, false},
    {"rtemporal", &Z::rtemporal, &Z::bd_temporal_VeuTemporal, false},
    {"rtemporaltrad", &Z::rtemporaltrad, &Z::bd_temporaltrad_VeuOri, false},
};
static_assert(std::size(kSharedSets) == 16);

constexpr std::string_view kVbModCas = "vbmodcas";

std::string NameOf(Handle h) {
  const auto it = std::ranges::find(kTables, h, &TableEntry::handle);
  return it == kTables.end() ? "a table" : "bd_" + std::string(it->name);
}

// Opens each shared record set on its neutral handle, on no row, the verb
// model ones with their key widths.
void OpenSharedRecordSets() {
  host::Zungl& z = host::zungl;
  for (const SharedSet& s : kSharedSets) {
    RSet* rs = (z.*s.rs).get();
    if (rs == nullptr) throw host::AttributeError("the shared record set " + std::string(s.name) + " does not exist");
    rs->Open(z.*s.on);
    if (s.verb_model) rs->Index({kModelWidth, kPersonaWidth});
  }
}

}  // namespace

void BdClone(std::string_view dtr) {
  host::Zungl& z = host::zungl;
  if (dtr == z.dtractual) return;
  const bool valcas = dtr == z.dtrvalcas;
  z.caches.ForgetDirection();  // read through the handles about to change
  if (valcas) {
    z.tbvbmodori = z.tbvbmodval;
    z.tbvbmodmeta = kVbModCas;
  } else {
    z.tbvbmodori = kVbModCas;
    z.tbvbmodmeta = z.tbvbmodval;
  }
  for (const NeutralHandle& n : kNeutralHandles) {
    const Handle from = valcas ? n.valcas : n.casval;
    if (z.*from == nullptr) throw host::AttributeError(NameOf(from) + " is not open: AbrirBd has not run");
    z.*n.neutral = z.*from;
  }
  OpenSharedRecordSets();
  // Recorded last: after a failure the next call switches again.
  z.dtractual = dtr;
}

void ReopenSharedRecordSets() {
  host::Zungl& z = host::zungl;
  if (z.dtractual.empty()) return;
  for (const SharedSet& s : kSharedSets)
    if (z.*s.rs == nullptr || z.*s.on == nullptr) return;
  OpenSharedRecordSets();
}

void CreateSharedRecordSets() {
  for (const SharedSet& s : kSharedSets) host::zungl.*s.rs = std::make_shared<RSet>();
}

}  // namespace zungen
