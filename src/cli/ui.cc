#include "cli/ui.h"

#include <algorithm>

#include "host/encoding.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/warnings.h"
#include "zungen/warnings.h"

namespace cli {

namespace {

std::string Shown(std::string_view text8) { return host::ToUtf8(text8); }

// "notes.txt:3:14: Paraula no reconeguda [cassa]": where, the message and
// the word, each after one space; a choice of the translation has no message
// of its own ("notes.txt:3:12: [frío]").
std::string Headline(const std::function<std::string()>& where, const Prompt& p) {
  std::string line = where ? where() + ":" : std::string();
  const auto add = [&line](const std::string& part) {
    if (!line.empty()) line += ' ';
    line += part;
  };
  if (!p.message.empty()) add(Shown(p.message));
  if (!p.word.empty()) add("[" + Shown(p.word) + "]");
  return line;
}

std::string AlternativesLine(const Prompt& p) {
  std::string line;
  for (const std::string& alt : p.alternatives) line += (line.empty() ? "" : " | ") + Shown(alt);
  return line;
}

}  // namespace

Prompt CurrentPrompt() {
  const host::Zungl& z = host::zungl;
  Prompt p{z.lb_mens, z.tx_palerr, z.tx_pal, {}, {}};
  for (const std::string& entry : z.ls_alt) {
    zungen::ByRef gloss;
    std::string word = zungen::DamePalEnLista(entry, &gloss);
    if (word.empty()) continue;  // an entry of blanks offers nothing
    p.alternatives.push_back(std::move(word));
    p.glosses.push_back(gloss.tupla.size() == 1 ? host::Trim(gloss.tupla[0].TextOr("")) : std::string());
  }
  return p;
}

std::string DefaultAnswer(const Prompt& p) {
  if (!p.proposal.empty()) return p.proposal;
  return p.alternatives.empty() ? std::string() : p.alternatives.front();
}

void AnsweringUi::Show() {
  prompt_ = CurrentPrompt();
  open_ = true;
  host::zungl.ctverr = host::SI;  // open until answered
}

void AnsweringUi::Answer(const std::string& answer, bool keep) {
  open_ = false;
  host::zungl.palsel = keep ? std::string() : answer;
  if (!keep && on_answer) on_answer(answer);
  if (keep && on_keep && !prompt_.message.empty()) on_keep();
  // The prompt's message, proposal and alternatives go with it: a later
  // warning of a check that proposes nothing must not show them, nor a later
  // question of a rule, which writes no message of its own, this one's.
  host::zungl.lb_mens.clear();
  host::zungl.tx_pal.clear();
  host::zungl.ls_alt.clear();
  host::zungl.ctverr = host::NO;
}

void TerminalUi::Show() {
  AnsweringUi::Show();
  out_ << Headline(where, prompt_) << '\n';
  const std::size_t numbered = std::min(prompt_.alternatives.size(), kMaxNumbered);
  for (std::size_t i = 0; i < numbered; ++i) {
    out_ << "  " << i + 1 << ") " << Shown(prompt_.alternatives[i]);
    if (!prompt_.glosses[i].empty()) out_ << " [" << Shown(prompt_.glosses[i]) << "]";
    out_ << '\n';
  }
  const std::string proposal = DefaultAnswer(prompt_);
  out_ << "  [Enter] " << (proposal.empty() ? "keep" : Shown(proposal));
  if (numbered > 0) out_ << ", [1-" << numbered << "] alternative";
  out_ << ", [k] keep, [q] quit, or type a replacement: " << std::flush;
  ProcessEvents();
}

void TerminalUi::ProcessEvents() {
  if (!open_) return;
  while (true) {
    std::string line;
    if (!std::getline(in_, line)) {
      open_ = false;
      host::zungl.ctverr = host::NO;
      throw host::RunCancelled("no answer: the terminal input ended");
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string typed = host::Trim(line);
    const std::size_t numbered = std::min(prompt_.alternatives.size(), kMaxNumbered);
    if (typed.empty()) {
      const std::string proposal = DefaultAnswer(prompt_);
      Answer(proposal, proposal.empty());
      return;
    }
    if (typed == "k") {
      Answer("", true);
      return;
    }
    if (typed == "q") {
      open_ = false;
      host::zungl.ctverr = host::NO;
      throw host::RunCancelled("stopped by the user");
    }
    if (typed.size() == 1 && typed[0] >= '1' && typed[0] <= '9') {
      const auto n = static_cast<std::size_t>(typed[0] - '0');
      if (n <= numbered) {
        Answer(prompt_.alternatives[n - 1], false);
        return;
      }
      out_ << "  no alternative " << n << "; answer again: " << std::flush;
      continue;
    }
    try {
      Answer(host::ToCp1252(typed).text, false);
      return;
    } catch (const host::ValueError&) {
      out_ << "  not UTF-8 text; answer again: " << std::flush;
    }
  }
}

void BatchUi::Show() {
  AnsweringUi::Show();
  if (on_show) on_show(prompt_);
  ProcessEvents();
}

void BatchUi::ProcessEvents() {
  if (!open_) return;
  // The alternatives of a word that nothing recognised are guesses (the
  // word an accent mark makes of it), which a gap of the dictionary can make
  // wrong: only the terminal offers them to be taken.
  const bool guess = prompt_.proposal.empty() && prompt_.message == zuncorr::kMensajeNoReconocida;
  const std::string answer = take_answers && !guess ? DefaultAnswer(prompt_) : std::string();
  if (log_ != nullptr) {
    *log_ << Headline(where, prompt_);
    if (!prompt_.alternatives.empty()) *log_ << " (" << AlternativesLine(prompt_) << ")";
    *log_ << " -> " << (answer.empty() ? "kept" : Shown(answer)) << '\n';
  }
  Answer(answer, answer.empty());
}

void AppliedFindingsUi::Show() {
  host::Zungl& z = host::zungl;
  if (z.lb_mens.empty()) {
    prompts_.Show();
    return;
  }
  if (log_ != nullptr) {
    const Prompt prompt = CurrentPrompt();
    *log_ << Headline(prompts_.where, prompt) << " -> " << Shown(DefaultAnswer(prompt)) << '\n';
  }
  // The message is taken: a prompt that follows writes none.
  z.lb_mens.clear();
}

void AppliedFindingsUi::ProcessEvents() { prompts_.ProcessEvents(); }

}  // namespace cli
