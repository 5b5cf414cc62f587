// The adverb bien: "ben" before the word it modifies, "bé" on its own or as
// a noun.  The word before is already Catalan, the words after still Spanish.
#include "zuntrad/rules_adverbs.h"

#include "host/constants.h"
#include "host/zungl.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {

using host::SI;
using host::zungl;

bool TrReBien() {
  const std::string& next = zungl.paldic(1);
  const char* word = "bé";
  if ((TrPartVal(zungl.paldic(-1), 0).part & 255) == host::PART_DET || zungl.paldic(-1) == "el") {
    word = "bé";  // el bien, un bien: the noun
  } else if (zungl.paldic(-1) == "o") {
    word = "bé";  // o bien ... o bien: the disjunctive o bé, whatever follows
  } else if (TrPart(next, 0).part == host::PART_ADJ ||
             TrVerTipoVbCas(next, 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI ||
             TrEsAdv(next) == SI) {
    word = "ben";  // bien hecho, bien claro, bien temprano
  }
  WriteCurrent(word);
  return SI;
}

bool TrRePues() {
  const bool after_pause = zungl.paltext(-1) == "," || zungl.paltext(-1) == ";";
  WriteCurrent(after_pause && zungl.paltext(1) != "," ? "perquè" : "doncs");
  return SI;
}

}  // namespace zuntrad
