// zunreadings: works out the verb readings of a dictionary set's words
// (zuncorr/verb_readings.h) into files beside its tables: for each
// direction and each verb-model table it reads, Spanish and Catalan
// (central and Valencian), on the side that direction confirms it on; and
// for each direction the checker's readings of the Catalan forms and the
// verb rows of its target lemmas and the Spanish forms with set phrases for
// the checker.
//
//   zunreadings build/data/sample
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/engine.h"
#include "host/zungl.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/catalog.h"
#include "zungen/direction.h"
#include "zuntrad/verb_predicates.h"

namespace {

// Opens the set in `folder` with the Catalan verb models `catalan`, and
// writes the files of both directions.
void WriteSet(const std::string& folder, std::string_view catalan, bool spanish_too) {
  host::Zungl& z = host::zungl;
  z.tbvbmodval = std::string(catalan);
  zungen::SetTablePaths(folder);
  z.bdsPath = folder;
  std::vector<const zungen::TableEntry*> elsewhere;
  for (const zungen::TableEntry& e : zungen::kTables)
    if (std::string_view(e.name).starts_with("p_") || !std::filesystem::exists(z.*e.path)) elsewhere.push_back(&e);
  cli::Dictionaries tables(elsewhere);
  const std::string directions[] = {z.dtrcasval, z.dtrvalcas};
  for (const std::string& dtr : directions) {
    zungen::BdClone(dtr);
    std::vector<std::string> models = {z.tbvbmodval};
    if (spanish_too) models.push_back("vbmodcas");
    for (const std::string& tbv : models) {
      const std::size_t n = zuncorr::WriteVerbReadings(tbv, folder);
      std::cout << "  readings of " << tbv << " in " << dtr << ": " << n << " words\n";
      std::cout << "  infinitive endings of " << tbv << ": " << zuncorr::WriteModelInfinitives(tbv, folder)
                << " models\n";
    }
    // The checker's form readings depend on the form and lemma tables
    // alone, the same with either set of verb models.
    if (spanish_too) {
      std::cout << "  form readings in " << dtr << ": " << zuncorr::WriteFormReadings(folder) << " words\n";
      std::cout << "  lemma verb rows in " << dtr << ": " << zuntrad::WriteLemmaVerbs(folder) << " lemmas\n";
      std::cout << "  forms with phrases for the checker in " << dtr << ": "
                << zuncorr::WriteCheckerPhraseForms(folder) << " words\n";
    }
  }
  tables.Close();
  z.dtractual.clear();
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::cerr << "usage: zunreadings FOLDER\n"
                 "  works out the readings of the verb forms of the dictionary set in FOLDER\n"
                 "  into files beside its tables, which the verb analysis reads first\n";
    return 2;
  }
  WriteSet(argv[1], zungen::kVbModCentral, true);
  WriteSet(argv[1], zungen::kVbModValencia, false);
  return 0;
} catch (const std::exception& e) {
  std::cerr << "zunreadings: " << e.what() << '\n';
  return 1;
}
