// The relative què after a preposition (la casa en què viu): Spanish puts
// the article of the antecedent before que (la casa en la que vive).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The class of a (Spanish) word, whole; a noun by its low eight bits.
int WholeClass(std::string_view pal) { return zuntrad::TrPartVal(pal, 0).part; }
bool IsNoun(int part) { return (part & 255) == host::PART_SUBS || (part & 255) == host::PART_SUBSADJ; }

// The Spanish definite articles, which open the noun of a de complement
// (la carta de la empresa).
constexpr std::string_view kDefiniteArticles[] = {"el", "la", "las", "los"};
static_assert(std::ranges::is_sorted(kDefiniteArticles));
// The Spanish nouns of a writing, what en què tells the content of past the
// de complement of its sender or author (una carta del banc en què em
// demanaven: una carta del banco en la que me pedían); after another noun
// the complement's noun is the nearer place (el color de la casa en què
// vivim: de la casa en la que vivimos).
constexpr std::string_view kWritings[] = {
    "acta",    "anuncio", "artículo", "carta",   "cartas",   "circular", "comunicado", "correo",
    "correos", "documento", "documentos", "escrito", "informe",  "informes", "libro",      "libros",
    "mensaje", "mensajes", "nota",       "notas",   "noticia",  "notificación", "respuesta", "texto"};
static_assert(std::ranges::is_sorted(kWritings));

// The antecedent of the relative: the noun before the preposition, passing
// over an adjective after it (la casa blanca en què) or a "de" complement
// (la casa de fusta en què), also one with its article, contracted or not,
// after a writing that en què tells the content of (kWritings), and over the
// comma that sets the relative clause off (les obres dels últims anys, en
// què el traç: en los que).  The words before the cursor are Spanish
// already.
std::string Antecedent() {
  const long last = zungl.paldic(-2) == "," ? -3 : -2;
  const std::string word = host::LCase(zungen::PalabraEnLista(last));
  if (WholeClass(word) == host::PART_ADJ) return host::LCase(zungen::PalabraEnLista(last - 1));
  if (!IsNoun(WholeClass(word))) return word;
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(last - 1), "de"))
    return host::LCase(zungen::PalabraEnLista(last - 2));
  const std::string article = host::LCase(zungen::PalabraEnLista(last - 1));
  long de = 0;
  if (article == "del") {
    de = last - 1;
  } else if (std::ranges::binary_search(kDefiniteArticles, std::string_view(article)) &&
             host::EqualIgnoringCase(zungen::PalabraEnLista(last - 2), "de")) {
    de = last - 2;
  }
  if (de == 0 || !host::EqualIgnoringCase(zungl.paldic(-1), "en")) return word;
  const std::string head = host::LCase(zungen::PalabraEnLista(de - 1));
  return std::ranges::binary_search(kWritings, std::string_view(head)) ? head : word;
}

// The Spanish definite article by the antecedent's inflection; "el" for a
// noun without gender and number.
struct ArticleByFlexio {
  int flexio;
  std::string_view article;
};
constexpr ArticleByFlexio kArticles[] = {
    {host::FLX_MSIN, "el"}, {host::FLX_FSIN, "la"},    {host::FLX_MPLU, "los"},
    {host::FLX_FPLU, "las"}, {host::FLX_MPLUALT, "los"}, {host::FLX_FPLUALT, "las"},
};
constexpr std::string_view kNoInflectionArticle = "el";

std::string_view Article(int flexio) {
  for (const ArticleByFlexio& row : kArticles)
    if (row.flexio == flexio) return row.article;
  return kNoInflectionArticle;
}

}  // namespace

bool TriReQue_3() {
  if (WholeClass(zungl.paldic(-1)) != host::PART_PREP) return NO;
  const zuntrad::PartFlexio antecedent = zuntrad::TrPartVal(Antecedent(), 0);
  if (!IsNoun(antecedent.part)) return NO;
  const int tipoletra = zungl.infcomplact.tipoletra;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(Article(antecedent.flexio), tipoletra) + " " +
                           zuncorr::PonMayuscula("que", tipoletra),
                       host::MODO_MODIFICAR);
  return SI;
}

}  // namespace zuntradi
