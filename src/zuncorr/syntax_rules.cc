#include "zuncorr/syntax_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/foreign_words.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/rules_es.h"
#include "zuncorr/rules_haver.h"
#include "zuncorr/rules_prepositions.h"
#include "zuncorr/rules_pronouns.h"
#include "zuncorr/rules_relatives.h"
#include "zuncorr/rules_verbs.h"
#include "zuncorr/rules_words.h"
#include "zuncorr/verb_class_checks.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;

namespace {

// After a determiner: its agreement with the noun, or with the possessive
// or the adjective and the noun after it, then the noun's with the
// adjective after it.
bool DeterminanteYAdjetivo(std::string_view) {
  if (CoReDeterminanteNombre() == NO || CoReAntepuestoNombre() == NO) return NO;
  return CoReNombreAdjetivo();
}

// After a plural quantifier: its agreement with the noun, the verb's with
// the subject it opens, then the noun's with the adjective after it.
bool CuantificadorYAdjetivo(std::string_view) {
  if (CoReCuantificador() == NO || CoReSujetoPersona() == NO) return NO;
  return CoReNombreAdjetivo();
}

// After a copula: the predicate's agreement with its subject, a noun phrase
// or a pronoun, of the first person plural or an indefinite one.
bool PredicadoDeCopula() {
  if (CoReCopulaAdjetivo() == NO || CoReCopulaPrimeraPlural() == NO) return NO;
  return CoReCopulaIndefinido();
}

// After a numeral: the verb of liking or lacking before it, whose subject
// the numeral's phrase is (em falta dues peces: falten), then the noun's
// agreement with the adjective after it.
bool NumeralDeNombre(std::string_view) {
  if (CoReSujetoPospuesto() == NO) return NO;
  return CoReNombreAdjetivo();
}

// After a strong pronoun or the plural article: the a of the indirect
// object of a verb of liking that the pronoun or the noun phrase is, then
// the verb's agreement with it as its subject.
bool TemaOSujeto(std::string_view) {
  if (CoReTemaSinA() == NO) return NO;
  return CoReSujetoPersona();
}

constexpr SyntaxRule kRules[] = {
    {Trigger::kWord, "a", 0, 0, "CoReA", [](std::string_view) { return CoReA(); }},
    {Trigger::kWord, "acostat", 0, 0, "CoReParticipioOrden", [](std::string_view) { return CoReParticipioOrden(); }},
    {Trigger::kWord, "afanyat", 0, 0, "CoReParticipioOrden", [](std::string_view) { return CoReParticipioOrden(); }},
    {Trigger::kWord, "ahir", 0, 0, "CoReAhir", [](std::string_view) { return CoReAhir(); }},
    {Trigger::kWord, "aixecat", 0, 0, "CoReParticipioOrden", [](std::string_view) { return CoReParticipioOrden(); }},
    {Trigger::kWord, "al", 0, 0, "CoReAl",
     [](std::string_view) { return CoReAl() == NO ? NO : CoReDeterminanteNombre(); }},
    {Trigger::kWord, "algun", 0, 0, "CoReCuantificador", [](std::string_view) { return CoReCuantificador(); }},
    {Trigger::kWord, "alguna", 0, 0, "CoReCuantificador", [](std::string_view) { return CoReCuantificador(); }},
    {Trigger::kWord, "algunes", 0, 0, "CoReCuantificador", CuantificadorYAdjetivo},
    {Trigger::kWord, "alguns", 0, 0, "CoReCuantificador", CuantificadorYAdjetivo},
    {Trigger::kWord, "algú", 0, 0, "CoReSujetoPersona", [](std::string_view) { return CoReSujetoPersona(); }},
    {Trigger::kWord, "als", 0, 0, "CoReAl",
     [](std::string_view) { return CoReAl() == NO ? NO : CoReDeterminanteNombre(); }},
    {Trigger::kWord, "altra", 0, 0, "CoReAltre", [](std::string_view) { return CoReAltre(); }},
    {Trigger::kWord, "altre", 0, 0, "CoReAltre", [](std::string_view) { return CoReAltre(); }},
    {Trigger::kWord, "amagat", 0, 0, "CoReParticipioOrden", [](std::string_view) { return CoReParticipioOrden(); }},
    {Trigger::kWord, "amb", 0, 0, "CoReAmb",
     [](std::string_view) { return CoReAmb() == NO ? NO : CoRePreposicionSinAcento(); }},
    {Trigger::kWord, "ambdues", 0, 0, "CoReTotsDos", [](std::string_view) { return CoReTotsDos(); }},
    {Trigger::kWord, "ambdós", 0, 0, "CoReTotsDos", [](std::string_view) { return CoReTotsDos(); }},
    {Trigger::kWord, "apart", 0, 0, "CoReLocucionJunta", [](std::string_view) { return CoReLocucionJunta(); }},
    {Trigger::kWord, "apropat", 0, 0, "CoReParticipioOrden", [](std::string_view) { return CoReParticipioOrden(); }},
    {Trigger::kWord, "apunt", 0, 0, "CoReLocucionJunta", [](std::string_view) { return CoReLocucionJunta(); }},
    {Trigger::kWord, "aquell", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "aquella", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "aquelles", 0, 0, "CoReDeterminanteNombre",
     [](std::string_view) { return DeterminanteYAdjetivo({}) == NO ? NO : CoReSujetoPersona(); }},
    {Trigger::kWord, "aquells", 0, 0, "CoReDeterminanteNombre",
     [](std::string_view) { return DeterminanteYAdjetivo({}) == NO ? NO : CoReSujetoPersona(); }},
    {Trigger::kWord, "aquest", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "aquesta", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "aquestes", 0, 0, "CoReSujetoPospuesto",
     [](std::string_view) {
       if (CoReSujetoPospuesto() == NO || DeterminanteYAdjetivo({}) == NO) return NO;
       return CoReSujetoPersona();
     }},
    {Trigger::kWord, "aquests", 0, 0, "CoReSujetoPospuesto",
     [](std::string_view) {
       if (CoReSujetoPospuesto() == NO || DeterminanteYAdjetivo({}) == NO) return NO;
       return CoReSujetoPersona();
     }},
    {Trigger::kWord, "arriba", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "arribar", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "arribava", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "arribaven", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "arriben", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "bastant", 0, 0, "CoReMoltAdjetivo", [](std::string_view) { return CoReMoltAdjetivo(1); }},
    {Trigger::kWord, "be", 0, 0, "CoReSonMes", [](std::string_view) { return CoReSonMes(); }},
    {Trigger::kWord, "cinc", 0, 0, "CoReSujetoPospuesto", NumeralDeNombre},
    {Trigger::kWord, "compte", 0, 0, "CoReCompte", [](std::string_view) { return CoReCompte(); }},
    {Trigger::kWord, "conta", 0, 0, "CoReConte", [](std::string_view) { return CoReConte(); }},
    {Trigger::kWord, "conte", 0, 0, "CoReConte", [](std::string_view) { return CoReConte(); }},
    {Trigger::kWord, "contra", 0, 0, "CoReComMes", [](std::string_view) { return CoReComMes(); }},
    {Trigger::kWord, "darrere", 0, 0, "CoReDarrereEtc", [](std::string_view) { return CoReDarrereEtc(); }},
    {Trigger::kWord, "davant", 0, 0, "CoReDavant", [](std::string_view) { return CoReDavant(); }},
    {Trigger::kWord, "de", 0, 0, "CoReDe",
     [](std::string_view) { return CoReDe() == NO ? NO : CoRePreposicionSinAcento(); }},
    {Trigger::kWord, "del", 0, 0, "CoReDel",
     [](std::string_view) { return CoReDel() == NO ? NO : CoReDeterminanteNombre(); }},
    {Trigger::kWord, "dels", 0, 0, "CoReDel",
     [](std::string_view) { return CoReDel() == NO ? NO : CoReDeterminanteNombre(); }},
    {Trigger::kWord, "demà", 0, 0, "CoReDemaFuturo", [](std::string_view) { return CoReDemaFuturo(); }},
    {Trigger::kWord, "desprès", 0, 0, "CoReDespres", [](std::string_view) { return CoReDespres(); }},
    {Trigger::kWord, "després", 0, 0, "CoReDarrereEtc", [](std::string_view) { return CoReDarrereEtc(); }},
    {Trigger::kWord, "dijous", 0, 0, "CoReDillunsEtc", [](std::string_view) { return CoReDillunsEtc(); }},
    {Trigger::kWord, "dilluns", 0, 0, "CoReDillunsEtc", [](std::string_view) { return CoReDillunsEtc(); }},
    {Trigger::kWord, "dimarts", 0, 0, "CoReDillunsEtc", [](std::string_view) { return CoReDillunsEtc(); }},
    {Trigger::kWord, "dimecres", 0, 0, "CoReDillunsEtc", [](std::string_view) { return CoReDillunsEtc(); }},
    {Trigger::kWord, "dissabte", 0, 0, "CoReDillunsEtc", [](std::string_view) { return CoReDillunsEtc(); }},
    {Trigger::kWord, "diumenge", 0, 0, "CoReDillunsEtc", [](std::string_view) { return CoReDillunsEtc(); }},
    {Trigger::kWord, "divendres", 0, 0, "CoReDillunsEtc", [](std::string_view) { return CoReDillunsEtc(); }},
    {Trigger::kWord, "doncs", 0, 0, "CoReDoncs", [](std::string_view) { return CoReDoncs(); }},
    {Trigger::kWord, "dons", 0, 0, "CoReDons", [](std::string_view) { return CoReDons(); }},
    {Trigger::kWord, "dos", 0, 0, "CoReDos",
     [](std::string_view) { return CoReDos() == NO ? NO : NumeralDeNombre({}); }},
    {Trigger::kWord, "dues", 0, 0, "CoReDos",
     [](std::string_view) { return CoReDos() == NO ? NO : NumeralDeNombre({}); }},
    {Trigger::kWord, "el", 0, 0, "CoReDeterminanteNombre",
     [](std::string_view) {
       if (CoReLaLesDativo() == NO || CoReElPlural() == NO || CoReLoPosible() == NO) return NO;
       if (DeterminanteYAdjetivo({}) == NO) return NO;
       if (CoReArticuloSinAcento() == NO || CoReSujetoPospuestoSingular() == NO) return NO;
       return TemaOSujeto({});
     }},
    {Trigger::kWord, "ell", 0, 0, "CoReTemaSinA", TemaOSujeto},
    {Trigger::kWord, "ella", 0, 0, "CoReTemaSinA", TemaOSujeto},
    {Trigger::kWord, "elles", 0, 0, "CoReTemaSinA", TemaOSujeto},
    {Trigger::kWord, "ells", 0, 0, "CoReTemaSinA", TemaOSujeto},
    {Trigger::kWord, "els", 0, 0, "CoReSujetoPospuesto",
     [](std::string_view) {
       if (CoReSujetoPospuesto() == NO || DeterminanteYAdjetivo({}) == NO || CoReArticuloSinAcento() == NO) return NO;
       return TemaOSujeto({});
     }},
    {Trigger::kWord, "en", 0, 0, "CoReEn", [](std::string_view) { return CoReEn(); }},
    {Trigger::kWord, "enlloc", 0, 0, "CoReLocucionJunta", [](std::string_view) { return CoReLocucionJunta(); }},
    {Trigger::kWord, "era", 0, 0, "CoReCopulaAdjetivo",
     [](std::string_view) { return PredicadoDeCopula() == NO ? NO : CoReHoraSujeto(); }},
    {Trigger::kWord, "eren", 0, 0, "CoReCopulaAdjetivo",
     [](std::string_view) { return CoReCopulaAdjetivo() == NO ? NO : CoReHoraSujeto(); }},
    {Trigger::kWord, "es", 0, 0, "CoReEs",
     [](std::string_view) { return CoReEs() == NO ? NO : CoRePasivaRefleja(); }},
    {Trigger::kWord, "esta", 0, 0, "CoReSonMes", [](std::string_view) { return CoReSonMes(); }},
    {Trigger::kWord, "estan", 0, 0, "CoReEstarSuceso",
     [](std::string_view) { return CoReEstarSuceso() == NO ? NO : CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "estar", 0, 0, "CoReEstarSuceso",
     [](std::string_view) { return CoReEstarSuceso() == NO ? NO : PredicadoDeCopula(); }},
    {Trigger::kWord, "estaran", 0, 0, "CoReEstarSuceso",
     [](std::string_view) { return CoReEstarSuceso() == NO ? NO : CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "estarem", 0, 0, "CoReCopulaPrimeraPlural",
     [](std::string_view) { return CoReCopulaPrimeraPlural(); }},
    {Trigger::kWord, "estarà", 0, 0, "CoReEstarSuceso",
     [](std::string_view) { return CoReEstarSuceso() == NO ? NO : PredicadoDeCopula(); }},
    {Trigger::kWord, "estaríem", 0, 0, "CoReCopulaPrimeraPlural",
     [](std::string_view) { return CoReCopulaPrimeraPlural(); }},
    {Trigger::kWord, "estat", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return PredicadoDeCopula(); }},
    {Trigger::kWord, "estava", 0, 0, "CoReEstarSuceso",
     [](std::string_view) { return CoReEstarSuceso() == NO ? NO : PredicadoDeCopula(); }},
    {Trigger::kWord, "estaven", 0, 0, "CoReEstarSuceso",
     [](std::string_view) { return CoReEstarSuceso() == NO ? NO : CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "estem", 0, 0, "CoReCopulaPrimeraPlural",
     [](std::string_view) { return CoReCopulaPrimeraPlural(); }},
    {Trigger::kWord, "està", 0, 0, "CoReEstarSuceso",
     [](std::string_view) { return CoReEstarSuceso() == NO ? NO : PredicadoDeCopula(); }},
    {Trigger::kWord, "estàvem", 0, 0, "CoReCopulaPrimeraPlural",
     [](std::string_view) { return CoReCopulaPrimeraPlural(); }},
    {Trigger::kWord, "fins", 0, 0, "CoReFins", [](std::string_view) { return CoReFins(); }},
    {Trigger::kWord, "força", 0, 0, "CoReMoltAdjetivo", [](std::string_view) { return CoReMoltAdjetivo(1); }},
    // hi with an elided l' before it (l'hi) keeps the check of that l'.
    {Trigger::kWord, "hi", 0, 0, "CoReHiDativo",
     [](std::string_view) {
       if (CoReHiDativo() == NO || CoReHiPartitivo() == NO) return NO;
       return host::LCase(host::Trim(zungl.infcomplact.pre)) == "l" ? CoReSujetoPersona() : SI;
     }},
    {Trigger::kWord, "i", 0, 0, "CoReSujetoCoordinado",
     [](std::string_view) {
       if (CoReSujetoCoordinado() == NO || CoReAdjetivoCoordinado() == NO) return NO;
       return CoReVerboTrasI();
     }},
    {Trigger::kWord, "igual", 0, 0, "CoReIgual", [](std::string_view) { return CoReIgual(); }},
    {Trigger::kWord, "jo", 0, 0, "CoReTemaSinA", TemaOSujeto},
    {Trigger::kWord, "la", 0, 0, "CoReLaLesDativo",
     [](std::string_view) {
       if (CoReLaLesDativo() == NO || DeterminanteYAdjetivo({}) == NO || CoReArticuloSinAcento() == NO) return NO;
       if (CoReSujetoPospuestoSingular() == NO) return NO;
       return TemaOSujeto({});
     }},
    {Trigger::kWord, "las", 0, 0, "CoReLas", [](std::string_view) { return CoReLas(); }},
    // les is both the indirect object of Spanish and an article of a
    // subject after its verb: each rule in turn.
    {Trigger::kWord, "les", 0, 0, "CoReLaLesDativo",
     [](std::string_view) {
       if (CoReLaLesDativo() == NO || CoReSujetoPospuesto() == NO || DeterminanteYAdjetivo({}) == NO) return NO;
       if (CoReArticuloSinAcento() == NO || CoReParticipioLes() == NO) return NO;
       return TemaOSujeto({});
     }},
    // li is both the direct object of a verb of a person and the singular
    // of a plural indirect object: each rule in turn.
    {Trigger::kWord, "li", 0, 0, "CoReLi",
     [](std::string_view) { return CoReLi() == NO ? NO : CoReLiPlural(); }},
    {Trigger::kWord, "lo", 0, 0, "CoReLo", [](std::string_view) { return CoReLo(); }},
    {Trigger::kWord, "massa", 0, 0, "CoReMoltAdjetivo", [](std::string_view) { return CoReMoltAdjetivo(1); }},
    {Trigger::kWord, "masses", 0, 0, "CoReMasses", [](std::string_view) { return CoReMasses(); }},
    {Trigger::kWord, "me", 0, 0, "CoReMeTeSe", [](std::string_view) { return CoReMeTeSe(); }},
    {Trigger::kWord, "menys", 0, 0, "CoReSuperlativoAdjetivo",
     [](std::string_view) { return CoReSuperlativoAdjetivo(); }},
    {Trigger::kWord, "mes", 0, 0, "CoReSonMes", [](std::string_view) { return CoReSonMes(); }},
    {Trigger::kWord, "mica", 0, 0, "CoReMoltAdjetivo", [](std::string_view) { return CoReMoltAdjetivo(2); }},
    {Trigger::kWord, "mig", 0, 0, "CoReMig", [](std::string_view) { return CoReMig(); }},
    {Trigger::kWord, "miqueta", 0, 0, "CoReMoltAdjetivo", [](std::string_view) { return CoReMoltAdjetivo(2); }},
    {Trigger::kWord, "mitja", 0, 0, "CoReTotaEtc",
     [](std::string_view) { return CoReTotaEtc() == NO ? NO : CoReMig(); }},
    {Trigger::kWord, "molt", 0, 0, "CoReCuantificador",
     [](std::string_view) { return CoReCuantificador() == NO ? NO : CoReMoltAdjetivo(1); }},
    {Trigger::kWord, "molta", 0, 0, "CoReCuantificador",
     [](std::string_view) { return CoReCuantificador() == NO ? NO : CoReSujetoPersona(); }},
    {Trigger::kWord, "moltes", 0, 0, "CoReCuantificador", CuantificadorYAdjetivo},
    {Trigger::kWord, "molts", 0, 0, "CoReCuantificador", CuantificadorYAdjetivo},
    {Trigger::kWord, "mon", 0, 0, "CoReMon", [](std::string_view) { return CoReMon(); }},
    {Trigger::kWord, "més", 0, 0, "CoReMesComparativo",
     [](std::string_view) { return CoReMesComparativo() == NO ? NO : CoReSuperlativoAdjetivo(); }},
    {Trigger::kWord, "ningú", 0, 0, "CoReSujetoPersona", [](std::string_view) { return CoReSujetoPersona(); }},
    {Trigger::kWord, "nosaltres", 0, 0, "CoReTemaSinA", TemaOSujeto},
    {Trigger::kWord, "obra", 0, 0, "CoReObra", [](std::string_view) { return CoReObra(); }},
    {Trigger::kWord, "passada", 0, 0, "CoReAhir", [](std::string_view) { return CoReAhir(); }},
    {Trigger::kWord, "passat", 0, 0, "CoReAhir", [](std::string_view) { return CoReAhir(); }},
    {Trigger::kWord, "per", 0, 0, "CoRePer", [](std::string_view) { return CoRePer(); }},
    {Trigger::kWord, "perquè", 0, 0, "CoRePerque", [](std::string_view) { return CoRePerque(); }},
    {Trigger::kWord, "però", 0, 0, "CoReAdjetivoCoordinado", [](std::string_view) { return CoReAdjetivoCoordinado(); }},
    {Trigger::kWord, "poc", 0, 0, "CoRePocAPoc",
     [](std::string_view) { return CoRePocAPoc() == NO ? NO : CoReCuantificador(); }},
    {Trigger::kWord, "poca", 0, 0, "CoReCuantificador",
     [](std::string_view) { return CoReCuantificador() == NO ? NO : CoReSujetoPersona(); }},
    {Trigger::kWord, "pocs", 0, 0, "CoReCuantificador", CuantificadorYAdjetivo},
    {Trigger::kWord, "poques", 0, 0, "CoReCuantificador", CuantificadorYAdjetivo},
    {Trigger::kWord, "pues", 0, 0, "CoRePues", [](std::string_view) { return CoRePues(); }},
    {Trigger::kWord, "qual", 0, 0, "CoReQual", [](std::string_view) { return CoReQual(); }},
    {Trigger::kWord, "quan", 0, 0, "CoReQuan",
     [](std::string_view) { return CoReComMes() == NO ? NO : CoReQuan(); }},
    {Trigger::kWord, "quant", 0, 0, "CoReCuantificador",
     [](std::string_view) { return CoReComMes() == NO ? NO : CoReCuantificador(); }},
    {Trigger::kWord, "quanta", 0, 0, "CoReCuantificador", [](std::string_view) { return CoReCuantificador(); }},
    {Trigger::kWord, "quantes", 0, 0, "CoReCuantificador", [](std::string_view) { return CoReCuantificador(); }},
    {Trigger::kWord, "quants", 0, 0, "CoReCuantificador", [](std::string_view) { return CoReCuantificador(); }},
    {Trigger::kWord, "quatre", 0, 0, "CoReSujetoPospuesto", NumeralDeNombre},
    {Trigger::kWord, "que", 0, 0, "CoReQue",
     [](std::string_view) { return CoReQue() == NO || CoReQueDe() == NO ? NO : CoReRelativoSujeto(); }},
    {Trigger::kWord, "queda", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "quedar", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "quedat", 0, 0, "CoReParticipioOrden", [](std::string_view) { return CoReParticipioOrden(); }},
    {Trigger::kWord, "quedava", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "quedaven", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "queden", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "qui", 0, 0, "CoReQui", [](std::string_view) { return CoReQui(); }},
    {Trigger::kWord, "quin", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "quina", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "quines", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "quins", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "retràs", 0, 0, "CoReRetras", [](std::string_view) { return CoReRetras(); }},
    {Trigger::kWord, "se", 0, 0, "CoReMeTeSe", [](std::string_view) { return CoReMeTeSe(); }},
    {Trigger::kWord, "segut", 0, 0, "CoReSegut", [](std::string_view) { return CoReSegut(); }},
    {Trigger::kWord, "sembla", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return PredicadoDeCopula(); }},
    {Trigger::kWord, "semblar", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return PredicadoDeCopula(); }},
    {Trigger::kWord, "semblat", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return PredicadoDeCopula(); }},
    {Trigger::kWord, "semblava", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return PredicadoDeCopula(); }},
    {Trigger::kWord, "semblaven", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "semblem", 0, 0, "CoReCopulaPrimeraPlural",
     [](std::string_view) { return CoReCopulaPrimeraPlural(); }},
    {Trigger::kWord, "semblen", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "semblàvem", 0, 0, "CoReCopulaPrimeraPlural",
     [](std::string_view) { return CoReCopulaPrimeraPlural(); }},
    {Trigger::kWord, "sense", 0, 0, "CoRePreposicionSinAcento",
     [](std::string_view) { return CoRePreposicionSinAcento(); }},
    {Trigger::kWord, "ser", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return PredicadoDeCopula(); }},
    {Trigger::kWord, "seran", 0, 0, "CoReCopulaAdjetivo",
     [](std::string_view) { return CoReCopulaAdjetivo() == NO ? NO : CoReHoraSujeto(); }},
    {Trigger::kWord, "serem", 0, 0, "CoReCopulaPrimeraPlural",
     [](std::string_view) { return CoReCopulaPrimeraPlural(); }},
    {Trigger::kWord, "seria", 0, 0, "CoReHoraSujeto", [](std::string_view) { return CoReHoraSujeto(); }},
    {Trigger::kWord, "serien", 0, 0, "CoReHoraSujeto", [](std::string_view) { return CoReHoraSujeto(); }},
    {Trigger::kWord, "serà", 0, 0, "CoReCopulaAdjetivo",
     [](std::string_view) { return PredicadoDeCopula() == NO ? NO : CoReHoraSujeto(); }},
    {Trigger::kWord, "seríem", 0, 0, "CoReCopulaPrimeraPlural",
     [](std::string_view) { return CoReCopulaPrimeraPlural(); }},
    {Trigger::kWord, "si", 0, 0, "CoReSiAfirmativo", [](std::string_view) { return CoReSiAfirmativo(); }},
    {Trigger::kWord, "sigut", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return PredicadoDeCopula(); }},
    {Trigger::kWord, "sinó", 0, 0, "CoReSino", [](std::string_view) { return CoReSino(); }},
    {Trigger::kWord, "sis", 0, 0, "CoReSujetoPospuesto", NumeralDeNombre},
    {Trigger::kWord, "sobre", 0, 0, "CoReSobre", [](std::string_view) { return CoReSobre(); }},
    {Trigger::kWord, "som", 0, 0, "CoReCopulaPrimeraPlural",
     [](std::string_view) { return CoReCopulaPrimeraPlural(); }},
    {Trigger::kWord, "son", 0, 0, "CoReSonMes", [](std::string_view) { return CoReSonMes(); }},
    {Trigger::kWord, "sortia", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "sortien", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "sortir", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "sota", 0, 0, "CoReSotaEtc", [](std::string_view) { return CoReSotaEtc(); }},
    {Trigger::kWord, "suficient", 0, 0, "CoReCuantificador", [](std::string_view) { return CoReCuantificador(); }},
    {Trigger::kWord, "suficients", 0, 0, "CoReCuantificador", [](std::string_view) { return CoReCuantificador(); }},
    {Trigger::kWord, "surt", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "surten", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "sí", 0, 0, "CoReSi", [](std::string_view) { return CoReSi(); }},
    {Trigger::kWord, "són", 0, 0, "CoReCopulaAdjetivo",
     [](std::string_view) { return CoReCopulaAdjetivo() == NO ? NO : CoReHoraSujeto(); }},
    {Trigger::kWord, "tan", 0, 0, "CoReTanNombre", [](std::string_view) { return CoReTanNombre(); }},
    {Trigger::kWord, "tant", 0, 0, "CoReTantAdjetivo",
     [](std::string_view) { return CoReTantAdjetivo() == NO ? NO : CoReCuantificador(); }},
    {Trigger::kWord, "tanta", 0, 0, "CoReCuantificador", [](std::string_view) { return CoReCuantificador(); }},
    {Trigger::kWord, "tantes", 0, 0, "CoReCuantificador", [](std::string_view) { return CoReCuantificador(); }},
    {Trigger::kWord, "tants", 0, 0, "CoReCuantificador", [](std::string_view) { return CoReCuantificador(); }},
    {Trigger::kWord, "te", 0, 0, "CoReMeTeSe", [](std::string_view) { return CoReMeTeSe(); }},
    {Trigger::kWord, "torna", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "tornar", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "tornava", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "tornaven", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "tornen", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return CoReCopulaAdjetivo(); }},
    {Trigger::kWord, "tot", 0, 0, "CoReTotArticulo", [](std::string_view) { return CoReTotArticulo(); }},
    {Trigger::kWord, "tota", 0, 0, "CoReTotaEtc",
     [](std::string_view) { return CoReTotaEtc() == NO ? NO : CoReTotArticulo(); }},
    {Trigger::kWord, "totes", 0, 0, "CoReTotArticulo",
     [](std::string_view) { return CoReTotArticulo() == NO ? NO : CoReTotsDos(); }},
    {Trigger::kWord, "tothom", 0, 0, "CoReSujetoPersona", [](std::string_view) { return CoReSujetoPersona(); }},
    {Trigger::kWord, "tots", 0, 0, "CoReTotArticulo",
     [](std::string_view) { return CoReTotArticulo() == NO ? NO : CoReTotsDos(); }},
    {Trigger::kWord, "tres", 0, 0, "CoReSujetoPospuesto", NumeralDeNombre},
    {Trigger::kWord, "tràfic", 0, 0, "CoReTrafic", [](std::string_view) { return CoReTrafic(); }},
    {Trigger::kWord, "tu", 0, 0, "CoReTemaSinA", TemaOSujeto},
    {Trigger::kWord, "un", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "una", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "unes", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "uns", 0, 0, "CoReDeterminanteNombre", DeterminanteYAdjetivo},
    {Trigger::kWord, "varies", 0, 0, "CoReVaris", [](std::string_view) { return CoReVaris(); }},
    {Trigger::kWord, "varis", 0, 0, "CoReVaris", [](std::string_view) { return CoReVaris(); }},
    {Trigger::kWord, "vosaltres", 0, 0, "CoReTemaSinA", TemaOSujeto},
    {Trigger::kWord, "vuit", 0, 0, "CoReSujetoPospuesto", NumeralDeNombre},
    {Trigger::kWord, "vàries", 0, 0, "CoReVaris", [](std::string_view) { return CoReVaris(); }},
    {Trigger::kWord, "érem", 0, 0, "CoReCopulaPrimeraPlural",
     [](std::string_view) { return CoReCopulaPrimeraPlural(); }},
    {Trigger::kWord, "és", 0, 0, "CoReCopulaAdjetivo",
     [](std::string_view) { return PredicadoDeCopula() == NO ? NO : CoReHoraSujeto(); }},
    {Trigger::kWord, "ésser", 0, 0, "CoReCopulaAdjetivo", [](std::string_view) { return PredicadoDeCopula(); }},
    {Trigger::kEnclitic, "li", 0, 0, "CoReLi", [](std::string_view) { return CoReLi(); }},
    // The article elided onto a noun of beings that opens the clause, its
    // subject (l'home viuen: viu).
    {Trigger::kElided, "l", 0, 0, "CoReSujetoPersona", [](std::string_view) { return CoReSujetoPersona(); }},
    // The verbs of taking a quantity, whose noun left out en stands for
    // (agafar, comprar, menjar, necessitar; tenir and voler below).
    {Trigger::kInfinitive, "agafar", 0, 0, "CoReEnPartitivo",
     [](std::string_view pvb) { return CoReEnPartitivo(pvb); }},
    {Trigger::kInfinitive, "anar", 0, 0, "CoReAnarA",
     [](std::string_view pvb) { return CoReAnarA(pvb) == NO ? NO : CoReAnarseSinEn(pvb); }},
    {Trigger::kInfinitive, "comprar", 0, 0, "CoReEnPartitivo",
     [](std::string_view pvb) { return CoReEnPartitivo(pvb); }},
    {Trigger::kInfinitive, "despedir", 0, 0, "CoReDespedir", [](std::string_view pvb) { return CoReDespedir(pvb); }},
    {Trigger::kInfinitive, "deure", 0, 0, "CoReDeure",
     [](std::string_view pvb) { return CoReDeure(pvb) == NO ? NO : CoReHoraSujeto(); }},
    {Trigger::kInfinitive, "donar", 0, 0, "CoReDonar", [](std::string_view pvb) { return CoReDonar(pvb); }},
    {Trigger::kInfinitive, "dormir", 0, 0, "CoReDormir", [](std::string_view pvb) { return CoReDormir(pvb); }},
    {Trigger::kInfinitive, "haver", 0, 0, "CoReHaver",
     [](std::string_view pvb) {
       if (CoReHaver(pvb) == NO || CoReHaSujetoPlural() == NO || CoReSeHaDePlural() == NO) return NO;
       return CoReHoraSujeto();
     }},
    {Trigger::kInfinitive, "menjar", 0, 0, "CoReEnPartitivo",
     [](std::string_view pvb) { return CoReEnPartitivo(pvb); }},
    {Trigger::kInfinitive, "necessitar", 0, 0, "CoReEnPartitivo",
     [](std::string_view pvb) { return CoReEnPartitivo(pvb); }},
    // The modal verbs that carry the weak pronouns of their infinitive, which
    // may not stand on both (ho vull fer-ho), as after the auxiliary of the
    // past.
    {Trigger::kInfinitive, "poder", 0, 0, "CoRePronomsDoblats",
     [](std::string_view) { return CoRePronomsDoblats() == NO ? NO : CoReHoraSujeto(); }},
    {Trigger::kInfinitive, "portar", 0, 0, "CoRePortarTiempo",
     [](std::string_view pvb) { return CoRePortarTiempo(pvb) == NO ? NO : CoReObjetoSinDeterminante(); }},
    {Trigger::kInfinitive, "pregar", 0, 0, "CoRePregarQue", [](std::string_view pvb) { return CoRePregarQue(pvb); }},
    {Trigger::kInfinitive, "saber", 0, 0, "CoRePronomsDoblats", [](std::string_view) { return CoRePronomsDoblats(); }},
    {Trigger::kInfinitive, "ser", 0, 0, "CoReHoraSujeto", [](std::string_view) { return CoReHoraSujeto(); }},
    {Trigger::kInfinitive, "soler", 0, 0, "CoRePronomsDoblats", [](std::string_view) { return CoRePronomsDoblats(); }},
    {Trigger::kInfinitive, "tenir", 0, 0, "CoReTenir",
     [](std::string_view pvb) {
       if (CoReTenir(pvb) == NO || CoReObjetoSinDeterminante() == NO) return NO;
       return CoReEnPartitivo(pvb);
     }},
    {Trigger::kInfinitive, "tindre", 0, 0, "CoReTenir",
     [](std::string_view pvb) {
       if (CoReTenir(pvb) == NO || CoReObjetoSinDeterminante() == NO) return NO;
       return CoReEnPartitivo(pvb);
     }},
    {Trigger::kInfinitive, "voler", 0, 0, "CoRePronomsDoblats",
     [](std::string_view pvb) {
       if (CoRePronomsDoblats() == NO || CoReObjetoSinDeterminante() == NO) return NO;
       return CoReEnPartitivo(pvb);
     }},
    // The verbs whose complement with de the pronoun en stands for, which a
    // writer may give both (me'n recordo de tu), by both spellings of their
    // infinitive.
    {Trigger::kVerbWithEn, "adonar", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "adonar-se", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "alegrar", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "alegrar-se", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "assabentar", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "assabentar-se", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "oblidar", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "oblidar-se", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "penedir", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "penedir-se", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "queixar", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "queixar-se", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "recordar", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    {Trigger::kVerbWithEn, "recordar-se", 0, 0, "CoReEnDe", [](std::string_view) { return CoReEnDe(); }},
    // The same verbs with their reflexive pronoun and no complement after
    // them, where en stands for it (em recordo. -> me'n recordo.).
    {Trigger::kVerbWithoutEn, "adonar", 0, 0, "CoReFaltaEn", [](std::string_view pvb) { return CoReFaltaEn(pvb); }},
    {Trigger::kVerbWithoutEn, "adonar-se", 0, 0, "CoReFaltaEn", [](std::string_view pvb) { return CoReFaltaEn(pvb); }},
    {Trigger::kVerbWithoutEn, "recordar", 0, 0, "CoReFaltaEn", [](std::string_view pvb) { return CoReFaltaEn(pvb); }},
    {Trigger::kVerbWithoutEn, "recordar-se", 0, 0, "CoReFaltaEn",
     [](std::string_view pvb) { return CoReFaltaEn(pvb); }},
    // Of the quantifying determiners only the hundreds have a rule of their
    // class (molt, tanta have rows of their words); a foreign word gets the
    // check of how it is set off.
    {Trigger::kWordClass, "", 0, host::PART_DETQUAN, "CoReCentenars", [](std::string_view) { return CoReCentenars(); }},
    {Trigger::kWordClass, "", 0, host::PART_MOTESTR, "CoReMotsEstr", [](std::string_view) { return CoReMotsEstr(); }},
    // The verb classes, in the order they are tried.
    {Trigger::kVerbClass, "", host::VB_GR5_MASK, host::VB_GR5 * host::VB_OP2, "CoReVbsPercep",
     [](std::string_view) { return CoReVbsPercep(); }},
    {Trigger::kVerbClass, "", host::VB_GR7_MASK, host::VB_GR7 * host::VB_OP1, "CoReVbsPronom",
     [](std::string_view) { return CoReVbsPronom(); }},
    {Trigger::kVerbClass, "", host::VB_GR7_MASK, host::VB_GR7 * host::VB_OP2, "CoReVbsDesPronom",
     [](std::string_view pvb) { return CoReVbsDesPronom(pvb); }},
    {Trigger::kVerbClass, "", host::VB_GR3_MASK, host::VB_GR3 * host::VB_OP2, "CoReVbsDat",
     [](std::string_view) { return CoReVbsDat(); }},
    {Trigger::kPastAuxiliary, "", 0, 0, "CoRePronomsDoblats",
     [](std::string_view) {
       if (CoRePronomsDoblats() == NO || CoReVaSujetoPlural() == NO || CoReVaSerPlural() == NO) return NO;
       return CoReVaPasadoSimple();
     }},
};

constexpr auto kOrden = [](const SyntaxRule& r) { return std::pair(r.trigger, r.word); };
static_assert(std::ranges::is_sorted(kRules, {}, kOrden), "rows out of trigger or word order");

// Where the rows of each trigger stand in kRules, told by the compiler: the
// checker asks for a trigger's rows several times at every word.
constexpr std::size_t kTriggers = static_cast<std::size_t>(Trigger::kPastAuxiliary) + 1;  // the last trigger
constexpr auto kRowsOfTriggers = [] {
  std::array<std::pair<std::size_t, std::size_t>, kTriggers> out{};
  for (std::size_t t = 0; t < kTriggers; ++t) {
    const auto [first, last] = std::ranges::equal_range(
        kRules, static_cast<Trigger>(t), [](Trigger a, Trigger b) { return a < b; }, &SyntaxRule::trigger);
    out[t] = {static_cast<std::size_t>(first - std::begin(kRules)), static_cast<std::size_t>(last - first)};
  }
  return out;
}();
static_assert(
    [] {
      std::size_t rows = 0;
      for (const auto& [first, count] : kRowsOfTriggers) rows += count;
      return rows == std::size(kRules);
    }(),
    "a row's trigger past the last one");

// The rows of one trigger: of the shipped rows from where they stand, of
// another table (a test's) by a search.
std::span<const SyntaxRule> Filas(Trigger trigger) {
  if (core_rules.data() == std::data(kRules) && core_rules.size() == std::size(kRules)) {
    const auto [first, count] = kRowsOfTriggers[static_cast<std::size_t>(trigger)];
    return core_rules.subspan(first, count);
  }
  const auto [first, last] = std::ranges::equal_range(
      core_rules, trigger, [](Trigger a, Trigger b) { return a < b; }, &SyntaxRule::trigger);
  return {first, last};
}

// The row of `trigger` for `word`, nullptr when there is none.
const SyntaxRule* Fila(Trigger trigger, std::string_view word) {
  const std::span<const SyntaxRule> filas = Filas(trigger);
  // Most words asked begin as no row's word does, or are empty (no enclitic,
  // no elided particle): the first and last rows tell without a search.
  if (filas.empty()) return nullptr;
  if (const std::string_view primera = filas.front().word; !primera.empty()) {
    if (word.empty()) return nullptr;
    const auto inicial = static_cast<unsigned char>(word.front());
    if (inicial < static_cast<unsigned char>(primera.front()) ||
        inicial > static_cast<unsigned char>(filas.back().word.front()))
      return nullptr;
  }
  // The order of the words, decided by their first bytes where they differ,
  // as they mostly do, without the call that compares bytes.
  const auto antes = [](std::string_view a, std::string_view b) {
    if (!a.empty() && !b.empty() && a[0] != b[0])
      return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
    return a < b;
  };
  const auto it = std::ranges::lower_bound(filas, word, antes, &SyntaxRule::word);
  return it != filas.end() && it->word == word ? &*it : nullptr;
}

// The words of the shipped rows, in their order, told by the compiler: the
// checker asks for the infinitives of a trigger's rows at most words.
constexpr auto kPalabrasDeFilas = [] {
  std::array<std::string_view, std::size(kRules)> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = kRules[i].word;
  return out;
}();

// The words of the rows `filas` of core_rules, the infinitives of the verbs
// they name: of the shipped rows where they stand, of another table (a
// test's) copied into `copia`.
std::span<const std::string_view> Infinitivos(std::span<const SyntaxRule> filas, std::vector<std::string_view>& copia) {
  if (core_rules.data() == std::data(kRules) && core_rules.size() == std::size(kRules)) {
    const auto desde = static_cast<std::size_t>(filas.data() - std::data(kRules));
    return std::span(kPalabrasDeFilas).subspan(desde, filas.size());
  }
  copia.clear();
  for (const SyntaxRule& r : filas) copia.push_back(r.word);
  return copia;
}

// The forms of the verbs of the rows that begin with another letter than
// their infinitive and are also words of another class, recognised so: the
// present of anar (va, the adjective; vas, the noun).
constexpr std::string_view kFormasDeOtraInicial[] = {"va", "van", "vas"};
static_assert(std::ranges::is_sorted(kFormasDeOtraInicial));

// The row of the current word's infinitive and the person code to give it:
// the recognised verb's; for a word recognised as another class that is
// also a verb form (dona, a noun and a form of donar; té, a noun and a form
// of tenir), the first reading of the form whose infinitive has a row.
const SyntaxRule* FilaInfinitivo(std::string_view ivb, std::string_view pvb, std::string& persona) {
  persona = pvb;
  if (!ivb.empty()) return Fila(Trigger::kInfinitive, host::LCase(ivb));
  // The analysis is dear, and every word recognised as no verb comes here:
  // it is asked only of a word that begins as an infinitive of the rows
  // does, as every form of the verbs they name does (haver: ha, hagués;
  // tenir: tinc, té; deure: dec; donar: dóna), and of the forms that change
  // it (kFormasDeOtraInicial).
  const std::string& pal = zungl.paldic(0);
  const std::span<const SyntaxRule> filas = Filas(Trigger::kInfinitive);
  if (pal.empty() || (std::ranges::none_of(filas, [&](const SyntaxRule& r) { return r.word.front() == pal.front(); }) &&
                      !host::InList(pal, kFormasDeOtraInicial)))
    return nullptr;
  std::vector<std::string_view> copia;
  if (!CoPuedeSerDe(zungl.tbvbmodval, pal, Infinitivos(filas, copia))) return nullptr;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return nullptr;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    if (const SyntaxRule* r = Fila(Trigger::kInfinitive, l.raiz[i] + l.terminf[i])) {
      persona = l.pers[i];
      return r;
    }
  }
  return nullptr;
}

// A form of the pronoun en stands next to the current word: on it (n'adono,
// recordar-se'n), or on one of the two words before it (me'n recordo, ens
// en recordem, se'n va adonar, me n'he oblidat).
bool EnAlLado() {
  // Compared through LCaseChar: the word is not made in small letters.
  const auto con_en = [](long k) {
    const std::string_view w = zungl.paltext(k);
    return host::LowersTo(w, "en") || (w.size() >= 2 && host::LowersTo(w.substr(w.size() - 2), "'n")) ||
           (w.size() >= 2 && host::LowersTo(w.substr(0, 2), "n'"));
  };
  return con_en(0) || con_en(-1) || con_en(-2);
}

// The kVerbWithEn row of the current word, with a form of en next to it,
// or its kVerbWithoutEn row, without one, and the person code to give it:
// the recognised verb's; for a word recognised as another word that is also
// a verb form, the first reading of the form whose infinitive has a row.
const SyntaxRule* FilaVerboEn(std::string_view ivb, std::string_view pvb, std::string& persona) {
  persona = pvb;
  const Trigger trigger = EnAlLado() ? Trigger::kVerbWithEn : Trigger::kVerbWithoutEn;
  if (!ivb.empty()) return Fila(trigger, host::LCase(ivb));
  // The analysis is asked only of a word that the verb models may read as a
  // form of one of the trigger's verbs.  They are regular verbs (recordar,
  // oblidar, penedir), every form of which begins as its infinitive does:
  // a word that begins as none of them does is no form of theirs, told
  // without the models.
  const std::string& pal = zungl.paldic(0);
  const std::span<const SyntaxRule> filas = Filas(trigger);
  if (pal.empty() || std::ranges::none_of(filas, [&](const SyntaxRule& r) { return r.word.front() == pal.front(); }))
    return nullptr;
  std::vector<std::string_view> copia;
  if (!CoPuedeSerDe(zungl.tbvbmodval, pal, Infinitivos(filas, copia))) return nullptr;
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return nullptr;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    if (const SyntaxRule* r = Fila(trigger, l.raiz[i] + l.terminf[i])) {
      persona = l.pers[i];
      return r;
    }
  }
  return nullptr;
}

// The participle code of the current word recognised as another class
// (dit, a noun; donat, an adjective) right after a form of haver, whose
// participle it is there (s'ho havia dit), or "" when it is not so.  The
// verb classes are then tried on it as on a participle recognised as one
// (s'ho he explicat).
std::string ParticipioTrasHaver() {
  // Every form of haver has an h, which most words before a non-verb lack:
  // they are not analysed.
  if (SignoOFin(-1) || PalabraDic(-1).find_first_of("hH") == std::string::npos || !FormaDe(-1, kHaver))
    return "";
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(0), l) == NO) return "";
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]).starts_with(host::VB_PRT)) return l.pers[i];
  return "";
}

}  // namespace

std::span<const SyntaxRule> core_rules = kRules;

bool CoRe(std::string_view ivb, std::string_view pvb) {
  zungl.funcorract = host::CORR_REGLAS;
  if (host::InListLowered(zungl.paltext(0), kPastAuxiliaries)) {
    for (const SyntaxRule& r : Filas(Trigger::kPastAuxiliary))
      if (r.run(pvb) == NO) return NO;
  }
  if (const SyntaxRule* r = Fila(Trigger::kWord, zungl.paldic(0))) return r->run(pvb);
  if (const SyntaxRule* r = Fila(Trigger::kEnclitic, host::Trimmed(zungl.infcomplact.pal2))) return r->run(pvb);
  if (const SyntaxRule* r = Fila(Trigger::kElided, host::LCase(host::Trimmed(zungl.infcomplact.pre)));
      r != nullptr && r->run(pvb) == NO)
    return NO;
  std::string persona;
  // A verb with a rule of its own is still tried by its class when that rule
  // found nothing (s'ho he donat: the dative of donar).
  if (const SyntaxRule* r = FilaInfinitivo(ivb, pvb, persona); r != nullptr && r->run(persona) == NO) return NO;
  if (const SyntaxRule* r = FilaVerboEn(ivb, pvb, persona); r != nullptr && r->run(persona) == NO) return NO;
  if (zungl.ctvnivel != host::CTV_QUALITAT) return SI;

  const std::span<const SyntaxRule> clases = Filas(Trigger::kWordClass);
  if (!clases.empty()) {
    const int part = late.TrPartVal(zungl.paldic(0), 0, host::VBMissingArgument).part;
    for (const SyntaxRule& r : clases) {
      if (part != r.value) continue;
      return r.run == nullptr ? SI : r.run(pvb);
    }
  }

  const std::span<const SyntaxRule> verbos = Filas(Trigger::kVerbClass);
  std::string participio;
  if (ivb.empty()) participio = ParticipioTrasHaver();
  if ((ivb.empty() && participio.empty()) || verbos.empty()) return SI;
  if (!participio.empty()) pvb = participio;
  // Each class test reads an analysis of the current form made after the
  // last rule that ran: a rule may have analysed another word (the verb
  // before it) and left that analysis behind.  A test alone only reads it.
  bool cadena = SI;
  bool analizada = false;
  for (const SyntaxRule& r : verbos) {
    if (cadena != SI) break;
    if (!analizada) late.TrVerTipoVbVal(zungl.paldic(0), 0, "", "", "", false, 0, 0, host::TIPOVB_INICIAR);
    analizada = true;
    if (late.TrVerTipoVbVal(zungl.paldic(0), 0, "", "", "", false, r.mask, r.value, host::TIPOVB_COMPR) == SI) {
      cadena = r.run(pvb);
      analizada = false;
    }
  }
  return cadena;
}

void InicioRegla() {
  zungl.sustfrnumpals = 0;
  zungl.sustfrcorr.clear();
}

bool ATravesDeLinea() {
  const long fin = zungl.sustfrfin;
  for (long k = fin - zungl.sustfrnumpals + 1; k < fin; ++k)
    if (host::MessageBreakAfter(k)) return true;
  return fin == 0 && host::MessageBreakAfter(0);
}

bool AvisoRegla(std::string_view check, std::string_view mostrado, std::string_view mensaje) {
  if (zungl.sustfrcorr.empty()) return SI;
  if (ATravesDeLinea()) return SI;
  const std::string texto = mostrado.empty() ? late.SustFrErr() : std::string(mostrado);
  MarkFinding(check, host::CORR_REGLAS, zungl.sustfrfin - zungl.sustfrnumpals + 1, zungl.sustfrnumpals);
  AvisoGeneral(texto, mensaje, zungl.sustfrcorr);
  return NO;
}

}  // namespace zuncorr
