// The shapes of zuncorr's functions that deliverables below it reach through
// their binding tables.  Every table that binds one of these names declares
// it with the type given here, so a function whose shape changes no longer
// binds and the build fails at the binding.
#pragma once

#include <string_view>

namespace zuncorr::sig {

using AvisoGeneral = void(std::string_view pal, std::string_view mensaje, std::string_view alternativa);
using CoAvisoPalNoReconocida = void(std::string_view pal, std::string_view mensaje, std::string_view idbas,
                                    long long Id, int flex);

}  // namespace zuncorr::sig
