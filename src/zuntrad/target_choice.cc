#include "zuntrad/target_choice.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "host/constants.h"
#include "host/value.h"
#include "host/zungl.h"

namespace zuntrad {
namespace {

using host::Value;

// What a stage says of a candidate row against the best row so far.
enum Verdict : std::uint8_t {
  U,  // undecided: the next stage decides
  K,  // keep the best row
  R,  // the candidate replaces it
};

// Language levels in the order of the tables' rows and columns.
constexpr int kLevels[] = {host::optdialectal, host::optstandard, host::optconvergent, host::optaltres};
// Registers likewise.
constexpr int kRegisters[] = {host::optpocformal, host::optformal, host::optmoltformal};

// One table per value of `optnoptimo`: row the best row's level, column the
// candidate's.  Only the dialectal table is an order; under the standard
// level a dialectal and a convergent row each keep the other out.
struct LevelTable {
  int option;
  Verdict cell[4][4];
};
constexpr LevelTable kLevelTables[] = {
    {host::optdialectal, {{U, K, K, K}, {R, U, K, K}, {R, R, U, K}, {R, R, R, U}}},
    {host::optstandard, {{U, R, K, K}, {K, U, K, K}, {K, R, U, K}, {U, R, R, U}}},
    {host::optconvergent, {{U, R, R, U}, {K, U, R, K}, {K, K, U, K}, {K, R, R, U}}},
    {host::optaltres, {{U, R, R, R}, {K, U, R, R}, {K, U, U, R}, {K, K, K, U}}},
};

// One table per value of `optnformal`, rows and columns as above.
struct RegisterTable {
  int option;
  Verdict cell[3][3];
};
constexpr RegisterTable kRegisterTables[] = {
    {host::optpocformal, {{U, K, K}, {R, U, K}, {R, R, U}}},
    {host::optformal, {{U, R, K}, {K, U, K}, {K, R, U}}},
    {host::optmoltformal, {{U, R, R}, {K, U, R}, {K, K, U}}},
};

// The index of `v` in `values`, or -1 for a value that is none of them (a
// text or none in the column counts as none of them).
template <std::size_t N>
int IndexOf(const int (&values)[N], const Value& v) {
  constexpr std::int64_t kNoValue = std::numeric_limits<std::int64_t>::min();
  const std::int64_t n = v.IntOr(kNoValue);
  const auto it = std::ranges::find(values, n);
  return it == std::end(values) ? -1 : static_cast<int>(it - std::begin(values));
}

template <typename Table, std::size_t N, std::size_t M>
Verdict Judge(const Table (&tables)[N], const int (&values)[M], int option, const Value& best,
              const Value& candidate) {
  const auto table = std::ranges::find(tables, option, &Table::option);
  const int row = IndexOf(values, best);
  const int column = IndexOf(values, candidate);
  if (table == std::end(tables) || row < 0 || column < 0) return U;
  return table->cell[row][column];
}

// The columns of one target-lemma row that the choice reads.  A lemma
// without a language level or register mark (the dictionaries built from
// other lexicons carry none) reads as one whose mark is none of the known
// values.
struct Lemma {
  Value id_ori, id_meta, level, register_;

  explicit Lemma(const zungen::RSet& rs)
      : id_ori(rs.f.At("IdOri")),
        id_meta(rs.f.At("IdMeta")),
        level(rs("NivellDeLlenguatge")),
        register_(rs("Registre")) {}
};

bool Replaces(const Lemma& best, const Lemma& candidate) {
  const host::Zungl& z = host::zungl;
  Verdict v = Judge(kLevelTables, kLevels, z.optnoptimo, best.level, candidate.level);
  if (v == U) v = Judge(kRegisterTables, kRegisters, z.optnformal, best.register_, candidate.register_);
  if (v != U) return v == R;
  // Tie: the same level and register, the lower lemma id.
  return candidate.level == best.level && candidate.register_ == best.register_ &&
         candidate.id_meta < best.id_meta;
}

}  // namespace

std::shared_ptr<zungen::RSet> TrSelecBas(std::shared_ptr<zungen::RSet> rbas) {
  zungen::RSet& walk = *rbas;
  Lemma best(walk);
  auto best_rs = std::make_shared<zungen::RSet>(walk.Clone());
  const Value group = best.id_ori;
  // In the lemma index, whose key is the group, the rows of the group stand
  // together under one key: the row after them is not read.
  const host::Zungl& z = host::zungl;
  const bool by_group = walk.bdatos == z.bd_d_metabas_IdOri || walk.bdatos == z.bd_i_metabas_IdOri;
  while (!(by_group && walk.NextLeavesKey())) {
    walk.MoveNext();
    if (walk.eof || !(walk.f.At("IdOri") == group)) break;
    Lemma candidate(walk);
    if (!Replaces(best, candidate)) continue;
    best = std::move(candidate);
    best_rs = std::make_shared<zungen::RSet>(walk.Clone());
  }
  // The clone of the best row belongs to this call alone: it is the result.
  return best_rs;
}

bool ValencianOwnWords() { return host::zungl.modalitat == "v" && host::zungl.optnoptimo == host::optdialectal; }

}  // namespace zuntrad
