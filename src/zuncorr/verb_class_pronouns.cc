/*
 * Tells whether the pronoun beside se is a direct object by exact look-up in colon-delimited
 * lists, one for separate words and one for the tail attached to a verb.
 */
#include "zuncorr/verb_class_pronouns.h"

#include <string>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "zungen/frame.h"

namespace zuncorr {

namespace {

constexpr std::string_view kObjectPronouns = ":ho:el:la:els:les:";
// Entries keep their leading hyphen or apostrophe because the tail is cut just before it.
constexpr std::string_view kAttachedObjectPronouns = ":-ho:-el:-la:-els:-les:'l:'ls:";

// A key holding the separator itself (el:la) is no entry of the list.
bool Listed(std::string_view list, std::string_view key) {
  // The added colons force a whole-entry match, so l or an empty key finds nothing.
  return key.find(':') == std::string_view::npos && zungen::InStr(list, ":" + std::string(key) + ":") > 0;
}

}  // namespace

bool CoReVbsRefDatPFebleEtc(std::string_view pal, std::string_view palsig) {
  if (Listed(kObjectPronouns, pal)) return host::SI;
  return host::EqualIgnoringCase(host::Left(palsig, 2), "l'") ? host::SI : host::NO;
}

bool CoReVbsRefDatPFebleEtcPost(std::string_view pal) {
  if (pal.size() <= 2) return host::NO;
  if (zungen::InStr(pal, "s'") == 0 && zungen::InStr(pal, "se") == 0) return host::NO;
  // From the third character on, se-la leaves -la, which is listed.
  return Listed(kAttachedObjectPronouns, host::Mid(pal, 3)) ? host::SI : host::NO;
}

}  // namespace zuncorr
