// The verb rules on Spanish ver: the formula of cross-references, and viste,
// which vestir spells too.
#pragma once

#include <string_view>

namespace zuntrad {

// véase, véanse (ver in the imperative of usted or ustedes, with se), which
// sends the reader to another place of a text (véase manpath(5), VÉASE
// TAMBIÉN), is the imperative vegeu (vegeu manpath(5), VEGEU TAMBÉ), not the
// calque vegi's; SI when written.  NO, nothing written, for any other form
// or pronoun (vea, véalo), which dictionary translation gives.
bool TrReVer(std::string_view persona, std::string_view pro);

// viste, the present of vestir and the past of ver in the second person:
// after the weak pronoun of an object other than the reflexive, or with a
// word of a past day near it, the past of ver (las viste ayer: les vas
// veure ahir; ¿lo viste?: el vas veure?), SI when written.  NO, nothing
// written, for any other form or context (se viste, viste de negro, lo
// viste bien), which dictionary translation gives as vestir.
bool TrReVestir(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
