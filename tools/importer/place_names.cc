#include "tools/importer/place_names.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"

namespace importer {
namespace {

// The analyses of a place name: a proper noun of a place or a town.
constexpr std::string_view kPlaceTags[] = {"<np><loc>", "<np><top>"};

bool IsPlaceName(const Entry& e) {
  return std::ranges::any_of(e.tag_sets, [](const std::string& tags) {
    return std::ranges::any_of(kPlaceTags, [&](std::string_view p) { return tags.starts_with(p); });
  });
}

// The Catalan articles a place name is written with (el Brasil, la Xina,
// l'Argentina).
constexpr std::string_view kArticles[] = {"el ", "els ", "l'", "la ", "les "};

// Whether `lemma` is `name` written with its article: the same name, not
// another one (el Brasil beside Brasil).
bool WithArticle(std::string_view lemma, std::string_view name) {
  return std::ranges::any_of(kArticles, [&](std::string_view a) {
    return lemma.size() == a.size() + name.size() && lemma.starts_with(a) && lemma.ends_with(name);
  });
}

}  // namespace

std::vector<TargetLemma> PlaceNameTargets(const Entry& source, const std::vector<std::size_t>& targets,
                                          const Lexicon& target) {
  std::vector<TargetLemma> out;
  for (const std::size_t t : targets) out.push_back({t, target.entries()[t].part});
  if (targets.empty() || !IsPlaceName(source)) return out;
  // The Spanish spelling as a Catalan place name (not a surname: Lérida).
  const Entry* official = target.Find(source.lemma + "\tnp");
  if (official == nullptr || !IsPlaceName(*official)) return out;
  const std::size_t official_index = static_cast<std::size_t>(official - target.entries().data());
  bool historical = false;
  for (TargetLemma& t : out) {
    const Entry& name = target.entries()[t.index];
    if (t.index == official_index || !IsPlaceName(name) || WithArticle(name.lemma, official->lemma)) continue;
    t.part = host::PART_TOPHIST;
    historical = true;
  }
  if (!historical) return out;  // one Catalan name, spelt as in Spanish
  const auto own = std::ranges::find(out, official_index, &TargetLemma::index);
  if (own != out.end()) {
    own->part = host::PART_TOPOFI;
  } else {
    out.push_back({official_index, host::PART_TOPOFI});
  }
  return out;
}

}  // namespace importer
