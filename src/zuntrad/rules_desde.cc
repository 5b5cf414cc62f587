// The Spanish preposition desde before a relative clause: des de, the
// Catalan article and "qual" (las páginas desde las que: les pàgines des de
// les quals), as after entre and sobre.
#include "zuntrad/rules_prepositions.h"

#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/rule_edits.h"

namespace zuntrad {

using host::NO;
using host::SI;

bool TrReDesde() {
  if (!NounBefore() || !ArticleAndQue()) return NO;
  WriteCurrent("des");
  // "de" goes on in small letters after an initial capital (Desde -> Des de).
  const int tl = host::zungl.infcomplact.tipoletra;
  InsertAfter("de", tl == host::TL_TODOMAYUS ? tl : host::TL_TODOMINUS);
  zungen::DamePalabra(1);
  ArticleAndQual();
  return SI;
}

}  // namespace zuntrad
