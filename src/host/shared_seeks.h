// Search answers and verb readings that the worker processes of one run
// share.
//
// The workers of a run with several jobs check or translate pieces of the
// same text, and seek the same words in the same tables: each would fill
// its own stores (caches.h) with the same rows, and analyse the same verb
// forms against the same models.  This store lives in memory mapped shared
// before the workers are forked, so that what one worker read from a table
// or worked out from it the others take from it.  An answer depends on its
// table and key alone, and a reading on its tables and word alone (the
// tables are read only), so whoever put it there, it is the one a worker
// would have found.  Values are only added, never changed or removed: a full
// store takes no more.  The keys of answers and of readings must differ: an
// answer's key begins with its table's address, a reading's with zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/caches.h"

namespace host {

class SharedSeeks {
 public:
  // A store of `bytes` bytes, mapped shared with the processes forked after
  // this; nullptr when the system gives no such mapping.
  static std::shared_ptr<SharedSeeks> Make(std::size_t bytes);
  ~SharedSeeks();
  SharedSeeks(const SharedSeeks&) = delete;
  SharedSeeks& operator=(const SharedSeeks&) = delete;

  // Copies the answer kept under `asked` into `out`; false when none is.
  bool Find(std::string_view asked, SeekAnswer& out) const;
  // Keeps `answer` under `asked` for every process, unless one is kept
  // there already or the store is full.
  void Add(std::string_view asked, const SeekAnswer& answer);
  // The same for the readings of a verb form.
  bool Find(std::string_view key, std::vector<VerbReading>& out) const;
  void Add(std::string_view key, const std::vector<VerbReading>& readings);

 private:
  SharedSeeks(char* base, std::size_t bytes);
  // The bytes kept under `key`; nullopt when none are.
  std::optional<std::string_view> Lookup(std::string_view key) const;
  // Keeps `value` under `key`, unless a value is kept there already or the
  // store is full.
  void Put(std::string_view key, std::string_view value);
  // The bytes at `offset` of the room begin with `key`.
  bool Holds(std::uint64_t offset, std::string_view key) const;

  char* base_;
  std::size_t bytes_;
  std::uint64_t* used_;   // bytes of `room_` taken, first word of the mapping
  std::uint64_t* slots_;  // the index: 0 free, else an answer's offset + 1
  std::size_t slot_count_;
  char* room_;            // the answers, one after another
  std::size_t room_bytes_;
};

}  // namespace host
