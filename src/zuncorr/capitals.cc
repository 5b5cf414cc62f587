#include "zuncorr/capitals.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/code_words.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"

namespace zuncorr {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;

namespace {

// The adjectives of institutions, which follow the letter case of the noun
// they qualify (el Consell Comarcal, el consell comarcal).
constexpr std::string_view kAdjetivosInstitucionales[] = {
    "autonòmic", "autonòmica", "central",   "comarcal",  "estatal",    "europeu",   "general",
    "interprovincial", "local", "municipal", "perifèric", "perifèrica", "provincial", "públic",
    "pública",   "regional",   "territorial"};
static_assert(std::ranges::is_sorted(kAdjetivosInstitucionales));

// What ends a sentence before a word (the start of the document is ""): the
// points, the control characters of a line or page break and a tab, the
// no-break space and the en and em dashes.
constexpr std::string_view kFinesDeFrase[] = {"",  "\t", "\n", "\v", "\f",  "!",
                                              ".", "?",  "\x96", "\x97", "\xA0"};
static_assert(std::ranges::is_sorted(kFinesDeFrase));

// The marks that open an item of a list.
constexpr std::string_view kMarcasDeLista = "-*·+";

bool SinMinusculas(std::string_view pal) { return !pal.empty() && host::UCase(pal) == pal; }
bool EmpiezaEnMinuscula(std::string_view pal) {
  return !pal.empty() && host::UCaseChar(pal.front()) != pal.front();
}
bool EmpiezaEnMayuscula(std::string_view pal) {
  return !pal.empty() && host::LCaseChar(pal.front()) != pal.front();
}

// A point after a small letter alone is an abbreviation's (p. ex., i. e.),
// and so is the one of ex after p. (p. ex. no es pot): no sentence ends there.
bool PuntDAbreviatura(std::string_view antes2, std::string_view antes3) {
  if (antes2.size() == 1 && EmpiezaEnMinuscula(antes2)) return true;
  return antes2 == "ex" && antes3 == ".";
}

// The word `k` places from the cursor starts a sentence: `antes` is the
// text of the word before it, `antes2` that of the word before that, and
// `clase2` the word class of that one; `antes3` is the word before that.
bool InicioDeFrase(std::string_view antes, std::string_view antes2, int clase2, std::string_view antes3 = "") {
  if (antes == "." && PuntDAbreviatura(antes2, antes3)) return false;
  // A dash after a word, or after the question or the exclamation of a
  // dialogue, opens or closes an aside of the same sentence (la mare —va
  // dir ell— no hi era; —On vas? —li va preguntar): only one at the start
  // of a line or after a point opens a sentence.
  if ((antes == "\x96" || antes == "\x97") && !antes2.empty() &&
      (!host::InList(antes2, kFinesDeFrase) || antes2 == "?" || antes2 == "!" || antes2 == "\x96" ||
       antes2 == "\x97"))
    return false;
  return host::InList(antes, kFinesDeFrase) && clase2 != host::PART_ABR && !(antes == "." && antes2 == ".");
}

// The word before the cursor is a point, a question or an exclamation mark
// written against it, with no blank: the point of a name of a file, of an
// address, of a number or of code (def.po, main.c, 1.20.x, %s.final,
// mines.colorado.edu), or a mark of a command (:!dir), which ends no
// sentence.
constexpr std::string_view kSignosDeCodigo[] = {"!", ".", "?"};
static_assert(std::ranges::is_sorted(kSignosDeCodigo));
bool TrasSignoJunto() {
  const long k = lspals.ipa - 1;
  if (k < 0 || !host::InList(std::as_const(lspals.colTx)[static_cast<std::size_t>(k)].paltext, kSignosDeCodigo)) return false;
  return host::GapAfter(std::as_const(lspals.colTx)[static_cast<std::size_t>(k)].nordori) == host::Gap::kNone;
}

// The word before the cursor is the point of an abbreviation that the
// dictionary holds with it (la pàg. de la dreta, el núm. de sèrie, aprox. i
// no abans, un id. de dipòsit): a word in small letters after it goes on
// with the sentence.  The dictionary holds some with a capital (Id., Sr.).
bool TrasAbreviatura() {
  if (zungl.paltext(-1) != "." || lspals.ipa < 2) return false;
  const std::string abreviatura = host::LCase(zungl.paltext(-2)) + ".";
  for (const std::string& forma : {abreviatura, PonMayuscula(abreviatura, host::TL_PRIMERAMAYUS)})
    if (late.TrPartVal(forma, 0, host::VBMissingArgument).part != 0) return true;
  return false;
}

// The current word is a term of one or two words cited between quotation
// marks («alias», «patience diff»): the name of a command, an option or a
// value, written as the program writes it.
bool TerminoEntreComillas() {
  const auto w = [](long k) -> const std::string& { return zungl.paltext(k); };
  const auto palabra = [](std::string_view t) { return !t.empty() && host::LCaseChar(t.front()) != host::UCaseChar(t.front()); };
  if (EsComilla(w(-1)) && (EsComilla(w(1)) || (palabra(w(1)) && EsComilla(w(2))))) return true;
  return EsComilla(w(1)) && palabra(w(-1)) && EsComilla(w(-2));
}

// The days of the week, which the dictionary writes in small letters.
constexpr std::string_view kDiasDeLaSemana[] = {"dijous",   "dilluns",  "dimarts",  "dimecres",
                                                "dissabte", "diumenge", "divendres"};
static_assert(std::ranges::is_sorted(kDiasDeLaSemana));

bool TieneMayuscula(std::string_view pal) {
  const std::size_t apo = pal.find('\'');
  return EmpiezaEnMayuscula(apo == std::string_view::npos ? pal : pal.substr(apo + 1));
}

// The current word, a day or a month with its capital, is a word of the
// name of a feast: before a word with a capital, or de and one (Dijous
// Sant, Dilluns de Pasqua), or a month after de and a word with a capital
// that starts no sentence or follows its elided article (l'Onze de
// Setembre, el Primer de Maig, la Fira de Maig).
bool NombreDeFiesta() {
  const std::string pal = host::LCase(zungl.paltext(0));
  const bool dia = host::InList(pal, kDiasDeLaSemana);
  if (!dia && late.TrEsMes(pal) == NO) return false;
  const std::string& siguiente = zungl.paltext(1) == "de" ? zungl.paltext(2) : zungl.paltext(1);
  if (!host::LineEndAfter(0) && TieneMayuscula(siguiente)) return true;
  if (dia || zungl.paltext(-1) != "de" || !TieneMayuscula(zungl.paltext(-2))) return false;
  // After its elided article the capital is the name's (L'Onze de Setembre).
  if (zungl.paltext(-2).find('\'') != std::string::npos) return true;
  const std::string antes3 = zungen::Palabra(-3);
  return !InicioDeFrase(antes3, zungen::Palabra(-4), late.TrPartVal(host::LCase(zungen::Palabra(-4)), 0, host::VBMissingArgument).part);
}

}  // namespace

bool EmpiezaFrase() {
  return !TrasSignoJunto() &&
         InicioDeFrase(zungl.paltext(-1), zungl.paltext(-2), ClaseVentana(-2), zungen::Palabra(-3));
}

namespace {

// The signs that may stand between the end of a sentence and its first
// word: brackets, quotation marks, the mark of a list's item and an arrow
// (- Aixó, (Aixó, «Aixó, ---> Aixó), in Latin-1 (the quotation marks
// « “ ‘, the inverted marks ¿ ¡ and the middle dot).
constexpr std::string_view kSignosDeApertura = "\"'(*+-<>[{\x91\x93\xA1\xAB\xB7\xBF";
constexpr long kSignosDeAperturaMax = 4;
bool SignosDeApertura(std::string_view texto) {
  return !texto.empty() &&
         std::ranges::all_of(texto, [](char c) { return kSignosDeApertura.find(c) != std::string_view::npos; });
}

// The quotation marks that open a quotation: " ' ‘ “ «.
constexpr std::string_view kComillasDeApertura = "\"'\x91\x93\xAB";

// The current word starts a sentence after opening signs alone; a
// quotation opened after a colon starts one too (va dir: «Aixó és bo»).
bool EmpiezaFraseTrasApertura() {
  long k = -1;
  while (k >= -kSignosDeAperturaMax && SignosDeApertura(zungen::Palabra(k))) --k;
  if (k == -1 || k < -kSignosDeAperturaMax) return false;
  const std::string comilla = zungen::Palabra(-1);
  if (zungen::Palabra(k) == ":" && comilla.size() == 1 && kComillasDeApertura.find(comilla[0]) != std::string_view::npos)
    return true;
  const std::string antes2 = zungen::Palabra(k - 1);
  const int clase2 = late.TrPartVal(host::LCase(antes2), 0, host::VBMissingArgument).part;
  return InicioDeFrase(zungen::Palabra(k), antes2, clase2);
}

// The current word opens a line after the first in a checking run: in a
// list of a program's messages each line is a message of its own, which may
// begin in small letters (no s'ha pogut obrir el fitxer), whatever the line
// before ends with.  The document's first word is judged, and translation
// puts the capital there as the source has it.
bool AbreLineaAlRevisar() {
  if (EnTraduccion() || lspals.ipa < 0 || lspals.ipa >= static_cast<long>(lspals.colTx.size())) return false;
  const long nordori = lspals.colTx[static_cast<std::size_t>(lspals.ipa)].nordori;
  return nordori > 1 && host::GapAfter(nordori - 1) == host::Gap::kLine;
}

// The weak pronouns that stand before a verb of saying (li va dir, em
// preguntà, es va preguntar, els cridà).
constexpr std::string_view kPronombresAntesDeDir[] = {"els", "em", "ens", "es", "et", "li",
                                                      "me",  "se", "te",  "us", "vos"};
static_assert(std::ranges::is_sorted(kPronombresAntesDeDir));

// The words asked or exclaimed on their own, as an interjection is (Què?
// no ho sé; Com? no t'entenc; Sí? doncs vine).
constexpr std::string_view kPreguntasDeUnaPalabra[] = {"com", "no", "on", "quan", "qui", "què", "sí"};
static_assert(std::ranges::is_sorted(kPreguntasDeUnaPalabra));

// The verbs of saying, whose form after what was asked or exclaimed tells
// who said it, in the same sentence (On vas? va preguntar; Quina sort! va
// exclamar ella; Qui hi ha? cridà el vigilant).
constexpr std::string_view kVerbosDeDir[] = {"afegir",    "contestar", "cridar",  "demanar",
                                             "dir",       "exclamar",  "insistir", "murmurar",
                                             "preguntar", "replicar",  "respondre", "xiuxiuejar"};
static_assert(std::ranges::is_sorted(kVerbosDeDir));

// The text of the word `k` places from the cursor in small letters, without
// a weak pronoun elided onto it (m'ha: ha; l'ha: ha).
std::string SinPronombreElidido(long k) {
  const std::string pal = host::LCase(zungen::PalabraEnLista(k));
  const std::size_t apo = pal.find('\'');
  if (apo == 1 && std::string_view("lmnst").find(pal[0]) != std::string_view::npos) return pal.substr(2);
  return pal;
}

// The current word, with the weak pronouns before it (li va preguntar, em
// digué), starts a verb of saying on the mark's line: a personal form of
// one (diu, cridà, respon), or an auxiliary of the periphrastic past or of
// haver and its infinitive or participle (va dir, m'ha preguntat).  The
// infinitive alone is none (Què vol dir? dir-ho costa).
constexpr long kPronombresAntesDelVerboMax = 2;
bool VerboDeDir() {
  long k = 0;
  while (k < kPronombresAntesDelVerboMax && !host::LineEndAfter(k) &&
         host::InListLowered(zungen::PalabraEnLista(k), kPronombresAntesDeDir))
    ++k;
  const std::string pal = SinPronombreElidido(k);
  const auto auxiliar = std::ranges::lower_bound(kAuxiliaresConPersona, pal, {}, &AuxiliarConPersona::forma);
  if (auxiliar != std::end(kAuxiliaresConPersona) && auxiliar->forma == pal)
    return !host::LineEndAfter(k) && FormaDe(k + 1, kVerbosDeDir);
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, PalabraDic(k), l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string persona = host::UCase(l.pers[i]);
    const bool impersonal = persona.starts_with(host::VB_INF) || persona.starts_with(host::VB_GER) ||
                            persona.starts_with(host::VB_PRT);
    if (!impersonal && host::InListLowered(l.raiz[i] + l.terminf[i], kVerbosDeDir)) return true;
  }
  return false;
}

// The current word follows a question or an exclamation mark and goes on
// with the sentence it ends: the mark closes a single interjection or a
// word asked on its own (Ah! i ara què; Què? no ho sé), a verb of saying
// tells who said it (On vas? va preguntar), or the words after it close
// with a mark too, a string of short questions or exclamations (Qui és?
// d'on ve?).
constexpr long kPreguntasSeguidasMax = 12;
bool SigueTrasPregunta() {
  if (zungl.paltext(-1) != "?" && zungl.paltext(-1) != "!") return false;
  if (VerboDeDir()) return true;
  const std::string sola = host::LCase(zungen::PalabraEnLista(-2));
  const bool interjeccion = late.TrPartVal(sola, 0, host::VBMissingArgument).part == host::PART_INTER ||
                            host::InList(sola, kPreguntasDeUnaPalabra);
  if (interjeccion && !SignoOFin(-2)) {
    long k = -3;
    while (k >= -2 - kSignosDeAperturaMax && SignosDeApertura(zungen::Palabra(k))) --k;
    const std::string antes2 = zungen::Palabra(k - 1);
    const int clase2 = late.TrPartVal(host::LCase(antes2), 0, host::VBMissingArgument).part;
    // The dash of a dialogue's line opens it (—Sí! la vaig veure).
    const std::string& antes = zungen::Palabra(k);
    const bool guion = (antes == "\x96" || antes == "\x97") && host::LineEndAfter(k - 1);
    if (k >= -2 - kSignosDeAperturaMax && (guion || InicioDeFrase(antes, antes2, clase2))) return true;
  }
  for (long k = 0; k < kPreguntasSeguidasMax; ++k) {
    if (host::LineEndAfter(k)) return false;
    const std::string& pal = zungen::Palabra(k + 1);
    if (pal == "?" || pal == "!") return true;
    if (pal.empty() || host::InList(pal, kFinesDeFrase)) return false;
  }
  return false;
}

}  // namespace

bool MayusculaDeInicio() {
  const std::string_view pal = SinParticulaElidida();
  const bool letras = std::ranges::all_of(pal, [](char c) { return host::LCaseChar(c) != host::UCaseChar(c) || c == '\xB7'; });
  return VerMayuscula(pal) == host::TL_PRIMERAMAYUS && pal.size() == zungl.paltext(0).size() && letras &&
         (EmpiezaFrase() || EmpiezaFraseTrasApertura());
}

bool CoUsoMayuscula(int palrec) {
  zungl.funcorract = host::CORR_USO_MAYUSCULAS;
  const std::string& pal = zungl.paltext(0);
  const int tipoletra = zungl.infcomplact.tipoletra;
  if (tipoletra == host::TL_TODOMAYUS) return SI;
  // A piece of code or a program's name is written as the code writes it
  // (%lu, debian/control, «git cherry-pick», man apt.conf), and so is a
  // part of a name written with points (mines.colorado.edu, :!dir).
  if (EsCodigo() || NombreDePrograma(SinParticulaElidida()) || TrasSignoJunto()) return SI;
  if (tipoletra == host::TL_PRIMERAMAYUS && pal.size() == 1 &&
      (SinMinusculas(zungl.paltext(-1)) || SinMinusculas(zungl.paltext(1))))
    return SI;
  if (lspals.ipa > 0) {
    const std::string& marca = lspals.colTx[static_cast<std::size_t>(lspals.ipa - 1)].paltext;
    if (!marca.empty() && kMarcasDeLista.find(marca) != std::string_view::npos) return SI;
  }
  const bool inicio = EmpiezaFrase();
  if (inicio && zungl.paltext(1) == ")") return SI;

  if (host::InList(zungl.paldic(0), kAdjetivosInstitucionales) && (ClaseVentana(-1) & 255) == host::PART_SUBS) {
    const std::string& nombre = zungl.paltext(-1);
    // A noun that starts the sentence has its capital from there: its other
    // letters tell its case.
    const std::string antes3 = zungen::Palabra(-3);
    const int clase3 = late.TrPartVal(host::LCase(antes3), 0, host::VBMissingArgument).part;
    const bool nombre_al_inicio = InicioDeFrase(zungl.paltext(-2), antes3, clase3);
    const int patron = nombre_al_inicio && nombre.size() > 1 ? VerMayuscula(nombre.substr(1)) : VerMayuscula(nombre);
    const std::string propuesta = PonMayuscula(zungl.paldic(0), patron);
    if (propuesta == pal) return SI;
    MarkFinding("CoUsoMayuscula", host::CORR_USO_MAYUSCULAS);
    AvisoGeneral(pal, "ús incorrecte de majúscules", propuesta);
    return NO;
  }

  std::string propuesta;
  if (inicio && EmpiezaEnMinuscula(pal) && !TrasAbreviatura() && !AbreLineaAlRevisar() && !SigueTrasPregunta()) {
    propuesta = PonMayuscula(pal, host::TL_PRIMERAMAYUS);  // the rest as written: l'ONU -> L'ONU
  } else if (palrec == host::PALREC_SI) {
    const std::size_t apo = pal.find('\'');
    const std::string prefijo = apo == std::string::npos ? "" : pal.substr(0, apo);
    const std::string raiz = apo == std::string::npos ? pal : pal.substr(apo + 1);
    const auto regla = Column(zungl.rmetabas, "Majuscula").IntOr(0);
    // A name cited in small letters is a command's or a value's (l'ordre
    // «alias», «echo»), no name of the language's.
    if (EmpiezaEnMinuscula(raiz) && regla == host::MAJ_SEMPRE && !TerminoEntreComillas()) {
      propuesta = PonMayuscula(host::LCase(raiz), host::TL_PRIMERAMAYUS);
    } else if (EmpiezaEnMayuscula(raiz) && regla == host::MAJ_MAI && (!inicio || !prefijo.empty()) &&
               !NombreDeFiesta()) {
      propuesta = host::LCase(raiz);
    }
    if (!propuesta.empty() && !prefijo.empty()) propuesta = prefijo + "'" + propuesta;
  }
  if (propuesta.empty()) return SI;
  MarkFinding("CoUsoMayuscula", host::CORR_USO_MAYUSCULAS);
  AvisoGeneral(pal, "ús incorrecte de majúscules", propuesta);
  return NO;
}

}  // namespace zuncorr
