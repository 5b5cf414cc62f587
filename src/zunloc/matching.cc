#include "zunloc/matching.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/capitals.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/word_forms.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rows.h"
#include "zungen/run_cache.h"
#include "zunloc/bindings.h"
#include "zunloc/phrase_text.h"
#include "zunloc/replacement.h"
#include "zuntrad/accents.h"
#include "zuntrad/doubtful_words.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rules_demonstratives.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"

namespace zunloc {

using host::NO;
using host::SI;
using host::zungl;

namespace {

// The Catalan adverbs of degree that grade a verb after it, and the words
// that may follow them there: a mark that ends the clause, or what the verb
// is compared with (val més; val menys que el vostre).
constexpr std::string_view kDegreeAdverbs[] = {"bastant", "massa", "menys", "molt", "més", "poc", "tant"};
static_assert(std::ranges::is_sorted(kDegreeAdverbs));
constexpr std::string_view kAfterAGradedVerb[] = {"!", ")", ",", ".", ":", ";", "?", "de", "del", "que"};
static_assert(std::ranges::is_sorted(kAfterAGradedVerb));

}  // namespace

bool DegreeOfTheVerbBefore(long k) {
  if (host::LineEndAfter(k - 1) || !host::InListLowered(zungen::PalabraEnLista(k), kDegreeAdverbs)) return false;
  if (host::LineEndAfter(k)) return true;
  const std::string_view after = zungen::PalabraEnLista(k + 1);
  return after.empty() || host::InListLowered(after, kAfterAGradedVerb);
}

namespace {

// Punctuation marks that stand as words of their own inside a phrase.
constexpr std::string_view kJoiningMarks[] = {",", ";", ":", "?", "¿", "!", "¡", "."};

// Marks an entry may begin or end with, as conditions on the punctuation
// around its words; translation also reads a full stop there.
struct MarkSets {
  constexpr MarkSets(std::string_view lead, std::string_view trail) : leading(lead), trailing(trail) {
    for (const char c : lead) is_leading[static_cast<unsigned char>(c)] = true;
    for (const char c : trail) is_trailing[static_cast<unsigned char>(c)] = true;
    passed_over = is_leading;
    passed_over[' '] = true;
    for (char c = '\t'; c <= '\r'; ++c) passed_over[static_cast<unsigned char>(c)] = true;
    for (const char c : lead) {
      const auto b = static_cast<unsigned char>(c);
      leading_bits[b / 64] |= std::uint64_t{1} << (b % 64);
    }
  }
  std::string_view leading;
  std::string_view trailing;
  // The marks of `leading` by their byte, told at each entry of a window.
  std::array<bool, 256> is_leading{};
  // The marks of `trailing` the same way.
  std::array<bool, 256> is_trailing{};
  // Those marks and the blanks: what may stand before an entry's first word.
  std::array<bool, 256> passed_over{};
  // The marks of `leading` as a window slot keeps the bytes its entries
  // open with.
  std::array<std::uint64_t, 4> leading_bits{};
};
constexpr MarkSets kTranslationMarks{",;:¿¡.", ",;:?!."};
constexpr MarkSets kCheckingMarks{",;:¿¡", ",;:?!"};

// The marks of kJoiningMarks, each a single byte, by their byte.
constexpr auto kIsJoiningMark = [] {
  std::array<bool, 256> is{};
  for (const std::string_view m : kJoiningMarks) is[static_cast<unsigned char>(m[0])] = true;
  return is;
}();
static_assert(std::ranges::all_of(kJoiningMarks, [](std::string_view m) { return m.size() == 1; }));

bool IsJoiningMark(std::string_view w) { return w.size() == 1 && kIsJoiningMark[static_cast<unsigned char>(w[0])]; }

// The document words an entry of `numpals` words is compared with.
struct Span {
  std::string text;
  long n = 0;            // words taken, marks included
  bool complete = true;  // false when the words ran past the end of the document
};

// `elided`, when not empty, is the current word as written with the elided
// article the word list holds as a word of its own before it (l'altra, for
// la altra): the span's text opens with it.
Span TakeSpan(int numpals, std::string_view elided) {
  Span span;
  span.text.reserve(64);  // room for most spans: the text grows once
  long limit = numpals;
  if (!elided.empty()) {
    span.text = elided;
    span.n = 1;
  }
  while (span.n < limit) {
    const std::string_view w = zungen::PalabraEnLista(span.n);
    if (IsJoiningMark(w)) {
      span.text += w;
      ++limit;
    } else {
      span.text += ' ';
      span.text += w;
    }
    ++span.n;
  }
  // Trimmed in place, without a copy.
  const std::string_view kept = host::Trimmed(span.text);
  const auto from = static_cast<std::size_t>(kept.data() - span.text.data());
  span.text.erase(from + kept.size());
  span.text.erase(0, from);
  const long left = static_cast<long>(host::lspals.colTx.size()) - host::lspals.ipa;
  span.complete = span.n <= left;
  return span;
}

// The spans one search has taken, by their number of words: many entries
// of a window have as many words, and the word list stays as it is until an
// entry matches, which ends the search.
class Spans {
 public:
  const Span& Of(int numpals, std::string_view elided = {}) {
    const int key = elided.empty() ? numpals : -numpals;
    for (const auto& [n, span] : taken_)
      if (n == key) return span;
    if (taken_.empty()) taken_.reserve(4);  // the entries of a window have a few lengths
    return taken_.emplace_back(key, TakeSpan(numpals, elided)).second;
  }

 private:
  // By the number of words, negative for the spans that open with an elided
  // article as written.
  std::vector<std::pair<int, Span>> taken_;
};

// The entry's source words with a leading and a trailing mark set aside,
// as views of the entry's words (which outlast the search of the entry).
struct Source {
  std::string_view words;
  std::string_view leading, trailing;  // "" or one mark
};

Source SplitMarks(std::string_view frasecast, const MarkSets& marks) {
  Source s{host::Trimmed(frasecast), {}, {}};
  if (!s.words.empty() && marks.is_leading[static_cast<unsigned char>(s.words.front())]) {
    s.leading = s.words.substr(0, 1);
    s.words.remove_prefix(1);
  }
  if (!s.words.empty() && marks.is_trailing[static_cast<unsigned char>(s.words.back())]) {
    s.trailing = s.words.substr(s.words.size() - 1);
    s.words.remove_suffix(1);
  }
  return s;
}

bool EndsWith(std::string_view s, std::string_view mark) { return !mark.empty() && s.ends_with(mark); }
bool StartsWith(std::string_view s, std::string_view mark) { return !mark.empty() && s.starts_with(mark); }

// The mark tests: each one replaces what the conditions gave.
bool MarksHold(const Source& s, long n, bool flag) {
  if (!s.leading.empty()) {
    const std::string before = zungen::Palabra(-1);
    flag = EndsWith(before, s.leading) || StartsWith(zungen::Palabra(0), s.leading);
  }
  if (!s.trailing.empty() && (s.leading.empty() || flag)) {
    const std::string after = zungen::Palabra(n);
    flag = StartsWith(after, s.trailing) || EndsWith(zungen::Palabra(n - 1), s.trailing);
  }
  return flag;
}

// The Catalan weak pronouns written apart before a verb.
constexpr std::string_view kWeakPronounsBeforeVerb[] = {"el", "els", "em", "en", "ens", "es", "et", "hi",
                                                        "ho", "la",  "les", "li", "me",  "se", "te", "us"};
static_assert(std::ranges::is_sorted(kWeakPronounsBeforeVerb));

// The present of haver, the auxiliary of the perfect.
constexpr std::string_view kPerfectAuxiliaries[] = {"ha", "han", "has", "he", "hem", "heu"};
static_assert(std::ranges::is_sorted(kPerfectAuxiliaries));

// The verb the translation wrote just before the cursor, or its auxiliary of
// the periphrastic past or the perfect, has a weak pronoun before it or
// elided on it (els enviem, l'hi va enviar, els hem enviat, l'enviem).
bool WeakPronounOnTheVerbBefore() {
  if (zungen::Palabra(-1).find('\'') != std::string::npos) return true;
  long before = -2;
  if (const std::string auxiliary = host::LCase(zungen::Palabra(before));
      host::InList(auxiliary, zuncorr::kPastAuxiliaries) || host::InList(auxiliary, kPerfectAuxiliaries))
    --before;
  const std::string word = host::LCase(zungen::Palabra(before));
  return host::InList(word, kWeakPronounsBeforeVerb) || word.find('\'') != std::string::npos;
}

// The verb readings of one call, made once and handed to every analysis.
// They are made at the first analysis: most calls need none.
class Readings {
 public:

  // True when one reading of `pal` in the verb models `table` has the
  // infinitive `infinitive`, letter case aside: a verb that opens its
  // sentence is written with a capital (Juega en el equipo, Ho fa aposta).
  // A Catalan verb with its weak pronouns written after it is read without
  // them (Deixeu-ho a la deixalleria: deixeu).
  bool HasInfinitive(std::string_view table, std::string_view pal, std::string_view infinitive) {
    std::string form = host::LCase(pal);
    if (const std::size_t hyphen = form.find('-'); hyphen != std::string::npos && hyphen > 0) form.resize(hyphen);
    Slots& s = slots_ ? *slots_ : slots_.emplace();
    if (zuncorr::CoAnalizaVb(table, form, s.modelo, s.pers, s.raiz, s.term, s.terminf) != SI) return false;
    const std::string wanted = host::LCase(infinitive);
    for (std::size_t i = 0; i < s.modelo.size(); ++i)
      if (s.modelo[i] != 0 && host::LCase(s.raiz[i] + s.terminf[i]) == wanted) return true;
    return false;
  }

 private:
  struct Slots {
    zuncorr::VbSlots<int> modelo{};
    zuncorr::VbSlots<std::string> pers, raiz, term, terminf;
  };
  std::optional<Slots> slots_;
};

// A class condition on a neighbour's class: above 255 the whole class, else
// its low 8 bits.
bool ClassHolds(int wanted, long part) { return wanted > 255 ? wanted == part : wanted == (part & 255); }

// The verb reading cell: person code, model, Part, TipoVb, infinitive.
zungen::ByRef FreshCell() {
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  return cell;
}

// Whether the entry's words can begin with the current word `first` (in
// lower case): the words taken from the cursor begin with it, so an entry
// whose source text, past a leading mark, does not is passed over before
// any word is taken.
bool MayBeginPastMarks(std::string_view frasecast, const MarkSets& marks, std::string_view first) {
  std::size_t i = 0;
  while (i < frasecast.size() && (frasecast[i] == ' ' || (frasecast[i] >= '\t' && frasecast[i] <= '\r'))) ++i;
  if (i < frasecast.size() && marks.is_leading[static_cast<unsigned char>(frasecast[i])]) ++i;
  if (frasecast.size() - i < first.size()) return false;
  for (std::size_t k = 0; k < first.size(); ++k)
    if (host::LCaseChar(frasecast[i + k]) != first[k]) return false;
  return true;
}
// MayBeginPastMarks, told at once for the entries whose text begins with a
// letter other than the word's first: most entries of a window.
inline bool MayBegin(std::string_view frasecast, const MarkSets& marks, std::string_view first) {
  if (!frasecast.empty() && !first.empty() && !marks.passed_over[static_cast<unsigned char>(frasecast[0])] &&
      host::LCaseChar(frasecast[0]) != first[0])
    return false;
  return MayBeginPastMarks(frasecast, marks, first);
}

// MayBegin of an entry of a window's chain, told from the letter it opens
// with where the entry keeps one (locfrase::opening): most entries open with
// another letter than the word's.
inline bool EntryMayBegin(const host::locfrase& e, const MarkSets& marks, std::string_view first) {
  if (e.opening != 0 && !first.empty())
    return e.opening == first[0] && MayBeginPastMarks(e.frasecast, marks, first);
  return MayBegin(e.frasecast, marks, first);
}

bool NoCondition(const host::locfrase& e, const Source& s) {
  return host::Trim(e.condicion).empty() && e.condicion2 == 0 && s.leading.empty() && s.trailing.empty();
}

// Whether an entry of the slot's chain may begin with the current word
// `first` (in lower case), as MayBegin tells it: one opens with its first
// letter or with a leading mark.
inline bool MayHoldABeginning(const host::LocSlot& slot, const MarkSets& marks, std::string_view first) {
  if (first.empty()) return true;
  const auto b = static_cast<unsigned char>(first[0]);
  if ((slot.openings[b / 64] >> (b % 64)) & 1) return true;
  // The four words told together, without a branch each.
  std::uint64_t marks_held = 0;
  for (std::size_t w = 0; w < slot.openings.size(); ++w) marks_held |= slot.openings[w] & marks.leading_bits[w];
  return marks_held != 0;
}

// Every entry the window's chains stand for, in order, until `try_entry`
// answers true.  An entry MayBegin turns down is passed over without
// `try_entry` asked, as most of a window's are, and so is a chain none of
// whose entries may begin with `first`.  A chain ends at a link of 0 or at a
// record that names itself; no chain is walked over more records than the
// pool has.  `also`, when not empty, is another word the entries may begin
// with.
template <typename Fn>
bool ForEachEntry(const MarkSets& marks, std::string_view first, Fn try_entry, std::string_view also = {}) {
  const host::BoundedArray<host::LocSlot>& slots = zungl.locpals;
  for (long slot = slots.LBound(); slot <= slots.UBound(); ++slot) {
    if (!MayHoldABeginning(slots(slot), marks, first) &&
        (also.empty() || !MayHoldABeginning(slots(slot), marks, also)))
      continue;
    long steps = zungl.locfrases.UBound();
    for (long i = slots(slot).primerafrase; i >= zungl.locfrases.LBound() && i <= zungl.locfrases.UBound() && steps-- > 0;) {
      const host::locfrase& record = zungl.locfrases(i);
      for (const host::locfrase& e : host::EntriesOf(record))
        if ((EntryMayBegin(e, marks, first) || (!also.empty() && EntryMayBegin(e, marks, also))) && try_entry(e))
          return true;
      if (record.siguientefrase == i) break;
      i = record.siguientefrase;
    }
  }
  return false;
}

// --- translation ---

// The class `part` is a noun's or an adjective's.
bool IsNominal(long part) {
  const long cls = part & 255;
  return cls == host::PART_SUBS || cls == host::PART_ADJ || cls == host::PART_SUBSADJ;
}

// Whether the source `word` also reads as a conjugated verb of the third
// person, whose person code it writes to `person`.
bool ThirdPersonOfANoun(const std::string& word, std::string& person) {
  zungen::ByRef cell = FreshCell();
  if (!zuntrad::TrEsVb(word, cell)) return false;
  std::string code(cell.r()[0].TextOr());
  // The marks of a variant ending (PRI3#, PRI3%2) say nothing of the
  // person; the command of tu is the third person of the present (gana,
  // marca, cuenta).
  code = code.substr(0, code.find_first_of("#%&$"));
  if (code == "IMP2") code = "PRI3";
  if (code.size() < 4 || code.starts_with("IMP") || code.starts_with("PART") ||
      (code.back() != '3' && code.back() != '6'))
    return false;
  person = code;
  return true;
}

// The inflections `a` and `b`, both of a gender and a number, differ in
// either (the masculine singular nostre, the feminine singular costa).
bool InflectionsDisagree(int a, int b) {
  const auto known = [](int f) { return f >= host::FLX_MSIN && f <= host::FLX_FPLUALT; };
  if (!known(a) || !known(b)) return false;
  const auto masculine = [](int f) { return f == host::FLX_MSIN || f == host::FLX_MPLU || f == host::FLX_MPLUALT; };
  const auto plural = [](int f) { return f >= host::FLX_MPLU; };
  return masculine(a) != masculine(b) || plural(a) != plural(b);
}

// The source word of the word before the cursor is a conjugated verb form
// that the dictionary holds in no other class.
bool SourceVerbBefore() {
  const std::string source = host::LCase(zungen::PalabraOri(-1));
  if (source.empty() || zuntrad::TrPart(source, 0, host::VBMissingArgument).part != 0) return false;
  zungen::ByRef cell = FreshCell();
  if (!zuntrad::TrEsVb(source, cell)) return false;
  const std::string code(cell.r()[0].TextOr());
  return !code.starts_with(host::VB_INF) && !code.starts_with("GER") && !code.starts_with("PART");
}

// The Spanish weak pronouns that are no article too (me, le; not la, los).
constexpr std::string_view kSourcePronounsOnly[] = {"le", "les", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kSourcePronounsOnly));

// The source word two words before the cursor is a weak pronoun of
// kSourcePronounsOnly, on one line with the word before the cursor, which
// then stands for a verb (me falta, le sobra).
bool SourcePronounBeforeTheWordBefore() {
  return !host::LineEndAfter(-2) && host::InListLowered(zungen::PalabraOri(-2), kSourcePronounsOnly);
}

// The class condition of a translation entry, with its sub-condition.  The
// word before is already Catalan (its dictionary form, target look-ups); the
// word after the span is still Spanish (source look-ups).  A word after a
// line end opens another line, in a list of messages another message: no
// word after the span (el equipo local, then a line that opens with a verb).
bool TranslationClassHolds(const host::locfrase& e, long n, bool flag) {
  const bool before = e.condicion2ini;
  if (!before && host::LineEndAfter(n - 1)) return false;
  // A verb written with its pronouns after it is the verb (em sap greu
  // molestar-te: siento molestarte).
  const std::string written = before ? zungl.paldic(-1) : zungen::Palabra(n);
  const std::size_t hyphen = written.find('-');
  const std::string word =
      hyphen != std::string::npos && hyphen > 0 && (e.condicion2 & 255) == host::PART_VERB ? written.substr(0, hyphen)
                                                                                           : written;
  const auto verb = [&](zungen::ByRef& cell) { return before ? zuntrad::TrEsVbVal(word, cell) : zuntrad::TrEsVb(word, cell); };
  const zuntrad::PartFlexio pf =
      before ? zuntrad::TrPartVal(word, 0, host::VBMissingArgument) : zuntrad::TrPart(word, 0, host::VBMissingArgument);
  long part = pf.part;
  std::string person;
  bool person_known = false;
  if (part == 0 && host::IsNumeric(word)) {
    // A number written in figures counts as the number words do (mayores
    // de 65 años as mayores de sesenta y cinco años).
    part = host::PART_DETQUAN;
  } else if (part == 0) {
    zungen::ByRef cell = FreshCell();
    if (verb(cell)) {
      part = cell.r()[2].IntOr(0);
      person = std::string(cell.r()[0].TextOr());
    } else if (!before && (e.condicion2 & 255) == host::PART_VERB && zuntrad::IsSourceInfinitive(word)) {
      // A Spanish infinitive with its pronouns attached is the infinitive
      // (hacía falta decírselo: calia dir-li-ho).
      part = host::PART_VERB;
      person = host::VB_INF;
    }
    person_known = true;
  } else if (!before && (e.condicion2 & 255) == host::PART_VERB &&
             IsNominal(zuntrad::TrPart(zungen::Palabra(n - 1), 0).part) && IsNominal(part) &&
             ThirdPersonOfANoun(word, person)) {
    // After a span that ends in a noun or an adjective, its subject, a noun
    // or an adjective that also reads as a verb of the third person is that
    // verb (el equipo local gana el partido, dominó el juego: l'equip
    // local); after a preposition it stays the noun (per manca de).
    part = host::PART_VERB;
    person_known = true;
  } else if (!before && IsNominal(e.condicion2) && IsNominal(part) &&
             InflectionsDisagree(zuntrad::TrPart(zungen::Palabra(n - 1), 0).flexio, pf.flexio) &&
             ThirdPersonOfANoun(word, person)) {
    // A noun that does not agree with the span's last word, its
    // determiner or possessive, and that also reads as a verb of the third
    // person is that verb, no noun of the span (el nostre costa més: el
    // nuestro cuesta más; costa, the coast, is feminine).
    part = host::PART_VERB;
    person_known = true;
  } else if (!before && IsNominal(e.condicion2) && IsNominal(part) && DegreeOfTheVerbBefore(n + 1) &&
             ThirdPersonOfANoun(word, person)) {
    // So is one that agrees, an adverb of degree after it that grades a
    // verb, not an adjective after it (el nostre val més: el nuestro vale
    // más; but el meu pot més gran: mi tarro más grande).
    part = host::PART_VERB;
    person_known = true;
  } else if (before && (e.condicion2 & 255) == host::PART_VERB && IsNominal(part) && SourceVerbBefore()) {
    // The word before translates a source word that is a verb form only:
    // it is the verb, whatever noun its translation spells too (echa la
    // basura: tira, la tira; recoge: recull, el recull).
    part = host::PART_VERB;
  } else if (before && (e.condicion2 & 255) == host::PART_VERB && IsNominal(part) &&
             SourcePronounBeforeTheWordBefore()) {
    // So is one after a weak pronoun, whatever noun it also spells (me falta
    // el dinero: em falta, not the noun falta).
    zungen::ByRef cell = FreshCell();
    if (verb(cell)) part = host::PART_VERB;
  }
  if (ClassHolds(e.condicion2, part)) flag = true;
  const std::string sub = host::Trim(e.condicion2b);
  if (!flag || sub.empty()) return flag;
  if ((part & 255) == host::PART_VERB) {
    if (!person_known) {
      zungen::ByRef cell = FreshCell();
      if (verb(cell)) person = std::string(cell.r()[0].TextOr());
    }
    return host::UCase(host::Left(person, static_cast<long>(sub.size()))) == host::UCase(sub);
  }
  // A number is the neighbour's inflection (0 when the look-up found none).
  if (host::IsNumeric(sub)) return host::Val(sub) == static_cast<double>(pf.flexio);
  return flag;
}

// The words of a text, split at its blanks, as views of it: no stream and
// no copy of the text made for a phrase of a few words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  for (;;) {
    while (i < text.size() && host::IsTrimmedByte(text[i])) ++i;
    if (i == text.size()) return out;
    const std::size_t from = i;
    while (i < text.size() && !host::IsTrimmedByte(text[i])) ++i;
    out.push_back(text.substr(from, i - from));
  }
}

// Whether a word of the phrase `span`, of two letters or more, is written
// all in capitals (hacia ADELANTE).
bool HasWordInCapitals(std::string_view span) {
  return std::ranges::any_of(Words(span), [](std::string_view w) {
    return w.size() > 1 && zuncorr::VerMayuscula(w) == host::TL_TODOMAYUS;
  });
}

// The translation in the letter case of the document's words.
std::string Recase(const std::string& span, const std::string& translation, const std::string& source) {
  const int d = TrLocVerMayuscula(span);
  const int t = TrLocVerMayuscula(translation);
  const int s = TrLocVerMayuscula(source);
  // Mixed case with a word in capitals is no title (hacia ADELANTE: cap
  // ENDAVANT, not Cap Endavant): word by word where the words match, else
  // only the first word's initial capital.
  if (d == host::TL_MAYUSMINUS && HasWordInCapitals(span)) {
    if (TrLocAnaFrase(span).first == TrLocAnaFrase(translation).first) return TrLocPonMayusculaIgual(span, translation);
    const std::string first = host::Trim(span).substr(0, host::Trim(span).find(' '));
    return zuncorr::VerMayuscula(first) == host::TL_PRIMERAMAYUS
               ? TrLocPonMayuscula(translation, host::TL_PRIMERAMAYUS)
               : translation;
  }
  if (d != host::TL_TODOMAYUS && d != host::TL_MAYUSMINUS &&
      TrLocAnaFrase(span).first == TrLocAnaFrase(translation).first)
    return TrLocPonMayusculaIgual(span, translation);
  if (d == host::TL_TODOMAYUS || t == host::TL_TODOMAYUS) return TrLocPonMayuscula(translation, host::TL_TODOMAYUS);
  if (d == host::TL_PRIMERAMAYUS) return TrLocPonMayuscula(translation, host::TL_PRIMERAMAYUS);
  // Both mixed: the translation's own capitals stand (a name's), and the
  // span's first capital, a sentence's, goes on its first word (Per Nadal
  // vindré: Por Navidad vendré).
  if (d == host::TL_MAYUSMINUS && t == host::TL_MAYUSMINUS) {
    const std::string first = host::Trim(span).substr(0, host::Trim(span).find(' '));
    if (zuncorr::VerMayuscula(first) != host::TL_PRIMERAMAYUS) return translation;
    const std::size_t at = translation.find_first_not_of(' ');
    if (at == std::string::npos) return translation;
    return translation.substr(0, at) + zuncorr::PonMayuscula(translation.substr(at, 1), host::TL_TODOMAYUS) +
           translation.substr(at + 1);
  }
  // A capital inside a translation that the words in small letters do not
  // write is a name's own (qui matina fa farina: a quien madruga, Dios le
  // ayuda).
  if (d == host::TL_TODOMINUS && t == host::TL_MAYUSMINUS && s == host::TL_TODOMINUS) return translation;
  if (s != host::TL_TODOMINUS) return translation;
  // A capital after a first word in small letters is a name's, no title's
  // (sopem a Can Roca: cenamos en Casa de Roca, not En Casa De): word by
  // word, the words the span lacks as stored.
  if (d == host::TL_MAYUSMINUS) {
    const std::string first = host::Trim(span).substr(0, host::Trim(span).find(' '));
    if (zuncorr::VerMayuscula(first) == host::TL_TODOMINUS) return TrLocPonMayusculaIgual(span, translation);
  }
  return TrLocPonMayuscula(translation, d);
}

// Writes the translation over the span, queues its words and puts the
// cursor on its last word.
void Substitute(const Span& span, const std::string& translation) {
  // Nothing changes when the queue cannot take the words.
  if (!late.Tr3ALista.bound()) throw host::NameError("name 'Tr3ALista' is not defined");
  const long first = host::lspals.ipa;
  const long before = static_cast<long>(host::lspals.colTx.size());
  SustFr(span.n - 1, span.n, translation);
  std::string rest = host::Trim(translation);
  while (!rest.empty()) {
    const long blank = zungen::InStr(rest, " ", 1);
    const std::string word = blank == 0 ? rest : rest.substr(0, static_cast<std::size_t>(blank - 1));
    rest = blank == 0 ? "" : rest.substr(static_cast<std::size_t>(blank));
    if (word.empty()) continue;
    late.Tr3ALista(word);
    // A noun it wrote stands for no lemma the first pass chose (el llum,
    // whatever the run chose for llum elsewhere).
    const std::string low = host::LCase(word);
    const std::size_t apostrophe = low.find('\'');
    const std::string key = apostrophe == std::string::npos ? low : low.substr(apostrophe + 1);
    if (const zungen::ChosenRows chosen = zungen::DicValRows(key);
        chosen.found && chosen.rbas != nullptr && !chosen.rbas->noesta) {
      const long part = zungen::Int(*chosen.rbas, "Part") & 255;
      if (part == host::PART_SUBS || part == host::PART_SUBSADJ) zungen::DicValOlvidar(key);
    }
  }
  // The replacement now takes the span's records and the records it added
  // (the host may have split a word when it recomputed it).
  const long taken = span.n + static_cast<long>(host::lspals.colTx.size()) - before;
  zungen::DamePalabra(first + taken - 1 - host::lspals.ipa);
}

// An article of either language, as a word of its own.
bool IsArticle(std::string_view w) { return zuntrad::TrEsArtDet(w) || zuntrad::TrEsArtDetVal(w); }

// The contractions of a preposition and the masculine article, the same in
// both languages, and that article.
constexpr std::string_view kContractionsOfEl[] = {"al", "del"};
static_assert(std::ranges::is_sorted(kContractionsOfEl));
constexpr std::string_view kEl = "el";

// A translation that opens with its own article after an article of the
// text gives up its own (el dijous vinent: el próximo jueves, not el el
// próximo jueves), and so does one that opens with el after a contraction
// that holds it (a partir del dilluns que ve: a partir del próximo lunes,
// not del el).
void DropArticleAfterArticle(std::string& translation) {
  const std::size_t blank = translation.find(' ');
  if (blank == std::string::npos) return;
  const std::string first = translation.substr(0, blank);
  const std::string before = zungen::Palabra(-1);
  const bool contraction = host::LCase(first) == kEl && host::InListLowered(before, kContractionsOfEl);
  if (!contraction && (!IsArticle(first) || !IsArticle(before))) return;
  translation = host::Trim(translation.substr(blank + 1));
}

// A conjugated verb of the text (not an infinitive, a gerund or a
// participle), by the reading `cell` is filled with.
bool ConjugatedVerb(std::string_view word, bool target, zungen::ByRef& cell) {
  const bool verb = target ? zuntrad::TrEsVbVal(word, cell.a({"", 0, 0, 0, ""}))
                           : zuntrad::TrEsVb(word, cell.a({"", 0, 0, 0, ""}));
  return verb == SI && !host::IsNonFinitePerson(host::UCase(cell.Unpack<5>()[0].TextOr()));
}

// The Spanish and the Catalan verb readings are of one tense, the
// imperative going with either present, whose forms it shares (echa de
// menos, troba a faltar: PRI3 or IMP2).  A noun that spells a verb form
// (casco, of cascar) and a translation that opens with another (barri, of
// barrar) are no verb of the phrase.  The Catalan command of the third
// persons is the subjunctive's form (barri, trobin), never that of a
// Spanish present indicative: casco (PRI1) and barri read as IMP3 are of no
// one tense either.
bool OfOneTense(std::string_view spanish, std::string_view catalan) {
  const std::string_view a = spanish.substr(0, 3), b = catalan.substr(0, 3);
  const bool third_person_command = b == host::VB_IMP && catalan.size() > 3 && (catalan[3] == '3' || catalan[3] == '6');
  if (a == "PRI" && third_person_command) return false;
  return a == b || a == host::VB_IMP || b == host::VB_IMP;
}

// The words after which a phrase's translation holds the verb of a clause
// of its own (quan sigui gran, tan bé com sigui possible, sigui el que
// sigui, hi hagi prou, segons sigui procedent, o sigui).
constexpr std::string_view kBeforeAClausesVerb[] = {"com", "hi", "o", "quan", "que", "segons"};
static_assert(std::ranges::is_sorted(kBeforeAClausesVerb));

// A verb of a phrase's translation in the variety's forms: `verb` read as
// a conjugated Catalan verb, written in the same person by the variety's
// forms and the options (sigui: siga); "" where it is none, or where
// `spanish_tense`, when not empty, is of another tense than its reading.
std::string VerbInTheVarietysForms(const std::string& verb, std::string_view spanish_tense) {
  zungen::ByRef reading;
  if (!ConjugatedVerb(verb, true, reading)) return "";
  const auto values = reading.Unpack<5>();
  if (!spanish_tense.empty() && !OfOneTense(spanish_tense, host::UCase(values[0].TextOr()))) return "";
  // The person without the marks of a second form (PRI1#: trobo among the
  // Valencian forms), so that the variety's own form is written.
  const std::string_view code = values[0].TextOr();
  const std::string persona(code.substr(0, code.find_first_of("%&#"))), infinitive(values[4].TextOr());
  if (persona.empty() || infinitive.empty()) return "";
  const std::string form = zuntrad::TrDamePersVb(infinitive, persona);
  return form == verb ? "" : form;
}

// The Spanish weak pronouns written against a verb, longest first where one
// ends another (nos, os).
constexpr std::string_view kSpanishEnclitics[] = {"las", "les", "los", "nos", "la", "le", "lo", "me", "os", "se", "te"};
// How many of them a verb form carries at the most (déselo).
constexpr int kMostEnclitics = 2;

// The phrase's first word `source` is a conjugated Spanish verb, alone or
// with weak pronouns against it (dese prisa, dense una vuelta: dé, den), by
// the reading `cell` is filled with.
bool SpanishVerbWithPronouns(std::string_view source, zungen::ByRef& cell) {
  if (ConjugatedVerb(source, false, cell)) return true;
  std::string verb(source);
  for (int n = 0; n < kMostEnclitics; ++n) {
    const auto pronoun = std::ranges::find_if(kSpanishEnclitics, [&](std::string_view e) {
      return verb.size() > e.size() + 1 && verb.ends_with(e);
    });
    if (pronoun == std::end(kSpanishEnclitics)) return false;
    verb.resize(verb.size() - pronoun->size());
    // The accent the pronouns put on the verb goes (hága: haga), and that of
    // dé, which they leave out, comes back (dese: dé).
    const std::string accented = verb.ends_with('e') ? verb.substr(0, verb.size() - 1) + "é" : verb;
    for (const std::string& form : {zuntrad::TrQuitaAcentos(verb), verb, accented})
      if (ConjugatedVerb(form, false, cell)) return true;
  }
  return false;
}

// A Catalan verb of a phrase's translation in the variety's forms, as
// VerbInTheVarietysForms, with the weak pronouns written against it kept
// (afanyi's: afanye's; faci-ho: faça-ho).
std::string VerbWithPronounsInTheVarietysForms(const std::string& word, std::string_view spanish_tense) {
  const std::size_t cut = word.find_first_of("'-", 1);
  if (cut == std::string::npos) return VerbInTheVarietysForms(word, spanish_tense);
  const std::string form = VerbInTheVarietysForms(word.substr(0, cut), spanish_tense);
  // A pronoun elided onto the verb stands after a vowel alone.
  constexpr std::string_view kVowels = "aeiouàèéíòóú";
  if (form.empty() || (word[cut] == '\'' && kVowels.find(form.back()) == std::string_view::npos)) return "";
  return form + word.substr(cut);
}

// The Spanish weak pronouns written apart before a verb (se lo toma a mal).
constexpr std::string_view kSpanishPronounsBeforeVerb[] = {"la", "las", "le",  "les", "lo", "los",
                                                           "me", "nos", "os", "se",  "te"};
static_assert(std::ranges::is_sorted(kSpanishPronounsBeforeVerb));
// How many of them a phrase opens with at the most (se lo).
constexpr std::size_t kMostPronounsBeforeVerb = 2;

// The pieces, between apostrophes, of a Catalan word of weak pronouns
// written before a verb (li, s'ho, se'ls, l'hi).
constexpr std::string_view kCatalanPronounPieces[] = {"el", "els", "em", "en", "ens", "es", "et", "hi",
                                                      "ho", "l",   "la", "les", "li",  "ls", "m",  "me",
                                                      "n",  "ne",  "s",  "se",  "t",   "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kCatalanPronounPieces));

bool IsCatalanPronounsWord(std::string_view word) {
  for (std::size_t from = 0;;) {
    const std::size_t cut = word.find('\'', from);
    if (!host::InList(word.substr(from, cut - from), kCatalanPronounPieces)) return false;
    if (cut == std::string_view::npos) return true;
    from = cut + 1;
  }
}

// A phrase that opens with a conjugated verb is translated in the central
// forms (echo de menos: trobo a faltar); outside them the verb takes the
// forms of the variety and the options (trobe a faltar), after the weak
// pronouns the phrase opens with too (se lo tomen a mal: s'ho prenguin
// malament -> s'ho prenguen malament), and so does the verb of a clause
// inside the translation (lo mejor posible: tan bé com sigui possible -> tan
// bé com siga possible), and its feminine possessives the variety's (la seva
// adreça: la seua adreça).  `source` is the phrase's words in the text, in
// small letters.
std::string InTheVarietysForms(const std::string& translation, std::string_view source) {
  if (zungl.modalitat == "c") return translation;
  std::vector<std::string> words;
  for (const std::string_view w : Words(translation)) words.emplace_back(w);
  const std::vector<std::string_view> source_words = Words(source);
  // The ranks of the verb in the source and in the translation, after the
  // weak pronouns each opens with.
  std::size_t source_verb = 0, verb = 0;
  while (source_verb < kMostPronounsBeforeVerb && source_verb + 1 < source_words.size() &&
         host::InList(source_words[source_verb], kSpanishPronounsBeforeVerb))
    ++source_verb;
  while (verb < source_verb && verb + 1 < words.size() && IsCatalanPronounsWord(words[verb])) ++verb;
  bool changed = false;
  for (std::size_t k = 0; k < words.size(); ++k) {
    std::string form;
    if (k == verb) {
      zungen::ByRef spanish;
      if (!source_words.empty() && SpanishVerbWithPronouns(source_words[source_verb], spanish))
        form = VerbWithPronounsInTheVarietysForms(words[k], host::UCase(spanish.Unpack<5>()[0].TextOr()));
    } else if (k > 0 && host::InList(words[k - 1], kBeforeAClausesVerb)) {
      form = VerbInTheVarietysForms(words[k], "");
    }
    // So does a feminine possessive (hasta su vuelta: fins a la seua tornada),
    // which the agreement of the noun phrase, where it runs, writes so too.
    if (form.empty()) {
      form = zuncorr::PosesivoDeLaVariedad(words[k]);
      if (form == words[k]) form.clear();
    }
    if (form.empty()) continue;
    words[k] = form;
    changed = true;
  }
  if (!changed) return translation;
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// A phrase that opens with a first person plural of the present that is
// also the simple past of its verb (echamos de menos: trobem a faltar) is
// written in the past where its sentence is set in the past, as the verb
// alone is (ayer echamos de menos a Juan: ahir vam trobar a faltar Juan).
// `source` is the phrase's first word in the text.
std::string InTheTenseOfItsSentence(const std::string& translation, std::string_view source) {
  if (!source.ends_with("mos") || !zuntrad::ReadsAsTheSimplePast(source)) return translation;
  const std::size_t end = translation.find(' ');
  zungen::ByRef reading;
  if (!ConjugatedVerb(translation.substr(0, end), true, reading)) return translation;
  // The first plural of the present, which the subjunctive and the command
  // share (trobem).
  const auto values = reading.Unpack<5>();
  if (const std::string code = host::UCase(values[0].TextOr());
      !code.starts_with("PRI4") && !code.starts_with("PRS4") && !code.starts_with("IMP4"))
    return translation;
  const std::string past = zuntrad::TrDamePersVb(values[4].TextOr(), "PPS4");
  if (past.empty()) return translation;
  return end == std::string::npos ? past : past + translation.substr(end);
}

// A translation that ends in per before the infinitive its pattern asks
// for after it says what that is for: outside the central variety per a
// (algo de beber: alguna cosa per beure -> alguna cosa per a beure), as
// para before an infinitive is.
std::string PurposeBeforeTheInfinitive(const std::string& translation, const host::locfrase& e) {
  if (zungl.modalitat == "c" || !translation.ends_with(" per") || e.condicion2ini ||
      (e.condicion2 & 255) != host::PART_VERB || host::UCase(host::Trim(e.condicion2b)) != host::VB_INF)
    return translation;
  return translation + " a";
}

// The demonstratives of a translation (esta mañana: aquest matí) in the
// forms the variety and the option write (este matí), each in the degree of
// the Spanish demonstrative of the same rank in `source` (esa mañana: eixe
// matí); a translation with more of them than the source keeps the rest.
std::string InTheOptionsDemonstratives(const std::string& translation, std::string_view source) {
  // Each Spanish demonstrative with the word after it, which may name a time
  // (esa mañana: aquell matí).
  std::vector<std::string> spanish, next;
  bool after_demonstrative = false;
  for (const std::string_view word : Words(source)) {
    std::string w = host::LCase(word);
    if (after_demonstrative) next.back() = w;
    after_demonstrative = !zuntrad::TrDemostratiuEnElGrau(w, "aquest").empty();
    if (after_demonstrative) {
      spanish.push_back(std::move(w));
      next.emplace_back();
    }
  }
  if (spanish.empty()) return translation;
  std::string out;
  std::size_t rank = 0;
  bool changed = false;
  for (std::string_view w : Words(translation)) {
    if (rank < spanish.size()) {
      const std::string_view form = zuntrad::TrDemostratiuEnElGrau(spanish[rank], w, next[rank]);
      if (!form.empty()) {
        changed = changed || form != w;
        w = form;
        ++rank;
      }
    }
    if (!out.empty()) out += ' ';
    out += w;
  }
  return changed ? out : translation;
}

// The Spanish words whose second Catalan rendering --second-rendering asks
// for, with both renderings as a set phrase's translation may hold them.
struct SecondRendering {
  std::string_view spanish, first, second;
};
constexpr SecondRendering kSecondRenderings[] = {
    {"así", "així", "aixina"},          {"desarrollar", "desenvolupar", "desenrotllar"},
    {"hoy", "avui", "hui"},             {"ocho", "vuit", "huit"},
    {"quinto", "cinquè", "quint"},      {"servicio", "servei", "servici"},
    {"tener", "tenir", "tindre"},       {"ver", "veure", "vore"},
};
static_assert(std::ranges::is_sorted(kSecondRenderings, {}, &SecondRendering::spanish));

// The Spanish words whose rendering the Valencian variety writes with a word
// of its own at the level of its own words, as the word translated alone
// takes it (pronto: prompte beside aviat): lo antes posible, al més aviat
// possible -> al més prompte possible; cuanto antes, com més prompte millor;
// tan pronto, tan prompte; por la tarde, a la tarda -> a la vesprada; the
// work one has, busco trabajo: busque feina -> busque faena.  Of más bien,
// més aviat (rather), no such word.
constexpr SecondRendering kValencianRenderings[] = {
    {"antes", "aviat", "prompte"},
    {"pronto", "aviat", "prompte"},
    {"tarde", "tarda", "vesprada"},
    {"tardes", "tarda", "vesprada"},  // buenas tardes: bona tarda -> bona vesprada
    {"tardes", "tardes", "vesprades"},
    {"trabajo", "feina", "faena"},
    {"trabajos", "feines", "faenes"},
};
static_assert(std::ranges::is_sorted(kValencianRenderings, {}, &SecondRendering::spanish));

// A translation's words in the renderings of `table` (a Spanish word's rows
// side by side, one per word it may be rendered by) that `asked_for` takes
// for the Spanish words of the source they render; the translation as it
// was when no such word is asked for.
template <std::size_t N>
std::string InTheRenderings(const std::string& translation, std::string_view source,
                            const SecondRendering (&table)[N], bool (*asked_for)(std::string_view)) {
  std::vector<const SecondRendering*> asked;
  for (const std::string_view w : Words(source)) {
    const std::string low = host::LCase(w);
    for (const SecondRendering& r : std::ranges::equal_range(table, low, {}, &SecondRendering::spanish))
      if (asked_for(low)) asked.push_back(&r);
  }
  if (asked.empty()) return translation;
  std::string out;
  bool changed = false;
  for (std::string_view w : Words(translation)) {
    for (const SecondRendering* r : asked)
      if (w == r->first) {
        w = r->second;
        changed = true;
      }
    if (!out.empty()) out += ' ';
    out += w;
  }
  return changed ? out : translation;
}

// The Spanish words whose Valencian word of its own is of another number or
// gender than the rendering a set phrase holds, with the words that agree
// with it: basura, the plural escombraries, is the masculine singular fem
// (saca la basura: treu les escombraries -> trau el fem).  A longer
// rendering comes before one it holds.
constexpr SecondRendering kValencianPhraseRenderings[] = {
    {"basura", "totes les escombraries", "tot el fem"},
    {"basura", "aquelles escombraries", "aquell fem"},
    {"basura", "aquestes escombraries", "aquest fem"},
    {"basura", "eixes escombraries", "eixe fem"},
    {"basura", "estes escombraries", "este fem"},
    {"basura", "les escombraries", "el fem"},
};
static_assert(std::ranges::is_sorted(kValencianPhraseRenderings, {}, &SecondRendering::spanish));

// A translation's runs of words in the renderings of kValencianPhraseRenderings
// for the Spanish words of the source they render.
std::string InTheValencianPhraseRenderings(const std::string& translation, std::string_view source) {
  std::string out = translation;
  for (const std::string_view w : Words(source)) {
    const std::string low = host::LCase(w);
    for (const SecondRendering& r :
         std::ranges::equal_range(kValencianPhraseRenderings, low, {}, &SecondRendering::spanish)) {
      // The run stands between blanks or the ends of the translation.
      for (std::size_t at = out.find(r.first); at != std::string::npos; at = out.find(r.first, at + 1)) {
        const std::size_t end = at + r.first.size();
        if ((at == 0 || out[at - 1] == ' ') && (end == out.size() || out[end] == ' ')) {
          out.replace(at, r.first.size(), r.second);
          break;
        }
      }
    }
  }
  return out;
}

// A translation's words in the second rendering asked for the Spanish word
// of the source they render (hoy en día: avui dia -> hui dia; nada que ver:
// res a veure -> res a vore), then in the variety's own words.
std::string InTheSecondRenderings(const std::string& translation, std::string_view source) {
  const std::string second = InTheRenderings(translation, source, kSecondRenderings, zuntrad::SecondRenderingAsked);
  if (!zuntrad::ValencianOwnWords()) return second;
  return InTheValencianPhraseRenderings(
      InTheRenderings(second, source, kValencianRenderings, [](std::string_view) { return true; }), source);
}

// The Spanish articles an elided l' of the text becomes.
constexpr std::string_view kArticlesOfElided[] = {"el", "la"};
static_assert(std::ranges::is_sorted(kArticlesOfElided));

// The current word is what is left of a source word that opened with an
// elided l', whose article became a Spanish word of its own just before it
// (L'altra: La altra): that source word as written, else "".  Entries that
// open with l' are told against it (l'altra banda: el otro lado), over the
// article and the words from the cursor on.
std::string ElidedArticleBeforeCursor() {
  const long at = host::lspals.ipa;
  const auto& words = std::as_const(host::lspals.colTx);
  if (at < 1 || at >= static_cast<long>(words.size())) return "";
  // The source word first: most words before the cursor stand for one of
  // their own, and the article is not lowered and sought then.
  const zunfr::infopal& article = words[static_cast<std::size_t>(at - 1)];
  const zunfr::infopal& word = words[static_cast<std::size_t>(at)];
  if (article.nordori != word.nordori) return "";
  if (!host::InListLowered(article.paltext, kArticlesOfElided)) return "";
  const std::string source = zungen::PalabraOri(0);
  if (!host::LCase(source).starts_with("l'") || !host::EqualIgnoringCase(source.substr(2), word.paltext)) return "";
  return source;
}

constexpr std::string_view kSpanishVerbModels = "vbmodcas";

// The person codes of the readings of `form` in the verb models `table`,
// without the marks of a second form (PRI3#: PRI3).
std::vector<std::string> PersonsOf(std::string_view table, std::string_view form) {
  zuncorr::VbLecturas l;
  std::vector<std::string> out;
  if (zuncorr::CoAnalizaVb(table, host::LCase(form), l) != SI) return out;
  for (std::size_t i = 0; i < l.modelo.size(); ++i)
    if (l.modelo[i] != 0) out.push_back(l.pers[i].substr(0, l.pers[i].find_first_of("%&#")));
  return out;
}

// A translation that opens with a verb in a finite person the source word
// at the cursor spells as well (dona beure: da de beber, PRI3 both) reads
// that word as the verb.
bool OpensWithTheCursorsVerb(std::string_view translation) {
  const std::vector<std::string> source = PersonsOf(zungl.tbvbmodori, zungen::PalabraEnLista(0));
  const std::vector<std::string> target =
      PersonsOf(kSpanishVerbModels, translation.substr(0, translation.find(' ')));
  return std::ranges::any_of(target, [&](const std::string& person) {
    return !host::IsNonFinitePerson(person) && std::ranges::find(source, person) != source.end();
  });
}

// Whether the word at the cursor is a noun, asked of `ask` only where an
// entry that matches would read it as a verb, and once for all the entries.
struct NounFirst {
  bool (*ask)();
  std::optional<bool> answer;
  bool operator()() {
    if (!answer) answer = ask();
    return *answer;
  }
};

// An entry that MayBegin lets through, tried against the text.  With
// `substitute` false the entry's match is only told, the words left as
// they are.  `elided` is ElidedArticleBeforeCursor's answer, `elided_first` the
// same in lower case.  Where `noun_first` tells that the word at the cursor
// is a noun, an entry that reads it as a verb does not match.
bool TryTranslation(const host::locfrase& e, Readings& readings, Spans& spans, std::string_view first,
                    std::string_view elided, std::string_view elided_first, bool substitute = true,
                    NounFirst* noun_first = nullptr) {
  const bool as_written = !elided.empty() && MayBegin(e.frasecast, kTranslationMarks, elided_first);
  if (!as_written && !MayBegin(e.frasecast, kTranslationMarks, first)) return false;
  const Span& span = as_written ? spans.Of(e.numpals, elided) : spans.Of(e.numpals);
  const Source source = SplitMarks(e.frasecast, kTranslationMarks);
  if (!span.complete || !TrLocCompara(span.text, source.words)) return false;
  bool flag = false;
  const std::string condition = host::Trim(e.condicion);
  if (condition == "#") {
    flag = host::IsNumeric(zungl.locantpalcast);
  } else if (!condition.empty()) {
    flag = readings.HasInfinitive(zungl.tbvbmodori, zungl.locantpalcast, condition);
  }
  const bool condition_holds = flag;
  if (e.condicion2 != 0) flag = TranslationClassHolds(e, span.n, flag);
  flag = MarksHold(source, span.n, flag);
  // A verb condition and a mark hold together, for a verb with no weak
  // pronoun before it: (enviar) a todo el mundo. needs the verb before and
  // the full stop after, and the phrase is all the verb takes (se lo envió a
  // todo el mundo: a person, whom se doubles).
  if (!condition.empty() && (!source.leading.empty() || !source.trailing.empty()))
    flag = flag && condition_holds && !WeakPronounOnTheVerbBefore();
  if (!flag && !NoCondition(e, source)) return false;
  std::string translation = host::Trim(e.fraseval);
  if (translation.empty()) return false;
  if (noun_first != nullptr && e.numpals > 1 && (*noun_first)() && OpensWithTheCursorsVerb(translation)) return false;
  if (!substitute) return true;
  // The article before the cursor is the span's first word.
  Span with_article = span;
  if (as_written) {
    zungen::DamePalabra(-1);
    ++with_article.n;
  }
  DropArticleAfterArticle(translation);
  translation = InTheOptionsDemonstratives(translation, span.text);
  translation = InTheSecondRenderings(translation, span.text);
  translation = InTheVarietysForms(translation, host::LCase(span.text));
  translation = InTheTenseOfItsSentence(translation, host::LCase(span.text.substr(0, span.text.find(' '))));
  translation = PurposeBeforeTheInfinitive(translation, e);
  Substitute(with_article, Recase(span.text, translation, host::Trim(source.words)));
  return true;
}

// --- checking ---

bool CheckingClassHolds(const host::locfrase& e, long n) {
  const std::string word = e.condicion2ini ? zungl.paltext(-1) : zungen::Palabra(n);
  long part = zuntrad::TrPartVal(word, 0, host::VBMissingArgument).part;
  if (part == 0) {
    zungen::ByRef cell = FreshCell();
    zuntrad::TrEsVbVal(word, cell);
    part = cell.r()[2].IntOr(0);
  }
  return ClassHolds(e.condicion2, part);
}

// The words from the cursor open a sentence that ends with a question mark
// (Per que ho dius?); the sentence ends at a point, an exclamation mark or
// the end of its line.
constexpr long kLongestQuestion = 40;
bool AbrePregunta() {
  if (!zuncorr::EmpiezaFrase()) return false;
  for (long k = 0; k < kLongestQuestion; ++k) {
    const std::string w = zungen::Palabra(k);
    if (w == "?") return true;
    if (w.empty() || w == "." || w == "!" || host::LineEndAfter(k)) return false;
  }
  return false;
}

// Catalan opens no question with ¿: in checking, a pattern's leading ¿ also
// holds at the head of a sentence that ends with a question mark.
bool CheckingMarksHold(const Source& s, long n, bool flag) {
  if (s.leading == "¿" && s.trailing.empty() && AbrePregunta()) return true;
  return MarksHold(s, n, flag);
}

// A row whose correction is its own words with an accent mark put right (es
// a: és a; mes o menys: més o menys; ho se: ho sé) tells a word written
// without its accent, not a wrong phrase: it is reported as the accent
// rules report one, over the words that change alone, with their message.
// False, and nothing reported, for any other correction.
bool ReportedAsAccent(const Span& span, const std::string& correction) {
  const std::vector<std::string_view> written = Words(span.text), corrected = Words(correction);
  if (written.size() != corrected.size() || static_cast<long>(written.size()) != span.n) return false;
  long first = -1, last = -1;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const std::string a = host::LCase(written[i]), b = host::LCase(corrected[i]);
    if (a == b) continue;
    if (zuntrad::TrQuitaAcentos(a) != zuntrad::TrQuitaAcentos(b)) return false;
    if (first < 0) first = static_cast<long>(i);
    last = static_cast<long>(i);
  }
  if (first < 0) return false;  // the letter case alone
  std::string shown, corr;
  for (long i = first; i <= last; ++i) {
    if (!shown.empty()) shown += ' ';
    shown += written[static_cast<std::size_t>(i)];
    if (!corr.empty()) corr += ' ';
    corr += corrected[static_cast<std::size_t>(i)];
  }
  zungl.sustfrfin = static_cast<int>(last);
  zungl.sustfrnumpals = static_cast<int>(last - first + 1);
  zungl.sustfrcorr = corr;
  zuncorr::MarkFinding("CoLocAnalisis", host::CORR_LOCS, first, zungl.sustfrnumpals);
  zuncorr::AvisoGeneral(shown, zuncorr::kMensajeSintaxi, zungl.sustfrcorr);
  return true;
}

// An entry that MayBegin lets through, tried against the text.  A match
// ends the search; `kept` tells a row that keeps the phrase as it is written
// from one that reports it.
bool TryChecking(const host::locfrase& e, Readings& readings, Spans& spans, std::string_view& message, bool& kept) {
  const Span& span = spans.Of(e.numpals);
  const Source source = SplitMarks(e.frasecast, kCheckingMarks);
  if (!span.complete || !host::EqualIgnoringCase(span.text, host::Trimmed(source.words))) return false;
  bool flag = false;
  const std::string condition = host::Trim(e.condicion);
  if (!condition.empty() && readings.HasInfinitive(zungl.tbvbmodval, zungl.locantpalcast, condition))
    flag = true;
  if (e.condicion2 != 0 && CheckingClassHolds(e, span.n)) flag = true;
  flag = CheckingMarksHold(source, span.n, flag);
  if ((NoCondition(e, source) || flag) && e.condicion3 != 0) {
    flag = e.condicion3 == zungl.optnformal && !zungl.optnfcorrnodetectar;
    if (flag) message = "Locució inadequada al registre";
  }
  if (!flag && !(NoCondition(e, source) && e.condicion3 == 0)) return false;
  // A row whose correction is its own words, letter for letter, keeps the
  // phrase where its condition holds, ahead of the row that reports it
  // elsewhere: és degut a (the participle agreeing with the subject) against
  // degut a un error.  A correction of the letter case alone is reported.
  if (host::Trim(e.fraseval) == host::Trim(source.words)) {
    kept = true;
    return true;
  }
  zungl.sustfrfin = static_cast<int>(span.n - 1);
  zungl.sustfrnumpals = static_cast<int>(span.n);
  zungl.sustfrcorr = host::Trim(e.fraseval);
  const int span_case = zuncorr::VerMayuscula(span.text);
  if (zuncorr::VerMayuscula(zungl.sustfrcorr) == host::TL_TODOMINUS || span_case == host::TL_TODOMAYUS)
    zungl.sustfrcorr = zuncorr::PonMayuscula(zungl.sustfrcorr, span_case);
  if (e.condicion3 == 0 && ReportedAsAccent(span, zungl.sustfrcorr)) return true;  // not a register's phrase
  zuncorr::MarkFinding("CoLocAnalisis", host::CORR_LOCS, 0, zungl.sustfrnumpals);  // from the current word
  zuncorr::AvisoGeneral(span.text, message, zungl.sustfrcorr);
  return true;
}

}  // namespace

bool TrLocAnalisis() { return TrLocAnalisisOfNoun(nullptr); }

bool TrLocAnalisisOfNoun(bool (*noun_first)()) {
  Readings readings;
  Spans spans;
  const std::string first = host::LCase(zungen::PalabraEnLista(0));
  const std::string elided = ElidedArticleBeforeCursor();
  const std::string elided_first = host::LCase(elided);
  NounFirst noun{noun_first, {}};
  return ForEachEntry(
             kTranslationMarks, first,
             [&](const host::locfrase& e) {
               return TryTranslation(e, readings, spans, first, elided, elided_first, true,
                                     noun_first != nullptr ? &noun : nullptr);
             },
             elided_first)
             ? SI
             : NO;
}

bool TrLocOpensPhrase() {
  Readings readings;
  Spans spans;
  const std::string first = host::LCase(zungen::PalabraEnLista(0));
  const std::string elided = ElidedArticleBeforeCursor();
  const std::string elided_first = host::LCase(elided);
  return ForEachEntry(
             kTranslationMarks, first,
             [&](const host::locfrase& e) {
               return e.numpals > 1 && TryTranslation(e, readings, spans, first, elided, elided_first, false);
             },
             elided_first)
             ? SI
             : NO;
}

bool CoLocAnalisis() {
  zungl.funcorract = host::CORR_LOCS;
  zungl.sustfrnumpals = 0;
  zungl.sustfrcorr.clear();
  std::string_view message = "Locució incorrecta";  // a view: most words report nothing
  Readings readings;
  Spans spans;
  const std::string first = host::LCase(zungen::PalabraEnLista(0));
  bool kept = false;
  const bool matched =
      ForEachEntry(kCheckingMarks, first,
                   [&](const host::locfrase& e) { return TryChecking(e, readings, spans, message, kept); });
  return matched && !kept ? SI : NO;
}

}  // namespace zunloc
