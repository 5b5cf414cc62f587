// Rule for the Spanish preposition "de".  Catalan keeps "de", but writes the
// relative after it as "de què" with no article (el libro de los que -> el
// llibre de què), drops it before a completive "que" after a noun (la idea de
// que -> la idea que) and before the conjunction "que" (seguro de que ->
// segur que), contracts it with "los" (dels) and elides it before
// "un", "una" (d'un altre).
//
// The words before "de" are Catalan already, "de" and the words after it
// still Spanish.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntrad/word_rules.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Tenses of a verb that takes a complement with "de" in which "de que" is
// the relative: present, imperfect, preterite, future indicative and the
// imperative (the first three letters of the person code).
constexpr std::string_view kRelativeTenses[] = {"FII", "IMP", "PII", "PPS", "PRI"};
static_assert(std::ranges::is_sorted(kRelativeTenses));

// A Spanish verb form of a verb with a "de" complement (verb group 4,
// option 2) in one of those tenses or in a subjunctive ("CS").
bool DeVerbInRelativeTense(std::string_view pal) {
  if (!TrVerTipoVbCas(pal, 0, "", "", "", NO, host::VB_GR4_MASK, host::VB_GR4 * host::VB_OP2,
                      host::TIPOVB_NORMAL))
    return NO;
  zungen::ByRef cell;
  if (TrEsVb(pal, cell.a({"", 0, 0, 0, ""})) != SI) return NO;
  const std::string code = host::UCase(cell.Unpack<5>()[0].TextOr());
  return std::ranges::binary_search(kRelativeTenses, std::string_view(host::Left(code, 3))) ||
         host::Left(code, 2) == "CS";
}

int Low(const PartFlexio& answer) { return LowClass(answer); }

// A Spanish verb form that governs "de" (hablar, tratar, quejarse) in the
// indicative or the imperative: after a Spanish weak pronoun, the relative's
// verb (la casa de que se habla, el libro de que te hablé); a subjunctive
// there is as often the clause of a verb of complaint (se queja de que le
// hablen mal: que li parlin).
bool DeVerbInIndicative(std::string_view pal) {
  zungen::ByRef cell;
  if (!zungen::VerReglaVbOriId(pal, "cs2") || TrEsVb(pal, cell.a({"", 0, 0, 0, ""})) != SI) return NO;
  const std::string code = host::UCase(cell.Unpack<5>()[0].TextOr());
  return std::ranges::binary_search(kRelativeTenses, std::string_view(host::Left(code, 3)));
}

// The conditions on the words around "de", by their Catalan or Spanish
// class.
int ContextClassBefore() { return Low(TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0)); }
bool NounBefore() { return ContextClassBefore() == host::PART_SUBS; }
// The Spanish word before the cursor is a name: a capital inside the sentence.
bool NameBefore() {
  const std::string before = zungen::PalabraOri(-1);
  return !before.empty() && host::LCaseChar(before[0]) != before[0] && !OpensSentenceAt(-1);
}
bool AdjectiveBefore() { return ContextClassBefore() == host::PART_ADJ; }
bool DeterminerBefore() { return Low(TrPartVal(zungl.paldic(-1), 0)) == host::PART_DET; }
bool AdjectiveClassBefore() {
  const int part = Low(TrPartVal(zungl.paldic(-1), 0));
  return part == host::PART_ADJ || part == host::PART_SUBSADJ;
}
bool NounTwoBefore() {
  return Low(TrPartValSubsAdj(zungl.paldic(-2), zungen::Palabra(-3), zungl.paldic(-1), 0)) == host::PART_SUBS;
}
bool DeterminerTwoBefore() { return Low(TrPartVal(zungl.paldic(-2), 0)) == host::PART_DET; }

// The word before "de" is a noun after its article or determiner (la casa,
// l'assumpte, aquesta cosa), not a verb of complaint joined to its se (se
// queja: es queixa).
bool DeterminedNounBefore() {
  return DeterminerTwoBefore() || TrEsArtDet(host::LCase(zungen::PalabraOri(-2))) ||
         host::LCase(zungen::Palabra(-1)).starts_with("l'");
}

// A coordinating conjunction, already in Catalan, before "de que" joins a
// second completive to the first (se quejan de que no hay agua y de que
// nadie escucha: es queixen que no hi ha aigua i que ningú escolta).
constexpr std::string_view kCoordinating[] = {"i", "ni", "o"};
static_assert(std::ranges::is_sorted(kCoordinating));

// The Catalan verbs whose predicate, right after them, a "de que" clause
// completes (estoy harto de que: estic fart que; me siento orgulloso de que:
// em sento orgullós que; es hora de que: és hora que), whatever noun the
// dictionary also reads the predicate as (fart, content).
constexpr std::string_view kCopulas[] = {"estar", "quedar", "semblar", "sentir", "ser"};
static_assert(std::ranges::is_sorted(kCopulas));

// "que" after "de" is the conjunction, not a relative, where no noun, pronoun
// or determiner stands before "de" for it to stand for: after a verb (me
// alegro de que), an adjective with no noun before it (seguro de que), the
// predicate of a copula or an adverb (antes de que, a menos de que).
bool ConjunctionAfterDe() {
  if (!host::LineEndAfter(-2) && VerbAtIsOneOf(-2, kCopulas)) return SI;
  const int before = ContextClassBefore();
  if (before == host::PART_ADV) return SI;
  if (before == host::PART_ADJ) return !NounTwoBefore();
  if (before == host::PART_SUBS || before == host::PART_DET || before == host::PART_PRON) return NO;
  zungen::ByRef cell;
  return TrEsVbVal(zungl.paldic(-1), cell.a({"", 0, 0, 0, ""})) == SI;
}
bool QueNext() { return zungl.paldic(1) == "que"; }
bool ArticleNext() { return TrEsArtDet(zungl.paldic(1)) == SI; }
bool QueSecond() { return zungl.paldic(2) == "que"; }
bool WeakPronounSecond() { return Low(TrPart(zungl.paldic(2), 0)) == host::PART_PRFEBLE; }

// "que" after "de" becomes "què"; the cursor ends on it.
void RelativeQue() {
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteCurrent("què");
}

// The article between "de" and "que" goes, "que" becomes "què", or "qui"
// after a person (la mujer de la que te hablé: la dona de qui et vaig
// parlar).
void DropArticle() {
  const bool person = PersonJustBefore();
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zuncorr::CoInfCompl();
  WriteCurrent(person ? "qui" : "què");
}

// "de" goes and the word after it, in its own letter case, takes its place
// as `text`; the cursor ends on it.
void DropDeWrite(std::string_view text) {
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zuncorr::CoInfCompl();
  WriteCurrent(text);
}

// "de" + "otro"/"otra": "d'un"/"d'una" in the case of "de", then the
// Catalan word in the case of the Spanish one.
void ElidedIndefinite(std::string_view de, std::string_view other) {
  WriteCurrent(de);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteCurrent(other);
}

// The Spanish word that the word before "de" translates is a noun
// (necesidad), not a form of the verb its Catalan also spells.
bool SourceNounBefore() { return LowClass(TrPart(host::LCase(zungen::PalabraOri(-1)), 0)) == host::PART_SUBS; }

// The Spanish nouns whose "de que" opens the clause they announce (no hay
// duda de que vendrá, el hecho de que llueva, el riesgo de que se pierda),
// which Catalan joins with "que" alone: no hi ha dubte que vindrà.  Whatever
// verb follows, even one that governs "de" (venir, salir, servir), the
// clause is theirs.  idea is left out: what one thinks or doubts of is as
// often its relative (la idea de que duda: la idea de què dubta).
constexpr std::string_view kNounsOfAClause[] = {
    "certeza", "convencimiento", "duda", "dudas", "esperanza", "esperanzas", "evidencia", "hecho",
    "impresión", "miedo", "necesidad", "noticia", "posibilidad", "probabilidad", "prueba", "riesgo",
    "seguridad", "sensación", "señal", "sospecha", "sospechas", "temor",
};
static_assert(std::ranges::is_sorted(kNounsOfAClause));

// The Spanish verbs of what is talked about, whose "de que" after such a
// noun is still the relative (la duda de que hablamos: el dubte de què
// parlem).
constexpr std::string_view kVerbsOfATopic[] = {"hablar", "tratar"};
static_assert(std::ranges::is_sorted(kVerbsOfATopic));

// The Spanish word `k` places from the cursor is a form of a verb of a topic.
bool VerbOfATopicAt(long k) {
  zungen::ByRef cell;
  if (TrEsVb(host::LCase(zungen::PalabraEnLista(k)), cell.a({"", 0, 0, 0, ""})) != SI) return NO;
  return host::InList(cell.Unpack<5>()[4].TextOr(), kVerbsOfATopic);
}

// "de que" after a noun of kNounsOfAClause is the conjunction, unless a
// verb of a topic follows, after a weak pronoun or not.
bool ClauseOfTheNounBefore() {
  if (!host::InListLowered(zungen::PalabraOri(-1), kNounsOfAClause)) return NO;
  const bool pronoun_second = WeakPronounSecond() || host::InList(zungl.paldic(2), kSpanishWeakPronouns);
  return !VerbOfATopicAt(2) && !(pronoun_second && VerbOfATopicAt(3));
}

// The verbs that tell a person of a fact with "de que" (informar a los
// vecinos de que, avisar de que, advertir de que), Spanish and Catalan:
// Catalan tells it with "que" alone.
constexpr std::string_view kVerbsOfTelling[] = {"advertir", "avisar", "convencer", "informar", "persuadir"};
static_assert(std::ranges::is_sorted(kVerbsOfTelling));
constexpr std::string_view kCatalanVerbsOfTelling[] = {"advertir", "avisar", "convèncer", "informar", "persuadir"};
static_assert(std::ranges::is_sorted(kCatalanVerbsOfTelling));

// The word `k` places from the cursor is a form of a verb of telling: by its
// Spanish word, or by the Catalan of a verb the translation joined to its se
// (se informa: s'informa).
bool TellsAt(long k) {
  const std::string source = host::LCase(zungen::PalabraOri(k));
  zungen::ByRef cell;
  if (source != "se")
    return TrEsVb(source, cell.a({"", 0, 0, 0, ""})) == SI &&
           host::InList(cell.Unpack<5>()[4].TextOr(), kVerbsOfTelling);
  const std::string written = host::LCase(zungen::Palabra(k));
  const std::size_t joint = written.find_first_of("' ");
  if (joint == std::string::npos) return NO;
  return TrEsVbVal(written.substr(joint + 1), cell.a({"", 0, 0, 0, ""})) == SI &&
         host::InList(cell.Unpack<5>()[4].TextOr(), kCatalanVerbsOfTelling);
}

// A verb of telling stands before the word `from` + 1 places back, in the
// same sentence, up to `to` places back.
bool VerbOfTellingBefore(long from = -3, long to = -10) {
  for (long k = from; k >= to && !host::LineEndAfter(k); --k) {
    const std::string source = zungen::PalabraOri(k);
    if (source.empty()) continue;  // a word the translation added
    if (source == "." || source == ";" || source == ":") return NO;
    if (TellsAt(k)) return SI;
  }
  return NO;
}

// The Spanish adverbs that make a preposition with de (cerca de la que:
// prop de la qual).
constexpr std::string_view kAdverbsBeforeDe[] = {"alrededor", "cerca",  "debajo", "delante", "dentro",
                                                 "detrás",    "encima", "enfrente", "fuera", "lejos"};
static_assert(std::ranges::is_sorted(kAdverbsBeforeDe));

// The Spanish nouns that make one after a preposition, and the prepositions
// (al lado de la que: al costat de la qual; a causa del que: a causa del
// qual).
struct NounOfAPreposition {
  std::string_view noun, before;
};
constexpr NounOfAPreposition kNounsOfAPreposition[] = {
    {"causa", "a"}, {"favor", "a"}, {"lado", "al"}, {"lugar", "en"}, {"medio", "en"},
    {"medio", "por"}, {"raíz", "a"}, {"través", "a"}, {"vez", "en"},
};
static_assert(std::ranges::is_sorted(kNounsOfAPreposition, {}, [](const NounOfAPreposition& n) {
  return std::pair(n.noun, n.before);
}));

// The Catalan article after de, contracted with it where Catalan does (de
// el: del), and qual in the article's number: the Spanish article and que
// after the cursor's de are written so; the cursor ends on qual.
void ContractedArticleAndQual() {
  const std::string article = TrDameArt(zungl.paldic(1));
  const std::string qual = TrDameQual(zungl.paldic(1));
  if (article == "el" || article == "els") {
    WriteCurrent(article == "el" ? "del" : "dels");
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // the cursor goes on to que
  } else {
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent(article);
    zungen::DamePalabra(1);
  }
  zuncorr::CoInfCompl();
  WriteCurrent(qual);
}

}  // namespace

bool CompoundPrepositionBefore(long de) {
  if (host::LineEndAfter(de - 1)) return false;
  const std::string word = host::LCase(zungen::PalabraOri(de - 1));
  long opening = de - 1;  // the preposition's first word
  if (!host::InList(word, kAdverbsBeforeDe)) {
    if (host::LineEndAfter(de - 2)) return false;
    const std::string before = host::LCase(zungen::PalabraOri(de - 2));
    if (!std::ranges::binary_search(kNounsOfAPreposition, std::pair<std::string_view, std::string_view>(word, before),
                                    {}, [](const NounOfAPreposition& n) { return std::pair(n.noun, n.before); }))
      return false;
    opening = de - 2;
  }
  // The relative's antecedent, a noun or its adjective, stands before it: a
  // relative of none is the article's (está al lado de la que compraste:
  // és al costat de la que vas comprar).
  if (host::LineEndAfter(opening - 1)) return false;
  std::string antecedent = host::LCase(zungen::Palabra(opening - 1));
  if (const std::size_t apostrophe = antecedent.find('\''); apostrophe != std::string::npos)
    antecedent.erase(0, apostrophe + 1);  // l'edifici
  const int part = LowClass(TrPartVal(antecedent, 0));
  return part == host::PART_SUBS || part == host::PART_SUBSADJ || part == host::PART_ADJ;
}

bool TrReDe() {
  const std::string third = host::LCase(zungen::PalabraEnLista(3));
  const std::string fourth = host::LCase(zungen::PalabraEnLista(4));
  const bool second_tense = DeVerbInRelativeTense(zungl.paldic(2));
  const bool third_tense = DeVerbInRelativeTense(third);

  // al lado de la que, cerca de los que: al costat de la qual, prop dels
  // quals.
  if (ArticleNext() && QueSecond() && CompoundPrepositionBefore()) {
    ContractedArticleAndQual();
    return SI;
  }
  // el libro de los que, aquel de los que; la casa vieja de la que.
  if ((NounBefore() || DeterminerBefore()) && ArticleNext() && QueSecond()) {
    DropArticle();
    return SI;
  }
  if ((NounTwoBefore() || DeterminerTwoBefore()) && AdjectiveClassBefore() && ArticleNext() && QueSecond()) {
    DropArticle();
    return SI;
  }
  // Catalan drops the preposition before the conjunction "que": estoy
  // seguro de que viene, me alegro de que vengas -> segur que ve, m'alegro
  // que vinguis.
  if (QueNext() && ConjunctionAfterDe()) {
    DropDeWrite("que");
    return SI;
  }
  // no hay duda de que vendrá -> no hi ha dubte que vindrà.
  if (QueNext() && ClauseOfTheNounBefore()) {
    DropDeWrite("que");
    return SI;
  }
  // The person a verb of telling tells, its noun with its article or
  // possessive just after the verb, takes the fact with que, whatever verb
  // the fact has (convenció a su padre de que viniera: va convèncer el seu
  // pare que vingués); so does a person told by name (avisó a Juan de que
  // llegaría: va avisar Juan que arribaria).
  if (QueNext() && (NounBefore() || NameBefore()) && VerbOfTellingBefore(-2, -4)) {
    DropDeWrite("que");
    return SI;
  }
  // de que habla, de que se queja: a verb that governs "de".
  if (QueNext() && zungen::VerReglaVbOriId(zungl.paldic(2), "cs2")) {
    RelativeQue();
    return SI;
  }
  if (QueNext() && WeakPronounSecond() && zungen::VerReglaVbOriId(zungen::Palabra(3), "cs2")) {
    RelativeQue();
    return SI;
  }
  if (QueNext() && DeterminedNounBefore() && host::InList(zungl.paldic(2), kSpanishWeakPronouns) &&
      DeVerbInIndicative(host::LCase(zungen::PalabraEnLista(3))) && fourth != "de") {
    RelativeQue();
    return SI;
  }
  if (QueNext() && host::InList(zungl.paldic(-1), kCoordinating)) {
    DropDeWrite("que");
    return SI;
  }
  if ((NounBefore() || DeterminerBefore()) && QueNext() && second_tense && third != "de") {
    RelativeQue();
    return SI;
  }
  if ((NounBefore() || DeterminerBefore()) && QueNext() && WeakPronounSecond() && third_tense && fourth != "de") {
    RelativeQue();
    return SI;
  }
  // la idea de que vengas -> la idea que vinguis.
  if (NounBefore() && QueNext()) {
    DropDeWrite("que");
    return SI;
  }
  // After a noun and its adjective the relative, unless a verb of telling
  // before them asks for its clause (informa a los usuarios de la
  // biblioteca municipal de que cierra: informa els usuaris de la
  // biblioteca municipal que tanca).
  if (NounTwoBefore() && AdjectiveBefore() && QueNext() && VerbOfTellingBefore()) {
    DropDeWrite("que");
    return SI;
  }
  if (NounTwoBefore() && AdjectiveBefore() && QueNext()) {
    RelativeQue();
    return SI;
  }
  if (zungl.paldic(1) == "los") {
    // DE LOS -> DELS, De los -> Dels (a capital that opens a sentence
    // stays), de LOS -> dels.
    const int tl = ContractionCase(zungl.paltext(0), zungl.paltext(1));
    // The article goes and the preposition takes the contraction, so that
    // the contraction stands where the preposition stood: (de los -> (dels,
    // x/de los -> x/dels, with no blank the preposition had not.
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // los
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("dels", tl), host::MODO_MODIFICAR);
    return SI;
  }
  if (zungl.paldic(1) == "otro") {
    ElidedIndefinite("d'un", "altre");
    return SI;
  }
  if (zungl.paldic(1) == "otra") {
    ElidedIndefinite("d'una", "altra");
    return SI;
  }
  // necesita de ayuda -> necessita ajuda; not after the noun necesidad,
  // whose Catalan necessitat spells the participle too (la necesidad de
  // comer: la necessitat de menjar).
  zungen::ByRef cell;
  if (!SourceNounBefore() && TrEsVbVal(zungl.paldic(-1), cell.a({"", 0, 0, 0, ""})) == SI) {
    if (cell.Unpack<5>()[4].TextOr() != "necessitar") return NO;
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);
    BackOnTranslatedWord();
    return SI;
  }
  return NO;
}

}  // namespace zuntrad
