// The host's connection to the user's dictionaries on the SQL server, as far
// as the checker uses it: emptying the temporary dictionary hands it one
// statement and reads no result.  The SQL side installs its connection here
// once it is open; until then none is installed and nothing is sent.
#pragma once

#include <string_view>

namespace host {

class UserDictionaryDb {
 public:
  virtual ~UserDictionaryDb() = default;
  // Runs one statement on the user database; failures throw DatabaseError.
  virtual void Execute(std::string_view statement) = 0;
};

// Installs the connection (none: no SQL user database in use).
void SetUserDictionaryDb(UserDictionaryDb* db);
UserDictionaryDb* CurrentUserDictionaryDb();

}  // namespace host
