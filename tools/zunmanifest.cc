// zunmanifest: writes the manifest of a dictionary set (zungen/table_files.h),
// once every table of the set is built: each table file's rows, size and id,
// the longest word of each direction, and the version of the data the set
// was built from; beside it, the longest verb ending of each last letter.
//
//   zunmanifest build/data/sample sample
#include <iostream>

#include "zungen/table_files.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "usage: zunmanifest FOLDER VERSION\n"
                 "  describes every table file of the dictionary set in FOLDER (the user's own\n"
                 "  tables aside) in FOLDER/tables.manifest, which zun checks the files against\n";
    return 2;
  }
  const zungen::Manifest m = zungen::WriteManifest(argv[1], argv[2]);
  std::cout << "  " << zungen::kManifestFile << ": " << m.tables.size() << " tables\n";
  return 0;
} catch (const std::exception& e) {
  std::cerr << "zunmanifest: " << e.what() << '\n';
  return 1;
}
