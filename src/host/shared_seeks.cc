#include "host/shared_seeks.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <functional>

namespace host {
namespace {

// How far the index is probed from a key's slot before it gives up.
constexpr std::size_t kProbes = 32;

std::uint32_t ReadWord(const char* at) {
  std::uint32_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

void WriteWord(char*& at, std::uint32_t v) {
  std::memcpy(at, &v, sizeof v);
  at += sizeof v;
}

void WriteText(char*& at, std::string_view text) {
  WriteWord(at, static_cast<std::uint32_t>(text.size()));
  std::memcpy(at, text.data(), text.size());
  at += text.size();
}

std::string_view ReadText(const char*& at) {
  const std::uint32_t n = ReadWord(at);
  at += sizeof n;
  const std::string_view text(at, n);
  at += n;
  return text;
}

}  // namespace

// A value is kept as its key text, then its own text; each text is its
// length (a word) then its characters.  An answer's text holds whether the
// table ends after its entries (a word), the number of entries, then each
// entry's key text and record text; a verb form's, the number of readings,
// then each one's model and stem length (words) and its person and
// infinitive ending (texts).
std::shared_ptr<SharedSeeks> SharedSeeks::Make(std::size_t bytes) {
  void* base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (base == MAP_FAILED) return nullptr;
  return std::shared_ptr<SharedSeeks>(new SharedSeeks(static_cast<char*>(base), bytes));
}

SharedSeeks::SharedSeeks(char* base, std::size_t bytes) : base_(base), bytes_(bytes) {
  // A thirty-second of the mapping indexes the rest, in a power of two of
  // slots (64 at least): a million slots in the store zun maps, some ten
  // times the answers of 100,000 words of text.  Each process maps each
  // page of the index it probes on its own, so an index much larger than
  // its answers costs every worker thousands of page faults.
  used_ = reinterpret_cast<std::uint64_t*>(base_);
  slots_ = used_ + 1;
  slot_count_ = std::bit_floor(std::max<std::size_t>(bytes / 32 / sizeof(std::uint64_t), 64));
  room_ = reinterpret_cast<char*>(slots_ + slot_count_);
  room_bytes_ = bytes - static_cast<std::size_t>(room_ - base_);
}

SharedSeeks::~SharedSeeks() { munmap(base_, bytes_); }

bool SharedSeeks::Holds(std::uint64_t offset, std::string_view key) const {
  const char* at = room_ + offset;
  return ReadText(at) == key;
}

std::optional<std::string_view> SharedSeeks::Lookup(std::string_view key) const {
  const std::size_t home = std::hash<std::string_view>{}(key);
  for (std::size_t probe = 0; probe < kProbes; ++probe) {
    const std::uint64_t slot = std::atomic_ref(slots_[(home + probe) & (slot_count_ - 1)]).load(std::memory_order_acquire);
    if (slot == 0) return std::nullopt;
    if (!Holds(slot - 1, key)) continue;
    const char* at = room_ + (slot - 1);
    ReadText(at);
    return ReadText(at);
  }
  return std::nullopt;
}

void SharedSeeks::Put(std::string_view key, std::string_view value) {
  std::size_t size = sizeof(std::uint32_t) * 2 + key.size() + value.size();
  size = (size + 7) & ~std::size_t{7};
  // The room is taken only when the value fits: a big value refused leaves
  // the room to smaller ones.
  std::atomic_ref used(*used_);
  std::uint64_t offset = used.load(std::memory_order_relaxed);
  do {
    if (offset + size > room_bytes_) return;  // full: what is kept stays, nothing more is
  } while (!used.compare_exchange_weak(offset, offset + size, std::memory_order_relaxed));
  char* at = room_ + offset;
  WriteText(at, key);
  WriteText(at, value);
  // The value is whole before its slot names it (release), so a process
  // that finds the slot (acquire) reads it whole.
  const std::size_t home = std::hash<std::string_view>{}(key);
  for (std::size_t probe = 0; probe < kProbes; ++probe) {
    std::uint64_t seen = 0;
    if (std::atomic_ref(slots_[(home + probe) & (slot_count_ - 1)])
            .compare_exchange_strong(seen, offset + 1, std::memory_order_release, std::memory_order_acquire))
      return;
    if (Holds(seen - 1, key)) return;  // another process kept it first
  }
}

bool SharedSeeks::Find(std::string_view asked, SeekAnswer& out) const {
  const std::optional<std::string_view> value = Lookup(asked);
  if (!value) return false;
  const char* at = value->data();
  out.last = ReadWord(at) != 0;
  at += sizeof(std::uint32_t);
  const std::uint32_t n = ReadWord(at);
  at += sizeof n;
  out.entries.clear();
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::string_view key = ReadText(at);
    const std::string_view data = ReadText(at);
    out.entries.push_back({std::string(key), std::string(data), {}});
  }
  return true;
}

void SharedSeeks::Add(std::string_view asked, const SeekAnswer& answer) {
  std::size_t size = sizeof(std::uint32_t) * 2;
  for (const SeekAnswer::Entry& e : answer.entries) size += sizeof(std::uint32_t) * 2 + e.key.size() + e.data.size();
  std::string value(size, '\0');
  char* at = value.data();
  WriteWord(at, answer.last ? 1 : 0);
  WriteWord(at, static_cast<std::uint32_t>(answer.entries.size()));
  for (const SeekAnswer::Entry& e : answer.entries) {
    WriteText(at, e.key);
    WriteText(at, e.data);
  }
  Put(asked, value);
}

bool SharedSeeks::Find(std::string_view key, std::vector<VerbReading>& out) const {
  const std::optional<std::string_view> value = Lookup(key);
  if (!value) return false;
  const char* at = value->data();
  const std::uint32_t n = ReadWord(at);
  at += sizeof n;
  out.clear();
  for (std::uint32_t i = 0; i < n; ++i) {
    VerbReading r;
    r.model = static_cast<int>(ReadWord(at));
    at += sizeof(std::uint32_t);
    r.stem = ReadWord(at);
    at += sizeof(std::uint32_t);
    r.person = ReadText(at);
    r.infinitive_ending = ReadText(at);
    out.push_back(std::move(r));
  }
  return true;
}

void SharedSeeks::Add(std::string_view key, const std::vector<VerbReading>& readings) {
  std::size_t size = sizeof(std::uint32_t);
  for (const VerbReading& r : readings) size += sizeof(std::uint32_t) * 4 + r.person.size() + r.infinitive_ending.size();
  std::string value(size, '\0');
  char* at = value.data();
  WriteWord(at, static_cast<std::uint32_t>(readings.size()));
  for (const VerbReading& r : readings) {
    WriteWord(at, static_cast<std::uint32_t>(r.model));
    WriteWord(at, r.stem);
    WriteText(at, r.person);
    WriteText(at, r.infinitive_ending);
  }
  Put(key, value);
}

}  // namespace host
