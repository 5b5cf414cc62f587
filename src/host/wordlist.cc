#include "host/wordlist.h"

#include <algorithm>
#include <span>

#include "host/constants.h"
#include "host/document.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"

namespace host {

WordList lspals;

namespace {

Ui* g_ui = nullptr;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return IsLetter(c) && LCaseChar(c) != c; }

// Elided words written before a word with an apostrophe (l'home, d'aigua,
// m'agrada, t'estimo, s'obre, n'hi ha).
constexpr std::string_view kElidedBefore = "lLdDmMtTsSnN";
// Pronouns written after a verb with an apostrophe (dóna'm, porta'ls).
constexpr std::string_view kElidedAfter[] = {"l", "ls", "m", "n", "ns", "s", "t", "us"};
// Weak pronouns that a hyphen attaches to a verb (dóna-li, fes-ho, porta-les),
// and lis, the spoken dative els that the checker reports there (doneu-lis:
// doneu-los).
constexpr std::string_view kHyphenPronouns[] = {"en", "hi", "ho", "l",  "la",  "les", "li", "lis",
                                                "lo", "los", "m", "me", "n",  "ne",  "nos", "ns",
                                                "s",  "se",  "t", "te", "us", "vos"};
static_assert(std::ranges::is_sorted(kElidedAfter));
static_assert(std::ranges::is_sorted(kHyphenPronouns));


bool IsPunctuationWord(std::string_view w) {
  return std::ranges::none_of(w, [](char c) { return IsLetter(c) || IsDigit(c); });
}

// 1984, 3,5, 1.000.000: digits with inner separators.
bool IsNumberWord(std::string_view w) {
  if (w.empty() || !IsDigit(w.front()) || !IsDigit(w.back())) return false;
  return std::ranges::all_of(w, [](char c) { return IsDigit(c) || c == '.' || c == ','; });
}

}  // namespace

bool IsPronounTail(std::string_view tail) {
  std::string lower = LCase(tail);
  std::string_view rest = lower;
  if (rest.empty()) return false;
  while (!rest.empty()) {
    const std::size_t cut = rest.find_first_of("-'");
    const std::string_view piece = rest.substr(0, cut);
    if (!InList(piece, kHyphenPronouns)) return false;
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return true;
}

void SetUi(Ui* ui) { g_ui = ui; }
Ui* CurrentUi() { return g_ui; }

void DoEvents() {
  if (g_ui != nullptr) g_ui->ProcessEvents();
}

int CasePattern(std::string_view word) {
  int letters = 0, upper = 0;
  bool first_upper = false, rest_lower = true;
  for (char c : word) {
    if (!IsLetter(c)) continue;
    const bool up = IsUpper(c);
    if (letters == 0) {
      first_upper = up;
    } else if (up) {
      rest_lower = false;
    }
    ++letters;
    upper += up ? 1 : 0;
  }
  if (upper == 0) return TL_TODOMINUS;
  if (first_upper && rest_lower) return TL_PRIMERAMAYUS;
  if (upper == letters) return TL_TODOMAYUS;
  return TL_MAYUSMINUS;
}

void WordList::PrAuIni() {
  if (g_ui != nullptr) g_ui->RunStarted();
}

namespace {

// The marks that open a quotation or a name, which an elided word may be
// written against.
constexpr std::string_view kMarksAfterElision[] = {"\"", "<", "\x93", "\xAB"};
static_assert(std::ranges::is_sorted(kMarksAfterElision));

// The lone ’ of the record `k` is written against one of those marks after
// it: the apostrophe of an elided word.
bool ElidedBeforeMark(const GapVector<zunfr::infopal>& records, std::size_t k) {
  if (k + 1 >= records.size()) return false;
  if (!std::ranges::binary_search(kMarksAfterElision, std::string_view(records[k + 1].paltext))) return false;
  const long source = records[k].nordori - 1;
  return source < 0 || source >= static_cast<long>(txBlankAfter.size()) ||
         !txBlankAfter[static_cast<std::size_t>(source)];
}

}  // namespace

void WordList::QuitaApopstrofes() {
  for (std::size_t k = 0; k < colTx.size(); ++k) {
    auto& record = colTx[k];
    if (record.paltext.find('\x92') == std::string::npos) continue;
    // A lone one closes a quotation that opened with its twin (‘casa’) and
    // stays; one against the mark that opens a quotation or a name is the
    // apostrophe of an elided word (d’«available»).
    if (record.paltext == "\x92" && !ElidedBeforeMark(colTx, k)) continue;
    std::ranges::replace(record.paltext, '\x92', '\'');
    InfCompl(record);
  }
}

void WordList::PrAuCtvShow() {
  if (g_ui != nullptr) g_ui->Show();
  zungl.finding = {};  // the mark was this warning's
}

zunfr::infopal WordList::MakeRecord(std::string_view text) {
  zunfr::infopal record;
  FillRecord(record, text);
  return record;
}

void WordList::FillRecord(zunfr::infopal& record, std::string_view text) {
  record.paltext.assign(text);  // in its own storage, with no string made aside
  record.carfinpal.assign(1, ' ');
  InfCompl(record);
}

void WordList::InsertarAnt(std::string_view text) {
  if (ipa < 0 || ipa > static_cast<long>(colTx.size())) throw IndexError("list index out of range");
  zunfr::infopal record = MakeRecord(text);
  // It stands for the same source word as the word it goes before, so that
  // the text is written back with it in that word's place.
  if (!colTx.empty()) record.nordori = colTx[static_cast<std::size_t>(std::min<long>(ipa, colTx.size() - 1))].nordori;
  // `ipa` keeps its value, so it now designates the new word; the word that
  // was current moved up one place.
  colTx.insert(colTx.begin() + ipa, std::move(record));
}

void WordList::InsertarPost(std::string_view text) {
  if (ipa < 0 || ipa >= static_cast<long>(colTx.size())) throw IndexError("list index out of range");
  zunfr::infopal record = MakeRecord(text);
  record.nordori = colTx[static_cast<std::size_t>(ipa)].nordori;  // as in InsertarAnt
  colTx.insert(colTx.begin() + ipa + 1, std::move(record));
}

void WordList::InfCompl(zunfr::infopal& r) {
  r.pre.clear();
  r.post.clear();
  r.pal1.clear();
  r.pal2.clear();
  r.xi = NO;
  r.signopunt = NO;
  r.tipoletra = static_cast<std::int16_t>(CasePattern(r.paltext));
  std::string_view core = r.paltext;
  if (core.empty()) {
    r.paldic.clear();
    return;
  }
  if (IsPunctuationWord(core)) {
    r.signopunt = SI;
    r.paldic = r.paltext;
    // The slash of a notation of both numbers (al/a los, por el/los) goes
    // through the rules on figure tokens, like a number.
    if (core == "/") r.xi = SI;
    return;
  }
  if (IsNumberWord(core)) {
    r.xi = SI;
    r.paldic = r.paltext;
    return;
  }
  // l'home: the elided article goes to `pre`.
  if (core.size() > 2 && core[1] == '\'' && kElidedBefore.find(core[0]) != std::string_view::npos &&
      IsLetter(core[2])) {
    r.pre = std::string(core.substr(0, 1));
    core.remove_prefix(2);
  }
  // dóna'm: the elided pronoun goes to `post`.
  if (const std::size_t apo = core.rfind('\''); apo != std::string_view::npos && apo > 0) {
    if (InListLowered(core.substr(apo + 1), kElidedAfter)) {
      r.post = std::string(core.substr(apo + 1));
      core = core.substr(0, apo);
    }
  }
  // A word divided at a line end (casa-ment): its halves go to `pal1` and
  // `pal2` and the word is looked up whole.  A division of l·l written
  // without its dot (col-lecció) is looked up with it.  A word whose text
  // no longer holds the division is divided no more.
  if (r.sepsil == SI) {
    const std::size_t hyphen = core.find('-');
    // A verb and its pronoun split at their own hyphen (dona-li) are not
    // divided: the hyphen is the word's.  (A single letter after a hyphen is
    // no pronoun of its own: Catalan writes the elided ones with an
    // apostrophe.)
    const std::string_view tail = hyphen == std::string_view::npos ? "" : core.substr(hyphen + 1);
    if (hyphen == std::string_view::npos || hyphen == 0 || tail.empty() ||
        (tail.size() > 1 && IsPronounTail(tail))) {
      r.sepsil = NO;
    } else {
      r.pal1 = std::string(core.substr(0, hyphen));
      r.pal2 = std::string(core.substr(hyphen + 1));
      const bool l_l = LCaseChar(r.pal1.back()) == 'l' && LCaseChar(r.pal2.front()) == 'l';
      r.paldic = LCase(r.pal1 + (l_l ? "\xB7" : "") + r.pal2);
      return;
    }
  }
  // dóna-li: pronouns after a hyphen go to `pal2`; other hyphenated words
  // keep their parts in `pal1` and `pal2` and are looked up whole.
  if (const std::size_t hyphen = core.find('-'); hyphen != std::string_view::npos && hyphen > 0 &&
                                                 hyphen + 1 < core.size()) {
    r.pal1 = std::string(core.substr(0, hyphen));
    r.pal2 = std::string(core.substr(hyphen + 1));
    if (IsPronounTail(r.pal2)) core = core.substr(0, hyphen);
  }
  r.paldic = LCase(core);
}

void WordList::Modif_italica(long index, int flag) {
  if (index < 0 || index >= static_cast<long>(colTx.size())) throw IndexError("list index out of range");
  colTx[static_cast<std::size_t>(index)].italica = static_cast<std::int16_t>(flag);
}

void WordList::Unpicklar2(std::string_view mode, const std::vector<WordTuple>& words) {
  if (mode != "trad" && mode != "tradi") throw ValueError("Unpicklar2: unknown mode");
  colTx.clear();
  colTx.reserve(words.size());
  for (const WordTuple& w : words) {
    zunfr::infopal record;
    record.paltext = w.paltext;
    record.palori = w.paltext;
    record.nordori = static_cast<std::int32_t>(w.nordori);
    record.carfinpal = w.carfinpal;
    record.italica = static_cast<std::int16_t>(w.italica);
    record.italicaori = static_cast<std::int16_t>(w.italicaori);
    InfCompl(record);
    colTx.push_back(std::move(record));
  }
  ipa = 0;
}

std::pair<std::vector<WordTuple>, std::map<long, long>> WordList::Picklar2(std::string_view mode) const {
  if (mode != "trad" && mode != "tradi") throw ValueError("Picklar2: unknown mode");
  std::pair<std::vector<WordTuple>, std::map<long, long>> out;
  for (std::size_t i = 0; i < colTx.size(); ++i) {
    const zunfr::infopal& r = colTx[i];
    out.first.push_back({r.paltext, r.nordori, r.carfinpal, r.italica, r.italicaori});
    out.second[static_cast<long>(i)] = r.nordori;
  }
  return out;
}

}  // namespace host
