// Compiled lexical-selection rules as the toolkit writes them, for the tests
// of their reader and of the import.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace importer::testing {

// Compiled lexical-selection rules as the toolkit writes them, made from a
// few rules: each rule a path of (input, output) symbols, a symbol being a
// letter, a "<tag>" or "" (nothing); an input "*<tag>" is a loop of that tag
// on the state reached so far.
class RulesFile {
 public:
  using Path = std::vector<std::pair<std::string, std::string>>;

  void Rule(const Path& path) { rules_.push_back(path); }

  std::string Bytes() {
    // The symbols: tags first, as the alphabet numbers them.
    for (const Path& p : rules_)
      for (const auto& [in, out] : p) {
        Tag(in.starts_with("*") ? in.substr(1) : in);
        Tag(out);
      }
    // One chain of states per rule from the initial state 0.
    struct Arc {
      std::uint32_t pair, to;
    };
    std::vector<std::vector<Arc>> states(1);
    std::vector<std::uint32_t> finals;
    for (const Path& p : rules_) {
      std::uint32_t at = 0;
      for (const auto& [in, out] : p) {
        if (in.starts_with("*")) {
          states[at].push_back({Pair(in.substr(1), out), at});
          continue;
        }
        states.emplace_back();
        const auto next = static_cast<std::uint32_t>(states.size() - 1);
        states[at].push_back({Pair(in, out), next});
        at = next;
      }
      finals.push_back(at);
    }
    std::string b;
    Number(b, static_cast<std::uint32_t>(tags_.size()));
    for (const std::string& t : tags_) Text(b, t);
    Number(b, static_cast<std::uint32_t>(pairs_.size()));
    for (const auto& [in, out] : pairs_) {
      Number(b, static_cast<std::uint32_t>(in + static_cast<std::int64_t>(tags_.size())));
      Number(b, static_cast<std::uint32_t>(out + static_cast<std::int64_t>(tags_.size())));
    }
    Number(b, 1);  // one recogniser, passed over
    Text(b, "<select>x");
    b += std::string("LTTD") + std::string(8, '\0');
    for (const std::uint32_t n : {7u, 0u, 0u}) Number(b, n);  // its initial state need not be one of its states
    Text(b, "main");
    b += std::string("LTTD") + std::string(8, '\0');
    Number(b, 0);
    std::ranges::sort(finals);
    Number(b, static_cast<std::uint32_t>(finals.size()));
    std::uint32_t base = 0;
    for (const std::uint32_t f : finals) {
      Number(b, f - base);
      base = f;
    }
    const auto n = static_cast<std::uint32_t>(states.size());
    Number(b, n);
    for (std::uint32_t s = 0; s < n; ++s) {
      std::vector<Arc> arcs = states[s];
      std::ranges::sort(arcs, {}, &Arc::pair);
      Number(b, static_cast<std::uint32_t>(arcs.size()));
      std::uint32_t pair = 0;
      for (const Arc& a : arcs) {
        Number(b, a.pair - pair);
        pair = a.pair;
        Number(b, (a.to + n - s) % n);
      }
    }
    b += std::string(16, '\0');  // the rules' weights follow
    return b;
  }

 private:
  static void Number(std::string& b, std::uint32_t v) {
    if (v < 0x40) {
      b += static_cast<char>(v);
    } else if (v < 0x4000) {
      b += static_cast<char>(0x40 | (v >> 8));
      b += static_cast<char>(v & 0xFF);
    } else {
      b += static_cast<char>(0x80 | (v >> 16));
      b += static_cast<char>((v >> 8) & 0xFF);
      b += static_cast<char>(v & 0xFF);
    }
  }
  // ASCII only, or "\xC3\xA0"-style UTF-8 of one Latin-1 letter.
  static void Text(std::string& b, std::string_view t) {
    std::vector<std::uint32_t> codes;
    for (std::size_t i = 0; i < t.size(); ++i) {
      const auto c = static_cast<unsigned char>(t[i]);
      if (c >= 0xC0 && i + 1 < t.size()) {
        codes.push_back(((c & 0x1F) << 6) | (static_cast<unsigned char>(t[++i]) & 0x3F));
      } else {
        codes.push_back(c);
      }
    }
    Number(b, static_cast<std::uint32_t>(codes.size()));
    for (const std::uint32_t c : codes) Number(b, c);
  }
  void Tag(const std::string& s) {
    if (s.size() < 2 || s.front() != '<') return;
    const std::string name = s.substr(1, s.size() - 2);
    if (std::ranges::find(tags_, name) == tags_.end()) tags_.push_back(name);
  }
  std::int64_t Symbol(const std::string& s) const {
    if (s.empty()) return 0;
    if (s.front() == '<') {
      const auto it = std::ranges::find(tags_, s.substr(1, s.size() - 2));
      return -static_cast<std::int64_t>(it - tags_.begin()) - 1;
    }
    const auto c = static_cast<unsigned char>(s[0]);
    return c >= 0xC0 ? ((c & 0x1F) << 6) | (static_cast<unsigned char>(s[1]) & 0x3F) : c;
  }
  std::uint32_t Pair(const std::string& in, const std::string& out) {
    const std::pair<std::int64_t, std::int64_t> p{Symbol(in), Symbol(out)};
    const auto it = std::ranges::find(pairs_, p);
    if (it != pairs_.end()) return static_cast<std::uint32_t>(it - pairs_.begin());
    pairs_.push_back(p);
    return static_cast<std::uint32_t>(pairs_.size() - 1);
  }

  std::vector<Path> rules_;
  std::vector<std::string> tags_{"select", "remove", "skip", "ANY_TAG", "ANY_CHAR", "$"};
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs_{{0, 0}};
};

// The path of a rule: the input word by word, then what it does.
inline RulesFile::Path Letters(std::string_view word) {
  RulesFile::Path p;
  for (std::size_t i = 0; i < word.size(); ++i) {
    std::size_t len = static_cast<unsigned char>(word[i]) >= 0xC0 ? 2 : 1;
    if (word[i] == '<') len = word.find('>', i) - i + 1;
    p.push_back({std::string(word.substr(i, len)), ""});
    i += len - 1;
  }
  return p;
}
inline RulesFile::Path Then(RulesFile::Path a, const RulesFile::Path& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline RulesFile::Path Outputs(std::string_view what) {
  RulesFile::Path p = Letters(what);
  for (auto& [in, out] : p) std::swap(in, out);
  return p;
}
inline const RulesFile::Path kAnyTags = {{"<ANY_TAG>", ""}, {"*<ANY_TAG>", ""}};
inline const RulesFile::Path kEnd = {{"<$>", "<$>"}};

// A rule that selects `target` (its lemma and tags) for the word whose
// pattern is `pattern` ("tipo<n>"), followed by any tags when `more_tags`.
inline RulesFile::Path Select(std::string_view pattern, bool more_tags, std::string_view target, int rule) {
  RulesFile::Path p = Letters(pattern);
  if (more_tags) p = Then(p, kAnyTags);
  return Then(Then(Then(p, kEnd), Outputs("<select>" + std::string(target))),
              Then(kEnd, Outputs("<" + std::to_string(rule) + ">")));
}

}  // namespace importer::testing
