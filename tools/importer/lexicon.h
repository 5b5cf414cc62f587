// The dictionary of one language gathered from its dumps: entries with their
// forms by inflection or, for verbs, by person code, and the verb models
// derived from the verbs' forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tools/importer/att.h"

namespace importer {

// Forms and paths that were left out, by reason, with a few examples.
class Problems {
 public:
  void Add(const std::string& reason, std::string_view example, std::uint64_t count = 1);
  void Merge(const Problems& other);
  struct Item {
    std::uint64_t count = 0;
    std::vector<std::string> examples;  // the first few
  };
  const std::map<std::string, Item>& items() const { return items_; }

 private:
  std::map<std::string, Item> items_;
};

struct Entry {
  std::string key;    // lemma, class group and identity tags (code page 1252)
  std::string lemma;  // code page 1252
  int part = 0;
  bool verb = false;
  // Not a verb: the forms of each inflection code, the preferred one first.
  std::map<int, std::vector<std::string>> forms;
  // A verb: the forms of each person code, the preferred one first.
  std::map<std::string, std::vector<std::string>> paradigm;
  // The forms the variant (Valencian) generator gives, where it gives one.
  std::map<int, std::string> variant_forms;
  std::map<std::string, std::string> variant_paradigm;
  // Further Valencian forms of a person, after its own and the central ones
  // (the generator's, where the Valencian standard writes another first).
  std::map<std::string, std::vector<std::string>> variant_further;
  // The tags of every analysis of the entry ("<n><f><sg>"), for the bilingual look-up.
  std::vector<std::string> tag_sets;
  // A contraction: the analyses of its two parts ("de<pr>", "el<det><def><m><sg>").
  std::vector<std::pair<std::string, std::string>> joins;
  bool doble_acc = false;  // stored with "é" where the standard writes "è"
  int model = 0;           // a verb: its model number; 0 when it has none
  // A verb of several spellings of its infinitive (tenir, tindre): the model
  // of each further spelling, whose infinitive ending is that spelling's
  // (the stem is cut from the infinitive a lemma row stores); 0 for one
  // that keeps the verb's model.
  std::vector<int> spelling_models;
  // The forms the analyser reads as this entry: the forms a text of the
  // language is read with (the generator also writes forms that the
  // analyser reads otherwise: the adjective "va", vain, beside the
  // auxiliary "va").
  std::set<std::string, std::less<>> analysed;
  // A feminine noun that is also an adjective of both genders written alike
  // (clave, key; un punto clave): the masculine codes only the adjective
  // brings, which a Spanish source entry leaves out (see MAPPING.md).
  std::vector<int> adjective_masculines;
  // A noun-or-adjective entry while it is read: the forms, analyses and
  // class each of the two brings ("n", "adj"), which stay two entries when
  // their forms disagree (see Lexicon::SplitNominals).
  struct ClassForms {
    std::map<int, std::vector<std::string>> forms;
    std::vector<std::string> tag_sets;
    std::set<std::string, std::less<>> analysed;
    int part = 0;
  };
  std::map<std::string, ClassForms, std::less<>> by_class;
};

// The model of a verb entry's `layer`-th spelling of its infinitive (0: the
// first); 0 when it has none.
int ModelOf(const Entry& e, std::size_t layer);

// The key suffix of a noun kept apart from the adjective of its lemma.
inline constexpr std::string_view kNounApart = "<n>";

struct VerbModel {
  int number = 0;
  std::string infinitive_ending;
  std::map<std::string, std::string> endings;  // person code -> ending, "INF" included
  // The same model conjugated as the variant (Valencian) generator does;
  // the endings above where the language has no variant table.
  std::map<std::string, std::string> variant_endings;
  std::size_t verbs = 0;
  bool inchoative = false;
};

struct LanguageDumps {
  std::string name;                          // "Spanish", for messages
  const AttFile* analyser = nullptr;         // form -> analysis
  const AttFile* generator = nullptr;        // analysis -> form
  const AttFile* variant_generator = nullptr;  // analysis -> Valencian form (Catalan only)
  // Spanish: the imperfect subjunctive forms in -se are the second form
  // ("PISS"); otherwise the second form comes from the variant generator.
  bool subjunctive_by_ending = false;
  // Catalan: a verb's further forms of a person go to rows of their own (the
  // code and "#", the inchoative "-ix-" form the code and "&"), and the
  // models get a variant table conjugated as the variant generator does.
  bool variant_rows = false;
};

class Lexicon {
 public:
  // Reads the dumps, maps every analysis and derives the verb models.
  Lexicon(const LanguageDumps& dumps, Problems& problems);

  const std::vector<Entry>& entries() const { return entries_; }
  // The entry of `key`, or null.
  const Entry* Find(std::string_view key) const;
  Entry* Find(std::string_view key) { return const_cast<Entry*>(std::as_const(*this).Find(key)); }
  // Adds an entry the dumps lack (a contraction the target language writes
  // as two words), after the others.
  void Add(Entry e);
  // The entry of a reading's key and class: a noun whose lemma is also an
  // adjective of other forms is an entry of its own (nou, walnut, beside
  // nou, nova, new).
  const Entry* Find(std::string_view key, int part) const;
  Entry* Find(std::string_view key, int part) {
    return const_cast<Entry*>(std::as_const(*this).Find(key, part));
  }
  const std::vector<VerbModel>& models() const { return models_; }
  // Gives a verb entry whose persons were changed after the models were
  // derived the model of its paradigm: one of the same endings, or a new one.
  void Remodel(Entry& e);
  // The further spellings of the verbs' infinitives, each with the verb's
  // first infinitive (tindre -> tenir); an infinitive with its pronoun
  // attached (haver-hi) is none.
  std::map<std::string, std::string, std::less<>> Spellings() const;
  // How many paths each dump listed (for the report).
  std::uint64_t listed_paths() const { return listed_; }
  // What the mappings kept beyond one form per inflection or person, by
  // mapping (for the report).
  const Problems& kept() const { return kept_; }

 private:
  Entry& Get(const std::string& key, const std::string& lemma, int part, bool verb);
  void ReadGenerator(const AttFile& file, bool variant, Problems& problems);
  void ReadAnalyser(const AttFile& file, Problems& problems);
  void SplitNominals();
  void SplitSubjunctives();
  // Gives the verbs the Valencian generator does not know at all (sortir,
  // ajupir, aixecar, rentar) the Valencian forms of their central ones
  // where they are regular: the imperfect subjunctive in -ara and -ira
  // (aixecara, sortira) and, in -ir without -eix-, the first person of the
  // present without its -o and the subjunctive in -a (surt for surto, surta
  // for surti, surtes for surtis).
  void AddUnknownVerbForms();
  void TakeVariants();
  // Gives an inchoative verb whose present subjunctive has the indicative's
  // second person plural (serviu) the indicative's first too (servim): a
  // first in -isquem beside it (abellisquem, solsisquem) is a slip of the
  // generators, in the central and the Valencian forms alike.
  void MendInchoativeSubjunctives();
  // Gives a verb whose Valencian present of vosaltres the variant generator
  // writes in -au, the islands' ending, where the central present and the
  // Valencian command of the person end in -eu (tocau, pagau beside toqueu,
  // paguem: a slip of its verbs in -car and -gar), the command's form.
  void MendValencianSecondPlurals();
  // Adds to the verbs the Valencian and Balearic forms that the generators
  // lack (cantesses beside cantessis, vullga beside vulga), as further forms
  // of their persons, which the checker reads.
  void AddRegionalForms();
  // Gives the verbs the Valencian generator conjugates in no person of the
  // present the Valencian forms of the central ones, which take the first
  // person in -o and, in -ar, the subjunctive in -i (aixeco: aixeque; que
  // aixequi: que aixeque; rebo: rep; sofreixo: sofrisc; que sofreixi: que
  // sofrisca), and the imperative's first person plural the Valencian
  // subjunctive's (isquem).
  void AddValencianPresents();
  // Gives the central persons of the present subjunctive the Valencian
  // form as a further one where they lack it, as the imperfect's -ra is
  // given (TakeVariants), so that the reading of Catalan knows it where the
  // analyser lacks the verb (parèixer: que parega beside paregui).
  void AddValencianSubjunctives();
  // Puts first in the Valencian forms of a few verbs the forms the Valencian
  // standard writes first where the generator gives others, which stay as
  // further forms (omplir: que ompla before que òmpliga; tu omples).
  void AddValencianMainForms();
  // Gives a verb with no simple past, which the generator lists for no
  // person (the dictionary conjugates some verbs for generating alone, whose
  // simple past it only analyses), the simple past of the verbs whose other
  // persons take the same endings: pitjar that of desitjar (pitjà,
  // pitjaren).
  void AddMissingSimplePasts();
  void DeriveModels(Problems& problems);

  std::string name_;
  bool subjunctive_by_ending_ = false;
  bool variant_rows_ = false;
  Problems kept_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
  std::vector<VerbModel> models_;
  std::uint64_t listed_ = 0;
};

// The model numbers that the conjugation treats as inchoative (present and
// imperative forms with the "-eix-" increment), in the order they are given
// to inchoative models.
inline constexpr int kInchoativeModels[] = {4, 6, 9, 12, 19, 23, 41, 53, 60, 80, 91, 100, 106, 107};

// Lists every acyclic section of `file`, calling fn(input, output) for each
// path; cyclic sections (pattern sections for numbers and the like) and the
// paths of multi-word or joined analyses go into `problems`.
void ListFile(const AttFile& file, Problems& problems,
              const std::function<void(std::string_view, std::string_view)>& fn, std::uint64_t* listed,
              const ListOptions& options = {});

// True for the lemma of a multi-word entry ("encara que").
inline bool IsMultiWord(std::string_view lemma) { return lemma.find(' ') != std::string_view::npos; }

}  // namespace importer
