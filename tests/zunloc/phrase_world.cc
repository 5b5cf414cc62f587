/*
 * Turns short record texts into a set of fixture tables and fills the shared host::zungl state
 * that the window and matching tests run on. Build comes first, because the other table methods
 * dereference tables_, which is null until then. Set-phrase rows are filed by form, written to a
 * table folder, and optionally listed in side files before the database is reopened. Loading then
 * walks the cursor through the text, and Window() flattens the resulting slots and record chains
 * into one string to compare.
 */
#include "phrase_world.h"

#include <fstream>
#include <iterator>
#include <string>

#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "tools/phrase_rows.h"
#include "zuncorr/rule_words.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"
#include "zungen/table_files.h"
#include "zunloc/window.h"

namespace zunloc::testing {

namespace {

constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
)";

constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'IMI3', 'Termin': 'ava'}
)";

// The Spanish forms, in IdOri order.
constexpr std::string_view kForms[] = {"andar", "pie",  "página", "sin",     "embargo", "vez",
                                       "cuando", "base", "a",      "de",      "ciento",  "nota",
                                       "estados", "unidos", "más", "en", "doncs", "Madrid", "Base",
                                       "nuestro", "cuesta", "cuestar", "cuento"};

// The inflections of the forms that have one (the others have none).
struct Inflection {
  std::string_view form;
  int flexio;
};
constexpr Inflection kInflections[] = {
    {"cuento", host::FLX_MSIN}, {"cuesta", host::FLX_FSIN}, {"nuestro", host::FLX_MSIN}};

// IdOri is a form's place in kForms counted from 1, so 20 is nuestro and 22 is cuestar. Lemmas 2
// and 3 carry 0, which no form has. Inserting a form in the middle of kForms would shift these
// links.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 1, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBSPERS}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 4, 'IdOri': 20, 'Part': PART_ADJ}
{'IdMeta': 5, 'IdOri': 21, 'Part': PART_SUBS}
{'IdMeta': 6, 'IdOri': 22, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 7, 'IdOri': 23, 'Part': PART_SUBS}
)";

constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': 0, 'Veu': 'caminar'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'home'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
)";

std::string OriFlex() {
  std::string rows;
  for (std::size_t i = 0; i < std::size(kForms); ++i) {
    int flexio = 0;
    for (const Inflection& f : kInflections)
      if (f.form == kForms[i]) flexio = f.flexio;
    // The number must match the one Build gives the same form, i + 1, or the phrases would be
    // filed under another word: pie, at index 1, is 2 in both.
    rows += "{'IdOri': " + std::to_string(i + 1) + ", 'Flexio': " + std::to_string(flexio) + ", 'VeuOri': '" +
            std::string(kForms[i]) + "'}\n";
  }
  return rows;
}

}  // namespace

void PhraseWorld::Build(std::string_view phrases, long slots) {
  table_builder::FormEntries forms;
  for (std::size_t i = 0; i < std::size(kForms); ++i) forms.emplace(kForms[i], static_cast<long long>(i + 1));
  frfetes_ = table_builder::FilePhrases(phrases, "phrases", forms, host::ConstantValue).text;
  static const std::string oriflex = OriFlex();
  // Destroys the previous tables before the new ones are constructed; the assignment alone would
  // build the new set while the old one still existed.
  tables_.reset();
  tables_ = std::make_unique<testing_host::FixtureTables>(std::initializer_list<testing_host::TableRows>{
      {"d_vbmodcas_ModelPersona", kVbModCas},
      {"d_vbmodval_ModelPersona", kVbModVal},
      {"d_oriflex_IdOriFlex", oriflex},
      {"d_metabas_IdMeta", kMetaBas},
      {"d_metaflex_IdMetaFlex", kMetaFlex},
      {"d_frfetes_IdOri", frfetes_}});
  // Both bounds are inclusive, so 5 slots run from 0 to 4.
  host::zungl.locpals = host::BoundedArray<host::LocSlot>(0, slots - 1);
  host::zungl.EmptyLocutions();
}

void PhraseWorld::ListRows(bool columns_only) {
  zungen::WriteRowLists(tables_->folder());
  if (columns_only) {
    // Every record text opens with "{'", which no key of a row holds.
    const std::string list = tables_->folder() + "/d_frfetes_IdOri.rows";
    std::string bytes;
    {
      // The inner block closes the input stream before the same file is truncated for writing.
      std::ifstream in(list, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // One byte replaces one byte, so the file's length and all offsets in it stay as they were.
    // The search can resume at the same place because the '<' just written no longer matches.
    for (std::size_t at = bytes.find("{'"); at != std::string::npos; at = bytes.find("{'", at)) bytes[at] = '<';
    std::ofstream(list, std::ios::binary | std::ios::trunc) << bytes;
  }
  // The side files are complete by now: the unnamed output stream closes at the end of its
  // statement. Cached state is dropped between closing and opening, and dtrcasval is cloned from
  // the reopened database.
  zungen::CerrarBd();
  host::zungl.dtractual.clear();
  zungen::AbrirBd();
  zungen::BdClone(host::zungl.dtrcasval);
}

std::size_t PhraseWorld::WriteCheckerPhraseForms() {
  const std::size_t written = zuncorr::WriteCheckerPhraseForms(tables_->folder());
  zungen::CerrarBd();
  host::zungl.dtractual.clear();
  zungen::AbrirBd();
  zungen::BdClone(host::zungl.dtrcasval);
  return written;
}

void PhraseWorld::LoadUpTo(std::string_view text) {
  Load(text);
  // Saved because the loop overwrites ipa; its last pass puts the cursor back on this word.
  const long cursor = host::lspals.ipa;
  for (long i = 0; i <= cursor; ++i) {
    host::lspals.ipa = i;
    zungen::DamePalabra(0);
    TrLocCarga();
  }
  zuncorr::CoInfCompl();
}

std::string PhraseWorld::Window() {
  const host::Zungl& z = host::zungl;
  std::string out;
  for (long s = z.locpals.LBound(); s <= z.locpals.UBound(); ++s) {
    if (!out.empty()) out += "; ";
    // Even an empty slot writes its colon, so three empty slots read ":; :; :" and the separator
    // test above works after an empty key.
    out += z.locpals(s).palclave + ":";
    std::string chain;
    for (long i = z.locpals(s).primerafrase; i > 0; i = z.locfrases(i).siguientefrase) {
      for (const host::locfrase& e : host::EntriesOf(z.locfrases(i)))
        chain += (chain.empty() ? " " : " | ") + e.frasecast;
      // A record linked to itself would keep this loop running forever; longer cycles are not
      // detected.
      if (z.locfrases(i).siguientefrase == i) break;
    }
    out += chain;
  }
  return out;
}

}  // namespace zunloc::testing
