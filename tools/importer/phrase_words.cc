#include "tools/importer/phrase_words.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "host/constants.h"
#include "host/vbfunctions.h"

namespace importer {
namespace {

// A letter of code page 1252 or the middle dot (col·lecció): a word of a
// phrase written with anything else (d'un, a. m., segles XX-XXI, tenint-ho)
// is found by the look-ups that take such words apart, or is no word.
bool IsWordCharacter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) ||
         c == 0xB7 || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

bool IsWord(std::string_view w) {
  if (w.empty()) return false;
  for (const char c : w)
    if (!IsWordCharacter(static_cast<unsigned char>(c))) return false;
  return true;
}

bool IsName(int part) {
  return part == host::PART_NOMPR || (part & host::PART_TOP) == host::PART_TOP;
}

}  // namespace

std::vector<Entry> PhraseOnlyWords(const Lexicon& lexicon, const Lexicon& other) {
  std::unordered_set<std::string> known;
  for (const Entry& e : lexicon.entries()) {
    if (IsMultiWord(e.lemma)) continue;
    for (const auto& [f, forms] : e.forms) known.insert(forms.begin(), forms.end());
    for (const auto& [code, forms] : e.paradigm) known.insert(forms.begin(), forms.end());
  }
  for (const Entry& e : other.entries()) {
    if (IsMultiWord(e.lemma)) continue;
    for (const auto& [f, forms] : e.forms) known.insert(forms.begin(), forms.end());
  }
  std::vector<Entry> out;
  std::unordered_set<std::string> taken;
  for (const Entry& e : lexicon.entries()) {
    if (!IsMultiWord(e.lemma)) continue;
    const bool name = IsName(e.part);
    for (const auto& [flexio, forms] : e.forms)
      for (const std::string& form : forms)
        for (std::size_t at = 0; at <= form.size();) {
          const std::size_t end = std::min(form.find(' ', at), form.size());
          const std::string word = form.substr(at, end - at);
          at = end + 1;
          if (!IsWord(word) || known.contains(word) || known.contains(host::LCase(word))) continue;
          // A word in lower case from a name (Los Angeles, Torre del Mar) is
          // no word of the language.
          if (name && host::LCase(word) == word) continue;
          if (!taken.insert(word).second) continue;
          Entry w;
          w.key = word + "\tphrase";
          w.lemma = word;
          w.part = (e.part & 255) == host::PART_VERB ? host::PART_FRFETA : e.part;
          w.forms[flexio].push_back(word);
          out.push_back(std::move(w));
        }
  }
  return out;
}

}  // namespace importer
