// The shapes of zuntradi's functions that the deliverables below it reach
// through their binding tables.  Every table that binds one of these names
// declares it with the type given here, so a function whose shape changes no
// longer binds and the build fails at the binding.
#pragma once

#include <string>
#include <string_view>

namespace zuntradi::sig {

// The Catalan-to-Spanish step machine: one step per call.
using TriTrad = bool(int modo);
// A Spanish verb form with its enclitic pronouns joined.
using TriJuntaVbPron = std::string(std::string_view vb, std::string_view pron, std::string_view pers);

}  // namespace zuntradi::sig
