/*
 * Keeps one global pointer, never deleted here; callers must check for null.
 */
#include "host/user_db.h"

namespace host {

namespace {
UserDictionaryDb* g_user_db = nullptr;
}

void SetUserDictionaryDb(UserDictionaryDb* db) { g_user_db = db; }
UserDictionaryDb* CurrentUserDictionaryDb() { return g_user_db; }

}  // namespace host
