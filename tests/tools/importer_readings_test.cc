// The importer's choices of what a form look-up meets first and of which
// forms and models a lemma gets, on small dictionaries: the source forms and
// the order of the source entries, a noun and an adjective of one lemma whose
// forms disagree, and the models of the further spellings of an infinitive.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/errors.h"
#include "host/value.h"
#include "tools/importer/importer.h"
#include "tools/table_builder.h"
#include "tools/verb_groups.h"
#include "zungen/record_text.h"
#include "att_text.h"

namespace importer {
namespace {

using host::Row;

#define A_ACUTE "\xC3\xA1"
#define E_ACUTE "\xC3\xA9"
#define E_GRAVE "\xC3\xA8"
#define O_ACUTE "\xC3\xB3"

// The rows of the converted tables, read as a form look-up and the
// conjugation read them.
class Tables {
 public:
  Tables(const DumpTexts& dumps, const table_builder::VerbLists* lists = nullptr)
      : rows_(ConvertDumps(dumps, report_, lists)) {}

  const ImportReport& report() const { return report_; }

  std::vector<Row> Of(std::string_view name) const {
    for (const TableRows& t : rows_)
      if (t.name == name) {
        std::vector<Row> out;
        table_builder::ForEachLine(t.text, [&](std::string_view line, std::size_t) {
          out.push_back(zungen::ParseRecordText(line));
        });
        return out;
      }
    throw host::KeyError(std::string(name));
  }

  // The translation a form look-up of `form` in `set` starts from: the
  // first source entry with the form, its first target lemma, that lemma's
  // form of the source form's inflection; "" when no source entry has the
  // form.
  std::string FirstTarget(std::string_view set, std::string_view form) const {
    const std::string s(set);
    for (const Row& o : Of(s + "_oriflex")) {
      if (o.At("VeuOri").TextOr() != form) continue;
      for (const Row& b : Of(s + "_metabas")) {
        if (b.At("IdOri") != o.At("IdOri")) continue;
        for (const Row& f : Of(s + "_metaflex"))
          if (f.At("IdMeta") == b.At("IdMeta") && f.At("Flexio") == o.At("Flexio")) return std::string(f.At("Veu").TextOr());
        return "?";
      }
      return "?";
    }
    return "";
  }

  // The lemma rows of `set` whose form of inflection `flexio` is `form`.
  std::vector<Row> LemmasOf(std::string_view set, std::string_view form, int flexio = host::FLX_NO) const {
    std::set<std::int64_t> ids;
    for (const Row& f : Of(std::string(set) + "_metaflex"))
      if (f.At("Veu").TextOr() == form && f.At("Flexio").IntOr() == flexio) ids.insert(f.At("IdMeta").Int());
    std::vector<Row> out;
    for (const Row& b : Of(std::string(set) + "_metabas"))
      if (ids.contains(b.At("IdMeta").Int())) out.push_back(b);
    return out;
  }

  // The Catalan verb `infinitive` (a lemma row's form) in `person`, as the
  // conjugation builds it: the infinitive less as many letters as its
  // model's infinitive ending has, then the person's ending; "" when the
  // model has no such row.
  std::string Conjugate(std::string_view infinitive, std::string_view person) const {
    const std::vector<Row> lemmas = LemmasOf("d", infinitive);
    if (lemmas.empty()) return "no lemma";
    return ConjugateWith(lemmas.front().At("ModelVb").IntOr(0), infinitive, person);
  }

  std::string ConjugateWith(std::int64_t model, std::string_view infinitive, std::string_view person) const {
    std::map<std::string, std::string> endings;
    for (const Row& m : Of("d_vbmodval"))
      if (m.At("Model").IntOr() == model) endings[std::string(m.At("Persona").TextOr())] = m.At("Termin").TextOr();
    if (!endings.contains("INF") || !endings.contains(std::string(person))) return "";
    const std::size_t cut = std::min(endings["INF"].size(), infinitive.size());
    return std::string(infinitive.substr(0, infinitive.size() - cut)) + endings[std::string(person)];
  }

  std::size_t Count(const Problems& p, std::string_view reason) const {
    const auto it = p.items().find(std::string(reason));
    return it == p.items().end() ? 0 : it->second.count;
  }

 private:
  ImportReport report_;
  std::vector<TableRows> rows_;
};

// --- which reading of a Catalan form comes first ---------------------------

DumpTexts ReadingDumps() {
  DumpTexts d;
  d.ca_analyser = AttOf({
      {"que", "que<cnjsub>"},   {"que", "que<rel><an><mf><sp>"}, {"que", "que<preadv>"},
      {"com", "com<pr>"},       {"com", "com<adv><itg>"},        {"com", "com<rel><adv>"},
      {"ens", "ens<n><m><sp>"}, {"ens", "ens<prn><pro><p1><mf><pl>"},
      {"fins", "fi<n><f><pl>"}, {"fins", "fins<pr>"},            {"fi", "fi<n><f><sg>"},
      {"llavors", "llavor<n><f><pl>"}, {"llavors", "llavors<adv>"}, {"llavor", "llavor<n><f><sg>"},
      {"nou", "nou<num><mf><sp>"}, {"nou", "nou<adj><m><sg>"},
      {"seu", "seu<n><f><sg>"},  {"seu", "seu<adj><pos><m><sg>"},
      {"anar", "anar<vblex><inf>"}, {"va", "anar<vblex><pri><p3><sg>"},
      {"vas", "vas<n><m><sg>"},  {"vas", "anar<vaux><p2><sg>"},
      {"voler", "voler<vbmod><inf>"}, {"vol", "voler<vbmod><pri><p3><sg>"}, {"vols", "voler<vbmod><pri><p2><sg>"},
      {"vol", "vol<n><m><sg>"}, {"vols", "vol<n><m><pl>"},
      {"fer", "fer<vblex><inf>"}, {"feu", "fer<vblex><pri><p2><pl>"}, {"feu", "feu<n><m><sg>"},
      {"dir", "dir<vblex><inf>"}, {"dit", "dir<vblex><pp><m><sg>"}, {"dits", "dir<vblex><pp><m><pl>"},
      {"dit", "dit<n><m><sg>"}, {"dits", "dit<n><m><pl>"},
      {"casar", "casar<vblex><inf>"}, {"casa", "casar<vblex><pri><p3><sg>"}, {"casa", "casa<n><f><sg>"},
      {"ser", "ser<vbser><inf>"}, {"estat", "ser<vbser><pp><m><sg>"}, {"estat", "estat<n><m><sg>"},
      {"on", "on<adv>"},        {"on", "on<adv><itg>"},           {"on", "on<rel><adv>"},
      {"qu" E_GRAVE, "qu" E_GRAVE "<prn><itg><mf><sg>"}, {"qu" E_GRAVE, "qu" E_GRAVE "<rel><an><mf><sp>"},
      {"saber", "saber<vblex><inf>"}, {"sabeu", "saber<vblex><pri><p2><pl>"}, {"sabeu", "sabeu<adj><m><sg>"},
  });
  // The adjective va, vana (vain): the generator writes it, the analyser
  // reads "va" only as the verb.
  d.ca_generator = AttOf({{"va<adj><m><sg>", "va"}, {"va<adj><f><sg>", "vana"}});
  d.ca_es_bilingual = AttOf({
      {"que<cnjsub>", "que<cnjsub>"}, {"que<rel>", "que<rel>"}, {"que<preadv>", "qu" E_ACUTE "<preadv>"},
      {"com<pr>", "como<pr>"}, {"com<adv><itg>", "c" O_ACUTE "mo<adv><itg>"}, {"com<rel>", "como<rel>"},
      {"ens<n>", "ente<n>"}, {"ens<prn>", "nos<prn>"}, {"fi<n>", "fin<n>"}, {"fins<pr>", "hasta<pr>"},
      {"llavor<n>", "semilla<n>"}, {"llavors<adv>", "entonces<adv>"}, {"nou<num>", "nueve<num>"},
      {"nou<adj>", "nuevo<adj>"}, {"seu<n>", "sede<n>"}, {"seu<adj><pos>", "suyo<adj><pos>"},
      {"va<adj>", "vano<adj>"}, {"anar<vblex>", "ir<vblex>"},
      {"vas<n>", "vaso<n>"}, {"voler<vbmod>", "querer<vbmod>"}, {"vol<n>", "vuelo<n>"},
      {"fer<vblex>", "hacer<vblex>"}, {"feu<n>", "feudo<n>"}, {"dir<vblex>", "decir<vblex>"},
      {"dit<n>", "dedo<n>"}, {"casar<vblex>", "casar<vblex>"}, {"casa<n>", "casa<n>"},
      {"ser<vbser>", "ser<vbser>"}, {"estat<n>", "estado<n>"},
      {"on<adv>", "d" O_ACUTE "nde<adv>"}, {"on<adv><itg>", "d" O_ACUTE "nde<adv><itg>"}, {"on<rel>", "donde<rel>"},
      {"saber<vblex>", "saber<vblex>"}, {"sabeu<adj>", "sabeo<adj>"},
      {"qu" E_GRAVE "<prn><itg>", "qu" E_ACUTE "<prn><itg>"}, {"qu" E_GRAVE "<rel>", "que<rel>"},
  });
  d.es_analyser = AttOf({
      {"que", "que<cnjsub>"}, {"que", "que<rel><an><mf><sp>"}, {"qu" E_ACUTE, "qu" E_ACUTE "<preadv>"},
      {"como", "como<pr>"}, {"c" O_ACUTE "mo", "c" O_ACUTE "mo<adv><itg>"}, {"como", "como<rel><adv>"},
      {"ente", "ente<n><m><sg>"}, {"nos", "nos<prn><pro><p1><mf><pl>"}, {"fines", "fin<n><m><pl>"},
      {"hasta", "hasta<pr>"}, {"semillas", "semilla<n><f><pl>"}, {"entonces", "entonces<adv>"},
      {"nueve", "nueve<num><mf><sp>"}, {"nuevo", "nuevo<adj><m><sg>"}, {"sede", "sede<n><f><sg>"},
      {"suyo", "suyo<adj><pos><m><sg>"}, {"vano", "vano<adj><m><sg>"},
      {"vana", "vano<adj><f><sg>"}, {"ir", "ir<vblex><inf>"}, {"va", "ir<vblex><pri><p3><sg>"},
      {"vaso", "vaso<n><m><sg>"}, {"querer", "querer<vbmod><inf>"}, {"vuelo", "vuelo<n><m><sg>"},
      {"vuelos", "vuelo<n><m><pl>"}, {"hacer", "hacer<vblex><inf>"}, {"feudo", "feudo<n><m><sg>"},
      {"decir", "decir<vblex><inf>"}, {"dedo", "dedo<n><m><sg>"}, {"dedos", "dedo<n><m><pl>"},
      {"casar", "casar<vblex><inf>"}, {"casa", "casa<n><f><sg>"}, {"ser", "ser<vbser><inf>"},
      {"estado", "estado<n><m><sg>"}, {"donde", "donde<rel><adv>"}, {"d" O_ACUTE "nde", "d" O_ACUTE "nde<adv>"},
      {"d" O_ACUTE "nde", "d" O_ACUTE "nde<adv><itg>"}, {"saber", "saber<vblex><inf>"}, {"sabeo", "sabeo<adj><m><sg>"},
      {"qu" E_ACUTE, "qu" E_ACUTE "<prn><itg><mf><sg>"},
  });
  d.es_ca_bilingual = AttOf({{"vano<adj>", "va<adj>"}});
  return d;
}

TEST(ImportReadingsTest, AFunctionWordOrAFunctionVerbIsNotHiddenByARarerNoun) {
  const Tables t(ReadingDumps());
  const struct {
    std::string_view form, first;  // "": no source entry has the form, a verb analysis reads it
  } kCases[] = {
      {"que", "que"},          // the conjunction and the relative, not the exclamative qué
      {"com", "como"},         // the preposition, not the interrogative
      {"ens", "nos"},          // the pronoun, not the noun
      {"fins", "hasta"},       // the preposition, not the plural of fi
      {"llavors", "entonces"},  // the adverb, not the plural of llavor
      {"nou", "nuevo"},        // a numeral is no function word
      {"seu", "suyo"},         // the possessive, not the noun
      {"va", ""},              // the adjective va is the generator's only: anar, read as a verb
      {"vana", ""},
      {"vas", ""},             // the auxiliary, not the noun
      {"vol", ""},             // voler, a modal verb
      {"vols", ""},
      {"feu", ""},             // fer
      {"dit", ""},             // the participle of dir's compound tenses
      {"dits", "dedos"},       // another participle does not hide the noun
      {"casa", "casa"},        // a plain verb does not hide the noun
      {"estat", "estado"},     // nor does a function verb's participle
      {"on", "donde"},         // the relative, not the plain adverb the bilingual dictionary makes dónde
      {"qu\xE8", "qu\xE9"},   // the interrogative: the stressed relative stands after a preposition
      {"sabeu", ""},           // saber, one of the commonest verbs, not the adjective
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.first, t.FirstTarget("i", c.form));
  }
  // The target lemma keeps the generator's forms: vano is still va.
  EXPECT_EQ("va", t.FirstTarget("d", "vano"));
  EXPECT_EQ(2u, t.Count(t.report().problems,
                        "i set: form the source analyser does not read as its entry (the generator's only), not a "
                        "source form"));
  EXPECT_EQ(6u, t.Count(t.report().problems,
                        "i set: noun, adjective or numeral form that is a function verb's finite form, not a source "
                        "form"));
}

// A Spanish function verb's indicative hides a noun of the same spelling
// (era, of ser, before the noun era: era pequeño, era petit); its
// subjunctive and imperative do not, meeting nouns as common as they are.
TEST(ImportReadingsTest, ASpanishFunctionVerbsIndicativeIsNotHiddenByANoun) {
  DumpTexts d;
  d.es_analyser = AttOf({
      {"ser", "ser<vbser><inf>"}, {"era", "ser<vbser><pii><p3><sg>"}, {"son", "ser<vbser><pri><p3><pl>"},
      {"sed", "ser<vbser><imp><p2><pl>"}, {"haber", "haber<vbhaver><inf>"},
      {"haya", "haber<vbhaver><prs><p3><sg>"}, {"casar", "casar<vblex><inf>"},
      {"casa", "casar<vblex><pri><p3><sg>"},
      {"era", "era<n><f><sg>"}, {"son", "son<n><m><sg>"}, {"sed", "sed<n><f><sg>"},
      {"haya", "haya<n><f><sg>"}, {"casa", "casa<n><f><sg>"},
  });
  d.ca_analyser = AttOf({{"era", "era<n><f><sg>"}, {"so", "so<n><m><sg>"}, {"set", "set<n><f><sg>"},
                         {"fageda", "fageda<n><f><sg>"}, {"casa", "casa<n><f><sg>"}});
  // The beech wood stands for the beech: the fixture needs a feminine.
  d.es_ca_bilingual = AttOf({{"era<n>", "era<n>"}, {"son<n>", "so<n>"}, {"sed<n>", "set<n>"},
                             {"haya<n>", "fageda<n>"}, {"casa<n>", "casa<n>"}});
  const Tables t(d);
  const struct {
    std::string_view form, first;  // "": no source entry has the form, a verb analysis reads it
  } kCases[] = {
      {"era", ""},        // the imperfect of ser
      {"son", ""},        // the present of ser
      {"sed", "set"},     // the imperative stays behind the noun (tengo sed)
      {"haya", "fageda"},  // so does the subjunctive (la Haya)
      {"casa", "casa"},   // a plain verb does not hide the noun
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.first, t.FirstTarget("d", c.form));
  }
  EXPECT_EQ(2u, t.Count(t.report().problems,
                        "d set: noun, adjective or numeral form that is a function verb's finite form, not a source "
                        "form"));
  // A form hand-made set phrases are filed under stays a source form, or
  // they would be lost.
  d.d_phrases = "{'Clau': 'son', 'FrOri': 'son molt', 'FrMeta': 's\xF3n molt', 'TradCorr': LOC_CORR}\n";
  const Tables kept(d);
  EXPECT_EQ("so", kept.FirstTarget("d", "son"));
  EXPECT_EQ("", kept.FirstTarget("d", "era"));
}

// A plural the dictionary names as a plural goes before a form of both
// numbers, which is also the singular: the Catalan rosa, the colour, is
// also invariable, but les roses is the plural of the flower and of the
// adjective, whichever path the generator lists first.
TEST(ImportReadingsTest, APluralNamedAsOneGoesBeforeAFormOfBothNumbers) {
  const struct {
    bool both_numbers_first;  // the generator lists rosa<adj><mf><sp> before the plurals
  } kOrders[] = {{true}, {false}};
  for (const auto& order : kOrders) {
    SCOPED_TRACE(order.both_numbers_first ? "both numbers first" : "plurals first");
    const std::vector<std::pair<std::string_view, std::string_view>> both = {{"rosa<adj><mf><sp>", "rosa"}};
    const std::vector<std::pair<std::string_view, std::string_view>> numbered = {
        {"rosa<n><f><sg>", "rosa"}, {"rosa<n><f><pl>", "roses"}, {"rosa<adj><mf><sg>", "rosa"},
        {"rosa<adj><mf><pl>", "roses"}, {"tipus<n><m><sp>", "tipus"}};
    std::vector<std::pair<std::string_view, std::string_view>> generator = order.both_numbers_first ? both : numbered;
    for (const auto& p : order.both_numbers_first ? numbered : both) generator.push_back(p);
    DumpTexts d;
    d.ca_generator = AttOf(generator);
    d.ca_analyser = AttOf({{"rosa", "rosa<n><f><sg>"}, {"roses", "rosa<n><f><pl>"}, {"rosa", "rosa<adj><mf><sp>"},
                           {"roses", "rosa<adj><mf><pl>"}, {"tipus", "tipus<n><m><sp>"}});
    d.es_analyser = AttOf({{"rosa", "rosa<n><f><sg>"}, {"rosas", "rosa<n><f><pl>"}, {"tipo", "tipo<n><m><sg>"},
                           {"tipos", "tipo<n><m><pl>"}});
    d.es_ca_bilingual = AttOf({{"rosa<n>", "rosa<n>"}, {"tipo<n>", "tipus<n>"}});
    const Tables t(d);
    const struct {
      std::string_view form, first;
    } kCases[] = {
        {"rosas", "roses"},
        {"rosa", "rosa"},
        {"tipos", "tipus"},  // a plural of both numbers alone stays
    };
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.form);
      EXPECT_EQ(c.first, t.FirstTarget("d", c.form));
    }
  }
}

// --- contractions the target language writes as two words -----------------

TEST(ImportReadingsTest, AContractionTranslatesIntoTheTargetsContractionOrItsTwoWords) {
  DumpTexts d;
  d.ca_analyser = AttOf({
      {"de", "de<pr>"},   {"per", "per<pr>"}, {"el", "el<det><def><m><sg>"}, {"els", "el<det><def><m><pl>"},
      {"del", "de<pr>+el<det><def><m><sg>"},  {"dels", "de<pr>+el<det><def><m><pl>"},
      {"pel", "per<pr>+el<det><def><m><sg>"}, {"pels", "per<pr>+el<det><def><m><pl>"},
  });
  d.es_analyser = AttOf({
      {"de", "de<pr>"}, {"por", "por<pr>"}, {"el", "el<det><def><m><sg>"}, {"los", "el<det><def><m><pl>"},
      {"del", "de<pr>+el<det><def><m><sg>"},
  });
  d.ca_es_bilingual = AttOf({{"de<pr>", "de<pr>"}, {"per<pr>", "por<pr>"}, {"el<det><def>", "el<det><def>"}});
  d.es_ca_bilingual = AttOf({{"de<pr>", "de<pr>"}, {"por<pr>", "per<pr>"}, {"el<det><def>", "el<det><def>"}});
  const Tables t(d);
  const struct {
    std::string_view set, form, first;
  } kCases[] = {
      {"i", "del", "del"},       // Spanish's own contraction
      {"i", "dels", "de los"},   // Spanish has no plural of it
      {"i", "pel", "por el"},    // nor any contraction of por and el
      {"i", "pels", "por los"},
      {"d", "del", "del"},       // Catalan has all four
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.set) + " " + std::string(c.form));
    EXPECT_EQ(c.first, t.FirstTarget(c.set, c.form));
  }
  EXPECT_EQ(3u, t.Count(t.report().kept, "i set: contraction form the target language writes as two words (de los, por el)"));
  EXPECT_EQ(0u, t.Count(t.report().kept, "d set: contraction form the target language writes as two words (de los, por el)"));
}

// --- a noun and an adjective of one lemma ----------------------------------

TEST(ImportReadingsTest, ANounAndAnAdjectiveWhoseFormsDisagreeStayTwoEntries) {
  DumpTexts d;
  // nou, walnut, feminine, and nou, nova, new; jove, a noun or an adjective
  // of the same forms, stays one entry.
  d.ca_analyser = AttOf({
      {"nou", "nou<n><f><sg>"},     {"nous", "nou<n><f><pl>"},      {"nou", "nou<adj><m><sg>"},
      {"nova", "nou<adj><f><sg>"},  {"nous", "nou<adj><m><pl>"},    {"noves", "nou<adj><f><pl>"},
      {"jove", "jove<n><mf><sg>"},  {"jove", "jove<adj><mf><sg>"},
  });
  d.es_analyser = AttOf({
      {"nuevo", "nuevo<adj><m><sg>"}, {"nueva", "nuevo<adj><f><sg>"}, {"nuevas", "nuevo<adj><f><pl>"},
      {"nuez", "nuez<n><f><sg>"},     {"nueces", "nuez<n><f><pl>"},   {"joven", "joven<n><mf><sg>"},
      {"joven", "joven<adj><mf><sg>"},
  });
  d.es_ca_bilingual = AttOf({{"nuevo<adj>", "nou<adj>"}, {"nuez<n>", "nou<n>"}, {"joven<n>", "jove<n>"},
                             {"joven<adj>", "jove<adj>"}});
  d.ca_es_bilingual = AttOf({{"nou<adj>", "nuevo<adj>"}, {"nou<n>", "nuez<n>"}, {"jove<n>", "joven<n>"},
                             {"jove<adj>", "joven<adj>"}});
  const Tables t(d);
  const struct {
    std::string_view set, form, first;
  } kCases[] = {
      {"d", "nueva", "nova"},  {"d", "nuevas", "noves"}, {"d", "nuevo", "nou"},
      {"d", "nuez", "nou"},    {"d", "nueces", "nous"},  // the noun keeps its own feminine forms
      {"i", "nova", "nueva"},  {"i", "nou", "nuevo"},    // the adjective's entry comes first
      {"d", "joven", "jove"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.set) + " " + std::string(c.form));
    EXPECT_EQ(c.first, t.FirstTarget(c.set, c.form));
  }
  std::set<std::int64_t> parts;
  for (const Row& r : t.LemmasOf("d", "nou", host::FLX_MSIN)) parts.insert(r.At("Part").IntOr());
  for (const Row& r : t.LemmasOf("d", "nou", host::FLX_FSIN)) parts.insert(r.At("Part").IntOr());
  EXPECT_EQ((std::set<std::int64_t>{host::PART_SUBS, host::PART_ADJ}), parts);
  std::set<std::int64_t> jove;
  for (const Row& r : t.LemmasOf("d", "jove", host::FLX_MSIN)) jove.insert(r.At("Part").IntOr());
  EXPECT_EQ((std::set<std::int64_t>{host::PART_SUBSADJ}), jove);
  EXPECT_EQ(1u, t.Count(t.report().kept, "Catalan: noun and adjective of one lemma whose forms disagree, kept as two entries"));
}

TEST(ImportReadingsTest, AFeminineNounThatIsAlsoAnAdjectiveOfBothGendersReadsFeminine) {
  DumpTexts d;
  // clave, key (f), also an adjective of both genders (un punto clave);
  // joven, a noun of both genders; base, a noun whose adjective writes its
  // masculine apart (a made-up "baso"), so the masculine is no copy.
  d.es_analyser = AttOf({
      {"clave", "clave<n><f><sg>"},    {"claves", "clave<n><f><pl>"},
      {"clave", "clave<adj><mf><sg>"}, {"claves", "clave<adj><mf><pl>"},
      {"joven", "joven<n><mf><sg>"},   {"joven", "joven<adj><mf><sg>"},
      {"base", "base<n><f><sg>"},      {"base", "base<adj><f><sg>"},   {"baso", "base<adj><m><sg>"},
  });
  d.ca_analyser = AttOf({
      {"clau", "clau<n><f><sg>"},    {"claus", "clau<n><f><pl>"},
      {"clau", "clau<adj><mf><sg>"}, {"claus", "clau<adj><mf><pl>"},
      {"jove", "jove<n><mf><sg>"},   {"jove", "jove<adj><mf><sg>"},
      {"base", "base<n><f><sg>"},    {"base", "base<adj><mf><sg>"},
  });
  d.es_ca_bilingual = AttOf({{"clave<n>", "clau<n>"}, {"clave<adj>", "clau<adj>"}, {"joven<n>", "jove<n>"},
                             {"joven<adj>", "jove<adj>"}, {"base<n>", "base<n>"}, {"base<adj>", "base<adj>"}});
  d.ca_es_bilingual = AttOf({{"clau<n>", "clave<n>"}, {"clau<adj>", "clave<adj>"}});
  const Tables t(d);
  // The inflections of the first source row of each form, as a look-up
  // meets them, and of all its rows.
  const auto source_flexions = [&](std::string_view set, std::string_view form) {
    std::vector<std::int64_t> out;
    for (const Row& o : t.Of(std::string(set) + "_oriflex"))
      if (o.At("VeuOri").TextOr() == form) out.push_back(o.At("Flexio").IntOr());
    return out;
  };
  using host::FLX_FPLU, host::FLX_FSIN, host::FLX_MPLU, host::FLX_MSIN;
  const struct {
    std::string_view set, form;
    std::vector<std::int64_t> flexions;
  } kCases[] = {
      {"d", "clave", {FLX_FSIN}},
      {"d", "claves", {FLX_FPLU}},
      {"d", "joven", {FLX_MSIN, FLX_FSIN}},  // a noun of both genders keeps both
      {"d", "base", {FLX_FSIN}},             // the masculine is "baso": one entry's rows unchanged
      {"d", "baso", {FLX_MSIN}},
      {"i", "claus", {FLX_MPLU, FLX_FPLU}},  // the Catalan source keeps the adjective's masculine
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.set) + " " + std::string(c.form));
    EXPECT_EQ(c.flexions, source_flexions(c.set, c.form));
  }
  EXPECT_EQ("claus", t.FirstTarget("d", "claves"));
  // The Catalan forms stay whole for the checker and the agreement.
  EXPECT_EQ(1u, t.LemmasOf("d", "claus", FLX_MPLU).size());
  EXPECT_EQ(1u, t.Count(t.report().kept, "Spanish: feminine noun that is also an adjective of both genders written alike"));
}

TEST(ImportReadingsTest, TheNameOfALetterComesAfterTheSpanishFunctionWordOfItsForm) {
  DumpTexts d;
  d.es_analyser = AttOf({
      {"e", "e<n><f><sg>"}, {"e", "y<cnjcoo>"}, {"y", "y<cnjcoo>"},  // padre e hijo
      {"a", "a<n><f><sg>"}, {"a", "a<pr>"},                          // voy a casa
      {"casa", "casa<n><f><sg>"},
  });
  d.ca_analyser = AttOf({{"e", "e<n><f><sg>"}, {"i", "i<cnjcoo>"}, {"a", "a<n><f><sg>"}, {"a", "a<pr>"},
                         {"casa", "casa<n><f><sg>"}});
  d.es_ca_bilingual = AttOf({{"e<n>", "e<n>"}, {"y<cnjcoo>", "i<cnjcoo>"}, {"a<n>", "a<n>"},
                             {"a<pr>", "a<pr>"}, {"casa<n>", "casa<n>"}});
  d.ca_es_bilingual = AttOf({{"i<cnjcoo>", "y<cnjcoo>"}});
  const Tables t(d);
  // The part of the first source entry of each form.
  const auto first_part = [&](std::string_view form) -> std::int64_t {
    for (const Row& o : t.Of("d_oriflex"))
      if (o.At("VeuOri").TextOr() == form)
        for (const Row& b : t.Of("d_metabas"))
          if (b.At("IdOri") == o.At("IdOri")) return b.At("Part").IntOr();
    return -1;
  };
  const struct {
    std::string_view form, first;
    std::int64_t part;
  } kCases[] = {
      {"e", "i", host::PART_CONJ},
      {"y", "i", host::PART_CONJ},
      {"a", "a", host::PART_PREP},
      {"casa", "casa", host::PART_SUBS},  // a noun of more letters keeps its place
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.first, t.FirstTarget("d", c.form));
    EXPECT_EQ(c.part, first_part(c.form));
  }
}

// --- the further spellings of an infinitive -----------------------------------

DumpTexts SpellingDumps() {
  DumpTexts d;
  d.ca_analyser = AttOf({
      {"tenir", "tenir<vblex><inf>"},     {"tindre", "tenir<vblex><inf>"},  // a Valencian spelling
      {"tinc", "tenir<vblex><pri><p1><sg>"}, {"t" E_ACUTE, "tenir<vblex><pri><p3><sg>"},
      {"tingut", "tenir<vblex><pp><m><sg>"},
      {"con" E_GRAVE "ixer", "con" E_GRAVE "ixer<vblex><inf>"},  // an accent variant of the same length
      {"con" E_ACUTE "ixer", "con" E_GRAVE "ixer<vblex><inf>"}, {"conec", "con" E_GRAVE "ixer<vblex><pri><p1><sg>"},
      {"haver", "haver<vbhaver><inf>"},   {"haver-hi", "haver<vbhaver><inf>"},  // the verb with its pronoun
      {"he", "haver<vbhaver><pri><p1><sg>"}, {"ha", "haver<vbhaver><pri><p3><sg>"},
  });
  d.ca_generator = AttOf({{"tenir<vblex><inf>", "tenir"}, {"con" E_GRAVE "ixer<vblex><inf>", "con" E_GRAVE "ixer"},
                          {"haver<vbhaver><inf>", "haver"}});
  d.es_analyser = AttOf({{"tener", "tener<vblex><inf>"}, {"conocer", "conocer<vblex><inf>"},
                         {"haber", "haber<vbhaver><inf>"}});
  d.es_ca_bilingual = AttOf({{"tener<vblex>", "tenir<vblex>"}, {"conocer<vblex>", "con" E_GRAVE "ixer<vblex>"},
                             {"haber<vbhaver>", "haver<vbhaver>"}});
  d.ca_es_bilingual = AttOf({{"tenir<vblex>", "tener<vblex>"}});
  return d;
}

TEST(ImportSpellingsTest, AFurtherSpellingOfAnInfinitiveIsConjugatedFromItself) {
  table_builder::VerbLists lists;
  table_builder::ParseVerbList("tenir 1 1\n", "ca.txt", lists.ca);
  const Tables t(SpellingDumps(), &lists);
  const struct {
    std::string_view infinitive, person, form;
  } kCases[] = {
      {"tenir", "PRI1", "tinc"},   {"tindre", "PRI1", "tinc"},  // not "tiinc"
      {"tindre", "PRI3", "t\xE9"}, {"tindre", "PART1", "tingut"},
      {"tindre", "INF", "tindre"}, {"tindre", "INF#", ""},        // its one infinitive: tenir is read as tenir
      {"con\xE9ixer", "PRI1", "conec"},  // the verb's own model fits it
      {"haver", "PRI3", "ha"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.infinitive) + " " + std::string(c.person));
    EXPECT_EQ(c.form, t.Conjugate(c.infinitive, c.person));
  }
  const auto model_of = [&](std::string_view infinitive) { return t.LemmasOf("d", infinitive).front().At("ModelVb"); };
  EXPECT_NE(model_of("tenir"), model_of("tindre"));
  EXPECT_EQ(model_of("con\xE8ixer"), model_of("con\xE9ixer"));
  EXPECT_EQ(model_of("haver"), model_of("haver-hi"));  // the verb with its pronoun is no spelling

  // Translating from Catalan, the source entry of the spelling names its model.
  std::int64_t source_model = 0;
  for (const Row& o : t.Of("i_oriflex"))
    if (o.At("VeuOri").TextOr() == "tindre")
      for (const Row& b : t.Of("i_metabas"))
        if (b.At("IdOri") == o.At("IdOri")) source_model = b.At("ModelVbOri").IntOr();
  EXPECT_EQ("tinc", t.ConjugateWith(source_model, "tindre", "PRI1"));

  // The spelling takes the groups the list gives the verb.
  std::set<std::int64_t> groups;
  for (const std::string_view v : {"tenir", "tindre"})
    for (const Row& r : t.LemmasOf("d", v)) groups.insert(r.At("TipoVb").IntOr(-1));
  EXPECT_EQ((std::set<std::int64_t>{host::VB_GR1 * host::VB_OP1}), groups);
  ASSERT_EQ(1u, t.report().verb_lists.size());
  EXPECT_EQ(1u, t.report().verb_lists[0].named);
  EXPECT_EQ((std::set<std::string>{"tenir"}), t.report().verb_lists[0].found);
  EXPECT_EQ(1u, t.Count(t.report().kept, "Catalan: further spelling of an infinitive, with a model conjugated from it"));
  EXPECT_EQ(1u, t.Count(t.report().kept, "ca verb groups: further spelling of a listed infinitive, given its groups"));
}

}  // namespace
}  // namespace importer
