// Doubtful words: Spanish words with several Catalan renderings, chosen by
// how the word reads in its sentence.
//
// The table `padubt` has one entry per doubtful word, keyed by its
// dictionary form (`PaClau`; for the verb entries, a Spanish infinitive).
// `Regla` names the procedure that chooses, `Alt1` to `Alt4` hold the
// renderings and `AltCanviar`, when true, puts the verb reading first when
// the user is asked.  Translation runs left to right, so the words before
// the current one are already Catalan: the procedures class them with the
// Catalan look-ups and compare them with Catalan word lists.
//
// Every procedure writes its choice over the current word, in the word's
// letter case (a choice of several words becomes several words, the cursor
// on the last), and answers SI, whether it decided by itself or asked.  A
// question lists the renderings, each with a Spanish gloss ("substantivo",
// "verbo", ...), in a fresh list of alternatives (`ls_alt`) and proposes
// the first; an empty answer keeps the proposal, and the answer is written
// trimmed, in the word's letter case.
#pragma once

#include <optional>
#include <string_view>

namespace zuntrad {

// The doubtful-word rule of the current word: NO for a word written with a
// hyphen (the table is not read), a word without an entry, or an entry whose
// code is none of 1a-1d, 2, 3a-3d, 4, 6, 7, 8, 9, 10, 10a-10d (compared
// exactly); otherwise the procedure's answer.  The entry must be the word's
// own: a key of more than 25 characters is compared whole.
bool TrRePalDu();

// Whether --second-rendering names the Spanish word `word` (así, hoy, ver
// ...; in small letters): its second Catalan rendering is asked for.
bool SecondRenderingAsked(std::string_view word);

// `pal`, a Spanish word in small letters, has a doubtful-word entry that
// chooses between an adjective and a verb (codes 3a-3d: fría, corta).
// Leaves the shared record sets where they stand.
bool IsDoubtfulAdjectiveOrVerb(std::string_view pal);
// `pal`, a source word in small letters, has a doubtful-word entry of any
// code (pot: a noun and poder's form).  Leaves the shared record sets
// where they stand.
bool IsDoubtfulWord(std::string_view pal);

// The doubtful verb `inf` (a Spanish infinitive) read with person code `per`
// (VB_INF for the infinitive) and the attached Spanish pronoun `pro` (""
// when none), as dictionary translation meets it: only an entry of code 8
// is used (TrRePalDuVb8); NO otherwise.
bool TrRePalDuVb(std::string_view inf, std::string_view per, std::string_view pro);

// --- Noun or verb: alt1 the noun reading, alt2 the verb reading ---
// The noun after a determiner, an article or a preposition (1a also after
// al, del, pel, el), or after an adjective or a participle that follows one
// two places back; the verb after a pronoun of the code's list (1a: jo and
// the weak pronouns but el; 1b: ell, ella, and all but la; 1c: tu, and all
// but els; 1d: tu, and all but les); otherwise the user is asked.
bool TrRePalDu1a(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TrRePalDu1b(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TrRePalDu1c(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TrRePalDu1d(std::string_view alt1, std::string_view alt2, bool AltCanviar);
// The same choice without a question or a pronoun list: the noun also after
// any verb form and after "que" written as "qué"; the verb otherwise.  No
// code leads to it.
bool TrRePalDu1bb(std::string_view alt1, std::string_view alt2);
bool TrRePalDu1cc(std::string_view alt1, std::string_view alt2);
bool TrRePalDu1dd(std::string_view alt1, std::string_view alt2);

// --- Adjective or verb: alt1 the adjective, alt2 the verb ---
// The adjective after a noun (not in 3b), a determiner, an article, al, del,
// pel (3a only) or a form of ser, estar, semblar, paréixer, or after such a
// word two places back with an adverb between; the verb after a pronoun of
// the code's list; otherwise the user is asked.
bool TrRePalDu3a(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TrRePalDu3b(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TrRePalDu3c(std::string_view alt1, std::string_view alt2, bool AltCanviar);
bool TrRePalDu3d(std::string_view alt1, std::string_view alt2, bool AltCanviar);

// --- Proper or common noun, and by position ---
// alt1 (proper) for a word with an initial capital, alt2 (common) for one
// without; a word all in capitals, after "." or at the start of the text is
// asked about: the semantic doublets of alt1 when they give two or more
// entries, else the two readings ("nombre propio", "nombre común").
bool TrRePalDu2(std::string_view alt1, std::string_view alt2);
// alt1 after a noun, alt2 otherwise.
bool TrRePalDu4(std::string_view alt1, std::string_view alt2);
// Between two verb forms by the word after: alt1 before a preposition, al,
// del, a gerund or an adverb, alt2 otherwise; the choice is then re-formed
// as the options ask (`tipo` PALDU_TIPOPIS: the imperfect-subjunctive
// series, else the periphrastic past), and a choice of several words moves
// the cursor one word on.  No code leads to it.
bool TrRePalDu5(std::string_view alt1, std::string_view alt2, int tipo);

// --- Three readings ---
// 6: alt1 after a determiner, an article, el, la, els, les, a preposition, a
// verb form, or an adjective after a preposition; alt2 after a weak
// pronoun; alt3 otherwise.
bool TrRePalDu6(std::string_view alt1, std::string_view alt2, std::string_view alt3);
// 7: alt1 for a word with an initial capital; alt2 after a determiner, an
// article, a preposition, a verb form (or an adjective after one of them)
// or one of jo, ell, me, te, se, ho, li, ens, els, les; otherwise the user
// chooses between alt2 ("substantivo") and alt3 ("verbo").
bool TrRePalDu7(std::string_view alt1, std::string_view alt2, std::string_view alt3);

// --- Chosen by an option ---
// alt1 while the option that `alt3` names (así, desarrollar, hoy, ocho,
// quinto, servicio, tener, ver; letter case aside) is off, alt2 when it is
// on; alt1 when `alt3` names none.
bool TrRePalDu8(std::string_view alt1, std::string_view alt2, std::string_view alt3);
// alt1, or alt2 under the second imperfect-subjunctive series (optpis).
bool TrRePalDu9(std::string_view alt1, std::string_view alt2);
// The verb variant of 8: the Catalan verb chosen as in 8 (alt2 when `alt3`
// names no option), given as one of its forms, conjugated for `per`, with
// the Catalan form of the Spanish pronoun `pro` attached in its shape after
// the verb (desarróllala: desenvolupa-la).  NO, and nothing written, when
// the chosen verb is no Catalan form, has no lemma or no form for `per`.
// Leaves `rmetabas` on the chosen verb's lemma (dictionary translation
// reads its form from there).
bool TrRePalDuVb8(std::string_view per, std::string_view pro, std::string_view alt1, std::string_view alt2,
                  std::string_view alt3);

// --- Up to four readings, always asked ---
// The two to four renderings (a missing or empty alt3, alt4 is left out),
// each a Catalan verb form glossed "del verbo 'infinitive'"; alt1 proposed.
bool TrRePalDu10(std::string_view alt1, std::string_view alt2, std::optional<std::string_view> alt3 = std::nullopt,
                 std::optional<std::string_view> alt4 = std::nullopt);
// Two of the four, by an option: 10a alt1, alt2 under optincoac, else alt3,
// alt4; 10b alt1, alt2 under optpp, else alt3, alt4; 10c the opposite of
// 10b; 10d alt3, alt4 under optpart, else alt1, alt2.
bool TrRePalDu10a(std::string_view alt1, std::string_view alt2, std::string_view alt3, std::string_view alt4);
bool TrRePalDu10b(std::string_view alt1, std::string_view alt2, std::string_view alt3, std::string_view alt4);
bool TrRePalDu10c(std::string_view alt1, std::string_view alt2, std::string_view alt3, std::string_view alt4);
bool TrRePalDu10d(std::string_view alt1, std::string_view alt2, std::string_view alt3, std::string_view alt4);

}  // namespace zuntrad
