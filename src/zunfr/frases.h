// The sentence memory: a translator's stored translations of whole sentences
// and sentence beginnings, with wildcards, read from two keyed files in the
// dictionary folder ("vornfr_a" Spanish to Catalan, "vornfr_b" Catalan to
// Spanish).  A sentence is translated by its leftmost stretch that a stored
// entry covers; the words no entry covers go through the word-by-word
// translation.
//
// A stored entry is a source pattern `frori` and a target `frmeta`, both
// lists of words (a punctuation mark is a word of its own), in which these
// words are wildcards:
//   "#"  one number (digits with . , /), put into the target as written;
//   "*"  a copied gap: 1 to 7 words up to the word that follows the "*" in
//        the pattern, no , ; : . among them after the first; copied as
//        written;
//   "&"  a translated gap: one or more words of any kind up to the closing
//        word; translated word by word.
// Entries are found under the key text of their first words (up to five
// tokens: a number gives "#", a gap ends the tokens, A to Z lower-cased).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/wordlist.h"

class Db;
class Dbc;

namespace zunfr {

using Words = std::vector<std::string>;
using Tuples = std::vector<host::WordTuple>;
// A result pair: translated word tuples, and for word indexes of the host's
// list their position on the scale of the source order numbers ("pos").
using ResultPair = std::pair<Tuples, std::map<long, long>>;
// A separator still to be met: its text and order number.
using Separators = std::vector<std::pair<std::string, long>>;

// A stored entry.
struct Entry {
  Words frori;
  Words frmeta;
  friend bool operator==(const Entry&, const Entry&) = default;
};

// The file names, appended to the memory's folder.
inline constexpr std::string_view kFileEsCa = "vornfr_a";
inline constexpr std::string_view kFileCaEs = "vornfr_b";
// Width of every stored key text.
inline constexpr int kKeyWidth = 50;

// The key text of an entry's key tokens: the quoted forms of the tokens
// joined by ", " (a Python-style list text without its brackets), cut or
// padded with blanks to `lonstr` characters.
std::string Clavefr(const Words& lc, int lonstr = kKeyWidth);
// The key tokens of the first words: at most five; a number gives "#", a
// word "*" or "&" ends the tokens, every other word is lower-cased (A to Z
// only).
Words ClaveFrases(const Words& frin);
// True for a non-empty text of digits, ".", "," and "/" with at least one
// digit.
bool IsNumeric(std::string_view txt);
// The record text of an entry: {'frori': [...], 'frmeta': [...]}.
std::string RecordText(const Entry& e);
// The entry a record text holds; nullopt when it does not parse as a
// literal mapping with the two lists (nothing in it is evaluated).
std::optional<Entry> ParseRecord(std::string_view text);

class Frases {
 public:
  // Opens the two memory files of `folder` (by default the dictionary
  // folder `zungl.bdsPath`), read only; a missing file is an empty memory.
  // A file that exists but cannot be opened as a sentence memory throws
  // host::DatabaseError.
  explicit Frases(std::string_view folder);
  Frases();
  ~Frases();
  Frases(const Frases&) = delete;
  Frases& operator=(const Frases&) = delete;

  // Resets the word counters; selects the file and the word list's command
  // of direction `dtr` (zungl.dtrvalcas: Catalan to Spanish; any other:
  // Spanish to Catalan).
  void BdClone(std::string_view dtr);

  // The translation of one sentence given as word tuples: stored
  // translations for the stretches entries cover, the word-by-word
  // translation (in the active direction zungl.dtractual) for the rest.
  ResultPair Traduce(std::string_view dtr, const Tuples& frin);
  // Appends the right pair to the left one, renumbering the right part to
  // follow the left one when its numbers do not.
  static ResultPair& Junta(ResultPair& izq, const ResultPair& dcha);

  // One run of the word-by-word translation over `colTx`.
  ResultPair Trad(const Tuples& colTx);

  // The longest covering entry for the words `frin` (the rest of a
  // sentence): (covered count, target words in the input's capitals), or
  // (0, {}) when none covers them.
  std::pair<long, Words> Busca(const Words& frin);
  // One entry against the words: (filled target, covered count), the target
  // nullopt when the entry does not match.  `n` is the number of words of
  // `frori`.
  std::pair<std::optional<Words>, long> CompFrases(const Words& frintot, const Words& frori,
                                                    const Words& frmeta, long n);

  // Positions on the first entry stored under the key of `tks`; `numdupl` is
  // the number of entries under it, 0 when that key is not stored.
  void Seek(const Words& tks);
  // The next stored entry.
  void Next();

  // The target words in the capitals of the input words.
  Words Mayusculas(const Words& frin, const Words& frout) const;

  std::string tb_frases_cv;  // path of the Spanish-to-Catalan file
  std::string tb_frases_vc;  // path of the Catalan-to-Spanish file
  std::string kf;            // key text of the current entry; "" on none
  std::optional<Entry> f;    // the current entry; nullopt on none
  long numdupl = 0;
  std::optional<std::string> dtractual;  // the direction selected; distinct from zungl's
  std::optional<std::string> comactual;  // "trad" or "tradi"
  long npalfr = 0;   // input words covered by stored entries since BdClone
  long npalstd = 0;  // input words sent word by word since BdClone
  long nmalos = 0;   // stored records that did not parse, met since creation

 private:
  struct Caught;
  std::optional<long> Walk(const Words& frintot, const Words& frori, long n, Caught& caught) const;
  Words Fill(const Words& frmeta, Caught& caught);
  void Load(bool found, const std::string& key, const std::string& data);

  Db* bd_frases_cv = nullptr;
  Db* bd_frases_vc = nullptr;
  Dbc* curcv = nullptr;
  Dbc* curvc = nullptr;
  Dbc* cur = nullptr;
};

// A to Z lower-cased; every other byte, accented capitals included, stays.
inline char LowerAZ(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Module functions on the capitals of a word.  Only A to Z and a to z are
// cased letters; the accented vowels of `minmay` are changed and
// recognised by hand.
bool EsTitle(std::string_view s);
std::string AUpper(std::string_view s);
std::string ATitle(std::string_view s);

struct LetterPair {
  char small;
  char capital;
};
inline constexpr LetterPair minmay[] = {{'\xE1', '\xC1'}, {'\xE0', '\xC0'}, {'\xE9', '\xC9'}, {'\xE8', '\xC8'},
                                        {'\xED', '\xCD'}, {'\xEF', '\xCF'}, {'\xF3', '\xD3'}, {'\xF2', '\xD2'},
                                        {'\xFA', '\xDA'}, {'\xFC', '\xDC'}};

// The word tuples of word texts: end characters, and order numbers from `i`
// that stay at `f` once they reach it; a text equal to the first pending
// separator of `lsseps` takes that separator's number when it lies 1 or 2
// ahead, and the separator is used up.
Tuples FormatFrsSrv(const Words& fr, long i, long f, Separators& lsseps);
Tuples FormatFrsSrv(const Words& fr, long i = 0, long f = 9999);
// The texts of word tuples.
Words FormatSrvFrs(const Tuples& fr);
// The (text, order number) of every tuple whose text is its own end
// character (a punctuation mark).
Separators BuscaSeps(const Tuples& fr);

}  // namespace zunfr
