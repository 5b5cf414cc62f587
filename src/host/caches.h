// What the process keeps of the dictionary tables between calls, so that a
// word met again, or a table read at every word, is not read again.
//
// Everything here is a copy of what the tables answer: none of it changes a
// result, only how often the tables are asked.  The dictionary tables are
// only read during a run, so a copy stays true as long as the tables it came
// from stay open: AbrirBd and CerrarBd empty all of it, and BdClone, which
// points the direction-neutral handles at other tables, empties what was
// read through them.  Each store is bounded: when it is full it is emptied
// and fills again.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/value.h"

class Db;

namespace host {

class SharedSeeks;

// Hashing of text keys that looks a std::string_view up without a copy.
// The keys are mostly key texts of the tables, blanks padding them to 25
// characters and more, or record texts: they are taken eight bytes at a
// time, each folded in by a multiplication by an odd constant and a shift
// that brings its high bits down, then the last bytes as one more word, the
// first of them lowest.  That word is read without a loop over its bytes:
// after a whole word, as the last eight bytes of the text shifted down past
// the bytes already taken; in a text of four to seven bytes, as two words
// of four that overlap; in a shorter one, as its first, middle and last
// byte (the same bytes where they overlap).
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    const char* p = s.data();
    std::size_t n = s.size();
    std::uint64_t h = (n + 1) * kOdd;
    for (; n >= 8; p += 8, n -= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      h = (h ^ word) * kOdd;
      h ^= h >> 29;
    }
    if (n > 0) {
      const auto byte = [p](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
      std::uint64_t rest;
      if (s.size() >= 8) {
        std::memcpy(&rest, p + n - 8, 8);
        rest >>= 8 * (8 - n);
      } else if (n >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        rest = first | (static_cast<std::uint64_t>(last) << (8 * (n - 4)));
      } else {
        rest = byte(0) | (byte(n / 2) << (8 * (n / 2))) | (byte(n - 1) << (8 * (n - 1)));
      }
      h = (h ^ rest) * kOdd;
      h ^= h >> 29;
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
};

// Compares texts of any string type as TextHash hashes them.
struct TextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

template <typename T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

// Orders key texts as the tables order them (byte by byte, each unsigned, a
// text before those it begins), for the sorted stores of keys searched at a
// word's first sight: the first eight bytes, where most keys of a table
// differ, are compared as one number before the call that compares them all.
struct KeyOrder {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    if (a.size() >= 8 && b.size() >= 8) {
      std::uint64_t x, y;
      std::memcpy(&x, a.data(), 8);
      std::memcpy(&y, b.data(), 8);
      if (x != y) {
        if constexpr (std::endian::native == std::endian::little) {
          x = __builtin_bswap64(x);
          y = __builtin_bswap64(y);
        }
        return x < y;
      }
    }
    return a < b;
  }
};

// A set of table handles, asked of one several times a word.  The handles,
// a few dozen, stand in a table of their own of twice as many places or
// more: a handle goes at the place its address picks (multiplied by an odd
// constant, the high bits taken), or the first free place after it.  A hash
// set's division and walk of its bucket would cost more than the question.
// The places are made more (up to kMaxPlaces) until each handle has the
// place its address picks: a question reads one place, wherever the
// handles were allocated.
class HandleSet {
 public:
  bool contains(const Db* db) const {
    if (db == nullptr) return holds_null_;
    if (count_ == 0) return false;
    const std::size_t mask = places_.size() - 1;
    for (std::size_t i = PlaceOf(db); ; i = (i + 1) & mask) {
      if (places_[i] == db) return true;
      if (places_[i] == nullptr) return false;
    }
  }
  void insert(const Db* db);
  void clear();
  std::size_t size() const { return count_ + (holds_null_ ? 1 : 0); }

 private:
  static constexpr std::size_t kFirstPlaces = 64;
  static constexpr std::size_t kMaxPlaces = std::size_t{1} << 14;
  // The odd numbers a handle is multiplied by for its place, tried in turn
  // at each number of places before it is doubled.
  static constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
  static constexpr std::size_t kFactorsTried = 16;
  // Puts the handles `held` in `size` places or more, the set's handles
  // before.
  void Place(std::span<const Db* const> held, std::size_t size);
  std::size_t PlaceOf(const Db* db) const {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(db) * factor_) >> shift_);
  }
  std::vector<const Db*> places_;  // a power of two of them, null where free
  unsigned shift_ = 64;            // 64 less the bits of a place
  std::uint64_t factor_ = kOdd;    // the number handles are multiplied by
  std::size_t count_ = 0;          // handles in `places_`
  bool holds_null_ = false;
};

// The readings of words worked out when the set was built
// (zuncorr/verb_readings.h), for the verb-model table and the side of one
// file, mapped into memory: `count` entries, one a line of `text` in the
// order of their words' bytes, each line's place in `text` in the four
// bytes per entry at `places`, lowest first; `prefixes`, when the file
// holds them, the first entry of each pair of leading bytes, four bytes
// each as the places are (65,537 of them, the last the count).
struct ReadingsFile {
  const char* text = nullptr;
  std::size_t text_bytes = 0;
  const char* places = nullptr;
  std::size_t count = 0;
  const char* prefixes = nullptr;
  std::shared_ptr<const void> mapping;  // unmaps the file with the last copy
};

// One verb-model table as the verb-form analysis reads it: the rows of the
// endings it has looked up, and the infinitive ending of each model asked
// for.
struct VerbModelRows {
  struct Ending {
    int model = 0;
    std::string person;
    // Whether the person is one of the present indicative (its code holds
    // PRI): the analysis weighs those readings first.
    bool present = false;
    // The model's infinitive ending as `infinitive_ending` keeps it, once a
    // reading of this row has asked for it (InfinitiveEnding): a word's cuts
    // meet the same rows again and again.
    mutable bool infinitive_asked = false;
    mutable const std::string* infinitive = nullptr;
    // The place of that infinitive ending among the `infinitives` of the
    // row's ending once they are listed; kNoInfinitive for a model with
    // none.
    mutable std::uint16_t group = kNoInfinitive;
  };
  static constexpr std::uint16_t kNoInfinitive = 0xFFFF;
  // The rows of one ending, and the distinct infinitive endings of their
  // models, in the order their rows first name them, listed at the first
  // question (the rows' `group` then tells theirs): the rows of a cut give
  // one infinitive each of these, a few for some tens of rows.
  struct EndingKey {
    std::vector<Ending> rows;
    mutable bool listed = false;
    mutable std::vector<const std::string*> infinitives;
  };
  Db* termin = nullptr;         // the ending index the rows were read from
  Db* model_persona = nullptr;  // the model rows
  bool loaded = false;
  // By a word's last letter lowered, the longest ending the index holds
  // that ends in it, as the set's builder measured it; nullopt when the set
  // does not tell, and every cut is looked up.
  std::optional<std::array<unsigned char, 256>> longest_ending;
  // The ending index's key text (the ending padded to its key width) to its
  // rows, in the order the index holds them; none for a key it lacks.  Only
  // the keys looked up are read: a short text meets a few hundred endings
  // of the tens of thousands the index holds.
  TextMap<EndingKey> by_ending;
  // A model's infinitive ending, trimmed, as `infinitive_endings` holds it;
  // null when the model has no infinitive row.
  std::unordered_map<int, const std::string*> infinitive_ending;
  // The distinct infinitive endings of the models asked for: the endings of
  // two models are the same text when they stand at the same address.
  std::unordered_set<std::string> infinitive_endings;
  // The models' infinitive endings worked out when the set was built, mapped
  // at the first question (none where the set has no file of this build).
  bool infinitive_file_asked = false;
  ReadingsFile infinitive_file;
  // By side (source, target): the readings worked out for the form index
  // `readings_forms` (mapped at the side's first question; none where the
  // set has no file of this build of the tables).
  std::array<const Db*, 2> readings_forms{};
  std::array<bool, 2> readings_asked{};
  std::array<ReadingsFile, 2> readings;
};

// What the dictionary answers about an infinitive that the verb-form
// analysis must confirm: whether the word is there and the models of which
// it is a verb.
struct VerbInfinitive {
  bool found = false;
  std::vector<int> models;
};

// One reading of a word as a verb form: its model and person, the length of
// its stem and the model's infinitive ending.
struct VerbReading {
  int model = 0;
  std::string person;
  std::uint32_t stem = 0;
  std::string infinitive_ending;
};

// What a search for a key found in a dictionary table: the stored key and
// record text of the first entry not below it, then of the entries after it
// as far as a record set has moved on from it; none when the key is past the
// table's last entry.
struct SeekAnswer {
  struct Entry {
    std::string key;
    std::string data;
    // The row of `data`, parsed the first time a record set stands on the
    // entry, so that a kept answer is read without the text looked up again.
    Row row;
    bool parsed = false;
  };
  std::vector<Entry> entries;
  bool last = false;  // the table ends after the last of `entries`
  // The entry after the last of `entries` is under another key, as a
  // record set read from the set's list of the table without the entry
  // (zungen::RSet::NextLeavesKey).
  bool next_leaves_key = false;
};

// One parsed multi-word expression of the locution pool.
struct locfrase {
  std::string condicion;      // infinitive the word before must have, "#" a number; "" none
  int condicion2 = 0;         // word class required of a neighbouring word; 0 none
  bool condicion2ini = false; // the class condition is on the word before (else after)
  std::string condicion2b;    // sub-condition on that neighbour; "" none
  int condicion3 = 0;         // register of the expression; 0 none
  int numpals = 0;            // number of source words
  std::string frasecast;      // the source words; "" marks a free entry
  std::string fraseval;       // the target words
  int siguientefrase = 0;     // pool index of the next candidate; 0 ends the chain
  // In the pool, the first of the kept entries (of Caches::phrase_entries,
  // held by the slot whose chain the record is in) that the record stands
  // for, its own fields but the link left aside, and how many entries from
  // it on: a word's entries are not copied each time it comes into the
  // window, and a run of them takes one record.  nullptr: the record's own
  // fields are its one entry.
  const locfrase* entry = nullptr;
  std::size_t entry_count = 0;
  // Of a kept entry whose words open with a letter (no blank and no mark),
  // that letter in lower case; 0 otherwise.  A search of the window passes
  // over an entry that opens with another letter than the current word at
  // one compare, without reading its words.
  char opening = 0;
};

// The set-phrase entries of a word for its chain in the window of
// expressions: those whose words are not only blanks, in order, and the
// bytes they open with past their blanks, as written and in lower case (as
// LocSlot keeps them), told once for every time the word comes in.
struct PhraseEntries {
  std::vector<locfrase> list;
  std::array<std::uint64_t, 4> openings{};
};

// The entries that the pool record `record` stands for, in order: its kept
// entries, or the record itself.
inline std::span<const locfrase> EntriesOf(const locfrase& record) {
  if (record.entry != nullptr) return {record.entry, record.entry_count};
  return {&record, 1};
}

// What TrEsVbVal found for a word in the target language (or TrEsVb in the
// source language): whether it is a verb form, and the reading it took
// (person, model, part, verb type and infinitive), none when it took none
// and left its arguments as they were.
struct TargetVerb {
  bool verb = false;
  std::optional<std::array<Value, 5>> reading;
};

// A target-language verb lemma that TrEsVbVal may take a reading from: the
// IdMeta, IdOri, Part and TipoVb of its lemma row.
struct TargetVerbLemma {
  Value id_meta;
  Value id_ori;
  Value part;
  Value verb_type;
};

// One lemma of a target-language form, as the later passes ask of it: the
// lemma's word class (the low 8 bits of its Part), its id and the
// inflection the form row gives the form.
struct FormReading {
  int part = 0;
  Value id_meta;
  std::int64_t flexio = 0;
};

// One lemma of a target-language form as the checker's rules read it: the
// lemma's whole Part and the inflection the form row gives the form.
struct FormLemma {
  int part = 0;
  int flexio = 0;
  bool operator==(const FormLemma&) const = default;
};

struct Caches {
  // Words and infinitives kept per store before it is emptied.
  static constexpr std::size_t kMaxWords = 1 << 16;
  // Search answers, and entries in them, kept before the store is emptied.
  static constexpr std::size_t kMaxSeeks = 1 << 17;
  static constexpr std::size_t kMaxSeekEntries = 1 << 18;
  // Entries kept of one answer, unless they are all rows of the key it found
  // first (a group that a Select gathers is kept whole, with the entry after
  // it): a search read for its first few rows is answered whole, a scan
  // goes on reading.
  static constexpr std::size_t kMaxEntriesPerSeek = 32;
  // Parsed set-phrase entries kept before their store is emptied.
  static constexpr std::size_t kMaxPhraseEntries = 1 << 17;

  // The dictionary tables opened read only, whose searches may be answered
  // from `seeks`; no other table is: the user's tables are written during a
  // run, and a table another part opens for itself may be closed and its
  // handle's memory reused.
  HandleSet seekable;
  // The user's tables that held no row when they were opened and have had
  // none stored since (zungen::RSet::Put takes a table out): a search of one
  // finds nothing without the table read.  The user's tables are searched
  // for every word, and mostly hold nothing.
  std::unordered_set<const Db*> rowless;
  // The memory of the entries of `seeks` and of their keys, and of the keys
  // of `seek_gaps`, taken as the store grows and given back all at once when
  // it is emptied (EmptySeeks): the store keeps an answer for each search of
  // a run's first sight of a word, and would otherwise ask the allocator
  // twice for each.
  struct SeekMemory : std::pmr::monotonic_buffer_resource {
    SeekMemory() = default;
    SeekMemory(const SeekMemory&) = delete;
    // Each store keeps its own memory: a store moved over another moves its
    // entries into the memory of the one it goes to.
    SeekMemory& operator=(SeekMemory&&) noexcept { return *this; }
  };
  SeekMemory seek_memory;
  // A table handle (its address, in the first sizeof(Db*) characters) and a
  // key text to what a search for that key found: the translation reads the
  // lemma, the class and the forms of the same words many times a sentence.
  std::pmr::unordered_map<std::pmr::string, std::shared_ptr<SeekAnswer>, TextHash, TextEqual> seeks{&seek_memory};
  std::size_t seek_entries = 0;  // the entries of all of `seeks`
  // The keys a search found nothing between, by table: a search that read
  // the table for key A and found the entry of key E (A below E) tells that
  // no key lies from A up to E, so that every key between them finds that
  // entry too, and a search that found no entry, that every key above it
  // finds none.  A search that falls in such a gap takes the answer of the
  // search that found it, kept in `seeks` under its own key as well, without
  // the table read.  Emptied with `seeks`.
  struct SeekGap {
    // The lowest key asked that found the gap: the key of the search in
    // `seeks`, past the table's address, which the store holds as long as
    // it holds the gap.
    std::string_view lowest;
    std::shared_ptr<SeekAnswer> answer;  // what it found
  };
  struct SeekGaps {
    // By E, the key of the entry found, written in `seek_memory`.
    std::map<std::string_view, SeekGap, KeyOrder> before;
    std::optional<SeekGap> past_end;                     // above the table's last entry
  };
  // The gaps name keys in the memory of the store they were found with: a
  // store moved over another leaves its gaps behind, to be found again.
  struct SeekGapTables : std::unordered_map<const Db*, SeekGaps> {
    SeekGapTables() = default;
    SeekGapTables(const SeekGapTables&) = delete;
    SeekGapTables& operator=(SeekGapTables&&) noexcept {
      clear();
      return *this;
    }
  };
  SeekGapTables seek_gaps;
  // Counts the times `seeks` was emptied.  Answers are only added to it or
  // emptied with it, so a record set that keeps the address of the answer
  // it stands on may use it for as long as this count has not changed.
  std::uint64_t seeks_emptied = 0;
  // In the workers of a run with several jobs, the answers they all share
  // (shared_seeks.h): a search `seeks` lacks looks there before it reads the
  // table, and one read from the table is put there.
  std::shared_ptr<SharedSeeks> shared_seeks;

  // The Spanish and the Catalan verb-model tables.
  std::array<VerbModelRows, 2> verb_models;
  // Infinitives confirmed among the source-language (0) and the
  // target-language (1) word forms of the active direction.
  std::array<TextMap<VerbInfinitive>, 2> infinitives;
  // The readings of a word analysed against the Spanish (first index 0) or
  // the Catalan verb models (1), confirmed on the source (second index 0) or
  // the target side (1).
  std::array<std::array<TextMap<std::vector<VerbReading>>, 2>, 2> verb_forms;
  // What TrEsVbVal answered for a word, under the lemma translation chose
  // for it (if any) and whether the infinitive it was given was empty, the
  // two things besides the word and the tables its answer depends on.
  TextMap<TargetVerb> target_verbs;
  // The words TrEsVbVal found no verb lemma for at all: their answer, no
  // verb and no reading, is the same under any lemma and any infinitive, so
  // it is asked by the word alone, before the lemma is.
  std::unordered_set<std::string, TextHash, std::equal_to<>> target_non_verbs;
  // The verb lemmas of a model that TrEsVbVal finds under an infinitive
  // among the target forms, in the order of the form rows, by the model's
  // number, a NUL and the infinitive, kept while the form and lemma tables
  // are only read: the forms of one verb are met again and again, each its
  // own word.
  TextMap<std::vector<TargetVerbLemma>> target_verb_lemmas;
  // What TrEsVb answered for a word, in the same shape, kept only while the
  // source form and lemma tables are opened to be read: the translation's
  // rules ask it of the words around each word again and again.
  TextMap<TargetVerb> source_verbs;
  // The Part and TipoVb of the first verb row of a source infinitive's
  // entry, by the infinitive, none when it is no source form or its entry
  // holds no verb row, kept while the same tables are only read: TrEsVb
  // takes its readings from them, and the forms of one verb are met again
  // and again.
  TextMap<std::optional<std::array<Value, 2>>> source_verb_lemmas;
  // The lemmas a target-language form belongs to, in the order its form
  // rows stand (homographs.h): the agreement of a phrase asks the classes of
  // the same words many times a sentence.
  TextMap<std::vector<FormReading>> form_readings;
  // The inflections a noun lemma holds a target form as, by the form, with
  // the lemma (its IdMeta) they were read for (zuntrad2's
  // ChosenNounInflections): the agreement of a phrase asks them of its
  // noun, and the same nouns head phrase after phrase.  Kept while the
  // form table is only read.
  struct NounInflections {
    std::int64_t lemma = 0;
    unsigned held = 0;
  };
  TextMap<NounInflections> noun_inflections;
  // The same for the checker's rules (zuncorr::Lecturas), with the whole
  // Part, kept only while both tables are opened to be read: the rules ask
  // of the words around each word again and again.
  TextMap<std::vector<FormLemma>> form_lemmas;
  // Those readings of every word in small letters as the set's builder
  // worked them out (zuncorr/verb_readings.h), for the form index and the
  // lemma table `form_lemmas_file_of`: mapped at the first word asked, none
  // where the set has no file of this build of the two.
  std::array<const Db*, 2> form_lemmas_file_of{};
  bool form_lemmas_file_asked = false;
  ReadingsFile form_lemmas_file;
  // The verb rows of every lemma as the set's builder wrote them
  // (zuntrad/verb_predicates.h), for the lemma table `lemma_verbs_file_of`:
  // mapped at the first lemma asked, none where the set has no file of this
  // build of it.
  const Db* lemma_verbs_file_of = nullptr;
  bool lemma_verbs_file_asked = false;
  ReadingsFile lemma_verbs_file;
  // The Spanish forms whose entries have set phrases for the checker, as the
  // set's builder wrote them (zuncorr::WriteCheckerPhraseForms), for the
  // form index, the phrase table and the forms `phrase_forms_file_of`:
  // mapped at the first word asked, none where the set has no file of this
  // build of the three.
  std::array<const Db*, 3> phrase_forms_file_of{};
  bool phrase_forms_file_asked = false;
  ReadingsFile phrase_forms_file;
  // The one word the checker found an unknown word to be with a letter put
  // back (zuncorr::ConLetraOlvidada), "" for none, under the word in small
  // letters, kept while both of those tables are only read and no word of
  // a translation has its lemma chosen: a misspelt word, a name or a word of
  // another language mostly comes again, and each time some three hundred
  // words are tried.  Kept with the last word tried that was a verb form and
  // the last one the verb analysis was asked of ("" for none), so that
  // asking those again leaves the verb queries as the first time left them.
  struct ForgottenLetter {
    std::string found;
    std::string last_verb;
    std::string last_asked;
  };
  TextMap<ForgottenLetter> forgotten_letters;
  // Whether the rules table marks a word, as written, a loan of computing
  // (zuncorr::PrestamoTecnico), kept while that table is only read: Spanish
  // to Catalan asks it of every word left to the dictionary, the checker of
  // every word it weighs as a name or code.
  TextMap<bool> technical_loans;
  // What the forms give for a word as the class look-ups seek it: whether a
  // form row was found, the class of its lemma and the form row's
  // inflection.  The source-language forms are sought as TrPart seeks them
  // (as written, then respelled, the first lemma of the form's entry), the
  // target-language ones as written.  Kept while the form and lemma tables
  // are only read: the classes of the words around each word are asked
  // again and again.
  struct FormClass {
    bool found = false;
    int part = 0;
    int flexio = 0;
  };
  TextMap<FormClass> source_forms;
  TextMap<FormClass> target_forms;
  // The inflections (1 << Flexio) the source-language form rows hold a word
  // as, every row of the word: the third pass's agreement weighs by them the
  // gender and number of the Spanish words under a phrase at each step of
  // its walks.  Kept while the source form table is only read.
  TextMap<unsigned> source_inflections;
  // Whether the target-language form table holds a word as written, under
  // its key exactly or but for letter case: the second pass's elision asks
  // it of every word after a particle that may elide.  Kept while that
  // table is only read.
  TextMap<bool> target_form_held;
  // The class (the low byte of Part) of the entry and the inflection of
  // each source-language form row of a word whose entry is there, in the
  // order the table holds them: Catalan to Spanish's agreement weighs by
  // them the gender and number of the Catalan words around each word.  Kept
  // while the source form and lemma tables are only read.
  TextMap<std::vector<FormLemma>> source_form_classes;
  // The class (the low byte of Part) of the first lemma of a source entry,
  // by the entry's number: Catalan to Spanish weighs the readings of a form
  // by it, for every form of a homograph.  Kept while the lemma table is
  // only read.
  std::unordered_map<std::int64_t, int> entry_classes;
  // The whole Part of the first lemma of a source entry, none for an entry
  // without one, by the entry's number: the gender of a noun after a
  // determiner asks it of the entries of a form's rows, to tell the noun
  // from a verb the form also spells.  Kept while the lemma table is only
  // read.
  std::unordered_map<std::int64_t, std::optional<std::int64_t>> entry_parts;
  // The genders the target-language noun rows of a form tell (Catalan to
  // Spanish's own code) and the number they tell where all are of one, by
  // the form: the agreement of an article with its noun asks them of the
  // same nouns again and again.  Kept while the form and lemma tables are
  // only read.
  struct NounGender {
    int gender = 0;
    std::optional<bool> plural;
  };
  TextMap<NounGender> noun_genders;
  // Whether a source entry holds a form of one inflection for another
  // inflection too (Catalan to Spanish's nouns and adjectives of both
  // genders or of both numbers), under the entry's number, the two
  // inflections and the form: asked of each noun and adjective the
  // translation writes.  Kept while the source form table is only read.
  TextMap<bool> inflection_twins;
  // The ending of a verb model's infinitive and of one person code in the
  // model table (none where the model has no row for it), under the model
  // and the code: Catalan to Spanish writes each verb form it conjugates
  // from them.  Kept while the model table is only read.
  struct ModelEndings {
    std::optional<std::size_t> infinitive;  // the length of the infinitive's ending
    std::optional<std::string> person;
  };
  TextMap<ModelEndings> model_endings;
  // The same for Spanish to Catalan, whose person code may take a mark the
  // model asks for (the code the form was found under).
  struct PersonEnding {
    std::optional<std::size_t> infinitive;  // the length of the infinitive's ending
    std::optional<std::string> code;        // the code the person's row was found under
    std::string termin;                     // that row's ending
  };
  TextMap<PersonEnding> person_endings;
  // What the target form and lemma tables say of a word as an adjective of
  // one gender and number (Catalan to Spanish's agreement of an article
  // with the adjective after it): whether they read it as an adjective at
  // all, and then its gender (Catalan to Spanish's own code; none for a
  // form of both or of no single inflection), number and lemma.  Kept while
  // both tables are only read.
  struct AdjectiveForm {
    bool adjective = false;
    int gender = 0;
    bool plural = false;
    Value idmeta;
  };
  TextMap<AdjectiveForm> adjective_forms;
  // Whether the lemma of a word's first form row asks the agreement to look
  // further (its ComprCon), by the word, false for a word of no form row:
  // the checker asks it of the three words after each one that may need
  // agreement.  Kept while the form and lemma tables are only read.
  TextMap<bool> further_agreement;
  // The class VerClase gives a target-language word, with what besides the
  // tables it was told under: the lemma the run chose for the word (its
  // IdOri and Part; none when the run chose none), the level and register
  // options that choose among the translations of a source entry, and
  // whether it was asked in a translation, where they choose; by the word
  // as it is inflected (a Valencian possessive as its central form).  The
  // agreement's walk to the left asks it of the word before each word it
  // takes.  Kept while the form and lemma tables are only read.
  struct WordClass {
    bool chosen = false;
    Value chosen_id_ori{};
    std::int64_t chosen_part = 0;
    int level = 0;
    int register_ = 0;
    bool translating = false;  // whether the options chose, as in a translation
    int part = 0;
  };
  TextMap<WordClass> word_classes;
  // The set-phrase entries of a word, parsed: under the addresses of the
  // form table and the phrase table (the first 2 * sizeof(Db*) characters),
  // the use the rows are marked for (one character) and the word, the
  // entries of the rows of its form marked for that use whose words do not
  // come out empty, in the order the phrase table holds them.  The entries
  // of a word are loaded each time it comes into the window of expressions,
  // and common words have dozens.
  // Shared with the slots of the window whose chains refer to them, which
  // keep them when the store is emptied.
  TextMap<std::shared_ptr<const PhraseEntries>> phrase_entries;
  std::size_t phrase_entry_count = 0;  // the entries of all of `phrase_entries`
  // The set-phrase entries of the rows of one form marked for one use,
  // parsed: under the address of the phrase table (the first sizeof(Db*)
  // characters), the use (one character) and the form's key.  One form's
  // rows make the entries of several words: a word in small letters and the
  // same word opening a sentence with a capital or written in capitals.
  // Only the entries whose words do not come out empty, as in
  // `phrase_entries`, which holds the same entries for a word with one form.
  TextMap<std::shared_ptr<const PhraseEntries>> form_phrase_entries;
  std::size_t form_phrase_entry_count = 0;  // the entries of all of `form_phrase_entries`
  // The group texts (the column Veu) of the two weak-pronoun tables, read
  // whole the first time a group is asked of them: the checker and the
  // translation's second pass ask of the words before nearly every word, and
  // most are no group.  With the tables they were read from, so that other
  // handles have them read again.
  // The texts are held one after another in `bytes`, and found through a
  // table of a power of two places, each the place of a text in `bytes` and
  // its length (kFree where none is), searched from the text's TextHash on:
  // no text of its own is made of each, and the table is built and searched
  // without a call.
  struct PronounGroups {
    static constexpr std::uint32_t kFree = ~std::uint32_t{0};
    struct Text {
      std::uint32_t at = 0;
      std::uint32_t size = kFree;
    };
    const Db* pron = nullptr;
    const Db* pronerr = nullptr;
    bool read = false;
    std::string bytes;
    std::vector<Text> places;
    std::size_t longest = 0;  // the length of the longest of them
    // A bit for each pair of a first and second byte (0 for a text of one
    // byte) that some text begins with: most texts asked are no group, and
    // most of those begin as none does, told without the hash of the text.
    std::vector<std::uint64_t> beginnings;  // (1 << 16) / 64 of them, once the table is made
    static std::size_t BeginningOf(std::string_view text) {
      return static_cast<std::size_t>(static_cast<unsigned char>(text[0])) << 8 |
             (text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0);
    }
    // Makes the table of the texts `held` of `bytes` (the same text may be
    // given twice), and tells the longest.
    void Index(std::span<const Text> held);
    // A text longer than every group (two words joined, most of them) is
    // none, told without a look at its bytes.
    bool Holds(std::string_view text) const {
      if (text.size() > longest || places.empty()) return false;
      if (!text.empty()) {
        const std::size_t b = BeginningOf(text);
        if ((beginnings[b / 64] >> (b % 64) & 1) == 0) return false;
      }
      const std::size_t mask = places.size() - 1;
      for (std::size_t i = TextHash{}(text) & mask;; i = (i + 1) & mask) {
        const Text t = places[i];
        if (t.size == kFree) return false;
        if (t.size == text.size() && std::string_view(bytes).substr(t.at, t.size) == text) return true;
      }
    }
  };
  PronounGroups pronoun_groups;
  // The keys of a few small tables, in their order, by table, read whole
  // the first time a key is asked of one (zungen::KeptKeysLack): the
  // translation asks whether a word has a rule of some class, or is a
  // doubtful word, for most words, and most are neither.
  // The keys of one such table in one text, one after another, key i ending
  // where ends[i] says (and beginning where key i - 1 ends): thousands of
  // keys read once cost no allocation each.  heads[i] is the first eight
  // bytes of key i (zeros after a shorter one) as a number that orders as
  // they do: a search compares those, and a key itself only where they are
  // the same.
  // Of a table with the set's row list, the keys are not copied: `listed`
  // is the first of them where the list holds them (valid while the tables
  // stay open), each `stride` bytes after the one before and lengths[i]
  // bytes long, and `texts` and `ends` stay empty.
  struct TableKeys {
    std::string texts;
    std::vector<std::size_t> ends;
    std::vector<std::uint64_t> heads;
    const char* listed = nullptr;
    std::size_t stride = 0;
    std::vector<std::uint16_t> lengths;

    std::size_t size() const { return heads.size(); }
    std::string_view operator[](std::size_t i) const {
      if (listed != nullptr) return {listed + i * stride, lengths[i]};
      const std::size_t from = i == 0 ? 0 : ends[i - 1];
      return std::string_view(texts).substr(from, ends[i] - from);
    }
  };
  std::unordered_map<const Db*, TableKeys> table_keys;
  // The key KeptKeysLack last looked for among `table_keys`, kept to spare
  // it two allocations at each question; nothing is read from it between
  // questions.
  std::string asked_key;

  // The tables are opened or closed: nothing kept of them is true any more.
  void Clear();
  // Empties `seeks` and `seek_gaps` and gives back the memory of `seeks`;
  // counted in `seeks_emptied`.
  void EmptySeeks();
  // The direction-neutral handles name other tables: what was read through
  // them goes.
  void ForgetDirection();
};

// Keeps `value` under `key` in `store`, emptying the store first when it is
// full; the kept value.
template <typename T>
T& Keep(TextMap<T>& store, std::string_view key, T value, std::size_t most = Caches::kMaxWords) {
  if (store.size() >= most) store.clear();
  return store.insert_or_assign(std::string(key), std::move(value)).first->second;
}

}  // namespace host
