#include "zuncorr/driver.h"

#include <algorithm>
#include <optional>

#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "zuncorr/accent_variants.h"
#include "zuncorr/capitals.h"
#include "zuncorr/code_words.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/option_checks.h"
#include "zuncorr/recognition.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/rules_prepositions.h"
#include "zuncorr/rules_pronouns.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/warnings.h"
#include "zuncorr/window.h"
#include "zuncorr/wrong_words.h"
#include "zungen/catalog.h"
#include "zungen/cursor.h"
#include "zungen/direction.h"
#include "zungen/loop_guard.h"
#include "zungen/sql_tables.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zungen/warnings.h"

namespace zuncorr {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;

namespace {

// The dictionary forms of the demonstratives, reinforced and simple.
constexpr std::string_view kDemostratius[] = {
    "aqueix", "aqueixa", "aqueixes", "aqueixos", "aquest", "aquesta", "aquestes", "aquests",
    "eixa",   "eixe",    "eixes",    "eixos",    "esta",   "este",    "estes",    "estos"};
static_assert(std::ranges::is_sorted(kDemostratius));
// Person codes whose inchoative forms the options choose (serveix / serve).
constexpr std::string_view kPersonasIncoativas[] = {"IMP2", "PRI2", "PRI3", "PRI6"};
static_assert(std::ranges::is_sorted(kPersonasIncoativas));
// Forms of parèixer that look inchoative but are not.
constexpr std::string_view kNoIncoativos[] = {"pareix", "pareixen", "pareixes"};
static_assert(std::ranges::is_sorted(kNoIncoativos));
// Tenses of the subjunctive whose form the options choose.
constexpr std::string_view kSubjuntivos[] = {"FIS", "PIS"};
static_assert(std::ranges::is_sorted(kSubjuntivos));
// The auxiliary of the periphrastic past (vaig cantar).
constexpr std::string_view kAuxiliarPerifrastico[] = {"va", "vaig", "vam", "van", "vas", "vau"};
static_assert(std::ranges::is_sorted(kAuxiliarPerifrastico));
// The words after a figure that are no unit nor abbreviation of its amount,
// which are given every check all the same (el dia 5 es festiu: és).
constexpr std::string_view kNoUnidadTrasCifra[] = {"es"};
static_assert(std::ranges::is_sorted(kNoUnidadTrasCifra));

using host::InList;

// The first n characters of the person code, in capitals.
std::string Prefijo(std::string_view person, long n) { return host::UCase(host::Left(person, n)); }

long Lemma(std::string_view column) { return Column(zungl.rmetabas, column).IntOr(0); }

// Puts the run mark back to "no run" however the run ends.
struct FinDeRun {
  ~FinDeRun() { zungl.ctvmodocorrtrad = 0; }
};

// The rows of a stage stand together in the table, which is kept in stage
// order: at each stage of every word only theirs are walked.
bool RunStage(Stage stage, CheckState& w) {
  for (const Check& check : ChecksOfStage(stage)) {
    if (check.gate != nullptr && !check.gate(w)) continue;
    if (check.run(w) == NO) return NO;
  }
  return SI;
}

// Whether an unrecognised word is reported, by the options for words in
// small letters and for names and figures: the word is judged without its
// elided particle (l'URI is a name, as URI is; l'arxiuu is a word in small
// letters), a word with capitals inside it is a name (iPhone, cURL), a
// word with a digit or a sign that no word of the language holds is a
// figure or a piece of code (x86, sha1, d$, gtk+), and a term the writer
// sets apart from the prose (between quotation marks, in a name joined by
// points, a function's name), a piece of code or of a notation
// (code_words.h: %lu, /usr/bin, dpkg, stdin, «git add -N»), the name
// that opens a program's message (strftime: ...), a program's name (el
// repositori de git), a technical loan (el locale, un blob), the words of
// its command cited («git help config»), a word alone in a table's first
// column (  allexport    igual que -a) and a compound of hyphens two of
// whose parts are no words (git-merge-index) go with the names.  A word that starts a
// sentence has its capital from there: made of letters alone, with no other
// capital and no elided particle before it (Aixó, Ademés; not the key name
// Ctrl-g), it goes with the words in small letters, unless a word with a
// capital follows it, right after it or after i or de: then it begins a
// name of several words (Logitech Cordless Desktop, Logitech iTouch,
// Antigua i Barbuda), as a name within the sentence does.
constexpr std::string_view kSignosDeCodigo = "#$%&*+<=>@\\^_|~";
bool AntesDeNombre() {
  const std::string& siguiente = zungl.paltext(PalabraDelNombre());
  return !siguiente.empty() && host::LCaseChar(siguiente.front()) != host::UCaseChar(siguiente.front()) &&
         siguiente != host::LCase(siguiente);
}
std::string ImperativoConPronombreSoldado(const std::string& escrita);
// An imperative that opens its sentence with the apostrophe written inside
// its pronoun (Envian's la factura: Envia'ns), or with its pronoun glued
// before a group after a hyphen (Donam-ho: Dona-m'ho), is no name, as the
// apostrophe or the hyphen would make it.
// So is a misspelling that the wrong-words table lists opening its sentence
// with its weak pronouns joined after it (Dixa'm en pau, Dixa-ho estar),
// which the walk read as a word and its pronouns: the capital is the
// sentence's.  Not before 's alone, the English possessive of a name.
bool AbreFraseConPronombres(std::string_view pal) {
  const std::size_t junta = pal.find_first_of("'-");
  if (junta == std::string_view::npos || junta < 2 || pal.substr(junta) == "'s") return false;
  const std::string_view palabra = pal.substr(0, junta);
  return VerMayuscula(palabra) == host::TL_PRIMERAMAYUS && host::LCase(palabra) == zungl.paldic(0) &&
         EmpiezaFrase() && !FormasListadas().empty();
}
bool Reportable() {
  const std::string_view pal = SinParticulaElidida();
  if (EmpiezaFrase() && pal.find_first_of("'-") != std::string_view::npos &&
      !ImperativoConPronombreSoldado(zungl.paltext(0)).empty())
    return zungen::PalDescoDetectar(host::LCase(pal));
  if (ComoNombreOCodigo()) return pal.size() > 1 && zungl.optnpdes;
  if ((MayusculaDeInicio() || AbreFraseConPronombres(pal)) && !AntesDeNombre())
    return zungen::PalDescoDetectar(host::LCase(pal));
  return zungen::PalDescoDetectar(pal);
}

// The Spanish neuter article lo before a relative or an adjective, which
// Catalan writes el (lo que vull: el que vull; lo millor: el millor; lo bo:
// el bo), and before de and the adverbs of degree (lo de menys: el de menys;
// lo més important: el més important).  Lo before a verb is the pronoun,
// which the pronoun check reports; before a vowel or an h the article is
// elided into the next word (lo altre: l'altre), which one word put in place
// of lo cannot give.
constexpr std::string_view kVocalesOH = "aàáeèéiíïoòóuúüh";
constexpr std::string_view kTrasLoNeutro[] = {"de", "menys", "més", "que"};
static_assert(std::ranges::is_sorted(kTrasLoNeutro));
bool ArticuloNeutroCastellano() {
  if (!host::EqualIgnoringCase(zungl.paltext(0), "lo")) return false;
  const std::string siguiente = PalabraDic(1);
  if (siguiente.empty() || kVocalesOH.find(siguiente.front()) != std::string_view::npos) return false;
  if (InList(siguiente, kTrasLoNeutro)) return true;
  return (TieneLectura(siguiente, host::PART_ADJ) || TieneLectura(siguiente, host::PART_SUBSADJ)) &&
         !EsFormaVerbal(siguiente);
}

// An elided me, te or se written together with en and the verb after it
// (m'enrecordo, t'enadones, s'enva): the pronouns me'n, te'n, se'n, or me n',
// te n', se n' before a vowel or an h, and the verb as a word of its own
// (me'n recordo, te n'adones, se'n va); "" when what follows en is no verb.
constexpr std::string_view kElididosAnteEn[] = {"m'", "s'", "t'"};
static_assert(std::ranges::is_sorted(kElididosAnteEn));
std::string PronombreConEnSoldado(const std::string& pal) {
  const std::string minus = host::LCase(pal);
  if (minus.size() < 5 || !InList(minus.substr(0, 2), kElididosAnteEn) || minus.substr(2, 2) != "en") return "";
  const std::string verbo = pal.substr(4);
  if (!EsFormaVerbal(host::LCase(verbo))) return "";
  const std::string pronombre = pal.substr(0, 1) + "e";
  if (kVocalesOH.find(host::LCaseChar(verbo.front())) != std::string_view::npos)
    return pronombre + " n'" + verbo;
  return pronombre + "'n " + verbo;
}

// An imperative that ends in a vowel written together with the weak
// pronoun after it, its apostrophe left out (Donam, donans, donals: Dona'm,
// dona'ns, dona'ls), or so an infinitive in e (veuret, prendrem: veure't,
// prendre'm): the form, the apostrophe and the pronoun; "" when the word
// before the pronoun has no such reading; so too with the
// apostrophe written between the two letters of ns or ls.  The glued t, the
// pronoun of tu, goes only with the imperative of tu (queda't; not senta,
// the imperative of vostè of sentir in Valencian).  The glued s is
// taken only off a word that is no noun nor adjective (the plural of one).
// Not in Balearic text, whose first person plural ends in m (donam: we
// give).
// With a group after a hyphen (donam-ho) the glued pronoun joins it, the two
// written as the pronoun tables write them after the verb (dona-m'ho); ""
// when the tables hold no right group for them.
constexpr std::string_view kPronombresTrasVocal[] = {"ls", "ns", "m", "s", "t"};  // the longer first
constexpr std::string_view kImperativoDeTu = "IMP2";
std::string ImperativoConPronombreSoldado(const std::string& escrita) {
  if (zungl.modalitat == "b") return "";
  if (const std::size_t guion = escrita.find('-'); guion != std::string::npos && guion > 0) {
    const std::string cabeza = ImperativoConPronombreSoldado(escrita.substr(0, guion));
    const std::size_t apostrofo = cabeza.find('\'');
    if (cabeza.empty() || apostrofo == std::string::npos) return "";
    const std::string verbo = cabeza.substr(0, apostrofo);
    const std::string grupo = host::LCase(cabeza.substr(apostrofo) + escrita.substr(guion));
    if (BuscaPron(grupo, host::PR_VBVOCNOUPR) != host::PR_ERR) return "";
    const std::string corregido = host::Trim((*zungl.rpronerr)("VeuCorr").TextOr());
    if (corregido.empty() || BuscaPron(corregido, host::PR_VBVOCNOUPR) != host::PR_CORR) return "";
    return verbo + corregido;
  }
  // An apostrophe put inside the pronoun ns or ls, where it goes before it
  // (envian's, agafal's: envia'ns, agafa'ls), is left out first.
  std::string pal = escrita;
  if (const std::string minus = host::LCase(pal); minus.ends_with("n's") || minus.ends_with("l's"))
    pal.erase(pal.size() - 2, 1);
  const std::string minus = host::LCase(pal);
  for (const std::string_view pronombre : kPronombresTrasVocal) {
    if (minus.size() < pronombre.size() + 2 || !minus.ends_with(pronombre)) continue;
    const std::string verbo = minus.substr(0, minus.size() - pronombre.size());
    if (std::string_view("aeio").find(verbo.back()) == std::string_view::npos) continue;
    if (pronombre == "s" && (TieneLectura(verbo, host::PART_SUBS) || TieneLectura(verbo, host::PART_ADJ))) continue;
    VbLecturas l;
    if (!CoAnalizaVb(zungl.tbvbmodval, verbo, l)) continue;
    bool imperativo = false;
    for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i)
      if (host::UCase(l.pers[i]).starts_with(pronombre == "t" ? kImperativoDeTu : host::VB_IMP) ||
          host::UCase(l.pers[i]).starts_with(host::VB_INF))
        imperativo = true;
    if (imperativo) return pal.substr(0, verbo.size()) + "'" + pal.substr(verbo.size());
  }
  return "";
}

// Steps 6 to 9 for a word that is neither a punctuation mark nor a number.
bool CaminoPrincipal(CheckState& w) {
  w.recognition = host::PALREC_SI;
  w.infinitive.clear();
  w.person.clear();
  w.verb_type = 0;
  w.pronouns = host::PR_NO;
  if (RunStage(Stage::kFirst, w) == NO) return NO;
  if (w.recognition == host::PALREC_SI && RunStage(Stage::kRecognised, w) == NO) return NO;
  if (RunStage(Stage::kPronouns, w) == NO) return NO;
  MostrarAvisoGuardado();  // the walk does not stop for it
  // A word that nothing recognised.  (The target-dictionary hook
  // VerSiEnDicVorn never spares one, so it is not asked.)
  if (w.recognition == host::PALREC_NO && !zungl.enrevisio) {
    const std::string pal = zungl.paltext(0);
    if (Reportable()) {
      // A misspelling that the wrong-words table lists has its word to write
      // (emmig: enmig), also after an elided particle (d'extranys:
      // d'estranys; l'anyorava: l'enyorava): whether the particle elides
      // before the word to write is told by that word's own dictionary row,
      // or for a verb form by its first letter (FormasListadas).
      if (CoPalabraIncorrecta() == NO) return NO;
      if (CoPalabraPorOtras() == NO) return NO;
      // lo qual and lo abans possible, which the dictionary lacks as it lacks
      // lo, are reported by their syntax rules, whose proposals replace the
      // whole run.
      const int funcion = zungl.funcorract;
      zungl.funcorract = host::CORR_REGLAS;
      if (CoReLoQual() == NO) return NO;
      if (CoReLoPosible() == NO) return NO;
      zungl.funcorract = funcion;
      MarkFinding("Corr1", host::CORR_PAL_NO_RECONOCIDA);  // the walk's own report
      // The words it may be written for with an accent mark put right
      // (despres: després), after the particle it elides (l'analisi:
      // l'anàlisi).
      const std::string_view sin_particula = SinParticulaElidida();
      const std::string particula = pal.substr(0, pal.size() - sin_particula.size());
      std::vector<std::string> variantes = VariantesDeAcento(sin_particula);
      // perque opening a question, the question alone, or the one saber
      // governs asks why: per què, as perquè there does (Perque no vens?,
      // Perque?, No sé perque ho fa: per què).
      if (particula.empty() && host::EqualIgnoringCase(pal, "perque") && PerquePregunta()) variantes = {"per què"};
      for (const std::string& variante : variantes) CoAltPalabra(sin_particula, particula + variante);
      const std::string imperativo = particula.empty() ? ImperativoConPronombreSoldado(pal) : "";
      if (!imperativo.empty()) CoAltPalabra(pal, imperativo);
      // Else the one word it is with a letter left out put back (dimars:
      // dimarts), or else with an o written for a u or a u for an o
      // (jolivert: julivert), or an a for an e or an e for an a (devant:
      // davant).
      if (variantes.empty() && imperativo.empty()) {
        // First the subjunctive with the gu of dir put in (donguin: donin).
        std::string otra = SubjuntivoSinGu(sin_particula);
        if (otra.empty()) otra = ConLetraOlvidada(sin_particula);
        if (otra.empty()) otra = ConVocalTrocada(sin_particula);
        if (!otra.empty()) CoAltPalabra(sin_particula, particula + otra);
      }
      if (ArticuloNeutroCastellano()) CoAltPalabra(pal, "el");
      if (const std::string separado = PronombreConEnSoldado(pal); !separado.empty()) CoAltPalabra(pal, separado);
      AvisoGeneral(pal, kMensajeNoReconocida, "");
      return NO;
    }
    zungl.ctverr = NO;
  }
  if (w.recognition != host::PALREC_SI) return RunStage(Stage::kLastOther, w);
  if (RunStage(Stage::kLastRecognised, w) == NO) return NO;
  w.doublet_gate = SI;
  return SI;
}

}  // namespace

namespace {

// ComoNombreOCodigo, the term set apart and the code asked only with
// `cita_o_codigo`.  Each test only reads the word list and the tables, so
// their order changes no answer.
bool ComoNombreOCodigoEn(bool cita_o_codigo) {
  const std::string_view pal = SinParticulaElidida();
  const bool cifra = std::ranges::any_of(pal, [](char c) {
    return (c >= '0' && c <= '9') || kSignosDeCodigo.find(c) != std::string_view::npos;
  });
  return cifra || VerMayuscula(pal) == host::TL_MAYUSMINUS || (cita_o_codigo && (EsTerminoCitado() || EsCodigo())) ||
         NombreDeMensaje(lspals.ipa) || NombreDePrograma(pal) || SedComoPrograma(pal) || PrestamoTecnico(pal) ||
         EnCitaDePrograma(lspals.ipa) || PrimeraColumna(lspals.ipa) || OrdenTrasPrograma(lspals.ipa) ||
         EnListaDeCodigo(lspals.ipa) || EnListaDeNombres(lspals.ipa) || CompuestoDeCodigo(pal) ||
         NombreDePila(pal);
}

}  // namespace

bool ComoNombreOCodigo() { return ComoNombreOCodigoEn(true); }

bool ComoNombreOCodigoNiCitaNiCodigo() { return ComoNombreOCodigoEn(false); }

void Corr() {
  zungl.ctvmodocorrtrad = host::CTV_ESCORR;
  const FinDeRun fin;
  zungl.funcorract = 0;
  zungl.EmptyLocutions();
  zungen::ReopenSharedRecordSets();
  zungen::PalTextIni();
  if (!zungl.enrevisio) lspals.PrAuIni();
  bool respuesta = SI;
  while (respuesta == SI) {
    respuesta = Corr1();
    while (zungl.ctverr == SI) host::DoEvents();
  }
}

bool Corr1() {
  CheckState w;
  w.doublet_gate = zungl.funcorract == host::CORR_DOBLETE_SEMANTICO ? NO : SI;
  bool cursor = zungen::DamePalabra(0);
  while (cursor == SI) {
    if (zungen::PalTextComprobarBucle() == NO) {  // ran off the end over seen windows
      cursor = NO;
      break;
    }
    zungen::PalTextGuardar();
    CoInfCompl();
    const zunfr::infopal& act = zungl.infcomplact;
    const bool tras_cifra = CoEsAbrNum() == SI && !InList(host::LCase(zungl.paltext(0)), kNoUnidadTrasCifra);
    const bool salto = act.signopunt != 0 || act.xi != 0 || tras_cifra;
    if ((salto ? RunStage(Stage::kSkip, w) : CaminoPrincipal(w)) == NO) break;
    cursor = zungen::DamePalabra(1);
  }
  return cursor;
}

void BorraTemporal() {
  if (zungl.bd_p_temporal_VeuTemporal != nullptr) {
    zungen::RSet temporal(zungl.bd_p_temporal_VeuTemporal);
    temporal.Clear();
    if (zungl.rtemporal) zungl.rtemporal->NuevaFila(std::nullopt);
  }
  if (zungl.bdatp) {  // the SQL user database, when AbrirBd_ opened it
    zungen::SqlCursor cursor(zungl.bdatp);
    cursor.Execute("DELETE FROM temporal", {});
  }
}

void MostrarAvisoGuardado() { zungen::PostAviso(SI, "", "", "", "", 0, 0); }

bool GateLocuciones(const CheckState&) { return zungl.ctvnivel == host::CTV_QUALITAT; }

// The gates of the option checks ask their switch first: it is off unless
// the user turns them on, and the tests of the word read its rows and make
// copies of its texts at every word.

bool PluralAltWord() {
  const long flex = Column(zungl.rmetaflex, "Flexio").IntOr(host::FLX_NO);
  return flex == host::FLX_MPLU || flex == host::FLX_MPLUALT;
}
bool GatePluralAlt(const CheckState&) { return zungl.optopconfig && PluralAltWord(); }

bool DobleAccWord() { return IsTrue(Column(zungl.rmetabas, "DobleAcc")); }
bool GateDobleAcc(const CheckState&) { return zungl.optopconfig && DobleAccWord(); }

bool ModParticipiWord(const CheckState& w) {
  const bool verbo = (Lemma("Part") & 255) == host::PART_VERB;
  const bool grupo8 = (Lemma("TipoVb") & host::VB_GR8_MASK) / host::VB_GR8 == host::VB_OP1;
  const bool participio = Prefijo(w.person, static_cast<long>(host::VB_PRT.size())) == host::VB_PRT;
  return verbo && grupo8 && participio;
}
bool GateModParticipi(const CheckState& w) { return zungl.optopconfig && ModParticipiWord(w); }

bool DemostratiusWord() { return InList(zungl.paldic(0), kDemostratius); }
bool GateDemostratius(const CheckState&) { return zungl.optopconfig && DemostratiusWord(); }

bool GateIncoatius(const CheckState& w) {
  return zungl.optopconfig && InList(Prefijo(w.person, 4), kPersonasIncoativas) &&
         !InList(zungl.paldic(0), kNoIncoativos);
}

bool GateFormesValencianes(const CheckState& w) {
  return zungl.optopconfig && zungl.tbvbmodval == zungen::kVbModValencia &&
         EsPersonaCentral(w.person, zungl.paldic(0));
}

bool GatePis(const CheckState& w) {
  return zungl.optopconfig && zungl.exereglesdesact && InList(Prefijo(w.person, 3), kSubjuntivos);
}

bool GatePp(const CheckState& w) {
  if (!zungl.optopconfig || !zungl.exereglesdesact) return false;
  const bool simple = Prefijo(w.person, 3) == "PPS" && w.person.size() == 4;
  return simple || (host::UCase(w.person) == "INF" && InList(zungl.paldic(-1), kAuxiliarPerifrastico));
}

bool GateReglesDesact(const CheckState&) { return zungl.optopconfig && zungl.exereglesdesact; }

bool ToponimWord() { return (Lemma("Part") & 255) == host::PART_TOP; }
bool GateToponim(const CheckState&) { return zungl.optopconfig && zungl.exereglesdesact && ToponimWord(); }

bool GateSepSilabica(const CheckState&) { return zungl.infcomplact.sepsil == host::SI; }

bool GateSinPronombre(const CheckState& w) { return w.pronouns == host::PR_NO; }
bool GateConPronombre(const CheckState& w) { return w.pronouns != host::PR_NO; }

bool GateUsoMayuscula(const CheckState&) { return CapitalsChecked(); }

bool GateDobleteSemantico(const CheckState& w) {
  return zungl.optopconfig && zungl.optdsem && w.doublet_gate == SI;
}


}  // namespace zuncorr
