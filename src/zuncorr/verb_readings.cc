#include "zuncorr/verb_readings.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <db_cxx.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "host/errors.h"
#include "zungen/table_files.h"

namespace zuncorr {
namespace {

namespace fs = std::filesystem;

std::string_view Stem(std::string_view file) {
  return file.ends_with(".db") ? file.substr(0, file.size() - 3) : file;
}

// The file and id of each of `tables`, in order; nullopt when a handle does
// not tell them.
std::optional<std::vector<std::pair<std::string, std::string>>> FilesAndIds(std::span<Db* const> tables) {
  std::vector<std::pair<std::string, std::string>> named;
  named.reserve(tables.size());
  for (Db* const t : tables) {
    auto one = zungen::TableFileAndId(t);
    if (!one) return std::nullopt;
    named.push_back(std::move(*one));
  }
  return named;
}

// The header's line for the tables named `named`: each one's file and id.
std::string TablesLine(const std::vector<std::pair<std::string, std::string>>& named) {
  std::string line;
  for (const auto& [file, id] : named) {
    line += ' ';
    line += file;
    line += ' ';
    line += id;
  }
  return line;
}

// The name of the readings file of two tables whose files are `termin` and
// `forms`.
std::string ReadingsName(std::string_view termin, std::string_view forms) {
  return std::string(Stem(termin)) + "+" + std::string(Stem(forms)) + std::string(kReadingsExtension);
}

// The pair of leading bytes of `word` as a number below kPrefixes - 1, a
// byte missing counted as 0: it never falls as the words' bytes rise.
std::size_t PrefixOf(std::string_view word) {
  const std::size_t first = word.empty() ? 0 : static_cast<unsigned char>(word[0]);
  const std::size_t second = word.size() < 2 ? 0 : static_cast<unsigned char>(word[1]);
  return first << 8 | second;
}

bool ReadNumber(std::string_view s, auto& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::string ReadingsFileName(Db* termin, Db* forms) {
  const auto a = zungen::TableFileAndId(termin);
  const auto b = zungen::TableFileAndId(forms);
  if (!a || !b) return {};
  return ReadingsName(a->first, b->first);
}

host::ReadingsFile MapReadings(std::span<Db* const> tables) {
  host::ReadingsFile file;
  if (tables.size() < 2) return file;
  // Each table is named once: its file and id give both the file's name and
  // the header's line it must hold.
  const auto named = FilesAndIds(tables);
  if (!named) return file;
  const std::string name = ReadingsName((*named)[0].first, (*named)[1].first);
  const char* path = nullptr;
  const char* database = nullptr;
  try {
    tables[0]->get_dbname(&path, &database);
  } catch (...) {
    return file;
  }
  if (name.empty() || path == nullptr) return file;
  // Beside the first table's file: its folder, cut from its path as it
  // stands, and the name.
  const std::string_view table_path(path);
  const std::size_t slash = table_path.rfind('/');
  std::string where(slash == std::string_view::npos ? std::string_view() : table_path.substr(0, slash + 1));
  where += name;
  const int fd = open(where.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return file;
  struct stat st {};
  void* base = MAP_FAILED;
  if (fstat(fd, &st) == 0 && st.st_size > 0)
    base = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (base == MAP_FAILED) return file;
  const auto bytes = static_cast<std::size_t>(st.st_size);
  std::shared_ptr<const void> mapping(base, [bytes](const void* p) { munmap(const_cast<void*>(p), bytes); });
  const std::string_view all(static_cast<const char*>(base), bytes);
  const std::size_t eol = all.find('\n');
  if (eol == std::string_view::npos) return file;
  // "readings COUNT" and the tables.
  const std::string_view header = all.substr(0, eol);
  constexpr std::string_view kOpening = "readings ";
  if (!header.starts_with(kOpening)) return file;
  const std::size_t count_end = header.find(' ', kOpening.size());
  std::size_t count = 0;
  if (count_end == std::string_view::npos ||
      !ReadNumber(header.substr(kOpening.size(), count_end - kOpening.size()), count))
    return file;
  if (header.substr(count_end) != TablesLine(*named)) return file;
  const std::size_t body = eol + 1;
  if (count == 0 || (bytes - body) / 4 < count) return file;
  file.places = all.data() + body;
  file.text = file.places + 4 * count;
  file.text_bytes = bytes - body - 4 * count;
  file.count = count;
  // The first entries of the pairs of leading bytes, after the last line
  // and before the closing mark; a file written without them has none.
  constexpr std::size_t kPrefixBytes = 4 * kPrefixes + kPrefixMark.size();
  if (file.text_bytes >= kPrefixBytes && all.ends_with(kPrefixMark)) {
    const char* prefixes = file.text + file.text_bytes - kPrefixBytes;
    if (zungen::FourBytesAt(prefixes + 4 * (kPrefixes - 1)) == count) {
      file.prefixes = prefixes;
      file.text_bytes -= kPrefixBytes;
    }
  }
  file.mapping = std::move(mapping);
  return file;
}

std::optional<std::string_view> FindEntry(const host::ReadingsFile& file, std::string_view word) {
  if (file.count == 0) return std::nullopt;
  const std::string_view text(file.text, file.text_bytes);
  // The order of entry `i`'s word against `word`, read in place: the tab
  // after a word stands below every letter, so a word sorts before the
  // longer ones it begins.
  const auto order = [&](std::size_t i) {
    const std::size_t at = zungen::FourBytesAt(file.places + 4 * i);
    const std::size_t n = at < text.size() ? std::min(text.size() - at, word.size() + 1) : 0;
    const char* p = text.data() + at;
    const std::size_t common = std::min(n, word.size());
    if (const int c = std::memcmp(p, word.data(), common); c != 0) return c;
    if (n <= word.size()) return -1;  // the file ends inside the word
    return p[word.size()] == '\t' ? 0 : 1;
  };
  std::size_t lo = 0, hi = file.count;
  if (file.prefixes != nullptr) {
    const std::size_t k = PrefixOf(word);
    const std::size_t from = zungen::FourBytesAt(file.prefixes + 4 * k);
    const std::size_t to = zungen::FourBytesAt(file.prefixes + 4 * (k + 1));
    if (from <= to && to <= file.count) lo = from, hi = to;
  }
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (order(mid) < 0) lo = mid + 1;
    else hi = mid;
  }
  if (lo == file.count || order(lo) != 0) return std::string_view();
  const std::size_t at = zungen::FourBytesAt(file.places + 4 * lo) + word.size() + 1;
  const std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) return std::nullopt;
  return text.substr(at, end - at);
}

std::optional<std::vector<host::VerbReading>> FindReadings(const host::ReadingsFile& file, std::string_view word) {
  const std::optional<std::string_view> entry = FindEntry(file, word);
  if (!entry) return std::nullopt;
  std::vector<host::VerbReading> readings;
  std::size_t at = 0;
  while (at < entry->size()) {
    const std::size_t stop = entry->find(kReading, at);
    if (stop == std::string_view::npos) return std::nullopt;
    std::string_view r = entry->substr(at, stop - at);
    std::string_view f[4];
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t sep = k < 3 ? r.find(kField) : r.size();
      if (sep == std::string_view::npos) return std::nullopt;
      f[k] = r.substr(0, sep);
      r.remove_prefix(k < 3 ? sep + 1 : sep);
    }
    host::VerbReading l;
    if (!ReadNumber(f[0], l.model) || !ReadNumber(f[2], l.stem) || l.stem > word.size()) return std::nullopt;
    l.person = f[1];
    l.infinitive_ending = f[3];
    readings.push_back(std::move(l));
    at = stop + 1;
  }
  return readings;
}

std::size_t WriteEntries(const std::string& folder, std::span<Db* const> tables,
                         const std::map<std::string, std::string>& entries) {
  const auto files = FilesAndIds(tables);
  if (!files || files->size() < 2) throw host::ValueError("the readings file's tables are not open");
  const std::string named = TablesLine(*files);
  const std::string name = ReadingsName((*files)[0].first, (*files)[1].first);
  std::string places, text;
  std::size_t count = 0;
  // The first entry at or after each pair of leading bytes.
  std::vector<std::uint32_t> firsts(kPrefixes, 0);
  std::size_t filled = 0;
  for (const auto& [word, entry] : entries) {
    if (entry.empty()) continue;
    if (word.find_first_of("\t\n") != std::string::npos || entry.find('\n') != std::string::npos)
      throw host::ValueError("a word with a tab or a line end has no place in the readings file");
    for (const std::size_t k = PrefixOf(word); filled <= k; ++filled)
      firsts[filled] = static_cast<std::uint32_t>(count);
    const auto at = static_cast<std::uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) places += static_cast<char>((at >> (8 * i)) & 0xff);
    text += word;
    text += '\t';
    text += entry;
    text += '\n';
    ++count;
  }
  for (; filled < kPrefixes; ++filled) firsts[filled] = static_cast<std::uint32_t>(count);
  if (text.size() > 0xFFFFFFFFu) throw host::ValueError("the readings file would be too long");
  const fs::path target = fs::path(folder) / name;
  const fs::path temp = fs::path(folder) / (name + ".tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << "readings " << count << named << '\n' << places << text;
    for (const std::uint32_t first : firsts)
      for (int i = 0; i < 4; ++i) out << static_cast<char>((first >> (8 * i)) & 0xff);
    out << kPrefixMark;
    out.close();
    if (!out) throw host::IOError(temp.string() + ": cannot write");
  }
  fs::rename(temp, target);
  return count;
}

std::size_t WriteReadings(const std::string& folder, std::span<Db* const> tables,
                          const std::map<std::string, std::vector<host::VerbReading>>& words) {
  std::map<std::string, std::string> entries;
  for (const auto& [word, readings] : words) {
    std::string entry;
    for (const host::VerbReading& l : readings) {
      entry += std::to_string(l.model);
      entry += kField;
      entry += l.person;
      entry += kField;
      entry += std::to_string(l.stem);
      entry += kField;
      entry += l.infinitive_ending;
      entry += kReading;
    }
    entries.emplace_hint(entries.end(), word, std::move(entry));
  }
  return WriteEntries(folder, tables, entries);
}

}  // namespace zuncorr
