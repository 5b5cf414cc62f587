#include "zuncorr/particles.h"

#include <algorithm>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particle_table.h"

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
  const std::string inicial = pal.empty() ? std::string() : std::string(1, host::LCaseChar(pal.front()));
  const bool leida = std::ranges::find(kCifras, pal) != std::end(kCifras) ||
                     std::ranges::any_of(kLetras, [pal](std::string_view letra) { return host::LowersTo(pal, letra); });
  if (!leida) return inicial;
  if (zungl.paltext(1) == "." && host::IsNumeric(zungl.paltext(2))) return inicial;
  return "u";
}

bool EsVocal(std::string_view inicial) {
  return inicial.size() == 1 && kElisionInitials.find(inicial.front()) != std::string_view::npos;
}

}  // namespace

std::pair<bool, std::string> CoVerApostrofe(std::string_view ppre, std::string_view pal, int flex,
                                            bool apla, bool apde, std::string_view /*palalt*/) {
  // A day of the month takes the article of dia, whatever the number of its
  // numeral (l'onze de setembre, not els onze).
  if (ppre == "l" && zungl.paltext(1) == "de" && late.TrEsMes(zungl.paltext(2)) != NO) flex = host::FLX_MSIN;
  const std::string w = PonMayuscula(pal, zungl.infcomplact.tipoletra);
  const std::string p = ParticulaDe(ppre, flex);
  if (p.empty()) return {NO, w};
  const std::string completa = p + " " + w;
  if (!InicialDeElision(pal)) return {NO, completa};
  const ElidableParticle* e = FindElidableParticle(p);
  if (e == nullptr || e->elided.empty()) return {NO, completa};
  if (e->whole_before_article && (pal == "el" || pal == "els")) return {NO, completa};
  const bool permitida = e->flag == ElisionFlag::kAlways || (e->flag == ElisionFlag::kApla && apla == SI) ||
                         (e->flag == ElisionFlag::kApde && apde == SI);
  if (!permitida) return {NO, completa};
  return {SI, std::string(e->elided) + w};
}

bool InicialDeElision(std::string_view pal) {
  // The first letter tells for most words: a vowel or h elides whatever the
  // word (1, 11, i and xi are read with one too), and a word that begins
  // otherwise elides only as one of those read with a vowel, which Inicial
  // tells.
  if (pal.empty()) return false;
  const char primera = host::LCaseChar(pal.front());
  if (kElisionInitials.find(primera) != std::string_view::npos) return true;
  const auto empieza = [primera](std::string_view leida) { return leida.front() == primera; };
  if (std::ranges::none_of(kCifras, empieza) && std::ranges::none_of(kLetras, empieza)) return false;
  return EsVocal(Inicial(pal));
}

bool EsParticulaElidida(std::string_view ppre) { return Buscar(kParticulas, &Particula::ppre, ppre) != nullptr; }

std::string DameArticuloDet(int flex) {
  for (const Articulo& a : kArticulos)
    if (a.flex == flex) return std::string(a.articulo);
  return "el";
}

}  // namespace zuncorr
