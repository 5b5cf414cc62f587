/*
 * Chooses and runs the rule for the word at position 0 of zungl, then puts the shared record sets
 * on that word's translation. DispatchWordRule seeks the lowered word in a table, then by prefix;
 * a word without a row, or whose marked row answers NO, goes through a fixed chain of fallbacks,
 * most of them bound at run time through late. After SI, PlaceOnTranslation seeks the source form,
 * the target lemma and its inflected form, and the word is read again and handed on. One flag is
 * kept between calls: a rule raises it to have this last part skipped, and it stays up until it is
 * taken.
 */
#include "zuntrad/word_rules.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zuntrad/bindings.h"
#include "zuntrad/doubtful_verbs.h"
#include "zuntrad/letter_names.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/rules_adjectives.h"
#include "zuntrad/rules_adverbs.h"
#include "zuntrad/rules_demonstratives.h"
#include "zuntrad/rules_go_imperative.h"
#include "zuntrad/rules_ir.h"
#include "zuntrad/rules_ir_future.h"
#include "zuntrad/rules_nada_algo.h"
#include "zuntrad/rules_determiners.h"
#include "zuntrad/rules_ello.h"
#include "zuntrad/rules_identity.h"
#include "zuntrad/rules_names.h"
#include "zuntrad/rules_numbers.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/rules_otro.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/rules_participles.h"
#include "zuntrad/rules_partitive.h"
#include "zuntrad/rules_particles.h"
#include "zuntrad/rules_prepositions.h"
#include "zuntrad/rules_quantifiers.h"
#include "zuntrad/rules_que.h"
#include "zuntrad/rules_slash.h"
#include "zuntrad/rules_relatives.h"
#include "zuntrad/rules_noun_choice.h"
#include "zuntrad/rules_set_phrases.h"
#include "zuntrad/rules_single_words.h"
#include "zuntrad/rules_titles.h"
#include "zuntrad/rules_todo.h"
#include "zuntrad/rules_verb_forms.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/rules_verbs_idioms.h"
#include "zuntrad/tradmec_stages.h"

namespace zuntrad {

namespace {

using host::NO;
using host::SI;
using host::zungl;

// Set by a rule that went back onto a translated word (BackOnTranslatedWord).
bool back_on_translated_word = false;

// One row per trigger word, in byte order (accented words after the plain
// ones); a rule is added as one row ({"desde", TrReDesde}).
constexpr WordRule kWordRules[] = {
    {"a", TrReA}, {"ahí", TrReAhi}, {"al", TrReAl}, {"algo", TrReAlgo}, {"alguna", TrReAlguno}, {"algunas", TrRePartitive, true}, {"alguno", TrReAlguno}, {"algunos", TrRePartitive, true},
    {"anda", TrReAnda}, {"andando", TrReAndando}, {"ante", TrReAnte}, {"arriba", TrReArriba, true}, {"as", TrReBarraAAs}, {"atención", TrReAtencion}, {"baja", TrReBaja, true}, {"bajas", TrReBaja, true}, {"bajo", TrReBajo}, {"bastantes", TrRePartitive, true},
    {"bien", TrReBien}, {"boletín", TrReBOE}, {"bolsa", TrReSenseBySentence, true}, {"bolsas", TrReSenseBySentence, true}, {"bueno", TrReBueno}, {"buenos", TrReBuenos}, {"cabe", TrReCabe}, {"cabo", TrReCabo}, {"cada", TrReCada, true}, {"cariño", TrReTio, true}, {"carteo", TrReCarteo},
    {"celestes", TrRePluralEsp}, {"cien", TrRePartitive, true}, {"cierto", TrReOi}, {"cinco", TrRePartitive, true}, {"cincuenta", TrRePartitive, true}, {"cola", TrReSenseBySentence, true}, {"como", TrReComo}, {"con", TrReCon}, {"contra", TrReContra}, {"corriente", TrReNounOfAnotherGender, true}, {"corrientes", TrReNounOfAnotherGender, true},
    {"cualesquiera", TrReCualquiera}, {"cualquiera", TrReCualquiera}, {"cuantas", TrReCuantos},
    {"cuanto", TrReCuantoTanto}, {"cuantos", TrReCuantos}, {"cuarenta", TrRePartitive, true}, {"cuatro", TrRePartitive, true},
    {"cuya", TrReCuyo}, {"cuyas", TrReCuyo}, {"cuyo", TrReCuyo}, {"cuyos", TrReCuyo},
    {"cuál", TrReCual}, {"cuáles", TrReCual}, {"cuánto", TrReCuantoTanto}, {"cámara", TrReCamara, true}, {"cámaras", TrReCamara, true},
    {"dado", TrReDado, true}, {"de", TrReDe}, {"del", TrReDel}, {"delante", TrReDelante}, {"demasiada", TrRePartitive, true}, {"demasiadas", TrRePartitive, true}, {"demasiados", TrRePartitive, true}, {"dentro", TrReDentro}, {"derecha", TrReSide, true}, {"derechas", TrReSide, true}, {"desde", TrReDesde}, {"detrás", TrReDetras}, {"di", TrReDi}, {"dicha", TrReDicho, true}, {"dichas", TrReDicho, true}, {"dicho", TrReDicho, true}, {"dichos", TrReDicho, true}, {"diez", TrRePartitive, true},
    {"dile", TrReDimeEtc}, {"diles", TrReDimeEtc}, {"dime", TrReDimeEtc}, {"dinos", TrReDimeEtc}, {"doce", TrRePartitive, true},
    {"domingo", TrReLunesEtc}, {"dos", TrReDos}, {"doña", TrReDona}, {"décima", TrReOrdinalOfANoun, true}, {"décimas", TrReOrdinalOfANoun, true},
    {"e", TrReE}, {"ee", TrReEEUU}, {"ello", TrReEllo},
    {"en", TrReEn}, {"encima", TrReEncima, true}, {"entre", TrReEntre}, {"equipo", TrReSenseBySentence, true}, {"equipos", TrReSenseBySentence, true}, {"es", TrReEs}, {"esa", TrReEsteEtc}, {"esas", TrReEsteEtc},
    {"ese", TrReEsteEtc}, {"esos", TrReEsteEtc}, {"esta", TrReEsteEtc}, {"estas", TrReEsteEtc},
    {"este", TrReEsteEtc}, {"esto", TrReEsto, true}, {"estos", TrReEsteEtc}, {"ex", TrReEx}, {"existe", TrReExiste}, {"existen", TrReExiste},
    {"fin", TrReFin}, {"firmas", TrReFirmas, true}, {"firme", TrReFirme, true}, {"fuente", TrReSenseBySentence, true}, {"fuentes", TrReSenseBySentence, true}, {"fuera", TrReFuera}, {"fuga", TrReSenseBySentence, true}, {"fugas", TrReSenseBySentence, true}, {"hacia", TrReHacia}, {"harto", TrReHarto}, {"hasta", TrReHasta},
    {"iba", TrReIr2}, {"ibais", TrReIr2}, {"iban", TrReIr2}, {"ibas", TrReIr2}, {"idos", TrReVeteEtc},
    {"igual", TrReIgual}, {"iguales", TrReIgual}, {"informe", TrReInforme, true},
    {"ir", TrReIr}, {"irme", TrReVeteEtc}, {"irnos", TrReVeteEtc}, {"iros", TrReVeteEtc}, {"irse", TrReVeteEtc},
    {"irte", TrReVeteEtc}, {"izquierda", TrReSide, true}, {"izquierdas", TrReSide, true}, {"jefe", TrReJefe}, {"jueves", TrReLunesEtc},
    {"la", TrReLaLasLos, true}, {"las", TrReLaLasLos, true},
    {"le", TrReLe}, {"liada", TrReLiado}, {"liadas", TrReLiado}, {"liado", TrReLiado}, {"liados", TrReLiado}, {"liadísima", TrReLiado}, {"liadísimas", TrReLiado}, {"liadísimo", TrReLiado}, {"liadísimos", TrReLiado}, {"lista", TrReLista}, {"listas", TrReLista}, {"llamada", TrReLlamada, true}, {"llamadas", TrReLlamada, true}, {"lo", TrReLo}, {"los", TrReLaLasLos, true}, {"lunes", TrReLunesEtc}, {"mal", TrReMal}, {"mala", TrReMalaEtc}, {"malas", TrReMalaEtc}, {"malos", TrReMalaEtc}, {"martes", TrReLunesEtc}, {"mañana", TrReManana},
    {"me", TrReMeTeSeNosOs}, {"media", TrReMedia, true}, {"medio", TrReMedio, true}, {"metro", TrReMetro, true}, {"metros", TrReMetros}, {"mi", TrReSuSus}, {"mientras", TrReMientras}, {"mil", TrRePartitive, true}, {"mis", TrReSuSus}, {"miércoles", TrReLunesEtc}, {"mona", TrReMono}, {"monas", TrReMono}, {"mono", TrReMono}, {"monos", TrReMono}, {"monte", TrReMonte, true}, {"montes", TrReMonte, true}, {"monísima", TrReMono}, {"monísimas", TrReMono}, {"monísimo", TrReMono}, {"monísimos", TrReMono}, {"mucha", TrReMuchoPoco},
    {"muchas", TrReMuchoPoco}, {"mucho", TrReMuchoPoco}, {"muchos", TrReMuchoPoco}, {"muy", TrReMuy}, {"muñeca", TrReWrist}, {"muñecas", TrReWrist}, {"mía", TrReStressedPossessive}, {"mías", TrReStressedPossessive}, {"mío", TrReStressedPossessive}, {"míos", TrReStressedPossessive}, {"nada", TrReNada}, {"ninguna", TrRePartitive, true}, {"ninguno", TrRePartitive, true}, {"no", TrReOi}, {"nombrada", TrReNombrado, true}, {"nombradas", TrReNombrado, true}, {"nombrado", TrReNombrado, true}, {"nombrados", TrReNombrado, true}, {"nos", TrReMeTeSeNosOs}, {"nuestra", TrReStressedPossessive}, {"nuestras", TrReStressedPossessive}, {"nuestro", TrReStressedPossessive}, {"nuestros", TrReStressedPossessive}, {"nueve", TrRePartitive, true}, {"número", TrReNumero}, {"ocho", TrRePartitive, true}, {"octava", TrReOrdinalOfANoun, true}, {"octavas", TrReOrdinalOfANoun, true}, {"once", TrRePartitive, true}, {"os", TrReMeTeSeNosOs}, {"otra", TrReOtro}, {"otras", TrReOtros, true}, {"otro", TrReOtro}, {"otros", TrReOtros, true}, {"para", TrRePara}, {"poca", TrRePartitive, true}, {"pocas", TrRePartitive, true},
    {"poco", TrReMuchoPoco}, {"pocos", TrRePartitive, true}, {"por", TrRePor}, {"predeterminada", TrRePredeterminado}, {"predeterminado", TrRePredeterminado}, {"propia", TrRePropio},
    {"propio", TrRePropio}, {"puede", TrRePuede}, {"pues", TrRePues}, {"puesto", TrReStall, true}, {"puestos", TrReStall, true}, {"que", TrReQueInf}, {"querida", TrReQuerido}, {"queridas", TrReQuerido}, {"querido", TrReQuerido}, {"queridos", TrReQuerido}, {"quien", TrReQuien}, {"quienes", TrReQuienes}, {"quince", TrRePartitive, true}, {"quisiera", TrReQuisiera}, {"quisiéramos", TrReQuisiera}, {"qué", TrReQue_2}, {"rayos", TrRePluralEsp}, {"recién", TrReRecien}, {"reglas", TrReReglas}, {"rica", TrReRico}, {"ricas", TrReRico}, {"rico", TrReRico}, {"ricos", TrReRico}, {"riquísima", TrReRico}, {"riquísimas", TrReRico}, {"riquísimo", TrReRico}, {"riquísimos", TrReRico}, {"ruta", TrReSenseBySentence, true}, {"rutas", TrReSenseBySentence, true}, {"sal", TrReSal, true}, {"se", TrReMeTeSeNosOs}, {"sed", TrReSeImperative}, {"seis", TrRePartitive, true}, {"siete", TrRePartitive, true},
    {"siguiente", TrReSiguiente}, {"siguientes", TrReSiguiente}, {"sin", TrReSin},
    {"sobre", TrReSobre}, {"su", TrReSuSus}, {"suelo", TrReFloor, true}, {"suelos", TrReFloor, true}, {"sueño", TrReSueno}, {"sus", TrReSuSus}, {"suya", TrReStressedPossessive}, {"suyas", TrReStressedPossessive}, {"suyo", TrReStressedPossessive}, {"suyos", TrReStressedPossessive}, {"sábado", TrReLunesEtc}, {"sé", TrReSeImperative}, {"sí", TrReSi}, {"tanta", TrRePartitive, true}, {"tantas", TrRePartitive, true}, {"tanto", TrReCuantoTanto}, {"tantos", TrRePartitive, true}, {"te", TrReMeTeSeNosOs}, {"templada", TrReTemplado}, {"templadas", TrReTemplado}, {"templado", TrReTemplado}, {"templados", TrReTemplado}, {"tener", TrReTenerInfinitive, true}, {"tests", TrRePluralEsp}, {"todo", TrReTodo}, {"tras", TrReTras}, {"treinta", TrRePartitive, true}, {"tres", TrRePartitive, true},
    {"tu", TrReSuSus}, {"tus", TrReSuSus}, {"tuya", TrReStressedPossessive}, {"tuyas", TrReStressedPossessive}, {"tuyo", TrReStressedPossessive}, {"tuyos", TrReStressedPossessive}, {"tía", TrReTio, true}, {"tías", TrReTio, true}, {"tío", TrReTio, true}, {"tíos", TrReTio, true}, {"u", TrReU}, {"una", TrRePartitive, true}, {"uno", TrRePartitive, true},
    {"va", TrReIr2}, {"vais", TrReIr2}, {"val", TrReBOECod}, {"vale", TrReVale}, {"vamos", TrReIr2}, {"van", TrReIr2}, {"varias", TrRePartitive, true}, {"varios", TrRePartitive, true}, {"vas", TrReIr2}, {"vd", TrReVd}, {"ve", TrReVe}, {"veinte", TrRePartitive, true}, {"vela", TrReSenseBySentence, true}, {"velas", TrReSenseBySentence, true}, {"ven", TrReVen}, {"vente", TrReVeteEtc}, {"verdad", TrReOi}, {"vete", TrReVeteEtc}, {"viernes", TrReLunesEtc}, {"vol", TrReBOECod}, {"voy", TrReIr2}, {"vuestra", TrReStressedPossessive}, {"vuestras", TrReStressedPossessive}, {"vuestro", TrReStressedPossessive}, {"vuestros", TrReStressedPossessive},
    {"vámonos", TrReVeteEtc}, {"váyanse", TrReVeteEtc}, {"váyase", TrReVeteEtc},
    {"y", TrReLetra}, {"yéndome", TrReVeteEtc}, {"yéndonos", TrReVeteEtc}, {"yéndoos", TrReVeteEtc},
    {"yéndose", TrReVeteEtc}, {"yéndote", TrReVeteEtc},
    {"ª", TrReAbrNum}, {"º", TrReAbrNum},
    {"ésa", TrReEsteEtc},
    {"ésas", TrReEsteEtc}, {"ése", TrReEsteEtc}, {"ésos", TrReEsteEtc}, {"ésta", TrReEsteEtc},
    {"éstas", TrReEsteEtc}, {"éste", TrReEsteEtc}, {"éstos", TrReEsteEtc}, {"íbamos", TrReIr2},
};
// FindWordRule searches by halves, so a row out of byte order could be missed without any sign;
// the check turns that into a compile error. Accented letters sort by their bytes: "cuál" comes
// after "cuyos", since the first byte of á is above y.
static_assert(IsRuleTable(kWordRules));

// Rules triggered by the beginning of the word (a compound written as one
// word), tried when no row of kWordRules holds the whole word.
constexpr WordRule kWordPrefixRules[] = {
    {"contencioso", TrReContenciosoAdministrativo},
};
static_assert(IsRuleTable(kWordPrefixRules));

// The first row whose word begins the key wins, so where two prefixes overlap their order in the
// table would decide. The bare word counts as its own beginning: "contencioso" matches as well as
// "contenciosoadministrativo", while "contenciosa" does not. The key must already be in small
// letters.
const WordRule* FindPrefixRule(std::string_view key) {
  for (const WordRule& row : kWordPrefixRules)
    if (key.starts_with(row.word)) return &row;
  return nullptr;
}

// The type held in the row's variant decides the call: a RuleFn finds the word by itself, a
// RuleFnPal is given it. The text passed is paldic(0), not the lowered key the row was found by.
bool Call(const WordRule& row) {
  if (const RuleFn* fn = std::get_if<RuleFn>(&row.rule)) return (*fn)();
  const std::string pal = zungl.paldic(0);  // a copy: the rule may refill the window
  return std::get<RuleFnPal>(row.rule)(pal);
}

// A fallback rule's answer; one that is not bound does not handle the word.
bool Try(const host::LateFn<bool()>& rule) { return rule.bound() && rule(); }

}  // namespace

// Looks at the letters of the ending alone, so a word that is no verb can reach the rules too, and
// they must answer NO for it. The answer is that of the one rule chosen: after a NO from
// TrReSelo2, TrReLo is not tried, although the word also ends in "lo".
bool TryAttachedLo() {
  const std::string& pal = zungl.paldic(0);
  // The word must be longer than the ending, so that something is left before the pronoun.
  // "dáselo" gives "selo" and goes to TrReSelo2; "hacerlo" gives "erlo" and then "lo", and goes to
  // TrReLo. "selo" alone is too short for the first test and falls to the second, and "lo" alone
  // passes neither.
  const std::string ending4 = pal.size() > 4 ? host::Right(pal, 4) : std::string();
  const std::string ending2 = pal.size() > 2 ? host::Right(pal, 2) : std::string();
  if (ending4 == "selo") return Try(late.TrReSelo2);
  if (ending2 == "lo") return Try(late.TrReLo);
  return NO;
}

namespace {

// A doubtful verb whose rule reads the words around it is written by the
// rule before its row is offered: the row knows the form alone (pegan:
// enganxen, the sense of computing), the rule the words after it (pegan a
// su hermano: peguen al seu germà).
bool DoubtfulVerb() {
  // Without a bound TrReVbDu the whole step is off, the reading by the verb rules included.
  if (!late.TrReVbDu.bound()) return NO;
  // IsDoubtfulVerb stands first so that a verb rule, which may write a translation, runs here for
  // doubtful verbs alone. If it answers NO the word still goes to TrReVbDu.
  if (IsDoubtfulVerb() && VerbRuleReading()) return SI;
  return late.TrReVbDu();
}

// The order is a priority: each step runs only after a NO from those before it, and the first SI
// ends the chain. A step put earlier takes words away from the later ones.
bool Fallbacks() {
  bool handled = NO;
  // The apostrophe is sought in paltext, while TryAttachedLo reads the ending from paldic. A word
  // with an apostrophe that TrReApoTop does not handle goes on through the other steps.
  if (zungl.paltext(0).find('\'') != std::string::npos) handled = Try(late.TrReApoTop);
  if (!handled) handled = TryAttachedLo();
  if (!handled) handled = Try(late.TrRePalDu);
  if (!handled) handled = DoubtfulVerb();
  return handled;
}

}  // namespace

// Follows three links: the word's form gives IdOri and Flexio, IdOri gives a target lemma with its
// IdMeta, and IdMeta with Flexio gives the target form. When one of the first two look-ups finds
// no row the function returns early, and the sets after it are not moved, so they may still stand
// on an earlier word. With by_options false the lemma row stays the one the seek found.
void PlaceOnTranslation(bool by_options) {
  zungen::RSet& roriflex = SharedRSet(zungl.roriflex, "roriflex");
  roriflex.Open(zungl.bd_oriflex_VeuOri);
  roriflex.Seek({zungl.paldic(0)});
  if (roriflex.noesta) return;
  zungen::RSet& rmetabas = SharedRSet(zungl.rmetabas, "rmetabas");
  rmetabas.Open(zungl.bd_metabas_IdOri);
  rmetabas.Seek({roriflex.f.At("IdOri")});
  if (rmetabas.noesta) return;
  // The selection may put another record set into zungl.rmetabas. It needs the set already
  // standing on a row of this IdOri, hence its place after the seek and the noesta test.
  if (by_options && late.TrSelecBas.bound()) zungl.rmetabas = late.TrSelecBas(zungl.rmetabas);
  zungen::RSet& rmetaflex = SharedRSet(zungl.rmetaflex, "rmetaflex");
  rmetaflex.Open(zungl.bd_metaflex_IdMetaFlex);
  // rmetabas is fetched again from zungl here, because the reference above may belong to the set
  // that TrSelecBas has just replaced. Whether the lemma has a form for this Flexio is not tested
  // here; the seek leaves that in rmetaflex.
  rmetaflex.Seek({SharedRSet(zungl.rmetabas, "rmetabas").f.At("IdMeta"), roriflex.f.At("Flexio")});
}

// Compares the whole word exactly, so the key must be in small letters and the table in byte
// order. The pointer returned points into the table's own storage and lives as long as that does.
const WordRule* FindWordRule(WordRuleTable table, std::string_view key) {
  const auto it = std::ranges::lower_bound(table, key, {}, &WordRule::word);
  // lower_bound gives the next row when the word is absent: "andar" would stop at "ante", and the
  // equality test makes that nullptr.
  return it != table.end() && it->word == key ? &*it : nullptr;
}

WordRuleTable WordRules() { return kWordRules; }

// Called by a rule before it answers SI. It has an effect on DispatchWordRule only then, since a
// NO returns before the flag is read.
void BackOnTranslatedWord() { back_on_translated_word = true; }

// Reads and clears in one step, so a mark is reported once. DispatchWordRule does not clear it: a
// mark left untaken would also make the next handled word skip its placing.
bool TakeBackOnTranslatedWord() { return std::exchange(back_on_translated_word, false); }

// Answers SI when a rule or a fallback handled the word, and NO with the record sets not placed by
// this function. The table is a parameter, but the prefix rows and the fallbacks are the same for
// every table.
bool DispatchWordRule(WordRuleTable table) {
  // The word in small letters is only sought in the tables: a word of usual
  // length is lowered into room on the stack, a longer one copied.
  std::array<char, 32> room;
  // Declared out here because key may be a view into it or into room; both must live until the
  // look-ups are done.
  std::string longer;
  const std::string_view text = zungl.paltext(0);
  // The size is counted in bytes, so in a multi-byte encoding an accented letter uses more than
  // one of the 32. A text of exactly 32 bytes still fits the stack room; one of 33 is lowered into
  // longer.
  const std::string_view key =
      text.size() <= room.size() ? host::LoweredShort(text, room) : std::string_view(longer = host::LCase(text));
  const WordRule* row = FindWordRule(table, key);
  // The whole word goes first, so an exact row always wins over a prefix.
  if (row == nullptr) row = FindPrefixRule(key);
  // Three outcomes: no row leads straight to the fallbacks; a row whose rule answers SI ends the
  // search; a rule's NO leads to the fallbacks only if the row has then_fallbacks set. "bolsa" is
  // marked so, and is still offered to them when its sentence gives no sense. For an unmarked row
  // the rule's NO is final.
  const bool handled = row != nullptr ? Call(*row) || (row->then_fallbacks && Fallbacks()) : Fallbacks();
  if (!handled) return NO;
  // The rule has moved back onto a word that already has its translation, so placing the sets,
  // reading the word again and listing it are all left out. The flag stays up for
  // TakeBackOnTranslatedWord.
  if (back_on_translated_word) return SI;
  PlaceOnTranslation(true);
  zungen::DamePalabra(0);
  // The text is asked for again instead of using the view taken at the start, because the rule and
  // DamePalabra may have refilled the window since.
  if (late.Tr3ALista.bound()) late.Tr3ALista(zungl.paltext(0));
  return SI;
}

}  // namespace zuntrad
