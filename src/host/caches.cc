#include "host/caches.h"

#include "host/shared_seeks.h"

namespace host {

void Caches::Clear() {
  seekable.clear();
  rowless.clear();
  seeks.clear();
  seek_gaps.clear();
  seek_entries = 0;
  ++seeks_emptied;
  shared_seeks.reset();
  verb_models = {};
  pronoun_groups = {};
  table_keys.clear();
  ForgetDirection();
}

void Caches::ForgetDirection() {
  for (auto& store : infinitives) store.clear();
  for (auto& by_side : verb_forms)
    for (auto& store : by_side) store.clear();
  target_verbs.clear();
  form_readings.clear();
  source_forms.clear();
  target_forms.clear();
  entry_classes.clear();
  adjective_forms.clear();
  phrase_entries.clear();
  phrase_entry_count = 0;
  form_phrase_entries.clear();
  form_phrase_entry_count = 0;
}

}  // namespace host
