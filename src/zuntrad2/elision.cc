#include "zuntrad2/elision.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/particle_table.h"
#include "zuncorr/particles.h"
#include "zuncorr/records.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zuntrad/acronyms.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad2/agreement_parts.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {

namespace {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;

// --- Elision by spelling ---

// The length of the longest particle of the elidable-particle table.
constexpr std::size_t kLongestParticle =
    std::ranges::max(zuncorr::kElidableParticles, {}, [](const zuncorr::ElidableParticle& p) {
      return p.particle.size();
    }).particle.size();

// The particle `previous` as the elidable-particle table has it; the pass
// elides only those its table gives a spelling rule.
const zuncorr::ElidableParticle* ParticleBefore(std::string_view previous) {
  std::array<char, kLongestParticle> room;  // no particle is longer
  return zuncorr::FindElidableParticle(host::LoweredShort(previous, room));
}

// "Boletín Oficial del Estado" keeps its "del": the name of the gazette.
bool IsGazetteName() {
  return zungl.paldic(0) == "estado" && zungl.paldic(-1) == "del" && zungl.paldic(-2) == "oficial" &&
         host::EqualIgnoringCase(zungen::PalabraEnLista(-3), "boletín");
}

// Moves onto the word before the cursor, which a rewrite is to delete, when
// it is the word `expected` that the window shows there; otherwise (a window
// out of step with the word list) the cursor stays and nothing is deleted.
bool StepOntoPrevious(std::string_view expected) {
  if (zungen::Palabra(-1) != expected) return false;
  return zungen::DamePalabra(-1);
}

// The particle before the word ends its line, and `text` is the two as
// they elide (de l'estil, d'aquest).  Before a line that opens with a
// capital, in a list of messages another message, both stay as they are
// (Missatge de / Error: true).  A contraction keeps its preposition on its
// line and its article elides onto the word (del / estil: de / l'estil;
// false after the rewrite).  A particle that elides whole goes onto the
// next line with its word, as wrapped prose writes it, the line end kept
// before them (còpia de / aquest: còpia / d'aquest): nothing, and the
// caller joins them as anywhere else.
std::optional<bool> ElideAcrossLineEnd(const std::string& text) {
  const std::string first = host::Left(zungl.paltext(0), 1);
  if (first != host::LCase(first)) return true;
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string::npos) return std::nullopt;
  const std::string previous = zungl.paltext(-1);
  if (!StepOntoPrevious(previous)) return true;
  zungen::ModificaPalabra(text.substr(0, blank), host::MODO_MODIFICAR);
  zungen::DamePalabra(1);
  zungen::ModificaPalabra(text.substr(blank + 1), host::MODO_MODIFICAR);
  return false;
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

// The hour one keeps its article whole (a la una, és la una), where una
// elides as the pronoun does (l'una i l'altra): the Spanish la una after a
// preposition of time or a form of ser names the hour.
constexpr std::string_view kBeforeTheHour[] = {"a", "desde", "es", "hacia", "hasta", "sobre"};
static_assert(std::ranges::is_sorted(kBeforeTheHour));

bool HourOne() {
  if (!host::EqualIgnoringCase(zungl.paltext(0), "una") || !host::EqualIgnoringCase(zungl.paltext(-1), "la"))
    return false;
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "la")) return false;
  // The "a" of cap a, fins a, written in after the preposition, has no
  // Spanish word of its own.
  return host::InListLowered(zungen::PalabraOri(-2), kBeforeTheHour) ||
         (zungen::PalabraOri(-2).empty() && host::EqualIgnoringCase(zungl.paltext(-2), "a"));
}

// True when the current word as written is a form of one of the weak-pronoun
// tables, the right groups' or the wrong ones' (a row keyed by the text and
// position 0).  Groups are held in lower case: a word neither table holds in
// lower case is none, and is not looked up in either.
bool IsPronounForm() {
  const std::string& text = zungl.paltext(0);
  // Asked without a copy of a word written in small letters, as most are.
  if (host::IsLowerCase(text) ? zuncorr::InNoPronounTable(text) : zuncorr::InNoPronounTable(host::LCase(text)))
    return false;
  for (Db* const bd : {zungl.bd_pron_VeuPos, zungl.bd_pronerr_VeuPos}) {
    zungen::KeptRSet kept_rs("IsPronounForm rs", bd);
    zungen::RSet& rs = *kept_rs;
    rs.Seek({text, 0});
    if (!rs.eof && host::EqualIgnoringCase(zungen::Text(rs, "Veu"), text)) return true;
  }
  return false;
}

bool SeekInFormTable(std::string_view form) {
  zungen::KeptRSet kept_rs("FormTableHolds rs", zungl.bd_metaflex_Veu);
  zungen::RSet& rs = *kept_rs;
  rs.Seek({form});
  return !rs.noesta;
}

// Whether the Catalan form table holds `form`, kept by the word
// (zungl.caches) while the table is only read: the pass asks it of most
// words it weighs, and the same words come again and again.
bool FormTableHolds(std::string_view form) {
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_metaflex_Veu)) return SeekInFormTable(form);
  auto& store = caches.target_form_held;
  if (const auto it = store.find(form); it != store.end()) return it->second;
  return host::Keep(store, form, SeekInFormTable(form));
}

// The current word's inflection and apostrophe flags, from the rows the
// recognition left the shared record sets on.
struct Lexicon {
  int flex;
  bool apla, apde;
};
// Nothing when either record set stands on no row (a word the caller did
// not recognise first).
std::optional<Lexicon> CurrentLexicon() {
  const zungen::RSet& form = zuncorr::Shared(zungl.rmetaflex);
  const zungen::RSet& lemma = zuncorr::Shared(zungl.rmetabas);
  if (form.eof || lemma.eof) return std::nullopt;
  return Lexicon{static_cast<int>(zungen::Int(form, "Flexio")),
                 zuncorr::IsTrue(zuncorr::Column(zungl.rmetabas, "ApostrofLa")),
                 zuncorr::IsTrue(zuncorr::Column(zungl.rmetabas, "ApostrofDe"))};
}

// The weak pronouns that elide and that a model's letters spell (SE, ME,
// TE), which the first pass keeps as written inside a sentence.
constexpr std::string_view kKeptPronounLetters[] = {"me", "se", "te"};
static_assert(std::ranges::is_sorted(kKeptPronounLetters));

// A word of two letters or more written all in capitals (EL, DEL, ARXIU).
bool InCapitals(std::string_view word) {
  return word.size() > 1 && host::UCase(word) == word && host::LCase(word) != word;
}

// el home -> l'home: the particle before the word is deleted and the word
// rewritten elided.  A capital on the particle passes to the new text.  A
// particle that ends its line before a message of its own stays there
// (ElideAcrossLineEnd).
bool JoinSeparateParticle(const Lexicon& lex) {
  // A lone letter before the word is no particle written apart, whatever
  // prefix it spells: the letter itself (la lletra s abans) or the letter of
  // a format (%s a %s, %d amb), which keeps its blank.
  const std::string previous = host::LCase(zungl.paldic(-1));
  if (host::InList(previous, kPronounPrefixes) || host::InList(previous, kParticlePrefixes)) return true;
  if (SetApart(-1)) return true;
  auto [answer, text] =
      zuncorr::CoVerApostrofe(zungl.paldic(-1), zungl.paldic(0), lex.flex, lex.apla, lex.apde, "");
  if (answer != SI || text.empty()) return true;
  const std::string first = host::Left(zungl.paltext(-1), 1);
  if (first == host::UCase(first)) text.front() = host::UCaseChar(text.front());
  // A heading in capitals stays in capitals: DEL ARCHIVO, DE L'ARXIU.
  if (InCapitals(zungl.paltext(-1)) && InCapitals(zungl.paltext(0))) text = host::UCase(text);
  if (host::LineEndAfter(-1))
    if (const std::optional<bool> done = ElideAcrossLineEnd(text)) return *done;
  if (!StepOntoPrevious(zungl.paltext(-1))) return true;
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the index now names the current word
  zungen::ModificaPalabra(text, host::MODO_MODIFICAR);
  return false;
}

// The inflection `flex` is a plural one.
bool PluralInflection(int flex) {
  return flex == host::FLX_MPLU || flex == host::FLX_FPLU || flex == host::FLX_MPLUALT || flex == host::FLX_FPLUALT;
}

// The Spanish object pronouns that the weak pronoun l' translates before a
// verb, which are articles too.
constexpr std::string_view kElidedObjectPronouns[] = {"la", "lo"};
static_assert(std::ranges::is_sorted(kElidedObjectPronouns));

// The word at the cursor written out with the particle its elided prefix
// stands for, where the word must not take the prefix (l'casa: la casa);
// "" where it may.
std::string PrefixWrittenOut(const Lexicon& lex) {
  // A capital prefix (L'home) stands for the same particle as a small one.
  const std::string prefix = host::LCase(zungl.infcomplact.pre);
  if (!host::InList(prefix, kParticlePrefixes)) return "";
  // An l' that translates the Spanish la or lo on a verb form is the weak
  // pronoun the pronouns' pass wrote there, whatever plural noun the form
  // also spells (la abres: l'obres, not les obres; lo abres: l'obres).  So
  // is one on a plural noun that is a verb form too, which no article elides
  // onto, whatever the translation took the form for (la ayudas: l'ajudes,
  // not les ajudes).
  if (VerbData verb; prefix == "l" && host::InListLowered(zungen::PalabraOri(0), kElidedObjectPronouns) &&
                     ReadVerb(zungl.paldic(0), verb))
    return "";
  if (zungen::ByRef reading; prefix == "l" && PluralInflection(lex.flex) &&
                             zuntrad::TrEsVbVal(zungl.paldic(0), reading.a({"", 0, 0, 0, ""})))
    return "";
  const auto [answer, text] =
      zuncorr::CoVerApostrofe(prefix, zungl.paldic(0), lex.flex, lex.apla, lex.apde, "");
  if (answer != NO || host::Trim(text).empty()) return "";
  return zuncorr::PonMayuscula(host::LCase(text), zungl.infcomplact.tipoletra);
}

// l'casa -> la casa: a prefix the word must not take is written out.
bool UndoElidedPrefix(const Lexicon& lex) {
  const std::string text = PrefixWrittenOut(lex);
  if (text.empty()) return true;
  Tr2Modif(0, 1, text);
  return false;
}

// The source word `k` places after the cursor is an ordinal mark.
bool OrdinalMarkAt(long k) {
  const long at = lspals.ipa + k;
  return at >= 0 && at < static_cast<long>(lspals.colTx.size()) &&
         host::InList(lspals.colTx[static_cast<std::size_t>(at)].palori, kOrdinalMarks);
}

// A figure read with a vowel first, 1 and 11 (u, onze), takes the elided
// article and de as the word would (l'1 de gener, de l'11 de setembre, d'1 a
// 10), but not where it opens a number written with a thousands point (el
// 11.000) nor before an ordinal mark, which reads it otherwise (el 1r, el
// primer); la stays whole (a la 1, the hour).
bool FigureElides(const std::string& previous) {
  if (zungl.infcomplact.xi != SI) return false;
  if (OrdinalMarkAt(1) || (zungl.paltext(1) == "." && OrdinalMarkAt(2))) return false;
  return zuncorr::CoVerApostrofe(host::LCase(previous), zungl.paldic(0), host::FLX_NO, false, true, "").first == SI;
}

}  // namespace

bool Tr2ApostrofePalNoRec() {
  if (IsGazetteName()) return true;
  if (host::InListLowered(zungl.paltext(-1), kKeptPronounLetters) && zuntrad::KeptLettersAt(-1)) return true;
  if (!host::Trim(zungl.infcomplact.pre).empty()) return true;  // already elided
  if (zungen::InStr(host::Left(zungl.paltext(0), 2), "'", 1) > 0) return true;
  if (SetApart(-1)) return true;  // a key or a command set apart
  const std::string previous = zungl.paltext(-1);
  const zuncorr::ElidableParticle* particle = ParticleBefore(previous);
  if (particle == nullptr || particle->pass_elides == nullptr) return true;
  if (!particle->pass_elides(zungl.paldic(0)) && !FigureElides(previous)) return true;
  const std::string elided =
      particle->before_apostrophe.empty()
          ? host::Left(previous, 1)
          : zuncorr::PonMayuscula(particle->before_apostrophe, zuncorr::VerMayuscula(previous));
  const std::string text = elided + "'" + zungl.paltext(0);
  if (host::LineEndAfter(-1))
    if (const std::optional<bool> done = ElideAcrossLineEnd(text)) return *done;
  if (!StepOntoPrevious(previous)) return true;
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the index now names the current word
  zungen::ModificaPalabra(text, host::MODO_MODIFICAR);
  return false;
}

std::string ElidedPrefixWrittenOut() {
  if (!FormTableHolds(zungl.paldic(0))) return "";
  const std::optional<Lexicon> lex = CurrentLexicon();
  return lex ? PrefixWrittenOut(*lex) : "";
}

bool Tr2Apostrofe() {
  if (NextToOrdinalMark() || HourOne()) return true;
  // The letters of a model kept as written are no pronoun that elides
  // (l'iPhone SE ahir, not S'ahir).
  if (host::InListLowered(zungl.paltext(-1), kKeptPronounLetters) && zuntrad::KeptLettersAt(-1)) return true;
  const std::string& text = zungl.paltext(0);
  if (host::InList(text, kElidedArticleNames)) return true;
  if (zungl.paldic(-1) == "s" && zungl.paldic(-2) == "/") return true;
  if (IsPronounForm()) return true;
  const std::string prefix = host::Trim(zungl.infcomplact.pre);
  if (host::InList(prefix, kPronounPrefixes)) return true;
  if (!FormTableHolds(zungl.paldic(0)) || zungen::InStr(text, "-", 1) > 0) return Tr2ApostrofePalNoRec();
  const std::optional<Lexicon> lex = CurrentLexicon();
  if (!lex) return Tr2ApostrofePalNoRec();  // no lexicon rows to decide by
  return prefix.empty() ? JoinSeparateParticle(*lex) : UndoElidedPrefix(*lex);
}

}  // namespace zuntrad2
