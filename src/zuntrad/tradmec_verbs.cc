// The verb stages of dictionary translation: an infinitive of the source
// forms, a conjugated form, and a verb form with enclitic pronouns.  Each
// offers the verb to the rules chosen by its infinitive, then to the
// rule-class rules and the doubtful-verb rule, and only then translates it
// by its chosen Catalan verb in the same person code.
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zuntrad/accents.h"
#include "zuntrad/be_or_go.h"
#include "zuntrad/acronyms.h"
#include "zuntrad/bindings.h"
#include "zuntrad/dative_groups.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/past_context.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/verb_rules.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::lspals;
using host::zungl;
using zungen::RSet;

constexpr std::string_view kSpanishModels = "vbmodcas";
constexpr std::string_view kSpanishLe = "le";

// The pronoun part of a word written with a pronoun onto it (mirarla) is
// one of the Spanish weak pronouns, so only its last few letters are tried
// as one.
static_assert(std::ranges::is_sorted(kSpanishWeakPronouns));
constexpr std::size_t kLongestEnclitic =
    std::ranges::max(kSpanishWeakPronouns, {}, [](std::string_view p) { return p.size(); }).size();

// Spanish also writes two weak pronouns onto the verb as one word, an
// indirect object or a reflexive and then a direct object (dámelo,
// decírtela, comérnoslos); the verb part of such a word carries a written
// accent that its own form has not (dá, decír).
constexpr auto& kFirstOfTwo = kSpanishFirstOfTwo;
constexpr std::string_view kSecondOfTwo[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kSecondOfTwo));

}  // namespace

std::string_view TwoPronounGroup(std::string_view pal) {
  for (const std::string_view first : kFirstOfTwo)
    for (const std::string_view second : kSecondOfTwo)
      if (pal.size() > first.size() + second.size() && pal.ends_with(second) &&
          pal.substr(0, pal.size() - second.size()).ends_with(first))
        return pal.substr(pal.size() - first.size() - second.size());
  return {};
}

namespace {

// The group after the verb of the pronoun table whose Spanish reading is
// `group` and that fits after `verb`, of the lowest rank `rank` gives it
// (0 the best; below 0 a group left out); "" for none.
template <typename Rank>
std::string BestGroupAfter(std::string_view group, std::string_view verb, Rank rank) {
  const int asked = zuncorr::PronPosition("p", verb);
  RSet rows(zungl.bd_pron_VeuPos);
  rows.MoveFirst();
  std::string best;
  int best_rank = 3;
  for (; !rows.eof && best_rank > 0; rows.MoveNext()) {
    if (rows("VeuMeta").TextOr() != group) continue;
    if (!zuncorr::PronPosFits(asked, static_cast<int>(rows("Pos").IntOr()))) continue;
    const std::string veu(rows("Veu").TextOr());
    if (veu.empty() || (veu[0] != '-' && veu[0] != '\'')) continue;  // a group before the verb
    const int r = rank(veu);
    if (r >= 0 && r < best_rank) {
      best = veu;
      best_rank = r;
    }
  }
  return best;
}

}  // namespace

std::string CatalanGroupAfter(std::string_view group, std::string_view verb) {
  // The first of: a group written with a hyphen and not ending in the neuter
  // ho (the rule of "lo" chooses ho where the verb asks it), one not ending
  // in ho, any; a dative group in the form the options ask for (dásela:
  // dona-la-hi, dona-li-la in Valencian, as se la da: la hi dona, li la
  // dona).
  return DativeGroupAfterVerb(BestGroupAfter(group, verb, [](const std::string& veu) {
    const bool neuter = veu.ends_with("ho");
    return !neuter && veu[0] == '-' ? 0 : !neuter ? 1 : 2;
  }));
}

std::string NeuterGroupAfter(std::string_view group, std::string_view verb) {
  // The groups in ho: one of a single indirect object first (-li-ho, not the
  // reflexive -s'ho nor the plural 'ls-ho, -los-ho), written with a hyphen
  // before one with an apostrophe.
  return BestGroupAfter(group, verb, [](const std::string& veu) {
    if (!veu.ends_with("ho")) return -1;
    const bool other = veu == "-s'ho" || veu.starts_with("'ls") || veu.starts_with("-los");
    return other ? 2 : veu[0] == '-' ? 0 : 1;
  });
}

namespace {

// The two general verb rules; one not yet bound answers NO.
bool RuleClassRule(std::string_view inf, std::string_view per, std::string_view pro) {
  return late.TrReVbRegles.bound() && late.TrReVbRegles(inf, per, pro);
}
bool DoubtfulVerbRule(std::string_view inf, std::string_view per, std::string_view pro) {
  return late.TrRePalDuVb.bound() && late.TrRePalDuVb(inf, per, pro);
}

// The Catalan weak pronoun `catalan` in its shape after the verb form
// `verb` (mirar + la: mirar-la).
std::string AfterVerb(std::string_view catalan, std::string_view verb) {
  return zuncorr::PonPronCorr(catalan, "p", verb);
}

// Places `roriflex` on the infinitive and, when it is a source form,
// `rmetabas` on the first target lemma of its entry.  SI when both are found.
bool SeekVerb(std::string_view infinitive) {
  RSet& forms = OnTable(zungl.roriflex, "roriflex", zungl.bd_oriflex_VeuOri);
  forms.Seek({infinitive});
  if (!Found(forms)) return NO;
  RSet& lemmas = OnTable(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdOri);
  lemmas.Seek({forms.f.At("IdOri")});
  return Found(lemmas);
}

// The Spanish pronoun uno, written where an article would stand, whose
// Catalan (un, una, uns, unes) the word list now holds.
constexpr std::string_view kPronounUno[] = {"una", "unas", "uno", "unos"};
static_assert(std::ranges::is_sorted(kPronounUno));

// The Spanish stressed possessives, which stand for their noun and never
// open a noun phrase (el mío está roto, es tuyo): a verb after one is its
// clause's, as after the pronoun uno.  nuestro and vuestro open one too
// (nuestro coche) and stand for it only after an article (el nuestro).
constexpr std::string_view kStressedPossessives[] = {"mía", "mías", "mío", "míos", "suya", "suyas",
                                                     "suyo", "suyos", "tuya", "tuyas", "tuyo", "tuyos"};
constexpr std::string_view kPossessivesAfterArticle[] = {"nuestra", "nuestras", "nuestro", "nuestros",
                                                         "vuestra", "vuestras", "vuestro", "vuestros"};
constexpr std::string_view kArticlesOfAPossessive[] = {"el", "la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kStressedPossessives) && std::ranges::is_sorted(kPossessivesAfterArticle) &&
              std::ranges::is_sorted(kArticlesOfAPossessive));

// The Spanish word `at` in the word list stands for a noun left out: the
// pronoun uno, a stressed possessive, or nuestro, vuestro after an article.
bool StandsForANoun(long at) {
  if (at < 0) return false;
  const std::string word = host::LCase(lspals.colTx[static_cast<std::size_t>(at)].palori);
  if (std::ranges::binary_search(kPronounUno, word) || std::ranges::binary_search(kStressedPossessives, word))
    return true;
  if (!std::ranges::binary_search(kPossessivesAfterArticle, word) || at < 1) return false;
  // The article may be written as its own word, or put in with the
  // possessive and hold no Spanish word (el nuestro: el nostre).
  for (long k = at - 1; k >= 0 && k >= at - 2; --k) {
    const std::string before = host::LCase(lspals.colTx[static_cast<std::size_t>(k)].palori);
    if (!before.empty()) return std::ranges::binary_search(kArticlesOfAPossessive, before);
  }
  return false;
}

// Whether the word before allows the reading with the person code `pers`:
// a determiner rules out a personal form (el seu id, un id: a noun, not the
// imperative of ir), but the pronoun uno and a possessive that stands for
// its noun take one (uno dice, unos dicen: un diu, uns diuen; el mío está
// roto: el meu està trencat), though no imperative.
bool ReadingAllowed(std::string_view pers) {
  if (zuncorr::ContextoAdmite(pers)) return true;
  if (host::UCase(pers).starts_with(host::VB_IMP) || lspals.ipa < 1) return false;
  return StandsForANoun(lspals.ipa - 1);
}

// The walk over the analyses in `t.vb`, shared by the conjugated and the
// enclitic stage.  For the enclitic stage `pronoun` is the pronoun part and
// `catalan` its Catalan form; the Catalan form, when there is one, follows
// the verb form.
// `two` says that `pronoun` is a group of two Spanish pronouns, whose Catalan
// group is chosen for each verb form.
void WalkAnalyses(DictTranslation& t, VerbPlace place, std::string_view pronoun, std::string_view catalan,
                  bool two = false) {
  for (std::size_t i = 0; i < t.vb.pers.size(); ++i) {
    const std::string pers = t.vb.pers[i];
    if (pers.empty()) break;
    if (place == VerbPlace::kConjugated && !ReadingAllowed(pers)) continue;
    const std::string infinitive = t.vb.raiz[i] + t.vb.terminf[i];
    SeekVerb(infinitive);  // the rules read the verb's rows; whether found is not asked here

    if (CallVerbRule(verb_rules, infinitive, place, pers, pronoun, catalan)) t.RuleWrote(pers);
    if (!t.handled && RuleClassRule(infinitive, pers, pronoun)) t.RuleWrote(pers);
    if (!t.handled && DoubtfulVerbRule(infinitive, pers, pronoun)) t.RuleWrote(pers);
    if (t.EsRegla) break;

    // A rule that answered NO may have moved the record sets: seek again.
    if (!SeekVerb(infinitive)) continue;
    zungl.rmetabas = TrSelecBas(zungl.rmetabas);
    std::string form = TrVozFlex(pers);
    if (place == VerbPlace::kConjugated) {
      t.Found(form);
      if (!form.empty()) ListAlternatives(form, pers, TrVozFlex(host::VB_INF));
    } else {
      // A pronoun with no verb form to lean on is no translation.
      if (two && !form.empty()) {
        std::string group = CatalanGroupAfter(pronoun, form);
        // A plural indirect object after it: dáselas a ellos, dona'ls-les.
        // The rule of -selo writes its group itself onto the verb part.
        if (pronoun.starts_with("se") && pronoun != "selo" && PluralIndirectObjectAfter(1))
          group = PluralDativeGroup(group, form);
        form = group.empty() ? std::string() : form + group;
      } else if (!form.empty() && !catalan.empty()) {
        form += AfterVerb(catalan, form);
      }
      t.Found(form);
      if (!form.empty()) ListAlternatives(form, pers, infinitive);
    }
  }
}

// A reflexive pronoun written onto an imperative names the person spoken
// to: se is usted's or ustedes' (siéntese, siéntense: sentar), te is tú's
// (siéntete: sentir; the tú imperative is written as the third person of
// the present), os vosotros' (sentaos).  The persons each takes after an
// imperative, beside the infinitive and the gerund (sentarse, sintiéndote,
// sentaros), which take every one.
struct ReflexivePersons {
  std::string_view pronoun;
  std::string_view persons[4];
};
constexpr ReflexivePersons kReflexivePersons[] = {
    {"os", {"IMP5"}},
    {"se", {"IMP3", "IMP6", "PRS3", "PRS6"}},
    {"te", {"IMP2", "PRI3"}},
};
static_assert(std::ranges::is_sorted(kReflexivePersons, {}, &ReflexivePersons::pronoun));

// Whether the person `pers` of an imperative takes the lone pronoun
// `pronoun` written onto it.
bool TakesPronoun(std::string_view pers, std::string_view pronoun) {
  const auto row = std::ranges::lower_bound(kReflexivePersons, pronoun, {}, &ReflexivePersons::pronoun);
  if (row == std::end(kReflexivePersons) || row->pronoun != pronoun) return true;
  if (pers == host::VB_INF || pers == host::VB_GER) return true;
  return std::ranges::find(row->persons, pers) != std::end(row->persons);
}

// Spanish writes a weak pronoun onto an infinitive, a gerund or an
// imperative only (hacerlo, mirándola, dime, dígame, hagámoslo), whose
// forms the verb tables may also hold as a present (mira, vamos); a verb
// part read in any other person is no verb with an enclitic (bloqueante is
// no bloquean + te), and a reflexive `pronoun` alone rules out the persons
// it does not go with.  A present stands for the imperative of its own
// verb alone: where another verb reads the form as an imperative and the
// present's verb does not, the present goes (sálelas: salar's command, not
// salir's sale).  The readings of such persons are dropped, the others kept
// in order; false when none is left.
bool KeepEncliticReadings(zuncorr::VbLecturas& vb, std::string_view pronoun = "") {
  const auto as_present = [](std::string_view pers) { return pers == "PRI3" || pers == "PRI4"; };
  const auto takes_enclitic = [pronoun, as_present](std::string_view pers) {
    return (pers == host::VB_INF || pers == host::VB_GER || pers.starts_with(host::VB_IMP) ||
            pers.starts_with("PRS") || as_present(pers)) &&
           TakesPronoun(pers, pronoun);
  };
  const std::size_t n = static_cast<std::size_t>(std::ranges::count_if(vb.pers, [](const std::string& p) {
    return !p.empty();
  }));
  const auto verb_of = [&vb](std::size_t i) { return vb.raiz[i] + vb.terminf[i]; };
  // Some reading of a verb is an enclitic's person other than the present.
  const auto commands = [&](std::size_t i) {
    for (std::size_t j = 0; j < n; ++j)
      if (takes_enclitic(vb.pers[j]) && !as_present(vb.pers[j]) && (i == n || verb_of(j) == verb_of(i))) return true;
    return false;
  };
  const bool another_commands = commands(n);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i) {
    if (!takes_enclitic(vb.pers[i])) continue;
    if (as_present(vb.pers[i]) && another_commands && !commands(i)) continue;
    if (kept != i) vb.CopyReading(kept, vb, i);
    ++kept;
  }
  for (std::size_t i = kept; i < vb.pers.size(); ++i) {
    vb.modelo[i] = 0;
    vb.pers[i].clear();
    vb.terminf[i].clear();
  }
  return kept > 0;
}

}  // namespace

void InfinitiveBranch(DictTranslation& t) {
  // The stored source form, read again for each rule: a rule may move it.
  auto infinitive = [] { return std::string(SharedRSet(zungl.roriflex, "roriflex")("VeuOri").TextOr()); };
  const std::string_view inf_code = host::VB_INF;
  if (CallVerbRule(verb_rules, infinitive(), VerbPlace::kInfinitive, inf_code)) {
    t.RuleWrote(inf_code);
    return;
  }
  if (RuleClassRule(infinitive(), inf_code, "")) {
    t.RuleWrote(inf_code);
    return;
  }
  if (DoubtfulVerbRule(infinitive(), inf_code, "")) t.RuleWrote(inf_code);
}

// The marks that end the sentence before the cursor's.
constexpr std::string_view kSentenceMarks[] = {"!", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kSentenceMarks));

// The Catalan adverbs that, opening a sentence, go on with the story of the
// sentence before: mientras tanto, compramos pan is mentrestant, vam comprar
// pa after a sentence set in the past.
constexpr std::string_view kNarrativeNext[] = {"aleshores", "després", "finalment", "llavors", "mentrestant"};
static_assert(std::ranges::is_sorted(kNarrativeNext));

// Whether the sentence that ends with the full stop at `mark`, on the same
// line, goes on in the sentence after it: that one opens with an adverb of
// kNarrativeNext, and is the cursor's.
bool GoesOnFrom(long mark) {
  if (lspals.colTx[static_cast<std::size_t>(mark)].paltext != "." || mark + 1 >= lspals.ipa) return false;
  if (host::LineEndAfter(mark - lspals.ipa)) return false;
  const std::string first = host::LCase(lspals.colTx[static_cast<std::size_t>(mark + 1)].paltext);
  return std::ranges::binary_search(kNarrativeNext, std::string_view(first));
}

// The marks after which the sentence or the clause of the cursor may go on
// with the story of the one before: a full stop, and a semicolon, which
// joins the two more closely still.
constexpr std::string_view kStoryMarks[] = {".", ";"};
static_assert(std::ranges::is_sorted(kStoryMarks));

// Whether the sentence that ends with the full stop or the semicolon at
// `mark`, on the same line, tells the story the cursor's sentence goes on
// with: the cursor's names no present time and holds no verb that only
// reads as a present (se escapó el perro. Lo buscamos por todo el barrio: el
// vam buscar; todo quedó en silencio; nos miramos: ens vam mirar; not ayer
// comimos. Hoy no encontramos nada).
bool StoryGoesOnFrom(long mark) {
  if (!host::InList(lspals.colTx[static_cast<std::size_t>(mark)].paltext, kStoryMarks) || mark >= lspals.ipa)
    return false;
  if (host::LineEndAfter(mark - lspals.ipa)) return false;
  return !PresentSentenceFrom(mark + 1);
}

// The Spanish adverbs of now that set the clause they stand in in the
// present, whatever the past before them in the sentence (nos peleábamos de
// pequeñas, pero ahora nos llevamos bien: ara ens portem bé).
constexpr std::string_view kNow[] = {"actualmente", "ahora"};
static_assert(std::ranges::is_sorted(kNow));

// The word of the list at `k` is an auxiliary of the periphrastic past that
// the translation put in before the infinitive of a Spanish simple past, a
// word of its own with no source word (mi hermano vino a vernos y
// charlamos: va venir ... i vam xerrar), whatever noun the Spanish past
// also spells (vino).
bool PastAuxiliaryPutInAt(long k) {
  const auto n = static_cast<long>(lspals.colTx.size());
  if (k + 1 >= n) return false;
  const zunfr::infopal& word = lspals.colTx[static_cast<std::size_t>(k)];
  return word.palori.empty() && IsPastAuxiliary(host::LCase(word.paltext)) &&
         !lspals.colTx[static_cast<std::size_t>(k + 1)].palori.empty();
}

// How many words a short exclamation between two sentences of a story may
// hold between its marks (¡Qué susto!).
constexpr long kShortExclamation = 4;

// Where the "qué" stands that opens the short exclamation of no verb form
// that ends with the "!" at `mark`, on the line (se apagó la luz. ¡Qué
// susto! Nos miramos): a cry of the story that tells no time of its own; 0
// where the words before the mark are none.
long OpeningOfAShortExclamation(long mark) {
  if (lspals.colTx[static_cast<std::size_t>(mark)].paltext != "!") return 0;
  for (long k = mark - 1; k > 0 && k >= mark - kShortExclamation; --k) {
    if (host::LineEndAfter(k - lspals.ipa)) return 0;
    const std::string source = host::LCase(lspals.colTx[static_cast<std::size_t>(k)].palori);
    if (source == "qué") return k;
    if (source.empty()) return 0;
    zuncorr::VbLecturas readings;
    if (zuncorr::CoAnalizaVb("vbmodcas", source, readings) == host::SI) return 0;
  }
  return 0;
}

bool PastSentence() {
  bool went_on = false;  // the sentence before the cursor's is read too
  for (long k = lspals.ipa - 1; k >= 0; --k) {
    const auto at = static_cast<std::size_t>(k);
    const std::string word = host::LCase(lspals.colTx[at].paltext);
    if (!went_on && std::ranges::binary_search(kNow, host::LCase(lspals.colTx[at].palori))) return false;
    // A short exclamation of the story is passed over, to the full stop
    // before it, for the cursor's sentence that names no present.
    if (const long opening = went_on ? 0 : OpeningOfAShortExclamation(k); opening > 0) {
      if (PresentSentenceFrom(k + 1)) return false;
      k = opening - 1;
      if (k > 0 && lspals.colTx[static_cast<std::size_t>(k)].palori == "¡") --k;
      if (lspals.colTx[static_cast<std::size_t>(k)].paltext != "." || host::LineEndAfter(k - lspals.ipa))
        return false;
      while (k > 0 && lspals.colTx[static_cast<std::size_t>(k - 1)].paltext == ".") --k;
      went_on = true;
      continue;
    }
    if (std::ranges::binary_search(kSentenceMarks, std::string_view(word))) {
      if (went_on || (!GoesOnFrom(k) && !StoryGoesOnFrom(k))) return false;
      went_on = true;
      // the points of an ellipsis are one mark (se escapó el perro... Lo
      // buscamos: el vam buscar)
      while (k > 0 && lspals.colTx[static_cast<std::size_t>(k - 1)].paltext == "." &&
             !host::LineEndAfter(k - 1 - lspals.ipa))
        --k;
      continue;
    }
    if (CatalanPastMarker(word) || PastTimeAt(k, true) || AgoTimeAt(k) || YearAt(k) || PastAuxiliaryPutInAt(k))
      return true;
    // A past of the source text before the cursor, whatever its Catalan
    // (estaba: estava, no marker of its own; anoche: anit).
    const std::string source = host::LCase(lspals.colTx[at].palori);
    if (SpanishPastWord(source) || PastOnly(source)) return true;
  }
  return false;
}

// In a sentence set in the past, a first person plural that reads as the
// present and as the simple past of one verb (encontramos, salimos) is the
// past: ayer fuimos y no encontramos nada, ahir vam anar i no vam trobar
// res; cuando llegamos a casa, comimos: quan vam arribar a casa, vam menjar.
// The simple past's reading is moved before the present's.  The words after
// the cursor are read only for such a form.  llevamos before a span of time
// counts it up to now, whatever the sentence before tells (nos dio pena,
// porque llevamos veinte años comprando allí: perquè portem vint anys).
// After an adverb of a habit it stays the present where the sentence names
// no past time (me la enseñó mi madre y siempre la preparamos: sempre la
// preparem).
constexpr std::string_view kLlevar = "llevar";

void PastBeforePresent(zuncorr::VbLecturas& vb) {
  std::size_t n = 0;
  while (n < vb.pers.size() && !vb.pers[n].empty()) ++n;
  const auto infinitive = [&](std::size_t i) { return vb.raiz[i] + vb.terminf[i]; };
  for (std::size_t past = 0; past < n; ++past) {
    if (host::UCase(vb.pers[past]) != "PPS4") continue;
    for (std::size_t present = 0; present < past; ++present) {
      if (host::UCase(vb.pers[present]) != "PRI4" || infinitive(present) != infinitive(past)) continue;
      if (!PastSentence() && !PastAhead()) return;
      if (HabitNowAtCursor()) return;
      if (infinitive(past) == kLlevar && SpanOfTimeAfter(lspals.ipa)) return;
      const zuncorr::VbLecturas was = vb;
      vb.CopyReading(present, was, past);
      for (std::size_t i = present + 1; i <= past; ++i) vb.CopyReading(i, was, i - 1);
      return;
    }
  }
}

bool ReadsAsTheSimplePast(std::string_view spanish) {
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(kSpanishModels, spanish, vb) != SI || host::UCase(vb.pers[0]) != "PRI4") return false;
  PastBeforePresent(vb);
  return host::UCase(vb.pers[0]) == "PPS4";
}

namespace {

// Spanish verbs whose forms are also the forms of a far commoner verb (vengo,
// venga, vengan: venir before vengar; miento: mentir before mentar;
// podamos: poder's subjunctive before podar's present; vendamos: vender
// before vendar; entraba, entraban: entrar's imperfect before the present
// of entrabar, to hinder): their readings come after the other verb's.
constexpr std::string_view kRareVerbs[] = {"entrabar", "mentar", "podar", "vendar", "vengar"};
static_assert(std::ranges::is_sorted(kRareVerbs));

// The readings of the verbs of kRareVerbs are moved after the others, each
// group in its order.
void RareVerbsLast(zuncorr::VbLecturas& vb) {
  std::size_t n = 0;
  while (n < vb.pers.size() && !vb.pers[n].empty()) ++n;
  const zuncorr::VbLecturas was = vb;
  const auto rare = [&](std::size_t i) {
    return std::ranges::binary_search(kRareVerbs, std::string_view(was.raiz[i] + was.terminf[i]));
  };
  std::size_t to = 0;
  for (const bool rare_pass : {false, true})
    for (std::size_t i = 0; i < n; ++i)
      if (rare(i) == rare_pass) vb.CopyReading(to++, was, i);
}

// Spanish verbs whose forms also spell a common verb form with an enclitic
// pronoun: verse is ver + se next to the subjunctive of versar, to deal
// with; detente is the command detén + te (stop) next to the subjunctive of
// detentar, to hold.  Where the word is that form and a pronoun, the form
// is taken, by the enclitic stage; a command only where it opens its
// clause (el que detente el poder keeps detentar).
struct BehindEnclitic {
  std::string_view verb, form;  // the form as written before the pronoun
  bool command = false;
};
constexpr BehindEnclitic kBehindEnclitics[] = {{"detentar", "deten", true}, {"versar", "ver"}};
static_assert(std::ranges::is_sorted(kBehindEnclitics, {}, &BehindEnclitic::verb));

// The word before the cursor's on its line is no word (none, or a mark: ¡,
// —, a comma).
bool OpensClause() {
  if (lspals.ipa < 1 || host::LineEndAfter(-1)) return true;
  return std::ranges::none_of(zungl.paltext(-1), host::IsLetter);
}

// Every reading of `vb` is of one verb of kBehindEnclitics, and `pal`, the
// word as written, is its form followed by an enclitic pronoun (verse;
// not the verse a fallback cuts from reverse, a word of its own).
bool FormWithPronounFirst(const zuncorr::VbLecturas& vb, std::string_view pal) {
  if (vb.pers[0].empty() || host::LCase(zungl.paltext(0)) != pal) return false;
  const std::string verb = vb.raiz[0] + vb.terminf[0];
  const auto row = std::ranges::lower_bound(kBehindEnclitics, verb, {}, &BehindEnclitic::verb);
  if (row == std::end(kBehindEnclitics) || row->verb != verb) return false;
  if (row->command && !OpensClause()) return false;
  for (std::size_t i = 1; i < vb.pers.size() && !vb.pers[i].empty(); ++i)
    if (vb.raiz[i] + vb.terminf[i] != verb) return false;
  if (!pal.starts_with(row->form)) return false;
  return host::InList(pal.substr(row->form.size()), kSpanishWeakPronouns);
}

}  // namespace

void ConjugatedVerbStage(DictTranslation& t, std::string_view pal) {
  // An acronym is no verb form whatever its letters spell (ID, not id of ir).
  if (ReadsAsAcronym()) return;
  if (zuncorr::CoAnalizaVb(kSpanishModels, pal, t.vb) != SI) return;
  if (FormWithPronounFirst(t.vb, pal)) return;
  RareVerbsLast(t.vb);
  BeBeforeGo(t.vb);
  PastBeforePresent(t.vb);
  WalkAnalyses(t, VerbPlace::kConjugated, "", "");
}

bool VerbRuleReading() {
  const std::string pal = zungl.paldic(0);  // a copy: a rule refills the window
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(kSpanishModels, pal, vb) != SI) return NO;
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i) {
    const std::string infinitive = vb.raiz[i] + vb.terminf[i];
    SeekVerb(infinitive);  // a rule reads the verb's rows
    if (CallVerbRule(verb_rules, infinitive, VerbPlace::kConjugated, vb.pers[i])) return SI;
  }
  return NO;
}

bool SeekPronounForm(const std::string& pronoun) {
  RSet& forms = OnTable(zungl.roriflex, "roriflex", zungl.bd_oriflex_VeuOri);
  forms.Seek({pronoun});
  if (!Found(forms)) return false;
  RSet& lemmas = OnTable(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdOri);
  while (!forms.eof && forms("VeuOri").TextOr() == pronoun) {
    lemmas.Seek({forms.f.At("IdOri")});
    const int word_class = static_cast<int>(lemmas("Part").IntOr()) & 255;
    if (Found(lemmas) && (word_class == host::PART_PRON || word_class == host::PART_DET)) return true;
    forms.MoveNext();
  }
  return false;
}

std::string CatalanOfEnclitic(std::string_view verb, std::string_view pronoun) {
  if (!SeekPronounForm(std::string(pronoun))) return "";
  const std::string catalan = TrVozFlex("");
  // Spanish le for a person the Catalan verb takes as its direct object is
  // el, as before the verb (verle: veure'l, like le vi: el vaig veure).
  // On haber before a participle, le is the participle's object (sin
  // haberle visto: sense haver-lo vist).
  if (pronoun == kSpanishLe) {
    const std::string plain = TrQuitaAcentos(verb);
    const bool perfect = plain == "haber" && !host::LineEndAfter(0) &&
                         TrVerTipoVbCas(zungl.paldic(1), 0, host::VB_PRT, "", "", host::SI, 0, 0,
                                        host::TIPOVB_NORMAL) == host::SI;
    // A woman doubled after it is la (avisarle a la vecina: avisar-la).
    if (perfect ? LeIsDirectObjectOf(zungl.paldic(1), zungl.paldic(2))
                : LeIsDirectObjectOf(plain, zungl.paldic(1), zungl.paldic(2), host::LCase(zungen::PalabraEnLista(3))))
      return WomanDoubledAt(perfect ? 2 : 1) ? "la" : "el";
  }
  // la, las, los of a noun whose translation is of the other gender take
  // its gender (los datos ... serializarlos: les dades ... serialitzar-les).
  if (const std::string_view turned = TurnedObjectPronoun(pronoun); !turned.empty()) return std::string(turned);
  return catalan;
}

namespace {

// dámelo: dá + me + lo, the verb part read as written or without its accent.
bool TwoPronounStage(DictTranslation& t, std::string_view pal) {
  for (const std::string_view first : kFirstOfTwo) {
    for (const std::string_view second : kSecondOfTwo) {
      const std::string group = std::string(first) + std::string(second);
      if (pal.size() <= group.size() || !pal.ends_with(group)) continue;
      const std::string verb(pal.substr(0, pal.size() - group.size()));
      bool analysed = zuncorr::CoAnalizaVb(kSpanishModels, verb, t.vb) == SI;
      const std::string plain = TrQuitaAcentos(verb);
      if (!analysed && plain != verb) analysed = zuncorr::CoAnalizaVb(kSpanishModels, plain, t.vb) == SI;
      // Before se and nos the first person plural drops its s: digámoselo.
      if (!analysed && (first == "se" || first == "nos"))
        analysed = zuncorr::CoAnalizaVb(kSpanishModels, plain + "s", t.vb) == SI;
      if (!analysed || !KeepEncliticReadings(t.vb)) continue;
      // The verb rules are given the group as it stands after a consonant.
      WalkAnalyses(t, VerbPlace::kEnclitic, group, CatalanGroupAfter(group, "r"), true);
      return true;
    }
  }
  return false;
}

}  // namespace

void EncliticStage(DictTranslation& t, std::string_view pal) {
  if (t.handled) return;
  for (std::size_t k = pal.size() > kLongestEnclitic ? pal.size() - kLongestEnclitic : 1; k < pal.size(); ++k) {
    const std::string verb(pal.substr(0, k));
    const std::string pronoun(pal.substr(k));
    if (!SeekPronounForm(pronoun)) continue;
    const std::string catalan = CatalanOfEnclitic(verb, pronoun);

    bool analysed = zuncorr::CoAnalizaVb(kSpanishModels, verb, t.vb) == SI;
    if (!analysed) {
      const std::string plain = TrQuitaAcentos(verb);  // mirándola: mirando
      if (plain != verb) analysed = zuncorr::CoAnalizaVb(kSpanishModels, plain, t.vb) == SI;
      // The accent belongs to a verb with two pronouns when one reads so:
      // cómetelo is come + te + lo, not comete + lo.
      if (analysed && TwoPronounStage(t, pal)) return;
      if (analysed) analysed = zuncorr::CoAnalizaVb(kSpanishModels, plain, t.vb) == SI;
    }
    // The command of tú of the compounds of tener and venir drops its
    // written accent before the pronoun: detente is detén + te.
    if (!analysed && verb.ends_with("en"))
      analysed = zuncorr::CoAnalizaVb(kSpanishModels, verb.substr(0, verb.size() - 2) + "én", t.vb) == SI;
    // Before "nos" the first person plural drops its "s": miremos + nos.
    if (!analysed && pronoun == "nos")
      analysed = zuncorr::CoAnalizaVb(kSpanishModels, verb + "s", t.vb) == SI;
    // Before "os" the imperative of vosotros drops its "d" (sentad + os:
    // sentaos), and the verb part then reads as another person (senta).
    if (pronoun == "os" && (!analysed || !KeepEncliticReadings(t.vb, pronoun)))
      analysed = zuncorr::CoAnalizaVb(kSpanishModels, TrQuitaAcentos(verb) + "d", t.vb) == SI;
    if (!analysed || !KeepEncliticReadings(t.vb, pronoun)) continue;
    // Only the first cut whose verb part analyses is used.
    WalkAnalyses(t, VerbPlace::kEnclitic, pronoun, catalan);
    return;
  }
  TwoPronounStage(t, pal);
}

}  // namespace zuntrad
