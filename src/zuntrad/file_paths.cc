#include "zuntrad/file_paths.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/document.h"
#include "host/wordlist.h"

namespace zuntrad {

namespace {

using host::lspals;

// The marks that may open a path's run before its first slash: the quotes
// and brackets that enclose it.
constexpr std::string_view kOpeningMarks[] = {"\"", "'", "(", "<", "[", "\x91", "\x93", "\xAB"};
static_assert(std::ranges::is_sorted(kOpeningMarks));

long Count() { return static_cast<long>(lspals.colTx.size()); }
const std::string& Text(long k) { return lspals.colTx[static_cast<std::size_t>(k)].paltext; }

// Whether word `k` is written against the word after it, no blank between.
bool JoinedToNext(long k) { return k + 1 < Count() && !host::BlankAfter(lspals.colTx[static_cast<std::size_t>(k)].nordori); }

bool IsOpeningMark(std::string_view w) { return std::ranges::binary_search(kOpeningMarks, w); }

// What may stand before a path's first slash and still open it: "~" (the
// home folder), points (., .., ...) and a variable ($HOME).
bool OpensPath(std::string_view w) {
  if (w == "~" || w.starts_with('$')) return true;
  return !w.empty() && w.find_first_not_of('.') == std::string_view::npos;
}

}  // namespace

bool InFilePath(long i) {
  if (i < 0 || i >= Count()) return false;
  long first = i, last = i;
  while (first > 0 && JoinedToNext(first - 1)) --first;
  while (JoinedToNext(last)) ++last;
  long slashes = 0, first_slash = -1;
  for (long k = first; k <= last; ++k) {
    if (Text(k) != "/") continue;
    if (first_slash < 0) first_slash = k;
    ++slashes;
  }
  // A name that a point opens, the point set apart before it: a hidden
  // file, a file's ending, a request of a formatter (.bashrc, .gz, .so).
  if (i > first && Text(first) == "." && Text(first + 1) != ".") return true;
  if (slashes == 0) return false;
  if (slashes >= 2) return true;
  // What opens the path before its one slash, skipped: ~, points, $HOME.
  long k = first_slash - 1;
  while (k >= first && OpensPath(Text(k))) --k;
  return k < first || IsOpeningMark(Text(k));
}

}  // namespace zuntrad
