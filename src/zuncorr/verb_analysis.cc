#include "zuncorr/verb_analysis.h"

#include <optional>
#include <vector>

#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/recognition.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/word_keys.h"
#include "zungen/catalog.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/warnings.h"

namespace zuncorr {
namespace {

using host::zungl;
using zungen::RSet;

// Key widths of the verb-model rows (model, person) and of the ending index.
const zungen::Widths kModelPersona{3, 8};
const zungen::Widths kTermin{15};

// A cut of the word that the ending index knows for some model and person.
struct Candidato {
  int modelo;
  std::string pers;
  std::size_t corte;  // the stem is the word's first `corte` characters
};

int Modelo(const host::Row& row) {
  const host::Value* v = row.Find("Model");
  if (v == nullptr) return 0;
  if (v->IsInt()) return static_cast<int>(v->Int());
  return static_cast<int>(host::Val(v->TextOr()));
}

std::string Reemplaza(std::string_view s, std::string_view de, std::string_view a) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, de.size(), de) == 0) {
      out += a;
      i += de.size();
    } else {
      out += s[i++];
    }
  }
  return out;
}

// The look-ups of one analysis: the model table and the tables that confirm
// an infinitive, with what the call has already asked of them (a model's
// infinitive ending, an infinitive of a model), since several persons of one
// model share an infinitive.
class Confirmador {
 public:
  Confirmador(Db* model_persona, bool lado_origen) : lado_origen_(lado_origen) {
    modelos_.Open(model_persona);
    modelos_.Index(kModelPersona);
  }

  // The model's infinitive ending, trimmed; nullopt when the model has no
  // infinitive row.
  std::optional<std::string> TermInf(int modelo) {
    for (const auto& [m, t] : terminf_)
      if (m == modelo) return t;
    modelos_.Seek({modelo, host::VB_INF});
    std::optional<std::string> t;
    if (!modelos_.noesta) t = host::Trim(zungen::Text(modelos_, "Termin"));
    terminf_.emplace_back(modelo, t);
    return t;
  }

  // Whether stem + infinitive ending is a dictionary verb of the model; on
  // the source side an infinitive ending with "è" is retried with "é", and
  // `terminf` then holds the ending that was confirmed.
  bool Confirma(int modelo, std::string_view raiz, std::string& terminf) {
    std::string inf(raiz);
    inf += terminf;
    for (const Confirmado& c : hechos_)
      if (c.modelo == modelo && c.inf == inf) {
        terminf = c.terminf;
        return c.ok;
      }
    Confirmado c{modelo, inf, terminf, false};
    if (lado_origen_) {
      AbreTablas(zungl.bd_oriflex_VeuOri, zungl.bd_metabas_IdOri);
      bool hay = SeekPalabra(formas_, inf, "VeuOri");
      if (!hay && terminf.find("è") != std::string::npos) {
        c.terminf = Reemplaza(terminf, "è", "é");
        hay = SeekPalabra(formas_, std::string(raiz) + c.terminf, "VeuOri");
      }
      c.ok = hay && LemaOrigen(modelo);
    } else {
      AbreTablas(zungl.bd_metaflex_Veu, zungl.bd_metabas_IdMeta);
      c.ok = LemaDestino(modelo, inf);
    }
    terminf = c.terminf;
    hechos_.push_back(std::move(c));
    return hechos_.back().ok;
  }

 private:
  struct Confirmado {
    int modelo;
    std::string inf;
    std::string terminf;
    bool ok;
  };

  void AbreTablas(Db* formas, Db* lemas) {
    if (abiertas_) return;
    formas_.Open(formas);
    lemas_.Open(lemas);
    abiertas_ = true;
  }

  // The lemma rows of the form found: a verb row of the model.
  bool LemaOrigen(int modelo) {
    const host::Value id = formas_("IdOri");
    lemas_.Seek({id});
    for (; !lemas_.eof && lemas_("IdOri") == id; lemas_.MoveNext())
      if (zungen::IsVerb(lemas_) && zungen::Int(lemas_, "ModelVbOri") == modelo) return true;
    return false;
  }

  // The form rows of the infinitive: one whose lemma is a verb of the model.
  bool LemaDestino(int modelo, const std::string& inf) {
    SeekPalabra(formas_, inf, "Veu");
    for (; !formas_.eof && zungen::TextIs(formas_, "Veu", inf); formas_.MoveNext()) {
      lemas_.Seek({formas_("IdMeta")});
      if (!lemas_.noesta && zungen::IsVerb(lemas_) && zungen::Int(lemas_, "ModelVb") == modelo) return true;
    }
    return false;
  }

  bool lado_origen_;
  bool abiertas_ = false;
  RSet modelos_, formas_, lemas_;
  std::vector<std::pair<int, std::optional<std::string>>> terminf_;
  std::vector<Confirmado> hechos_;
};

bool Presente(std::string_view pronombre) { return !host::Trim(pronombre).empty(); }

}  // namespace

bool CoAnalizaVb(std::string_view tbv, std::string_view pal, VbSlots<int>& modelo,
                 VbSlots<std::string>& pers, VbSlots<std::string>& raiz, VbSlots<std::string>& term,
                 VbSlots<std::string>& terminf) {
  for (int i = 0; i < host::VB_NTREP; ++i) {
    modelo[i] = 0;
    pers[i].clear();
    terminf[i].clear();
  }
  Db* bd_termin = nullptr;
  Db* bd_model_persona = nullptr;
  if (tbv == "vbmodcas") {
    bd_termin = zungl.bd_d_vbmodcas_Termin;
    bd_model_persona = zungl.bd_d_vbmodcas_ModelPersona;
  } else if (tbv == zungen::kVbModCentral || (tbv == zungl.tbvbmodval && zungen::IsCatalanVerbModels(tbv))) {
    bd_termin = zungl.bd_d_vbmodval_Termin;
    bd_model_persona = zungl.bd_d_vbmodval_ModelPersona;
  }
  RSet terminaciones;
  terminaciones.Open(bd_termin);
  terminaciones.Index(kTermin);

  // Every cut, from the whole word as ending to the whole word as stem; an
  // ending longer than the width the ending index is keyed at is no
  // ending of any model (a test checks the built sets), so a long word
  // costs as many look-ups as a short one.
  // Present-indicative candidates go to the front, the last found first;
  // the others follow in the order found.
  std::vector<Candidato> presentes, otros;
  const std::size_t longest = static_cast<std::size_t>(zungen::kTerminWidth);
  for (std::size_t corte = pal.size() > longest ? pal.size() - longest : 0; corte <= pal.size(); ++corte) {
    terminaciones.Select({pal.substr(corte)});
    for (const host::Row& row : terminaciones.t) {
      const host::Value* p = row.Find("Persona");
      std::string persona(p != nullptr ? p->TextOr() : std::string_view());
      const bool es_presente = persona.find("PRI") != std::string::npos;
      (es_presente ? presentes : otros).push_back({Modelo(row), std::move(persona), corte});
    }
  }
  if (presentes.empty() && otros.empty()) return host::NO;

  Confirmador confirmador(bd_model_persona, host::LCase(tbv) == host::LCase(zungl.tbvbmodori));
  bool respuesta = host::NO;
  int k = 0;
  const auto examina = [&](const Candidato& c) {
    if (k >= host::VB_NTREP - 1) return;
    std::optional<std::string> ti = confirmador.TermInf(c.modelo);
    if (!ti) return;
    std::string ending = std::move(*ti);
    const std::string_view stem = pal.substr(0, c.corte);
    if (!confirmador.Confirma(c.modelo, stem, ending)) return;
    modelo[k] = c.modelo;
    pers[k] = c.pers;
    raiz[k] = stem;
    term[k] = pal.substr(c.corte);
    terminf[k] = std::move(ending);
    ++k;
    respuesta = host::SI;
  };
  for (auto it = presentes.rbegin(); it != presentes.rend(); ++it) examina(*it);
  for (const Candidato& c : otros) examina(c);
  return respuesta;
}

std::pair<std::string, std::string> CoAnalizaVbElem(std::string_view s) {
  const std::size_t at = s.find(';');
  if (at == std::string_view::npos) return {std::string(), std::string(s)};
  return {std::string(s.substr(0, at)), std::string(s.substr(at + 1))};
}

PalRec CoVbReconocido(std::string_view ivb, std::string_view pvb, std::int64_t tvb) {
  zungl.funcorract = host::CORR_VB;
  PalRec out{host::PALREC_NO, "", "", tvb};
  const std::string pal = zungl.paldic(0);
  VbLecturas l;

  // A Catalan form: the first reading whose infinitive is a known word.
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l)) {
    for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
      const std::string inf = l.raiz[i] + l.terminf[i];
      if (BuscaPalVal(inf))
        return {host::PALREC_SI, inf, l.pers[i], zungen::Int(*zungl.rmetabas, "TipoVb")};
    }
  }

  // A Spanish conjugation of a verb of the source dictionary; a word that
  // reads as a name is none (the acronym ID, not id of ir).
  if (SeLeeComoNombre() || !CoAnalizaVb("vbmodcas", pal, l)) return out;
  RSet formas(zungl.bd_oriflex_VeuOri);
  RSet lema(zungl.bd_metabas_IdOri);
  bool tomada = false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string inf = l.raiz[i] + l.terminf[i];
    if (!SeekPalabra(formas, inf, "VeuOri")) continue;
    if (VerSiEnDicVorn()) return {host::PALREC_NO, "", "", tvb};
    lema.Seek({formas("IdOri")});
    if (lema.noesta) continue;
    out.ivb = inf;
    out.pvb = l.pers[i];
    out.tvb = zungen::Int(lema, "TipoVb");
    tomada = true;
    break;
  }
  if (!tomada || !zungen::IsVerb(lema)) return out;

  // The Catalan verb of the lemma in the same person.
  const host::Value id_meta = lema("IdMeta");
  RSet flex(zungl.bd_metaflex_IdMetaFlex);
  flex.Seek({id_meta, 0});
  if (flex.eof || flex("IdMeta") != id_meta) return out;
  std::string propuesta = host::Trim(zungen::Text(flex, "Veu"));
  RSet modelos(zungl.bd_vbmodmeta_ModelPersona);
  modelos.Index(kModelPersona);
  const host::Value model_vb = lema("ModelVb");
  modelos.Seek({model_vb, host::VB_INF});
  if (modelos.noesta) return out;
  const std::size_t corta = host::Trim(zungen::Text(modelos, "Termin")).size();
  propuesta = propuesta.size() > corta ? propuesta.substr(0, propuesta.size() - corta) : "";
  modelos.Seek({model_vb, out.pvb});
  if (modelos.noesta) return out;
  propuesta += host::Trim(zungen::Text(modelos, "Termin"));

  // The word's weak pronoun goes with the proposal, before or after it as
  // it stood in the word, in the form it takes next to the Catalan verb
  // (m'cantaba: em cantava).
  const zunfr::infopal& w = zungl.infcomplact;
  std::string antes, despues;
  if (Presente(w.pre))
    antes = PonPronCorr(w.pre + "'", "a", propuesta);
  else if (Presente(w.pal2))
    despues = PonPronCorr("-" + w.pal2, "p", propuesta);
  else if (Presente(w.post))
    despues = PonPronCorr("'" + w.post, "p", propuesta);
  if (!antes.empty())
    propuesta = antes + (antes.find('\'') != std::string::npos ? "" : " ") + propuesta;
  else if (!despues.empty())
    propuesta += (despues.find_first_of("'-") != std::string::npos ? "" : " ") + despues;

  MarkFinding("CoVbReconocido", host::CORR_VB);
  zungen::PostAviso(host::NO, zungl.paltext(0), "Castellanisme", propuesta, "", 0, 0);
  out.palrec = host::PALREC_SI_CASTERR;
  return out;
}

bool CoEsVbModal(std::string_view pal) {
  RSet reglas(zungl.bd_regles_PaClauRegla);
  reglas.Seek({pal});
  return !reglas.noesta;
}

void VerSiVbEnDicVorn(std::string_view) {}

}  // namespace zuncorr
