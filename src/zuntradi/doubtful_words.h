// Doubtful words of Catalan-to-Spanish translation: Catalan words with
// several Spanish renderings, chosen by how the word reads in its sentence
// (vol: vuelo or quiere; sol: sol or solo; pot: bote or puede).
//
// The table `padubt` of the Catalan-to-Spanish set has one entry per
// doubtful word, keyed by its dictionary form (`PaClau`).  `Regla` names
// the procedure that chooses, `Alt1` to `Alt4` hold the renderings and
// `AltCanviar`, when true, puts the verb reading first when the user is
// asked.  Translation runs left to right, so the words before the current
// one are Spanish already: the procedures class them with the Spanish
// look-ups and compare them with Spanish word lists.
//
// Every procedure writes its choice over the current word, in the word's
// letter case (a choice of several words becomes several words, the cursor
// on the last), and answers SI, whether it decided by itself or asked.  A
// question lists the renderings, each with a Catalan gloss ("substantiu",
// "verb", ...), in a fresh list of alternatives (`ls_alt`: what an earlier
// question listed belongs to another word) and proposes the first; an empty
// answer keeps the proposal.
#pragma once

#include <optional>
#include <string_view>

namespace zuntradi {

// The doubtful-word rule of the current word: NO for a word written with a
// hyphen or an apostrophe (a verb and its pronouns: the table is not read),
// a word without an entry, or an entry whose code is none of 1, 1a-1d, 2, 3a-3d, 4, 5, 7, 10
// (compared exactly); otherwise the procedure's answer.  The entry must be
// the word's own: a key of more than 25 characters is compared whole.  A
// row that lacks a column its code reads ends the run (host::KeyError).
bool TriRePalDu();

// The hook through which dictionary translation offers a verb (infinitive
// `inf`, person code `per`): no doubtful verb is chosen here, NO always.
bool TriRePalDuVb(std::string_view inf, std::string_view per);

// --- Two readings by the word before ---
// 1: alt2 after a form of haber, ser, estar or parecer (està sol: está
// solo), also with muy or tan between (és molt moll: es muy blando), alt1
// elsewhere (el sol) and when alt2 is empty.
bool TriRePalDu1(std::string_view alt1, std::string_view alt2);

// Noun or verb, alt1 the noun, alt2 the verb: the noun after a determiner
// (an article counts as one), a preposition (1a also after al, del, el), or
// after an adjective or a participle that follows one two places back; the
// verb after a pronoun of the code's list (1a: yo and the object pronouns
// but el; 1b: él, ella and all but la; 1c: tú and all but los; 1d: tú and
// all but las); otherwise the user is asked.
bool TriRePalDu1a(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TriRePalDu1b(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TriRePalDu1c(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TriRePalDu1d(std::string_view alt1, std::string_view alt2, bool AltCanviar);

// Proper or common noun: alt1 (proper) for a word with an initial capital,
// alt2 (common) for one without; a word all in capitals, after "." or at
// the start of the text is asked about: the semantic doublets of alt1 when
// they give two or more entries, else the two readings ("nom propi", "nom
// comú").  The user's answer is written as given.
bool TriRePalDu2(std::string_view alt1, std::string_view alt2);

// Adjective or verb, alt1 the adjective, alt2 the verb: the adjective after
// a noun (not in 3b), a determiner, al, del, pel (3a only) or a form of
// ser, estar, parecer, or after such a word two places back with an adverb
// between; the verb after a pronoun of the code's list; otherwise the user
// is asked (3c always proposes the adjective).
bool TriRePalDu3a(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TriRePalDu3b(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TriRePalDu3c(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TriRePalDu3d(std::string_view alt1, std::string_view alt2, bool AltCanviar);

// 4: alt1 after a noun, alt2 otherwise.
bool TriRePalDu4(std::string_view alt1, std::string_view alt2);
// 5: alt2 after a verb other than ser, after ".", ":", "," or ";" and at the
// start of the text; alt1 otherwise.
bool TriRePalDu5(std::string_view alt1, std::string_view alt2);
// Fixed choices no code leads to: 5a alt1, 5b alt2, 99 alt1.
bool TriRePalDu5a(std::string_view alt1, std::string_view alt2);
bool TriRePalDu5b(std::string_view alt1, std::string_view alt2);
bool TriRePalDu99(std::string_view alt1);

// 7: alt1 for a word with an initial capital; alt2 (the noun) after a
// determiner, a preposition or a verb form (or an adjective after one of
// them) or one of yo, él, me, te, se, lo, le, nos, los, les; otherwise the
// user chooses between alt2 ("substantiu") and alt3 ("verb").
bool TriRePalDu7(std::string_view alt1, std::string_view alt2, std::string_view alt3);

// The Catalan form `form` (lower case) is a verb's far commoner than the
// noun it spells (fa, fan: the note, the fan; fem; dic), which no word before
// it takes for its noun (els del tercer fan soroll: los del tercero hacen).
bool VerbFarCommonerThanItsNoun(std::string_view form);

// 10: always asked: the two to four renderings (a missing or empty alt3,
// alt4 is left out), each that is a Spanish verb form (or a word and a verb
// form: se queda) glossed "del verb 'infinitive'"; alt1 proposed.
bool TriRePalDu10(std::string_view alt1, std::string_view alt2, std::optional<std::string_view> alt3 = std::nullopt,
                  std::optional<std::string_view> alt4 = std::nullopt);

}  // namespace zuntradi
