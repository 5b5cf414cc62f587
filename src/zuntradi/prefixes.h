// The Catalan prefixes that Catalan-to-Spanish translation carries over
// when it translates the rest of the word: most are written alike in
// Spanish, four change.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace zuntradi {

struct TriPrefix {
  std::string_view catalan, spanish;
};

inline constexpr TriPrefix kTriPrefixes[] = {
    {"anglo", "anglo"}, {"anti", "anti"},   {"arxi", "archi"},  {"auto", "auto"},    {"contra", "contra"},
    {"des", "des"},     {"euro", "euro"},   {"ex", "ex"},       {"extra", "extra"},  {"filo", "filo"},
    {"gal·lo", "galo"}, {"hiper", "hiper"}, {"infra", "infra"}, {"inter", "inter"},  {"intra", "intra"},
    {"macro", "macro"}, {"micro", "micro"}, {"omni", "omni"},   {"para", "para"},    {"post", "pos"},
    {"pre", "pre"},     {"pro", "pro"},     {"pseudo", "pseudo"}, {"re", "re"},      {"sino", "chino"},
    {"sobre", "sobre"}, {"socio", "socio"}, {"sub", "sub"},     {"super", "super"},  {"supra", "supra"},
    {"trans", "trans"}, {"ultra", "ultra"}, {"vice", "vice"},
};
static_assert(std::size(kTriPrefixes) == 33);
static_assert(std::ranges::is_sorted(kTriPrefixes, {}, &TriPrefix::catalan));
// Only the first letters of a word can be a prefix of the table.
inline constexpr std::size_t kLongestTriPrefix =
    std::ranges::max(kTriPrefixes, {}, [](const TriPrefix& p) { return p.catalan.size(); }).catalan.size();

// The row of the prefix written exactly `catalan`, or null.
constexpr const TriPrefix* FindTriPrefix(std::string_view catalan) {
  const auto it = std::ranges::lower_bound(kTriPrefixes, catalan, {}, &TriPrefix::catalan);
  return it != std::end(kTriPrefixes) && it->catalan == catalan ? &*it : nullptr;
}

}  // namespace zuntradi
