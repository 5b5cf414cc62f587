/*
 * Builds a Spanish verb form by swapping the infinitive's ending for that of another person.
 * TriPersonaMeta turns a Catalan person code into the Spanish one; TriDamePersVb does not call it,
 * so a Catalan code has to be mapped first. The lookup then goes from the spelling to its lemma,
 * from the lemma to its verb model, and from the model and a code out of CodesFor to the ending.
 */
#include "zuntradi/verb_person.h"

#include <algorithm>
#include <vector>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/rows.h"
#include "zungen/rset.h"

namespace zuntradi {
namespace {

using host::zungl;
using zungen::Found;
using zungen::RSet;

std::string Ending(const RSet& rs) { return host::Trim(rs("Termin").TextOr()); }

// The marks after a person code of a further form of the person (the
// Valencian recorde, PRI1#, beside recordo): Spanish has the one form.
constexpr std::string_view kFurtherFormMarks = "#";

// The codes tried, in order, for `persona`.
std::vector<std::string> CodesFor(std::string_view persona) {
  // PRS3 without optacc gives PRS3, PRS3%, PRS1; a code with no 3 ends the list with itself again,
  // which costs only a repeated search.
  std::vector<std::string> codes{std::string(persona)};
  if (persona.ends_with('%') || persona.ends_with('&')) codes.emplace_back(persona.substr(0, persona.size() - 1));
  if (const std::size_t end = persona.find_last_not_of(kFurtherFormMarks) + 1; end < persona.size())
    codes.emplace_back(persona.substr(0, end));
  codes.push_back(std::string(persona) + (zungl.optacc ? "%2" : "%"));
  std::string first(persona);
  std::ranges::replace(first, '3', '1');
  codes.push_back(std::move(first));
  return codes;
}

constexpr std::string_view kFutureSubjunctive = "FIS";
constexpr std::string_view kImperfectSubjunctive = "PIS";

}  // namespace

std::string TriPersonaMeta(std::string_view persona) {
  // The rules read the person's digit last (PRS2# of portes: PRS2).
  if (const std::size_t end = persona.find_last_not_of(kFurtherFormMarks) + 1; end < persona.size())
    persona = persona.substr(0, end);
  // The prefix matches in either letter case but is written back in capitals: fis3 gives PIS3.
  if (!host::UCase(persona).starts_with(kFutureSubjunctive)) return std::string(persona);
  return std::string(kImperfectSubjunctive) + std::string(persona.substr(kFutureSubjunctive.size()));
}

std::string TriDamePersVb(std::string_view verboinf, std::string_view persona) {
  RSet models(zungl.bd_vbmodmeta_ModelPersona);
  models.Index({3, 8});
  RSet forms(zungl.bd_metaflex_Veu);
  RSet lemmas(zungl.bd_metabas_IdMeta);
  const std::vector<std::string> codes = CodesFor(persona);

  forms.Seek({verboinf});
  for (; !forms.eof && forms("Veu").TextOr() == verboinf; forms.MoveNext()) {
    lemmas.Seek({forms("IdMeta")});
    if (!Found(lemmas) || (zungen::Int(lemmas, "Part") & 255) != host::PART_VERB) continue;
    const int model = static_cast<int>(zungen::Int(lemmas, "ModelVb"));
    models.Seek({model, host::VB_INF});
    if (!Found(models)) continue;
    // Taken now because the searches below move the same record set off the infinitive row.
    const std::size_t inf_ending = Ending(models).size();
    for (const std::string& code : codes) {
      models.Seek({model, code});
      if (Found(models)) break;
    }
    if (!Found(models)) continue;
    // With the ending ar, cantar leaves cant; the min keeps the unsigned subtraction from wrapping
    // when the ending is longer than the word.
    const std::string stem(verboinf.substr(0, verboinf.size() - std::min(inf_ending, verboinf.size())));
    return stem + Ending(models);
  }
  return "";
}

}  // namespace zuntradi
