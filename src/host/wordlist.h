// The document's word list and the user-facing side of the host.
//
// `lspals.colTx` holds the word records in document order and `lspals.ipa`
// the index of the current word.  What the user sees and answers goes through
// one small interface, `Ui`: the command-line program and the tests each plug
// in their own.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/gap_vector.h"
#include "zunfr/infopal.h"

namespace host {

// The user-facing side: shows warnings and prompts, and hands events (the
// user's answers) back to the system.
class Ui {
 public:
  virtual ~Ui() = default;
  // A translation or checking run starts.
  virtual void RunStarted() {}
  // Show what the caller has just put in zungl's lb_mens, tx_palerr, tx_pal
  // and ls_alt.  A Ui that waits for an answer sets zungl.ctverr to SI and
  // clears it once the answer is in (palsel, or applied by a handler).
  virtual void Show() = 0;
  // Handle pending events.  Handlers may call back into the system.
  virtual void ProcessEvents() = 0;
};

// Installs the Ui; none (the default) shows nothing and waits for nothing.
void SetUi(Ui* ui);
Ui* CurrentUi();

// Lets the host process its pending events.
void DoEvents();

// One word as the sentence memory exchanges it: text, order number in the
// source, final character, italic mark, italic mark in the source.
struct WordTuple {
  std::string paltext;
  long nordori = 0;
  std::string carfinpal;
  int italica = 0;
  int italicaori = 0;
  friend bool operator==(const WordTuple&, const WordTuple&) = default;
};

// "li", "-ho", "los-hi", "me'n": one or more Catalan weak pronouns joined by
// hyphens or apostrophes, in any letter case.
bool IsPronounTail(std::string_view tail);

class WordList {
 public:
  // In document order; words are inserted and deleted at the cursor in
  // constant time (gap_vector.h).
  GapVector<zunfr::infopal> colTx;
  long ipa = 0;

  // A translation or a checking run (no revision) starts.
  void PrAuIni();
  // Prepares a Catalan-to-Spanish run: typographic apostrophes become "'",
  // but not a closing quotation mark written alone.
  void QuitaApopstrofes();
  // Shows the current warning or prompt.
  void PrAuCtvShow();
  // Insert a new word before or after the current one.  `ipa` keeps its
  // value: after InsertarAnt it designates the new word.  The new word takes
  // the current word's `nordori`: it stands for the same source word.
  void InsertarAnt(std::string_view text);
  void InsertarPost(std::string_view text);
  // Brings a record's derived fields in line with its `paltext`.
  void InfCompl(zunfr::infopal& record);
  // Sets (1) or clears (0) the italic mark of the word at `index`.
  void Modif_italica(long index, int flag);
  // Loads word tuples as the document's word list ("trad" or "tradi").
  void Unpicklar2(std::string_view mode, const std::vector<WordTuple>& words);
  // Gives the word list back as tuples, and for each word index its
  // position on the scale of the source order numbers.
  std::pair<std::vector<WordTuple>, std::map<long, long>> Picklar2(std::string_view mode) const;

  // Builds a record for a written word (used by the list builders).
  zunfr::infopal MakeRecord(std::string_view text);
  // The same written into `record`, made by default.
  void FillRecord(zunfr::infopal& record, std::string_view text);
};

// The process's word list.
extern WordList lspals;

// The letter-case pattern of a written word: a TL_ value.
int CasePattern(std::string_view word);

}  // namespace host
