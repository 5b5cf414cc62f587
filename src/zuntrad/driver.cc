#include "zuntrad/driver.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/direction.h"
#include "zungen/loop_guard.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/run_cache.h"
#include "zuntrad/acronyms.h"
#include "zuntrad/address.h"
#include "zuntrad/bindings.h"
#include "zuntrad/english_sentences.h"
#include "zuntrad/dotted_names.h"
#include "zuntrad/file_paths.h"
#include "zuntrad/foreign_runs.h"
#include "zuntrad/lists.h"
#include "zuntrad/metavariables.h"
#include "zuntrad/name_words.h"
#include "zuntrad/placeholders.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntrad/rules_quantifiers.h"
#include "zuntrad/word_rules.h"

namespace zuntrad {

int _TrTrad_estado = 0;

namespace {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;

double Clock() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void AddTime(long index, double start) {
  if (index >= 0 && index < static_cast<long>(zungl._t.size())) zungl._t[index] += Clock() - start;
}

long WordCount() { return static_cast<long>(lspals.colTx.size()); }
bool Designates(long i) { return i >= 0 && i < WordCount(); }

// Inverted marks that open a Spanish question or exclamation; Catalan
// writes none.
constexpr std::string_view kInvertedMarks[] = {"¡", "¿"};
// The word the host writes for a character it keeps out of the text.
constexpr std::string_view kCode1Word = "\x01";

bool IsInvertedMark(std::string_view w) { return w == kInvertedMarks[0] || w == kInvertedMarks[1]; }

void CoInfCompl() { zuncorr::CoInfCompl(); }

// Puts `ctvmodocorrtrad` back to 0 however the run ends.
class RunKind {
 public:
  RunKind() { zungl.ctvmodocorrtrad = host::CTV_ESTRAD; }
  ~RunKind() { zungl.ctvmodocorrtrad = 0; }
  RunKind(const RunKind&) = delete;
  RunKind& operator=(const RunKind&) = delete;
};

// The word under the cursor, just reached by DamePalabra, is taken: a span
// left untranslated is jumped over and a figure token is left as written
// (both keep the state TR_OTRAPAL, so their closing step comes next), and so
// is a word with an elided word before an apostrophe, through the rule on
// such words, and the end of a format placeholder; any other word goes to
// the multi-word expressions.  A closing step also leaves
// the code-1 word alone and gives figure tokens the number rules.
void TakeWord(bool closing) {
  CoInfCompl();
  if (closing && zungl.paltext(0) == kCode1Word) return;
  if (zungl.optnotradint && zungl.paltext(0) == zungl.optnotradini) {
    zungen::NoTradSaltar();
  } else if (EndsFormatConversion(lspals.ipa)) {
    // A program's placeholder (%lu, %s) stays as written.
  } else if (InEnglishSentence()) {
    // A sentence left in English stays as written.
  } else if (KeptAcronym()) {
    // So does an acronym that spells a weak pronoun (Error del SO, OS Specific).
  } else if (InFilePath(lspals.ipa)) {
    // So does a word of a file's path (/etc/casa, ~/casa/perro.txt).
  } else if (InDottedName()) {
    // And a key, a file or a host written with points (diff.submodule, ld.so).
  } else if (NamesAFunction()) {
    // And a function or a manual page before its arguments (create(), stat(2)).
  } else if (CommandAfterProgram()) {
    // The command given to a program (git rebase, apt install).
  } else if (NameAfterPreposition()) {
    // A name after a preposition that spells a verb form (de Vi).
  } else if (FirstNameKept()) {
    // A first name the dictionary reads as a common word (Consuelo, Amparo).
  } else if (SurnameAfterName()) {
    // And a surname after a first name (Rubén Porras Campo).
  } else if (!host::Trim(zungl.infcomplact.pre).empty()) {
    // Spanish elides no word before an apostrophe: d'Aro, d'en Joan are
    // Catalan (or foreign) names and forms, left as written.
    if (late.TrReApoTop.bound()) late.TrReApoTop();
  } else if (zungl.infcomplact.xi == NO) {
    _TrTrad_estado = host::TR_FRHECHAS;
  } else if (closing) {
    if (late.TrReAbrNum2.bound()) late.TrReAbrNum2();
    if (late.TrRe2000.bound()) late.TrRe2000();
    if (late.TrReBarraLos.bound()) late.TrReBarraLos();
  }
}

bool StepInicio() {
  _TrTrad_estado = host::TR_OTRAPAL;
  if (!zungen::DamePalabra(0)) return NO;
  TakeWord(false);
  return SI;
}

// Deletes the inverted mark at index `mark`, before the phrase that ends at
// the cursor; the cursor comes back to the phrase's end.
void DeleteInvertedMarkAt(long mark) {
  const long back = lspals.ipa - mark;
  if (back <= 0 || !IsInvertedMark(zungen::Palabra(-back))) return;
  zungen::DamePalabra(-back);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the index now names the phrase's first word
  zungen::DamePalabra(back - 1);
}

// The reflexive pronouns, as the first pass writes them before a verb, whole
// or elided onto it or onto its auxiliary.
constexpr std::string_view kReflexivesBefore[] = {"em", "ens", "es", "et", "me", "nos", "se", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kReflexivesBefore));
constexpr std::string_view kElidedReflexives[] = {"m'", "s'", "t'"};

// A reflexive pronoun stands one or two words before the word `k` of the
// list, or is elided onto it or onto the word before it.
bool ReflexiveBefore(long k) {
  for (long back = 1; back <= 2; ++back) {
    if (!Designates(k - back)) break;
    if (host::InListLowered(lspals.colTx[static_cast<std::size_t>(k - back)].paltext, kReflexivesBefore))
      return true;
  }
  for (long at = k - 1; at <= k; ++at)
    if (Designates(at) &&
        host::InListLowered(host::Left(lspals.colTx[static_cast<std::size_t>(at)].paltext, 2), kElidedReflexives))
      return true;
  return false;
}

// The second pass closes only the last word of a set phrase.  A phrase that
// opens with a verb Catalan uses with no reflexive where Spanish has one
// (caer al suelo: caure a terra) would keep the pronoun the Spanish se gave
// before it (se cayó al suelo: es va caure a terra), which the second pass
// removes from that verb: its word, from the phrase's first word `first`
// up to the one before the cursor, is closed by the second pass too (va
// caure a terra).
void CloseReflexiveVerbOfPhrase(long first) {
  if (!late.Trad2.bound()) return;
  const long last = lspals.ipa;
  for (long k = first; k < last && Designates(k); ++k) {
    const std::string word = host::LCase(lspals.colTx[static_cast<std::size_t>(k)].paltext);
    if (!TrVerTipoVbVal(word, 0, "", "", "", NO, host::VB_GR7_MASK, host::VB_GR7 * host::VB_OP1,
                        host::TIPOVB_NORMAL))
      continue;
    if (!ReflexiveBefore(k)) return;
    const long from_end = last - (WordCount() - 1);
    zungen::DamePalabra(k - lspals.ipa);
    zuncorr::CoInfCompl();
    late.Trad2();
    zungen::DamePalabra(from_end + (WordCount() - 1) - lspals.ipa);
    zuncorr::CoInfCompl();
    return;
  }
}

// A set phrase replaces the words from the cursor on; an inverted mark
// before it goes, however many words the phrase has (¿Te apetece venir?: Et
// ve de gust venir?), where the closing step reaches only the two words
// before the last.
// "a" at the cursor before a noun that counts and de is the a of a count
// (reunió a cientos de personas: va reunir centenars de persones; llegó a
// cientos de kilómetros), which opens no set phrase: a cientos alone says
// how many came (llegaron a cientos: van arribar a centenars).
bool AOfACount() {
  if (zungl.paldic(0) != "a" || host::LineEndAfter(0) || host::LineEndAfter(1)) return false;
  return host::InListLowered(zungl.paldic(1), kSpanishCountingNouns) && host::EqualIgnoringCase(zungl.paldic(2), "de");
}

// Nor does "cada uno" of a person, which the word rule of cada writes as
// cadascú, where the set phrase has the cadascun of things.
void StepFrHechas() {
  const bool tried = zungl.ctvnivel == host::CTV_QUALITAT && late.TrLocCarga.bound() && late.TrLocAnalisis.bound() &&
                     !AOfACount() && !EachOneOfPeople();
  if (tried) late.TrLocCarga();
  const long mark = IsInvertedMark(zungen::Palabra(-1)) ? lspals.ipa - 1 : -1;
  const long first = lspals.ipa;
  const bool replaced = tried && late.TrLocAnalisis();
  if (replaced) CloseReflexiveVerbOfPhrase(first);
  if (replaced && mark >= 0) DeleteInvertedMarkAt(mark);
  _TrTrad_estado = replaced ? host::TR_OTRAPAL : host::TR_REGLAS;
}

void StepReglas() {
  _TrTrad_estado = host::TR_OTRAPAL;
  if (!DispatchWordRule()) _TrTrad_estado = host::TR_TRADMEC;
}

void StepTradMec() {
  if (StartsAddress(zungl.paldic(0))) {
    SkipAddress();
  } else if (zungl.infcomplact.signopunt == NO) {
    const std::string& pal = zungl.paltext(0);
    if (KeptTechnicalLoan()) {
      // A loan of computing Spanish would read as a verb form: el rebase.
    } else if (TrMetavariable()) {
      // A usage's metavariable: --output=FITXER, FITXER1.
    } else if (pal.find('.') != std::string::npos) {
      if (late.TrPunto.bound()) late.TrPunto();
    } else if (pal.find('-') == std::string::npos || pal.find("--") != std::string::npos) {
      if (late.TradMec.bound()) late.TradMec(host::VBMissingArgument, host::VBMissingArgument);
    } else {
      if (late.TrGuion.bound()) late.TrGuion();
    }
  }
  _TrTrad_estado = host::TR_OTRAPAL;
}

// Deletes an inverted mark standing one, or else two or three, words before
// the word being closed; the cursor comes back to that word.  Three words
// are a weak pronoun and a verb a rule wrote in two (¿Lo vimos?: El vam
// veure?).
void DeleteInvertedMark() {
  for (long back = 1; back <= 3; ++back) {
    if (!IsInvertedMark(zungen::Palabra(-back))) continue;
    zungen::DamePalabra(-back);
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // the index now names the word after the mark
    if (back > 1) zungen::DamePalabra(back - 1);
    return;
  }
}

// A set phrase may write several words for one Spanish word (de Nochevieja:
// de la Nit de Cap d'Any), and the words it writes after its first stand
// for no Spanish word: the third pass's reach counts the Spanish words
// behind the cursor, and goes one place further back for each such word,
// up to this many, so that the words queued before the phrase are still
// visited.
constexpr long kWordsOfNoSourceWord = 5;

void ThirdPassBehind() {
  if (!late.Trad3.bound() || !late.Tr3QueueHoldsWord()) return;
  const long reach = late.tr3NumPalsRetardo();
  long back = reach;
  bool window_at_cursor = false;  // the second pass may have moved it
  for (long n = -1; n >= -back; --n) {
    late.Trad3(n, window_at_cursor);
    if (!late.Tr3QueueHoldsWord()) break;
    if (back < reach + kWordsOfNoSourceWord && zungen::PalabraOri(n).empty() && !zungen::Palabra(n).empty()) ++back;
  }
}

// The Catalan indefinite articles.
constexpr std::string_view kIndefiniteArticles[] = {"un", "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kIndefiniteArticles));

// The rows of the last look-up are a verb's and `pal`, a plain word, reads
// as no form of that verb: a set phrase wrote it after a verb whose rows its
// condition looked up (Devuelvan el dinero: retornin els diners), or an
// idiom wrote it after its verb (dale un abrazo: fes-li una abraçada, whose
// abraçada is no form of fer), and they are none of its own.
bool VerbRowsOfAnotherWord(const std::string& pal) {
  const std::shared_ptr<zungen::RSet>& lemma = zungl.rmetabas;
  if (lemma == nullptr || lemma->eof || !zungen::IsVerb(*lemma) || pal.find_first_of("-'") != std::string::npos) return false;
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (TrEsVbVal(pal, cell) != SI) return true;
  // After an indefinite article, which no weak pronoun spells, a form of
  // another verb is a noun an idiom wrote (una abraçada); the form rows of a
  // verb hold its infinitive alone.
  if (!host::InListLowered(zungen::Palabra(-1), kIndefiniteArticles)) return false;
  const std::shared_ptr<zungen::RSet>& form = zungl.rmetaflex;
  if (form == nullptr || form->eof) return false;
  const auto unpacked = cell.Unpack<5>();  // kept: the infinitive is a view into it
  const std::string_view infinitive = unpacked[4].TextOr();
  return !infinitive.empty() && infinitive != (*form)("Veu").TextOr();
}

bool StepOtraPal() {
  // A rule that went back onto a word already translated leaves it as the
  // closing step of its own word left it.
  const bool again = TakeBackOnTranslatedWord();
  if (!again && Designates(lspals.ipa)) {
    const std::string pal = lspals.colTx[static_cast<std::size_t>(lspals.ipa)].paldic;
    if (!VerbRowsOfAnotherWord(pal))
      zungen::DicValAnadir(pal, SharedRSet(zungl.rmetabas, "rmetabas"),
                           SharedRSet(zungl.rmetaflex, "rmetaflex"));
  }
  zungen::PalTextGuardar();
  DeleteInvertedMark();
  // The later passes insert and delete words before the cursor: the cursor
  // is kept as its distance from the end of the list.
  const long from_end = lspals.ipa - (WordCount() - 1);
  if (!again && late.Trad2.bound()) late.Trad2();
  ThirdPassBehind();
  lspals.ipa = from_end + (WordCount() - 1);
  if (!zungen::DamePalabra(1)) return NO;
  TakeWord(true);
  return SI;
}

}  // namespace

bool TrTrad(int modo) {
  const double start = Clock();
  if (modo == host::TR_RESET) {
    _TrTrad_estado = host::TR_INICIO;
    TakeBackOnTranslatedWord();
    JudgeEnglishSentences();
    return SI;
  }
  bool answer = SI;
  switch (_TrTrad_estado) {
    case host::TR_INICIO:
      answer = StepInicio();
      break;
    case host::TR_FRHECHAS:
      StepFrHechas();
      break;
    case host::TR_REGLAS:
      StepReglas();
      break;
    case host::TR_TRADMEC:
      StepTradMec();
      break;
    case host::TR_OTRAPAL:
      answer = StepOtraPal();
      break;
    default:
      break;
  }
  AddTime(_TrTrad_estado, start);
  return answer;
}

void Trad() {
  const double start = Clock();
  {
    const RunKind run;
    zungl.EmptyLocutions();
    zungl.colval.clear();
    zungl.colval_mixed.clear();
    ForgetVerbQueries();
    zungen::ReopenSharedRecordSets();
    zungen::PalTextIni();
    lspals.PrAuIni();
    // Words queued in an earlier run belong to another document.
    if (late.Tr3ClearQueue.bound()) late.Tr3ClearQueue();

    const std::string dtr = zungl.dtractual;
    if (dtr == zungl.dtrcasval) {
      TrTrad(host::TR_RESET);
      while (TrTrad(host::TR_NORMAL) == SI) {
      }
      // The last word too: no word after it brings it back into view.
      if (late.Trad3.bound()) {
        const long back = late.tr3NumPalsRetardo();
        bool window_at_cursor = false;
        for (long n = 0; n >= -back; --n)
          if (!late.Trad3(n, window_at_cursor)) break;
      }
      ForgetEnglishSentences();
    } else if (dtr == zungl.dtrvalcas) {
      lspals.QuitaApopstrofes();
      if (late.TriTrad.bound()) {
        late.TriTrad(host::TR_RESET);
        while (late.TriTrad(host::TR_NORMAL) == SI) {
        }
      }
    }
  }
  zungl._t[9] += Clock() - start;
}

}  // namespace zuntrad
