#include "zuncorr/apostrophe_checks.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/agreement.h"
#include "zuncorr/bindings.h"
#include "zuncorr/code_words.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particle_table.h"
#include "zuncorr/particles.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/rules_prepositions.h"
#include "zuncorr/rules_pronouns.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/rset.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;
using zungen::RSet;

namespace {

// Whether the table `bd` holds the current word as written at `clave`;
// `caller` names the record set kept on the table.
bool Registrada(std::string_view caller, Db* bd, zungen::KeyParts clave) {
  const zungen::KeptRSet kept(caller, bd);
  RSet& rs = *kept;
  rs.Seek(clave);
  return !rs.eof && host::EqualIgnoringCase(zungen::Text(rs, "Veu"), zungl.paltext(0));
}

// The elided prefix in lower case; "" when the word has none.
std::string Prefijo() { return host::LCase(host::Trim(zungl.infcomplact.pre)); }

// The warning of the check `check` on the `words` words from `from` places
// off the cursor on.
void Avisar(std::string_view check, long from, long words, std::string_view pal, std::string_view propuesta) {
  MarkFinding(check, host::CORR_APOSTROFE, from, words);
  AvisoGeneral(pal, kMensajeApostrofe, propuesta);
}

// An acronym whose first letter is a consonant with a name that begins with
// a vowel (efa, hac, ela, ema, ena, erra, essa, ics) takes the apostrophe
// when it is read letter by letter (l'HTTP, d'FTP) and none when it is read
// as a word (el NIF): either form is right, and the article is not judged.
// So is a word in small letters begun by two consonants that begin no word
// of the language (d'html, de html; l'xml): it is read letter by letter or
// as a foreign word.
constexpr std::string_view kConsonantesDeNombreVocalico = "FHLMNRSX";
bool SiglaDeDobleLectura() {
  const std::string_view pal = SinParticulaElidida();
  // The first letter first: most words asked begin with a vowel.
  if (pal.empty() || kConsonantesDeNombreVocalico.find(host::UCaseChar(pal.front())) == std::string_view::npos)
    return false;
  return EsSigla() || InicioAjeno(pal);
}

// A foreign word whose h is sounded (hardware, hacker): its spelling is no
// Catalan one, and the article and de are not elided before it (el
// hardware).  As usage varies, neither form is judged.
// So is a name of a place spelt as Catalan words are whose h its own
// language sounds (de Hong Kong, beside d'Hong Kong).
constexpr std::string_view kNombresConHacheAspirada[] = {"hong"};
static_assert(std::ranges::is_sorted(kNombresConHacheAspirada));
bool HacheAspirada() {
  const std::string_view pal = SinParticulaElidida();
  if (pal.empty() || host::LCaseChar(pal.front()) != 'h') return false;
  return GrafiaAjena(pal) || host::InListLowered(pal, kNombresConHacheAspirada);
}

// A letter's name written as the letter alone (la A majúscula, en forma
// d'L, la u de la paraula): the article keeps its full form before the name
// of a letter and de is elided or not as the letter is read, so neither form
// is judged.  In small letters a, i and o are the preposition and the
// conjunctions, which are judged as words.
constexpr std::string_view kPalabrasDeUnaLetra = "aio";
bool EsLetra(char c) { return host::LCaseChar(c) != host::UCaseChar(c); }
bool LetraSola() {
  const std::string_view pal = SinParticulaElidida();
  if (pal.size() != 1 || !EsLetra(pal[0])) return false;
  return pal[0] != host::LCaseChar(pal[0]) || kPalabrasDeUnaLetra.find(pal[0]) == std::string_view::npos;
}

// After the feminine article a lone letter is a letter's name (la i
// llatina, la a oberta), or the preposition or a conjunction after the note
// la (fa, sol, la i si), and so is ics, the name of x (la ics): the article
// keeps its full form before the names of the letters, and no apostrophe is
// missing.
constexpr std::string_view kNombresDeLetraConVocal[] = {"ics"};
static_assert(std::ranges::is_sorted(kNombresDeLetraConVocal));
bool LetraTrasLa() {
  if (!host::EqualIgnoringCase(zungl.paltext(-1), "la")) return false;
  const std::string& pal = zungl.paltext(0);
  return (pal.size() == 1 && EsLetra(pal[0])) || host::InListLowered(pal, kNombresDeLetraConVocal);
}

// The hour one is la una (a la una, és la una i cinc), the pronoun l'una
// (l'una i l'altra): either form is right, and the article is not judged.
bool LaUna() {
  return host::EqualIgnoringCase(zungl.paltext(-1), "la") && host::EqualIgnoringCase(zungl.paltext(0), "una");
}

// The weak-pronoun texts that are also a preposition or the personal
// article (d'en Joan, la casa d'en Pere): after de they are elided as any
// word is, whichever they are.
constexpr std::string_view kPronombresTambienParticula[] = {"en"};
static_assert(std::ranges::is_sorted(kPronombresTambienParticula));
bool PronombreTrasDe() {
  return host::EqualIgnoringCase(zungl.paltext(-1), "de") &&
         host::InListLowered(zungl.paltext(0), kPronombresTambienParticula);
}

// A lone m, t or s written as a word of its own stands for an elided weak
// pronoun (s adona for s'adona) only before a verb: before any other word
// it is a letter or a symbol (la tecla s o n, 10 bits/s o més) and no
// apostrophe is missing.
bool LetraDePronombreSinVerbo() {
  const std::string& anterior = zungl.paldic(-1);
  if (anterior != "m" && anterior != "t" && anterior != "s") return false;
  if ((Column(zungl.rmetabas, "Part").IntOr(0) & host::PART_VERB) == host::PART_VERB) return false;
  zungen::ByRef celda;
  return !late.TrEsVbVal(zungl.paldic(0), celda.a({"", 0, 0, 0, ""}));
}

// A lone letter before a column's gap is a key or a command of a table
// (d   objecte: the command d, then what it acts on), no particle that lost
// its apostrophe.
bool LetraAnteColumna() {
  return zungl.paltext(-1).size() == 1 && EsLetra(zungl.paltext(-1)[0]) && AnteColumna(host::lspals.ipa - 1);
}

// A capital letter alone within a sentence, after a word or a comma, is
// the name of a letter (Català, L amb punt volat), no particle that lost
// its apostrophe; one that opens a sentence may be (L home: L'home).
bool MayusculaSolaEnFrase() {
  const std::string& anterior = zungl.paltext(-1);
  if (anterior.size() != 1 || !EsLetra(anterior[0]) || host::LCaseChar(anterior[0]) == anterior[0]) return false;
  const std::string& antes = zungl.paltext(-2);
  return antes == "," || (!antes.empty() && EsLetra(antes.back()));
}

// Two lone letters in a row are letters of a list or of a word spelt out
// (B i e n v e n i d o, les tecles d o e): the first is no particle that
// lost its apostrophe.
bool LetrasSeguidas() {
  const std::string& anterior = zungl.paltext(-1);
  const std::string& pal = zungl.paltext(0);
  return anterior.size() == 1 && EsLetra(anterior[0]) && pal.size() == 1 && EsLetra(pal[0]);
}

// The word before is a piece of code (the d of %d, the s of %s errors):
// no particle that lost its apostrophe.  (Nor is an unknown word that is
// code judged after one: de url/fitxer.)
bool TrasCodigo() { return EsCodigoEn(host::lspals.ipa - 1); }

// A name of code, with a capital inside it (hEvent), an underscore
// (handle_position) or figures (expr1, utf8): it is read as it is written,
// and neither form is judged.
bool NombreDeCodigo() {
  const std::string_view pal = SinParticulaElidida();
  return VerMayuscula(pal) == host::TL_MAYUSMINUS || pal.find('_') != std::string_view::npos ||
         pal.find_first_of("0123456789") != std::string_view::npos;
}

// A particle written in capitals after a word with a small letter is a part
// of a name or an acronym (Logitech Navigator SE USB), no particle that
// lost its apostrophe.
bool ParticulaEnMayusculas() { return CapitalesTrasMinusculas(-1); }

// The particle before ends its line and the word opens the next one with a
// capital: the next line is a message, an item or a sentence of its own (o
// el canvi de / Afegeix un directori; en lloc de / Equival a), not the
// particle's noun, and no apostrophe is missing.
bool ParticulaAFinDeLinea() { return host::MessageBreakAfter(-1); }

// An article written with its capital after the elided particle opens the
// name it belongs to (la República d'El Salvador, un disc d'Els Pets): the
// particle is elided before the name as before any word of a vowel, and de
// el is no form of it.
constexpr std::string_view kArticulosConVocal[] = {"el", "els"};
bool ArticuloDeNombre() {
  const std::string_view pal = SinParticulaElidida();
  return VerMayuscula(pal) == host::TL_PRIMERAMAYUS && host::InListLowered(pal, kArticulosConVocal);
}

// de before the conjunctions i and o or the preposition a, in small
// letters, whose complement the writer leaves to the words after them (des
// de i cap a la carpeta; en lloc de a l'entrada): de keeps its form before
// a word that joins or opens another complement.
constexpr std::string_view kEnlacesTrasDe[] = {"a", "i", "o"};
static_assert(std::ranges::is_sorted(kEnlacesTrasDe));
bool EnlaceTrasDe() {
  return host::EqualIgnoringCase(zungl.paltext(-1), "de") && host::InList(zungl.paltext(0), kEnlacesTrasDe);
}

// de before a word that the dictionary holds only as a personal form of a
// verb (han, hem): no preposition governs one, so the word is another that
// is spelt alike, a name or a foreign term (àlies de han + hiragana: the
// Chinese script), before which de keeps its form.
bool DeAnteFormaPersonal() {
  if (!host::EqualIgnoringCase(zungl.paltext(-1), "de")) return false;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(0), l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::IsNonFinitePerson(l.pers[i])) return false;
  return true;
}

// The al before is the Spanish turn of al and an infinitive, which the
// syntax rules report with en (al arribar -> en arribar): a l' would keep
// it.
bool AlDeInfinitivo() { return AlAnteInfinitivo(-1); }

// The letters of the particles elided before a word (l', d', m', t', s',
// n'), and the marks that open a quotation.
constexpr std::string_view kLetrasElididas = "dlmnst";

// The initial of `pal` is one before which CoApostrofePalNorec may find a
// particle in full that should have elided: kCheckInitials holds the
// initials of every particle it handles.
bool InicialDeParticulaCompleta(std::string_view pal) {
  if (pal.empty()) return false;
  const char inicial[] = {':', pal.front(), ':'};
  return kCheckInitials.find(std::string_view(inicial, sizeof inicial)) != std::string_view::npos;
}
static_assert(std::ranges::all_of(kElidableParticles, [](const ElidableParticle& p) {
  for (std::size_t i = 0; i + 2 < p.check_initials.size(); i += 2)
    if (kCheckInitials.find(p.check_initials.substr(i, 3)) == std::string_view::npos) return false;
  return true;
}));
constexpr std::string_view kComillasDeApertura = "\"'`«‘“";

}  // namespace

bool CoApostrofeSeparado() {
  // The scanner keeps an apostrophe between two letters in its word
  // (l'Anna); one with a blank on either side is a word of its own after
  // the particle's letter.  A word of one letter after it is a conjunction,
  // a preposition or a letter's name (les tecles d' i l'), none elided onto.
  const std::string& letra = zungl.paltext(-2);
  const std::string& pal = zungl.paltext(0);
  if (zungl.paltext(-1) != "'" || letra.size() != 1 ||
      kLetrasElididas.find(host::LCaseChar(letra[0])) == std::string_view::npos)
    return SI;
  if (pal.size() < 2 || kElisionInitials.find(host::LCaseChar(pal.front())) == std::string_view::npos ||
      host::LineEndAfter(-2) || host::LineEndAfter(-1))
    return SI;
  const std::string antes = zungen::Palabra(-3);
  if (!antes.empty() && kComillasDeApertura.find(antes.back()) != std::string_view::npos) return SI;
  if (EsCodigoEn(host::lspals.ipa - 2)) return SI;  // the s of %s
  zungl.funcorract = host::CORR_APOSTROFE;
  Avisar("CoApostrofeSeparado", -2, 3, letra + "' " + pal, letra + "'" + pal);
  return NO;
}

bool CoApostrofe() {
  zungl.funcorract = host::CORR_APOSTROFE;
  // Most words open with a consonant, before which no particle elides:
  // with no elided particle written on them there is nothing to report
  // (every report below asks for a particle before the word or on it), and
  // no table is read.
  if (host::Trimmed(zungl.infcomplact.pre).empty() && !InicialDeElision(zungl.paldic(0)) &&
      !InicialDeParticulaCompleta(zungl.paldic(0)))
    return SI;
  const std::string pal = zungl.paltext(0);
  // The pronoun tables hold their groups in lower case: a word that neither
  // holds so is looked up in neither.
  if (!PronombreTrasDe() && !InNoPronounTable(host::LCase(pal))) {
    if (Registrada("CoApostrofe pronoms", zungl.bd_pron_VeuPos, {pal, 0})) return SI;
    if (Registrada("CoApostrofe pronoms errats", zungl.bd_pronerr_VeuPos, {pal})) return SI;
  }
  // The prefix as written may be a capital (L'home): the particle is chosen
  // in lower case, and the proposal takes the word's case pattern.
  const std::string pre = Prefijo();
  if (pre == "m" || pre == "t" || pre == "s") return SI;
  if (SiglaDeDobleLectura() || LetraSola() || HacheAspirada() || LaUna() || LetraTrasLa()) return SI;
  {
    const zungen::KeptRSet formas("CoApostrofe formes", zungl.bd_metaflex_Veu);
    formas->Seek({zungl.paldic(0)});
    if (formas->noesta) return CoApostrofePalNorec();
  }
  const int flex = static_cast<int>(Column(zungl.rmetaflex, "Flexio").IntOr(host::FLX_NO));
  const bool apla = IsTrue(Column(zungl.rmetabas, "ApostrofLa"));
  const bool apde = IsTrue(Column(zungl.rmetabas, "ApostrofDe"));
  const std::string& dic = zungl.paldic(0);
  if (pre.empty()) {
    // Most words follow no particle that would elide before them: that is
    // settled first, and only then the cases where a missing apostrophe is
    // no fault (the costliest of them, TrasCodigo, reads the words around).
    auto [elide, forma] = CoVerApostrofe(zungl.paldic(-1), dic, flex, apla, apde, dic);
    if (elide == NO) return SI;
    if (LetraDePronombreSinVerbo() || TrasCodigo() || LetraAnteColumna() || LetrasSeguidas() || AlDeInfinitivo() ||
        ParticulaAFinDeLinea() || MayusculaSolaEnFrase() || ParticulaEnMayusculas() || EnlaceTrasDe() ||
        AbansDeElPosible())
      return SI;
    const std::string anterior = zungl.paltext(-1);
    const std::string primera = host::Left(anterior, 1);
    // el or la before a plural has lost the s of the plural article, not
    // its apostrophe, which no plural takes (el homes: els homes; la
    // aigües: les aigües).
    const bool plural = flex == host::FLX_MPLU || flex == host::FLX_FPLU || flex == host::FLX_MPLUALT ||
                        flex == host::FLX_FPLUALT;
    const std::string articulo = host::LCase(anterior);
    const bool sin_plural = plural && (articulo == "el" || articulo == "la");
    if (sin_plural) forma = DameArticuloDet(flex) + " " + pal;
    if (!forma.empty() && host::UCase(primera) == primera) forma[0] = host::UCaseChar(forma[0]);
    MarkFinding("CoApostrofe", host::CORR_APOSTROFE, -1, 2);
    AvisoGeneral(anterior + " " + pal, sin_plural ? kMensajeConcordanca : kMensajeApostrofe, forma);
    return NO;
  }
  // A prefix that stands for no particle of the elided forms (n' of the
  // pronoun en: n'està) is not this check's to judge.
  if (!EsParticulaElidida(pre) || ArticuloDeNombre()) return SI;
  const auto [elide, forma] = CoVerApostrofe(pre, dic, flex, apla, apde, dic);
  if (elide == SI) return SI;
  Avisar("CoApostrofe", 0, 1, pal, PonMayuscula(host::LCase(forma), zungl.infcomplact.tipoletra));
  return NO;
}

bool CoApostrofePalNorec() {
  zungl.funcorract = host::CORR_APOSTROFE;
  // Whether the word before is a particle that elides before this initial
  // is settled first: most unknown words follow none, and the cases where a
  // missing apostrophe is no fault (code around them: TrasCodigo, EsCodigo)
  // are read only for the others.
  const std::string anterior = zungl.paltext(-1);
  const std::string p = host::LCase(anterior);
  std::string inicial = ":";
  inicial += host::Left(zungl.paldic(0), 1);
  inicial += ':';
  const ElidableParticle* e = FindElidableParticle(p);
  if (e == nullptr || e->check_initials.find(inicial) == std::string_view::npos) return SI;
  if (!Prefijo().empty() || SiglaDeDobleLectura() || LetraSola() || LetraTrasLa() || TrasCodigo() || EsCodigo() ||
      AlDeInfinitivo() || ParticulaAFinDeLinea() || PrestamoTecnico(zungl.paldic(0)) || NombreDeCodigo() ||
      ParticulaEnMayusculas() || DeAnteFormaPersonal())
    return SI;
  if (e->pass_elides != nullptr && !e->pass_elides(zungl.paldic(0))) return SI;  // la història, el iogurt
  // te after a word that goes before a noun or after quin is the noun, the
  // tea (el te és bo, quin te agrada més?), no pronoun to elide.
  if (p == "te" && !SignoOFin(-2) && (VaAntesDeNombre(PalabraDic(-2)) || QuinEn(-2))) return SI;
  // me he anat, se han anat lack en as well as the elision: the check of
  // anar reports the group whole (me n'he anat, se n'han anat).
  if (PlenoDeAnarSinEn(-1)) return SI;
  const std::string elidida = e->before_apostrophe.empty()
                                  ? host::Left(anterior, 1)
                                  : PonMayuscula(e->before_apostrophe, VerMayuscula(anterior));
  Avisar("CoApostrofePalNorec", -1, 2, anterior + " " + zungl.paltext(0), elidida + "'" + zungl.paltext(0));
  return NO;
}

bool CoApostrofeInadmisible(std::string_view /*inf*/, int /*pronrec*/) {
  zungl.funcorract = host::CORR_APOSTROFE;
  if (host::Trim(zungl.infcomplact.post).empty()) return SI;
  const auto part = Column(zungl.rmetabas, "Part").IntOr(0);
  if ((part & host::PART_VERB) == host::PART_VERB || (part & host::PART_PRON) == host::PART_PRON)
    return SI;
  Avisar("CoApostrofeInadmisible", 0, 1, zungl.paltext(0), zungl.paltext(0));
  return NO;
}

}  // namespace zuncorr
