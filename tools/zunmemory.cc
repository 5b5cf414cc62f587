// zunmemory: adds a translator's sentence pairs to the sentence memory of a
// folder, as `zun memory add` does.
//
//   zunmemory es-ca build/data/current pairs.tsv
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/memory.h"

int main(int argc, char** argv) try {
  const std::string_view direction = argc > 1 ? argv[1] : "";
  if (argc < 4 || (direction != "es-ca" && direction != "ca-es")) {
    std::cerr << "usage: zunmemory es-ca|ca-es FOLDER FILE...\n"
                 "  adds the pairs of each FILE (UTF-8, one a line: a sentence, a tab, its\n"
                 "  translation) to the sentence memory of the direction in FOLDER\n"
                 "  (vornfr_a for es-ca, vornfr_b for ca-es); with a fault in any file\n"
                 "  nothing is added and each fault is reported as FILE:LINE: why\n";
    return 2;
  }
  const std::vector<std::string> files(argv + 3, argv + argc);
  return cli::AddToMemoryFiles(argv[2], std::string(direction), files, std::cout, std::cerr);
} catch (const std::exception& e) {
  std::cerr << "zunmemory: " << e.what() << '\n';
  return 1;
}
