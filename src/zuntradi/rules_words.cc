#include "zuntradi/rules_words.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <span>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/accents.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/placeholders.h"
#include "zuntrad/verb_types.h"
#include "zuntradi/doubtful_words.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/tradmeci.h"
#include "zuntradi/verb_readings.h"
#include "zuntradi/written_as_is.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Spanish contractions before a year and what each becomes.
struct YearContraction {
  std::string_view contraction, preposition;
};
constexpr YearContraction kYearContractions[] = {{"al", "a"}, {"del", "de"}};
static_assert(std::ranges::is_sorted(kYearContractions, {}, &YearContraction::contraction));
// The prepositions after which the article before a year goes.
constexpr std::string_view kBeforeYearArticle[] = {"a", "de", "en"};
static_assert(std::ranges::is_sorted(kBeforeYearArticle));

// The Spanish question and tag words that open a question or exclamation.
constexpr std::string_view kQuestionWords[] = {
    "como",   "cual",   "cuando", "cuanta", "cuantas", "cuanto", "cuantos", "cuál",
    "cuándo", "cuánta", "cuántas", "cuánto", "cuántos", "cómo",   "donde",   "dónde",
    "no",     "quien",  "quién",  "qué",    "verdad"};
static_assert(std::ranges::is_sorted(kQuestionWords));
// The interrogatives that the dictionary may leave without their accent
// (com: como, the preposition, before cómo), as a question opened with
// them writes them.
struct Accented {
  std::string_view plain, accented;
};
constexpr Accented kAccented[] = {{"como", "cómo"},       {"cual", "cuál"},       {"cuando", "cuándo"},
                                  {"cuanta", "cuánta"},   {"cuantas", "cuántas"}, {"cuanto", "cuánto"},
                                  {"cuantos", "cuántos"}, {"donde", "dónde"},     {"quien", "quién"}};
static_assert(std::ranges::is_sorted(kAccented, {}, &Accented::plain));
// The Spanish prepositions that may open a question before its
// interrogative (¿de dónde?, ¿por dónde?, ¿hasta cuándo?, ¿con quién?).
constexpr std::string_view kQuestionPrepositions[] = {"a", "con", "de", "desde", "en", "hacia", "hasta", "para", "por"};
static_assert(std::ranges::is_sorted(kQuestionPrepositions));
// The Spanish conjunctions that may open a question before its
// interrogative (¿Y cómo era?, ¿Pero dónde está?).
constexpr std::string_view kQuestionConjunctions[] = {"e", "o", "pero", "u", "y"};
static_assert(std::ranges::is_sorted(kQuestionConjunctions));
// The marks that end the search for the question word that opens the
// clause.  A question inside brackets opens inside them (text (falta f?):
// not before text).
constexpr std::string_view kStopMarks[] = {"!", "(", ",", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kStopMarks));
// What may stand before that word: a clause boundary, the text's start or
// the dash that opens a turn of dialogue (—Des de quan?: —¿Desde cuándo?).
constexpr std::string_view kClauseStarts[] = {"", "!", "(", ",", ".", "?", "–", "—"};
static_assert(std::ranges::is_sorted(kClauseStarts));

bool In(std::span<const std::string_view> sorted, std::string_view word) {
  return std::ranges::binary_search(sorted, word);
}

// Catalan abbreviations written with a point that spell a word without it,
// and the Spanish word each stands for: alt., an alternative (of a
// keyboard's layout: Francès (alt.): Francés (alternativo)), not alt, high.
struct Abbreviation {
  std::string_view catalan, spanish;
};
constexpr Abbreviation kAbbreviations[] = {{"alt", "alternativo"}};
static_assert(std::ranges::is_sorted(kAbbreviations, {}, &Abbreviation::catalan));
// What may follow the point of an abbreviation that ends no sentence.
constexpr std::string_view kAfterAbbreviation[] = {")", ","};
static_assert(std::ranges::is_sorted(kAfterAbbreviation));

}  // namespace

void TriRe2000() {
  if (!host::Like(zungl.paltext(0), "2###")) return;
  const std::string& before = zungl.paldic(-1);
  const auto c = std::ranges::lower_bound(kYearContractions, before, {}, &YearContraction::contraction);
  if (c != std::end(kYearContractions) && c->contraction == before) {
    zungen::DamePalabra(-1);
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(c->preposition, zuncorr::VerMayuscula(zungl.paltext(0))),
                         host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
    return;
  }
  if (before == "el" && In(kBeforeYearArticle, zungl.paldic(-2))) {
    zungen::DamePalabra(-1);
    zuncorr::ModiPalabra("", host::MODO_BORRAR);
  }
}

namespace {

// The marks after which a question or exclamation that runs back to them
// opens on the next word, in the middle of its sentence (No s'hi pot
// accedir; existeix?: ...; ¿existe?; %s: voleu sobreescriure %s?: %s:
// ¿queréis sobrescribir %s?).
constexpr std::string_view kOpensAfter[] = {":", ";"};
static_assert(std::ranges::is_sorted(kOpensAfter));
// The comma, after which it opens when its own clause has a verb (..., %s),
// voleu provar igualment?: ..., ¿queréis probar igualmente?), and before
// which it goes on when what follows the comma is a phrase of the question
// (Voleu signar-la, de tota manera?: ¿Queréis firmarla, de todas maneras?).
constexpr std::string_view kComma = ",";
// The marks after which a question or exclamation that runs back to them
// opens on the next word: the end of the sentence before and an opening
// bracket.
constexpr std::string_view kSentenceOpeners[] = {"!", "(", ".", "?"};
static_assert(std::ranges::is_sorted(kSentenceOpeners));
// The dashes that, set apart by blanks, join two parts of a message (No es
// pot accedir al fitxer - existeix?: ... - ¿existe?).
// The marks that may be written against a closing question or exclamation
// mark: closing quotes and brackets, and the marks that end a sentence or
// part of one.  Anything else written against it makes it part of a word or
// a code (fitxer.php?id=3, Err?=(cap)).
constexpr std::string_view kAfterClosingMark[] = {"!", "\"", "'",    ")",    ",",    ".",   ":", ";",
                                                  "?", "]",  "}", "\x85", "\x92", "\x94", "\xBB"};
static_assert(std::ranges::is_sorted(kAfterClosingMark));
constexpr std::string_view kDashes[] = {"-", "–", "—"};
// The quotation marks that open a quotation (« “) and that close one (» ”).
constexpr std::string_view kOpeningQuotes[] = {"\x93", "\xAB"};
constexpr std::string_view kClosingQuotes[] = {"\x94", "\xBB"};
static_assert(std::ranges::is_sorted(kOpeningQuotes) && std::ranges::is_sorted(kClosingQuotes));
// The marks that end the sentence of a line, after which the next line
// opens one of its own.
constexpr std::string_view kEndsALine[] = {"!", ".", ":", "?"};
static_assert(std::ranges::is_sorted(kEndsALine));

// A word, a name or a figure rather than a mark: a letter or a figure in it.
bool HasLetterOrFigure(std::string_view word) {
  return std::ranges::any_of(word, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0xC0;  // a letter of code page 1252 above the ASCII range
  });
}

// The first letter or figure of `word` is a small letter (¡el: e).
bool SmallInitial(std::string_view word) {
  for (const char c : word) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || u >= 0xC0) return std::islower(u) || (u >= 0xDF && u != 0xF7);
  }
  return false;
}

// What separates the word `k` places from the cursor from the next.
host::Gap GapAfterWord(long k) {
  const long at = host::lspals.ipa + k;
  if (at < 0 || at >= static_cast<long>(host::lspals.colTx.size())) return host::Gap::kBlank;
  return host::GapAfter(host::lspals.colTx[static_cast<std::size_t>(at)].nordori);
}

// What separates the word at the cursor from the source word before it,
// read from its own source word: the Spanish word before it may stand for
// a phrase of several source words, filed under the first (si us plau!:
// por favor!, whose gap is the one after si).
host::Gap GapBeforeCursor() {
  const long at = host::lspals.ipa;
  if (at < 0 || at >= static_cast<long>(host::lspals.colTx.size())) return host::Gap::kBlank;
  const long source = host::lspals.colTx[static_cast<std::size_t>(at)].nordori;
  return source > 1 ? host::GapAfter(source - 1) : host::Gap::kBlank;
}

// The word `k` places from the cursor is a dash with blanks on both sides.
bool SpacedDash(long k) {
  return std::ranges::find(kDashes, zungen::Palabra(k)) != std::end(kDashes) &&
         GapAfterWord(k - 1) != host::Gap::kNone && GapAfterWord(k) != host::Gap::kNone;
}

// One of the Spanish words from `k` places from the cursor up to the word
// before it is a finite verb: a verb form of no other class (una, como and
// sobre are forms of unir, comer and sobrar too), or one after a weak
// pronoun of the first or second person, which only a verb takes (Pau, me
// ayudas?: ayudas, also the noun); no infinitive, gerund or participle.
bool HasFiniteVerb(long k) {
  for (; k < 0; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    const int part = zuntrad::TrPartVal(word, 0).part & 255;
    const bool after_pronoun =
        host::InListLowered(zungen::PalabraEnLista(k - 1), zuntrad::kSpanishFirstAndSecondPersons);
    if (part != 0 && part != host::PART_VERB && !after_pronoun) continue;
    const VerbReading verb = SpanishVerb(word);
    if (verb.verb && !verb.persona.starts_with(host::VB_PRT) && verb.persona != host::VB_INF &&
        verb.persona != host::VB_GER)
      return true;
  }
  return false;
}

// The word `k` places from the cursor ends the sentence before: a mark
// written against the next word is part of a name (.deb, :!dir).
bool EndsSentenceBefore(long k) {
  return In(kSentenceOpeners, zungen::Palabra(k)) && (zungen::Palabra(k) == "(" || GapAfterWord(k) != host::Gap::kNone);
}

// The word `k` places from the cursor is the colon after a label in
// capitals that opens its sentence (AVÍS: Aquesta clau no és fiable!): the
// message after it is a sentence of its own (AVISO: ¡Esta clave...!).
bool Label(long k) {
  if (zungen::Palabra(k) != ":" || GapAfterWord(k) == host::Gap::kNone) return false;
  const std::string label = zungen::Palabra(k - 1);
  if (label.size() < 2 || host::CasePattern(label) != host::TL_TODOMAYUS || !HasLetterOrFigure(label)) return false;
  return zungen::Palabra(k - 2).empty() || EndsSentenceBefore(k - 2) || GapAfterWord(k - 2) == host::Gap::kLine;
}

// The word `k` places from the cursor is ")": how far back the "(" that
// opens it stands, or 0 when none does.
long OpeningBracket(long k) {
  int depth = 0;
  for (long n = k;; --n) {
    const std::string w = zungen::Palabra(n);
    if (w.empty()) return 0;
    if (w == ")") ++depth;
    if (w == "(" && --depth == 0) return n;
  }
}

// The word written `word` as the first of a question: an interrogative
// that the dictionary left without its accent takes it, in the letter case
// written (como: cómo; Donde: Dónde); any other word as written.
std::string Interrogative(const std::string& word) {
  const std::string lower = host::LCase(word);
  const auto a = std::ranges::lower_bound(kAccented, lower, {}, &Accented::plain);
  if (a == std::end(kAccented) || a->plain != lower) return word;
  return zuncorr::PonMayuscula(std::string(a->accented), zuncorr::VerMayuscula(word));
}

// The nearest question or tag word behind the closing mark, when it opens
// its clause, takes the opening `mark`; the search ends there, at a stop
// mark or at the text's start.  Whether the mark was written.
bool OpensOnQuestionWord(std::string_view mark) {
  for (long n = 1;; ++n) {
    const std::string w = host::LCase(zungen::PalabraEnLista(-n));
    if (w.empty()) return false;  // the start of the text
    if (In(kQuestionWords, w)) {
      // An interrogative after the preposition that opens the question
      // takes its accent, and the mark goes before the preposition (D'on
      // ets?: ¿De dónde eres?; and so where the accent is written already:
      // Res, per què?: Nada, ¿por qué?), and so after a conjunction that
      // opens it (I com era?: ¿Y cómo era?).
      long open = n;
      const std::string word_before = host::LCase(zungen::PalabraEnLista(-n - 1));
      if ((Interrogative(w) != w || w != zuntrad::TrQuitaAcentos(w)) &&
          (In(kQuestionPrepositions, word_before) || In(kQuestionConjunctions, word_before)) &&
          In(kClauseStarts, zungen::Palabra(-n - 2))) {
        open = n + 1;
      } else if (!In(kClauseStarts, zungen::Palabra(-n - 1))) {
        return false;
      }
      zungen::DamePalabra(-n);
      zungen::ModificaPalabra(Interrogative(zungl.paltext(0)), host::MODO_MODIFICAR);
      zungen::DamePalabra(n - open);
      zungen::ModificaPalabra(std::string(mark) + zungl.paltext(0), host::MODO_MODIFICAR);
      zungen::DamePalabra(open);
      return true;
    }
    if (In(kStopMarks, w)) return false;
  }
}

// The sentence's first word, `first` places back, ends a program's
// placeholder (%s s'ha tornat penjant!): the opening `mark` goes before its
// percent sign as a word of its own, the placeholder left whole (¡%s se ha
// vuelto colgando!), and before the quotation it opens when that closes
// before the mark (`quote_closed`).  Whether it went there.
bool OpensBeforePlaceholder(std::string_view mark, long first, bool quote_closed) {
  if (!zuntrad::EndsFormatConversion(host::lspals.ipa - first)) return false;
  long percent = first;
  while (zungen::Palabra(-percent) != "%") {
    if (zungen::Palabra(-percent - 1).empty() || GapAfterWord(-percent - 1) != host::Gap::kNone) return false;
    ++percent;
  }
  // A quotation that opens the sentence and closes before the mark is
  // inside the question («%s»?: ¿«%s»?).
  if (quote_closed && In(kOpeningQuotes, zungen::Palabra(-percent - 1)) &&
      GapAfterWord(-percent - 1) == host::Gap::kNone)
    ++percent;
  zungen::DamePalabra(-percent);
  host::lspals.InsertarAnt(mark);  // the cursor now names the mark
  zungen::DamePalabra(percent + 1);
  return true;
}

// The word `k` places from the cursor, which opens an exclamation, is
// "que" before an adjective or an adverb: the exclamative qué (Que bonic!:
// ¡Qué bonito!; Que tard!: ¡Qué tarde!).
// The adverbs of negation and time stand before the verb of a wish (Que no
// vingui!: ¡Que no venga!) or of the reason que gives after a command (Vine,
// que demà plou!: Ven, ¡que mañana llueve!), and those of a day or a moment
// grade nothing.
constexpr std::string_view kBeforeAWish[] = {"ahora",   "anoche", "ayer",   "aún",     "después", "entonces",
                                             "hoy",     "luego",  "mañana", "no",     "nunca",   "siempre",
                                             "también", "tampoco", "todavía", "ya"};
static_assert(std::ranges::is_sorted(kBeforeAWish));

constexpr std::string_view kPresentSubjunctive = "PRS";

bool ExclamativeQue(long k) {
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(k), "que")) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(k + 1));
  if (In(kBeforeAWish, next)) return false;
  const int part = zuntrad::TrPartVal(next, 0).part & 255;
  if (part != host::PART_ADJ && part != host::PART_SUBSADJ && part != host::PART_ADV) return false;
  // A Spanish adjective spelt like the subjunctive it was translated from,
  // a Catalan word of no adjective nor adverb, is the verb of a wish (Que
  // visca el poble!: ¡Que viva el pueblo!).
  if (SpanishVerb(next).persona.starts_with(kPresentSubjunctive)) {
    const std::string source = host::LCase(zungen::PalabraOri(k + 1));
    const int catalan = zuntrad::TrPart(source, 0).part & 255;
    if (CatalanVerb(source).verb && catalan != host::PART_ADJ && catalan != host::PART_SUBSADJ &&
        catalan != host::PART_ADV)
      return false;
  }
  return true;
}

// The Spanish subject pronouns that "y" asks back about after an answer
// (Molt bé, i tu?: Muy bien, ¿y tú?).
constexpr std::string_view kAskedBack[] = {"ella",    "ellas",    "ellos",    "tú", "usted",
                                           "ustedes", "vosotras", "vosotros", "él"};
static_assert(std::ranges::is_sorted(kAskedBack));

// The comma `k` places from the cursor, which stands on the mark, is
// followed by "y" and a subject pronoun alone: the question asked back,
// which opens after the comma.
bool AsksBackAfter(long k) {
  return k == -3 && host::LowersTo(zungen::Palabra(k + 1), "y") && In(kAskedBack, host::LCase(zungen::Palabra(k + 2)));
}

// A question or exclamation that is its whole sentence takes the opening
// `mark` on the sentence's first word; an exclamative que takes its accent.
void OpensOnSentenceStart(std::string_view mark) {
  // A mark set apart from the word before is no closing one (Teclegeu ?
  // per a l'ajuda: the key to press), nor one written against what follows
  // it unless that is a mark that may follow a closing one.
  if (GapBeforeCursor() != host::Gap::kNone) return;
  if (GapAfterWord(0) == host::Gap::kNone) {
    const std::string next = zungen::Palabra(1);
    if (!next.empty() && (HasLetterOrFigure(next) || !In(kAfterClosingMark, next))) return;
  }
  long first = 0;  // the first word of the sentence so far, counted back
  bool quote_closed = false;  // a quotation closes between it and the mark
  for (long n = 1;; ++n) {
    const std::string written = zungen::Palabra(-n);
    if (written.empty()) break;  // the start of the text
    quote_closed = quote_closed || In(kClosingQuotes, written);
    if (written.starts_with(mark)) return;  // the question is open already
    // Two closing marks written together (reconèixer-se!?) close one
    // sentence, which opens with both marks (¿¡La opción ...!?).
    if (n == 1 && (written == "?" || written == "!") && GapAfterWord(-1) == host::Gap::kNone) continue;
    if (Label(-n)) break;
    // A mark written against the next word is part of a code (a:b), which
    // the walk passes over (volíeu dir «%s:%s»?: ¿queríais decir...?).
    if (In(kOpensAfter, written) && GapAfterWord(-n) != host::Gap::kNone) break;
    if (written == kComma && (HasFiniteVerb(-n + 1) || (mark == "¿" && AsksBackAfter(-n)))) break;
    if (EndsSentenceBefore(-n) || SpacedDash(-n)) break;
    if (written == ")") {
      // An aside in brackets belongs to the sentence around it (Texto (nota)
      // continúa?; Usar X (si hay alguno)?); a bracket that none opens
      // closes a label (a) Vols...?: a) ¿Quieres...?).
      const long open = OpeningBracket(-n);
      if (open == 0) break;
      n = -open;
    } else if (HasLetterOrFigure(written)) {
      first = n;
    }
    // A line of its own: a program's messages, one to a line, often end
    // with no mark.  A line that opens in small letters may go on from the
    // line before, where the words do not tell, unless that line ends its
    // sentence (...demà. / voleu afegir el grup?: ¿queréis añadir...?).
    if (GapAfterWord(-n - 1) == host::Gap::kLine && !zungen::Palabra(-n - 1).empty()) {
      if (first != 0 && (!SmallInitial(zungen::Palabra(-first)) || In(kEndsALine, zungen::Palabra(-n - 1)))) break;
      return;
    }
  }
  if (first == 0) return;
  // A quotation that opens the sentence and closes before the mark is
  // inside the question («%s»? Què...: ¿«%s»? ¿Qué...); one that goes on
  // past the mark holds it («Vienes?»: «¿Vienes?»).
  if (quote_closed && In(kOpeningQuotes, zungen::Palabra(-first - 1)) &&
      GapAfterWord(-first - 1) == host::Gap::kNone)
    ++first;
  if (OpensBeforePlaceholder(mark, first, quote_closed)) return;
  const bool exclamative = mark == "¡" && ExclamativeQue(-first);
  zungen::DamePalabra(-first);
  const std::string word = exclamative ? zuncorr::PonMayuscula("qué", zuncorr::VerMayuscula(zungl.paltext(0)))
                                       : Interrogative(zungl.paltext(0));
  zungen::ModificaPalabra(std::string(mark) + word, host::MODO_MODIFICAR);
  zungen::DamePalabra(first);
}

}  // namespace

bool TriReSignoInt() {
  const std::string_view mark = zungl.paltext(0) == "?" ? "¿" : zungl.paltext(0) == "!" ? "¡" : "";
  if (mark.empty()) return SI;
  // A mark that ends a command written against its colon is part of what
  // the reader types, and closes nothing (Teclegeu :q! <ENTRAR>: Teclead :q!
  // <ENTRAR>; :wq!).
  if (GapBeforeCursor() == host::Gap::kNone && IsCommandAt(-1)) return SI;
  // The question or exclamation is the whole sentence: it opens on its
  // first word (Vols desar-ho?: ¿Quieres guardarlo?).
  if (!OpensOnQuestionWord(mark)) OpensOnSentenceStart(mark);
  return SI;
}

bool TriReSeguent() {
  if ((zuntrad::TrPartVal(zungl.paldic(-1), 0).part & 255) != host::PART_SUBS || zungl.paltext(1) != ":") return NO;
  zungen::DamePalabra(-1);
  const std::string noun = zungl.paltext(0);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zungen::ModificaPalabra(noun, host::MODO_INSERTAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  return NO;
}

namespace {

// How far back, within its clause, the "no" of a negation is looked for
// before "pas" (no ho sé pas; no en vull pas cap).
constexpr long kNegationReach = 5;

// A Spanish verb form that is finite: no infinitive, gerund or participle.
bool FiniteSpanishVerb(const std::string& word) {
  const VerbReading verb = SpanishVerb(host::LCase(word));
  return verb.verb && verb.persona != host::VB_INF && verb.persona != host::VB_GER &&
         !verb.persona.starts_with(host::VB_PRT);
}

// "no" stands before the cursor in its clause, within kNegationReach words,
// and a finite verb between them.
bool NegatedVerbBefore() {
  bool verb = false;
  for (long k = 1; k <= kNegationReach; ++k) {
    const std::string word = zungen::Palabra(-k);
    // A mark ends the clause.
    if (word.empty() || std::ispunct(static_cast<unsigned char>(word.front()))) return false;
    if (host::EqualIgnoringCase(word, "no")) return verb;
    verb = verb || FiniteSpanishVerb(word);
  }
  return false;
}

}  // namespace

bool TriRePas() {
  if (!NegatedVerbBefore()) return NO;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);  // the word after pas is translated next
  return SI;
}

namespace {

// The gerund of ser, which the verb tables read as the present of sentir.
constexpr std::string_view kGerundOfSer = "sent";
// The Spanish word of a concession before a gerund (aun siendo así).
constexpr std::string_view kConcedingGerund = "aun";

// The Catalan word `k` places from the cursor is a form of the verb kind
// `tipo` (host::VB_GER, host::VB_INF).
bool VerbKindAt(long k, std::string_view tipo) {
  return zuntrad::TrVerTipoVbCas(zungl.paldic(k), 0, "", "", tipo, SI, 0, 0, host::TIPOVB_NORMAL);
}

// The Catalan word after the "no" two places from the cursor is an
// infinitive, also with its weak pronouns written against it (no saber-ho).
bool NegatedInfinitiveAfterNo() {
  const std::string written = host::LCase(zungen::Palabra(3));
  return zuntrad::TrVerTipoVbCas(written.substr(0, written.find('-')), 0, "", "", host::VB_INF, SI, 0, 0,
                                 host::TIPOVB_NORMAL);
}

}  // namespace

bool TriReTot() {
  // "tot i" opening a clause concedes what the gerund or the infinitive
  // after it says: aun before the gerund (Tot i sent així: Aun siendo así),
  // a pesar de before the infinitive (tot i ser tard: a pesar de ser tarde),
  // also a negated one (tot i no saber-ho: a pesar de no saberlo), and before
  // a noun with its determiner (tot i la pluja: a pesar de la lluvia).
  // The verb is then translated as it comes (sent after aun: siendo).
  if (host::EqualIgnoringCase(zungl.paldic(1), "i") && OpensClause()) {
    const std::string next = host::LCase(zungl.paldic(2));
    const bool gerund = VerbKindAt(2, host::VB_GER) || next == kGerundOfSer;
    const bool infinitive = VerbKindAt(2, host::VB_INF) || (next == "no" && NegatedInfinitiveAfterNo());
    const bool noun_phrase = host::LCase(zungl.paltext(2)).starts_with("l'") || IsDeterminer(CatalanClass(next));
    if (gerund || infinitive || noun_phrase) {
      WriteInCase(gerund ? kConcedingGerund : "a pesar de", zungl.infcomplact.tipoletra);
      zungen::DamePalabra(1);  // onto "i"
      zungen::ModificaPalabra("", host::MODO_BORRAR);
      zungen::DamePalabra(-1);
      zuncorr::CoInfCompl();
      return SI;
    }
  }
  if (!VerbKindAt(1, host::VB_GER)) return NO;
  const int tipoletra = zungl.infcomplact.tipoletra;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  // The capital of tot, which began its sentence or heading (the word
  // before may be the end of the line before: a question, a title), goes
  // to the gerund written in small letters.
  if (tipoletra != host::TL_TODOMINUS && zuncorr::VerMayuscula(zungl.paltext(0)) == host::TL_TODOMINUS) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(zungl.paldic(0), tipoletra), host::MODO_MODIFICAR);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }
  // The word is translated as the gerund it is here, not as another entry
  // of its spelling (cantant: cantando, not cantante).
  TradMeci(std::nullopt, true);
  return SI;
}

bool TriReAbreviatura() {
  const std::string& written = zungl.paltext(0);
  const auto a = std::ranges::lower_bound(kAbbreviations, written, {}, &Abbreviation::catalan);
  const bool abbreviation = a != std::end(kAbbreviations) && a->catalan == written;
  // The point ends no sentence: written against the word, it has a closing
  // bracket, a comma or a word in small letters after it on its line.
  const std::string& next = zungl.paltext(2);
  const bool point_inside = zungl.paltext(1) == "." && GapAfterWord(0) == host::Gap::kNone &&
                            GapAfterWord(1) != host::Gap::kLine &&
                            (In(kAfterAbbreviation, next) ||
                             (!next.empty() && zuncorr::VerMayuscula(next) == host::TL_TODOMINUS));
  if (!abbreviation || !point_inside) return TriRePalDu();
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);
  zuncorr::ModiPalabra(std::string(a->spanish), host::MODO_MODIFICAR);
  return SI;
}

bool TriReEUA() {
  if (zungl.paltext(0) != "EUA") return NO;
  const bool point_after = zungl.paltext(1) == "." && GapAfterWord(0) == host::Gap::kNone;
  zuncorr::ModiPalabra(point_after ? "EE. UU" : "EE. UU.", host::MODO_MODIFICAR);
  return SI;
}

namespace {

// The Catalan words after viu that say where or with whom one lives: the
// prepositions of a place and the adverbs of one (viu vora la mar; viu a
// prop; viu amb els avis).
constexpr std::string_view kWhereOneLives[] = {"a",      "al",   "als",   "amb",  "damunt", "darrere", "davant",
                                               "dins",   "en",   "fora",  "lluny", "prop",  "sobre",   "sota",
                                               "vora"};
static_assert(std::ranges::is_sorted(kWhereOneLives));

// The Catalan verbs after which viu is the adjective alive (és viu: está
// vivo; el van trobar viu).
constexpr std::string_view kVerbsOfAState[] = {"estar", "mantenir", "quedar", "semblar", "ser", "trobar", "ésser"};
static_assert(std::ranges::is_sorted(kVerbsOfAState));

// The Catalan adverbs of degree before the adjective (molt viu, ben viu).
constexpr std::string_view kDegreeBeforeViu[] = {"ben", "força", "molt", "més", "prou", "tan"};
static_assert(std::ranges::is_sorted(kDegreeBeforeViu));

// How far back before the noun before viu a verb is looked for.
constexpr long kVerbBeforeNounReach = 3;

// The Spanish word before the cursor is a noun that a verb of its clause
// stands before: the noun of an object, whose adjective viu is (té un
// color viu a la façana: tiene un color vivo), where a noun with no verb
// before it is the subject of viu (l'avi viu vora el riu).
bool NounAfterItsVerb() {
  if (host::lspals.ipa < 1 || (zuntrad::TrPartVal(zungl.paldic(-1), 0).part & 255) != host::PART_SUBS) return false;
  for (long k = 2; k <= kVerbBeforeNounReach + 1; ++k) {
    if (host::LineEndAfter(-k)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(-k));
    if (word.empty() || std::ranges::none_of(word, host::IsLetter)) return false;
    if (SpanishVerb(word).verb) return true;
  }
  return false;
}

}  // namespace

// The Catalan words after which viu closing its clause is the verb, its
// subject before it: a relative or the que of a clause, a subject pronoun
// (la casa en què viu: en la que vive; sé que viu: sé que vive).
constexpr std::string_view kSubjectsOfViu[] = {"ell", "ella", "on", "qual", "que", "què"};
static_assert(std::ranges::is_sorted(kSubjectsOfViu));
// The Catalan adverbs of place after which viu is the verb: they say where
// one lives (Allà dalt viu la meua tia: Allí arriba vive mi tía; Ací viu
// gent gran).
constexpr std::string_view kPlacesBeforeViu[] = {"ací", "ahí", "allà", "allí", "aquí", "baix", "dalt"};
static_assert(std::ranges::is_sorted(kPlacesBeforeViu));

bool TriReViu() {
  const bool clause_ends =
      host::LineEndAfter(0) || std::ranges::binary_search(zuntrad::kClauseEnds, std::string_view(zungl.paltext(1)));
  if (clause_ends && !host::LineEndAfter(-1) && In(kSubjectsOfViu, host::LCase(zungen::PalabraOri(-1)))) {
    WriteInCase("vive", zungl.infcomplact.tipoletra);
    return SI;
  }
  const std::string before = host::LCase(zungen::PalabraOri(-1));
  // After the impersonal es, Spanish se already, viu is the verb, of no
  // subject (Aquí es viu bé: Aquí se vive bien).
  if (!host::LineEndAfter(-1) && (In(kPlacesBeforeViu, before) || host::EqualIgnoringCase(zungl.paldic(-1), "se"))) {
    WriteInCase("vive", zungl.infcomplact.tipoletra);
    return SI;
  }
  if (host::LineEndAfter(0) || !In(kWhereOneLives, host::LCase(zungl.paltext(1)))) return TriRePalDu();
  if (IsDeterminer(zuntrad::TrPartVal(zungl.paldic(-1), 0).part) || NounAfterItsVerb()) return TriRePalDu();
  const bool alive = In(kDegreeBeforeViu, before) || In(kVerbsOfAState, CatalanVerb(before).infinitive);
  WriteInCase(alive ? "vivo" : "vive", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The forms of the Catalan adjective ver, true, with the Spanish adjective
// each is after its noun.
struct TrueForm {
  std::string_view catalan, spanish;
};
constexpr TrueForm kTrueForms[] = {{"ver", "verdadero"}, {"vera", "verdadera"}};

}  // namespace

bool TriReVer() {
  const std::string word = host::LCase(zungl.paldic(0));
  const auto form = std::ranges::find(kTrueForms, std::string_view(word), &TrueForm::catalan);
  if (form == std::end(kTrueForms)) return TriRePalDu();
  if (CatalanVerb(host::LCase(zungen::PalabraOri(-1))).infinitive == "ser") {
    WriteInCase("verdad", zungl.infcomplact.tipoletra);
    return SI;
  }
  if ((zuntrad::TrPartVal(zungl.paldic(-1), 0).part & 255) == host::PART_SUBS) {
    WriteInCase(form->spanish, zungl.infcomplact.tipoletra);
    return SI;
  }
  return TriRePalDu();
}

bool TriRePrest() {
  if (!TriEsVbPron(host::LCase(zungen::PalabraOri(-1)), "", "").flag) return TriRePalDu();
  WriteInCase("pronto", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The neuter demonstrative of what is near the speaker, which only a text
// that tells three degrees of nearness writes.
constexpr std::string_view kNearTheSpeaker = "açò";

// The word `k` places from the cursor, as written, is açò, elided or not
// (d'açò).
bool NearTheSpeakerAt(long k) {
  const std::string written = host::LCase(zungen::PalabraOri(k));
  const std::size_t apostrophe = written.rfind('\'');
  return std::string_view(written).substr(apostrophe == std::string::npos ? 0 : apostrophe + 1) == kNearTheSpeaker;
}

// A word of the cursor's line is açò.  The line is the text's unit: a
// paragraph of prose, or one message of a list, whose lines may come from
// texts of different hands.
bool LineWritesNearTheSpeaker() {
  const long count = static_cast<long>(host::lspals.colTx.size());
  for (long k = -1; host::lspals.ipa + k >= 0 && !host::LineEndAfter(k); --k)
    if (NearTheSpeakerAt(k)) return true;
  for (long k = 1; host::lspals.ipa + k < count && !host::LineEndAfter(k - 1); ++k)
    if (NearTheSpeakerAt(k)) return true;
  return false;
}

// A word of the document is açò: its last letter is the ò, and the check
// of the spelling comes only then.
bool DocumentWritesNearTheSpeaker() {
  const long count = static_cast<long>(host::lspals.colTx.size());
  for (long j = 0; j < count; ++j) {
    const std::string& written = host::lspals.colTx[j].palori;
    if (!written.empty() && (written.back() == '\xF2' || written.back() == '\xD2') &&
        NearTheSpeakerAt(j - host::lspals.ipa))
      return true;
  }
  return false;
}

}  // namespace

bool TriReDosCentes() {
  WriteInCase("doscientas", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan feminine plurals that tell the women nosaltres or vosaltres
// names, right after it.
constexpr std::string_view kFeminineAfterUs[] = {"dues", "mateixes", "soles", "totes"};
static_assert(std::ranges::is_sorted(kFeminineAfterUs));

}  // namespace

bool TriReNosaltres() {
  if (host::LineEndAfter(0) || !host::InListLowered(zungen::Palabra(1), kFeminineAfterUs)) return NO;
  WriteInCase(host::EqualIgnoringCase(zungl.paldic(0), "nosaltres") ? "nosotras" : "vosotras",
              zungl.infcomplact.tipoletra);
  return SI;
}

bool TriReTothom() {
  // Only after a, which the word before it, no verb, opens the phrase with,
  // and at the end of its clause.
  if (host::LineEndAfter(-2) || !host::EqualIgnoringCase(zungl.paldic(-1), "a")) return NO;
  if (!host::LineEndAfter(0)) {
    const std::string next(zungen::PalabraEnLista(1));
    if (!next.empty() && !host::InList(next, zuntrad::kClauseEnds)) return NO;
  }
  // The word before is read in its Catalan, which spells no verb where the
  // Spanish may (bones vesprades a tothom: buenas tardes, not tardar's).
  const std::string before = host::LCase(zungen::PalabraOri(-2));
  if (before.empty() || host::InList(before, zuntrad::kClauseEnds) || CatalanVerb(before).verb) return NO;
  WriteInCase("todos", zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Spanish possessives before a noun, which a Catalan article and
// possessive become (el meu papa: mi papá).
constexpr std::string_view kSpanishPossessives[] = {"mi", "nuestra", "nuestro", "su", "tu", "vuestra", "vuestro"};
static_assert(std::ranges::is_sorted(kSpanishPossessives));

// The word at the cursor is called to, a comma or the mark of a question or
// an exclamation after it or a comma before it (Papa, on vas?; Vine, papa!).
bool CalledTo() {
  if (host::LineEndAfter(0)) return true;
  const std::string next(zungen::PalabraEnLista(1));
  if (next.empty() || next == "," || next == "!" || next == "?" || next == ".") return true;
  return !host::LineEndAfter(-1) && zungen::PalabraEnLista(-1) == ",";
}

}  // namespace

bool TriReMama() {
  const bool mama = host::EqualIgnoringCase(zungl.paldic(0), "mama");
  if (mama) {
    // The breast of medicine keeps mama (càncer de mama: cáncer de mama).
    if (!host::LineEndAfter(-1) && host::EqualIgnoringCase(zungen::PalabraOri(-1), "de")) return NO;
  } else if (!CalledTo() && (host::LineEndAfter(-1) || !host::InListLowered(zungl.paldic(-1), kSpanishPossessives))) {
    return NO;
  }
  WriteInCase(mama ? "mamá" : "papá", zungl.infcomplact.tipoletra);
  return SI;
}

int _TriReAixo_proximo = -1;

bool TriReAixo() {
  if (_TriReAixo_proximo < 0) _TriReAixo_proximo = DocumentWritesNearTheSpeaker() ? 1 : 0;
  if (_TriReAixo_proximo == 0 || !LineWritesNearTheSpeaker()) return NO;
  WriteInCase("eso", zungl.infcomplact.tipoletra);
  return SI;
}

}  // namespace zuntradi
