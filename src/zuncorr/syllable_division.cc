#include "zuncorr/syllable_division.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zuncorr/warnings.h"
#include "zungen/rset.h"
#include "zungen/syllables.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;

namespace {

constexpr std::string_view kMensaje = "Separació sillàbica incorrecta";

// The classes of the characters, in lower case.
struct ClaseLetras {
  std::string_view letras;
  int clase;
};
constexpr ClaseLetras kClases[] = {
    {"aáàeéèoóòíïú", host::VC_VOCFOR},
    {"ü", host::VC_VOCFOR + host::VC_U},
    {"iy", host::VC_VOCFEB},
    {"u", host::VC_VOCFEB + host::VC_U},
    {"bcçdfhjmnpstvwxz", host::VC_CONS},
    {"qg", host::VC_CONS + host::VC_QG},
    {"l", host::VC_CONSLIQ + host::VC_L},
    {"r", host::VC_CONSLIQ + host::VC_R},
    {"-", host::VC_GUI},
    {"·", host::VC_PUNTVOL},
};

constexpr int kVocal = host::VC_VOCFOR + host::VC_VOCFEB;
constexpr int kConsonante = host::VC_CONS + host::VC_CONSLIQ;

// A wrong division shown by the classes of the characters round the break
// (c-2, c-1 before it, c1, c2 after it; 0: any) and the division the
// pattern proposes instead, spelt with A and B for the rest of the two
// halves, a b c d for the four characters (a character not written is
// dropped: the dot of l·l) and "-" for the break.
struct Patron {
  int m2, m1, p1, p2;
  std::string_view salida;
};
constexpr Patron kPatrones[] = {
    {0, kConsonante, kVocal, 0, "Aabc-dB"},                            // cam-inar: cami-nar
    {host::VC_CONS, host::VC_CONS, 0, 0, "Aa-bcdB"},                   // abs-tracte
    {0, 0, host::VC_CONS, host::VC_CONS, "Aabc-dB"},                   // co-ntar: con-tar
    {0, kConsonante, host::VC_CONSLIQ, kVocal, "Aabcd-B"},             // ab-raçar: abra-çar
    {0, kVocal, host::VC_VOCFEB, 0, "Aabc-dB"},                        // ca-ure: cau-re
    {host::VC_QG, host::VC_U, kVocal, 0, "Aabc-dB"},                   // qu-ina
    {kVocal, host::VC_VOCFEB, kVocal, 0, "Aa-bcdB"},                   // joi-es: jo-ies
    {0, 0, host::VC_L, host::VC_PUNTVOL, "Aabc-B"},                    // co-l·lecció
    {host::VC_L, host::VC_PUNTVOL, 0, 0, "Aa-cdB"},                    // col·-lecció
    {0, 0, host::VC_PUNTVOL, host::VC_L, "Aab-dB"},                    // col-·lecció
    {host::VC_PUNTVOL, host::VC_L, 0, 0, "A-bcdB"},                    // col·l-ecció
};

bool Tiene(int clase, int mascara) { return mascara == 0 || (clase & mascara) != 0; }

bool Avisar(std::string_view alternativa) {
  MarkFinding("CoSepSilabica", host::CORR_SEP_SILABICA);
  AvisoGeneral(zungl.paltext(0), kMensaje, alternativa);
  return NO;
}

// The place of `places` nearest to `at`, the later of two as near; 0 (no
// division) when there is none.
int MasCercano(const std::vector<int>& places, int at) {
  int mejor = 0;
  for (const int p : places)
    if (mejor == 0 || std::abs(p - at) <= std::abs(mejor - at)) mejor = p;
  return mejor;
}

bool Contiene(const std::vector<int>& places, int at) { return std::ranges::find(places, at) != places.end(); }

// The marked form of the syllable table for the form row that recognition
// left, when that row is the word itself (not the base of an adverb in -ment
// or of a verb form).
std::optional<std::string> FormaMarcada() {
  const std::string& palabra = zungl.paldic(0);
  if (!zungl.rmetaflex) return std::nullopt;
  if (host::LCase(Column(zungl.rmetaflex, "Veu").TextOr()) != palabra) return std::nullopt;
  zungen::RSet& sepsil = Shared(zungl.rsepsil);
  sepsil.Seek({(*zungl.rmetaflex)("IdMeta"), (*zungl.rmetaflex)("Flexio")});
  if (sepsil.noesta) return std::nullopt;
  std::string marcada = host::Trim(sepsil("SepSilabica").TextOr());
  if (host::LCase(zungen::DivideAt(marcada, 0)) != palabra) return std::nullopt;
  return marcada;
}

std::string SinBlancosAlFinal(std::string_view s) {
  const auto fin = s.find_last_not_of(" \t\n\v\f\r");
  return std::string(s.substr(0, fin == std::string_view::npos ? 0 : fin + 1));
}

}  // namespace

int TipoVocCons(std::string_view car) {
  if (car.size() != 1) return NO;
  const char c = host::LCaseChar(car.front());
  for (const ClaseLetras& fila : kClases)
    if (fila.letras.find(c) != std::string_view::npos) return fila.clase;
  return NO;
}

bool CoSepSilabica() {
  zungl.funcorract = host::CORR_SEP_SILABICA;
  const zunfr::infopal& act = zungl.infcomplact;
  if (act.pal1.find('-') != std::string::npos || act.pal2.find('-') != std::string::npos) return Avisar("");
  const std::string p1 = host::Trim(act.pal1);
  const std::string p2 = host::Trim(act.pal2);
  const int letras1 = zungen::LetterCount(p1);
  // No line begins with the dot of l·l (col-·lecció).
  const bool punto_delante = !p2.empty() && p2.front() == '\xB7';
  const auto correcta = [&](const std::vector<int>& places) { return !punto_delante && Contiene(places, letras1); };

  if (const std::optional<std::string> marcada = FormaMarcada()) {
    const std::vector<int> places = zungen::MarkedBreaks(*marcada);
    if (correcta(places)) return SI;
    return Avisar(MontarPalAlt(zungen::DivideAt(*marcada, MasCercano(places, letras1))));
  }

  if (p1.size() <= 1 || p2.size() <= 1)
    return Avisar(MontarPalAlt(SinBlancosAlFinal(act.pal1) + SinBlancosAlFinal(act.pal2)));

  // The four characters round the break.
  const std::string a = p1.substr(p1.size() - 2, 1), b = p1.substr(p1.size() - 1);
  const std::string c = p2.substr(0, 1), d = p2.substr(1, 1);
  const int clases[] = {TipoVocCons(a), TipoVocCons(b), TipoVocCons(c), TipoVocCons(d)};
  const auto patron = std::ranges::find_if(kPatrones, [&](const Patron& p) {
    return Tiene(clases[0], p.m2) && Tiene(clases[1], p.m1) && Tiene(clases[2], p.p1) && Tiene(clases[3], p.p2);
  });
  if (patron == std::end(kPatrones)) return SI;
  // The spelling has the last word: rr, ss and l·l divide where the letters
  // alone would not let them (guer-ra), and no pattern leaves a letter alone.
  const std::vector<int> places = zungen::SyllableBreaks(zungl.paldic(0));
  if (correcta(places)) return SI;
  std::string texto;
  for (const char t : patron->salida) {
    switch (t) {
      case 'A': texto += p1.substr(0, p1.size() - 2); break;
      case 'B': texto += p2.substr(2); break;
      case 'a': texto += a; break;
      case 'b': texto += b; break;
      case 'c': texto += c; break;
      case 'd': texto += d; break;
      default: texto += t;
    }
  }
  const int at = zungen::LetterCount(texto.substr(0, texto.find('-')));
  if (!Contiene(places, at)) texto = zungen::DivideAt(zungl.paldic(0), MasCercano(places, letras1));
  return Avisar(MontarPalAlt(texto));
}

bool CoSaVerDcha(std::string_view palc, std::string_view pale, long n, long m) {
  if (n >= 2 * m) return SI;
  const std::string r = host::Mid(palc, n + 1);
  const std::string e = host::Right(pale, m);
  const auto en_r = [&](std::string_view pieza) { return r.find(pieza) != std::string::npos; };
  if (en_r(e)) return SI;
  for (long i = 1; i < m; ++i)
    if (en_r(host::Left(e, i)) && en_r(host::Mid(e, i + 1))) return SI;
  return NO;
}

}  // namespace zuncorr
