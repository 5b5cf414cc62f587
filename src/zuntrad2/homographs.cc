#include "zuntrad2/homographs.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/word_keys.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/rset.h"

namespace zuntrad2 {
namespace {

constexpr std::string_view kPronounsBeforeVerb[] = {"em", "ens", "es", "et", "hi", "ho",
                                                    "li", "me", "se", "te", "us"};
static_assert(std::ranges::is_sorted(kPronounsBeforeVerb));

}  // namespace

bool IsPronounBeforeVerb(std::string_view pal) { return host::InListLowered(pal, kPronounsBeforeVerb); }

namespace {

// Whether the row after the one `forms` stands on surely holds another word
// than `pal`, letter case aside, told by the key of that row without the
// row read.  The key is the word's first kKeyTextWidth bytes filled out with
// blanks, so the key of a row holding `pal` with blanks around it holds, once
// trimmed, a beginning of `pal`; a key that does not is another word's, and
// so is a number's, while `pal` is not empty (a row without a word holds "").
bool NextHoldsAnotherWord(const zungen::RSet& forms, std::string_view pal) {
  if (pal.empty()) return false;
  std::string_view key;
  switch (forms.NextKey(key)) {
    case zungen::EntryAfter::kPastEnd:
      return true;
    case zungen::EntryAfter::kUnknown:
      return false;
    case zungen::EntryAfter::kRead:
      break;
  }
  const std::string_view held = host::Trimmed(key);
  return held.size() > pal.size() || !host::EqualIgnoringCase(held, pal.substr(0, held.size()));
}

// The lemmas of the target form `pal`, in the order of its form rows: each
// form row whose lemma is there.  Read once a word and kept
// (zungl.caches.form_readings); a word in small letters is read from the
// set's file of form readings when it has one.
const std::vector<host::FormReading>& Readings(std::string_view pal) {
  host::Zungl& z = host::zungl;
  auto& kept = z.caches.form_readings;
  if (const auto it = kept.find(pal); it != kept.end()) return it->second;
  if (std::optional<std::vector<host::FormReading>> listed = zuncorr::FormReadingsOfFile(pal))
    return host::Keep(kept, pal, std::move(*listed));
  std::vector<host::FormReading> readings;
  zungen::KeptRSet kept_forms("ForEachReading forms", z.bd_metaflex_Veu);
  zungen::RSet& forms = *kept_forms;
  if (zuncorr::SeekPalabra(forms, pal, "Veu")) {
    zungen::KeptRSet kept_lemma("ForEachReading lemma", z.bd_metabas_IdMeta);
    zungen::RSet& lemma = *kept_lemma;
    for (; !forms.eof && host::EqualIgnoringCase(host::Trim(forms("Veu").TextOr()), pal); forms.MoveNext()) {
      const host::Value id_meta = forms("IdMeta");
      lemma.Seek({id_meta});
      if (!lemma.noesta)
        readings.push_back(
            {static_cast<int>(zungen::Int(lemma, "Part") & 255), id_meta, zungen::Int(forms, "Flexio")});
      if (NextHoldsAnotherWord(forms, pal)) break;
    }
  }
  return host::Keep(kept, pal, std::move(readings));
}

// Calls `each` with every lemma of `pal` of one of the classes `parts`,
// until it answers true; true when it did.
template <typename Each>
bool ForEachReading(std::string_view pal, std::span<const int> parts, Each each) {
  for (const host::FormReading& reading : Readings(pal)) {
    if (std::ranges::find(parts, reading.part) != parts.end() && each(reading)) return true;
  }
  return false;
}

}  // namespace

bool FormHeldAs(std::string_view pal, std::span<const int> parts) {
  return ForEachReading(pal, parts, [](const host::FormReading&) { return true; });
}

unsigned InflectionsHeldAs(std::string_view pal, std::span<const int> parts) {
  unsigned held = 0;
  ForEachReading(pal, parts, [&held](const host::FormReading& reading) {
    const std::int64_t flexio = reading.flexio;
    if (flexio >= 0 && flexio < 32) held |= 1U << flexio;
    return false;
  });
  return held;
}

std::optional<std::string> FormHeldAs(std::string_view pal, int flexio, std::span<const int> parts) {
  std::optional<std::string> found;
  ForEachReading(pal, parts, [&found, flexio](const host::FormReading& reading) {
    zungen::RSet forms(host::zungl.bd_metaflex_IdMetaFlex);
    forms.Seek({reading.id_meta, flexio});
    if (!forms.noesta) found = std::string(forms("Veu").TextOr());
    return true;  // the first lemma of those classes decides
  });
  return found;
}

std::string AccentByTheOptions(std::string form) {
  const std::string lower = host::LCase(form);
  std::size_t at = lower.find('\xE9');  // é
  if (at == std::string::npos) at = lower.find('\xE8');  // è
  if (at == std::string::npos) return form;
  const char wanted = host::zungl.optacc ? '\xE8' : '\xE9';
  if (lower[at] == wanted) return form;
  // The dictionary holds the forms with é: the word as it is spelled there,
  // without the elided prefix, finds its lemma.
  const std::size_t apostrophe = lower.find('\'');
  const std::size_t start = apostrophe != std::string::npos && apostrophe < at ? apostrophe + 1 : 0;
  std::string held = lower.substr(start);
  held[at - start] = '\xE9';
  bool double_accent = false;
  zungen::RSet lemma(host::zungl.bd_metabas_IdMeta);
  for (const host::FormReading& reading : Readings(held)) {
    lemma.Seek({reading.id_meta});
    if (!lemma.noesta && zuncorr::IsTrue(lemma("DobleAcc"))) double_accent = true;
  }
  if (!double_accent) return form;
  form[at] = form[at] == lower[at] ? wanted : host::UCaseChar(wanted);
  return form;
}

std::optional<std::string> AdjectiveForm(std::string_view pal, int flexio) {
  constexpr int kAdjective[] = {host::PART_ADJ};
  return FormHeldAs(pal, flexio, kAdjective);
}

}  // namespace zuntrad2
