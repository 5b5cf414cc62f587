#include "zuntrad/rules_noun_choice.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/word_forms.h"
#include "zungen/cursor.h"
#include "zuntrad/accents.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/prompt.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {

namespace {

using host::NO;
using host::SI;
using host::zungl;

// One noun of the family: the Catalan noun, the inflection the determiners
// are re-inflected to (the other sense's gender), the glosses of the phrase
// with the determiners as written and re-inflected, and a third noun with
// its gloss ("" when there is none), offered with the determiners as written.
struct NounSenses {
  int flex;
  std::string_view noun, gloss_as_written, gloss_reinflected, third_noun, gloss_third;
};

constexpr NounSenses kFin{host::FLX_FSIN, "fi", "objetivo, finalidad", "final", "", ""};
constexpr NounSenses kReglas{host::FLX_MPLU, "regles", "norma", "instrumento", "", ""};
constexpr NounSenses kSueno{host::FLX_FSIN, "son", "acto de dormir", "ganas de dormir", "somni",
                            "imágenes oníricas; ilusión"};

struct Neighbour {
  int parte = 0;      // word class; 0 for no word
  std::string npal;   // its form in the inflection asked for
  bool determiner() const { return (parte & 255) == host::PART_DET; }
};

Neighbour LookNeighbour(const std::string& pal, int flex) {
  Neighbour out;
  if (pal.empty()) return out;
  const zuncorr::Flexion f = zuncorr::VerFlexion(pal, 0, 0, NO, flex, "");
  out.parte = f.parte;
  out.npal = f.npal;
  return out;
}

// The proposal offered is the sense as written, or the third sense when
// propose_third is set and the noun has one.
bool ChooseSense(const NounSenses& m, bool propose_third = false) {
  // Both neighbours are looked up before either is tested.
  const Neighbour before = LookNeighbour(zungl.paldic(-1), m.flex);
  const Neighbour two_before = LookNeighbour(zungl.paldic(-2), m.flex);
  zungl.sustfrcorr.clear();
  std::string in_question;
  if (before.determiner()) {
    const std::string& det = zungl.paltext(-1);
    const int noun_case = zuncorr::VerMayuscula(zungl.paltext(0));
    const std::string noun = zuncorr::PonMayuscula(m.noun, noun_case);
    in_question = det + " " + zungl.paltext(0);
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 2;
    std::string as_written = det + " " + noun;
    std::string reinflected = zuncorr::PonMayuscula(before.npal, zuncorr::VerMayuscula(det)) + " " + noun;
    std::string third;
    if (!m.third_noun.empty()) third = det + " " + zuncorr::PonMayuscula(m.third_noun, noun_case);
    // A second determiner counts only behind a first one (totes les regles).
    if (two_before.determiner()) {
      const std::string& det2 = zungl.paltext(-2);
      in_question = det2 + " " + in_question;
      as_written = det2 + " " + as_written;
      if (!third.empty()) third = det2 + " " + third;
      reinflected =
          zuncorr::PonMayuscula(two_before.npal, zuncorr::VerMayuscula(det2)) + " " + reinflected;
      zungl.sustfrnumpals = 3;
    }
    zuncorr::CoAltDobleteSemantico(as_written, m.gloss_as_written);
    zuncorr::CoAltDobleteSemantico(reinflected, m.gloss_reinflected);
    if (!third.empty()) zuncorr::CoAltDobleteSemantico(third, m.gloss_third);
    zungl.sustfrcorr = TrPidePal(propose_third && !third.empty() ? third : as_written, in_question);
  }
  if (zungl.sustfrcorr.empty()) return NO;
  late.SustFr(zungl.sustfrfin, zungl.sustfrnumpals,
              zuncorr::PonMayuscula(zungl.sustfrcorr, zuncorr::VerMayuscula(in_question)));
  zungen::DamePalabra(late.TrLocAnaFrase(zungl.sustfrcorr).first - 1);
  return SI;
}

// The words of a match or a game, or of people working together, that tell
// a team (equipo) from a computer: nouns of the game, of the team's members,
// its work and those it tends, the adjectives of its trade and of how its
// people feel (la labor del equipo; el equipo médico atendió a los heridos:
// l'equip mèdic; el equipo llegó cansado: l'equip va arribar cansat), the
// back or the shoulders one carries it on (el base se echó el equipo a la
// espalda: es va carregar l'equip a l'esquena), and the infinitives of
// playing, winning, leading it and cheering it on, and of laughing, which
// people do together (el equipo es estupendo y nos reímos mucho: l'equip),
// and the adjectives of how people are to others (el equipo es muy
// simpático: l'equip és molt simpàtic), the places of a league's table (a
// falta de dos jornadas, el equipo es líder: l'equip és líder), and the
// captain who leads it.
constexpr std::string_view kWordsOfATeam[] = {
    "aficionado", "aficionados", "afición", "agotado", "agotados", "alero", "aleros", "amable", "amables", "ascenso",
    "baloncesto", "balonmano", "campeona", "campeonato", "campeones", "campeón", "canasta", "canastas", "cansado",
    "cansados", "capitana", "capitán", "clasificación", "colista", "compañera", "compañeras", "compañero", "compañeros",
    "copa", "delantero", "derrota", "derrotas", "descenso", "dinámico", "división", "eliminatoria", "empate", "empates",
    "entrenador", "entrenadora", "espalda", "estadio", "fichaje", "fichajes", "fútbol", "gol", "goleada", "goleador",
    "goles", "heridos", "hinchada", "hinchas", "hombros", "integrantes", "jornada", "jornadas", "jugador", "jugadores",
    "labor", "liderato", "liga", "líder", "líderes", "majo", "majos", "marcador", "miembros", "multidisciplinar",
    "médico", "médicos", "partido", "partidos", "penalti", "penaltis", "portero", "prórroga", "pívot",
    "rebote", "rebotes", "remontada", "rescate", "rival", "rivales", "sanitario", "sanitarios", "semifinal",
    "simpático", "simpáticos", "temporada", "torneo", "triple", "triples", "victoria", "victorias", "visitante",
    "árbitro",
};
constexpr std::string_view kVerbsOfATeam[] = {
    "animar", "atender", "clasificar", "competir", "derrotar", "empatar", "entrenar", "felicitar", "fichar", "ganar",
    "golear", "jugar", "liderar", "motivar", "remontar", "reír", "vencer",
};
static_assert(std::ranges::is_sorted(kWordsOfATeam) && std::ranges::is_sorted(kVerbsOfATeam));
// The halves of a match, two words of their own which a computer's sentence
// does not write (tras el primer tiempo, el equipo mejoró: l'equip; en la
// prórroga: the extra time, a word alone), and the final after an article,
// the last match of a cup (la final cuenta con dos equipos: dos equips),
// where al final alone is the end of anything.
constexpr std::string_view kPairsOfATeam[] = {"la final",      "las finales",    "primer tiempo",
                                              "segundo tiempo", "una final"};
static_assert(std::ranges::is_sorted(kPairsOfATeam));
// The nouns of a part of a team or of the one who leads it, before de and
// the noun (formar parte de su equipo: formar part del seu equip; el jefe
// del equipo).
constexpr std::string_view kHeadsOfATeam[] = {"jefa", "jefe", "parte"};
static_assert(std::ranges::is_sorted(kHeadsOfATeam));
// The adjectives right after it of a team's trade or of the equipment of
// one, which Catalan says equip too (el equipo directivo: l'equip directiu;
// equipos informáticos: equips informàtics, never ordinadors informàtics).
constexpr std::string_view kAdjectivesOfATeam[] = {"directivo", "directivos", "informático", "informáticos",
                                                   "técnico",   "técnicos"};
static_assert(std::ranges::is_sorted(kAdjectivesOfATeam));

// The words of the stock market that tell the exchange (bolsa) from a bag.
constexpr std::string_view kWordsOfTheMarket[] = {
    "acciones", "accionistas", "bursátil", "bursátiles", "ciento",  "cotizaciones", "cotización", "ganancias",
    "ibex",     "inversores",  "mercados", "parqué",     "pérdidas", "valores",     "índice",
};
constexpr std::string_view kVerbsOfTheMarket[] = {"cotizar", "invertir"};
static_assert(std::ranges::is_sorted(kWordsOfTheMarket) && std::ranges::is_sorted(kVerbsOfTheMarket));

// The words of light or its want, of a cake and of lighting or blowing that
// tell a candle (vela: espelma; nos quedamos a oscuras y buscamos velas:
// ens vam quedar a les fosques i vam buscar espelmes) from a sail, which a boat, the wind or the sea
// keep (las velas del barco: les veles del vaixell).
constexpr std::string_view kWordsOfACandle[] = {
    "altar", "apagón", "aromática", "aromáticas", "candelabro", "cera",  "cumpleaños", "iglesia",
    "luz",   "mecha",  "oscuras",   "pastel",     "romántica",  "tarta", "velón",
};
constexpr std::string_view kVerbsOfACandle[] = {"apagar", "encender", "prender", "soplar"};
static_assert(std::ranges::is_sorted(kWordsOfACandle) && std::ranges::is_sorted(kVerbsOfACandle));

// The words of the oven and of greasing that tell a baking dish (fuente:
// safata) from a spring or a source (la fuente de la plaza: la font de la
// plaça; una fuente de datos: una font de dades).
constexpr std::string_view kWordsOfTheOven[] = {"aceite", "bechamel", "horno", "lasaña", "mantequilla", "patatas"};
constexpr std::string_view kVerbsOfTheOven[] = {"engrasar", "gratinar", "hornear", "untar"};
static_assert(std::ranges::is_sorted(kWordsOfTheOven) && std::ranges::is_sorted(kVerbsOfTheOven));

// The words and the verbs of gluing that tell glue (cola: cola) from a
// queue or a tail, cua (pega las piezas con cola: enganxa les peces amb
// cola; haz cola: fes cua).
constexpr std::string_view kWordsOfGlue[] = {"carpintero", "madera", "pegamento"};
constexpr std::string_view kVerbsOfGlue[] = {"encolar", "pegar"};
static_assert(std::ranges::is_sorted(kWordsOfGlue) && std::ranges::is_sorted(kVerbsOfGlue));

// The words and the verbs of a tyre that tell its inner tube (cámara:
// cambra; saque la cámara de la rueda: tregui la cambra de la roda; infle la
// cámara y busque el pinchazo) from a camera, càmera (la cámara del móvil).
constexpr std::string_view kWordsOfATyre[] = {"neumático", "neumáticos", "parche",  "parches",
                                              "pinchazo",  "pinchazos",  "rueda",   "ruedas"};
constexpr std::string_view kVerbsOfATyre[] = {"hinchar", "inflar", "pinchar"};
static_assert(std::ranges::is_sorted(kWordsOfATyre) && std::ranges::is_sorted(kVerbsOfATyre));

// The words and the verbs of cleaning or soiling that tell the floor of a
// room (suelo: terra; friega el suelo: frega el terra; no manches el suelo:
// no taquis el terra) from the soil or the land, sòl (el suelo es fértil).
constexpr std::string_view kWordsOfTheFloor[] = {"aspiradora", "baldosas", "escoba", "fregona", "mopa"};
constexpr std::string_view kVerbsOfTheFloor[] = {"barrer", "encerar", "ensuciar", "fregar", "manchar"};
static_assert(std::ranges::is_sorted(kWordsOfTheFloor) && std::ranges::is_sorted(kVerbsOfTheFloor));

// The words and the verbs of a fluid, of data and of the pipes that hold
// them that tell a leak (fuga: fuita; una fuga de agua: una fuita d'aigua;
// localizaron la fuga en la tubería: van localitzar la fuita a la canonada)
// from an escape, fugida (la fuga de los presos: la fugida dels presos).
constexpr std::string_view kWordsOfALeak[] = {
    "aceite",   "agua",       "butano",  "cañería", "cañerías", "combustible", "datos",    "depósito", "fontanero",
    "gas",      "gasoil",     "gasolina", "gasóleo", "grifo",   "petróleo",    "radiador", "tubería",  "tuberías",
    "tubo",     "tubos",
};
constexpr std::string_view kVerbsOfALeak[] = {"gotear", "sellar", "taponar"};
static_assert(std::ranges::is_sorted(kWordsOfALeak) && std::ranges::is_sorted(kVerbsOfALeak));

// The words and the verbs of a journey and of transport, which tell ruta,
// rutas the way followed, ruta (busca conductores para rutas nacionales:
// busca conductors per a rutes nacionals), from the path of a file, camí.
constexpr std::string_view kWordsOfAJourney[] = {
    "autobuses",  "autobús",     "avión",      "bicicleta", "camiones",    "camión",     "carretera", "carreteras",
    "conductor",  "conductores", "excursiones", "excursión", "kilómetros", "montaña",    "peregrinos", "senderismo",
    "transporte", "tren",        "turismo",    "turistas",  "viaje",       "viajeros",   "vuelo",     "vuelos",
};
constexpr std::string_view kVerbsOfAJourney[] = {"caminar", "conducir", "recorrer", "viajar"};
static_assert(std::ranges::is_sorted(kWordsOfAJourney) && std::ranges::is_sorted(kVerbsOfAJourney));

// A noun whose sense the words of its sentence tell: `catalan` where one of
// `words`, a form of one of `verbs` or two words of `pairs` one after the
// other (Spanish, in small letters) stand in the sentence, where it is
// the complement through de of one of `heads` or where one of `adjectives`
// follows it, the dictionary's translation elsewhere.
struct SenseBySentence {
  std::string_view word, catalan;
  std::span<const std::string_view> words, verbs, pairs = {}, heads = {}, adjectives = {};
};
constexpr SenseBySentence kSensesBySentence[] = {
    {"bolsa", "borsa", kWordsOfTheMarket, kVerbsOfTheMarket},
    {"bolsas", "borses", kWordsOfTheMarket, kVerbsOfTheMarket},
    {"cola", "cola", kWordsOfGlue, kVerbsOfGlue},
    {"cámara", "cambra", kWordsOfATyre, kVerbsOfATyre},
    {"cámaras", "cambres", kWordsOfATyre, kVerbsOfATyre},
    {"equipo", "equip", kWordsOfATeam, kVerbsOfATeam, kPairsOfATeam, kHeadsOfATeam, kAdjectivesOfATeam},
    {"equipos", "equips", kWordsOfATeam, kVerbsOfATeam, kPairsOfATeam, kHeadsOfATeam, kAdjectivesOfATeam},
    {"fuente", "safata", kWordsOfTheOven, kVerbsOfTheOven},
    {"fuentes", "safates", kWordsOfTheOven, kVerbsOfTheOven},
    {"fuga", "fuita", kWordsOfALeak, kVerbsOfALeak},
    {"fugas", "fuites", kWordsOfALeak, kVerbsOfALeak},
    {"ruta", "ruta", kWordsOfAJourney, kVerbsOfAJourney},
    {"rutas", "rutes", kWordsOfAJourney, kVerbsOfAJourney},
    {"suelo", "terra", kWordsOfTheFloor, kVerbsOfTheFloor},
    {"suelos", "terres", kWordsOfTheFloor, kVerbsOfTheFloor},
    {"vela", "espelma", kWordsOfACandle, kVerbsOfACandle},
    {"velas", "espelmes", kWordsOfACandle, kVerbsOfACandle},
};
static_assert(std::ranges::is_sorted(kSensesBySentence, {}, &SenseBySentence::word));

// How many words on each side of the cursor the search for a telling word
// reaches: after it, within its sentence; before it, through the sentences
// before it on its line too, a paragraph that tells the sense once (el
// partido fue igualado. Ninguno de los dos equipos marcó: cap dels dos
// equips).
constexpr long kSentenceReach = 20;
constexpr long kParagraphReach = 60;

bool EndsSentence(std::string_view word) { return word == "." || word == "!" || word == "?" || word == ";"; }

// `word`, a Spanish word in small letters, is a form of one of `verbs`
// (sorted infinitives).
bool FormOfOneOf(const std::string& word, std::span<const std::string_view> verbs) {
  if (word.empty()) return false;
  // The endings alone tell most words from the forms of those verbs.
  if (!zuncorr::CoPuedeSerDe(zungl.tbvbmodori, word, verbs)) return false;
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, word, readings)) return false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
    if (std::ranges::binary_search(verbs, readings.raiz[i] + readings.terminf[i])) return true;
  return false;
}

// `word`, a Spanish word in small letters, is one of the sense's words or a
// form of one of its verbs.
bool Tells(const SenseBySentence& sense, const std::string& word) {
  if (word.empty()) return false;
  return std::ranges::binary_search(sense.words, word) || FormOfOneOf(word, sense.verbs);
}

// `before` and `word`, Spanish words in small letters one after the other,
// are a pair of the sense's.
bool PairTells(const SenseBySentence& sense, const std::string& before, const std::string& word) {
  return !before.empty() && !word.empty() && std::ranges::binary_search(sense.pairs, before + " " + word);
}

// A word that tells the sense stands in the sentence of the cursor or in a
// sentence before it on its line: the Spanish words before (as the source
// wrote them; a set phrase keeps them on the words it wrote, el primer
// tiempo: la primera part) and the words after it in its sentence.
bool ToldInTheParagraph(const SenseBySentence& sense) {
  for (long k = -1; k >= -kParagraphReach; --k) {
    const std::string written = zungen::Palabra(k);
    if (written.empty() || host::LineEndAfter(k)) break;
    if (EndsSentence(written)) continue;
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (Tells(sense, source)) return true;
    if (!host::LineEndAfter(k - 1) && PairTells(sense, host::LCase(zungen::PalabraOri(k - 1)), source)) return true;
  }
  for (long k = 1; k <= kSentenceReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || EndsSentence(word) || host::LineEndAfter(k - 1)) break;
    if (Tells(sense, word)) return true;
    if (k > 1 && PairTells(sense, host::LCase(zungen::PalabraEnLista(k - 1)), word)) return true;
  }
  return false;
}

// The determiners that may stand between de and the noun of a complement
// (parte de su equipo, de este equipo, de un equipo).
constexpr std::string_view kDeterminersOfAComplement[] = {
    "aquel", "aquella", "aquellas", "aquellos", "esa",  "esas",     "ese",      "eso",     "esos",
    "esta",  "estas",   "este",     "estos",    "la",   "las",      "los",      "mi",      "mis",
    "nuestra", "nuestras", "nuestro", "nuestros", "su", "sus",      "tu",       "tus",     "un",
    "una",   "unas",    "unos",     "vuestra",  "vuestras", "vuestro", "vuestros",
};
static_assert(std::ranges::is_sorted(kDeterminersOfAComplement));

// The Spanish word `k` places from the cursor, in small letters, on the
// cursor's line; "" beyond it.
std::string SourceOnLine(long k) {
  for (long j = k; j < 0; ++j)
    if (host::LineEndAfter(j)) return "";
  return host::LCase(zungen::PalabraOri(k));
}

// The noun at the cursor is the complement of one of the sense's heads,
// through de or del, with a determiner between or not (parte de su equipo,
// parte del equipo, jefe de equipo).  The Catalan may have joined de to the
// determiner (d'un) or written the possessive after an article of its own
// (del seu, whose seu translates no word).
bool ComplementOfAHead(const SenseBySentence& sense) {
  if (sense.heads.empty()) return false;
  long k = -1;
  std::string word = SourceOnLine(k);
  const bool determiner = std::ranges::binary_search(kDeterminersOfAComplement, word);
  if (determiner && host::LCase(zungen::Palabra(k)).starts_with("d'")) {
    word = "de";
  } else if (determiner || (word.empty() && !host::LineEndAfter(k))) {
    word = SourceOnLine(--k);
  }
  if (word != "de" && !(word == "del" && k == -1)) return false;
  return std::ranges::binary_search(sense.heads, SourceOnLine(k - 1));
}

// One of the sense's adjectives follows the noun at the cursor on its line.
bool AdjectiveOfTheSense(const SenseBySentence& sense) {
  return !host::LineEndAfter(0) &&
         std::ranges::binary_search(sense.adjectives, host::LCase(zungen::PalabraEnLista(1)));
}

constexpr std::string_view kHaber[] = {"haber"};

// The Spanish verbs of a pain or a hurt of a part of the body, whose weak
// pronoun names the person it belongs to (me duele la muñeca, se rompió la
// muñeca, me he torcido la muñeca).
constexpr std::string_view kVerbsOfAHurt[] = {"dislocar", "doler",    "escayolar", "fracturar",
                                              "lesionar", "romper",   "torcer",    "vendar"};
static_assert(std::ranges::is_sorted(kVerbsOfAHurt));
// The Spanish weak pronouns of that person.
constexpr std::string_view kPronounsOfThePerson[] = {"le", "les", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kPronounsOfThePerson));
// The degrees that may stand between doler and the article (me duele mucho
// la muñeca).
constexpr std::string_view kDegreesOfAHurt[] = {"bastante", "mucho", "muchísimo"};
static_assert(std::ranges::is_sorted(kDegreesOfAHurt));
// How many words before the article the verb and its pronoun may stand in:
// the Catalan periphrastic past and perfect write more words than the
// Spanish (se rompió: es va trencar; me he roto: m'he trencat).
constexpr long kHurtReach = 5;

// The article before the noun at the cursor is the Spanish la or las, after
// a form of one of kVerbsOfAHurt, with one of kPronounsOfThePerson before
// the verb or before its auxiliary haber, on one line.  se before the
// pronoun makes the person the one a thing of theirs broke on (se le rompió
// la muñeca: the doll, as well).
bool PartOfTheBodyHurt() {
  if (host::LineEndAfter(-1)) return false;
  const std::string article = host::LCase(zungen::PalabraOri(-1));
  if (article != "la" && article != "las") return false;
  bool verb = false;
  for (long k = -2; k >= -1 - kHurtReach; --k) {
    if (host::LineEndAfter(k) || zungen::Palabra(k).empty()) return false;
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (source.empty()) continue;  // a word of the Catalan verb (va of va trencar)
    if (!verb) {
      if (std::ranges::binary_search(kDegreesOfAHurt, source)) continue;
      if (!FormOfOneOf(source, kVerbsOfAHurt)) return false;
      verb = true;
      continue;
    }
    if (std::ranges::binary_search(kPronounsOfThePerson, source))
      return source == "se" || host::LineEndAfter(k - 1) || !host::EqualIgnoringCase(zungen::PalabraOri(k - 1), "se");
    // me he: written m'he as one word
    const std::size_t blank = source.find(' ');
    if (blank != std::string::npos && std::ranges::binary_search(kPronounsOfThePerson, source.substr(0, blank)))
      return true;
    if (!FormOfOneOf(source, kHaber)) return false;
  }
  return false;
}

// The Spanish adjectives of a side of the body, after which muñeca is the
// wrist (la muñeca izquierda: el canell esquerre).
constexpr std::string_view kSidesOfTheBody[] = {"derecha", "derechas", "izquierda", "izquierdas"};
static_assert(std::ranges::is_sorted(kSidesOfTheBody));

// The Spanish word after the cursor, on its line, is one of kSidesOfTheBody.
bool SideOfTheBodyNext() {
  return !host::LineEndAfter(0) && host::InListLowered(zungen::PalabraEnLista(1), kSidesOfTheBody);
}

// The Spanish nouns of what one wears on the wrist (llevaba el reloj en la
// muñeca: portava el rellotge al canell).
constexpr std::string_view kWornOnTheWrist[] = {"brazalete", "brazaletes", "pulsera", "pulseras", "reloj", "relojes"};
static_assert(std::ranges::is_sorted(kWornOnTheWrist));
// How many Spanish words before en one of them may stand (el reloj de oro
// en la muñeca).
constexpr long kWornReach = 4;

}  // namespace

bool WornOnTheWrist(long noun) {
  if (host::LineEndAfter(noun - 1) || host::LineEndAfter(noun - 2)) return false;
  const std::string article = host::LCase(zungen::PalabraOri(noun - 1));
  if ((article != "la" && article != "las") || !host::LowersTo(zungen::PalabraOri(noun - 2), "en")) return false;
  // muñeca de trapo, de porcelana: the doll a watch may be put on
  if (!host::LineEndAfter(noun) && host::EqualIgnoringCase(zungen::PalabraEnLista(noun + 1), "de")) return false;
  for (long k = noun - 3; k >= noun - 2 - kWornReach; --k) {
    if (host::LineEndAfter(k) || zungen::Palabra(k).empty()) return false;
    if (host::InListLowered(zungen::PalabraOri(k), kWornOnTheWrist)) return true;
  }
  return false;
}

bool TrReWrist() {
  if (!PartOfTheBodyHurt() && !SideOfTheBodyNext() && !WornOnTheWrist(0)) return NO;
  const bool plural = zungl.paldic(0) == "muñecas";
  WriteCurrent(plural ? "canells" : "canell");
  return SI;
}

namespace {

// The Spanish determiners after which suelo is the noun, not soler's first
// person (el suelo, del suelo, su suelo; suelo barrer: solc escombrar).
constexpr std::string_view kBeforeTheFloor[] = {"al", "del", "el", "ese", "este", "los",    "mi",
                                                "nuestro", "su", "sus", "tu", "un", "vuestro"};
static_assert(std::ranges::is_sorted(kBeforeTheFloor));

}  // namespace

namespace {

// The Spanish words of the wares of a stall or of where it stands, whose
// puesto is the stall, parada (puestos de miel: parades de mel; un puesto
// del mercado: una parada del mercat).
constexpr std::string_view kWaresOfAStall[] = {
    "artesanía", "castañas", "churros",    "feria",   "flores",  "fruta",   "frutas",  "helados",
    "hortalizas", "libros",  "mercadillo", "mercado", "miel",    "pescado", "quesos",  "verdura",
    "verduras",
};
static_assert(std::ranges::is_sorted(kWaresOfAStall));
// The articles that may stand between de and the word (un puesto de la
// feria).
constexpr std::string_view kArticlesOfTheWares[] = {"el", "la", "las", "los"};
static_assert(std::ranges::is_sorted(kArticlesOfTheWares));

// The noun at the cursor goes on with de or del and one of kWaresOfAStall,
// on its line.
bool WaresNext() {
  long k = 1;
  const auto source = [&k] {
    return host::LineEndAfter(k - 1) ? std::string() : host::LCase(zungen::PalabraEnLista(k));
  };
  const std::string preposition = source();
  if (preposition != "de" && preposition != "del") return false;
  ++k;
  if (preposition == "de" && std::ranges::binary_search(kArticlesOfTheWares, source())) ++k;
  return std::ranges::binary_search(kWaresOfAStall, source());
}

// The Catalan contractions of a preposition and the plural article els.
constexpr std::string_view kCatalanPluralContractions[] = {"als", "dels", "pels"};
static_assert(std::ranges::is_sorted(kCatalanPluralContractions));

// The Spanish ordinals of a masculine noun, which stand between the
// determiner and it (el cuarto puesto: el quart lloc; en último puesto).
constexpr std::string_view kSpanishMasculineOrdinals[] = {
    "cuarto",   "cuartos", "décimo", "décimos", "noveno",  "novenos",  "octavo",  "octavos", "primer",
    "primeros", "quinto",  "quintos", "segundo", "segundos", "sexto",   "sextos",  "séptimo", "séptimos",
    "tercer",   "terceros", "último", "últimos"};
static_assert(std::ranges::is_sorted(kSpanishMasculineOrdinals));

// The Spanish word before the cursor, on its line, is a determiner: an
// article or its contraction, a possessive, a demonstrative, a numeral or
// an ordinal.  No participle follows one, so the word is the noun.  The
// Spanish article that a preposition before it took in (de los: dels) is
// gone: the Catalan contraction tells it.  A Catalan word with an apostrophe or a hyphen is a
// pronoun joined to a verb whatever Spanish it kept (se la ha puesto: se
// l'ha posada): no determiner is elided before lloc.
bool DeterminerBefore() {
  if (host::LineEndAfter(-1)) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  // The ordinal takes the article in with an apostrophe (l'últim lloc).
  if (std::ranges::binary_search(kSpanishMasculineOrdinals, before)) return true;
  if (zungen::Palabra(-1).find_first_of("'-") != std::string::npos) return false;
  if (std::ranges::binary_search(kCatalanPluralContractions, host::LCase(zungl.paldic(-1)))) return true;
  return before == "al" || before == "del" || TrEsArtDet(before) || TrEsDemostrativo(before) ||
         std::ranges::binary_search(kSpanishIndefiniteArticles, before) ||
         std::ranges::binary_search(kSpanishPossessives, before) ||
         std::ranges::binary_search(kSpanishNumerals, before);
}

}  // namespace

// puesto before de and the wares of a stall is the stall, parada; after a
// determiner it is the place or the post, lloc, never the participle of
// poner (la limpieza de los puestos: la neteja dels llocs; están puestos:
// estan posats).
bool TrReStall() {
  const bool plural = zungl.paldic(0) == "puestos";
  if (WaresNext()) {
    WriteCurrent(plural ? "parades" : "parada");
    return SI;
  }
  if (!DeterminerBefore()) return NO;
  WriteCurrent(plural ? "llocs" : "lloc");
  return SI;
}

bool TrReFloor() {
  if (host::LineEndAfter(-1) || !host::InListLowered(zungen::PalabraOri(-1), kBeforeTheFloor)) return NO;
  return TrReSenseBySentence();
}

bool TrReSenseBySentence() {
  const std::string& pal = zungl.paldic(0);
  const auto it = std::ranges::lower_bound(kSensesBySentence, pal, {}, &SenseBySentence::word);
  if (it == std::end(kSensesBySentence) || it->word != pal ||
      (!ToldInTheParagraph(*it) && !ComplementOfAHead(*it) && !AdjectiveOfTheSense(*it)))
    return NO;
  WriteCurrent(it->catalan);
  return SI;
}

namespace {

// The words and the infinitives of the telephone that tell a call made on
// it (llamada: trucada) from the call of a program or an appeal, crida
// (la llamada al sistema, una llamada a la calma).
constexpr std::string_view kWordsOfTheTelephone[] = {
    "buzón",    "contestador", "entrante", "entrantes",  "fijo",        "móvil",
    "perdida",  "perdidas",    "saliente", "salientes",  "telefónica",  "telefónicas", "teléfono",
};
constexpr std::string_view kVerbsOfTheTelephone[] = {"atender", "contestar", "descolgar", "recibir", "telefonear"};
static_assert(std::ranges::is_sorted(kWordsOfTheTelephone) && std::ranges::is_sorted(kVerbsOfTheTelephone));
constexpr SenseBySentence kCallByTelephone{"llamada", "trucada", kWordsOfTheTelephone, kVerbsOfTheTelephone};

// The Spanish determiners before llamada that make it the noun, not the
// participle (una función llamada main); among them the possessives, whose
// call a person makes or waits for (espero tu llamada: espero la teva
// trucada), and those a person after de has (una llamada de mi madre).
constexpr std::string_view kDeterminersOfACall[] = {
    "alguna", "algunas", "cada",  "cinco",    "cuatro",   "dos",   "esa",  "esas", "esta",   "estas",
    "la",     "las",     "mi",    "mis",      "muchas",   "ninguna", "nuestra", "nuestras", "otra", "otras",
    "su",     "sus",     "tres",  "tu",       "tus",      "una",   "unas", "varias", "vuestra", "vuestras",
};
constexpr std::string_view kPossessivesOfACall[] = {"mi", "mis", "nuestra", "nuestras", "su",
                                                    "sus", "tu", "tus", "vuestra", "vuestras"};
constexpr std::string_view kPossessivesAfterDe[] = {"mi", "mis", "nuestra", "nuestro", "su", "sus", "tu", "tus",
                                                    "vuestra", "vuestro"};
static_assert(std::ranges::is_sorted(kDeterminersOfACall) && std::ranges::is_sorted(kPossessivesOfACall) &&
              std::ranges::is_sorted(kPossessivesAfterDe));

// The possessives of the speaker and the listener, and those of a
// person spoken to or of, before whom a call is one made to a person (una
// llamada a mi madre); su, sus may be a program's (su llamada a la función).
constexpr std::string_view kPossessivesOfAPerson[] = {"mi",      "mis",      "nuestra", "nuestras", "nuestro",
                                                      "nuestros", "tu",      "tus",     "vuestra",  "vuestras",
                                                      "vuestro", "vuestros"};
static_assert(std::ranges::is_sorted(kPossessivesOfAPerson));

// What follows llamada says a call to something, a program's or an appeal
// (llamada al sistema, a la función, a la calma): a, al, but a before a
// person's possessive or a name (una llamada a mi madre, a Juan).
bool CallToSomething() {
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  if (next == "a" && !host::LineEndAfter(1)) {
    const std::string after = zungen::Palabra(2);
    if (host::InListLowered(after, kPossessivesOfAPerson) ||
        zuncorr::VerMayuscula(after) == host::TL_PRIMERAMAYUS)
      return false;
  }
  return next == "a" || next == "al";
}

// de and a person after llamada, a possessive or a name (una llamada de mi
// madre, de Juan): who made the call.
bool CallFromAPerson() {
  if (host::LineEndAfter(0) || host::LineEndAfter(1) || !host::LowersTo(zungen::PalabraEnLista(1), "de")) return false;
  const std::string after = zungen::Palabra(2);
  return host::InListLowered(after, kPossessivesAfterDe) ||
         zuncorr::VerMayuscula(after) == host::TL_PRIMERAMAYUS;
}

// The infinitives whose object a call made by telephone is, and no call of
// a program unless a or al follows it (hice una llamada: vaig fer una
// trucada; le devolví la llamada: li vaig retornar la trucada).
constexpr std::string_view kVerbsOfACallMade[] = {"devolver", "hacer"};
static_assert(std::ranges::is_sorted(kVerbsOfACallMade));

// The Spanish word before the word `at` places from the cursor, on its
// line: the first word a source word was translated from (hice: vaig fer,
// whose fer has none of its own).
std::string SourceWordBefore(long at) {
  for (long k = at - 1; k >= at - 3; --k) {
    if (host::LineEndAfter(k) || zungen::Palabra(k).empty()) return "";
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (!source.empty()) return source;
  }
  return "";
}

// The Spanish weak pronouns a command or an infinitive has written onto it
// (devuélvele, hazme, devolverle).
constexpr std::string_view kAttachedPronouns[] = {"le", "les", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kAttachedPronouns));

// `word`, a Spanish word in small letters, is a form of hacer or devolver,
// alone or with a weak pronoun written onto it, which takes the accent the
// verb part wrote for it (devuélvele la llamada: retorna-li la trucada).
bool MakesACall(const std::string& word) {
  if (FormOfOneOf(word, kVerbsOfACallMade)) return true;
  for (std::string_view pronoun : kAttachedPronouns) {
    if (word.size() <= pronoun.size() + 2 || !word.ends_with(pronoun)) continue;
    const std::string verb = TrQuitaAcentos(std::string_view(word).substr(0, word.size() - pronoun.size()));
    if (FormOfOneOf(verb, kVerbsOfACallMade)) return true;
  }
  return false;
}

// What is enough, after bastar and its con, is a call made by telephone
// (bastó con una llamada: en va haver prou amb una trucada; basta una
// llamada), unless a or al follows it, or de and no person.
constexpr std::string_view kVerbsOfEnough[] = {"bastar"};

bool EnoughCall(long at) {
  // A set phrase keeps the Spanish words on some of the words it wrote
  // (bastó con: n'hi va haver prou amb).
  for (long k = at - 1; k >= at - 6; --k) {
    if (host::LineEndAfter(k) || zungen::Palabra(k).empty()) return false;
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (source.empty() || source == "con") continue;
    return FormOfOneOf(source, kVerbsOfEnough) || FormOfOneOf(source.substr(0, source.find(' ')), kVerbsOfEnough);
  }
  return false;
}

// The Spanish adjectives of the kinds of telephone call a phone lists
// (llamada perdida, llamadas entrantes, llamada saliente).
constexpr std::string_view kKindsOfACall[] = {"entrante", "entrantes", "perdida", "perdidas", "saliente", "salientes"};
static_assert(std::ranges::is_sorted(kKindsOfACall));

// Such an adjective follows the word, which opens its line or follows a
// number in figures, the heading of a phone's list (Llamada perdida: Trucada
// perduda; 3 llamadas perdidas: 3 trucades perdudes), no determiner needed.
bool KindOfACallAfter() {
  if (host::LineEndAfter(0) || !std::ranges::binary_search(kKindsOfACall, host::LCase(zungen::PalabraOri(1))))
    return false;
  if (host::LineEndAfter(-1) || zungen::Palabra(-1).empty()) return true;
  const std::string before = zungen::Palabra(-1);
  return std::ranges::all_of(before, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool TrReLlamada() {
  if (KindOfACallAfter()) {
    WriteCurrent(zungl.paldic(0) == "llamadas" ? "trucades" : "trucada");
    return SI;
  }
  if (host::LineEndAfter(-1)) return NO;
  // A possessive is written as two words, the article and the possessive put
  // in after it (tu: la teva): the Spanish word is the one before them.
  long at = -1;
  std::string before = host::LCase(zungen::PalabraOri(-1));
  if (before.empty() && !host::LineEndAfter(-2)) {
    at = -2;
    before = host::LCase(zungen::PalabraOri(-2));
  }
  if (!std::ranges::binary_search(kDeterminersOfACall, before)) return NO;
  const bool possessive = std::ranges::binary_search(kPossessivesOfACall, before);
  // What is enough is no call of something after de (basta con una llamada
  // de la función), but may be a person's (de mi madre).
  const std::string after = host::LineEndAfter(0) ? "" : host::LCase(zungen::PalabraEnLista(1));
  const bool enough = EnoughCall(at) && ((after != "de" && after != "del") || CallFromAPerson());
  const bool made = MakesACall(SourceWordBefore(at)) || enough;
  if (!ToldInTheParagraph(kCallByTelephone) &&
      (CallToSomething() || (!possessive && !made && !CallFromAPerson())))
    return NO;
  WriteCurrent(zungl.paldic(0) == "llamadas" ? "trucades" : "trucada");
  return SI;
}

namespace {

// Spanish nouns whose Catalan noun takes another gender in the sense they
// have after a determiner, which the dictionary's forms of both genders do
// not tell: la corriente, the water, the air or the electricity that flows,
// is el corrent (la corriente del río: el corrent del riu; cortaron la
// corriente: van tallar el corrent).
struct NounOfAnotherGender {
  std::string_view word, noun;
  int flex;
};
constexpr NounOfAnotherGender kNounsOfAnotherGender[] = {
    {"corriente", "corrent", host::FLX_MSIN},
    {"corrientes", "corrents", host::FLX_MPLU},
};
static_assert(std::ranges::is_sorted(kNounsOfAnotherGender, {}, &NounOfAnotherGender::word));

}  // namespace

bool TrReNounOfAnotherGender() {
  const std::string& pal = zungl.paldic(0);
  const auto it = std::ranges::lower_bound(kNounsOfAnotherGender, pal, {}, &NounOfAnotherGender::word);
  if (it == std::end(kNounsOfAnotherGender) || it->word != pal || host::LineEndAfter(-1)) return NO;
  const Neighbour before = LookNeighbour(zungl.paldic(-1), it->flex);
  if (!before.determiner() || before.npal.empty()) return NO;
  const Neighbour two_before = host::LineEndAfter(-2) ? Neighbour{} : LookNeighbour(zungl.paldic(-2), it->flex);
  std::string phrase = zuncorr::PonMayuscula(before.npal, zuncorr::VerMayuscula(zungl.paltext(-1))) + " " +
                       zuncorr::PonMayuscula(it->noun, zuncorr::VerMayuscula(zungl.paltext(0)));
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 2;
  // A second determiner counts only behind a first one (todas las
  // corrientes: tots els corrents).
  if (two_before.determiner() && !two_before.npal.empty()) {
    phrase = zuncorr::PonMayuscula(two_before.npal, zuncorr::VerMayuscula(zungl.paltext(-2))) + " " + phrase;
    zungl.sustfrnumpals = 3;
  }
  zungl.sustfrcorr = phrase;
  late.SustFr(zungl.sustfrfin, zungl.sustfrnumpals, phrase);
  zungen::DamePalabra(late.TrLocAnaFrase(zungl.sustfrcorr).first - 1);
  return SI;
}

bool TrReFin() { return ChooseSense(kFin); }

bool TrReReglas() { return ChooseSense(kReglas); }

namespace {

// The Spanish words after sueño that go on soñar's first person: con,
// conmigo, contigo, que (Sueño contigo: Somio amb tu; sueño que vuelo:
// somio que volo).
constexpr std::string_view kAfterDreaming[] = {"con", "conmigo", "contigo", "que"};
static_assert(std::ranges::is_sorted(kAfterDreaming));
// The Spanish words before the first person: yo, the negation, the adverbs
// of how often (yo sueño contigo, a veces sueño que vuelo).
constexpr std::string_view kBeforeDreaming[] = {"no", "nunca", "siempre", "veces", "yo"};
static_assert(std::ranges::is_sorted(kBeforeDreaming));

// The Spanish words that open a clause, whose verb sueño is after them
// whatever follows (la casa con la que sueño: la casa amb què somio; dice
// que sueño mucho: diu que somio molt), and the words after which que
// compares instead (más que sueño).
constexpr std::string_view kOpeningAClause[] = {"aunque", "cuando", "donde", "porque", "que", "si"};
static_assert(std::ranges::is_sorted(kOpeningAClause));
constexpr std::string_view kComparingBeforeQue[] = {"antes", "mejor", "menos", "más", "peor"};
static_assert(std::ranges::is_sorted(kComparingBeforeQue));

// sueño is soñar's first person: before one of those words, opening its
// sentence or after one of the words before it; after one of the words
// before it or one that opens a clause, whatever follows (yo sueño mucho:
// jo somio molt); with an article or a possessive before it, the noun (el
// sueño que tuve).
bool DreamsOf() {
  const std::string before = zungen::Palabra(-1);
  if (!before.empty() && !host::LineEndAfter(-1)) {
    const std::string source = host::LCase(zungen::PalabraOri(-1));
    if (std::ranges::binary_search(kBeforeDreaming, source)) return true;
    if (std::ranges::binary_search(kOpeningAClause, source))
      return source != "que" || host::LineEndAfter(-2) ||
             !std::ranges::binary_search(kComparingBeforeQue, host::LCase(zungen::PalabraOri(-2)));
  }
  if (host::LineEndAfter(0) || !std::ranges::binary_search(kAfterDreaming, zungl.paldic(1))) return false;
  if (before.empty() || host::LineEndAfter(-1)) return true;
  return before.size() == 1 && std::ispunct(static_cast<unsigned char>(before[0])) != 0 && before != ",";
}

// sueño with no determiner, right after a verb or de, is the need to sleep
// or sleep itself: son (me entró sueño: em va entrar son; muerto de sueño:
// mort de son; horas de sueño: hores de son), not the dream somni.
bool SleepWithoutDeterminer() {
  if (host::LineEndAfter(-1)) return false;
  const std::string source = host::LCase(zungen::PalabraOri(-1));
  if (source == "de") return true;
  zungen::ByRef reading;
  return !source.empty() && TrEsVb(source, reading.a({"", 0, 0, 0, ""}));
}

// The Spanish quantifiers before sueño that make it the wish to sleep, la son
// (tengo mucho sueño: tinc molta son), and the adjectives after it of how
// one sleeps (un sueño profundo: un son profund).  After any other
// determiner sueño is a dream or a wish, somni (el sueño americano: el somni
// americà; fue un sueño hecho realidad: va ser un somni fet realitat).
constexpr std::string_view kQuantitiesOfSleep[] = {"bastante", "demasiado", "menos", "mucho", "muchísimo",
                                                   "poco", "tanto", "tantísimo"};
constexpr std::string_view kHowOneSleeps[] = {"ligero", "profundo", "reparador", "tranquilo"};
static_assert(std::ranges::is_sorted(kQuantitiesOfSleep) && std::ranges::is_sorted(kHowOneSleeps));

bool ADream() {
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (std::ranges::binary_search(kQuantitiesOfSleep, before)) return false;
  if (host::LineEndAfter(0)) return true;
  return !std::ranges::binary_search(kHowOneSleeps, host::LCase(zungen::PalabraOri(1)));
}

}  // namespace

bool TrReSueno() {
  if (DreamsOf()) {
    WriteCurrent(zungl.modalitat == "c" ? "somio" : "somie");
    return SI;
  }
  if (SleepWithoutDeterminer()) {
    WriteCurrent("son");
    return SI;
  }
  return ChooseSense(kSueno, ADream());
}

bool TrReSon() {
  const std::string& before = zungl.paldic(-1);
  const bool article = before == "el" || before == "la" || before == "els" || before == "les" ||
                       before == "un" || before == "una" || before == "uns" || before == "unes";
  WriteCurrent(article ? "so" : "són");
  return SI;
}

namespace {

// The Spanish words before mañana that make it the noun, the morning, which
// the dictionary's first reading, the adverb demà, would miss: determiners
// and adjectives that stand before a noun alone (cualquier mañana: qualsevol
// matí; alguna mañana, la misma mañana), and mala, which the tables hold as
// a noun too (la mala de la película).  The article and the demonstratives
// tell it by their gender (una mañana: un matí; el mañana: el demà).
constexpr std::string_view kBeforeTheMorning[] = {"alguna", "cierta", "cualquier", "dicha", "mala",
                                                  "misma", "ninguna", "primera", "sola", "última"};
static_assert(std::ranges::is_sorted(kBeforeTheMorning));

}  // namespace

bool TrReManana() {
  if (host::LineEndAfter(-1)) return NO;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  // So does a feminine adjective, which no adverb takes (que tengas buena
  // mañana: que tinguis bon matí; una larga mañana: un llarg matí).
  const bool feminine_adjective = before.ends_with('a') && (TrPart(before, 0).part & 255) == host::PART_ADJ;
  if (!feminine_adjective && !std::ranges::binary_search(kBeforeTheMorning, before)) return NO;
  WriteCurrent("matí");
  return SI;
}

}  // namespace zuntrad
