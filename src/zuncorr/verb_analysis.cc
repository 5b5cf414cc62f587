#include "zuncorr/verb_analysis.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <db_cxx.h>

#include "host/document.h"
#include "host/shared_seeks.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/accent_variants.h"
#include "zuncorr/bindings.h"
#include "zuncorr/capitals.h"
#include "zuncorr/code_words.h"
#include "zuncorr/driver.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/recognition.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/word_keys.h"
#include "zuncorr/wrong_words.h"
#include "zungen/catalog.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zuncorr/verb_models.h"
#include "zuncorr/verb_readings.h"
#include "zungen/record_text.h"
#include "zungen/kept_rset.h"
#include "zungen/warnings.h"

namespace zuncorr {
namespace {

using host::zungl;
using zungen::RSet;

// Key widths of the verb-model rows (model, person).
const zungen::Widths kModelPersona{3, 8};

// The two verb-model tables as zungl.caches numbers them.
constexpr std::size_t kSpanishModels = 0;
constexpr std::size_t kCatalanModels = 1;
// The sides on which an infinitive is confirmed.
constexpr std::size_t kSourceSide = 0;
constexpr std::size_t kTargetSide = 1;

std::string Reemplaza(std::string_view s, std::string_view de, std::string_view a) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, de.size(), de) == 0) {
      out += a;
      i += de.size();
    } else {
      out += s[i++];
    }
  }
  return out;
}

// Whether the form index `formas` surely holds no form `inf`, asked of the
// index's keys alone: most candidates are no word at all (configuracionar,
// configuraciar), and a search of the index would read, besides the entry
// where it stands, that entry's form row.
bool SinForma(Db* formas, std::string_view inf) { return zungen::IndexLacksWord(formas, inf); }

// What the source side knows of an infinitive: its first form row, and the
// models of the verb rows among that form's lemma rows.
host::VerbInfinitive InfinitivoOrigen(std::string_view inf) {
  if (SinForma(zungl.bd_oriflex_VeuOri, inf)) return {};
  zungen::KeptRSet kept_formas("InfinitivoOrigen formas", zungl.bd_oriflex_VeuOri);
  zungen::RSet& formas = *kept_formas;
  host::VerbInfinitive v;
  v.found = SeekPalabra(formas, inf, "VeuOri");
  if (!v.found) return v;
  zungen::KeptRSet kept_lemas("InfinitivoOrigen lemas", zungl.bd_metabas_IdOri);
  zungen::RSet& lemas = *kept_lemas;
  const host::Value id = formas("IdOri");
  lemas.Seek({id});
  // The rows of the lemma are those under its key: the row after them is
  // not read.
  for (; !lemas.eof && lemas("IdOri") == id; lemas.MoveNext()) {
    if (zungen::IsVerb(lemas)) v.models.push_back(static_cast<int>(zungen::Int(lemas, "ModelVbOri")));
    if (lemas.NextLeavesKey()) break;
  }
  return v;
}

// What the target side knows of an infinitive: the models of the verb
// lemmas of its form rows.
host::VerbInfinitive InfinitivoDestino(std::string_view inf) {
  if (SinForma(zungl.bd_metaflex_Veu, inf)) return {};
  zungen::KeptRSet kept_formas("InfinitivoDestino formas", zungl.bd_metaflex_Veu);
  zungen::RSet& formas = *kept_formas;
  zungen::KeptRSet kept_lemas("InfinitivoDestino lemas", zungl.bd_metabas_IdMeta);
  zungen::RSet& lemas = *kept_lemas;
  host::VerbInfinitive v;
  v.found = SeekPalabra(formas, inf, "Veu");
  // The rows of the form are those under its key: the row after them is
  // not read.
  for (; !formas.eof && zungen::TextIs(formas, "Veu", inf); formas.MoveNext()) {
    lemas.Seek({formas("IdMeta")});
    if (!lemas.noesta && zungen::IsVerb(lemas)) v.models.push_back(static_cast<int>(zungen::Int(lemas, "ModelVb")));
    if (formas.NextLeavesKey()) break;
  }
  return v;
}

// What the tables answer of a word that is no form of the side.
const host::VerbInfinitive kSinInfinitivo{};

// The infinitive as the side's tables answer, read once per direction.  A
// word the side lacks is not kept: most are asked once (each stem of a word
// with each model's infinitive ending), and one asked again is answered by
// the gap of the form index that the first question read (IndexLacksKey),
// at little more than the store's cost.
const host::VerbInfinitive& Infinitivo(std::size_t lado, std::string_view inf) {
  auto& store = zungl.caches.infinitives[lado];
  if (const auto it = store.find(inf); it != store.end()) return it->second;
  host::VerbInfinitive v = lado == kSourceSide ? InfinitivoOrigen(inf) : InfinitivoDestino(inf);
  if (!v.found && v.models.empty()) return kSinInfinitivo;
  return host::Keep(store, inf, std::move(v));
}

bool DeModelo(const std::vector<int>& models, int modelo) {
  return std::ranges::find(models, modelo) != models.end();
}

// What the tables tell of stem + infinitive ending, whatever the model: the
// models of which it is a dictionary verb and the infinitive ending as
// confirmed.  On the source side an infinitive ending with "è" whose form is
// not there is retried with "é", and the ending is then that one.
struct Confirmacion {
  std::vector<int> models;
  std::string abierta;  // the ending with "é" when that one was asked; else empty
};
// `inf` is the caller's text to put the infinitive together in, kept from
// one question to the next.  With `formas`, the keys of the side's form
// index that begin with the stem: an infinitive not among them is no form
// there, as Infinitivo answers, and is not asked of it.
Confirmacion Confirma(std::size_t lado, std::string_view raiz, const std::string& terminf, std::string& inf,
                      const std::optional<zungen::KeyBlock>& formas) {
  const auto infinitivo = [&]() -> const host::VerbInfinitive& {
    return formas && zungen::BlockLacksWord(*formas, inf) ? kSinInfinitivo : Infinitivo(lado, inf);
  };
  inf.assign(raiz);
  inf += terminf;
  const host::VerbInfinitive& v = infinitivo();
  if (lado == kTargetSide || v.found || terminf.find("è") == std::string::npos) return {v.models, {}};
  std::string abierta = Reemplaza(terminf, "è", "é");
  inf.assign(raiz);
  inf += abierta;
  const host::VerbInfinitive& w = infinitivo();
  // An infinitive not there has no models.
  return {w.models, std::move(abierta)};
}

// Whether no form of the form index of side `lado` begins with the first
// `corte` letters of `pal`, so that no infinitive made on that stem is a
// form there: most cuts of a word that is none (a misspelling, a word of
// another language) leave a stem that begins no form, and its infinitives
// need not be looked up one by one.  `compartida` keeps what the index told
// of the word (IndexSharedPrefix), asked at the first question.  A key is
// its form cut to the key's width; a stem with a capital may find a key
// with its small letter, so only a stem in small letters is answered.
bool RaizSinFormas(std::size_t lado, std::string_view pal, std::size_t corte,
                   std::optional<std::size_t>& compartida) {
  const std::size_t n = std::min(corte, zungen::kKeyTextWidth);
  if (std::ranges::any_of(pal.substr(0, n), [](char c) { return host::LCaseChar(c) != c; })) return false;
  if (!compartida)
    compartida = zungen::IndexSharedPrefix(lado == kSourceSide ? zungl.bd_oriflex_VeuOri : zungl.bd_metaflex_Veu, pal);
  return *compartida != std::string_view::npos && n > *compartida;
}

// The first cut of `pal` whose ending the ending index of `filas` may
// hold: an ending longer than the width the index is keyed at is no ending
// of any model (a test checks the built sets), so a long word costs as many
// look-ups as a short one; and where the set's builder measured the
// longest ending that ends in each letter, none longer than that of the
// word's last letter.
std::size_t PrimerCorte(const host::VerbModelRows& filas, std::string_view pal) {
  std::size_t longest = static_cast<std::size_t>(zungen::kTerminWidth);
  if (filas.longest_ending && !pal.empty()) {
    const auto last = static_cast<unsigned char>(host::LCaseChar(pal.back()));
    longest = std::min<std::size_t>(longest, (*filas.longest_ending)[last]);
  }
  return pal.size() > longest ? pal.size() - longest : 0;
}

// The rows of the ending index for the ending of `pal` after its first
// `corte` letters, or null.  The key is the ending filled out with blanks
// to the index's key width, as a key of that width is written
// (zungen::AppendClave), put together in place.
const host::VerbModelRows::EndingKey* FilasDelCorte(host::VerbModelRows& filas, std::string_view pal,
                                                    std::size_t corte) {
  const std::string_view termin = pal.substr(corte);
  constexpr auto kWidth = static_cast<std::size_t>(zungen::kTerminWidth);
  if (termin.size() >= kWidth) return EndingKeyRows(filas, termin);
  std::array<char, kWidth> clave;
  clave.fill(' ');
  std::ranges::copy(termin, clave.begin());
  return EndingKeyRows(filas, std::string_view(clave.data(), clave.size()));
}

// The readings of `pal` against the model rows, confirmed on `lado`: every
// cut, from the whole word as ending to the whole word as stem, whose ending
// the index knows; the present-indicative candidates first, the last found
// first, then the others in the order found; at most VB_NTREP - 1.
std::vector<host::VerbReading> Lecturas(host::VerbModelRows& filas, std::size_t lado, std::string_view pal) {
  // The cuts whose ending the index knows, each with its rows, in the order
  // of the cuts: no cut leaves an ending longer than the index's key width
  // (PrimerCorte), so there are at most as many as that width and one.
  struct CorteConFilas {
    std::size_t corte;
    const host::VerbModelRows::EndingKey* filas;
    std::size_t primera;  // the place of its first infinitive in `confirmadas`
    bool confirmada;      // whether one of its infinitives is a verb
  };
  std::array<CorteConFilas, zungen::kTerminWidth + 1> cortes;
  std::size_t ncortes = 0;
  std::optional<std::size_t> compartida;
  for (std::size_t corte = PrimerCorte(filas, pal); corte <= pal.size(); ++corte) {
    // A stem that begins no form makes no infinitive: its ending is not
    // looked up.
    if (RaizSinFormas(lado, pal, corte, compartida)) continue;
    if (const auto* rows = FilasDelCorte(filas, pal, corte)) cortes.at(ncortes++) = {corte, rows, 0, false};
  }
  std::vector<host::VerbReading> lecturas;
  if (ncortes == 0) return lecturas;
  // The persons of the models at a cut whose infinitive ending is the same
  // give one infinitive: each is asked of the tables once, and the rows of
  // a cut none of whose infinitives is a verb are not read.
  std::vector<Confirmacion> confirmadas;
  confirmadas.reserve(16);  // most words give a few
  std::string inf;
  for (CorteConFilas& c : std::span(cortes.data(), ncortes)) {
    c.primera = confirmadas.size();
    const std::vector<const std::string*>& tis = InfinitiveEndings(filas, *c.filas);
    // Most infinitives are no word: where a stem makes several, the keys of
    // the form index that begin with it are sought once, and each is looked
    // for among those alone.
    const std::string_view raiz = pal.substr(0, c.corte);
    Db* const indice = lado == kSourceSide ? zungl.bd_oriflex_VeuOri : zungl.bd_metaflex_Veu;
    const std::optional<zungen::KeyBlock> formas =
        tis.size() < 2 ? std::nullopt : zungen::IndexKeysBeginning(indice, raiz);
    for (const std::string* ti : tis) {
      confirmadas.push_back(Confirma(lado, raiz, *ti, inf, formas));
      c.confirmada = c.confirmada || !confirmadas.back().models.empty();
    }
  }
  // Whether the readings are full; else adds that of row `e` at `c` if its
  // infinitive is confirmed.
  const auto examina = [&](const host::VerbModelRows::Ending& e, const CorteConFilas& c) {
    if (lecturas.size() >= host::VB_NTREP - 1) return true;
    if (e.group == host::VerbModelRows::kNoInfinitive) return false;
    const Confirmacion& h = confirmadas[c.primera + e.group];
    if (DeModelo(h.models, e.model))
      lecturas.push_back(
          {e.model, e.person, static_cast<std::uint32_t>(c.corte), h.abierta.empty() ? *e.infinitive : h.abierta});
    return false;
  };
  // The present-indicative rows, the last found first.
  for (std::size_t i = ncortes; i-- > 0;) {
    if (!cortes[i].confirmada) continue;
    const std::vector<host::VerbModelRows::Ending>& rows = cortes[i].filas->rows;
    for (auto e = rows.rbegin(); e != rows.rend(); ++e)
      if (e->present && examina(*e, cortes[i])) return lecturas;
  }
  // Then the others in the order found.
  for (std::size_t i = 0; i < ncortes; ++i) {
    if (!cortes[i].confirmada) continue;
    for (const host::VerbModelRows::Ending& e : cortes[i].filas->rows)
      if (!e.present && examina(e, cortes[i])) return lecturas;
  }
  return lecturas;
}

// The tables the readings of side `lado` against `filas` depend on: the
// ending index and the form index first, as the readings file names them.
std::vector<Db*> TablasDeLecturas(const host::VerbModelRows& filas, std::size_t lado) {
  if (lado == kSourceSide)
    return {filas.termin, zungl.bd_oriflex_VeuOri, filas.model_persona, zungl.bd_oriflex_IdOriFlex,
            zungl.bd_metabas_IdOri, zungl.bd_metabas_IdMeta};
  return {filas.termin, zungl.bd_metaflex_Veu, filas.model_persona, zungl.bd_metaflex_IdMetaFlex,
          zungl.bd_metabas_IdMeta};
}

// The readings of `pal` as the set's readings file gives them, worked out
// when the set was built; nullopt where the file does not answer: a word
// with a capital, which it does not list, or a set without a file of this
// build of the tables.
std::optional<std::vector<host::VerbReading>> LecturasDelFichero(host::VerbModelRows& filas, std::size_t lado,
                                                                 std::string_view pal) {
  if (std::ranges::any_of(pal, [](char c) { return host::LCaseChar(c) != c; })) return std::nullopt;
  Db* const formas = lado == kSourceSide ? zungl.bd_oriflex_VeuOri : zungl.bd_metaflex_Veu;
  if (!filas.readings_asked[lado] || filas.readings_forms[lado] != formas) {
    const std::vector<Db*> tablas = TablasDeLecturas(filas, lado);
    filas.readings[lado] = MapReadings(tablas);
    filas.readings_forms[lado] = formas;
    filas.readings_asked[lado] = true;
  }
  return FindReadings(filas.readings[lado], pal);
}

// The readings of `pal` as Lecturas gives them; in the workers of a run
// with several jobs, taken from the store they share when another worker
// analysed the word first.  The readings depend on the model tables and on
// the tables that confirm the infinitive on `lado`, so the key names those
// tables, after zeros that no table's address begins with.
std::vector<host::VerbReading> LecturasCompartidas(host::VerbModelRows& filas, std::size_t lado,
                                                   std::string_view pal) {
  if (std::optional<std::vector<host::VerbReading>> hechas = LecturasDelFichero(filas, lado, pal))
    return std::move(*hechas);
  const std::shared_ptr<host::SharedSeeks>& compartidas = zungl.caches.shared_seeks;
  if (!compartidas) return Lecturas(filas, lado, pal);
  const Db* const tablas[] = {
      nullptr, filas.termin, filas.model_persona,
      lado == kSourceSide ? zungl.bd_oriflex_VeuOri : zungl.bd_metaflex_Veu,
      lado == kSourceSide ? zungl.bd_metabas_IdOri : zungl.bd_metabas_IdMeta};
  std::string clave(reinterpret_cast<const char*>(tablas), sizeof tablas);
  clave += pal;
  std::vector<host::VerbReading> lecturas;
  if (compartidas->Find(clave, lecturas)) return lecturas;
  lecturas = Lecturas(filas, lado, pal);
  compartidas->Add(clave, lecturas);
  return lecturas;
}

bool Presente(std::string_view pronombre) { return !host::Trim(pronombre).empty(); }

// Words after which no personal form of a verb stands: the indefinite
// article, the possessives and the article joined to a preposition (el seu
// id, un id: a noun, not the Spanish imperative of ir).
constexpr std::string_view kDeterminantes[] = {
    "al",     "als",    "cada",   "del",    "dels",   "llur",   "llurs",  "meu",    "meus",  "meva",
    "meves",  "nostra", "nostre", "nostres", "pel",   "pels",   "seu",    "seus",   "seva",  "seves",
    "teu",    "teus",   "teva",   "teves",  "un",     "una",    "unes",   "uns",    "vostra", "vostre",
    "vostres"};
static_assert(std::ranges::is_sorted(kDeterminantes));
// Weak pronouns and articles: an imperative, Catalan or Spanish, takes its
// pronouns after it, so none of these stands before one (les id, l'id).
constexpr std::string_view kAntesDeImperativo[] = {
    "el", "els", "em", "en", "ens", "es", "et", "hi", "ho", "la", "les", "li", "lo", "los", "me", "nos",
    "se", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kAntesDeImperativo));

// What the word before the current one, `antes` in lower case, admits of
// the verb forms after it, read once for a caller that asks of many persons
// at one word.
struct ContextoTras {
  bool tras_determinante = false;  // a determiner: no personal form
  // An imperative may follow: the word before is no weak pronoun, article
  // or determiner, and no pronoun is written elided before the current one.
  bool admite_imperativo = false;
};
// The possessives that follow casa, the home of their possessor (a casa
// seva, de casa meva): after its noun the possessive determines no word
// after it, which may be a verb (a casa seva tenen gossos).
constexpr std::string_view kPossessivesAfterHome[] = {"meva", "nostra", "seva", "teva", "vostra"};
static_assert(std::ranges::is_sorted(kPossessivesAfterHome));

ContextoTras ContextoDe(std::string_view antes) {
  const bool after_home = std::ranges::binary_search(kPossessivesAfterHome, antes) &&
                          host::LCase(zungl.paltext(-2)) == "casa";
  const bool determinante = std::ranges::binary_search(kDeterminantes, antes) && !after_home;
  return {determinante, !Presente(zungl.infcomplact.pre) &&
                            !std::ranges::binary_search(kAntesDeImperativo, antes) && !determinante};
}

// ContextoAdmite for the person `pers` after the word read into `c`.
bool ContextoAdmiteTras(const ContextoTras& c, std::string_view pers) {
  const std::string p = host::UCase(pers);
  const bool personal = !p.starts_with(host::VB_INF) && !p.starts_with(host::VB_GER) && !p.starts_with(host::VB_PRT);
  if (personal && c.tras_determinante) return false;
  if (!p.starts_with(host::VB_IMP)) return true;
  return c.admite_imperativo;
}

// The model rows of the verb-model table `tbv` as CoAnalizaVb names it, and
// in `tabla` their number in zungl.caches.
host::VerbModelRows& FilasDe(std::string_view tbv, std::size_t& tabla) {
  tabla = kSpanishModels;
  Db* bd_termin = nullptr;
  Db* bd_model_persona = nullptr;
  if (tbv == "vbmodcas") {
    bd_termin = zungl.bd_d_vbmodcas_Termin;
    bd_model_persona = zungl.bd_d_vbmodcas_ModelPersona;
  } else if (tbv == zungen::kVbModCentral || (tbv == zungl.tbvbmodval && zungen::IsCatalanVerbModels(tbv))) {
    tabla = kCatalanModels;
    bd_termin = zungl.bd_d_vbmodval_Termin;
    bd_model_persona = zungl.bd_d_vbmodval_ModelPersona;
  }
  return VerbModels(tabla, bd_termin, bd_model_persona);
}

// The readings CoAnalizaVb gave `pal` before in this direction, or null.
const std::vector<host::VerbReading>* LecturasHechas(std::string_view tbv, std::size_t tabla, std::string_view pal) {
  const std::size_t lado = host::EqualIgnoringCase(tbv, zungl.tbvbmodori) ? kSourceSide : kTargetSide;
  const auto& hechas = zungl.caches.verb_forms[tabla][lado];
  const auto it = hechas.find(pal);
  return it == hechas.end() ? nullptr : &it->second;
}

}  // namespace

namespace {

// Calls `f` with the key and the record text of every row of `table`.
template <typename F>
void CadaFila(Db* table, F&& f) {
  Dbc* c = nullptr;
  if (table == nullptr || table->cursor(nullptr, &c, 0) != 0 || c == nullptr)
    throw host::DatabaseError("a table of the verb readings cannot be read");
  try {
    Dbt k, d;
    for (std::uint32_t flags = DB_FIRST; c->get(&k, &d, flags) == 0; flags = DB_NEXT)
      f(std::string_view(static_cast<const char*>(k.get_data()), k.get_size()),
        std::string_view(static_cast<const char*>(d.get_data()), d.get_size()));
  } catch (...) {
    c->close();
    throw;
  }
  c->close();
}

}  // namespace

std::vector<host::VerbReading> AnalysedReadings(std::string_view tbv, std::string_view pal) {
  std::size_t tabla = kSpanishModels;
  host::VerbModelRows& filas = FilasDe(tbv, tabla);
  const std::size_t lado = host::EqualIgnoringCase(tbv, zungl.tbvbmodori) ? kSourceSide : kTargetSide;
  return Lecturas(filas, lado, pal);
}

std::size_t WriteVerbReadings(std::string_view tbv, const std::string& folder) {
  std::size_t tabla = kSpanishModels;
  host::VerbModelRows& filas = FilasDe(tbv, tabla);
  const std::size_t lado = host::EqualIgnoringCase(tbv, zungl.tbvbmodori) ? kSourceSide : kTargetSide;
  const auto minusculas = [](std::string_view s) {
    return std::ranges::none_of(s, [](char c) { return host::LCaseChar(c) != c; });
  };
  // Each reading is a cut of its word into a stem and an ending of a model
  // row, read from the model rows as the ending index keys them.
  std::map<int, std::vector<std::string>> terminaciones;
  CadaFila(filas.model_persona, [&](std::string_view clave_fila, std::string_view texto) {
    const std::optional<std::string> clave = zungen::IdxTermin(clave_fila, texto);
    const std::optional<host::VerbModelRows::Ending> e = EndingOfKey(clave_fila);
    if (!clave || !e) return;
    std::string_view termin = *clave;
    while (!termin.empty() && termin.back() == ' ') termin.remove_suffix(1);
    if (!minusculas(termin)) throw host::ValueError("a verb ending in capitals: " + std::string(termin));
    terminaciones[e->model].emplace_back(termin);
  });
  // The infinitive endings of the models, and the one with é that the
  // source side tries for one with è.
  std::map<int, std::vector<std::string>> finales;
  std::set<std::string> todos_finales;
  for (const auto& [modelo, _] : terminaciones) {
    const std::string* ti = InfinitiveEnding(filas, modelo);
    if (ti == nullptr) continue;
    if (!minusculas(*ti)) throw host::ValueError("an infinitive ending in capitals: " + *ti);
    finales[modelo].push_back(*ti);
    if (lado == kSourceSide && ti->find("è") != std::string::npos) finales[modelo].push_back(Reemplaza(*ti, "è", "é"));
    for (const std::string& f : finales[modelo]) todos_finales.insert(f);
  }
  // The infinitive of a reading is found as a form: its text in small
  // letters is that of a form row (or, at the key's width, the beginning
  // of one).
  std::set<std::string> infinitivos;
  const std::string_view columna[] = {lado == kSourceSide ? "VeuOri" : "Veu"};
  CadaFila(lado == kSourceSide ? zungl.bd_oriflex_IdOriFlex : zungl.bd_metaflex_IdMetaFlex,
           [&](std::string_view, std::string_view texto) {
             std::array<std::optional<host::Value>, 1> v;
             zungen::ReadRecordColumns(texto, columna, v);
             if (!v[0] || !v[0]->IsText()) return;
             std::string forma = host::LCase(v[0]->Text());
             while (!forma.empty() && forma.back() == ' ') forma.pop_back();
             for (const std::string& t : {forma.substr(0, std::min(forma.size(), zungen::kKeyTextWidth)), forma})
               if (std::ranges::any_of(todos_finales, [&](const std::string& f) { return t.ends_with(f); }))
                 infinitivos.insert(t);
           });
  std::set<std::string> palabras;
  for (const std::string& inf : infinitivos) {
    for (const int modelo : Infinitivo(lado, inf).models) {
      const auto f = finales.find(modelo);
      const auto t = terminaciones.find(modelo);
      if (f == finales.end() || t == terminaciones.end()) continue;
      for (const std::string& final : f->second) {
        if (!inf.ends_with(final)) continue;
        const std::string raiz = inf.substr(0, inf.size() - final.size());
        for (const std::string& termin : t->second) palabras.insert(raiz + termin);
      }
    }
  }
  std::map<std::string, std::vector<host::VerbReading>> lecturas;
  for (const std::string& pal : palabras) {
    std::vector<host::VerbReading> l = Lecturas(filas, lado, pal);
    if (!l.empty()) lecturas.emplace(pal, std::move(l));
  }
  return WriteReadings(folder, TablasDeLecturas(filas, lado), lecturas);
}

std::vector<Db*> VerbReadingsTables(std::string_view tbv) {
  std::size_t tabla = kSpanishModels;
  const host::VerbModelRows& filas = FilasDe(tbv, tabla);
  return TablasDeLecturas(filas, host::EqualIgnoringCase(tbv, zungl.tbvbmodori) ? kSourceSide : kTargetSide);
}

std::size_t WriteModelInfinitives(std::string_view tbv, const std::string& folder) {
  std::size_t tabla = kSpanishModels;
  return WriteInfinitiveEndings(FilasDe(tbv, tabla), folder);
}

bool CoTerminaEnPersona(std::string_view tbv, std::string_view pal, std::string_view prefijo) {
  std::size_t tabla = kSpanishModels;
  host::VerbModelRows& filas = FilasDe(tbv, tabla);
  if (const auto* hechas = LecturasHechas(tbv, tabla, pal))
    return std::ranges::any_of(*hechas, [&](const host::VerbReading& l) { return l.person.starts_with(prefijo); });
  for (std::size_t corte = PrimerCorte(filas, pal); corte <= pal.size(); ++corte) {
    const auto* rows = FilasDelCorte(filas, pal, corte);
    if (rows == nullptr) continue;
    for (const host::VerbModelRows::Ending& e : rows->rows)
      if (e.person.starts_with(prefijo)) return true;
  }
  return false;
}

namespace {

// `inf` begins with `raiz`, told by the first letters for most infinitives
// without the call that compares texts.
bool EmpiezaCon(std::string_view inf, std::string_view raiz) {
  return raiz.empty() || (!inf.empty() && inf.front() == raiz.front() && inf.starts_with(raiz));
}

// `final` is the infinitive ending `ti`, or `ti` with é for each è, which
// Confirma may take: compared letter by letter, without the second text
// written.
bool EsTerminacion(std::string_view final, std::string_view ti) {
  if (final.size() != ti.size()) return false;
  if (final == ti) return true;
  for (std::size_t i = 0; i < ti.size(); ++i)
    if (final[i] != (ti[i] == 'è' ? 'é' : ti[i])) return false;
  return true;
}

}  // namespace

bool CoPuedeSerDe(std::string_view tbv, std::string_view pal, std::span<const std::string_view> infinitivos) {
  std::size_t tabla = kSpanishModels;
  host::VerbModelRows& filas = FilasDe(tbv, tabla);
  if (const auto* hechas = LecturasHechas(tbv, tabla, pal))
    return std::ranges::any_of(*hechas, [&](const host::VerbReading& l) {
      const std::string_view stem = pal.substr(0, l.stem);
      return std::ranges::any_of(infinitivos, [&](std::string_view inf) {
        return inf.size() == stem.size() + l.infinitive_ending.size() && EmpiezaCon(inf, stem) &&
               inf.ends_with(l.infinitive_ending);
      });
    });
  for (std::size_t corte = PrimerCorte(filas, pal); corte <= pal.size(); ++corte) {
    // A reading's infinitive begins with its stem, the cut's first letters.
    const std::string_view raiz = pal.substr(0, corte);
    if (std::ranges::none_of(infinitivos, [&](std::string_view inf) { return EmpiezaCon(inf, raiz); })) break;
    const auto* rows = FilasDelCorte(filas, pal, corte);
    if (rows == nullptr) continue;
    // The infinitive endings of the cut's rows, each once: most models of
    // an ending share one.
    for (const std::string* ti : InfinitiveEndings(filas, *rows))
      for (const std::string_view inf : infinitivos)
        if (EmpiezaCon(inf, raiz) && EsTerminacion(inf.substr(corte), *ti)) return true;
  }
  return false;
}

bool ContextoAdmite(std::string_view pers) {
  return ContextoAdmiteTras(ContextoDe(host::LCase(zungl.paltext(-1))), pers);
}

bool CoAnalizaVb(std::string_view tbv, std::string_view pal, VbSlots<int>& modelo,
                 VbSlots<std::string>& pers, VbSlots<std::string>& raiz, VbSlots<std::string>& term,
                 VbSlots<std::string>& terminf) {
  for (int i = 0; i < host::VB_NTREP; ++i) {
    modelo[i] = 0;
    pers[i].clear();
    terminf[i].clear();
  }
  std::size_t tabla = kSpanishModels;
  host::VerbModelRows& filas = FilasDe(tbv, tabla);
  const std::size_t lado = host::EqualIgnoringCase(tbv, zungl.tbvbmodori) ? kSourceSide : kTargetSide;

  // A word analysed before in this direction is answered as it was then.
  auto& hechas = zungl.caches.verb_forms[tabla][lado];
  auto it = hechas.find(pal);
  const std::vector<host::VerbReading>& lecturas =
      it != hechas.end() ? it->second : host::Keep(hechas, pal, LecturasCompartidas(filas, lado, pal));
  for (std::size_t k = 0; k < lecturas.size(); ++k) {
    const host::VerbReading& l = lecturas[k];
    modelo[k] = l.model;
    pers[k] = l.person;
    raiz[k] = pal.substr(0, l.stem);
    term[k] = pal.substr(l.stem);
    terminf[k] = l.infinitive_ending;
  }
  return lecturas.empty() ? host::NO : host::SI;
}

namespace {

constexpr std::string_view kAbrenFrase[] = {"", "!", ".", ":", "?", "¡"};
static_assert(std::ranges::is_sorted(kAbrenFrase));
constexpr std::string_view kLugaresDeOrden[] = {"ací", "allà", "allí", "aqui", "aquí"};
static_assert(std::ranges::is_sorted(kLugaresDeOrden));

}  // namespace

bool LeidaComoOrden() {
  const std::string& escrito = zungl.paltext(0);
  if (escrito.empty() || host::LCaseChar(escrito.front()) == escrito.front()) return false;
  if (!SignoOFin(-1) || !host::InList(zungl.paltext(-1), kAbrenFrase)) return false;
  if (SignoOFin(1)) return zungl.paltext(1) == "!";
  if (!host::InList(host::LCase(zungl.paltext(1)), kLugaresDeOrden)) return false;
  if (!SignoOFin(2)) return false;
  return zungl.paltext(2).empty() || zungl.paltext(2) == "!" || zungl.paltext(2) == ".";
}

std::pair<std::string, std::string> CoAnalizaVbElem(std::string_view s) {
  const std::size_t at = s.find(';');
  if (at == std::string_view::npos) return {std::string(), std::string(s)};
  return {std::string(s.substr(0, at)), std::string(s.substr(at + 1))};
}

namespace {

// Sentat that reads as a command (Sentat aquí.: Seu aquí, Asseu-te aquí),
// the Spanish siéntate; the participle the word is elsewhere is assegut
// (Sentat a la taula, llegia).
bool SentatOrden() { return host::LCase(zungl.paltext(0)) == "sentat" && LeidaComoOrden(); }

// A reading of `pal` as a Catalan ending after the stem of a Spanish verb
// that Catalan lacks (olvid-at, enter-es: olvidar, enterar, which Catalan
// says oblidar, assabentar): the stem with the ending's model's infinitive
// ending is a Spanish infinitive of a verb lemma and no Catalan word (solar
// and pujar are Catalan words: their forms are Catalan ones, or slips of
// their spelling).  The persons of the present first, the shorter endings
// first.  Fills the infinitive, the person and the verb type of `out` and
// leaves `lema` on the verb's lemma.
bool LecturaConTerminacionCatalana(const std::string& pal, RSet& formas, RSet& lema, PalRec& out) {
  host::VerbModelRows& filas =
      VerbModels(kCatalanModels, zungl.bd_d_vbmodval_Termin, zungl.bd_d_vbmodval_ModelPersona);
  // The word before is the same for every reading, and the endings of many
  // models give the same infinitive: each infinitive the forms lack is
  // asked of the index once.
  const ContextoTras antes = ContextoDe(host::LCase(zungl.paltext(-1)));
  std::vector<std::string> sin_forma;
  const std::size_t primero = PrimerCorte(filas, pal);
  for (const bool presente : {true, false}) {
    for (std::size_t corte = pal.size(); corte-- > primero;) {
      if (corte < 3) break;  // a stem of two letters is no verb's
      const auto* rows = FilasDelCorte(filas, pal, corte);
      if (rows == nullptr) continue;
      for (const host::VerbModelRows::Ending& e : rows->rows) {
        if (e.present != presente || !ContextoAdmiteTras(antes, e.person)) continue;
        const std::string* ti = InfinitiveEnding(filas, e);
        if (!ti || ti->empty()) continue;
        // The participle of the Catalan -ir verbs stands for that of the
        // Spanish -er verbs too, which a writer forms so (recogit, metit:
        // recoger, meter); the other persons of -ir read so would take
        // Catalan words and English ones for Spanish (comic, creis, move).
        const std::string raiz = pal.substr(0, corte);
        const bool participio_er = *ti == "ir" && host::UCase(e.person).starts_with(host::VB_PRT);
        for (const std::string& inf : {raiz + *ti, participio_er ? raiz + "er" : std::string()}) {
          if (inf.empty() || std::ranges::find(sin_forma, inf) != sin_forma.end()) continue;
          if (SinForma(zungl.bd_oriflex_VeuOri, inf)) {
            sin_forma.push_back(inf);
            continue;
          }
          if (BuscaPalVal(inf) || !SeekPalabra(formas, inf, "VeuOri")) continue;
          for (; !formas.eof && host::EqualIgnoringCase(formas("VeuOri").TextOr(), inf); formas.MoveNext()) {
            lema.Seek({formas("IdOri")});
            if (lema.noesta || !zungen::IsVerb(lema)) continue;
            out.ivb = inf;
            out.pvb = e.person;
            out.tvb = zungen::Int(lema, "TipoVb");
            return true;
          }
        }
      }
    }
  }
  return false;
}

// The persons of the present whose second form is the Balearic one
// (cantam, cantau).
constexpr std::string_view kPersonasBalearesPlural[] = {"IMP5", "PRI4", "PRI5"};
static_assert(std::ranges::is_sorted(kPersonasBalearesPlural));

// The command written for by a word whose elided s follows an n (Portan's
// el diari: Porta'ns, the imperative of tu ending in a vowel with the
// elided ns, not the Spanish portan with se); "" when the word without its
// n has no imperative reading of tu, or ends in u (porteu-nos).
std::string ImperativoConNsPartido() {
  const zunfr::infopal& w = zungl.infcomplact;
  if (Presente(w.pre) || Presente(w.pal2) || host::LCase(host::Trim(w.post)) != "s") return "";
  const std::string& pal = zungl.paltext(0);
  if (pal.size() < w.post.size() + 4) return "";
  const std::string verbo = pal.substr(0, pal.size() - w.post.size() - 1);
  if (host::LCaseChar(verbo.back()) != 'n') return "";
  const std::string imperativo = verbo.substr(0, verbo.size() - 1);
  if (std::string_view("aeio").find(host::LCaseChar(imperativo.back())) == std::string_view::npos) return "";
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, host::LCase(imperativo), l)) return "";
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]).starts_with("IMP2")) return imperativo + "'ns";
  return "";
}

// Reports the current word as the Spanish verb of `lema` (in out.ivb,
// out.pvb the person) written for the Catalan verb of its lemma in the same
// person, with the word's weak pronoun in the shape it takes next to that
// verb; the kept warning's answer, or `out` unreported when the tables
// give no such form.  With `deletreo`, a Catalan form that the speller
// offers for the word (interesant, necesites: interessant, necessites; the
// list's enterat: assabentat) leaves the word to it: a slip of spelling,
// not a word to translate.
PalRec AvisoDeVerboCastellano(RSet& lema, PalRec out, std::int64_t tvb, bool deletreo) {
  // The Catalan verb of the lemma in the same person.
  const host::Value id_meta = lema("IdMeta");
  zungen::KeptRSet kept_flex("CoVbReconocido flex", zungl.bd_metaflex_IdMetaFlex);
  zungen::RSet& flex = *kept_flex;
  flex.Seek({id_meta, 0});
  if (flex.eof || flex("IdMeta") != id_meta) return out;
  std::string propuesta = host::Trim(zungen::Text(flex, "Veu"));
  // A Spanish verb that Catalan spells alike but renders by another (pujar,
  // to bid: licitar; the Catalan pujar goes up) tells a slip in the spelling
  // of the Catalan verb (pujen for pugen), which the speller proposes, not a
  // Castilianism to translate (licitin).
  if (propuesta != out.ivb && BuscaPalVal(out.ivb)) return {host::PALREC_NO, "", "", tvb};
  zungen::KeptRSet kept_modelos("CoVbReconocido modelos", zungl.bd_vbmodmeta_ModelPersona);
  zungen::RSet& modelos = *kept_modelos;
  modelos.Index(kModelPersona);
  const host::Value model_vb = lema("ModelVb");
  modelos.Seek({model_vb, host::VB_INF});
  if (modelos.noesta) return out;
  const std::size_t corta = host::Trim(zungen::Text(modelos, "Termin")).size();
  propuesta = propuesta.size() > corta ? propuesta.substr(0, propuesta.size() - corta) : "";
  // A second form of a person (its code + "#") is of a dialect's series:
  // the proposal is the form of the person in the variety checked.  The
  // Balearic present of the first and second persons plural (cantam,
  // cantau beside cantem, canteu) stays in Balearic (olvidam: oblidam);
  // anything else is the person's own form (oblidem; jo olvide: oblido, not
  // the Valencian oblide, in Balearic too), and so is the Spanish reading's
  // second form (hay beside ha).
  std::string persona = out.pvb;
  const bool balear = deletreo && zungl.modalitat == "b" &&
                      host::InList(host::UCase(PersonaSimple(persona)), kPersonasBalearesPlural);
  if (!balear)
    while (persona.ends_with('#')) persona.pop_back();
  modelos.Seek({model_vb, persona});
  if (modelos.noesta) modelos.Seek({model_vb, out.pvb});
  if (modelos.noesta) return out;
  propuesta += host::Trim(zungen::Text(modelos, "Termin"));
  if (deletreo) {
    const std::vector<std::string> variantes = VariantesDeAcento(zungl.paldic(0));
    if (std::ranges::find(variantes, propuesta) != variantes.end()) return {host::PALREC_NO, "", "", tvb};
    // Nor is a word that an accent mark alone makes a Catalan form (varem:
    // vàrem, not the Spanish varar's encallem): a slip of the accent.
    const std::string sin_acentos = late.TrQuitaAcentos(zungl.paldic(0));
    if (std::ranges::any_of(variantes, [&](const std::string& v) { return late.TrQuitaAcentos(v) == sin_acentos; }))
      return {host::PALREC_NO, "", "", tvb};
  } else if (const zunfr::infopal& w = zungl.infcomplact;
             !EnTraduccion() && !Presente(w.pre) && !Presente(w.pal2) && !Presente(w.post)) {
    // A Spanish conjugation that an accent mark alone makes a Catalan form
    // is that form written without its accent (compraras: compraràs, not
    // the subjunctive compressis), reported as the accent rules report one.
    const std::string sin_acentos = late.TrQuitaAcentos(zungl.paldic(0));
    std::string acentuadas;
    for (const std::string& v : VariantesDeAcento(zungl.paldic(0)))
      if (late.TrQuitaAcentos(v) == sin_acentos) acentuadas += (acentuadas.empty() ? "" : " | ") + v;
    if (!acentuadas.empty()) {
      MarkFinding("CoVbReconocido", host::CORR_VB);
      zungen::PostAviso(host::NO, zungl.paltext(0), kMensajeSintaxi, acentuadas, "", 0, 0);
      out.palrec = host::PALREC_SI_CASTERR;
      return out;
    }
  }

  // The word's weak pronoun goes with the proposal, before or after it as
  // it stood in the word, in the form it takes next to the Catalan verb
  // (m'cantaba: em cantava); the pronouns after it, the part after the
  // hyphen and the elided one both (olvida-te'n: oblida-te'n).
  const zunfr::infopal& w = zungl.infcomplact;
  std::string antes, despues;
  if (Presente(w.pre))
    antes = PonPronCorr(w.pre + "'", "a", propuesta);
  else if (Presente(w.pal2))
    despues = PonPronCorr("-" + w.pal2 + (Presente(w.post) ? "'" + w.post : ""), "p", propuesta);
  else if (Presente(w.post))
    despues = PonPronCorr("'" + w.post, "p", propuesta);
  if (!antes.empty())
    propuesta = antes + (antes.find('\'') != std::string::npos ? "" : " ") + propuesta;
  else if (!despues.empty())
    propuesta += (despues.find_first_of("'-") != std::string::npos ? "" : " ") + despues;

  if (SentatOrden()) propuesta = "Seu | Asseu-te";
  if (const std::string orden = ImperativoConNsPartido(); !orden.empty()) propuesta = orden + " | " + propuesta;
  MarkFinding("CoVbReconocido", host::CORR_VB);
  zungen::PostAviso(host::NO, zungl.paltext(0), "Castellanisme", propuesta, "", 0, 0);
  out.palrec = host::PALREC_SI_CASTERR;
  return out;
}

// Forms of the norm that the verb models lack, with their verb and person:
// haig, the first person of haver beside he, which the norm writes before
// de (haig de marxar).
struct FormaSinModelo {
  std::string_view forma, infinitivo, persona;
};
constexpr FormaSinModelo kFormasSinModelo[] = {{"haig", "haver", "PRI1"}};
static_assert(std::ranges::is_sorted(kFormasSinModelo, {}, &FormaSinModelo::forma));

// The word opens a sentence within its line: after a sentence's point, not
// the point of a name's initial (Dmitry V. Levin).
bool AbreFraseEnLinea() {
  if (!EmpiezaFrase()) return false;
  const std::string& antes2 = zungl.paltext(-2);
  return zungl.paltext(-1) != "." || antes2.size() != 1 || VerMayuscula(antes2) != host::TL_PRIMERAMAYUS;
}

// The word carries the elided t of tu alone after it (senta't), and none
// of the readings `l` of its form is the imperative of tu.
bool SinImperativoDeTu(const VbLecturas& l) {
  const zunfr::infopal& w = zungl.infcomplact;
  if (host::LCase(host::Trim(w.post)) != "t" || Presente(w.pre) || Presente(w.pal2)) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]) == "IMP2") return false;
  return true;
}

// The current word, in text checked with neither the Balearic nor the
// Valencian forms, is read only as a Balearic first person plural of the
// present (trucam, escoltam), and without its m it is the imperative of tu
// ending in a vowel: opening its sentence or after a comma, where a command
// stands, the imperative with the pronoun em glued on, its apostrophe left
// out (Trucam demà: Truca'm), which the walk then reports as an unknown word
// with that proposal; after a subject it stays (nosaltres cantam).  `l`
// holds the word's readings.
bool ImperativoConEmSinBalear(const std::string& pal, const VbLecturas& l) {
  if (zungl.modalitat == "b" || zungl.modalitat == "v" || !pal.ends_with("am") || !SignoOFin(-1)) return false;
  const zunfr::infopal& w = zungl.infcomplact;
  if (Presente(w.pre) || Presente(w.pal2) || Presente(w.post)) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string persona = host::UCase(l.pers[i]);
    if (!persona.ends_with('#') || PersonaSimple(persona) != "PRI4") return false;
  }
  VbLecturas imperativo;
  if (!CoAnalizaVb(zungl.tbvbmodval, pal.substr(0, pal.size() - 1), imperativo)) return false;
  for (int i = 0; i < host::VB_NTREP && imperativo.modelo[i] != 0; ++i)
    if (host::UCase(imperativo.pers[i]) == "IMP2") return true;
  return false;
}

// The current word `pal` as a form of a known Catalan verb: CoVbReconocido's
// first readings, which CoVbCatalanReconocido takes alone; PALREC_NO with
// `tvb` when none reads so.  `l` is left on the last analysis made.
PalRec FormaDeVerboCatalan(const std::string& pal, VbLecturas& l, std::int64_t tvb) {
  // A Catalan form: the first reading whose infinitive is a known word.
  // With the elided t of tu after it the form is tu's imperative: a form
  // with no such reading (senta, of sentir) is read as the Spanish verb
  // whose imperative it is (Senta't: sentar, which Catalan says seure).
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) && !SinImperativoDeTu(l)) {
    if (ImperativoConEmSinBalear(pal, l)) return {host::PALREC_NO, "", "", tvb};
    for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
      const std::string inf = l.raiz[i] + l.terminf[i];
      if (BuscaPalVal(inf))
        return {host::PALREC_SI, inf, l.pers[i], zungen::Int(*zungl.rmetabas, "TipoVb")};
    }
  }
  if (const auto fila = std::ranges::find(kFormasSinModelo, std::string_view(pal), &FormaSinModelo::forma);
      fila != std::end(kFormasSinModelo) && BuscaPalVal(fila->infinitivo))
    return {host::PALREC_SI, std::string(fila->infinitivo), std::string(fila->persona),
            zungen::Int(*zungl.rmetabas, "TipoVb")};
  // Balearic writes the first person of the present without the ending o
  // of the central forms (jo cant, jo pens, jo dorm: canto, penso, dormo).
  if (zungl.modalitat == "b" && CoAnalizaVb(zungl.tbvbmodval, pal + "o", l)) {
    for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
      const std::string inf = l.raiz[i] + l.terminf[i];
      if (host::UCase(l.pers[i]).starts_with("PRI1") && BuscaPalVal(inf))
        return {host::PALREC_SI, inf, l.pers[i], zungen::Int(*zungl.rmetabas, "TipoVb")};
    }
  }

  // Balearic writes with e the stem of tenir and venir and of the verbs
  // made of them where the central forms have i before g (tengut, tengui,
  // tengués, vengut, obtengut: tingut, tingui, tingués, vingut, obtingut).
  if (zungl.modalitat == "b") {
    for (const std::string_view raiz : {"teng", "veng"}) {
      const std::size_t en = pal.find(raiz);
      if (en == std::string::npos) continue;
      std::string central = pal;
      central[en + 1] = 'i';
      if (!CoAnalizaVb(zungl.tbvbmodval, central, l)) continue;
      for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
        const std::string inf = l.raiz[i] + l.terminf[i];
        if ((inf.ends_with("tenir") || inf.ends_with("venir")) && BuscaPalVal(inf))
          return {host::PALREC_SI, inf, l.pers[i], zungen::Int(*zungl.rmetabas, "TipoVb")};
      }
    }
  }

  // An infinitive that lost its r before an elided pronoun, which is no
  // form of the verb (no puc di't: dir-te; not the Spanish di of dar): the
  // infinitive, whose whole form the pronoun check proposes.
  if (!host::Trimmed(zungl.infcomplact.post).empty()) {
    if (const std::string inf = InfinitivoSinR(pal); !inf.empty() && BuscaPalVal(inf))
      return {host::PALREC_SI, inf, std::string(host::VB_INF), zungen::Int(*zungl.rmetabas, "TipoVb")};
  }
  return {host::PALREC_NO, "", "", tvb};
}

}  // namespace

PalRec CoVbCatalanReconocido(std::int64_t tvb) {
  zungl.funcorract = host::CORR_VB;
  VbLecturas l;
  const std::string pal = zungl.paldic(0);
  return FormaDeVerboCatalan(pal, l, tvb);
}

PalRec CoVbReconocido(std::string_view, std::string_view, std::int64_t tvb) {
  zungl.funcorract = host::CORR_VB;
  const std::string pal = zungl.paldic(0);
  VbLecturas l;
  if (PalRec catalana = FormaDeVerboCatalan(pal, l, tvb); catalana.palrec == host::PALREC_SI) return catalana;
  PalRec out{host::PALREC_NO, "", "", tvb};

  // A Spanish verb that Catalan lacks, conjugated as a Catalan verb (t'enteres,
  // olvidat: enterar, olvidar): the writer's person is the Catalan one, so
  // this reading goes before the Spanish conjugation (enteres is also a
  // Spanish subjunctive).  A word that reads as a name is none (the acronym
  // ID, not id of ir), nor a technical loan (el rebase, not rebasar), nor a
  // reading that the word before rules out.
  // The Catalan endings are read only on a word of the prose, in small
  // letters or with the capital of a line's or a sentence's start (Vine.
  // Senta't.): a name, an English word
  // in capitals or a word of code reads as a Spanish stem too often (Dmitry
  // V. Levin, HERE, «menu:minimize»).
  if (SeLeeComoNombre() || PrestamoTecnico(pal)) return out;
  // A word that SeLeeComoNombre read is neither a term set apart nor code.
  const bool ni_cita_ni_codigo = !SinParticulaElidida().empty();
  zungen::KeptRSet kept_formas("CoVbReconocido formas", zungl.bd_oriflex_VeuOri);
  zungen::RSet& formas = *kept_formas;
  zungen::KeptRSet kept_lema("CoVbReconocido lema", zungl.bd_metabas_IdOri);
  zungen::RSet& lema = *kept_lema;
  const int mayus = VerMayuscula(SinParticulaElidida());
  const bool inicio = host::lspals.ipa == 0 || host::LineEndAfter(-1) || AbreFraseEnLinea();
  // A capital at a line's start before another word with its capital opens
  // a name of several words or a title (Ampari Dogon, a language of a
  // list), no sentence.
  const std::string& siguiente = zungl.paltext(PalabraDelNombre());
  const bool nombre = siguiente.size() > 1 && VerMayuscula(siguiente) == host::TL_PRIMERAMAYUS;
  const bool prosa = (mayus == host::TL_TODOMINUS || (mayus == host::TL_PRIMERAMAYUS && inicio && !nombre)) &&
                     !(ni_cita_ni_codigo ? ComoNombreOCodigoNiCitaNiCodigo() : ComoNombreOCodigo());
  if (prosa && LecturaConTerminacionCatalana(pal, formas, lema, out))
    return AvisoDeVerboCastellano(lema, out, tvb, true);

  // A Spanish conjugation of a verb of the source dictionary; a form the
  // wrong-words table lists keeps the report of its own, which the word's
  // recognition gives (asó, the Valencian açò misspelt, not the Spanish
  // past of asar: açò, not rostí).
  if (!CoAnalizaVb("vbmodcas", pal, l) || !FormasListadas().empty()) return out;
  bool tomada = false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string inf = l.raiz[i] + l.terminf[i];
    if (!ContextoAdmite(l.pers[i]) || !SeekPalabra(formas, inf, "VeuOri")) continue;
    if (VerSiEnDicVorn()) return {host::PALREC_NO, "", "", tvb};
    lema.Seek({formas("IdOri")});
    if (lema.noesta) continue;
    out.ivb = inf;
    out.pvb = l.pers[i];
    out.tvb = zungen::Int(lema, "TipoVb");
    tomada = true;
    break;
  }
  if (!tomada || !zungen::IsVerb(lema)) return out;
  return AvisoDeVerboCastellano(lema, out, tvb, false);
}

bool CoEsVbModal(std::string_view pal) {
  zungen::KeptRSet kept_reglas("CoEsVbModal reglas", zungl.bd_regles_PaClauRegla);
  zungen::RSet& reglas = *kept_reglas;
  reglas.Seek({pal});
  return !reglas.noesta;
}

void VerSiVbEnDicVorn(std::string_view) {}

}  // namespace zuncorr
