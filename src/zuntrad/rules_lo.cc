// The rules for Spanish "lo" and "le".  Spanish "lo" is a neuter article (lo
// difícil, lo que, lo cual) and an object pronoun (lo veo, hacerlo); Catalan
// has no neuter article, so the phrase is rebuilt (com és de difícil, la
// qual cosa, el que disposa), and the pronoun is masculine "el" or neuter
// "ho" as the verb's group 2 says, or the user chooses.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zungen/warnings.h"
#include "zuntrad/accents.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/prompt.h"
#include "zuntrad/realign.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_numbers.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/rules_verbs_idioms.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// What the rule knows of the words around the current one before it tries
// its cases.
struct Facts {
  bool eslo = NO;        // the word is "lo" itself
  std::string pal3;      // Palabra(3) in lower case
  int part1 = 0, part2 = 0, part3 = 0, part4 = 0;  // word classes of the words 1 to 4 ahead
  bool vb1 = NO, prt1 = NO, vb1op1 = NO, vb1op2 = NO, vb1op0 = NO;  // the next word: a verb, a participle, group 2
  bool vb2 = NO, vb2op1 = NO, vb2op2 = NO, vb2op0 = NO;
  std::array<bool, 8> vb{};  // vb[k]: Palabra(k), k 3 to 7, is a verb form
  // The verb the word is made of ("hacer" of "hacerlo"): its group 2.
  bool vbraizop1 = NO, vbraizop2 = NO, vbraizop0 = NO;
  std::string raizinf;  // and its infinitive, "" for none
};

// The replacement a case asks for: the source words it replaces (whose
// letter case it takes) and the phrase-replacement registers.
struct Replacement {
  std::string txorig;
  // A case that found its words but could not build the replacement hands
  // the word on untouched: the cursor back on it, nothing written.
  bool given_up = NO;
};

// A verb query on the source word `pal` (TrVerTipoVbCas): a verb form at all
// (TIPOVB_NORMAL), or, on the analysis just made (TIPOVB_COMPR), one whose
// person code begins with `person` or whose group 2 holds `option`.
bool IsVerb(std::string_view pal) { return TrVerTipoVbCas(pal, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL); }
bool LastIsPerson(std::string_view person) {
  return TrVerTipoVbCas("", 0, person, "", "", SI, 0, 0, host::TIPOVB_COMPR);
}
bool LastHasGroup2(int option) {
  return TrVerTipoVbCas("", 0, "", "", "", NO, host::VB_GR2_MASK, host::VB_GR2 * option, host::TIPOVB_COMPR);
}

// The word `k` places after the cursor stands on the cursor's line: a word
// of the next line, another message, is no verb of this one's (lo impide,
// then Apagar el sistema on the line after).
bool OnTheLine(long k) { return !host::LineEndBetween(0, k); }

// The infinitive of the Spanish verb form `pal`, "" when it is none.
std::string SpanishInfinitive(std::string_view pal) {
  zungen::ByRef reading;
  if (TrEsVb(pal, reading.a({"", 0, 0, 0, ""})) != SI) return {};
  return std::string(reading.Unpack<5>()[4].TextOr());
}

// The infinitive of the Catalan verb form `pal`, "" when it is none.
std::string CatalanInfinitive(std::string_view pal) {
  zungen::ByRef reading;
  if (TrEsVbVal(pal, reading.a({"", 0, 0, 0, ""})) != SI) return {};
  return std::string(reading.Unpack<5>()[4].TextOr());
}

// Spanish verbs of perceiving, letting and making, whose object is the
// subject of the infinitive after them (lo vi venir, déjalo cocer).
constexpr std::string_view kInfinitiveCarriers[] = {"dejar", "hacer", "mirar", "oír", "sentir", "ver"};
static_assert(std::ranges::is_sorted(kInfinitiveCarriers));
// Spanish infinitives of what a thing or a person does by itself, with no
// object of its own: "lo" before such a carrier and one of them is their
// subject, a thing or a person, never a clause (déjalo cocer: deixa'l coure;
// lo vi venir: el vaig veure venir).  Not correr, estar or pasar: déjalo
// correr, déjalo estar and déjalo pasar are letting a matter go (deixa-ho
// córrer, deixa-ho estar).
constexpr std::string_view kInfinitivesWithoutObject[] = {
    "bajar",  "caer",   "caminar", "cocer",  "crecer", "descansar", "dormir", "enfriar", "entrar",
    "escapar", "hervir", "huir",   "jugar",  "llegar", "llorar",    "marchar", "morir",  "nadar",
    "reposar", "reír",  "salir",   "secar",  "sonar",  "subir",     "temblar", "venir",  "volar",
};
static_assert(std::ranges::is_sorted(kInfinitivesWithoutObject));

// The verb of infinitive `infinitive` carries the infinitive of
// kInfinitivesWithoutObject that stands `at` places after the cursor, on
// its line.
bool CarriesAnInfinitiveWithoutObject(std::string_view infinitive, long at) {
  return host::InList(infinitive, kInfinitiveCarriers) && OnTheLine(at) &&
         host::InListLowered(zungen::PalabraEnLista(at), kInfinitivesWithoutObject);
}

Facts ReadFacts() {
  Facts f;
  const std::string pal = zungl.paldic(0);
  f.eslo = pal == "lo";
  f.pal3 = host::LCase(zungen::PalabraEnLista(3));
  f.part1 = TrPartSubsAdj(zungl.paldic(1), pal, zungl.paldic(2), 0).part;
  f.part2 = TrPart(zungl.paldic(2), 0).part;
  f.part3 = TrPart(zungen::Palabra(3), 0).part;
  f.part4 = TrPart(zungen::Palabra(4), 0).part;
  f.vb1 = IsVerb(zungl.paldic(1));
  f.prt1 = LastIsPerson(host::VB_PRT);
  f.vb1op1 = LastHasGroup2(host::VB_OP1);
  f.vb1op2 = LastHasGroup2(host::VB_OP2);
  f.vb1op0 = LastHasGroup2(host::VB_OP0);
  if (OnTheLine(2)) {
    f.vb2 = IsVerb(zungl.paldic(2));
    // The second verb's group speaks for the first's object only where the
    // first has none of its own, an auxiliary (lo ha comprado: l'ha
    // comprat): a verb whose group tells el or ho keeps its reading before
    // a word that reads as a verb too (lo hizo como quería: ho va fer com
    // volia, not the "como" of comer).
    if (!f.vb1 || f.vb1op0) {
      f.vb2op1 = LastHasGroup2(host::VB_OP1);
      f.vb2op2 = LastHasGroup2(host::VB_OP2);
      f.vb2op0 = LastHasGroup2(host::VB_OP0);
    }
  }
  // The words further on as written, in small letters as the dictionary
  // forms are (LO BIEN QUE CANTA).
  for (long k = 3; k <= 7; ++k) f.vb[k] = OnTheLine(k) && IsVerb(host::LCase(zungen::PalabraEnLista(k)));
  if (host::Right(pal, 2) == "lo") {
    // hacerlo: hacer; dígalo: diga, without the accent; the "selo" forms
    // go elsewhere, but a cut of four letters finds the verb of "melo".
    std::string raiz = host::Left(pal, static_cast<long>(pal.size()) - 2);
    bool vbraiz = IsVerb(raiz) || IsVerb(TrQuitaAcentos(raiz));
    if (!vbraiz) {
      if (pal.size() > 4) raiz = host::Left(pal, static_cast<long>(pal.size()) - 4);
      vbraiz = IsVerb(raiz) || IsVerb(TrQuitaAcentos(raiz));
    }
    // The five letters of "noslo" (decírnoslo: decír).
    if (const std::string_view group = TwoPronounGroup(pal); !vbraiz && group.size() > 4) {
      raiz = host::Left(pal, static_cast<long>(pal.size() - group.size()));
      vbraiz = IsVerb(raiz) || IsVerb(TrQuitaAcentos(raiz));
    }
    if (vbraiz) {
      f.vbraizop1 = LastHasGroup2(host::VB_OP1);
      f.vbraizop2 = LastHasGroup2(host::VB_OP2);
      f.vbraizop0 = LastHasGroup2(host::VB_OP0);
      f.raizinf = SpanishInfinitive(raiz);
      if (f.raizinf.empty()) f.raizinf = SpanishInfinitive(TrQuitaAcentos(raiz));
    }
    // haber before a participle carries the participle's object, whose
    // group tells el or ho (haberlo comprado: haver-lo comprat; habérmelo
    // dicho: haver-m'ho dit).
    if (f.raizinf == "haber" && f.prt1 == SI) {
      f.vbraizop1 = f.vb1op1;
      f.vbraizop2 = f.vb1op2;
      f.vbraizop0 = f.vb1op0;
    }
  }
  return f;
}

void SetRun(int fin, int words, std::string corr) {
  zungl.sustfrfin = fin;
  zungl.sustfrnumpals = words;
  zungl.sustfrcorr = std::move(corr);
}

// --- lo cual, lo que after a comma ---

// The Spanish subject pronouns, after which lo que is what the person does
// or wishes (me da igual, lo que tú quieras: el que tu vulguis).
constexpr std::string_view kSubjectPronouns[] = {"ella",  "ellas",   "ellos",    "nosotras", "nosotros", "tú",
                                                 "usted", "ustedes", "vosotras", "vosotros", "yo",       "él"};
static_assert(std::ranges::is_sorted(kSubjectPronouns));

// The words after lo que say what is chosen or wished, el que, and no
// comment on the clause before it: a subject pronoun or a verb in the
// subjunctive (come, lo que quieras: menja, el que vulguis).
bool WhatIsWished() {
  if (host::LineEndAfter(1)) return false;
  const std::string after = host::LCase(zungen::PalabraEnLista(2));
  if (host::InList(after, kSubjectPronouns)) return true;
  zungen::ByRef reading;
  if (TrEsVb(after, reading.a({"", 0, 0, 0, ""})) != SI) return false;
  const std::string persona(reading.Unpack<5>()[0].TextOr());
  return persona.starts_with("PRS") || persona.starts_with("PIS");
}

// , lo cual -> , la qual cosa; , lo que -> la qual cosa or el que, asked,
// but el que before what is wished.
bool LoCual(const Facts& f, Replacement& r) {
  if (!f.eslo) return NO;
  const std::string& next = zungl.paldic(1);
  if (next != "cual" && next != "que") return NO;
  const auto clause_mark = [](const std::string& w) { return w == "," || w == ";"; };
  const bool after_mark = (TrEsPrepVal(zungl.paldic(-1)) == SI && clause_mark(zungl.paldic(-2))) ||
                          clause_mark(zungl.paldic(-1));
  if (!after_mark) return NO;
  r.txorig = zungl.paltext(0) + " " + zungl.paltext(1);
  if (next == "cual") {
    SetRun(1, 2, "la qual cosa");
    return SI;
  }
  if (WhatIsWished()) {
    SetRun(1, 2, CasedLikeCurrent("el que"));
    return SI;
  }
  zungl.ls_alt.clear();
  zuncorr::CoAltDobleteSemantico(CasedLikeCurrent("la qual cosa"), "en referencia a una oración neutra");
  zuncorr::CoAltDobleteSemantico(CasedLikeCurrent("el que"), "en referencia a una palabra neutra");
  SetRun(1, 2, TrPidePal(CasedLikeCurrent("la qual cosa"), r.txorig));
  zungl.ls_alt.clear();
  return SI;
}

// --- lo + adjective + que + verb group ---

// The verb groups after "que": the weak pronouns that open it and its verb
// forms, longest first for each number of pronouns.
struct VerbGroup {
  int pronouns;
  int verbs;
};
constexpr VerbGroup kVerbGroups[] = {{0, 3}, {0, 1}, {1, 3}, {1, 2}, {1, 1}, {2, 3}, {2, 2}, {2, 1}};

// Adjectives that single out one thing and have no degree: lo último que
// ha borrado is the last thing (l'últim que ha esborrat), not how last it
// is; lo mismo que, lo mejor que likewise.
constexpr std::string_view kSingling[] = {"anterior", "mejor",   "mismo",   "peor",    "primero",
                                          "principal", "próximo", "segundo", "siguiente", "tercero",
                                          "último",   "único"};
static_assert(std::ranges::is_sorted(kSingling));

// The Spanish word `k` places on is a form of haber and the word after it a
// participle: the two are one compound tense (ha sido).
bool CompoundTenseAt(long k) {
  if (host::LineEndAfter(k)) return false;
  zungen::ByRef aux;
  if (TrEsVb(host::LCase(zungen::Palabra(k)), aux.a({"", 0, 0, 0, ""})) != SI || aux.Unpack<5>()[4].TextOr() != "haber")
    return false;
  zungen::ByRef participle;
  return TrEsVb(host::LCase(zungen::Palabra(k + 1)), participle.a({"", 0, 0, 0, ""})) == SI &&
         std::string(participle.Unpack<5>()[0].TextOr()).starts_with(host::VB_PRT);
}

// The Spanish word `k` places on is a form of ir, and a and an infinitive
// follow it: the three are one future (va a ser).
bool GoingToAt(long k) {
  if (host::LineEndAfter(k) || host::LineEndAfter(k + 1) || host::LCase(zungen::Palabra(k + 1)) != "a") return false;
  zungen::ByRef go;
  if (TrEsVb(host::LCase(zungen::Palabra(k)), go.a({"", 0, 0, 0, ""})) != SI || go.Unpack<5>()[4].TextOr() != "ir")
    return false;
  return TrEsVbInf(host::LCase(zungen::Palabra(k + 2))) == SI;
}

// lo difícil que es -> com es de difícil (the words after "com" are
// translated by the next steps).  lo mucho que before its verb group is how
// much, quant, with the verb left where it stands (me habló de lo mucho que
// había cambiado: em va parlar de quant havia canviat).  lo poco que is the
// little there is, el poc que, which the next steps write (con lo poco que
// tenía: amb el poc que tenia).
bool LoAdjectiveQue(const Facts& f, Replacement& r) {
  if (!f.eslo || zungl.paldic(1) == "poco") return NO;
  const bool much = zungl.paldic(1) == "mucho";
  if (!much && f.part1 != host::PART_ADJ && f.part1 != host::PART_ADV && f.prt1 != SI) return NO;
  if (host::InListLowered(zungl.paldic(1), kSingling)) return NO;
  if (zungl.paldic(2) != "que") return NO;
  for (const VerbGroup& g : kVerbGroups) {
    // A Spanish weak pronoun the dictionary reads as a pronoun of another
    // kind (me, te, se) opens a group of one verb form too, or of a compound
    // tense (lo difícil que me ha resultado: com m'ha resultat de difícil).
    const auto weak = [&](int k, int part) {
      return part == host::PART_PRFEBLE ||
             (g.verbs == 1 && host::InListLowered(zungen::Palabra(k), kSpanishWeakPronouns));
    };
    if (g.pronouns >= 1 && !weak(3, f.part3)) continue;
    if (g.pronouns == 2 && !weak(4, f.part4)) continue;
    const int first_verb = 3 + g.pronouns;
    bool verbs = SI;
    for (int k = first_verb; k < first_verb + g.verbs; ++k) verbs = verbs && f.vb[k];
    if (!verbs) continue;
    r.txorig = zungl.paltext(0);
    if (much) {
      SetRun(2, 3, "quant");
      return SI;
    }
    // A compound tense goes whole before de (lo difícil que me ha
    // resultado: com m'ha resultat de difícil; lo difícil que ha sido: com
    // ha estat de difícil), and so does a future with ir a (lo difícil que
    // va a ser: com serà de difícil).
    int last = first_verb + g.verbs - 1;
    if (CompoundTenseAt(last)) {
      ++last;
    } else if (GoingToAt(last)) {
      last += 2;  // lo difícil que va a ser: com serà de difícil
    }
    std::string corr = "com";
    for (int k = 3; k <= last; ++k) corr += " " + zungen::Palabra(k);
    r.txorig = zungl.paltext(0);
    SetRun(last, last + 1, corr + " de " + zungl.paltext(1));
    return SI;
  }
  return NO;
}

// --- lo alto, lo bajo: the top or the bottom part of a thing ---

// The Spanish adjectives of a part of a thing after the neuter lo, and the
// Catalan noun of that part, masculine as the Spanish adjective is, so that
// a predicate the Spanish wrote for it agrees as written.
struct PartOfAThing {
  std::string_view adjective, part;
};
constexpr PartOfAThing kPartsOfAThing[] = {{"alto", "el capdamunt"}, {"bajo", "el capdavall"}};
static_assert(std::ranges::is_sorted(kPartsOfAThing, {}, &PartOfAThing::adjective));
// How many words after de the verb whose subject the part is may stand.
constexpr long kPartSubjectReach = 6;
// The words that end the clause of the part before its verb.
constexpr std::string_view kPartClauseEnds[] = {"!", ",", ".", ":", ";", "?", "y"};
static_assert(std::ranges::is_sorted(kPartClauseEnds));

// lo alto, lo bajo and de before the thing they are a part of, and a verb
// of the clause after it, whose subject the part is: the phrase of that
// part (lo bajo del armario está lleno de polvo: el capdavall de l'armari
// està ple de pols; lo alto de la torre se ve desde aquí: el capdamunt de
// la torre es veu des d'aquí), no pronoun and first person of bajar (lo
// bajo del armario y lo pongo en la mesa: l'abaixo de l'armari).
bool LoPartOfAThing(const Facts& f, Replacement& r) {
  if (!f.eslo || host::LineEndAfter(0) || host::LineEndAfter(1)) return NO;
  const PartOfAThing* part = FindSorted(kPartsOfAThing, zungl.paldic(1), &PartOfAThing::adjective);
  if (part == nullptr || (zungl.paldic(2) != "de" && zungl.paldic(2) != "del")) return NO;
  for (long k = 3; k <= 2 + kPartSubjectReach && !host::LineEndAfter(k - 1); ++k) {
    const std::string word = host::LCase(zungen::Palabra(k));
    if (word.empty() || host::InList(word, kPartClauseEnds)) return NO;
    if (IsVerb(word)) {
      r.txorig = zungl.paltext(0);
      SetRun(1, 2, std::string(part->part));
      return SI;
    }
  }
  return NO;
}

// --- lo corriente: what is usual ---

// The Spanish adjectives of what is usual after the neuter lo whose Catalan
// masculine after el reads as a noun (el corrent, the flow), and the phrase
// that keeps them the adjective.
constexpr PartOfAThing kUsualAdjectives[] = {{"corriente", "el més corrent"}};
static_assert(std::ranges::is_sorted(kUsualAdjectives, {}, &PartOfAThing::adjective));

// lo before such an adjective: the phrase of its degree (lo corriente es
// llegar tarde: el més corrent és arribar tard, not el corrent).
bool LoUsualAdjective(const Facts& f, Replacement& r) {
  if (!f.eslo || host::LineEndAfter(0)) return NO;
  const PartOfAThing* usual = FindSorted(kUsualAdjectives, zungl.paldic(1), &PartOfAThing::adjective);
  if (usual == nullptr) return NO;
  r.txorig = zungl.paltext(0);
  SetRun(1, 2, std::string(usual->part));
  return SI;
}

// --- lo + participle ---

// The verb after "lo" written in Catalan by dictionary translation, with the
// cursor on it; `undo` puts the word list back as it was, the cursor on "lo".
struct TranslatedVerb {
  std::string written;        // the Spanish text
  std::size_t words = 0;      // the list's length before
  std::string infinitive;     // of the Catalan verb; "" when it is none
};

TranslatedVerb TranslateNextVerb() {
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  TranslatedVerb v{zungl.paltext(0), host::lspals.colTx.size(), ""};
  late.TradMec(host::VBMissingArgument, true);
  zungen::DamePalabra(0);
  // A translation of several words leaves "lo" elsewhere: not taken.
  if (host::lspals.colTx.size() != v.words) return v;
  zungen::ByRef cell;
  if (TrEsVbVal(zungl.paltext(0), cell.a({"", 0, 0, 0, ""})) == SI) v.infinitive = cell.Unpack<5>()[4].TextOr();
  return v;
}

void Undo(const TranslatedVerb& v) {
  for (std::size_t added = host::lspals.colTx.size() - v.words; added > 0; --added) {
    zungen::DamePalabra(-1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
  }
  zungen::ModificaPalabra(v.written, host::MODO_MODIFICAR);
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
}

// The Catalan verb in the person `code`, in the letter case of the verb.
std::string Conjugated(const std::string& infinitive, std::string_view code) {
  return CasedLikeCurrent(TrDamePersVb(infinitive, code));
}

// The case ends with the translated verb of `v` conjugated as `form`,
// replacing "lo" and the `words` - 1 words after it: "el que" + the form.
bool LoElQue(const TranslatedVerb& v, const std::string& form, int words, Replacement& r) {
  if (form.empty()) {
    // No form to write: the verb would be lost.
    Undo(v);
    r.given_up = SI;
    return SI;
  }
  const std::string el_que = CasedLikeCurrent("el que ");
  zungen::DamePalabra(-1);
  r.txorig = zungl.paltext(0);
  for (int k = 1; k < words; ++k) r.txorig += " " + zungl.paltext(k);
  SetRun(words - 1, words, el_que + form);
  late.Tr3ALista("que");
  return SI;
}

// lo dispuesto en el artículo -> el que disposa l'article (p1 participles);
// lo dicho, ... -> allò que s'ha dicho, ...; lo dicho -> el que diu.
bool LoParticiple(const Facts& f, Replacement& r) {
  if (!f.eslo) return NO;
  const std::string& pal3 = f.pal3;
  if (zungl.paldic(2) == "en" && TrVerSiEnTablaRegles(zungl.paldic(1), "p1") &&
      (pal3 == "el" || pal3 == "la" || pal3 == "los" || pal3 == "las")) {
    const TranslatedVerb v = TranslateNextVerb();
    if (v.infinitive.empty()) {
      Undo(v);
      r.given_up = SI;
      return SI;
    }
    const bool plural = pal3 == "los" || pal3 == "las";
    const std::string code = std::string(plural ? "PRI6" : "PRI3") + (zungl.optincoac ? "&" : "");
    return LoElQue(v, Conjugated(v.infinitive, code), 3, r);
  }
  if (f.prt1 != SI) return NO;
  if (zungl.paldic(2) == "," || !OnTheLine(2) || f.part2 == host::PART_PREP || f.vb2 ||
      (f.vb[3] && ((f.part2 & 255) == host::PART_PRON || f.part2 == host::PART_ADV))) {
    r.txorig = zungl.paltext(0);
    SetRun(0, 1, CasedLikeCurrent("allò que s'ha"));
    late.Tr3ALista("allò");
    return SI;
  }
  const TranslatedVerb v = TranslateNextVerb();
  if (v.infinitive.empty()) {
    Undo(v);
    r.given_up = SI;
    return SI;
  }
  std::string form = Conjugated(v.infinitive, zungl.optincoac ? "PRI3&" : "PRI3");
  if (form.empty()) form = Conjugated(v.infinitive, zungl.optincoac ? "PRI3" : "PRI3&");
  return LoElQue(v, form, 2, r);
}

// --- lo as an object pronoun ---

// The pronoun part without its final pronoun, ready for another: "-" of
// "-lo", "" of "'l", "-me-" of "-me'l", "-nos-" of "-nos-el".
std::string PronounPrefix(const std::string& pr) {
  if (pr.size() < 2) return std::string();
  std::string prefix = host::Left(pr, static_cast<long>(pr.size()) - 2);
  if (!prefix.empty() && !prefix.ends_with('-') && !prefix.ends_with('\'')) prefix += '-';
  return prefix;
}

// A translated verb with an attached pronoun cut before its last pronoun:
// the verb part and what precedes that pronoun ("fer" and "-" of "fer-lo",
// "compra" and "" of "compra'l").  `prefix` is what a text that cannot be cut
// keeps as its pronoun part.
struct EncliticSplit {
  std::string vb, prefix;
};
// The weak pronouns elided onto a verb form ending in a vowel (envia'ns,
// porta'm) that may come before a second one joined with a hyphen.
constexpr std::string_view kElidedFirstPronouns[] = {"'l", "'ls", "'m", "'n", "'ns", "'s", "'t"};
static_assert(std::ranges::is_sorted(kElidedFirstPronouns));

EncliticSplit SplitEnclitic(const std::string& text, const std::string& prefix) {
  VerbAndPronoun split = TrDameVbPrPost(text, text, prefix);
  // The split is made at the hyphen, so an elided first pronoun stays on the
  // verb part (enviï'ns and -el of enviï'ns-el): it goes with the pronoun
  // part, whose group is shaped after the bare verb form ('ns-el, not the
  // -lo a consonant would ask for).
  if (const std::size_t at = split.vb.rfind('\'');
      at != std::string::npos && at > 0 && !split.pr.empty() &&
      host::InListLowered(split.vb.substr(at), kElidedFirstPronouns)) {
    split.pr = split.vb.substr(at) + split.pr;
    split.vb.resize(at);
  }
  return {split.vb, PronounPrefix(split.pr)};
}

// The verb part with `pronoun` after the prefix, in its shape after the verb
// when `shaped` (fer-lo, menja'l).
std::string WithPronoun(const EncliticSplit& s, std::string_view pronoun, bool shaped) {
  const std::string group = s.prefix + std::string(pronoun);
  return s.vb + (shaped ? zuncorr::PonPronCorr(group, "p", s.vb) : group);
}

// hacerlo -> fer-ho, cómpralo -> compra'l: the word translated, then its
// pronoun replaced.
void EncliticByOption(std::string_view pronoun, bool shaped, Replacement& r) {
  const std::string source = zungl.paltext(0);
  late.TradMec(host::VBMissingArgument, true);
  zungen::DamePalabra(0);
  const std::string text = CasedLikeCurrent(host::LCase(zungl.paltext(0)));
  r.txorig = zungl.paltext(0);
  const EncliticSplit split = SplitEnclitic(text, "");
  // A word the dictionaries could not translate leaves no verb to lean on
  // (Hacerlo read as a name, left as written): it is handed on as written
  // rather than turned into a bare pronoun or given a second one.  A verb
  // whose own rule made the Spanish object its dative keeps it (llámalo
  // mañana: truca-li demà, trucar taking the person as one).
  if (host::Trim(split.vb).empty() || host::EqualIgnoringCase(zungl.paltext(0), source) ||
      host::LCase(text).ends_with("-li")) {
    r.given_up = SI;
    return;
  }
  SetRun(0, 1, WithPronoun(split, pronoun, shaped));
}

constexpr std::string_view kNeuter = "con un referente neutro";
constexpr std::string_view kMasculine = "con un referente masculino";
constexpr std::string_view kFeminine = "con un referente femenino";

// The Catalan dashes that open a line of dialogue.
constexpr std::string_view kDialogueDashes[] = {"-", "–", "—"};

// The line after the word at `last`, the last word of its line in the word
// list, answers that line or goes on with its dialogue: that line ends with
// a question mark, or the next opens with a dash.
bool AnswersTheLineBefore(long last) {
  const auto& words = host::lspals.colTx;
  if (last < 0 || last + 1 >= static_cast<long>(words.size())) return false;
  const std::string& end = words[static_cast<std::size_t>(last)].paltext;
  const std::string& opening = words[static_cast<std::size_t>(last + 1)].paltext;
  return end == "?" || std::ranges::find(kDialogueDashes, std::string_view(opening)) != std::end(kDialogueDashes);
}

// The marks that set a word apart from the clause around it: a comma, a
// semicolon, a dash of dialogue or the end of a sentence.
bool SetApartMark(std::string_view word) {
  return word == "," || word == ";" || std::ranges::binary_search(kSentenceEnds, word) ||
         std::ranges::find(kDialogueDashes, word) != std::end(kDialogueDashes);
}

// The Catalan word is a count: a numeral or a figure (tres, 20).
bool CatalanCount(const std::string& word) {
  return !word.empty() && (host::IsNumeric(word) || TrPartVal(word, 0).part == host::PART_DETQUAN);
}

// The Catalan articles written as words of their own, sorted.
constexpr std::string_view kCatalanArticles[] = {"el", "els", "l'", "la", "les"};
static_assert(std::ranges::is_sorted(kCatalanArticles));

// The Catalan prepositions that a noun of the manner or the means of the
// doing follows with no article (amb lletra clara, a mà, sense pressa).
constexpr std::string_view kBeforeABareNoun[] = {"a", "amb", "en", "per", "sense"};
static_assert(std::ranges::is_sorted(kBeforeABareNoun));
// The Catalan prepositions and contractions that open a complement of
// place, time, company or purpose (a l'hotel, al despatx, per al viatge,
// amb els nens): the noun there is no object that "lo" takes up.
constexpr std::string_view kPrepositionsOfAComplement[] = {"a",    "al",  "als", "amb", "contra", "des",
                                                           "en",   "entre", "fins", "pel", "pels",  "per",
                                                           "sense", "sobre", "sota"};
static_assert(std::ranges::is_sorted(kPrepositionsOfAComplement));
// The Catalan words that may stand between such a preposition and its noun:
// the articles, the indefinite ones, the demonstratives and the possessives
// (al meu despatx, a la seva casa).
constexpr std::string_view kNounDeterminers[] = {
    "aquell", "aquella", "aquest", "aquesta", "el",    "els",    "la",    "les",    "meu",    "meva",
    "nostra", "nostre",  "seu",    "seva",    "teu",   "teva",   "un",    "una",    "vostra", "vostre"};
static_assert(std::ranges::is_sorted(kNounDeterminers));
// How many of them may stand there.
constexpr long kNounDeterminersReach = 2;
// The Catalan nouns of a time, which with their article say when something
// is done (tinc el dia lliure, tot el matí, el dissabte), no thing that "lo"
// takes up.
constexpr std::string_view kNounsOfTime[] = {
    "any",    "dia",   "dijous", "dilluns", "dimarts", "dimecres", "dissabte",  "diumenge", "divendres",
    "estiu",  "hivern", "matí",  "mes",     "migdia",  "moment",   "nit",       "primavera", "setmana",
    "tarda",  "tardor", "vespre"};
static_assert(std::ranges::is_sorted(kNounsOfTime));

// The noun at `at` in the word list, `elided` when an article is elided onto
// it, follows a preposition of kPrepositionsOfAComplement, its determiners
// between or not.
bool GovernedByAPreposition(long at, bool elided) {
  const auto& words = host::lspals.colTx;
  long k = at - 1;
  if (!elided)
    for (long passed = 0; k > 0 && passed < kNounDeterminersReach &&
                          host::InListLowered(words[static_cast<std::size_t>(k)].paltext, kNounDeterminers);
         ++passed)
      --k;
  return k >= 0 && host::InListLowered(words[static_cast<std::size_t>(k)].paltext, kPrepositionsOfAComplement);
}

// How many words back the noun that "lo" may stand for is sought, and how
// many a noun of a person in the sentence before.
constexpr long kReferentReach = 12;
constexpr long kPersonReach = 24;

// The nearest noun before the word `from` places from the cursor, in the
// same sentence and line or, when that sentence has none before it, in the
// sentence before on the line, is a masculine singular: "lo" of a verb of
// either reading is more likely to stand for it than for a clause (si no
// comprende este parámetro, no lo necesita: no el necessita; he visto a tu
// hermano. Lo vi en el parque: el vaig veure al parc).  A noun after "de" is
// the complement of the noun before it, which is the one sought (el archivo
// de configuración lo emplean: el fitxer... l'empren).  Where that noun is
// none, a masculine singular noun of a person anywhere in the sentence
// before on the line is the one spoken of (¿Has visto a mi hermano? —No,
// hace rato que no lo veo: no el veig).  The line before is another
// message, but for a question and its answer and for the dialogue line
// before one that opens with a dash (¿Has visto a mi hermano?, then —No,
// hace rato que no lo veo on the next line): the sentence before may be
// sought there.  The words there are already Catalan.
bool MasculineNounBefore(long from) {
  const auto& words = host::lspals.colTx;
  const long start = host::lspals.ipa + from;
  bool sentence_before = false;
  bool noun_seen = false;  // the nearest noun, which was none of a masculine singular
  bool line_before = false;  // the line before is being read
  long end_at = -1;        // where the last sentence end was met
  for (long at = start; at >= 0 && at > start - kPersonReach; --at) {
    const zunfr::infopal& record = words[static_cast<std::size_t>(at)];
    if (host::LineEndAfter(at - host::lspals.ipa)) {
      if (line_before || !AnswersTheLineBefore(at)) return false;
      line_before = true;
    }
    const std::string word = host::LCase(record.paltext);
    if (std::ranges::binary_search(kSentenceEnds, std::string_view(word))) {
      // Marks side by side end one sentence (¿Has visto a mi hermano? —No).
      if (sentence_before && at != end_at - 1) return false;
      sentence_before = true;
      end_at = at;
      continue;
    }
    const bool near = at > start - kReferentReach;
    if (!near && !sentence_before) return false;
    const std::string before = at > 0 ? host::LCase(words[static_cast<std::size_t>(at - 1)].paltext) : "";
    const std::string after = host::LCase(words[static_cast<std::size_t>(at + 1)].paltext);
    // A word that is a noun and an adjective is read by its neighbours
    // (un informe: the noun), an article elided onto it as the word before
    // (l'imprès: el imprès).
    const bool elided = word.starts_with("l'");
    const PartFlexio reading =
        elided ? TrPartValSubsAdj(word.substr(2), "el", after, 0) : TrPartValSubsAdj(word, before, after, 0);
    if (LowClass(reading) != host::PART_SUBS) continue;
    // A noun after de is the complement of the noun before it, but for the
    // object of a verb that governs de (et recordes del llibre que et vaig
    // prestar? El necessito).
    if ((before == "de" || before == "del" || before == "dels") &&
        !(at > 1 && IsCatalanVerbForm(host::LCase(words[static_cast<std::size_t>(at - 2)].paltext))))
      continue;
    // A noun set apart by marks on both sides is a word said on its own,
    // as the thanks of an answer (—No, gràcies, ja me l'he pres), and no
    // thing named.
    if (SetApartMark(before) && SetApartMark(after)) continue;
    // The noun right before the que that opens lo's clause is that
    // relative's subject, not what lo stands for: the noun before it is
    // sought (guarda el paquete para los vecinos que lo necesiten: que el
    // necessitin).
    if (after == "que" && at + 1 == start) continue;
    // A participle after haver is no noun, whatever noun the Catalan word
    // spells too (los niños se han resfriado: s'han constipat, the cold);
    // a weak pronoun may be elided onto haver.
    if (const std::size_t apostrophe = before.rfind('\'');
        CatalanInfinitive(apostrophe == std::string::npos ? before : before.substr(apostrophe + 1)) == "haver")
      continue;
    // de and an article of their own before it (el comandament de la tele),
    // or a count (un sofà de tres places)
    const std::string two_before = at > 1 ? host::LCase(words[static_cast<std::size_t>(at - 2)].paltext) : "";
    if (two_before == "de" && (host::InList(before, kCatalanArticles) || CatalanCount(before))) continue;
    // A noun of a time says when, no thing named (demà tinc el dia lliure. Si
    // ho necessites); the noun before it is sought.
    if (host::InList(elided ? word.substr(2) : word, kNounsOfTime)) continue;
    // One after a preposition says where or with whom: the nearest noun, but
    // no thing "lo" takes up (quan arribis a l'hotel, truca'm si ho
    // necessites); a person after a is the object of the verb before (pots
    // trucar al tècnic si el necessites).
    const bool masculine = reading.flexio == host::FLX_MSIN &&
                           (reading.part == host::PART_SUBSPERS || !GovernedByAPreposition(at, elided));
    // A noun of another gender or number right after such a preposition
    // says how the thing was done, and no thing named: the object before it
    // is sought (Rellene el formulario con letra clara y entréguelo: lliuri'l).
    if (!masculine && host::InList(before, kBeforeABareNoun)) continue;
    if (near && !noun_seen) {
      if (masculine) return true;
      noun_seen = true;
      continue;
    }
    if (sentence_before && masculine && reading.part == host::PART_SUBSPERS) return true;
  }
  return false;
}

// The Spanish words a noun after is the complement of the noun before it.
constexpr std::string_view kComplementOpeners[] = {"de", "del"};
static_assert(std::ranges::is_sorted(kComplementOpeners));
// The Spanish feminine singular determiners, which make a noun of both
// genders the feminine one (la batería: the battery, not el batería, the
// drummer), no referent of lo.
constexpr std::string_view kFeminineSingularDeterminers[] = {"aquella", "esa", "esta", "la", "una"};
static_assert(std::ranges::is_sorted(kFeminineSingularDeterminers));
// The Spanish forms of ser before a noun phrase that says what the subject
// is: the noun is a predicate, no thing named that lo takes up (un animal
// no es un juguete y hay que sacarlo: cal treure'l, of the animal).
constexpr std::string_view kFormsOfSer[] = {"era",  "eran", "eres", "es",   "fue", "fueron", "sea",
                                            "sean", "ser",  "será", "serán", "sería", "son", "soy"};
static_assert(std::ranges::is_sorted(kFormsOfSer));
// The Spanish adverbs that stand between a subject and its ser.
constexpr std::string_view kBeforeSer[] = {"no", "nunca", "ya"};
static_assert(std::ranges::is_sorted(kBeforeSer));

// The Spanish word `at` places from the cursor is a form of ser after a
// noun, its subject, with no or another such adverb between (un animal no
// es): the noun phrase after it is that subject's predicate.  Without a
// subject named (es un juguete y hay que cuidarlo) the predicate names the
// thing itself.
bool PredicateOfANounSubject(long at) {
  if (host::LineEndAfter(at) || !host::InListLowered(zungen::PalabraOri(at), kFormsOfSer)) return false;
  long subject = at - 1;
  while (subject > at - 3 && !host::LineEndAfter(subject) &&
         host::InListLowered(zungen::PalabraOri(subject), kBeforeSer))
    --subject;
  if (host::LineEndAfter(subject)) return false;
  const int part = LowClass(TrPart(host::LCase(zungen::PalabraOri(subject)), 0));
  return part == host::PART_SUBS || part == host::PART_SUBSADJ;  // animal, a noun and an adjective
}

// The Spanish words of thanks, which por after them joins to what one is
// thanked for.
constexpr std::string_view kThanks[] = {"gracias"};
static_assert(std::ranges::is_sorted(kThanks));

}  // namespace

bool ReferentFeminineInCatalan(bool outside_a_complement) {
  return WalkBackOverSource(-1, kReferentReach, [&](long k, const std::string& source) -> std::optional<bool> {
    const PartFlexio spanish = TrPart(source, 0);
    if (LowClass(spanish) != host::PART_SUBS) return std::nullopt;
    // The Spanish word before, past a word the translation added (su: la
    // seva, the source word on the article).
    long at = k - 1;
    std::string before = host::LCase(zungen::PalabraOri(at));
    if (before.empty() && !host::LineEndAfter(at)) before = host::LCase(zungen::PalabraOri(--at));
    if (host::InList(before, kComplementOpeners)) return std::nullopt;
    // A possessive the translation wrote with its article after a
    // preposition keeps no Spanish word (por su pedido: per la seva comanda).
    const bool written_determiner =
        before.empty() && !host::LineEndAfter(k - 1) && host::InListLowered(zungen::Palabra(k - 1), kNounDeterminers);
    // Without an article, a determiner or a possessive before it the word
    // is no noun of a thing named (ha sido enviado: the participle).
    if (const int part = LowClass(TrPart(before, 0)); part != host::PART_ART && part != host::PART_DET &&
                                                      !host::InList(before, kSpanishPossessives) && !written_determiner)
      return std::nullopt;
    if (PredicateOfANounSubject(at - 1)) return std::nullopt;
    if (spanish.flexio != host::FLX_MSIN || host::InList(before, kFeminineSingularDeterminers)) return false;
    if (outside_a_complement) {
      // The Spanish word before the determiner, past a word the
      // translation added (con su: amb la seva).
      long governing_at = at - 1;
      std::string governing = host::LineEndAfter(at - 1) ? std::string() : host::LCase(zungen::PalabraOri(at - 1));
      if (governing.empty() && !host::LineEndAfter(at - 2)) governing = host::LCase(zungen::PalabraOri(--governing_at));
      // What one is thanked for is the matter the next words take up
      // (gracias por su pedido. Lo tendrá preparado mañana: la seva comanda.
      // La tindrà preparada demà).
      const bool thanked_for = governing == "por" && !host::LineEndAfter(governing_at - 1) &&
                               host::InListLowered(zungen::PalabraOri(governing_at - 1), kThanks);
      if (LowClass(TrPart(governing, 0)) == host::PART_PREP && !thanked_for) return false;
    }
    const PartFlexio catalan = TrPartVal(host::LCase(k >= -2 ? zungl.paltext(k) : zungen::Palabra(k)), 0);
    return LowClass(catalan) == host::PART_SUBS && catalan.flexio == host::FLX_FSIN;
  });
}

namespace {

// The pronoun of "lo" standing for a thing: el, or la after the noun of
// ReferentFeminineInCatalan.
std::string_view ThingPronoun() { return ReferentFeminineInCatalan() ? "la" : "el"; }

// The Spanish verbs whose "lo" is mostly a matter (lo acepto: ho accepto)
// but may be a thing offered or asked for, received or refused: after a
// clause that ends on its object noun, "lo" stands for that noun (si el
// sistema le pide permiso, acéptelo: accepti'l).
constexpr std::string_view kVerbsOfAThingOffered[] = {"aceptar", "admitir", "agradecer", "confirmar", "dar",
                                                      "exigir",  "ignorar", "merecer",   "pedir",     "permitir"};
static_assert(std::ranges::is_sorted(kVerbsOfAThingOffered));
// Those of them whose "lo" is a thing received, which the state it comes in
// may make one refuse.
constexpr std::string_view kVerbsOfAThingReceived[] = {"aceptar", "admitir"};
static_assert(std::ranges::is_sorted(kVerbsOfAThingReceived));

// The adverbs that may stand between a word and the weak pronoun after it
// (esto ya lo configura, eso tampoco lo hace, pero no lo aceptó).
constexpr std::string_view kAdverbsBeforeLo[] = {"no", "nunca", "siempre", "también", "tampoco", "ya"};
static_assert(std::ranges::is_sorted(kAdverbsBeforeLo));
// How many such adverbs may stand between them.
constexpr long kAdverbsReach = 2;

// The Spanish words that join the clause of "lo" to the one before it
// (pidió un café, pero no lo aceptó; guarde el recibo: se lo pedirán), and
// the adverbs of time that with de open an infinitive clause after the noun
// of the one before (lea un contrato antes de aceptarlo).
constexpr std::string_view kLinksBeforeLo[] = {",", ":", ";", "pero", "y"};
static_assert(std::ranges::is_sorted(kLinksBeforeLo));
constexpr std::string_view kTimesBeforeAnInfinitive[] = {"antes", "después"};
static_assert(std::ranges::is_sorted(kTimesBeforeAnInfinitive));
// The Spanish verbs that carry the infinitive with "lo" joined, with que
// between them or not, passed over on the way back to the clause before
// (perdí el carné y tuve que pedirlo: demanar-lo).
constexpr std::string_view kCarriersBeforeQue[] = {"haber", "tener"};
constexpr std::string_view kCarriersOfAnInfinitive[] = {"deber", "necesitar", "poder", "querer"};
static_assert(std::ranges::is_sorted(kCarriersBeforeQue) && std::ranges::is_sorted(kCarriersOfAnInfinitive));

// The code of the masculine singular participle.
constexpr std::string_view kMasculineParticiple = "PART1";

// Where the clause before the cursor's ends, counted from the cursor: the
// words back from the word `from` places from it (-1, or -2 past the "se"
// of se lo) are sin, antes de or después de (before an infinitive with
// "lo" joined), or, past a verb of kCarriersOfAnInfinitive or one of
// kCarriersBeforeQue and que and the auxiliary of their past, the adverbs of kAdverbsBeforeLo, if any, after
// a comma, a colon, a semicolon, pero or y.  0 where none stands there.
long EndOfTheClauseBefore(long from) {
  const auto source = [](long k) {
    return host::LineEndAfter(k) ? std::string() : host::LCase(zungen::PalabraOri(k));
  };
  long k = from;
  if (source(k) == "sin") return k - 1;
  if (source(k) == "de" && host::InList(source(k - 1), kTimesBeforeAnInfinitive)) return k - 2;
  if (source(k) == "que" && host::InList(SpanishInfinitive(source(k - 1)), kCarriersBeforeQue)) {
    k -= 2;
  } else if (host::InList(SpanishInfinitive(source(k)), kCarriersOfAnInfinitive)) {
    --k;
  }
  // the auxiliary of the periphrastic past the translation put before it
  // (tuve que: vaig haver de)
  if (source(k).empty() && !host::LineEndAfter(k) &&
      host::InListLowered(zungen::PalabraEnLista(k), zuncorr::kPastAuxiliaries))
    --k;
  while (k > from - kAdverbsReach && host::InList(source(k), kAdverbsBeforeLo)) --k;
  if (!host::InList(source(k), kLinksBeforeLo)) return 0;
  if (source(k) != "," && source(k - 1) == ",") --k;
  return k - 1;
}

// The clause before the cursor's ends on a masculine singular noun that is
// the object of its verb: the verb, or an article or a determiner after it,
// stands just before the noun, an adverb of the verb between or not (si el
// sistema le pide permiso, acéptelo; si le ofrecen un descuento, lo acepta;
// lea bien un contrato antes de aceptarlo); or on the participle or the
// adjective, masculine singular, that its verb other than ser says of its
// subject, such a noun with its article, where `infinitive`, the verb of
// "lo", takes a thing received (si el paquete llega dañado, no lo acepte; si
// el usuario está conectado, no lo permita: no ho permeti).  `from` is
// passed on to EndOfTheClauseBefore.  The words there are already Catalan.
bool ObjectNounEndsTheClauseBefore(std::string_view infinitive, long from = -1) {
  const long end = EndOfTheClauseBefore(from);
  if (end == 0) return false;
  const auto word = [](long k) {
    return host::LineEndAfter(k) ? std::string() : host::LCase(zungen::PalabraEnLista(k));
  };
  const auto masculine_noun = [](const std::string& noun, const std::string& before, const std::string& after) {
    const PartFlexio reading = TrPartValSubsAdj(noun, before, after, 0);
    return LowClass(reading) == host::PART_SUBS && reading.flexio == host::FLX_MSIN;
  };
  // A finite verb or a participle, or the infinitive of the periphrastic
  // past (va demanar un cafè) at `k`.
  const auto finite = [&](long k) {
    const std::string verb = word(k);
    if (verb.empty()) return false;
    if (host::InList(word(k - 1), zuncorr::kPastAuxiliaries))
      return TrVerTipoVbVal(verb, 0, host::VB_INF, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI;
    return TrVerTipoVbVal(verb, 0, host::VB_INF, host::VB_GER, "", NO, 0, 0, host::TIPOVB_NORMAL) == SI;
  };
  // el paquet arriba danyat: the state of the subject
  const PartFlexio state = TrPartVal(word(end), 0);
  const bool masculine_state =
      ((LowClass(state) == host::PART_ADJ || LowClass(state) == host::PART_SUBSADJ) &&
       state.flexio == host::FLX_MSIN) ||
      TrVerTipoVbVal(word(end), 0, kMasculineParticiple, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI;
  // ser says a judgement, which "lo" takes up (si el resultado es correcto,
  // confírmelo: confirmi-ho)
  const auto judged = [&] { return SpanishInfinitive(host::LCase(zungen::PalabraOri(end - 1))) == "ser"; };
  if (host::InList(infinitive, kVerbsOfAThingReceived) && masculine_state && finite(end - 1) && !judged()) {
    const std::string noun = word(end - 2);
    if (noun.starts_with("l'")) return masculine_noun(noun.substr(2), "el", word(end - 1));
    return LowClass(TrPartVal(word(end - 3), 0)) == host::PART_ART && masculine_noun(noun, word(end - 3), word(end - 1));
  }
  // The noun a complement with de follows is the head (desi el justificant
  // de pagament: justificant): the complement is passed over, its noun bare
  // (de pagament), with its article (de la botiga, del client, de l'any) or
  // elided onto it (d'accés).
  long head = end;
  if (word(head).starts_with("d'")) {
    --head;
  } else if (word(head - 1) == "de" || word(head - 1) == "del") {
    head -= 2;
  } else if (word(head - 1) == "l'" && word(head - 2) == "de") {
    head -= 3;
  } else if (word(head).starts_with("l'") && word(head - 1) == "de") {
    head -= 2;
  } else if (word(head - 2) == "de" && LowClass(TrPartVal(word(head - 1), 0)) == host::PART_ART) {
    head -= 3;
  }
  std::string noun = word(head);
  std::string before = word(head - 1);
  long at = head - 1;
  if (noun.starts_with("l'")) {  // demana l'accés: the article elided onto the noun
    noun = noun.substr(2);
    before = "el";
  } else if (before == "l'") {  // the elided article a word of its own
    before = "el";
    --at;
  } else if (const int part = LowClass(TrPartVal(before, 0)); part == host::PART_ART || part == host::PART_DET) {
    --at;  // ofereixen un descompte, donen el regal
  }
  if (noun.empty() || word(at).empty()) return false;
  if (!masculine_noun(noun, before, word(head + 1))) return false;
  // llegeixi bé un contracte: an adverb of the verb before its object
  if (at < head - 1 && LowClass(TrPartVal(word(at), 0)) == host::PART_ADV) --at;
  // A finite verb or a participle: after an infinitive the clause before
  // is an action, which "lo" takes up (si quiere cambiar el idioma,
  // acéptelo: accepti-ho).
  return finite(at);
}

// The Spanish verbs of noticing a state in someone or something (lo noté
// nervioso).
constexpr std::string_view kVerbsOfNoticing[] = {"notar", "percibir"};
static_assert(std::ranges::is_sorted(kVerbsOfNoticing));

// The Spanish verb after "lo", or the participle after a form of haber
// there, is one of kVerbsOfNoticing.
bool NoticingVerbAfterLo() {
  if (!OnTheLine(1)) return false;
  std::string verb = SpanishInfinitive(zungl.paldic(1));
  if (verb == "haber" && OnTheLine(2)) verb = SpanishInfinitive(host::LCase(zungen::PalabraEnLista(2)));
  return host::InList(verb, kVerbsOfNoticing);
}

// Spanish adjectives and participles of the state a thing is kept or
// served in, masculine singular: after a verb with "lo" they agree with it,
// which then stands for a thing, not for a clause (sírvalo frío: serveixi'l
// fred; déjelo abierto: deixi'l obert).  Adjectives of a judgement are left
// out: lo veo claro, lo tengo difícil speak of a clause (ho veig clar).
constexpr std::string_view kStatesOfAThing[] = {
    "abierto",   "apagado",      "caliente", "cerrado", "conectado", "congelado", "crudo",  "cubierto",
    "desconectado", "encendido", "frío",     "húmedo",  "limpio",    "lleno",     "mojado", "roto",
    "seco",      "sucio",        "tapado",   "templado", "vacío",
};
static_assert(std::ranges::is_sorted(kStatesOfAThing));
// The adjectives of the state a person is seen or found in, masculine
// singular: after a verb with "lo" they agree with it, which stands for
// him (nunca lo había visto tan triste: mai l'havia vist tan trist; lo noté
// nervioso: el vaig notar nerviós; lo dejé solo: el vaig deixar sol).
constexpr std::string_view kStatesOfAPerson[] = {
    "agotado", "alegre", "cansado", "contento", "enfadado", "enfermo", "feliz",
    "nervioso", "preocupado", "serio", "solo", "tranquilo", "triste",
};
static_assert(std::ranges::is_sorted(kStatesOfAPerson));
// The adverbs that may stand before such an adjective (sírvalo muy frío, lo
// vi tan triste, lo dejé demasiado caliente).
constexpr std::string_view kDegreeBeforeState[] = {"bastante", "bien", "demasiado", "muy", "más", "tan"};
static_assert(std::ranges::is_sorted(kDegreeBeforeState));

// The Spanish word `at` places from the cursor, or the one after it past an
// adverb of degree, is an adjective of the state of a thing.
bool StateOfAThingAt(long at) {
  if (host::LineEndAfter(at - 1)) return false;
  const auto state = [](std::string_view w) {
    return host::InList(w, kStatesOfAThing) || host::InList(w, kStatesOfAPerson);
  };
  std::string word = host::LCase(zungen::PalabraEnLista(at));
  // The participle of a compound tense stands between (lo había visto tan
  // triste); a participle of the list is the state itself (lo vi cansado:
  // el vaig veure cansat).
  if (!state(word) && IsVerb(word) && LastIsPerson(host::VB_PRT) && !host::LineEndAfter(at)) {
    ++at;
    word = host::LCase(zungen::PalabraEnLista(at));
  }
  if (host::InList(word, kDegreeBeforeState) && !host::LineEndAfter(at)) word = host::LCase(zungen::Palabra(at + 1));
  return state(word);
}

// The Spanish verbs of seeing a person or a thing, whose "lo" in a past
// stands for what was seen rather than for a clause (lo vi ayer en el
// mercado: el vaig veure ahir al mercat; lo he visto: l'he vist).  The
// present and the future are left open: ya lo veo, ya lo verás speak of a
// matter (ja ho veig, ja ho veuràs).
constexpr std::string_view kVerbsOfSeeing[] = {"ver"};
// The tenses of that past: the simple past and the imperfect, and the
// participle after haber.
constexpr std::string_view kTensesOfSeeing[] = {"PART", "PII", "PPS"};
static_assert(std::ranges::is_sorted(kTensesOfSeeing));
// The words after such a verb that judge a matter rather than describe
// what was seen (lo vi así, lo vi claro: ho vaig veure així); claro reads
// as an adverb there.
constexpr std::string_view kJudgingAdverbs[] = {"así", "bien", "claro", "mal"};
static_assert(std::ranges::is_sorted(kJudgingAdverbs));

// The Spanish word `at` places from the cursor, on its line, is an adjective
// or an adverb of kJudgingAdverbs, which judges a matter seen (lo vi claro:
// ho vaig veure clar).
bool JudgementAt(long at) {
  if (!OnTheLine(at)) return false;
  const std::string word = host::LCase(zungen::PalabraEnLista(at));
  if (host::InList(word, kJudgingAdverbs)) return true;
  const int part = TrPart(word, 0).part & 255;
  return part == host::PART_ADJ || part == host::PART_SUBSADJ;
}

// The Spanish verb after "lo", or the participle after a form of haber
// there, is a verb of seeing in one of kTensesOfSeeing, and no judgement
// follows it.
bool SeeingOutsideThePresent() {
  zungen::ByRef reading;
  const auto read = [&](long k, std::string& person, std::string& infinitive) {
    if (!OnTheLine(k) || TrEsVb(zungl.paldic(k), reading.a({"", 0, 0, 0, ""})) != SI) return false;
    const auto values = reading.Unpack<5>();
    person = host::UCase(values[0].TextOr());
    infinitive = values[4].TextOr();
    return true;
  };
  long at = 1;
  std::string person, infinitive;
  if (!read(at, person, infinitive)) return false;
  if (infinitive == "haber") {
    at = 2;
    if (!read(at, person, infinitive) || !person.starts_with(host::UCase(host::VB_PRT))) return false;
  }
  const bool past = std::ranges::any_of(kTensesOfSeeing, [&](std::string_view t) { return person.starts_with(t); });
  return host::InList(infinitive, kVerbsOfSeeing) && past && !JudgementAt(at + 1);
}

// How many words may stand between hace and the que before "no lo" (hace
// dos años que, hace mucho tiempo que).
constexpr long kSpanOfTimeReach = 3;

// "no lo" and a form of ver after hace and a span of time and que: what has
// not been seen for so long is a person or a thing, not a matter (hace años
// que no lo veo: fa anys que no el veig; hace mucho tiempo que no lo vemos).
bool NotSeenForATime() {
  if (!OnTheLine(1) || SpanishInfinitive(zungl.paldic(1)) != "ver" || JudgementAt(2)) return false;
  if (host::LCase(zungen::PalabraOri(-1)) != "no" || host::LCase(zungen::PalabraOri(-2)) != "que") return false;
  for (long k = -3; k >= -2 - kSpanOfTimeReach; --k) {
    if (host::LineEndAfter(k)) return false;
    if (host::LCase(zungen::PalabraOri(k)) == "hace") return k < -3;
  }
  return false;
}

// Spanish verbs of leaving, putting or fixing a thing somewhere: "lo" before
// the place it was left, put or fixed in is that thing (lo dejé en el coche:
// el vaig deixar al cotxe; déjalo sobre la mesa: deixa'l sobre la taula;
// fíjelo a la pared: fixi'l a la paret); without such a place it may be a
// matter (lo dejé para mañana: ho vaig deixar per a demà; lo dejé claro: ho
// vaig deixar clar).  The verbs of handling a thing whose lo is el anywhere
// (fijar, atornillar) are told by the verb groups' table too.
constexpr std::string_view kVerbsOfPlacing[] = {"apoyar", "atornillar", "clavar", "colocar", "dejar",  "esconder",
                                                "fijar",  "guardar",    "meter",  "olvidar", "perder", "poner"};
static_assert(std::ranges::is_sorted(kVerbsOfPlacing));
// The prepositions that open such a place before its article or
// demonstrative (en el coche, sobre la mesa, a la pared, contra el muro),
// and the adverbs that open it with de (debajo de la cama).  A bare noun
// after en is no place a thing is in (lo dejé en manos de su hermano), nor
// is al, mostly a time (lo dejé al final).
constexpr std::string_view kPlacePrepositions[] = {"a", "contra", "en", "sobre"};
constexpr std::string_view kPlaceAdverbs[] = {"debajo", "delante", "dentro", "detrás", "encima"};
constexpr std::string_view kPlaceDeterminers[] = {"aquel", "aquella", "el", "esa", "ese", "esta",
                                                  "este",  "la",      "las", "los", "un",  "una"};
static_assert(std::ranges::is_sorted(kPlacePrepositions) && std::ranges::is_sorted(kPlaceAdverbs) &&
              std::ranges::is_sorted(kPlaceDeterminers));

// A possessive opens such a place too (déjelo en su sitio: deixi'l al seu
// lloc), but for the hands a matter is left in (lo dejo en tus manos: ho
// deixo a les teves mans).
constexpr std::string_view kHandsAMatterIsLeftIn[] = {"mano", "manos"};
static_assert(std::ranges::is_sorted(kHandsAMatterIsLeftIn));

// The Spanish verb of infinitive `infinitive`, `at` places from the cursor,
// is a verb of kVerbsOfPlacing, and the place a thing is left or put in
// follows it on its line.  The words are read as the source writes them.
bool PlacedSomewhere(std::string_view infinitive, long at) {
  if (!host::InList(infinitive, kVerbsOfPlacing)) return false;
  // bien, how firmly or neatly, may stand before the place (fíjelo bien a la
  // pared: fixi'l bé a la paret).
  if (OnTheLine(at + 1) && host::LowersTo(zungen::PalabraOri(at + 1), "bien")) ++at;
  if (!OnTheLine(at + 2)) return false;
  const std::string first = host::LCase(zungen::PalabraOri(at + 1));
  const std::string second = host::LCase(zungen::PalabraOri(at + 2));
  if (host::InList(first, kPlacePrepositions) && host::InList(second, kSpanishPossessives))
    return !OnTheLine(at + 3) || !host::InListLowered(zungen::PalabraOri(at + 3), kHandsAMatterIsLeftIn);
  if (host::InList(first, kPlacePrepositions)) return host::InList(second, kPlaceDeterminers);
  return host::InList(first, kPlaceAdverbs) && (second == "de" || second == "del");
}

// The same of the verb after "lo", or of the participle after it when it is
// haber (lo he dejado en el coche).
bool PlacedSomewhereAfterLo() {
  if (!OnTheLine(1)) return false;
  long at = 1;
  std::string infinitive = SpanishInfinitive(host::LCase(zungen::PalabraOri(at)));
  if (infinitive == "haber" && OnTheLine(2)) infinitive = SpanishInfinitive(host::LCase(zungen::PalabraOri(++at)));
  return PlacedSomewhere(infinitive, at);
}

// How many words after the cursor's translate the same source word as it.
long WordsOfTheCurrentSourceWordAfter() {
  const auto& words = host::lspals.colTx;
  const auto at = static_cast<std::size_t>(host::lspals.ipa);
  std::size_t k = at + 1;
  while (k < words.size() && words[k].nordori == words[at].nordori) ++k;
  return static_cast<long>(k - at - 1);
}

// The source word `k` places from the cursor, in small letters, where it
// stands in the cursor's sentence on its line: "" for a word the
// translation added, nullopt past the start of the line, the sentence or
// the text.
std::optional<std::string> SourceInTheSentence(long k) {
  if (host::LineEndAfter(k)) return std::nullopt;
  std::string source = host::LCase(zungen::PalabraOri(k));
  if (source.empty()) {
    if (zungen::Palabra(k).empty()) return std::nullopt;  // the start of the text
    return source;
  }
  if (std::ranges::binary_search(kSentenceEnds, std::string_view(source))) return std::nullopt;
  return source;
}

// An earlier "lo" of the cursor's sentence, on its line within
// kReferentReach words, before its verb or joined to it, was written as the
// pronoun of a thing: the one at the cursor most likely stands for the same
// (antes de sacarlo, pínchalo: abans de treure'l, punxa'l); one written ho
// answers no.  lo before no verb is the article (lo mejor: el millor).
bool EarlierLoWasAThing() {
  for (long k = -1; k > -kReferentReach; --k) {
    const std::optional<std::string> word = SourceInTheSentence(k);
    if (!word) return false;
    const std::string& source = *word;
    if (source.empty()) continue;  // a word the translation added
    if (!source.ends_with("lo")) continue;
    if (source == "lo") {
      // The verb after it, past the auxiliary the translation added (lo
      // compré: el vaig comprar).
      long verb = k + 1;
      while (verb < 0 && zungen::PalabraOri(verb).empty()) ++verb;
      if (!IsVerb(host::LCase(zungen::PalabraOri(verb)))) continue;
    }
    const std::string catalan = host::LCase(zungen::Palabra(k));
    if (catalan == "ho" || catalan.ends_with("-ho") || catalan.ends_with("'ho")) return false;
    if (source == "lo") {
      if (catalan == "el" || catalan.starts_with("l'")) return true;
    } else if (catalan.ends_with("'l") || catalan.ends_with("-lo") || catalan.ends_with("-el")) {
      return true;
    }
  }
  return false;
}

// The Spanish verbs of a matter one talks over with someone, which take no
// thing for their object then: with "con" after the verb and its "lo", the
// "lo" is that matter, whatever noun stands before (vendió el piso sin
// consultarlo con nadie: sense consultar-ho amb ningú).  Not discutir or
// comentar, whose object may be the noun talked over (el plan, lo
// discutimos con él: el vam discutir).
constexpr std::string_view kVerbsOfAMatterTalkedOver[] = {"consultar", "hablar"};
static_assert(std::ranges::is_sorted(kVerbsOfAMatterTalkedOver));

// The verb of infinitive `infinitive`, with "lo", is one of
// kVerbsOfAMatterTalkedOver and "con" follows it on its line, `at` places
// from the cursor (lo consulté con mi padre: ho vaig consultar amb el meu
// pare).
bool MatterTalkedOverWithSomeone(std::string_view infinitive, long at = 1) {
  return host::InList(infinitive, kVerbsOfAMatterTalkedOver) && OnTheLine(at) &&
         host::EqualIgnoringCase(zungen::PalabraOri(at), "con");
}

// lo + a verb of either reading: "ho" + verb and "el" + verb for each
// translation of the verb, asked; "el" first after a masculine noun, before
// an adjective of the state of a thing, after a verb of seeing in a past or
// one not seen for a time, before the place a thing is left in or after a lo of a thing.
// A thing whose Catalan noun is feminine is "la", first (su pedido. Lo
// prepararemos hoy: la seva comanda. La prepararem avui), but for a noun a
// preposition governs, no object to take up (si tiene algún problema con
// su pedido, díganoslo y lo solucionaremos: ho solucionarem).
bool ProcliticAsked(Replacement& r) {
  const int lo_case = zungl.infcomplact.tipoletra;
  const bool seen = SeeingOutsideThePresent() || NotSeenForATime();
  const bool placed = PlacedSomewhereAfterLo();
  const bool earlier = EarlierLoWasAThing();
  const bool feminine = ReferentFeminineInCatalan(true);
  const std::string_view thing = feminine ? "la" : "el";
  const std::string_view thing_gloss = feminine ? kFeminine : kMasculine;
  const bool talked_over = OnTheLine(1) && MatterTalkedOverWithSomeone(SpanishInfinitive(zungl.paldic(1)), 2);
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  late.TradMec(true, true);
  TradMecAjustar("lo", -1);
  const bool thing_first =
      !talked_over && (feminine || seen || placed || earlier || MasculineNounBefore(-2) ||
                       StateOfAThingAt(1 + WordsOfTheCurrentSourceWordAfter()));
  // The translations of the verb and their glosses.  A rule of the verb
  // that wrote a reading of its own in words of their own, which none of
  // the dictionary's translations spells, has chosen the verb: its words
  // are the one translation (¿lo viste?, ver's past and vestir's present:
  // el vas veure?, not the present of veure).
  std::vector<std::pair<std::string, std::string>> verbs;
  for (long i = host::LBound(zungl.arralt, 1); i <= host::UBound(zungl.arralt, 1); ++i)
    verbs.emplace_back(zungl.arralt(i, 0), zungl.arralt(i, 1));
  if (const long words = WordsOfTheCurrentSourceWordAfter(); words > 0) {
    std::string written = zungen::Palabra(0);
    for (long k = 1; k <= words; ++k) written += " " + zungen::Palabra(k);
    if (std::ranges::none_of(verbs, [&](const auto& v) { return host::EqualIgnoringCase(v.first, written); }))
      verbs = {{written, ""}};
  }
  zungl.ls_alt.clear();
  for (const auto& [translation, gloss] : verbs) {
    const std::string verb = CasedLikeCurrent(translation);
    std::string with_thing = zuncorr::PonMayuscula(zuncorr::PonPronCorr(std::string(thing), "a", verb), lo_case);
    if (!with_thing.ends_with('\'')) with_thing += " ";
    const auto of_a_thing = [&] {
      zuncorr::CoAltDobleteSemantico(with_thing + verb, zuncorr::CoAltAclara(gloss, std::string(thing_gloss)));
    };
    if (thing_first) of_a_thing();
    zuncorr::CoAltDobleteSemantico(zuncorr::PonMayuscula("ho ", lo_case) + verb,
                                   zuncorr::CoAltAclara(gloss, std::string(kNeuter)));
    if (!thing_first) of_a_thing();
  }
  r.txorig = zungl.paltext(-1) + " " + zungl.paltext(0);
  const std::string chosen = TrPidePal(zungen::DamePalEnLista(zungl.ls_alt.at(0)), r.txorig);
  zungl.ls_alt.clear();
  // A rule of the verb may have written its translation already, in words
  // of their own (vimos: vam veure): the run takes them all, or the words
  // after the first would stay behind the phrase (ho vam veure veure).
  const int written = static_cast<int>(WordsOfTheCurrentSourceWordAfter());
  SetRun(written, 2 + written, chosen);
  if (host::Trim(chosen).empty()) {
    // No answer: "lo" goes on, untouched, to dictionary translation.
    zungl.sustfrcorr.clear();
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
  }
  return SI;
}

// A verb with "lo" attached of either reading: verb + "ho" and verb + "el"
// ("la" of a thing whose Catalan noun is feminine, first) for each
// translation, asked; "el" first after a masculine noun, before an
// adjective of the state of a thing or the place it is left in, before a
// second infinitive whose "lo" is a thing or after a lo of a thing, or when the verb of infinitive
// `infinitive` is one of seeing after "a", where one goes or comes to see
// someone or something (fui a verlo al hospital: vaig anar a veure'l).
// The Spanish words after a verb with "lo" attached that join to it a second
// infinitive taking up the same "lo" (verlo antes de comprarlo, probarlo y
// comprarlo); antes and después with de.
constexpr std::string_view kLinksToASecondInfinitive[] = {"antes", "después", "o", "sin", "y"};
static_assert(std::ranges::is_sorted(kLinksToASecondInfinitive));

// Such a second infinitive with "lo" attached follows the verb `verb`
// places after the cursor on its line, and its verb's "lo" is a thing
// (verlo antes de comprarlo: veure'l abans de comprar-lo; lo quiero ver
// antes de comprarlo: el vull veure).
bool ThingInfinitiveTakesItUp(long verb = 0) {
  if (!OnTheLine(verb + 2)) return false;
  const std::string link = host::LCase(zungen::PalabraOri(verb + 1));
  if (!host::InList(link, kLinksToASecondInfinitive)) return false;
  long at = verb + 2;
  if (link == "antes" || link == "después") {
    if (!host::EqualIgnoringCase(zungen::PalabraOri(at), "de") || !OnTheLine(at + 1)) return false;
    ++at;
  }
  const std::string second = host::LCase(zungen::PalabraOri(at));
  if (!second.ends_with("rlo")) return false;
  return IsVerb(second.substr(0, second.size() - 2)) && LastIsPerson(host::VB_INF) && LastHasGroup2(host::VB_OP1);
}

bool EncliticAsked(const std::string& infinitive, Replacement& r) {
  const bool seen =
      host::InList(infinitive, kVerbsOfSeeing) && host::LowersTo(zungen::PalabraOri(-1), "a") && !JudgementAt(1);
  const bool feminine = ReferentFeminineInCatalan(true);
  const std::string_view thing = feminine ? "la" : "el";
  const std::string_view thing_gloss = feminine ? kFeminine : kMasculine;
  const bool thing_first = !MatterTalkedOverWithSomeone(infinitive) &&
                           (feminine || seen || PlacedSomewhere(infinitive, 0) || MasculineNounBefore(-1) ||
                            StateOfAThingAt(1) || ThingInfinitiveTakesItUp() || EarlierLoWasAThing());
  const std::string source = zungl.paltext(0);
  late.TradMec(true, true);
  zungl.ls_alt.clear();
  // carried from one translation to the next.  A verb rule that wrote the
  // word gives the alternatives its bare verb form: the pronouns it put
  // before lo are taken from the word (habérmelo visto: haver-me'l).
  std::string prefix;
  if (const std::string written = host::LCase(zungen::PalabraEnLista(0)); written != host::LCase(source))
    prefix = TrDameVbPrPost(written, written, "").pr;
  for (long i = host::LBound(zungl.arralt, 1); i <= host::UBound(zungl.arralt, 1); ++i) {
    const EncliticSplit split = SplitEnclitic(CasedLikeCurrent(zungl.arralt(i, 0)), prefix);
    prefix = split.prefix;
    // No translation, or the word left as written: nothing to offer.
    if (host::Trim(split.vb).empty() || host::EqualIgnoringCase(zungl.arralt(i, 0), source)) continue;
    const std::string& gloss = zungl.arralt(i, 1);
    const auto of_a_thing = [&] {
      zuncorr::CoAltDobleteSemantico(WithPronoun(split, thing, SI),
                                     zuncorr::CoAltAclara(gloss, std::string(thing_gloss)));
    };
    if (thing_first) of_a_thing();
    zuncorr::CoAltDobleteSemantico(WithPronoun(split, "ho", SI), zuncorr::CoAltAclara(gloss, std::string(kNeuter)));
    if (!thing_first) of_a_thing();
  }
  r.txorig = zungl.paltext(0);
  if (zungl.ls_alt.empty()) {
    r.given_up = SI;
    return SI;
  }
  SetRun(0, 1, TrPidePal(zungen::DamePalEnLista(zungl.ls_alt.at(0)), r.txorig));
  zungl.ls_alt.clear();
  return SI;
}

// The Spanish neuter pronouns, which a weak pronoun after them repeats as
// the neuter ho (esto no lo sé, eso lo hace el sistema).
constexpr std::string_view kSpanishNeuters[] = {"aquello", "ello", "eso", "esto"};
static_assert(std::ranges::is_sorted(kSpanishNeuters));
// The word before the cursor, or before the adverbs just before it, on the
// same line, translates a Spanish neuter pronoun: "lo" repeats it (si esto
// no lo configura: si això no ho configura, whatever object the verb
// takes).
bool NeuterJustBefore() {
  for (long k = -1; k >= -1 - kAdverbsReach; --k) {
    const long at = host::lspals.ipa + k;
    if (at < 0 || host::LineEndAfter(k)) return false;
    const std::string source = host::LCase(host::lspals.colTx[static_cast<std::size_t>(at)].palori);
    if (host::InList(source, kSpanishNeuters)) return true;
    if (!host::InList(source, kAdverbsBeforeLo)) return false;
  }
  return false;
}

// The determiners that make "todo" one with the noun after it (todo el día,
// todo su dinero, todo un mes): todo is then no restatement of the object.
constexpr std::string_view kDeterminersAfterTodo[] = {"aquel", "el", "ese", "este", "lo", "mi", "su", "tu", "un"};
static_assert(std::ranges::is_sorted(kDeterminersAfterTodo));

}  // namespace

bool TodoAfterVerbAt(long verb) {
  const auto word = [](long k) {
    for (long j = 0; j < k; ++j)
      if (host::LineEndAfter(j)) return std::string();
    return host::LCase(zungen::PalabraEnLista(k));
  };
  long todo = verb + 1;
  if (word(todo) != "todo") {
    zungen::ByRef reading;
    if (word(todo + 1) != "todo" || !TrEsVb(word(todo), reading.a({"", 0, 0, 0, ""})) ||
        !host::UCase(reading.Unpack<5>()[0].TextOr()).starts_with(host::UCase(host::VB_PRT)))
      return false;
    ++todo;
  }
  return !host::InList(word(todo + 1), kDeterminersAfterTodo);
}

namespace {

// The nearest object before the cursor in its sentence, on its line within
// kReferentReach words, is todo with no noun after it or a neuter pronoun:
// "lo" takes it up (cúbrelo todo con agua y déjalo hervir: cobreix-ho tot
// amb aigua i deixa-ho bullir; mezcla todo y bátelo: barreja-ho tot i
// bat-ho).  A noun that no preposition governs stands nearer for a thing
// (mezcla todo, pon el pollo y déjalo hervir: deixa'l bullir).
bool EarlierObjectIsNeuter() {
  for (long k = -1; k > -kReferentReach; --k) {
    const std::optional<std::string> word = SourceInTheSentence(k);
    if (!word) return false;
    const std::string& source = *word;
    if (source.empty()) continue;  // a word the translation added
    if (source == "todo") return !host::InListLowered(zungen::PalabraOri(k + 1), kDeterminersAfterTodo);
    if (host::InList(source, kSpanishNeuters)) return true;
    if (LowClass(TrPart(source, 0)) == host::PART_SUBS &&
        !GovernedByAPreposition(host::lspals.ipa + k, zungen::Palabra(k).find('\'') != std::string::npos))
      return false;
  }
  return false;
}

// The present of creer, which crear's present subjunctive spells too (creo,
// cree): translation reads creer, a belief, whose lo is the neuter (no lo
// creo: no ho crec; ¿lo crees?: ho creus?), not crear's thing made.
constexpr std::string_view kPresentOfCreer[] = {"cree", "creemos", "creen", "crees", "creo", "creéis"};
static_assert(std::ranges::is_sorted(kPresentOfCreer));

bool PresentOfCreerAfter() {
  return !host::LineEndAfter(0) && host::InListLowered(zungen::PalabraEnLista(1), kPresentOfCreer);
}

// The present of sentir of the speaker, whose lo is what is regretted, a
// matter, whatever noun stands before (el teu gos va morir. Lo siento: ho
// sento; no tengo tiempo, lo siento: ho sento; lo sentimos: ho sentim),
// but before an infinitive of what comes by itself, whose subject lo is
// (lo siento llegar), left to the rule of such infinitives.
constexpr std::string_view kRegretOfTheSpeaker[] = {"sentimos", "siento"};
static_assert(std::ranges::is_sorted(kRegretOfTheSpeaker));

bool RegretOfTheSpeakerAfter() {
  return !host::LineEndAfter(0) && host::InListLowered(zungen::PalabraEnLista(1), kRegretOfTheSpeaker) &&
         !CarriesAnInfinitiveWithoutObject("sentir", 2);
}

// The word after the cursor is a form of ir that opens the periphrasis of
// the future or the conditional, with "a" and an infinitive after it (lo
// vas a comprar).
bool IrPeriphrasisAhead() {
  return host::InListLowered(zungl.paldic(1), kIrOfPeriphrasis) && zungl.paldic(2) == "a" &&
         TrVerTipoVbCas(host::LCase(zungen::PalabraEnLista(3)), 0, host::VB_INF, "", "", SI, 0, 0, host::TIPOVB_NORMAL);
}

// "lo" before the periphrasis of ir is the object of its infinitive, whose
// group tells el or ho as it does before the verb itself (lo vas a comprar:
// el compraràs; lo voy a pensar: ho pensaré), and "el" first after a
// masculine noun where the group leaves it open; the periphrasis is then
// ir's rule.  "" when no periphrasis follows.
std::string PronounBeforePeriphrasis() {
  if (!IrPeriphrasisAhead()) return "";
  if (LastHasGroup2(host::VB_OP1)) return "el";
  if (LastHasGroup2(host::VB_OP2)) return "ho";
  return MasculineNounBefore(-1) ? "el" : "ho";
}

// Spanish verbs that carry the weak pronoun of the verb after them: "le"
// before one of them is the object of that verb (le quiere ayudar, le ha
// visto, le va a llamar, le estoy esperando).  The word in brackets after
// the verb, if any, comes between it and the verb that takes the object:
// an infinitive, the participle after haber, the gerund after estar.
struct LeCarrier {
  std::string_view infinitive;
  std::string_view link;
};
constexpr LeCarrier kLeCarriers[] = {
    {"acabar", "de"}, {"deber", ""}, {"empezar", "a"}, {"estar", ""}, {"haber", ""},    {"ir", "a"},
    {"poder", ""},    {"querer", ""}, {"saber", ""},   {"soler", ""}, {"tener", "que"}, {"volver", "a"},
};

// The word `k` places after the cursor, in the form of the dictionary.
std::string LeWord(long k) { return k <= 2 ? zungl.paldic(k) : host::LCase(zungen::PalabraEnLista(k)); }

// The place of the verb whose object "le" is: the first verb after it, or
// the verb a carrier of the pronoun leads to.  0 when no verb follows.
long LeVerb() {
  long k = 1;
  for (int steps = 0; steps < 3; ++steps) {
    if (TrVerTipoVbCas(LeWord(k), 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL) != SI) return k == 1 ? 0 : k;
    const std::string infinitive = _TrVerTipoVbCas_infpal;
    const auto carrier = std::ranges::find(kLeCarriers, infinitive, &LeCarrier::infinitive);
    if (carrier == std::end(kLeCarriers)) return k;
    const long next = carrier->link.empty() ? k + 1 : k + 2;
    if (!carrier->link.empty() && LeWord(k + 1) != carrier->link) return k;
    const std::string_view form = infinitive == "haber"   ? host::VB_PRT
                                  : infinitive == "estar" ? host::VB_GER
                                                          : host::VB_INF;
    if (TrVerTipoVbCas(LeWord(next), 0, form, "", "", SI, 0, 0, host::TIPOVB_NORMAL) != SI) return k;
    k = next;
  }
  return k;
}

}  // namespace

long CarriedInfinitiveAt() {
  const long verb = LeVerb();
  if (verb <= 1) return 0;
  const std::string infinitive = LeWord(verb);
  // The perfect infinitive after a carrier (lo tendría que haber dicho: ho
  // hauria d'haver dit): the participle's verb takes the object.  haber
  // right after the pronoun is no carrier's infinitive (lo ha dicho).
  const bool perfect = verb > 2 && LeWord(verb - 1) == "haber" &&
                       TrVerTipoVbCas(infinitive, 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_NORMAL);
  if (!perfect && !TrVerTipoVbCas(infinitive, 0, host::VB_INF, "", "", SI, 0, 0, host::TIPOVB_NORMAL)) return 0;
  // The analysis the groups are read from: the verb's, of all its readings.
  IsVerb(infinitive);
  return verb;
}

namespace {

// The infinitive `carried` places after the cursor is a verb of seeing,
// after volver a, seeing again, or the verb that carries its pronoun
// stands in a past, as ver itself does in SeeingOutsideThePresent: "lo"
// stands for whom or what was seen (no lo he vuelto a ver: no l'he tornat a
// veure; no lo quiero volver a ver: no el vull tornar a veure; no lo pude
// ver: no el vaig poder veure).
bool SeenAgainOrInThePast(long carried) {
  if (!host::InList(SpanishInfinitive(LeWord(carried)), kVerbsOfSeeing)) return false;
  if (carried > 2 && LeWord(carried - 1) == "a" && SpanishInfinitive(LeWord(carried - 2)) == "volver") return true;
  zungen::ByRef reading;
  if (!OnTheLine(1) || TrEsVb(zungl.paldic(1), reading.a({"", 0, 0, 0, ""})) != SI) return false;
  const auto values = reading.Unpack<5>();
  std::string person = host::UCase(values[0].TextOr());
  std::string infinitive(values[4].TextOr());
  if (infinitive == "haber" && carried > 2) {
    // The participle of the compound tense is the carrier (lo he vuelto a
    // ver, lo había podido ver).
    if (!OnTheLine(2) || TrEsVb(zungl.paldic(2), reading.a({"", 0, 0, 0, ""})) != SI) return false;
    const auto participle = reading.Unpack<5>();
    person = host::UCase(participle[0].TextOr());
    infinitive = participle[4].TextOr();
    if (!person.starts_with(host::UCase(host::VB_PRT))) return false;
  }
  if (infinitive == "volver") return true;
  return std::ranges::any_of(kTensesOfSeeing, [&](std::string_view t) { return person.starts_with(t); });
}

// "lo" before a verb that carries the weak pronoun of the infinitive after
// it is that infinitive's object, whose group tells el or ho (lo tengo que
// comprar: l'he de comprar; lo acabo de comprar: l'acabo de comprar; lo sé
// hacer: ho sé fer); where it leaves it open, the carrier's group does (`f`
// holds it), and else the user chooses, "el" first after a masculine noun or
// a lo of a thing, before a verb of seeing carried in a past or by volver,
// or before a second infinitive whose lo is a thing.
// The carrier's own rule then writes the verbs after it (tener que: haver
// de).  nullopt when no carrier and infinitive follow, and before haber,
// whose participle reads as the verb itself does; "" when the user gives
// no answer.
std::optional<std::string> PronounOfCarriedInfinitive(const Facts& f) {
  const long carried = CarriedInfinitiveAt();
  if (carried == 0) return std::nullopt;
  if (LastHasGroup2(host::VB_OP1)) return "el";
  if (LastHasGroup2(host::VB_OP2)) return "ho";
  if (f.vb1op1) return "el";
  if (f.vb1op2) return "ho";
  const bool masculine_first = SeenAgainOrInThePast(carried) || MasculineNounBefore(-1) ||
                               ThingInfinitiveTakesItUp(carried) || EarlierLoWasAThing();
  zungl.ls_alt.clear();
  const std::string el = CasedLikeCurrent("el");
  if (masculine_first) zuncorr::CoAltDobleteSemantico(el, std::string(kMasculine));
  zuncorr::CoAltDobleteSemantico(CasedLikeCurrent("ho"), std::string(kNeuter));
  if (!masculine_first) zuncorr::CoAltDobleteSemantico(el, std::string(kMasculine));
  const std::string chosen = TrPidePal(zungen::DamePalEnLista(zungl.ls_alt.at(0)),
                                       zungl.paltext(0) + " " + zungl.paltext(1));
  zungl.ls_alt.clear();
  return host::Trim(chosen);
}

bool ThingEndsTheQuestionBefore(long from);

// Where the word before "lo" stands, counted from the cursor, past a weak
// pronoun of the speaker or the listener just before it (me lo pide: -2).
long BeforeTheFirstOfTwo() {
  const bool first_of_two =
      !host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kSpanishFirstAndSecondPersons);
  return first_of_two ? -2 : -1;
}

bool LoPronoun(const Facts& f, Replacement& r) {
  const auto proclitic = [&](std::string_view pronoun) {
    r.txorig = zungl.paltext(0);
    SetRun(0, 1, CasedLikeCurrent(pronoun));
    return SI;
  };
  if (f.eslo && f.vb1 && NeuterJustBefore()) return proclitic("ho");  // esto no lo configura -> ho configura
  if (f.eslo && f.vb1 && TodoAfterVerbAt(1)) return proclitic("ho");     // lo sabe todo -> ho sap tot
  if (f.eslo && PresentOfCreerAfter()) return proclitic("ho");         // no lo creo -> no ho crec
  if (f.eslo && RegretOfTheSpeakerAfter()) return proclitic("ho");     // lo siento -> ho sento
  if (f.eslo && OpensMissIdiom(1)) return proclitic("el");  // lo echamos de menos -> el trobem a faltar
  if (f.eslo) {
    // lo vas a comprar -> el compraràs: ir's rule writes the future after it
    if (const std::string pronoun = PronounBeforePeriphrasis(); !pronoun.empty()) return proclitic(pronoun);
    // lo tengo que comprar -> l'he de comprar: tener's rule writes haver de after it
    if (const std::optional<std::string> pronoun = PronounOfCarriedInfinitive(f)) {
      if (pronoun->empty()) {
        r.given_up = SI;  // no answer: "lo" goes on, untouched
        return SI;
      }
      return proclitic(*pronoun);
    }
  }
  // lo vi venir -> el vaig veure venir; déjalo cocer -> deixa'l coure
  if (f.eslo && f.vb1 && OnTheLine(1) && CarriesAnInfinitiveWithoutObject(SpanishInfinitive(zungl.paldic(1)), 2))
    return proclitic("el");
  if (!f.eslo && CarriesAnInfinitiveWithoutObject(f.raizinf, 1)) {
    if (EarlierObjectIsNeuter())
      EncliticByOption("ho", NO, r);  // ... todo y déjalo hervir -> deixa-ho bullir
    else
      EncliticByOption("el", SI, r);
    return SI;
  }
  if (f.eslo && (f.vb1op1 || (f.vb1 && f.vb2op1)))  // lo compro -> el compro; todo ... y lo bates -> ho bats
    return proclitic(EarlierObjectIsNeuter() ? "ho" : ThingPronoun());
  if (!f.eslo && (f.vbraizop0 || f.vbraizop1 || f.vbraizop2) && TodoAfterVerbAt(0)) {
    EncliticByOption("ho", NO, r);  // perderlo todo -> perdre-ho tot
    return SI;
  }
  if (f.vbraizop1) {
    if (EarlierObjectIsNeuter())
      EncliticByOption("ho", NO, r);  // mezcla todo y bátelo -> bat-ho
    else
      EncliticByOption(ThingPronoun(), SI, r);  // comprarlo -> comprar-lo
    return SI;
  }
  // si le ofrecen un descuento, lo acepta -> l'accepta; ..., acéptelo -> accepti'l;
  // ¿Y el casco? Me lo pide mi hermano -> me'l demana
  if (f.eslo && f.vb1op2 && OnTheLine(1) && host::InList(SpanishInfinitive(zungl.paldic(1)), kVerbsOfAThingOffered) &&
      (ObjectNounEndsTheClauseBefore(SpanishInfinitive(zungl.paldic(1)), BeforeTheFirstOfTwo()) ||
       ThingEndsTheQuestionBefore(BeforeTheFirstOfTwo())))
    return proclitic("el");
  if (f.vbraizop2 && host::InList(f.raizinf, kVerbsOfAThingOffered) && ObjectNounEndsTheClauseBefore(f.raizinf)) {
    EncliticByOption("el", SI, r);
    return SI;
  }
  // lo olvidé en el tren -> el vaig oblidar al tren; olvídalo en el tren -> oblida'l al tren
  if (f.eslo && f.vb1op2 && PlacedSomewhereAfterLo()) return proclitic(ThingPronoun());
  if (!f.eslo && f.vbraizop2 && PlacedSomewhere(f.raizinf, 0)) {
    EncliticByOption(ThingPronoun(), SI, r);
    return SI;
  }
  // lo noté preocupado -> el vaig notar preocupat: after a verb of noticing,
  // whose "lo" is otherwise a clause, an adjective of the state a person or
  // a thing is found in agrees with "lo", which stands for it (lo dijo
  // contento: ho va dir, the subject's state).
  if (f.eslo && (f.vb1op2 || (f.vb1 && f.vb2op2)) && StateOfAThingAt(2) && NoticingVerbAfterLo())
    return proclitic(ThingPronoun());
  if (f.eslo && (f.vb1op2 || (f.vb1 && f.vb2op2))) return proclitic("ho");  // lo sé -> ho sé
  if (f.vbraizop2) {
    EncliticByOption("ho", NO, r);  // hacerlo -> fer-ho
    return SI;
  }
  if (f.eslo && (f.vb1op0 || (f.vb1 && f.vb2op0))) return ProcliticAsked(r);
  if (f.vbraizop0) return EncliticAsked(f.raizinf, r);
  return NO;
}

}  // namespace

bool TrReLo() {
  zungl.sustfrcorr.clear();
  // "se" before: the first pass has already written it as Catalan "es" (se
  // lo comió reaches "lo" as "es lo comió").
  if (zungl.paldic(-1) == "se" || zungl.paldic(-1) == "es") return TrReSelo1();
  if (zungl.paldic(0) != "lo") {
    // A word of its own that happens to end in "lo" (vuelo, pelo).
    zungen::RSet forms;
    forms.Open(zungl.bd_oriflex_VeuOri);
    forms.Seek({zungl.paldic(0)});
    if (!forms.noesta) return NO;
  }
  const Facts f = ReadFacts();
  Replacement r;
  if (!LoCual(f, r) && !LoAdjectiveQue(f, r) && !LoPartOfAThing(f, r) && !LoUsualAdjective(f, r) &&
      !LoParticiple(f, r))
    LoPronoun(f, r);
  if (r.given_up || host::Trim(zungl.sustfrcorr).empty()) {
    zungl.sustfrcorr.clear();
    return NO;
  }
  // A phrase with "com" leaves the cursor on "com": the words it moved
  // after it are translated by the next steps.
  ReplaceRun(zuncorr::PonMayuscula(zungl.sustfrcorr, zuncorr::VerMayuscula(r.txorig)),
             host::Left(zungl.sustfrcorr, 3) != "com");
  return SI;
}

namespace {

// Spanish words that open a noun phrase, or stand for one left out (otro,
// uno): one right after the verb is its direct object, and "le" is then the
// dative (le vi la cara: li vaig veure la cara; le trajo un libro: li va
// portar un llibre; le trajeron otro: li'n van portar un altre).
constexpr std::string_view kObjectOpeners[] = {
    "algo", "el",   "esa",  "esas",  "ese",  "eso",  "esos", "esta", "estas", "este", "esto",
    "estos", "la",  "las",  "lo",    "los",  "mi",   "mis",  "otra", "otras", "otro", "otros",
    "su",   "sus",  "tu",   "tus",   "un",   "una",  "unas", "uno",  "unos",
};
static_assert(std::ranges::is_sorted(kObjectOpeners));

// The words after a verb of the class le2 that name a call by telephone,
// whose Catalan verb takes the person as a dative (le llamé por teléfono:
// li vaig trucar per telèfon), as does a word of when the call is to come
// (le llamaré mañana: li trucaré demà); elsewhere
// the verb is the dictionary's, of a direct object (le llamaron Juan: el
// van cridar Joan).
constexpr std::string_view kByTelephone[] = {"por", "teléfono"};

// The Spanish counts that stand as a noun phrase with no determiner (tráele
// tres: porta-li tres), as a figure does.
constexpr std::string_view kBareCounts[] = {"cinco", "cuatro", "diez", "dos", "nueve", "ocho", "seis", "siete", "tres"};
static_assert(std::ranges::is_sorted(kBareCounts));
// The Spanish nouns of time a count before them turns into how often or how
// long, no object (le vi dos veces: el vaig veure dues vegades).
constexpr std::string_view kCountedTimes[] = {"años", "días", "horas", "meses", "minutos", "semanas", "veces"};
static_assert(std::ranges::is_sorted(kCountedTimes));

// The Spanish prepositions the dictionary also holds as nouns (un sobre,
// el bajo): after the verb they open a complement, no object (nadie le ha
// consultado sobre el cambio: ningú l'ha consultat sobre el canvi).
constexpr std::string_view kPrepositionsHeldAsNouns[] = {"bajo", "sobre"};
static_assert(std::ranges::is_sorted(kPrepositionsHeldAsNouns));

// The Spanish nouns of a time that with a determiner before them say when
// or how often, no object (le contrataron el año pasado: el van contractar
// l'any passat; le vi una vez: el vaig veure una vegada), besides the days of
// the week (el lunes).
constexpr std::string_view kNamedTimes[] = {"año",    "años",    "día",    "días",    "hora",   "horas",
                                            "mañana", "mañanas", "mes",    "meses",   "minuto", "minutos",
                                            "noche",  "noches",  "rato",   "ratos",   "semana", "semanas",
                                            "tarde",  "tardes",  "veces",  "vez"};
static_assert(std::ranges::is_sorted(kNamedTimes));

// `next`, the word after the verb, opens a noun phrase with no determiner: a
// noun only, no verb form nor preposition (tráele agua: porta-li aigua), or
// a count that no noun of time follows (tráele tres: porta-li tres).  A word
// of a noun and an adjective in the plural is the noun: an adjective there
// would say what the person of the singular le is, and agree with it (le
// traemos naranjas: li portem taronges; le encontré enfermo: el vaig trobar
// malalt).
bool OpensBareObject(std::string_view next, std::string_view after_next) {
  if (host::InList(next, kBareCounts) || IsNumberText(next)) return !host::InList(after_next, kCountedTimes);
  if (next.empty() || host::InList(next, kPrepositionsHeldAsNouns)) return false;
  const PartFlexio reading = TrPart(next, 0);
  const int part = reading.part & 255;
  return part == host::PART_SUBS || (part == host::PART_SUBSADJ && IsPlural(reading.flexio));
}

// `next`, the word after a verb of kInfinitiveCarriers, is an infinitive of
// its own with no object after it, `after_next`: the person "le" stands for
// is then the subject of that infinitive, which Catalan makes the carrier's
// direct object (le dejó marchar: el va deixar marxar; le hicieron esperar: el
// van fer esperar).  An object of the infinitive, a clause with que too,
// leaves the person the dative (le dejó usar el coche: li va deixar fer
// servir el cotxe; le hizo creer que: li va fer creure que).
// A count of a time or a time with its determiner after the infinitive,
// `third` the word after `after_next`, says how long, no object (le hicieron
// esperar dos horas: el van fer esperar dues hores; le hicieron esperar
// media hora).
bool CarriedInfinitiveWithoutObject(std::string_view verb, std::string_view next, std::string_view after_next,
                                    std::string_view third) {
  if (next.empty() || !host::InList(SpanishInfinitive(verb), kInfinitiveCarriers) ||
      TrVerTipoVbCas(next, 0, host::VB_INF, "", "", SI, 0, 0, host::TIPOVB_NORMAL) != SI)
    return false;
  if (after_next == "que") return false;
  if (host::InList(third, kNamedTimes) || host::InList(third, kSpanishWeekdays)) return true;  // media hora too
  return !host::InList(after_next, kObjectOpeners) && !OpensBareObject(after_next, third);
}

// The Spanish verbs of the class le3 that also raise a feeling in the
// person, and the nouns of such feelings, which are then their object, the
// person their dative (le despertó la curiosidad: li va despertar la
// curiositat; le despertó el ruido: el va despertar el soroll).
constexpr std::string_view kVerbsRaisingAFeeling[] = {"despertar"};
constexpr std::string_view kFeelingsRaised[] = {
    "admiración", "apetito", "curiosidad", "deseo",   "duda",     "dudas",     "entusiasmo",
    "envidia",    "ganas",   "hambre",     "ilusión", "interés",  "miedo",     "recuerdos",
    "simpatía",   "sospecha", "sospechas", "ternura",
};
static_assert(std::ranges::is_sorted(kFeelingsRaised));

// The verb `verb`, with `next` and `after_next` after it, raises one of
// kFeelingsRaised, bare or after its determiner.
bool RaisesAFeeling(std::string_view verb, std::string_view next, std::string_view after_next) {
  return host::InList(SpanishInfinitive(verb), kVerbsRaisingAFeeling) &&
         (host::InList(next, kFeelingsRaised) || host::InList(after_next, kFeelingsRaised));
}

}  // namespace

bool LeIsDirectObjectOf(std::string_view verb, std::string_view next, std::string_view after_next,
                        std::string_view third) {
  const bool direct = TrVerTipoVbCas(verb, 0, "", "", "", NO, host::VB_GR9_MASK, host::VB_GR9 * host::VB_OP1,
                                     host::TIPOVB_NORMAL) == SI ||
                      zungen::VerReglaVbOriId(verb, "le1");
  const bool by_telephone = (next == kByTelephone[0] && after_next == kByTelephone[1]) || CallToCome(next);
  // A verb whose only object is a person has its subject after it (le
  // atenderá un agente: l'atendrà un agent).
  if (zungen::VerReglaVbOriId(verb, "le3") && !RaisesAFeeling(verb, next, after_next)) return true;
  // un poco says how much, no object (le vi un poco cansado: el vaig veure
  // una mica cansat).
  const bool opens_object = host::InList(next, kObjectOpeners) && !host::InList(after_next, kNamedTimes) &&
                            !host::InList(after_next, kSpanishWeekdays) && !(next == "un" && after_next == "poco");
  // A verb that makes the person something takes a bare noun after it for
  // what the person is made (le eligieron presidente: el van triar
  // president).
  if (zungen::VerReglaVbOriId(verb, "le4")) return !opens_object;
  if (direct && !(by_telephone && zungen::VerReglaVbOriId(verb, "le2")) && !opens_object &&
      !OpensBareObject(next, after_next))
    return true;
  return CarriedInfinitiveWithoutObject(verb, next, after_next, third);
}

namespace {

// The Spanish words that may open the answer to a question before the
// weak pronoun (—Sí, se lo di; No, todavía no se lo he dado).
constexpr std::string_view kAnswerOpeners[] = {",", "no", "sí", "todavía", "ya"};
static_assert(std::ranges::is_sorted(kAnswerOpeners));
// How many of them, and of the dashes of a dialogue line, may stand there.
constexpr long kAnswerReach = 4;

// The question just before the cursor's word, the word `from` places from
// it (-2 past the "se" of se lo) and the answer's opening words between, on
// its line or ending the line before, ends on a masculine singular noun of a
// thing with its article or determiner (¿Y el paquete? —Sí, se lo di ayer:
// l'hi vaig donar), which "lo" then stands for.  The noun is read in
// Catalan: a noun whose Catalan is feminine is none.
// How many words the person after a, al, the article and a possessive
// included, may take at the end of a question (a la meva mare).
constexpr long kDativeAfterTheThing = 5;

bool ThingEndsTheQuestionBefore(long from) {
  long k = from;
  for (long n = 0; n < kAnswerReach; ++n, --k) {
    if (zungen::Palabra(k) == "?") break;  // which may end the line before
    if (host::LineEndAfter(k)) return false;
    const std::string source = host::LCase(zungen::PalabraOri(k));
    const std::string written = zungen::Palabra(k);
    const bool dash = std::ranges::find(kDialogueDashes, std::string_view(written)) != std::end(kDialogueDashes);
    if (!dash && !host::InList(source, kAnswerOpeners)) break;
  }
  if (zungen::Palabra(k) != "?") return false;
  const auto word = [](long at) {
    return host::LineEndAfter(at) ? std::string() : host::LCase(zungen::PalabraEnLista(at));
  };
  // A person the thing is given to may close the question after it: the
  // thing stands before a, al (¿Ya le has dado el regalo a tu padre? —Sí, se
  // lo di ayer: l'hi vaig donar).
  if (const std::string last = word(k - 1);
      !last.empty() && (TrPartValSubsAdj(last, word(k - 2), "?", 0).part == host::PART_SUBSPERS ||
                        zuncorr::VerMayuscula(zungen::Palabra(k - 1)) == host::TL_PRIMERAMAYUS)) {
    for (long j = k - 2; j >= k - kDativeAfterTheThing; --j) {
      const std::string w = word(j);
      if (w.empty()) break;
      if (w == "a" || w == "al" || w == "als") {
        k = j;
        break;
      }
    }
  }
  std::string noun = word(k - 1);
  std::string before = word(k - 2);
  if (noun.starts_with("l'")) {
    noun = noun.substr(2);
    before = "el";
  } else if (const int part = LowClass(TrPartVal(before, 0)); part != host::PART_ART && part != host::PART_DET) {
    return false;
  }
  if (noun.empty()) return false;
  const PartFlexio reading = TrPartValSubsAdj(noun, before, "?", 0);
  return LowClass(reading) == host::PART_SUBS && reading.part != host::PART_SUBSPERS &&
         reading.flexio == host::FLX_MSIN;
}

}  // namespace

bool SeLoTakesUpTheObjectBefore(std::string_view infinitive) {
  return host::InList(infinitive, kVerbsOfAThingOffered) &&
         (ObjectNounEndsTheClauseBefore(infinitive, -2) || ThingEndsTheQuestionBefore(-2));
}

namespace {

// The Spanish noun `source` in lower case, `written` as the text has it,
// with `before` and `after` its neighbours, names a person: a noun of a
// person, or a name written with a capital inside its sentence.
bool NamesAPerson(std::string_view source, std::string_view written, std::string_view before,
                  std::string_view after) {
  if (zuncorr::VerMayuscula(written) == host::TL_PRIMERAMAYUS && !host::InList(before, kSentenceEnds) &&
      !before.empty())
    return true;
  const PartFlexio reading = TrPartSubsAdj(source, before, after, 0);
  return reading.part == host::PART_SUBSPERS || LowClass(reading) == host::PART_NOMPR;
}

}  // namespace

namespace {

// The Spanish words `words` (a, then ella or a determiner and a noun, in
// small letters; "" past them) are a and a woman.
bool AWoman(const std::array<std::string, 4>& words) {
  if (words[0] != "a") return false;
  if (words[1] == "ella") return true;
  if (!host::InList(words[1], kFeminineSingularDeterminers) && !host::InList(words[1], kSpanishPossessives))
    return false;
  const PartFlexio reading = TrPartSubsAdj(words[2], words[1], words[3], 0);
  return reading.part == host::PART_SUBSPERS && reading.flexio == host::FLX_FSIN;
}

}  // namespace

bool WomanDoubledAt(long k) {
  std::array<std::string, 4> words;
  for (long j = 0; j < 4; ++j) words[j] = j > 0 && host::LineEndAfter(k + j - 1) ? "" : LeWord(k + j);
  return AWoman(words);
}

bool WomanDoubledBefore() {
  // The Spanish words before the cursor on its line, past those the
  // translation added (a mi madre: a la meva mare).
  std::array<std::string, 4> words;
  long filled = 0;
  for (long k = -1; k >= -6 && filled < 3 && !host::LineEndAfter(k); --k)
    if (std::string source = host::LCase(zungen::PalabraOri(k)); !source.empty()) words[2 - filled++] = source;
  if (filled == 3) return AWoman(words);
  return filled >= 2 && words[1] == "a" && words[2] == "ella";
}

namespace {

// How many words back the thing or person paid attention to is sought.
constexpr long kAttentionReach = 16;
// The words of how much attention is paid.
constexpr std::string_view kHowMuchAttention[] = {"menos", "mucha", "más", "ninguna", "poca", "suficiente"};
static_assert(std::ranges::is_sorted(kHowMuchAttention));

// "le" before prestar atención stands for what is paid attention to: hi
// for a thing, li for a person (encendí la televisión, aunque no le presté
// atención: no hi vaig parar esment; no le prestó atención a su hijo: no li
// va parar esment al seu fill).  The one named after a or al says which;
// else the nearest Spanish noun before, after its article, determiner or
// possessive, in the sentence or the one before on the line.  li where no
// noun is found.  `verb` is where prestar stands.
bool AttentionPaidToAThing(long verb) {
  if (SpanishInfinitive(LeWord(verb)) != "prestar") return false;
  // how much attention, between (no le presté mucha atención)
  if (host::InList(LeWord(verb + 1), kHowMuchAttention)) ++verb;
  if (LeWord(verb + 1) != "atención") return false;
  const std::string after = LeWord(verb + 2);
  if (after == "a" || after == "al") {
    // a su hijo, a la tele: the noun after its determiner; a Juan: the name.
    long at = verb + 3;
    std::string before = after == "al" ? "el" : "a";
    if (const int part = LowClass(TrPart(LeWord(at), 0));
        after == "a" && (part == host::PART_ART || part == host::PART_DET || host::InList(LeWord(at), kSpanishPossessives)))
      before = LeWord(at++);
    const std::string noun = LeWord(at);
    const int part = noun.empty() ? 0 : LowClass(TrPart(noun, 0));
    return (part == host::PART_SUBS || part == host::PART_SUBSADJ) &&
           !NamesAPerson(noun, zungen::Palabra(at), before, LeWord(at + 1));
  }
  return WalkBackOverSource(-1, kAttentionReach, [&](long k, const std::string& source) -> std::optional<bool> {
    long at = k - 1;
    std::string before = host::LCase(zungen::PalabraOri(at));
    if (before.empty() && !host::LineEndAfter(at)) before = host::LCase(zungen::PalabraOri(--at));
    // A name is a person whatever stands before it (vi a Juan).
    if (const std::string written = zungen::PalabraOri(k);
        zuncorr::VerMayuscula(written) == host::TL_PRIMERAMAYUS && !before.empty() &&
        !host::InList(before, kSentenceEnds) && LowClass(TrPart(source, 0)) != host::PART_SUBS)
      return false;
    const PartFlexio spanish = TrPart(source, 0);
    if (LowClass(spanish) != host::PART_SUBS) return std::nullopt;
    if (host::InList(before, kComplementOpeners)) return std::nullopt;
    if (const int part = LowClass(TrPart(before, 0));
        part != host::PART_ART && part != host::PART_DET && !host::InList(before, kSpanishPossessives))
      return std::nullopt;
    return !NamesAPerson(source, zungen::PalabraOri(k), before, host::LCase(zungen::PalabraOri(k + 1)));
  });
}

}  // namespace

bool TrReLe() {
  const long verb = LeVerb();
  if (verb > 0 && AttentionPaidToAThing(verb)) {
    WriteCurrent("hi");
    return SI;
  }
  // After cómo the verb of the class le2 asks the name the person goes by,
  // whose Catalan verb takes the person as a dative (¿cómo le llaman?: com
  // li diuen?).
  if (verb > 0 && host::LowersTo(zungen::PalabraOri(-1), "cómo") && zungen::VerReglaVbOriId(LeWord(verb), "le2")) {
    WriteCurrent("li");
    return SI;
  }
  // echar de menos takes the person missed as its direct object, which
  // trobar a faltar keeps (le echo de menos: el trobo a faltar).
  const bool direct =
      verb > 0 && (LeIsDirectObjectOf(LeWord(verb), LeWord(verb + 1), LeWord(verb + 2), LeWord(verb + 3)) ||
                   OpensMissIdiom(verb));
  // A woman doubled after the verb, or before the pronoun, is la (le avisé
  // a la vecina: la vaig avisar; a mi madre le ayudé: la vaig ajudar).
  const bool woman = direct && (WomanDoubledAt(verb + 1) || WomanDoubledBefore());
  WriteCurrent(!direct ? "li" : woman ? "la" : "el");
  return SI;
}

}  // namespace zuntrad
