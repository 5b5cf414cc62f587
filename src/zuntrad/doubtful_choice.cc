// Doubtful words decided by the letter case or the word before (2, 4), by
// the words after (5), by the options (8, 9 and the verb variant of 8), or
// always by the user (10 and its option pairs).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/value.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zuntrad/alternatives.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/doubtful_words.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using namespace doubtful;
using host::NO;
using host::SI;
using host::zungl;
using zungen::Found;
using zungen::RSet;

// The shared record set `rs` re-opened on `bd`.
RSet& Reopened(const std::shared_ptr<RSet>& rs, std::string_view name, Db* bd) {
  RSet& out = SharedRSet(rs, name);
  out.Open(bd);
  return out;
}

// --- The options ---

// Per-word options, by the Spanish word that names them.  Valencian at the
// level of its own words writes hui and huit as it writes xiquet (hoy, ocho,
// dieciocho: hui, huit, dihuit); its standard level keeps avui and vuit.
struct WordOption {
  std::string_view word;
  bool (*on)();
};
constexpr WordOption kWordOptions[] = {
    {"así", [] { return zungl.optasi != 0; }},
    {"desarrollar", [] { return zungl.optdesarrollar != 0; }},
    {"hoy", [] { return zungl.opthoy != 0 || ValencianOwnWords(); }},
    {"ocho", [] { return zungl.optocho != 0 || ValencianOwnWords(); }},
    {"quinto", [] { return zungl.optquinto != 0; }},
    {"servicio", [] { return zungl.optservicio != 0; }},
    {"tener", [] { return zungl.opttener; }},
    {"ver", [] { return zungl.optver; }},
};
static_assert(std::ranges::is_sorted(kWordOptions, {}, &WordOption::word));

}  // namespace

bool SecondRenderingAsked(std::string_view word) {
  const auto it = std::ranges::lower_bound(kWordOptions, word, {}, &WordOption::word);
  return it != std::end(kWordOptions) && it->word == word && it->on();
}

namespace {

// alt1 while the option `alt3` names is off, alt2 when it is on; `unnamed`
// when `alt3` names none.
std::string_view ByOption(std::string_view alt1, std::string_view alt2, std::string_view alt3,
                          std::string_view unnamed) {
  const std::string word = host::LCase(alt3);
  const auto it = std::ranges::lower_bound(kWordOptions, word, {}, &WordOption::word);
  if (it == std::end(kWordOptions) || it->word != word) return unnamed;
  return it->on() ? alt2 : alt1;
}

// The Catalan form of the Spanish pronoun `pro` attached to the word at the
// cursor, read as dictionary translation reads the pronoun part of a verb
// form (verle: veure'l); "" when `pro` is none.
std::string AttachedPronoun(std::string_view pro) {
  if (pro.empty()) return "";
  const std::string word = zungl.paldic(0);
  const std::string_view verb(word);
  return CatalanOfEnclitic(verb.ends_with(pro) ? verb.substr(0, verb.size() - pro.size()) : verb, pro);
}

// A word in small letters but its first, opening the sentence, that is a
// Spanish verb form before an article or another determiner, an infinitive
// or a noun in small letters (its object without an article), or "y" and a
// verb in small letters: the verb the sentence starts with, not the name it
// also spells (Lee el archivo: Llegeix l'arxiu; Podemos salir: Podem
// sortir; Lee líneas de un fichero: Llegeix línies d'un fitxer; Lee y
// ejecuta: Llegeix i executa; Lee dijo que... keeps the name), a third
// person before a preposition, or any person before an adverb of manner or
// degree.
constexpr std::string_view kAfterAVerb[] = {"bien", "demasiado", "mal", "mejor", "muy", "peor"};
static_assert(std::ranges::is_sorted(kAfterAVerb));

bool VerbOpensSentence() {
  const std::string& pal = zungl.paltext(0);
  if (pal == host::UCase(pal) || !SpanishVerb(zungl.paldic(0)).verb) return false;
  const int class_after = TrPart(zungl.paldic(1), 0).part;
  if (IsDeterminer(class_after)) return true;
  const std::string& next = zungl.paltext(1);
  const bool small_after = !next.empty() && next == host::LCase(next);
  if (small_after && (TrEsVbInf(zungl.paldic(1)) || Masked(class_after, host::PART_SUBS))) return true;
  // A third person before a preposition in small letters but de, which a
  // name's place or kin takes (Miró por la ventana: Va mirar per la
  // finestra; Cantó en la fiesta), or before al, a with its article (Miró
  // al suelo: Va mirar a terra), not the name.
  if (small_after && (IsPreposition(class_after) || next == "al") && !host::EqualIgnoringCase(next, "de")) {
    const std::string code = host::UCase(SpanishVerb(zungl.paldic(0)).code);
    if (!code.empty() && (code.back() == '3' || code.back() == '6')) return true;
  }
  // An adverb of manner or degree, which a verb takes and a name does not
  // (Cantó muy bien: Va cantar molt bé; Rosa ya no vive aquí keeps the name).
  if (small_after && In(kAfterAVerb, host::LCase(next))) return true;
  const std::string& second = zungl.paltext(2);
  return host::EqualIgnoringCase(zungl.paltext(1), "y") && !second.empty() && second == host::LCase(second) &&
         SpanishVerb(zungl.paldic(2)).verb;
}

// A name the dictionary writes in capitals throughout (ECHO, a program's) is
// no reading of the word written otherwise (Echo de menos a mi madre, echo
// la sal: of echar).
bool NameOnlyInCapitals(std::string_view name) {
  const std::string& pal = zungl.paltext(0);
  return name.size() > 1 && name == host::UCase(name) && name != host::LCase(name) && pal != host::UCase(pal);
}

// The word is in capitals and right after a Spanish noun written with small
// letters on its line: a word stressed in running text, no name (Comida
// CHINA: Menjar XINÈS; but Viajó a CHINA keeps the name).
bool CapitalsAfterANoun() {
  const std::string& pal = zungl.paltext(0);
  const long at = host::lspals.ipa - 1;
  if (pal != host::UCase(pal) || at < 0 || host::LineEndAfter(-1)) return false;
  const std::string& before = zungl.paltext(-1);
  if (before.empty() || before == host::UCase(before)) return false;
  const std::string source = host::LCase(host::lspals.colTx[static_cast<std::size_t>(at)].palori);
  if (source.empty()) return false;
  const int part = TrPart(source, 0).part & 255;
  return part == host::PART_SUBS || part == host::PART_SUBSADJ;
}

// The common reading `alt2`; a verb's goes through its verb's rule, which
// reads the words around it (echo mucho de menos: trobo molt a faltar), or
// else is written in the variety's forms (Leo el periódico, --variety
// valencian: Llig el periòdic).
bool WriteCommon(std::string_view alt2) {
  const bool verb = SpanishVerb(zungl.paldic(0)).verb;
  if (verb && VerbRuleReading()) return SI;
  return Write(Cased(verb ? InVariety(alt2) : std::string(alt2)));
}

// The marks of a question or an exclamation: a capital after them is a
// name's unless a verb there opens the next sentence (¿Y mañana? Podemos
// ir: Podem anar; ¿Quién viene? Rosa keeps the name, unasked).
constexpr std::string_view kQuestionOrExclamationEnds[] = {"!", "?"};
static_assert(std::ranges::is_sorted(kQuestionOrExclamationEnds));
// So after the marks that open a question or an exclamation (¿Podemos
// dejarlo para mañana?: Podem deixar-ho per a demà?).
constexpr std::string_view kQuestionOrExclamationOpeners[] = {"¡", "¿"};
static_assert(std::ranges::is_sorted(kQuestionOrExclamationOpeners));

bool VerbAfterQuestionOrExclamation() {
  if (host::LineEndAfter(-1)) return false;
  const std::string& before = zungl.paltext(-1);
  return (In(kQuestionOrExclamationEnds, before) || In(kQuestionOrExclamationOpeners, before)) && VerbOpensSentence();
}

// --- Four readings ---

}  // namespace

bool TrRePalDu2(std::string_view alt1, std::string_view alt2) {
  if (NameOnlyInCapitals(alt1) || CapitalsAfterANoun()) return WriteCommon(alt2);
  if (VerbAfterQuestionOrExclamation()) return WriteCommon(alt2);
  if (!CapitalTellsNothing()) return CapitalInitial() ? Write(alt1) : WriteCommon(alt2);
  if (VerbOpensSentence()) return WriteCommon(alt2);
  return Write(AskProperOrCommon(alt1, alt2, "nombre propio", "nombre común"));
}

namespace {

// The word before carries a weak pronoun written onto it (porta'm, fes-me):
// it is a verb, whatever noun its verb part spells (porta, the door).
bool VerbWithPronounBefore() {
  const std::string pronoun = zuncorr::DamePron(zungl.paltext(-1));
  return (pronoun.starts_with('-') || pronoun.starts_with('\'')) && zuncorr::BuscaPron(pronoun, 0) != host::PR_NO;
}

// The word before translates a Spanish form that only a verb spells: it is
// that verb's, whatever noun the Catalan form spells too (¿quieres uno?:
// en vols un, vols not the plural of vol, the flight).
bool VerbSourceBefore() {
  const std::string source = host::LCase(zungen::PalabraOri(-1));
  if (source.empty()) return false;
  zungen::ByRef reading;
  return TrPart(source, 0).part == 0 && TrEsVb(source, reading.a({"", 0, 0, 0, ""}));
}

}  // namespace

// The first reading after a noun on the same line: a line opens a message of
// its own, and the noun ending the line before qualifies nothing on it
// (llamada al sistema / llamada de la función: crida, both).  A verb with
// its pronouns is no noun (tráeme uno: porta'm un), nor one a Spanish verb
// form gave (VerbSourceBefore).
bool TrRePalDu4(std::string_view alt1, std::string_view alt2) {
  return Write(!host::LineEndAfter(-1) && !VerbWithPronounBefore() && !VerbSourceBefore() &&
                       Masked(ClassBefore(), host::PART_SUBS)
                   ? alt1
                   : alt2);
}

bool TrRePalDu5(std::string_view alt1, std::string_view alt2, int tipo) {
  // One working reading carries over from one analysis to the next.
  zungen::ByRef t;
  t.a({std::string(), 0, 0, 0, std::string()});
  const std::string after = zungl.paldic(1);
  const int class_after = TrPart(after, 0).part;
  const bool gerund_after = TrEsVb(after, t) && host::UCase(t.r()[0].TextOr()) == host::UCase(host::VB_GER);
  TrEsVb(zungl.paldic(2), t);
  const bool first = class_after == host::PART_PREP || after == "al" || after == "del" || gerund_after ||
                     class_after == host::PART_ADV;
  std::string choice(first ? alt1 : alt2);
  TrEsVbVal(choice, t);
  const auto v = t.Unpack<5>();
  const std::string person = host::Right(v[0].TextOr(), 1);
  if (tipo == host::PALDU_TIPOPIS) {
    choice = TrVbPis(choice, "PIS" + person, static_cast<int>(v[1].IntOr()));
  } else {
    choice = TrVbPp(choice, "PPS" + person, v[4].TextOr());
  }
  Write(choice);
  if (host::Trim(choice).find(' ') != std::string::npos) zungen::DamePalabra(1);
  return SI;
}

bool TrRePalDu8(std::string_view alt1, std::string_view alt2, std::string_view alt3) {
  return Write(ByOption(alt1, alt2, alt3, alt1));
}

bool TrRePalDu9(std::string_view alt1, std::string_view alt2) { return Write(zungl.optpis ? alt2 : alt1); }

bool TrRePalDuVb8(std::string_view per, std::string_view pro, std::string_view alt1, std::string_view alt2,
                  std::string_view alt3) {
  const std::string verb(ByOption(alt1, alt2, alt3, alt2));
  const std::string pronoun = AttachedPronoun(pro);
  RSet& forms = Reopened(zungl.rmetaflex, "rmetaflex", zungl.bd_metaflex_Veu);
  forms.Seek({verb});
  if (!Found(forms)) return NO;
  RSet& lemmas = Reopened(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdMeta);
  lemmas.Seek({forms("IdMeta")});
  if (!Found(lemmas)) return NO;
  // A person the verb's model lacks gives no form: the word is left to
  // dictionary translation rather than emptied.
  const std::string form = TrVozFlex(per);
  if (form.empty()) return NO;
  return Write(pronoun.empty() ? form : form + zuncorr::PonPronCorr(pronoun, "p", form));
}

bool TrRePalDu10(std::string_view alt1, std::string_view alt2, std::optional<std::string_view> alt3,
                 std::optional<std::string_view> alt4) {
  return Write(AskVerbReadings({alt1, alt2, alt3, alt4}, "del verbo"));
}

bool TrRePalDu10a(std::string_view alt1, std::string_view alt2, std::string_view alt3, std::string_view alt4) {
  return zungl.optincoac ? TrRePalDu10(alt1, alt2) : TrRePalDu10(alt3, alt4);
}
bool TrRePalDu10b(std::string_view alt1, std::string_view alt2, std::string_view alt3, std::string_view alt4) {
  return zungl.optpp ? TrRePalDu10(alt1, alt2) : TrRePalDu10(alt3, alt4);
}
bool TrRePalDu10c(std::string_view alt1, std::string_view alt2, std::string_view alt3, std::string_view alt4) {
  return zungl.optpp ? TrRePalDu10(alt3, alt4) : TrRePalDu10(alt1, alt2);
}
bool TrRePalDu10d(std::string_view alt1, std::string_view alt2, std::string_view alt3, std::string_view alt4) {
  return zungl.optpart ? TrRePalDu10(alt3, alt4) : TrRePalDu10(alt1, alt2);
}

namespace doubtful {

bool CapitalTellsNothing() {
  const std::string& pal = zungl.paltext(0);
  if (pal == host::UCase(pal)) return true;
  // A word in small letters is no name, wherever it stands (rama, first on
  // its line: the branch, not the name Rama).
  if (!CapitalInitial()) return false;
  const std::string& before = zungl.paltext(-1);
  if (before == "." || before.empty() || host::LineEndAfter(-1)) return true;
  // The first word of a quotation that opens a sentence (Dijo: «Lee el
  // archivo».; "Lee el archivo", dijo.).
  return OpeningQuoteAt(-1) && OpensSentence();
}

bool CapitalInitial() {
  const std::string& pal = zungl.paltext(0);
  return host::Left(pal, 1) == host::UCase(host::Left(pal, 1));
}

std::string AskProperOrCommon(std::string_view alt1, std::string_view alt2, std::string_view proper,
                              std::string_view common) {
  Begin();
  RSet& forms = Reopened(zungl.rmetaflex, "rmetaflex", zungl.bd_metaflex_Veu);
  forms.Seek({alt1});
  if (Found(forms)) {
    RSet& lemmas = Reopened(zungl.rmetabas, "rmetabas", zungl.bd_metabas_IdMeta);
    lemmas.Seek({forms("IdMeta")});
    // A form whose lemma row is missing has no doublets to list.
    if (Found(lemmas)) TradMecDsVer(zungl.paldic(0), zungl.ls_alt);
  }
  if (zungl.ls_alt.size() < 2) {
    Begin();
    Offer(alt1, proper);
    Offer(alt2, common);
  }
  return Answer(Cased(alt1));
}

namespace {

// The text whose verb reading glosses an alternative: the words after its
// first blank (a leading blank counts), else the whole alternative.
std::string VerbPart(std::string_view alt) {
  const std::size_t blank = alt.find(' ');
  return blank != std::string_view::npos ? host::Trim(alt.substr(blank)) : std::string(alt);
}

}  // namespace

std::string AskVerbReadings(std::array<std::optional<std::string_view>, 4> alts, std::string_view verb_of) {
  for (auto& alt : alts)
    if (alt && alt->empty()) alt.reset();
  std::array<std::string, 4> glosses;
  // One reading cell serves the whole call: each analysis is handed the
  // reading of the last one that found a verb.
  zungen::ByRef t;
  std::vector<host::Value> current = {std::string(), 0, 0, 0, std::string()};
  for (std::size_t i = 0; i < alts.size(); ++i) {
    if (!alts[i]) continue;
    if (!TrEsVbVal(VerbPart(*alts[i]), t.a(current))) continue;
    current = t.r();
    glosses[i] = std::string(verb_of) + " '" + std::string(current[4].TextOr()) + "'";
  }
  Begin();
  for (std::size_t i = 0; i < alts.size(); ++i)
    if (alts[i]) Offer(*alts[i], glosses[i]);
  return Answer(Cased(*alts[0]));
}

}  // namespace doubtful

}  // namespace zuntrad
