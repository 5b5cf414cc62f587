#include "zunloc/entries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/rset.h"
#include "zunloc/phrase_text.h"

namespace zunloc {

using host::zungl;

long _TrLocNuevaFrase_desde = 1;

namespace {

struct ClassCode {
  std::string_view code;
  int part;
};
// Tested in this order: the first equal code decides.
constexpr ClassCode kClassCodes[] = {
    {host::PART_ART_L, host::PART_ART},           {host::PART_ADV_L, host::PART_ADV},
    {host::PART_CONJ_L, host::PART_CONJ},         {host::PART_INTER_L, host::PART_INTER},
    {host::PART_PREP_L, host::PART_PREP},         {host::PART_ADJ_L, host::PART_ADJ},
    {host::PART_SUBS_L, host::PART_SUBS},         {host::PART_VERB_L, host::PART_VERB},
    {host::PART_PRON_L, host::PART_PRON},         {host::PART_FRFETA_L, host::PART_FRFETA},
    {host::PART_CONTR_L, host::PART_CONTR},       {host::PART_ABR_L, host::PART_ABR},
    {host::PART_TOP_L, host::PART_TOP},           {host::PART_NOMPR_L, host::PART_NOMPR},
    {host::PART_DET_L, host::PART_DET},           {host::PART_NROMA_L, host::PART_NROMA},
    {host::PART_SUBSADJ_L, host::PART_SUBSADJ},   {host::PART_SUBSPREPA_L, host::PART_SUBSPREPA},
    {host::PART_MOTESTR_L, host::PART_MOTESTR},   {host::PART_SUBSPERS_L, host::PART_SUBSPERS},
    {host::PART_VERBTR_L, host::PART_VERBTR},     {host::PART_VERBINTR_L, host::PART_VERBINTR},
    {host::PART_VERBPR_L, host::PART_VERBPR},     {host::PART_PRNORMAL_L, host::PART_PRNORMAL},
    {host::PART_PRFEBLE_L, host::PART_PRFEBLE},   {host::PART_TOPOFI_L, host::PART_TOPOFI},
    {host::PART_TOPHIST_L, host::PART_TOPHIST},   {host::PART_DETGEN_L, host::PART_DETGEN},
    {host::PART_DETQUAN_L, host::PART_DETQUAN},   {host::PART_SADJPREPA_L, host::PART_SADJPREPA},
    {host::PART_SADJPERS_L, host::PART_SADJPERS},
};
static_assert(std::size(kClassCodes) == 31);

// The bytes that open or close the verb condition "(...)", the class
// condition "[...]" and the register mark "{...}" of a phrase pattern.
constexpr auto kConditionMark = [] {
  std::array<bool, 256> mark{};
  for (const char c : std::string_view("()[]{}")) mark[static_cast<unsigned char>(c)] = true;
  return mark;
}();

// The place of the mark `c` in a pattern from the place `from` on, 1-based
// as InStr gives it (0: absent).  A pattern is read as views of its text:
// only the parts an entry keeps are copied.
long Find(std::string_view s, char c, long from = 1) {
  const std::size_t at = s.find(c, from > 1 ? static_cast<std::size_t>(from - 1) : 0);
  return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}
std::string_view Before(std::string_view s, long p) { return s.substr(0, static_cast<std::size_t>(p - 1)); }
std::string_view After(std::string_view s, long p) { return s.substr(static_cast<std::size_t>(p)); }

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// A record that stands for a kept entry is in use: only an entry with words
// is referred to.
bool IsFree(const host::locfrase& e) { return e.entry == nullptr && std::ranges::all_of(e.frasecast, IsWhite); }

// The first free record of the pool, the pool growing by one record (every
// record keeping its index) when none is.  The records before
// _TrLocNuevaFrase_desde are in use: the search starts there.
int FreeEntry() {
  host::BoundedArray<host::locfrase>& pool = zungl.locfrases;
  // A pool that a run has replaced begins again at its first record.
  long& from = _TrLocNuevaFrase_desde;
  if (from < pool.LBound() || from > pool.UBound() + 1 || (from > pool.LBound() && IsFree(pool(from - 1))))
    from = pool.LBound();
  long i = from;
  while (i <= pool.UBound() && !IsFree(pool(i))) ++i;
  if (i > pool.UBound()) pool.Extend();
  from = i;  // the record may stay free: its words may come out empty
  return static_cast<int>(i);
}

// The verb condition "(...)" at the front of the pattern `r`, consumed.
std::string TakeCondition(std::string_view& r) {
  if (const long open = Find(r, '('); open > 0) r = After(r, open);
  const long close = Find(r, ')');
  if (close == 0) return "";
  std::string condition(Before(r, close));
  r = After(r, close);
  return condition;
}

// The register mark "{n}" of the pattern `r`, consumed; 0 when it is not a
// number.
int TakeRegister(std::string_view& r) {
  if (const long open = Find(r, '{'); open > 0) r = After(r, open);
  const long close = Find(r, '}');
  if (close == 0) return 0;
  const std::string_view mark = Before(r, close);
  r = After(r, close);
  return host::IsNumeric(mark) ? static_cast<int>(std::lround(host::Val(host::Trimmed(mark)))) : 0;
}

// The words and the target: the fields every parser writes last.
void TakeWords(host::locfrase& e, std::string_view r, std::string_view target) {
  e.numpals = static_cast<int>(PhraseWordsInto(r, e.frasecast));
  PhraseWordsInto(target, e.fraseval);  // trimmed by it
  e.siguientefrase = 0;
}

// The class condition of a row's pattern: "[code]" with "_sub_" before the
// words (on the word before) or after them (on the word after).
void TakeClass(host::locfrase& e, std::string_view& r) {
  e.condicion2 = 0;
  e.condicion2b.clear();
  if (r.starts_with("[")) {
    e.condicion2ini = true;
    r.remove_prefix(1);
    const long close = Find(r, ']');
    if (close == 0) return;
    const std::string_view code = Before(r, close);
    std::string_view rest = After(r, close);
    if (const long u1 = Find(rest, '_'); u1 > 0) {
      if (const long u2 = Find(rest, '_', u1 + 1); u2 > 0) {
        e.condicion2b = rest.substr(static_cast<std::size_t>(u1), static_cast<std::size_t>(u2 - u1 - 1));
        rest = After(rest, u2);
      }
    }
    e.condicion2 = CatGramaTxtAInt(code);
    r = host::Trimmed(rest);
    return;
  }
  e.condicion2ini = false;
  const long open = Find(r, '[');
  const long close = open > 0 ? Find(r, ']', open + 1) : 0;
  if (close == 0) return;
  if (const long u1 = Find(r, '_', close + 1); u1 > 0) {
    if (const long u2 = Find(r, '_', u1 + 1); u2 > 0) {
      e.condicion2b = r.substr(static_cast<std::size_t>(u1), static_cast<std::size_t>(u2 - u1 - 1));
      r = Before(r, u1);
    }
  }
  e.condicion2 = CatGramaTxtAInt(r.substr(static_cast<std::size_t>(open), static_cast<std::size_t>(close - open - 1)));
  r = host::Trimmed(Before(r, open));
}

}  // namespace

int CatGramaTxtAInt(std::string_view CatGrama) {
  for (const ClassCode& c : kClassCodes)
    if (c.code == CatGrama) return c.part;
  return 0;
}

host::locfrase TrLocLeeFrase(std::string_view pattern, std::string_view target) {
  host::locfrase e;
  ReadPhraseInto(pattern, target, e);
  return e;
}

void ReadPhraseInto(std::string_view pattern, std::string_view target, host::locfrase& e) {
  std::string_view r = host::Trimmed(pattern);
  // Most patterns are only words: without a byte of the marks there is no
  // condition, class or register to take, and the words are the pattern.
  if (std::ranges::none_of(r, [](char c) { return kConditionMark[static_cast<unsigned char>(c)]; })) {
    TakeWords(e, r, target);
    return;
  }
  e.condicion = TakeCondition(r);
  TakeClass(e, r);
  e.condicion3 = TakeRegister(r);
  TakeWords(e, r, target);
}

int TrLocRefiereFrases(std::span<const host::locfrase> kept) {
  const int i = FreeEntry();
  host::locfrase& e = zungl.locfrases(i);
  e.entry = kept.data();
  e.entry_count = kept.size();
  e.siguientefrase = 0;
  return i;
}

int TrLocNuevaFrase(const zungen::RSet& ff) {
  const std::string& pattern = ff.f.At("FrOri").Text();
  const std::string& target = ff.f.At("FrMeta").Text();
  const int i = FreeEntry();
  zungl.locfrases(i) = TrLocLeeFrase(pattern, target);
  return i;
}

int LocNuevaFrase(std::string_view locin, std::string_view locout) {
  const int i = FreeEntry();
  host::locfrase& e = zungl.locfrases(i);
  std::string_view s = host::Trimmed(locin);
  e.condicion = TakeCondition(s);
  // Only a class in front: the text up to its "[" is dropped.
  e.condicion2 = 0;
  e.condicion2b.clear();  // never the sub-condition of an earlier use of the record
  e.condicion2ini = s.starts_with("[");
  if (const long open = Find(s, '['); open > 0) s = After(s, open);
  if (const long close = Find(s, ']'); close > 0) {
    e.condicion2 = CatGramaTxtAInt(Before(s, close));
    s = After(s, close);
  }
  e.condicion3 = TakeRegister(s);
  TakeWords(e, s, locout);
  return i;
}

void NoteOpening(std::string_view frasecast, std::array<std::uint64_t, 4>& openings) {
  const auto at = std::ranges::find_if_not(frasecast, IsWhite);
  if (at == frasecast.end()) return;
  for (const char c : {*at, host::LCaseChar(*at)}) {
    const auto b = static_cast<unsigned char>(c);
    openings[b / 64] |= std::uint64_t{1} << (b % 64);
  }
}

void TrLocBorraFrases(long i) {
  host::BoundedArray<host::locfrase>& pool = zungl.locfrases;
  // A freed record links to nothing, so a chain that came back to one of
  // its records would end there.
  for (long k = i; k >= pool.LBound() && k <= pool.UBound();) {
    if (k < _TrLocNuevaFrase_desde) _TrLocNuevaFrase_desde = k;
    host::locfrase& e = pool(k);
    const long next = e.siguientefrase;
    e.frasecast.clear();
    e.fraseval.clear();
    e.condicion.clear();
    e.condicion2 = 0;
    e.condicion3 = 0;
    e.numpals = 0;
    e.siguientefrase = 0;
    e.entry = nullptr;
    e.entry_count = 0;
    if (next == k) break;
    k = next;
  }
}

}  // namespace zunloc
