#include "zuncorr/rules_prepositions.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/rules_words.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rows.h"
#include "zungen/rule_tables.h"
#include "zungen/rset.h"

namespace zuncorr {

using host::InList;
using host::NO;
using host::SI;
using host::zungl;

namespace {

// The message of an en that Catalan does not write where it stands: before
// the infinitive of a verb or a word that takes a (comença en fer: a fer),
// or between a verb and a verb.
constexpr std::string_view kMensajeEn = "ús incorrecte de 'en'";

// The articles a relative after "de" agrees with: "de el que" is not
// written (del que), so el is not one of them.
constexpr std::string_view kArticulosTrasDe[] = {"els", "la", "les"};
static_assert(std::ranges::is_sorted(kArticulosTrasDe));

// Tenses in which a verb after "de que" makes the relative "de què": present,
// imperfect and simple past indicative, and (by their
// first two letters) the future and the conditional.
constexpr std::string_view kTiemposRelativo[] = {"PII", "PPS", "PRI"};
static_assert(std::ranges::is_sorted(kTiemposRelativo));
// The future and the conditional, by their first two letters: their codes are
// FS and CS followed by the person.
constexpr std::string_view kTiemposRelativoDos[] = {"CS", "FS"};
static_assert(std::ranges::is_sorted(kTiemposRelativoDos));

// A form of a verb of the rule class `regla`: of the verb the tables read it
// as, or, for a participle that they read as another word first (vist, also
// the adjective of ben vist), of the verb the checker's analysis finds.
bool VerboDeRegla(std::string_view pal, std::string_view regla) {
  if (late.TrVerTipoVbValTabla(pal, regla) == SI) return true;
  VbLecturas l;
  if (pal.empty() || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]).starts_with(host::VB_PRT) && zungen::VerReglaPalId(l.raiz[i] + l.terminf[i], regla))
      return true;
  return false;
}

// A form of a verb whose object is a person (estimar, felicitar).
bool EsVerboVc1(std::string_view pal) { return VerboDeRegla(pal, "vc1"); }

// A form of a verb whose object is a person or a thing (veure, conèixer,
// esperar): "a" after it marks the object only before the name of a person
// (vaig veure a la Maria), and is a preposition before anything else (ho
// vaig veure a la televisió, el vaig conèixer a Girona).
bool EsVerboVc1n(std::string_view pal) { return VerboDeRegla(pal, "vc1n"); }

// The personal articles before a name (la Maria, en Joan, na Joana) and the
// others that may stand there (el Pere).
constexpr std::string_view kArticulosPersonales[] = {"el", "en", "la", "na"};
static_assert(std::ranges::is_sorted(kArticulosPersonales));

// Place names that are also the names of languages of code: "en" before
// them is the language a program is written in (el codi font en Java), no
// place where something is.
constexpr std::string_view kLenguajesConNombreDeLugar[] = {"java"};
static_assert(std::ranges::is_sorted(kLenguajesConNombreDeLugar));

// The word, written with its capital, is a first name that the
// dictionary holds only as a place's (Pau, Núria): the rule class "ntp".
bool NombreDePilaDeLugar(std::string_view escrito) {
  return !escrito.empty() && host::LCaseChar(escrito.front()) != escrito.front() &&
         zungen::VerReglaPalId(host::LCase(escrito), "ntp");
}

// The words after the current "a" are the name of a person: a proper noun
// that is no place name, written with its capital, after a personal
// article, elided or not (a la Maria, a l'Andreu, a Joan).
bool NombreDePersonaTras() {
  long k = 1;
  std::string nombre = zungl.paltext(1);
  if (host::InListLowered(nombre, kArticulosPersonales)) nombre = zungl.paltext(k = 2);
  else if (host::EqualIgnoringCase(host::Left(nombre, 2), "l'")) nombre = nombre.substr(2);
  if (nombre.empty() || host::LCase(nombre.substr(0, 1)) == nombre.substr(0, 1)) return NO;
  // A first name that is a place's too is a person's after its article
  // (a la Núria); bare it may be the place (a Pau).
  if (k == 2 && NombreDePilaDeLugar(nombre)) return SI;
  return (Clase(nombre) & 255) == host::PART_NOMPR && !EsToponimo(k);
}

// The word `k` places from the cursor, or the word after it when that one
// is a possessive, is a noun that `de_ser` finds to name a being (mare,
// seva mare, policia).
bool SerDesde(long k, bool (*de_ser)(std::string_view)) {
  if (!SignoOFin(k) && InList(PalabraDic(k), kPosesivos)) ++k;
  return !SignoOFin(k) && de_ser(PalabraDic(k));
}

// The words after the current "a" are an article, perhaps a possessive, and
// a noun that names a being (a la mare, a la seva mare, a l'amic, a la
// policia, a una noia), perhaps after tots or totes (a tots els veïns, a
// totes les persones): the person a verb of vc1n has for its object.
constexpr std::string_view kArticulosIndefinidos[] = {"un", "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kArticulosIndefinidos));
// So do a demonstrative and a quantifier before such a noun (a molta gent,
// a aquests nens, a alguns amics).
constexpr std::string_view kDeterminantesDePersona[] = {
    "algun",   "alguna",   "algunes",  "alguns", "aquell", "aquella", "aquelles", "aquells", "aquest", "aquesta",
    "aquestes", "aquests", "diverses", "diversos", "molta", "moltes",  "molts",   "poca",    "pocs",   "poques"};
static_assert(std::ranges::is_sorted(kDeterminantesDePersona));
bool SerTrasArticulo() {
  const long k = zungl.paldic(1) == "tots" || zungl.paldic(1) == "totes" ? 2 : 1;
  const std::string art = host::LCase(zungl.paltext(k));
  if (art.starts_with("l'")) return NombreDeSer(zungl.paldic(k));
  const bool articulo = InList(art, kArticulosDefinidos) ||
                        (k == 1 && (InList(art, kArticulosIndefinidos) || InList(art, kDeterminantesDePersona)));
  return articulo && SerDesde(k + 1, NombreDeSer);
}

// The word `k` places off is a noun too, right after a verb form that has
// it for object (va demanar ajuda a un amic: the noun ajuda, no form of
// ajudar).
// A participle after haver is the verb of the compound tense, though a
// noun too (he convidat a la Maria: convidat, also the guest).
bool NombreTrasVerbo(long k) {
  if (SignoOFin(k - 1) || !TieneLectura(zungl.paldic(k), host::PART_SUBS) || !EsFormaVerbal(zungl.paldic(k - 1)))
    return false;
  return !(EsParticipio(zungl.paldic(k)) && FormaDe(k - 1, kHaver));
}

// Words after "a" with which it makes a prepositional phrase (a causa de, a
// partir de), and words before it with which it makes one (respecte a): the
// "a" there marks no object of the verb before it (s'ha detingut a causa
// d'un error, el desplaçament respecte a l'hora).
constexpr std::string_view kLocucionesTrasA[] = {"banda", "base", "causa", "càrrec", "excepció", "favor",
                                                  "fi",    "força", "mesura", "partir", "pesar", "prop",
                                                  "punt",  "través"};
static_assert(std::ranges::is_sorted(kLocucionesTrasA));
constexpr std::string_view kLocucionesAntesDeA[] = {"respecte"};

// The parts of the day after "de la" and "del" (de la tarda, del matí), and
// after "a la" (ahir a la nit).
constexpr std::string_view kPartesDelDiaFemeninas[] = {"matinada", "nit", "tarda"};
static_assert(std::ranges::is_sorted(kPartesDelDiaFemeninas));
constexpr std::string_view kPartesDelDiaMasculinas[] = {"matí", "migdia", "vespre"};
static_assert(std::ranges::is_sorted(kPartesDelDiaMasculinas));

// The "a" of the current word may mark the object of a verb: it begins no
// prepositional phrase with the word after it or the word before it, nor
// the part of the day (va detenir ahir a la nit dos joves).
bool APuedeMarcarObjeto() {
  const bool parte_del_dia = zungl.paldic(1) == "la" && InList(zungl.paldic(2), kPartesDelDiaFemeninas);
  return !InList(zungl.paldic(1), kLocucionesTrasA) && !InList(zungl.paldic(-1), kLocucionesAntesDeA) &&
         !parte_del_dia;
}

// The word `k` places off is written as its dictionary form, without an
// elided particle (molt, not the d'aquí of "d'aquí a tres dies").
bool SinParticula(long k) { return host::LCase(zungl.paltext(k)) == zungl.paldic(k); }

bool TiempoDeRelativo(std::string_view persona) {
  const std::string p = host::UCase(persona);
  return InList(host::Left(p, 3), kTiemposRelativo) || InList(host::Left(p, 2), kTiemposRelativoDos);
}

// `pal` is a form of a verb whose complement takes "de" (group 4, option 2)
// in a tense of kTiemposRelativo or the conditional.  `celda` carries the
// analysis from one test to the next.  A form that reads in several persons
// of that verb counts when one of them is such a tense (parla, present as
// well as imperative).
bool VerboDeRelativo(std::string_view pal, zungen::ByRef& celda) {
  if (late.TrVerTipoVbVal(pal, 0, "", "", "", NO, host::VB_GR4_MASK, host::VB_GR4 * host::VB_OP2,
                          host::TIPOVB_NORMAL) == NO)
    return NO;
  if (late.TrEsVbVal(pal, celda) == NO) return NO;
  const auto valores = celda.Unpack<5>();
  if (TiempoDeRelativo(valores[0].TextOr())) return SI;
  const std::string_view infinitivo = valores[4].TextOr();
  VbLecturas l;
  CoAnalizaVb(zungl.tbvbmodval, pal, l);
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (l.raiz[i] + l.terminf[i] == infinitivo && TiempoDeRelativo(l.pers[i])) return SI;
  return NO;
}

// The word before, a noun that is a verb form too, has no article,
// determiner, preposition or contraction before it: it is the verb (Espera
// a que vingui: espera que; not la espera a que).
bool VerboSinDeterminante() {
  if (!EsFormaVerbal(zungl.paldic(-1))) return false;
  if (SignoOFin(-2)) return true;
  return !VaAntesDeNombre(zungl.paldic(-2));
}

// The word before, a verb form that is a noun too, has an article, a
// determiner or a contraction before it: it is the noun, whose "a" marks
// no object (de nou del matí a dues de la tarda: matí, not a form of
// matar; aquella estima a la mare).
bool NombreTrasDeterminante() {
  if (SignoOFin(-2) || !TieneLectura(zungl.paldic(-1), host::PART_SUBS)) return false;
  const std::string& antes = zungl.paldic(-2);
  return TieneLectura(antes, host::PART_ART) || TieneLectura(antes, host::PART_DET) ||
         TieneLectura(antes, host::PART_CONTR);
}

// The verb `k` places off has the reflexive es before it, or before its
// auxiliary, or after it (s'estima, s'ha detingut, es va detenir,
// detenir-se): used so it takes no object, and its "a" is a preposition of
// place or time unless a person's name follows (s'ha detingut a cap punt).
bool ReflexivoDelVerbo(long k) {
  const auto es = [](long j) {
    const std::string pal = host::LCase(TextoEn(j));
    return pal == "es" || pal == "se" || pal.starts_with("s'");
  };
  const std::string verbo = host::LCase(TextoEn(k));
  if (verbo.starts_with("s'") || verbo.ends_with("-se") || verbo.ends_with("'s") || es(k - 1)) return true;
  const std::string aux = PalabraDic(k - 1);
  const bool auxiliar = InList(aux, kPastAuxiliaries) ||
                        std::ranges::binary_search(kAuxiliaresConPersona, aux, {}, &AuxiliarConPersona::forma);
  return auxiliar && es(k - 2);
}

}  // namespace

namespace {

// The word is the masculine singular participle of a verb.
bool ParticipioMasculino(std::string_view pal) {
  VbLecturas l;
  if (pal.empty() || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  const std::string masculino = std::string(host::VB_PRT) + std::to_string(host::FLX_MSIN);
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]) == masculino) return true;
  // An irregular one is a form of the dictionary's (sigut, of ser).
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  return late.TrEsVbVal(pal, celda) == SI && host::UCase(PersonaSimple(celda.Unpack<5>()[0].TextOr())) == masculino;
}

// The word is the masculine singular participle of a verb and no noun (a
// mort, a dit and a fet name a death, a finger and a deed), which no
// preposition takes: the participle of a compound tense (ha pujat, ha vingut).
bool ParticipioMasculinoSolo(std::string_view pal) {
  if (pal.empty() || TieneLectura(pal, host::PART_SUBS) || TieneLectura(pal, host::PART_SUBSADJ)) return false;
  return ParticipioMasculino(pal);
}

// The weather that fer tells (fa fred, ha fet calor): after "a fet" they
// leave "a" no reading but haver's ha (avui a fet fred).
constexpr std::string_view kTiempoDeFer[] = {"bo", "calor", "fred", "fresca", "sol", "vent", "xafogor"};
static_assert(std::ranges::is_sorted(kTiempoDeFer));

// The weak pronouns that stand whole before ha (ho ha fet, li ha dit); the
// others take the apostrophe there (l'ha, m'ha, n'ha).
constexpr std::string_view kPronombresAnteHa[] = {"els", "ens", "hi", "ho", "les", "li", "us"};
static_assert(std::ranges::is_sorted(kPronombresAnteHa));

// The pronouns and the words of a person that may be the subject of ha,
// the third person singular (ell a dit, qui a fet això).
constexpr std::string_view kSujetosDeHa[] = {"això", "algú", "allò", "açò", "ell", "ella", "qui", "tothom", "vostè"};
static_assert(std::ranges::is_sorted(kSujetosDeHa));

// The words that open a clause before its subject (diu que ell a fet, si
// el metge a dit).
constexpr std::string_view kAbrenOracion[] = {"i", "perquè", "però", "quan", "que", "si"};
static_assert(std::ranges::is_sorted(kAbrenOracion));

// The determiners of a singular subject at the head of its clause (el nen
// a fet, aquella dona a dit, algun nen a fet, cada alumne a dit).
constexpr std::string_view kDeterminantesDeSujetoSingular[] = {"algun", "alguna", "aquell", "aquella", "aquest",
                                                               "aquesta", "cada", "el", "la", "un", "una"};
static_assert(std::ranges::is_sorted(kDeterminantesDeSujetoSingular));

// The word `k` places from the cursor as the dictionary holds it (its
// particle left out); `k` may lie outside the window of five.
std::string DicEn(long k) {
  if (k >= -2 && k <= 2) return zungl.paldic(k);
  const std::string w = host::LCase(zungen::PalabraEnLista(k));
  return w.size() > 2 && w[1] == '\'' ? w.substr(2) : w;
}

// The word is written with its capital and is no heading in capitals.
bool ConMayuscula(std::string_view w) {
  return !w.empty() && host::LCase(w.substr(0, 1)) != w.substr(0, 1) && host::UCase(w) != w;
}

// The word `k` places from the cursor is the first name of a person,
// written with its capital, perhaps after its personal article (la Maria,
// en Joan, l'Andreu): no place name unless it is a first name too after
// its article (la Núria, en Pau).  `inicio` tells that the name opens the
// sentence, where any word takes a capital.
bool NombreDePilaEn(long k, bool& inicio) {
  std::string nombre = TextoEn(k);
  inicio = false;
  if (host::EqualIgnoringCase(host::Left(nombre, 2), "l'")) nombre = nombre.substr(2);
  else inicio = SignoOFin(k - 1);
  if (!ConMayuscula(nombre)) return false;
  if (!inicio && host::InListLowered(TextoEn(k - 1), kArticulosPersonales) && NombreDePilaDeLugar(nombre))
    return true;
  const bool lugar = k >= -2 && k <= 2 ? EsToponimo(k) : (Clase(nombre) & host::PART_TOP) == host::PART_TOP;
  return (Clase(nombre) & 255) == host::PART_NOMPR && !lugar;
}

// The most surnames a person's name is looked back over (en Joan Puig, la
// Maria Puig Vidal).
constexpr long kApellidos = 2;

// The words that end `fin` places from the cursor are the name of a
// person: a first name (NombreDePilaEn) and after it up to kApellidos
// surnames, any words with their capital (en Joan Puig a dit: Puig may be
// a place or unknown).  `primero` takes the place of the first name.
bool NombreDePersonaAntes(long fin, bool& inicio, long& primero) {
  for (long apellidos = kApellidos; apellidos >= 0; --apellidos) {
    bool escritos = true;
    for (long j = fin - apellidos + 1; j <= fin && escritos; ++j)
      escritos = !SignoOFin(j) && ConMayuscula(TextoEn(j)) && TextoEn(j).find('\'') == std::string::npos;
    if (escritos && !SignoOFin(fin - apellidos) && NombreDePilaEn(fin - apellidos, inicio)) {
      primero = fin - apellidos;
      return true;
    }
  }
  return false;
}

// The weak pronouns elided before a vowel.
constexpr std::string_view kElididos[] = {"l'", "m'", "n'", "s'", "t'"};
static_assert(std::ranges::is_sorted(kElididos));

// The weak pronoun elided before the a written `escrito` (l'a, m'a, n'a),
// apostrophe included; "" when there is none.
std::string PronombreElidido(std::string_view escrito) {
  const std::string prefijo = host::LCase(host::Left(escrito, 2));
  return escrito.size() > 2 && InList(prefijo, kElididos) ? std::string(escrito.substr(0, 2)) : "";
}

// The word after the participle goes on as a verb's object does: que, an
// article or a determiner (a dit que no, el nen a fet un dibuix), not a
// preposition, a contraction or a mark (la lluita a mort entre els dos, el
// nomenament a dit del director).
bool SigueComoObjeto(long k) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  if (pal == "que") return true;
  // el, la before the auxiliary of the periphrastic past are its weak
  // pronoun (el nomenament a dit el va indignar), no object's article.
  if (!SignoOFin(k + 1) && InList(PalabraDic(k + 1), kPastAuxiliaries)) return false;
  if (TieneLectura(pal, host::PART_PREP) || TieneLectura(pal, host::PART_CONTR)) return false;
  return TieneLectura(pal, host::PART_ART) || TieneLectura(pal, host::PART_DET);
}

// The participles that are nouns a makes a phrase with: a mort, a dit, a
// format paper, a estat líquid.
constexpr std::string_view kNombresTrasA[] = {"dit", "estat", "format", "mort"};
static_assert(std::ranges::is_sorted(kNombresTrasA));

// The prepositions that open the complement a verb makes a phrase with
// (posar en marxa, posar de manifest, dur a terme).
constexpr std::string_view kPreposicionesDeLocucion[] = {"a", "de", "en"};
static_assert(std::ranges::is_sorted(kPreposicionesDeLocucion));

// The word `k` places from the cursor is a bare word of the prose, a noun
// or an adjective with no determiner's reading (marxa, fi, públic; not el,
// cap, tot).
bool PalabraDesnuda(long k) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  return TextoEn(k) == pal && (TieneLectura(pal, host::PART_SUBS) || TieneLectura(pal, host::PART_SUBSADJ)) &&
         !TieneLectura(pal, host::PART_ART) && !TieneLectura(pal, host::PART_DET) && !VaAntesDeNombre(pal);
}

// The word `k` places from the cursor is an adjective, or a participle,
// none of whose readings is masculine singular (malalta, cansats): it
// agrees with no estat before it, the noun (a estat líquid), and is the
// attribute of the verb (la mare a estat malalta).
bool AtributoNoMasculinoSingular(long k) {
  if (SignoOFin(k)) return false;
  const std::vector<Lectura> lecturas = Lecturas(PalabraDic(k));
  if (lecturas.empty()) return false;
  return std::ranges::all_of(lecturas, [](const Lectura& l) {
    const int clase = l.part & 255;
    const bool adjetivo = clase == host::PART_ADJ || clase == host::PART_SUBSADJ || clase == host::PART_VERB;
    return adjetivo && l.flexio != host::FLX_MSIN && l.flexio != host::FLX_NO;
  });
}

// The participle two places off goes on as a verb does (SigueComoObjeto),
// or with a bare word that makes a phrase with the verb: a preposition and
// a noun, closing the clause or before its object (a posat en marxa un
// pla, a posat de manifest que), an adjective before the object (a fet
// públic el pla) or a noun before a preposition (a posat fi a la festa).
// The nouns that a makes a phrase with are left out (kNombresTrasA: la
// lluita a mort en directe, el pas a format paper de).
bool SigueComoVerbo() {
  if (SigueComoObjeto(2)) return true;
  if (PalabraDic(1) == "estat" && AtributoNoMasculinoSingular(2)) return true;
  if (InList(PalabraDic(1), kNombresTrasA)) return false;
  if (InList(PalabraDic(2), kPreposicionesDeLocucion))
    return PalabraDesnuda(3) && (SignoOFin(4) || SigueComoObjeto(4));
  if (!PalabraDesnuda(2)) return false;
  const std::string& adjetivo = PalabraDic(2);
  if ((TieneLectura(adjetivo, host::PART_ADJ) || TieneLectura(adjetivo, host::PART_SUBSADJ)) && SigueComoObjeto(3))
    return true;
  return !SignoOFin(3) && TieneLectura(PalabraDic(3), host::PART_PREP) && !TieneLectura(PalabraDic(3), host::PART_CONJ);
}

// The participle after the current a is estat and the noun that ends `fin`
// places off names a being by its class (el nen a estat malalt, la mare a
// estat a casa): a being passes into no state, so the a is ha, where
// another noun may (el pas a estat líquid).
bool EstatTrasSer(long fin) { return PalabraDic(1) == "estat" && NombreDeClaseDeSer(DicEn(fin)); }

// The adverbs of a time that may open a sentence before its subject (Ahir
// l'equip a fet).
constexpr std::string_view kAdverbiosDeTiempo[] = {"ahir", "avui", "enguany"};
static_assert(std::ranges::is_sorted(kAdverbiosDeTiempo));

// The demonstratives that make a time with a noun of a time (aquest any,
// aquella setmana, aquests dies).
constexpr std::string_view kDemostrativosDeTiempo[] = {"aquell",  "aquella",  "aquelles", "aquells",
                                                       "aquest", "aquesta", "aquestes", "aquests"};
static_assert(std::ranges::is_sorted(kDemostrativosDeTiempo));

// The word `k` places from the cursor is a mark or the start of the text,
// a word that opens a clause (diu que la mare a fet, si el nen a estat),
// or ends a time that opens the sentence, an adverb (ahir, avui) or a
// demonstrative and a noun of a time (aquest any, aquesta setmana): the
// subject after it heads its clause (Aquest any l'equip a fet).  A time
// after a verb is no such opening (va fer aquest any l'equip).
bool InicioDeOracion(long k) {
  if (SignoOFin(k)) return true;
  const std::string pal = PalabraDic(k);
  if (InList(pal, kAbrenOracion)) return true;
  if (InList(pal, kAdverbiosDeTiempo)) return SignoOFin(k - 1);
  return InList(pal, kTimeNouns) && !SignoOFin(k - 1) && InList(PalabraDic(k - 1), kDemostrativosDeTiempo) &&
         SignoOFin(k - 2);
}

// The subject that ends `fin` places from the cursor is a noun with its
// singular determiner, perhaps a possessive between, at the start of the
// sentence, after a mark or after a time that opens it (el metge a dit,
// l'avi a fet, el meu pare a dit, l'ajuntament a posat, el pla a posat,
// aquest any l'equip a fet).  Before mort it names a being: of anything
// else a mort is the phrase (el duel a mort la va deixar sense forces).
bool SujetoSimpleAntes(long fin) {
  if (SignoOFin(fin)) return false;
  const bool elidido = host::LCase(TextoEn(fin)).starts_with("l'");
  const std::string nombre = DicEn(fin);
  if (!TieneLectura(nombre, host::PART_SUBS) && !TieneLectura(nombre, host::PART_SUBSADJ)) return false;
  if (PalabraDic(1) == "mort" && !NombreDeSer(nombre)) return false;
  if (elidido) return InicioDeOracion(fin - 1);
  long k = fin - 1;
  if (!SignoOFin(k) && InList(PalabraDic(k), kPosesivos)) --k;
  return !SignoOFin(k) && InList(PalabraDic(k), kDeterminantesDeSujetoSingular) && InicioDeOracion(k - 1);
}

// The most words with their capital a name after de is looked back over
// (de Catalunya, de Sant Cugat).
constexpr long kPalabrasDeNombreTrasDe = 2;

// The articles of a complement after de (de la ciutat, de les escoles).
constexpr std::string_view kArticulosTrasDeDeComplemento[] = {"la", "les"};
static_assert(std::ranges::is_sorted(kArticulosTrasDeDeComplemento));

// The words that end `fin` places from the cursor are a complement of de
// of the noun before it: a name with its capital (de Catalunya, de Sant
// Cugat, d'Andorra) or a noun with its article (del govern, dels veïns, de
// l'escola, de la ciutat); a bare noun is none (la sala de casa).  The
// place of the last word before the complement, or 0 when there is none.
long AntesDeComplementoDeDe(long fin) {
  if (SignoOFin(fin)) return 0;
  const std::string escrito = TextoEn(fin);
  const std::string pal = host::LCase(escrito);
  if (pal.starts_with("d'")) return ConMayuscula(escrito.substr(2)) ? fin - 1 : 0;
  for (long j = fin; j > fin - kPalabrasDeNombreTrasDe && !SignoOFin(j) && ConMayuscula(TextoEn(j)) &&
                     TextoEn(j).find('\'') == std::string::npos;
       --j)
    if (!SignoOFin(j - 1) && PalabraDic(j - 1) == "de") return j - 2;
  const std::string nombre = DicEn(fin);
  if (!TieneLectura(nombre, host::PART_SUBS) && !TieneLectura(nombre, host::PART_SUBSADJ)) return 0;
  if (SignoOFin(fin - 1)) return 0;
  const std::string antes = PalabraDic(fin - 1);
  if (pal.starts_with("l'")) return antes == "de" ? fin - 2 : 0;
  if (antes == "del" || antes == "dels") return fin - 2;
  if (InList(antes, kArticulosTrasDeDeComplemento) && !SignoOFin(fin - 2) && PalabraDic(fin - 2) == "de")
    return fin - 3;
  return 0;
}

// The word `fin` places from the cursor is an adjective written bare,
// which may follow the noun of a subject (directiva, escolar).
bool AdjetivoTrasNombre(long fin) {
  if (SignoOFin(fin) || SignoOFin(fin - 1)) return false;
  const std::string pal = DicEn(fin);
  return host::LCase(TextoEn(fin)) == pal &&
         (TieneLectura(pal, host::PART_ADJ) || TieneLectura(pal, host::PART_SUBSADJ));
}

// The subject that ends `fin` places from the cursor is a noun with its
// singular determiner at the head of its clause (SujetoSimpleAntes),
// perhaps with a complement of de after the noun (la Generalitat de
// Catalunya a posat, el president del govern a dit, la directora de
// l'escola a fet), or with an adjective after it (la junta directiva a
// aprovat, el consell escolar a fet).
bool SujetoNominalAntes(long fin) {
  if (SujetoSimpleAntes(fin)) return true;
  if (AdjetivoTrasNombre(fin) && SujetoSimpleAntes(fin - 1)) return true;
  const long cabeza = AntesDeComplementoDeDe(fin);
  return cabeza < 0 && SujetoSimpleAntes(cabeza);
}

// The adverbs that stand between a subject and its ha (la Maria ja a dit,
// ell no a fet, el metge encara no a dit).
constexpr std::string_view kAdverbiosAnteHa[] = {"encara", "ja", "mai", "no", "potser", "sempre", "també"};
static_assert(std::ranges::is_sorted(kAdverbiosAnteHa));

// The most of those adverbs looked back over.
constexpr long kAdverbiosAnteHaMax = 2;

// The a at the cursor, before a participle that is a noun too (fet, dit,
// mort), is surely haver's ha: a weak pronoun before it (ho a fet), a
// subject (ell a dit, la Maria a fet, el metge a dit que), perhaps with
// an adverb between (la Maria ja a dit), or the start of the sentence (A
// dit que no) leaves it no other reading, the last two with the participle
// going on as a verb does.
bool HaAnteParticipioNombre() {
  const std::string& escrito = zungl.paltext(0);
  if (!PronombreElidido(escrito).empty()) return true;  // l'a fet
  if (SignoOFin(-1)) {
    const std::string antes = zungl.paltext(-1);
    // a comma or a parenthesis may open an aside (elegit, a dit, pel
    // president); the start of the text or of a sentence does not.
    const bool inicio = antes.empty() || antes == "." || antes == "!" || antes == "?" || antes == ":";
    return inicio && escrito == "A" && SigueComoObjeto(2) && !CierraConExclamacion();
  }
  if (escrito != "a") return false;
  if (InList(zungl.paldic(-1), kPronombresAnteHa)) return true;
  long fin = -1;
  while (fin > -1 - kAdverbiosAnteHaMax && !SignoOFin(fin) && SinParticula(fin) &&
         InList(PalabraDic(fin), kAdverbiosAnteHa))
    --fin;
  if (SignoOFin(fin)) return false;
  const std::string sujeto = PalabraDic(fin);
  // The pronoun or the name opens its clause, as a subject before its
  // verb does; after a verb it may be the subject of that verb, and the a
  // a preposition (el va nomenar ell a dit).
  bool inicio = false;
  long primero = fin;
  const bool nombre = NombreDePersonaAntes(fin, inicio, primero);
  // A name opening the sentence (Maria a dit que) may be any word there:
  // the participle must go on as a verb does.
  if (nombre && inicio) return SigueComoVerbo();
  if (InList(sujeto, kSujetosDeHa) || nombre) {
    const long antes = nombre && InList(PalabraDic(primero - 1), kArticulosPersonales) ? primero - 2 : primero - 1;
    if (!SignoOFin(antes) && !InList(PalabraDic(antes), kAbrenOracion)) return SigueComoVerbo();
    if (SignoOFin(2) || SigueComoVerbo()) return true;
    const std::string despues = PalabraDic(2);
    return !TieneLectura(despues, host::PART_PREP) && !TieneLectura(despues, host::PART_CONTR) &&
           !TieneLectura(despues, host::PART_CONJ);
  }
  return SujetoNominalAntes(fin) && (SigueComoVerbo() || EstatTrasSer(fin));
}

}  // namespace

namespace {

// The noun is a plural that names beings (civils, nens, soldats): bare, it
// is the persons a verb has for its object (van matar a civils innocents),
// where a noun of manner or means names no being (a cops, a ganivetades)
// and a singular one makes a phrase (ferir a mort).
bool PluralDeSer(std::string_view pal) {
  return NombreDeClaseDeSer(pal) && std::ranges::any_of(Lecturas(pal), [](const Lectura& l) {
           return l.flexio == host::FLX_MPLU || l.flexio == host::FLX_FPLU || l.flexio == host::FLX_MPLUALT ||
                  l.flexio == host::FLX_FPLUALT;
         });
}

// The word after the current "a" is a noun in small letters with no
// determiner: the "a" makes a phrase of manner or means with it (la van
// matar a cops, el va ferir a traïció, a mort), not the mark of an
// object, which a person takes with a determiner, a pronoun or a name
// (estima a la mare, a tothom, a la Maria), or a plural of beings alone.
bool NombreDeModoTras() {
  if (SignoOFin(1) || !SinParticula(1) || zungl.paltext(1) != zungl.paldic(1)) return false;
  const std::string& pal = zungl.paldic(1);
  if (!TieneLectura(pal, host::PART_SUBS) && !TieneLectura(pal, host::PART_SUBSADJ)) return false;
  return !VaAntesDeNombre(pal) && !TieneLectura(pal, host::PART_PRON) && !InList(pal, kIndefinidosDePersona) &&
         !PluralDeSer(pal);
}

// The strong personal pronouns, which as a verb's object take a (m'estima
// a mi, l'estimo a ella, s'estima a si mateix).
constexpr std::string_view kPronombresPersonalesFuertes[] = {
    "ell", "ella", "elles", "ells", "mi", "nosaltres", "si", "tu", "vosaltres", "vostè", "vostès", "vós"};
static_assert(std::ranges::is_sorted(kPronombresPersonalesFuertes));

// The weak pronouns of plural persons that tots and totes take up (ens ha
// sorprès a tots, els estimo a tots), before the verb or its auxiliary or
// after it.
constexpr std::string_view kDebilesDePlural[] = {"els", "ens", "les", "us"};
static_assert(std::ranges::is_sorted(kDebilesDePlural));
constexpr std::string_view kEncliticosDePlural[] = {"'ns", "-les", "-los", "-nos", "-us", "-vos"};

// The word after the current "a" is an object that takes it: a strong
// personal pronoun, or tots or totes taking up a weak pronoun of the verb
// (ens ha sorprès a tots).
bool ObjetoQueTomaA() {
  if (SignoOFin(1)) return false;
  const std::string& pal = zungl.paldic(1);
  if (InList(pal, kPronombresPersonalesFuertes)) return true;
  if (pal != "tots" && pal != "totes") return false;
  const std::string verbo = host::LCase(zungl.paltext(-1));
  if (std::ranges::any_of(kEncliticosDePlural, [&](std::string_view e) { return verbo.ends_with(e); })) return true;
  // The pronoun stands right before the verb or before its auxiliary (ens
  // ha sorprès, els va convidar); further back els and les are articles.
  const long k = !SignoOFin(-2) && (InList(zungl.paldic(-2), kPastAuxiliaries) || FormaDe(-2, kHaver)) ? -3 : -2;
  return !SignoOFin(k) && host::InListLowered(TextoEn(k), kDebilesDePlural);
}

// The word `k` places off is an infinitive, with or without its pronouns
// (arribar, eliminar-lo), and no noun besides (el sopar, el poder, al meu
// parer).
bool InfinitivoSolo(long k) {
  const std::string& pal = zungl.paldic(k);
  if (pal.empty() || TieneLectura(pal, host::PART_SUBS)) return false;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]) == host::VB_INF) return true;
  return false;
}

// The words after the current a are estat and a participle, the passive of
// a compound tense (l'excursió a estat ajornada: ha estat), after no verb
// that estat may be the noun of a state after (va passar a estat congelat).
bool EstatAntePasiva() {
  if (SignoOFin(-1) || SignoOFin(1) || SignoOFin(2) || host::LCase(zungl.paltext(1)) != "estat") return false;
  if (!PersonasDeForma(PalabraDic(-1)).empty() || InfinitivoSolo(-1)) return false;
  return EsParticipio(PalabraDic(2));
}

// The words after the current a are de and an infinitive, de elided or not
// (a de prendre, a d'anar): a joins no such run, which is haver de.
bool DeAnteInfinitivo() {
  if (SignoOFin(1)) return false;
  const std::string escrito = host::LCase(zungl.paltext(1));
  if (escrito == "de") return InfinitivoSolo(2);
  return escrito.starts_with("d'") && InfinitivoSolo(1);
}

}  // namespace

namespace {

// The words before a noun that no verb follows, unlike the articles, which
// are weak pronouns too: the contractions and the indefinite article.
constexpr std::string_view kSoloAntesDeNombre[] = {"al", "als", "del", "dels", "pel", "pels", "un", "una"};
static_assert(std::ranges::is_sorted(kSoloAntesDeNombre));

// The verbs of a movement, whose aim a brings in with an infinitive (van
// venir a veure'm, va pujar a buscar-lo); not tornar, whose a may say
// again.
constexpr std::string_view kVerbosDeMovimiento[] = {"anar", "baixar", "pujar", "sortir", "venir"};
static_assert(std::ranges::is_sorted(kVerbosDeMovimiento));

// After a verb of a movement and a, a future of the first person plural
// made of an infinitive in a vowel and m (veurem, of veure) is that
// infinitive with em after it, written as it sounds: a finite verb stands
// not there (van venir a veurem: veure'm).  Not after a verb of the first
// person plural, or its auxiliary (anirem a veurem, vam anar a veurem),
// whose person the writer may have given the infinitive too.
void FuturoPorInfinitivoConEm() {
  if (SignoOFin(-1) || SignoOFin(1) || !FormaDe(-1, kVerbosDeMovimiento)) return;
  if (PersonasDeForma(PalabraDic(-1)).find('4') != std::string::npos) return;
  if (!SignoOFin(-2) && PersonasDeForma(PalabraDic(-2)).find('4') != std::string::npos) return;
  const std::string& escrito = zungl.paltext(1);
  if (escrito != host::LCase(escrito) || escrito.size() < 5 || !escrito.ends_with("em")) return;
  const std::string infinitivo = escrito.substr(0, escrito.size() - 1);
  if (late.TrDamePersVb(infinitivo, "FS4") != escrito) return;
  if (!std::ranges::all_of(Lecturas(escrito), [](const Lectura& l) { return (l.part & 255) == host::PART_VERB; }))
    return;
  Proponer(1, 1, infinitivo + "'m");
}

// The verbs after which "de que" opens an indirect question, whose que is
// the interrogative què (no sé de què parles, pregunta de què va).
constexpr std::string_view kVerbosDePreguntaIndirecta[] = {"entendre", "explicar", "imaginar", "preguntar",
                                                           "saber"};
static_assert(std::ranges::is_sorted(kVerbosDePreguntaIndirecta));

// The word before the current one is a form of a verb of
// kVerbosDePreguntaIndirecta.
bool TrasVerboDePreguntaIndirecta() {
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  if (SignoOFin(-1) || late.TrEsVbVal(zungl.paldic(-1), celda) == NO) return false;
  return host::InListLowered(celda.Unpack<5>()[4].TextOr(), kVerbosDePreguntaIndirecta);
}

// The "que" after the cursor's preposition comes before an infinitive and nothing
// after it but the infinitive's own words up to a mark: the question of
// what to do (no tinc ni idea de que fer: de què fer).  A conjugated verb
// after the infinitive makes the infinitive the subject of a clause that
// que opens (segur de que anar-hi és bo: que).
bool InterrogativoAnteInfinitivo() {
  if (SignoOFin(2) || late.TrEsVbValInf(PalabraDic(2)) != SI) return false;
  for (long k = 3; k <= 6 && !SignoOFin(k); ++k)
    if (EsFormaVerbal(PalabraDic(k)) && !InList(PalabraDic(k), kPosesivos) && late.TrEsVbValInf(PalabraDic(k)) != SI)
      return false;
  return true;
}

// The "que" after the cursor's preposition is the interrogative què: it
// opens a question, or an indirect one after saber and its like, or asks
// what to do before an infinitive (de que parles?, no sé en que pensa, no
// tinc amb que escriure).
bool QueInterrogativo() {
  return AbrePregunta() || TrasVerboDePreguntaIndirecta() || InterrogativoAnteInfinitivo();
}

// How many adverbs may stand between a verb and the a of its object (estima
// molt a la mare, no veuria tan sovint a la seva família).
constexpr long kAdverbiosAntesDeA = 2;

// The word `k` places off is an adverb written as its dictionary form (molt,
// sovint, sincerament).
bool AdverbioEn(long k) {
  return !SignoOFin(k) && SinParticula(k) &&
         (Clase(zungl.paldic(k)) == host::PART_ADV || zungl.paldic(k).ends_with("ment"));
}

// Where the verb stands before the current a past one adverb or two, when
// it is one whose object the a marks: a verb whose object is a person, or
// one whose object is a person or a thing before a person (vaig veure
// sovint a la Maria); 0 when none does.
long VerboTrasAdverbios() {
  long k = -1;
  while (k >= -kAdverbiosAntesDeA && AdverbioEn(k)) --k;
  if (k == -1 || SignoOFin(k)) return 0;
  const std::string verbo = PalabraDic(k);
  if (EsVerboVc1(verbo)) return k;
  if (EsVerboVc1n(verbo) &&
      (NombreDePersonaTras() ||
       (!ReflexivoDelVerbo(k) && (SerTrasArticulo() || InList(zungl.paldic(1), kIndefinidosDePersona)))))
    return k;
  return 0;
}

}  // namespace

// The words after the a que of a wager (A que no ho endevines?, A que sí?).
constexpr std::string_view kApuesta[] = {"no", "sí"};
static_assert(std::ranges::is_sorted(kApuesta));

bool CoReA() {
  InicioRegla();
  const std::string& p1 = zungl.paltext(-1);
  // The word before a is a noun there, misspelt as a verb form perhaps (del
  // mati a vuit: matí, not mati of matar).
  const bool nombre_antes = !SignoOFin(-2) && InList(host::LCase(zungl.paltext(-2)), kSoloAntesDeNombre);
  std::string mostrado;
  // The figure first: the place's class is read only before one.
  if (EsCifra(zungl.paldic(1)) &&
      (EsToponimo(-1) || (zungl.paldic(-1) == "," && EsToponimo(-2)))) {  // Girona, a 15 de maig
    Proponer(1, 3, p1 + " " + zungl.paltext(1));
    mostrado = p1 + " " + zungl.paltext(0) + " " + zungl.paltext(1);
  }
  if (!APuedeMarcarObjeto() || NombreTrasDeterminante() || NombreDeModoTras() || ObjetoQueTomaA()) {
  } else if (nombre_antes) {
  } else if (EsVerboVc1(zungl.paldic(-1)) && (!ReflexivoDelVerbo(-1) || NombreDePersonaTras())) {  // estima a la mare
    Proponer(0, 2, p1);
    mostrado = p1 + " " + zungl.paltext(0);
  } else if (const long v = VerboTrasAdverbios(); v != 0) {  // estima molt a la mare
    std::string verbo = TextoEn(v);
    for (long k = v + 1; k < 0; ++k) verbo += " " + TextoEn(k);
    Proponer(0, static_cast<int>(1 - v), verbo);
    mostrado = verbo + " " + zungl.paltext(0);
  } else if (EsVerboVc1n(zungl.paldic(-1)) && !NombreTrasVerbo(-1) &&
             (NombreDePersonaTras() || (!ReflexivoDelVerbo(-1) && (SerTrasArticulo() ||
                                                                    InList(zungl.paldic(1), kIndefinidosDePersona))))) {
    Proponer(0, 2, p1);  // vaig veure a la Maria, cal avisar a la policia, no conec a ningú
    mostrado = p1 + " " + zungl.paltext(0);
  }
  // hi standing alone before a is the hi of hi ha, which no preposition
  // follows (no hi a classe, n'hi a molts: ha).
  const std::string hi = SignoOFin(-1) ? "" : host::LCase(zungl.paltext(-1));
  if (zungl.sustfrcorr.empty() && (hi == "hi" || hi == "n'hi") && zungl.paltext(0) == "a") Proponer(0, 1, "ha");
  if (zungl.sustfrcorr.empty()) {
    const std::string& seguent = zungl.paldic(1);
    const bool nombre = NombreODetAntes() && !VerboSinDeterminante();
    if (nombre && InList(seguent, kArticulosTrasDe) && zungl.paldic(2) == "que") return SI;  // a la que
    if (nombre && seguent == "que") {
      Proponer(1, 2, "a què");
    } else if (seguent == "els") {
      Proponer(1, 2, "als");
    } else if (seguent == "que" && zungl.paldic(-1) == "per" && !SignoOFin(-1)) {
      // per a que of a purpose is the conjunction perquè.
      Proponer(1, 3, PonMayuscula("perquè", VerMayuscula(zungl.paltext(-1))));
    } else if (seguent == "que" && QueInterrogativo() && !(AbrePregunta() && InList(zungl.paldic(2), kApuesta))) {
      // a que et dediques?, no sé a que jugar: the question asks què; not the
      // wager of A que no ho endevines?, A que sí?, which asks nothing
      Proponer(1, 2, "a què");
    } else if (seguent == "que") {
      Proponer(1, 2, "que");
    } else if (DeAnteInfinitivo() || (seguent == "fet" && InList(zungl.paldic(2), kTiempoDeFer)) || EstatAntePasiva() ||
               (zungl.paldic(-1) != "com" &&
                (ParticipioMasculinoSolo(seguent) ||
                 (ParticipioMasculino(seguent) &&
                  (HaAnteParticipioNombre() || (SujetoPluralAntes() && SigueComoVerbo())))))) {
      // a before a participle is haver's ha written as it sounds (la
      // temperatura a pujat -> ha pujat, ho a fet -> ho ha fet, avui a fet
      // fred -> ha fet), and so before de and an infinitive (algun alumne a
      // de prendre -> ha de);
      // com a before a participle says what a thing counts as (marcat com
      // a retingut).  An elided pronoun keeps its place before it (l'a fet
      // -> l'ha fet).  After a plural subject of beings it is han (els nens
      // a fet, les nenes a anat: han).
      const std::string pronombre = PronombreElidido(zungl.paltext(0));
      const std::string ha = SujetoPluralAntes() ? "han" : "ha";
      Proponer(0, 1, pronombre.empty() ? PonMayuscula(ha, VerMayuscula(zungl.paltext(0))) : pronombre + ha);
    }
  }
  if (zungl.sustfrcorr.empty()) FuturoPorInfinitivoConEm();
  return AvisoRegla("CoReA", mostrado);
}

bool AlAnteInfinitivo(long k) {
  return zungl.paldic(k) == "al" && zungl.optnformal != host::optpocformal && InfinitivoSolo(k + 1);
}

namespace {

// The contractions of "a", the articles each joins to it, and those
// articles' feminine.
struct ContraccionDeA {
  std::string_view contraccion, articulo, femenino;
};
constexpr ContraccionDeA kContraccionesDeA[] = {{"al", "el", "la"}, {"als", "els", "les"}};
static_assert(std::ranges::is_sorted(kContraccionesDeA, {}, &ContraccionDeA::contraccion));

// Every noun reading of `pal` is feminine (noia, mares), and it has one.
bool NombreFemenino(std::string_view pal) {
  bool nombre = false;
  for (const Lectura& l : Lecturas(pal)) {
    const int part = l.part & 255;
    if (part != host::PART_SUBS && part != host::PART_SUBSADJ) continue;
    if (l.flexio != host::FLX_FSIN && l.flexio != host::FLX_FPLU && l.flexio != host::FLX_FPLUALT) return false;
    nombre = true;
  }
  return nombre;
}

}  // namespace

namespace {

// The words before a verb that are its direct object (ho pensaré amb ell:
// together with him, not of him).
constexpr std::string_view kObjetoDirecto[] = {"el", "els", "ho", "la", "les"};
static_assert(std::ranges::is_sorted(kObjetoDirecto));
// The same attached to the verb, after it.
constexpr std::string_view kObjetoDirectoTras[] = {"'l", "'ls", "-ho", "-la", "-les", "-lo", "-los"};

// The verb before the cursor has its direct object in a weak pronoun
// already, before it, elided onto it, before its auxiliary or attached
// after it: the a after it brings where the object goes or to whom (l'he
// d'acompanyar al metge, la vaig acompanyar al metge, acompanya'l al
// metge), no object of its own.
bool ObjetoDebilDelVerbo() {
  const std::string verbo = host::LCase(zungl.paltext(-1));
  if (verbo.starts_with("l'") ||
      std::ranges::any_of(kObjetoDirectoTras, [&](std::string_view e) { return verbo.ends_with(e); }))
    return true;
  if (SignoOFin(-2)) return false;
  const long k = InList(zungl.paldic(-2), kPastAuxiliaries) ? -3 : -2;
  const std::string antes = host::LCase(TextoEn(k));
  return InList(antes, kObjetoDirecto) || antes.starts_with("l'");
}

// The word before is faltar of trobar a faltar, whose object is what one
// misses, a person as well (trobo a faltar el pare).
constexpr std::string_view kTrobar[] = {"trobar"};
bool TrasTrobarAFaltar() {
  return zungl.paldic(-1) == "faltar" && zungl.paldic(-2) == "a" && FormaDe(-3, kTrobar);
}

}  // namespace

bool CoReAl() {
  InicioRegla();
  if (AlAnteInfinitivo(0)) {
    Proponer(1, 2, PonMayuscula("en", zungl.infcomplact.tipoletra) + " " + zungl.paltext(1));
    return AvisoRegla("CoReAl");
  }
  // The "a" of a contraction after a verb whose object is a person, before
  // a noun of the class of beings, marks that object: estimo al meu pare ->
  // estimo el meu pare, vaig veure al metge -> veure el metge.  A masculine
  // noun with a feminine in -a may be a place or a thing (carrer, carrera;
  // port, porta: va matar al carrer), so the class alone tells.
  const std::string& p1 = zungl.paltext(-1);
  const auto art = std::ranges::find(kContraccionesDeA, zungl.paldic(0), &ContraccionDeA::contraccion);
  if (art == std::end(kContraccionesDeA) || SignoOFin(-1) || ReflexivoDelVerbo(-1) || ObjetoDebilDelVerbo() ||
      !SerDesde(1, NombreDeClaseDeSer) ||
      !(EsVerboVc1(zungl.paldic(-1)) || EsVerboVc1n(zungl.paldic(-1)) || TrasTrobarAFaltar()))
    return AvisoRegla("CoReAl");
  // The article takes the gender of a feminine noun right after it (vaig
  // veure al noia: veure la noia), which the contraction did not agree with.
  const std::string_view articulo = NombreFemenino(zungl.paldic(1)) ? art->femenino : art->articulo;
  Proponer(0, 2, p1 + " " + PonMayuscula(articulo, zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReAl", p1 + " " + zungl.paltext(0));
}

namespace {

// The word before is an adjective or a participle, whose complement "amb"
// and an infinitive are (les opcions relacionades amb obtenir, content amb
// anar-hi).
bool TrasAdjetivo() {
  const std::string& antes = zungl.paldic(-1);
  return TieneLectura(antes, host::PART_ADJ) || EsParticipio(antes);
}

// The words that close the complement of amb right after it (amb menjar ni
// beguda, amb sopar per a tots): an infinitive there that is also a noun has
// no object nor complement of its own, and is the noun.
constexpr std::string_view kCierranComplemento[] = {"a", "amb", "de", "i", "ni", "o", "per", "que"};
static_assert(std::ranges::is_sorted(kCierranComplemento));

// The word after amb is an infinitive that is also a noun (menjar, sopar),
// standing alone as the complement: entrar amb menjar is with food.
bool InfinitivoNombreSolo() {
  if (!TieneLectura(zungl.paldic(1), host::PART_SUBS)) return false;
  if (zungl.paltext(1).find_first_of("-'") != std::string::npos) return false;  // amb dinar-hi
  return SignoOFin(2) || InList(zungl.paldic(2), kCierranComplemento);
}

}  // namespace

namespace {

// The inflections of a noun that each definite article but el agrees with.
// el is left out: after a noun el que is also the neuter "what" (d'acord amb
// el que dius, perdó pel que et vaig dir).
struct ArticuloDeRelativo {
  std::string_view articulo;
  int flexio, flexio_alt;
};
constexpr ArticuloDeRelativo kArticulosDeRelativo[] = {
    {"els", host::FLX_MPLU, host::FLX_MPLUALT},
    {"la", host::FLX_FSIN, host::FLX_FSIN},
    {"les", host::FLX_FPLU, host::FLX_FPLUALT},
};
static_assert(std::ranges::is_sorted(kArticulosDeRelativo, {}, &ArticuloDeRelativo::articulo));

// The preposition at the cursor, the article and que after it, after a noun
// the article agrees with: a relative whose antecedent is that noun, which
// takes el qual after a preposition (la raó per la que: per la qual).
bool RelativoConArticuloTrasNombre() {
  if (zungl.paldic(2) != "que") return false;
  // gràcies per: thanks for what follows, whatever its gender (gràcies per
  // les que em vas enviar, the ones sent).
  if (zungl.paldic(-1) == "gràcies") return false;
  const auto art = std::ranges::find(kArticulosDeRelativo, zungl.paldic(1), &ArticuloDeRelativo::articulo);
  if (art == std::end(kArticulosDeRelativo) || !NombreAntes()) return false;
  return std::ranges::any_of(Lecturas(zungl.paldic(-1)), [&](const Lectura& r) {
    return (r.part & 255) == host::PART_SUBS && (r.flexio == art->flexio || r.flexio == art->flexio_alt);
  });
}

// The run preposition, article, que with el qual in place of el que, as
// written but for the relative.
void ProponerQual() {
  Proponer(2, 3, zungl.paltext(0) + " " + zungl.paltext(1) + " " + late.TrDameQual(zungl.paldic(1)));
}

// The strong pronouns, of persons and the neuter ones, that pensar takes
// with en as what one thinks of (penso en tu, no hi pensis, en això); not
// aquell and aquella, determiners too (pensar amb aquella eina).
constexpr std::string_view kPronombresFuertes[] = {"això", "allò",      "ell", "ella",      "elles", "ells",
                                                   "mi",   "nosaltres", "tu",  "vosaltres", "vostè", "vostès"};
static_assert(std::ranges::is_sorted(kPronombresFuertes));
constexpr std::string_view kPensar[] = {"pensar"};
// The verbs that take en before a strong pronoun, what one thinks of or
// trusts, where amb is the preposition of company (penso amb tu, confio amb
// tu: en tu).
constexpr std::string_view kVerbosConEn[] = {"confiar", "pensar"};
static_assert(std::ranges::is_sorted(kVerbosConEn));

// amb after a form of pensar or confiar, before a strong pronoun that is
// what one thinks of or trusts (penso amb tu: penso en tu; confio amb ells:
// en ells), with no object of its own before the verb nor attached to it
// (ho pensarem amb ells, pensar-ho amb tu).
bool PensarAmbPronombre() {
  if (!FormaDe(-1, kVerbosConEn) || !host::InList(zungl.paldic(1), kPronombresFuertes)) return false;
  if (host::InListLowered(zungl.paltext(-2), kObjetoDirecto)) return false;
  return zungl.paltext(-1).find_first_of("-'") == std::string::npos;
}

}  // namespace

bool CoReAmb() {
  InicioRegla();
  const std::string& seguent = zungl.paldic(1);
  if (!EnTraduccion() && PensarAmbPronombre()) {
    Proponer(0, 1, PonMayuscula("en", VerMayuscula(zungl.paltext(0))));
    return AvisoRegla("CoReAmb");
  }
  const bool nombre = NombreODetAntes();
  if (!EnTraduccion() && RelativoConArticuloTrasNombre()) {
    ProponerQual();  // la noia amb la que parlava: amb la qual
    return AvisoRegla("CoReAmb");
  }
  if (nombre && InList(seguent, kArticulosDefinidos) && zungl.paldic(2) == "que") return SI;  // amb el que
  if (host::EqualIgnoringCase(zungl.paltext(-1), "d'acord") && seguent == "que") {
    Proponer(1, 2, "que");  // d'acord amb que ho facis: d'acord que, no relative of an acord
  } else if (nombre && seguent == "que") {
    Proponer(1, 2, "amb què");
  } else if ((Clase(seguent) & 255) == host::PART_VERB && !TrasAdjetivo() && !InfinitivoNombreSolo() &&
             !host::LCase(zungl.paltext(1)).starts_with("l'")) {
    Proponer(0, 1, "a");  // amb anar; not amb l'esmorzar, the noun after its article
  } else if (seguent == "que" && QueInterrogativo()) {
    Proponer(1, 2, "amb què");  // amb que escrius?, no tinc amb que escriure
  } else if (seguent == "que" && zungl.paldic(-1) != "prou") {
    Proponer(1, 2, "que");
  }
  return AvisoRegla("CoReAmb");
}

namespace {

// The most weak pronouns that stand before the verb of a relative clause
// (me'n, et, li ho).
constexpr long kPronombresAntesDelVerbo = 2;

// The form `forma` (a verb form or an auxiliary of the periphrastic past)
// reads in no third person: its subject is the one who speaks or is spoken
// to, and no relative before it can be (del que parlem; not del que parla,
// of the one who speaks, nor parlava, first and third).
bool SinTerceraPersona(std::string_view forma) {
  const auto tercera = [](std::string_view personas) { return personas.find_first_of("36") != std::string_view::npos; };
  const auto aux = std::ranges::lower_bound(kAuxiliaresConPersona, forma, {}, &AuxiliarConPersona::forma);
  if (aux != std::end(kAuxiliaresConPersona) && aux->forma == forma) return !tercera(aux->personas);
  VbLecturas l;
  if (forma.empty() || CoAnalizaVb(zungl.tbvbmodval, forma, l) == NO) return false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string persona = PersonaSimple(l.pers[i]);
    if (persona.empty() || tercera(persona.substr(persona.size() - 1))) return false;
  }
  return true;
}

// The contractions of "de" with an article.
constexpr std::string_view kDeConArticulo[] = {"del", "dels"};

// The word `k` places from the cursor is a "de" of its own after the verb
// before it: de, del, dels, or elided (parla de tu, es tracta d'un error).
bool DeDelVerbo(long k) {
  if (SignoOFin(k)) return false;
  return PalabraDic(k) == "de" || InList(PalabraDic(k), kDeConArticulo) ||
         host::LCase(zungen::PalabraEnLista(k)).starts_with("d'");
}

// The relative clause that begins `k` places from the cursor has for its
// verb one that takes its complement with "de" (VerboDeRelativo), after its
// weak pronouns (et parlava), or the infinitive of such a verb after an
// auxiliary of the periphrastic past (vam parlar, et vaig parlar), and no
// "de" of its own after it (parlava de tu, es tracta d'un error): the "de"
// before the relative is that verb's.  `sin_tercera` asks besides that the verb or its auxiliary
// be of no third person (SinTerceraPersona).
bool ClausulaConVerboDeDe(long k, bool sin_tercera) {
  for (long n = 0; n < kPronombresAntesDelVerbo && !SignoOFin(k) && PronombreDebil(PalabraDic(k)); ++n) ++k;
  if (SignoOFin(k) || (sin_tercera && !SinTerceraPersona(PalabraDic(k)))) return false;
  if (InList(PalabraDic(k), kPastAuxiliaries)) {
    ++k;
    if (SignoOFin(k) || late.TrVerTipoVbVal(PalabraDic(k), 0, "", "", "", NO, host::VB_GR4_MASK,
                                            host::VB_GR4 * host::VB_OP2, host::TIPOVB_NORMAL) == NO)
      return false;
  } else {
    zungen::ByRef celda;
    celda.a({"", 0, 0, 0, ""});
    if (!VerboDeRelativo(PalabraDic(k), celda)) return false;
  }
  return !DeDelVerbo(k + 1);
}

// The contractions of "de" and an article before a relative, and the
// inflections of the noun each agrees with (del: a masculine singular;
// dels: a masculine plural).
struct ContraccionDeRelativo {
  std::string_view contraccion, articulo;
  int flexio, flexio_alt;
};
constexpr ContraccionDeRelativo kContraccionesDeRelativo[] = {
    {"del", "el", host::FLX_MSIN, host::FLX_MSIN},
    {"dels", "els", host::FLX_MPLU, host::FLX_MPLUALT},
};
static_assert(std::ranges::is_sorted(kContraccionesDeRelativo, {}, &ContraccionDeRelativo::contraccion));

}  // namespace

bool CoReDel() {
  InicioRegla();
  if (EnTraduccion() || zungl.paldic(1) != "que" || !NombreAntes() || !NombreDeSer(zungl.paldic(-1))) return SI;
  const auto c = std::ranges::find(kContraccionesDeRelativo, zungl.paldic(0), &ContraccionDeRelativo::contraccion);
  if (c == std::end(kContraccionesDeRelativo)) return SI;
  const bool concuerda = std::ranges::any_of(Lecturas(zungl.paldic(-1)), [&](const Lectura& r) {
    return (r.part & 255) == host::PART_SUBS && (r.flexio == c->flexio || r.flexio == c->flexio_alt);
  });
  if (!concuerda || !ClausulaConVerboDeDe(2, true)) return SI;
  Proponer(1, 2, zungl.paltext(0) + " " + late.TrDameQual(c->articulo));  // el noi del que et vaig parlar
  return AvisoRegla("CoReDel");
}

namespace {

// Nouns of a fact, a belief, a feeling or a chance, which open the clause
// that tells it far more often than a relative tells of them: "de que" after
// them is the clause's que (tinc la sensació de que parla massa: la sensació
// que parla; el fet de que viu sol: el fet que viu sol), not the relative
// de què.
constexpr std::string_view kNombresDeClausula[] = {
    "certesa",   "convenciment", "convicció",    "esperança", "fet",       "impressió", "por",
    "possibilitat", "probabilitat", "risc",      "seguretat", "sensació",  "sospita",   "temor"};
static_assert(std::ranges::is_sorted(kNombresDeClausula));

}  // namespace

namespace {

// The words that make pensar de an opinion asked or told, not a thing meant
// (què penses de viure aquí?, com pensa de fer-ho, què en penses, de
// marxar?).
constexpr std::string_view kPensarDeOpinion[] = {"com", "en", "que", "què"};
static_assert(std::ranges::is_sorted(kPensarDeOpinion));

// de after a form of pensar before an infinitive: what one means to do,
// which pensar takes bare (penso de canviar de feina: penso canviar), when
// the clause up to it asks or tells no opinion of it.
bool PensarDeInfinitivo() {
  // Every form of pensar starts so: the text is asked before the verb.
  if (SignoOFin(-1) || SignoOFin(1) || !host::LCase(TextoEn(-1)).starts_with("pens") || !FormaDe(-1, kPensar))
    return false;
  if (zungl.paltext(-1).find_first_of("-'") != std::string::npos) return false;  // pensar-hi, n'he pensat
  if (late.TrEsVbValInf(PalabraDic(1)) != SI) return false;
  for (long j = -2; !SignoOFin(j); --j)
    if (InList(host::LCase(TextoEn(j)), kPensarDeOpinion) || host::LCase(TextoEn(j)).starts_with("n'")) return false;
  return true;
}

}  // namespace

bool CoReDe() {
  InicioRegla();
  if (!EnTraduccion() && PensarDeInfinitivo()) {
    Proponer(0, 2, zungl.paltext(-1));
    return AvisoRegla("CoReDe");
  }
  // de, the article and que after a noun the article agrees with, before a
  // clause whose verb takes that de: the relative, el qual (la noia de la
  // que et vaig parlar: de la qual; not una mica de la que vas fer).
  if (!EnTraduccion() && RelativoConArticuloTrasNombre() && ClausulaConVerboDeDe(3, true)) {
    ProponerQual();
    return AvisoRegla("CoReDe");
  }
  // Else only "de que" is looked at (de la que, the one that: una mica de la
  // que vas fer).
  if (zungl.paldic(1) != "que") return SI;
  if (NombreODetAntes() && !InList(zungl.paldic(-1), kNombresDeClausula) && ClausulaConVerboDeDe(2, false)) {
    Proponer(1, 2, "de què");  // la manera de que parlava, el cotxe de que et parlava
  } else if (QueInterrogativo()) {
    Proponer(1, 2, "de què");  // de que parles?, no sé de que parles, idea de que fer
  } else {
    Proponer(1, 2, "que");  // segur de que vindrà
  }
  return AvisoRegla("CoReDe");
}

bool CoReDarrereEtc() {
  InicioRegla();
  if (!NombreAntes()) return SI;
  const std::string& p0 = zungl.paldic(0);
  const std::string& p1 = zungl.paldic(1);
  const std::string& p2 = zungl.paldic(2);
  if (InList(p1, kArticulosDefinidos) && p2 == "que") {
    Proponer(2, 3, p0 + " " + p1 + " " + late.TrDameQual(p1));  // darrere la qual
  } else if (p1 == "de" && InList(p2, kArticulosDefinidos) && host::LCase(zungen::PalabraEnLista(3)) == "que") {
    Proponer(3, 4, p0 + " " + p1 + " " + p2 + " " + late.TrDameQual(p2));  // després de les quals
  }
  return AvisoRegla("CoReDarrereEtc");
}

bool CoReDavant() {
  InicioRegla();
  const std::string& p1 = zungl.paldic(1);
  if (NombreAntes() && InList(p1, kArticulosDefinidos) && zungl.paldic(2) == "que")
    Proponer(2, 3, "davant " + p1 + " " + late.TrDameQual(p1));
  return AvisoRegla("CoReDavant");
}

namespace {

constexpr std::string_view kSaber[] = {"saber"};
// The verbs whose wish to know a question follows (vull saber per què,
// m'agradaria saber per què).
constexpr std::string_view kVerbosDeDeseoDeSaber[] = {"agradar", "voler"};
static_assert(std::ranges::is_sorted(kVerbosDeDeseoDeSaber));

// The current perquè asks why, in a question put as the object of saber:
// after no and a form of saber with no object of its own (no sé perquè no
// ha vingut: per què; not no ho sé perquè no hi era, the cause), or after
// the infinitive saber that a wish governs (vull saber perquè).
bool PreguntaDeSaber() {
  if (SignoOFin(-1) || SignoOFin(-2) || !FormaDe(-1, kSaber)) return false;
  if (PalabraDic(-1) == "saber") return FormaDe(-2, kVerbosDeDeseoDeSaber);
  return PalabraDic(-2) == "no";
}

}  // namespace

bool PerquePregunta() {
  // The question may be the word alone (Perquè?).
  const bool sola = SignoOFin(-1) && SignoOFin(1) && zungen::Palabra(1).find('?') != std::string::npos;
  return sola || AbrePregunta() || PreguntaDeSaber();
}

bool CoRePerque() {
  InicioRegla();
  if (PerquePregunta()) Proponer(0, 1, PonMayuscula("per què", VerMayuscula(zungl.paltext(0))));
  return AvisoRegla("CoRePerque");
}

namespace {

// The forms of ser of the indicative and the conditional, after which per
// and a person closing the clause tell whom a thing is meant for (és per a
// tu); the subjunctive tells a cause (si no fos per tu).
constexpr std::string_view kFormasDeSer[] = {"era", "eren", "seran", "seria", "serien", "serà", "són", "és"};
static_assert(std::ranges::is_sorted(kFormasDeSer));

// per after a form of ser, before a strong pronoun of a person that closes
// the clause: the one a thing is meant for, which takes per a (aquest regal
// és per tu: per a tu).  So before la or les and a noun of a person,
// perhaps after a possessive (aquest regal és per la mare, per la meva
// germana).  Not si, of per si (in case), nor a pronoun before que, which
// makes it the cause a cleft sentence stresses (és per tu que ho faig), nor
// after the si of a condition (si no és per tu, no ho sé).
bool PerDeDestinatario() {
  if (SignoOFin(-1) || SignoOFin(1) || !InList(PalabraDic(-1), kFormasDeSer)) return false;
  if (PalabraDic(-2) == "si" || (PalabraDic(-2) == "no" && PalabraDic(-3) == "si")) return false;
  const std::string persona = PalabraDic(1);
  if (SignoOFin(2)) return persona != "si" && InList(persona, kPronombresPersonalesFuertes);
  if (persona != "la" && persona != "les") return false;
  const long k = InList(PalabraDic(2), kPosesivos) ? 3 : 2;
  return !SignoOFin(k) && SignoOFin(k + 1) && TextoEn(k) == PalabraDic(k) && InList(PalabraDic(k), kNombresDePersona);
}

// The nouns of a thing given or sent, after which per before its receiver
// is per a (un regal per a la meva germana, una nota per a la mestra).
constexpr std::string_view kCosasDadas[] = {"carta",   "cartes",   "nota",  "notes",
                                            "obsequi", "obsequis", "regal", "regals"};
static_assert(std::ranges::is_sorted(kCosasDadas));

// per after a noun of a thing given, before the one it is meant for: a
// strong pronoun of a person, a possessive, alone or after its article, or
// a noun of a person after la or l' (un regal per tu, un regal per la meva
// germana, una nota per la mestra, una carta per l'avi: per a).  Before
// anything else per may tell a time (un regal per Nadal, regals per la festa
// major).  After es, nota is the verb (es nota per la cara).
bool PerDeRegalo() {
  if (SignoOFin(-1) || SignoOFin(1) || !InList(PalabraDic(-1), kCosasDadas)) return false;
  if (PalabraDic(-2) == "es") return false;
  const std::string siguiente = PalabraDic(1);
  if (siguiente != "si" && InList(siguiente, kPronombresPersonalesFuertes)) return true;
  if (const std::string escrito = host::LCase(TextoEn(1)); escrito.starts_with("l'"))
    return InList(escrito.substr(2), kNombresDePersona);
  // per el and per els are pel and pels, which the contractions report.
  if (siguiente == "el" || siguiente == "els") return false;
  const long k = siguiente == "la" || siguiente == "les" ? 2 : 1;
  if (SignoOFin(k)) return false;
  return InList(PalabraDic(k), kPosesivos) || (siguiente == "la" && InList(PalabraDic(k), kNombresDePersona));
}

// The nouns of a thing one gets or makes ready for an occasion (unes
// sabates per a la boda, un vestit per a l'entrevista).
constexpr std::string_view kCosasDeOcasion[] = {"camisa", "camises", "corbata", "llibre",  "llibres", "maleta",
                                                "pastís", "roba",    "sabates", "vestit",  "vestits"};
static_assert(std::ranges::is_sorted(kCosasDeOcasion));
// The occasions such a thing is meant for, of a person's life rather than
// the calendar's (not Nadal, nor la festa major, which tell a time).
constexpr std::string_view kOcasiones[] = {"bateig",   "boda",   "casament", "comunió", "entrevista",
                                           "examen",   "excursió", "sopar",  "viatge"};
static_assert(std::ranges::is_sorted(kOcasiones));

// per after the noun of a thing given or got ready, perhaps with an
// adjective of its own, before the occasion it is meant for, after la or l'
// and perhaps a possessive (unes sabates noves per la boda, un vestit per
// l'entrevista, un regal per la seva boda: per a).
bool PerDeOcasion() {
  if (SignoOFin(-1) || SignoOFin(1)) return false;
  const auto cosa = [](long k) { return InList(PalabraDic(k), kCosasDeOcasion) || InList(PalabraDic(k), kCosasDadas); };
  if (!cosa(-1) && (SignoOFin(-2) || !cosa(-2) || !TieneLectura(PalabraDic(-1), host::PART_ADJ))) return false;
  if (const std::string escrito = host::LCase(TextoEn(1)); escrito.starts_with("l'"))
    return InList(escrito.substr(2), kOcasiones);
  if (PalabraDic(1) != "la") return false;
  const long k = InList(PalabraDic(2), kPosesivos) ? 3 : 2;
  return !SignoOFin(k) && TextoEn(k) == PalabraDic(k) && InList(PalabraDic(k), kOcasiones);
}

constexpr std::string_view kNecessitar[] = {"necessitar"};
// The most words of the object between necessitar and per (el cotxe nou).
constexpr long kPalabrasDeLoNecesitado = 3;

// per after a form of necessitar and the thing needed, its object, before
// the use it is needed for: a noun after la, les or l', perhaps after a
// possessive (el necessito per la feina, necessito diners per la meva
// casa: per a).  Not past a verb of its own between (necessito anar per la
// platja), nor after pel and pels, which the contractions report.
bool PerDeNecesidad() {
  if (SignoOFin(1)) return false;
  // Every form of necessitar starts so: the text is asked first.
  long verbo = 0;
  for (long j = -1; j >= -1 - kPalabrasDeLoNecesitado && !SignoOFin(j) && verbo == 0; --j)
    if (host::LCase(TextoEn(j)).starts_with("necessit")) verbo = j;
  if (verbo == 0 || !FormaDe(verbo, kNecessitar)) return false;
  const std::string escrito = host::LCase(TextoEn(1));
  long k = 2;
  if (escrito.starts_with("l'")) k = 1;
  else if (escrito != "la" && escrito != "les") return false;
  if (k == 2 && InList(PalabraDic(2), kPosesivos)) k = 3;
  if (SignoOFin(k) || !TieneLectura(PalabraDic(k), host::PART_SUBS)) return false;
  for (long j = -1; j > verbo; --j)
    if (EsFormaVerbal(PalabraDic(j)) && !TieneLectura(PalabraDic(j), host::PART_SUBS)) return false;
  return true;
}

// per before tothom closing the clause, after a noun or a form of ser:
// the ones a thing is meant for, which take per a (hi haurà begudes per
// tothom, hi ha feina per tothom, l'entrada és per tothom: per a tothom).
// After a verb tothom is the cause (ho faig per tothom, of faig, a tree
// too), and after a participle of a verb before it the agent or the cause
// (és conegut per tothom, ho he fet per tothom); a participle that is a
// noun after no verb but the existential hi haver names the thing (hi
// haurà begudes per tothom).
bool PerDeTothom() {
  if (SignoOFin(-1) || SignoOFin(1) || !SignoOFin(2) || PalabraDic(1) != "tothom") return false;
  if (InList(PalabraDic(-1), kFormasDeSer)) return true;
  const std::string antes = PalabraDic(-1);
  if (!TieneLectura(antes, host::PART_SUBS)) return false;
  if (!EsFormaVerbal(antes)) return true;
  if (!EsParticipio(antes) || SignoOFin(-2)) return false;
  return !EsFormaVerbal(PalabraDic(-2)) || (!SignoOFin(-3) && PalabraDic(-3) == "hi" && FormaDe(-2, kHaver));
}

}  // namespace

namespace {

// The verbs of knowing, asking and wondering, whose object may be a
// question of why with its verb in the subjunctive (no entenc per què hagi
// marxat).
constexpr std::string_view kVerbosDePregunta[] = {"comprendre", "demanar",  "dubtar",   "entendre", "ignorar",
                                                  "imaginar",   "importar", "preguntar", "saber"};
static_assert(std::ranges::is_sorted(kVerbosDePregunta));

// The tenses of the subjunctive, present and imperfect.
constexpr std::string_view kSubjuntivos[] = {"FIS", "PIS", "PRS"};

// The nouns of a reason, after which per què is the relative of the reason
// (cap raó per què ho facis).
constexpr std::string_view kNombresDeRazon[] = {"causa", "causes", "motiu", "motius", "raons", "raó"};
static_assert(std::ranges::is_sorted(kNombresDeRazon));

// "per què" at the cursor within a clause that asks nothing, before its verb
// in the subjunctive alone (past no and the weak pronouns): the purpose,
// perquè written apart with the accent of the question (t'ho dic per què ho
// sàpigues).  Not after a verb of knowing or asking in its sentence, nor
// after a noun of a reason.
bool PerQueDeFinalidad() {
  if (SignoOFin(-1) || SignoOFin(1) || zungl.paldic(1) != "què" || InList(zungl.paldic(-1), kNombresDeRazon))
    return false;
  long k = 2;
  while (k < 6 && !SignoOFin(k) && (PalabraDic(k) == "no" || PronombreDebil(PalabraDic(k)))) ++k;
  if (SignoOFin(k)) return false;
  // Past the words next to the cursor a pronoun elided before the verb is
  // still on it (t'enfadessis).
  std::string verbo = PalabraDic(k);
  if (verbo.size() > 2 && verbo[1] == '\'') verbo.erase(0, 2);
  if (EsClase(verbo, host::PART_SUBS)) return false;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, verbo, l) == NO) return false;
  // The imperative that the subjunctive spells (sàpigues) is none after it.
  bool subjuntivo = false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string pers = host::UCase(l.pers[i]);
    if (std::ranges::any_of(kSubjuntivos, [&](std::string_view t) { return pers.starts_with(t); }))
      subjuntivo = true;
    else if (!pers.starts_with(host::VB_IMP))
      return false;
  }
  if (!subjuntivo) return false;
  for (long j = -1; j >= -kLargoPregunta && !SignoOFin(j); --j)
    if (FormaDe(j, kVerbosDePregunta)) return false;
  for (long j = k + 1; j <= kLargoPregunta; ++j) {
    if (!SignoOFin(j)) continue;
    const std::string signo = zungen::Palabra(j);
    if (signo.find('?') != std::string::npos) return false;
    if (signo.empty() || signo.find_first_of(".;:!") != std::string::npos) return true;
  }
  return false;
}

}  // namespace

bool CoRePer() {
  InicioRegla();
  if (EnTraduccion()) return SI;
  if (PerQueDeFinalidad()) {
    Proponer(1, 2, PonMayuscula("perquè", zungl.infcomplact.tipoletra));  // ho dic per què ho sàpigues
    return AvisoRegla("CoRePer");
  }
  if (PerDeDestinatario() || PerDeRegalo() || PerDeOcasion() || PerDeTothom() || PerDeNecesidad())
    Proponer(0, 1, PonMayuscula("per a", zungl.infcomplact.tipoletra));  // és per tu: per a tu
  else if (host::EqualIgnoringCase(zungl.paltext(1), "suposat"))
    Proponer(1, 2, PonMayuscula("per descomptat", zungl.infcomplact.tipoletra));  // per suposat
  else if (RelativoConArticuloTrasNombre())
    ProponerQual();  // la raó per la que: per la qual
  return AvisoRegla("CoRePer");
}

namespace {

// "a" with each definite article, as it is written before a consonant: al
// parc, a la cuina.
struct AConArticulo {
  std::string_view articulo, con_a;
};
constexpr AConArticulo kAConArticulo[] = {{"el", "al"}, {"els", "als"}, {"la", "a la"}, {"les", "a les"}};
static_assert(std::ranges::is_sorted(kAConArticulo, {}, &AConArticulo::articulo));

// The subjects a lesson is of, which make classe de the room where it is
// given, a place (en la classe de dibuix: a la classe), not a kind (en la
// classe de caràcter).
constexpr std::string_view kMateriasDeClase[] = {
    "alemany",    "anglès",   "biologia", "cant",     "castellà",     "català",  "ciències", "dansa",
    "dibuix",     "filosofia", "francès", "física",   "geografia",    "gimnàstica", "guitarra", "història",
    "informàtica", "ioga",    "italià",   "literatura", "llatí",      "matemàtiques", "música", "natació",
    "piano",      "pintura",  "plàstica", "química",  "religió",      "teatre",  "tecnologia", "violí"};
static_assert(std::ranges::is_sorted(kMateriasDeClase));

// Nouns of place with senses of no place: the field of a science, a kind,
// a walk along something.  With a complement of de or per that names no
// place (en el camp de la medicina, en la classe de caràcter, en el passeig
// per revisions) they take those senses, and keep "en"; a place or a name
// there keeps the place (en el camp de Montjuïc: al camp).  The field of a
// science names it with its article: a noun alone after camp de is what the
// ground is for (en el camp de futbol: al camp).
struct LugarConOtroSentido {
  std::string_view nombre;
  bool con_articulo;  // the complement's noun has its article
  // The complements without an article that keep the place.
  std::span<const std::string_view> de_lugar;
};
constexpr LugarConOtroSentido kLugaresConOtroSentido[] = {
    {"camp", true, {}}, {"classe", false, kMateriasDeClase}, {"passeig", false, {}}};
static_assert(std::ranges::is_sorted(kLugaresConOtroSentido, {}, &LugarConOtroSentido::nombre));
// The prepositions that open such a complement, alone or with the article.
constexpr std::string_view kPreposicionesDeComplemento[] = {"de", "del", "dels", "pel", "pels", "per"};
static_assert(std::ranges::is_sorted(kPreposicionesDeComplemento));

bool EsLugar(std::string_view pal) {
  return std::ranges::any_of(Lecturas(pal), [](const Lectura& l) { return (l.part & 0x100) != 0; });
}

// The noun of place `nombre` places from the cursor is one of
// kLugaresConOtroSentido before a complement of de or per whose noun names
// no place and is no name.
bool LugarEnOtroSentido(long nombre) {
  const std::string lugar = PalabraDic(nombre);
  const auto l = std::ranges::lower_bound(kLugaresConOtroSentido, lugar, {}, &LugarConOtroSentido::nombre);
  if (l == std::end(kLugaresConOtroSentido) || l->nombre != lugar) return false;
  const std::string prep = host::LCase(zungen::PalabraEnLista(nombre + 1));
  long k = nombre + 2;
  std::string escrito = zungen::Palabra(k);
  if (prep.starts_with("d'") && prep.size() > 2) {  // en la classe d'objecte
    escrito = zungen::Palabra(nombre + 1).substr(2);
    k = nombre + 1;
  } else if (!InList(prep, kPreposicionesDeComplemento)) {
    return false;
  }
  std::string pal = host::LCase(escrito);
  bool articulo = prep == "del" || prep == "dels" || prep == "pel" || prep == "pels";
  if (InList(pal, kArticulosDefinidos)) {
    escrito = zungen::Palabra(++k);
    pal = host::LCase(escrito);
    articulo = true;
  } else if (pal.starts_with("l'") && pal.size() > 2) {
    escrito = escrito.substr(2);
    pal = pal.substr(2);
    articulo = true;
  }
  if (escrito.empty() || host::LCaseChar(escrito.front()) != escrito.front()) return false;
  if (!articulo && InList(pal, l->de_lugar)) return false;
  return (articulo || !l->con_articulo) && !EsLugar(pal);
}

// The adjectives that stand between an article and its noun, which leave
// the noun after them to name the place (en la segona meitat, en el primer
// pis, en el quart pis, en l'últim pis, en la mateixa sala), and so do the
// possessives (en el vostre centre, en la meva habitació).
constexpr std::string_view kAdjetivosAntesDeNombre[] = {
    "altra",   "altre",    "altres",   "cinquena", "cinquè",  "mateix",  "mateixa", "mateixes", "mateixos",
    "nou",     "nous",     "nova",     "noves",   "primer",   "primera", "primeres", "primers", "proper",
    "propera", "properes", "propers",  "quart",   "quarta",   "segon",   "segona",  "segones",  "segons",
    "tercer",  "tercera",  "terceres", "tercers", "últim",    "última",  "últimes", "últims"};
static_assert(std::ranges::is_sorted(kAdjetivosAntesDeNombre));

// The word is one of kAdjetivosAntesDeNombre or a possessive.
bool AntesDelNombreDeLugar(std::string_view pal) {
  return InList(pal, kAdjetivosAntesDeNombre) || InList(pal, kPosesivos);
}

// The noun `nombre` places from the cursor, after one of
// kAdjetivosAntesDeNombre, names a place where something is or happens, in
// that sense (LugarEnOtroSentido).
bool LugarTrasAdjetivo(long nombre) {
  if (SignoOFin(nombre)) return false;
  const std::string siguiente = host::LCase(zungen::PalabraEnLista(nombre + 1));
  if (late.TrPartValSubsAdj(PalabraDic(nombre), PalabraDic(nombre - 1), siguiente, 0).part != host::PART_SUBSPREPA)
    return false;
  return !LugarEnOtroSentido(nombre);
}

// The words that replace the current "en" and the definite article after it
// when the article's noun is a place where something is or happens, which
// Catalan says with "a" (jugaven en el parc -> al parc, en la cuina -> a la
// cuina, en l'escola -> a l'escola): the noun's class as its neighbours
// decide it is PART_SUBSPREPA, as translation from Spanish reads it.  ""
// when the word after "en" is no such article and place.
std::string AnteLugarConArticulo() {
  const std::string art = host::LCase(zungl.paltext(1));
  if (art.starts_with("l'")) {
    const std::string& lugar = zungl.paldic(1);
    if (AntesDelNombreDeLugar(lugar)) {
      if (!LugarTrasAdjetivo(2)) return "";  // en l'últim pis
    } else {
      if (late.TrPartValSubsAdj(lugar, "l'", zungl.paldic(2), 0).part != host::PART_SUBSPREPA) return "";
      if (LugarEnOtroSentido(1)) return "";
    }
    return PonMayuscula("a", zungl.infcomplact.tipoletra) + " " + zungl.paltext(1);
  }
  const auto a = std::ranges::find(kAConArticulo, art, &AConArticulo::articulo);
  if (a == std::end(kAConArticulo) || SignoOFin(2)) return "";
  if (AntesDelNombreDeLugar(zungl.paldic(2))) {
    if (!LugarTrasAdjetivo(3)) return "";  // en la segona meitat, en la meva casa
  } else {
    if (late.TrPartValSubsAdj(zungl.paldic(2), art, host::LCase(zungen::Palabra(3)), 0).part != host::PART_SUBSPREPA)
      return "";
    if (LugarEnOtroSentido(2)) return "";
  }
  return PonMayuscula(std::string(a->con_a), zungl.infcomplact.tipoletra);
}

// The adjectives and nouns that govern "en": the article after it opens
// what they are of, which names no place (expert en la cuina, interessat en
// la pintura, línies consistents en les línies d'un fitxer, la fe en el
// parlament, la inversió en el lavabo, l'interès en la cuina catalana).
constexpr std::string_view kRigenEnSinSerVerbo[] = {
    "confiança",    "consistent",   "consistents", "especialista", "especialistes", "especialització",
    "experiència",  "experiències", "expert",      "experta",      "expertes",      "experts",
    "fe",           "interessada",  "interessades", "interessat",  "interessats",   "interès",
    "inversions",   "inversió",     "participació"};
static_assert(std::ranges::is_sorted(kRigenEnSinSerVerbo));

// The adverbs of quantity that say how long a thing takes (triga molt, va
// tardar massa).
constexpr std::string_view kCuantiasDeTiempo[] = {"bastant", "força", "gaire", "massa", "molt", "poc", "tant"};
static_assert(std::ranges::is_sorted(kCuantiasDeTiempo));

// The verbs of the time a thing takes, which say what is done after it with
// "a" and an infinitive (va trigar a venir).
constexpr std::string_view kVerbosDeTardanza[] = {"tardar", "trigar"};
static_assert(std::ranges::is_sorted(kVerbosDeTardanza));

// The words before the current "en" say how long one of kVerbosDeTardanza
// takes, right after it: an adverb of quantity (triga molt en venir) or a
// noun of time after its number or determiner (va trigar dues hores en
// venir, una estona).
bool TiempoTrasTardanza() {
  long verbo = 0;
  if (InList(zungl.paldic(-1), kCuantiasDeTiempo)) {
    verbo = -2;
  } else if (InList(zungl.paldic(-1), kTimeNouns)) {
    verbo = -3;
  } else {
    return false;
  }
  for (long j = -1; j >= verbo; --j)
    if (SignoOFin(j)) return false;
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  if (late.TrEsVbVal(PalabraDic(verbo), celda) != SI) return false;
  return InList(celda.Unpack<5>()[4].TextOr(), kVerbosDeTardanza);
}

// The months, the seasons and the parts of the day, which Catalan dates
// with a and the article (a l'agost, al gener, a l'estiu, a la tarda), each
// with its article; and whether en alone before it stands for them (en
// agost, en estiu; not en nit).  mes only before de (al mes de juliol).
struct Periodo {
  std::string_view nombre, articulo;
  bool sin_articulo;
};
constexpr Periodo kPeriodos[] = {
    {"abril", "l'", true},     {"agost", "l'", true},   {"desembre", "el", true}, {"estiu", "l'", true},
    {"febrer", "el", true},    {"gener", "el", true},   {"hivern", "l'", true},   {"juliol", "el", true},
    {"juny", "el", true},      {"maig", "el", true},    {"març", "el", true},     {"matinada", "la", false},
    {"matí", "el", false},     {"mes", "el", false},    {"migdia", "el", false},  {"nit", "la", false},
    {"novembre", "el", true},  {"octubre", "l'", true}, {"primavera", "la", true}, {"setembre", "el", true},
    {"tarda", "la", false},    {"tardor", "la", true},  {"vespre", "el", false}};
static_assert(std::ranges::is_sorted(kPeriodos, {}, &Periodo::nombre));

// The tens that name a decade after els anys (els anys vuitanta).
constexpr std::string_view kDecadas[] = {"cinquanta", "noranta", "quaranta", "seixanta",
                                         "setanta",   "trenta",  "vint",     "vuitanta"};
static_assert(std::ranges::is_sorted(kDecadas));

// The first and the last year that en before a number of four figures dates
// (en 1990: el 1990); other numbers count what en measures (en 20 minuts).
constexpr long kPrimerAnyo = 1000;
constexpr long kUltimoAnyo = 2099;

// The classes of the words that follow a year as they follow any
// complement of time (en 1990 fins ara, en 1990 segons l'informe).
constexpr int kClasesTrasComplemento[] = {host::PART_ADV, host::PART_ART, host::PART_DET,
                                          host::PART_PREP, host::PART_PRON, host::PART_CONJ};

// The word `k` places from the cursor is a year written in figures: not
// before a plural noun in small letters that is no particle too, which it
// counts (es xifra en 1990 euros, ha augmentat en 1500 persones).
bool AnyoEn(long k) {
  if (SignoOFin(k)) return false;
  const std::string pal = PalabraDic(k);
  if (pal.size() != 4 || !EsCifra(pal)) return false;
  const long anyo = std::stol(pal);
  if (anyo < kPrimerAnyo || anyo > kUltimoAnyo) return false;
  if (SignoOFin(k + 1) || TextoEn(k + 1) != PalabraDic(k + 1)) return true;
  const std::vector<Lectura> lecturas = Lecturas(PalabraDic(k + 1));
  const bool nombre_plural = std::ranges::any_of(lecturas, [](const Lectura& l) {
    const int clase = l.part & 255;
    return (clase == host::PART_SUBS || clase == host::PART_SUBSADJ) &&
           (l.flexio == host::FLX_MPLU || l.flexio == host::FLX_FPLU || l.flexio == host::FLX_MPLUALT ||
            l.flexio == host::FLX_FPLUALT);
  });
  // A particle opens words of its own after it; closing the clause, the word
  // is the noun (es va omplir en 1800 segons).
  const bool particula = !SignoOFin(k + 2) && std::ranges::any_of(lecturas, [](const Lectura& l) {
    return std::ranges::find(kClasesTrasComplemento, l.part & 255) != std::end(kClasesTrasComplemento);
  });
  return !nombre_plural || particula;
}

// The current en dates a month, a season, a part of the day, a decade or a
// year, which Catalan says with a and the article, or with the article
// alone before a year (en agost: a l'agost; en el mes de maig: al mes de
// maig; en la tarda: a la tarda; en l'estiu: a l'estiu; en els anys
// vuitanta: als anys; en 1990, en el 1990: el 1990; en l'any 2000: l'any
// 2000).  Whether the run is en and the word after it or en alone, and the
// words that replace it; "" when it dates nothing.
struct EnDeTiempo {
  bool dos;
  std::string corr;
};
EnDeTiempo AnteTiempo() {
  if (SignoOFin(1)) return {};
  const int tl = zungl.infcomplact.tipoletra;
  const std::string escrito = zungl.paltext(1);
  const std::string art = host::LCase(escrito);
  if (AnyoEn(1)) return {false, PonMayuscula("el", tl)};
  if (escrito != art) return {};  // a name (en Abril)
  const bool elidido = art.starts_with("l'");
  if ((art == "el" && AnyoEn(2)) || (elidido && zungl.paldic(1) == "any" && AnyoEn(2)))
    return {true, PonMayuscula(elidido ? escrito : "el", tl)};
  // A decade: en els anys vuitanta, en els anys 80: als anys.
  if (art == "els" && PalabraDic(2) == "anys" && !SignoOFin(3) &&
      (InList(PalabraDic(3), kDecadas) || (EsCifra(PalabraDic(3)) && PalabraDic(3).size() == 2)))
    return {true, PonMayuscula("als", tl)};
  const bool articulo = elidido || art == "el" || art == "la";
  const std::string nombre = articulo && !elidido ? zungl.paldic(2) : zungl.paldic(1);
  const long n = articulo && !elidido ? 2 : 1;
  const auto periodo = std::ranges::lower_bound(kPeriodos, nombre, {}, &Periodo::nombre);
  if (periodo == std::end(kPeriodos) || periodo->nombre != nombre || SignoOFin(n)) return {};
  if (TextoEn(n) != (elidido ? escrito : nombre)) return {};
  if (!articulo && !periodo->sin_articulo) return {};
  if (articulo && (elidido ? "l'" : art) != periodo->articulo) return {};
  if (nombre == "mes" && PalabraDic(n + 1) != "de") return {};
  // al replaces en or en el; a and the article replace en and the noun
  // alone, or en and the article elided onto it or before it.
  if (periodo->articulo == "el") return {articulo, PonMayuscula("al", tl)};
  if (articulo && !elidido) return {true, PonMayuscula("a la", tl)};
  const std::string con_articulo = periodo->articulo == "l'" ? "l'" + nombre : "la " + nombre;
  return {true, PonMayuscula("a", tl) + " " + (elidido ? escrito : con_articulo)};
}

}  // namespace

// The words that part a verb from an en further on, which then is no
// complement of that verb (pensa com viure en el pis, creu que viu en la
// casa).
constexpr std::string_view kCortanObjeto[] = {"a", "amb", "com", "de", "en", "i", "o", "per", "quan", "que", "si"};
static_assert(std::ranges::is_sorted(kCortanObjeto));
// The most words of an object between a verb and its en (molts diners, el
// garatge vell).
constexpr long kPalabrasDeObjeto = 4;

// A verb that governs en, before the object it turns or puts into what en
// names (va transformar el garatge en la seva oficina, inverteix molts
// diners en el lavabo): a few words back, none a preposition, a conjunction
// or a word that is only a verb.
bool RigeEnTrasObjeto() {
  for (long k = -2; k >= -1 - kPalabrasDeObjeto; --k) {
    if (SignoOFin(k)) return false;
    const std::string pal = PalabraDic(k);
    if (late.TrVerTipoVbValTabla(pal, "vc2") == SI) return true;
    if (InList(pal, kCortanObjeto)) return false;
    const std::vector<Lectura> lecturas = Lecturas(pal);
    if (!lecturas.empty() &&
        std::ranges::all_of(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_VERB; }))
      return false;
  }
  return false;
}

bool CoReEn() {
  InicioRegla();
  const std::string& antes = zungl.paldic(-1);
  const std::string& seguent = zungl.paldic(1);
  const bool que = seguent == "que";
  // After a verb that governs "en" (confiar, pensar) "en que" is "en el fet
  // que"; "en què" there is an interrogative (pensa en què diràs) and stays.
  const bool rige_en = late.TrVerTipoVbValTabla(antes, "vc2") == SI;
  if (rige_en && que) {
    // The added words take capitals only when "en" is all in capitals.
    const int tl = zungl.infcomplact.tipoletra == host::TL_TODOMAYUS ? host::TL_TODOMAYUS : host::TL_TODOMINUS;
    Proponer(1, 2, zungl.paltext(0) + " " + PonMayuscula("el", tl) + " " + PonMayuscula("fet", tl) + " " +
                       PonMayuscula("que", tl));
    return AvisoRegla("CoReEn");
  }
  if (NombreODetAntes()) {
    if (InList(seguent, kArticulosDefinidos) && zungl.paldic(2) == "que") return SI;  // la manera en la que
    if (que) {
      Proponer(1, 2, "en què");  // la manera en que
      return AvisoRegla("CoReEn");
    }
  }
  // A place name after a verb that governs "en" is its complement: penso en
  // Girona.
  // A first name that is a place's too is a person's after en, the
  // personal article (va contestar en Pau).
  if (EsToponimo(1) && !rige_en && !InList(seguent, kLenguajesConNombreDeLugar) &&
      !NombreDePilaDeLugar(zungl.paltext(1))) {
    Proponer(0, 1, "a");  // visc en Girona
    return AvisoRegla("CoReEn");
  }
  // The Valencian norm writes "en" before the article too (viu en la ciutat).
  if (!rige_en && zungl.modalitat != "v" && !InList(antes, kRigenEnSinSerVerbo)) {
    if (const EnDeTiempo tiempo = AnteTiempo(); !tiempo.corr.empty()) {
      if (tiempo.dos) Proponer(1, 2, tiempo.corr);  // en agost: a l'agost; en el gener: al
      else Proponer(0, 1, tiempo.corr);             // en gener: al gener
      return AvisoRegla("CoReEn");
    }
    if (std::string con_a = AnteLugarConArticulo(); !con_a.empty() && !RigeEnTrasObjeto()) {
      Proponer(1, 2, std::move(con_a));  // jugaven en el parc: al parc
      return AvisoRegla("CoReEn");
    }
  }
  const bool verbo_despues = EsClase(seguent, host::PART_VERB);
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  // The time a verb of kVerbosDeTardanza takes comes first: molt also
  // reads as a form of moldre, which takes no a.
  if (verbo_despues && TiempoTrasTardanza()) {
    Proponer(0, 1, "a");  // va trigar dues hores en venir, tardaven molt en portar
    return AvisoRegla("CoReEn", {}, kMensajeEn);
  } else if (late.TrEsVbVal(antes, celda) == SI && verbo_despues) {
    // Only a verb that takes "a" before an infinitive: en + infinitive is
    // also "when" (va callar en veure'l).
    if (!zungen::VerReglaPalId(celda.Unpack<5>()[4].TextOr(), "c2")) return SI;
    Proponer(0, 1, "a");  // comença en fer
    return AvisoRegla("CoReEn", {}, kMensajeEn);
  } else if (verbo_despues && zungen::VerReglaPalId(antes, "c3")) {
    Proponer(0, 1, "a");  // el primer en arribar
    return AvisoRegla("CoReEn", {}, kMensajeEn);
  } else if (que && QueInterrogativo()) {
    Proponer(1, 2, "en què");  // en que penses?, no sé en que pensar
  } else if (que) {
    Proponer(1, 2, "que");
  }
  return AvisoRegla("CoReEn");
}

bool CoReSotaEtc() {
  InicioRegla();
  const std::string& p1 = zungl.paldic(1);
  if (NombreAntes() && InList(p1, kArticulosDefinidos) && zungl.paldic(2) == "que")
    Proponer(2, 3, zungl.paldic(0) + " " + p1 + " " + late.TrDameQual(p1));
  return AvisoRegla("CoReSotaEtc");
}

namespace {

// The minutes and the quarter after an hour and "i" (les cinc i deu, i
// mitja, i quart).
constexpr std::string_view kMinutosTrasI[] = {"cinc", "deu", "mitja", "quart", "vint", "vint-i-cinc"};
static_assert(std::ranges::is_sorted(kMinutosTrasI));
// The quarters of the Catalan way of telling the hour (un quart de cinc,
// dos quarts de sis), before "de" or an elided d'.
constexpr std::string_view kCuartos[] = {"dos quarts", "tres quarts", "un quart"};
static_assert(std::ranges::is_sorted(kCuartos));
// The numeral that is also a pronoun of its own (va parlar sobre les dues:
// the two women or things): an hour only before what tells it.
constexpr std::string_view kHorasTambienPronombre[] = {"dues"};
// The words before "sobre" that make it an adverb of place or an amount
// above another (per sobre les 20, a sobre).
constexpr std::string_view kAntesDeSobreDeLugar[] = {"a", "damunt", "per"};
static_assert(std::ranges::is_sorted(kAntesDeSobreDeLugar));
// The largest figure that is an hour (les 24).
constexpr long kUltimaHora = 24;

// What stands `k` places from the cursor, after the hour `hora`, is what
// only an hour takes there (see CoReSobre).
bool TrasHora(long k, std::string_view hora) {
  if (SignoOFin(k)) return !InList(hora, kHorasTambienPronombre);
  const std::string siguiente = PalabraDic(k);
  if (siguiente == "h") return true;
  if (siguiente == "i") return InList(PalabraDic(k + 1), kMinutosTrasI) || EsCifra(PalabraDic(k + 1));
  if (siguiente == "en") return PalabraDic(k + 1) == "punt";
  if (siguiente == "de") return PalabraDic(k + 1) == "la" && InList(PalabraDic(k + 2), kPartesDelDiaFemeninas);
  if (siguiente == "del") return InList(PalabraDic(k + 1), kPartesDelDiaMasculinas);
  return EsFormaVerbal(siguiente) && !TieneLectura(siguiente, host::PART_SUBS) &&
         !TieneLectura(siguiente, host::PART_ADJ);
}

// The word `k` places from the cursor is a figure that may be an hour.
bool CifraDeHora(long k) {
  const std::string pal = PalabraDic(k);
  return EsCifra(pal) && pal.size() <= 2 && std::stol(pal) <= kUltimaHora;
}

}  // namespace

bool CoReSobre() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1)) return SI;
  if (!SignoOFin(-1)) {
    const std::string antes = PalabraDic(-1);
    // el sobre, aquest sobre: the noun; per sobre, a sobre: above.
    if (TieneLectura(antes, host::PART_ART) || EsClase(antes, host::PART_DET) || InList(antes, kAntesDeSobreDeLugar))
      return SI;
  }
  const std::string articulo = PalabraDic(1);
  const std::string hora = PalabraDic(2);
  const int tl = VerMayuscula(zungl.paltext(0));
  const bool de_reloj = (articulo == "les" && hora != "una" && (InList(hora, kHoras) || CifraDeHora(2))) ||
                        (articulo == "la" && (hora == "una" || hora == "1"));
  if (de_reloj && TrasHora(3, hora)) {
    Proponer(0, 1, PonMayuscula("cap a", tl));  // sobre les cinc: cap a les cinc
  } else if (InList(articulo + " " + hora, kCuartos) &&
             (PalabraDic(3) == "de" || host::LCase(zungen::PalabraEnLista(3)).starts_with("d'"))) {
    Proponer(0, 1, PonMayuscula("cap a", tl));  // sobre dos quarts de sis
  } else if (articulo == "el" && hora == "migdia" && TrasHora(3, hora)) {
    Proponer(1, 2, PonMayuscula("cap al", tl));  // sobre el migdia: cap al migdia
  } else if (articulo == "la" && hora == "mitjanit" && TrasHora(3, hora)) {
    Proponer(0, 1, PonMayuscula("cap a", tl));  // sobre la mitjanit
  }
  return AvisoRegla("CoReSobre");
}

namespace {

// The nouns of a time of the day that end a span after fins, beside the
// nouns of a time (fins el migdia, fins el final, fins les tantes, the
// small hours).
constexpr std::string_view kFinalesDeTiempo[] = {"final", "migdia", "mitjanit", "tantes"};
static_assert(std::ranges::is_sorted(kFinalesDeTiempo));
// The days of the week, which end a span after fins el; after els they are
// every such day (fins els dilluns treballa: even on Mondays).
constexpr std::string_view kDiasDeLaSemana[] = {"dijous",   "dilluns",  "dimarts",  "dimecres",
                                                "dissabte", "diumenge", "divendres"};
static_assert(std::ranges::is_sorted(kDiasDeLaSemana));
// The cardinals in letters that after el and before the end of the clause
// name the number counted to (els nombres fins el cent); nou and set are
// also a new one and a set, which fins, even, may come before.
constexpr std::string_view kCardinalesDeCuenta[] = {"cent", "cinc",  "deu", "dotze", "mil", "onze",
                                                    "quatre", "sis", "tres", "vint", "vuit"};
static_assert(std::ranges::is_sorted(kCardinalesDeCuenta));
// The days of the month in letters, which after el and before de and a
// month name a date (fins el cinc de maig, fins el primer d'octubre).
constexpr std::string_view kDiasDelMes[] = {
    "catorze", "cinc", "deu", "devuit", "dihuit", "dinou", "disset",
    "divuit", "dos", "dotze", "dènou", "dèsset", "nou", "onze",
    "primer", "quatre", "quinze", "set", "setze", "sis", "trenta",
    "trenta-u", "trenta-un", "tres", "tretze", "u", "un", "vint",
    "vint-i-cinc", "vint-i-dos", "vint-i-nou", "vint-i-quatre", "vint-i-set", "vint-i-sis", "vint-i-tres",
    "vint-i-u", "vint-i-un", "vint-i-vuit", "vuit"};
static_assert(std::ranges::is_sorted(kDiasDelMes));
// The months, after the de of a date.
constexpr std::string_view kMeses[] = {"abril", "agost", "desembre", "febrer",   "gener",   "juliol",
                                       "juny",  "maig",  "març",     "novembre", "octubre", "setembre"};
static_assert(std::ranges::is_sorted(kMeses));

// The words from `k` places from the cursor on are de and a month, or the
// month after d' (de maig, d'abril).
bool DeMesEn(long k) {
  if (SignoOFin(k)) return false;
  const std::string de = PalabraDic(k);
  if (de.starts_with("d'")) return InList(de.substr(2), kMeses);
  return de == "de" && !SignoOFin(k + 1) && InList(PalabraDic(k + 1), kMeses);
}

}  // namespace

bool CoReFins() {
  InicioRegla();
  if (EnTraduccion() || SignoOFin(1) || SignoOFin(2)) return SI;
  const std::string articulo = PalabraDic(1);
  const std::string nombre = PalabraDic(2);
  if (!InList(articulo, kArticulosDefinidos)) return SI;
  const bool de_reloj = (articulo == "les" && nombre != "una" && (InList(nombre, kHoras) || CifraDeHora(2))) ||
                        (articulo == "la" && (nombre == "una" || nombre == "1"));
  const bool hora = de_reloj && TrasHora(3, nombre);
  // A figure after el or els is a day or an amount the span ends at (fins el
  // 10, fins els 18 anys), and so is a day in letters before its month (fins
  // el cinc de maig).
  const bool cifra = ((articulo == "el" || articulo == "els") && EsCifra(nombre)) ||
                     (articulo == "el" && InList(nombre, kCardinalesDeCuenta) && SignoOFin(3)) ||
                     (articulo == "el" && InList(nombre, kDiasDelMes) && DeMesEn(3));
  const bool dia = articulo == "el" && InList(nombre, kDiasDeLaSemana);
  if (!hora && !cifra && !dia && !InList(nombre, kTimeNouns) && !InList(nombre, kFinalesDeTiempo)) return SI;
  const int tl = VerMayuscula(zungl.paltext(0));
  if (articulo == "el" || articulo == "els")
    Proponer(1, 2, PonMayuscula("fins a" + articulo.substr(1), tl));  // fins el migdia: fins al migdia
  else
    Proponer(0, 1, PonMayuscula("fins a", tl));  // fins les deu: fins a les deu
  return AvisoRegla("CoReFins");
}

bool CoEn() {
  zungl.funcorract = host::CORR_EN;
  zungen::RSet formas(zungl.bd_metaflex_Veu);
  zungen::RSet lemas(zungl.bd_metabas_IdMeta);
  // Whether the first form row of `pal` belongs to a verb.
  const auto es_verbo = [&](std::string_view pal) {
    formas.Seek({pal});
    if (formas.noesta) return false;
    lemas.Seek({formas("IdMeta")});
    return !lemas.noesta && (zungen::Int(lemas, "Part") & 255) == host::PART_VERB;
  };
  if (!es_verbo(zungl.paldic(1))) return SI;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(-1), l) == NO) return SI;
  bool verbo_antes = false;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0 && !verbo_antes; ++i)
    verbo_antes = es_verbo(l.raiz[i] + l.terminf[i]);
  if (!verbo_antes) return SI;
  MarkFinding("CoEn", host::CORR_EN);
  AvisoGeneral(zungl.paltext(0), kMensajeEn, MontarPalAlt("a"));
  return NO;
}

}  // namespace zuncorr
