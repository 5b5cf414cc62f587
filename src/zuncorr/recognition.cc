#include "zuncorr/recognition.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/document.h"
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
#include "zuncorr/particle_table.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/word_keys.h"
#include "zuncorr/wrong_words.h"
#include "zungen/catalog.h"
#include "zungen/cursor.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/run_cache.h"
#include "zungen/warnings.h"

namespace zuncorr {
namespace {

using host::zungl;
using zungen::RSet;

// First elements that make a compound with any known word (ex-president,
// sobretaula, multiusuari, metainformació); "gal·lo" is written with the
// middle dot.
constexpr std::string_view kPrefijos[] = {
    "anglo", "anti", "arxi", "auto", "contra", "des", "euro", "ex", "extra", "filo", "gal·lo",
    "hiper", "infra", "inter", "intra", "macro", "meta", "micro", "multi", "omni", "para", "post",
    "pre", "pro", "pseudo", "re", "sino", "sobre", "socio", "sub", "super", "supra", "trans",
    "ultra", "vice"};
static_assert(std::size(kPrefijos) == 35);
static_assert(std::ranges::is_sorted(kPrefijos));
constexpr std::size_t kPrefijoMax = 6;

// The lengths of the first elements that `cabeza` begins with, a bit for
// each: the elements that begin with its first letter stand together in
// the list, found by one search.
std::uint32_t LargosDePrefijo(std::string_view cabeza) {
  std::uint32_t largos = 0;
  if (cabeza.empty()) return largos;
  for (auto it = std::ranges::lower_bound(kPrefijos, cabeza.substr(0, 1));
       it != std::end(kPrefijos) && it->front() == cabeza.front(); ++it)
    if (cabeza.starts_with(*it)) largos |= std::uint32_t{1} << it->size();
  return largos;
}
static_assert(kPrefijoMax < 32);

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// A word found in the target dictionary: a verb counts only as its own
// dictionary entry (the infinitive); `forma` is the text the form row must
// hold, `ivb` the infinitive reported.
PalRec PalabraDestino(std::string_view forma, std::string_view ivb, PalRec out) {
  if ((zungen::Int(*zungl.rmetabas, "Part") & 255) != host::PART_VERB) {
    out.palrec = host::PALREC_SI;
  } else if (zungen::TextIs(*zungl.rmetaflex, "Veu", forma)) {
    out = {host::PALREC_SI, std::string(ivb), std::string(host::VB_INF),
           zungen::Int(*zungl.rmetabas, "TipoVb")};
  }
  return out;
}

// A known word after a first element: recognised unless the whole word is a
// verb form, which verb recognition then decides.
bool Compuesto(PalRec& out) {
  PalRec vb = CoVbReconocido(out.ivb, out.pvb, out.tvb);
  out.ivb = std::move(vb.ivb);
  out.pvb = std::move(vb.pvb);
  out.tvb = vb.tvb;
  if (vb.palrec != host::PALREC_NO) return false;
  out.palrec = host::PALREC_SI;
  return true;
}

// The word as written, capitals kept, without the elided article or the
// pronouns around it: the part of paltext(0) of which paldic(0) is the lower
// case (l'URL gives URL).
std::string Escrita() {
  const std::string& texto = zungl.paltext(0);
  const std::string& dic = zungl.paldic(0);
  for (std::size_t i = 0; i + dic.size() <= texto.size(); ++i)
    if (host::LowersTo(std::string_view(texto).substr(i, dic.size()), dic)) return texto.substr(i, dic.size());
  return dic;
}

// Whether `pal` is a source-language form; the shared record set stands on
// it.  A word the form index surely lacks is not sought: the record set is
// read after a miss only once it is sought again.
bool FormaDeOrigen(std::string_view pal) {
  RSet& origen = Shared(zungl.roriflex);
  origen.Open(zungl.bd_oriflex_VeuOri);
  return !zungen::IndexLacksWord(zungl.bd_oriflex_VeuOri, pal) && SeekPalabra(origen, pal, "VeuOri");
}

// Whether `pal` is a form of a source-language word that is no proper noun.
bool PalabraDeOrigen(std::string_view pal) {
  if (!FormaDeOrigen(pal)) return false;
  RSet& origen = *zungl.roriflex;
  zungen::KeptRSet kept_lema("CoPalReconocida nombre", zungl.bd_metabas_IdOri);
  zungen::RSet& lema = *kept_lema;
  lema.Seek({origen("IdOri")});
  return !lema.noesta && (zungen::Int(lema, "Part") & 255) != host::PART_NOMPR;
}

// The spellings with capitals under which the dictionary may hold a word
// written with one: as written (Java, PC, URL), and a word all in capitals
// also with only its first letter so (JAVA: Java).  A word in lower case is
// looked up as it stands, and, when the run checks capitals and it is no
// verb form (aneu, han: not the names Aneu, Han), with its first letter in
// capitals (europa: Europa), so that the capital check can tell it.  A
// word whose capital comes from the start of the sentence and which is a
// word of the source language's common vocabulary is that word, not a name
// the dictionary holds (Bueno, no ho sé: not the surname Bueno).
std::vector<std::string> FormasConMayuscula() {
  std::vector<std::string> out;
  const std::string escrita = Escrita();
  if (escrita != zungl.paldic(0) && MayusculaDeInicio() && PalabraDeOrigen(zungl.paldic(0))) return out;
  if (escrita == zungl.paldic(0)) {
    if (!CapitalsChecked() || escrita.empty()) return out;
    std::string titulo = PonMayuscula(escrita, host::TL_PRIMERAMAYUS);
    VbLecturas lecturas;
    if (titulo != escrita && CoAnalizaVb(zungl.tbvbmodval, escrita, lecturas) == host::NO)
      out.push_back(std::move(titulo));
    return out;
  }
  out.push_back(escrita);
  if (escrita.size() > 1 && host::UCase(escrita) == escrita) {
    std::string titulo = host::LCase(escrita);
    titulo.replace(0, 1, host::UCase(escrita.substr(0, 1)));
    if (titulo != escrita && titulo != zungl.paldic(0)) out.push_back(std::move(titulo));
  }
  return out;
}

// Whether `pal` is a form of a Catalan verb of the dictionary.
bool FormaDeVerbo(std::string_view pal) {
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, pal, l)) return false;
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i)
    if (BuscaPalVal(l.raiz[i] + l.terminf[i])) return true;
  return false;
}

// The weak pronouns that stand before a verb and before no other word: em,
// et, ens and us apart, m', t' and s' elided onto it.  Es apart is left
// out: before a word that is no verb it is mostly és written without its
// accent (la casa es entera), which the syntax rules report.  In Balearic
// s' is the article as well (s'entera, the whole one).
constexpr std::string_view kReflexivosApart[] = {"em", "ens", "et", "us"};
static_assert(std::ranges::is_sorted(kReflexivosApart));
constexpr std::string_view kReflexivosElididos[] = {"m", "s", "t"};
static_assert(std::ranges::is_sorted(kReflexivosElididos));

bool ReflexivoDelante() {
  const std::string& pre = zungl.infcomplact.pre;
  const std::string_view pronombre = pre.empty() ? std::string_view(zungl.paltext(-1)) : std::string_view(pre);
  if (zungl.modalitat == "b" && host::LowersTo(pronombre, "s")) return false;
  return host::InListLowered(pronombre, pre.empty() ? std::span<const std::string_view>(kReflexivosApart)
                                                    : std::span<const std::string_view>(kReflexivosElididos));
}

// The accented vowels a plain vowel stands for in a word written without
// its accent.
struct Acentos {
  char vocal;
  std::string_view acentuadas;
};
constexpr Acentos kAcentos[] = {{'a', "à"}, {'e', "éè"}, {'i', "íï"}, {'o', "óò"}, {'u', "úü"}};
static_assert(std::ranges::is_sorted(kAcentos, {}, &Acentos::vocal));

// Whether an accent on one of the vowels of `pal` gives a word of the
// dictionary, or of the source language: `pal` is that word written
// without its accent (despres: després; despues: Spanish después), not a
// compound of a prefix and a word (des + pres, des + pues).
// Whether BuscaPalVal and FormaDeOrigen surely find no word `pal`, told by
// the keys of the two form indexes alone: no word the run keeps for it
// (DicValBuscar), and neither index holds it; not for a word in "ment",
// which BuscaPalVal seeks again without its ending.
bool NiDestinoNiOrigen(std::string_view pal) {
  if (pal.size() > 4 && host::LCase(pal.substr(pal.size() - 4)) == "ment") return false;
  return !zungl.colval.contains(pal) && zungen::IndexLacksWord(zungl.bd_metaflex_Veu, pal) &&
         zungen::IndexLacksWord(zungl.bd_oriflex_VeuOri, pal);
}

bool SinAcento(std::string_view pal) {
  // Most variants are no word, and the indexes' keys tell so at a fraction
  // of the cost of the two searches.  The searches leave the shared record
  // set of the Catalan forms where the last of them left it, so the last
  // variant, when it was passed over, is looked up after all.
  std::string variante(pal);
  std::string ultima_pasada;
  for (std::size_t i = 0; i < variante.size(); ++i) {
    const auto it = std::ranges::lower_bound(kAcentos, variante[i], {}, &Acentos::vocal);
    if (it == std::end(kAcentos) || it->vocal != variante[i]) continue;
    for (const char acentuada : it->acentuadas) {
      variante[i] = acentuada;
      if (NiDestinoNiOrigen(variante)) {
        ultima_pasada = variante;
        continue;
      }
      ultima_pasada.clear();
      if (BuscaPalVal(variante) || FormaDeOrigen(variante)) return true;
    }
    variante[i] = it->vocal;
  }
  if (!ultima_pasada.empty() && (BuscaPalVal(ultima_pasada) || FormaDeOrigen(ultima_pasada))) return true;
  return false;
}

// The parts of `pal` between its hyphens.
std::vector<std::string_view> PartesConGuiones(std::string_view pal) {
  std::vector<std::string_view> partes;
  for (std::size_t at = 0;;) {
    const std::size_t guion = pal.find('-', at);
    partes.push_back(pal.substr(at, guion == std::string_view::npos ? std::string_view::npos : guion - at));
    if (guion == std::string_view::npos) break;
    at = guion + 1;
  }
  return partes;
}

bool CompuestoConGuiones(std::string_view pal) {
  if (pal.find('-') == std::string_view::npos) return false;
  const std::vector<std::string_view> partes = PartesConGuiones(pal);
  if (partes.front().size() < 2 || partes.back().size() < 2) return false;
  return std::ranges::all_of(partes, [](std::string_view p) { return !p.empty() && BuscaPalVal(p); });
}

// Whether the current word, written with its first capital, opens a name
// of several words: the word after i or de has its capital too (Antigua i
// Barbuda), or the word right after it has and is no Catalan word (Mongol
// (Todo Galik)).  A Spanish word that opens a sentence of Catalan words is
// still one (Todo correcte, Pero el fitxer).
bool AbreNombreCompuesto() {
  if (VerMayuscula(SinParticulaElidida()) != host::TL_PRIMERAMAYUS) return false;
  const long despues = PalabraDelNombre();
  const std::string& siguiente = zungl.paltext(despues);
  if (siguiente.size() < 2 || VerMayuscula(siguiente) != host::TL_PRIMERAMAYUS) return false;
  return despues == 2 || !BuscaPalVal(host::LCase(siguiente));
}

// Whether the current word, written with its first capital, stands alone
// between brackets after a word with its capital: another name of what
// that one names (Mongol (Todo), a language and its script).
bool NombreEntreParentesis() {
  if (VerMayuscula(SinParticulaElidida()) != host::TL_PRIMERAMAYUS) return false;
  if (zungl.paltext(-1) != "(" || zungl.paltext(1) != ")") return false;
  const std::string& antes = zungl.paltext(-2);
  return antes.size() > 1 && VerMayuscula(antes) == host::TL_PRIMERAMAYUS;
}

}  // namespace

// The words that join the parts of a name of several words (Antigua i
// Barbuda, Cap de Creus).
constexpr std::string_view kEnlacesDeNombre[] = {"de", "del", "i"};
static_assert(std::ranges::is_sorted(kEnlacesDeNombre));

long PalabraDelNombre() { return host::InList(zungl.paltext(1), kEnlacesDeNombre) ? 2 : 1; }

bool BuscaPalVal(std::string_view pal) {
  // The words translation chose are kept only while a translation is
  // checked: a checking run keeps none, and is spared the copies of the two
  // record sets' handles that the question takes.
  if (!zungl.colval.empty()) {
    if (zungen::DicValResult hit = zungen::DicValBuscar(pal, zungl.rmetabas, zungl.rmetaflex); hit.found) {
      zungl.rmetabas = std::move(hit.rbas);
      zungl.rmetaflex = std::move(hit.rval);
      return host::SI;
    }
  }
  RSet& formas = Shared(zungl.rmetaflex);
  formas.Open(zungl.bd_metaflex_Veu);
  bool hay = SeekPalabra(formas, pal, "Veu");
  if (!hay && pal.size() > 4 && host::EqualIgnoringCase(pal.substr(pal.size() - 4), "ment"))
    hay = SeekPalabra(formas, pal.substr(0, pal.size() - 4), "Veu");
  if (!hay) return host::NO;
  RSet& lemas = Shared(zungl.rmetabas);
  lemas.Open(zungl.bd_metabas_IdMeta);
  lemas.Seek({formas("IdMeta")});
  return !lemas.noesta;
}

bool VerSiEnDicVorn() { return false; }

namespace {

// Determiners that stand before a noun and never before a conjugated verb:
// not el, la, els and les, which are weak pronouns as well (el pago, I pay
// it).
constexpr std::string_view kDeterminantesDeNombre[] = {
    "al",   "als",  "aquell", "aquella", "aquelles", "aquells", "aquest", "aquesta", "aquestes", "aquests",
    "cada", "del",  "dels",   "eixa",    "eixe",     "eixes",   "eixos",  "esta",    "este",     "estes",
    "estos", "pel", "pels",   "quin",    "quina",    "quines",  "quins",  "un",      "una",      "unes",
    "uns"};
static_assert(std::ranges::is_sorted(kDeterminantesDeNombre));

// The possessives (kPosesivos) stand between a determiner and its noun (un
// descuido meu is as wrong as el meu descuido).

// The prepositions after which el, la, els and les are the article, no
// weak pronoun standing there before a conjugated verb (a la tarde, per la
// tarde).  A word that motserr lists keeps the report of its own (per la
// acera: vorera).
constexpr std::string_view kPreposicionesAnteArticulo[] = {"a", "amb", "de", "en", "per", "sense"};
static_assert(std::ranges::is_sorted(kPreposicionesAnteArticulo));

bool DeterminanteAntes() {
  const std::string antes = host::LCase(zungl.paltext(-1));
  if (std::ranges::binary_search(kDeterminantesDeNombre, antes)) return true;
  if (std::ranges::binary_search(kArticulosDefinidos, antes) &&
      std::ranges::binary_search(kPreposicionesAnteArticulo, host::LCase(zungl.paltext(-2))))
    return FormasListadas().empty();
  // An article before the possessive (el meu, la seva).
  return std::ranges::binary_search(kPosesivos, antes) &&
         std::ranges::binary_search(kArticulosTodos, host::LCase(zungl.paltext(-2)));
}

// Whether every Catalan reading of `pal` as a verb is a conjugated person
// (pago, descuido), which no determiner stands before.
bool SoloFormasPersonales(const std::string& pal) {
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, pal, l)) return false;
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i)
    if (host::IsNonFinitePerson(host::UCase(l.pers[i]))) return false;
  return true;
}

// Whether one of the source-language entries of the form `pal` is a noun.
bool NombreDeOrigen(const std::string& pal) {
  RSet& origen = Shared(zungl.roriflex);
  origen.Open(zungl.bd_oriflex_VeuOri);
  if (!SeekPalabra(origen, pal, "VeuOri")) return false;
  zungen::KeptRSet kept_lema("NombreTrasDeterminante lema", zungl.bd_metabas_IdOri);
  for (; !origen.eof && host::EqualIgnoringCase(origen("VeuOri").TextOr(), pal); origen.MoveNext()) {
    kept_lema->Seek({origen("IdOri")});
    if (!kept_lema->noesta && (zungen::Int(*kept_lema, "Part") & 255) == host::PART_SUBS) return true;
  }
  return false;
}

// un or una opening the sentence, or after a mark, is the pronoun (one of
// them) before a verb of the third person whose object follows it: a
// determiner, a figure or a noun that is no adjective (Un té huit anys, Una
// té els ulls blaus, Un té raó), or mal before the de of the part that
// aches (Un té mal de cap, Una té mal d'esquena); a noun after the article
// is described or joined (un té calent, un té amb llet, un té mal fet).
bool UnoPronombreAntes(const std::string& pal) {
  const std::string antes = host::LCase(zungl.paltext(-1));
  if ((antes != "un" && antes != "una") || !SignoOFin(-2) || SignoOFin(1)) return false;
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, pal, l)) return false;
  bool tercera = false;
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]).ends_with('3')) tercera = true;
  const std::string despues = PalabraDic(1);
  if (!tercera || despues.empty()) return false;
  if (despues == "mal")
    return !SignoOFin(2) && (PalabraDic(2) == "de" || host::LCase(zungen::PalabraEnLista(2)).starts_with("d'"));
  return std::isdigit(static_cast<unsigned char>(despues.front())) || TieneLectura(despues, host::PART_DET) ||
         TieneLectura(despues, host::PART_ART) ||
         (EsClase(despues, host::PART_SUBS) && !TieneLectura(despues, host::PART_ADJ) &&
          !TieneLectura(despues, host::PART_SUBSADJ));
}

}  // namespace

bool NombreTrasDeterminante() {
  if (!DeterminanteAntes()) return false;
  const std::string pal = zungl.paldic(0);
  return SoloFormasPersonales(pal) && NombreDeOrigen(pal) && !UnoPronombreAntes(pal);
}

bool CompuestoDeCodigo(std::string_view pal) {
  if (pal.find('-') == std::string_view::npos) return false;
  int ajenas = 0;
  for (const std::string_view parte : PartesConGuiones(pal)) {
    const std::string p = host::LCase(parte);
    if (!p.empty() && !BuscaPalVal(p) && !FormaDeOrigen(p) && !FormaDeVerbo(p)) ++ajenas;
  }
  return ajenas >= 2;
}

// The Spanish entry of a written Spanish form that a Castilianism is
// reported with, and its inflection.
struct EntradaDeOrigen {
  host::Value id_ori;
  int flexio = 0;
};

// A Spanish interrogative that is also an adverb (qué, cuánto) reads as
// the words after it ask: before a verb, the weak pronouns before it or a
// closing mark, the pronoun (Qué vols? is Què vols?, no sé qué fer is no sé
// què fer, per qué? is per què?); before a noun, the determiner in the
// noun's gender and number (qué hora és? is quina hora és?); before an
// adjective it stays the adverb (qué bonic: que bonic).  The entry of that
// reading among the rows of the form `pal` from the row `origen` stands on,
// when the words after ask for one.
std::optional<EntradaDeOrigen> LecturaQuePregunta(RSet& origen, const std::string& pal) {
  long k = 1;
  while (k < 4 && PronombreDebil(PalabraDic(k))) ++k;
  const std::string siguiente = PalabraDic(k);
  int clase = 0;
  int flexio = -1;  // the inflection asked for; -1 any
  if (k == 1 && SignoOFin(1) ? zungl.paltext(1) != "," : EsFormaVerbal(siguiente) && !EsParticipio(siguiente)) {
    clase = host::PART_PRON;
  } else if (k == 1 && EsClase(siguiente, host::PART_SUBS) && !TieneLectura(siguiente, host::PART_ADJ)) {
    clase = host::PART_ADJ;
    flexio = Lecturas(siguiente).front().flexio;
  }
  if (clase == 0) return std::nullopt;
  zungen::KeptRSet kept_lema("LecturaQuePregunta lema", zungl.bd_metabas_IdOri);
  for (; !origen.eof && host::EqualIgnoringCase(origen("VeuOri").TextOr(), pal); origen.MoveNext()) {
    const int flexio_fila = static_cast<int>(zungen::Int(origen, "Flexio"));
    if (flexio != -1 && flexio_fila != flexio) continue;
    kept_lema->Seek({origen("IdOri")});
    if (!kept_lema->noesta && (zungen::Int(*kept_lema, "Part") & 255) == clase)
      return EntradaDeOrigen{origen("IdOri"), flexio_fila};
  }
  return std::nullopt;
}

// The adverbs of degree that a quantity measures (algo tard, una mica
// tard); after the others the quantity is a thing (he fet algo malament:
// alguna cosa).
constexpr std::string_view kAdverbiosDeGrado[] = {"aviat", "lluny", "millor", "pitjor", "prop", "tard"};
static_assert(std::ranges::is_sorted(kAdverbiosDeGrado));

// A Spanish word that is a pronoun and an adverb (algo) reads as the
// adverb before an adjective or an adverb of degree, més or menys between
// (algo cansat, algo més gran: una mica cansat, una mica més gran), and as
// the pronoun elsewhere (vull algo, algo de menjar, algo més?, algo que:
// alguna cosa).  The entry of that reading among the rows of the form
// `pal`, when it has both.
std::optional<EntradaDeOrigen> LecturaPronombreOAdverbio(const std::string& pal) {
  RSet& origen = Shared(zungl.roriflex);
  origen.Open(zungl.bd_oriflex_VeuOri);
  if (!SeekPalabra(origen, pal, "VeuOri")) return std::nullopt;
  std::optional<EntradaDeOrigen> pronombre, adverbio;
  zungen::KeptRSet kept_lema("LecturaPronombreOAdverbio lema", zungl.bd_metabas_IdOri);
  for (; !origen.eof && host::EqualIgnoringCase(origen("VeuOri").TextOr(), pal); origen.MoveNext()) {
    kept_lema->Seek({origen("IdOri")});
    if (kept_lema->noesta) continue;
    const int part = static_cast<int>(zungen::Int(*kept_lema, "Part") & 255);
    const EntradaDeOrigen entrada{origen("IdOri"), static_cast<int>(zungen::Int(origen, "Flexio"))};
    if (part == host::PART_PRON && !pronombre) pronombre = entrada;
    if (part == host::PART_ADV && !adverbio) adverbio = entrada;
  }
  if (!pronombre || !adverbio) return std::nullopt;
  long k = 1;
  if (const std::string p = PalabraDic(k); p == "més" || p == "menys") ++k;
  const std::string siguiente = PalabraDic(k);
  const bool grado = !SignoOFin(k) && !siguiente.empty() &&
                     ((TieneLectura(siguiente, host::PART_ADJ) && !EsClase(siguiente, host::PART_SUBS)) ||
                      std::ranges::binary_search(kAdverbiosDeGrado, siguiente));
  return grado ? adverbio : pronombre;
}

// A Spanish word that is a noun and an adverb (mañana: matí, demà) reads as
// the noun after an article or a determiner (aquesta mañana, la mañana: el
// matí) and as the entry the dictionary lists first elsewhere.  The entry
// of the noun's reading among the rows of the form `pal`, when it has both
// and a determiner stands before it.
std::optional<EntradaDeOrigen> LecturaNombreTrasDeterminante(const std::string& pal) {
  if (SignoOFin(-1)) return std::nullopt;
  const std::string antes = PalabraDic(-1);
  if (!TieneLectura(antes, host::PART_ART) && !TieneLectura(antes, host::PART_DET)) return std::nullopt;
  RSet& origen = Shared(zungl.roriflex);
  origen.Open(zungl.bd_oriflex_VeuOri);
  if (!SeekPalabra(origen, pal, "VeuOri")) return std::nullopt;
  std::optional<EntradaDeOrigen> nombre;
  bool adverbio = false;
  zungen::KeptRSet kept_lema("LecturaNombreTrasDeterminante lema", zungl.bd_metabas_IdOri);
  for (; !origen.eof && host::EqualIgnoringCase(origen("VeuOri").TextOr(), pal); origen.MoveNext()) {
    kept_lema->Seek({origen("IdOri")});
    if (kept_lema->noesta) continue;
    const int part = static_cast<int>(zungen::Int(*kept_lema, "Part") & 255);
    if (part == host::PART_SUBS && !nombre)
      nombre = EntradaDeOrigen{origen("IdOri"), static_cast<int>(zungen::Int(origen, "Flexio"))};
    if (part == host::PART_ADV) adverbio = true;
  }
  return adverbio ? nombre : std::nullopt;
}

// The Catalan verb forms that the source-language form `pal`, in lower
// case, becomes with an accent mark on one of its vowels, "|" between them
// (estas: estàs; compraras: compraràs; sera: serà): in Catalan text the verb
// written without its accent rather than the source word.  None after a
// determiner (una sera: the noun), nor when `determinante` (the source word
// is a determiner) and a noun or a conjugated verb follows it, which it
// then brings in or stands for (estas coses: aquestes coses; estas són
// meves).
std::string VerboSinAcento(const std::string& pal, bool determinante) {
  const std::string antes = SignoOFin(-1) ? "" : PalabraDic(-1);
  if (EnTraduccion() || TieneLectura(antes, host::PART_ART) || TieneLectura(antes, host::PART_DET)) return "";
  if (determinante && !SignoOFin(1)) {
    const std::string siguiente = PalabraDic(1);
    if (EsClase(siguiente, host::PART_SUBS) || (EsFormaVerbal(siguiente) && !EsParticipio(siguiente))) return "";
  }
  std::string out;
  std::string variante = pal;
  for (std::size_t i = 0; i < variante.size(); ++i) {
    const auto it = std::ranges::lower_bound(kAcentos, variante[i], {}, &Acentos::vocal);
    if (it == std::end(kAcentos) || it->vocal != variante[i]) continue;
    for (const char acentuada : it->acentuadas) {
      variante[i] = acentuada;
      if (FormaDeVerbo(variante)) out += (out.empty() ? "" : " | ") + variante;
    }
    variante[i] = it->vocal;
  }
  return out;
}

// The Spanish vale of assent, alone between punctuation marks or line ends
// (Vale, ho farem; D'acord, vale.), which Catalan says d'acord; within a
// clause it is the verb (no vale res: no val res).
bool AcuerdoSolo(std::string_view pal) {
  return pal == "vale" && (SignoOFin(-1) || host::LineEndAfter(-1)) && (SignoOFin(1) || host::LineEndAfter(0));
}

// The Spanish desde before que, of the time from which (Desde que va
// marxar), is des que; before anything else it is the des de the
// dictionary gives (Desde llavors).
bool DesdeAnteQue(std::string_view pal) { return host::EqualIgnoringCase(pal, "desde") && zungl.paldic(1) == "que"; }

// The des de of desde before a Catalan word that elides de (Desde ahir: Des
// d'ahir; desde un any: des d'un any), which the finding takes in, so that
// its proposal is written elided.  Not before el and els, which contract
// with it (des del), nor before the i and u of a semivowel (des de hui, de
// iogurt), nor across a line end.
std::string DesdeElidido(std::string_view pal) {
  if (!host::EqualIgnoringCase(pal, "desde") || host::LineEndAfter(0)) return {};
  const std::string& siguiente = zungl.paldic(1);
  if (siguiente.empty() || kElisionInitials.find(siguiente.front()) == std::string_view::npos) return {};
  if (siguiente == "el" || siguiente == "els") return {};
  const std::size_t vocal = siguiente.front() == 'h' ? 1 : 0;
  if (siguiente.size() > vocal + 1 && (siguiente[vocal] == 'i' || siguiente[vocal] == 'u') &&
      std::string_view("aeiouàéèóò").find(siguiente[vocal + 1]) != std::string_view::npos)
    return {};
  // A name is held with its capital (desde Andorra: des d'Andorra).
  const zungen::KeptRSet formas("DesdeElidido", zungl.bd_metaflex_Veu);
  formas->Seek({siguiente});
  if (formas->noesta) formas->Seek({zungl.paltext(1)});
  if (formas->noesta) return {};
  return PonMayuscula("des d'", VerMayuscula(zungl.paltext(0))) + zungl.paltext(1);
}

// The Spanish words after desde that make one phrase with it, and the
// Catalan phrase: hace and hacía of the time gone by (Desde hace dos anys:
// Des de fa dos anys), and luego, of course (Desde luego que sí: Per
// descomptat que sí).
struct DesdeYSiguiente {
  std::string_view siguiente, catalan;
};
constexpr DesdeYSiguiente kDesdeYSiguiente[] = {
    {"hace", "des de fa"}, {"hacía", "des de feia"}, {"luego", "per descomptat"}};
static_assert(std::ranges::is_sorted(kDesdeYSiguiente, {}, &DesdeYSiguiente::siguiente));

// desde and the word after it that make such a phrase, both words put right
// in one finding rather than each in its own.
std::string DesdeHace(std::string_view pal) {
  if (!host::EqualIgnoringCase(pal, "desde") || host::LineEndAfter(0)) return {};
  const std::string& siguiente = zungl.paldic(1);
  const auto fila = std::ranges::lower_bound(kDesdeYSiguiente, siguiente, {}, &DesdeYSiguiente::siguiente);
  if (fila == std::end(kDesdeYSiguiente) || fila->siguiente != siguiente) return {};
  return PonMayuscula(fila->catalan, VerMayuscula(zungl.paltext(0)));
}

// The Catalan alto, spelt as the Spanish adjective: the interjection that
// orders a halt, alone between punctuation marks or line ends (Alto! No us
// mogueu), and the noun alto el foc, the ceasefire; within a clause it is
// the adjective (un home alto: alt).
bool AltoCatalan(std::string_view pal) {
  if (pal != "alto") return false;
  if (zungl.paldic(1) == "el" && zungl.paldic(2) == "foc") return true;
  return (SignoOFin(-1) || host::LineEndAfter(-1)) && (SignoOFin(1) || host::LineEndAfter(0));
}

// A first element before a form of a known Catalan verb (reintentar: re
// and intentar).
bool PrefijoAnteVerbo(std::string_view pal) {
  // The word's first letters are lowered once, and the rest only after a
  // first element: most words begin with none.
  const std::string cabeza = host::LCase(pal.substr(0, std::min(pal.size(), kPrefijoMax)));
  const std::uint32_t largos = LargosDePrefijo(cabeza);
  for (std::size_t i = 1; i <= cabeza.size(); ++i) {
    if ((largos >> i & 1) == 0) continue;
    std::string resto = host::LCase(pal.substr(i));
    if (resto.size() > 1 && resto[0] == '-') resto.erase(0, 1);
    if (resto.size() > 2 && FormaDeVerbo(resto)) return true;
  }
  return false;
}

// The personal article na, the feminine of en, before a woman's name (ha
// vingut na Maria, anam a ca na Joana), which the dictionary lacks.
bool NaAnteNombre(std::string_view pal) {
  return pal == "na" && !SignoOFin(1) && host::CasePattern(zungl.paltext(1)) == host::TL_PRIMERAMAYUS;
}

// The Catalan endings of nouns that a writer puts on a Spanish noun, with
// the Spanish endings they stand for (enfermetat, verdat: enfermedad,
// verdad; aprendizatge: aprendizaje), and the -io of a Spanish noun cut to
// the -i of Catalan ones as estudi or negoci (cambi, espaci: cambio,
// espacio, Catalan canvi, espai).
struct Terminacion {
  std::string_view catalana, espanola;
};
constexpr Terminacion kTerminacionesDeNombre[] = {
    {"atge", "aje"}, {"atges", "ajes"}, {"dat", "dad"}, {"dats", "dades"}, {"tat", "dad"},
    {"tats", "dades"}, {"ció", "ción"}, {"cions", "ciones"}, {"i", "io"}, {"is", "ios"},
};

// The Spanish noun that `pal`, a word of the prose in small letters, is
// written for with a Catalan ending, and its inflection: the entry of its
// noun reading.  None for a word the speller puts right (organizació:
// organització), a slip of spelling.
std::optional<EntradaDeOrigen> NombreConTerminacionCatalana(const std::string& pal) {
  std::string espanol;
  for (const Terminacion& t : kTerminacionesDeNombre)
    if (pal.size() > t.catalana.size() + 2 && pal.ends_with(t.catalana)) {
      espanol = pal.substr(0, pal.size() - t.catalana.size()) + std::string(t.espanola);
      break;
    }
  if (espanol.empty() || VerMayuscula(SinParticulaElidida()) != host::TL_TODOMINUS) return std::nullopt;
  // Most words with such an ending are Catalan verb forms (sigui, faci),
  // whose Spanish noun is no word: the form index's keys tell so before the
  // far dearer question whether the word reads as a name or code.  That
  // question leaves the record sets as they stood but for a word with
  // hyphens, whose parts it looks up: such a word is asked it first still.
  const bool guiones = SinParticulaElidida().find('-') != std::string_view::npos;
  if (!guiones && zungen::IndexLacksWord(zungl.bd_oriflex_VeuOri, espanol)) return std::nullopt;
  if (ComoNombreOCodigo()) return std::nullopt;
  RSet& origen = Shared(zungl.roriflex);
  origen.Open(zungl.bd_oriflex_VeuOri);
  if (!SeekPalabra(origen, espanol, "VeuOri")) return std::nullopt;
  zungen::KeptRSet kept_lema("NombreConTerminacionCatalana lema", zungl.bd_metabas_IdOri);
  for (; !origen.eof && host::EqualIgnoringCase(origen("VeuOri").TextOr(), espanol); origen.MoveNext()) {
    kept_lema->Seek({origen("IdOri")});
    if (kept_lema->noesta || (zungen::Int(*kept_lema, "Part") & 255) != host::PART_SUBS) continue;
    const EntradaDeOrigen entrada{origen("IdOri"), static_cast<int>(zungen::Int(origen, "Flexio"))};
    if (!VariantesDeAcento(pal).empty()) return std::nullopt;
    return entrada;
  }
  return std::nullopt;
}

namespace {

// The Catalan word that a Spanish form beginning in cu and a vowel is with
// qu in its place (cuan, cual, cuasi: quan, qual, quasi): the writer spelt
// the Catalan word's sound as Spanish spells it, which is the first thing to
// offer (Cuan vindràs?: Quan, not the Spanish cuan's quant).  "" when the
// dictionary lacks it.
std::string CatalanaConQu(const std::string& pal) {
  if (pal.size() < 3 || !pal.starts_with("cu") || std::string_view("aeio").find(pal[2]) == std::string_view::npos)
    return "";
  const std::string qu = "qu" + pal.substr(2);
  return BuscaPalVal(qu) ? qu : "";
}

}  // namespace

namespace {

// The diminutive endings, the gender of the word they make, and the vowel
// the base ends in that the ending takes the place of: gatet, gat; llibret,
// llibre; caseta, casa; floreta, flor; petiteta, petita.
struct Diminutivo {
  std::string_view sufijo;
  int flexio;                   // the inflection of the base
  std::string_view vocal_base;  // "" when the base ends in a consonant
};
constexpr Diminutivo kDiminutivos[] = {
    {"et", host::FLX_MSIN, ""},  {"et", host::FLX_MSIN, "e"},  {"eta", host::FLX_FSIN, ""},
    {"eta", host::FLX_FSIN, "a"}, {"etes", host::FLX_FSIN, ""}, {"etes", host::FLX_FSIN, "a"},
    {"ets", host::FLX_MSIN, ""}, {"ets", host::FLX_MSIN, "e"},
};
static_assert(std::ranges::is_sorted(kDiminutivos, {}, &Diminutivo::sufijo));

// The spellings a base's last consonant takes before the e of the ending
// (boca, boqueta; amic, amiguet; llarg, llarguet; plaça, placeta; platja,
// platgeta): the spelling there and the base's.
struct Juntura {
  std::string_view ante_e, base;
};
constexpr Juntura kJunturas[] = {{"c", "ç"}, {"g", "j"}, {"gu", "c"}, {"gu", "g"}, {"qu", "c"}};
static_assert(std::ranges::is_sorted(kJunturas, {}, &Juntura::ante_e));

// The vowels, which no stem before a diminutive ending ends in.
constexpr std::string_view kVocales = "aeiouàèéíïòóúü";

// The shortest base a diminutive is made from (gat, gatet).
constexpr std::size_t kBaseMinima = 3;

// `base` is a noun or an adjective of the inflection `flexio`, or, for a
// masculine diminutive, an infinitive, which is a noun too (un esmorzaret,
// un soparet).
bool BaseDeDiminutivo(const std::string& base, int flexio) {
  if (base.size() < kBaseMinima) return false;
  return std::ranges::any_of(Lecturas(base), [&](const Lectura& r) {
    const int part = r.part & 255;
    if (part == host::PART_SUBS || part == host::PART_ADJ) return r.flexio == flexio;
    return part == host::PART_VERB && flexio == host::FLX_MSIN && base.ends_with('r');
  });
}

// `pal` is a diminutive in -et, -eta, -ets, -etes of a noun or an
// adjective of the dictionary, its base spelt back at the joint (gatet,
// caseta, boqueta, amiguets, esmorzaret).
bool EsDiminutivo(std::string_view pal) {
  for (const Diminutivo& d : kDiminutivos) {
    if (!EndsWith(pal, d.sufijo)) continue;
    const std::string raiz(pal.substr(0, pal.size() - d.sufijo.size()));
    if (raiz.empty()) continue;
    // The ending takes the place of the base's last vowel: a stem that ends
    // in a vowel is no base as it stands (bonica, boniqueta; not bonicaeta).
    const bool en_vocal = d.vocal_base.empty() && kVocales.find(raiz.back()) != std::string_view::npos;
    if (!en_vocal && BaseDeDiminutivo(raiz + std::string(d.vocal_base), d.flexio)) return true;
    for (const Juntura& j : kJunturas) {
      if (!EndsWith(raiz, j.ante_e)) continue;
      const std::string base = raiz.substr(0, raiz.size() - j.ante_e.size()) + std::string(j.base);
      if (BaseDeDiminutivo(base + std::string(d.vocal_base), d.flexio)) return true;
    }
  }
  return false;
}

}  // namespace

PalRec CoPalReconocida(std::string_view ivb, std::string_view pvb, std::int64_t tvb) {
  zungl.funcorract = host::CORR_PAL_NO_RECONOCIDA;
  PalRec out{host::PALREC_NO, std::string(ivb), std::string(pvb), tvb};
  const std::string pal = zungl.paldic(0);

  // The target dictionary.  A word of it that is no verb, after a weak
  // pronoun, is the form of a Spanish verb that it reads as (s'entera,
  // t'enteres: the adjective enter, the Spanish enterar), which verb
  // recognition reports.
  if (BuscaPalVal(pal)) {
    if (ReflexivoDelante() && !FormaDeVerbo(pal)) {
      const PalRec vb = CoVbReconocido(ivb, pvb, tvb);
      zungl.papalerr.clear();  // verb recognition, called again, keeps it anew
      zungl.funcorract = host::CORR_PAL_NO_RECONOCIDA;
      if (vb.palrec == host::PALREC_SI_CASTERR) return out;
      BuscaPalVal(pal);
    }
    return PalabraDestino(pal, pal, std::move(out));
  }
  // The dictionary keeps a proper noun or an acronym with its capitals
  // (Java, PC), which the look-up in lower case misses: a word written with
  // capitals is also looked up so.
  for (const std::string& mayus : FormasConMayuscula())
    if (BuscaPalVal(mayus)) return PalabraDestino(mayus, mayus, std::move(out));
  // An abbreviation the dictionary holds with its point (núm., pàg.), which
  // the text gives as the next word.  Not one whose letters without their
  // accent spell a word, which the writer more often meant before the point
  // that ends the sentence (El meu germà vé.: ve, not the abbreviation vé.).
  if (zungl.paltext(1) == "." && BuscaPalVal(pal + ".")) {
    const std::string sin_acento = late.TrQuitaAcentos(pal);
    if (sin_acento == pal || Lecturas(sin_acento).empty()) return PalabraDestino(pal + ".", pal + ".", std::move(out));
  }

  // The accent variant, for lemmas that admit both "é" and "è".
  if (const std::size_t at = pal.find("è"); at != std::string::npos) {
    std::string variante = pal;
    variante.replace(at, std::string_view("è").size(), "é");
    if (BuscaPalVal(variante) && IsTrue(Column(zungl.rmetabas, "DobleAcc")))
      return PalabraDestino(variante, pal, std::move(out));
  }

  // The user's dictionaries.
  Shared(zungl.rpersonal).Open(zungl.bd_personal_VeuPersonal);
  if (SeekPalabra(*zungl.rpersonal, pal, "VeuPersonal")) {
    out.palrec = host::PALREC_SI_PERS;
    return out;
  }
  Shared(zungl.rtemporal).Open(zungl.bd_temporal_VeuTemporal);
  if (SeekPalabra(*zungl.rtemporal, pal, "VeuTemporal")) {
    out.palrec = host::PALREC_SI_PERS;
    return out;
  }

  if (AltoCatalan(pal) || NaAnteNombre(pal)) {
    out.palrec = host::PALREC_SI;
    return out;
  }
  // A source-language word: recognised, and reported later.  A word that
  // reads as a name is none (Príncipe, the acronym ID, a word of code: git
  // commit %s), nor is a technical loan spelt as a Spanish word (els
  // locales, la ref), nor a figure with the letters of an ordinal, which the
  // Spanish dictionary holds as words (el 1r de maig), nor the first word
  // of a name of several words that is no conjunction (Todo Galik; not Pero
  // Windows).  The look-up goes first: most words that reach it are no
  // source-language word either, and the reading as a name asks far more.
  // Most of them (the Catalan verb forms, which the form table does not
  // list) the index's keys tell apart without the search, which would read
  // the entry after the word and that entry's row; the shared record set is
  // read after a miss only once it is sought again.
  RSet& origen = Shared(zungl.roriflex);
  origen.Open(zungl.bd_oriflex_VeuOri);
  const bool cifra = std::ranges::any_of(pal, [](char c) { return c >= '0' && c <= '9'; });
  if (!cifra && !zungen::IndexLacksWord(zungl.bd_oriflex_VeuOri, pal) && SeekPalabra(origen, pal, "VeuOri") &&
      !SeLeeComoNombre() && !PrestamoTecnico(pal)) {
    std::string mensaje = "Castellanisme";
    const host::Value id_ori = origen("IdOri");
    zungen::KeptRSet kept_lema("CoPalReconocida lema", zungl.bd_metabas_IdOri);
    zungen::RSet& lema = *kept_lema;
    lema.Seek({id_ori});
    if (!lema.noesta) {
      const std::int64_t part = zungen::Int(lema, "Part");
      if ((part & 255) == host::PART_PRON) return out;
      if ((part & 255) != host::PART_CONJ && (AbreNombreCompuesto() || NombreEntreParentesis())) return out;
      // A conjunction of one letter that ends its line or stands before a
      // punctuation mark joins nothing: it is a letter, a coordinate's name
      // (Alineació Text y; les coordenades x, y).
      if ((part & 255) == host::PART_CONJ && pal.size() == 1 && (SignoOFin(1) || host::LineEndAfter(0))) return out;
      if (zungen::Int(lema, "Tipus") == host::TIP_VULG) mensaje = host::TIP_VULG_L;
      if (part == host::PART_MOTESTR) mensaje = "Estrangerisme";
    } else if (PrefijoAnteVerbo(pal)) {
      // A Spanish verb with no Catalan verb for it, written as a first
      // element and a Catalan verb, is that compound, as the forms that the
      // Spanish forms lack are (reintentar, reintenta, reintentant).
      out.palrec = host::PALREC_SI;
      return out;
    }
    if (VerSiEnDicVorn()) return out;
    EntradaDeOrigen entrada{id_ori, static_cast<int>(zungen::Int(origen, "Flexio"))};
    // A word the wrong-words table lists is offered the row's words, which
    // say it as Catalan does where the first translation does not (Cuidado!:
    // Compte!, not the cura of a cure), after an elided particle with the
    // particle the words to write take (FormasListadas).
    {
      if (const std::string formas = FormasListadas(); !formas.empty()) {
        MarkFinding("CoPalReconocida", host::CORR_PAL_NO_RECONOCIDA);
        zungen::PostAviso(host::NO, zungl.paltext(0), mensaje, formas, "", 0, 0);
        out.palrec = host::PALREC_SI_CASTERR;
        return out;
      }
    }
    std::string des = DesdeElidido(pal);
    if (des.empty()) des = DesdeHace(pal);
    if (mensaje == "Castellanisme" && !des.empty()) {
      // Written over both words, as a locution's proposal is.
      MarkFinding("CoPalReconocida", host::CORR_LOCS, 0, 2);
      zungl.funcorract = host::CORR_LOCS;
      zungl.sustfrfin = 1;
      zungl.sustfrnumpals = 2;
      zungen::PostAviso(host::NO, zungl.paltext(0) + " " + zungl.paltext(1), mensaje, des, "", 0, 0);
      out.palrec = host::PALREC_SI_CASTERR;
      return out;
    }
    if (mensaje == "Castellanisme" && (AcuerdoSolo(pal) || DesdeAnteQue(pal))) {
      MarkFinding("CoPalReconocida", host::CORR_PAL_NO_RECONOCIDA);
      zungen::PostAviso(host::NO, zungl.paltext(0), mensaje, AcuerdoSolo(pal) ? "d'acord" : "des", "", 0, 0);
      out.palrec = host::PALREC_SI_CASTERR;
      return out;
    }
    if (mensaje == "Castellanisme" && host::Trim(zungl.infcomplact.pre).empty()) {
      // The verb without its accent is reported as the accent rules report
      // one (es: és, esta: està).
      const bool determinante = !lema.noesta && (zungen::Int(lema, "Part") & 255) == host::PART_DET;
      if (const std::string verbo = VerboSinAcento(host::LCase(pal), determinante); !verbo.empty()) {
        MarkFinding("CoPalReconocida", host::CORR_PAL_NO_RECONOCIDA);
        zungen::PostAviso(host::NO, zungl.paltext(0), kMensajeSintaxi, verbo, "", 0, 0);
        out.palrec = host::PALREC_SI_CASTERR;
        return out;
      }
    }
    if (mensaje == "Castellanisme") {
      if (const std::string qu = CatalanaConQu(host::LCase(pal)); !qu.empty()) {
        MarkFinding("CoPalReconocida", host::CORR_PAL_NO_RECONOCIDA);
        zungen::PostAviso(host::NO, zungl.paltext(0), mensaje, qu, "", 0, 0);
        out.palrec = host::PALREC_SI_CASTERR;
        return out;
      }
      if (const std::optional<EntradaDeOrigen> lectura = LecturaQuePregunta(origen, pal))
        entrada = *lectura;
      else if (const std::optional<EntradaDeOrigen> lectura = LecturaPronombreOAdverbio(pal))
        entrada = *lectura;
      else if (const std::optional<EntradaDeOrigen> lectura = LecturaNombreTrasDeterminante(pal))
        entrada = *lectura;
    }
    MarkFinding("CoPalReconocida", host::CORR_PAL_NO_RECONOCIDA);
    zungen::PostAviso(host::NO, zungl.paltext(0), mensaje, "", "IdOri", entrada.id_ori.IntOr(0), entrada.flexio);
    out.palrec = host::PALREC_SI_CASTERR;
    return out;
  }

  // A Spanish noun written with a Catalan ending (enfermetat, humedat,
  // aprendizatge: enfermedad, humedad, aprendizaje), which Catalan says
  // otherwise (malaltia, humitat, aprenentatge): reported with the Spanish
  // noun's translations.
  if (const std::optional<EntradaDeOrigen> nombre = NombreConTerminacionCatalana(pal)) {
    MarkFinding("CoPalReconocida", host::CORR_PAL_NO_RECONOCIDA);
    zungen::PostAviso(host::NO, zungl.paltext(0), "Castellanisme", "", "IdOri", nombre->id_ori.IntOr(0),
                      nombre->flexio);
    out.palrec = host::PALREC_SI_CASTERR;
    return out;
  }

  // A diminutive of a known noun or adjective (gatet, caseta, esmorzaret):
  // a word of its own, which the dictionary does not list.
  if (EsDiminutivo(pal)) {
    out.palrec = host::PALREC_SI;
    return out;
  }

  // A first element in "ico" before a known word (economicosocial); the
  // shortest known tail first.
  const std::string escrita = host::LCase(zungl.paltext(0));
  for (std::size_t cabeza = escrita.size(); cabeza-- > 0;) {
    if (!EndsWith(std::string_view(escrita).substr(0, cabeza), "ico")) continue;
    if (BuscaPalVal(std::string_view(escrita).substr(cabeza)) && Compuesto(out)) return out;
  }

  // A prefix before a known word (ex-president, sobretaula), or before a
  // form of a known verb (reintentant, desconfigurat); the shorter prefixes
  // first.  A form of a known verb as a whole (recomanava, of recomanar, not
  // re and comanar) is left to verb recognition, which tells its verb.
  std::optional<bool> sin_acento;
  std::optional<bool> verbo_entero;
  const std::string cabeza = host::LCase(pal.substr(0, std::min(pal.size(), kPrefijoMax)));
  const std::uint32_t largos = LargosDePrefijo(cabeza);
  for (std::size_t i = 1; i <= cabeza.size(); ++i) {
    if ((largos >> i & 1) == 0) continue;
    if (!sin_acento) sin_acento = SinAcento(host::LCase(pal));
    if (*sin_acento) return out;
    std::string resto = host::LCase(pal.substr(i));
    if (resto.size() > 1 && resto[0] == '-') resto.erase(0, 1);
    if (BuscaPalVal(resto) && Compuesto(out)) return out;
    if (!verbo_entero) verbo_entero = FormaDeVerbo(host::LCase(pal));
    if (resto.size() > 2 && !*verbo_entero && FormaDeVerbo(resto)) {
      out.palrec = host::PALREC_SI;
      return out;
    }
  }

  // A known word with a dash of two hyphens or more written onto its end
  // (--Capçalera del volum--), which no division of a word at a line end is.
  if (const std::size_t fin = pal.find_last_not_of('-');
      fin != std::string::npos && pal.size() - fin > 2 && BuscaPalVal(pal.substr(0, fin + 1))) {
    out.palrec = host::PALREC_SI;
    return out;
  }

  // A compound of words joined by hyphens (porta-retalls, clau-valor,
  // sud-africà), the first and the last of two letters or more.
  if (CompuestoConGuiones(pal)) out.palrec = host::PALREC_SI;
  return out;
}

}  // namespace zuncorr
