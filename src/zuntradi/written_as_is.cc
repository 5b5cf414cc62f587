#include "zuntradi/written_as_is.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuntrad/address.h"
#include "zuntrad/dotted_names.h"
#include "zuntradi/rule_context.h"

namespace zuntradi {
namespace {

using host::lspals;

// The signs that open a command of an editor or a shell written against
// them (:wq, :!ls, !!).
constexpr std::string_view kCommandSigns = ":!";

long Count() { return static_cast<long>(lspals.colTx.size()); }
bool Exists(long k) { return k >= 0 && k < Count(); }
const std::string& Text(long k) { return lspals.colTx[static_cast<std::size_t>(k)].paltext; }

// What separates the word at `k` from the next one; the start and the end
// of the text count as line ends.
host::Gap GapAfter(long k) {
  if (!Exists(k) || !Exists(k + 1)) return host::Gap::kLine;
  return host::GapAfter(lspals.colTx[static_cast<std::size_t>(k)].nordori);
}
// The word at `k` is written against the next one, no blank between.
bool Joined(long k) { return GapAfter(k) == host::Gap::kNone; }

bool IsCommandSign(std::string_view w) { return w.size() == 1 && kCommandSigns.find(w[0]) != std::string_view::npos; }

}  // namespace

bool IsCommandAt(long i) {
  long k = lspals.ipa + i - 1;
  if (!Exists(k) || !IsCommandSign(Text(k)) || !Joined(k)) return false;
  while (Exists(k - 1) && Joined(k - 1) && IsCommandSign(Text(k - 1))) --k;
  return !Joined(k - 1);
}

namespace {

bool Wide(host::Gap gap) { return gap == host::Gap::kWide; }
bool WideOrLine(host::Gap gap) { return gap == host::Gap::kWide || gap == host::Gap::kLine; }

// A letter set apart by two blanks or more on one side, and on the other
// too or by the line's end: a key that a manual tells the reader to press
// (premeu  u  per a desfer,  U  per a restaurar), not the numeral u nor the
// conjunction i.
bool IsKeySetApart() {
  const std::string& w = host::zungl.paltext(0);
  if (w.size() != 1 || host::LCaseChar(w[0]) == host::UCaseChar(w[0])) return false;
  const host::Gap before = GapAfter(lspals.ipa - 1), after = GapAfter(lspals.ipa);
  return (Wide(before) && WideOrLine(after)) || (WideOrLine(before) && Wide(after));
}

// A word of one letter.
bool IsOneLetter(long k) {
  if (!Exists(k)) return false;
  const std::string& w = Text(k);
  return w.size() == 1 && host::LCaseChar(w[0]) != host::UCaseChar(w[0]);
}

// The letters of a word spaced out one blank apart, as a title writes it
// (B e n v i n g u t s  a l  t u t o r): a run of this many one-letter
// words at the least, each after the other with a plain blank between,
// spells no Catalan words (not the conjunction i, nor the numeral u).
constexpr int kMinSpacedLetters = 3;
// The conjunctions that join two letters named apart (H i L, a o b): a run
// of three with one of these in small letters between is no spaced word.
constexpr std::string_view kLetterConjunctions[] = {"i", "o"};
static_assert(std::ranges::is_sorted(kLetterConjunctions));

// The current word is a letter of such a run.
bool IsSpacedLetter() {
  const long at = lspals.ipa;
  if (!IsOneLetter(at)) return false;
  long first = at, last = at;
  while (IsOneLetter(first - 1) && GapAfter(first - 1) == host::Gap::kBlank) --first;
  while (IsOneLetter(last + 1) && GapAfter(last) == host::Gap::kBlank) ++last;
  if (last - first + 1 == kMinSpacedLetters &&
      std::ranges::binary_search(kLetterConjunctions, std::string_view(Text(first + 1))))
    return false;
  return last - first + 1 >= kMinSpacedLetters;
}

// The words that name a variable of the environment before its name; the
// words before the current one are Spanish already (la variable d'entorn
// HOME: la variable de entorno HOME).
constexpr std::string_view kVariableWords[] = {"entorno", "variable", "variables"};
static_assert(std::ranges::is_sorted(kVariableWords));

// A word of two letters or more all in capitals after a word that names a
// variable: the variable's name, which is written so whether or not it is
// also a Catalan word (la variable HOME no és definida: la variable HOME no
// está definida), not a Catalan word to translate.
bool IsVariableName() {
  const std::string& w = host::zungl.paltext(0);
  if (w.size() < 2 || host::CasePattern(w) != host::TL_TODOMAYUS || !Exists(lspals.ipa - 1)) return false;
  return host::InListLowered(Text(lspals.ipa - 1), kVariableWords);
}

// A word written against a percent sign before it: the conversion of a
// format (%u bytes, valor %i: not the numeral u nor the conjunction i).
bool IsFormatConversion() {
  const long k = lspals.ipa - 1;
  return Exists(k) && Text(k) == "%" && Joined(k);
}

// The brackets that open the name of a variable after a dollar sign,
// written against both: $(unit), ${nom}.
constexpr std::string_view kExpansionOpeners[] = {"(", "{"};
static_assert(std::ranges::is_sorted(kExpansionOpeners));

// A word written against "$(" or "${" before it: the name of a variable a
// program puts its value in for (per tornar a carregar «$(unit)»: para
// volver a cargar «$(unit)», not unido).
bool IsExpandedVariable() {
  const long k = lspals.ipa - 1;
  return Exists(k - 1) && Text(k - 1) == "$" && Joined(k - 1) && Joined(k) &&
         std::ranges::binary_search(kExpansionOpeners, std::string_view(Text(k)));
}

// The programs whose first word after their name is the command they run
// (git notes, git submodule), which may spell a Catalan word.
constexpr std::string_view kProgramsWithCommands[] = {"git"};
static_assert(std::ranges::is_sorted(kProgramsWithCommands));

// What a command line opens after: the opening quotes (Latin-1) and the
// "&&" that joins two commands (read as one word or as two).
constexpr std::string_view kCommandLineOpeners[] = {"\"", "&", "&&", "'", "\xAB"};
static_assert(std::ranges::is_sorted(kCommandLineOpeners));

// A word in small letters right after the name of such a program in small
// letters that opens its line, a quotation or a command joined by "&&": the
// command the program runs, written as it stands (git notes add: not notas;
// «git submodule update»), not a Catalan word.
bool IsProgramCommand() {
  const long name = lspals.ipa - 1;
  if (host::CasePattern(host::zungl.paltext(0)) != host::TL_TODOMINUS || !Exists(name) ||
      !std::ranges::binary_search(kProgramsWithCommands, std::string_view(Text(name))))
    return false;
  return !Exists(name - 1) || GapAfter(name - 1) == host::Gap::kLine ||
         std::ranges::binary_search(kCommandLineOpeners, std::string_view(Text(name - 1)));
}

// A word written against a colon and a slash after it: the scheme of an
// address (useu file:// en lloc de: usad file:// en lugar de, not hilo;
// ftp://), which opens no Catalan word.  An address of the web (http://)
// is passed over whole by dictionary translation.
bool IsAddressScheme() {
  const long colon = lspals.ipa + 1;
  if (zuntrad::StartsAddress(host::zungl.paldic(0))) return false;
  return Exists(colon + 1) && Joined(lspals.ipa) && Text(colon) == ":" && Joined(colon) &&
         Text(colon + 1).starts_with("/");
}

// The titles that go before a person's name (el senyor Puig, la Sra.
// Roca, el doctor Pons), their abbreviations without the point, in lower
// case, and the offices one is called by before the name (el president
// Mas: el presidente Mas, not Masía; l'alcalde Prat; el conseller Ferrer).
constexpr std::string_view kTitles[] = {"alcalde",   "alcaldessa", "conseller", "consellera", "diputada",
                                        "diputat",   "doctor",     "doctora",   "dr",         "dra",
                                        "jutge",     "jutgessa",   "ministra",  "ministre",   "mossèn",
                                        "president", "presidenta", "professor", "professora", "regidor",
                                        "regidora",  "senyor",     "senyora",   "senyoreta",  "sr",
                                        "sra",       "srta"};
static_assert(std::ranges::is_sorted(kTitles));
// The capitalised words between a title and a word that still belongs to
// the name, at the most (el senyor Joan Puig Roca).
constexpr int kMaxNameWords = 2;

// The word is written with its first letter alone in capitals, as a name
// is (CasePattern's TL_PRIMERAMAYUS): a word that opens with a small letter,
// as most do, is told so at its first byte.
bool WrittenAsAName(std::string_view w) {
  if (!w.empty() && host::IsLetter(w.front()) && host::LCaseChar(w.front()) == w.front()) return false;
  return host::CasePattern(w) == host::TL_PRIMERAMAYUS;
}

// The abbreviations among them, whose point may stand apart from them in
// the word list (la Sra. Roca); after a title written out a point ends the
// sentence (Bona tarda, doctora. Fa fred: Hace frío, not a surname Fa).
constexpr std::string_view kAbbreviatedTitles[] = {"dr", "dra", "sr", "sra", "srta"};
static_assert(std::ranges::is_sorted(kAbbreviatedTitles));

// The title at `k` as the Catalan text wrote it (the words before the
// cursor are Spanish already), in lower case, without the point of its
// abbreviation nor the article elided against it (l'alcalde: alcalde).
std::string TitleAt(long k) {
  std::string title = host::LCase(lspals.colTx[static_cast<std::size_t>(k)].palori);
  if (const std::size_t apostrophe = title.rfind('\''); apostrophe != std::string::npos) title.erase(0, apostrophe + 1);
  if (title.size() > 1 && title.back() == '.') title.pop_back();
  return title;
}

// The word at `k` is a title, its abbreviation read with or without its
// point.
bool IsTitle(long k) { return Exists(k) && std::ranges::binary_search(kTitles, std::string_view(TitleAt(k))); }

// The word at `k` is the abbreviation of a title.
bool IsAbbreviatedTitle(long k) {
  return Exists(k) && std::ranges::binary_search(kAbbreviatedTitles, std::string_view(TitleAt(k)));
}

// A word with its first letter alone in capitals after a title (the point
// of its abbreviation written against it), or after the capitalised words
// of a name after one: a surname or a given name, written as it stands (el
// senyor Puig: el señor Puig, not Monte; la Sra. Roca), though it spells a
// Catalan word.
bool IsNameAfterTitle() {
  if (!WrittenAsAName(host::zungl.paltext(0))) return false;
  long k = lspals.ipa - 1;
  for (int names = 0; names <= kMaxNameWords; ++names, --k) {
    if (Exists(k) && Text(k) == "." && Joined(k - 1) && !Joined(k)) {
      if (!IsAbbreviatedTitle(k - 1)) return false;
      --k;
    }
    if (IsTitle(k)) return true;
    if (!Exists(k) || !WrittenAsAName(Text(k)) || Joined(k)) return false;
  }
  return false;
}

// The nouns that, written with their capital, open the name of a place of
// the islands with a name of its own after them (Cala Millor, Cala Blava),
// as the Catalan text wrote them.
constexpr std::string_view kPlaceHeads[] = {"Cala"};
static_assert(std::ranges::is_sorted(kPlaceHeads));

// A word with its first letter alone in capitals after such a noun, or
// after the capitalised words of the name after one: the name, written as
// it stands though it spells a Catalan word (Cala Millor, not Cala Mejor).
bool IsNameAfterPlaceHead() {
  if (!WrittenAsAName(host::zungl.paltext(0))) return false;
  long k = lspals.ipa - 1;
  for (int names = 0; names <= kMaxNameWords; ++names, --k) {
    if (!Exists(k)) return false;
    if (std::ranges::binary_search(kPlaceHeads, std::string_view(lspals.colTx[static_cast<std::size_t>(k)].palori)))
      return true;
    if (!WrittenAsAName(Text(k)) || Joined(k)) return false;
  }
  return false;
}

// The Catalan masculine singular article and its contractions, as the
// Catalan text wrote them (el, del, al, pel, and Balearic es).
constexpr std::string_view kMasculineArticles[] = {"al", "del", "el", "es", "pel"};
static_assert(std::ranges::is_sorted(kMasculineArticles));

// A feminine noun written with its capital after a masculine article: the
// name of a club or a team that the noun names (el Joventut va guanyar: el
// Joventut ganó, not el Juventud; del Joventut), written as it stands.  Not
// a word that opens a line, whose capital is a heading's (un argument al /
// Lliçó 7: OBTENIR AJUDA).
bool IsNameAfterArticleOfOtherGender() {
  const std::string& w = host::zungl.paltext(0);
  if (w.size() < 3 || !WrittenAsAName(w) || lspals.ipa < 1 || Joined(lspals.ipa - 1)) return false;
  if (host::LineEndAfter(-1)) return false;
  const std::string article = host::LCase(lspals.colTx[static_cast<std::size_t>(lspals.ipa - 1)].palori);
  if (!std::ranges::binary_search(kMasculineArticles, std::string_view(article))) return false;
  const zuntrad::PartFlexio word = CatalanWord(0);
  if ((word.part & 255) != host::PART_SUBS || word.flexio != host::FLX_FSIN) return false;
  // A place's name of its own is translated as one (el València: el
  // Valencia).
  const int as_written = CatalanClass(w) & 255;
  return as_written != host::PART_TOP && as_written != host::PART_NOMPR;
}

}  // namespace

bool StaysAsWritten() {
  return IsCommandAt(0) || IsKeySetApart() || IsSpacedLetter() || IsVariableName() || IsFormatConversion() || IsExpandedVariable() ||
         IsProgramCommand() || IsAddressScheme() || IsNameAfterTitle() || IsNameAfterPlaceHead() ||
         IsNameAfterArticleOfOtherGender() ||
         zuntrad::InDottedName() || zuntrad::NamesAFunction();
}

}  // namespace zuntradi
