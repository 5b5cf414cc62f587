#include "zuncorr/option_checks.h"

#include <algorithm>
#include <array>
#include <string>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/capitals.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zungen/rset.h"

namespace zuncorr {

using host::NO;
using host::SI;
using host::zungl;
using zungen::RSet;

namespace {

constexpr std::string_view kOpciones = "Opcions de configuració";

// Reports the current word with the alternative `alt`, dressed as the word
// stands in the text (its elided particle, apostrophe and hyphen parts, its
// letter case).
bool Informar(std::string_view check, int code, std::string_view mensaje, std::string_view alt) {
  MarkFinding(check, code);
  AvisoGeneral(zungl.paltext(0), mensaje, MontarPalAlt(alt));
  return NO;
}

// The form of `inf` for the person code `code`, in the letter case of the
// word as written; "" when the verb has no such form.
std::string FormaEnCaso(std::string_view inf, std::string_view code) {
  return PonMayuscula(late.TrDamePersVb(inf, code), VerMayuscula(zungl.paltext(0)));
}

long Lemma(std::string_view column) { return Column(zungl.rmetabas, column).IntOr(0); }

// The demonstratives, each pair the form optdemostra asks for and the one
// it does not, by the first.
struct Demostrativo {
  std::string_view este;
  std::string_view aquest;
};
constexpr Demostrativo kDemostrativos[] = {
    {"eixa", "aqueixa"}, {"eixe", "aqueix"},  {"eixes", "aqueixes"}, {"eixos", "aqueixos"},
    {"esta", "aquesta"}, {"este", "aquest"},  {"estes", "aquestes"}, {"estos", "aquests"},
};
static_assert(std::ranges::is_sorted(kDemostrativos, {}, &Demostrativo::este));

// The participle codes of the first model; the second model's carry "$".
constexpr std::string_view kParticipios[] = {"PART1", "PART2", "PART3", "PART4"};
constexpr std::string_view kParticipiosAlt[] = {"PART1$", "PART2$", "PART3$", "PART4$"};
constexpr std::string_view kSubjuntivos[] = {"FIS", "PIS"};
constexpr std::string_view kSubjuntivosAlt[] = {"FISS", "PISS"};
static_assert(std::ranges::is_sorted(kSubjuntivos) && std::ranges::is_sorted(kSubjuntivosAlt));

bool Vacio(const host::Value& v) { return host::Trim(v.TextOr("")).empty(); }

// Whether `verbo` reads, among its verb analyses, as the person code `pers`.
bool TieneLectura(std::string_view verbo, std::string_view pers) {
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, verbo, l)) return false;
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i)
    if (host::UCase(l.pers[i]) == pers) return true;
  return false;
}

}  // namespace

bool CoPluralAlt() {
  zungl.funcorract = host::CORR_PLURAL_ALT;
  const std::string cola = host::LCase(host::Right(Column(zungl.rmetaflex, "Veu").TextOr(""), 3));
  if (cola == "jos" || cola == "jes") return SI;  // passejos, boscos: never reported
  const long flex = Column(zungl.rmetaflex, "Flexio").IntOr(host::FLX_NO);
  int buscada = 0;
  if (flex == host::FLX_MPLU && zungl.optplu) {
    buscada = host::FLX_MPLUALT;
  } else if (flex == host::FLX_MPLUALT && !zungl.optplu) {
    buscada = host::FLX_MPLU;
  } else {
    return SI;
  }
  RSet formas(zungl.bd_metaflex_IdMetaFlex);
  formas.Seek({Column(zungl.rmetaflex, "IdMeta"), buscada});
  if (formas.noesta) return SI;
  return Informar("CoPluralAlt", host::CORR_PLURAL_ALT, "Plural alternatiu", formas("Veu").TextOr(""));
}

std::string AcentoDeLasOpciones(std::string_view pal) {
  const std::string minusculas = host::LCase(pal);
  std::size_t pos = minusculas.find('\xe9');  // é
  if (pos == std::string::npos) pos = minusculas.find('\xe8');  // è
  std::string out(pal);
  if (pos == std::string::npos) return out;
  const char letra = minusculas[pos];
  const char cambiada = letra == '\xe9' && zungl.optacc ? '\xe8' : letra == '\xe8' && !zungl.optacc ? '\xe9' : letra;
  out[pos] = out[pos] == letra ? cambiada : host::UCaseChar(cambiada);
  return out;
}

bool CoDobleAcc(std::string_view persvb) {
  zungl.funcorract = host::CORR_DOBLE_ACC;
  // A conjugated verb form keeps its accent but in its accent variants.
  const bool conjugado = (Lemma("Part") & host::PART_VERB) == host::PART_VERB &&
                         host::UCase(host::Left(persvb, static_cast<long>(host::VB_INF.size()))) != host::VB_INF &&
                         persvb.find('%') == std::string_view::npos;
  if (conjugado) return SI;
  // The word alone, without the particle elided onto it, which the
  // finding dresses it with again (l'anglés: l'anglès, not el l'anglès).
  const std::string pal = zungl.paldic(0);
  const std::string alt = AcentoDeLasOpciones(pal);
  if (alt == pal) return SI;
  return Informar("CoDobleAcc", host::CORR_DOBLE_ACC, "Accentuació no ajustada a les opcions de configuració",
                  alt);
}

// The weak pronouns that are elided onto a verb (m'agrada, s'esta): a word
// that carries one is a verb, whatever its letters.
constexpr std::string_view kPronombresElididos[] = {"m", "n", "s", "t"};
static_assert(std::ranges::is_sorted(kPronombresElididos));

bool CoDemostratius() {
  zungl.funcorract = host::CORR_CONFIG;
  // s'esta is estar without its accent (s'esta creant), no demonstrative,
  // which no pronoun is elided onto; d'esta is one (d'esta manera).
  if (host::InListLowered(host::Trim(zungl.infcomplact.pre), kPronombresElididos)) return SI;
  const std::string& pal = zungl.paldic(0);
  const auto par = std::ranges::find_if(
      kDemostrativos, [&](const Demostrativo& d) { return d.este == pal || d.aquest == pal; });
  if (par == std::ranges::end(kDemostrativos)) return SI;
  const std::string_view buscada = zungl.optdemostra ? par->este : par->aquest;
  if (buscada == pal) return SI;
  return Informar("CoDemostratius", host::CORR_CONFIG, kOpciones, buscada);
}

bool CoToponim() {
  zungl.funcorract = host::CORR_TOPONIMOS;
  const long part = Lemma("Part");
  const bool rechazado = (!zungl.opttop && part == host::PART_TOPOFI) || (zungl.opttop && part == host::PART_TOPHIST);
  if (!rechazado) return SI;
  const int buscada = zungl.opttop ? host::PART_TOPOFI : host::PART_TOPHIST;
  // The place names that translate the same source entry.
  const long idori = Lemma("IdOri");
  RSet lemas(zungl.bd_metabas_IdOri);
  lemas.Seek({idori});
  while (!lemas.eof && lemas("IdOri").IntOr(-1) == idori && lemas("Part").IntOr(0) != buscada) lemas.MoveNext();
  if (lemas.eof || lemas("IdOri").IntOr(-1) != idori) return SI;
  // The name's written form: the first form row of its lemma, whatever its
  // inflection (Lleida, les Illes Balears).
  const host::Value id = lemas("IdMeta");
  RSet formas(zungl.bd_metaflex_IdMetaFlex);
  formas.Seek({id, 0});
  if (formas.eof || formas("IdMeta") != id) return SI;
  const std::string alt(formas("Veu").TextOr(""));
  if (alt.empty()) return SI;
  return Informar("CoToponim", host::CORR_TOPONIMOS, "ús de topònims", alt);
}

bool CoModParticipi(std::string_view inf, std::string_view perspart) {
  zungl.funcorract = host::CORR_MODEL_PART;
  std::string code;
  if (zungl.optpart && host::InList(perspart, kParticipios)) {
    code = std::string(perspart) + "$";
  } else if (!zungl.optpart && host::InList(perspart, kParticipiosAlt)) {
    code = perspart.substr(0, perspart.size() - 1);
  }
  if (code.empty()) return SI;
  const std::string alt = FormaEnCaso(inf, code);
  if (alt.empty()) return SI;
  return Informar("CoModParticipi", host::CORR_MODEL_PART, "Model de participi", alt);
}

bool CoIncoatius(std::string_view inf, std::string_view pers) {
  zungl.funcorract = host::CORR_CONFIG;
  std::string code;
  if (zungl.optincoac && !pers.ends_with('&') && host::Right(zungl.paldic(0), 3) == "eix") {
    code = std::string(pers) + "&";
  } else if (!zungl.optincoac && pers.ends_with('&')) {
    code = pers.substr(0, pers.size() - 1);
  }
  if (code.empty()) return SI;
  // A verb without the other series gives the same form back.
  const std::string alt = FormaEnCaso(inf, code);
  if (alt.empty() || host::LCase(alt) == zungl.paldic(0)) return SI;
  return Informar("CoIncoatius", host::CORR_CONFIG, kOpciones, alt);
}

namespace {

// The persons whose central form the Valencian models keep as their second
// one ("#") and the ending every central form of them has: the first
// person of the present (canto, serveixo, temo) and the present subjunctive
// with the imperative that shares it (canti, cantis, cantin; tingui).
struct PersonaCentral {
  std::string_view pers, terminacion;
};
constexpr PersonaCentral kPersonasCentrales[] = {
    {"IMP3#", "i"},  {"IMP6#", "in"}, {"PRI1#", "o"},  {"PRS1#", "i"},
    {"PRS2#", "is"}, {"PRS3#", "i"},  {"PRS6#", "in"},
};
static_assert(std::ranges::is_sorted(kPersonasCentrales, {}, &PersonaCentral::pers));

// The words after which a first person in -o opening its sentence is the
// verb, which no name nor noun of its spelling is followed by: the
// conjunction que, and the articles of its object (Espero que vingues:
// Espere; Canto les cançons: Cante).  After another word it stays a name's
// or a noun's (Canto gregorià, Peso argentí).
constexpr std::string_view kTrasPrimeraPersonaVerbal[] = {"el", "els", "la", "les", "que", "un", "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kTrasPrimeraPersonaVerbal));

// The first person in -o at the cursor, opening its sentence, is the verb:
// que, an article or a weak pronoun after it.
bool PrimeraPersonaVerbalAlAbrir() {
  if (!EmpiezaFrase() || SignoOFin(1)) return false;
  const std::string siguiente = host::LCase(zungl.paltext(1));
  return host::InList(siguiente, kTrasPrimeraPersonaVerbal) || PronombreDebil(PalabraDic(1));
}

}  // namespace

bool EsPersonaCentral(std::string_view pers, std::string_view pal) {
  const std::string codigo = host::UCase(pers);
  const auto it = std::ranges::lower_bound(kPersonasCentrales, codigo, {}, &PersonaCentral::pers);
  return it != std::end(kPersonasCentrales) && it->pers == codigo && pal.ends_with(it->terminacion);
}

bool CoFormesValencianes(std::string_view inf, std::string_view pers) {
  zungl.funcorract = host::CORR_CONFIG;
  const std::string pal = zungl.paldic(0);
  // A capital tells a name or a noun the verb's ending spells (Peso
  // argentí, Tiro) but at the start of a sentence, where a first person in
  // -o is still more often one of those than a verb (Canto gregorià) unless
  // the word after it shows the verb (Espero que vinga).
  if (VerMayuscula(SinParticulaElidida()) != host::TL_TODOMINUS &&
      (host::UCase(pers).starts_with("PRI1") ? !PrimeraPersonaVerbalAlAbrir() : !EmpiezaFrase()))
    return SI;
  // A form that is also one of the verb's Valencian forms of another
  // person is right as it stands.
  VbLecturas l;
  if (CoAnalizaVb(zungl.tbvbmodval, pal, l)) {
    for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i) {
      const bool primera = l.pers[i].find('#') == std::string::npos;
      if (primera && host::LCase(l.raiz[i] + l.terminf[i]) == host::LCase(inf)) return SI;
    }
  }
  const std::string alt = late.TrDamePersVb(inf, pers.substr(0, pers.size() - 1));
  if (alt.empty() || host::LCase(alt) == pal) return SI;
  const zunfr::infopal& act = zungl.infcomplact;
  if (host::Trim(act.pre).empty())
    return Informar("CoFormesValencianes", host::CORR_CONFIG, kOpciones, PonMayuscula(alt, VerMayuscula(pal)));
  // The Valencian form changes the ending alone, so a pronoun elided onto
  // the verb stays as written (n'aparegui: n'aparega, s'hagi: s'haja).
  const std::string& escrito = zungl.paltext(0);
  const std::size_t apo = escrito.find('\'');
  if (apo == std::string::npos || !host::Trim(act.pal2).empty() || !host::Trim(act.post).empty()) return SI;
  MarkFinding("CoFormesValencianes", host::CORR_CONFIG);
  const std::string elidido = escrito.substr(0, apo + 1);
  AvisoGeneral(escrito, kOpciones, elidido + PonMayuscula(alt, VerMayuscula(SinParticulaElidida())));
  return NO;
}

bool CoPis(std::string_view inf, std::string_view pers) {
  zungl.funcorract = host::CORR_CONFIG;
  std::string code;
  if (zungl.optpis && pers.size() == 4 && host::InList(host::UCase(pers.substr(0, 3)), kSubjuntivos)) {
    code = std::string(1, pers.front()) + "ISS" + pers.back();
  } else if (!zungl.optpis && pers.size() == 5 && host::InList(host::UCase(pers.substr(0, 4)), kSubjuntivosAlt)) {
    code = std::string(1, pers.front()) + "IS" + pers.back();
  }
  if (code.empty()) return SI;
  // A form that is also the simple past of its person (cantares, cantàrem,
  // anaren) is that tense but after que or si (ahir cantàrem: no series to
  // choose; vull que cantares: cantessis).
  if (!TrasQueOSi() && TieneLectura(zungl.paldic(0), "PPS" + std::string(1, pers.back()))) return SI;
  const std::string alt = FormaEnCaso(inf, code);
  if (alt.empty()) return SI;
  return Informar("CoPis", host::CORR_CONFIG, kOpciones, alt);
}

namespace {

// The determiners that make such a word the noun, no weak pronoun spelling
// as one of them (una cremà, aquesta plantà, cap despertà).
constexpr std::string_view kFestivalDeterminers[] = {"aquella", "aquesta", "cada", "cap", "eixa", "esta", "una"};
static_assert(std::ranges::is_sorted(kFestivalDeterminers));

// The forms of haver after hi that name what there is, as a programme names
// such a feast with no article (hi haurà despertà).
constexpr std::string_view kThereIs[] = {"ha", "haurà", "havia"};
static_assert(std::ranges::is_sorted(kThereIs));

// How many weak pronouns may stand between such a name and the verb it is
// the subject of (La cremà se'ns va fer curta).
constexpr long kPronounsBeforeFestivalVerb = 2;

// The prepositions after which la is the article (a la cordà, de la cremà).
constexpr std::string_view kPrepositionsBeforeLa[] = {"a", "amb", "de", "des", "en", "per", "sense"};
static_assert(std::ranges::is_sorted(kPrepositionsBeforeLa));

// The current word is the name of such a feast after its article, no simple
// past: after a determiner or hi ha, or after la where a preposition or a verb
// stands before it (veure la cremà), where a weak pronoun would not, or where
// it opens its sentence and de or a verb follows the name, weak pronouns
// between (La despertà comença a les huit; La cremà es va fer a mitjanit; La
// cremà de les falles).  Elsewhere la may be the object (Ell la cremà: la va
// cremar).
bool FestivalNounAfterArticle() {
  if (!std::ranges::binary_search(kFestivalNouns, host::LCase(zungl.paldic(0)))) return false;
  const std::string before = host::LCase(zungl.paltext(-1));
  if (std::ranges::binary_search(kFestivalDeterminers, before)) return true;
  if (std::ranges::binary_search(kThereIs, before) && host::LCase(zungl.paltext(-2)) == "hi")
    return true;
  if (before != "la") return false;
  VbLecturas l;
  if (SignoOFin(-2)) {
    // de and an article open the name's complement (La cremà de les falles);
    // de alone may open an adverb of the verb (La despertà de matinada: la
    // va despertar), and so may a gerund after it (La despertà cridant).
    const std::string after = host::LCase(zungl.paltext(1));
    const std::string article = host::LCase(zungl.paltext(2));
    if (after == "del" || after == "dels") return true;
    if (after == "de")
      return article == "el" || article == "els" || article == "la" || article == "les" || article.starts_with("l'");
    long verb = 1;
    while (verb <= kPronounsBeforeFestivalVerb && !SignoOFin(verb) && PronombreDebil(host::LCase(zungl.paltext(verb))))
      ++verb;
    if (SignoOFin(verb) || CoAnalizaVb(zungl.tbvbmodval, host::LCase(zungl.paltext(verb)), l) == NO) return false;
    return std::ranges::any_of(l.pers, [](const std::string& p) { return !p.empty() && !host::IsNonFinitePerson(p); });
  }
  const std::string two_before = host::LCase(zungl.paltext(-2));
  if (std::ranges::binary_search(kPrepositionsBeforeLa, two_before)) return true;
  // A noun that spells a verb form too may be the subject (el pare la
  // despertà).
  return CoAnalizaVb(zungl.tbvbmodval, two_before, l) == SI &&
         !zuncorr::TieneLectura(zungl.paldic(-2), host::PART_SUBS);
}

}  // namespace

bool CoPp(std::string_view inf, std::string_view pers) {
  zungl.funcorract = host::CORR_REGLAS;
  zungl.sustfrcorr.clear();
  const bool infinitivo = host::UCase(pers) == host::VB_INF;
  const int tl = VerMayuscula(zungl.paltext(0));
  if (zungl.optpp && !infinitivo && !pers.empty()) {
    if (FestivalNounAfterArticle()) return SI;
    // cantà: va cantar, by the person of the simple past.
    char digito = pers.back();
    if (digito < '1' || digito > '6') return SI;
    // A weak pronoun elided onto the verb goes before the auxiliary in its
    // full form (s'adormí: es va adormir), and tells the person of a form
    // that the first and the third share (adormí: jo, ell).
    const std::string pre = host::LCase(host::Trim(zungl.infcomplact.pre));
    std::string pronombre;
    if (host::InList(pre, kPronombresElididos)) {
      pronombre = "e" + pre + " ";
      const char persona = pre == "m" ? '1' : pre == "t" ? '2' : '3';
      const std::string compartida = std::string(pers.substr(0, pers.size() - 1)) + persona;
      const bool primera_o_tercera = (digito == '1' && persona == '3') || (digito == '3' && persona == '1');
      if (primera_o_tercera && TieneLectura(zungl.paldic(0), compartida)) digito = persona;
    }
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr =
        PonMayuscula(pronombre + std::string(kAuxiliarDePasadoDePersona[digito - '1']) + " " + std::string(inf), tl);
  } else if (!zungl.optpp && infinitivo) {
    // va cantar: cantà, in the person of the auxiliary before.
    const auto aux = std::ranges::find(kAuxiliarDePasadoDePersona, zungl.paldic(-1));
    if (aux == kAuxiliarDePasadoDePersona.end()) return SI;
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 2;
    const std::string code = "PPS" + std::to_string(aux - kAuxiliarDePasadoDePersona.begin() + 1);
    zungl.sustfrcorr = PonMayuscula(late.TrDamePersVb(inf, code), tl);
  }
  if (zungl.sustfrcorr.empty()) return SI;
  MarkFinding("CoPp", host::CORR_REGLAS, 1 - zungl.sustfrnumpals, zungl.sustfrnumpals);
  AvisoGeneral(late.SustFrErr(), kOpciones, zungl.sustfrcorr);
  return NO;
}

void CoOpLexic(std::string_view, std::string_view) {}

bool CoFormalRegistre(std::string_view inf, std::string_view pers) {
  zungl.funcorract = host::CORR_CONFIG;
  constexpr std::string_view kMensaje = "Paraula inadequada al registre";
  // The level of the table: the forms este (n1), then the grave accents
  // of the central forms (n3), else the acute ones (n2).
  const std::string_view nivel = zungl.optdemostra ? "n1" : zungl.optacc ? "n3" : "n2";
  const std::string clave = inf.empty() ? zungl.paldic(0) : std::string(inf);
  RSet correcciones(zungl.bd_pacorrec_PaClauRegla);
  correcciones.Seek({clave, std::string(nivel)});
  if (correcciones.noesta) return SI;
  const std::string pal = zungl.paltext(0);
  const int tl = VerMayuscula(pal);
  // A listed verb is offered in the word's own person.
  const auto preparada = [&](const host::Value& listada) {
    std::string text(listada.TextOr(""));
    if (!inf.empty()) text = late.TrDamePersVb(text, pers);
    return PonMayuscula(text, tl);
  };
  const std::string primera = preparada(correcciones("Alt1"));
  if (!Vacio(correcciones("Alt2"))) {
    // A listed verb without the word's person offers nothing: left out.
    std::size_t ofrecidas = 0;
    for (const std::string_view column : {"Alt1", "Alt2", "Alt3", "Alt4"}) {
      const host::Value alt = correcciones(column);
      if (Vacio(alt)) continue;
      const std::string lista = column == "Alt1" ? primera : preparada(alt);
      if (lista.empty()) continue;
      CoAltDobleteSemantico(lista, "");
      ++ofrecidas;
    }
    if (ofrecidas == 0) return SI;
    MarkFinding("CoFormalRegistre", host::CORR_CONFIG);
    // The prompt shows the check's own message, not the last warning's.
    zungl.lb_mens = kMensaje;
    late.TrPidePal(primera, pal);
    return NO;
  }
  if (primera.empty() || primera == pal) return SI;
  return Informar("CoFormalRegistre", host::CORR_CONFIG, kMensaje, primera);
}

}  // namespace zuncorr
