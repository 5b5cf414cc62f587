#include "zuntrad2/driver.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/agreement.h"
#include "zuncorr/records.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad2/adverbs.h"
#include "zuntrad2/agreement.h"
#include "zuntrad2/capitals.h"
#include "zuntrad2/contractions.h"
#include "zuntrad2/elision.h"
#include "zuntrad2/foreign_words.h"
#include "zuntrad2/hyphens.h"
#include "zuntrad2/participle_agreement.h"
#include "zuntrad2/pending.h"
#include "zuntrad2/recognise.h"
#include "zuntrad2/verb_complements.h"
#include "zuntrad2/weak_pronoun_check.h"
#include "zuntrad2/word_forms.h"
#include "zuntrad2/years.h"

namespace zuntrad2 {

namespace {

using host::NO;
using host::zungl;

// What the rules are told about the current word.
struct WordState {
  zuncorr::PalRec rec;     // recognition code, infinitive, person code, verb type
  int pron = host::PR_NO;  // what the weak-pronoun rule found at the verb
  bool queued = false;     // already queued for the third pass in this call
  bool Recognised() const { return rec.palrec == host::PALREC_SI; }
};

// --- What the rules read of the word ---

// The columns of the rows the recognition left the shared record sets on;
// none when a record set stands on no row.
const host::Value& Lemma(std::string_view column) { return zuncorr::Column(zungl.rmetabas, column); }
const host::Value& Form(std::string_view column) { return zuncorr::Column(zungl.rmetaflex, column); }
long LemmaClass() { return static_cast<long>(Lemma("Part").IntOr() & 255); }

bool IsParticiple(const WordState& w) {
  return host::UCase(host::Left(w.rec.pvb, static_cast<long>(host::VB_PRT.size()))) == host::VB_PRT;
}

// A verb of two participle models (ofert, oferit), as its TipoVb says.
bool TwoParticipleModels(std::int64_t tipovb) { return (tipovb & host::VB_GR8_MASK) / host::VB_GR8 == host::VB_OP1; }

// The word gets its agreement or its object pronoun settled by the third
// pass: li, lo, or a verb with li attached.
bool IsLiOrLo() {
  const std::string& pal = zungl.paldic(0);
  return pal == "li" || pal == "lo" || host::Trim(zungl.infcomplact.pal2) == "li";
}

// Both series of demonstratives, which the option rule puts in one.
constexpr std::string_view kDemonstratives[] = {
    "aqueix", "aqueixa", "aqueixes", "aqueixos", "aquest", "aquesta", "aquestes", "aquests",
    "eixa",   "eixe",    "eixes",    "eixos",    "esta",   "este",    "estes",    "estos"};
static_assert(std::ranges::is_sorted(kDemonstratives));

// The Spanish words after the adjective coordinate it with an adverb in
// -mente: rápido y lentamente, tant fácil como rápidamente.
bool AdverbFollows() {
  const std::string next = host::LCase(zungl.paltext(1));
  if ((next == "y" || next == "e") && host::EqualIgnoringCase(host::Right(zungl.paltext(2), 5), "mente"))
    return true;
  return zungl.paldic(-1) == "tant" && zungl.paldic(1) == "como" &&
         host::Right(zungl.paldic(2), 5) == "mente" &&
         zuntrad::TrPartVal(zungl.paldic(0), 0, host::VBMissingArgument).part == host::PART_ADJ;
}

// --- The rules, in their order ---

struct Step {
  std::string_view name;
  bool (*when)(const WordState&);
  void (*rule)(WordState&);
};

// A known word with no weak-pronoun group is elided by the lexicon; any
// other word by its spelling.
bool KnownWithoutPronouns(const WordState& w) { return w.Recognised() && w.pron == host::PR_NO; }
bool UnknownOrPronouns(const WordState& w) { return !KnownWithoutPronouns(w); }
bool Always(const WordState&) { return true; }

void Queue(WordState& w) {
  Tr3ALista(zungl.paldic(0));
  w.queued = true;
}

// The rules run on a word past the gate, in this order; each runs whatever
// the ones before it answered (the verb-complement chain stops inside at
// the first of its rules that changes the text).
constexpr Step kSteps[] = {
    {"third pass: li, lo and an attached li",
     [](const WordState& w) { return w.Recognised() && IsLiOrLo(); }, Queue},
    {"foreign words, at the quality level",
     [](const WordState& w) {
       return w.Recognised() && !IsLiOrLo() && !host::EqualIgnoringCase(w.rec.ivb, "riure") &&
              zungl.ctvnivel == host::CTV_QUALITAT &&
              zuntrad::TrPartVal(zungl.paldic(0), 0, host::VBMissingArgument).part == host::PART_MOTESTR;
     },
     [](WordState&) { Tr2ReMotsEstr(); }},
    {"riure: its reflexive pronoun goes",
     [](const WordState& w) { return w.Recognised() && !IsLiOrLo() && host::EqualIgnoringCase(w.rec.ivb, "riure"); },
     [](WordState&) { Tr2ReRiureKeepingAnalysis(); }},
    {"verb complements, at the quality level",
     [](const WordState& w) {
       if (!w.Recognised() || IsLiOrLo() || w.rec.ivb.empty() || host::EqualIgnoringCase(w.rec.ivb, "riure") ||
           zungl.ctvnivel != host::CTV_QUALITAT)
         return false;
       const auto part = zuntrad::TrPartVal(zungl.paldic(0), 0, host::VBMissingArgument).part;
       return part != host::PART_MOTESTR && part != host::PART_DETQUAN;
     },
     [](WordState& w) { Tr2ReVbsComplements(w.rec.pvb, w.rec.ivb); }},
    {"alternative masculine plurals",
     [](const WordState& w) {
       const auto flexio = Form("Flexio").IntOr();
       return w.Recognised() && (flexio == host::FLX_MPLU || flexio == host::FLX_MPLUALT);
     },
     [](WordState&) { Tr2PluralAlt(); }},
    {"accent on e",
     [](const WordState& w) {
       return w.Recognised() && (zuncorr::IsTrue(Lemma("DobleAcc")) || OrdinalOfEitherAccent(zungl.paldic(0)));
     },
     [](WordState& w) { Tr2DobleAcc(w.rec.pvb); }},
    // A participle read as another word of its letters (la ayuda ofrecida:
    // oferta, the noun) takes the model too (oferida).
    {"participle model",
     [](const WordState& w) {
       if (!w.Recognised()) return false;
       if (LemmaClass() == host::PART_VERB) return TwoParticipleModels(Lemma("TipoVb").IntOr()) && IsParticiple(w);
       const auto other = Tr2ParticipiLeidoComoOtraPalabra();
       return other && TwoParticipleModels(other->tipovb);
     },
     [](WordState& w) {
       if (LemmaClass() == host::PART_VERB) {
         Tr2ModParticipi(w.rec.ivb, w.rec.pvb);
       } else if (const auto other = Tr2ParticipiLeidoComoOtraPalabra()) {
         Tr2ModParticipi(other->inf, other->pers);
       }
     }},
    {"alternative participle plurals",
     [](const WordState& w) {
       return w.Recognised() && LemmaClass() == host::PART_VERB && zungl.optplu && IsParticiple(w);
     },
     [](WordState&) { Tr2PluralAltParticipi(); }},
    // Only a word after haver, deixar or tenir: every form of haver begins
    // with h, of deixar with d, of tenir with t.
    {"participle after haver, deixar or tenir and a feminine object",
     [](const WordState&) { return host::LCase(host::Left(zungl.paldic(-1), 1)).find_first_of("dht") == 0; },
     [](WordState&) { Tr2ConcordParticipi(); }},
    {"demonstratives",
     [](const WordState& w) {
       return w.Recognised() && std::ranges::binary_search(kDemonstratives, std::string_view(zungl.paldic(0)));
     },
     [](WordState&) { Tr2Demostratius(); }},
    {"place names",
     [](const WordState& w) { return w.Recognised() && LemmaClass() == host::PART_TOP; },
     [](WordState&) { Tr2Toponim(); }},
    // Every word, known or not: a verb written with its pronouns is split.
    {"weak pronouns", Always, [](WordState& w) { w.pron = Tr2Pronoms(w.rec.palrec); }},
    {"elision before a known word", KnownWithoutPronouns, [](WordState&) { Tr2Apostrofe(); }},
    {"elision by spelling", UnknownOrPronouns, [](WordState&) { Tr2ApostrofePalNoRec(); }},
    {"contraction", Always, [](WordState&) { Tr2Contraccion(); }},
    {"capitals", [](const WordState& w) { return w.Recognised() && zungl.optma; },
     [](WordState& w) { Tr2UsoMayuscula(w.rec.palrec); }},
    // Once per word: a li or lo queued above is not queued again.  A word
    // whose lemma here has no agreement of its own, while its first form row
    // has one (bona, of the adjective bo and of the noun bo), ends the phrase
    // of the noun before it, and so gets its agreement here (un menjar molt
    // bo).
    {"third pass: agreement",
     [](const WordState& w) {
       return w.Recognised() && !w.queued &&
              (zuncorr::IsTrue(Lemma("ComprCon")) || AgreesWithAnotherWord() ||
               zuncorr::AgreesOnItsOwn(zungl.paldic(0)));
     },
     Queue},
    {"adverbs in -ment", [](const WordState&) { return AdverbFollows(); },
     [](WordState&) { Tr2Ment(); }},
    {"thousands point in years", [](const WordState&) { return zungl.infcomplact.xi == host::SI; },
     [](WordState&) { Tr2Re999(); }},
};

}  // namespace

void Trad2() {
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  // Punctuation and what follows a figure (25 km) need only the contraction
  // of the words before them; a noun the figure counts still waits for its
  // agreement (1 senyal definit).
  if (zungl.infcomplact.signopunt != NO || zuncorr::CoEsAbrNum() != NO) {
    Tr2Contraccion();
    if (zungl.infcomplact.signopunt == NO && CountedNoun()) {
      WordState word{Recognise()};
      if (word.Recognised() && zuncorr::IsTrue(Lemma("ComprCon"))) Queue(word);
    }
    return;
  }
  // A hyphenated word is joined first, so that the recognition and the
  // rules see it as Catalan writes it.
  if (zungen::InStr(zungl.paltext(0), "-", 1) > 0) Tr2Guion();
  WordState word{Recognise()};
  for (const Step& step : kSteps)
    if (step.when(word)) step.rule(word);
}

}  // namespace zuntrad2
