// Conversion at the edges: the files and the terminal speak UTF-8, the system
// works in the 8-bit code page 1252.
//
// Every character the code page has converts both ways, its 27 characters in
// 128-159 (€ ‚ „ … ‘ ’ “ ” – — ...) included.  A run of characters it lacks
// (emoji, other scripts, combining marks, control characters of the C1 range)
// becomes the single byte kKept, and the run's UTF-8 is kept aside: the word
// list makes that byte a one-character word of its own, which translation and
// checking leave as they find it, and the run goes back in its place on output.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The byte that stands in the 8-bit text for one run of characters the code
// page lacks.  A U+0001 in the input is itself such a character, so every
// kKept byte of a converted text stands for a kept run.
inline constexpr char kKept = '\x01';

// An 8-bit text and, in order, the UTF-8 runs its kKept bytes stand for.
struct Text8 {
  std::string text;
  std::vector<std::string> kept;
  friend bool operator==(const Text8&, const Text8&) = default;
};

// Where UTF-8 input stops being text: the byte offset of the first byte of an
// invalid, overlong, surrogate or out-of-range sequence, or of a NUL byte.
struct TextFault {
  std::size_t offset = 0;
  bool nul = false;  // a NUL byte: binary data rather than broken text
};

// The first fault of `utf8`, or none.  A sequence cut short by the end of
// `utf8` is a fault.
std::optional<TextFault> FindTextFault(std::string_view utf8);

// The length of the longest prefix of `utf8` that does not end inside a
// multi-byte sequence: a reader cuts its blocks there.
std::size_t CompletePrefix(std::string_view utf8);

// The number of characters (code points) of valid UTF-8.
std::size_t CountChars(std::string_view utf8);

// UTF-8 to code page 1252.  Fails with a value error naming the byte offset
// when the input is not text (FindTextFault).
Text8 ToCp1252(std::string_view utf8);

// Appends the UTF-8 bytes of the character `c`.
void AppendUtf8(std::string& out, char32_t c);

// Code page 1252 to UTF-8.  Each kKept byte takes the next of `kept`; one
// without a run left (a rule made it up) becomes U+FFFD.  The five byte values
// the code page leaves undefined come back as the C1 controls of the same
// number.
std::string ToUtf8(std::string_view text8, std::span<const std::string> kept = {});

// The letter of the code page that the letter `base` followed by the
// combining mark `mark` (UTF-8, that one character) compose into, as
// precomposed text writes it: é for e and U+0301 (acute), ç for c and U+0327
// (cedilla).  None when the two compose into no letter of the code page.
std::optional<char> ComposedLetter(char base, std::string_view mark);

}  // namespace host
