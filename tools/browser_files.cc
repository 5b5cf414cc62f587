/*
 * Derives browser dictionaries and verb lists from the tables of a dictionary set. ReadSet loads
 * the d and i tables into memory and turns them into entries and verb lists; DictionaryRows makes
 * record text of the entries, and BuildDictionary hands that to the table builder.
 * BuildBrowserFiles runs the whole chain in a staging folder inside the set and moves the results
 * out at the end, so a failure before the moves leaves the set's own files as they were.
 */
#include "tools/browser_files.h"

#include <db_cxx.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "host/constants.h"
#include "host/errors.h"
#include "host/vbfunctions.h"
#include "zungen/record_text.h"
#include "zungen/rset.h"
#include "zunutil/browsers.h"

namespace browser_files {
namespace {

using namespace host;
namespace fs = std::filesystem;

// Letters whose accent or cedilla the order text leaves out, lower case and
// capital, and ñ, which sorts after n.
struct Fold {
  // A single byte, so the table relies on a one-byte character set for its letters. The order text
  // may be longer than one character.
  char letter;
  std::string_view order;
};
// Must stay sorted by unsigned byte value, because OrderText searches it by halves. In "n~" the
// tilde lies above z, so ñ sorts after n followed by any letter from a to z: "can~a" comes after
// "canz".
constexpr Fold kFolds[] = {
    {'À', "a"}, {'Á', "a"}, {'Â', "a"}, {'Ã', "a"}, {'Ä', "a"}, {'Å', "a"}, {'Ç', "c"}, {'È', "e"},
    {'É', "e"}, {'Ê', "e"}, {'Ë', "e"}, {'Ì', "i"}, {'Í', "i"}, {'Î', "i"}, {'Ï', "i"}, {'Ñ', "n~"},
    {'Ò', "o"}, {'Ó', "o"}, {'Ô', "o"}, {'Õ', "o"}, {'Ö', "o"}, {'Ù', "u"}, {'Ú', "u"}, {'Û', "u"},
    {'Ü', "u"}, {'Ý', "y"}, {'à', "a"}, {'á', "a"}, {'â', "a"}, {'ã', "a"}, {'ä', "a"}, {'å', "a"},
    {'ç', "c"}, {'è', "e"}, {'é', "e"}, {'ê', "e"}, {'ë', "e"}, {'ì', "i"}, {'í', "i"}, {'î', "i"},
    {'ï', "i"}, {'ñ', "n~"}, {'ò', "o"}, {'ó', "o"}, {'ô', "o"}, {'õ', "o"}, {'ö', "o"}, {'ù', "u"},
    {'ú', "u"}, {'û', "u"}, {'ü', "u"}, {'ý', "y"}, {'ÿ', "y"},
};
// Compares as unsigned, like the search in OrderText, so the order does not depend on whether char
// is signed.
static_assert(std::ranges::is_sorted(kFolds, {}, [](const Fold& f) { return static_cast<unsigned char>(f.letter); }));

// Marks inside a word that the alphabetical order passes over: the middle
// dot of l·l, apostrophes (straight and typographic) and hyphens.
constexpr std::string_view kSkipped = "\xB7'\x92-";

// The word classes as the entries name them: the system's text codes.
struct ClassName {
  int part;
  std::string_view name;
};
constexpr ClassName kClassNames[] = {
    {PART_SUBS, PART_SUBS_L},         {PART_ADJ, PART_ADJ_L},         {PART_SUBSADJ, PART_SUBSADJ_L},
    {PART_ADV, PART_ADV_L},           {PART_ART, PART_ART_L},         {PART_DET, PART_DET_L},
    {PART_PREP, PART_PREP_L},         {PART_VERB, PART_VERB_L},       {PART_PRON, PART_PRON_L},
    {PART_TOP, PART_TOP_L},           {PART_CONJ, PART_CONJ_L},       {PART_CONTR, PART_CONTR_L},
    {PART_INTER, PART_INTER_L},       {PART_NOMPR, PART_NOMPR_L},     {PART_ABR, PART_ABR_L},
    {PART_NROMA, PART_NROMA_L},       {PART_MOTESTR, PART_MOTESTR_L}, {PART_FRFETA, PART_FRFETA_L},
    {PART_PRFEBLE, PART_PRFEBLE_L},   {PART_PRNORMAL, PART_PRNORMAL_L}, {PART_DETQUAN, PART_DETQUAN_L},
    {PART_TOPOFI, PART_TOPOFI_L},     {PART_TOPHIST, PART_TOPHIST_L},
};

// The inflections as the entries name them.
struct FormName {
  int flexio;
  std::string_view name;
};
constexpr FormName kFormNames[] = {
    {FLX_MSIN, "m sg"}, {FLX_FSIN, "f sg"}, {FLX_MPLU, "m pl"},
    {FLX_FPLU, "f pl"}, {FLX_MPLUALT, "m pl, other"}, {FLX_FPLUALT, "f pl, other"},
};
static_assert(std::ranges::is_sorted(kFormNames, {}, &FormName::flexio));

constexpr std::string_view kNoDefinition = "No definition: the open dictionaries this one is built from hold none.";

// The full code is tried first, so a code with a row of its own keeps its own name; otherwise the
// low byte decides. A code of 256 + c without a row gets the name of c. If neither matches, the
// result is empty and HeadLine prints the word alone.
std::string_view ClassOf(int part) {
  for (const ClassName& c : kClassNames)
    if (c.part == part) return c.name;
  for (const ClassName& c : kClassNames)
    if (c.part == (part & 255)) return c.name;
  return {};
}

// Empty for a code without a name; Monolingual then prints the form without parentheses.
std::string_view FormNameOf(int flexio) {
  const auto it = std::ranges::find(kFormNames, flexio, &FormName::flexio);
  return it == std::end(kFormNames) ? std::string_view() : it->name;
}

// An inflection code outside the six named ones is neither feminine nor masculine, so it adds no
// gender letter to a label.
bool IsFeminine(int flexio) { return flexio == FLX_FSIN || flexio == FLX_FPLU || flexio == FLX_FPLUALT; }
bool IsMasculine(int flexio) { return flexio == FLX_MSIN || flexio == FLX_MPLU || flexio == FLX_MPLUALT; }

// The forms of one entry by inflection code, the lemma being the first.
using Forms = std::map<int, std::string>;

// "s f", "s m", "s m f" for a noun (its gender from its forms), else the
// class alone.
std::string ClassLabel(int part, const Forms& forms) {
  std::string label(ClassOf(part));
  const int cls = part & 255;
  // Gender letters are for these three classes only; an adjective keeps the bare class name even
  // when its forms have both genders.
  if (cls != PART_SUBS && cls != PART_NOMPR && cls != PART_ABR) return label;
  const bool m = std::ranges::any_of(forms, [](const auto& f) { return IsMasculine(f.first); });
  const bool f = std::ranges::any_of(forms, [](const auto& f) { return IsFeminine(f.first); });
  if (m) label += " m";
  if (f) label += " f";
  return label;
}

// The text of a headword line: the word, two blanks, its class.
std::string HeadLine(std::string_view lema, std::string_view label) {
  std::string line(lema);
  if (!label.empty()) {
    line += "  ";
    line += label;
  }
  return line;
}

// Zero means absent: Bilingual passes over an id_ori of 0, and Verbs a model of 0.
struct Lemma {
  int id_meta = 0;
  int id_ori = 0;
  int part = 0;
  std::int64_t model = 0;      // its own conjugation model (ModelVb)
  std::int64_t model_ori = 0;  // that of the source verb it translates (ModelVbOri)
};

// The three tables of one set, as read.
struct SetTables {
  // The inner maps are ordered by inflection code and their first element is used as the headword,
  // so the form with the lowest code becomes the lemma.
  std::map<int, Forms> source_forms;  // IdOri -> its forms
  std::vector<Lemma> lemmas;          // in IdMeta order
  std::map<int, Forms> target_forms;  // IdMeta -> its forms
};

// Calls fn on every row of the table file at `path`, in key order.
template <typename Fn>
void ForEachRow(const fs::path& path, Fn fn) {
  // Tested before opening, so a missing table is reported as a gap in the set and not as a
  // database error.
  if (!fs::is_regular_file(path)) throw ScriptError("the dictionary set lacks " + path.string());
  Db db(nullptr, 0);
  try {
    db.open(nullptr, path.c_str(), nullptr, DB_BTREE, DB_RDONLY, 0);
  } catch (const DbException& e) {
    throw DatabaseError("cannot open " + path.string() + ": " + e.what());
  }
  {
    // The inner block destroys rs, which works on the handle, before the handle is closed below.
    zungen::RSet rs(&db);
    for (rs.MoveFirst(); !rs.eof; rs.MoveNext()) fn(rs.f);
  }
  db.close(0);
}

int IntOf(const Row& row, std::string_view column) { return static_cast<int>(row.At(column).Int()); }

SetTables ReadTables(const fs::path& folder, char set) {
  // The set 'd' gives file names such as d_oriflex_IdOriFlex.db.
  const std::string prefix = std::string(1, set) + "_";
  SetTables t;
  ForEachRow(folder / (prefix + "oriflex_IdOriFlex.db"), [&](const Row& r) {
    // emplace keeps what is already there, so if an entry repeats an inflection code, the first
    // row read wins.
    t.source_forms[IntOf(r, "IdOri")].emplace(IntOf(r, "Flexio"), r.At("VeuOri").Text());
  });
  ForEachRow(folder / (prefix + "metabas_IdMeta.db"), [&](const Row& r) {
    // Rows arrive in key order, which gives the vector its IdMeta order. The model columns are
    // looked up with Find first because a table may lack them; the model then counts as 0.
    t.lemmas.push_back({IntOf(r, "IdMeta"), IntOf(r, "IdOri"), static_cast<int>(r.At("Part").IntOr(0)),
                        r.Find("ModelVb") ? r.At("ModelVb").IntOr(0) : 0,
                        r.Find("ModelVbOri") ? r.At("ModelVbOri").IntOr(0) : 0});
  });
  ForEachRow(folder / (prefix + "metaflex_IdMetaFlex.db"), [&](const Row& r) {
    t.target_forms[IntOf(r, "IdMeta")].emplace(IntOf(r, "Flexio"), r.At("Veu").Text());
  });
  return t;
}

// The entries of the monolingual dictionary of a set's target language.
std::vector<Entry> Monolingual(const SetTables& t, std::string_view conjugate_hint) {
  std::vector<Entry> entries;
  // Holds headword and full text together, so only identical entries are dropped. Two entries with
  // the same headword but different classes both stay.
  std::set<std::pair<std::string, std::string>> seen;
  for (const Lemma& l : t.lemmas) {
    const auto forms = t.target_forms.find(l.id_meta);
    // Without forms there is no headword to print, so the lemma gives no entry.
    if (forms == t.target_forms.end() || forms->second.empty()) continue;
    const std::string& lema = forms->second.begin()->second;
    std::string text = HeadLine(lema, ClassLabel(l.part, forms->second)) + "\n";
    if ((l.part & 255) == PART_VERB) {
      // A verb gets the command that conjugates it instead of its forms. For "cantar" and the
      // Spanish hint the line reads "conjugation: zun conjugate cantar --lang es".
      text += "  conjugation: zun conjugate " + lema + std::string(conjugate_hint) + "\n";
    } else if (forms->second.size() > 1 || !FormNameOf(forms->second.begin()->first).empty()) {
      // Gives a line such as "gat (m sg), gata (f sg)". A single form whose inflection has no name
      // would only repeat the headword, so the condition above leaves the line out.
      std::string line;
      for (const auto& [flexio, form] : forms->second) {
        line += line.empty() ? "  " : ", ";
        line += form;
        if (const std::string_view name = FormNameOf(flexio); !name.empty()) line += " (" + std::string(name) + ")";
      }
      text += line + "\n";
    }
    text += "  ";
    text += kNoDefinition;
    text += '\n';
    // The set takes a copy of the text, so the string is still whole when it is moved into the
    // entry.
    if (seen.emplace(lema, text).second) entries.push_back({lema, std::move(text)});
  }
  return entries;
}

// The entries of a set's bilingual dictionary: each source entry with a
// translation, its targets in IdMeta order (the preferred first).
std::vector<Entry> Bilingual(const SetTables& t) {
  // The pointers refer into t.lemmas, which must not change while they are in use; t is const
  // here. Pushing in table order keeps each list in IdMeta order.
  std::map<int, std::vector<const Lemma*>> targets;  // IdOri -> its lemmas
  for (const Lemma& l : t.lemmas)
    if (l.id_ori != 0) targets[l.id_ori].push_back(&l);
  std::vector<Entry> entries;
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& [id_ori, forms] : t.source_forms) {
    const auto it = targets.find(id_ori);
    if (forms.empty() || it == targets.end()) continue;
    const std::string& lema = forms.begin()->second;
    // The class comes from the first lemma that translates the entry, the gender letters from the
    // source entry's own forms.
    std::string text = HeadLine(lema, ClassLabel(it->second.front()->part, forms)) + "\n";
    for (const Lemma* l : it->second) {
      const auto target = t.target_forms.find(l->id_meta);
      // A lemma without forms has no word to print; the other translations are still added.
      if (target == t.target_forms.end() || target->second.empty()) continue;
      text += "  " + HeadLine(target->second.begin()->second, ClassLabel(l->part, target->second)) + "\n";
    }
    if (seen.emplace(lema, text).second) entries.push_back({lema, std::move(text)});
  }
  return entries;
}

// The infinitives whose model the conjugation finds: a source form of an
// entry read as a verb with a model of its own language, and, with
// `lemmas` (Catalan), the form of a verb lemma there with a model of its own
// (aplaçar, a hand-made verb that no Catalan entry translates).
std::vector<std::string> Verbs(const SetTables& t, const SetTables* lemmas = nullptr) {
  // A set, because several lemmas may translate the same source verb.
  std::set<int> with_model;
  for (const Lemma& l : t.lemmas)
    if ((l.part & 255) == PART_VERB && l.model_ori != 0) with_model.insert(l.id_ori);
  // Sorted by order text, then by the form itself. "aplacar" and "aplaçar" share the order text
  // "aplacar" and both stay, while a form found by both routes below is listed once.
  std::set<std::pair<std::string, std::string>> ordered;
  for (const int id_ori : with_model) {
    const auto forms = t.source_forms.find(id_ori);
    if (forms == t.source_forms.end()) continue;
    for (const auto& [flexio, form] : forms->second) ordered.emplace(OrderText(form), form);
  }
  // The second route reads target forms, not source forms, so `lemmas` must be the set whose
  // target language is that of the list.
  if (lemmas != nullptr)
    for (const Lemma& l : lemmas->lemmas) {
      if ((l.part & 255) != PART_VERB || l.model == 0) continue;
      const auto forms = lemmas->target_forms.find(l.id_meta);
      if (forms == lemmas->target_forms.end()) continue;
      for (const auto& [flexio, form] : forms->second) ordered.emplace(OrderText(form), form);
    }
  std::vector<std::string> verbs;
  for (const auto& [order, form] : ordered) verbs.push_back(form);
  return verbs;
}

// A folder of its own beside the set's files, removed unless emptied into
// the set.
class Staging {
 public:
  // mkdtemp writes the final name over the X's in place, hence the mutable string. The folder is
  // made inside the set so that moving files out is a plain rename, not a copy between file
  // systems.
  explicit Staging(const fs::path& set) {
    std::string pattern = (set / ".browsers.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw ScriptError("cannot make a folder in " + set.string());
    path_ = pattern;
  }
  ~Staging() {
    // The error_code form does not throw on a file system error, which a destructor must not let
    // out. After a successful build the folder is already empty.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would name the same folder, and the first of the two destroyed would remove it under
  // the other.
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

std::string OrderText(std::string_view lema) {
  std::string out;
  out.reserve(lema.size());
  for (const char c : lema) {
    if (kSkipped.find(c) != std::string_view::npos) continue;
    // lower_bound gives the first letter not below c, which need not be c: 'b' lands on 'À'. Hence
    // the equality test before the fold is used. "L'Àlbum" becomes "lalbum": L is lowered, the
    // apostrophe skipped and À folded.
    const auto fold = std::ranges::lower_bound(kFolds, static_cast<unsigned char>(c), {},
                                               [](const Fold& f) { return static_cast<unsigned char>(f.letter); });
    if (fold != std::end(kFolds) && fold->letter == c) {
      out += fold->order;
    } else {
      out += LCaseChar(c);
    }
  }
  return out;
}

std::string EndingText(std::string_view lema) {
  std::string order = OrderText(lema);
  // Reverses bytes, not letters, so the two characters for ñ swap as well: "año" has the order
  // text "an~o" and the ending text "o~na".
  std::ranges::reverse(order);
  return order;
}

std::string DictionaryRows(const std::vector<Entry>& entries, std::string_view text_column) {
  std::map<std::string, int> numbers;  // by the headword as the key holds it
  std::string rows;
  for (const Entry& e : entries) {
    // Counts by the cut headword because the key holds no more than that. Two long headwords that
    // differ only after the cut would otherwise both get number 1 and collide; this way they get 1
    // and 2.
    const int ord = ++numbers[e.lema.substr(0, zungen::kKeyTextWidth)];
    zungen::AppendRecordText(rows, Row{{"Lema", e.lema},
                                       {"OrdLema", ord},
                                       {"Lema2", OrderText(e.lema)},
                                       {"Amel", EndingText(e.lema)},
                                       {std::string(text_column), e.text}});
    rows += '\n';
  }
  return rows;
}

table_builder::BuildReport BuildDictionary(const std::string& folder, std::string_view name, std::string_view rows,
                                           bool by_ending) {
  // For the folder "/s" and the name "dicvorn", the key "LemaOrdLema" gives
  // "/s/dicvorn_LemaOrdLema.db".
  const auto file = [&](std::string_view key) { return folder + "/" + std::string(name) + "_" + std::string(key) + ".db"; };
  table_builder::TableSpec spec;
  spec.path = file("LemaOrdLema");
  // The pair must be unique over the rows; the numbering in DictionaryRows sees to that.
  spec.key = {"Lema", "OrdLema"};
  spec.indexes.push_back({"Lema2", file("Lema2OrdLema"), std::nullopt, zunutil::IndexKeyLema2});
  if (by_ending) spec.indexes.push_back({"Amel", file("AmelOrdLema"), std::nullopt, zunutil::IndexKeyAmel});
  return table_builder::BuildTable(spec, rows, name);
}

SetEntries ReadSet(const std::string& set_folder) {
  const SetTables d = ReadTables(set_folder, 'd');
  const SetTables i = ReadTables(set_folder, 'i');
  // The targets of the d tables are Catalan and those of the i tables Spanish, so each monolingual
  // dictionary comes from the set that translates into its language.
  SetEntries s;
  s.catalan = Monolingual(d, "");
  s.spanish = Monolingual(i, " --lang es");
  s.spanish_catalan = Bilingual(d);
  s.catalan_spanish = Bilingual(i);
  s.spanish_verbs = Verbs(d);
  // The d tables are passed as well because their lemmas are the Catalan ones, with models of
  // their own.
  s.catalan_verbs = Verbs(i, &d);
  return s;
}

std::vector<std::pair<std::string, std::size_t>> BuildBrowserFiles(const std::string& set_folder) {
  // Read before the staging folder is made, so a missing table stops the build with nothing
  // created.
  const SetEntries s = ReadSet(set_folder);
  const Staging staging(set_folder);
  const std::string dir = staging.path().string();
  std::vector<std::pair<std::string, std::size_t>> built;
  const auto dictionary = [&](std::string_view name, const std::vector<Entry>& entries, std::string_view column,
                              bool by_ending) {
    built.emplace_back(std::string(name), BuildDictionary(dir, name, DictionaryRows(entries, column), by_ending).records);
  };
  dictionary(zunutil::kDicVornCatalan, s.catalan, "Definicio", true);
  dictionary(zunutil::kDicVornSpanish, s.spanish, "Definicio", true);
  dictionary(zunutil::kDicBilSpanishCatalan, s.spanish_catalan, "Info", false);
  dictionary(zunutil::kDicBilCatalanSpanish, s.catalan_spanish, "Info", false);
  const auto verbs = [&](std::string_view name, const std::vector<std::string>& list) {
    // Binary mode writes the list bytes as they are, with no line end conversion.
    std::ofstream out(staging.path() / name, std::ios::binary);
    out << zungen::TextListText(list);
    // Flushing brings out a write error here, such as a full disk, while the file is still in the
    // staging folder.
    if (!out.flush()) throw ScriptError("cannot write " + (staging.path() / name).string());
    built.emplace_back(std::string(name), list.size());
  };
  verbs(zunutil::kVerbListSpanish, s.spanish_verbs);
  verbs(zunutil::kVerbListCatalan, s.catalan_verbs);
  // Reached only if nothing above has thrown. A rename replaces a file of the same name left by an
  // earlier build.
  for (const fs::directory_entry& f : fs::directory_iterator(staging.path()))
    fs::rename(f.path(), fs::path(set_folder) / f.path().filename());
  return built;
}

}  // namespace browser_files
