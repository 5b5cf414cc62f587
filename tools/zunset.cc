// zunset: builds a whole dictionary set into one folder from a manifest.
//
//   zunset data/sample/manifest.txt build/data/sample
#include <iostream>
#include <string>

#include "tools/set_builder.h"

// Passes the manifest and the target folder to table_builder::BuildSet and prints the report it
// returns: totals first, then the rows of each table, the verb and word class lists, and what was
// left out. Printing starts once BuildSet has returned, so if it throws, none of the report
// appears and the status is 1; a wrong argument count gives 2.
int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "usage: zunset MANIFEST FOLDER\n"
                 "  builds the tables the manifest names into FOLDER (replaced whole),\n"
                 "  and every other table of the catalogue empty; prints the rows of each\n"
                 "  table built and what the manifest's verb lists set\n";
    return 2;
  }
  const table_builder::SetReport report = table_builder::BuildSet(argv[1], argv[2]);
  // Summed in a pass of its own because the total is printed above the listing: tables of 3 and 5
  // rows give "2 tables built, 8 rows".
  std::size_t rows = 0;
  for (const auto& [name, count] : report.tables) rows += count;
  std::cout << argv[2] << ": " << report.tables.size() << " tables built, " << rows << " rows\n";
  for (const auto& [name, count] : report.tables) std::cout << "  " << name << ": " << count << "\n";
  for (const table_builder::VerbListReport& list : report.verb_lists)
    std::cout << table_builder::FormatVerbListReport(list);
  for (const table_builder::WordClassReport& list : report.class_lists)
    std::cout << table_builder::FormatWordClassReport(list);
  // A count of zero prints nothing, here and for the doublets.
  if (report.unfiled_phrases > 0)
    std::cout << argv[2] << ": " << report.unfiled_phrases
              << " set phrases left out: the set has no source form they are filed under\n";
  if (report.unfiled_doublets > 0)
    std::cout << argv[2] << ": " << report.unfiled_doublets
              << " semantic doublets left out: the set has no lemma they are filed under\n";
  return 0;
} catch (const std::exception& e) {
  std::cerr << "zunset: " << e.what() << '\n';
  return 1;
}
