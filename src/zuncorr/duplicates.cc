#include "zuncorr/duplicates.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/document.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/code_words.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/warnings.h"
#include "zungen/cursor.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;

namespace {

bool EsDigito(std::string_view s) { return s.size() == 1 && s.front() >= '0' && s.front() <= '9'; }

// Whether the word before the year's digit introduces a year: any, l'any,
// or de / del after a month name (maig de, juny del).
bool IntroduceAno() {
  const std::string cola = host::LCase(host::Right(zungen::Palabra(-3), 3));
  if (cola == "any") return SI;
  if (cola == "de" || cola == "del") return late.TrEsMes(zungen::Palabra(-4)) != NO;
  return NO;
}

// What separates the word at `k` of the word list from the next one; a
// line end before the first word and after the last.
host::Gap HuecoTras(long k) {
  if (k < 0 || k + 1 >= static_cast<long>(host::lspals.colTx.size())) return host::Gap::kLine;
  return host::GapAfter(std::as_const(host::lspals.colTx)[static_cast<std::size_t>(k)].nordori);
}

// Whether a column's gap (two blanks or more, a tab) stands between the
// current word and the one before: the same word at the end of one column
// and the start of the next (eof CAR      CAR enviarà...) is written twice
// on purpose.
bool TrasColumna() { return HuecoTras(host::lspals.ipa - 1) == host::Gap::kWide; }

// Whether a line end stands between the current word and the one before,
// and one of the two is alone on its line: a heading or an item of a list
// and the line after it (Instal·lació, then Instal·lació del paquet; a
// list of names, República de Laos, then Laos), no prose that runs on.
bool EntreLineaSola() {
  const long k = host::lspals.ipa;
  if (HuecoTras(k - 1) != host::Gap::kLine) return false;
  return HuecoTras(k - 2) == host::Gap::kLine || HuecoTras(k) == host::Gap::kLine;
}

// The classes of the words a line cannot close a phrase with: an article,
// a determiner, a preposition, a conjunction, a contraction or a weak
// pronoun.  Written at the end of one line and again at the start of the
// next, such a word is a slip of the wrap (de la, then la casa); any other
// word may end one message of a list and open the next (marc de document,
// then document de presentació; de la imatge, then imatge relacionada).
constexpr int kClasesDeEnlace[] = {host::PART_ART,  host::PART_DET,   host::PART_PREP,
                                   host::PART_CONJ, host::PART_CONTR, host::PART_PRFEBLE};

// Whether a line end stands between the current word and the one before
// and the word is none of those that cannot close a phrase.
bool EntreLineasSinEnlace() {
  const long k = host::lspals.ipa;
  if (HuecoTras(k - 1) != host::Gap::kLine) return false;
  const std::string& pal = zungl.paldic(0);
  return std::ranges::none_of(kClasesDeEnlace, [&](int part) { return TieneLectura(pal, part); });
}

// Whether the word before is the end of a piece of code written together
// with its sign: the s of %s is no word of its own (pertany %s s al futur,
// its figure and the unit of seconds).
bool TrasCodigo() { return TrasSignoDeCodigo(host::lspals.ipa - 1); }

// Whether the word has a reading of a plural noun or adjective: what an
// article written twice would stand before.
bool NombrePlural(std::string_view pal) {
  return std::ranges::any_of(Lecturas(pal), [](const Lectura& l) {
    const int part = l.part & 255;
    return (part == host::PART_SUBS || part == host::PART_ADJ || part == host::PART_SUBSADJ) &&
           l.flexio >= host::FLX_MPLU && l.flexio <= host::FLX_FPLUALT;
  });
}

// Whether "els els" is the pair of weak pronouns, the indirect object els
// and the direct els (el personal els els baixarà): a finite verb after
// it that is no plural noun, which the article written twice would go
// before (els els nens, els els canvis).
bool ParDePronombres(const std::string& pal) {
  if (pal != "els") return false;
  const std::string& siguiente = zungl.paltext(1);
  return !PersonasDeForma(siguiente).empty() && !NombrePlural(siguiente);
}

}  // namespace

bool CoPalDuplicadas() {
  zungl.funcorract = host::CORR_PAL_DUPLICADA;
  if (zungl.paltext(0) != zungl.paltext(-1)) return SI;  // most words: told before they are copied
  const std::string pal = zungl.paltext(0);
  const std::string anterior = zungl.paltext(-1);
  if (pal != anterior || TrasColumna() || EntreLineaSola() || EntreLineasSinEnlace() || TrasCodigo() ||
      ParDePronombres(pal))
    return SI;
  MarkFinding("CoPalDuplicadas", host::CORR_PAL_DUPLICADA, -1, 2);
  AvisoGeneral(anterior + " " + pal, "Paraula duplicada", pal);
  return NO;
}

bool CoRe999() {
  const std::string digito = zungl.paltext(-2);
  if (zungl.paltext(-1) != "." || !EsDigito(digito) || zungl.paltext(0).size() != 3) return SI;
  if (IntroduceAno() == NO) return SI;
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 3;
  zungl.sustfrcorr = digito + zungl.paltext(0);
  zungl.funcorract = host::CORR_REGLAS;
  MarkFinding("CoRe999", host::CORR_REGLAS, -2, 3);
  AvisoGeneral(digito + zungl.paltext(-1) + zungl.paltext(0), "Error en signes de puntuació",
               zungl.sustfrcorr);
  return NO;
}

}  // namespace zuncorr
