#include "zuntrad/lookups_class.h"

#include <algorithm>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/particle_table.h"
#include "zungen/catalog.h"
#include "zungen/cursor.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/run_cache.h"

namespace zuntrad {
namespace {

using host::zungl;
using zungen::RSet;

using zungen::Found;
using zungen::Int;

// The class of the lemma row and the inflection of the form row.
PartFlexio Reading(const RSet& lemmas, const RSet& forms) {
  return {static_cast<int>(Int(lemmas, "Part")), static_cast<int>(Int(forms, "Flexio"))};
}

// Adverbs in -mente (Spanish) and -ment (Catalan), in any letter case.
bool HasAdverbEnding(std::string_view pal) {
  // The ending compared in either case, without a lower-case copy of the word.
  const auto ends_in = [pal](std::string_view ending) {
    return pal.size() >= ending.size() && host::EqualIgnoringCase(pal.substr(pal.size() - ending.size()), ending);
  };
  return ends_in("mente") || ends_in("ment");
}

std::string GraveToAcuteE(std::string_view pal) {
  std::string out(pal);
  std::ranges::replace(out, 'è', 'é');
  return out;
}

// The spellings TrPart seeks in turn after the word as written.  A proper
// noun is stored as written (Barcelona, Madrid) and the keys sort by their
// bytes, so the seek of the dictionary form, in small letters, cannot land
// on it: the form with an initial capital is sought last.
using Spelling = std::string (*)(std::string_view);
constexpr Spelling kRetries[] = {GraveToAcuteE, host::LCase, host::InitialCapital};

// The first lemma of the source entry of the form where `forms` stands.
PartFlexio SourceReading(const RSet& forms, RSet& lemmas) {
  PartFlexio out{0, static_cast<int>(Int(forms, "Flexio"))};
  lemmas.Seek({forms("IdOri")});
  if (Found(lemmas)) out.part = Int(lemmas, "Part");
  return out;
}

// Noun or adjective by the neighbours' classes (already looked up).
int NounOrAdjective(int lemma_part, int prev_class, int next_class, bool target_side) {
  if ((next_class & 255) == host::PART_SUBS) return host::PART_ADJ;
  const int prev = prev_class & 255;
  if (prev == host::PART_SUBS) return host::PART_ADJ;
  if (target_side && (prev == host::PART_SUBSADJ || prev == host::PART_ADV)) return host::PART_ADJ;
  if (lemma_part == host::PART_SADJPREPA) return host::PART_SUBSPREPA;
  if (lemma_part == host::PART_SADJPERS) return host::PART_SUBSPERS;
  return host::PART_SUBS;
}

// Titles before a name that ask for the name to be translated (sant Pere,
// la reina Isabel, la verge Maria).
constexpr std::string_view kTitles[] = {
    "emperador", "emperadors", "emperadriu", "emperadrius", "rei",   "reina", "reines",
    "reis",      "sant",       "santa",      "santes",      "sants", "verge",
};
static_assert(std::ranges::is_sorted(kTitles));

struct ArticleByFlexio {
  int flexio;
  std::string_view before_consonant;
  bool elides;  // "l'" before a vowel or h
};
constexpr ArticleByFlexio kArticlesByFlexio[] = {
    {host::FLX_MSIN, "el ", true},      {host::FLX_FSIN, "la ", true},
    {host::FLX_MPLU, "els ", false},    {host::FLX_FPLU, "les ", false},
    {host::FLX_MPLUALT, "els ", false}, {host::FLX_FPLUALT, "les ", false},
};

struct QuinByFlexio {
  int flexio;
  std::string_view quin;
};
constexpr QuinByFlexio kQuins[] = {
    {host::FLX_MSIN, "quin"},   {host::FLX_FSIN, "quina"},    {host::FLX_MPLU, "quins"},
    {host::FLX_FPLU, "quines"}, {host::FLX_MPLUALT, "quins"}, {host::FLX_FPLUALT, "quines"},
};

}  // namespace

namespace {

// The source form of `pal`, sought as written and then respelled, and the
// class of the first lemma of its entry.
host::Caches::FormClass SeekSourceForm(std::string_view pal) {
  zungen::KeptRSet kept_forms("TrPart forms", zungl.bd_oriflex_VeuOri);
  zungen::RSet& forms = *kept_forms;
  zungen::KeptRSet kept_lemmas("TrPart lemmas", zungl.bd_metabas_IdOri);
  zungen::RSet& lemmas = *kept_lemmas;
  // A spelling the form index's keys lack is not searched for: most words
  // of the other language are none of this one.
  const auto seek = [&forms](std::string_view spelling) {
    if (zungen::IndexLacksWord(zungl.bd_oriflex_VeuOri, spelling)) return false;
    forms.Seek({spelling});
    return Found(forms);
  };
  bool found = seek(pal);
  // A retry spelled as the spelling sought just before it would find the
  // same, and is passed over (a word in small letters without è).
  std::string sought(pal);
  for (const Spelling retry : kRetries) {
    if (found) break;
    std::string spelling = retry(pal);
    if (spelling == sought) continue;
    found = seek(spelling);
    sought = std::move(spelling);
  }
  if (!found) return {};
  const PartFlexio reading = SourceReading(forms, lemmas);
  return {true, reading.part, reading.flexio};
}

// What `seek` answers for `pal` from the form table `forms` and the lemma
// table `lemmas`, kept in `store` while both tables are only read.
host::Caches::FormClass KeptForm(host::TextMap<host::Caches::FormClass>& store, const Db* forms, const Db* lemmas,
                                 host::Caches::FormClass (*seek)(std::string_view), std::string_view pal) {
  const host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(forms) || !caches.seekable.contains(lemmas)) return seek(pal);
  if (const auto it = store.find(pal); it != store.end()) return it->second;
  return host::Keep(store, pal, seek(pal));
}

host::Caches::FormClass SourceForm(std::string_view pal) {
  return KeptForm(zungl.caches.source_forms, zungl.bd_oriflex_VeuOri, zungl.bd_metabas_IdOri, SeekSourceForm, pal);
}

}  // namespace

PartFlexio TrPart(std::string_view pal, int flex, std::optional<bool> Rellamada) {
  if (const host::Caches::FormClass form = SourceForm(pal); form.found) return {form.part, form.flexio};

  if (!host::IsMissing(Rellamada) && *Rellamada) return {};
  if (HasAdverbEnding(pal)) return {host::PART_ADV, 0};
  if (TrPartVal(pal, 0, true).part == host::PART_NOMPR) return {host::PART_NOMPR, 0};
  return {};
}

namespace {

// The target form of `pal` as written, and the class of its lemma.
host::Caches::FormClass SeekTargetForm(std::string_view pal) {
  zungen::KeptRSet kept_forms("TrPartVal forms", zungl.bd_metaflex_Veu);
  zungen::RSet& forms = *kept_forms;
  zungen::KeptRSet kept_lemmas("TrPartVal lemmas", zungl.bd_metabas_IdMeta);
  zungen::RSet& lemmas = *kept_lemmas;
  forms.Seek({pal});
  if (!Found(forms)) return {};
  host::Caches::FormClass out{true, 0, static_cast<int>(Int(forms, "Flexio"))};
  lemmas.Seek({forms("IdMeta")});
  if (Found(lemmas)) out.part = static_cast<int>(Int(lemmas, "Part"));
  return out;
}

host::Caches::FormClass TargetForm(std::string_view pal) {
  return KeptForm(zungl.caches.target_forms, zungl.bd_metaflex_Veu, zungl.bd_metabas_IdMeta, SeekTargetForm, pal);
}

// TrPartVal's answer as far as the target side gives it: the reading the run
// chose, the form as written, the adverb endings; nullopt where TrPartVal
// asks the source side whether the word is a proper noun.
std::optional<PartFlexio> TargetClass(std::string_view pal, std::optional<bool> Rellamada) {
  if (const auto cached = zungen::DicValRows(pal); cached.found)
    return Reading(*cached.rbas, *cached.rval);

  if (const host::Caches::FormClass form = TargetForm(pal); form.found) return PartFlexio{form.part, form.flexio};

  if (!host::IsMissing(Rellamada) && *Rellamada) return PartFlexio{};
  if (HasAdverbEnding(pal)) return PartFlexio{host::PART_ADV, 0};
  return std::nullopt;
}

}  // namespace

PartFlexio TrPartVal(std::string_view pal, int, std::optional<bool> Rellamada) {
  if (const std::optional<PartFlexio> known = TargetClass(pal, Rellamada)) return *known;
  if (TrPart(pal, 0).part == host::PART_NOMPR) return {host::PART_NOMPR, 0};
  return {};
}

bool ReadsAsAdverb(std::string_view pal) {
  const std::optional<PartFlexio> known = TargetClass(pal, host::VBMissingArgument);
  return known && (known->part & 255) == host::PART_ADV;
}

PartFlexio TrPartSubsAdj(std::string_view pal, std::string_view pant, std::string_view psig,
                         int flex) {
  zungen::KeptRSet kept_forms("TrPartSubsAdj forms", zungl.bd_oriflex_VeuOri);
  zungen::RSet& forms = *kept_forms;
  zungen::KeptRSet kept_lemmas("TrPartSubsAdj lemmas", zungl.bd_metabas_IdOri);
  zungen::RSet& lemmas = *kept_lemmas;
  forms.Seek({pal});
  if (!Found(forms)) return HasAdverbEnding(pal) ? PartFlexio{host::PART_ADV, 0} : PartFlexio{};

  const int flexio = Int(forms, "Flexio");
  lemmas.Seek({forms("IdOri")});
  if (!Found(lemmas)) return {0, flexio};
  const int part = Int(lemmas, "Part");
  if ((part & 255) != host::PART_SUBSADJ) return {part, flexio};

  int prev = TrPart(pant, 0).part;
  if (prev == 0) prev = TrPartVal(pant, 0).part;
  int next = TrPart(psig, 0).part;
  if (next == 0) next = TrPartVal(psig, 0).part;
  return {NounOrAdjective(part, prev, next, false), flexio};
}

PartFlexio TrPartValSubsAdj(std::string_view pal, std::string_view pant, std::string_view psig,
                            int flex) {
  // The lemma and form rows: those this run chose for the word, else the
  // first stored reading.
  PartFlexio reading;
  if (const auto cached = zungen::DicValRows(pal); cached.found) {
    reading = Reading(*cached.rbas, *cached.rval);
  } else {
    zungen::KeptRSet kept_forms("TrPartValSubsAdj forms", zungl.bd_metaflex_Veu);
    zungen::RSet& forms = *kept_forms;
    zungen::KeptRSet kept_lemmas("TrPartValSubsAdj lemmas", zungl.bd_metabas_IdMeta);
    zungen::RSet& lemmas = *kept_lemmas;
    forms.Seek({pal});
    if (Found(forms)) lemmas.Seek({forms("IdMeta")});
    if (!Found(forms) || !Found(lemmas))
      return host::LCase(pal).ends_with("ment") ? PartFlexio{host::PART_ADV, 0} : PartFlexio{};
    reading = Reading(lemmas, forms);
  }

  const int flexio = reading.flexio;
  const int part = reading.part;
  if ((part & 255) != host::PART_SUBSADJ) return {part, flexio};

  int prev = TrPartVal(pant, 0).part;
  if (prev == 0) prev = TrPart(pant, 0).part;
  int next = TrPartVal(psig, 0).part;
  if (next == 0) next = TrPart(psig, 0).part;
  return {NounOrAdjective(part, prev, next, true), flexio};
}

bool TrEsAdv(std::string_view pal) {
  if (TrPart(pal, 0).part == host::PART_ADV) return host::SI;
  // An adverb ending as written that the source forms do not hold as written.
  if (pal.ends_with("mente") || pal.ends_with("ment")) {
    zungen::KeptRSet kept_forms("TrEsAdv forms", zungl.bd_oriflex_VeuOri);
    zungen::RSet& forms = *kept_forms;
    forms.Seek({pal});
    if (!Found(forms)) return host::SI;
  }
  return host::NO;
}

bool TrEsPrepVal(std::string_view pal) {
  zungen::KeptRSet kept_forms("TrEsPrepVal forms", zungl.bd_metaflex_Veu);
  zungen::RSet& forms = *kept_forms;
  forms.Seek({pal});
  if (!Found(forms)) return host::NO;
  zungen::KeptRSet kept_lemmas("TrEsPrepVal lemmas", zungl.bd_metabas_IdMeta);
  zungen::RSet& lemmas = *kept_lemmas;
  lemmas.Seek({forms("IdMeta")});
  return Found(lemmas) && Int(lemmas, "Part") == host::PART_PREP;
}

std::string TrDameArtFlex(std::string_view pal) {
  zungen::KeptRSet kept_forms("TrDameArtFlex forms", zungl.bd_metaflex_Veu);
  zungen::RSet& forms = *kept_forms;
  forms.Seek({pal});
  if (!Found(forms)) return "el ";
  const int flexio = Int(forms, "Flexio");
  const auto it = std::ranges::find(kArticlesByFlexio, flexio, &ArticleByFlexio::flexio);
  if (it == std::end(kArticlesByFlexio)) return "el ";
  const bool vowel_or_h =
      !pal.empty() && zuncorr::kArticleInitials.find(host::LCaseChar(pal.front())) != std::string_view::npos;
  if (it->elides && vowel_or_h) return "l'";
  return std::string(it->before_consonant);
}

std::string TrDameQuin(std::string_view pal) {
  const int flexio = TrPart(pal, 0).flexio;
  const auto it = std::ranges::find(kQuins, flexio, &QuinByFlexio::flexio);
  return std::string(it != std::end(kQuins) ? it->quin : "quin");
}

bool TrVerNPro() {
  if (TrPart(zungl.paldic(1), 0).part == host::PART_NROMA) return host::SI;
  if (zungl.paldic(-1) == "papa") return host::SI;
  for (long i = -1; i >= -4; --i) {
    const std::string w = host::LCase(zungen::PalabraEnLista(i));
    if (std::ranges::binary_search(kTitles, std::string_view(w))) return host::SI;
    if (w == "déu" && host::EqualIgnoringCase(zungen::PalabraEnLista(i - 2), "mare") &&
        host::EqualIgnoringCase(zungen::PalabraEnLista(i - 1), "de"))
      return host::SI;
  }
  return host::NO;
}

void TrVerTop() {
  RSet& rmetabas = *zungl.rmetabas;
  const int part = Int(rmetabas, "Part");
  // opttop true asks for the official name, false for the historical one.
  const int unwanted = zungl.opttop ? host::PART_TOPHIST : host::PART_TOPOFI;
  const int wanted = zungl.opttop ? host::PART_TOPOFI : host::PART_TOPHIST;
  if (part != unwanted) return;

  const host::Value entry = (*zungl.roriflex)("IdOri");
  zungen::KeptRSet kept_readings("TrVerTop readings", zungl.bd_metabas_IdOri);
  zungen::RSet& readings = *kept_readings;
  for (readings.Seek({entry}); !readings.eof && readings("IdOri") == entry; readings.MoveNext()) {
    if (Int(readings, "Part") != wanted) continue;
    rmetabas.Open(zungl.bd_metabas_IdMeta);
    rmetabas.Seek({readings("IdMeta")});
    return;
  }
}

bool IsPlural(int flexio) { return flexio >= host::FLX_MPLU; }

}  // namespace zuntrad
