// The word forms that the user's options choose, for a word the second pass
// has recognised: the lexicon marks the word (its inflection, its lemma's
// DobleAcc, TipoVb and class), the option picks one of its two forms.
//
// Each rule reads the rows on which the shared record sets rmetaflex and
// rmetabas stand after the recognition (a record set on no row changes
// nothing) and moves neither.  A new form replaces the current word through
// Tr2Modif, rebuilt by MontarPalAlt, so that it keeps the word's elided
// prefix (d'aquests -> d'estos), apostrophe suffix, hyphenated part and
// letter case (Cafè, CAFÈ).  Each answers true when it left the text as it
// was and false after a rewrite; no rule writes an empty word.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuntrad2 {

// A masculine plural in the plural optplu asks for: the lemma's FLX_MPLUALT
// form with optplu true (textos -> texts), its FLX_MPLU form with optplu
// false.  A form in -jos or -jes (passejos) keeps its plural, and so does a
// lemma that has no form of the other inflection.
bool Tr2PluralAlt();

// A word written with either accent on one of its e's (its lemma marked
// DobleAcc): its first é becomes è with optacc true (café -> cafè), or, in
// a word without é, its first è becomes é with optacc false (anglès ->
// anglés).  Of a verb only the infinitive and the forms whose person code
// `persvb` holds "%" (the forms the verb tables keep in both spellings)
// change.
bool Tr2DobleAcc(std::string_view persvb);
// The Catalan ordinal `lemma` ends in an è that the Valencian acute accents
// write é (vuitè: vuité, onzè: onzé), as the dictionary's marked cinquè,
// sisè and setè are: Tr2DobleAcc applies to it too.
bool OrdinalOfEitherAccent(std::string_view lemma);

// A participle of a verb with two participle models in the model optpart
// asks for: the code PART1..PART4 of the first model becomes the same code
// followed by "$" with optpart true, the "$" code of the second model goes
// back to the first with optpart false; the form is the one the verb tables
// give the infinitive `inf` for that code.  Any other code `perspart`, or a
// code the tables lack, changes nothing.
bool Tr2ModParticipi(std::string_view inf, std::string_view perspart);

// The current word as the participle of a Catalan verb that the
// recognition took for another word of its letters (oferta, the noun, for
// the participle of oferir; vistos, the adjective, for that of veure): the
// Spanish word it translates is a participle too.  Its infinitive, person
// code (PART1..PART4, or one of them with "$") and TipoVb; nothing for any
// other word.
struct ParticipleReading {
  std::string inf, pers;
  std::int64_t tipovb = 0;
};
std::optional<ParticipleReading> Tr2ParticipiLeidoComoOtraPalabra();

// With optplu true, a participle whose dictionary form ends in -stos takes
// the plural in -sts: vistos -> vists, compostos -> composts.
bool Tr2PluralAltParticipi();

// A demonstrative in the series optdemostra asks for: este, esta, estos,
// estes, eixe ... eixes with the option true, aquest ... aqueixes with it
// false.  A word already in that series is not rewritten.
bool Tr2Demostratius();

// A place name (a lemma of class PART_TOPOFI or PART_TOPHIST) in the form
// opttop asks for: the official one with the option true, the historical
// one with it false, taken from the first target lemma of the wanted kind
// under the same source entry (Orihuela / Oriola), in the inflection of the
// current form where the lemma has it.  A lemma of no source entry (IdOri
// 0) has no other form.
bool Tr2Toponim();

}  // namespace zuntrad2
