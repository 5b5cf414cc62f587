#include "zuncorr/punctuation.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/document.h"
#include "host/marks.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/accent_variants.h"
#include "zuncorr/bindings.h"
#include "zuncorr/recognition.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/warnings.h"
#include "zungen/cursor.h"

namespace zuncorr {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;

namespace {

constexpr std::string_view kMensaje = "Error en signes de puntuació";

// The marks written against the word before them.
constexpr std::string_view kSignosPegados[] = {",", ".", ":", ";"};
static_assert(std::ranges::is_sorted(kSignosPegados));

// The opening and the closing quotation marks that tell which side they
// stand on (the straight ones do not): « “ and » ”.
constexpr std::string_view kComillasDeApertura[] = {"\x93", "\xAB"};
constexpr std::string_view kComillasDeCierre[] = {"\x94", "\xBB"};
static_assert(std::ranges::is_sorted(kComillasDeApertura) && std::ranges::is_sorted(kComillasDeCierre));

bool EsLetra(char c) { return host::LCaseChar(c) != host::UCaseChar(c); }

// A word of prose: letters, with an apostrophe, a middle dot or a hyphen
// inside (l'home, col·legi, porta-ho), beginning and ending with a letter.
bool PalabraDeLetras(std::string_view w) {
  if (w.empty() || !EsLetra(w.front()) || !EsLetra(w.back())) return false;
  return std::ranges::all_of(w, [](char c) { return EsLetra(c) || c == '\'' || c == '\xB7' || c == '-'; });
}

// The text of the word `k` places from the cursor, within the word list or
// beyond the window; "" outside the list.
std::string Texto(long k) { return zungen::Palabra(k); }

// What separates the word `k` places from the cursor from the next one; a
// line end before the first word and after the last.  A word the document
// has no gaps for (a word list made without one) reads as set apart by a
// column's gap, which none of the checks here judges.  Two words of one
// source word (one a fix put in beside the other) stand as the document
// writes them: against a mark on its inner side, else a blank apart.
host::Gap HuecoTras(long k) {
  const long i = lspals.ipa + k;
  if (i < 0 || i + 1 >= static_cast<long>(lspals.colTx.size())) return host::Gap::kLine;
  const zunfr::infopal& esta = std::as_const(lspals.colTx)[static_cast<std::size_t>(i)];
  const zunfr::infopal& siguiente = std::as_const(lspals.colTx)[static_cast<std::size_t>(i + 1)];
  if (esta.nordori == siguiente.nordori && esta.nordori > 0)
    return host::BlankBetweenInserted(esta.paltext, siguiente.paltext) ? host::Gap::kBlank : host::Gap::kNone;
  const long nordori = esta.nordori;
  if (nordori < 1 || nordori > static_cast<long>(host::txGapAfter.size())) return host::Gap::kWide;
  // The source words between them gone (the end of a run a fix made one
  // source word: pomes, peres i), the widest of their gaps.
  host::Gap hueco = host::GapAfter(nordori);
  for (long n = nordori + 1; n < siguiente.nordori; ++n) hueco = std::max(hueco, host::GapAfter(n));
  return hueco;
}

bool Informar(long desde, long palabras, const std::string& escrito, std::string corr) {
  zungl.funcorract = host::CORR_REGLAS;
  Proponer(static_cast<int>(desde + palabras - 1), static_cast<int>(palabras), std::move(corr));
  MarkFinding("CoPuntuacion", host::CORR_REGLAS, desde, palabras);
  AvisoGeneral(escrito, kMensaje, zungl.sustfrcorr);
  return NO;
}

// A word of the dictionary in small letters, no piece of code nor a name.
bool PalabraDelDiccionario(const std::string& w) {
  return PalabraDeLetras(w) && w == host::LCase(w) && Clase(w) != 0;
}

// pa , llet: a blank between the word and the mark.
bool BlancoAntesDelSigno(const std::string& signo) {
  if (!host::InList(signo, kSignosPegados) || HuecoTras(-1) != host::Gap::kBlank) return false;
  const std::string antes = Texto(-1);
  if (!PalabraDeLetras(antes)) return false;
  // A word set off by a column's gap before it, with what is written
  // against it (premeu  p . Això; amb l'ordre  :!dir , que), is quoted as
  // it is typed: the blank after it keeps it apart from the mark.
  long inicio = -1;
  while (HuecoTras(inicio - 1) == host::Gap::kNone && !Texto(inicio - 1).empty()) --inicio;
  if (HuecoTras(inicio - 1) == host::Gap::kWide) return false;
  // The mark stands alone, within a sentence that goes on: a blank and a
  // word follow it (not .txt nor the points of " ..."; nor the colon of a
  // label at the end of its line, Membres del grup :, written so in many
  // programs' messages).
  return HuecoTras(0) == host::Gap::kBlank && PalabraDeLetras(Texto(1));
}

// casa,,i: the comma written twice, against the word before.
bool ComaDoble(const std::string& signo) {
  return signo == "," && Texto(-1) == "," && HuecoTras(-1) == host::Gap::kNone &&
         HuecoTras(-2) == host::Gap::kNone && PalabraDeLetras(Texto(-2));
}

// pomes,peres: no blank on either side of a comma between two words of the
// dictionary, themselves set apart by blanks (not csv,json of an option's
// value nor a=b,c).
bool ComaSinBlanco(const std::string& signo) {
  if (signo != "," || HuecoTras(-1) != host::Gap::kNone || HuecoTras(0) != host::Gap::kNone) return false;
  if (!PalabraDelDiccionario(Texto(-1)) || !PalabraDelDiccionario(Texto(1))) return false;
  if (HuecoTras(-2) == host::Gap::kNone) return false;
  const host::Gap tras = HuecoTras(1);
  return tras == host::Gap::kBlank || tras == host::Gap::kLine ||
         (tras == host::Gap::kNone && host::InList(Texto(2), kSignosPegados));
}

// etc..: the point of an abbreviation the dictionary holds with it, and
// another one (three points are the suspension marks).
bool PuntoDoble(const std::string& signo) {
  if (signo != "." || Texto(-1) != "." || Texto(1) == ".") return false;
  if (HuecoTras(-1) != host::Gap::kNone || HuecoTras(-2) != host::Gap::kNone) return false;
  const std::string abreviatura = Texto(-2);
  if (!PalabraDeLetras(abreviatura)) return false;
  return late.TrPartVal(host::LCase(abreviatura) + ".", 0, host::VBMissingArgument).part != 0;
}

// pel.lícula: a point for the middle dot of l·l, against an l on either
// side, where the word with the dot is one of the dictionary (pel·lícula,
// col·legi), or is one with an accent mark put right and no other letter
// changed (pel.licula: pel·lícula), in the letter case of the word written;
// not a file's or a program's name (control.log, model.lst).  "" when it is
// none of these or when two accent marks fit.
std::string PuntoPorPuntoVolado(const std::string& signo) {
  if (signo != "." || HuecoTras(-1) != host::Gap::kNone || HuecoTras(0) != host::Gap::kNone) return "";
  const std::string antes = Texto(-1), despues = Texto(1);
  if (!PalabraDeLetras(antes) || !PalabraDeLetras(despues)) return "";
  if (host::LCaseChar(antes.back()) != 'l' || host::LCaseChar(despues.front()) != 'l') return "";
  const std::string escrita = antes + "\xB7" + despues;
  if (BuscaPalVal(host::LCase(escrita))) return escrita;
  const std::string sin_acentos = late.TrQuitaAcentos(host::LCase(escrita));
  std::string acentuada;
  for (const std::string& v : VariantesDeAcento(host::LCase(escrita))) {
    if (v.size() != escrita.size() || late.TrQuitaAcentos(v) != sin_acentos) continue;
    if (!acentuada.empty()) return "";
    acentuada = v;
  }
  for (std::size_t i = 0; i < acentuada.size(); ++i)
    if (escrita[i] != host::LCaseChar(escrita[i])) acentuada[i] = host::UCaseChar(acentuada[i]);
  return acentuada;
}

}  // namespace

bool CoPuntuacion() {
  if (EnTraduccion()) return SI;
  const std::string signo = zungl.paltext(0);
  if (BlancoAntesDelSigno(signo)) {
    const std::string antes = Texto(-1);
    return Informar(-1, 2, antes + " " + signo, antes + signo);
  }
  if (ComaDoble(signo)) return Informar(-1, 2, ",,", ",");
  if (ComaSinBlanco(signo)) {
    const std::string antes = Texto(-1), despues = Texto(1);
    return Informar(-1, 3, antes + "," + despues, antes + ", " + despues);
  }
  if (PuntoDoble(signo)) return Informar(-2, 3, Texto(-2) + "..", Texto(-2) + ".");
  if (const std::string volado = PuntoPorPuntoVolado(signo); !volado.empty())
    return Informar(-1, 3, Texto(-1) + "." + Texto(1), volado);
  // « no: the word after an opening mark, written against it.
  if (host::InList(signo, kComillasDeApertura) && HuecoTras(0) == host::Gap::kBlank &&
      PalabraDeLetras(Texto(1)))
    return Informar(0, 2, signo + " " + Texto(1), signo + Texto(1));
  if (host::InList(signo, kComillasDeCierre) && HuecoTras(-1) == host::Gap::kBlank &&
      PalabraDeLetras(Texto(-1)))
    return Informar(-1, 2, Texto(-1) + " " + signo, Texto(-1) + signo);
  return SI;
}

}  // namespace zuncorr
