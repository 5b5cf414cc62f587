/*
 * Plays the user's side of the prompts a check opens, working on the shared globals host::zungl
 * and host::lspals. A test constructs a TestHost, fills the word list with Load, queues answers
 * and runs the code under test. Show records what was asked and opens the prompt by setting ctverr
 * to SI; ProcessEvents takes the next answer and sets ctverr back to NO. The state is global, so
 * Load clears what an earlier document left there.
 */
#include "test_host.h"

#include <sstream>

#include "host/document.h"
#include "host/errors.h"

namespace testing_host {

// The on_answer callback is kept; only the queue, the record and the run count start over.
void ScriptedUi::Reset() {
  answers_.clear();
  shown_.clear();
  runs_started_ = 0;
}

void ScriptedUi::Show() {
  const host::Zungl& z = host::zungl;
  std::string covered;
  // An unmarked finding covers nothing, and a mark running past the last word is cut there. With
  // first 2 and words 2 the text joins colTx[2] and colTx[3].
  for (long i = z.finding.first; z.finding.marked() && i < z.finding.first + z.finding.words; ++i) {
    if (i >= static_cast<long>(host::lspals.colTx.size())) break;
    if (!covered.empty()) covered += ' ';
    covered += host::lspals.colTx[static_cast<std::size_t>(i)].paltext;
  }
  shown_.push_back({z.lb_mens, z.tx_palerr, z.tx_pal, z.ls_alt, z.finding, covered});
  host::zungl.ctverr = host::SI;  // the prompt stays open until answered
}

void ScriptedUi::ProcessEvents() {
  // With no prompt open, the queued answers are left for later prompts.
  if (host::zungl.ctverr != host::SI) return;
  if (answers_.empty()) {  // nobody answers: the prompt is dismissed
    host::zungl.palsel.clear();
    host::zungl.ls_alt.clear();  // as the host's handler empties the list
    host::zungl.ctverr = host::NO;
    return;
  }
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  if (answer.cancel) {
    // Closed before the throw, which skips the assignment at the end.
    host::zungl.ctverr = host::NO;
    throw host::RunCancelled("cancelled by the user");
  }
  // The callback finds palsel already set and ctverr still SI; the prompt closes after it returns.
  host::zungl.palsel = answer.text;
  if (on_answer) on_answer(answer.text);
  host::zungl.ctverr = host::NO;
}

// The earlier Ui is remembered before the new one goes in, so nested hosts must end in reverse
// order.
TestHost::TestHost() : previous_(host::CurrentUi()) { host::SetUi(&ui_); }
TestHost::~TestHost() { host::SetUi(previous_); }

void TestHost::Load(std::string_view text) {
  host::Zungl& z = host::zungl;
  z.ctverr = host::NO;
  z.ls_alt.clear();
  z.palsel.clear();
  z.funcorract = 0;
  host::lspals.colTx.clear();
  host::lspals.ipa = 0;
  host::txBlankAfter.clear();  // a fixture's words carry no gaps
  host::txGapAfter.clear();
  std::istringstream in{std::string(text)};
  std::string word;
  while (in >> word) {
    // "[casa]" is stored as "casa", and ipa takes the index it is about to get. A bare "[]" stays
    // a word, and the last marked word wins.
    if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
      word = word.substr(1, word.size() - 2);
      host::lspals.ipa = static_cast<long>(host::lspals.colTx.size());
    }
    zunfr::infopal record = host::lspals.MakeRecord(word);
    record.palori = word;
    record.nordori = static_cast<std::int32_t>(host::lspals.colTx.size());
    host::lspals.colTx.push_back(std::move(record));
  }
}

void TestHost::Gaps(std::string_view spec) {
  auto& words = host::lspals.colTx;
  // Words beyond the end of `spec` keep the line end: "_" for two words gives kNone, kLine.
  host::txGapAfter.assign(words.size(), host::Gap::kLine);
  for (std::size_t k = 0; k < words.size(); ++k) {
    words[k].nordori = static_cast<std::int32_t>(k + 1);
    if (k >= spec.size()) continue;
    switch (spec[k]) {
      case '_': host::txGapAfter[k] = host::Gap::kNone; break;
      case ' ': host::txGapAfter[k] = host::Gap::kBlank; break;
      case 'w': host::txGapAfter[k] = host::Gap::kWide; break;
      default: host::txGapAfter[k] = host::Gap::kLine; break;
    }
  }
}

std::string TestHost::Render(bool mark_cursor) const {
  std::string out;
  const auto& words = host::lspals.colTx;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += ' ';
    const bool current = mark_cursor && static_cast<long>(i) == host::lspals.ipa;
    out += current ? "[" + words[i].paltext + "]" : words[i].paltext;
  }
  return out;
}

std::vector<std::string> ArraltRows() {
  std::vector<std::string> rows;
  for (long i = 0; i <= host::UBound(host::zungl.arralt); ++i)
    rows.push_back(host::zungl.arralt(i, 0) + " [" + host::zungl.arralt(i, 1) + "]");
  return rows;
}

std::vector<zunfr::infopal> SentencesDocument(std::span<const std::string_view> sentences, long words) {
  std::vector<zunfr::infopal> out;
  unsigned state = 12345;
  while (static_cast<long>(out.size()) < words) {
    // The fixed seed and wrapping unsigned arithmetic give the same document on each call.
    // `sentences` must hold at least one word, or the loop would not end.
    state = state * 1103515245u + 12345u;
    std::istringstream in{std::string(sentences[(state >> 16) % sentences.size()])};
    std::string word;
    while (in >> word && static_cast<long>(out.size()) < words) {
      zunfr::infopal record = host::lspals.MakeRecord(word);
      record.palori = word;
      out.push_back(std::move(record));
    }
  }
  return out;
}

}  // namespace testing_host
