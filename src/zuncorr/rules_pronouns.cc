#include "zuncorr/rules_pronouns.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/agreement.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/li_analysis.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/rules_relatives.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"

namespace zuncorr {

using host::InList;
using host::NO;
using host::SI;
using host::zungl;

namespace {

constexpr std::int64_t kGrupo9Opcion1 = host::VB_GR9 * host::VB_OP1;

// The word analyses as a Catalan verb form; the analysis stays for the
// compare-mode question that may follow.
bool FormaVerbal(std::string_view pal) {
  return late.TrVerTipoVbVal(pal, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL) == SI;
}

// The subject pronouns of the third person singular, after which te before
// a noun is tenir (ella te temps: té).
constexpr std::string_view kSujetosDeTercera[] = {"ell", "ella", "vostè"};
static_assert(std::ranges::is_sorted(kSujetosDeTercera));


// The word `k` places from the cursor is an indefinite pronoun of persons
// or a subject pronoun of the third person singular, with nothing before it
// in its clause but si, que or quan (si algú, que ella): no preposition
// governs it (per a ella te pintes).
bool SujetoDeTercera(long k) {
  if (SignoOFin(k)) return false;
  const std::string& pal = PalabraDic(k);
  if (!InList(pal, kIndefinidosDePersona) && !InList(pal, kSujetosDeTercera)) return false;
  return SignoOFin(k - 1) || PalabraDic(k - 1) == "si" || PalabraDic(k - 1) == "que" || PalabraDic(k - 1) == "quan";
}

// The conjunctions that open a clause whose subject may be left unnamed
// before its verb (diu que te temps, perquè te febre, si te gana).
constexpr std::string_view kAbrenClausulaAnteTe[] = {"perquè", "quan", "que", "si"};
static_assert(std::ranges::is_sorted(kAbrenClausulaAnteTe));

// The word before the cursor is a subject of the third person singular, a
// noun of beings or such a pronoun, perhaps before no (l'alumne te, ella
// no te), or no opens the clause (no te temps), or a conjunction of
// kAbrenClausulaAnteTe opens it before te or no (diu que te temps, no ve
// perquè no te cotxe): the subject left unnamed.
bool SujetoDeTeAntes() {
  if (SignoOFin(-1)) return false;
  if (InList(PalabraDic(-1), kAbrenClausulaAnteTe)) return true;
  if (PalabraDic(-1) != "no")
    return InList(PalabraDic(-1), kSujetosDeTercera) || (NombreAntes() && NombreDeSer(PalabraDic(-1)));
  return SignoOFin(-2) || InList(PalabraDic(-2), kAbrenClausulaAnteTe) || InList(PalabraDic(-2), kSujetosDeTercera) ||
         NombreDeSer(PalabraDic(-2));
}

// The verb just analysed takes a person as its direct object (group 9,
// option 1): a question on the analysis FormaVerbal left.
bool AnalizadoDeGrupo9(std::string_view pal) {
  return late.TrVerTipoVbVal(pal, 0, "", "", "", NO, host::VB_GR9_MASK, kGrupo9Opcion1, host::TIPOVB_COMPR) ==
         SI;
}

// The verb carries the weak pronouns of the verb after it (rule class
// vli: anar of the past, haver, the modals): li va ajudar may stand for el
// va ajudar, where li agrada ajudar is the li of agradar.
bool PortaPronombres(std::string_view pal) { return late.TrVerTipoVbValTabla(pal, "vli") == SI; }

// The question that CoReLiAna may put shows the rule's message in a
// checking run, as its warning does.  The checking of a translation, which
// takes a message for a warning to write, asks with none.
void PreguntaDeSintaxi() {
  if (zungl.ctvmodocorrtrad == host::CTV_ESCORR) zungl.lb_mens = kMensajeSintaxi;
}

// Reports the run that the registers name, with `alternativa` offered.
bool Avisar(std::string_view check, std::string_view alternativa) {
  if (ATravesDeLinea()) return SI;
  MarkFinding(check, host::CORR_REGLAS, zungl.sustfrfin - zungl.sustfrnumpals + 1, zungl.sustfrnumpals);
  AvisoGeneral(late.SustFrErr(), kMensajeSintaxi, alternativa);
  return NO;
}

// The first letters before which me, te and se lose their vowel: the vowels
// a, e, i, o, u with their accents, and h.  ü, ì and ù begin no word that
// takes the elision.
constexpr std::string_view kVocalesElision = "aáàeéèiíïoóòuúh";

// The words `desde` to `hasta` places from the cursor, as written, joined
// by single blanks.
std::string Escritas(long desde, long hasta) {
  std::string out;
  for (long k = desde; k <= hasta; ++k) {
    out += (out.empty() ? "" : " ") + TextoEn(k);
  }
  return out;
}

// --- en and a complement with de, both ---

// The words after de that open a complement of the verb: an article, a
// determiner, a demonstrative, an indefinite or a stressed pronoun (de la
// casa, de tu, d'això, de res).
constexpr std::string_view kInicioDeComplemento[] = {
    "això", "algun", "alguna", "algunes", "alguns", "algú", "allò", "aquell", "aquella", "aquelles", "aquells",
    "aquest", "aquesta", "aquestes", "aquests", "açò", "cada", "el", "ell", "ella", "elles", "ells", "els",
    "en", "la", "les", "mi", "na", "ningú", "nosaltres", "res", "tot", "tota", "totes", "tothom", "tots",
    "tu", "un", "una", "unes", "uns", "vosaltres", "vostè", "vostès"};
static_assert(std::ranges::is_sorted(kInicioDeComplemento));

// The auxiliaries of the compound tenses that a weak pronoun goes before (me
// n'he adonat, se n'havia oblidat).
constexpr std::string_view kAuxiliaresHaver[] = {"ha",     "han",    "has", "havia", "havien", "havies",
                                                  "havíem", "havíeu", "he",  "hem",   "heu"};
static_assert(std::ranges::is_sorted(kAuxiliaresHaver));

// The forms me'n, te'n, se'n and the weak pronouns that go apart before en
// (ens en, us en), with each one's form without en.
struct SinEn {
  std::string_view con, sin;
};
constexpr SinEn kPronombresConEn[] = {{"me'n", "em"}, {"se'n", "es"}, {"te'n", "et"}};
constexpr std::string_view kPronombresAparte[] = {"ens", "us", "vos"};
static_assert(std::ranges::is_sorted(kPronombresAparte));

// A complement with de follows the current word: del, dels, or de or d'
// before a word of kInicioDeComplemento, an elided article, a name or an
// infinitive (me'n recordo de tu, d'ella, de l'error, de Girona, de tancar).
// de before anything else may open no complement of the verb (me'n vaig
// adonar de seguida, de sobte).
bool ComplementoConDe() {
  const std::string siguiente = host::LCase(zungl.paltext(1));
  if (siguiente == "del" || siguiente == "dels") return true;
  std::string escrito;
  long k = 2;
  if (siguiente == "de" && !SignoOFin(2)) {
    escrito = zungl.paltext(2);
  } else if (siguiente.starts_with("d'") && siguiente.size() > 2) {
    escrito = zungl.paltext(1).substr(2);
    k = 1;
  } else {
    return false;
  }
  const std::string pal = host::LCase(escrito);
  if (pal.starts_with("l'") || InList(pal, kInicioDeComplemento)) return true;
  if (host::LCaseChar(escrito.front()) != escrito.front()) return true;  // a name: de Girona
  VbLecturas l;
  if (TieneLectura(zungl.paldic(k), host::PART_SUBS) || CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(k), l) == NO)
    return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]) == host::VB_INF) return true;  // de tancar
  return false;
}

// A clause with que follows the current word, or molt and the clause (me
// n'alegro molt que hagis vingut): the complement with de, which loses its
// de before que.
bool ComplementoConQue() {
  if (zungl.paldic(1) == "que") return true;
  return zungl.paldic(1) == "molt" && !SignoOFin(1) && zungl.paldic(2) == "que";
}

// --- en that such a verb wants when its complement is left out ---

// The reflexive weak pronouns before a verb, the persons each stands for,
// and how each is written with en: before a consonant, and before a vowel
// or h, where en is elided onto the verb (me'n recordo, me n'adono; ens en
// recordem, ens n'adonem).  The elided forms (m'adono) are the first letter
// of em and et.  es is left out: of the third person it is also the
// pronoun of the passive, which takes no en (les ordres que s'han recordat,
// no es recordaran els fitxers).
struct ReflexivoConEn {
  std::string_view pronombre, personas, ante_consonante, ante_vocal;
};
constexpr ReflexivoConEn kReflexivosConEn[] = {
    {"em", "1", "me'n", "me n'"}, {"ens", "4", "ens en", "ens n'"}, {"et", "2", "te'n", "te n'"},
    {"us", "5", "us en", "us n'"}, {"vos", "5", "vos en", "vos n'"},
};
static_assert(std::ranges::is_sorted(kReflexivosConEn, {}, &ReflexivoConEn::pronombre));
// es as the reflexive of the third person plural, where no passive reading
// is left (es van anar: se'n van anar).
constexpr ReflexivoConEn kEsPlural = {"es", "6", "se'n", "se n'"};
// And of the singular before the subject's article, which leaves no
// impersonal reading (es va anar la llum: se'n va anar; not es va anar a
// buscar el metge).
constexpr ReflexivoConEn kEsSingular = {"es", "3", "se'n", "se n'"};
// The full forms written for the reflexive before an auxiliary of anar (me
// vaig anar, me he anat, se han anat), which the group with en keeps (me'n
// vaig anar, me n'he anat): se for the third person plural only, where the
// impersonal reading is left out.
constexpr ReflexivoConEn kReflexivosPlenosDeAnar[] = {
    {"me", "1", "me'n", "me n'"},
    {"se", "6", "se'n", "se n'"},
    {"te", "2", "te'n", "te n'"},
};
static_assert(std::ranges::is_sorted(kReflexivosPlenosDeAnar, {}, &ReflexivoConEn::pronombre));
// The row of the full pronoun `escrito` (lowercase) for an auxiliary of
// `personas`: nullptr for another pronoun or person.
const ReflexivoConEn* ReflexivoPlenoDeAnar(std::string_view escrito, std::string_view personas) {
  const auto fila = std::ranges::lower_bound(kReflexivosPlenosDeAnar, escrito, {}, &ReflexivoConEn::pronombre);
  if (fila == std::end(kReflexivosPlenosDeAnar) || fila->pronombre != escrito) return nullptr;
  if (personas.find(fila->personas) == std::string_view::npos) return nullptr;
  return &*fila;
}

// No complement of the verb follows it: a mark or the end of the text
// comes first, or up to three adverbs or quantifiers (em recordo molt bé.).
// A complement with de or a clause with que (em recordo de tu, m'adono que
// plou), or any other word, may say what en would stand for.
bool SinComplementoDespues() {
  for (long k = 1; k <= 3; ++k) {
    if (SignoOFin(k)) return true;
    const std::string w = PalabraDic(k);
    // que opens the clause even where nothing follows it, which the
    // dictionary's reading as an adverb would pass over.
    if (w == "que") return false;
    const int part = Clase(w) & 255;
    if (part != host::PART_ADV && part != host::PART_DETQUAN) return false;
  }
  return true;
}

// The reflexive pronoun written before or elided onto the verb form at
// `k`, when it stands for one of `personas`: nullptr otherwise.  `elidido`
// tells which.
const ReflexivoConEn* ReflexivoDelVerbo(long k, std::string_view personas, bool& elidido) {
  const std::string verbo = host::LCase(zungl.paltext(k));
  std::string pronombre;
  elidido = verbo.size() > 2 && verbo[1] == '\'';
  if (elidido) {
    if (verbo[0] != 'm' && verbo[0] != 't') return nullptr;
    pronombre = "e" + verbo.substr(0, 1);  // m'adono: em
  } else {
    if (SignoOFin(k - 1)) return nullptr;
    pronombre = host::LCase(zungl.paltext(k - 1));
  }
  const auto fila = std::ranges::lower_bound(kReflexivosConEn, pronombre, {}, &ReflexivoConEn::pronombre);
  if (fila == std::end(kReflexivosConEn) || fila->pronombre != pronombre) return nullptr;
  if (std::ranges::none_of(fila->personas, [&](char p) { return personas.find(p) != std::string_view::npos; }))
    return nullptr;  // em recordes: em is the object
  return &*fila;
}

// --- la and les for the indirect object ---

// The verbs of saying and asking whose clause with que is their direct
// object, so that a weak pronoun beside them is the indirect one.
constexpr std::string_view kVerbosDeDecir[] = {"contestar", "demanar", "dir", "explicar", "respondre"};
static_assert(std::ranges::is_sorted(kVerbosDeDecir));
// The verbs of calling one, whose one called is their indirect object
// (li vaig trucar, els telefono).
constexpr std::string_view kVerbosDeLlamar[] = {"telefonar", "trucar"};
static_assert(std::ranges::is_sorted(kVerbosDeLlamar));
// The bare nouns with which fer takes the one it touches as its indirect
// object (li fa cas, li fa por, els fa falta), and the verb.
constexpr std::string_view kNombresDeFerDativo[] = {"cas", "falta", "gràcia", "llàstima", "pena", "por", "vergonya"};
static_assert(std::ranges::is_sorted(kNombresDeFerDativo));
constexpr std::string_view kFer[] = {"fer"};
// The words after such a noun that take it on or close the phrase (li fa
// por de sortir, li fa pena que marxis, li fa cas a la mare, no li fa mai
// cas, no li fa gens de gràcia).
constexpr std::string_view kTrasFerDativo[] = {"a", "de", "gens", "mai", "que"};
static_assert(std::ranges::is_sorted(kTrasFerDativo));

// The full form before a verb of each single weak pronoun attached after
// one (dir-li: li, fer-ho: ho, veure'l: el), and its other full form where
// it has one (me beside em): the ways it is written in a group before the
// verb (li ho, me la, ens el).
struct EncliticoSimple {
  std::string_view enclitico, antes, otra;
};
constexpr EncliticoSimple kEncliticosSimples[] = {
    {"'l", "el", "el"},    {"'ls", "els", "els"}, {"'m", "em", "me"},    {"'n", "en", "en"},
    {"'ns", "ens", "ens"}, {"'s", "es", "se"},    {"'t", "et", "te"},    {"-hi", "hi", "hi"},
    {"-ho", "ho", "ho"},   {"-la", "la", "la"},   {"-les", "les", "les"}, {"-li", "li", "li"},
    {"-lo", "el", "el"},   {"-los", "els", "els"}, {"-me", "em", "me"},   {"-ne", "en", "en"},
    {"-nos", "ens", "ens"}, {"-se", "es", "se"},  {"-te", "et", "te"},   {"-us", "us", "us"},
    {"-vos", "us", "vos"},
};
static_assert(std::ranges::is_sorted(kEncliticosSimples, {}, &EncliticoSimple::enclitico));

// The single weak pronouns that stand before a verb as a word of their own,
// with their other full form (em: me).
constexpr EncliticoSimple kProcliticosSimples[] = {
    {"el", "el", "el"}, {"els", "els", "els"}, {"em", "em", "me"}, {"en", "en", "en"}, {"ens", "ens", "ens"},
    {"es", "es", "se"}, {"et", "et", "te"},    {"hi", "hi", "hi"}, {"ho", "ho", "ho"}, {"la", "la", "la"},
    {"les", "les", "les"}, {"li", "li", "li"}, {"me", "em", "me"}, {"se", "es", "se"}, {"te", "et", "te"},
    {"us", "us", "us"}, {"vos", "us", "vos"},
};
static_assert(std::ranges::is_sorted(kProcliticosSimples, {}, &EncliticoSimple::enclitico));

const EncliticoSimple* BuscaSimple(std::span<const EncliticoSimple> tabla, std::string_view pal) {
  const auto it = std::ranges::lower_bound(tabla, pal, {}, &EncliticoSimple::enclitico);
  return it != tabla.end() && it->enclitico == pal ? &*it : nullptr;
}

// The group two single pronouns make before the word `pal`, in
// whichever order and form the pronoun tables hold right: a right group
// first, else the correction of a wrong one that keeps both; "" when the
// tables hold neither (el la: two direct objects).
std::string GrupoDeDos(const EncliticoSimple& a, const EncliticoSimple& b, std::string_view pal) {
  const int pos = PronPosition("a", pal);
  std::string corregido;
  for (const auto& [x, y] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    for (const std::string_view fx : {x->antes, x->otra}) {
      for (const std::string_view fy : {y->antes, y->otra}) {
        const std::string grupo = std::string(fx) + " " + std::string(fy);
        const int r = BuscaPron(grupo, pos);
        if (r == host::PR_CORR) return grupo;
        if (r != host::PR_ERR || !corregido.empty()) continue;
        // A correction that keeps one pronoun (els hi: els) is of another
        // error; the two must both stay (me ho: m'ho).
        const std::string corr = host::Trim(PonPronCorr(grupo, "a", pal));
        if (corr.find_first_of(" '") != std::string::npos && !corr.ends_with('\'')) corregido = corr;
      }
    }
  }
  return corregido;
}

}  // namespace

bool CoReEnDe() {
  InicioRegla();
  if (EnTraduccion() || !(ComplementoConDe() || ComplementoConQue())) return SI;
  const auto texto = [](long k) { return host::LCase(zungl.paltext(k)); };
  // An infinitive or gerund with the pronouns after it: recordar-se'n de
  // tu, adonant-se'n de l'error.
  const std::string verbo = texto(0);
  for (const std::string_view final : {"-me'n", "-se'n", "-te'n"}) {
    if (!verbo.ends_with(final) || verbo.size() < final.size() + 2) continue;
    const std::string_view antes = std::string_view(verbo).substr(0, verbo.size() - final.size());
    if (!antes.ends_with('r') && !antes.ends_with("re") && !antes.ends_with("nt")) return SI;
    Proponer(0, 1, zungl.paltext(0).substr(0, zungl.paltext(0).size() - 2));
    return AvisoRegla("CoReEnDe");
  }
  // The pronouns go before the verb, or before the auxiliary of its past or
  // its compound tense: se'n va adonar, me n'he oblidat.
  const long v = InList(texto(-1), kPastAuxiliaries) || InList(texto(-1), kAuxiliaresHaver) ||
                         (texto(-1).starts_with("n'") && InList(texto(-1).substr(2), kAuxiliaresHaver))
                     ? -1
                     : 0;
  const std::string& escrito = zungl.paltext(v);
  const std::string antes = texto(v - 1);
  const std::string& escrito_antes = zungl.paltext(v - 1);
  std::string corr;
  for (const auto& [con, sin] : kPronombresConEn)
    if (antes == con) corr = PonMayuscula(sin, VerMayuscula(escrito_antes)) + " " + escrito;  // me'n recordo
  if (corr.empty() && texto(v).starts_with("n'") && texto(v).size() > 2) {
    const std::string resto = escrito.substr(2);
    if (antes == "me" || antes == "te" || antes == "se")
      corr = escrito_antes.substr(0, 1) + "'" + resto;  // me n'adono -> m'adono
    else if (InList(antes, kPronombresAparte))
      corr = escrito_antes + " " + resto;  // ens n'adonem -> ens adonem
  }
  if (corr.empty() && antes == "en" && InList(texto(v - 2), kPronombresAparte) && v == 0) {
    Proponer(0, 3, zungl.paltext(-2) + " " + escrito);  // ens en recordem -> ens recordem
    return AvisoRegla("CoReEnDe");
  }
  if (corr.empty()) return SI;
  if (v == -1) corr += " " + zungl.paltext(0);
  Proponer(0, 2 - static_cast<int>(v), corr);
  return AvisoRegla("CoReEnDe");
}

namespace {

// The verbs of a person that are also verbs of crying out or warning, whose
// li is the one the words are said to (—Vine! —li va cridar; li va cridar
// que vinguera; li va advertir que plouria), where elsewhere it may stand
// for el, the one called (el va cridar per telèfon).
constexpr std::string_view kVerbosDeGrito[] = {"advertir", "cridar"};
static_assert(std::ranges::is_sorted(kVerbosDeGrito));
// The marks that close the words said, right before the verb that tells
// who said them: the end of an exclamation or a question, a closing quote,
// and the dash that opens the narrator's words in a dialogue.
constexpr std::string_view kFinesDeLoDicho[] = {"!", "\"", "-", "?", "”", "–", "—", "»"};
static_assert(std::ranges::is_sorted(kFinesDeLoDicho));

// The verb `k` places from the cursor, with the pronoun li before it at
// `li`, is one of kVerbosDeGrito that says words to its li: the words said
// close right before li, or before the comma before it ("Vine!", li va
// cridar), or que opens them after the verb.
bool GritoDicho(long li, long k) {
  if (!FormaDe(k, kVerbosDeGrito)) return false;
  const long antes = zungen::Palabra(li - 1) == "," ? li - 2 : li - 1;
  return InList(zungen::Palabra(antes), kFinesDeLoDicho) || host::EqualIgnoringCase(zungen::Palabra(k + 1), "que");
}

}  // namespace

namespace {

// The auxiliary `k` places from the cursor is of the first or the second
// person only (vaig, hem, vas), so no noun after its verb is the subject.
bool AuxiliarSinTerceraPersona(long k) {
  const auto fila = std::ranges::lower_bound(kAuxiliaresConPersona, std::string_view(PalabraDic(k)), {},
                                             &AuxiliarConPersona::forma);
  return fila != std::end(kAuxiliaresConPersona) && fila->forma == PalabraDic(k) &&
         fila->personas.find_first_of("36") == std::string_view::npos;
}

// The verbs of the senses and the mind, and of looking a body over, whose
// subject is a being: a thing after them is their object (li va veure la
// cara, li va mirar la gola), never their subject.
constexpr std::string_view kVerbosDeSujetoDeSer[] = {"admirar",  "conèixer", "entendre", "escoltar",  "estimar",
                                                     "examinar", "mirar",    "odiar",    "respectar", "veure"};
static_assert(std::ranges::is_sorted(kVerbosDeSujetoDeSer));

// A noun of a thing follows the verb `v` places from the cursor, past an
// article, and the auxiliary `aux` places from it, or the verb itself,
// tells that the noun is no subject: the verb's direct object, so its li is
// the one the thing belongs to or is done to (li vaig veure la cara, vaig
// veure-li les mans, li va veure la cara), no person that the verb takes as
// its object (li ha ajudat el llibre: the book may be the subject, and li
// the person helped).
bool CosaTras(long v, long aux) {
  if (!AuxiliarSinTerceraPersona(aux) && !FormaDe(v, kVerbosDeSujetoDeSer)) return false;
  long k = v + 1;
  if (SignoOFin(k)) return false;
  std::string nombre = PalabraDic(k);
  if (InList(nombre, kArticulosTodos)) {
    if (SignoOFin(++k)) return false;
    nombre = PalabraDic(k);
  }
  // A possessive may stand between them (li va veure el seu germà: the
  // noun is germà).
  if (InList(nombre, kPosesivos)) {
    if (SignoOFin(++k)) return false;
    nombre = PalabraDic(k);
  }
  if (const std::size_t apostrofo = nombre.find('\''); apostrofo != std::string::npos && apostrofo <= 1)
    nombre.erase(0, apostrofo + 1);
  const bool sustantivo = std::ranges::any_of(Lecturas(nombre), [](const Lectura& r) {
    return (r.part & 255) == host::PART_SUBS;
  });
  return sustantivo && !NombreDeSer(nombre);
}

}  // namespace

bool CoReLi() {
  zungl.sustfrcorr.clear();
  const long cursor = host::lspals.ipa;
  if (zungl.paldic(0) == "li" && FormaVerbal(zungl.paldic(1))) {
    // li, a verb that carries the pronouns of the verb after it, and the
    // verb of a person: li va ajudar, li vol convidar.  li before any other
    // verb is that verb's own (li agrada ajudar), and li before a verb and
    // something else is not looked at further.
    if (PortaPronombres(zungl.paldic(1)) && FormaVerbal(zungl.paldic(2)) && AnalizadoDeGrupo9(zungl.paldic(2)) &&
        !GritoDicho(0, 2) && !CosaTras(2, 1)) {
      zungl.sustfrfin = 2;
      zungl.sustfrnumpals = 3;
      PreguntaDeSintaxi();
      CoReLiAna(3);
    }
  } else if (FormaVerbal(zungl.paldic(0)) && AnalizadoDeGrupo9(zungl.paldic(0)) && !CosaTras(0, -1)) {
    // The verb of a person with li attached: ajudar-li.
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    PreguntaDeSintaxi();
    CoReLiAna(1);
  }
  // The user who keeps the words as written (the indirect reading), or
  // gives no answer, has answered the question: no error is left to
  // report, and the word's other checks go on (de ajudar-li: d'ajudar-li).
  if (zungl.sustfrcorr.empty()) return SI;
  // A host that has written the user's choice over the words (and moved the
  // cursor back to go over them again) leaves nothing to report.
  if (host::lspals.ipa != cursor) return NO;
  const std::string escrito = late.SustFrErr();
  if (host::Trim(escrito) == host::Trim(zungl.sustfrcorr) || ATravesDeLinea()) return SI;
  MarkFinding("CoReLi", host::CORR_REGLAS, zungl.sustfrfin - zungl.sustfrnumpals + 1, zungl.sustfrnumpals);
  AvisoGeneral(escrito, kMensajeSintaxi, zungl.sustfrcorr);
  return NO;
}

namespace {

// The word `k` places from the cursor, or the word after it when that one
// is a possessive (als seus fills), is a noun of a being in the plural of
// the inflections given.
bool SerPlural(long k, int flexio, int flexio_alt) {
  if (!SignoOFin(k) && InList(PalabraDic(k), kPosesivos)) ++k;
  if (SignoOFin(k)) return false;
  const std::string nombre = PalabraDic(k);
  const bool plural = std::ranges::any_of(Lecturas(nombre), [&](const Lectura& r) {
    return (r.part & 255) == host::PART_SUBS && (r.flexio == flexio || r.flexio == flexio_alt);
  });
  return plural && NombreDeSer(nombre);
}

// The adverbs that may stand between an indirect object put first and its
// pronoun (Als nens no els agrada, Als meus pares sempre els regalo llibres).
constexpr std::string_view kAdverbiosTrasObjeto[] = {"encara", "ja", "mai", "no", "només", "sempre", "també",
                                                     "tampoc"};
static_assert(std::ranges::is_sorted(kAdverbiosTrasObjeto));

// The indirect object put first, opening its clause before li: als or a
// les and a plural noun of beings, perhaps after a possessive, and perhaps
// an adverb or two of kAdverbiosTrasObjeto before li (Als nens li agrada, A
// les meves filles li vaig dir, Als nens no li agrada: els); with
// `masculino` als alone.
bool ObjetoPluralAntes(bool masculino = false) {
  long nombre = -1;
  while (nombre > -3 && !SignoOFin(nombre) && InList(PalabraDic(nombre), kAdverbiosTrasObjeto)) --nombre;
  for (long det = nombre - 1; det >= nombre - 2; --det) {
    if (det == nombre - 2 && !InList(PalabraDic(nombre - 1), kPosesivos)) break;
    if (PalabraDic(det) == "als" && SignoOFin(det - 1) && SerPlural(det + 1, host::FLX_MPLU, host::FLX_MPLUALT))
      return true;
    if (!masculino && PalabraDic(det) == "les" && PalabraDic(det - 1) == "a" && SignoOFin(det - 2) &&
        SerPlural(det + 1, host::FLX_FPLU, host::FLX_FPLUALT))
      return true;
  }
  return false;
}

// The verbs of liking and minding, whose one who likes is their indirect
// object (li agrada, els interessa), which takes no hi of a place before
// them.
constexpr std::string_view kVerbosDeGusto[] = {"agradar", "apetir", "encantar", "importar", "interessar"};
static_assert(std::ranges::is_sorted(kVerbosDeGusto));
// Of those, the ones that take a direct object of the one they interest as
// well as an indirect one.
constexpr std::string_view kVerbosDeGustoTransitivos[] = {"interessar"};
// importar, which is also bringing goods in from abroad.
constexpr std::string_view kVerbosDeImportar[] = {"importar"};
// The personal articles before a name.
constexpr std::string_view kArticulosDePersona[] = {"el", "en", "la", "na"};
static_assert(std::ranges::is_sorted(kArticulosDePersona));

// The indirect object of a person in the singular opening the clause before
// the cursor: a and a name after its personal article (A la Maria, A en
// Joan), or al and a noun of a being (Al meu pare, Al nen).
bool ObjetoSingularAntes() {
  if (!SignoOFin(-1) && !SignoOFin(-2) && !SignoOFin(-3) && PalabraDic(-3) == "a" && SignoOFin(-4) &&
      InList(PalabraDic(-2), kArticulosDePersona) &&
      VerMayuscula(zungen::Palabra(-1)) == host::TL_PRIMERAMAYUS)
    return true;
  for (long det = -2; det >= -3; --det) {
    if (det == -3 && !InList(PalabraDic(-2), kPosesivos)) break;
    if (PalabraDic(det) == "al" && SignoOFin(det - 1) && NombreDeSer(PalabraDic(-1)) &&
        std::ranges::any_of(Lecturas(PalabraDic(-1)), [](const Lectura& r) {
          return (r.part & 255) == host::PART_SUBS && r.flexio == host::FLX_MSIN;
        }))
      return true;
  }
  return false;
}

}  // namespace

bool CoReHiDativo() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1) || !FormaDe(1, kVerbosDeGusto)) return SI;
  std::string dativo;
  if (ObjetoPluralAntes())
    dativo = "els";
  else if (ObjetoSingularAntes())
    dativo = "li";
  else
    return SI;
  Proponer(0, 1, PonMayuscula(dativo, VerMayuscula(zungl.paltext(0))));  // a la Maria hi agrada: li agrada
  return AvisoRegla("CoReHiDativo");
}

namespace {

// The verbs of an amount there is, is left, is missing or is too much,
// whose quantity the partitive en takes up (de pa, no en queda).
constexpr std::string_view kVerbosDeCantidadPartitiva[] = {"faltar", "haver", "quedar", "sobrar"};
static_assert(std::ranges::is_sorted(kVerbosDeCantidadPartitiva));
// The adverbs that may stand between the topic's comma and the pronoun.
constexpr std::string_view kAdverbiosAntesDelPartitivo[] = {"encara", "ja", "no"};
static_assert(std::ranges::is_sorted(kAdverbiosAntesDelPartitivo));

// The quantifiers that may close the clause after the verb, standing for
// the quantity of the topic (de diners, n'hi ha pocs).
constexpr std::string_view kCuantificadoresDelPartitivo[] = {
    "bastant", "bastants", "cap",   "força", "gaire", "gaires", "massa", "molt", "molta", "moltes",
    "molts",   "poc",      "poca",  "pocs",  "poques", "prou",  "tant",  "tanta", "tantes", "tants"};
static_assert(std::ranges::is_sorted(kCuantificadoresDelPartitivo));

// The sentence opens with the topic of an indefinite quantity before the
// clause of the cursor: de and a noun with no article, and a comma, and at
// most two of the adverbs between it and the cursor (De pa, no hi queda).
bool TemaPartitivoAntes() {
  long k = -1;
  while (k > -3 && !SignoOFin(k) && InList(PalabraDic(k), kAdverbiosAntesDelPartitivo)) --k;
  if (!SignoOFin(k) || zungen::Palabra(k) != ",") return false;
  if (SignoOFin(k - 1) || SignoOFin(k - 2) || PalabraDic(k - 2) != "de" || !SignoOFin(k - 3)) return false;
  return TieneLectura(PalabraDic(k - 1), host::PART_SUBS);
}

}  // namespace

bool CoReHiPartitivo() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1) || !FormaDe(1, kVerbosDeCantidadPartitiva)) return SI;
  // The verb's object is the pronoun: the clause closes after the verb or
  // after a quantifier of it (De fet, hi ha molts problemes keeps hi).
  if (!SignoOFin(2) && (!InList(PalabraDic(2), kCuantificadoresDelPartitivo) || !SignoOFin(3))) return SI;
  // n'hi, with the partitive already elided onto it, stays.
  if (!host::Trim(zungl.infcomplact.pre).empty() || !TemaPartitivoAntes()) return SI;
  // hi of haver stays beside the partitive (n'hi ha); before another verb
  // en takes its place, written so before a consonant (no en queda).
  const std::string verbo = host::LCase(zungl.paltext(1));
  std::string partitivo;
  if (FormaDe(1, std::span<const std::string_view>(kVerbosDeCantidadPartitiva).subspan(1, 1)))
    partitivo = "n'hi";
  else if (!verbo.empty() && std::string_view("aeiouàèéíòóúh").find(verbo[0]) == std::string_view::npos)
    partitivo = "en";
  else
    return SI;
  Proponer(0, 1, PonMayuscula(partitivo, VerMayuscula(zungl.paltext(0))));
  return AvisoRegla("CoReHiPartitivo");
}

namespace {

// The words after which se, with no verb after it, is saber's sé written
// without its accent (no se, jo no ho se).
constexpr std::string_view kAntesDeSe[] = {"ho", "jo", "no"};
static_assert(std::ranges::is_sorted(kAntesDeSe));

// The words after sé that no weak pronoun goes before: the interrogatives
// and prepositions of what is not known (no se per què, no se on és).
constexpr std::string_view kTrasSe[] = {"com", "de", "on", "per", "quan", "quant", "quin", "quina", "quines",
                                        "quins", "res"};
static_assert(std::ranges::is_sorted(kTrasSe));

// The interrogatives that a preposition a brings after sé (no se a quina
// hora, no se a qui): an a before a verb may be the auxiliary ha written
// without its h (se a fet: s'ha fet).
constexpr std::string_view kInterrogativosTrasA[] = {"on", "qui", "quin", "quina", "quines", "quins", "què"};
static_assert(std::ranges::is_sorted(kInterrogativosTrasA));

// The current word is se after no, ho or jo, closing its clause or before
// a word that no weak pronoun stands before.
bool SeSinVerbo() {
  if (zungl.paltext(0) != "se" || SignoOFin(-1) || !InList(host::LCase(zungl.paltext(-1)), kAntesDeSe)) return false;
  if (SignoOFin(1) || InList(host::LCase(zungl.paltext(1)), kTrasSe)) return true;
  return host::LCase(zungl.paltext(1)) == "a" && !SignoOFin(2) &&
         InList(host::LCase(TextoEn(2)), kInterrogativosTrasA);
}

// The auxiliary that the full reflexive me, te or se before a participle
// has lost, in the pronoun's person (te equivocat: t'has equivocat; me
// oblidat: m'he oblidat; se acabat: s'ha acabat).
struct AuxiliarDelPronombre {
  std::string_view pronombre, auxiliar;
};
constexpr AuxiliarDelPronombre kAuxiliaresDelPronombre[] = {{"me", "he"}, {"se", "ha"}, {"te", "has"}};
static_assert(std::ranges::is_sorted(kAuxiliaresDelPronombre, {}, &AuxiliarDelPronombre::pronombre));

// Every reading of `pal` as a verb form is a participle (equivocat; not
// fet, also the noun, nor acabada... which are no verb forms but
// participles all the same).
bool SoloParticipio(const std::string& pal) {
  if (!EsParticipio(pal)) return false;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO || l.modelo[0] == 0) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (!host::UCase(l.pers[i]).starts_with(host::VB_PRT)) return false;
  return true;
}

}  // namespace

bool CoReLiPlural() {
  InicioRegla();
  if (EnTraduccion() || !host::EqualIgnoringCase(zungl.paltext(0), "li") || SignoOFin(1)) return SI;
  long k = 1;
  const std::string auxiliar = PalabraDic(k);
  if (InList(auxiliar, kPastAuxiliaries) ||
      std::ranges::binary_search(kAuxiliaresConPersona, auxiliar, {}, &AuxiliarConPersona::forma))
    ++k;
  if (SignoOFin(k) || !EsFormaVerbal(PalabraDic(k))) return SI;
  ++k;
  // The direct object may come first, an article and its noun (li vaig
  // donar les claus als veïns).
  if (!SignoOFin(k) && !SignoOFin(k + 1) && InList(PalabraDic(k), kArticulosTodos) &&
      EsClase(PalabraDic(k + 1), host::PART_SUBS) && (PalabraDic(k + 2) == "als" || PalabraDic(k + 2) == "a"))
    k += 2;
  const bool plural = (PalabraDic(k) == "als" && SerPlural(k + 1, host::FLX_MPLU, host::FLX_MPLUALT)) ||
                      (PalabraDic(k) == "a" && PalabraDic(k + 1) == "les" &&
                       SerPlural(k + 2, host::FLX_FPLU, host::FLX_FPLUALT)) ||
                      (PalabraDic(k) == "a" && (PalabraDic(k + 1) == "ells" || PalabraDic(k + 1) == "elles")) ||
                      ObjetoPluralAntes();
  if (!plural) return SI;
  // li vaig dir als nens, li he dit a ells: els
  Proponer(0, 1, PonMayuscula("els", VerMayuscula(zungl.paltext(0))));
  return AvisoRegla("CoReLiPlural");
}

bool CoReElPlural() {
  InicioRegla();
  if (EnTraduccion() || !host::EqualIgnoringCase(zungl.paltext(0), "el") || SignoOFin(1)) return SI;
  // Before a verb, not before a noun the article goes with (als nens el
  // pare els renya): an auxiliary, or a verb form of no noun nor adjective.
  const std::string verbo = PalabraDic(1);
  const bool auxiliar = InList(verbo, kPastAuxiliaries) ||
                        std::ranges::binary_search(kAuxiliaresConPersona, verbo, {}, &AuxiliarConPersona::forma);
  if (!auxiliar && (!EsFormaVerbal(verbo) || TieneLectura(verbo, host::PART_SUBS) ||
                    TieneLectura(verbo, host::PART_ADJ) || TieneLectura(verbo, host::PART_SUBSADJ)))
    return SI;
  if (!ObjetoPluralAntes(true)) return SI;
  Proponer(0, 1, PonMayuscula("els", VerMayuscula(zungl.paltext(0))));  // als nens els va fer riure
  return AvisoRegla("CoReElPlural");
}

// The word is an infinitive (a question on the analysis FormaVerbal left).
bool Infinitivo(std::string_view pal) {
  return FormaVerbal(pal) && late.TrVerTipoVbVal(pal, 0, host::VB_INF, "", "", SI, 0, 0, host::TIPOVB_COMPR) == SI;
}

// te before a number or a quantity is tenir without its accent (te deu
// anys, te molts amics, te dos fills: té), also where the word could be read
// as a verb form (deu, of deure), unless an infinitive follows it (te deu
// agradar: et deu agradar).  So is te before an adverb that is no verb form
// (te poc temps, te sempre raó; not te encara, of encarar): a weak pronoun
// stands right before its verb.  After a word that goes before a noun, te
// is the noun (un te molt calent, amb te), and so after a verb of which the
// tea is the object (prenc te cada matí, beu te molt sovint): no finding.
enum class TeAntesDeCantidad { kNo, kNombre, kVerbo };
constexpr std::string_view kVerbosDelTe[] = {"beure", "comprar", "demanar", "fer", "preferir", "prendre", "preparar",
                                             "servir", "voler"};
static_assert(std::ranges::is_sorted(kVerbosDelTe));
// The articles that may follow tenir and not the pronoun te, which only a
// pronoun or a verb follows.
constexpr std::string_view kArticulosTrasTe[] = {"el", "els", "la", "les", "un", "una"};
static_assert(std::ranges::is_sorted(kArticulosTrasTe));
// The weak pronouns written apart that go before tenir and never before
// the pronoun te (no la te: no la té).
constexpr std::string_view kPronombresAntesDeTenir[] = {"els", "hi", "ho", "la", "les", "li"};
static_assert(std::ranges::is_sorted(kPronombresAntesDeTenir));
bool CantidadOAdverbio(std::string_view pal) {
  return TieneLectura(pal, host::PART_DET) || (TieneLectura(pal, host::PART_ADV) && !FormaVerbal(pal));
}
// te before que and an infinitive is the Spanish tener que with tenir
// unaccented (te que venir): no weak pronoun goes before que.  After a word
// that goes before a noun te is the noun (un te que prendre).
bool TeQueAntesDeInfinitivo() {
  return zungl.paldic(0) == "te" && zungl.paldic(1) == "que" && !SignoOFin(2) && Infinitivo(zungl.paldic(2)) &&
         !VaAntesDeNombre(zungl.paldic(-1));
}
TeAntesDeCantidad LeerTeAntesDeCantidad() {
  // que, also an adverb, is left to TeQueAntesDeInfinitivo: before any
  // other word te que is the noun and a comparison (més te que cafè).
  if (zungl.paldic(0) != "te" || zungl.paldic(1) == "que" || !CantidadOAdverbio(zungl.paldic(1)))
    return TeAntesDeCantidad::kNo;
  // Before no te is the noun put first (te no en vull, cafè sí, te no):
  // no goes before the verb it denies, so tenir would follow it.
  if (VaAntesDeNombre(zungl.paldic(-1)) || (!SignoOFin(-1) && FormaDe(-1, kVerbosDelTe)) || zungl.paldic(1) == "no")
    return TeAntesDeCantidad::kNombre;
  return Infinitivo(zungl.paldic(2)) ? TeAntesDeCantidad::kNo : TeAntesDeCantidad::kVerbo;
}

// anar at `k` after the auxiliary of the past at k - 1, or anat after haver
// (van anar, han anat), the auxiliary perhaps carrying an elided pronoun
// (s'han anat): the auxiliary's row, which tells the person; nullptr
// otherwise, and where en is there already, elided onto the auxiliary (se
// n'han anat), or a and an infinitive, or a gerund, after it may be the
// verb the pronoun goes with (em vaig anar a dutxar, es van anar fent
// grans).
const AuxiliarConPersona* AuxiliarDeAnar(long k) {
  if (SignoOFin(k) || SignoOFin(k - 1)) return nullptr;
  const std::string forma = host::LCase(TextoEn(k));
  if (forma != "anar" && forma != "anat") return nullptr;
  std::string aux = host::LCase(TextoEn(k - 1));
  if (aux.starts_with("n'")) return nullptr;
  if (aux.size() > 2 && aux[1] == '\'') aux.erase(0, 2);
  const auto fila = std::ranges::lower_bound(kAuxiliaresConPersona, aux, {}, &AuxiliarConPersona::forma);
  if (fila == std::end(kAuxiliaresConPersona) || fila->forma != aux) return nullptr;
  if (aux.starts_with('h') != (forma == "anat")) return nullptr;
  if (!SignoOFin(k + 1)) {
    const std::string seguent = PalabraDic(k + 1);
    if (seguent == "a" && !SignoOFin(k + 2) && Infinitivo(PalabraDic(k + 2))) return nullptr;
    if (FormaVerbal(seguent) &&
        late.TrVerTipoVbVal(seguent, 0, host::VB_GER, "", "", SI, 0, 0, host::TIPOVB_COMPR) == SI)
      return nullptr;
  }
  return &*fila;
}

bool TeDeTenirAnteNombreVerbal(long k) {
  if (EnTraduccion() || SignoOFin(k) || SignoOFin(k + 1) || PalabraDic(k) != "te" || !SujetoDeTercera(k - 1))
    return false;
  const std::string siguiente = PalabraDic(k + 1);
  if (!EsClase(siguiente, host::PART_SUBS) || !FormaVerbal(siguiente)) return false;
  const std::string personas = PersonasDeForma(siguiente);
  return !personas.empty() && personas.find_first_of("36") == std::string::npos;
}

bool PlenoDeAnarSinEn(long k) {
  if (EnTraduccion() || SignoOFin(k)) return false;
  const AuxiliarConPersona* fila = AuxiliarDeAnar(k + 2);
  return fila != nullptr && ReflexivoPlenoDeAnar(host::LCase(TextoEn(k)), fila->personas) != nullptr;
}

namespace {

// The verbs of what befalls a person unwilled, said with se and the
// person's pronoun before them and their subject after them (se'm va
// oblidar la clau, se'ns ha acabat el pa), by infinitive and participle.
constexpr std::string_view kVerbosDeAccidente[] = {
    "acabar",  "acabat",    "acudir", "acudit", "cremar",   "cremat",   "escapar", "escapat",   "espatllar",
    "espatllat", "morir",   "mort",   "oblidar", "oblidat", "ocorregut", "ocórrer", "perdre",   "perdut",
    "trencar", "trencat"};
static_assert(std::ranges::is_sorted(kVerbosDeAccidente));

// The datives that se takes written onto it (se'm, se'ns) and apart (se
// li, se us).
constexpr std::string_view kSeConDativo[] = {"se'ls", "se'm", "se'ns", "se't"};
static_assert(std::ranges::is_sorted(kSeConDativo));
constexpr std::string_view kDativosTrasSe[] = {"li", "us"};
static_assert(std::ranges::is_sorted(kDativosTrasSe));

// The auxiliaries in the third person singular, with the dative elided
// onto them or not, and their plural; after va the infinitive follows, after
// the others the participle.
struct AuxiliarEnPlural {
  std::string_view forma;
  std::string_view plural;
};
constexpr AuxiliarEnPlural kAuxiliaresEnPlural[] = {
    {"ha", "han"},       {"havia", "havien"},     {"m'ha", "m'han"}, {"m'havia", "m'havien"},
    {"t'ha", "t'han"},   {"t'havia", "t'havien"}, {"va", "van"}};
static_assert(std::ranges::is_sorted(kAuxiliaresEnPlural, {}, &AuxiliarEnPlural::forma));

// The articles that open a plural subject.
constexpr std::string_view kArticulosPlurales[] = {"els", "les", "unes", "uns"};
static_assert(std::ranges::is_sorted(kArticulosPlurales));

// se and a dative at the cursor, one of kVerbosDeAccidente in a compound
// tense or the periphrastic past of the third person singular, and a plural
// subject after it opened by its article: the position of the auxiliary
// after the cursor, which agrees with that subject (se'm va oblidar les
// claus: van; se li ha trencat les ulleres: han); 0 when it is not so.
long AuxiliarAntesDeSujetoPlural() {
  const std::string pron = host::LCase(zungl.paltext(0));
  long k = 1;
  if (!InList(pron, kSeConDativo)) {
    if (pron != "se" || SignoOFin(1)) return 0;
    // The dative apart, or elided onto the auxiliary (se m'ha trencat).
    if (InList(host::LCase(zungl.paltext(1)), kDativosTrasSe)) k = 2;
  }
  for (long j = k; j <= k + 3; ++j)
    if (SignoOFin(j)) return 0;
  const std::string aux(zungl.paltext(k));
  const auto fila = std::ranges::lower_bound(kAuxiliaresEnPlural, aux, {}, &AuxiliarEnPlural::forma);
  if (fila == std::end(kAuxiliaresEnPlural) || fila->forma != aux) return 0;
  // One dative: onto se, after it, or onto the auxiliary (se m'ha).
  const bool dativo_en_aux = aux.find('\'') != std::string::npos;
  if ((pron != "se") + (k == 2) + dativo_en_aux != 1) return 0;
  // The participles of the list end in t, its infinitives in r or re.
  const std::string verbo = PalabraDic(k + 1);
  if (!InList(verbo, kVerbosDeAccidente) || (aux == "va") == verbo.ends_with('t')) return 0;
  if (!InList(host::LCase(zungen::PalabraEnLista(k + 2)), kArticulosPlurales)) return 0;
  Proponer(static_cast<int>(k), 1, std::string(fila->plural));
  return k;
}

}  // namespace

bool CoReMeTeSe() {
  InicioRegla();
  if (AuxiliarAntesDeSujetoPlural() != 0) return AvisoRegla("CoReMeTeSe", {}, kMensajeConcordanca);
  if (zungl.paltext(0).find('\'') != std::string::npos || zungl.paltext(1).find('\'') != std::string::npos)
    return SI;  // m'agrada, se'n va: the pronoun has its form
  if (CapitalesTrasMinusculas(0)) return SI;  // document d'entrada Troff ME: a name, no pronoun
  // A pronoun before it makes a group with it that the tables hold (me se
  // va: se'm va): the check of the group before the verb reports it whole.
  if (!SignoOFin(-1) && !SignoOFin(1) &&
      BuscaPron(host::LCase(zungl.paltext(-1)) + " " + zungl.paldic(0),
                PronPosition("a", host::LCase(zungl.paltext(1)))) != host::PR_NO)
    return SI;
  // te right after a weak pronoun written apart, closing its clause or
  // before what is no verb form, is tenir without its accent (si algú no la
  // te, no les te mai: té): the pronoun te goes before the others (te la
  // dono), never after them.  Asked before the checks of a word that goes
  // before a noun, as la and les do.  A participle after it may have lost
  // the auxiliary (ho te dit: t'ho he dit), and la, les or els opening the
  // sentence or after a preposition may be the article of a noun te is
  // taken for (la te verda).
  if (zungl.paldic(0) == "te" && !EnTraduccion() && !SignoOFin(-1) &&
      InList(host::LCase(zungl.paltext(-1)), kPronombresAntesDeTenir) &&
      (SignoOFin(1) || !FormaVerbal(zungl.paldic(1))) &&
      (SignoOFin(1) || (!SignoOFin(-2) && !TieneLectura(PalabraDic(-2), host::PART_PREP)))) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = "té";
    return Avisar("CoReMeTeSe", PonMayuscula(zungl.sustfrcorr, zungl.infcomplact.tipoletra));
  }
  // The run holds the word after té, which the weak-pronoun check would
  // read as its verb.
  switch (LeerTeAntesDeCantidad()) {
    case TeAntesDeCantidad::kNombre:
      return SI;
    case TeAntesDeCantidad::kVerbo:
      zungl.sustfrfin = 1;
      zungl.sustfrnumpals = 2;
      zungl.sustfrcorr = "té " + zungl.paltext(1);
      return Avisar("CoReMeTeSe", PonMayuscula(zungl.sustfrcorr, zungl.infcomplact.tipoletra));
    case TeAntesDeCantidad::kNo:
      break;
  }
  if (TeQueAntesDeInfinitivo()) {
    // te que fer: tenir without its accent, in the Spanish tener que; what
    // is due is haver de, what has to do with something té a veure amb.
    const bool veure_amb = zungl.paldic(2) == "veure" && host::EqualIgnoringCase(zungen::PalabraEnLista(3), "amb");
    zungl.sustfrfin = 1;
    zungl.sustfrnumpals = 2;
    zungl.sustfrcorr = veure_amb ? "té a" : "ha de";
    return Avisar("CoReMeTeSe", PonMayuscula(zungl.sustfrcorr, zungl.infcomplact.tipoletra));
  }
  // After a word that goes before a noun, te is the noun (un te calent,
  // amb te), and so after the interrogative quin, which agrees with it
  // (quin te vols?, which tea): no finding.  quina, quins, quines agree
  // with no te and leave the pronoun (quina te sembla millor?).
  if (zungl.paldic(0) == "te" && (VaAntesDeNombre(zungl.paldic(-1)) || QuinEn(-1))) return SI;
  // te closing its clause after a noun is tenir without its accent (quin
  // preu te?: té): no weak pronoun ends a clause, and te, the tea, would
  // follow a determiner, a preposition or a verb (vull te).
  if (zungl.paldic(0) == "te" && !EnTraduccion() && SignoOFin(1) && !SignoOFin(-1) && NombreAntes()) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = "té";
    return Avisar("CoReMeTeSe", PonMayuscula(zungl.sustfrcorr, zungl.infcomplact.tipoletra));
  }
  // te after a noun of beings or a subject pronoun of its person, or after
  // no, and before a noun that is no verb form is tenir without its accent
  // (si algun alumne te al·lèrgies, ella no te temps: té): a weak pronoun
  // goes before a verb, and te, the tea, after a noun would need a
  // preposition (una tassa de te).
  if (zungl.paldic(0) == "te" && !EnTraduccion() && !SignoOFin(1) && SujetoDeTeAntes() &&
      !FormaVerbal(zungl.paldic(1)) && EsClase(zungl.paldic(1), host::PART_SUBS)) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = "té";
    return Avisar("CoReMeTeSe", zungl.sustfrcorr);
  }
  // te after an indefinite pronoun or a subject pronoun of the third person
  // that opens its clause, before a noun that is also a verb form of none of
  // the third persons, is tenir without its accent (si algú te dubtes: té):
  // the pronoun et would have that verb disagree with its subject.
  if (TeDeTenirAnteNombreVerbal(0)) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = "té";
    return Avisar("CoReMeTeSe", zungl.sustfrcorr);
  }
  // te before an article and a noun that is no verb form is tenir without
  // its accent (i te les orelles llargues, te un gos: té): a weak pronoun
  // and any pronoun after it go before a verb.
  if (zungl.paldic(0) == "te" && !EnTraduccion() && !SignoOFin(-1) && !SignoOFin(1) && !SignoOFin(2) &&
      InList(host::LCase(zungl.paltext(1)), kArticulosTrasTe) && !VaAntesDeNombre(zungl.paldic(-1)) &&
      !FormaDe(-1, kVerbosDelTe) && zungl.paltext(2) == zungl.paldic(2) && !FormaVerbal(zungl.paldic(2)) &&
      EsClase(zungl.paldic(2), host::PART_SUBS)) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = "té";
    return Avisar("CoReMeTeSe", zungl.sustfrcorr);
  }
  // te before a participle and an infinitive is tenir without its accent
  // (l'empresa te previst obrir: té previst; te pensat venir: té pensat): a
  // weak pronoun needs the auxiliary before a participle (t'he vist).
  if (zungl.paldic(0) == "te" && !SignoOFin(1) && !SignoOFin(2) && EsParticipio(zungl.paldic(1)) &&
      !Infinitivo(zungl.paldic(1)) && Infinitivo(zungl.paldic(2))) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = "té";
    return Avisar("CoReMeTeSe", PonMayuscula(zungl.sustfrcorr, zungl.infcomplact.tipoletra));
  }
  // te before an adjective whose only verb readings have no person (calent,
  // also the gerund of caldre) is tenir without its accent (Te calent el
  // cafè: Té calent): no weak pronoun stands before a gerund.
  if (zungl.paldic(0) == "te" && !EnTraduccion() && !SignoOFin(1) && zungl.paltext(1) == zungl.paldic(1) &&
      (TieneLectura(zungl.paldic(1), host::PART_ADJ) || TieneLectura(zungl.paldic(1), host::PART_SUBSADJ)) &&
      FormaVerbal(zungl.paldic(1)) && PersonasDeForma(zungl.paldic(1)).empty() && !Infinitivo(zungl.paldic(1)) &&
      !EsParticipio(zungl.paldic(1))) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = "té";
    return Avisar("CoReMeTeSe", PonMayuscula(zungl.sustfrcorr, zungl.infcomplact.tipoletra));
  }
  // se with no verb after it, closing its clause or before what is not
  // known, is saber's sé (no se., no se per què: no sé).
  if (!EnTraduccion() && SeSinVerbo()) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = "sé";
    return Avisar("CoReMeTeSe", zungl.sustfrcorr);
  }
  if (!FormaVerbal(zungl.paldic(1))) return SI;
  const std::string& pronombre = zungl.paldic(0);
  const std::string& verbo = zungl.paldic(1);
  const std::string& escrito = zungl.paltext(1);
  // No weak pronoun goes before an infinitive (nedar-se): "se" there is the
  // verb saber without its accent (no se nedar: no sé nedar).
  if (pronombre == "se" && Infinitivo(verbo)) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = "sé";
    return Avisar("CoReMeTeSe", PonMayuscula(zungl.sustfrcorr, zungl.infcomplact.tipoletra));
  }
  const bool elide = !verbo.empty() && kVocalesElision.find(verbo.front()) != std::string_view::npos;
  if (!elide && pronombre == "se" && (verbo.starts_with('s') || verbo.starts_with("ce") || verbo.starts_with("ci")))
    return SI;  // se sap, se cerca: es would join the s
  if (SeDeTantSeVal(0)) return SI;
  // The Valencian and the Balearic norms write the full forms before a
  // consonant too (me digues, te pentines, se posava): only the elision is
  // due there.
  if (!elide && FormasPlenasAnteConsonante()) return SI;
  // me, te or se before an auxiliary of its person and anar lacks en as
  // well (me vaig anar: me'n vaig anar): the check of anar reports the group
  // whole.
  if (PlenoDeAnarSinEn(0)) return SI;
  const char inicial = pronombre.empty() ? 'e' : pronombre.front();
  zungl.sustfrfin = 1;
  zungl.sustfrnumpals = 2;
  // No weak pronoun goes before a participle alone: the auxiliary is lost
  // (crec que te equivocat: t'has equivocat), which takes the elided
  // pronoun.
  if (const auto aux = std::ranges::find(kAuxiliaresDelPronombre, pronombre, &AuxiliarDelPronombre::pronombre);
      aux != std::end(kAuxiliaresDelPronombre) && !EnTraduccion() && SoloParticipio(verbo)) {
    zungl.sustfrcorr = std::string{inicial, '\''} + std::string(aux->auxiliar) + " " + escrito;
    return Avisar("CoReMeTeSe", PonMayuscula(zungl.sustfrcorr, zungl.infcomplact.tipoletra));
  }
  // m'obre, or em fa: the pronoun elided against the verb or in full before it.
  std::string corr = elide ? std::string{inicial, '\''} : std::string{'e', inicial, ' '};
  corr += escrito;
  zungl.sustfrcorr = std::move(corr);
  return Avisar("CoReMeTeSe", PonMayuscula(zungl.sustfrcorr, zungl.infcomplact.tipoletra));
}

namespace {

// The numerals and quantifiers that stand alone for a noun left out, after
// a verb of having, wanting or taking, which en then stands for before the
// verb (en tinc dos, no en vull cap, en vaig comprar molts).
constexpr std::string_view kCantidadesSinNombre[] = {
    "algunes", "alguns", "bastants", "cap",  "cinc",   "deu",    "diverses", "diversos", "dos",
    "dues",    "moltes", "molts",    "pocs", "poques", "quatre", "sis",      "tantes",   "tants",
    "tres",    "un",     "una",      "vint"};
static_assert(std::ranges::is_sorted(kCantidadesSinNombre));
// The letters that en elides before (n'he comprat dos, n'agafo un).
constexpr std::string_view kVocalesDeElision = "aeiouh\xe0\xe8\xe9\xed\xf2\xf3\xfa";

}  // namespace

bool CoReEnPartitivo(std::string_view pvb) {
  InicioRegla();
  // A quantity alone closing the clause after the verb: the noun it counts
  // is left out, and en stands for it before the verb, or before the
  // auxiliary of its past (Sí, tinc dos: en tinc dos; vaig comprar tres: en
  // vaig comprar tres; no tinc cap: no en tinc cap).
  if (EnTraduccion() || SignoOFin(1) || !SignoOFin(2)) return SI;
  if (TextoEn(2) == ":") return SI;  // the things counted named after it (tinc tres: pomes, peres)
  const std::string cantidad = PalabraDic(1);
  if (TextoEn(1) != cantidad || (!InList(cantidad, kCantidadesSinNombre) && !EsCifra(cantidad))) return SI;
  const std::string persona = host::UCase(PersonaSimple(pvb));
  if (persona.empty() || persona.starts_with(host::VB_IMP)) return SI;  // an order's pronouns go after it
  long v = 0;
  if (host::IsNonFinitePerson(persona)) {
    if (!persona.starts_with(host::VB_INF) || SignoOFin(-1) ||
        !InList(host::LCase(zungl.paltext(-1)), kPastAuxiliaries))
      return SI;
    v = -1;
  } else if (SignoOFin(-1)) {
    // At the head of the sentence a form that is also an order's is the
    // order, whose en goes after it (Agafa dos: agafa'n dos).
    VbLecturas l;
    if (CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(0), l) == SI)
      for (int r = 0; r < host::VB_NTREP && l.modelo[r] != 0; ++r)
        if (host::UCase(l.pers[r]).starts_with(host::VB_IMP)) return SI;
  }
  // A weak pronoun before it, or on it, is the object already (els tinc
  // tots, n'hi ha tres, tinc-ne dos), and so is en elided onto me, te or se
  // (me'n vaig menjar dos, se'n va endur tres).
  if (!SignoOFin(v - 1) &&
      (PronombreDebil(PalabraDic(v - 1)) || host::LCase(TextoEn(v - 1)).ends_with("'n")))
    return SI;
  std::string corr;
  for (long k = v; k <= 1; ++k) {
    const std::string escrito = TextoEn(k);
    if (escrito.find_first_of("-'") != std::string::npos) return SI;
    corr += (corr.empty() ? "" : " ") + host::LCase(escrito);
  }
  const bool elide = kVocalesDeElision.find(corr.front()) != std::string_view::npos;
  corr = (elide ? "n'" : "en ") + corr;
  Proponer(1, static_cast<int>(2 - v), PonMayuscula(corr, VerMayuscula(zungl.paltext(v))));
  return AvisoRegla("CoReEnPartitivo");
}

bool CoReFaltaEn(std::string_view pvb) {
  InicioRegla();
  if (EnTraduccion() || !SinComplementoDespues()) return SI;
  // The form that tells the person: the verb itself, or the auxiliary
  // before its infinitive or participle.
  const std::string persona = host::UCase(PersonaSimple(pvb));
  long v = 0;
  std::string personas;
  if (persona.starts_with(host::VB_IMP)) return SI;  // its pronouns go after it
  if (!persona.empty() && !host::IsNonFinitePerson(persona)) {
    personas = persona.substr(persona.size() - 1);
  } else {
    std::string aux = host::LCase(zungl.paltext(-1));
    if (aux.size() > 2 && aux[1] == '\'') aux.erase(0, 2);
    const auto fila = std::ranges::lower_bound(kAuxiliaresConPersona, aux, {}, &AuxiliarConPersona::forma);
    if (fila == std::end(kAuxiliaresConPersona) || fila->forma != aux) return SI;
    v = -1;
    personas = fila->personas;
  }
  bool elidido = false;
  const ReflexivoConEn* r = ReflexivoDelVerbo(v, personas, elidido);
  if (r == nullptr) return SI;
  // A relative before the pronoun carries the complement (l'error del qual
  // em vaig adonar).
  if (RelativoDeComplementoAntes(elidido ? v : v - 1)) return SI;
  const std::string& verbo = zungl.paltext(v);
  std::string corr;
  int palabras = 0;
  if (elidido) {
    corr = PonMayuscula(r->ante_vocal, VerMayuscula(verbo)) + verbo.substr(2);  // m'adono -> me n'adono
    palabras = 1;
  } else {
    const std::string& pronombre = zungl.paltext(v - 1);
    const bool vocal = !verbo.empty() && kVocalesElision.find(host::LCaseChar(verbo.front())) != std::string_view::npos;
    const std::string grupo = PonMayuscula(vocal ? r->ante_vocal : r->ante_consonante, VerMayuscula(pronombre));
    corr = grupo + (grupo.ends_with('\'') ? "" : " ") + verbo;  // em recordo -> me'n recordo
    palabras = 2;
  }
  if (v == -1) corr += " " + zungl.paltext(0);
  Proponer(0, palabras - static_cast<int>(v), corr);
  return AvisoRegla("CoReFaltaEn");
}

// The personal articles before a name (a la Maria, a en Joan, a na Joana).
constexpr std::string_view kArticulosPersonalesTrasA[] = {"el", "en", "la", "na"};
static_assert(std::ranges::is_sorted(kArticulosPersonalesTrasA));

bool CoReLaLesDativo() {
  InicioRegla();
  if (EnTraduccion()) return SI;
  const std::string pronombre = host::LCase(zungl.paltext(0));
  const std::string_view dativo = pronombre == "la" || pronombre == "el" ? "li" : pronombre == "les" ? "els" : "";
  if (dativo.empty() || SignoOFin(1)) return SI;
  // The verb, after the auxiliary of its past or compound tense (les vaig
  // dir, les he dit); alone, a form that is also a noun or an adjective
  // of the article's gender and number may be one after the article (la
  // pregunta que, les respostes que), one of another none (les dic que:
  // el dic, the dike).
  const std::string aux = host::LCase(zungl.paltext(1));
  const bool auxiliar = InList(aux, kPastAuxiliaries) ||
                        std::ranges::binary_search(kAuxiliaresConPersona, aux, {}, &AuxiliarConPersona::forma);
  const long v = auxiliar ? 2 : 1;
  if (SignoOFin(v)) return SI;
  // el stands for the one called too (el vaig trucar: li); beside a verb of
  // saying it is what is said, the neuter ho of Spanish lo.  The forms of
  // trucar and telefonar begin as their infinitives (truco, truqui,
  // telefono): no other word after the article el is analysed.
  // fer before a noun of kNombresDeFerDativo that closes its clause or
  // takes a complement or an infinitive (no la fa cas: li fa cas; el fa por
  // sortir: li fa por),
  // whatever the pronoun's gender.
  if (!SignoOFin(v + 1) && InList(PalabraDic(v + 1), kNombresDeFerDativo) &&
      (SignoOFin(v + 2) || InList(PalabraDic(v + 2), kTrasFerDativo) || late.TrEsVbValInf(PalabraDic(v + 2)) == SI) &&
      FormaDe(v, kFer)) {
    Proponer(0, 1, PonMayuscula(dativo, zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReLaLesDativo");
  }
  const bool el = pronombre == "el";
  if (el && std::ranges::none_of(kVerbosDeLlamar, [v](std::string_view inf) {
        return PalabraDic(v).starts_with(inf.substr(0, 3));
      }))
    return SI;
  // trucar and telefonar take the one called as their indirect object
  // alone, no que after them (la vaig trucar: li vaig trucar).
  const bool de_llamar = FormaDe(v, kVerbosDeLlamar);
  if (el && !de_llamar) return SI;
  // The verbs of liking and minding take the one who likes as their
  // indirect object, with no que after them (les agrada jugar: els agrada);
  // interessar takes either object (la interessa, li interessa), and
  // importar before de is the verb of bringing goods in (les importa de la
  // Xina), whose object la and les are.
  const bool de_gusto = !el && FormaDe(v, kVerbosDeGusto) && !FormaDe(v, kVerbosDeGustoTransitivos) &&
                        !(FormaDe(v, kVerbosDeImportar) && !SignoOFin(v + 1) && PalabraDic(v + 1).starts_with("de"));
  if (!de_llamar && !de_gusto && !FormaDe(v, kVerbosDeDecir)) return SI;
  // The one told may be named again after the verb, by a and a name with
  // its capital, perhaps after its personal article (la dic a la Maria
  // que: li dic).
  long que = v + 1;
  if (!de_llamar && !de_gusto && PalabraDic(que) == "a") {
    const long nombre = InList(PalabraDic(que + 1), kArticulosPersonalesTrasA) ? que + 2 : que + 1;
    const std::string escrito = nombre <= 2 ? zungl.paltext(nombre) : zungen::Palabra(nombre);
    if (SignoOFin(nombre) || VerMayuscula(escrito) != host::TL_PRIMERAMAYUS) return SI;
    que = nombre + 1;
  }
  if (!de_llamar && !de_gusto && (SignoOFin(que) || PalabraDic(que) != "que")) return SI;
  const bool plural = pronombre == "les";
  if (!auxiliar && std::ranges::any_of(Lecturas(PalabraDic(v)), [plural, el](const Lectura& r) {
        if ((r.part & 255) == host::PART_VERB) return false;
        if (r.flexio == host::FLX_NO) return true;
        if (el) return r.flexio == host::FLX_MSIN;  // el truc
        return plural ? r.flexio == host::FLX_FPLU || r.flexio == host::FLX_FPLUALT : r.flexio == host::FLX_FSIN;
      }))
    return SI;
  Proponer(0, 1, PonMayuscula(dativo, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReLaLesDativo");
}

namespace {

// Beside the verbs of an indirect object of their class (dir, donar,
// agradar), the verbs after whose participle les may be the Spanish indirect
// object (les he trucat: els he trucat; les ha passat: els ha passat), not
// the object the participle agrees with.
constexpr std::string_view kVerbosDeLesDativo[] = {"anar",   "bastar",    "caure", "costar",    "demanar",
                                                   "faltar", "passar",    "preguntar", "quedar", "sobrar",
                                                   "sortir", "telefonar", "tocar", "trucar",    "venir"};
static_assert(std::ranges::is_sorted(kVerbosDeLesDativo));

// The masculine singular participle codes of the two models, and the
// feminine plural ones.
constexpr std::string_view kParticipioMasculino = "PART1";
constexpr std::string_view kParticipioFemeninoPlural = "PART4";

}  // namespace

bool CoReParticipioLes() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1) || SignoOFin(2) || !FormaDe(1, kHaver)) return SI;
  // The participle closes its clause, perhaps after an adverb: no infinitive
  // (les he fet venir) nor object (les he donat un regal) follows it.
  const long fin = !SignoOFin(3) && EsClase(PalabraDic(3), host::PART_ADV) ? 4 : 3;
  if (!SignoOFin(fin)) return SI;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, PalabraDic(2), l) == NO) return SI;
  std::string infinitivo;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string pers = host::UCase(l.pers[i]);
    if (!pers.starts_with(host::VB_PRT)) continue;
    if (!pers.starts_with(kParticipioMasculino)) return SI;  // enviades, already agreeing
    infinitivo = host::LCase(l.raiz[i] + l.terminf[i]);
  }
  if (infinitivo.empty() || InList(infinitivo, kVerbosDeLesDativo)) return SI;
  late.TrVerTipoVbVal(PalabraDic(2), 0, "", "", "", false, 0, 0, host::TIPOVB_INICIAR);
  if (late.TrVerTipoVbVal(PalabraDic(2), 0, "", "", "", false, host::VB_GR3_MASK, host::VB_GR3 * host::VB_OP2,
                          host::TIPOVB_COMPR) == SI)
    return SI;
  const std::string femenino = late.TrDamePersVb(infinitivo, kParticipioFemeninoPlural);
  if (femenino.empty() || host::EqualIgnoringCase(femenino, zungl.paltext(2))) return SI;
  Proponer(2, 3, zungl.paltext(0) + " " + zungl.paltext(1) + " " + femenino);
  return AvisoRegla("CoReParticipioLes", "", kMensajeConcordanca);
}

namespace {

// The prepositions that join the article el, with the contraction they make
// (de el qual: del qual).
struct ContraccionDeEl {
  std::string_view preposicion, contraccion;
};
constexpr ContraccionDeEl kContraccionesDeEl[] = {{"a", "al"}, {"de", "del"}, {"per", "pel"}};
static_assert(std::ranges::is_sorted(kContraccionesDeEl, {}, &ContraccionDeEl::preposicion));

}  // namespace

bool CoReLoQual() {
  InicioRegla();
  if (host::LCase(zungl.paltext(0)) != "lo" || SignoOFin(1) || host::LCase(zungl.paltext(1)) != "qual") return SI;
  // A preposition before it governs the relative and joins the run: de lo
  // qual -> de la qual cosa, del qual.
  const bool preposicion = !SignoOFin(-1) && EsClase(PalabraDic(-1), host::PART_PREP);
  std::string cosa = "la qual cosa";
  std::string el = "el qual";
  if (preposicion) {
    const std::string prep = host::LCase(zungl.paltext(-1));
    const auto fila = std::ranges::find(kContraccionesDeEl, prep, &ContraccionDeEl::preposicion);
    cosa = prep + " " + cosa;
    el = fila != std::end(kContraccionesDeEl) ? std::string(fila->contraccion) + " qual" : prep + " " + el;
  }
  Proponer(1, preposicion ? 3 : 2, cosa + " | " + el);
  return AvisoRegla("CoReLoQual");
}

namespace {

// The Spanish lo antes posible, lo más pronto posible, written with
// Catalan words after lo, or with antes left Spanish: the words after it,
// up to possible.
constexpr std::string_view kLoPosible[] = {"abans possible", "antes possible", "més aviat possible",
                                           "més d'hora possible", "més prompte possible"};
static_assert(std::ranges::is_sorted(kLoPosible));

}  // namespace

bool AbansDeElPosible() {
  return !SignoOFin(-1) && !SignoOFin(1) && host::EqualIgnoringCase(zungl.paltext(-1), "el") &&
         host::EqualIgnoringCase(zungl.paltext(0), "abans") && host::EqualIgnoringCase(zungl.paltext(1), "possible");
}

bool CoReLoPosible() {
  InicioRegla();
  const bool el = host::EqualIgnoringCase(zungl.paltext(0), "el");
  if (!el && !host::EqualIgnoringCase(zungl.paltext(0), "lo")) return SI;
  for (const std::string_view frase : kLoPosible) {
    // el is the article of the rest, a noun phrase, but before abans or
    // antes.
    if (el && frase != "abans possible" && frase != "antes possible") continue;
    // The words beyond the window are read from the word list, in lower
    // case; a punctuation mark among them spells none of the phrases.
    const long palabras = std::ranges::count(frase, ' ') + 1;
    std::string escritas = host::LCase(zungen::PalabraEnLista(1));
    for (long k = 2; k <= palabras; ++k) escritas.append(" ").append(host::LCase(zungen::PalabraEnLista(k)));
    if (escritas != frase) continue;
    // The writer's Valencian prompte stays in the phrases offered (lo més
    // prompte possible: al més prompte possible).
    const std::string aviat = frase == "més prompte possible" ? "prompte" : "aviat";
    Proponer(static_cast<int>(palabras), static_cast<int>(palabras + 1),
             PonMayuscula("com més " + aviat + " millor", zungl.infcomplact.tipoletra) + " | " +
                 PonMayuscula("al més " + aviat + " possible", zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReLoPosible");
  }
  return SI;
}

bool CoReLo() {
  InicioRegla();
  if (CoReLoQual() == NO) return NO;
  if (CoReLoPosible() == NO) return NO;
  const std::string& pal1 = zungl.paldic(1);
  // The words beyond the window are looked at in lower case, as the
  // window's dictionary forms are: a text in capitals has the same verbs.
  const std::string pal3 = host::LCase(zungen::PalabraEnLista(3));
  const std::string pal4 = host::LCase(zungen::PalabraEnLista(4));
  const std::string pal5 = host::LCase(zungen::PalabraEnLista(5));
  const int clase1 = late.TrPartVal(pal1, 0, host::VBMissingArgument).part;
  const int clase3 = late.TrPartVal(pal3, 0, host::VBMissingArgument).part;
  FormaVerbal(pal1);
  const bool participio1 =
      late.TrVerTipoVbVal(pal1, 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_COMPR) == SI;
  const bool verbo3 = FormaVerbal(pal3);
  const bool verbo4 = FormaVerbal(pal4);
  const bool verbo5 = FormaVerbal(pal5);
  const bool pronombre3 = clase3 == host::PART_PRFEBLE;

  // lo + adjective, adverb or participle + que, then the verbs (after a
  // weak pronoun or not): their last word ends the run.
  long fin = 0;
  if ((clase1 == host::PART_ADJ || clase1 == host::PART_ADV || participio1) && zungl.paldic(2) == "que") {
    if (verbo3 && verbo4) {
      fin = 4;  // lo bonic que ha quedat
    } else if (verbo3) {
      fin = 3;  // lo bonic que és
    } else if (pronombre3 && verbo4 && verbo5) {
      fin = 5;  // lo bonic que es va quedar
    } else if (pronombre3 && verbo4) {
      fin = 4;  // lo bé que es troba
    }
  }
  zungl.sustfrfin = static_cast<int>(fin);
  zungl.sustfrnumpals = static_cast<int>(fin + 1);
  zungl.sustfrcorr = fin == 0 ? std::string("el") : "com " + Escritas(3, fin) + " de " + zungl.paltext(1);
  return Avisar("CoReLo", zungl.sustfrcorr);
}

bool CoRePronomsDoblats() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(-1) || SignoOFin(1)) return SI;
  const std::string& infinitivo = zungl.paltext(1);
  const std::string enclitico = host::LCase(DamePron(infinitivo));
  const EncliticoSimple* despues = BuscaSimple(kEncliticosSimples, enclitico);
  const EncliticoSimple* antes = BuscaSimple(kProcliticosSimples, host::LCase(zungl.paltext(-1)));
  if (despues == nullptr || antes == nullptr) return SI;
  // A group of two before (ens ho vam dir-nos) would make three.
  if (!SignoOFin(-2) && PronombreDebil(PalabraDic(-2))) return SI;
  const std::string verbo = infinitivo.substr(0, infinitivo.size() - enclitico.size());
  if (!Infinitivo(host::LCase(verbo))) return SI;
  // The same pronoun twice (hi va anar-hi) is written once, before; two
  // of them (ho vaig dir-li) make one group before the auxiliary.
  std::string grupo(antes->antes);
  if (despues->antes != antes->antes) {
    grupo = GrupoDeDos(*antes, *despues, host::LCase(zungl.paltext(0)));
    if (grupo.empty()) return SI;
  }
  const std::string delante = PonMayuscula(grupo, VerMayuscula(zungl.paltext(-1)));
  Proponer(1, 3, (delante.ends_with('\'') ? delante : delante + " ") + zungl.paltext(0) + " " + verbo);
  return AvisoRegla("CoRePronomsDoblats");
}

bool CoReAnarseSinEn(std::string_view) {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(-1)) return SI;
  const AuxiliarConPersona* fila = AuxiliarDeAnar(0);
  if (fila == nullptr) return SI;
  const std::string& auxiliar = zungl.paltext(-1);
  const std::string_view aux = fila->forma;
  bool elidido = false;
  const ReflexivoConEn* r = ReflexivoDelVerbo(-1, fila->personas, elidido);
  // es, which the table leaves to the passive, is the reflexive of a
  // plural auxiliary: anar has no passive (es van anar, s'han anat).
  const std::string escrito = SignoOFin(-2) ? "" : host::LCase(zungl.paltext(-2));
  const std::string despues = SignoOFin(1) ? "" : host::LCase(zungl.paltext(1));
  const bool articulo_despues =
      InList(despues, kArticulosDefinidos) || (despues.starts_with("l'") && despues.size() > 2);
  if (r == nullptr && (fila->personas == "6" || (fila->personas == "3" && articulo_despues))) {
    const ReflexivoConEn* es = fila->personas == "6" ? &kEsPlural : &kEsSingular;
    if (host::LCase(auxiliar).starts_with("s'")) {
      r = es;
      elidido = true;
    } else if (escrito == "es") {
      r = es;
    }
  }
  // A full form before the auxiliary (me vaig anar, se han anat).
  if (r == nullptr && !elidido) r = ReflexivoPlenoDeAnar(escrito, fila->personas);
  if (r == nullptr) return SI;
  if (elidido) {
    Proponer(0, 2, PonMayuscula(r->ante_vocal, VerMayuscula(auxiliar)) + auxiliar.substr(2) + " " + zungl.paltext(0));
  } else {
    const std::string& pronombre = zungl.paltext(-2);
    const std::string_view grupo = aux.starts_with('h') ? r->ante_vocal : r->ante_consonante;
    const std::string escrito = PonMayuscula(grupo, VerMayuscula(pronombre));
    Proponer(0, 3, escrito + (escrito.ends_with('\'') ? "" : " ") + auxiliar + " " + zungl.paltext(0));
  }
  return AvisoRegla("CoReAnarseSinEn");
}

}  // namespace zuncorr
