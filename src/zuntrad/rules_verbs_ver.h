// The verb rule on Spanish ver for the formula of cross-references.
#pragma once

#include <string_view>

namespace zuntrad {

// véase, véanse (ver in the imperative of usted or ustedes, with se), which
// sends the reader to another place of a text (véase manpath(5), VÉASE
// TAMBIÉN), is the imperative vegeu (vegeu manpath(5), VEGEU TAMBÉ), not the
// calque vegi's; SI when written.  NO, nothing written, for any other form
// or pronoun (vea, véalo), which dictionary translation gives.
bool TrReVer(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
