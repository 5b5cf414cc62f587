#include "tools/importer/doubtful_words.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "host/constants.h"
#include "host/encoding.h"
#include "host/errors.h"
#include "host/text.h"
#include "host/value.h"
#include "host/vbfunctions.h"
#include "tools/importer/doublets.h"
#include "tools/importer/tags.h"
#include "tools/table_builder.h"
#include "zungen/record_text.h"

namespace importer {
namespace {

using namespace host;

// What an entry makes of the forms it holds.
enum class Kind { kNominal, kVerb, kProper, kOther };

Kind KindOf(const Entry& e) {
  if (e.verb) return Kind::kVerb;
  const int part = e.part & 255;
  if (part == PART_SUBS || part == PART_ADJ || part == PART_SUBSADJ) return Kind::kNominal;
  if (part == PART_NOMPR || (e.part & PART_TOP) == PART_TOP) return Kind::kProper;
  return Kind::kOther;
}

// One reading of a Spanish form: its entry and the inflection (a nominal or
// proper reading) or the person code (a verb reading) it has there.
struct FormReading {
  std::size_t entry = 0;
  Kind kind = Kind::kOther;
  int flexio = FLX_NO;
  std::string code;
};

// The tenses whose codes end in a person digit, in the order in which a verb
// reading is preferred when one form has several.
constexpr std::string_view kTenses[] = {"PRI", "PPS", "PII", "FS", "CS", "PRS", "PIS", "PISS", "FIS", "IMP"};
// Persons in the same order: the third and first before the second.
constexpr char kPersons[] = {'3', '1', '6', '4', '2', '5'};

// The tense of a person code with a person digit ("PRI" of "PRI3"), or "".
std::string_view TenseOf(std::string_view code) {
  if (code.size() < 2) return {};
  const std::string_view tense = code.substr(0, code.size() - 1);
  return std::ranges::find(kTenses, tense) != std::end(kTenses) ? tense : std::string_view();
}

// Lower ranks are preferred: the tenses in order, then the forms without a
// person (participles, gerund, infinitive).  With `imperative_early` the
// imperative comes right after the present: Catalan messages address the
// reader (fes un seguiment: haz, not the subjunctive of que jo fes).
std::size_t Rank(std::string_view code, bool imperative_early = false) {
  const std::string_view tense = TenseOf(code);
  if (tense.empty()) return 2 * std::size(kTenses) * std::size(kPersons);
  auto t = 2 * static_cast<std::size_t>(std::ranges::find(kTenses, tense) - std::begin(kTenses));
  if (imperative_early && tense == "IMP") t = 1;
  const auto p = static_cast<std::size_t>(std::ranges::find(kPersons, code.back()) - std::begin(kPersons));
  return t * std::size(kPersons) + p;
}

// Whether the question proposes the verb reading.  The presents and the
// imperative meet the noun or adjective derived from the verb (trabajo,
// recorte, seco), the commoner reading, and the second persons are rare in
// running text: those propose the noun or adjective.  But a third person of
// the present beside a noun alone is the verb of most sentences it stands in
// (se debe, se trata): it proposes the verb; beside an adjective it mostly
// follows a noun (memoria intermedia).  Any other form meets a noun by
// accident (vino) or is a participle after an auxiliary (he dado), and the
// verb is proposed.
// Catalan running text (manuals, messages) reads otherwise, which `catalan`
// asks for: it addresses its reader in the plural second person (feu clic,
// sou, sabeu) and the imperative (Fes un seguiment), the verb's.
// A feminine or plural Catalan participle beside a noun is the noun of a
// label or a setting (alçada, entrada, sortida), where the masculine
// singular follows a copula (està habilitat); so is a feminine Spanish
// participle beside a noun (Llamadas: Crides; tomar medidas: prendre
// mesures), where the masculine plural mostly follows the noun it qualifies
// (los archivos procesados: processats).  Beside a Spanish adjective it is
// the participle (encontrada: trobada, not oposada).
bool VerbFirst(std::string_view code, bool beside_adjective, bool catalan) {
  const std::string_view tense = TenseOf(code);
  if (tense.empty()) {
    if (!code.starts_with(VB_PRT) || code == std::string(VB_PRT) + "1") return true;
    if (catalan) return false;
    return beside_adjective || (code != std::string(VB_PRT) + "2" && code != std::string(VB_PRT) + "4");
  }
  const char person = code.back();
  if (person == '5' || (catalan && tense == "IMP")) return catalan;
  if (person == '2') return false;
  if (tense == "PRI") return !beside_adjective && (person == '3' || person == '6');
  return tense != "PRS" && tense != "IMP";
}

bool Participle(std::string_view code) { return code.starts_with(VB_PRT); }

// The auxiliary of the periphrastic past by person digit.
constexpr std::string_view kPastAuxiliaries[] = {"vaig", "vas", "va", "vam", "vau", "van"};

const std::vector<std::string>* Forms(const Entry& e, int flexio) {
  const auto it = e.forms.find(flexio);
  return it == e.forms.end() || it->second.empty() ? nullptr : &it->second;
}

// The Catalan noun or adjective `c` in the inflection `flexio`: else in the
// other gender, else in the other number, else its first form (as the
// translation picks the form of a lemma).
std::string NominalForm(const Entry& c, int flexio) {
  if (flexio >= FLX_MSIN && flexio <= FLX_FPLU) {
    const int other_gender = flexio % 2 == 1 ? flexio + 1 : flexio - 1;
    const int other_number = flexio <= FLX_FSIN ? flexio + 2 : flexio - 2;
    for (const int f : {flexio, other_gender, other_number})
      if (const auto* forms = Forms(c, f)) return forms->front();
  } else if (const auto* forms = Forms(c, flexio)) {
    return forms->front();
  }
  for (const auto& [f, forms] : c.forms)
    if (!forms.empty()) return forms.front();
  return "";
}

// The target verb `c` for the source person code `code` as the translation
// writes it by default: a simple past as the periphrastic past (va venir)
// when `periphrastic` (Catalan), the second imperfect-subjunctive series as
// the first (cantase: cantés).
std::string VerbForm(const Entry& c, std::string code, bool periphrastic) {
  const auto first = [&](std::string_view k) -> std::string {
    const auto it = c.paradigm.find(std::string(k));
    return it == c.paradigm.end() || it->second.empty() ? "" : it->second.front();
  };
  const std::string_view tense = TenseOf(code);
  if (tense == "PPS" && periphrastic) {
    const std::string infinitive = first(VB_INF);
    if (infinitive.empty()) return "";
    return std::string(kPastAuxiliaries[code.back() - '1']) + " " + infinitive;
  }
  if (tense == "PISS") code = "PIS" + code.substr(4);
  return first(code);
}

// The code letter by the article that the nominal reading takes, so that
// the article before the noun or adjective is never in the code's pronoun
// list: el -> a, la -> b, els -> c, les -> d.
char ArticleLetter(int flexio) {
  switch (flexio) {
    case FLX_FSIN: return 'b';
    case FLX_MPLU: return 'c';
    case FLX_FPLU: return 'd';
    default: return 'a';
  }
}

// A key the dictionary form of a written word can be: one word of letters,
// and no longer than the 25 characters a table key compares.
bool UsableKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key) {
    const auto u = static_cast<unsigned char>(c);
    const bool letter = (u >= 'a' && u <= 'z') || u >= 0xC0 || u == 0x9A || u == 0x9C || u == 0x9E || u == 0xFF;
    if (!letter) return false;
  }
  return true;
}

class Deriver {
 public:
  Deriver(const DoubtfulSources& s, Problems& problems) : s_(s), problems_(problems) {}

  std::string Label() const { return std::string(1, s_.set) + " set: "; }

  std::map<std::string, Row> Rows() {
    std::unordered_map<std::string, std::vector<FormReading>> readings = Readings();
    std::map<std::string, Row> out;
    for (auto& [key, list] : readings)
      if (std::optional<Row> row = Decide(key, list)) out.emplace(key, std::move(*row));
    // The participle rule (code 6) is the Spanish-to-Catalan set's.
    if (s_.set == 'd')
      for (auto& [key, list] : VerbOnlyReadings(readings))
        if (std::optional<Row> row = DecideParticiple(key, list)) out.emplace(key, std::move(*row));
    return out;
  }

 private:
  // Every form of the Spanish entries that has a nominal, proper or other
  // reading, with all its readings; verb readings only of those forms.
  std::unordered_map<std::string, std::vector<FormReading>> Readings() const {
    std::unordered_map<std::string, std::vector<FormReading>> out;
    const auto& entries = s_.spanish.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      if (e.verb) continue;
      for (const auto& [flexio, forms] : e.forms)
        for (const std::string& form : forms) out[LCase(form)].push_back({i, KindOf(e), flexio, ""});
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      if (!e.verb) continue;
      for (const auto& [code, forms] : e.paradigm)
        for (const std::string& form : forms)
          if (const auto it = out.find(LCase(form)); it != out.end()) it->second.push_back({i, Kind::kVerb, FLX_NO, code});
    }
    return out;
  }

  // The verb readings of the forms that only verbs have: the forms of a
  // participle that are also a finite form of another verb (visto: ver and
  // vestir; comido: comer and comedir).
  std::map<std::string, std::vector<FormReading>> VerbOnlyReadings(
      const std::unordered_map<std::string, std::vector<FormReading>>& nominal) const {
    std::map<std::string, std::vector<FormReading>> out;
    const auto& entries = s_.spanish.entries();
    std::set<std::string> participles;
    for (const Entry& e : entries)
      if (e.verb)
        for (const auto& [code, forms] : e.paradigm)
          if (Participle(code))
            for (const std::string& form : forms) participles.insert(LCase(form));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      if (!e.verb) continue;
      for (const auto& [code, forms] : e.paradigm)
        for (const std::string& form : forms) {
          const std::string key = LCase(form);
          if (participles.contains(key) && !nominal.contains(key))
            out[key].push_back({i, Kind::kVerb, FLX_NO, code});
        }
    }
    return out;
  }

  // A participle that is also a finite form of another verb: code 6, the
  // participle after a determiner, a preposition or a verb (he visto, ha
  // sido visto) and where nothing tells, the finite form after a weak
  // pronoun (me visto: em vesteixo).
  std::optional<Row> DecideParticiple(const std::string& key, const std::vector<FormReading>& list) {
    std::map<std::size_t, const FormReading*> participle, finite;
    for (const FormReading& r : list) {
      if (Participle(r.code)) {
        participle.emplace(r.entry, &r);
      } else if (!TenseOf(r.code).empty()) {
        const FormReading*& b = finite[r.entry];
        if (b == nullptr || Rank(r.code) < Rank(b->code)) b = &r;
      }
    }
    std::erase_if(finite, [&](const auto& f) { return participle.contains(f.first); });
    if (participle.empty() || finite.empty()) return std::nullopt;
    // A first person (visto, comido) is rare in running text beside the
    // participle; a third person (valida: validar and valer) is the verb of
    // its sentence as often, and the form is left to dictionary translation.
    if (std::ranges::any_of(finite, [](const auto& f) { return f.second->code.back() != '1'; })) {
      problems_.Add(Label() + "participle that is also a finite form other than a first person, left out", ToUtf8(key));
      return std::nullopt;
    }
    const auto rendering = [&](const std::map<std::size_t, const FormReading*>& readings) -> std::optional<std::string> {
      std::optional<std::string> out;
      for (const auto& [entry, r] : readings) {
        const Entry* c = Target(entry);
        if (c == nullptr || !c->verb) continue;
        std::string text = VerbForm(*c, r->code, s_.periphrastic_past);
        if (text.empty()) continue;
        if (out && *out != text) return std::string();  // two verbs apart
        out = std::move(text);
      }
      return out;
    };
    const std::optional<std::string> past = rendering(participle), other = rendering(finite);
    if (!past || !other || *past == *other) return std::nullopt;
    const std::string example = ToUtf8(key);
    if (past->empty() || other->empty()) {
      problems_.Add(Label() + "participle whose verb readings translate apart, left to the verb rules", example);
      return std::nullopt;
    }
    if (!UsableKey(key) || key.size() > 25) {
      problems_.Add(Label() + "doubtful word that is no plain word of 25 letters at most, left out", example);
      return std::nullopt;
    }
    return Row{{"PaClau", key}, {"Regla", "6"}, {"Alt1", *past}, {"Alt2", *other}, {"Alt3", *past}};
  }

  // The Catalan entry the Spanish entry translates into first, or null; in
  // the inflection `flexio` of a noun whose genders translate apart, the
  // first of that gender (partes, feminine: parts; masculine: comunicats).
  const Entry* Target(std::size_t entry, int flexio = FLX_NO) const {
    const std::vector<std::size_t>& t = GenderTargets(entry, flexio);
    return t.empty() ? nullptr : &s_.catalan.entries()[t.front()];
  }

  // The targets of the entry, or those of the gender of `flexio` where its
  // genders translate apart.
  const std::vector<std::size_t>& GenderTargets(std::size_t entry, int flexio) const {
    const char gender = flexio == FLX_MSIN || flexio == FLX_MPLU ? 'm' : flexio == FLX_FSIN || flexio == FLX_FPLU ? 'f' : 0;
    if (s_.gender_translations != nullptr && gender != 0)
      if (const auto it = s_.gender_translations->find(entry); it != s_.gender_translations->end())
        if (const auto g = it->second.find(gender); g != it->second.end()) return g->second;
    return s_.translations[entry];
  }

  // A reading of the gender whose first target is the entry's first: the
  // one dictionary translation gives where no determiner tells.
  bool PreferredGender(const FormReading& r) const {
    const std::vector<std::size_t>& all = s_.translations[r.entry];
    const std::vector<std::size_t>& own = GenderTargets(r.entry, r.flexio);
    return !all.empty() && !own.empty() && own.front() == all.front();
  }

  // The translation orders the entries of one form so: translated first,
  // then one a hand-made translation translates (fons, fondo, before the
  // plural of fon), then by key (a verb before the other entries of its
  // lemma).
  bool Before(const FormReading& a, const FormReading& b) const {
    const bool ta = Target(a.entry) != nullptr, tb = Target(b.entry) != nullptr;
    if (ta != tb) return ta;
    if (s_.hand_made_sources != nullptr) {
      const bool ha = s_.hand_made_sources->contains(a.entry), hb = s_.hand_made_sources->contains(b.entry);
      if (ha != hb) return ha;
    }
    // Of a noun whose genders translate apart, the row serves the gender
    // dictionary translation gives first (partes: las partes, les parts).
    if (a.entry == b.entry) return PreferredGender(a) && !PreferredGender(b);
    return s_.spanish.entries()[a.entry].key < s_.spanish.entries()[b.entry].key;
  }

  // The first reading of `kind` that has a Catalan rendering, with it; with
  // `part`, only of an entry of that word class (low 8 bits).
  std::optional<std::pair<FormReading, std::string>> First(std::vector<FormReading>& list, Kind kind,
                                                           int part = 0) const {
    std::stable_sort(list.begin(), list.end(), [&](const FormReading& a, const FormReading& b) { return Before(a, b); });
    for (const FormReading& r : list) {
      if (r.kind != kind) continue;
      if (part != 0 && (s_.spanish.entries()[r.entry].part & 255) != part) continue;
      const Entry* c = Target(r.entry, r.flexio);
      if (c == nullptr || c->verb) continue;
      const std::string text = NominalForm(*c, r.flexio);
      if (!text.empty()) return std::pair{r, text};
    }
    return std::nullopt;
  }

  // Whether `list` holds the noun reading `noun` in the other number too,
  // of the same entry and gender (fons: m sg and m pl).
  static bool BothNumbers(const std::vector<FormReading>& list, const FormReading& noun) {
    if (noun.flexio < FLX_MSIN || noun.flexio > FLX_FPLU) return false;
    const int other = noun.flexio <= FLX_FSIN ? noun.flexio + 2 : noun.flexio - 2;
    return std::ranges::any_of(list, [&](const FormReading& r) {
      return r.kind == Kind::kNominal && r.entry == noun.entry && r.flexio == other;
    });
  }

  // Whether the rendering of the noun reading `noun` is written apart in
  // the two numbers (fondo, fondos; not fa, the note).
  bool NumbersApart(const FormReading& noun) const {
    const Entry* c = Target(noun.entry, noun.flexio);
    if (c == nullptr) return false;
    const int other = noun.flexio <= FLX_FSIN ? noun.flexio + 2 : noun.flexio - 2;
    return NominalForm(*c, noun.flexio) != NominalForm(*c, other);
  }

  // The verb reading: per Spanish verb its preferred person code; nullopt
  // when none has a Catalan form, or when two verbs render the form apart
  // (a doubtful verb, not a doubtful word).
  struct Verb {
    std::string code;
    std::string text;
  };
  std::optional<Verb> VerbReading(const std::vector<FormReading>& list, bool& two_verbs) const {
    std::map<std::size_t, const FormReading*> best;
    for (const FormReading& r : list) {
      if (r.kind != Kind::kVerb) continue;
      const FormReading*& b = best[r.entry];
      if (b == nullptr || Rank(r.code, s_.set == 'i') < Rank(b->code, s_.set == 'i')) b = &r;
    }
    std::optional<Verb> out;
    for (const auto& [entry, r] : best) {
      const Entry* c = Target(entry);
      if (c == nullptr || !c->verb) continue;
      Verb v{r->code, VerbForm(*c, r->code, s_.periphrastic_past)};
      if (v.text.empty()) continue;
      if (out && out->text != v.text) {
        two_verbs = true;
        return std::nullopt;
      }
      if (!out) out = std::move(v);
    }
    return out;
  }

  std::optional<Row> Decide(const std::string& key, std::vector<FormReading>& list) {
    const auto has = [&](Kind k) { return std::ranges::any_of(list, [&](const FormReading& r) { return r.kind == k; }); };
    const bool verb = has(Kind::kVerb);
    if (!verb && !has(Kind::kProper)) return std::nullopt;  // one kind of reading: nothing to doubt
    bool two_verbs = false;
    const auto nominal = First(list, Kind::kNominal);
    const auto proper = First(list, Kind::kProper);
    const std::optional<Verb> v = verb ? VerbReading(list, two_verbs) : std::nullopt;
    // A place or person name that is also a verb form of another entry
    // (París, parís of parir) is the name when written with a capital
    // mid-sentence and the verb in lower case: the proper-or-common rule.
    const bool proper_or_verb = !nominal && proper && v;
    if (!proper_or_verb && (!nominal || (!v && !proper))) return std::nullopt;
    const std::string example = ToUtf8(key);
    if (has(Kind::kOther)) {
      // A preposition, adverb, pronoun... among the readings: the three-way
      // and positional rules need a hand-made row.
      problems_.Add(Label() + "doubtful word with a function-word reading, left to hand-made rows", example);
      return std::nullopt;
    }
    if (two_verbs) {
      problems_.Add(Label() + "doubtful word whose verb readings translate apart, left to the verb rules", example);
      return std::nullopt;
    }
    if (!UsableKey(key) || key.size() > 25) {
      problems_.Add(Label() + "doubtful word that is no plain word of 25 letters at most, left out", example);
      return std::nullopt;
    }
    if (proper_or_verb) {
      if (EqualIgnoringCase(proper->second, v->text)) return std::nullopt;
      return Row{{"PaClau", key}, {"Regla", "2"}, {"Alt1", proper->second}, {"Alt2", v->text}};
    }
    const auto& [noun, noun_text] = *nominal;
    if (v) {
      if (std::optional<Row> row = FeminineParticipleNounAndAdjective(key, list, *v)) return row;
      if (v->text == noun_text) return std::nullopt;  // both readings translate alike
      // An infinitive stands after a preposition (para ser, sin saber) as
      // after a verb, where the noun-or-verb rules read a noun; its noun
      // (el ser) is the rarer reading, and dictionary translation, which
      // takes the verb entry first, serves it better.
      if (v->code == VB_INF) {
        problems_.Add(Label() + "infinitive that is also a noun, left to dictionary translation", example);
        return std::nullopt;
      }
      // A noun of one form in both numbers (el fons, els fons, beside fons
      // of fondre) takes its number from the article or determiner before
      // it, which dictionary translation reads and a row's one written
      // rendering cannot (els fons europeus: los fondos europeos, not
      // fondo); a rendering of one form in both numbers too keeps the row
      // (un fa, the note: un fa; ho fa: lo hace).
      if (BothNumbers(list, noun) && NumbersApart(noun)) {
        problems_.Add(Label() + "noun of both numbers that is also a verb form, left to dictionary translation",
                      example);
        return std::nullopt;
      }
      // A proper-noun reading (Canto, Rizo) is the capitalised word's; the
      // row serves the common word and its verb, the commoner readings.
      // An adjective, or a noun-or-adjective beside a participle (parecida),
      // takes the adjective's rules, which read a copula before it.
      const int part = s_.spanish.entries()[noun.entry].part & 255;
      const char family = part == PART_ADJ || (part == PART_SUBSADJ && Participle(v->code)) ? '3' : '1';
      return Row{{"PaClau", key},
                 {"Regla", std::string{family, ArticleLetter(noun.flexio)}},
                 {"Alt1", noun_text},
                 {"Alt2", v->text},
                 {"AltCanviar", VerbFirst(v->code, part == PART_ADJ || part == PART_SUBSADJ, s_.set == 'i') ? 1 : 0}};
    }
    if (EqualIgnoringCase(proper->second, noun_text)) return std::nullopt;  // Rosa, rosa
    // Catalan proper nouns that are common words too are surnames and
    // places (Font, Roca) far rarer than the word, which a capital at the
    // head of a label or in a name of a setting does not make proper; so
    // are the Spanish names of persons that are adjectives too (Inglés,
    // Español, Blanco: the language of a menu, the colour of a setting;
    // the surname after a first name stays as written, Carlos Blanco).  A
    // name that is a noun keeps the row, whose capital tells it from the
    // word (María, maría; Ángel, ángel), and so does a place (León, león).
    const int common = s_.spanish.entries()[noun.entry].part & 255;
    const bool persons_adjective = (s_.spanish.entries()[proper->first.entry].part & PART_TOP) != PART_TOP &&
                                   (common == PART_ADJ || common == PART_SUBSADJ);
    if (s_.set == 'i' || persons_adjective) {
      problems_.Add(Label() + "proper noun that is a common word too, left to dictionary translation", example);
      return std::nullopt;
    }
    return Row{{"PaClau", key}, {"Regla", "2"}, {"Alt1", proper->second}, {"Alt2", noun_text}};
  }

  // A feminine participle that is also a form of a noun entry and of an
  // adjective entry apart (llamada: the noun, the adjective llamado and
  // llamar; morada: the noun, morado and morar), whose noun and adjective
  // translate apart (Spanish to Catalan).  After a noun it is the adjective
  // (una función llamada main: una funció anomenada; una flor morada), which
  // the noun-or-verb rules never write; a feminine participle never follows
  // an auxiliary, and its adjective serves it.  Elsewhere it is the noun (la
  // llamada, Llamadas: la crida, Crides; la morada: l'estatge).  So the
  // positional rule: the adjective after a noun, the noun otherwise.
  std::optional<Row> FeminineParticipleNounAndAdjective(const std::string& key, std::vector<FormReading>& list,
                                                        const Verb& v) {
    if (s_.set != 'd') return std::nullopt;
    if (v.code != std::string(VB_PRT) + "2" && v.code != std::string(VB_PRT) + "4") return std::nullopt;
    const auto noun = First(list, Kind::kNominal, PART_SUBS);
    auto adjective = First(list, Kind::kNominal, PART_ADJ);
    if (!adjective) adjective = First(list, Kind::kNominal, PART_SUBSADJ);  // llamado, a noun too
    if (!noun || !adjective || noun->second == adjective->second) return std::nullopt;
    return Row{{"PaClau", key}, {"Regla", "4"}, {"Alt1", adjective->second}, {"Alt2", noun->second}};
  }

  const DoubtfulSources& s_;
  Problems& problems_;
};

std::string_view CodeOf(const Row& row) {
  const Value* v = row.Find("Regla");
  return v != nullptr ? v->TextOr() : std::string_view();
}

}  // namespace

TableRows DoubtfulRows(const DoubtfulSources& sources, Problems& kept, Problems& problems) {
  std::map<std::string, Row> rows = Deriver(sources, problems).Rows();
  std::vector<Row> hand_made;
  std::size_t replacing = 0;
  std::string replaced_example;
  table_builder::ForEachLine(sources.hand_made, [&](std::string_view line, std::size_t number) {
    Row row;
    try {
      row = zungen::ParseRecordText(line);
    } catch (const ValueError& e) {
      throw ValueError(std::string(1, sources.set) + " set: hand-made doubtful words:" + std::to_string(number) + ": " + e.what());
    }
    const Value* key = row.Find("PaClau");
    if (key == nullptr || !key->IsText())
      throw ValueError(std::string(1, sources.set) + " set: hand-made doubtful words:" + std::to_string(number) + ": no PaClau");
    if (rows.erase(key->Text()) > 0 && replacing++ == 0) replaced_example = ToUtf8(key->Text());
    hand_made.push_back(std::move(row));
  });

  TableRows out;
  out.name = std::string(1, sources.set) + "_padubt";
  const std::string label = std::string(1, sources.set) + " set: ";
  std::map<std::string, std::pair<std::size_t, std::string>> by_code;
  const auto add = [&](const Row& row) {
    zungen::AppendRecordText(out.text, row);
    out.text += '\n';
    ++out.rows;
    auto& [count, example] = by_code[std::string(CodeOf(row))];
    if (count++ == 0) example = ToUtf8(row.At("PaClau").TextOr());
  };
  for (const auto& [key, row] : rows) add(row);
  for (const Row& row : hand_made) add(row);
  for (const auto& [code, item] : by_code)
    kept.Add(label + "doubtful-word rows of code " + code, item.second, item.first);
  if (!hand_made.empty())
    kept.Add(label + "hand-made doubtful-word rows", ToUtf8(hand_made.front().At("PaClau").TextOr()), hand_made.size());
  if (replacing > 0) kept.Add(label + "hand-made doubtful-word rows replacing derived ones", replaced_example, replacing);
  return out;
}

std::string HandMadeDoubtful(const table_builder::Manifest& manifest, char set) {
  return HandMadeText(manifest, std::string(1, set) + "_padubt_PaClau");
}

}  // namespace importer
