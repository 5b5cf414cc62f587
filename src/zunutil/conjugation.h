// Full conjugation of a Spanish or Catalan verb by its conjugation model, as
// a list of headings, tense labels and forms ready for display.
//
// The verb's model comes from the dictionary of its language (the source
// side of the Spanish-to-Catalan set for Spanish, of the Catalan-to-Spanish
// set for Catalan); its forms are the stem (the infinitive less the model's
// infinitive ending) followed by the endings of the verb-model table.  The
// compound tenses are the auxiliary's forms (haber, haver) followed by the
// participle; the Catalan periphrastic past is vaig, vas, va, vam, vau, van
// followed by the infinitive.  Only tables that AbrirBd opened are read, the
// handles of both sets by name, on record sets of the call's own: a
// conjugation neither depends on nor moves the active direction's state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "zungen/rset.h"

namespace zunutil {

// One row of a tense table.  The code's first letter says what the row is:
// "M" a heading (its label alone), "K" a compound tense (the auxiliary's
// forms of the rest of the code, each with a blank and the participle), "Q"
// the periphrastic past, anything else a simple tense whose code begins the
// person codes of its rows in the verb-model table.
struct Tiempo {
  std::string_view code;
  std::string_view label;
};

// Spanish: 4 headings and 21 tenses.
inline constexpr std::array<Tiempo, 25> tiemposcas{{
    {"MIND", "INDICATIVO"},
    {"PRI", "Presente"},
    {"PPS", "Pretérito perfecto simple"},
    {"KPRI", "Pretérito perfecto compuesto"},
    {"PII", "Pretérito imperfecto"},
    {"KPII", "Pretérito pluscuamperfecto"},
    {"KPPS", "Pretérito anterior"},
    {"FS", "Futuro simple"},
    {"KFS", "Futuro compuesto"},
    {"CS", "Condicional simple"},
    {"KCS", "Condicional compuesto"},
    {"MSUB", "SUBJUNTIVO"},
    {"PRS", "Presente"},
    {"KPRS", "Pretérito perfecto compuesto"},
    {"PIS", "Pretérito imperfecto I"},
    {"PISS", "Pretérito imperfecto II"},
    {"KPIS", "Pretérito pluscuamperfecto"},
    {"FIS", "Futuro simple"},
    {"KFIS", "Futuro compuesto"},
    {"MIMPE", "IMPERATIVO"},
    {"IMP", "Presente"},
    {"MFORIMP", "FORMAS IMPERSONALES"},
    {"INF", "Infinitivo"},
    {"PART", "Participio"},
    {"GER", "Gerundio"},
}};

// Catalan: 4 headings and 19 tenses.
inline constexpr std::array<Tiempo, 23> tiemposval{{
    {"MIND", "INDICATIU"},
    {"PRI", "Present"},
    {"KPRI", "Perfet"},
    {"PPS", "Passat simple"},
    {"QPPS", "Passat perifràstic"},
    {"PII", "Imperfet"},
    {"KPII", "Plusquamperfet"},
    {"KPPS", "Passat anterior"},
    {"FS", "Futur"},
    {"KFS", "Futur perfet"},
    {"CS", "Condicional"},
    {"KCS", "Condicional perfet"},
    {"MSUB", "SUBJUNTIU"},
    {"PRS", "Present"},
    {"KPRS", "Perfet"},
    {"PIS", "Imperfet"},
    {"KPIS", "Plusquamperfet"},
    {"MIMPE", "IMPERATIU"},
    {"IMP", "Present"},
    {"MFORIMP", "FORMES IMPERSONALS"},
    {"INF", "Infinitiu"},
    {"PART", "Participi"},
    {"GER", "Gerundi"},
}};

// The forms of one tense, never empty: [""] when there is none.
using Forms = std::vector<std::string>;
// One element of a conjugation list: a text (a heading, or the label of the
// tense whose forms follow as the next element) or a tense's forms.
using ConjugationElement = std::variant<std::string, Forms>;
using Conjugation = std::vector<ConjugationElement>;
// A model number of the verb-model tables; none when no model was found.
using Model = std::optional<std::int64_t>;

// What Verb gives: the conjugation, or the path of a copied verb list.
using VerbResult = std::variant<Conjugation, std::string>;

// The conjugation of the infinitive `inf` (8-bit text) in Spanish when `cv`
// begins with "c", else in Catalan: one element per heading and two per
// tense (its label, then its forms), 46 for Spanish and 42 for Catalan
// whatever the verb.  The Catalan forms are those of the Catalan verb-model
// table that AbrirBd opened (bd_d_vbmodval_ModelPersona: the one the host
// chose with tbvbmodval); its imperfect subjunctive is of the series that
// optpis chooses (cantés, or cantara).  `inf` exactly "_lista" copies the
// verb list of the language (zungl.tb_v_auxvbscas or tb_v_auxvbsval) to
// tmp_verbs_cas or tmp_verbs_val and gives that path.  An empty `cv` throws
// host::ValueError.
VerbResult Verb(std::string_view inf, std::string_view cv);

// The conjugation list of `inf` of model `modelvb` along `tiempos`, the
// compound tenses with the auxiliary `haber` of model `modelhaber`; `rmod` is
// a record set on the language's verb-model table with key widths (3, 8).
Conjugation Conjugar(std::string_view inf, std::string_view haber, Model modelhaber, zungen::RSet& rmod,
                     Model modelvb, std::span<const Tiempo> tiempos);

// The forms of tense `tiempo` of `inf` of model `modelvb`, one per person in
// the table's order.  A row whose code ends in "&" puts its form first in
// the element before it ("y (o x)"), one ending in "%2" puts it second
// ("x (o y)"), one ending in "%" adds a form of its own, one ending in "$"
// (a participle of the verb's second model) takes the element's place with
// optpart true and is passed over otherwise; rows of a
// longer tense code are passed over.  The walk ends at the first row of
// another tense or another model, at the end of the table, at a row lacking
// its code or ending, or at a "&" or "%2" row with no form before it; a
// failure of the table reaches the caller.
Forms ConjugarTiempo(std::string_view inf, zungen::RSet& rmod, Model modelvb, std::string_view tiempo);

// The conjugation model of the infinitive `inf` in the language `cv` selects
// (as for Verb): that of the first verb reading with a model among the
// source entries of the form `inf` (exactly that spelling), else, in
// Catalan, among the lemmas of the Spanish-to-Catalan set of that form;
// none when there is none.
Model ModelInf(std::string_view inf, std::string_view cv);

}  // namespace zunutil
