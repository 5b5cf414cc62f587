/*
 * Builds a small dictionary set from record texts and puts single words in front of the analyser.
 * The constant rows are joined with the rows a test adds, kept in rows_, and handed to tables_
 * under their table names. Rows refer to each other by number: a form leads to its lemma by
 * IdMeta, a lemma to its Spanish entry by IdOri and to its endings by model number. Palabra works
 * apart from the tables and writes the current word into the shared host::zungl.
 */
#include "verb_fixture.h"

#include "host/zungl.h"

namespace testing_host {
namespace {

// ModelVbOri in kMetaBas refers to these model numbers. IMI1 and IMI3 share an ending in both
// models, so a form such as "cantaba" fits two persons.
constexpr std::string_view kVbModCas = R"(
# Spanish 1: cantar
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'IMI1', 'Termin': 'aba'}
{'Model': 1, 'Persona': 'IMI3', 'Termin': 'aba'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ando'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
# Spanish 2: comer
{'Model': 2, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 2, 'Persona': 'IMI1', 'Termin': 'ía'}
{'Model': 2, 'Persona': 'IMI3', 'Termin': 'ía'}
{'Model': 2, 'Persona': 'GER', 'Termin': 'iendo'}
)";

// ModelVb refers to these numbers, which are separate from the Spanish ones. Some endings fit two
// persons: "canta" is cant + a, both PRI3 and IMP2, and "serveix"-like forms in eix do the same in
// model 2.
constexpr std::string_view kVbModVal = R"(
# Catalan 1: cantar
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI2', 'Termin': 'es'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 1, 'Persona': 'IMI1', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'IMI3', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
# Catalan 2: servir, inchoative
{'Model': 2, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'eixo'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'eix'}
{'Model': 2, 'Persona': 'PRI6', 'Termin': 'eixen'}
{'Model': 2, 'Persona': 'IMP2', 'Termin': 'eix'}
{'Model': 2, 'Persona': 'IMI3', 'Termin': 'ia'}
{'Model': 2, 'Persona': 'GER', 'Termin': 'int'}
)";

// IdOri 102, named by servir in kMetaBas, has no form here, so that verb has a Spanish number but
// no Spanish word.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 100, 'Flexio': 0, 'VeuOri': 'cantar'}
{'IdOri': 101, 'Flexio': 0, 'VeuOri': 'comer'}
{'IdOri': 120, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 121, 'Flexio': FLX_FSIN, 'VeuOri': 'mesa'}
{'IdOri': 130, 'Flexio': FLX_MSIN, 'VeuOri': 'lo'}
)";

// The two model columns point into different tables: menjar (12) takes Catalan model 1, while its
// Spanish entry comer (101) takes Spanish model 2. An IdOri of 0 links to no Spanish entry.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 10, 'IdOri': 100, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'TipoVb': 32}
{'IdMeta': 11, 'IdOri': 102, 'Part': PART_VERB, 'ModelVb': 2, 'ModelVbOri': 0, 'TipoVb': 1}
{'IdMeta': 12, 'IdOri': 101, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 2, 'TipoVb': 192}
{'IdMeta': 20, 'IdOri': 120, 'Part': PART_SUBS}
{'IdMeta': 21, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 22, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 24, 'IdOri': 121, 'Part': PART_SUBS}
{'IdMeta': 25, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 26, 'IdOri': 0, 'Part': PART_ART}
{'IdMeta': 27, 'IdOri': 0, 'Part': PART_ART}
{'IdMeta': 28, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 29, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 30, 'IdOri': 130, 'Part': PART_PRON}
)";

// Each lemma of kMetaBas has one form here. A test that adds a lemma needs a row in both tables
// with the same IdMeta.
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 11, 'Flexio': 0, 'Veu': 'servir'}
{'IdMeta': 12, 'Flexio': 0, 'Veu': 'menjar'}
{'IdMeta': 20, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 21, 'Flexio': FLX_FSIN, 'Veu': 'ràpida'}
{'IdMeta': 22, 'Flexio': FLX_MSIN, 'Veu': 'social'}
{'IdMeta': 23, 'Flexio': FLX_MSIN, 'Veu': 'president'}
{'IdMeta': 24, 'Flexio': FLX_FSIN, 'Veu': 'taula'}
{'IdMeta': 25, 'Flexio': FLX_FPLU, 'Veu': 'anticonstitucionalitzacions'}
{'IdMeta': 26, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 27, 'Flexio': FLX_FSIN, 'Veu': 'una'}
{'IdMeta': 28, 'Flexio': FLX_FSIN, 'Veu': 'cançó'}
{'IdMeta': 29, 'Flexio': FLX_FSIN, 'Veu': 'bonica'}
{'IdMeta': 30, 'Flexio': 0, 'Veu': 'ho'}
)";

constexpr std::string_view kPersonal = "{'VeuPersonal': 'zunware'}\n";
constexpr std::string_view kTemporal = "{'VeuTemporal': 'zunlab'}\n";

// The added newline keeps the first extra row off the last base row, whether or not the base ends
// its line.
std::string Join(std::string_view base, const std::string& extra) {
  std::string out(base);
  out += '\n';
  out += extra;
  return out;
}

}  // namespace

// The rows hold plain numbers, so a change to the host::VB_ constants would leave them behind
// unnoticed; this stops the build instead.
static_assert(kTipoVbCantar == 32 && kTipoVbServir == 1 && kTipoVbMenjar == 192,
              "the TipoVb values written in the rows above");

// rows_ must stay declared before tables_, as members are built in declaration order and tables_
// reads the finished texts. The position in rows_ ties a text to its table name, so both lists
// change together. The last three texts have no base rows: without extras those tables get no
// rows.
VerbFixture::VerbFixture(const VerbRows& extra, std::string_view dtr)
    : rows_{Join(kVbModCas, extra.vbmodcas), Join(kVbModVal, extra.vbmodval),
            Join(kOriFlex, extra.oriflex),   Join(kMetaBas, extra.metabas),
            Join(kMetaFlex, extra.metaflex), Join(kPersonal, extra.personal),
            Join(kTemporal, extra.temporal), extra.pron, extra.pronerr, extra.regles},
      tables_({{"d_vbmodcas_ModelPersona", rows_[0]},
               {"d_vbmodval_ModelPersona", rows_[1]},
               {"d_oriflex_IdOriFlex", rows_[2]},
               {"d_metabas_IdMeta", rows_[3]},
               {"d_metaflex_IdMetaFlex", rows_[4]},
               {"p_personal_VeuPersonal", rows_[5]},
               {"p_temporal_VeuTemporal", rows_[6]},
               {"d_pron_VeuPos", rows_[7]},
               {"d_pronerr_VeuPos", rows_[8]},
               {"d_regles_PaClauRegla", rows_[9]}},
              dtr) {}

// Only position 0 of the window is written; the neighbouring positions keep what was there before.
void VerbFixture::Palabra(std::string_view paltext, std::string_view paldic, std::string_view pre,
                          std::string_view pal2, std::string_view post) {
  host::Zungl& z = host::zungl;
  z.paltext(0) = std::string(paltext);
  z.paldic(0) = std::string(paldic.empty() ? paltext : paldic);
  // A fresh record first, so that no field of an earlier word survives in those not set below.
  z.infcomplact = zunfr::infopal{};
  z.infcomplact.paltext = z.paltext(0);
  z.infcomplact.paldic = z.paldic(0);
  z.infcomplact.pre = std::string(pre);
  z.infcomplact.pal2 = std::string(pal2);
  z.infcomplact.post = std::string(post);
}

}  // namespace testing_host
