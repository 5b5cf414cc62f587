#include "zungen/rule_tables.h"

#include <algorithm>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"

namespace zungen {
namespace {

// The weak reflexive pronoun of each person digit: 1 to 3 singular, 4 to 6
// plural.
constexpr std::string_view kPronounOfPerson[] = {"me", "te", "se", "nos", "vos", "se"};

// Catalan verbs in -ir whose past participle ends in -ert: complir, complert.
constexpr std::string_view kPartErt[] = {"acomplir", "complir", "establir", "oferir",
                                         "omplir",   "reblir",  "sofrir",   "suplir"};
static_assert(std::ranges::is_sorted(kPartErt));

// Whether the rules table holds the key (word, rule class); the record set
// lives for the call only.
bool RuleKeyPresent(const host::Value& word, std::string_view rule_class) {
  const KeptRSet kept("RuleKeyPresent", host::zungl.bd_regles_PaClauRegla);
  kept->Seek({word, rule_class});
  return !kept->noesta;
}

}  // namespace

bool VerReglaPalId(std::string_view pal, std::string_view Id) { return RuleKeyPresent(host::Value(pal), Id); }

bool VerReglaVbOriId(std::string_view vb, std::string_view Id) {
  ByRef t;
  if (late.TrEsVb(vb, t.a({"", 0, 0, 0, ""})) != host::SI) return false;
  // (person code, model number, Part, TipoVb, infinitive): the form is judged
  // by its infinitive.
  return RuleKeyPresent(t.Unpack<5>()[4], Id);
}

std::string_view VbPronFeble(std::string_view pvb) {
  // The imperative's second person singular takes the pronoun of the
  // present's third person: only the first four characters are replaced.
  std::string code(pvb);
  if (host::UCase(host::Left(code, 4)) == "IMP2") code.replace(0, 4, "PRI3");
  for (char c : code)
    if (c >= '1' && c <= '6') return kPronounOfPerson[c - '1'];
  return "se";
}

bool VbPartErt(std::string_view vbinf) {
  return std::ranges::binary_search(kPartErt, vbinf) ? host::SI : host::NO;
}

bool PalDescoDetectar(std::string_view pal) {
  if (pal.size() == 1) return false;
  const std::string first = host::Left(pal, 1);
  return first == host::UCase(first) ? host::zungl.optnpdes != 0 : host::zungl.optpades != 0;
}

int ModoShow() { return host::zungl.ctvmodocorrtrad == host::CTV_ESTRAD2 ? 0 : 1; }

}  // namespace zungen
