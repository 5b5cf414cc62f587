// Set-phrase entries: the word-class codes of their patterns, and parsing a
// pattern into a record of the locution pool (host::zungl.locfrases).
//
// A pattern is, every part optional: a verb condition on the word before,
// "(anar)"; a class condition on a neighbouring word, "[v]" (before the
// words: on the word before; after them: on the word after), with a
// sub-condition "_PRI_" (a person-code prefix of a verb, or an inflection
// number); a register mark "{1}"; and the words, "a peu".
//   (anar) a peu         the word before is a form of anar
//   [v]_PRI_ a peu       the word before is a present-indicative verb
//   {3} a més a més      reported only in the register 3
//   dur a terme [s]      the word after is a noun
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/caches.h"

namespace zungen {
class RSet;
}

namespace zunloc {

// The pool record from which the search for a free one starts: every record
// before it is in use.  Freeing a chain moves it back.
extern long _TrLocNuevaFrase_desde;

// The class value (PART_...) of a word-class text code (PART_..._L) as
// written between the brackets of a pattern, compared exactly; 0 for a code
// that names no class.
int CatGramaTxtAInt(std::string_view CatGrama);

// Parses the current row of `ff`, a record set on the set-phrase table (its
// columns FrOri, the pattern, and FrMeta, the target words), into the first
// free record of the pool, growing the pool by one record when none is free,
// and returns the record's index (1 or more); its `siguientefrase` is 0.  A
// record whose words come out empty (a pattern made only of conditions) is
// still free: the caller leaves it out of its chains.  A row without those
// columns as texts fails with a key or type error.
int TrLocNuevaFrase(const zungen::RSet& ff);

// The record that TrLocNuevaFrase makes of a row whose pattern is `pattern`
// and whose target words are `target`; it depends on those texts alone.
host::locfrase TrLocLeeFrase(std::string_view pattern, std::string_view target);

// The same made in `e`, a record as host::locfrase{} leaves it: a reader
// that keeps the records in a vector makes each in its place.
void ReadPhraseInto(std::string_view pattern, std::string_view target, host::locfrase& e);

// Takes the first free record of the pool as TrLocNuevaFrase does for
// `kept`, one or more entries whose words are not only blanks, and returns
// the record's index.  The entries are not copied: the one record stands
// for them all, in order (host::EntriesOf), and they must last until the
// record is freed.
int TrLocRefiereFrases(std::span<const host::locfrase> kept);

// The same from two texts, the pattern `locin` and the target words
// `locout`, for the host; it reads a class condition only before the words
// and no sub-condition.  The record is linked into no chain.
int LocNuevaFrase(std::string_view locin, std::string_view locout);

// Adds to `openings` (as host::LocSlot keeps them) the byte the entry's
// words `frasecast` open with past their blanks (' ' and \t to \r), as
// written and in lower case; nothing for words made only of blanks.
void NoteOpening(std::string_view frasecast, std::array<std::uint64_t, 4>& openings);

// Frees the chain of pool records that starts at `i`: each record's texts
// become "", its numbers 0, and it stands for no kept entry.  An index
// outside the pool does nothing; the walk ends at a link of 0, at a record
// that names itself, or at a record already freed in this call.
void TrLocBorraFrases(long i);

}  // namespace zunloc
