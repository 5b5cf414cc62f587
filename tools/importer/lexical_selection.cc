#include "tools/importer/lexical_selection.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "host/encoding.h"
#include "host/errors.h"
#include "tools/importer/tags.h"

namespace importer {
namespace {

// The marks of the rules' alphabet.
constexpr std::string_view kWordEnd = "$";
constexpr std::string_view kSelect = "select";
constexpr std::string_view kAnyTag = "ANY_TAG";
constexpr std::string_view kAnyChar = "ANY_CHAR";
// The states a rule's path may pass through; a longer path is no rule.
constexpr std::size_t kMaxPath = 400;

class Reader {
 public:
  Reader(std::string_view file, std::string_view name) : file_(file), name_(name) {}

  [[noreturn]] void Fail(const std::string& why) const {
    throw host::ValueError(std::string(name_) + ": " + why + " (byte " + std::to_string(pos_) + ")");
  }

  std::uint32_t Number() {
    if (pos_ >= file_.size()) Fail("the file ends inside a number");
    const auto first = static_cast<unsigned char>(file_[pos_++]);
    const std::size_t more = first >> 6;
    std::uint32_t value = first & 0x3F;
    if (pos_ + more > file_.size()) Fail("the file ends inside a number");
    for (std::size_t i = 0; i < more; ++i) value = (value << 8) | static_cast<unsigned char>(file_[pos_++]);
    return value;
  }

  // A text: its length, then each character's code.
  std::u32string Text() {
    const std::uint32_t n = Number();
    if (n > file_.size() - std::min(pos_, file_.size())) Fail("a text longer than the file");
    std::u32string out;
    for (std::uint32_t i = 0; i < n; ++i) out += static_cast<char32_t>(Number());
    return out;
  }

  // Passes over the header the toolkit writes before a transducer: "LTTD"
  // and eight bytes of features, the lowest bit saying that the arcs carry
  // weights, which these rules do not.
  void TransducerHeader() {
    if (file_.substr(pos_, 4) != "LTTD") return;
    if (pos_ + 12 > file_.size()) Fail("the file ends inside a transducer's header");
    const auto features = static_cast<unsigned char>(file_[pos_ + 4]);
    pos_ += 12;
    if ((features & 1) != 0) Fail("a transducer with weights");
  }

 private:
  std::string_view file_;
  std::string_view name_;
  std::size_t pos_ = 0;
};

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) host::AppendUtf8(out, c);
  return out;
}

// A symbol: a character (its code), a tag (minus its place in the tag list,
// from -1) or nothing (0).
struct Symbols {
  std::vector<std::string> tags;                      // without the angle brackets, UTF-8
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs;  // input and output symbol of each pair
};

struct Transducer {
  std::uint32_t initial = 0;
  std::vector<bool> final;
  std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> arcs;  // per state: (pair, target)
};

// Reads a transducer; `check` refuses one whose states or pairs do not hold
// together (the recognisers of the targets, which are only passed over, are
// written with the state numbers of a larger automaton).
Transducer ReadTransducer(Reader& r, std::size_t pairs, bool check = true) {
  Transducer t;
  r.TransducerHeader();
  t.initial = r.Number();
  const std::uint32_t finals = r.Number();
  std::vector<std::uint32_t> final_states;
  std::uint32_t base = 0;
  for (std::uint32_t i = 0; i < finals; ++i) final_states.push_back(base += r.Number());
  const std::uint32_t states = r.Number();
  t.final.assign(states, false);
  // The compiler also lists as final states that no arc reaches and that
  // have none of their own, beyond the states it writes: no path ends there.
  for (const std::uint32_t s : final_states)
    if (s < states) t.final[s] = true;
  if (check && states > 0 && t.initial >= states) r.Fail("the initial state beyond the states");
  t.arcs.resize(states);
  for (std::uint32_t s = 0; s < states; ++s) {
    const std::uint32_t n = r.Number();
    std::uint32_t pair = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      pair += r.Number();
      const std::uint32_t target = static_cast<std::uint32_t>((std::uint64_t{r.Number()} + s) % states);
      if (!check) continue;
      if (pair >= pairs) r.Fail("an arc of a pair beyond the alphabet");
      t.arcs[s].emplace_back(pair, target);
    }
  }
  return t;
}

// What a rule's path spells, symbol by symbol.
struct Path {
  std::vector<std::int64_t> in, out;
  std::vector<bool> loop_after;  // a loop of any tag or character after the input symbol
};

// Takes a word's pattern apart: its lemma, its tags, whether any tags may
// follow; nullopt for a pattern that is not one lemma and its tags.
struct Pattern {
  std::string lemma;  // UTF-8
  std::vector<std::string> tags;
  bool more_tags = false;
};

std::optional<Pattern> PatternOf(const Symbols& sy, const Path& p, std::size_t end) {
  Pattern out;
  std::u32string lemma;
  std::size_t i = 0;
  for (; i < end && p.in[i] > 0; ++i) {
    if (p.loop_after[i]) return std::nullopt;
    lemma += static_cast<char32_t>(p.in[i]);
  }
  if (lemma.empty()) return std::nullopt;
  out.lemma = Utf8(lemma);
  for (; i < end; ++i) {
    if (p.in[i] == 0) continue;
    if (p.in[i] > 0) return std::nullopt;  // letters after the tags
    const std::string& tag = sy.tags[static_cast<std::size_t>(-p.in[i] - 1)];
    if (tag == kAnyChar) return std::nullopt;
    if (tag == kAnyTag) {
      // Any tags, one or more: only as the pattern's end.
      if (i + 1 != end) return std::nullopt;
      out.more_tags = true;
      continue;
    }
    if (p.loop_after[i]) return std::nullopt;
    out.tags.push_back(tag);
  }
  return out;
}

bool IsTag(const Symbols& sy, std::int64_t symbol, std::string_view tag) {
  return symbol < 0 && sy.tags[static_cast<std::size_t>(-symbol - 1)] == tag;
}

}  // namespace

std::vector<DefaultTarget> ReadDefaultTargets(std::string_view file, std::string_view name, Problems& problems) {
  Reader r(file, name);
  Symbols sy;
  const std::uint32_t tags = r.Number();
  for (std::uint32_t i = 0; i < tags; ++i) sy.tags.push_back(Utf8(r.Text()));
  if (std::ranges::find(sy.tags, std::string(kWordEnd)) == sy.tags.end() ||
      std::ranges::find(sy.tags, std::string(kSelect)) == sy.tags.end())
    r.Fail("no lexical-selection rules: the marks $ and select are missing");
  const std::uint32_t pairs = r.Number();
  for (std::uint32_t i = 0; i < pairs; ++i) {
    const std::int64_t in = std::int64_t{r.Number()} - tags;
    const std::int64_t out = std::int64_t{r.Number()} - tags;
    if (in < -static_cast<std::int64_t>(tags) || out < -static_cast<std::int64_t>(tags))
      r.Fail("a pair of an unknown tag");
    sy.pairs.emplace_back(in, out);
  }
  // The recognisers of the targets, then the rules.
  const std::uint32_t recognisers = r.Number();
  for (std::uint32_t i = 0; i < recognisers; ++i) {
    r.Text();
    ReadTransducer(r, pairs, /*check=*/false);
  }
  if (Utf8(r.Text()) != "main") r.Fail("no transducer of the rules");
  const Transducer main = ReadTransducer(r, pairs);

  // The paths that look at one word: its pattern, "<$>", and the rule's end
  // "<$>".  A loop (any tags, any letters) is followed once and marked.
  std::vector<DefaultTarget> out;
  std::size_t unread = 0;
  struct Step {
    std::uint32_t state;
    Path path;
    int ends;  // the "<$>" read
  };
  std::vector<Step> stack;
  if (!main.arcs.empty()) stack.push_back({main.initial, {}, 0});
  while (!stack.empty()) {
    Step step = std::move(stack.back());
    stack.pop_back();
    if (main.final[step.state] && step.ends == 2) {
      const std::size_t end = static_cast<std::size_t>(
          std::ranges::find_if(step.path.in, [&](std::int64_t s) { return IsTag(sy, s, kWordEnd); }) -
          step.path.in.begin());
      const std::optional<Pattern> pattern = PatternOf(sy, step.path, end);
      // The output: "<select>", the target's lemma, its tags; the rule's number last.
      const auto select = std::ranges::find_if(step.path.out, [&](std::int64_t s) { return IsTag(sy, s, kSelect); });
      if (select == step.path.out.end()) continue;  // a rule that keeps or removes
      std::u32string target;
      for (auto it = select + 1; it != step.path.out.end() && *it > 0; ++it) target += static_cast<char32_t>(*it);
      int rule = 0;
      for (auto it = step.path.out.rbegin(); it != step.path.out.rend(); ++it)
        if (*it < 0) {
          const std::string& t = sy.tags[static_cast<std::size_t>(-*it - 1)];
          if (!t.empty() && std::ranges::all_of(t, [](char c) { return c >= '0' && c <= '9'; })) rule = std::stoi(t);
          break;
        }
      const std::optional<std::string> lemma = pattern ? ToCp1252(pattern->lemma) : std::nullopt;
      const std::optional<std::string> target8 = ToCp1252(Utf8(target));
      if (!lemma || !target8 || target8->empty()) {
        ++unread;
        continue;
      }
      out.push_back({*lemma, pattern->tags, pattern->more_tags, *target8, rule});
      continue;
    }
    if (step.path.in.size() >= kMaxPath) continue;
    const auto& arcs = main.arcs[step.state];
    bool loop = false;
    for (const auto& [pair, target] : arcs) loop = loop || target == step.state;
    for (const auto& [pair, target] : arcs) {
      if (target == step.state) continue;
      const auto [in, o] = sy.pairs[pair];
      const bool word_end = IsTag(sy, in, kWordEnd);
      const int ends = step.ends + (word_end ? 1 : 0);
      if (ends > 2) continue;
      if (step.ends == 1 && !word_end && in != 0) continue;  // a second word: a rule with context
      Step next{target, step.path, ends};
      if (!next.path.loop_after.empty() && loop) next.path.loop_after.back() = true;
      next.path.in.push_back(in);
      next.path.out.push_back(o);
      next.path.loop_after.push_back(false);
      stack.push_back(std::move(next));
    }
  }
  if (unread > 0) problems.Add(std::string(name) + ": default target whose pattern is not one lemma, not read", "", unread);
  std::ranges::sort(out, {}, &DefaultTarget::rule);
  return out;
}

namespace {

// True when the tags of one analysis ("<n><m><sg>") are those the rule names
// followed, where it says so, by one tag or more.
bool Matches(const DefaultTarget& rule, std::string_view tags) {
  for (const std::string& t : rule.tags) {
    const std::string want = "<" + t + ">";
    if (!tags.starts_with(want)) return false;
    tags.remove_prefix(want.size());
  }
  return rule.more_tags ? !tags.empty() : tags.empty();
}

}  // namespace

DefaultTargets::DefaultTargets(std::vector<DefaultTarget> rules) : rules_(std::move(rules)) {
  std::ranges::stable_sort(rules_, [](const DefaultTarget& a, const DefaultTarget& b) {
    return a.lemma != b.lemma ? a.lemma < b.lemma : a.rule < b.rule;
  });
}

std::string_view DefaultTargets::Of(std::string_view lemma, const std::vector<std::string>& tag_sets) const {
  const auto [first, last] = std::ranges::equal_range(rules_, lemma, {}, &DefaultTarget::lemma);
  std::string_view best;
  std::size_t best_count = 0;
  for (auto it = first; it != last; ++it) {
    const std::size_t n = static_cast<std::size_t>(
        std::ranges::count_if(tag_sets, [&](const std::string& tags) { return Matches(*it, tags); }));
    if (n > best_count) {
      best_count = n;
      best = it->target;
    }
  }
  return best;
}

}  // namespace importer
