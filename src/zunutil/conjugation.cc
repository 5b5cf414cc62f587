#include "zunutil/conjugation.h"

#include "host/constants.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "zungen/catalog.h"  // the key widths of the verb models
#include "zungen/rows.h"
#include "zunutil/result_files.h"

namespace zunutil {
namespace {

using host::Value;
using host::zungl;
using zungen::RSet;

// The Catalan periphrastic past: the present of anar's auxiliary forms.
constexpr std::string_view kPeriphrastic[] = {"vaig ", "vas ", "va ", "vam ", "vau ", "van "};

// "c" first selects Spanish; any other first letter Catalan.
bool IsSpanish(std::string_view cv) {
  if (cv.empty()) throw host::ValueError("the language of the verb is empty: 'c' (Spanish) or 'v' (Catalan)");
  return cv.front() == 'c';
}

// The Catalan tenses, whose imperfect subjunctive, simple and compound, is
// of the second series when the options choose it (--subjunctive ara, the
// Valencian default): cantara, haguera cantat.
std::array<Tiempo, tiemposval.size()> TiemposCatalanes(bool segunda_serie) {
  std::array<Tiempo, tiemposval.size()> out = tiemposval;
  if (!segunda_serie) return out;
  for (Tiempo& t : out) {
    if (t.code == "PIS") t.code = "PISS";
    if (t.code == "KPIS") t.code = "KPISS";
  }
  return out;
}

}  // namespace

VerbResult Verb(std::string_view inf, std::string_view cv) {
  if (inf == "_lista") {
    return IsSpanish(cv) ? CopyResult(zungl.tb_v_auxvbscas, tmp_verbs_cas)
                         : CopyResult(zungl.tb_v_auxvbsval, tmp_verbs_val);
  }
  RSet rmod;
  const bool spanish = IsSpanish(cv);
  const std::array<Tiempo, tiemposval.size()> catalanes = TiemposCatalanes(zungl.optpis);
  const std::span<const Tiempo> tiempos = spanish ? std::span<const Tiempo>(tiemposcas) : catalanes;
  const std::string_view haber = spanish ? "haber" : "haver";
  const Model modelhaber = ModelInf(haber, spanish ? "c" : "v");
  rmod.Open(spanish ? zungl.bd_d_vbmodcas_ModelPersona : zungl.bd_d_vbmodval_ModelPersona);
  rmod.Index({zungen::kModelWidth, zungen::kPersonaWidth});
  const Model modelvb = ModelInf(inf, cv);
  return Conjugar(inf, haber, modelhaber, rmod, modelvb, tiempos);
}

Model ModelInf(std::string_view inf, std::string_view cv) {
  const bool spanish = IsSpanish(cv);
  RSet forms(spanish ? zungl.bd_d_oriflex_VeuOri : zungl.bd_i_oriflex_VeuOri);
  RSet readings(spanish ? zungl.bd_d_metabas_IdOri : zungl.bd_i_metabas_IdOri);
  for (forms.Seek({inf}); !forms.eof && forms("VeuOri") == Value(inf); forms.MoveNext()) {
    const Value id_ori = forms("IdOri");
    for (readings.Seek({id_ori}); !readings.eof && readings("IdOri") == id_ori; readings.MoveNext()) {
      // A reading without a model (the column left out) has none, as 0 says.
      const std::int64_t model = zungen::Int(readings, "ModelVbOri");
      if (zungen::IsVerb(readings) && model != 0) return model;
    }
  }
  if (spanish) return std::nullopt;
  // A Catalan verb that no Catalan entry translates (the hand-made aplaçar,
  // niuar) is a lemma of the Spanish-to-Catalan set alone, filed by its
  // infinitive with its model.
  RSet lemma_forms(zungl.bd_d_metaflex_Veu);
  RSet lemmas(zungl.bd_d_metabas_IdMeta);
  for (lemma_forms.Seek({inf}); !lemma_forms.eof && lemma_forms("Veu") == Value(inf); lemma_forms.MoveNext()) {
    lemmas.Seek({lemma_forms("IdMeta")});
    if (lemmas.noesta) continue;
    const std::int64_t model = zungen::Int(lemmas, "ModelVb");
    if (zungen::IsVerb(lemmas) && model != 0) return model;
  }
  return std::nullopt;
}

Conjugation Conjugar(std::string_view inf, std::string_view haber, Model modelhaber, RSet& rmod, Model modelvb,
                     std::span<const Tiempo> tiempos) {
  const std::string participle = ConjugarTiempo(inf, rmod, modelvb, host::VB_PRT).front();
  Conjugation out;
  out.reserve(tiempos.size() * 2);
  for (const Tiempo& t : tiempos) {
    out.emplace_back(std::string(t.label));
    switch (t.code.front()) {
      case 'M':
        break;
      case 'K': {
        Forms forms = ConjugarTiempo(haber, rmod, modelhaber, t.code.substr(1));
        for (std::string& f : forms) f += ' ' + participle;
        out.emplace_back(std::move(forms));
        break;
      }
      case 'Q': {
        Forms forms;
        for (const std::string_view aux : kPeriphrastic) forms.push_back(std::string(aux) + std::string(inf));
        out.emplace_back(std::move(forms));
        break;
      }
      default:
        out.emplace_back(ConjugarTiempo(inf, rmod, modelvb, t.code));
    }
  }
  return out;
}

Forms ConjugarTiempo(std::string_view inf, RSet& rmod, Model modelvb, std::string_view tiempo) {
  if (!modelvb) return {""};
  rmod.Seek({*modelvb, host::VB_INF});
  if (rmod.eof || rmod("Model") != Value(*modelvb) || rmod("Persona") != Value(host::VB_INF)) return {""};
  const std::size_t cut = std::min(rmod.f.At("Termin").Text().size(), inf.size());
  const std::string stem(inf.substr(0, inf.size() - cut));

  Forms forms;
  for (rmod.Seek({*modelvb, tiempo}); !rmod.eof; rmod.MoveNext()) {
    // The misses that end the walk: the end of the table (no row), a row
    // without its code or ending, a variant with no form before it.  A
    // failure of the table itself goes on to the caller.
    const Value* persona = rmod.f.Find("Persona");
    const Value* termin = rmod.f.Find("Termin");
    if (persona == nullptr || !persona->IsText() || termin == nullptr || !termin->IsText()) break;
    const std::string& code = persona->Text();
    if (!code.starts_with(tiempo)) break;
    // The next model's rows may open with the same tense when this model's
    // rows of it are its last: they are another verb's endings.
    if (rmod("Model") != Value(*modelvb)) break;
    std::string form = stem + termin->Text();
    if (code.ends_with('&')) {  // the variant goes first: variant (o plain form)
      if (forms.empty()) break;
      forms.back() = form + " (o " + forms.back() + ")";
    } else if (code.ends_with("%2")) {  // the second spelling goes after
      if (forms.empty()) break;
      forms.back() += " (o " + form + ")";
    } else if (code.ends_with('%')) {
      forms.push_back(std::move(form));
    } else if (code.ends_with('$') && code.size() == tiempo.size() + 2) {
      // A participle of the verb's second model, which the participle
      // option chooses (--participles second: oferit for ofert).
      if (forms.empty()) break;
      if (zungl.optpart) forms.back() = std::move(form);
    } else if (code.size() <= tiempo.size() + 1) {  // longer codes belong to another tense (PISS after PIS)
      forms.push_back(std::move(form));
    }
  }
  if (forms.empty()) forms.emplace_back();
  return forms;
}

}  // namespace zunutil
