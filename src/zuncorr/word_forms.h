// The form of a Catalan word in another gender and number: articles,
// contractions and possessives by table, every other word through its lemma's
// forms in the dictionary.  The noun-phrase agreement of the checker and of
// the translation passes asks for the words around a noun; the word rules ask
// for the determiners before a word whose gender or number changes.
//
// None of these changes the document or writes to zungl: the caller compares
// the form with the word and makes the replacement itself.
#pragma once

#include <string>
#include <string_view>

#include "host/constants.h"
#include "zungen/frame.h"

namespace zuncorr {

// What VerFlexion finds, in the order callers unpack it.
struct Flexion {
  bool respuesta = host::NO;  // SI when the word was placed (article, adverb, dictionary word)
  int flex = host::FLX_NO;    // the word's own inflection
  // PART_DET for an article, PART_ADV for an adverb or a word the dictionary
  // lacks, the chosen lemma's whole Part for a dictionary word, 0 for a
  // punctuation mark and a word whose lemma is not found.
  int parte = 0;
  bool sgpunt = host::NO;  // SI for ".", ",", ";" and ":"
  std::string npal;        // the form in the inflection asked for; "" when there is none
  friend bool operator==(const Flexion&, const Flexion&) = default;
};

// The form of `pal` (lower case) in the inflection `nflex`, with the word's
// own inflection and class.  In order:
// - the articles el, la, els, les, by table (la in FLX_MPLU -> els; an
//   alternative plural is asked as the plain plural, and no inflection keeps
//   the article);
// - the punctuation marks: answer NO, sgpunt SI;
// - a word the forms lack, or an adverb in -ment: itself, as an adverb;
// - a dictionary word: its lemma (the one the run chose for it, else the one
//   the level and register options choose among the translations of its
//   source entry) in `nflex`; the contractions al, als, del, dels by table
//   (dels in FLX_FPLUALT -> de les); a lemma lacking `nflex` tried in the
//   word's own gender plus two for a plural, in the other gender, then its
//   first form; "" when the lemma has none;
// - with modalitat "c" the Valencian possessives come out central (meua ->
//   meva).
// `flex`, `parte`, `sgpunt` and `npal` are results only: not read.
Flexion VerFlexion(std::string_view pal, int flex, int parte, bool sgpunt, int nflex,
                   std::string_view npal);

// VerFlexion's `parte` for `pal`, which no inflection asked changes: the
// word's class alone, without the reads of the form that VerFlexion writes.
int VerClase(std::string_view pal);

// VerFlexion for the words of a noun phrase, with three differences:
// - a lemma that is a noun or an adjective (PART_SUBSADJ) is classed by the
//   words around it, `pant` before and `psig` after (prepared as `pal` is):
//   an adjective before or after a noun, else a noun;
// - the target lemma is chosen by the options only in a checking run, as
//   the caller's run kind `modo` tells (CTV_ESCORR or CTV_REVISIO); in any
//   other run the word is inflected within its own lemma, or the one the
//   run chose for it;
// - a lemma with no form to offer gives the word itself.
// `t` carries the four values (flex, parte, sgpunt, npal) in and out: it
// must hold exactly four (else host::ValueError), and holds the results on
// every return.  SI when the word was placed; NO for a punctuation mark and a
// word whose lemma is not found.
bool VerFlexionSubsAdj(std::string_view pal, std::string_view pant, std::string_view psig,
                       int nflex, zungen::ByRef& t, int modo);

// The form in `nflex` of `pal` read as an adjective, the first of its lemmas
// that is one (fort: forta, fort also an adverb, whose lemma VerFlexion may
// take); "" when none is.
std::string FormaDeAdjetivo(std::string_view pal, int nflex);

// The feminine possessive `npal` in the forms of the variety: a Valencian
// one central in central text (meua -> meva), a central one Valencian in a
// translation into Valencian (teva -> teua); any other word as it is.
std::string PosesivoDeLaVariedad(std::string npal);

// The participle `pal` of the infinitive `inf` in the inflection `flexact`
// (an alternative plural as its plain plural), from the verb model's
// participle person (VB_PRT followed by the inflection code, and by "$"
// for a participle of the verb's second model: complida, complides); a
// plural in -sts stays beside the tables' in -stos (vists).  After a form
// of haver (`pant`, the word before) the participle does not agree: the
// answer is `palalt`, or `pal` when `palalt` is "".  So it is when the verb
// tables give no form.
std::string VerFlexionParti(std::string_view pal, std::string_view pant, std::string_view inf,
                            int flexact, std::string_view palalt);

}  // namespace zuncorr
