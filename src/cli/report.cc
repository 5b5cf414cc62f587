/*
 * Turns findings into report lines or JSON, after joining those that overlap. MergeOverlapping
 * works on the list first; FindingLine or JsonMatch then formats each finding, with Replacements
 * deciding what is offered and in which order. The texts of a prompt are 8-bit and pass through
 * ToUtf8 on output, whereas file names and contexts are written as they are. Offsets and lengths
 * count characters, not bytes, so SetContext needs CharPositions to cut its window from the UTF-8
 * text.
 */
#include "cli/report.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "host/encoding.h"
#include "host/text.h"
#include "host/constants.h"
#include "host/vbfunctions.h"
#include "zuncorr/particle_table.h"

namespace cli {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx. In "é", C3 A9, the test is
// false for C3 and true for A9.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset of character `n` of valid UTF-8 `text` (its size past the end).
std::size_t ByteOf(std::string_view text, long long n) {
  // Each pass steps over one lead byte and the continuation bytes after it, so the result never
  // falls inside a character. In "aéb" character 2 is at byte 3. A negative `n` gives 0.
  std::size_t i = 0;
  while (i < text.size() && n > 0) {
    ++i;
    while (i < text.size() && IsContinuation(text[i])) ++i;
    --n;
  }
  return i;
}

// The blank-separated words of `text`.
std::vector<std::string_view> WordsOf(std::string_view text) {
  // The words are views into `text`, so callers must keep that string alive in a variable of its
  // own. Runs of blanks give no empty words; tabs and line feeds do not separate.
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The replacement a finding offers first ("" when none).
std::string Proposed(const Finding& f) {
  // Without a proposal this is the first alternative.
  const std::vector<std::string> replacements = Replacements(f.prompt);
  return replacements.empty() ? std::string() : replacements.front();
}

// `inner`, with no replacements, lies within `outer`, whose proposal writes
// its word otherwise: the proposal puts it right with the rest.
bool RewrittenWithin(const Finding& outer, const Finding& inner) {
  const std::string proposed = Proposed(outer);
  // An inner finding with a replacement of its own is kept, since dropping it would lose that
  // suggestion.
  if (!Replacements(inner.prompt).empty() || proposed.empty()) return false;
  if (inner.offset < outer.offset || inner.offset + inner.length > outer.offset + outer.length) return false;
  const std::string word = host::Trim(inner.prompt.word);
  if (word.empty()) return false;
  const std::vector<std::string_view> kept = WordsOf(proposed);
  // If the word still stands in the proposal, accepting the proposal would not cure the inner
  // finding, so it must be reported separately.
  return std::ranges::none_of(kept, [&](std::string_view w) { return host::EqualIgnoringCase(w, word); });
}

// `first` contracts an article el that `second` elides (en el -> al, then
// el hotel -> l'hotel): the one finding that does both (en el hotel -> a
// l'hotel); none when they are not such a pair.
std::optional<Finding> ContractedAndElided(const Finding& first, const Finding& second) {
  // These strings are named because the views below point into them. Traced for "en el hotel" at
  // offset 0: the first finding is "en el", length 5, and the second "el hotel" at offset 3,
  // length 8.
  const std::string first_word = host::Trim(first.prompt.word);
  const std::string second_word = host::Trim(second.prompt.word);
  const std::vector<std::string_view> before = WordsOf(first_word);
  const std::vector<std::string_view> after = WordsOf(second_word);
  const std::string first_proposed = Proposed(first);
  const std::string second_proposed = Proposed(second);
  const std::vector<std::string_view> proposed = WordsOf(first_proposed);
  if (before.size() < 2 || after.size() < 2 || proposed.empty()) return std::nullopt;
  // The two share one word, the article, the last of the first and the
  // first of the second.
  const std::string_view article = before.back();
  // The two copies of the article are the same text, so they must agree in case too; only the
  // comparison with "el" ignores it.
  if (article != after.front() || !host::EqualIgnoringCase(article, "el")) return std::nullopt;
  // The second must start exactly where the first's article does: 0 + 5 - 2 = 3 in the example.
  // Equal words elsewhere in the text do not count.
  if (second.offset != first.offset + first.length - static_cast<long long>(article.size())) return std::nullopt;
  const std::string_view elided = second_proposed;
  // At least one character must follow the "l'".
  if (elided.size() < 3 || !host::EqualIgnoringCase(elided.substr(0, 2), "l'")) return std::nullopt;
  const std::string_view contracted = proposed.back();
  // The contraction of the singular article: the plural is no article that
  // elides.
  const zuncorr::Contraction* row = zuncorr::FindContraction(host::LCase(contracted));
  if (row == nullptr || row->article != "el") return std::nullopt;
  std::string preposition(row->preposition);
  // The table is searched in lower case, so a capital has to be put back: "Al" gives "A l'hotel".
  if (std::isupper(static_cast<unsigned char>(contracted.front())) != 0)
    preposition[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(preposition[0])));
  std::string proposal;
  // Words ahead of the contraction are kept, so a proposal "fins al" becomes "fins a l'hotel".
  for (std::size_t i = 0; i + 1 < proposed.size(); ++i) proposal.append(proposed[i]).append(" ");
  proposal += preposition + " " + std::string(elided);
  std::string word;
  // The article is left out here because `second_word` begins with it; otherwise the word would
  // read "en el el hotel".
  for (std::size_t i = 0; i + 1 < before.size(); ++i) word.append(before[i]).append(" ");
  // Message, code and position stay those of the first finding.
  Finding merged = first;
  merged.prompt.word = word + second_word;
  merged.prompt.proposal = std::move(proposal);
  // Alternatives and glosses are cleared together, as JsonMatch finds a gloss by the index of its
  // alternative.
  merged.prompt.alternatives.clear();
  merged.prompt.glosses.clear();
  // From the start of the first to the end of the second: 3 + 8 - 0 = 11, the length of "en el
  // hotel".
  merged.length = static_cast<long>(second.offset + second.length - first.offset);
  return merged;
}

}  // namespace

// Each finding is compared only with the last one kept, so the list must come grouped by file and
// sorted by offset. A joined finding takes the place of the last and can join with the next one in
// turn.
std::vector<Finding> MergeOverlapping(std::vector<Finding> findings) {
  std::vector<Finding> out;
  for (Finding& f : findings) {
    if (!out.empty()) {
      Finding& last = out.back();
      // Findings that merely touch do not overlap: after one at 0 of length 5, offset 4 overlaps
      // and offset 5 does not.
      if (last.file == f.file && f.offset < last.offset + last.length) {
        if (RewrittenWithin(last, f)) continue;
        // The wider finding may come second, for instance when both start at the same offset; it
        // then replaces the one already kept.
        if (RewrittenWithin(f, last)) {
          last = std::move(f);
          continue;
        }
        if (std::optional<Finding> merged = ContractedAndElided(last, f)) {
          last = *std::move(merged);
          continue;
        }
      }
    }
    // Overlapping findings that fit none of the three cases are both reported.
    out.push_back(std::move(f));
  }
  return out;
}

void Json(std::ostream& out, std::string_view utf8) {
  out << '"';
  for (const char ch : utf8) {
    // A plain char may be signed, and the bytes of accented letters would then be negative and
    // pass for control characters below.
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out << "\\\""; break;
      case '\\': out << "\\\\"; break;
      case '\n': out << "\\n"; break;
      case '\r': out << "\\r"; break;
      case '\t': out << "\\t"; break;
      default:
        if (c < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          out << "\\u00" << kHex[c >> 4] << kHex[c & 15];
        } else {
          out << ch;
        }
    }
  }
  out << '"';
}

// The proposal comes first and an alternative equal to an earlier entry is dropped, so positions
// here need not match those in `alternatives`.
std::vector<std::string> Replacements(const Prompt& prompt) {
  std::vector<std::string> out;
  if (!prompt.proposal.empty()) out.push_back(prompt.proposal);
  for (const std::string& alt : prompt.alternatives)
    if (std::ranges::find(out, alt) == out.end()) out.push_back(alt);
  return out;
}

// The result has the shape "FILE:LINE:COLUMN: message [word] -> first | second", with the brackets
// and the arrow left out when there is nothing to show.
std::string FindingLine(const Finding& f) {
  std::string line = f.file + ":" + std::to_string(f.line) + ":" + std::to_string(f.column) + ": " +
                     host::ToUtf8(f.prompt.message);
  // The words a syntax rule shows end with a blank; the report shows them
  // without it.
  const std::string word = host::Trim(f.prompt.word);
  if (!word.empty()) line += " [" + host::ToUtf8(word) + "]";
  const std::vector<std::string> replacements = Replacements(f.prompt);
  for (std::size_t i = 0; i < replacements.size(); ++i) line += (i == 0 ? " -> " : " | ") + host::ToUtf8(replacements[i]);
  return line + '\n';
}

// The prefix test is needed because constants of other groups may have the same value. An unknown
// code gives an empty name.
std::string_view CheckName(int code) {
  const std::span<const host::NamedConstant> names(host::kNamedConstants, host::kNamedConstantCount);
  for (const host::NamedConstant& c : names)
    if (c.name.starts_with("CORR_") && c.value == code) return c.name;
  return {};
}

// Remembers the character last found and its byte offset, and walks from there, so nearby requests
// in a long text cost little. `char_` and `byte_` must always change together.
std::size_t CharPositions::ByteOf(long long n) {
  n = std::max(0LL, n);
  // Far back, the start of the text is nearer than the character last found.
  if (n < char_ - n) char_ = 0, byte_ = 0;
  while (char_ > n) {
    --byte_;
    while (byte_ > 0 && IsContinuation(text_[byte_])) --byte_;
    --char_;
  }
  // Past the end both stop at the last position reached, so `char_` remains a true count and the
  // result is the size of the text.
  while (char_ < n && byte_ < text_.size()) {
    ++byte_;
    while (byte_ < text_.size() && IsContinuation(text_[byte_])) ++byte_;
    ++char_;
  }
  return byte_;
}

// Counts from the start of the text on each call; for many findings in one text, the overload
// below with a shared CharPositions avoids that.
void SetContext(Finding& f, std::string_view text, long long offset, long length) {
  CharPositions positions(text);
  SetContext(f, positions, offset, length);
}

void SetContext(Finding& f, CharPositions& positions, long long offset, long length) {
  const std::string_view text = positions.text();
  const long long from = std::max(0LL, offset - kContextChars);
  const std::size_t begin = positions.ByteOf(from);
  // Counted onward from `begin` with the free function, which leaves the shared position at the
  // window's start, close to the next finding's.
  const std::size_t end = begin + ByteOf(text.substr(begin), offset - from + length + kContextChars);
  f.context.assign(text.substr(begin, end - begin));
  // Each is replaced by one blank, never removed, so that `context_offset` still points at the
  // word.
  std::ranges::replace(f.context, '\n', ' ');
  std::ranges::replace(f.context, '\r', ' ');
  std::ranges::replace(f.context, '\t', ' ');
  // Near the start of the text the window is cut short: there `from` is 0 and this equals the
  // offset itself.
  f.context_offset = static_cast<long>(offset - from);
}

std::string JsonMatch(const Finding& f) {
  std::ostringstream out;
  out << "  {\"message\": ";
  Json(out, host::ToUtf8(f.prompt.message));
  out << ", \"word\": ";
  Json(out, host::ToUtf8(host::Trim(f.prompt.word)));
  out << ", \"file\": ";
  Json(out, f.file);
  out << ", \"line\": " << f.line << ", \"column\": " << f.column << ", \"offset\": " << f.offset
      << ", \"length\": " << f.length << ",\n   \"replacements\": [";
  const std::vector<std::string> replacements = Replacements(f.prompt);
  for (std::size_t j = 0; j < replacements.size(); ++j) {
    out << (j == 0 ? "" : ", ") << "{\"value\": ";
    Json(out, host::ToUtf8(replacements[j]));
    // Looked up by value because the replacements may begin with the proposal. A proposal that is
    // also an alternative gets that one's gloss; any other has none. `glosses` must have an entry,
    // possibly empty, for each alternative.
    const auto alt = std::ranges::find(f.prompt.alternatives, replacements[j]);
    if (alt != f.prompt.alternatives.end()) {
      const std::string& gloss = f.prompt.glosses[static_cast<std::size_t>(alt - f.prompt.alternatives.begin())];
      if (!gloss.empty()) {
        out << ", \"shortDescription\": ";
        Json(out, host::ToUtf8(gloss));
      }
    }
    out << "}";
  }
  out << "],\n   \"context\": {\"text\": ";
  Json(out, f.context);
  out << ", \"offset\": " << f.context_offset << ", \"length\": " << f.length << "},\n   \"rule\": {\"id\": ";
  Json(out, CheckName(f.code));
  if (!f.check.empty()) {
    out << ", \"name\": ";
    Json(out, f.check);
  }
  out << "}}";
  return std::move(out).str();
}

// The matches are inserted as they stand, so each must already be a JSON object such as JsonMatch
// returns. With none, the array closes on the same line.
void WriteJson(std::ostream& out, std::span<const std::string> matches) {
  out << "{\"software\": {\"name\": \"zun\"}, \"language\": {\"name\": \"Catalan\", \"code\": \"ca\"},\n"
         " \"matches\": [";
  for (std::size_t i = 0; i < matches.size(); ++i) out << (i == 0 ? "\n" : ",\n") << matches[i];
  out << (matches.empty() ? "]}\n" : "\n ]}\n");
}

void WriteJson(std::ostream& out, std::span<const Finding> findings) {
  std::vector<std::string> matches;
  for (const Finding& f : findings) matches.push_back(JsonMatch(f));
  WriteJson(out, std::span<const std::string>(matches));
}

}  // namespace cli
