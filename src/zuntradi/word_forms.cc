#include "zuntradi/word_forms.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/caches.h"
#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zungen/catalog.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/prompt.h"
#include "zuntrad/record_sets.h"
#include "zuntradi/verb_person.h"

namespace zuntradi {
namespace {

using host::zungl;
using zungen::RSet;
using zuntrad::SharedRSet;

// Spanish articles just before a word and the gender and number they give.
struct ArticleFlexio {
  std::string_view word;
  int flexio;
};
constexpr ArticleFlexio kArticles[] = {
    {"el", host::FLX_MSIN},  {"la", host::FLX_FSIN},  {"las", host::FLX_FPLU},  {"los", host::FLX_MPLU},
    {"un", host::FLX_MSIN},  {"una", host::FLX_FSIN}, {"unas", host::FLX_FPLU}, {"unos", host::FLX_MPLU},
};
static_assert(std::ranges::is_sorted(kArticles, {}, &ArticleFlexio::word));

// Catalan endings of the nouns whose Spanish form follows its context
// (la crisi, les crisi: la crisis, las crisis).
constexpr std::string_view kAgreeingEndings[] = {"si", "xi"};

bool Found(const RSet& rs) { return !rs.noesta; }

// Inflection codes: masculine odd, the feminine one above; the plural two
// above the singular, the alternative plural two above the plural.
int OtherGender(int flexio) { return flexio % 2 != 0 ? flexio + 1 : flexio - 1; }
int OtherNumber(int flexio) {
  if (flexio < host::FLX_MPLU) return flexio + 2;
  if (flexio < host::FLX_MPLUALT) return flexio - 2;
  return flexio - 4;
}

// Seeks the form (lemma, flexio) of `forms`; when it is missing, the other
// gender of that number, then the same gender in the other number.  Answers
// whether the last search found its key.
bool SeekInflection(RSet& forms, const host::Value& lemma, int flexio) {
  forms.Seek({lemma, flexio});
  if (Found(forms) || flexio <= 0) return Found(forms);
  forms.Seek({lemma, OtherGender(flexio)});
  if (Found(forms)) return true;
  forms.Seek({lemma, OtherNumber(flexio)});
  return Found(forms);
}

int ArticleInflection(std::string_view word) {
  const auto it = std::ranges::lower_bound(kArticles, word, {}, &ArticleFlexio::word);
  return it != std::end(kArticles) && it->word == word ? it->flexio : 0;
}

bool IsAdjective(int part) {
  const int word_class = part & 255;
  return word_class == host::PART_ADJ || word_class == host::PART_SUBSADJ;
}

// The inflection an article or a Spanish determiner `word` gives, 0 for none.
int DeterminerInflection(std::string_view word, const zuntrad::PartFlexio& looked_up) {
  if (const int f = ArticleInflection(word); f != 0) return f;
  return (looked_up.part & 255) == host::PART_DET ? looked_up.flexio : 0;
}

// The inflection that the article or determiner before the current word
// gives, also through an adjective between them (los nuevos), 0 for none;
// `adjective` then takes the inflection of such an adjective before the
// word.  The words before it are Spanish already.
int InflectionBefore(int& adjective) {
  const std::string before = zungl.paldic(-1);
  const zuntrad::PartFlexio prev = zuntrad::TrPartVal(before, 0);
  if (const int f = DeterminerInflection(before, prev); f != 0) return f;
  if (IsAdjective(prev.part)) {
    const std::string two_before = zungl.paldic(-2);
    if (const int f = DeterminerInflection(two_before, zuntrad::TrPartVal(two_before, 0)); f != 0) return f;
    adjective = prev.flexio;
  }
  return 0;
}

// The inflection that the words around the current one give, 0 for none.
// The words before it are Spanish already, the word after it still Catalan.
int ContextInflection() {
  int adjective = 0;
  if (const int f = InflectionBefore(adjective); f != 0) return f;
  if (const int after = zuntrad::TrPart(zungl.paldic(1), 0).flexio; after != 0) return after;
  return adjective;
}

// The gender an inflection code gives: masculine codes are odd.
bool Masculine(int flexio) { return flexio % 2 != 0; }
int InGender(int flexio, bool masculine) { return Masculine(flexio) == masculine ? flexio : OtherGender(flexio); }

bool IsNoun(int part) {
  const int word_class = part & 255;
  return word_class == host::PART_SUBS || word_class == host::PART_SUBSADJ;
}

// The source entry `entry` holds the form `written` for the inflection
// `flexio`, as the form table tells.
bool SeekTwinForm(const host::Value& entry, int flexio, std::string_view written) {
  const zungen::KeptRSet kept("AlsoFormOf", zungl.bd_oriflex_IdOriFlex);
  RSet& twin = *kept;
  twin.Seek({entry, flexio});
  return !twin.noesta && host::Trimmed(twin("VeuOri").TextOr()) == written;
}

// The entry of the Catalan form at the cursor holds it for the inflection
// `other(flexio)` too.  The answer is kept in zungl.caches while the form
// table is only read: the same nouns and adjectives come again and again.
bool AlsoFormOf(const RSet& source, int (*other)(int)) {
  const int flexio = static_cast<int>(source("Flexio").IntOr());
  if (flexio < host::FLX_MSIN) return false;
  const host::Value entry = source("IdOri");
  const host::Value form = source("VeuOri");
  const std::string_view written = host::Trimmed(form.TextOr());
  const int twin = other(flexio);
  host::Caches& caches = zungl.caches;
  if (!entry.IsInt() || !caches.seekable.contains(zungl.bd_oriflex_IdOriFlex))
    return SeekTwinForm(entry, twin, written);
  // The key: the entry's number, the inflection sought and the form.
  std::string key = std::to_string(entry.Int());
  key += ' ';
  key += std::to_string(twin);
  key += ' ';
  key += written;
  auto& store = caches.inflection_twins;
  if (const auto it = store.find(key); it != store.end()) return it->second;
  return host::Keep(store, key, SeekTwinForm(entry, twin, written));
}

// The Catalan form at the cursor is one of both genders (altres, còmodes):
// the entry holds it for the other gender of the same number too.
bool BothGenders(const RSet& source) { return AlsoFormOf(source, OtherGender); }

// The Catalan form at the cursor is one of both numbers (el temps, els
// temps; el llapis, els llapis).
bool BothNumbers(const RSet& source) { return AlsoFormOf(source, OtherNumber); }

bool Plural(int flexio) { return flexio >= host::FLX_MPLU; }

// Whether the words around a Catalan form of both genders make its Spanish
// form masculine: the Spanish article or noun before it (las otras, unos
// asientos cómodos), the Catalan noun after it (altres coses: otras cosas),
// the Spanish determiner before it, the noun before an adjective or a verb
// before it (unas sillas nuevas cómodas, las sillas son cómodas); with none,
// the masculine, which Spanish gives a subject it does not name (Cuando os
// encontréis cómodos).
bool MasculineByContext() {
  const std::string before = zungl.paldic(-1);
  if (const int f = ArticleInflection(before); f != 0) return Masculine(f);
  const zuntrad::PartFlexio prev = zuntrad::TrPartVal(before, 0);
  if (IsNoun(prev.part) && prev.flexio != 0) return Masculine(prev.flexio);
  if (const zuntrad::PartFlexio next = zuntrad::TrPart(zungl.paldic(1), 0); IsNoun(next.part) && next.flexio != 0)
    return Masculine(next.flexio);
  if ((prev.part & 255) == host::PART_DET && prev.flexio != 0) return Masculine(prev.flexio);
  const int word_class = prev.part & 255;
  if (IsAdjective(prev.part) || word_class == host::PART_VERB) {
    const std::string two_before = zungl.paldic(-2);
    if (const int f = ArticleInflection(two_before); f != 0) return Masculine(f);
    const zuntrad::PartFlexio two = zuntrad::TrPartVal(two_before, 0);
    if (IsNoun(two.part) && two.flexio != 0) return Masculine(two.flexio);
  }
  return true;
}

std::string InflectedForm() {
  RSet& forms = SharedRSet(zungl.rmetaflex, "rmetaflex");
  forms.Open(zungl.bd_metaflex_IdMetaFlex);
  const RSet& lemma = SharedRSet(zungl.rmetabas, "rmetabas");
  const host::Value id = lemma("IdMeta");
  const RSet& source = SharedRSet(zungl.roriflex, "roriflex");
  int flexio = static_cast<int>(source("Flexio").IntOr());
  // A noun of both genders keeps its entry's (el or la artista: artista).
  if (!IsNoun(lemma("Part").IntOr()) && BothGenders(source)) flexio = InGender(flexio, MasculineByContext());
  // A noun of one form in both numbers takes the number of the article or
  // determiner before it (els temps de resposta: los tiempos de respuesta;
  // el temps: el tiempo); with none, the entry's first.  A noun alone takes
  // that of an adjective of its line before it (nous fons: nuevos fondos;
  // diferents tipus: diferentes tipos), or after it, but for a placeholder in capitals,
  // which names itself (opcionals TIPUS i FITXER: TIPO).  An adjective is
  // left as it is: the word after it tells nothing of its noun (l'eixida
  // estàndard d'errors: la salida estándar de errores).
  int adjective = 0;
  if (IsNoun(lemma("Part").IntOr()) && BothNumbers(source)) {
    int before = InflectionBefore(adjective);
    if (before == 0 && (lemma("Part").IntOr() & 255) == host::PART_SUBS && !host::LineEndAfter(-1) &&
        zuncorr::VerMayuscula(zungl.paltext(0)) != host::TL_TODOMAYUS)
      before = adjective;
    // With nothing before it, the number of an adjective right after it, of
    // one number (fons públics: fondos públicos; llapis nous: lápices
    // nuevos).
    if (before == 0 && (lemma("Part").IntOr() & 255) == host::PART_SUBS && !host::LineEndAfter(0) &&
        zuncorr::VerMayuscula(zungl.paltext(0)) != host::TL_TODOMAYUS) {
      const zuntrad::PartFlexio next = zuntrad::TrPart(zungl.paldic(1), 0);
      if (IsAdjective(next.part)) before = next.flexio;
    }
    if (before != 0 && Plural(before) != Plural(flexio)) flexio = OtherNumber(flexio);
  }
  // A lemma without its base form yields its lowest-coded form.
  if (!SeekInflection(forms, id, flexio)) forms.Seek({id, 0});
  std::string result;
  if (!forms.eof && forms("IdMeta") == id) {
    result = host::Trim(forms("Veu").TextOr());
  } else {
    // The lemma has no form: the user gives the word; a dismissed prompt
    // keeps the Catalan word.
    const std::string pal = zungl.paldic(0);
    result = zuntrad::TrPidePal(pal, "");
    if (host::Trim(result).empty()) result = pal;
  }
  const std::string& pal = zungl.paldic(0);
  const bool agreeing = std::ranges::any_of(kAgreeingEndings, [&pal](std::string_view e) { return pal.ends_with(e); });
  if (agreeing && zuncorr::IsTrue(lemma("ComprCon"))) result = TriComprFlex(result);
  return result;
}

// The model row of `code`, or of the code with its marks varied; answers
// whether one was found.
bool SeekPersonCode(RSet& models, const host::Value& model, const std::string& code) {
  models.Seek({model, code});
  if (Found(models)) return true;
  std::string p = code;
  if (p.ends_with('$') || p.ends_with('&') || p.ends_with("%2")) {
    p.pop_back();
    models.Seek({model, p});
    if (Found(models)) return true;
  }
  if (p.ends_with('%'))
    p.pop_back();
  else
    p += '%';
  models.Seek({model, p});
  if (Found(models)) return true;
  // A further form of the person, the second to the fourth (the Valencian
  // vullgues, PRS2##, beside vulguis): the person's one Spanish form.
  if (code.ends_with('#')) {
    models.Seek({model, code.substr(0, code.find_last_not_of('#') + 1)});
    if (Found(models)) return true;
  }
  if (code.ends_with('3')) {
    models.Seek({model, code.substr(0, code.size() - 1) + "1"});
    if (Found(models)) return true;
  }
  return false;
}

// The endings of the model `model` for its infinitive and the person code
// `pers`, as the model table gives them.
host::Caches::ModelEndings ReadModelEndings(const host::Value& model, std::string_view pers) {
  host::Caches::ModelEndings endings;
  RSet models(zungl.bd_vbmodmeta_ModelPersona);
  models.Index({zungen::kModelWidth, zungen::kPersonaWidth});
  models.Seek({model, host::VB_INF});
  if (!Found(models)) return endings;
  endings.infinitive = host::Trimmed(models("Termin").TextOr()).size();
  if (SeekPersonCode(models, model, std::string(pers))) endings.person = host::Trim(models("Termin").TextOr());
  return endings;
}

// The same, kept in zungl.caches while the model table is only read: the
// forms of a text are of few models and persons.
host::Caches::ModelEndings ModelEndings(const host::Value& model, std::string_view pers) {
  host::Caches& caches = zungl.caches;
  if (!model.IsInt() || !caches.seekable.contains(zungl.bd_vbmodmeta_ModelPersona))
    return ReadModelEndings(model, pers);
  std::string key = std::to_string(model.Int());
  key += ' ';
  key += pers;
  auto& store = caches.model_endings;
  if (const auto it = store.find(key); it != store.end()) return it->second;
  return host::Keep(store, key, ReadModelEndings(model, pers));
}

std::string VerbForm(std::string_view pers) {
  RSet& forms = SharedRSet(zungl.rmetaflex, "rmetaflex");
  forms.Open(zungl.bd_metaflex_IdMetaFlex);
  const RSet& lemma = SharedRSet(zungl.rmetabas, "rmetabas");
  const host::Value id = lemma("IdMeta");
  // The stem is built on the infinitive only: another form would give a
  // wrong stem.
  forms.Seek({id, 0});
  if (!Found(forms)) return {};
  const std::string infinitive = host::Trim(forms("Veu").TextOr());
  const host::Caches::ModelEndings endings = ModelEndings(lemma("ModelVb"), pers);
  if (!endings.infinitive || *endings.infinitive > infinitive.size() || !endings.person) return {};
  return infinitive.substr(0, infinitive.size() - *endings.infinitive) + *endings.person;
}

}  // namespace

std::string TriVozFlex(std::string_view pers) {
  if (pers.empty() || pers == host::VB_INF) return InflectedForm();
  // The Catalan forms filed as the future subjunctive are the Balearic
  // imperfect subjunctive (anàs, cantàssim), which Spanish writes in the
  // imperfect subjunctive too (fuera, cantáramos; not fuere).
  return VerbForm(TriPersonaMeta(pers));
}

std::string TriComprFlex(std::string_view palval) {
  const int flexio = ContextInflection();
  if (flexio == 0) return std::string(palval);
  RSet forms(zungl.bd_metaflex_IdMetaFlex);
  if (!SeekInflection(forms, SharedRSet(zungl.rmetabas, "rmetabas")("IdMeta"), flexio)) return std::string(palval);
  return zuncorr::PonMayuscula(host::Trim(forms("Veu").TextOr()), zungl.infcomplact.tipoletra);
}

}  // namespace zuntradi
