#include "tools/importer/importer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "host/constants.h"
#include "host/encoding.h"
#include "host/errors.h"
#include "host/value.h"
#include "zungen/apostrophe.h"
#include "tools/importer/doubtful_words.h"
#include "tools/importer/doublets.h"
#include "tools/importer/hand_translations.h"
#include "tools/importer/hand_words.h"
#include "tools/importer/lexical_selection.h"
#include "tools/importer/option_forms.h"
#include "tools/importer/phrase_words.h"
#include "tools/importer/place_names.h"
#include "tools/importer/source_readings.h"
#include "tools/importer/phrases.h"
#include "tools/importer/syllables.h"
#include "tools/importer/tags.h"
#include "tools/phrase_rows.h"
#include "tools/set_builder.h"
#include "tools/table_builder.h"
#include "zungen/catalog.h"
#include "zungen/record_text.h"

namespace importer {
namespace {

using namespace host;

// Catalan verbs whose Spanish translation is a phrase that a verb rule of
// the first pass writes by the words around the verb (caldre: hacer falta,
// ser necesario, hay que...; engegar: poner en marcha).
constexpr std::string_view kRuleVerbsOfPhrases[] = {"caldre", "engegar"};

// One bilingual pair: a source lemma with the tags it starts with, and the
// target lemma with its tags (the analysis's remaining tags carry over).
struct BilPair {
  std::string source_tags;
  std::string target_lemma;
  std::string target_tags;
  mutable bool used = false;
  bool hand_made = false;  // a row of the hand-made translations, which comes first
};

class Bilingual {
 public:
  Bilingual(const AttFile& file, const std::string& name, Problems& problems) {
    ListFile(file, problems, [&](std::string_view input, std::string_view output) {
      const std::optional<std::string> in = ToCp1252(input);
      const std::optional<std::string> out = ToCp1252(output);
      if (!in || !out) {
        problems.Add(name + ": character outside code page 1252", input);
        return;
      }
      const std::size_t lt_in = in->find('<');
      const std::size_t lt_out = out->find('<');
      if (lt_in == std::string::npos || lt_out == std::string::npos || lt_in == 0 || lt_out == 0) {
        problems.Add(name + ": not a pair of analyses", input);
        return;
      }
      // A multi-word source (EE. UU.) translates the spellings of one word
      // its entry has (EE.UU., EEUU); its other forms are set phrases.
      std::string source_lemma = in->substr(0, lt_in);
      BilPair pair{in->substr(lt_in), out->substr(0, lt_out), out->substr(lt_out)};
      reverse_.insert(pair.target_lemma + '\x01' + source_lemma);
      into_[pair.target_lemma].push_back(BilPair{pair.target_tags, source_lemma, pair.source_tags});
      pairs_[std::move(source_lemma)].push_back(std::move(pair));
      ++count_;
    }, nullptr, ListOptions{.blanks = true});
    AddRuleVerbs(file, name, problems);
  }

  // The pairs of the verbs whose multi-word translation a verb rule of the
  // first pass writes (kRuleVerbsOfPhrases): the target is the phrase's
  // verb, so that the source verb is an entry of the set and reaches its
  // rule (caldre<vbmod>: hacer# falta<vbmod>, taken as hacer<vbmod>).  The
  // paths are listed a second time, through "#", and only those verbs' are
  // read; what that listing would report was reported by the first.
  // The other verbs whose pairs are all of a phrase (reeixir: tener# éxito)
  // are reported with the first phrase of each: unless the reverse
  // dictionary's pairs, a hand-made translation or a verb rule give them a
  // verb, their forms stay as written or are read as other words.
  void AddRuleVerbs(const AttFile& file, const std::string& name, Problems& problems) {
    Problems listed_again;
    std::map<std::string, std::string> of_phrases_only;  // the first phrase of each verb
    ListFile(file, listed_again, [&](std::string_view input, std::string_view output) {
      const std::optional<std::string> in = ToCp1252(input);
      const std::optional<std::string> out = ToCp1252(output);
      if (!in || !out) return;
      const std::size_t lt_in = in->find('<');
      const std::size_t hash = out->find('#');
      const std::size_t lt_out = out->find('<');
      if (lt_in == std::string::npos || hash == std::string::npos || lt_out == std::string::npos || hash > lt_out)
        return;
      const std::string source_lemma = in->substr(0, lt_in);
      if (std::ranges::find(kRuleVerbsOfPhrases, source_lemma) == std::end(kRuleVerbsOfPhrases)) {
        if (in->find("<vb", lt_in) == lt_in && source_lemma.find_first_of("# ") == std::string::npos &&
            !HasOneWordPair(source_lemma))
          of_phrases_only.emplace(source_lemma, out->substr(0, lt_out));
        return;
      }
      // Not a translation back: hacer is no translation of caldre's.
      pairs_[source_lemma].push_back({in->substr(lt_in), out->substr(0, hash), out->substr(lt_out)});
      ++count_;
    }, nullptr, ListOptions{.blanks = true, .inner_inflection = true});
    for (const auto& [verb, phrase] : of_phrases_only)
      problems.Add(name + ": verb whose only pair is a phrase of a verb and its words, left to the reverse "
                   "dictionary's pairs, a hand-made translation or a verb rule", verb + " " + phrase);
  }

  bool HasOneWordPair(const std::string& lemma) const {
    const std::vector<BilPair>* pairs = PairsOf(lemma);
    return pairs != nullptr &&
           std::ranges::any_of(*pairs, [](const BilPair& p) { return !IsMultiWord(p.target_lemma); });
  }

  // The target lemmas of an analysis ("de<pr>"), marking their pairs used.
  std::vector<std::string> TargetLemmas(std::string_view analysis) const {
    std::vector<std::string> out;
    const std::size_t lt = analysis.find('<');
    const std::vector<BilPair>* pairs = PairsOf(std::string(analysis.substr(0, lt)));
    if (pairs == nullptr || lt == std::string_view::npos) return out;
    for (const BilPair& p : *pairs)
      if (analysis.substr(lt).starts_with(p.source_tags)) {
        p.used = true;
        if (std::find(out.begin(), out.end(), p.target_lemma) == out.end()) out.push_back(p.target_lemma);
      }
    return out;
  }

  // The target analyses of an analysis ("el<det><def><m><pl>": the pairs'
  // target lemma and tags, then the analysis's remaining tags).
  std::vector<std::string> TargetAnalyses(std::string_view analysis) const {
    std::vector<std::string> out;
    const std::size_t lt = analysis.find('<');
    if (lt == std::string_view::npos) return out;
    const std::vector<BilPair>* pairs = PairsOf(std::string(analysis.substr(0, lt)));
    if (pairs == nullptr) return out;
    const std::string_view tags = analysis.substr(lt);
    for (const BilPair& p : *pairs)
      if (tags.starts_with(p.source_tags))
        out.push_back(p.target_lemma + p.target_tags + std::string(tags.substr(p.source_tags.size())));
    return out;
  }

  // The hand-made translations (hand_translations.h) before the
  // dictionary's pairs of their lemmas.
  void AddHandMade(const std::vector<HandTranslation>& rows) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
      std::vector<BilPair>& pairs = pairs_[it->source_lemma];
      pairs.insert(pairs.begin(), BilPair{it->source_tags, it->target_lemma, it->target_tags, false, true});
      reverse_.insert(it->target_lemma + '\x01' + it->source_lemma);
    }
  }

  const std::vector<BilPair>* PairsOf(const std::string& lemma) const {
    const auto it = pairs_.find(lemma);
    return it == pairs_.end() ? nullptr : &it->second;
  }
  // This dictionary's pairs into the target lemma `lemma`, turned round: the
  // target's tags as the source tags, the source lemma and tags as the
  // target (apretar<vblex>: pitjar<vblex> read as pitjar<vblex>:
  // apretar<vblex>).  Only the dictionary's own pairs, not the hand-made
  // rows, which choose for their direction alone.
  const std::vector<BilPair>* PairsInto(const std::string& lemma) const {
    const auto it = into_.find(lemma);
    return it == into_.end() ? nullptr : &it->second;
  }
  // True when this dictionary translates `lemma` into `target`.
  bool Translates(const std::string& lemma, const std::string& target) const {
    return reverse_.contains(target + '\x01' + lemma);
  }
  // The pairs no source entry used, of the hand-made rows or of the
  // dictionary's own: a hand-made row whose word or tags the source
  // dictionary lacks translates nothing until the word is one of its own
  // (data/words), and is counted apart so that it shows.
  std::size_t Unused(bool hand_made) const {
    std::size_t n = 0;
    for (const auto& [lemma, pairs] : pairs_)
      for (const BilPair& p : pairs) n += p.used || p.hand_made != hand_made ? 0 : 1;
    return n;
  }
  std::string UnusedExample(bool hand_made) const {
    for (const auto& [lemma, pairs] : pairs_)
      for (const BilPair& p : pairs)
        if (!p.used && p.hand_made == hand_made) return host::ToUtf8(lemma + p.source_tags);
    return "";
  }

 private:
  std::unordered_map<std::string, std::vector<BilPair>> pairs_;
  std::unordered_set<std::string> reverse_;  // target lemma, \x01, source lemma
  std::unordered_map<std::string, std::vector<BilPair>> into_;  // by target lemma, turned round
  std::size_t count_ = 0;
};

// The target entry of a target analysis, and the inflections it has there.
std::pair<const Entry*, std::vector<int>> TargetOf(const Lexicon& target, const std::string& analysis) {
  const std::optional<Analysis> a = SplitAnalysis(analysis);
  std::string why;
  const std::optional<Reading> r = a ? MapTags(*a, &why) : std::nullopt;
  if (!r) return {nullptr, {}};
  return {target.Find(r->key, r->part), r->flexions};
}

// A source contraction (Catalan pel, dels) translates into the target
// contraction of its parts' translations; where the target language has no
// contraction of that inflection (Spanish has del but no dels, and no
// contraction of por and el), the target's two words are that contraction's
// form (de los, por el), and the contraction entry is made when the target
// language has none.  Returns the forms so added.
std::size_t CompleteContractions(const Lexicon& source, Lexicon& target, const Bilingual& bilingual,
                                 std::string& example) {
  std::size_t added = 0;
  for (const Entry& e : source.entries())
    for (const auto& [first, second] : e.joins)
      for (const std::string& p : bilingual.TargetAnalyses(first))
        for (const std::string& d : bilingual.TargetAnalyses(second)) {
          const auto [preposition, none] = TargetOf(target, p);
          const auto [article, flexions] = TargetOf(target, d);
          if (preposition == nullptr || article == nullptr || (preposition->part & 255) != PART_PREP) continue;
          const auto prep_form = preposition->forms.find(FLX_NO);
          if (prep_form == preposition->forms.end() || prep_form->second.empty()) continue;
          // Copied: adding the contraction entry moves the target's entries.
          const std::string prep_word = prep_form->second.front();
          const std::map<int, std::vector<std::string>> article_forms = article->forms;
          const std::string lemma = preposition->lemma + '+' + article->lemma;
          const std::string key = lemma + "\tcontr";
          Entry* contraction = target.Find(key);
          if (contraction == nullptr) {
            Entry made;
            made.key = key;
            made.lemma = lemma;
            made.part = PART_CONTR;
            target.Add(std::move(made));
            contraction = target.Find(key);
          }
          for (const int f : flexions) {
            std::vector<std::string>& forms = contraction->forms[f];
            const auto art_form = article_forms.find(f);
            if (!forms.empty() || art_form == article_forms.end() || art_form->second.empty()) continue;
            forms.push_back(prep_word + ' ' + art_form->second.front());
            if (added++ == 0) example = host::ToUtf8(forms.front());
          }
        }
  return added;
}

void AppendRow(std::string& text, const Row& row) {
  zungen::AppendRecordText(text, row);
  text += '\n';
}

bool StartsWithCapital(std::string_view s) {
  if (s.empty()) return false;
  const auto c = static_cast<unsigned char>(s[0]);
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

// True when two word classes are one class for the choice of a translation:
// the same class (its low 8 bits), or both nominal (noun, adjective, noun or
// adjective).
bool SameClass(int a, int b) {
  const auto nominal = [](int p) { return p == PART_SUBS || p == PART_ADJ || p == PART_SUBSADJ; };
  return (a & 255) == (b & 255) || (nominal(a & 255) && nominal(b & 255));
}

// The forms an entry stores: by inflection code, or the infinitive of a verb.
std::map<int, const std::vector<std::string>*> StoredForms(const Entry& e) {
  std::map<int, const std::vector<std::string>*> stored;
  if (e.verb) {
    const auto inf = e.paradigm.find(std::string(VB_INF));
    if (inf != e.paradigm.end()) stored[FLX_NO] = &inf->second;
  } else {
    for (const auto& [f, forms] : e.forms)
      if (!forms.empty()) stored[f] = &forms;
  }
  return stored;
}

// The same for forms held apart from their entry (an entry's source forms).
std::map<int, const std::vector<std::string>*> StoredForms(const std::map<int, std::vector<std::string>>& forms) {
  std::map<int, const std::vector<std::string>*> stored;
  for (const auto& [f, list] : forms)
    if (!list.empty()) stored[f] = &list;
  return stored;
}

std::size_t Layers(const std::map<int, const std::vector<std::string>*>& stored) {
  std::size_t n = 0;
  for (const auto& [f, forms] : stored) n = std::max(n, forms->size());
  return n;
}

// The word the apostrophe rules look at: the first form stored.
std::string_view HeadForm(const std::map<int, const std::vector<std::string>*>& stored) {
  return stored.empty() ? std::string_view() : std::string_view(stored.begin()->second->front());
}

struct DirectionRows {
  TableRows oriflex, metabas, metaflex;
  std::size_t translated = 0;
  std::vector<std::vector<std::size_t>> translations;  // per source entry, its target entries
  std::set<std::size_t> hand_made_sources;  // the source entries a hand-made translation translates
  // The nouns made one source entry per gender (see GenderGroups): per
  // source entry, the target entries of each gender ('m', 'f'), the
  // preferred first.
  GenderTranslations gender_translations;
};

class DirectionBuilder {
 public:
  DirectionBuilder(char set, const Lexicon& source, const Lexicon& target, const Bilingual& bilingual,
                   const Bilingual& reverse, const Bilingual* variant, const DefaultTargets& defaults,
                   bool target_catalan, std::string_view hand_phrases, Problems& problems, Problems& kept)
      : source_(source), target_(target), bilingual_(bilingual), reverse_(reverse), variant_(variant),
        defaults_(defaults), target_catalan_(target_catalan), problems_(problems), kept_(kept) {
    const std::string prefix = std::string(1, set) + "_";
    rows_.oriflex.name = prefix + "oriflex";
    rows_.metabas.name = prefix + "metabas";
    rows_.metaflex.name = prefix + "metaflex";
    if (target_catalan_) function_word_forms_ = FunctionWordForms(target_);
    // The function verbs' forms are read as verbs before a noun or adjective
    // of the same spelling (vols, pot, va; the Spanish era, of ser), and from
    // Catalan the commonest lexical verbs' too (fa, dit).
    function_verb_forms_ = FunctionVerbForms(source_, /*catalan=*/!target_catalan_);
    // A form the hand-made set phrases are filed under stays one (son: son
    // molt, són molt).
    for (const std::string& key : table_builder::PhraseKeys(hand_phrases, "hand-made set phrases", host::ConstantValue))
      function_verb_forms_.erase(key);
  }

  DirectionRows Build() {
    std::vector<bool> used(target_.entries().size(), false);
    // The targets some row stores with all their forms, and those a row
    // stores with the forms of one gender alone (see NamedGender).
    std::vector<bool> whole(target_.entries().size(), false);
    std::vector<bool> narrowed(target_.entries().size(), false);
    const auto& entries = source_.entries();
    std::size_t multiword_sources = 0;
    std::vector<std::vector<std::size_t>> translations(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) translations[i] = Translate(entries[i]);
    // The variety's own lemmas (niño: xiquet beside nen; hoy: hui; salir:
    // eixir), where its bilingual dictionary gives a target the standard one
    // does not.
    std::vector<std::vector<std::size_t>> dialectal(entries.size());
    std::size_t variant_targets = 0;
    std::string variant_example;
    if (variant_ != nullptr)
      for (std::size_t i = 0; i < entries.size(); ++i) {
        // A name: the variety's dictionary keeps the Spanish names of its
        // towns of Spanish speech (Ayora), which are no lemmas of its own.
        const int part = entries[i].part;
        if (translations[i].empty() || part == PART_NOMPR || (part & PART_TOP) == PART_TOP) continue;
        for (const std::size_t t : Translate(entries[i], *variant_, /*report=*/false))
          if (std::ranges::find(translations[i], t) == translations[i].end()) {
            dialectal[i].push_back(t);
            if (variant_targets++ == 0) variant_example = host::ToUtf8(target_.entries()[t].lemma);
          }
      }
    const std::unordered_set<std::string> translated_forms = TranslatedForms(translations);
    std::size_t hidden = 0;
    std::string hidden_example;
    for (const std::size_t i : NumberingOrder(translations)) {
      const Entry& e = entries[i];
      std::map<int, std::vector<std::string>> source_forms = SourceForms(e, function_verb_forms_);
      std::vector<std::size_t> targets = translations[i];
      if (IsMultiWord(e.lemma)) {
        // A look-up is of one word: of a multi-word entry, the spellings in
        // one word (EEUU, Hong-Kong; Catalan mon, ses) that no entry that
        // translates has are its source forms, translated by its targets of
        // one word or names (EUA, Hong Kong; mi, sus).  A common noun of
        // several words would stand where one word stood, which the words
        // around it do not agree with (los bestsellers).
        for (auto& [f, forms] : source_forms)
          std::erase_if(forms, [&](const std::string& w) { return IsMultiWord(w) || translated_forms.contains(w); });
        std::erase_if(source_forms, [](const auto& f) { return f.second.empty(); });
        std::erase_if(targets, [&](std::size_t t) {
          const Entry& target = target_.entries()[t];
          return IsMultiWord(target.lemma) && target.part != PART_NOMPR && (target.part & PART_TOP) != PART_TOP;
        });
        if (targets.empty() || source_forms.empty()) {
          if (!StoredForms(e).empty()) multiword_sources++;
          continue;
        }
        one_word_spellings_.Add(e.lemma);
      }
      CountSourceForms(e, source_forms);
      // A Spanish feminine noun that is also an adjective of both genders
      // reads as the feminine noun (¿qué claves?: quines claus), not as the
      // masculine adjective whose rows would come first at every look-up.
      if (target_catalan_)
        for (const int f : e.adjective_masculines) source_forms.erase(f);
      const auto stored = StoredForms(source_forms);
      if (stored.empty()) continue;
      // An entry that translates to nothing, each of whose forms is a form
      // of an entry that translates (the adjective "seleccionado" that the
      // reverse direction's generator knows, beside the participle of
      // seleccionar), would only stop the look-up of that form before the
      // translation.
      if (translations[i].empty() && std::ranges::all_of(stored, [&](const auto& f) {
            return std::ranges::all_of(*f.second, [&](const std::string& w) { return translated_forms.contains(w); });
          })) {
        if (hidden++ == 0) hidden_example = host::ToUtf8(e.lemma);
        continue;
      }
      if (!targets.empty()) ++rows_.translated;
      for (const std::size_t t : targets) used[t] = true;
      const std::vector<GenderGroup> groups = GenderGroups(e, stored, targets);
      if (groups.size() > 1) {
        split_genders_.Add(e.lemma);
        for (const GenderGroup& g : groups) rows_.gender_translations[i][g.gender] = g.targets;
      }
      for (const GenderGroup& g : groups)
        for (std::size_t layer = 0; layer < Layers(g.stored); ++layer) {
          const int id_ori = next_ori_++;
          for (const auto& [f, forms] : g.stored)
            if (layer < forms->size()) {
              AppendRow(rows_.oriflex.text, Row{{"IdOri", id_ori}, {"Flexio", f}, {"VeuOri", (*forms)[layer]}});
              ++rows_.oriflex.rows;
            }
          for (const TargetLemma& t : TargetsOf(e, g.targets, used)) {
            const Entry& target = target_.entries()[t.index];
            const char gender = g.gender != 0 ? PairsGender(e, target) : NamedGender(e, target);
            // A noun and adjective translating a noun of a named gender is
            // that noun (el tamaño), which the article agrees with.
            const int part = gender != 0 && (t.part & 255) == PART_SUBSADJ ? (t.part & ~255) | PART_SUBS : t.part;
            AddLemma(target, id_ori, &e, 0, part, optstandard, layer, gender);
            if (const std::size_t own = ValencianSpelling(target); own > 0) {
              AddLemma(target, id_ori, &e, own, part, optdialectal, layer, gender);
              valencian_spellings_.Add(target.lemma);
            }
            (DropsForms(target, gender) ? narrowed : whole)[t.index] = true;
          }
          for (const std::size_t t : dialectal[i]) {
            used[t] = true;
            whole[t] = true;
            AddLemma(target_.entries()[t], id_ori, &e, 0, target_.entries()[t].part, optdialectal, layer);
          }
        }
    }
    if (split_genders_.count > 0)
      kept_.Add(rows_.oriflex.name.substr(0, 1) +
                    " set: noun of both genders with a translation for each, one source entry per gender",
                split_genders_.example, split_genders_.count);
    // Target words that translate nothing, and second spellings, are kept
    // for recognition under no source entry (IdOri 0); so is, with all its
    // forms, a noun of two genders that translates only in one of them (the
    // Catalan escolta, the scout, el escolta, whose only pair from Spanish
    // is escucha, la escolta: its pair to boy scout is of several words).
    const auto& targets = target_.entries();
    std::size_t one_gender = 0;
    std::string one_gender_example;
    for (std::size_t t = 0; t < targets.size(); ++t) {
      // A multi-word lemma is kept only as a translation: a word look-up never finds it.
      if (IsMultiWord(targets[t].lemma) && !used[t]) continue;
      const bool kept_whole = used[t] && narrowed[t] && !whole[t];
      if (kept_whole && one_gender++ == 0) one_gender_example = host::ToUtf8(targets[t].lemma);
      const auto stored = StoredForms(targets[t]);
      for (std::size_t layer = used[t] && !kept_whole ? 1 : 0; layer < Layers(stored); ++layer)
        AddLemma(targets[t], 0, nullptr, layer);
    }
    if (one_gender > 0)
      kept_.Add(rows_.oriflex.name.substr(0, 1) +
                    " set: noun of two genders translated in one alone, kept whole for recognition",
                one_gender_example, one_gender);
    // Words the dictionary has only inside its multi-word entries (des de),
    // for recognition too.
    const std::vector<Entry> phrase_words = PhraseOnlyWords(target_, source_);
    for (const Entry& w : phrase_words) AddLemma(w, 0, nullptr, 0);
    if (!phrase_words.empty())
      kept_.Add(rows_.oriflex.name.substr(0, 1) + " set: word found only inside multi-word entries, kept as a word",
                host::ToUtf8(phrase_words.front().lemma), phrase_words.size());
    if (one_word_spellings_.count > 0)
      kept_.Add(rows_.oriflex.name.substr(0, 1) + " set: multi-word entry with spellings in one word, translated as a word",
                one_word_spellings_.example, one_word_spellings_.count);
    if (multiword_sources > 0)
      problems_.Add(rows_.oriflex.name.substr(0, 1) + " set: multi-word source entry (a form look-up is of one word), left out",
                    "", multiword_sources);
    if (same_spelling_.count > 0)
      kept_.Add(rows_.oriflex.name.substr(0, 1) +
                    " set: verb that no pair of either dictionary translates, translated into the target verb spelt alike",
                same_spelling_.example, same_spelling_.count);
    if (turned_round_.count > 0)
      kept_.Add(rows_.oriflex.name.substr(0, 1) +
                    " set: verb of no pair of this direction, translated by the reverse dictionary's pairs into it",
                turned_round_.example, turned_round_.count);
    if (variant_targets > 0)
      kept_.Add(rows_.oriflex.name.substr(0, 1) + " set: the variety's own target lemma, at the dialectal level",
                variant_example, variant_targets);
    if (valencian_spellings_.count > 0)
      kept_.Add(rows_.oriflex.name.substr(0, 1) +
                    " set: the variety's spelling of a target verb, at the dialectal level",
                valencian_spellings_.example, valencian_spellings_.count);
    const std::string set = rows_.oriflex.name.substr(0, 1) + " set: ";
    if (not_analysed_.count > 0)
      problems_.Add(set + "form the source analyser does not read as its entry (the generator's only), not a source form",
                    not_analysed_.example, not_analysed_.count);
    if (verb_hidden_.count > 0)
      problems_.Add(set + "noun, adjective or numeral form that is a function verb's finite form, not a source form",
                    verb_hidden_.example, verb_hidden_.count);
    if (hidden > 0)
      problems_.Add(rows_.oriflex.name.substr(0, 1) +
                        " set: source entry without a translation whose forms another entry translates, left out",
                    hidden_example, hidden);
    if (const std::size_t unused = bilingual_.Unused(false); unused > 0)
      problems_.Add(rows_.oriflex.name.substr(0, 1) + " set: bilingual pair whose source the source dictionary lacks",
                    bilingual_.UnusedExample(false), unused);
    if (const std::size_t unused = bilingual_.Unused(true); unused > 0)
      problems_.Add(rows_.oriflex.name.substr(0, 1) +
                        " set: hand-made translation whose source the source dictionary lacks, unused",
                    bilingual_.UnusedExample(true), unused);
    rows_.translations = std::move(translations);
    rows_.hand_made_sources = hand_made_sources_;
    return std::move(rows_);
  }

 private:
  // The forms of the source entries that have a translation, a verb's
  // conjugated forms among them.
  std::unordered_set<std::string> TranslatedForms(const std::vector<std::vector<std::size_t>>& translations) const {
    std::unordered_set<std::string> out;
    const auto& entries = source_.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (translations[i].empty() || IsMultiWord(entries[i].lemma)) continue;
      for (const auto& [f, forms] : SourceForms(entries[i], function_verb_forms_)) out.insert(forms.begin(), forms.end());
      for (const auto& [code, forms] : entries[i].paradigm) out.insert(forms.begin(), forms.end());
    }
    return out;
  }

  // The name of a letter (la e, la o, la y), a noun whose form is also the
  // Spanish conjunction or preposition of one letter (e, o, u, y, a): the
  // function word is the reading of running text.
  static bool LetterName(const Entry& e) {
    return !e.verb && (e.part & 255) == PART_SUBS && e.lemma.size() == 1;
  }

  // The order in which the source entries get their `IdOri`. A form look-up
  // takes the first entry that has the form, so the entries that have a
  // translation come before those that have none (*hasta* the preposition
  // before *hasta* the adverb that nothing translates), and a verb before the
  // other entries of its lemma (*ser*, *poder*): the verb analysis confirms
  // an infinitive through that first entry, while a noun such as *el poder*
  // shares only this one form with the verb. Of two entries of one reading
  // rank, one that a hand-made translation translates comes first: that
  // list names the words of running text (*el fons*, *fondo*, before the
  // plural of *el fon*; *els modes*, *modos*, before the plural of *la
  // moda*). Otherwise key order.
  std::vector<std::size_t> NumberingOrder(const std::vector<std::vector<std::size_t>>& translations) const {
    const auto& entries = source_.entries();
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const bool ta = !translations[a].empty(), tb = !translations[b].empty();
      if (ta != tb) return ta;
      const Entry& ea = entries[a];
      const Entry& eb = entries[b];
      if (!target_catalan_) {
        const int ra = ReadingRank(ea), rb = ReadingRank(eb);
        if (ra != rb) return ra < rb;
      } else if (LetterName(ea) != LetterName(eb)) {
        return LetterName(eb);
      }
      const bool ha = hand_made_sources_.contains(a), hb = hand_made_sources_.contains(b);
      if (ha != hb) return ha;
      if (ea.lemma != eb.lemma) return ea.key < eb.key;
      if (ea.verb != eb.verb) return ea.verb;
      return ea.key < eb.key;
    });
    return order;
  }

  // The target entries of a source entry, the preferred first: those of the
  // source entry's word class (*que* the conjunction: *que* before the
  // prepositions *a* and *de* it becomes in some contexts), then those the
  // reverse dictionary translates back into the source lemma, then those
  // more of the entry's analyses lead to, then one spelled like the source
  // lemma, then in key order.
  std::vector<std::size_t> Translate(const Entry& e) { return Translate(e, bilingual_, /*report=*/true); }

  // The same from the bilingual dictionary `bilingual`; `report` counts the
  // targets the target dictionary lacks.
  std::vector<std::size_t> Translate(const Entry& e, const Bilingual& bilingual, bool report) {
    std::map<std::size_t, int> support;
    std::set<std::string> missing;
    // A contraction: the target contractions whose parts translate its parts (de+el: de+el).
    for (const auto& [first, second] : e.joins)
      for (const std::string& a : bilingual.TargetLemmas(first))
        for (const std::string& b : bilingual.TargetLemmas(second))
          if (const Entry* t = target_.Find(a + '+' + b + "\tcontr"))
            ++support[static_cast<std::size_t>(t - target_.entries().data())];
    std::set<std::size_t> hand_made;
    bool matched = false;  // a pair of the entry's tags, whether the target dictionary has its target or not
    const auto add_pairs = [&](const std::vector<BilPair>& pairs, bool report_missing) {
      for (const std::string& tags : e.tag_sets) {
        for (const BilPair& p : pairs) {
          if (!tags.starts_with(p.source_tags)) continue;
          p.used = true;
          matched = true;
          const std::string text = p.target_lemma + p.target_tags + tags.substr(p.source_tags.size());
          const std::optional<Analysis> a = SplitAnalysis(text);
          std::string why;
          const std::optional<Reading> r = a ? MapTags(*a, &why) : std::nullopt;
          const Entry* t = r ? target_.Find(r->key, r->part) : nullptr;
          if (t == nullptr) {
            if (report_missing && missing.insert(r ? r->key : text).second)
              problems_.Add(rows_.oriflex.name.substr(0, 1) + " set: bilingual target the target dictionary lacks",
                            host::ToUtf8(text));
            continue;
          }
          ++support[static_cast<std::size_t>(t - target_.entries().data())];
          if (p.hand_made) hand_made.insert(static_cast<std::size_t>(t - target_.entries().data()));
        }
      }
    };
    const std::vector<BilPair>* pairs = e.joins.empty() ? bilingual.PairsOf(e.lemma) : nullptr;
    if (pairs != nullptr) add_pairs(*pairs, report);
    // A verb the bilingual dictionary leaves out of this direction, which the
    // reverse one gives as the translation of a verb of its own (its pair
    // made for that direction only: apretar: pitjar, with no pitjar:
    // apretar), translates into that verb: otherwise every form of it would
    // stay as written.
    if (report && !matched && e.verb && e.joins.empty())
      if (const std::vector<BilPair>* into = reverse_.PairsInto(e.lemma)) {
        add_pairs(*into, false);
        if (!support.empty()) turned_round_.Add(e.lemma);
      }
    // A verb that neither dictionary pairs with any, spelt as a verb of the
    // target language (flotar, arruinar, desvelar; rifar, whose pair is the
    // noun's), translates into that verb, with the same tags.
    if (report && !matched && e.verb && e.joins.empty() && !IsMultiWord(e.lemma)) {
      for (const std::string& tags : e.tag_sets) {
        const std::optional<Analysis> a = SplitAnalysis(e.lemma + tags);
        std::string why;
        const std::optional<Reading> r = a ? MapTags(*a, &why) : std::nullopt;
        if (const Entry* t = r ? target_.Find(r->key, r->part) : nullptr; t != nullptr && t->verb)
          ++support[static_cast<std::size_t>(t - target_.entries().data())];
      }
      if (!support.empty()) same_spelling_.Add(e.lemma);
    }
    if (report && !hand_made.empty()) hand_made_sources_.insert(static_cast<std::size_t>(&e - source_.entries().data()));
    return Ranked(e, support, hand_made);
  }

  // `hand_made`: the targets a hand-made translation gives, which come first.
  std::vector<std::size_t> Ranked(const Entry& e, std::map<std::size_t, int>& support,
                                  const std::set<std::size_t>& hand_made) const {
    std::vector<std::size_t> order;
    for (const auto& [t, n] : support) order.push_back(t);
    const auto round_trip = [&](std::size_t t) { return reverse_.Translates(target_.entries()[t].lemma, e.lemma); };
    const auto same_class = [&](std::size_t t) { return SameClass(target_.entries()[t].part, e.part); };
    const auto same_spelling = [&](std::size_t t) { return target_.entries()[t].lemma == e.lemma; };
    // The default target that the lexical-selection rules mark for the word
    // alone (tipo: tipus, not mena; para: per a) comes first.
    const std::string_view marked = defaults_.Of(e.lemma, e.tag_sets);
    const auto is_default = [&](std::size_t t) { return !marked.empty() && target_.entries()[t].lemma == marked; };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const bool ha = hand_made.contains(a), hb = hand_made.contains(b);
      if (ha != hb) return ha;
      const bool da = is_default(a), db = is_default(b);
      if (da != db) return da;
      const bool ca = same_class(a), cb = same_class(b);
      if (ca != cb) return ca;
      const bool ra = round_trip(a), rb = round_trip(b);
      if (ra != rb) return ra;
      if (support[a] != support[b]) return support[a] > support[b];
      return same_spelling(a) && !same_spelling(b);
    });
    return order;
  }

  // The target lemmas of a source entry with their classes; a place name of
  // two Catalan forms gets both (place_names.h), the second one then
  // translating it as well.
  std::vector<TargetLemma> TargetsOf(const Entry& e, const std::vector<std::size_t>& targets,
                                     std::vector<bool>& used) const {
    if (!target_catalan_) {
      std::vector<TargetLemma> out;
      for (const std::size_t t : targets) out.push_back({t, target_.entries()[t].part});
      return out;
    }
    std::vector<TargetLemma> out = PlaceNameTargets(e, targets, target_);
    for (const TargetLemma& t : out) used[t.index] = true;
    return out;
  }

  // The gender a noun's translation takes whatever the form translated:
  // 'm' or 'f' where the source noun has one gender and every bilingual pair
  // that leads to the target names the same gender of it (cabeza<n><f>:
  // cap<n><m>, the head, while the Catalan noun cap also has the feminine of
  // la cap, the woman in charge), or where the source is a noun of both
  // genders written alike and the hand-made rows that lead to the target
  // name one gender of it (web<n><mf>: web<n><f>; el web: la web); 0 where
  // the target keeps the gender of the form translated.
  char NamedGender(const Entry& e, const Entry& t) const {
    char source_gender = 0;
    for (const std::string& tags : e.tag_sets) {
      const char g = TagsGender(tags);
      if (g == 0) return HandMadeGender(e, t);
      if (source_gender != 0 && g != source_gender) return 0;
      source_gender = g;
    }
    return PairsGender(e, t);
  }

  // The bilingual pairs of the source noun `e`, a single word, where `t` is
  // a noun as well; nullptr for other words.  A target that is a noun and
  // an adjective (tamaño, tamaña) is a noun of the gender a pair names as
  // well (la mida: el tamaño).
  const std::vector<BilPair>* NounPairs(const Entry& e, const Entry& t) const {
    const int target_class = t.part & 255;
    if ((e.part & 255) != PART_SUBS || (target_class != PART_SUBS && target_class != PART_SUBSADJ) ||
        !e.joins.empty())
      return nullptr;
    return bilingual_.PairsOf(e.lemma);
  }

  // The gender every hand-made pair from the noun `e` of both genders
  // (<mf>) to the noun `t` names of the target, where `t` has forms of it;
  // else 0.
  char HandMadeGender(const Entry& e, const Entry& t) const {
    const std::vector<BilPair>* pairs = NounPairs(e, t);
    if (pairs == nullptr) return 0;
    char named = 0;
    for (const BilPair& p : *pairs) {
      if (!p.hand_made || p.target_lemma != t.lemma || p.source_tags.find("<mf>") == std::string::npos) continue;
      const char g = TagsGender(p.target_tags);
      if (g == 0 || (named != 0 && g != named)) return 0;
      named = g;
    }
    if (named == 0) return 0;
    const auto of_gender = [named](const auto& f) { return GenderOf(f.first) == named && !f.second.empty(); };
    return std::ranges::any_of(t.forms, of_gender) ? named : 0;
  }

  // Whether the target `t` has forms of a gender other than `gender` ('m'
  // or 'f'), which a row of that gender leaves out.
  static bool DropsForms(const Entry& t, char gender) {
    if (gender == 0) return false;
    return std::ranges::any_of(t.forms, [gender](const auto& f) {
      const char g = GenderOf(f.first);
      return g != 0 && g != gender && !f.second.empty();
    });
  }

  // 'm' or 'f' for a tag string that names one gender, else 0.
  static char TagsGender(std::string_view tags) {
    const bool m = tags.find("<m>") != std::string_view::npos, f = tags.find("<f>") != std::string_view::npos;
    return m == f ? 0 : (m ? 'm' : 'f');
  }

  // The gender every bilingual pair from the source noun `e` to the noun
  // `t` names of the target, where `t` has forms of it; else 0.
  char PairsGender(const Entry& e, const Entry& t) const {
    const std::vector<BilPair>* pairs = NounPairs(e, t);
    if (pairs == nullptr) return 0;
    char named = 0;
    for (const std::string& tags : e.tag_sets)
      for (const BilPair& p : *pairs) {
        if (!tags.starts_with(p.source_tags) || p.target_lemma != t.lemma) continue;
        const char g = TagsGender(p.target_tags);
        if (g == 0 || (named != 0 && g != named)) return 0;
        named = g;
      }
    if (named == 0) return 0;
    const auto of_gender = [named](int f) { return GenderOf(f) == named; };
    // A target with no form of that gender keeps its own.
    return std::ranges::any_of(t.forms, [&](const auto& f) { return of_gender(f.first) && !f.second.empty(); })
               ? named
               : 0;
  }

  // The source entries a source entry's forms and targets go to. A noun of
  // both genders whose genders have translations of their own is one entry
  // per gender, each with the forms of its gender and the targets that
  // translate it, so that the determiner before the noun chooses: the
  // pairs name the source gender (parte<n><m>: comunicat; parte<n><f>:
  // part; la radio: la ràdio; el radio: el radi) or, from a source of both
  // genders, the target's (corte<n><mf>: tall<n><m>, cort<n><f>; el corte:
  // el tall; la corte: la cort). The group of the preferred target comes
  // first. Any other entry is one group of gender 0 with all its forms and
  // targets.
  struct GenderGroup {
    char gender = 0;
    std::map<int, const std::vector<std::string>*> stored;
    std::vector<std::size_t> targets;
  };
  std::vector<GenderGroup> GenderGroups(const Entry& e, const std::map<int, const std::vector<std::string>*>& stored,
                                        const std::vector<std::size_t>& targets) const {
    std::vector<GenderGroup> whole{{0, stored, targets}};
    const std::vector<BilPair>* pairs = bilingual_.PairsOf(e.lemma);
    const auto has_forms_of = [&](char gender) {
      return std::ranges::any_of(stored, [gender](const auto& f) { return GenderOf(f.first) == gender; });
    };
    if ((e.part & 255) != PART_SUBS || !e.joins.empty() || targets.size() < 2 || pairs == nullptr ||
        !has_forms_of('m') || !has_forms_of('f'))
      return whole;
    // The genders of the source each target translates: bit 1 masculine, bit 2 feminine.
    std::vector<int> serves(targets.size(), 0);
    for (std::size_t k = 0; k < targets.size(); ++k)
      for (const std::string& tags : e.tag_sets)
        for (const BilPair& p : *pairs) {
          if (!tags.starts_with(p.source_tags) || p.target_lemma != target_.entries()[targets[k]].lemma) continue;
          const char g = TagsGender(tags) != 0 ? TagsGender(tags) : TagsGender(p.target_tags);
          serves[k] |= g == 'm' ? 1 : g == 'f' ? 2 : 3;
        }
    // Apart only when some target translates one gender alone and each
    // gender has a target.
    const auto only = [&](int bit) { return std::ranges::any_of(serves, [bit](int s) { return s == bit; }); };
    const auto some = [&](int bit) { return std::ranges::any_of(serves, [bit](int s) { return (s & bit) != 0; }); };
    if ((!only(1) && !only(2)) || !some(1) || !some(2)) return whole;
    std::vector<GenderGroup> groups;
    const bool feminine_first = serves.front() == 2;
    for (const char gender : {feminine_first ? 'f' : 'm', feminine_first ? 'm' : 'f'}) {
      const int bit = gender == 'm' ? 1 : 2;
      GenderGroup g{gender, {}, {}};
      for (const auto& [f, forms] : stored)
        if (GenderOf(f) == 0 || GenderOf(f) == gender) g.stored[f] = forms;
      for (std::size_t k = 0; k < targets.size(); ++k)
        if ((serves[k] & bit) != 0 || serves[k] == 0) g.targets.push_back(targets[k]);
      groups.push_back(std::move(g));
    }
    return groups;
  }

  // The gender of an inflection code: 'm', 'f', or 0 for none.
  static char GenderOf(int flexio) {
    switch (flexio) {
      case FLX_MSIN: case FLX_MPLU: case FLX_MPLUALT: return 'm';
      case FLX_FSIN: case FLX_FPLU: case FLX_FPLUALT: return 'f';
      default: return 0;
    }
  }

  // One `metabas` row for the target entry under `id_ori`, with its forms,
  // of the class `part` (the entry's own when negative).
  // One `metabas` row for the target entry under `id_ori`, with its forms; a
  // Catalan lemma is at the language level `level` (the standard one, or
  // the dialectal one for a variety's own lemmas).
  // `source_layer` is the spelling of the source entry the row translates.
  // `gender` ('m' or 'f', see NamedGender) keeps only the forms of that
  // gender (and those of none).
  void AddLemma(const Entry& t, int id_ori, const Entry* source, std::size_t layer, int part = -1,
                int level = optstandard, std::size_t source_layer = 0, char gender = 0) {
    const int id_meta = next_meta_++;
    auto stored = StoredForms(t);
    if (gender != 0) std::erase_if(stored, [gender](const auto& f) { const char g = GenderOf(f.first); return g != 0 && g != gender; });
    // A Catalan verb of two participle models is marked for the option that
    // chooses between them.
    const bool two_participles = target_catalan_ && HasSecondParticiple(t);
    Row row{{"IdMeta", id_meta}, {"IdOri", id_ori}, {"Part", part < 0 ? t.part : part},
            {"TipoVb", two_participles ? VB_GR8 * VB_OP1 : 0}};
    if (const int model = ModelOf(t, layer); t.verb && model != 0) row.Set("ModelVb", model);
    if (source != nullptr && source->verb && ModelOf(*source, source_layer) != 0)
      row.Set("ModelVbOri", ModelOf(*source, source_layer));
    if (target_catalan_) {
      row.Set("NivellDeLlenguatge", level);
      const std::string_view head = HeadForm(stored);
      row.Set("ApostrofDe", zungen::ElidesDe(head) ? 1 : 0);
      row.Set("ApostrofLa", zungen::ElidesLa(head) ? 1 : 0);
      if (t.doble_acc) row.Set("DobleAcc", 1);
      // A noun of the gender its source names gets the check whatever its
      // forms spell besides: it is reached only as that translation (la
      // cabeza: el cap, though cap is also a determiner).
      if (AgreementChecked(t, stored) || (gender != 0 && (t.part & 255) == PART_SUBS)) row.Set("ComprCon", 1);
    }
    if (StartsWithCapital(t.lemma)) row.Set("Majuscula", MAJ_SEMPRE);
    AppendRow(rows_.metabas.text, row);
    ++rows_.metabas.rows;
    for (const auto& [f, forms] : stored)
      if (layer < forms->size()) {
        AppendRow(rows_.metaflex.text, Row{{"IdMeta", id_meta}, {"Flexio", f}, {"Veu", (*forms)[layer]}});
        ++rows_.metaflex.rows;
      }
  }

  // A noun's phrase gets the agreement check, and so does a word that is a
  // noun or an adjective by its neighbours (germà, amic), unless one of its
  // forms is also a function word (the letter i and the conjunction i): the
  // check would take the conjunction for the noun.
  bool AgreementChecked(const Entry& t, const std::map<int, const std::vector<std::string>*>& stored) const {
    if ((t.part & 255) != PART_SUBS && (t.part & 255) != PART_SUBSADJ) return false;
    for (const auto& [f, forms] : stored)
      for (const std::string& form : *forms)
        if (function_word_forms_.contains(form)) return false;
    return true;
  }

  // The further spelling of a Catalan target verb's infinitive that the
  // Valencian generator writes first (néixer: nàixer, treure: traure), 0 for
  // none.  Of a verb written both ways by its accent alone (conéixer) the
  // option of the accents chooses the spelling; the spellings in -dre
  // (tindre, vindre, mantindre) are left to --second-rendering tener, which
  // writes tindre and vindre for tener and venir, so that mantindre never
  // stands beside tenir.
  std::size_t ValencianSpelling(const Entry& t) const {
    if (variant_ == nullptr || !target_catalan_ || !t.verb || t.doble_acc) return 0;
    const auto inf = t.paradigm.find(std::string(VB_INF));
    const auto v_inf = t.variant_paradigm.find(std::string(VB_INF));
    if (inf == t.paradigm.end() || v_inf == t.variant_paradigm.end() || v_inf->second.ends_with("dre")) return 0;
    const auto it = std::ranges::find(inf->second, v_inf->second);
    return it == inf->second.end() ? 0 : static_cast<std::size_t>(it - inf->second.begin());
  }

  // Counts the forms of a source entry that are no source forms of it; a
  // form of two words (de los, made for the other direction) is none.
  void CountSourceForms(const Entry& e, const std::map<int, std::vector<std::string>>& source_forms) {
    if (e.verb) return;
    for (const auto& [f, forms] : e.forms) {
      const auto kept = source_forms.find(f);
      for (const std::string& w : forms) {
        if (IsMultiWord(w)) continue;
        if (kept != source_forms.end() && std::ranges::find(kept->second, w) != kept->second.end()) continue;
        (e.analysed.contains(w) ? verb_hidden_ : not_analysed_).Add(w);
      }
    }
  }

  // The forms of the entries that are neither nouns, adjectives nor verbs.
  static std::set<std::string, std::less<>> FunctionWordForms(const Lexicon& lexicon) {
    std::set<std::string, std::less<>> out;
    for (const Entry& e : lexicon.entries()) {
      const int part = e.part & 255;
      if (e.verb || part == PART_SUBS || part == PART_ADJ || part == PART_SUBSADJ) continue;
      for (const auto& [f, forms] : e.forms) out.insert(forms.begin(), forms.end());
    }
    return out;
  }

  const Lexicon& source_;
  const Lexicon& target_;
  const Bilingual& bilingual_;
  const Bilingual& reverse_;
  const Bilingual* variant_;  // the variety's bilingual dictionary, or null
  const DefaultTargets& defaults_;
  bool target_catalan_;
  Problems& problems_;
  Problems& kept_;
  DirectionRows rows_;
  std::set<std::string, std::less<>> function_word_forms_;
  std::set<std::string, std::less<>> function_verb_forms_;  // forms no noun hides
  // The source entries that a hand-made translation translates (by index).
  std::set<std::size_t> hand_made_sources_;
  // What the source forms leave out of the entries' forms.
  struct Count {
    std::size_t count = 0;
    std::string example;
    void Add(const std::string& form) {
      if (count++ == 0) example = host::ToUtf8(form);
    }
  };
  Count not_analysed_, verb_hidden_;
  Count split_genders_;  // nouns of both genders made one source entry per gender
  Count one_word_spellings_;  // multi-word entries whose spellings in one word are source forms
  Count turned_round_;  // verbs translated by the reverse dictionary's pairs into them
  Count same_spelling_;  // verbs of no pair translated into the target verb spelt alike
  Count valencian_spellings_;  // target verbs given their Valencian spelling at the dialectal level
  int next_ori_ = 1;
  int next_meta_ = 1;
};

// The rows of a table of verb models: the models' endings, or (`variant`)
// their endings in the variant table.
TableRows ModelRows(const std::string& name, const Lexicon& lexicon, bool variant = false) {
  TableRows rows;
  rows.name = name;
  for (const VerbModel& m : lexicon.models())
    for (const auto& [code, ending] : variant ? m.variant_endings : m.endings) {
      AppendRow(rows.text, Row{{"Model", m.number}, {"Persona", code}, {"Termin", ending}});
      ++rows.rows;
    }
  return rows;
}

// The catalogue files of one table ("d_metabas"): the primary and its
// secondary indexes, keyed as the catalogue keys them.
table_builder::TableSpec SpecOf(const std::string& name, const std::string& folder) {
  std::string verb_models;
  const zungen::TableEntry* table = table_builder::TableOfSet(name, &verb_models);
  if (table == nullptr) throw ScriptError("no table " + name + " in the catalogue");
  table_builder::TableSpec spec = table_builder::CatalogueSpec(*table, folder, verb_models);
  spec.cache_bytes = 32u << 20;
  return spec;
}

template <typename Fn>
void RunParallel(std::size_t count, unsigned threads, Fn fn) {
  std::atomic<std::size_t> next{0};
  std::vector<std::exception_ptr> errors(count);
  const auto work = [&]() {
    for (std::size_t i; (i = next++) < count;) {
      try {
        fn(i);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);
}

}  // namespace

DumpTexts ReadDumps(const std::string& folder) {
  DumpTexts d;
  std::string* fields[] = {&d.es_analyser,  &d.ca_analyser,  &d.es_ca_bilingual,       &d.ca_es_bilingual,
                           &d.es_generator, &d.ca_generator, &d.ca_valencian_generator};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    const std::string path = folder + "/" + std::string(kDumpNames[i]);
    if (i + 1 == std::size(fields) && !std::filesystem::exists(path)) continue;
    *fields[i] = table_builder::ReadFile(path);
  }
  if (const std::string path = folder + "/" + std::string(kValencianBilingualName); std::filesystem::exists(path))
    d.es_ca_valencian_bilingual = table_builder::ReadFile(path);
  std::string* rules[] = {&d.es_ca_lexical_selection, &d.ca_es_lexical_selection};
  for (std::size_t i = 0; i < std::size(rules); ++i) {
    const std::string path = folder + "/" + std::string(kLexicalSelectionNames[i]);
    if (std::filesystem::exists(path)) *rules[i] = table_builder::ReadFile(path);
  }
  return d;
}

std::vector<TableRows> ConvertDumps(const DumpTexts& dumps, ImportReport& report,
                                    const table_builder::VerbLists* verb_lists) {
  const std::string* texts[] = {&dumps.es_analyser,  &dumps.ca_analyser,  &dumps.es_ca_bilingual,
                                &dumps.ca_es_bilingual, &dumps.es_generator, &dumps.ca_generator,
                                &dumps.ca_valencian_generator};
  std::vector<std::optional<AttFile>> files(std::size(texts));
  RunParallel(files.size(), static_cast<unsigned>(files.size()),
              [&](std::size_t i) { files[i].emplace(*texts[i], kDumpNames[i]); });
  const bool valencian = !dumps.ca_valencian_generator.empty();

  Problems es_problems, ca_problems;
  std::optional<Lexicon> es, ca;
  RunParallel(2, 2, [&](std::size_t i) {
    if (i == 0) {
      es.emplace(LanguageDumps{"Spanish", &*files[0], &*files[4], nullptr, true}, es_problems);
    } else {
      ca.emplace(LanguageDumps{"Catalan", &*files[1], &*files[5], valencian ? &*files[6] : nullptr, false, true},
                 ca_problems);
    }
  });
  report.problems.Merge(es_problems);
  report.problems.Merge(ca_problems);
  report.kept.Merge(es->kept());
  report.kept.Merge(ca->kept());
  // The hand-made words of each language, among the dictionary's own from
  // here on: the Catalan ones are words the checker knows, the Spanish ones
  // source words that a hand-made translation translates.
  for (const bool catalan : {true, false}) {
    const std::string& text = catalan ? dumps.ca_words : dumps.es_words;
    if (text.empty()) continue;
    const std::vector<HandWord> words = ParseHandWords(text, catalan ? "hand-made words ca" : "hand-made words es");
    if (const std::size_t added = AddHandWords(catalan ? *ca : *es, words, report.problems, report.kept);
        added > 0)
      report.kept.Add(std::string(catalan ? "Catalan" : "Spanish") + ": hand-made word, inflected like its model",
                      host::ToUtf8(words.front().lemma), added);
  }

  Problems bil_problems[2], dir_problems[2], dir_kept[2];
  const std::string* selection_rules[] = {&dumps.es_ca_lexical_selection, &dumps.ca_es_lexical_selection};
  DefaultTargets defaults[2];
  for (std::size_t i = 0; i < 2; ++i) {
    if (selection_rules[i]->empty()) continue;
    defaults[i] = DefaultTargets(ReadDefaultTargets(*selection_rules[i], kLexicalSelectionNames[i], bil_problems[i]));
    report.kept.Add(std::string(kLexicalSelectionNames[i]) + ": default targets marked by rules without context", "",
                    defaults[i].size());
  }
  std::optional<Bilingual> es_ca, ca_es, es_ca_variant;
  Problems variant_problems;  // its pairs are the standard one's but for the variety's lemmas
  if (!dumps.es_ca_valencian_bilingual.empty())
    es_ca_variant.emplace(AttFile(dumps.es_ca_valencian_bilingual, kValencianBilingualName), "Spanish-Valencian",
                          variant_problems);
  RunParallel(2, 2, [&](std::size_t i) {
    if (i == 0) es_ca.emplace(*files[2], "Spanish-Catalan", bil_problems[0]);
    else ca_es.emplace(*files[3], "Catalan-Spanish", bil_problems[1]);
  });
  // The hand-made translations, before the dictionaries' own.
  for (const bool to_catalan : {true, false}) {
    const std::vector<HandTranslation> rows =
        ParseHandTranslations(to_catalan ? dumps.es_ca_translations : dumps.ca_es_translations,
                              to_catalan ? "hand-made translations es-ca" : "hand-made translations ca-es");
    if (rows.empty()) continue;
    (to_catalan ? *es_ca : *ca_es).AddHandMade(rows);
    report.kept.Add(std::string(to_catalan ? "d" : "i") + " set: hand-made translation, first of its word",
                    host::ToUtf8(rows.front().source_lemma), rows.size());
  }
  // The target contractions the other language writes as two words.
  for (const bool to_catalan : {true, false}) {
    std::string example;
    const std::size_t added = to_catalan ? CompleteContractions(*es, *ca, *es_ca, example)
                                         : CompleteContractions(*ca, *es, *ca_es, example);
    if (added > 0)
      report.kept.Add(std::string(to_catalan ? "d" : "i") +
                          " set: contraction form the target language writes as two words (de los, por el)",
                      example, added);
  }
  DirectionRows d_rows, i_rows;
  RunParallel(2, 2, [&](std::size_t i) {
    if (i == 0)
      d_rows = DirectionBuilder('d', *es, *ca, *es_ca, *ca_es, es_ca_variant ? &*es_ca_variant : nullptr, defaults[0],
                                true, dumps.d_phrases, dir_problems[0], dir_kept[0])
                   .Build();
    else
      i_rows = DirectionBuilder('i', *ca, *es, *ca_es, *es_ca, nullptr, defaults[1], false, dumps.i_phrases,
                                dir_problems[1], dir_kept[1])
                   .Build();
  });
  for (int i = 0; i < 2; ++i) {
    report.problems.Merge(bil_problems[i]);
    report.problems.Merge(dir_problems[i]);
    report.kept.Merge(dir_kept[i]);
  }
  report.es_entries = es->entries().size();
  report.ca_entries = ca->entries().size();
  report.es_models = es->models().size();
  report.ca_models = ca->models().size();
  report.es_ca_pairs = d_rows.translated;
  report.ca_es_pairs = i_rows.translated;
  // Set phrases: the multi-word entries of the bilingual dictionaries (phrases.h).
  TableRows phrases[2];
  Problems phrase_kept[2], phrase_problems[2];
  RunParallel(2, 2, [&](std::size_t i) {
    const PhraseSources d{'d', &*files[0], &*files[2], &*files[3], &*files[5], true, d_rows.oriflex.text, dumps.d_phrases};
    const PhraseSources in{'i', &*files[1], &*files[3], &*files[2], &*files[4], false, i_rows.oriflex.text, dumps.i_phrases};
    phrases[i] = PhraseRows(i == 0 ? d : in, phrase_kept[i], phrase_problems[i]);
  });
  for (int i = 0; i < 2; ++i) {
    report.kept.Merge(phrase_kept[i]);
    report.problems.Merge(phrase_problems[i]);
  }

  std::vector<TableRows> rows;
  rows.push_back(std::move(d_rows.oriflex));
  rows.push_back(std::move(d_rows.metabas));
  rows.push_back(std::move(d_rows.metaflex));
  rows.push_back(SyllableRows(rows.back()));
  rows.push_back(ModelRows("d_vbmodcas", *es));
  rows.push_back(ModelRows("d_vbmodval", *ca));
  rows.push_back(ModelRows("d_" + std::string(zungen::kVbModValencia), *ca, /*variant=*/true));
  rows.push_back(std::move(i_rows.oriflex));
  rows.push_back(std::move(i_rows.metabas));
  rows.push_back(std::move(i_rows.metaflex));
  rows.push_back(std::move(phrases[0]));
  rows.push_back(std::move(phrases[1]));
  rows.push_back(DoubtfulRows({*es, *ca, d_rows.translations, dumps.d_doubtful, 'd', true, &d_rows.hand_made_sources,
                               &d_rows.gender_translations},
                              report.kept, report.problems));
  rows.push_back(DoubtfulRows({*ca, *es, i_rows.translations, dumps.i_doubtful, 'i', false, &i_rows.hand_made_sources,
                               &i_rows.gender_translations},
                              report.kept, report.problems));
  if (verb_lists != nullptr) {
    ApplyVerbLists(*verb_lists, rows, report, ca->Spellings(), es->Spellings());
    ApplyWordClassLists(*verb_lists, rows, report);
  }
  // The hand-made semantic doublets, filed under the lemmas as they now stand.
  if (!dumps.d_doublets.empty()) rows.push_back(DoubletRows(rows, dumps.d_doublets, report.kept, report.problems));
  return rows;
}

ImportReport Import(const DumpTexts& dumps, const std::string& folder, unsigned threads,
                    const table_builder::VerbLists* verb_lists) {
  if (!std::filesystem::is_directory(folder)) throw ScriptError("no such folder: " + folder);
  ImportReport report;
  const std::vector<TableRows> rows = ConvertDumps(dumps, report, verb_lists);
  std::vector<table_builder::BuildReport> built(rows.size());
  RunParallel(rows.size(), threads, [&](std::size_t i) {
    built[i] = table_builder::BuildTable(SpecOf(rows[i].name, folder), rows[i].text, rows[i].name);
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const table_builder::TableSpec spec = SpecOf(rows[i].name, folder);
    report.tables.push_back({std::filesystem::path(spec.path).stem().string(), built[i].records});
    for (std::size_t j = 0; j < spec.indexes.size(); ++j)
      report.tables.push_back({std::filesystem::path(spec.indexes[j].path).stem().string(), built[i].index_entries[j]});
  }
  return report;
}

std::string FormatReport(const ImportReport& report) {
  std::string out = "rows per table:\n";
  for (const TableCount& t : report.tables) out += "  " + t.file + ": " + std::to_string(t.rows) + "\n";
  out += "entries: Spanish " + std::to_string(report.es_entries) + ", Catalan " + std::to_string(report.ca_entries) +
         "\nverb models: Spanish " + std::to_string(report.es_models) + ", Catalan " +
         std::to_string(report.ca_models) + "\nsource entries with a translation: Spanish to Catalan " +
         std::to_string(report.es_ca_pairs) + ", Catalan to Spanish " + std::to_string(report.ca_es_pairs) + "\n";
  for (const table_builder::VerbListReport& list : report.verb_lists) out += table_builder::FormatVerbListReport(list);
  for (const table_builder::WordClassReport& list : report.class_lists) out += table_builder::FormatWordClassReport(list);
  out += "kept:\n";
  for (const auto& [mapping, item] : report.kept.items())
    out += "  " + std::to_string(item.count) + "  " + mapping + "\n";
  out += "left out:\n";
  for (const auto& [reason, item] : report.problems.items()) {
    out += "  " + std::to_string(item.count) + "  " + reason;
    if (!item.examples.empty()) {
      out += " (e.g.";
      for (const std::string& e : item.examples) out += " \"" + e + "\"";
      out += ")";
    }
    out += "\n";
  }
  return out;
}

}  // namespace importer
