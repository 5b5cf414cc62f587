// The dictionary browsers: the monolingual dictionary (DicVorn) and the two
// bilingual dictionaries (DicBil).  Each lists its headwords into a list
// file and writes one entry into a definition file (result_files.h); both
// give the host the path of the file written.
//
// A browser dictionary is a B-tree file of rows keyed by (Lema, OrdLema) in
// the fixed key form, with secondary index files keyed by (Lema2, OrdLema)
// and, for the monolingual one, by (Amel, OrdLema).  Columns: Lema, the
// headword as shown; OrdLema, its homograph number (1, 2, ...); Lema2, the
// text the headword list is ordered by; Amel, the text of the list by
// endings; Definicio (monolingual) or Info (bilingual), the entry's text.
// The browsers open their files read-only, on handles of their own outside
// the host's environment, and never build or check the indexes: the
// browser-file builder (tools/) writes them whole.  A missing file is an
// error, never a new empty dictionary.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zungen/rset.h"

class Db;

namespace zunutil {

// The browsers' file names in a dictionary folder (NAME_LemaOrdLema.db, ...):
// the Catalan and the Spanish monolingual dictionaries, the bilingual ones.
inline constexpr std::string_view kDicVornCatalan = "dicvorn";
inline constexpr std::string_view kDicVornSpanish = "dicvorncas";
inline constexpr std::string_view kDicBilSpanishCatalan = "dicbilcv";
inline constexpr std::string_view kDicBilCatalanSpanish = "dicbilvc";
// The verb lists: the infinitives the conjugation knows, in the list text form.
inline constexpr std::string_view kVerbListSpanish = "v_auxvbscas.txt";
inline constexpr std::string_view kVerbListCatalan = "v_auxvbsval.txt";

// Sets the browsers' paths in zungl to the files of `folder`: the monolingual
// dictionary `monolingual` (kDicVornCatalan or kDicVornSpanish), both
// bilingual dictionaries and both verb lists.
void SetBrowserPaths(std::string_view folder, std::string_view monolingual = kDicVornCatalan);

// The key under which a request ("casa", "casa 2", "dia a dia") is looked
// up: the words split at white space; a last word of digits only, after at
// least one other, is the homograph number, else the number is 1; no word
// at all is the empty headword with number 0.
struct HeadwordKey {
  std::string lema;
  long long ord_lema = 0;
  friend bool operator==(const HeadwordKey&, const HeadwordKey&) = default;
};
HeadwordKey KeyOfRequest(std::string_view request);

// The list of headwords that a walk over an index gives: each row's Lema; a
// row numbered above 1 as "Lema N", and then " 1" added to the entry before
// it when that entry is exactly its Lema.
std::vector<std::string> HeadwordList(zungen::RSet& index);

// The key callbacks of the indexes: the fixed-form key text of the row's
// (Lema2, OrdLema) or (Amel, OrdLema); none (the row stays out of the index)
// when the record text does not parse or lacks a column.
std::optional<std::string> IndexKeyLema2(std::string_view pKey, std::string_view pData);
std::optional<std::string> IndexKeyAmel(std::string_view pKey, std::string_view pData);

// The files of one browser dictionary, open read-only: a primary and its
// indexes, closed when the object goes.
class BrowserFiles {
 public:
  BrowserFiles() = default;
  ~BrowserFiles();
  BrowserFiles(const BrowserFiles&) = delete;
  BrowserFiles& operator=(const BrowserFiles&) = delete;

  // Opens the primary at `path`; a missing file throws host::IOError, one
  // that is no dictionary host::DatabaseError.
  Db* OpenPrimary(const std::string& path);
  // Opens the index at `path` (duplicate keys) and attaches it to the
  // primary with `key`, without building it.
  Db* OpenIndex(const std::string& path, zungen::SecondaryKey key);
  // Closes the files, indexes first; record sets on them must be closed before.
  void Close();

 private:
  std::vector<Db*> open_;  // the primary first
};

class DicVorn {
  // First, so that it goes last: the record sets' cursors close before the files.
  BrowserFiles files_;

 public:
  // Sets isopened, then opens the files (Open); a failure reaches the caller.
  DicVorn();
  ~DicVorn();
  DicVorn(const DicVorn&) = delete;
  DicVorn& operator=(const DicVorn&) = delete;

  // Opens the three files at zungl.tb_dicvorn_LemaOrdLema,
  // tb_dicvorn_AmelOrdLema and tb_dicvorn_Lema2OrdLema and makes the record
  // sets; called again, it replaces the old ones.
  void Open();
  static std::optional<std::string> IdxAmelOrdLema(std::string_view pKey, std::string_view pData) {
    return IndexKeyAmel(pKey, pData);
  }
  static std::optional<std::string> IdxLema2OrdLema(std::string_view pKey, std::string_view pData) {
    return IndexKeyLema2(pKey, pData);
  }
  // The list file of the headwords: exactly "amel" in the ending order
  // (tmp_dicvorn_amel), anything else in the Lema2 order (tmp_dicvorn_lema).
  std::string Lista(std::string_view idlista);
  // The definition file of the entry `lemaordlema` names (KeyOfRequest),
  // starting from tmp_dicvorn_def: the row's Definicio, or the not-found
  // text "\nNo s'ha trobat la paraula " + the request + "\n".
  std::string Seek(std::string_view lemaordlema);

  bool isopened = false;
  Db* bd_dicvorn_LemaOrdLema = nullptr;
  Db* bd_dicvorn_AmelOrdLema = nullptr;
  Db* bd_dicvorn_Lema2OrdLema = nullptr;
  zungen::RSet rdiclemaordlema;
  zungen::RSet rdiclema;
  zungen::RSet rdicamel;

 private:
  void CloseFiles();
};

class DicBil {
  BrowserFiles cv_, vc_;  // first, so that they go last

 public:
  DicBil();
  ~DicBil();
  DicBil(const DicBil&) = delete;
  DicBil& operator=(const DicBil&) = delete;

  // Opens the Spanish-to-Catalan dictionary (zungl.tb_dicbilcv_LemaOrdLema)
  // and its index (tb_dicbilcv_Lema2OrdLema), then the Catalan-to-Spanish
  // ones (tb_dicbilvc_...), and makes the record sets.
  void Open();
  static std::optional<std::string> IdxLema2OrdLema(std::string_view pKey, std::string_view pData) {
    return IndexKeyLema2(pKey, pData);
  }
  // The list file of the headwords of the dictionary `idlista` names:
  // exactly "cv" the Spanish-to-Catalan one (tmp_dicbil_cv), anything else
  // the Catalan-to-Spanish one (tmp_dicbil_vc).
  std::string Lista(std::string_view idlista);
  // The definition file (from tmp_dicbil_def) of the entry `lemaordlema`
  // names in the dictionary `tl` names (as `idlista`): its Info, or the
  // not-found text.
  std::string Seek(std::string_view lemaordlema, std::string_view tl);

  bool isopened = false;
  Db* bd_dicbilcv_LemaOrdLema = nullptr;
  Db* bd_dicbilcv_Lema2OrdLema = nullptr;
  Db* bd_dicbilvc_LemaOrdLema = nullptr;
  Db* bd_dicbilvc_Lema2OrdLema = nullptr;
  zungen::RSet rdicbilcvlemaordlema;
  zungen::RSet rdicbilvclemaordlema;
  zungen::RSet rdicbilcvlema2ordlema;
  zungen::RSet rdicbilvclema2ordlema;

 private:
  void CloseFiles();
};

}  // namespace zunutil
