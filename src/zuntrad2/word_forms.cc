#include "zuntrad2/word_forms.h"

#include <algorithm>
#include <optional>
#include <string>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rset.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {

namespace {

using host::zungl;
using zungen::RSet;

// The current word replaced by the form `form`, with the word's own prefix,
// suffix, hyphenated part and letter case; `ferr` is the case model handed
// to Tr2Modif.  Nothing is written for a form that comes out empty.
bool ReplaceCurrentWord(std::string_view form,
                        std::optional<std::string_view> ferr = host::VBMissingArgument) {
  const std::string text = zuncorr::MontarPalAlt(form);
  if (host::Trim(text).empty()) return true;
  Tr2Modif(0, 1, text, ferr);
  return false;
}

// Every Spanish participle ends in -do, -to, -so or -cho, in either gender
// and number (ofrecido, abierto, impreso, hecho): a word that ends otherwise
// is no participle, and its verb readings are not asked for.
bool EndsAsSpanishParticiple(std::string_view word) {
  if (word.ends_with('s')) word.remove_suffix(1);
  if (word.size() < 3 || (word.back() != 'o' && word.back() != 'a')) return false;
  const char before = word[word.size() - 2];
  return before == 'd' || before == 't' || before == 's' || before == 'h';
}

// The form of lemma `idmeta` with inflection `flexio` in the form table
// `table` (keyed by lemma and inflection), or nothing.
std::optional<std::string> FormOfInflection(Db* table, const host::Value& idmeta, int flexio) {
  RSet forms(table);
  forms.Seek({idmeta, flexio});
  if (forms.noesta) return std::nullopt;
  return std::string(forms("Veu").TextOr());
}

// --- Demonstratives ---

struct Demonstrative {
  std::string_view este, aquest;  // the form of each series
};
constexpr Demonstrative kDemonstratives[] = {
    {"este", "aquest"}, {"esta", "aquesta"}, {"estos", "aquests"}, {"estes", "aquestes"},
    {"eixe", "aqueix"}, {"eixa", "aqueixa"}, {"eixos", "aqueixos"}, {"eixes", "aqueixes"},
};

// --- Participles ---

// The participle codes of the verb tables, first model; the second model's
// are the same followed by "$".
constexpr std::string_view kParticipleCodes[] = {"PART1", "PART2", "PART3", "PART4"};
static_assert(std::ranges::is_sorted(kParticipleCodes));

bool IsParticipleCode(std::string_view code) {
  return std::ranges::binary_search(kParticipleCodes, code);
}

// The code whose form optpart asks for instead of `perspart`, "" for none.
std::string OtherModelCode(std::string_view perspart) {
  if (zungl.optpart) return IsParticipleCode(perspart) ? std::string(perspart) + "$" : "";
  if (perspart.ends_with('$') && IsParticipleCode(perspart.substr(0, perspart.size() - 1)))
    return std::string(perspart.substr(0, perspart.size() - 1));
  return "";
}

// --- Accents ---

constexpr char kAcute = '\xE9';  // é
constexpr char kGrave = '\xE8';  // è

// The source word of the current word is a conjugated Spanish verb form: the
// translation wrote a verb's form, whatever other word of the dictionary
// shares its letters.
bool TranslatesAConjugatedVerb() {
  const std::string source = host::LCase(zungen::PalabraOri(0));
  zungen::ByRef cell;
  cell.a({"", 0, 0, 0, ""});
  if (source.empty() || !zuntrad::TrEsVb(source, cell)) return false;
  return !host::IsNonFinitePerson(host::UCase(cell.r()[0].TextOr()));
}

// The ordinals from vuitè on that the dictionary holds with è alone.
constexpr std::string_view kOrdinalsOfEitherAccent[] = {
    "catorzè", "desè", "dinovè", "dissetè", "divuitè", "dotzè", "novè",
    "onzè",    "quinzè", "setzè", "tretzè", "vintè",   "vuitè"};
static_assert(std::ranges::is_sorted(kOrdinalsOfEitherAccent));

}  // namespace

bool OrdinalOfEitherAccent(std::string_view lemma) {
  return lemma.size() >= 4 && lemma.back() == kGrave && std::ranges::binary_search(kOrdinalsOfEitherAccent, lemma);
}

bool Tr2PluralAlt() {
  const RSet& form = zuncorr::Shared(zungl.rmetaflex);
  if (form.eof) return true;
  const std::string ending = host::LCase(host::Right(form("Veu").TextOr(), 3));
  if (ending == "jos" || ending == "jes") return true;  // passejos, boges: one plural
  const auto flexio = form("Flexio").IntOr();
  int wanted = 0;
  if (flexio == host::FLX_MPLU && zungl.optplu) {
    wanted = host::FLX_MPLUALT;
  } else if (flexio == host::FLX_MPLUALT && !zungl.optplu) {
    wanted = host::FLX_MPLU;
  } else {
    return true;
  }
  const std::optional<std::string> other =
      FormOfInflection(zungl.bd_d_metaflex_IdMetaFlex, form("IdMeta"), wanted);
  if (!other) return true;
  return ReplaceCurrentWord(*other, zungl.paltext(0));
}

bool Tr2DobleAcc(std::string_view persvb) {
  const auto part = zuncorr::Column(zungl.rmetabas, "Part").IntOr();
  const bool verb = (part & host::PART_VERB) == host::PART_VERB;
  const bool infinitive =
      host::UCase(host::Left(persvb, static_cast<long>(host::VB_INF.size()))) == host::VB_INF;
  if (verb && !infinitive && persvb.find('%') == std::string_view::npos) return true;
  // A verb form read as a word with the other variety's accent keeps its own
  // (volviera: tornés, of tornar, not the adjective tornès).
  if (!verb && TranslatesAConjugatedVerb()) return true;
  // The dictionary form, without the word's prefix and suffixes, which
  // MontarPalAlt puts back.
  std::string text = zungl.paldic(0);
  std::size_t at = text.find(kAcute);
  if (at == std::string::npos) at = text.find(kGrave);
  if (at == std::string::npos) return true;
  if (text[at] == kAcute && zungl.optacc) {
    text[at] = kGrave;
  } else if (text[at] == kGrave && !zungl.optacc) {
    text[at] = kAcute;
  } else {
    return true;
  }
  return ReplaceCurrentWord(text);
}

bool Tr2ModParticipi(std::string_view inf, std::string_view perspart) {
  const std::string code = OtherModelCode(perspart);
  if (code.empty()) return true;
  const std::string form = zuntrad::TrDamePersVb(inf, code);
  if (form.empty()) return true;
  return ReplaceCurrentWord(form);
}

std::optional<ParticipleReading> Tr2ParticipiLeidoComoOtraPalabra() {
  const std::string source = host::LCase(zungen::PalabraOri(0));
  if (!EndsAsSpanishParticiple(source)) return std::nullopt;
  zungen::ByRef spanish;
  spanish.a({"", 0, 0, 0, ""});
  if (source.empty() || !zuntrad::TrEsVb(source, spanish) ||
      !host::UCase(spanish.r()[0].TextOr()).starts_with(host::VB_PRT))
    return std::nullopt;
  zungen::ByRef catalan;
  catalan.a({"", 0, 0, 0, ""});
  if (!zuntrad::TrEsVbVal(host::LCase(zungl.paldic(0)), catalan)) return std::nullopt;
  const std::vector<host::Value>& reading = catalan.r();
  ParticipleReading out{std::string(reading[4].TextOr()), std::string(reading[0].TextOr()), reading[3].IntOr()};
  if (out.inf.empty() || !host::UCase(out.pers).starts_with(host::VB_PRT)) return std::nullopt;
  return out;
}

bool Tr2PluralAltParticipi() {
  const std::string& form = zungl.paldic(0);
  if (!zungl.optplu || !host::EqualIgnoringCase(host::Right(form, 4), "stos")) return true;
  return ReplaceCurrentWord(form.substr(0, form.size() - 4) + "sts");
}

bool Tr2Demostratius() {
  const std::string& form = zungl.paldic(0);
  const auto it = std::ranges::find_if(kDemonstratives, [&](const Demonstrative& d) {
    return d.este == form || d.aquest == form;
  });
  if (it == std::end(kDemonstratives)) return true;
  const std::string_view chosen = zungl.optdemostra ? it->este : it->aquest;
  if (chosen == form) return true;
  return ReplaceCurrentWord(chosen);
}

bool Tr2Toponim() {
  const RSet& lemma = zuncorr::Shared(zungl.rmetabas);
  if (lemma.eof) return true;
  const auto part = lemma("Part").IntOr();
  int wanted = 0;
  if (!zungl.opttop && part == host::PART_TOPOFI) {
    wanted = host::PART_TOPHIST;
  } else if (zungl.opttop && part == host::PART_TOPHIST) {
    wanted = host::PART_TOPOFI;
  } else {
    return true;
  }
  const host::Value entry = lemma("IdOri");
  if (entry.IntOr() == 0) return true;  // the lemmas that translate nothing
  RSet readings(zungl.bd_metabas_IdOri);
  readings.Seek({entry});
  while (!readings.eof && readings("IdOri") == entry && readings("Part").IntOr() != wanted)
    readings.MoveNext();
  if (readings.eof || readings("IdOri") != entry) return true;

  // The form in the current word's inflection, else the lemma's first form.
  const host::Value idmeta = readings("IdMeta");
  const auto flexio = zuncorr::Column(zungl.rmetaflex, "Flexio").IntOr();
  std::optional<std::string> form =
      FormOfInflection(zungl.bd_metaflex_IdMetaFlex, idmeta, static_cast<int>(flexio));
  if (!form) {
    RSet forms(zungl.bd_metaflex_IdMetaFlex);
    forms.Seek({idmeta, 0});
    if (forms.eof || forms("IdMeta") != idmeta) return true;
    form = std::string(forms("Veu").TextOr());
  }
  return ReplaceCurrentWord(*form);
}

}  // namespace zuntrad2
