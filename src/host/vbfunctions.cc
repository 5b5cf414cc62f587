#include "host/vbfunctions.h"

#include <cctype>
#include <cstdlib>

namespace host {

std::string Left(std::string_view s, long n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, long n) {
  if (n <= 0) return {};
  if (static_cast<std::size_t>(n) >= s.size()) return std::string(s);
  return std::string(s.substr(s.size() - static_cast<std::size_t>(n)));
}

std::string Mid(std::string_view s, long start) {
  if (start < 1) start = 1;
  if (static_cast<std::size_t>(start) > s.size()) return {};
  return std::string(s.substr(static_cast<std::size_t>(start - 1)));
}

std::string Mid(std::string_view s, long start, long length) {
  if (length <= 0) return {};
  if (start < 1) start = 1;
  if (static_cast<std::size_t>(start) > s.size()) return {};
  return std::string(s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)));
}

std::string LCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LCaseChar(c);
  return out;
}

std::string UCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UCaseChar(c);
  return out;
}

std::vector<long> vbForRange(long start, long stop, long step) {
  if (step == 0) throw ValueError("vbForRange() step must not be zero");
  std::vector<long> out;
  if (step > 0)
    for (long i = start; i <= stop; i += step) out.push_back(i);
  else
    for (long i = start; i >= stop; i += step) out.push_back(i);
  return out;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsNumeric(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      digits = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  while (i < s.size() && IsBlank(s[i])) ++i;
  return digits && i == s.size();
}

double Val(std::string_view s) {
  std::string copy(s);
  return std::strtod(copy.c_str(), nullptr);
}

bool Like(std::string_view s, std::string_view pattern) {
  if (s.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (pattern[i] == '#' ? !IsDigit(s[i]) : s[i] != pattern[i]) return false;
  }
  return true;
}

std::string Space(long n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

}  // namespace host
