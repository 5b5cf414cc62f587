// A whole dictionary set for a test: the tables given as record-text lines
// are built into a fresh temporary folder, every other table starts empty,
// and all fifty are opened and switched to a direction as the host does.
//
//   FixtureTables tables({
//       {"d_metabas_IdMeta", "{'IdMeta': 1, 'IdOri': 7, 'Part': PART_SUBS}\n"},
//       {"d_metaflex_IdMetaFlex", "{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'gat'}\n"},
//   });
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "host/zungl.h"

namespace testing_host {

class TempDir;

// The rows of one table: its catalogue name (set, table and key, as in
// "d_metabas_IdMeta", or the Valencian verb models' "d_vbmodvalv_ModelPersona")
// and one record text per line; blank lines and lines
// starting with "#" are skipped, and a constant's name may stand for a number.
// A primary table's rows also fill its secondary index.
struct TableRows {
  // The name is a plain literal, so that a brace too many or too few fails to
  // compile instead of reading two literals as a range of characters.
  TableRows(const char* table_name, std::string_view table_rows) : table(table_name), rows(table_rows) {}

  std::string_view table;
  std::string_view rows;
};

// The whole text of a data file the repository ships (record texts a test
// builds into a table); "" when it cannot be read.
std::string ReadShipped(const std::string& path);

class FixtureTables {
 public:
  // Builds the tables, points zungl's fifty paths at the folder (the Catalan
  // verb models at the files of the table zungl.tbvbmodval names), gives zungl
  // fresh shared record sets, opens every table (AbrirBd) and makes `dtr`
  // active (BdClone).  A name that is no table of the catalogue, a secondary
  // index (give its primary's rows), a table given twice or a malformed row
  // throws host::ValueError.
  explicit FixtureTables(std::initializer_list<TableRows> tables = {},
                         std::string_view dtr = host::zungl.dtrcasval);
  // Closes the tables (CerrarBd), empties colval, forgets the direction,
  // gives zungl fresh shared record sets on no table and removes the folder.
  ~FixtureTables();
  FixtureTables(const FixtureTables&) = delete;
  FixtureTables& operator=(const FixtureTables&) = delete;

  const std::string& folder() const;

 private:
  std::unique_ptr<TempDir> dir_;
};

}  // namespace testing_host
