// The working values of one dictionary translation and the stages that
// share them (tradmec.cc holds the frame, tradmec_verbs.cc the verb stages).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/rows.h"
#include "zungen/rset.h"

class Db;

namespace zuntrad {

struct DictTranslation {
  bool handled = host::NO;  // a stage has found the word; later stages are skipped
  std::string text;         // the translation so far
  std::string first;        // the first form found: the word translated, whatever else is listed
  bool EsRegla = host::NO;  // a verb rule has written the word
  zuncorr::VbLecturas vb;   // the verb analyses of the conjugated and enclitic stages

  // A stage found the word and made `form` of it.  An empty form does not
  // replace a translation found before: an analysis that gives no Catalan
  // form for its person code has found nothing worth keeping.
  void Found(std::string form);
  // A verb rule answered SI for person code `pers`: it has written the word,
  // and the text is the chosen verb's form for that code.
  void RuleWrote(std::string_view pers);
};

// The shared record set `rs` (zungl's `name`), re-opened on `bd` when it
// reads another table: a rule may have re-opened it on another index.
zungen::RSet& OnTable(const std::shared_ptr<zungen::RSet>& rs, std::string_view name, Db* bd);
using zungen::Found;

// Appends the alternatives of the translation `pal` to `ls_alt`
// (TradMecDsVer; nothing while that name is unbound).
void ListAlternatives(std::string_view pal, std::optional<std::string_view> persvb = std::nullopt,
                      std::optional<std::string_view> inf = std::nullopt);

// The verb stages.  Each reads `roriflex` and `rmetabas` as the frame or the
// previous look-up left them.
// The source form on `roriflex` is an infinitive whose chosen target lemma
// is a verb: the verb rules of that infinitive with VB_INF.
void InfinitiveBranch(DictTranslation& t);
// `pal` read as a conjugated Spanish verb, analysis by analysis.
void ConjugatedVerbStage(DictTranslation& t, std::string_view pal);
// `pal` read as a verb part and attached pronouns (runs while unhandled).
void EncliticStage(DictTranslation& t, std::string_view pal);

// The group of two Spanish pronouns that `pal` ends with, written onto a
// verb (melo of dámelo, telo of decírtelo); "" when it ends with none.
std::string_view TwoPronounGroup(std::string_view pal);

// The Catalan group of weak pronouns, as written after the verb form `verb`,
// for the Spanish group of two pronouns `group` written onto a verb (melo
// after dóna: -me'l; noslo after porta: 'ns-el); "" when the weak-pronoun
// table has none.
std::string CatalanGroupAfter(std::string_view group, std::string_view verb);
// The same group with the neuter ho for lo, the dative one for se (melo
// after explica: -m'ho; selo: -li-ho); "" when the table has none.
std::string NeuterGroupAfter(std::string_view group, std::string_view verb);

// The current word read as a conjugated Spanish verb whose infinitive has a
// verb rule, for a rule that has chosen the verb reading of a word that is
// also a noun or an adjective (me acuerdo: the rule for acordar writes em
// recordo, not the plain acordo).  The analyses are offered to the rules of
// their infinitives in order; SI when one of them wrote the word.
bool VerbRuleReading();

// The Spanish form `spanish` at the cursor, first read as a first person
// plural of the present that is also the simple past of its verb
// (echamos, llegamos), is the past in the cursor's sentence, as the
// conjugated verb's translation reads it (ayer echamos de menos a Juan).
bool ReadsAsTheSimplePast(std::string_view spanish);

// Stands roriflex and rmetabas on a source form `pronoun` whose first target
// lemma is a pronoun or a determiner.  A form can have several source entries
// ("la" the article and "la" the pronoun): each entry under the form is tried
// in key order, so an article that comes first does not hide the pronoun.
bool SeekPronounForm(const std::string& pronoun);

// The Catalan form of the Spanish weak pronoun `pronoun` written onto
// `verb`, a form of a Spanish verb (its infinitive, gerund or imperative, as
// written or without its accent), "" when `pronoun` is none.  le is el for
// a person the Catalan verb takes as its direct object (verle: veure'l,
// conocerle: conèixer-lo), li for a dative and before a noun phrase, the
// verb's own object (darle: donar-li; verle la cara: veure-li la cara).
std::string CatalanOfEnclitic(std::string_view verb, std::string_view pronoun);

}  // namespace zuntrad
