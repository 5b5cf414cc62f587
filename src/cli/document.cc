#include "cli/document.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <span>

#include "host/constants.h"
#include "host/document.h"
#include "host/errors.h"
#include "host/marks.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "zuntx/scanner.h"

namespace cli {

namespace {

// What may stand between words: the blank, tab, line feed, vertical tab, form
// feed, carriage return and no-break space.  The scanner would make all but
// the blank one-character words and keep a carriage return inside the word
// before it; the word list sees them as blanks.
constexpr std::string_view kGapChars = " \t\n\v\f\r\xA0";
// kGapChars by byte: every character of the text is asked.
constexpr auto kIsGapChar = [] {
  std::array<bool, 256> is{};
  for (const char c : kGapChars) is[static_cast<unsigned char>(c)] = true;
  return is;
}();
bool IsGapChar(char c) { return kIsGapChar[static_cast<unsigned char>(c)]; }

constexpr char kCurlyApostrophe = '\x92';  // ’

// The characters that take one column and note nothing where each word
// stands: all but a kept run (its characters), the hyphen (noted in the
// word) and the line ends.
constexpr auto kOneColumn = [] {
  std::array<bool, 256> is{};
  is.fill(true);
  for (const char c : {host::kKept, '-', '\n', '\r'}) is[static_cast<unsigned char>(c)] = false;
  return is;
}();

// The characters the scanner's reading of a text changes or notes: a kept
// run, the hyphen, the gap characters but the blank, and the apostrophes.
// Every other character, the blank too, stays as it is.
constexpr auto kReadForScanner = [] {
  std::array<bool, 256> is{};
  for (const char c : kGapChars) is[static_cast<unsigned char>(c)] = c != ' ';
  for (const char c : {host::kKept, '-', kCurlyApostrophe, '\''}) is[static_cast<unsigned char>(c)] = true;
  return is;
}();

// The hyphen (U+2010) and the non-breaking hyphen (U+2011) of Unicode, which
// the code page lacks: the text reads them as -.
constexpr std::string_view kUnicodeHyphens[] = {"\xE2\x80\x90", "\xE2\x80\x91"};
constexpr std::string_view kHyphen = "-";
bool IsUnicodeHyphen(std::string_view run) { return std::ranges::find(kUnicodeHyphens, run) != std::end(kUnicodeHyphens); }

// The l with a middle dot (U+013F, U+0140), which some texts write for the
// l and the dot of l·l (coŀlegi): the text reads it as those two characters
// of the code page (col·legi).
struct DottedL {
  std::string_view run;   // UTF-8
  std::string_view read;  // 8-bit
};
constexpr DottedL kDottedLs[] = {{"\xC4\xBF", "L\xB7"}, {"\xC5\x80", "l\xB7"}};
static_assert(std::ranges::is_sorted(kDottedLs, {}, &DottedL::run));
std::string_view DottedLRead(std::string_view run) {
  const auto it = std::ranges::find(kDottedLs, run, &DottedL::run);
  return it != std::end(kDottedLs) ? it->read : std::string_view();
}


// An apostrophe at the 0-based `i` of `text` that stands between two letters,
// as the word scanner judges it.
bool IsInnerApostrophe(std::string_view text, std::size_t i) {
  return zuntx::FiltroApo("'", text, static_cast<long>(i) + 1) == "'";
}

// The end character of a word: the word itself when it is one character
// other than a letter, else the next word when that is such a character,
// else a blank.
bool IsLoneNonLetter(std::string_view w) {
  if (w.size() != 1) return false;
  const char c = w[0];
  return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

long LineBreaks(std::string_view gap) {
  long n = 0;
  for (std::size_t i = 0; i < gap.size(); ++i) {
    if (gap[i] == '\n' || (gap[i] == '\r' && (i + 1 == gap.size() || gap[i + 1] != '\n'))) ++n;
  }
  return n;
}

// How wide a gap sets the words apart: a tab as wide as a tab stop.
std::size_t GapWidth(std::string_view gap) {
  constexpr std::size_t kTabStop = 8;
  return gap.size() + static_cast<std::size_t>(std::ranges::count(gap, '\t')) * (kTabStop - 1);
}

bool IsInserted(const zunfr::infopal& r) { return r.palori.empty(); }

bool IsLetterChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}

// A line of dialogue opens with a hyphen, alone or glued to a word in
// capitals (- ¿Vienes?, -¿Vienes?, -Vale): `word` is the line's first word.
bool OpensDialogue(std::string_view word) {
  if (word == "-") return true;
  return word.size() >= 3 && word[0] == '-' && IsLetterChar(word[1]) && host::LCaseChar(word[1]) != word[1] &&
         IsLetterChar(word[2]) && host::LCaseChar(word[2]) == word[2];
}

// In a line of dialogue a hyphen glued to the word after it opens the turn
// or the narrator's words (-Vale -le dijo-.), not an option of a program (ls
// -le): `word` follows a blank or opens the line.
bool GluedDialogueHyphen(std::string_view word) {
  return word.size() >= 3 && word[0] == '-' && IsLetterChar(word[1]) && IsLetterChar(word[2]);
}

// The en dash, as which the word list reads the hyphens of a line of
// dialogue that open a turn or the narrator's words, alone or glued: the
// rules know the dashes of dialogue, and the hyphen is written back.
constexpr std::string_view kEnDash = "\x96";

// `first`, the gap and `second` are a word divided at a line end: a word
// ending in a letter and a hyphen, a gap that breaks the line, and a word
// that goes on in lower case.
bool IsLineEndDivision(std::string_view first, std::string_view gap, std::string_view second) {
  if (first.size() < 2 || first.back() != '-' || !IsLetterChar(first[first.size() - 2])) return false;
  if (LineBreaks(gap) == 0 || second.empty() || !IsLetterChar(second.front())) return false;
  if (host::LCaseChar(second.front()) != second.front()) return false;
  return first.find(host::kKept) == std::string_view::npos && second.find(host::kKept) == std::string_view::npos;
}

// The straight quotes, which open and close alike: the gap they had in the
// source says which they do.
bool IsStraightQuote(std::string_view text) { return text == "\"" || text == "'"; }

// The dashes, which open a turn of dialogue or an aside and also close the
// aside (—dijo al fin—.): one glued to the word before it in the source
// closes there.
bool IsDash(std::string_view text) { return text == "\x96" || text == "\x97"; }

// Marks that the next word stands against: the opening marks and the slash.
bool GluesOn(std::string_view text) { return host::IsOpeningMark(text) || text == "/"; }

std::string InsertedSpacing(const zunfr::infopal& before, const zunfr::infopal& after) {
  return host::BlankBetweenInserted(before.paltext, after.paltext) ? " " : "";
}

}  // namespace

void Document::Load(host::Text8 text) {
  text_ = std::move(text.text);
  kept_ = std::move(text.kept);
  words_.clear();
  gaps_.clear();

  // A letter and the combining mark after it that compose into a letter of
  // the code page are read as that letter (cafe and U+0301 as café), and a
  // dotted l as l and the dot (coŀlegi as col·legi): `view` is the text with
  // those runs read so, `source_at` the offset in the text of each of its
  // characters and of its end (empty while nothing was read so),
  // `view_runs` the runs left in it and `marks` where each letter read from
  // a run stands in it, with its run and how many characters it reads as.
  read_runs_.assign(kept_.size(), false);
  std::string view;
  view.reserve(text_.size());
  std::vector<std::size_t> source_at;
  std::vector<std::size_t> view_runs;
  struct Mark {
    std::size_t at, run, size = 1;
  };
  std::vector<Mark> marks;
  std::size_t run = 0;
  for (std::size_t i = 0; i < text_.size();) {
    // The characters up to the next kept run to read, copied at once: most
    // texts have none.
    const std::size_t next = run < kept_.size() ? std::min(text_.find(host::kKept, i), text_.size()) : text_.size();
    view.append(text_, i, next - i);
    if (!source_at.empty())
      for (std::size_t j = i; j < next; ++j) source_at.push_back(j);
    if (next == text_.size()) break;
    const std::size_t at = next;  // a host::kKept
    i = next + 1;
    const std::size_t r = run++;
    if (const std::string_view dotted = DottedLRead(kept_[r]); !dotted.empty()) {
      if (source_at.empty()) {
        source_at.resize(view.size());
        std::iota(source_at.begin(), source_at.end(), std::size_t{0});
      }
      marks.push_back({view.size(), r, dotted.size()});
      read_runs_[r] = true;
      view += dotted;
      source_at.insert(source_at.end(), dotted.size(), at);
      continue;
    }
    const std::optional<char> letter = at > 0 ? host::ComposedLetter(text_[at - 1], kept_[r]) : std::nullopt;
    if (letter) {
      view.back() = *letter;
      marks.push_back({view.size() - 1, r});
      read_runs_[r] = true;
      if (source_at.empty()) {
        source_at.resize(view.size());
        std::iota(source_at.begin(), source_at.end(), std::size_t{0});
      }
      continue;
    }
    view_runs.push_back(r);
    view += host::kKept;
    if (!source_at.empty()) source_at.push_back(at);
  }
  if (!source_at.empty()) source_at.push_back(text_.size());
  auto to_text = [&](std::size_t at) { return source_at.empty() ? at : source_at[at]; };

  // The text as the scanner reads it: gap characters as blanks, an inner ’
  // as the apostrophe, a Unicode hyphen as -.
  std::string inner(view.size(), '\0');  // the form each inner apostrophe was written in
  all_hyphen_.clear();
  bool ascii_hyphen = false, mixed_hyphens = false;
  run = 0;
  for (std::size_t i = 0; i < view.size(); ++i) {
    char& c = view[i];
    if (!kReadForScanner[static_cast<unsigned char>(c)]) continue;
    if (c == host::kKept) {
      if (run < view_runs.size() && IsUnicodeHyphen(kept_[view_runs[run]])) {
        const std::string& hyphen = kept_[view_runs[run]];
        read_runs_[view_runs[run]] = true;
        c = '-';
        if (!all_hyphen_.empty() && all_hyphen_ != hyphen) mixed_hyphens = true;
        all_hyphen_ = hyphen;
      }
      ++run;
    } else if (c == '-') {
      ascii_hyphen = true;
    } else if (IsGapChar(c)) {
      c = ' ';
    } else if (c == kCurlyApostrophe || c == '\'') {
      const bool was_curly = c == kCurlyApostrophe;
      c = '\'';
      if (!IsInnerApostrophe(view, i)) {
        if (was_curly) c = kCurlyApostrophe;
        continue;
      }
      inner[i] = was_curly ? kCurlyApostrophe : '\'';
    }
  }
  if (ascii_hyphen || mixed_hyphens) all_hyphen_.clear();

  // Walk the words forwards, each found by the next-word scan from the one
  // before; a blank put in front makes the first word one that scan finds
  // too.  A kept run is a word of its own even where it touches a word.
  host::txDOC = " " + view;
  const std::string& tx = view;
  std::size_t next_mark = 0;
  auto add_word = [&](std::size_t start, std::size_t size) {  // in `view`
    // Filled in its slot, not made aside and moved in.
    Word& w = words_.emplace_back();
    w.start = to_text(start);
    w.size = to_text(start + size) - w.start;
    w.read.assign(view, start, size);
    for (std::size_t i = start; i < start + size; ++i)
      if (inner[i] != '\0') w.apostrophes += inner[i];
    for (; next_mark < marks.size() && marks[next_mark].at < start + size; ++next_mark) {
      const Mark& m = marks[next_mark];
      if (m.at >= start)
        w.composed.push_back({m.at - start, m.size == 1 ? text_[to_text(m.at)] : '\0', kept_[m.run], m.size});
    }
  };
  bool dialogue = false;     // the line of the word is one of dialogue
  std::size_t last_end = 0;  // in the text, the end of the word before
  for (zuntx::ScanBounds r = zuntx::PalabraSigBounds(1, 0); r.word; r = zuntx::PalabraSigBounds(r.pi, 0)) {
    const auto start = static_cast<std::size_t>(r.pi - 2);  // in `view`
    const auto end = static_cast<std::size_t>(r.pf - 1);
    std::size_t piece = start;
    const std::size_t from = to_text(start);
    const std::string_view word(tx.data() + start, end - start);
    const std::string_view gap_before = std::string_view(text_).substr(last_end, from - last_end);
    const bool first = words_.empty() || gap_before.find_first_of("\n\r") != std::string_view::npos;
    if (first) dialogue = OpensDialogue(word);
    last_end = to_text(end);
    auto add_dash = [&](std::size_t at) {
      add_word(at, 1);
      words_.back().read = kEnDash;
      words_.back().dialogue_hyphen = true;
    };
    if (dialogue && (word == "-" || ((first || tx[start - 1] == ' ') && GluedDialogueHyphen(word)))) {
      add_dash(start);
      piece = start + 1;
    }
    // The hyphen glued to the word before it that closes the narrator's
    // words (-dijo él-.), but not one that divides a word at a line end.
    const std::size_t after = to_text(end);
    const bool closing = dialogue && end - piece >= 2 && tx[end - 1] == '-' && IsLetterChar(tx[end - 2]) &&
                         after < text_.size() && text_[after] != '\n' && text_[after] != '\r';
    const std::size_t stop = closing ? end - 1 : end;
    for (std::size_t i = piece; i < stop; ++i) {
      if (tx[i] != host::kKept) continue;
      if (i > piece) add_word(piece, i - piece);
      add_word(i, 1);
      piece = i + 1;
    }
    if (stop > piece) add_word(piece, stop - piece);
    if (closing) add_dash(stop);
  }
  host::txDOC = std::move(view);

  // The gaps, and where each word stands.
  gaps_.reserve(words_.size() + 1);
  std::size_t at = 0;
  Place place;
  run = 0;
  for (Word& w : words_) {
    gaps_.emplace_back(text_, at, w.start - at);
    const std::size_t end = w.start + w.size;
    for (std::size_t i = at; i < end; ++i) {
      // A run of characters that each take one column, up to the word's
      // start or end, is passed at once.
      if (i != w.start && kOneColumn[static_cast<unsigned char>(text_[i])]) {
        const std::size_t stop = i < w.start ? w.start : end;
        std::size_t j = i + 1;
        while (j < stop && kOneColumn[static_cast<unsigned char>(text_[j])]) ++j;
        place.column += static_cast<long>(j - i);
        place.offset += static_cast<long>(j - i);
        i = j - 1;
        continue;
      }
      if (i == w.start) {
        w.place = place;
        w.first_run = static_cast<int>(run);
      }
      const char c = text_[i];
      const bool hyphen_run =
          c == host::kKept && run < kept_.size() && read_runs_[run] && IsUnicodeHyphen(kept_[run]);
      if (i >= w.start && (c == '-' || hyphen_run)) w.hyphens.push_back(hyphen_run ? kept_[run] : std::string(kHyphen));
      if (c == '\n' || (c == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n'))) {
        ++place.line;
        place.column = 1;
        ++place.offset;
        continue;
      }
      long chars = 1;
      if (c == host::kKept && run < kept_.size()) {
        chars = static_cast<long>(host::CountChars(kept_[run]));
        if (w.size == 1 && i == w.start && !hyphen_run) w.kept = static_cast<int>(run);
      }
      if (c == host::kKept) ++run;
      place.column += chars;
      place.offset += chars;
    }
    w.place.length = static_cast<long>(place.offset - w.place.offset);
    at = end;
  }
  gaps_.emplace_back(text_, at);

  // The apostrophe style of each line: an apostrophe written on one line
  // of a list, a message of its own, says nothing of the next one's.
  curly_line_.assign(static_cast<std::size_t>(place.line) + 1, false);
  std::vector<bool> straight_line(curly_line_.size(), false);
  for (const Word& w : words_) {
    const auto line = static_cast<std::size_t>(w.place.line);
    for (const char a : w.apostrophes) (a == kCurlyApostrophe ? curly_line_ : straight_line)[line] = true;
  }
  for (std::size_t line = 0; line < curly_line_.size(); ++line)
    if (straight_line[line]) curly_line_[line] = false;

  // A word divided at a line end (casa-, a line break, ment) is one word of
  // the list: its record is marked divided (sepsil) and its halves stand
  // for the two source words.
  for (std::size_t k = 0; k + 1 < words_.size(); ++k) {
    if (!IsLineEndDivision(words_[k].read, gaps_[k + 1], words_[k + 1].read)) continue;
    words_[k].joined = true;
    words_[k].place.length =
        static_cast<long>(words_[k + 1].place.offset + words_[k + 1].place.length - words_[k].place.offset);
    ++k;
  }

  // Where a blank, a line end or the end of the text follows a word: the
  // translation reads it to find where a web address ends.  And the same
  // gaps by kind: the checker tells code written together (%s, /usr/bin)
  // and the columns and lines of a program's help by them.  Each gap is
  // read once for both.
  host::txBlankAfter.assign(words_.size(), false);
  host::txGapAfter.assign(words_.size(), host::Gap::kLine);
  for (std::size_t k = 0; k < words_.size(); ++k) {
    const std::string& gap = gaps_[k + 1];
    bool line = false, tab = false, blank = false;
    for (const char c : gap) {
      line = line || c == '\r' || c == '\n' || c == '\f' || c == '\v';
      tab = tab || c == '\t';
      blank = blank || c == ' ';
    }
    const bool last = k + 1 == words_.size();
    host::txBlankAfter[k] = last || line || tab || blank;
    if (last) break;
    host::txGapAfter[k] = gap.empty()                 ? host::Gap::kNone
                          : line                      ? host::Gap::kLine
                          : gap.size() > 1 || tab     ? host::Gap::kWide
                                                      : host::Gap::kBlank;
  }
  // A word divided at a line end ends where its second half does.
  for (std::size_t k = 0; k + 1 < words_.size(); ++k)
    if (words_[k].joined) {
      host::txBlankAfter[k] = host::txBlankAfter[k + 1];
      host::txGapAfter[k] = host::txGapAfter[k + 1];
    }

  // The word list.
  auto& records = host::lspals.colTx;
  records.clear();
  // Room for the words a translation puts in (vam anar for fuimos), so that
  // a long piece is not copied whole, and held twice over, at its first.
  records.reserve(words_.size() + words_.size() / 8 + 16);
  std::string joined;  // the two halves of a word divided at a line end
  for (std::size_t k = 0; k < words_.size(); ++k) {
    if (words_[k].joined) joined = words_[k].read + words_[k + 1].read;
    const std::string& word = words_[k].joined ? joined : words_[k].read;
    // Filled in its slot: a record is some ten texts to move.
    zunfr::infopal& record = records.emplace_back();
    host::lspals.FillRecord(record, word);
    if (words_[k].joined) {
      record.sepsil = host::SI;
      host::lspals.InfCompl(record);
    }
    record.palori = word;
    record.nordori = static_cast<std::int32_t>(k + 1);
    if (words_[k].joined) ++k;
  }
  // FillRecord ended every record with a blank, which stands but where the
  // word is, or comes before, a lone character other than a letter.
  for (std::size_t k = 0; k < records.size(); ++k) {
    zunfr::infopal& record = records[k];
    if (IsLoneNonLetter(record.paltext)) {
      record.carfinpal = record.paltext;
    } else if (k + 1 < records.size() && IsLoneNonLetter(records[k + 1].paltext)) {
      record.carfinpal = records[k + 1].paltext;
    }
  }
  host::lspals.ipa = 0;
}

const Place& Document::PlaceOf(long nordori) const {
  if (nordori < 1 || nordori > WordCount()) throw host::IndexError("no source word " + std::to_string(nordori));
  return words_[static_cast<std::size_t>(nordori - 1)].place;
}

std::string Document::SourceWord(long nordori) const {
  PlaceOf(nordori);  // checks the number
  const Word& w = words_[static_cast<std::size_t>(nordori - 1)];
  const std::string_view text = std::string_view(text_).substr(w.start, w.size);
  const auto first = std::min(kept_.begin() + w.first_run, kept_.end());
  const auto count = std::min<std::ptrdiff_t>(std::ranges::count(text, host::kKept), kept_.end() - first);
  return host::ToUtf8(text, std::span<const std::string>(first, first + count));
}

// The character to write for the `nth` hyphen of a record of `source`: the
// source word's own, else the piece's one Unicode hyphen, else -.
std::string_view Document::HyphenOf(const Word* source, std::size_t nth) const {
  if (source != nullptr && nth < source->hyphens.size()) return source->hyphens[nth];
  return all_hyphen_.empty() ? kHyphen : std::string_view(all_hyphen_);
}

std::string Document::KeptLineBreaks(long from, long to) const {
  // Every gap that breaks the line, each but the last up to its last line
  // break (the indent of a line now empty goes): a line emptied by a deleted
  // word stays an empty line, so that text in lines (lists, subtitles,
  // verse) keeps them.  "" when fewer than two gaps break the line.
  std::vector<long> breaking;
  for (long g = from; g <= to; ++g)
    if (LineBreaks(gaps_[static_cast<std::size_t>(g)]) > 0) breaking.push_back(g);
  if (breaking.size() < 2) return "";
  std::string out;
  for (std::size_t i = 0; i + 1 < breaking.size(); ++i) {
    const std::string& gap = gaps_[static_cast<std::size_t>(breaking[i])];
    out += gap.substr(0, gap.find_last_of("\r\n") + 1);
  }
  return out + gaps_[static_cast<std::size_t>(breaking.back())];
}

std::string Document::LeadingGap(long upto) const {
  if (std::string lines = KeptLineBreaks(0, upto); !lines.empty()) return lines;
  // Before the first word left: the widest of the gaps up to it, on a tie the
  // first, so that an indent or a leading blank line stays.
  long best = 0;
  for (long g = 1; g <= upto; ++g) {
    if (LineBreaks(gaps_[static_cast<std::size_t>(g)]) > LineBreaks(gaps_[static_cast<std::size_t>(best)])) best = g;
  }
  return gaps_[static_cast<std::size_t>(best)];
}

std::string Document::WidestGap(long from, long to, std::string_view next) const {
  // Of the gaps with the most line breaks: none when the one next to the
  // word that follows is none ("casa roja." without "roja" gives "casa."),
  // unless that word is no closing mark, when a blank before the deleted
  // words is kept ("2-1. ¡Qué" without "¡" gives "2-1. Qué"), or a straight
  // quote or a dash, which closes there ("a pesar de todo" gives "malgrat
  // tot"; "dijo a la vez—" gives "va dir alhora—");
  // otherwise the widest.  Deleted words on lines of their own keep each line
  // break.
  if (std::string lines = KeptLineBreaks(from, to); !lines.empty()) return lines;
  long best = from;
  for (long g = from + 1; g <= to; ++g) {
    if (LineBreaks(gaps_[static_cast<std::size_t>(g)]) >= LineBreaks(gaps_[static_cast<std::size_t>(best)])) best = g;
  }
  const std::string& last = gaps_[static_cast<std::size_t>(best)];
  if (last.empty()) {
    if (!next.empty() && !host::IsClosingMark(next) && !IsStraightQuote(next) && !IsDash(next)) {
      for (long g = to; g >= from; --g) {
        const std::string& gap = gaps_[static_cast<std::size_t>(g)];
        if (!gap.empty() && LineBreaks(gap) == LineBreaks(last)) return gap;
      }
    }
    return last;
  }
  // The widest, on a tie the last: the blanks or the tab that set a column
  // apart survive a deleted word ("salir     la opción" gives "sortir
  // l'opció" with the column's gap).
  long widest = best;
  for (long g = best - 1; g >= from; --g) {
    const std::string& gap = gaps_[static_cast<std::size_t>(g)];
    if (LineBreaks(gap) == LineBreaks(last) && GapWidth(gap) > GapWidth(gaps_[static_cast<std::size_t>(widest)])) widest = g;
  }
  return gaps_[static_cast<std::size_t>(widest)];
}

host::Text8 Document::Render() const {
  host::Text8 out;
  out.text.reserve(text_.size() + text_.size() / 4);
  const long n = WordCount();
  std::vector<bool> used = read_runs_;  // those go back with their hyphens and letters
  std::size_t next_unused = 0;

  // Writes the record; answers true when it wrote the line break of a word
  // divided at a line end after the division's hyphen (the word's text
  // still holds one), so that the gap after its second half follows it.
  std::vector<bool> divided(words_.size(), false);
  long hyphen_source = 0;     // the source word whose hyphens are being written
  std::size_t hyphens = 0;    // how many of them are written
  std::size_t line = 0;       // the line of the source word written last
  auto append_word = [&](const zunfr::infopal& r) {
    const long k = r.nordori;
    const Word* source = k >= 1 && k <= n ? &words_[static_cast<std::size_t>(k - 1)] : nullptr;
    // The apostrophes take the forms of the source word's, matched from the
    // end (d’afr'ontar gives de afr'ontar); one more than it had takes the
    // form of its first; a word that had none, ’ when its line writes ’
    // (a word put in, that of the source word written before it).
    if (source != nullptr) line = static_cast<std::size_t>(source->place.line);
    const bool curly = line < curly_line_.size() && curly_line_[line];
    std::string forms = source != nullptr ? source->apostrophes : "";
    if (source != nullptr && source->joined) forms += words_[static_cast<std::size_t>(k)].apostrophes;
    std::size_t apostrophes = 0;
    for (std::size_t i = 0; i < r.paltext.size(); ++i)
      if (r.paltext[i] == '\'' && IsInnerApostrophe(r.paltext, i)) ++apostrophes;
    std::size_t division = std::string::npos;
    if (source != nullptr && source->joined && !divided[static_cast<std::size_t>(k - 1)]) {
      division = r.paltext.find('-');
      if (division != std::string::npos) divided[static_cast<std::size_t>(k - 1)] = true;
    }
    // A source word as it was read writes its letters with combining marks
    // and its dotted l as they were written; one rewritten or put in writes
    // them precomposed, and l·l.
    const Word* second = source != nullptr && source->joined ? &words_[static_cast<std::size_t>(k)] : nullptr;
    std::vector<Word::Composed> composed;
    const bool has_composed =
        source != nullptr && (!source->composed.empty() || (second != nullptr && !second->composed.empty()));
    if (has_composed && !IsInserted(r) && r.paltext == source->read + (second != nullptr ? second->read : "")) {
      composed = source->composed;
      if (second != nullptr) {
        for (Word::Composed c : second->composed)
          composed.push_back({c.at + source->read.size(), c.base, c.mark, c.size});
      }
    }
    std::size_t next_composed = 0;
    if (k != hyphen_source) {
      hyphen_source = k;
      hyphens = 0;
    }
    auto append_hyphen = [&] {
      const std::string_view h = HyphenOf(source, hyphens++);
      if (h == kHyphen) {
        out.text += '-';
      } else {
        out.text += host::kKept;
        out.kept.emplace_back(h);
      }
    };
    for (std::size_t i = 0; i < r.paltext.size(); ++i) {
      const char c = r.paltext[i];
      if (i == division) {
        append_hyphen();
        out.text += gaps_[static_cast<std::size_t>(k)];
        continue;
      }
      if (c == '-' || (source != nullptr && source->dialogue_hyphen && r.paltext == kEnDash)) {
        append_hyphen();
        continue;
      }
      if (c == '\'' && IsInnerApostrophe(r.paltext, i)) {
        // `apostrophes` counts those still to write, this one included.
        if (forms.empty()) {
          out.text += curly ? kCurlyApostrophe : '\'';
        } else {
          out.text += forms[forms.size() >= apostrophes ? forms.size() - apostrophes : 0];
        }
        --apostrophes;
        continue;
      }
      if (next_composed < composed.size() && composed[next_composed].at == i) {
        const Word::Composed& m = composed[next_composed++];
        if (m.base != '\0') out.text += m.base;
        out.text += host::kKept;
        out.kept.push_back(m.mark);
        i += m.size - 1;
        continue;
      }
      out.text += c;
      if (c != host::kKept) continue;
      // The run of the source word it stands for, else the next run not yet
      // written, else none (the replacement character).
      int run = source != nullptr ? source->kept : -1;
      if (run < 0 || used[static_cast<std::size_t>(run)]) {
        while (next_unused < used.size() && used[next_unused]) ++next_unused;
        run = next_unused < used.size() ? static_cast<int>(next_unused) : -1;
      }
      if (run < 0) {
        out.kept.push_back("\xEF\xBF\xBD");  // U+FFFD
        continue;
      }
      used[static_cast<std::size_t>(run)] = true;
      out.kept.push_back(kept_[static_cast<std::size_t>(run)]);
    }
    return division != std::string::npos;
  };

  long at = 0;  // the source word whose following gap is still to be written
  const zunfr::infopal* previous = nullptr;
  for (const zunfr::infopal& r : host::lspals.colTx) {
    if (r.paltext.empty()) continue;  // emptied by the run: deleted
    const long k = r.nordori;
    if (k > at && k <= n) {
      std::string gap = previous == nullptr ? LeadingGap(k - 1) : WidestGap(at, k - 1, r.paltext);
      // A word glued to an opening mark or a slash that goes (an article
      // elided onto its noun) leaves the next word glued to it: (el hombre)
      // gives (l'home), el/la amiga gives el/l'amiga; but the line end it
      // stood before stays ((de / una: ( / d'una).  A straight quote glued to
      // the word that goes, with a gap or the start of the text before it,
      // opened there and glues the same ("Hi havia gives "Había).
      if (previous != nullptr && k - 1 > at && gaps_[static_cast<std::size_t>(at)].empty() && LineBreaks(gap) == 0 &&
          (GluesOn(previous->paltext) ||
           (IsStraightQuote(previous->paltext) && (at == 1 || !gaps_[static_cast<std::size_t>(at - 1)].empty()))))
        gap.clear();
      // A straight quote that stood against its neighbour with no gap opens or
      // closes there: a word put in next to it keeps to it ("Fue" gives "Va
      // ser", not " Va ser").  So does a dash glued to the word before it,
      // which closes an aside (—va dir a la fi—.).
      if (gap.empty() && previous != nullptr && (IsInserted(*previous) || IsInserted(r)) &&
          !IsStraightQuote(previous->paltext) && !IsStraightQuote(r.paltext) && !IsDash(r.paltext)) {
        gap = InsertedSpacing(*previous, r);
      }
      out.text += gap;
      at = k;
    } else if (previous != nullptr) {
      out.text += InsertedSpacing(*previous, r);
    }
    if (append_word(r)) at = std::max(at, k + 1);
    previous = &r;
  }
  out.text += previous == nullptr ? LeadingGap(n) : WidestGap(at, n, "");
  return out;
}

}  // namespace cli
