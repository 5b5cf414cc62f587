// The word record: one per word of the document, kept in document order in
// the word list.  The host creates and completes records; the deliverables
// read them and rewrite only `paltext` (through the word cursor) and the
// copied fields of the current word's record.
#pragma once

#include <cstdint>
#include <string>

namespace zunfr {

struct infopal {
  std::string paltext;         // the word as it now stands in the document
  std::string paldic;          // its dictionary form, under which it is looked up
  std::string pre;             // an elided word joined before it by an apostrophe ("l" of l'home)
  std::int16_t sepsil = 0;     // SI when the word is divided at a line end
  std::string pal1;            // the part before the hyphen
  std::string pal2;            // the part after it (second half, or attached pronouns)
  std::int16_t tipopost = 0;   // kept for the host; no rule reads it
  std::string post;            // an elided pronoun joined after it by an apostrophe ("m" of dóna'm)
  std::int16_t xi = 0;         // SI when the word is a number
  std::int16_t tipoletra = 0;  // letter-case pattern, a TL_ value
  std::int16_t signopunt = 0;  // SI when the word is a punctuation mark
  std::int16_t postsignopunt = 0;
  std::string carfinpal;       // the character that ends the word in the text
  std::int16_t italica = 0;    // 1 when set in italics
  std::int16_t italicaori = 0; // the italic mark of the source word
  std::string palori;          // the word as written in the source text
  std::int32_t nordori = 0;    // order number of the source word
  std::int32_t ipaldu = 0;     // kept for the host; no rule reads it

  friend bool operator==(const infopal&, const infopal&) = default;
};

// Columns of the word tuple exchanged with the host by the sentence memory.
inline constexpr int tx_paltext = 0;
inline constexpr int tx_nordori = 1;
inline constexpr int tx_carfinpal = 2;
inline constexpr int tx_italica = 3;
inline constexpr int tx_italicaori = 4;

}  // namespace zunfr
