#include "zuncorr/foreign_words.h"

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zungen/rset.h"

namespace zuncorr {

using host::zungl;
using zungen::RSet;

bool CoReMotsEstrTipo(std::string_view pal) {
  RSet form(zungl.bd_metaflex_Veu);
  form.Seek({pal});
  if (form.noesta) return host::SI;
  RSet lemma(zungl.bd_metabas_IdMeta);
  lemma.Seek({form("IdMeta")});
  if (lemma.noesta || lemma("Part").IntOr() != host::PART_MOTESTR) return host::SI;
  RSet source(zungl.bd_oriflex_IdOriFlex);
  source.Seek({lemma("IdOri"), 0});
  if (source.noesta) return host::SI;
  const bool same = host::Trim(source("VeuOri").TextOr()) == host::Trim(form("Veu").TextOr());
  return same ? host::NO : host::SI;
}

}  // namespace zuncorr
