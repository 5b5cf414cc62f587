#include "zuncorr/rule_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/particles.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/verb_readings.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/word_keys.h"
#include "zungen/catalog.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/rset.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;

namespace {

// Adverbs that go between haver and its participle and that the dictionary
// may read first as something else (pas, a noun).
constexpr std::string_view kAdverbiosIntercalados[] = {"ben", "encara", "gairebé", "ja", "mai",
                                                       "pas", "potser", "sempre", "també"};
static_assert(std::ranges::is_sorted(kAdverbiosIntercalados));

}  // namespace

int Clase(std::string_view pal) { return late.TrPartVal(pal, 0, host::VBMissingArgument).part; }

bool EsClase(std::string_view pal, int part) { return (Clase(pal) & 255) == part; }

namespace {

// Gives `take` the form row and the lemma row of each reading of `pal`, as
// the open form index and lemma table hold them, in order.
template <typename Take>
void LeeFilas(std::string_view pal, Take take) {
  // The record sets are kept from one word to the next: each word's first
  // move on them is a search.
  zungen::KeptRSet kept_formas("LeeLecturas formas", zungl.bd_metaflex_Veu);
  zungen::RSet& formas = *kept_formas;
  // Many words asked are no form (each variant of a word not recognised
  // that the checker tries): the form index's keys tell without a search.
  if (pal.empty() || zungen::IndexLacksWord(zungl.bd_metaflex_Veu, pal) || !SeekPalabra(formas, pal, "Veu"))
    return;
  zungen::KeptRSet kept_lemas("LeeLecturas lemas", zungl.bd_metabas_IdMeta);
  zungen::RSet& lemas = *kept_lemas;
  for (; !formas.eof && host::EqualIgnoringCase(host::Trim(formas("Veu").TextOr()), pal); formas.MoveNext()) {
    lemas.Seek({formas("IdMeta")});
    if (!lemas.noesta) take(formas, lemas);
    // The row after the form's rows, another word's, is not read.
    if (OtraFormaTras(formas, pal)) break;
  }
}

std::vector<Lectura> LeeLecturas(std::string_view pal) {
  std::vector<Lectura> out;
  LeeFilas(pal, [&out](const zungen::RSet& formas, const zungen::RSet& lemas) {
    out.push_back({static_cast<int>(zungen::Int(lemas, "Part")), static_cast<int>(zungen::Int(formas, "Flexio"))});
  });
  return out;
}

// The tables the readings depend on, the form index first and the lemma
// table second, as the file's name tells them.
std::array<Db*, 2> TablasDeLecturas() { return {zungl.bd_metaflex_Veu, zungl.bd_metabas_IdMeta}; }

// The entry of `pal` in the set's file, worked out when the set was built;
// nullopt where the file does not answer: a word with a capital or a tab or
// line end, which it does not list, or a set without a file of this build
// of the tables.
std::optional<std::string_view> EntradaDelFichero(host::Caches& caches, std::string_view pal) {
  if (std::ranges::any_of(pal, [](char c) { return host::LCaseChar(c) != c || c == '\t' || c == '\n'; }))
    return std::nullopt;
  const std::array<Db*, 2> tablas = TablasDeLecturas();
  if (!caches.form_lemmas_file_asked || caches.form_lemmas_file_of[0] != tablas[0] ||
      caches.form_lemmas_file_of[1] != tablas[1]) {
    caches.form_lemmas_file = MapReadings(tablas);
    caches.form_lemmas_file_of = {tablas[0], tablas[1]};
    caches.form_lemmas_file_asked = true;
  }
  return FindEntry(caches.form_lemmas_file, pal);
}

// Gives `take` each reading of a file's entry: the class, the inflection
// and, when `kIds`, the lemma's id (nullopt in a file written without the
// ids), the fields ended by kField but the last, each reading ended by
// kReading.  False when the entry does not read.
template <bool kIds, typename Take>
bool LeeEntrada(std::string_view entry, Take take) {
  // A field read whole (an empty one leaves its number as it was).
  const auto number = [](std::string_view field, auto& n) {
    const char* const end = field.data() + field.size();
    return std::from_chars(field.data(), end, n).ptr == end;
  };
  for (std::string_view rest = entry; !rest.empty();) {
    const std::size_t stop = rest.find(kReading);
    if (stop == std::string_view::npos) return false;
    const std::string_view reading = rest.substr(0, stop);
    const std::size_t field = reading.find(kField);
    if (field == std::string_view::npos) return false;
    std::string_view flexio = reading.substr(field + 1);
    std::optional<std::string_view> id;
    if (const std::size_t second = flexio.find(kField); second != std::string_view::npos) {
      id = flexio.substr(second + 1);
      flexio = flexio.substr(0, second);
    }
    Lectura l;
    std::optional<std::int64_t> id_meta;
    if (!number(reading.substr(0, field), l.part) || !number(flexio, l.flexio)) return false;
    if (kIds && id && (id->empty() || !number(*id, id_meta.emplace()))) return false;
    take(l, id_meta);
    rest.remove_prefix(stop + 1);
  }
  return true;
}

// The readings of `pal` as the set's file gives them; nullopt where it
// does not answer.
std::optional<std::vector<Lectura>> LecturasDelFichero(host::Caches& caches, std::string_view pal) {
  const std::optional<std::string_view> entry = EntradaDelFichero(caches, pal);
  if (!entry) return std::nullopt;
  std::vector<Lectura> out;
  if (!LeeEntrada<false>(*entry, [&out](const Lectura& l, const std::optional<std::int64_t>&) { out.push_back(l); }))
    return std::nullopt;
  return out;
}

}  // namespace

// Read once a word while the form and lemma tables are only read
// (zungl.caches.form_lemmas), from the set's file when it has one; a copy,
// as a caller may ask again while it walks the readings.
std::vector<Lectura> Lecturas(std::string_view pal) {
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_metaflex_Veu) || !caches.seekable.contains(zungl.bd_metabas_IdMeta))
    return LeeLecturas(pal);
  auto& kept = caches.form_lemmas;
  if (const auto it = kept.find(pal); it != kept.end()) return it->second;
  if (std::optional<std::vector<Lectura>> leidas = LecturasDelFichero(caches, pal))
    return host::Keep(kept, pal, std::move(*leidas));
  return host::Keep(kept, pal, LeeLecturas(pal));
}

std::optional<std::vector<host::FormReading>> FormReadingsOfFile(std::string_view pal) {
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_metaflex_Veu) || !caches.seekable.contains(zungl.bd_metabas_IdMeta))
    return std::nullopt;
  const std::optional<std::string_view> entry = EntradaDelFichero(caches, pal);
  if (!entry) return std::nullopt;
  std::vector<host::FormReading> out;
  bool ids = true;
  const bool read = LeeEntrada<true>(*entry, [&](const Lectura& l, const std::optional<std::int64_t>& id_meta) {
    ids = ids && id_meta.has_value();
    if (!ids) return;
    host::FormReading& r = out.emplace_back();
    r.part = l.part & 255;
    r.id_meta = *id_meta;
    r.flexio = l.flexio;
  });
  if (!read || !ids) return std::nullopt;
  return out;
}

std::size_t WriteFormReadings(const std::string& folder) {
  // The words to ask: every form's text trimmed, in small letters.  A word
  // in small letters is read on the rows whose form is it in any case, so
  // no other word has a reading.
  std::set<std::string> palabras;
  zungen::RSet formas(zungl.bd_metaflex_Veu);
  for (formas.MoveFirst(); !formas.eof; formas.MoveNext()) {
    const host::Value& veu = formas("Veu");
    if (!veu.IsText()) continue;
    std::string pal = host::LCase(host::Trim(veu.Text()));
    if (!pal.empty() && pal.find_first_of("\t\n") == std::string::npos) palabras.insert(std::move(pal));
  }
  std::map<std::string, std::string> entradas;
  for (const std::string& pal : palabras) {
    // Each reading with its lemma's id, which the later passes of
    // translation read: only where an id is a number and every row holds
    // the word exactly (no capital, no blank around it), so that a search
    // of the rows of the word as written reads the same rows.
    std::string entrada, sin_ids;
    bool ids = true;
    LeeFilas(pal, [&](const zungen::RSet& formas, const zungen::RSet& lemas) {
      std::string lectura = std::to_string(static_cast<int>(zungen::Int(lemas, "Part")));
      lectura += kField;
      lectura += std::to_string(static_cast<int>(zungen::Int(formas, "Flexio")));
      sin_ids += lectura;
      sin_ids += kReading;
      const host::Value& id = formas("IdMeta");
      ids = ids && id.IsInt() && formas("Veu").TextOr() == pal;
      if (ids) {
        entrada += lectura;
        entrada += kField;
        entrada += std::to_string(id.Int());
        entrada += kReading;
      }
    });
    if (!ids) entrada = std::move(sin_ids);
    if (!entrada.empty()) entradas.emplace_hint(entradas.end(), pal, std::move(entrada));
  }
  const std::array<Db*, 2> tablas = TablasDeLecturas();
  return WriteEntries(folder, tablas, entradas);
}

namespace {

// The tables the checker's phrase forms depend on, the form index first and
// the phrase table second, as the file's name tells them, then the forms.
std::array<Db*, 3> TablasDeFrases() {
  return {zungl.bd_oriflex_VeuOri, zungl.bd_frfetes_IdOri, zungl.bd_oriflex_IdOriFlex};
}

// The text of a search key of the form index for `word`: its first letters
// up to the key's width, without the blanks the key pads it with.  Two words
// with the same text are sought with the same key.
std::string_view TextoDeClave(std::string_view word) {
  word = word.substr(0, std::min(word.size(), zungen::kKeyTextWidth));
  while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
  return word;
}

}  // namespace

std::size_t WriteCheckerPhraseForms(const std::string& folder) {
  // The keys of the entries with a row the checker's load may take: one
  // marked for it, or with no number for a mark (which the load fails on).
  std::set<std::string> con_frases;
  zungen::RSet frases(zungl.bd_frfetes_IdOri);
  for (frases.MoveFirst(); !frases.eof; frases.MoveNext()) {
    const host::Value marca = frases("TradCorr");
    if (!marca.IsInt() || marca.Int() == host::LOC_CORR) con_frases.insert(zungen::Clave({frases("IdOri")}));
  }
  std::map<std::string, std::string> entradas;
  zungen::RSet formas(zungl.bd_oriflex_IdOriFlex);
  for (formas.MoveFirst(); !formas.eof; formas.MoveNext()) {
    const host::Value veu = formas("VeuOri");
    if (!veu.IsText() || !con_frases.contains(zungen::Clave({formas("IdOri")}))) continue;
    // A search meets a key in small letters too: both are written.
    const std::string clave(TextoDeClave(veu.Text()));
    for (const std::string& pal : {clave, host::LCase(clave), std::string(TextoDeClave(host::LCase(veu.Text())))})
      if (!pal.empty() && pal.find_first_of("\t\n") == std::string::npos) entradas[pal] = "1";
  }
  return WriteEntries(folder, TablasDeFrases(), entradas);
}

std::optional<bool> MayHaveCheckerPhrases(std::string_view word) {
  if (std::ranges::any_of(word, [](char c) { return c == '\t' || c == '\n'; })) return std::nullopt;
  host::Caches& caches = zungl.caches;
  const std::array<Db*, 3> tablas = TablasDeFrases();
  if (!caches.seekable.contains(tablas[0]) || !caches.seekable.contains(tablas[1])) return std::nullopt;
  if (!caches.phrase_forms_file_asked || caches.phrase_forms_file_of[0] != tablas[0] ||
      caches.phrase_forms_file_of[1] != tablas[1] || caches.phrase_forms_file_of[2] != tablas[2]) {
    caches.phrase_forms_file = MapReadings(tablas);
    caches.phrase_forms_file_of = {tablas[0], tablas[1], tablas[2]};
    caches.phrase_forms_file_asked = true;
  }
  const std::optional<std::string_view> entry = FindEntry(caches.phrase_forms_file, TextoDeClave(word));
  if (!entry) return std::nullopt;
  return !entry->empty();
}

bool TieneLectura(std::string_view pal, int part) {
  return std::ranges::any_of(Lecturas(pal), [&](const Lectura& l) { return (l.part & 255) == part; });
}

bool VaAntesDeNombre(std::string_view pal) {
  return std::ranges::any_of(Lecturas(pal), [](const Lectura& l) {
    return std::ranges::find(kAntesDeNombre, l.part & 255) != std::end(kAntesDeNombre);
  });
}

bool EsFormaVerbal(std::string_view pal) {
  return late.TrVerTipoVbVal(pal, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL) == SI;
}

std::string PersonasDeForma(std::string_view pal) {
  // The codes of the readings the verb models give, and of the one the
  // dictionary's forms give (the irregular vull, tinc).
  std::vector<std::string> codigos;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == SI)
    for (int r = 0; r < host::VB_NTREP && l.modelo[r] != 0; ++r) codigos.push_back(l.pers[r]);
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  if (late.TrEsVbVal(pal, celda) == SI) codigos.emplace_back(celda.Unpack<5>()[0].TextOr());
  std::string personas;
  for (const std::string& escrito : codigos) {
    const std::string codigo = host::UCase(PersonaSimple(escrito));
    if (codigo.empty() || host::IsNonFinitePerson(codigo)) continue;
    if (const char p = codigo.back(); std::isdigit(static_cast<unsigned char>(p)) && personas.find(p) == std::string::npos)
      personas += p;
  }
  return personas;
}

bool EsParticipio(std::string_view pal) {
  if (TieneLectura(pal, host::PART_DET)) return NO;
  if (late.TrVerTipoVbVal(pal, 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI) return SI;
  return late.TrEsVbValParti(pal) == SI;
}

bool PuedeSerParticipio(std::string_view pal) {
  if (EsParticipio(pal)) return true;
  if (pal.empty() || TieneLectura(pal, host::PART_DET)) return false;
  // An empty infinitive lets the verb analysis take the first verb reading of
  // any lemma, not only of the one chosen.
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  return late.TrEsVbVal(pal, celda) &&
         host::UCase(celda.r()[0].TextOr()) == std::string(host::VB_PRT) + std::to_string(host::FLX_MSIN);
}

namespace {

// The full forms of the weak pronouns that the Valencian and the Balearic
// norms write before a verb in a consonant.
constexpr std::string_view kFormasPlenas[] = {"me", "ne", "se", "te"};
static_assert(std::ranges::is_sorted(kFormasPlenas));

}  // namespace

bool PronombreDebil(std::string_view pal) {
  if (FormasPlenasAnteConsonante() && host::InList(pal, kFormasPlenas)) return true;
  return Clase(pal) == host::PART_PRFEBLE || BuscaPron(pal, host::PR_PRVB) != host::PR_NO;
}

namespace {

// The words that ask for a subjunctive after them (vull que cantares, si
// cantàrem), where a form that the simple past shares is the subjunctive.
constexpr std::string_view kAntesDeSubjuntivo[] = {"que", "si"};
static_assert(std::ranges::is_sorted(kAntesDeSubjuntivo));

}  // namespace

bool TrasQueOSi() {
  for (long k = -1; k >= -4; --k) {
    if (SignoOFin(k)) return false;
    const std::string pal = PalabraDic(k);
    if (host::InList(pal, kAntesDeSubjuntivo)) return true;
    if (pal != "no" && !PronombreDebil(pal)) return false;
  }
  return false;
}

bool SeDeTantSeVal(long k) {
  return host::EqualIgnoringCase(zungl.paltext(k), "se") && host::EqualIgnoringCase(zungl.paltext(k + 1), "val") &&
         host::EqualIgnoringCase(zungl.paltext(k - 1), "tant");
}

std::string PersonaSimple(std::string_view pvb) {
  const std::size_t digito = pvb.find_first_of("0123456789");
  return std::string(digito == std::string_view::npos ? pvb : pvb.substr(0, digito + 1));
}

bool EsAdverbioIntercalado(std::string_view pal) {
  if (pal.empty()) return false;
  if (host::InList(pal, kAdverbiosIntercalados)) return true;
  return pal.size() > 4 && pal.ends_with("ment") ? true : EsClase(pal, host::PART_ADV);
}

std::string PalabraDic(long k) {
  return k >= -2 && k <= 2 ? zungl.paldic(k) : host::LCase(zungen::PalabraEnLista(k));
}

std::string TextoEn(long k) { return k >= -2 && k <= 2 ? zungl.paltext(k) : zungen::Palabra(k); }

bool QuinEn(long k) { return !SignoOFin(k) && host::EqualIgnoringCase(TextoEn(k), "quin"); }

bool FormasPlenasAnteConsonante() { return zungl.modalitat == "v" || zungl.modalitat == "b"; }

bool EnTraduccion() {
  return zungl.ctvmodocorrtrad == host::CTV_ESTRAD || zungl.ctvmodocorrtrad == host::CTV_ESTRAD2;
}

bool SignoOFin(long k) {
  const long i = host::lspals.ipa + k;
  if (i < 0 || i >= static_cast<long>(host::lspals.colTx.size())) return true;
  return std::as_const(host::lspals.colTx)[static_cast<std::size_t>(i)].signopunt == SI;
}

bool AbrePregunta() {
  if (!SignoOFin(-1)) return NO;
  for (long k = 2; k <= kLargoPregunta; ++k) {
    if (!SignoOFin(k)) continue;
    const std::string signo = zungen::Palabra(k);
    if (signo.find('?') != std::string::npos) return SI;
    if (signo.empty() || signo.find_first_of(".!;") != std::string::npos) return NO;
  }
  return NO;
}

bool CierraConExclamacion() {
  for (long k = 1; k <= kLargoPregunta; ++k) {
    if (!SignoOFin(k)) continue;
    const std::string signo = zungen::Palabra(k);
    if (signo.find('!') != std::string::npos) return true;
    if (signo.empty() || signo.find_first_of(".?;") != std::string::npos) return false;
  }
  return false;
}

bool FormaDe(long k, std::span<const std::string_view> infinitivos) {
  VbLecturas l;
  const std::string pal = PalabraDic(k);
  if (pal.empty()) return false;
  // Most words asked about are no form of those verbs, and the endings
  // alone tell so: the word's other infinitives are not looked up.
  if (!CoPuedeSerDe(zungl.tbvbmodval, pal, infinitivos) || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::InList(l.raiz[i] + l.terminf[i], infinitivos)) return true;
  return false;
}

namespace {

// The words before a verb that ask for an infinitive after them: the
// prepositions (per fer-ho, abans de dir-ho) and the forms of the verbs
// whose complement it is (kVerbosDeInfinitivo: podeu trucar-nos, vull
// veure-ho).
constexpr std::string_view kPreposicionesDeInfinitivo[] = {"a", "de", "per", "sense"};
static_assert(std::ranges::is_sorted(kPreposicionesDeInfinitivo));

// The conjunctions of a clause of a time, a condition or a manner, whose
// verb may be such a form alone (quan puguis, si vols, com vulguis, and
// quant, written so for quan or telling how much): an order after it opens
// the main clause (quan puguis truca'm, quant puguis truca'm).
constexpr std::string_view kConjuncionesDeModal[] = {"com", "mentre", "quan", "quant", "si"};
static_assert(std::ranges::is_sorted(kConjuncionesDeModal));

// `pal` is an imperative of `infinitivo` (truca, of trucar).
bool ImperativoDe(std::string_view pal, std::string_view infinitivo) {
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::LCase(l.raiz[i] + l.terminf[i]) == infinitivo && host::UCase(l.pers[i]).starts_with(host::VB_IMP))
      return true;
  return false;
}

}  // namespace

std::string InfinitivoSinR(std::string_view pal) {
  if (pal.empty() || std::string_view("aei").find(host::LCaseChar(pal.back())) == std::string_view::npos) return "";
  if (host::LineEndAfter(-1)) return "";
  if (!host::InList(PalabraDic(-1), kPreposicionesDeInfinitivo) && !FormaDe(-1, kVerbosDeInfinitivo)) return "";
  const std::string infinitivo = host::LCase(pal) + "r";
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, infinitivo, l) == NO) return "";
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::LCase(l.raiz[i] + l.terminf[i]) == infinitivo && host::UCase(l.pers[i]).starts_with(host::VB_INF)) {
      if (!SignoOFin(-2) && host::InList(PalabraDic(-2), kConjuncionesDeModal) && ImperativoDe(pal, infinitivo))
        return "";
      return infinitivo;
    }
  return "";
}

bool EsCifra(std::string_view pal) {
  return !pal.empty() && std::ranges::all_of(pal, [](char c) { return c >= '0' && c <= '9'; });
}

bool EsToponimo(long k) {
  const auto top = [](std::string_view pal) { return (Clase(pal) & host::PART_TOP) == host::PART_TOP; };
  return top(zungl.paltext(k)) || (zungl.paldic(k) != zungl.paltext(k) && top(zungl.paldic(k)));
}

bool NombreAntes() {
  const int part = late.TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0).part;
  return (part & 255) == host::PART_SUBS;
}

bool NombreODetAntes() { return NombreAntes() || EsClase(zungl.paldic(-1), host::PART_DET); }

bool NombreDeClaseDeSer(std::string_view nombre) {
  return std::ranges::any_of(Lecturas(nombre), [](const Lectura& r) {
    return r.part == host::PART_SUBSPERS || r.part == host::PART_SADJPERS;
  });
}

namespace {

// The ids of the lemmas the form `pal` is of, as the tables hold them.
std::vector<host::Value> LemasDeForma(std::string_view pal) {
  std::vector<host::Value> out;
  LeeFilas(pal, [&out](const zungen::RSet& formas, const zungen::RSet&) { out.push_back(formas("IdMeta")); });
  return out;
}

// Nouns of persons that the dictionary holds as nouns of things, with no
// feminine of their own in -a (les persones, els turistes).
constexpr std::string_view kPersonasSinClase[] = {"persona", "persones", "turista", "turistes"};
static_assert(std::ranges::is_sorted(kPersonasSinClase));

}  // namespace

bool NombreDeSer(std::string_view nombre) {
  if (nombre.size() < 3) return false;
  if (NombreDeClaseDeSer(nombre) || host::InList(nombre, kPersonasSinClase)) return true;
  if (nombre.ends_with('a')) return false;
  const std::string singular(nombre.ends_with('s') ? nombre.substr(0, nombre.size() - 1) : nombre);
  const std::string femenino = singular + "a";
  if (std::ranges::none_of(Lecturas(femenino), [](const Lectura& r) {
        return (r.part & 255) == host::PART_SUBS && r.flexio == host::FLX_FSIN;
      }))
    return false;
  // The feminine is of the noun's own lemma (noi, noia), not another noun
  // spelt so (carrer, carrera; pal, pala).
  const std::vector<host::Value> lemas = LemasDeForma(singular);
  return std::ranges::any_of(LemasDeForma(femenino), [&](const host::Value& id) {
    return std::ranges::find(lemas, id) != lemas.end();
  });
}

bool EsNombreOSustantivable(int part) {
  return (part & 255) == host::PART_SUBS || (part & 255) == host::PART_SUBSADJ;
}

std::string RelativoGenitivo(int flex) {
  const std::string art = DameArticuloDet(flex);
  const std::string de = art == "el" ? "del" : art == "els" ? "dels" : "de " + art;
  return de + " " + late.TrDameQual(art);
}

void Proponer(int fin, int numpals, std::string corr) {
  if (corr.empty()) return;
  zungl.sustfrfin = fin;
  zungl.sustfrnumpals = numpals;
  zungl.sustfrcorr = std::move(corr);
}

}  // namespace zuncorr
