#include "zuntrad2/elision.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particles.h"
#include "zuncorr/records.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rset.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {

namespace {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;

// --- Elision by the first letters ---

// Initials, as ":"-joined lists, before which a particle elides.  "la" stays
// whole before a plain i or u (la idea, la unitat); de and the weak pronouns
// before hi and hu.
constexpr std::string_view kVowels = ":a:à:á:e:é:è:i:í:o:ó:ò:u:ú:";
constexpr std::string_view kVowelsForLa = ":a:à:á:e:é:è:í:o:ó:ò:ú:";
constexpr std::string_view kHVowels = ":ha:hà:há:he:hé:hè:hi:hí:ho:hó:hò:hu:hú:";
constexpr std::string_view kHVowelsForDe = ":ha:hà:há:he:hé:hè:hí:ho:hó:hò:hú:";

struct Road {
  std::string_view previous;  // the particle, lower-cased
  std::string_view vowels;    // tested with the first letter of the form
  std::string_view h_vowels;  // tested with its first two letters
  // Written before the apostrophe in the particle's letter case; "" writes
  // the particle's first character as it stands (D'aigua, s'obre).
  std::string_view elided;
};
constexpr Road kRoads[] = {
    {"el", kVowels, kHVowels, "l"},
    {"de", kVowels, kHVowelsForDe, ""},
    {"me", kVowels, kHVowelsForDe, ""},
    {"te", kVowels, kHVowelsForDe, ""},
    {"se", kVowels, kHVowelsForDe, ""},
    {"la", kVowelsForLa, kHVowels, ""},
    {"al", kVowels, kHVowels, "a l"},
    {"del", kVowels, kHVowels, "de l"},
};

const Road* RoadAfter(std::string_view previous) {
  const std::string p = host::LCase(previous);
  const auto it = std::ranges::find(kRoads, p, &Road::previous);
  return it == std::end(kRoads) ? nullptr : &*it;
}

// `key` is one of the entries of the ":"-separated text `list`.
bool InColonList(std::string_view list, std::string_view key) {
  return zungen::InStr(list, ":" + std::string(key) + ":", 1) > 0;
}

// "Boletín Oficial del Estado" keeps its "del": the name of the gazette.
bool IsGazetteName() {
  return zungl.paldic(0) == "estado" && zungl.paldic(-1) == "del" && zungl.paldic(-2) == "oficial" &&
         host::LCase(zungen::Palabra(-3)) == "boletín";
}

// --- Elision before a known word ---

// Source texts of the ordinal marks (1.ª, 2.º): the word next to one is an
// abbreviation, not an article and a noun.
constexpr std::string_view kOrdinalMarks[] = {"ª", "º"};
// Prefixes of the weak pronouns em, et, es: always elided, never undone here.
constexpr std::string_view kPronounPrefixes[] = {"m", "s", "t"};
// Prefixes that stand for a particle with a full form: the article and de.
constexpr std::string_view kParticlePrefixes[] = {"d", "l"};
// Texts left as written.
constexpr std::string_view kElidedArticleNames[] = {"D'EL", "d'El"};
static_assert(std::ranges::is_sorted(kOrdinalMarks));
static_assert(std::ranges::is_sorted(kPronounPrefixes));
static_assert(std::ranges::is_sorted(kParticlePrefixes));
static_assert(std::ranges::is_sorted(kElidedArticleNames));

bool NextToOrdinalMark() {
  const long ipa = lspals.ipa;
  if (ipa < 0 || ipa >= static_cast<long>(lspals.colTx.size())) return true;
  if (host::InList(lspals.colTx[static_cast<std::size_t>(ipa)].palori, kOrdinalMarks)) return true;
  return ipa > 0 && host::InList(lspals.colTx[static_cast<std::size_t>(ipa - 1)].palori, kOrdinalMarks);
}

// True when the current word as written is a form of the weak-pronoun table
// `bd` (a row keyed by the text and position 0).
bool IsPronounForm(Db* bd) {
  zungen::RSet rs;
  rs.Open(bd);
  const std::string& text = zungl.paltext(0);
  rs.Seek({text, 0});
  return !rs.eof && host::LCase(rs("Veu").TextOr()) == host::LCase(text);
}

bool FormTableHolds(std::string_view form) {
  zungen::RSet rs;
  rs.Open(zungl.bd_metaflex_Veu);
  rs.Seek({form});
  return !rs.noesta;
}

// The current word's inflection and apostrophe flags, from the rows the
// recognition left the shared record sets on.
struct Lexicon {
  int flex;
  bool apla, apde;
};
Lexicon CurrentLexicon() {
  const host::Row& form = zuncorr::Shared(zungl.rmetaflex).f;
  const host::Row& lemma = zuncorr::Shared(zungl.rmetabas).f;
  return {static_cast<int>(form.At("Flexio").IntOr()), zuncorr::IsTrue(lemma.At("ApostrofLa")),
          zuncorr::IsTrue(lemma.At("ApostrofDe"))};
}

// el home -> l'home: the particle before the word is deleted and the word
// rewritten elided.  A capital on the particle passes to the new text.
bool JoinSeparateParticle(const Lexicon& lex) {
  auto [answer, text] =
      zuncorr::CoVerApostrofe(zungl.paldic(-1), zungl.paldic(0), lex.flex, lex.apla, lex.apde, "");
  if (answer != SI || text.empty()) return true;
  const std::string first = host::Left(zungl.paltext(-1), 1);
  if (first == host::UCase(first)) text.front() = host::UCaseChar(text.front());
  if (!zungen::DamePalabra(-1)) return true;  // the window is out of step: delete nothing
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the index now names the current word
  zungen::ModificaPalabra(text, host::MODO_MODIFICAR);
  return false;
}

// l'casa -> la casa: a prefix the word must not take is written out.
bool UndoElidedPrefix(const Lexicon& lex) {
  // A capital prefix (L'home) stands for the same particle as a small one.
  const std::string prefix = host::LCase(zungl.infcomplact.pre);
  if (!host::InList(prefix, kParticlePrefixes)) return true;
  const auto [answer, text] =
      zuncorr::CoVerApostrofe(prefix, zungl.paldic(0), lex.flex, lex.apla, lex.apde, "");
  if (answer != NO || host::Trim(text).empty()) return true;
  Tr2Modif(0, 1, zuncorr::PonMayuscula(host::LCase(text), zungl.infcomplact.tipoletra));
  return false;
}

}  // namespace

bool Tr2ApostrofePalNoRec() {
  if (IsGazetteName()) return true;
  if (!host::Trim(zungl.infcomplact.pre).empty()) return true;  // already elided
  if (zungen::InStr(host::Left(zungl.paltext(0), 2), "'", 1) > 0) return true;
  const std::string previous = zungl.paltext(-1);
  const Road* road = RoadAfter(previous);
  if (road == nullptr) return true;
  const std::string& form = zungl.paldic(0);
  if (!InColonList(road->vowels, host::Left(form, 1)) && !InColonList(road->h_vowels, host::Left(form, 2)))
    return true;
  const std::string elided = road->elided.empty()
                                 ? host::Left(previous, 1)
                                 : zuncorr::PonMayuscula(road->elided, zuncorr::VerMayuscula(previous));
  const std::string text = elided + "'" + zungl.paltext(0);
  if (!zungen::DamePalabra(-1)) return true;  // the window is out of step: delete nothing
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the index now names the current word
  zungen::ModificaPalabra(text, host::MODO_MODIFICAR);
  return false;
}

bool Tr2Apostrofe() {
  if (NextToOrdinalMark()) return true;
  const std::string& text = zungl.paltext(0);
  if (host::InList(text, kElidedArticleNames)) return true;
  if (zungl.paldic(-1) == "s" && zungl.paldic(-2) == "/") return true;
  if (IsPronounForm(zungl.bd_pron_VeuPos) || IsPronounForm(zungl.bd_pronerr_VeuPos)) return true;
  const std::string prefix = host::Trim(zungl.infcomplact.pre);
  if (host::InList(prefix, kPronounPrefixes)) return true;
  if (!FormTableHolds(zungl.paldic(0)) || zungen::InStr(text, "-", 1) > 0) return Tr2ApostrofePalNoRec();
  const Lexicon lex = CurrentLexicon();
  return prefix.empty() ? JoinSeparateParticle(lex) : UndoElidedPrefix(lex);
}

}  // namespace zuntrad2
