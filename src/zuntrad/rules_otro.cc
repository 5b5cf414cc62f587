#include "zuntrad/rules_otro.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_partitive.h"
#include "zuntrad/rules_titles.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Catalan prepositions that stand before a noun phrase without joining
// its article (al, del, pel are the article already: a l'altre costat).
constexpr std::string_view kBarePrepositions[] = {"a",   "amb",   "cap",    "contra", "en",   "entre",
                                                  "fins", "per",  "segons", "sense",  "sobre", "sota"};
static_assert(std::ranges::is_sorted(kBarePrepositions));
// The Spanish determiners of none that Catalan writes cap.
constexpr std::string_view kNone[] = {"ninguna", "ningún"};
static_assert(std::ranges::is_sorted(kNone));

// The nouns of a side that por un ... names before por otro with the noun
// left out (se fue por un lado y yo por otro).
constexpr std::string_view kSides[] = {"costado", "lado", "parte"};
static_assert(std::ranges::is_sorted(kSides));
// How far back that first side is looked for, in its sentence or the one
// before (por un lado es caro. Por otro, es lento).
constexpr long kSideReach = 30;

// The cursor is on otro or otra after por, with no noun after it, and the
// text on its line named one side before with por un ... (por un lado, por una
// parte): the other of the two, whose Catalan is the first side's, with
// the article (se fue por un lado y yo por otro: per un costat i jo per
// l'altre); after the connector d'una banda, de l'altra (por un lado es
// caro y por otro es lento: d'una banda és car i de l'altra és lent).  ""
// when it is none.
std::string TheOtherSide(std::string_view word) {
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "por") || host::LineEndAfter(-1) || host::LineEndAfter(0))
    return "";
  const std::string next = host::LCase(zungen::PalabraOri(1));
  if (host::InList(next, kSides) || LowClass(TrPart(next, 0)) == host::PART_SUBS) return "";
  for (long k = -2; k > -kSideReach; --k) {
    if (host::LineEndAfter(k)) return "";
    const std::string source = host::LCase(zungen::PalabraOri(k));
    if (source.empty()) {
      if (zungen::Palabra(k).empty()) return "";  // the start of the text
      continue;
    }
    if (source != "por") continue;
    const std::string article = host::LCase(zungen::PalabraOri(k + 1));
    if (article != (word == "otro" ? "un" : "una")) continue;
    const std::string catalan = host::LCase(zungen::Palabra(k));
    if (catalan == "d'una" && host::LowersTo(zungen::Palabra(k + 1), "banda")) return "de l'altra";
    if (catalan != "per" || !host::InListLowered(zungen::PalabraOri(k + 2), kSides)) return "";
    const std::string catalan_article = host::LCase(zungen::Palabra(k + 1));
    if (catalan_article == "un") return "per l'altre";
    if (catalan_article == "una") return "per l'altra";
    return "";
  }
  return "";
}

// The word before otros or otras makes it part of the noun phrase it
// opens: an article, a determiner or a possessive (los otros dos, estos
// otros tres, mis otras dos hermanas), which Catalan keeps in front (els
// altres dos, les meves altres dues germanes).  The Spanish word is that
// of the Catalan words before, the article of a possessive being one the
// translation added.
bool DeterminesTheOthers() {
  long k = -1;
  if (zungen::PalabraOri(k).empty() && !zungen::Palabra(k).empty()) --k;
  const std::string source = host::LCase(zungen::PalabraOri(k));
  if (host::InList(source, kSpanishPossessives)) return true;
  const int part = LowClass(TrPart(source, 0));
  return part == host::PART_ART || part == host::PART_DET;
}

}  // namespace

bool TrReOtros() {
  // Before a number with no determiner the others are some more of them:
  // the Catalan says so with the indefinite article (otros veinte minutos:
  // uns altres vint minuts; otras tres personas: unes altres tres
  // persones), not with altres alone.
  const bool masculine = host::LCase(zungl.paltext(0)) == "otros";
  const std::string next = host::LCase(zungen::PalabraOri(1));
  if (next.empty() || host::LineEndAfter(0) || !IsSpanishNumeral(next)) return NO;
  if (!host::LineEndAfter(-1) && DeterminesTheOthers()) return NO;
  if (host::EqualIgnoringCase(zungl.paltext(-1), "de") && !host::LineEndAfter(-1)) {
    zungen::DamePalabra(-1);  // de and the article elided (d'unes altres dues)
    zuncorr::CoInfCompl();
    WriteCurrent(masculine ? "d'uns" : "d'unes");
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent("altres");
    return SI;
  }
  WriteCurrent(masculine ? "uns altres" : "unes altres");
  return SI;
}

bool TrReOtro() {
  const bool left_out = PutPartitiveEn();  // tengo que comprar otro: n'he de comprar un altre
  const std::string word = zungl.paldic(0);
  // Standing for a noun named before, it takes the gender of the Catalan
  // noun (perdió el trabajo, pero encontrará otro: en trobarà una altra).
  if (left_out && (word == "otro" || word == "otra")) {
    const bool masculine = word == "otro";
    const int catalan = AntecedentInflection(masculine ? host::FLX_MSIN : host::FLX_FSIN);
    if (catalan == (masculine ? host::FLX_FSIN : host::FLX_MSIN)) {
      WriteCurrent(masculine ? "una altra" : "un altre");
      return SI;
    }
  }
  // cap before it is ningún, ninguna, which take no article in Catalan
  // either (ningún otro camino: cap altre camí); cap of hacia is cap a.
  if ((word == "otro" || word == "otra") && host::EqualIgnoringCase(zungl.paltext(-1), "cap") &&
      host::InListLowered(zungen::PalabraOri(-1), kNone)) {
    WriteCurrent(word == "otro" ? "altre" : "altra");
    return SI;
  }
  if (word == "otro" || word == "otra") {
    if (const std::string other = TheOtherSide(word); !other.empty()) {
      zungen::DamePalabra(-1);
      zuncorr::CoInfCompl();
      const std::size_t blank = other.find(' ');
      WriteCurrent(zuncorr::PonMayuscula(other.substr(0, blank), zuncorr::VerMayuscula(zungl.paltext(0))));
      zungen::DamePalabra(1);
      zuncorr::CoInfCompl();
      WriteCurrent(other.substr(blank + 1));
      return SI;
    }
  }
  if ((word == "otro" || word == "otra") &&
      host::InListLowered(zungl.paltext(-1), kBarePrepositions)) {
    WriteCurrent(word == "otro" ? "un altre" : "una altra");
    return SI;
  }
  // A Catalan de before the word ends a translation (desde: des de; dentro
  // de: dins de), the Spanish de before otro having a rule of its own: de
  // and the article are written elided (des d'un altre lloc).
  if ((word == "otro" || word == "otra") && host::EqualIgnoringCase(zungl.paltext(-1), "de")) {
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteCurrent(word == "otro" ? "d'un" : "d'una");
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent(word == "otro" ? "altre" : "altra");
    return SI;
  }
  return late.TrRePalDu.bound() && late.TrRePalDu();
}

}  // namespace zuntrad
