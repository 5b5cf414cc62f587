#include "zuncorr/particles.h"

#include <algorithm>
#include <cstdint>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;

namespace {

// The particle an elided prefix or a full particle stands for.  The prefix
// "l" has no fixed particle: its article follows the word's inflection.
struct Particula {
  std::string_view ppre, particula;
};
constexpr Particula kParticulas[] = {
    {"al", "al"},   {"d", "de"},    {"de", "de"},   {"del", "del"}, {"el", "el"},
    {"els", "els"}, {"l", ""},      {"la", "la"},   {"les", "les"}, {"m", "em"},
    {"pel", "pel"}, {"s", "es"},    {"t", "et"},
};
static_assert(std::ranges::is_sorted(kParticulas, {}, &Particula::ppre));

// Which lexicon flag lets a particle elide before a vowel.
enum class Permiso : std::uint8_t {
  kSiempre,  // the weak pronouns: m'agrada, s'hi
  kApla,     // la: l'escola, but la una
  kApde,     // el, de and the contractions: l'home, d'hora, de l'aigua
};

// How each particle is written elided before a vowel or h; "" when it never
// elides (els, les).  `ante_articulo`: el, la and de stay in full before the
// words el and els (de el, la els).
struct Elision {
  std::string_view particula, elidida;
  Permiso permiso;
  bool ante_articulo;
};
constexpr Elision kElisiones[] = {
    {"al", "a l'", Permiso::kApde, false},   {"de", "d'", Permiso::kApde, true},
    {"del", "de l'", Permiso::kApde, false}, {"el", "l'", Permiso::kApde, true},
    {"els", "", Permiso::kSiempre, false},   {"em", "m'", Permiso::kSiempre, false},
    {"es", "s'", Permiso::kSiempre, false},  {"et", "t'", Permiso::kSiempre, false},
    {"la", "l'", Permiso::kApla, true},      {"les", "", Permiso::kSiempre, false},
    {"pel", "per l'", Permiso::kApde, false},
};
static_assert(std::ranges::is_sorted(kElisiones, {}, &Elision::particula));

// Initials before which a particle elides.  The acute á is not one: Catalan
// writes no word with it.
constexpr std::string_view kIniciales = "aeiouhàéèóòíïú";

// Words that are read with a vowel although they are not written with one:
// the digits 1 and 11 (un, onze) and the letter names i and xi.
constexpr std::string_view kCifras[] = {"1", "11"};
constexpr std::string_view kLetras[] = {"i", "xi"};

// The inflections of the articles other than el.
struct Articulo {
  int flex;
  std::string_view articulo;
};
constexpr Articulo kArticulos[] = {
    {host::FLX_FSIN, "la"},     {host::FLX_MPLU, "els"},    {host::FLX_FPLU, "les"},
    {host::FLX_MPLUALT, "els"}, {host::FLX_FPLUALT, "les"},
};
static_assert(std::ranges::is_sorted(kArticulos, {}, &Articulo::flex));

template <typename Row, std::size_t N, typename Key>
const Row* Buscar(const Row (&table)[N], Key Row::*column, std::string_view key) {
  const auto it = std::ranges::lower_bound(table, key, {}, column);
  return it != std::end(table) && (*it).*column == key ? &*it : nullptr;
}

// The particle of `ppre`, "" when it is none.
std::string ParticulaDe(std::string_view ppre, int flex) {
  const Particula* row = Buscar(kParticulas, &Particula::ppre, ppre);
  if (row == nullptr) return {};
  return row->particula.empty() ? DameArticuloDet(flex) : std::string(row->particula);
}

// The initial by which the particle is chosen: the word's first letter in
// lower case, or "u" for 1, 11, i and xi unless they start a number written
// with a thousands point (1 . 000).
std::string Inicial(std::string_view pal) {
  const std::string inicial = host::LCase(host::Left(pal, 1));
  const bool leida = std::ranges::find(kCifras, pal) != std::end(kCifras) ||
                     std::ranges::find(kLetras, host::LCase(pal)) != std::end(kLetras);
  if (!leida) return inicial;
  if (zungl.paltext(1) == "." && host::IsNumeric(zungl.paltext(2))) return inicial;
  return "u";
}

bool EsVocal(std::string_view inicial) {
  return inicial.size() == 1 && kIniciales.find(inicial.front()) != std::string_view::npos;
}

}  // namespace

std::pair<bool, std::string> CoVerApostrofe(std::string_view ppre, std::string_view pal, int flex,
                                            bool apla, bool apde, std::string_view /*palalt*/) {
  const std::string w = PonMayuscula(pal, zungl.infcomplact.tipoletra);
  const std::string p = ParticulaDe(ppre, flex);
  if (p.empty()) return {NO, w};
  const std::string completa = p + " " + w;
  if (!EsVocal(Inicial(pal))) return {NO, completa};
  const Elision* e = Buscar(kElisiones, &Elision::particula, p);
  if (e == nullptr || e->elidida.empty()) return {NO, completa};
  if (e->ante_articulo && (pal == "el" || pal == "els")) return {NO, completa};
  const bool permitida = e->permiso == Permiso::kSiempre ||
                         (e->permiso == Permiso::kApla && apla == SI) ||
                         (e->permiso == Permiso::kApde && apde == SI);
  if (!permitida) return {NO, completa};
  return {SI, std::string(e->elidida) + w};
}

std::string DameArticuloDet(int flex) {
  for (const Articulo& a : kArticulos)
    if (a.flex == flex) return std::string(a.articulo);
  return "el";
}

}  // namespace zuncorr
