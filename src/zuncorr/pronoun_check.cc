#include "zuncorr/pronoun_check.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/code_words.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/rules_pronouns.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/warnings.h"

namespace zuncorr {
namespace {

using host::PR_CORR;
using host::PR_ERR;
using host::PR_NO;
using host::zungl;

constexpr std::string_view kMensaje = "ús incorrecte de pronoms";

// First letters of a verb before which a group takes its form for a vowel or
// h (m'agrada, s'obre, m'hi).
constexpr std::string_view kAntesVocalOH = "aàáeèéiíïoòóuúh";
// After the article-like la or an elided l' the verb's start is weighed
// again: i, u and the semivowel starts hi, hu count as consonants there
// (la hi veig, l'hi dóna).
constexpr std::string_view kAntesVocalTrasLa = "aeoàéèíóòú";
constexpr std::string_view kAntesHTrasLa[] = {"ha", "he", "ho", "hà", "hè", "hí", "hó", "hú"};
// Last letters of a verb after which a group attaches in its short form
// (porta'ns, situï'l); after any other letter, u included, the full one
// (compreu-nos).
constexpr std::string_view kTrasVocalNoU = "aeioàèéíïòó";

bool Es(char c, std::string_view letras) { return letras.find(host::LCaseChar(c)) != std::string_view::npos; }

std::string Corregida() { return host::Trim((*zungl.rpronerr)("VeuCorr").TextOr()); }

// A group looked up at a position, with its correction when it is wrong.
struct Respuesta {
  int r = PR_NO;
  std::string corr;
};

// Whether a "vos" is taken for "us": with the demonstratives este and eixe,
// and in Valencian and Balearic, which write vos before the verb (vos ho
// dic, vos demane, vos contaré) where the central forms write us.
bool VosPorUs() { return zungl.optdemostra || zungl.modalitat == "v" || zungl.modalitat == "b"; }

// The full forms of the pronouns that the Valencian and the Balearic norms
// write before a verb in a consonant beside the reinforced ones (me diu, te
// pentines, se renta, ne vol), with those.
struct FormaPlena {
  std::string_view plena, reforzada;
};
constexpr FormaPlena kFormasPlenas[] = {{"me", "em"}, {"ne", "en"}, {"se", "es"}, {"te", "et"}};
static_assert(std::ranges::is_sorted(kFormasPlenas, {}, &FormaPlena::plena));

// The groups of the reflexive se attached after a verb, with the first
// person plural's nos in its place (anem-se'n: anem-nos-en).
struct SePorNos {
  std::string_view se, nos;
};
constexpr SePorNos kSePorNos[] = {{"-s'hi", "-nos-hi"},  {"-s'ho", "-nos-ho"},   {"-se", "-nos"},
                                  {"-se'l", "-nos-el"},  {"-se'ls", "-nos-els"}, {"-se'n", "-nos-en"},
                                  {"-se-la", "-nos-la"}, {"-se-les", "-nos-les"}};
static_assert(std::ranges::is_sorted(kSePorNos, {}, &SePorNos::se));
// The verbs of the first person plural before an infinitive whose pronouns
// are theirs (vam anar-se'n: vam anar-nos-en).
constexpr std::string_view kAuxiliaresNosotros[] = {"anem", "hem", "podem", "solem", "vam", "volem", "vàrem"};
static_assert(std::ranges::is_sorted(kAuxiliaresNosotros));

// The group `grupo` attached after `verbo` with nos in place of se, when the
// verb is of the first person plural (anem, quedem) or its infinitive follows
// one (vam anar): the reflexive is then that person's; else "".
std::string NosPorSe(const std::string& grupo, const std::string& verbo) {
  const auto fila = std::ranges::lower_bound(kSePorNos, host::LCase(grupo), {}, &SePorNos::se);
  if (fila == std::end(kSePorNos) || fila->se != host::LCase(grupo)) return "";
  const std::string v = host::LCase(verbo);
  const bool nosotros = v.ends_with("em") || (v.ends_with('r') && !SignoOFin(-1) &&
                                                host::InListLowered(zungl.paltext(-1), kAuxiliaresNosotros));
  return nosotros ? std::string(fila->nos) : "";
}

// The reflexive pronoun of each person (1 to 6) in the four places it
// takes before a verb: with en before a vowel or h and before a consonant,
// alone before a vowel or h and before a consonant.  The rows of se are the
// third person's.
constexpr std::string_view kReflexivosPorPersona[][6] = {
    {"me n'", "te n'", "se n'", "ens n'", "us n'", "se n'"},
    {"me'n", "te'n", "se'n", "ens en", "us en", "se'n"},
    {"m'", "t'", "s'", "ens", "us", "s'"},
    {"em", "et", "es", "ens", "us", "es"},
};

// The person (1 to 6) that every reading of `verbo` as a finite form other
// than the imperative gives it; 0 when it has none, or readings of two
// persons.
int PersonaUnica(const std::string& verbo) {
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, verbo, l)) return 0;
  int persona = 0;
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i) {
    const std::string pers = host::UCase(l.pers[i]);
    const std::size_t digito = pers.find_first_of("123456");
    // An imperative or a form with no person takes its pronouns after it.
    if (host::IsNonFinitePerson(pers) || pers.starts_with(host::VB_IMP) || digito == std::string::npos) continue;
    const int p = pers[digito] - '0';
    if (persona != 0 && p != persona) return 0;
    persona = p;
  }
  return persona;
}

// The correction `corr` of a group before `verbo` with the third person's se
// put in the verb's person when that is another (se'n anem: ens n'anem;
// se'n aneu: us n'aneu): the reflexive of a verb is its subject's.  `corr` as it is
// when it is no se group or the verb's person is not told.
std::string ReflexivoDeLaPersona(const std::string& corr, const std::string& verbo) {
  const std::string escrito = host::LCase(corr);
  for (const auto& fila : kReflexivosPorPersona) {
    if (escrito != fila[2]) continue;
    const int persona = PersonaUnica(verbo);
    if (persona == 0 || persona == 3 || persona == 6) return corr;
    return std::string(fila[persona - 1]);
  }
  return corr;
}

// The group of a plural direct object and the indirect li, which the pair
// reads as hi, by the article that names that object again after a comma
// (els hi vaig donar, els llibres; les hi vaig donar, les claus).  A
// singular article after the comma is as often a time said (els hi vaig
// dir, el dilluns, que...), which names no object.
struct ObjetoConHi {
  std::string_view articulo, grupo;
};
constexpr ObjetoConHi kObjetosConHi[] = {{"els", "els hi"}, {"les", "les hi"}};
static_assert(std::ranges::is_sorted(kObjetosConHi, {}, &ObjetoConHi::articulo));

// The group that the object of the clause of the verb at the cursor, named
// again after a comma with its article, asks for with the indirect one
// (kObjetosConHi); "" when the clause names none so.
std::string_view GrupoDelObjetoRepetido() {
  for (long k = 1; k <= 12; ++k) {
    const std::string w = zungen::Palabra(k);
    if (w == ",") {
      const auto fila = std::ranges::find(kObjetosConHi, host::LCase(zungen::Palabra(k + 1)), &ObjetoConHi::articulo);
      return fila == std::end(kObjetosConHi) ? "" : fila->grupo;
    }
    if (w.empty() || SignoOFin(k)) return "";
  }
  return "";
}

// The verbs whose els before hi is their direct object and hi the place
// where it is found or kept, which take no one told (els hi vaig trobar,
// the children, there; les hi he vist).
constexpr std::string_view kVerbosDeObjetoYLugar[] = {"amagar", "tancar", "trobar", "veure"};
static_assert(std::ranges::is_sorted(kVerbosDeObjetoYLugar));

// The verb at the cursor, or the one after it when it is the auxiliary of
// the periphrastic past or haver (vaig trobar, he vist), is one of
// kVerbosDeObjetoYLugar, and no object follows it: els hi is the object
// and the place.  An object after it leaves els the one told (els hi vaig
// trobar feina), as trobar a faltar does, which says no place.
bool ElsHiDeObjetoYLugar() {
  const std::string verbo = zungl.paldic(0);
  const long v = host::InList(verbo, kPastAuxiliaries) || FormaDe(0, kHaver) ? 1 : 0;
  if (SignoOFin(v) || !FormaDe(v, kVerbosDeObjetoYLugar)) return false;
  if (SignoOFin(v + 1)) return true;
  const std::string despues = PalabraDic(v + 1);
  if (despues == "a" && PalabraDic(v + 2) == "faltar") return false;  // trobar a faltar, of a lack
  return !TieneLectura(despues, host::PART_ART) && !TieneLectura(despues, host::PART_DET) &&
         !TieneLectura(despues, host::PART_SUBS) && !TieneLectura(despues, host::PART_SUBSADJ);
}

// The correction of a group tried with "us" for its "vos", before the verb:
// the full form the text writes there comes back (vos en aneu: vos n'aneu,
// not us n'aneu).
std::string VosDeNuevo(const std::string& correccion) {
  return host::Trim(host::ReplaceAll(" " + correccion + " ", " us ", " vos "));
}

// The group at the position before or after `verbo`; with VosPorUs a "vos"
// that is not right is tried as "us", its correction before the verb
// keeping "vos"; "es" before a verb in s is always "se", and "se" is right
// before one in ce or ci as well (se cerca, se cita), where the table would
// correct it to "es".
Respuesta Consultar(const std::string& grupo, int pos, std::string_view verbo) {
  Respuesta out{BuscaPron(grupo, pos), ""};
  // Most groups asked are none the tables know at the position, and unless
  // the norm writes vos as us no other reading of them is tried.
  if (out.r == PR_NO && !VosPorUs()) return out;
  const bool corregida = out.r == PR_ERR;
  if (corregida) out.corr = Corregida();
  const std::string minusculas = host::LCase(grupo);
  if (VosPorUs() && out.r != PR_CORR && minusculas.find("vos") != std::string::npos) {
    out.r = BuscaPron(host::ReplaceAll(minusculas, "vos", "us"), pos);
    if (out.r == PR_ERR && !corregida) {
      out.corr = Corregida();
      if (pos == host::PR_PRVOCHVB || pos == host::PR_PRCONSVB) out.corr = VosDeNuevo(out.corr);
    }
  }
  const std::string inicio = host::LCase(host::Left(verbo, 2));
  const bool ante_s = inicio.starts_with('s');
  if (ante_s && ((out.r == PR_CORR && minusculas == "es") || (out.r == PR_ERR && out.corr == "es"))) {
    out.r = PR_ERR;
    out.corr = "se";
  }
  const bool ante_ce_ci = inicio == "ce" || inicio == "ci";
  if (ante_ce_ci && out.r == PR_ERR && out.corr == "es" && minusculas == "se") out.r = PR_CORR;
  // In Valencian and Balearic a pronoun alone before a verb in a consonant
  // may keep its full form (me digues: em digues in the central norm).
  if (FormasPlenasAnteConsonante() && pos == host::PR_PRCONSVB && out.r == PR_ERR) {
    const auto plena = std::ranges::find(kFormasPlenas, minusculas, &FormaPlena::plena);
    if (plena != std::end(kFormasPlenas) && host::LCase(out.corr) == plena->reforzada) out.r = PR_CORR;
  }
  // A correction that is the group as written is none (se sap).
  if (out.r == PR_ERR && host::LCase(out.corr) == minusculas) out.r = PR_CORR;
  return out;
}

// The position class before the verb, from its first letters.
int PosicionAntes(std::string_view verbo) {
  const char inicial = verbo.empty() ? ' ' : verbo.front();
  const bool tras_la = zungl.paldic(-1) == "la" || host::EqualIgnoringCase(host::Left(zungl.paltext(0), 2), "l'");
  if (!tras_la) return Es(inicial, kAntesVocalOH) ? host::PR_PRVOCHVB : host::PR_PRCONSVB;
  if (Es(inicial, kAntesVocalTrasLa)) return host::PR_PRVOCHVB;
  const std::string dos = host::LCase(host::Left(verbo, 2));
  return std::ranges::find(kAntesHTrasLa, dos) != std::end(kAntesHTrasLa) ? host::PR_PRVOCHVB
                                                                          : host::PR_PRCONSVB;
}

// An unrecognised word that is itself a weak-pronoun text: alone, with the
// word before, with the word after, or with the next word's elided start
// (the l' of l'home).
bool EsTextoDePronombre() {
  const std::string& pal = zungl.paltext(0);
  const std::string& siguiente = zungl.paltext(1);
  const long apostrofo = zungen::InStr(siguiente, "'", 1);
  const std::string elidido = apostrofo >= 2 ? host::Left(siguiente, apostrofo) : "";
  for (const std::string& texto :
       {pal, zungl.paltext(-1) + " " + pal, pal + " " + siguiente, pal + " " + elidido})
    if (BuscaPron(texto, 0) != PR_NO) return true;
  return false;
}

// Whether the two words before, or the word before, are a group that the
// tables know at any position (as "us" too when VosPorUs asks for it).
bool HayGrupoAntes() {
  // The groups read in place, and put in small letters only for the norms
  // that write vos as us.
  const std::string dos = zungl.paltext(-2) + " " + zungl.paltext(-1);
  for (const std::string_view grupo : {std::string_view(dos), std::string_view(zungl.paltext(-1))}) {
    const std::string_view texto = host::Trimmed(grupo);
    if (texto.empty()) continue;
    if (BuscaPron(texto, 0) != PR_NO) return true;
    if (!VosPorUs()) continue;
    const std::string minusculas = host::LCase(texto);
    if (minusculas.find("vos") != std::string::npos && BuscaPron(host::ReplaceAll(minusculas, "vos", "us"), 0) != PR_NO)
      return true;
  }
  return false;
}

// The deferred warning and the check code, kept across a verb analysis that
// is tried and refused.
struct EstadoGuardado {
  std::string papalerr = zungl.papalerr, pamens = zungl.pamens, papalalt = zungl.papalalt,
              paidbas = zungl.paidbas;
  long long paid = zungl.paid;
  int paflex = zungl.paflex;
  host::FindingMark pafinding = zungl.pafinding;
  int pafuncorract = zungl.pafuncorract;
  int funcorract = zungl.funcorract;

  void Restaurar() const {
    zungl.papalerr = papalerr;
    zungl.pamens = pamens;
    zungl.papalalt = papalalt;
    zungl.paidbas = paidbas;
    zungl.paid = paid;
    zungl.paflex = paflex;
    zungl.pafinding = pafinding;
    zungl.pafuncorract = pafuncorract;
    zungl.funcorract = funcorract;
  }
};

struct Particion {
  std::string verbo, pronombre;
};

// Whether some reading of `verbo` as a verb form has a person code that
// begins with one of `personas`; `todas` asks it of every reading instead.
bool LecturasEn(const std::string& verbo, std::span<const std::string_view> personas, bool todas) {
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, verbo, l)) return false;
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i) {
    const std::string pers = host::UCase(l.pers[i]);
    const bool en = std::ranges::any_of(personas, [&](std::string_view p) { return pers.starts_with(p); });
    if (en != todas) return en;
  }
  return todas;
}

// The forms without person: weak pronouns follow them (escriure'n,
// veient-lo) and never stand before them, so a word before one of them is
// no pronoun: the preposition of "en arribar", the article of "la
// aturada".
constexpr std::string_view kFormasNoPersonales[] = {host::VB_GER, host::VB_INF, host::VB_PRT};
bool FormaNoPersonal(const std::string& verbo) { return LecturasEn(verbo, kFormasNoPersonales, true); }
constexpr std::string_view kParticipio[] = {host::VB_PRT};

// The forms that take the pronouns after them: the infinitive, the gerund
// and the imperative (donar-se, donant-se, dona'm).  A verb written together
// with a pronoun is one of them (remote is no remo + te).
constexpr std::string_view kFormasConEncliticos[] = {host::VB_GER, host::VB_IMP, host::VB_INF};
bool AdmiteEncliticos(const std::string& verbo) { return LecturasEn(verbo, kFormasConEncliticos, false); }

// Words that are also the article (el, la) or the preposition en: before a
// word that the lexicon gives another class than verb, they are read so (la
// obra, en espera), and the apostrophe check judges them.
constexpr std::string_view kArticuloOPreposicion[] = {"el", "en", "la"};
static_assert(std::ranges::is_sorted(kArticuloOPreposicion));

// In Balearic es is the article as well: before a word that the dictionary
// also holds as another class than verb it is read so (es sol surt, es seus
// amics: no se sol, se seus).
bool ArticuloBalear(const std::string& pal, const std::string& siguiente) {
  if (zungl.modalitat != "b" || pal != "es") return false;
  return std::ranges::any_of(Lecturas(siguiente), [](const Lectura& r) { return (r.part & 255) != host::PART_VERB; });
}

// The first letter of the weak pronouns in the shape they take before the
// verb alone (el, els, em, en, ens, es, et): after the verb a writer who
// joins them writes the shape that follows it (donarte, ferlo, anarsen), so
// a word that ends in one of them is another word, a diminutive of a noun
// that is an infinitive too (esmorzaret, soparet) or a form of the verb
// itself.
constexpr char kInicialDePronombreProclitico = 'e';

// A verb written together with its pronouns (donarse): the longest head of
// at least two letters that verb recognition accepts before a tail that the
// pronoun tables know (no longer than their longest group), which does not
// begin as a pronoun before the verb does.
std::optional<Particion> Partir() {
  if (SeLeeComoNombre()) return std::nullopt;  // Amilo, SONAME
  const std::string& pal = zungl.paltext(0);
  if (PrestamoTecnico(pal)) return std::nullopt;  // soname, inflate
  const std::string entrada = zungl.paldic(0);
  const long shortest_head = std::max(2L, static_cast<long>(pal.size()) - static_cast<long>(kLongestPronounGroup));
  for (long i = static_cast<long>(pal.size()) - 1; i >= shortest_head; --i) {
    Particion p{host::LCase(host::Left(pal, i)), host::LCase(host::Mid(pal, i + 1))};
    if (p.pronombre.starts_with(kInicialDePronombreProclitico) || BuscaPron(p.pronombre, 0) == PR_NO) continue;
    const EstadoGuardado antes;
    zungl.paldic(0) = p.verbo;  // what verb recognition analyses
    const PalRec rec = CoVbReconocido("", "", 0);
    zungl.paldic(0) = entrada;
    if (rec.palrec == host::PALREC_SI && AdmiteEncliticos(p.verbo)) return p;
    antes.Restaurar();
  }
  return std::nullopt;
}

// A verb with a wrong group after it that the word scanner does not split
// off as written, since it is no group: glued (dona-mel, anar-sen), or with
// its apostrophe in the wrong place (dona'm-ho, dona-m'el, vés-t'en).  The
// word is read whole, as a compound of two words or as an unknown one, or
// as the verb with only the end of the group.  The verb before the group
// and the group from its first hyphen or apostrophe on, when the group is a
// known wrong one and the verb a form that takes its pronouns after it.
std::optional<Particion> GrupoErradoTras() {
  const zunfr::infopal& act = zungl.infcomplact;
  // Most words hold neither a hyphen nor an apostrophe, and have no group
  // after them: told before the word is copied in small letters.
  if (zungl.paltext(0).find_first_of("-'") == std::string::npos) return std::nullopt;
  std::string texto = host::LCase(zungl.paltext(0));
  if (!host::Trimmed(act.pre).empty()) {
    const std::size_t elidido = texto.find('\'');
    if (elidido == std::string::npos) return std::nullopt;
    texto.erase(0, elidido + 1);
  }
  const std::size_t corte = texto.find_first_of("-'");
  if (corte == std::string::npos || corte == 0) return std::nullopt;
  Particion p{texto.substr(0, corte), texto.substr(corte)};
  if (BuscaPron(p.pronombre, 0) != PR_ERR || !AdmiteEncliticos(p.verbo)) return std::nullopt;
  return p;
}

// The alternative of a group after the verb: the verb's elided prefix and
// letter case as MontarPalAlt gives them, the new group in place of the
// written one.
std::string AlternativaTras(const std::string& texto) {
  zunfr::infopal& act = zungl.infcomplact;
  const std::string post = std::exchange(act.post, ""), pal2 = std::exchange(act.pal2, "");
  std::string out = MontarPalAlt(texto);
  act.post = post;
  act.pal2 = pal2;
  return out;
}

// The verb `verbo` (its dictionary text) as the text writes it, in its
// letter case (M'EN VAIG: VAIG), without the elided prefix the word carries.
std::string VerboEscrito(const std::string& verbo) {
  const std::string& escrito = zungl.paltext(0);
  if (escrito.size() < verbo.size()) return verbo;
  std::string cola = escrito.substr(escrito.size() - verbo.size());
  return host::EqualIgnoringCase(cola, verbo) ? cola : verbo;
}

// Keeps the warning of a wrong group and leaves the verb in paldic(0) for the
// correction.
int Error(std::string_view palerr, std::string_view alternativa, const std::string& verbo,
          std::string_view mensaje = kMensaje) {
  // The group from its first word to the verb.
  MarkFinding("CoPronoms", host::CORR_USO_PRON, zungl.prnpals, 1 - zungl.prnpals);
  zungen::PostAviso(host::NO, palerr, mensaje, alternativa, "", 0, 0);
  zungl.paldic(0) = verbo;
  return PR_ERR;
}

// A line end between the word `k` places before the verb and the verb,
// before a line that opens with a capital: those words end another message
// or item (si no se / Reformata els paràgrafs), no group of this verb.
bool GrupoEnOtroMensaje(int k) {
  for (int j = k; j < 0; ++j)
    if (host::MessageBreakAfter(j)) return true;
  return false;
}

// The verbs whose object a Spanish speaker writes as lo where Catalan says
// the neuter ho: what one knows, says, thinks or feels is a thing said (lo
// sé, lo siento, te lo dije: ho sé, ho sento, t'ho vaig dir).
constexpr std::string_view kVerbosDeLoNeutro[] = {"creure", "dir", "entendre", "explicar", "fer",
                                                  "pensar", "saber", "sentir"};
static_assert(std::ranges::is_sorted(kVerbosDeLoNeutro));

// The corrections of a group written with the Spanish lo, and the neuter
// group that stands for each (el: ho, me'l: m'ho, li'l: li ho).
struct LoNeutro {
  std::string_view masculino, neutro;
};
constexpr LoNeutro kLoNeutro[] = {
    {"el", "ho"},      {"l'", "ho"},      {"l'hi", "li ho"}, {"li'l", "li ho"}, {"me l'", "m'ho"},
    {"me'l", "m'ho"}, {"se l'", "s'ho"}, {"se'l", "s'ho"},  {"te l'", "t'ho"},  {"te'l", "t'ho"},
};
static_assert(std::ranges::is_sorted(kLoNeutro, {}, &LoNeutro::masculino));

// The verb the group goes with is one of kVerbosDeLoNeutro; after the
// auxiliary of the periphrastic past, the infinitive after it (lo va dir).
bool VerboDeLoNeutro(const std::string& verbo) {
  if (host::InListLowered(verbo, kPastAuxiliaries))
    return host::InList(PalabraDic(1), kVerbosDeLoNeutro);
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, verbo, l)) return false;
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i)
    if (host::InListLowered(l.raiz[i] + l.terminf[i], kVerbosDeLoNeutro)) return true;
  return false;
}

// The correction of the group `grupo` written before `verbo`: for the
// Spanish lo before a verb of kVerbosDeLoNeutro, the neuter group in place
// of the one with the masculine el.
std::string CorreccionAntes(const std::string& grupo, const std::string& corr, const std::string& verbo) {
  const std::string escrito = host::LCase(grupo);
  if (escrito != "lo" && !escrito.ends_with(" lo")) return corr;
  const auto neutro = std::ranges::find(kLoNeutro, host::LCase(corr), &LoNeutro::masculino);
  if (neutro == std::end(kLoNeutro) || !VerboDeLoNeutro(verbo)) return corr;
  return std::string(neutro->neutro);
}

// The auxiliary lost before a participle that an elided pronoun stands on
// (m'agradat, s'acabat, m'enterat): speech fuses the vowel of ha or he with
// the participle's first one, and the writer leaves the auxiliary out (m'ha
// agradat, s'ha acabat, m'he enterat).  The auxiliary, or "" when the
// pronoun is no m', t' or s' (l' is the article too: l'acabat), the word is
// no participle alone, or its first vowel fuses with none (m'oblidat).
// Balearic s' is the article as well (s'acabat, the finish).
std::string AuxiliarPerdido(const std::string& prefijo, const std::string& verbo) {
  const std::string pronombre = host::LCase(prefijo);
  const bool se = pronombre == "s'";
  if (pronombre != "m'" && pronombre != "t'" && !(se && zungl.modalitat != "b")) return "";
  if (verbo.empty() || !LecturasEn(verbo, kParticipio, true)) return "";
  if (Es(verbo.front(), "aà")) return "ha";
  if (!se && Es(verbo.front(), "eèé")) return "he";
  return "";
}

// The infinitive that the verb at the cursor is without its r
// (InfinitivoSinR): one of the verb's own (truca'ns: trucar), or the one
// recognition read the word as when it is no form of a verb (di't: dir).
std::string InfinitivoPerdido(const std::string& verbo) {
  const std::string infinitivo = InfinitivoSinR(verbo);
  if (infinitivo.empty()) return "";
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, verbo, l)) return infinitivo;
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i)
    if (host::LCase(l.raiz[i] + l.terminf[i]) == infinitivo) return infinitivo;
  return "";
}

// Every reading of `pal` is a preposition (amb, de, sense; not com, an
// adverb too).
bool SoloPreposicion(const std::string& pal) {
  const std::vector<Lectura> lecturas = Lecturas(pal);
  return !lecturas.empty() &&
         std::ranges::all_of(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_PREP; });
}

std::string Unir(const std::string& grupo, const std::string& verbo) {
  return !grupo.empty() && grupo.back() == '\'' ? grupo + verbo : grupo + " " + verbo;
}

// The verb form `verbo` is of no form that takes the pronouns after it: every
// reading is of a person other than the first plural, and no imperative of
// its verb is written so (dones, of donar, whose imperatives are dona, doni,
// donem, doneu, donin).  false when no reading is known.
bool SinFormaDeEncliticos(const std::string& verbo) {
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, verbo, l) || l.modelo[0] == 0) return false;
  if (LecturasEn(verbo, kFormasConEncliticos, false) || LecturasEn(verbo, kFormasNoPersonales, false)) return false;
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i) {
    // The first person plural urges as an imperative does (som-hi, veiem-ho).
    if (host::UCase(PersonaSimple(l.pers[i])).ends_with('4')) return false;
    const std::string infinitivo = host::LCase(l.raiz[i] + l.terminf[i]);
    for (const char persona : std::string_view("23456"))
      if (host::LCase(late.TrDamePersVb(infinitivo, std::string(host::VB_IMP) + persona)) == host::LCase(verbo))
        return false;
  }
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  if (late.TrEsVbVal(verbo, celda) == host::SI) {
    const std::string codigo = host::UCase(celda.Unpack<5>()[0].TextOr());
    if (codigo.empty() || host::IsNonFinitePerson(codigo) || codigo.starts_with(host::VB_IMP)) return false;
  }
  return true;
}

// The second person singular of the present `verbo` (dones; a subjunctive
// too in Valencian) as the
// imperative of its verb with the group after a hyphen `grupo` put after
// it as it goes there (dona'm); "" when the verb is no such form.
std::string ImperativoDeTu(const std::string& verbo, const std::string& grupo) {
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, verbo, l)) return "";
  std::string out;
  bool presente = false;
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i) {
    const std::string persona = host::UCase(PersonaSimple(l.pers[i]));
    if (persona != "PRI2" && persona != "PRS2") return "";
    presente = presente || persona == "PRI2";
    // Only an imperative written as the present of the third person (dona,
    // menja, llegeix), the one a writer means there; not vulgues, digues.
    const std::string infinitivo = host::LCase(l.raiz[i] + l.terminf[i]);
    const std::string imperativo = late.TrDamePersVb(infinitivo, "IMP2");
    if (imperativo.empty() || imperativo != late.TrDamePersVb(infinitivo, "PRI3") || (!out.empty() && out != imperativo))
      return "";
    out = imperativo;
  }
  if (out.empty() || !presente) return "";
  const char final = out.back();
  const Respuesta r = Consultar(grupo, Es(final, kTrasVocalNoU) ? host::PR_VBVOCNOUPR : host::PR_VBCONSUPR, out);
  if (r.r == PR_CORR) return out + grupo;
  if (r.r == PR_ERR && BuscaPron(r.corr, Es(final, kTrasVocalNoU) ? host::PR_VBVOCNOUPR : host::PR_VBCONSUPR) == PR_CORR)
    return out + r.corr;
  return "";
}

}  // namespace

int CoPronoms(int palrec) {
  const zunfr::infopal& act = zungl.infcomplact;
  std::string verbo = zungl.paldic(0);
  std::string palabra, tras, apostrofo;  // the word, its group after a hyphen, after an apostrophe
  std::string grupo_tras;                // a wrong group after the verb, whole as written
  if (const std::optional<Particion> p = GrupoErradoTras()) {
    verbo = p->verbo;
    palabra = zungl.paltext(0);
    grupo_tras = p->pronombre;
  } else if (palrec != host::PALREC_SI) {
    if (EsTextoDePronombre()) return PR_CORR;
    const std::optional<Particion> p = Partir();
    if (!p) return PR_NO;
    verbo = p->verbo;
    palabra = p->verbo + p->pronombre;
    tras = p->pronombre;
  } else {
    palabra = zungl.paltext(0);
    tras = host::Trim(act.pal2);
    apostrofo = host::Trim(act.post);
  }

  const bool otra_clase = (Column(zungl.rmetabas, "Part").IntOr(0) & 255) != host::PART_VERB;
  if (otra_clase) {
    // A word the lexicon gives another class may still be a verb form (casa,
    // of casar).  The verb analysis is the costly test, and a word with no
    // pronoun attached and no known group before it has nothing to check.
    if (tras.empty() && apostrofo.empty() && grupo_tras.empty() && host::Trimmed(act.pre).empty() &&
        !HayGrupoAntes())
      return PR_NO;
    if (!late.TrVerTipoVbVal(verbo, 0, "", "", "", false, 0, 0, host::TIPOVB_NORMAL)) return PR_NO;
  }
  if (zungen::Palabra(-3) == "/") return PR_NO;  // one of two forms given with a bar
  zungl.funcorract = host::CORR_USO_PRON;

  // Before the verb: the two words before, the word before, each followed by
  // the verb's elided prefix; then the prefix alone.
  zungl.prpos = PosicionAntes(verbo);
  const std::string prefijo = host::Trimmed(act.pre).empty() ? "" : act.pre + "'";
  for (int k = -2; k <= 0; ++k) {
    zungl.prnpals = k;
    zungl.prpron.clear();
    if (host::Trimmed(zungl.paltext(k)).empty() || GrupoEnOtroMensaje(k)) continue;
    if (k < 0 && CapitalesTrasMinusculas(k)) continue;  // Troff ME: a name, no pronoun
    // A word in capitals before a verb in small letters is a name or a piece
    // of code (the_insn.LO estan), no group of that verb.
    if (k == -1 && zungl.paltext(k).size() > 1 && VerMayuscula(zungl.paltext(k)) == host::TL_TODOMAYUS &&
        VerMayuscula(zungl.paltext(0)) != host::TL_TODOMAYUS)
      continue;
    std::string grupo;
    for (int j = k; j < 0; ++j) grupo += " " + zungl.paltext(j);
    // The verb's elided prefix is the group's last pronoun, a word of its own
    // (me s'ha: the group me s').
    zungl.prpron = host::Trim(grupo.empty() || prefijo.empty() ? grupo + prefijo : grupo + " " + prefijo);
    if (otra_clase && k == -1 && prefijo.empty() && host::InListLowered(zungl.prpron, kArticuloOPreposicion))
      continue;
    if (k == -1 && prefijo.empty() && ArticuloBalear(host::LCase(zungl.prpron), verbo)) continue;
    Respuesta r = Consultar(zungl.prpron, zungl.prpos, verbo);
    // A word that is a noun too, after an article or a determiner, is that
    // noun, the verb's subject (el mos va caure: the bite, no spoken ens);
    // after a word that is a preposition alone it is the noun the
    // preposition governs (amb te és millor: the tea, no t'és), and after
    // quin the noun it asks about (quin te vols?).  com and segons, adverbs
    // or conjunctions as well, go before a pronoun and its verb (com t'he
    // dit).
    if (r.r == PR_ERR && k == -1 && prefijo.empty() && !SignoOFin(-2) &&
        TieneLectura(zungl.paldic(-1), host::PART_SUBS) &&
        (TieneLectura(zungl.paldic(-2), host::PART_ART) || TieneLectura(zungl.paldic(-2), host::PART_DET) ||
         SoloPreposicion(zungl.paldic(-2)) || QuinEn(-2)))
      continue;
    if (k == -1 && SeDeTantSeVal(-1)) return PR_CORR;
    // The Spanish lo before a vowel, which the tables leave out for the
    // translation's sake, is the elided l' (lo obro: l'obro).
    if (r.r == PR_NO && host::LCase(zungl.prpron) == "lo" && zungl.prpos == host::PR_PRVOCHVB) r = {PR_ERR, "l'"};
    if (r.r == PR_CORR && !prefijo.empty()) {
      if (const std::string aux = AuxiliarPerdido(prefijo, verbo); !aux.empty()) {
        const std::string escrito = Unir(zungl.prpron, VerboEscrito(verbo));
        const std::string alternativa = PonMayuscula(zungl.prpron + aux + " " + verbo, act.tipoletra);
        // The proposal is two words written over the one (m'agradat: m'ha
        // agradat), not a group of pronouns put before the verb.
        zungl.funcorract = host::CORR_VB;
        return Error(escrito, alternativa, verbo, kMensajeSintaxi);
      }
    }
    if (r.r != PR_NO && FormaNoPersonal(verbo)) break;  // the pronouns go after it
    // The third person's se alone before a verb of another person, which the
    // tables take as a right group, is that person's reflexive (no es veiem:
    // no ens veiem; com es dius?: com et dius?); a word that is a noun or an
    // adjective too may be one after the Balearic article (es pares, es
    // portes).
    if (r.r == PR_CORR) {
      const std::string& forma = zungl.paldic(0);
      if (TieneLectura(forma, host::PART_SUBS) || TieneLectura(forma, host::PART_ADJ) ||
          TieneLectura(forma, host::PART_SUBSADJ))
        return PR_CORR;
      const std::string reflexivo = ReflexivoDeLaPersona(zungl.prpron, verbo);
      if (host::EqualIgnoringCase(reflexivo, zungl.prpron)) return PR_CORR;
      zungl.prpronok = reflexivo;
      return Error(Unir(zungl.prpron, VerboEscrito(verbo)), PonMayuscula(Unir(reflexivo, verbo), act.tipoletra), verbo);
    }
    // els hi read as the dative els alone, unless the clause names its
    // direct object after a comma: then the object and li, as that object
    // asks (els hi vaig donar, les claus: les hi vaig donar).
    if (r.r == PR_ERR && host::EqualIgnoringCase(zungl.prpron, "els hi")) {
      const std::string_view grupo = GrupoDelObjetoRepetido();
      if (grupo == "els hi" || ElsHiDeObjetoYLugar()) return PR_CORR;
      if (!grupo.empty()) r.corr = grupo;
    }
    if (r.r == PR_ERR && k == -1 && (PlenoDeAnarSinEn(-1) || TeDeTenirAnteNombreVerbal(-1))) return PR_NO;
    if (r.r == PR_ERR) {
      zungl.prpronok = ReflexivoDeLaPersona(CorreccionAntes(zungl.prpron, r.corr, verbo), verbo);
      const std::string alternativa = PonMayuscula(Unir(zungl.prpronok, verbo), act.tipoletra);
      return Error(Unir(zungl.prpron, VerboEscrito(verbo)), alternativa, verbo);
    }
  }

  // After the verb.
  const char final = verbo.empty() ? ' ' : verbo.back();
  zungl.prpos = Es(final, kTrasVocalNoU) ? host::PR_VBVOCNOUPR : host::PR_VBCONSUPR;
  zungl.prnpals = 0;
  if (!grupo_tras.empty())
    zungl.prpron = grupo_tras;
  else if (!tras.empty())
    // salta-te'ls: the group runs on past its apostrophe.
    zungl.prpron = (palabra.find('-') != std::string::npos ? "-" + tras : tras) +
                   (apostrofo.empty() ? "" : "'" + apostrofo);
  else if (!apostrofo.empty())
    zungl.prpron = "'" + apostrofo;
  else
    zungl.prpron.clear();
  if (const std::string nos = NosPorSe(zungl.prpron, verbo); !nos.empty()) {
    zungl.prpronok = nos;
    return Error(zungl.paltext(0), AlternativaTras(verbo + nos), verbo);
  }
  const Respuesta r = Consultar(zungl.prpron, zungl.prpos, verbo);
  if (r.r == PR_CORR && tras.empty() && grupo_tras.empty() && !apostrofo.empty()) {
    if (const std::string infinitivo = InfinitivoPerdido(verbo); !infinitivo.empty()) {
      zungl.prpronok = PonPronCorr(zungl.prpron, "p", infinitivo);
      zungl.funcorract = host::CORR_VB;
      return Error(zungl.paltext(0), AlternativaTras(infinitivo + zungl.prpronok), verbo, kMensajeSintaxi);
    }
  }
  // A group after a hyphen on a form of a person that takes none after it
  // (dones-me): the group before it, and for the present of tu the
  // imperative too (Em dones | Dona'm).
  if (r.r == PR_CORR && grupo_tras.empty() && apostrofo.empty() && !tras.empty() &&
      palabra.find('-') != std::string::npos && tras.find('\'') == std::string::npos && SinFormaDeEncliticos(verbo)) {
    std::string antes = tras;
    std::ranges::replace(antes, '-', ' ');
    const Respuesta a = Consultar(antes, PosicionAntes(verbo), verbo);
    if (a.r == PR_ERR) antes = a.corr;
    if (a.r != PR_NO && BuscaPron(antes, PosicionAntes(verbo)) == PR_CORR) {
      std::string alternativa = PonMayuscula(Unir(antes, verbo), act.tipoletra);
      if (const std::string orden = ImperativoDeTu(verbo, "-" + host::LCase(tras)); !orden.empty())
        alternativa += " | " + PonMayuscula(orden, act.tipoletra);
      return Error(zungl.paltext(0), alternativa, verbo);
    }
  }
  if (r.r == PR_CORR) return PR_CORR;
  if (r.r == PR_ERR) {
    const bool vos = host::EqualIgnoringCase(zungl.prpron, "vos") && VosPorUs();
    zungl.prpronok = vos ? "-vos" : r.corr;
    return Error(zungl.paltext(0), AlternativaTras(verbo + zungl.prpronok), verbo);
  }
  return PR_NO;
}

}  // namespace zuncorr
