// The verb rule on Spanish querer of a person loved: estimar.
#pragma once

#include <string_view>

namespace zuntrad {

// querer whose object is a person is estimar: a weak pronoun of the speaker
// or the listener before it (or written onto it) and nothing after it but
// the end of the clause or a word of how much (te quiero: t'estimo; ¿me
// quieres?: m'estimes?; os quiero mucho: us estimo molt), or "a" before a
// person after it (quiero a mi madre: estimo la meva mare; quiere a Juan:
// estima en Joan).  SI when written; NO, nothing written, elsewhere (te
// quiero decir, quiero un café, lo quiero), which dictionary translation
// gives as voler.
bool TrReQuerer(std::string_view persona, std::string_view pro);

}  // namespace zuntrad
