// The periphrastic past (vaig cantar, va dir-ho): the auxiliary and the
// infinitive become the one Catalan simple-past word of the infinitive in
// the auxiliary's person (cantí, digué-ho), which dictionary translation
// then puts into Spanish like any conjugated Catalan verb (canté, lo dijo).
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zuntrad/lookups_tables.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/rules.h"

namespace zuntradi {

PeriphrasticPast _TriReVaigEtc_pasado;

namespace {

using host::NO;
using host::zungl;
using zungen::RSet;

// The auxiliary of the periphrastic past and the simple-past person code it
// stands for, in byte order; "vares", "vàrem", "vàreu" and "varen" (or
// "vàren", as some write it) are the longer forms of the second person and
// the plural.
struct Auxiliary {
  std::string_view form;
  std::string_view person;
};
constexpr Auxiliary kAuxiliaries[] = {
    {"va", "PPS3"},    {"vaig", "PPS1"},  {"vam", "PPS4"},   {"van", "PPS6"},   {"varen", "PPS6"}, {"vares", "PPS2"},
    {"vas", "PPS2"},   {"vau", "PPS5"},   {"vàrem", "PPS4"}, {"vàren", "PPS6"}, {"vàreu", "PPS5"},
};
static_assert(std::ranges::is_sorted(kAuxiliaries, {}, &Auxiliary::form));

// The simple-past person code of the auxiliary `form` (exact, letter case
// counting), or "" for a word that is no auxiliary.
std::string_view AuxiliaryPerson(std::string_view form) {
  const auto it = std::ranges::lower_bound(kAuxiliaries, form, {}, &Auxiliary::form);
  return it != std::end(kAuxiliaries) && it->form == form ? it->person : std::string_view();
}

// The Catalan form of the infinitive `infinitive` for `person`: the
// infinitive less as many letters as its model's infinitive ending has,
// then the person's ending, both as the source verb-model table stores
// them (so the variety the user chose gives its own endings).  The first
// verb lemma of the infinitive's entry whose model has both rows gives the
// form; an infinitive missing as written is sought with "é" for "è"
// (conèixer, conéixer).  "" when no lemma yields one.
std::string SourceFormForPerson(const std::string& infinitive, std::string_view person) {
  RSet forms(zungl.bd_oriflex_VeuOri);
  forms.Seek({infinitive});
  if (!zungen::Found(forms)) forms.Seek({host::ReplaceAll(infinitive, "è", "é")});
  if (!zungen::Found(forms)) return "";
  const host::Value entry = forms("IdOri");
  RSet lemmas(zungl.bd_metabas_IdOri);
  RSet models;
  for (lemmas.Seek({entry}); !lemmas.eof && lemmas("IdOri") == entry; lemmas.MoveNext()) {
    if (!zungen::IsVerb(lemmas)) continue;
    const host::Value model = lemmas("ModelVbOri");
    models.Open(zungl.bd_vbmodori_ModelPersona);
    models.Index({3, 8});
    models.Seek({model, "INF"});
    if (!zungen::Found(models)) continue;
    const std::size_t cut = std::min(infinitive.size(), zungen::Text(models, "Termin").size());
    models.Seek({model, std::string(person)});
    if (!zungen::Found(models)) continue;
    return infinitive.substr(0, infinitive.size() - cut) + std::string(zungen::Text(models, "Termin"));
  }
  return "";
}

}  // namespace

bool TriReVaigEtc() {
  const std::string_view person = AuxiliaryPerson(zungl.paldic(0));
  if (person.empty() || zuntrad::TrEsVbInf(zungl.paldic(1)) == NO) return NO;
  const int tipoletra = zungl.infcomplact.tipoletra;
  // The pronouns attached to the infinitive (dir-ho: -ho) stay behind the
  // new form; the dictionary form of the infinitive is without them.
  const std::string pronouns = TriEsVbPron(zungl.paltext(1), "", "").pr;
  const std::string form = SourceFormForPerson(zungl.paldic(1), person);
  // A verb the tables cannot conjugate keeps its auxiliary: the infinitive
  // alone would lose the tense and the person.
  if (form.empty()) return NO;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  const std::string text = zuncorr::PonMayuscula(form + pronouns, tipoletra);
  zuncorr::ModiPalabra(text, host::MODO_MODIFICAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  _TriReVaigEtc_pasado = {host::lspals.ipa, text, std::string(person)};
  return NO;
}

bool TriEsPasadoPerifrastico() {
  const PeriphrasticPast& past = _TriReVaigEtc_pasado;
  return !past.pers.empty() && past.ipa == host::lspals.ipa && past.text == zungl.paltext(0);
}

void TriLecturaPerifrastica(zuncorr::VbLecturas& vb) {
  const bool written_here = TriEsPasadoPerifrastico();
  const PeriphrasticPast past = std::exchange(_TriReVaigEtc_pasado, {});
  if (!written_here) return;
  // A stable partition of the readings before the first empty person code.
  int n = 0;
  while (n < host::VB_NTREP && !vb.pers[n].empty()) ++n;
  const zuncorr::VbLecturas was = vb;
  int to = 0;
  for (const bool wanted : {true, false}) {
    for (int from = 0; from < n; ++from) {
      if ((was.pers[from] == past.pers) != wanted) continue;
      vb.CopyReading(to++, was, from);
    }
  }
}

}  // namespace zuntradi
