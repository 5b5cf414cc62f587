#include "zuncorr/weak_pronouns.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/caches.h"
#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/records.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/table_files.h"

namespace zuncorr {
namespace {

using host::zungl;
using zungen::RSet;

// The bit that marks the places after the word.
constexpr int kAfterBit = 4;

// First letters that take the elided form before them (m'obre, l'home).
constexpr std::string_view kVowelsAndH = "aeiouháéíóúàèïòü";
// Last letters after which the short form is attached (compra'm); "u" and
// "ú" are not among them (compreu-me).
constexpr std::string_view kVowelsButU = "aeioáéíóàèïüò";

bool IsOneOf(char c, std::string_view letters) {
  return letters.find(host::LCaseChar(c)) != std::string_view::npos;
}

// Walks the rows of the group `veu` from its lowest position on and stops
// on the first that fits `ppos`; false when none does.
bool SeekFitting(RSet& rs, const std::string& veu, int ppos) {
  rs.Seek({veu, 0});
  while (!rs.eof && zungen::TextIs(rs, "Veu", veu)) {
    if (PronPosFits(ppos, static_cast<int>(zungen::Int(rs, "Pos")))) return true;
    rs.MoveNext();
  }
  return false;
}

}  // namespace

bool InNoPronounTable(std::string_view veu) {
  Db* const pron = zungl.bd_pron_VeuPos;
  Db* const pronerr = zungl.bd_pronerr_VeuPos;
  host::Caches::PronounGroups& g = zungl.caches.pronoun_groups;
  // The groups are read only of two tables that can be searched, and are
  // forgotten when the tables are closed: groups read of these two tell that
  // they still can be.
  if (g.read && g.pron == pron && g.pronerr == pronerr) return !g.Holds(veu);
  const host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(pron) || !caches.seekable.contains(pronerr)) return false;
  g.bytes.clear();
  std::vector<host::Caches::PronounGroups::Text> held;
  // Both tables are keyed by the group and then the position: the keys
  // tell the groups without a row read.  Otherwise read straight from the
  // record texts: of a row, only its group is kept.
  const auto keep = [&](std::string_view veu) {
    held.push_back({static_cast<std::uint32_t>(g.bytes.size()), static_cast<std::uint32_t>(veu.size())});
    g.bytes.append(veu);
  };
  for (Db* const table : {pron, pronerr}) {
    if (zungen::EachLeadingKeyText(table, keep)) continue;
    g.bytes.clear();
    held.clear();
    for (Db* const walked : {pron, pronerr}) zungen::EachText(walked, "Veu", keep);
    break;
  }
  g.Index(held);
  g.pron = pron;
  g.pronerr = pronerr;
  g.read = true;
  return !g.Holds(veu);
}

bool PronPosFits(int ppos, int pos) {
  if (ppos == 0) return true;
  return (ppos & kAfterBit) == (pos & kAfterBit) && (ppos & pos) == ppos;
}

int BuscaPron(std::string_view pveu, int ppos) {
  if (host::Trimmed(pveu).empty()) return host::PR_NO;
  // A group neither table holds is no group: no search is made for it, nor
  // are the record sets opened, as no caller reads them after an answer of
  // PR_NO.  A group written in small letters, as most are, is asked before
  // it is copied.
  const bool minusculas = host::IsLowerCase(pveu);
  if (minusculas && InNoPronounTable(pveu)) return host::PR_NO;
  const std::string veu = minusculas ? std::string(pveu) : host::LCase(pveu);
  if (!minusculas && InNoPronounTable(veu)) return host::PR_NO;
  RSet& pron = Shared(zungl.rpron);
  pron.Open(zungl.bd_pron_VeuPos);
  RSet& pronerr = Shared(zungl.rpronerr);
  pronerr.Open(zungl.bd_pronerr_VeuPos);
  // A group right at the position is right, whatever the error table says.
  if (SeekFitting(pron, veu, ppos)) return host::PR_CORR;
  if (SeekFitting(pronerr, veu, ppos)) return host::PR_ERR;
  return host::PR_NO;
}

int PronPosition(std::string_view prpos, std::string_view palAso) {
  if (prpos == "a")
    return !palAso.empty() && IsOneOf(palAso.front(), kVowelsAndH) ? host::PR_PRVOCHVB : host::PR_PRCONSVB;
  if (prpos == "p")
    return !palAso.empty() && IsOneOf(palAso.back(), kVowelsButU) ? host::PR_VBVOCNOUPR : host::PR_VBCONSUPR;
  return 0;
}

std::string PonPronCorr(std::string_view prRef, std::string_view prpos, std::string_view palAso) {
  const int ppos = PronPosition(prpos, palAso);
  if (ppos == 0) return std::string(prRef);
  if (BuscaPron(prRef, ppos) == host::PR_ERR) return std::string((*zungl.rpronerr)("VeuCorr").TextOr());
  return std::string(prRef);
}

std::string DamePron(std::string_view pal) {
  if (const std::size_t hyphen = pal.find('-'); hyphen != std::string_view::npos)
    return std::string(pal.substr(hyphen));
  const std::size_t apostrophe = pal.find('\'');
  if (apostrophe == std::string_view::npos) return {};
  // In the first half it closes an elided pronoun in front (m'obre), further
  // on it opens one attached after the word (dona'l).
  if (apostrophe + 1 <= pal.size() / 2) return std::string(pal.substr(0, apostrophe + 1));
  return std::string(pal.substr(apostrophe));
}

}  // namespace zuncorr
