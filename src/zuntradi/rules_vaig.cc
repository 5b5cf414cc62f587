// The periphrastic past (vaig cantar, va dir-ho): the auxiliary and the
// infinitive become the one Catalan simple-past word of the infinitive in
// the auxiliary's person (cantí, digué-ho), which dictionary translation
// then puts into Spanish like any conjugated Catalan verb (canté, lo dijo).
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/wordlist.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zuntrad/lookups_tables.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/rules.h"

namespace zuntradi {

PeriphrasticPast _TriReVaigEtc_pasado;
std::vector<PeriphrasticPast> _TriReVaigEtc_coordinados;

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

// The words that end the reach of a periphrastic past over the infinitives
// coordinated with its own: the marks that close a clause or a sentence.
constexpr std::string_view kClauseMarks[] = {"!", "(", ")", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kClauseMarks));
// The conjunctions that join a second infinitive to the first.
constexpr std::string_view kJoining[] = {"i", "o", "però"};
static_assert(std::ranges::is_sorted(kJoining));
// How far on a coordinated infinitive is sought.
constexpr long kCoordinationReach = 12;

// The dictionary form of the word `k` places from the cursor, without the
// pronouns attached to it; "" outside the list.
std::string_view DictionaryFormAt(long k) {
  const long i = host::lspals.ipa + k;
  if (i < 0 || i >= static_cast<long>(host::lspals.colTx.size())) return {};
  return host::lspals.colTx[static_cast<std::size_t>(i)].paldic;
}

// The word `k` places from the cursor is an infinitive, with pronouns
// attached or without.
bool InfinitiveAt(long k) {
  const std::string_view word = DictionaryFormAt(k);
  return !word.empty() && zuntrad::TrEsVbInf(word) != NO;
}

// The word `k` places from the cursor is written with the elided article
// before it (l'esmorzar): an infinitive read as a noun, the subject or the
// object of a clause of its own (va ser amable, però l'esmorzar era car:
// pero el desayuno era caro), for a weak pronoun stands after an infinitive.
bool ElidedArticleAt(long k) { return host::LCase(zungen::PalabraEnLista(k)).starts_with("l'"); }

// The places after the cursor of the infinitives coordinated with the one
// the auxiliary governs, which share its tense and person (va carregar i
// descarregar: cargó y descargó; vam menjar, beure i ballar; va obrir la
// porta i sortir; van parlar però no arribar a cap acord).  An infinitive
// joined by i, o or però, or one after a comma of
// a list that such an infinitive closes; another infinitive before it is
// governed by some word of the clause and ends the search (va decidir
// quedar-se i esperar: decidió quedarse y esperar), as do the end of the
// line and the marks that close a clause.
std::vector<long> CoordinatedInfinitives() {
  std::vector<long> found, listed;
  for (long k = 1; k <= kCoordinationReach; ++k) {
    if (host::LineEndAfter(k - 1)) break;
    const std::string word = zuncorr::PalabraDic(k);
    if (word.empty() || host::InList(word, kClauseMarks)) break;
    const bool joins = host::InList(word, kJoining);
    if (!joins && word != ",") {
      if (InfinitiveAt(k)) break;
      continue;
    }
    // The infinitive joined may be denied (i no tornar).
    const long next = joins && zuncorr::PalabraDic(k + 1) == "no" && !host::LineEndAfter(k) ? k + 2 : k + 1;
    if (host::LineEndAfter(next - 1) || !InfinitiveAt(next) || ElidedArticleAt(next)) {
      if (joins) break;
      continue;
    }
    if (!joins) {
      listed.push_back(next);
      k = next;
      continue;
    }
    found = std::move(listed);
    found.push_back(next);
    break;
  }
  return found;
}

// Writes the word `k` places from the cursor, an infinitive, as the simple
// past of `person`, and keeps it for dictionary translation to read as one;
// the cursor ends where it was.
void WriteCoordinatedPast(long k, std::string_view person) {
  const std::string form = SourceFormForPerson(std::string(DictionaryFormAt(k)), person);
  if (form.empty()) return;
  zungen::DamePalabra(k);
  zuncorr::CoInfCompl();
  const std::string pronouns = TriEsVbPron(zungl.paltext(0), "", "").pr;
  const std::string text = zuncorr::PonMayuscula(form + pronouns, zungl.infcomplact.tipoletra);
  zuncorr::ModiPalabra(text, host::MODO_MODIFICAR);
  const long from_end = host::lspals.ipa - static_cast<long>(host::lspals.colTx.size());
  _TriReVaigEtc_coordinados.push_back({from_end, text, std::string(person), std::string(DictionaryFormAt(k))});
  zungen::DamePalabra(-k);
}

}  // namespace

bool TriReVaigEtc() {
  const std::string_view person = AuxiliaryPerson(zungl.paldic(0));
  if (person.empty() || zuntrad::TrEsVbInf(zungl.paldic(1)) == NO) return NO;
  const int tipoletra = zungl.infcomplact.tipoletra;
  // The pronouns attached to the infinitive (dir-ho: -ho) stay behind the
  // new form; the dictionary form of the infinitive is without them.
  const std::string pronouns = TriEsVbPron(zungl.paltext(1), "", "").pr;
  const std::string infinitive = zungl.paldic(1);  // a copy: the word is written over
  const std::string form = SourceFormForPerson(infinitive, person);
  // A verb the tables cannot conjugate keeps its auxiliary: the infinitive
  // alone would lose the tense and the person.
  if (form.empty()) return NO;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  const std::string text = zuncorr::PonMayuscula(form + pronouns, tipoletra);
  zuncorr::ModiPalabra(text, host::MODO_MODIFICAR);
  for (const long k : CoordinatedInfinitives()) WriteCoordinatedPast(k, person);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  _TriReVaigEtc_pasado = {host::lspals.ipa, text, std::string(person), infinitive};
  return NO;
}

std::string_view PeriphrasticPerson(std::string_view form) { return AuxiliaryPerson(form); }

bool PeriphrasticPastAt(long k) {
  return !AuxiliaryPerson(zuncorr::PalabraDic(k)).empty() && InfinitiveAt(k + 1);
}

namespace {

// The simple past TriReVaigEtc wrote over the auxiliary and its infinitive
// is the word at the cursor.
bool PastWrittenHere() {
  const PeriphrasticPast& past = _TriReVaigEtc_pasado;
  return !past.pers.empty() && past.ipa == host::lspals.ipa && past.text == zungl.paltext(0);
}

// The coordinated simple past written at the cursor, when it is one.  Words
// are put in and taken out before the cursor as it goes, so each is known
// by its distance from the end of the list.
std::vector<PeriphrasticPast>::iterator CoordinatedHere() {
  const long from_end = host::lspals.ipa - static_cast<long>(host::lspals.colTx.size());
  return std::ranges::find_if(_TriReVaigEtc_coordinados, [&](const PeriphrasticPast& past) {
    return past.ipa == from_end && past.text == zungl.paltext(0);
  });
}

}  // namespace

bool TriEsPasadoPerifrastico() {
  if (PastWrittenHere()) return true;
  return !_TriReVaigEtc_coordinados.empty() && CoordinatedHere() != _TriReVaigEtc_coordinados.end();
}

PeriphrasticPast TriLecturaPerifrastica(zuncorr::VbLecturas& vb) {
  bool written_here = PastWrittenHere();
  PeriphrasticPast past = std::exchange(_TriReVaigEtc_pasado, {});
  if (!written_here && !_TriReVaigEtc_coordinados.empty()) {
    if (const auto it = CoordinatedHere(); it != _TriReVaigEtc_coordinados.end()) {
      past = *it;
      _TriReVaigEtc_coordinados.erase(it);
      written_here = true;
    }
  }
  if (!written_here) return {};
  // A stable ordering of the readings before the first empty person code:
  // the auxiliary's person of the infinitive written, then that person of
  // another verb the form spells too, then the rest.
  int n = 0;
  while (n < host::VB_NTREP && !vb.pers[n].empty()) ++n;
  const zuncorr::VbLecturas was = vb;
  const auto rank = [&](int i) {
    if (was.pers[i] != past.pers) return 2;
    return past.infinitive.empty() || was.raiz[i] + was.terminf[i] == past.infinitive ? 0 : 1;
  };
  int to = 0;
  for (const int wanted : {0, 1, 2}) {
    for (int from = 0; from < n; ++from) {
      if (rank(from) != wanted) continue;
      vb.CopyReading(to++, was, from);
    }
  }
  return past;
}

}  // namespace zuntradi
