// zuntrad2's name table: the functions of other deliverables that the second
// pass calls by their plain names.  `ini` binds each name to the function of
// the deliverable that defines it; a call of a name that is not bound fails
// with a name error that names it.  The record set (zungen::RSet) is used
// directly.
//
// Only the names that the rules built so far call are here; the pronoun and
// verb-complement rules bring theirs when they land.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/late_binding.h"
#include "zuncorr/verb_analysis.h"
#include "zuntrad/lookups_class.h"

namespace zuntrad2 {

struct LateBound {
  // --- zuncorr ---
  // Refreshes paldic(-2..2) and the current word's copy infcomplact.
  host::LateFn<void()> CoInfCompl{"CoInfCompl"};
  host::LateFn<std::string(std::string_view pal, int tl)> PonMayuscula{"PonMayuscula"};
  host::LateFn<int(std::string_view pal)> VerMayuscula{"VerMayuscula"};
  host::LateFn<void(std::string_view pal, int modo)> ModiPalabra{"ModiPalabra"};
  // SI when the word before the current one ends in a digit.
  host::LateFn<bool()> CoEsAbrNum{"CoEsAbrNum"};
  host::LateFn<zuncorr::PalRec(std::string_view ivb, std::string_view pvb, std::int64_t tvb)>
      CoPalReconocida{"CoPalReconocida"};
  host::LateFn<zuncorr::PalRec(std::string_view ivb, std::string_view pvb, std::int64_t tvb)>
      CoVbReconocido{"CoVbReconocido"};
  // The particle `ppre` before the word `pal`, elided or in full.
  host::LateFn<std::pair<bool, std::string>(std::string_view ppre, std::string_view pal, int flex,
                                            bool apla, bool apde, std::string_view palalt)>
      CoVerApostrofe{"CoVerApostrofe"};
  // SI when `pal` is a known Catalan word; leaves the shared record sets on
  // its rows.
  host::LateFn<bool(std::string_view pal)> BuscaPalVal{"BuscaPalVal"};
  // NO when `pal` is an unadapted foreign word.
  host::LateFn<bool(std::string_view pal)> CoReMotsEstrTipo{"CoReMotsEstrTipo"};
  // The text to stand in place of the current word for the form `palalt`:
  // its elided prefix, apostrophe suffix and hyphenated part re-attached, in
  // its letter-case pattern.
  host::LateFn<std::string(std::string_view palalt)> MontarPalAlt{"MontarPalAlt"};

  // --- zungen ---
  host::LateFn<long(std::string_view s, std::string_view c, long p_ini)> InStr{"InStr"};
  host::LateFn<std::string(std::string_view s)> Trim{"Trim"};
  host::LateFn<bool(long offset)> DamePalabra{"DamePalabra"};
  host::LateFn<std::string(long i)> Palabra{"Palabra"};
  host::LateFn<void(std::string_view pal, int modo)> ModificaPalabra{"ModificaPalabra"};

  // --- zuntrad: look-ups of word class, verbs and forms ---
  host::LateFn<zuntrad::PartFlexio(std::string_view pal, int flex, std::optional<bool> Rellamada)>
      TrPartVal{"TrPartVal"};
  host::LateFn<bool(std::string_view pal, std::int64_t parteor, std::string_view p1,
                    std::string_view p2, std::string_view p3, bool verp, std::int64_t maskgr,
                    std::int64_t tipovb, int modo)>
      TrVerTipoVbCas{"TrVerTipoVbCas"};
  host::LateFn<std::string(std::string_view pal)> TrQuitaAcentos{"TrQuitaAcentos"};
  // The form of a Catalan infinitive for a person code; "" when none.
  host::LateFn<std::string(std::string_view verboinf, std::string_view persona)> TrDamePersVb{
      "TrDamePersVb"};

  // --- zunloc: replacing a run of words ---
  // (number of words, the words joined by single blanks) of a text.
  host::LateFn<std::pair<long, std::string>(std::string_view txt)> TrLocAnaFrase{"TrLocAnaFrase"};
  // The text of the run that the phrase-replacement registers name.
  host::LateFn<std::string()> SustFrErr{"SustFrErr"};
  // Replaces the `np` words ending `pfin` places from the cursor by `frase`.
  host::LateFn<void(long pfin, long np, std::string_view frase)> SustFr{"SustFr"};
};
extern LateBound late;

// Binds the names above.  The host calls it once, after loading and before
// the first request; calling it again binds them anew and does nothing else.
void ini();

}  // namespace zuntrad2
