// zungen's frame: the names its `ini` binds late, the out-parameter cell and
// the small text helpers every module uses.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/errors.h"
#include "host/late_binding.h"
#include "host/text.h"
#include "host/value.h"
#include "zuncorr/signatures.h"
#include "zuntrad/signatures.h"

namespace zungen {

// A cell through which a function hands back several values: `a` stores a
// tuple and returns the cell, `r` gives the tuple back.
class ByRef {
 public:
  std::vector<host::Value> tupla;

  ByRef& a(std::vector<host::Value> t) {
    tupla = std::move(t);
    return *this;
  }
  const std::vector<host::Value>& r() const { return tupla; }

  // The stored tuple as exactly N values; any other length fails with a value
  // error, as an unpacking of the wrong length does.
  template <std::size_t N>
  std::array<host::Value, N> Unpack() const {
    if (tupla.size() != N)
      throw host::ValueError("need exactly " + std::to_string(N) + " values to unpack, got " +
                             std::to_string(tupla.size()));
    std::array<host::Value, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = tupla[i];
    return out;
  }
};

// Functions of the deliverables above zungen that it reaches through names
// bound by ini.
struct LateBound {
  host::LateFn<zuncorr::sig::AvisoGeneral> AvisoGeneral{"AvisoGeneral"};
  host::LateFn<zuncorr::sig::CoAvisoPalNoReconocida> CoAvisoPalNoReconocida{"CoAvisoPalNoReconocida"};
  host::LateFn<zuntrad::sig::TrEsVb> TrEsVb{"TrEsVb"};
};
extern LateBound late;

// Binds the late names to the other modules' functions.  The host calls it
// once, after loading and before the first request; calling it again is
// harmless.
void ini();

// The 1-based position of `c` in `s` from `p_ini` on (a start below 1 searches
// from the first character), or 0 when absent.  Case and accents count.
long InStr(std::string_view s, std::string_view c, long p_ini = 1);

using host::Trim;

// Writes the debugging line "Msg>> " + msg on standard output.
void MsgPrint(std::string_view msg);

// The 8-bit text of a wide text, character by character; a character above
// 255 fails with a value error.  8-bit text comes back unchanged.
std::string uts(std::u32string_view s);
inline std::string uts(std::string_view s) { return std::string(s); }

}  // namespace zungen
