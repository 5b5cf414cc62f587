/*
 * Looks up and lists dictionary headwords in read-only Berkeley DB files and writes the results
 * out as text files. SetBrowserPaths must fill the paths in zungl before a DicVorn or DicBil is
 * built, since their Open methods read them from there. Each browser owns its handles through
 * BrowserFiles and walks them through record sets, which have to be closed before the handles.
 * Lista turns a walk over an index into a list file, while Seek parses the request into a key and
 * looks it up in the primary.
 */
#include "zunutil/browsers.h"

#include <db_cxx.h>

#include <charconv>
#include <filesystem>

#include "host/errors.h"
#include "host/zungl.h"
#include "zungen/record_text.h"
#include "zunutil/result_files.h"

namespace zunutil {
namespace {

using host::zungl;
using zungen::RSet;

constexpr std::string_view kNotFound = "No s'ha trobat la paraula ";

// Tests the six ASCII white-space characters whatever the locale; a no-break space stays part of
// its word.
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A sign or a point makes the word text: "-2" is no homograph number.
bool AllDigits(std::string_view w) {
  return !w.empty() && w.find_first_not_of("0123456789") == std::string_view::npos;
}

// The fixed-form key of a row's (`column`, OrdLema).
std::optional<std::string> TwoPartKey(std::string_view pData, std::string_view column) {
  try {
    const host::Row row = zungen::ParseRecordText(pData);
    const host::Value* text = row.Find(column);
    const host::Value* number = row.Find("OrdLema");
    if (text == nullptr || number == nullptr) return std::nullopt;
    return zungen::Clave({*text, *number});
  } catch (const host::ScriptError&) {
    // A row without a usable key is left out of the index instead of stopping the walk.
    return std::nullopt;
  }
}

// The text of a failure reaches the caller in the exception, so the library's own message output
// is silenced.
void DropLibraryMessage(const DbEnv*, const char*, const char*) {}

Db* OpenReadOnly(const std::string& path, bool index) {
  // The file must be there: opening it with create-if-missing would turn a
  // wrong path into an empty dictionary that finds nothing.
  std::error_code ec;
  if (path.empty()) throw host::AttributeError("the path of a dictionary browser file is not set");
  if (!std::filesystem::is_regular_file(path, ec))
    throw host::IOError("dictionary browser file not found: " + path);
  // The unique_ptr frees the object if anything below throws; on success release() hands it over,
  // and CloseDb deletes it.
  auto db = std::make_unique<Db>(nullptr, 0);  // no environment; the library's default cache
  try {
    db->set_errcall(DropLibraryMessage);
    // Rows may share an index key, and the flag has to be set before open.
    if (index) db->set_flags(DB_DUP);
    db->open(nullptr, path.c_str(), nullptr, DB_BTREE, DB_RDONLY, 0);
  } catch (const DbException& e) {
    // Berkeley DB wants a handle closed even after a failed open. A second failure here is
    // swallowed so that the first one is reported.
    try {
      db->close(0);
    } catch (const DbException&) {
    }
    throw host::DatabaseError("cannot open the dictionary browser file " + path + ": " + e.what());
  }
  // Looking up an absent key gives DB_NOTFOUND, which the record sets take
  // as no row: the C++ interface reports it by return code, not exception.
  return db.release();
}

void CloseDb(Db* db) {
  try {
    // get_DB() is null once the handle has been closed, and a second close would be an error.
    if (db->get_DB() != nullptr) db->close(0);
  } catch (const DbException&) {  // closing a read-only handle loses nothing
  }
  delete db;
}

// The definition file of `request` looked up through `primary`: the row's
// `column`, or the not-found text.
std::string WriteEntry(RSet& primary, std::string_view request, std::string_view column,
                       const std::string& def_name) {
  const HeadwordKey key = KeyOfRequest(request);
  DefinitionFile file(def_name);
  primary.Seek({key.lema, key.ord_lema});
  if (!primary.noesta) {
    file.Write(primary.f.At(column).Text());
  } else {
    std::string text = "\n";
    text += kNotFound;
    // The request is quoted as typed, not as the key rebuilt from it: "casa  2" keeps both blanks.
    text += request;
    text += '\n';
    file.Write(text);
  }
  return file.Close();
}

}  // namespace

void SetBrowserPaths(std::string_view folder, std::string_view monolingual) {
  // With a key, "dicvorn" and "LemaOrdLema" give folder/dicvorn_LemaOrdLema.db; with an empty key
  // the name is used whole, as the verb lists already carry their extension.
  const auto file = [&](std::string_view name, std::string_view key) {
    std::string path(folder);
    path += '/';
    path += name;
    if (!key.empty()) {
      path += '_';
      path += key;
      path += ".db";
    }
    return path;
  };
  zungl.tb_dicvorn_LemaOrdLema = file(monolingual, "LemaOrdLema");
  zungl.tb_dicvorn_AmelOrdLema = file(monolingual, "AmelOrdLema");
  zungl.tb_dicvorn_Lema2OrdLema = file(monolingual, "Lema2OrdLema");
  zungl.tb_dicbilcv_LemaOrdLema = file(kDicBilSpanishCatalan, "LemaOrdLema");
  zungl.tb_dicbilcv_Lema2OrdLema = file(kDicBilSpanishCatalan, "Lema2OrdLema");
  zungl.tb_dicbilvc_LemaOrdLema = file(kDicBilCatalanSpanish, "LemaOrdLema");
  zungl.tb_dicbilvc_Lema2OrdLema = file(kDicBilCatalanSpanish, "Lema2OrdLema");
  zungl.tb_v_auxvbscas = file(kVerbListSpanish, "");
  zungl.tb_v_auxvbsval = file(kVerbListCatalan, "");
}

HeadwordKey KeyOfRequest(std::string_view request) {
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < request.size();) {
    if (IsWhite(request[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < request.size() && !IsWhite(request[end])) ++end;
    words.push_back(request.substr(i, end - i));
    i = end;
  }
  if (words.empty()) return {"", 0};
  // from_chars leaves the number untouched on overflow. It would then stay 1 and find the first
  // homograph, hence the explicit -1 below.
  HeadwordKey key{"", 1};
  // "casa 2" gives {"casa", 2}, but "2" alone is the headword "2" with number 1.
  if (words.size() > 1 && AllDigits(words.back())) {
    const std::string_view digits = words.back();
    words.pop_back();
    // A number too large for any homograph finds none.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), key.ord_lema).ec != std::errc())
      key.ord_lema = -1;
  }
  // Words are joined by one blank, however many separated them in the request.
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) key.lema += ' ';
    key.lema += words[i];
  }
  return key;
}

std::vector<std::string> HeadwordList(RSet& index) {
  std::vector<std::string> list;
  for (index.Seek({"", 0}); !index.eof; index.MoveNext()) {
    const std::string& lema = index.f.At("Lema").Text();
    const std::int64_t ord = index.f.At("OrdLema").Int();
    std::string entry = lema;
    if (ord > 1) {
      entry += ' ' + std::to_string(ord);
      // Rows casa 1, casa 2, casa 3 give "casa", then "casa 1" and "casa 2", then "casa 3": at the
      // third row the last entry is "casa 2", not "casa", so it is left alone.
      if (!list.empty() && list.back() == lema) list.back() += " 1";
    }
    list.push_back(std::move(entry));
  }
  return list;
}

std::optional<std::string> IndexKeyLema2(std::string_view, std::string_view pData) {
  return TwoPartKey(pData, "Lema2");
}

std::optional<std::string> IndexKeyAmel(std::string_view, std::string_view pData) {
  return TwoPartKey(pData, "Amel");
}

BrowserFiles::~BrowserFiles() { Close(); }

Db* BrowserFiles::OpenPrimary(const std::string& path) {
  Db* db = OpenReadOnly(path, false);
  // The primary goes to the front, where OpenIndex looks for it and where Close, working from the
  // back, reaches it last.
  open_.insert(open_.begin(), db);
  return db;
}

Db* BrowserFiles::OpenIndex(const std::string& path, zungen::SecondaryKey key) {
  Db* db = OpenReadOnly(path, true);
  // Stored before it is attached, so that Close still frees the handle if attaching throws.
  // OpenPrimary must have run first, as front() is taken for the primary.
  open_.push_back(db);
  zungen::AttachSecondary(open_.front(), db, key);
  return db;
}

void BrowserFiles::Close() {
  // An index goes before its primary, which the library will not close
  // while an index is attached.
  while (!open_.empty()) {
    CloseDb(open_.back());
    open_.pop_back();
  }
}

DicVorn::DicVorn() {
  isopened = true;
  // If this throws, the destructor does not run, but those of the members do, and files_ closes
  // whatever was opened.
  Open();
}

DicVorn::~DicVorn() { CloseFiles(); }

void DicVorn::CloseFiles() {
  rdiclemaordlema.Close();
  rdiclema.Close();
  rdicamel.Close();
  files_.Close();
  // These are plain copies of pointers that files_ owned and has just deleted.
  bd_dicvorn_LemaOrdLema = bd_dicvorn_AmelOrdLema = bd_dicvorn_Lema2OrdLema = nullptr;
}

void DicVorn::Open() {
  // Makes a repeated call start afresh, also after an earlier Open that failed halfway.
  CloseFiles();
  bd_dicvorn_LemaOrdLema = files_.OpenPrimary(zungl.tb_dicvorn_LemaOrdLema);
  bd_dicvorn_AmelOrdLema = files_.OpenIndex(zungl.tb_dicvorn_AmelOrdLema, IdxAmelOrdLema);
  bd_dicvorn_Lema2OrdLema = files_.OpenIndex(zungl.tb_dicvorn_Lema2OrdLema, IdxLema2OrdLema);
  rdiclemaordlema.Open(bd_dicvorn_LemaOrdLema);
  rdiclema.Open(bd_dicvorn_Lema2OrdLema);
  rdicamel.Open(bd_dicvorn_AmelOrdLema);
}

std::string DicVorn::Lista(std::string_view idlista) {
  const bool amel = idlista == "amel";
  RSet& index = amel ? rdicamel : rdiclema;
  // The walk is passed as a function, for ListFile to run.
  return ListFile(amel ? tmp_dicvorn_amel : tmp_dicvorn_lema, [&] { return HeadwordList(index); });
}

std::string DicVorn::Seek(std::string_view lemaordlema) {
  return WriteEntry(rdiclemaordlema, lemaordlema, "Definicio", tmp_dicvorn_def);
}

DicBil::DicBil() {
  isopened = true;
  Open();
}

DicBil::~DicBil() { CloseFiles(); }

void DicBil::CloseFiles() {
  rdicbilcvlemaordlema.Close();
  rdicbilvclemaordlema.Close();
  rdicbilcvlema2ordlema.Close();
  rdicbilvclema2ordlema.Close();
  // Each direction has its own BrowserFiles, so each index is attached to the primary of its own
  // dictionary.
  cv_.Close();
  vc_.Close();
  bd_dicbilcv_LemaOrdLema = bd_dicbilcv_Lema2OrdLema = nullptr;
  bd_dicbilvc_LemaOrdLema = bd_dicbilvc_Lema2OrdLema = nullptr;
}

void DicBil::Open() {
  CloseFiles();
  bd_dicbilcv_LemaOrdLema = cv_.OpenPrimary(zungl.tb_dicbilcv_LemaOrdLema);
  bd_dicbilcv_Lema2OrdLema = cv_.OpenIndex(zungl.tb_dicbilcv_Lema2OrdLema, IdxLema2OrdLema);
  bd_dicbilvc_LemaOrdLema = vc_.OpenPrimary(zungl.tb_dicbilvc_LemaOrdLema);
  bd_dicbilvc_Lema2OrdLema = vc_.OpenIndex(zungl.tb_dicbilvc_Lema2OrdLema, IdxLema2OrdLema);
  rdicbilcvlemaordlema.Open(bd_dicbilcv_LemaOrdLema);
  rdicbilvclemaordlema.Open(bd_dicbilvc_LemaOrdLema);
  rdicbilcvlema2ordlema.Open(bd_dicbilcv_Lema2OrdLema);
  rdicbilvclema2ordlema.Open(bd_dicbilvc_Lema2OrdLema);
}

std::string DicBil::Lista(std::string_view idlista) {
  const bool cv = idlista == "cv";
  RSet& index = cv ? rdicbilcvlema2ordlema : rdicbilvclema2ordlema;
  return ListFile(cv ? tmp_dicbil_cv : tmp_dicbil_vc, [&] { return HeadwordList(index); });
}

std::string DicBil::Seek(std::string_view lemaordlema, std::string_view tl) {
  // Any direction other than exactly "cv", even an empty one, selects the Catalan-to-Spanish
  // dictionary.
  return WriteEntry(tl == "cv" ? rdicbilcvlemaordlema : rdicbilvclemaordlema, lemaordlema, "Info", tmp_dicbil_def);
}

}  // namespace zunutil
