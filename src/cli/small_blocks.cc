// The program's own operator new and delete: small blocks of one size each,
// kept for reuse once freed and carved from large ones when none is free.
//
// A run mostly allocates small blocks and keeps them: the caches of what
// the tables answered (a row's texts and values, its entries, the keys they
// are kept under) grow with every word seen for the first time, and are
// only emptied with the tables.  The C library's allocator serves a block
// that no freed one can stand for on its slow path, which was the largest
// single cost of a short run's first sight of its words.  Here such a block
// is the next bytes of a large block, and a freed block goes onto the list
// of its size, from which the next block of that size is taken.  Blocks of
// more than kLargest bytes are the C library's.
//
// Each block is preceded by a header that holds its size class (0: a block
// of the C library), so that the unsized delete knows where it goes.  The
// lists and the large block being carved are per thread: zun runs no
// threads of its own, and a library that does gets lists of its own for
// each, so a block freed by another thread than the one that took it goes
// onto that thread's list, which is as good.  Memory is not given back to
// the system before the process ends; what the process holds is at most
// the most it held at one time, as with the C library.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHeader = 16;        // keeps the blocks 16-byte aligned, as malloc's are
constexpr std::size_t kGrain = 16;         // block sizes are multiples of it
constexpr std::size_t kLargest = 1024;     // the largest block served here
constexpr std::size_t kClasses = kLargest / kGrain + 1;
constexpr std::size_t kCarved = 64 * 1024;  // the size of the large blocks carved

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  FreeBlock* free[kClasses];
  char* next;  // the unused part of the large block being carved
  char* end;
};

// Zero-initialised: no constructor runs before the first allocation.
thread_local constinit Lists lists{};

std::uint32_t& ClassOf(void* header) { return *static_cast<std::uint32_t*>(header); }

void* Take(std::size_t n) {
  const std::size_t c = n <= kGrain ? 1 : (n + kGrain - 1) / kGrain;
  if (c >= kClasses) {
    // A size the header would carry past the largest one is no block at
    // all: the caller gets bad_alloc, as from the C library.
    if (n > SIZE_MAX - kHeader) return nullptr;
    void* header = std::malloc(n + kHeader);
    if (header == nullptr) return nullptr;
    ClassOf(header) = 0;
    return static_cast<char*>(header) + kHeader;
  }
  Lists& l = lists;
  if (FreeBlock* b = l.free[c]) {
    l.free[c] = b->next;
    return b;
  }
  const std::size_t whole = kHeader + c * kGrain;
  if (static_cast<std::size_t>(l.end - l.next) < whole) {
    // The rest of the block being carved is left unused: it is smaller than
    // the largest block served.
    char* block = static_cast<char*>(std::malloc(kCarved));
    if (block == nullptr) return nullptr;
    l.next = block;
    l.end = block + kCarved;
  }
  char* header = l.next;
  l.next += whole;
  ClassOf(header) = static_cast<std::uint32_t>(c);
  return header + kHeader;
}

void Give(void* p) noexcept {
  if (p == nullptr) return;
  char* header = static_cast<char*>(p) - kHeader;
  const std::uint32_t c = ClassOf(header);
  if (c == 0) {
    std::free(header);
    return;
  }
  Lists& l = lists;
  auto* b = static_cast<FreeBlock*>(p);
  b->next = l.free[c];
  l.free[c] = b;
}

// Take, waiting on the new handler while it finds no memory.
void* TakeOrThrow(std::size_t n) {
  for (;;) {
    if (void* p = Take(n)) return p;
    // As the standard operator new: the handler may free memory, or throw.
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* TakeOrNull(std::size_t n) noexcept {
  try {
    return TakeOrThrow(n);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t n) {
  if (void* p = Take(n)) return p;
  return TakeOrThrow(n);
}
void* operator new[](std::size_t n) {
  if (void* p = Take(n)) return p;
  return TakeOrThrow(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return TakeOrNull(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return TakeOrNull(n); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }
