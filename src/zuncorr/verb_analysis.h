// Verb-form analysis against the verb-model tables, and the checker's verb
// recognition.
//
// A verb form is a stem followed by the ending that a model gives a person;
// the stem followed by the model's infinitive ending is the infinitive.  The
// analyser cuts a word at every position, finds the endings in the model
// table's ending index and keeps the cuts whose infinitive is a dictionary
// verb of that model.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/caches.h"
#include "host/constants.h"

class Db;

namespace zuncorr {

// One slot per reading; the last slot always marks the end (model 0).
template <typename T>
using VbSlots = std::array<T, host::VB_NTREP>;

// The five result arrays of one analysis, for callers that keep them together.
struct VbLecturas {
  VbSlots<int> modelo{};
  VbSlots<std::string> pers, raiz, term, terminf;

  // Slot `to` takes the reading in slot `from` of `other` (which may be this
  // one: a reading moved within the list).
  void CopyReading(std::size_t to, const VbLecturas& other, std::size_t from) {
    modelo[to] = other.modelo[from];
    pers[to] = other.pers[from];
    raiz[to] = other.raiz[from];
    term[to] = other.term[from];
    terminf[to] = other.terminf[from];
  }
};

// Lists the readings of `pal` as a form of the verb-model table `tbv`
// ("vbmodcas", or the Catalan table: "vbmodval" or the name zungl.tbvbmodval
// holds, whose files the Catalan verb-model handles were opened on; exactly,
// letter case included).  Readings fill the slots from 0, the
// present-indicative ones first; every later slot holds model 0, person ""
// and infinitive ending "" (stems and endings there keep what they held).
// SI when at least one reading was stored.  Another table name fails with an
// attribute error once the slots are reset.
bool CoAnalizaVb(std::string_view tbv, std::string_view pal, VbSlots<int>& modelo,
                 VbSlots<std::string>& pers, VbSlots<std::string>& raiz, VbSlots<std::string>& term,
                 VbSlots<std::string>& terminf);
inline bool CoAnalizaVb(std::string_view tbv, std::string_view pal, VbLecturas& l) {
  return CoAnalizaVb(tbv, pal, l.modelo, l.pers, l.raiz, l.term, l.terminf);
}

// The readings CoAnalizaVb gives `pal` for the table `tbv` in the active
// direction, worked out by the cuts and their look-ups (no readings file,
// no store of earlier answers asked).
std::vector<host::VerbReading> AnalysedReadings(std::string_view tbv, std::string_view pal);

// Writes into `folder` the readings file (verb_readings.h) of the table
// `tbv` on the side it has in the active direction: every word in small
// letters that is a stem of a dictionary verb of a model followed by an
// ending of that model, with its readings as AnalysedReadings gives them;
// a word with a reading is always such a word.  Returns the entries
// written.  Throws host::ValueError for a model table with an ending in
// capitals, whose words the file could not list.
std::size_t WriteVerbReadings(std::string_view tbv, const std::string& folder);
// The tables that file depends on, as it names them: the ending index and
// the form index first.
std::vector<Db*> VerbReadingsTables(std::string_view tbv);
// Writes into `folder` the file of the infinitive endings of the models of
// the table `tbv` (WriteInfinitiveEndings in verb_models.h).  Returns the
// entries written.
std::size_t WriteModelInfinitives(std::string_view tbv, const std::string& folder);

// Whether a cut of `pal` ends as a form of the table `tbv` (named as for
// CoAnalizaVb) whose person code begins with `prefijo` does: false when no
// reading CoAnalizaVb gives has such a person.  It asks the ending index
// alone, not the infinitives, so a caller that wants only readings of some
// persons (the gerunds) leaves the analysis of the other words out; a word
// analysed before is answered by its readings.
bool CoTerminaEnPersona(std::string_view tbv, std::string_view pal, std::string_view prefijo);

// Whether some reading of `pal` that CoAnalizaVb could give for the table
// `tbv` has one of `infinitivos` as its infinitive: a cut of it ends as a
// form of a model whose infinitive ending, after the cut's stem, spells one.
// It asks the ending index and the models' infinitive endings, not the
// forms, so a caller that wants only readings of some verbs leaves the
// analysis of the other words out; a word analysed before is answered by
// its readings.
bool CoPuedeSerDe(std::string_view tbv, std::string_view pal, std::span<const std::string_view> infinitivos);

// Whether the word before the current one (`paltext(-1)`, already Catalan
// in translation) allows a verb reading with the person code `pers`: no
// personal form after a determiner (el seu id, un id: a noun, not the
// Spanish imperative of ir), no imperative after a weak pronoun or an
// article, written apart or elided (les id, l'id).
bool ContextoAdmite(std::string_view pers);

// Whether the word at the cursor, with its capital, opens a sentence and
// reads as a command: alone before an exclamation mark, or before a word of
// the place where and the sentence's end (Sentat aquí., Quedat!).
bool LeidaComoOrden();

// Takes the first element off a candidate list "a;b;...:": (the text before
// the first ";", the text after it), or ("", s) when `s` holds no ";".
std::pair<std::string, std::string> CoAnalizaVbElem(std::string_view s);

// What a recogniser answers: the recognition result (a PALREC_ value), the
// infinitive, the person code and the lemma's verb type.
struct PalRec {
  int palrec = host::PALREC_NO;
  std::string ivb;
  std::string pvb;
  std::int64_t tvb = 0;
  friend bool operator==(const PalRec&, const PalRec&) = default;
};

// Whether the current word `paldic(0)` is a form of a known Catalan verb
// (PALREC_SI) or a Spanish conjugation of a known verb, which is reported as
// "Castellanisme" with the Catalan verb in the same person and the word's
// weak pronoun in the shape it takes next to it (PALREC_SI_CASTERR, warning
// kept through PostAviso); a Spanish conjugation that an accent mark makes
// a Catalan form, with no pronoun on it, as "Error de sintaxi" with that
// form (compraras -> compraràs).  `ivb` and `pvb` are not read; `tvb` comes
// back when no reading sets the verb type.  Sets funcorract to CORR_VB.
PalRec CoVbReconocido(std::string_view ivb, std::string_view pvb, std::int64_t tvb);

// The first of CoVbReconocido's readings alone: whether the current word is
// a form of a known Catalan verb (PALREC_SI, with its infinitive, person and
// verb type, `rmetabas` on the verb's lemma), else PALREC_NO with `tvb`.  A
// Spanish conjugation is not read, and no warning is kept: for a caller
// that needs to know only whether the word is recognised.  Sets funcorract
// to CORR_VB.
PalRec CoVbCatalanReconocido(std::int64_t tvb);

// True (plain true/false) when the rules table marks the infinitive as a
// modal verb: a row keyed by the infinitive alone.
bool CoEsVbModal(std::string_view pal);

// Hook consulted by nothing; does nothing.
void VerSiVbEnDicVorn(std::string_view pal);

}  // namespace zuncorr
