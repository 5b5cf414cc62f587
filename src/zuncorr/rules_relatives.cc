#include "zuncorr/rules_relatives.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/cursor.h"

namespace zuncorr {

using host::InList;
using host::NO;
using host::SI;
using host::zungl;

namespace {

// The verbs whose complement is always brought in by de (parlar d'un
// llibre, recordar-se d'una cosa, adonar-se d'un error), and whether they
// take it only with their reflexive pronoun.
struct VerboDeDe {
  std::string_view infinitivo;
  bool reflexivo;
};
constexpr VerboDeDe kVerbosDeDe[] = {{"adonar", true}, {"parlar", false}, {"recordar", true}};
static_assert(std::ranges::is_sorted(kVerbosDeDe, {}, &VerboDeDe::infinitivo));

// The weak pronouns that may stand before those verbs, in their full form,
// with the persons (digits of the person codes) of which each is the
// reflexive; es is no indirect object, the others may be one.
struct PronombreAntes {
  std::string_view pronombre, reflexivo;
};
constexpr PronombreAntes kPronombresAntes[] = {{"els", ""},  {"em", "1"}, {"ens", "4"}, {"es", "36"},
                                               {"et", "2"},  {"li", ""},  {"us", "5"}};
static_assert(std::ranges::is_sorted(kPronombresAntes, {}, &PronombreAntes::pronombre));

// A verb of kVerbosDeDe, as the analysis reads a form: its row and the
// persons of the readings that are of it.
struct VerboLeido {
  const VerboDeDe* verbo = nullptr;
  std::string personas;  // digits; none for an infinitive or a participle
};

VerboLeido LeerVerbo(const std::string& pal) {
  VerboLeido out;
  VbLecturas l;
  if (pal.empty() || CoAnalizaVb(zungl.tbvbmodval, pal, l) == NO) return out;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    std::string infinitivo = l.raiz[i] + l.terminf[i];
    if (infinitivo.ends_with("-se")) infinitivo.resize(infinitivo.size() - 3);
    const auto fila = std::ranges::find(kVerbosDeDe, infinitivo, &VerboDeDe::infinitivo);
    if (fila == std::end(kVerbosDeDe)) continue;
    out.verbo = &*fila;
    const std::string persona = PersonaSimple(host::UCase(l.pers[i]));
    if (!persona.empty() && !host::IsNonFinitePerson(persona)) out.personas += persona.back();
  }
  return out;
}

// The word `k` places from the cursor, as written, in lower case.
std::string Minusculas(long k) { return host::LCase(zungen::PalabraEnLista(k)); }

// The group of a verb of kVerbosDeDe with its weak pronoun, from the word
// after the cursor: the pronoun, the persons the verb is in, the offset of
// its last word.
struct GrupoVerbal {
  const VerboDeDe* verbo = nullptr;
  const PronombreAntes* pronombre = nullptr;
  std::string personas;
  long ultima = 0;
};

GrupoVerbal LeerGrupo() {
  GrupoVerbal g;
  if (SignoOFin(1)) return g;
  // The pronoun, full (et vaig parlar) or elided onto the word after it
  // (m'has parlat).
  const std::string primera = Minusculas(1);
  std::string pronombre = primera, resto;
  long k = 2;
  const bool elidido = primera.size() > 2 && primera[1] == '\'';
  if (elidido && std::string_view("mst").find(primera[0]) != std::string_view::npos) {
    pronombre = std::string("e") + primera[0];
    resto = primera.substr(2);
    k = 1;
  } else {
    if (SignoOFin(2)) return g;
    resto = Minusculas(2);
  }
  const auto fila = std::ranges::find(kPronombresAntes, pronombre, &PronombreAntes::pronombre);
  if (fila == std::end(kPronombresAntes)) return g;
  // The verb, after the auxiliary of its past or compound tense (et vaig
  // parlar, m'he adonat), or alone (et parlo, em recordo).
  const auto aux = std::ranges::lower_bound(kAuxiliaresConPersona, resto, {}, &AuxiliarConPersona::forma);
  VerboLeido v;
  if (aux != std::end(kAuxiliaresConPersona) && aux->forma == resto) {
    if (SignoOFin(k + 1)) return g;
    v = LeerVerbo(Minusculas(k + 1));
    if (!v.personas.empty()) return g;  // no infinitive nor participle after it
    v.personas = aux->personas;
    ++k;
  } else {
    v = LeerVerbo(resto);
  }
  if (v.verbo == nullptr || v.personas.empty()) return g;
  g = {v.verbo, &*fila, v.personas, k};
  return g;
}

// The persons the group may be in with its pronoun: those whose reflexive
// it is for recordar and adonar (m'havia adonat: the first person alone),
// every person of the verb for parlar, whose pronoun is an indirect object;
// none when the pronoun does not fit.
std::string PersonasDelGrupo(const GrupoVerbal& g) {
  if (!g.verbo->reflexivo) return g.pronombre->pronombre == "es" ? "" : g.personas;
  std::string out;
  for (const char p : g.personas)
    if (g.pronombre->reflexivo.find(p) != std::string_view::npos) out += p;
  return out;
}

// What may follow the verb when the relative stands for its complement: the
// end of the clause, an adverb, no, or the verb of the main clause (el llibre
// que et vaig parlar és aquest), not a word that goes before a noun.  A complement with de or a clause with que
// after it is the complement itself.
bool NadaDespues(long k) {
  if (SignoOFin(k) || zungen::Palabra(k).empty()) return true;
  const std::string pal = Minusculas(k);
  if (pal == "de" || pal == "del" || pal == "dels" || pal.starts_with("d'") || pal == "que") return false;
  if (pal == "no") return true;
  const std::vector<Lectura> lecturas = Lecturas(pal);
  const auto adverbio = [](const Lectura& l) { return (l.part & 255) == host::PART_ADV; };
  if (!lecturas.empty() && std::ranges::all_of(lecturas, adverbio)) return true;
  // A conjugated verb also spelt as a noun is the verb there, with no
  // determiner before it (el cotxe que em vaig recordar era vermell).
  return EsFormaVerbal(pal) && !EsParticipio(pal) && !VaAntesDeNombre(pal);
}

// The noun before the cursor, with its determiner or elided article and no
// preposition before them: its noun reading; nullptr when there is none.
const Lectura* Antecedente(std::vector<Lectura>& lecturas) {
  if (SignoOFin(-1) || !NombreAntes()) return nullptr;
  const bool elidido = host::LCase(zungl.paltext(-1)).starts_with("l'");  // l'error que
  const long det = elidido ? -1 : -2;
  const auto determinante = [](const Lectura& l) {
    return (l.part & 255) == host::PART_ART || (l.part & 255) == host::PART_DET;
  };
  if (!elidido && (SignoOFin(-2) || std::ranges::none_of(Lecturas(PalabraDic(-2)), determinante))) return nullptr;
  if (!SignoOFin(det - 1) && (EsClase(PalabraDic(det - 1), host::PART_PREP) ||
                              EsClase(PalabraDic(det - 1), host::PART_CONTR)))
    return nullptr;
  std::string nombre = host::LCase(zungl.paldic(-1));
  if (elidido && nombre.starts_with("l'")) nombre.erase(0, 2);
  if (InList(nombre, kTimeNouns)) return nullptr;
  lecturas = Lecturas(nombre);
  const auto it = std::ranges::find_if(lecturas, [](const Lectura& l) { return EsNombreOSustantivable(l.part); });
  return it == lecturas.end() ? nullptr : &*it;
}

bool Plural(int flexio) { return flexio != host::FLX_MSIN && flexio != host::FLX_FSIN && flexio != host::FLX_NO; }

}  // namespace

bool CoReQueDe() {
  InicioRegla();
  if (EnTraduccion()) return SI;
  std::vector<Lectura> lecturas;
  const Lectura* nombre = Antecedente(lecturas);
  if (nombre == nullptr) return SI;
  const GrupoVerbal g = LeerGrupo();
  if (g.verbo == nullptr || !NadaDespues(g.ultima + 1)) return SI;
  // The relative is no subject of a verb in another person than the noun's.
  const std::string personas = PersonasDelGrupo(g);
  const char persona_del_nombre = Plural(nombre->flexio) ? '6' : '3';
  if (personas.empty() || personas.find(persona_del_nombre) != std::string::npos) return SI;
  std::string antecedente = host::LCase(zungl.paldic(-1));
  if (antecedente.starts_with("l'")) antecedente.erase(0, 2);
  const std::string_view breve = NombreDeSer(antecedente) ? "de qui" : "de què";
  Proponer(0, 1, PonMayuscula(RelativoGenitivo(nombre->flexio) + " | " + std::string(breve),
                              zungl.infcomplact.tipoletra));
  return AvisoRegla("CoReQueDe");
}

bool RelativoDeComplementoAntes(long k) {
  if (SignoOFin(k - 1) || SignoOFin(k - 2)) return false;
  const std::string antes = Minusculas(k - 1);
  if (antes == "qual" || antes == "quals" || antes == "què" || antes == "qui") return true;
  // que after a noun, which CoReQueDe reports where it is sure.
  std::string nombre = PalabraDic(k - 2);
  if (nombre.starts_with("l'")) nombre.erase(0, 2);  // l'error que
  return antes == "que" &&
         std::ranges::any_of(Lecturas(nombre), [](const Lectura& l) { return EsNombreOSustantivable(l.part); });
}

}  // namespace zuncorr
