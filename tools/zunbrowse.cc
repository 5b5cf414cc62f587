// zunbrowse: builds the dictionary browsers' files and the verb lists of a
// dictionary set into its folder, from the set's own tables.
//
//   zunbrowse build/data/sample
#include <iostream>
#include <string>

#include "tools/browser_files.h"

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::cerr << "usage: zunbrowse FOLDER\n"
                 "  builds the monolingual and bilingual dictionary browsers and the verb lists\n"
                 "  of the dictionary set in FOLDER, beside its tables\n";
    return 2;
  }
  for (const auto& [file, rows] : browser_files::BuildBrowserFiles(argv[1]))
    std::cout << "  " << file << ": " << rows << "\n";
  return 0;
} catch (const std::exception& e) {
  std::cerr << "zunbrowse: " << e.what() << '\n';
  return 1;
}
