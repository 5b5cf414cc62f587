// Catalan verbs written with attached weak pronouns (donar-li, dona'm,
// donar-se-la) and their Spanish forms, written as one word (darle, dame,
// dársela).
#pragma once

#include <string>
#include <string_view>

#include "zungen/frame.h"

namespace zuntradi {

// The split of a word into a verb part and an attached pronoun part.
struct VerbAndPronouns {
  bool flag = false;  // the word is a Catalan verb form with attached pronouns
  std::string vb;     // the text before the separator (less an elided m', s', d' ...)
  std::string pr;     // from the separator on ("-li", "'m", "-se-la"), when `flag`
  friend bool operator==(const VerbAndPronouns&, const VerbAndPronouns&) = default;
};

// Splits `pal` at its first "-" or "'" from the third character on: the
// text before it, without a leading elided one-letter word (d'anar-hi:
// anar), is the verb part; when that is a Catalan verb form (TrEsVb, also
// after TrCambiaAcentos; the verb part keeps its written accents), the word
// from the separator on is the pronoun part and the flag is set.  Only that
// first separator is tried.  Without one the verb part is `vb` as passed;
// without the flag the pronoun part is `Pr` as passed.
VerbAndPronouns TriEsVbPron(std::string_view pal, std::string_view vb, std::string_view Pr);

// The standard form that a spoken verb form the dictionary lacks stands for:
// digue, the imperative said for digues (digue-m'ho: dímelo; digue la
// veritat: di la verdad).  "" for any other word; `lower` in small letters.
std::string_view StandardOfSpokenForm(std::string_view lower);

// Looks the Catalan pronoun form `VeuOri` ("-li", "'ls", "em") up in the
// weak-pronoun table and, when its row of lowest position is exactly that
// form and carries a Spanish reading, stores the pair (VeuMeta, VeuMeta2 or
// "") in `t` and answers true: the direct-object reading first, the
// indirect-object one second when the form has two (-los: los, les).  A
// reading may be "" where Spanish writes no pronoun (-ne, -hi).  Otherwise
// `t` gets back the pair it held (it must hold two texts) and the answer is
// false.  Uses a record set of its own.
bool TriVerPron(std::string_view VeuOri, zungen::ByRef& t);

// The Spanish verb form `vb` and the Spanish pronouns `pron` written as one
// word, with the written accent that the longer word needs: the stress
// stays where the verb form has it, and a word stressed on the third
// syllable from the end or earlier, or on a weak vowel next to a strong one,
// is written with an accent there; an accent the joined word no longer needs
// goes (da + melo: dámelo; compra + lo: cómpralo; limpia + lo: límpialo;
// está + te: estate).  A first person plural loses its final "s" before
// "nos" and "se" (sentemos + nos: sentémonos) and a second person plural its
// final "d" before "os" (sentad + os: sentaos; but id + os: idos).  Only the
// infinitive, gerund, imperative and present forms ("INF", "GER", "IMP",
// "PRI", "PRS" as the code begins, letter case counting) are changed;
// any other code, or an empty `pron`, joins the texts as they are.
std::string TriJuntaVbPron(std::string_view vb, std::string_view pron, std::string_view pers);

}  // namespace zuntradi
