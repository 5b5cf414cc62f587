// Search answers that the worker processes of one run share.
//
// The workers of a run with several jobs check or translate pieces of the
// same text, and seek the same words in the same tables: each would fill
// its own store of answers (caches.h) with the same rows.  This store lives
// in memory mapped shared before the workers are forked, so that an answer
// one worker read from a table the others take from it.  An answer depends
// on its table and key alone (the tables are read only), so whoever put it
// there, it is the one a worker would have read.  Entries are only added,
// never changed or removed: a full store takes no more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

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

 private:
  SharedSeeks(char* base, std::size_t bytes);
  // The answer's bytes at `offset` of the entries' room hold `asked`.
  bool Holds(std::uint64_t offset, std::string_view asked) const;

  char* base_;
  std::size_t bytes_;
  std::uint64_t* used_;   // bytes of `room_` taken, first word of the mapping
  std::uint64_t* slots_;  // the index: 0 free, else an answer's offset + 1
  std::size_t slot_count_;
  char* room_;            // the answers, one after another
  std::size_t room_bytes_;
};

}  // namespace host
