#include "tools/importer/phrases.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/constants.h"
#include "host/encoding.h"
#include "host/errors.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "tools/importer/tags.h"
#include "tools/phrase_rows.h"
#include "tools/set_builder.h"
#include "zungen/record_text.h"

namespace importer {
namespace {

// Word classes whose multi-word entries are left to the word rules: their
// words combine freely far more often than they stand as one unit (lo que,
// de que, a que).
constexpr std::string_view kFreeClasses[] = {"cnjsub", "rel"};
// Multi-word verbs of the Spanish-to-Catalan set whose idiom a verb rule of
// the first pass translates, knowing more than one set phrase can: tener
// que is "haver de" but tener que ver con "tenir a veure amb"; dar cuenta is
// "donar compte" but after a weak pronoun "adonar-se" (me di cuenta: em vaig
// adonar).  The phrase would come first and hide the rule.
constexpr std::string_view kVerbRuleIdioms[] = {"dar# cuenta", "tener# que"};
// A Catalan possessive with its article (el seu, la meva) is the word rule's
// of the Catalan-to-Spanish set, which writes su before the noun, whatever
// class the noun is read first as (el seu nou fitxer: su nuevo fichero; el
// seu entorn: su entorno), and el suyo where none follows.  The phrase would
// come first and write el suyo before the noun.
constexpr std::string_view kPossessiveTag = "<pos>";
// A modal verb of several words (tener que, deber de) stands before a verb:
// its rows require the word after to be one.
constexpr std::string_view kModal = "vbmod";
// The class of the article a phrase may be joined with (por medio del, junto al).
constexpr std::string_view kArticleTag = "det";
// A word that more multi-word entries than this share is a word of every
// other phrase (la, de, en): a phrase is filed under it only when it has no
// other word, and then left out, since a word's rows are read and tried
// whenever it stands in the locution window.
constexpr std::size_t kMostSharing = 100;
// Characters that a pattern reads as conditions.
constexpr std::string_view kPatternMarks = "()[]{}_";

// A lemma and its tags, a lemma of several words with its fixed part:
// "echar<vblex><pri><p1><sg># de menos" is head "echar", tags
// "<vblex><pri><p1><sg>", fixed " de menos".
struct Parts {
  std::string head, tags, fixed;
  bool has_fixed = false;
  // The lemma as the bilingual dictionary writes it: "echar# de menos".
  std::string Lemma() const { return has_fixed ? head + "#" + fixed : head; }
  std::string FirstTag() const {
    const std::size_t end = tags.find('>');
    return tags.size() > 1 && end != std::string::npos ? tags.substr(1, end - 1) : "";
  }
};

// An analysis as the analyser and the generator write it (tags before "#").
std::optional<Parts> SplitWritten(std::string_view text) {
  const std::size_t lt = text.find('<');
  if (lt == std::string_view::npos || lt == 0) return std::nullopt;
  Parts p;
  p.head = std::string(text.substr(0, lt));
  const std::size_t hash = text.find('#', lt);
  p.tags = std::string(text.substr(lt, hash == std::string_view::npos ? std::string_view::npos : hash - lt));
  if (hash != std::string_view::npos) {
    p.has_fixed = true;
    p.fixed = std::string(text.substr(hash + 1));
  }
  return p;
}

// A lemma as the bilingual dictionary writes it (the fixed part before the tags).
std::optional<Parts> SplitBilingual(std::string_view text) {
  const std::size_t lt = text.find('<');
  if (lt == std::string_view::npos || lt == 0) return std::nullopt;
  Parts p;
  const std::string_view lemma = text.substr(0, lt);
  const std::size_t hash = lemma.find('#');
  p.head = std::string(lemma.substr(0, hash));
  if (hash != std::string_view::npos) {
    p.has_fixed = true;
    p.fixed = std::string(lemma.substr(hash + 1));
  }
  p.tags = std::string(text.substr(lt));
  return p;
}

bool IsPhrase(const Parts& p) { return p.head.find(' ') != std::string::npos || p.fixed.find(' ') != std::string::npos; }

// The analysis of `target` inflected as the remaining source tags say.
std::string Written(const Parts& target, std::string_view more_tags) {
  std::string out = target.head + target.tags + std::string(more_tags);
  if (target.has_fixed) out += "#" + target.fixed;
  return out;
}

struct Pair {
  std::string source_tags;
  Parts target;
};

// Every path of a dump, with blanks and "#" read as symbols, and with
// `contractions` the joins of a preposition with an article too (por medio
// del); what the listing leaves out is counted by the word tables already.
void ListAll(const AttFile& file, const std::function<void(std::string_view, std::string_view)>& fn,
             bool contractions = false) {
  Problems ignored;
  ListFile(file, ignored, fn, nullptr,
           ListOptions{.blanks = true, .contractions = contractions, .inner_inflection = true});
}

// A generator form without the marks of words that elide ("des ~de").
std::string WithoutElisionMarks(std::string form) {
  for (std::size_t at = form.find('~'); at != std::string::npos; at = form.find('~', at))
    if (at == 0 || form[at - 1] == ' ') form.erase(at, 1);
    else ++at;
  return form;
}

// A candidate translation of one source form.
struct Candidate {
  std::string form;      // the source form, code page 1252
  std::string lemma;     // its entry's lemma, "echar# de menos"
  std::string first_tag;
  std::vector<std::string> targets;  // target analyses to generate, in order of preference
  std::vector<std::string> aux;      // for a periphrastic past: the auxiliary's analysis per target
  bool modal = false;
  bool past = false;          // from an analysis in the simple past
  bool subjunctive = false;   // from one in the imperfect subjunctive
  // A form joined with the article (por medio del: por medio de<pr> +
  // el<det>): the article's target analysis, written after the phrase's
  // translation as a word of its own (per mitjà de el), which the
  // translation then contracts or elides as the noun after it asks (per
  // mitjà del text, per mitjà de l'ordre).
  std::string article;
};

class PhraseBuilder {
 public:
  PhraseBuilder(const PhraseSources& s, Problems& kept, Problems& problems)
      : s_(s), kept_(kept), problems_(problems), prefix_(std::string(1, s.set) + " set: ") {}

  TableRows Build() {
    ReadBilingual();
    ReadForms();
    Generate();
    TableRows rows;
    rows.name = std::string(1, s_.set) + "_frfetes";
    const table_builder::FormEntries entries = table_builder::FormEntriesOf(s_.oriflex, rows.name);
    table_builder::FiledPhrases hand;
    if (!s_.hand.empty()) {
      hand = table_builder::FilePhrases(s_.hand, "hand-made set phrases", entries, host::ConstantValue);
      rows.text += hand.text;
      rows.rows += hand.rows;
      if (hand.rows > 0) kept_.Add(prefix_ + "hand-made set phrases", "", hand.rows);
      if (hand.unfiled > 0)
        problems_.Add(prefix_ + "hand-made set phrase filed under a form that is no source form", hand.first_unfiled, hand.unfiled);
    }
    // Each phrase goes under the entry of its word that the fewest other
    // phrases share (a longer word on a tie): a word's rows are read and
    // tried whenever it stands in the locution window, so a common word
    // (la, de) takes a phrase only when it has no other.
    struct Ready {
      const Candidate* c;
      std::string meta;
      std::vector<std::pair<long long, std::size_t>> words;  // entry, length of the word
    };
    std::vector<Ready> ready;
    std::unordered_map<long long, std::unordered_set<std::string>> phrases_of;  // entry -> lemmas
    for (const Candidate& c : candidates_) {
      std::optional<std::string> meta = TargetForm(c);
      if (!meta) {
        problems_.Add(prefix_ + "set phrase whose translation the target generator does not give", FromCp1252(c.form));
        continue;
      }
      Ready r{&c, std::move(*meta), WordsOf(c.form, entries)};
      if (r.words.empty()) {
        problems_.Add(prefix_ + "set phrase none of whose first words is a source form", FromCp1252(c.form));
        continue;
      }
      for (const auto& [id, size] : r.words) phrases_of[id].insert(c.lemma);
      ready.push_back(std::move(r));
    }
    std::set<std::pair<long long, std::string>> written;
    std::unordered_set<std::string> lemmas;
    std::size_t imported = 0;
    for (const Ready& r : ready) {
      const auto& [id, size] = *std::ranges::min_element(r.words, [&](const auto& a, const auto& b) {
        const std::size_t na = phrases_of[a.first].size(), nb = phrases_of[b.first].size();
        return na != nb ? na < nb : a.second > b.second;
      });
      if (phrases_of[id].size() > kMostSharing) {
        problems_.Add(prefix_ + "set phrase whose words are all words that many phrases share (la, de)",
                      FromCp1252(r.c->form));
        continue;
      }
      std::string pattern = r.c->form;
      if (r.c->modal) pattern += " [" + std::string(host::PART_VERB_L) + "]";
      // A hand-made row of the same phrase mends the dictionary's (a les
      // sis: a las séis in the open data).
      if (hand.patterns.contains(pattern)) {
        kept_.Add(prefix_ + "set phrase whose hand-made row replaces it", FromCp1252(pattern));
        continue;
      }
      if (!written.emplace(id, pattern).second) continue;
      zungen::AppendRecordText(rows.text, host::Row{{"IdOri", id}, {"FrOri", pattern}, {"FrMeta", r.meta},
                                                    {"TradCorr", host::LOC_TRAD}});
      rows.text += '\n';
      ++rows.rows;
      ++imported;
      lemmas.insert(r.c->lemma);
    }
    kept_.Add(prefix_ + "multi-word source entries translated as set phrases", "", lemmas.size());
    kept_.Add(prefix_ + "set-phrase rows, one for each form of those entries", "", imported);
    return rows;
  }

 private:
  static std::string FromCp1252(std::string_view text8) { return host::ToUtf8(text8); }

  void ReadBilingual() {
    ListAll(*s_.reverse, [&](std::string_view input, std::string_view output) {
      const auto in = ToCp1252(input), out = ToCp1252(output);
      if (!in || !out) return;
      const auto a = SplitBilingual(*in), b = SplitBilingual(*out);
      if (a && b) round_trip_.insert(a->Lemma() + '\x01' + b->Lemma());
    });
    ListAll(*s_.bilingual, [&](std::string_view input, std::string_view output) {
      const auto in = ToCp1252(input), out = ToCp1252(output);
      if (!in || !out) return;
      const auto source = SplitBilingual(*in), target = SplitBilingual(*out);
      if (!source || !target) return;
      if (IsPhrase(*source)) pairs_[source->Lemma()].push_back({source->tags, *target});
      else if (source->FirstTag() == kArticleTag) article_pairs_[source->Lemma()].push_back({source->tags, *target});
    });
  }

  // The multi-word forms of the source analyser and their translations.
  void ReadForms() {
    std::unordered_map<std::string, std::size_t> by_form;
    ListAll(*s_.analyser, [&](std::string_view input, std::string_view output) {
      const auto form = ToCp1252(input), whole = ToCp1252(output);
      if (!form || !whole) return;
      // A phrase joined with an article is the phrase and the article's
      // translation, where the translation writes Catalan, which contracts
      // and elides it with the noun after it; any other join is no set
      // phrase.
      const std::size_t plus = whole->find('+');
      std::string article;
      if (plus != std::string::npos) {
        if (!s_.target_catalan) return;
        article = ArticleTarget(whole->substr(plus + 1));
        if (article.empty()) return;
      }
      const std::optional<Parts> a = SplitWritten(std::string_view(*whole).substr(0, plus));
      if (!a || !IsPhrase(*a)) return;
      const auto it = pairs_.find(a->Lemma());
      if (it == pairs_.end()) {
        problems_.Add(prefix_ + "multi-word form the bilingual dictionary does not translate", FromCp1252(*form));
        return;
      }
      const std::string first_tag = a->FirstTag();
      if (s_.set == 'd' && std::ranges::find(kVerbRuleIdioms, a->Lemma()) != std::end(kVerbRuleIdioms)) {
        problems_.Add(prefix_ + "multi-word verb whose idiom a verb rule translates, left to the rule", FromCp1252(*form));
        return;
      }
      if (s_.set == 'i' && a->tags.find(kPossessiveTag) != std::string::npos) {
        problems_.Add(prefix_ + "possessive with its article, left to the possessive rule", FromCp1252(*form));
        return;
      }
      if (std::ranges::find(kFreeClasses, first_tag) != std::end(kFreeClasses)) {
        problems_.Add(prefix_ + "multi-word relative or conjunction, left to the word rules", FromCp1252(*form));
        return;
      }
      if (form->find_first_of(kPatternMarks) != std::string::npos) {
        problems_.Add(prefix_ + "multi-word form with a character that a pattern reads as a condition", FromCp1252(*form));
        return;
      }
      // The pairs whose tags begin the analysis's tags, the preferred first:
      // a target of the same class, then one that the reverse dictionary
      // translates back, then the dictionary's order.
      std::vector<const Pair*> matching;
      for (const Pair& p : it->second)
        if (a->tags.starts_with(p.source_tags)) matching.push_back(&p);
      if (matching.empty()) return;
      std::stable_sort(matching.begin(), matching.end(), [&](const Pair* x, const Pair* y) {
        const bool cx = x->target.FirstTag() == first_tag, cy = y->target.FirstTag() == first_tag;
        if (cx != cy) return cx;
        return Back(*x, *a) && !Back(*y, *a);
      });
      // One row per form: of its analyses, the first that is not joined
      // with an article and, after that, the one PastComesFirst prefers.
      const bool past = a->tags.find("<ifi>") != std::string::npos;
      const bool subjunctive = a->tags.find("<pis>") != std::string::npos;
      const auto [at, added] = by_form.try_emplace(*form, candidates_.size());
      if (!added) {
        const Candidate& had = candidates_[at->second];
        if (article.empty() != had.article.empty()) {
          if (!article.empty()) return;
        } else if (!PastComesFirst(past, subjunctive, had)) {
          return;
        }
      }
      Candidate c{*form, a->Lemma(), first_tag, {}, {}, first_tag == kModal, past, subjunctive, article};
      for (const Pair* p : matching) {
        const std::string more = a->tags.substr(p->source_tags.size());
        const std::size_t past = more.find("<ifi>");
        if (s_.target_catalan && past != std::string::npos) {
          // The simple past written periphrastic, as the translation writes it
          // by default: va + the infinitive.
          Parts inf = p->target;
          inf.tags += "<inf>";
          c.targets.push_back(Written(inf, ""));
          c.aux.push_back("anar<vaux>" + more.substr(past + 5));
        } else {
          c.targets.push_back(Written(p->target, more));
          c.aux.emplace_back();
        }
      }
      if (added) candidates_.push_back(std::move(c));
      else candidates_[at->second] = std::move(c);
    }, /*contractions=*/true);
  }

  // Whether an analysis of a form, in the simple past or not, replaces the
  // one `had` kept.  A simple past comes after any other tense it spells too
  // (echamos de menos, feu servir: the present), but a Catalan one before the
  // imperfect subjunctive in -ra, a Valencian form (feren fora: echaron, not
  // echaran; donaren beure: dieron de beber); the first of the rest stays.
  bool PastComesFirst(bool past, bool subjunctive, const Candidate& had) const {
    if (!s_.target_catalan && past != had.past && (subjunctive || had.subjunctive)) return past;
    return had.past && !past;
  }

  // The target analysis of an article joined to a phrase (el<det><def><m><sg>),
  // the dictionary's first; "" when it is no article or has no translation.
  std::string ArticleTarget(std::string_view joined) const {
    if (joined.find('+') != std::string_view::npos) return "";
    const std::optional<Parts> a = SplitWritten(joined);
    if (!a || a->has_fixed || a->FirstTag() != kArticleTag) return "";
    const auto it = article_pairs_.find(a->Lemma());
    if (it == article_pairs_.end()) return "";
    for (const Pair& p : it->second)
      if (a->tags.starts_with(p.source_tags)) return Written(p.target, a->tags.substr(p.source_tags.size()));
    return "";
  }

  bool Back(const Pair& p, const Parts& source) const {
    return round_trip_.contains(p.target.Lemma() + '\x01' + source.Lemma());
  }

  // The target generator's forms of the analyses the candidates need.
  void Generate() {
    for (const Candidate& c : candidates_) {
      for (const std::string& t : c.targets) generated_.emplace(t, "");
      for (const std::string& t : c.aux)
        if (!t.empty()) generated_.emplace(t, "");
      if (!c.article.empty()) generated_.emplace(c.article, "");
    }
    ListAll(*s_.generator, [&](std::string_view input, std::string_view output) {
      const auto analysis = ToCp1252(input);
      if (!analysis) return;
      const auto it = generated_.find(*analysis);
      if (it == generated_.end() || !it->second.empty()) return;
      const auto form = ToCp1252(WithoutElisionMarks(std::string(output)));
      if (form) it->second = *form;
    });
  }

  std::optional<std::string> TargetForm(const Candidate& c) const {
    std::string article;
    if (!c.article.empty()) {
      article = generated_.at(c.article);
      if (article.empty()) return std::nullopt;
      article.insert(0, " ");
    }
    for (std::size_t i = 0; i < c.targets.size(); ++i) {
      const std::string& form = generated_.at(c.targets[i]);
      if (form.empty()) continue;
      if (c.aux[i].empty()) return form + article;
      const std::string& aux = generated_.at(c.aux[i]);
      if (!aux.empty()) return aux + " " + form + article;
    }
    return std::nullopt;
  }

  // The source entries of the words of a phrase, with the words' lengths:
  // of the words the locution window holds when the cursor stands on the
  // first, those that are source forms, as written or in lower case.
  static std::vector<std::pair<long long, std::size_t>> WordsOf(std::string_view form,
                                                                const table_builder::FormEntries& entries) {
    std::vector<std::pair<long long, std::size_t>> out;
    std::size_t start = 0;
    for (long word = 0; word <= host::kLocWindowLast && start < form.size(); ++word) {
      std::size_t end = form.find(' ', start);
      if (end == std::string_view::npos) end = form.size();
      // As the window loads a word: as written, else in lower case.
      const std::string w(form.substr(start, end - start));
      start = end + 1;
      auto it = entries.find(w);
      if (it == entries.end()) it = entries.find(host::LCase(w));
      if (it != entries.end()) out.emplace_back(it->second, w.size());
    }
    return out;
  }

  const PhraseSources& s_;
  Problems& kept_;
  Problems& problems_;
  std::string prefix_;
  std::unordered_map<std::string, std::vector<Pair>> pairs_;
  std::unordered_map<std::string, std::vector<Pair>> article_pairs_;  // el<det>: its pairs
  std::unordered_set<std::string> round_trip_;  // target lemma \x01 source lemma
  std::vector<Candidate> candidates_;
  std::unordered_map<std::string, std::string> generated_;
};

}  // namespace

TableRows PhraseRows(const PhraseSources& sources, Problems& kept, Problems& problems) {
  return PhraseBuilder(sources, kept, problems).Build();
}

void ReadHandPhrases(const table_builder::Manifest& manifest, DumpTexts& dumps) {
  for (const table_builder::ManifestRow& row : manifest.tables) {
    std::string* into = row.table->name == "d_frfetes_IdOri"   ? &dumps.d_phrases
                        : row.table->name == "i_frfetes_IdOri" ? &dumps.i_phrases
                                                               : nullptr;
    if (into == nullptr) continue;
    const std::optional<std::string> rows = ToCp1252(table_builder::ReadFile(row.source));
    if (!rows) throw host::ValueError(row.source + ": a character outside the code page 1252");
    *into += *rows;
  }
}

}  // namespace importer
