#include "zuncorr/word_forms.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/particle_table.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/word_keys.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/run_cache.h"

namespace zuncorr {
namespace {

using host::FLX_FPLU;
using host::FLX_FPLUALT;
using host::FLX_FSIN;
using host::FLX_MPLU;
using host::FLX_MPLUALT;
using host::FLX_MSIN;
using host::zungl;
using zungen::RSet;

// The definite articles and their inflections.
struct Articulo {
  std::string_view art;
  int flex;
};
constexpr Articulo kArticulos[] = {
    {"el", FLX_MSIN}, {"els", FLX_MPLU}, {"la", FLX_FSIN}, {"les", FLX_FPLU}};
static_assert(std::ranges::is_sorted(kArticulos, {}, &Articulo::art));

// The article of each inflection; an alternative plural takes the plain
// plural's article (els, les), as the contractions do.
constexpr Articulo kArticuloPorFlexion[] = {
    {"el", FLX_MSIN},  {"la", FLX_FSIN},     {"els", FLX_MPLU},
    {"les", FLX_FPLU}, {"els", FLX_MPLUALT}, {"les", FLX_FPLUALT}};
static_assert(std::ranges::is_sorted(kArticuloPorFlexion, {}, &Articulo::flex));


// The Valencian feminine possessives and their central forms.
struct Posesivo {
  std::string_view valenciano, central;
};
constexpr Posesivo kPosesivosValencianos[] = {{"meua", "meva"},   {"meues", "meves"}, {"seua", "seva"},
                                              {"seues", "seves"}, {"teua", "teva"},   {"teues", "teves"}};
static_assert(std::ranges::is_sorted(kPosesivosValencianos, {}, &Posesivo::valenciano));

// The punctuation marks that may stand inside a noun phrase's reach.
constexpr std::string_view kPuntuacion[] = {",", ".", ":", ";"};
static_assert(std::ranges::is_sorted(kPuntuacion));

using host::InList;

using Rs = std::shared_ptr<const RSet>;

// How the two services differ.
struct Variante {
  bool subsadj = false;   // VerFlexionSubsAdj: neighbours, own lemma outside checking
  bool eleccion = true;   // the options choose the target lemma
  std::string_view pant, psig;
  bool clase = false;  // VerClase: only the class is sought, no form
};

// An adverb in -ment that the forms hold, as opposed to a noun or adjective
// in -ment (document, moment, lent): the class of the form's own lemma
// decides; a form without its lemma is taken for an adverb.
bool AdverbioEnMent(std::string_view pal, const RSet& formas) {
  if (!host::EqualIgnoringCase(host::Right(pal, 4), "ment")) return false;
  zungen::KeptRSet kept_lema("AdverbioEnMent lema", zungl.bd_metabas_IdMeta);
  zungen::RSet& lema = *kept_lema;
  lema.Seek({formas("IdMeta")});
  return lema.noesta || (zungen::Int(lema, "Part") & 255) == host::PART_ADV;
}

// The lemma that the level and register options choose among the target
// lemmas of the source entry of the lemma row `lema`; nullptr when the entry
// is not found.  A lemma that translates no source entry (IdOri 0) is its own
// choice: the lemmas without an entry are no translations of one word.
Rs ElegirLema(const Rs& lema) {
  const host::Value id_ori = (*lema)("IdOri");
  if (id_ori.IntOr(0) == 0) return lema;
  auto grupo = std::make_shared<RSet>(zungl.bd_metabas_IdOri);
  grupo->Seek({id_ori});
  if (grupo->noesta) return nullptr;
  return late.TrSelecBas(grupo);
}

// The lemma that the options choose for a word of a noun phrase, among the
// target lemmas of its own lemma's source entry (`lema`).  The word keeps its
// own lemma unless the chosen one is of the same class and of another level
// or register: the other translations of one source entry are other words
// (aquest and dita), not other forms of this one, and a lemma that fits the
// options as well as the chosen one is not to be replaced.
Rs ElegirLemaDeFrase(const Rs& lema) {
  Rs elegido = ElegirLema(lema);
  if (!elegido) return nullptr;
  const auto igual = [&](std::string_view columna) { return (*elegido)(columna) == (*lema)(columna); };
  if (!igual("Part") || (igual("NivellDeLlenguatge") && igual("Registre"))) return lema;
  return elegido;
}

// The class of a neighbour: the Catalan dictionary's, else the Spanish one's.
int ClaseVecino(std::string_view pal) {
  const int clase = late.TrPartVal(pal, 0, host::VBMissingArgument).part;
  return clase != 0 ? clase : late.TrPart(pal, 0, host::VBMissingArgument).part;
}

// A noun-or-adjective lemma by its neighbours: an adjective before a noun or
// after one, else a noun.  The next word is weighed first.
int NombreOAdjetivo(std::string_view pant, std::string_view psig) {
  const int anterior = ClaseVecino(pant);
  const int siguiente = ClaseVecino(psig);
  if ((siguiente & 255) == host::PART_SUBS) return host::PART_ADJ;
  if ((anterior & 255) == host::PART_SUBS) return host::PART_ADJ;
  return host::PART_SUBS;
}

// The form of the lemma `id` in `code`, trimmed; nullopt when it has none.
std::optional<std::string> FormaEn(RSet& formas, const host::Value& id, int code) {
  formas.Seek({id, code});
  if (formas.noesta) return std::nullopt;
  return host::Trim(formas("Veu").TextOr());
}

// The form of the lemma `id` for the inflection `n` asked of a word whose own
// inflection is `w`: `n` itself; for a plural asked, the word's own
// inflection in the plural (a word of one gender keeps it); then the other
// gender of `n`; then the lemma's first form.
std::string FormaDelLema(const host::Value& id, int w, int n, const Variante& v,
                         std::string_view pal) {
  zungen::KeptRSet kept_formas("FormaDelLema formas", zungl.bd_metaflex_IdMetaFlex);
  zungen::RSet& formas = *kept_formas;
  if (auto f = FormaEn(formas, id, n)) return *f;
  int a = 0;
  if (n == FLX_MPLU || n == FLX_FPLU)
    a = w + 2;
  else if (n == FLX_MPLUALT || w == FLX_FPLUALT)
    a = w - 2;
  if (auto f = FormaEn(formas, id, a)) return *f;
  if ((n & 1) == 1)
    a = n + 1;
  else if (a > 0)
    a = n - 1;
  if (auto f = FormaEn(formas, id, a)) return *f;
  if (v.subsadj) {  // only a form without inflection, else the word itself
    if (auto f = FormaEn(formas, id, host::FLX_NO)) return *f;
    return std::string(pal);
  }
  formas.Seek({id, host::FLX_NO});  // the lemma's first form, if any
  if (!formas.eof && formas("IdMeta") == id) return host::Trim(formas("Veu").TextOr());
  return "";
}


// A translation into Valencian writes the feminine possessive in its
// Valencian form, a lemma of its own in the dictionary, with no masculine:
// it is inflected as its central form, a form of meu, seu, teu (la seua
// compte: el seu compte), and Central gives a feminine back in the
// Valencian form.  The word itself otherwise.
std::string_view ComoSeFlexiona(std::string_view pal) {
  if (zungl.modalitat == "v" && EnTraduccion()) {
    const auto it = std::ranges::lower_bound(kPosesivosValencianos, pal, {}, &Posesivo::valenciano);
    if (it != std::end(kPosesivosValencianos) && it->valenciano == pal) return it->central;
  }
  return pal;
}

Flexion Flexionar(std::string_view pal, int nflex, const Variante& v) {
  Flexion out;
  pal = ComoSeFlexiona(pal);
  // Articles, by table.
  if (const auto it = std::ranges::lower_bound(kArticulos, pal, {}, &Articulo::art);
      it != std::end(kArticulos) && it->art == pal) {
    const auto en = std::ranges::find(kArticuloPorFlexion, nflex, &Articulo::flex);
    out.respuesta = host::SI;
    out.flex = it->flex;
    out.parte = host::PART_DET;
    out.npal = std::string(en != std::end(kArticuloPorFlexion) ? en->art : pal);
    return out;
  }
  // A punctuation mark ends a noun phrase, whether the forms hold it or not.
  if (InList(pal, kPuntuacion)) {
    out.sgpunt = host::SI;
    return out;
  }

  // The rows are only read: the form's own search is a kept record set, and
  // what the run chose for the word is read in place, not copied.
  zungen::KeptRSet kept_formas("Flexionar formas", zungl.bd_metaflex_Veu);
  if (!SeekPalabra(*kept_formas, pal, "Veu") || AdverbioEnMent(pal, *kept_formas)) {
    out = {host::SI, FLX_MSIN, host::PART_ADV, host::NO, std::string(pal)};
    return out;
  }

  const RSet* formas = &*kept_formas;
  Rs lema;
  // Outside a translation a word the writer chose takes a form of its own
  // lemma, not of another target lemma of its source entry (el noi és
  // guapa: guapo, not maco; el cotxe és ràpida: ràpid, not rampell, another
  // translation of one Spanish word).  A word of a noun phrase follows the
  // mode its caller names.
  const bool elegir = v.eleccion && (v.subsadj || EnTraduccion());
  const zungen::ChosenRows hit = zungen::DicValRows(pal);
  if (hit.found) {
    // The lemma the run chose for the word, and its form.  When the options
    // choose another lemma of the same source entry, the word keeps its own
    // inflection, as an uncached word does.
    formas = hit.rval.get();
    lema = hit.rbas;
    if (elegir && !lema->noesta)
      if (Rs elegido = v.subsadj ? ElegirLemaDeFrase(lema) : ElegirLema(lema)) lema = std::move(elegido);
  } else {
    auto propio = std::make_shared<RSet>(zungl.bd_metabas_IdMeta);
    propio->Seek({(*formas)("IdMeta")});
    if (propio->noesta) return out;  // not found
    lema = std::move(propio);
    if (elegir) {
      Rs elegido = v.subsadj ? ElegirLemaDeFrase(lema) : ElegirLema(lema);
      if (!elegido) return out;
      lema = std::move(elegido);
    }
  }

  out.respuesta = host::SI;
  out.flex = static_cast<int>(zungen::Int(*formas, "Flexio"));
  out.parte = static_cast<int>(zungen::Int(*lema, "Part"));
  if (v.subsadj && out.parte == host::PART_SUBSADJ) out.parte = NombreOAdjetivo(v.pant, v.psig);
  if (v.clase) return out;
  if (out.flex == nflex) {
    out.npal = PosesivoDeLaVariedad(std::string(pal));
    return out;
  }
  // A contraction of a or de takes the article of the inflection asked:
  // al -> a la, dels -> de la.
  if (const Contraction* c = FindContraction(pal); c != nullptr && c->preposition != "per") {
    const auto en = std::ranges::find(kArticuloPorFlexion, nflex, &Articulo::flex);
    if (en != std::end(kArticuloPorFlexion)) {
      const std::string_view junta = ContractionOf(c->preposition, en->art);
      out.npal = junta.empty() ? std::string(c->preposition) + " " + std::string(en->art) : std::string(junta);
    }
    return out;
  }
  out.npal = PosesivoDeLaVariedad(FormaDelLema((*lema)("IdMeta"), out.flex, nflex, v, pal));
  return out;
}

}  // namespace

// The dictionary holds meva, seva, teva as forms of meu, seu, teu, and meua,
// seua, teua as lemmas of their own: central text takes the former, and a
// translation into Valencian the latter (el seu pedido: la seua comanda, as
// the first pass writes su casa: la seua casa).  Checking Valencian leaves
// the writer's possessive as written: the Valencian norm takes both.
std::string PosesivoDeLaVariedad(std::string npal) {
  if (zungl.modalitat == "c") {
    const auto it = std::ranges::lower_bound(kPosesivosValencianos, std::string_view(npal), {}, &Posesivo::valenciano);
    if (it != std::end(kPosesivosValencianos) && it->valenciano == npal) return std::string(it->central);
  } else if (zungl.modalitat == "v" && EnTraduccion()) {
    const auto it = std::ranges::find(kPosesivosValencianos, std::string_view(npal), &Posesivo::central);
    if (it != std::end(kPosesivosValencianos)) return std::string(it->valenciano);
  }
  return npal;
}

Flexion VerFlexion(std::string_view pal, int, int, bool, int nflex, std::string_view) {
  return Flexionar(pal, nflex, Variante{});
}

namespace {

int ClaseSinGuardar(std::string_view pal) {
  Variante v;
  v.clase = true;
  return Flexionar(pal, host::FLX_NO, v).parte;
}

}  // namespace

int VerClase(std::string_view pal) {
  // The class comes from the tables, the lemma the run chose for the word
  // and, in a translation, the level and register options: kept with those
  // and whether it was asked in a translation while the tables are only
  // read (translate --check asks both ways in one run).
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_metaflex_Veu) || !caches.seekable.contains(zungl.bd_metabas_IdMeta) ||
      !caches.seekable.contains(zungl.bd_metabas_IdOri))
    return ClaseSinGuardar(pal);
  const std::string_view forma = ComoSeFlexiona(pal);
  host::Caches::WordClass ahora;
  if (const zungen::ChosenRows hit = zungen::DicValRows(forma); hit.found) {
    if (hit.rbas->noesta) return ClaseSinGuardar(pal);
    ahora.chosen = true;
    ahora.chosen_id_ori = (*hit.rbas)("IdOri");
    ahora.chosen_part = zungen::Int(*hit.rbas, "Part");
  }
  ahora.level = zungl.optnoptimo;
  ahora.register_ = zungl.optnformal;
  ahora.translating = EnTraduccion();
  if (const auto it = caches.word_classes.find(forma); it != caches.word_classes.end()) {
    const host::Caches::WordClass& antes = it->second;
    if (antes.chosen == ahora.chosen && antes.chosen_id_ori == ahora.chosen_id_ori &&
        antes.chosen_part == ahora.chosen_part && antes.level == ahora.level && antes.register_ == ahora.register_ &&
        antes.translating == ahora.translating)
      return antes.part;
  }
  ahora.part = ClaseSinGuardar(forma);
  return host::Keep(caches.word_classes, forma, std::move(ahora)).part;
}

std::string FormaDeAdjetivo(std::string_view pal, int nflex) {
  zungen::KeptRSet kept_formas("FormaDeAdjetivo formas", zungl.bd_metaflex_Veu);
  zungen::RSet& formas = *kept_formas;
  if (pal.empty() || !SeekPalabra(formas, pal, "Veu")) return "";
  zungen::KeptRSet kept_lemas("FormaDeAdjetivo lemas", zungl.bd_metabas_IdMeta);
  zungen::RSet& lemas = *kept_lemas;
  for (; !formas.eof && host::EqualIgnoringCase(host::Trim(formas("Veu").TextOr()), pal); formas.MoveNext()) {
    lemas.Seek({formas("IdMeta")});
    const int parte = lemas.noesta ? 0 : static_cast<int>(zungen::Int(lemas, "Part")) & 255;
    if (parte == host::PART_ADJ || parte == host::PART_SUBSADJ)
      return FormaDelLema(formas("IdMeta"), static_cast<int>(zungen::Int(formas, "Flexio")), nflex, Variante{}, pal);
    if (OtraFormaTras(formas, pal)) break;
  }
  return "";
}

bool VerFlexionSubsAdj(std::string_view pal, std::string_view pant, std::string_view psig,
                       int nflex, zungen::ByRef& t, int modo) {
  t.Unpack<4>();  // the cell must carry the four values
  const bool comprobacion = modo == host::CTV_ESCORR || modo == host::CTV_REVISIO;
  const Flexion f = Flexionar(pal, nflex, Variante{true, comprobacion, pant, psig});
  t.a({f.flex, f.parte, f.sgpunt ? 1 : 0, f.npal});
  return f.respuesta;
}

std::string VerFlexionParti(std::string_view pal, std::string_view pant, std::string_view inf,
                            int flexact, std::string_view palalt) {
  zungen::ByRef t;
  t.a({"", 0, 0, 0, ""});
  const bool es_verbo = late.TrEsVbVal(pant, t);
  std::string out(palalt);
  if (!es_verbo || t.Unpack<5>()[4].TextOr() != "haver") {  // after haver it does not agree
    const int code = flexact > FLX_FPLU ? flexact - 2 : flexact;
    std::string person = std::string(host::VB_PRT) + std::to_string(code);
    // A participle of a verb's second model keeps its model (complida:
    // complides, beside complerta: complertes).
    const std::string lower = host::LCase(pal);
    for (const char digit : std::string_view("1234")) {
      const std::string second = late.TrDamePersVb(inf, std::string(host::VB_PRT) + digit + "$");
      if (!second.empty() && second == lower) {
        person += '$';
        break;
      }
    }
    out = late.TrDamePersVb(inf, person);
    // And one written with the plural in -sts keeps it where the tables
    // give the one in -stos (vists beside vistos).
    if (out.ends_with("stos") && lower == out.substr(0, out.size() - 4) + "sts") out = lower;
  }
  if (out.empty()) out = pal;
  return out;
}

}  // namespace zuncorr
