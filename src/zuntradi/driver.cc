#include "zuntradi/driver.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <variant>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/loop_guard.h"
#include "zungen/rset.h"
#include "zungen/run_cache.h"
#include "zuntrad/address.h"
#include "zuntrad/bindings.h"
#include "zuntrad/doubtful_verbs.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/metavariables.h"
#include "zuntrad/record_sets.h"
#include "zunloc/matching.h"
#include "zunloc/window.h"
#include "zuntrad2/pending.h"
#include "zuntradi/bindings.h"
#include "zuntradi/doubtful_words.h"
#include "zuntradi/elision.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/hyphens.h"
#include "zuntradi/ordinals.h"
#include "zuntradi/phrase_mood.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/tradmeci.h"
#include "zuntradi/verb_person.h"
#include "zuntradi/tradmeci_stages.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_senses.h"
#include "zuntradi/rules_homographs.h"
#include "zuntradi/rules_verbs.h"
#include "zuntradi/rules_words.h"
#include "zuntradi/word_rules.h"
#include "zuntradi/written_as_is.h"

namespace zuntradi {

int _TriTrad_estado = 0;

namespace {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;
using zuntrad::SharedRSet;

long WordCount() { return static_cast<long>(lspals.colTx.size()); }

// The word the host writes for a character it keeps out of the text.
constexpr std::string_view kCode1Word = "\x01";

bool Holds(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// The Spanish contractions of a preposition and the article el (de l'home:
// del hombre; a l'home: al hombre).
struct Contraction {
  std::string_view preposition, contraction;
};
constexpr Contraction kContractions[] = {{"a", "al"}, {"de", "del"}};
static_assert(std::ranges::is_sorted(kContractions, {}, &Contraction::preposition));
constexpr std::string_view kMasculineArticle = "el";
constexpr std::string_view kSpanishDe = "de";

// An elided article that is el after the word de or a (already Spanish,
// and Catalan alike) joins it as Spanish writes it: the word before becomes
// the contraction, in its letter case, and the current word loses the
// article (`current`, by default the word without it).  True when it has
// joined.
bool ContractWithPreposition(const Elided& e, const std::string* current = nullptr) {
  if (host::LCase(e.ApoIzq) != kMasculineArticle || e.PalSinApo.empty()) return false;
  const std::string before = zungen::Palabra(-1);
  const auto it = std::ranges::lower_bound(kContractions, std::string_view(host::LCase(before)), {},
                                           &Contraction::preposition);
  if (it == std::end(kContractions) || it->preposition != host::LCase(before)) return false;
  zungen::DamePalabra(-1);
  zungen::ModificaPalabra(zuncorr::PonMayuscula(it->contraction, zuncorr::VerMayuscula(before)), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zungen::ModificaPalabra(current != nullptr ? *current : e.PalSinApo, host::MODO_MODIFICAR);
  return true;
}

// The elided de goes before the infinitive of a verb that takes it with no
// de, as the word de does (ha demanat d'inhibir-ho: ha pedido inhibirlo;
// see TriReDe), before the adjective that stands for a noun left out (cap
// d'interessant: ninguno interesante), and before altres that opens a
// clause.  The infinitive may
// carry weak pronouns after a hyphen.
// The Spanish conjunctions after which d'altres opens a clause of its own.
constexpr std::string_view kJoiningOthers[] = {"e", "mientras", "o", "pero", "u", "y"};
static_assert(std::ranges::is_sorted(kJoiningOthers));
// The Catalan weak pronouns and the negation that stand between a subject
// and its verb (d'altres s'hi oposen, d'altres no).
constexpr std::string_view kBeforeTheVerb[] = {"els", "em", "en", "ens", "es", "et", "hi", "ho", "li", "no", "us"};
static_assert(std::ranges::is_sorted(kBeforeTheVerb));

// d'altres opens its clause, after a mark or a conjunction, as the subject
// of the verb after it, or standing for it: Spanish says otros (uns van
// riure i d'altres van plorar: y otros lloraron; però d'altres no: pero
// otros no), where after a verb or a noun it is the de of a complement
// (parlàvem d'altres coses: de otras cosas).
bool OthersOpenTheClause(const Elided& e) {
  // D'altres with its capital keeps the words' own reading, and the capital.
  if (e.PalSinApo != "altres" || !zungl.paltext(0).starts_with('d')) return false;
  const std::string before = host::LCase(zungen::PalabraEnLista(-1));
  const bool opens = before.empty() || host::LineEndAfter(-1) || std::ispunct(static_cast<unsigned char>(before[0]));
  if (!opens && !host::InList(before, kJoiningOthers)) return false;
  const std::string after = host::LCase(zungen::PalabraEnLista(1));
  if (after.empty() || std::ispunct(static_cast<unsigned char>(after[0])) || host::InList(after, kBeforeTheVerb) ||
      after.starts_with("s'") || after.starts_with("n'"))
    return true;
  const VerbReading verb = CatalanVerb(after);
  return verb.verb && !host::IsNonFinitePerson(verb.persona);
}

// The Catalan words between d' and banda that order what is said, one side
// of an argument and the other.
constexpr std::string_view kSidesOfAnArgument[] = {"altra", "una"};
static_assert(std::ranges::is_sorted(kSidesOfAnArgument));

// d'altra banda, and d'una banda before a comma, opening a clause order what
// is said, which Spanish says with por (D'altra banda, no ho sé: Por otra
// parte, no lo sé; i d'una banda, sí: y por una parte, sí); after a noun
// d'una banda is of a band (el líder d'una banda: de una banda), and with no
// comma TriReBanda tells.
bool OrdersWhatIsSaid(const Elided& e) {
  if (e.ApoIzq != kSpanishDe || !host::InList(e.PalSinApo, kSidesOfAnArgument)) return false;
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(1), "banda") || host::LineEndAfter(0)) return false;
  if (e.PalSinApo == "una" && (zungen::PalabraEnLista(2) != "," || host::LineEndAfter(1))) return false;
  const std::string before = host::LCase(zungen::PalabraEnLista(-1));
  return before.empty() || host::LineEndAfter(-1) || std::ispunct(static_cast<unsigned char>(before[0])) ||
         host::InList(before, kJoiningOthers);
}

bool DropsElidedDe(const Elided& e) {
  if (e.ApoIzq != kSpanishDe) return false;
  return TakesInfinitiveWithoutDe(host::LCase(e.PalSinApo.substr(0, e.PalSinApo.find('-')))) ||
         OthersOpenTheClause(e) ||
         AdjectiveForTheNounLeftOut(zungen::PalabraOri(-1), CatalanClass(host::LCase(e.PalSinApo)));
}

// An elided word in front of the current one becomes a word of its own, in
// Spanish and in the letter case of the word as written (L'àvia: La àvia);
// the weak pronouns written after the word stay on it, for its translation
// to join them (d'escriure'l: de escriure'l, de escribirlo); then the window
// is reloaded on the current word.
void ExpandElided() {
  const std::string written = zungl.paltext(0);
  if (Holds(written, "'")) {
    const Elided e = TriApostrofe(written, "", "", "");
    const std::string word =
        e.ApoDer.empty() ? e.PalSinApo : e.PalSinApo + written.substr(written.rfind('\''));
    // An elided l' that leaves no Spanish word is the article of a place name
    // the dictionary holds with it (l'Índia: India); the name stands alone.
    const bool article_of_name = e.ApoIzq.empty() && host::LCase(written).starts_with("l'");
    if (DropsElidedDe(e) || article_of_name)
      zungen::ModificaPalabra(word, host::MODO_MODIFICAR);
    else if (!ContractWithPreposition(e))
      if (!e.ApoIzq.empty()) {
        const std::string spanish = OrdersWhatIsSaid(e) ? "por" : e.ApoIzq;
        const int letter_case = ElidedCase(written, zungl.paltext(1), zungl.paltext(-1));
        zungen::ModificaPalabra(zuncorr::PonMayuscula(spanish, letter_case) + " " + word, host::MODO_MODIFICAR);
      }
  }
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

// The elided words that an apostrophe joins to a figure: d'1, l'11.  The
// apostrophe stands between two letters only in a word of its own, so the
// letter, the apostrophe and the figure are three words.
constexpr std::string_view kElidedBeforeFigure[] = {"d", "l"};
static_assert(std::ranges::is_sorted(kElidedBeforeFigure));

bool JoinedToNext(long k) {
  return k >= 0 && k + 1 < WordCount() &&
         host::GapAfter(lspals.colTx[static_cast<std::size_t>(k)].nordori) == host::Gap::kNone;
}

// The letter and the apostrophe of an elided word written against the
// word under the cursor, both words of their own (d'1: "d", "'", "1"):
// the place of the letter, or -1 when they are not there.
long ElidedLetterBefore() {
  const long at = lspals.ipa;
  if (at < 2 || lspals.colTx[static_cast<std::size_t>(at - 1)].paltext != "'" || !JoinedToNext(at - 1) ||
      !JoinedToNext(at - 2))
    return -1;
  const std::string& letter = lspals.colTx[static_cast<std::size_t>(at - 2)].palori;
  return host::InListLowered(letter, kElidedBeforeFigure) ? at - 2 : -1;
}

// The elided word before the cursor, "letter'" + `with`, becomes the
// Spanish word, a word of its own before `current` (de 1, el «inotify»),
// and the article joins a de or an a before it (de l'1: del 1).
void WriteElidedBefore(long letter_at, const std::string& with, const std::string& current) {
  const std::string letter = lspals.colTx[static_cast<std::size_t>(letter_at)].palori;
  const Elided e = TriApostrofe(letter + "'" + with, "", "", "");
  zungen::DamePalabra(-2);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the letter; the apostrophe is now current
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the apostrophe; the word after is now current
  zungen::DamePalabra(0);
  if (!ContractWithPreposition(e, &current))
    zungen::ModificaPalabra(zuncorr::PonMayuscula(e.ApoIzq, zuncorr::VerMayuscula(letter)) + " " + current,
                            host::MODO_MODIFICAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

// The figure under the cursor has an elided word written against it, with
// its apostrophe (d'1 a 10, l'1 de gener): the two become the Spanish word,
// a word of its own before the figure (de 1 a 10, el 1 de enero).
void ExpandElidedBeforeFigure() {
  const long letter_at = ElidedLetterBefore();
  if (letter_at < 0) return;
  const std::string figure = zungl.paltext(0);
  WriteElidedBefore(letter_at, figure, figure);
}

// The marks that open a quotation or a name in angle brackets, which an
// elided word may be written against (d'«available», l'<ordre>).
constexpr std::string_view kOpeningMarks[] = {"\"", "<", "\x93", "\xAB"};
static_assert(std::ranges::is_sorted(kOpeningMarks));

// The opening mark under the cursor has an elided word written against it:
// the two become the Spanish word, a word of its own before the mark (de
// «available»); an article takes the gender of the word after the mark
// (l'<ordre>: la <orden>).
void ExpandElidedBeforeMark() {
  if (!std::ranges::binary_search(kOpeningMarks, std::string_view(zungl.paltext(0)))) return;
  const long letter_at = ElidedLetterBefore();
  if (letter_at < 0) return;
  WriteElidedBefore(letter_at, zungl.paltext(1), zungl.paltext(0));
}

// The word just reached is taken: a span left untranslated is jumped over,
// and a command or a number is left as written (all keep the state
// TR_OTRAPAL, so their closing step comes next); any other word goes to the
// multi-word expressions.  A closing step also leaves the code-1 word alone
// and gives a number the rule on years.
void TakeWord(bool closing) {
  zuncorr::CoInfCompl();
  const bool code1 = closing && zungl.paltext(0) == kCode1Word;
  if (closing) ExpandElidedBeforeMark();
  if (!code1) {
    if (zungl.optnotradint && zungl.paltext(0) == zungl.optnotradini) {
      zungen::NoTradSaltar();
    } else if (StaysAsWritten()) {
      // A command the reader types stays as written.
    } else if (zungl.infcomplact.xi == NO) {
      _TriTrad_estado = host::TR_FRHECHAS;
    } else if (closing) {
      ExpandElidedBeforeFigure();
      TriRe2000();
    }
  }
  ExpandElided();
}

bool StepInicio() {
  _TriTrad_estado = host::TR_OTRAPAL;
  if (!zungen::DamePalabra(0)) return NO;
  TakeWord(false);
  return SI;
}

// "la" at the cursor, before the name of a feast that spells a Valencian
// simple past (zuncorr::kFestivalNouns; la cremà: la quema, but la cremà: la
// quemó), which the set phrases read after "la", is the object pronoun of
// the past after a subject pronoun, a first name or a noun phrase that
// opens its clause, or the negation or an adverb that stands before a verb,
// where no finite verb follows that the feast would be the subject of (ella
// la cridà: ella la llamó; Joan la despertà a les set: Joan la despertó; la
// mare la cridà: la madre la llamó; but per a Joan la cremà és: la quema
// es): no set phrase opens there.
bool FeastSpeltAsPastIsTheVerb() {
  if (!host::EqualIgnoringCase(zungl.paldic(0), "la") || host::LineEndAfter(0)) return false;
  if (!host::InListLowered(zungen::PalabraEnLista(1), zuncorr::kFestivalNouns)) return false;
  const std::string before = zungen::PalabraOri(-1);
  if (!host::InListLowered(before, kBeforeAPronoun) && !CapitalisedFirstName(before) &&
      !NounPhraseSubjectEndsAt(-1))
    return false;
  if (host::LineEndAfter(1)) return true;
  const VerbReading after = CatalanVerb(host::LCase(zungen::PalabraEnLista(2)));
  return !after.verb || host::IsNonFinitePerson(after.persona);
}

// The words after which "és clar" on its own still grants what was asked
// (Doncs és clar!: ¡Pues claro!; Però és clar, no hi era: Pero claro).
constexpr std::string_view kBeforeClaroGranted[] = {"doncs", "home", "i", "però", "sí"};
static_assert(std::ranges::is_sorted(kBeforeClaroGranted));

// "és clar" at the cursor after a word of its clause that is none of those
// says that its subject is plain, which the verb and the adjective tell (el
// senyal és clar: la señal está clara; això no és clar: esto no está claro):
// the set phrase of claro, which grants what was asked where the sentence or
// a clause opens with it (És clar.; Sí, és clar.), opens no phrase there.
bool ClearIsTheSubjectsState() {
  if (!host::LowersTo(zungen::PalabraOri(0), "és") || !host::LowersTo(zungen::PalabraOri(1), "clar")) return false;
  if (host::LineEndAfter(-1)) return false;
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  if (before.empty() || !host::IsLetter(before.back())) return false;
  return !host::InList(before, kBeforeClaroGranted);
}

// hi ha before an elided definite article says where a thing known is,
// which hi's rule writes with estar (hi ha l'aprovació: está la
// aprobación), as the set phrases do before el, la, els and les, whose
// patterns cannot read the article written against its noun: the phrase
// hi ha, hay, is left out there.
bool HiHaBeforeElidedArticle() {
  if (!host::EqualIgnoringCase(zungl.paltext(0), "hi") || host::LineEndAfter(0)) return false;
  if (!host::EqualIgnoringCase(zungl.paltext(1), "ha") || host::LineEndAfter(1)) return false;
  const std::string article = host::LCase(zungl.paltext(2));
  return article.size() > 2 && article.starts_with("l'");
}

// "tan bé com" at the cursor before no clause of its own compares with what
// the word after it names (canta tan bé com tu: canta tan bien como tú; tan
// bé com sempre): the set phrase of the most one can, todo lo bien que,
// wants a verb after com (tan bé com pugui: todo lo bien que pueda), or its
// weak pronouns or no before it (tan bé com ho fa ell).
bool AsWellAsAThing() {
  if (!host::EqualIgnoringCase(zungl.paltext(0), "tan") || !host::EqualIgnoringCase(zungl.paltext(1), "bé") ||
      !host::EqualIgnoringCase(zungl.paltext(2), "com"))
    return false;
  if (host::LineEndAfter(0) || host::LineEndAfter(1) || host::LineEndAfter(2)) return false;
  std::string next = host::LCase(zungen::PalabraEnLista(3));
  if (const std::size_t apostrophe = next.find('\''); apostrophe != std::string::npos) next.erase(0, apostrophe + 1);
  if (next.empty() || next == "no" || (zuntrad::TrPart(next, 0).part & 255) == host::PART_PRFEBLE) return false;
  const VerbReading verb = CatalanVerb(next.substr(0, next.find('-')));
  return !verb.verb || host::IsNonFinitePerson(verb.persona);
}

// The Catalan reflexives of one person that stand before a verb: the
// person they are of is the verb's (es quede: se quede, not quedo).
constexpr std::string_view kReflexivesBeforeTheVerb[] = {"em", "es", "et", "me", "se", "te"};
static_assert(std::ranges::is_sorted(kReflexivesBeforeTheVerb));

void StepFrHechas() {
  _TriTrad_estado = host::TR_REGLAS;
  if (zungl.ctvnivel != host::CTV_QUALITAT) return;
  // de after a quantity before an adjective standing for the noun en left
  // out opens no set phrase (heu trobat algun de nou?: ¿habéis encontrado
  // alguno nuevo?, not de nuevo, again).
  if (DeOfTheNounLeftOut() || FeastSpeltAsPastIsTheVerb() || ClearIsTheSubjectsState() ||
      PlaceAfterAPossessiveAhead() || HiHaBeforeElidedArticle() || AsWellAsAThing() ||
      AfterDeCara())
    return;
  zunloc::TrLocCarga();
  const long first = lspals.ipa;
  const std::string verb = zungl.paldic(0);
  // A set phrase is written in its verb's first reading, which a reflexive
  // before it may tell is another person's (No es quede fora: No se quede
  // fuera, not quedo), as for a doubtful verb.  Only a word after a
  // reflexive is analysed.
  const PersonChoice person = host::InListLowered(zungen::PalabraOri(-1), kReflexivesBeforeTheVerb) &&
                                      !host::LineEndAfter(-1)
                                  ? PersonChosenBefore()
                                  : PersonChoice{};
  if (zunloc::TrLocAnalisisOfNoun(&NounAfterArticleAfterVerb)) {
    _TriTrad_estado = host::TR_OTRAPAL;
    SetPhraseMood(first, verb);
    SetPhrasePerson(first, person.first, person.chosen);
    TakeOffAfterGettingUp();
    LetGoTowards();
    OnTopOfThePlaceOfHi(first);
    ForbiddenPastItsPronouns(first);
    if (first < lspals.ipa) zungl.tri_phrase_first = first;
  }
}

// A word without a rule of its own goes to the gerund sent, the
// doubtful-word rule, then to the doubtful-verb rule; one whose rule is not built does not handle the
// word.  The doubtful verb's table holds one Spanish form for each Catalan
// form, as a set phrase does, which then takes the mood its place asks for
// (fins que sentiu: hasta que sintáis, not sentís).
bool FallbackRules() {
  // sent, a doubtful verb's form, may be the gerund of ser, which the
  // doubtful verb's table does not offer.
  if (TriReSent()) return true;
  // A person named right after the verb that has them as object takes the
  // personal a (Conec Pere: Conozco a Pere).
  if (TriRePersonNamedAfterVerb()) return true;
  // berenar, sopar, beure... after donar are what it gives, and after
  // portar what is brought, whatever the doubtful words make of them (li
  // van donar sopar: le dieron de cenar; porteu esmorzar: llevad desayuno).
  if (TriReMealGiven() || TriReMealBrought()) return true;
  if (TriRePalDu()) return true;
  if (!zuntrad::late.TrReVbDu.bound()) return false;
  const long at = lspals.ipa;
  const std::string verb = zungl.paldic(0);
  // The doubtful verb's row is of the form's first reading, which a subject
  // pronoun or a reflexive before it may tell is another person's (em sent
  // bé: me siento bien, the Valencian first person, not me siente).
  const PersonChoice person = zuntrad::IsDoubtfulVerb() ? PersonChosenBefore() : PersonChoice{};
  // A doubtful verb whose rule reads the words around it is written by the
  // rule first (agafa un refredat: coge un resfriado, not toma), in the mood
  // its place asks for too (quan sentiu el soroll: cuando oigáis el ruido).
  if (zuntrad::IsDoubtfulVerb() && VerbRuleReading()) {
    SetPhraseMood(at, verb);
    SetPhrasePerson(at, person.first, person.chosen);
    return true;
  }
  if (!zuntrad::late.TrReVbDu()) return false;
  SetPhraseMood(at, verb);
  SetPhrasePerson(at, person.first, person.chosen);
  return true;
}

// The Spanish verb form `written` in the person code `person`: "" where it
// is no verb or already that person's form of one of its readings (di, of
// dar as well as of decir).
std::string InPerson(const std::string& written, const std::string& person) {
  const VerbReading spanish = SpanishVerb(written);
  if (!spanish.verb) return "";
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, written, vb) == host::SI)
    for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i)
      if (TriDamePersVb(vb.raiz[i] + vb.terminf[i], person) == written) return "";
  const std::string form = TriDamePersVb(spanish.infinitive, person);
  return form == written ? "" : form;
}

// The set phrases read from the simple past at the cursor that the
// periphrastic past's rule wrote: true when one was found and written, its
// Spanish verb in the person and tense of the auxiliary (vam fer un cop
// d'ull: dimos un vistazo), which the simple past's form alone may not
// tell (férem is the old subjunctive too).
bool PhraseOfThePastWritten() {
  const PeriphrasticPast past = _TriReVaigEtc_pasado;
  if (past.ipa != lspals.ipa || past.pers.empty()) return false;
  const long first = lspals.ipa;
  StepFrHechas();
  if (_TriTrad_estado != host::TR_OTRAPAL) {
    _TriTrad_estado = host::TR_TRADMEC;
    return false;
  }
  _TriReVaigEtc_pasado = {};
  const long back = lspals.ipa - first;
  zungen::DamePalabra(-back);
  const std::string written = zungl.paltext(0);
  if (const std::string form = InPerson(host::LCase(written), TriPersonaMeta(past.pers)); !form.empty())
    zungen::ModificaPalabra(zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(written)), host::MODO_MODIFICAR);
  zungen::DamePalabra(back);
  return true;
}

void StepReglas() {
  _TriTrad_estado = host::TR_OTRAPAL;
  const std::string key = zungl.paldic(0);
  if (const zuntrad::WordRule* row = zuntrad::FindWordRule(tri_word_rules, key)) {
    const bool handled = std::holds_alternative<zuntrad::RuleFn>(row->rule)
                             ? std::get<zuntrad::RuleFn>(row->rule)()
                             : std::get<zuntrad::RuleFnPal>(row->rule)(key);
    if (!handled) _TriTrad_estado = host::TR_TRADMEC;
    // The simple past written over a periphrastic past opens the set
    // phrases of its verb as a simple past written so does (els va donar
    // menjar: les dio de comer, as els donà menjar).
    if (!handled && PhraseOfThePastWritten()) return;
  } else if (!FallbackRules()) {
    _TriTrad_estado = host::TR_TRADMEC;
  }
  // A word no rule handled goes to the weak-pronoun groups, and when they
  // replace nothing, to dictionary translation.
  if (_TriTrad_estado == host::TR_TRADMEC) {
    if (!TriPronoms()) return;
    _TriTrad_estado = host::TR_OTRAPAL;
  }
  // The record sets on the source word's rows, the first Spanish lemma of
  // its entry (no choice by level and register), for the closing step.
  zuntrad::PlaceOnTranslation(false);
  zungen::DamePalabra(0);
  zuntrad2::Tr3ALista(zungl.paltext(0));
}

// The dictionary translation of a usage's metavariable, sought in small
// letters unless the dictionary files it in its capitals (--one-top-level=DIR:
// DIR, not DECIR).
zuntrad::TradMecResult TranslateMetavariable() {
  const std::string capitals = host::UCase(zungl.paldic(0));
  if (FiledInCapitals(capitals)) zungl.paldic(0) = capitals;
  const TradMecTradiResult found = TradMecTradi(NO, SI);
  return {found.text, found.EsRegla};
}

void StepTradMec() {
  _TriTrad_estado = host::TR_OTRAPAL;
  if (zuntrad::StartsAddress(zungl.paldic(0))) {
    zuntrad::SkipAddress();
    return;
  }
  if (zungl.infcomplact.signopunt != NO) return;  // punctuation stays
  if (zuntrad::TrMetavariable(TranslateMetavariable)) return;  // --output=FITXER: --output=FICHERO
  if (WriteOrdinalFigure()) return;  // el 4t: el 4º
  if (TranslateKeyCombination()) return;  // Ctrl+Maj: Ctrl+Mayús
  const std::string written = zungl.paltext(0);
  // A verb with its pronouns (Torna-li, with the capital of a sentence's
  // start) is dictionary translation's, whose verb rules write it whole; a
  // word in capitals is a name of its own (DATA-O-FITXER).
  const std::string verb_case =
      host::CasePattern(written) == host::TL_PRIMERAMAYUS ? host::LCase(written) : written;
  if (!Holds(written, "-") || Holds(written, "--") || TriEsVbPron(verb_case, "", "").flag) {
    TradMeci();
  } else {
    TriGuion();
  }
}

bool StepOtraPal() {
  if (lspals.ipa >= 0 && lspals.ipa < WordCount()) {
    const std::string pal = lspals.colTx[static_cast<std::size_t>(lspals.ipa)].paldic;
    zungen::DicValAnadir(pal, SharedRSet(zungl.rmetabas, "rmetabas"), SharedRSet(zungl.rmetaflex, "rmetaflex"));
  }
  zungen::PalTextGuardar();
  // The second pass inserts and deletes words before the cursor: the cursor
  // is kept as its distance from the end of the list.
  const long from_end = lspals.ipa - (WordCount() - 1);
  if (late.Trad2i.bound()) late.Trad2i();
  zungl.tri_phrase_first = -1;
  lspals.ipa = from_end + (WordCount() - 1);
  if (!zungen::DamePalabra(1)) return NO;
  TakeWord(true);
  return SI;
}

}  // namespace

bool TriTrad(int modo) {
  if (modo == host::TR_RESET) {
    _TriTrad_estado = host::TR_INICIO;
    zungl.tri_phrase_first = -1;
    zungl.tri_partitive_en = 0;
    _TriReVaigEtc_pasado = {};
    _TriReVaigEtc_coordinados.clear();
    _TriReHi_auxiliar = -1;
    _TriReHi_ser_de_lloc = -1;
    _TriReAixo_proximo = -1;
    return SI;
  }
  switch (_TriTrad_estado) {
    case host::TR_INICIO:
      return StepInicio();
    case host::TR_FRHECHAS:
      StepFrHechas();
      return SI;
    case host::TR_REGLAS:
      StepReglas();
      return SI;
    case host::TR_TRADMEC:
      StepTradMec();
      return SI;
    case host::TR_OTRAPAL:
      return StepOtraPal();
    default:
      // Before the first reset there is no run to step through.
      return NO;
  }
}

}  // namespace zuntradi
