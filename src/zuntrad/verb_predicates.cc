#include "zuntrad/verb_predicates.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/caches.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/verb_readings.h"
#include "zuncorr/word_keys.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/run_cache.h"
#include "zungen/rset.h"
#include "zuntrad/accents.h"
#include "zuntrad/lookups_class.h"

namespace zuntrad {
namespace {

using host::Value;
using host::zungl;
using zuncorr::SeekPalabra;
using zungen::RSet;

// Object pronouns that count as attached to a Spanish verb even when their
// first lemma row is not a pronoun.
constexpr std::string_view kPronombresEncliticos[] = {"la", "las", "le", "lo", "los"};
static_assert(std::ranges::is_sorted(kPronombresEncliticos));

// Steps `lemas`, sought on the source entry of the form row, to its first
// verb row; false when the entry's rows hold none.
bool PrimerVerboOrigen(const RSet& formas, RSet& lemas) {
  const Value id = formas("IdOri");
  lemas.Seek({id});
  for (; !lemas.eof && lemas("IdOri") == id; lemas.MoveNext()) {
    if (zungen::IsVerb(lemas)) return true;
    // The rows of the entry are those under its key: the row after them is
    // not read.
    if (lemas.NextLeavesKey()) break;
  }
  return false;
}

// The key of a kept answer, written on the stack while it fits there, as
// the keys of most words do.
class Clave {
 public:
  void Add(std::string_view piece) {
    if (largo_.empty() && n_ + piece.size() <= sizeof corto_) {
      std::memcpy(corto_ + n_, piece.data(), piece.size());
      n_ += piece.size();
      return;
    }
    if (largo_.empty()) largo_.assign(corto_, n_);
    largo_ += piece;
  }
  std::string_view View() const { return largo_.empty() ? std::string_view(corto_, n_) : largo_; }

 private:
  char corto_[64];
  std::size_t n_ = 0;
  std::string largo_;
};

// A value of a lemma's verb row in the file: "" for none, "i" and the
// number, "t" and the text; false for a text the file cannot hold.
bool EscribeValor(const Value& v, std::string& out) {
  if (v.IsInt()) {
    out += 'i';
    out += std::to_string(v.Int());
  } else if (v.IsText()) {
    if (v.Text().find_first_of("\x1e\x1f\n") != std::string::npos) return false;
    out += 't';
    out += v.Text();
  }
  return true;
}

std::optional<Value> LeeValor(std::string_view s) {
  if (s.empty()) return Value();
  if (s[0] == 't') return Value(s.substr(1));
  std::int64_t n = 0;
  const auto r = std::from_chars(s.data() + 1, s.data() + s.size(), n);
  if (s[0] != 'i' || s.size() < 2 || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return Value(static_cast<long long>(n));
}

// The file of the lemmas' verb rows names the lemma table twice.
std::array<Db*, 2> TablasDeLemas() { return {zungl.bd_metabas_IdMeta, zungl.bd_metabas_IdMeta}; }

// The lemmas of the verbs of model `modelo` whose infinitive `inf` is a
// target form: for each form row of `inf`, the first of its lemma rows that
// is a verb of that model, if any.  The form rows' lemmas are read from the
// set's file of form readings when it answers for `inf`: the rows it lists
// are those the search of `inf` reads, each holding `inf` as written; and
// each lemma's verb rows from the set's file of them when it answers.
std::vector<host::TargetVerbLemma> LeeLemasDeInfinitivo(const std::string& inf, int modelo) {
  std::vector<host::TargetVerbLemma> out;
  const auto toma = [&](const Value& id) {
    std::optional<std::vector<host::TargetVerbLemma>> leido = VerbLemmaOfFile(id, modelo);
    if (!leido) leido = VerbLemmaOfTable(id, modelo);
    out.insert(out.end(), std::make_move_iterator(leido->begin()), std::make_move_iterator(leido->end()));
  };
  if (const std::optional<std::vector<host::FormReading>> listed = zuncorr::FormReadingsOfFile(inf)) {
    for (const host::FormReading& r : *listed) toma(r.id_meta);
    return out;
  }
  zungen::KeptRSet kept_formas("TrEsVbVal formas", zungl.bd_metaflex_Veu);
  zungen::RSet& formas = *kept_formas;
  SeekPalabra(formas, inf, "Veu");
  for (; !formas.eof && zungen::TextIs(formas, "Veu", inf); formas.MoveNext()) {
    toma(formas("IdMeta"));
    // The rows of the form are those under its key: the row after them is
    // not read.
    if (formas.NextLeavesKey()) break;
  }
  return out;
}

// The same, kept while the form and lemma tables are only read
// (zungl.caches.target_verb_lemmas); `leidos` holds those read otherwise.
const std::vector<host::TargetVerbLemma>& LemasDeInfinitivo(const std::string& inf, int modelo,
                                                           std::vector<host::TargetVerbLemma>& leidos) {
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_metaflex_Veu) || !caches.seekable.contains(zungl.bd_metabas_IdMeta)) {
    leidos = LeeLemasDeInfinitivo(inf, modelo);
    return leidos;
  }
  Clave clave;
  char cifras[24];
  const auto fin = std::to_chars(cifras, cifras + sizeof cifras, modelo).ptr;
  clave.Add(std::string_view(cifras, static_cast<std::size_t>(fin - cifras)));
  clave.Add(std::string_view("\0", 1));
  clave.Add(inf);
  auto& kept = caches.target_verb_lemmas;
  if (const auto it = kept.find(clave.View()); it != kept.end()) return it->second;
  return host::Keep(kept, clave.View(), LeeLemasDeInfinitivo(inf, modelo));
}

}  // namespace

std::vector<host::TargetVerbLemma> VerbLemmaOfTable(const Value& id, int model) {
  zungen::KeptRSet kept_lemas("TrEsVbVal lemas", zungl.bd_metabas_IdMeta);
  zungen::RSet& lemas = *kept_lemas;
  lemas.Seek({id});
  for (; !lemas.eof && lemas("IdMeta") == id; lemas.MoveNext()) {
    if (zungen::IsVerb(lemas) && zungen::Int(lemas, "ModelVb") == model)
      return {{lemas("IdMeta"), lemas("IdOri"), lemas("Part"), lemas("TipoVb")}};
    if (lemas.NextLeavesKey()) break;
  }
  return {};
}

std::optional<std::vector<host::TargetVerbLemma>> VerbLemmaOfFile(const Value& id, int model) {
  host::Caches& caches = zungl.caches;
  // A table written during the run is read, not the file of its build.
  if (!id.IsInt() || !caches.seekable.contains(zungl.bd_metabas_IdMeta)) return std::nullopt;
  const std::array<Db*, 2> tablas = TablasDeLemas();
  if (!caches.lemma_verbs_file_asked || caches.lemma_verbs_file_of != tablas[0]) {
    caches.lemma_verbs_file = zuncorr::MapReadings(tablas);
    caches.lemma_verbs_file_of = tablas[0];
    caches.lemma_verbs_file_asked = true;
  }
  char cifras[24];
  const auto fin = std::to_chars(cifras, cifras + sizeof cifras, id.Int()).ptr;
  const std::optional<std::string_view> entry =
      zuncorr::FindEntry(caches.lemma_verbs_file, std::string_view(cifras, static_cast<std::size_t>(fin - cifras)));
  if (!entry) return std::nullopt;
  // Each row: the model, IdOri, Part and TipoVb, each but the last ended by
  // kField, the row by kReading.
  std::string_view resto = *entry;
  while (!resto.empty()) {
    const std::size_t stop = resto.find(zuncorr::kReading);
    if (stop == std::string_view::npos) return std::nullopt;
    std::string_view fila = resto.substr(0, stop);
    resto.remove_prefix(stop + 1);
    std::string_view f[4];
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t sep = k < 3 ? fila.find(zuncorr::kField) : fila.size();
      if (sep == std::string_view::npos) return std::nullopt;
      f[k] = fila.substr(0, sep);
      fila.remove_prefix(k < 3 ? sep + 1 : sep);
    }
    int modelo = 0;
    const auto r = std::from_chars(f[0].data(), f[0].data() + f[0].size(), modelo);
    if (f[0].empty() || r.ec != std::errc() || r.ptr != f[0].data() + f[0].size()) return std::nullopt;
    if (modelo != model) continue;
    std::optional<Value> id_ori = LeeValor(f[1]), part = LeeValor(f[2]), tipo = LeeValor(f[3]);
    if (!id_ori || !part || !tipo) return std::nullopt;
    return std::vector<host::TargetVerbLemma>{{id, std::move(*id_ori), std::move(*part), std::move(*tipo)}};
  }
  return std::vector<host::TargetVerbLemma>();
}

std::size_t WriteLemmaVerbs(const std::string& folder) {
  std::map<std::string, std::string> entradas;
  zungen::RSet lemas(zungl.bd_metabas_IdMeta);
  for (lemas.MoveFirst(); !lemas.eof; lemas.MoveNext()) {
    const Value& id = lemas("IdMeta");
    if (!id.IsInt() || !zungen::IsVerb(lemas)) continue;
    std::string& entrada = entradas[std::to_string(id.Int())];
    // A lemma with a row the file cannot hold is written "x", no row the
    // reader takes, so that the table is asked for it.
    if (entrada.starts_with('x')) continue;
    std::string fila = std::to_string(zungen::Int(lemas, "ModelVb"));
    bool cabe = true;
    for (const std::string_view columna : {"IdOri", "Part", "TipoVb"}) {
      fila += zuncorr::kField;
      cabe = cabe && EscribeValor(lemas(columna), fila);
    }
    entrada = cabe ? entrada + fila + zuncorr::kReading : std::string("x");
  }
  const std::array<Db*, 2> tablas = TablasDeLemas();
  return zuncorr::WriteEntries(folder, tablas, entradas);
}

namespace {

// The five values written back into the cell, moved into its own room.
void Guarda(zungen::ByRef& t, std::array<Value, 5>& v) {
  t.tupla.assign(std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()));
}

// The cell's five values, read in place; a cell of another length fails as
// its unpacking does.
std::vector<Value>& Cinco(zungen::ByRef& t) {
  if (t.tupla.size() != 5) t.Unpack<5>();
  return t.tupla;
}

// The Part and TipoVb of the first verb row of the source entry of the
// infinitive `inf`; none when it is no source form or the entry holds no
// verb row.
std::optional<std::array<Value, 2>> LeeVerboDeInfinitivo(const std::string& inf) {
  zungen::KeptRSet kept_formas("TrEsVb formas", zungl.bd_oriflex_VeuOri);
  zungen::RSet& formas = *kept_formas;
  zungen::KeptRSet kept_lemas("TrEsVb lemas", zungl.bd_metabas_IdOri);
  zungen::RSet& lemas = *kept_lemas;
  if (!SeekPalabra(formas, inf, "VeuOri") || !PrimerVerboOrigen(formas, lemas)) return std::nullopt;
  return std::array<Value, 2>{lemas("Part"), lemas("TipoVb")};
}

// TrEsVb's answer as the tables give it: whether `pal` is a verb form, and
// the last reading taken.  The verb of each infinitive is kept while the
// tables are only read (zungl.caches.source_verb_lemmas), as `kept` tells.
host::TargetVerb LeeVerboOrigen(std::string_view pal, bool kept) {
  host::TargetVerb hecha;
  zuncorr::VbLecturas l;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodori, pal, l)) {
    auto& verbos = zungl.caches.source_verb_lemmas;
    for (int i = 0; i < host::VB_NTREP && !l.pers[i].empty(); ++i) {
      std::string inf = l.raiz[i] + l.terminf[i];
      std::optional<std::array<Value, 2>> leido;
      const std::optional<std::array<Value, 2>>* verbo = &leido;
      if (!kept) {
        leido = LeeVerboDeInfinitivo(inf);
      } else if (const auto it = verbos.find(inf); it != verbos.end()) {
        verbo = &it->second;
      } else {
        verbo = &host::Keep(verbos, inf, LeeVerboDeInfinitivo(inf));
      }
      if (!*verbo) continue;
      hecha.reading = std::array<Value, 5>{Value(l.pers[i]), Value(l.modelo[i]), (**verbo)[0], (**verbo)[1],
                                           Value(std::move(inf))};
      hecha.verb = host::SI;
    }
  }
  return hecha;
}

}  // namespace

// Read once a word while the source form and lemma tables are only read
// (zungl.caches.source_verbs); without a reading the cell keeps its values.
bool TrEsVb(std::string_view pal, zungen::ByRef& t) {
  std::vector<Value>& dada = Cinco(t);
  host::Caches& caches = zungl.caches;
  const host::TargetVerb* hecha = nullptr;
  host::TargetVerb leida;
  if (!caches.seekable.contains(zungl.bd_oriflex_VeuOri) || !caches.seekable.contains(zungl.bd_metabas_IdOri)) {
    leida = LeeVerboOrigen(pal, false);
    hecha = &leida;
  } else if (const auto it = caches.source_verbs.find(pal); it != caches.source_verbs.end()) {
    hecha = &it->second;
  } else {
    hecha = &host::Keep(caches.source_verbs, pal, LeeVerboOrigen(pal, true));
  }
  if (hecha->reading) std::ranges::copy(*hecha->reading, dada.begin());
  return hecha->verb;
}

bool TrEsVbVal(std::string_view pal, zungen::ByRef& t) {
  std::vector<Value>& dada = Cinco(t);
  bool respuesta = host::NO;
  // A word of no verb lemma is answered by its text alone (and the cell
  // keeps its values), most words being none.
  auto& sin_verbo = zungl.caches.target_non_verbs;
  if (sin_verbo.contains(pal)) return respuesta;

  // The lemma that translation chose for this word, if any (and if it chose
  // only one: else the dictionary answers).  A row of the variety's level
  // may be a verb's Valencian spelling of its infinitive (extraure beside
  // extreure), whose forms the verb analysis reads as the first spelling's,
  // of the row before it under the same source entry: that row's readings
  // stand for it (en extraure, the preposition before an infinitive).
  const std::optional<Value> chosen = zungen::ChosenLemmaId(pal);
  const bool en_cache = chosen.has_value();
  const Value elegido = chosen.value_or(Value());
  const bool inf_vacio = dada[4].IsText() && dada[4].Text().empty();

  // A word met before under the same lemma is answered as it was then: the
  // checker asks this of nearly every word.
  // The key: E (the cell's infinitive empty) or L, the lemma's id and a NUL;
  // - without a lemma; then the word.
  Clave clave;
  if (en_cache) {
    clave.Add(inf_vacio ? "E" : "L");
    if (elegido.IsInt()) {
      char cifras[24];
      const auto fin = std::to_chars(cifras, cifras + sizeof cifras, elegido.Int()).ptr;
      clave.Add(std::string_view(cifras, static_cast<std::size_t>(fin - cifras)));
    } else {
      clave.Add(elegido.TextOr());
    }
    clave.Add(std::string_view("\0", 1));
  } else {
    clave.Add("-");
  }
  clave.Add(pal);
  auto& hechas = zungl.caches.target_verbs;
  // The answer kept is written over the cell's values in place; without a
  // reading the cell keeps them.
  if (const auto it = hechas.find(clave.View()); it != hechas.end()) {
    if (it->second.reading) std::ranges::copy(*it->second.reading, dada.begin());
    return it->second.verb;
  }
  std::array<Value, 5> v = t.Unpack<5>();
  host::TargetVerb hecha;
  // Read only here, past the answers kept: the level decides nothing else.
  Value elegido_ori;
  if (en_cache) {
    const zungen::ChosenRows hit = zungen::DicValRows(pal);
    if (hit.found && (*hit.rbas)("NivellDeLlenguatge").IntOr(0) == host::optdialectal)
      elegido_ori = (*hit.rbas)("IdOri");
  }

  zuncorr::VbLecturas l;
  bool algun_lema = false;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, pal, l)) {
    std::vector<host::TargetVerbLemma> leidos;
    for (int i = 0; i < host::VB_NTREP && !l.pers[i].empty(); ++i) {
      const std::string inf = l.raiz[i] + l.terminf[i];
      for (const host::TargetVerbLemma& lema : LemasDeInfinitivo(inf, l.modelo[i], leidos)) {
        algun_lema = true;
        // The infinitive as it stands now: empty only until a reading is taken.
        const bool vacio = v[4].IsText() && v[4].Text().empty();
        const bool otro_lema = en_cache && lema.id_meta != elegido && !vacio &&
                               (elegido_ori.IntOr(0) == 0 || !(lema.id_ori == elegido_ori));
        if (!otro_lema) {
          v = {Value(l.pers[i]), Value(l.modelo[i]), lema.part, lema.verb_type, Value(inf)};
          hecha.reading = v;
          respuesta = host::SI;
        }
      }
    }
  }
  if (!algun_lema) {
    if (sin_verbo.size() >= host::Caches::kMaxWords) sin_verbo.clear();
    sin_verbo.emplace(pal);
    return respuesta;
  }
  hecha.verb = respuesta;
  host::Keep(hechas, clave.View(), std::move(hecha));
  Guarda(t, v);
  return respuesta;
}

bool TrEsVbPron(std::string_view pal, zungen::ByRef& t) {
  auto [pers] = t.Unpack<1>();
  bool respuesta = host::NO;
  zungen::KeptRSet kept_formas("TrEsVbPron formas", zungl.bd_oriflex_VeuOri);
  zungen::RSet& formas = *kept_formas;
  zungen::KeptRSet kept_lemas("TrEsVbPron lemas", zungl.bd_metabas_IdOri);
  zungen::RSet& lemas = *kept_lemas;
  zuncorr::VbLecturas l;
  for (std::size_t n = 1; n < pal.size(); ++n) {
    const std::string_view cabeza = pal.substr(0, n);
    const std::string_view cola = pal.substr(n);
    if (!SeekPalabra(formas, cola, "VeuOri")) continue;
    lemas.Seek({formas("IdOri")});
    if (lemas.noesta) continue;
    const bool es_pronombre = (zungen::Int(lemas, "Part") & 255) == host::PART_PRON ||
                              std::ranges::binary_search(kPronombresEncliticos, cola);
    if (!es_pronombre) continue;
    bool lecturas = zuncorr::CoAnalizaVb("vbmodcas", cabeza, l);
    if (!lecturas) {
      const std::string sin_acentos = TrQuitaAcentos(cabeza);
      if (sin_acentos != cabeza) lecturas = zuncorr::CoAnalizaVb("vbmodcas", sin_acentos, l);
    }
    if (!lecturas) continue;
    for (int i = 0; i < host::VB_NTREP && !l.pers[i].empty(); ++i) {
      if (!SeekPalabra(formas, l.raiz[i] + l.terminf[i], "VeuOri")) continue;
      if (!PrimerVerboOrigen(formas, lemas)) continue;
      pers = Value(l.pers[i]);
      respuesta = host::SI;
    }
  }
  t.a({std::move(pers)});
  return respuesta;
}

bool TrEsVbValInf(std::string_view pal) {
  for (std::size_t n = pal.size(); n >= 1; --n)
    if ((TrPartVal(pal.substr(0, n), 0).part & 255) == host::PART_VERB) return host::SI;
  return host::NO;
}

}  // namespace zuntrad
