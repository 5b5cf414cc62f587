#include "zuntrad/verb_choice.h"

#include <algorithm>
#include <optional>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zuntrad/accents.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/prompt.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using zungen::Found;
using zungen::RSet;

// The pronouns that open an enclitic text, by length.
constexpr std::string_view kTwoLetterPronouns[] = {"me", "se", "te"};
constexpr std::string_view kThreeLetterPronouns[] = {"nos", "vos"};
static_assert(std::ranges::is_sorted(kTwoLetterPronouns) && std::ranges::is_sorted(kThreeLetterPronouns));

// Single-word weak pronouns before a verb: the Catalan ones (elided ones
// with their apostrophe) and the Spanish ones the first pass may leave.
// "en" is left out: before an infinitive it is mostly the preposition
// (al bajar: en baixar).
constexpr std::string_view kWeakPronounsBefore[] = {
    "el", "els", "em", "ens", "es",  "et", "hi", "ho", "l'", "la", "las", "le",  "les", "li",
    "lo", "los", "m'", "me",  "mos", "n'", "ne", "nos", "os", "s'", "se", "t'",  "te",  "us", "vos",
};
static_assert(std::ranges::is_sorted(kWeakPronounsBefore));

RSet& Shared(const std::shared_ptr<RSet>& rs, std::string_view name, Db* bd) {
  RSet& r = SharedRSet(rs, name);
  r.Open(bd);
  return r;
}

// One candidate conjugated: its form and the lemma it was built on.
struct Built {
  std::string form;
  host::Value lemma;
};

std::optional<Built> Build(std::string_view infinitive, std::string_view persona, std::string_view suffix) {
  std::string form = ConjugateCandidate(infinitive, persona, suffix);
  if (form.empty()) return std::nullopt;
  return Built{std::move(form), SharedRSet(zungl.rmetabas, "rmetabas")("IdMeta")};
}

}  // namespace

EncliticSplit SplitEnclitic(std::string_view pro, bool os_too) {
  const std::string_view two = pro.substr(0, std::min<std::size_t>(2, pro.size()));
  if (host::InList(two, kTwoLetterPronouns) || (os_too && two == "os"))
    return {std::string(two), std::string(pro.substr(2))};
  const std::string_view three = pro.substr(0, std::min<std::size_t>(3, pro.size()));
  if (host::InList(three, kThreeLetterPronouns)) return {std::string(three), std::string(pro.substr(3))};
  return {};
}

bool InWords(std::string_view word, std::span<const std::string_view> list) {
  return !word.empty() && host::InList(word, list);
}

std::string SourceWordOnLine(long offset) {
  if (host::LineEndBetween(std::min(offset, 0L), std::max(offset, 0L))) return {};
  return host::LCase(zungen::PalabraOri(offset));
}

bool IsWeakPronounBefore(std::string_view word) {
  return TrPartVal(word, 0).part == host::PART_PRFEBLE || InWords(word, kWeakPronounsBefore);
}

bool IsCatalanVerbForm(std::string_view word) {
  return TrVerTipoVbVal(word, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL) == SI;
}

bool VerbBeforeIsOneOf(std::span<const std::string_view> verbs) { return VerbAtIsOneOf(-1, verbs); }

bool VerbAtIsOneOf(long k, std::span<const std::string_view> verbs) {
  // The endings alone tell most words from the forms of those verbs.
  if (!zuncorr::CoPuedeSerDe(zungl.tbvbmodval, zungl.paldic(k), verbs)) return false;
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodval, zungl.paldic(k), vb) != SI) return false;
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i)
    if (std::ranges::binary_search(verbs, std::string_view(vb.raiz[i] + vb.terminf[i]))) return true;
  return false;
}

std::string EncliticSuffix(std::string_view pro) {
  RSet& forms = Shared(zungl.roriflex, "roriflex", zungl.bd_oriflex_VeuOri);
  RSet& lemmas = Shared(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdOri);
  // The form may be another word's first (las, los, la: the article): the
  // pronoun among its entries is looked for.
  forms.Seek({pro});
  for (; Found(forms) && !forms.eof && host::Trim(zungen::Text(forms, "VeuOri")) == pro; forms.MoveNext()) {
    lemmas.Seek({forms.f.At("IdOri")});
    if (Found(lemmas) && (zungen::Int(lemmas, "Part") & 255) == host::PART_PRON) return TrVozFlex("");
  }
  return "";
}

std::string ConjugateCandidate(std::string_view infinitive, std::string_view persona, std::string_view suffix) {
  RSet& forms = Shared(zungl.rmetaflex, "rmetaflex", zungl.bd_metaflex_Veu);
  RSet& lemmas = Shared(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdMeta);
  // The first verb among the lemmas the form belongs to (dur the verb, not
  // dur the adjective).
  bool verb = false;
  forms.Seek({infinitive});
  for (; Found(forms) && !forms.eof && host::Trim(zungen::Text(forms, "Veu")) == infinitive; forms.MoveNext()) {
    lemmas.Seek({forms.f.At("IdMeta")});
    if (Found(lemmas) && zungen::IsVerb(lemmas)) {
      verb = true;
      break;
    }
  }
  if (!verb) return "";
  const std::string form = TrVozFlex(persona);
  if (form.empty() || suffix.empty()) return form;
  return form + zuncorr::PonPronCorr(suffix, "p", form);
}

void WriteNextWord(std::string_view word) {
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteCurrent(word);
}

std::optional<std::string> SourceInfinitive(std::string_view word) {
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  if (TrEsVb(word, reading)) {
    if (host::UCase(reading.r()[0].TextOr()) != host::VB_INF) return std::nullopt;
    return std::string(reading.r()[4].TextOr());
  }
  zungen::ByRef enclitic;  // hacerlo, verlo: the verb part's person code
  enclitic.a({""});
  if (TrEsVbPron(word, enclitic)) {
    if (host::UCase(enclitic.r()[0].TextOr()) != host::VB_INF) return std::nullopt;
    return std::string();
  }
  // Two pronouns written onto it (decírtelo, dárselas): the verb part
  // carries a written accent its own form has not.
  const std::string_view group = TwoPronounGroup(word);
  if (group.empty()) return std::nullopt;
  zungen::ByRef verb;
  verb.a({"", 0, 0, 0, ""});
  if (!TrEsVb(TrQuitaAcentos(word.substr(0, word.size() - group.size())), verb) ||
      host::UCase(verb.r()[0].TextOr()) != host::VB_INF)
    return std::nullopt;
  return std::string();
}

bool WriteChosenVerb(const VerbChoice& choice, std::string_view persona, std::string_view pro) {
  std::string suffix;
  if (!pro.empty()) {
    suffix = EncliticSuffix(pro);
    if (suffix.empty()) return NO;
  }
  return WriteChosenVerbSuffixed(choice, persona, suffix);
}

bool WriteChosenVerbSuffixed(const VerbChoice& choice, std::string_view persona, std::string_view suffix) {
  const bool two = !choice.verbs[1].empty();
  std::array<std::optional<Built>, 2> built;
  for (std::size_t slot = 0; slot < 2; ++slot) {
    if (choice.verbs[slot].empty()) continue;
    built[slot] = Build(choice.verbs[slot], persona, suffix);
    if (!two && built[slot]) break;
    if (built[slot])
      zuncorr::CoAltDobleteSemantico(zuncorr::PonMayuscula(built[slot]->form, zungl.infcomplact.tipoletra),
                                     choice.glosses[slot]);
  }
  const std::optional<Built>& last = built[1] ? built[1] : built[0];
  if (!last) return NO;
  std::string form = last->form;
  if (two) {
    // The user chooses; an empty answer keeps the proposal.  The lemma
    // record set follows the form chosen, so that the caller reads the
    // translation that was written.
    const std::string answer = TrPidePal(form, zungl.paltext(0));
    if (!host::Trim(answer).empty()) form = answer;
    for (const std::optional<Built>& b : built) {
      if (!b || !host::EqualIgnoringCase(b->form, form)) continue;
      Shared(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdMeta).Seek({b->lemma});
      break;
    }
  }
  WriteCurrent(form);
  return SI;
}

}  // namespace zuntrad
