// The doubtful-word table and its dispatch, and the steps its procedures
// share.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/value.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/warnings.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/doubtful_words.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/name_words.h"
#include "zuntrad/prompt.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {

namespace doubtful {

using host::zungl;

std::string Cased(std::string_view pal) { return zuncorr::PonMayuscula(pal, zungl.infcomplact.tipoletra); }

// The nouns that the rows of doubtful words write in the central word and
// the dictionary renders by the Valencian one at the level of the variety's
// own words (tarde: vesprada beside tarda): a rule that chose the noun
// writes it then, as dictionary translation does (Esta tarde vendré: Esta
// vesprada vindré; Las tardes son largas: Les vesprades són llargues).
struct OwnWord {
  std::string_view central, valencian;
};
constexpr OwnWord kValencianOwnNouns[] = {{"tarda", "vesprada"}, {"tardes", "vesprades"}};
static_assert(std::ranges::is_sorted(kValencianOwnNouns, {}, &OwnWord::central));

// The words that the rows of doubtful words write with the grave accent and
// the acute accents of the Valencian variety write with é, as the
// ordinals of figures are written (5è, 5é) and dictionary translation writes
// sisé and seté (quinto: cinqué; en quinto lugar: en cinqué lloc).
constexpr OwnWord kAcuteSpellings[] = {{"cinquè", "cinqué"}};
static_assert(std::ranges::is_sorted(kAcuteSpellings, {}, &OwnWord::central));

bool Write(std::string_view pal) {
  const auto own = std::ranges::lower_bound(kValencianOwnNouns, pal, {}, &OwnWord::central);
  if (own != std::end(kValencianOwnNouns) && own->central == pal && ValencianOwnWords()) pal = own->valencian;
  const auto acute = std::ranges::lower_bound(kAcuteSpellings, pal, {}, &OwnWord::central);
  if (acute != std::end(kAcuteSpellings) && acute->central == pal && !zungl.optacc && zungl.modalitat == "v")
    pal = acute->valencian;
  zuncorr::ModiPalabra(Cased(pal), host::MODO_MODIFICAR);
  return host::SI;
}

// Alternatives left by an earlier question belong to another word.
void Begin() { zungl.ls_alt.clear(); }

void Offer(std::string_view alt, std::string_view gloss) { zuncorr::CoAltDobleteSemantico(Cased(alt), gloss); }

std::string Answer(std::string_view proposal) {
  // A cancelled prompt answers nothing: the proposal stands.
  const std::string answer = host::Trim(TrPidePal(proposal, zungl.paltext(0)));
  return answer.empty() ? std::string(proposal) : answer;
}

// A word of the message before, on a line of its own, has no class for the
// word that opens the next (Descàrrega completa, then Descarrega fitxers).
// seu, seus after a masculine article is the possessive (el seu pedido: el
// seu, then the noun comanda), and a noun or adjective after it the noun it
// owns (su expediente médico: el seu expedient mèdic, not the adjective
// expedient after the noun la seu).

int ClassBefore() {
  if (host::MessageBreakAfter(-1)) return 0;
  if (PossessiveSeu(host::LCase(zungl.paldic(-1)), host::LCase(zungl.paldic(-2)))) return host::PART_DET;
  const int part = TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0).part;
  if (PossessiveSeu(host::LCase(zungl.paldic(-2)), host::LCase(zungen::PalabraEnLista(-3))) &&
      (TrPartVal(zungl.paldic(-1), 0).part & 255) == host::PART_SUBSADJ)
    return host::PART_SUBS;
  return part;
}

int ClassTwoBefore() {
  if (host::MessageBreakAfter(-1) || host::MessageBreakAfter(-2)) return 0;
  return TrPartValSubsAdj(zungl.paldic(-2), zungen::Palabra(-3), zungl.paldic(-1), 0).part;
}

bool Masked(int part, int wanted) { return (part & 255) == wanted; }

// The dictionaries class the definite article apart (PART_ART); before a
// doubtful word it says what any other determiner says.
bool IsDeterminer(int part) { return Masked(part, host::PART_DET) || Masked(part, host::PART_ART); }

bool VerbReading::participle() const {
  return host::UCase(host::Left(code, static_cast<long>(host::VB_PRT.size()))) == host::UCase(host::VB_PRT);
}

namespace {

template <auto Analyse>
VerbReading ReadVerb(std::string_view pal) {
  zungen::ByRef t;
  VerbReading out;
  out.verb = Analyse(pal, t.a({std::string(), 0, 0, 0, std::string()}));
  if (out.verb) {
    const auto v = t.Unpack<5>();
    out.code = v[0].TextOr();
    out.infinitive = v[4].TextOr();
  }
  return out;
}

}  // namespace

VerbReading CatalanVerb(std::string_view pal) { return ReadVerb<TrEsVbVal>(pal); }
VerbReading SpanishVerb(std::string_view pal) { return ReadVerb<TrEsVb>(pal); }

namespace {

// The rows write a simple past as the periphrastic one (vino: va venir); with
// the simple past asked for, the simple past of the same person (vingué), ""
// where `verb` is no auxiliary and an infinitive or no model builds it.
std::string SimplePastAsAsked(std::string_view verb) {
  if (zungl.optpp) return "";
  const std::size_t blank = verb.find(' ');
  if (blank == std::string_view::npos || verb.find(' ', blank + 1) != std::string_view::npos) return "";
  const auto auxiliary = std::ranges::find(zuncorr::kAuxiliarDePasadoDePersona, verb.substr(0, blank));
  if (auxiliary == zuncorr::kAuxiliarDePasadoDePersona.end()) return "";
  const auto person = static_cast<char>('1' + (auxiliary - zuncorr::kAuxiliarDePasadoDePersona.begin()));
  return TrDamePersVb(verb.substr(blank + 1), std::string("PPS") + person);
}

}  // namespace

std::string InVariety(std::string_view written) {
  const std::string simple = SimplePastAsAsked(written);
  const std::string_view verb = simple.empty() ? written : std::string_view(simple);
  if (zungl.modalitat != "v") return std::string(verb);
  zungen::ByRef reading;
  if (!TrEsVbVal(verb, reading.a({"", 0, 0, 0, ""}))) return std::string(verb);
  const auto v = reading.Unpack<5>();
  // The person without the marks of the variant the form was read as (PRS3#:
  // PRS3), so that the options choose the variant.
  std::string person(v[0].TextOr());
  while (!person.empty() && (person.back() == '#' || person.back() == '%' || person.back() == '&')) person.pop_back();
  // The Valencian own words write eixir for sortir, as the dictionary
  // translation of salir does (si sales: si ixes, not si surts).
  const std::string_view infinitive = v[4].TextOr();
  const bool eixir = infinitive == "sortir" && ValencianOwnWords();
  const std::string form = TrDamePersVb(eixir ? "eixir" : infinitive, person);
  return form.empty() ? std::string(verb) : form;
}

bool IsPreposition(int part) { return part == host::PART_PREP; }

std::string_view Alt(const host::Row& row, std::string_view column) { return row.At(column).TextOr(); }

bool Flag(const host::Row& row) {
  const host::Value& v = row.At("AltCanviar");
  if (v.IsInt()) return v.Int() != 0;
  if (v.IsText()) return !v.Text().empty();
  return false;
}

std::optional<std::string_view> Optional(const host::Row& row, std::string_view column) {
  const host::Value& v = row.At(column);
  if (!v.IsText()) return std::nullopt;
  return std::string_view(v.Text());
}

bool SeekEntry(zungen::RSet& entry, std::string_view key) {
  // Most words are no doubtful word: the keys of the table tell so without
  // a search.
  if (zungen::KeptKeysLack(entry, {key}).value_or(false)) return false;
  entry.Seek({key});
  return !entry.noesta && host::EqualIgnoringCase(entry("PaClau").TextOr(), key);
}

}  // namespace doubtful

namespace {

using namespace doubtful;

using host::NO;
using host::SI;
using host::zungl;

// One row per code of `Regla`; each reads the columns its procedure takes.
struct DoubtfulRule {
  std::string_view code;
  bool (*rule)(const host::Row& row);
};
constexpr DoubtfulRule kDoubtfulRules[] = {
    {"10",
     [](const host::Row& r) {
       return TrRePalDu10(Alt(r, "Alt1"), Alt(r, "Alt2"), Optional(r, "Alt3"), Optional(r, "Alt4"));
     }},
    {"10a",
     [](const host::Row& r) { return TrRePalDu10a(Alt(r, "Alt1"), Alt(r, "Alt2"), Alt(r, "Alt3"), Alt(r, "Alt4")); }},
    {"10b",
     [](const host::Row& r) { return TrRePalDu10b(Alt(r, "Alt1"), Alt(r, "Alt2"), Alt(r, "Alt3"), Alt(r, "Alt4")); }},
    {"10c",
     [](const host::Row& r) { return TrRePalDu10c(Alt(r, "Alt1"), Alt(r, "Alt2"), Alt(r, "Alt3"), Alt(r, "Alt4")); }},
    {"10d",
     [](const host::Row& r) { return TrRePalDu10d(Alt(r, "Alt1"), Alt(r, "Alt2"), Alt(r, "Alt3"), Alt(r, "Alt4")); }},
    {"1a", [](const host::Row& r) { return TrRePalDu1a(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"1b", [](const host::Row& r) { return TrRePalDu1b(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"1c", [](const host::Row& r) { return TrRePalDu1c(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"1d", [](const host::Row& r) { return TrRePalDu1d(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"2", [](const host::Row& r) { return TrRePalDu2(Alt(r, "Alt1"), Alt(r, "Alt2")); }},
    {"3a", [](const host::Row& r) { return TrRePalDu3a(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"3b", [](const host::Row& r) { return TrRePalDu3b(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"3c", [](const host::Row& r) { return TrRePalDu3c(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"3d", [](const host::Row& r) { return TrRePalDu3d(Alt(r, "Alt1"), Alt(r, "Alt2"), Flag(r)); }},
    {"4", [](const host::Row& r) { return TrRePalDu4(Alt(r, "Alt1"), Alt(r, "Alt2")); }},
    {"6", [](const host::Row& r) { return TrRePalDu6(Alt(r, "Alt1"), Alt(r, "Alt2"), Alt(r, "Alt3")); }},
    {"7", [](const host::Row& r) { return TrRePalDu7(Alt(r, "Alt1"), Alt(r, "Alt2"), Alt(r, "Alt3")); }},
    {"8", [](const host::Row& r) { return TrRePalDu8(Alt(r, "Alt1"), Alt(r, "Alt2"), Alt(r, "Alt3")); }},
    {"9", [](const host::Row& r) { return TrRePalDu9(Alt(r, "Alt1"), Alt(r, "Alt2")); }},
};
static_assert(std::ranges::is_sorted(kDoubtfulRules, {}, &DoubtfulRule::code));

}  // namespace

bool TrRePalDu() {
  if (zungl.paltext(0).find('-') != std::string::npos) return NO;
  // A place name inside a sentence, or opening one before its verb, is no
  // doubtful word (en Granada: a Granada; Granada es bonita: Granada és
  // bonica; granada is the magrana or granar's participle).
  if ((CapitalInsideSentence() || CapitalBeforeItsVerb()) && LowClass(TrPart(zungl.paltext(0), 0)) == host::PART_TOP)
    return NO;
  zungen::KeptRSet kept_entry("TrRePalDu entry", zungl.bd_padubt_PaClau);
  zungen::RSet& entry = *kept_entry;
  const std::string key = zungl.paldic(0);  // a copy: the procedure rewrites the window
  if (!SeekEntry(entry, key)) return NO;
  const host::Row row = entry.f;
  const std::string_view code = row.At("Regla").TextOr();
  const auto it = std::ranges::lower_bound(kDoubtfulRules, code, {}, &DoubtfulRule::code);
  if (it == std::end(kDoubtfulRules) || it->code != code) return NO;
  return it->rule(row);
}

bool IsDoubtfulAdjectiveOrVerb(std::string_view pal) {
  if (pal.empty()) return NO;
  zungen::KeptRSet kept_entry("IsDoubtfulAdjectiveOrVerb entry", zungl.bd_padubt_PaClau);
  zungen::RSet& entry = *kept_entry;
  return SeekEntry(entry, pal) && entry("Regla").TextOr().starts_with('3');
}

bool IsDoubtfulWord(std::string_view pal) {
  if (pal.empty()) return NO;
  zungen::KeptRSet kept_entry("IsDoubtfulWord entry", zungl.bd_padubt_PaClau);
  return SeekEntry(*kept_entry, pal);
}

bool TrRePalDuVb(std::string_view inf, std::string_view per, std::string_view pro) {
  zungen::KeptRSet kept_entry("TrRePalDuVb entry", zungl.bd_padubt_PaClau);
  zungen::RSet& entry = *kept_entry;
  if (!SeekEntry(entry, inf)) return NO;
  const host::Row row = entry.f;
  if (row.At("Regla").TextOr() != "8") return NO;
  return TrRePalDuVb8(per, pro, Alt(row, "Alt1"), Alt(row, "Alt2"), Alt(row, "Alt3"));
}

}  // namespace zuntrad
