#include "zuncorr/letter_case.h"

#include <algorithm>
#include <utility>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/capitals.h"
#include "zuncorr/code_words.h"
#include "zuncorr/particles.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/rule_tables.h"

namespace zuncorr {

using host::lspals;
using host::zungl;

namespace {

bool AllUpper(std::string_view s) {
  return std::ranges::all_of(s, [](char c) { return c == host::UCaseChar(c); });
}

bool EsLetra(char c) { return host::LCaseChar(c) != host::UCaseChar(c); }

// A word of at least two letters and none in small letters: a heading's
// word or an acronym.
bool EnMayusculas(std::string_view pal) {
  return std::ranges::count_if(pal, EsLetra) >= 2 && std::ranges::none_of(pal, [](char c) {
           return EsLetra(c) && c == host::LCaseChar(c);
         });
}

// A word of the sentence before the current one: a word ending in a letter
// or a digit, or a comma, after which no sentence starts.
bool TrasPalabra() {
  const std::string& antes = zungl.paltext(-1);
  if (antes.empty()) return false;
  const char c = antes.back();
  return antes == "," || EsLetra(c) || (c >= '0' && c <= '9');
}

// The quotation marks a word is cited between: straight, curly and angle.
constexpr std::string_view kComillas = "'\"\x84\x91\x92\x93\x94\xAB\xBB";

bool EsPalabra(std::string_view w) { return !w.empty() && EsLetra(w.front()); }

// A word in small letters or a figure, which no sentence starts with.
bool SigueNombre(std::string_view w) {
  return !w.empty() && ((w.front() >= '0' && w.front() <= '9') || (EsLetra(w.front()) && w.front() == host::LCaseChar(w.front())));
}

// A mark after which a point ends no sentence: the point is an
// abbreviation's (intl., amb).
bool TrasAbreviatura(std::string_view w) { return w == "," || w == ";" || w == ")"; }

// The mark that ends a key or a setting cited with it («attr:», «Exec=»).
bool FinDeClave(std::string_view w) { return w == ":" || w == "="; }

// A capital letter alone `k` places from the cursor.
bool LetraMayusculaSola(long k) {
  const std::string& w = zungl.paltext(k);
  return w.size() == 1 && EsLetra(w[0]) && host::LCaseChar(w[0]) != w[0];
}
// The words between two letters that name two keys or two choices (Y o I,
// S/N).
constexpr std::string_view kEntreLetras[] = {"/", "i", "o"};
static_assert(std::ranges::is_sorted(kEntreLetras));

}  // namespace

bool EsComilla(std::string_view w) { return w.size() == 1 && kComillas.find(w[0]) != std::string_view::npos; }

bool EsTerminoCitado() {
  const auto w = [](long k) -> const std::string& { return zungl.paltext(k); };
  if (EsComilla(w(-1)) && (EsComilla(w(1)) || ((EsPalabra(w(1)) || FinDeClave(w(1))) && EsComilla(w(2)))))
    return true;
  if (EsComilla(w(1)) && EsPalabra(w(-1)) && EsComilla(w(-2))) return true;
  if (w(-1) == "." && SigueNombre(w(0))) return true;
  if (w(1) == "." && (SigueNombre(w(2)) || TrasAbreviatura(w(2)))) return true;
  return w(1) == "(" && w(2) == ")";
}

std::string_view SinParticulaElidida() {
  const std::string_view texto = zungl.paltext(0);
  if (host::Trim(zungl.infcomplact.pre).empty()) return texto;
  const std::size_t apo = texto.find('\'');
  return apo == std::string_view::npos ? texto : texto.substr(apo + 1);
}

bool EsSigla() {
  return EnMayusculas(SinParticulaElidida()) && !EnMayusculas(zungl.paltext(-1)) &&
         !EnMayusculas(zungl.paltext(1));
}

bool CapitalesTrasMinusculas(long k) {
  const std::string antes = zungen::Palabra(k - 1);
  return EnMayusculas(zungen::Palabra(k)) && !host::LineEndAfter(k - 1) &&
         std::ranges::any_of(antes, [](char c) { return EsLetra(c) && c == host::LCaseChar(c); });
}

namespace {

// The most words in capitals that a run of them names in a row.
constexpr long kSerieMax = 8;

// The current word in capitals is one of a run of words in capitals that a
// word with a small letter opens on its line: the names of the values that
// a usage line takes (substr CADENA POS LONGITUD), no heading's words.
bool EnSerieTrasMinusculas() {
  long k = 0;
  while (k > -kSerieMax && EnMayusculas(zungen::Palabra(k - 1)) && !host::LineEndAfter(k - 1)) --k;
  return CapitalesTrasMinusculas(k);
}

// The words after which sed is the Spanish noun, thirst, written for set:
// the verbs it goes with (tinc sed, passar sed, fa sed) and the feminine
// determiners before it (la sed, molta sed, quina sed, aquesta sed).  Elsewhere sed in
// small letters is the program that messages name (l'expressió de
// substitució sed, el filtre sed).
constexpr std::string_view kVerbosDeSed[] = {"fer", "passar", "tenir"};
static_assert(std::ranges::is_sorted(kVerbosDeSed));
constexpr std::string_view kDeterminantesDeSed[] = {"aquella", "aquesta", "gran",  "la",   "massa", "meva", "molta",
                                                     "poca",    "quina",   "seva",  "tanta", "teva",  "una"};
static_assert(std::ranges::is_sorted(kDeterminantesDeSed));
constexpr std::string_view kMorir[] = {"morir"};

}  // namespace

bool SedComoPrograma(std::string_view pal) {
  if (pal != "sed") return false;
  if (host::InList(PalabraDic(-1), kDeterminantesDeSed) || FormaDe(-1, kVerbosDeSed)) return false;
  return !(PalabraDic(-1) == "de" && FormaDe(-2, kMorir));  // morir de sed
}

namespace {

// A first name that opens a sentence before an adjective in small letters,
// which no verb form is, is the common noun it is spelt as (Remedios
// casolans: the Spanish remedios, not a woman's name).
bool NombreComunAnteAdjetivo() {
  if (!MayusculaDeInicio() || SignoOFin(1)) return false;
  const std::string& siguiente = zungl.paltext(1);
  if (siguiente != host::LCase(siguiente) || EsFormaVerbal(siguiente)) return false;
  const auto lecturas = Lecturas(siguiente);
  return !lecturas.empty() &&
         std::ranges::all_of(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_ADJ; });
}

bool LeeComoNombre() {
  const std::string_view pal = SinParticulaElidida();
  if (pal.empty()) return false;
  if (EsTerminoCitado() || EsCodigo() || NombreDePrograma(pal) || SedComoPrograma(pal)) return true;
  switch (VerMayuscula(pal)) {
    case host::TL_TODOMINUS:
      return false;
    case host::TL_MAYUSMINUS:
      return true;
    case host::TL_TODOMAYUS:
      if (EnMayusculas(pal)) return EsSigla() || EnSerieTrasMinusculas();
      break;
    case host::TL_PRIMERAMAYUS:
      if (NombreDePila(pal) && !NombreComunAnteAdjetivo()) return true;
      break;
    default:
      break;
  }
  if (pal.size() == 1 && !std::ranges::any_of(zungl.paltext(1), EsLetra)) return true;  // Y:
  if (pal.size() == 1 && ((host::InList(zungl.paltext(1), kEntreLetras) && LetraMayusculaSola(2)) ||
                           (host::InList(zungl.paltext(-1), kEntreLetras) && LetraMayusculaSola(-2))))
    return true;  // Y o I: the keys of a choice
  return pal.size() < zungl.paltext(0).size() || TrasPalabra();
}

}  // namespace

// The class of the rules table that holds common Spanish first names.
constexpr std::string_view kNombresDePila = "npr";

bool NombreDePila(std::string_view pal) {
  return VerMayuscula(pal) == host::TL_PRIMERAMAYUS && zungen::VerReglaPalId(host::LCase(pal), kNombresDePila);
}

// The answer depends on the word list alone, besides the elided particle
// that the word's own analysis notes: it is kept while neither moves.
bool SeLeeComoNombre() {
  host::NameReading& kept = zungl.name_reading;
  const std::uint64_t version = host::lspals.colTx.Version();
  const bool elided = !host::Trimmed(zungl.infcomplact.pre).empty();
  if (kept.ipa != host::lspals.ipa || kept.version != version || kept.elided != elided)
    kept = {version, host::lspals.ipa, elided, LeeComoNombre()};
  return kept.answer;
}

int VerMayuscula(std::string_view pal) {
  if (host::IsLowerCase(pal)) return host::TL_TODOMINUS;
  if (pal.front() != host::UCaseChar(pal.front())) return host::TL_MAYUSMINUS;  // cAsa
  if (pal.size() == 1) return host::TL_PRIMERAMAYUS;
  const std::string_view rest = pal.substr(1);
  if (AllUpper(rest)) return host::TL_TODOMAYUS;
  if (!host::IsLowerCase(rest)) return host::TL_MAYUSMINUS;
  return host::TL_PRIMERAMAYUS;
}

std::string PonMayuscula(std::string_view pal, int tl) {
  switch (tl) {
    case host::TL_TODOMAYUS:
      return host::UCase(pal);
    case host::TL_TODOMINUS:
      return host::LCase(pal);
    case host::TL_PRIMERAMAYUS: {
      std::string out(pal);
      if (!out.empty()) out.front() = host::UCaseChar(out.front());
      return out;
    }
    case host::TL_MAYUSMINUS: {
      if (lspals.ipa < 0 || lspals.ipa >= static_cast<long>(lspals.colTx.size()))
        return std::string(pal);
      const std::string& palori = std::as_const(lspals.colTx)[static_cast<std::size_t>(lspals.ipa)].palori;
      return host::EqualIgnoringCase(pal, palori) ? palori : std::string(pal);
    }
    default:
      return std::string(pal);
  }
}

std::string MontarPalAlt(std::string_view palalt) {
  const zunfr::infopal& act = zungl.infcomplact;
  std::string r(palalt);
  if (!host::Trim(act.pre).empty()) {
    const host::Value flexio = Column(zungl.rmetaflex, "Flexio");
    const bool apla = IsTrue(Column(zungl.rmetabas, "ApostrofLa"));
    const bool apde = IsTrue(Column(zungl.rmetabas, "ApostrofDe"));
    // The prefix as written may be a capital (L'home); the text is given the
    // word's case pattern below, so the particle is chosen in lower case.
    const int flex = static_cast<int>(flexio.IntOr(host::FLX_NO));
    r = CoVerApostrofe(host::LCase(act.pre), palalt, flex, apla, apde, palalt).second;
  }
  // The pronouns attached after the word go after the alternative in the
  // order written: the part after the hyphen, then the elided one
  // (acercar-me'n: acostar-me'n), in the form they take after the
  // alternative's ending (sentar-se: asseure's).  The second half of a word
  // divided at a line end is part of the word the alternative already spells.
  const bool casval = zungl.dtractual == zungl.dtrcasval;
  const bool con_post = casval && !host::Trim(act.post).empty() && r.find('\'') == std::string::npos;
  std::string grupo;
  if (casval && act.sepsil != host::SI && !host::Trim(act.pal2).empty() && r.find('-') == std::string::npos)
    grupo = "-" + act.pal2;
  if (con_post) grupo += "'" + act.post;
  if (!grupo.empty()) r += PonPronCorr(grupo, "p", r);
  const std::string lower = host::LCase(r);
  // A capital after a small elided prefix (d'Europa) makes the whole word a
  // mixture of cases; the prefix and the word after it keep each their own.
  if (act.tipoletra == host::TL_MAYUSMINUS && !host::Trim(act.pre).empty() && lspals.ipa >= 0 &&
      lspals.ipa < static_cast<long>(lspals.colTx.size())) {
    const std::string& written = std::as_const(lspals.colTx)[static_cast<std::size_t>(lspals.ipa)].paltext;
    const std::size_t w = written.find('\'');
    const std::size_t n = lower.find('\'');
    if (w != std::string::npos && n != std::string::npos)
      return PonMayuscula(lower.substr(0, n), VerMayuscula(written.substr(0, w))) + "'" +
             PonMayuscula(lower.substr(n + 1), VerMayuscula(written.substr(w + 1)));
  }
  return PonMayuscula(lower, act.tipoletra);
}

void ModiPalabra(std::string_view pal, int modo) { zungen::ModificaPalabra(pal, modo); }

}  // namespace zuncorr
