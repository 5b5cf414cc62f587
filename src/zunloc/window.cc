#include "zunloc/window.h"

#include <db_cxx.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/rule_words.h"
#include "zungen/catalog.h"
#include "zungen/cursor.h"
#include "zungen/kept_rset.h"
#include "zungen/record_text.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/table_files.h"
#include "zunloc/entries.h"

namespace zunloc {

using host::zungl;

namespace {

void Empty(host::LocSlot& slot) {
  if (slot.primerafrase > 0) TrLocBorraFrases(slot.primerafrase);
  slot = host::LocSlot{};
}

// The columns of a set-phrase row that a load reads: the use the row is
// marked for, its pattern and its target words, which the set's column list
// of the phrase table holds.
constexpr std::span<const std::string_view> kPhraseColumns = zungen::kPhraseListColumns;
static_assert(kPhraseColumns.size() == 3);

// The record set on the forms and the cursor on the set phrases of a load,
// opened when the first slot is looked up.
class Tables {
 public:
  // The chain of the rows marked `use` of the source entry of `word`, one
  // record standing for all their entries with words, or 0 when none has
  // any; `opening` tells a word that opens its sentence.  The bytes its
  // entries open with go to `openings`; the entries, to `held`.
  int Chain(std::string_view word, int use, bool opening, std::array<std::uint64_t, 4>& openings,
            std::shared_ptr<const host::PhraseEntries>& held) {
    // The word as written (a proper noun), else in lower case (a capital
    // that begins a sentence); a copy of it is made only when it is read.
    const std::string_view written = host::Trimmed(word);
    held = Entries(written, use, opening);
    for (std::size_t w = 0; w < openings.size(); ++w) openings[w] |= held->openings[w];
    return held->list.empty() ? 0 : TrLocRefiereFrases(held->list);
  }

 private:
  // The entries of the rows marked `use` of the source entry of `written`
  // that have words, kept in zungl.caches while both tables are only read.
  std::shared_ptr<const host::PhraseEntries> Entries(std::string_view written, int use, bool opening) {
    host::Caches& caches = zungl.caches;
    Db* const forms = zungl.bd_oriflex_VeuOri;
    Db* const phrases = zungl.bd_frfetes_IdOri;
    if (!caches.seekable.contains(forms) || !caches.seekable.contains(phrases))
      return Joined(Read(std::string(written), use, opening));
    // The key is put together in place for a word of common length: a word
    // seen before takes no allocation to be found.
    constexpr std::size_t kHead = 2 * sizeof(Db*) + 2;
    std::array<char, 64> in_place;
    std::string long_key;
    char* at = in_place.data();
    if (kHead + written.size() > in_place.size()) {
      long_key.resize(kHead + written.size());
      at = long_key.data();
    }
    std::memcpy(at, &forms, sizeof forms);
    std::memcpy(at + sizeof forms, &phrases, sizeof phrases);
    at[kHead - 2] = static_cast<char>(use);
    at[kHead - 1] = opening ? '1' : '0';
    std::memcpy(at + kHead, written.data(), written.size());
    const std::string_view key(at, kHead + written.size());
    if (const auto it = caches.phrase_entries.find(key); it != caches.phrase_entries.end()) return it->second;
    std::shared_ptr<const host::PhraseEntries> entries = Joined(Read(std::string(written), use, opening));
    if (caches.phrase_entries.size() >= host::Caches::kMaxWords ||
        caches.phrase_entry_count + entries->list.size() > host::Caches::kMaxPhraseEntries) {
      caches.phrase_entries.clear();
      caches.phrase_entry_count = 0;
    }
    caches.phrase_entry_count += entries->list.size();
    return host::Keep(caches.phrase_entries, key, std::move(entries));
  }

  // The entries of `parsed` whose words are not only blanks, in order, and
  // the bytes they open with: an entry whose words came out empty stays out
  // of the chain.
  static host::PhraseEntries WithWords(std::vector<host::locfrase> parsed) {
    host::PhraseEntries out;
    std::erase_if(parsed, [](const host::locfrase& e) { return host::Trimmed(e.frasecast).empty(); });
    for (host::locfrase& e : parsed) {
      NoteOpening(e.frasecast, out.openings);
      if (host::IsLetter(e.frasecast.front())) e.opening = host::LCaseChar(e.frasecast.front());
    }
    out.list = std::move(parsed);
    return out;
  }

  // The entries of the forms of a word, in order: those of each form
  // whose rows it reads, the word as written and in small letters.
  struct Parts {
    std::array<std::shared_ptr<const host::PhraseEntries>, 2> part;
    std::size_t count = 0;
    void push_back(std::shared_ptr<const host::PhraseEntries> p) { part.at(count++) = std::move(p); }
  };

  // The entries of `parts` one after another: those of a word with one form
  // are that form's, shared with it.
  static std::shared_ptr<const host::PhraseEntries> Joined(Parts parts) {
    if (parts.count == 1) return std::move(parts.part[0]);
    auto out = std::make_shared<host::PhraseEntries>();
    for (const auto& part : std::span(parts.part).first(parts.count)) {
      out->list.insert(out->list.end(), part->list.begin(), part->list.end());
      for (std::size_t w = 0; w < out->openings.size(); ++w) out->openings[w] |= part->openings[w];
    }
    return out;
  }

  Parts Read(const std::string& written, int use, bool opening) {
    Parts entries;
    // A word whose forms, as written and in small letters, the set's builder
    // found without a phrase for the checker is not sought: whichever of the
    // two is sought, its entries are none.
    if (use == host::LOC_CORR && zuncorr::MayHaveCheckerPhrases(written) == false &&
        (host::IsLowerCase(written) || zuncorr::MayHaveCheckerPhrases(host::LCase(written)) == false))
      return entries;
    if (!forms_) forms_ = &*kept_forms_.emplace("Load forms", zungl.bd_oriflex_VeuOri);
    // The checker's load seeks the Catalan words among the Spanish forms of
    // the Spanish-to-Catalan tables, whose set phrases it reads, and most
    // are none: a word the form index surely lacks is not sought, as the
    // search would read the entry after it and that entry's row.  The words
    // of a translation are mostly of the source's forms, and the question
    // would only be asked before their search.
    const bool asks_index = use == host::LOC_CORR;
    const auto seek = [this, asks_index](const std::string& word) {
      if (asks_index && zungen::IndexLacksWord(zungl.bd_oriflex_VeuOri, word)) return false;
      forms_->Seek({word});
      return zungen::Found(*forms_);
    };
    const bool as_written = seek(written);
    // A Catalan word with its elided article, which no form is, is its word
    // for a translation, whose rows the phrases that hold it are filed under
    // (a l'estable: al establo, under estable).
    if (!as_written && use == host::LOC_TRAD && written.size() > 2 && host::LowersTo(written.substr(0, 2), "l'"))
      return Read(written.substr(2), use, opening);
    const host::Value entry = as_written ? (*forms_)("IdOri") : host::Value();
    if (as_written) Append(entry, use, entries);
    // A word whose capital is its sentence's, or written all in capitals,
    // is also the word in small letters, whose phrases follow those of a
    // name it spells (Al capdavall: the phrases of al after those of the
    // name Al); inside a sentence an initial capital is the name's (Python,
    // Shell, Lisp).
    const std::string lower = host::LCase(written);
    const bool capitals = written.size() > 1 && host::UCase(written) == written;
    if (lower == written || (as_written && !opening && !capitals)) return entries;
    if (seek(lower) && (!as_written || (*forms_)("IdOri") != entry)) Append((*forms_)("IdOri"), use, entries);
    return entries;
  }

  // The entries with words of the rows marked `use` of the source entry
  // `entry`, after `entries`: the rows stored under the entry's key in the
  // order stored, up to one that does not parse.  While the phrase table is
  // only read, what is read of an entry is kept in zungl.caches and taken
  // from there the next time (a word and the same word with a capital share
  // their entry).
  void Append(const host::Value& entry, int use, Parts& entries) {
    Db* const phrases = zungl.bd_frfetes_IdOri;
    std::string key = zungen::Clave({entry});
    host::Caches& caches = zungl.caches;
    if (!caches.seekable.contains(phrases) || phrases->get_DB() == nullptr) {
      entries.push_back(Rows(phrases, key, use));
      return;
    }
    std::string kept(reinterpret_cast<const char*>(&phrases), sizeof phrases);
    kept += static_cast<char>(use);
    kept += key;
    if (const auto it = caches.form_phrase_entries.find(kept); it != caches.form_phrase_entries.end()) {
      entries.push_back(it->second);
      return;
    }
    std::shared_ptr<const host::PhraseEntries> read = Rows(phrases, key, use);
    if (caches.form_phrase_entries.size() >= host::Caches::kMaxWords ||
        caches.form_phrase_entry_count + read->list.size() > host::Caches::kMaxPhraseEntries) {
      caches.form_phrase_entries.clear();
      caches.form_phrase_entry_count = 0;
    }
    caches.form_phrase_entry_count += read->list.size();
    entries.push_back(host::Keep(caches.form_phrase_entries, kept, std::move(read)));
  }

  // The entries with words of the rows marked `use` stored under `key` in
  // the phrase table `phrases`, read from the table.
  std::shared_ptr<const host::PhraseEntries> Rows(Db* phrases, std::string& key, int use) {
    std::vector<host::locfrase> read;
    ReadRows(phrases, key, use, read);
    return std::make_shared<const host::PhraseEntries>(WithWords(std::move(read)));
  }

  // The entries of the rows marked `use` stored under `key` in the phrase
  // table `phrases`, read from the set's row list of the table or else from
  // the table, after `entries`.  Only their mark, pattern and target words
  // are read, straight from the record texts: a phrase row is parsed into an
  // entry once, and a row built of it would be of no further use.  The list
  // answers without a search of the table, which most words, having no
  // phrase, would make for nothing.  From the table the rows come as many at
  // a time as the buffer holds; a row larger than the buffer has it grown
  // and the rows read again from the first.  The set's column list of the
  // table gives those columns without the record texts read at all.
  void ReadRows(Db* phrases, std::string& key, int use, std::vector<host::locfrase>& entries) {
    const auto take = [this, use, &entries](bool reads) { return reads && TakeColumns(use, entries); };
    // The rows a word has are known before they are read: the entries grow
    // once for them.
    const auto rows = [&entries](std::size_t n) { entries.reserve(entries.size() + n); };
    if (zungen::ListedRowColumns(phrases, key, kPhraseColumns, columns_, rows, take)) return;
    if (const std::optional<std::vector<std::string_view>> listed = zungen::ListedRowTexts(phrases, key)) {
      for (const std::string_view row : *listed)
        if (!TakeRow(row, use, entries)) return;
      return;
    }
    Dbc& cursor = PhraseCursor(phrases);
    Dbt k(key.data(), static_cast<u_int32_t>(key.size()));
    const std::size_t before = entries.size();
    for (std::uint32_t flags = DB_SET;;) {
      if (!rows_) {
        u_int32_t page = 0;
        phrases->get_pagesize(&page);
        rows_size_ = std::max<std::size_t>(rows_size_, (page + 1023) / 1024 * 1024);
        rows_ = std::make_unique_for_overwrite<char[]>(rows_size_);
      }
      Dbt data(rows_.get(), static_cast<u_int32_t>(rows_size_));
      data.set_ulen(static_cast<u_int32_t>(rows_size_));
      data.set_flags(DB_DBT_USERMEM);
      int r;
      try {
        r = cursor.get(&k, &data, flags | DB_MULTIPLE);
      } catch (const DbException& e) {
        r = e.get_errno();
        if (r != DB_BUFFER_SMALL) zungen::ThrowDamaged(phrases, r);
      }
      if (r == DB_BUFFER_SMALL) {
        rows_size_ = (std::max<std::size_t>(data.get_size(), rows_size_ * 2) + 1023) / 1024 * 1024;
        rows_.reset();
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(before), entries.end());
        flags = DB_SET;
        continue;
      }
      if (r == DB_NOTFOUND || r == DB_KEYEMPTY) return;
      if (r != 0) zungen::ThrowDamaged(phrases, r);
      DbMultipleDataIterator rows(data);
      for (Dbt row; rows.next(row);)
        if (!TakeRow({static_cast<const char*>(row.get_data()), row.get_size()}, use, entries)) return;
      flags = DB_NEXT_DUP;
    }
  }

  // The entry of the phrase row `row` after `entries` when the row is marked
  // `use`; false when `row` is not a row, and the rows after it are not read.
  bool TakeRow(std::string_view row, int use, std::vector<host::locfrase>& entries) {
    // Read in place: the entry copies what it keeps of the texts.
    try {
      zungen::ReadRecordColumnViews(row, kPhraseColumns, columns_);
    } catch (const host::ValueError&) {
      return false;
    }
    return TakeColumns(use, entries);
  }

  // The entry of the phrase row whose columns are read into columns_ after
  // `entries` when the row is marked `use`; true.
  bool TakeColumns(int use, std::vector<host::locfrase>& entries) {
    const zungen::ValueView& mark = Column(0);
    if (mark.kind == zungen::ValueView::Kind::kInt && mark.number == use) {
      // Both texts are asked before the entry is made: one that is not a
      // text fails with no entry left half made.
      const std::string_view pattern = Text(1);
      const std::string_view target = Text(2);
      ReadPhraseInto(pattern, target, entries.emplace_back());
    }
    return true;
  }

  // The value of kPhraseColumns[i] that ReadRows read, which the row must
  // hold.
  const zungen::ValueView& Column(std::size_t i) const {
    const zungen::ValueView& v = columns_[i];
    if (v.kind == zungen::ValueView::Kind::kAbsent) throw host::KeyError("'" + std::string(kPhraseColumns[i]) + "'");
    return v;
  }
  // The same, which must be a text: another value fails as host::Value::Text
  // fails.
  std::string_view Text(std::size_t i) const {
    const zungen::ValueView& v = Column(i);
    if (v.kind != zungen::ValueView::Kind::kText) v.ToValue()->Text();
    return v.text;
  }

  // The cursor on the set-phrase table, opened at the first load that reads
  // it and closed with the load.
  Dbc& PhraseCursor(Db* phrases) {
    if (phrases == nullptr) throw host::AttributeError("no table to open a cursor on");
    if (phrases->get_DB() == nullptr) throw host::DatabaseError("the table is closed");
    if (phrase_cursor_.db != phrases) {
      phrase_cursor_.Close();
      Dbc* c = nullptr;
      int r;
      try {
        r = phrases->cursor(nullptr, &c, 0);
      } catch (const DbException& e) {
        zungen::ThrowDamaged(phrases, e.get_errno());
      }
      if (r != 0) zungen::ThrowDamaged(phrases, r);
      // Each use of it begins with a search of the entry's key.
      zungen::ReadsInPlace(c);
      phrase_cursor_.Hold(phrases, c);
    }
    return *phrase_cursor_.cursor;
  }

  // A cursor closed with its holder, while its table is open (closing a
  // table closes its cursors).  It is held in one place only: a copy would
  // close it a second time.
  struct OwnCursor {
    Db* db = nullptr;
    Dbc* cursor = nullptr;
    OwnCursor() = default;
    OwnCursor(const OwnCursor&) = delete;
    OwnCursor& operator=(const OwnCursor&) = delete;
    ~OwnCursor() { Close(); }
    // Holds `c`, a cursor of `table`, closing the one held before.
    void Hold(Db* table, Dbc* c) {
      Close();
      db = table;
      cursor = c;
    }
    void Close() {
      if (cursor != nullptr && db->get_DB() != nullptr) {
        try {
          cursor->close();
        } catch (const DbException&) {
        }
      }
      db = nullptr;
      cursor = nullptr;
    }
  };

  std::optional<zungen::KeptRSet> kept_forms_;
  zungen::RSet* forms_ = nullptr;
  OwnCursor phrase_cursor_;
  // The buffer the phrase rows are read into, a multiple of 1 KiB and at
  // least a page of the table, as the library asks.
  std::size_t rows_size_ = 16 * 1024;
  std::unique_ptr<char[]> rows_;
  // The columns of the phrase row being read.
  std::array<zungen::ValueView, kPhraseColumns.size()> columns_;
};

// The marks after which a word opens a sentence, as words of their own.
constexpr std::string_view kSentenceEnds[] = {"!", ".", ":", "?", "¡", "«", "¿"};

// The word `n` places from the cursor opens its sentence: it opens the text
// or its line, or a mark that ends a sentence, opens a question or an
// exclamation or a quotation stands before it.
bool OpensSentenceAt(long n) {
  const std::string_view before = zungen::PalabraEnLista(n - 1);
  return before.empty() || host::LineEndAfter(n - 1) ||
         std::ranges::find(kSentenceEnds, before) != std::end(kSentenceEnds);
}

void Load(int use) {
  host::BoundedArray<host::LocSlot>& window = zungl.locpals;
  const long last = window.UBound();
  if (last <= 0) return;  // no slot follows the current word's
  // The slots 0 to `last`, read in place: a load steps over each several
  // times.
  const std::span<host::LocSlot> slots(&window(0), static_cast<std::size_t>(last) + 1);
  const auto at = [&slots](long j) -> host::LocSlot& { return slots[static_cast<std::size_t>(j)]; };
  // The slot of the current word, found by the word as written (as the slots
  // hold it); the last slot when none holds it.
  const std::string_view current = zungen::PalabraEnLista(0);
  long k = 0;
  while (k < last && host::Trimmed(at(k).palclave) != current) ++k;
  if (k == 0) return;
  zungl.locantpalcast = host::Trimmed(at(k - 1).palclave);
  // The k words before the current one leave the window, their chains
  // freed; the slots after them move k places down with their chains, and
  // the last k slots are left empty.
  for (long j = 0; j < k; ++j) Empty(at(j));
  for (long j = 0; j + k <= last; ++j) at(j) = std::move(at(j + k));
  for (long j = last - k + 1; j <= last; ++j) at(j) = host::LocSlot{};
  // The slots that still hold the following words keep their chains; a slot
  // whose word no longer stands there is passed over.  The word of a slot
  // is read once, blanks aside, at each step.
  long n = 0;
  // The words are read in place: a load edits no word of the list.
  std::string_view w = zungen::PalabraEnLista(0);
  long j = 0;
  while (!w.empty() && j <= last) {
    std::string_view held = host::Trimmed(at(j).palclave);
    while (!held.empty() && held != w)
      held = ++j <= last ? host::Trimmed(at(j).palclave) : std::string_view();
    if (held.empty()) break;
    ++j;
    w = zungen::PalabraEnLista(++n);
  }
  Tables tables;
  for (; j <= last; ++j) {
    host::LocSlot& slot = at(j);
    Empty(slot);  // its chain would be lost otherwise
    slot.palclave = w;
    slot.openings = {};
    if (!host::Trimmed(w).empty())
      slot.primerafrase = tables.Chain(w, use, OpensSentenceAt(n), slot.openings, slot.entries);
    w = zungen::PalabraEnLista(++n);
  }
}

}  // namespace

void TrLocCarga() { Load(host::LOC_TRAD); }

void CoLocCarga() { Load(host::LOC_CORR); }

}  // namespace zunloc
