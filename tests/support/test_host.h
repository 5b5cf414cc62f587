// The scripted test host: a Ui that answers prompts from a queue, and a
// document loader that marks the cursor with [ ].
#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/wordlist.h"
#include "host/zungl.h"

namespace testing_host {

// What the system showed at one PrAuCtvShow.
struct Shown {
  std::string lb_mens, tx_palerr, tx_pal;
  std::vector<std::string> ls_alt;
  host::FindingMark finding;  // as the check marked it
  std::string covered;        // the words the mark covers, joined by blanks; "" unmarked
};

// One scripted answer: the text the user picks (it goes to palsel), or a
// cancel, which ends the run.
struct Answer {
  std::string text;
  bool cancel = false;
};

class ScriptedUi : public host::Ui {
 public:
  // Called with the answer while the prompt is open, as the host's handler
  // is (a check applies the choice through it).  Optional.
  std::function<void(const std::string&)> on_answer;

  void Queue(Answer answer) { answers_.push_back(std::move(answer)); }
  const std::vector<Shown>& shown() const { return shown_; }
  int runs_started() const { return runs_started_; }
  void Reset();

  void RunStarted() override { ++runs_started_; }
  void Show() override;
  void ProcessEvents() override;

 private:
  std::deque<Answer> answers_;
  std::vector<Shown> shown_;
  int runs_started_ = 0;
};

// Installs a ScriptedUi for the life of the object and loads documents.
class TestHost {
 public:
  TestHost();
  ~TestHost();

  ScriptedUi& ui() { return ui_; }

  // A fresh document: words are separated by blanks, "[word]" marks the
  // current word (the first word when none is marked).  Resets the working
  // fields of the shared state.
  void Load(std::string_view text);
  // The word list's texts joined by single blanks, the current word in [ ].
  std::string Render(bool mark_cursor = false) const;
  // Gives the loaded words the gaps of a document, one character a word
  // for the gap after it: '_' none (%s, /usr), ' ' a blank, 'w' a wider gap
  // (a column), 'n' a line end.  The words are numbered from 1 as a
  // document's are.
  void Gaps(std::string_view spec);

 private:
  ScriptedUi ui_;
  host::Ui* previous_;
};

// The rows of zungl's `arralt` as "word [gloss]" texts.
std::vector<std::string> ArraltRows();

// A document for a benchmark: the words of `sentences` (separated by
// blanks), the sentences in a fixed shuffled order, until it has `words`
// words.
std::vector<zunfr::infopal> SentencesDocument(std::span<const std::string_view> sentences, long words);

}  // namespace testing_host
