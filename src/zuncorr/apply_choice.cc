#include "zuncorr/apply_choice.h"

#include <string>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr {

using host::lspals;
using host::zungl;

namespace {

constexpr std::string_view::size_type kNone = std::string_view::npos;

bool Tiene(std::string_view s, char c) { return s.find(c) != kNone; }

void Escribir(std::string_view pal) { ModiPalabra(pal, host::MODO_MODIFICAR); }
void Borrar() { zungen::ModificaPalabra("", host::MODO_BORRAR); }
void Insertar(std::string_view pal) { ModiPalabra(pal, host::MODO_INSERTAR); }
bool Paso(long k) { return zungen::DamePalabra(k); }

// The text before the first blank and the text after it.
std::pair<std::string_view, std::string_view> CortarEnBlanco(std::string_view s) {
  const auto blank = s.find(' ');
  return {s.substr(0, blank), s.substr(blank + 1)};
}

// Contraction: the two words before the reported one become one.
void Contraccion(std::string_view palalt) {
  if (Paso(-2) == host::NO) return;  // the first word would lie before the document
  Borrar();
  Escribir(palalt);
}

// Apostrophe written across the word before and the current one.
void Apostrofe(std::string_view palalt) {
  if (Paso(-1) == host::NO) {
    Escribir(palalt);
    return;
  }
  if (Tiene(palalt, ' ')) {  // del home -> de l'home
    const auto [primera, resto] = CortarEnBlanco(palalt);
    Escribir(primera);
    Paso(1);
    Escribir(resto);
    return;
  }
  // Two words across a line end (de at the end of a line, almenys opening
  // the next) are joined over the second, so that the line end stays before
  // the joined word: written over the first, it would take the first's
  // place and the line end would follow it.
  if (host::LineEndAfter(0)) {
    Borrar();
    Escribir(palalt);
    return;
  }
  Escribir(palalt);  // la escola -> l'escola
  Paso(1);
  Borrar();
  Paso(-1);
}

// The corrected weak-pronoun group and its verb, written from the group's
// first word on; old words the group no longer needs are deleted.
void GrupoPronombres(std::string_view palalt) {
  const std::string verbo = zungl.paldic(0);
  std::string grupo = host::Trim(zungl.prpronok);
  for (int k = zungl.prnpals; k < 0; ++k) Paso(-1);  // to the first word of the wrong group
  CoInfCompl();
  // Every pronoun but the last takes a word of its own (runs of blanks count
  // as one, so no empty word is written).
  for (auto blank = grupo.find(' '); blank != kNone; blank = grupo.find(' ')) {
    const std::string pronombre = grupo.substr(0, blank);
    grupo.erase(0, grupo.find_first_not_of(' ', blank));
    if (pronombre.empty()) continue;
    zungl.prnpals = SubsPronoms(pronombre, zungl.prnpals);
    Paso(1);
    CoInfCompl();
  }
  const std::string& p = grupo;  // the last pronoun
  const bool verbo_con_apostrofe = Tiene(zungl.paltext(0), '\'');
  if (!p.empty() && p.back() == '\'') {  // m' + agrada
    zungl.prnpals = SubsPronoms(p + verbo, zungl.prnpals);
  } else if (!p.empty() && (p.front() == '-' || p.front() == '\'')) {  // donar + -se'n
    zungl.prnpals = SubsPronoms(verbo + p, zungl.prnpals);
  } else if (Tiene(palalt, ' ') && verbo_con_apostrofe && Tiene(p, '\'')) {
    zungl.prnpals = SubsPronoms(p, zungl.prnpals);
    zungl.prnpals = 1;  // the verb stays as it is and nothing is deleted
  } else {
    zungl.prnpals = SubsPronoms(p, zungl.prnpals);
    // A verb of its own is the next word; a verb that was glued to the old
    // pronoun is inserted after the pronoun just written.
    if (!verbo_con_apostrofe) {
      Paso(1);
      CoInfCompl();
    }
    Paso(0);
    zungl.prnpals = SubsPronoms(verbo, zungl.prnpals);
  }
  // Old words of the group the new one no longer needs.  A group that runs
  // past the end of the document stops here rather than delete the word just
  // written.
  while (zungl.prnpals < 1) {
    if (Paso(1) == host::NO) break;
    Borrar();
    Paso(-1);
    ++zungl.prnpals;
  }
}

// Switches the italic mark of a foreign word.
void Italica() {
  const long ipa = lspals.ipa;
  if (ipa < 0 || ipa >= static_cast<long>(lspals.colTx.size()))
    throw host::IndexError("list index out of range");
  const bool marcada = lspals.colTx[static_cast<std::size_t>(ipa)].italica == 1;
  lspals.Modif_italica(ipa, marcada ? 0 : 1);
  Paso(-1);
}

// The current word rewritten, deleted, or split over itself and one
// inserted word.
void General(std::string_view palalt) {
  if (palalt.empty()) {
    Borrar();
  } else if (Tiene(palalt, ' ')) {
    const auto [primera, resto] = CortarEnBlanco(palalt);
    Escribir(primera);
    Insertar(resto);
  } else {
    Escribir(palalt);
  }
}

// The alternative spells the run's words, in the run's order, with other
// blanks next to its punctuation marks (pomes,peres: pomes, peres; pa ,
// llet: pa, llet; « no: «no), and no line end nor column's gap stands
// inside the run: the words stay, and the run becomes its first word's
// source word, which the document writes a blank apart but against a mark
// on its inner side.  Its words written over it as the blanks of the
// alternative cut it would glue a mark to a word (pomes, as one word) and
// keep the old gaps.  Two words the alternative joins (sobre tot:
// sobretot) become one, as any alternative's words do.
bool SoloBlancos(std::string_view palalt) {
  const long fin = lspals.ipa + zungl.sustfrfin;
  const long inicio = fin - zungl.sustfrnumpals + 1;
  if (zungl.sustfrnumpals < 2 || inicio < 0 || fin >= static_cast<long>(lspals.colTx.size())) return false;
  const auto blancos = [&](std::size_t& at) {
    const std::size_t desde = at;
    while (at < palalt.size() && palalt[at] == ' ') ++at;
    return at > desde;
  };
  std::size_t at = 0;
  blancos(at);
  bool otros = false;  // a blank the text has not, or lacks one it has
  for (long i = inicio; i <= fin; ++i) {
    const zunfr::infopal& r = std::as_const(lspals.colTx)[static_cast<std::size_t>(i)];
    if (i > inicio) {
      const zunfr::infopal& antes = std::as_const(lspals.colTx)[static_cast<std::size_t>(i - 1)];
      const host::Gap hueco = host::GapAfter(antes.nordori);
      if (hueco == host::Gap::kLine || hueco == host::Gap::kWide) return false;
      const bool blanco = blancos(at);
      if (!blanco && antes.signopunt != host::SI && r.signopunt != host::SI) return false;
      if (blanco != (hueco == host::Gap::kBlank)) otros = true;
    }
    if (palalt.substr(at, r.paltext.size()) != r.paltext) return false;
    at += r.paltext.size();
  }
  blancos(at);
  return otros && at == palalt.size();
}

// The run's words after its first deleted and put in again beside it.
void EnUnaPalabra() {
  Paso(zungl.sustfrfin - zungl.sustfrnumpals + 1);
  std::vector<std::string> resto;
  for (int k = 1; k < zungl.sustfrnumpals; ++k) {
    Paso(1);
    resto.push_back(zungen::Palabra(0));
    Borrar();
    Paso(-1);
  }
  for (auto it = resto.rbegin(); it != resto.rend(); ++it) Insertar(*it);
}

}  // namespace

void SubstituirPalabra(std::string_view palalt) {
  switch (zungl.funcorract) {
    case host::CORR_PAL_DUPLICADA:
      Borrar();
      return;
    case host::CORR_CONTRACCION:
      Contraccion(palalt);
      return;
    case host::CORR_APOSTROFE:
      if (!Tiene(palalt, '\'')) break;  // la universitat: the general rule
      Apostrofe(palalt);
      return;
    case host::CORR_USO_PRON:
      GrupoPronombres(palalt);
      return;
    case host::CORR_REGLAS:
      // A syntax rule always proposes words: an empty text would delete the
      // whole run, so it is taken as no answer.
      if (palalt.empty()) return;
      if (SoloBlancos(palalt)) {
        EnUnaPalabra();
        Paso(-1);
        return;
      }
      [[fallthrough]];
    case host::CORR_LOCS:
    case host::CORR_CONCORDANCIA:
      late.SustFr(zungl.sustfrfin, zungl.sustfrnumpals, palalt);
      Paso(-1);
      return;
    case host::CORR_MOTESTR:
      Italica();
      return;
    default:
      break;
  }
  General(palalt);
}

int SubsPronoms(std::string_view pal, int n) {
  const std::string texto = PonMayuscula(pal, zungl.infcomplact.tipoletra);
  if (n < 1) {
    Escribir(texto);
    return n + 1;
  }
  Insertar(texto);
  return n;
}

}  // namespace zuncorr
