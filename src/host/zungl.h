// The shared state: one object that every deliverable reads and writes.
//
// The host fills it before the first request: options, folders, table paths,
// direction values, the window, the shared record sets and the working
// fields.  The deliverables keep everything that must outlive one call here
// or in their own module variables, never in function statics, so that each
// thread could later get a state of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/caches.h"
#include "host/constants.h"
#include "host/vbfunctions.h"
#include "zunfr/infopal.h"

class Db;     // Berkeley DB table
class Dbc;    // Berkeley DB cursor
class DbEnv;  // Berkeley DB environment

namespace zungen {
class RSet;
class SqlConnection;  // connection to one SQL database
class SqlCursor;      // cursor on it that hands rows back as mappings
}

namespace host {

// One slot of the locution window: a word ahead of the cursor and the head of
// its chain of candidate expressions in the pool.
struct LocSlot {
  std::string palclave;  // the word as written; "" for an empty slot
  int primerafrase = 0;  // pool index of the chain's first entry; 0 for none
  // The bytes the chain's entries open with past their blanks, as written
  // and in lower case (byte b: bit b % 64 of openings[b / 64]): a search
  // passes over a chain none of whose entries can begin with the current
  // word.  All bits set, as made: the entries are not told, each is tried.
  std::array<std::uint64_t, 4> openings{~0ull, ~0ull, ~0ull, ~0ull};
  // The kept entries the chain's records stand for (locfrase::entry), held
  // while the chain is: the store they were kept in may be emptied meanwhile.
  std::shared_ptr<const PhraseEntries> entries{};
};

// Last index of the locution window (slots 0 to it).
inline constexpr long kLocWindowLast = 9;
// Most records of the locution pool that a run leaves for the next to take
// again (see Zungl::EmptyLocutions).
inline constexpr std::size_t kLocPoolKept = 4096;

// A finding as the check that made it marks it, for whoever reports or
// applies it: the words it covers and the check's own name and code.
struct FindingMark {
  long first = -1;     // index in lspals.colTx of the first word covered; -1: not marked
  long words = 0;      // how many words it covers, from `first` on
  std::string check;   // the check's name, as "CoContraccion"
  int code = 0;        // the check's CORR_ code
  bool marked() const { return first >= 0; }
};

// The options written on one line of the word list (the words that begin
// with a hyphen, as --grep or -exec) by the names they give (grep, exec),
// kept for the next words of the same line.  True of the list at version
// `version`, which the list is marked at to tell the edits made after it.
struct LineOptions {
  std::uint64_t version = 0;
  long first = -1;          // the line's first word; -1: nothing kept
  long last = -1;           // its last
  std::vector<std::pair<long, std::string>> names;  // word index, the name it gives

  // What is kept is of the line of word `k` and true of the list at
  // version `list_version`.
  bool Holds(std::uint64_t list_version, long k) const {
    return first >= 0 && version == list_version && first <= k && k <= last;
  }
};

// What the checker answered last when it asked whether the current word
// reads as a name (zuncorr's SeLeeComoNombre): of the word at `ipa` of the
// list at version `version`, with a particle elided before it or not.
// Recognising a word asks it once as a word and once as a verb.
struct NameReading {
  std::uint64_t version = 0;
  long ipa = -1;  // -1: nothing kept
  bool elided = false;
  bool answer = false;
};

struct Zungl {
  // --- Options (set by the host; read by rules and checks) ---
  int optnoptimo = optstandard;  // language variety aimed at: optstandard .. optaltres
  int optnformal = optformal;    // register: optformal, optmoltformal, optpocformal
  bool optdemostra = false;      // true: este ... eixes; false: aquest ... aqueixes
  bool optpp = false;            // the periphrastic past (va cantar)
  bool opttener = false;
  bool optincoac = false;        // true: the inchoative variants ("&" forms of the verb tables)
  bool optacc = false;           // true: è, false: é in words marked DobleAcc
  bool opttop = false;           // true: the official form of a place name, false the historical
  bool optpis = false;           // true: the second series of the subjunctive (PISS, FISS)
  bool optplu = false;           // true: the alternative masculine plurals (FLX_MPLUALT)
  bool optpart = false;          // true: the participles of the second model
  bool optma = false;
  bool optdsem = false;          // semantic doublets
  bool optopconfig = false;      // master switch of the option checks
  bool optnfcorrnodetectar = false;
  bool optnotradint = false;     // honour spans left untranslated
  bool optver = false;
  // Per-word choices.
  int optasi = 0;
  int optdesarrollar = 0;
  int opthoy = 0;
  int optocho = 0;
  int optquinto = 0;
  int optservicio = 0;
  std::string optnotradini;  // word that opens a span left untranslated
  std::string optnotradfi;   // word that closes it
  int optnpdes = 0;
  int optpades = 0;

  // --- Run settings ---
  std::string modalitat;      // "c" for the central variety, "v" Valencian, "b" Balearic
  int ctvnivel = CTV_QUALITAT;
  bool enrevisio = false;     // the run is a revision: no PrAuIni
  bool exereglesdesact = false;
  bool dbg = false;

  // --- Folders and directions ---
  std::string cfgPath;
  std::string bdsPath;
  std::string dtrcasval = "casval";  // Spanish to Catalan
  std::string dtrvalcas = "valcas";  // Catalan to Spanish
  std::string dtractual;             // the active direction; neither at start
  std::string tbvbmodval = "vbmodval";  // the Catalan verb-model table
  std::string tbvbmodori;            // source-language verb-model table, set by BdClone
  std::string tbvbmodmeta;           // target-language verb-model table, set by BdClone
  DbEnv* env = nullptr;              // the host's database environment; only closed
  // The environment every table of zungen::AbrirBd is opened in, and with it
  // the one page cache of them all; private to the process (a worker forked
  // after the opening goes on in its own copy).  Made by AbrirBd, closed after
  // the tables; null while none is open.
  DbEnv* tables_env = nullptr;
  // The user's tables a row was stored into or deleted from since they were
  // opened (zungen::RSet::Put and Clear): at the end of the process only
  // these are closed.  One opened and never written was made whole, if
  // missing, when it was opened, and its environment is the process's own:
  // leaving it unclosed loses nothing.
  HandleSet written_tables;
  // The longest word each set ('d', 'i') looks up, in characters
  // (zungen/table_files.h); forgotten when the tables are opened again.
  std::map<char, std::size_t> longest_word;
  // The longest words the manifest of the dictionary folder `longest_of`
  // gives, as cli::UseDataFolder read it, for cli::NoteLongestWords to note
  // once the tables are open without reading the manifest again; empty
  // when the folder has no manifest, both empty when none is kept.
  std::string longest_of;
  std::map<char, std::size_t> manifest_longest;

  // --- Tables ---
  // What a dictionary table file must be when the run opens it, by its
  // path: set with the table paths from the dictionary folder and its
  // manifest (cli::UseDataFolder), verified on the handle the run reads
  // (zungen::AbrirBd), so that each table is opened once.  A path without
  // an entry is opened unchecked.
  struct TableCheck {
    bool listed = false;      // the set's manifest lists the file: its id and rows must be these
    std::uint64_t rows = 0;
    std::uint64_t bytes = 0;  // its size, checked before the tables are opened
    std::string id;           // the library's unique id of the file, in hexadecimal
    bool holds_rows = false;  // a table of the dictionary proper: it must hold a row
  };
  std::map<std::string, TableCheck> table_checks;
  // Paths of the table files, set before AbrirBd.
  std::string tb_d_oriflex_IdOriFlex;
  std::string tb_d_oriflex_VeuOri;
  std::string tb_d_metabas_IdMeta;
  std::string tb_d_metabas_IdOri;
  std::string tb_d_metaflex_IdMetaFlex;
  std::string tb_d_metaflex_Veu;
  std::string tb_d_metasin_IdMeta;
  std::string tb_d_metasin_IdSin;
  std::string tb_d_metadoblsem_IdMeta;
  std::string tb_d_metadoblsem_IdDoblSem;
  std::string tb_d_motserr_VeuErr;
  std::string tb_d_sepsil_IdMetaFlex;
  std::string tb_d_pron_VeuPos;
  std::string tb_d_pronerr_VeuPos;
  std::string tb_d_frfetes_IdOri;
  std::string tb_d_vbmodcas_ModelPersona;
  std::string tb_d_vbmodcas_Termin;
  std::string tb_d_vbmodval_ModelPersona;
  std::string tb_d_vbmodval_Termin;
  std::string tb_d_padubt_PaClau;
  std::string tb_d_pacorrec_PaClauRegla;
  std::string tb_d_padubtaquest_PaClau;
  std::string tb_d_regles_PaClauRegla;
  std::string tb_d_vbdubt_PaClau;
  std::string tb_i_oriflex_IdOriFlex;
  std::string tb_i_oriflex_VeuOri;
  std::string tb_i_metabas_IdMeta;
  std::string tb_i_metabas_IdOri;
  std::string tb_i_metaflex_IdMetaFlex;
  std::string tb_i_metaflex_Veu;
  std::string tb_i_metasin_IdMeta;
  std::string tb_i_metasin_IdSin;
  std::string tb_i_metadoblsem_IdMeta;
  std::string tb_i_metadoblsem_IdDoblSem;
  std::string tb_i_motserr_VeuErr;
  std::string tb_i_sepsil_IdMetaFlex;
  std::string tb_i_pron_VeuPos;
  std::string tb_i_pronerr_VeuPos;
  std::string tb_i_frfetes_IdOri;
  std::string tb_i_padubt_PaClau;
  std::string tb_i_pacorrec_PaClauRegla;
  std::string tb_i_padubtaquest_PaClau;
  std::string tb_i_regles_PaClauRegla;
  std::string tb_i_vbdubt_PaClau;
  std::string tb_p_personal_VeuPersonal;
  std::string tb_p_personaltrad_VeuOri;
  std::string tb_p_personaltradi_VeuOri;
  std::string tb_p_temporal_VeuTemporal;
  std::string tb_p_temporaltrad_VeuOri;
  std::string tb_p_temporaltradi_VeuOri;
  // Files of zunutil's dictionary browsers, which open them on their own
  // (outside the catalogue): the monolingual dictionary and its two indexes,
  // each bilingual dictionary and its index, and the two verb lists.
  std::string tb_dicvorn_LemaOrdLema;
  std::string tb_dicvorn_AmelOrdLema;
  std::string tb_dicvorn_Lema2OrdLema;
  std::string tb_dicbilcv_LemaOrdLema;
  std::string tb_dicbilcv_Lema2OrdLema;
  std::string tb_dicbilvc_LemaOrdLema;
  std::string tb_dicbilvc_Lema2OrdLema;
  std::string tb_v_auxvbscas;
  std::string tb_v_auxvbsval;
  // The open tables, bound by AbrirBd.
  Db* bd_d_oriflex_IdOriFlex = nullptr;
  Db* bd_d_oriflex_VeuOri = nullptr;
  Db* bd_d_metabas_IdMeta = nullptr;
  Db* bd_d_metabas_IdOri = nullptr;
  Db* bd_d_metaflex_IdMetaFlex = nullptr;
  Db* bd_d_metaflex_Veu = nullptr;
  Db* bd_d_metasin_IdMeta = nullptr;
  Db* bd_d_metasin_IdSin = nullptr;
  Db* bd_d_metadoblsem_IdMeta = nullptr;
  Db* bd_d_metadoblsem_IdDoblSem = nullptr;
  Db* bd_d_motserr_VeuErr = nullptr;
  Db* bd_d_sepsil_IdMetaFlex = nullptr;
  Db* bd_d_pron_VeuPos = nullptr;
  Db* bd_d_pronerr_VeuPos = nullptr;
  Db* bd_d_frfetes_IdOri = nullptr;
  Db* bd_d_vbmodcas_ModelPersona = nullptr;
  Db* bd_d_vbmodcas_Termin = nullptr;
  Db* bd_d_vbmodval_ModelPersona = nullptr;
  Db* bd_d_vbmodval_Termin = nullptr;
  Db* bd_d_padubt_PaClau = nullptr;
  Db* bd_d_pacorrec_PaClauRegla = nullptr;
  Db* bd_d_padubtaquest_PaClau = nullptr;
  Db* bd_d_regles_PaClauRegla = nullptr;
  Db* bd_d_vbdubt_PaClau = nullptr;
  Db* bd_i_oriflex_IdOriFlex = nullptr;
  Db* bd_i_oriflex_VeuOri = nullptr;
  Db* bd_i_metabas_IdMeta = nullptr;
  Db* bd_i_metabas_IdOri = nullptr;
  Db* bd_i_metaflex_IdMetaFlex = nullptr;
  Db* bd_i_metaflex_Veu = nullptr;
  Db* bd_i_metasin_IdMeta = nullptr;
  Db* bd_i_metasin_IdSin = nullptr;
  Db* bd_i_metadoblsem_IdMeta = nullptr;
  Db* bd_i_metadoblsem_IdDoblSem = nullptr;
  Db* bd_i_motserr_VeuErr = nullptr;
  Db* bd_i_sepsil_IdMetaFlex = nullptr;
  Db* bd_i_pron_VeuPos = nullptr;
  Db* bd_i_pronerr_VeuPos = nullptr;
  Db* bd_i_frfetes_IdOri = nullptr;
  Db* bd_i_padubt_PaClau = nullptr;
  Db* bd_i_pacorrec_PaClauRegla = nullptr;
  Db* bd_i_padubtaquest_PaClau = nullptr;
  Db* bd_i_regles_PaClauRegla = nullptr;
  Db* bd_i_vbdubt_PaClau = nullptr;
  Db* bd_p_personal_VeuPersonal = nullptr;
  Db* bd_p_personaltrad_VeuOri = nullptr;
  Db* bd_p_personaltradi_VeuOri = nullptr;
  Db* bd_p_temporal_VeuTemporal = nullptr;
  Db* bd_p_temporaltrad_VeuOri = nullptr;
  Db* bd_p_temporaltradi_VeuOri = nullptr;
  // Direction-neutral handles: the active direction's tables, set by BdClone.
  Db* bd_oriflex_IdOriFlex = nullptr;
  Db* bd_oriflex_VeuOri = nullptr;
  Db* bd_metabas_IdMeta = nullptr;
  Db* bd_metabas_IdOri = nullptr;
  Db* bd_metaflex_IdMetaFlex = nullptr;
  Db* bd_metaflex_Veu = nullptr;
  Db* bd_metasin_IdMeta = nullptr;
  Db* bd_metasin_IdSin = nullptr;
  Db* bd_metadoblsem_IdMeta = nullptr;
  Db* bd_metadoblsem_IdDoblSem = nullptr;
  Db* bd_motserr_VeuErr = nullptr;
  Db* bd_sepsil_IdMetaFlex = nullptr;
  Db* bd_pron_VeuPos = nullptr;
  Db* bd_pronerr_VeuPos = nullptr;
  Db* bd_frfetes_IdOri = nullptr;
  Db* bd_vbmodori_ModelPersona = nullptr;
  Db* bd_vbmodori_Termin = nullptr;
  Db* bd_vbmodmeta_ModelPersona = nullptr;
  Db* bd_vbmodmeta_Termin = nullptr;
  Db* bd_padubt_PaClau = nullptr;
  Db* bd_pacorrec_PaClauRegla = nullptr;
  Db* bd_padubtaquest_PaClau = nullptr;
  Db* bd_regles_PaClauRegla = nullptr;
  Db* bd_vbdubt_PaClau = nullptr;
  Db* bd_personal_VeuPersonal = nullptr;
  Db* bd_personaltrad_VeuOri = nullptr;
  Db* bd_temporal_VeuTemporal = nullptr;
  Db* bd_temporaltrad_VeuOri = nullptr;

  // --- Shared record sets, re-opened by BdClone ---
  std::shared_ptr<zungen::RSet> roriflex, rmetabas, rmetaflex, rmetasin, rmetadoblsem, rmotserr,
      rsepsil, rpron, rpronerr, rfrfetes, rvbmodori, rvbmodmeta, rpersonal, rpersonaltrad,
      rtemporal, rtemporaltrad;

  // --- SQL variant of the tables (AbrirBd_, BdClone_, CerrarBd_) ---
  // Connections to vornbd, vornbdi and vornbdp and a cursor on each, opened by
  // AbrirBd_; bdat and cur are the active direction's, set by BdClone_.
  std::shared_ptr<zungen::SqlConnection> bdatd, bdati, bdatp, bdat;
  std::shared_ptr<zungen::SqlCursor> curd, curi, curp, cur;
  std::string bdd, bdi;        // the host's values; BdClone_ copies one into bd
  std::string bd;              // bdd or bdi, by direction
  std::string tbpersonaltrad;  // the active direction's user-translation table
  std::string tbtemporaltrad;  // the active direction's temporary-translation table
  // The host's fourth connection: in use while bda is not empty; CerrarBd_
  // drops it then.
  std::string bda;
  std::shared_ptr<zungen::SqlConnection> bdata;
  std::shared_ptr<zungen::SqlCursor> cura;

  // --- Five-word window and its history ---
  BoundedArray<std::string> paltext{-2, 2};            // texts of the words -2..2
  BoundedArray<std::string> paldic{-2, 2};             // their dictionary forms
  HistoryRows<std::string> paltextant{{-5, -1}, {-2, 2}};  // the last five windows
  // Where each of them stood: the cursor index (lspals.ipa); -1 for none.
  HistoryRows<long> paltextantipa{-5, -1, [] { return -1L; }};
  zunfr::infopal infcomplact;                          // copy of the current word's fields

  // --- Locution window (the words from the cursor on) and pool (from 1) ---
  BoundedArray<LocSlot> locpals{0, kLocWindowLast};
  BoundedArray<locfrase> locfrases{1, 1};
  // The word before the current one as the window held it (its source text
  // in translation), for the verb condition of the entries.
  std::string locantpalcast;
  // Empties the locution window and pool; every run starts with them empty.
  void EmptyLocutions();

  // --- Working fields of a run ---
  int ctvmodocorrtrad = 0;  // run kind: CTV_ESTRAD, CTV_ESCORR, ...; 0 outside a run
  bool ctverr = NO;         // SI while a warning or prompt waits for the user
  std::string palsel;       // the user's answer
  std::string lb_mens;      // message shown with a warning
  std::string tx_palerr;    // the word in question
  std::string tx_pal;       // a proposal
  std::vector<std::string> ls_alt;  // numbered alternatives offered to the user
  // Alternatives handed back to a rule that asked for a translation: rows
  // from 0, column 0 the word, column 1 its gloss ("" when none).
  BoundedArray<std::string> arralt{{0, 0}, {0, 1}};
  int funcorract = 0;       // the CORR_ code of the check that reported
  int npaldesco = 0;        // words no dictionary recognised
  // How far back the text before the word just listed may need another look
  // when the host applies another of its alternatives: 4, 2, 1 or 0.
  int npretro = 0;
  // Per-run cache of chosen translations: a translated word's dictionary form
  // to clones of the record sets that stood on its target lemma and target
  // form, (lemma, form).  Emptied when a translation run starts.
  TextMap<std::pair<std::shared_ptr<zungen::RSet>, std::shared_ptr<zungen::RSet>>> colval;
  // The dictionary forms that this run translated under two lemmas or more
  // (estat: a noun and a participle); colval keeps the last.  Hashed: the
  // Spanish verb reading asks it of nearly every word it meets.
  std::unordered_set<std::string, TextHash, std::equal_to<>> colval_mixed;
  std::string yavisto;      // words already warned or asked about in this run
  // Deferred warning.
  std::string papalerr, pamens, papalalt, paidbas;
  long long paid = 0;
  int paflex = 0;
  FindingMark pafinding;  // the kept warning's mark
  int pafuncorract = 0;   // the CORR_ code its answer is written back by
  // The finding being shown, as the check that made it marked it; emptied
  // once the warning has been shown.
  FindingMark finding;
  LineOptions line_options;  // of the line the checker last asked about
  NameReading name_reading;  // of the word the checker last asked about
  // Phrase-replacement registers.
  int sustfrfin = 0;        // offset of the run's last word from the current one
  int sustfrnumpals = 0;    // words in the run
  std::string sustfrcorr;   // replacement text, "" when none
  // The word-list place of the first word of the set phrase of more than
  // one word that translating from Catalan has just written, whose last
  // word is the current one; -1 when the current word ends none.
  long tri_phrase_first = -1;
  // The source number of the partitive en that translating from Catalan has
  // last dropped before its verb, which a quantity after the verb stands
  // for with it (en vam trobar molts: encontramos muchas, setas); 0: none.
  long tri_partitive_en = 0;
  // How many words after the word the third pass is visiting the first pass
  // has written already: the words past them are still the source's, which
  // no later rule reads as Catalan (la calle es segura: the Spanish segura,
  // not yet translated, is no adjective of carrer).  -1: all of them.
  long tr3_written_after = -1;
  // Weak-pronoun registers, set by the pronoun check.
  int prpos = 0;            // position class of the group examined (a PR_ code)
  std::string prpron;       // the group examined, as written, trimmed
  int prnpals = 0;          // offset from the verb of the wrong group's first word (-2..0)
  std::string prpronok;     // the corrected group, pronouns separated by blanks
  // What is kept of the dictionary tables between calls (caches.h).
  Caches caches;
  // Record sets that the look-ups made at every word keep open between
  // their calls, one per caller and table (zungen/kept_rset.h); closed with
  // the tables.
  struct KeptRecordSet {
    std::string_view caller;
    Db* table = nullptr;
    std::shared_ptr<zungen::RSet> rs;
    bool in_use = false;
  };
  std::vector<KeptRecordSet> kept_rsets;
  // Where the slot of a caller and table was found last, one plus its place
  // in kept_rsets (0: none), under a hash of the caller's text and the
  // table: a record set is taken some thirty times a word, and walking the
  // slots to its own cost more than the search it then makes.  Only a hint:
  // the slot it names is taken when it holds that caller and table.
  static constexpr std::size_t kKeptRSetHints = 256;
  std::array<std::size_t, kKeptRSetHints> kept_rset_hints{};
  // Handles of their own on the files of dictionary indexes, each with a
  // cursor, by the index's own handle (zungen::IndexLacksKey); closed with
  // the tables.  A null cursor: the file could not be opened so.
  // What the searches of a probe found: under a key asked for, the first
  // key of the index not below it (none when the index ends before it);
  // under the key of the index before that first key, the same.  The index
  // holds no key between the two, so a key asked for later that falls
  // between them has the same first key not below it, without a search.
  struct KeyGap {
    std::optional<std::string> next;  // the first key of the index above the gap
    bool at_key = false;              // the gap begins at a key of the index
  };
  // An index's entries in the order of the index, mapped from the set's key
  // list (zungen::MapIndexKeys): `count` entries, each its key in `width`
  // bytes and the key of the row it names in `row_width` bytes, both filled
  // out with NUL bytes; `keys` null when there is no list.  A list of wider
  // keys is not used.  Every key begins with the same `shared` bytes, those
  // the first and the last key begin with alike (numbers written out with
  // zeros, endings filled out in front with blanks).
  static constexpr std::size_t kMaxListedKeyWidth = 64;
  struct KeyList {
    const char* keys = nullptr;
    std::size_t count = 0;
    std::size_t width = 0;
    std::size_t row_width = 0;
    std::size_t shared = 0;
    // For each two bytes after the shared beginning, the place of the first
    // key whose two bytes there are not below them, plus one; 0 until a
    // search first asks (zungen's ListedPlace).  kPairs numbers in pages
    // mapped with the list, null where fewer than two bytes follow the
    // shared beginning.
    static constexpr std::size_t kPairs = std::size_t{1} << 16;
    std::uint32_t* pair_places = nullptr;
    // The places as the set's list file holds them, read in place of
    // `pair_places`, which is then null; null when the file has none.  The
    // `digits` bytes after the shared beginning are read as a number, each
    // byte a digit in base `bases[i]`, the byte values that keys hold there:
    // `codes[i]` gives of each byte value twice the count of those below it,
    // plus one where keys hold it.  For each number up to the product of the
    // bases the list file holds the place of the first key whose number is
    // not below it, plus one, in four bytes, lowest first.
    static constexpr std::size_t kMostPlaceDigits = 4;
    const char* written_places = nullptr;
    std::size_t digits = 0;
    std::array<std::size_t, kMostPlaceDigits> bases{};
    std::array<std::array<std::uint16_t, 256>, kMostPlaceDigits> codes{};
    void* mapped = nullptr;
    std::size_t mapped_bytes = 0;
  };
  struct KeyProbe {
    const Db* index = nullptr;
    KeyList keys;
    Db* db = nullptr;
    Dbc* cursor = nullptr;
    // A cursor on the index's primary table that reads the row an entry of
    // the index names; null when it could not be opened.
    Db* primary = nullptr;
    Dbc* rows = nullptr;
    std::map<std::string, KeyGap, KeyOrder> gaps;
    // The cursor stands where a search of `walked` and `moves` moves on to
    // the next entry left it (zungen::IndexEntryAt, IndexEntryAfter); any
    // other use of the cursor clears `walked`.
    std::optional<std::string> walked;
    std::size_t moves = 0;
  };
  std::vector<KeyProbe> key_probes;
  // A dictionary table's rows in the order of the table, mapped from the
  // set's row list (zungen::MapRowList): `entries` its keys, each with the
  // place of its record text among `texts` and the text's length (four
  // bytes each, lowest first) as the key of the row; `entries.keys` null
  // when there is no list.  Mapped at the first search of the table and
  // unmapped with the tables.
  struct RowList {
    KeyList entries;
    const char* texts = nullptr;
    std::size_t text_bytes = 0;
    // A few columns of each row, read from its record text when the set was
    // built, mapped from the set's column list (zungen::MapRowList):
    // `column_names` those columns, then for each row of `entries`, in its
    // order, its state and the columns' values, their texts among
    // `column_texts`; `columns` null when there is no list.
    const char* columns = nullptr;
    std::vector<std::string_view> column_names;
    const char* column_texts = nullptr;
    std::size_t column_text_bytes = 0;
    void* columns_mapped = nullptr;
    std::size_t columns_mapped_bytes = 0;
  };
  struct ListedTable {
    const Db* table = nullptr;
    RowList rows;
  };
  std::vector<ListedTable> row_lists;
  // Time spent per step-machine state; index 9 for a whole run.
  std::array<double, 10> _t{};
};

// The process's shared state.
extern Zungl zungl;

}  // namespace host
