// The third pass's rules on li and on the neuter lo.
#include <cstdint>
#include <string>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/li_analysis.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/late_rules.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {
namespace {

using host::NO;
using host::SI;
using host::zungl;

constexpr std::int64_t kGroup9Option1 = host::VB_GR9 * host::VB_OP1;

// A verb form; the analysis is kept for the next question.
bool VerbForm(std::string_view w) {
  return zuntrad::TrVerTipoVbVal(w, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL) == SI;
}
// The verb just analysed takes a person as its direct object.
bool KeptIsGroup9(std::string_view w) {
  return zuntrad::TrVerTipoVbVal(w, 0, "", "", "", NO, host::VB_GR9_MASK, kGroup9Option1,
                                 host::TIPOVB_COMPR) == SI;
}

// Names the span of `n` words at the cursor and asks the analysis of li.
void Analyse(long n) {
  zungl.sustfrfin = static_cast<int>(n - 1);
  zungl.sustfrnumpals = static_cast<int>(n);
  zuncorr::CoReLiAna(n);
}

}  // namespace

bool Tr3ReLi() {
  bool answer = SI;
  zungl.sustfrcorr.clear();
  if (zungl.paldic(0) == "li" && VerbForm(zungl.paldic(1))) {
    // The group of the first verb is read from its own analysis, before the
    // word after it is analysed: the verb analysis of a word the run
    // translated as another word answers by what it analysed before.
    const bool group9 = KeptIsGroup9(zungl.paldic(1));
    if (VerbForm(zungl.paldic(2))) {  // li vol ajudar
      if (KeptIsGroup9(zungl.paldic(2))) {
        answer = NO;
        Analyse(3);
      }
    } else if (group9) {  // li ajuda
      answer = NO;
      Analyse(2);
    }
  } else if (host::Trim(zungl.infcomplact.pal2) == "li" && VerbForm(zungl.paldic(0)) &&
             KeptIsGroup9(zungl.paldic(0))) {  // ajuda-li
    answer = NO;
    Analyse(1);
  }
  if (!zungl.sustfrcorr.empty()) {
    answer = NO;
    Tr2Modif(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr);
  }
  return answer;
}

bool Tr3ReLo() {
  const std::string word1 = zungl.paldic(1);
  const std::string words[] = {"", "", "", zungen::Palabra(3), zungen::Palabra(4), zungen::Palabra(5)};
  const int class1 = zuntrad::TrPartVal(word1, 0).part;
  const int class3 = zuntrad::TrPartVal(words[3], 0).part;
  VerbForm(word1);
  const bool participle1 = zuntrad::TrVerTipoVbVal(word1, 0, host::VB_PRT, "", "", SI, 0, 0,
                                                   host::TIPOVB_COMPR) == SI;
  const bool verb3 = VerbForm(words[3]);
  const bool verb4 = VerbForm(words[4]);
  const bool verb5 = VerbForm(words[5]);
  // lo + (adjective, adverb or participle) + que: the construction with com.
  const bool head = (class1 == host::PART_ADJ || class1 == host::PART_ADV || participle1) &&
                    zungl.paldic(2) == "que";
  const bool pronoun3 = class3 == host::PART_PRFEBLE;
  const std::string& written1 = zungl.paltext(1);
  long last = 0;
  std::string text = "el";
  if (head && verb3 && verb4) {  // lo difícil que deu ser -> com deu ser de difícil
    last = 4;
    text = "com " + words[3] + " " + words[4] + " de " + written1;
  } else if (head && verb3) {  // lo difícil que és -> com és de difícil
    last = 3;
    text = "com " + words[3] + " de " + written1;
  } else if (head && pronoun3 && verb4 && verb5) {
    last = 5;
    text = "com " + words[3] + " " + words[4] + " " + words[5] + " de " + written1;
  } else if (head && pronoun3 && verb4) {  // lo difícil que li resulta -> com li resulta de difícil
    last = 4;
    text = "com " + words[3] + " " + words[4] + " de " + written1;
  }
  zungl.sustfrfin = static_cast<int>(last);
  zungl.sustfrnumpals = static_cast<int>(last + 1);
  zungl.sustfrcorr = text;
  Tr2Modif(last, last + 1, text);
  return NO;
}

}  // namespace zuntrad2
