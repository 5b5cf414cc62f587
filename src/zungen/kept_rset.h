// Record sets kept open between the calls of a look-up made at every word.
//
// A look-up that searches a table on each call would open a cursor and
// close it again each time; instead it asks for the record set that it keeps
// on that table, which stands on no row, as one just opened, and answers its
// searches alike.  One record set per caller and table, kept in
// host::zungl and closed with the tables (AbrirBd, CerrarBd).  A caller
// that is reached again while its record set is in use (a rule that calls
// back into the look-up) gets a record set of its own for that call.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "zungen/rset.h"

namespace zungen {

class KeptRSet {
 public:
  // The record set that `caller` (a name of its own, the same at every
  // call) keeps on `table`, on no row.  Only for look-ups whose first move
  // is a search: the cursor stands where the last call left it.
  KeptRSet(std::string_view caller, Db* table);
  ~KeptRSet();
  KeptRSet(const KeptRSet&) = delete;
  KeptRSet& operator=(const KeptRSet&) = delete;

  RSet& operator*() const { return *rs_; }
  RSet* operator->() const { return rs_; }

 private:
  std::shared_ptr<RSet> kept_;  // the kept one, while this call holds it
  std::size_t slot_ = 0;        // its place in zungl.kept_rsets when it was taken
  std::optional<RSet> own_;     // the call's own, while the kept one is in use
  RSet* rs_ = nullptr;
};

// Closes every kept record set: the tables are about to close.
void ForgetKeptRSets();

}  // namespace zungen
