#include "zuncorr/rules_words.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/accent_variants.h"
#include "zuncorr/agreement.h"
#include "zuncorr/bindings.h"
#include "zuncorr/code_words.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particles.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/word_forms.h"
#include "zuncorr/word_keys.h"
#include "zungen/apostrophe.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rows.h"
#include "zungen/rset.h"

namespace zuncorr {

using host::InList;
using host::NO;
using host::SI;
using host::zungl;

namespace {

// The words that date a weekday as the next or the last one.
constexpr std::string_view kProximoPasado[] = {"passat", "proper", "proppassat", "provinent", "pròxim", "vinent"};
static_assert(std::ranges::is_sorted(kProximoPasado));

// Tenses of one occasion: the simple past and the future (by the beginning
// of the person code).
constexpr std::string_view kTiemposDeUnaVez[] = {"FS", "PPS"};
static_assert(std::ranges::is_sorted(kTiemposDeUnaVez));

bool EsTiempoDeUnaVez(std::string_view persona) {
  const std::string p = host::UCase(persona);
  return std::ranges::any_of(kTiemposDeUnaVez, [&](std::string_view t) { return p.starts_with(t); });
}

// The word `k` places from the cursor is a verb form that dates one
// occasion: a simple past or a future (vindré, anà), the auxiliary of the
// periphrastic past before an infinitive (vaig anar) or of the present
// perfect before a participle (he anat).  Any reading of the form counts.
bool VerboDeUnaVez(long k) {
  const std::string pal = PalabraDic(k);
  VbLecturas l;
  if (pal.empty() || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  // The word after it without an attached pronoun (anar-hi, veure'l).
  std::string siguiente = PalabraDic(k + 1);
  if (const std::size_t at = siguiente.find_first_of("-'", 2); at != std::string::npos) siguiente.resize(at);
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    if (EsTiempoDeUnaVez(l.pers[i])) return true;
    if (!host::UCase(l.pers[i]).starts_with("PRI")) continue;
    const std::string infinitivo = l.raiz[i] + l.terminf[i];
    if (infinitivo == "anar" && late.TrVerTipoVbVal(siguiente, 0, host::VB_INF, "", "", SI, 0, 0,
                                                     host::TIPOVB_NORMAL) == SI)
      return true;
    if (infinitivo == "haver" && EsParticipio(siguiente)) return true;
  }
  return false;
}

// The infinitive of the first reading of `pal` as a Catalan verb form whose
// person code begins with one of `tiempos`; "" when there is none.
std::string InfinitivoEn(std::string_view pal, std::span<const std::string_view> tiempos) {
  VbLecturas l;
  if (pal.empty() || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return "";
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string p = host::UCase(l.pers[i]);
    if (std::ranges::any_of(tiempos, [&](std::string_view t) { return p.starts_with(t); }))
      return l.raiz[i] + l.terminf[i];
  }
  return "";
}

// The commonest verbs, which a form they share with a rarer verb mostly
// is a form of (vens: venir, not vendre).
constexpr std::string_view kVerbosComunes[] = {"anar", "dir", "fer", "poder", "saber", "ser", "tenir", "venir", "voler"};
static_assert(std::ranges::is_sorted(kVerbosComunes));

// The verbs of coming, going and calling, which take no quantity that quant
// could ask about: a quant after them opens a clause of time (vine quan
// puguis).
constexpr std::string_view kVerbosSinCantidad[] = {"anar", "arribar", "avisar", "sortir", "tornar", "trucar", "venir"};
static_assert(std::ranges::is_sorted(kVerbosSinCantidad));

// The form of the tense `subjuntivo` (PRS, PIS) in the person of the verb
// form `pal`, when every reading of it is of the tense `indicativo` (PRI,
// CS) (vens, fas, va, és; tindria) or the imperative that is written so
// (canta), none also of another tense (cantem, canteu: PRS too) nor of
// another word, and its readings give one form (tindria, of the first and
// the third person: tingués): "" otherwise.  Of a form of two verbs in one
// person, the commoner verb's; of one of the commonest verbs, its readings
// alone.  `otra_parte`: a reading of that class (an
// adjective, a noun) is let stand, where no such word alone can stand (seré,
// also the literary form of serè, as the verb after quan; fa, also the note,
// as the verb past the subject of que).
std::string SubjuntivoDe(std::string_view pal, std::string_view indicativo, std::string_view subjuntivo,
                         int otra_parte = 0) {
  VbLecturas l;
  if (pal.empty() || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return "";
  if (!std::ranges::all_of(Lecturas(pal), [otra_parte](const Lectura& r) {
        return (r.part & 255) == host::PART_VERB || (otra_parte != 0 && (r.part & 255) == otra_parte);
      }))
    return "";
  struct Forma {
    std::string persona, forma;
    bool comun;
  };
  std::vector<Forma> formas;
  // A form one of the commonest verbs shares with a rarer one is that
  // verb's, whatever the rarer one's reading (podem: poder, not the
  // subjunctive of podar).
  bool de_comun = false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    de_comun = de_comun || InList(l.raiz[i] + l.terminf[i], kVerbosComunes);
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string p = PersonaSimple(host::UCase(l.pers[i]));
    if (p.starts_with(host::VB_IMP) || (de_comun && !InList(l.raiz[i] + l.terminf[i], kVerbosComunes))) continue;
    if (!p.starts_with(indicativo) || p.size() != indicativo.size() + 1) return "";
    const std::string inf = l.raiz[i] + l.terminf[i];
    std::string f = late.TrDamePersVb(inf, std::string(subjuntivo) + p.back());
    if (f.empty()) return "";
    formas.push_back({p, std::move(f), InList(inf, kVerbosComunes)});
  }
  if (formas.empty()) return "";
  if (std::ranges::all_of(formas, [&](const Forma& f) { return f.forma == formas[0].forma; })) return formas[0].forma;
  if (!std::ranges::all_of(formas, [&](const Forma& f) { return f.persona == formas[0].persona; })) return "";
  const auto comun = std::ranges::find_if(formas, &Forma::comun);
  return comun != formas.end() ? comun->forma : formas[0].forma;
}

// The verbs a participle follows: the auxiliary and the verbs of being.
constexpr std::string_view kAntesDeParticipio[] = {"estar", "haver", "ser", "ésser"};
static_assert(std::ranges::is_sorted(kAntesDeParticipio));

// The conjunctions that end in "que" and ask for the subjunctive: of one
// word before it, and of two (a fi que, per tal que).
constexpr std::string_view kQueDeSubjuntivo[] = {"abans", "fins", "sense"};
static_assert(std::ranges::is_sorted(kQueDeSubjuntivo));
struct DosPalabras {
  std::string_view primera, segunda;
};
constexpr DosPalabras kQueDeSubjuntivoDos[] = {{"a", "fi"}, {"per", "tal"}};

bool TrasConjuncionDeSubjuntivo() {
  if (InList(PalabraDic(-1), kQueDeSubjuntivo)) return true;
  return std::ranges::any_of(kQueDeSubjuntivoDos, [](const DosPalabras& c) {
    return PalabraDic(-2) == c.primera && PalabraDic(-1) == c.segunda;
  });
}
// The tenses of a form in -es (arribes): the present indicative and the
// present subjunctive; of a form in -és (arribés): the imperfect subjunctive.
constexpr std::string_view kPresentes[] = {"PRI2", "PRS2"};
constexpr std::string_view kImperfectoSubjuntivo[] = {"PIS"};

// The word `k` places from the cursor opens a subject of the third person:
// an article or a determiner, written apart or elided (el director,
// l'alumne, aquest, cap), or the personal article (en Pere, na Maria).
constexpr std::string_view kArticulosPersonales[] = {"en", "na"};
bool SujetoDeTercera(long k) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  const std::string texto = host::LCase(zungl.paltext(k));
  return InList(pal, kArticulosDefinidos) || InList(pal, kArticulosPersonales) || texto.starts_with("l'") ||
         EsClase(pal, host::PART_DET) || EsClase(pal, host::PART_ART);
}

// Words written without the accent of the verb or adverb they stand for.
struct SinAcento {
  std::string_view palabra, acentuada;
  bool femenino;     // the noun it is, or is read with, is feminine too (la son, en esta; el mes)
  bool determinante;  // before a noun it is a determiner (son pare, esta casa)
  // After a quantifier it is the adverb, not the noun (molt be: molt bé;
  // but molt mes is no more than many months).
  bool adverbio_tras_cuantificador;
};
constexpr SinAcento kSinAcento[] = {
    {"be", "bé", false, false, true},  // un be, carn de be: the lamb; ho fa be: bé
    {"esta", "està", true, true, false},
    {"mes", "més", false, false, false},
    {"son", "són", true, true, false},
};
static_assert(std::ranges::is_sorted(kSinAcento, {}, &SinAcento::palabra));
// A word of the classes before a noun (kAntesDeNombre), which make the
// noun reading of son and mes and the demonstrative one of esta (el son,
// cada mes, en esta), that may stand before a singular noun, of the
// masculine or, with `femenino`, of either gender: a reading of its class
// that is not plural nor of the other gender (el, un, aquest, cada, al, de;
// la and molta before son; not aquestes, of Aquestes son executades).
// With `sin_cuantificador` a quantifier, which is an adverb too (molt,
// força, tan), is none of them.
bool AntesDeNombreSingular(std::string_view pal, bool femenino, bool sin_cuantificador) {
  const std::vector<Lectura> lecturas = Lecturas(pal);
  if (sin_cuantificador && std::ranges::any_of(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_ADV; }))
    return false;
  return std::ranges::any_of(lecturas, [&](const Lectura& l) {
    return std::ranges::find(kAntesDeNombre, l.part & 255) != std::end(kAntesDeNombre) &&
           (l.flexio == host::FLX_NO || l.flexio == host::FLX_MSIN || (femenino && l.flexio == host::FLX_FSIN));
  });
}
// An adjective that stands before a masculine singular noun and is no
// adverb as well: before it mes is the month (el proper mes, per tercer mes,
// l'últim mes); a quantifier (poc, molt) may be the adverb's (un poc mes),
// and an adjective that is also a verb form other than a participle is the
// verb whose object més quantifies (tens mes temps: tens, of tenir).
bool AdjetivoAntesDelMes(std::string_view pal) {
  const std::vector<Lectura> lecturas = Lecturas(pal);
  if (std::ranges::any_of(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_ADV; })) return false;
  if (EsFormaVerbal(pal) && !EsParticipio(pal)) return false;
  return std::ranges::any_of(lecturas, [](const Lectura& l) {
    return (l.part & 255) == host::PART_ADJ && (l.flexio == host::FLX_NO || l.flexio == host::FLX_MSIN);
  });
}

// The place of the word `k` places from the cursor, or of the one after no
// and the weak pronouns that stand there before a verb (la cafetera no
// funciona, la convocatòria es regix, la xica li ha dit).
long TrasNoYPronombres(long k) {
  if (!SignoOFin(k) && PalabraDic(k) == "no") ++k;
  for (int debiles = 0; debiles < 2 && !SignoOFin(k) && PronombreDebil(PalabraDic(k)); ++debiles) ++k;
  return k;
}

// In Valencian text esta is the demonstrative too, which a feminine noun
// that is also an adjective follows (vaig comprar esta cafetera, per esta
// raó): after a verb form or a preposition, or opening the sentence before
// the noun and a verb form, no and weak pronouns between or not (Esta
// cafetera és nova; Esta convocatòria es regix per les bases).  After its
// subject it is està (la sopa esta calenta, ara esta malalta).
bool DemostrativoValenciano() {
  if (zungl.modalitat != "v" || SignoOFin(1)) return false;
  const std::vector<Lectura> siguiente = Lecturas(PalabraDic(1));
  if (EsParticipio(PalabraDic(1)) || std::ranges::none_of(siguiente, [](const Lectura& l) {
        return ((l.part & 255) == host::PART_SUBS || (l.part & 255) == host::PART_SUBSADJ) &&
               l.flexio == host::FLX_FSIN;
      }))
    return false;
  if (SignoOFin(-1)) {
    const long verbo = TrasNoYPronombres(2);
    return !SignoOFin(verbo) && EsFormaVerbal(PalabraDic(verbo));
  }
  const std::string antes = PalabraDic(-1);
  return EsFormaVerbal(antes) || EsClase(antes, host::PART_PREP);
}

// The verbs that take son, the noun, as their object (tinc son, fa son).
constexpr std::string_view kVerbosDeSon[] = {"fer", "tenir"};
static_assert(std::ranges::is_sorted(kVerbosDeSon));
// The quantifiers and interrogatives, feminine or of both genders, before
// which son is the noun, la son (tinc tanta son, no tinc gaire son, quina
// son!): before the verb són they would be plural (tants són).
constexpr std::string_view kCuantificadoresDeSon[] = {"força", "gaire", "massa", "poca", "prou",
                                                      "quanta", "quina", "tanta"};
static_assert(std::ranges::is_sorted(kCuantificadoresDeSon));


// A noun that is no adjective, adverb, conjunction, preposition nor
// participle (pare, casa; not vàlids, bé, executades, nor the names of the
// letters i, o and a, which are the conjunctions and the preposition).
bool NombreSolo(std::string_view pal) {
  return TieneLectura(pal, host::PART_SUBS) && !TieneLectura(pal, host::PART_ADJ) &&
         !TieneLectura(pal, host::PART_SUBSADJ) && !TieneLectura(pal, host::PART_ADV) &&
         !TieneLectura(pal, host::PART_CONJ) && !TieneLectura(pal, host::PART_PREP) && !EsParticipio(pal);
}

// The determiner at the cursor opens the subject of the verb after its
// noun: a noun, an adjective too (xica, jove, malalta), and a finite verb
// of the third person after it, no and weak pronouns between or not, at the
// start of the clause or after a word that ends no noun phrase (Esta xica
// treballa ací; Crec que esta xica és d'Alzira; Esta xica li ha dit que no),
// which a verb would not stand between (La nena esta malalta fa dies:
// està).
bool DeterminanteAnteSujeto() {
  if (SignoOFin(1) || SignoOFin(2)) return false;
  if (!SignoOFin(-1)) {
    const std::string antes = PalabraDic(-1);
    const bool pronombre = TieneLectura(antes, host::PART_PRON) && !TieneLectura(antes, host::PART_CONJ);  // not que
    if (pronombre || TieneLectura(antes, host::PART_SUBS) || TieneLectura(antes, host::PART_SUBSADJ) ||
        TieneLectura(antes, host::PART_ADJ) || EsFormaVerbal(antes))
      return false;
  }
  const std::string nombre = PalabraDic(1);
  if (!TieneLectura(nombre, host::PART_SUBS) && !TieneLectura(nombre, host::PART_SUBSADJ)) return false;
  const long verbo = TrasNoYPronombres(2);
  return !SignoOFin(verbo) && PersonasDeForma(PalabraDic(verbo)).find('3') != std::string::npos;
}

// The units of a date or a time that a list names beside the month.
constexpr std::string_view kUnidadesDeFecha[] = {"any", "dia", "hora", "minut", "segon", "setmana"};
static_assert(std::ranges::is_sorted(kUnidadesDeFecha));

// The word `k` places from the cursor joins the items of a list: a comma,
// i or o.
bool EnlaceDeLista(long k) {
  const std::string pal = PalabraDic(k);
  return zungen::Palabra(k) == "," || pal == "i" || pal == "o";
}

// mes is the noun, with no determiner before it, as an item of a list of
// the units of a date (any, mes i dia; dia, mes, any) or as the name of a
// key cited after it, alone or after amb (numèric amb «numeric» (-n), mes
// amb «month» (-M)): no adverb names a unit or a key.
bool MesDeUnaLista() {
  const auto unidad = [](long k) { return InList(PalabraDic(k), kUnidadesDeFecha); };
  if ((EnlaceDeLista(-1) && unidad(-2)) || (EnlaceDeLista(1) && unidad(2))) return true;
  return EsComilla(zungen::Palabra(PalabraDic(1) == "amb" ? 2 : 1));
}

// The words from the weekday to `fin` as written, joined by blanks.
std::string Desde(long fin) {
  std::string out = zungl.paltext(0);
  for (long k = 1; k <= fin; ++k) out += " " + TextoEn(k);
  return out;
}

// The marks that close a clause, after which si is the affirmative sí
// (Crec que si. Vols venir? Si!).
constexpr std::string_view kCierresDeClausula[] = {"!", ".", ";", "?"};
static_assert(std::ranges::is_sorted(kCierresDeClausula));
// The words before the conjunction si of a condition that a mark may
// follow (com si, per si).
constexpr std::string_view kAntesDeSiConjuncion[] = {"com", "per"};
static_assert(std::ranges::is_sorted(kAntesDeSiConjuncion));

// si opening its sentence or clause, after a mark or at the start, before
// a conditional, after weak pronouns or not, and a comma after it that
// closes the condition before the clause it conditions: the condition
// wants the imperfect subjunctive (Si tindria temps, vindria -> Si tingués
// temps; si ho sabria, t'ho diria -> si ho sabés), of the series the
// options choose.  The si of a question (no sé si vindria; Si s'hauria
// d'utilitzar una paleta, a message that tells whether) is left alone.
// Names the run when it applies.
bool CondicionalTrasSi() {
  if (!SignoOFin(-1)) return false;
  long k = 1;
  while (k < 3 && !SignoOFin(k) && PronombreDebil(PalabraDic(k))) ++k;
  if (SignoOFin(k)) return false;
  long coma = k + 1;
  while (coma < k + 6 && !SignoOFin(coma)) ++coma;
  if (zungen::Palabra(coma) != "," || SignoOFin(coma + 1)) return false;
  // Two weak pronouns put the verb past the window (Si us ho diria, ...).
  const std::string escrito = TextoEn(k);
  const std::string elidido = escrito.find('\'') == 1 ? escrito.substr(0, 2) : "";
  const std::string subjuntivo = SubjuntivoDe(PalabraDic(k), "CS", zungl.optpis ? "PISS" : "PIS");
  if (subjuntivo.empty()) return false;
  Proponer(static_cast<int>(k), 1, elidido + PonMayuscula(subjuntivo, VerMayuscula(escrito.substr(elidido.size()))));
  return true;
}

// The verb forms after which a "que" opening a question asks for a thing
// (Què és això?, Què passa?, Què dius?, Què fem?, Què et sembla?) when nothing but a
// demonstrative pronoun stands between them and the question mark.  With
// more words the "que" may be the one that opens a question of yes or no
// (Que ve en Pere?, Que fa fred?).
constexpr std::string_view kVerbosDePreguntaPorCosa[] = {"dieu", "diu",   "dius",    "era",     "fa",
                                                          "faig", "fan",   "farem",   "fas",     "fem",
                                                          "feu",  "passa", "passarà", "passava", "sembla",
                                                          "serà", "significa", "són", "és"};
static_assert(std::ranges::is_sorted(kVerbosDePreguntaPorCosa));
constexpr std::string_view kDemostrativosPronombre[] = {"això",  "allò",    "aquell",   "aquella",
                                                         "aquelles", "aquells", "aquest", "aquesta",
                                                         "aquestes", "aquests", "açò"};
static_assert(std::ranges::is_sorted(kDemostrativosPronombre));
// The forms of voler and the infinitives after them that ask for a thing
// when the question mark follows them (Què vols dir?, Què vol dir?, Què
// voleu fer?); with an object after them the question may be of yes or no
// (Que vols fer això?).
constexpr std::string_view kFormasDeVoler[] = {"vol", "volen", "voleu", "vols"};
static_assert(std::ranges::is_sorted(kFormasDeVoler));
// The third persons of voler, whose vol dir asks what a word or a thing
// named after it means (Què vol dir aquesta paraula?, Què volen dir
// aquests senyals?): dir there has no object, the thing is its subject.
constexpr std::string_view kFormasDeVolerDeTercera[] = {"vol", "volen"};
static_assert(std::ranges::is_sorted(kFormasDeVolerDeTercera));
constexpr std::string_view kInfinitivosDePreguntaPorCosa[] = {"dir", "fer"};
static_assert(std::ranges::is_sorted(kInfinitivosDePreguntaPorCosa));
// The forms of poder, and of haver before de, that with fer and the
// question mark next ask what may or must be done (Què puc fer?, Què hem de
// fer?); with an object of fer the question may be of yes or no (Que puc
// fer pastissos?).
constexpr std::string_view kFormasDePoder[] = {"podem", "poden", "podeu", "pot", "pots", "puc"};
static_assert(std::ranges::is_sorted(kFormasDePoder));
constexpr std::string_view kFormasDeHaverDe[] = {"ha", "haig", "han", "has", "he", "hem", "heu"};
static_assert(std::ranges::is_sorted(kFormasDeHaverDe));
// The weak pronouns of the person a thing is asked about that may stand
// between que and the verb when the question mark follows it (Què et
// passa?, Què li diu?); ho, the thing itself, leaves a question of yes or no
// (Que ho fas?).
constexpr std::string_view kPronombresDePreguntaPorCosa[] = {"em", "ens", "et", "li", "us"};
static_assert(std::ranges::is_sorted(kPronombresDePreguntaPorCosa));

// The forms of fer that, with no object, ask for a thing after a "que"
// opening a question, whatever adverbs of a time or a place follow them
// (Què fas aquesta tarda?, Què fem demà?, Què feu aquí?); fa is also the fer
// of the weather and of the time gone by (Que fa fred?).
constexpr std::string_view kFormasDeFerDeCosa[] = {"faig", "fan", "faran", "farem", "fareu", "faràs", "faré",
                                                    "fas",  "fem", "feu"};
static_assert(std::ranges::is_sorted(kFormasDeFerDeCosa));
// The adverbs of a time or a place that may follow those forms.
constexpr std::string_view kAdverbiosTrasFer[] = {"ahir", "allà", "allí", "aquí", "ara", "avui", "demà", "després"};
static_assert(std::ranges::is_sorted(kAdverbiosTrasFer));

// The words from `k` places from the cursor on are such adverbs, or a
// demonstrative and a noun of a time (aquesta tarda), up to the question
// mark, at least one of them.
bool SoloTiempoOLugarHastaPregunta(long k) {
  const long inicio = k;
  while (k < inicio + 4 && !SignoOFin(k)) {
    const std::string w = host::LCase(TextoEn(k));
    if (InList(w, kAdverbiosTrasFer)) {
      ++k;
    } else if (InList(w, kDemostrativosPronombre) && !SignoOFin(k + 1) && InList(PalabraDic(k + 1), kTimeNouns)) {
      k += 2;
    } else {
      return false;
    }
  }
  return k > inicio && SignoOFin(k) && zungen::Palabra(k).find('?') != std::string::npos;
}

// The verbs of opinion after en (Què en penses?, Què en dieu?).
constexpr std::string_view kVerbosDeOpinion[] = {"dir", "opinar", "pensar"};
static_assert(std::ranges::is_sorted(kVerbosDeOpinion));
// The strong pronouns that may follow such a verb as its subject.
constexpr std::string_view kPronombresFuertesDeSujeto[] = {"ell",      "ella",      "elles", "ells", "nosaltres",
                                                            "tu",       "vosaltres", "vostè", "vostès"};
static_assert(std::ranges::is_sorted(kPronombresFuertesDeSujeto));

// The forms of semblar that ask what one thinks of a thing, and the
// auxiliaries of its past before the infinitive or the participle.
constexpr std::string_view kFormasDeSemblar[] = {"sembla", "semblava", "semblaven", "semblen"};
static_assert(std::ranges::is_sorted(kFormasDeSemblar));
constexpr std::string_view kAuxiliaresDeSemblar[] = {"ha", "han", "va", "van"};
static_assert(std::ranges::is_sorted(kAuxiliaresDeSemblar));

// The place of the word after a form of semblar `k` places from the cursor,
// or after its auxiliary and its infinitive or participle (va semblar, ha
// semblat); 0 if there is none.
long TrasSemblar(long k) {
  if (SignoOFin(k)) return 0;
  const std::string forma = host::LCase(TextoEn(k));
  if (InList(forma, kFormasDeSemblar)) return k + 1;
  if (!InList(forma, kAuxiliaresDeSemblar) || SignoOFin(k + 1)) return 0;
  const std::string segona = host::LCase(TextoEn(k + 1));
  return segona == (forma.starts_with('v') ? "semblar" : "semblat") ? k + 2 : 0;
}

// The auxiliaries of fer's compound and periphrastic tenses, each with the
// form of fer it goes before (has fet, va fer, estàs fent).
struct AuxiliarDeFer {
  std::string_view auxiliar, fer;
};
constexpr AuxiliarDeFer kAuxiliaresDeFer[] = {
    {"estan", "fent"}, {"estem", "fent"}, {"esteu", "fent"}, {"està", "fent"}, {"estàs", "fent"},
    {"ha", "fet"},     {"han", "fet"},    {"has", "fet"},    {"hem", "fet"},   {"heu", "fet"},
    {"va", "fer"},     {"vam", "fer"},    {"van", "fer"},    {"vas", "fer"},   {"vau", "fer"},
};
static_assert(std::ranges::is_sorted(kAuxiliaresDeFer, {}, &AuxiliarDeFer::auxiliar));
// The auxiliaries of dir's compound and periphrastic past, each with the
// form of dir it goes before (ha dit, va dir).
constexpr AuxiliarDeFer kAuxiliaresDeDir[] = {
    {"ha", "dit"}, {"han", "dit"}, {"has", "dit"}, {"heu", "dit"},
    {"va", "dir"}, {"van", "dir"}, {"vas", "dir"}, {"vau", "dir"},
};
static_assert(std::ranges::is_sorted(kAuxiliaresDeDir, {}, &AuxiliarDeFer::auxiliar));
// The forms of necessitar, which with no object ask for the thing needed.
constexpr std::string_view kFormasDeNecessitar[] = {"necessita", "necessitem", "necessiten", "necessites",
                                                     "necessiteu", "necessito"};
static_assert(std::ranges::is_sorted(kFormasDeNecessitar));

// The place of the word after a form of poder `k` places from the cursor,
// or of haver and de, and fer; 0 if they are not there.
long TrasFerModal(long k) {
  if (SignoOFin(k)) return 0;
  const std::string forma = host::LCase(TextoEn(k));
  long fer = k + 1;
  if (InList(forma, kFormasDeHaverDe)) {
    if (SignoOFin(fer) || host::LCase(TextoEn(fer)) != "de") return 0;
    ++fer;
  } else if (!InList(forma, kFormasDePoder)) {
    return 0;
  }
  return !SignoOFin(fer) && host::LCase(TextoEn(fer)) == "fer" ? fer + 1 : 0;
}

// The place of the word after an auxiliary `k` places from the cursor and
// its form of fer; 0 if they are not there.
long TrasFerCompuesto(long k) {
  if (SignoOFin(k) || SignoOFin(k + 1)) return 0;
  const std::string auxiliar = host::LCase(TextoEn(k));
  const auto it = std::ranges::lower_bound(kAuxiliaresDeFer, auxiliar, {}, &AuxiliarDeFer::auxiliar);
  if (it == std::end(kAuxiliaresDeFer) || it->auxiliar != auxiliar) return 0;
  return host::LCase(TextoEn(k + 1)) == it->fer ? k + 2 : 0;
}

// The place of the word after an auxiliary `k` places from the cursor, one
// of `auxiliares`, perhaps carrying a weak pronoun of the person told or
// the one it happened to, before it or elided onto it (et va dir, m'ha
// dit, li ha passat), and its form of the verb after it; 0 if they are not
// there.
long TrasAuxiliarConPersona(long k, std::span<const AuxiliarDeFer> auxiliares) {
  if (SignoOFin(k) || SignoOFin(k + 1)) return 0;
  std::string auxiliar = host::LCase(TextoEn(k));
  if (InList(auxiliar, kPronombresDePreguntaPorCosa)) {
    ++k;
    if (SignoOFin(k + 1)) return 0;
    auxiliar = host::LCase(TextoEn(k));
  } else if (auxiliar.starts_with("m'") || auxiliar.starts_with("t'")) {
    auxiliar.erase(0, 2);
  }
  const auto it = std::ranges::lower_bound(auxiliares, auxiliar, {}, &AuxiliarDeFer::auxiliar);
  if (it == auxiliares.end() || it->auxiliar != auxiliar) return 0;
  return host::LCase(TextoEn(k + 1)) == it->fer ? k + 2 : 0;
}

// The auxiliaries of passar's compound and periphrastic past in the third
// person singular, each with the form of passar it goes before (ha
// passat, va passar).
constexpr AuxiliarDeFer kAuxiliaresDePassar[] = {{"ha", "passat"}, {"havia", "passat"}, {"va", "passar"}};
static_assert(std::ranges::is_sorted(kAuxiliaresDePassar, {}, &AuxiliarDeFer::auxiliar));

// The personal articles before a name (en Pere, na Maria).
constexpr std::string_view kArticulosPersonalesDeNombre[] = {"en", "na"};
static_assert(std::ranges::is_sorted(kArticulosPersonalesDeNombre));

// From `k` places from the cursor up to the question mark stands a noun of
// a person with its article (el metge, la mestra, l'avi), or a name after
// its article (la Maria, en Pere, l'Anna), the subject of a verb put before
// it.
bool PersonaHastaPregunta(long k) {
  if (SignoOFin(k)) return false;
  const std::string article = host::LCase(TextoEn(k));
  long fin = k + 1;
  std::string escrito = article.starts_with("l'") ? TextoEn(k).substr(2) : "";
  if (escrito.empty()) {
    const bool personal = InList(article, kArticulosPersonalesDeNombre);
    if ((!personal && !InList(article, kArticulosDefinidos)) || SignoOFin(fin)) return false;
    escrito = TextoEn(fin++);
    if (personal && VerMayuscula(escrito) != host::TL_PRIMERAMAYUS) return false;
  }
  const bool nombre = VerMayuscula(escrito) == host::TL_PRIMERAMAYUS;
  return (nombre || InList(host::LCase(escrito), kNombresDePersona)) && SignoOFin(fin) &&
         zungen::Palabra(fin).find('?') != std::string::npos;
}

// A comma `k` places from the cursor, then a complement of de up to the
// question mark, the thing spoken of put after the clause (, de la
// proposta?; , d'això?).
bool ComplementoDeDislocado(long k) {
  if (zungen::Palabra(k) != "," || SignoOFin(k + 1)) return false;
  const std::string de = host::LCase(TextoEn(k + 1));
  if (de != "de" && !de.starts_with("d'")) return false;
  for (long j = k + 2; j < k + 8; ++j)
    if (SignoOFin(j)) return zungen::Palabra(j).find('?') != std::string::npos;
  return false;
}

// The current "que" opens a question that asks for a thing: a mark or the
// start of the text before it, one verb of kVerbosDePreguntaPorCosa after
// it, and the question mark next or after one demonstrative pronoun; or a
// form of voler and an infinitive of kInfinitivosDePreguntaPorCosa, or one
// pronoun of kPronombresDePreguntaPorCosa and the verb, and the question
// mark next; or a third person of voler, dir and a demonstrative, alone or
// before one word, and the question mark next; or a form of
// kFormasDeFerDeCosa and only adverbs of a time or a place before the
// question mark.
bool PreguntaPorCosa() {
  if (!SignoOFin(-1) || SignoOFin(1)) return false;
  const std::string verbo = host::LCase(zungl.paltext(1));
  if (InList(verbo, kFormasDeVoler)) {
    if (SignoOFin(2) || !host::InListLowered(zungl.paltext(2), kInfinitivosDePreguntaPorCosa)) return false;
    if (SignoOFin(3)) return zungen::Palabra(3).find('?') != std::string::npos;
    // vol dir and a demonstrative, alone or before its noun, the question
    // mark next.
    if (!InList(verbo, kFormasDeVolerDeTercera) || !host::EqualIgnoringCase(zungl.paltext(2), "dir") ||
        !host::InListLowered(zungen::Palabra(3), kDemostrativosPronombre))
      return false;
    const long fin = SignoOFin(4) ? 4 : 5;
    return SignoOFin(fin) && zungen::Palabra(fin).find('?') != std::string::npos;
  }
  // dir in its past, with the person told and no object, asks what was
  // said, perhaps with who said it after it (Què t'ha dit el metge?, Què li
  // van dir?); a noun of a thing after dir may be what was said, in a
  // question of yes or no (Que t'ha dit la veritat?).
  if (const long k = TrasAuxiliarConPersona(1, kAuxiliaresDeDir); k > 0) {
    if (SignoOFin(k)) return zungen::Palabra(k).find('?') != std::string::npos;
    return PersonaHastaPregunta(k);
  }
  // passar in its past, with nothing after it but a time or a place, asks
  // what happened (Què ha passat?, Què va passar ahir?).
  if (const long k = TrasAuxiliarConPersona(1, kAuxiliaresDePassar); k > 0)
    return SignoOFin(k) ? zungen::Palabra(k).find('?') != std::string::npos : SoloTiempoOLugarHastaPregunta(k);
  if (InList(verbo, kPronombresDePreguntaPorCosa)) {
    if (SignoOFin(2)) return false;
    if (host::InListLowered(zungl.paltext(2), kVerbosDePreguntaPorCosa)) {
      if (SignoOFin(3)) return zungen::Palabra(3).find('?') != std::string::npos;
      // sembla and a clause of si ask what one thinks of what is put
      // forward (Què us sembla si demanem un altre pressupost?).
      if (host::EqualIgnoringCase(zungl.paltext(2), "sembla") && host::EqualIgnoringCase(TextoEn(3), "si"))
        return !SignoOFin(4) && AbrePregunta();
    }
    // semblar, in its past too, before the thing one is asked about, named
    // with an article or a demonstrative (Què et va semblar el concert?,
    // Què us sembla això?); before an adjective or an adverb it may ask
    // yes or no (Que et sembla bé?).
    const long k = TrasSemblar(2);
    if (k == 0) return false;
    if (SignoOFin(k)) return zungen::Palabra(k).find('?') != std::string::npos;
    const std::string cosa = host::LCase(TextoEn(k));
    return (InList(cosa, kArticulosDefinidos) || cosa.starts_with("l'") || InList(cosa, kDemostrativosPronombre)) &&
           AbrePregunta();
  }
  // en and a verb of opinion ask what one thinks of it, perhaps with the
  // subject after the verb (Què en penseu vosaltres?), or the thing that en
  // takes up after a comma (Què en penseu, de la proposta?); en and another
  // verb may ask yes or no (Que en vols?).
  if (verbo == "en" && !SignoOFin(2) && zungl.paltext(2) == zungl.paldic(2) && FormaDe(2, kVerbosDeOpinion)) {
    const long k = !SignoOFin(3) && host::InListLowered(zungen::Palabra(3), kPronombresFuertesDeSujeto) ? 4 : 3;
    if (ComplementoDeDislocado(k)) return true;
    return SignoOFin(k) && zungen::Palabra(k).find('?') != std::string::npos;
  }
  // Those forms of fer ask for a thing also before the question mark alone
  // or after their subject (Què faràs?, Què faràs tu?, Què fareu vosaltres
  // demà?).
  if (InList(verbo, kFormasDeFerDeCosa)) {
    const long k = !SignoOFin(2) && host::InListLowered(zungen::Palabra(2), kPronombresFuertesDeSujeto) ? 3 : 2;
    if (SignoOFin(k)) return zungen::Palabra(k).find('?') != std::string::npos;
    if (SoloTiempoOLugarHastaPregunta(k)) return true;
  }
  if (const long k = TrasFerModal(1); k > 0) return SignoOFin(k) && zungen::Palabra(k).find('?') != std::string::npos;
  // So does fer in a compound or a periphrastic tense (Què has fet?, Què
  // estàs fent ara?, Què va fer ahir?), and necessitar before the question
  // mark (Què necessites?).
  if (const long k = TrasFerCompuesto(1); k > 0)
    return SignoOFin(k) ? zungen::Palabra(k).find('?') != std::string::npos
                        : SoloTiempoOLugarHastaPregunta(k) || PersonaHastaPregunta(k);
  if (InList(verbo, kFormasDeNecessitar)) return SignoOFin(2) && zungen::Palabra(2).find('?') != std::string::npos;
  if (!InList(verbo, kVerbosDePreguntaPorCosa)) return false;
  long k = 2;
  if (!SignoOFin(k) && host::InListLowered(zungl.paltext(k), kDemostrativosPronombre)) ++k;
  return SignoOFin(k) && zungen::Palabra(k).find('?') != std::string::npos;
}

// The four forms of the quantifiers that agree with the noun after them:
// masculine and feminine singular, masculine and feminine plural; suficient
// has one form for both genders.
struct FormasCuantificador {
  std::string_view ms, fs, mp, fp;
};
constexpr FormasCuantificador kCuantificadores[] = {
    {"algun", "alguna", "alguns", "algunes"},
    {"molt", "molta", "molts", "moltes"},
    {"poc", "poca", "pocs", "poques"},
    {"quant", "quanta", "quants", "quantes"},
    {"suficient", "suficient", "suficients", "suficients"},
    {"tant", "tanta", "tants", "tantes"},
};
static_assert(std::ranges::is_sorted(kCuantificadores, {}, &FormasCuantificador::ms));

// The inflection of a form of a row, FLX_NO when the row has none.
int FlexionDe(const FormasCuantificador& f, std::string_view pal) {
  if (pal == f.ms) return host::FLX_MSIN;
  if (pal == f.fs) return host::FLX_FSIN;
  if (pal == f.mp) return host::FLX_MPLU;
  if (pal == f.fp) return host::FLX_FPLU;
  return host::FLX_NO;
}
std::string_view FormaEn(const FormasCuantificador& f, int flexio) {
  switch (flexio) {
    case host::FLX_MSIN: return f.ms;
    case host::FLX_FSIN: return f.fs;
    case host::FLX_MPLU: case host::FLX_MPLUALT: return f.mp;
    case host::FLX_FPLU: case host::FLX_FPLUALT: return f.fp;
    default: return {};
  }
}
// The alternative plurals count as the plural of their gender.
int SinAlternativa(int flexio) {
  if (flexio == host::FLX_MPLUALT) return host::FLX_MPLU;
  if (flexio == host::FLX_FPLUALT) return host::FLX_FPLU;
  return flexio;
}

// The word is a verb form of the third person, which a subject may follow
// (Quant costa?, tant pesa), not only a noun.
bool FormaDeTercera(std::string_view pal) {
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string persona = PersonaSimple(l.pers[i]);
    if (!persona.empty() && (persona.back() == '3' || persona.back() == '6')) return true;
  }
  return false;
}

// The inflections of the noun readings of a word, none when it may be read
// as no noun alone: an adjective, an adverb or a participle (molt bé, molt
// amic), or, with `sin_verbo`, a verb of the third person (Quant costa?).
std::vector<int> FlexionesDeNombreSolo(std::string_view pal, bool sin_verbo) {
  std::vector<int> out;
  if (pal.empty() || !NombreSolo(pal) || (sin_verbo && FormaDeTercera(pal))) return out;
  for (const Lectura& l : Lecturas(pal))
    if ((l.part & 255) == host::PART_SUBS) out.push_back(SinAlternativa(l.flexio));
  return out;
}

// The feminine possessives after a noun in the formula that opens a letter,
// whose molt is the adverb (Molt senyora meva).
constexpr std::string_view kPosesivosFemeninos[] = {"meua", "meues", "meva", "meves", "nostra", "nostres"};
static_assert(std::ranges::is_sorted(kPosesivosFemeninos));

// The verbs whose subject mostly follows them, with the one who likes,
// lacks or minds as their indirect object (m'agraden els gats, li
// interessen les notícies), and the nouns that make such a verb of fer and
// saber (em fan mal els peus, em sap greu les molèsties).
constexpr std::string_view kVerbosDeSujetoPospuesto[] = {
    "agradar", "doldre", "encantar", "estranyar", "faltar",   "importar",
    "interessar", "mancar", "molestar", "plaure", "preocupar", "sobrar"};
static_assert(std::ranges::is_sorted(kVerbosDeSujetoPospuesto));
constexpr DosPalabras kLocucionesDeSujetoPospuesto[] = {
    {"fer", "falta"}, {"fer", "fàstic"}, {"fer", "gràcia"}, {"fer", "il·lusió"}, {"fer", "mal"},
    {"fer", "mandra"}, {"fer", "pena"}, {"fer", "por"}, {"fer", "ràbia"}, {"fer", "vergonya"},
    {"saber", "greu"}};
// The words of quantity between such a verb and its subject that the
// dictionary does not class as adverbs: no m'agrada gens, em fa molta por.
constexpr std::string_view kCuantiaIntercalada[] = {"gens", "molta", "tanta"};
static_assert(std::ranges::is_sorted(kCuantiaIntercalada));
// The weak pronouns of the indirect object before such a verb, written
// apart (elided ones are joined to the verb: m'agrada, t'interessa).
constexpr std::string_view kDativosAntes[] = {"em", "ens", "et", "li", "me", "te", "us"};
static_assert(std::ranges::is_sorted(kDativosAntes));
// The nouns of a time of the week or the day, which after the article date
// the verb rather than being its subject (m'agrada els dissabtes anar al
// mercat).
constexpr std::string_view kNombresDeTiempo[] = {
    "caps",   "dijous",    "dilluns",  "dimarts", "dimecres", "dissabtes", "diumenges",
    "divendres", "matins", "migdies", "nits",    "tardes",   "vespres"};
static_assert(std::ranges::is_sorted(kNombresDeTiempo));

// The word record `k` places from the cursor; nullptr outside the list.
const zunfr::infopal* Registro(long k) {
  const long i = host::lspals.ipa + k;
  if (i < 0 || i >= static_cast<long>(host::lspals.colTx.size())) return nullptr;
  return &std::as_const(host::lspals.colTx)[static_cast<std::size_t>(i)];
}

}  // namespace

bool CoReDillunsEtc() {
  InicioRegla();
  if (zungl.paldic(-1) != "el" || zungl.paldic(-2) == "tot") return SI;  // tot el dilluns: the whole day
  const std::string& p1 = zungl.paldic(1);
  // A word that dates the day as the last or the next one leaves the article
  // to the writer (el dissabte passat vaig anar, el dijous que ve vindré).
  if (InList(p1, kProximoPasado) || (p1 == "que" && zungl.paldic(2) == "ve")) return SI;
  long fin = 0;
  if (VerboDeUnaVez(1)) {
    fin = 1;  // el dilluns vaig anar
  } else if (PronombreDebil(p1) && VerboDeUnaVez(2)) {
    fin = 2;  // el dilluns ens veurem
  }
  if (fin > 0) Proponer(static_cast<int>(fin), static_cast<int>(fin) + 2, Desde(fin));
  return AvisoRegla("CoReDillunsEtc");
}

bool CoReDos() {
  InicioRegla();
  if (zungl.paldic(0) == "dues") {
    // dues before a noun or adjective that is a masculine plural alone
    // (dues llibres -> dos llibres), in every variety.
    const auto lecturas = Lecturas(zungl.paldic(1));
    const auto de = [&](int flexio) {
      return std::ranges::any_of(lecturas, [&](const Lectura& l) { return SinAlternativa(l.flexio) == flexio; });
    };
    if (de(host::FLX_MPLU) && !de(host::FLX_FPLU) && !de(host::FLX_NO))
      Proponer(0, 1, PonMayuscula("dos", zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReDos");
  }
  if (zungl.optdemostra || zungl.modalitat == "v") return SI;
  // After les, dos counts feminine things with no noun after it, the hours
  // most often (a les dos de la tarda, són les dos): dues.
  const bool tras_les = zungl.paldic(-1) == "les" && !SignoOFin(-1);
  const int flexio = late.TrPartVal(zungl.paldic(1), 0, host::VBMissingArgument).flexio;
  if (!tras_les && flexio != host::FLX_FPLU && flexio != host::FLX_FPLUALT) return SI;
  const auto lecturas = Lecturas(zungl.paldic(1));
  const bool masculino = std::ranges::any_of(
      lecturas, [](const Lectura& l) { return l.flexio == host::FLX_MPLU || l.flexio == host::FLX_MPLUALT; });
  if (!masculino) Proponer(0, 1, PonMayuscula("dues", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReDos");
}

namespace {

// The adverbs of degree that stand before an adjective (molt ràpida, tan
// bonica).
constexpr std::string_view kGradosDeAdjetivo[] = {"bastant", "ben", "força", "massa", "menys", "molt", "més", "tan"};
// The adverbs of degree of a comparison, which que follows after their
// adjective (és més alta que jo).
constexpr std::string_view kGradosComparativos[] = {"menys", "més"};
static_assert(std::ranges::is_sorted(kGradosComparativos));
static_assert(std::ranges::is_sorted(kGradosDeAdjetivo));
// The nouns of a small amount that after una make an adverb of degree of
// two words (una mica fosca, una miqueta cansada).
constexpr std::string_view kMicas[] = {"mica", "miqueta"};
static_assert(std::ranges::is_sorted(kMicas));

// How many words an adverb of degree `k` places from the cursor takes
// before an adjective: one of kGradosDeAdjetivo, or una mica; 0 when none
// stands there.
long LargoDeGrado(long k) {
  if (SignoOFin(k)) return 0;
  const std::string pal = host::LCase(zungen::PalabraEnLista(k));
  if (InList(pal, kGradosDeAdjetivo)) return 1;
  return pal == "una" && !SignoOFin(k + 1) && InList(host::LCase(zungen::PalabraEnLista(k + 1)), kMicas) ? 2 : 0;
}

// The contractions of a preposition and the article, which open a
// complement as the preposition does (els obres del carrer).
constexpr std::string_view kContraccionesDePreposicion[] = {"al", "als", "del", "dels", "pel", "pels"};
static_assert(std::ranges::is_sorted(kContraccionesDePreposicion));

// The word `k` places from the cursor ends the phrase of a noun of the
// inflection `flexio` before it, which is then no verb with an object
// after it (un ajuda la mare): the end of the clause, a preposition or its
// contraction (un ajuda amb els deures, fan els obres del carrer), i or o,
// or an adjective in the noun's inflection,
// after an adverb of degree or not (un resposta molt ràpida), which no
// reading in another number or class makes doubtful.
bool CierraElNombre(long k, int flexio) {
  if (SignoOFin(k) || zungen::Palabra(k).empty()) return true;
  if (EnTraduccion()) return false;  // the words after the noun are not translated yet
  const std::string pal = host::LCase(zungen::PalabraEnLista(k));
  if (pal == "i" || pal == "o" || TieneLectura(pal, host::PART_PREP) || InList(pal, kContraccionesDePreposicion))
    return true;
  const bool grado = InList(pal, kGradosDeAdjetivo) && !SignoOFin(k + 1);
  const std::string adjetivo = grado ? host::LCase(zungen::PalabraEnLista(k + 1)) : pal;
  // An adjective of both genders agrees too (un germana gran), each of its
  // readings one of the noun's number; after an adverb of degree a reading
  // as a noun is none (un nota molt baixa: la baixa).
  const auto lecturas = Lecturas(adjetivo);
  const auto plural = [](int f) { return SinAlternativa(f) >= host::FLX_MPLU; };
  return std::ranges::any_of(lecturas, [&](const Lectura& l) { return SinAlternativa(l.flexio) == flexio; }) &&
         std::ranges::all_of(lecturas, [&](const Lectura& l) {
           const int part = l.part & 255;
           const bool de_adjetivo = part == host::PART_ADJ || part == host::PART_SUBSADJ;
           return (de_adjetivo || (grado && part == host::PART_SUBS)) && l.flexio > 0 &&
                  plural(l.flexio) == plural(flexio);
         });
}

}  // namespace

namespace {

// The compounds of a feminine noun and de that name a man, masculine as a
// whole (un ajuda de cambra, the servant; un ajuda de camp, the officer).
constexpr std::string_view kCompuestosMasculinos[] = {"ajuda de cambra", "ajuda de camp"};
static_assert(std::ranges::is_sorted(kCompuestosMasculinos));

}  // namespace

namespace {

// The articles, demonstratives and interrogatives that tell the gender and
// number of the noun after them, in their four inflections: masculine and
// feminine singular, masculine and feminine plural.  The contractions of
// the masculine article with a and de have for feminine the preposition and
// the article apart (al vesprada: a la vesprada; dels cases: de les cases).
constexpr std::array<std::string_view, 4> kDeterminantes[] = {
    {"al", "a la", "als", "a les"},
    {"aquell", "aquella", "aquells", "aquelles"},
    {"aquest", "aquesta", "aquests", "aquestes"},
    {"del", "de la", "dels", "de les"},
    {"el", "la", "els", "les"},
    {"quin", "quina", "quins", "quines"},
    {"un", "una", "uns", "unes"},
};
static_assert(host::FLX_FSIN == host::FLX_MSIN + 1 && host::FLX_MPLU == host::FLX_MSIN + 2 &&
              host::FLX_FPLU == host::FLX_MSIN + 3);

// The singular articles, and their contractions, that take the apostrophe
// before a vowel.
constexpr std::string_view kArticulosApostrofables[] = {"al", "del", "el", "la"};
static_assert(std::ranges::is_sorted(kArticulosApostrofables));

// The determiner `forma` of kDeterminantes: its four forms and its own
// inflection.
struct DeterminanteFlexionado {
  const std::array<std::string_view, 4>* formas;
  int flexio;
  std::string_view En(int otra) const { return (*formas)[otra - host::FLX_MSIN]; }
};
std::optional<DeterminanteFlexionado> DeterminanteDe(std::string_view forma) {
  for (const auto& formas : kDeterminantes)
    if (const auto it = std::ranges::find(formas, forma); it != formas.end())
      return DeterminanteFlexionado{&formas, host::FLX_MSIN + static_cast<int>(it - formas.begin())};
  return std::nullopt;
}

// A noun written alike in both numbers (el dilluns, el llapis, el fax) that
// the dictionary holds in one of them only.
bool PuedeSerInvariable(std::string_view nombre) {
  return nombre.ends_with('s') || nombre.ends_with('x') || nombre.ends_with('z') || nombre.ends_with("\xE7");
}

// The one inflection of the noun readings of `pal`, when all its readings
// are nouns of it; FLX_NO otherwise (an adjective, a noun of two genders).
// With `tras_posesivo` a noun that is an adjective too counts as a noun:
// after an article and a possessive it names the thing (els meus germans).
int FlexionDeNombreUnico(std::string_view pal, bool tras_posesivo = false) {
  int out = host::FLX_NO;
  for (const Lectura& l : Lecturas(pal)) {
    const int part = l.part & 255;
    if (part == host::PART_ADJ || (part == host::PART_SUBSADJ && !tras_posesivo)) return host::FLX_NO;
    if (part != host::PART_SUBS && part != host::PART_SUBSADJ) continue;
    if (out != host::FLX_NO && out != SinAlternativa(l.flexio)) return host::FLX_NO;
    out = SinAlternativa(l.flexio);
  }
  return out < host::FLX_MSIN || out > host::FLX_FPLU ? host::FLX_NO : out;
}

// The one inflection of the readings of `pal` as nouns and adjectives,
// when it has both and no other reading (parades: the stops and the
// stopped); FLX_NO otherwise.
int FlexionDeNombreYAdjetivo(std::string_view pal) {
  int out = host::FLX_NO;
  bool nombre = false, adjetivo = false;
  for (const Lectura& l : Lecturas(pal)) {
    const int part = l.part & 255;
    if (part == host::PART_NOMPR) continue;
    if (part == host::PART_SUBS) nombre = true;
    else if (part == host::PART_ADJ) adjetivo = true;
    else return host::FLX_NO;
    if (out != host::FLX_NO && out != SinAlternativa(l.flexio)) return host::FLX_NO;
    out = SinAlternativa(l.flexio);
  }
  return !nombre || !adjetivo || out < host::FLX_MSIN || out > host::FLX_FPLU ? host::FLX_NO : out;
}

// Every reading of `pal` is a noun, or a noun or adjective of a person
// (amiga, veïna), all in one inflection of a gender and a number: its
// other gender is another form.
bool PersonaDeUnaFlexion(std::string_view pal) {
  const auto lecturas = Lecturas(pal);
  if (lecturas.empty()) return false;
  const int flexio = SinAlternativa(lecturas.front().flexio);
  if (flexio < host::FLX_MSIN || flexio > host::FLX_FPLU) return false;
  return std::ranges::any_of(lecturas, [](const Lectura& l) { return l.part == host::PART_SADJPERS; }) &&
         std::ranges::all_of(lecturas, [&](const Lectura& l) {
           return (l.part == host::PART_SADJPERS || (l.part & 255) == host::PART_SUBS) &&
                  SinAlternativa(l.flexio) == flexio;
         });
}

// The one inflection of a word after an article, which is its noun: that
// of FlexionDeNombreUnico, or of a word of a person of PersonaDeUnaFlexion.
int FlexionTrasArticulo(std::string_view pal) {
  return PersonaDeUnaFlexion(pal) ? SinAlternativa(Lecturas(pal).front().flexio) : FlexionDeNombreUnico(pal);
}

// The word `k` places from the cursor is written against a point and a
// word after it, with no blank: the name of a file or an address (el
// robots.txt), no noun of the phrase.
bool AntesDePuntoJunto(long k) {
  const zunfr::infopal* pal = Registro(k);
  const zunfr::infopal* punto = Registro(k + 1);
  if (pal == nullptr || punto == nullptr || punto->paltext != "." || Registro(k + 2) == nullptr) return false;
  return host::GapAfter(pal->nordori) == host::Gap::kNone && host::GapAfter(punto->nordori) == host::Gap::kNone;
}

// The word `k` places from the cursor, in small letters, is a conjugated
// verb of no other reading (és, estaven; not porta, casa).
bool SoloVerboConjugado(long k) {
  if (SignoOFin(k)) return false;
  const std::string escrito = TextoEn(k);
  if (escrito != host::LCase(escrito) || escrito.find('\'') != std::string::npos) return false;
  return std::ranges::all_of(Lecturas(escrito), [](const Lectura& l) { return (l.part & 255) == host::PART_VERB; }) &&
         !PersonasDeForma(escrito).empty();
}

}  // namespace

bool CoReDeterminanteNombre() {
  InicioRegla();
  // A determiner before a noun the dictionary holds in the other gender of
  // its number alone, with no reading of the determiner's gender, of
  // another number or as an adjective (necessito un ajuda: una ajuda; tinc
  // una dubte: un dubte; el casa: la casa).  The noun in small letters, and
  // not before the de of a masculine compound (un ajuda de cambra, the
  // servant).
  const std::optional<DeterminanteFlexionado> determinante = DeterminanteDe(zungl.paldic(0));
  if (!determinante) return SI;
  const std::string& nombre = zungl.paltext(1);
  if (nombre.empty() || nombre != host::LCase(nombre) || SignoOFin(1)) return SI;
  // A noun written with an elided de is the complement of the determiner
  // standing for a noun, not its noun (els d'aigua, llevat dels
  // d'assistència).
  if (nombre.starts_with("d'")) return SI;
  // A word of two letters the dictionary holds as feminine is mostly the
  // name of a letter (la be, la te), which may be spelt as a masculine noun
  // it lacks (un be, a lamb).
  if (nombre.size() < 3) return SI;
  // Before a word that takes l' (l'aigua, l'home) el and la written whole,
  // and al and del, are the apostrophe checks' matter (al aigua: a l'aigua).
  if (InList(zungl.paldic(0), kArticulosApostrofables) && zungen::ElidesDe(nombre)) return SI;
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(2), "de")) {
    const std::string compuesto = host::LCase(nombre) + " de " + host::LCase(zungen::PalabraEnLista(3));
    if (InList(compuesto, kCompuestosMasculinos)) return SI;
  }
  // The noun's one inflection: every reading a noun in it.  One of the
  // other number than the determiner's (el cotxes: els cotxes; les casa; el
  // diners) is judged only after a determiner written in small letters,
  // or at the start of a sentence, not the first word of a title inside one
  // (va llegir Els Miserables), and a singular
  // alone after a plural one only when it may not be a noun written alike
  // in both numbers (els llapis).
  // After an article a noun or adjective of a person in one inflection
  // alone, its other gender a form of its own (amic, amiga; germà, germana),
  // is the noun (tinc un amiga: una amiga).
  // A noun that is also an adjective of its one inflection (parades, of
  // parada and parat) is of it too: the adjective after the determiner would
  // stand for a noun of it all the same (els parades: les).
  int del_nombre = InList(zungl.paldic(0), kArticulosTodos) ? FlexionTrasArticulo(zungl.paldic(1))
                                                       : FlexionDeNombreUnico(zungl.paldic(1));
  if (del_nombre == host::FLX_NO) del_nombre = FlexionDeNombreYAdjetivo(zungl.paldic(1));
  const int propia = determinante->flexio;
  if (del_nombre == host::FLX_NO || del_nombre == propia) return SI;
  // The dearer tests last, once the two disagree: a word of code, and a
  // noun of two genders (el senyal, la senyal).
  if (AntesDePuntoJunto(1) || EsCodigoEn(host::lspals.ipa + 1)) return SI;
  if (CoReC1(zungl.paldic(1))) return SI;
  const bool plural_propia = propia >= host::FLX_MPLU, plural_nombre = del_nombre >= host::FLX_MPLU;
  if (plural_propia != plural_nombre) {
    const std::string antes = zungen::Palabra(-1);
    const bool inicio = antes.empty() || antes == "." || antes == "!" || antes == "?";
    if (!inicio && zungl.paltext(0) != host::LCase(zungl.paltext(0))) return SI;
    if (plural_propia && PuedeSerInvariable(host::LCase(nombre))) return SI;
  }
  const int flexio = del_nombre;
  const std::string otra(determinante->En(flexio));
  // A noun that is also a verb form may be the verb of the determiner as a
  // pronoun (un ajuda l'altre, el casa, aquesta canta): the determiner only
  // after a verb or a preposition, which it then follows as an object or a
  // complement.
  // Not one of no conjugated reading (parades, a participle), nor one before
  // a conjugated verb (els cases són grans), which a pronoun's verb is not.
  if (EsFormaVerbal(zungl.paldic(1)) && !PersonasDeForma(zungl.paldic(1)).empty() && !SoloVerboConjugado(2)) {
    const std::string antes = host::LCase(zungl.paltext(-1));
    const bool tras_verbo = !antes.empty() && EsFormaVerbal(antes) && !EsParticipio(antes);
    if (!tras_verbo && !TieneLectura(antes, host::PART_PREP)) return SI;
    // Its phrase closes there (un ajuda la mare is the pronoun's verb), or
    // before a relative on the noun (tinc un germana que viu a Vic).
    if (!CierraElNombre(2, flexio) && !host::EqualIgnoringCase(zungen::PalabraEnLista(2), "que")) return SI;
  }
  // A singular in -i after a plural determiner is the noun as Spanish
  // writes it, alike in both numbers (las crisis, los análisis): the
  // noun's plural (les crisi -> les crisis), not the determiner's singular.
  if (plural_propia && !plural_nombre && nombre.ends_with('i')) {
    const Flexion plural = VerFlexion(zungl.paldic(1), 0, 0, NO, propia, "");
    if (!plural.npal.empty() && plural.npal != zungl.paldic(1)) {
      Proponer(1, 1, plural.npal);
      return AvisoRegla("CoReDeterminanteNombre", {}, kMensajeConcordanca);
    }
  }
  // An elided de before it stays (d'un ajuda -> d'una).
  const std::string& escrito = zungl.paltext(0);
  const std::size_t apostrofo = escrito.find('\'');
  const std::string elidido = apostrofo == std::string::npos ? "" : escrito.substr(0, apostrofo + 1);
  Proponer(0, 1, elidido + PonMayuscula(otra, VerMayuscula(escrito.substr(elidido.size()))));
  return AvisoRegla("CoReDeterminanteNombre", {}, kMensajeConcordanca);
}

namespace {

// The possessives and the adjectives that stand between a determiner and
// its noun, in their four inflections as kDeterminantes: the possessives,
// central and Valencian (la meva, la meua), after an article alone, and the
// ordinals and the adjectives that go before the noun (el primer dia, una
// bona idea, la mateixa cosa) after any determiner of kDeterminantes.  The
// words in a vowel are left to the apostrophe checks (la última: l'última).
struct Antepuesto {
  std::array<std::string_view, 4> formas;
  bool valenciano;
  bool posesivo;
};
constexpr Antepuesto kAntepuestos[] = {
    {{"bon", "bona", "bons", "bones"}, false, false},
    {{"darrer", "darrera", "darrers", "darreres"}, false, false},
    {{"mateix", "mateixa", "mateixos", "mateixes"}, false, false},
    {{"meu", "meva", "meus", "meves"}, false, true},
    {{"meu", "meua", "meus", "meues"}, true, true},
    {{"nostre", "nostra", "nostres", "nostres"}, false, true},
    {{"primer", "primera", "primers", "primeres"}, false, false},
    {{"quart", "quarta", "quarts", "quartes"}, false, false},
    {{"segon", "segona", "segons", "segones"}, false, false},
    {{"seu", "seva", "seus", "seves"}, false, true},
    {{"seu", "seua", "seus", "seues"}, true, true},
    {{"tercer", "tercera", "tercers", "terceres"}, false, false},
    {{"teu", "teva", "teus", "teves"}, false, true},
    {{"teu", "teua", "teus", "teues"}, true, true},
    {{"vostre", "vostra", "vostres", "vostres"}, false, true},
};
static_assert(std::ranges::is_sorted(kAntepuestos, {}, [](const Antepuesto& a) { return a.formas[0]; }));

// The row of the word `forma`, of the Valencian forms in a Valencian text
// where both rows hold it; null when it is none of them.
const Antepuesto* AntepuestoDe(std::string_view forma) {
  const Antepuesto* out = nullptr;
  for (const Antepuesto& p : kAntepuestos) {
    if (std::ranges::find(p.formas, forma) == p.formas.end()) continue;
    if (out == nullptr || p.valenciano == (zungl.modalitat == "v")) out = &p;
  }
  return out;
}

}  // namespace

bool CoReAntepuestoNombre() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1) || SignoOFin(2)) return SI;
  const std::optional<DeterminanteFlexionado> determinante = DeterminanteDe(zungl.paldic(0));
  const Antepuesto* antepuesto = AntepuestoDe(zungl.paldic(1));
  if (!determinante || antepuesto == nullptr) return SI;
  if (antepuesto->posesivo && !InList(zungl.paldic(0), kArticulosDefinidos)) return SI;  // un meu amic
  // The noun in small letters, of one inflection alone; la seu, the see,
  // is a noun itself (la seu central).
  const std::string& nombre = zungl.paltext(2);
  if (nombre.size() < 3 || nombre != host::LCase(nombre) || CoReC1(zungl.paldic(2))) return SI;
  const int flexio = FlexionDeNombreUnico(zungl.paldic(2), antepuesto->posesivo);
  if (flexio == host::FLX_NO) return SI;
  // A noun that is also a verb form may be the verb of the phrase as a
  // pronoun (el primer compra el pa): only before the end of its phrase,
  // and only a form of the third person in the number written (els meus
  // germanes viuen aquí: germanes, of germanar, is the second person).
  const bool plural = determinante->flexio == host::FLX_MPLU || determinante->flexio == host::FLX_FPLU;
  if (EsFormaVerbal(zungl.paldic(2)) && !CierraElNombre(3, flexio) &&
      PersonasDeForma(zungl.paldic(2)).find(plural ? '6' : '3') != std::string::npos)
    return SI;
  const std::string_view articulo = determinante->En(flexio);
  const std::string_view forma = antepuesto->formas[flexio - host::FLX_MSIN];
  if (zungl.paldic(0) == articulo && zungl.paldic(1) == forma) return SI;
  Proponer(1, 2, PonMayuscula(articulo, VerMayuscula(zungl.paltext(0))) + " " +
                     PonMayuscula(forma, VerMayuscula(zungl.paltext(1))));
  return AvisoRegla("CoReAntepuestoNombre", {}, kMensajeConcordanca);
}

namespace {

// The determiners that tell the gender and number of the noun after them for
// sure and bring in a new one, which an adjective after it describes rather
// than the subject (va acabar la carrera molt cansat: he was tired), each
// with the noun's inflection.
struct Determinante {
  std::string_view pal;
  int flexio;
};
constexpr Determinante kDeterminantesDeFrase[] = {
    {"aquell", host::FLX_MSIN}, {"aquella", host::FLX_FSIN}, {"aquelles", host::FLX_FPLU},
    {"aquells", host::FLX_MPLU}, {"aquest", host::FLX_MSIN}, {"aquesta", host::FLX_FSIN},
    {"aquestes", host::FLX_FPLU}, {"aquests", host::FLX_MPLU}, {"un", host::FLX_MSIN},
    {"una", host::FLX_FSIN},     {"unes", host::FLX_FPLU},   {"uns", host::FLX_MPLU}};
static_assert(std::ranges::is_sorted(kDeterminantesDeFrase, {}, &Determinante::pal));

// The adjectives that speech uses as adverbs in their masculine form (parla
// molt clar, ho fa molt ràpid): after molt they may grade the verb.
constexpr std::string_view kAdjetivosAdverbiales[] = {"alt",  "baix", "clar",  "directe", "fluix",
                                                       "fort", "lent", "ràpid", "segur"};
static_assert(std::ranges::is_sorted(kAdjetivosAdverbiales));

// The verb whose object an adjective after it describes, closing the
// clause (té la veu baixa, tinc els cabells curts): no verb of manner that
// an adjective used as an adverb could grade.
constexpr std::string_view kVerbosDeObjetoConAdjetivo[] = {"tenir"};

// Every verb reading of `pal` is of a verb whose complement is a bare
// infinitive (sol, of soler): closing its clause the word is no such verb.
bool SoloDeVerboDeInfinitivo(std::string_view pal) {
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO || l.modelo[0] == 0) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (!host::InList(l.raiz[i] + l.terminf[i], kVerbosDeInfinitivo)) return false;
  return true;
}

// The word holds only readings of class `part` in the inflection `flexio`.
bool SoloLectura(std::string_view pal, int part, int flexio) {
  const auto lecturas = Lecturas(pal);
  return !lecturas.empty() && std::ranges::all_of(lecturas, [&](const Lectura& l) {
    return (l.part & 255) == part && SinAlternativa(l.flexio) == flexio;
  });
}

// The marks that end a sentence.
constexpr std::string_view kFinalesDeFrase[] = {"!", ".", "?"};
static_assert(std::ranges::is_sorted(kFinalesDeFrase));

// The readings of the word `k` places off, `pal` in the dictionary's
// letters.  Right before the end of its sentence it is no conjunction,
// which brings in a clause after it (les sabates eren molt car: car, also
// because).
std::vector<Lectura> LecturasAntesDelFinal(std::string_view pal, long k) {
  auto lecturas = Lecturas(pal);
  const std::string despues = SignoOFin(k + 1) ? zungen::Palabra(k + 1) : "-";
  if (despues.empty() || InList(despues, kFinalesDeFrase))
    std::erase_if(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_CONJ; });
  return lecturas;
}

// The word `k` places off, `pal`, is an adjective of the inflection `flexio`
// alone, which may also be a noun of it (bo, the voucher, a noun or an
// adjective): after molt a noun would have molt agree with it as its
// determiner, so the adjective is what stands there.  It may spell an
// infinitive too (dur), which does not stand after molt.
bool AdjetivoDe(std::string_view pal, long k, int flexio) {
  const auto lecturas = LecturasAntesDelFinal(pal, k);
  const auto adjetivo = [](const Lectura& l) {
    return (l.part & 255) == host::PART_ADJ || (l.part & 255) == host::PART_SUBSADJ;
  };
  const bool infinitivo = pal.ends_with('r') && PersonasDeForma(pal).empty() && !EsParticipio(pal);
  return std::ranges::any_of(lecturas, adjetivo) && std::ranges::all_of(lecturas, [&](const Lectura& l) {
    if (infinitivo && (l.part & 255) == host::PART_VERB) return true;
    return SinAlternativa(l.flexio) == flexio && (adjetivo(l) || (l.part & 255) == host::PART_SUBS);
  });
}

// The verb before the noun's determiner, `k` places from the cursor, is of
// a plural person alone, perhaps in an infinitive or a participle after its
// auxiliary (vam fer, han fet), so that a singular adjective after the
// noun does not tell the subject's state (vam fer una festa molt divertit).
bool VerboDePlural(long k) {
  if (SignoOFin(k)) return false;
  std::string personas = PersonasDeForma(PalabraDic(k));
  if (personas.empty() && !SignoOFin(k - 1)) {
    const std::string auxiliar = PalabraDic(k - 1);
    const auto it = std::ranges::find(kAuxiliaresConPersona, auxiliar, &AuxiliarConPersona::forma);
    if (it != std::end(kAuxiliaresConPersona)) personas = it->personas;
  }
  return !personas.empty() && personas.find_first_not_of("456") == std::string::npos;
}

// The verbs whose object or predicate a noun phrase is that an adjective
// after it describes, not the subject's state (són unes sabates molt cares,
// tinc unes sabates molt cares).
constexpr std::string_view kVerbosDeNombreDescrito[] = {"ser", "tenir"};
static_assert(std::ranges::is_sorted(kVerbosDeNombreDescrito));

bool SoloAdjetivo(std::string_view pal, int flexio);
int NumeroDeAdjetivoDeDosGeneros(std::string_view pal, bool sin_nombres = false);

// The adjectives of a person's state or mood, which after a verb's object
// may tell how the subject was (va acabar la feina content, va passar la
// nit tranquil): in the masculine singular.
constexpr std::string_view kEstadosDelSujeto[] = {
    "alegre", "atent",   "boig",     "content", "descalç", "despert", "feliç",    "malalt", "mut",
    "nerviós", "nu",     "orgullós", "quiet",   "segur",   "seriós",  "sol",      "tranquil", "trist",
    "viu"};
static_assert(std::ranges::is_sorted(kEstadosDelSujeto));

}  // namespace

bool CoReMoltAdjetivo(long grado) {
  InicioRegla();
  // molt and an adjective of the other gender after a noun with its
  // determiner, closing the clause: the adjective in the noun's gender (una
  // resposta molt correcte: molt correcta; un regal molt bonica: molt bonic;
  // uns amics molt simpàtiques: molt simpàtics).  Only a noun and an adjective
  // with no other reading, so that each is surely what it seems.  So with
  // another adverb of degree of `grado` words ending at the cursor (una
  // tarda força fosc, una tarda una mica fosc: fosca).
  long n = -grado;  // the noun
  if (EnTraduccion() || SignoOFin(n) || SignoOFin(1) || LargoDeGrado(1 - grado) != grado) return SI;
  // Not after a preposition, where the adjective may describe the subject
  // (estava en una reunió molt concentrat).
  const std::string determinante = host::LCase(zungen::PalabraEnLista(n - 1));
  auto det = std::ranges::find(kDeterminantesDeFrase, determinante, &Determinante::pal);
  // An adjective of the noun's inflection may stand between the noun and
  // the adverb (una casa rural molt acollidor: acollidora).
  if (det == std::end(kDeterminantesDeFrase) && !SignoOFin(n - 1) && !SignoOFin(n - 2) &&
      TextoEn(n) == PalabraDic(n)) {
    const auto antes = std::ranges::find(kDeterminantesDeFrase, host::LCase(zungen::PalabraEnLista(n - 2)),
                                         &Determinante::pal);
    const bool plural = antes != std::end(kDeterminantesDeFrase) && antes->flexio >= host::FLX_MPLU;
    if (antes != std::end(kDeterminantesDeFrase) &&
        (SoloAdjetivo(PalabraDic(n), antes->flexio) ||
         NumeroDeAdjetivoDeDosGeneros(PalabraDic(n)) == (plural ? host::FLX_MPLU : host::FLX_MSIN))) {
      det = antes;
      --n;
    }
  }
  if (det == std::end(kDeterminantesDeFrase)) return SI;
  if (TieneLectura(host::LCase(zungen::PalabraEnLista(n - 2)), host::PART_PREP)) return SI;
  // The noun may be one of a person that is an adjective too (una amiga,
  // una veïna), which after its determiner is the noun.
  if (!SoloLectura(PalabraDic(n), host::PART_SUBS, det->flexio) &&
      !SoloLectura(PalabraDic(n), host::PART_SUBSADJ, det->flexio))
    return SI;
  const std::string& adjetivo = zungl.paltext(1);
  const std::string& dic = zungl.paldic(1);
  if (adjetivo != host::LCase(adjetivo) || InList(dic, kAdjetivosAdverbiales)) return SI;
  // The adjective's own inflection, that of its first reading as one.
  const auto lecturas = Lecturas(dic);
  const auto primera = std::ranges::find_if(lecturas, [](const Lectura& l) {
    return (l.part & 255) == host::PART_ADJ || (l.part & 255) == host::PART_SUBSADJ;
  });
  if (primera == lecturas.end()) return SI;
  // Of the other gender in the noun's number: an adjective of the other
  // number may tell the state of the subject (va acabar unes proves molt
  // content, vam acabar una carrera molt contents), but not after ser or
  // tenir, nor with no verb before the phrase (tinc unes sabates molt car:
  // cares), nor when it tells no state and is no participle, describing the
  // noun whatever the verb (ens posa uns exercicis molt difícil: difícils).
  const int propia = SinAlternativa(primera->flexio);
  if (propia == det->flexio) return SI;
  const auto de_estado = [&] {
    const Flexion masculino = VerFlexion(dic, 0, 0, NO, host::FLX_MSIN, "");
    return EsParticipio(dic) || InList(masculino.npal.empty() ? dic : masculino.npal, kEstadosDelSujeto);
  };
  const bool otro_numero = (propia >= host::FLX_MPLU) != (det->flexio >= host::FLX_MPLU);
  if (otro_numero && !SignoOFin(n - 2) && !FormaDe(n - 2, kVerbosDeNombreDescrito) && de_estado()) return SI;
  // An adjective of both genders is wrong only in the other number (unes
  // cases molt gran: grans).
  if (!AdjetivoDe(dic, 1, propia) &&
      !(otro_numero && NumeroDeAdjetivoDeDosGeneros(dic) ==
                           (det->flexio >= host::FLX_MPLU ? host::FLX_MSIN : host::FLX_MPLU)))
    return SI;
  // So may an adjective of a state after the object of another verb than
  // ser or tenir (va passar una estona molt tranquil; not és una noia molt
  // content: contenta).
  if (!SignoOFin(n - 2) && !FormaDe(n - 2, kVerbosDeNombreDescrito)) {
    const Flexion masculino = VerFlexion(dic, 0, 0, NO, host::FLX_MSIN, "");
    if (InList(masculino.npal.empty() ? dic : masculino.npal, kEstadosDelSujeto)) return SI;
  }
  // A participle may tell the subject's state (va acabar una carrera molt
  // cansat), unless it is singular and the verb is of a plural person, or
  // the verb is ser or tenir (és una noia molt divertit: divertida).
  if (EsParticipio(dic) && (SignoOFin(n - 2) || !FormaDe(n - 2, kVerbosDeNombreDescrito)) &&
      (propia >= host::FLX_MPLU || !VerboDePlural(n - 2)))
    return SI;
  // Of the other verb forms only an infinitive (dur) or a gerund (dolent, of
  // doldre) is the adjective after molt: no verb stands there.
  if (!EsParticipio(dic) && !PersonasDeForma(dic).empty()) return SI;
  // The clause ends after the adjective, or a preposition, i or a relative
  // on the noun follows it (unes galetes molt bons que havia fet: bones).
  const std::string despues = host::LCase(zungen::PalabraEnLista(2));
  if (!SignoOFin(2) && !despues.empty() && despues != "i" && despues != "que" &&
      !TieneLectura(despues, host::PART_PREP))
    return SI;
  // The form proposed is of the adjective's own lemma: its form in the
  // adjective's inflection is the adjective again.
  const Flexion f = VerFlexion(dic, 0, 0, NO, det->flexio, "");
  if (f.npal.empty() || f.npal == dic) return SI;
  if (VerFlexion(f.npal, 0, 0, NO, propia, "").npal != dic) return SI;
  Proponer(1, 1, f.npal);
  return AvisoRegla("CoReMoltAdjetivo", {}, kMensajeConcordanca);
}

namespace {

// The determiners that open a subject at the head of a clause, each with the
// inflection of the noun it brings in.
constexpr Determinante kDeterminantesDeSujeto[] = {
    {"aquell", host::FLX_MSIN},  {"aquella", host::FLX_FSIN}, {"aquelles", host::FLX_FPLU},
    {"aquells", host::FLX_MPLU}, {"aquest", host::FLX_MSIN},  {"aquesta", host::FLX_FSIN},
    {"aquestes", host::FLX_FPLU}, {"aquests", host::FLX_MPLU}, {"el", host::FLX_MSIN},
    {"els", host::FLX_MPLU},     {"la", host::FLX_FSIN},      {"les", host::FLX_FPLU}};
static_assert(std::ranges::is_sorted(kDeterminantesDeSujeto, {}, &Determinante::pal));

// The subject pronouns of the third person, each with the inflection of the
// adjective that agrees with it after a copula (ella està cansada).
constexpr Determinante kPronombresDeSujetoConGenero[] = {
    {"ell", host::FLX_MSIN}, {"ella", host::FLX_FSIN}, {"elles", host::FLX_FPLU}, {"ells", host::FLX_MPLU}};
static_assert(std::ranges::is_sorted(kPronombresDeSujetoConGenero, {}, &Determinante::pal));

// The personal articles before a name, each with the gender it tells (la
// Marta, en Joan).
constexpr Determinante kArticulosPersonalesConGenero[] = {
    {"el", host::FLX_MSIN}, {"en", host::FLX_MSIN}, {"la", host::FLX_FSIN}, {"na", host::FLX_FSIN}};
static_assert(std::ranges::is_sorted(kArticulosPersonalesConGenero, {}, &Determinante::pal));

// The copulas of the third person, singular and plural.
constexpr std::string_view kCopulasSingular[] = {"era", "estarà", "estava", "està", "sembla", "semblava", "serà", "és"};
static_assert(std::ranges::is_sorted(kCopulasSingular));
constexpr std::string_view kCopulasPlural[] = {"eren",    "estan",  "estaran", "estaven",
                                                "semblaven", "semblen", "seran",  "són"};
static_assert(std::ranges::is_sorted(kCopulasPlural));

// The infinitives of the copulas after the auxiliary of the periphrastic
// past (va ser, van estar), and their participles after one of haver (ha
// estat, han semblat), the auxiliary then carrying the person.
constexpr std::string_view kCopulasInfinitivo[] = {"estar", "semblar", "ser", "ésser"};
static_assert(std::ranges::is_sorted(kCopulasInfinitivo));
// The verbs of coming, going and ending up whose subject an adjective after
// them describes as it arrives, leaves or is left (les noies van arribar
// cansades, la porta va quedar oberta), taken as the copula in the
// periphrastic past; an ordinal after them tells the
// order (van arribar primer), which the adjective need not agree with.
constexpr std::string_view kVerbosDePredicativo[] = {"arribar", "quedar", "sortir", "tornar"};
static_assert(std::ranges::is_sorted(kVerbosDePredicativo));
// Their forms of the present and the imperfect, which carry the person
// themselves (els nens arriben cansat: cansats).
constexpr std::string_view kPredicativosSingular[] = {"arriba", "arribava", "queda", "quedava",
                                                      "sortia", "surt",     "torna", "tornava"};
static_assert(std::ranges::is_sorted(kPredicativosSingular));
constexpr std::string_view kPredicativosPlural[] = {"arribaven", "arriben", "quedaven", "queden",
                                                    "sortien", "surten",    "tornaven", "tornen"};
static_assert(std::ranges::is_sorted(kPredicativosPlural));
constexpr std::string_view kOrdenTrasPredicativo[] = {"darrer", "primer", "últim"};
static_assert(std::ranges::is_sorted(kOrdenTrasPredicativo));
constexpr std::string_view kCopulasParticipio[] = {"estat", "semblat", "sigut"};
static_assert(std::ranges::is_sorted(kCopulasParticipio));
// The forms of estar among the copulas above (not estat, the participle of
// ser too: ha estat metge).
constexpr std::string_view kFormasDeEstar[] = {"estan",  "estar",   "estaran", "estarà",
                                               "estava", "estaven", "està"};
static_assert(std::ranges::is_sorted(kFormasDeEstar));
constexpr std::string_view kAuxiliaresPasadoSingular[] = {"va"};
constexpr std::string_view kAuxiliaresPasadoPlural[] = {"van", "varen"};
static_assert(std::ranges::is_sorted(kAuxiliaresPasadoPlural));
constexpr std::string_view kAuxiliaresHaverSingular[] = {"ha", "hauria", "haurà", "havia"};
static_assert(std::ranges::is_sorted(kAuxiliaresHaverSingular));

// The words that open a clause before its subject.
constexpr std::string_view kAbrenOracion[] = {"i", "mentre", "on", "perquè", "però", "quan", "que", "si"};
static_assert(std::ranges::is_sorted(kAbrenOracion));

// The adverbs of a time that may open a clause before its subject (avui la
// casa està neta).
constexpr std::string_view kAdverbiosDeInicio[] = {"abans", "ahir",    "aleshores", "ara",    "avui",
                                                   "demà",  "després", "finalment", "llavors"};
static_assert(std::ranges::is_sorted(kAdverbiosDeInicio));

// The adverbs that stand between a subject and its verb (nosaltres també
// anirem, ells no sempre hi són).
constexpr std::string_view kAdverbiosTrasSujeto[] = {"encara", "gairebé", "ja",     "mai",    "no",
                                                     "només",  "potser",  "sempre", "sovint", "també",
                                                     "tampoc"};
static_assert(std::ranges::is_sorted(kAdverbiosTrasSujeto));

// The weak pronouns that may stand between a subject and its verb, after
// its adverbs (ningú no ho sap, els nens ens miren, tothom hi va): no
// article among them, which would bring in a noun.
constexpr std::string_view kDebilesTrasSujeto[] = {"em", "ens", "es", "et", "hi", "ho", "li", "se", "us"};
static_assert(std::ranges::is_sorted(kDebilesTrasSujeto));

// The conjunctions that open another clause after the predicate (la meva
// germana està cansat quan torna: cansada).
constexpr std::string_view kConjuncionesTrasPredicado[] = {"perquè", "però", "quan", "si"};
static_assert(std::ranges::is_sorted(kConjuncionesTrasPredicado));

// The complements of a time that may follow the noun of the subject (la
// reunió d'ahir va ser llarg: llarga), elided onto de.
constexpr std::string_view kComplementosDeTiempo[] = {"d'ahir", "d'avui"};
static_assert(std::ranges::is_sorted(kComplementosDeTiempo));

// The days of the week, which after de make such a complement too (la festa
// de dissabte va ser divertit: divertida).
constexpr std::string_view kDiasDeLaSemana[] = {"dijous",   "dilluns",  "dimarts",  "dimecres",
                                                "dissabte", "diumenge", "divendres"};
static_assert(std::ranges::is_sorted(kDiasDeLaSemana));

bool MomentoEn(long n);

// The determiners of a noun of a time that opens a clause before its
// subject (aquest any els nens, cada dia la nena).
constexpr std::string_view kDeterminantesDeMomento[] = {"aquell", "aquella", "aquest", "aquesta", "cada"};
static_assert(std::ranges::is_sorted(kDeterminantesDeMomento));
// The words after a noun of a time that tell which one (l'any passat, la
// setmana vinent).
constexpr std::string_view kMomentosRelativos[] = {"passada", "passades", "passat", "passats", "vinent", "vinents"};
static_assert(std::ranges::is_sorted(kMomentosRelativos));

// The determiner `k` places from the cursor opens its clause: the start or
// a punctuation mark before it, a word that opens a clause (with i only
// when `con_i`: i may join the phrase to a noun before it, el nen i la nena
// cansats), or an adverb of time that opens it so itself (avui la casa), or
// such a determiner and a noun of a time (aquest any els nens), or a or al
// and a noun of a time, after such an adverb or not (ahir a la tarda la
// gent, al matí els nens).
bool AbreLaOracion(long k, bool con_i) {
  const auto abre = [&](long j) {
    if (SignoOFin(j)) return true;
    const std::string antes = host::LCase(zungen::PalabraEnLista(j));
    return antes.empty() || ((con_i || antes != "i") && InList(antes, kAbrenOracion));
  };
  const auto abre_o_tras_adverbio = [&](long j) {
    return abre(j) || (host::InListLowered(zungen::PalabraEnLista(j), kAdverbiosDeInicio) && abre(j - 1));
  };
  if (abre_o_tras_adverbio(k - 1)) return true;
  if (!SignoOFin(k - 1) && !SignoOFin(k - 2) && MomentoEn(k - 1)) {
    const std::string articulo = host::LCase(zungen::PalabraEnLista(k - 2));
    if (articulo == "al" && abre_o_tras_adverbio(k - 3)) return true;
    if ((articulo == "la" || articulo == "el") && !SignoOFin(k - 3) &&
        host::LCase(zungen::PalabraEnLista(k - 3)) == "a" && abre_o_tras_adverbio(k - 4))
      return true;
  }
  // So does a noun of a time with passat or vinent after it, after its
  // article, elided or not, or a determiner (l'any passat ningú, la setmana
  // passada els nens, aquest estiu passat la gent).
  if (!SignoOFin(k - 1) && !SignoOFin(k - 2) &&
      host::InListLowered(zungen::PalabraEnLista(k - 1), kMomentosRelativos) && MomentoEn(k - 2)) {
    if (host::LCase(TextoEn(k - 2)).starts_with("l'")) return abre_o_tras_adverbio(k - 3);
    return !SignoOFin(k - 3) &&
           (host::InListLowered(zungen::PalabraEnLista(k - 3), kArticulosDefinidos) ||
            host::InListLowered(zungen::PalabraEnLista(k - 3), kDeterminantesDeMomento)) &&
           abre_o_tras_adverbio(k - 4);
  }
  return !SignoOFin(k - 1) && !SignoOFin(k - 2) && MomentoEn(k - 1) &&
         host::InListLowered(zungen::PalabraEnLista(k - 2), kDeterminantesDeMomento) && abre(k - 3);
}

// Nouns of a time, which at the head of a clause tell when rather than who
// (aquella tarda estava content, el dilluns estava cansada): the adjective
// after the copula is the unnamed subject's.
constexpr std::string_view kMomentosDelSujeto[] = {
    "any",      "anys",      "dia",      "dies",     "dijous",   "dilluns",  "dimarts",  "dimecres", "dissabte",
    "dissabtes", "diumenge", "diumenges", "divendres", "estiu",   "estius",   "estona",   "hivern",   "hiverns",
    "hora",     "hores",     "jornada",  "matinada", "matins",   "matí",     "mes",      "mesos",    "migdia",
    "moment",   "nit",       "nits",     "primavera", "setmana", "setmanes", "tarda",    "tardes",   "tardor",
    "temporada", "vegada",   "vegades",  "vespre",   "vespres",  "època"};
static_assert(std::ranges::is_sorted(kMomentosDelSujeto));
// The nouns that name a time with the complement de setmana after them (els
// caps de setmana, el cap de setmana).
constexpr std::string_view kMomentosConSetmana[] = {"cap", "caps"};
static_assert(std::ranges::is_sorted(kMomentosConSetmana));

// The noun `n` places from the cursor names a time (els diumenges, els caps
// de setmana).
bool MomentoEn(long n) {
  const std::string nombre = PalabraDic(n);
  if (InList(nombre, kMomentosDelSujeto)) return true;
  return InList(nombre, kMomentosConSetmana) && PalabraDic(n + 1) == "de" && PalabraDic(n + 2) == "setmana";
}

std::vector<std::pair<std::string, std::string>> LecturasDeVerbo(std::string_view pal);

// The impersonal verbs, which have no subject to be doing a thing: a gerund
// of one after a copula is no periphrasis but the adjective spelt so
// (l'aigua està calent: calenta; calent, also the gerund of caler and caldre).
constexpr std::string_view kVerbosImpersonales[] = {"caldre", "caler"};
static_assert(std::ranges::is_sorted(kVerbosImpersonales));

// Every verb reading of `pal` is a gerund of an impersonal verb.
bool GerundioDeImpersonal(std::string_view pal) {
  const auto lecturas = LecturasDeVerbo(pal);
  return !lecturas.empty() && std::ranges::all_of(lecturas, [](const auto& lectura) {
    return lectura.second.starts_with(host::VB_GER) && InList(lectura.first, kVerbosImpersonales);
  });
}

// The other gender in the same number.
int OtroGenero(int flexio) {
  switch (flexio) {
    case host::FLX_MSIN: return host::FLX_FSIN;
    case host::FLX_FSIN: return host::FLX_MSIN;
    case host::FLX_MPLU: return host::FLX_FPLU;
    default: return host::FLX_MPLU;
  }
}

// A participle as the verb analysis reads the word: its own inflection
// (the digit of its person code, PART2 for tancada) and its infinitive;
// FLX_NO and "" when it reads no participle there.
std::pair<int, std::string> LecturaDeParticipio(std::string_view pal) {
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  if (pal.empty() || !late.TrEsVbVal(pal, celda)) return {host::FLX_NO, ""};
  const std::string persona = PersonaSimple(host::UCase(celda.r()[0].TextOr()));
  if (!persona.starts_with(host::VB_PRT) || persona.size() != host::VB_PRT.size() + 1) return {host::FLX_NO, ""};
  return {SinAlternativa(persona.back() - '0'), std::string(celda.r()[4].TextOr())};
}

bool EscritoComoNombre(std::string_view pal);
int NumeroDeAdjetivoDeDosGeneros(std::string_view pal, bool sin_nombres);

// The prepositions and contractions of a complement of the verb, whose
// noun is no term of a subject (vam anar al cinema i la pel·lícula, vam
// sopar amb la Maria i el restaurant).
constexpr std::string_view kPreposicionesDelVerbo[] = {"a", "al", "als", "amb", "en", "pel", "pels", "per"};
static_assert(std::ranges::is_sorted(kPreposicionesDelVerbo));

// The word `k` places from the cursor is i after a noun or a name: the
// phrase after it is the second term of a subject of two (el pare i la mare
// estan cansats), with which an adjective after the copula agrees.  Not
// after a noun of a complement of the verb, right after the preposition or
// its article: the i joins another clause then.
bool SegundoTermino(long k) {
  if (SignoOFin(k) || SignoOFin(k - 1) || host::LCase(zungen::PalabraEnLista(k)) != "i") return false;
  const std::string antes = TextoEn(k - 1);
  if (!SignoOFin(k - 2)) {
    const std::string prep = host::LCase(TextoEn(k - 2));
    if (InList(prep, kPreposicionesDelVerbo)) return false;
    if (InList(prep, kArticulosDefinidos) && !SignoOFin(k - 3) &&
        InList(host::LCase(TextoEn(k - 3)), kPreposicionesDelVerbo))
      return false;
  }
  return EscritoComoNombre(antes) || TieneLectura(PalabraDic(k - 1), host::PART_SUBS) ||
         TieneLectura(PalabraDic(k - 1), host::PART_SUBSADJ);
}

// The predicate after a copula that starts `inicio` places from the
// cursor, an adjective or a participle, perhaps after an adverb of degree
// (molt estret), against the inflection `flexio` of the subject: where it
// stands and its form in that inflection when it is of another and the
// words after it close the clause; {0, ""} when it agrees, or may be
// something else.  `de_predicativo`: the verb is one of coming, going or
// ending up, or the adjective graded, after which a noun spelt as the
// adjective is none; so it is with `sin_nombre`, the copula estar, which
// takes no noun for its predicate (el cotxe està tancada: tancat; tancada,
// also the noun of a sit-in).
struct PredicadoDiscorde {
  long k = 0;
  std::string corr;
};
// The determiners of a noun of a time after a predicate, which tell how
// long or when the state lasts (ocupada tot el dia, tancada aquesta nit).
constexpr std::string_view kDeterminantesDeDuracion[] = {"aquell", "aquella", "aquest", "aquesta", "cada",
                                                         "el",     "els",     "la",     "les"};
static_assert(std::ranges::is_sorted(kDeterminantesDeDuracion));
constexpr std::string_view kTotsDeDuracion[] = {"tot", "tota", "totes", "tots"};
static_assert(std::ranges::is_sorted(kTotsDeDuracion));

// A complement of a time starts `j` places from the cursor: perhaps tot,
// then a determiner and a noun of a time, or the article elided onto it (la
// sala està ocupada tot el dia, la porta estava tancada tota la nit, tot
// l'estiu).
bool ComplementoDeTiempoEn(long j) {
  if (SignoOFin(j)) return false;
  if (InList(host::LCase(TextoEn(j)), kTotsDeDuracion)) ++j;
  if (SignoOFin(j)) return false;
  if (host::LCase(TextoEn(j)).starts_with("l'")) return MomentoEn(j);
  return InList(host::LCase(TextoEn(j)), kDeterminantesDeDuracion) && !SignoOFin(j + 1) &&
         TextoEn(j + 1) == PalabraDic(j + 1) && MomentoEn(j + 1);
}

PredicadoDiscorde AdjetivoDiscorde(long inicio, int flexio, bool de_predicativo, bool sin_nombre) {
  // An adverb of degree may stand before the adjective (era molt estret,
  // era una mica estret).
  const long grado = LargoDeGrado(inicio);
  const bool graduado = grado > 0;
  const long k = inicio + grado;
  if (SignoOFin(k)) return {};
  const std::string& adjetivo = zungen::Palabra(k);
  const std::string dic = host::LCase(adjetivo);
  // Without an adverb of degree an adjective that speech uses as an adverb
  // may be one after a verb of coming, going or ending up (la nena va
  // arribar ràpid); after a copula, graded or not, it is the subject's (la
  // noia és alt, la noia és molt alt: alta).
  if (adjetivo != dic || (!graduado && de_predicativo && InList(dic, kAdjetivosAdverbiales))) return {};
  // A participle after the copula tells the subject's state and agrees with
  // it as an adjective does (la porta està tancat: tancada); any other verb
  // form may be a verb of its own; an infinitive does not stand after an
  // adverb of degree (la feina és molt dur: dura; not la feina és dur
  // paquets).
  const bool infinitivo = graduado && dic.ends_with('r') && PersonasDeForma(dic).empty() && !EsParticipio(dic);
  if (EsFormaVerbal(dic) && !EsParticipio(dic) && !GerundioDeImpersonal(dic) && !infinitivo) return {};
  // After an adverb of degree a noun of the adjective's inflection is no
  // doubt (era molt estret, estret also the noun of the sea): the adverb
  // grades the adjective.  Without one, a noun may be the predicate (la
  // noia és metge).
  // Of the other gender, or of the other number (els nens estan content:
  // contents; la casa és bonics: bonica), every reading.  After a verb of
  // coming, going or ending up a noun spelt as the adjective is no predicate
  // of its own (la roba va sortir net, net also the grandson: neta).
  auto lecturas = LecturasAntesDelFinal(dic, k);
  if (infinitivo) std::erase_if(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_VERB; });
  // After a copula an adjective that speech uses as an adverb is none (la
  // música era molt fort: forta; fort, also the adverb of canta fort), but
  // before que it may open the clause the copula is said of (ella està clar
  // que vindrà).
  if (!de_predicativo && InList(dic, kAdjetivosAdverbiales) && host::LCase(zungen::PalabraEnLista(k + 1)) != "que")
    std::erase_if(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_ADV; });
  const auto es_adjetivo = [](const Lectura& l) {
    return (l.part & 255) == host::PART_ADJ || (l.part & 255) == host::PART_SUBSADJ;
  };
  const bool del_otro =
      std::ranges::any_of(lecturas, es_adjetivo) && std::ranges::all_of(lecturas, [&](const Lectura& l) {
        const int f = SinAlternativa(l.flexio);
        return f != flexio && f != host::FLX_NO &&
               (es_adjetivo(l) ||
                ((graduado || de_predicativo || sin_nombre) && (l.part & 255) == host::PART_SUBS));
      });
  // A participle that reads as no adjective (ajornat, enviat) takes the
  // subject's inflection as a participle (la reunió ha estat ajornat:
  // ajornada).
  std::string participio_concorde;
  if (!del_otro) {
    if (std::ranges::any_of(lecturas, es_adjetivo)) return {};
    const auto [flexio_participio, infinitivo] = LecturaDeParticipio(dic);
    if (flexio_participio == host::FLX_NO || flexio_participio == flexio || infinitivo.empty()) return {};
    participio_concorde = late.TrDamePersVb(infinitivo, std::string(host::VB_PRT) + static_cast<char>('0' + flexio));
    if (participio_concorde.empty() || participio_concorde == dic) return {};
  }
  // The clause ends after the adjective, or a preposition, i or an adverb
  // that is no noun follows it (la nena estava molt cansat després de
  // l'excursió, després also a participle of desprendre).
  const std::string despues = host::LCase(zungen::PalabraEnLista(k + 1));
  const bool adverbio = TieneLectura(despues, host::PART_ADV) && !TieneLectura(despues, host::PART_SUBS) &&
                        !TieneLectura(despues, host::PART_SUBSADJ);
  // que closes the adjective of a comparison (la noia és més alt que jo).
  const bool comparacion =
      graduado && despues == "que" && host::InListLowered(zungen::PalabraEnLista(inicio), kGradosComparativos);
  // de elided onto the word after it is the preposition too (orgullosos
  // d'elles, plena d'estudiants).
  const bool de_elidido = despues.starts_with("d'");
  if (!SignoOFin(k + 1) && !despues.empty() && despues != "i" && !TieneLectura(despues, host::PART_PREP) && !adverbio &&
      !InList(despues, kConjuncionesTrasPredicado) && !comparacion && !de_elidido && !ComplementoDeTiempoEn(k + 1))
    return {};
  if (!participio_concorde.empty()) return {k, participio_concorde};
  // The lemma the run takes for the word may be another reading's, an
  // adverb's (fort): the adjective's lemma gives the form then.
  Flexion f = VerFlexion(dic, 0, 0, NO, flexio, "");
  if (f.npal.empty() || f.npal == dic) f.npal = FormaDeAdjetivo(dic, flexio);
  if (f.npal.empty() || f.npal == dic) return {};
  return {k, f.npal};
}

// The nouns of a part or a kind, whose complement with de may give the
// predicate its own gender and number (la majoria dels nens estan cansats,
// aquesta mena de cotxes són cars): no subject past such a complement.
constexpr std::string_view kNombresDeParte[] = {"classe", "colla",  "grup",    "majoria", "meitat", "mena",
                                                "munt",   "nombre", "part",    "quantitat", "resta", "tipus"};
static_assert(std::ranges::is_sorted(kNombresDeParte));

// The determiners and personal articles that de is elided onto before
// their noun or name (d'aquest any, d'una amiga, d'en Pere).
constexpr std::string_view kDeterminantesTrasDe[] = {"aquell", "aquella", "aquelles", "aquells", "aquest",
                                                     "aquesta", "aquestes", "aquests", "en", "na",
                                                     "un", "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kDeterminantesTrasDe));

// The words of a complement with de that ends right before `s`, places
// from the cursor, after a noun: de and a name or a noun, perhaps after the
// article, and a possessive between (la farmàcia de la plaça, la casa dels
// meus pares, el cotxe de la Maria, la porta de l'escola); 0 when none
// ends there or the noun before it is one of a part or a kind.
long ComplementoConDe(long s) {
  if (SignoOFin(s - 1)) return 0;
  std::string nombre = TextoEn(s - 1);
  // de elided onto the noun (les vacances d'estiu), or onto a determiner
  // before it (les vacances d'aquest any, la casa d'una amiga).
  const bool de_en_nombre = host::LCase(nombre).starts_with("d'");
  if (const std::size_t apostrofo = nombre.find('\''); apostrofo == 1) nombre.erase(0, 2);  // l'escola
  const bool es_nombre = EscritoComoNombre(nombre) ||
                         (nombre == host::LCase(nombre) && (TieneLectura(nombre, host::PART_SUBS) ||
                                                            TieneLectura(nombre, host::PART_SUBSADJ)));
  if (!es_nombre) return 0;
  if (de_en_nombre) return SignoOFin(s - 2) || InList(PalabraDic(s - 2), kNombresDeParte) ? 0 : 1;
  long k = s - 2;
  const bool elidido = nombre.size() != TextoEn(s - 1).size();
  if (!elidido && !SignoOFin(k) && InList(host::LCase(TextoEn(k)), kPosesivos)) --k;
  if (SignoOFin(k)) return 0;
  const std::string antes = host::LCase(TextoEn(k));
  const bool de_en_determinante = !elidido && antes.starts_with("d'") && InList(antes.substr(2), kDeterminantesTrasDe);
  if (!elidido && (antes == "la" || antes == "les")) --k;
  else if (antes != "del" && antes != "dels" && antes != "de" && !de_en_determinante) return 0;
  if (SignoOFin(k) || SignoOFin(k - 1) || host::LCase(TextoEn(k)).rfind("d", 0) != 0) return 0;
  const std::string de = host::LCase(TextoEn(k));
  if (de != "de" && de != "del" && de != "dels" && !de_en_determinante) return 0;
  if (InList(PalabraDic(k - 1), kNombresDeParte)) return 0;
  return s - k;
}

// How many words a relative clause of the subject may hold between its que
// and the copula (la noia que vaig conèixer ahir a la festa és simpàtica).
constexpr long kLargoDeRelativo = 6;

// The relatives that open a clause on a noun with no preposition before
// them (la noia que vaig conèixer, la ciutat on visc).
constexpr std::string_view kRelativosDelSujeto[] = {"on", "que"};
static_assert(std::ranges::is_sorted(kRelativosDelSujeto));

// A relative clause of a noun ends right before `s`, places from the cursor
// (la noia que vaig conèixer és: noia que vaig conèixer; la ciutat on visc
// és): how many words it holds from its que or on on, that word included; 0
// when there is none.  The nearest que or on within kLargoDeRelativo words, with no mark between and a word at
// least, a noun in small letters right before it (not diu que, més gran
// que).  A conjugated verb stands in it, after no word that goes before a
// noun (el seu, of seure): with none the copula is the clause's own, after
// its subject (la noia que el seu germà és alt).
long RelativoDelSujeto(long s) {
  long q = s - 2;
  for (; q >= s - 1 - kLargoDeRelativo && !SignoOFin(q) && !InList(host::LCase(TextoEn(q)), kRelativosDelSujeto);
       --q) {
  }
  if (q < s - 1 - kLargoDeRelativo || SignoOFin(q) || SignoOFin(q - 1)) return 0;
  std::string nombre = TextoEn(q - 1);
  if (host::LCase(nombre).starts_with("l'")) nombre.erase(0, 2);  // l'home que
  if (nombre != host::LCase(nombre) ||
      !(TieneLectura(nombre, host::PART_SUBS) || TieneLectura(nombre, host::PART_SUBSADJ)))
    return 0;
  for (long k = q + 1; k < s; ++k) {
    std::string pal = host::LCase(TextoEn(k));
    if (const std::size_t apostrofo = pal.find('\''); apostrofo != std::string::npos) pal.erase(0, apostrofo + 1);
    if (EsFormaVerbal(pal) && !EsParticipio(pal) && !VaAntesDeNombre(PalabraDic(k - 1))) return s - q;
  }
  return 0;
}

// The noun that ends right before `s`, places from the cursor, is the plural
// of una de les or un dels that open the clause (una de les amigues, un
// dels nois), perhaps with a possessive before it (una de les meves
// amigues), in small letters and of no other reading, or a quantity in its
// place: the inflection of una or un; FLX_NO otherwise.
int UnoDeLos(long s) {
  if (SignoOFin(s - 1) || SignoOFin(s - 2) || SignoOFin(s - 3)) return host::FLX_NO;
  // A possessive may stand before the noun (una de les meves amigues).
  const long p = InList(host::LCase(TextoEn(s - 2)), kPosesivos) && !SignoOFin(s - 4) ? 1 : 0;
  const std::string de = host::LCase(TextoEn(s - 2 - p));
  long d = s - 3 - p;
  int flexio = host::FLX_MSIN, plural = host::FLX_MPLU;
  if (de == "les" && host::LCase(TextoEn(s - 3 - p)) == "de") {
    d = s - 4 - p;
    flexio = host::FLX_FSIN;
    plural = host::FLX_FPLU;
    if (SignoOFin(d) || host::LCase(TextoEn(d)) != "una") return host::FLX_NO;
  } else if (de != "dels" || host::LCase(TextoEn(d)) != "un") {
    return host::FLX_NO;
  }
  if (!AbreLaOracion(d, true)) return host::FLX_NO;
  const std::string nombre = TextoEn(s - 1);
  if (nombre != PalabraDic(s - 1)) return host::FLX_NO;
  const auto lecturas = Lecturas(nombre);
  const bool del_plural = !lecturas.empty() && std::ranges::all_of(lecturas, [&](const Lectura& l) {
    return EsNombreOSustantivable(l.part) && SinAlternativa(l.flexio) == plural;
  });
  // So is a number, or another quantity, that stands for the noun (una de
  // les dues, un dels tres).
  const bool cantidad = !lecturas.empty() && std::ranges::all_of(lecturas, [](const Lectura& l) {
    const int f = SinAlternativa(l.flexio);
    return l.part == host::PART_DETQUAN && (f == host::FLX_MPLU || f == host::FLX_FPLU);
  });
  return del_plural || cantidad ? flexio : host::FLX_NO;
}

bool AdjetivoDeNumero(long k, bool singular);

// Every reading of the word is a noun in the plural (alumnes, cases).
bool SoloDeNumeroPlural(std::string_view pal) {
  const auto lecturas = Lecturas(pal);
  return !lecturas.empty() && std::ranges::all_of(lecturas, [](const Lectura& l) {
    const int f = SinAlternativa(l.flexio);
    return EsNombreOSustantivable(l.part) && (f == host::FLX_MPLU || f == host::FLX_FPLU);
  });
}

// altre between the article and its noun (els altres alumnes).
constexpr std::string_view kAltresEntreArticuloYNombre[] = {"altra", "altre", "altres"};
static_assert(std::ranges::is_sorted(kAltresEntreArticuloYNombre));

}  // namespace

namespace {

// The prepositions and contractions that open a complement of the place
// that a verb of coming, going or ending up reaches or leaves, before the
// predicate (va tornar a casa molt enfadada, va sortir de l'escola cansat).
constexpr std::string_view kPreposicionesDeLugar[] = {"a", "de"};
static_assert(std::ranges::is_sorted(kPreposicionesDeLugar));
constexpr std::string_view kContraccionesDeLugar[] = {"al", "als", "del", "dels"};
static_assert(std::ranges::is_sorted(kContraccionesDeLugar));

// How many words a complement of a place that starts `j` places from the
// cursor takes: a or de before casa, or before the article and a noun in
// small letters, or the contraction before the noun (a casa, a la plaça, a
// l'escola, al poble, de les classes); 0 when there is none, or when the
// adjective after it may be that noun's (va arribar al parc nou), in its
// inflection or of no other.
long LugarAntesDelPredicado(long j) {
  if (SignoOFin(j) || SignoOFin(j + 1)) return 0;
  const std::string prep = host::LCase(TextoEn(j));
  const std::string tras = TextoEn(j + 1);
  long largo = 0;
  std::string nombre;
  if (InList(prep, kContraccionesDeLugar)) {
    largo = 2;
    nombre = tras;
  } else if (InList(prep, kPreposicionesDeLugar) && (tras == "la" || tras == "les")) {
    if (SignoOFin(j + 2)) return 0;
    largo = 3;
    nombre = TextoEn(j + 2);
  } else if (InList(prep, kPreposicionesDeLugar) && tras.starts_with("l'")) {
    largo = 2;
    nombre = tras.substr(2);
  } else if (InList(prep, kPreposicionesDeLugar) && tras == "casa") {
    largo = 2;
    nombre = tras;
  } else {
    return 0;
  }
  if (nombre.empty() || nombre != host::LCase(nombre)) return 0;
  const auto lecturas = Lecturas(nombre);
  const auto de_nombre = [](const Lectura& l) { return EsNombreOSustantivable(l.part); };
  if (lecturas.empty() || !std::ranges::all_of(lecturas, de_nombre)) return 0;
  for (const Lectura& l : lecturas)
    if (AdjetivoDiscorde(j + largo, SinAlternativa(l.flexio), true, false).corr.empty()) return 0;
  return largo;
}

// The words that end a relative clause of the subject before the main
// verb could be found, or open another clause within it (el nen que viu
// aquí i la seva germana, els nens que viuen on vol la mare), and so
// between a clause and the i that joins another to it, whose subject may
// then be another (la Maria va dir que en Joan va venir i va tornar).
constexpr std::string_view kCortanRelativo[] = {"com", "i",   "mentre", "o",   "on", "perquè",
                                                "però", "quan", "que",   "qui", "si"};
static_assert(std::ranges::is_sorted(kCortanRelativo));

// The most words after the infinitive of the clause before, up to the i.
constexpr long kLargoDeOracionAnterior = 6;

// The auxiliary `s` places from the cursor of the past in two words comes
// right after i, which joins its clause to one before with the same
// auxiliary and an infinitive, a few words with no mark nor word that opens
// another clause between them: the subject of both ends before that first
// auxiliary (la Maria va discutir amb el cap i va tornar molt enfadat: la
// Maria).  Where that auxiliary stands, or `s` when there is none.
long AuxiliarDeLaOracionAnterior(long s) {
  if (SignoOFin(s - 1) || host::LCase(zungen::PalabraEnLista(s - 1)) != "i") return s;
  const std::string auxiliar = host::LCase(zungen::PalabraEnLista(s));
  for (long k = s - 2; k >= s - 3 - kLargoDeOracionAnterior; --k) {
    if (SignoOFin(k)) return s;
    const std::string pal = host::LCase(TextoEn(k));
    if (InList(pal, kCortanRelativo)) return s;
    if (pal == auxiliar && k < s - 2 && EsFormaVerbal(PalabraDic(k + 1))) return k;
  }
  return s;
}

}  // namespace

namespace {

long InicioDeTermino(long fin);
bool ClausulaAntesDeI(long k, bool de_nombre);

// The plural a predicate takes after a subject of two terms whose first
// ends `fin` places from the cursor, the second of the inflection
// `segundo`: each term's gender told by its article (el pare i la mare:
// FLX_MPLU; la mare i la tieta: FLX_FPLU); FLX_NO when the first is no such
// term or its article tells no gender (l'Anna, Maria).
int FlexioDeDosTerminos(long fin, int segundo) {
  if (segundo == host::FLX_NO) return host::FLX_NO;
  const long inicio = InicioDeTermino(fin);
  if (inicio >= 0 || SignoOFin(inicio)) return host::FLX_NO;
  const std::string articulo = host::LCase(TextoEn(inicio));
  const auto de_persona =
      std::ranges::lower_bound(kArticulosPersonalesConGenero, articulo, {}, &Determinante::pal);
  const auto de_sujeto = std::ranges::lower_bound(kDeterminantesDeSujeto, articulo, {}, &Determinante::pal);
  int primero = host::FLX_NO;
  if (de_persona != std::end(kArticulosPersonalesConGenero) && de_persona->pal == articulo)
    primero = de_persona->flexio;
  else if (de_sujeto != std::end(kDeterminantesDeSujeto) && de_sujeto->pal == articulo)
    primero = de_sujeto->flexio;
  if (primero == host::FLX_NO) return host::FLX_NO;
  const auto femenino = [](int f) { return f == host::FLX_FSIN || f == host::FLX_FPLU; };
  return femenino(primero) && femenino(segundo) ? host::FLX_FPLU : host::FLX_MPLU;
}

}  // namespace

bool CoReCopulaAdjetivo() {
  InicioRegla();
  // The subject at the head of its clause, its determiner and noun right
  // before a copula, and an adjective of another gender or number after it,
  // closing the clause: the adjective in the noun's inflection (la cuina era
  // molt estret: estreta; el menjador és petita: petit).  Only a noun and an
  // adjective with no other reading, so that each is surely what it seems.
  if (EnTraduccion() || SignoOFin(1)) return SI;
  // The copula in two words, its auxiliary carrying the person (la reunió
  // va ser molt profitós, la sala ha estat petit), stands where the one
  // word does: the noun right before the auxiliary.
  const std::string& copula = zungl.paldic(0);
  const bool predicativo = InList(copula, kVerbosDePredicativo);
  const bool predicativo_conjugado = InList(copula, kPredicativosSingular) || InList(copula, kPredicativosPlural);
  if ((predicativo || predicativo_conjugado) && InList(zungl.paldic(1), kOrdenTrasPredicativo)) return SI;
  const bool infinitivo = predicativo || InList(copula, kCopulasInfinitivo);
  const bool participio = InList(copula, kCopulasParticipio);
  const bool de_estar = InList(copula, kFormasDeEstar);
  const long aux = infinitivo || participio ? -1 : 0;
  if (SignoOFin(aux - 1) || (aux < 0 && SignoOFin(aux))) return SI;
  // semblar may take before it the person it seems so to (la seva actitud
  // em va semblar molt correcte: correcta).
  const bool de_semblar = InList(copula, kFormasDeSemblar) || copula == "semblar" || copula == "semblat";
  const bool con_dativo = de_semblar && InList(host::LCase(zungen::PalabraEnLista(aux - 1)), kDativosAntes);
  if (con_dativo && SignoOFin(aux - 2)) return SI;
  // No or an adverb, or two, may stand between the subject and the copula
  // (ella sempre està cansat, la porta no està tancat): the subject ends
  // right before `s`.
  const long inicio = con_dativo ? aux - 1 : aux;
  long s = inicio;
  while (s > inicio - 2 && !SignoOFin(s - 1) && !SignoOFin(s - 2) &&
         InList(host::LCase(zungen::PalabraEnLista(s - 1)), kAdverbiosTrasSujeto))
    --s;
  // So may a complement of a time after the noun (la reunió d'ahir, la
  // festa de dissabte).
  if (!SignoOFin(s - 1) && !SignoOFin(s - 2) && InList(host::LCase(TextoEn(s - 1)), kComplementosDeTiempo))
    --s;
  else if (!SignoOFin(s - 1) && !SignoOFin(s - 2) && !SignoOFin(s - 3) && InList(PalabraDic(s - 1), kDiasDeLaSemana) &&
           TextoEn(s - 1) == PalabraDic(s - 1) && PalabraDic(s - 2) == "de")
    s -= 2;
  // One of a plural noun phrase that opens the clause (una de les amigues,
  // un dels nois) is the subject: the predicate agrees with una or un, of
  // the noun's gender, in the singular (una de les amigues és alt: alta).
  if (const int uno = UnoDeLos(s); uno != host::FLX_NO) {
    const std::string auxiliar = host::LCase(zungen::PalabraEnLista(aux));
    if (infinitivo ? !InList(auxiliar, kAuxiliaresPasadoSingular)
        : participio ? !InList(auxiliar, kAuxiliaresHaverSingular)
        : predicativo_conjugado ? !InList(copula, kPredicativosSingular)
                     : !InList(copula, kCopulasSingular))
      return SI;
    const PredicadoDiscorde predicado = AdjetivoDiscorde(1, uno, predicativo || predicativo_conjugado, de_estar);
    if (predicado.corr.empty()) return SI;
    Proponer(static_cast<int>(predicado.k), 1, predicado.corr);
    return AvisoRegla("CoReCopulaAdjetivo", {}, kMensajeConcordanca);
  }
  // So may a relative clause of the noun (la noia que vaig conèixer és
  // simpàtic: simpàtica), and a complement with de after the noun (la
  // farmàcia de la plaça estava tancat: tancada), whose noun is not the
  // subject.
  s -= RelativoDelSujeto(s);
  s -= ComplementoConDe(s);
  // So may an adjective of the noun right after it, also of a noun that is
  // an adjective too (les ciutats italianes són molt bonic: boniques; la
  // meva germana petita està malalt: malalta).
  if (!SignoOFin(s - 1) && !SignoOFin(s - 2) && !SignoOFin(s - 3) &&
      (AdjetivoDeNumero(s - 1, true) || AdjetivoDeNumero(s - 1, false)) && TextoEn(s - 2) == PalabraDic(s - 2) &&
      (TieneLectura(PalabraDic(s - 2), host::PART_SUBS) || TieneLectura(PalabraDic(s - 2), host::PART_SUBSADJ)))
    --s;
  // The subject may be the one of a clause before with the same auxiliary,
  // joined by i to this one (la Maria va discutir amb el cap i va tornar a
  // casa molt enfadat: enfadada).
  if (infinitivo && s == inicio) s = AuxiliarDeLaOracionAnterior(s);
  // A possessive, or altre, may stand between the article and the noun (les
  // meves amigues són simpàtics, els altres alumnes són divertit).
  const std::string entre = host::LCase(zungen::PalabraEnLista(s - 2));
  const bool con_posesivo = (InList(entre, kPosesivos) || InList(entre, kAltresEntreArticuloYNombre)) &&
                            !SignoOFin(s - 3) &&
                            InList(host::LCase(zungen::PalabraEnLista(s - 3)), kArticulosDefinidos);
  // A subject pronoun of the third person that tells its gender stands for
  // the determiner and the noun (ella està cansat: cansada).
  const std::string pronombre = host::LCase(zungen::PalabraEnLista(s - 1));
  const auto pron = std::ranges::lower_bound(kPronombresDeSujetoConGenero, pronombre, {}, &Determinante::pal);
  bool es_pronombre = pron != std::end(kPronombresDeSujetoConGenero) && pron->pal == pronombre;
  int flexio_pronombre = es_pronombre ? pron->flexio : host::FLX_NO;
  long d_pronombre = s - 1;
  // So does a name after its personal article, which tells its gender (la
  // Marta està enfadat: enfadada; en Joan és alta: alt).
  if (!es_pronombre && !SignoOFin(s - 1) && !SignoOFin(s - 2) && EscritoComoNombre(TextoEn(s - 1))) {
    const std::string articulo = host::LCase(TextoEn(s - 2));
    const auto personal = std::ranges::lower_bound(kArticulosPersonalesConGenero, articulo, {}, &Determinante::pal);
    if (personal != std::end(kArticulosPersonalesConGenero) && personal->pal == articulo) {
      es_pronombre = true;
      flexio_pronombre = personal->flexio;
      d_pronombre = s - 2;
    }
  }
  // A name after the article elided onto it tells no gender by the article;
  // one ending in a is a woman's or a place's, feminine (l'Anna és molt
  // treballador: treballadora; l'Àfrica és molt gran).
  if (!es_pronombre && !SignoOFin(s - 1) && host::LCase(TextoEn(s - 1)).starts_with("l'")) {
    const std::string nom = TextoEn(s - 1).substr(2);
    if (nom.size() > 2 && EscritoComoNombre(nom) && nom.back() == 'a') {
      es_pronombre = true;
      flexio_pronombre = host::FLX_FSIN;
      d_pronombre = s - 1;
    }
  }
  // A noun of a part before dels or de les and a plural noun leaves the
  // predicate to that noun (la majoria dels alumnes estan cansat: cansats).
  if (!es_pronombre && !SignoOFin(s - 1) && !SignoOFin(s - 2) && !SignoOFin(s - 3) && !SignoOFin(s - 4) &&
      TextoEn(s - 1) == PalabraDic(s - 1) && SoloDeNumeroPlural(PalabraDic(s - 1))) {
    const bool dels = PalabraDic(s - 2) == "dels";
    const bool de_les = PalabraDic(s - 2) == "les" && PalabraDic(s - 3) == "de";
    const long parte = dels ? s - 3 : s - 4;
    if ((dels || de_les) && !SignoOFin(parte) && !SignoOFin(parte - 1) && InList(PalabraDic(parte), kNombresDeParte) &&
        InList(host::LCase(TextoEn(parte - 1)), kArticulosTodos)) {
      es_pronombre = true;
      flexio_pronombre = dels ? host::FLX_MPLU : host::FLX_FPLU;
      d_pronombre = parte - 1;
    }
  }
  // So does a possessive after the article, standing for a noun named
  // before (la meva va quedar cremat: cremada).
  if (!es_pronombre && !SignoOFin(s - 1) && !SignoOFin(s - 2) && TextoEn(s - 1) == PalabraDic(s - 1) &&
      InList(PalabraDic(s - 1), kPosesivos)) {
    const std::string articulo = host::LCase(TextoEn(s - 2));
    const auto art = std::ranges::lower_bound(kDeterminantesDeSujeto, articulo, {}, &Determinante::pal);
    if (InList(articulo, kArticulosDefinidos) && art != std::end(kDeterminantesDeSujeto) && art->pal == articulo) {
      es_pronombre = true;
      flexio_pronombre = art->flexio;
      d_pronombre = s - 2;
    }
  }
  // The article elided onto the noun (l'aigua, l'escola) tells no gender:
  // the noun's own readings, all of one singular, do.
  const std::string escrito_sujeto = SignoOFin(s - 1) ? "" : TextoEn(s - 1);
  const bool elidido = !es_pronombre && !con_posesivo && escrito_sujeto.size() > 4 &&
                       host::LCase(escrito_sujeto).starts_with("l'");
  if (!es_pronombre && !elidido && SignoOFin(s - 2)) return SI;
  const long d = es_pronombre ? d_pronombre : elidido ? s - 1 : con_posesivo ? s - 3 : s - 2;
  const std::string determinante = host::LCase(zungen::PalabraEnLista(d));
  const auto det = std::ranges::lower_bound(kDeterminantesDeSujeto, determinante, {}, &Determinante::pal);
  if (!es_pronombre && !elidido && (det == std::end(kDeterminantesDeSujeto) || det->pal != determinante)) return SI;
  if (!AbreLaOracion(d, true)) return SI;
  // The second term of a subject of two takes the plural for both (el pare
  // i la mare estan cansats): only a singular adjective of both genders is
  // surely wrong after a plural one (les classes i els exàmens són
  // difícil: difícils).
  // Not after an i that joins the clause to one before it, with a verb of
  // its own (les cases són de pedra i els carrers són molt estret: estrets).
  const bool segundo_termino = SegundoTermino(d - 1) && !ClausulaAntesDeI(d, true);
  int flexio = es_pronombre ? flexio_pronombre : elidido ? host::FLX_NO : det->flexio;
  // Two singular terms whose articles tell their genders take the plural of
  // both (el pare i la mare estan cansat: cansats; la mare i la tieta estan
  // cansat: cansades).
  const int de_dos = segundo_termino && !elidido && (flexio == host::FLX_MSIN || flexio == host::FLX_FSIN)
                         ? FlexioDeDosTerminos(d - 2, flexio)
                         : host::FLX_NO;
  if (segundo_termino && de_dos == host::FLX_NO &&
      ((flexio != host::FLX_MPLU && flexio != host::FLX_FPLU) || SignoOFin(1) ||
       NumeroDeAdjetivoDeDosGeneros(host::LCase(zungen::Palabra(1 + LargoDeGrado(1)))) != host::FLX_MSIN))
    return SI;
  if (elidido) {
    const auto lecturas = Lecturas(host::LCase(escrito_sujeto.substr(2)));
    if (!lecturas.empty()) flexio = SinAlternativa(lecturas.front().flexio);
    if (flexio != host::FLX_MSIN && flexio != host::FLX_FSIN) return SI;
  }
  // The noun's own inflection, which its readings are read against, and the
  // subject's, which the copula and the predicate take.
  const int flexio_nombre = flexio;
  if (de_dos != host::FLX_NO) flexio = de_dos;
  const bool plural = flexio == host::FLX_MPLU || flexio == host::FLX_FPLU;
  const auto lista = [&](std::span<const std::string_view> singular, std::span<const std::string_view> plurales) {
    return plural ? plurales : singular;
  };
  const std::string auxiliar = host::LCase(zungen::PalabraEnLista(aux));
  if (infinitivo ? !InList(auxiliar, lista(kAuxiliaresPasadoSingular, kAuxiliaresPasadoPlural))
      : participio ? !InList(auxiliar, lista(kAuxiliaresHaverSingular, kAuxiliaresHaverPlural))
      : predicativo_conjugado ? !InList(copula, lista(kPredicativosSingular, kPredicativosPlural))
                   : !InList(copula, lista(kCopulasSingular, kCopulasPlural)))
    return SI;
  const std::string nombre = elidido ? escrito_sujeto.substr(2) : TextoEn(s - 1);
  const std::string dic_nombre = elidido ? host::LCase(nombre) : PalabraDic(s - 1);
  if (!es_pronombre &&
      (nombre != host::LCase(nombre) || (elidido ? InList(dic_nombre, kMomentosDelSujeto) : MomentoEn(s - 1))))
    return SI;
  // A noun that is also an adjective names a being of the determiner's
  // gender there (la senyora, la vella): no adjective stands alone between
  // the determiner and the copula.  So does a noun of a thing that is also
  // one of a person of its inflection (la música, also the feminine of
  // músic).
  // After a determiner of the plural alone (les, aquestes; els, aquests),
  // a noun that is also one of the other gender (claus, the keys and the
  // nails), even one of two genders that agreement leaves alone elsewhere
  // (alumnes, estudiants), is of the determiner's gender.
  const auto lecturas_nombre = Lecturas(dic_nombre);
  const bool del_determinante =
      !es_pronombre && (flexio_nombre == host::FLX_FPLU || flexio_nombre == host::FLX_MPLU) &&
      std::ranges::any_of(lecturas_nombre, [&](const Lectura& l) {
        return EsNombreOSustantivable(l.part) && SinAlternativa(l.flexio) == flexio_nombre;
      });
  const bool solo_nombre = !lecturas_nombre.empty() && std::ranges::all_of(lecturas_nombre, [&](const Lectura& l) {
    return EsNombreOSustantivable(l.part) && (del_determinante || SinAlternativa(l.flexio) == flexio_nombre);
  });
  if (!es_pronombre && ((CoReC1(dic_nombre) && !del_determinante) || !solo_nombre)) return SI;
  const bool de_predicativo = predicativo || predicativo_conjugado;
  // A verb of coming, going or ending up may take the place before the
  // predicate (la nena va arribar a casa molt cansat: cansada).
  const long p = de_predicativo ? 1 + LugarAntesDelPredicado(1) : 1;
  // The gender of a subject of two is unknown: the plural of both is the
  // same (difícils), or no finding (feliços, felices).
  if (segundo_termino && de_dos == host::FLX_NO &&
      AdjetivoDiscorde(p, host::FLX_MPLU, de_predicativo, de_estar).corr !=
          AdjetivoDiscorde(p, host::FLX_FPLU, de_predicativo, de_estar).corr)
    return SI;
  if (const PredicadoDiscorde primero = AdjetivoDiscorde(p, flexio, de_predicativo, de_estar); !primero.corr.empty()) {
    // A second adjective joined by i or però to it that is out of agreement
    // too is put right in the same finding, the words between as written
    // (la pel·lícula era molt llarg i una mica avorrit: llarga i una mica
    // avorrida).
    const long j = primero.k + 1;
    const std::string enlace = SignoOFin(j) ? "" : host::LCase(zungen::PalabraEnLista(j));
    if (enlace == "i" || enlace == "però") {
      if (const PredicadoDiscorde segundo = AdjetivoDiscorde(j + 1, flexio, de_predicativo, de_estar);
          !segundo.corr.empty()) {
        std::string corr = primero.corr;
        for (long m = j; m < segundo.k; ++m) corr += " " + TextoEn(m);
        Proponer(static_cast<int>(segundo.k), static_cast<int>(segundo.k - primero.k + 1), corr + " " + segundo.corr);
        return AvisoRegla("CoReCopulaAdjetivo", {}, kMensajeConcordanca);
      }
    }
    Proponer(static_cast<int>(primero.k), 1, primero.corr);
    return AvisoRegla("CoReCopulaAdjetivo", {}, kMensajeConcordanca);
  }
  // A second adjective joined by i or però to one that agrees agrees too
  // (les cases són boniques i antics: antigues), the first one perhaps of
  // both genders in the subject's number (la casa és gran i fosc: fosca).
  const long k = p + LargoDeGrado(p);
  if (SignoOFin(k) || SignoOFin(k + 1)) return SI;
  const std::string conjuncion = host::LCase(zungen::PalabraEnLista(k + 1));
  const std::string primero = host::LCase(zungen::Palabra(k));
  if ((conjuncion != "i" && conjuncion != "però") ||
      (!AdjetivoDe(primero, k, flexio) &&
       NumeroDeAdjetivoDeDosGeneros(primero, true) != (plural ? host::FLX_MPLU : host::FLX_MSIN)))
    return SI;
  const PredicadoDiscorde segundo = AdjetivoDiscorde(k + 2, flexio, de_predicativo, de_estar);
  if (segundo.corr.empty()) return SI;
  Proponer(static_cast<int>(segundo.k), 1, segundo.corr);
  return AvisoRegla("CoReCopulaAdjetivo", {}, kMensajeConcordanca);
}

namespace {

// The copulas of the first person plural, whose subject, we, is plural
// whoever it names (estàvem cansats); the second person's may be the one
// person of vós (vós sou molt amable).
constexpr std::string_view kCopulasPrimeraPlural[] = {"estarem", "estaríem", "estem",   "estàvem", "semblem",
                                                      "semblàvem", "serem",  "seríem",  "som",     "érem"};
static_assert(std::ranges::is_sorted(kCopulasPrimeraPlural));
// The auxiliaries of the first person plural before the copula's infinitive
// or participle (vam ser, hem estat).
constexpr std::string_view kAuxiliaresPrimeraPlural[] = {"havíem", "hem", "vam", "vàrem"};
static_assert(std::ranges::is_sorted(kAuxiliaresPrimeraPlural));

}  // namespace

bool CoReCopulaPrimeraPlural() {
  InicioRegla();
  // A copula of the first person plural, or its auxiliary and its
  // infinitive or participle, and an adjective in the singular after it,
  // closing the clause: the plural of the adjective's gender (estàvem molt
  // cansat: cansats; vam ser feliç: feliços); with tots or totes before the
  // verb, of that gender.
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const std::string& copula = zungl.paldic(0);
  const bool conjugada = InList(copula, kCopulasPrimeraPlural);
  if (!conjugada && (!(InList(copula, kCopulasInfinitivo) || InList(copula, kCopulasParticipio)) || SignoOFin(-1) ||
                     !InList(host::LCase(zungen::PalabraEnLista(-1)), kAuxiliaresPrimeraPlural)))
    return SI;
  if (conjugada && host::LCase(zungl.paltext(0)) != copula) return SI;
  const bool de_estar = InList(copula, kFormasDeEstar) || copula == "estem" || copula == "estàvem" ||
                        copula == "estarem" || copula == "estaríem";
  const long verbo = conjugada ? 0 : -1;
  const std::string tots = SignoOFin(verbo - 1) ? "" : host::LCase(zungen::PalabraEnLista(verbo - 1));
  const long k = 1 + LargoDeGrado(1);
  if (SignoOFin(k)) return SI;
  const std::string adjetivo = host::LCase(zungen::Palabra(k));
  const auto lecturas = Lecturas(adjetivo);
  if (lecturas.empty()) return SI;
  // The gender the adjective is written in, one for all its readings; an
  // adjective of both genders (feliç) has one plural for both.
  int genero = SinAlternativa(lecturas.front().flexio);
  if (tots == "tots") genero = host::FLX_MSIN;
  else if (tots == "totes") genero = host::FLX_FSIN;
  else if (!std::ranges::all_of(lecturas, [&](const Lectura& l) { return SinAlternativa(l.flexio) == genero; }))
    genero = host::FLX_NO;
  const PredicadoDiscorde masculino = AdjetivoDiscorde(1, host::FLX_MPLU, false, de_estar);
  const PredicadoDiscorde femenino = AdjetivoDiscorde(1, host::FLX_FPLU, false, de_estar);
  // With no tots nor totes the gender of a singular of both is unknown: both
  // plurals are offered, the masculine first (som molt feliç: feliços or
  // felices).
  const bool los_dos = !masculino.corr.empty() && !femenino.corr.empty() && masculino.k == femenino.k;
  const PredicadoDiscorde predicado =
      genero == host::FLX_MSIN          ? masculino
      : genero == host::FLX_FSIN        ? femenino
      : masculino.corr == femenino.corr ? masculino
      : los_dos                         ? PredicadoDiscorde{masculino.k, masculino.corr + "|" + femenino.corr}
                                        : PredicadoDiscorde{};
  if (predicado.corr.empty()) return SI;
  // Only an adjective in the singular is wrong there: a plural of the
  // other gender than tots or totes may be a group's of both.
  if (!std::ranges::all_of(lecturas, [](const Lectura& l) {
        const int f = SinAlternativa(l.flexio);
        return f == host::FLX_MSIN || f == host::FLX_FSIN;
      }))
    return SI;
  Proponer(static_cast<int>(predicado.k), 1, predicado.corr);
  return AvisoRegla("CoReCopulaPrimeraPlural", {}, kMensajeConcordanca);
}

bool CoReCopulaIndefinido() {
  InicioRegla();
  // tothom, ningú or algú opening the clause, a copula of the third person
  // singular after it, or its auxiliary and its infinitive or participle,
  // and an adjective in the plural closing the clause: the singular of the
  // adjective's gender (tothom estava molt cansats: cansat; ningú va ser
  // puntuals: puntual).
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const std::string& copula = zungl.paldic(0);
  const bool conjugada = InList(copula, kCopulasSingular);
  if (!conjugada) {
    if (!(InList(copula, kCopulasInfinitivo) || InList(copula, kCopulasParticipio)) || SignoOFin(-1)) return SI;
    const std::string auxiliar = host::LCase(zungen::PalabraEnLista(-1));
    const bool de_pasado = InList(copula, kCopulasInfinitivo);
    if (de_pasado ? !InList(auxiliar, kAuxiliaresPasadoSingular) : !InList(auxiliar, kAuxiliaresHaverSingular))
      return SI;
  }
  if (conjugada && host::LCase(zungl.paltext(0)) != copula) return SI;
  // no or an adverb may stand between (ningú no estava content).
  const long verbo = conjugada ? 0 : -1;
  long s = verbo;
  while (s > verbo - 2 && !SignoOFin(s - 1) && InList(host::LCase(zungen::PalabraEnLista(s - 1)), kAdverbiosTrasSujeto))
    --s;
  if (SignoOFin(s - 1) || !InList(host::LCase(TextoEn(s - 1)), kIndefinidosDePersona) || !AbreLaOracion(s - 1, false))
    return SI;
  const long k = 1 + LargoDeGrado(1);
  if (SignoOFin(k)) return SI;
  const auto lecturas = Lecturas(host::LCase(zungen::Palabra(k)));
  if (lecturas.empty() || !std::ranges::all_of(lecturas, [](const Lectura& l) {
        const int f = SinAlternativa(l.flexio);
        return f == host::FLX_MPLU || f == host::FLX_FPLU;
      }))
    return SI;
  // The gender the adjective is written in, one for all its readings; an
  // adjective of both genders has one singular for both.
  int genero = SinAlternativa(lecturas.front().flexio);
  if (!std::ranges::all_of(lecturas, [&](const Lectura& l) { return SinAlternativa(l.flexio) == genero; }))
    genero = host::FLX_NO;
  const bool de_estar = InList(copula, kFormasDeEstar);
  const PredicadoDiscorde masculino = AdjetivoDiscorde(1, host::FLX_MSIN, false, de_estar);
  const PredicadoDiscorde femenino = AdjetivoDiscorde(1, host::FLX_FSIN, false, de_estar);
  const PredicadoDiscorde predicado = genero == host::FLX_MPLU                ? masculino
                                      : genero == host::FLX_FPLU              ? femenino
                                      : masculino.corr == femenino.corr ? masculino
                                                                        : PredicadoDiscorde{};
  if (predicado.corr.empty()) return SI;
  Proponer(static_cast<int>(predicado.k), 1, predicado.corr);
  return AvisoRegla("CoReCopulaIndefinido", {}, kMensajeConcordanca);
}

namespace {

// The plural possessives, which stand between the article and the noun
// (els meus amics).
constexpr std::string_view kPosesivosPlurales[] = {"llurs", "meues", "meus",  "meves",   "nostres", "seues",
                                                   "seus",  "seves", "teues", "teus",    "teves",   "vostres"};
static_assert(std::ranges::is_sorted(kPosesivosPlurales));
// So do the numbers (les dues germanes, els tres nens).
constexpr std::string_view kNumeralesEntreArticuloYNombre[] = {"cinc", "deu",  "dos",  "dues", "nou",
                                                               "quatre", "set", "sis", "tres", "vuit"};
static_assert(std::ranges::is_sorted(kNumeralesEntreArticuloYNombre));

// The word `k` places from the cursor may stand between the plural article
// and its noun: a plural possessive or a number.
bool EntreArticuloYNombrePlural(long k) {
  return InList(PalabraDic(k), kPosesivosPlurales) || InList(PalabraDic(k), kNumeralesEntreArticuloYNombre);
}

// The plural demonstratives.
constexpr std::string_view kDemostrativosPlurales[] = {"aquelles", "aquells", "aquestes", "aquests"};
static_assert(std::ranges::is_sorted(kDemostrativosPlurales));
// The singular quantifiers that open a subject of a noun of beings, a
// collective one (molta gent pensen: pensa).
constexpr std::string_view kCuantificadoresDeSujetoSingular[] = {"molta", "poca"};
static_assert(std::ranges::is_sorted(kCuantificadoresDeSujetoSingular));
// The plural quantifiers that open a subject as the article does.
constexpr std::string_view kCuantificadoresDeSujeto[] = {"algunes", "alguns", "moltes", "molts", "pocs", "poques"};
static_assert(std::ranges::is_sorted(kCuantificadoresDeSujeto));

bool ClausulaAntesDeI(long k, bool de_nombre);

// The word `k` places from the cursor and the one after it are the plural
// article and a noun of beings that open the clause, its subject (els
// alumnes, les nenes, tots els nens), with `con_posesivo` a plural
// possessive between them (els meus amics): not a noun of a time (els
// dilluns), a name in capitals, or a demonstrative, which more often points
// at an object put first (aquests llibres ha de llegir, no aquells).  With
// `tras_i` the clause may be one joined by i to the one before it (reien i
// els nens no para: paren).
bool SujetoPluralDeSer(long k, bool con_posesivo = false, bool de_ser = true, bool tras_i = false) {
  const long n = con_posesivo ? k + 2 : k + 1;  // the noun
  if (SignoOFin(k) || SignoOFin(k + 1) || SignoOFin(n)) return false;
  const std::string articulo = host::LCase(zungen::PalabraEnLista(k));
  // With `de_ser` false, for a verb that takes no object, a demonstrative
  // opens the subject as the article does (aquests llibres és meus: són); a
  // quantifier does always (alguns nens no vol menjar: volen).
  if (articulo != "els" && articulo != "les" && !InList(articulo, kCuantificadoresDeSujeto) &&
      (de_ser || !InList(articulo, kDemostrativosPlurales)))
    return false;
  // tots or totes before the article of its gender is of the subject (tots
  // els nens).
  const std::string tots = SignoOFin(k - 1) ? "" : host::LCase(zungen::PalabraEnLista(k - 1));
  const bool con_tots = (tots == "tots" && articulo == "els") || (tots == "totes" && articulo == "les");
  const long cabeza = con_tots ? k - 1 : k;
  if (!AbreLaOracion(cabeza, false) && !(tras_i && ClausulaAntesDeI(cabeza, true))) return false;
  if (con_posesivo && !EntreArticuloYNombrePlural(k + 1)) return false;
  const std::string nombre = TextoEn(n);
  const std::string dic_nombre = PalabraDic(n);
  if (nombre != host::LCase(nombre) || MomentoEn(n)) return false;
  // A noun of no other reading than a plural one, of either gender (els
  // alumnes, also a feminine plural): the determiner tells the number.  For
  // a verb that takes no object an adjective spelt as the noun is of the
  // plural too (les papereres està plenes: estan, papereres also of
  // paperer).
  const auto lecturas = Lecturas(dic_nombre);
  const auto de_nombre = [](const Lectura& l) {
    return (l.part & 255) == host::PART_SUBS || (l.part & 255) == host::PART_SUBSADJ;
  };
  const bool plural = std::ranges::any_of(lecturas, de_nombre) && std::ranges::all_of(lecturas, [&](const Lectura& l) {
    const int flexio = SinAlternativa(l.flexio);
    return (de_nombre(l) || (!de_ser && (l.part & 255) == host::PART_ADJ)) &&
           (flexio == host::FLX_MPLU || flexio == host::FLX_FPLU);
  });
  // A noun of no being is more often an object put first, the subject
  // after the verb (les cartes ha escrit en Pere, no les postals); with
  // `de_ser` false it counts too, for a verb that takes no object.
  return plural && (!de_ser || NombreDeSer(dic_nombre));
}

// The verbs that take no direct object, after which the plural article and
// a noun of things opening the clause are the subject (els llibres està a
// la taula: estan; les obres començarà demà: començaran), no object put
// first.
constexpr std::string_view kVerbosSinObjeto[] = {"aparèixer", "arribar",  "caure",  "començar", "créixer",
                                                 "desaparèixer", "durar", "estar",  "existir",  "funcionar",
                                                 "morir",     "néixer",   "quedar", "sortir"};
static_assert(std::ranges::is_sorted(kVerbosSinObjeto));
// ser, which there counts too before a word that tells where the subject is
// (els llibres és a la taula: són), not before a dir (és a dir).
constexpr std::string_view kSerDeLugar[] = {"ser", "ésser"};
static_assert(std::ranges::is_sorted(kSerDeLugar));
// So does de, del or dels before what the subject is made of or whose it
// is (les cases era de pedra, els llibres és de la Maria: eren, són).
constexpr std::string_view kLugaresTrasSer[] = {"a",   "al",  "allà", "allí", "als",   "aquí", "de",
                                                "del", "dels", "dins", "sobre", "sota"};
static_assert(std::ranges::is_sorted(kLugaresTrasSer));

// The word `k` places from the cursor is a form of kVerbosSinObjeto, or of
// ser before a place.
bool VerboSinObjeto(long k) {
  if (SignoOFin(k)) return false;
  if (FormaDe(k, kVerbosSinObjeto)) return true;
  // So does ser before a predicate that can only be a plural's, an adjective
  // or a possessive (els llibres és meus, les cases és grans: són).
  if (!SignoOFin(k + 1) && FormaDe(k, kSerDeLugar)) {
    // An adverb of degree may stand before the adjective (les cases és molt
    // boniques: són).
    const long p = host::InListLowered(TextoEn(k + 1), kGradosDeAdjetivo) && !SignoOFin(k + 2) ? k + 2 : k + 1;
    const std::string predicado = host::LCase(TextoEn(p));
    const auto lecturas = Lecturas(predicado);
    // A noun spelt as the adjective may be among its readings, of the plural
    // too (els carrers era estrets: eren).
    const auto adjetivo = [](const Lectura& l) {
      return (l.part & 255) == host::PART_ADJ || (l.part & 255) == host::PART_SUBSADJ;
    };
    const bool plural = std::ranges::any_of(lecturas, adjetivo) && std::ranges::all_of(lecturas, [&](const Lectura& l) {
      const int f = SinAlternativa(l.flexio);
      return (adjetivo(l) || (l.part & 255) == host::PART_SUBS) && (f == host::FLX_MPLU || f == host::FLX_FPLU);
    });
    if (predicado == PalabraDic(p) && (plural || InList(predicado, kPosesivosPlurales))) return true;
  }
  // So does ser before when the subject takes place (els exàmens serà la
  // setmana que ve, les festes és demà: seran, són).
  if (!SignoOFin(k + 1) && FormaDe(k, kSerDeLugar) &&
      (ComplementoDeTiempoEn(k + 1) || host::InListLowered(TextoEn(k + 1), kAdverbiosDeInicio) ||
       host::InListLowered(TextoEn(k + 1), kDiasDeLaSemana)))
    return true;
  if (SignoOFin(k + 1) || !InList(host::LCase(TextoEn(k + 1)), kLugaresTrasSer)) return false;
  if (host::LCase(TextoEn(k + 1)) == "a" && !SignoOFin(k + 2) && host::LCase(TextoEn(k + 2)) == "dir") return false;
  return FormaDe(k, kSerDeLugar);
}

// The plural nouns of things that are more often an object put first
// than a subject (poques coses sap, moltes vegades ho diu).
constexpr std::string_view kObjetosAntepuestos[] = {"coses", "vegades"};
static_assert(std::ranges::is_sorted(kObjetosAntepuestos));

// The forms of a that may follow a verb, bringing in no direct object.
constexpr std::string_view kATrasVerbo[] = {"a", "al", "als"};
static_assert(std::ranges::is_sorted(kATrasVerbo));

// The verb `k` places from the cursor, with no pronoun on it, ends its
// clause, so no object follows it: the plural noun of things `nombre`
// places from the cursor that opens the clause is its subject, whatever
// verb it is (moltes portes no tanca: tanquen; les aixetes goteja: gotegen).
// So does one before a, which opens no direct object, that noun no object
// put first with no pronoun to take it up (les botigues tanca a les vuit:
// tanquen).
bool CierraSinObjeto(long k, long nombre) {
  const bool a_despues = !SignoOFin(k + 1) && InList(host::LCase(TextoEn(k + 1)), kATrasVerbo) &&
                         (SignoOFin(k + 2) || TextoEn(k + 2) != "dir");  // és a dir
  return !SignoOFin(k) && (SignoOFin(k + 1) || a_despues) &&
         !SignoOFin(nombre) && TextoEn(k) == PalabraDic(k) && !InList(PalabraDic(nombre), kObjetosAntepuestos);
}

// The singular determiners before a noun that opens its clause as its
// subject.
constexpr std::string_view kDeterminantesDeSujetoSingular[] = {"aquell", "aquella", "aquest", "aquesta",
                                                               "el",     "la",      "un",     "una"};
static_assert(std::ranges::is_sorted(kDeterminantesDeSujetoSingular));

// The articles before a name (la Maria, en Joan, na Joana) or a singular
// noun of beings (el pare, la mare) that is a term of a subject.
constexpr std::string_view kArticulosDeTermino[] = {"el", "en", "la", "na"};
static_assert(std::ranges::is_sorted(kArticulosDeTermino));

// The word is written with a capital and small letters after it, as a name
// is (Maria, not ONU).
bool EscritoComoNombre(std::string_view pal) {
  return pal.size() > 1 && host::UCaseChar(pal.front()) == pal.front() &&
         host::LCaseChar(pal.front()) != pal.front() && host::LCase(pal.substr(1)) == pal.substr(1);
}

// Every reading of the word is a noun of the number of `masculino` and
// `femenino`, its two inflections, or with `o_adjetivo` an adjective of it
// too.
bool SoloDeNumero(std::string_view pal, int masculino, int femenino, bool o_adjetivo = false) {
  const auto lecturas = Lecturas(pal);
  return !lecturas.empty() && std::ranges::all_of(lecturas, [&](const Lectura& l) {
    const int clase = l.part & 255;
    const int flexio = SinAlternativa(l.flexio);
    const bool de_clase =
        clase == host::PART_SUBS || clase == host::PART_SUBSADJ || (o_adjetivo && clase == host::PART_ADJ);
    return de_clase && (flexio == masculino || flexio == femenino);
  });
}

// The word is a singular noun of beings in small letters (pare, home).
bool NombreDeSerSingular(std::string_view pal) {
  return pal == host::LCase(pal) && NombreDeClaseDeSer(pal) &&
         SoloDeNumero(pal, host::FLX_MSIN, host::FLX_FSIN);
}

// The singular nouns of a group of people that the dictionary holds as
// nouns of things: as a subject they take the verb in the singular (el grup
// va tocar, la classe està nerviosa), unless a complement of de names its
// members (el grup de nens van jugar).
constexpr std::string_view kColectivosDePersonas[] = {
    "classe", "colla", "equip", "família", "gentada", "grup", "multitud", "orquestra", "parella", "plantilla",
    "públic", "veïnat"};
static_assert(std::ranges::is_sorted(kColectivosDePersonas));

// The word is a plural noun of beings in small letters (nens, nenes).
bool NombreDeSerPlural(std::string_view pal) {
  return pal == host::LCase(pal) && NombreDeSer(pal) && SoloDeNumero(pal, host::FLX_MPLU, host::FLX_FPLU);
}

// Where a term of a subject joined by i that ends `fin` places from the
// cursor starts: a name after its article (la Maria, en Joan, l'Anna), or
// alone (Maria), or a singular noun of beings after the definite article,
// elided or not, perhaps with a possessive (el pare, l'home, la meva mare),
// or a plural one after els or les (els nens, les meves germanes); 0 when no
// such term ends there.
long InicioDeTermino(long fin) {
  if (SignoOFin(fin)) return 0;
  const std::string escrito = TextoEn(fin);
  const bool elidido = host::LCase(escrito).starts_with("l'");
  const std::string pal = elidido ? escrito.substr(2) : escrito;
  if (EscritoComoNombre(pal)) {
    if (elidido) return fin;
    if (!SignoOFin(fin - 1) && InList(host::LCase(TextoEn(fin - 1)), kArticulosDeTermino)) return fin - 1;
    // At the head of the sentence every word has its capital: a name is
    // then one the dictionary holds as a name.
    return !SignoOFin(fin - 1) || TieneLectura(pal, host::PART_NOMPR) ? fin : 0;
  }
  const bool plural = !elidido && NombreDeSerPlural(pal);
  if (!plural && !NombreDeSerSingular(pal)) return 0;
  if (elidido) return fin;
  long k = fin - 1;
  if (!SignoOFin(k) && InList(PalabraDic(k), plural ? std::span<const std::string_view>(kPosesivosPlurales)
                                                    : std::span<const std::string_view>(kPosesivos)))
    --k;
  if (SignoOFin(k)) return 0;
  const std::string articulo = host::LCase(TextoEn(k));
  if (plural) return articulo == "els" || articulo == "les" ? k : 0;
  return articulo == "el" || articulo == "la" ? k : 0;
}

// The words right before the cursor are two such terms joined by i that
// open the clause, one subject of two (la Maria i el Joan ha, el pare i la
// mare va).
bool SujetoCoordinadoAntes() {
  const long segundo = InicioDeTermino(-1);
  if (segundo >= 0 || SignoOFin(segundo - 1) || TextoEn(segundo - 1) != "i") return false;
  const long primero = InicioDeTermino(segundo - 2);
  return primero < 0 && AbreLaOracion(primero, false);
}

}  // namespace

bool SujetoPluralAntes() {
  return SujetoPluralDeSer(-2) || SujetoPluralDeSer(-3, true) || SujetoCoordinadoAntes();
}

bool SujetoSingularDeSerAntes() {
  if (SignoOFin(-1) || SignoOFin(-2)) return false;
  const std::string& escrito = zungl.paltext(-1);
  const std::string& nombre = zungl.paldic(-1);
  if (escrito != host::LCase(escrito) || !NombreDeClaseDeSer(nombre)) return false;
  const auto lecturas = Lecturas(nombre);
  const bool singular = !lecturas.empty() && std::ranges::all_of(lecturas, [](const Lectura& l) {
    const int clase = l.part & 255;
    const int flexio = SinAlternativa(l.flexio);
    return (clase == host::PART_SUBS || clase == host::PART_SUBSADJ) &&
           (flexio == host::FLX_MSIN || flexio == host::FLX_FSIN);
  });
  if (!singular) return false;
  const std::string determinante = PalabraDic(-2);
  if (InList(determinante, kPosesivos))
    return !SignoOFin(-3) && InList(PalabraDic(-3), kArticulosDefinidos) && AbreLaOracion(-3, false);
  return InList(determinante, kDeterminantesDeSujetoSingular) && AbreLaOracion(-2, false);
}

namespace {

// The forms of haver of the third person singular and their plurals, for
// the passive with es of haver de and an infinitive.
struct HaverEnPlural {
  std::string_view singular, plural;
};
constexpr HaverEnPlural kHaverEnPlural[] = {{"s'ha", "s'han"},         {"s'hagi", "s'hagin"},
                                            {"s'hagués", "s'haguessin"}, {"s'hauria", "s'haurien"},
                                            {"s'haurà", "s'hauran"},     {"s'havia", "s'havien"}};
static_assert(std::ranges::is_sorted(kHaverEnPlural, {}, &HaverEnPlural::singular));
// The verbs whose object no one does for himself, so that es before haver de
// and them can only be the passive's (s'ha de complir les normes: s'han).
constexpr std::string_view kVerbosDePasivaDeHaverDe[] = {"complir",  "corregir",  "evitar",  "omplir",
                                                         "resoldre", "respectar", "revisar", "seguir"};
static_assert(std::ranges::is_sorted(kVerbosDePasivaDeHaverDe));

}  // namespace

bool CoReSeHaDePlural() {
  InicioRegla();
  // es elided onto haver of the third person singular, de, the infinitive
  // of a verb of kVerbosDePasivaDeHaverDe and the plural article: the noun
  // phrase is the subject of the passive, whose haver takes its number
  // (s'havia de complir les normes: s'havien).
  // de is elided onto an infinitive in a vowel (s'ha d'evitar els errors).
  if (EnTraduccion() || SignoOFin(1) || SignoOFin(2) || SignoOFin(3)) return SI;
  const std::string haver = host::LCase(zungl.paltext(0));
  const auto fila = std::ranges::lower_bound(kHaverEnPlural, haver, {}, &HaverEnPlural::singular);
  if (fila == std::end(kHaverEnPlural) || fila->singular != haver) return SI;
  const bool elidido = TextoEn(1).starts_with("d'");
  const long infinitivo = elidido ? 1 : 2;
  const std::string escrito = elidido ? TextoEn(1).substr(2) : TextoEn(2);
  if ((!elidido && TextoEn(1) != "de") || SignoOFin(infinitivo + 2) || !InList(escrito, kVerbosDePasivaDeHaverDe) ||
      (TextoEn(infinitivo + 1) != "les" && TextoEn(infinitivo + 1) != "els"))
    return SI;
  Proponer(0, 1, PonMayuscula(std::string(fila->plural), zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReSeHaDePlural", {}, kMensajeConcordanca);
}

bool CoReHaSujetoPlural() {
  InicioRegla();
  // The reflexive se elided before it refers back to the same subject (els
  // nens s'ha enfadat: s'han).
  // So does a plural noun of things before the participle of a verb that
  // takes no object, which it is then the subject of (els paquets ha
  // arribat: han).
  const bool con_se = zungl.paltext(0) == "s'ha";
  if (EnTraduccion() || (zungl.paltext(0) != "ha" && !con_se) || SignoOFin(1)) return SI;
  if (!SujetoPluralAntes() &&
      !((SujetoPluralDeSer(-2, false, false) || SujetoPluralDeSer(-3, true, false)) &&
        InList(LecturaDeParticipio(zungl.paldic(1)).second, kVerbosSinObjeto)))
    return SI;
  // A participle, or de and an infinitive with no pronoun on it but the
  // reflexive of the third person, which tells the subject's own person (els
  // alumnes ha de quedar-se: han); another may take up an object put first
  // (els nens ha de portar-los ell).
  const std::string despues = host::LCase(zungl.paltext(1));
  const bool participio = despues == zungl.paldic(1) && EsParticipio(zungl.paldic(1));
  const auto infinitivo = [](std::string_view escrito, const std::string& dic) {
    if (!escrito.starts_with(dic) || late.TrEsVbValInf(dic) != SI) return false;
    const std::string_view pronombre = escrito.substr(dic.size());
    return pronombre.empty() || pronombre.starts_with("-se") || pronombre.starts_with("-s'") ||
           pronombre.starts_with("'s");
  };
  const bool de_infinitivo =
      (despues == "de" && !SignoOFin(2) && infinitivo(host::LCase(zungl.paltext(2)), zungl.paldic(2))) ||
      (despues.starts_with("d'") && infinitivo(std::string_view(despues).substr(2), zungl.paldic(1)));
  if (!participio && !de_infinitivo) return SI;
  Proponer(0, 1, con_se ? "s'han" : PonMayuscula("han", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReHaSujetoPlural", {}, kMensajeConcordanca);
}

namespace {

// The word is an infinitive, also one that is a noun too, which the
// dictionary reads first (sopar, dinar): after the auxiliary of the past it
// is the verb (els nens va sopar: van).
bool InfinitivoTrasAuxiliar(std::string_view pal) {
  if (late.TrEsVbValInf(pal) == SI) return true;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  for (int r = 0; r < host::VB_NTREP && l.modelo[r] != 0; ++r)
    if (host::UCase(l.pers[r]) == host::VB_INF) return true;
  return false;
}

// The most words between the infinitive of the clause before and the i.
constexpr long kLargoHastaI = 6;

// The cursor's va, after i and perhaps no, joins its clause to one before
// that opens with the plural article and a noun of beings, its subject,
// right before van and an infinitive, with no mark, word that opens another
// clause, name nor article between, whose noun could be the subject of the
// second (els nens van cridar el gos i va fugir): the subject of both (els
// nens van arribar tard i no va sopar: van).  Not when a noun phrase
// or a pronoun follows the infinitive, which may be its own subject put
// after it (va entrar el vent, no va sopar ningú).
bool SujetoPluralDeLaOracionAnterior() {
  long i = -1;
  if (!SignoOFin(i) && PalabraDic(i) == "no") --i;
  if (SignoOFin(i) || host::LCase(TextoEn(i)) != "i") return false;
  if (!SignoOFin(2) && (InList(host::LCase(TextoEn(2)), kArticulosTodos) || EscritoComoNombre(TextoEn(2)) ||
                        InList(host::LCase(TextoEn(2)), kIndefinidosDePersona)))
    return false;
  for (long k = i - 1; k >= i - 2 - kLargoHastaI; --k) {
    if (SignoOFin(k)) return false;
    const std::string pal = host::LCase(TextoEn(k));
    if (InList(pal, kCortanRelativo) || EscritoComoNombre(TextoEn(k))) return false;
    if (pal == "van")
      return k + 1 < i && TextoEn(k + 1) == PalabraDic(k + 1) && InfinitivoTrasAuxiliar(PalabraDic(k + 1)) &&
             (SujetoPluralDeSer(k - 2) || SujetoPluralDeSer(k - 3, true));
    if (InList(pal, kArticulosTodos) || pal.starts_with("l'")) return false;
  }
  return false;
}

}  // namespace

bool CoReVaSujetoPlural() {
  InicioRegla();
  // So does a plural noun of things before the infinitive of a verb that
  // takes no object, which it is then the subject of (els paquets va
  // arribar: van).
  if (EnTraduccion() || zungl.paltext(0) != "va" || SignoOFin(1) ||
      (!SujetoPluralAntes() && !SujetoPluralDeLaOracionAnterior() &&
       !((SujetoPluralDeSer(-2, false, false) || SujetoPluralDeSer(-3, true, false)) &&
         InList(zungl.paldic(1), kVerbosSinObjeto))))
    return SI;
  // The infinitive of the periphrastic past, with no pronoun on it.
  if (host::LCase(zungl.paltext(1)) != zungl.paldic(1) || !InfinitivoTrasAuxiliar(zungl.paldic(1))) return SI;
  Proponer(0, 1, PonMayuscula("van", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReVaSujetoPlural", {}, kMensajeConcordanca);
}

namespace {

// The word `k` places from the cursor is written in small letters and every
// reading of it is a plural noun or adjective (vacances, millors).
bool SoloPlural(long k) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  return TextoEn(k) == pal && SoloDeNumero(pal, host::FLX_MPLU, host::FLX_FPLU, true);
}

}  // namespace

bool CoReVaSerPlural() {
  InicioRegla();
  if (EnTraduccion() || host::LCase(zungl.paltext(0)) != "va" || !SignoOFin(-1) || SignoOFin(1)) return SI;
  const std::string copula = zungl.paltext(1);
  const std::string articulo = SignoOFin(2) ? "" : zungl.paltext(2);
  if ((copula != "ser" && copula != "ésser") || (articulo != "els" && articulo != "les")) return SI;
  // The plural article and a word that is only plural, perhaps after a
  // plural possessive (les millors vacances, els meus millors anys).
  const long k = InList(PalabraDic(3), kPosesivosPlurales) && TextoEn(3) == PalabraDic(3) ? 4 : 3;
  if (!SoloPlural(k)) return SI;
  Proponer(0, 1, PonMayuscula("van", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReVaSerPlural", {}, kMensajeConcordanca);
}

bool CoReVaPasadoSimple() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const std::string pal = zungl.paldic(1);
  if (host::LCase(zungl.paltext(1)) != pal || pal.size() < 3 || !pal.ends_with("\xE0")) return SI;
  // The dictionary lists the forms of no verb: a reading there is of another
  // word, which the form may be after anar (va allà, va demà); not a noun or
  // an adjective, which takes no place right after the auxiliary (va
  // contestà, of contestà, the people of a region).
  if (!std::ranges::all_of(Lecturas(pal), [](const Lectura& r) {
        const int part = r.part & 255;
        return part == host::PART_VERB || part == host::PART_SUBS || part == host::PART_ADJ ||
               part == host::PART_SUBSADJ;
      }))
    return SI;
  const std::string infinitivo = pal.substr(0, pal.size() - 1) + "ar";
  if (late.TrEsVbValInf(infinitivo) != SI) return SI;

  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, pal, l)) return SI;
  bool pasado = false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    if (l.raiz[i] + l.terminf[i] != infinitivo) return SI;
    pasado = pasado || PersonaSimple(host::UCase(l.pers[i])) == "PPS3";
  }
  if (!pasado) return SI;
  Proponer(1, 1, infinitivo);
  return AvisoRegla("CoReVaPasadoSimple");
}

namespace {

// The subject pronouns and the person of the verb they take.
struct PronombreSujeto {
  std::string_view pronombre;
  char persona;
};
constexpr PronombreSujeto kPronombresSujeto[] = {{"ell", '3'},       {"ella", '3'},      {"elles", '6'},
                                                 {"ells", '6'},      {"jo", '1'},        {"nosaltres", '4'},
                                                 {"tu", '2'},        {"vosaltres", '5'}};
static_assert(std::ranges::is_sorted(kPronombresSujeto, {}, &PronombreSujeto::pronombre));

// The verbs whose subject is more often a clause after them, the noun or
// pronoun before them being a topic put first (els nens cal que vinguin,
// nosaltres sembla que no hi som, els avis fa anys que no els veig), or
// whose person is the indirect object's (els nens agrada la xocolata: als
// nens els agrada): another person before them is left alone.
constexpr std::string_view kVerbosDeTema[] = {"agradar",   "caldre",   "convenir", "costar",   "doldre",
                                              "encantar",  "estranyar", "faltar",  "fer",      "importar",
                                              "interessar", "molestar", "passar",  "resultar", "semblar",
                                              "sobrar",    "tocar"};
static_assert(std::ranges::is_sorted(kVerbosDeTema));

// The copulas, whose subject too may be a clause after them (els nens és
// normal que juguin, jo és clar que no hi aniré, els nens està clar que
// vindran).
constexpr std::string_view kCopulasDeTema[] = {"estar", "ser", "ésser"};
static_assert(std::ranges::is_sorted(kCopulasDeTema));

// How many words after the copula que is sought, the clause its subject.
constexpr long kDistanciaDeQue = 3;

// The person codes of the present subjunctive and indicative begin so.
constexpr std::string_view kPresenteSubjuntivo = "PRS";
constexpr std::string_view kPresenteIndicativo = "PRI";

// The clause of the verb `k` places from the cursor ends the sentence with
// a name after a comma, the one spoken to (Tu para la taula, Pere.): the
// verb after tu is an order.
bool CierraConVocativo(long k) {
  for (long j = k + 1; j <= k + kLargoPregunta; ++j) {
    if (!SignoOFin(j)) continue;
    if (zungen::Palabra(j) != "," || SignoOFin(j + 1) || !SignoOFin(j + 2)) return false;
    const std::string nombre = zungen::Palabra(j + 1);
    const std::string fin = zungen::Palabra(j + 2);
    return host::LCaseChar(nombre[0]) != nombre[0] && (fin.empty() || fin.find_first_of(".!?") != std::string::npos);
  }
  return false;
}

// The infinitives and person codes of the readings of the verb form `pal`:
// those the verb models give and the one of the dictionary's forms.
std::vector<std::pair<std::string, std::string>> LecturasDeVerbo(std::string_view pal) {
  std::vector<std::pair<std::string, std::string>> out;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == SI)
    for (int r = 0; r < host::VB_NTREP && l.modelo[r] != 0; ++r)
      out.emplace_back(l.raiz[r] + l.terminf[r], host::UCase(PersonaSimple(l.pers[r])));
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  if (late.TrEsVbVal(pal, celda) == SI) {
    const auto valores = celda.Unpack<5>();
    out.emplace_back(valores[4].TextOr(), host::UCase(PersonaSimple(valores[0].TextOr())));
  }
  return out;
}

// The weak pronouns elided onto a verb form (m'ha, s'estimen).
constexpr std::string_view kDebilesElididos[] = {"l'", "m'", "n'", "s'", "t'"};
static_assert(std::ranges::is_sorted(kDebilesElididos));

// The weak pronoun elided onto the word `k` places from the cursor, the
// rest of it written as the dictionary writes it (m'ha, s'estimen); ""
// otherwise.  The word of the dictionary is the rest, or, far from the
// cursor, the whole word in small letters.
std::string DebilElididoEn(long k) {
  if (SignoOFin(k)) return "";
  const std::string escrito = TextoEn(k);
  if (escrito.size() < 4 || !InList(std::string_view(escrito).substr(0, 2), kDebilesElididos)) return "";
  const std::string dic = PalabraDic(k);
  return escrito == dic || escrito.substr(2) == dic ? escrito.substr(0, 2) : "";
}

// The word of the dictionary `k` places from the cursor without the weak
// pronoun `debil` elided onto it.
std::string DicSinDebil(long k, std::string_view debil) {
  const std::string dic = PalabraDic(k);
  return !debil.empty() && dic.starts_with(debil) ? dic.substr(debil.size()) : dic;
}

// The words that tell how often or how much after a verb, which no noun
// of a subject's phrase has after it (els gossos borda cada nit).
constexpr std::string_view kTrasVerboSinNombre[] = {"cada", "massa", "molt", "poc", "sempre", "tant"};
static_assert(std::ranges::is_sorted(kTrasVerboSinNombre));

// The forms of fer that tell how long ago within a relative clause (els
// veïns que viuen aquí fa anys es queixen): no main verb.
constexpr std::string_view kFerDeTiempo[] = {"fa", "farà", "feia"};
static_assert(std::ranges::is_sorted(kFerDeTiempo));
// The nouns that fer takes as its object with no article, not of the
// weather, and the words of how much that may stand before them.
constexpr std::string_view kObjetosDeFer[] = {"falta", "goig", "mal", "olor", "pena", "por", "pudor", "soroll"};
static_assert(std::ranges::is_sorted(kObjetosDeFer));
constexpr std::string_view kCuantosAnteObjetoDeFer[] = {"bastant", "massa", "molt", "molta", "poc", "poca",
                                                         "tant",    "tanta"};
static_assert(std::ranges::is_sorted(kCuantosAnteObjetoDeFer));

// fer `k` places from the cursor, in a form that also tells a time past
// (fa dos anys), before one of those nouns, its object: a verb of its
// subject, which no object put first can be (els cotxes fa molt soroll).
bool FerConObjeto(long k) {
  if (SignoOFin(k) || !InList(PalabraDic(k), kFerDeTiempo) || TextoEn(k) != PalabraDic(k)) return false;
  long n = k + 1;
  if (!SignoOFin(n) && InList(host::LCase(TextoEn(n)), kCuantosAnteObjetoDeFer)) ++n;
  return !SignoOFin(n) && InList(host::LCase(TextoEn(n)), kObjetosDeFer);
}

// The verbs of going through a place, whose subject goes by it (passar
// pel carrer).
constexpr std::string_view kVerbosDePaso[] = {"circular", "passar"};
static_assert(std::ranges::is_sorted(kVerbosDePaso));

// A verb of those `k` places from the cursor before pel or pels, the way
// it goes by: a verb of its subject, no topic's (els cotxes passa pel
// carrer).
bool PasoPorLugar(long k) {
  return !SignoOFin(k) && !SignoOFin(k + 1) && FormaDe(k, kVerbosDePaso) &&
         (TextoEn(k + 1) == "pel" || TextoEn(k + 1) == "pels");
}

// The verb `k` places from the cursor, after a subject of the person
// `persona` that opens the clause, when it is of no reading in that person:
// its form in the person, the one all its readings give.  "" when it is
// right, or no plain conjugated verb (a noun or an adjective too, written
// in capitals or with a pronoun on it), or when its readings give several.
// The auxiliaries of the periphrastic past, whose form in another person is
// of anar, are left alone, and so is the copula before que, whose clause
// may be its subject.  After a noun (`de_nombre`) so are haver, which has
// rules of its own there, and any verb right before que, of an impersonal
// subject after a topic (la Maria diuen que s'ha casat), but with
// `ante_que`, after a subject of a quantifier, which is no topic (molta gent
// pensen que: pensa).  With `llano`, for
// a subject in the singular or a pronoun, a reading of the present subjunctive is left
// out when the subject opens the sentence (el nen juguen: juga, not jugui),
// and before a bare infinitive one of a verb that takes none (la nena poden
// venir: pot, of poder, not poda, of podar).
std::string VerboEnPersona(long k, char persona, bool de_nombre, bool llano = false, bool ante_que = false) {
  if (SignoOFin(k)) return "";
  // A weak pronoun elided onto the verb stays on its form in the person
  // (els nens m'escriu: m'escriuen), but the reflexive s' is of the third
  // person alone (nosaltres s'estimen: ens estimem, which is no case here).
  const std::string debil = DebilElididoEn(k);
  if (debil == "s'" && persona != '3' && persona != '6') return "";
  const std::string escrito = TextoEn(k).substr(debil.size());
  const std::string pal = DicSinDebil(k, debil);
  if (escrito != pal || pal.find_first_of("'-") != std::string::npos || InList(pal, kPastAuxiliaries)) return "";
  if (de_nombre && std::ranges::any_of(kAuxiliaresConPersona, [&](const AuxiliarConPersona& a) {
        return a.forma == pal;
      }))
    return "";
  // A word that is a noun too is the verb after no, which stands before no
  // noun there (ells no vol: volen), after a subject pronoun, which no noun
  // follows (ells vol: volen), and after a noun before a bare infinitive
  // (les nenes pot venir: poden).  One that is an adjective too is the verb
  // when the adjective cannot go with the subject, being of the other
  // number (ells buida la caixa, els nens completa el formulari: buiden,
  // completen; not ells sols ho diuen).  A name is written in capitals.
  const bool tras_no = PalabraDic(k - 1) == "no";
  const bool infinitivo_despues = !SignoOFin(k + 1) && TextoEn(k + 1) == PalabraDic(k + 1) &&
                                  late.TrEsVbValInf(PalabraDic(k + 1)) == SI;
  // So is one with a weak pronoun elided onto it (els nens s'estima), and
  // one before an article, which opens its object (els nens visita el
  // museu: visiten).
  const bool articulo_despues = !SignoOFin(k + 1) && InList(host::LCase(TextoEn(k + 1)), kArticulosTodos);
  // So is one that ends the sentence or comes before a word that tells how
  // often or how much, which no noun of the subject's phrase has after it
  // (els gossos del veí borda cada nit: borden).
  const std::string signo = SignoOFin(k + 1) ? zungen::Palabra(k + 1) : "";
  const bool al_final = SignoOFin(k + 1) ? signo.empty() || signo.find_first_of(".!?;") != std::string::npos
                                         : InList(host::LCase(TextoEn(k + 1)), kTrasVerboSinNombre);
  const bool nombre_de_verbo = tras_no || !de_nombre || infinitivo_despues || !debil.empty() || articulo_despues ||
                               al_final || FerConObjeto(k);
  const bool sujeto_plural = persona >= '4';
  const auto clases = Lecturas(pal);
  if (std::ranges::any_of(clases, [&](const Lectura& l) {
        const int clase = l.part & 255;
        const int flexio = SinAlternativa(l.flexio);
        const bool otro_numero = sujeto_plural ? flexio == host::FLX_MSIN || flexio == host::FLX_FSIN
                                               : flexio == host::FLX_MPLU || flexio == host::FLX_FPLU;
        if (clase == host::PART_VERB || clase == host::PART_NOMPR) return false;
        if (clase == host::PART_SUBS) return !nombre_de_verbo;
        if (clase == host::PART_ADJ) return !otro_numero;
        if (clase == host::PART_SUBSADJ) return !nombre_de_verbo || !otro_numero;
        return true;
      }))
    return "";
  if (de_nombre && !ante_que && !SignoOFin(k + 1) && host::EqualIgnoringCase(zungen::PalabraEnLista(k + 1), "que"))
    return "";
  // The que of a comparison after més or menys brings in no such clause
  // (els meus germans és més petits que jo: són).
  bool que_despues = false, comparacion = false;
  for (long j = k + 1; j <= k + kDistanciaDeQue && !SignoOFin(j); ++j) {
    if (host::InListLowered(zungen::PalabraEnLista(j), kGradosComparativos)) comparacion = true;
    // que ve after a noun of a time names it (la setmana que ve): no clause.
    if (host::EqualIgnoringCase(zungen::PalabraEnLista(j), "que") && !comparacion &&
        (SignoOFin(j + 1) || host::LCase(TextoEn(j + 1)) != "ve"))
      que_despues = true;
  }
  std::string out, del_presente, infinitivo_presente;
  std::vector<std::string> de_subjuntivo;
  bool alguna = false, varias = false, con_presente = false, presentes_varios = false;
  for (const auto& [infinitivo, codigo] : LecturasDeVerbo(pal)) {
    if (codigo.size() < 2 || host::IsNonFinitePerson(codigo) || infinitivo.empty()) continue;
    if (!std::isdigit(static_cast<unsigned char>(codigo.back()))) return "";
    // An order has its own person (canta!, està quiet!): the verb is the
    // statement's.  After tu or vosaltres an order of their person is meant
    // when the sentence ends in an exclamation mark or the verb ends its
    // clause (Tu calla!, Tu mira, ja ho veuràs), or the clause ends the
    // sentence with the name of the one spoken to (Tu para la taula, Pere),
    // else the statement (tu canta bé: cantes).
    if (codigo.starts_with(host::VB_IMP)) {
      if (codigo.back() == persona && (SignoOFin(k + 1) || CierraConExclamacion() || CierraConVocativo(k)))
        return "";
      continue;
    }
    // fer before its own object is no verb of a topic (els nens fa soroll),
    // nor passar before the way it goes by.
    if (codigo.back() == persona || (InList(infinitivo, kVerbosDeTema) && !FerConObjeto(k) && !PasoPorLugar(k)))
      return "";
    if (InList(infinitivo, kCopulasDeTema) && que_despues) return "";
    if (llano && ((SignoOFin(-1) && codigo.starts_with(kPresenteSubjuntivo)) ||
                  (infinitivo_despues && !InList(infinitivo, kVerbosDeInfinitivo))))
      continue;
    const std::string forma = late.TrDamePersVb(infinitivo, codigo.substr(0, codigo.size() - 1) + persona);
    if (forma.empty()) return "";
    if (alguna && forma != out) varias = true;
    if (!alguna) out = forma;
    alguna = true;
    if (codigo.starts_with(kPresenteSubjuntivo)) de_subjuntivo.push_back(infinitivo);
    if (codigo.starts_with(kPresenteIndicativo)) {
      if (con_presente && forma != del_presente) presentes_varios = true;
      del_presente = forma;
      infinitivo_presente = infinitivo;
      con_presente = true;
    }
  }
  if (!varias) return out.empty() ? "" : debil + out;
  // Readings of several tenses give several forms: the present indicative's
  // is the one a writer means (els nens viu: viuen, of viure, not veren, of
  // the literary past viu of veure), but beside the present subjunctive,
  // which a clause may want (perquè el nen juguen: juga or jugui).  The
  // subjunctive of another verb spelt the same is not the one meant (les
  // portes s'obre: s'obren, of obrir, not of obrar).
  const bool con_subjuntivo = std::ranges::find(de_subjuntivo, infinitivo_presente) != de_subjuntivo.end();
  return con_presente && !presentes_varios && !con_subjuntivo ? debil + del_presente : "";
}

// The auxiliary `k` places from the cursor, in small letters before the
// verb it carries the person for, when it is of another person than
// `persona`: its form in that person; "" otherwise.  The auxiliary of the
// periphrastic past before a bare infinitive (els alumnes de quart va anar:
// van; la nena van arribar: va), or haver before a participle (els veïns
// del poble ha vingut: han).
std::string AuxiliarEnPersona(long k, char persona) {
  if (SignoOFin(k) || SignoOFin(k + 1)) return "";
  // A weak pronoun elided onto haver stays on it (els veïns m'ha ajudat:
  // m'han).
  const std::string debil = DebilElididoEn(k);
  const std::string pal = DicSinDebil(k, debil);
  const auto aux = std::ranges::lower_bound(kAuxiliaresConPersona, pal, {}, &AuxiliarConPersona::forma);
  if (TextoEn(k) != debil + pal || aux == std::end(kAuxiliaresConPersona) || aux->forma != pal ||
      aux->personas.find(persona) != std::string_view::npos || TextoEn(k + 1) != PalabraDic(k + 1))
    return "";
  if (InList(pal, kPastAuxiliaries)) {
    if (late.TrEsVbValInf(PalabraDic(k + 1)) != SI) return "";
    if (persona < '1' || persona > '6') return "";
    return std::string(kAuxiliarDePasadoDePersona[persona - '1']);
  }
  if (!EsParticipio(PalabraDic(k + 1))) return "";
  for (const auto& [infinitivo, codigo] : LecturasDeVerbo(pal))
    if (infinitivo == "haver" && codigo.size() >= 2 && !host::IsNonFinitePerson(codigo)) {
      const std::string forma = late.TrDamePersVb(infinitivo, codigo.substr(0, codigo.size() - 1) + persona);
      return forma.empty() ? "" : debil + forma;
    }
  return "";
}

// The form of the past's auxiliary `k` places from the cursor, in small
// letters before no infinitive, is the present of anar: its form in the
// person `persona` when it is of another (va: vaig, anem); "" otherwise.
std::string AnarEnPersona(long k, char persona) {
  if (SignoOFin(k) || SignoOFin(k + 1)) return "";
  const std::string pal = PalabraDic(k);
  if (TextoEn(k) != pal || !InList(pal, kPastAuxiliaries) || late.TrEsVbValInf(PalabraDic(k + 1)) == SI) return "";
  bool de_anar = false;
  for (const auto& [infinitivo, codigo] : LecturasDeVerbo(pal)) {
    if (infinitivo != "anar" || !codigo.starts_with(kPresenteIndicativo)) continue;
    if (codigo.back() == persona) return "";
    de_anar = true;
  }
  return de_anar ? late.TrDamePersVb("anar", std::string(kPresenteIndicativo) + persona) : "";
}

// The noun `k` places from the cursor, in small letters, is a singular
// noun of beings after el or la at the cursor, which with `abre` opens the
// clause.
bool SujetoSingularDeSer(long k, bool abre) {
  if (SignoOFin(k) || !abre) return false;
  const std::string escrito = TextoEn(k);
  return escrito == PalabraDic(k) && (NombreDeSerSingular(escrito) || InList(escrito, kColectivosDePersonas));
}

// Every finite reading of the word `k` places from the cursor is of the
// third person plural (juguen, poden).
bool SoloTerceraPlural(long k) {
  if (SignoOFin(k)) return false;
  bool alguna = false;
  for (const auto& [infinitivo, codigo] : LecturasDeVerbo(PalabraDic(k))) {
    if (codigo.size() < 2 || host::IsNonFinitePerson(codigo)) continue;
    if (codigo.back() != '6') return false;
    alguna = true;
  }
  return alguna;
}

// A finite reading of the word `k` places from the cursor is of the first
// or second person plural: after a plural noun phrase it tells a group that
// holds the one who writes or is spoken to (els alumnes de quart anirem,
// els catalans som així, els alumnes heu de portar la bata).
bool DeUnGrupoPropio(long k) {
  if (SignoOFin(k)) return false;
  return std::ranges::any_of(LecturasDeVerbo(PalabraDic(k)), [](const auto& lectura) {
    const std::string& codigo = lectura.second;
    return codigo.size() >= 2 && !host::IsNonFinitePerson(codigo) && (codigo.back() == '4' || codigo.back() == '5');
  });
}

// The articles after de in a complement of a noun, with the personal ones
// (de la Júlia, d'en Pere).
constexpr std::string_view kArticulosDeComplemento[] = {"el", "els", "en", "la", "les", "na"};
static_assert(std::ranges::is_sorted(kArticulosDeComplemento));

// The numerals that count the noun of a complement of de (de cinc anys, de
// dues plantes).
constexpr std::string_view kNumeralesDeComplemento[] = {"cinc", "deu",  "dos",  "dotze", "dues", "nou",  "onze",
                                                        "quatre", "set", "sis", "tres", "vint", "vuit"};
static_assert(std::ranges::is_sorted(kNumeralesDeComplemento));

// The word `k` places from the cursor counts the noun after it: a numeral
// or a figure (de cinc anys, de 5 anys; not de nou, again, before a verb).
bool NumeralAnteNombre(long k) {
  if (SignoOFin(k) || SignoOFin(k + 1)) return false;
  const std::string pal = host::LCase(TextoEn(k));
  const bool cifra = !pal.empty() && std::ranges::all_of(pal, [](char c) { return c >= '0' && c <= '9'; });
  return (cifra || InList(pal, kNumeralesDeComplemento)) && TieneLectura(PalabraDic(k + 1), host::PART_SUBS);
}

// de elided onto a demonstrative or an article, which a noun follows (la
// gent d'aquest poble, el pare d'una amiga).
constexpr std::string_view kDeConDeterminante[] = {"d'aquell", "d'aquella", "d'aquelles", "d'aquells", "d'aquest",
                                                   "d'aquesta", "d'aquestes", "d'aquests", "d'un", "d'una",
                                                   "d'unes", "d'uns"};
static_assert(std::ranges::is_sorted(kDeConDeterminante));

// The adjectives that go before the noun of a complement of de after its
// article (de l'últim examen, del primer pis).
constexpr std::string_view kAdjetivosAntesDeComplemento[] = {
    "bon",     "bona",     "bones",   "bons",    "darrer",  "darrera", "darreres", "darrers",
    "primer",  "primera",  "primeres", "primers", "segon",  "segona",  "segones",  "segons",
    "tercer",  "tercera",  "terceres", "tercers", "últim",  "última",  "últimes",  "últims"};
static_assert(std::ranges::is_sorted(kAdjetivosAntesDeComplemento));

// Where a complement of de that starts `k` places from the cursor, after a
// noun, ends: one noun or name after de, del, dels or an elided d', perhaps
// after its article and a possessive (de la Júlia, del poble, dels veïns,
// de l'escola, d'en Pere, d'aquest poble, de la meva germana, de Reus), or
// an adjective that goes before it (de l'últim examen), or after a numeral
// (de cinc anys); 0 when none starts there.
long FinDeComplemento(long k) {
  if (SignoOFin(k)) return 0;
  const std::string de = host::LCase(TextoEn(k));
  long n = k + 1;
  if (de == "de") {
    if (!SignoOFin(n) && InList(host::LCase(TextoEn(n)), kArticulosDeComplemento)) ++n;
    else if (NumeralAnteNombre(n)) ++n;
  } else if (de.starts_with("d'")) {
    if (de != "d'en" && de != "d'na" && !InList(de, kDeConDeterminante)) return k;
  } else if (de != "del" && de != "dels") {
    return 0;
  }
  if (!SignoOFin(n) && InList(PalabraDic(n), kPosesivos) && TextoEn(n) == PalabraDic(n)) ++n;
  // The article is elided onto such an adjective (de l'últim), or stands
  // before it; a noun follows it.
  const std::string adjetivo = SignoOFin(n) ? "" : host::LCase(TextoEn(n));
  if (!SignoOFin(n + 1) && TextoEn(n) == PalabraDic(n) &&
      InList(n == k + 1 && adjetivo.starts_with("l'") ? std::string_view(adjetivo).substr(2) : adjetivo,
             kAdjetivosAntesDeComplemento) &&
      TextoEn(n + 1) == PalabraDic(n + 1) &&
      (TieneLectura(PalabraDic(n + 1), host::PART_SUBS) || TieneLectura(PalabraDic(n + 1), host::PART_SUBSADJ)))
    ++n;
  return SignoOFin(n) ? 0 : n;
}

}  // namespace

namespace {

// Where a term of a subject joined by i that starts right after the cursor
// ends: as InicioDeTermino reads one from its end (el Joan, la meva mare,
// l'home, Maria, les nenes); 0 when no such term starts there.
long FinDeTermino() {
  if (SignoOFin(1)) return 0;
  const std::string escrito = TextoEn(1);
  if (host::LCase(escrito).starts_with("l'")) {
    const std::string pal = escrito.substr(2);
    return EscritoComoNombre(pal) || NombreDeSerSingular(pal) ? 1 : 0;
  }
  if (EscritoComoNombre(escrito)) return 1;
  const std::string articulo = host::LCase(escrito);
  if (SignoOFin(2)) return 0;
  if (InList(articulo, kArticulosDeTermino) && EscritoComoNombre(TextoEn(2))) return 2;
  if (articulo == "els" || articulo == "les") {
    const long n = InList(PalabraDic(2), kPosesivosPlurales) ? 3 : 2;
    return !SignoOFin(n) && NombreDeSerPlural(TextoEn(n)) ? n : 0;
  }
  if (articulo != "el" && articulo != "la") return 0;
  const long n = InList(PalabraDic(2), kPosesivos) ? 3 : 2;
  return !SignoOFin(n) && NombreDeSerSingular(TextoEn(n)) ? n : 0;
}

}  // namespace

namespace {

// The person of the subject pronoun `k` places from the cursor, written in
// small letters or with the capital of the sentence's head ('1' for jo, '5'
// for vosaltres); 0 when it is none.
char PersonaDePronombre(long k) {
  if (SignoOFin(k)) return 0;
  const std::string escrito = host::LCase(TextoEn(k));
  const auto pronombre = std::ranges::lower_bound(kPronombresSujeto, escrito, {}, &PronombreSujeto::pronombre);
  return pronombre != std::end(kPronombresSujeto) && pronombre->pronombre == escrito ? pronombre->persona : 0;
}

// The person of a subject of two terms of the persons `a` and `b` (each a
// person digit, or 0 for a noun): the first person plural with jo or
// nosaltres among them, else the second with tu or vosaltres, else the
// third (el meu germà i jo: nosaltres; tu i ell: vosaltres).
char PersonaDeCoordinados(char a, char b) {
  const auto es = [&](char p, char q) { return a == p || a == q || b == p || b == q; };
  return es('1', '4') ? '4' : es('2', '5') ? '5' : '6';
}

}  // namespace

bool CoReVerboTrasI() {
  InicioRegla();
  // The current i joins to a clause that opens with the plural article and
  // a noun, its subject, right before its verb of the third person, a verb
  // right after it, or after no, of the third person singular alone: that
  // subject is of both (les activitats comença dilluns i acaba divendres:
  // acaben).  Not past an article, a name or a word that opens another
  // clause between, whose noun could be the subject of the second verb, nor
  // before an article, a name or a pronoun of persons after that verb, which
  // may be its own subject put after it (els nens juguen i riu la mare).
  if (EnTraduccion() || zungl.paltext(0) != "i") return SI;
  // no or an adverb may stand before the second verb (i després sopa).
  long v = 1;
  for (const long fin = v + 2; v < fin && !SignoOFin(v) &&
                               (InList(TextoEn(v), kAdverbiosTrasSujeto) || TextoEn(v) == "després");)
    ++v;
  if (SignoOFin(v) || TextoEn(v) != PalabraDic(v)) return SI;
  if (!SignoOFin(v + 1) && (InList(host::LCase(TextoEn(v + 1)), kArticulosTodos) || EscritoComoNombre(TextoEn(v + 1)) ||
                            InList(host::LCase(TextoEn(v + 1)), kIndefinidosDePersona) ||
                            host::LCase(TextoEn(v + 1)).starts_with("l'")))
    return SI;
  const std::string personas = PersonasDeForma(PalabraDic(v));
  if (personas.find('3') == std::string::npos || personas.find_first_of("1456") != std::string::npos) return SI;
  for (long j = -1; j >= -1 - kLargoDeOracionAnterior; --j) {
    if (SignoOFin(j)) return SI;
    const std::string pal = host::LCase(TextoEn(j));
    // A name after a or de is a place or whose, no subject (viu a Girona).
    const bool nombre_de_lugar =
        EscritoComoNombre(TextoEn(j)) && !SignoOFin(j - 1) && (TextoEn(j - 1) == "a" || TextoEn(j - 1) == "de");
    if (InList(pal, kCortanRelativo) || (EscritoComoNombre(TextoEn(j)) && !nombre_de_lugar) ||
        InList(pal, kArticulosTodos) || pal.starts_with("l'") || PersonaDePronombre(j) != 0)
      return SI;
    // The subject may carry a possessive (els meus amics), or a complement
    // of de between its noun and the verb (les cadires de la sala).
    const auto sujeto_ante = [](long fin) {
      return SujetoPluralDeSer(fin - 1, false, false) || SujetoPluralDeSer(fin - 2, true, false);
    };
    bool con_complemento = false;
    for (long d = j - 2; d >= j - 5 && !con_complemento && !SignoOFin(d); --d)
      con_complemento = FinDeComplemento(d) == j - 1 && sujeto_ante(d - 1);
    if (!sujeto_ante(j - 1) && !con_complemento) continue;
    const std::string del_primero = PersonasDeForma(PalabraDic(j));
    if (TextoEn(j) != PalabraDic(j) || del_primero.find_first_of("36") == std::string::npos) return SI;
    const std::string forma = VerboEnPersona(v, '6', false);
    if (forma.empty()) return SI;
    Proponer(static_cast<int>(v), 1, forma);
    return AvisoRegla("CoReVerboTrasI", {}, kMensajeConcordanca);
  }
  return SI;
}

bool CoReSujetoCoordinado() {
  InicioRegla();
  // Two terms joined by the current i that open the clause, and a verb right
  // after them, or after no or an adverb, of no reading in the person of the
  // two: the third plural (la Maria i el Joan treballa: treballen), the first
  // with jo (el meu germà i jo van anar: vam), the second with tu.
  if (EnTraduccion() || zungl.paltext(0) != "i") return SI;
  const char persona_primero = PersonaDePronombre(-1);
  const long primero = persona_primero != 0 ? -1 : InicioDeTermino(-1);
  if (primero >= 0 || !AbreLaOracion(primero, false)) return SI;
  const char persona_segundo = PersonaDePronombre(1);
  long k = persona_segundo != 0 ? 1 : FinDeTermino();
  if (k == 0) return SI;
  ++k;
  for (const long fin = k + 2; k < fin && !SignoOFin(k) && InList(PalabraDic(k), kAdverbiosTrasSujeto);) ++k;
  const char persona = PersonaDeCoordinados(persona_primero, persona_segundo);
  // The auxiliary of the past carries the person for its infinitive (la
  // Maria i jo van sortir: vam), as after one subject of a noun; the rules of
  // the auxiliaries read two nouns before it themselves (la Maria i el Joan
  // va sortir).
  const bool de_nombres = persona_primero == 0 && persona_segundo == 0;
  const std::string auxiliar = de_nombres ? "" : AuxiliarEnPersona(k, persona);
  const std::string forma = !auxiliar.empty() ? auxiliar : VerboEnPersona(k, persona, persona_segundo == 0);
  if (forma.empty()) return SI;
  Proponer(static_cast<int>(k), 1, forma);
  return AvisoRegla("CoReSujetoCoordinado", {}, kMensajeConcordanca);
}

namespace {

// The word `k` places from the cursor, in small letters, is an adjective
// in the singular, or with `singular` false in the plural, and of no other
// reading but a noun's of that number (gran, joves): no verb form.
bool AdjetivoDeNumero(long k, bool singular) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  if (TextoEn(k) != pal) return false;
  const auto lecturas = Lecturas(pal);
  const auto de_numero = [&](const Lectura& l) {
    const int f = SinAlternativa(l.flexio);
    return singular ? f == host::FLX_MSIN || f == host::FLX_FSIN : f == host::FLX_MPLU || f == host::FLX_FPLU;
  };
  const auto adjetivo = [](const Lectura& l) {
    return (l.part & 255) == host::PART_ADJ || (l.part & 255) == host::PART_SUBSADJ;
  };
  return std::ranges::any_of(lecturas, adjetivo) && std::ranges::all_of(lecturas, [&](const Lectura& l) {
           return (adjetivo(l) || (l.part & 255) == host::PART_SUBS) && de_numero(l);
         }) &&
         !EsFormaVerbal(pal);
}

// How many words a relative clause of the subject may hold after its verb.
constexpr long kLargoTrasRelativo = 5;
// A relative clause of the subject that starts with its que `k` places
// from the cursor, whose verb, right after que or after no and weak
// pronouns, is of the subject's `persona` (el nen que viu al costat), or
// of the first or second person alone (els nens que tinc a classe): where
// the main verb stands, the first word after it that is only a conjugated
// verb, with no mark nor conjunction between (el nen que viu al costat
// juguen: juguen); 0 when there is none.  `nombre`: that word is a noun
// too, taken for the verb as a subject pronoun's would be.
long VerboTrasRelativo(long k, char persona, bool& nombre) {
  nombre = false;
  if (SignoOFin(k) || host::LCase(zungen::PalabraEnLista(k)) != "que") return 0;
  long r = k + 1;
  while (r < k + 4 && !SignoOFin(r) && (PalabraDic(r) == "no" || PronombreDebil(PalabraDic(r)))) ++r;
  if (SignoOFin(r) || TextoEn(r) != PalabraDic(r)) return 0;
  // So is one of the first or second person alone, whose subject is the
  // one who writes or is spoken to, que its object (els nens que vaig veure
  // ahir era petits: eren).
  // Not past a word that may be an article, whose noun would follow (el
  // nen que els pares porten, pares also of parar).
  const std::string personas = PersonasDeForma(PalabraDic(r));
  bool tras_articulo = false;
  for (long j = k + 1; j < r; ++j) tras_articulo = tras_articulo || InList(PalabraDic(j), kArticulosTodos);
  // So is haver after hi, of no person, whose object que is (els llibres
  // que hi ha a la taula és meus: són).
  const bool hi_ha = r > k + 1 && PalabraDic(r - 1) == "hi" &&
                     std::ranges::any_of(LecturasDeVerbo(PalabraDic(r)),
                                         [](const auto& l) { return l.first == "haver"; });
  if (!hi_ha && personas.find(persona) == std::string::npos &&
      (personas.empty() || personas.find_first_of("36") != std::string::npos || tras_articulo))
    return 0;
  for (long j = r + 1; j <= r + kLargoTrasRelativo; ++j) {
    if (SignoOFin(j) || InList(host::LCase(zungen::PalabraEnLista(j)), kCortanRelativo)) return 0;
    const std::string pal = PalabraDic(j);
    if (TextoEn(j) != pal || (InList(pal, kFerDeTiempo) && !FerConObjeto(j)) || PersonasDeForma(pal).empty())
      continue;
    const auto lecturas = Lecturas(pal);
    if (std::ranges::all_of(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_VERB; }))
      return j;
    // A form that is also a noun is the main verb right after a noun with
    // its article, which no bare noun follows (els nens que juguen al pati
    // crida: crida); after a verb it is its object (que fan vaga).
    const std::string article = PalabraDic(j - 2);
    const std::string nombre_antes = PalabraDic(j - 1);
    const bool elidido = nombre_antes.starts_with("l'");
    if (j - 2 > r && !SignoOFin(j - 2) &&
        std::ranges::all_of(lecturas,
                            [](const Lectura& l) {
                              return (l.part & 255) == host::PART_VERB || (l.part & 255) == host::PART_SUBS;
                            }) &&
        TieneLectura(elidido ? nombre_antes.substr(2) : nombre_antes, host::PART_SUBS) &&
        (elidido || InList(article, kArticulosTodos) || InList(article, kContraccionesDePreposicion))) {
      nombre = true;
      return j;
    }
  }
  return 0;
}

// The i right before the word `k` places from the cursor joins two
// clauses: a conjugated verb, after no determiner, stands before it since
// the last punctuation mark or que, and the word right before it is no
// subject pronoun nor name (ell va riure i jo vaig plorar; not tu i jo, vull
// que el Joan i jo anem).  With `de_nombre`, before the noun phrase of a
// subject, no noun of beings either, which may be the first term of a
// subject or an object of two (va cridar el pare i la mare van venir).
bool ClausulaAntesDeI(long k, bool de_nombre) {
  if (SignoOFin(k - 1) || host::LCase(TextoEn(k - 1)) != "i" || SignoOFin(k - 2) || PersonaDePronombre(k - 2) != 0 ||
      EscritoComoNombre(TextoEn(k - 2)) || (de_nombre && NombreDeClaseDeSer(PalabraDic(k - 2))))
    return false;
  // The verb may open the sentence with its capital (Va arribar tard i la
  // gent ja havien marxat).
  for (long j = k - 2; !SignoOFin(j); --j) {
    const std::string pal = PalabraDic(j);
    if (pal == "que") return false;
    // A form after a possessive is its noun (el meu pare i jo anirem).
    const bool escrito = TextoEn(j) == pal || (SignoOFin(j - 1) && host::LCase(TextoEn(j)) == pal);
    if (escrito && !PersonasDeForma(pal).empty() &&
        (SignoOFin(j - 1) || (!VaAntesDeNombre(PalabraDic(j - 1)) && !InList(PalabraDic(j - 1), kPosesivos))))
      return true;
  }
  return false;
}

}  // namespace

namespace {


}  // namespace

namespace {

// The plural determiners before a noun of beings that a relative of the
// subject may follow (els alumnes que, aquests nens que, uns nois que).
constexpr std::string_view kDeterminantesDeAntecedente[] = {"aquelles", "aquells", "aquestes", "aquests",
                                                            "els",      "les",     "unes",     "uns"};
static_assert(std::ranges::is_sorted(kDeterminantesDeAntecedente));
// The verbs whose subject put after the relative clause's verb is often a
// place or a body of people, a noun of things (els alumnes que té l'escola,
// els treballadors que necessita l'empresa): no object there.
constexpr std::string_view kVerbosDeSujetoDeCosa[] = {"acollir", "atendre", "buscar",  "contractar",
                                                      "formar",  "necessitar", "ocupar", "rebre",
                                                      "representar", "tenir"};
static_assert(std::ranges::is_sorted(kVerbosDeSujetoDeCosa));

// The verbs that take no object whose subject is a being (els veïns que
// viu al costat: viuen).
constexpr std::string_view kVerbosIntransitivosDeSer[] = {"anar", "néixer", "treballar", "venir", "viure"};
static_assert(std::ranges::is_sorted(kVerbosIntransitivosDeSer));

// The noun phrase that starts `k` places from the cursor is an article and
// a noun of things in small letters (els deures, la feina, l'examen), or
// such a noun alone in the plural (cançons), no being nor time: the object
// of a verb, not its subject.
bool ObjetoDeCosa(long k) {
  if (SignoOFin(k)) return false;
  const std::string escrito = TextoEn(k);
  std::string nombre;
  if (host::LCase(escrito).starts_with("l'")) {
    nombre = escrito.substr(2);
  } else if (SoloDeNumero(escrito, host::FLX_MPLU, host::FLX_FPLU)) {
    nombre = escrito;
  } else {
    if (!InList(host::LCase(escrito), kArticulosTodos) || SignoOFin(k + 1)) return false;
    nombre = TextoEn(k + 1);
  }
  return nombre.size() > 2 && nombre == host::LCase(nombre) && TieneLectura(nombre, host::PART_SUBS) &&
         !NombreDeSer(nombre) && !InList(nombre, kMomentosDelSujeto) && !EsFormaVerbal(nombre);
}

}  // namespace

namespace {

// The word `k` places from the cursor is a form of kVerbosIntransitivosDeSer,
// also one the dictionary holds among its irregular forms (viu, ve).
bool IntransitivoDeSer(long k) {
  if (SignoOFin(k)) return false;
  if (FormaDe(k, kVerbosIntransitivosDeSer)) return true;
  return std::ranges::any_of(LecturasDeVerbo(PalabraDic(k)),
                             [](const auto& l) { return InList(l.first, kVerbosIntransitivosDeSer); });
}

}  // namespace

bool CoReRelativoSujeto() {
  InicioRegla();
  // que after a plural determiner and a noun of beings, and a verb of the
  // third person singular after it, or after no and weak pronouns, before
  // an object of things: que is the subject of the relative clause, whose
  // verb takes the plural of its noun (els alumnes que no va fer els deures:
  // van; els nens que menja la fruita: mengen).  A being after the verb may
  // be its subject put after it (els alumnes que va renyar el mestre).
  // So does a verb that takes no object, before no noun phrase nor name
  // that could be its subject, after a noun of beings or of things (les
  // nenes que viu al costat: viuen; les pomes que queda a la nevera:
  // queden), but not after a, where que may bring in what is said to them
  // (va explicar a les nenes que viu a Reus).
  if (EnTraduccion() || host::LCase(zungl.paltext(0)) != "que" || SignoOFin(-1) || SignoOFin(-2)) return SI;
  const bool de_ser = NombreDeSerPlural(TextoEn(-1));
  if (!de_ser && (TextoEn(-1) != PalabraDic(-1) || !SoloDeNumero(TextoEn(-1), host::FLX_MPLU, host::FLX_FPLU) ||
                  MomentoEn(-1)))
    return SI;
  const long det = InList(PalabraDic(-2), kPosesivosPlurales) && !SignoOFin(-3) ? -3 : -2;
  // de elided onto the determiner or joined to the article brings in the
  // noun as well after a verb (tracta d'uns nens que troba un tresor,
  // parlava dels nens que menja massa: troben, mengen), but not after a
  // noun with its article, which que may stand for (el pare dels nens que
  // juga).
  std::string determinante = host::LCase(TextoEn(det));
  const bool con_de = determinante.starts_with("d'") || determinante == "dels" || determinante == "pels";
  if (determinante.starts_with("d'")) determinante.erase(0, 2);
  else if (con_de) determinante = "els";
  if (!InList(determinante, kDeterminantesDeAntecedente)) return SI;
  if (con_de && (SignoOFin(det - 1) || SignoOFin(det - 2) ||
                 InList(host::LCase(TextoEn(det - 2)), kArticulosTodos) ||
                 host::LCase(TextoEn(det - 1)).starts_with("l'")))
    return SI;
  long r = 1;
  while (r < 4 && !SignoOFin(r) && (PalabraDic(r) == "no" || PronombreDebil(PalabraDic(r)))) ++r;
  if (SignoOFin(r) || TextoEn(r) != PalabraDic(r)) return SI;
  const std::string personas = PersonasDeForma(PalabraDic(r));
  if (personas.find('3') == std::string::npos || personas.find_first_of("456") != std::string::npos) return SI;
  const std::string auxiliar = AuxiliarEnPersona(r, '6');
  const long verbo = auxiliar.empty() ? r : r + 1;
  const long tras = verbo + 1;
  // A verb of going through before pel or pels takes its noun as the
  // subject too (els cotxes que passa pel carrer: passen).
  const bool de_paso = PasoPorLugar(verbo);
  const bool sin_objeto =
      (FormaDe(verbo, kVerbosSinObjeto) || (de_ser && IntransitivoDeSer(verbo)) || de_paso) &&
      (SignoOFin(tras) || (!InList(host::LCase(TextoEn(tras)), kArticulosTodos) && !EscritoComoNombre(TextoEn(tras)) &&
                           !host::LCase(TextoEn(tras)).starts_with("l'"))) &&
      (SignoOFin(det - 1) || host::LCase(TextoEn(det - 1)) != "a");
  // A form of the first person too (vivia) is the third's where que can
  // only be the subject, of a verb that takes no object.
  if (!sin_objeto && (!de_ser || personas.find('1') != std::string::npos || !ObjetoDeCosa(tras) ||
                      FormaDe(verbo, kVerbosDeSujetoDeCosa)))
    return SI;
  const std::string forma = !auxiliar.empty() ? auxiliar : VerboEnPersona(r, '6', true);
  if (forma.empty()) return SI;
  Proponer(static_cast<int>(r), 1, forma);
  return AvisoRegla("CoReRelativoSujeto", {}, kMensajeConcordanca);
}

bool CoReSujetoPersona() {
  InicioRegla();
  // A subject pronoun, or the plural article and a noun of beings, opening
  // the clause, and a verb right after them, or after no or an adverb, of
  // another person (nosaltres anirà: anirem; els nens està cansat: estan).
  if (EnTraduccion()) return SI;
  const std::string primera = host::LCase(zungl.paltext(0));
  const auto pronombre = std::ranges::lower_bound(kPronombresSujeto, primera, {}, &PronombreSujeto::pronombre);
  // So does an indefinite pronoun of persons, of the third person singular
  // (tothom estaven esperant: estava; ningú han trucat: ha).
  const bool indefinido = InList(primera, kIndefinidosDePersona);
  const bool es_pronombre =
      indefinido || (pronombre != std::end(kPronombresSujeto) && pronombre->pronombre == primera);
  // The article elided onto the noun (l'home), which is then the current
  // word, written in small letters after the apostrophe.
  const bool elidido = !es_pronombre && host::LCase(host::Trim(zungl.infcomplact.pre)) == "l";
  if (elidido && (!AbreLaOracion(0, false) || zungl.paltext(0).size() < 3 ||
                  zungl.paltext(0).substr(2) != zungl.paldic(0) ||
                  (!NombreDeSerSingular(zungl.paldic(0)) && !InList(zungl.paldic(0), kColectivosDePersonas))))
    return SI;
  // el or la and a singular noun of beings, perhaps with its possessive
  // (el nen, la meva germana), or molta or poca and a collective one (molta
  // gent), before a verb of the third person plural.
  const bool singular = !es_pronombre && (elidido || primera == "el" || primera == "la" ||
                                          InList(primera, kCuantificadoresDeSujetoSingular));
  const bool con_posesivo = !es_pronombre && !elidido &&
                            (singular ? InList(PalabraDic(1), kPosesivos) : EntreArticuloYNombrePlural(1));
  // So do el or la, més or menys and an adjective of the singular, which
  // names the one of a group it singles out (la més petita es queixaven:
  // es queixava).
  const bool superlativo = !es_pronombre && (primera == "el" || primera == "la") && !SignoOFin(1) &&
                           InList(host::LCase(TextoEn(1)), kGradosComparativos) && AdjetivoDeNumero(2, true);
  // The plural article and a noun of things count before a verb of
  // kVerbosSinObjeto alone (els llibres està: estan), or ser of place.
  const bool de_cosa = !es_pronombre && !singular && !SujetoPluralDeSer(0, con_posesivo, true, true) &&
                       SujetoPluralDeSer(0, con_posesivo, false, true);
  // tot or tota before the singular article of its gender is of the
  // subject (tota la gent del barri van venir: va), and the subject of a
  // noun may open a clause joined by i to the one before it (els nens reien
  // i la gent no paraven de riure: parava).
  const std::string tot = SignoOFin(-1) ? "" : host::LCase(zungen::PalabraEnLista(-1));
  const long cabeza = (tot == "tot" && primera == "el") || (tot == "tota" && primera == "la") ? -1 : 0;
  const bool abre = AbreLaOracion(cabeza, false) || ClausulaAntesDeI(cabeza, true);
  if (!elidido && !de_cosa && !(superlativo && abre) &&
      (es_pronombre ? !AbreLaOracion(0, false) && !ClausulaAntesDeI(0, false)
       : singular   ? !SujetoSingularDeSer(con_posesivo ? 2 : 1, abre)
                    : !SujetoPluralDeSer(0, con_posesivo, true, true)))
    return SI;
  // haver after a noun is the case of its own rules (els alumnes ha de).
  long k = es_pronombre || elidido ? 1 : con_posesivo || superlativo ? 3 : 2;
  // A complement of de after the noun leaves the noun the head the verb
  // agrees with (els avis de la Júlia viu: viuen; el fill de les veïnes
  // viuen: viu).
  // An adjective of the noun may stand right after it (la gent gran es
  // queixen: es queixa; els nens petits juga: juguen).
  if (!es_pronombre && AdjetivoDeNumero(k, singular || elidido)) ++k;
  // So does a second complement after the first (els nens de la classe de
  // la meva filla va fer: van).
  bool con_complemento = false;
  if (!es_pronombre)
    if (const long fin = FinDeComplemento(k); fin != 0) {
      if (InList(PalabraDic(k - 1), kColectivosDePersonas)) return SI;  // el grup de nens van jugar
      k = fin + 1;
      con_complemento = true;
      if (const long segundo = FinDeComplemento(k); segundo != 0) k = segundo + 1;
    }
  // So does a relative clause of the subject (el nen que viu al costat
  // juguen: juga); its own verb, of the subject's person, is no main verb.
  bool nombre_tras_relativo = false;
  if (!es_pronombre && !SignoOFin(k) && host::LCase(zungen::PalabraEnLista(k)) == "que") {
    k = VerboTrasRelativo(k, singular || elidido ? '3' : '6', nombre_tras_relativo);
    if (k == 0) return SI;
  }
  // no and an adverb may stand between (nosaltres no sempre anirem, els
  // nens sempre juguen).
  const long antes_de_adverbio = k;
  for (const long fin = k + 2; k < fin && !SignoOFin(k) && InList(PalabraDic(k), kAdverbiosTrasSujeto);) ++k;
  // A plural noun of beings with its possessive and an adverb after it is
  // the subject of a verb before que, no topic put first (els meus pares
  // sempre diu que: diuen).
  const bool sujeto_ante_que = con_posesivo && !singular && !de_cosa && !con_complemento && !nombre_tras_relativo &&
                               k != antes_de_adverbio;
  // The reflexive es or se of the third person before the verb makes it
  // one whose subject a noun of things before it is, the passive's (els
  // llibres es pot agafar: es poden; les portes s'obre: s'obren).
  bool reflexivo = DebilElididoEn(k) == "s'";
  for (const long fin = k + 2; k < fin && !SignoOFin(k) && TextoEn(k) == PalabraDic(k) &&
                               InList(PalabraDic(k), kDebilesTrasSujeto);
       ++k)
    reflexivo = reflexivo || PalabraDic(k) == "es" || PalabraDic(k) == "se";
  if (singular && !SoloTerceraPlural(k)) return SI;
  // So does ha before the participle of a verb that takes no object, or
  // before one that ends the clause after a complement of de, which leaves
  // the noun no object put first (els preus de les cases ha pujat: han).
  const bool ha_sin_objeto =
      TextoEn(k) == "ha" && !SignoOFin(k + 1) &&
      (InList(LecturaDeParticipio(PalabraDic(k + 1)).second, kVerbosSinObjeto) ||
       (con_complemento && EsParticipio(PalabraDic(k + 1)) && CierraSinObjeto(k + 1, con_posesivo ? 2 : 1)));
  if (de_cosa && !reflexivo && !ha_sin_objeto && !VerboSinObjeto(k) && !FerConObjeto(k) &&
      !CierraSinObjeto(k, con_posesivo ? 2 : 1))
    return SI;
  if (!es_pronombre && !singular && DeUnGrupoPropio(k)) return SI;
  // An auxiliary takes the person that VerboEnPersona leaves to it (jo van
  // plorar: vaig; els veïns ha vingut: han).  A pronoun that opens the
  // sentence, like a singular noun, wants no present subjunctive (jo canten:
  // canto, not canti).
  const char persona = indefinido ? '3' : es_pronombre ? pronombre->persona : singular ? '3' : '6';
  // After a noun of things the verb VerboSinObjeto found is no noun, even
  // one spelt as a noun (els carrers era bruts: eren, era also a noun).
  const std::string auxiliar = AuxiliarEnPersona(k, persona);
  std::string forma =
      !auxiliar.empty() ? auxiliar
                        : VerboEnPersona(k, persona, !es_pronombre && !nombre_tras_relativo && !de_cosa,
                                         singular || es_pronombre,
                                         InList(primera, kCuantificadoresDeSujetoSingular) ||
                                             InList(primera, kCuantificadoresDeSujeto) || sujeto_ante_que);
  // Before no infinitive such a form is the present of anar (jo va a casa:
  // vaig; nosaltres va al cine: anem), after a singular noun too (tota la
  // família van a la platja: va).
  if (forma.empty() && (es_pronombre || singular)) forma = AnarEnPersona(k, persona);
  if (forma.empty()) return SI;
  Proponer(static_cast<int>(k), 1, forma);
  return AvisoRegla("CoReSujetoPersona", {}, kMensajeConcordanca);
}

bool CoReTotsDos() {
  InicioRegla();
  // tots dos, totes dues, ambdós or ambdues opening the clause is a plural
  // subject: a verb right after it, or after no, an adverb or a weak
  // pronoun, whose readings are of the third person singular and of no
  // plural takes the third person plural (tots dos volia jugar: volien;
  // ambdues arriba tard: arriben).  One of the first or second person
  // plural names a pair that holds the one who writes (tots dos anem).
  if (EnTraduccion()) return SI;
  const std::string primera = host::LCase(zungl.paltext(0));
  long k = 1;
  if (primera == "tots" || primera == "totes") {
    if (SignoOFin(1) || host::LCase(TextoEn(1)) != (primera == "tots" ? "dos" : "dues")) return SI;
    k = 2;
  } else if (primera != "ambdós" && primera != "ambdues") {
    return SI;
  }
  if (!AbreLaOracion(0, true)) return SI;
  for (const long fin = k + 2; k < fin && !SignoOFin(k) && InList(PalabraDic(k), kAdverbiosTrasSujeto);) ++k;
  for (const long fin = k + 2; k < fin && !SignoOFin(k) && TextoEn(k) == PalabraDic(k) &&
                               InList(PalabraDic(k), kDebilesTrasSujeto);)
    ++k;
  if (SignoOFin(k) || DeUnGrupoPropio(k)) return SI;
  const std::string personas = PersonasDeForma(DicSinDebil(k, DebilElididoEn(k)));
  if (personas.find('3') == std::string::npos || personas.find('6') != std::string::npos) return SI;
  const std::string auxiliar = AuxiliarEnPersona(k, '6');
  const std::string forma = !auxiliar.empty() ? auxiliar : VerboEnPersona(k, '6', false);
  if (forma.empty()) return SI;
  Proponer(static_cast<int>(k), 1, forma);
  return AvisoRegla("CoReTotsDos", {}, kMensajeConcordanca);
}

namespace {

// The verbs whose person is the thing liked, lacking or mattering, the one
// it is to standing before them as their indirect object with a (a mi
// m'agrada, a nosaltres ens falta temps).
constexpr std::string_view kVerbosDeAfecto[] = {"agradar", "costar",   "encantar", "estranyar",
                                               "faltar",  "fascinar", "importar", "interessar",
                                               "molestar", "preocupar", "sobrar"};
static_assert(std::ranges::is_sorted(kVerbosDeAfecto));

// The strong pronouns with the weak pronoun of their person as an indirect
// object (jo: em, m'), and the form a gives them (a mi).
struct PronombreConDativo {
  std::string_view fuerte, debil, elidido, con_a;
};
constexpr PronombreConDativo kPronombresConDativo[] = {
    {"ell", "li", "", "a ell"},        {"ella", "li", "", "a ella"},           {"elles", "els", "", "a elles"},
    {"ells", "els", "", "a ells"},     {"jo", "em", "m'", "a mi"},             {"nosaltres", "ens", "", "a nosaltres"},
    {"tu", "et", "t'", "a tu"},        {"vosaltres", "us", "", "a vosaltres"}};
static_assert(std::ranges::is_sorted(kPronombresConDativo, {}, &PronombreConDativo::fuerte));

}  // namespace

bool CoReTemaSinA() {
  InicioRegla();
  // A strong pronoun that opens the clause before the weak pronoun of its
  // person and a verb of kVerbosDeAfecto of another person is that verb's
  // indirect object, which a brings in (Nosaltres ens agrada el futbol: A
  // nosaltres; Jo m'encanta: A mi).  ell and ella before li and the third
  // person may be the subject of a verb whose object is another (ella li
  // agrada: he likes her).
  // So does the plural article, perhaps with a possessive, and a noun of
  // beings before els (Els nens els agrada jugar: Als nens).
  // So, before an infinitive, which is then the verb's subject, does the
  // singular article and a noun of beings, perhaps with a possessive, or
  // ell or ella, before li (La meva mare no li agrada viatjar: A la meva
  // mare); no may stand before the weak pronoun.
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const std::string pronombre = host::LCase(zungl.paltext(0));
  const auto fila = std::ranges::lower_bound(kPronombresConDativo, pronombre, {}, &PronombreConDativo::fuerte);
  const bool es_pronombre = fila != std::end(kPronombresConDativo) && fila->fuerte == pronombre;
  const bool singular = !es_pronombre && (pronombre == "el" || pronombre == "la");
  const bool con_posesivo =
      !es_pronombre && InList(PalabraDic(1), singular ? std::span<const std::string_view>(kPosesivos)
                                                      : std::span<const std::string_view>(kPosesivosPlurales));
  if (es_pronombre ? !AbreLaOracion(0, false)
      : singular   ? !SujetoSingularDeSer(con_posesivo ? 2 : 1, AbreLaOracion(0, false))
                   : !SujetoPluralDeSer(0, con_posesivo))
    return SI;
  long debil_en = es_pronombre ? 1 : con_posesivo ? 3 : 2;
  if (!SignoOFin(debil_en) && PalabraDic(debil_en) == "no") ++debil_en;
  if (SignoOFin(debil_en)) return SI;
  const std::string debil = host::LCase(TextoEn(debil_en));
  long verbo = 0;
  if (debil == (es_pronombre ? fila->debil : singular ? "li" : "els")) verbo = debil_en + 1;
  else if (es_pronombre && !fila->elidido.empty() && debil.starts_with(fila->elidido)) verbo = debil_en;
  if (verbo == 0 || SignoOFin(verbo) || !FormaDe(verbo, kVerbosDeAfecto)) return SI;
  const char persona = es_pronombre ? PersonaDePronombre(0) : singular ? '3' : '6';
  if (persona == 0) return SI;
  const bool de_su_persona = std::ranges::any_of(LecturasDeVerbo(PalabraDic(verbo)), [&](const auto& l) {
    return l.second.size() >= 2 && !host::IsNonFinitePerson(l.second) && !l.second.starts_with(host::VB_IMP) &&
           l.second.back() == persona;
  });
  const bool ante_infinitivo = !SignoOFin(verbo + 1) && TextoEn(verbo + 1) == PalabraDic(verbo + 1) &&
                               late.TrEsVbValInf(PalabraDic(verbo + 1)) == SI;
  if (de_su_persona && !(persona == '3' && ante_infinitivo)) return SI;
  const std::string con_a = es_pronombre ? std::string(fila->con_a)
                            : pronombre == "els" ? "als"
                            : pronombre == "el"  ? "al"
                            : pronombre == "la"  ? "a la"
                                                 : "a les";
  Proponer(0, 1, PonMayuscula(con_a, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReTemaSinA");
}

namespace {

// The articles, demonstratives and plural quantifiers before a noun, each
// with the inflection of the noun it brings in.
constexpr Determinante kDeterminantesDeNombre[] = {
    {"algunes", host::FLX_FPLU}, {"alguns", host::FLX_MPLU},  {"aquell", host::FLX_MSIN},
    {"aquella", host::FLX_FSIN}, {"aquelles", host::FLX_FPLU}, {"aquells", host::FLX_MPLU},
    {"aquest", host::FLX_MSIN},  {"aquesta", host::FLX_FSIN},  {"aquestes", host::FLX_FPLU},
    {"aquests", host::FLX_MPLU}, {"el", host::FLX_MSIN},       {"els", host::FLX_MPLU},
    {"la", host::FLX_FSIN},      {"les", host::FLX_FPLU},      {"moltes", host::FLX_FPLU},
    {"molts", host::FLX_MPLU},   {"pocs", host::FLX_MPLU},     {"poques", host::FLX_FPLU},
    {"un", host::FLX_MSIN},      {"una", host::FLX_FSIN},      {"unes", host::FLX_FPLU},
    {"uns", host::FLX_MPLU}};
static_assert(std::ranges::is_sorted(kDeterminantesDeNombre, {}, &Determinante::pal));

// The numerals that count the plural noun after them, with its gender
// when they tell it (dos, dues) and FLX_NO when the noun alone tells it
// (tres germanes, tres germans).  Not set, nou nor deu, which are a noun,
// an adjective and a verb form too.
constexpr Determinante kNumeralesDeNombre[] = {{"cinc", host::FLX_NO}, {"dos", host::FLX_MPLU},
                                               {"dues", host::FLX_FPLU}, {"quatre", host::FLX_NO},
                                               {"sis", host::FLX_NO},  {"tres", host::FLX_NO},
                                               {"vuit", host::FLX_NO}};
static_assert(std::ranges::is_sorted(kNumeralesDeNombre, {}, &Determinante::pal));

// The nouns of things told apart by a number after them, which the numeral
// nou may follow as their ordinal after the definite article (la pàgina
// nou, la planta nou: the ninth).
constexpr std::string_view kNombresNumerados[] = {
    "aula", "casella", "cel·la", "columna", "edició", "escala", "etapa", "figura", "fila", "fitxa", "habitació",
    "jornada", "lliçó", "làmina", "línia", "parada", "part", "pista", "planta", "porta", "pregunta", "prova",
    "pàgina", "qüestió", "sala", "secció", "sessió", "setmana", "taula", "temporada", "unitat", "versió", "via",
    "zona"};
static_assert(std::ranges::is_sorted(kNombresNumerados));

// Nouns that with their determiner make an adverb of quantity or of a time
// (una mica trist, tota la tarda content): the adjective after them is not
// theirs.
constexpr std::string_view kNombresAdverbiales[] = {"mica", "miqueta", "poc"};
static_assert(std::ranges::is_sorted(kNombresAdverbiales));

// The verbs of wanting or having a thing: the adjective of a state after
// their object describes the thing, not the subject's mood (vull una vida
// tranquil·la, tinc la consciència tranquil·la), as after the verbs of
// doing it may (va passar la nit tranquil).
constexpr std::string_view kVerbosDeCosaDeseada[] = {"desitjar", "necessitar", "preferir", "tenir", "voler"};
static_assert(std::ranges::is_sorted(kVerbosDeCosaDeseada));

// The word holds only readings of an adjective, or of an adjective that
// names a thing as a noun too (vermell, the colour), every one of the
// inflection `flexio`: no noun, nor a noun or adjective of a person, which
// may stand in apposition (la paraula clau, la dona policia).  A reading
// as a name or a place is passed over: the rules ask of words written in
// small letters (una camisa blanc, not the name Blanc).
bool SoloAdjetivo(std::string_view pal, int flexio) {
  const auto lecturas = Lecturas(pal);
  const auto nombre_propio = [](const Lectura& l) {
    return (l.part & 255) == host::PART_NOMPR || (l.part & host::PART_TOP) == host::PART_TOP;
  };
  return std::ranges::any_of(lecturas, [&](const Lectura& l) { return !nombre_propio(l); }) &&
         std::ranges::all_of(lecturas, [&](const Lectura& l) {
           if (nombre_propio(l)) return true;
           const bool adjetivo = (l.part & 255) == host::PART_ADJ ||
                                 ((l.part & 255) == host::PART_SUBSADJ && l.part != host::PART_SADJPERS);
           return adjetivo && SinAlternativa(l.flexio) == flexio;
         });
}

// The word's readings are adjectives in `flexio` and nouns of things in the
// plural (nous: the adjective and the walnuts), at least one of each: after
// a plural noun such a word is the adjective, a plural noun standing in no
// apposition there (unes sabates nous: noves).  A noun of a person or in the
// singular may (les paraules clau).
bool AdjetivoONombrePlural(std::string_view pal, int flexio) {
  const auto lecturas = Lecturas(pal);
  bool adjetivo = false, nombre = false;
  for (const Lectura& l : lecturas) {
    const int clase = l.part & 255;
    const int f = SinAlternativa(l.flexio);
    if (clase == host::PART_ADJ && f == flexio) {
      adjetivo = true;
    } else if (l.part == host::PART_SUBS && (f == host::FLX_MPLU || f == host::FLX_FPLU)) {
      nombre = true;
    } else if ((l.part & 255) != host::PART_NOMPR && (l.part & host::PART_TOP) != host::PART_TOP) {
      return false;
    }
  }
  return adjetivo && nombre;
}

// One of the readings of `pal` is an adjective in `flexio`, whatever its
// other readings.
bool DeAdjetivo(std::string_view pal, int flexio) {
  return std::ranges::any_of(Lecturas(pal), [&](const Lectura& l) {
    const bool adjetivo = (l.part & 255) == host::PART_ADJ ||
                          ((l.part & 255) == host::PART_SUBSADJ && l.part != host::PART_SADJPERS);
    return adjetivo && SinAlternativa(l.flexio) == flexio;
  });
}

// The form in `flexio` of the adjective that `pal` is a form of in
// `propia` (nova, of nou: nou), passing over its other readings (nova, the
// noun); "" when it is none.
std::string FormaDeAdjetivo(std::string_view pal, int propia, int flexio) {
  zungen::RSet formas(zungl.bd_metaflex_Veu);
  if (pal.empty() || !SeekPalabra(formas, pal, "Veu")) return "";
  zungen::RSet lemas(zungl.bd_metabas_IdMeta);
  zungen::RSet otras(zungl.bd_metaflex_IdMetaFlex);
  for (; !formas.eof && host::EqualIgnoringCase(host::Trim(formas("Veu").TextOr()), pal); formas.MoveNext()) {
    lemas.Seek({formas("IdMeta")});
    if (lemas.noesta) continue;
    const int part = static_cast<int>(zungen::Int(lemas, "Part"));
    const bool adjetivo =
        (part & 255) == host::PART_ADJ || ((part & 255) == host::PART_SUBSADJ && part != host::PART_SADJPERS);
    if (!adjetivo || SinAlternativa(static_cast<int>(zungen::Int(formas, "Flexio"))) != propia) continue;
    otras.Seek({formas("IdMeta"), flexio});
    if (!otras.noesta) return host::Trim(otras("Veu").TextOr());
  }
  return "";
}

// The one inflection of a word that SoloAdjetivo accepts in it; FLX_NO when
// it has none or several.
int InflexionDeAdjetivo(std::string_view pal) {
  const auto lecturas = Lecturas(pal);
  if (lecturas.empty()) return host::FLX_NO;
  const int flexio = SinAlternativa(lecturas.front().flexio);
  return SoloAdjetivo(pal, flexio) ? flexio : host::FLX_NO;
}

// The one inflection of a word that is a noun alone (SoloLectura); FLX_NO
// when it has none or several.
int InflexionDeNombre(std::string_view pal) {
  const auto lecturas = Lecturas(pal);
  if (lecturas.empty()) return host::FLX_NO;
  const int flexio = SinAlternativa(lecturas.front().flexio);
  return SoloLectura(pal, host::PART_SUBS, flexio) ? flexio : host::FLX_NO;
}

// The one inflection of a word whose readings are nouns, or nouns that are
// adjectives too (veí, veïna), all of that inflection; FLX_NO when it has
// another reading or several inflections.  After its article such a word
// is the noun.
int InflexionDeNombreOAdjetivo(std::string_view pal) {
  const auto lecturas = Lecturas(pal);
  if (lecturas.empty()) return host::FLX_NO;
  const int flexio = SinAlternativa(lecturas.front().flexio);
  const bool uno = std::ranges::all_of(lecturas, [&](const Lectura& l) {
    const int part = l.part & 255;
    return (part == host::PART_SUBS || part == host::PART_SUBSADJ) && SinAlternativa(l.flexio) == flexio;
  });
  return uno ? flexio : host::FLX_NO;
}

// The word holds only readings of an adjective of both genders in one
// number (grans, negres; gran, negre): FLX_MPLU for the plural, FLX_MSIN
// for the singular, FLX_NO when it is no such word.  `sin_nombres`: its
// readings as a noun are left aside, as after a copula, where an adjective
// of the subject's number is what the word is (les cases són grans i antics:
// grans, also the plural of gra).
int NumeroDeAdjetivoDeDosGeneros(std::string_view pal, bool sin_nombres) {
  const auto lecturas = Lecturas(pal);
  bool masculino = false, femenino = false, singular = false, plural = false;
  for (const Lectura& l : lecturas) {
    const int part = l.part & 255;
    if (sin_nombres && part == host::PART_SUBS) continue;
    if (part != host::PART_ADJ && !(part == host::PART_SUBSADJ && l.part != host::PART_SADJPERS)) return host::FLX_NO;
    const int f = SinAlternativa(l.flexio);
    if (f == host::FLX_NO) return host::FLX_NO;
    (f == host::FLX_MSIN || f == host::FLX_MPLU ? masculino : femenino) = true;
    (f == host::FLX_MSIN || f == host::FLX_FSIN ? singular : plural) = true;
  }
  if (!masculino || !femenino || singular == plural) return host::FLX_NO;
  return plural ? host::FLX_MPLU : host::FLX_MSIN;
}

// `flexio` in the number of `numero` (FLX_MSIN or FLX_MPLU), its gender kept.
int EnNumero(int flexio, int numero) {
  const bool femenino = flexio == host::FLX_FSIN || flexio == host::FLX_FPLU;
  if (numero == host::FLX_MPLU) return femenino ? host::FLX_FPLU : host::FLX_MPLU;
  return femenino ? host::FLX_FSIN : host::FLX_MSIN;
}

// The word `k` places from the cursor is a conjugated verb: a verb form
// that is no participle.
bool VerboConjugado(long k) {
  if (SignoOFin(k)) return false;
  const std::string pal = host::LCase(zungen::PalabraEnLista(k));
  return EsFormaVerbal(pal) && !EsParticipio(pal);
}

// The word `k` places from the cursor closes the phrase of an adjective
// before it: the end of the clause, a preposition, i, o or que, or, when
// the phrase is the subject at the head of its clause, its verb (els
// cotxes vermelles són meus).
bool CierraElAdjetivo(long k, bool sujeto) {
  if (SignoOFin(k)) return true;
  const std::string despues = host::LCase(zungen::PalabraEnLista(k));
  if (despues.empty() || despues == "i" || despues == "o" || despues == "que" ||
      TieneLectura(despues, host::PART_PREP))
    return true;
  return sujeto && VerboConjugado(k);
}

// How far the inflection `a` is from `b`: a change of gender weighs more
// than one of number, since a writer takes the gender from the noun meant.
int Distancia(int a, int b) {
  const auto plural = [](int f) { return f == host::FLX_MPLU || f == host::FLX_FPLU; };
  return ((a & 1) != (b & 1) ? 2 : 0) + (plural(a) != plural(b) ? 1 : 0);
}

// The contractions of de with an article (del noi) and the articles
// written apart after it (de la noia), with their inflection.
constexpr Determinante kDeConArticulo[] = {{"del", host::FLX_MSIN}, {"dels", host::FLX_MPLU}};
static_assert(std::ranges::is_sorted(kDeConArticulo, {}, &Determinante::pal));
constexpr Determinante kArticulosDelComplemento[] = {
    {"el", host::FLX_MSIN}, {"els", host::FLX_MPLU}, {"la", host::FLX_FSIN}, {"les", host::FLX_FPLU}};
static_assert(std::ranges::is_sorted(kArticulosDelComplemento, {}, &Determinante::pal));

// The inflection `pal` has in `tabla`; FLX_NO when it is none of it.
int FlexionEn(std::span<const Determinante> tabla, std::string_view pal) {
  const auto it = std::ranges::lower_bound(tabla, pal, {}, &Determinante::pal);
  return it != tabla.end() && it->pal == pal ? it->flexio : host::FLX_NO;
}

// An adjective after a complement of de and its noun (una casa de camp
// bonics): the adjective may describe either noun (una casa de camp bonica,
// bonic), so only one that agrees with neither is wrong.  It takes the
// inflection of the noun nearer its own, the one of its gender first (una
// casa de camp bonics: bonic; unes cases de camp bonica: boniques), and of
// the first noun `flexio`, the phrase's head, when both are as near.
// `k` is the place of de or of the noun with its de elided (d'aigua).
// The complement's noun may have its article (el cotxe de la noia, del
// noi, de l'avi), which must then agree with it.
// The noun of the complement is one alone in small letters, the adjective
// one alone too, not of the subject's state, and the phrase closes after it.
bool AdjetivoTrasComplemento(long k, int flexio) {
  const std::string de = host::LCase(zungen::PalabraEnLista(k));
  const bool elidido = de.starts_with("d'");
  long n = elidido ? k : k + 1;  // the complement's noun
  std::size_t prefijo = elidido ? 2 : 0;
  // The inflection of the complement's article, in de itself (del) or a
  // word of its own (de la); FLX_NO when it has none, and for l', which
  // either singular takes.
  int flexio_articulo = FlexionEn(kDeConArticulo, de);
  bool elidido_articulo = false;
  if (de == "de" && !SignoOFin(n) && !host::LineEndAfter(n)) {
    const std::string articulo = host::LCase(zungen::PalabraEnLista(n));
    flexio_articulo = FlexionEn(kArticulosDelComplemento, articulo);
    if (flexio_articulo != host::FLX_NO) {
      ++n;
    } else if (articulo.starts_with("l'")) {
      elidido_articulo = true;
      prefijo = 2;
    }
  }
  const std::string& escrito = zungen::Palabra(n);
  const std::string nombre = host::LCase(escrito).substr(prefijo);
  if (nombre.size() < 3 || escrito != host::LCase(escrito) || SignoOFin(n) || SignoOFin(n + 1)) return SI;
  if (host::LineEndAfter(k) || host::LineEndAfter(n)) return SI;
  // After its article a noun that is an adjective too (del veí) is the
  // noun; bare it may be an adjective of a phrase of manner (de nou).
  const bool con_articulo = flexio_articulo != host::FLX_NO || elidido_articulo;
  const int flexio_nombre = con_articulo ? InflexionDeNombreOAdjetivo(nombre) : InflexionDeNombre(nombre);
  if (flexio_nombre == host::FLX_NO || CoReC1(nombre)) return SI;
  // An article of another inflection than its noun is an error of its own.
  if (flexio_articulo != host::FLX_NO && flexio_articulo != flexio_nombre) return SI;
  if (elidido_articulo && flexio_nombre != host::FLX_MSIN && flexio_nombre != host::FLX_FSIN) return SI;
  const std::string& adjetivo = zungen::Palabra(n + 1);
  const std::string dic = host::LCase(adjetivo);
  if (adjetivo != dic || InList(dic, kAdjetivosAdverbiales) || EsFormaVerbal(dic) || EsParticipio(dic)) return SI;
  int flexio_adjetivo = InflexionDeAdjetivo(dic);
  // An adjective of both genders (negres, gran) agrees with a noun of its
  // number; of another number than both it is judged in the gender of the
  // phrase's head (el gos del veí negres: negre).
  if (const int numero = NumeroDeAdjetivoDeDosGeneros(dic); numero != host::FLX_NO) {
    if (EnNumero(flexio, numero) == flexio || EnNumero(flexio_nombre, numero) == flexio_nombre) return SI;
    flexio_adjetivo = EnNumero(flexio, numero);
  }
  if (flexio_adjetivo == host::FLX_NO || flexio_adjetivo == flexio || flexio_adjetivo == flexio_nombre) return SI;
  const Flexion masculino = VerFlexion(dic, 0, 0, NO, host::FLX_MSIN, "");
  if (InList(masculino.npal.empty() ? dic : masculino.npal, kEstadosDelSujeto)) return SI;
  if (!CierraElAdjetivo(n + 2, AbreLaOracion(0, false))) return SI;
  // Adjectives joined by a conjunction may each tell one of the things a
  // plural names (les formes singular i plural, els gossos del veí negre i
  // blanc).
  if (!SignoOFin(n + 2) && !SignoOFin(n + 3)) {
    const std::string conjuncion = host::LCase(zungen::PalabraEnLista(n + 2));
    if ((conjuncion == "i" || conjuncion == "o" || conjuncion == "ni") &&
        (TieneLectura(host::LCase(zungen::PalabraEnLista(n + 3)), host::PART_ADJ) ||
         TieneLectura(host::LCase(zungen::PalabraEnLista(n + 3)), host::PART_SUBSADJ)))
      return SI;
  }
  const int destino = Distancia(flexio_adjetivo, flexio_nombre) < Distancia(flexio_adjetivo, flexio)
                          ? flexio_nombre
                          : flexio;
  const Flexion f = VerFlexion(dic, 0, 0, NO, destino, "");
  if (f.npal.empty() || f.npal == dic) return SI;
  if (!SoloAdjetivo(f.npal, destino) && NumeroDeAdjetivoDeDosGeneros(f.npal) !=
                                                 (destino == host::FLX_MPLU || destino == host::FLX_FPLU ? host::FLX_MPLU : host::FLX_MSIN))
    return SI;
  Proponer(static_cast<int>(n + 1), 1, f.npal);
  return AvisoRegla("CoReNombreAdjetivo", {}, kMensajeConcordanca);
}

}  // namespace

bool CoReNombreAdjetivo() {
  InicioRegla();
  // A determiner, a noun of its gender and number and, right after it, an
  // adjective of the other gender in that number, closing the phrase (tinc
  // una casa bonic: bonica; els cotxes vermelles: vermells).  Only a noun
  // and an adjective with no other reading, in small letters, so that each
  // is surely what it seems: a noun of both genders, an adjective that is
  // also a noun, a name, a participle are left alone.
  // A translation checks its noun phrases with the agreement check of its
  // own: only a checking run.
  if (zungl.ctvmodocorrtrad != host::CTV_ESCORR) return SI;
  if (SignoOFin(1) || SignoOFin(2) || host::LineEndAfter(0) || host::LineEndAfter(1)) return SI;
  // An elided de before the determiner (d'una casa) is the case of de
  // below.
  const std::string& escrito = zungl.paltext(0);
  if (escrito.find('\'') != std::string::npos) return SI;
  const std::string determinante = host::LCase(escrito);
  const auto det = std::ranges::lower_bound(kDeterminantesDeNombre, determinante, {}, &Determinante::pal);
  const auto numeral = std::ranges::lower_bound(kNumeralesDeNombre, determinante, {}, &Determinante::pal);
  const bool es_numeral = numeral != std::end(kNumeralesDeNombre) && numeral->pal == determinante;
  if (!es_numeral && (det == std::end(kDeterminantesDeNombre) || det->pal != determinante)) return SI;
  // After de the phrase may be the complement of a noun before it, which
  // the adjective then describes (el cotxe de la noia vermell).
  if (host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "de")) return SI;
  const std::string& nombre = zungl.paltext(1);
  const std::string nombre_dic = PalabraDic(1);
  if (nombre.size() < 3 || nombre != host::LCase(nombre) || CoReC1(nombre_dic)) return SI;
  if (InList(nombre_dic, kNombresAdverbiales)) return SI;
  // The phrase alone between two marks, a clause of its own with no verb
  // (La casa blanc. Una noia alt.), or the predicate of a copula right
  // before it (era una nit clar): no verb there that an adjective used as an
  // adverb could go with (parla baix), nor an unnamed subject whose state
  // the adjective after a noun of a time could tell (tota la tarda content).
  const bool sola =
      !es_numeral && SignoOFin(-1) && SignoOFin(3) && !TieneLectura(host::LCase(zungen::Palabra(2)), host::PART_DET);
  const bool tras_copula = !SignoOFin(-1) && std::ranges::any_of(
      std::array{std::span<const std::string_view>(kCopulasSingular), std::span<const std::string_view>(kCopulasPlural),
                 std::span<const std::string_view>(kCopulasInfinitivo),
                 std::span<const std::string_view>(kCopulasParticipio)},
      [](std::span<const std::string_view> copulas) { return InList(PalabraDic(-1), copulas); });
  // The object of tenir closing the clause (té la veu baix): the adjective
  // describes it as after a copula.
  const bool tras_tenir = !SignoOFin(-1) && SignoOFin(3) && FormaDe(-1, kVerbosDeObjetoConAdjetivo);
  // The phrase at the head of its clause and its verb right after the word
  // (la nit fosca va arribar): the word describes the noun.
  const bool sujeto = AbreLaOracion(0, false) && VerboConjugado(3);
  if (!sola && !tras_copula && !sujeto && InList(nombre_dic, kMomentosDelSujeto)) return SI;
  // A numeral of either gender takes it from its plural noun.
  int flexio = es_numeral ? numeral->flexio : det->flexio;
  if (es_numeral && flexio == host::FLX_NO) {
    const auto lecturas = Lecturas(nombre_dic);
    if (!lecturas.empty()) flexio = SinAlternativa(lecturas.front().flexio);
    if (flexio != host::FLX_MPLU && flexio != host::FLX_FPLU) return SI;
  }
  // A noun that is also a verb form after a determiner that may be a weak
  // pronoun (la casa, la porta) is either: an adjective there would be the
  // pronoun's and agree with it all the same.  A noun of a person that is
  // an adjective too (germana, amic) names the person there.
  if (!SoloLectura(nombre_dic, host::PART_SUBS, flexio) &&
      !(SoloLectura(nombre_dic, host::PART_SUBSADJ, flexio) && NombreDeClaseDeSer(nombre_dic)))
    return SI;
  // A complement of de between the noun and the adjective, which then
  // agrees with either noun: a case of its own.  Not after i or another
  // conjunction, whose nouns the adjective may join (un pis i una casa de
  // camp bonics).
  const std::string segunda = host::LCase(zungen::PalabraEnLista(2));
  if (segunda == "de" || segunda.starts_with("d'") || FlexionEn(kDeConArticulo, segunda) != host::FLX_NO) {
    // Nor after a preposition: a phrase of a place or a time may stand
    // between an object and its predicate (posa el got a la taula de
    // fusta net).
    const std::string antes = SignoOFin(-1) ? "" : host::LCase(zungen::PalabraEnLista(-1));
    if (TieneLectura(antes, host::PART_CONJ) || TieneLectura(antes, host::PART_PREP)) return SI;
    return AdjetivoTrasComplemento(2, flexio);
  }
  const std::string& adjetivo = zungen::Palabra(2);
  const std::string dic = host::LCase(adjetivo);
  // nou, the adjective and also the numeral and the noun of the walnut,
  // after a feminine singular noun closing its phrase is the adjective nova
  // (una casa nou, la casa nou és gran): the walnut stands in no apposition,
  // and the numeral is only an ordinal after the definite article and a noun
  // of a numbered thing (la pàgina nou).
  if (adjetivo == "nou" && flexio == host::FLX_FSIN) {
    if (InList(nombre_dic, kNombresNumerados) && determinante == "la") return SI;
    if (!CierraElAdjetivo(3, sujeto)) return SI;
    Proponer(2, 1, "nova");
    return AvisoRegla("CoReNombreAdjetivo", {}, kMensajeConcordanca);
  }
  // Alone (sola), no other reading of the adjective fits, as a noun in
  // apposition of the other gender (el vi blanc, la nova), a name (Blanc),
  // an adverb or the subject's state, which go with a verb (parla alt, va
  // arribar sol), so one of its readings in the other gender is enough.  Not
  // a numeral, which follows its noun as its ordinal (la pàgina nou: the
  // ninth, not nova).  After a copula an adjective used as an adverb is the
  // adjective, which its adverb reading does not make doubtful.
  const bool adverbial = InList(dic, kAdjetivosAdverbiales);
  if (adjetivo != dic || (!sola && !tras_copula && !tras_tenir && adverbial)) return SI;
  const bool laxa = sola || ((tras_copula || tras_tenir) && adverbial);
  // At the head of its clause with its verb right after it (la cadira
  // trencat és al pati, les finestres obert són a dalt), the word describes
  // the noun surely, in its gender and its number, and a participle then
  // agrees with it as an adjective does.  Elsewhere a participle may tell
  // the subject's state (va acabar la carrera cansat), and so may an
  // adjective of another number (van pintar la casa contents): only one of
  // the other gender is judged.
  if (sujeto && EsParticipio(dic)) {
    const auto [flexio_participio, infinitivo] = LecturaDeParticipio(dic);
    if (flexio_participio == host::FLX_NO || flexio_participio == flexio) return SI;
    // The forms may hold it as an adjective too (trencat), but not as a
    // noun or an adjective of a person, which may stand in apposition.
    if (!Lecturas(dic).empty() && !SoloAdjetivo(dic, flexio_participio)) return SI;
    const std::string part = VerFlexionParti(dic, "", infinitivo, flexio, "");
    if (part.empty() || part == dic) return SI;
    Proponer(2, 1, part);
    return AvisoRegla("CoReNombreAdjetivo", {}, kMensajeConcordanca);
  }
  const auto adjetivo_en = [laxa](std::string_view pal, int f) {
    return laxa ? DeAdjetivo(pal, f) : SoloAdjetivo(pal, f);
  };
  int flexio_adjetivo = sujeto ? InflexionDeAdjetivo(dic) : OtroGenero(flexio);
  // After a plural noun an adjective of the singular is wrong too (tinc uns
  // cotxes vermell: vermells), unless it tells the subject's state, as
  // kEstadosDelSujeto below leaves alone.
  // So is one of both genders (unes cases gran: grans).
  bool dos_generos = false;
  if (!sujeto && (flexio == host::FLX_MPLU || flexio == host::FLX_FPLU)) {
    if (const int singular = InflexionDeAdjetivo(dic); singular == host::FLX_MSIN || singular == host::FLX_FSIN) {
      flexio_adjetivo = singular;
    } else if (NumeroDeAdjetivoDeDosGeneros(dic) == host::FLX_MSIN) {
      flexio_adjetivo = host::FLX_MSIN;
      dos_generos = true;
    }
  }
  // After a plural noun an adjective that names things in the plural too is
  // the adjective (unes sabates nous: noves).
  const bool con_nombre_plural = flexio_adjetivo == host::FLX_NO && sujeto &&
                                 (flexio == host::FLX_MPLU || flexio == host::FLX_FPLU) &&
                                 AdjetivoONombrePlural(dic, OtroGenero(flexio));
  if (con_nombre_plural) flexio_adjetivo = OtroGenero(flexio);
  const bool de_plural = (flexio == host::FLX_MPLU || flexio == host::FLX_FPLU) &&
                         flexio_adjetivo == OtroGenero(flexio) && AdjetivoONombrePlural(dic, flexio_adjetivo);
  if (flexio_adjetivo == host::FLX_NO || flexio_adjetivo == flexio ||
      (!adjetivo_en(dic, flexio_adjetivo) && !de_plural && !dos_generos))
    return SI;
  // No verb form, which the analysis, dearer than the tests above, tells.
  // Alone, a form of soler is the adjective (la noia sol: sola): soler
  // needs its infinitive.
  if ((EsFormaVerbal(dic) && !(sola && SoloDeVerboDeInfinitivo(dic))) || EsParticipio(dic)) return SI;
  const Flexion masculino = VerFlexion(dic, 0, 0, NO, host::FLX_MSIN, "");
  if (!sola && InList(masculino.npal.empty() ? dic : masculino.npal, kEstadosDelSujeto) &&
      (SignoOFin(-1) || !FormaDe(-1, kVerbosDeCosaDeseada)))
    return SI;
  if (!CierraElAdjetivo(3, sujeto)) return SI;
  // The adjective's form of the noun's inflection, which the dictionary
  // holds as an adjective of it.
  // Alone, the form is the adjective's, where the word's lemma may be a
  // noun (nova: nou, not the noun nova).  The form proposed need only be
  // one of the adjective: another noun spelt alike (blanca, the note) makes
  // the word written no less wrong (una camisa blanc: blanca).
  const std::string forma = laxa || de_plural ? FormaDeAdjetivo(dic, flexio_adjetivo, flexio)
                                             : VerFlexion(dic, 0, 0, NO, flexio, "").npal;
  if (forma.empty() || forma == dic || !DeAdjetivo(forma, flexio)) return SI;
  Proponer(2, 1, forma);
  return AvisoRegla("CoReNombreAdjetivo", {}, kMensajeConcordanca);
}

// The adverb of degree that ends `k` places from the cursor, before an
// adjective: how many words it takes (molt, una mica); 0 when none does.
long GradoAntes(long k) {
  if (SignoOFin(k)) return 0;
  if (host::InListLowered(zungen::PalabraEnLista(k), kGradosDeAdjetivo)) return 1;
  return LargoDeGrado(k - 1) == 2 ? 2 : 0;
}

// How many adjectives a list joined by commas that ends right before the
// conjunction at the cursor may hold (una nit freda, fosca, humida i ...).
constexpr int kAdjetivosEnLista = 4;

bool CoReAdjetivoCoordinado() {
  InicioRegla();
  // A determiner, a noun of its inflection and an adjective of it, or a
  // list of them joined by commas, each perhaps after an adverb of degree,
  // then i at the cursor and a last adjective, so too, of the other gender
  // alone, closing the phrase: the list describes the noun, and the last
  // agrees with it too (era una tarda freda i una mica fosc: fosca; una
  // tarda freda, fosca i plujós: plujosa; una persona molt amable i
  // simpàtic: simpàtica).  The same tests as for one adjective after the
  // noun.
  if (zungl.ctvmodocorrtrad != host::CTV_ESCORR) return SI;
  if (SignoOFin(1)) return SI;
  std::array<long, kAdjetivosEnLista> adjetivos{};
  int cuantos = 0;
  long n = -1;  // the noun, once the list is read back
  // A comma may stand before però (una casa vella, però bonic: bonica).
  for (long j = PalabraDic(-1) == "," ? -2 : -1;;) {
    if (SignoOFin(j) || cuantos == kAdjetivosEnLista) return SI;
    adjetivos[cuantos++] = j;
    n = j - 1 - GradoAntes(j - 1);
    if (PalabraDic(n) != ",") break;
    j = n - 1;
  }
  if (SignoOFin(n) || SignoOFin(n - 1)) return SI;
  const std::string determinante = host::LCase(zungen::PalabraEnLista(n - 1));
  const auto det = std::ranges::lower_bound(kDeterminantesDeNombre, determinante, {}, &Determinante::pal);
  if (det == std::end(kDeterminantesDeNombre) || det->pal != determinante) return SI;
  // After de the phrase may be the complement of a noun before it.
  if (!SignoOFin(n - 2) && host::EqualIgnoringCase(zungen::PalabraEnLista(n - 2), "de")) return SI;
  const int flexio = det->flexio;
  const std::string& nombre = zungen::Palabra(n);
  if (nombre.size() < 3 || nombre != host::LCase(nombre)) return SI;
  const std::string nombre_dic = PalabraDic(n);
  if (InList(nombre_dic, kNombresAdverbiales) || CoReC1(nombre_dic)) return SI;
  if (!SoloLectura(nombre_dic, host::PART_SUBS, flexio)) return SI;
  // An adjective of the list may be one of both genders in the noun's
  // number (una veu greu i una mica ronc: ronca).
  const bool plural = flexio == host::FLX_MPLU || flexio == host::FLX_FPLU;
  for (int i = 0; i < cuantos; ++i) {
    const std::string& primero = zungen::Palabra(adjetivos[i]);
    if (primero != host::LCase(primero) ||
        (!SoloAdjetivo(primero, flexio) &&
         NumeroDeAdjetivoDeDosGeneros(primero) != (plural ? host::FLX_MPLU : host::FLX_MSIN)))
      return SI;
  }
  const long k = 1 + LargoDeGrado(1);
  if (SignoOFin(k) || host::LineEndAfter(k - 1)) return SI;
  const std::string& adjetivo = zungen::Palabra(k);
  const std::string dic = host::LCase(adjetivo);
  if (adjetivo != dic || InList(dic, kAdjetivosAdverbiales) || !SoloAdjetivo(dic, OtroGenero(flexio))) return SI;
  // No verb form, nor an adjective of a state, which may be the subject's
  // (va passar la nit tranquil·la i content).  A participle may be too (va
  // acabar una cursa llarga i cansat), but not after ser or tenir, whose
  // predicate or object the phrase is (va ser una nit llarga i avorrit:
  // avorrida).
  const bool descrito = !SignoOFin(n - 2) && FormaDe(n - 2, kVerbosDeNombreDescrito);
  if ((EsFormaVerbal(dic) && !(descrito && EsParticipio(dic))) || (!descrito && EsParticipio(dic))) return SI;
  const Flexion masculino = VerFlexion(dic, 0, 0, NO, host::FLX_MSIN, "");
  if (InList(masculino.npal.empty() ? dic : masculino.npal, kEstadosDelSujeto)) return SI;
  if (!CierraElAdjetivo(k + 1, false)) return SI;
  const std::string forma = VerFlexion(dic, 0, 0, NO, flexio, "").npal;
  if (forma.empty() || forma == dic || !DeAdjetivo(forma, flexio)) return SI;
  Proponer(static_cast<int>(k), 1, forma);
  return AvisoRegla("CoReAdjetivoCoordinado", {}, kMensajeConcordanca);
}

bool CoReObjetoSinDeterminante() {
  InicioRegla();
  // The object of portar, tenir or voler with no determiner, a noun of a
  // kind of thing (porta roba còmoda, té febre alta), and right after it an
  // adjective of the other gender in its number, closing the phrase: the
  // adjective is the noun's.  The same tests as after a determiner: a noun
  // and an adjective alone in their readings, in small letters.
  if (zungl.ctvmodocorrtrad != host::CTV_ESCORR) return SI;
  if (SignoOFin(1) || SignoOFin(2) || host::LineEndAfter(0) || host::LineEndAfter(1)) return SI;
  const std::string& nombre = zungl.paltext(1);
  const std::string& adjetivo = zungl.paltext(2);
  if (nombre.size() < 3 || nombre != host::LCase(nombre) || adjetivo != host::LCase(adjetivo)) return SI;
  if (nombre.find('\'') != std::string::npos || adjetivo.find('\'') != std::string::npos) return SI;
  // After an article or a determiner the verb's form is the noun (la porta
  // roba).
  if (!SignoOFin(-1) && (EsClase(zungl.paldic(-1), host::PART_ART) || EsClase(zungl.paldic(-1), host::PART_DET)))
    return SI;
  const std::string nombre_dic = PalabraDic(1);
  if (InList(nombre_dic, kNombresAdverbiales) || InList(nombre_dic, kMomentosDelSujeto) || CoReC1(nombre_dic))
    return SI;
  const int flexio = InflexionDeNombre(nombre_dic);
  if (flexio == host::FLX_NO || InList(adjetivo, kAdjetivosAdverbiales)) return SI;
  if (!SoloAdjetivo(adjetivo, OtroGenero(flexio))) return SI;
  if (EsFormaVerbal(adjetivo) || EsParticipio(adjetivo)) return SI;
  // An adjective of a state may tell the subject's after a bare noun of
  // tenir's set phrases (tenia son, tranquil).
  const Flexion masculino = VerFlexion(adjetivo, 0, 0, NO, host::FLX_MSIN, "");
  if (InList(masculino.npal.empty() ? adjetivo : masculino.npal, kEstadosDelSujeto)) return SI;
  if (!CierraElAdjetivo(3, false)) return SI;
  const std::string forma = VerFlexion(adjetivo, 0, 0, NO, flexio, "").npal;
  if (forma.empty() || forma == adjetivo || !DeAdjetivo(forma, flexio)) return SI;
  Proponer(2, 1, forma);
  return AvisoRegla("CoReNombreAdjetivo", {}, kMensajeConcordanca);
}

namespace {

// The determiners before altre that take the gender of its noun, masculine
// and feminine singular (un altre dia, una altra vegada).
struct ParDeGenero {
  std::string_view masculino, femenino;
};
constexpr ParDeGenero kDeterminantesDeAltre[] = {
    {"algun", "alguna"}, {"aquell", "aquella"}, {"aquest", "aquesta"}, {"el", "la"}, {"un", "una"}};
static_assert(std::ranges::is_sorted(kDeterminantesDeAltre, {}, &ParDeGenero::masculino));

// The form of the determiner `pal` (in lower case) in the other gender
// when it is one of kDeterminantesDeAltre in the gender not `femenino`;
// "" otherwise.
std::string_view DeterminanteEnGenero(std::string_view pal, bool femenino) {
  for (const ParDeGenero& par : kDeterminantesDeAltre) {
    if (pal == (femenino ? par.masculino : par.femenino)) return femenino ? par.femenino : par.masculino;
  }
  return "";
}

// The word is a noun of `flexio` alone, or that and an adjective of one
// form for both genders (punta: la punta, l'hora punta), which follows a
// noun and after altre is not the noun of the phrase.
bool NombreTrasAltre(std::string_view pal, int flexio) {
  const auto lecturas = Lecturas(pal);
  const auto adjetivo_en = [&](int f) {
    return std::ranges::any_of(lecturas, [&](const Lectura& l) {
      return (l.part & 255) == host::PART_ADJ && SinAlternativa(l.flexio) == f;
    });
  };
  const bool invariable = adjetivo_en(host::FLX_MSIN) && adjetivo_en(host::FLX_FSIN);
  return std::ranges::any_of(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_SUBS; }) &&
         std::ranges::all_of(lecturas, [&](const Lectura& l) {
           if ((l.part & 255) == host::PART_ADJ && invariable) return true;
           return (l.part & 255) == host::PART_SUBS && SinAlternativa(l.flexio) == flexio;
         });
}

// The part of `escrito` up to its apostrophe (d'un: "d'", l'altre: "l'").
std::string Elidido(const std::string& escrito) {
  const std::size_t apostrofo = escrito.find('\'');
  return apostrofo == std::string::npos ? "" : escrito.substr(0, apostrofo + 1);
}

}  // namespace

bool CoReAltre() {
  InicioRegla();
  // altre before a noun that the dictionary holds as a feminine singular
  // alone, altra before one it holds as a masculine singular alone: the
  // form in the noun's gender, and the determiner before it too (un altre
  // vegada: una altra vegada; l'altre setmana: l'altra setmana; un altra
  // dia: un altre dia).  Only a noun with no other reading, in small
  // letters, but an adjective of one form for both genders (l'altre punta:
  // l'altra punta).
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const bool femenino = zungl.paldic(0) == "altre";  // the noun's gender, if it is wrong
  const int flexio = femenino ? host::FLX_FSIN : host::FLX_MSIN;
  const std::string& nombre = zungl.paltext(1);
  if (nombre.size() < 3 || nombre != host::LCase(nombre)) return SI;
  if (CoReC1(zungl.paldic(1)) || !NombreTrasAltre(zungl.paldic(1), flexio)) return SI;
  const std::string& escrito = zungl.paltext(0);
  const std::string elidido = Elidido(escrito);
  const std::string antes = SignoOFin(-1) ? "" : zungl.paltext(-1);
  const std::string elidido_antes = Elidido(antes);
  const std::string_view determinante =
      elidido.empty() ? DeterminanteEnGenero(host::LCase(antes.substr(elidido_antes.size())), femenino) : "";
  // A noun that is also a verb form may be the verb of altre as a pronoun
  // (l'altre dona la mà: the other one gives): the phrase only after a verb
  // or a preposition, which it then follows as an object or a complement,
  // and closing there (vull aquest altre casa).
  if (EsFormaVerbal(zungl.paldic(1))) {
    const std::string det_antes = host::LCase(antes.substr(elidido_antes.size()));
    const bool con_determinante = std::ranges::any_of(kDeterminantesDeAltre, [&](const ParDeGenero& par) {
      return det_antes == par.masculino || det_antes == par.femenino;
    });
    const long inicio = elidido.empty() && con_determinante ? -2 : -1;
    const std::string previa = SignoOFin(inicio) ? "" : host::LCase(zungen::PalabraEnLista(inicio));
    const bool tras_verbo = !previa.empty() && EsFormaVerbal(previa) && !EsParticipio(previa);
    if (!tras_verbo && !TieneLectura(previa, host::PART_PREP)) return SI;
    if (!CierraElNombre(2, flexio)) return SI;
  }
  const std::string altre =
      elidido + PonMayuscula(femenino ? "altra" : "altre", VerMayuscula(escrito.substr(elidido.size())));
  // A determiner of the other gender right before it changes with it.
  if (determinante.empty()) {
    Proponer(0, 1, altre);
  } else {
    const std::string det =
        elidido_antes + PonMayuscula(determinante, VerMayuscula(antes.substr(elidido_antes.size())));
    Proponer(0, 2, det + " " + altre);
  }
  return AvisoRegla("CoReAltre", {}, kMensajeConcordanca);
}

bool CoReTotaEtc() {
  InicioRegla();
  if (!EsToponimo(1)) return SI;
  if (zungl.paldic(0) == "tota") Proponer(0, 1, "tot");
  if (zungl.paldic(0) == "mitja") Proponer(0, 1, "mig");
  return AvisoRegla("CoReTotaEtc");
}

namespace {

// The words before which mig is the noun, or the adverb of the locution a
// mig (al mig camí, a mig pujada, a mig camí): mig agrees with nothing there.
constexpr std::string_view kAntesDeMigInvariable[] = {"a", "al", "del", "el", "pel"};
static_assert(std::ranges::is_sorted(kAntesDeMigInvariable));
// The words before which mitja is the noun (la mitja, una mitja).
constexpr std::string_view kAntesDeMitjaNombre[] = {"aquesta", "la", "una"};
static_assert(std::ranges::is_sorted(kAntesDeMitjaNombre));

// The word `k` places from the cursor is a noun of the inflection `flexio`
// alone: no reading of another inflection, nor an adjective's or a verb's.
// A participle (pujada, the noun and pujar's) counts when `participio`.
bool SoloNombreDe(long k, int flexio, bool participio) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  if (TextoEn(k) != pal) return false;  // a name, a word with its apostrophe
  const std::vector<Lectura> lecturas = Lecturas(pal);
  if (lecturas.empty()) return false;
  const bool solo_nombre = std::ranges::all_of(lecturas, [&](const Lectura& l) {
    return (l.part & 255) == host::PART_SUBS && SinAlternativa(l.flexio) == flexio;
  });
  return solo_nombre && (participio || (!EsParticipio(pal) && !EsFormaVerbal(pal)));
}

// The word `k` places from the cursor is a feminine noun that is a verb
// form or an adjective too (casa, of casar; cara, of car), which the word
// after it shows to be the noun after mig: a feminine adjective or
// participle that agrees with it (mig cara pintada), or, for a verb form
// that is no adjective, the clause's verb, a noun too (era), or its end
// (mig casa era buida, mig casa.); not an object after it (mig tanca la
// porta: the adverb).
bool NombreFemeninoConOtraLectura(long k) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  if (TextoEn(k) != pal || EsParticipio(pal)) return false;
  bool nombre = false, adjetivo = false;
  for (const Lectura& l : Lecturas(pal)) {
    const int clase = l.part & 255;
    const int flexio = SinAlternativa(l.flexio);
    if (clase == host::PART_VERB) continue;
    if (clase == host::PART_SUBS && flexio == host::FLX_FSIN) nombre = true;
    else if ((clase == host::PART_ADJ || clase == host::PART_SUBSADJ) && flexio == host::FLX_FSIN) adjetivo = true;
    else return false;
  }
  if (!nombre || (!adjetivo && !EsFormaVerbal(pal))) return false;
  if (SignoOFin(k + 1)) return !adjetivo;
  const std::string despues = PalabraDic(k + 1);
  if (TextoEn(k + 1) != despues) return false;
  const bool concuerda = DeAdjetivo(despues, host::FLX_FSIN) || (EsParticipio(despues) && despues.ends_with('a'));
  if (concuerda || adjetivo) return concuerda;
  return EsFormaVerbal(despues) && !EsParticipio(despues) && !VaAntesDeNombre(despues) &&
         !TieneLectura(despues, host::PART_ADJ);
}

// The i before the cursor joins the half to an hour of the clock (les tres
// i, la una i, les 5 i) or to the noun hora (una hora i, dues hores i): the
// half is of the feminine hora, mitja.
bool MitjaDeHora() {
  if (SignoOFin(-2) || PalabraDic(-1) != "i") return false;
  const std::string hora = PalabraDic(-2);
  if (hora == "hora" || hora == "hores") return true;
  if (SignoOFin(-3)) return false;
  const std::string articulo = PalabraDic(-3);
  return (articulo == "les" && hora != "una" && (InList(hora, kHoras) || (EsCifra(hora) && hora.size() <= 2))) ||
         (articulo == "la" && (hora == "una" || hora == "1"));
}

}  // namespace

bool CoReMig() {
  InicioRegla();
  // mig before a feminine noun, mitja before a masculine one: the adjective
  // agrees with it (mig hora -> mitja hora; mitja any -> mig any).  An
  // adjective or a participle after it takes the adverb mig (mig adormida),
  // which the word before tells apart only after a preposition or a
  // determiner (de mig pujada: a noun; està mig pujada: the adverb).
  if (EnTraduccion()) return SI;
  const std::string escrito = host::LCase(zungl.paltext(0));
  // Half an hour after the hour or after hora (les tres i mig: i mitja).
  if (escrito == "mig" && MitjaDeHora()) {
    Proponer(0, 1, PonMayuscula("mitja", zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReMig", {}, kMensajeConcordanca);
  }
  if (SignoOFin(1)) return SI;
  const std::string antes = SignoOFin(-1) ? "" : PalabraDic(-1);
  if (escrito == "mig") {
    if (InList(antes, kAntesDeMigInvariable)) return SI;
    const bool tras_determinante = !antes.empty() && VaAntesDeNombre(antes);
    // After a subject or a weak pronoun a word that is a verb too is the verb
    // (ella mig tanca, la mig tanca).
    const bool tras_sujeto = PersonaDePronombre(-1) != 0 || (!antes.empty() && PronombreDebil(antes));
    if (!SoloNombreDe(1, host::FLX_FSIN, tras_determinante) && (tras_sujeto || !NombreFemeninoConOtraLectura(1)))
      return SI;
    Proponer(0, 1, PonMayuscula("mitja", zungl.infcomplact.tipoletra));
  } else if (escrito == "mitja") {
    if (InList(antes, kAntesDeMitjaNombre) || !SoloNombreDe(1, host::FLX_MSIN, false)) return SI;
    Proponer(0, 1, PonMayuscula("mig", zungl.infcomplact.tipoletra));
  } else {
    return SI;
  }
  return AvisoRegla("CoReMig", {}, kMensajeConcordanca);
}

bool CoReMasses() {
  InicioRegla();
  // The quantifier massa is invariable: masses before a plural noun in small
  // letters is it given the noun's number (masses cotxes: massa cotxes).  A
  // determiner or an adjective before it keeps the noun massa (les masses
  // populars, grans masses d'aire), and so does a noun that is an adjective
  // too after it (masses obreres).
  if (EnTraduccion() || SignoOFin(1) || TextoEn(1) != PalabraDic(1)) return SI;
  if (!SignoOFin(-1) && (VaAntesDeNombre(PalabraDic(-1)) || TieneLectura(PalabraDic(-1), host::PART_ADJ) ||
                          TieneLectura(PalabraDic(-1), host::PART_SUBSADJ)))
    return SI;
  const std::vector<int> flexiones = FlexionesDeNombreSolo(PalabraDic(1), true);
  if (flexiones.empty() || !std::ranges::all_of(flexiones, [](int f) {
        return f == host::FLX_MPLU || f == host::FLX_FPLU;
      }))
    return SI;
  Proponer(0, 1, PonMayuscula("massa", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReMasses", {}, kMensajeConcordanca);
}

namespace {

// The definite articles, each with the form of tot that goes before it.
struct TotDeArticulo {
  std::string_view articulo, tot;
  int flexio;
};
constexpr TotDeArticulo kTotDeArticulo[] = {{"el", "tot", host::FLX_MSIN},
                                            {"els", "tots", host::FLX_MPLU},
                                            {"la", "tota", host::FLX_FSIN},
                                            {"les", "totes", host::FLX_FPLU}};
static_assert(std::ranges::is_sorted(kTotDeArticulo, {}, &TotDeArticulo::articulo));

}  // namespace

bool CoReTotArticulo() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1) || SignoOFin(2)) return SI;
  if (!SignoOFin(-1) && !TieneLectura(PalabraDic(-1), host::PART_PREP)) return SI;
  const std::string articulo = TextoEn(1);
  const auto fila = std::ranges::lower_bound(kTotDeArticulo, articulo, {}, &TotDeArticulo::articulo);
  if (fila == std::end(kTotDeArticulo) || fila->articulo != articulo || fila->tot == zungl.paldic(0)) return SI;
  const std::string nombre = PalabraDic(2);
  if (TextoEn(2) != nombre || EsFormaVerbal(nombre) || FlexionTrasArticulo(nombre) != fila->flexio) return SI;
  Proponer(0, 1, PonMayuscula(fila->tot, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReTotArticulo", {}, kMensajeConcordanca);
}

bool CoReSi() {
  InicioRegla();
  const std::string& antes = zungl.paldic(-1);
  if (EsClase(antes, host::PART_PREP)) {
    Proponer(0, 1, "si");  // de sí mateix
  } else if (!EsClase(antes, host::PART_ART) && !EsClase(antes, host::PART_DET)) {  // el sí: the noun
    zungen::ByRef celda;
    celda.a({"", 0, 0, 0, ""});
    if (late.TrEsVbVal(zungl.paldic(1), celda) == SI) Proponer(0, 1, "sí que");
  }
  return AvisoRegla("CoReSi");
}

namespace {

// The word may be a personal form of a verb: one of its verb readings is
// no infinitive or gerund (casa, of casar; not dormir).
bool PuedeSerFormaPersonal(const std::string& pal) {
  VbLecturas l;
  if (pal.empty() || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string p = host::UCase(l.pers[i]);
    if (!p.starts_with(host::VB_INF) && !p.starts_with(host::VB_GER)) return true;
  }
  return false;
}

// "si no" at the cursor after a negation in its sentence (a comma between
// them or not), before a word that opens no clause of a condition: no
// verb of a person, weak pronoun or adverb (no és blanc si no negre, no fa
// si no plorar, no ho va fer ell si no que ho va fer ella): the
// adversative sinó, written as one word.  A condition has its verb right
// after the no (no vindré si no em criden).
bool SiNoAdversativo() {
  if (zungl.paldic(1) != "no" || SignoOFin(1) || SignoOFin(2)) return false;
  const std::string despues = PalabraDic(2);
  if (despues != "que" &&
      (PronombreDebil(despues) || (Clase(despues) & 255) == host::PART_ADV || PuedeSerFormaPersonal(despues)))
    return false;
  for (long j = -1; j >= -10; --j) {
    const std::string antes = PalabraDic(j);
    if (antes.empty() || (SignoOFin(j) && antes != ",")) return false;
    if (antes == "no") return true;
  }
  return false;
}

// si opening the answer to a question, before a comma that no other comma
// follows in its sentence: the affirmative sí (Has fet els deures? Si, ja
// els he fet.); a second comma closes a phrase put into a condition (Què
// faries? Si, per exemple, plogués...).  So opening any sentence that a
// mark closes (Si, ho faré.), not one the line breaks off.
bool SiQueResponde() {
  if (!SignoOFin(-1)) return false;
  const std::string antes = zungen::Palabra(-1);
  const bool respuesta = antes.find('?') != std::string::npos;
  if (!respuesta && !antes.empty() && antes.find_first_of(".!:") == std::string::npos) return false;
  if (!SignoOFin(1) || zungen::Palabra(1) != ",") return false;
  for (long j = 2; j <= kLargoPregunta; ++j) {
    if (!SignoOFin(j)) continue;
    const std::string signo = zungen::Palabra(j);
    if (signo.empty()) return respuesta;
    if (signo.find_first_of(".;:?!") != std::string::npos) return true;
    if (signo.find(',') != std::string::npos) return false;
  }
  return false;
}

}  // namespace

bool CoReSiAfirmativo() {
  InicioRegla();
  // Translation writes the affirmative with its accent.
  if (EnTraduccion()) return SI;
  if (SiNoAdversativo()) {
    Proponer(1, 2, PonMayuscula("sinó", zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReSiAfirmativo");
  }
  if (CondicionalTrasSi()) return AvisoRegla("CoReSiAfirmativo");
  const bool cierre = SignoOFin(1) && InList(zungl.paltext(1), kCierresDeClausula);
  // As a conjunction it opens the clause of a condition after com and per
  // (com si res, per si de cas), which never closes with it.
  if (!cierre && zungl.paldic(1) != "que" && !SiQueResponde()) return SI;
  if (!SignoOFin(-1) && InList(zungl.paldic(-1), kAntesDeSiConjuncion)) return SI;
  Proponer(0, 1, PonMayuscula("sí", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReSiAfirmativo");
}

bool CoReDespres() {
  InicioRegla();
  // Translation writes desprès only for the participle (desprendido).
  if (EnTraduccion()) return SI;
  // The participle after its verb, an adverb between them (s'ha ja desprès).
  const long antes = EsAdverbioIntercalado(PalabraDic(-1)) ? -2 : -1;
  if (!SignoOFin(antes) && (FormaDe(antes, kAntesDeParticipio) || NombreAntes())) return SI;
  Proponer(0, 1, PonMayuscula("després", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReDespres");
}

namespace {

// The person codes of the imperfect subjunctive in -ra (sortira, cantara)
// begin so, in its two series; the model of eixir holds its eixira as the
// first series.
constexpr std::string_view kSubjuntivosEnRa[] = {"FISS", "PIS", "PISS"};
static_assert(std::ranges::is_sorted(kSubjuntivosEnRa));

}  // namespace

bool CoReDemaFuturo() {
  InicioRegla();
  if (EnTraduccion() || !SignoOFin(-1)) return SI;
  long k = 1;
  if (!SignoOFin(k) && PalabraDic(k) == "no") ++k;
  if (!SignoOFin(k) && PronombreDebil(PalabraDic(k))) ++k;
  if (SignoOFin(k)) return SI;
  const std::string escrito = TextoEn(k);
  const std::string pal = PalabraDic(k);
  if (escrito != pal || pal.size() < 3 || !pal.ends_with("ra")) return SI;
  const auto lecturas = Lecturas(pal);

  if (!std::ranges::all_of(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_VERB; })) return SI;
  std::string futuro;
  for (const auto& [infinitivo, codigo] : LecturasDeVerbo(pal)) {
    // The tense is the code before its person's digit (PISS3, PIS3).
    const std::string tiempo = codigo.substr(0, codigo.find_first_of("0123456789"));
    if (!InList(tiempo, kSubjuntivosEnRa) || infinitivo.empty()) return SI;
    const std::string forma = late.TrDamePersVb(infinitivo, "FS3");
    if (forma.empty() || (!futuro.empty() && forma != futuro)) return SI;
    futuro = forma;
  }
  // The future is the form with the accent on its last a (sortirà).
  if (futuro.empty() || futuro != pal.substr(0, pal.size() - 1) + "à") return SI;
  Proponer(static_cast<int>(k), 1, futuro);
  return AvisoRegla("CoReDemaFuturo");
}

namespace {

// The forms of a verb that sinó may go before (no fa sinó plorar, no fa
// sinó queixant-se).
constexpr std::string_view kFormasTrasSino[] = {host::VB_GER, host::VB_INF};
static_assert(std::ranges::is_sorted(kFormasTrasSino));

// A form of a conjugated Catalan verb, of no other class (vi, the wine and
// a past of veure), no infinitive nor gerund, a participle only beside a
// person of its own (fos, of fondre and of ser).
bool SoloFormaPersonal(const std::string& pal) {
  VbLecturas l;
  if (pal.empty() || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  bool personal = false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string p = host::UCase(l.pers[i]);
    if (std::ranges::any_of(kFormasTrasSino, [&](std::string_view t) { return p.starts_with(t); })) return false;
    if (!p.starts_with(host::VB_PRT)) personal = true;
  }
  return personal &&
         std::ranges::all_of(Lecturas(pal), [](const Lectura& r) { return (r.part & 255) == host::PART_VERB; });
}

// The conjunctions that open a clause, after which sinó is the condition
// and its negation (perquè sinó farem tard: perquè si no).
constexpr std::string_view kConjuncionesAntesDeSino[] = {"i", "o", "perquè", "però", "que"};
static_assert(std::ranges::is_sorted(kConjuncionesAntesDeSino));

}  // namespace

bool CoReSino() {
  InicioRegla();
  if (EnTraduccion()) return SI;
  // Opening its sentence before a comma it is the condition left unsaid
  // (Sinó, hauré de reclamar: Si no): the adversative follows what it
  // corrects within the sentence.
  if (SignoOFin(-1) && PalabraDic(-1) != "," && PalabraDic(1) == ",") {
    Proponer(0, 1, PonMayuscula("si no", zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReSino");
  }
  // The verb, after the negation and the weak pronouns before it (sinó et
  // quedes, sinó se'n va, sinó no hi arribarem).
  long k = 1;
  if (!SignoOFin(k) && PalabraDic(k) == "no") ++k;
  const long fin = k + 3;
  while (k < fin && !SignoOFin(k) && PronombreDebil(PalabraDic(k))) ++k;
  if (SignoOFin(k) || !SoloFormaPersonal(PalabraDic(k))) return SI;
  // A negation before it in its sentence, a comma between them or not,
  // makes it the adversative, which wants que before a verb (no ho va fer
  // ell, sinó que ho va fer ella).  Not right after a conjunction that opens
  // a clause, where the adversative never stands (ja que sinó hauré de
  // marxar, perquè sinó farem tard), nor the negation of a condition (si no
  // vens, sinó hauré de marxar).
  if (SignoOFin(-1) || !InList(PalabraDic(-1), kConjuncionesAntesDeSino))
    for (long j = -1; j >= -10; --j) {
      const std::string antes = PalabraDic(j);
      if (antes.empty() || (SignoOFin(j) && antes != ",")) break;
      if (antes == "no" && (SignoOFin(j - 1) || PalabraDic(j - 1) != "si")) return SI;
    }
  Proponer(0, 1, PonMayuscula("si no", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReSino");
}

bool CoReQui() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(-1) || SignoOFin(1)) return SI;
  const std::string nombre = PalabraDic(-1);
  if (!NombreSolo(nombre) || VaAntesDeNombre(nombre) || PronombreDebil(nombre)) return SI;
  // A noun that is also a verb form is the noun after a determiner (la dona
  // qui ve); alone it may be the verb (mira qui ve, pregunta qui hi ha).
  if (EsFormaVerbal(nombre) && (SignoOFin(-2) || !VaAntesDeNombre(PalabraDic(-2)))) return SI;
  Proponer(0, 1, PonMayuscula("que", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReQui");
}

namespace {

// The noun form `nombre` with its definite article, elided where Catalan
// elides it (el pare, la germana, l'avi), by its first noun reading; "" when
// the dictionary holds it as no noun.
std::string NombreConArticulo(std::string_view nombre) {
  zungen::RSet formas(zungl.bd_metaflex_Veu);
  if (nombre.empty() || !SeekPalabra(formas, nombre, "Veu")) return "";
  zungen::RSet lemas(zungl.bd_metabas_IdMeta);
  for (; !formas.eof && host::EqualIgnoringCase(host::Trim(formas("Veu").TextOr()), nombre); formas.MoveNext()) {
    lemas.Seek({formas("IdMeta")});
    if (lemas.noesta || !EsNombreOSustantivable(static_cast<int>(zungen::Int(lemas, "Part")))) continue;
    const int flex = static_cast<int>(zungen::Int(formas, "Flexio"));
    return CoVerApostrofe(DameArticuloDet(flex), nombre, flex, IsTrue(lemas("ApostrofLa")), IsTrue(lemas("ApostrofDe")),
                          nombre)
        .second;
  }
  return "";
}

}  // namespace

bool CoReQual() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(-1) || SignoOFin(1) || !NombreAntes()) return SI;
  // The noun comes with its article or determiner: a verb or a preposition
  // that also reads as a noun stands before the interrogative qual (mira qual
  // camí vols, dubtes sobre qual opció triar).
  const auto determinante = [](const Lectura& l) {
    return (l.part & 255) == host::PART_ART || (l.part & 255) == host::PART_DET;
  };
  const bool elidido = host::LCase(zungl.paltext(-1)).starts_with("l'");  // l'amic qual germana
  if (!elidido && (SignoOFin(-2) || std::ranges::none_of(Lecturas(zungl.paldic(-2)), determinante))) return SI;
  const std::vector<Lectura> antecedente = Lecturas(zungl.paldic(-1));
  const auto nombre = std::ranges::find_if(antecedente, [](const Lectura& l) { return EsNombreOSustantivable(l.part); });
  if (nombre == antecedente.end()) return SI;
  const std::string poseido = NombreConArticulo(zungl.paldic(1));
  if (poseido.empty()) return SI;
  // el noi qual pare és metge: el pare del qual
  Proponer(1, 2, PonMayuscula(poseido + " " + RelativoGenitivo(nombre->flexio), zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReQual");
}

namespace {

// The units of time that portar counts before a gerund, one or several
// (porto tres anys estudiant, porta un mes treballant).
constexpr std::string_view kUnidadesDeTiempo[] = {"any", "anys",  "dia",   "dies",   "hora",    "hores",
                                                  "mes", "mesos", "minut", "minuts", "setmana", "setmanes"};
static_assert(std::ranges::is_sorted(kUnidadesDeTiempo));
constexpr std::string_view kGerundio[] = {"GER"};
constexpr std::string_view kInfinitivo[] = {"INF"};

}  // namespace

bool CoRePortarTiempo(std::string_view pvb) {
  InicioRegla();
  if (EnTraduccion()) return SI;
  const std::string persona = PersonaSimple(host::UCase(pvb));
  if (persona.size() != 4 || zungl.paltext(0).find_first_of("-'") != std::string::npos) return SI;
  const std::string_view fa = persona.starts_with("PRI") ? "fa" : persona.starts_with("PII") ? "feia" : "";
  if (fa.empty() || SignoOFin(1)) return SI;
  // A weak pronoun before it belongs to the gerund's verb, which the
  // proposal would leave before fa (ho porto tres dies pensant).
  if (!SignoOFin(-1) && PronombreDebil(PalabraDic(-1))) return SI;
  // The quantity: a number, a quantifier, uns quants.
  const std::string cantidad = PalabraDic(1);
  if (!EsCifra(cantidad) && !TieneLectura(cantidad, host::PART_DET)) return SI;
  long k = 2;
  if ((cantidad == "uns" || cantidad == "unes") && (PalabraDic(2) == "quants" || PalabraDic(2) == "quantes")) k = 3;
  if (SignoOFin(k) || !InList(PalabraDic(k), kUnidadesDeTiempo) || SignoOFin(k + 1)) return SI;
  // sense and an infinitive count the time something has not been done
  // (porto tres dies sense dormir: fa tres dies que no dormo).
  const bool sense = PalabraDic(k + 1) == "sense";
  if (sense && SignoOFin(k + 2)) return SI;
  const long v = sense ? k + 2 : k + 1;
  const std::string verbo = TextoEn(v);
  if (verbo.find_first_of("-'") != std::string::npos) return SI;
  const std::string infinitivo = InfinitivoEn(host::LCase(verbo), sense ? kInfinitivo : kGerundio);
  if (infinitivo.empty()) return SI;
  const std::string forma = late.TrDamePersVb(infinitivo, persona);
  if (forma.empty()) return SI;
  std::string corr(fa);
  for (long j = 1; j <= k; ++j) corr += " " + TextoEn(j);
  corr += (sense ? " que no " : " que ") + forma;
  Proponer(static_cast<int>(v), static_cast<int>(v + 1), PonMayuscula(corr, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoRePortarTiempo");
}

namespace {

// Locutions that a writer joins into one word, with the words they are and
// whether a form of estar before the word makes it the locution without de
// (Ja estic apunt).
struct LocucionJunta {
  std::string_view junta, separada;
  bool tras_estar;
};
constexpr LocucionJunta kLocucionesJuntas[] = {
    {"apart", "a part", false},
    {"apunt", "a punt", true},
    {"enlloc", "en lloc", false},
};
static_assert(std::ranges::is_sorted(kLocucionesJuntas, {}, &LocucionJunta::junta));

constexpr std::string_view kEstar[] = {"estar"};

// A complement with de follows the current word: de, del, dels, or d'.
bool DeDespues() {
  const std::string siguiente = host::LCase(zungl.paltext(1));
  return siguiente == "de" || siguiente == "del" || siguiente == "dels" ||
         (siguiente.starts_with("d'") && siguiente.size() > 2);
}

}  // namespace

bool CoReLocucionJunta() {
  InicioRegla();
  if (EnTraduccion()) return SI;
  const std::string& pal = zungl.paldic(0);
  const auto fila = std::ranges::lower_bound(kLocucionesJuntas, pal, {}, &LocucionJunta::junta);
  if (fila == std::end(kLocucionesJuntas) || fila->junta != pal) return SI;
  if (host::LCase(zungl.paltext(0)) != pal) return SI;  // l'apunt: the noun
  const bool tras_estar = fila->tras_estar && !SignoOFin(-1) && FormaDe(-1, kEstar);
  if (!tras_estar) {
    if (!DeDespues()) return SI;
    const std::string antes = PalabraDic(-1);
    if (!SignoOFin(-1) && (VaAntesDeNombre(antes) || EsCifra(antes))) return SI;  // un apunt de
  }
  Proponer(0, 1, PonMayuscula(fila->separada, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReLocucionJunta");
}

namespace {

// The nouns of an event, in both numbers: an event takes place at an hour,
// which Catalan tells with ser (la reunió és a les cinc), as it tells where
// it takes place.
constexpr std::string_view kNombresDeSuceso[] = {
    "assemblea", "assemblees", "classe",   "classes", "concert",  "concerts", "conferència", "conferències",
    "festa",     "festes",     "missa",    "misses",  "partit",   "partits",  "reunions",    "reunió",
    "sessions",  "sessió",     "trobada",  "trobades", "xerrada", "xerrades",
};
static_assert(std::ranges::is_sorted(kNombresDeSuceso));
// Each form of estar the rule reads and the form of ser in its person and tense.
struct EstarSer {
  std::string_view estar, ser;
};
constexpr EstarSer kEstarSer[] = {{"estan", "són"},   {"estaran", "seran"}, {"estarà", "serà"},
                                  {"estava", "era"},  {"estaven", "eren"},  {"està", "és"}};
static_assert(std::ranges::is_sorted(kEstarSer, {}, &EstarSer::estar));
// The adjectives that judge a whole event once it is over (el concert va
// ser genial), which Catalan tells with ser: the event was so, it did not
// stay so.
constexpr std::string_view kJuiciosDeSuceso[] = {
    "avorrida",   "avorrides",     "avorrit",      "avorrits",  "divertida", "divertides", "divertit",
    "divertits",  "espectacular",  "espectaculars", "fantàstic", "fantàstica", "fantàstics", "fantàstiques",
    "genial",     "genials",       "interessant",  "interessants",
};
static_assert(std::ranges::is_sorted(kJuiciosDeSuceso));
constexpr std::string_view kBueno[] = {"bo", "bona", "bones", "bons"};
static_assert(std::ranges::is_sorted(kBueno));
// The auxiliaries of the past of the third person, which carry the person of
// an event's estar (la festa va estar a casa meva).
constexpr std::string_view kAuxiliaresConSuceso[] = {"va", "van"};
static_assert(std::ranges::is_sorted(kAuxiliaresConSuceso));

// estar of the past with va or van after a noun of an event, d'ahir or
// d'avui after it or not, and before a judgement of it (el concert va estar
// genial, molt bo, un èxit; el concert d'ahir va estar genial): ser.
bool EstarSucesoJuicio() {
  if (zungl.paldic(0) != "estar" || !host::EqualIgnoringCase(zungl.paltext(0), "estar")) return false;
  const std::string aux = host::LCase(zungl.paltext(-1));
  if ((aux != "va" && aux != "van") || SignoOFin(-2)) return false;
  const long nombre = !SignoOFin(-3) && InList(host::LCase(TextoEn(-2)), kComplementosDeTiempo) ? -3 : -2;
  if (!InList(PalabraDic(nombre), kNombresDeSuceso)) return false;
  const std::string siguiente = PalabraDic(1);
  if (InList(siguiente, kJuiciosDeSuceso)) return true;
  if (SignoOFin(2)) return false;
  if (siguiente == "molt") return InList(PalabraDic(2), kBueno) || InList(PalabraDic(2), kJuiciosDeSuceso);
  return siguiente == "un" && PalabraDic(2) == "èxit";
}

}  // namespace

namespace {

// The noun `k` places from the cursor, after the article `articulo`, names
// a place where something is or happens, as its neighbours decide it
// (PART_SUBSPREPA: la plaça, el parc, l'auditori).
bool LugarConArticulo(long k, std::string_view articulo) {
  if (SignoOFin(k)) return false;
  const std::string nombre = PalabraDic(k);
  const std::string siguiente = SignoOFin(k + 1) ? "" : PalabraDic(k + 1);
  return late.TrPartValSubsAdj(nombre, std::string(articulo), siguiente, 0).part == host::PART_SUBSPREPA;
}

// The words right after the cursor say where an event takes place: a and a
// place name or casa, a or al and the article and a noun of place (a la
// plaça, al parc, a l'auditori, a casa meva, a Girona).
bool LugarTrasVerbo() {
  const std::string a = PalabraDic(1);
  if (SignoOFin(2)) return false;
  if (a == "al" || a == "als") return LugarConArticulo(2, a == "al" ? "el" : "els");
  if (a != "a") return false;
  if (EsToponimo(2) || (TextoEn(2) == "casa" && !SignoOFin(3))) return true;
  const std::string escrito = host::LCase(TextoEn(2));
  if (escrito.starts_with("l'")) return LugarConArticulo(2, "l'");
  return (escrito == "la" || escrito == "les" || escrito == "els") && LugarConArticulo(3, escrito);
}

}  // namespace

bool CoReEstarSuceso() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(-1) || SignoOFin(1)) return SI;
  if (EstarSucesoJuicio()) {
    Proponer(0, 1, "ser");
    return AvisoRegla("CoReEstarSuceso");
  }
  const std::string& verbo = zungl.paldic(0);
  if (host::LCase(zungl.paltext(0)) != verbo) return SI;
  // A form of estar right after the noun of the event, or the infinitive
  // after the auxiliary of the past (la festa va estar a casa meva: ser).
  std::string ser;
  if (const auto fila = std::ranges::lower_bound(kEstarSer, verbo, {}, &EstarSer::estar);
      fila != std::end(kEstarSer) && fila->estar == verbo && InList(PalabraDic(-1), kNombresDeSuceso)) {
    ser = fila->ser;
  } else if (verbo == "estar" && !SignoOFin(-2) && InList(PalabraDic(-1), kAuxiliaresConSuceso) &&
             InList(PalabraDic(-2), kNombresDeSuceso)) {
    ser = "ser";
  } else {
    return SI;
  }
  // a les cinc, a les 17 h, a la una: the hour of a clock; or the place.
  const std::string articulo = PalabraDic(2), hora = PalabraDic(3);
  const bool de_reloj = PalabraDic(1) == "a" && ((articulo == "les" && hora != "una" &&
                                                  (InList(hora, kHoras) || (EsCifra(hora) && hora.size() <= 2))) ||
                                                 (articulo == "la" && (hora == "una" || hora == "1")));
  if (!de_reloj && !LugarTrasVerbo()) return SI;
  Proponer(0, 1, ser);
  return AvisoRegla("CoReEstarSuceso");
}

namespace {

// The present of haver, the auxiliary of the perfect, with the person of
// each form.
struct HaverPresente {
  std::string_view forma;
  char persona;
};
constexpr HaverPresente kHaverPresente[] = {{"ha", '3'}, {"han", '6'}, {"has", '2'},
                                            {"he", '1'}, {"hem", '4'}, {"heu", '5'}};
static_assert(std::ranges::is_sorted(kHaverPresente, {}, &HaverPresente::forma));
// The participles of two verbs, whose past the perfect does not tell (ha
// estat: va estar or va ser).
constexpr std::string_view kParticipiosDeDos[] = {"estat", "sigut"};
static_assert(std::ranges::is_sorted(kParticipiosDeDos));
// The words before ahir that count from it up to now, which the perfect
// goes with (des d'ahir, fins ahir).
constexpr std::string_view kDesdeAhir[] = {"de", "des", "fins"};
static_assert(std::ranges::is_sorted(kDesdeAhir));

// The weak pronouns elided onto the auxiliary of the perfect, and their
// form before the consonant of the past's auxiliary (m'he llevat: em vaig
// llevar); not l', whose gender the elision hides.
struct DebilElidido {
  std::string_view elidido, pleno;
};
constexpr DebilElidido kDebilesAnteAuxiliar[] = {{"m'", "em"}, {"n'", "en"}, {"s'", "es"}, {"t'", "et"}};
static_assert(std::ranges::is_sorted(kDebilesAnteAuxiliar, {}, &DebilElidido::elidido));

// The perfect `k` places from the cursor, the present of haver in small
// letters and a participle, with nothing elided onto the auxiliary but a
// pronoun of kDebilesAnteAuxiliar: the periphrastic past in its person,
// after that pronoun in its full form (he fet: vaig fer; ha plogut: va
// ploure; m'he llevat: em vaig llevar); "" when it is none.
std::string PasadoDelPerfecto(long k) {
  if (SignoOFin(k) || SignoOFin(k + 1)) return "";
  const std::string aux = PalabraDic(k), participio = PalabraDic(k + 1);
  const std::string escrito = TextoEn(k);
  std::string pleno;
  if (escrito.size() > 2 && escrito[1] == '\'' && escrito.substr(2) == aux) {
    const std::string elidido = escrito.substr(0, 2);
    const auto debil = std::ranges::lower_bound(kDebilesAnteAuxiliar, elidido, {}, &DebilElidido::elidido);
    if (debil == std::end(kDebilesAnteAuxiliar) || debil->elidido != elidido) return "";
    pleno = std::string(debil->pleno) + " ";
  } else if (escrito != aux) {
    return "";
  }
  if (TextoEn(k + 1) != participio || InList(participio, kParticipiosDeDos)) return "";
  const auto fila = std::ranges::lower_bound(kHaverPresente, aux, {}, &HaverPresente::forma);
  if (fila == std::end(kHaverPresente) || fila->forma != aux) return "";
  // A participle of two verbs (vist, of veure and vore) is the commoner's,
  // or none.
  std::vector<std::string> infinitivos;
  for (const auto& [infinitivo, codigo] : LecturasDeVerbo(participio))
    if (codigo.starts_with(host::VB_PRT) && std::ranges::find(infinitivos, infinitivo) == infinitivos.end())
      infinitivos.push_back(infinitivo);
  if (infinitivos.size() > 1)
    std::erase_if(infinitivos, [](const std::string& i) { return !InList(i, kVerbosComunes); });
  if (infinitivos.size() != 1) return "";
  return pleno + std::string(kAuxiliarDePasadoDePersona[fila->persona - '1']) + " " + infinitivos.front();
}

// The adjectives that date a time over after its noun (la setmana passada,
// l'any passat).
constexpr std::string_view kPasados[] = {"passada", "passat"};
static_assert(std::ranges::is_sorted(kPasados));
// The articles and demonstratives before that noun.
constexpr std::string_view kDeterminantesDeFecha[] = {"aquell", "aquella", "el", "la"};
static_assert(std::ranges::is_sorted(kDeterminantesDeFecha));

// Where the phrase that the current word ends opens, when it dates a past
// over: ahir itself (0), or a noun of a time, perhaps after its article or
// elided onto it, before passat or passada (la setmana passada, l'any
// passat, dilluns passat); 1 when it is none.
long InicioDeFechaPasada() {
  const std::string palabra = host::LCase(zungl.paltext(0));
  if (palabra == "ahir") return 0;
  if (!InList(palabra, kPasados) || SignoOFin(-1) || !InList(PalabraDic(-1), kMomentosDelSujeto)) return 1;
  const std::string nombre = host::LCase(TextoEn(-1));
  if (nombre.starts_with("l'")) return -1;
  if (nombre != PalabraDic(-1)) return 1;
  return !SignoOFin(-2) && InList(host::LCase(TextoEn(-2)), kDeterminantesDeFecha) ? -2 : -1;
}

}  // namespace

bool CoReAhir() {
  InicioRegla();
  // ahir dates a past over, which Catalan tells with the periphrastic past,
  // not the perfect of a time that lasts up to now (ahir he anat al cine:
  // vaig anar; ho he fet ahir: ho vaig fer).  The perfect right after it,
  // after its weak pronouns, or right before it.
  // So does a time over with passat or passada, the perfect right after it
  // (la setmana passada he comprat un cotxe: vaig comprar).
  if (EnTraduccion()) return SI;
  const long inicio = InicioDeFechaPasada();
  if (inicio > 0) return SI;
  // des d'ahir he treballat, des de la setmana passada he treballat
  if (!SignoOFin(inicio - 1) && InList(PalabraDic(inicio - 1), kDesdeAhir)) return SI;
  // After the periphrastic past ahir dates that verb, and the perfect after
  // it is another clause's (l'article que va sortir ahir ha tingut ressò).
  const bool de_pasado_antes = !SignoOFin(inicio - 1) && !SignoOFin(inicio - 2) &&
                               host::InListLowered(TextoEn(inicio - 2), kPastAuxiliaries);
  long k = 1;
  while (k < 3 && !SignoOFin(k) && PronombreDebil(PalabraDic(k)) && TextoEn(k) == PalabraDic(k)) ++k;
  if (const std::string pasado = de_pasado_antes ? "" : PasadoDelPerfecto(k); !pasado.empty()) {
    Proponer(static_cast<int>(k + 1), 2, pasado);
    return AvisoRegla("CoReAhir");
  }
  if (inicio != 0) return SI;
  if (const std::string pasado = PasadoDelPerfecto(-2); !pasado.empty()) {
    Proponer(0, 3, pasado + " " + zungl.paltext(0));
    return AvisoRegla("CoReAhir");
  }
  return SI;
}

namespace {

constexpr std::string_view kSaber[] = {"saber"};

// "que" after a form of saber, before an infinitive and nothing after it
// but its own words, up to a mark: the question of what to do (No sé que
// fer. -> què fer; no sabia que dir-te).  A conjugated verb after the
// infinitive makes the infinitive the subject of a clause that que opens
// (sé que dir-ho és difícil).  So after no se, sé written without its accent
// (no se que fer: què fer), which a rule of its own reports.
bool InterrogativoAnteInfinitivo() {
  if (SignoOFin(-1) || SignoOFin(1)) return false;
  const bool se_sin_acento = PalabraDic(-1) == "se" && !SignoOFin(-2) && PalabraDic(-2) == "no";
  if (!se_sin_acento && !FormaDe(-1, kSaber)) return false;
  if (late.TrEsVbValInf(PalabraDic(1)) != SI) return false;
  // A possessive that is also a verb form (seu, of seure) is the
  // possessive of the infinitive's complement (no sap que fer amb el seu
  // temps).
  for (long k = 2; k <= 5 && !SignoOFin(k); ++k)
    if (EsFormaVerbal(PalabraDic(k)) && !InList(PalabraDic(k), kPosesivos) && late.TrEsVbValInf(PalabraDic(k)) != SI)
      return false;
  return true;
}

// The verbs of wish, hope, need and request whose clause with que is in
// the subjunctive (espero que vinguis, vull que ho facis, necessito que
// vinguis, et demano que ho facis).
constexpr std::string_view kVerbosDeDeseo[] = {"demanar", "desitjar",  "esperar", "exigir",
                                               "necessitar", "preferir", "voler"};
static_assert(std::ranges::is_sorted(kVerbosDeDeseo));

// The forms of the present indicative of creure and pensar that, after no,
// deny a belief whose clause with que is in the present subjunctive (no crec
// que sigui veritat, no penso que sigui bona idea); not their orders (no
// creguis que és fàcil), whose clause may state a fact, nor their past,
// whose clause takes the imperfect.
constexpr std::string_view kCreenciaNegada[] = {"crec",  "creiem", "creieu", "creu",   "creuen", "creus",
                                                "pensa", "pensem", "pensen", "penses", "penseu", "penso"};
static_assert(std::ranges::is_sorted(kCreenciaNegada));
// The verb of doubt, whose clause with que is in the subjunctive (dubto que
// vingui).
constexpr std::string_view kVerbosDeDuda[] = {"dubtar"};
// The words before it that deny it.
constexpr std::string_view kNegacionDeDuda[] = {"ningú", "no"};
static_assert(std::ranges::is_sorted(kNegacionDeDuda));

// The words of a question tag after a comma (és tard, oi?; ho saps, no?),
// which leave the sentence before it a statement.
constexpr std::string_view kColetillas[] = {"eh", "no", "oi", "sí", "veritat"};
static_assert(std::ranges::is_sorted(kColetillas));

// The sentence of the current word ends in a question mark: a belief denied
// in a question asks the other to grant it, and its clause states the fact
// (No creus que és massa tard?).  A question tag after a comma asks nothing
// of the clause (No crec que sigui veritat, oi?).
bool AcabaEnPregunta() {
  bool coletilla = false;  // since the last comma, only the words of a tag
  for (long k = 1; k <= kLargoPregunta; ++k) {
    if (!SignoOFin(k)) {
      coletilla = coletilla && InList(host::LCase(TextoEn(k)), kColetillas);
      continue;
    }
    const std::string signo = zungen::Palabra(k);
    if (signo.find('?') != std::string::npos) return !coletilla;
    if (signo.empty() || signo.find_first_of(".!;") != std::string::npos) return false;
    if (signo.find(',') != std::string::npos) coletilla = true;
  }
  return false;
}

// The verbs of a feeling about a thing, and caldre, whose clause with que
// is in the subjunctive (m'agrada que vinguis, em molesta que cridi, cal
// que estudiïs).
constexpr std::string_view kVerbosDeSentimiento[] = {"agradar", "alegrar",  "caldre",   "encantar", "estranyar",
                                                    "importar", "molestar", "preocupar", "sorprendre"};
static_assert(std::ranges::is_sorted(kVerbosDeSentimiento));
// The adjectives of a judgement after és or serà whose clause with que is
// in the subjunctive (és important que vinguis, és possible que plogui);
// not those of a certainty (és clar que ve, és evident que plou).
constexpr std::string_view kAdjetivosDeSubjuntivo[] = {
    "bo",         "convenient", "essencial", "estrany",   "fonamental", "important", "impossible",
    "imprescindible", "improbable", "injust", "just",     "lògic",      "millor",    "necessari",
    "normal",     "possible",   "preferible", "probable", "urgent"};
static_assert(std::ranges::is_sorted(kAdjetivosDeSubjuntivo));
constexpr std::string_view kSerDeJuicio[] = {"serà", "és"};
static_assert(std::ranges::is_sorted(kSerDeJuicio));

// The verb right before the current que asks for the subjunctive after it:
// a wish, a feeling, a judgement, a doubt, or a belief denied.
bool SubjuntivoTrasVerbo() {
  if (SignoOFin(-1)) return false;
  if (FormaDe(-1, kVerbosDeDeseo) || FormaDe(-1, kVerbosDeSentimiento)) return true;
  if (!SignoOFin(-2) && InList(PalabraDic(-1), kAdjetivosDeSubjuntivo) && TextoEn(-1) == PalabraDic(-1) &&
      InList(PalabraDic(-2), kSerDeJuicio))
    return true;
  // A doubt denied is a certainty, whose clause states the fact (no dubto
  // que és veritat, ningú dubta que ho saps).
  const bool negada = !SignoOFin(-2) && InList(PalabraDic(-2), kNegacionDeDuda);
  if (!negada && FormaDe(-1, kVerbosDeDuda)) return true;
  return !SignoOFin(-2) && PalabraDic(-2) == "no" && InList(PalabraDic(-1), kCreenciaNegada) &&
         TextoEn(-1) == PalabraDic(-1) && !AcabaEnPregunta();
}

// The subjects that may stand between a conjunction and its verb: after
// quan, where the quant of a question never has one (quan tothom va marxar;
// a question asks quant va menjar tothom?), and after que.
constexpr std::string_view kSujetosTrasQuan[] = {"ell",       "ella", "elles",  "ells", "jo",        "ningú",
                                                 "nosaltres", "tot",  "tothom", "tu",   "vosaltres", "vostè", "vostès"};
static_assert(std::ranges::is_sorted(kSujetosTrasQuan));

// How many words between the current que and its verb may be its subject
// and the adverbs before the verb.
constexpr int kPasosHastaElVerbo = 3;

// Where the verb of the clause that the current que opens may stand, past
// a subject and the adverbs before the verb, up to kPasosHastaElVerbo of
// them: a subject pronoun or a name (espero que tu vens, que Maria ve), a
// determiner and a noun of its inflection or a name (que el nen ve, que la
// Maria ho sap, que aquest any aprovo), an adverb that stands after a
// subject or opens a clause (que no plou, que demà fa sol).  The article
// before no noun of its inflection is a weak pronoun (que la coneixes), which
// the verb after it carries.  A possessive may stand between the determiner
// and its noun (que el meu germà ve), and the personal article before a name
// (que en Joan ve, que na Maria ho sap).  A noun may have que ve or vinent
// after it, which tell the time to come (que l'estiu que ve podem: puguem,
// que la setmana vinent fa sol).
long VerboTrasQue() {
  const auto tras_nombre = [](long j) -> long {
    if (SignoOFin(j)) return j;
    const std::string pal = host::LCase(TextoEn(j));
    if (pal == "vinent" || pal == "vinents") return j + 1;
    if (pal == "que" && !SignoOFin(j + 1) && !SignoOFin(j + 2) && host::LCase(TextoEn(j + 1)) == "ve") return j + 2;
    return j;
  };
  long k = 1;
  for (int pasos = 0; pasos < kPasosHastaElVerbo && !SignoOFin(k) && !SignoOFin(k + 1); ++pasos) {
    const std::string escrito = TextoEn(k);
    const std::string pal = host::LCase(escrito);
    if (InList(pal, kSujetosTrasQuan) || InList(pal, kAdverbiosTrasSujeto) || InList(pal, kAdverbiosDeInicio) ||
        EscritoComoNombre(escrito)) {
      ++k;
      continue;
    }
    if ((pal == "en" || pal == "na") && EscritoComoNombre(TextoEn(k + 1))) {
      k += 2;
      continue;
    }
    // The article elided onto a name or onto a noun that is no verb form,
    // which an elided weak pronoun would be before (que l'Anna ve, que
    // l'home ve; not que l'ajuda, the verb).
    if (pal.starts_with("l'") && pal.size() > 2) {
      const std::string resto = escrito.substr(2);
      if (EscritoComoNombre(resto) ||
          (resto == pal.substr(2) && TieneLectura(resto, host::PART_SUBS) && !EsFormaVerbal(resto))) {
        k = tras_nombre(k + 1);
        continue;
      }
    }
    const auto det = std::ranges::lower_bound(kDeterminantesDeNombre, pal, {}, &Determinante::pal);
    if (det == std::end(kDeterminantesDeNombre) || det->pal != pal) break;
    const long n = InList(host::LCase(TextoEn(k + 1)), kPosesivos) && !SignoOFin(k + 2) ? k + 2 : k + 1;
    const std::string nombre = TextoEn(n);
    const bool de_su_flexion =
        nombre == PalabraDic(n) && std::ranges::any_of(Lecturas(nombre), [&](const Lectura& l) {
          return ((l.part & 255) == host::PART_SUBS || (l.part & 255) == host::PART_SUBSADJ) &&
                 SinAlternativa(l.flexio) == det->flexio;
        });
    if (!de_su_flexion && !EscritoComoNombre(nombre)) break;
    k = tras_nombre(n + 1);
  }
  return k;
}

// The verbs of telling and asking whose clause with que, after one told or
// asked, may be what that one is to do (li va dir que callés, em va demanar
// que l'esperés).
constexpr std::string_view kVerbosDeEncargo[] = {"demanar", "dir"};
static_assert(std::ranges::is_sorted(kVerbosDeEncargo));
// The weak pronouns of one of the first or the third person told or asked,
// the persons of the imperfect subjunctive in -és (em va dir que callés, li
// va dir que callés).
constexpr std::string_view kPronombresDelEncargo[] = {"em", "li"};
static_assert(std::ranges::is_sorted(kPronombresDelEncargo));

// The current que follows such a verb in its periphrastic past, with the
// pronoun of the one told or asked before the auxiliary (li va dir que, em
// van demanar que): what follows is an order given in the past.
bool TrasEncargoEnPasado() {
  if (SignoOFin(-1) || SignoOFin(-2) || SignoOFin(-3)) return false;
  return InList(host::LCase(TextoEn(-1)), kVerbosDeEncargo) && host::InListLowered(TextoEn(-2), kPastAuxiliaries) &&
         InList(host::LCase(TextoEn(-3)), kPronombresDelEncargo);
}

// The conditional of agrair of the one who writes, whose clause with que
// asks a favour of the one it thanks (li agrairia que m'enviés la factura).
constexpr std::string_view kAgraimentsCondicionals[] = {"agrairia", "agrairíem"};
static_assert(std::ranges::is_sorted(kAgraimentsCondicionals));

// The current que follows such a conditional with li, the one thanked,
// before it (li agrairia que, li agrairíem que): what follows is that
// person's doing, in the imperfect subjunctive of the third person.
bool TrasAgraimentCondicional() {
  if (SignoOFin(-1) || SignoOFin(-2)) return false;
  return InList(host::LCase(TextoEn(-1)), kAgraimentsCondicionals) && host::LCase(TextoEn(-2)) == "li";
}

}  // namespace

namespace {

// The forms of passar after a veure que, whose que asks what happens (anem
// a veure què passa, vam anar a veure què passava).
constexpr std::string_view kPassaTrasAVeure[] = {"passa", "passarà", "passava"};
static_assert(std::ranges::is_sorted(kPassaTrasAVeure));

// The futures of veure, which see what is yet to come (ja veurem què
// passa).
constexpr std::string_view kVeureFuturo[] = {"veuran", "veurem", "veureu", "veurà", "veuràs", "veuré"};
static_assert(std::ranges::is_sorted(kVeureFuturo));

// The current que follows a veure, or a future of veure, and opens the
// thing to be seen: passar after it, or hi ha (a veure què hi ha, ja veurem
// què passa); a veure que and another verb may say that a thing is so (vam
// anar a veure que tot estava bé), and so may a past of veure (vaig veure
// que passava un tren).  After a future the clause closes there, or an
// adverb of a time follows (ja veurem què passa demà; not veuràs que hi ha
// molta gent, that there is).
bool QueTrasAVeure() {
  if (SignoOFin(-1) || SignoOFin(1)) return false;
  const bool a_veure = PalabraDic(-1) == "veure" && !SignoOFin(-2) && PalabraDic(-2) == "a";
  if (!a_veure && !InList(host::LCase(TextoEn(-1)), kVeureFuturo)) return false;
  const std::string verbo = host::LCase(TextoEn(1));
  long fin = 0;  // the word after the thing to be seen
  if (InList(verbo, kPassaTrasAVeure)) fin = 2;
  else if (verbo == "hi" && !SignoOFin(2) && host::LCase(TextoEn(2)) == "ha") fin = 3;
  if (fin == 0) return false;
  return a_veure || SignoOFin(fin) || InList(host::LCase(TextoEn(fin)), kAdverbiosDeInicio);
}

constexpr std::string_view kPreguntar[] = {"preguntar"};
// The weak pronouns of the one asked, before a form of preguntar that is a
// noun too (ens pregunta que fem; not la pregunta que fem, the relative),
// are those of the person a thing is asked about.
constexpr auto& kPronombresDelPreguntado = kPronombresDePreguntaPorCosa;

// The forms of anar, estar and ser after which que tal asks how one is or
// how a thing goes (Que tal estàs?, Que tal va tot?: Què tal).
constexpr std::string_view kVerbosDeQueTal[] = {"anar", "estar", "ser"};
static_assert(std::ranges::is_sorted(kVerbosDeQueTal));

// The current que opens a question with tal: the question mark right after
// tal (Hola, que tal?), such a verb after it, or a thing with its definite
// article and no verb up to the question mark (Que tal les vacances?; not
// tal with a noun of its own, Que tal dia farà?).  After a form of
// preguntar, no noun after its article, it opens the indirect question, the
// thing up to a mark or to i or o (li vaig preguntar què tal el viatge i em
// va dir, em pregunta què tal estic).
bool QueTalPregunta() {
  if (SignoOFin(1) || host::LCase(TextoEn(1)) != "tal") return false;
  const bool tras_preguntar =
      !SignoOFin(-1) && FormaDe(-1, kPreguntar) &&
      (!TieneLectura(PalabraDic(-1), host::PART_SUBS) ||
       (!SignoOFin(-2) && InList(host::LCase(TextoEn(-2)), kPronombresDelPreguntado)));
  if (!SignoOFin(-1) && !tras_preguntar) return false;
  if (SignoOFin(2)) return tras_preguntar || zungen::Palabra(2).find('?') != std::string::npos;
  if (!tras_preguntar && !AbrePregunta()) return false;
  if (TextoEn(2) == PalabraDic(2) && FormaDe(2, kVerbosDeQueTal)) return true;
  const std::string articulo = host::LCase(TextoEn(2));
  if (!InList(articulo, kArticulosDefinidos) && !articulo.starts_with("l'")) return false;
  for (long k = 3; k < 8; ++k) {
    if (SignoOFin(k)) return tras_preguntar || zungen::Palabra(k).find('?') != std::string::npos;
    const std::string pal = PalabraDic(k);
    if (tras_preguntar && k > 3 && (pal == "i" || pal == "o")) return true;
    const bool nombre = TieneLectura(pal, host::PART_SUBS) || TieneLectura(pal, host::PART_SUBSADJ);
    if (!nombre && !PersonasDeForma(pal).empty()) return false;
  }
  return false;
}

// The verbs of an effect on one or of a consequence, whose subject, after
// a comma, is the fact the clause before tells: cosa que (Va arribar tard,
// cosa que va molestar tothom), where el que names a thing.
constexpr std::string_view kVerbosDeEfecto[] = {
    "alegrar",   "causar",    "complicar", "demostrar", "enfadar",  "estranyar",  "facilitar", "indignar",
    "molestar",  "permetre",  "preocupar", "provocar",  "significar", "sobtar",   "sorprendre", "suposar"};
static_assert(std::ranges::is_sorted(kVerbosDeEfecto));
constexpr std::string_view kSer[] = {"ser"};

// The current que follows a comma and el, and opens a clause whose subject
// is the fact told before the comma: a verb of kVerbosDeEfecto in the third
// person, in the periphrastic past or the perfect, perhaps after weak
// pronouns (, el que em va sorprendre), and no form of ser after it in the
// clause, where el que opens its subject (, el que em va sorprendre va ser
// el preu).
bool ElQueDeHecho() {
  if (!SignoOFin(-2) || TextoEn(-2) != "," || SignoOFin(-1) || host::LCase(TextoEn(-1)) != "el") return false;
  long k = 1;
  for (int debiles = 0; debiles < 2 && !SignoOFin(k) && PronombreDebil(PalabraDic(k)); ++debiles) ++k;
  if (SignoOFin(k) || SignoOFin(k + 1)) return false;
  const std::string auxiliar = PalabraDic(k);
  const std::string_view forma = auxiliar == "va" ? host::VB_INF : auxiliar == "ha" ? host::VB_PRT : "";
  if (forma.empty()) return false;
  const auto lecturas = LecturasDeVerbo(PalabraDic(k + 1));
  if (std::ranges::none_of(lecturas, [&](const auto& l) {
        return l.second.starts_with(forma) && InList(l.first, kVerbosDeEfecto);
      }))
    return false;
  for (long j = k + 2; j <= kLargoPregunta && !SignoOFin(j); ++j)
    if (FormaDe(j, kSer)) return false;
  return true;
}


// The current que follows a form of preguntar and opens the indirect
// question of a thing: a verb that asks for one (fer, passar, voler,
// necessitar, ser), perhaps its subject or a demonstrative, and the clause
// closes there or goes on with i or o (ens pregunta què fem; li pregunto
// què vol dir).
bool QueTrasPreguntar() {
  if (SignoOFin(-1) || SignoOFin(1)) return false;
  const std::string verbo = host::LCase(TextoEn(1));
  const bool de_cosa = InList(verbo, kVerbosDePreguntaPorCosa) || InList(verbo, kFormasDeFerDeCosa) ||
                       InList(verbo, kFormasDeNecessitar);
  if (!de_cosa && !InList(verbo, kFormasDeVoler)) return false;
  if (!FormaDe(-1, kPreguntar)) return false;
  if (TieneLectura(PalabraDic(-1), host::PART_SUBS) &&
      (SignoOFin(-2) || !InList(host::LCase(TextoEn(-2)), kPronombresDelPreguntado)))
    return false;
  long k = 2;
  if (!de_cosa) {
    // voler asks for a thing with the infinitive of one after it (què vol
    // dir, què volen fer).
    if (SignoOFin(k) || !host::InListLowered(TextoEn(k), kInfinitivosDePreguntaPorCosa)) return false;
    ++k;
  }
  if (!SignoOFin(k) && (host::InListLowered(TextoEn(k), kPronombresFuertesDeSujeto) ||
                        host::InListLowered(TextoEn(k), kDemostrativosPronombre)))
    ++k;
  // Another question may follow joined to it (ens pregunta què fem i com
  // estem).
  return SignoOFin(k) || host::LCase(TextoEn(k)) == "i" || host::LCase(TextoEn(k)) == "o";
}

}  // namespace

bool CoReQue() {
  InicioRegla();
  if (EnTraduccion()) return SI;
  // After a comma, el que whose clause tells the effect of the fact before
  // it is cosa que (No va venir, el que em va sorprendre: cosa que).
  if (ElQueDeHecho()) {
    Proponer(0, 2, "cosa que");
    return AvisoRegla("CoReQue");
  }
  if (PreguntaPorCosa() || InterrogativoAnteInfinitivo() || QueTrasAVeure() || QueTalPregunta() ||
      QueTrasPreguntar()) {
    Proponer(0, 1, PonMayuscula("què", zungl.infcomplact.tipoletra));  // Que és això? -> Què és això?
    return AvisoRegla("CoReQue");
  }
  // Espero que vens -> Espero que vinguis: the present indicative after a
  // verb of wish, right after que or after one weak pronoun (vull que ho
  // fas -> ho facis), elided onto it or not (espero que t'agrada ->
  // t'agradi), or past its subject and adverbs (espero que aquest any
  // aprovo -> aprovi); so after one of doubt or a belief denied (no crec que
  // és veritat -> sigui).
  if (SubjuntivoTrasVerbo()) {
    const long v = VerboTrasQue();
    const long k = !SignoOFin(v) && PronombreDebil(PalabraDic(v)) ? v + 1 : v;
    if (!SignoOFin(k)) {
      const std::string escrito = TextoEn(k);
      const std::size_t apostrofo = escrito.find('\'');
      const std::string elidido = apostrofo == 1 ? escrito.substr(0, 2) : "";
      // No noun stands bare where the verb does (que demà fa sol, que Maria
      // ve: fa and ve, a note and a letter too).
      const std::string subjuntivo = SubjuntivoDe(PalabraDic(k), "PRI", "PRS", host::PART_SUBS);
      if (!subjuntivo.empty()) {
        Proponer(static_cast<int>(k), 1, elidido + PonMayuscula(subjuntivo, VerMayuscula(escrito.substr(elidido.size()))));
        return AvisoRegla("CoReQue");
      }
    }
  }
  // After an order given in the past (li va dir que calles.) the form in -es
  // closing the clause is the imperfect subjunctive without its accent
  // (callés): the present of the second person would tell of one not told.
  // After a favour asked of li with the conditional of agrair (li agrairia
  // que m'envies la factura) the form in -es is that subjunctive too, the
  // clause closing or not (m'enviés).
  const bool encargo = TrasEncargoEnPasado();
  const bool agraiment = TrasAgraimentCondicional();
  if (zungl.modalitat == "v" || (!encargo && !agraiment && !TrasConjuncionDeSubjuntivo()) || SignoOFin(1)) return SI;
  // There one weak pronoun may stand before the verb (li agrairia que ho
  // revises: ho revisés).
  const long k = agraiment && !SignoOFin(2) && PronombreDebil(PalabraDic(1)) ? 2 : 1;
  const std::string verbo = PalabraDic(k);
  if (verbo.size() < 4 || !verbo.ends_with("es")) return SI;
  const std::string subjuntivo = verbo.substr(0, verbo.size() - 2) + "és";
  const std::string infinitivo = InfinitivoEn(subjuntivo, kImperfectoSubjuntivo);
  if (infinitivo.empty() || InfinitivoEn(verbo, kPresentes) != infinitivo) return SI;
  if (!agraiment && (encargo ? !SignoOFin(2) : !SujetoDeTercera(2))) return SI;
  // A weak pronoun elided onto the verb stays on it (l'esperes: l'esperés).
  const std::string& escrito = zungl.paltext(k);
  const std::string elidido = escrito.find('\'') == 1 ? escrito.substr(0, 2) : "";
  Proponer(static_cast<int>(k), 1, elidido + PonMayuscula(subjuntivo, VerMayuscula(escrito.substr(elidido.size()))));
  return AvisoRegla("CoReQue");
}

namespace {

// The quantifiers before tràfic that measure the cars on the roads (hi ha
// molt tràfic), and the adjectives after it that tell how they move (un
// tràfic dens, el tràfic rodat): the movement of vehicles is trànsit, and
// tràfic the trade in something (tràfic de drogues).
constexpr std::string_view kCuantificadoresDeTransito[] = {"gaire", "massa", "menys", "molt", "més", "poc", "tant"};
static_assert(std::ranges::is_sorted(kCuantificadoresDeTransito));
constexpr std::string_view kAdjetivosDeTransito[] = {"aeri", "dens", "fluid", "intens", "lent", "rodat", "urbà"};
static_assert(std::ranges::is_sorted(kAdjetivosDeTransito));
// The forms of de after a noun, its complement (tràfic de drogues, d'armes,
// del port).
constexpr std::string_view kDeTrasNombre[] = {"de", "del", "dels"};
static_assert(std::ranges::is_sorted(kDeTrasNombre));
// The verbs that join tràfic to such an adjective (el tràfic és dens, està
// molt lent), and the adverbs of degree that may go before the adjective.
constexpr std::string_view kCopulasDeTransito[] = {"estar", "ser", "ésser"};
static_assert(std::ranges::is_sorted(kCopulasDeTransito));
constexpr std::string_view kGradosDeTransito[] = {"bastant", "força", "massa", "molt", "poc", "tan"};
static_assert(std::ranges::is_sorted(kGradosDeTransito));

// The adjective of how vehicles move (kAdjetivosDeTransito) stands `k`
// places from the cursor, or after an adverb of degree there.
bool AdjetivoDeTransito(long k) {
  if (SignoOFin(k)) return false;
  if (InList(PalabraDic(k), kGradosDeTransito)) ++k;
  return !SignoOFin(k) && InList(PalabraDic(k), kAdjetivosDeTransito);
}

}  // namespace

bool CoReTrafic() {
  InicioRegla();
  // The quantifier may take its partitive de (molt de tràfic).
  const long cuantificador = zungl.paldic(-1) == "de" ? -2 : -1;
  const bool medido = !SignoOFin(cuantificador) && !SignoOFin(-1) &&
                      InList(zungl.paldic(cuantificador), kCuantificadoresDeTransito);
  const bool de = !SignoOFin(1) && (InList(zungl.paldic(1), kDeTrasNombre) ||
                                    host::LCase(zungl.paltext(1)).starts_with("d'"));
  const bool como = !SignoOFin(1) && InList(zungl.paldic(1), kAdjetivosDeTransito);
  // The adjective may be its predicate (el tràfic és dens, era molt intens).
  const bool predicado = !SignoOFin(1) && FormaDe(1, kCopulasDeTransito) && AdjetivoDeTransito(2);
  if ((medido && !de) || como || predicado)
    Proponer(0, 1, PonMayuscula("trànsit", VerMayuscula(zungl.paltext(0))));
  return AvisoRegla("CoReTrafic");
}

bool CoReVaris() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const std::vector<int> flexiones = FlexionesDeNombreSolo(PalabraDic(1), false);
  const auto de = [&](int flexio) { return std::ranges::find(flexiones, flexio) != flexiones.end(); };
  std::string_view forma;
  if (de(host::FLX_FPLU) && !de(host::FLX_MPLU)) forma = "diverses";
  if (de(host::FLX_MPLU) && !de(host::FLX_FPLU)) forma = "diversos";
  if (forma.empty()) return SI;
  Proponer(0, 1, PonMayuscula(forma, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReVaris");
}

bool CoReLas() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const std::string despues = PalabraDic(1);
  // An hour of the clock after it (a las nou, a las 10), one o'clock apart:
  // la una is singular.
  const bool hora = (InList(despues, kHoras) && despues != "una") || (EsCifra(despues) && despues.size() <= 2);
  const auto lecturas = Lecturas(despues);
  const bool femenina_plural = std::ranges::any_of(lecturas, [](const Lectura& l) {
    const int part = l.part & 255;
    return SinAlternativa(l.flexio) == host::FLX_FPLU &&
           (part == host::PART_SUBS || part == host::PART_ADJ || part == host::PART_SUBSADJ || part == host::PART_DET);
  });
  if (!hora && !femenina_plural) return SI;
  Proponer(0, 1, PonMayuscula("les", VerMayuscula(zungl.paltext(0))));
  return AvisoRegla("CoReLas", {}, "Castellanisme");
}

namespace {

// The words after which "igual" may open a clause (i igual no ve, diu que
// igual plou).
constexpr std::string_view kAntesDeClausula[] = {"i", "o", "però", "que"};
static_assert(std::ranges::is_sorted(kAntesDeClausula));
// The weak pronouns and the negation that may stand between "igual" and its
// verb (igual no ho sap, igual em truca).
constexpr long kAntesDelVerboMax = 3;

}  // namespace

bool CoReIgual() {
  InicioRegla();
  if (EnTraduccion()) return SI;
  if (!SignoOFin(-1) && !InList(zungl.paldic(-1), kAntesDeClausula)) return SI;
  long k = 1;
  while (k <= kAntesDelVerboMax && !SignoOFin(k) && (PalabraDic(k) == "no" || PronombreDebil(PalabraDic(k)))) ++k;
  if (SignoOFin(k) || !EsFormaVerbal(PalabraDic(k)) || TieneLectura(PalabraDic(k), host::PART_SUBS)) return SI;
  Proponer(0, 1, PonMayuscula("potser", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReIgual");
}

bool CoRePues() {
  InicioRegla();
  if (EnTraduccion()) return SI;
  // The noun comes after a determiner, a number, an adjective or a
  // preposition (les pues de la pinta, dues pues, amb pues).
  const std::string& antes = zungl.paldic(-1);
  if (!SignoOFin(-1) && (VaAntesDeNombre(antes) || EsCifra(antes) || TieneLectura(antes, host::PART_ADJ))) return SI;
  Proponer(0, 1, PonMayuscula("doncs", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoRePues");
}

namespace {

// How many weak pronouns and negations may stand between doncs and its verb
// (doncs no s'hi veia).
constexpr long kAntesDelVerboDoncs = 3;

// The imperfect indicative, by its person codes' beginning.
constexpr std::string_view kImperfecto[] = {"PII"};

// The words that open a clause of a condition, a time or a cause before its
// main clause, which doncs may then open as their consequence (Si feia
// calor, doncs anàvem a la platja).
constexpr std::string_view kAbrenSubordinada[] = {"com", "ja", "mentre", "perquè", "quan", "si"};
static_assert(std::ranges::is_sorted(kAbrenSubordinada));

// How far back the clause before the comma is walked to its first word.
constexpr long kLargoClausulaDoncs = 30;

// `pal` is a pronoun of a person that may be a subject (ell, nosaltres).
bool EsPronombreSujeto(std::string_view pal) {
  const auto it = std::ranges::lower_bound(kPronombresSujeto, pal, {}, &PronombreSujeto::pronombre);
  return it != std::end(kPronombresSujeto) && it->pronombre == pal;
}

// The first word of the clause that ends at the comma before doncs.
std::string PrimeraDeLaClausula() {
  long k = -2;
  while (k > -kLargoClausulaDoncs && !SignoOFin(k - 1)) --k;
  return PalabraDic(k);
}

}  // namespace

bool CoReDoncs() {
  InicioRegla();
  // After a comma, and with no mark after it: doncs opening a sentence, or
  // set off by commas (Plou, doncs, i no sortirem), is the consequence.
  if (EnTraduccion() || !SignoOFin(-1) || SignoOFin(1) || host::Trim(zungen::Palabra(-1)) != ",") return SI;
  long k = 1;
  // Its subject may come first: an article and its noun, or a pronoun of a
  // person (doncs el cotxe estava ben aparcat, doncs ell no hi era).
  if (InList(PalabraDic(1), kArticulosTodos)) k = 3;
  else if (EsPronombreSujeto(PalabraDic(1))) k = 2;
  const long primera = k;
  while (k < primera + kAntesDelVerboDoncs && !SignoOFin(k) &&
         (PalabraDic(k) == "no" || PronombreDebil(PalabraDic(k))))
    ++k;
  if (SignoOFin(k)) return SI;
  // A clause in the imperfect or the pluperfect tells the state the fact
  // before it came from, its cause: Spanish pues, Catalan perquè (Vaig anar
  // a la platja, doncs feia calor -> perquè feia calor).  What follows in
  // another tense may be the consequence (Penso, doncs existeixo).
  if (InfinitivoEn(PalabraDic(k), kImperfecto).empty()) return SI;
  if (InList(PrimeraDeLaClausula(), kAbrenSubordinada)) return SI;
  Proponer(0, 1, PonMayuscula("perquè", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReDoncs");
}

namespace {

// The words before which "dons" opening a sentence is doncs, beside the weak
// pronouns: what opens a clause, not the complement of a noun.
constexpr std::string_view kTrasDons[] = {"bé", "ja", "no", "sí"};
static_assert(std::ranges::is_sorted(kTrasDons));

}  // namespace

bool CoReDons() {
  InicioRegla();
  if (EnTraduccion() || !SignoOFin(-1) || SignoOFin(1)) return SI;
  const std::string& despues = zungl.paldic(1);
  if (!InList(despues, kTrasDons) && !PronombreDebil(despues)) return SI;
  Proponer(0, 1, PonMayuscula("doncs", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReDons");
}

namespace {

// The words before which retràs, a future of retre, is the noun of the
// Spanish retraso: prepositions and determiners, which no finite verb
// follows.
constexpr std::string_view kAntesDeRetras[] = {"al",  "amb", "aquell", "aquest", "cap",   "de", "del",
                                               "el",  "pel", "per",    "quin",   "sense", "un"};
static_assert(std::ranges::is_sorted(kAntesDeRetras));

}  // namespace

// The word at the cursor, right after `antes`, a word of `lista`, is the
// noun `nombre`: proposed, and reported as the rule `regla`.
bool NombreTras(std::string_view antes, std::span<const std::string_view> lista, std::string_view nombre,
                std::string_view regla) {
  if (EnTraduccion() || SignoOFin(-1) || !InList(antes, lista)) return SI;
  Proponer(0, 1, PonMayuscula(std::string(nombre), zungl.infcomplact.tipoletra));
  return AvisoRegla(regla);
}

bool CoReRetras() {
  InicioRegla();
  return NombreTras(zungl.paldic(-1), kAntesDeRetras, "retard", "CoReRetras");
}

namespace {

// The words before which mon is the noun món: determiners, possessives and
// adjectives after an article, and the contraction pel, none of which goes
// before the possessive mon (el meu mon, quin mon, aquest mon, pel mon; mon
// pare stays).
constexpr std::string_view kAntesDeMon[] = {"altre", "aquell", "aquest", "meu",  "nostre", "nou", "pel",
                                            "quin",  "seu",    "tercer", "teu",    "vell",  "vostre"};
static_assert(std::ranges::is_sorted(kAntesDeMon));

}  // namespace

bool CoReMon() {
  InicioRegla();
  return NombreTras(PalabraDic(-1), kAntesDeMon, "món", "CoReMon");
}

bool CoReParticipioOrden() {
  InicioRegla();
  if (EnTraduccion() || !LeidaComoOrden()) return SI;
  const std::string imperativo = host::LCase(zungl.paltext(0));
  Proponer(0, 1, PonMayuscula(imperativo.substr(0, imperativo.size() - 1) + "'t", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReParticipioOrden");
}

bool CoReSonMes() {
  InicioRegla();
  // Translation writes són and més with their accent, and son and mes only
  // for the nouns (sueño, mes); the words after are still Spanish there.
  if (EnTraduccion()) return SI;
  const std::string& pal = zungl.paldic(0);
  const auto fila = std::ranges::lower_bound(kSinAcento, pal, {}, &SinAcento::palabra);
  if (fila == std::end(kSinAcento) || fila->palabra != pal) return SI;
  // A number written as a format's conversion (fa %d mes, fa %<PRIuMAX> mes).
  if (zungl.paltext(-1) == ">" || EsCodigoEn(host::lspals.ipa - 1)) return SI;
  if (!SignoOFin(-1)) {
    const std::string antes = PalabraDic(-1);
    if (EsCifra(antes) || AntesDeNombreSingular(antes, fila->femenino, fila->adverbio_tras_cuantificador)) return SI;
    if (pal == "son" && (FormaDe(-1, kVerbosDeSon) || InList(antes, kCuantificadoresDeSon))) return SI;
    // So is it joined by i or o to a bare noun after such a verb, also one
    // that is an adjective too (tenien gana i son, tinc fred o son).
    if (pal == "son" && (antes == "i" || antes == "o") && !SignoOFin(-2) && !SignoOFin(-3) &&
        (TieneLectura(PalabraDic(-2), host::PART_SUBS) || TieneLectura(PalabraDic(-2), host::PART_SUBSADJ)) &&
        FormaDe(-3, kVerbosDeSon))
      return SI;
    if (pal == "mes" && AdjetivoAntesDelMes(antes)) return SI;
  }
  if (fila->determinante && !SignoOFin(1) && NombreSolo(PalabraDic(1))) return SI;  // son pare, esta casa
  if (pal == "esta" && DemostrativoValenciano()) return SI;
  if (fila->determinante && DeterminanteAnteSujeto()) return SI;  // Esta xica treballa ací
  if (pal == "mes" && MesDeUnaLista()) return SI;
  // The weak pronoun elided before it stays (s'esta incloent: s'està).
  const std::string& pre = zungl.infcomplact.pre;
  const std::string elidido = host::Trimmed(pre).empty() ? "" : host::LCase(pre) + "'";
  Proponer(0, 1, PonMayuscula(elidido + std::string(fila->acentuada), zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReSonMes");
}

namespace {

// The adverbs of manner and time that tan measures (tan bé, tan aviat),
// which tant, after a verb, would measure no more than the verb does (he
// treballat tant avui).
constexpr std::string_view kAdverbiosDeGradoTrasTan[] = {"aviat", "bé", "lluny", "malament", "tard"};
static_assert(std::ranges::is_sorted(kAdverbiosDeGradoTrasTan));
// The comparatives, after which tant is so much (tant millor).
constexpr std::string_view kComparativos[] = {"major", "menor", "millor", "pitjor"};
static_assert(std::ranges::is_sorted(kComparativos));

// The word `k` places off, after com, begins the clause or the noun phrase
// an adjective is measured against (tan difícil com sembla, tan alt com el
// pare, tan gran com ell): a verb form, an article, a determiner or a
// pronoun.  A word that is an adjective or a participle too may be the
// second of two terms that tant ... com joins (tant públic com privat).
bool TerminoDeComparacion(long k) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  if (TieneLectura(pal, host::PART_ADJ) || TieneLectura(pal, host::PART_SUBSADJ) || EsParticipio(pal)) return false;
  return EsFormaVerbal(pal) || TieneLectura(pal, host::PART_ART) || TieneLectura(pal, host::PART_DET) ||
         TieneLectura(pal, host::PART_PRON);
}

}  // namespace

bool CoReTantAdjetivo() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  // tant ... com joins two terms, adverbs and adjectives too (tant bé com
  // malament, tant aviat com puguis); an adjective right before com
  // measured against a clause or a noun phrase takes tan (tan difícil com
  // sembla).
  const std::string& siguiente = zungl.paldic(1);
  // So is an adjective used as an adverb, which grades a verb as bé does
  // (no corris tant ràpid: tan).
  const bool de_grado = InList(siguiente, kAdverbiosDeGradoTrasTan);
  const bool adverbio = de_grado || InList(siguiente, kAdjetivosAdverbiales);
  const bool comparacion = !de_grado && PalabraDic(2) == "com" && TerminoDeComparacion(3);
  if (!comparacion)
    for (long k = 2; k <= 5 && !SignoOFin(k); ++k)
      if (PalabraDic(k) == "com") return SI;
  if (!adverbio) {
    // tant millor, tant pitjor: so much the better, the worse.
    if (InList(siguiente, kComparativos)) return SI;
    const std::vector<Lectura> lecturas = Lecturas(siguiente);
    const auto de_clase = [&](auto&& clases) {
      return !lecturas.empty() && std::ranges::all_of(lecturas, [&](const Lectura& l) {
        return std::ranges::find(clases, l.part & 255) != std::end(clases);
      });
    };
    // An adjective that is a noun too (petit, fred) is the adjective after
    // a copula (és tant petit), or opening the clause before com and a
    // form of one (Tant petit com sigui): after another verb tant measures
    // the noun (tinc tant fred, fa tant fred com és habitual).
    constexpr int kAdjetivo[] = {host::PART_ADJ};
    constexpr int kAdjetivoONombre[] = {host::PART_ADJ, host::PART_SUBSADJ};
    const bool tras_copula = !SignoOFin(-1) && FormaDe(-1, kCopulasInfinitivo);
    const bool abre_comparacion = comparacion && SignoOFin(-1) && FormaDe(3, kCopulasInfinitivo);
    // So is a participle after a copula, which tells a state (estic tant
    // cansat: tan).
    constexpr int kAdjetivoOParticipio[] = {host::PART_ADJ, host::PART_SUBSADJ, host::PART_VERB};
    const bool estado = tras_copula && EsParticipio(siguiente) && de_clase(kAdjetivoOParticipio);
    if (!estado && !de_clase(kAdjetivo) && !(de_clase(kAdjetivoONombre) && (tras_copula || abre_comparacion)))
      return SI;
    if (!estado && EsFormaVerbal(siguiente)) return SI;
  }
  Proponer(0, 1, PonMayuscula("tan", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReTantAdjetivo");
}

bool CoReTanNombre() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const std::string nombre = PalabraDic(1);
  // Right after a verb and before com, with no adjective or adverb to
  // grade, it measures the verb: tant (no plou tan com l'any passat: tant
  // com; not és tan gran com).
  if (nombre == "com" && !SignoOFin(-1) && EsFormaVerbal(PalabraDic(-1)) && !EsParticipio(PalabraDic(-1))) {
    Proponer(0, 1, PonMayuscula("tant", zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReTanNombre");
  }
  if (EsFormaVerbal(nombre) || PronombreDebil(nombre)) return SI;
  if (zungl.paltext(1).find('\'') != std::string::npos) return SI;  // tan l'home: no noun alone
  if (VerMayuscula(zungl.paltext(1)) != host::TL_TODOMINUS && VerMayuscula(zungl.paltext(0)) == host::TL_TODOMINUS)
    return SI;
  if (!SignoOFin(-1) && FormaDe(-1, kCopulasInfinitivo)) return SI;
  const std::vector<int> flexiones = FlexionesDeNombreSolo(nombre, true);
  if (flexiones.empty()) return SI;
  const auto tant = std::ranges::find(kCuantificadores, "tant", &FormasCuantificador::ms);
  const std::string_view forma = FormaEn(*tant, flexiones.front());
  if (!forma.empty()) Proponer(0, 1, PonMayuscula(forma, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReTanNombre");
}

namespace {

// The comparatives of their own (millor, pitjor, major, menor), which més
// before them says twice.
constexpr std::string_view kComparativosPropios[] = {"major", "majors", "menor",  "menors",
                                                     "millor", "millors", "pitjor", "pitjors"};
static_assert(std::ranges::is_sorted(kComparativosPropios));
// The words of com més millor (the more the better) and its like, where més
// stands for a quantity of its own.
constexpr std::string_view kAntesDeMesCantidad[] = {"com", "quant", "quants", "tant"};
static_assert(std::ranges::is_sorted(kAntesDeMesCantidad));

}  // namespace

bool CoReSuperlativoAdjetivo() {
  InicioRegla();
  // The definite article, més or menys at the cursor and an adjective of
  // another gender or number, closing the phrase: the superlative takes the
  // article's inflection (són les més bonic: boniques; és el menys cara:
  // car).
  if (EnTraduccion() || SignoOFin(-1) || SignoOFin(1)) return SI;
  const std::string articulo = host::LCase(TextoEn(-1));
  const auto det = std::ranges::lower_bound(kDeterminantesDeSujeto, articulo, {}, &Determinante::pal);
  if (!InList(articulo, kArticulosDefinidos) || det == std::end(kDeterminantesDeSujeto) || det->pal != articulo)
    return SI;
  const PredicadoDiscorde predicado = AdjetivoDiscorde(0, det->flexio, false, true);
  if (predicado.corr.empty()) return SI;
  Proponer(static_cast<int>(predicado.k), 1, predicado.corr);
  return AvisoRegla("CoReSuperlativoAdjetivo", {}, kMensajeConcordanca);
}

bool CoReMesComparativo() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1) || !InList(PalabraDic(1), kComparativosPropios)) return SI;
  if (!SignoOFin(-1) && InList(PalabraDic(-1), kAntesDeMesCantidad)) return SI;
  Proponer(1, 2, PonMayuscula(zungl.paltext(1), VerMayuscula(zungl.paltext(0))));
  return AvisoRegla("CoReMesComparativo");
}

namespace {

// The prepositions after which the article before a verb form is no weak
// pronoun: a pronoun there would stand before an infinitive, after it.
constexpr std::string_view kPreposicionesAnteArticulo[] = {"a", "amb", "de", "per", "sense", "sobre"};
static_assert(std::ranges::is_sorted(kPreposicionesAnteArticulo));

// The inflection of the noun each definite article goes before.
constexpr Determinante kFlexionesDeArticulo[] = {
    {"el", host::FLX_MSIN}, {"els", host::FLX_MPLU}, {"la", host::FLX_FSIN}, {"les", host::FLX_FPLU}};
static_assert(std::ranges::is_sorted(kFlexionesDeArticulo, {}, &Determinante::pal));

}  // namespace

namespace {

// The spelling of `pal`, a verb form with no other reading, with an accent
// mark that makes it a noun of `flexio` (musica: música), of any inflection
// with FLX_NO; "" when there is none.  Not the name of a Valencian feast
// spelt as a past, a noun with its accent (després de la plantà, veure la
// cremà).
std::string NombreConAcento(const std::string& pal, int flexio) {
  if (!EsFormaVerbal(pal) || !Lecturas(pal).empty()) return "";
  if (std::ranges::binary_search(kFestivalNouns, host::LCase(pal))) return "";
  for (const std::string& v : VariantesDeAcento(pal)) {
    if (late.TrQuitaAcentos(v) != late.TrQuitaAcentos(pal)) continue;
    const auto lecturas = Lecturas(v);
    const bool nombre = std::ranges::any_of(lecturas, [&](const Lectura& l) {
      const int clase = l.part & 255;
      return (clase == host::PART_SUBS || clase == host::PART_SUBSADJ) &&
             (flexio == host::FLX_NO || SinAlternativa(l.flexio) == flexio);
    });
    if (nombre) return v;
  }
  return "";
}

}  // namespace

bool CoReArticuloSinAcento() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  // So after a conjugated verb with no other reading or a participle, which
  // no weak pronoun and another verb follow (m'agrada la musica, has vist
  // les noticies).  Opening the sentence, the article before the word and
  // a conjugated verb after it opens the subject: a weak pronoun and its
  // verb take no other verb right after them (La musica és bonica).
  const std::string antes = SignoOFin(-1) ? "" : PalabraDic(-1);
  const bool tras_verbo = !antes.empty() && EsFormaVerbal(antes) && (Lecturas(antes).empty() || EsParticipio(antes)) &&
                          !InList(antes, kPastAuxiliaries);
  const bool sujeto = antes.empty() && AbreLaOracion(0, false) && !SignoOFin(2) && VerboConjugado(2);
  if (!InList(antes, kPreposicionesAnteArticulo) && !tras_verbo && !sujeto) return SI;
  const std::string articulo = host::LCase(zungl.paltext(0));
  const auto art = std::ranges::lower_bound(kFlexionesDeArticulo, articulo, {}, &Determinante::pal);
  if (art == std::end(kFlexionesDeArticulo) || art->pal != articulo) return SI;
  const std::string pal = PalabraDic(1);
  if (TextoEn(1) != pal) return SI;
  const std::string nombre = NombreConAcento(pal, art->flexio);
  if (nombre.empty()) return SI;
  Proponer(1, 1, nombre);
  return AvisoRegla("CoReArticuloSinAcento");
}

bool CoRePreposicionSinAcento() {
  InicioRegla();
  // A verb form with no other reading right after de, amb or sense, which
  // take no conjugated verb, is a noun written without its accent (la
  // classe de musica: música).  Not an infinitive, which they take (abans
  // de practicar).
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const std::string pal = PalabraDic(1);
  if (TextoEn(1) != pal || pal.size() < 4 || !Lecturas(pal).empty() || !VerboConjugado(1)) return SI;
  if (late.TrEsVbValInf(pal) == SI) return SI;
  const std::string nombre = NombreConAcento(pal, host::FLX_NO);
  if (nombre.empty()) return SI;
  Proponer(1, 1, nombre);
  return AvisoRegla("CoReArticuloSinAcento");
}

bool CoRePocAPoc() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1) || SignoOFin(2)) return SI;
  if (zungl.paldic(1) != "a" || zungl.paldic(2) != "poc") return SI;
  if (!SignoOFin(-1) && PalabraDic(-1) == "a") return SI;  // a poc a poc
  Proponer(2, 3, PonMayuscula("a poc a poc", zungl.infcomplact.tipoletra));
  return AvisoRegla("CoRePocAPoc");
}

namespace {

// The forms of ser after which quant, opening a question, meets the event
// asked about.
constexpr std::string_view kSerDeSuceso[] = {"seran", "serà", "són", "és"};
static_assert(std::ranges::is_sorted(kSerDeSuceso));
// The meetings, classes and such events that happen at a time and have no
// price one asks about (la reunió, la classe, l'examen; not el concert).
constexpr std::string_view kSucesosSinPrecio[] = {"assemblea", "classe", "entrevista", "examen", "exàmens",
                                                  "reunions",  "reunió", "sessions",   "sessió", "trobada",
                                                  "trobades"};
static_assert(std::ranges::is_sorted(kSucesosSinPrecio));
// The adjectives that may stand between the article and such a noun.
constexpr std::string_view kAdjetivosDeSuceso[] = {"primer",  "primera", "proper", "propera", "properes",
                                                   "propers", "pròxim",  "pròxima", "següent"};
static_assert(std::ranges::is_sorted(kAdjetivosDeSuceso));

// The current quant opens a question, a form of kSerDeSuceso after it and
// the definite article and a noun of kSucesosSinPrecio, perhaps after one of
// kAdjetivosDeSuceso (Quant serà la propera reunió?, Quant és l'examen?).
bool QuanEsElSuceso() {
  if (!AbrePregunta() || SignoOFin(1) || SignoOFin(2) || !InList(host::LCase(TextoEn(1)), kSerDeSuceso)) return false;
  std::string articulo = host::LCase(TextoEn(2));
  long k = 3;
  if (articulo.starts_with("l'")) {
    k = 2;
    articulo = "l'";
  }
  if (!InList(articulo, kArticulosDefinidos) && articulo != "l'") return false;
  const auto palabra = [&](long j) {
    const std::string w = host::LCase(TextoEn(j));
    return j == 2 ? w.substr(2) : w;
  };
  if (SignoOFin(k)) return false;
  if (InList(palabra(k), kAdjetivosDeSuceso)) ++k;
  return !SignoOFin(k) && InList(palabra(k), kSucesosSinPrecio);
}

// The forms of the periphrastic past (va arribar, vaig dormir).
constexpr auto& kPasadoPerifrastico = kPastAuxiliaries;
// The verbs of an event that happens at a time, which take no quantity:
// quant va arribar is no question of how much.
constexpr std::string_view kVerbosDeSuceso[] = {"arribar", "començar", "entrar", "marxar",
                                                "morir",   "néixer",   "sortir", "tornar"};
static_assert(std::ranges::is_sorted(kVerbosDeSuceso));
// How far the comma that closes the clause of time is looked for.
constexpr long kLargoOracionDeTiempo = 10;

// The verbs whose present subjunctive after quant may tell how much (quant
// vulguis, quant puguis): as much as one wants or can.
constexpr std::string_view kVerbosDeMedida[] = {"poder", "voler"};
static_assert(std::ranges::is_sorted(kVerbosDeMedida));

// The current quant opens its sentence or follows a comma, and it is the
// conjunction of time written with a t: its clause is a periphrastic past,
// after a subject or of a verb of kVerbosDeSuceso (Quant tothom va marxar,
// Quant va arribar), or a form of the present subjunctive alone (Quant
// sapiguem l'hora), that a comma or the main clause's verb closes, or of
// kVerbosDeMedida right before a verb of kVerbosSinCantidad (Quant vulgui
// vindré), and the sentence asks and exclaims nothing (Quant va costar?
// stays).
bool QuantAbreOracionDeTiempo() {
  if (!SignoOFin(-1)) return false;
  bool sin_coma = false;  // the main clause may follow with no comma
  long k = 1;
  const bool sujeto = InList(PalabraDic(k), kSujetosTrasQuan);
  if (sujeto) ++k;
  for (int debiles = 0; debiles < 2 && !SignoOFin(k) && PronombreDebil(PalabraDic(k)); ++debiles) ++k;
  if (SignoOFin(k)) return false;
  long verbo = k;
  if (InList(PalabraDic(k), kPasadoPerifrastico)) {
    if (SignoOFin(k + 1)) return false;
    verbo = k + 1;
    const auto lecturas = LecturasDeVerbo(PalabraDic(verbo));
    const bool infinitivo = std::ranges::any_of(lecturas, [&](const auto& l) {
      return l.second.starts_with(host::VB_INF) && (sujeto || InList(l.first, kVerbosDeSuceso));
    });
    if (!infinitivo) return false;
    // arribar a and an infinitive tells an amount reached (quant va arribar
    // a costar): no event.
    if (PalabraDic(verbo) == "arribar" && !SignoOFin(k + 2) && PalabraDic(k + 2) == "a" && !SignoOFin(k + 3) &&
        std::ranges::any_of(LecturasDeVerbo(PalabraDic(k + 3)),
                            [](const auto& l) { return l.second.starts_with(host::VB_INF); }))
      return false;
  } else {
    // The imperative of the first person plural is written as the
    // subjunctive (sapiguem).
    const auto lecturas = LecturasDeVerbo(PalabraDic(k));
    const auto subjuntivo = [](const auto& l) { return l.second.starts_with(kPresenteSubjuntivo); };
    if (std::ranges::none_of(lecturas, subjuntivo) || EsClase(PalabraDic(k), host::PART_SUBS) ||
        !std::ranges::all_of(lecturas, [&](const auto& l) {
          return subjuntivo(l) || l.second.starts_with(host::VB_IMP);
        }))
      return false;
    // Of voler and poder it may tell as much as one wants or can; right
    // before a verb of coming, going or calling, which has no quantity, it
    // tells when, and the main clause needs no comma before it (Quant vulgui
    // vindré, Quant puguis, truca'm: Quan).
    if (std::ranges::any_of(lecturas, [](const auto& l) { return InList(l.first, kVerbosDeMedida); })) {
      long principal = k + 1;
      if (SignoOFin(principal) && zungen::Palabra(principal).find(',') != std::string::npos) ++principal;
      if (SignoOFin(principal)) return false;
      // Past the comma the word is as written, its pronouns glued on (truca'm).
      std::string principal_sin_pronombres = PalabraDic(principal);
      if (const std::size_t glued = principal_sin_pronombres.find_first_of("-'", 2); glued != std::string::npos)
        principal_sin_pronombres.resize(glued);
      if (!FormaDe(principal, kVerbosSinCantidad) &&
          std::ranges::none_of(LecturasDeVerbo(principal_sin_pronombres),
                               [](const auto& l) { return InList(l.first, kVerbosSinCantidad); }))
        return false;
      sin_coma = true;
    }
  }
  bool coma = false;
  // With no comma, a conjugated verb past a word after the clause's own is
  // the main clause's (Quant arribi el paquet us avisaré: Quan).
  bool principal = false;
  for (long j = verbo + 1; j <= kLargoPregunta; ++j) {
    if (!SignoOFin(j)) {
      if (!coma && !principal && j > verbo + 1 && SoloFormaPersonal(PalabraDic(j))) principal = true;
      continue;
    }
    const std::string signo = zungen::Palabra(j);
    if (signo.find_first_of("?!") != std::string::npos) return false;
    if (signo.empty() || signo.find_first_of(".;:") != std::string::npos) return coma || sin_coma || principal;
    if (!coma && signo.find(',') != std::string::npos) {
      if (j > verbo + kLargoOracionDeTiempo || SignoOFin(j + 1)) return false;
      coma = true;
    }
  }
  return false;
}

// The verbs whose quantity quant asks or measures after a word of the
// clause before (treballa quant pot, menja quant vol; costa, val, pesa:
// how much).
constexpr std::string_view kVerbosDeCantidadTrasQuant[] = {"costar", "durar", "mesurar", "pesar",
                                                          "poder",  "trigar", "valer",   "voler"};
static_assert(std::ranges::is_sorted(kVerbosDeCantidadTrasQuant));
// The words before quant that make it the quantity of a set phrase or a
// comparison (tot quant tinc, tant quant pot, en quant arriba).
constexpr std::string_view kAntesDeQuantCantidad[] = {"en", "tant", "tot", "tota", "totes", "tots"};
static_assert(std::ranges::is_sorted(kAntesDeQuantCantidad));

// The current quant stands inside its sentence, after an adverb, a noun,
// an adjective or a comma, before a conjugated verb, perhaps after its subject and its weak
// pronouns (es cansa molt quant puja les escales, t'ho diré demà quant
// arribi): a clause of time, whose conjunction is quan.  After a verb or a
// preposition it asks or measures a quantity (no sé quant costa, menja
// quant vulguis, depèn de quant treballa), and so it does before a verb of
// kVerbosDeCantidadTrasQuant, before fer que (quant fa que plou), and in a
// question or an exclamation (i tu, quant cobres?).  A noun or an
// adjective in the masculine singular after it may be its noun (quant
// temps); one of another gender or number cannot (quant puja: the verb,
// not the noun la puja).
bool QuantAnteVerbo() {
  if (SignoOFin(-1) ? zungen::Palabra(-1).find(',') == std::string::npos || SignoOFin(-2) : false) return false;
  if (!SignoOFin(-1)) {
    const std::string antes = PalabraDic(-1);
    if (TextoEn(-1) != antes || InList(antes, kAntesDeQuantCantidad)) return false;
    // A participle may stand before it (molt, of moldre, is the adverb
    // too); a conjugated verb asks the quantity.
    if (std::ranges::any_of(LecturasDeVerbo(antes), [](const auto& l) {
          return l.second.size() >= 2 && !host::IsNonFinitePerson(l.second);
        }))
      return false;
    const auto lecturas = Lecturas(antes);
    const auto de = [&](int part) {
      return std::ranges::any_of(lecturas, [&](const Lectura& l) { return (l.part & 255) == part; });
    };
    if (de(host::PART_PREP) || !(de(host::PART_ADV) || de(host::PART_SUBS) || de(host::PART_ADJ) ||
                                 de(host::PART_SUBSADJ) || de(host::PART_VERB)))
      return false;
    // After ser and an adjective it tells how much (és increïble quant ha
    // crescut); after another verb and an adjective of the subject's, when
    // (es posa nerviós quant parla).
    if (!de(host::PART_ADV) && !de(host::PART_SUBS) && !SignoOFin(-2) && FormaDe(-2, kSer)) return false;
  }
  long k = 1;
  if (InList(PalabraDic(k), kSujetosTrasQuan)) ++k;
  for (int debiles = 0; debiles < 2 && !SignoOFin(k) && PronombreDebil(PalabraDic(k)); ++debiles) ++k;
  if (SignoOFin(k) || TextoEn(k) != PalabraDic(k)) return false;
  const std::string verbo = PalabraDic(k);
  const auto lecturas = LecturasDeVerbo(verbo);
  const bool personal = std::ranges::any_of(lecturas, [](const auto& l) {
    return l.second.size() >= 2 && !host::IsNonFinitePerson(l.second);
  });
  if (!personal || std::ranges::any_of(lecturas, [](const auto& l) {
        return InList(l.first, kVerbosDeCantidadTrasQuant);
      }))
    return false;
  if (PalabraDic(k + 1) == "que" && std::ranges::any_of(lecturas, [](const auto& l) { return l.first == "fer"; }))
    return false;
  const bool otra_clase = std::ranges::any_of(Lecturas(verbo), [](const Lectura& l) {
    const int part = l.part & 255;
    if (part == host::PART_VERB) return false;
    return (part != host::PART_SUBS && part != host::PART_ADJ && part != host::PART_SUBSADJ) ||
           SinAlternativa(l.flexio) == host::FLX_MSIN;
  });
  if (otra_clase) return false;
  for (long j = k + 1; j <= kLargoPregunta; ++j) {
    if (!SignoOFin(j)) continue;
    const std::string signo = zungen::Palabra(j);
    if (signo.find_first_of("?!") != std::string::npos) return false;
    if (signo.empty() || signo.find_first_of(".;") != std::string::npos) return true;
  }
  return false;
}

}  // namespace

namespace {

// The verbs after which suficient is the predicate of the subject, an
// adjective (no és suficient, sembla suficient).
constexpr std::string_view kCopulasDeSuficient[] = {"esdevenir", "estar", "quedar", "resultar",
                                                     "semblar",   "ser",   "ésser"};
static_assert(std::ranges::is_sorted(kCopulasDeSuficient));

// The weak pronouns before the verb that make suficient the predicate of
// its object or the quantity of en (ho trobo suficient, en tinc suficient).
constexpr std::string_view kDebilesAnteSuficient[] = {"el", "els", "en", "ho", "la", "les"};
static_assert(std::ranges::is_sorted(kDebilesAnteSuficient));

// The current suficient after a verb that is no copula, no noun nor
// adjective but a participle, closing the clause or before per: how much
// the verb does, the adverb prou (no he estudiat suficient, no dorms
// suficient per estar bé).  Not after an object or en before the verb (ho
// trobo suficient, l'he trobat suficient, n'hi ha suficient).
bool SuficientDeAdverbio() {
  if (zungl.paldic(0) != "suficient" || SignoOFin(-1)) return false;
  if (!SignoOFin(1) && host::LCase(TextoEn(1)) != "per") return false;
  const std::string verbo = PalabraDic(-1);
  const std::string escrito = host::LCase(TextoEn(-1));
  if (!EsFormaVerbal(verbo) || FormaDe(-1, kCopulasDeSuficient) || escrito.find('\'') != std::string::npos ||
      escrito.find('-') != std::string::npos)
    return false;
  if (TieneLectura(verbo, host::PART_SUBS) || TieneLectura(verbo, host::PART_SUBSADJ) ||
      (TieneLectura(verbo, host::PART_ADJ) && !EsParticipio(verbo)))
    return false;
  for (long j = -2; j >= -4 && !SignoOFin(j); --j) {
    const std::string antes = host::LCase(TextoEn(j));
    if (InList(antes, kDebilesAnteSuficient) || antes.starts_with("n'") || antes.starts_with("l'")) return false;
  }
  return true;
}

}  // namespace

bool CoReCuantificador() {
  InicioRegla();
  // Translation checks each word before the next is Catalan.
  if (EnTraduccion()) return SI;
  if (SuficientDeAdverbio()) {
    Proponer(0, 1, PonMayuscula("prou", zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReCuantificador");
  }
  if (SignoOFin(1)) return SI;
  const std::string& pal = zungl.paldic(0);
  const auto fila = std::ranges::find_if(kCuantificadores, [&](const FormasCuantificador& f) {
    return FlexionDe(f, pal) != host::FLX_NO;
  });
  if (fila == std::end(kCuantificadores)) return SI;
  if (fila->ms == "quant") {
    // After a verb of coming, going or calling and before the present
    // subjunctive it is the conjunction of time (Vine quant puguis, truca'm
    // quant arribis: quan): those verbs have no quantity to ask about.
    if (pal == "quant" && !SignoOFin(-1) && FormaDe(-1, kVerbosSinCantidad) &&
        std::ranges::any_of(LecturasDeVerbo(zungl.paldic(1)),
                            [](const auto& l) { return l.second.starts_with(kPresenteSubjuntivo); })) {
      Proponer(0, 1, PonMayuscula("quan", zungl.infcomplact.tipoletra));
      return AvisoRegla("CoReCuantificador");
    }
    // Opening a question before ser and a meeting or a class it asks when
    // (Quant serà la propera reunió?: Quan); a meeting costs nothing.
    if (pal == "quant" && QuanEsElSuceso()) {
      Proponer(0, 1, PonMayuscula("quan", zungl.infcomplact.tipoletra));
      return AvisoRegla("CoReCuantificador");
    }
    // Opening a clause of time in the past before its main clause (Quant va
    // arribar, plovia: Quan).
    if (pal == "quant" && QuantAbreOracionDeTiempo()) {
      Proponer(0, 1, PonMayuscula("quan", zungl.infcomplact.tipoletra));
      return AvisoRegla("CoReCuantificador");
    }
    // Inside its sentence before a conjugated verb it brings in a clause of
    // time (es cansa molt quant puja les escales: quan).
    if (pal == "quant" && QuantAnteVerbo()) {
      Proponer(0, 1, "quan");
      return AvisoRegla("CoReCuantificador");
    }
    // Before a form of a common verb quant asks how much (Quant vols?, quant
    // vols pagar?): vols is voler's there, not the plural of vol.
    if (FormaDe(1, kVerbosComunes)) return SI;
  }
  // The de of molt de, tant de written elided before its noun (molt d'aigua)
  // or in a set phrase (molt d'hora): the quantifier agrees with nothing.
  if (host::LCase(zungl.paltext(1)).starts_with("d'")) return SI;
  // molt de, poc de, tant de before a plural noun in small letters: the
  // quantifier agrees with the noun and takes no de (molt de coses: moltes
  // coses).  Before a singular noun the partitive stands (molt de temps).
  if (host::LCase(zungl.paltext(1)) == "de") {
    if (FlexionDe(*fila, pal) != host::FLX_MSIN || SignoOFin(2) || TextoEn(2) != PalabraDic(2)) return SI;
    const std::vector<int> plurales = FlexionesDeNombreSolo(PalabraDic(2), true);
    const auto plural = [&](int f) {
      return f == plurales.front() && (f == host::FLX_MPLU || f == host::FLX_FPLU) && FormaEn(*fila, f) != pal;
    };
    if (plurales.empty() || !std::ranges::all_of(plurales, plural)) return SI;
    Proponer(1, 2, PonMayuscula(FormaEn(*fila, plurales.front()), zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReCuantificador", {}, kMensajeConcordanca);
  }
  // tant ... com joins two terms, and tant is the adverb there (tant homes
  // com dones).
  if (fila->ms == "tant")
    for (long k = 2; k <= 5 && !SignoOFin(k); ++k)
      if (PalabraDic(k) == "com") return SI;
  // A noun in capitals after a quantifier in small letters is a name.
  if (VerMayuscula(zungl.paltext(1)) != host::TL_TODOMINUS &&
      VerMayuscula(zungl.paltext(0)) == host::TL_TODOMINUS)
    return SI;
  if (!SignoOFin(2) && InList(PalabraDic(2), kPosesivosFemeninos)) return SI;
  // The adverb or the verb written without its accent (molt be: bé, molt
  // mes: més) is CoReSonMes's.
  if (std::ranges::binary_search(kSinAcento, zungl.paldic(1), {}, &SinAcento::palabra)) return SI;
  // quant before a conjugated verb that is a noun too asks how much the
  // verb does when no other verb follows in the clause (quant cobres?, the
  // verb cobrar, not the plural noun; quantes cases tens?, the noun).
  const auto conjugado = [](std::string_view w) {
    return std::ranges::any_of(LecturasDeVerbo(w), [](const auto& l) {
      return l.second.size() >= 2 && !host::IsNonFinitePerson(l.second);
    });
  };
  if (pal == "quant" && conjugado(zungl.paldic(1))) {
    bool otro_verbo = false;
    for (long k = 2; k <= kLargoPregunta && !SignoOFin(k) && !otro_verbo; ++k) otro_verbo = conjugado(PalabraDic(k));
    if (!otro_verbo) return SI;
  }
  const std::vector<int> flexiones = FlexionesDeNombreSolo(zungl.paldic(1), true);
  const int propia = FlexionDe(*fila, pal);
  if (flexiones.empty() || std::ranges::any_of(flexiones, [&](int f) { return f == propia || f == host::FLX_NO; }))
    return SI;
  const std::string_view forma = FormaEn(*fila, flexiones.front());
  // A form of both genders agrees with a noun of either (suficient aigua).
  if (forma == pal) return SI;
  if (!forma.empty()) Proponer(0, 1, PonMayuscula(forma, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReCuantificador", {}, kMensajeConcordanca);
}

namespace {

// The verbs of a quantity that quant asks about (quant costa?, quant pesa?).
constexpr std::string_view kVerbosDeCantidad[] = {"costar", "pesar"};
static_assert(std::ranges::is_sorted(kVerbosDeCantidad));

// The nouns a person is called by, with no article, and the weekdays, which
// may follow the conjunction quan (quan mamà arribi, quan dilluns plogui).
constexpr std::string_view kNombresTrasQuan[] = {"avi",      "dijous", "dilluns", "dimarts", "dimecres",
                                                 "dissabte", "diumenge", "divendres", "iaia", "iaio",
                                                 "mamà",     "papà",   "àvia"};
static_assert(std::ranges::is_sorted(kNombresTrasQuan));

// The nouns whose amount quant de asks (quant de temps, quanta gent).
constexpr std::string_view kNombresDeCantidad[] = {"diners", "gent", "temps"};
static_assert(std::ranges::is_sorted(kNombresDeCantidad));

// The future, by the beginning of the person code.
constexpr std::string_view kFuturo[] = {"FS"};
// The verbs whose object quan opens as an indirect question, which keeps its
// future (no sé quan arribarà, ja veuràs quan vindrà).
constexpr std::string_view kVerbosDePreguntaIndirecta[] = {"decidir", "dir",   "explicar", "imaginar",
                                                           "preguntar", "saber", "veure"};
static_assert(std::ranges::is_sorted(kVerbosDePreguntaIndirecta));
// Of those, the ones whose object seldom is a thing told when it comes
// (ho sabrem, es pregunta), which an indirect question put first may have.
constexpr std::string_view kVerbosDeSaberOPreguntar[] = {"imaginar", "preguntar", "saber"};
static_assert(std::ranges::is_sorted(kVerbosDeSaberOPreguntar));
// The words that deny the knowing (ningú ho sap, no ho sabrem mai).
constexpr std::string_view kNegacionesDeSaber[] = {"mai", "ningú", "no", "tampoc"};
static_assert(std::ranges::is_sorted(kNegacionesDeSaber));

// The verb of knowing or asking `k` places from the cursor, after the
// clause of quan, is in the future and not denied by a word of its own
// clause before it: it tells what will be known then, the clause of quan
// being its time (Quan vindràs, ja ho sabràs), not its object (Quan
// acabarà, ningú ho sabrà).
bool SaberEnElMomento(long k) {
  if (InfinitivoEn(PalabraDic(k), kFuturo).empty()) return false;
  for (long j = k - 1; j > 0 && !SignoOFin(j); --j)
    if (InList(PalabraDic(j), kNegacionesDeSaber)) return false;
  return true;
}

// `pal` is read as an imperative alone, of no other tense nor class (vine,
// fes, vés): an order, which is done at a time to come.
bool SoloImperativo(std::string_view pal) {
  VbLecturas l;
  if (pal.empty() || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO || l.modelo[0] == 0) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (!host::UCase(l.pers[i]).starts_with(host::VB_IMP)) return false;
  return std::ranges::all_of(Lecturas(pal), [](const Lectura& r) { return (r.part & 255) == host::PART_VERB; });
}

// `pal` has a reading as an imperative, and the word before quan carries a
// pronoun attached after a hyphen or an apostrophe (fes-ho, truca'm): a
// finite verb takes its pronouns after it only as an order.
bool ImperativoConPronombre(std::string_view pal) {
  const std::string& escrito = zungl.paltext(-1);
  if (pal.empty() || escrito.size() <= pal.size() || (escrito[pal.size()] != '-' && escrito[pal.size()] != '\''))
    return false;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]).starts_with(host::VB_IMP)) return true;
  return false;
}

// quan opens a clause of a future time, whose verb Catalan puts in the
// present subjunctive: it opens a sentence or a clause that is no question
// (Quan arribarà el tren, et trucaré), or it follows a verb in the future
// or an order other than one of an indirect question (Et trucaré quan
// arribarà, vine quan podràs; not No sabré quan arribarà, digues quan
// vindràs).
bool QuanDeTiempoFuturo() {
  if (SignoOFin(-1)) {
    if (AbrePregunta() == SI) return false;
    // The clause may be the object of a verb of knowing or asking after it,
    // an indirect question put first (Quan acabarà tot això, ningú ho sap).
    for (long k = 2; k <= kLargoPregunta; ++k) {
      if (!SignoOFin(k) && FormaDe(k, kVerbosDeSaberOPreguntar)) return SaberEnElMomento(k);
      if (SignoOFin(k) && zungen::Palabra(k).find_first_of(".!;") != std::string::npos) break;
    }
    return true;
  }
  const std::string antes = PalabraDic(-1);
  return (!InfinitivoEn(antes, kFuturo).empty() || SoloImperativo(antes) || ImperativoConPronombre(antes)) &&
         !FormaDe(-1, kVerbosDePreguntaIndirecta);
}

}  // namespace

bool CoReQuan() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  // quan opening a question before costar or pesar asks how much (Quan
  // costa?, Quan pesen les caixes?: quant); no one asks so when a thing
  // costs.
  if (AbrePregunta() && FormaDe(1, kVerbosDeCantidad)) {
    Proponer(0, 1, PonMayuscula("quant", zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReQuan");
  }
  // quan before de and a noun of an amount asks how much of it (Quan de
  // temps fa?: Quant de temps; quan de gent), not before de temps en temps;
  // other nouns make a complement of the time after quan (quan de nit fa
  // fred, quan de cop arriba).
  const bool de_cantidad = PalabraDic(1) == "de" && !SignoOFin(2) && InList(PalabraDic(2), kNombresDeCantidad) &&
                           (SignoOFin(3) || PalabraDic(3) != "en");
  if (de_cantidad) {
    Proponer(0, 1, PonMayuscula("quant", zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReQuan");
  }
  // The future of a clause of a time to come is the present subjunctive
  // (quan arribarà: quan arribi; quan ens veurem: ens vegem), after no, a
  // subject pronoun and weak pronouns.
  // The verb is read first; the clause around quan only for a future.
  {
    long k = 1;
    if (EsPronombreSujeto(PalabraDic(k))) ++k;
    if (PalabraDic(k) == "no") ++k;
    for (int debiles = 0; debiles < 2 && !SignoOFin(k) && PronombreDebil(PalabraDic(k)); ++debiles) ++k;
    const std::string subjuntivo = SignoOFin(k) ? "" : SubjuntivoDe(PalabraDic(k), "FS", "PRS", host::PART_ADJ);
    if (!subjuntivo.empty() && QuanDeTiempoFuturo()) {
      const std::string& escrito = zungl.paltext(k);
      const std::string elidido = escrito.find('\'') == 1 ? escrito.substr(0, 2) : "";
      const int letra = VerMayuscula(escrito.substr(elidido.size()));
      Proponer(static_cast<int>(k), 1, elidido + PonMayuscula(subjuntivo, letra));
      return AvisoRegla("CoReQuan");
    }
  }
  const std::string nombre = PalabraDic(1);
  // The verb of the clause quan opens, whatever person (quan pots, vine).
  if (InList(nombre, kNombresTrasQuan) || EsFormaVerbal(nombre)) return SI;
  // A weak pronoun before that verb, which the dictionary may also hold as
  // a noun (quan ens vegem: ens, a being; quan us truqui).
  if (PronombreDebil(nombre)) return SI;
  // te before a verb is that pronoun written as before a vowel (quan te
  // vegi: et vegi), which the pronoun checks report; no tea.
  if (nombre == "te" && !SignoOFin(2) && EsFormaVerbal(PalabraDic(2))) return SI;
  // A noun with its article elided is no noun alone (quan l'eina torna); a
  // noun in capitals after quan in small letters, or all in capitals after
  // quan that is not, is a name (quan NOM s'invoca).
  if (zungl.paltext(1).find('\'') != std::string::npos) return SI;
  const int letra = VerMayuscula(zungl.paltext(1));
  if (letra != host::TL_TODOMINUS && VerMayuscula(zungl.paltext(0)) == host::TL_TODOMINUS) return SI;
  if (letra == host::TL_TODOMAYUS && VerMayuscula(zungl.paltext(0)) != host::TL_TODOMAYUS) return SI;
  const std::vector<int> flexiones = FlexionesDeNombreSolo(nombre, true);
  if (flexiones.empty()) return SI;
  const auto quant = std::ranges::find(kCuantificadores, "quant", &FormasCuantificador::ms);
  const std::string_view forma = FormaEn(*quant, flexiones.front());
  if (!forma.empty()) Proponer(0, 1, PonMayuscula(forma, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReQuan");
}

namespace {

// The words that open the second term of a growing comparison (com més
// llegeixes, més/menys/millor/pitjor ...), with the Balearic manco.
constexpr std::string_view kSegundoTermino[] = {"manco", "menys", "millor", "més", "pitjor"};
static_assert(std::ranges::is_sorted(kSegundoTermino));

// The conjunctions after which a clause opens as after a mark (i com més
// hi penso, més...).
constexpr std::string_view kConjuncionesDeClausula[] = {"i", "perquè", "però", "que"};
static_assert(std::ranges::is_sorted(kConjuncionesDeClausula));

}  // namespace

bool CoReComMes() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const std::string grado = PalabraDic(1);
  // quan or quant abans and millor or pitjor, maybe after a comma, is the
  // Spanish cuanto antes mejor, which Catalan says com més aviat (Quant
  // abans millor: Com més aviat millor).
  if (zungl.paldic(0) != "contra" && grado == "abans") {
    const long k = PalabraDic(2) == "," ? 3 : 2;
    if (SignoOFin(-1) && (PalabraDic(k) == "millor" || PalabraDic(k) == "pitjor")) {
      Proponer(1, 2, PonMayuscula("com més aviat", zungl.infcomplact.tipoletra));
      return AvisoRegla("CoReComMes");
    }
    return SI;
  }
  if (grado != "més" && grado != "menys" && grado != "manco") return SI;
  // The comparison opens its clause: contra after a verb is the preposition
  // (lluiten contra més enemics, més forts que ells).
  if (!SignoOFin(-1) && !InList(PalabraDic(-1), kConjuncionesDeClausula)) return SI;
  // Its first clause ends at a comma a few words on.
  for (long k = 2; k <= 10; ++k) {
    if (!SignoOFin(k)) continue;
    if (PalabraDic(k) != "," || SignoOFin(k + 1) || !InList(PalabraDic(k + 1), kSegundoTermino)) return SI;
    Proponer(0, 1, PonMayuscula("com", zungl.infcomplact.tipoletra));
    return AvisoRegla("CoReComMes");
  }
  return SI;
}

bool CoReCentenars() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  const std::string& pal = zungl.paldic(0);
  const std::size_t guion = pal.find('-');
  if (guion == std::string::npos) return SI;
  const std::string unidad = pal.substr(0, guion);
  const std::string centenas = pal.substr(guion + 1);
  if (centenas != "cents" && centenas != "centes") return SI;
  // The hundreds agree with the noun after the thousands too (dues-centes
  // mil persones).
  const long k = PalabraDic(1) == "mil" ? 2 : 1;
  if (SignoOFin(k)) return SI;
  const std::vector<int> flexiones = FlexionesDeNombreSolo(PalabraDic(k), false);
  const auto de = [&](int flexio) { return std::ranges::find(flexiones, flexio) != flexiones.end(); };
  if (flexiones.empty() || de(host::FLX_NO)) return SI;
  // Where dos serves both genders (the Valencian variety, its
  // demonstratives) the feminine hundreds keep it: dos-centes.
  const bool dos_comun = zungl.optdemostra || zungl.modalitat == "v";
  std::string forma;
  if (centenas == "cents" && de(host::FLX_FPLU) && !de(host::FLX_MPLU))
    forma = (unidad == "dos" && !dos_comun ? "dues" : unidad) + "-centes";
  else if (centenas == "centes" && de(host::FLX_MPLU) && !de(host::FLX_FPLU))
    forma = (unidad == "dues" ? "dos" : unidad) + "-cents";
  if (!forma.empty()) Proponer(0, 1, PonMayuscula(forma, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReCentenars", {}, kMensajeConcordanca);
}

namespace {

// The plural of the verb of the record `k` places from the cursor, as
// written with its elided pronoun, when it is a verb of the third person
// singular whose subject follows it (with `complemento`, the locution of fer
// or saber with that noun) and an indirect object stands before it; ""
// otherwise.
std::string PluralPospuesto(long k, const zunfr::infopal& verbo, const std::string& complemento, char de = '3',
                            char a = '6') {
  // The indirect object: elided onto the verb (m'agrada) or a word of its
  // own (li interessa, no ens falta).
  const std::string elidido = host::LCase(verbo.pre);
  const zunfr::infopal* antes = SignoOFin(k - 1) ? nullptr : Registro(k - 1);
  const bool dativo = elidido == "m" || elidido == "t" ||
                      (elidido.empty() && antes != nullptr && antes->pre.empty() && InList(antes->paldic, kDativosAntes));
  if (!dativo) return "";
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, verbo.paldic, l) == NO) return "";
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string persona = PersonaSimple(l.pers[i]);
    if (persona.size() < 2 || persona.back() != de || host::UCase(persona).starts_with("IMP")) continue;
    const std::string infinitivo = l.raiz[i] + l.terminf[i];
    const bool del_verbo =
        complemento.empty() ? InList(infinitivo, kVerbosDeSujetoPospuesto)
                            : std::ranges::any_of(kLocucionesDeSujetoPospuesto, [&](const DosPalabras& d) {
                                return d.primera == infinitivo && d.segunda == complemento;
                              });
    if (!del_verbo) continue;
    const std::string plural = late.TrDamePersVb(infinitivo, persona.substr(0, persona.size() - 1) + a);
    if (plural.empty()) return "";
    return elidido.empty() ? plural : verbo.pre + "'" + plural;
  }
  return "";
}

// The auxiliaries of the third person singular that carry the person of
// such a verb after them, with their plural: va before the infinitive,
// haver before the participle (em va agradar, m'ha agradat).
struct AuxiliarPlural {
  std::string_view singular, plural;
  bool de_infinitivo;
};
constexpr AuxiliarPlural kAuxiliaresPlurales[] = {{"ha", "han", false},       {"hauria", "haurien", false},
                                                  {"haurà", "hauran", false},   {"havia", "havien", false},
                                                  {"va", "van", true}};
static_assert(std::ranges::is_sorted(kAuxiliaresPlurales, {}, &AuxiliarPlural::singular));

// The plural of the auxiliary before the record `k` places from the
// cursor, as written with its elided pronoun, when that record is the
// infinitive or the participle of such a verb, and an indirect object
// stands before the auxiliary (em va agradar: em van; m'ha agradat: m'han);
// "" otherwise.
std::string AuxiliarPospuesto(long k, const zunfr::infopal& verbo) {
  if (!verbo.pre.empty() || SignoOFin(k - 1)) return "";
  const zunfr::infopal* auxiliar = Registro(k - 1);
  if (auxiliar == nullptr) return "";
  const std::string escrito = host::LCase(auxiliar->paltext);
  const std::string_view forma = std::string_view(escrito).substr(escrito.find('\'') + 1);
  const auto fila = std::ranges::lower_bound(kAuxiliaresPlurales, forma, {}, &AuxiliarPlural::singular);
  if (fila == std::end(kAuxiliaresPlurales) || fila->singular != forma) return "";
  const std::string infinitivo =
      fila->de_infinitivo ? verbo.paldic : LecturaDeParticipio(verbo.paldic).second;
  if (!InList(infinitivo, kVerbosDeSujetoPospuesto)) return "";
  if (fila->de_infinitivo && host::LCase(verbo.paltext) != infinitivo) return "";
  const std::string elidido = host::LCase(auxiliar->pre);
  const zunfr::infopal* antes = SignoOFin(k - 2) ? nullptr : Registro(k - 2);
  const bool dativo =
      elidido == "m" || elidido == "t" ||
      (elidido.empty() && antes != nullptr && antes->pre.empty() && InList(antes->paldic, kDativosAntes));
  if (!dativo) return "";
  return elidido.empty() ? std::string(fila->plural) : auxiliar->pre + "'" + std::string(fila->plural);
}

}  // namespace

bool CoReSujetoPospuesto() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  // The article or the numeral opens a noun phrase that is no time of the
  // week or the day, and no infinitive follows it, which would be the subject (m'agrada
  // els dissabtes anar al mercat).
  const std::string nombre = PalabraDic(1);
  if (!TieneLectura(nombre, host::PART_SUBS) && !TieneLectura(nombre, host::PART_SUBSADJ)) return SI;
  if (InList(nombre, kNombresDeTiempo)) return SI;
  // Back over the adverbs (molt, gens) and the noun of a locution (fa mal)
  // to the verb.  The words after the noun are analysed as verbs only for
  // such a verb, which most articles lack.
  std::string complemento;
  long en = 0;
  std::string plural;
  const zunfr::infopal* verbo = nullptr;
  for (long k = -1; k >= -4 && !SignoOFin(k); --k) {
    verbo = Registro(k);
    if (verbo == nullptr) return SI;
    plural = PluralPospuesto(k, *verbo, complemento);
    if (!plural.empty()) {
      en = k;
      break;
    }
    if (complemento.empty() && k > -4) plural = AuxiliarPospuesto(k, *verbo);
    if (!plural.empty()) {
      en = k - 1;
      verbo = Registro(en);
      break;
    }
    const std::string& w = verbo->paldic;
    if (!verbo->pre.empty()) return SI;
    const bool de_locucion = complemento.empty() && std::ranges::any_of(kLocucionesDeSujetoPospuesto, [&](const DosPalabras& l) {
                               return l.segunda == w;
                             });
    if (de_locucion)
      complemento = w;
    else if (!EsAdverbioIntercalado(w) && !InList(w, kCuantiaIntercalada))
      return SI;
  }
  if (en == 0) return SI;
  for (long k = 2; k <= 5 && !SignoOFin(k); ++k)
    if (late.TrVerTipoVbVal(PalabraDic(k), 0, host::VB_INF, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI) return SI;
  Proponer(static_cast<int>(en), 1, PonMayuscula(plural, VerMayuscula(verbo->paltext)));
  return AvisoRegla("CoReSujetoPospuesto", {}, kMensajeConcordanca);
}

bool CoReSujetoPospuestoSingular() {
  InicioRegla();
  // el or la and a singular noun closing the clause after a verb of liking
  // or lacking in the plural and its indirect object, perhaps with adverbs
  // between: the noun is its subject, of the singular (m'agraden el futbol:
  // m'agrada; ens falten la clau: falta); not one of two terms (m'agraden el
  // futbol i el tenis).
  if (EnTraduccion() || SignoOFin(1) || !SignoOFin(2)) return SI;
  const std::string nombre = TextoEn(1);
  if (nombre != PalabraDic(1) || !SoloDeNumero(nombre, host::FLX_MSIN, host::FLX_FSIN) ||
      InList(nombre, kNombresDeTiempo))
    return SI;
  for (long k = -1; k >= -3 && !SignoOFin(k); --k) {
    const zunfr::infopal* verbo = Registro(k);
    if (verbo == nullptr) return SI;
    if (const std::string singular = PluralPospuesto(k, *verbo, "", '6', '3'); !singular.empty()) {
      Proponer(static_cast<int>(k), 1, PonMayuscula(singular, VerMayuscula(verbo->paltext)));
      return AvisoRegla("CoReSujetoPospuestoSingular", {}, kMensajeConcordanca);
    }
    if (!verbo->pre.empty() || (!EsAdverbioIntercalado(verbo->paldic) && !InList(verbo->paldic, kCuantiaIntercalada)))
      return SI;
  }
  return SI;
}

namespace {

// The verbs of what is likely or possible before ser, which carry the
// person of ser's subject (deuen ser les cinc, poden ser les deu).
constexpr std::string_view kModalesDeSer[] = {"deure", "poder"};
static_assert(std::ranges::is_sorted(kModalesDeSer));

// The words that may follow an hour closing its clause (són les cinc i
// quart, les dues en punt, les deu de la nit, les set tocades).
constexpr std::string_view kTrasHora[] = {"de", "del", "en", "i", "menys", "passades", "quan", "tocades"};
static_assert(std::ranges::is_sorted(kTrasHora));

}  // namespace

bool CoReHoraSujeto() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1) || SignoOFin(2)) return SI;
  // ser right after a modal, or after de and haver: the hour after it.
  const bool con_de = PalabraDic(1) == "de" && !SignoOFin(2) && InList(PalabraDic(2), kSerDeLugar);
  const bool modal = con_de || InList(PalabraDic(1), kSerDeLugar);
  const long a = con_de ? 3 : modal ? 2 : 1;  // the article of the hour
  if (SignoOFin(a) || SignoOFin(a + 1)) return SI;
  const std::string articulo = host::LCase(TextoEn(a));
  const std::string hora = host::LCase(TextoEn(a + 1));
  const bool una = articulo == "la" && hora == "una";
  const bool plural =
      articulo == "les" && hora != "una" && (InList(hora, kHoras) || (EsCifra(hora) && hora.size() <= 2));
  if (!una && !plural) return SI;
  if (!SignoOFin(a + 2) && !InList(host::LCase(TextoEn(a + 2)), kTrasHora)) return SI;
  // The verb opens its clause, perhaps after an adverb or two (ja deuen
  // ser les cinc, que encara no són les deu).
  long inicio = 0;
  while (inicio > -2 && !SignoOFin(inicio - 1) && InList(PalabraDic(inicio - 1), kAdverbiosTrasSujeto)) --inicio;
  if (!AbreLaOracion(inicio, true)) return SI;
  const char persona = una ? '3' : '6';
  const std::string& escrito = zungl.paltext(0);
  // The form's reading of the third person, of ser or of the modal: in the
  // other number, the form the hour takes.
  for (const auto& [infinitivo, codigo] : LecturasDeVerbo(zungl.paldic(0))) {
    const std::span<const std::string_view> verbos = con_de ? std::span<const std::string_view>(kHaver)
                                                     : modal  ? std::span<const std::string_view>(kModalesDeSer)
                                                              : std::span<const std::string_view>(kSerDeLugar);
    if (!InList(infinitivo, verbos)) continue;
    if (codigo.size() < 2 || host::IsNonFinitePerson(codigo)) continue;
    if (codigo.back() != '3' && codigo.back() != '6') continue;
    if (codigo.back() == persona) return SI;
    const std::string forma = late.TrDamePersVb(infinitivo, codigo.substr(0, codigo.size() - 1) + persona);
    // A simple past whose other number the tables give as the periphrasis
    // (fou: van ser) is left alone.
    if (forma.empty() || forma.find(' ') != std::string::npos) return SI;
    Proponer(0, 1, PonMayuscula(forma, VerMayuscula(escrito)));
    return AvisoRegla("CoReHoraSujeto", {}, kMensajeConcordanca);
  }
  return SI;
}

namespace {

// The forms of haver that make the compound tenses (ha segut, havia segut,
// haurà segut), the auxiliary of a participle after them.
constexpr std::string_view kFormasDeHaver[] = {"ha",     "hagi",  "haja",  "han",   "has", "hauria", "haurà",
                                               "haver",  "havia", "havien", "he",   "hem", "heu"};
static_assert(std::ranges::is_sorted(kFormasDeHaver));

}  // namespace

bool CoReSegut() {
  InicioRegla();
  // segut, the participle of seure, after haver and before an adjective or
  // a noun, which no seat takes, is the participle of ser as Valencian
  // speech says it (ha segut molt difícil, ha segut president: ha sigut, ha
  // estat); before a place, a time or a preposition it is seure's (ha segut
  // ací, ha segut una estona, ha segut a la cadira).
  if (EnTraduccion() || SignoOFin(-1) || SignoOFin(1)) return SI;
  if (!InList(PalabraDic(-1), kFormasDeHaver)) return SI;
  long k = 1;
  if (InList(PalabraDic(1), kGradosDeAdjetivo)) {
    if (SignoOFin(2)) return SI;
    k = 2;
  }
  const std::vector<Lectura> lecturas = Lecturas(PalabraDic(k));
  if (lecturas.empty()) return SI;
  const bool de_nombre_o_adjetivo = std::ranges::all_of(lecturas, [](const Lectura& l) {
    const int clase = l.part & 255;
    return clase == host::PART_SUBS || clase == host::PART_ADJ || clase == host::PART_SUBSADJ;
  });
  if (!de_nombre_o_adjetivo) return SI;
  const std::string_view formas = zungl.modalitat == "v" ? "sigut | estat" : "estat | sigut";
  Proponer(0, 1, PonMayuscula(std::string(formas), zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReSegut", {}, "Paraula incorrecta");
}

}  // namespace zuncorr
