// The steps the doubtful-word procedures share (doubtful_*.cc): classing
// the words before the current one, their verb readings, word lists,
// asking the user and writing the choice.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/value.h"
#include "zungen/rset.h"

namespace zuntrad::doubtful {

// `pal` in the current word's letter case.
std::string Cased(std::string_view pal);
// Writes `pal` over the current word in its letter case (a text of several
// words becomes several words, the cursor on the last) and answers SI.
bool Write(std::string_view pal);

// A question: Begin empties the list of alternatives, Offer appends `alt`
// in the word's letter case with its gloss, and Answer shows the prompt
// with `proposal` (the word in question being the current word as written)
// and gives the answer trimmed, or the proposal when the answer is empty.
void Begin();
void Offer(std::string_view alt, std::string_view gloss);
std::string Answer(std::string_view proposal);

// --- Questions both directions ask (glosses in the source language) ---
// A capital tells nothing of a word all in capitals (or without letters),
// and of a word with an initial capital after a full stop, at the start of
// the text or at the start of a line, which opens a message of its own in a
// list, or first in a quotation that opens a sentence (Dijo: «Lee...»).
// Small letters always tell: the common noun.
bool CapitalTellsNothing();
// The current word's first character equals its upper-case form.
bool CapitalInitial();
// Proper or common noun: the semantic doublets of `alt1` when they give two
// or more entries, else the two readings glossed `proper` and `common`;
// `alt1` proposed; the answer.  Leaves rmetaflex (and, for a form of alt1,
// rmetabas) where the look-ups left them.
std::string AskProperOrCommon(std::string_view alt1, std::string_view alt2, std::string_view proper,
                              std::string_view common);
// Two to four renderings (the first two always; a missing or empty third or
// fourth left out), each that is a target verb form, alone or after a word
// (se queda), glossed `verb_of` + " 'infinitive'"; the first proposed; the
// answer.
std::string AskVerbReadings(std::array<std::optional<std::string_view>, 4> alts, std::string_view verb_of);

// The class (`Part` as stored, 0 for no class) of the word before the
// current one, with the noun-or-adjective reading resolved by its
// neighbours, and of the word two before.
int ClassBefore();
int ClassTwoBefore();

// The low 8 bits of a class are a determiner's; an article counts as one.
bool IsDeterminer(int part);
// The low 8 bits of a class are `part`'s.
bool Masked(int part, int wanted);

// The rows give a verb reading in the standard forms; under the Valencian
// variety it is the same person of the same verb in the forms the options
// ask (que passi: que passe; que afegeixi: que afegisca; llegeixo: llig;
// surts, with the Valencian own words: ixes).  A periphrastic past is the
// simple one where the options ask for that (vino: va venir -> vingué).  A
// form that no analysis reads, or that no model builds again, stays as the
// row gives it.
std::string InVariety(std::string_view verb);

// The verb reading of a Catalan word, from a fresh reading cell.
struct VerbReading {
  bool verb = false;        // `pal` is a Catalan verb form
  std::string code;         // its person code
  std::string infinitive;
  // A participle: the code begins with VB_PRT, letter case aside.
  bool participle() const;
};
VerbReading CatalanVerb(std::string_view pal);
// The verb reading of a Spanish word, alike.
VerbReading SpanishVerb(std::string_view pal);

// Word lists, sorted; a word is in one when it equals an entry, letter case
// included.  The empty word is in none.
using WordList = std::span<const std::string_view>;
inline bool In(WordList list, std::string_view word) { return std::ranges::binary_search(list, word); }

// A preposition: the class as a whole (a class with bits above the low
// eight set is another).
bool IsPreposition(int part);

// --- The entry of a doubtful word ---
// Stands `entry` on the entry of `key`; false when there is none.  The table
// compares keys by their first 25 characters: a longer key must be the
// entry's whole key.
bool SeekEntry(zungen::RSet& entry, std::string_view key);
// The text of an alternative; a column the row lacks ends the run.
std::string_view Alt(const host::Row& row, std::string_view column);
// `AltCanviar` as true or false: none, 0 and "" are false, any other value
// (the text "0" included) true.
bool Flag(const host::Row& row);
// An optional alternative: absent when the row holds none.
std::optional<std::string_view> Optional(const host::Row& row, std::string_view column);

// --- The two-way and three-way rules both directions share ---
// What a direction's rules read (in the language of the words before the
// doubtful word, already translated) and say (glosses in the source
// language), and how it writes a verb reading chosen unasked and an answer.
struct TwoWay {
  WordList contractions_and_el;  // give 1a the noun (el vuelo, del vuelo)
  WordList contractions;         // give 3a the adjective (al seco)
  WordList copulas;              // infinitives an adjective follows
  WordList degree;               // adverbs of degree, which no verb form follows (muy doliendo)
  WordList progressive;          // infinitives a gerund follows (está saliendo)
  std::string_view noun, adjective, verb;
  bool (*write_verb)(std::string_view verb);
  bool (*write_answer)(const std::string& answer, std::string_view verb);
  // Whether the word before is an article of a gender the word's noun or
  // adjective readings lack, and so its weak pronoun (la envío: l'envio);
  // null where the direction does not ask.
  bool (*article_of_the_other_gender)() = nullptr;
  // Whether the word before is a source article that may be a weak pronoun
  // and heads its clause (los cambio, no los cambio), where an article of
  // the number the noun reading lacks is no slip of the number; null where
  // the direction does not ask.
  bool (*pronoun_heading_its_clause)() = nullptr;
  // Whether the word before is a noun or a name, the subject, and the word
  // after opens a noun phrase, the object (el usuario firma el documento);
  // null where the direction does not ask.
  bool (*subject_and_object)() = nullptr;
  // Whether the word heads a label: nothing before it on its line but a
  // sentence mark, and de or del after it (Carga de datos); null where the
  // direction does not ask.
  bool (*heads_a_label)() = nullptr;
  // Whether the word after the current one, on its line, opens an object:
  // an article or another determiner (que coja el archivo); null where the
  // direction does not ask.
  bool (*object_after)() = nullptr;
  // Whether the word opens its sentence (nothing before it on its line but
  // a sentence mark) and the word after opens its object: a command (Cierre
  // la puerta); null where the direction does not ask.
  bool (*command_before_object)() = nullptr;
  // Words that the tables read first as adverbs and that are adjectives
  // too, which between a determiner and the word belong to its noun phrase
  // (el mismo haz: el mateix feix).
  WordList adverbs_also_adjectives = {};
  // Whether the adjective reading of a gerund, its verb reading `verb`,
  // after the progressive verb says how something was (va estar
  // impressionant: estuvo impresionante, not impresionando); null where the
  // direction does not ask.
  bool (*state_after_progressive)(std::string_view verb) = nullptr;
  // Whether the word before is a noun of a gender and number in which the
  // word is no adjective (más cestos llena): the word is the verb, whose
  // object the noun before is; null where the direction does not ask.
  bool (*noun_of_another_inflection)() = nullptr;
};
// Both rules take the noun or the adjective after an adverb of `degree`,
// and a verb reading that is a gerund after a form of `progressive`.
// Noun or verb (1a-1d): with AltCanviar, the verb (then the commoner
// reading) after a word of `other_number`, the articles of the number the
// noun reading lacks, which before it are weak pronouns (los llama: els
// crida, not els flama; without AltCanviar a slip of the number is the
// likelier: los nombre largos, el nom, but for an article that heads its
// clause, by `pronoun_heading_its_clause`: los cambio, els canvio); the
// verb after an article of the gender the word's readings lack; the noun
// after a determiner, a
// preposition (and with `contractions`, a word of contractions_and_el), or
// after an adjective or a participle following one; the verb after a
// pronoun of `pronouns`, and between a subject and an object by
// `subject_and_object` (el usuario firma el documento: l'usuari signa el
// document); the noun at the head of a label by `heads_a_label` (Carga de
// datos: Càrrega de dades); the verb, a command, at the head of a sentence
// before its object by `command_before_object` (Cierre la puerta: Tanqui la
// porta); else asked, the verb first when AltCanviar.  A word of
// `adverbs_also_adjectives` between a determiner and the word is an
// adjective of the noun phrase (el mismo haz: el mateix feix).
struct NounOrVerbCode {
  bool contractions;
  WordList pronouns;
  WordList other_number = {};
};
bool NounOrVerb(const TwoWay& way, const NounOrVerbCode& code, std::string_view alt1, std::string_view alt2,
                bool AltCanviar);
// Adjective or verb (3a-3d): the verb after a word of `other_number`, as
// for a noun, whatever AltCanviar (los corta: els talla; an adjective
// right after an article is rare enough that no slip of the number is
// read there); the verb after "no" where it reads as a verb of another
// person than the first of the present (el agua no seca: no asseca); the
// verb before its object by `object_after` (que coja el archivo: que
// agafi el fitxer); the adjective after a noun (with
// `nouns`, but for one of `noun_of_another_inflection`: la que más cestos
// llena, omple), a determiner, a contraction (with `contractions`) or a copula,
// or after one of them and an adverb; the verb after a pronoun of
// `pronouns`; else asked, the verb first when `ordered` and AltCanviar.
struct AdjectiveOrVerbCode {
  bool nouns;
  bool contractions;
  WordList pronouns;
  bool ordered;
  WordList other_number = {};
};
bool AdjectiveOrVerb(const TwoWay& way, const AdjectiveOrVerbCode& code, std::string_view alt1,
                     std::string_view alt2, bool AltCanviar);
// Three readings (7): alt1 for a word with an initial capital; alt2 after a
// determiner, a preposition, a verb form (or an adjective after one of
// them) or a word of `pronouns`; else asked between alt2 and alt3.
bool ThreeWay(const TwoWay& way, WordList pronouns, std::string_view alt1, std::string_view alt2,
              std::string_view alt3);

}  // namespace zuntrad::doubtful
