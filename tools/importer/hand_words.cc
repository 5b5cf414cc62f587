#include "tools/importer/hand_words.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

#include "host/constants.h"
#include "host/encoding.h"
#include "host/errors.h"
#include "tools/importer/hand_translations.h"
#include "tools/importer/tags.h"

namespace importer {
namespace {

// How many characters `a` and `b` begin with alike.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  const auto [ia, ib] = std::ranges::mismatch(a, b);
  return static_cast<std::size_t>(ia - a.begin());
}

// The length of the stem every form of `e` and its lemma begin with.
std::size_t StemLength(const Entry& e) {
  std::size_t n = e.lemma.size();
  const auto shorten = [&](const std::string& form) { n = std::min(n, CommonPrefix(e.lemma, form)); };
  for (const auto& [f, forms] : e.forms) std::ranges::for_each(forms, shorten);
  for (const auto& [code, forms] : e.paradigm) std::ranges::for_each(forms, shorten);
  for (const auto& [f, form] : e.variant_forms) shorten(form);
  for (const auto& [code, form] : e.variant_paradigm) shorten(form);
  return n;
}

// Marks the forms of `have` that `row` gives for the same inflection or
// person as forms the analyser reads as `have`; true when one was not.
bool ReadTheFormsAsTheEntry(Entry& have, const Entry& row) {
  bool marked = false;
  const auto mark = [&](const std::vector<std::string>& theirs, const std::vector<std::string>& ours) {
    for (const std::string& form : theirs)
      if (std::ranges::find(ours, form) != ours.end()) marked = have.analysed.insert(form).second || marked;
  };
  for (const auto& [f, forms] : have.forms)
    if (const auto it = row.forms.find(f); it != row.forms.end()) mark(forms, it->second);
  for (const auto& [code, forms] : have.paradigm)
    if (const auto it = row.paradigm.find(code); it != row.paradigm.end()) mark(forms, it->second);
  return marked;
}

// A verb that the generator alone writes, and only in some persons (desar,
// without the simple past that the translation of guardó needs), takes the
// row's persons and model where every person it has is written as the row
// writes it: it is the row's verb, whole.  True when it was completed.
bool CompleteTheVerb(Entry& have, const Entry& row) {
  if (!have.verb || !row.verb || row.paradigm.size() <= have.paradigm.size()) return false;
  for (const auto& [code, forms] : have.paradigm) {
    const auto it = row.paradigm.find(code);
    if (it == row.paradigm.end()) return false;
    for (const std::string& form : forms)
      if (std::ranges::find(it->second, form) == it->second.end()) return false;
  }
  have.paradigm = row.paradigm;
  have.variant_paradigm = row.variant_paradigm;
  have.model = row.model;
  have.spelling_models = row.spelling_models;
  have.analysed.insert(row.analysed.begin(), row.analysed.end());
  return true;
}

// A verb of two conjugations that the dictionary knows in one (acudir, only
// inchoative: acudeixo, acudeix) takes the forms its row's model gives it in
// the other (pudir: acudo, acut) as further forms of the same persons, next
// to its own first form, before the regional ones that the models may have
// no row left for.  True when one was added.
bool AddTheOtherConjugation(Entry& have, const Entry& row) {
  if (!have.verb || !row.verb) return false;
  bool added = false;
  for (const auto& [code, forms] : row.paradigm) {
    const auto own = have.paradigm.find(code);
    if (own == have.paradigm.end() || own->second.empty()) continue;
    auto at = own->second.begin() + 1;
    for (const std::string& form : forms) {
      if (std::ranges::find(own->second, form) != own->second.end()) continue;
      at = own->second.insert(at, form) + 1;
      have.analysed.insert(form);
      added = true;
    }
  }
  return added;
}

// A noun whose row is an adjective, of more inflections (expansor, a
// masculine noun, beside the row's adjective like receptor: la fila
// expansora), or a noun of both genders written alike (trompeta, the
// instrument, beside the player like artista: el trompeta), takes the
// row's forms of the others.  True when one was added.
bool AddTheMissingInflections(Entry& have, const Entry& row, const Analysis& model) {
  if (have.verb || row.verb || (have.part & 255) != host::PART_SUBS) return false;
  const bool noun = model.tags.front() == "n";
  if (model.tags.front() != "adj" && !noun) return false;
  // The forms of the other gender in the same number (the codes go in
  // pairs, masculine then feminine).
  const auto other_gender = [&](int f) {
    const auto it = have.forms.find(f % 2 == 1 ? f + 1 : f - 1);
    return it == have.forms.end() ? std::vector<std::string>() : it->second;
  };
  bool added = false;
  for (const auto& [f, forms] : row.forms) {
    if (noun && (f == host::FLX_NO || forms != other_gender(f))) continue;
    std::vector<std::string>& own = have.forms[f];
    if (!own.empty() || forms.empty()) continue;
    own = forms;
    have.analysed.insert(forms.begin(), forms.end());
    added = true;
  }
  return added;
}

// A noun whose lemma the dictionary has only as an adjective (llardó, an
// adjective written llardó in every form) is an entry of its own beside it,
// as the dictionary's nouns of an adjective's lemma are (nou, walnut).
bool NounApart(const Entry& have, const Entry& row) {
  return !have.verb && (have.part & 255) == host::PART_ADJ && (row.part & 255) == host::PART_SUBS;
}

}  // namespace

std::vector<HandWord> ParseHandWords(std::string_view text, std::string_view name) {
  std::vector<HandWord> out;
  std::set<std::string, std::less<>> words;
  ForEachListLine(text, name, [&](const std::vector<std::string_view>& fields, const ListLineFail& fail) {
    if (fields.size() != 2 && fields.size() != 3) fail("a word and the analysis of a word it inflects like expected");
    if (fields[0].find_first_of("<>") != std::string_view::npos) fail("the word is written without tags");
    const std::optional<Analysis> model = SplitAnalysis(fields[1]);
    if (!model || model->tags.empty() || !fields[1].ends_with('>'))
      fail("not an analysis: a lemma and the tags of its class, missatge<n>");
    if (!words.insert(std::string(fields[0]) + '\t' + model->tags.front()).second)
      fail(std::string(fields[0]) + " is given twice");
    HandWord row{std::string(fields[0]), std::string(fields[1]), {}, {}};
    if (fields.size() == 3) {
      const std::size_t slash = fields[2].find('/');
      if (slash == 0 || slash == std::string_view::npos || slash + 1 == fields[2].size() ||
          fields[2].find('/', slash + 1) != std::string_view::npos)
        fail("not a respelling: what the model writes, a slash and what the word writes, rd/rt");
      row.respelled_from = fields[2].substr(0, slash);
      row.respelled_to = fields[2].substr(slash + 1);
    }
    out.push_back(std::move(row));
  });
  return out;
}

std::string HandMadeWords(const table_builder::Manifest& manifest, std::string_view language) {
  return HandMadeListText(manifest.word_lists, language);
}

Entry Respelled(const Entry& model, std::string_view from, std::string_view to) {
  const auto respell = [&](std::string& text) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  };
  Entry e = model;
  respell(e.lemma);
  for (auto& [f, forms] : e.forms) std::ranges::for_each(forms, respell);
  for (auto& [code, forms] : e.paradigm) std::ranges::for_each(forms, respell);
  for (auto& [f, form] : e.variant_forms) respell(form);
  for (auto& [code, form] : e.variant_paradigm) respell(form);
  std::set<std::string, std::less<>> analysed;
  for (std::string form : model.analysed) {
    respell(form);
    analysed.insert(std::move(form));
  }
  e.analysed = std::move(analysed);
  return e;
}

std::optional<Entry> InflectedLike(const Entry& model, std::string_view word) {
  const std::size_t stem = StemLength(model);
  const std::string_view ending = std::string_view(model.lemma).substr(stem);
  if (!word.ends_with(ending) || word.size() == ending.size()) return std::nullopt;
  const std::string own_stem(word.substr(0, word.size() - ending.size()));
  const auto inflect = [&](const std::string& form) { return own_stem + form.substr(stem); };
  Entry e;
  e.lemma = std::string(word);
  e.key = e.lemma + model.key.substr(KeyLemma(model.key).size());
  e.part = model.part;
  e.verb = model.verb;
  e.model = model.model;
  e.spelling_models = model.spelling_models;
  e.tag_sets = model.tag_sets;
  e.doble_acc = model.doble_acc;
  e.adjective_masculines = model.adjective_masculines;
  for (const auto& [f, forms] : model.forms) std::ranges::transform(forms, std::back_inserter(e.forms[f]), inflect);
  for (const auto& [code, forms] : model.paradigm)
    std::ranges::transform(forms, std::back_inserter(e.paradigm[code]), inflect);
  for (const auto& [f, form] : model.variant_forms) e.variant_forms[f] = inflect(form);
  for (const auto& [code, form] : model.variant_paradigm) e.variant_paradigm[code] = inflect(form);
  for (const std::string& form : model.analysed) e.analysed.insert(inflect(form));
  return e;
}

std::size_t AddHandWords(Lexicon& lexicon, const std::vector<HandWord>& rows, Problems& problems, Problems& kept) {
  std::size_t added = 0;
  for (const HandWord& row : rows) {
    const std::string example = host::ToUtf8(row.lemma + "  " + row.model);
    const std::optional<Analysis> analysis = SplitAnalysis(row.model);
    std::string why;
    const std::optional<Reading> reading = analysis ? MapTags(*analysis, &why) : std::nullopt;
    const Entry* model = reading ? lexicon.Find(reading->key, reading->part) : nullptr;
    if (model == nullptr) {
      problems.Add("hand-made word whose model the dictionary lacks, left out", example);
      continue;
    }
    const bool respelled = !row.respelled_from.empty();
    std::optional<Entry> e =
        respelled ? InflectedLike(Respelled(*model, row.respelled_from, row.respelled_to), row.lemma)
                  : InflectedLike(*model, row.lemma);
    if (!e) {
      problems.Add("hand-made word that does not end as its model, left out", example);
      continue;
    }
    if (Entry* have = lexicon.Find(e->key, e->part); have != nullptr) {
      if (respelled && have->verb && e->verb) {
        have->paradigm = e->paradigm;
        have->variant_paradigm = e->variant_paradigm;
        have->variant_further.clear();
        have->analysed.insert(e->analysed.begin(), e->analysed.end());
        lexicon.Remodel(*have);
        kept.Add("hand-made verb the dictionary conjugates otherwise, conjugated as its respelled model", example);
        continue;
      }
      // An entry that only the generator writes (manejador, recursiu) is no
      // word a text is read with: its forms that the row inflects alike are.
      if (CompleteTheVerb(*have, *e)) {
        kept.Add("hand-made verb the generator wrote in some persons only, completed as its model", example);
        continue;
      }
      if (NounApart(*have, *e)) {
        e->key += kNounApart;
        lexicon.Add(std::move(*e));
        ++added;
        continue;
      }
      const bool read = ReadTheFormsAsTheEntry(*have, *e);
      const bool other = AddTheOtherConjugation(*have, *e);
      const bool inflections = AddTheMissingInflections(*have, *e, *analysis);
      if (read) kept.Add("hand-made word the analyser lacked, its forms read as the dictionary's entry", example);
      if (other) {
        lexicon.Remodel(*have);
        kept.Add("hand-made verb of a second conjugation, its forms added to the dictionary's", example);
      }
      if (inflections && analysis->tags.front() == "adj")
        kept.Add("hand-made adjective of a noun the dictionary has, its other inflections added", example);
      else if (inflections)
        kept.Add("hand-made noun of a gender the dictionary's lacks, its forms added", example);
      if (!read && !other && !inflections) problems.Add("hand-made word the dictionary has, left out", example);
      continue;
    }
    if (respelled && e->verb) {  // endings of its own, not its model's
      e->model = 0;
      lexicon.Remodel(*e);
    }
    lexicon.Add(std::move(*e));
    ++added;
  }
  return added;
}

}  // namespace importer
