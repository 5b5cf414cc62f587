// Foreign words: which words of the foreign-word class are written in the
// target text exactly as in the source language.
#pragma once

#include <string_view>

namespace zuncorr {

// NO when the dictionary form `pal` is an unadapted foreign word: its first
// form row's lemma has the whole class PART_MOTESTR and the source form of
// that lemma's source entry (inflection 0) is spelt as the form, blanks at
// either end aside (software / software).  SI otherwise, also for a form
// the dictionary does not hold and for an adapted one (email / e-mail).
// Reads through record sets of its own; the shared ones do not move.
bool CoReMotsEstrTipo(std::string_view pal);

}  // namespace zuncorr
