/*
 * Exercises BdClone, which points the direction-neutral handles and the shared record sets at the
 * tables of one translation direction. The state lives in the global host::zungl: BdClone records
 * the active direction in dtractual, and the tests read handles, table names and record sets back
 * from there. FixtureTables has to be built before a handle is read or BdClone is called, since it
 * opens the tables and makes a direction active, dtrcasval unless another is named. Handles are
 * compared through their catalogue names, so a mismatch prints a table name instead of a pointer.
 */
#include "zungen/direction.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_tables.h"
#include "host/errors.h"
#include "host/zungl.h"
#include "zungen/catalog.h"
#include "zungen/rset.h"

namespace zungen {
namespace {

using testing_host::FixtureTables;
using Z = host::Zungl;
using Handle = Db* Z::*;

// The catalogue name of the table a handle holds.
std::string NameOf(Db* db) {
  // Each entry's handle is a pointer to member, so the search compares against what the global
  // holds at this moment. The first match in catalogue order wins, and a pointer held by no entry
  // gives "?".
  const auto it = std::ranges::find_if(kTables, [&](const TableEntry& e) { return host::zungl.*e.handle == db; });
  return it == kTables.end() ? "?" : std::string(it->name);
}

TEST(BdCloneTest, NeutralHandlesNameTheDirectionsTables) {
  // Each row gives the table expected under dtrcasval and under dtrvalcas. The usual pattern swaps
  // a d_ table for its i_ twin. The verb models have no twin: both directions use the same d_
  // tables and exchange the roles, so bd_vbmodori_Termin is d_vbmodcas_Termin one way and
  // d_vbmodval_Termin the other.
  const struct { Handle neutral; std::string_view casval, valcas; } kCases[] = {
      {&Z::bd_oriflex_IdOriFlex, "d_oriflex_IdOriFlex", "i_oriflex_IdOriFlex"},
      {&Z::bd_oriflex_VeuOri, "d_oriflex_VeuOri", "i_oriflex_VeuOri"},
      {&Z::bd_metabas_IdMeta, "d_metabas_IdMeta", "i_metabas_IdMeta"},
      {&Z::bd_metabas_IdOri, "d_metabas_IdOri", "i_metabas_IdOri"},
      {&Z::bd_metaflex_IdMetaFlex, "d_metaflex_IdMetaFlex", "i_metaflex_IdMetaFlex"},
      {&Z::bd_metaflex_Veu, "d_metaflex_Veu", "i_metaflex_Veu"},
      {&Z::bd_metasin_IdMeta, "d_metasin_IdMeta", "i_metasin_IdMeta"},
      {&Z::bd_metasin_IdSin, "d_metasin_IdSin", "i_metasin_IdSin"},
      {&Z::bd_metadoblsem_IdMeta, "d_metadoblsem_IdMeta", "i_metadoblsem_IdMeta"},
      {&Z::bd_metadoblsem_IdDoblSem, "d_metadoblsem_IdDoblSem", "i_metadoblsem_IdDoblSem"},
      {&Z::bd_motserr_VeuErr, "d_motserr_VeuErr", "i_motserr_VeuErr"},
      {&Z::bd_sepsil_IdMetaFlex, "d_sepsil_IdMetaFlex", "i_sepsil_IdMetaFlex"},
      {&Z::bd_pron_VeuPos, "d_pron_VeuPos", "i_pron_VeuPos"},
      {&Z::bd_pronerr_VeuPos, "d_pronerr_VeuPos", "i_pronerr_VeuPos"},
      {&Z::bd_frfetes_IdOri, "d_frfetes_IdOri", "i_frfetes_IdOri"},
      // Verb models by role: the source language's and the target language's.
      {&Z::bd_vbmodori_ModelPersona, "d_vbmodcas_ModelPersona", "d_vbmodval_ModelPersona"},
      {&Z::bd_vbmodori_Termin, "d_vbmodcas_Termin", "d_vbmodval_Termin"},
      {&Z::bd_vbmodmeta_ModelPersona, "d_vbmodval_ModelPersona", "d_vbmodcas_ModelPersona"},
      {&Z::bd_vbmodmeta_Termin, "d_vbmodval_Termin", "d_vbmodcas_Termin"},
      {&Z::bd_padubt_PaClau, "d_padubt_PaClau", "i_padubt_PaClau"},
      {&Z::bd_pacorrec_PaClauRegla, "d_pacorrec_PaClauRegla", "i_pacorrec_PaClauRegla"},
      {&Z::bd_padubtaquest_PaClau, "d_padubtaquest_PaClau", "i_padubtaquest_PaClau"},
      {&Z::bd_regles_PaClauRegla, "d_regles_PaClauRegla", "i_regles_PaClauRegla"},
      {&Z::bd_vbdubt_PaClau, "d_vbdubt_PaClau", "i_vbdubt_PaClau"},
      // Accepted words count in both directions; translations do not.
      {&Z::bd_personal_VeuPersonal, "p_personal_VeuPersonal", "p_personal_VeuPersonal"},
      {&Z::bd_personaltrad_VeuOri, "p_personaltrad_VeuOri", "p_personaltradi_VeuOri"},
      {&Z::bd_temporal_VeuTemporal, "p_temporal_VeuTemporal", "p_temporal_VeuTemporal"},
      {&Z::bd_temporaltrad_VeuOri, "p_temporaltrad_VeuOri", "p_temporaltradi_VeuOri"},
  };
  host::Zungl& z = host::zungl;
  // Starting in dtrvalcas makes the BdClone call below a real switch; asking for the direction
  // already active would change nothing.
  FixtureTables tables({}, z.dtrvalcas);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.valcas);
    EXPECT_EQ(c.valcas, NameOf(z.*c.neutral));
  }
  // The verb-model table names are kept as text beside the handles and have to swap roles together
  // with them.
  EXPECT_EQ(z.tbvbmodval, z.tbvbmodori);
  EXPECT_EQ("vbmodcas", z.tbvbmodmeta);

  BdClone(z.dtrcasval);
  EXPECT_EQ(z.dtrcasval, z.dtractual);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.casval);
    EXPECT_EQ(c.casval, NameOf(z.*c.neutral));
  }
  EXPECT_EQ("vbmodcas", z.tbvbmodori);
  EXPECT_EQ(z.tbvbmodval, z.tbvbmodmeta);
}

TEST(BdCloneTest, SharedRecordSetsAreReopenedOnTheNeutralHandles) {
  // Pairs each shared record set with the neutral handle it must stand on after a switch. The
  // verb_model flag marks the two that are also given key widths.
  const struct { std::shared_ptr<RSet> Z::*rs; Handle on; bool verb_model; } kCases[] = {
      {&Z::roriflex, &Z::bd_oriflex_VeuOri, false},
      {&Z::rmetabas, &Z::bd_metabas_IdOri, false},
      {&Z::rmetaflex, &Z::bd_metaflex_IdMetaFlex, false},
      {&Z::rmetasin, &Z::bd_metasin_IdMeta, false},
      {&Z::rmetadoblsem, &Z::bd_metadoblsem_IdMeta, false},
      {&Z::rmotserr, &Z::bd_motserr_VeuErr, false},
      {&Z::rsepsil, &Z::bd_sepsil_IdMetaFlex, false},
      {&Z::rpron, &Z::bd_pron_VeuPos, false},
      {&Z::rpronerr, &Z::bd_pronerr_VeuPos, false},
      {&Z::rfrfetes, &Z::bd_frfetes_IdOri, false},
      {&Z::rvbmodori, &Z::bd_vbmodori_ModelPersona, true},
      {&Z::rvbmodmeta, &Z::bd_vbmodmeta_ModelPersona, true},
      {&Z::rpersonal, &Z::bd_personal_VeuPersonal, false},
      {&Z::rpersonaltrad, &Z::bd_personaltrad_VeuOri, false},
      {&Z::rtemporal, &Z::bd_temporal_VeuTemporal, false},
      {&Z::rtemporaltrad, &Z::bd_temporaltrad_VeuOri, false},
  };
  host::Zungl& z = host::zungl;
  // The row is supplied on the i_ side only, while the fixture leaves dtrcasval active, so it can
  // be found only once the switch has happened.
  FixtureTables tables({{"i_metabas_IdMeta", "{'IdMeta': 1, 'IdOri': 5}\n"}});
  // A record set that a rule put under a shared name is the one re-opened.
  auto own = std::make_shared<RSet>(z.bd_d_metabas_IdMeta);
  // Both the table, d_metabas_IdMeta, and the width 4 differ from what rmetabas must have after
  // the switch, so leftovers of either would show below.
  own->Index({4});
  z.rmetabas = own;
  BdClone(z.dtrvalcas);
  // The same object must survive, because others may hold the shared pointer and have to see the
  // new direction through it.
  EXPECT_EQ(own, z.rmetabas);
  for (const auto& c : kCases) {
    const RSet& rs = *(z.*c.rs);
    SCOPED_TRACE(NameOf(rs.bdatos));
    EXPECT_EQ(z.*c.on, rs.bdatos);
    EXPECT_TRUE(rs.HasCursor());
    EXPECT_TRUE(rs.eof);
    EXPECT_TRUE(rs.f.empty());
    // Key widths are set afresh: 3 and 8 for the verb models, none for the rest. For rmetabas this
    // means the width 4 set above is gone.
    EXPECT_EQ(c.verb_model ? std::optional<Widths>(Widths{3, 8}) : std::nullopt, rs.idx);
  }
  z.rmetabas->Seek({5});  // the new direction's table
  EXPECT_FALSE(z.rmetabas->noesta);
}

TEST(BdCloneTest, TheActiveDirectionLeavesEverythingInPlace) {
  host::Zungl& z = host::zungl;
  // Both directions hold the same row, so the Seek in the loop lands on it whichever tables are
  // active, and eof afterwards can only come from a switch.
  FixtureTables tables({{"d_motserr_VeuErr", "{'VeuErr': 'hize'}\n"}, {"i_motserr_VeuErr", "{'VeuErr': 'hize'}\n"}});
  // The order matters, as each case starts from the direction the one before it left. Going from
  // "neither" back to dtrcasval counts as a switch although both use the d_ tables, because the
  // values of dtractual are compared, not the tables.
  const struct { std::string dtr; bool switches; } kCases[] = {
      {z.dtrcasval, false},  // the fixture made it active
      {"neither", true},     // another value: the Spanish-to-Catalan tables again, switched anew
      {"neither", false},
      {z.dtrcasval, true},   // differs from "neither"
      {z.dtrvalcas, true},
      {z.dtrvalcas, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.dtr);
    // Taken before the call to show that the record set is kept as an object whether or not a
    // switch takes place.
    RSet* rs = z.rmotserr.get();
    rs->Seek({"hize"});
    BdClone(c.dtr);
    EXPECT_EQ(c.dtr, z.dtractual);
    EXPECT_EQ(rs, z.rmotserr.get());
    EXPECT_EQ(c.switches, rs->eof);  // a switch leaves the record set on no row
    // Only dtrvalcas selects the i_ tables; any other text, "neither" included, gives the d_ ones.
    EXPECT_EQ(c.dtr == z.dtrvalcas ? "i_motserr_VeuErr" : "d_motserr_VeuErr", NameOf(z.bd_motserr_VeuErr));
    EXPECT_EQ(c.dtr == z.dtrvalcas ? z.tbvbmodval : "vbmodcas", z.tbvbmodori);
  }
}

TEST(BdCloneTest, AFailedSwitchIsRedoneByTheNextCall) {
  host::Zungl& z = host::zungl;
  FixtureTables tables;
  {
    SCOPED_TRACE("a record set missing");
    // Moving from the shared pointer leaves rpron null, so the switch fails at that record set.
    std::shared_ptr<RSet> saved = std::move(z.rpron);
    EXPECT_THROW(BdClone(z.dtrvalcas), host::AttributeError);
    // The old direction must still be recorded after the failure. Were dtrvalcas already stored,
    // the retry below would take it for active and do nothing.
    EXPECT_EQ(z.dtrcasval, z.dtractual);
    z.rpron = std::move(saved);
    BdClone(z.dtrvalcas);
    EXPECT_EQ(z.dtrvalcas, z.dtractual);
    EXPECT_EQ(z.bd_i_pron_VeuPos, z.rpron->bdatos);
  }
  {
    SCOPED_TRACE("a table not open");
    // This block relies on the one above having left dtrvalcas active, which makes dtrcasval a
    // switch again.
    Db* saved = std::exchange(z.bd_d_frfetes_IdOri, nullptr);
    EXPECT_THROW(BdClone(z.dtrcasval), host::AttributeError);
    EXPECT_EQ(z.dtrvalcas, z.dtractual);
    z.bd_d_frfetes_IdOri = saved;
    BdClone(z.dtrcasval);
    // The record set whose table was missing now stands on it, so the retry did the whole work
    // again.
    EXPECT_EQ(z.bd_d_frfetes_IdOri, z.rfrfetes->bdatos);
  }
}

}  // namespace
}  // namespace zungen
