#include "zuncorr/rules_verbs.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particle_table.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"

namespace zuncorr {

using host::InList;
using host::NO;
using host::SI;
using host::zungl;

namespace {

// The reflexive pronouns of donar-se compte that adonar-se takes, before
// the verb and attached to it, with the persons each stands for (digits of
// the person codes).  One of another person than the verb's is its indirect
// object: em va donar compte de la reunió, he gave me an account of it.
struct ReflexivoCompte {
  std::string_view pronombre, personas;
};
constexpr ReflexivoCompte kPronombresAntes[] = {
    {"em", "1"}, {"ens", "4"}, {"es", "36"}, {"et", "2"},  {"m'", "1"},  {"me", "1"},
    {"s'", "36"}, {"se", "36"}, {"t'", "2"}, {"te", "2"}, {"us", "5"}, {"vos", "5"},
};
constexpr ReflexivoCompte kPronombresDespues[] = {
    {"'m", "1"},  {"'ns", "4"}, {"'s", "36"}, {"'t", "2"},  {"-me", "1"},
    {"-nos", "4"}, {"-se", "36"}, {"-te", "2"}, {"-us", "5"}, {"-vos", "5"},
};
static_assert(std::ranges::is_sorted(kPronombresAntes, {}, &ReflexivoCompte::pronombre));
static_assert(std::ranges::is_sorted(kPronombresDespues, {}, &ReflexivoCompte::pronombre));

// The persons of a form that tells none (an infinitive or a gerund with no
// auxiliary before it: per donar-se compte): the singular ones and the
// third person, whose pronouns are reflexive there; a plural one may be the
// indirect object of the account given (venia a donar-nos compte).
constexpr std::string_view kPersonasSinPersona = "1236";

// The pronoun `pronombre` of `tabla` stands for one of `personas`.
bool ReflexivoDe(std::span<const ReflexivoCompte> tabla, std::string_view pronombre, std::string_view personas) {
  const auto it = std::ranges::lower_bound(tabla, pronombre, {}, &ReflexivoCompte::pronombre);
  return it != tabla.end() && it->pronombre == pronombre &&
         std::ranges::any_of(it->personas, [&](char p) { return personas.find(p) != std::string_view::npos; });
}

// The reflexive pronoun of a group with en, en left out (me'n: me,
// -se'n: -se, -nos-en: -nos); any other text as it is.
std::string SinEn(std::string pronombre) {
  if (pronombre.size() > 2 && pronombre.ends_with("'n")) pronombre.resize(pronombre.size() - 2);
  else if (pronombre.size() > 3 && pronombre.ends_with("-en")) pronombre.resize(pronombre.size() - 3);
  return pronombre;
}

// The weak pronoun of a written form that precedes the word it leans on:
// the text up to and including the first apostrophe (s'ha -> s').
std::string ElididoDelante(std::string_view pal) { return host::LCase(pal.substr(0, pal.find('\'') + 1)); }

// The pronoun attached after a form: from its first hyphen (donar-se ->
// -se), else from its first apostrophe (dona't -> 't); "" when none.
std::string Enclitico(std::string_view pal) {
  std::size_t at = pal.find('-');
  if (at == std::string_view::npos) at = pal.find('\'');
  return at == std::string_view::npos ? std::string() : host::LCase(pal.substr(at));
}

// The nouns after donar that Catalan construes with fer, and the blows and
// jumps that it construes with fer in the central variety and with pegar in
// the others: one word (dona por), two joined without a blank (dona un
// passeig: "unpasseig") or three (dona en el blanc).
struct ClauDonar {
  int paraules;       // how many words the key joins
  std::string_view clau;
  bool cop;           // a blow or a jump: pegar outside the central variety
};
constexpr ClauDonar kClausDonar[] = {
    {1, "aprensió", false}, {1, "bots", true},     {1, "enveja", false},    {1, "fred", false},
    {1, "fàstic", false},   {1, "gelosia", false}, {1, "llàstima", false},  {1, "marxa", false},
    {1, "massatges", false}, {1, "mossegades", true}, {1, "mossos", true},   {1, "por", false},
    {1, "ràbia", false},    {1, "salts", true},    {1, "vergonya", false},  {1, "voltes", true},
    {1, "zels", false},
    {2, "elsenyal", false}, {2, "laimpressió", false}, {2, "lasensació", false}, {2, "malaespina", false},
    {2, "unabatuda", false}, {2, "unaconferència", false}, {2, "unamossegada", true},
    {2, "unapassejada", false}, {2, "unapatinada", false}, {2, "unavolta", true}, {2, "unbot", true},
    {2, "unespectacle", false}, {2, "unmassatge", false}, {2, "unmos", true}, {2, "unmíting", false},
    {2, "unpas", false},    {2, "unpasseig", false}, {2, "unsalt", true},
    {3, "enelblanc", false},
};
constexpr auto kOrdenClaus = [](const ClauDonar& c) { return std::pair(c.paraules, c.clau); };
static_assert(std::ranges::is_sorted(kClausDonar, {}, kOrdenClaus));

const ClauDonar* BuscaClauDonar(int paraules, std::string_view clau) {
  const auto it = std::ranges::lower_bound(kClausDonar, std::pair(paraules, clau), {}, kOrdenClaus);
  return it != std::end(kClausDonar) && it->paraules == paraules && it->clau == clau ? &*it : nullptr;
}

bool EsVerbo(std::string_view pal) { return EsClase(pal, host::PART_VERB); }

// The infinitives after anar a that tell no aim of a movement: states,
// abilities and what happens to one (va a ser tard, no vas a poder, va a
// ploure, em vaig a morir), and the movements themselves, which no going
// aims at (van a venir demà, vaig a anar al metge).
constexpr std::string_view kInfinitivosSinFinalidad[] = {
    "agradar", "anar",  "caldre",  "caure", "costar", "durar", "haver", "morir", "nevar",
    "ploure",  "poder", "saber",   "semblar", "ser",  "tenir", "valer", "venir", "ésser",
};
static_assert(std::ranges::is_sorted(kInfinitivosSinFinalidad));

// The verbs of telling after anar a, which with a pronoun of the one spoken
// to tell what the speaker is about to say, not the aim of a going (vaig a
// dir-te una cosa: et diré una cosa; què vas a explicar-me?).
constexpr std::string_view kInfinitivosDeDecir[] = {"confessar", "contar", "dir", "explicar", "preguntar"};
static_assert(std::ranges::is_sorted(kInfinitivosDeDecir));

// A single pronoun of the first or the second person attached to a verb,
// the persons it stands for and its forms before a verb beginning with a
// consonant and with a vowel or h.
struct PronombreDeInterlocutor {
  std::string_view despues;
  char persona;  // '1' the speaker, '2' the one spoken to
  std::string_view ante_consonante, ante_vocal;
};
constexpr PronombreDeInterlocutor kPronombresDeInterlocutor[] = {
    {"'m", '1', "em", "m'"},   {"'ns", '1', "ens", "ens "}, {"'t", '2', "et", "t'"},  {"-me", '1', "em", "m'"},
    {"-nos", '1', "ens", "ens "}, {"-te", '2', "et", "t'"}, {"-us", '2', "us", "us "}, {"-vos", '2', "us", "us "},
};
static_assert(std::ranges::is_sorted(kPronombresDeInterlocutor, {}, &PronombreDeInterlocutor::despues));

// The words after es and a form of dormir that tell how one sleeps there,
// es being impersonal (aquí es dorm bé, no s'hi dorm gens).
constexpr std::string_view kComoSeDuerme[] = {"bé", "gens", "malament", "millor", "molt", "pitjor", "poc"};
static_assert(std::ranges::is_sorted(kComoSeDuerme));

}  // namespace

namespace {

// A form of a verb with a reflexive pronoun of its own person, which says
// in Spanish what Catalan says with the verb `otro`: the form of `otro`
// proposed, as the rule `regla` (em vaig dormir -> em vaig adormir; em vaig
// despedir -> em vaig acomiadar).  `como_se_duerme`: es before bé, malament
// and the like says how one does it (aquí es dorm bé).
bool ReflexivoDeOtroVerbo(std::string_view pvb, std::string_view otro, std::string_view regla, bool como_se_duerme) {
  InicioRegla();
  const std::string persona = PersonaSimple(pvb);
  const std::string codigo = host::UCase(persona);
  const std::string despues = Enclitico(zungl.paltext(0));
  const std::string aux = host::LCase(zungl.paltext(-1).substr(zungl.paltext(-1).find('\'') + 1));
  const auto fila = std::ranges::lower_bound(kAuxiliaresConPersona, aux, {}, &AuxiliarConPersona::forma);
  const bool auxiliar = host::IsNonFinitePerson(codigo) && fila != std::end(kAuxiliaresConPersona) && fila->forma == aux;

  // The persons the form may be, and the pronoun before it or its
  // auxiliary (elided onto the auxiliary: s'ha dormit).
  std::string personas, antes;
  if (auxiliar) {
    personas = fila->personas;
    antes = zungl.paltext(-1).find('\'') != std::string::npos ? ElididoDelante(zungl.paltext(-1))
                                                               : host::LCase(zungen::PalabraEnLista(-2));
  } else {
    if (!codigo.empty() && !host::IsNonFinitePerson(codigo) && std::isdigit(static_cast<unsigned char>(codigo.back())))
      personas = codigo.substr(codigo.size() - 1);
    if (despues.empty()) antes = host::LCase(zungl.paltext(-1));
  }
  if (personas.empty()) personas = kPersonasSinPersona;
  const bool reflexivo_antes = !antes.empty() && ReflexivoDe(kPronombresAntes, SinEn(antes), personas);
  if (!reflexivo_antes && !(!despues.empty() && ReflexivoDe(kPronombresDespues, SinEn(despues), personas)))
    return SI;
  if (como_se_duerme && reflexivo_antes && (SinEn(antes) == "es" || SinEn(antes) == "s'" || SinEn(antes) == "se") &&
      InList(PalabraDic(1), kComoSeDuerme))
    return SI;

  std::string adormir = late.TrDamePersVb(otro, persona);
  if (adormir.empty()) return SI;
  if (!despues.empty()) adormir += PonPronCorr(despues, "p", host::LCase(adormir));
  if (reflexivo_antes && !auxiliar) {
    // es dorm -> s'adorm: the pronoun takes the shape it has before adormir.
    const std::string pronombre =
        PonMayuscula(PonPronCorr(antes, "a", host::LCase(adormir)), VerMayuscula(zungl.paltext(-1)));
    adormir = pronombre.ends_with('\'') ? pronombre + adormir : pronombre + " " + adormir;
    Proponer(0, 2, adormir);
  } else {
    Proponer(0, 1, PonMayuscula(adormir, VerMayuscula(zungl.paltext(0))));
  }
  return AvisoRegla(regla);
}

}  // namespace

bool CoReDormir(std::string_view pvb) { return ReflexivoDeOtroVerbo(pvb, "adormir", "CoReDormir", true); }

bool CoReDespedir(std::string_view pvb) { return ReflexivoDeOtroVerbo(pvb, "acomiadar", "CoReDespedir", false); }

namespace {

// The Spanish infinitive dar with the pronoun Spanish writes after it, as a
// writer who thinks darse cuenta puts it before compte (darse compte,
// dar-me compte): the pronoun adonar takes for it, "" for dar alone; false
// for any other word.
struct DarConPronombre {
  std::string_view escrito, pronombre;
};
constexpr DarConPronombre kDarConPronombre[] = {
    {"dar", ""},          {"dar-me", "-me"},   {"dar-nos", "-nos"}, {"dar-se", "-se"},  {"dar-te", "-te"},
    {"dar-vos", "-vos"}, {"darme", "-me"},    {"darnos", "-nos"},  {"daros", "-vos"}, {"darse", "-se"},
    {"darte", "-te"},    {"darvos", "-vos"},
};
static_assert(std::ranges::is_sorted(kDarConPronombre, {}, &DarConPronombre::escrito));

bool EsDarConPronombre(std::string_view pal, std::string& pronombre) {
  const std::string baja = host::LCase(pal);
  const auto it = std::ranges::lower_bound(kDarConPronombre, baja, {}, &DarConPronombre::escrito);
  if (it == std::end(kDarConPronombre) || it->escrito != baja) return false;
  pronombre = it->pronombre;
  return true;
}

// The words from the one `k` places from the cursor to the auxiliary before
// the form of donar, as written, then `adonar` in place of that form and
// compte, in the letter case of that form: the proposal of a run that
// starts at the pronoun before the auxiliary (em vaig, s'ha, me n'he; EM
// VAIG DONAR: EM VAIG ADONAR).
std::string DesdePronombre(long k, const std::string& adonar) {
  std::string texto;
  for (long i = k; i <= -2; ++i) texto += TextoEn(i) + " ";
  return texto + PonMayuscula(adonar, VerMayuscula(zungl.paltext(-1)));
}

// darse compte, es va dar compte: the Spanish dar before compte, which is
// adonar's.  A reflexive pronoun before the auxiliary of the periphrastic
// past (em vaig darme compte, es va dar compte) already stands for the one
// who realises: the form is adonar alone; else adonar takes the pronoun
// written after dar, and dar without one is left alone.
bool CompteTrasDar() {
  std::string pronombre;
  if (!EsDarConPronombre(zungl.paltext(-1), pronombre)) return false;
  const std::string aux = host::LCase(zungl.paltext(-2));
  const auto fila = std::ranges::lower_bound(kAuxiliaresConPersona, aux, {}, &AuxiliarConPersona::forma);
  const bool con_auxiliar = fila != std::end(kAuxiliaresConPersona) && fila->forma == aux && aux.starts_with('v');
  const bool reflexivo_antes =
      con_auxiliar && ReflexivoDe(kPronombresAntes, SinEn(host::LCase(zungen::PalabraEnLista(-3))), fila->personas);
  if (!reflexivo_antes && pronombre.empty()) return false;
  zungl.sustfrfin = 0;
  if (reflexivo_antes) {
    zungl.sustfrnumpals = 4;  // em vaig darme compte -> em vaig adonar
    zungl.sustfrcorr = DesdePronombre(-3, "adonar");
    return true;
  }
  zungl.sustfrnumpals = 2;
  zungl.sustfrcorr = PonMayuscula("adonar" + pronombre, VerMayuscula(zungl.paltext(-1)));
  return true;
}

}  // namespace

namespace {

// How far back a conjugated verb is sought for the person of an infinitive
// or a gerund (no tinc temps per donar-te compte: tinc, four words back).
constexpr long kDistanciaVerboRector = 6;

// The person digits of the readings of the nearest conjugated verb before
// the word `k` places from the cursor, within its clause: the one who does
// what the infinitive after it says (vull donar-te compte: I give you an
// account; has de donar-te compte: you realise).  "" when none stands there.
std::string PersonasDelVerboAnterior(long k) {
  for (long i = k - 1; i >= k - kDistanciaVerboRector && !SignoOFin(i); --i) {
    // The verb without the weak pronouns written onto it (t'oblidis,
    // digues-me: oblidis, digues).
    std::string pal = PalabraDic(i);
    if (const std::size_t guion = pal.find('-'); guion != std::string::npos) pal.resize(guion);
    if (const std::size_t apostrofo = pal.find('\''); apostrofo != std::string::npos && apostrofo < 3)
      pal.erase(0, apostrofo + 1);
    if (pal.empty()) continue;
    if (const std::string personas = PersonasDeForma(pal); !personas.empty()) return personas;
  }
  return "";
}

}  // namespace

bool CoReCompte() {
  InicioRegla();
  if (CompteTrasDar()) return AvisoRegla("CoReCompte");
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  if (late.TrEsVbVal(zungl.paldic(-1), celda) == NO) return SI;
  auto valores = celda.Unpack<5>();
  if (valores[4].TextOr() != "donar") return SI;
  const std::string persona(valores[0].TextOr());

  // An auxiliary before the form of donar (s'ha donat, es va donar) carries
  // the pronoun, or the word before it is the pronoun.  The pronoun en may
  // stand between them, elided onto the auxiliary (me n'he donat compte) or
  // joined to the pronoun (me'n vaig donar compte).
  valores[0] = host::Value(std::string());
  celda.a(std::vector<host::Value>(valores.begin(), valores.end()));
  const bool sin_auxiliar = late.TrEsVbVal(zungl.paldic(-2), celda) == NO;
  std::string antes;
  long k_antes = -2;  // where the pronoun before stands
  if (sin_auxiliar) {
    // A group with en keeps it (me'n dono compte: me n'adono).
    const std::string escrito = host::LCase(zungl.paltext(-2));
    antes = escrito.ends_with("'n") ? escrito : zungl.paldic(-2);
  } else if (zungl.paltext(-2).find('\'') != std::string::npos) {
    antes = ElididoDelante(zungl.paltext(-2));
  } else {
    antes = host::LCase(zungen::PalabraEnLista(-3));
    k_antes = -3;
  }
  if (antes == "n'" || antes == "en") {
    if (sin_auxiliar) return SI;  // ens en donem compte: the run would hold four words
    --k_antes;
    antes = host::LCase(zungen::PalabraEnLista(k_antes));
  }
  const std::string despues = Enclitico(zungl.paltext(-1));

  // The persons the verb may be: its own form's, or its auxiliary's.
  std::string personas;
  const std::string codigo = host::UCase(PersonaSimple(persona));
  if (sin_auxiliar) {
    if (!codigo.empty() && !host::IsNonFinitePerson(codigo) && std::isdigit(static_cast<unsigned char>(codigo.back())))
      personas = codigo.substr(codigo.size() - 1);
  } else {
    std::string aux = host::LCase(zungl.paltext(-2));
    if (const std::size_t at = aux.find('\''); at != std::string::npos) aux.erase(0, at + 1);
    const auto fila = std::ranges::lower_bound(kAuxiliaresConPersona, aux, {}, &AuxiliarConPersona::forma);
    if (fila != std::end(kAuxiliaresConPersona) && fila->forma == aux) personas = fila->personas;
  }
  if (personas.empty()) {
    // An infinitive or a gerund does what the verb before it says its
    // subject does: a pronoun of another person on it, or before that verb,
    // is the one given the account (no tinc temps per donar-te compte de
    // tot; et vull donar compte de tot).  The third person's pronoun is
    // reflexive whoever the subject (cal donar-se compte).
    if (const std::string rector = PersonasDelVerboAnterior(-1); !rector.empty()) personas = rector + "36";
  }
  if (personas.empty()) personas = kPersonasSinPersona;
  if (!ReflexivoDe(kPronombresAntes, SinEn(antes), personas) &&
      !ReflexivoDe(kPronombresDespues, SinEn(despues), personas))
    return SI;

  // Without a form of adonar there is nothing to propose: a pronoun alone
  // would replace the verb.
  std::string adonar = late.TrDamePersVb("adonar", persona);
  if (adonar.empty()) return SI;
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 2;
  if (!despues.empty()) adonar += PonPronCorr(despues, "p", host::LCase(adonar));
  if (!sin_auxiliar && despues.empty()) {
    // The pronoun before the auxiliary stays with it: the run starts there,
    // so that the proposal reads whole (em vaig donar compte -> em vaig
    // adonar; s'ha donat compte -> s'ha adonat).
    zungl.sustfrcorr = DesdePronombre(k_antes, adonar);
    zungl.sustfrnumpals = static_cast<int>(1 - k_antes);
    return AvisoRegla("CoReCompte");
  }
  if (sin_auxiliar && despues.empty() && !antes.empty()) {
    zungl.sustfrnumpals = 3;  // es donà compte -> s'adonà
    const std::string pronombre =
        PonMayuscula(PonPronCorr(antes, "a", host::LCase(adonar)), VerMayuscula(zungl.paltext(-2)));
    // An elided pronoun leans on the verb; one the tables leave whole is a
    // word of its own.
    adonar = pronombre.ends_with('\'') ? pronombre + adonar : pronombre + " " + adonar;
  }
  zungl.sustfrcorr = adonar;
  return AvisoRegla("CoReCompte");
}

namespace {

constexpr std::string_view kDonar[] = {"donar"};
constexpr std::string_view kTenir[] = {"tenir", "tindre"};

}  // namespace

bool CoReConte() {
  InicioRegla();
  const bool tras_donar = FormaDe(-1, kDonar);
  const bool en_compte = zungl.paldic(-1) == "en" && (FormaDe(-2, kTenir) || zungl.paldic(1) == "de");
  if (tras_donar || en_compte) Proponer(0, 1, PonMayuscula("compte", VerMayuscula(zungl.paltext(0))));
  return AvisoRegla("CoReConte");
}

// The infinitives after deure de that tell what is likely, not what is due
// (deu de ser tard: deu ser tard, it is probably late).
constexpr std::string_view kInfinitivosDeProbabilidad[] = {"estar", "haver", "ser", "ésser"};
static_assert(std::ranges::is_sorted(kInfinitivosDeProbabilidad));

bool CoReDeure(std::string_view pvb) {
  InicioRegla();
  if (EsClase(zungl.paldic(-1), host::PART_DET) || zungl.paldic(-1) == "el") return SI;  // el deure de
  const bool de_verbo = zungl.paldic(1) == "de" && EsVerbo(zungl.paldic(2));
  const bool elidido = host::EqualIgnoringCase(host::Left(zungl.paltext(1), 2), "d'") && EsVerbo(zungl.paldic(1));
  if (!de_verbo && !elidido) return AvisoRegla("CoReDeure");
  // The infinitive without its elided d' (d'estar: estar).
  const std::string infinitivo = de_verbo ? zungl.paltext(2) : host::Mid(zungl.paltext(1), 3);
  if (host::InListLowered(infinitivo, kInfinitivosDeProbabilidad))
    Proponer(1, 2, zungl.paltext(0) + (de_verbo ? "" : " " + infinitivo));  // deu de, deu d'estar
  else
    Proponer(0, 1, late.TrDamePersVb("haver", PersonaSimple(pvb)));
  return AvisoRegla("CoReDeure");
}

namespace {

// The endings of the Catalan infinitives (parlar, témer, dormir, prendre).
constexpr std::string_view kTerminacionesDeInfinitivo[] = {"ar", "er", "ir", "re"};

// The word `k` places off is written in small letters, the dictionary has
// no form of it, and it ends as an infinitive does: an infinitive misspelt
// (pendre for prendre, recullir for recollir), which the spelling check
// reports by itself and which leaves the construction before it as plain as
// a right one.
bool InfinitivoMalEscrito(long k) {
  if (SignoOFin(k)) return false;
  const std::string& pal = zungl.paldic(k);
  if (pal.size() < 4 || zungl.paltext(k) != pal || !Lecturas(pal).empty()) return false;
  return std::ranges::any_of(kTerminacionesDeInfinitivo, [&](std::string_view t) { return pal.ends_with(t); });
}

}  // namespace

bool CoReTenir(std::string_view pvb) {
  InicioRegla();
  if (zungl.paldic(1) != "que" || (!EsVerbo(zungl.paldic(2)) && !InfinitivoMalEscrito(2))) return SI;
  if (zungl.paldic(2) == "veure" && host::EqualIgnoringCase(zungen::PalabraEnLista(3), "amb")) {
    Proponer(1, 2, zungl.paldic(0) + " a");  // té que veure amb -> té a veure amb
    return AvisoRegla("CoReTenir");
  }
  // Without a form of haver only "de" would be left to propose.
  const std::string haver = late.TrDamePersVb("haver", PersonaSimple(pvb));
  if (!haver.empty()) Proponer(1, 2, haver + " de");
  return AvisoRegla("CoReTenir");
}

bool CoReDonar(std::string_view pvb) {
  InicioRegla();
  // After an article or a determiner "dona" is the noun: la dona marxa.
  if (EsClase(zungl.paldic(-1), host::PART_ART) || EsClase(zungl.paldic(-1), host::PART_DET)) return SI;
  const std::string& p1 = zungl.paldic(1);
  const std::string& p2 = zungl.paldic(2);
  const ClauDonar* clau = BuscaClauDonar(1, p1);
  if (clau == nullptr) clau = BuscaClauDonar(2, p1 + p2);
  if (clau == nullptr) clau = BuscaClauDonar(3, p1 + p2 + host::LCase(zungen::PalabraEnLista(3)));
  if (clau == nullptr) return SI;
  const std::string_view verb = clau->cop && zungl.modalitat != "c" ? "pegar" : "fer";
  Proponer(0, 1, late.TrDamePersVb(verb, PersonaSimple(pvb)));
  return AvisoRegla("CoReDonar");
}

bool CoReAnarA(std::string_view pvb) {
  InicioRegla();
  if (EnTraduccion()) return SI;
  const std::string persona = PersonaSimple(host::UCase(pvb));
  if (!persona.starts_with("PRI") || persona.size() != 4) return SI;
  if (!host::EqualIgnoringCase(zungl.paltext(1), "a") || SignoOFin(2)) return SI;
  const std::string& infinitivo = zungl.paltext(2);
  const std::string inf = host::LCase(infinitivo);
  if (inf == "haver-hi") {
    // va a haver-hi, of any person (van a haver-hi problemes): hi haurà.
    const std::string haura = late.TrDamePersVb("haver", "FS3");
    if (haura.empty()) return SI;
    Proponer(2, 3, PonMayuscula("hi " + haura, VerMayuscula(zungl.paltext(0))));
    return AvisoRegla("CoReAnarA");
  }
  // The speaker or the one spoken to, singular or plural (persons 1 and 4,
  // 2 and 5): one telling the other is no going anywhere.
  const char sujeto = persona[3] == '1' || persona[3] == '4' ? '1' : persona[3] == '2' || persona[3] == '5' ? '2' : 0;
  const auto al_otro = [&](const PronombreDeInterlocutor* fila) {
    return fila != std::end(kPronombresDeInterlocutor) && sujeto != 0 && fila->persona != sujeto;
  };
  if (infinitivo.find_first_of("-'") != std::string::npos) {
    // va a fer-ho: its pronouns tell nothing of the aim, but a verb of
    // telling with the pronoun of the other does (vaig a dir-te: et diré).
    const std::string pronombre = Enclitico(infinitivo);
    const std::string base = inf.substr(0, inf.size() - pronombre.size());
    const auto fila = std::ranges::find(kPronombresDeInterlocutor, pronombre, &PronombreDeInterlocutor::despues);
    if (!al_otro(fila) || !InList(base, kInfinitivosDeDecir)) return SI;
    const std::string futuro = late.TrDamePersVb(base, "FS" + persona.substr(3));
    if (futuro.empty()) return SI;
    const bool vocal = kElisionInitials.find(host::LCaseChar(futuro.front())) != std::string_view::npos;
    std::string corr(vocal ? fila->ante_vocal : fila->ante_consonante);
    if (!corr.ends_with('\'') && !corr.ends_with(' ')) corr += ' ';
    Proponer(2, 3, PonMayuscula(corr + futuro, VerMayuscula(zungl.paltext(0))));
    return AvisoRegla("CoReAnarA");
  }
  if (InList(inf, kInfinitivosDeDecir) &&
      al_otro(std::ranges::find(kPronombresDeInterlocutor, host::LCase(zungl.paltext(-1)),
                                &PronombreDeInterlocutor::ante_consonante))) {
    // The pronoun written before anar (et vaig a dir una cosa: et diré).
    const std::string futuro = late.TrDamePersVb(inf, "FS" + persona.substr(3));
    if (futuro.empty()) return SI;
    Proponer(2, 3, PonMayuscula(futuro, VerMayuscula(zungl.paltext(0))));
    return AvisoRegla("CoReAnarA");
  }
  if (!InList(inf, kInfinitivosSinFinalidad) || late.TrEsVbValInf(inf) != SI) return SI;
  const std::string futuro = late.TrDamePersVb(inf, "FS" + persona.substr(3));
  // A verb of the third person alone (ploure) gives that form for all.
  if (futuro.empty() || (persona.back() != '3' && futuro == late.TrDamePersVb(inf, "FS3"))) return SI;
  Proponer(2, 3, PonMayuscula(futuro, VerMayuscula(zungl.paltext(0))));
  return AvisoRegla("CoReAnarA");
}

namespace {

// The tenses of the subjunctive that a request's que takes (que siguin,
// que fossin).
constexpr std::string_view kSubjuntivosDeRuego[] = {"PIS", "PRS"};
static_assert(std::ranges::is_sorted(kSubjuntivosDeRuego));

// The form of the second person plural of the same subjunctive as `pal`,
// when every reading of it is of the third person plural of one of
// kSubjuntivosDeRuego and one verb (siguin: sigueu; fossin: fóssiu); ""
// otherwise.
std::string SegundaPluralDe(std::string_view pal) {
  VbLecturas l;
  if (pal.empty() || !CoAnalizaVb(zungl.tbvbmodval, pal, l)) return "";
  if (!std::ranges::all_of(Lecturas(pal), [](const Lectura& r) { return (r.part & 255) == host::PART_VERB; }))
    return "";
  std::string forma;
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i) {
    const std::string p = PersonaSimple(host::UCase(l.pers[i]));
    if (p.starts_with(host::VB_IMP)) continue;  // the imperative of vostès, spelt as the subjunctive
    if (p.size() != 4 || p.back() != '6' || !InList(p.substr(0, 3), kSubjuntivosDeRuego)) return "";
    const std::string f = late.TrDamePersVb(l.raiz[i] + l.terminf[i], p.substr(0, 3) + "5");
    if (f.empty() || (!forma.empty() && f != forma)) return "";
    forma = f;
  }
  return forma;
}

// The most weak pronouns looked over between que and its verb (que ens
// ho enviïn).
constexpr long kPronombresAnteRuego = 2;

// The word `k` places off is a weak pronoun written whole, and no se.
bool EsPronombreDelRuego(long k) {
  const std::string escrita = host::LCase(TextoEn(k));
  return escrita == PalabraDic(k) && escrita != "es" && escrita != "se" && PronombreDebil(escrita);
}

}  // namespace

namespace {

// The places that open and close their doors at their hours.
constexpr std::string_view kLlocsAmbHorari[] = {"banc",     "bar",     "biblioteca", "botiga",     "farmàcia",
                                                "mercat",   "museu",   "oficina",    "piscina",    "restaurant",
                                                "supermercat"};
static_assert(std::ranges::is_sorted(kLlocsAmbHorari));
// The determiners such a place has as the subject of obrir.
constexpr std::string_view kDeterminantsDelLloc[] = {"aquest", "aquesta", "el", "la"};
static_assert(std::ranges::is_sorted(kDeterminantsDelLloc));
// The words that begin the time a place opens at, after obrir: each alone,
// or, when `seguent` is set, before a word of kSeguentsDelTemps.
struct IniciDelTemps {
  std::string_view paraula;
  bool seguent;
};
constexpr IniciDelTemps kInicisDelTemps[] = {
    {"a", true},         {"avui", false},      {"cada", false},     {"demà", false},   {"dijous", false},
    {"dilluns", false},  {"dimarts", false},   {"dimecres", false}, {"dissabte", false}, {"dissabtes", false},
    {"diumenge", false}, {"diumenges", false}, {"divendres", false}, {"el", true},     {"els", true},
    {"tots", false},
};
static_assert(std::ranges::is_sorted(kInicisDelTemps, {}, &IniciDelTemps::paraula));
// The words after a, el or els that make it a time: the article of an
// hour, or a day of the week (a les nou, els dissabtes, el dilluns).
constexpr std::string_view kSeguentsDelTemps[] = {"dijous",    "dilluns",   "dimarts",   "dimecres",  "dissabte",
                                                  "dissabtes", "diumenge",  "diumenges", "divendres", "la",
                                                  "les"};
static_assert(std::ranges::is_sorted(kSeguentsDelTemps));

}  // namespace

bool CoReObra() {
  InicioRegla();
  if (EnTraduccion() || zungl.paldic(0) != "obra" || SignoOFin(-1) || SignoOFin(-2) || SignoOFin(1)) return SI;
  if (!InList(PalabraDic(-1), kLlocsAmbHorari) || !InList(PalabraDic(-2), kDeterminantsDelLloc)) return SI;
  const std::string despres = PalabraDic(1);
  const auto inici = std::ranges::find(kInicisDelTemps, despres, &IniciDelTemps::paraula);
  if (inici == std::end(kInicisDelTemps)) return SI;
  if (inici->seguent && (SignoOFin(2) || !InList(PalabraDic(2), kSeguentsDelTemps))) return SI;
  Proponer(0, 1, PonMayuscula("obre", VerMayuscula(zungl.paltext(0))));
  return AvisoRegla("CoReObra");
}

bool CoRePregarQue(std::string_view pvb) {
  InicioRegla();
  if (EnTraduccion() || host::IsNonFinitePerson(host::UCase(PersonaSimple(pvb)))) return SI;
  const std::string antes = host::LCase(zungl.paltext(-1));
  if (SignoOFin(-1) || (antes != "us" && antes != "vos") || SignoOFin(1) || zungl.paldic(1) != "que") return SI;
  long k = !SignoOFin(2) && zungl.paldic(2) == "no" ? 3 : 2;
  // Weak pronouns of the verb, written whole, stand between (que ens
  // enviïn: ens envieu); a se may be a passive's, whose subject is the
  // third person (que es respectin les normes).
  for (long n = 0; n < kPronombresAnteRuego && !SignoOFin(k) && EsPronombreDelRuego(k); ++n) ++k;
  if (SignoOFin(k) || host::LCase(TextoEn(k)) != PalabraDic(k)) return SI;  // n'enviïn: its particle
  const std::string forma = SegundaPluralDe(PalabraDic(k));
  if (forma.empty()) return SI;
  const std::string escrita = zungen::Palabra(k);  // beyond the window after no
  Proponer(static_cast<int>(k), 1, PonMayuscula(forma, VerMayuscula(escrita)));
  return AvisoRegla("CoRePregarQue", escrita);
}

}  // namespace zuncorr
