// The words of the dictionary that an unknown word may be written for with
// one accent mark missing, wrong or misplaced (despres -> després, perque ->
// perquè, informacio -> informació, mès -> més), or with its geminate l
// written without the middle dot (parallel, col-lecció, colecció ->
// paral·lel, col·lecció), or both (pelicula -> pel·lícula), or, when none
// of these makes it known, with a letter of Spanish spelling (habia ->
// havia, compañia -> companyia, interesant -> interessant, organizació ->
// organització, compil·lar -> compilar, cualsevol -> qualsevol) or as
// speech drops a letter (pendre -> prendre), or a stem spelt as its infinitive
// before an e or an i (menjés -> mengés, començi -> comenci, averigués ->
// averigüés); and the words a writer joins into one or takes from Spanish
// that stand for others (aprop -> a prop, bussó -> bústia); of a verb with
// its weak pronouns after a hyphen, the verb's (coneixer-la -> conèixer-la),
// and of an infinitive in -er whose r speech drops before them, the
// infinitive's (coneixe't -> conèixer-te).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zuncorr {

// The known forms (dictionary forms and Catalan verb forms) that `pal`
// becomes when one of its vowels takes, changes or loses its accent mark or
// diaeresis, the first letters first, then when one of its l-l, ll or l
// becomes l·l, then when both change; when none of these is known, those it
// becomes when one b is v, one v is b, its ñ is ny, l·l is l, cu before a
// or o is qu, pendr is prendr, between two
// vowels one s is ss, ss is s or z is tz, or a letter of the stem takes the
// spelling of the vowel after it (j: g, ç: c, c: qu, g: gu, gu: gü, qu: qü
// before e or i; c: ç, g: j before a, o or u); in lower case.  A word of a
// short list that stands for other words gives those alone (aprop: "a
// prop").  A word whose text from its first hyphen on is a weak-pronoun
// group gives the verb forms among the variants of the text before it,
// each with that group after it; when there are none, and for the text
// before an elided group after it ('t, 'l), the infinitives in -er that it
// and an r make, with an accent mark or without, each with the group in the
// shape it takes after the infinitive (coneixe't: conèixer-te).  None for a word of one letter or more
// than 30.
std::vector<std::string> VariantesDeAcento(std::string_view pal);

// The words that `pal`, in any letter case, stands for when it is one of
// the short list of words a writer joins into one or takes from Spanish
// with a Catalan look (aprop: "a prop", ademés: "a més", bussó: "bústia");
// "" for any other word.
std::string_view PalabrasPorOtras(std::string_view pal);

// The one known form that `pal` becomes with one letter that a writer left
// out put back (dimars: dimarts; tambe, whose accent is missing, is none),
// in lower case; "" when none does or several do, when one letter taken
// out makes a known form (dolentt: dolent, a letter too many), and for a
// word of fewer than 6 letters or more than 30.  The letter goes after the
// first.
std::string ConLetraOlvidada(std::string_view pal);

// The one known form that `pal` becomes with one o written for a u or one u
// for an o, or else with one a written for an e or one e for an a, the
// vowels that most speakers sound alike out of the stress (jolivert:
// julivert, butiga: botiga; devant: davant), in lower case; the stressed
// vowel, as the spelling tells it, is left as written.  When none does, the
// one that such a vowel and an accent mark put on another vowel make
// (jugavam: jugàvem).  "" when none does or several of one pair do, and for
// a word of fewer than 5 letters or more than 30.
std::string ConVocalTrocada(std::string_view pal);

// The subjunctive that `pal` stands for when it is a verb's written with
// the gu that the subjunctives of dir, venir and estar have and speech puts
// in others' too (donguin: donin; dongui, donguem; dongués, donguéssim:
// donés, donéssim), in lower case: the known form of the present or the
// imperfect subjunctive that the g and the u before the ending taken out
// make; "" for any other word.
std::string SubjuntivoSinGu(std::string_view pal);

}  // namespace zuncorr
