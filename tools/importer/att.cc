/*
 * Reads a transducer from tab-separated text, split into sections by lines of "--", and lists the
 * input and output texts that its paths spell. The AttFile constructor stores each section's arcs
 * grouped by source state: those of state s run from first_[s] up to first_[s + 1]. Symbols are
 * numbers shared by the whole file, 0 being the empty one. ListPaths starts at state 0 and needs a
 * section without cycles, which it checks with IsAcyclic before walking.
 */
#include "tools/importer/att.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_map>

#include "host/errors.h"
#include "tools/table_builder.h"

namespace importer {
namespace {

// The message has the form "source:line: reason", for example "x.att:12: empty symbol".
[[noreturn]] void Fail(std::string_view source, std::size_t line, std::string_view why) {
  throw host::ValueError(std::string(source) + ":" + std::to_string(line) + ": " + std::string(why));
}

// The whole field must be a decimal number that fits 32 bits: "12x" stops before its end, while
// "-1" and an empty field are refused outright.
bool ParseState(std::string_view s, std::uint32_t* out) {
  const auto res = std::from_chars(s.data(), s.data() + s.size(), *out);
  return !s.empty() && res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// Looks at the characters only, which admits "0.5", "1e-3" and "inf"; the weight itself is not
// stored.
bool IsWeight(std::string_view s) {
  if (s.empty()) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E' || c == 'i' ||
           c == 'n' || c == 'f';
  });
}

// Keeps an arc with its source state until the section ends, when the number of states is known
// and arcs can be grouped.
struct PendingArc {
  std::uint32_t from;
  Section::Arc arc;
};

constexpr std::string_view kEpsilon = "\xCE\xB5";  // the epsilon as the file prints it, in UTF-8

}  // namespace

AttFile::AttFile(std::string_view text, std::string_view source) : source_(source) {
  // Takes number 0 before anything is interned, so an epsilon arc adds no text to a path.
  symbols_.push_back("");  // the empty symbol
  std::unordered_map<std::string, std::uint32_t> ids;
  // The table outlives the sections, so a symbol has the same number throughout the file.
  const auto intern = [&](std::string_view symbol) -> std::uint32_t {
    if (symbol == kEpsilon) return 0;
    const auto it = ids.find(std::string(symbol));
    if (it != ids.end()) return it->second;
    const auto id = static_cast<std::uint32_t>(symbols_.size());
    symbols_.emplace_back(symbol);
    ids.emplace(std::string(symbol), id);
    return id;
  };

  std::vector<PendingArc> arcs;
  std::vector<std::uint32_t> finals;
  std::uint32_t max_state = 0;
  std::size_t section_line = 1;
  bool any = false;
  const auto close_section = [&]() {
    Section section;
    section.line = section_line;
    // max_state is 0 both for an empty section and for one with state 0 alone; `any` tells them
    // apart.
    const std::size_t n = any ? static_cast<std::size_t>(max_state) + 1 : 0;
    section.first_.assign(n + 1, 0);
    section.final_.assign(n, false);
    // Counts the arcs per state one place to the right, then sums them up. Arcs from states 0, 2
    // and 0 give {0, 2, 0, 1} and then {0, 2, 2, 3}: state 0 has arcs 0 and 1, state 1 none, state
    // 2 arc 2.
    for (const PendingArc& a : arcs) ++section.first_[a.from + 1];
    for (std::size_t s = 0; s < n; ++s) section.first_[s + 1] += section.first_[s];
    section.arcs_.resize(arcs.size());
    // The next free place for each state. It moves on as arcs are put in, so arcs of one state
    // keep their file order and first_ stays intact.
    std::vector<std::uint32_t> fill(section.first_.begin(), section.first_.end() - 1);
    for (const PendingArc& a : arcs) section.arcs_[fill[a.from]++] = a.arc;
    for (const std::uint32_t f : finals) section.final_[f] = true;
    sections_.push_back(std::move(section));
    arcs.clear();
    finals.clear();
    max_state = 0;
    any = false;
  };

  std::string_view fields[6];
  table_builder::ForEachLine(text, [&](std::string_view line, std::size_t number) {
    if (line == "--") {
      close_section();
      section_line = number + 1;
      return;
    }
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      // Tested before the store, so a seventh field is reported and not written past the end of
      // the array.
      if (count == 6) Fail(source, number, "too many fields");
      fields[count++] = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    // "3" followed by a tab splits into "3" and an empty field; dropping the latter makes it a
    // final state without weight.
    if (count > 1 && fields[count - 1].empty()) --count;  // a trailing tab
    std::uint32_t from = 0;
    if (!ParseState(fields[0], &from)) Fail(source, number, "not a state number: '" + std::string(fields[0]) + "'");
    // The largest value is refused because from + 1 is used as a 32-bit index and would wrap to 0.
    if (from == std::numeric_limits<std::uint32_t>::max()) Fail(source, number, "state number too large");
    if (count <= 2) {  // a final state, maybe with its weight
      if (count == 2 && !IsWeight(fields[1])) Fail(source, number, "not a weight: '" + std::string(fields[1]) + "'");
      finals.push_back(from);
      max_state = std::max(max_state, from);
      any = true;
      return;
    }
    if (count == 3) Fail(source, number, "an arc needs a target state, an input and an output symbol");
    std::uint32_t to = 0;
    if (!ParseState(fields[1], &to)) Fail(source, number, "not a state number: '" + std::string(fields[1]) + "'");
    if (to == std::numeric_limits<std::uint32_t>::max()) Fail(source, number, "state number too large");
    if (fields[2].empty() || fields[3].empty()) Fail(source, number, "empty symbol");
    if (count == 5 && !IsWeight(fields[4])) Fail(source, number, "not a weight: '" + std::string(fields[4]) + "'");
    if (count > 5) Fail(source, number, "too many fields");
    arcs.push_back({from, {to, intern(fields[2]), intern(fields[3])}});
    max_state = std::max({max_state, from, to});
    any = true;
  });
  // The last section has no "--" after it. An empty text therefore still gives one section, with
  // no states.
  close_section();
}

// Goes depth first with its own stack, so long chains do not deepen the call stack. Each state
// serves as a root, so a cycle that state 0 cannot reach is found too.
bool IsAcyclic(const Section& section) {
  const std::size_t n = section.StateCount();
  // 0 unseen, 1 on the stack, 2 done.
  std::vector<std::uint8_t> mark(n, 0);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> stack;  // state, next arc
  for (std::uint32_t root = 0; root < n; ++root) {
    if (mark[root] != 0) continue;
    stack.push_back({root, section.first_[root]});
    mark[root] = 1;
    while (!stack.empty()) {
      // These refer into the stack's last element, which push_back may move; they are not used
      // after the push.
      auto& [s, next] = stack.back();
      if (next == section.first_[s + 1]) {
        mark[s] = 2;
        stack.pop_back();
        continue;
      }
      const std::uint32_t to = section.arcs_[next++].to;
      // The target is still on the current path, so the arc closes a cycle, a loop to itself
      // included. A target marked 2 is merely shared by several paths.
      if (mark[to] == 1) return false;
      if (mark[to] == 0) {
        mark[to] = 1;
        stack.push_back({to, section.first_[to]});
      }
    }
  }
  return true;
}

class PathLister {
 public:
  static ListCounts List(const AttFile& file, const Section& section,
                         const std::function<void(std::string_view, std::string_view)>& fn,
                         const ListOptions& options) {
    ListCounts counts;
    const std::size_t n = section.StateCount();
    if (n == 0) return counts;
    if (!IsAcyclic(section))
      throw host::ValueError(file.source() + ":" + std::to_string(section.line) +
                             ": the section starting here has a cycle and cannot be listed");
    // Symbols that stop a path.
    std::vector<bool> stop(file.SymbolCount(), false);
    // Starts at 1, since the empty symbol does not stop a path.
    for (std::uint32_t id = 1; id < file.SymbolCount(); ++id) {
      const std::string& s = file.Symbol(id);
      stop[id] = s == "+" || (s == " " && !options.blanks) || (s == "#" && !options.inner_inflection);
    }
    const auto joined_symbol = [&](std::uint32_t id) { return file.Symbol(id) == "+"; };

    // Paths from each state to a final state (saturating), for the counts of
    // paths left out.
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> paths(n, 0);
    std::vector<bool> known(n, false);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stack;
    // Adds up a state once its last arc has been followed, when the counts of its targets are
    // known. A final state counts one for the path ending there. Results are kept between calls,
    // so states shared by many paths are summed once.
    const auto paths_from = [&](std::uint32_t root) {
      if (known[root]) return paths[root];
      stack.push_back({root, section.first_[root]});
      while (!stack.empty()) {
        auto& [s, next] = stack.back();
        if (next == section.first_[s + 1]) {
          std::uint64_t total = section.final_[s] ? 1 : 0;
          for (std::uint32_t a = section.first_[s]; a < section.first_[s + 1]; ++a) {
            const std::uint64_t p = paths[section.arcs_[a].to];
            // The test comes before the addition, which could otherwise wrap; past the limit the
            // count stays at kMax.
            total = total > kMax - p ? kMax : total + p;
          }
          paths[s] = total;
          known[s] = true;
          stack.pop_back();
          continue;
        }
        const std::uint32_t to = section.arcs_[next++].to;
        if (!known[to]) stack.push_back({to, section.first_[to]});
      }
      return paths[root];
    };

    std::string input;
    std::string output;
    // The lengths are those of the two texts on arrival at the state, so one pair of strings
    // serves the whole walk and is cut back for each arc.
    struct Frame {
      std::uint32_t state;
      std::uint32_t next;
      std::uint32_t in_len;
      std::uint32_t out_len;
    };
    std::vector<Frame> frames;
    frames.push_back({0, section.first_[0], 0, 0});
    if (section.final_[0]) {
      fn("", "");
      ++counts.listed;
    }
    while (!frames.empty()) {
      Frame& f = frames.back();
      if (f.next == section.first_[f.state + 1]) {
        frames.pop_back();
        continue;
      }
      const Section::Arc& arc = section.arcs_[f.next++];
      // A contraction: "+" right after a preposition's tags, on the side that carries it.
      const auto follows_preposition = [&](std::uint32_t symbol, const std::string& text, std::uint32_t len) {
        // The strings may still hold the tail of a branch walked before, as they are cut back only
        // further down; hence only the first len characters are looked at.
        return joined_symbol(symbol) && std::string_view(text).substr(0, len).ends_with("<pr>");
      };
      // Each side must either not stop or be a "+" right after "<pr>". A blank or "#" that stops
      // is thus not let through by this option.
      const bool contraction =
          options.contractions && !(stop[arc.in] && !follows_preposition(arc.in, input, f.in_len)) &&
          !(stop[arc.out] && !follows_preposition(arc.out, output, f.out_len));
      if ((stop[arc.in] || stop[arc.out]) && !contraction) {
        // The arc is not followed, but the paths beyond it are counted: as joined if either side
        // is "+", else as multiword.
        const std::uint64_t p = paths_from(arc.to);
        std::uint64_t& bucket = joined_symbol(arc.in) || joined_symbol(arc.out) ? counts.joined : counts.multiword;
        bucket = bucket > kMax - p ? kMax : bucket + p;
        continue;
      }
      input.resize(f.in_len);
      output.resize(f.out_len);
      input += file.Symbol(arc.in);
      output += file.Symbol(arc.out);
      // Listing does not end the walk here, because a final state may have arcs of its own that
      // lead to longer paths.
      if (section.final_[arc.to]) {
        fn(input, output);
        ++counts.listed;
      }
      // A state without arcs has nothing to walk. The push may move the frames, so f must not be
      // used after it.
      if (section.first_[arc.to] != section.first_[arc.to + 1])
        frames.push_back({arc.to, section.first_[arc.to], static_cast<std::uint32_t>(input.size()),
                          static_cast<std::uint32_t>(output.size())});
    }
    return counts;
  }
};

ListCounts ListPaths(const AttFile& file, const Section& section,
                     const std::function<void(std::string_view, std::string_view)>& fn,
                     const ListOptions& options) {
  return PathLister::List(file, section, fn, options);
}

}  // namespace importer
