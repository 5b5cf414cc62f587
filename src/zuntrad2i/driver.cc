#include "zuntrad2i/driver.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/recognition.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/rule_context.h"

namespace zuntrad2i {
namespace {

using host::zungl;

// The checker's recognition of the current word: a word it does not know is
// tried as a form of a Catalan verb; a source-language word as a verb form,
// and when that fails it is recognised again.  The rules ask only whether
// the word is recognised (PALREC_SI) or of the user's dictionaries: a word
// that the checker does not know is not read as a Spanish conjugation, which
// it would report as a Castilianism (PALREC_SI_CASTERR), no recognised word
// either.
int Recognition() {
  zuncorr::PalRec r = zuncorr::CoPalReconocida("", "", 0);
  if (r.palrec == host::PALREC_NO) {
    r = zuncorr::CoVbCatalanReconocido(r.tvb);
  } else if (r.palrec == host::PALREC_SI_CASTERR) {
    r = zuncorr::CoVbReconocido(r.ivb, r.pvb, r.tvb);
    if (r.palrec != host::PALREC_SI) r = zuncorr::CoPalReconocida(r.ivb, r.pvb, r.tvb);
  }
  return r.palrec;
}

// The last `n` characters of `s` lower-cased; all of it when shorter.
std::string Ending(std::string_view s, std::size_t n) {
  return host::LCase(s.size() > n ? s.substr(s.size() - n) : s);
}

// An adverb in -mente just translated, with the Catalan "i" and an adverb in
// -ment after it (rápidamente i fàcilment), as written.
bool BeforeCoordinatedAdverb() {
  return host::EqualIgnoringCase(zungl.paltext(1), "i") && Ending(zungl.paltext(2), 4) == "ment" &&
         Ending(zungl.paltext(0), 5) == "mente";
}

// A set phrase of more than one word just written, whose last word is the
// current one, opens with a noun that the rules never reached: the
// determiner before it takes its gender (el full de paper: la hoja de
// papel, not el hoja), and a preposition before a masculine article
// contracts with it (a la sala d'actes: al salón de actos).  One that opens
// with a verb takes the weak pronouns before it as the verb itself would:
// their gender (les dades, les hem de guardar: los datos, los tenemos que
// guardar) and their Spanish group (li l'he de donar: se lo tengo que dar,
// not le lo).  The cursor ends where it stood.
void AgreePhraseHead() {
  const long first = zungl.tri_phrase_first;
  zungl.tri_phrase_first = -1;
  if (first < 0 || first >= host::lspals.ipa) return;
  const long from_end = host::lspals.ipa - static_cast<long>(host::lspals.colTx.size());
  zungen::DamePalabra(first - host::lspals.ipa);
  zuncorr::CoInfCompl();
  if (Recognition() == host::PALREC_SI) {
    Tr2iConcordArticulo();
    Tr2iContraccion();
  }
  Tr2iEnCasa();
  if (zuntradi::SpanishVerb(host::LCase(zungl.paldic(0))).verb) {
    Tr2iGeneroPronombre(true);
    Tr2iPronoms();
    // A set phrase that opens a question after que (que hi ha la Marta?:
    // ¿está Marta?).
    Tr2iQuePregunta();
  }
  host::lspals.ipa = from_end + static_cast<long>(host::lspals.colTx.size());
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

}  // namespace

void Trad2i() {
  AgreePhraseHead();
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  // The checker's recognition reads a conjugated Spanish verb only where it
  // happens to share a Catalan ending (canta, but not veo, vi, escribe): the
  // Spanish verb models recognise the rest.  A word of the user's own
  // dictionaries stays as the user wrote it.
  const int recognition = Recognition();
  const std::string form = zungl.paldic(0);
  zuntradi::VerbReading reading;
  if (recognition != host::PALREC_SI_PERS) reading = zuntradi::SpanishVerb(form);
  const bool verb = reading.verb;
  Tr2iGeneroPronombre(verb);
  Tr2iGeneroOtro();
  Tr2iSinSeImpersonal();
  // An infinitive with its weak pronouns joined reads as no verb form: after
  // de it is asked here (he provat de convertir-los: a convertirlos).
  if (!verb && zungl.paldic(-1) == "de") Tr2iDeInfinitivo();
  // A year is no word the recognition reads.
  Tr2iAnyoSinArticulo();
  if (recognition != host::PALREC_SI && !verb) return;

  Tr2iOlerA();
  Tr2iCuantificadorDe();
  Tr2iDoler();
  Tr2iConcordArticulo();
  Tr2iDemostrativoSujeto();
  Tr2iVerboAntesSujeto();
  Tr2iPronombrePartitivo();
  Tr2iQuienPlural();
  Tr2iConcordAdjetivo();
  if (verb) Tr2iConcordVerbo(reading, form);
  Tr2iContraccion();
  Tr2iAntesQue();
  if (verb) Tr2iDeInfinitivo();
  if (verb) Tr2iParaInfinitivo();
  if (verb) Tr2iHayParticipio();
  if (verb) Tr2iPronoms();
  if (verb) Tr2iReflexivoTrasDeber();
  if (verb) Tr2iMandatoUsted();
  if (verb) Tr2iMandatoVosotros();
  if (verb) Tr2iNoTrasNegativo();
  if (verb) Tr2iQuePregunta();
  Tr2iInsertarA();
  Tr2iArticuloPersonal();
  Tr2iLunesEtc();
  Tr2iMesSinArticulo();
  Tr2iPaisSinArticulo();
  if (BeforeCoordinatedAdverb()) Tr2iMent();
  const std::string before = zungl.paldic(-1);
  if (before == "y") {
    Tr2iReI();
  } else if (before == "o" || before == "ó") {
    Tr2iReO();
  }
}

}  // namespace zuntrad2i
