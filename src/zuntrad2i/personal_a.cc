// Spanish puts the preposition a before a direct object that is a person:
// veo al niño, ayudó a la niña, conoce a Juan.  Catalan has no such a
// (veig el nen), so after the verbs whose person object takes it (the rule
// class "vi1") the Spanish determiner of such an object gets it.
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/rule_context.h"

namespace zuntrad2i {
namespace {

using host::zungl;

constexpr std::string_view kPersonalClass = "vi1";
// The rule class of the first names.
constexpr std::string_view kFirstNameClass = "ant";
constexpr std::string_view kQue = "que";
// The articles the rule knows without a look-up (los and las are no
// articles a look-up might miss: they are also pronouns).
constexpr std::string_view kArticles[] = {"el", "la", "las", "los"};
// The pronouns that name a person and take the a as a noun does, with no
// determiner (busco a alguien, no veo a nadie).
constexpr std::string_view kPersonPronouns[] = {"alguien", "nadie"};
// The Spanish nouns that count, the object of a verb when de and persons
// follow them (miles de personas).
constexpr std::string_view kCountingNouns[] = {"centenar", "centenares", "decenas", "docenas", "miles",
                                               "millar",   "millares",   "millones"};
static_assert(std::ranges::is_sorted(kCountingNouns));
// The Spanish conjunctions that open a clause or a member of its own: a
// noun phrase after one is no object of a verb before it (No hubo heridos,
// pero los trabajadores salieron; ayudó y los niños se fueron), como of
// a comparison (em sento com un rei: me siento como un rey), and the
// interrogatives of an indirect question, whose subject may follow them
// (mira cómo los niños juegan).
constexpr std::string_view kClauseOpeners[] = {"aunque", "como", "cuando", "cuándo", "cómo", "dónde", "e",
                                               "mientras", "o",  "pero",   "porque", "si",   "u",     "y"};
static_assert(std::ranges::is_sorted(kClauseOpeners));
// The words that are the preposition a already.
constexpr std::string_view kPrepositionA[] = {"a", "al"};
// The articles over which the rule runs on the article instead (ayudó el
// [niño], the article just before the noun).
constexpr std::string_view kSingularArticles[] = {"el", "la"};
// A person noun, a person noun-or-adjective or a proper noun: the object
// the a goes before.
constexpr int kPersonObjects[] = {host::PART_NOMPR, host::PART_SUBSPERS, host::PART_SADJPERS};
static_assert(std::ranges::is_sorted(kArticles) && std::ranges::is_sorted(kPersonPronouns) &&
              std::ranges::is_sorted(kPrepositionA) &&
              std::ranges::is_sorted(kSingularArticles) && std::ranges::is_sorted(kPersonObjects));

bool IsPersonObject(int part) { return std::ranges::binary_search(kPersonObjects, part); }

// The Spanish prefix of what someone was before (exalcalde, expresidente).
constexpr std::string_view kExPrefix = "ex";

// The nouns the dictionary holds as persons whose thing is far the likelier
// object of a verb, Catalan or Spanish as the noun is written yet: the
// wallet, not the postwoman (vaig perdre la cartera: perdí la cartera).
constexpr std::string_view kThingsBeforePersons[] = {"cartera", "carteras", "carteres"};
static_assert(std::ranges::is_sorted(kThingsBeforePersons));

// The nouns of a person in the masculine that are things in the feminine,
// Catalan or Spanish as the noun is written yet: the defender, not the
// defence (van expulsar el defensa: expulsaron al defensa; van reforçar la
// defensa: reforzaron la defensa), the guide, not the guidebook (van
// contractar un guia: contrataron a un guía).  After a masculine
// determiner they are the person.
constexpr std::string_view kPersonsInTheMasculine[] = {"defensa", "defensas", "defenses", "guia", "guias",
                                                        "guies",   "guía",     "guías"};
static_assert(std::ranges::is_sorted(kPersonsInTheMasculine));
constexpr std::string_view kMasculineDeterminers[] = {"aquel", "aquellos", "el", "ese", "esos",
                                                      "este",  "estos",    "los", "un", "unos"};
static_assert(std::ranges::is_sorted(kMasculineDeterminers));

bool PersonInTheMasculineAhead() {
  return host::InListLowered(zungl.paldic(0), kMasculineDeterminers) &&
         host::InListLowered(zungl.paldic(1), kPersonsInTheMasculine);
}

// The services one calls for help, which llamar takes with the a of a
// person (truca la grua: llama a la grúa; truca una ambulància: llama a una
// ambulancia), Catalan or Spanish as the noun is written yet; after any
// other verb they are things (veig la grua: veo la grúa).
constexpr std::string_view kServicesCalled[] = {"ambulancia", "ambulancias", "ambulància", "ambulàncies",
                                                "grua",       "grues",       "grúa",       "grúas"};
static_assert(std::ranges::is_sorted(kServicesCalled));
constexpr std::string_view kCalling = "llamar";

// A service called follows the determiner at the cursor, right after a form
// of llamar.
bool ServiceCalledAhead() {
  if (!host::InListLowered(zungl.paldic(1), kServicesCalled)) return false;
  return zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-1))).infinitive == kCalling;
}

// The nouns of a team, Catalan or Spanish as the noun is written yet, whose
// players the verbs of the crowd's whistles and applause and of defeat take
// as persons (van xiular l'equip: silbaron al equipo; van derrotar la
// selecció: derrotaron a la selección); after any other verb the team is
// no person (veig l'equip: veo el equipo).
constexpr std::string_view kTeams[] = {"equip",       "equipo",     "equipos",  "equips",
                                       "selecciones", "seleccions", "selecció", "selección"};
static_assert(std::ranges::is_sorted(kTeams));
constexpr std::string_view kVerbsOfTheCrowd[] = {"abuchear", "animar",   "aplaudir", "derrotar",
                                                  "felicitar", "silbar", "vencer"};
static_assert(std::ranges::is_sorted(kVerbsOfTheCrowd));
// mantener keeps a team's players in the game (van mantenir el seu equip
// dins del partit: mantuvieron a su equipo dentro del partido), Catalan or
// Spanish as the word after the team is written yet; a team kept with no
// such word may be its squad (van mantenir l'equip de l'any passat).
constexpr std::string_view kKeeping = "mantener";
constexpr std::string_view kInTheGame[] = {"dentro", "dins"};
static_assert(std::ranges::is_sorted(kInTheGame));
// The Spanish determiners a team takes as the object of such a verb: the
// articles and the possessives (van xiular el seu equip: silbaron a su
// equipo); not mucho, a determiner too.
constexpr std::string_view kTeamDeterminers[] = {"el",      "la",      "las",      "los",     "mi",      "mis",
                                                 "nuestra", "nuestras", "nuestro", "nuestros", "su",     "sus",
                                                 "tu",      "tus",     "vuestra",  "vuestras", "vuestro", "vuestros"};
static_assert(std::ranges::is_sorted(kTeamDeterminers));

// A form of such a verb stands within the three words before the cursor,
// with nothing but the team's determiner between (van xiular l'equip) or an
// adverb (van xiular molt l'equip).
bool VerbOfTheCrowdBefore() {
  for (long k = 1; k <= 3; ++k) {
    const zuntradi::VerbReading verb = zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-k)));
    if (!verb.verb) continue;
    if (verb.infinitive == kKeeping) return host::InListLowered(zungl.paldic(2), kInTheGame);
    return host::InList(verb.infinitive, kVerbsOfTheCrowd);
  }
  return false;
}

// The Spanish possessives of the first and second persons plural, which
// the dictionary holds as adjectives: they open the object as a
// determiner does (veig la nostra mare: veo a nuestra madre).
constexpr std::string_view kPluralPossessives[] = {"nuestra", "nuestras", "nuestro", "nuestros",
                                                   "vuestra", "vuestras", "vuestro", "vuestros"};
static_assert(std::ranges::is_sorted(kPluralPossessives));

// The Spanish verbs that link a subject to what it is.
constexpr std::string_view kCopulas[] = {"estar", "parecer", "ser"};
static_assert(std::ranges::is_sorted(kCopulas));

// A form of a copula (es, está, parece).
bool IsCopula(std::string_view w) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return zuntrad::TrEsVbVal(w, cell) &&
         std::ranges::binary_search(kCopulas, std::string_view(cell.Unpack<5>()[4].TextOr()));
}

int LowByte(int part) { return part & 255; }

// The class of the next word, still Catalan; where it is Spanish already
// (`spanish`), its Spanish class when that is a person's (veo el usuario,
// of the elided article of l'usuari), else the class the Catalan
// dictionary gives its letters (a name: Juan).  Its Catalan dictionary
// form is in small letters, so a name the dictionary spells with a capital
// (Joan, Maria) is looked up again as written.
int NextWordClass(bool spanish) {
  if (const int translated = zuntrad::TrPartVal(zungl.paldic(1), 0).part; spanish && IsPersonObject(translated))
    return translated;
  // A person once is a person still: the prefix ex before a noun of a person
  // (van detenir l'exalcalde: detuvieron al exalcalde; l'expresident).
  if (const std::string word = host::LCase(zungl.paldic(1)); spanish && word.size() > kExPrefix.size() &&
                                                             word.starts_with(kExPrefix)) {
    const int bare = zuntrad::TrPartVal(word.substr(kExPrefix.size()), 0).part;
    if (IsPersonObject(bare)) return bare;
  }
  const int part = zuntrad::TrPart(zungl.paldic(1), 0).part;
  // A name's reading of a word written in small letters belongs to the
  // name spelt like it, not to the word (veig la vall, vull la pau: the
  // place Vall and the name Pau are no object here).
  if (LowByte(part) == host::PART_NOMPR && zuncorr::VerMayuscula(zungl.paltext(1)) == host::TL_TODOMINUS) return 0;
  // A place whose name is a first name too, written with its capital after
  // the article, is the person (veig la Núria: veo a Nuria; the place is
  // la vall de Núria).
  if (LowByte(part) == host::PART_TOP && zuncorr::VerMayuscula(zungl.paltext(1)) == host::TL_PRIMERAMAYUS &&
      zungen::VerReglaPalId(host::LCase(zungl.paltext(1)), kFirstNameClass))
    return host::PART_NOMPR;
  // So is a first name spelt like a noun or an adjective, written with its
  // capital (veig la Marta, la Rosa: veo a Marta, a Rosa; not the marten
  // or the rose).
  if (part != 0 && LowByte(part) != host::PART_NOMPR &&
      zuncorr::VerMayuscula(zungl.paltext(1)) == host::TL_PRIMERAMAYUS &&
      zungen::VerReglaPalId(host::LCase(zungl.paltext(1)), kFirstNameClass))
    return host::PART_NOMPR;
  if (part != 0 || zungl.paltext(1) == zungl.paldic(1)) return part;
  return zuntrad::TrPart(zungl.paltext(1), 0).part;
}

// A form of a verb of the class "vi1".  Each word is read with a fresh
// cell: a cell that holds an infinitive lets a word the run translated as
// a noun (ajuda la mare: ayuda, the noun's form) be no other lemma's form.
// A form of two verbs counts when either is of the class: the look-up gives
// one (sienta: sentir, whose subjunctive it is too, where asseu is sentar).
bool IsPersonalVerb(std::string_view w) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (!zuntrad::TrEsVbVal(w, cell)) return false;
  if (zungen::VerReglaPalId(cell.Unpack<5>()[4].TextOr(), kPersonalClass)) return true;
  zuncorr::VbLecturas l;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, w, l)) return false;
  for (int i = 0; i < host::VB_NTREP && !l.pers[i].empty(); ++i)
    if (zungen::VerReglaPalId(l.raiz[i] + l.terminf[i], kPersonalClass)) return true;
  return false;
}

// The Spanish object pronouns that may stand before a verb: with one there
// the noun phrase after the verb is its subject (em va trucar la Maria: me
// llamó María).  Not se, whose impersonal verb takes the a (es busca el
// culpable: se busca al culpable).
constexpr std::string_view kObjectPronouns[] = {"la", "las", "le", "les", "lo", "los", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kObjectPronouns));


// The Catalan form the Spanish word `k` places back was written from,
// without an elided word before it (l'ha: ha).
std::string CatalanSource(long k) {
  std::string source = host::LCase(zungen::PalabraOri(-k));
  if (const std::size_t apostrophe = source.rfind('\''); apostrophe != std::string::npos) source.erase(0, apostrophe + 1);
  return source;
}

// The Spanish verb `k` places back was written in the source as a Catalan
// verb whose person takes a (zuntradi::kCatalanVerbsOfAPerson: trucava, ha
// trucat).
bool FromCatalanVerbOfAPerson(long k) {
  const zuntradi::VerbReading verb = zuntradi::CatalanVerb(CatalanSource(k));
  return verb.verb && host::InList(verb.infinitive, zuntradi::kCatalanVerbsOfAPerson);
}

constexpr std::string_view kParticiple = "PART";
constexpr std::string_view kImperative = "IMP";
// The person digits of the third persons, singular and plural.
constexpr std::string_view kThirdPersons = "36";
// The marks that end a sentence: before the verb that opens the next, and
// after the verb of one, whose object is of its own sentence.
constexpr std::string_view kSentenceEnds[] = {"!", ".", ":", ";", "?", "¡", "¿"};
static_assert(std::ranges::is_sorted(kSentenceEnds));

// The Catalan form written at `k` places back reads as an imperative.
bool ReadsAsImperative(long k) {
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, CatalanSource(k), vb) != host::SI) return false;
  return std::ranges::any_of(vb.pers, [](const std::string& p) { return p.starts_with(kImperative); });
}

// The Spanish verb `k` places back may have the noun phrase after it for
// its subject: a finite form of a third person (va trucar la meva mare:
// llamó mi madre; ha trucat el director), its participle by its auxiliary.
// Not an infinitive, nor a form of the first or second persons, whose
// subject is no noun phrase (trucaré la meva mare: llamaré a mi madre; has
// de trucar el metge: debes llamar al médico), nor an imperative that
// opens its sentence (Truca la teva mare: Llama a tu madre).
bool SubjectMayFollow(long k) {
  long at = k;
  zuntradi::VerbReading verb = zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-at)));
  if (verb.verb && verb.persona.starts_with(kParticiple))
    verb = zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-++at)));
  if (!verb.verb || verb.persona.empty() || kThirdPersons.find(verb.persona.back()) == std::string_view::npos)
    return false;
  const std::string before = zungen::Palabra(-at - 1);
  const bool opens = before.empty() || host::InList(before, kSentenceEnds) || host::LineEndAfter(-at - 1);
  return !(opens && at == k && ReadsAsImperative(k));
}

// The Spanish verbs whose que before an infinitive says what must be done.
constexpr std::string_view kObligationVerbs[] = {"haber", "tener"};
static_assert(std::ranges::is_sorted(kObligationVerbs));

// The que `k` + 1 places back follows a form of haber or tener: the
// obligation of hay que, habrá que (cal trucar el metge: hay que llamar al
// médico), tengo que (havia de vore la meua mare: tenía que ver a mi madre),
// which opens no clause, the infinitive after it being the verb of the
// object.
bool ObligationQue(long k) {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return zuntrad::TrEsVbVal(host::LCase(zungen::Palabra(-k - 2)), cell) &&
         host::InList(cell.Unpack<5>()[4].TextOr(), kObligationVerbs);
}

// The words `k` places back end echar de menos, to miss someone, whose
// person takes the a (trobo a faltar la meva mare: echo de menos a mi
// madre).
bool MissesSomeone(long k) {
  if (!host::LowersTo(zungen::Palabra(-k), "menos") || !host::LowersTo(zungen::Palabra(-k - 1), "de")) return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return zuntrad::TrEsVbVal(host::LCase(zungen::Palabra(-k - 2)), cell) && cell.Unpack<5>()[4].TextOr() == "echar";
}

// The reflexive pronouns of the first and second persons and the person
// digit of the verb each belongs to (me encontré, nos encontramos).
struct Reflexive {
  std::string_view pronoun;
  char person;
};
constexpr Reflexive kReflexives[] = {{"me", '1'}, {"nos", '4'}, {"os", '5'}, {"te", '2'}};
static_assert(std::ranges::is_sorted(kReflexives, {}, &Reflexive::pronoun));
// The tenses whose first and second persons singular spell no third person
// (encontré, encuentro, encontraré; not encontraba, the first and the third).
constexpr std::string_view kTensesOfOnePerson[] = {"FII", "PPS", "PRI"};
static_assert(std::ranges::is_sorted(kTensesOfOnePerson));

// `pronoun` is the reflexive of the verb form whose person code is
// `persona`, which plainly has its person (me encontré, te has encontrado):
// the subject is the verb's own person, no noun phrase after it (em vaig
// trobar la seva mestra: me encontré a su maestra).
bool ReflexiveOf(const std::string& pronoun, std::string_view persona) {
  const auto row = std::ranges::lower_bound(kReflexives, std::string_view(pronoun), {}, &Reflexive::pronoun);
  if (row == std::end(kReflexives) || row->pronoun != pronoun || persona.size() < 4 || persona.back() != row->person)
    return false;
  return row->person == '4' || row->person == '5' ||
         std::ranges::binary_search(kTensesOfOnePerson, persona.substr(0, 3));
}

// An object pronoun stands before the verb `k` places back, or before the
// form of haber of its compound tense (me ha ayudado); a reflexive of the
// verb's own person is none (me encontré).
bool ObjectPronounBefore(long k) {
  long before = k + 1;
  std::string persona = zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-k))).persona;
  if (const zuntradi::VerbReading haber = zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-before)));
      haber.verb && haber.infinitive == "haber") {
    persona = haber.persona;
    ++before;
  }
  const std::string pronoun = host::LCase(zungen::PalabraEnLista(-before));
  return host::InList(pronoun, kObjectPronouns) && !ReflexiveOf(pronoun, persona);
}

// The words `k` places back are cómo se and a form of llamar, which ask
// the name of the noun phrase after them, its subject (com es diu la teva
// mare?: ¿cómo se llama tu madre?), no person called.
bool AsksTheName(long k) {
  if (!host::LowersTo(zungen::Palabra(-k - 1), "se") || !host::LowersTo(zungen::Palabra(-k - 2), "c\xF3mo"))
    return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return zuntrad::TrEsVbVal(host::LCase(zungen::PalabraEnLista(-k)), cell) && cell.Unpack<5>()[4].TextOr() == "llamar";
}

// The adverbs of degree that stand between a verb and its object, which
// the dictionary holds as determiners too (quiero mucho a mi hermana).
constexpr auto& kHowMuch = zuntrad::kSpanishMuch;

// The forms of todo, which stand before the determiner of a noun phrase.
constexpr std::string_view kAll[] = {"toda", "todas", "todo", "todos"};
static_assert(std::ranges::is_sorted(kAll));

// The persons that no noun phrase is the subject of: tu, nosaltres,
// vosaltres (the first singular spells the third in many tenses: ajudi,
// ajudava).
constexpr std::string_view kNoNounsPersons = "245";

// The Catalan source of the Spanish word `k` places before the cursor is a
// verb form of such a person in every reading but the imperative's, which
// no que takes (ajudes, ajudem; not veu, the third person and veure's
// imperative).
bool NoNounsPerson(long k) {
  const std::string source = CatalanSource(k);
  zuncorr::VbLecturas vb;
  if (source.empty() || zuncorr::CoAnalizaVb(zungl.tbvbmodval, source, vb) != host::SI) return false;
  bool person = false;
  for (const std::string& p : vb.pers) {
    if (p.empty()) break;
    if (p.starts_with(kImperative)) continue;
    const std::size_t digit = p.find_first_of("123456");
    if (digit == std::string::npos || kNoNounsPersons.find(p[digit]) == std::string_view::npos) return false;
    person = true;
  }
  return person;
}

// The Spanish determiners of the plural and of the singular that the rule
// knows without a look-up.
constexpr std::string_view kPluralDeterminers[] = {"las", "los", "unas", "unos"};
constexpr std::string_view kSingularDeterminers[] = {"el", "la", "un", "una"};
static_assert(std::ranges::is_sorted(kPluralDeterminers) && std::ranges::is_sorted(kSingularDeterminers));

// The Spanish verb `k` places back, of the third person, differs in number
// from the determiner at the cursor: the noun phrase it opens is no subject
// of that verb but its object (els xuts que van sorprendre el porter: los
// chuts que sorprendieron al portero; el gol que celebren els jugadors: the
// players' own, the subject).
bool NumberPartsVerbAndNounPhrase(long k) {
  const std::string& persona = zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-k))).persona;
  if (persona.empty() || (persona.back() != '3' && persona.back() != '6')) return false;
  const std::string determiner = host::LCase(zungl.paldic(0));
  int flexio = zuntrad::TrPartVal(determiner, 0).flexio;
  if (host::InList(determiner, kPluralDeterminers)) flexio = host::FLX_MPLU;
  if (host::InList(determiner, kSingularDeterminers)) flexio = host::FLX_MSIN;
  const bool plural = flexio == host::FLX_MPLU || flexio == host::FLX_FPLU;
  const bool singular = flexio == host::FLX_MSIN || flexio == host::FLX_FSIN;
  return persona.back() == '3' ? plural : singular;
}

// The Spanish verbs of asking or telling someone to do a thing, whose que
// and subjunctive say what the one asked is to do.
constexpr std::string_view kRequestVerbs[] = {"decir", "pedir", "recordar", "rogar", "suplicar"};
static_assert(std::ranges::is_sorted(kRequestVerbs));
// The Spanish pronouns of the one asked, before the verb of asking.
constexpr auto& kAskedPronouns = zuntrad::kSpanishPersonPronouns;
// The tenses of the subjunctive, present and past (ayude, ayudara).
constexpr std::string_view kSubjunctives[] = {"PIS", "PRS"};
static_assert(std::ranges::is_sorted(kSubjunctives));
// How many words before que the verb of asking is sought (pedimos a todos
// los vecinos que).
constexpr long kRequestReach = 7;

// The Spanish subjunctive `k` places back follows a que after a verb of
// asking or telling and the one asked, named with a after it or by a
// pronoun before it: that one does what the subjunctive says, and the noun
// phrase after it is its object (demanem a tothom que ajudi la senyora:
// pedimos a todo el mundo que ayude a la señora; li he dit que ajudi la
// seva mare: le he dicho que ayude a su madre).
bool RequestedOneDoes(long k) {
  const std::string persona = zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-k))).persona;
  if (!host::InList(std::string_view(persona).substr(0, 3), kSubjunctives)) return false;
  bool asked = false;  // an a after the verb of asking
  for (long j = k + 2; j <= k + 1 + kRequestReach; ++j) {
    if (host::MessageBreakAfter(-j)) return false;
    const std::string w = host::LCase(zungen::PalabraEnLista(-j));
    if (w.empty() || host::InList(w, kSentenceEnds) || w == kQue) return false;
    if (host::InList(w, kPrepositionA)) asked = true;
    const zuntradi::VerbReading verb = zuntradi::SpanishVerb(w);
    if (!verb.verb || host::InList(w, kArticles) || w == "a") continue;
    if (!host::InList(verb.infinitive, kRequestVerbs)) return false;
    long before = j + 1;
    if (zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-before))).infinitive == "haber") ++before;
    return asked || host::InListLowered(zungen::PalabraEnLista(-before), kAskedPronouns);
  }
  return false;
}

// The Spanish verbs that make, let, see or hear someone do what the
// infinitive after them says: the noun phrase after that infinitive is
// their object, the one who does it (va fer venir el metge: hizo venir al
// médico; vaig sentir cantar la meva germana: sentí cantar a mi hermana).
constexpr std::string_view kVerbsOfTheDoer[] = {"dejar", "hacer", "oír", "sentir", "ver"};
static_assert(std::ranges::is_sorted(kVerbsOfTheDoer));

// The Spanish word `k` places back is an infinitive after a form of such a
// verb, with no object pronoun before it, which would be the doer itself
// (em va fer venir el metge: me hizo venir el médico).
bool InfinitiveOfTheDoer(long k) {
  if (zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-k))).persona != host::VB_INF) return false;
  const zuntradi::VerbReading verb = zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-k - 1)));
  return verb.verb && host::InList(verb.infinitive, kVerbsOfTheDoer) && !ObjectPronounBefore(k + 1);
}

// The Spanish verbs of a contest, whose object is who loses it: a club or
// a team after them takes the a as a person does (van guanyar el Sevilla:
// ganaron al Sevilla), what is won does not (ganaron el partido).
constexpr std::string_view kVerbsOfAContest[] = {"derrotar", "eliminar", "ganar", "golear", "vencer"};
static_assert(std::ranges::is_sorted(kVerbsOfAContest));

// The kind of word after the article that names a club.
enum class Club { kNone, kName, kUnknownWord };

// The Spanish word `k` places back is a form of such a verb whose subject
// the club after it cannot be: not a third person singular that opens its
// sentence (va guanyar el Sevilla: ganó el Sevilla, the club won).  A word
// the dictionary lacks is a club after the verbs of winning only, not
// after eliminar, whose object it may be a program's name (ha eliminat el
// Dropbox: ha eliminado el Dropbox).
bool ContestVerbOfTheClub(long k, Club club) {
  const zuntradi::VerbReading verb = zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-k)));
  if (!verb.verb || !host::InList(verb.infinitive, kVerbsOfAContest)) return false;
  if (club == Club::kUnknownWord && verb.infinitive == "eliminar") return false;
  if (!verb.persona.ends_with("3")) return true;
  const std::string before = zungen::Palabra(-k - 1);
  return !(before.empty() || host::InList(before, kSentenceEnds) || host::LineEndAfter(-k - 1));
}

// The Catalan source of the word after the article el at the cursor is a
// name written with its capital that the article cannot be of as a word in
// small letters: a club or a team (el Sevilla, el Girona, el València; not
// el Premi, a masculine noun written with a capital).
Club ClubAfterArticle() {
  const std::string source = zungen::PalabraOri(1);
  if (zungl.paldic(0) != "el" || zuncorr::VerMayuscula(source) != host::TL_PRIMERAMAYUS) return Club::kNone;
  const zuntrad::PartFlexio word = zuntrad::TrPart(host::LCase(source), 0);
  if (word.part == 0 && zuntrad::TrPart(source, 0).part == 0) return Club::kUnknownWord;
  const int part = LowByte(word.part);
  const bool nominal = part == host::PART_SUBS || part == host::PART_ADJ || part == host::PART_SUBSADJ;
  return !nominal || word.flexio == host::FLX_FSIN ? Club::kName : Club::kNone;
}

// The dashes that open the narrator's words after a line of dialogue.
constexpr std::string_view kDialogueDashes[] = {"–", "—"};
static_assert(std::ranges::is_sorted(kDialogueDashes));
// The Spanish pronouns of the one spoken to, which may stand between the
// dash and the verb of saying (—Ven —le dijo su madre): those of the one
// asked.
constexpr auto& kSpokenTo = kAskedPronouns;

// The Spanish verb `k` places back opens the narrator's words after a line
// of dialogue, a pronoun before it or not: the noun phrase after it is who
// speaks, its subject (—Ven —dice la Maria: dice María; —va cridar el pare:
// gritó el padre).  The dash that opens the line of dialogue itself, with
// nothing before it on its line, opens the words spoken (—Ayuda a tu madre).
bool OpensDialogueTag(long k) {
  long before = k + 1;
  if (host::InListLowered(zungen::PalabraEnLista(-before), kSpokenTo)) ++before;
  return host::InList(zungen::Palabra(-before), kDialogueDashes) && !zungen::Palabra(-before - 1).empty() &&
         !host::LineEndAfter(-before - 1);
}

// The Spanish verbs that with se before them are the subject's own doing,
// the noun phrase after them their subject (es va posar la mare a plorar:
// se puso la madre a llorar), where without it that noun phrase is their
// object (va posar la nena al llit: puso a la niña en la cama).
constexpr std::string_view kOwnDoingWithSe[] = {"poner"};
static_assert(std::ranges::is_sorted(kOwnDoingWithSe));

// The Spanish verb `k` places back is such a verb with se before it or
// before the form of haber of its compound tense (se ha puesto).
bool OwnDoingWithSe(long k) {
  if (!host::InList(zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-k))).infinitive, kOwnDoingWithSe))
    return false;
  long before = k + 1;
  if (zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-before))).infinitive == "haber") ++before;
  return host::EqualIgnoringCase(zungen::PalabraEnLista(-before), "se");
}

// The word `k` places back, `w`, is a preposition that opens a complement
// of the verb right before it, of no person, between that verb and the
// determiner at the cursor (ha condemnat a quatre anys l'exgerent: ha
// condenado a cuatro años al exgerente; ha posat en còpia la directora).  A
// person in it is the one the verb gives to (va presentar a la mare el
// seu amic), which leaves the noun phrase after it no object of a person.
// A form of todo between opens the noun phrase at the cursor, which the
// preposition heads already (avís a tots els socis: aviso a todos los
// socios).
bool ComplementOfTheVerbBefore(const std::string& w, long k) {
  if (!host::InList(w, kPrepositionA) && LowByte(zuntrad::TrPartVal(w, 0).part) != host::PART_PREP) return false;
  for (long j = 1; j < k; ++j)
    if (IsPersonObject(zuntrad::TrPartVal(zungl.paldic(-j), 0).part) || host::InList(zungl.paldic(-j), kAll))
      return false;
  return true;
}

// The Spanish word `v` places back is a verb of the class "vi1" whose
// object is the noun phrase at the cursor, no object pronoun before it nor
// a subject the noun phrase may be.
bool ObjectOfVerbBeforeComplement(long v) {
  if (host::MessageBreakAfter(-v)) return false;
  if (!IsPersonalVerb(host::LCase(zungen::PalabraEnLista(-v)))) return false;
  return !ObjectPronounBefore(v) && !OpensDialogueTag(v) && !OwnDoingWithSe(v) &&
         !(FromCatalanVerbOfAPerson(v) && SubjectMayFollow(v));
}

// Walks back over at most three words before the determiner, over adverbs,
// nouns, adjectives (noted in `adjective`) and verbs of another class, to a
// verb of the class "vi1".  A preposition, an a already there, or a copula
// ends it, and an object pronoun before that verb makes the noun phrase its
// subject (me ayudó mi padre), as a Catalan verb whose person takes a does
// (va trucar la meva mare: llamó mi madre).  The noun after the determiner
// is a `person`, or a `club`, which takes the a after a verb of a contest
// only (if it is no person too).
// A noun or an adjective spelt like a form of such a verb is the verb: no
// determiner follows a noun or an adjective without a preposition (ayuda su
// madre, ha conocido la niña).
// The Spanish word `w`, `k` places back, is a participle after a copula:
// the passive, whose persons after it are its subject, no object (hi estan
// convidats tots els veïns: están invitados todos los vecinos; van ser
// rebuts els alumnes: fueron recibidos los alumnos).
bool PassiveParticiple(const std::string& w, long k) {
  const zuntradi::VerbReading verb = zuntradi::SpanishVerb(w);
  return verb.verb && verb.persona.starts_with(kParticiple) &&
         IsCopula(host::LCase(zungen::PalabraEnLista(-k - 1)));
}

// The Spanish nouns of the times of the day that por la makes a time (ayer
// por la noche), and the words before them in it.
constexpr std::string_view kTimesOfTheDay[] = {"mañana", "noche", "tarde"};
static_assert(std::ranges::is_sorted(kTimesOfTheDay));
constexpr std::string_view kPor = "por";
constexpr std::string_view kLa = "la";

// The Spanish words from `k` places back are the time of the day por la and
// its noun, read from the noun (va guanyar ahir al vespre el Girona: ganó
// ayer por la noche al Girona), which the walk passes over as an adverb.
bool TimeOfTheDayBack(long k) {
  return host::InList(host::LCase(zungen::PalabraEnLista(-k)), kTimesOfTheDay) &&
         host::EqualIgnoringCase(zungen::PalabraEnLista(-k - 1), kLa) &&
         host::EqualIgnoringCase(zungen::PalabraEnLista(-k - 2), kPor) && !host::LineEndAfter(-k - 1) &&
         !host::LineEndAfter(-k - 2);
}

bool FollowsPersonalVerb(bool& adjective, bool person, Club club) {
  long reach = 3;
  for (long k = 1; k <= reach; ++k) {
    // A message of a list of its own ends the walk: the verb that closes the
    // line before governs nothing on this one (s'ha rebut %s / La família
    // d'adreces...).
    if (host::MessageBreakAfter(-k)) return false;
    // The third word back and those past it are read as written.
    const std::string w = k < 3 ? zungl.paldic(-k) : host::LCase(zungen::PalabraEnLista(-k));
    if (club != Club::kNone && TimeOfTheDayBack(k)) {
      k += 2;
      reach += 3;
      continue;
    }
    // A mark that ends a sentence ends the walk: the verb of the sentence
    // before has its own object (demanen ajuts. L'alcalde ha dit: piden
    // ayudas. El alcalde ha dicho).
    if (host::InList(w, kSentenceEnds)) return false;
    // So does a dash of dialogue: the words before it are another speaker's
    // (—Vine —diu la Maria: —Ven —dice María).
    if (host::InList(w, kDialogueDashes)) return false;
    // A comma between the verb and the determiner parts the noun phrase
    // from it: the verb says something of its own (Mira, el teu germà ja és
    // aquí: Mira, tu hermano ya está aquí).  One after words between them
    // closes an aside (Saluda, si us plau, la teva mare).
    if (k == 1 && w == "," && IsPersonalVerb(zungl.paldic(-2))) return false;
    if (person && k > 1 && ComplementOfTheVerbBefore(w, k)) return ObjectOfVerbBeforeComplement(k + 1);
    if (host::InList(w, kPrepositionA) || host::InList(w, kClauseOpeners)) return false;
    // que opens a clause of its own or a comparison (el mismo nombre que el
    // usuario); a verb right after it has the noun for its subject (los
    // ficheros que ve el usuario), but for a verb of tu, nosaltres or
    // vosaltres, which no noun is the subject of (vull que ajudes la mare:
    // quiero que ayudes a la madre), and for the que of hay que.
    if (w == kQue) return false;
    if (IsPersonalVerb(w) && host::LCase(zungen::Palabra(-k - 1)) == kQue && !NoNounsPerson(k) && !ObligationQue(k) &&
        !NumberPartsVerbAndNounPhrase(k) && !RequestedOneDoes(k))
      return false;
    // After a copula the noun phrase says what the subject is, no object
    // (el hombre a quien saludé es mi vecino).
    if (IsCopula(w)) return false;
    if (MissesSomeone(k)) return true;
    if (InfinitiveOfTheDoer(k)) return true;
    const int part = LowByte(zuntrad::TrPartVal(w, 0).part);
    if (part == host::PART_ADV || host::InList(w, kHowMuch)) continue;
    if (part == host::PART_PREP) return false;
    if (AsksTheName(k)) return false;
    if (club != Club::kNone && ContestVerbOfTheClub(k, club)) return !ObjectPronounBefore(k);
    if (IsPersonalVerb(w))
      return person && !ObjectPronounBefore(k) && !OpensDialogueTag(k) && !OwnDoingWithSe(k) &&
             !(FromCatalanVerbOfAPerson(k) && SubjectMayFollow(k)) && !PassiveParticiple(w, k);
    // todo before the determiner opens the noun phrase as an adjective
    // does (convido tots els meus amics: invito a todos mis amigos).
    if (part == host::PART_ADJ || part == host::PART_SUBSADJ || host::InList(w, kAll)) adjective = true;
  }
  return false;
}

// How far back before y the a of the first member of the object is looked
// for (al poeta y; a la nueva directora y).
constexpr long kFirstMemberReach = 5;

// The Catalan weak pronouns that may stand between a subject and its verb
// (i la infermera el va saludar).
constexpr std::string_view kWeakPronouns[] = {"el", "els", "em", "ens", "es", "et", "hi", "ho", "la", "les", "li", "us"};
static_assert(std::ranges::is_sorted(kWeakPronouns));

// The noun phrase after the cursor, its noun the word after it, has a
// finite Catalan verb after it, its weak pronoun between or not: it is the
// subject of a clause of its own (va saludar el metge i la infermera va
// riure: saludó al médico y la enfermera rio).
bool SubjectOfAVerbAfter() {
  std::string next = host::LCase(zungen::PalabraEnLista(2));
  if (host::InList(next, kWeakPronouns)) next = host::LCase(zungen::PalabraEnLista(3));
  const zuntradi::VerbReading verb = zuntradi::CatalanVerb(next);
  return verb.verb && !host::IsNonFinitePerson(verb.persona);
}

// The determiner at the cursor opens the second member of an object joined
// by y or o to a first one that took the personal a where the Catalan had
// none (vaig conèixer el poeta i l'arquitecte: conocí al poeta y al
// arquitecto): the second takes it too.  An a of the Catalan text is no
// personal a of the object (va escriure a la mare i el pare va
// respondre), and a preposition or a verb between ends the first member.
bool SecondMemberOfAPersonalObject() {
  if (!host::InListLowered(zungl.paldic(-1), zuntrad::kSpanishJoiningConjunctions)) return false;
  if (SubjectOfAVerbAfter()) return false;
  bool person = false;
  for (long k = 2; k <= kFirstMemberReach; ++k) {
    if (host::MessageBreakAfter(-k)) return false;
    const std::string w = host::LCase(zungen::PalabraEnLista(-k));
    if (host::InList(w, kPrepositionA)) return person && !host::InListLowered(zungen::PalabraOri(-k), kPrepositionA);
    if (w.empty() || w == "," || host::InList(w, kSentenceEnds) || IsPersonalVerb(w)) return false;
    const int part = zuntrad::TrPartVal(w, 0).part;
    if (LowByte(part) == host::PART_PREP || LowByte(part) == host::PART_CONTR) return false;
    person = person || IsPersonObject(part);
  }
  return false;
}

// The word after the determiner at the cursor, of the class `next_part`,
// is an adjective before a person noun, the object (vaig trobar una antiga
// companya: encontré a una antigua compañera).  Both are Catalan yet.
bool PersonAfterAdjective(int next_part) {
  if (LowByte(next_part) != host::PART_ADJ && LowByte(next_part) != host::PART_SUBSADJ) return false;
  if (host::LineEndAfter(1) || host::InListLowered(zungl.paldic(2), kThingsBeforePersons)) return false;
  return IsPersonObject(zuntrad::TrPart(zungl.paldic(2), 0).part);
}

// The a before the determiner at the cursor; `noun_translated` when the
// rule has stepped back onto it from its noun, which is Spanish already (an
// elided article: veig l'alumne, veo al alumno).
// "todo el mundo" just written, for tothom, with the cursor on mundo: the a
// goes before todo after a verb of persons (saluda tothom: saluda a todo el
// mundo).  The cursor ends on mundo again.
void InsertABeforeEverybody() {
  zungen::DamePalabra(-2);  // onto todo
  zuncorr::CoInfCompl();
  bool adjective = false;
  if (!FollowsPersonalVerb(adjective, true, Club::kNone) || adjective) {
    zungen::DamePalabra(2);
    zuncorr::CoInfCompl();
    return;
  }
  const int pattern = zungl.infcomplact.tipoletra == host::TL_TODOMAYUS ? host::TL_TODOMAYUS : host::TL_TODOMINUS;
  zungen::DamePalabra(-1);
  zuncorr::ModiPalabra(zuncorr::PonMayuscula("a", pattern), host::MODO_INSERTAR);
  zungen::DamePalabra(4);
  zuncorr::CoInfCompl();
}

void InsertA(bool noun_translated) {
  if (host::InList(zungl.paldic(0), kPrepositionA)) return;
  if (zungl.paldic(0) == "mundo" && host::LowersTo(zungl.paltext(-1), "el") &&
      host::LowersTo(zungl.paltext(-2), "todo")) {
    InsertABeforeEverybody();
    return;
  }
  // A pronoun of a person, or a noun that counts persons with de before
  // them, which opens the object as a determiner does (afectarà milers de
  // famílies: afectará a miles de familias).
  if (host::InList(zungl.paldic(0), kPersonPronouns) ||
      (host::InList(zungl.paldic(0), kCountingNouns) && zungl.paldic(1) == "de" &&
       IsPersonObject(zuntrad::TrPart(zungl.paldic(2), 0).part))) {
    bool adjective = false;
    if (!FollowsPersonalVerb(adjective, true, Club::kNone) || adjective) return;
    const int pattern = zungl.infcomplact.tipoletra == host::TL_TODOMAYUS ? host::TL_TODOMAYUS : host::TL_TODOMINUS;
    zungen::DamePalabra(-1);
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("a", pattern), host::MODO_INSERTAR);
    zungen::DamePalabra(2);
    return;
  }
  if (host::InList(zungl.paldic(-1), kSingularArticles)) {
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    InsertA(true);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    return;
  }
  const int part = zuntrad::TrPartVal(zungl.paldic(0), 0).part;
  if (!host::InList(zungl.paldic(0), kArticles) && LowByte(part) != host::PART_DET &&
      !host::InList(zungl.paldic(0), kPluralPossessives))
    return;
  // The noun's class is read only after a determiner: most words are none.
  const int next_part = NextWordClass(noun_translated);
  const bool person = (IsPersonObject(next_part) && !host::InListLowered(zungl.paldic(1), kThingsBeforePersons)) ||
                      ServiceCalledAhead() || PersonInTheMasculineAhead() ||
                      (!noun_translated && PersonAfterAdjective(next_part));
  const Club club = ClubAfterArticle();
  // A team after its article or possessive.
  const bool team = !person && host::InList(zungl.paldic(0), kTeamDeterminers) &&
                    host::InListLowered(zungl.paldic(1), kTeams) && VerbOfTheCrowdBefore();
  if (!person && !team && club == Club::kNone) return;
  bool adjective = false;
  if (!FollowsPersonalVerb(adjective, person || team, club)) {
    if (!SecondMemberOfAPersonalObject()) return;
    adjective = false;  // the a goes right after y, before the determiner
  }

  if (zungl.paldic(0) == "el") {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("al", zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
    return;
  }
  // The a goes before the determiner, or before the adjective in front of
  // it.  The moves keep infcomplact: its pattern is still the determiner's.
  const long back = adjective ? 2 : 1;
  zungen::DamePalabra(-back);
  int pattern = zungl.infcomplact.tipoletra;
  if (part == host::PART_NOMPR && pattern == host::TL_PRIMERAMAYUS) pattern = host::TL_TODOMINUS;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula("a", pattern), host::MODO_INSERTAR);
  zungen::DamePalabra(back + 1);
}

}  // namespace

void Tr2iInsertarA() { InsertA(false); }

}  // namespace zuntrad2i
