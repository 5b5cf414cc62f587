// Word translation with fallbacks: the dictionary translation of the
// current word, retried on transformations of its dictionary form, written
// in the word's letter case; an untranslated word is counted and may be put
// to the user.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particle_table.h"
#include "zuncorr/recognition.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zungen/table_files.h"
#include "zuntrad/doubtful_words.h"
#include "zuntrad/foreign_runs.h"
#include "zuntrad/lists.h"
#include "zuntrad/prompt.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/tradmec.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Prefixes tried on a word the dictionary does not know, with their Catalan
// form; most stay as they are.
struct Prefix {
  std::string_view es, ca;
};
constexpr Prefix kPrefixes[] = {
    {"anglo", "anglo"},   {"anti", "anti"},   {"archi", "arxi"},  {"auto", "auto"},     {"chino", "sino"},
    {"contra", "contra"}, {"des", "des"},     {"euro", "euro"},   {"ex", "ex"},         {"extra", "extra"},
    {"filo", "filo"},     {"galo", "gal·lo"}, {"hiper", "hiper"}, {"infra", "infra"},   {"inter", "inter"},
    {"intra", "intra"},   {"macro", "macro"}, {"micro", "micro"}, {"omni", "omni"},     {"para", "para"},
    {"pos", "post"},      {"pre", "pre"},     {"pro", "pro"},     {"pseudo", "pseudo"}, {"re", "re"},
    {"sobre", "sobre"},   {"socio", "socio"}, {"sub", "sub"},     {"super", "super"},   {"supra", "supra"},
    {"trans", "trans"},   {"ultra", "ultra"}, {"vice", "vice"},
};
static_assert(std::size(kPrefixes) == 33);
static_assert(std::ranges::is_sorted(kPrefixes, {}, &Prefix::es));
constexpr std::size_t kLongestPrefix =
    std::ranges::max(kPrefixes, {}, [](const Prefix& p) { return p.es.size(); }).es.size();

// Vowels whose accent the accent fallback toggles, and their counterparts.
constexpr std::string_view kAccentPlain = "aeiouáéíóú";
constexpr std::string_view kAccentToggled = "áéíóúaeiou";
static_assert(kAccentPlain.size() == kAccentToggled.size());

constexpr std::string_view kMente = "mente";

// Whether the doubtful-word table has a row for `key` whose renderings are
// one word each.
bool OneWordDoubtful(std::string_view key) {
  zungen::RSet entry(zungl.bd_padubt_PaClau);
  entry.Seek({key});
  if (entry.noesta || !host::EqualIgnoringCase(entry("PaClau").TextOr(), key)) return false;
  for (const std::string_view column : {"Alt1", "Alt2", "Alt3", "Alt4"})
    if (entry(column).TextOr().find(' ') != std::string_view::npos) return false;
  return true;
}

const Prefix* FindPrefix(std::string_view letters) {
  const auto it = std::ranges::lower_bound(kPrefixes, letters, {}, &Prefix::es);
  return it != std::end(kPrefixes) && it->es == letters ? &*it : nullptr;
}

// The attempts of one call of TradMec on the dictionary form in paldic(0).
class Attempts {
 public:
  Attempts(std::optional<bool> from_rule, std::optional<bool> esvb) : from_rule_(from_rule), esvb_(esvb) {}

  const TradMecResult& result() const { return result_; }
  // Nothing found yet: the fallbacks go on.
  bool Open() const { return result_.text.empty() && result_.EsRegla == NO; }

  // One attempt on `form`; paldic(0) keeps `form` when it gives a text and
  // is put back otherwise.  Answers whether it gave a text.
  bool Try(std::string form) {
    std::string saved = std::exchange(Pal(), std::move(form));
    result_ = TradMecTrad(NO, from_rule_, esvb_);
    if (!result_.text.empty()) return true;
    Pal() = std::move(saved);
    return false;
  }
  void First() { result_ = TradMecTrad(NO, from_rule_, esvb_); }

  // One attempt on `form` through its doubtful-word row, which writes its
  // choice over the current word; answers whether it did, with the choice
  // as the attempt's text in small letters.  Only a row of one-word
  // renderings, and not for a rule, which reads the dictionary's rows.
  bool TryDoubtful(std::string form) {
    if (from_rule_.value_or(false) || esvb_.value_or(false) || !OneWordDoubtful(form)) return false;
    const long at = host::lspals.ipa;
    const auto written = [at] { return host::lspals.colTx[static_cast<std::size_t>(at)].paltext; };
    const std::string before = written();
    std::string saved = std::exchange(Pal(), std::move(form));
    if (!TrRePalDu() || host::lspals.ipa != at || written() == before) {
      Pal() = std::move(saved);
      return false;
    }
    result_ = {host::LCase(written()), NO};
    return true;
  }

  // The text a fallback composed from the attempt's text.  A rule that asked
  // reads `arralt`: its rows are composed alike, row 0 being the text.
  void Compose(std::string text, const std::function<std::string(const std::string&)>& compose) {
    result_.text = std::move(text);
    if (!from_rule_.value_or(false)) return;
    for (long i = 1; i <= host::UBound(zungl.arralt); ++i) zungl.arralt(i, 0) = compose(zungl.arralt(i, 0));
    zungl.arralt(0, 0) = result_.text;
  }

  static std::string& Pal() { return zungl.paldic(0); }

 private:
  std::optional<bool> from_rule_, esvb_;
  TradMecResult result_;
};

// rápidamente: rápida, whose translation is taken in its feminine singular
// form when the lemma has one, then "ment" (ràpidament).
void MenteFallback(Attempts& a) {
  const std::string& pal = Attempts::Pal();
  if (!pal.ends_with(kMente) || !a.Try(pal.substr(0, pal.size() - kMente.size()))) return;
  std::string text = a.result().text;
  // The form row belongs to this translation only when it holds its text (a
  // translation from the user's tables leaves it elsewhere).
  const zungen::RSet& form = SharedRSet(zungl.rmetaflex, "rmetaflex");
  if (form("Flexio").IntOr() != host::FLX_FSIN && host::Trim(form("Veu").TextOr()) == text) {
    zungen::RSet feminine(zungl.bd_metaflex_IdMetaFlex);
    feminine.Seek({form("IdMeta"), host::FLX_FSIN});
    if (!feminine.noesta) text = host::Trim(feminine("Veu").TextOr());
  }
  a.Compose(text + "ment", [](const std::string& w) { return w + "ment"; });
}

// The Catalan prefix `ca` on the translation `text` of the rest: on the
// word itself, or on the infinitive after the auxiliary of the periphrastic
// past (redimensionó: va + redimensionar, not reva dimensionar).
std::string Prefixed(const std::string& ca, const std::string& text) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos || !host::InListLowered(text.substr(0, space), zuncorr::kPastAuxiliaries))
    return ca + text;
  return text.substr(0, space + 1) + ca + text.substr(space + 1);
}

// exalumno: ex + alumne; the shortest prefix first.  A rest that reads as
// a noun and as a verb form (preprocesados: procesado, processament, or
// procesar, processats) is chosen as the doubtful word it is.
void PrefixFallback(Attempts& a) {
  const std::string form = Attempts::Pal();
  for (std::size_t n = 1; n < form.size() && n <= kLongestPrefix && a.Open(); ++n) {
    const Prefix* prefix = FindPrefix(std::string_view(form).substr(0, n));
    if (prefix == nullptr || (!a.TryDoubtful(form.substr(n)) && !a.Try(form.substr(n)))) continue;
    const std::string ca(prefix->ca);
    a.Compose(Prefixed(ca, a.result().text), [&ca](const std::string& w) { return Prefixed(ca, w); });
  }
}

// A proper noun written in small letters: madrid as Madrid.
void CapitalFallback(Attempts& a) {
  a.Try(host::InitialCapital(Attempts::Pal()));
}

// One vowel's accent toggled, from the last vowel back: perdio as perdió.
void AccentFallback(Attempts& a) {
  const std::string form = Attempts::Pal();
  for (std::size_t i = form.size(); i-- > 0 && a.Open();) {
    const std::size_t v = kAccentPlain.find(form[i]);
    if (v == std::string_view::npos) continue;
    std::string toggled = form;
    toggled[i] = kAccentToggled[v];
    a.Try(std::move(toggled));
  }
}

// 'casa' quoted with apostrophes: translated without them, put back after.
void ApostropheFallback(Attempts& a, const std::string& written) {
  const bool lead = written.starts_with('\'');
  const bool trail = written.size() > (lead ? 1u : 0u) && written.ends_with('\'');
  if (!lead && !trail) return;
  const std::string inner = written.substr(lead ? 1 : 0, written.size() - (lead ? 1 : 0) - (trail ? 1 : 0));
  if (inner.empty() || !a.Try(inner)) return;
  auto quote = [lead, trail](const std::string& w) {
    return std::string(lead ? "'" : "") + w + (trail ? "'" : "");
  };
  a.Compose(quote(a.result().text), quote);
}

// _Abrir, a label with the underscore that marks its access key before the
// word: the word translated, the underscore put back before it (_Obrir).
// A name with an underscore inside it (_open_osfhandle, _http) is found by
// no look-up and stays as written, and so does a letter after an underscore
// (the _x or _y of a name).
// The word's letter case is that of the word after the underscore.
void MnemonicFallback(Attempts& a, const std::string& written) {
  const std::string form = Attempts::Pal();
  if (form.size() < 3 || form[0] != '_' || !a.Try(form.substr(1))) return;
  const int tl = zuncorr::VerMayuscula(std::string_view(written).substr(1));
  auto mark = [tl](const std::string& w) { return "_" + zuncorr::PonMayuscula(w, tl); };
  a.Compose(mark(a.result().text), mark);
}

// A word written with a capital after a small letter inside it
// (AutoRemover, ProxyLogin) is the name of a part of a program, which the
// fallbacks would make into a word out of its pieces (autoremoure).
bool CapitalInside(std::string_view word) {
  auto capital = [](char c) { return host::LCaseChar(c) != c; };
  auto small = [](char c) { return host::UCaseChar(c) != c; };
  for (std::size_t i = 1; i < word.size(); ++i)
    if (capital(word[i]) && small(word[i - 1])) return true;
  return false;
}

// The articles a place name's translation is written with (el Perú, l'Iran,
// els Estats Units).
constexpr std::string_view kNameArticles[] = {"el ", "els ", "l'", "la ", "les "};

// The length of the article `text` opens when it is a name with its
// article, the name in capitals (el Iran, els Estats Units); 0 otherwise.
std::size_t ArticleOfName(const std::string& text) {
  for (std::string_view a : kNameArticles) {
    if (text.size() <= a.size() || !text.starts_with(a)) continue;
    const int letters = zuncorr::VerMayuscula(text.substr(a.size()));
    if (letters == host::TL_PRIMERAMAYUS || letters == host::TL_TODOMAYUS) return a.size();
  }
  return 0;
}

// The word before the cursor is an article or a contraction with one (la
// India, del Perú), which then stands for a name's own.
bool ArticleBefore() {
  const std::string before = host::LCase(zungen::PalabraEnLista(-1));
  return TrEsArtDetVal(before) || before == "l'" || zuncorr::FindContraction(before) != nullptr;
}

// The marks that open a sentence inside the text: a question, an
// exclamation, a quote.
constexpr std::string_view kSentenceOpeners[] = {"\"", "“", "¡", "«", "¿"};
static_assert(std::ranges::is_sorted(kSentenceOpeners));

// The word at the cursor opens its sentence, or its line, or a question,
// an exclamation or a quote.
bool OpensItsSentence() {
  return OpensSentence() || host::LineEndAfter(-1) || host::InList(zungl.paltext(-1), kSentenceOpeners);
}

// The translation in the case of the word written `tipoletra`: a name's
// capital inside a sentence is the name's own, its article stays in small
// letters (vive en Irán: viu a l'Iran; Irán es grande: L'Iran és gran).
// An article the text writes before the name stands for the name's own (en
// la India: a l'Índia, not a la l'Índia).
std::string InTheCaseWritten(const std::string& text, int tipoletra) {
  const std::size_t article = ArticleOfName(text);
  if (article == 0) return zuncorr::PonMayuscula(text, tipoletra);
  if (ArticleBefore()) return text.substr(article);
  if (tipoletra == host::TL_PRIMERAMAYUS && !OpensItsSentence()) return text;
  return zuncorr::PonMayuscula(text, tipoletra);
}

}  // namespace

bool BeyondTheDictionary(std::string_view pal) { return pal.size() > zungen::LongestWord() + kLookUpReach; }

void TradMec(std::optional<bool> LlDesdeRegla, std::optional<bool> esvb) {
  zungl.ls_alt.clear();
  // The word as it stands now: a verb rule of an attempt may move the cursor
  // and refill the windows before it answers.
  const std::string written = zungl.paltext(0);
  const int tipoletra = zungl.infcomplact.tipoletra;
  // A word of a name in English (el Free Software) stays as written.
  if (!LlDesdeRegla.value_or(false) && InForeignRun()) return;
  Attempts a(LlDesdeRegla, esvb);
  a.First();
  const bool retry = !BeyondTheDictionary(Attempts::Pal()) && !CapitalInside(written);
  if (retry && a.Open()) MenteFallback(a);
  if (retry && a.Open()) PrefixFallback(a);
  if (retry && a.Open()) CapitalFallback(a);
  if (retry && a.Open()) AccentFallback(a);
  if (retry && a.Open()) ApostropheFallback(a, written);
  if (retry && a.Open()) MnemonicFallback(a, written);

  if (a.result().EsRegla == SI) return;  // the verb rule has written the word
  if (LlDesdeRegla.value_or(false)) return;
  if (!a.result().text.empty()) {
    zuncorr::ModiPalabra(InTheCaseWritten(a.result().text, tipoletra), host::MODO_MODIFICAR);
    return;
  }
  if (!written.empty() && !host::IsNumeric(written)) ++zungl.npaldesco;
  if (!zungen::PalDescoDetectar(written)) return;
  const zuncorr::PalRec verb = zuncorr::CoVbReconocido("", "", 0);
  const zuncorr::PalRec word = zuncorr::CoPalReconocida(verb.ivb, verb.pvb, verb.tvb);
  if (verb.palrec != host::PALREC_NO || word.palrec != host::PALREC_NO) return;  // Catalan already
  const std::string answer = TrPidePal(written, written);
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(answer, tipoletra), host::MODO_MODIFICAR);
}

}  // namespace zuntrad
