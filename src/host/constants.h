// The shared constants.  Every deliverable, test and dictionary file uses
// these names; their values are fixed once, here.
//
// Why these values:
// - Word classes: a lexicon row's `Part` holds the class proper in its low 8
//   bits and sub-class flags above them (class & 255 gives the class).  Rules
//   test PART_VERB, PART_PRON and PART_TOP as masks ((Part & mask) == mask), so
//   those three own the bits 8, 16 and 32 and no other class uses them; the
//   other classes are built from the bits 1, 2, 4, 64 and 128.  PART_SUBSADJ is
//   noun | adjective.  Sub-classes keep their class in the low 8 bits
//   (PART_VERBCOPU & 255 == PART_VERB, PART_DETQUAN & 255 == PART_DET,
//   PART_SADJPREPA & 255 == PART_SUBSADJ, PART_TOPOFI & 255 == PART_TOP).
// - Inflections: singular odd, plural even (+1 gives the feminine, +2 the
//   alternative plural of a plain plural), as the inflection fall-backs compute.
// - Verb types: `TipoVb` packs a 2-bit option field per verb group; group n's
//   unit is 4^(n-1) and its mask 3 units.
// - Weak-pronoun positions are bit sets; the bit of value 4 marks a group
//   written after the verb and is compared for equality by the fit rule.
#pragma once

#include <optional>
#include <string_view>

namespace host {

// Yes/no results of rules, checks, predicates and steps.
inline constexpr bool SI = true;
inline constexpr bool NO = false;

// Word classes (`Part`).
inline constexpr int PART_SUBS = 1;
inline constexpr int PART_ADJ = 2;
inline constexpr int PART_SUBSADJ = 3;
inline constexpr int PART_ADV = 4;
inline constexpr int PART_ART = 5;
inline constexpr int PART_DET = 6;
inline constexpr int PART_PREP = 7;
inline constexpr int PART_VERB = 8;
inline constexpr int PART_PRON = 16;
inline constexpr int PART_TOP = 32;
inline constexpr int PART_CONJ = 64;
inline constexpr int PART_CONTR = 65;
inline constexpr int PART_INTER = 66;
inline constexpr int PART_NOMPR = 67;
inline constexpr int PART_ABR = 68;
inline constexpr int PART_NROMA = 69;
inline constexpr int PART_MOTESTR = 70;
inline constexpr int PART_FRFETA = 71;
inline constexpr int PART_PRFEBLE = 128;
// Sub-classes: the class in the low 8 bits, a flag above.
inline constexpr int PART_SUBSPREPA = PART_SUBS | 0x100;
inline constexpr int PART_SUBSPERS = PART_SUBS | 0x200;
inline constexpr int PART_SADJPREPA = PART_SUBSADJ | 0x100;
inline constexpr int PART_SADJPERS = PART_SUBSADJ | 0x200;
inline constexpr int PART_DETGEN = PART_DET | 0x100;
inline constexpr int PART_DETQUAN = PART_DET | 0x200;
inline constexpr int PART_VERBTR = PART_VERB | 0x100;
inline constexpr int PART_VERBINTR = PART_VERB | 0x200;
inline constexpr int PART_VERBPR = PART_VERB | 0x400;
inline constexpr int PART_VERBCOPU = PART_VERB | 0x800;
inline constexpr int PART_PRNORMAL = PART_PRON | 0x100;
inline constexpr int PART_TOPOFI = PART_TOP | 0x100;
inline constexpr int PART_TOPHIST = PART_TOP | 0x200;

// Text codes of the word classes (dictionary exchange and browsers).
inline constexpr std::string_view PART_ART_L = "art";
inline constexpr std::string_view PART_ADV_L = "adv";
inline constexpr std::string_view PART_CONJ_L = "conj";
inline constexpr std::string_view PART_INTER_L = "interj";
inline constexpr std::string_view PART_PREP_L = "prep";
inline constexpr std::string_view PART_ADJ_L = "adj";
inline constexpr std::string_view PART_SUBS_L = "s";
inline constexpr std::string_view PART_VERB_L = "v";
inline constexpr std::string_view PART_PRON_L = "pron";
inline constexpr std::string_view PART_FRFETA_L = "loc";
inline constexpr std::string_view PART_CONTR_L = "contr";
inline constexpr std::string_view PART_ABR_L = "abr";
inline constexpr std::string_view PART_TOP_L = "top";
inline constexpr std::string_view PART_NOMPR_L = "np";
inline constexpr std::string_view PART_DET_L = "det";
inline constexpr std::string_view PART_NROMA_L = "nrom";
inline constexpr std::string_view PART_SUBSADJ_L = "s adj";
inline constexpr std::string_view PART_SUBSPREPA_L = "s prep";
inline constexpr std::string_view PART_MOTESTR_L = "estr";
inline constexpr std::string_view PART_SUBSPERS_L = "s pers";
inline constexpr std::string_view PART_VERBTR_L = "v tr";
inline constexpr std::string_view PART_VERBINTR_L = "v intr";
inline constexpr std::string_view PART_VERBPR_L = "v pron";
inline constexpr std::string_view PART_PRNORMAL_L = "pron n";
inline constexpr std::string_view PART_PRFEBLE_L = "pron f";
inline constexpr std::string_view PART_TOPOFI_L = "top of";
inline constexpr std::string_view PART_TOPHIST_L = "top hist";
inline constexpr std::string_view PART_DETGEN_L = "det gen";
inline constexpr std::string_view PART_DETQUAN_L = "det quan";
inline constexpr std::string_view PART_SADJPREPA_L = "s adj prep";
inline constexpr std::string_view PART_SADJPERS_L = "s adj pers";

// Verb types: one 2-bit option field per group in `TipoVb`.
inline constexpr int VB_GR1 = 1 << 0;
inline constexpr int VB_GR2 = 1 << 2;
inline constexpr int VB_GR3 = 1 << 4;
inline constexpr int VB_GR4 = 1 << 6;
inline constexpr int VB_GR5 = 1 << 8;
inline constexpr int VB_GR6 = 1 << 10;
inline constexpr int VB_GR7 = 1 << 12;
inline constexpr int VB_GR8 = 1 << 14;
inline constexpr int VB_GR9 = 1 << 16;
inline constexpr int VB_GR1_MASK = 3 * VB_GR1;
inline constexpr int VB_GR2_MASK = 3 * VB_GR2;
inline constexpr int VB_GR3_MASK = 3 * VB_GR3;
inline constexpr int VB_GR4_MASK = 3 * VB_GR4;
inline constexpr int VB_GR5_MASK = 3 * VB_GR5;
inline constexpr int VB_GR6_MASK = 3 * VB_GR6;
inline constexpr int VB_GR7_MASK = 3 * VB_GR7;
inline constexpr int VB_GR8_MASK = 3 * VB_GR8;
inline constexpr int VB_GR9_MASK = 3 * VB_GR9;
inline constexpr int VB_OP0 = 0;
inline constexpr int VB_OP1 = 1;
inline constexpr int VB_OP2 = 2;
inline constexpr int VB_OP3 = 3;

// Verb-form codes, of the vocabulary of the verb tables' `Persona` column;
// queries compare them as prefixes, so VB_PRT is the prefix of the
// participle codes "PART1" to "PART4".
inline constexpr std::string_view VB_INF = "INF";
inline constexpr std::string_view VB_GER = "GER";
inline constexpr std::string_view VB_PRT = "PART";
inline constexpr std::string_view VB_IMP = "IMP";
// The code of an infinitive, a gerund or a participle: a form that names no
// person (INF, GER, PART2), in capitals as the tables write it.
constexpr bool IsNonFinitePerson(std::string_view code) {
  return code.starts_with(VB_INF) || code.starts_with(VB_GER) || code.starts_with(VB_PRT);
}
// How many alternative analyses of one verb form are kept.
inline constexpr int VB_NTREP = 10;

// Gender and number (`Flexio`).
inline constexpr int FLX_NO = 0;
inline constexpr int FLX_MSIN = 1;
inline constexpr int FLX_FSIN = 2;
inline constexpr int FLX_MPLU = 3;
inline constexpr int FLX_FPLU = 4;
inline constexpr int FLX_MPLUALT = 5;
inline constexpr int FLX_FPLUALT = 6;

// Letter-case patterns.
inline constexpr int TL_TODOMINUS = 1;     // casa
inline constexpr int TL_PRIMERAMAYUS = 2;  // Casa
inline constexpr int TL_TODOMAYUS = 3;     // CASA
inline constexpr int TL_MAYUSMINUS = 4;    // caSa, McDonald

// Edit modes of the word cursor.
inline constexpr int MODO_MODIFICAR = 1;
inline constexpr int MODO_BORRAR = 2;
inline constexpr int MODO_INSERTAR = 3;

// Weak-pronoun positions (bit sets) and look-up results.
inline constexpr int PR_PRVOCHVB = 1;        // before a word beginning with a vowel or h
inline constexpr int PR_PRCONSVB = 2;        // before any other word
inline constexpr int PR_VBVOCNOUPR = 4 | 8;  // after a word ending in a vowel but u
inline constexpr int PR_VBCONSUPR = 4 | 16;  // after any other word
inline constexpr int PR_PRVB = 32;           // a group that may stand before a verb
inline constexpr int PR_NO = 0;
inline constexpr int PR_ERR = 1;
inline constexpr int PR_CORR = 2;

// Checker function codes, kept in `funcorract` while a check runs.
inline constexpr int CORR_APOSTROFE = 1;
inline constexpr int CORR_CONCORDANCIA = 2;
inline constexpr int CORR_CONFIG = 3;
inline constexpr int CORR_CONTRACCION = 4;
inline constexpr int CORR_DOBLE_ACC = 5;
inline constexpr int CORR_DOBLETE_SEMANTICO = 6;
inline constexpr int CORR_EN = 7;
inline constexpr int CORR_GUION = 8;
inline constexpr int CORR_LOCS = 9;
inline constexpr int CORR_MODEL_PART = 10;
inline constexpr int CORR_MOTESTR = 11;
inline constexpr int CORR_PAL_DUPLICADA = 12;
inline constexpr int CORR_PAL_NO_RECONOCIDA = 13;
inline constexpr int CORR_PLURAL_ALT = 14;
inline constexpr int CORR_REGLAS = 15;
inline constexpr int CORR_SEP_SILABICA = 16;
inline constexpr int CORR_TOPONIMOS = 17;
inline constexpr int CORR_USO_MAYUSCULAS = 18;
inline constexpr int CORR_USO_PRON = 19;
inline constexpr int CORR_VB = 20;

// Run kinds (`ctvmodocorrtrad`, 0 outside a run), the quality level at which
// multi-word expressions run, and the modes of checking during translation.
inline constexpr int CTV_ESTRAD = 1;
inline constexpr int CTV_ESTRAD2 = 2;
inline constexpr int CTV_ESCORR = 3;
inline constexpr int CTV_REVISIO = 4;
inline constexpr int CTV_QUALITAT = 2;
inline constexpr int CTV_ACTIVAR = 1;
inline constexpr int CTV_CANCELAR = 2;

// Step machines: call modes and states.
inline constexpr int TR_RESET = 0;
inline constexpr int TR_NORMAL = 1;
inline constexpr int TR_INICIO = 1;
inline constexpr int TR_OTRAPAL = 2;
inline constexpr int TR_FRHECHAS = 3;
inline constexpr int TR_REGLAS = 4;
inline constexpr int TR_TRADMEC = 5;
inline constexpr int TRC_CORR = 1;
inline constexpr int TRC_OTRAPAL = 2;

// Letter classes (syllable and apostrophe checks).
inline constexpr int VC_CONS = 1 << 0;
inline constexpr int VC_CONSLIQ = 1 << 1;
inline constexpr int VC_VOCFOR = 1 << 2;
inline constexpr int VC_VOCFEB = 1 << 3;
inline constexpr int VC_L = 1 << 4;
inline constexpr int VC_R = 1 << 5;
inline constexpr int VC_U = 1 << 6;
inline constexpr int VC_QG = 1 << 7;
inline constexpr int VC_GUI = 1 << 8;
inline constexpr int VC_PUNTVOL = 1 << 9;

// Suffix classes.
inline constexpr int SUF_M_VOCAL = 1;
inline constexpr int SUF_F_VOCAL = 2;
inline constexpr int SUF_MF_CONS = 3;

// Recognition results.
inline constexpr int PALREC_NO = 0;
inline constexpr int PALREC_SI = 1;
inline constexpr int PALREC_SI_CASTERR = 2;
inline constexpr int PALREC_SI_PERS = 3;

// Verb-type query modes.
inline constexpr int TIPOVB_NORMAL = 0;
inline constexpr int TIPOVB_COMPR = 1;
inline constexpr int TIPOVB_INICIAR = 2;

// Capital rules, fixed-phrase use, register marks, doubtful-word type.
inline constexpr int MAJ_MAI = 1;
inline constexpr int MAJ_SEMPRE = 2;
inline constexpr int LOC_TRAD = 1;
inline constexpr int LOC_CORR = 2;
inline constexpr int TIP_VULG = 1;
inline constexpr std::string_view TIP_VULG_L = "Vulgarisme";
inline constexpr int PALDU_TIPOPIS = 1;

// Option levels: the language variety aimed at (ordered) and the register.
inline constexpr int optstandard = 1;
inline constexpr int optconvergent = 2;
inline constexpr int optdialectal = 3;
inline constexpr int optaltres = 4;
inline constexpr int optformal = 1;
inline constexpr int optmoltformal = 2;
inline constexpr int optpocformal = 3;

// The symbolic names that dictionary text files may use where a number is
// stored, with their values.
struct NamedConstant {
  std::string_view name;
  int value;
};
extern const NamedConstant kNamedConstants[];
extern const std::size_t kNamedConstantCount;
// The value of a constant by name, or false when there is none.
bool FindConstant(std::string_view name, long long* value);
// The same as a look-up of record texts (zungen::NameLookup): the value, or
// none.
std::optional<long long> ConstantValue(std::string_view name);

}  // namespace host
