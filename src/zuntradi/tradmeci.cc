// Word translation with fallbacks, Catalan to Spanish: the dictionary
// translation of the current word, retried on other forms of its
// dictionary form, written in the word's letter case; a word nothing
// translates is counted and may be put to the user.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zuntrad/prompt.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/tradmec.h"
#include "zuntradi/elision.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/prefixes.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/tradmeci.h"
#include "zuntradi/tradmeci_stages.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The vowels whose accent one attempt adds or takes off, and what each
// becomes.  è, ó, ï and ü stay as they are: Spanish writes neither the
// grave accent nor the diaeresis on i.
constexpr std::string_view kAccentFrom = "aeiouàéíòú";
constexpr std::string_view kAccentTo = "àéíòúaeiou";
static_assert(kAccentFrom.size() == kAccentTo.size());

// Spoken forms of the strong pronouns, which the dictionary lacks, and the
// pronoun each stands for (noltros ho vam veure: nosotros lo vimos;
// vosatres sabeu: vosotros sabéis).
struct SpokenForm {
  std::string_view spoken, standard;
};
constexpr SpokenForm kSpokenForms[] = {{"noltros", "nosaltres"}, {"nosatros", "nosaltres"}, {"voltros", "vosaltres"},
                                       {"vosatres", "vosaltres"}, {"vosatros", "vosaltres"}};
static_assert(std::ranges::is_sorted(kSpokenForms, {}, &SpokenForm::spoken));

constexpr std::string_view kMent = "ment";
constexpr std::string_view kMente = "mente";

// The attempts of one call of TradMeci on the dictionary form in paldic(0).
class Attempts {
 public:
  Attempts(bool from_rule, bool esvb) : from_rule_(from_rule), esvb_(esvb) {}

  const TradMecTradiResult& result() const { return result_; }
  // Nothing found yet: the fallbacks go on.
  bool Open() const { return result_.text.empty() && result_.EsRegla == NO; }
  // zuntrad's hyphen or point translation has written the word.
  bool others_wrote() const { return others_wrote_; }

  // The first look-up, the only one that may hand the word to the hyphen and
  // point translation.
  void First() {
    const LookUp l = TradMecTradiLookUp(from_rule_, esvb_, true);
    result_ = l.result;
    others_wrote_ = l.wrote;
  }
  // One attempt on `form`; paldic(0) keeps `form` when it gives a text and
  // is put back otherwise.  Answers whether it gave a text.
  bool Try(std::string form) {
    std::string saved = std::exchange(Pal(), std::move(form));
    result_ = TradMecTradiLookUp(from_rule_, esvb_, false).result;
    if (!result_.text.empty()) return true;
    Pal() = std::move(saved);
    return false;
  }

  // The text a fallback composed from the attempt's text.  A rule that asked
  // reads `arralt`: its rows are composed alike, row 0 being the text.
  void Compose(std::string text, const std::function<std::string(const std::string&)>& compose) {
    result_.text = std::move(text);
    if (!from_rule_) return;
    for (long i = 1; i <= host::UBound(zungl.arralt); ++i) zungl.arralt(i, 0) = compose(zungl.arralt(i, 0));
    zungl.arralt(0, 0) = result_.text;
  }

  static std::string& Pal() { return zungl.paldic(0); }

 private:
  bool from_rule_, esvb_;
  bool others_wrote_ = false;
  TradMecTradiResult result_;
};

// Spoken words that the dictionary lacks and that stand for a standard one
// where they open the sentence or follow its comma: pos, the Valencian
// doncs (Pos no ho sé: Pues no lo sé; Bé, pos ja veurem: Bien, pues ya
// veremos), elsewhere the Balearic first person of posar, which the verb
// readings take after jo or a weak pronoun (jo pos la taula: yo pongo).
constexpr SpokenForm kSpokenOpeners[] = {{"pos", "doncs"}};
static_assert(std::ranges::is_sorted(kSpokenOpeners, {}, &SpokenForm::spoken));

// noltros: nosaltres, the pronoun it stands for; an opening pos: doncs.
void SpokenFallback(Attempts& a) {
  const std::string lower = host::LCase(Attempts::Pal());
  const auto it = std::ranges::lower_bound(kSpokenForms, lower, {}, &SpokenForm::spoken);
  if (it != std::end(kSpokenForms) && it->spoken == lower) {
    a.Try(std::string(it->standard));
    return;
  }
  const auto opener = std::ranges::lower_bound(kSpokenOpeners, lower, {}, &SpokenForm::spoken);
  if (opener != std::end(kSpokenOpeners) && opener->spoken == lower &&
      (OpensSentence() || zungl.paltext(-1) == ","))
    a.Try(std::string(opener->standard));
}

// ràpidament: ràpida, whose translation is taken in the feminine singular
// when its lemma has one (rápida), then "mente".  A stem that reads as a
// verb form and as no adjective makes a noun (agafament, the taking: not
// "cogemente").
bool VerbFormOnly(const std::string& stem) { return CatalanVerb(stem).verb && !HasAdjectiveReading(stem); }

void AdverbFallback(Attempts& a) {
  const std::string& pal = Attempts::Pal();
  if (pal.size() < kMent.size() || !pal.ends_with(kMent)) return;
  const std::string stem = pal.substr(0, pal.size() - kMent.size());
  // A failed attempt puts the whole word back.
  if (VerbFormOnly(stem) || !a.Try(stem)) return;
  std::string text = a.result().text;
  // The form row belongs to this translation only when it holds its text (a
  // translation from the user's tables, a pronoun or a kept name leaves it
  // elsewhere): then the adverb is built on the translation itself.
  const zungen::RSet& form = zuntrad::SharedRSet(zungl.rmetaflex, "rmetaflex");
  if (!form.eof && host::Trim(form("Veu").TextOr()) == text && form("Flexio").IntOr() != host::FLX_FSIN) {
    zungen::RSet feminine(zungl.bd_metaflex_IdMetaFlex);
    feminine.Seek({form("IdMeta"), host::FLX_FSIN});
    if (!feminine.noesta) text = host::Trim(feminine("Veu").TextOr());
  }
  a.Compose(text + std::string(kMente), [](const std::string& w) { return w + std::string(kMente); });
}

// exministre: ex + ministro; the shortest prefix first (ex before extra).
// The translation of the rest is joined in small letters, since the letter
// case of the word goes over the whole joined word when it is written (a
// verb form comes back in the case of the word: Recantem, ReCantamos).
void PrefixFallback(Attempts& a) {
  const std::string form = Attempts::Pal();
  for (std::size_t n = 1; n <= form.size() && n <= kLongestTriPrefix && a.Open(); ++n) {
    const TriPrefix* prefix = FindTriPrefix(std::string_view(form).substr(0, n));
    if (prefix == nullptr || !a.Try(form.substr(n))) continue;
    const std::string es(prefix->spanish);
    const auto join = [&es](const std::string& w) { return es + host::LCase(w); };
    a.Compose(join(a.result().text), join);
  }
}

// The word in small letters with a capital initial (girona: Girona).
std::string WithCapital(std::string_view form) {
  std::string capital = host::LCase(form);
  if (!capital.empty()) capital.front() = host::UCaseChar(capital.front());
  return capital;
}

// A proper noun written in small letters: girona as Girona.
void CapitalFallback(Attempts& a) {
  const std::string& form = Attempts::Pal();
  if (std::string capital = WithCapital(form); capital != form) a.Try(std::move(capital));
}

// A place name written in small letters (europa): sought as the name
// before it is cut into a prefix and a word (euro and pa: europan).
void PlaceNameFallback(Attempts& a) {
  const std::string& form = Attempts::Pal();
  std::string capital = WithCapital(form);
  if (capital != form && (CatalanClass(capital) & 255) == host::PART_TOP) a.Try(std::move(capital));
}

// One vowel's accent added or taken off, from the last letter back: cafe
// as café, perdò as perdo.
void AccentFallback(Attempts& a) {
  const std::string form = Attempts::Pal();
  for (std::size_t i = form.size(); i-- > 0 && a.Open();) {
    const std::size_t v = kAccentFrom.find(form[i]);
    if (v == std::string_view::npos) continue;  // the same form again would find nothing again
    std::string changed = form;
    changed[i] = kAccentTo[v];
    a.Try(std::move(changed));
  }
}

// 'casa' quoted with apostrophes: translated without them, put back after.
void ApostropheFallback(Attempts& a, const std::string& written) {
  const bool lead = written.starts_with('\'');
  const std::string rest = lead ? written.substr(1) : written;
  const bool trail = rest.ends_with('\'');
  if (!lead && !written.ends_with('\'')) return;
  const std::string inner = trail ? rest.substr(0, rest.size() - 1) : rest;
  if (inner.empty() || !a.Try(inner)) return;
  auto quote = [lead, trail](const std::string& w) {
    return std::string(lead ? "'" : "") + w + (trail ? "'" : "");
  };
  a.Compose(quote(a.result().text), quote);
}

// Writes `text` over the current word: a text of one word in the word's
// letter case; one of several (it becomes several words) as it is, but
// with the word's capital or capitals (Dels nens: De los niños), so that a
// capital the text has of its own stays where the word is in small letters.
void Write(const std::string& text, int tipoletra) {
  const bool one_word = text.find(' ') == std::string::npos;
  const bool capitals = tipoletra == host::TL_PRIMERAMAYUS || tipoletra == host::TL_TODOMAYUS;
  zuncorr::ModiPalabra(one_word || capitals ? zuncorr::PonMayuscula(text, tipoletra) : text, host::MODO_MODIFICAR);
}

}  // namespace

void TradMeci(std::optional<bool> LlDesdeRegla, std::optional<bool> esvb) {
  zungl.ls_alt.clear();
  const bool from_rule = LlDesdeRegla.value_or(false);
  // The word as it stands now: a verb rule of an attempt may move the cursor
  // and refill the windows before it answers.
  const std::string written = zungl.paltext(0);
  const int tipoletra = zungl.infcomplact.tipoletra;
  Attempts a(from_rule, esvb.value_or(false));
  a.First();
  if (a.others_wrote()) return;  // the hyphen or point translation has written the word
  const bool retry = !zuntrad::BeyondTheDictionary(Attempts::Pal());
  // A word written with its capital that the dictionary holds only so is a
  // name, sought so before it is cut into a prefix and a word (Europa:
  // Europa, not euro and pa, Europan).
  const bool capital = tipoletra == host::TL_PRIMERAMAYUS;
  if (retry && a.Open()) SpokenFallback(a);
  if (retry && capital && a.Open()) CapitalFallback(a);
  if (retry && a.Open()) AdverbFallback(a);
  if (retry && !capital && a.Open()) PlaceNameFallback(a);
  if (retry && a.Open()) PrefixFallback(a);
  if (retry && !capital && a.Open()) CapitalFallback(a);
  if (retry && a.Open()) AccentFallback(a);
  if (retry && a.Open()) ApostropheFallback(a, written);
  if (a.result().EsRegla == SI) return;  // the verb rule has written the word

  std::string text = a.result().text;
  const Elided elided = TriApostrofe(written, "", "", "");
  if (!elided.ApoIzq.empty() && !text.empty())
    text = zuncorr::PonMayuscula(elided.ApoIzq, ElidedCase(written, zungl.paltext(1), zungl.paltext(-1))) + " " +
           zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(elided.PalSinApo));
  if (from_rule) return;
  if (!text.empty()) {
    Write(text, tipoletra);
    return;
  }
  if (!written.empty() && !host::IsNumeric(written)) ++zungl.npaldesco;
  if (!zungen::PalDescoDetectar(written)) return;
  const std::string answer = zuntrad::TrPidePal(written, written);
  if (host::Trim(answer).empty()) return;  // dismissed: the word stays as written
  Write(answer, tipoletra);
}

}  // namespace zuntradi
