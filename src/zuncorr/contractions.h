// The contraction of a, de and per with the articles el and els.
#pragma once

namespace zuncorr {

// The two words before the current one, a preposition (a, de, per) and an
// article (el, els), in any letter case, written apart: reports
// "Error de contracció" on them and offers the contracted word (al, als, del,
// dels, pel, pels) in the letter case of the preposition.  "a" after the word
// "/" is left alone (km/a el).  Sets funcorract to CORR_CONTRACCION whether
// or not it reports; applying the choice replaces the two words by the
// contracted one.  NO after reporting, SI otherwise.
bool CoContraccion();

}  // namespace zuncorr
