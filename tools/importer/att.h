// Reading transducers printed as AT&T text, and listing their paths.
//
// The text holds one or more sections separated by a line "--".  A section
// is an automaton whose start is state 0: arc lines "FROM TO IN OUT [WEIGHT]"
// and final-state lines "STATE [WEIGHT]", fields separated by tabs.  A
// symbol is one character or a tag such as "<n>"; "ε" is the empty symbol.
// Texts are UTF-8 as printed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace importer {

class Section {
 public:
  struct Arc {
    std::uint32_t to;
    std::uint32_t in;   // symbol number; 0 is the empty symbol
    std::uint32_t out;
  };

  std::size_t StateCount() const { return first_.empty() ? 0 : first_.size() - 1; }
  std::size_t ArcCount() const { return arcs_.size(); }
  // The line of the section's first line in its file, for messages.
  std::size_t line = 0;

 private:
  friend class AttFile;
  friend class PathLister;
  friend bool IsAcyclic(const Section& section);
  std::vector<std::uint32_t> first_;  // arcs of state s: arcs_[first_[s] .. first_[s + 1])
  std::vector<Arc> arcs_;
  std::vector<bool> final_;
};

class AttFile {
 public:
  // Parses the text; `source` names it in messages.  A malformed line throws
  // host::ValueError "source:line: why".
  AttFile(std::string_view text, std::string_view source);

  const std::vector<Section>& sections() const { return sections_; }
  const std::string& Symbol(std::uint32_t id) const { return symbols_[id]; }
  std::size_t SymbolCount() const { return symbols_.size(); }
  const std::string& source() const { return source_; }

 private:
  std::string source_;
  std::vector<std::string> symbols_;
  std::vector<Section> sections_;
};

// What listing one section gave.
struct ListCounts {
  std::uint64_t listed = 0;
  std::uint64_t joined = 0;     // paths through a "+": analyses joined with a clitic or contraction
  std::uint64_t multiword = 0;  // paths through a blank or "#": multi-word entries
};

// Which joined and multi-word paths are listed after all.
struct ListOptions {
  // A blank is an ordinary symbol: multi-word entries without an inner
  // inflection ("encara que") are listed; "#" still stops a path.
  bool blanks = false;
  // A "+" right after a preposition's tags ("de<pr>+el<det>...") is followed:
  // the contractions of a preposition with what comes after it are listed.
  bool contractions = false;
  // "#" is an ordinary symbol too: the entries inflected inside ("echar# de
  // menos": the inflection tags of "echar" follow the fixed words) are listed.
  bool inner_inflection = false;
};

// Calls `fn(input, output)` for each path from state 0 to a final state of
// the section, the texts being the symbols run together (the empty symbol
// adds nothing).  Paths through an arc carrying "+", " " or "#" on either
// side are not listed but counted, except as `options` allow.  A section
// with a cycle cannot be listed in full: it throws host::ValueError naming
// the section's first line.
ListCounts ListPaths(const AttFile& file, const Section& section,
                     const std::function<void(std::string_view input, std::string_view output)>& fn,
                     const ListOptions& options = {});

// True when the section has no cycle.
bool IsAcyclic(const Section& section);

}  // namespace importer
