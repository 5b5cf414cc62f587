// The particles that elide before a vowel and the contractions of a
// preposition with the article: one table each, for the checker, the
// translator's look-ups and the second pass.  The callers do not agree on
// every detail (which initials count, which particles they handle); each
// caller's share is a column of its own, so the differences stand side by
// side.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "host/text.h"
#include "zungen/apostrophe.h"

namespace zuncorr {

// --- Initials before which a particle elides ---

// The elided-form builder CoVerApostrofe: one letter, any vowel or h; the
// acute á is not one, Catalan writes no word with it.
inline constexpr std::string_view kElisionInitials = "aeiouhàéèóòíïú";
// The translator's article before a word (TrDameArtVal): one letter.
inline constexpr std::string_view kArticleInitials = "aàáeèéiíoòóuúh";
// The checker's apostrophe check of a full particle (CoApostrofePalNorec),
// ":"-joined first letters.  La keeps its full form before a plain i or u
// (la universitat, la història).
inline constexpr std::string_view kCheckInitials = ":a:à:á:e:é:è:i:í:o:ó:ò:u:ú:h:";
inline constexpr std::string_view kCheckInitialsLa = ":a:à:á:e:é:è:í:o:ó:ò:ú:h:";
// --- The elidable particles ---

// Which lexicon flag lets a particle elide (CoVerApostrofe).
enum class ElisionFlag : std::uint8_t {
  kAlways,  // the weak pronouns: m'agrada, s'hi
  kApla,    // la: l'escola, but la una
  kApde,    // el, de and the contractions: l'home, d'hora, de l'aigua
};

struct ElidableParticle {
  std::string_view particle;  // in full, lower case
  // CoVerApostrofe: the particle elided, as written before the word ("" when
  // it never elides: els, les); the flag that lets it; whether it stays whole
  // before the words el and els (de el, la els).
  std::string_view elided;
  ElisionFlag flag;
  bool whole_before_article;
  // The checker's CoApostrofePalNorec and the second pass: what is written
  // before the apostrophe, in the particle's letter case; "" writes the
  // particle's own first letter as it stands (De -> D', s'obre).
  std::string_view before_apostrophe;
  // CoApostrofePalNorec: the initials before which it elides; "" where the
  // check does not handle the particle.
  std::string_view check_initials;
  // The second pass (Tr2ApostrofePalNoRec): the spelling rule by which it
  // elides before a word; null where the pass does not handle the particle.
  // The article el, de (also in al and del) and the weak pronouns elide
  // before a vowel or h and a vowel but an i or u that sounds as a consonant
  // (el iogurt, de hiena); la besides stays whole before an unstressed i, u,
  // hi or hu (la idea, la història).
  bool (*pass_elides)(std::string_view word);
};

inline constexpr ElidableParticle kElidableParticles[] = {
    // particle, elided, flag, whole before el/els, before ', checker, second pass
    {"al", "a l'", ElisionFlag::kApde, false, "a l", kCheckInitials, zungen::ElidesDe},
    {"de", "d'", ElisionFlag::kApde, true, "", kCheckInitials, zungen::ElidesDe},
    {"del", "de l'", ElisionFlag::kApde, false, "de l", kCheckInitials, zungen::ElidesDe},
    {"el", "l'", ElisionFlag::kApde, true, "l", kCheckInitials, zungen::ElidesDe},
    {"els", "", ElisionFlag::kAlways, false, "", "", nullptr},
    {"em", "m'", ElisionFlag::kAlways, false, "", "", nullptr},
    {"es", "s'", ElisionFlag::kAlways, false, "", "", nullptr},
    {"et", "t'", ElisionFlag::kAlways, false, "", "", nullptr},
    {"la", "l'", ElisionFlag::kApla, true, "", kCheckInitialsLa, zungen::ElidesLa},
    {"les", "", ElisionFlag::kAlways, false, "", "", nullptr},
    // The weak pronouns as Spanish writes them, before a vowel in the
    // checked or translated text (me agrada -> m'agrada).
    {"me", "", ElisionFlag::kAlways, false, "", kCheckInitials, zungen::ElidesDe},
    {"pel", "per l'", ElisionFlag::kApde, false, "", "", nullptr},
    {"se", "", ElisionFlag::kAlways, false, "", kCheckInitials, zungen::ElidesDe},
    {"te", "", ElisionFlag::kAlways, false, "", kCheckInitials, zungen::ElidesDe},
};
static_assert(std::ranges::is_sorted(kElidableParticles, {}, &ElidableParticle::particle));

// The row of `particle` (lower case), or nullptr.
constexpr const ElidableParticle* FindElidableParticle(std::string_view particle) {
  const auto it = std::ranges::lower_bound(kElidableParticles, particle, {}, &ElidableParticle::particle);
  return it != std::end(kElidableParticles) && it->particle == particle ? &*it : nullptr;
}

// --- Contractions ---

// A preposition and an article, in lower case, and the word they contract
// to; the plural article is tried first.
struct Contraction {
  std::string_view preposition, article, contraction;
};
inline constexpr Contraction kContractions[] = {
    {"a", "els", "als"}, {"de", "els", "dels"}, {"per", "els", "pels"},
    {"a", "el", "al"},   {"de", "el", "del"},   {"per", "el", "pel"},
};

// The contraction of `preposition` and `article`, letter case aside (the
// table's words are in lower case, and the words of the text need no
// lower-case copy to be compared with them); "" when they do not contract.
inline std::string_view ContractionOf(std::string_view preposition, std::string_view article) {
  for (const Contraction& c : kContractions)
    if (host::EqualIgnoringCase(article, c.article) && host::EqualIgnoringCase(preposition, c.preposition))
      return c.contraction;
  return {};
}

// The row whose contraction is `word` (lower case), or nullptr.
constexpr const Contraction* FindContraction(std::string_view word) {
  for (const Contraction& c : kContractions)
    if (c.contraction == word) return &c;
  return nullptr;
}

}  // namespace zuncorr
