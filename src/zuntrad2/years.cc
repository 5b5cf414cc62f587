#include "zuntrad2/years.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {

namespace {

using host::zungl;

bool IsDigit(std::string_view w) { return w.size() == 1 && w[0] >= '0' && w[0] <= '9'; }

// The words before the number name a year: "any" itself (also elided,
// l'any), or "de"/"del" after a month (de maig de, de març del).
bool AfterYearWord() {
  const std::string word = host::LCase(zungen::PalabraEnLista(-3));
  if (word == "any" || word.ends_with("'any")) return true;
  return (word == "de" || word == "del") && zuntrad::TrEsMes(zungen::Palabra(-4));
}

}  // namespace

bool Tr2Re999() {
  const std::string& thousands = zungl.paltext(-2);
  const std::string& rest = zungl.paltext(0);
  if (zungl.paltext(-1) != "." || !IsDigit(thousands) || rest.size() != 3) return host::SI;
  if (!AfterYearWord()) return host::SI;
  const std::string year = thousands + rest;
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 3;
  zungl.sustfrcorr = year;
  Tr2Modif(0, 3, year, thousands + "." + rest);
  return host::NO;
}

}  // namespace zuntrad2
