// The verb rule for dar in its idioms.  Some are replaced as whole phrases
// by one Catalan verb (dar al traste con: desbaratar; se dio cuenta: es va
// adonar); in the others dar becomes fer, pegar or adonar and the words of
// the idiom are written in Catalan after it (dar asco: fer fàstic; dar un
// paseo: fer un passeig; dar el sol: pegar el sol).  Any other use of dar is
// left to the dictionary (donar).
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rset.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// --- phrases replaced whole ---

// dar + the words after it, replaced by one conjugated verb.  `third` is
// compared in lower case; "" matches any word.
struct WholePhrase {
  std::string_view next, second, third;
  int last;   // offset of the phrase's last word from dar
  int words;  // words of the phrase, dar included
  std::string_view verb;
};
constexpr WholePhrase kWholePhrases[] = {
    {"al", "traste", "con", 3, 4, "desbaratar"},
    {"cumplimiento", "", "", 1, 2, "complir"},
    {"traslado", "", "", 1, 2, "traslladar"},
};

// Weak pronouns before dar cuenta, Catalan as the first pass wrote them and
// Spanish as it may have left them: me di cuenta -> em vaig adonar.
constexpr std::string_view kCuentaPronouns[] = {"em", "ens", "es", "et", "m'", "me", "nos",
                                                "os", "s'", "se", "t'", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kCuentaPronouns));
// The same for the "cuenta" of the idiom table (me he dado cuenta).
constexpr std::string_view kOwnCuentaPronouns[] = {"em", "es", "et", "m'", "me", "s'", "se", "t'", "te"};
static_assert(std::ranges::is_sorted(kOwnCuentaPronouns));
constexpr std::string_view kDe[] = {"de", "del"};
static_assert(std::ranges::is_sorted(kDe));

// --- the idiom table ---

// dar + one noun: the Catalan verb and the noun's Catalan word (`valencian`
// where the Valencian forms use another).
struct NounIdiom {
  std::string_view noun, verb, word, valencian = {};
};
constexpr NounIdiom kNounIdioms[] = {
    {"aprensión", "fer", "aprensió"}, {"asco", "fer", "fàstic"},     {"calor", "fer", "calor"},
    {"celos", "fer", "gelosia"},      {"clase", "fer", "classe"},    {"envidia", "fer", "enveja"},
    {"frío", "fer", "fred"},          {"hambre", "fer", "fam"},      {"limosna", "fer", "almoina"},
    {"lástima", "fer", "llàstima"},   {"masajes", "fer", "massatges"}, {"miedo", "fer", "por"},
    {"pena", "fer", "pena"},          {"pánico", "fer", "pànic"},    {"rabia", "fer", "ràbia"},
    {"risa", "fer", "riure"},
    {"saltos", "fer", "salts", "bots"}, {"sed", "fer", "set"},       {"sueño", "fer", "son"},
    {"vergüenza", "fer", "vergonya"},
};
static_assert(std::ranges::is_sorted(kNounIdioms, {}, &NounIdiom::noun));

// dar + a phrase of two to four words: the Catalan verb and the words
// written over the phrase's, in order; `drop_first` removes the phrase's
// first word (dar que hablar: fer parlar).
struct PhraseIdiom {
  std::string_view phrase, verb;
  std::array<std::string_view, 4> words;
  bool drop_first = false;
};
constexpr PhraseIdiom kPhraseIdioms[] = {
    {"el aire", "pegar", {"el", "aire"}},
    {"el sol", "pegar", {"el", "sol"}},
    {"el viento", "pegar", {"el", "vent"}},
    {"en el blanco", "fer", {"en", "el", "blanc"}},
    {"la impresión", "fer", {"la", "impressió"}},
    {"la sensación", "fer", {"la", "sensació"}},
    {"la señal", "fer", {"el", "senyal"}},
    {"mala espina", "fer", {"mala", "espina"}},
    {"marcha atrás", "fer", {"marxa", "enrere"}},
    {"que hablar", "fer", {"parlar"}, true},
    {"que pensar", "fer", {"pensar"}, true},
    {"un abrazo", "fer", {"una", "abraçada"}},
    {"un beso", "fer", {"un", "petó"}},
    {"un dolor", "pegar", {"un", "dolor"}},
    {"un espectáculo", "fer", {"un", "espectacle"}},
    {"un grito", "fer", {"un", "crit"}},
    {"un masaje", "fer", {"un", "massatge"}},
    {"un mitin", "fer", {"un", "míting"}},
    {"un mordisco", "fer", {"un", "mos"}},
    {"un paseo", "fer", {"un", "passeig"}},
    {"un paso", "fer", {"un", "pas"}},
    {"un paso en falso", "fer", {"un", "pas", "en", "fals"}},
    {"un salto", "fer", {"un", "salt"}},
    {"un silbido", "fer", {"un", "xiulit"}},
    {"un suspiro", "fer", {"un", "sospir"}},
    {"una batida", "fer", {"una", "batuda"}},
    {"una conferencia", "fer", {"una", "conferència"}},
    {"una patinada", "fer", {"una", "patinada"}},
    {"una película", "fer", {"una", "pel·lícula"}},
    {"una vuelta", "fer", {"una", "volta"}},
};
static_assert(std::ranges::is_sorted(kPhraseIdioms, {}, &PhraseIdiom::phrase));

// Articles that may stand between dar and its idiom noun (dar una pena).
constexpr std::string_view kArticles[] = {"el", "la", "un", "una"};
static_assert(std::ranges::is_sorted(kArticles));
// Quantifiers that may stand there, written in the gender and number of
// the Catalan noun, which may differ from the Spanish one's (nos dio mucha
// pena: ens va fer molta pena; me da mucho miedo: em fa molta por).
struct Quantifier {
  std::string_view spanish, masculine, feminine;
};
constexpr Quantifier kQuantifiers[] = {
    {"bastante", "força", "força"},       {"bastantes", "força", "força"},
    {"demasiada", "massa", "massa"},      {"demasiadas", "massa", "massa"},
    {"demasiado", "massa", "massa"},      {"demasiados", "massa", "massa"},
    {"mucha", "molt", "molta"},           {"muchas", "molts", "moltes"},
    {"mucho", "molt", "molta"},           {"muchos", "molts", "moltes"},
    {"muchísima", "moltíssim", "moltíssima"}, {"muchísimas", "moltíssims", "moltíssimes"},
    {"muchísimo", "moltíssim", "moltíssima"}, {"muchísimos", "moltíssims", "moltíssimes"},
    {"poca", "poc", "poca"},              {"pocas", "pocs", "poques"},
    {"poco", "poc", "poca"},              {"pocos", "pocs", "poques"},
    {"tanta", "tant", "tanta"},           {"tantas", "tants", "tantes"},
    {"tanto", "tant", "tanta"},           {"tantos", "tants", "tantes"},
};
static_assert(std::ranges::is_sorted(kQuantifiers, {}, &Quantifier::spanish));

template <class Row, std::size_t N>
const Row* Lookup(const Row (&table)[N], std::string_view key, std::string_view Row::*column) {
  const auto it = std::ranges::lower_bound(table, key, {}, column);
  return it != std::end(table) && (*it).*column == key ? &*it : nullptr;
}

// Replaces the `words` words from dar on by `text` and leaves the cursor on
// the last word written.
void ReplacePhrase(int last, int words, const std::string& text) {
  zungl.sustfrfin = last;
  zungl.sustfrnumpals = words;
  zungl.sustfrcorr = text;
  ReplaceRun(text, /*to_last_word=*/true);
}

bool PhraseReplacementsBound() { return late.SustFr.bound() && late.TrLocAnaFrase.bound(); }

// dar al traste con, dar cumplimiento, dar traslado: one verb.
bool WholePhraseRule(std::string_view persona) {
  const std::string third = host::LCase(zungen::PalabraEnLista(3));
  for (const WholePhrase& p : kWholePhrases) {
    if (zungl.paldic(1) != p.next || (!p.second.empty() && zungl.paldic(2) != p.second) ||
        (!p.third.empty() && third != p.third))
      continue;
    const std::string form = TrDamePersVb(p.verb, persona);
    if (form.empty()) return NO;  // no such person: the rule goes on
    ReplacePhrase(p.last, p.words, zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(zungl.paltext(0))));
    return SI;
  }
  return NO;
}

// A weak pronoun + dar cuenta: the pronoun and adonar, with "en" for the
// complement unless "de" follows (me di cuenta de: em vaig adonar de; me di
// cuenta: me'n vaig adonar).
bool CuentaAfterPronounRule(std::string_view persona) {
  const std::string pronoun = zungl.paldic(-1);
  if (zungl.paldic(1) != "cuenta" || !InWords(pronoun, kCuentaPronouns)) return NO;
  const std::string verb = TrDamePersVb("adonar", persona);
  if (verb.empty()) return NO;
  const std::string group = InWords(zungl.paldic(2), kDe) ? pronoun : pronoun + " en";
  const std::string corrected = zuncorr::PonPronCorr(group, "a", verb);
  const std::string text = corrected + (corrected.ends_with('\'') ? "" : " ") + verb;
  ReplacePhrase(1, 3, zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(zungl.paltext(-1))));
  return SI;
}

// The Spanish reflexives that darse la vuelta takes written on the verb
// (date la vuelta, dándose la vuelta).
constexpr std::string_view kReflexivesOnTheVerb[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kReflexivesOnTheVerb));

// darse la vuelta, turning round, is girar-se, the reflexive kept (se dio la
// vuelta: es va girar; date la vuelta: gira't); dar la vuelta a something,
// with no reflexive, is the dictionary's donar la volta.
bool VueltaOfTheSubjectRule(std::string_view persona, std::string_view pro) {
  if (zungl.paldic(1) != "la" || zungl.paldic(2) != "vuelta") return NO;
  if (!pro.empty()) {
    if (!InWords(pro, kReflexivesOnTheVerb)) return NO;
    const std::string suffix = EncliticSuffix(pro);
    // da with a pronoun written on is the command of tu (date la vuelta)
    const std::string_view person = persona == "PRI3" ? "IMP2" : persona;
    const std::string form = suffix.empty() ? "" : ConjugateCandidate("girar", person, suffix);
    if (form.empty()) return NO;
    ReplacePhrase(2, 3, CasedLikeCurrent(form));
    return SI;
  }
  const std::string pronoun = zungl.paldic(-1);
  if (!InWords(pronoun, kCuentaPronouns)) return NO;
  const std::string verb = TrDamePersVb("girar", persona);
  if (verb.empty()) return NO;
  const std::string corrected = zuncorr::PonPronCorr(pronoun, "a", verb);
  const std::string text = corrected + (corrected.ends_with('\'') ? "" : " ") + verb;
  ReplacePhrase(2, 4, zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(zungl.paltext(-1))));
  return SI;
}

// A Spanish participle, adjective or noun-or-adjective: it may stand
// between the article and the idiom noun (dar una gran pena).
bool Qualifies(std::string_view word) {
  if (TrVerTipoVbCas(word, 0, "", "", host::VB_PRT, SI, 0, 0, host::TIPOVB_NORMAL) == SI) return true;
  const int word_class = TrPart(word, 0).part;
  return word_class == host::PART_ADJ || (word_class & 255) == host::PART_SUBSADJ;
}

// What the idiom table chose: the verb and the words it writes.
struct Idiom {
  std::string verb;
  int between = 0;  // words after dar that dictionary translation takes first
  std::array<std::string, 4> words;
  bool drop_next = false;
};

Idiom FindIdiom(std::string_view first_pronoun) {
  Idiom idiom;
  const std::string& next = zungl.paldic(1);
  const std::string& second = zungl.paldic(2);
  const Quantifier* quantifier = Lookup(kQuantifiers, next, &Quantifier::spanish);
  std::string noun;
  if (InWords(next, kArticles)) {
    const bool qualified = Qualifies(second);
    noun = qualified ? host::LCase(zungen::PalabraEnLista(3)) : second;
    idiom.between = qualified ? 2 : 1;
  } else if (quantifier != nullptr || Qualifies(next)) {
    noun = second;
    idiom.between = 1;
  } else {
    noun = next;
  }

  if (const NounIdiom* row = Lookup(kNounIdioms, noun, &NounIdiom::noun)) {
    idiom.verb = row->verb;
    const std::string_view word = !row->valencian.empty() && zungl.modalitat != "c" ? row->valencian : row->word;
    if (quantifier == nullptr) {
      idiom.words[0] = word;
      return idiom;
    }
    // The quantifier is written here, in the Catalan noun's gender.
    const int flexio = TrPartVal(word, 0).flexio;
    const bool feminine = flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
    idiom.between = 0;
    idiom.words[0] = feminine ? quantifier->feminine : quantifier->masculine;
    idiom.words[1] = word;
    return idiom;
  }
  if (noun == "cuenta") {
    // darse cuenta, me he dado cuenta: adonar-se, the noun goes.
    const bool own = InWords(zungl.paldic(-1), kOwnCuentaPronouns) ||
                     (InWords(zungl.paldic(-2), kOwnCuentaPronouns) && IsCatalanVerbForm(zungl.paldic(-1))) ||
                     InWords(first_pronoun, kOwnCuentaPronouns);
    if (own) {
      idiom.verb = "adonar";
      idiom.between = 0;
      idiom.drop_next = true;
    }
    return idiom;
  }

  idiom.between = 0;
  const std::string two = next + " " + second;
  const std::string three = two + " " + host::LCase(zungen::PalabraEnLista(3));
  const std::string four = three + " " + host::LCase(zungen::PalabraEnLista(4));
  for (const std::string* key : {&four, &two, &three}) {
    const PhraseIdiom* row = Lookup(kPhraseIdioms, *key, &PhraseIdiom::phrase);
    if (row == nullptr) continue;
    idiom.verb = row->verb;
    for (std::size_t i = 0; i < row->words.size(); ++i) idiom.words[i] = row->words[i];
    idiom.drop_next = row->drop_first;
    break;
  }
  return idiom;
}

// The Spanish "me", "te", "se" before dar, put into their Catalan form
// before it (me da: em fa), once an idiom is sure to be written.
void CatalanPronounBefore() {
  constexpr std::string_view kSpanishPronouns[] = {"me", "se", "te"};
  if (!InWords(zungl.paldic(-1), kSpanishPronouns) || !late.Tr2ReMeTeSe.bound()) return;
  late.Tr2ReMeTeSe();
}

}  // namespace

bool TrReDar(std::string_view persona, std::string_view pro) {
  if (PhraseReplacementsBound()) {
    if (WholePhraseRule(persona)) return SI;
    if (CuentaAfterPronounRule(persona)) return SI;
    if (VueltaOfTheSubjectRule(persona, pro)) return SI;
  }
  const Idiom idiom = FindIdiom(SplitEnclitic(pro).first);
  if (idiom.verb.empty()) return NO;  // no idiom: donar, by the dictionary

  std::string suffix;
  if (!pro.empty()) {
    suffix = EncliticSuffix(pro);
    if (suffix.empty()) return NO;
  }
  // da is the present and the command of tu: the present without a
  // pronoun (da asco: fa fàstic), the command with one attached, which only
  // a command takes (dale un abrazo: fes-li una abraçada).
  std::string_view person = persona;
  if (persona == "IMP2" && pro.empty()) person = "PRI3";
  if (persona == "PRI3" && !pro.empty()) person = "IMP2";
  const std::string form = ConjugateCandidate(idiom.verb, person, suffix);
  if (form.empty()) return NO;
  const host::Value lemma = SharedRSet(zungl.rmetabas, "rmetabas")("IdMeta");

  CatalanPronounBefore();
  WriteCurrent(form);
  if (idiom.drop_next) {
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);
  }
  for (int i = 0; i < idiom.between && late.TradMec.bound(); ++i) {
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    late.TradMec(host::VBMissingArgument, host::VBMissingArgument);
  }
  for (const std::string& word : idiom.words)
    if (!word.empty()) WriteNextWord(word);
  // The words in between were translated with record sets of their own: the
  // caller reads the verb back from its lemma.
  zungen::RSet& lemmas = SharedRSet(zungl.rmetabas, "rmetabas");
  lemmas.Open(zungl.bd_metabas_IdMeta);
  lemmas.Seek({lemma});
  return SI;
}

}  // namespace zuntrad
