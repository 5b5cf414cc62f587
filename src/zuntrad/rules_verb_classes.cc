#include "zuntrad/rules_verb_classes.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"
#include "zuntrad/bindings.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {

namespace {

using host::NO;
using host::zungl;

bool Listed(std::string_view list, std::string_view w) { return zungen::InStr(list, ":" + std::string(w) + ":") > 0; }

// A punctuation mark, a run of them in this order, or nothing (the end).
bool ClosesClause(std::string_view w) { return zungen::InStr(".,:;?!", w) > 0; }

constexpr std::string_view kArticles = ":el:la:los:las:";
constexpr std::string_view kMismo = ":mismo:misma:mismos:mismas:";

// What a class rule looks for after its verb.
struct ClassLists {
  std::string_view prepositions, determiners;
};

// The neuter esto and eso are the commonest of the demonstratives here
// (hablar de eso, pensar en esto).
constexpr ClassLists kCs5 = {
    ":de:del:", ":este:esta:esto:estos:estas:ese:esa:eso:esos:esas:aquello:aquella:aquellos:aquellas:ello:mismo:"};
constexpr ClassLists kCs6 = {
    ":en:", ":este:esta:esto:estos:estas:ese:esa:eso:esos:esas:aquello:aquella:aquellos:aquellas:ello:"};

// The number of words of the complement after the verb: 2 for a
// preposition and a demonstrative, 3 for a preposition, an article and
// mismo; 0 when none follows.
int ComplementWords(const ClassLists& l) {
  if (!Listed(l.prepositions, zungl.paldic(1))) return 0;
  if (Listed(l.determiners, zungl.paldic(2)) && ClosesClause(zungen::Palabra(3))) return 2;
  if (Listed(kArticles, zungl.paldic(2)) && Listed(kMismo, zungen::Palabra(3)) && ClosesClause(zungen::Palabra(4)))
    return 3;
  return 0;
}

bool CatalanVerb(std::string_view pal) {
  zungen::ByRef cell;
  return TrEsVbVal(pal, cell.a({"", 0, 0, 0, ""}));
}

// Where the pronoun goes: the first word of the verb group, `w` (in lower
// case), with the cursor on it; answers how far the verb is from the
// cursor afterwards.
using PutPronoun = long (*)(const std::string& w, long k, int tl, int deleted);

// A word put before the cursor's, which stands for the same source word,
// so that it is written with the verb group (also at the start of a text,
// and never at the end of the sentence before it); the cursor goes onto it.
void InsertBefore(std::string_view text) {
  host::lspals.InsertarAnt(text);
  zungen::DamePalabra(0);
}

// The pronoun in the letter case of the group's first word, which goes on
// in small letters after it when it opened with a capital (He parlat ->
// N'he parlat, Hi he pensat).
std::string CasedPronoun(std::string_view pronoun, int tl) { return zuncorr::PonMayuscula(pronoun, tl); }
void LowerFirstWord() {
  const std::string& first = zungl.paltext(0);
  if (zuncorr::VerMayuscula(first) == host::TL_PRIMERAMAYUS)
    zungen::ModificaPalabra(host::LCase(host::Left(first, 1)) + host::Mid(first, 2), host::MODO_MODIFICAR);
}

long PutEn(const std::string& w, long k, int tl, int deleted) {
  // After de + a demonstrative, n' goes before any vowel or h; after de +
  // the article + mismo, before h only when a vowel follows it.
  static constexpr std::string_view kVowels = ":a:à:á:e:é:è:i:í:o:ó:ò:u:ú:";
  static constexpr std::string_view kHVowels = ":ha:hà:há:he:hé:hè:hi:hí:ho:hó:hò:hu:hú:";
  const std::string first = host::Left(w, 1);
  const bool elides = Listed(kVowels, first) || (deleted == 2 ? first == "h" : Listed(kHVowels, host::Left(w, 2)));
  // The verb alone is still Spanish, and its translation takes the place
  // of its word: en stands apart, and the Catalan verb decides its
  // elision later.
  if (elides && k > 0) {
    zungen::ModificaPalabra(CasedPronoun("n'" + w, tl), host::MODO_MODIFICAR);
    return k;
  }
  LowerFirstWord();
  InsertBefore(CasedPronoun("en", tl));
  return k + 1;
}

long PutHi(const std::string&, long k, int tl, int) {
  LowerFirstWord();
  InsertBefore(CasedPronoun("hi", tl));
  return k + 1;
}

bool ClassRule(const ClassLists& lists, PutPronoun put) {
  const int deleted = ComplementWords(lists);
  if (deleted == 0) return NO;
  // The verb group: the verb and the one or two Catalan verb forms before
  // it (he parlat, ha volgut parlar).
  long k = 0;
  if (CatalanVerb(zungl.paldic(-1))) k = CatalanVerb(zungl.paldic(-2)) ? 2 : 1;
  // The letter case of the group's first word as written; a verb alone
  // that opens with a capital is left as it stands, since its translation
  // is written in its own letter case after the pronoun.
  const std::string& opening = k == 0 ? zungl.paltext(0) : zungl.paltext(-k);
  const int tl = zuncorr::VerMayuscula(opening);
  if (k == 0 && tl == host::TL_PRIMERAMAYUS) return NO;
  zungen::DamePalabra(1);
  for (int i = 0; i < deleted; ++i) zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-(k + 1));
  const std::string w = host::LCase(zungl.paltext(0));
  const long forward = put(w, k, tl, deleted);
  if (late.Tr3ALista.bound()) late.Tr3ALista(w);
  zungen::DamePalabra(forward);
  return NO;
}

}  // namespace

bool TrReVbRegles(std::string_view inf, std::string_view per, std::string_view) {
  if (zungen::VerReglaPalId(inf, "cs5")) return TrReVbReglesCS5(inf, per);
  if (zungen::VerReglaPalId(inf, "cs6")) return TrReVbReglesCS6(inf, per);
  return NO;
}

bool TrReVbReglesCS5(std::string_view, std::string_view) { return ClassRule(kCs5, PutEn); }

bool TrReVbReglesCS6(std::string_view, std::string_view) { return ClassRule(kCs6, PutHi); }

}  // namespace zuntrad
