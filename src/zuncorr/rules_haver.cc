#include "zuncorr/rules_haver.h"

#include <algorithm>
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
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"

namespace zuncorr {

using host::InList;
using host::NO;
using host::SI;
using host::zungl;

namespace {


// The simple forms of haver that, existential, want "hi" before them.  The
// present subjunctive hagi is not one: hagi fet, hagi de.
constexpr std::string_view kFormasSimples[] = {"ha",   "haguera", "hagué", "hagués",
                                               "haja", "hauria",  "haurà", "havia"};
static_assert(std::ranges::is_sorted(kFormasSimples));

// The plural forms of haver that open a clause before a quantity of things
// or persons are the existential haver-hi given its object's number: its
// singular with hi (han molts nens al parc: hi ha; havien molts cotxes: hi
// havia; hauran problemes: hi haurà).
// The quantifiers of such an object.
constexpr std::string_view kCantidadesTrasHaver[] = {"algunes", "alguns",  "bastants", "diverses", "diversos",
                                                     "massa",   "moltes",  "molts",    "pocs",     "poques",
                                                     "tantes",  "tants",   "unes",     "uns"};
static_assert(std::ranges::is_sorted(kCantidadesTrasHaver));

// The text as written holds a "hi" of its own: hi, n'hi, haver-hi, s'hi.
bool LlevaHi(std::string_view escrita) {
  const std::string w = host::LCase(escrita);
  return w == "hi" || w.find("-hi") != std::string::npos || w.find("'hi") != std::string::npos;
}

// The word after haver is "de" or an elided "d'": haver de fer, ha d'anar.
bool DeDespues() {
  return zungl.paldic(1) == "de" || host::LCase(zungl.paltext(1)).find("d'") != std::string::npos;
}

// A participle follows haver, also after one or two adverbs (ha ja acabat,
// no ha pas sempre volgut) or a pronoun that a hyphen the text spells
// otherwise left apart (haver la aturat): haver is then an auxiliary.  A
// word the dictionary does not know may be a participle it lacks, so it
// counts as one.
bool ParticipioDespues() {
  for (long k = 1; k <= 3; ++k) {
    const std::string pal = PalabraDic(k);
    if (PuedeSerParticipio(pal)) return true;
    if (!SignoOFin(k) && Lecturas(pal).empty() && !EsFormaVerbal(pal)) return true;
    if (!EsAdverbioIntercalado(pal) && !PronombreDebil(pal)) return false;
  }
  return false;
}

// The first word after haver and its adverbs is a verb form (si les ha
// vist, si les ha sempre vist).
bool VerboDespues() {
  for (long k = 1; k <= 3; ++k) {
    const std::string pal = PalabraDic(k);
    if (EsFormaVerbal(pal)) return true;
    if (!EsAdverbioIntercalado(pal)) return false;
  }
  return false;
}

// The elided weak pronoun a written form begins with (n'ha -> "n'"), "".
std::string ElididoDelante(std::string_view escrita) {
  return escrita.size() > 2 && escrita[1] == '\'' ? host::LCase(escrita.substr(0, 2)) : std::string();
}

// The singular of a third person plural code (PRI6 -> PRI3), "" for any
// other code: the existential haver-hi keeps the singular.
std::string Singular(std::string_view pvb) {
  std::string codigo = PersonaSimple(host::UCase(pvb));
  if (codigo.starts_with(host::VB_PRT) || !codigo.ends_with('6')) return "";
  codigo.back() = '3';
  return codigo;
}

// The person code haver is recognised under, but for a form of the second
// series of the subjunctive that is also the simple past of its person
// (hagueren, haguérem): that past, but after que or si (hi hagueren
// problemes: hi hagué; si hi hagueren problemes: the subjunctive).
std::string PersonaDeHaver(std::string_view pvb) {
  const std::string codigo = PersonaSimple(host::UCase(pvb));
  if (codigo.size() != 5 || (!codigo.starts_with("FISS") && !codigo.starts_with("PISS")) || TrasQueOSi())
    return std::string(pvb);
  const std::string pasado = "PPS" + codigo.substr(4);
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(0), l) == NO) return std::string(pvb);
  for (int i = 0; i < host::VB_NTREP && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]) == pasado) return pasado;
  return std::string(pvb);
}

// The verbs whose form carries the infinitive haver-hi after it (van
// haver-hi, pot haver-hi, deu haver-hi, sol haver-hi), whose subject is the
// impersonal one of haver-hi.
constexpr std::string_view kVerbosAnteHaverHi[] = {"anar", "deure", "poder", "soler"};
static_assert(std::ranges::is_sorted(kVerbosAnteHaverHi));

// The word before the cursor is a plural of one of kVerbosAnteHaverHi
// before the infinitive haver (van haver-hi, hi podrien haver): proposes
// its singular with `haver` after it, and tells whether it did.
bool ProponerSingularAnteHaver(const std::string& haver) {
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(-1), l) != SI) return false;
  for (int r = 0; r < host::VB_NTREP && l.modelo[r] != 0; ++r) {
    const std::string infinitivo = l.raiz[r] + l.terminf[r];
    const std::string singular = Singular(l.pers[r]);
    if (singular.empty() || !InList(infinitivo, kVerbosAnteHaverHi)) continue;
    if (const std::string forma = late.TrDamePersVb(infinitivo, singular); !forma.empty()) {
      Proponer(0, 2, PonMayuscula(forma, VerMayuscula(zungl.paltext(-1))) + " " + haver);
      return true;
    }
  }
  return false;
}

// si les ha, en cas que les ha, en el cas que les ha: the words before the
// article.
bool TrasSi() {
  const std::string w3 = host::LCase(zungen::PalabraEnLista(-3));
  const std::string w4 = host::LCase(zungen::PalabraEnLista(-4));
  const std::string w5 = host::LCase(zungen::PalabraEnLista(-5));
  const std::string& p2 = zungl.paldic(-2);
  return p2 == "si" || (w4 == "en" && w3 == "cas" && p2 == "que") ||
         (w5 == "en" && w4 == "el" && w3 == "cas" && p2 == "que");
}

// The nouns that a takes bare in set phrases (a casa, a peu, a punt de, a
// vegades), which no existential haver takes bare.
constexpr std::string_view kNombresTrasA[] = {"casa", "peu", "punt", "vegades"};
static_assert(std::ranges::is_sorted(kNombresTrasA));

// The hours after les that tell a time, as a les vuit tells it, the
// figures in words from two to twelve; la una is the one after la.
constexpr std::string_view kHorasTrasLes[] = {"cinc", "deu",  "dotze", "dues", "nou", "onze",
                                              "quatre", "set", "sis",  "tres", "vuit"};
static_assert(std::ranges::is_sorted(kHorasTrasLes));

// The interrogatives that a goes before at the head of a question (a quina
// hora, a on, a quin lloc).
constexpr std::string_view kInterrogativosTrasA[] = {"on", "quin", "quina", "quines", "quins"};
static_assert(std::ranges::is_sorted(kInterrogativosTrasA));

// The words after which a haver may be the second of its clause, the verb
// of another joined to it or of a relative (pa i ha vi, qui ha la sort).
constexpr std::string_view kAntesDeOtroHaver[] = {"i", "ni", "o", "però", "que", "qui"};
static_assert(std::ranges::is_sorted(kAntesDeOtroHaver));

// hi and a form of haver stand before the cursor in its clause (no hi havia
// ningú ha la sala).
bool HiHaverAntes() {
  for (long j = -1; j >= -8 && !SignoOFin(j); --j)
    if (PalabraDic(j) == "hi" && !SignoOFin(j + 1) && FormaDe(j + 1, kHaver)) return true;
  return false;
}

// ha is the preposition a written as it sounds, not a haver that lacks its
// hi: right after a verb, which no existential haver follows (vaig anar ha
// la platja: a), or before a noun of kNombresTrasA (ha casa meva, ha
// vegades: a casa meva, a vegades), or after the existential haver of its
// clause before an article (no hi havia ningú ha la sala: a).  A word that
// may be a noun before it
// may be the subject of a haver written for tenir (el pare ha molts
// problemes), and is left alone.
bool PreposicionA() {
  if (InList(PalabraDic(1), kNombresTrasA)) return true;
  // After the existential haver of its clause, before an article, it tells
  // where (No hi havia ningú ha la sala: a).
  if (!SignoOFin(-1) && !InList(PalabraDic(-1), kAntesDeOtroHaver) && !SignoOFin(1) &&
      InList(PalabraDic(1), kArticulosTodos) && HiHaverAntes())
    return true;
  // Before an hour it tells when (Ha les vuit ens veiem, ha la una: a);
  // no existential haver takes an hour with its article.  A noun after the
  // figure is what it counts (ha les nou preguntes).
  if (!SignoOFin(1) && !SignoOFin(2) &&
      ((PalabraDic(1) == "les" && InList(PalabraDic(2), kHorasTrasLes)) ||
       (PalabraDic(1) == "la" && PalabraDic(2) == "una")))
    return SignoOFin(3) || PronombreDebil(PalabraDic(3)) ||
           std::ranges::none_of(Lecturas(PalabraDic(3)), [](const Lectura& l) {
             return (l.part & 255) == host::PART_SUBS || (l.part & 255) == host::PART_SUBSADJ;
           });
  // Opening a question before an interrogative it asks where or when (Ha
  // quina hora arribes?, Ha on vas?: a); an existential haver there would
  // take its hi first (Hi ha qui ho sàpiga?).
  if (InList(PalabraDic(1), kInterrogativosTrasA) && AbrePregunta()) return true;
  if (SignoOFin(-1)) return false;
  const std::string antes = PalabraDic(-1);
  return EsFormaVerbal(antes) && !TieneLectura(antes, host::PART_SUBS) && !TieneLectura(antes, host::PART_ADJ) &&
         !TieneLectura(antes, host::PART_SUBSADJ);
}

}  // namespace

bool CoReHaver(std::string_view reconocida) {
  InicioRegla();
  const std::string pvb = PersonaDeHaver(reconocida);
  const std::string& dic = zungl.paldic(0);
  const std::string& texto = zungl.paltext(0);

  // hi ha que fer -> cal fer
  if (zungl.paldic(1) == "que" && late.TrEsVbValInf(zungl.paldic(2)) == SI) {
    Proponer(1, zungl.paldic(-1) == "hi" ? 3 : 2, late.TrDamePersVb("caldre", PersonaSimple(pvb)));
    return AvisoRegla("CoReHaver");
  }

  // si les ha -> si n'hi ha
  // An article that stands for "n'hi": si les ha, en cas que la ha.
  if (InList(zungl.paldic(-1), kArticulosDefinidos) && TrasSi() && !DeDespues() && !VerboDespues()) {
    Proponer(0, 2, PonMayuscula("n'hi", VerMayuscula(zungl.paltext(-1))) + " " + texto);
    return AvisoRegla("CoReHaver");
  }

  // hi han tres cadires -> hi ha tres cadires; and so the compound tenses
  // of haver-hi, whose participle is hagut (hi han hagut queixes: hi ha
  // hagut), but for haver de (hi han hagut d'anar, they have had to go).
  const std::string antes = host::LCase(zungl.paltext(-1));
  const bool hagut = zungl.paldic(1) == "hagut" && !SignoOFin(1) &&
                     (SignoOFin(2) || (zungl.paldic(2) != "de" && !host::LCase(zungl.paltext(2)).starts_with("d'")));
  if ((antes == "hi" || antes == "n'hi") && !DeDespues() && (hagut || !ParticipioDespues())) {
    const std::string singular = Singular(pvb);
    if (!singular.empty()) {
      Proponer(0, 1, late.TrDamePersVb("haver", singular));
      return AvisoRegla("CoReHaver");
    }
  }

  // van haver-hi accidents -> va haver-hi: the verb before the infinitive
  // haver-hi takes its impersonal singular.
  if (dic == "haver" && host::EqualIgnoringCase(texto, "haver-hi") && !SignoOFin(-1) && !DeDespues() &&
      ProponerSingularAnteHaver(texto))
    return AvisoRegla("CoReHaver");

  // hi van haver accidents -> hi va haver: so with hi before that verb, and
  // haver written alone.
  if (dic == "haver" && host::EqualIgnoringCase(texto, "haver") && !SignoOFin(-1) && !SignoOFin(-2) &&
      LlevaHi(zungl.paltext(-2)) && !DeDespues() && !ParticipioDespues() && ProponerSingularAnteHaver(texto))
    return AvisoRegla("CoReHaver");

  for (long k = 0; k >= -2; --k)
    if (LlevaHi(zungl.paltext(k))) return SI;
  if (DeDespues() || ParticipioDespues()) return SI;

  // ha hagut problemes -> hi ha hagut problemes
  if (dic == "hagut") {
    const std::string& aux = zungl.paldic(-1);
    if (aux == "haver" || aux == "havent") {
      if (LlevaHi(zungen::Palabra(-3))) return SI;  // hi hauria d'haver hagut
      Proponer(0, 2, aux + "-hi " + dic);
      return AvisoRegla("CoReHaver");
    }
    zungen::ByRef celda;
    celda.a({"", 0, 0, 0, ""});
    if (late.TrEsVbVal(aux, celda) == NO || celda.Unpack<5>()[4].TextOr() != "haver") return SI;
    const std::string elidido = ElididoDelante(zungl.paltext(-1));
    if (!elidido.empty() && elidido != "n'") return SI;  // l'ha hagut: another haver
    // The existential haver-hi keeps the singular (han hagut problemes: hi
    // ha hagut problemes).
    std::string forma = aux;
    if (const std::string singular = Singular(celda.Unpack<5>()[0].TextOr()); !singular.empty())
      if (std::string del_singular = late.TrDamePersVb("haver", singular); !del_singular.empty())
        forma = std::move(del_singular);
    Proponer(0, 2, elidido + "hi " + forma + " " + dic);
    return AvisoRegla("CoReHaver");
  }

  // pot haver problemes -> pot haver-hi problemes
  if (dic == "haver" || dic == "havent") {
    const zunfr::infopal& act = zungl.infcomplact;
    if (!act.pal2.empty() || !act.post.empty() || host::LCase(act.pre) == "l") return SI;  // haver-ho, l'haver
    if (EsClase(zungl.paldic(-1), host::PART_DET) || EsClase(zungl.paldic(-1), host::PART_ART)) return SI;
    const std::string p = host::LCase(zungl.paltext(-2));
    if (PronombreDebil(p) && late.TrVerTipoVbVal(zungl.paldic(-1), 0, "", "", "", SI, 0, 0,
                                                 host::TIPOVB_NORMAL) == SI) {
      const std::string grupo = PonPronCorr(p + " hi", "a", zungl.paldic(-1));
      Proponer(0, 3,
               PonMayuscula(grupo, VerMayuscula(zungl.paltext(-2))) + " " + zungl.paltext(-1) + " " + texto);
    } else {
      Proponer(0, 1, texto + "-hi");
    }
    return AvisoRegla("CoReHaver");
  }

  // han molts nens -> hi ha molts nens: the plural opening its clause, after
  // no perhaps, before a quantity.
  const bool abre = SignoOFin(-1) || (PalabraDic(-1) == "no" && SignoOFin(-2));
  if (InList(dic, kAuxiliaresHaverPlural) && abre && !SignoOFin(1) && InList(PalabraDic(1), kCantidadesTrasHaver)) {
    const std::string singular = Singular(pvb);
    const std::string forma = singular.empty() ? "" : late.TrDamePersVb("haver", singular);
    if (forma.empty()) return SI;
    Proponer(0, 1, PonMayuscula("hi", VerMayuscula(texto)) + " " + forma);
    return AvisoRegla("CoReHaver");
  }

  // ha molta gent -> hi ha molta gent
  if (!InList(dic, kFormasSimples)) return SI;
  // No ni ha -> No n'hi ha: ni written for n'hi, after no or opening its
  // clause, where it joins nothing; the conjunction ni keeps its place (pa
  // ni ha vi -> pa ni hi ha vi).
  if (host::EqualIgnoringCase(zungl.paltext(-1), "ni") && (SignoOFin(-2) || PalabraDic(-2) == "no")) {
    Proponer(0, 2, PonMayuscula("n'hi", VerMayuscula(zungl.paltext(-1))) + " " + texto);
    return AvisoRegla("CoReHaver");
  }
  // No i ha -> No hi ha: i written for hi, as it sounds, after no or
  // opening its clause, where it joins nothing; the conjunction keeps its
  // place (pa i ha vi -> pa i hi ha vi).
  if (host::EqualIgnoringCase(zungl.paltext(-1), "i") && (SignoOFin(-2) || PalabraDic(-2) == "no")) {
    Proponer(0, 2, PonMayuscula("hi", VerMayuscula(zungl.paltext(-1))) + " " + texto);
    return AvisoRegla("CoReHaver");
  }
  if (SignoOFin(1)) return SI;  // ha, ha!
  if (PronombreDebil(zungl.paldic(-1)) || EsCifra(zungl.paldic(-1))) return SI;  // li ha, 10 ha
  const std::string elidido = ElididoDelante(texto);
  if (!elidido.empty() && elidido != "n'") return SI;  // l'ha, s'ha
  if (elidido.empty() && dic == "ha" && PreposicionA()) {
    Proponer(0, 1, PonMayuscula("a", VerMayuscula(texto)));
    return AvisoRegla("CoReHaver");
  }
  // After qui, its subject, haver is tenir as well (hi ha qui ha la sort,
  // qui ha la clau?: té); an existential haver takes no subject.
  if (elidido.empty() && (SujetoSingularDeSerAntes() || PalabraDic(-1) == "qui")) {
    if (const std::string tenir = late.TrDamePersVb("tenir", PersonaSimple(pvb)); !tenir.empty()) {
      Proponer(0, 1, PonMayuscula(tenir, VerMayuscula(texto)));
      return AvisoRegla("CoReHaver");
    }
  }
  Proponer(0, 1, PonMayuscula(elidido + "hi", VerMayuscula(texto)) + " " + dic);
  return AvisoRegla("CoReHaver");
}

}  // namespace zuncorr
