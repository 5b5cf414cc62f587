#include "host/caches.h"

#include <algorithm>
#include <bit>

#include "host/shared_seeks.h"

namespace host {

void HandleSet::insert(const Db* db) {
  if (db == nullptr) {
    holds_null_ = true;
    return;
  }
  if (contains(db)) return;
  // At most half the places are taken, and a handle whose place is free
  // takes it at once.
  if (2 * (count_ + 1) <= places_.size() && places_[PlaceOf(db)] == nullptr) {
    places_[PlaceOf(db)] = db;
    ++count_;
    return;
  }
  std::vector<const Db*> held;
  held.reserve(count_ + 1);
  for (const Db* h : places_)
    if (h != nullptr) held.push_back(h);
  held.push_back(db);
  // Where the handle's place is taken, the handles are placed again at the
  // same number of places by another factor first: few as the handles are,
  // one of a few factors puts them all apart in a small table.
  std::size_t size = places_.empty() ? kFirstPlaces : places_.size();
  if (2 * held.size() > size) size *= 2;
  Place(held, size);
}

void HandleSet::Place(std::span<const Db* const> held, std::size_t size) {
  // The factors are tried in turn and then the places doubled, until no two
  // handles pick the same place (the first free place after it taken by the
  // second, up to kMaxPlaces).
  for (;; size *= 2) {
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
    const std::size_t mask = size - 1;
    for (std::size_t k = 0; k < kFactorsTried; ++k) {
      factor_ = kOdd * (2 * k + 1);
      places_.assign(size, nullptr);
      bool apart = true;
      for (const Db* h : held) {
        std::size_t i = PlaceOf(h);
        apart = apart && places_[i] == nullptr;
        while (places_[i] != nullptr) i = (i + 1) & mask;
        places_[i] = h;
      }
      count_ = held.size();
      if (apart || size >= kMaxPlaces) return;
    }
  }
}

void HandleSet::clear() {
  std::ranges::fill(places_, nullptr);
  count_ = 0;
  holds_null_ = false;
}

void Caches::PronounGroups::Index(std::span<const Text> held) {
  // At most half the places are taken, so that a search for a text not
  // held meets a free place soon.
  places.assign(std::max<std::size_t>(8, std::bit_ceil(2 * held.size())), Text{});
  longest = 0;
  beginnings.assign((std::size_t{1} << 16) / 64, 0);
  const std::size_t mask = places.size() - 1;
  for (const Text t : held) {
    const std::string_view text = std::string_view(bytes).substr(t.at, t.size);
    if (!text.empty()) {
      const std::size_t b = BeginningOf(text);
      beginnings[b / 64] |= std::uint64_t{1} << (b % 64);
    }
    for (std::size_t i = TextHash{}(text) & mask;; i = (i + 1) & mask) {
      if (places[i].size == kFree) {
        places[i] = t;
        longest = std::max(longest, text.size());
        break;
      }
      if (std::string_view(bytes).substr(places[i].at, places[i].size) == text) break;
    }
  }
}

void Caches::Clear() {
  seekable.clear();
  rowless.clear();
  EmptySeeks();
  shared_seeks.reset();
  verb_models = {};
  pronoun_groups = {};
  table_keys.clear();
  ForgetDirection();
}

void Caches::EmptySeeks() {
  // An emptied map still holds its buckets: the store is replaced by a new
  // one, which holds none of that memory, before the memory is given back.
  seeks = decltype(seeks)(&seek_memory);
  seek_memory.release();
  seek_gaps.clear();
  seek_entries = 0;
  ++seeks_emptied;
}

void Caches::ForgetDirection() {
  for (auto& store : infinitives) store.clear();
  for (auto& by_side : verb_forms)
    for (auto& store : by_side) store.clear();
  target_verbs.clear();
  target_non_verbs.clear();
  target_verb_lemmas.clear();
  source_verbs.clear();
  source_verb_lemmas.clear();
  form_readings.clear();
  noun_inflections.clear();
  form_lemmas.clear();
  form_lemmas_file_of = {};
  form_lemmas_file_asked = false;
  form_lemmas_file = {};
  lemma_verbs_file_of = nullptr;
  lemma_verbs_file_asked = false;
  lemma_verbs_file = {};
  phrase_forms_file_of = {};
  phrase_forms_file_asked = false;
  phrase_forms_file = {};
  forgotten_letters.clear();
  technical_loans.clear();
  source_forms.clear();
  source_inflections.clear();
  target_form_held.clear();
  source_form_classes.clear();
  target_forms.clear();
  entry_classes.clear();
  entry_parts.clear();
  noun_genders.clear();
  inflection_twins.clear();
  model_endings.clear();
  person_endings.clear();
  adjective_forms.clear();
  further_agreement.clear();
  word_classes.clear();
  phrase_entries.clear();
  phrase_entry_count = 0;
  form_phrase_entries.clear();
  form_phrase_entry_count = 0;
}

}  // namespace host
