// The translation's language options end to end: the built program on the
// dictionaries imported from the open data (scripts/build-dictionaries.sh,
// which scripts/test.sh runs).  Skipped when they have not been built.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "utf8.h"

namespace {

namespace fs = std::filesystem;
using testing_host::U8;

// What `zun ARGS --data` the imported tables writes for `text` on its
// standard input; "" when zun failed.
std::string RunOn(const std::string& args, const std::string& text) {
  const fs::path input = fs::temp_directory_path() / ("zun_imported_" + std::to_string(::getpid()));
  std::ofstream(input, std::ios::binary) << text << '\n';
  const std::string command = "env -u ZUN_DATA '" ZUN_BINARY "' " + args + " --data '" ZUN_IMPORTED_DATA "' <'" +
                              input.string() + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  fs::remove(input);
  return out;
}

// The translation of `text` with `options`; "" when zun failed.
std::string Translate(const std::string& text, const std::string& options) {
  return RunOn("translate es-ca " + options, text);
}

bool Holds(const std::string& out, const std::vector<std::string>& words) {
  for (const std::string& w : words)
    if (out.find(w) == std::string::npos) return false;
  return true;
}

TEST(ImportedTablesTest, EachLanguageOptionChangesTheTranslationItIsWrittenFor) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text;
    std::string option;                                   // the value other than the default
    std::vector<std::string> standard, other;             // words of the two translations
  } kCases[] = {
      {U8(u8"El café y el inglés."), "--accents acute", {U8(u8"cafè"), U8(u8"l'anglès")},
       {U8(u8"café"), U8(u8"l'anglés")}},
      // a verb's form keeps its accent on both settings, though the
      // adjective tornès shares its letters
      {"Le dijo que volviera.", "--accents acute", {U8(u8"que tornés.")}, {U8(u8"que tornés.")}},
      // a verb written both ways: its infinitive, an enclitic after it or not
      {"Quiero conocerte y vencer.", "--accents acute", {U8(u8"conèixer-te i vèncer")},
       {U8(u8"conéixer-te i véncer")}},
      {"Debe aparecer.", "--variety valencian", {U8(u8"d'aparèixer")}, {U8(u8"d'aparéixer")}},
      // an ordinal a doubtful word's row writes with the grave accent
      {"Queda en el quinto puesto.", "--variety valencian", {U8(u8"cinquè")}, {U8(u8"cinqué")}},
      // and one the dictionary holds with è alone
      {U8(u8"Vive en el octavo piso y es el undécimo."), "--variety valencian", {U8(u8"vuitè pis"), U8(u8"l'onzè.")},
       {U8(u8"vuité pis"), U8(u8"l'onzé.")}},
      {"Estos textos.", "--demonstratives este", {"Aquests"}, {"Estos"}},
      // the neuter of the near degree, which Valencian keeps apart: the
      // demonstratives option alone leaves the central one
      {"Esto es importante.", "--variety valencian", {U8(u8"Això és")}, {U8(u8"Açò és")}},
      // ahí, the place near the listener, is allí, not ací, the speaker's
      {U8(u8"Ponlo ahí."), "--variety valencian", {U8(u8"Posa'l aquí.")}, {U8(u8"Posa'l allí.")}},
      {"Esto es importante.", "--demonstratives este", {U8(u8"Això és")}, {U8(u8"Això és")}},
      {"Estos textos.", "--plurals alternative", {"textos"}, {"texts"}},
      {"Han ofrecido ayuda.", "--participles second", {"ofert"}, {"oferit"}},
      // Valencian writes oferit unless the first participles are asked for
      {"Han ofrecido ayuda.", "--variety valencian", {"ofert"}, {"oferit"}},
      {"Han ofrecido ayuda.", "--variety valencian --participles first", {"ofert"}, {"ofert"}},
      // the inchoative present of a verb of a rarer model, as of servir (servix)
      {"Ella ofrece ayuda y ellos la ofrecen.", "--variety valencian", {"ofereix", "ofereixen"},
       {"oferix", "oferixen"}},
      // a participle after its noun, which spells a noun too (oferta)
      {"La ayuda ofrecida.", "--participles second", {"L'ajuda oferta."}, {"L'ajuda oferida."}},
      {"La ayuda ofrecida.", "--variety valencian", {"L'ajuda oferta."}, {"L'ajuda oferida."}},
      // a participle in -sts after its noun or a copula, which agrees with them
      {"Los textos vistos y compuestos.", "--variety valencian --plurals alternative",
       {"Els textos vists i compostos."}, {"Els texts vists i composts."}},
      {"Son vistos.", "--variety valencian --plurals alternative", {U8(u8"Són vists.")}, {U8(u8"Són vists.")}},
      {"Fin. la casa.", "--capitals yes", {"la casa"}, {"La casa"}},
      {"Vive en Orihuela y trabaja en Alicante.", "--place-names official", {"Oriola", "Alacant"},
       {"Orihuela", "Alicante"}},
      // the verb reading of a doubtful word, in the variety's forms
      {"No me importa lo que pase.", "--variety valencian", {"passi"}, {"passe"}},
      {"Escriba su nombre.", "--variety valencian", {"Escrigui"}, {"Escriga"}},
      // a proverb's verb, which the phrase leaves to the translation
      {"No hay mal que por bien no venga.", "--variety valencian", {"no vingui"}, {"no vinga"}},
      // the command of escoltar that calls the listener
      {"Oiga, por favor.", "--variety valencian", {"Escolti,"}, {"Escolte,"}},
      // a first person of the present the Valencian forms write otherwise
      {"Recibo muchas cartas.", "--variety valencian --level standard", {"Rebo"}, {"Rep"}},
      {"Levanto la mesa.", "--variety valencian --level standard", {"Aixeco"}, {"Aixeque"}},
      // and one a name spells too (Leo), which the doubtful word's row gives
      {U8(u8"Leo el periódico."), "--variety valencian", {"Llegeixo el"}, {"Llig el"}},
      // and the verb of a doubtful word after a weak pronoun, or after que
      {"Me visto.", "--variety valencian", {"Em vesteixo."}, {"Em vist."}},
      {"Es probable que tarde un poco.", "--variety valencian", {"que trigui"}, {"que trigue"}},
      {"Quiero que la levantes.", "--variety valencian --level standard", {"aixequis"}, {"aixeques"}},
      // and those of a verb that the Valencian dictionary lacks, in the
      // imperfect subjunctive too
      {"Salgo ahora.", "--variety valencian --level standard", {"Surto ara"}, {"Surt ara"}},
      {"Quiero que salgas.", "--variety valencian --level standard", {"que surtis"}, {"que surtes"}},
      {U8(u8"Quería que salieras."), "--variety valencian --level standard", {"que sortissis"}, {"que sortires"}},
      {U8(u8"Quería que la levantaras."), "--variety valencian --level standard", {"l'aixequessis"},
       {"l'aixecares"}},
      // the Valencian present subjunctive of eixir, merèixer, whose first
      // person plural the imperative takes too
      {"Quiero que salgamos.", "--variety valencian", {"que sortim"}, {"que isquem"}},
      {"Salgamos ya.", "--variety valencian", {"Sortim"}, {"Isquem"}},
      // ... and the second person that the noun sales spells too
      {U8(u8"Si sales, avísame. ¿Sales hoy?"), "--variety valencian", {"Si surts,", "Surts avui?"},
       {"Si ixes,", "Ixes hui?"}},
      {"Quiero que merezcamos el premio.", "--variety valencian", {"que mereixem"}, {"que meresquem"}},
      // omplir: the subjunctive in -a and the indicative's -es, -en
      {"No llene el tambor.", "--variety valencian", {"No ompli el"}, {"No ompla el"}},
      {U8(u8"Quiero que lo llenéis y que llenemos el otro."), "--variety valencian", {"l'ompliu i que omplim"},
       {"l'ompliu i que omplim"}},
      {U8(u8"Tú lo llenas y ellos llenan el otro."), "--variety valencian", {"omples i ells omplen"},
       {"omples i ells omplen"}},
      // and obrir's indicative, its subjunctive kept (òbriga)
      {U8(u8"Tú abres la puerta y ellos abren la ventana."), "--variety valencian", {"obres la porta i ells obren"},
       {"obres la porta i ells obren"}},
      {"Quiero que la abras.", "--variety valencian", {"que l'obris."}, {U8(u8"que l'òbrigues.")}},
      // the present of vosotros of a verb in -car or -gar, as the command
      {U8(u8"Tocáis el piano y pagáis la cuenta."), "--variety valencian", {"Toqueu el piano i pagueu el compte."},
       {"Toqueu el piano i pagueu el compte."}},
      // the simple past of a word that is a noun too (vino: va venir)
      {"El tren no vino.", "--past simple", {"no va venir."}, {U8(u8"no vingué.")}},
      {"Ella vino ayer.", "--variety valencian --past simple", {"va venir ahir."}, {U8(u8"vingué ahir.")}},
      // the verb a set phrase opens with (echo de menos: trobo a faltar)
      {"Te echo de menos.", "--variety valencian", {"Et trobo a faltar."}, {"Et trobe a faltar."}},
      {U8(u8"Quería que me echara de menos."), "--variety valencian", {U8(u8"trobés a faltar")},
       {"trobara a faltar"}},
      // and one with pronouns written against it, in both languages
      {"Dese prisa, por favor.", "--variety valencian", {"Afanyi's,"}, {"Afanye's,"}},
      {"Dense una vuelta.", "--variety valencian", {"Facin un volt."}, {"Facen un volt."}},
      {"Dese una vuelta.", "--variety valencian", {"Faci un volt."}, {U8(u8"Faça un volt.")}},
      // and one that opens with weak pronouns, after them
      {U8(u8"Espero que no se lo tomen a mal."), "--variety valencian", {"s'ho prenguin malament."},
       {"s'ho prenguen malament."}},
      {U8(u8"Mañana lo llamo por teléfono."), "--variety valencian", {U8(u8"li truco per telèfon.")},
       {U8(u8"li truque per telèfon.")}},
      // the Valencian noun of a doubtful word, as the dictionary's of the noun
      {U8(u8"Esta tarde vendré."), "--variety valencian", {"Aquesta tarda"}, {U8(u8"vesprada vindré.")}},
      {"Las tardes son largas.", "--variety valencian", {"Les tardes"}, {"Les vesprades"}},
      // and in a set phrase's translation with the words that agree with it
      {"Saca la basura.", "--variety valencian", {"Treu les escombraries."}, {"Trau el fem."}},
      {"Esa basura es tuya.", "--variety valencian", {"Aquestes escombraries"}, {"Eixe fem"}},
      // parecer, the Valencian paréixer at the standard level, whose forms
      // its Valencian infinitive's lemma gives
      {"Parece que llueve.", "--variety valencian --level standard", {"Sembla que plou."}, {"Pareix que plou."}},
      // a first person joined to one the variety spells as its subjunctive
      {U8(u8"Me levanto y desayuno un café."), "--variety valencian", {"M'aixeco i esmorzo"},
       {"M'alce i esmorze"}},
      // per before the infinitive a phrase's pattern asks for says what it is for
      {"Dame algo de beber.", "--variety valencian", {"alguna cosa per beure."}, {"alguna cosa per a beure."}},
      // and the verb of a clause inside a phrase's translation
      {"Intentamos hacerlo lo mejor posible.", "--variety valencian", {U8(u8"tan bé com sigui possible")},
       {U8(u8"tan bé com siga possible")}},
      {"Cuando sea mayor, quiero ser piloto.", "--variety valencian", {"Quan sigui gran,"}, {"Quan siga gran,"}},
      {"Sea como fuere, iremos.", "--variety valencian", {"Sigui com sigui,"}, {"Siga com siga,"}},
      // and its feminine possessive, after a verb too
      {U8(u8"Esperaré hasta su vuelta."), "--variety valencian", {"fins a la seva tornada"},
       {"fins a la seua tornada"}},
      // but not a noun that spells a verb form (casco, of cascar) before
      // a phrase that opens with another (barri, of barrar)
      {U8(u8"Pasé por el casco antiguo."), "--variety valencian", {"pel barri antic"}, {"pel barri antic"}},
      // nor where the words before have barri read as the command of the
      // third person (barri: barre)
      {"El barrio. Paseo por el casco antiguo.", "--variety valencian", {"pel barri antic"}, {"pel barri antic"}},
      // and the phrase a noun after en and an article opens, which the
      // noun translated alone would break up (casc antic, quart de bany)
      {"Vivo en el casco antiguo.", "--variety valencian", {"el barri antic."}, {"el barri antic."}},
      {U8(u8"Está en el cuarto de baño."), "--variety valencian", {"el bany."}, {"el bany."}},
      // but a place that opens one still takes a
      {U8(u8"Una reunión en el salón de actos."), "--variety valencian", {U8(u8"al saló d'actes.")},
       {U8(u8"al saló d'actes.")}},
      // and so does one after an ordinal, which is read as a noun too
      {"Vivo en el cuarto piso.", "--variety valencian", {"al quart pis."}, {"al quart pis."}},
      {U8(u8"Está en la segunda planta."), "--variety valencian", {U8(u8"És a la segona planta.")},
       {U8(u8"És a la segona planta.")}},
      // a possessive the agreement puts in the feminine, where the Catalan
      // noun's gender is not the Spanish one's
      {"Su pedido ha llegado.", "--variety valencian", {"La seva comanda"}, {"La seua comanda"}},
      {"Tus pedidos.", "--variety valencian", {"Les teves comandes"}, {"Les teues comandes"}},
      // and so where more text follows
      {"Ha llegado su pedido. Gracias.", "--variety valencian", {"Ha arribat la seva comanda."},
       {"Ha arribat la seua comanda."}},
      {"Este pedido es suyo.", "--variety valencian", {U8(u8"és seva")}, {U8(u8"és seua")}},
      // and one it puts in the masculine, from the feminine the first pass
      // wrote
      {"Entre en su cuenta.", "--variety valencian", {"al seu compte"}, {"al seu compte"}},
      {"Consulte tu cuenta y tu pedido.", "--variety valencian", {"el teu compte i la teva comanda"},
       {"el teu compte i la teua comanda"}},
      // and one that stands for its noun, which no agreement rewrites
      {"Es tuya.", "--variety valencian", {U8(u8"És teva.")}, {U8(u8"És teua.")}},
      {U8(u8"La mía es grande."), "--variety valencian", {U8(u8"La meva és gran.")}, {U8(u8"La meua és gran.")}},
      {"Mis casas y las suyas.", "--variety valencian", {"i les seves."}, {"i les seues."}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.option);
    const std::string standard = Translate(c.text, "");
    const std::string other = Translate(c.text, c.option);
    EXPECT_TRUE(Holds(standard, c.standard)) << standard;
    EXPECT_TRUE(Holds(other, c.other)) << other;
  }
  // The second pass's adverbs in -ment, on every setting.
  EXPECT_TRUE(Holds(Translate(U8(u8"Lo hizo rápida y fácilmente."), ""),
                    {U8(u8"ràpidament i fàcilment")}));
}

// A set phrase that opens with a demonstrative (esta mañana: aquest matí)
// writes it in the series the option and the variety choose and in the
// degree of the Spanish word, as a demonstrative translated alone is
// written, where the phrase kept aquest beside an esta tarda.
TEST(ImportedTablesTest, TheDemonstrativeOfASetPhraseTakesTheOptionsSeries) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, options, want;
  } kCases[] = {
      {U8(u8"Esta mañana y esta tarde."), "", U8(u8"Aquest matí i aquesta tarda.\n")},
      {U8(u8"Esta mañana y esta tarde."), "--demonstratives este", U8(u8"Este matí i esta tarda.\n")},
      {U8(u8"Esta mañana y esta tarde."), "--variety valencian --demonstratives este",
       U8(u8"Este matí i esta vesprada.\n")},
      {U8(u8"ESTA MAÑANA LLUEVE."), "--demonstratives este", U8(u8"ESTE MATÍ PLOU.\n")},
      // ese: the Valencian eixe, the literary aqueix; the central variety
      // has two degrees, and an ese before a time away from the present is
      // its far one, aquell, whatever the series
      {U8(u8"Llegó esa mañana."), "--variety valencian --demonstratives este", U8(u8"Va arribar eixe matí.\n")},
      {U8(u8"Llegó esa mañana."), "--variety valencian", U8(u8"Va arribar eixe matí.\n")},  // the variety's series
      {U8(u8"Llegó esa mañana."), "--variety valencian --demonstratives aquest", U8(u8"Va arribar aqueix matí.\n")},
      {U8(u8"Llegó esa mañana."), "--demonstratives este", U8(u8"Va arribar aquell matí.\n")},
      {U8(u8"Llegó esa mañana."), "", U8(u8"Va arribar aquell matí.\n")},
      {U8(u8"Ese día llovió."), "", "Aquell dia va ploure.\n"},  // no set phrase
      {U8(u8"En esa época vivíamos en Madrid."), "", U8(u8"En aquella època vivíem a Madrid.\n")},
      // mateix between the demonstrative and tarde makes it the noun
      {U8(u8"Llegó esa misma tarde."), "--variety valencian --demonstratives este",
       U8(u8"Va arribar eixa mateixa vesprada.\n")},
      {U8(u8"Llegó esa misma tarde."), "", U8(u8"Va arribar aquella mateixa tarda.\n")},
      // the phrase's own gender and number (esta tipografía: aquest tipus de
      // lletra; este dinero: aquests diners)
      {U8(u8"Esta tipografía."), "--demonstratives este", "Este tipus de lletra.\n"},
      {"Con este dinero.", "--variety valencian --demonstratives este", "Amb estos diners.\n"},
      // aquel has no other form
      {U8(u8"Aquella mañana llovió."), "--variety valencian --demonstratives este",
       U8(u8"Aquell matí va ploure.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.options);
    EXPECT_EQ(c.want, Translate(c.text, c.options));
  }
}

// With --demonstratives este the Spanish os is vos before the verb and
// after it, in every group, where only the rules of ir and caer wrote it
// (Vos n'aneu a casa beside Us estime); without the option it is us.
TEST(ImportedTablesTest, TheDemonstrativesOptionWritesVosForOs) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, valencian, central;  // with the option in Valencian; in the central variety, without it
  } kCases[] = {
      {"Os quiero mucho.", "Vos estime molt.\n", "Us estimo molt.\n"},
      {U8(u8"Os lo diré."), U8(u8"Vos ho diré.\n"), U8(u8"Us ho diré.\n")},
      {"No os entiendo.", "No vos entenc.\n", "No us entenc.\n"},
      {"Os vais a casa.", "Vos n'aneu a casa.\n", "Us n'aneu a casa.\n"},
      {"OS QUIERO.", "VOS ESTIME.\n", "US ESTIMO.\n"},
      // no hi of seeing after vos
      {"Os he visto.", "Vos he vist.\n", "Us he vist.\n"},
      // the en of a quantity joins vos as it joins us
      {U8(u8"Os he traído dos."), "Vos n'he portat dos.\n", "Us n'he portat dos.\n"},
      // after the verb, after a vowel too
      {"Quiero veros.", "Vull veure-vos.\n", "Vull veure-us.\n"},
      {U8(u8"Está esperándoos."), U8(u8"Està esperant-vos.\n"), U8(u8"Està esperant-vos.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.valencian, Translate(c.text, "--variety valencian --demonstratives este"));
    EXPECT_EQ(c.central, Translate(c.text, ""));
  }
}

// The command sal and the phrase salir a relucir take eixir where the
// dictionary takes it, in the Valencian variety at its dialectal level,
// and sortir at the other levels, beside the sortir the dictionary writes
// for the rest of the text (Ix d'aquí. No surtis. was written at the
// standard level), in the variety's forms (No surtes).
TEST(ImportedTablesTest, TheRulesOfSalirTakeEixirWhereTheDictionaryDoes) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string options, want;
  } kCases[] = {
      {"--variety valencian", U8(u8"Ix d'ací. No isques. Ix a col·lació.\n")},
      {"--variety valencian --level standard", U8(u8"Surt d'aquí. No surtes. Surt a col·lació.\n")},
      {"--variety balearic", U8(u8"Surt d'aquí. No surtis. Surt a col·lació.\n")},
      {"", U8(u8"Surt d'aquí. No surtis. Surt a col·lació.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.options);
    EXPECT_EQ(c.want, Translate(U8(u8"Sal de aquí. No salgas. Sale a relucir."), c.options));
  }
}

// A set phrase's translation takes the second rendering --second-rendering
// asks for a Spanish word of the phrase, as that word translated alone does
// (hoy en día: hui dia beside hui), and keeps the first one without it; in
// the Valencian variety, at the level of its own words, the variety's word
// for a Spanish one (pronto, antes: prompte; trabajo: faena).
TEST(ImportedTablesTest, ASetPhraseTakesTheSecondRenderingAskedFor) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, options, want;
  } kCases[] = {
      {U8(u8"Hoy en día."), "--second-rendering hoy", "Hui dia.\n"},
      {U8(u8"Hoy en día."), "", "Avui dia.\n"},
      // and so from today on, with no apostrophe before the hui of the variety
      {"De hoy en adelante, todo cambia.", "", "D'avui endavant, tot canvia.\n"},
      {"De hoy en adelante, todo cambia.", "--variety valencian", "De hui endavant, tot canvia.\n"},
      {"No tiene nada que ver.", "--variety valencian --second-rendering ver", U8(u8"No té res a vore.\n")},
      {"No tiene nada que ver.", "--variety valencian", U8(u8"No té res a veure.\n")},
      {U8(u8"Así que vino."), U8(u8"--second-rendering así"), "Aixina que va venir.\n"},
      // another word's option changes nothing
      {U8(u8"Hoy en día."), "--second-rendering ver", "Avui dia.\n"},
      {U8(u8"Hazlo lo antes posible."), "--variety valencian", U8(u8"Fes-ho al més prompte possible.\n")},
      {U8(u8"Cuanto antes mejor."), "--variety valencian", U8(u8"Com més prompte millor.\n")},
      {U8(u8"Tan pronto como llegue."), "--variety valencian", U8(u8"Tan prompte com arribe.\n")},
      {"Por la tarde sale el sol.", "--variety valencian", "A la vesprada ix el sol.\n"},
      {"Por las tardes estudia.", "--variety valencian", "A la vesprada estudia.\n"},
      {"Buenas tardes.", "--variety valencian", "Bona vesprada.\n"},  // the plural rendered in the singular
      {"Busco trabajo.", "--variety valencian", "Busque faena.\n"},
      {"Tengo mucho trabajo en el trabajo.", "--variety valencian", "Tinc molta faena a la faena.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.options);
    EXPECT_EQ(c.want, Translate(c.text, c.options));
  }
}

// The word rules and verb rules on the imported dictionaries: the words of
// each translation that the rules write.  "hay" is known through the import,
// as a form of haber; the "hi" of "hi ha" is the third pass's.
TEST(ImportedTablesTest, WordAndVerbRulesTranslateTheirIdioms) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text;
    std::vector<std::string> words;
  } kCases[] = {
      {"Tenemos que salir antes de las nueve.", {"Hem de sortir abans de les nou.\n"}},
      // the infinitive tener before que and an infinitive is haver de too,
      // after a modal, a preposition or a verb; tener que ver is tenir a
      // veure; tener before a noun stays tenir
      {"Puede tener que volver a leerlo.", {"Pot haver de tornar a llegir-lo.\n"}},
      // rogar before a subjunctive with no que, as formal Spanish writes it,
      // takes que in Catalan
      {"Rogamos disculpen las molestias.", {U8(u8"Preguem que disculpin les molèsties.\n")}},
      {"Le rogamos nos disculpe.", {"Li preguem que ens disculpi.\n"}},
      {U8(u8"Podría tener que pagar una multa."), {"Podria haver de pagar una multa.\n"}},
      {"Sin tener que salir de casa.", {"Sense haver de sortir de casa.\n"}},
      {"Para no tener que repetirlo.", {"Per no haver de repetir-ho.\n"}},
      {"Tener que salir es aburrido.", {"Haver de sortir"}},
      {"Puede tener que ver con el tiempo.", {"Pot tenir a veure amb el temps.\n"}},
      // alcanzar before a figure or a level reached is assolir
      {U8(u8"Las temperaturas alcanzarán los 40 grados."), {"Les temperatures assoliran els 40 graus.\n"}},
      {U8(u8"El agua alcanzó un metro de altura."), {"L'aigua va assolir un metre d'altura.\n"}},
      {"Ha alcanzado casi los 2.000 euros.", {U8(u8"Ha assolit gairebé els 2.000 euros.\n")}},
      {"No quiero tener problemas.", {"No vull tenir problemes.\n"}},
      // tener with how much care before cuidado is anar amb and the amount
      // before compte; the "de" of haver de elides before anar
      {"Deben tener mucho cuidado.", {"Han d'anar amb molt de compte.\n"}},
      {U8(u8"Ten más cuidado al cruzar."), {U8(u8"Vés amb més compte en creuar.\n")}},
      // the courteous command with se of what a label says of its product is
      // the infinitive, but before the command's own object
      {U8(u8"Agítese antes de usar."), {U8(u8"Agitar abans d'usar.\n")}},
      {U8(u8"Manténgase fuera del alcance de los niños."), {U8(u8"Mantenir fora de l'abast dels nens.\n")}},
      {U8(u8"Consérvese en un lugar fresco y seco."), {"Conservar en un lloc fresc i sec.\n"}},
      {U8(u8"Sírvase frío."), {"Servir fred.\n"}},
      // but before an infinitive it is the formal request of a notice
      {U8(u8"Sírvase indicar su nombre."), {U8(u8"Tingui la bondat d'indicar el seu nom.\n")}},
      {U8(u8"Sírvanse cerrar la puerta."), {"Tinguin la bondat de tancar la porta.\n"}},
      // the gerund too, with no existential hi
      {"Teniendo que salir tan pronto, no desayuno.", {"Havent de sortir tan aviat, no esmorzo.\n"}},
      // debe opening a sentence before de and an infinitive is the verb, no
      // noun heading a label (el debe, the debit).
      {"Debe de ser tarde.", {"Deu ser tard.\n"}},
      // and before tener que ver con, a relation guessed at
      {"Debe tener que ver con el tiempo.", {"Deu tenir a veure amb el temps.\n"}},
      // vino of the simple past opening a sentence before de tells what
      // happened; the line of a label ends no sentence, and keeps the noun.
      {"Vino de Ecuador.", {"Va venir de l'Equador.\n"}},
      {"Vino de Rioja", {"Vi de Rioja\n"}},
      {"El vino de Ecuador es bueno.", {U8(u8"El vi de l'Equador és bo.\n")}},
      // a feminine noun opening its sentence before an adjective of its
      // gender and number, or of both genders before a colon or at the end
      // of a label, heads the label; a verb takes an adverb
      {"Oferta limitada.", {"Oferta limitada.\n"}},
      {"Oferta especial: dos por uno.", {"Oferta especial: dos per un.\n"}},
      {"Ofertas especiales", {"Ofertes especials\n"}},
      {"Copia completa.", {U8(u8"Còpia completa.\n")}},
      {"Habla fuerte.", {"Parla fort.\n"}},
      // cuenta opening its sentence before a count from one number to
      // another is the command; after a determiner the account
      {"Cuenta del uno al diez.", {"Compta de l'u al deu.\n"}},
      {"La cuenta del uno al diez.", {"El compte de l'u al deu.\n"}},
      {"Su cuenta de 1 a 20.", {"El seu compte d'1 a 20.\n"}},
      // debe before an infinitive is the verb, also after a word that reads
      // as a verb (configure, a command's name) or a noun.
      {U8(u8"Como configure debe ejecutarse aquí."), {"configuri ha d'executar-se"}},
      {"El primer operando debe ser positivo.", {"El primer operand ha de ser positiu.\n"}},
      {U8(u8"No sé qué colores usar."), {"quins colors usar"}},
      // pues: doncs but where it gives a cause after a pause.
      {U8(u8"El fichero es, pues, nuevo."), {U8(u8"és, doncs, nou")}},
      {U8(u8"No lo uses, pues no funciona."), {U8(u8"perquè no funciona")}},
      {U8(u8"Pues no lo sé."), {U8(u8"Doncs no ho sé.")}},
      // bien before a relative adverb (a conjunction) is the adverb bé.
      {U8(u8"Funciona bien cuando hay red."), {U8(u8"Funciona bé quan")}},
      {U8(u8"Se ve bien donde está."), {U8(u8"bé on")}},
      {U8(u8"Está bien hecho."), {U8(u8"ben fet")}},
      // an adverb of time, place or focus after it is no word bien modifies:
      // bé; one of degree is (ben d'hora, ben lluny)
      {U8(u8"Se ve muy bien incluso a pleno sol."), {U8(u8"molt bé fins i tot")}},
      {U8(u8"Funciona bien también con pilas."), {U8(u8"Funciona bé també")}},
      {"Lo hizo bien ayer.", {U8(u8"Ho va fer bé ahir.")}},
      {U8(u8"Está bien aquí."), {U8(u8"Està bé aquí.")}},
      {U8(u8"Riéguelas bien después."), {U8(u8"Regui-les bé després.")}},
      {"Lo hizo bien antes.", {U8(u8"Ho va fer bé abans.")}},
      {U8(u8"Llegó bien después de las diez."), {U8(u8"ben després de les deu.")}},
      {"Agite bien antes de usar.", {U8(u8"Agiti bé abans d'usar.")}},  // before a deed: the manner
      {U8(u8"Mézclalo bien antes de servir."), {U8(u8"bé abans de servir.")}},
      {U8(u8"Llegó bien temprano."), {"ben d'hora."}},
      {U8(u8"Está bien lejos."), {"ben lluny."}},
      {"Hay dos coches en el garaje.", {"a dos cotxes "}},
      {"Hay sitio. No hay coches.", {"No hi ha cotxes."}},  // a second hay in the text
      {"Hay agua y hay sitio.", {"i hi ha lloc."}},         // and in the same sentence
      {U8(u8"Nunca hemos comido allí."), {"Mai hem "}},
      {"No la he visto desde el lunes.", {"No l'he "}},
      {"Su casa es grande.", {"La seva casa"}},
      {"No tengo muchos amigos.", {"No tinc gaires amics."}},
      // the no of one clause does not reach into a clause of cause after it
      {U8(u8"No me atreví porque el agua estaba muy fría."), {U8(u8"perquè l'aigua estava molt freda.")}},
      // nor past the end of a clause of que it negates, where the verb of
      // the clause around it follows; into a clause of que after its verb it
      // does reach
      {U8(u8"Lo único que no me gusta es que hace mucho ruido."), {U8(u8"és que fa molt soroll.")}},
      {U8(u8"La casa que no compramos tenía mucho espacio."), {"tenia molt espai."}},
      {U8(u8"El chico que no vino es muy alto."), {U8(u8"va venir és molt alt.")}},
      {"Espero que no haga mucho ruido.", {"no faci gaire soroll."}},
      {"No creo que tenga mucho tiempo.", {"tingui gaire temps."}},
      {U8(u8"¿Qué hora es?"), {"Quina hora"}},
      // a noun that spells a verb before más or tan and an adjective: an
      // exclamation without its opening mark
      {U8(u8"Qué casa más bonita."), {"Quina casa"}},
      // a noun that seldom is the verb it spells, after a qué opening a
      // sentence that asks nothing
      {U8(u8"Qué pena."), {"Quina pena."}},
      {U8(u8"Qué pena que no vengas."), {"Quina pena que"}},
      {U8(u8"—Qué lío —dijo."), {"Quin embolic"}},
      {U8(u8"Qué pasa."), {U8(u8"Què passa.")}},
      // quin takes the gender of the Catalan noun
      {U8(u8"¡Qué miedo!"), {"Quina por!"}},
      {U8(u8"¿Qué señal?"), {"Quin senyal?"}},
      // a present subjunctive is no verb of the question: the noun it spells
      {U8(u8"¿Qué señales?"), {"Quins senyals?"}},
      // a short adjective stands only before its noun (buen vino: bon vi)
      {U8(u8"¿Qué buen vino es?"), {U8(u8"Quin bon vi és?")}},
      // mañana after a determiner that no adverb follows is the morning
      {U8(u8"Pásate por el local cualquier mañana."), {U8(u8"qualsevol matí.")}},
      {U8(u8"Alguna mañana iré."), {U8(u8"Algun matí aniré.")}},
      // and after a feminine adjective, which no adverb takes
      {U8(u8"Que tengas buena mañana."), {U8(u8"Que tinguis bon matí.")}},
      {U8(u8"Hace mala mañana."), {U8(u8"Fa mal matí.")}},
      {U8(u8"Dime qué miedo tienes."), {"quina por tens."}},
      {U8(u8"¿Qué haces tan tarde?"), {U8(u8"Què fas")}},
      // qué grades an adverb or a word that is noun and adjective in an
      // exclamation, also one closed by a full stop
      {U8(u8"¡Qué bien!"), {U8(u8"Que bé!")}},
      {U8(u8"Qué raro."), {"Que estrany."}},
      // a word that is noun, adjective and verb form after the que of an
      // exclamation is graded, no verb of a clause; before hacer it is the
      // noun of the weather
      {U8(u8"¡Qué frío!"), {"Que fred!"}},
      {U8(u8"¡Qué fría está!"), {U8(u8"Que freda està!")}},
      {U8(u8"¡Qué frío hace!"), {"Quin fred fa!"}},
      // an adjective that agrees with the noun after it: qué asks about the
      // noun, or exclaims at it; with none after it qué grades it
      {U8(u8"¡Qué mala suerte!"), {"Quina mala sort!"}},
      {U8(u8"Qué buena idea."), {"Quina bona idea."}},
      {U8(u8"¡Qué bonita señal!"), {"Quin bonic senyal!"}},
      {U8(u8"¡Qué claro habla!"), {"Que clar parla!"}},
      {U8(u8"¡Qué bonito es!"), {U8(u8"Que bonic és!")}},
      {U8(u8"¡Qué más da!"), {U8(u8"Què més")}},
      // a noun that is a participle too, closing the exclamation or graded
      // after it, is the noun exclaimed at
      {U8(u8"¡Qué sorpresa!"), {"Quina sorpresa!"}},
      {U8(u8"¡Qué vista tan bonita!"), {"Quina vista tan bonica!"}},
      {U8(u8"¡Qué cansada estoy!"), {"Que cansada estic!"}},
      {U8(u8"¡Qué cansado estoy!"), {"Que cansat estic!"}},  // no word of the bilingual dictionary
      // an adverb that is a noun too, graded after it, is the noun exclaimed at
      {U8(u8"¡Qué tarde tan bonita!"), {"Quina tarda tan bonica!"}},
      {U8(u8"¡Qué tarde más larga!"), {U8(u8"Quina tarda més llarga!")}},
      {"Le dio un abrazo.", {U8(u8"Li va fer una abraçada.")}},
      // with its pronoun attached the form of dar is the command
      {"Dale un abrazo.", {U8(u8"Fes-li una abraçada.")}},
      {"Dale un beso a la abuela.", {U8(u8"Fes-li un petó a l'àvia.")}},
      {"Dame un beso.", {U8(u8"Fes-me un petó.")}},
      // and an adjective after the idiom's noun agrees with it
      {U8(u8"Dame un abrazo cariñoso."), {U8(u8"Fes-me una abraçada afectuosa.")}},
      {"Dale un abrazo muy fuerte a tu madre.", {U8(u8"Fes-li una abraçada molt forta a la teva mare.")}},
      // the noun after its article keeps the a of the person given to, though
      // it spells a verb whose object is a person; the verb drops it
      {"Le dio un abrazo a su hijo.", {U8(u8"Li va fer una abraçada al seu fill.")}},
      {"La madre abraza a su hijo.", {U8(u8"La mare abraça el seu fill.")}},
      {"Dio un grito.", {"Va fer un crit."}},
      // darse la vuelta, turning round, is girar-se
      {"Se dio la vuelta y se fue.", {"Es va girar i"}},
      {U8(u8"Se dieron la vuelta al oír el ruido."), {"Es van girar en sentir el soroll."}},
      {U8(u8"Dándose la vuelta, sonrió."), {"Girant-se, va somriure."}},
      // and so is the command date, which spells datar too
      {"Date la vuelta.", {"Gira't."}},
      {"Me da asco.", {U8(u8"Em fa fàstic.")}},
      {U8(u8"Eso me da mucho pánico."), {U8(u8"Això em fa molt pànic.")}},
      // acordarse in a compound tense, its pronoun elided onto haver
      {U8(u8"¿Te has acordado de comprar pan?"), {"T'has recordat de comprar pa?"}},
      {"Se ha acordado de todo.", {"S'ha recordat de tot."}},
      {"Se ha acordado la fecha.", {"S'ha acordat la data."}},
      {"Hemos acordado el precio.", {"Hem acordat el preu."}},
      {"Da asco.", {U8(u8"Fa fàstic.")}},  // the present, no command
      // a quantifier between takes the Catalan noun's gender
      {"Nos dio mucha pena.", {"Ens va fer molta pena."}},
      {"Me da mucho miedo.", {"Em fa molta por."}},
      {"Me dio mucha risa.", {"Em va fer molt riure."}},
      {"Me dio mucho dinero.", {"Em va donar molts diners."}},
      // a pronoun written onto the command: the command's own form
      {"Dame un abrazo.", {U8(u8"Fes-me una abraçada.")}},
      // querer of a person loved: estimar; of a thing or before an
      // infinitive: voler
      {"Te quiero.", {"T'estimo."}},
      {U8(u8"¿Me quieres?"), {"M'estimes?"}},
      {"Os quiero mucho.", {"Us estimo molt."}},
      {"Quiero a mi madre.", {"Estimo la meva mare."}},
      {"Quiero mucho a mi madre.", {"Estimo molt la meva mare."}},  // how much between
      {"Quiere a todo el mundo.", {"Estima tothom."}},
      {"Quiero mucho pan.", {"Vull molt pa."}},
      // odio where no article makes it the noun is odiar
      {"Odio a los mosquitos.", {"Odio els mosquits."}},
      {"El odio no sirve de nada.", {"L'odi"}},
      // so are recuerdo and deseo: recordar and desitjar
      {U8(u8"Recuerdo que llovía."), {"Recordo que plovia."}},
      {"Deseo ver el mar.", {"Desitjo veure el mar."}},
      {"Un recuerdo de la infancia.", {U8(u8"Un record de la infància.")}},
      {"El deseo de volver.", {"El desig de tornar."}},
      {"Te quiero decir algo.", {"Et vull dir"}},
      {U8(u8"Te quiero aquí."), {U8(u8"Et vull aquí.")}},
      {U8(u8"Quiero un café."), {U8(u8"Vull un cafè.")}},
      // alguien, nadie after a verb whose object is a person take no a
      {"Busco a alguien que sepa hablar.", {U8(u8"Busco algú que")}},
      {"No veo a nadie.", {U8(u8"No veig ningú.")}},
      // nor quien, quienes, whoever it is
      {U8(u8"Expulsarán a quien no pague."), {"Expulsaran qui no pagui."}},
      {"Hay que ayudar a quienes lo necesitan.", {"Cal ajudar els qui ho necessiten."}},
      {"Dio un paseo.", {"Va fer una passejada."}},  // a set phrase before the rule
      {"Quiero bajar la persiana.", {"abaixar la persiana"}},
      {"El paro ha bajado este trimestre.", {"L'atur ha baixat aquest trimestre."}},  // a span of time is no object
      // how far it went down is no object either; what is lowered is
      {"El paro ha bajado un dos por ciento.", {"L'atur ha baixat un dos per cent."}},
      {U8(u8"La temperatura bajó tres grados."), {"La temperatura va baixar tres graus."}},
      {U8(u8"Lo bajó dos grados."), {"El va abaixar dos graus."}},
      // a level or an amount after the verb goes down, or is lowered: baixar
      {"Han bajado los precios de la fruta.", {"Han baixat els preus de la fruita."}},
      {U8(u8"Mañana se espera que bajen las temperaturas."), {U8(u8"Demà s'espera que baixin les temperatures.")}},
      {"Cuando baje el agua, podremos pasar.", {"Quan baixi l'aigua, podrem passar."}},
      {"Bajamos las escaleras.", {"Baixem les escales."}},
      // an article and a noun that spells a verb too are no pronoun and verb
      {U8(u8"Por las tardes bajamos al río."), {U8(u8"A la tarda baixem al riu.")}},
      {"Tengo que bajar la basura.", {"He de baixar les escombraries."}},  // taking it down
      {U8(u8"Bajó las maletas del tren."), {"Va baixar les maletes del tren."}},  // and what one carries
      // desatar of what breaks out: desfermar
      {U8(u8"Aquel penalti desató la furia del público."), {U8(u8"va desfermar la fúria del públic.")}},
      {U8(u8"Anoche se desató una tormenta."), {U8(u8"es va desfermar una tempesta.")}},
      // getting off oneself: baixar alone, the verb's own reflexive gone,
      // unless an object follows
      {U8(u8"Bájate del coche."), {"Baixa del cotxe."}},
      {U8(u8"Se bajó del autobús."), {U8(u8"Va baixar de l'autobús.")}},
      {"Le dijo que se bajara enseguida.", {U8(u8"Li va dir que baixés de seguida.")}},
      {"Quiero que se baje ya.", {U8(u8"Vull que baixi ja.")}},
      {"Se bajaba del coche.", {"Baixava del cotxe."}},  // bajaba, also the first person's
      // baja, bajas and bajo, also a noun, an adjective and a preposition,
      // before what one gets off; se baja de la web is what is taken down
      {"Se baja del coche.", {"Baixa del cotxe."}},
      {"Me bajo de la moto.", {"Baixo de la moto."}},
      {U8(u8"Te bajas del tren."), {"Baixes del tren."}},
      {"Se baja de la web.", {"Es baixa del web."}},
      {"Le dijo que se bajara la persiana.", {U8(u8"que s'abaixés la persiana.")}},
      {"Tienes que bajarte del coche.", {"Has de baixar del cotxe."}},
      {U8(u8"Se bajó los pantalones."), {"Es va abaixar els pantalons."}},
      {U8(u8"Bájame de aquí."), {U8(u8"Abaixa'm d'aquí.")}},  // me of a command: no reflexive
      // a thing taken from the net, or the net it is taken from, is baixar,
      // the se of the passive or of whom it is for kept
      {U8(u8"El archivo se bajó de internet."), {"El fitxer es va baixar d'internet."}},
      {U8(u8"Me bajo la aplicación."), {U8(u8"Em baixo l'aplicació.")}},
      {U8(u8"Bajé el archivo."), {"Vaig baixar el fitxer."}},
      // so getting on or up oneself before a or al: pujar alone; se, also
      // the passive of uploading, stays
      {U8(u8"Me subí al autobús."), {U8(u8"Vaig pujar a l'autobús.")}},
      {U8(u8"Súbete al coche."), {"Puja al cotxe."}},
      {U8(u8"Quiero subirme al árbol."), {"Vull pujar a l'arbre."}},
      {U8(u8"El archivo se subió al servidor."), {"El fitxer es va pujar al servidor."}},
      {U8(u8"La foto se subió a la web."), {"La foto es va pujar al web."}},
      // but after a person or an animal that climbs, the subject
      {U8(u8"El niño se subió a la silla."), {"El nen va pujar a la cadira."}},
      {U8(u8"Mi hermano se subió al árbol."), {U8(u8"El meu germà va pujar a l'arbre.")}},
      {U8(u8"El gato se subió al tejado."), {"El gat va pujar a la teulada."}},
      {U8(u8"Ella se subió al tren."), {"Ella va pujar al tren."}},
      // mandar right before an infinitive orders it done, manar; it sends
      // elsewhere, enviar
      {U8(u8"Me mandó callar."), {"Em va manar callar."}},
      {U8(u8"El profesor nos mandó hacer un trabajo."), {"El professor ens va manar fer un treball."}},
      {U8(u8"Mándale venir."), {"Mana-li venir."}},
      {"Te mando un beso.", {U8(u8"T'envio un petó.")}},
      {U8(u8"Mandó a su hijo a comprar pan."), {"Va enviar el seu fill a comprar pa."}},
      {"Sube la persiana.", {"Puja la persiana."}},
      // baja, bajas before an article or a determiner: the verb, where no
      // word of a noun phrase stands before it; the noun or the adjective
      // elsewhere
      {"Baja la persiana.", {"Abaixa la persiana."}},
      {"Si bajas el volumen, no molesta.", {"Si abaixes el volum,"}},
      {"Baja las escaleras.", {"Baixa les escales."}},
      {"Baja la basura.", {"Baixa les escombraries."}},
      // the se of a thing after a modal is the passive's, which stays
      {"La basura debe bajarse en bolsas.", {"Les escombraries han de baixar-se en bosses."}},
      {"La persiana tiene que bajarse.", {"La persiana ha d'abaixar-se."}},
      {U8(u8"Está de baja."), {U8(u8"Està de baixa.")}},
      {"En la planta baja la luz no funciona.", {"A la planta baixa la llum"}},
      {U8(u8"Dio de baja la línea."), {U8(u8"Va donar de baixa la línia.")}},
      {U8(u8"Voy a dormir al niño."), {U8(u8"Adormiré el nen.")}},  // ir a: the future
      {"Se cruzaron en la calle.", {"Es van encreuar"}},
      // asomarse, leaning out: abocar-se, with the pronoun joined after the
      // verb or before it; asomar alone putting out a part of the body is
      // treure, else it stays the dictionary's apuntar
      {U8(u8"Estaba asomándose a la puerta."), {"Estava abocant-se a la porta."}},
      // verter, whose present and command of vosotros are those of an -er verb
      {U8(u8"Vertemos el agua y vosotros vertéis el aceite; verted la leche."),
       {"Aboquem l'aigua i vosaltres aboqueu l'oli; aboqueu la llet."}},
      {U8(u8"Se asomó a la ventana."), {"Es va abocar a la finestra."}},
      {U8(u8"Asómate a la ventana."), {"Aboca't a la finestra."}},
      {"No te asomes a la ventana.", {"No t'aboquis a la finestra."}},
      {"Quiso asomarse a la ventana.", {"Va voler abocar-se a la finestra."}},
      // before the verbs that carry its infinitive
      {"Se va a asomar a la ventana.", {U8(u8"S'abocarà a la finestra.")}},
      {"Me voy a asomar.", {U8(u8"M'abocaré.")}},
      {"Se quiso asomar a la ventana.", {"Es va voler abocar a la finestra."}},
      {"El sol asoma por el horizonte.", {"El sol apunta"}},
      {U8(u8"Había asomado la cabeza por la ventana."), {"Havia tret el cap per la finestra."}},
      {U8(u8"Asomó la cabeza por la puerta."), {"Va treure el cap per la porta."}},
      {"El gato asomaba el hocico.", {"El gat treia el musell."}},
      {"No asomes la nariz.", {"No treguis el nas."}},
      // an adjective after a verb of coming or going qualifies its subject,
      // though it spells a first person too (limpio, of limpiar)
      {"Al final sale limpio el palillo.", {"Al final surt net l'escuradents."}},
      {"Vuelve limpio el coche.", {"Torna net el cotxe."}},
      {"Yo limpio la casa.", {"Jo netejo la casa."}},
      // quitarse, taking something off oneself: treure's (llevar-se is
      // getting up); quitar with no reflexive of its own is treure too
      {U8(u8"Quítatelo."), {"Treu-te'l."}},
      {U8(u8"Quítate el abrigo."), {"Treu-te l'abric."}},
      {"Quitaos los zapatos.", {"Traieu-vos les sabates."}},
      {U8(u8"Se quitó la chaqueta."), {"Es va treure la jaqueta."}},
      {U8(u8"Me los quité."), {"Me'ls vaig treure."}},
      {"No te quites el abrigo.", {"No et treguis l'abric."}},
      {U8(u8"Le quitaron la cartera."), {"Li van treure la cartera."}},
      // a command with a dative onto it takes a thing off: treure too
      {U8(u8"Quítale la tapa."), {"Treu-li la tapa."}},
      {U8(u8"Quítele el polvo."), {"Tregui-li la pols."}},
      {U8(u8"Quítales las etiquetas."), {"Treu-los les etiquetes."}},
      // tomarse of what one eats, drinks or takes as a medicine: prendre
      // without the reflexive, attached or before the verb
      {U8(u8"Tómese una pastilla cada ocho horas."), {"Prengui una pastilla cada vuit hores."}},
      {U8(u8"Me tomé un café."), {U8(u8"Vaig prendre un cafè.")}},
      {U8(u8"Se tomó la sopa."), {"Va prendre la sopa."}},
      {"No te tomes las pastillas.", {"No prenguis les pastilles."}},
      {U8(u8"Quiero tomarme un café."), {U8(u8"Vull prendre un cafè.")}},
      // detener: detenir of a person arrested, aturar of what is stopped or
      // of the subject stopping
      {U8(u8"El portero detuvo el balón."), {"El porter va aturar la pilota."}},
      {U8(u8"La policía detuvo al ladrón."), {"va detenir el lladre."}},
      {U8(u8"Detuvieron anoche a dos jóvenes."), {"Van detenir anit dos joves."}},  // an adverb between
      {"Me detuvieron en la frontera.", {"Em van detenir"}},
      {U8(u8"Fue detenido por la policía."), {"detingut per la policia."}},
      {"El coche se detuvo.", {"El cotxe es va aturar."}},
      {"Me detuve en la puerta.", {"Em vaig aturar"}},
      {"Se detuvo a mirar el escaparate.", {"Es va aturar a mirar"}},  // a before an infinitive
      // apoyar: recolzar of a thing rested on or against something, secundar
      // of backing a person or a proposal
      {U8(u8"Apóyala sobre el sillín."), {U8(u8"Recolza-la sobre el selló.")}},
      {"Apoya la bici en el muro.", {"Recolza la bici"}},
      {U8(u8"Se apoyó contra la pared."), {"Es va recolzar contra la paret."}},
      {"Apoyamos la propuesta.", {"Secundem la proposta."}},
      {"Hay que apoyar la iniciativa, que es buena.", {"Cal secundar la iniciativa, que"}},
      {U8(u8"El campo debe estar vacío."), {"ha d'estar"}},
      {"Te echamos mucho de menos.", {"Et trobem molt a faltar."}},
      {"Te echamos tanto de menos.", {"Et trobem tant a faltar."}},  // tanto, a quantifier
      // echar un vistazo with its pronouns attached, which the set phrase
      // cannot take
      {U8(u8"Échale un vistazo al informe."), {U8(u8"Dóna-li un cop d'ull a l'informe.")}},
      {U8(u8"¿Puedes echarle un vistazo?"), {U8(u8"Pots donar-li un cop d'ull?")}},
      {"Echa un vistazo.", {U8(u8"Dóna un cop d'ull.")}},
      // equipo: the computer of programs' messages, a team where its
      // complement, a game or work in it tell one
      {U8(u8"Un equipo de fútbol."), {"Un equip de futbol."}},
      {"El equipo de desarrollo.", {"L'equip de desenvolupament."}},
      {"Juega en el equipo del colegio.", {"Juga a l'equip"}},  // jugar with its capital
      {"Trabajamos en equipo.", {"Treballem en equip."}},
      {"Reinicie el equipo.", {U8(u8"Reiniciï l'ordinador.")}},
      {"El nombre del equipo.", {"El nom de l'ordinador."}},
      // equipo is the team of a match where the game tells it; the computer
      // of messages stays
      {U8(u8"El equipo local jugó bien."), {U8(u8"L'equip local va jugar bé.")}},
      {U8(u8"Ganó el equipo local."), {"Va guanyar l'equip local."}},
      // a verb after it that is also a noun (dominó, gana, marca)
      {U8(u8"El equipo local dominó el juego."), {U8(u8"L'equip local va dominar el joc.")}},
      {"El equipo local gana el partido.", {"L'equip local guanya el partit."}},
      {"El equipo local marca un gol.", {"L'equip local marca un gol."}},
      {"Reinicie el equipo local.", {U8(u8"Reiniciï l'ordinador local.")}},
      {"El equipo visitante.", {"L'equip visitant."}},
      {"Se abre en el equipo local.", {"a l'ordinador local."}},
      {U8(u8"El equipo ganó el partido."), {"L'equip va guanyar el partit."}},
      {U8(u8"El equipo bajó a segunda división."), {U8(u8"L'equip va baixar a segona divisió.")}},
      {"El portero del equipo.", {"El porter de l'equip."}},
      {"La final cuenta con dos equipos.", {"La final compta amb dos equips."}},  // the last match of a cup
// the day between the verb of travelling and en before a vehicle
      {U8(u8"Llegaremos el viernes en el último tren."), {U8(u8"amb l'últim tren.")}},
      {"Trabajo el lunes en el tren.", {"al tren."}},
      // and the team of people working together or tending others
      {U8(u8"Se incorporará a un equipo joven y dinámico."), {U8(u8"S'incorporarà a un equip jove i dinàmic.")}},
      {U8(u8"El equipo médico atendió a los heridos."), {U8(u8"L'equip mèdic va atendre els ferits.")}},
      {"La labor del equipo fue excelente.", {U8(u8"La labor de l'equip va ser excel·lent.")}},
      {"El equipo no responde.", {"L'ordinador no respon."}},
      // one is a part of a team, or leads it
      {U8(u8"Me gustaría formar parte de su equipo."), {U8(u8"M'agradaria formar part del seu equip.")}},
      {"Formamos parte de un equipo joven.", {"Formem part d'un equip jove."}},
      {"Forma parte del equipo.", {"Forma part de l'equip."}},
      {U8(u8"El jefe de equipo llegó."), {"El cap d'equip va arribar."}},
      {"Este equipo no forma parte de un dominio.", {"Aquest ordinador no forma part d'un domini."}},
      {"El nombre de su equipo.", {"El nom del seu ordinador."}},
      // the equipment or the team of a trade named right after it
      {U8(u8"El equipo informático está en la sala."), {U8(u8"L'equip informàtic és a la sala.")}},
      {U8(u8"Compramos equipos informáticos nuevos."), {U8(u8"Comprem equips informàtics nous.")}},
      {U8(u8"El equipo directivo se reunió."), {"L'equip directiu es va reunir."}},
      {U8(u8"Llame al servicio técnico y reinicie el equipo."), {U8(u8"reiniciï l'ordinador.")}},
      // people who come tired, a team of doctors, one cheered on or trusted
      {U8(u8"El equipo llegó cansado."), {"L'equip va arribar cansat."}},
      // the people one works with, and laughing together
      {U8(u8"Mis compañeras me ayudan y el equipo es genial."), {"i l'equip"}},
      {U8(u8"Aquí el equipo es estupendo y nos reímos mucho."), {"l'equip"}},
      {U8(u8"Dice que vale la pena y que el equipo es muy simpático."), {U8(u8"que l'equip és molt simpàtic.")}},
      {U8(u8"Con este equipo nos reíamos de todo."), {"Amb aquest equip"}},
      {U8(u8"El base se echó el equipo a la espalda."), {"l'equip a l'esquena."}},  // the team one carries
      {U8(u8"El pívot cogió diez rebotes para su equipo."), {"per al seu equip."}},
      {U8(u8"El equipo quedó segundo en la clasificación."), {"L'equip va quedar"}},
      // the places of a league's table, and its captain
      {U8(u8"A falta de dos jornadas, el equipo es líder."), {U8(u8"l'equip és líder.")}},
      {U8(u8"El equipo se clasificó para la final."), {"L'equip es va classificar"}},
      {U8(u8"El capitán habló con el equipo."), {"amb l'equip."}},
      {U8(u8"El equipo médico llegó."), {U8(u8"L'equip mèdic va arribar.")}},
      {U8(u8"Animó al equipo a luchar."), {"Va animar l'equip a lluitar."}},
      {U8(u8"Confía en el equipo."), {"Confia en l'equip."}},
      {"Apague el equipo antes de limpiarlo.", {"Apagui l'ordinador"}},
      {U8(u8"Los jugadores del equipo están cansados."), {"Els jugadors de l'equip"}},
      {U8(u8"El equipo perdió la conexión."), {"L'ordinador va perdre"}},
      {"El equipo fue derrotado.", {"L'equip va ser derrotat."}},  // beaten, as a team is
      {U8(u8"Venció al equipo rival."), {U8(u8"Va vèncer l'equip rival.")}},
      // a half of a match, two words, in a sentence before it on its line
      {U8(u8"Tras el primer tiempo, el equipo mejoró."), {U8(u8"Després de la primera part, l'equip va millorar.")}},
      {U8(u8"El equipo mejoró en el segundo tiempo."), {"L'equip va millorar a la segona part."}},
      {U8(u8"En la prórroga el equipo marcó."), {"l'equip va marcar."}},
      {U8(u8"El equipo tardará un tiempo."), {U8(u8"L'ordinador trigarà un temps.")}},
      {"Reinicie el equipo. El partido de hoy.", {U8(u8"Reiniciï l'ordinador.")}},  // another sentence's
      // llamada is a call by telephone, trucada, where the telephone, a
      // possessive or who made it tell one; the call of a program, what a
      // noun before or a after it names, and an appeal stay crida
      {U8(u8"Estaré esperando tu llamada."), {U8(u8"Estaré esperant la teva trucada.")}},
      {U8(u8"Gracias por su llamada."), {U8(u8"Gràcies per la seva trucada.")}},
      {U8(u8"Recibí una llamada de mi madre."), {U8(u8"Vaig rebre una trucada de la meva mare.")}},
      {U8(u8"Tengo tres llamadas perdidas."), {U8(u8"Tinc tres trucades perdudes.")}},
      // a kind of call after it heads a phone's list, alone or after a number
      {"Llamada perdida.", {"Trucada perduda."}},
      {"Llamadas entrantes: 5", {"Trucades entrants: 5"}},
      {U8(u8"Tiene 3 llamadas perdidas."), {U8(u8"Té 3 trucades perdudes.")}},
      {U8(u8"Una llamada de Juan."), {U8(u8"Una trucada de Juan.")}},
      // one made, hacer's object, is the telephone's but where a or al
      // names what it calls
      {"Hice una llamada.", {"Vaig fer una trucada."}},
      {"Tengo que hacer dos llamadas.", {"He de fer dues trucades."}},
      {"Haz una llamada al sistema.", {"Fes una crida al sistema."}},
      // what is enough, after bastar with con or without, but not a call
      // of something after de
      {U8(u8"Bastó con una llamada."), {U8(u8"amb una trucada.")}},
      {U8(u8"Basta una llamada para reservar."), {U8(u8"una trucada per reservar.")}},
      {U8(u8"Bastaría con una llamada al sistema."), {U8(u8"amb una crida al sistema.")}},
      {U8(u8"Basta con una llamada de la función."), {U8(u8"amb una crida de la funció.")}},
      // the verb with a pronoun written onto it, a command or an infinitive
      {U8(u8"Devuélvele la llamada a tu madre."), {"Retorna-li la trucada a la teva mare."}},
      {"Tienes que devolverle la llamada.", {"Has de retornar-li la trucada."}},
      {U8(u8"Hazme una llamada mañana."), {"Fes-me una trucada"}},
      {U8(u8"Devuélveme la llamada al sistema."), {"la crida al sistema."}},
      // a before a person's possessive or a name says whom it is made to
      {"Hice una llamada a mi madre.", {"Vaig fer una trucada a la meva mare."}},
      {"Hizo dos llamadas a Juan.", {"Va fer dues trucades a Juan."}},
      {U8(u8"Su llamada a la función falla."), {U8(u8"La seva crida a la funció")}},
      {U8(u8"La llamada de la función."), {U8(u8"La crida de la funció.")}},
      {U8(u8"Es una llamada a la calma."), {U8(u8"És una crida a la calma.")}},
      {U8(u8"Una función llamada main."), {U8(u8"Una funció anomenada main.")}},
      // a sentence before it on the line tells it too, not the line before
      {U8(u8"El partido fue igualado. Ninguno de los dos equipos consiguió marcar."),
       {"Cap dels dos equips va aconseguir marcar."}},
      {"El partido de hoy.\nReinicie el equipo.", {U8(u8"Reiniciï l'ordinador.")}},
      // bolsa is the stock exchange where a word of the market tells it
      {U8(u8"La bolsa cerró con pérdidas."), {U8(u8"La borsa va tancar amb pèrdues.")}},
      {"Las acciones cayeron en bolsa.", {"en borsa."}},
      {U8(u8"La bolsa cayó un tres por ciento."), {"La borsa va caure un tres per cent."}},
      {U8(u8"Una bolsa de plástico."), {U8(u8"Una bossa de plàstic.")}},
      // velas are candles where light, a cake or lighting them tell it,
      // sails elsewhere
      {"Cenamos a la luz de las velas.", {"a la llum de les espelmes."}},
      {"Sopla las velas del pastel.", {"Bufa les espelmes del"}},
      {U8(u8"Encendió una vela."), {"una espelma."}},
      {"Nos quedamos a oscuras y buscamos velas.", {"busquem espelmes."}},
      {U8(u8"Durante el apagón usamos velas."), {"espelmes."}},
      // suelo is the floor where it is cleaned or soiled, the soil elsewhere
      {"No manches el suelo.", {"No taquis el terra."}},
      {"Barre el suelo de la cocina.", {"Escombra el terra de la cuina."}},
      {"Suelo barrer el suelo.", {"Solc escombrar el terra."}},
      {U8(u8"El suelo es fértil."), {U8(u8"El sòl és fèrtil.")}},
      {"Unte una fuente con mantequilla.", {"Unti una safata amb mantega."}},
      {"Bebimos agua de la fuente de la plaza.", {U8(u8"la font de la plaça.")}},
      {"El barco iba con las velas desplegadas.", {"amb les veles desplegades."}},
      // fuga is a leak where a fluid or its pipe tells it
      {"Hay una fuga de agua en la cocina.", {"Hi ha una fuita d'aigua a la cuina."}},
      {U8(u8"Detectaron una fuga en la tubería."), {"una fuita a"}},
      {"Hubo una fuga de gas.", {"Hi va haver una fuita de gas."}},  // the open data's phrase keeps fuga
      {"Detectaron fugas de gas.", {"Van detectar fuites de gas."}},
      // cola is glue where gluing tells it, a queue or a tail elsewhere
      {"Pega las piezas con cola.", {"Enganxa les peces amb cola."}},
      {"Hay una cola muy larga.", {"una cua molt llarga."}},
      // ruta is the way followed where a journey or transport tells it
      {"Buscamos conductores para rutas nacionales.", {"Busquem conductors per a rutes nacionals."}},
      {U8(u8"La ruta de montaña dura tres horas a pie."), {U8(u8"La ruta de muntanya")}},
      // muñeca after a verb of a hurt and the pronoun of whose it is is the
      // wrist, the doll elsewhere and where a thing of theirs broke on them
      {U8(u8"Se rompió la muñeca al caer."), {"Es va trencar el canell en caure."}},
      {U8(u8"Me duele la muñeca."), {"Em fa mal el canell."}},
      {U8(u8"Me he torcido la muñeca."), {U8(u8"M'he torçat el canell.")}},
      {U8(u8"Le duelen mucho las muñecas."), {"Li fan molt de mal els canells."}},
      // doler ending its clause is fer mal too
      {U8(u8"Si te sigue doliendo, avísame."), {U8(u8"Si et continua fent mal, avisa'm.")}},
      {U8(u8"¿Te duele?"), {"Et fa mal?"}},
      {"Duele, pero pasa.", {U8(u8"Fa mal, però passa.")}},
      {U8(u8"Juega con su muñeca."), {"Juga amb la seva nina."}},
      {U8(u8"La niña rompió la muñeca."), {"La nena va trencar la nina."}},
      {U8(u8"Se le rompió la muñeca."), {"Se li va trencar la nina."}},
      // and before the side it is on
      {U8(u8"Llevaba el reloj en la muñeca izquierda."), {"Portava el rellotge al canell esquerre."}},
      // and where a watch or a bracelet is worn, but not a doll of rag
      {U8(u8"Llevaba el reloj en la muñeca."), {"Portava el rellotge al canell."}},
      {U8(u8"Tenía una pulsera de plata en la muñeca."), {"Tenia una polsera de plata al canell."}},
      {U8(u8"Puso el reloj en la muñeca de trapo."), {"en la nina de drap."}},
      // puesto before de and the wares of a stall or where it stands is the
      // stall, parada; a post and a place stay lloc, the participle posat
      {U8(u8"Había puestos de miel en la feria."), {"Hi havia parades de mel"}},
      {U8(u8"Compré queso en un puesto del mercado."), {"en una parada del mercat."}},
      {"El puesto de fruta abre a las ocho.", {"La parada de fruita obre"}},
      {U8(u8"Perdió su puesto de trabajo."), {"Va perdre el seu lloc de treball."}},
      {"Ha puesto la miel en la mesa.", {"Ha posat la mel"}},
      // and after a determiner, a contraction's too, the noun, never posat
      {U8(u8"La limpieza de los puestos es diaria."), {U8(u8"La neteja dels llocs és diària.")}},
      // and after an ordinal, with the determiner or without it
      {U8(u8"Quedó en el cuarto puesto."), {"Va quedar al quart lloc."}},
      {U8(u8"Ocupa el último puesto."), {U8(u8"Ocupa l'últim lloc.")}},
      {"En noveno puesto.", {U8(u8"En novè lloc.")}},
      // octava and décima before a noun are the ordinals, not the octave
      // and the tenth part
      {"La octava vez.", {"La vuitena vegada."}},
      {U8(u8"Es la décima parte."), {U8(u8"És la desena part.")}},
      {U8(u8"La cola de impresión está vacía."), {U8(u8"La cua d'impressió")}},
      // lista after estar or quedar is the adjective, ready; the noun
      // elsewhere
      {U8(u8"La cena está lista."), {U8(u8"El sopar està llest.")}},
      {U8(u8"¿Estás lista?"), {U8(u8"Estàs llesta?")}},
      {U8(u8"Las maletas ya están listas."), {"Les maletes ja estan llestes."}},
      {U8(u8"Está en la lista."), {"la llista."}},
      // and after dejar or tener, before the article of what is ready
      {"Deja lista la cena.", {"Deixa llest el sopar."}},
      {"Tengo listas las maletas.", {"Tinc llestes les maletes."}},
      {"Tengo la lista de la compra.", {"Tinc la llista de la compra."}},
      // mono after an adverb of degree, a copula or a noun is cute, and its
      // superlative everywhere; the monkey elsewhere
      {"Un chico mono.", {U8(u8"Un noi bufó.")}},
      {"Una chica mona.", {"Una noia bufona."}},
      {U8(u8"Es un niño muy mono."), {U8(u8"És un nen molt bufó.")}},
      {U8(u8"Qué niña tan mona."), {"Quina nena tan bufona."}},
      {U8(u8"Las niñas son monas."), {U8(u8"Les nenes són bufones.")}},
      {U8(u8"Una casa monísima."), {U8(u8"Una casa bufoníssima.")}},
      {U8(u8"El mono come plátanos."), {"El mico menja"}},
      {"Vimos monos en la selva.", {"Vam veure micos"}},
      // rico after estar is the taste of food, bo; wealth elsewhere
      {U8(u8"La tortilla está muy rica."), {U8(u8"La truita està molt bona.")}},
      {U8(u8"Al día siguiente está todavía más rica."), {U8(u8"està encara més bona.")}},
      {U8(u8"El pastel está riquísimo."), {U8(u8"està boníssim.")}},
      {U8(u8"También queda muy rico con chocolate."), {U8(u8"També queda molt bo amb xocolata.")}},
      {U8(u8"Te saldrá riquísimo."), {U8(u8"Et sortirà boníssim.")}},
      {U8(u8"Es un hombre muy rico."), {U8(u8"És un home molt ric.")}},
      {U8(u8"Un hombre riquísimo."), {U8(u8"Un home riquíssim.")}},
      // templado of water, a drink or a dish is lukewarm, tebi
      {U8(u8"Tómese la leche templada."), {U8(u8"la llet tèbia.")}},
      {U8(u8"El caldo ya está templado."), {U8(u8"El brou ja està tebi.")}},
      // liado after estar whose subject is a person is busy, enfeinat; of
      // a thing, with someone, or after a form a thing may take, embolicat
      {"Estoy muy liado esta semana.", {"Estic molt enfeinat aquesta setmana."}},
      {U8(u8"Ella está muy liada."), {U8(u8"Ella està molt enfeinada.")}},
      {"He estado muy liada.", {"He estat molt enfeinada."}},
      {U8(u8"Estamos muy liados con la mudanza."), {U8(u8"Estem molt enfeinats amb la mudança.")}},
      {U8(u8"Ya estás liado otra vez."), {U8(u8"Ja estàs enfeinat")}},
      {U8(u8"El asunto está muy liado."), {U8(u8"L'assumpte està molt embolicat.")}},
      {"Estaba muy liado.", {"Estava molt embolicat."}},
      {"Estoy liado con Marta.", {"Estic embolicat amb Marta."}},
      {"Estamos liados.", {"Estem embolicats."}},
      // the superlatives, which the dictionary lacks, either way
      {U8(u8"Ahora no puedo, estoy liadísimo."), {U8(u8"Ara no puc, estic enfeinadíssim.")}},
      {U8(u8"Un asunto liadísimo."), {U8(u8"Un assumpte embolicadíssim.")}},
      // presencia is the noun far more often than presenciar's present
      {"Se requiere buena presencia.", {U8(u8"Es requereix bona presència.")}},
      {"En presencia del juez.", {U8(u8"En presència del jutge.")}},
      {"Juan presencia el partido.", {"Juan presencia el partit."}},
      // the set phrases of an advert: a shift's part of the day, a price
      // left to agree, the gift of getting on with people
      {U8(u8"Horario de mañana."), {U8(u8"Horari de matí.")}},
      {U8(u8"Turno de mañana y de tarde."), {U8(u8"Torn de matí i de tarda.")}},
      {"Precio a convenir.", {"Preu a convenir."}},
      {"Tiene don de gentes.", {U8(u8"Té do de gents.")}},
      // someone's coming back after hasta or a and a possessive: tornada
      {U8(u8"Los envíos no saldrán hasta nuestra vuelta."), {"fins a la nostra tornada."}},
      // llamar of a call by telephone or a knock at the door is trucar; a
      // name given or a call to come is still cridar
      {U8(u8"Llámame mañana."), {U8(u8"Truca'm demà.")}},
      {"Te llamo luego.", {U8(u8"Et truco després.")}},
      {"Puede llamarnos de lunes a viernes.", {"Pot trucar-nos de dilluns a divendres."}},
      {U8(u8"Llámenos con un día de antelación."), {U8(u8"Truqui'ns amb un dia d'antelació.")}},  // the notice
      // the pronoun joined after haber of a perfect infinitive is the one
      // called as well, and so is one called earlier
      {"Siento no haberte llamado.", {"Sento no haver-te trucat."}},
      {U8(u8"Deberían habernos llamado."), {U8(u8"Haurien d'haver-nos trucat.")}},
      {U8(u8"Te llamé antes."), {"Et vaig trucar abans."}},
      {U8(u8"Podrías haberme llamado Pepe."), {"Podries haver-me cridat Pepe."}},
      // and so is the le or les joined there, which Catalan makes the dative
      {"Siento no haberle llamado.", {"Sento no haver-li trucat."}},
      {U8(u8"Debería haberle llamado ayer."), {"Hauria d'haver-li trucat ahir."}},
      {"Siento no haberles llamado antes.", {"Sento no haver-los trucat abans."}},
      {U8(u8"Podrías haberle llamado Pepe."), {"Podries haver-lo cridat Pepe."}},
      // ve opening a sentence before a goal is the command of ir, ven in a
      // line of dialogue the command of venir
      {"Ve a la cama.", {U8(u8"Vés al llit.")}},
      // the article agreement rewrites is contracted with the preposition
      // before it when another line follows, and a word after the noun
      {"Pues vete a la cama pronto.\nHola.", {U8(u8"Doncs vés al llit aviat.\nHola.")}},
      {"Sal de la cama ya.\nHola.", {"Surt del llit ja.\nHola."}},
      // volverse to a place is tornar alone; to do again keeps its pronoun
      {"Nos volvimos a casa muy tarde.", {"Vam tornar a casa molt tard."}},
      {"Nos volvimos a ver.", {"Ens vam tornar a veure."}},  // ens is the object of veure: no hi
      {U8(u8"Se volvió al pueblo."), {"Va tornar al poble."}},
      // a telephone is where one keeps things, as a computer is
      {U8(u8"Lo tienes en su teléfono."), {U8(u8"Ho tens al seu telèfon.")}},
      {U8(u8"La foto está en el teléfono."), {U8(u8"La foto és al telèfon.")}},
      // so is the television, called short, and a wallet
      {U8(u8"Salió en la tele."), {"Va sortir a la tele."}},
      {"Lo tengo en la cartera.", {"Ho tinc a la cartera."}},
      // the scoreboard shows the score, and internet, with no article, is
      // named as a place is; en stays after a verb that governs it
      {"Se adelantaron en el marcador.", {U8(u8"Es van avançar al marcador.")}},
      {U8(u8"Lo busqué en internet."), {"a internet."}},
      {U8(u8"Hay mucha información en Internet."), {U8(u8"Hi ha molta informació a Internet.")}},
      {U8(u8"Confío en internet."), {"Confio en internet."}},
      // so are the offices of a building and the classroom
      {U8(u8"Deberán esperar en conserjería."), {U8(u8"Hauran d'esperar a consergeria.")}},
      {U8(u8"Puede apuntarse en secretaría."), {"Pot apuntar-se a secretaria."}},
      {U8(u8"No habléis en clase."), {"No parleu a classe."}},
      // the floor one lives on, an ordinal alone
      {"Vive en el segundo.", {"Viu al segon."}},
      {"Vivo en el tercero, puerta dos.", {"Visc al tercer, porta dos."}},
      // the home of a possessor after a preposition is casa and the
      // possessive after it; a house described keeps the article, and a
      // verb after the possessive is still translated
      {U8(u8"Se quedó a dormir en su casa."), {"Es va quedar a dormir a casa seva."}},
      {U8(u8"Estamos en nuestra casa."), {"Som a casa nostra."}},
      {U8(u8"Está en su casa."), {U8(u8"És a casa seva.")}},
      {U8(u8"Salió de su casa a las ocho."), {"Va sortir de casa seva a les vuit."}},
      {U8(u8"Desde mi casa hasta tu casa hay diez minutos."), {"Des de casa meva fins a casa teva hi ha deu"}},
      {U8(u8"En su casa tienen dos perros."), {"A casa seva tenen dos gossos."}},
      {"Vive en su casa de Madrid.", {"Viu en la seva casa de Madrid."}},
      {"Pintaron su casa de blanco.", {"Van pintar la seva casa de blanc."}},
      // after a verb that governs en the home is what one thinks of or trusts
      {"Pienso en mi casa.", {"Penso en la meva casa."}},
      {U8(u8"Siempre pienso en nuestra casa."), {"Sempre penso en la nostra casa."}},
      // para after a verb of going, before home, a place name or an adverb
      // of place, is where to: cap a; for whom or what for, per a, per
      {"Ve para casa, que es tarde.", {U8(u8"Vés cap a casa, que és tard.")}},
      {U8(u8"Salió para Madrid."), {"Va sortir cap a Madrid."}},
      {U8(u8"Se fue para su casa."), {"Se'n va anar cap a casa seva."}},
      {U8(u8"Ven para aquí."), {U8(u8"Vine cap aquí.")}},
      {"Esto es para casa.", {U8(u8"Això és per a casa.")}},
      {U8(u8"Salió para comprar pan."), {"Va sortir per comprar pa."}},
      // and before a span of time from now, per a too; the verb parar
      // stays before a place
      {U8(u8"Me dio cita para dentro de un mes."), {U8(u8"Em va donar cita per a d'aquí a un mes.")}},
      {U8(u8"Lo necesito para dentro de una hora."), {U8(u8"Ho necessito per a d'aquí a una hora.")}},
      {U8(u8"El autobús para dentro de la estación."), {U8(u8"L'autobús para dins de l'estació.")}},
      // despegar of an aircraft is enlairar-se; of a thing unstuck, with an
      // object, desenganxar
      {U8(u8"El avión despegó con retraso."), {U8(u8"L'avió es va enlairar amb retard.")}},
      {"El vuelo despega a las ocho.", {"El vol s'enlaira a les vuit."}},
      {U8(u8"El avión no despegó."), {U8(u8"L'avió no es va enlairar.")}},
      // an infinitive too, and the subject an adjective of aircraft a clause before
      {U8(u8"Los aviones han vuelto a despegar."), {U8(u8"Els avions han tornat a enlairar-se.")}},
      {U8(u8"Los medios aéreos trabajaron toda la tarde y hoy han vuelto a despegar."),
       {U8(u8"Els mitjans aeris van treballar tota la tarda i avui han tornat a enlairar-se.")}},
      {U8(u8"Despegó la etiqueta."), {"Va desenganxar l'etiqueta."}},
      // in the third person with no object and no se, whatever the sentence
      // names, and after ir a
      {U8(u8"Mañana van a despegar."), {U8(u8"Demà s'enlairaran.")}},
      {U8(u8"Despegaron a las diez."), {"Es van enlairar a les deu."}},
      // sacar of a photograph is fer
      {"Hay que sacar una foto del paisaje.", {"Cal fer una foto del paisatge."}},
      {U8(u8"Saqué fotos de la boda."), {"Vaig fer fotos de les noces."}},
      // an infinitive with its pronouns written onto it and the accent
      // they bring takes per too
      {U8(u8"Lo hizo para dármelo."), {"Ho va fer per donar-m'ho."}},
      {U8(u8"Vino para contárnoslo."), {"Va venir per explicar-nos-ho."}},
      {U8(u8"Se volvió a mirar al espejo."), {"Es va tornar a mirar"}},
      {U8(u8"—Ven aquí."), {U8(u8"—Vine aquí.")}},
      {"Juan ve la tele.", {"Juan veu la tele."}},
      {U8(u8"Me llamó de todo."), {"Em va cridar de tot."}},  // names, no call
      {"Vale, te llamo y quedamos.", {"et truco i quedem."}},
      {U8(u8"Llamé a la policía."), {"Vaig trucar a la policia."}},  // a service, a number
      {"Llamaron a los bomberos.", {"Van trucar als bombers."}},
      {"Pueden llamar al ayuntamiento de nueve a dos.", {"Poden trucar a l'ajuntament de nou a dues."}},
      {U8(u8"Llamé a la clínica."), {U8(u8"Vaig trucar a la clínica.")}},
      {U8(u8"Para cualquier duda, pueden llamar a secretaría por las mañanas."), {"poden trucar a secretaria"}},
      {U8(u8"Llame a recepción si necesita algo."), {U8(u8"Truqui a recepció")}},
      {U8(u8"Quédese en casa y llame a su centro de salud."), {"truqui al seu centre de salut."}},
      {"Llama a Juan al centro.", {"Crida Juan al centre."}},
      {"Llama al 112.", {"Truca al 112."}},
      {U8(u8"Si necesitáis algo, llamad al número de abajo."), {U8(u8"truqueu al número de baix.")}},
      {U8(u8"Llame al teléfono de atención al cliente."), {U8(u8"Truqui al telèfon d'atenció al client.")}},
      {U8(u8"He llamado dos veces al servicio técnico."), {U8(u8"He trucat dues vegades al servei tècnic.")}},
      {U8(u8"Deberán llamar antes al servicio de urgencias."), {U8(u8"Hauran de trucar abans al servei d'urgències.")}},
      {"Llame ahora al 112.", {"Truqui ara al 112."}},
      {U8(u8"Llamó antes a su hermano."), {U8(u8"Va trucar abans al seu germà.")}},  // a word of when, a person
      {U8(u8"Interesados, llamar por las tardes al número de abajo."),
       {U8(u8"trucar a la tarda al número de baix.")}},
      {"Voy a llamar al taller para que vengan.", {U8(u8"Trucaré al taller perquè vinguin.")}},
      {U8(u8"Llamé a la peluquería."), {"Vaig trucar a la perruqueria."}},
      {U8(u8"Llamé otra vez a la empresa."), {U8(u8"Vaig trucar una altra vegada a l'empresa.")}},
      {U8(u8"Llamó dos veces."), {"Va cridar dues vegades."}},  // nothing called by telephone
      {"Llama a su hermano.", {U8(u8"Crida el seu germà.")}},
      {U8(u8"Llamó a la puerta."), {"Va trucar a la porta."}},
      {U8(u8"Ayer llamé a su puerta."), {"Ahir vaig trucar a la seva porta."}},  // a possessive before the door
      {"Llamaron a esta puerta.", {"Van trucar a aquesta porta."}},
      {U8(u8"Llamó enseguida a la puerta."), {"Va trucar de seguida a la porta."}},  // past an adverb of when
      {"Si necesita algo, no dude en llamar a mi puerta.", {"a trucar a la meva porta."}},  // a possessive's door
      {U8(u8"Llamé a mi madre por teléfono."), {U8(u8"Vaig trucar a la meva mare per telèfon.")}},
      {U8(u8"Llamó a la policía desde el móvil."), {U8(u8"Va trucar a la policia des del mòbil.")}},
      {U8(u8"Llamé a mi madre para cenar."), {"Vaig cridar la meva mare per sopar."}},
      // a person after llamar a, with when the call was made or is to be
      // made, how often, or a talk it is made for
      {U8(u8"Llamé a mi madre ayer."), {"Vaig trucar a la meva mare ahir."}},
      {U8(u8"Ayer llamé a Juan."), {"Ahir vaig trucar a Juan."}},
      {U8(u8"Mañana llamo a mi abuela."), {U8(u8"Demà truco a la meva àvia.")}},
      {U8(u8"Llamé dos veces a mi hermano."), {U8(u8"Vaig trucar dues vegades al meu germà.")}},
      {U8(u8"Llamé a Juan para hablar del viaje."), {"Vaig trucar a Juan per parlar del viatge."}},
      {U8(u8"Tengo que llamar a mi hija mañana para preguntárselo."), {"He de trucar a la meva filla"}},
      {U8(u8"Llamé a mi madre, que vino ayer."), {"Vaig cridar la meva mare,"}},
      // a pronoun before the verb doubles the person called, named once
      {U8(u8"Le llamé a mi hermano anoche."), {U8(u8"Vaig trucar al meu germà anit.")}},
      {U8(u8"La llamé a Marta ayer."), {"Vaig trucar a Marta ahir."}},
      {U8(u8"Anoche la llamé a mi tía."), {U8(u8"Anit vaig trucar a la meva tia.")}},
      {U8(u8"Le he llamado a tu madre dos veces."), {U8(u8"He trucat a la teva mare dues vegades.")}},
      // a call one may or must make to a person, in a notice or an
      // instruction, also after another thing one may do and o (one called
      // by name stays cridar)
      {"Puedes llamar al administrador.", {"Pots trucar a l'administrador."}},
      {U8(u8"Deberán llamar a su tutor."), {"Hauran de trucar al seu tutor."}},
      {U8(u8"Pueden escribir un correo o llamar a la secretaria."), {U8(u8"o trucar a la secretària.")}},
      // a call made to the speaker or the listener in the past, how often;
      // a service after a possessive, or the one the call came from
      {U8(u8"Me llamó ayer para decírmelo."), {"Em va trucar ahir"}},
      {U8(u8"Te llamé tres veces, pero no contestaste."), {U8(u8"Et vaig trucar tres vegades, però")}},
      {U8(u8"Te llamé pero no contestaste."), {U8(u8"Et vaig trucar però no vas contestar.")}},
      {U8(u8"Le llamé pero no contestó."), {U8(u8"Li vaig trucar però no va contestar.")}},
      {U8(u8"Me llamó la atención."), {U8(u8"Em va cridar l'atenció.")}},
      {U8(u8"Llamaron a la puerta pero no abrí."), {U8(u8"Van trucar a la porta però no vaig obrir.")}},
      // in a compound tense, the pronoun elided onto the auxiliary, whose
      // person is the caller's
      {U8(u8"Te he llamado pero no lo cogías."), {U8(u8"T'he trucat però no l'agafaves.")}},
      {U8(u8"Me ha llamado hoy."), {U8(u8"M'ha trucat avui.")}},
      {U8(u8"Me ha llamado hace un rato."), {U8(u8"M'ha trucat fa una estona.")}},  // hace and how long ago
      {U8(u8"¿Te ha llamado alguien?"), {U8(u8"T'ha trucat algú?")}},  // whoever calls after it
      {U8(u8"No me ha llamado nadie."), {U8(u8"No m'ha trucat ningú.")}},
      {U8(u8"Me habías llamado ayer."), {U8(u8"M'havies trucat ahir.")}},
      {U8(u8"Nos hemos llamado luego."), {U8(u8"Ens hem cridat després.")}},
      {"Si tiene dudas, llame a nuestra oficina.", {"truqui a la nostra oficina."}},
      {U8(u8"Si lo ve, llame a este número."), {U8(u8"truqui a aquest número.")}},
      {"Llama a este chico.", {"Crida aquest noi."}},  // no service: the dictionary's cridar
      {"Me llamaron del banco.", {"Em van trucar del banc."}},
      // what a call to the speaker or the listener is for or why it is made;
      // how often before the door knocked at
      {U8(u8"Mañana te llamo para quedar."), {U8(u8"Demà et truco per quedar.")}},
      {U8(u8"Te llamo porque mañana no podré ir."), {U8(u8"Et truco perquè demà no podré anar.")}},
      {U8(u8"Me llamó para invitarme."), {"Em va trucar per convidar-me."}},
      {"Llamaron dos veces a la puerta.", {"Van trucar dues vegades a la porta."}},
      // when a call to the speaker or the listener was made: the next day, a
      // day of the week, an hour; a place is where someone was called to
      {U8(u8"Me llamó al día siguiente."), {U8(u8"Em va trucar l'endemà.")}},
      {U8(u8"Te llamé el lunes."), {U8(u8"Et vaig trucar dilluns.")}},
      // and a word of when between the verb and the person called
      {U8(u8"Llamé ayer a mi madre."), {"Vaig trucar ahir a la meva mare."}},
      {U8(u8"Llamaré mañana al fontanero."), {U8(u8"Trucaré demà al lampista.")}},
      {U8(u8"Me llamó a las diez."), {U8(u8"Em va trucar a les deu.")}},
      {U8(u8"Me llamó al despacho."), {U8(u8"Em va cridar al despatx.")}},
      // with no one called, the hour a call may be made at, from or between
      // says a call too; the ones called before it keep cridar
      {"Los interesados pueden llamar a partir de las seis.", {"Els interessats poden trucar a partir de les sis."}},
      {"Llame a las nueve.", {"Truqui a les nou."}},
      {"Pueden llamar entre las diez y las dos.", {"Poden trucar entre les deu i les dues."}},
      {U8(u8"Llama a las niñas a las seis."), {"Crida les nenes a les sis."}},
      // and so does the end of its clause or a word of when after it, where
      // no one is called, not a voice raised
      {U8(u8"¿Sabes si Marta ha llamado?"), {"Saps si Marta ha trucat?"}},
      {U8(u8"¿Quién ha llamado?"), {"Qui ha trucat?"}},
      {U8(u8"Si llama, dile que no estoy."), {"Si truca, digues-li"}},
      {U8(u8"Llamaron mientras dormías."), {"Van trucar mentre dormies."}},
      {U8(u8"Llamaré más tarde."), {U8(u8"Trucaré més tard.")}},
      {U8(u8"Juan llamó hace un rato."), {"Juan va trucar fa una estona."}},
      // or a clause after y or pero that says no one answered; and the
      // infinitive of volver a or acabar de, whose verb has no pronoun of a
      // third person before it
      {U8(u8"Llamó y nadie contestó."), {U8(u8"Va trucar i ningú va contestar.")}},
      {U8(u8"Volvió a llamar pero nadie respondió."), {U8(u8"Va tornar a trucar però ningú va respondre.")}},
      {"Acaba de llamar.", {"Acaba de trucar."}},
      {U8(u8"Me volvió a llamar ayer."), {"Em va tornar a trucar ahir."}},
      // por la and a part of the day after the call, to the speaker or to
      // no one
      {U8(u8"Me llamó por la tarde."), {"Em va trucar a la tarda."}},
      {U8(u8"Llamaré por la mañana."), {U8(u8"Trucaré al matí.")}},
      {"Me llamo Juan.", {"Em dic"}},
      // a form of the first person that spells the third's too is the call
      // made to me but before a name
      {"Dile que me llame cuando pueda.", {"que em truqui quan pugui."}},
      {"Quiero que me llame.", {"Vull que em truqui."}},
      // a subjunctive after que and a form of decir or pedir, with the
      // pronoun of whom it is asked of or without, asks for a call
      {"Dile que me llame cuanto antes.", {U8(u8"Digues-li que em truqui com més aviat millor.")}},
      {U8(u8"Le pedí que me llamara urgentemente."), {U8(u8"Li vaig demanar que em truqués")}},
      {U8(u8"Pídele que nos llame a las diez."), {"Demana-li que ens truqui a les deu."}},
      {"Te digo que me llames pronto.", {"que em truquis aviat."}},
      // and so it does with a pronoun of the third person, whom trucar takes
      // as its dative
      {"Dile que la llame.", {"Digues-li que li truqui."}},
      {U8(u8"Mamá dice que la llames en cuanto puedas."), {U8(u8"Mamà diu que li truquis tan bon punt puguis.")}},
      {"De joven me llamaba Pepe.", {"em deia Pepe."}},
      // llevar with a pronoun of the first person after a subject noun: the
      // form of the third that spells the first's too takes someone along
      {"Mi abuela me llevaba al parque.", {U8(u8"La meva àvia em portava al parc.")}},
      // but se is never the first's: after a subject noun it takes away
      {"El fuego se llevaba meses de trabajo.", {"El foc s'emportava mesos"}},
      {"Me llevo el libro.", {"M'emporto el llibre."}},
      // the command of tú, read as the present, with the pronoun of the
      // person spoken to written onto it, alone or before an object's
      {U8(u8"Llévate el libro."), {"Emporta't el llibre."}},
      {U8(u8"Llévatelo."), {"Emporta-te'l."}},
      {U8(u8"Llévatela a casa."), {"Emporta-te-la a casa."}},
      {U8(u8"Quiero llevármela."), {"Vull emportar-me-la."}},
      {U8(u8"Llévalo a casa."), {"Porta'l a casa."}},
      // the third person names before a name or after cómo; it calls a
      // function elsewhere
      {"Mi perro se llama Toby.", {"El meu gos es diu Toby."}},
      {U8(u8"¿Cómo se llama?"), {"Com es diu?"}},
      // así or como stand for the name (así se llama, se llama como su abuelo)
      {U8(u8"Así se llamaba el pueblo."), {U8(u8"Així es deia el poble.")}},
      {U8(u8"Se llama como su abuelo."), {"Es diu com el seu avi."}},
      // the pronoun before the ir of a periphrasis or a modal
      {U8(u8"La niña se va a llamar Lucía."), {U8(u8"La nena es dirà Lucía.")}},
      {U8(u8"¿Cómo se va a llamar el niño?"), {U8(u8"Com es dirà el nen?")}},
      {"Se puede llamar Ana.", {"Es pot dir Ana."}},
      {U8(u8"La función se llama desde el programa."), {U8(u8"La funció es crida des del programa.")}},
      // oír, venir and ir opening a sentence before a comma or an
      // exclamation mark call the listener, urge them or tell surprise; the
      // verbs elsewhere
      {U8(u8"—Oye, ¿vienes?"), {U8(u8"—Escolta, véns?")}},
      {U8(u8"–Oye, ¿vienes?"), {U8(u8"–Escolta, véns?")}},  // after an en dash of dialogue too
      {U8(u8"—Vale —contestó."), {U8(u8"—D'acord —va contestar.")}},  // alone before the narrator's dash
      {U8(u8"– Vale – le dijo."), {U8(u8"– D'acord – li va dir.")}},
      // the hyphens of a line of dialogue are its dashes, alone or glued to a
      // word, and go back as written
      {U8(u8"- Vale - le dijo."), {U8(u8"- D'acord - li va dir.")}},
      {U8(u8"-Vale -dijo él-. Vamos."), {U8(u8"-D'acord -va dir ell-. Anem.")}},
      {U8(u8"-¿Qué quieres? -le preguntó su madre."), {U8(u8"-Què vols? -li va preguntar la seva mare.")}},
      {U8(u8"-No -me contestó-, no quiero."), {U8(u8"-No -em va contestar-, no vull.")}},
      {U8(u8"- Ven aquí - les gritó."), {U8(u8"- Vine aquí - els va cridar.")}},
      {U8(u8"Oigan, señores."), {"Escoltin, senyors."}},
      {"Oiga.", {"Escolti."}},  // alone before a full stop too
      {"Ella no oye.", {"Ella no hi sent."}},
      {U8(u8"¡Venga, vamos!"), {"Vinga, anem!"}},
      {U8(u8"—¡Vaya! No lo sabía."), {U8(u8"—Vaja! No ho sabia.")}},
      {U8(u8"Vaya, no lo sabía."), {U8(u8"Vaja, no ho sabia.")}},
      {U8(u8"¡Anda! No lo sabía."), {U8(u8"Vaja! No ho sabia.")}},
      {U8(u8"Ven aquí, anda."), {U8(u8"Vine aquí, va.")}},
      {U8(u8"Llámalo, anda, que me preocupa."), {", va, que em preocupa."}},
      // opening the sentence before a command, it urges: au; before a call to
      // look it is still surprise
      {"Anda, vete.", {U8(u8"Au, vés-te'n.")}},
      {U8(u8"—Anda, siéntate."), {U8(u8"—Au, asseu-te.")}},
      {U8(u8"¡Anda, ven aquí!"), {"Au, vine"}},
      {U8(u8"Anda, dímelo."), {U8(u8"Au, digues-m'ho.")}},  // two pronouns attached
      {U8(u8"Anda por la calle."), {"Camina pel carrer."}},
      {U8(u8"El niño ya no gatea, anda solo."), {"camina sol."}},
      {"Que te vaya bien.", {U8(u8"Que et vagi bé.")}},
      {U8(u8"Vaya usted a casa."), {U8(u8"Vagi vostè a casa.")}},
      // ya voy answering a call comes to the one who calls; voy before
      // where it goes, after a subject or after ahora goes
      {U8(u8"—¿Vienes? —Sí, ya voy."), {U8(u8"—Sí, ja vinc.")}},
      {U8(u8"¡Ya voy!"), {"Ja vinc!"}},
      {U8(u8"Le contestó: «Sí, ya voy»."), {U8(u8"«Sí, ja vinc».")}},
      {U8(u8"Dijo: \"Ya voy\"."), {U8(u8"\"Ja vinc\".")}},
      {U8(u8"Cómprate uno. —Vale, ahora voy."), {"ara vaig."}},
      {"Ya voy a la tienda.", {"Ja vaig a la botiga."}},
      {"Yo ya voy.", {"Jo ja vaig."}},
      // a short answer of ir, venir or haber estado to a question that names
      // a place goes or has been there, hi; not after a question of what one
      // goes to do or with whom, nor across a line that opens no dialogue
      {U8(u8"—¿Vienes a la fiesta? —Sí, voy."), {U8(u8"—Sí, hi vaig.")}},
      {U8(u8"—¿Vas a Madrid mañana? —No, no voy."), {U8(u8"—No, no hi vaig.")}},
      {U8(u8"—¿Vienes a la fiesta?\n—Sí, voy."), {U8(u8"—Sí, hi vaig.")}},
      {U8(u8"—¿Has estado alguna vez en Roma? —Sí, ya he estado."), {U8(u8"—Sí, ja hi he estat.")}},
      {U8(u8"—¿Habéis estado en la playa? —No, nunca hemos estado."), {U8(u8"—No, mai hi hem estat.")}},
      {U8(u8"—¿Has estado enfermo? —Sí, he estado."), {U8(u8"—Sí, he estat.")}},
      {U8(u8"—¿Has ido alguna vez a París? —No, nunca he ido."), {U8(u8"—No, mai hi he anat.")}},
      {U8(u8"—¿Estás en casa? —Sí, estoy."), {U8(u8"—Sí, hi sóc.")}},
      {U8(u8"—¿Estás cansado? —Sí, estoy."), {U8(u8"—Sí, estic.")}},
      {U8(u8"—¿Vienes a comer? —Sí, voy."), {U8(u8"—Sí, vaig.")}},
      {U8(u8"—¿Vienes con nosotros? —Sí, voy."), {U8(u8"—Sí, vaig.")}},
      {"Abrir en Word?\nVoy.", {"\nVaig."}},
      // caber in a clause a place opens, with no or nothing between, fits
      // there, hi; not after a place set off by a comma, nor after en and a
      // noun of no place
      {U8(u8"En el bar no cabía ni un alfiler."), {"Al bar no hi cabia ni una agulla."}},
      {U8(u8"Aquí no cabe nadie."), {U8(u8"Aquí no hi cap ningú.")}},  // cabe, also a preposition
      {"No cabe en la caja.", {"No cap a la caixa."}},
      {"Cabe destacar que funciona.", {"Cal destacar que funciona."}},
      // ... and es pot before a remedy the law allows
      {U8(u8"Contra esta resolución cabe interponer recurso."),
       {U8(u8"Contra aquesta resolució es pot interposar recurs.")}},
      {"En el coche caben cinco personas.", {"Al cotxe hi caben cinc persones."}},
      {U8(u8"Allí cabemos todos."), {U8(u8"Allí hi cabem tots.")}},
      // the first person of the present is cabo, there or anywhere
      {U8(u8"Aquí no quepo."), {U8(u8"Aquí no hi cabo.")}},
      {"Quepo en el coche.", {"Cabo al cotxe."}},
      {U8(u8"En el bar, no cabía nadie."), {U8(u8"Al bar, no cabia ningú.")}},
      {U8(u8"En este caso no caben dudas."), {"En aquest cas no caben dubtes."}},
      {"Nadie oye nada.", {U8(u8"Ningú sent res.")}},
      {U8(u8"Que venga mañana."), {U8(u8"Que vingui demà.")}},
      {U8(u8"Venga usted aquí."), {U8(u8"Vingui vostè aquí.")}},
      // fin de año after a preposition of time is the end of the year; the
      // last night of it elsewhere
      {U8(u8"Antes de fin de año."), {"Abans de final d'any."}},
      {U8(u8"A fin de año cobramos."), {"A final d'any cobrem."}},
      {"No llegan a fin de mes.", {"No arriben a final de mes."}},
      {"Antes de fin de mes.", {"Abans de final de mes."}},
      {U8(u8"La cena de fin de año."), {"El sopar de cap d'any."}},
      {U8(u8"Oferta válida hasta fin de existencias."), {U8(u8"Oferta vàlida fins a exhaurir existències.")}},
      // venir a la cabeza is what comes to mind; before de and an article
      // the head of a line still
      {"Me viene a la cabeza una idea.", {"Em ve al cap una idea."}},
      {"Nos vinieron a la cabeza muchas ideas.", {"Ens van venir al cap moltes idees."}},
      {"Me vino a la cabeza de repente.", {"Em va venir al cap de sobte."}},
      {"Viene a la cabeza del grupo.", {"Ve al capdavant del grup."}},
      {U8(u8"Venía a la cabeza de la manifestación."), {U8(u8"Venia al capdavant de la manifestació.")}},
      {U8(u8"Venía a la cabeza de la organización."), {U8(u8"Venia al capdavant de l'organització.")}},
      // llamar with a dative names after cómo and in the plural of no one
      // in particular before a name; a call elsewhere
      {U8(u8"¿Cómo le llaman?"), {"Com li diuen?"}},
      {U8(u8"¿Cómo te llamaban de pequeño?"), {"Com et deien de petit?"}},
      {"Le llaman el Rubio.", {"Li diuen el Ros."}},
      {"Les llamaban Pepe y Juan.", {"Els deien Pepe i Juan."}},
      // so with an object pronoun before a quality or a name: dir with the dative
      {"Lo llamaron tonto.", {"Li van dir ximple."}},
      {"La llaman mentirosa.", {"Li diuen mentidera."}},
      {"Lo llamaron Pepe.", {"Li van dir Pepe."}},
      {"Lo he llamado tonto.", {"Li he dit ximple."}},  // the pronoun elided onto haver
      {"Me llamaron tonto.", {"Em van dir ximple."}},  // the first and second persons too
      {"Nos llaman locos.", {"Ens diuen bojos."}},
      {U8(u8"Le llamaron por teléfono."), {U8(u8"Li van trucar per telèfon.")}},
      {"Le llamaron ayer.", {"van cridar ahir."}},
      {"cuando se llama sin opciones", {"quan es crida sense opcions"}},
      // mal after hay or a quantifier is the noun
      {"No hay mal en ello.", {U8(u8"No hi ha mal en això.")}},
      {"Le hace mucho mal.", {"Li fa molt mal."}},
      {"Lo hizo muy mal.", {"Ho va fer molt malament."}},
      // a name the dictionary writes in capitals is no reading of the verb
      {"Echo mucho de menos a mi madre.", {"Trobo molt a faltar la meva mare."}},
      {"Yo echo mucho de menos a mi madre.", {"Jo trobo molt a faltar la meva mare."}},
      // the object of trobar a faltar takes no a, but a strong pronoun
      {"Echo de menos al perro.", {"Trobo a faltar el gos."}},
      {"Te echamos de menos a ti.", {"Et trobem a faltar a tu."}},
      // the past's set phrases write four words over three
      {U8(u8"Echó de menos a su madre."), {"Va trobar a faltar la seva mare."}},
      {U8(u8"Los jugadores echaron de menos a su afición."), {U8(u8"Els jugadors van trobar a faltar la seva afició.")}},
      {"Echaron en falta a sus amigos.", {"Van trobar a faltar els seus amics."}},
      // nor that of donar a llum, of dar a luz
      {U8(u8"Dio a luz a una niña."), {"Va donar a llum una nena."}},
      {"Ha dado a luz a gemelos.", {"Ha donat a llum bessons."}},
      {"Da luz a la sala.", {"llum a la sala."}},  // no a before llum: light given
      // echar in the idioms of donar, fer and posar
      {U8(u8"Échame una mano."), {U8(u8"Dóna'm un cop de mà.")}},
      {U8(u8"Le echó la culpa a su hermano."), {"Li va donar la culpa"}},
      {"Echa sal a la sopa.", {"Posa sal a la sopa."}},
      {U8(u8"Echa un poco más de sal a la sopa."), {U8(u8"Posa una mica més de sal a la sopa.")}},
      {U8(u8"Echa un poco de aceite en la sartén."), {"Posa una mica d'oli"}},
      {U8(u8"Echad un chorro de aceite en la sartén."), {"Poseu un raig d'oli a la paella."}},
      {U8(u8"Añade un chorro de vino blanco."), {"Afegeix un raig de vi blanc."}},
      {"Eche la pasta cuando hierva el agua.", {"Posi la pasta"}},
      {U8(u8"Eche dos cucharadas de café molido."), {U8(u8"Posi dues cullerades de cafè mòlt.")}},
      {U8(u8"Echamos tres cucharaditas de azúcar."), {"Posem tres culleradetes de sucre."}},
      {"Echa los huevos batidos.", {"Posa els ous batuts."}},
      {U8(u8"Echa la mezcla en la sartén."), {"Posa la mescla a la paella."}},
      {"Echa la masa en el molde.", {"Posa la massa al motlle."}},
      {U8(u8"Echa una pizca de pimentón."), {"Posa un polsim de pebre roig."}},
      {"Echa el laurel y el tomillo.", {"Posa el llorer i la farigola."}},
      {U8(u8"Se echó a reír."), {"Es va posar a riure."}},
      // a load taken on the back or the shoulder is carregar
      {U8(u8"Se echó la mochila a la espalda."), {"Es va carregar la motxilla a l'esquena."}},
      {U8(u8"Se echó el saco al hombro."), {"Es va carregar el sac a l'espatlla."}},
      {"Echamos una siesta.", {"Fem una migdiada."}},
      // a nap takes the reflexive in Spanish, none in Catalan; the dative
      // of another idiom stays
      {"Se echaba la siesta.", {"Feia la migdiada."}},
      {U8(u8"Se echó una siesta."), {"Va fer una migdiada."}},
      {"Me echo una cabezada.", {"Faig una becaina."}},
      {U8(u8"Échate una siesta."), {"Fes una migdiada."}},  // the command, not the present
      {U8(u8"Échate la siesta."), {"Fes la migdiada."}},
      {U8(u8"Me echó la culpa."), {"Em va donar la culpa."}},
      // echar de or del a place or a group is fer fora de; de menos and de
      // before an infinitive are not
      {"Nos echaron de la fiesta.", {"Ens van fer fora de la festa."}},
      {"La echaron del bar.", {"La van fer fora del bar."}},
      {U8(u8"Echa la carta al buzón."), {"Tira la carta"}},  // no idiom: the dictionary's
      // desayunar and el desayuno are esmorzar; la merienda is el berenar
      {U8(u8"El desayuno está listo."), {U8(u8"L'esmorzar està llest.")}},
      {U8(u8"Yo desayuno café."), {U8(u8"Jo esmorzo cafè.")}},
      {"La merienda.", {"El berenar."}},
      // sufrir is patir
      {U8(u8"Los vecinos sufren el ruido de la obra."), {U8(u8"Els veïns pateixen el soroll de l'obra.")}},
      {U8(u8"Sufrió mucho."), {"Va patir molt."}},
      {"No lo encuentro por ninguna parte.", {"No el trobo enlloc."}},
      {U8(u8"No las encuentro por ningún lado."), {"No les trobo enlloc."}},
      {"Vive en la casa de al lado.", {"la casa del costat."}},  // de al lado: del costat
      // por un lado after a verb is the side a thing is done on, per un costat
      {U8(u8"Deja que cuaje por un lado antes de darle la vuelta."), {"Deixa que qualli per un costat abans"}},
      {U8(u8"Lo cortó por un lado."), {"El va tallar per un costat."}},
      // the glass of a window is vidre
      {"Los cristales de la ventana estaban sucios.", {"Els vidres de la finestra"}},
      // traviesa after a noun is the adjective, entremaliada; the sleeper
      // of a railway elsewhere
      {"Una sonrisa traviesa.", {"Un somriure entremaliat."}},
      // so is tibia, tèbia after its noun, the bone tíbia elsewhere
      {"Mezcla la harina con el agua tibia.", {U8(u8"Barreja la farina amb l'aigua tèbia.")}},
      {U8(u8"Se rompió la tibia."), {U8(u8"Es va trencar la tíbia.")}},
      {"Dale recuerdos de mi parte.", {"records de part meva."}},
      // por su parte, on one's side or part, is per part seva; por parte de
      // stays
      {"Los expertos, por su parte, creen que no.", {"Els experts, per part seva, creuen que no."}},
      {U8(u8"Fue un error por nuestra parte."), {"Va ser un error per part nostra."}},
      {"Por parte de la empresa.", {"Per part de l'empresa."}},
      {U8(u8"Aunque todavía no puede caminar."), {"Tot i que encara no pot caminar."}},
      // encuentro is trobo but after a determiner; trabajo is la feina in
      // the phrases of daily life, treball in those of programs
      {"No encuentro las llaves.", {"No trobo les claus."}},
      {"El encuentro de amigos.", {"L'encontre d'amics."}},
      {"Tengo mucho trabajo.", {"Tinc molta feina."}},
      {U8(u8"Está cerca del trabajo."), {U8(u8"Està prop de la feina.")}},
      {U8(u8"Después del trabajo."), {U8(u8"Després de la feina.")}},
      {"El directorio de trabajo.", {"El directori de treball."}},
      {U8(u8"Cambió de trabajo."), {"Va canviar de feina."}},
      {"Busco trabajo.", {"Busco feina."}},
      {U8(u8"Empiezo mañana en el nuevo trabajo."), {U8(u8"Començo demà a la nova feina.")}},
      // with any possessive, the adjective before or after the noun
      {U8(u8"Ella empezó en su nuevo trabajo."), {U8(u8"Ella va començar a la seva nova feina.")}},
      {U8(u8"Comenzaste en tu trabajo nuevo."), {U8(u8"Vas començar a la teva feina nova.")}},
      {U8(u8"Estamos contentos en nuestro nuevo trabajo."), {U8(u8"Estem contents a la nostra nova feina.")}},
      {U8(u8"En vuestro trabajo nuevo, todo va bien."), {U8(u8"A la vostra feina nova, tot va bé.")}},
      {U8(u8"Perdió el trabajo."), {"Va perdre la feina."}},
      {"Lo despidieron del trabajo.", {"El van acomiadar de la feina."}},
      // en el suelo and por el suelo that end their clause are a terra and
      // per terra; the land a complement names stays sòl
      {U8(u8"Se sentó en el suelo."), {"Es va asseure a terra."}},
      {U8(u8"Se cayó al suelo."), {"Va caure a terra."}},  // so is al suelo
      {"Pague en caja.", {"Pagui a la caixa."}},  // where one pays
      {U8(u8"La niña miró al suelo y no dijo nada."), {"La nena va mirar a terra i"}},
      {U8(u8"El vaso cayó al suelo, y se rompió."), {"va caure a terra,"}},
      {U8(u8"El gato saltó al suelo desde la mesa."), {"El gat va saltar a terra des de la taula."}},
      {U8(u8"Lo arrastró por el suelo."), {"El va arrossegar per terra."}},
      {U8(u8"Coloque las piezas en el suelo y atornille la base."), {U8(u8"Col·loqui les peces a terra i caragoli")}},
      {U8(u8"El gato dormía en el suelo mientras llovía."), {"El gat dormia a terra mentre plovia."}},
      {U8(u8"Dejó la mochila en el suelo junto a la puerta."), {"la motxilla a terra al costat de la porta."}},
      {U8(u8"Se tiró al suelo cuando oyó el ruido."), {"Es va tirar a terra quan"}},
      {U8(u8"Lo dejé en el suelo del salón y ella en el suelo de la cocina."),
       {U8(u8"a terra del saló i ella a terra de la cuina.")}},  // before the room whose floor it is
      // sendero, a narrow path, is sender; balda, the shelf, is prestatge
      {"Caminamos por el sendero.", {"Caminem pel sender."}},
      {"Quite las baldas del armario.", {"els prestatges de l'armari."}},
      {U8(u8"Construyen en el suelo urbano."), {U8(u8"en el sòl urbà.")}},
      // monte is muntanya, a place where one is (a la muntanya); with a
      // capital inside its sentence or before a name it names a mountain,
      // el Mont
      {"Pasamos el fin de semana en el monte.", {"Passem el cap de setmana a la muntanya."}},
      {U8(u8"Subían al monte con las ovejas."), {"Pujaven a la muntanya amb les ovelles."}},
      {"El monte es muy alto.", {U8(u8"La muntanya és molt alta.")}},
      {"Corre por el monte.", {"Corre per la muntanya."}},
      {"Subimos al Monte Perdido.", {"Pugem al Mont Perdut."}},
      {U8(u8"El Monte Perdido es alto."), {U8(u8"El Mont Perdut és alt.")}},
      {"Desde el monte Everest.", {"Des del mont Everest."}},
      {"Los Montes de Toledo.", {"Els Monts de Toledo."}},
      {"Monte arriba no hay nada.", {"Muntanya amunt"}},
      // tío, tía calling the one spoken to is tio, tia; of the family, a
      // list or before a name it stays oncle
      {U8(u8"¡Tío, qué fuerte!"), {"Tio, "}},
      {U8(u8"—¡Tío, qué fuerte! —dijo mi primo."), {U8(u8"—Tio, ")}},
      {U8(u8"Vale, tía."), {", tia."}},
      {U8(u8"Oye, tío, ¿vienes o no?"), {", tio, "}},
      {U8(u8"¡Tíos, venid aquí!"), {"Tios, veniu"}},
      // and so does cariño, with a possessive after it too
      {U8(u8"Ven aquí, cariño mío."), {", amor meu."}},
      {U8(u8"Cariño mío, ¿vienes?"), {"Amor meu, "}},
      {U8(u8"Mi cariño, ven aquí."), {U8(u8"Amor meu, vine aquí.")}},  // mi opening the sentence
      {U8(u8"Mi tío vive en Madrid."), {"El meu oncle viu a Madrid."}},
      {U8(u8"El tío de Juan es médico."), {"L'oncle de Juan"}},
      {U8(u8"Vinieron mis padres, tíos y abuelos."), {"pares, oncles i avis."}},
      {U8(u8"Tíos, primos y abuelos vinieron a la boda."), {"Oncles, cosins i avis"}},
      // informe opening its sentence or after a comma before a or al is the
      // command of informar; the report elsewhere, a heading too
      {U8(u8"Informe a su médico."), {U8(u8"Informi el seu metge.")}},
      {U8(u8"Si tiene dudas, informe inmediatamente a su médico."), {U8(u8", informi immediatament el seu metge.")}},
      {"Informe al usuario de los cambios.", {"Informi l'usuari dels canvis."}},
      {"Informe final", {"Informe final"}},
      {"Informe de errores", {"Informe d'errors"}},
      {U8(u8"El informe a la dirección llegó tarde."), {U8(u8"L'informe a la direcció")}},
      // cámara with a capital inside its sentence is a chamber, cambra; the
      // camera of a phone and a label opening its line stay càmera
      {U8(u8"La Cámara aprobó la ley."), {"La Cambra va aprovar la llei."}},
      {U8(u8"Las Cámaras aprobaron la reforma."), {"Les Cambres van aprovar"}},
      {U8(u8"La Cámara de Comercio organiza un curso."), {U8(u8"La Cambra de Comerç")}},
      {U8(u8"Active la cámara del móvil."), {U8(u8"la càmera del mòbil.")}},
      {U8(u8"Cámara trasera"), {U8(u8"Càmera posterior")}},
      {U8(u8"Configuración de Cámara"), {U8(u8"Configuració de Càmera")}},
      {U8(u8"Lo aprobaron ambas Cámaras."), {"ambdues Cambres."}},
      {U8(u8"La cámara trasera hace buenas fotos."), {U8(u8"La càmera posterior")}},
      // a stressed possessive stands for its noun: the verb after it is its
      // clause's (was left in Spanish or read as a demonstrative)
      {U8(u8"La mía está estropeada."), {U8(u8"La meva està espatllada.")}},
      {U8(u8"El tuyo estaba roto."), {U8(u8"El teu estava trencat.")}},
      {U8(u8"Es suyo y tiene dueño."), {U8(u8"És seu i té propietari.")}},
      {U8(u8"Los míos tienen hambre."), {U8(u8"Els meus tenen fam.")}},
      // el nuestro, the possessive alone, takes its article once; nuestro
      // before a noun opens the phrase
      {U8(u8"El nuestro está roto."), {U8(u8"El nostre està trencat.")}},
      {U8(u8"Es uno de los nuestros."), {U8(u8"És un dels nostres.")}},
      {U8(u8"Del vuestro."), {U8(u8"Del vostre.")}},
      {U8(u8"Nuestro coche está roto."), {U8(u8"El nostre cotxe està trencat.")}},
      // a shop is a place where one is: a la fruiteria, and estar there is ser
      {U8(u8"En la carnicería había una cola enorme."), {"A la carnisseria hi havia una cua enorme."}},
      {U8(u8"Esperamos en la frutería."), {"Esperem a la fruiteria."}},
      {U8(u8"Está en la peluquería."), {U8(u8"És a la perruqueria.")}},
      // so are what covers the floor of a home and what one sits in
      {U8(u8"Lo dejó en el felpudo."), {U8(u8"a l'estora.")}},
      {U8(u8"El gato duerme en la alfombra."), {U8(u8"El gat dorm a la catifa.")}},
      // and a hole, a row of seats, a home and the machine one leaves a
      // message on
      {U8(u8"Vivía en el agujero de una pared."), {"Vivia al forat d'una paret."}},
      {U8(u8"Nos sentamos en la primera fila."), {"Ens asseiem a la primera fila."}},
      {U8(u8"Si sufre algún daño en su vivienda."), {"al seu habitatge."}},
      {U8(u8"Déjame un mensaje en el contestador."), {"un missatge al contestador."}},
      // and the tiers of a stadium, one's address and the tip of a thing
      {"Lo celebraron en las gradas.", {"Ho van celebrar a les graderies."}},
      {U8(u8"Nadie se presentó en mi domicilio."), {"es va presentar al meu domicili."}},
      {"Las gafas en la punta de la nariz.", {"Les ulleres a la punta del nas."}},
      // and the papers and packages something is written on, and a tank
      {U8(u8"Indíquelo en la autorización adjunta."), {U8(u8"a l'autorització adjunta.")}},
      {"Lea lo que pone en la etiqueta.", {U8(u8"posa a l'etiqueta.")}},
      {U8(u8"El error está en la factura."), {U8(u8"L'error és a la factura.")}},
      {"Escriba sus datos en la solicitud.", {U8(u8"a la sol·licitud.")}},
      {U8(u8"Eche agua en el depósito."), {U8(u8"aigua al dipòsit.")}},
      // and the rooms of a home where things are kept, what they are thrown
      // into, what one writes on and the media something is seen in
      {U8(u8"Lo encontré en el desván."), {"El vaig trobar a la golfa."}},
      {U8(u8"Está en el trastero."), {U8(u8"És al traster.")}},
      {U8(u8"Tíralo en la papelera."), {"Tira'l a la paperera."}},
      {U8(u8"Lo escribí en la pizarra."), {"El vaig escriure a la pissarra."}},
      {U8(u8"Lo publicó en las redes sociales."), {"Ho va publicar a les xarxes socials."}},
      {"Aparece en la imagen.", {"Apareix a la imatge."}},
      {"Figura en el contrato.", {"Figura al contracte."}},
      // and the parts of an appliance or a car things are put into, and an
      // appliance or a vessel itself
      {U8(u8"Coloque la ropa en el tambor."), {U8(u8"Col·loqui la roba al tambor.")}},
      {"Inserte la tarjeta en la ranura.", {"la targeta a la ranura."}},
      {"Deje la maleta en el maletero.", {"la maleta al maleter."}},
      {"Vierta la leche en el recipiente.", {"la llet al recipient."}},
      // and the games, contests and outings where something happens
      {U8(u8"Se ríen de él en el recreo."), {U8(u8"Es riuen d'ell a l'esbarjo.")}},
      {U8(u8"Se lesionó en el partido anterior."), {"Es va lesionar al partit anterior."}},
      {U8(u8"Sacó buena nota en el examen."), {"a l'examen."}},
      // and so is a part of the body where something is felt or worn
      {"Le dio un beso en la frente.", {U8(u8"Li va fer un petó al front.")}},
      {"Se puso la mano en la boca.", {U8(u8"Es va posar la mà a la boca.")}},
      // the points of the compass are places where one is: al nord, al sud
      {U8(u8"Mañana lloverá en el norte."), {U8(u8"Demà plourà al nord.")}},
      // so do a century and a season, when something happens; after a verb
      // that governs en it stays
      {U8(u8"En el siglo XIII, el pueblo tenía doscientos habitantes."), {"Al segle XIII, el poble tenia"}},
      {U8(u8"En los siglos XV y XVI hubo guerras."), {"Als segles XV i XVI hi va haver guerres."}},
      {U8(u8"En el verano hace calor."), {U8(u8"A l'estiu fa calor.")}},
      {U8(u8"En el otoño caen las hojas."), {"A la tardor cauen les fulles."}},
      // and a part of the day
      {U8(u8"Llegó en la noche del martes."), {"Va arribar a la nit del dimarts."}},
      {"Nos vemos en la tarde.", {"Ens veiem a la tarda."}},
      {U8(u8"Estudio en las mañanas."), {U8(u8"Estudio als matins.")}},
      // the part of the day in the plural after por or a, day after day, is
      // said in the singular
      {"Por las tardes hace los deberes.", {"A la tarda fa els deures."}},
      {U8(u8"A las tardes juega al fútbol."), {"A la tarda juga al futbol."}},
      {"Por las noches lee.", {"A la nit llegeix."}},
      {U8(u8"Pienso en el verano."), {"Penso en l'estiu."}},
      // and so do the first or last moments, and the minutes of a match
      {U8(u8"Empató en los últimos minutos."), {U8(u8"Va empatar als últims minuts.")}},
      {U8(u8"Llegó en el último momento."), {U8(u8"Va arribar a l'últim moment.")}},
      {U8(u8"Marcó en los primeros minutos."), {"Va marcar als primers minuts."}},
      {U8(u8"Marcó en los minutos finales."), {"Va marcar als minuts finals."}},
      // so is the place of a fault or of works, with an article or an indefinite one
      {U8(u8"Localizaron la avería en una tubería."), {U8(u8"Van localitzar l'avaria a una canonada.")}},
      {U8(u8"Hay una avería en el motor."), {U8(u8"Hi ha una avaria al motor.")}},
      {U8(u8"Hay una fuga de agua en la tubería."), {U8(u8"Hi ha una fuita d'aigua a la canonada.")}},
      {U8(u8"Hay obras en una calle del centro."), {"Hi ha obres a un carrer del centre."}},
      // but not a span of time, which says how soon
      {U8(u8"Comunique la avería en un plazo de diez días."), {U8(u8"Comuniqui l'avaria en un termini de deu dies.")}},
      {U8(u8"Vive en el sur de Francia."), {U8(u8"Viu al sud de França.")}},
      {U8(u8"Nieva en el oeste del país."), {U8(u8"Neva a l'oest del país.")}},
      {U8(u8"El norte es frío."), {U8(u8"El nord és fred.")}},
      {U8(u8"Podría haber tormentas en el este."), {U8(u8"Podria haver-hi tempestes a l'est.")}},
      {U8(u8"En este momento."), {U8(u8"En aquest moment.")}},
      // despejado of the sky, the day or the night is serè
      {U8(u8"El cielo estará despejado."), {U8(u8"El cel estarà serè.")}},
      {U8(u8"Una noche despejada."), {U8(u8"Una nit serena.")}},
      {U8(u8"En el resto del país lloverá."), {U8(u8"A la resta del país plourà.")}},
      // algo de is a thing before an article or an infinitive, else a
      // quantity
      {"Trae algo de la nevera.", {"Porta alguna cosa de la nevera."}},
      {"Dame algo de beber.", {"alguna cosa per beure."}},
      {"Quiero algo de dinero.", {"Vull una mica de diners."}},
      // the de before alguna cosa elides onto it
      {"Hablamos de algo importante.", {"Parlem d'alguna cosa important."}},
      {U8(u8"Antes de algo así, piénsalo."), {U8(u8"Abans d'alguna cosa així, pensa-ho.")}},
      // en el trabajo, the place, is a la feina after estar or quedar and
      // before its clause's verb; a governed en and a complement keep it
      {U8(u8"Estoy en el trabajo."), {"Estic a la feina."}},
      {U8(u8"Me quedé en el trabajo hasta tarde."), {"Em vaig quedar a la feina fins tard."}},
      {U8(u8"Mañana empiezo en el trabajo nuevo."), {U8(u8"Demà començo a la feina nova.")}},  // a new job
      {U8(u8"En el trabajo hay mucho ruido."), {"A la feina hi ha molt soroll."}},
      {U8(u8"Pienso en el trabajo."), {"Penso en el treball."}},
      {U8(u8"Participó en el trabajo de campo."), {"Va participar en el treball de camp."}},
      {U8(u8"Se centró en el trabajo realizado."), {"Es va centrar en el treball realitzat."}},
      // quedar en que, to agree on it, is quedar que
      {U8(u8"Hemos quedado en que vendrás."), {U8(u8"Hem quedat que vindràs.")}},
      {U8(u8"Quedaron en que lo harían."), {"Van quedar que ho farien."}},
      // and before the end of the sentence or a comma, but after a verb that
      // governs en
      {U8(u8"¿Dónde estás? En el trabajo."), {"On ets? A la feina."}},
      {U8(u8"En el trabajo, todo bien."), {U8(u8"A la feina, tot bé.")}},
      {"Lo vi en el trabajo.", {"El vaig veure a la feina."}},
      {U8(u8"Nunca pienso en el trabajo."), {"Mai penso en el treball."}},
      {U8(u8"Confío en el trabajo, no en la suerte."), {"Confio en el treball, no"}},
      {U8(u8"Ha sido duro en el trabajo y apenas he dormido."), {"Ha estat dur a la feina i a penes he dormit."}},
      {U8(u8"Pienso en el trabajo y en la casa."), {"Penso en el treball i en la casa."}},
      {U8(u8"El trabajo se ha completado."), {U8(u8"El treball s'ha completat.")}},
      // the work that keeps one busy, where the clause ends after it, but
      // not before a complement
      {"Estaba muy ocupado con el trabajo.", {"Estava molt ocupat amb la feina."}},
      {U8(u8"Está ocupada con su trabajo y no vendrá."), {U8(u8"Està ocupada amb la seva feina i no vindrà.")}},
      {U8(u8"¿Estás ocupado con tu trabajo?"), {U8(u8"Estàs ocupat amb la teva feina?")}},
      {U8(u8"Está ocupado con el trabajo de impresión."), {U8(u8"Està ocupat amb el treball d'impressió.")}},
      // a new job one has or finds, but not one a complement follows
      {"Me alegro mucho de que te guste tu nuevo trabajo.", {"que t'agradi la teva nova feina."}},
      {"Tengo un nuevo trabajo y estoy contento.", {"Tinc una nova feina i estic content."}},
      {U8(u8"Presentó su nuevo trabajo de investigación."), {"el seu nou treball de recerca."}},
      {U8(u8"Aunque aún es pronto."), {U8(u8"Tot i que encara és aviat.")}},
      {"No hay mal que por bien no venga.", {U8(u8"No hi ha mal que per bé no vingui.")}},
      // The pronoun before deixar or veure is their object, and dormir
      // puts no one to sleep; before a modal it is dormir's (adormir-se).
      {"No me dejan dormir.", {"No em deixen dormir."}},
      // afectar, beneficiar and perjudicar take no "a" before their object
      {U8(u8"Afectará a más de diez mil compañías."), {U8(u8"Afectarà més de deu mil companyies.")}},
      {"Esto perjudica a los usuarios.", {U8(u8"Això perjudica els usuaris.")}},
      {"Te veo dormir.", {"Et veig dormir."}},
      {"Me quiero dormir.", {"Em vull adormir."}},
      // before impedir or prohibir too the pronoun is their object
      {"El ruido les impide dormir.", {"El soroll els impedeix dormir."}},
      {U8(u8"Nos prohíben dormir aquí."), {U8(u8"Ens prohibeixen dormir aquí.")}},
      {U8(u8"La puede dormir con una canción."), {U8(u8"La pot adormir amb una cançó.")}},
      {"Yo canto bien.", {U8(u8"Jo canto bé.")}},
      // ir a + infinitive: the future or the conditional of the verb.
      {"Vamos a ver la casa.", {"Veurem la casa."}},
      {U8(u8"Mañana va a llover."), {U8(u8"Demà plourà.")}},
      {"Iban a tener que salir.", {"Haurien de sortir."}},
      // after a habit, the imperfect of ir is where one went to do it
      {U8(u8"Todos los veranos íbamos a pescar."), {U8(u8"Tots els estius anàvem a pescar.")}},
      {U8(u8"Siempre iba a trabajar en bici."), {"Sempre anava a treballar"}},
      {U8(u8"Todos íbamos a comer juntos."), {U8(u8"Tots menjaríem junts.")}},
      {U8(u8"Cada día\nLa fila iba a estar en la partición."), {U8(u8"La fila estaria en la partició.")}},
      // and so is its present, but after siempre or cada vez, which also
      // tell what is to come
      {U8(u8"Cada verano vamos a verlos y pasamos unos días con ellos."), {U8(u8"Cada estiu anem a veure'ls i")}},
      {"Los domingos voy a correr.", {U8(u8"Els diumenges vaig a córrer.")}},
      {"Siempre voy a estar contigo.", {U8(u8"Sempre estaré amb tu.")}},
      {U8(u8"Cada vez va a ser más difícil."), {U8(u8"Cada vegada serà més difícil.")}},
      // a condition with si takes no future, but an indirect question does
      {U8(u8"Si vas a estar fuera, avísame."), {U8(u8"Si estàs fora, avisa'm.")}},
      {"Si va a llover, no salgas.", {"Si plou, no surtis."}},
      {U8(u8"Si lo vas a comprar, dímelo."), {"Si el compres,"}},
      {"Pero si vamos a llegar tarde, te llamo.", {U8(u8"Però si arribem tard,")}},
      {U8(u8"Si iba a llover, nos quedábamos en casa."), {"Si plovia,"}},
      {"Si mi hermano no me lo va a dar, lo compro.", {U8(u8"no me'l dóna,")}},
      {U8(u8"No sé si va a venir."), {U8(u8"No sé si vindrà.")}},
      {"Dime si vas a venir.", {U8(u8"si vindràs.")}},
      {"Si dices que vas a venir, te espero.", {U8(u8"Si dius que vindràs,")}},
      {U8(u8"Podemos teletrabajar dos días."), {"Podem teletreballar dos dies."}},
      {"El teletrabajo es una ventaja.", {"El teletreball"}},
      // acostarse, whose forms words/es.txt gives, is anar-se'n a dormir in
      // its set phrases, in every tense and person they list
      {U8(u8"Dice que se acostará pronto."), {U8(u8"Diu que se n'anirà a dormir aviat.")}},
      {U8(u8"Me acosté tarde."), {U8(u8"Me'n vaig anar a dormir tard.")}},
      {"Nos acostaremos tarde.", {U8(u8"Ens n'anirem a dormir tard.")}},
      {"Ya se ha acostado.", {U8(u8"Ja se n'ha anat a dormir.")}},
      {"Se acostaba temprano.", {U8(u8"Se n'anava a dormir")}},
      {U8(u8"Antes de que se acueste."), {U8(u8"Abans que se'n vagi a dormir.")}},
      {"Antes de acostarme leo un rato.", {U8(u8"Abans d'anar a dormir llegeixo")}},
      {"Es hora de acostarse.", {U8(u8"És hora d'anar a dormir.")}},
      // going to fetch the listener at a place is coming to them
      {U8(u8"Mañana voy a buscarte a la estación."), {U8(u8"Demà et vindré a buscar a l'estació.")}},
      {"Vamos a recogeros al aeropuerto.", {"Us vindrem a recollir a l'aeroport."}},
      // nos acostamos, present or simple past: the past where the sentence
      // tells of one
      {"Nos acostamos tarde.", {U8(u8"Ens n'anem a dormir tard.")}},
      {"Ayer nos acostamos tarde.", {U8(u8"Ahir ens en vam anar a dormir tard.")}},
      {U8(u8"Vimos una película y nos acostamos."), {U8(u8"i ens en vam anar a dormir.")}},
      // tomar a mal is taking badly, malament
      {"No te lo tomes a mal.", {U8(u8"No t'ho prenguis malament.")}},
      // amanecer, the verb words/es.txt adds, is clarejar; the noun is alba
      {U8(u8"Salía antes de que amaneciera."), {U8(u8"Sortia abans que claregés.")}},
      {"Ya ha amanecido.", {"Ja ha clarejat."}},
      // desmoldar, which it adds too, is desemmotllar
      {U8(u8"Déjalo enfriar antes de desmoldarlo."), {"Deixa'l refredar abans de desemmotllar-lo."}},
      {"Hay que desmoldarla con cuidado.", {"Cal desemmotllar-la amb cura."}},
      {"El amanecer fue precioso.", {"L'alba va ser preciosa."}},
      // daño done to a thing is dany, a person's hurt mal; trasero is
      // posterior
      {U8(u8"Los daños materiales son graves."), {"Els danys materials"}},
      {U8(u8"Me has hecho daño."), {"M'has fet mal."}},
      {"Retire la tapa trasera.", {"Retiri la tapa posterior."}},
      // contar tells with a dative or before what is told.
      {U8(u8"Me contó que estaba enfermo."), {"Em va explicar que"}},
      {"Me lo ha contado mi vecina.", {"M'ho ha explicat"}},
      {U8(u8"¿Se lo has contado a tus padres?"), {"Els ho has explicat als teus pares?"}},
      // and with the dative elided onto its auxiliary
      {U8(u8"Pensé en todo lo que me habían contado."), {"el que m'havien explicat."}},
      {U8(u8"¿Qué te ha contado?"), {U8(u8"Què t'ha explicat?")}},
      {"Los ha contado dos veces.", {"Els ha comptat dues vegades."}},
      {U8(u8"Cuenta los días."), {"Compta els dies."}},
      // cuentas after a weak pronoun is the verb's
      {U8(u8"¿Me cuentas lo que pasó?"), {"M'expliques el que va passar?"}},
      // A noun in -s read in the number the article before it does not
      // have is a noun of one form for both numbers.
      {"Desactive el cortafuegos.", {"Desactivi el tallafoc."}},
      {"Los paraguas negros.", {U8(u8"Els paraigües negres.")}},
      {"Los cortafuegos permiten conexiones.", {"Els tallafocs permeten"}},
      // A noun of people after a verb whose object is a person loses the a.
      {U8(u8"Obligó a las familias a pagar."), {U8(u8"Va obligar les famílies a pagar.")}},
      {"Ingresaron a tres heridos.", {"Van ingressar tres ferits."}},
      {U8(u8"Trasladó al herido al hospital."), {U8(u8"Va traslladar el ferit a l'hospital.")}},
      // a noun of a place that also spells a participle keeps its a
      {"El mercado se traslada a la avenida.", {U8(u8"El mercat es trasllada a l'avinguda.")}},
      {U8(u8"Consulte a su médico."), {"Consulti el seu metge."}},
      {"Obligaron a desalojar a los vecinos.", {U8(u8"desallotjar els veïns.")}},
      {"Los bomberos evacuaron a los vecinos.", {U8(u8"Els bombers van evacuar els veïns.")}},
      {U8(u8"Quieren vacunar a los niños."), {"Volen vacunar els nens."}},
      {U8(u8"Lávese las manos para no contagiar a los demás."), {"per no contagiar els altres."}},
      {U8(u8"Empujó a los niños al agua."), {U8(u8"Va empènyer els nens a l'aigua.")}},
      {U8(u8"El alcalde calmó a los vecinos."), {U8(u8"L'alcalde va calmar els veïns.")}},
      // and so does a count of people with más de or menos de
      {U8(u8"Quieren vacunar a más de diez mil personas."), {U8(u8"Volen vacunar més de deu mil persones.")}},
      {U8(u8"Invitaron a menos de veinte personas."), {"Van convidar menys de vint persones."}},
      // and a noun that counts people, with its de
      {U8(u8"Reunió a cientos de personas en la plaza."), {U8(u8"Va reunir centenars de persones a la plaça.")}},
      {U8(u8"Evacuaron a un centenar de vecinos."), {U8(u8"Van evacuar un centenar de veïns.")}},
      {U8(u8"Ayudó a miles de familias."), {U8(u8"Va ajudar milers de famílies.")}},
      {U8(u8"Llegó a más de cien kilómetros por hora."), {U8(u8"Va arribar a més de cent quilòmetres per hora.")}},
      // a participle after a contraction is the noun it spells: the a after
      // it stays
      {U8(u8"Acercó al herido al coche."), {"al ferit al cotxe."}},
      // acostarse, going to bed
      {"Me voy a acostar.", {U8(u8"Me'n vaig a dormir.")}},
      {U8(u8"Los niños se van a acostar pronto."), {U8(u8"se'n van a dormir aviat.")}},
      {"Vete a acostarte.", {U8(u8"Vés-te'n a dormir.")}},
      {U8(u8"Se acostó a las diez."), {U8(u8"Se'n va anar a dormir a les deu.")}},
      // llamar of a third person the speaker is to call, with when the call
      // is made: trucar with the dative; a name after it is cridar
      {"Luego la llamo.", {U8(u8"Després li truco.")}},
      {U8(u8"Lo llamaré mañana."), {U8(u8"Li trucaré demà.")}},
      {"Luego los llamo y quedamos.", {U8(u8"Després els truco i quedem.")}},
      {U8(u8"Mañana la llamo para confirmar la cita."), {U8(u8"Demà li truco per confirmar")}},
      {"La llamo Mari.", {"Li dic Mari."}},  // the name she is called by: dir
      {"Luego lo llamo otra vez.", {U8(u8"Després li truco una altra vegada.")}},  // how often skipped
      {"Lo llamo otra vez.", {"El crido una altra vegada."}},  // no word of when
      // a participle keeps its auxiliary, the dative before it
      {U8(u8"La he llamado esta mañana."), {U8(u8"Li he trucat aquest matí.")}},
      {"Luego los hemos llamado.", {U8(u8"Després els hem trucat.")}},
      // or before the modal of its infinitive
      {U8(u8"¿Me puedes llamar esta tarde?"), {"Em pots trucar aquesta tarda?"}},
      {"Te quiero llamar luego.", {U8(u8"Et vull trucar després.")}},
      // or the ir of its periphrasis
      {U8(u8"Te voy a llamar mañana."), {U8(u8"Et trucaré demà.")}},
      {U8(u8"Mañana os vamos a llamar."), {U8(u8"Demà us trucarem.")}},
      // and so where Spanish says le or les for the person called
      {U8(u8"Le llamé ayer."), {"Li vaig trucar ahir."}},
      {U8(u8"Ayer les llamé."), {"Ahir els vaig trucar."}},
      {U8(u8"La llamé temprano."), {"Li vaig trucar d'hora."}},  // when: early, late, at once
      {U8(u8"Lo llamaré tarde."), {U8(u8"Li trucaré tard.")}},
      {U8(u8"Le llamé tonto."), {"Li vaig dir ximple."}},  // what he is called: dir
      // or before why the call is made
      {"Le llamo porque tengo una duda.", {U8(u8"Li truco perquè tinc un dubte.")}},
      {"Les llamo para confirmar la cita.", {"Els truco per confirmar la cita."}},
      // a third person joined after it where the telephone is named
      {U8(u8"Llámalo al móvil."), {U8(u8"Truca-li al mòbil.")}},
      {U8(u8"Tengo que llamarla por teléfono."), {U8(u8"He de trucar-li per telèfon.")}},
      // after a command that ends its clause, the sentence after it may name it
      {U8(u8"Llámalo, anda, que me preocupa. Tiene el móvil apagado."), {"Truca-li, va, que em preocupa."}},
      {U8(u8"Llámala. No contesta al teléfono."), {"Truca-li. No contesta"}},
      // the telephone named before, in the sentence or the one before it
      {U8(u8"Tengo el móvil sin batería. No puedo llamar a su hermano."), {U8(u8"No puc trucar al seu germà.")}},
      {U8(u8"Con el móvil nuevo llamó a su madre."), {U8(u8"Amb el mòbil nou va trucar a la seva mare.")}},
      {"Luego la llamaron a declarar.", {"la van cridar a declarar."}},
      // a third person before llamar where the sentence names the
      // telephone, whoever calls
      {U8(u8"Lo llamé por teléfono."), {U8(u8"Li vaig trucar per telèfon.")}},
      {U8(u8"Lo llamé al móvil."), {U8(u8"Li vaig trucar al mòbil.")}},
      {U8(u8"La llamó por el móvil anoche."), {U8(u8"Li va trucar pel mòbil anit.")}},
      // acostarse commanded, with its reflexive joined after it, in each
      // person
      {U8(u8"Acuéstate pronto."), {U8(u8"Vés-te'n a dormir aviat.")}},
      {U8(u8"Acuéstese temprano."), {U8(u8"Vagi-se'n a dormir d'hora.")}},
      {"Acostaos ya.", {U8(u8"Aneu-vos-en a dormir ja.")}},
      {U8(u8"Acostémonos."), {U8(u8"Anem-nos-en a dormir.")}},
      {U8(u8"Acuéstense."), {U8(u8"Vagin-se'n a dormir.")}},
      // tomarse a mal with se: what is taken badly is neuter
      {U8(u8"Se lo tomó a mal."), {U8(u8"S'ho va prendre malament.")}},
      {"No se lo tome a mal.", {U8(u8"No s'ho prengui malament.")}},
      // lo of the thing a recipe handles; a pantry is a place
      {U8(u8"Sálalo."), {U8(u8"Sala'l.")}},
      {U8(u8"Las especias están en la despensa."), {U8(u8"Les espècies són al rebost.")}},
      // an adjective that is also an adverb before the noun takes the
      // Catalan noun's gender, and the article with it
      {U8(u8"Se oyó una fuerte señal."), {"un fort senyal."}},
      {"Una fuerte lluvia.", {"Una forta pluja."}},
      // and so do millor and pitjor
      {U8(u8"Es el mejor dato del año."), {U8(u8"És la millor dada de l'any.")}},
      {"Se trata del peor dato.", {"Es tracta de la pitjor dada."}},
      // a participle after a span of time of another gender is the
      // subject's; one of the span's gender stays
      {"El ascensor lleva una semana estropeado.", {U8(u8"porta una setmana espatllat.")}},
      {"La tienda lleva un mes cerrada.", {"porta un mes tancada."}},
      // a time of day after a or per says when: the predicate after it is
      // the subject's left out, not that noun's
      {U8(u8"Los lunes por la mañana permanecerá cerrada."), {U8(u8"Els dilluns al matí romandrà tancada.")}},
      {U8(u8"Por la mañana estará cerrada."), {U8(u8"Al matí estarà tancada.")}},
      // so is one of another gender than the object, whose Catalan noun
      // keeps the Spanish gender
      {U8(u8"Esperé a mi madre sentado."), {"Vaig esperar la meva mare assegut."}},
      {U8(u8"Esperé a mi padre sentada en el banco."), {"el meu pare asseguda al banc."}},
      // a participle before the article of its noun, in the Spanish noun's
      // gender, takes the Catalan noun's; one of another gender than the
      // noun's, or before a phrase of time, is another word's
      {"Deja preparada la cena antes de salir.", {"Deixa preparat el sopar abans de sortir."}},
      {"Tengo preparada tu cena.", {"Tinc preparat el teu sopar."}},
      {U8(u8"Dejó escritas las señales."), {"Va deixar escrits els senyals."}},
      // so with a complement of al and a noun between
      {U8(u8"Quedará cortada al tráfico la calle Mayor."), {U8(u8"Quedarà tallat al trànsit el carrer Major.")}},
      {U8(u8"Quedará cerrada al público la calle."), {U8(u8"Quedarà tancat al públic el carrer.")}},
      {U8(u8"Estará cerrada al público la biblioteca."), {U8(u8"Estarà tancada al públic la biblioteca.")}},
      {U8(u8"La dejó preparada el día antes."), {"La va deixar preparada el dia abans."}},
      {U8(u8"La encontré cansada la mañana siguiente."), {U8(u8"La vaig trobar cansada el matí següent.")}},
      // siguiente after an article goes behind its noun
      {U8(u8"Trataremos los siguientes asuntos."), {U8(u8"Tractarem els assumptes següents.")}},
      {U8(u8"Los siguientes asuntos son importantes."), {U8(u8"Els assumptes següents són importants.")}},
      {U8(u8"Bajamos en la siguiente parada."), {U8(u8"la parada següent.")}},
      {U8(u8"Leo los siguientes libros."), {U8(u8"Llegeixo els llibres següents.")}},
      // nor is a participle after i that goes on with a compound tense
      {"Hemos pintado la fachada y arreglado el tejado.", {U8(u8"Hem pintat la façana i arreglat la teulada.")}},
      {U8(u8"He limpiado la casa y dejado preparada la cena."), {"i deixat preparat el sopar."}},
      // so an adjective after a conjugated verb
      {U8(u8"Deja limpia la señal."), {"Deixa net el senyal."}},
      {U8(u8"Es buena la señal."), {U8(u8"És bo el senyal.")}},
      // so after una vez, which it is no adjective of
      {"Una vez terminada la cena, salimos.", {"Una vegada acabat el sopar, sortim."}},
      {"Una vez terminadas las pruebas, reinicie.", {"Una vegada acabades les proves,"}},
      {"Una vez instalada, reinicie.", {U8(u8"Una vegada instal·lada,")}},
      // a predicate of the gender of the noun before de, not of its
      // complement's, is that noun's
      {U8(u8"La señal de tráfico quedó doblada."), {U8(u8"El senyal de trànsit va quedar doblegat.")}},
      // so is one of the gender the Spanish article gives a noun of both,
      // where the Catalan noun has the other, whichever gender the
      // complement has
      {U8(u8"La web del ayuntamiento está caída."), {U8(u8"El web de l'ajuntament està caigut.")}},
      {U8(u8"La web de la universidad está actualizada."), {U8(u8"El web de la universitat està actualitzat.")}},
      {U8(u8"La nueva web del ayuntamiento es muy lenta."),
       {U8(u8"El nou web de l'ajuntament és molt lent.")}},  // an adjective before it
      // the article elided onto that adjective
      {U8(u8"La antigua web está caída."), {U8(u8"L'antic web està caigut.")}},
      {U8(u8"La única web de la empresa es muy lenta."), {U8(u8"L'únic web de l'empresa és molt lent.")}},
      // and past a possessive before the complement's noun
      {U8(u8"La nariz de mi madre está rota."), {U8(u8"El nas de la meva mare està trencat.")}},
      {U8(u8"La nariz de su hermano está rota."), {U8(u8"El nas del seu germà està trencat.")}},
      // a noun after a preposition, with no noun before it, is no subject
      // (lado of por un lado, banda in Catalan)
      {"Por un lado es caro.", {U8(u8"D'una banda és car.")}},
      {"Por otro lado es caro.", {U8(u8"D'altra banda és car.")}},
      // so is that of a second verb after i whose subject the Spanish left out
      {U8(u8"La web no funciona y está caída."), {U8(u8"El web no funciona i està caigut.")}},
      {U8(u8"La web del banco no funciona y está caída."), {U8(u8"El web del banc no funciona i està caigut.")}},
      {U8(u8"La web funcionaba y ahora está caída."), {U8(u8"El web funcionava i ara està caigut.")}},  // ara between
      // or after pero, with a comma or none
      {U8(u8"La web funcionaba, pero estaba caída."), {U8(u8"El web funcionava, però estava caigut.")}},
      {U8(u8"La web carga pero está rota."), {U8(u8"El web carrega però està trencat.")}},
      // a complement with no article names what the head is made of: the
      // predicate is the head's, but a quantity's complement is what agrees
      {U8(u8"Esta vasija de cerámica fue encontrada en 1952."), {U8(u8"Aquest atuell de ceràmica va ser trobat el 1952.")}},
      {U8(u8"Un montón de gente está contenta."), {U8(u8"Un munt de gent està contenta.")}},
      {U8(u8"La señal de alarma quedó activada."), {U8(u8"El senyal d'alarma va quedar activat.")}},  // de elided
      {U8(u8"La señal de alarma ha quedado activada."), {U8(u8"El senyal d'alarma ha quedat activat.")}},
      // a predicate that also spells a noun is the adjective: car, not cara
      {"La cuenta es cara.", {U8(u8"El compte és car.")}},
      {"La cuenta fue cara.", {"El compte va ser car."}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string out = Translate(c.text, "");
    EXPECT_TRUE(Holds(out, c.words)) << out;
  }
}

// Ambiguous Spanish words read by the doubtful-word rules: a noun beside a
// verb form, an adverb beside a noun, a rendering an option chooses.
// Spanish writes one or two weak pronouns onto an infinitive, a gerund or
// an imperative as one word; Catalan joins its group to the verb with a
// hyphen or an apostrophe, in the form the verb's last letter asks.
TEST(ImportedTablesTest, AVerbWithItsPronounsWrittenOntoItKeepsVerbAndPronouns) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Dámelo ahora."), U8(u8"Dóna-m'ho ara.\n")},
      {U8(u8"Quiero dártelo."), U8(u8"Vull donar-t'ho.\n")},
      {U8(u8"Tráemelo."), "Porta-me'l.\n"},  // the elided part of the group stays
      {U8(u8"Pásamela."), "Passa-me-la.\n"},
      {U8(u8"Cuéntanoslas."), "Compta'ns-les.\n"},  // after a vowel the elided ens
      // lo after an elided ens is the reduced el, as after a hyphen
      {U8(u8"Envíenoslo."), U8(u8"Enviï'ns-el.\n")},
      {U8(u8"Tráenoslo."), "Porta'ns-el.\n"},
      {U8(u8"Pídenoslos."), "Demana'ns-els.\n"},
      {U8(u8"Enviádnoslo."), "Envieu-nos-el.\n"},
      {U8(u8"Dínoslo."), "Digues-nos-ho.\n"},  // nos + lo of a verb of saying: ho
      {U8(u8"Tienes que decírnoslo."), "Has de dir-nos-ho.\n"},
      {U8(u8"Cómetelo."), "Menja-t'ho.\n"},  // come + te + lo, not comete + lo
      {U8(u8"Pónmelo aquí."), U8(u8"Posa-me'l aquí.\n")},
      {U8(u8"Quiero dárselo."), "Vull donar-l'hi.\n"},  // se: an indirect object
      {U8(u8"Pídeselo a tu madre."), U8(u8"Demana-li-ho a la teva mare.\n")},
      {U8(u8"Démoselo."), "Donem-l'hi.\n"},  // the first plural drops its s before se
      {"Hay que corregirlo.", "Cal corregir-lo.\n"},
      {U8(u8"Hay que decírselo."), "Cal dir-li-ho.\n"},  // two pronouns on the infinitive
      {U8(u8"Habrá que dárselo."), U8(u8"Caldrà donar-l'hi.\n")},
      {U8(u8"Mirándola bien."), U8(u8"Mirant-la bé.\n")},  // one pronoun
      // lo of a verb whose object is a thing: el, not the neuter ho.
      {"Quiero instalarlo.", U8(u8"Vull instal·lar-lo.\n")},
      {U8(u8"Instálelo."), U8(u8"Instal·li'l.\n")},
      {"Lo elimina.", "L'elimina.\n"},
      {U8(u8"No lo sé."), U8(u8"No ho sé.\n")},  // a verb of knowing: ho
      {U8(u8"Tráeme el libro."), "Porta'm el llibre.\n"},
      // A reflexive names the person spoken to: se is usted's (sentar, not
      // the tú imperative of sentir, both siente), te is tú's.
      {U8(u8"Siéntese aquí."), U8(u8"Assegui's aquí.\n")},
      {U8(u8"Siéntense, por favor."), U8(u8"Asseguin-se, si us plau.\n")},
      {U8(u8"Siéntete bien."), U8(u8"Sent-te bé.\n")},
      // a present stands for no command where another verb's command spells it
      // (salar's sale, not salir's)
      {U8(u8"Sálelas al gusto."), "Sali-les al gust.\n"},
      {U8(u8"Sentarse aquí."), U8(u8"Asseure's aquí.\n")},
      // os: the imperative of vosotros, which drops its d before it.
      {"Sentaos.", "Asseieu-vos.\n"},
      {U8(u8"Quedaos aquí."), U8(u8"Quedeu-vos aquí.\n")},
      {U8(u8"Sentaros aquí."), U8(u8"Asseure-us aquí.\n")},
      // verse is ver and se, whatever rare subjunctive of versar it spells.
      {U8(u8"No puede verse así."), U8(u8"No pot veure's així.\n")},
      {"Quiere verse.", "Vol veure's.\n"},
      // detente opening its clause is the command detén + te, its accent
      // dropped before the pronoun; after a word, detentar's subjunctive.
      {"Detente.", "Atura't.\n"},
      {"Corre, detente.", "Corre, atura't.\n"},
      {"El que detente el poder.", "El que posseeixi el poder.\n"},
      {"Abstente de votar.", "Abstingues-te de votar.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A Catalan verb whose translation depends on its sense (demanar: pedir or
// preguntar) keeps the pronouns written onto it.
TEST(ImportedTablesTest, ADoubtfulCatalanVerbKeepsItsPronouns) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "i_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Podeu demanar-lo en préstec."), U8(u8"Podéis pedirlo en préstamo.\n")},
      {"Demaneu-ho.", "Pedidlo.\n"},
      {"Demana'l.", U8(u8"Pídelo.\n")},
      {"Demana ajuda.", "Pide ayuda.\n"},  // without pronouns: the row's first translation
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, RunOn("translate ca-es", c.text));
  }
}

// A word the dictionary lacks is cut into a Catalan prefix and a known word,
// joined again in the letter case of the whole word.
TEST(ImportedTablesTest, APrefixJoinsTheTranslationOfTheRestInTheWordsCase) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "i_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Recantem.", "Recantamos.\n"},  // no capital inside the joined word
      {"Reparlem.", "Rehablamos.\n"},
      {"recantem.", "recantamos.\n"},
      {"RECANTEM.", "RECANTAMOS.\n"},
      {"Exministre.", "Exministro.\n"},
      {"EXMINISTRE.", "EXMINISTRO.\n"},
      {"Desministre.", "Desministro.\n"},  // des before a noun
      {"Desactualitzaran.", U8(u8"Desactualizarán.\n")},  // des before a verb form
      {"DESACTUALITZARAN.", U8(u8"DESACTUALIZARÁN.\n")},
      {"Reobrim la porta.", "Reabrimos la puerta.\n"},  // a verb of the dictionary
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, RunOn("translate ca-es", c.text));
  }
}

// A Spanish word that is a noun and a participle is the noun after a
// possessive, also after el seu, whose seu is the noun la seu too.
TEST(ImportedTablesTest, ANounOrParticipleAfterAPossessiveIsTheNoun) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Su pedido ha sido enviado.", "La seva comanda ha estat enviada.\n"},
      {U8(u8"Envió sus pedidos."), "Va enviar les seves comandes.\n"},
      {"Tu pedido.", "La teva comanda.\n"},
      {"Lo ha pedido.", "Ho ha demanat.\n"},  // the participle
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A possessive standing for a noun after como or que takes the gender of
// the Catalan noun compared, the nearest one of its Spanish gender and
// number, in the sentence or the one before; one of the same gender keeps
// it, and so does one with no comparison before it.
TEST(ImportedTablesTest, APossessiveOfANounComparedTakesItsCatalanGender) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, options, want;
  } kCases[] = {
      {"La comida no es como la tuya.", "", U8(u8"El menjar no és com el teu.\n")},
      {U8(u8"Mi cuenta es más grande que la tuya."), "", U8(u8"El meu compte és més gran que el teu.\n")},
      {"Mis zapatos son como los tuyos.", "", U8(u8"Les meves sabates són com les teves.\n")},
      {"Tengo una cuenta nueva. No es como la tuya.", "", U8(u8"Tinc un compte nou. No és com el teu.\n")},
      {"Mis zapatos son como los tuyos.", "--variety valencian", U8(u8"Les meues sabates són com les teues.\n")},
      {"Mi casa es como la tuya.", "", U8(u8"La meva casa és com la teva.\n")},
      {"La comida de mi madre es mejor que la tuya.", "", U8(u8"El menjar de la meva mare és millor que la teva.\n")},
      {"La tuya es mejor.", "", U8(u8"La teva és millor.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, c.options));
  }
}

// para before a place is the verb parar, which Catalan writes the same
// (el autobús para delante de mi casa: para davant de); para delante alone
// goes forward.
TEST(ImportedTablesTest, ParaBeforeAPlaceIsTheVerb) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"El autobús para delante de mi casa."), U8(u8"L'autobús para davant de casa meva.\n")},
      {"El coche para delante del hospital.", U8(u8"El cotxe para davant de l'hospital.\n")},
      {"Mira para delante.", "Mira cap endavant.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// para opening a sentence before a thing one stops, and nothing more, is
// the command (Para el coche: Para el cotxe); the preposition elsewhere.
TEST(ImportedTablesTest, ParaBeforeAThingStoppedIsTheCommand) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Para el coche.", "Para el cotxe.\n"},
      {U8(u8"¡Para la música!"), U8(u8"Para la música!\n")},
      {"Para el coche, por favor.", "Para el cotxe, si us plau.\n"},
      {"Para el tren, un billete.", "Per al tren, un bitllet.\n"},  // the comma closes the preposition's
      {"Para el coche", "Per al cotxe\n"},                           // a heading
      {U8(u8"Compré aceite para el coche."), "Vaig comprar oli per al cotxe.\n"},
      {U8(u8"Para el niño."), "Per al nen.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// An infinitive that the dictionary holds as a noun too is the noun after
// an article, a determiner or del, and the verb elsewhere; al before it
// keeps the verb but for the times of day, which are set phrases.
TEST(ImportedTablesTest, AnInfinitiveAfterADeterminerIsTheNounItIsToo) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"El anochecer llega pronto.", "El vespre arriba aviat.\n"},
      {"Un anochecer de invierno.", "Un vespre d'hivern.\n"},
      {"Este atardecer es bonito.", U8(u8"Aquest capvespre és bonic.\n")},
      {U8(u8"Según el parecer de los expertos."), "Segons el parer dels experts.\n"},
      {"Mi parecer es otro.", U8(u8"El meu parer és un altre.\n")},
      {"El haber y el debe.", "L'haver i el deure.\n"},
      {"Antes del amanecer.", "Abans de l'alba.\n"},
      // the times of day after al
      {"Volvimos al anochecer.", "Vam tornar al vespre.\n"},
      {"Al atardecer, el cielo se vuelve rojo.", "Al capvespre, el cel es torna vermell.\n"},
      // no determiner, or al of a time: the verb
      {"Antes de anochecer, volvimos.", "Abans de fosquejar, vam tornar.\n"},
      {"Quiere saber la verdad.", "Vol saber la veritat.\n"},
      {U8(u8"Al saber la noticia, lloró."), U8(u8"En saber la notícia, va plorar.\n")},
      // a determiner of the other number stands alone, as the infinitive's
      // subject, and keeps its number
      {U8(u8"Es útil para otros saber cómo lo ha verificado."),
       U8(u8"És útil per a altres saber com l'ha verificat.\n")},
      {"Es bueno para muchos saber esto.", U8(u8"És bo per a molts saber això.\n")},
      {"Parece cansado.", "Sembla cansat.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// Terms of computing that neither open dictionary has (or that only its
// generator writes) are read and translated both ways by the hand-made
// words and translations.
TEST(ImportedTablesTest, TermsOfComputingTheOpenDictionariesLackAreTranslated) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string direction, text, want;
  } kCases[] = {
      {"es-ca", U8(u8"El manejador de la recursión y el formateador."),
       U8(u8"El gestor de la recursió i el formatador.\n")},
      {"es-ca", U8(u8"Los manejadores de señales y los subprocesos."), "Els gestors de senyals i els subprocessos.\n"},
      {"es-ca", U8(u8"Una función recursiva llama recursivamente al iterador."),
       U8(u8"Una funció recursiva crida recursivament a l'iterador.\n")},
      {"es-ca", "Hay que decodificar y preprocesar el texto.", "Cal descodificar i preprocessar el text.\n"},
      {"ca-es", U8(u8"La recursió del subarbre i el formatador."),
       U8(u8"La recursión del subárbol y el formateador.\n")},
      {"ca-es", U8(u8"El superusuari executa els subprocessos recursius."),
       "El superusuario ejecuta los subprocesos recursivos.\n"},
      {"es-ca", "No se pudo conectar a los sockets.", U8(u8"No s'ha pogut connectar als sòcols.\n")},
      {"ca-es", U8(u8"No s'ha pogut escoltar al sòcol."), "No se ha podido escuchar en el socket.\n"},
      // Terms of version control that Spanish messages keep in English.
      // A loan the Spanish dictionary reads only as a verb form stays as
      // written (not depassi, infla't); one it knows as an adjective is that.
      {"es-ca", U8(u8"Para continuar el rebase después de editar."), U8(u8"Per continuar el rebase després d'editar.\n")},
      {"es-ca", U8(u8"inflate devolvió %d"), "inflate va retornar %d\n"},
      {"es-ca", "Las variables locales.", "Les variables locals.\n"},
      {"es-ca", "el midx no contiene oid", U8(u8"el midx no conté oid\n")},  // not oíd: sentiu
      {"es-ca", U8(u8"No tendrá búfer."), U8(u8"No tindrà memòria intermèdia.\n")},  // a set phrase's
      {"es-ca", "Las refs, los tags y dos commits.", U8(u8"Les referències, les etiquetes i dues comissions.\n")},
      {"es-ca", "La anchura del commit graph.", "L'amplada del graf de comissions.\n"},
      {"es-ca", U8(u8"Mover la ventana al área de trabajo 8 y las áreas de trabajo."),
       "Moure la finestra a l'espai de treball 8 i els espais de treball.\n"},
      {"es-ca", "Los segmentos cargables.", "Els segments carregables.\n"},
      {"ca-es", "Els segments carregables.", "Los segmentos cargables.\n"},
      // What a program deals with, the clipboard and the branches of version
      // control and of code, as software writes them.
      {"es-ca", "No se pueden manejar binarios comprimidos.", "No es poden gestionar binaris comprimits.\n"},
      {"es-ca", U8(u8"Error en el manejo de la reubicación"), U8(u8"Error en la gestió de la reubicació\n")},
      {"es-ca", "Copiar al portapapeles.", "Copiar al porta-retalls.\n"},
      {"ca-es", "Copia al porta-retalls.", "Copia al portapapeles.\n"},
      {"es-ca", "Rama HEAD: %s", "Branca HEAD: %s\n"},  // no name Rama at the head of a line
      {"es-ca", U8(u8"Las ramas del árbol."), "Les branques de l'arbre.\n"},
      {"es-ca", "El fabricante del dispositivo.", "El fabricant del dispositiu.\n"},
      {"es-ca", "Reinicie el equipo.", U8(u8"Reiniciï l'ordinador.\n")},  // the computer, not a team
      // the linkers' relocating type and the mapping of a file into memory
      {"es-ca", U8(u8"%B: tipo reubicante inválido exportado: %d"), U8(u8"%B: tipus reubicant invàlid exportat: %d\n")},
      {"es-ca", "No se pudo mapear el fichero.", U8(u8"No s'ha pogut mapar el fitxer.\n")},
      {"es-ca", U8(u8"La región mapeada."), U8(u8"La regió mapada.\n")},
      {"es-ca", U8(u8"Alt está mapeado en las teclas Windows."), U8(u8"Alt està mapat en les tecles Windows.\n")},
      {"es-ca", "Desactiva el mapeado.", "Desactiva el mapatge.\n"},
      {"es-ca", "Ha mapeado las teclas.", "Ha mapat les tecles.\n"},  // after haber the participle
      // pescado, the fish one buys and eats, and who sells it; the
      // participle of pescar after haber
      {"es-ca", U8(u8"Quería comprar pescado fresco."), "Volia comprar peix fresc.\n"},
      {"es-ca", "Comemos pescado y los pescados del mar.", "Mengem peix i els peixos del mar.\n"},
      {"es-ca", "Hemos pescado dos truchas.", "Hem pescat dues truites.\n"},
      // after hay, which no participle follows, what there is
      {"es-ca", "No hay pescado.", "No hi ha peix.\n"},
      {"es-ca", "Hay mercado.", "Hi ha mercat.\n"},
      // nor, after any form of haber, that of mercar, which no compound tense uses
      {"es-ca", U8(u8"Mañana habrá mercado en la plaza."), U8(u8"Demà hi haurà mercat a la plaça.\n")},
      {"es-ca", U8(u8"Había mercado los jueves."), "Hi havia mercat els dijous.\n"},
      {"es-ca", "Ha habido mercado.", "Hi ha hagut mercat.\n"},
      // nor does a plural or a feminine participle, after any form of haber
      {"es-ca", U8(u8"Habrá puestos de comida en la plaza."), U8(u8"Hi haurà llocs de menjar a la plaça.\n")},
      {"es-ca", U8(u8"Había puestos de comida."), "Hi havia llocs de menjar.\n"},
      {"es-ca", U8(u8"Habían puesto las sillas."), "Havien posat les cadires.\n"},
      {"es-ca", "Ha pescado una trucha.", "Ha pescat una truita.\n"},
      {"es-ca", U8(u8"La pescadera nos vendió sardinas."), "La peixatera ens va vendre sardines.\n"},
      // nombrar, of a file or a pipe, gives it a name: anomenar
      {"es-ca", "Nombra el fichero de entrada", "Anomena el fitxer d'entrada\n"},
      {"es-ca", U8(u8"Verdadero si el fichero es una tubería nombrada."),
       U8(u8"Cert si el fitxer és una canonada anomenada.\n")},
      // The truth value of a test is cert; before its noun veritable.
      {"es-ca", "-a FICHERO     Verdadero si el fichero existe.", "-a FITXER     Cert si el fitxer existeix.\n"},
      {"es-ca", U8(u8"la EXPRESIÓN es verdadera"), U8(u8"l'EXPRESSIÓ és certa\n")},
      {"es-ca", "Termina con un estado de 0 (verdadero) o 1 (falso)", "Acaba amb un estat de 0 (cert) o 1 (fals)\n"},
      {"es-ca", "El verdadero problema.", "El veritable problema.\n"},
      // English words that would be a Spanish verb with its pronoun only
      // with an accent (reléase, créate) stay as written.
      {"es-ca", U8(u8"Entrada inválida en el archivo «Release» %s"),
       U8(u8"Entrada invàlida al fitxer «Release» %s\n")},
      {"es-ca", "git bundle create [<opciones>]", "git bundle create [<opcions>]\n"},
      // a commit of a repository, comissió in Catalan, is commit, the
      // article taking the noun's gender, on a line that speaks of a
      // repository or holds a program's placeholder; elsewhere a committee
      // or a fee, comisión
      {"ca-es", U8(u8"Realitza una comissió a la branca."), "Realiza un commit a la rama.\n"},
      {"ca-es", U8(u8"Realitza una comissió %s."), "Realiza un commit %s.\n"},
      {"ca-es", U8(u8"el graf de comissions"), "el grafo de commits\n"},
      // so do the commands of an interactive rebase, the messages written
      // with a commit and the signature GPG gives it
      {"ca-es", U8(u8"p, pick <comissió> = usa la comissió"), "p, pick <commit> = usa el commit\n"},
      {"ca-es", U8(u8"Afegeix informació als missatges de comissió"),
       U8(u8"Añade información a los mensajes de commit\n")},
      {"ca-es", "Verifica la signatura GPG de les comissions", "Verifica la firma GPG de los commits\n"},
      {"ca-es", U8(u8"La comissió de festes ha aprovat el pressupost."),
       U8(u8"La comisión de fiestas ha aprobado el presupuesto.\n")},
      {"ca-es", U8(u8"Els bancs cobren comissions altes."), "Los bancos cobran comisiones altas.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, RunOn("translate " + c.direction, c.text));
  }
}

// Words of everyday Spanish whose Catalan the open dictionaries lack or
// give in another sense or number, and acronyms that spell Catalan words.
TEST(ImportedTablesTest, EverydayWordsTakeTheirCatalanSenseAndNumber) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      // the yolk of an egg, and the heat a recipe cooks at
      {U8(u8"Bata las yemas con el azúcar."), "Bati els rovells amb el sucre.\n"},
      // a falta de, for want of, and its saying; quitar, to take away: treure
      {"A falta de pan, buenas son tortas.", U8(u8"A falta de pa, bones són coques.\n")},
      {"A falta de datos, no podemos seguir.", "A manca de dades, no podem seguir.\n"},
      {"Quita eso de la mesa.", U8(u8"Treu això de la taula.\n")},
      {U8(u8"Quitó el polvo de los muebles."), "Va treure la pols dels mobles.\n"},
      {U8(u8"Fríalas a fuego medio junto con la cebolla."), U8(u8"Fregeixi-les a foc mitjà juntament amb la ceba.\n")},
      // cámara, the camera, is càmera; the chambers and rooms of its set
      // phrases keep cambra
      {U8(u8"Active la cámara del móvil."), U8(u8"Activi la càmera del mòbil.\n")},
      {U8(u8"El fotógrafo dejó la cámara."), U8(u8"El fotògraf va deixar la càmera.\n")},
      // of a tyre it is the inner tube, whose puncture is a punxada
      {U8(u8"Desmonte la rueda y saque la cámara."), U8(u8"Desmunti la roda i tregui la cambra.\n")},
      {U8(u8"Infle la cámara y busque el pinchazo."), U8(u8"Infli la cambra i busqui la punxada.\n")},
      {U8(u8"Las cámaras de seguridad."), U8(u8"Les càmeres de seguretat.\n")},
      {U8(u8"La Cámara de Comercio de Barcelona."), U8(u8"La Cambra de Comerç de Barcelona.\n")},
      {U8(u8"Tocaron música de cámara."), U8(u8"Van tocar música de cambra.\n")},
      {U8(u8"La cámara frigorífica se averió."), U8(u8"La cambra frigorífica es va avariar.\n")},
      {U8(u8"El pleno de la cámara aprobó la ley."), U8(u8"El ple de la cambra va aprovar la llei.\n")},
      {U8(u8"La cámara de aire."), U8(u8"La cambra d'aire.\n")},
      {U8(u8"El cámara grabó la escena."), U8(u8"El càmera va gravar l'escena.\n")},
      // a cap without a brim is a gorro, the one of a swimming pool a casquet
      // de bany
      {"Lleva un gorro de lana.", "Porta un gorro de llana.\n"},
      {U8(u8"Es obligatorio el uso de gorro de baño."), U8(u8"És obligatori l'ús de casquet de bany.\n")},
      {U8(u8"Los gorros de baño son obligatorios."), U8(u8"Els casquets de bany són obligatoris.\n")},
      // encima opening its sentence before a comma adds what comes on top
      // of the rest; before de or alone it is where
      {U8(u8"Encima, empezó a llover."), U8(u8"A més, va començar a ploure.\n")},
      {"Y encima, no llevaba paraguas.", U8(u8"I a més, no portava paraigua.\n")},
      {U8(u8"Encima de la mesa, hay un libro."), U8(u8"Damunt de la taula, hi ha un llibre.\n")},
      {U8(u8"Lo puso encima, junto al otro."), U8(u8"El va posar damunt, al costat de l'altre.\n")},
      // otros before a number with no determiner: some more, uns altres
      {"Hay que esperar otros veinte minutos.", "Cal esperar uns altres vint minuts.\n"},
      // pegar after a weak pronoun of a person hits: pegar, not enganxar
      {U8(u8"Le pegué con todas mis fuerzas."), "Li vaig pegar amb totes les meves forces.\n"},
      {"Te voy a pegar.", U8(u8"Et pegaré.\n")},
      {"La casa de otros dos vecinos.", U8(u8"La casa d'uns altres dos veïns.\n")},
      // the nut a bolt screws into
      {"Afloje la tuerca con una llave fija.", "Afluixi la femella amb una clau fixa.\n"},
      // andando after a verb of going says the way: on foot
      {"Los vecinos han tenido que subir andando.", U8(u8"Els veïns han hagut de pujar a peu.\n")},
      {"Fuimos andando al colegio.", U8(u8"Vam anar a peu al col·legi.\n")},
      // the mat at the door
      {"Dejamos la llave debajo del felpudo.", "Deixem la clau sota l'estora.\n"},
      {"Apriete bien las tuercas.", U8(u8"Estrenyi bé les femelles.\n")},
      // despejar clears a doubt, a way or the sky: aclarir, not buidar
      {"Despejar las dudas.", "Aclarir els dubtes.\n"},
      {U8(u8"El camino está despejado."), U8(u8"El camí està aclarit.\n")},
      {U8(u8"Se despejó el cielo."), "Es va aclarir el cel.\n"},
      // renombrar is reanomenar, whose participle after ha is no
      // existential haver (not Hi ha renomenat)
      {"Ha renombrado el archivo.", "Ha reanomenat el fitxer.\n"},
      {"No se puede renombrar la rama.", "No es pot reanomenar la branca.\n"},
      // apetecer with its dative is venir de gust; the inverted mark before
      // the phrase goes however long the phrase is
      {U8(u8"Me apetece un café."), U8(u8"Em ve de gust un cafè.\n")},
      {"No me apetece salir.", "No em ve de gust sortir.\n"},
      {U8(u8"¿Te apetece venir?"), "Et ve de gust venir?\n"},
      {U8(u8"Nos apetecería ir al cine."), "Ens vindria de gust anar al cinema.\n"},
      // and so is dar la gana
      {"No me da la gana.", "No em ve de gust.\n"},
      {"Hizo lo que le dio la gana.", "Va fer el que li va venir de gust.\n"},
      {U8(u8"¿Lleva a cabo la tarea?"), "Duu a terme la tasca?\n"},
      // words of the kitchen the open dictionaries lack
      {"Ralla el queso.", "Ratlla el formatge.\n"},
      {"Pon el tomate rallado.", U8(u8"Posa el tomàquet ratllat.\n")},
      {"Pon las lentejas en remojo.", "Posa les llenties en remull.\n"},
      {"Venga en ayunas.", U8(u8"Vingui en dejú.\n")},
      {"Huele a pan.", "Fa olor de pa.\n"},
      {"Cientos de personas se acercaron.", "Centenars de persones es van acostar.\n"},
      {U8(u8"La cocina olía a café."), U8(u8"La cuina feia olor de cafè.\n")},
      // oler bien, oler mal: the feminine olor, fer the verb (not the note
      // fa, which would make the adjective masculine)
      {"Huele bien.", "Fa bona olor.\n"},
      {"La casa huele mal.", "La casa fa mala olor.\n"},
      {"El pan huele mal.", "El pa fa mala olor.\n"},  // no note fa apposed to a masculine noun
      {"El dinero huele mal.", "Els diners fan mala olor.\n"},
      {"Las flores huelen muy bien.", "Les flors fan molt bona olor.\n"},
      // tret of salvo que translates a conjunction: no noun that the
      // adjective before would agree with
      {"Por periodos iguales salvo que venga.", U8(u8"Per períodes iguals tret que vingui.\n")},
      // the last noun of a list is the noun that a verb form also spells;
      // after a determined noun it may be the verb of a clause of its own
      {"Compra pan y vino.", "Compra pa i vi.\n"},
      {U8(u8"Se cree que servía para almacenar aceite o vino."), "Es creu que servia per emmagatzemar oli o vi.\n"},
      {U8(u8"Esperé a mi hermano y vino."), U8(u8"Vaig esperar el meu germà i va venir.\n")},
      // so may a noun after a preposition after a verb, which ends the verb's phrase
      {U8(u8"Salió de casa y vino."), U8(u8"Va sortir de casa i va venir.\n")},
      // so is one between commas or before the conjunction; after a
      // preposition or a determiner the clause may go on after the comma
      {U8(u8"Compré pan, aceite, vino y queso."), "Vaig comprar pa, oli, vi i formatge.\n"},
      {U8(u8"Había aceite, vino y embutidos."), "Hi havia oli, vi i embotits.\n"},
      {U8(u8"En casa, vino y comió."), "A casa, va venir i va menjar.\n"},
      {U8(u8"Mi hermano, vino y se fue."), U8(u8"El meu germà, va venir i se'n va anar.\n")},
      // after y joined to a noun its determiner heads, at the sentence's
      // opening or after a preposition, with no object after it, a second noun
      {U8(u8"La carga y descarga de mercancías está prohibida."),
       U8(u8"La càrrega i descàrrega de mercaderies està prohibida.\n")},
      {U8(u8"Para la carga y descarga hay una zona."), U8(u8"Per a la càrrega i descàrrega hi ha una zona.\n")},
      {U8(u8"Con su carga y descarga no hay problema."), U8(u8"Amb la seva càrrega i descàrrega no hi ha problema.\n")},
      // after a noun and before a and an infinitive, what its subject comes
      // to do, it is the verb
      {U8(u8"Mi hermano vino a vernos."), U8(u8"El meu germà va venir a veure'ns.\n")},
      {"El vecino vino a ayudarnos.", U8(u8"El veí va venir a ajudar-nos.\n")},
      // but after a possessive the word is its noun (su: seu, a noun too)
      {U8(u8"Ayudé a su hermano a estudiar."), U8(u8"Vaig ajudar el seu germà a estudiar.\n")},
      {U8(u8"Me comí un bizcocho."), U8(u8"Em vaig menjar un pa de pessic.\n")},  // the sponge cake, not bescuit
      // a conjugated form is no infinitive with a word after it (servía:
      // not ser and vía)
      {U8(u8"Era un objeto que servía para cortar."), U8(u8"Era un objecte que servia per tallar.\n")},
      {U8(u8"El presente contrato tendrá una duración de un año."), U8(u8"El present contracte tindrà una durada d'un any.\n")},
      // set phrases of daily life and of the news
      {"El perro ladraba sin parar.", "El gos bordava sense parar.\n"},
      {"Voy a por agua.", "Vaig a buscar aigua.\n"},
      // darse prisa is afanyar-se in the infinitive, the past and the present too
      {"Hay que darse prisa.", "Cal afanyar-se.\n"},
      {"Tengo que darme prisa.", "He d'afanyar-me.\n"},
      {U8(u8"Se dio prisa en terminar."), "Es va afanyar a acabar.\n"},
      {U8(u8"Si no te das prisa, lo perderás."), U8(u8"Si no t'afanyes, el perdràs.\n")},
      {"Siempre se da prisa.", "Sempre s'afanya.\n"},
      // the washing is hung out with estendre and folded with plegar, the
      // bell rung with tocar
      {U8(u8"Tengo que tender la ropa."), "He d'estendre la roba.\n"},
      {U8(u8"Después dobló la ropa."), U8(u8"Després va plegar la roba.\n")},
      {U8(u8"Ayúdame a doblar la ropa."), U8(u8"Ajuda'm a plegar la roba.\n")},
      {"La ropa tiende a encoger.", "La roba tendeix a encongir.\n"},
      // in every form, and whatever is laid or held out
      {"Ayer tendimos la ropa al sol.", "Ahir vam estendre la roba al sol.\n"},
      {U8(u8"Hay ropa tendida en el balcón."), U8(u8"Hi ha roba estesa al balcó.\n")},
      {U8(u8"Me tendió la mano."), U8(u8"Em va estendre la mà.\n")},
      // hasta after an adverb is fins a before a time it reaches
      {U8(u8"Estaremos aquí hasta el martes."), U8(u8"Serem aquí fins al dimarts.\n")},
      {U8(u8"Trabajo aquí hasta las cinco."), U8(u8"Treballo aquí fins a les cinc.\n")},
      // and before an article and anything else, or opening its sentence, it
      // is even
      {U8(u8"Aquí hasta los niños saben nadar."), U8(u8"Aquí fins i tot els nens saben nedar.\n")},
      {U8(u8"Hasta el alcalde vino a la fiesta."), U8(u8"Fins i tot l'alcalde va venir a la festa.\n")},
      {U8(u8"¡Hasta los perros lo saben!"), U8(u8"Fins i tot els gossos ho saben!\n")},
      // a noun in -ment before it is no adverb: hasta reaches its place
      {U8(u8"Gire el mando hasta la posición deseada."), U8(u8"Giri el comandament fins a la posició desitjada.\n")},
      {U8(u8"Mueva el mando hasta el tope."), U8(u8"Mogui el comandament fins al topall.\n")},
      // and after an adverb a place it reaches keeps fins a
      {U8(u8"Llegó allí hasta el fondo."), U8(u8"Va arribar allí fins al fons.\n")},
      {U8(u8"Alguien llamó al timbre."), U8(u8"Algú va tocar el timbre.\n")},
      // solo after a verb of being or feeling is alone, elsewhere only
      {"Me siento solo.", "Em sento sol.\n"},
      {"Estaba solo en casa.", "Estava sol a casa.\n"},
      {"Lo hice yo solo.", "Ho vaig fer jo sol.\n"},
      {"Solo quiero dormir.", U8(u8"Només vull dormir.\n")},
      // before a first person that a noun spells too, only heads the verb
      {U8(u8"Solo tomo un café."), U8(u8"Només prenc un cafè.\n")},
      {U8(u8"Y solo cambio el nombre."), U8(u8"I només canvio el nom.\n")},
      // and before one that an adjective spells too; after a copula or a
      // noun solo is the adjective's company
      {"Solo limpio con agua.", U8(u8"Només netejo amb aigua.\n")},
      {"Y solo seco a mano.", U8(u8"I només asseco a mà.\n")},
      {U8(u8"Está solo cojo."), U8(u8"Està sol coix.\n")},
      {U8(u8"Está solo disponible en Linux."), U8(u8"Està només disponible en Linux.\n")},
      {"Cuando rompa a hervir, echa la pasta.", "Quan arrenqui el bull, posa la pasta.\n"},
      {"Aclararon lo ocurrido.", "Van aclarir el que ha passat.\n"},
      {U8(u8"La policía ha abierto una investigación."), U8(u8"La policia ha obert una investigació.\n")},
      // dinero is the plural diners, with the words that count or point to it
      {"No tengo el dinero.", "No tinc els diners.\n"},
      {"No tengo dinero.", "No tinc diners.\n"},
      {"Tengo mucho dinero.", "Tinc molts diners.\n"},
      {U8(u8"Perdí todo mi dinero."), "Vaig perdre tots els meus diners.\n"},
      {U8(u8"Necesito más dinero."), U8(u8"Necessito més diners.\n")},
      {"No hay suficiente dinero.", "No hi ha prou diners.\n"},
      {U8(u8"No llevan teléfonos ni dinero."), U8(u8"No porten telèfons ni diners.\n")},  // after a conjunction
      {"Gasta tiempo y dinero.", "Gasta temps i diners.\n"},
      // and the verb of money needed or missing agrees with it
      {"Hace falta dinero.", "Fan falta diners.\n"},
      {U8(u8"Hará falta dinero."), "Faran falta diners.\n"},
      {U8(u8"Hace falta más dinero."), U8(u8"Fan falta més diners.\n")},
      {"Me falta dinero.", "Em falten diners.\n"},
      {"Hace falta tiempo.", "Fa falta temps.\n"},
      {U8(u8"¿Cuánto dinero tienes?"), "Quants diners tens?\n"},
      {"Juego usando dinero real", "Joc usant diners reals\n"},
      {"Recoge el dinero.", "Recull els diners.\n"},  // recull the verb, though a noun too
      // and a participle after it agrees with the plural, after a command
      // or a subjunctive as after any other verb
      {"Devuelvan el dinero cobrado.", "Retornin els diners cobrats.\n"},
      {"Reciban el dinero cobrado.", "Rebin els diners cobrats.\n"},
      {"Devuelvan dinero cobrado.", "Retornin diners cobrats.\n"},
      {U8(u8"Perdió el dinero cobrado."), "Va perdre els diners cobrats.\n"},
      // as the subject too, whose verb and predicate take the plural
      {"El dinero no da la felicidad.", "Els diners no donen la felicitat.\n"},
      {"El dinero es necesario.", U8(u8"Els diners són necessaris.\n")},
      {U8(u8"Este dinero es mío."), U8(u8"Aquests diners són meus.\n")},
      {U8(u8"Mi dinero se perdió."), "Els meus diners es van perdre.\n"},
      {"No le importa nada el dinero.", "No li importa gens el diner.\n"},  // after its verb
      {"Tu dinero no es suficiente.", U8(u8"Els teus diners no són suficients.\n")},
      // a predicate the translation read as the adverb it spells too, where
      // the Spanish word has one gender; one of both stays the adverb
      {U8(u8"Su dinero está seguro."), "Els seus diners estan segurs.\n"},
      {"El dinero es seguro.", U8(u8"Els diners són segurs.\n")},
      {U8(u8"El coche está seguro."), U8(u8"El cotxe està segur.\n")},
      {U8(u8"Los niños están mejor."), "Els nens estan millor.\n"},
      {U8(u8"Los niños están medio dormidos."), "Els nens estan mig adormits.\n"},  // grading the participle
      // so is an adjective of both genders whose Catalan is also an adverb
      // of manner, which stays the adverb after another verb
      {"La mujer es fuerte y la voz era muy fuerte.", U8(u8"La dona és forta i la veu era molt forta.\n")},
      {U8(u8"La música está demasiado fuerte, pero la niña habla fuerte."),
       U8(u8"La música està massa forta, però la nena parla fort.\n")},
      {U8(u8"Dijo que el dinero se destinará a los barrios."),
       U8(u8"Va dir que els diners es destinaran als barris.\n")},
      {U8(u8"El dinero público se gasta."), U8(u8"Els diners públics es gasten.\n")},
      // before a complement of the noun too, through de or another
      // preposition, after a participle of it or not, or an adverb after de
      {"El dinero de los vecinos.", U8(u8"Els diners dels veïns.\n")},
      {"El dinero de la empresa es suficiente.", U8(u8"Els diners de l'empresa són suficients.\n")},
      {U8(u8"El dinero recaudado en la campaña es suficiente."),
       U8(u8"Els diners recaptats en la campanya són suficients.\n")},
      {"El dinero para la obra es insuficiente.", U8(u8"Els diners per a l'obra són insuficients.\n")},
      // after a participle the forms hold as an adjective, before a noun
      // that also spells a verb form
      {U8(u8"El dinero destinado a las obras está agotado."), "Els diners destinats a les obres estan esgotats.\n"},
      // past a complement of the complement, which stops at the noun it
      // belongs to (preu, of one number in both)
      {U8(u8"El dinero en la cuenta del banco es suficiente."),
       U8(u8"Els diners en el compte del banc són suficients.\n")},
      {U8(u8"El precio del postre de la abuela es alto."), U8(u8"El preu de les postres de l'àvia és alt.\n")},
      {U8(u8"El dinero guardado en la caja fuerte desapareció."),
       U8(u8"Els diners desats a la caixa forta van desaparèixer.\n")},
      {U8(u8"El dinero de aquí es falso."), U8(u8"Els diners d'aquí són falsos.\n")},
      {U8(u8"El dinero del banco está seguro."), "Els diners del banc estan segurs.\n"},
      // de en medio, of the middle: del mig, not d'al mig
      {U8(u8"Se quitó de en medio."), "Es va treure del mig.\n"},
      {U8(u8"La casa de en medio es la mía."), U8(u8"La casa del mig és la meva.\n")},
      // each half of a match is a part, feminine, with a before it
      {U8(u8"En el segundo tiempo el equipo marcó dos goles."),
       U8(u8"A la segona part l'equip va marcar dos gols.\n")},
      {U8(u8"El primer tiempo terminó sin goles."), "La primera part va acabar sense gols.\n"},
      {U8(u8"Marcó antes del segundo tiempo."), "Va marcar abans de la segona part.\n"},
      {U8(u8"Al final del primer tiempo, marcó."), "Al final de la primera part, va marcar.\n"},  // after al final del
      {U8(u8"Al final del día."), "Al final del dia.\n"},
      // and the minute a thing happened in is al minut
      {U8(u8"Marcó en el minuto diez."), "Va marcar al minut deu.\n"},
      {U8(u8"Llegó en el último minuto."), U8(u8"Va arribar a l'últim minut.\n")},
      {U8(u8"En el minuto siguiente marcó."), U8(u8"Al minut següent va marcar.\n")},
      // basura is the plural escombraries, its article too, never elided
      {"Saca la basura.", "Treu les escombraries.\n"},
      {"Baja la basura.", "Baixa les escombraries.\n"},  // baja, tira: nouns too
      {"Tira la basura.", "Tira les escombraries.\n"},
      {"Echa la basura al contenedor.", "Tira les escombraries al contenidor.\n"},
      {"Recoge toda la basura.", "Recull totes les escombraries.\n"},
      // as the subject, or alone, too
      {"Esa basura.", "Aquestes escombraries.\n"},
      {U8(u8"¿Y la basura?"), "I les escombraries?\n"},
      {"Aquella basura.", "Aquelles escombraries.\n"},
      // the noun ancla, which the dictionary pairs only as the verb anclar,
      // after un too; tensionar, in all its forms
      {"Un ancla pesada.", U8(u8"Una àncora pesada.\n")},
      {U8(u8"El barco echó el ancla."), U8(u8"El vaixell va tirar l'àncora.\n")},
      {U8(u8"Las cuerdas están tensionadas."), "Les cordes estan tensades.\n"},
      {"Han tensionado el cable.", "Han tensat el cable.\n"},
      // the header of football, which the dictionaries lack; recodo, the bend
      {U8(u8"Abrió el marcador con un cabezazo."), "Va obrir el marcador amb un cop de cap.\n"},
      {U8(u8"Llegamos a un recodo del río."), "Arribem a un revolt del riu.\n"},
      // maize, which the dictionaries name only in several words
      {U8(u8"Los campos de maíz y el maíz dulce."), U8(u8"Els camps de blat de moro i el blat de moro dolç.\n")},
      // impuesto, the tax, but the participle after its auxiliary
      {"Hay que pagar impuestos.", "Cal pagar impostos.\n"},
      {"una subida de los impuestos", "una pujada dels impostos\n"},
      {"Me han impuesto una multa.", "M'han imposat una multa.\n"},
      // metro, the railway after its article or a preposition, or after
      // de of a station; a length elsewhere
      {"Vive cerca del metro.", "Viu prop del metro.\n"},
      {U8(u8"La estación de metro."), U8(u8"L'estació de metro.\n")},
      {"Mide un metro.", "Mesura un metre.\n"},
      {"El metro cuadrado.", "El metre quadrat.\n"},
      // arriba before a span of time is how long a machine has run; before
      // anything else the way up
      {U8(u8"El servidor lleva arriba tres días."), "El servidor porta en marxa tres dies.\n"},
      {U8(u8"arriba %ld días %2d:%02d,"), "en marxa %ld dies %2d:%02d,\n"},
      {"Sube 3 pisos arriba.", "Puja 3 pisos amunt.\n"},
      {"El olor de la basura.", "L'olor de les escombraries.\n"},
      // an acronym after a noun keeps its letters, and the words after it
      // agree with the noun
      {U8(u8"%B: reubicación GOT en %#Lx no esperada"), U8(u8"%B: reubicació GOT en %#Lx no esperada\n")},
      {U8(u8"Reubicación relativa GP empleada cuando GP no estaba definido"),
       U8(u8"Reubicació relativa GP emprada quan GP no estava definit\n")},
      {"la tabla GOT usada", "la taula GOT usada\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A numeral or a quantifier that ends its clause after a verb counts a noun
// left out, which Catalan gives as en before the verb group, joined to the
// weak pronoun before it, or after an infinitive of its own, or joined to
// the weak pronoun written onto a command, an infinitive or a gerund; not
// before a noun, after a copula or a noun that spells a verb form, nor in a
// command with no pronoun, which takes it after the verb.
TEST(ImportedTablesTest, AQuantityWhoseNounIsLeftOutTakesEn) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"¿Cuántos quieres? Quiero dos."), "Quants vols? En vull dos.\n"},
      {"No tengo ninguno.", "No en tinc cap.\n"},
      {"Hay muchos.", "N'hi ha molts.\n"},
      {U8(u8"No había ninguna."), "No n'hi havia cap.\n"},
      {U8(u8"Compré cuatro."), "En vaig comprar quatre.\n"},
      {"He comprado cinco.", "N'he comprat cinc.\n"},
      {"Me dio dos.", "Me'n va donar dos.\n"},
      {"Se venden muchas.", "Se'n venen moltes.\n"},
      {"Solo queda uno.", U8(u8"Només en queda un.\n")},
      {"Quedan dos.", "En queden dos.\n"},
      // cada and a noun of time after the quantity say how often
      {"Compra uno cada semana.", "Compra'n un cada setmana.\n"},
      {"Tome una cada 8 horas.", "Prengui'n una cada 8 hores.\n"},
      {"Tiene que tomarse una cada ocho horas.", "Ha de prendre-se'n una cada vuit hores.\n"},  // una, not unes
      {"Cuando tenga dos, te llamo.", "Quan en tingui dos, et truco.\n"},
      {"No elija ninguno.", U8(u8"No en triï cap.\n")},
      {"Quiero dos kilos.", "Vull dos quilos.\n"},
      {"Son dos.", U8(u8"Són dos.\n")},
      {"La fila dos.", "La fila dos.\n"},
      // a command opening its clause carries en after it
      {"Elija uno.", U8(u8"Triï'n un.\n")},
      {"Elige otro.", "Tria'n un altre.\n"},
      {"Elegid dos.", "Trieu-ne dos.\n"},
      {"Si quiere, elija uno.", U8(u8"Si vol, triï'n un.\n")},
      // also one whose Catalan form reads first as another person or verb
      // (fes, fendre's participle; compra, the present), or whose Spanish
      // one is a noun too (haz), before a quantity other than a numeral
      {"Haz otro.", "Fes-ne un altre.\n"},
      {"Haz otra.", "Fes-ne una altra.\n"},
      {"Compra otro.", "Compra'n un altre.\n"},
      // a verb whose quantity after it is its subject: en before it, as
      // before the present its form spells
      {"Llega otro.", "N'arriba un altre.\n"},
      {"Llega otra.", "N'arriba una altra.\n"},
      {"Fila dos.", "Fila dos.\n"},
      // a conjunction that opens another clause ends the quantity's; y
      // before a number or a fraction joins one numeral
      {"Elige otro si este no te gusta.", U8(u8"Tria'n un altre si aquest no t'agrada.\n")},
      {"Elija uno y pulse Aceptar.", U8(u8"Triï'n un i premi Acceptar.\n")},
      {U8(u8"Tengo dos pero quiero más."), U8(u8"En tinc dos però vull més.\n")},
      {U8(u8"Tengo treinta y dos años."), "Tinc trenta-dos anys.\n"},
      {"Quiero dos y medio.", "Vull dos i mig.\n"},
      // an adverb of when or where may end the clause after it
      {U8(u8"Ya te compré uno ayer."), "Ja te'n vaig comprar un ahir.\n"},
      {U8(u8"Pon dos aquí."), U8(u8"Posa'n dos aquí.\n")},
      {U8(u8"Compré dos ayer por la tarde."), "Vaig comprar dos ahir a la tarda.\n"},
      // and so may esta or este and a noun of time
      {U8(u8"Ya me he tomado dos esta mañana."), U8(u8"Ja me n'he pres dos aquest matí.\n")},
      {U8(u8"Compré tres este año."), "En vaig comprar tres enguany.\n"},
      {U8(u8"Sí, dame uno."), U8(u8"Sí, dóna-me'n un.\n")},
      {"Dadme uno, por favor.", "Doneu-me'n un, si us plau.\n"},
      {"Danos dos.", U8(u8"Dóna'ns-en dos.\n")},
      {"Quiero comprarme uno.", "Vull comprar-me'n un.\n"},
      {"Dame dos kilos.", U8(u8"Dóna'm dos quilos.\n")},
      // uno after a verb with its pronouns is the pronoun un, not the
      // numeral u after a noun that the verb part spells (porta, the door)
      {U8(u8"Tráeme uno."), "Porta-me'n un.\n"},
      {"Hazme uno.", "Fes-me'n un.\n"},  // fes, read first as fendre's participle
      {"Hazme dos.", "Fes-me'n dos.\n"},  // a numeral after fer with a pronoun: no sum
      {"Duermo poco.", "Dormo poc.\n"},
      // una and the feminine singular of a quantifier, never an adverb
      {"Quiero una.", "En vull una.\n"},
      {U8(u8"Sí, tengo mucha."), U8(u8"Sí, en tinc molta.\n")},
      {U8(u8"Compré poca."), "En vaig comprar poca.\n"},
      {U8(u8"Bebí demasiada."), "En vaig beure massa.\n"},
      {"Nunca he visto tanta.", "Mai n'he vist tanta.\n"},
      // otro, otra ending their clause count a noun left out too; after ser
      // they are no object
      {"Tengo que comprar otro.", "He de comprar-ne un altre.\n"},
      {U8(u8"Compré otra."), "En vaig comprar una altra.\n"},
      {"Dame otro.", U8(u8"Dóna-me'n un altre.\n")},
      {U8(u8"Tendré que comprarme otro."), U8(u8"Hauré de comprar-me'n un altre.\n")},
      {"Es otro.", U8(u8"És un altre.\n")},
      // fer counts what it made with them; a numeral after it may be a
      // sum's
      {U8(u8"Rompió la silla y el carpintero hizo otra."),
       U8(u8"Va trencar la cadira i el fuster en va fer una altra.\n")},
      {U8(u8"El pastelero hizo muchas."), "El pastisser en va fer moltes.\n"},
      {U8(u8"No hizo ninguno."), "No en va fer cap.\n"},
      {"Hizo otra cosa.", "Va fer una altra cosa.\n"},
      {"Dos y dos hacen cuatro.", "Dos i dos fan quatre.\n"},
      {U8(u8"Quiero otro café."), U8(u8"Vull un altre cafè.\n")},
      // standing for a noun named before in the sentence, they take the
      // gender of the Catalan noun written for it
      {U8(u8"Perdió el trabajo, pero ya encontrará otro."), U8(u8"Va perdre la feina, però ja en trobarà una altra.\n")},
      {U8(u8"Perdió una costumbre, pero adquirió otra."), U8(u8"Va perdre un costum, però en va adquirir un altre.\n")},
      {U8(u8"Perdió el libro, pero compró otro."), U8(u8"Va perdre el llibre, però en va comprar un altre.\n")},
      // after por un lado, por una parte, por otro is the other side, with
      // the article, or de l'altra after the connector d'una banda
      {"Se fue por un lado y yo por otro.", "Se'n va anar per un costat i jo per l'altre.\n"},
      {U8(u8"Por una parte me gusta, por otra no."), "D'una banda m'agrada, de l'altra no.\n"},
      // and so do uno, una
      {U8(u8"Perdió el trabajo, pero encontrará uno."), U8(u8"Va perdre la feina, però en trobarà una.\n")},
      {U8(u8"Perdió una costumbre y adquirió una."), "Va perdre un costum i en va adquirir un.\n"},
      {U8(u8"No tengo coche, pero compraré uno."), U8(u8"No tinc cotxe, però en compraré un.\n")},
      // an infinitive of its own carries en after it; a pronoun that climbed
      // before the verb governing it leaves the group alone
      {"Quiero comprar dos.", "Vull comprar-ne dos.\n"},
      {U8(u8"No me quedó más remedio que ir a comprar una."),
       U8(u8"No em va quedar més remei que anar a comprar-ne una.\n")},
      {"Sin comprar ninguno.", "Sense comprar-ne cap.\n"},
      {"Me quiero comprar una.", "Em vull comprar una.\n"},
      {"Quiero ser uno.", "Vull ser un.\n"},
      {"Es la una.", U8(u8"És la una.\n")},
      // tener, haber and quedar with no object after no or sí and a comma
      {U8(u8"¿Tienes pan? Sí, tengo."), U8(u8"Tens pa? Sí, en tinc.\n")},
      {"No, no tengo.", "No, no en tinc.\n"},
      {"Ya no hay.", "Ja no n'hi ha.\n"},
      {U8(u8"¿Hay leche? Sí, hay."), U8(u8"Hi ha llet? Sí, n'hi ha.\n")},
      {"Eso es lo que no tengo.", U8(u8"Això és el que no tinc.\n")},
      {"No tengo tiempo.", "No tinc temps.\n"},
      // a verb whose Spanish form an adjective or a noun spells too (cojo,
      // tomo); not before de, which names what is counted
      {"Solo cojo uno.", U8(u8"Només n'agafo un.\n")},
      {"Cojo uno.", "N'agafo un.\n"},
      {"No cojo ninguno.", "No n'agafo cap.\n"},
      {"Tomo uno.", "En prenc un.\n"},
      {"Cojo uno de ellos.", "Agafo un d'ells.\n"},
      {"Solo cojo uno de los dos.", U8(u8"Només agafo un dels dos.\n")},
      // a pronoun elided onto the verb becomes whole before n'; ens and us
      // take en after them as written
      {U8(u8"Te he traído uno."), "Te n'he portat un.\n"},
      // dos standing alone takes the gender of the noun it counts, named
      // before it on its line, in Catalan (las señales: els senyals)
      {U8(u8"Compré entradas pero solo usé dos."), U8(u8"Vaig comprar entrades però només en vaig usar dues.\n")},
      {U8(u8"Había tres opciones y elegí dos."), U8(u8"Hi havia tres opcions i en vaig triar dues.\n")},
      {"Tenemos cuatro sillas y necesitamos dos.", "Tenim quatre cadires i en necessitem dues.\n"},
      {U8(u8"Compré tres libros y leí dos."), "Vaig comprar tres llibres i en vaig llegir dos.\n"},
      {U8(u8"Las señales eran claras pero solo vi dos."),
       U8(u8"Els senyals eren clars però només en vaig veure dos.\n")},
      {U8(u8"Compré cajas.\nTengo dos."), U8(u8"Vaig comprar caixes.\nEn tinc dos.\n")},
      {U8(u8"No, gracias, ya me he tomado dos."), U8(u8"No, gràcies, ja me n'he pres dos.\n")},  // no count of gracias
      // what is left out of a whole takes its gender: todas, or the noun
      {"Llegaron todas menos dos.", "Van arribar totes menys dues.\n"},
      {U8(u8"Subió en todas menos en dos."), U8(u8"Va pujar en totes menys en dues.\n")},
      {"Firmaron todas las vecinas salvo dos.", U8(u8"Van signar totes les veïnes excepte dues.\n")},
      // todos after its verb stands for its object, whose number it keeps
      // before the phrase of a time
      {U8(u8"Las leí todas aquella tarde."), U8(u8"Les vaig llegir totes aquella tarda.\n")},
      {U8(u8"Los vi todos aquel día."), U8(u8"Els vaig veure tots aquell dia.\n")},
      {"Me ofrece dos.", "Me n'ofereix dos.\n"},
      {"Nos ha dado dos.", "Ens n'ha donat dos.\n"},
      {"Nos dio dos.", "Ens en va donar dos.\n"},
      {U8(u8"Os he traído tres."), "Us n'he portat tres.\n"},
      // a complement of a place, a price or a company after the quantity;
      // not one of what is counted, nor a second quantity that pairs them
      {U8(u8"Tenemos muchas en el almacén."), "En tenim moltes al magatzem.\n"},
      {U8(u8"Compré dos por diez euros."), "En vaig comprar dos per deu euros.\n"},
      {"Vinieron dos con sus padres.", "En van venir dos amb els seus pares.\n"},
      {"Elija uno de la lista.", U8(u8"Triï un de la llista.\n")},
      {U8(u8"Pasó uno a uno."), "Va passar un per un.\n"},
      {"Coloca dos a dos en la caja.", U8(u8"Col·loca dos a dos a la caixa.\n")},
      // alguno and alguna alone too, and after a verb whose Catalan form a
      // noun spells (vols, flights): the verb's object, never a noun's
      // number, nor cap written into the line before
      {U8(u8"¿Tienes alguno?"), "En tens algun?\n"},
      {U8(u8"Si tienes alguna, dámela."), U8(u8"Si en tens alguna, dóna-me-la.\n")},
      {"Tengo alguno de ellos.", "Tinc algun d'ells.\n"},
      {U8(u8"No queda ninguna.\n¿Quieres alguna?"), "No en queda cap.\nEn vols alguna?\n"},
      {U8(u8"¿Quieres uno?"), "En vols un?\n"},
      {"No tengo libro alguno.", "No tinc cap llibre.\n"},
      {U8(u8"La página uno."), U8(u8"La pàgina u.\n")},
      // the step of a list of instructions, paso the noun
      {"Paso uno: abra la caja.", "Pas u: obri la caixa.\n"},
      {"Paso dos: abra la caja.", "Pas dos: obri la caixa.\n"},
      // uno standing for a noun is un after a verb a noun spells too; the
      // number u only where it counts
      {"Falta uno.", "En falta un.\n"},
      {U8(u8"Falta uno más."), U8(u8"En falta un més.\n")},  // más, menos add to it
      {U8(u8"Quiero dos más."), U8(u8"En vull dos més.\n")},
      {U8(u8"Quiero dos más grandes."), U8(u8"Vull dos més grans.\n")},  // of an adjective
      {U8(u8"Tengo tres más en casa."), U8(u8"En tinc tres més a casa.\n")},  // a complement after más
      {U8(u8"Tengo dos más de los que quiero."), U8(u8"Tinc dos més dels que vull.\n")},
      {"Sobra uno.", "En sobra un.\n"},
      {"Nos falta uno para la cena.", "Ens falta un per al sopar.\n"},
      {"No falta uno.", "No falta un.\n"},
      {U8(u8"Es el número uno."), U8(u8"És el número u.\n")},
      {"uno, dos, tres", "u, dos, tres\n"},
      {"Cuenta: uno, dos.", "Compta: u, dos.\n"},
      {"Quiero uno, dos no.", "En vull un, dos no.\n"},
      // after el, del: the day of a date, the start of a span of numbers
      {"El uno de enero.", "L'u de gener.\n"},
      {"Cerrado del uno al quince de agosto.", "Tancat de l'u al quinze d'agost.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// uno, una standing for a noun left out before an adjective of it take de
// between them (un de nou); not before a noun, also one in -ora the
// feminine of an adjective spells (una lavadora), after cada, before mismo
// or solo, nor before an adjective a noun follows.
TEST(ImportedTablesTest, UnoBeforeTheAdjectiveOfANounLeftOutTakesDe) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Me mandaron uno nuevo.", "Em van enviar un de nou.\n"},
      {U8(u8"Hay uno nuevo en la tienda."), "Hi ha un de nou a la botiga.\n"},
      {U8(u8"Busco uno pequeño y barato."), "Busco un de petit i barat.\n"},
      {"Quiero uno antiguo.", "Vull un d'antic.\n"},
      {"Tengo una nueva, pero no funciona.", U8(u8"Tinc una de nova, però no funciona.\n")},
      {"Dame una grande.", U8(u8"Dóna'm una de gran.\n")},
      {"Tengo una amiga.", "Tinc una amiga.\n"},
      // a noun in -ora that is also the feminine of an adjective in -or
      {U8(u8"Compré una lavadora."), "Vaig comprar una rentadora.\n"},
      {"Busco una trabajadora.", "Busco una treballadora.\n"},
      {"Es una buena idea.", U8(u8"És una bona idea.\n")},
      {"Es uno de los mejores.", U8(u8"És un dels millors.\n")},
      {U8(u8"Es uno de esos días."), U8(u8"És un d'aquells dies.\n")},  // un is no word of the phrase after d'
      {"Es una de esas casas.", U8(u8"És una d'aquestes cases.\n")},
      {"Uno mismo lo sabe.", "Un mateix ho sap.\n"},
      {"Tengo uno solo.", "Tinc un sol.\n"},
      {"Cada uno diferente.", "Cadascun diferent.\n"},
      {"Es la una.", U8(u8"És la una.\n")},
      // una before an article or a possessive is unir, no article
      {"Una los dos laterales con la base.", "Uneixi els dos laterals amb la base.\n"},
      {"Es necesario que una sus piezas.", U8(u8"És necessari que uneixi les seves peces.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// The terms of computing that the translation lists, the set phrases and
// the doubtful words give, and the word's own sense where it keeps one.
TEST(ImportedTablesTest, TermsOfComputingAndTheWordsOwnSenseBesideThem) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Mira abajo.", "Mira avall.\n"},
      {U8(u8"La línea de abajo."), U8(u8"La línia de baix.\n")},  // a place after a preposition
      {U8(u8"El archivo está arriba."), U8(u8"El fitxer està a dalt.\n")},
      {"Guarde el archivo.", "Desi el fitxer.\n"},
      {U8(u8"Se guardó la configuración."), U8(u8"Es va desar la configuració.\n")},  // the past of desar
      {U8(u8"Guardó silencio."), "Va guardar silenci.\n"},
      // a thing kept somewhere dry, cold or out of reach, or kept to oneself:
      // guardar, its pronoun las, los after it too
      {U8(u8"Guárdelas en un lugar seco."), "Guardi-les en un lloc sec.\n"},
      {U8(u8"Guárdalo en la nevera."), "Guarda'l a la nevera.\n"},
      {U8(u8"Hay que guardarlos fuera del alcance de los niños."), "Cal guardar-los fora de l'abast dels nens.\n"},
      {"Sabe guardar un secreto.", "Sap guardar un secret.\n"},
      {U8(u8"Lea estas instrucciones y guárdelas para consultas posteriores."),
       "Llegeixi aquestes instruccions i guardi-les per a consultes posteriors.\n"},
      {U8(u8"Guárdelas en la carpeta."), "Desi-les a la carpeta.\n"},
      // the things of a house or a shop one keeps
      {"Guarde el recibo.", "Guardi el rebut.\n"},
      {U8(u8"Guarda las llaves en el cajón."), "Guarda les claus al calaix.\n"},
      {U8(u8"¿Me guardas la maleta?"), "Em guardes la maleta?\n"},
      {"Hay que guardar el paquete.", "Cal guardar el paquet.\n"},
      // what one stores or spares for later
      {"Hay que guardar agua.", "Cal guardar aigua.\n"},
      {U8(u8"Guárdame un sitio."), "Guarda'm un lloc.\n"},
      {"Guarda la calma.", "Guarda la calma.\n"},  // a bearing one keeps
      {"Hay que guardar las formas.", "Cal guardar les formes.\n"},
      {"Guarda la ropa de invierno.", "Guarda la roba d'hivern.\n"},
      // kept for good: siempre closing the clause, a memory; siempre before
      // what a program saves each time is no such keeping
      {U8(u8"Me regaló un reloj. Lo guardaré siempre."), U8(u8"Em va regalar un rellotge. El guardaré sempre.\n")},
      {U8(u8"Lo guardaré para siempre."), U8(u8"El guardaré per sempre.\n")},
      {U8(u8"Guardaré siempre un buen recuerdo de ti."), U8(u8"Guardaré sempre un bon record de tu.\n")},
      {"Guarde siempre los cambios.", "Desi sempre els canvis.\n"},
      {U8(u8"La caché del disco."), U8(u8"La memòria cau del disc.\n")},
      {U8(u8"Los archivos de caché."), U8(u8"Els fitxers de memòria cau.\n")},
      {"El disparador se activa.", "L'activador s'activa.\n"},
      {"Puedes respaldar los datos.", U8(u8"Pots fer una còpia de seguretat de les dades.\n")},
      {"Respaldar el archivo.", U8(u8"Fer una còpia de seguretat del fitxer.\n")},
      {"Manda un mensaje por medio del correo.", U8(u8"Envia un missatge per mitjà del correu.\n")},
      {U8(u8"Mandó que cerraran la puerta."), "Va manar que tanquessin la porta.\n"},  // an order
      {"Te mando que salgas.", "Et mano que surtis.\n"},  // mando after a weak pronoun: the verb
      {"Les mando que salgan.", "Els mano que surtin.\n"},
      {"El mando que usa.", "El comandament que usa.\n"},  // else the noun
      {"Copie y pegue el texto.", U8(u8"Copiï i enganxi el text.\n")},
      {U8(u8"Puede pegar el texto aquí."), U8(u8"Pot enganxar el text aquí.\n")},  // a form of the doubtful verb
      {"Los usuarios pegan el texto.", "Els usuaris enganxen el text.\n"},
      {"Estaba pegando el texto.", "Estava enganxant el text.\n"},
      // A metavariable of a usage, numbered or an option's value, in capitals.
      {"-o, --output=FICHERO  escribe en FICHERO", "-o, --output=FITXER  escriu en FITXER\n"},
      {U8(u8"--size=TAMAÑO"), "--size=MIDA\n"},
      {"FICHERO1 -nt FICHERO2", "FITXER1 -nt FITXER2\n"},
      {"activa IDLE2", "activa IDLE2\n"},  // no id + le
      {"Le pegan a su hermano.", U8(u8"Li peguen al seu germà.\n")},  // pegar a: to hit, by the verb's rule
      {"Actualizando la antememoria.", U8(u8"Actualitzant la memòria cau.\n")},
      {U8(u8"Falló al leer la cache."), U8(u8"Ha fallat en llegir la memòria cau.\n")},  // caché without its accent
      {"Demasiado corto para el cache de hash.", U8(u8"Massa curt per a la memòria cau d'hash.\n")},
      {U8(u8"Las solapas del diálogo."), U8(u8"Les pestanyes del diàleg.\n")},
      {"No se puede escribir el parche.", U8(u8"No es pot escriure el pedaç.\n")},
      {"Aplicar los parches.", U8(u8"Aplicar els pedaços.\n")},
      {"El servidor no soporta --shallow-since.", "El servidor no admet --shallow-since.\n"},
      {"Formato de imagen no soportado.", U8(u8"Format d'imatge no admès.\n")},
      {"El corte de pelo.", U8(u8"El tall de cabell.\n")},
      {U8(u8"Pulse Alt + Mayús."), "Premi Alt + Maj.\n"},  // the shift key
      {U8(u8"La configuración del proxy."), U8(u8"La configuració del servidor intermediari.\n")},
      {"El servidor proxy.", "El servidor intermediari.\n"},
      {"El salvapantallas se activa.", "L'estalvi de pantalla s'activa.\n"},
      {U8(u8"Un búfer de línea."), U8(u8"Una memòria intermèdia de línia.\n")},
      {"Termina el shell.", U8(u8"Acaba l'intèrpret d'ordres.\n")},
      {"Abre la shell.", U8(u8"Obre l'intèrpret d'ordres.\n")},  // masculine whatever the Spanish article
      {"Ejecuta una shell.", U8(u8"Executa un intèrpret d'ordres.\n")},
      {"Escribe el template.", "Escriu la plantilla.\n"},  // not templa + te
      {U8(u8"Opciones de la línea de mandatos."), U8(u8"Opcions de la línia d'ordres.\n")},  // not mandats
      {U8(u8"El nombre de equipo es demasiado largo."), U8(u8"El nom d'ordinador és massa llarg.\n")},
      {"El modo indizado.", "El mode indexat.\n"},
      {"Reinicie el ordenador.", U8(u8"Reiniciï l'ordinador.\n")},  // the noun, not the adjective
      {"Los ordenadores son caros.", U8(u8"Els ordinadors són cars.\n")},
      {"Rota la pila.", "Gira la pila.\n"},  // rotar before its object
      {"Ignorando la referencia rota.", U8(u8"Ignorant la referència trencada.\n")},
      {"Tengo rota la pierna.", "Tinc trencada la cama.\n"},  // after a verb, before its object
      {"El programa rota la imagen.", "El programa gira la imatge.\n"},
      {U8(u8"Tengo fría la sopa."), "Tinc freda la sopa.\n"},
      {"Deja listo el informe.", "Deixa llest l'informe.\n"},  // the first person of listar
      {"Tengo limpio el coche.", "Tinc net el cotxe.\n"},
      {"Yo listo los archivos.", "Jo llisto els fitxers.\n"},
      {U8(u8"Mantiene apretado un botón."), U8(u8"Manté estret un botó.\n")},  // a participle: the verb's
      {"Incluye aliases y funciones.", U8(u8"Inclou àlies i funcions.\n")},  // not aliessis
      {"Leyendo datos de particionamiento.", U8(u8"Llegint dades de partició.\n")},
      {"ignorando template %s", "ignorant plantilla %s\n"},
      {"La entrada de cache no es correcta.", U8(u8"L'entrada de memòria cau no és correcta.\n")},
      {U8(u8"El dueño de los archivos."), "El propietari dels fitxers.\n"},  // not amo
      {U8(u8"La dueña de la casa."), U8(u8"La propietària de la casa.\n")},
      {U8(u8"El borde más largo de la pantalla."), U8(u8"La vora més llarga de la pantalla.\n")},  // not bord
      {"Los bordes de la ventana.", "Les vores de la finestra.\n"},
      {U8(u8"Ausente el tamaño del argumento."), "Absent la mida de l'argument.\n"},  // no verb before an object
      {U8(u8"El nombre está ausente."), U8(u8"El nom està absent.\n")},
      {U8(u8"La dirección IP del servidor."), U8(u8"L'adreça IP del servidor.\n")},
      {U8(u8"Un tipo de dirección desconocido."), U8(u8"Un tipus d'adreça desconegut.\n")},
      {U8(u8"La dirección del texto."), U8(u8"La direcció del text.\n")},  // the way: direcció
      {U8(u8"Indique su dirección postal."), U8(u8"Indiqui la seva adreça postal.\n")},  // where mail goes
      // the address of an e-mail, by any of its names
      {U8(u8"Escribe tu dirección de email."), U8(u8"Escriu la teva adreça electrònica.\n")},
      {U8(u8"La dirección de e-mail."), U8(u8"L'adreça electrònica.\n")},
      {"Las direcciones de mail.", U8(u8"Les adreces electròniques.\n")},
      {U8(u8"La dirección de entrega es incorrecta."), U8(u8"L'adreça de lliurament és incorrecta.\n")},
      {U8(u8"Hubo un error en la dirección de envío."), U8(u8"Hi va haver un error en l'adreça d'enviament.\n")},
      // an error in the dirección ending the sentence is one in an address
      {U8(u8"Hay un error en la dirección."), U8(u8"Hi ha un error en l'adreça.\n")},
      {U8(u8"Había varios errores en la dirección."), U8(u8"Hi havia diversos errors en l'adreça.\n")},
      {U8(u8"Escriba la dirección del remitente."), U8(u8"Escrigui l'adreça del remitent.\n")},
      {U8(u8"Envíe su currículum a la dirección que aparece abajo."),
       U8(u8"Enviï el seu currículum a l'adreça que apareix a sota.\n")},  // where one writes to
      {U8(u8"Indique su nombre y dirección."), U8(u8"Indiqui el seu nom i adreça.\n")},
      {U8(u8"La dirección de la empresa decidió."), U8(u8"La direcció de l'empresa va decidir.\n")},
      // the address of a person or an office, one's own or a new one
      {U8(u8"Recibirán un mensaje con la nueva dirección."), U8(u8"Rebran un missatge amb la nova adreça.\n")},
      {U8(u8"Escriba su dirección en el formulario."), U8(u8"Escrigui la seva adreça al formulari.\n")},
      {U8(u8"Haga clic en el botón."), U8(u8"Faci clic al botó.\n")},
      {"La persona arriba nombrada.", U8(u8"La persona anomenada més amunt.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A multi-word preposition joined with the article is the phrase's
// translation, whose article then agrees with the noun after it.
TEST(ImportedTablesTest, APrepositionOfSeveralWordsJoinedWithTheArticle) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Por medio del texto.", U8(u8"Per mitjà del text.\n")},
      {"Por medio del comando.", U8(u8"Per mitjà de l'ordre.\n")},  // a feminine noun beginning with a vowel
      {"Junto al texto.", "Al costat del text.\n"},
      {"En vez del texto.", "En comptes del text.\n"},
      {"Debajo del texto.", "Sota el text.\n"},
      {"En cuanto al texto.", "Quant al text.\n"},
      {"Por medio de un texto.", U8(u8"Per mitjà d'un text.\n")},  // no join: the phrase itself
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A group before a periphrastic past takes the form the auxiliary's first
// letter asks, a consonant's, not the one it had before the infinitive; the
// auxiliary vas is the verb, so the pronoun before it is no article of the
// noun vas, the glass.
TEST(ImportedTablesTest, AGroupBeforeThePeriphrasticPastTakesItsForm) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"No me lo dijo.", "No m'ho va dir.\n"},
      {"Me la dio.", "Me la va donar.\n"},
      {U8(u8"Se me olvidó."), "Se'm va oblidar.\n"},
      {"Me las compraron.", "Me les van comprar.\n"},
      {"Me lo dice.", "M'ho diu.\n"},  // no auxiliary: before the verb itself
      {"Las dejaste encima de la mesa.", "Les vas deixar damunt de la taula.\n"},
      {U8(u8"Los pusiste allí."), U8(u8"Els vas posar allí.\n")},
      {U8(u8"Un vaso sanguíneo roto."), "Un vas sanguini trencat.\n"},  // the noun
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A verb the dictionary knows only without its prefix takes the prefix on
// its infinitive, not on the auxiliary of the periphrastic past.
TEST(ImportedTablesTest, APrefixGoesOnTheVerbOfThePeriphrasticPast) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, options, want;
  } kCases[] = {
      {U8(u8"Redimensionó la ventana."), "", "Va redimensionar la finestra."},
      {U8(u8"La ventana se redimensionó."), "", "La finestra es va redimensionar."},
      {"Redimensionaron la ventana.", "", "Van redimensionar la finestra."},
      {U8(u8"Redimensionó la ventana."), "--past simple", U8(u8"Redimensionà la finestra.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.options);
    EXPECT_EQ(c.want + "\n", Translate(c.text, c.options));
  }
}

// A feminine participle that is a noun too is the noun after a determiner,
// an article or a preposition, the participle elsewhere; mucho next to a
// noun is the quantifier, in the Catalan noun's gender; haz is the command
// but after a determiner, and so is ven after a comma that ends it.
TEST(ImportedTablesTest, ParticiplesThatAreNounsAndQuantifiersOfAnotherGender) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"La carne está dorada."), U8(u8"La carn està daurada.\n")},
      {"Una dorada a la plancha.", "Una orada a la planxa.\n"},
      {U8(u8"Fríe las patatas hasta que estén doradas."), "Fregeix les patates fins que estiguin daurades.\n"},
      {"Las doradas a la plancha.", "Les orades a la planxa.\n"},
      {U8(u8"La máquina está parada."), U8(u8"La màquina està aturada.\n")},
      {U8(u8"La parada del autobús."), U8(u8"La parada de l'autobús.\n")},
      // the participle after a copula where the adjective reading is a
      // Catalan noun alone (cumplido: compliment)
      {U8(u8"La promesa está cumplida."), U8(u8"La promesa està complerta.\n")},
      {U8(u8"Los requisitos están cumplidos."), "Els requisits estan complerts.\n"},
      {"Le hizo un cumplido.", "Li va fer un compliment.\n"},
      {U8(u8"La técnica fue empleada ayer."), U8(u8"La tècnica va ser emprada ahir.\n")},
      {"Una empleada del banco.", "Una empleada del banc.\n"},
      {"Hace mucho calor.", "Fa molta calor.\n"},
      // so is cuantos after unos, a few (enciam masculine, dent feminine)
      {"Plantaba unas cuantas lechugas.", "Plantava uns quants enciams.\n"},
      {U8(u8"Tenía unos cuantos dientes."), "Tenia unes quantes dents.\n"},
      {"Unas cuantas casas.", "Unes quantes cases.\n"},
      // and ambas, ambdós
      {U8(u8"Vi ambas señales."), U8(u8"Vaig veure ambdós senyals.\n")},
      {"Vi ambas casas.", "Vaig veure ambdues cases.\n"},
      {U8(u8"Hace mucho frío."), "Fa molt fred.\n"},
      {"Trabaja mucho.", "Treballa molt.\n"},
      // haz, the command of hacer far more often than the noun
      {U8(u8"Haz clic aquí."), U8(u8"Fes clic aquí.\n")},
      {"Un haz de luz.", "Un feix de llum.\n"},
      {"Si quieres, ven.", "Si vols, vine.\n"},
      // after y and a command of tu opening the sentence, the second command;
      // after a plural subject ver's present
      {U8(u8"Llámalo y ven."), "Crida'l i vine.\n"},
      {U8(u8"Llámalo y ven"), "Crida'l i vine\n"},
      {"Come y ven a casa.", "Menja i vine a casa.\n"},
      // a command whose Catalan ends in -re, as infinitives do
      {U8(u8"Ábrela y ven."), "Obre-la i vine.\n"},
      {"Ellos miran y ven.", "Ells miren i hi veuen.\n"},
      // a command a set phrase wrote over a form the tables read otherwise
      {"Date prisa y ven.", "Afanya't i vine.\n"},
      {"Date una ducha y ven.", "Dutxa't i vine.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// An object pronoun before a form of haver makes it the auxiliary of a
// compound tense, with no hi of its own, whatever the word after it reads as
// (escrit is also a noun); tener que before an infinitive carrying two
// pronouns is haver de.
TEST(ImportedTablesTest, PronounsBeforeHaverAndOnTheInfinitiveOfAnObligation) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Las ha escrito.", "Les ha escrites.\n"},  // the participle agrees with les
      {"Los ha escrito hoy.", "Els ha escrit avui.\n"},
      {"Hay gente.", "Hi ha gent.\n"},  // no pronoun: the existential hi ha
      {U8(u8"Tengo que decírtelo."), "He de dir-t'ho.\n"},
      {U8(u8"Tienes que dárselo."), "Has de donar-l'hi.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// The perfect infinitive with its pronouns written onto haver (haberlo
// visto): haver carries the object, so the participle of a verb of seeing
// takes no hi before it, in translation and in the checker; the participle
// tells how se reads, as in se lo ha dicho, and whether lo is el or ho, the
// pronoun before lo kept.  With no object at all the perfect infinitive
// tells of a deed done, not of the faculty of seeing: no hi either.
TEST(ImportedTablesTest, ThePerfectInfinitiveCarriesTheObjectOnHaver) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string args, text, want;
  } kCases[] = {
      {"translate es-ca", "Sin haberla visto.", "Sense haver-la vist.\n"},
      {"translate es-ca", "Por no haberlo visto.", "Per no haver-ho vist.\n"},
      {"translate es-ca", "No he visto.", "No hi he vist.\n"},  // no object: hi
      // the object before the auxiliary of the verb that governs veure:
      // no hi, and lo is whom or what was seen
      {"translate es-ca", "No lo he vuelto a ver.", "No l'he tornat a veure.\n"},
      {"translate es-ca", "No te he vuelto a ver.", "No t'he tornat a veure.\n"},
      {"translate es-ca", "No lo pude ver.", "No el vaig poder veure.\n"},
      {"translate es-ca", U8(u8"Tendrías que habérselo dicho."), "Hauries d'haver-li-ho dit.\n"},
      {"translate es-ca", U8(u8"Podrías habérselo dado."), "Podries haver-l'hi donat.\n"},
      {"translate es-ca", U8(u8"Deberías habérmelo dicho."), "Hauries d'haver-m'ho dit.\n"},
      {"translate es-ca", U8(u8"Deberías haberlo comprado."), "Hauries d'haver-lo comprat.\n"},
      {"translate es-ca", U8(u8"Sin habérmelo visto."), "Sense haver-m'ho vist.\n"},  // either: asked
      {"check", "Sense haver-ho vist.", ""},
      {"translate es-ca", "Sin haber visto.", "Sense haver vist.\n"},
      {"translate es-ca", "Por haber visto.", "Per haver vist.\n"},
      // The gerund havent is the auxiliary before a participle, and
      // havent-hi where haber is existential.
      {"translate es-ca", U8(u8"Habiendo visto la película, salió."), U8(u8"Havent vist la pel·lícula, va sortir.\n")},
      {"translate es-ca", U8(u8"Habiéndolo pensado bien."), U8(u8"Havent-ho pensat bé.\n")},
      {"translate es-ca", U8(u8"No habiendo nadie, entré."), U8(u8"No havent-hi ningú, vaig entrar.\n")},
      // The en of irse climbs onto haver with the reflexive.
      {"translate es-ca", U8(u8"Después de haberse ido, llamó."), U8(u8"Després d'haver-se'n anat, va trucar.\n")},
      {"translate es-ca", U8(u8"Habiéndonos ido."), U8(u8"Havent-nos-en anat.\n")},
      // So does the en of darse cuenta, adonar-se'n.
      {"translate es-ca", U8(u8"Sin haberse dado cuenta."), U8(u8"Sense haver-se'n adonat.\n")},
      {"translate es-ca", U8(u8"Después de haberme dado cuenta, lo dejé."),
       U8(u8"Després d'haver-me'n adonat, ho vaig deixar.\n")},
      {"check", "Sense haver vist.", ""},
      {"check", "No he vist.", "-:1:4: Error de sintaxi [he vist] -> hi he vist\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, RunOn(c.args, c.text));
  }
}

// A participle after haver agrees with la or les before it, elided onto
// haver or not, and with the la or les of se la and se las; lo, le, a
// participle of estar and one before an infinitive stay masculine.  A lo of
// a thing whose Catalan noun is feminine is la, and the participle after
// haver, deixar or tenir agrees with it.
TEST(ImportedTablesTest, AParticipleAgreesWithAFeminineObjectPronoun) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"La he visto.", "L'he vista.\n"},
      {"No la he visto.", "No l'he vista.\n"},
      {"Las hemos comprado.", "Les hem comprades.\n"},
      {U8(u8"Las había escrito ayer."), U8(u8"Les havia escrites ahir.\n")},
      {U8(u8"La habrían abierto."), "L'haurien oberta.\n"},
      {"Me la han robado.", "Me l'han robada.\n"},
      {"Se la he dado.", "La hi he donada.\n"},
      {"Se las he dado.", "Les hi he donades.\n"},
      {"Lo he comprado.", "L'he comprat.\n"},
      {"Les he dicho la verdad.", "Els he dit la veritat.\n"},
      {"Ha visto la casa.", "Ha vist la casa.\n"},
      {"La casa que he visto.", "La casa que he vist.\n"},
      {"La he estado buscando.", "L'he estat buscant.\n"},
      {"La he visto comer.", "L'he vist menjar.\n"},
      {U8(u8"Hemos recibido su pedido. Lo tendremos preparado mañana."),
       U8(u8"Hem rebut la seva comanda. La tindrem preparada demà.\n")},
      {"Hemos recibido su pedido. Lo hemos preparado hoy.", "Hem rebut la seva comanda. L'hem preparada avui.\n"},
      {"Hemos recibido su pedido. Lo dejamos preparado ayer.",
       "Hem rebut la seva comanda. La vam deixar preparada ahir.\n"},
      {U8(u8"Su pedido está listo. Lo tenía preparado."), U8(u8"La seva comanda està llesta. La tenia preparada.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// lo on a verb of perceiving, letting or making before an infinitive that
// takes no object is that infinitive's subject, el, enclitic or not; before
// an infinitive with an object of its own, and in déjalo estar or déjalo
// correr (let the matter go), it stays the neuter ho.
TEST(ImportedTablesTest, LoBeforeAnInfinitiveWithoutObjectIsItsSubject) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Déjalo cocer diez minutos."), "Deixa'l coure deu minuts.\n"},
      {U8(u8"Déjelo reposar."), "Deixi'l reposar.\n"},
      {"Hazlo hervir durante cinco minutos.", "Fes-lo bullir durant cinc minuts.\n"},
      {"Lo vi venir desde lejos.", "El vaig veure venir des de lluny.\n"},
      {"No lo dejes caer.", "No el deixis caure.\n"},
      {U8(u8"Lo oí llegar."), "El vaig sentir arribar.\n"},
      {U8(u8"Déjalo estar."), "Deixa-ho estar.\n"},
      {U8(u8"Déjalo correr."), U8(u8"Deixa-ho córrer.\n")},
      // after todo or a neuter object in the sentence, which lo takes up, ho;
      // a noun no preposition governs nearer is the thing (pon el pollo)
      {U8(u8"Cúbrelo todo con agua y déjalo hervir."), "Cobreix-ho tot amb aigua i deixa-ho bullir.\n"},
      {U8(u8"Mezcla todo y déjalo reposar."), "Barreja-ho tot i deixa-ho reposar.\n"},
      {U8(u8"Mezcla todo y bátelo."), "Barreja-ho tot i bat-ho.\n"},
      {U8(u8"Mezcla todo, pon el pollo y déjalo hervir."), "Barreja-ho tot, posa el pollastre i deixa'l bullir.\n"},
      {"Lo hizo saber.", "Ho va fer saber.\n"},
      {"Hazlo ya.", "Fes-ho ja.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// lo of a verb of leaving or putting before the place a thing is left in is
// that thing, el; without such a place it may be a matter, ho.
TEST(ImportedTablesTest, LoBeforeThePlaceAThingIsLeftInIsEl) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Lo dejé en el coche."), "El vaig deixar al cotxe.\n"},
      {"Lo he dejado en el coche.", "L'he deixat al cotxe.\n"},
      {U8(u8"Lo olvidé en el tren."), "El vaig oblidar al tren.\n"},  // olvidar, whose lo is mostly ho
      {U8(u8"Déjalo en la mesa."), "Deixa'l a la taula.\n"},
      {U8(u8"Déjelo encima de la mesa."), "Deixi'l damunt de la taula.\n"},
      {U8(u8"Fíjelo a la pared."), "Fixi'l a la paret.\n"},
      {U8(u8"Atorníllelo contra la pared."), "Caragoli'l contra la paret.\n"},
      {U8(u8"Fíjelo bien a la pared."), U8(u8"Fixi'l bé a la paret.\n")},  // bien before the place
      {U8(u8"Déjelo en su sitio."), "Deixi'l al seu lloc.\n"},  // a possessive opening the place
      {U8(u8"Lo olvidé en su coche."), "El vaig oblidar al seu cotxe.\n"},
      {U8(u8"Lo fijó el director."), "El va fixar el director.\n"},  // a thing handled, anywhere
      {"No lo dejes en el coche.", "No el deixis al cotxe.\n"},
      {U8(u8"Lo dejé para mañana."), U8(u8"Ho vaig deixar per a demà.\n")},
      {U8(u8"Lo dejé en manos de mi hermano."), U8(u8"Ho vaig deixar en mans del meu germà.\n")},
      {U8(u8"Lo olvidé."), "Ho vaig oblidar.\n"},
      {U8(u8"Lo sé."), U8(u8"Ho sé.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// What one misses is a person or a thing, so lo before echar de menos is
// el; se lo before the periphrasis of ir is read by the infinitive, and
// before a verb of the first or second person se is the dative.
TEST(ImportedTablesTest, LoAndSeLoTakeTheReadingOfTheVerbTheyBelongTo) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Lo echamos mucho de menos.", "El trobem molt a faltar.\n"},
      {"Lo echo de menos.", "El trobo a faltar.\n"},
      {"Le echo de menos.", "El trobo a faltar.\n"},  // the person missed: no dative
      {"Le echamos mucho de menos.", "El trobem molt a faltar.\n"},
      {"Lo echo en falta.", "El trobo a faltar.\n"},
      {"Lo echaron de casa.", "El van fer fora de casa.\n"},  // thrown out
      // a verb of doing or saying keeps its ho before a word that reads as a
      // verb too, the "como" of comer
      {U8(u8"Lo hizo como quería."), "Ho va fer com volia.\n"},
      {U8(u8"Lo dijo como pudo."), "Ho va dir com va poder.\n"},
      // a thing fixed, screwed, folded or fitted in
      {U8(u8"Una vez terminado, fíjelo a la pared."), "Una vegada acabat, fixi'l a la paret.\n"},
      {U8(u8"Atorníllelo bien y dóblelo por la mitad."), U8(u8"Caragoli'l bé i doblegui'l per la meitat.\n")},
      {U8(u8"Se lo voy a decir mañana."), U8(u8"Li ho diré demà.\n")},
      {"Se lo iba a decir.", "Li ho diria.\n"},
      {U8(u8"Se lo voy a comprar."), U8(u8"L'hi compraré.\n")},
      {"Se lo va a comer.", U8(u8"Se'l menjarà.\n")},  // the third person: the reflexive may stand
      {U8(u8"Se lo compré ayer."), "L'hi vaig comprar ahir.\n"},
      // the dative of the speaker's or the listener's verb takes up the
      // persons named just before: plural after a plural noun of persons or
      // ellos, singular after a singular one or a name; a verb of the third
      // person keeps the reflexive
      {U8(u8"Los niños quieren caramelos. Se los compré ayer."),
       U8(u8"Els nens volen caramels. Els els vaig comprar ahir.\n")},
      {U8(u8"Los niños quieren un caramelo. Se lo compré ayer."),
       U8(u8"Els nens volen un caramel. Els el vaig comprar ahir.\n")},
      {U8(u8"Mis hijos quieren las fotos. Se las mandé ayer."),
       U8(u8"Els meus fills volen les fotos. Els les vaig enviar ahir.\n")},
      {U8(u8"Ellos querían los libros. Se los di."), "Ells volien els llibres. Els els vaig donar.\n"},
      {U8(u8"Juan quiere caramelos. Se los compré ayer."), U8(u8"Juan vol caramels. Li'ls vaig comprar ahir.\n")},
      {U8(u8"Mi hijo quiere un libro. Se lo compré."), U8(u8"El meu fill vol un llibre. L'hi vaig comprar.\n")},
      {U8(u8"Mis hijos y su madre quieren libros. Se los compré."),
       U8(u8"Els meus fills i la seva mare volen llibres. Li'ls vaig comprar.\n")},
      {U8(u8"Los niños quieren un caramelo. Se lo come."), U8(u8"Els nens volen un caramel. Se'l menja.\n")},
      // one person named after the verb is the dative, whoever was named
      // before
      {U8(u8"Los niños quieren un caramelo. Se lo compré a mi hermano."),
       U8(u8"Els nens volen un caramel. L'hi vaig comprar al meu germà.\n")},
      {U8(u8"Somos cuatro personas. Si llegáis tarde, se lo diré al camarero."),
       U8(u8"Som quatre persones. Si arribeu tard, li ho diré al cambrer.\n")},
      {U8(u8"Los vecinos vinieron. Se lo dije a Juan."), U8(u8"Els veïns van venir. Li ho vaig dir a Juan.\n")},
      {U8(u8"Los niños quieren un caramelo. Se lo compré al llegar."),  // al before an infinitive says when
       U8(u8"Els nens volen un caramel. Els el vaig comprar en arribar.\n")},
      // se of a verb of handing a thing to someone is the dative
      {U8(u8"Si le pide el número, facilíteselo."), U8(u8"Si li demana el número, faciliti-l'hi.\n")},
      {U8(u8"Se lo indicó ayer."), "L'hi va indicar ahir.\n"},
      // lo of a verb of a thing asked for or received after the clause that
      // names the thing: the masculine
      {U8(u8"Guarde el recibo; se lo pedirán."), "Guardi el rebut; l'hi demanaran.\n"},
      {U8(u8"Guarde el recibo, se lo pedirán."), "Guardi el rebut, l'hi demanaran.\n"},
      {U8(u8"Guarde el comprobante de compra: se lo pediremos."),
       "Desi el comprovant de compra: l'hi demanarem.\n"},
      {U8(u8"Se lo pedirán."), "Li ho demanaran.\n"},
      {U8(u8"Traiga la factura; se lo pedirán."), "Porti la factura; li ho demanaran.\n"},
      // the head of a noun with de is the noun named
      {U8(u8"Guarde el justificante de pago; se lo pediremos."),
       U8(u8"Desi el justificant de pagament; l'hi demanarem.\n")},
      {U8(u8"Guarde el recibo de la tienda; se lo pedirán."), "Guardi el rebut de la botiga; l'hi demanaran.\n"},
      {U8(u8"Traiga el código de acceso; se lo pedirán."), U8(u8"Porti el codi d'accés; l'hi demanaran.\n")},
      {U8(u8"Guarde la copia del contrato; se lo pedirán."), U8(u8"Desi la còpia del contracte; li ho demanaran.\n")},
      // dar the same, di read as dar's past, not as the command of decir;
      // the thing may be named by the question the line answers
      {U8(u8"Compré un regalo y se lo di."), "Vaig comprar un regal i l'hi vaig donar.\n"},
      {U8(u8"Se lo di."), "Li ho vaig donar.\n"},
      {U8(u8"—¿Y el paquete? —Sí, se lo di ayer."), U8(u8"—I el paquet? —Sí, l'hi vaig donar ahir.\n")},
      {U8(u8"¿Y el paquete?\n—Sí, se lo di ayer."), U8(u8"I el paquet?\n—Sí, l'hi vaig donar ahir.\n")},
      {U8(u8"¿Y el dinero? No, todavía no se lo he dado."), "I el diner? No, encara no l'hi he donat.\n"},
      {U8(u8"¿Y la carta? Sí, se lo di."), U8(u8"I la carta? Sí, li ho vaig donar.\n")},
      {U8(u8"¿Has visto a mi hermano? Sí, se lo di."), U8(u8"Has vist el meu germà? Sí, li ho vaig donar.\n")},
      // the person it is given to may close the question after the thing
      {U8(u8"—¿Ya le has dado el regalo a tu padre? —Sí, se lo di ayer."),
       U8(u8"—Ja li has donat el regal al teu pare? —Sí, l'hi vaig donar ahir.\n")},
      {U8(u8"—¿Le has dado el libro a Juan? —Sí, se lo di."),
       U8(u8"—Li has donat el llibre a Juan? —Sí, l'hi vaig donar.\n")},
      {U8(u8"¿Y el paquete?\nContacto\nSe lo di."), "I el paquet?\nContacte\nLi ho vaig donar.\n"},
      // so may it be after a pronoun of the speaker or the listener, of a
      // verb whose lo is mostly a matter: the neuter where nothing names it
      {U8(u8"¿Y el casco?\nMe lo pide mi hermano."), U8(u8"I el casc?\nMe'l demana el meu germà.\n")},
      {U8(u8"¿Y el casco? Me lo pide mi hermano."), U8(u8"I el casc? Me'l demana el meu germà.\n")},
      {U8(u8"¿Y el casco? Lo pide mi hermano."), U8(u8"I el casc? El demana el meu germà.\n")},
      {U8(u8"Compré un casco, pero me lo pidió mi hermano."),
       U8(u8"Vaig comprar un casc, però me'l va demanar el meu germà.\n")},
      {U8(u8"Me lo pide mi hermano."), U8(u8"M'ho demana el meu germà.\n")},
      {U8(u8"¿Vienes? Me lo pide mi hermano."), U8(u8"Véns? M'ho demana el meu germà.\n")},
      // se of servir with lo is the one served
      {U8(u8"Pidió un café, pero no se lo sirvieron."), U8(u8"Va demanar un cafè, però no l'hi van servir.\n")},
      {U8(u8"Se sirvió un café."), U8(u8"Es va servir un cafè.\n")},
      // A verb rule that writes the periphrastic past, two words, has both
      // replaced with the group (not Es l'hi va portar).
      {U8(u8"Se lo llevó a casa."), "Se'l va emportar a casa.\n"},
      // llevar taking something away: se is the subject's, unless a person
      // follows with a, or the verb is of the first or second person.
      {U8(u8"Se lo llevaron."), "Se'l van emportar.\n"},
      // todo after the verb restates a neuter object: s'ho, li ho
      {"Se lo lleva todo.", "S'ho emporta tot.\n"},
      {U8(u8"Se lo comió todo."), "S'ho va menjar tot.\n"},
      {"Se lo ha comido todo.", "S'ho ha menjat tot.\n"},
      {"Se lo dio todo.", "Li ho va donar tot.\n"},
      {U8(u8"Dáselo todo."), U8(u8"Dóna-li-ho tot.\n")},
      {"Se lo quiere dar todo.", "Li ho vol donar tot.\n"},
      // so does it after a verb with its pronoun
      {U8(u8"Después de perderlo todo."), U8(u8"Després de perdre-ho tot.\n")},
      {"Puedes comerlo todo.", "Pots menjar-ho tot.\n"},
      // todo of a noun after it leaves the masculine
      {U8(u8"Se lo comió todo el perro."), "Se'l va menjar tot el gos.\n"},
      // llevar in a compound tense: the pronoun before the auxiliary, elided
      // onto it or onto the object pronoun, tells the taking away
      {"Me he llevado el libro.", "M'he emportat el llibre.\n"},
      {U8(u8"Alguien se había llevado los muebles."), U8(u8"Algú s'havia emportat els mobles.\n")},
      {"Se lo ha llevado.", "Se l'ha emportat.\n"},
      {"Me lo he llevado todo.", "M'ho he emportat tot.\n"},
      {"Se lo ha llevado todo.", "S'ho ha emportat tot.\n"},
      {"Se lo ha llevado a su madre.", "L'hi ha portat a la seva mare.\n"},
      {"Mi abuela me ha llevado al parque.", U8(u8"La meva àvia m'ha portat al parc.\n")},
      {U8(u8"Se llevó el libro."), "Es va emportar el llibre.\n"},
      {U8(u8"Se lo llevó a su madre."), "L'hi va portar a la seva mare.\n"},
      {U8(u8"Se lo llevó al director."), "L'hi va portar al director.\n"},
      {U8(u8"Se lo llevé ayer."), "L'hi vaig portar ahir.\n"},
      // The a of the person a dative pronoun before the verb stands for stays.
      {U8(u8"Se lo llevé a mi madre."), U8(u8"L'hi vaig portar a la meva mare.\n")},
      // so does that of a person after a verb whose object an accusative
      // pronoun is, before it or joined after it
      {U8(u8"Su madre lo llevó al médico."), U8(u8"La seva mare el va portar al metge.\n")},
      {U8(u8"Llévalo al médico."), U8(u8"Porta'l al metge.\n")},
      {U8(u8"La llevé a su abuela."), U8(u8"La vaig portar a la seva àvia.\n")},
      {U8(u8"Llevó al niño al médico."), U8(u8"Va portar el nen al metge.\n")},
      {U8(u8"Lo ha llevado al médico."), U8(u8"L'ha portat al metge.\n")},
      // a subject with its elided article is no pronoun
      {U8(u8"La empresa despidió a los trabajadores."), U8(u8"L'empresa va acomiadar els treballadors.\n")},
      {U8(u8"Se lo bajó del armario."), "Se'l va abaixar de l'armari.\n"},
      // The verb a rule chose, not the dictionary's (comptar).
      {U8(u8"Se lo contó a su madre."), "Li ho va explicar a la seva mare.\n"},
      // and a verb rule that rewrites the verb in place
      {"No se lo cuentes.", "No li ho expliquis.\n"},
      {U8(u8"Se lo contaré."), U8(u8"Li ho explicaré.\n")},
      {"Se lo compramos ayer.", "L'hi vam comprar ahir.\n"},
      {"Se lo he dicho.", "Li ho he dit.\n"},
      // se before la, las, los and a verb of the first or second person
      {U8(u8"Se la compré ayer."), "La hi vaig comprar ahir.\n"},
      {"Se las compraste.", "Les hi vas comprar.\n"},
      // and before a verb that wants the dative, whose Catalan form also
      // reads as a prefix and another verb (re and comanar)
      {U8(u8"Se la recomendaría."), "La hi recomanaria.\n"},
      {"Se la recomendaba.", "La hi recomanava.\n"},
      // Before a verb that carries the infinitive's pronouns, the
      // infinitive's reading; tener que is haver de all the same.
      {"Lo tengo que comprar.", "L'he de comprar.\n"},
      {"Lo tienes que comprar.", "L'has de comprar.\n"},
      {"Lo tengo que hacer.", "Ho he de fer.\n"},
      {"Lo acabo de comprar.", "L'acabo de comprar.\n"},
      {"Te lo tengo que decir.", "T'ho he de dir.\n"},
      {"Se lo tienes que decir.", "Li ho has de dir.\n"},
      {"Se lo quiero regalar.", "L'hi vull regalar.\n"},
      // before a perfect infinitive, its participle's reading
      {U8(u8"Lo tendría que haber dicho."), "Ho hauria d'haver dit.\n"},
      {U8(u8"Se lo tendría que haber dicho."), "Li ho hauria d'haver dit.\n"},
      {U8(u8"Lo debería haber comprado."), "L'hauria d'haver comprat.\n"},
      {"Lo ha dicho.", "Ho ha dit.\n"},
      // se onto a command to tú or vosotros is the dative; to usted it may
      // be the reflexive.
      {U8(u8"Pónselo."), "Posa-l'hi.\n"},
      {U8(u8"Cómpraselo."), "Compra-l'hi.\n"},
      {U8(u8"Póngaselo."), "Posi-se'l.\n"},
      // An adjective of the state of a thing after the verb agrees with
      // lo, a thing's pronoun; one of a judgement speaks of a clause.
      {U8(u8"Sírvalo frío."), "Serveixi'l fred.\n"},
      {U8(u8"Sírvalo muy frío."), "Serveixi'l molt fred.\n"},
      {"Lo quiero caliente.", "El vull calent.\n"},
      {"Lo veo claro.", "Ho veig clar.\n"},
      // an adjective of both genders after a verb with la or las takes
      // the pronoun's gender, a doubtful word's too (caliente: escalfi)
      {U8(u8"Sírvela caliente."), "Serveix-la calenta.\n"},
      {U8(u8"Sírvelas muy calientes."), "Serveix-les molt calentes.\n"},
      {"La tomamos caliente.", "La prenem calenta.\n"},
      {U8(u8"La encontré muy triste."), "La vaig trobar molt trista.\n"},
      {U8(u8"Sírvelo caliente."), "Serveix-lo calent.\n"},
      {U8(u8"Lo dejé demasiado caliente."), "El vaig deixar massa calent.\n"},  // past an adverb of degree
      // the feminine subject of a passive with se
      {"La sopa se sirve caliente.", "La sopa se serveix calenta.\n"},
      {"Las patatas se sirven muy calientes.", "Les patates se serveixen molt calentes.\n"},
      {U8(u8"El café se sirve caliente."), U8(u8"El cafè se serveix calent.\n")},
      {"Vi la casa grande.", "Vaig veure la casa gran.\n"},
      // So does one of the state a person is seen in, past the participle
      // of a compound tense.
      {U8(u8"Nunca lo había visto tan triste."), "Mai l'havia vist tan trist.\n"},
      {"Lo vi muy contento.", "El vaig veure molt content.\n"},
      {"Lo he visto muy cansado.", "L'he vist molt cansat.\n"},
      // and after a verb of noticing, whose lo is otherwise a clause; solo
      // is the state of one left alone
      {U8(u8"Lo noté bastante preocupado."), "El vaig notar bastant preocupat.\n"},
      {"Lo he notado triste.", "L'he notat trist.\n"},
      {U8(u8"Lo dejé solo."), "El vaig deixar sol.\n"},
      // A verb of seeing in a past sees a person or a thing; the present,
      // the future and a judgement after the verb speak of a matter.
      {"Lo vi ayer.", "El vaig veure ahir.\n"},
      {"Lo vi ayer en el mercado.", "El vaig veure ahir al mercat.\n"},
      {"Lo he visto en la calle.", "L'he vist al carrer.\n"},
      {U8(u8"Lo veía cada día."), "El veia cada dia.\n"},
      {"Ya lo veo.", "Ja ho veig.\n"},
      {U8(u8"Ya lo verás."), U8(u8"Ja ho veuràs.\n")},
      // so does one carried by volver, seeing again, or by a verb in a past
      {"Ya no lo vuelvo a ver.", "Ja no el torno a veure.\n"},
      {"Lo volvimos a ver ayer.", "El vam tornar a veure ahir.\n"},
      {"Lo voy a pensar.", U8(u8"Ho pensaré.\n")},
      // apretar tightens or presses a thing
      {U8(u8"Apriétalo con la llave."), "Estreny-lo amb la clau.\n"},
      {"No lo aprietes demasiado.", "No l'estrenyis massa.\n"},
      {"No lo he tocado.", "No l'he tocat.\n"},  // tocar, what is touched
      // consultar or hablar with con after it talks a matter over, whatever
      // noun stands before
      {U8(u8"Vendió el piso sin consultarlo con nadie."), U8(u8"Va vendre el pis sense consultar-ho amb ningú.\n")},
      {U8(u8"Compré el coche y lo consulté con mi padre."),
       U8(u8"Vaig comprar el cotxe i ho vaig consultar amb el meu pare.\n")},
      // viste, vestir's present too, is ver's past after lo, as its rule
      // wrote it; a question in three words loses its inverted mark too
      {U8(u8"¿Lo viste?"), "El vas veure?\n"},
      {U8(u8"¿Lo vimos?"), "El vam veure?\n"},
      {"Lo vi claro.", "Ho vaig veure clar.\n"},
      {U8(u8"Lo vi así."), U8(u8"Ho vaig veure així.\n")},
      // so does its infinitive after the a of a going or a coming
      {"Fui a verlo al hospital.", U8(u8"Vaig anar a veure'l a l'hospital.\n")},
      {"Quiero verlo.", "Vull veure-ho.\n"},
      // and before a second infinitive whose lo is a thing, the same lo
      {"Quiero verlo antes de comprarlo.", "Vull veure'l abans de comprar-lo.\n"},
      {"Quiero probarlo y comprarlo.", "Vull provar-lo i comprar-lo.\n"},
      {"Quiero verlo antes de hacerlo.", "Vull veure-ho abans de fer-ho.\n"},
      // and after a lo of a thing earlier in the sentence, not after a ho
      {U8(u8"Antes de sacarlo, pínchalo con un palillo."), "Abans de treure'l, punxa'l amb un escuradents.\n"},
      {U8(u8"Lo compré ayer y quiero verlo."), "El vaig comprar ahir i vull veure'l.\n"},
      {U8(u8"Si lo encuentras, míralo bien."), U8(u8"Si el trobes, mira'l bé.\n")},
      {U8(u8"Lo sé y quiero verlo."), U8(u8"Ho sé i vull veure-ho.\n")},
      {"Lo mejor es verlo.", U8(u8"El millor és veure-ho.\n")},
      // the same before a carrier of the infinitive
      {"Lo quiero ver antes de comprarlo.", "El vull veure abans de comprar-lo.\n"},
      {U8(u8"Lo compré ayer y lo quiero probar."), "El vaig comprar ahir i el vull provar.\n"},
      {"Lo quiero ver antes de hacerlo.", "Ho vull veure abans de fer-ho.\n"},
      // A participle of the list is the state itself, no compound tense.
      {"Lo vi cansado.", "El vaig veure cansat.\n"},
      // The noun lo stands for may be named in the sentence before.
      {U8(u8"He visto a tu hermano. Lo vi en el parque."), U8(u8"He vist el teu germà. El vaig veure al parc.\n")},
      {U8(u8"Vi a Juan. Lo recuerdo bien."), U8(u8"Vaig veure Juan. Ho recordo bé.\n")},  // a name tells no gender
      // A noun of a person in the sentence before is the one spoken of,
      // where the nearest noun is none of a masculine singular (estona);
      // marks side by side end one sentence.
      {U8(u8"¿Has visto a mi hermano? —No, hace rato que no lo veo."),
       U8(u8"Has vist el meu germà? —No, fa estona que no el veig.\n")},
      // one not seen for a time is a person or a thing
      {U8(u8"Te pareces mucho a él. Hace años que no lo veo."),
       U8(u8"T'assembles molt a ell. Fa anys que no el veig.\n")},
      {U8(u8"Desde hace dos años que no lo vemos."), U8(u8"Des de fa dos anys que no el veiem.\n")},
      {U8(u8"¿Has visto a mi hermano con la bici? No, no lo veo."),
       U8(u8"Has vist el meu germà amb la bici? No, no el veig.\n")},
      {U8(u8"¿Has visto la película? No, no lo veo claro."), U8(u8"Has vist la pel·lícula? No, no ho veig clar.\n")},
      {U8(u8"¿Has visto a mi hermano? No lo sé."), U8(u8"Has vist el meu germà? No ho sé.\n")},
      // The line before may hold him too: the question the line answers,
      // the dialogue line before one that opens with a dash; any other line
      // is a message of its own.
      {U8(u8"¿Has visto a mi hermano?\n—No, hace rato que no lo veo."),
       U8(u8"Has vist el meu germà?\n—No, fa estona que no el veig.\n")},
      {U8(u8"¿Has visto a mi hermano?\nNo, no lo veo."), U8(u8"Has vist el meu germà?\nNo, no el veig.\n")},
      {U8(u8"¿Has visto a mi hermano?\nNo lo sé."), U8(u8"Has vist el meu germà?\nNo ho sé.\n")},
      // a noun set apart by commas, the thanks of the answer, names nothing
      {U8(u8"—¿Quieres un café?\n—No, gracias, ya me lo he tomado."),
       U8(u8"—Vols un cafè?\n—No, gràcies, ja me l'he pres.\n")},
      {U8(u8"¿Quieres un café? No, gracias, ya lo he tomado."), U8(u8"Vols un cafè? No, gràcies, ja l'he pres.\n")},
      // a complement with de and its article is passed over for the noun
      // before it
      {U8(u8"—¿Y el mando de la tele?\n—Lo dejé en el sofá."),
       U8(u8"—I el comandament de la tele?\n—El vaig deixar al sofà.\n")},
      {U8(u8"Si no comprende el archivo de la carpeta, no lo necesita."),
       U8(u8"Si no comprèn el fitxer de la carpeta, no el necessita.\n")},
      // and so is one after de and a count
      {U8(u8"Es un piso de dos habitaciones. Lo alquilo."), U8(u8"És un pis de dues habitacions. El llogo.\n")},
      // but the object of a verb that governs de is no complement of a noun
      {U8(u8"¿Te acuerdas del libro que te presté? Lo necesito para el lunes."),
       U8(u8"Et recordes del llibre que et vaig prestar? El necessito per al dilluns.\n")},
      {U8(u8"El archivo de configuración lo emplean varios programas."),
       U8(u8"El fitxer de configuració l'empren diversos programes.\n")},
      {U8(u8"Si no comprende la opción, no lo necesita."), U8(u8"Si no comprèn l'opció, no ho necessita.\n")},
      // the noun right before the que of lo's clause is its subject, and the
      // noun before it is sought
      {U8(u8"Prepara el paquete para los vecinos que lo necesiten."),
       U8(u8"Prepara el paquet per als veïns que el necessitin.\n")},
      {U8(u8"Compra pan para los niños que lo quieran."), U8(u8"Compra pa per als nens que el vulguin.\n")},
      // a noun of a time says when, and one after a preposition where: no
      // thing named
      {U8(u8"Mañana tengo el día libre. Si lo necesitas, te ayudo."),
       U8(u8"Demà tinc el dia lliure. Si ho necessites, t'ajudo.\n")},
      {U8(u8"Estaré en el despacho toda la mañana. Si lo necesitas, ven a verme."),
       U8(u8"Seré al despatx tot el matí. Si ho necessites, vine a veure'm.\n")},
      // a participle after haver is no noun, though constipat is the cold too
      {U8(u8"Los niños se han resfriado. Le ruego que lo solucione."),
       U8(u8"Els nens s'han constipat. Li prego que ho solucioni.\n")},
      {U8(u8"Ha llegado mi hermano.\nNo lo veo."), U8(u8"Ha arribat el meu germà.\nNo ho veig.\n")},
      {U8(u8"¿Has visto a mi hermano?\nContacto\nNo lo veo."),
       U8(u8"Has vist el meu germà?\nContacte\nNo ho veig.\n")},
      // A noun or adjective with the article elided onto it is read as the
      // noun.
      {"Rellene el impreso y no olvide entregarlo.", U8(u8"Empleni l'imprès i no oblidi lliurar-lo.\n")},
      // Verbs of handling a thing: lo is the thing's.
      {U8(u8"Sáquelo de la caja."), "Tregui'l de la caixa.\n"},
      {U8(u8"Enciéndalo ahora."), "Encengui'l ara.\n"},
      {"Lo apago.", "L'apago.\n"},
      {"Fui a recogerlo.", "Vaig anar a recollir-lo.\n"},
      {U8(u8"Lo devolví a la tienda."), "El vaig retornar a la botiga.\n"},
      {U8(u8"Súbelo al coche."), "Puja'l al cotxe.\n"},
      // Verbs of what is done to a person: lo is the person's.
      {"Lo operaron ayer.", "El van operar ahir.\n"},
      {U8(u8"La policía lo arrestó."), "La policia el va arrestar.\n"},
      {"No lo molestes.", "No el molestis.\n"},
      {U8(u8"Lo obligó a pagar."), "El va obligar a pagar.\n"},
      // todo after the verb restates a neuter lo, in a compound tense too.
      {"Lo sabe todo.", "Ho sap tot.\n"},
      {"Lo he perdido todo.", "Ho he perdut tot.\n"},
      {"Lo tiene todo preparado.", U8(u8"Ho té tot preparat.\n")},
      // The present of creer, which crear's spells too: a belief's neuter.
      {"No lo creo.", "No ho crec.\n"},
      {"No me lo creo.", "No m'ho crec.\n"},
      // The present of sentir of the speaker: what is regretted, after a
      // masculine noun too.
      {"No tengo tiempo, lo siento.", "No tinc temps, ho sento.\n"},
      {U8(u8"Tu perro murió. Lo siento."), "El teu gos va morir. Ho sento.\n"},
      {U8(u8"Lo sentimos, el producto está agotado."), U8(u8"Ho sentim, el producte està esgotat.\n")},
      {U8(u8"Lo sentí mucho."), "Ho vaig sentir molt.\n"},
      // A noun that is an adjective too is read by its neighbours.
      {"Tengo un informe y lo he terminado.", "Tinc un informe i l'he acabat.\n"},
      // A verb on the next line, another message, tells nothing of lo.
      {U8(u8"Una aplicación lo impide\nApagar el sistema"), U8(u8"Una aplicació ho impedeix\nApagar el sistema\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// todo as the whole of a verb's object is restated by ho where the Spanish
// has no lo: before the verb, its auxiliary or the anar of the past; onto an
// infinitive, a gerund or an imperative that opens the clause.
TEST(ImportedTablesTest, TodoAsTheObjectIsRestatedByHo) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Sabe todo.", "Ho sap tot.\n"},
      {"No sabe todo.", "No ho sap tot.\n"},
      {U8(u8"Comió todo."), "Ho va menjar tot.\n"},
      {U8(u8"¿Has visto todo?"), "Ho has vist tot?\n"},
      {"Perdimos todo en el incendio.", "Ho vam perdre tot en l'incendi.\n"},
      {"Tengo todo listo.", "Ho tinc tot llest.\n"},
      {U8(u8"Juan lee todo."), "Juan ho llegeix tot.\n"},
      {"SABE TODO.", "HO SAP TOT.\n"},
      {"Quiero ver todo.", "Vull veure-ho tot.\n"},
      {"Tienes que comer todo.", "Has de menjar-ho tot.\n"},
      {"Me dice que sabe todo.", "Em diu que ho sap tot.\n"},
      {"Estoy haciendo todo.", "Estic fent-ho tot.\n"},
      {"Por favor, come todo.", "Si us plau, menja-ho tot.\n"},
      {"Mezcla todo bien.", U8(u8"Barreja-ho tot bé.\n")},  // the kitchen's verbs of a thing
      {"Recoge todo antes de salir.", "Recull-ho tot abans de sortir.\n"},
      // with a dative before the verb, in one group with it
      {"Me dijo todo.", "M'ho va dir tot.\n"},
      {"No me dijo todo.", "No m'ho va dir tot.\n"},
      {"Le ha dado todo.", "Li ho ha donat tot.\n"},
      {"Me ha dado todo.", "M'ho ha donat tot.\n"},  // em and et elided onto the verb
      {"Te he explicado todo.", "T'ho he explicat tot.\n"},
      {"ME HA DADO TODO.", "M'HO HA DONAT TOT.\n"},
      {U8(u8"Nos contó todo."), "Ens ho va explicar tot.\n"},
      {"ME DIJO TODO.", "M'HO VA DIR TOT.\n"},
      // todo that is no object of the verb before it, or one with the words
      // after it, or after a pronoun that says the object already
      {U8(u8"Trabaja todo el día."), "Treballa tot el dia.\n"},
      {U8(u8"Todo está bien."), U8(u8"Tot està bé.\n")},
      {"Sobre todo, come.", "Sobretot, menja.\n"},
      {"Eso es todo.", U8(u8"Això és tot.\n")},
      {"Se vende todo.", "Es ven tot.\n"},
      {U8(u8"Sabe todo esto."), U8(u8"Sap tot això.\n")},
      {"Entendemos todo lo que dices.", "Entenem tot el que dius.\n"},
      {U8(u8"Lo que hace todo el mundo."), "El que fa tothom.\n"},
      {U8(u8"Quiero verlo todo."), "Vull veure-ho tot.\n"},
      {"Lo tengo que comprar todo.", "L'he de comprar tot.\n"},
      {"Se ha comido todo.", "S'ha menjat tot.\n"},  // a pronoun written onto the verb
      {"Se me ha olvidado todo.", "Se m'ha oblidat tot.\n"},  // the subject, after a group
      {"Me ha dado todo esto.", U8(u8"M'ha donat tot això.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// The forms of crear that spell the present subjunctive of creer are
// creer's before que and at the end of a clause after an object's pronoun
// with a negation or of the second person; crear's before an object.
TEST(ImportedTablesTest, SharedFormsOfCrearAndCreerByTheirContext) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Aunque no lo creas, es verdad.", U8(u8"Encara que no ho creguis, és veritat.\n")},
      {U8(u8"No creas que es fácil."), U8(u8"No creguis que és fàcil.\n")},
      {"Quiero que me creas.", "Vull que em creguis.\n"},
      {"No me lo creas.", "No m'ho creguis.\n"},
      {"Si creas una cuenta, te aviso.", "Si crees un compte, t'aviso.\n"},
      {"No crea el archivo.", "No crea el fitxer.\n"},
      {"Se crea.", "Es crea.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A second infinitive after the conjunction and an adverb takes the tense
// of the periphrasis too; a predicate after a copula of two words and an
// adverb agrees with the subject, and fos of ser is no participle that
// agrees.
TEST(ImportedTablesTest, TheSecondInfinitiveAfterAnAdverbAndPredicatesOfSer) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Vamos a comer y luego descansar.", U8(u8"Menjarem i després descansarem.\n")},
      {U8(u8"Voy a comer y después dormir un rato."), U8(u8"Menjaré i després dormiré una estona.\n")},
      // and after a, past the first infinitive's object; after a verb of
      // going the a may say what one goes to do, and stays
      {U8(u8"Vamos a pintar la casa y a arreglar el jardín."), U8(u8"Pintarem la casa i arreglarem el jardí.\n")},
      {"Voy a limpiar la cocina y a hacer la cena.", U8(u8"Netejaré la cuina i faré el sopar.\n")},
      {"Vamos a comer y a dormir.", "Menjarem i dormirem.\n"},
      {"Voy a ir al cine y a cenar.", U8(u8"Aniré al cinema i a sopar.\n")},
      {"Voy a escribir una carta a mi madre y a mi padre.", U8(u8"Escriuré una carta a la meva mare i al meu pare.\n")},
      {"La noche ha sido muy triste.", "La nit ha estat molt trista.\n"},
      {"La luz fue muy verde.", "La llum va ser molt verda.\n"},
      {"La luz fue verde.", "La llum va ser verda.\n"},  // ser, not ir, before the noun-or-adjective
      {U8(u8"Su nuevo análisis fue bueno."), U8(u8"La seva nova anàlisi va ser bona.\n")},  // bueno reads first as the word
      // before a bare noun, also one an adjective spells, and a name that
      // quien singles out; ir before the way one went
      {"Mi padre fue alcalde del pueblo.", "El meu pare va ser alcalde del poble.\n"},
      {"Las vacaciones fueron cortas.", "Les vacances van ser curtes.\n"},
      {U8(u8"Fue Juan quien lo dijo."), U8(u8"Va ser Juan qui ho va dir.\n")},
      {"Fue calle abajo.", "Va anar carrer avall.\n"},
      {"Fue casa por casa.", "Va anar casa per casa.\n"},
      {"Fue camino de la escuela.", U8(u8"Va anar camí de l'escola.\n")},
      {U8(u8"Fue hasta la estación."), U8(u8"Va anar fins a l'estació.\n")},
      {"Esperaba que la casa fuese grande.", "Esperava que la casa fos gran.\n"},
      {"Esperaba que la casa fuese verde.", "Esperava que la casa fos verda.\n"},  // fos is ser's here
      {"La comida fue muy buena.", "El menjar va ser molt bo.\n"},  // bon only before a noun
      {"Una comida buena.", "Un menjar bo.\n"},                     // and after it, bo
      {"La comida buena se acaba pronto.", "El menjar bo s'acaba aviat.\n"},
      {"Una comida muy buena.", "Un menjar molt bo.\n"},  // bona ends the noun's phrase and agrees on its own
      {U8(u8"¡Qué comida tan buena!"), "Quin menjar tan bo!\n"},
      {"Una buena comida.", "Un bon menjar.\n"},
      // after donde, an article opens the time of the going, not what ser says
      {U8(u8"El bar donde fuimos la última vez."), U8(u8"El bar on vam anar l'última vegada.\n")},
      {U8(u8"Fue la última vez."), U8(u8"Va ser l'última vegada.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A relative of a person after a, whose verb takes the person as its
// direct object in Catalan, is que with no a; an indirect object keeps a
// qui, and a thing a què.
TEST(ImportedTablesTest, ARelativeOfAPersonsDirectObjectIsQue) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"La persona a quien ayudé."), "La persona que vaig ajudar.\n"},
      {U8(u8"Los niños a los que vi ayer."), "Els nens que vaig veure ahir.\n"},
      {U8(u8"El hombre al que conocí."), U8(u8"L'home que vaig conèixer.\n")},
      {"Las personas a las que ayudamos.", "Les persones que ajudem.\n"},
      {U8(u8"Es una mujer mayor a la que ayudé."), U8(u8"És una dona gran que vaig ajudar.\n")},  // an adjective between
      {U8(u8"Es un compañero al que aprecio mucho."), U8(u8"És un company que aprecio molt.\n")},
      {"Una amiga a la que adoro.", "Una amiga que adoro.\n"},
      {U8(u8"Los amigos a los que escribí."), "Els amics a qui vaig escriure.\n"},
      {U8(u8"La mujer a la que le escribí."), "La dona a qui li vaig escriure.\n"},  // the dative pronoun
      // a person before the complement of a noun through de
      {U8(u8"Es un compañero de la universidad al que no veía."),
       U8(u8"És un company de la universitat que no veia.\n")},
      {U8(u8"Es una amiga de la escuela a la que veo poco."), U8(u8"És una amiga de l'escola que veig poc.\n")},
      {U8(u8"Un vecino del barrio al que ayudé."), U8(u8"Un veí del barri que vaig ajudar.\n")},
      // llamar of a person: a call by telephone, trucar a
      {U8(u8"Es el fontanero al que llamé ayer."), U8(u8"És el lampista a qui vaig trucar ahir.\n")},
      {U8(u8"La mujer a la que no llamé."), "La dona a qui no vaig trucar.\n"},
      {U8(u8"La chica a quien llamé."), "La noia a qui vaig trucar.\n"},
      {"El fontanero al que hemos llamado.", "El lampista a qui hem trucat.\n"},
      // the verb after such a clause is its noun's (vino: va venir, not vi)
      {"El fontanero al que llamamos vino ayer.", "El lampista a qui vam trucar va venir ahir.\n"},
      {U8(u8"La chica a quien llamé vino tarde."), "La noia a qui vaig trucar va venir tard.\n"},
      {"El libro al que me refiero.", U8(u8"El llibre a què em refereixo.\n")},
      // After any other preposition, and with no antecedent, quien is qui.
      {U8(u8"Es la mujer con quien se casó."), U8(u8"És la dona amb qui es va casar.\n")},
      {U8(u8"Es el chico de quien te hablé."), U8(u8"És el noi de qui et vaig parlar.\n")},
      // so is the que of del que and de la que after a person
      {U8(u8"Es el chico del que te hablé."), U8(u8"És el noi de qui et vaig parlar.\n")},
      {U8(u8"Es la mujer de la que te hablé."), U8(u8"És la dona de qui et vaig parlar.\n")},
      // and after a person set off by a comma
      {U8(u8"Juan, del que te hablé, vino ayer."), U8(u8"Juan, de qui et vaig parlar, va venir ahir.\n")},
      {U8(u8"El profesor, del que todos hablan, llegó."), U8(u8"El professor, de qui tots parlen, va arribar.\n")},
      {U8(u8"El libro del que te hablé."), U8(u8"El llibre de què et vaig parlar.\n")},
      // after a preposition of more than one word, the article and qual
      {"La escuela al lado de la que vivo.", "L'escola al costat de la qual visc.\n"},
      {"El edificio al lado del que trabajo.", "L'edifici al costat del qual treballo.\n"},
      {"Los edificios al lado de los que vivo.", "Els edificis al costat dels quals visc.\n"},
      {"La mesa encima de la que estaba.", "La taula damunt de la qual estava.\n"},
      // so after one that a set phrase translates
      {"La casa cerca de la que vivo.", "La casa prop de la qual visc.\n"},
      {U8(u8"El árbol delante del que estaba."), "L'arbre davant del qual estava.\n"},
      {"Las cajas dentro de las que estaba.", "Les caixes dins de les quals estava.\n"},
      {"Hay quien dice que no.", "Hi ha qui diu que no.\n"},
      {"Los amigos con quienes viajo.", "Els amics amb qui viatjo.\n"},
      // so is the que of con el que, con la que after a person, before a comma too
      {"Es el amigo con el que vivo.", U8(u8"És l'amic amb qui visc.\n")},
      {"La chica con la que sale.", "La noia amb qui surt.\n"},
      {"Juan, con el que trabajo, vino ayer.", "Juan, amb qui treballo, va venir ahir.\n"},
      // and of por el que, por la que
      {"El chico por el que lloras.", "El noi per qui plores.\n"},
      {U8(u8"Mi madre, por la que lo haría todo."), "La meva mare, per qui ho faria tot.\n"},
      // so after those who serve one and those one knows or does not, nouns
      // of a person that may be adjectives too
      {U8(u8"El dependiente con el que hablé."), "El dependent amb qui vaig parlar.\n"},
      {U8(u8"La recepcionista con la que hablé."), "La recepcionista amb qui vaig parlar.\n"},
      {U8(u8"Es el desconocido del que te hablé."), U8(u8"És el desconegut de qui et vaig parlar.\n")},
      {"El ayudante con el que trabajo.", "L'ajudant amb qui treballo.\n"},
      // and after a person an adjective follows
      {"Es un vecino amable con el que hablo.", U8(u8"És un veí amable amb qui parlo.\n")},
      {U8(u8"Es el chico guapo del que te hablé."), U8(u8"És el noi maco de qui et vaig parlar.\n")},
      // a noun of a person that is an adjective too, after a possessive
      {U8(u8"Vi a su hermano, al que no conocía."), U8(u8"Vaig veure el seu germà, que no coneixia.\n")},
      {U8(u8"Es su hermano, del que te hablé."), U8(u8"És el seu germà, de qui et vaig parlar.\n")},
      // quienes for no noun before it: els qui.
      {U8(u8"Quienes lo sepan, que lo digan."), U8(u8"Els qui ho sàpiguen, que ho diguin.\n")},
      {"Para quienes lo necesiten.", "Per als qui ho necessitin.\n"},
      // and after a comma that follows no noun
      {"Sin embargo, quienes se quedan no se quejan.", U8(u8"No obstant això, els qui es queden no es queixen.\n")},
      {"Por eso, quienes quieran participar deben apuntarse.",
       U8(u8"Per això, els qui vulguin participar han d'apuntar-se.\n")},
      // and after a preposition that follows a noun of a thing
      {"Daremos un premio a quienes terminen.", "Donarem un premi als qui acabin.\n"},
      {"Los nombres de quienes aprobaron.", "Els noms dels qui van aprovar.\n"},
      {"Los alumnos, quienes llegaron tarde.", "Els alumnes, els quals van arribar tard.\n"},
      {"Las alumnas, quienes llegaron tarde.", "Les alumnes, les quals van arribar tard.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// The a of a person who is the direct object goes, after the verbs of a
// court, of consulting and of choosing, before the nouns of experts and
// witnesses, and before a second person joined by y; the a of an indirect
// object, and a thing, stay as they were.
TEST(ImportedTablesTest, ThePersonalAGoesBeforeTheObjectsOfCourtsAndConsultations) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"El ministro consultó a los expertos."), "El ministre va consultar els experts.\n"},
      {"Consultamos a un especialista.", "Consultem un especialista.\n"},
      {U8(u8"El juez escuchó a los testigos."), "El jutge va escoltar els testimonis.\n"},
      {U8(u8"Conocí a un científico famoso."), U8(u8"Vaig conèixer un científic famós.\n")},
      {U8(u8"La fiscal acusó al empresario de fraude."), "La fiscal va acusar l'empresari de frau.\n"},
      {U8(u8"Citó a los testigos."), "Va citar els testimonis.\n"},
      {U8(u8"Examinó al paciente."), "Va examinar el pacient.\n"},
      {"Seleccionaron a los voluntarios.", "Van seleccionar els voluntaris.\n"},
      {U8(u8"Condenó la violencia."), U8(u8"Va condemnar la violència.\n")},
      // an adjective or a participle alone after the article names a person
      {U8(u8"Condenó al acusado."), "Va condemnar l'acusat.\n"},
      {U8(u8"Condenó al acusado de robo."), "Va condemnar l'acusat de robatori.\n"},
      {U8(u8"Condenó al acusado a tres años de cárcel."), U8(u8"Va condemnar l'acusat a tres anys de presó.\n")},
      {U8(u8"Sacaron al acusado sin esposas."), "Van treure l'acusat sense manilles.\n"},
      {"Ayudaron a los heridos.", "Van ajudar els ferits.\n"},
      // trades, offices and arts, nouns alone or nouns and adjectives
      {U8(u8"Conoció a los poetas de su generación."), U8(u8"Va conèixer els poetes de la seva generació.\n")},
      {U8(u8"Vio al arquitecto."), "Va veure l'arquitecte.\n"},
      {U8(u8"Contrataron a un traductor."), "Van contractar un traductor.\n"},
      {U8(u8"Escribió a los poetas."), "Va escriure als poetes.\n"},  // the dative stays
      {"Los bomberos rescataron ayer a un excursionista.", "Els bombers van rescatar ahir un excursionista.\n"},
      {"Buscan a un alpinista.", "Busquen un alpinista.\n"},
      {U8(u8"Contrató a una cuidadora."), "Va contractar una cuidadora.\n"},
      {U8(u8"Se dedicó al estudio."), U8(u8"Es va dedicar a l'estudi.\n")},
      // a relative after such a person is qui
      {U8(u8"Engañó a varios ancianos a los que prometía dinero."),
       "Va enganyar diversos ancians a qui prometia diners.\n"},
      // the second person after a possessive, which spells a noun too (seu)
      {U8(u8"Ayudó a su hermano y a su madre."), U8(u8"Va ajudar el seu germà i la seva mare.\n")},
      {U8(u8"Ayudó a su padre y a los vecinos."), U8(u8"Va ajudar el seu pare i els veïns.\n")},
      {U8(u8"Dio un regalo a su hermano y a su madre."), U8(u8"Va donar un regal al seu germà i a la seva mare.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A plural predicate of two nouns joined by y takes their Catalan gender
// together: feminine where both are, masculine where either is not,
// whatever the Spanish adjective wrote.
TEST(ImportedTablesTest, APredicateOfTwoSubjectsTakesTheirGenderTogether) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"La leche y la miel son dulces.", U8(u8"La llet i la mel són dolces.\n")},  // dulces, of both genders
      {"La madre y su hija son felices.", U8(u8"La mare i la seva filla són felices.\n")},
      {"La sal y la pimienta son necesarias.", U8(u8"La sal i el pebre són necessaris.\n")},  // pebre, masculine
      {U8(u8"La señal y la alarma están rotas."), "El senyal i l'alarma estan trencats.\n"},
      {U8(u8"La puerta y la ventana están abiertas."), "La porta i la finestra estan obertes.\n"},
      {"El pan y la leche son caros.", U8(u8"El pa i la llet són cars.\n")},
      {U8(u8"El coche es rojo y la casa es azul."), U8(u8"El cotxe és vermell i la casa és blava.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// The words of a subject before the copula keep their number: a predicate
// noun of another number after the copula gives them none, where the Spanish
// gave them their own.
TEST(ImportedTablesTest, ThePredicateNounGivesTheSubjectBeforeTheCopulaNoNumber) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Mi padre y el tuyo son amigos.", U8(u8"El meu pare i el teu són amics.\n")},
      {"Mi coche y el tuyo son rojos.", U8(u8"El meu cotxe i el teu són vermells.\n")},
      {"Mi madre y la tuya eran amigas.", "La meva mare i la teva eren amigues.\n"},
      {"Mi padre y este son amigos.", U8(u8"El meu pare i aquest són amics.\n")},
      {"Los tuyos son amigos.", U8(u8"Els teus són amics.\n")},  // of the predicate's number
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// Where the Catalan noun of a subject has another number than the Spanish one
// (postre: les postres), the verb after it and the adjective that qualifies
// the subject after a copula or a verb of coming take the Catalan number; an
// article before a Spanish feminine noun opening with a stressed a (el habla,
// un alma) is that noun's feminine one in Catalan.
TEST(ImportedTablesTest, TheVerbAndTheArticleAgreeWithTheCatalanNoun) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"El postre llegó frío."), "Les postres van arribar fredes.\n"},
      {U8(u8"El postre está frío."), "Les postres estan fredes.\n"},
      {U8(u8"El postre no llegó."), "Les postres no van arribar.\n"},
      {"El postre no se sirve.", "Les postres no se serveixen.\n"},
      {U8(u8"El pantalón está sucio."), "Els pantalons estan bruts.\n"},
      // corriente, the flow of water or electricity, and la web are
      // masculine nouns in Catalan, and so is their predicate
      {U8(u8"Cuidado con la corriente del río."), "Compte amb el corrent del riu.\n"},
      {"Cortaron la corriente y todas las corrientes eran fuertes.", "Van tallar el corrent i tots els corrents eren forts.\n"},
      {U8(u8"La web está caída desde ayer."), U8(u8"El web està caigut des d'ahir.\n")},
      // and the Catalan gender, past a weak pronoun of a person before the
      // verb; not after a, whose noun is no subject
      {U8(u8"Los zapatos me quedan pequeños."), "Les sabates em queden petites.\n"},
      {U8(u8"Las sábanas me parecen limpias."), U8(u8"Els llençols em semblen nets.\n")},
      // and before the auxiliary of the past
      {U8(u8"Las calles me parecieron estrechas."), "Els carrers em van semblar estrets.\n"},
      {U8(u8"La calle nos pareció estrecha."), "El carrer ens va semblar estret.\n"},
      {"A los chicos les parecen caras las camisas.", "Als nois els semblen cares les camises.\n"},
      // a quantifier after a comma stands for the noun before it, whose gender the predicate takes
      {"Hay muchos comandos, demasiados para ser explicados.", "Hi ha moltes ordres, massa per ser explicades.\n"},
      {U8(u8"El postre de la abuela no llegó."), U8(u8"Les postres de l'àvia no van arribar.\n")},
      {U8(u8"El postre de la abuela llegó frío."), U8(u8"Les postres de l'àvia van arribar fredes.\n")},
      {"El postre de chocolate es bueno.", U8(u8"Les postres de xocolata són bones.\n")},
      {U8(u8"Cuando sirvieron el postre vino el café."), U8(u8"Quan van servir les postres va venir el cafè.\n")},
      {U8(u8"El postre llega frío."), "Les postres arriben fredes.\n"},  // arriba, also a command
      // past an adverb after de or a complement of a participle, before
      // the copula or its auxiliary
      {U8(u8"El postre de hoy es una crema catalana."), U8(u8"Les postres d'avui són una crema catalana.\n")},
      {"El postre de ayer estaba rico.", "Les postres d'ahir estaven bones.\n"},
      {"El postre servido en la cena fue excelente.", U8(u8"Les postres servides en el sopar van ser excel·lents.\n")},
      {"El libro de hoy es interesante.", U8(u8"El llibre d'avui és interessant.\n")},  // one number in both
      // past an adjective of the noun before de
      {U8(u8"El postre favorito de los niños es el helado."),
       U8(u8"Les postres favorites dels nens són el gelat.\n")},
      {U8(u8"El dinero público del ayuntamiento es suficiente."),
       U8(u8"Els diners públics de l'ajuntament són suficients.\n")},
      // past a complement with a possessive
      {"El dinero de mi padre no es suficiente.", U8(u8"Els diners del meu pare no són suficients.\n")},
      {"El postre de mi madre es delicioso.", U8(u8"Les postres de la meva mare són delicioses.\n")},
      {"El coche de mi padre es rojo.", U8(u8"El cotxe del meu pare és vermell.\n")},  // one number in both
      // past a bare complement whose noun is an adjective too
      {"El dinero en efectivo no es aceptado.", U8(u8"Els diners en efectiu no són acceptats.\n")},
      {"El pago en efectivo no es aceptado.", U8(u8"El pagament en efectiu no és acceptat.\n")},  // one number in both
      {U8(u8"El café llegó frío."), U8(u8"El cafè va arribar fred.\n")},             // one number in both
      // a plural of one number in both: the Spanish article tells the gender
      // the forms leave open, and an adjective of the subject may stand
      // before the verb
      {U8(u8"Los postres llegaron fríos."), "Les postres van arribar fredes.\n"},
      {U8(u8"Los postres caseros llegaron fríos."), "Les postres casolanes van arribar fredes.\n"},
      {U8(u8"El postre casero llegó frío."), "Les postres casolanes van arribar fredes.\n"},
      // or after it, between the article and the noun
      {U8(u8"El antiguo postre está frío."), "Les antigues postres estan fredes.\n"},
      {U8(u8"El famoso postre de la abuela llegó frío."), U8(u8"Les famoses postres de l'àvia van arribar fredes.\n")},
      {U8(u8"El nuevo postre no llegó."), "Les noves postres no van arribar.\n"},  // noves, no noun of la nova
      {U8(u8"El postre casero nunca llegó."), "Les postres casolanes mai van arribar.\n"},  // past mai
      {U8(u8"Las cumbres más altas son blancas."), U8(u8"Els cims més alts són blancs.\n")},  // graded
      {U8(u8"Las cumbres más altas están cubiertas de nieve."), U8(u8"Els cims més alts estan coberts de neu.\n")},
      {U8(u8"Los niños llegaron cansados."), "Els nens van arribar cansats.\n"},
      {U8(u8"El habla andaluza es bonita."), U8(u8"La parla andalusa és bonica.\n")},
      {U8(u8"Tiene un habla muy clara."), U8(u8"Té una parla molt clara.\n")},
      {U8(u8"El agua está fría."), U8(u8"L'aigua està freda.\n")},
      // estar of where a thing is becomes ser, in the Catalan number too
      {U8(u8"El postre está en la mesa."), U8(u8"Les postres són a la taula.\n")},
      {U8(u8"El postre no estaba en la mesa."), "Les postres no eren a la taula.\n"},
      // a second verb after y whose subject the Spanish leaves out, and its
      // predicate, take the Catalan number too, past the negation or an
      // adverb; a new subject after y keeps its own
      {U8(u8"El postre está frío y es bueno."), U8(u8"Les postres estan fredes i són bones.\n")},
      {U8(u8"El dinero está aquí y es mío."), U8(u8"Els diners són aquí i són meus.\n")},
      {U8(u8"El postre llegó frío y no es bueno."), U8(u8"Les postres van arribar fredes i no són bones.\n")},
      {U8(u8"El postre está frío y también es bueno."), U8(u8"Les postres estan fredes i també són bones.\n")},
      {U8(u8"El postre está frío y el café es bueno."), U8(u8"Les postres estan fredes i el cafè és bo.\n")},
      // past a place after the first verb, which is no subject, to the
      // predicate of the copula or of its auxiliary too
      {U8(u8"El postre está en la mesa y es bueno."), U8(u8"Les postres són a la taula i són bones.\n")},
      {U8(u8"El dinero está en el banco y es mío."), U8(u8"Els diners són al banc i són meus.\n")},
      {"El dinero estaba en la caja y fue robado.", U8(u8"Els diners eren a la caixa i van ser robats.\n")},
      {U8(u8"El postre está en la mesa y el café es bueno."), U8(u8"Les postres són a la taula i el cafè és bo.\n")},
      {U8(u8"El libro está en la mesa y es nuevo."), U8(u8"El llibre és a la taula i és nou.\n")},
      {U8(u8"El pedido está pagado y el dinero ya fue cobrado."),
       U8(u8"La comanda està pagada i els diners ja han estat cobrats.\n")},
      {U8(u8"El libro está en la mesa."), U8(u8"El llibre és a la taula.\n")},
      {U8(u8"El dinero está en el banco."), U8(u8"Els diners són al banc.\n")},
      // after a conjunction that a set phrase opened by a preposition writes
      {"Para que el dinero del turismo llegue a los barrios.",
       U8(u8"Perquè els diners del turisme arribin als barris.\n")},
      {"Antes de que el dinero llegue.", "Abans que els diners arribin.\n"},
      // a verb of coming, being left or lacking after que agrees with its
      // antecedent, its subject, past its weak pronouns and the negation
      {"Es el dinero que nos falta.", U8(u8"Són els diners que ens falten.\n")},
      {"Gastamos el dinero que nos sobra.", "Gastem els diners que ens sobren.\n"},
      {"Necesitamos el dinero que no nos llega.", "Necessitem els diners que no ens arriben.\n"},
      // a verb after a relative clause of its own verb agrees with the
      // antecedent, its subject, past its weak pronouns and the negation
      {"El dinero que ganamos no nos llega para pagar el alquiler.",
       "Els diners que guanyem no ens arriben per pagar el lloguer.\n"},
      {"El postre que hizo mi madre llega tarde.", "Les postres que va fer la meva mare arriben tard.\n"},
      {"Todo el dinero que tengo es tuyo.", U8(u8"Tots els diners que tinc són teus.\n")},
      // but tot of fins i tot, the adverb even, keeps its form
      {U8(u8"Incluso los vecinos lo saben."), U8(u8"Fins i tot els veïns ho saben.\n")},
      // and so does the copula or such a verb before its subject, or their
      // auxiliary
      {"Llega el dinero.", "Arriben els diners.\n"},
      // a verb that also spells a noun or an adjective too
      {"La basura se baja por la noche.", "Les escombraries es baixen a la nit.\n"},
      {U8(u8"La basura no se tira al río."), U8(u8"Les escombraries no es tiren al riu.\n")},
      {"Es mi dinero.", U8(u8"Són els meus diners.\n")},
      {"Me falta el dinero.", "Em falten els diners.\n"},
      {"Nos sobra el dinero.", "Ens sobren els diners.\n"},
      // with a demonstrative, its subject, that the copula makes plural too
      {"Este es el dinero que te debo.", U8(u8"Aquests són els diners que et dec.\n")},
      {"Esta es la postre.", U8(u8"Aquestes són les postres.\n")},
      {"Ha llegado el dinero.", "Han arribat els diners.\n"},
      {U8(u8"Fue el dinero de mi padre."), U8(u8"Van ser els diners del meu pare.\n")},
      {U8(u8"Los agentes dijeron que el dinero estaba en el coche."),
       U8(u8"Els agents van dir que els diners eren al cotxe.\n")},
      {"Tiene un alma buena.", U8(u8"Té una ànima bona.\n")},
      {"El aula nueva es grande.", U8(u8"L'aula nova és gran.\n")},
      // a noun of both genders in both languages, after an elided article
      // or an adjective of both genders, has the gender of the Spanish
      // adjective after it
      {U8(u8"La atleta catalana ganó."), "L'atleta catalana va guanyar.\n"},
      {U8(u8"La joven estudiante alemana llegó."), "La jove estudiant alemanya va arribar.\n"},
      // but an article of one gender tells it, past an adverb of degree too
      {U8(u8"Es una web muy buena."), U8(u8"És un web molt bo.\n")},
      {U8(u8"Tienen una web bastante nueva."), "Tenen un web bastant nou.\n"},
      // a Catalan noun of both genders (corrent, the masculine noun of the
      // flow) gives an adjective of both Spanish genders after it the gender
      // its article tells
      {U8(u8"Había una corriente fuerte y las corrientes fuertes del río."),
       U8(u8"Hi havia un corrent fort i els corrents forts del riu.\n")},
      // and so does one of one Spanish gender after the Catalan noun the
      // translation chose of the other, and the predicate after both
      {U8(u8"La corriente eléctrica es peligrosa."), U8(u8"El corrent elèctric és perillós.\n")},
      {U8(u8"Las corrientes eléctricas son peligrosas."), U8(u8"Els corrents elèctrics són perillosos.\n")},
      // after a determiner too, which gives the noun no row of its own
      {U8(u8"Esta corriente fría es peligrosa."), U8(u8"Aquest corrent fred és perillós.\n")},
      // an adjective the first pass read as a noun (la marina) is the
      // noun's adjective, and leaves its determiner as it is
      {U8(u8"Las corrientes marinas son fuertes."), U8(u8"Els corrents marins són forts.\n")},
      {U8(u8"Vimos esa corriente marina."), U8(u8"Vam veure aquest corrent marí.\n")},
      {U8(u8"El hacha está rota."), U8(u8"La destral està trencada.\n")},
      // el icono, which the translation writes with its article as la
      // icona, keeps no Spanish noun: the predicate follows the Catalan one
      {U8(u8"El icono es pequeño."), U8(u8"La icona és petita.\n")},
      {U8(u8"El icono está roto."), U8(u8"La icona està trencada.\n")},
      // lo of a thing takes the gender of the Catalan noun it stands for,
      // the nearest before it but for one after de
      {U8(u8"Hemos recibido su pedido. Puede recogerlo mañana."),
       U8(u8"Hem rebut la seva comanda. Pot recollir-la demà.\n")},
      {U8(u8"Hemos recibido su pedido y lo enviaremos mañana."),
       U8(u8"Hem rebut la seva comanda i l'enviarem demà.\n")},
      // of a verb whose lo may be a thing or a matter too, before it and
      // after it
      {U8(u8"Hemos recibido su pedido. Lo prepararemos hoy."), "Hem rebut la seva comanda. La prepararem avui.\n"},
      {U8(u8"Hemos recibido su pedido. Estamos preparándolo."), "Hem rebut la seva comanda. Estem preparant-la.\n"},
      {U8(u8"Hemos recibido su pedido. Tenemos que prepararlo."), "Hem rebut la seva comanda. Hem de preparar-la.\n"},
      {U8(u8"He leído el informe. Lo revisaré mañana."), U8(u8"He llegit l'informe. El revisaré demà.\n")},
      {U8(u8"Hemos recibido su reclamación. La estudiaremos."), U8(u8"Hem rebut la seva reclamació. L'estudiarem.\n")},
      // a noun a preposition governs is no object such a verb takes up
      {U8(u8"Si tiene algún problema con su pedido, díganoslo y lo solucionaremos."),
       U8(u8"Si té algun problema amb la seva comanda, digui'ns-ho i ho solucionarem.\n")},
      // but what one is thanked for is, the possessive after the preposition
      // written with its article
      {U8(u8"Gracias por su pedido. Lo tendrá preparado mañana."),
       U8(u8"Gràcies per la seva comanda. La tindrà preparada demà.\n")},
      {U8(u8"Abrí el paquete del pedido y lo tiré."), U8(u8"Vaig obrir el paquet de la comanda i el vaig tirar.\n")},
      {U8(u8"Compré un libro y lo leí."), "Vaig comprar un llibre i el vaig llegir.\n"},
      // a noun that says what its subject is names no thing lo takes up: the
      // subject does
      {U8(u8"Un animal no es un juguete y habrá que sacarlo a pasear."),
       U8(u8"Un animal no és una joguina i caldrà treure'l a passejar.\n")},
      {U8(u8"El perro no es un juguete: hay que cuidarlo."), U8(u8"El gos no és una joguina: cal cuidar-lo.\n")},
      // so does the lo of se lo
      {U8(u8"Hemos recibido su pedido. Se lo enviaremos mañana."),
       U8(u8"Hem rebut la seva comanda. La hi enviarem demà.\n")},
      {U8(u8"Hizo su pedido y se lo comió."), U8(u8"Va fer la seva comanda i se la va menjar.\n")},
      {U8(u8"Si el pedido no llega, se lo volveremos a enviar."),
       U8(u8"Si la comanda no arriba, la hi tornarem a enviar.\n")},
      // the noun of a thing named has its article, determiner or
      // possessive: a participle the dictionary holds as a noun too is none
      {U8(u8"Su pedido ha sido enviado. Puede recogerlo mañana."),
       U8(u8"La seva comanda ha estat enviada. Pot recollir-la demà.\n")},
      {U8(u8"Compré un libro y se lo regalé."), "Vaig comprar un llibre i l'hi vaig regalar.\n"},
      // a noun of both genders after a feminine determiner is the feminine
      // one, which lo does not stand for
      {U8(u8"Creo que es la batería. Lo compraré."), U8(u8"Crec que és la bateria. El compraré.\n")},
      // a part of a whole named after de takes the Catalan gender of the
      // whole's noun in its own number, with the article or un before it
      {"Visitamos una de las bodegas.", "Visitem un dels cellers.\n"},
      {"Cada una de las calles tiene nombre.", U8(u8"Cadascun dels carrers té nom.\n")},
      {"La primera de sus calles.", "El primer dels seus carrers.\n"},
      {"Otra de las calles.", "Un altre dels carrers.\n"},
      {"Una de estas calles.", "Un d'aquests carrers.\n"},
      {U8(u8"Algunos de los análisis."), U8(u8"Algunes de les anàlisis.\n")},
      // an adjective of the Spanish gender and number of the noun before a
      // complement with de, or of the noun before its comma, is that noun's
      {"Vimos las calles del barrio llenas de gente.", "Vam veure els carrers del barri plens de gent.\n"},
      {"Las calles del centro, llenas de gente.", "Els carrers del centre, plens de gent.\n"},
      {"Las calles de Madrid, llenas de gente.", "Els carrers de Madrid, plens de gent.\n"},
      // and so is a participle
      {U8(u8"Ochocientos euros, gastos de luz incluidos."), U8(u8"Vuit-cents euros, despeses de llum incloses.\n")},
      {"Los gastos de agua pagados.", "Les despeses d'aigua pagades.\n"},
      // also where the participle is a Catalan noun too (l'apagada)
      {U8(u8"Las señales de los trenes apagadas."), "Els senyals dels trens apagats.\n"},
      {"Las calles del barrio apagadas.", "Els carrers del barri apagats.\n"},
      // a participle after a noun that is also an adjective is no noun that
      // word stands before
      {"Las cartas del director enviadas.", "Les cartes del director enviades.\n"},
      // a noun the forms hold in both numbers takes its article's, which
      // the verb after it takes too
      {U8(u8"La basura está en la calle."), U8(u8"Les escombraries són al carrer.\n")},
      {"La basura debe salir de casa.", "Les escombraries han de sortir de casa.\n"},
      // a participle after the copula that the first pass took for another
      // word is the predicate too
      {U8(u8"La basura está tirada en la calle."), U8(u8"Les escombraries estan tirades al carrer.\n")},
      {U8(u8"El dinero está recogido."), U8(u8"Els diners estan recollits.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// The locative en before an article and a noun of a place, a building, a
// stretch of land or a vehicle is a (viu al litoral, a la frontera); before
// any other noun, or after a verb that governs en, it stays.
TEST(ImportedTablesTest, EnBeforeTheNounOfAPlaceIsA) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Vive en el litoral.", "Viu al litoral.\n"},
      {"Trabaja en la frontera.", "Treballa a la frontera.\n"},
      {"Nos vimos en el puente.", "Ens vam veure al pont.\n"},
      {"Hay una mancha en el techo.", "Hi ha una taca al sostre.\n"},
      {U8(u8"Duerme en el camión."), U8(u8"Dorm al camió.\n")},
      {"Vive en el campo.", "Viu al camp.\n"},
      {"Las entradas se compran en la taquilla.", "Les entrades es compren a la taquilla.\n"},
      {"Cenamos en la taberna.", "Sopem a la taverna.\n"},
      {"Dormimos en el albergue.", "Dormim a l'alberg.\n"},
      {U8(u8"Se cayó en la escalera."), "Va caure a l'escala.\n"},
      // the ground a thing lies on or falls onto, the loft it is kept in
      {U8(u8"Los niños juegan en la nieve."), "Els nens juguen a la neu.\n"},
      {U8(u8"Cayó en el barro."), "Va caure al fang.\n"},
      {U8(u8"Lo guardamos en la buhardilla."), "El desem a la golfa.\n"},
      {U8(u8"Cenamos en la única taberna del pueblo."), U8(u8"Sopem a l'única taverna del poble.\n")},
      {"Vive en la vida.", "Viu en la vida.\n"},            // no place: en stays
      {"Piensa en la frontera.", "Pensa en la frontera.\n"},  // pensar en: governed
      // a possessive that Catalan writes after the article
      {"Puede recogerlo en nuestra tienda.", "Pot recollir-lo a la nostra botiga.\n"},
      {"Trabajo en nuestra oficina de Madrid.", "Treballo a la nostra oficina de Madrid.\n"},
      {U8(u8"El libro está en mi mesa."), U8(u8"El llibre és a la meva taula.\n")},
      {U8(u8"En nuestra opinión, no."), U8(u8"En la nostra opinió, no.\n")},
      {U8(u8"Confío en mi hermano."), U8(u8"Confio en el meu germà.\n")},
      // a vehicle after a verb of travelling is the way one goes: amb
      {U8(u8"Llegaremos en el último tren."), U8(u8"Arribarem amb l'últim tren.\n")},
      {U8(u8"Vino en el autobús de las ocho."), U8(u8"Va venir amb l'autobús de les vuit.\n")},
      {U8(u8"Se marchó en su coche."), "Va marxar amb el seu cotxe.\n"},
      {U8(u8"Llegó ayer en un taxi."), "Va arribar ahir amb un taxi.\n"},
      {"Vamos en el coche de mi padre.", "Anem amb el cotxe del meu pare.\n"},
      {U8(u8"Llegaremos en el último minuto."), U8(u8"Arribarem a l'últim minut.\n")},  // no vehicle
      {"Las llaves se quedaron en el coche.", "Les claus es van quedar al cotxe.\n"},  // no travelling
      // the papers and offices a notice sends one to
      {"Presente la solicitud en el registro.", U8(u8"Presenti la sol·licitud al registre.\n")},
      {U8(u8"Se publicará en el boletín oficial."), U8(u8"Es publicarà al butlletí oficial.\n")},
      {"Como se indica en el anexo.", U8(u8"Com s'indica a l'annex.\n")},
      {"Escriba su nombre en el formulario.", "Escrigui el seu nom al formulari.\n"},
      {"Los datos se guardan en el servidor.", "Les dades es desen al servidor.\n"},
      {U8(u8"Entre en la aplicación y pulse Aceptar."), U8(u8"Entri a l'aplicació i premi Acceptar.\n")},
      {"Busca la palabra en el diccionario.", "Busca la paraula al diccionari.\n"},
      {U8(u8"Hay una avería en la vía."), "Hi ha una avaria a la via.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// The agreement of a noun's phrase reads no further than the words already
// translated: a Spanish word after them that spells a Catalan word too
// (segura, the Catalan adjective's feminine) is still to be translated,
// which then agrees with the noun as any other predicate does.
TEST(ImportedTablesTest, ANounsPhraseEndsBeforeTheWordsStillToBeTranslated) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"La calle es más segura para los peatones."), U8(u8"El carrer és més segur per als vianants.\n")},
      {"La calle es segura.", U8(u8"El carrer és segur.\n")},
      {"La calle es amplia y segura.", U8(u8"El carrer és ampli i segur.\n")},
      {"La casa es segura.", U8(u8"La casa és segura.\n")},
      {"La calle es cara.", U8(u8"El carrer és car.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// acordarse with no complement: recordar-se'n, whose en stands for what is
// remembered; with its complement, the pronoun alone.
TEST(ImportedTablesTest, AcordarseWithNoComplementTakesEn) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"No me acuerdo.", "No me'n recordo.\n"},
      {U8(u8"¿Te acuerdas?"), U8(u8"Te'n recordes?\n")},
      {U8(u8"¿Os acordáis?"), U8(u8"Us en recordeu?\n")},
      {"Ya no se acordaba.", "Ja no se'n recordava.\n"},
      {"No me he acordado.", "No me n'he recordat.\n"},
      {U8(u8"Me acuerdo de aquel día."), U8(u8"Em recordo d'aquell dia.\n")},  // the complement follows
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// "a que" after a verb that spells a noun too (espera, fuerza), with no
// article or determiner before it, opens a clause: que, with no a, also
// when the clause's verb governs a, and after the span of time one waits;
// after the noun, and after a noun that spells no verb, it is the relative
// a què.
TEST(ImportedTablesTest, AQueAfterAVerbSpellingANounIsQue) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Espera a que se enfríe."), "Espera que es refredi.\n"},
      {"Se espera a que terminen otras tareas.", "S'espera que acabin altres tasques.\n"},
      {U8(u8"Esperé a que llegara el tren."), U8(u8"Vaig esperar que arribés el tren.\n")},  // arribar governs a
      {"Contribuye a que lleguen turistas.", "Contribueix que arribin turistes.\n"},
      {"Espere unos segundos a que la luz se apague.", U8(u8"Esperi uns segons que la llum s'apagui.\n")},
      {"Esperamos un momento a que llegue.", "Esperem un moment que arribi.\n"},
      {U8(u8"Fuerza a que la contraseña caduque."), U8(u8"Força que la contrasenya caduqui.\n")},
      {"La espera a que nos sometieron fue larga.", U8(u8"L'espera a què ens van sotmetre va ser llarga.\n")},
      {"La casa a que fuimos era grande.", U8(u8"La casa a què vam anar era gran.\n")},
      {U8(u8"No hay más fragmentos a que ir."), U8(u8"No hi ha més fragments a què anar.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A verb that is not pronominal in Catalan loses the reflexive Spanish
// gives it before acabar de and haver de, which carry the infinitive's
// pronoun, in translation and in the checker; tractar-se de keeps its own.
TEST(ImportedTablesTest, TheReflexiveBeforeAModalThroughDeIsTheInfinitives) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string args, text, want;
  } kCases[] = {
      {"translate es-ca", "Se acaban de marchar.", "Acaben de marxar.\n"},
      {"translate es-ca", "Nos tenemos que marchar.", "Hem de marxar.\n"},
      {"translate es-ca", "Se acaba de caer.", "Acaba de caure.\n"},
      {"translate es-ca", "Se trata de marchar pronto.", "Es tracta de marxar aviat.\n"},
      {"translate es-ca", "Se acaba de ir.", "Se n'acaba d'anar.\n"},
      {"check", "S'acaben de marxar.", "-:1:1: Error de sintaxi [S'acaben de marxar] -> Acaben de marxar\n"},
      {"check", "Es tracta de marxar.", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, RunOn(c.args, c.text));
  }
}

// lo of a verb whose object is a person or a thing, never something said,
// is el (lo consoló: el va consolar, not ho), and so is lo of a gift,
// named on the line before or not at all.
TEST(ImportedTablesTest, LoOfAVerbOfAPersonIsEl) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Lo consoló."), "El va consolar.\n"},
      {"Quiero consolarlo.", "Vull consolar-lo.\n"},
      {U8(u8"Lo persiguió la policía."), "El va perseguir la policia.\n"},
      {"Tenemos que protegerlo.", "Hem de protegir-lo.\n"},
      {"Este reloj es precioso.\nMe lo regalaron.", U8(u8"Aquest rellotge és preciós.\nMe'l van regalar.\n")},
      {"Me lo regalaron mis padres.", U8(u8"Me'l van regalar els meus pares.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// caure is not pronominal in Catalan: the reflexive Spanish gives it goes,
// alone or in a set phrase, the person it happens to stays.  Spanish lo before an adjective that
// singles out one thing is that thing, before any other adjective and que
// the degree.
TEST(ImportedTablesTest, TheReflexiveOfCaureAndLoBeforeAnAdjective) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Se te cayó."), "Et va caure.\n"},
      {U8(u8"Se le cayó."), "Li va caure.\n"},
      {U8(u8"Se cayó."), "Va caure.\n"},
      // caer al suelo is a set phrase of the dictionary, caure a terra,
      // whose verb loses the reflexive too, the person it happens to stays
      {U8(u8"Se cayó al suelo."), "Va caure a terra.\n"},
      {U8(u8"Me caí al suelo."), "Vaig caure a terra.\n"},
      {U8(u8"El niño se cae al suelo."), "El nen cau a terra.\n"},
      {U8(u8"Se me cayó al suelo."), "Em va caure a terra.\n"},
      {U8(u8"Se sentó en el suelo."), "Es va asseure a terra.\n"},
      {U8(u8"Lo último que ha borrado."), U8(u8"L'últim que ha esborrat.\n")},
      {"Lo primero que hace.", "El primer que fa.\n"},
      {U8(u8"Lo difícil que es."), U8(u8"Com és de difícil.\n")},
      // a weak pronoun after que, before one verb form or a compound tense
      {U8(u8"No sabes lo difícil que te resultará."), U8(u8"No saps com et resultarà de difícil.\n")},
      {U8(u8"No sabes lo difícil que me ha resultado."), U8(u8"No saps com m'ha resultat de difícil.\n")},
      // a compound tense with no pronoun, and a future with ir a, go whole before de too
      {U8(u8"No sabes lo difícil que ha sido."), U8(u8"No saps com ha estat de difícil.\n")},
      {U8(u8"No sabes lo cansado que he estado."), U8(u8"No saps com he estat de cansat.\n")},
      {U8(u8"No sabes lo difícil que va a ser."), U8(u8"No saps com serà de difícil.\n")},
      {"Ya sabes lo mucho que me gusta.", "Ja saps quant m'agrada.\n"},
      // lo mucho que is how much, quant, the verb left in its place
      {U8(u8"Me habló de lo mucho que había cambiado su vida."),
       U8(u8"Em va parlar de quant havia canviat la seva vida.\n")},
      {"Lo mucho que trabaja le ha servido.", "Quant treballa li ha servit.\n"},
      // lo poco que is the little there is, el poc que
      {U8(u8"Vivía con lo poco que tenía."), "Vivia amb el poc que tenia.\n"},
      {U8(u8"Volvía con lo poco que había conseguido."), "Tornava amb el poc que havia aconseguit.\n"},
      // lo bajo, lo alto and de, the subject of a verb after: the part of
      // the thing, no pronoun and bajar
      {U8(u8"Lo bajo de la puerta está roto."), U8(u8"El capdavall de la porta està trencat.\n")},
      {U8(u8"Lo alto del edificio tenía una antena."), U8(u8"El capdamunt de l'edifici tenia una antena.\n")},
      // lo corriente, what is usual, keeps the adjective, not the noun el
      // corrent, the flow
      {"Lo corriente es llegar tarde.", U8(u8"El més corrent és arribar tard.\n")},
      {"Eso es lo corriente.", U8(u8"Això és el més corrent.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// estar of where someone or something is, is ser: before a noun of place
// after en and an article or a possessive, before en casa and an adverb of
// place, and after no at the end of its clause with hi.  estarse, the
// auxiliary before a gerund and the forms of one word with no person keep
// estar.
TEST(ImportedTablesTest, EstarOfWhereIsSer) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Mi madre está en la cocina."), U8(u8"La meva mare és a la cuina.\n")},
      {U8(u8"Estamos en el jardín."), U8(u8"Som al jardí.\n")},  // a form that spells a command too
      {U8(u8"Está en su habitación."), U8(u8"És a la seva habitació.\n")},
      // how far away: a distance or the time it takes to get there
      {U8(u8"El pueblo está a más de diez kilómetros."), U8(u8"El poble és a més de deu quilòmetres.\n")},
      {U8(u8"La playa está a cinco minutos de casa."), U8(u8"La platja és a cinc minuts de casa.\n")},
      {"Estaba en la oficina cuando me llamaste.", "Era a l'oficina quan em vas trucar.\n"},
      {U8(u8"¿Están en casa?"), U8(u8"Són a casa?\n")},
      {U8(u8"Ya no están aquí."), U8(u8"Ja no són aquí.\n")},
      {U8(u8"El jefe no está."), U8(u8"El cap no hi és.\n")},
      {U8(u8"Si no están, llama."), U8(u8"Si no hi són, truca.\n")},
      {U8(u8"Los Interval no están ... a valores."), "L'Interval no estan ... a valors.\n"},  // words left out
      {U8(u8"Se está en casa todo el día."), U8(u8"S'està a casa tot el dia.\n")},
      {U8(u8"Estoy trabajando en la oficina."), U8(u8"Estic treballant a l'oficina.\n")},
      {"Ha estado en el hospital.", "Ha estat a l'hospital.\n"},
      {U8(u8"No está mal."), U8(u8"No està malament.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A verb that Catalan does not make pronominal loses the reflexive Spanish
// gives it also where a noun spells the same letters (la marxa, el cau):
// with the pronoun it can only be the verb.
TEST(ImportedTablesTest, TheReflexiveGoesFromAVerbThatANounSpells) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Márchate."), "Marxa.\n"},
      {U8(u8"Márchate de aquí."), U8(u8"Marxa d'aquí.\n")},
      {U8(u8"Marchándose."), "Marxant.\n"},
      {"Se cae.", "Cau.\n"},
      {"La marcha fue larga.", "La marxa va ser llarga.\n"},  // the noun
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// quizá is potser, whose verb is in the future, the conditional for an
// imperfect subjunctive; a weak pronoun elided onto the verb is elided onto
// the future (not left on the subjunctive: t'escolti).
TEST(ImportedTablesTest, PotserTakesTheFutureWithAPronounElidedOntoIt) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Quizá venga mañana."), U8(u8"Potser vindrà demà.\n")},
      {U8(u8"Quizá te llame."), U8(u8"Potser et trucarà.\n")},
      {U8(u8"Quizá te escuche."), U8(u8"Potser t'escoltarà.\n")},
      {U8(u8"Quizás se me haya olvidado."), U8(u8"Potser se m'haurà oblidat.\n")},  // em the dative after es
      {U8(u8"Quizás me haya equivocado."), U8(u8"Potser m'hauré equivocat.\n")},
      {U8(u8"Quizá lo escuche."), U8(u8"Potser l'escoltarà.\n")},
      {U8(u8"Quizá se enfade."), U8(u8"Potser s'enfadarà.\n")},
      {U8(u8"Quizás me haya equivocado."), U8(u8"Potser m'hauré equivocat.\n")},
      {U8(u8"Tal vez llueva mañana."), U8(u8"Tal vegada plourà demà.\n")},
      {U8(u8"Tal vez te escuche."), U8(u8"Tal vegada t'escoltarà.\n")},
      // A form of the first and the third person: the first with jo after
      // it or the speaker's reflexive before it, the third where em is the
      // object.
      {U8(u8"Quizá me equivoque."), U8(u8"Potser m'equivocaré.\n")},
      {U8(u8"Quizá me quede en casa."), U8(u8"Potser em quedaré a casa.\n")},
      {U8(u8"Quizá lo haga yo."), U8(u8"Potser ho faré jo.\n")},
      {U8(u8"Quizá me ayude."), U8(u8"Potser m'ajudarà.\n")},
      {U8(u8"Quizá vaya mañana."), U8(u8"Potser anirà demà.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// sienta and sientan are forms of sentar and the present subjunctive of
// sentir: after se and before a word saying how, the subject feels.
TEST(ImportedTablesTest, SeSientaBeforeAWordOfHowIsSentirSe) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Siga hasta que se sienta cómodo."), U8(u8"Segueixi fins que se senti còmode.\n")},
      {U8(u8"Que se sientan seguros."), "Que se sentin segurs.\n"},
      {"Se sienta en la silla.", "S'asseu a la cadira.\n"},  // where: sentar
      // the subjunctive needs a word that asks it before it: in a main
      // clause the subject sits
      {"Juan se sienta mal en la silla.", "Juan s'asseu malament a la cadira.\n"},
      {U8(u8"Ojalá no se sienta mal."), "Tant de bo no se senti malament.\n"},
      {"Cuando se sienta mejor, vuelva.", "Quan se senti millor, torni.\n"},
      {"Aunque se sienta cansado, siga.", "Encara que se senti cansat, segueixi.\n"},  // a participle says how too
      {U8(u8"El niño se sienta."), "El nen s'asseu.\n"},
      {"Si se siente seguro.", "Si se sent segur.\n"},  // a form of sentir alone
      // what suits someone or does them good goes well with them: anar
      {"Me sienta bien.", U8(u8"Em va bé.\n")},
      {U8(u8"Le sentó mal la comida."), "Li va anar malament el menjar.\n"},
      {U8(u8"Me está sentando muy bien descansar."), U8(u8"M'està anant molt bé descansar.\n")},
      {U8(u8"Se está sentando bien."), U8(u8"S'està asseient bé.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// siente and sienten are forms of sentir and the present subjunctive of
// sentar: after se and before a and an infinitive, or in a clause that asks
// the subjunctive, the subject sits down (to do it); before a word of how,
// or a and a noun, the subject feels.  So
// with me siento and a place to sit after it.
// viste is the present of vestir and the past of ver: after an object
// pronoun or near a word of a past day, the subject saw.
TEST(ImportedTablesTest, SharedFormsOfSentirAndVestirByTheirContext) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Espera que el asistente se siente a negociar.", "Espera que l'assistent s'assegui a negociar.\n"},
      {"Se siente bien.", U8(u8"Se sent bé.\n")},
      {"Se siente a gusto.", "Se sent a gust.\n"},
      // after a word that asks the subjunctive, of sentar
      {U8(u8"Conviene que se siente con la espalda recta."), U8(u8"Convé que s'assegui amb l'esquena recta.\n")},
      {U8(u8"Quiero que te sientes aquí."), U8(u8"Vull que t'asseguis aquí.\n")},
      // siento: before where one sits, of sentar; before a state, of sentir
      {"Me siento en un banco a leer.", "M'assec en un banc a llegir.\n"},
      {"Me siento junto a ella.", "M'assec al costat d'ella.\n"},
      {"Me siento en casa.", "Em sento a casa.\n"},
      {"Me siento cansado.", "Em sento cansat.\n"},
      {"Las viste ayer en la tienda.", "Les vas veure ahir a la botiga.\n"},
      {"Ayer la viste.", "Ahir la vas veure.\n"},
      {"Me viste ayer.", "Em vas veure ahir.\n"},
      {"Se viste de negro.", "Es vesteix de negre.\n"},
      {"Viste muy bien.", U8(u8"Vesteix molt bé.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// Running prose as a translator meets it, whole: a past narrative with a
// periphrastic past, an obligation, the existential haber, a possessive and
// para before a noun; and the checker on the same kind of text, each common
// error once.
TEST(ImportedTablesTest, AParagraphOfProseReadsAsCatalanAndItsErrorsAreFound) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  EXPECT_EQ(U8(u8"Ahir a la tarda la meva germana i jo vam anar al mercat, però no vam trobar el que buscàvem. "
               u8"Hem de tornar dilluns, perquè hi ha moltes coses per comprar per a la festa del seu "
               u8"aniversari.\n"),
            Translate(U8(u8"Ayer por la tarde mi hermana y yo fuimos al mercado, pero no encontramos lo que "
                         u8"buscábamos. Tenemos que volver el lunes, porque hay muchas cosas que comprar para la "
                         u8"fiesta de su cumpleaños."),
                      ""));
  EXPECT_EQ(U8(u8"-:1:15: Error de contracció [a el] -> al\n"
               u8"-:1:31: ús incorrecte de l'apòstrof [la amiga] -> l'amiga\n"
               u8"-:1:52: Error de sintaxi [havien] -> havia\n"
               u8"-:1:83: Error de sintaxi [Tinc que] -> He de\n"
               u8"-:1:107: Locució incorrecta [per que] -> perquè\n"
               u8"-:1:124: Error de sintaxi [es] -> és\n"),
            RunOn("check", U8(u8"Ahir vam anar a el mercat amb la amiga, però no hi havien gaires parades obertes. "
                              u8"Tinc que tornar dilluns per que la festa es a casa seva.")));
}

// A paragraph of ordinary Catalan with the errors writers make most: each
// is put right by check --fix; the words no dictionary knows (perque,
// Despres, aixó) stay as written.
TEST(ImportedTablesTest, TheCommonErrorsOfAParagraphArePutRight) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  EXPECT_EQ(U8(u8"Ahir al matí vaig anar a l'escola amb el cotxe del meu pare. M'agrada molt anar-hi, però aquell "
               u8"dia havia de fer un examen i estava nerviós. Des de la finestra es veia el pati, i els nens "
               u8"jugaven i cridaven. En arribar, el mestre ens va dir que cal estudiar més, perque l'examen era "
               u8"difícil. Bé, vaig contestar totes les preguntes, encara que no sabia la resposta d'algunes. "
               u8"Despres vam decidir d'anar al parc perquè el meu germà, que té un gos, hi jugués. Llavors vam "
               u8"tornar a casa, i ho vam passar molt bé. El meu germà es va adonar que havia perdut les claus. A "
               u8"causa de la pluja, no vam sortir. Quant a la feina, encara no l'he acabada, i aixó em "
               u8"preocupa.\n"),
            RunOn("check --fix",
                  U8(u8"Ahir al matí vaig anar a la escola amb el cotxe de el meu pare. Me agrada molt anar-hi, pero "
                     u8"aquell dia tenia que fer un examen i estava nerviós. Desde la finestra es veia el pati, i "
                     u8"els nens jugaven y cridaven. Al arribar, el mestre ens va dir que hi ha que estudiar més, "
                     u8"perque l'examen era difícil. Bueno, vaig contestar totes les preguntes, encara que no sabia "
                     u8"la resposta de algunes. Despres vam decidir de anar al parc per a que el meu germà, que te "
                     u8"un gos, hi jugués. Entonces vam tornar a casa, i ho vam passar molt be. El meu germà es va "
                     u8"donar compte que havia perdut les claus. Degut a la pluja, no vam sortir. En quant a la "
                     u8"feina, encara no l'he acabada, i aixó em preocupa.")));
}

// al and an infinitive is en and the infinitive in the formal register (a
// l' would keep the Spanish turn), per a que of a purpose is perquè, and be,
// the lamb, is the adverb bé where no article, determiner or preposition
// makes it the noun; a placeholder's hyphen is no prefix's; se before an
// interrogative is sé, mon after an article món, es before a gerund és;
// a que after a verb is que; Y o I names two keys.
TEST(ImportedTablesTest, SpanishTurnsAndAMissingAccentOfWritersAreFound) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string args, text, found;
  } kCases[] = {
      {"check", "Al arribar a casa.", "-:1:1: Error de sintaxi [Al arribar] -> En arribar\n"},
      {"check", "Al sortir, plovia.", "-:1:1: Error de sintaxi [Al sortir] -> En sortir\n"},
      {"check", "Ignora-ho al eliminar-lo.", "-:1:11: Error de sintaxi [al eliminar-lo] -> en eliminar-lo\n"},
      {"check --register informal", "Al arribar a casa.",
       U8(u8"-:1:1: ús incorrecte de l'apòstrof [Al arribar] -> A l'arribar\n")},
      // Infinitives that are nouns too, and a noun.
      {"check", "Vaig anar al sopar.", ""},
      {"check", "Al meu parer, no.", ""},
      {"check", "Va anar al hospital.", U8(u8"-:1:9: ús incorrecte de l'apòstrof [al hospital] -> a l'hospital\n")},
      {"check", U8(u8"Ho faig per a que ho sàpigues."), U8(u8"-:1:9: Error de sintaxi [per a que] -> perquè\n")},
      {"check", U8(u8"Per a que ho sàpigues."), U8(u8"-:1:1: Error de sintaxi [Per a que] -> Perquè\n")},
      {"check", "Espero que ho passis be.", U8(u8"-:1:22: Error de sintaxi [be] -> bé\n")},
      {"check", "Molt be, ho farem.", U8(u8"-:1:6: Error de sintaxi [be] -> bé\n")},
      {"check", U8(u8"El pastor té un be negre."), ""},
      {"check", "Menjo carn de be.", ""},
      {"check", "git format-patch [<opcions>] [<des-de> | <rang-de-revisions>]", ""},
      {"check", "El pre-increment.", U8(u8"-:1:4: ús incorrecte del guionet [pre-increment] -> preincrement\n")},
      // sé before an interrogative, món after an article; the pronoun se
      // before a verb and the possessive mon stay.
      {"check", U8(u8"No se com fer-ho."), U8(u8"-:1:4: Error de sintaxi [se] -> sé\n")},
      {"check", U8(u8"No se on és."), U8(u8"-:1:4: Error de sintaxi [se] -> sé\n")},
      {"check", U8(u8"No se perquè no ha vingut."), U8(u8"-:1:4: Error de sintaxi [se] -> sé\n")},
      {"check", U8(u8"No se per què no ha vingut."), U8(u8"-:1:4: Error de sintaxi [se] -> sé\n")},
      {"check", "Tot el mon ho sap.", U8(u8"-:1:8: Error de sintaxi [mon] -> món\n")},
      // and after a possessive, a determiner, an adjective or pel
      {"check", U8(u8"És el meu mon. Quin mon! Viatjo pel mon."),
       U8(u8"-:1:11: Error de sintaxi [mon] -> món\n-:1:21: Error de sintaxi [mon] -> món\n"
          u8"-:1:37: Error de sintaxi [mon] -> món\n")},
      {"check", "En aquest mon. L'altre mon. Un nou mon.",
       U8(u8"-:1:11: Error de sintaxi [mon] -> món\n-:1:24: Error de sintaxi [mon] -> món\n"
          u8"-:1:36: Error de sintaxi [mon] -> món\n")},
      // the days 1 and 11 of a date take the article elided; other days and
      // a number alone keep it
      {"check", U8(u8"El 11 de setembre és festa. Vindré el 1 de maig."),
       U8(u8"-:1:1: Locució incorrecta [El 11 de] -> L'11 de\n-:1:36: Locució incorrecta [el 1 de] -> l'1 de\n")},
      {"check", U8(u8"Des del 11 de març. El 15 de maig. El 11 és el meu número."),
       U8(u8"-:1:5: Locució incorrecta [del 11 de] -> de l'11 de\n")},
      // and de before them elides, but before a thousand (de 1.000)
      {"check", "Obert de 11 a 13 h. Nens de 11 anys. De 1 a 3. Un premi de 1.000 euros.",
       U8(u8"-:1:7: Locució incorrecta [de 11] -> d'11\n-:1:26: Locució incorrecta [de 11] -> d'11\n"
          u8"-:1:38: Locució incorrecta [De 1 a] -> D'1 a\n")},
      {"check", "Mon pare se'n va.", ""},
      // es before a gerund, which its pronoun follows, is the verb.
      {"check", "Es important que vingueu.", U8(u8"-:1:1: Error de sintaxi [Es] -> És\n")},
      {"check", "Es va casar.", ""},
      // a que after a noun that is a verb form too: the relative after the
      // noun with its article, que after the verb.
      {"check", "Espera a que vingui.", "-:1:8: Error de sintaxi [a que] -> que\n"},
      {"check", "La casa a que em refereixo.", U8(u8"-:1:9: Error de sintaxi [a que] -> a què\n")},
      // Two capital letters joined by o are the keys of a choice; Y alone
      // is still the Spanish conjunction.
      {"check", U8(u8"    Y o I  : instal·la la versió del paquet"), ""},
      {"check", U8(u8"Y després, res."), "-:1:1: Castellanisme [Y] -> I\n"},
      // Spanish words that are Catalan forms too (antes of ant, por, the
      // fear, pues of pua), in the Spanish turns they open.
      {"check", "Ho farem antes de sopar.", U8(u8"-:1:10: Locució incorrecta [antes de] -> abans de\n")},
      {"check", "Vine antes que plogui.", U8(u8"-:1:6: Locució incorrecta [antes que] -> abans que\n")},
      {"check", "Vaig a por pa.", U8(u8"-:1:6: Locució incorrecta [a por] -> a buscar\n")},
      {"check", "Por favor, vine.", U8(u8"-:1:1: Locució incorrecta [Por favor] -> Per favor\n")},
      {"check", "Em fa por, favor o no.", ""},
      {"check", U8(u8"Pues bé, anem-hi."), U8(u8"-:1:1: Locució incorrecta [Pues bé] -> Doncs bé\n")},
      {"check", "Les antes del bosc.", ""},
      // A Spanish noun whose Catalan word is of the other gender.
      {"check", "Espera un rato.", "-:1:11: Castellanisme [rato] -> estona\n"},
      // qui right after a noun, for the relative que; after a verb, a
      // preposition or a comma it stays.
      {"check", "La dona qui vaig veure era alta.", "-:1:9: Error de sintaxi [qui] -> que\n"},
      {"check", U8(u8"La gent qui treballa aquí."), "-:1:9: Error de sintaxi [qui] -> que\n"},
      {"check", "Mira qui ve.", ""},
      {"check", "Hi ha qui diu que no.", ""},
      {"check", "El noi amb qui parlo.", ""},
      {"check", "La dona, qui ho sap, calla.", ""},
      {"check", "Els qui vulguin, que vinguin.", ""},
      // sinó before a conjugated verb, for the condition si no; after a
      // negation, or before an infinitive or a noun, the adversative.
      {"check", U8(u8"Sinó vens, marxo."), U8(u8"-:1:1: Error de sintaxi [Sinó] -> Si no\n")},
      {"check", U8(u8"Sinó fos per tu, no ho sabria."), U8(u8"-:1:1: Error de sintaxi [Sinó] -> Si no\n")},
      {"check", U8(u8"Ho farem sinó plou."), U8(u8"-:1:10: Error de sintaxi [sinó] -> si no\n")},
      {"check", U8(u8"No és blanc sinó negre."), ""},
      {"check", U8(u8"No fa sinó plorar."), ""},
      {"check", U8(u8"No ho va fer ell, sinó ho va fer ella."), ""},
      {"check", U8(u8"Digues que no ho saps, ja que sinó et preguntaran."),
       U8(u8"-:1:31: Error de sintaxi [sinó] -> si no\n")},
      {"check", U8(u8"Si no arriba aviat, sinó marxarem sols."), U8(u8"-:1:21: Error de sintaxi [sinó] -> si no\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args + ": " + c.text);
    EXPECT_EQ(c.found, RunOn(c.args, c.text));
  }
}

// A verb with a wrong group glued after its hyphen, which reads as a
// compound of two words (dona-mel) or as no word (anar-sen); a Spanish noun
// that is a Catalan verb form after a determiner, where the verb cannot
// stand (el before it is the pronoun); algo as a thing or as a degree.
TEST(ImportedTablesTest, GluedPronounsSpanishNounsAndAlgoByTheirContext) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, found;
  } kCases[] = {
      {"Dona-mel, si us plau.", U8(u8"-:1:1: ús incorrecte de pronoms [Dona-mel] -> Dona-me'l\n")},
      {"Vull anar-sen ara.", U8(u8"-:1:6: ús incorrecte de pronoms [anar-sen] -> anar-se'n\n")},
      {"Fes-mho saber.", U8(u8"-:1:1: ús incorrecte de pronoms [Fes-mho] -> Fes-m'ho\n")},
      {"Digues-li'ho tu.", U8(u8"-:1:1: ús incorrecte de pronoms [Digues-li'ho] -> Digues-li-ho\n")},
      {U8(u8"Porta-mels demà."), U8(u8"-:1:1: ús incorrecte de pronoms [Porta-mels] -> Porta-me'ls\n")},
      {"Dona'm-ho.", U8(u8"-:1:1: ús incorrecte de pronoms [Dona'm-ho] -> Dona-m'ho\n")},
      {"Porta'm-la.", U8(u8"-:1:1: ús incorrecte de pronoms [Porta'm-la] -> Porta-me-la\n")},
      {"Deixa'm-lo.", U8(u8"-:1:1: ús incorrecte de pronoms [Deixa'm-lo] -> Deixa-me'l\n")},
      {"Posa't-los.", U8(u8"-:1:1: ús incorrecte de pronoms [Posa't-los] -> Posa-te'ls\n")},
      {"Dona-m'el.", U8(u8"-:1:1: ús incorrecte de pronoms [Dona-m'el] -> Dona-me'l\n")},
      // li and a third-person object: el elides onto li, li after the
      // object is hi; li'l itself is right
      {"Dona-li-el.", U8(u8"-:1:1: ús incorrecte de pronoms [Dona-li-el] -> Dona-li'l\n")},
      {"Dona'l-li.", U8(u8"-:1:1: ús incorrecte de pronoms [Dona'l-li] -> Dona-l'hi\n")},
      {"Vull donar-lo-li.", U8(u8"-:1:6: ús incorrecte de pronoms [donar-lo-li] -> donar-l'hi\n")},
      {"Porta-la-li.", U8(u8"-:1:1: ús incorrecte de pronoms [Porta-la-li] -> Porta-la-hi\n")},
      {"Dona-li'l. Dona-l'hi. Dona-la-hi.", ""},
      {U8(u8"Vés-t'en."), U8(u8"-:1:1: ús incorrecte de pronoms [Vés-t'en] -> Vés-te'n\n")},
      {"L'home dona'm-ho.", U8(u8"-:1:8: ús incorrecte de pronoms [dona'm-ho] -> dona-m'ho\n")},
      {"Fes'ho.", U8(u8"-:1:1: ús incorrecte de pronoms [Fes'ho] -> Fes-ho\n")},
      {"Anem'hi.", U8(u8"-:1:1: ús incorrecte de pronoms [Anem'hi] -> Anem-hi\n")},
      {"Dona-me'l, si us plau.", ""},
      {"Porta'ns-hi.", ""},
      {"Porta'ns-ho.", ""},
      {"Dona'ls-ho.", ""},
      {"Anem-nos-en.", ""},
      {"Digues-li-ho tu.", ""},
      {"Vull pa amb mel.", ""},
      {"Ha estat un descuido meu.", "-:1:13: Castellanisme [descuido] -> descuit\n"},
      {"Va ser el meu descuido.", "-:1:15: Castellanisme [descuido] -> descuit\n"},
      {U8(u8"Aquest pago és car."), "-:1:8: Castellanisme [pago] -> pagament\n"},
      {"Cada intento compta.", "-:1:6: Castellanisme [intento] -> intent\n"},
      {"Em descuido sovint de les claus.", ""},
      {U8(u8"El pago demà."), ""},
      // el, la, els and les after a preposition are the article
      {"Ens veurem a la tarde. Per la tarde.",
       "-:1:17: Castellanisme [tarde] -> tarda | vesprada\n-:1:31: Castellanisme [tarde] -> tarda | vesprada\n"},
      {"No la pago mai. Diu que la pago jo.", ""},
      {"Ho pago jo.", ""},
      // un opening the sentence as the pronoun before its verb and object
      {U8(u8"Un té huit anys i l'altre en té deu. Una té raó."), ""},
      {U8(u8"Un té calent. Vull un té amb llet."),
       U8(u8"-:1:4: Castellanisme [té] -> te\n-:1:23: Castellanisme [té] -> te\n")},
      {U8(u8"Un té mal de cap. Una té mal d'esquena."), ""},
      {U8(u8"Un té mal fet."), U8(u8"-:1:4: Castellanisme [té] -> te\n")},
      {"Vull algo de menjar.", "-:1:6: Castellanisme [algo] -> alguna cosa | una cosa\n"},
      {"Hi ha algo que no entenc.", "-:1:7: Castellanisme [algo] -> alguna cosa | una cosa\n"},
      {"Estic algo cansat.", "-:1:7: Castellanisme [algo] -> una mica\n"},
      // a noun and an adverb: the noun after a determiner
      {U8(u8"Aquesta mañana he anat al mercat."), U8(u8"-:1:9: Castellanisme [mañana] -> matí\n")},
      {U8(u8"Tota la mañana."), U8(u8"-:1:9: Castellanisme [mañana] -> matí\n")},
      {U8(u8"Ho farem mañana."), U8(u8"-:1:10: Castellanisme [mañana] -> demà\n")},
      // a word written with either accent is offered with the standard's
      {U8(u8"Parlo inglés. Aquest inglés és amic meu."),
       U8(u8"-:1:7: Castellanisme [inglés] -> anglès\n-:1:22: Castellanisme [inglés] -> anglès\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.found, RunOn("check", c.text));
  }
}

// An elided pronoun on a participle has lost the auxiliary whose vowel the
// participle's fuses with (m'agradat: m'ha agradat); l' is the article too,
// Balearic s' as well, and a participle whose vowel fuses with none is left
// to the speller.
TEST(ImportedTablesTest, AnElidedPronounOnAParticipleHasLostItsAuxiliary) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string args, text, found;
  } kCases[] = {
      {"check", "M'agradat molt.", "-:1:1: Error de sintaxi [M'agradat] -> M'ha agradat\n"},
      {"check", "S'acabat el pa.", "-:1:1: Error de sintaxi [S'acabat] -> S'ha acabat\n"},
      // the pronoun before read with the elided one, as one group
      {"check", U8(u8"Se m'acabat la paciència."), "-:1:1: Error de sintaxi [Se m'acabat] -> Se m'ha acabat\n"},
      {"check", "T'estimat sempre.", "-:1:1: Error de sintaxi [T'estimat] -> T'he estimat\n"},
      // a full me, te or se before a participle alone, the auxiliary of
      // its person
      {"check", "Crec que te equivocat.", "-:1:10: Error de sintaxi [te equivocat] -> t'has equivocat\n"},
      {"check", "Me oblidat les claus. Se acabat.",
       "-:1:1: Error de sintaxi [Me oblidat] -> M'he oblidat\n-:1:23: Error de sintaxi [Se acabat] -> S'ha acabat\n"},
      {"check", "Me agrada. T'has equivocat.", "-:1:1: Error de sintaxi [Me agrada] -> M'agrada\n"},
      {"check", "M'ha agradat molt.", ""},
      {"check", "M'agradaria venir.", ""},
      {"check", U8(u8"L'acabat és bonic."), ""},
      {"check --variety balearic", "S'acabat el pa.", ""},
      // --fix writes the two words over the one (not M'agradat Agradat)
      {"check --fix", "M'agradat molt.", "M'ha agradat molt.\n"},
      {"check --fix", U8(u8"La pel·lícula m'agradat. Se m'acabat el pa."),
       U8(u8"La pel·lícula m'ha agradat. Se m'ha acabat el pa.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args + ": " + c.text);
    EXPECT_EQ(c.found, RunOn(c.args, c.text));
  }
}

// mentres, vullc and ahí, which the Valencian norm writes, are reported in
// the central and the Balearic texts only; so is esta before a noun that is
// an adjective too, the Valencian demonstrative, which elsewhere is està.
TEST(ImportedTablesTest, MentresIsReportedOutsideTheValencianText) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string args, text, found;
  } kCases[] = {
      {"check", "Llegia mentres dormia.", "-:1:8: Paraula incorrecta [mentres] -> mentre\n"},
      {"check --variety balearic", "Llegia mentres dormia.", "-:1:8: Paraula incorrecta [mentres] -> mentre\n"},
      {"check --variety valencian", "Llegia mentres dormia.", ""},
      {"check", "No vullc que vingues.", "-:1:4: Paraula incorrecta [vullc] -> vull\n"},
      {"check --variety valencian", "No vullc que vingues.", ""},
      {"check --variety valencian", "Vullc anar-me'n.", ""},
      // ahí, the Valencian place near the one spoken to
      {"check --variety valencian", U8(u8"Deixa-ho ahí, damunt de la taula."), ""},
      {"check --variety valencian", U8(u8"Ahí està el problema."), ""},
      {"check", U8(u8"Deixa-ho ahí."), U8(u8"-:1:10: Paraula incorrecta [ahí] -> aquí | allí\n")},
      {"check --variety valencian", "Vaig comprar esta cafetera.", ""},
      {"check --variety valencian", U8(u8"Esta cafetera és nova."), ""},
      // the spoken pos of pues is doncs; in the islands it is the verb posar
      {"check --variety valencian", U8(u8"Pos no ho sé."), "-:1:1: Castellanisme [Pos] -> Doncs\n"},
      {"check --variety balearic", "Jo pos la taula.", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args + ": " + c.text);
    EXPECT_EQ(c.found, RunOn(c.args, c.text));
  }
}

// The agreement that writers miss where no article stands between the words:
// a quantifier or the hundreds before a noun, dues before a masculine, the
// verb of liking or lacking before its plural subject; the words a time, an
// infinitive subject, tant ... com or a third-person verb after the
// quantifier make right stay.
TEST(ImportedTablesTest, QuantifiersNumeralsAndAVerbBeforeItsSubjectAgree) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string args, text, found;
  } kCases[] = {
      {"check", U8(u8"Demà farà molt calor."), U8(u8"-:1:11: Error de concordança [molt] -> molta\n")},
      {"check", "Tinc molts coses a fer.", U8(u8"-:1:6: Error de concordança [molts] -> moltes\n")},
      {"check", "Hi ha poc aigua.", U8(u8"-:1:7: Error de concordança [poc] -> poca\n")},
      {"check", "Quant gent hi havia?", U8(u8"-:1:1: Error de concordança [Quant] -> Quanta\n")},
      // quant before a verb that is a noun too, no other verb after it, asks
      // how much the verb does
      {"check", "I tu, quant cobres? Quant cases tens?", U8(u8"-:1:21: Error de concordança [Quant] -> Quantes\n")},
      {"check", "Tinc molta calor i molts amics.", ""},
      // tot opening the sentence or after a preposition takes the article's
      // form before it; after a verb it may be the pronoun, and before a
      // verb the article a weak pronoun
      {"check", "Tots les nenes van venir.", U8(u8"-:1:1: Error de concordança [Tots] -> Totes\n")},
      {"check", "Va treballar durant tota el dia i amb tots les amigues.",
       U8(u8"-:1:21: Error de concordança [tota] -> tot\n-:1:39: Error de concordança [tots] -> totes\n")},
      {"check", "Ho sap tot la mare. Tots la coneixen. Tot la porta a pensar-ho. Totes les nenes.", ""},
      {"check", "Tinc algunes dubtes.", U8(u8"-:1:6: Error de concordança [algunes] -> alguns\n")},
      // suficient has one form for both genders
      {"check", "No tenia suficient diners.", U8(u8"-:1:10: Error de concordança [suficient] -> suficients\n")},
      {"check", "Hi ha suficients aigua.", U8(u8"-:1:7: Error de concordança [suficients] -> suficient\n")},
      {"check", "Tinc suficient temps i suficient aigua, i suficients persones.", ""},
      {"check", "Alguns pensen que no, algunes vegades.", ""},
      {"check", "Quant costa?", ""},            // costa, the verb
      {"check", "Quan temps fa que hi vius?", "-:1:1: Error de sintaxi [Quan] -> Quant\n"},
      {"check", "Quan gent hi havia?", "-:1:1: Error de sintaxi [Quan] -> Quanta\n"},
      {"check", "Quan pots, vine.", ""},       // pots, the verb
      {"check", U8(u8"Quan mamà arribi, sopem."), ""},
      {"check", U8(u8"Surt quan l'eina torna un codi."), ""},  // its article elided
      {"check", "Quan NOM s'invoca, surt.", ""},                  // a name in capitals
      {"check", "Tant homes com dones.", ""},   // tant ... com
      {"check", "Molt senyora meva:", ""},      // the formula of a letter
      {"check", U8(u8"És molt bona."), ""},
      {"check", "Compra dues-centes grams de pa.", U8(u8"-:1:8: Error de concordança [dues-centes] -> dos-cents\n")},
      {"check", "Hi ha dos-cents persones.", U8(u8"-:1:7: Error de concordança [dos-cents] -> dues-centes\n")},
      {"check --variety valencian", "Hi ha dos-cents persones.",
       U8(u8"-:1:7: Error de concordança [dos-cents] -> dos-centes\n")},
      {"check", "Hi ha tres-cents persones.", U8(u8"-:1:7: Error de concordança [tres-cents] -> tres-centes\n")},
      {"check", "Hi ha dues-centes mil persones.", ""},
      {"check", "Tinc dues llibres.", "-:1:6: Error de sintaxi [dues] -> dos\n"},
      {"check", "Les dues primeres.", ""},
      {"check", "M'agrada molt els gats.", U8(u8"-:1:1: Error de concordança [M'agrada] -> M'agraden\n")},
      {"check", U8(u8"Li interessa les notícies."), U8(u8"-:1:4: Error de concordança [interessa] -> interessen\n")},
      {"check", "Em fa mal els peus.", U8(u8"-:1:4: Error de concordança [fa] -> fan\n")},
      {"check", "Em fa molt mal els peus.", U8(u8"-:1:4: Error de concordança [fa] -> fan\n")},
      {"check", "Ens falta les claus.", U8(u8"-:1:5: Error de concordança [falta] -> falten\n")},
      {"check", U8(u8"Em sap greu les molèsties."), U8(u8"-:1:4: Error de concordança [sap] -> saben\n")},
      {"check", "No m'agrada gens les pomes.", U8(u8"-:1:4: Error de concordança [m'agrada] -> m'agraden\n")},
      {"check", "Li agradava les flors.", U8(u8"-:1:4: Error de concordança [agradava] -> agradaven\n")},
      // the auxiliary carries the person in the periphrastic past and the
      // perfect
      {"check", U8(u8"Em va agradar les pel·lícules."), U8(u8"-:1:4: Error de concordança [va] -> van\n")},
      {"check", U8(u8"M'ha agradat molt les pel·lícules."), U8(u8"-:1:1: Error de concordança [M'ha] -> M'han\n")},
      // a numeral opens the subject as an article does
      {"check", "Em falta dues peces.", U8(u8"-:1:4: Error de concordança [falta] -> falten\n")},
      {"check", "Li agrada tres coses.", U8(u8"-:1:4: Error de concordança [agrada] -> agraden\n")},
      {"check", "M'agraden molt els gats.", ""},
      // and the singular of the plural verb before a singular noun closing the
      // clause, not one of two terms
      {"check", "M'agraden el futbol.", U8(u8"-:1:1: Error de concordança [M'agraden] -> M'agrada\n")},
      {"check", "Ens falten la clau. M'agraden el futbol i el tenis.",
       U8(u8"-:1:5: Error de concordança [falten] -> falta\n")},
      {"check", "M'agrada els dissabtes anar al mercat.", ""},  // a time, and the infinitive subject
      {"check", "Aquesta proposta interessa les empreses.", ""},  // no indirect object: the object
      {"check", "La mare fa mal els deures.", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args + ": " + c.text);
    EXPECT_EQ(c.found, RunOn(c.args, c.text));
  }
}

// si that closes its clause is the affirmative sí; lis, the spoken dative
// plural, is els before the verb and los after it.
TEST(ImportedTablesTest, TheAffirmativeSiAndTheDativeLisAreFound) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, found;
  } kCases[] = {
      {"Crec que si.", U8(u8"-:1:10: Error de sintaxi [si] -> sí\n")},
      {"Vols venir? Si.", U8(u8"-:1:13: Error de sintaxi [Si] -> Sí\n")},
      // opening its sentence before a comma, one comma alone; two close a
      // phrase put into a condition
      {U8(u8"Si, ho faré. Si, per exemple, plogués, no vindria."), U8(u8"-:1:1: Error de sintaxi [Si] -> Sí\n")},
      {"Si no vens, marxo.", ""},
      {"Com si res.", ""},
      {U8(u8"Vull donarlis la mà."), U8(u8"-:1:6: ús incorrecte de pronoms [donarlis] -> donar-los\n")},
      {"Donalis ara.", U8(u8"-:1:1: ús incorrecte de pronoms [Donalis] -> Dona'ls\n")},
      {"No lis agrada.", U8(u8"-:1:4: ús incorrecte de pronoms [lis agrada] -> els agrada\n")},
      // attached with a hyphen, after u or a consonant and after a vowel
      {"Doneu-lis el pa.", U8(u8"-:1:1: ús incorrecte de pronoms [Doneu-lis] -> Doneu-los\n")},
      {"Vull dir-lis una cosa.", U8(u8"-:1:6: ús incorrecte de pronoms [dir-lis] -> dir-los\n")},
      {U8(u8"Dóna-lis el pa."), U8(u8"-:1:1: ús incorrecte de pronoms [Dóna-lis] -> Dóna'ls\n")},
      {"Doneu-los el pa.", ""},
      // the dative li before el written in full, as Spanish se lo reads
      // word by word; li la is right as written
      {"Li el dono.", U8(u8"-:1:1: ús incorrecte de pronoms [Li el dono] -> Li'l dono\n")},
      {"Li el obro.", U8(u8"-:1:1: ús incorrecte de pronoms [Li el obro] -> L'hi obro\n")},
      // and so does en after li
      {"No li en donis.", U8(u8"-:1:4: ús incorrecte de pronoms [li en donis] -> li'n donis\n")},
      {"Li en ha donat tres.", U8(u8"-:1:1: ús incorrecte de pronoms [Li en ha] -> Li n'ha\n")},
      {"Li la dono.", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.found, RunOn("check", c.text));
  }
}

// An unknown word is offered the words of the dictionary it becomes with an
// accent mark put on, changed or taken off, the particle it elides and its
// capital kept; a word no mark makes known is offered none.
TEST(ImportedTablesTest, AnUnknownWordIsOfferedTheWordsAnAccentMarkMakesOfIt) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, found;
  } kCases[] = {
      {U8(u8"Vindré despres."), U8(u8"-:1:8: Paraula no reconeguda [despres] -> després | desprès\n")},
      {"Perque no vull.", U8(u8"-:1:1: Paraula no reconeguda [Perque] -> Perquè\n")},
      // opening a question, or the question alone, it asks why
      {"Perque no vens?", U8(u8"-:1:1: Paraula no reconeguda [Perque] -> Per què\n")},
      {"Perque?", U8(u8"-:1:1: Paraula no reconeguda [Perque] -> Per què\n")},
      // and so does the question that saber governs, not the cause after its object
      {U8(u8"No sé perque ho fa. No ho sé perque no hi era."),
       U8(u8"-:1:7: Paraula no reconeguda [perque] -> per què\n-:1:30: Paraula no reconeguda [perque] -> perquè\n")},
      {U8(u8"La informacio és aquí."), U8(u8"-:1:4: Paraula no reconeguda [informacio] -> informació\n")},
      {"Cal fer l'analisi.", U8(u8"-:1:9: Paraula no reconeguda [l'analisi] -> l'anàlisi\n")},
      {U8(u8"És més gran que el tàbac."), U8(u8"-:1:20: Paraula no reconeguda [tàbac] -> tabac\n")},
      {"Compta els simbols.", U8(u8"-:1:12: Paraula no reconeguda [simbols] -> símbols\n")},
      // The acute a of Spanish, which Catalan writes grave or not at all.
      {U8(u8"Ells haurán de venir."), U8(u8"-:1:6: Paraula no reconeguda [haurán] -> hauran\n")},
      {"La ciutta.", "-:1:4: Paraula no reconeguda [ciutta]\n"},
      // o for u and u for o, a for e and e for a, which speech leaves alike
      {"Posa-hi jolivert.", "-:1:9: Paraula no reconeguda [jolivert] -> julivert\n"},
      {"Aparca devant la porta.", "-:1:8: Paraula no reconeguda [devant] -> davant\n"},
      // and an accent mark with it, which moves the stress off the vowel
      {"A la tarda jugavam a futbol.", U8(u8"-:1:12: Paraula no reconeguda [jugavam] -> jugàvem\n")},
      // The geminate l without its middle dot.
      {"Un parallel.", U8(u8"-:1:4: Paraula no reconeguda [parallel] -> paral·lel\n")},
      {U8(u8"La col-lecció."), U8(u8"-:1:4: Paraula no reconeguda [col-lecció] -> col·lecció\n")},
      {U8(u8"Tinc ilusió."), U8(u8"-:1:6: Paraula no reconeguda [ilusió] -> il·lusió\n")},
      // b for v, v for b and ñ for ny, as Spanish spells them.
      {"Habia molta gent.", "-:1:1: Paraula no reconeguda [Habia] -> Havia\n"},
      {"Ho debem fer.", "-:1:4: Paraula no reconeguda [debem] -> devem\n"},
      {U8(u8"La compañia."), U8(u8"-:1:4: Paraula no reconeguda [compañia] -> companyia\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.found, RunOn("check", c.text));
  }
  // What is offered is a guess: --fix keeps the word as written.  A word
  // that stands for others is no guess: --fix writes them.
  EXPECT_EQ(U8(u8"Vindré despres.\n"), RunOn("check --fix", U8(u8"Vindré despres.")));
  EXPECT_EQ(U8(u8"Viu a prop de casa, si us plau.\n"), RunOn("check --fix", "Viu aprop de casa, siusplau."));
}

// A sentence's first word keeps its capital from there after the mark of a
// list's item, an arrow or a bracket that open it: misspelt, it is found as
// it is at the start of a line (and offered the words it stands for, in its
// letter case); within a sentence a capital still makes a name.
TEST(ImportedTablesTest, AMisspeltFirstWordAfterAListMarkOrABracketIsFound) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, found;
  } kCases[] = {
      {U8(u8"Ademés, no."), U8(u8"-:1:1: Paraula incorrecta [Ademés] -> A més\n")},
      {U8(u8"- Ademés, no."), U8(u8"-:1:3: Paraula incorrecta [Ademés] -> A més\n")},
      {U8(u8"* Ademés, no."), U8(u8"-:1:3: Paraula incorrecta [Ademés] -> A més\n")},
      {"---> Correegiu els errors.", "-:1:6: Paraula no reconeguda [Correegiu]\n"},
      {U8(u8"Text.\n(Ademés, no.)"), U8(u8"-:2:2: Paraula incorrecta [Ademés] -> A més\n")},
      {U8(u8"Viu a Girona (Catalunya) i a Vilaür."), ""},
      {"- Logitech Cordless.", ""},
      // A quotation opened after a colon or a full stop opens a sentence; a
      // short one inside a sentence is a term as it is written.
      {U8(u8"Li va dir: «Ademés, no»."), U8(u8"-:1:13: Paraula incorrecta [Ademés] -> A més\n")},
      {U8(u8"Li va dir: \"Ademés, no\"."), U8(u8"-:1:13: Paraula incorrecta [Ademés] -> A més\n")},
      {U8(u8"Ho va dir. «Ademés, no»."), U8(u8"-:1:13: Paraula incorrecta [Ademés] -> A més\n")},
      {U8(u8"Premeu el botó «Ademés»."), ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.found, RunOn("check", c.text));
  }
}

// Software text in Catalan writes the technical loans as they stand (el
// locale, un blob, l'uid, els locales, la ref): none is an unknown word, a
// Castilianism or a verb with its pronouns written on (soname, inflate);
// the misspellings beside them are still found, and so is a verb with a
// pronoun written on it that is one (doname).
TEST(ImportedTablesTest, TechnicalLoansAreWordsAndMisspellingsAreStillFound) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, found;
  } kCases[] = {
      {U8(u8"El locale del sistema i el pid del procés."), ""},
      {"Cal ser root per a canviar l'uid.", ""},
      {"soname de la biblioteca: [%s]", ""},
      {"inflate ha retornat (%d)", ""},
      {"Afegeix els locales esmentats.", ""},
      {"no s'ha trobat el hash de la ref", ""},
      {"el rebase de la branca", ""},  // no form of rebasar
      {"ha fallat el stat al fitxer bitmap", ""},
      {"el suport de tablet", ""},
      {U8(u8"caràcter incomplet al final del búfer"), ""},
      {"es pot combinar amb tags", ""},
      {U8(u8"Els simbols de compil·lar."),
       U8(u8"-:1:5: Paraula no reconeguda [simbols] -> símbols\n-:1:16: Paraula no reconeguda [compil·lar] -> compilar\n")},
      {U8(u8"Cal emmig del camí."), "-:1:5: Paraula incorrecta [emmig] -> enmig\n"},
      // açò as spoken Valencian texts write it, not the Spanish past of asar
      {U8(u8"Asó no m'agrada i asò tampoc."),
       U8(u8"-:1:1: Paraula incorrecta [Asó] -> Açò\n-:1:19: Paraula incorrecta [asò] -> açò\n")},
      // the Valencian speech's nosatros, vatros and dixar
      {U8(u8"Nosatros anem i vatros no. I ara dixa'm en pau, que ho he dixat ací."),
       U8(u8"-:1:1: Paraula incorrecta [Nosatros] -> Nosaltres\n-:1:17: Paraula incorrecta [vatros] -> vosaltres\n"
          u8"-:1:34: Paraula incorrecta [dixa'm] -> deixa'm\n-:1:59: Paraula incorrecta [dixat] -> deixat\n")},
      // opening the sentence, with its pronouns joined
      {"Dixa'm en pau. Dixa-ho estar.",
       "-:1:1: Paraula incorrecta [Dixa'm] -> Deixa'm\n-:1:16: Paraula incorrecta [Dixa-ho] -> Deixa-ho\n"},
      {"Prou de tonteries.", "-:1:9: Paraula incorrecta [tonteries] -> ximpleries\n"},
      {"Vullc que vinguis.", "-:1:1: Paraula incorrecta [Vullc] -> Vull\n"},
      {"Els pescadors eixen al llac. Que eixin ara.",
       "-:1:15: Paraula incorrecta [eixen] -> ixen\n-:1:34: Paraula incorrecta [eixin] -> ixin\n"},
      {U8(u8"No fagis això. Que ho fagi ell, o que ho fagin ells."),
       "-:1:4: Paraula incorrecta [fagis] -> facis\n-:1:23: Paraula incorrecta [fagi] -> faci\n"
       "-:1:42: Paraula incorrecta [fagin] -> facin\n"},
      // the spoken subjunctives of estar, fer and voler with the g of estic,
      // faig and vulga
      {"Quan estigam a casa i ho fagam, que ho faga ell si vullgam.",
       U8(u8"-:1:6: Paraula incorrecta [estigam] -> estiguem\n-:1:26: Paraula incorrecta [fagam] -> fem\n"
          u8"-:1:40: Paraula incorrecta [faga] -> faça\n-:1:52: Paraula incorrecta [vullgam] -> vulguem\n")},
      {U8(u8"Els que no pogueu venir, aviseu. Quan poguis, truca'm."),
       "-:1:12: Paraula incorrecta [pogueu] -> pugueu\n-:1:39: Paraula incorrecta [poguis] -> puguis\n"},
      {U8(u8"Ahir vem veure una pel·lícula."), U8(u8"-:1:6: Paraula incorrecta [vem] -> vam | vàrem\n")},
      {"Arribarem avants de les deu. Abants de sortir.",
       "-:1:11: Paraula incorrecta [avants] -> abans\n-:1:30: Paraula incorrecta [Abants] -> Abans\n"},
      // the Spanish interjections, demasiado with a Catalan ending, gràcies
      // and guai spelt the Spanish way
      {U8(u8"Vaya, quina sorpresa. Oye, què fas? He menjat demasiat. Grasies, és molt guay."),
       U8(u8"-:1:1: Paraula incorrecta [Vaya] -> Vaja | Vagi\n-:1:23: Paraula incorrecta [Oye] -> Escolta\n"
          u8"-:1:47: Paraula incorrecta [demasiat] -> massa\n-:1:57: Paraula incorrecta [Grasies] -> Gràcies\n"
          u8"-:1:74: Paraula incorrecta [guay] -> guai | genial\n")},
      // a participle made regular
      {"He obrit la porta. Has escrivit la carta? Ha morit el gat.",
       "-:1:4: Paraula incorrecta [obrit] -> obert\n-:1:24: Paraula incorrecta [escrivit] -> escrit\n"
       "-:1:46: Paraula incorrecta [morit] -> mort\n"},
      // several words to offer, each in the word's letter case
      {U8(u8"Hola, carinyo. És molt carinyosa. Carinyo!"),
       U8(u8"-:1:7: Paraula incorrecta [carinyo] -> estimat | amor\n-:1:24: Paraula incorrecta [carinyosa] -> afectuosa\n"
          u8"-:1:35: Paraula incorrecta [Carinyo] -> Estimat | Amor\n")},
      // after an elided particle, the particle as the row of the word to
      // write asks for it (not De estranys), or for a verb form, elided
      // before its vowel
      {"Coses extranyes. D'extranys.",
       "-:1:7: Paraula incorrecta [extranyes] -> estranyes\n-:1:18: Paraula incorrecta [D'extranys] -> D'estranys\n"},
      {"D'acera n'hi ha poca.", "-:1:1: Paraula incorrecta [D'acera] -> De vorera\n"},
      {"Ella l'anyorava molt. T'anyoro.",
       "-:1:6: Paraula incorrecta [l'anyorava] -> l'enyorava\n-:1:23: Paraula incorrecta [T'anyoro] -> T'enyoro\n"},
      // before a consonant the pronoun in full, l' as either article's form
      {"El pis, l'alquilarem. S'alquila pis.",
       "-:1:9: Paraula incorrecta [l'alquilarem] -> el llogarem | la llogarem\n"
       "-:1:23: Paraula incorrecta [S'alquila] -> Es lloga\n"},
      {"La casa doname.", U8(u8"-:1:9: ús incorrecte de pronoms [doname] -> dona'm\n")},
      // Spanish verbs in a Catalan spelling, in the forms the table lists
      {"Anyoro la terra i anyorava el mar.", "-:1:1: Paraula incorrecta [Anyoro] -> Enyoro\n"
                                          "-:1:19: Paraula incorrecta [anyorava] -> enyorava\n"},
      {U8(u8"Va tropeçar. No tropecem!"),
       U8(u8"-:1:4: Paraula incorrecta [tropeçar] -> ensopegar | entropessar\n"
          u8"-:1:17: Paraula incorrecta [tropecem] -> ensopeguem | entropessem\n")},
      // contesta, a noun of our own word list, is no verb that wants li
      {"La contesta que va fer.", ""},
      // recomanava, a form of recomanar, which wants li, though it also reads
      // as re and a form of comanar
      {"Es la recomanava.", "-:1:1: Error de sintaxi [Es la recomanava] -> Li la recomanava\n"},
      // the Spanish dar before compte: adonar, not an unknown word
      {"Em vaig darme compte.", "-:1:1: Error de sintaxi [Em vaig darme compte] -> Em vaig adonar\n"},
      {"Cal darse compte.", "-:1:5: Error de sintaxi [darse compte] -> adonar-se\n"},
      // the reflexive of an infinitive before the verb that governs it
      {"Ens hem de queixar. Se la van tornar a endur.", ""},
      // and of a participle after the infinitive haver, or a gerund after estar
      {"Es deu haver adonat. Es pot haver queixat.", ""},
      {"Es deu estar queixant.", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.found, RunOn("check", c.text));
  }
}

// The shipped wrong words against the imported dictionary: each form of a
// row, alone on its line, is reported, and each word a row offers in its
// place is a word the checker knows and takes for right.
TEST(ImportedTablesTest, EachWrongWordIsReportedAndTheWordsOfferedAreKnown) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  std::ifstream table(std::string(ZUN_HAND_MADE_DATA) + "/wrongwords/d_motserr.txt", std::ios::binary);
  ASSERT_TRUE(table);
  const auto column = [](const std::string& line, const std::string& name) {
    const std::string key = "'" + name + "': '";
    const std::size_t from = line.find(key);
    if (from == std::string::npos) return std::string();
    const std::size_t start = from + key.size();
    return line.substr(start, line.find('\'', start) - start);
  };
  std::string wrong, offered;
  std::size_t rows = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++rows;
    wrong += column(line, "VeuErr") + "\n";
    const std::string words = column(line, "VeuCorr");
    for (std::size_t at = 0; at <= words.size();) {
      const std::size_t bar = std::min(words.find('|', at), words.size());
      offered += words.substr(at, bar - at) + "\n";
      at = bar + 1;
    }
  }
  ASSERT_GT(rows, 0u);
  const std::string found = RunOn("check", wrong);
  for (std::size_t line = 1; line <= rows; ++line)
    EXPECT_NE(found.find("-:" + std::to_string(line) + ":1: "), std::string::npos) << "row " << line << " not reported";
  const std::string known = RunOn("check", offered);
  EXPECT_EQ(known.find("Paraula no reconeguda"), std::string::npos) << known;
  EXPECT_EQ(known.find("Paraula incorrecta"), std::string::npos) << known;
}

// The arguments of an option and of a program's command in a line of usage
// are code, not words of the language.
TEST(ImportedTablesTest, TheArgumentsOfAnOptionOrACommandAreNoUnknownWords) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, found;
  } kCases[] = {
      {"-d delim  Usa DELIM com a delimitador", ""},
      {"-p introd mostra la cadena INTROD", ""},
      {"git add %s", ""},
      {"git push %s HEAD:%s", ""},
      {"-d delimm Usa el delimitador", "-:1:4: Paraula no reconeguda [delimm]\n"},  // prose after it
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.found, RunOn("check", c.text));
  }
}

// In a list of a program's messages, one a line, the words at the end of a
// line and the words that open the next with a capital belong to two
// messages: no apostrophe, contraction or syntax rule joins them.  A line
// in small letters may go on from the line before, and is judged with it.
TEST(ImportedTablesTest, ALineThatOpensWithACapitalIsAMessageOfItsOwn) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, found;
  } kCases[] = {
      {"o el canvi de\nAfegeix un directori.", ""},
      {U8(u8"o el canvi de\naplicacions."), U8(u8"-:1:12: ús incorrecte de l'apòstrof [de aplicacions] -> d'aplicacions\n")},
      {U8(u8"Exploració de aplicacions"), U8(u8"-:1:12: ús incorrecte de l'apòstrof [de aplicacions] -> d'aplicacions\n")},
      {U8(u8"no està habilitat o es\nNo té cap efecte."), ""},
      {U8(u8"El número no es vàlid."), U8(u8"-:1:14: Error de sintaxi [es] -> és\n")},
      {U8(u8"Mostra els caràcters com a\nEls arguments."), ""},
      {U8(u8"el format de\nEls fitxers."), ""},
      {U8(u8"s'ha produït un error al llegir\nEl fitxer."), "-:1:23: Error de sintaxi [al llegir] -> en llegir\n"},
      {U8(u8"si no se\nReformata els paràgrafs."), ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.found, RunOn("check", c.text));
  }
}

// Catalan has no possessive relative: "cuyo" becomes the article of the
// possessed phrase, and "del qual", "de la qual", "dels quals" follow it.
TEST(ImportedTablesTest, CuyoBecomesTheArticleAndDelQual) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"El autor, cuyo libro leí, vino ayer."), U8(u8"L'autor, el llibre del qual vaig llegir, va venir ahir.\n")},
      {U8(u8"Es un hombre cuya hija vive aquí."), U8(u8"És un home la filla del qual viu aquí.\n")},
      // An elided article: the noun's gender.
      {U8(u8"La empresa cuyo director no lo sabe."), "L'empresa el director de la qual no ho sap.\n"},
      {U8(u8"Los vecinos cuyos coches están aquí."), U8(u8"Els veïns els cotxes dels quals són aquí.\n")},
      // The predicate agrees with the possessed noun in its Catalan gender,
      // not with the antecedent.
      {"La casa cuyo tejado es rojo.", U8(u8"La casa la teulada de la qual és vermella.\n")},
      {"La casa cuyos tejados nuevos son rojos.", U8(u8"La casa les teulades noves de la qual són vermelles.\n")},
      {"El libro cuyo tejado es rojo.", U8(u8"El llibre la teulada del qual és vermella.\n")},
      {"La casa cuyo techo es alto.", U8(u8"La casa el sostre de la qual és alt.\n")},
      // the dirección of a place or a person that a verb shows is its
      // address; that of a project, its management
      {U8(u8"Busque la tienda, cuya dirección figura en la web."),
       U8(u8"Busqui la botiga, l'adreça de la qual figura al web.\n")},
      {U8(u8"Los clientes cuyas direcciones no constan."), U8(u8"Els clients les adreces dels quals no consten.\n")},
      {U8(u8"Es una asociación cuya dirección es calle Sol 4."),
       U8(u8"És una associació l'adreça de la qual és carrer Sol 4.\n")},  // whatever owns a street's
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// Indefinites, interrogatives and relatives whose Catalan is built otherwise
// than word for word, and de ello as the weak pronoun en.
TEST(ImportedTablesTest, QuantifiersInterrogativesAndElloTakeTheirCatalanConstruction) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Sin duda alguna es verdad.", U8(u8"Sens cap dubte és veritat.\n")},
      // duda alguna after a verb is cap dubte; after no verb duda may be the
      // verb dubtar
      {"No hay duda alguna.", "No hi ha cap dubte.\n"},
      {"No tengo duda alguna.", "No tinc cap dubte.\n"},
      {"Si duda alguna vez, pregunte.", "Si dubta alguna vegada, pregunti.\n"},
      {"No he visto coche alguno.", "No he vist cap cotxe.\n"},
      {U8(u8"¿Cuál de las casas prefieres?"), U8(u8"Quina de les cases prefereixes?\n")},
      {"Juan, quien vino ayer, lo dijo.", "Juan, el qual va venir ahir, ho va dir.\n"},
      {U8(u8"Cuantas veces te vi, te saludé."), "Totes les vegades que et vaig veure, et vaig saludar.\n"},
      {"Tanto comer no es sano.", U8(u8"Tant de menjar no és sa.\n")},
      {U8(u8"Cualquiera que sea su opinión."), U8(u8"Sigui quina sigui la seva opinió.\n")},
      // cada uno of a person, the subject of the verb after it, is cadascú
      {"Para que cada uno escriba sus recuerdos.", U8(u8"Perquè cadascú escrigui els seus records.\n")},
      {"Cada uno hace lo que quiere.", U8(u8"Cadascú fa el que vol.\n")},
      {"Cada uno se fue a su casa.", U8(u8"Cadascú se'n va anar a casa seva.\n")},
      {"En esta casa cada uno hace lo que quiere.", U8(u8"En aquesta casa cadascú fa el que vol.\n")},  // a place
      {"En el pueblo cada uno tiene su huerto.", U8(u8"Al poble cadascú té el seu hort.\n")},
      // ... but each of a plural named before it in the sentence or the one
      // before is cadascun, things or people
      {"Tengo tres libros y cada uno cuesta diez euros.", "Tinc tres llibres i cadascun costa deu euros.\n"},
      {U8(u8"Compré dos libros. Cada uno cuesta diez euros."),
       "Vaig comprar dos llibres. Cadascun costa deu euros.\n"},
      {"Ha hablado de ello.", "N'ha parlat.\n"},
      {"Abusa de ello.", "N'abusa.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// Titles and identity words before a name, which is asked of the word as
// written (in small letters María is a common noun and Juan no word).
TEST(ImportedTablesTest, TitlesAndPropioBeforeAName) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Doña María vino."), U8(u8"La senyora María va venir.\n")},  // a sentence's capital
      {U8(u8"Vino doña Rosa."), "Va venir la senyora Rosa.\n"},
      {U8(u8"La doña de la casa."), "La senyora de la casa.\n"},
      {"El propio Juan lo dijo.", "El mateix Juan ho va dir.\n"},
      {"La propia casa.", U8(u8"La pròpia casa.\n")},  // no name: the dictionary's
      {"Vd. puede entrar.", U8(u8"Vostè pot entrar.\n")},
      // the salutation of a formal letter
      {U8(u8"Muy señores míos: les escribo."), "Benvolguts senyors: els escric.\n"},
      {U8(u8"Muy señora mía:"), "Benvolguda senyora:\n"},
      // and its closing
      {"Un cordial saludo.", U8(u8"Una salutació cordial.\n")},
      {"Reciba un afectuoso saludo.", U8(u8"Rebi una salutació afectuosa.\n")},
      {U8(u8"Son muy señores."), U8(u8"Són molt senyors.\n")},
      {"Son las dos casas.", U8(u8"Són les dues cases.\n")},
      // bajo asks where its neighbours leave it open: after a noun or an
      // adverb the adjective is what a run that asks nobody writes.
      {"Es muy bajo.", U8(u8"És molt baix.\n")},
      {U8(u8"Use el guión bajo."), U8(u8"Usi el guió baix.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

TEST(ImportedTablesTest, DoubtfulWordsTakeTheReadingTheirContextAsks) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, options, want;
  } kCases[] = {
      {"el hombre que vino ayer", "", "va venir"},   // not the noun vi
      // after haver a word that reads as no participle is the noun haver
      // has, no verb (hay vino: hi ha vi); a participle is the verb's
      {"Hay vino en la nevera.", "", "Hi ha vi a la nevera."},
      {"No hay llama en la chimenea.", "", "No hi ha flama"},
      {"Hubo duda entre los jueces.", "", "Hi va haver dubte entre"},
      {"No hay duda de que es verdad.", "", "No hi ha dubte que"},
      {"Ha llamado tu madre.", "", "Ha cridat la teva mare."},
      {"Ella duda mucho.", "", "Ella dubta molt."},
      {"La empresa duda entre dos ofertas.", "", "L'empresa dubta entre"},
      {"Pienso que", "", "Penso que"},               // not pinso
      // pienso after another verb: the verb before an infinitive or que
      {U8(u8"El sábado que viene pienso ir a verte."), "", "que ve penso anar"},
      {"La semana que viene pienso que iremos.", "", "que ve penso que anirem"},
      {U8(u8"Cuando llegue pienso decírselo."), "", "arribi penso dir-li-ho"},  // an infinitive with its pronouns
      {"Compra pienso para gatos.", "", "Compra pinso per a gats."},  // the object of an opening command
      {"Se vende un bajo a buen precio.", "", "un baix a bon preu"},  // bajo after its article: the noun
      {U8(u8"El bajo está alquilado."), "", U8(u8"El baix està llogat.")},  // el, no pronoun in Spanish
      {"Lo calculaba por lo bajo.", "", "pel baix."},  // lo after a preposition: the neuter article
      {"Alquilan el bajo.", "", "Lloguen el baix."},
      // otro after como of a comparison takes its article, as elsewhere
      {"Es tan segura como otra.", "", U8(u8"com una altra.")},
      {"Como otro cualquiera.", "", "Com un altre qualsevol."},
      {"Es como el otro.", "", "com l'altre."},
      // consigo, the verb where the words around say one, else the pronoun
      {"No consigo dormir.", "", "No aconsegueixo dormir."},
      {"Lo consigo siempre.", "", "Ho aconsegueixo sempre."},
      {"Yo consigo lo que quiero.", "", "Jo aconsegueixo"},
      {"Consigo abrir la puerta.", "", "Aconsegueixo obrir"},
      // deseo, intento, logro: the verb before an infinitive, else the noun
      {"Deseo ver a mi madre.", "", "Desitjo veure"},
      {"Intento abrir el fichero.", "", "Intento obrir"},
      {"Logro abrir la puerta.", "", "Aconsegueixo obrir"},
      {"Es un intento de abrirlo.", "", "un intent d'obrir"},
      {"Mi deseo es ver el mar.", "", "El meu desig"},
      // and deseo before que and a subjunctive, not a relative clause's indicative
      {"Deseo que te vaya bien.", "", "Desitjo que et vagi"},
      {"El deseo que tengo es viajar.", "", "El desig que tinc"},
      {"Habla consigo mismo.", "", "Parla amb si mateix."},
      {"Lleva el dinero consigo.", "", "amb si."},
      {"Escriba a su madre.", "", "Escrigui a"},     // a courteous command, not the scribe
      {"El escriba lo sabe.", "", "L'escriba"},      // but the noun after its article
      // After a clause of an infinitive opening the sentence, the command
      // it leads to, no object of the infinitive; inside a sentence the
      // infinitive may take one.
      {"Para salir escriba :q", "", "Per sortir escrigui :q"},
      {"Antes de salir escriba :w", "", "Abans de sortir escrigui :w"},
      {"El texto para leer escriba", "", "El text per llegir escriba"},
      {"Esta tarde", "", "Aquesta tarda"},           // not the adverb tard
      {U8(u8"Esta mañana"), "", U8(u8"Aquest matí")},  // the noun after a determiner, not demà
      {U8(u8"A las ocho de la mañana"), "", U8(u8"del matí")},
      {U8(u8"Hasta mañana."), "", U8(u8"Fins demà.")},  // the adverb elsewhere
      {"Es un medio de transporte.", "", U8(u8"És un mitjà de transport.")},  // the means, not mig
      {"Por cualquier medio.", "", U8(u8"Per qualsevol mitjà.")},
      {"Bebe un medio litro.", "", "un mig litre"},  // half of one
      {U8(u8"No sé nada"), "", U8(u8"No sé res")},   // not gens
      {"la llama", "", "la flama"},
      {"ella llama", "", "ella crida"},
      {U8(u8"Así es"), "", U8(u8"Així és")},
      {U8(u8"Así es"), U8(u8"--second-rendering así"), U8(u8"Aixina és")},
      {"Lo desarrolla", "--second-rendering desarrollar", "desenrotlla"},  // a conjugated doubtful verb
      // Valencian brings its own words (xiquet, eixir, hui, huit) at its
      // dialectal level, and the standard level keeps the common words.
      {U8(u8"Hoy salen los ocho niños."), "--variety valencian", "Hui ixen els huit xiquets."},
      {U8(u8"Hoy salen los ocho niños."), "--variety valencian --second-rendering hoy --second-rendering ocho",
       "Hui ixen els huit xiquets."},
      {U8(u8"Hoy salen los ocho niños."), "--variety valencian --level standard", "Avui surten els vuit nens."},
      // so do the numbers written with ocho in one word
      {U8(u8"Tiene dieciocho años y veintiocho amigos; ochenta euros."),
       "--variety valencian --second-rendering ocho", U8(u8"Té dihuit anys i vint-i-huit amics; huitanta euros.")},
      {U8(u8"Tiene dieciocho años y veintiocho amigos; ochenta euros."), "--variety valencian --level standard",
       U8(u8"Té divuit anys i vint-i-vuit amics; vuitanta euros.")},
      {U8(u8"Tiene dieciocho años y veintiocho amigos; ochenta euros."), "--variety valencian",
       U8(u8"Té dihuit anys i vint-i-huit amics; huitanta euros.")},
      {"Ochocientas personas y ochocientos euros.", "--variety valencian --second-rendering ocho",
       "Huit-centes persones i huit-cents euros."},
      // a verb's infinitive in the spelling the variety writes, as its
      // present is (trau); the spellings in -dre stay second renderings
      {U8(u8"Nació en 1950 y quiere sacar la basura."), "--variety valencian",
       U8(u8"Va nàixer en 1950 i vol traure el fem.")},
      {U8(u8"Nació en 1950 y quiere sacar la basura."), "--variety valencian --level standard",
       U8(u8"Va néixer en 1950 i vol treure les escombraries.")},
      {"Quiere mantener la casa.", "--variety valencian", "Vol mantenir la casa."},
      // before a vowel the preposition en of such an infinitive stays whole
      {"Falla al extraerlos.", "--variety valencian", "Falla en extraure'ls."},
      // vore makes its future and conditional on itself
      {U8(u8"Nos veremos y lo verías."), "--variety valencian --second-rendering ver",
       U8(u8"Ens vorem i ho vories.")},
      {"Hemos comido pan.", "", "Hem menjat pa"},       // the participle, not comedir
      {"Nunca la he visto.", "", "l'he vist"},          // not vestir
      {"Me visto deprisa.", "", "Em vesteixo"},         // after a weak pronoun the verb
      // Spanish lo, written el, and la, los after another weak pronoun are
      // no article: the verb after them; the article el keeps the noun.
      {U8(u8"Os lo envío mañana."), "", U8(u8"Us l'envio demà.")},
      {U8(u8"Lo envío mañana."), "", U8(u8"L'envio demà.")},
      // la, las before a masculine noun are its verb's pronoun.
      {U8(u8"La envío mañana."), "", U8(u8"L'envio demà.")},
      {U8(u8"Las envío hoy."), "", U8(u8"Les envio avui.")},
      {"La trabajo siempre.", "", "La treballo sempre"},
      // so before a masculine form whose Catalan is a noun and an adjective
      // both (coix, ple), which stays after its noun
      {"Ahora la cojo.", "", "Ara l'agafo."},
      {"Ahora la lleno.", "", "Ara l'omplo."},
      {"Es un perro cojo.", "", U8(u8"És un gos coix.")},
      {"Me lo cambio.", "", "Me'l canvio."},
      {"Te la cambio.", "", "Te la canvio."},
      {"Se los cierro.", "", "tanco."},
      {"Lo uso.", "", "L'uso."},
      {U8(u8"El envío de los datos."), "", "L'enviament de les dades."},
      {U8(u8"Se aceptan los nombres sin el prefijo."), "", "els noms"},
      {"Me acuerdo de aquel verano.", "", "Em recordo"},  // through the rule of acordar
      {"Yo canto en un coro.", "", "Jo canto"},         // a noun that is also a proper noun
      {"Vivo en Madrid.", "", "Visc a Madrid"},         // a before a place name
      // quedo and quedas, the verb and not the rare adjective
      {"Quedo a la espera de su respuesta.", "", U8(u8"Quedo a l'espera de la seva resposta.")},
      {"Si quedo con ella, te aviso.", "", "Si quedo amb ella"},
      {"Quedas muy bien.", "", U8(u8"Quedes molt bé.")},
      {U8(u8"Resumen de la lección"), "", "Resum de"},  // a heading's noun
      {U8(u8"Pase ahora a la lección siguiente."), "", "Passi ara"},  // a courteous command
      {"Siempre llega tarde.", "", "arriba tard"},      // an adverb after a verb
      {"Uno de ellos lo sabe.", "", "Un d'ells"},       // the pronoun, not the number's noun
      {U8(u8"Es el capítulo uno."), "", U8(u8"capítol u.")},  // but the number after a noun
      {"Los datos son correctos.", "", U8(u8"dades són")},
      {"No se trata de eso.", "", "No es tracta"},      // a third person: the verb proposed
      {"Los trata como errores.", "", "Els tracta com"},  // a plural article is no singular noun's
      {"Juan los llama.", "", "Juan els crida."},
      {"Los corta con cuidado.", "", "Els talla"},  // an adjective's alike
      {"No corta la salida.", "", "No talla la sortida"},  // the verb after the negation
      {"Puedes usar los nombre largos.", "", "usar el nom"},  // a slip of the number: the noun
      {U8(u8"Los cambio mañana."), "", U8(u8"Els canvio demà.")},  // but an article heading its clause
      {"No los cambio.", "", "No els canvio."},
      {U8(u8"Tú las llamas cada día."), "", "Tu les crides cada dia."},  // after tú, in either number
      // The singular article is the noun's; a plural article before a
      // plural noun of both genders (el clave, la clave) stays its article.
      {"Este programa las trata bien.", "", U8(u8"les tracta bé")},
      {"La trata de personas.", "", U8(u8"tràfic de persones")},
      {"Restaurar las claves.", "", "les claus"},
      {"Es parte del plan.", "", U8(u8"És part")},       // but a noun that is one more often
      {"Ya no hay agua.", "", "no hi ha aigua"},        // the object of a verb, not aguar
      // a noun after haber that a Catalan participle spells takes hi
      {U8(u8"Mañana habrá chubascos."), "", U8(u8"Demà hi haurà ruixats.")},
      // and so does a participle that agrees with its noun, or any word
      // after hay: no compound tense, whose participle ends in -o
      {"No hay heridos.", "", "No hi ha ferits."},
      {"Hay de todo.", "", "Hi ha de tot."},  // hay is no haver de of an obligation
      // the auxiliary of the periphrastic past takes hi before it
      {"No hubo heridos.", "", "No hi va haver ferits."},
      {"Ayer hubo una fiesta.", "", "Ahir hi va haver una festa."},
      {U8(u8"Había muertas."), "", "Hi havia mortes."},
      {U8(u8"Había herido al perro."), "", "Havia ferit el gos."},
      {U8(u8"Falló la conexión."), "", U8(u8"Ha fallat la connexió.")},  // the past of fallar
      // otro, otra take the indefinite article where no determiner stands
      // before them, after an article or a contraction they do not.
      {U8(u8"Elija otra opción."), "", U8(u8"una altra opció")},
      {U8(u8"Otro día vendrá."), "", U8(u8"Un altre dia")},
      {U8(u8"La otra opción"), "", U8(u8"L'altra opció")},
      {U8(u8"Está al otro lado."), "", U8(u8"a l'altre costat")},
      {U8(u8"No hay ningún otro camino."), "", U8(u8"cap altre camí")},  // cap of ningún
      {U8(u8"Fuimos en barca hasta una cala."), "", "fins a una cala"},
      {"Retrasos de hasta media hora.", "", "de fins a mitja hora"},  // media, no form of mediar
      {"Hasta medio litro.", "", "Fins a mig litre"},
      // a participle after a noun the dictionary holds as an adjective too
      // is that participle, no noun the adjective stands before
      {"Hecho con materiales reciclados.", "", "amb materials reciclats"},
      {U8(u8"De plásticos reciclados."), "", U8(u8"De plàstics reciclats")},
      // but after an adjective that stands before its noun, with the article
      // whole or elided onto it or after a possessive, the word is that noun
      {U8(u8"Un pequeño mercado."), "", "Un petit mercat."},
      {"Visitamos el antiguo mercado.", "", U8(u8"Visitem l'antic mercat.")},
      {"Los viejos mercados cierran.", "", "Els vells mercats tanquen."},
      {U8(u8"Vi su pequeño mercado."), "", "Vaig veure el seu petit mercat."},
      // a participle after an adjective that follows a possessive is the
      // noun the possessive opens
      {"Sus primeros pedidos llegaron tarde.", "", "Les seves primeres comandes van arribar"},
      {"Tus nuevos pedidos llegaron.", "", "Les teves noves comandes"},
      // nombrado before a post is appointed to it, nomenat
      {"Fue nombrado miembro de la Academia.", "", "Va ser nomenat membre"},
      {"Ha sido nombrada nueva directora.", "", "Ha estat nomenada nova directora"},
      // abajo, arriba after a preposition: baix, dalt, never d'a baix; the
      // way down or up elsewhere.
      {U8(u8"La lista de abajo"), "", U8(u8"La llista de baix")},
      {U8(u8"Desde arriba se ve."), "", U8(u8"Des de dalt")},
      {U8(u8"Mira abajo."), "", U8(u8"Mira avall.")},
      // operando, a noun of programs' messages more often than the gerund:
      // the gerund after a verb that takes one.
      {U8(u8"Operando no válido"), "", U8(u8"Operand no vàlid")},
      {"Los ficheros operando no se pueden combinar.", "", "Els fitxers operand"},
      {"Sigue operando.", "", "Continua operant."},
      // Lee opening a sentence before a noun in small letters is the verb.
      {U8(u8"Lee líneas de un fichero."), "", U8(u8"Llegeix línies d'un fitxer.")},
      {U8(u8"Lee órdenes pero no las ejecuta."), "", "Llegeix ordres"},
      // A third person that a name spells, opening its sentence before a
      // preposition, is the verb; before de, and after the first name, the
      // name.
      {U8(u8"Miró por la ventana."), "", "Va mirar per la finestra."},
      {U8(u8"Miró a su alrededor."), "", "Va mirar al seu voltant."},
      {U8(u8"Miró al suelo."), "", "Va mirar a terra."},
      {U8(u8"Miró al cielo."), "", "Va mirar al cel."},
      {U8(u8"Miró de reojo."), "", U8(u8"Miró de reüll.")},
      {U8(u8"Joan Miró pintaba."), "", U8(u8"Joan Miró pintava.")},
      // before an adverb of manner or degree, the verb
      {U8(u8"Cantó muy bien."), "", U8(u8"Va cantar molt bé.")},
      {U8(u8"Rosa ya no vive aquí."), "", U8(u8"Rosa ja no viu aquí.")},
      {U8(u8"Lo que pasa a nuestro alrededor."), "", "El que passa al nostre voltant"},
      // médico after a noun is the adjective, elsewhere the doctor; a noun
      // or adjective after el seu is the noun it owns.
      {U8(u8"Un examen médico."), "", U8(u8"Un examen mèdic.")},
      {U8(u8"Una revisión médica."), "", U8(u8"Una revisió mèdica.")},
      {U8(u8"El médico de cabecera."), "", U8(u8"El metge de capçalera.")},
      {U8(u8"Es médica."), "", U8(u8"És metgessa.")},
      {U8(u8"Con su informe médico."), "", U8(u8"Amb el seu informe mèdic.")},
      {U8(u8"Su expediente académico."), "", U8(u8"El seu expedient acadèmic.")},
      {U8(u8"Entre sus servidores antiguo y nuevo."), "", U8(u8"Entre els seus servidors antic i nou.")},
      // cierre, a noun of labels, is the courteous command where it opens
      // its sentence before its object.
      {"Cierre la puerta al salir.", "", "Tanqui la porta en sortir."},
      {"Cierre todas las ventanas.", "", "Tanqui totes les finestres."},
      {"Por favor, cierre la puerta.", "", "Si us plau, tanqui la porta."},  // after the words of courtesy
      // after a step label, its number and a colon, in small letters too
      {"Paso dos: cierre la tapa.", "", "Pas dos: tanqui la tapa."},
      {"Paso 3: cierre la tapa y abra la caja.", "", "Pas 3: tanqui la tapa i obri la caixa."},
      {"Fase 2: cierre todas las ventanas.", "", "Fase 2: tanqui totes les finestres."},
      {"Paso dos: el cierre de la tapa.", "", "Pas dos: el tancament de la tapa."},
      {"Git: parte dos", "", "Git: part dos"},  // a colon after no step label
      // saque after i, o or a comma in a sentence a command of its person
      // opens is the next command, no noun.
      {"Abra la caja y saque el aparato.", "", "Obri la caixa i tregui l'aparell."},
      {"Abra la caja, saque el aparato y guarde la caja.", "", "Obri la caixa, tregui l'aparell i desi la caixa."},
      {U8(u8"Cierre de sesión"), "", U8(u8"Tancament de sessió")},
      {"Cierre", "", "Tancament"},
      {"El cierre de la tienda", "", "El tancament de la botiga"},
      // and after y when a command opens the sentence: the second command
      {U8(u8"Pulse el botón y cierre la ventana."), "", U8(u8"Premi el botó i tanqui la finestra.")},
      // a first command after the words of courtesy opens the series too
      {"Por favor, pulse Aceptar y cierre la ventana.", "", "Si us plau, premi Acceptar i tanqui la finestra."},
      // and after ni, the second of two denied commands
      {U8(u8"Durante la instalación no apague el ordenador ni cierre la ventana."), "",
       U8(u8"Durant la instal·lació no apagui l'ordinador ni tanqui la finestra.")},
      {"No apagues el ordenador ni cierres la ventana.", "", "No apaguis l'ordinador ni tanquis la finestra."},
      // and after the comma that closes a clause opening the sentence, the
      // first command of the main clause, alone or coordinated
      {"Antes de salir, cierre la ventana.", "", "Abans de sortir, tanqui la finestra."},
      {"Cuando termine, apague la luz y cierre la puerta.", "", "Quan acabi, apagui el llum i tanqui la porta."},
      // or after an adverb of the order of the steps and its comma
      {"Primero, saque la bandeja.", "", "Primer, tregui la safata."},
      {"Finalmente, cierre la tapa.", "", "Finalment, tanqui la tapa."},
      {U8(u8"Primero, cierre de sesión."), "", U8(u8"Primer, tancament de sessió.")},
      // or after a phrase of a preposition that places the step, whose
      // first word the translation may have put in (Para ello: Per a això)
      {U8(u8"A continuación, ajuste las patas."), "", U8(u8"A continuació, ajusti les potes.")},
      {"Para ello, corte el cable.", "", U8(u8"Per a això, talli el cable.")},
      {"En ese caso, ajuste la hora.", "", "En aquest cas, ajusti l'hora."},
      // and after the heading of instructions and its colon
      {"Instrucciones de montaje: saque todas las piezas de la caja.", "",
       "Instruccions de muntatge: tregui totes les peces de la caixa."},
      {"Instrucciones: cierre la tapa.", "", "Instruccions: tanqui la tapa."},
      // aviso and a before a colon heads a notice, with whom it is for; with
      // no colon it is the first person
      {"Aviso a los clientes: la tienda cierra a las ocho.", "", U8(u8"Avís als clients: la botiga tanca a les vuit.")},
      {U8(u8"Aviso a todos los vecinos: mañana no hay agua."), "", U8(u8"Avís a tots els veïns: demà no hi ha aigua.")},
      {"Aviso a mis padres cuando llegue.", "", "Aviso els meus pares quan arribi."},
      // and before bien or mal that says how it is done, but before an
      // adjective or a participle they grade
      {"Mezcle la harina con los huevos. Bata bien hasta que la masa quede suave.", "",
       U8(u8"Bati bé fins que la massa quedi suau.")},
      {"Bata bien los huevos.", "", U8(u8"Bati bé els ous.")},
      {"Cierre bien ajustado.", "", "Tancament ben ajustat."},
      // a feminine noun before a participle that ends the phrase, graded or
      // not, is the noun too; a participle before its object follows a verb
      {"Cuenta bien configurada.", "", "Compte ben configurat."},
      {"Cuenta bloqueada.", "", "Compte bloquejat."},
      {"Oferta bien limitada.", "", "Oferta ben limitada."},
      {"Cuenta bien los billetes.", "", U8(u8"Compta bé els bitllets.")},
      {U8(u8"Después del cierre, la tienda abre."), "", U8(u8"Després del tancament, la botiga obre.")},
      {"Por favor, el cierre de la tapa.", "", "el tancament de la tapa."},
      {U8(u8"El botón y el cierre de la tapa."), "", "i el tancament"},
      // a noun-or-verb word after a word that stands before verbs alone
      // (cuando, donde, siempre, no, que) is the verb
      {U8(u8"¿Dónde paso la noche?"), "", "On passo la nit?"},
      {U8(u8"Cuando paso por aquí, siempre paso a verte."), "", U8(u8"Quan passo per aquí, sempre passo")},
      {"No paso.", "", "No passo."},
      // and after the relatives cual and quien after their preposition
      {"La empresa para la cual trabajo es grande.", "", U8(u8"L'empresa per a la qual treballo és gran.")},
      {U8(u8"La persona con quien trabajo es simpática."), "", "amb qui treballo"},
      {"Los amigos con quienes paso el verano.", "", "amb qui passo l'estiu."},
      {U8(u8"Después levante el coche con el gato."), "", U8(u8"Després aixequi el cotxe")},  // an adverb of order
      {"Primero corte la cebolla.", "", "Primer talli la ceba."},
      {U8(u8"Después de la cena."), "", U8(u8"Després del sopar.")},
      // firmas too, whose word also marks a block of signatures in capitals
      {U8(u8"Es útil cuando firmas la clave de un usuario."), "", "quan signes la clau"},
      {"Las firmas del documento.", "", "Les signatures del document."},
      // after the article of a Spanish el or del the noun, though an el of
      // lo before made the article read as a pronoun
      {"No lo utilice cerca del agua ni con las manos mojadas.", "", "No l'utilitzi prop de l'aigua ni amb"},
      {"No lo ponga cerca del agua.", "", "No el posi prop de l'aigua."},
      // and after the conjunction a set phrase makes (antes de que, para que)
      {"Llega antes de que cierre la tienda.", "", "Arriba abans que tanqui la botiga."},
      {"Lo ato para que cierre bien.", "", U8(u8"El lligo perquè tanqui bé.")},
      {U8(u8"Todavía recuerdo el olor del pan."), "", "Encara recordo"},
      {U8(u8"Trabajo como diseñadora en una agencia."), "", "Treballo com a dissenyadora"},
      {U8(u8"Aún cobro poco."), "", "Encara cobro poc"},
      {U8(u8"¿Qué paso sigue?"), "", "pas"},
      // but not after a comparative, before a placeholder in capitals, nor
      // after an adverb that follows a verb or a noun
      {U8(u8"Escribe registro numérico, mejor que nombres ABI."), "", "millor que noms ABI."},
      {"Supone que ARCHIVO es muy viejo.", "", "Suposa que FITXER"},
      {"Utiliza siempre colores.", "", "sempre colors."},
      {U8(u8"Un repositorio no vacío."), "", "no buit."},
      {U8(u8"Un paso más."), "", "Un pas"},
      {"Al cierre del ejercicio", "", "Al tancament"},
      // mismo between the article and the word is the noun phrase's
      // adjective: the noun after it, not the command of hacer.
      {"Dos instrucciones en el mismo haz.", "", "en el mateix feix."},
      {"en el mismo haz de luz", "", "el mateix feix de llum"},
      {U8(u8"Haz clic aquí."), "", "Fes clic"},
      // a noun of a person that is an adjective too, after its article, is
      // the subject of the verb after it, and so is any such noun before the
      // verb's object
      {U8(u8"La joven pasa por aquí."), "", U8(u8"La jove passa per aquí.")},
      {U8(u8"El enfermo cuenta los días."), "", "El malalt compta els dies."},
      {U8(u8"El viejo cuenta una historia."), "", U8(u8"El vell explica una història.")},
      // so is an adjective that stands for a person after its article, before
      // an object with a or a determiner
      {U8(u8"El pequeño llama a su madre."), "", "El petit crida la seva mare."},
      {U8(u8"La pequeña llama a la vecina."), "", U8(u8"La petita crida la veïna.")},
      // but not before a form of another person, a noun's that the
      // adjective comes before
      {"Escriba el conocido comando ls.", "", "Escrigui la coneguda ordre ls."},
      {"El desconocido archivo.", "", "El desconegut fitxer."},
      // and so is a noun whose adjective follows its noun
      {U8(u8"El autobús a la capital pasa dos veces al día."), "", "a la capital passa dues vegades"},
      {"La capital cuenta con tres museos.", "", "La capital compta amb tres museus."},
      // fría before its object is the subjunctive of freír, the adjective
      // after a noun or a copula
      {U8(u8"Caliente el aceite y fría las patatas."), "", "i fregeixi les patates."},
      {U8(u8"Caliente el aceite en una sartén grande y fría las patatas."), "", "gran i fregeixi les patates."},
      {U8(u8"Una sartén grande y fría."), "", "gran i freda."},
      {U8(u8"El agua fría."), "", "L'aigua freda."},
      {U8(u8"La sopa está fría."), "", U8(u8"La sopa està freda.")},
      // tarde after que or no is the verb, trigar
      {"Es probable que tarde un poco.", "", U8(u8"És probable que trigui una mica.")},
      {"No tarde mucho.", "", "No trigui gaire."},
      {"Llega tarde.", "", "Arriba tard."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.options);
    const std::string out = Translate(c.text, c.options);
    EXPECT_NE(out.find(c.want), std::string::npos) << out;
  }
  // An adjective the bilingual data leaves untranslated is no verb with an
  // attached pronoun (bloquean + te).
  const std::string adjective = Translate("Una llamada bloqueante.", "");
  EXPECT_EQ(adjective.find("-te"), std::string::npos) << adjective;
}

// An acronym alone in capitals that spells a Spanish weak pronoun or the
// preposition so stays as written; in a run of capitals the words are
// Spanish words.  One that spells se, me, te or lo stays so inside a
// sentence, and no later pass elides it or writes it as a pronoun; at the
// start of a sentence it is the pronoun.  A name with a small letter first
// and a capital after it stays as written too.
TEST(ImportedTablesTest, AnAcronymThatSpellsAPronounOrSoStaysAsWritten) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Error del SO", "Error del SO\n"},                  // not sota
      {"OS Specific: (%x)", "OS Specific: (%x)\n"},        // not us
      {"Sistema operativo OS ABI incompatible", "Sistema operatiu OS ABI incompatible\n"},  // beside an acronym
      {U8(u8"no admitió op hasta LE"), "no va admetre op fins a LE\n"},
      {U8(u8"Si sigues así OS PERDERÁS."), U8(u8"Si segueixes així US PERDRÀS.\n")},  // a run of capitals
      {"Os lo digo.", "Us ho dic.\n"},
      {U8(u8"el ratón inalámbrico Logitech M185 SE"), U8(u8"el ratolí sense fil Logitech M185 SE\n")},
      {U8(u8"Compré el iPhone SE ayer."), "Vaig comprar l'iPhone SE ahir.\n"},
      {U8(u8"La versión SE es más barata."), U8(u8"La versió SE és més barata.\n")},
      {U8(u8"Usa Windows ME todavía."), "Usa Windows ME encara.\n"},
      // a name with a small letter first and a capital after it
      {U8(u8"La versión para iOS sale hoy."), U8(u8"La versió per a iOS surt avui.\n")},
      {"Pulse TE para continuar.", "Premi TE per continuar.\n"},
      {U8(u8"EL GOBIERNO SE REÚNE HOY."), "EL GOVERN ES REUNEIX AVUI.\n"},  // all in capitals
      {"SE vende piso.", "ES ven pis.\n"},                         // opening the sentence
      {U8(u8"Dijo: SE acabó."), "Va dir: S'ha acabat.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A word that spells a verb form is no verb where the word before or its
// letters rule that out: an acronym in capitals in a sentence in small
// letters, a personal form after a determiner; the pronoun uno takes one.
TEST(ImportedTablesTest, NoVerbIsReadWhereTheWordBeforeOrTheLettersRuleItOut) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Introduzca el ID de usuario.", "Introdueixi l'ID d'usuari."},
      {"ID de usuario", "ID d'usuari"},                   // an acronym at the start
      {"Cambie su ID.", "el seu ID."},
      {"Copie un id.", "un id."},                         // after a determiner, in small letters too
      {"Id a casa.", "Aneu a casa."},                     // an initial capital: the verb
      {"ID A CASA.", "ANEU A CASA."},                     // a heading in capitals: the verb
      {"Unos dicen que no.", "Uns diuen que no."},       // the pronoun uno
      // contar tells, with two pronouns written onto it too: what is told is neuter
      {U8(u8"Cuéntamelo todo."), "Explica-m'ho tot."},
      {U8(u8"Cuéntaselo a tus hermanas."), "Explica'ls-ho a les teves germanes."},
      {U8(u8"Tengo que contárselo."), "He d'explicar-li-ho."},
      // and with its pronouns before the verb it follows
      {"Te lo quiero contar.", "T'ho vull explicar."},
      // or the periphrasis of ir it closes
      {"Os lo voy a contar todo.", U8(u8"Us ho explicaré tot.")},
      {"Te lo iba a contar.", "T'ho explicaria."},
      {"Voy a contar hasta diez.", U8(u8"Comptaré fins a deu.")},
      // thanks are for what was told, with the accusative joined too
      {"Gracias por contarlo.", U8(u8"Gràcies per explicar-ho.")},
      {"Gracias por contarlo con detalle.", U8(u8"Gràcies per explicar-ho amb detall.")},
      // les, the dative, which the first pass wrote els; los is what is counted
      {U8(u8"Nunca les he contado cómo nos conocimos."), U8(u8"Mai els he explicat com ens vam conèixer.")},
      {"Los he contado dos veces.", "Els he comptat dues vegades."},
      // a perfect infinitive after a modal or haver de, its pronouns before them
      {U8(u8"Nos lo deberían haber contado."), "Ens ho haurien d'haver explicat."},
      {U8(u8"Te lo tendría que haber contado."), "T'ho hauria d'haver explicat."},
      {U8(u8"Me lo podrías haber contado."), "M'ho podries haver explicat."},
      {U8(u8"Los podría haber contado."), "Els podria haver comptat."},
      {"Quiero contar hasta diez.", "Vull comptar fins a deu."},
      {"Una dice que no.", "Una diu que no."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string out = Translate(c.text, "");
    EXPECT_NE(out.find(c.want), std::string::npos) << out;
  }
}

// What befalls a program, told with se in the simple past, is the perfect
// a message uses; a sentence that a word of time or a year sets in the past
// keeps the periphrastic past.
TEST(ImportedTablesTest, AnEventOfAProgramIsThePerfect) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"No se pudo crear el socket: %s", U8(u8"No s'ha pogut crear el sòcol: %s")},
      {"Se produjo un error al leer.", U8(u8"S'ha produït un error en llegir.")},
      {"No se encontraron ficheros.", "No s'han trobat fitxers."},
      {"Ayer se produjo un incendio.", "Ahir es va produir un incendi."},
      {U8(u8"En 1990 se encontró el tesoro."), "El 1990 es va trobar el tresor."},
      {U8(u8"En el siglo XIII se construyó la iglesia."), U8(u8"Al segle XIII es va construir l'església.")},
      {U8(u8"La iglesia se construyó en el siglo XIII."), U8(u8"L'església es va construir al segle XIII.")},
      {U8(u8"El siglo pasado se construyó la iglesia."), U8(u8"El segle passat es va construir l'església.")},
      {"Cuando llegamos, no se pudo entrar.", "no es va poder entrar."},
      {"No pudo abrir el fichero.", "No va poder obrir el fitxer."},  // no se: a person's act
      {U8(u8"falló al crear el directorio"), "ha fallat en crear el directori"},  // fallar needs no se
      {U8(u8"Ayer falló el motor."), "Ahir va fallar el motor."},
      {U8(u8"El domingo pasado falló el motor."), "Diumenge passat va fallar el motor."},
      {U8(u8"El motor falló la semana pasada."), "El motor va fallar la setmana passada."},
      {U8(u8"Hace dos años se cerró la tienda."), "Fa dos anys es va tancar la botiga."},
      // so does the hour of the day an event happened at
      {"El accidente se produjo sobre las tres de la madrugada.",
       "L'accident es va produir cap a les tres de la matinada."},
      {U8(u8"A las diez de la noche se produjo una explosión."),
       U8(u8"A les deu de la nit es va produir una explosió.")},
      {U8(u8"Hace dos minutos se cerró la conexión."), U8(u8"Fa dos minuts s'ha tancat la connexió.")},  // today
      // a sentence before on the line, in the past, goes on in the past
      {U8(u8"El viaje fue largo. El motor falló en la subida."),
       "El viatge va ser llarg. El motor va fallar en la pujada."},
      {U8(u8"El motor era viejo. Falló en la subida."), "El motor era vell. Ha fallat en la pujada."},  // no story
      {U8(u8"Falló al abrir: open() falló."), "Ha fallat en obrir: open() ha fallat."},  // one message
      {U8(u8"No se pudo leer el fichero. Falló la escritura."),
       U8(u8"No s'ha pogut llegir el fitxer. Ha fallat l'escriptura.")},
      // each message of a list on its own: the one before tells nothing
      {"No se pudo leer el fichero\nNo se pudo escribir el fichero",
       "No s'ha pogut llegir el fitxer\nNo s'ha pogut escriure el fitxer"},
      {U8(u8"No se pudo leer: no se encontró el fichero."), "No s'ha pogut llegir: no s'ha trobat el fitxer."},
      {U8(u8"Llegó tarde y no se pudo entrar."), "no es va poder entrar."},  // a past of a person before
      // nor does a line in small letters: a message of its own too
      {U8(u8"falló al crear el directorio\nno se pudo leer el fichero"),
       "ha fallat en crear el directori\nno s'ha pogut llegir el fitxer"},
      {U8(u8"no se pudo leer el fichero\nfalló la escritura"), "no s'ha pogut llegir el fitxer\nha fallat l'escriptura"},
      // a line that opens with ¡, or with an article written onto its noun, is a message of its own too
      {U8(u8"ayer llegó el paquete\n¡No se especificaron parches!"),
       U8(u8"ahir va arribar el paquet\nNo s'han especificat pedaços!")},
      {U8(u8"el paquete llegó ayer\nla escritura falló"), "el paquet va arribar ahir\nl'escriptura ha fallat"},
      // any verb told with se, not only the commonest
      {U8(u8"No se especificó ninguna orden."), "No s'ha especificat cap ordre."},
      {U8(u8"La conexión se cerró prematuramente"), U8(u8"La connexió s'ha tancat prematurament")},
      {U8(u8"No se definieron paquetes."), "No s'han definit paquets."},  // the participle keeps its form
      {U8(u8"La tienda se cerró ayer."), "La botiga es va tancar ahir."},
      // a person, an animal or a place before se is the subject of a story's
      // pronominal verb, which keeps the simple past; a program's thing is not
      {U8(u8"El niño se perdió en el bosque."), "El nen es va perdre al bosc."},
      {U8(u8"Los niños se perdieron."), "Els nens es van perdre."},
      {U8(u8"Mi perro se perdió en el parque."), "El meu gos es va perdre al parc."},
      {U8(u8"Ella se perdió."), "Ella es va perdre."},
      // a common first name of a person, and what a possessive of the first
      // person opens, the speaker's own; a program's name keeps the perfect
      {U8(u8"Juan se perdió en la ciudad."), "es va perdre a la ciutat."},
      {U8(u8"María se instaló en Madrid."), U8(u8"es va instal·lar a Madrid.")},
      {U8(u8"Nuestro servidor se cerró."), "El nostre servidor es va tancar."},
      {U8(u8"El servidor se cerró."), "El servidor s'ha tancat."},  // no possessive: a message
      {U8(u8"Mi conexión se cerró."), U8(u8"La meva connexió es va tancar.")},
      {U8(u8"Firefox se cerró."), "Firefox s'ha tancat."},
      {U8(u8"Su sesión se cerró."), U8(u8"La seva sessió s'ha tancat.")},
      {U8(u8"Mi hermana se instaló en Madrid."), U8(u8"La meva germana es va instal·lar a Madrid.")},
      {U8(u8"La casa se cerró."), "La casa es va tancar."},
      {U8(u8"La conexión se perdió."), U8(u8"La connexió s'ha perdut.")},
      {U8(u8"El usuario se eliminó."), "L'usuari s'ha eliminat."},
      // the passive's ser before a participle
      {"La imagen GIF fue truncada.", "La imatge GIF ha estat truncada."},
      {U8(u8"el proceso hijo fue interrumpido por la señal %d"),
       U8(u8"el procés fill ha estat interromput pel senyal %d")},
      {"Ayer fue creada la base.", "Ahir va ser creada la base."},
      // an agent named with a capital, a person or an institution: a story's event
      {"La ley fue aprobada por el Parlamento.", "La llei va ser aprovada pel Parlament."},
      {"El libro fue escrito por Cervantes.", "El llibre va ser escrit per Cervantes."},
      // a verb of what befalls people and their world, which no program's
      // message reports
      {"Las bodas fueron celebradas en la iglesia.", U8(u8"Les noces van ser celebrades a l'església.")},
      {"El puente fue construido en el siglo XIX.", U8(u8"El pont va ser construït al segle XIX.")},
      {"Las casas fueron destruidas por el terremoto.", U8(u8"Les cases van ser destruïdes pel terratrèmol.")},
      // an agent after its article, a thing or a person of the world; the
      // agents of a program's messages keep the perfect
      {U8(u8"La señal fue recibida por el satélite."), U8(u8"El senyal va ser rebut pel satèl·lit.")},
      {U8(u8"La patrulla fue avisada por un vecino."), U8(u8"La patrulla va ser avisada per un veí.")},
      {U8(u8"El Valencia fue eliminado por un equipo de segunda división."), U8(u8"El València va ser eliminat per un equip")},
      {U8(u8"La conexión fue rechazada por el servidor."), U8(u8"La connexió ha estat rebutjada pel servidor.")},
      {"El archivo fue modificado por otro proceso.", U8(u8"El fitxer ha estat modificat per un altre procés.")},
      {U8(u8"La operación fue cancelada por error."), U8(u8"L'operació ha estat cancel·lada per error.")},
      {U8(u8"El proceso fue interrumpido por un error interno."),
       U8(u8"El procés ha estat interromput per un error intern.")},
      // a person's or a place's passive, and one a date or a day sets in
      // the past; a person of a program keeps the message's perfect
      {U8(u8"La niña fue hallada en el parque."), "La nena va ser trobada al parc."},
      {"Los edificios fueron divididos en dos.", "Els edificis van ser dividits en dos."},
      {U8(u8"El niño fue visto."), "El nen va ser vist."},
      {"Mi hermano fue detenido.", U8(u8"El meu germà va ser detingut.")},
      {U8(u8"El día 3 de mayo la patrulla fue avisada por un vecino."), "la patrulla va ser avisada per un"},
      {"La denuncia fue presentada el lunes.", U8(u8"La denúncia va ser presentada dilluns.")},
      {"Los datos fueron enviados en mayo.", "Les dades van ser enviades al maig."},
      {U8(u8"La pieza fue restaurada en los años ochenta."), U8(u8"La peça va ser restaurada")},
      {"El coche fue robado.", "El cotxe va ser robat."},
      {"El usuario fue eliminado.", "L'usuari ha estat eliminat."},
      {"No se pudo abrir el archivo del 3 de mayo.", "No s'ha pogut obrir el fitxer del 3 de maig."},
      {U8(u8"La niña ha sido hallada."), "La nena ha estat trobada."},
      // a phrase of time after the participle, whose Catalan noun is of
      // another gender, leaves the participle to the subject; the words of
      // a phrase of time still agree with its noun
      {U8(u8"La carta ha sido enviada esta mañana y llegará."), U8(u8"La carta ha estat enviada aquest matí i")},
      {U8(u8"Su pedido ha sido enviado esta mañana y llegará pronto."),
       U8(u8"La seva comanda ha estat enviada aquest matí i")},
      {U8(u8"Las otras mañanas fueron tranquilas."), "Els altres matins"},
      // the passive's participle of a verb of perceiving takes no hi
      {"El archivo fue visto.", "El fitxer ha estat vist."},
      {"Los archivos han sido vistos.", "Els fitxers han estat vists."},
      {"Fue un error.", "Va ser un error."},  // no participle: no passive
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string out = Translate(c.text, "");
    EXPECT_NE(out.find(c.want), std::string::npos) << out;
  }
}

// A first person plural that is both a present and a simple past
// (encontramos) is the past in a sentence set in the past, the present
// elsewhere, and the next sentence starts afresh.
TEST(ImportedTablesTest, AnAmbiguousFirstPersonPluralFollowsItsSentencesTense) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Fuimos al mercado, pero no encontramos nada.", U8(u8"Vam anar al mercat, però no vam trobar res.")},
      {"Ayer no encontramos nada.", "Ahir no vam trobar res."},
      {"No encontramos nada.", "No trobem res."},
      {"Ayer comimos. Hoy no encontramos nada.", "Avui no trobem res."},
      // ahora in the clause sets it in the present, whatever the past before
      {U8(u8"Nos peleábamos mucho, pero ahora nos llevamos muy bien."),
       U8(u8"Ens barallàvem molt, però ara ens portem molt bé.")},
      // so does an adverb of a habit right before it, where no past time is
      // named
      {U8(u8"Es una receta que me enseñó mi madre y que siempre preparamos en otoño."),
       "i que sempre preparem a la tardor."},
      {U8(u8"Mi madre me la enseñó y normalmente la preparamos los domingos."), "normalment la preparem"},
      {U8(u8"Siempre preparamos la salsa que nos enseñó mi abuela."), "Sempre preparem la salsa"},
      // a set phrase the form opens is in the past as the verb alone is
      {"Ayer echamos de menos a Juan.", "Ahir vam trobar a faltar"},
      {U8(u8"Ayer no le prestamos atención."), "Ahir no li vam parar esment."},
      {"El desayuno era variado, aunque echamos de menos la fruta.", "encara que vam trobar a faltar la fruita."},
      // The rest of the sentence: a past time, a form that is only a past.
      {"Llegamos ayer.", "Vam arribar ahir."},
      {"Cuando llegamos a casa, comimos.", "Quan vam arribar a casa, vam menjar."},
      {"Cuando llegamos, estaba cerrado.", "Quan vam arribar, estava tancat."},
      {"Hablamos de esto y nos fuimos.", "Vam parlar"},
      // Two forms that read both ways tell nothing: the present.
      {"Cuando llegamos a casa, cenamos.", "Quan arribem a casa, sopem."},
      {"Llegamos. Ayer no.", "Arribem."},  // a past time in the next sentence
      // A past day, week or year named with pasado, and anoche before.
      {U8(u8"El sábado pasado salimos temprano."), "Dissabte passat vam sortir d'hora."},
      {U8(u8"Salimos temprano la semana pasada."), "Vam sortir d'hora la setmana passada."},
      {U8(u8"El año pasado viajamos a Roma."), "L'any passat vam viatjar a Roma."},
      // pasado before its noun too
      {"Salimos el pasado fin de semana.", "Vam sortir el passat cap de setmana."},
      {"Los paquetes que recibimos el pasado lunes.", "Els paquets que vam rebre dilluns passat."},
      {"El pasado verano viajamos a Roma.", "El passat estiu vam viatjar a Roma."},
      {"El pasado fin de semana salimos.", "El passat cap de setmana vam sortir."},
      {"Anoche cenamos en casa.", "Anit vam sopar a casa."},
      // A span after hace, or a year after en or año, dates the story too,
      // before the verb or after it.
      {U8(u8"Hace dos años compramos una casa."), "Fa dos anys vam comprar una casa."},
      {U8(u8"En 1998 compramos una casa."), "El 1998 vam comprar una casa."},
      {U8(u8"En el año 2010 compramos una casa."), "L'any 2010 vam comprar una casa."},
      {U8(u8"Compramos una casa en 1998."), "Vam comprar una casa el 1998."},
      {U8(u8"En 2099 viajamos a Marte."), "El 2099 viatgem a Mart."},  // a year to come dates nothing
      {U8(u8"Viajamos a Marte en 2099."), "Viatgem a Mart el 2099."},
      // aquel or aquella before a time looks back as pasado does.
      {"Aquella noche cenamos en casa.", "Aquella nit vam sopar a casa."},
      {U8(u8"Cenamos en casa aquel día."), "Vam sopar a casa aquell dia."},
      {U8(u8"Aquel verano. Viajamos a Roma."), "Vam viatjar a Roma."},  // the sentence before
      // so do aquellos and aquellas before times
      {U8(u8"Aquellas mañanas pescamos poco."), U8(u8"Aquells matins vam pescar poc.")},
      {U8(u8"Cenamos en casa aquellos días."), "Vam sopar a casa aquells dies."},
      {U8(u8"Hemos pasado el día y cenamos aquí."), U8(u8"Hem passat el dia i sopem aquí.")},
      // A past further on in the sentence, or one before the cursor in the
      // source text, sets it in the past; a word that is also a noun (vino)
      // does not.
      {U8(u8"Cuando llegamos, ya se había ido."), "Quan vam arribar, ja se n'havia anat."},
      {"Cuando llegamos, nos dijeron que no.", "Quan vam arribar, ens van dir que no."},
      {"Cuando llegamos, bebemos vino.", "Quan arribem, bevem"},
      // The periphrastic past written for a past that is also a noun sets
      // it in the past.
      {U8(u8"Mi hermano vino a vernos y charlamos un rato."),
       U8(u8"El meu germà va venir a veure'ns i vam xerrar una estona.")},
      {U8(u8"Vino el médico y hablamos."), U8(u8"Va venir el metge i vam parlar.")},
      // After a relative clause whose verb, of the first person, has que for
      // its object, vino is the verb of the noun.
      {U8(u8"El chico que conocí vino ayer."), U8(u8"El noi que vaig conèixer va venir ahir.")},
      // A noun that is an adjective too, after its article, joined to it
      // in Catalan or not.
      {U8(u8"El amigo que conocimos vino ayer."), U8(u8"L'amic que vam conèixer va venir ahir.")},
      {U8(u8"Un vecino que conociste vino."), U8(u8"Un veí que vas conèixer va venir.")},
      // A form of the second person is no verb of the noun.
      {U8(u8"Las tardes que pasábamos juntas en el huerto."), U8(u8"Les tardes que passàvem juntes a l'hort.")},
      {U8(u8"La mujer que vimos bebe vino."), "La dona que vam veure beu vi."},
      // llevamos counts a span of time up to now, a sentence in the past
      // before it or not, said with fer ... que; before anything else it is
      // the past there.
      {U8(u8"Nos dio pena, porque llevamos veinte años comprando allí."), U8(u8"perquè fa vint anys que comprem")},
      {U8(u8"Ayer llegamos tarde. Llevamos dos horas esperando."), "Fa dues hores que esperem."},
      {U8(u8"Llevaba 3 horas leyendo el libro."), "Feia 3 hores que llegia el llibre."},
      {U8(u8"Lleva un mes trabajando aquí."), U8(u8"Fa un mes que treballa aquí.")},
      // the gerund of ser is sent, which sentir spells too
      {U8(u8"Llevo diez años siendo cliente."), U8(u8"Fa deu anys que sóc client.")},
      {U8(u8"Llevaba dos años siendo alcalde."), "Feia dos anys que era alcalde."},
      // a unit alone in the plural counts a span too, and a pronoun joined
      // to the gerund goes before the verb
      {"Llevo media hora esperando.", "Fa mitja hora que espero."},  // half a unit
      {U8(u8"Llevo años esperándote."), U8(u8"Fa anys que t'espero.")},
      {U8(u8"Llevábamos horas buscándola."), U8(u8"Feia hores que la buscàvem.")},
      {U8(u8"Llevamos semanas discutiéndolo."), U8(u8"Fa setmanes que ho discutim.")},
      {"Llevo mucho tiempo esperando.", "Fa molt temps que espero."},  // time itself, counted or not
      {U8(u8"Llevo tiempo queriendo decírtelo."), U8(u8"Fa temps que vull dir-t'ho.")},
      {U8(u8"Llevo un rato buscándote."), "Fa una estona que et busco."},  // a while
      {"Llevo mucho rato esperando.", "Fa molta estona que espero."},
      // a complement the verb's own rule makes a weak pronoun goes after que
      {U8(u8"Llevo dos años trabajando en esto."), "Fa dos anys que hi treballo."},
      {"Llevamos tres horas hablando de eso.", "Fa tres hores que en parlem."},
      // sin and an infinitive: how long something has not happened
      {"Llevamos un mes sin verte.", "Fa un mes que no et veiem."},
      {U8(u8"Llevo dos días sin dormir."), "Fa dos dies que no dormo."},
      {U8(u8"Llevábamos semanas sin vernos."), U8(u8"Feia setmanes que no ens vèiem.")},
      {"Ayer llevamos la comida a casa.", "Ahir vam portar el menjar a casa."},
      // venir before the rare vengar, whose forms meet its own.
      {U8(u8"Vengo mañana."), U8(u8"Vinc demà.")},
      {"Quiero que vengas.", "Vull que vinguis."},
      {"Vengaron su muerte.", "Van venjar la seva mort."},
      // entrar's imperfect before entrabar's present, to hinder
      {"Los ladrones entraban de noche.", "Els lladres entraven de nit."},
      // poder, vender and mentir before podar, vendar and mentar
      {"Lo hago para que podamos salir.", U8(u8"Ho faig perquè puguem sortir.")},
      {"Cuando podamos, iremos.", "Quan puguem, anirem."},
      {"Podemos salir.", "Podem sortir."},  // the verb, not the name, before an infinitive
      {U8(u8"¿Y mañana? Podemos ir."), U8(u8"I demà? Podem anar.")},  // after a question too
      {U8(u8"¿Podemos dejarlo para mañana?"), U8(u8"Podem deixar-ho per a demà?")},  // and after ¿
      {U8(u8"Podaron los árboles."), "Van podar els arbres."},
      {"No vendamos la casa.", "No venguem la casa."},
      {"Vendaron la herida.", "Van embenar la ferida."},
      {"No miento nunca.", "No menteixo mai."},
      {"Cuando llegamos. Ya se fue.", "Quan arribem."},
      {"Estaba cansado cuando llegamos.", "quan vam arribar."},
      // A sentence that opens with an adverb of what came next goes on in
      // the tense of the one before it, on the same line; a perfect is no
      // past here, and a sentence of its own starts afresh.
      {U8(u8"El tren había salido. Mientras tanto, compramos pan y nos sentamos."),
       "Mentrestant, vam comprar pa i ens vam asseure."},
      {U8(u8"El tren salió. Luego compramos pan. Después cenamos."), U8(u8"vam comprar pa. Després vam sopar.")},
      {U8(u8"El tren ha salido. Después compramos pan."), U8(u8"Després comprem pa.")},
      {U8(u8"Después compramos pan."), U8(u8"Després comprem pa.")},
      {U8(u8"El tren salió. Hoy compramos pan."), "Avui comprem pa."},
      {U8(u8"El tren salió.\nDespués compramos pan."), U8(u8"Després comprem pa.")},
      // Any sentence of the same line after one set in the past goes on
      // with its story, unless it names a present time, holds a verb that
      // is only a present, or asks.
      {U8(u8"Se escapó el perro. Lo buscamos por todo el barrio. Pegamos carteles."),
       "El vam buscar per tot el barri. Vam enganxar cartells."},
      {U8(u8"El tren salió. Compramos pan."), "Vam comprar pa."},
      {U8(u8"El tren salió; compramos pan."), "; vam comprar pa."},  // after a semicolon too
      // the points of an ellipsis are one mark, and a short exclamation of
      // no verb is a cry of the story, passed over
      {U8(u8"Se escapó el perro... Lo buscamos por todo el barrio."), "El vam buscar per tot el barri."},
      {U8(u8"Se apagó la luz. ¡Qué susto! Nos miramos."), "Ens vam mirar."},
      {U8(u8"El año pasado visitamos Roma. Este año viajamos a París."), U8(u8"Enguany viatgem a París.")},
      // mañana after an article is the morning, no present time
      {U8(u8"Estábamos cansados. A la mañana siguiente bajamos a desayunar."), U8(u8"Al matí següent vam baixar")},
      {U8(u8"Era de noche. Una mañana salimos a pasear."), U8(u8"Un matí vam sortir")},
      {"Ayer fuimos al cine. Esperamos que os guste.", "Esperem que us agradi."},
      // a present after donde describes the place
      {U8(u8"Ayer subimos a un lago. Cenamos en una casa donde sirven un guiso."),
       "Vam sopar en una casa on serveixen un guisat."},
      {U8(u8"Ayer fuimos al pueblo. Buscamos una casa donde vivan niños."), "Busquem una casa on visquin nens."},
      // and so does the first present after que, of a relative clause
      {U8(u8"Comimos en el puerto. Probamos un pescado que sabe muy bien."), "Vam provar un peix que sap"},
      {U8(u8"Subimos ayer a la torre. Para comer, probamos un plato que te deja lleno."), "vam provar un plat que et"},
      // desde entonces looks back on a past
      {U8(u8"Te escribo desde el pueblo. Llegamos el martes y desde entonces llueve."), "Vam arribar dimarts"},
      {U8(u8"Ayer fuimos al cine. ¿Cenamos?"), "Sopem?"},
      {U8(u8"La fiesta duró mucho. A ver si quedamos pronto."), "A veure si quedem aviat."},  // a hope
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string out = Translate(c.text, "");
    EXPECT_NE(out.find(c.want), std::string::npos) << out;
  }
}

// Set phrases of the imported tables: the multi-word entries of the open
// dictionaries translate as wholes, at the quality level zun runs at by
// default, and the checker corrects the hand-made wrong phrases.
TEST(ImportedTablesTest, SetPhrasesTranslateAsWholesAndWrongOnesAreCorrected) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_frfetes_IdOri.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string args, text;
    std::vector<std::string> words;
  } kCases[] = {
      {"translate es-ca", U8(u8"Sin embargo, la nota a pie de página se lee de vez en cuando."),
       {U8(u8"No obstant això, "), U8(u8"a peu de pàgina"), "de tant en tant."}},
      {"translate es-ca", U8(u8"A PIE DE PÁGINA"), {U8(u8"A PEU DE PÀGINA")}},
      // vete, which the verb tables read as a form of vetar.
      {"translate es-ca", "Vete a jugar.", {U8(u8"Vés a jugar.")}},
      {"translate es-ca", U8(u8"¡Vete de aquí!"), {U8(u8"Vés-te'n d'aquí!")}},
      // media before the noun it halves, a medias.
      {"translate es-ca", "Falta media hora y lo hicimos a medias.", {"Falta mitja hora", "a mitges."}},
      {"translate es-ca", "Media docena.", {"Mitja dotzena."}},
      // estar en la mano of someone, theirs to decide
      {"translate es-ca", U8(u8"Está en su mano decidirlo."), {U8(u8"Està a les seves mans decidir-ho.")}},
      {"translate es-ca", U8(u8"No está en mi mano."), {U8(u8"No està a les meves mans.")}},
      // and before any feminine noun, with no determiner that makes it the
      // average
      {"translate es-ca", "Necesitas media cebolla.", {"Necessites mitja ceba."}},
      // after a feminine noun it is the adjective mitjana, but before a
      // participle
      {"translate es-ca", "La temperatura media es alta.", {U8(u8"La temperatura mitjana és alta.")}},
      {"translate es-ca", "La clase media.", {"La classe mitjana."}},
      {"translate es-ca", U8(u8"Una casa media vacía."), {"Una casa mitja buida."}},
      // so is medio mitjà after a masculine noun, mitjana after one that the
      // Catalan makes feminine, but before an adjective
      {"translate es-ca", "El salario medio es bajo.", {U8(u8"El salari mitjà és baix.")}},
      {"translate es-ca", U8(u8"Una talla de tamaño medio."), {"Una talla de mida mitjana."}},
      {"translate es-ca", "Un plato medio lleno.", {"Un plat mig ple."}},
      // ... and before a noun it halves, after a verb whose Catalan is a
      // feminine noun too
      {"translate es-ca", U8(u8"¿Me pone medio kilo de sardinas?"), {"Em posa mig quilo de sardines?"}},
      {"translate es-ca", "Compra medio kilo.", {"Compra mig quilo."}},
      // izquierda and derecha after a noun agree with it where the Catalan
      // makes it masculine, but for the side itself and after a feminine noun
      {"translate es-ca", "Me duele la rodilla izquierda.", {"Em fa mal el genoll esquerre."}},
      {"translate es-ca", U8(u8"Me duele la muñeca derecha."), {"Em fa mal el canell dret."}},
      {"translate es-ca", "Las rodillas derechas.", {"Els genolls drets."}},
      {"translate es-ca", "Levanta la mano derecha y gira a la izquierda.", {U8(u8"la mà dreta i gira a l'esquerra.")}},
      // so does the side that leaves such a noun out, with its article
      {"translate es-ca", U8(u8"La muñeca izquierda y la derecha."), {"El canell esquerre i el dret."}},
      {"translate es-ca", "La rodilla derecha o la izquierda.", {"El genoll dret o l'esquerre."}},
      {"translate es-ca", "La mano izquierda y la derecha.", {U8(u8"La mà esquerra i la dreta.")}},
      // mediados de is mitjans de, also with the article
      {"translate es-ca", U8(u8"Podría abrirse a mediados de mayo."), {"a mitjans de maig."}},
      {"translate es-ca", "A mediados del siglo XX.", {"A mitjans del segle XX."}},
      // opening a line too, and after hasta and desde before the article
      {"translate es-ca", "Mediados de mayo.", {"Mitjans de maig."}},
      {"translate es-ca", "Hasta mediados del siglo XX.", {"Fins a mitjans del segle XX."}},
      {"translate es-ca", "Desde mediados del siglo XX.", {"Des de mitjans del segle XX."}},
      // the end of a span of time
      {"translate es-ca", "A finales de junio y a fines del verano.", {"A finals de juny i a finals de"}},
      // sueño, the wish to sleep and sleep itself, is son; a dream stays somni
      {"translate es-ca", U8(u8"Tengo mucho sueño."), {"Tinc molta son."}},
      {"translate es-ca", U8(u8"Tenía sueño."), {"Tenia son."}},
      {"translate es-ca", U8(u8"Por falta de sueño."), {"Per falta de son."}},
      {"translate es-ca", U8(u8"Tuve un sueño."), {"un somni."}},
      // the impersonal se of dormir
      {"translate es-ca", U8(u8"Aquí se duerme bien."), {U8(u8"Aquí s'hi dorm bé.")}},
      // abajo and arriba after a verb that shows or places a thing
      {"translate es-ca", U8(u8"Pulse el botón que aparece abajo."), {"que apareix a sota."}},
      {"translate es-ca", "Como se indica arriba.", {U8(u8"s'indica més amunt.")}},
      {"translate es-ca", "Mueve la ventana hacia abajo.", {"cap avall."}},
      // the way towards allá or acá, and reaching a place up or down
      {"translate es-ca", U8(u8"Voy para allá."), {U8(u8"Vaig cap allà.")}},
      {"translate es-ca", U8(u8"Ven para acá."), {U8(u8"Vine cap aquí.")}},
      {"translate es-ca", U8(u8"Mira hacia allá."), {U8(u8"Mira cap allà.")}},
      {"translate es-ca", "Al final llegaron arriba.", {"van arribar a dalt."}},
      {"translate es-ca", "Cuando llegues abajo, llama.", {"Quan arribis a baix,"}},
      // cariño said to someone loved; the fondness felt stays afecte
      {"translate es-ca", U8(u8"Gracias, cariño."), {U8(u8"Gràcies, amor.")}},
      {"translate es-ca", U8(u8"Hola, cariño, ¿vienes?"), {"Hola, amor,"}},
      {"translate es-ca", U8(u8"Cariño, ¿cenamos?"), {"Amor, sopem?"}},
      {"translate es-ca", U8(u8"Te quiero, cariño."), {U8(u8"T'estimo, amor.")}},
      // the command of taking a walk, a turn or a shower, its pronoun written onto it
      {"translate es-ca", U8(u8"Date una vuelta por aquí."), {"Fes un volt per"}},
      {"translate es-ca", "Dese un paseo.", {"Faci un passeig."}},
      {"translate es-ca", "Date una ducha.", {"Dutxa't."}},
      // a walk or a turn one takes oneself, with no reflexive in Catalan
      {"translate es-ca", U8(u8"Mañana me daré una vuelta."), {U8(u8"Demà faré un volt.")}},
      {"translate es-ca", "Daos un paseo.", {"Feu un passeig."}},
      {"translate es-ca", "Me he dado una vuelta.", {"He fet un volt."}},
      {"translate es-ca", "Voy a darme una vuelta.", {U8(u8"Faré un volt.")}},
      {"translate es-ca", "Luego nos vamos a dar un paseo.", {U8(u8"Després farem un passeig.")}},
      // not a bite eaten
      {"translate es-ca", "No ha probado bocado.", {"No ha provat mos."}},
      {"translate es-ca", "Sin probar bocado.", {"Sense provar mos."}},
      // the feminine nouns written with el or un before their stressed a
      {"translate es-ca", "Tengo un hambre terrible.", {"Tinc una fam terrible."}},
      {"translate es-ca", "La lucha contra el hambre.", {"contra la fam."}},
      {"translate es-ca", "Un aula nueva y el hada.", {"Una aula nova i la fada."}},
      {"translate es-ca", U8(u8"Crear un área home en un área de trabajo."),
       {U8(u8"una àrea home en un espai de treball.")}},
      // seguro after an article is the insurance, feminine in Catalan
      {"translate es-ca", U8(u8"El seguro del coche vence mañana."), {U8(u8"L'assegurança del cotxe venç demà.")}},
      {"translate es-ca", "Contrataron un seguro de vida.", {U8(u8"una assegurança de vida.")}},
      {"translate es-ca", "El precio de los seguros sube.", {"El preu de les assegurances puja."}},
      {"translate es-ca", "Estoy seguro del resultado.", {"Estic segur del resultat."}},
      // the computer's terminal is masculine
      {"translate es-ca", "Abra una terminal.", {"Obri un terminal."}},
      {"translate es-ca", "Escriba en la terminal.", {"al terminal."}},
      // and so is the site of the web
      {"translate es-ca", "La fecha figura en la web del ayuntamiento.", {"figura al web de l'ajuntament."}},
      {"translate es-ca", "Consulte nuestra web.", {"Consulti el nostre web."}},
      {"translate es-ca", "Lo vi en una web de recetas.", {"en un web de receptes."}},
      // lo de, the matter of, is allò de
      {"translate es-ca", "Lo del viaje fue un error.", {U8(u8"Allò del viatge va ser un error.")}},
      {"translate es-ca", "Lo de ayer fue raro.", {U8(u8"Allò d'ahir")}},
      {"translate es-ca", U8(u8"No sé nada de lo de los niños."), {U8(u8"d'allò dels nens.")}},
      // a span of time counted from now, and the inside of a thing
      {"translate es-ca", "Dentro de un rato te llamo.", {U8(u8"D'aquí a una estona et truco.")}},
      {"translate es-ca", U8(u8"Volverá dentro de dos semanas."), {U8(u8"d'aquí a dues setmanes.")}},
      {"translate es-ca", "Dentro de un directorio.", {"Dins d'un directori."}},
      // a line opens its message: the elided d' takes the capital there too
      {"translate es-ca", "Valor desconocido: '%c'\nDentro de un rato.", {U8(u8"'%c'\nD'aquí a una estona.")}},
      // idioms of giving way and of lightning
      {"translate es-ca", "Nunca da su brazo a torcer.", {U8(u8"el braç a tòrcer.")}},
      {"translate es-ca", U8(u8"El árbol fue alcanzado por un rayo."), {"tocat per un llamp."}},
      {"translate es-ca", U8(u8"Cayó un rayo. Un rayo de luz."), {"Va caure un llamp. Un raig de llum."}},
      // the lights one switches on and off are lamps, el llum, whatever the
      // run chose for the light itself before
      {"translate es-ca", "Apaga las luces.", {"Apaga els llums."}},
      {"translate es-ca", U8(u8"Encendió la luz de la cocina."), {"Va encendre el llum de la cuina."}},
      {"translate es-ca", U8(u8"Apagué todas las luces."), {"Vaig apagar tots els llums."}},
      {"translate es-ca", "Veo la luz. Apaga la luz.", {"Veig la llum. Apaga el llum."}},
      {"translate es-ca",
       U8(u8"Dejé la luz encendida toda la noche."), {U8(u8"Vaig deixar el llum encès tota la nit.")}},
      // a por: a buscar, with the pronoun joined and the article apart
      {"translate es-ca", U8(u8"Voy a por él."), {"a buscar-lo."}},
      {"translate es-ca", "Baja a por el coche.", {"a buscar el cotxe."}},
      {"translate es-ca", U8(u8"Una media aritmética y la media de edad."),
       {U8(u8"Una mitjana aritmètica i la mitjana d'edat.")}},
      // hayas before a participle is the auxiliary, no noun.
      {"translate es-ca", "Me alegro de que hayas venido.", {"que hagis vingut."}},
      // A comparison with what was expected or foreseen.
      {"translate es-ca", U8(u8"Un archivo más pequeño de lo esperado."), {U8(u8"més petit del que s'esperava.")}},
      {"translate es-ca", U8(u8"Llegó antes de lo previsto."), {"abans del previst."}},
      // At home: a casa, also before a complement.
      {"translate es-ca", "Estoy en casa.", {U8(u8"Sóc a casa.")}},
      {"translate es-ca", "Trabaja en casa de su madre.", {"a casa de"}},
      {"translate es-ca", "La media de edad.", {"La mitjana d'edat."}},
      // de repente, which the open dictionaries lack; cuanto antes mejor,
      // whose mejor the open dictionaries' cuanto antes already says.
      {"translate es-ca", U8(u8"De repente llegó."), {"De sobte va arribar."}},
      {"translate es-ca", "Cuanto antes mejor.", {U8(u8"Com més aviat millor.")}},
      // phrases the open dictionaries read word by word or render wrong:
      // por lo visto, en pie, lo malo es que, nada que ver without con.
      {"translate es-ca", "Por lo visto, no viene.", {"Pel que sembla, no ve."}},
      {"translate es-ca", "La oferta sigue en pie.", {"L'oferta segueix en peu."}},
      {"translate es-ca", U8(u8"Lo malo es que el depósito es pequeño."),
       {U8(u8"El problema és que el dipòsit és petit.")}},
      {"translate es-ca", "No tengo nada que ver.", {"No tinc res a veure."}},
      {"translate es-ca", "No tiene nada que ver con eso.", {U8(u8"No té res a veure amb això.")}},
      {"translate es-ca", "Tiene poco que ver.", {U8(u8"Té poc a veure.")}},
      {"translate es-ca", "No conduzca ni maneje maquinaria.", {U8(u8"No condueixi ni utilitzi maquinària.")}},
      {"translate es-ca", U8(u8"Evite conducir o manejar máquinas."), {U8(u8"utilitzar màquines.")}},
      {"translate es-ca", U8(u8"¿Qué tiene que ver la lluvia con esto?"), {U8(u8"Què té a veure la pluja amb això?")}},
      {"translate es-ca", U8(u8"¿Qué tienes que ver hoy?"), {U8(u8"Què has de veure avui?")}},
      // en cuanto before a conjugated verb, after a weak pronoun too, is tan
      // bon punt; before a noun the open dictionaries' com a stays.
      {"translate es-ca", "En cuanto llegue, te llamo.", {"Tan bon punt arribi, et"}},
      {"translate es-ca", "Se cierra en cuanto se inicie el programa.", {"Es tanca tan bon punt s'inici"}},
      {"translate es-ca", U8(u8"En cuanto lo sepa, te lo diré."), {U8(u8"Tan bon punt ho sàpiga, t'ho")}},
      {"translate es-ca", "En cuanto la vea.", {"Tan bon punt la vegi."}},
      // the pronoun of a verb that takes en with it
      {"translate es-ca", "En cuanto se acuerde, llame.", {"Tan bon punt se'n recordi,"}},
      {"translate es-ca", "En cuanto me vaya.", {"Tan bon punt me'n vagi."}},
      {"translate es-ca", "En cuanto nos vean, saldremos.", {"Tan bon punt ens vegin, sortirem."}},
      {"translate es-ca", "En cuanto les llegue el aviso.", {"Tan bon punt els arribi"}},
      {"translate es-ca", "En cuanto ciudadano, voto.", {U8(u8"Com a ciutadà, voto.")}},
      {"translate es-ca", "En cuanto a la casa, no.", {"Quant a la casa, no."}},
      // ven opening a sentence, the command of venir; ellos ven, of ver.
      {"translate es-ca", "Ven cuanto antes. Ellos ven la casa.",
       {U8(u8"Vine com més aviat millor. Ells veuen la casa.")}},
      {"translate es-ca", U8(u8"Viajó a EE. UU. el año pasado y a EE.UU. hoy."), {"als EUA l'any passat i als EUA avui."}},
      {"translate es-ca", U8(u8"Vive en EE. UU. Es grande."), {U8(u8"Viu als EUA. És gran.")}},
      // Before an s and a consonant the article and de elide.
      {"translate es-ca", "El script de stdin no funciona.", {"L'script d'stdin no funciona."}},
      // A noun that ends the line before qualifies nothing on the next.
      {"translate es-ca", U8(u8"llamada al sistema\nllamada de la función"), {U8(u8"crida al sistema\ncrida de la funció")}},
      // Drag and drop, as Catalan programs write it.
      {"translate es-ca", "Grupo para arrastre y suelte. Arrastrar y soltar archivos.",
       {"Grup per a arrossegar i deixar anar. Arrossegar i deixar anar fitxers."}},
      {"translate es-ca", U8(u8"Llevó a cabo el plan y echo de menos el mar."),
       {"Va dur a terme el pla", "trobo a faltar"}},
      // Idioms a verb rule translates are left to it: tener que ver con,
      // darse cuenta (whose de goes before the conjunction que).
      {"translate es-ca", "Eso no tiene que ver con el precio.", {U8(u8"no té a veure amb")}},
      // que + infinitive after a noun is per, but que closing the comparison preferir opens
      {"translate es-ca", "Prefiero quedarme en casa que salir. Tengo una casa que vender.",
       {"Prefereixo quedar-me a casa que sortir. Tinc una casa per vendre."}},
      {"translate es-ca", "Me di cuenta de que era tarde.", {"Em vaig adonar que"}},
      // en or hi between the reflexive and the auxiliary: the reflexive is there
      {"translate es-ca", "Nos dimos cuenta tarde. Os disteis cuenta.", {"Ens en vam adonar tard. Us en vau adonar."}},
      // The compound tense: the run opens with the pronoun apart, in its letter case
      {"translate es-ca", U8(u8"Nos hemos dado cuenta. Os habéis dado cuenta. Se ha dado cuenta."),
       {"Ens n'hem adonat. Us n'heu adonat. Se n'ha adonat."}},
      {"check --fix", "Ens en vam adonar tard. Us hi vau atrevir.", {"Ens en vam adonar tard. Us hi vau atrevir."}},
      // The imperative with its pronoun, which also reads as datar and desar.
      {"translate es-ca", "Date cuenta de que es tarde.", {U8(u8"Adona't que és tard.")}},
      {"translate es-ca", U8(u8"Además, dese cuenta de que es mejor."), {U8(u8"A més, adoni's que és millor.")}},
      {"translate es-ca", "Date prisa. Dese prisa, por favor. Daos prisa.",
       {"Afanya't. Afanyi's, si us plau. Afanyeu-vos."}},
      {"check --fix", U8(u8"Va nàixer l'any 1.999."), {U8(u8"Va nàixer l'any 1999.")}},
      {"check --fix", "Ho farem en base a l'informe.", {"Ho farem sobre la base de l'informe."}},
      // per que giving a cause, es before a word no weak pronoun goes before.
      {"check --fix", "Ho faig per que vull.", {U8(u8"Ho faig perquè vull.")}},
      {"check --fix", "El nen es a casa. Es un error.", {U8(u8"El nen és a casa. És un error.")}},
      {"check --fix", "Es la veu.", {"Es la veu."}},  // a pronoun group (se la), not the verb
      {"check --fix", U8(u8"Això es normal. Es difícil."), {U8(u8"Això és normal. És difícil.")}},
      // més, sé, té, són where the words around leave only the accented word;
      // the noun mes, the pronoun se, the nouns te and son stay.
      {"check --fix", "Ho farem mes o menys aviat, cada vegada mes.",
       {U8(u8"Ho farem més o menys aviat, cada vegada més.")}},
      {"check --fix", "Ja se que no ho se.", {U8(u8"Ja sé que no ho sé.")}},
      {"check --fix", U8(u8"Ell te un cotxe i la Maria te raó."), {U8(u8"Ell té un cotxe i la Maria té raó.")}},
      {"check --fix", "Ells son molt amics.", {U8(u8"Ells són molt amics.")}},
      {"check --fix", "El mes que ve prenc un te verd, se sap.", {"El mes que ve prenc un te verd, se sap."}},
      {"check --fix", "Tinc son i son pare ho sap.", {"Tinc son i son pare ho sap."}},
      {"check --fix", U8(u8"Es aquí i es culpa teva. Si que ho dic en serio."),
       {U8(u8"És aquí i és culpa teva. Sí que ho dic de debò.")}},
      {"check --fix", U8(u8"Apart de lo que diu, aquesta es la primera vegada."),
       {U8(u8"A part del que diu, aquesta és la primera vegada.")}},
      // The Spanish order of the pronouns after the verb (dámelo).
      {"check --fix", "Dona-me-lo i porta-te-los.", {U8(u8"Dona-me'l i porta-te'ls.")}},
      {"check --fix", U8(u8"A més a més, es va donar compte que fa falta."),
       {U8(u8"A més, es va adonar que fa falta.")}},
      // The neuter lo of Spanish turns, and en casa.
      {"check --fix", "Per lo vist, vine per lo menys un dia a lo llarg del mes.",
       {"Pel que sembla, vine almenys un dia al llarg del mes."}},
      {"check --fix", U8(u8"De lo contrari, és de lo més divertit."),
       {U8(u8"Altrament, és d'allò més divertit.")}},
      {"check --fix", "Estic en casa.", {"Estic a casa."}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string out = RunOn(c.args, c.text);
    EXPECT_TRUE(Holds(out, c.words)) << out;
  }
  EXPECT_TRUE(Holds(RunOn("check", "Ho farem en base a l'informe."),
                    {"1:10: " + U8(u8"Locució incorrecta [en base a] -> sobre la base de")}));
}

// The verbs that carry, wake, receive or treat someone as well as something
// drop the a of a person after them, as the other verbs of a person do;
// suelo is a verb where no article makes it the floor.
TEST(ImportedTablesTest, MoreVerbsOfAPersonDropItsAAndSueloIsSoler) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Llevó al niño al colegio."), U8(u8"Va portar el nen al col·legi.\n")},
      {U8(u8"Despertó a los niños."), "Va despertar els nens.\n"},
      {"Recibimos a los invitados.", "Rebem els convidats.\n"},
      {U8(u8"Llevó la maleta a casa."), "Va portar la maleta a casa.\n"},
      // suelo before its infinitive is soler, after an article the floor
      {"Suelo levantarme temprano.", "Solc aixecar-me d'hora.\n"},
      {U8(u8"No suelo beber café."), U8(u8"No solc beure cafè.\n")},
      {"Limpia el suelo.", U8(u8"Neteja el sòl.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// Words of everyday prose and the places of a way: a boyfriend is xicot and
// the wedding keeps the bride, the a of a person sent or included goes
// before a numeral or an indefinite article as before the definite one, the
// a of whom something is sent to stays, a traffic light and a roundabout are
// places that take a, and the shore of the sea is a la vora.
TEST(ImportedTablesTest, EverydayWordsPersonsSentAndThePlacesOfAWay) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Ayer salió a cenar con su novio."), "Ahir va sortir a sopar amb el seu xicot.\n"},
      {U8(u8"Su novia es médica."), U8(u8"La seva xicota és metgessa.\n")},
      {"Llevaba un vestido de novia.", U8(u8"Portava un vestit de núvia.\n")},
      {U8(u8"El programa incluía a trescientas personas."), U8(u8"El programa incloïa tres-centes persones.\n")},
      {U8(u8"Les pedimos que envíen a un técnico."), U8(u8"Els demanem que enviïn un tècnic.\n")},
      {"Enviaron a tres soldados.", "Van enviar tres soldats.\n"},
      {"La lista incluye a todos los alumnos.", "La llista inclou tots els alumnes.\n"},
      {U8(u8"Envió una carta a su madre."), "Va enviar una carta a la seva mare.\n"},
      {U8(u8"Gire a la izquierda en el segundo semáforo."), U8(u8"Giri a l'esquerra al segon semàfor.\n")},
      {"Gire en la rotonda.", "Giri a la rotonda.\n"},
      {"Pare en el cruce.", "Pari a l'encreuament.\n"},
      {"Conviene evitar acercarse a la orilla del mar.", U8(u8"Convé evitar acostar-se a la vora del mar.\n")},
      {U8(u8"Nos sentamos a la orilla del río."), "Ens asseiem a la vora del riu.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// Words of everyday prose in their Catalan sense, each beside the reading
// it must not take away: pelo is cabell but in its set phrases, vale opening
// a sentence agrees but stays valer elsewhere, the button that switches on
// is d'engegada but the state stays encès, the key Escape is Esc but an
// escape sequence keeps escapament, an attached pronoun of another person
// than the verb's is taken somewhere (portar), a first person in -o opening
// a sentence of running text is the verb but a label keeps the noun, and
// echar, dejar and sacar drop the a of a person.
TEST(ImportedTablesTest, EverydayProseTakesTheWordsSenseAndLabelsKeepTheirs) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Tiene el pelo largo.", U8(u8"Té el cabell llarg.\n")},
      {U8(u8"Se salvó por los pelos."), U8(u8"Es va salvar pels pèls.\n")},
      {U8(u8"Añada salpimienta al gusto."), "Afegeixi sal i pebre al gust.\n"},
      {U8(u8"Cenamos en Nochebuena con la familia."), U8(u8"Sopem la Nit de Nadal amb la família.\n")},
      {U8(u8"La Nochevieja pasada fuimos a la plaza."), U8(u8"La Nit de Cap d'Any passada vam anar a la plaça.\n")},
      // the complement the phrase writes is one noun: the predicate and the article are the head's
      {"La cena de Nochebuena fue larga.", "El sopar de la Nit de Nadal va ser llarg.\n"},
      {"La cena de Nochevieja fue larga.", "El sopar de la Nit de Cap d'Any va ser llarg.\n"},
      {"La cena de Nochevieja fue muy larga.", "El sopar de la Nit de Cap d'Any va ser molt llarg.\n"},
      // and so is an adjective right after it
      {"Una cena de Nochevieja muy larga.", "Un sopar de la Nit de Cap d'Any molt llarg.\n"},
      {"Una cena de Nochevieja larga.", "Un sopar de la Nit de Cap d'Any llarg.\n"},
      {"Las cenas de Nochevieja muy largas.", "Els sopars de la Nit de Cap d'Any molt llargs.\n"},
      // so is one after a complement with de of the head's Spanish gender
      // and number
      {"Una cena de amigos larga.", "Un sopar d'amics llarg.\n"},
      // and so is the predicate after a complement with de elided onto it
      {"La cena de amigos fue larga.", "El sopar d'amics va ser llarg.\n"},
      {U8(u8"¡Feliz Navidad!"), "Bon Nadal!\n"},
      {"En Navidad vamos al pueblo.", "Per Nadal anem al poble.\n"},  // a sentence's capital on the phrase
      {"En Reyes abrimos los regalos.", "Per Reis obrim els regals.\n"},
      {U8(u8"El Día de Reyes comemos roscón."), "El Dia de Reis mengem tortell.\n"},
      {"En Pascua comemos la mona de Pascua.", "Per Pasqua mengem la mona de Pasqua.\n"},
      {U8(u8"Vale, nos vemos mañana."), U8(u8"D'acord, ens veiem demà.\n")},
      {U8(u8"—Vale."), U8(u8"—D'acord.\n")},
      {U8(u8"¿Vale?"), "D'acord?\n"},
      // first in a quotation opened where a sentence opens, or alone in one
      {U8(u8"Dijo: «Vale, nos vemos mañana»."), U8(u8"Va dir: «D'acord, ens veiem demà».\n")},
      {U8(u8"Dijo: «Vale»."), U8(u8"Va dir: «D'acord».\n")},
      {U8(u8"\"Vale\", dijo."), U8(u8"\"D'acord\", va dir.\n")},
      {U8(u8"El libro «Vale» es bueno."), U8(u8"El llibre «Val» és bo.\n")},
      {U8(u8"Esto no vale, repítelo."), U8(u8"Això no val, repeteix-ho.\n")},
      {"Vale la pena.", "Val la pena.\n"},
      {U8(u8"Pulse el botón de encendido."), U8(u8"Premi el botó d'engegada.\n")},
      {"Bloq Num encendido", U8(u8"Bloq Num encès\n")},
      // the key Escape after tecla is Esc; the escape of a sequence stays
      {"Pulse la tecla Escape para salir.", "Premi la tecla Esc per sortir.\n"},
      {U8(u8"Secuencia de escape desconocida."), U8(u8"Seqüència d'escapament desconeguda.\n")},
      {"Mi padre quiere llevarnos al campo.", "El meu pare vol portar-nos al camp.\n"},
      {U8(u8"Llévame a casa."), "Porta'm a casa.\n"},
      {"Quiero llevarme el libro.", "Vull emportar-me el llibre.\n"},
      {U8(u8"Llévate el paraguas."), "Emporta't el paraigua.\n"},
      {"Trabajo en el hospital.", "Treballo a l'hospital.\n"},
      // first in a quotation that opens a sentence as well
      {U8(u8"Contestó: «Canto en un coro»."), U8(u8"Va contestar: «Canto en un cor».\n")},
      {U8(u8"Dijo: «Trabajo como diseñadora»."), U8(u8"Va dir: «Treballo com a dissenyadora».\n")},
      // after y joined to a clause of the first person singular too; a list
      // of nouns keeps the noun
      {"Soy enfermera y trabajo en un centro de salud.", U8(u8"Sóc infermera i treballo en un centre de salut.\n")},
      {"Me levanto a las siete y trabajo hasta las tres.", "M'aixeco a les set i treballo fins a les tres.\n"},
      {"Tengo casa y trabajo.", "Tinc casa i treball.\n"},
      // on a paragraph's long line too, which ends a sentence far on
      {U8(u8"Soy enfermera y trabajo en un centro de salud desde hace seis años. Me encanta mi trabajo, aunque "
          u8"a veces es muy duro, sobre todo cuando hacemos turnos de noche. En mi tiempo libre me gusta correr "
          u8"por el parque y leer novelas policíacas. Vivo con mi pareja y nuestro gato en un piso pequeño del "
          u8"centro. Este verano queremos viajar a Portugal en coche."),
       U8(u8"Sóc infermera i treballo en un centre de salut des de fa sis anys. M'encanta el meu treball, encara "
          u8"que a vegades és molt dur, sobretot quan fem torns de nit. En el meu temps lliure m'agrada córrer pel "
          u8"parc i llegir novel·les policíaques. Visc amb la meva parella i el nostre gat en un pis petit del "
          u8"centre. Aquest estiu volem viatjar a Portugal amb cotxe.\n")},
      {"Trabajo mucho.", "Treballo molt.\n"},
      {"Trabajo desde casa.", "Treballo des de casa.\n"},
      {"Trabajo en Benimaclet.", "Treballo a Benimaclet.\n"},  // a name the dictionary lacks
      // a preposition before an adverb: until when the doing goes
      {"Trabajo hasta tarde.", "Treballo fins tard.\n"},
      {"Hoy trabajo hasta tarde.", "Avui treballo fins tard.\n"},
      {"Descuento hasta hoy.", "Descompte fins avui.\n"},  // a day it holds till: the label's noun
      // a verb that takes an object, none before the preposition: the noun
      {"Descuento en todas las tiendas.", "Descompte a totes les botigues.\n"},
      {"Regalo en la tienda.", "Regal a la botiga.\n"},
      // after el que or quien and más, whose clause ends in its verb: the
      // verb of that subject, and the object a noun that is an adjective too
      // (vaso); after a complement of de the adjective of the noun before it
      {U8(u8"La que más libros lee gana."), U8(u8"La que més llibres llegeix guanya.\n")},
      {U8(u8"Quien más trabaja gana."), U8(u8"Qui més treballa guanya.\n")},
      {U8(u8"Es el que más vasos llena."), U8(u8"És el que més gots omple.\n")},
      {"Tengo una caja de libros llena.", "Tinc una caixa de llibres plena.\n"},
      // a plural after two nouns joined by y qualifies the two
      {U8(u8"Quiero el té y el café calientes."), U8(u8"Vull el te i el cafè calents.\n")},
      // after los and a weekday, what is done every week
      {"Los domingos descanso.", "Els diumenges descanso.\n"},
      {"Los lunes trabajo en casa.", "Els dilluns treballo a casa.\n"},
      // after a weekday that dates the verb, its article taken off
      {U8(u8"No puedo, que el sábado trabajo."), "No puc, que dissabte treballo.\n"},
      // after an adverb of time or manner, or este or esta and a span of
      // time, opening the sentence, and after a clause before the main one
      {U8(u8"Mañana aviso a los vecinos."), U8(u8"Demà aviso els veïns.\n")},
      {"Normalmente desayuno a las ocho.", "Normalment esmorzo a les vuit.\n"},
      {"Esta semana trabajo en casa.", "Aquesta setmana treballo a casa.\n"},
      {"Cada tarde paseo por el parque.", "Cada tarda passejo pel parc.\n"},
      {U8(u8"Cada día trabajo en casa."), "Cada dia treballo a casa.\n"},
      {"Cuando termino el trabajo, paseo.", "Quan acabo el treball, passejo.\n"},
      {"Hoy trabajo.", "Avui treballo.\n"},
      // on a line of no sentence too, as no label opens so
      {"Normalmente desayuno a las ocho", "Normalment esmorzo a les vuit\n"},
      {"Cuando termino el trabajo, paseo", "Quan acabo el treball, passejo\n"},
      {"Actualmente trabajo en curso", "Actualment treball en curs\n"},
      // before the article or the determiner of the verb's object
      {"Generalmente archivo los papeles.", "Generalment arxivo els papers.\n"},
      {U8(u8"Normalmente desayuno un café."), U8(u8"Normalment esmorzo un cafè.\n")},
      {U8(u8"Mañana cambio el aceite del coche."), U8(u8"Demà canvio l'oli del cotxe.\n")},
      // before yo, or before a plural noun that ends the sentence
      {"Pago yo", "Pago jo\n"},
      {"Recibo cartas.", "Rebo cartes.\n"},
      {"Pago pendiente.", "Pagament pendent.\n"},
      {"Esta semana de trabajo.", "Aquesta setmana de treball.\n"},
      {"Descanso.", "Descans.\n"},
      {"Trabajo", "Treball\n"},
      {"Trabajo en equipo", "Treball en equip\n"},
      {"Archivo no encontrado.", "Fitxer no trobat.\n"},
      {U8(u8"Fallo en la asignación de memoria"), U8(u8"Fallada en l'assignació de memòria\n")},
      {U8(u8"Campo fuera de límite."), U8(u8"Camp fora de límit.\n")},
      {U8(u8"Echó a los intrusos."), "Va fer fora els intrusos.\n"},
      {"Echaron al portero.", "Van fer fora el porter.\n"},
      {U8(u8"Echó a perder la comida."), U8(u8"Va fer malbé el menjar.\n")},
      {"Deja al perro en casa.", "Deixa el gos a casa.\n"},
      {"Deja el libro a Juan.", "Deixa el llibre a Juan.\n"},
      {U8(u8"Sacó a los niños del agua."), "Va treure els nens de l'aigua.\n"},
      // the verbs that remember, forget, miss or need someone as well as
      // something take no a before a person either
      {U8(u8"Olvidé a mis amigos."), "Vaig oblidar els meus amics.\n"},
      {"Acabo olvidando a los personajes.", "Acabo oblidant els personatges.\n"},
      {"Recuerdo a los vecinos.", U8(u8"Recordo els veïns.\n")},
      {"Necesito a mi hermano.", U8(u8"Necessito el meu germà.\n")},
      // toma before a comma hands over, tomar nota is prendre nota, quitar
      // la mesa desparar la taula; the noun toma stays presa
      {"Toma, esto es para ti.", U8(u8"Té, això és per a tu.\n")},
      {"Tome nota.", "Prengui nota.\n"},
      {"Quita la mesa.", "Despara la taula.\n"},
      {"La toma de decisiones.", "La presa de decisions.\n"},
      // rabieta is rebequeria; the metro one goes by is metro, the measure
      // metre
      {U8(u8"El niño tiene rabietas."), U8(u8"El nen té rebequeries.\n")},
      // horchatería, a hand-made word of both lists
      {U8(u8"Tomamos una horchata en una horchatería."), "Prenem una orxata en una orxateria.\n"},
      {"Me gustan los garrofones.", "M'agraden els garrofons.\n"},
      {U8(u8"Vamos a la mascletá."), U8(u8"Anem a la mascletà.\n")},
      // feroés, tayiko and amárico, names of languages of our own Spanish
      // list
      {U8(u8"Habla feroés y tayiko; el amárico. Las feroesas."), U8(u8"Parla feroès i tadjik; l'amhàric. Les feroeses.\n")},
      {"Voy en metro.", "Vaig amb metro.\n"},
      {"Mide un metro de largo.", "Mesura un metre de llarg.\n"},
      // de antemano, which the bilingual dictionary lacks, is per endavant
      {U8(u8"¡Gracias de antemano!"), U8(u8"Gràcies per endavant!\n")},
      // uno a uno, one after another, is un per un; uno alone keeps its
      // reading
      {U8(u8"Añade los huevos uno a uno."), "Afegeix els ous un per un.\n"},
      {U8(u8"Revisó las cajas una a una."), "Va revisar les caixes una per una.\n"},
      {U8(u8"Los contó uno por uno."), "Els va comptar un per un.\n"},
      {"Tengo uno.", "En tinc un.\n"},
      // cuanto antes before the verb of its clause is com més aviat alone
      {"Cuanto antes lo hagas, mejor.", U8(u8"Com més aviat ho facis, millor.\n")},
      {"Cuanto antes empecemos, antes acabaremos.", U8(u8"Com més aviat comencem, abans acabarem.\n")},
      {"Hazlo cuanto antes.", U8(u8"Fes-ho com més aviat millor.\n")},
      // and before a comma and mejor, that mejor is its millor, written once
      {"Cuanto antes, mejor.", U8(u8"Com més aviat, millor.\n")},
      {"Ven cuanto antes, por favor.", U8(u8"Vine com més aviat millor, si us plau.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// solo before the mark that ends its clause and after un is the adjective
// sol, before what it limits the adverb només; mayor after a noun of a
// person is the age, gran, but major where it ranks; entraban is entrar's
// imperfect, not entrabar; una mica leaves the adjective after it to the
// subject.
TEST(ImportedTablesTest, SoloMayorEntrabanAndUnPoco) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Prefiero ir solo.", "Prefereixo anar sol.\n"},
      {U8(u8"Me tomo un café solo, sin azúcar."), U8(u8"Prenc un cafè sol, sense sucre.\n")},
      {"Hay un solo problema.", "Hi ha un sol problema.\n"},
      {"Solo quiero dormir.", U8(u8"Només vull dormir.\n")},
      // before a first person that a noun spells too, only heads the verb
      {U8(u8"Solo tomo un café."), U8(u8"Només prenc un cafè.\n")},
      {U8(u8"Y solo cambio el nombre."), U8(u8"I només canvio el nom.\n")},
      {"Mi hermano mayor vive en Barcelona.", U8(u8"El meu germà gran viu a Barcelona.\n")},
      {"Las personas mayores necesitan ayuda.", "Les persones grans necessiten ajuda.\n"},
      {U8(u8"Se sentó una señora mayor."), U8(u8"Es va asseure una senyora gran.\n")},
      {"La mayor parte de la gente.", "La major part de la gent.\n"},
      {"Es mayor de edad.", U8(u8"És major d'edat.\n")},
      {"Los ladrones entraban de noche.", "Els lladres entraven de nit.\n"},
      {"Estoy un poco cansado.", "Estic una mica cansat.\n"},
      {U8(u8"Ella está un poco cansada."), U8(u8"Ella està una mica cansada.\n")},
      // no noun before it: the adjective keeps its own gender, not mica's
      {"Un poco raro.", "Una mica estrany.\n"},
      {"El coche es un poco raro.", U8(u8"El cotxe és una mica estrany.\n")},
      {"La casa es un poco rara.", U8(u8"La casa és una mica estranya.\n")},
      {"Un coche un poco viejo.", "Un cotxe una mica vell.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// hacer falta before que or an infinitive is caldre, before a noun fer
// falta; bastar con is haver-n'hi prou, with de before an infinitive, in
// bastar's tense; mayor before de and a number is major, the age's gran
// elsewhere.
TEST(ImportedTablesTest, WhatMustBeDoneWhatIsEnoughAndTheAgeAtLeast) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Hace falta que vengas.", "Cal que vinguis.\n"},
      {"No hace falta que vengas.", "No cal que vinguis.\n"},
      {U8(u8"Hace falta presentar el carné."), "Cal presentar el carnet.\n"},
      {U8(u8"No hará falta esperar."), U8(u8"No caldrà esperar.\n")},
      {U8(u8"Hizo falta que viniera la policía."), U8(u8"Va caldre que vingués la policia.\n")},
      {"Ha hecho falta que venga.", "Ha calgut que vingui.\n"},
      {"Me hace falta hablar contigo.", "Em cal parlar amb tu.\n"},
      // an infinitive with its pronouns on it
      {U8(u8"Hacía falta decírselo."), "Calia dir-li-ho.\n"},
      {"No hace falta llamarme.", "No cal trucar-me.\n"},
      {U8(u8"Hace falta más tiempo."), U8(u8"Fa falta més temps.\n")},  // a noun
      {"Si hace falta, te llamo.", "Si fa falta, et truco.\n"},
      {U8(u8"Bastará con presentar el carné."), U8(u8"N'hi haurà prou de presentar el carnet.\n")},
      {U8(u8"Basta con pulsar el botón."), U8(u8"N'hi ha prou de prémer el botó.\n")},
      {"Basta con eso.", U8(u8"N'hi ha prou amb això.\n")},
      {U8(u8"Bastaría con un poco de paciencia."), U8(u8"N'hi hauria prou amb una mica de paciència.\n")},
      {U8(u8"Bastará con que lo digas."), U8(u8"N'hi haurà prou que ho diguis.\n")},
      {U8(u8"Las personas mayores de sesenta y cinco años pueden entrar."),
       "Les persones majors de seixanta-cinc anys poden entrar.\n"},
      {U8(u8"Las personas mayores de 65 años pueden entrar."), "Les persones majors de 65 anys poden entrar.\n"},
      {U8(u8"Las mujeres mayores de cuarenta años."), "Les dones majors de quaranta anys.\n"},
      {"Las personas mayores de la residencia.", U8(u8"Les persones grans de la residència.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// di opening a sentence before what is said is the command of decir; the
// past of dar elsewhere and before the nouns of its idioms.
TEST(ImportedTablesTest, DiOpeningASentenceBeforeWhatIsSaidIsTheCommand) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Di la verdad.", "Digues la veritat.\n"},
      {U8(u8"¡Di la verdad!"), "Digues la veritat!\n"},
      {"Di tu nombre.", "Digues el teu nom.\n"},
      {"Di algo.", "Digues alguna cosa.\n"},
      {U8(u8"Di que sí."), U8(u8"Digues que sí.\n")},
      {"Di lo que quieras.", "Digues el que vulguis.\n"},
      {U8(u8"Di, ¿qué quieres?"), U8(u8"Digues, què vols?\n")},
      {U8(u8"Él dijo: di la verdad."), "Ell va dir: digues la veritat.\n"},
      {"Le di el libro.", "Li vaig donar el llibre.\n"},  // not opening: dar
      {"Yo di la orden.", "Jo vaig donar l'ordre.\n"},
      {"Di la vuelta y me fui.", "Vaig donar la volta i me'n vaig anar.\n"},  // an idiom of dar
      {"Di las gracias.", U8(u8"Vaig donar les gràcies.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A copula in the infinitive has no subject in the noun right before it:
// the predicate keeps the gender its own word gives (le da vergüenza ser
// sincero: vergonya is the object of fer), while a subject before the verb
// it depends on is its.
TEST(ImportedTablesTest, AnInfinitiveCopulaTakesNoSubjectFromTheNounBeforeIt) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Hace falta ser valiente.", "Cal ser valent.\n"},
      {"Hace falta ser muy valiente.", "Cal ser molt valent.\n"},
      {"Hace falta estar tranquilo.", "Cal estar tranquil.\n"},
      {U8(u8"Le da vergüenza ser sincero."), "Li fa vergonya ser sincer.\n"},
      {"Da rabia ser tan lento.", U8(u8"Fa ràbia ser tan lent.\n")},
      {"La gente tiene que ser valiente.", "La gent ha de ser valenta.\n"},
      {"La noche fue muy triste.", "La nit va ser molt trista.\n"},
      {"La casa es blanca.", U8(u8"La casa és blanca.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// fuera after que, si, aunque, ojalá or a subject is the subjunctive of ser, of ir
// before a, and stays the adverb elsewhere; a weak pronoun of another
// person than haber's before ido says how things went, one of haber's
// person is the pronoun of going away.
TEST(ImportedTablesTest, FueraOfSerAndIrAndHowThingsWent) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Si fuera necesario, llámame."), "Si fos necessari, truca'm.\n"},
      {U8(u8"No creo que fuera él."), "No crec que fos ell.\n"},
      {U8(u8"Si yo fuera tú, no lo haría."), "Si jo fos tu, no ho faria.\n"},
      {U8(u8"Ojalá fuera verdad."), "Tant de bo fos veritat.\n"},
      {U8(u8"Le pidió que fuera a comprar pan."), U8(u8"Li va demanar que anés a comprar pa.\n")},
      {"Espera fuera.", "Espera fora.\n"},
      {U8(u8"Que fuera de aquí."), U8(u8"Que fora d'aquí.\n")},
      {U8(u8"¿Qué tal te ha ido el examen?"), U8(u8"Com t'ha anat l'examen?\n")},
      {"Me ha ido fatal.", "M'ha anat fatal.\n"},
      {"Me he ido pronto.", "Me n'he anat aviat.\n"},
      {"Se ha ido.", "Se n'ha anat.\n"},
      // after tener que or deber, which are haver de, the pronoun takes en too
      {"Me tengo que ir.", "Me n'he d'anar.\n"},
      {U8(u8"Nos tenemos que ir ya."), "Ens n'hem d'anar ja.\n"},
      {U8(u8"Me tendré que ir pronto."), U8(u8"Me n'hauré d'anar aviat.\n")},
      {"Tengo que ir.", "He d'anar.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
  // The Valencian subjunctive of ser
  EXPECT_EQ(U8(u8"Si fóra necessari, truca'm.\n"),
            Translate(U8(u8"Si fuera necesario, llámame."), "--variety valencian"));
  EXPECT_EQ(U8(u8"Tant de bo fóra veritat.\n"), Translate(U8(u8"Ojalá fuera verdad."), "--variety valencian"));
}

// The third pass puts each noun phrase in the gender and number of its noun
// once the phrase stands in Catalan, and leaves alone the words that only
// look like its adjectives (viu, molt are verb forms or adverbs here).
TEST(ImportedTablesTest, TheThirdPassMakesNounPhrasesAgree) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Mi hermana compra una casa.", "La meva germana compra una casa.\n"},
      {U8(u8"El color de la señal es rojo."), U8(u8"El color del senyal és vermell.\n")},
      // an adjective written with either accent takes the options' one,
      // where the forms of its other gender spell it with é (xinesa: xinés)
      {"Comida china.", U8(u8"Menjar xinès.\n")},
      // so does one in capitals after a noun in small letters: stressed, no
      // name, which it reads as after a preposition
      {"Comida CHINA.", U8(u8"Menjar XINÈS.\n")},
      {"Una costumbre inglesa.", U8(u8"Un costum anglès.\n")},
      {"La costumbre es inglesa.", U8(u8"El costum és anglès.\n")},
      // and one written with è that the agreement puts in the other gender
      // is found as the forms spell it (anglés: anglesa)
      {U8(u8"Un análisis inglés."), U8(u8"Una anàlisi anglesa.\n")},
      {U8(u8"Hizo un análisis francés."), U8(u8"Va fer una anàlisi francesa.\n")},
      // an adjective of both Spanish genders after what a vessel holds is
      // what is held's, past an adverb of degree too
      {"Un plato de sopa caliente.", "Un plat de sopa calenta.\n"},
      {"Un plato de sopa muy caliente.", "Un plat de sopa molt calenta.\n"},
      {"Un vaso de leche caliente.", "Un got de llet calenta.\n"},
      {U8(u8"Mi madre vive aquí."), U8(u8"La meva mare viu aquí.\n")},
      {"Le ayuda mucho.", "L'ajuda molt.\n"},  // ajudar takes the person as its direct object
      // les is only ever the pronoun: no article of the noun the verb spells.
      {"Les falta tiempo.", "Els falta temps.\n"},
      {"Les llama.", "Els crida.\n"},
      {"Les ayuda mucho.", "Els ajuda molt.\n"},
      // A capital letter alone before a noun names a number: no noun of its
      // own whose phrase the words before it join.
      {U8(u8"Muestra las primeras N líneas."), U8(u8"Mostra les primeres N línies.\n")},
      {U8(u8"Las N líneas."), U8(u8"Les N línies.\n")},
      {"Pulse la tecla N para salir.", "Premi la tecla N per sortir.\n"},
      // The predicate of a copular verb takes the gender of the Catalan
      // subject where the Spanish one has the other (senyal, anàlisi, nas),
      // an adjective or a participle, after an adverb, through a compound
      // tense or the periphrastic past; it stays where the two agree and
      // where it agrees with a subject further back.
      {U8(u8"La señal está activada."), U8(u8"El senyal està activat.\n")},
      {U8(u8"La señal es muy clara."), U8(u8"El senyal és molt clar.\n")},
      {U8(u8"Ayer la señal fue activada."), U8(u8"Ahir el senyal va ser activat.\n")},
      {U8(u8"La señal ya fue activada."), U8(u8"El senyal ja ha estat activat.\n")},  // a message's passive
      {U8(u8"Las señales han sido activadas."), U8(u8"Els senyals han estat activats.\n")},
      // past the number that labels the subject, and in a second predicate
      // after i, which takes the first one's inflection
      {U8(u8"Su pedido número 4521 ha sido enviado."), U8(u8"La seva comanda número 4521 ha estat enviada.\n")},
      {U8(u8"El pedido número 12 no está preparado."), U8(u8"La comanda número 12 no està preparada.\n")},
      {U8(u8"Su pedido ya está preparado y será enviado mañana."),
       U8(u8"La seva comanda ja està preparada i serà enviada demà.\n")},
      {U8(u8"Los pedidos están preparados y han sido enviados."),
       U8(u8"Les comandes estan preparades i han estat enviades.\n")},
      {U8(u8"La señal está activada y será enviada."), U8(u8"El senyal està activat i serà enviat.\n")},
      // an adjective of both genders between the subject and the copula
      {U8(u8"La calle principal está cortada."), U8(u8"El carrer principal està tallat.\n")},
      {U8(u8"La calle Mayor estará cortada."), U8(u8"El carrer Major estarà tallat.\n")},
      {U8(u8"La entrada principal estará cerrada."), U8(u8"L'entrada principal estarà tancada.\n")},
      // a participle after i and another takes its inflection
      {"Su pedido ha sido preparado y enviado.", "La seva comanda ha estat preparada i enviada.\n"},
      {U8(u8"El postre está frío y servido."), "Les postres estan fredes i servides.\n"},
      {U8(u8"He preparado y enviado el pedido."), "He preparat i enviat la comanda.\n"},  // no predicate
      {U8(u8"El análisis es correcto."), U8(u8"L'anàlisi és correcta.\n")},
      // the head before de, not the noun of the complement, where the
      // Spanish predicate has the head's number
      {U8(u8"El análisis de los datos es correcto."), U8(u8"L'anàlisi de les dades és correcta.\n")},
      {U8(u8"Los datos del análisis son correctos."), U8(u8"Les dades de l'anàlisi són correctes.\n")},
      // and where the Spanish predicate agrees with both nouns, but the
      // Catalan one before de has another gender or number
      {U8(u8"El postre del día es casero."), U8(u8"Les postres del dia són casolanes.\n")},
      {U8(u8"El postre del menú de hoy es casero."), U8(u8"Les postres del menú d'avui són casolanes.\n")},
      {U8(u8"El análisis del virus es correcto."), U8(u8"L'anàlisi del virus és correcta.\n")},
      {U8(u8"El color del coche es rojo."), U8(u8"El color del cotxe és vermell.\n")},
      {"La costumbre del pueblo es antigua.", U8(u8"El costum del poble és antic.\n")},
      // a Spanish participle the forms lack tells it by its ending, where
      // the Catalan one is also an adjective
      {U8(u8"El análisis de la muestra está terminado."), U8(u8"L'anàlisi de la mostra està acabada.\n")},
      {U8(u8"Las señales de los trenes están apagadas."), U8(u8"Els senyals dels trens estan apagats.\n")},
      {U8(u8"Los análisis no están terminados."), U8(u8"Les anàlisis no estan acabades.\n")},
      {"La nariz es roja.", U8(u8"El nas és vermell.\n")},
      {"Las rosas son rojas.", U8(u8"Les roses són vermelles.\n")},
      // A Spanish adjective of one form for both genders takes the
      // subject's: the first pass wrote it masculine.
      {"La casa es azul.", U8(u8"La casa és blava.\n")},
      {"Las casas son muy azules.", U8(u8"Les cases són molt blaves.\n")},
      {"La pared es verde.", U8(u8"La paret és verda.\n")},
      {"El coche es verde.", U8(u8"El cotxe és verd.\n")},
      // A subject whose lemma is also an adjective of both genders (taronja,
      // the fruit and the colour) has the gender its article tells, and no
      // verb after it (era) is the noun it qualifies.
      {"Las naranjas estaban muy dulces.", "Les taronges estaven molt dolces.\n"},
      {"La naranja era dulce.", U8(u8"La taronja era dolça.\n")},
      {"La naranja era muy dulce.", U8(u8"La taronja era molt dolça.\n")},
      // nor is a verb after a noun-or-adjective the noun it qualifies (the
      // note fa, the era)
      {U8(u8"Son los cuadros que pintó una amiga de los cantantes hace diez años."),
       U8(u8"Són els quadres que va pintar una amiga dels cantants fa deu anys.\n")},
      {"Una familia de comerciantes era la propietaria.", U8(u8"Una família de comerciants era la propietària.\n")},
      {U8(u8"Un grupo de amigos ingleses lleva años aquí."), U8(u8"Un grup d'amics anglesos porta anys aquí.\n")},
      {U8(u8"El teclado en pantalla está activado."), U8(u8"El teclat en pantalla està activat.\n")},
      {U8(u8"La especificación de señal no es válida."), U8(u8"L'especificació de senyal no és vàlida.\n")},
      // The last word of the text gets its agreement too.
      {"Mi madre", "La meva mare\n"},
      {"Los datos", "Les dades\n"},
      // An adjective keeps its feminine (nova, not the walnut's nou).
      {"Mi hermana compra una casa nueva.", "La meva germana compra una casa nova.\n"},
      {"Hemos recibido su carta.", "Hem rebut la seva carta.\n"},
      {"Tengo dos cartas.", "Tinc dues cartes.\n"},
      // clau is a noun of both genders (the nail, the key): the phrase keeps
      // the gender the Spanish gave it.
      {U8(u8"Esta clave está obsoleta."), U8(u8"Aquesta clau està obsoleta.\n")},
      // A noun after an elided de is no adjective of the noun before it.
      {"La interfaz de usuario.", U8(u8"La interfície d'usuari.\n")},
      // An adjective after a de-complement goes with the noun the Spanish
      // made it agree with.
      {U8(u8"Un conjunto de datos vacío."), "Un conjunt de dades buit.\n"},
      {"Un enlace del icono remoto.", U8(u8"Un enllaç de la icona remota.\n")},
      // The article elided before the Spanish masculine is written out
      // before the feminine that takes none (la icona, not l'icona).
      {"El icono secundario", U8(u8"La icona secundària\n")},
      {"Nombre del icono para el icono secundario.", U8(u8"Nom de la icona per a la icona secundària.\n")},
      // A verb form spelled like a noun (pot, the jar) is no head.
      {"La puerta abierta puede cerrarse.", "La porta oberta pot tancar-se.\n"},
      // A noun after no determiner is the head the adjective agrees with
      // (anàlisi is feminine in Catalan).
      {U8(u8"Se guarda en análisis crudo."), U8(u8"Es desa en anàlisi crua.\n")},
      // A Spanish noun of one form for both numbers tells no number that
      // could set a plural adjective apart from it.
      {U8(u8"Los análisis clínicos."), U8(u8"Les anàlisis clíniques.\n")},
      {U8(u8"Unos análisis clínicos completos."), U8(u8"Unes anàlisis clíniques completes.\n")},
      {U8(u8"Los análisis de sangre son caros."), U8(u8"Les anàlisis de sang són cares.\n")},
      // A verb form before the noun spelled like an adjective (tens): the verb.
      {"Tienes cambios nuevos.", "Tens canvis nous.\n"},
      // The Spanish article ahead is not taken as the adjective las.
      {"Activa todas las opciones.", "Activa totes les opcions.\n"},
      // Spanish and Catalan nouns agree in number: an adjective of another
      // number than the noun next to it belongs to another one.
      {U8(u8"Los nombres y apellido completos."), U8(u8"Els noms i cognom complets.\n")},
      {U8(u8"Las páginas del libro escritas a mano."), U8(u8"Les pàgines del llibre escrites a mà.\n")},
      // A participle or an adjective after an adverb (mal, no, ya)
      // qualifies the noun before it, unless its Spanish number or gender is
      // another noun's.
      {"Se recibieron datos mal formados.", "S'han rebut dades mal formades.\n"},
      {"Se han dejado datos no convertidos.", "S'han deixat dades no convertides.\n"},
      {U8(u8"Datos no válidos."), U8(u8"Dades no vàlides.\n")},
      {"Datos ya convertidos.", "Dades ja convertides.\n"},
      {U8(u8"Ruta no válida"), U8(u8"Camí no vàlid\n")},
      {U8(u8"Tamaño de página no válido"), U8(u8"Mida de pàgina no vàlida\n")},
      {U8(u8"Se encontró un número de sección no válido."), U8(u8"S'ha trobat un número de secció no vàlid.\n")},
      {"Suma de control no soportada", "Suma de control no admesa\n"},
      {U8(u8"La restauración en paralelo no está soportada."), U8(u8"La restauració en paral·lel no està admesa.\n")},
      // seus, the possessive, is also the plural of the noun seu
      {"Guarde sus datos.", "Desi les seves dades.\n"},
      {"Guarde sus primeros datos.", "Desi les seves primeres dades.\n"},  // an adjective between
      {U8(u8"Sus primeros análisis fueron buenos."), U8(u8"Les seves primeres anàlisis van ser bones.\n")},
      {U8(u8"Su nuevo análisis."), U8(u8"La seva nova anàlisi.\n")},  // nou, the adjective there
      {U8(u8"Mi nuevo tamaño."), "La meva nova mida.\n"},
      // seu translating sede is that noun, which the adjective after it
      // qualifies: no possessive of a noun central
      {"La sede central.", "La seu central.\n"},
      {"La sede municipal.", "La seu municipal.\n"},
      {U8(u8"Una copia de sus datos."), U8(u8"Una còpia de les seves dades.\n")},
      {"Revise sus coches.", "Revisi els seus cotxes.\n"},
      {"Datos bien formados.", "Dades ben formades.\n"},
      {"El paquete de datos mal formado.", "El paquet de dades mal format.\n"},
      {U8(u8"Reubicación %s no admitida."), U8(u8"Reubicació %s no admesa.\n")},
      // A Spanish participle the first pass took for the noun it also
      // spells (el herido) is the participle of the noun before it, in the
      // Catalan noun's gender; a noun of one gender stays a noun of its own.
      {"Un zorro herido.", "Una guineu ferida.\n"},
      {"Los zorros heridos.", "Les guineus ferides.\n"},
      {"Un soldado herido.", "Un soldat ferit.\n"},
      {"La nariz herida.", "El nas ferit.\n"},  // no wound: herida has the gender of nariz
      {"Ciudad Estado del Vaticano", U8(u8"Ciutat Estat del Vaticà\n")},
      // Two adjectives joined by i or o both take the Catalan noun's
      // inflection, the second also where its word is a verb form or a noun
      // too (precisa, barat); an adjective of both Spanish genders takes the
      // first one's; a noun after i keeps its own.
      {U8(u8"Es una señal clara y precisa."), U8(u8"És un senyal clar i precís.\n")},
      {U8(u8"La señal clara o precisa de la calle."), U8(u8"El senyal clar o precís del carrer.\n")},
      {"Busco algo sencillo y barato.", "Busco alguna cosa senzilla i barata.\n"},
      // after a comma, or no and an adverb of degree, the second adjective
      // of the list agrees too
      {"Quiero algo sencillo, no muy caro.", "Vull alguna cosa senzilla, no gaire cara.\n"},
      {U8(u8"Busco algo bonito, barato y cómodo."), U8(u8"Busco alguna cosa bonica, barata i còmoda.\n")},
      {"Pide algo sencillo y no barato.", "Demana alguna cosa senzilla i no barata.\n"},
      {"Es alta y fuerte.", U8(u8"És alta i forta.\n")},
      // after a first one of both genders right after a copula, the second
      // takes the gender of the noun before the copula
      {"La tela es suave y fuerte; la voz es suave y muy fuerte.",
       U8(u8"La tela és suau i forta; la veu és suau i molt forta.\n")},
      // so right after the noun, in the gender its article tells where the
      // noun has both
      {"Conoce a una chica alegre y fuerte.", "Coneix una noia alegre i forta.\n"},
      {"Es una atleta joven y valiente.", U8(u8"És una atleta jove i valenta.\n")},
      {U8(u8"Las periodistas jóvenes y fuertes."), "Les periodistes joves i fortes.\n"},
      // an adverb of degree before the article of a phrase is the verb's
      {U8(u8"Me gusta mucho mi nuevo trabajo, de verdad."), U8(u8"M'agrada molt la meva nova feina, de debò.\n")},
      {"Una mujer alta y joven.", "Una dona alta i jove.\n"},
      {U8(u8"Las señales claras y precisas."), "Els senyals clars i precisos.\n"},
      {"La leche fresca y nata.", "La llet fresca i nata.\n"},
      // an infinitive that spells an adjective too (fer) is the verb: a
      // quantifier after i keeps its own inflection
      {"Es para hacer y varias cosas.", U8(u8"És per fer i diverses coses.\n")},
      {U8(u8"Pan recién hecho y varios tipos de queso."), "Pa acabat de fer i diversos tipus de formatge.\n"},
      {U8(u8"Una señal dura y clara."), "Un senyal dur i clar.\n"},
      // an adjective that only stands before its noun opens a phrase of
      // its own after i
      {"Un saludo y buen viaje.", U8(u8"Una salutació i bon viatge.\n")},
      {"Un saludo y buen fin de semana.", U8(u8"Una salutació i bon cap de setmana.\n")},
      // a verb the Catalan noun spells too (parla) takes no adjective
      // after it: the word is its adverb
      {"Ella habla alto.", "Ella parla alt.\n"},
      {"Habla alto y fuerte.", "Parla alt i fort.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A numeral takes the gender of what it counts, the Catalan noun's where the
// two languages differ, and a noun after a figure agrees with its words as
// any noun does.
TEST(ImportedTablesTest, NumeralsAndTheNounsTheyCountAgree) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      // The hours are feminine: les dues, de nou a dues; the minutes after
      // them are not (les dotze i dos).
      {"Son las dos de la tarde.", U8(u8"Són les dues de la tarda.\n")},
      {"Son las dos y diez.", U8(u8"Són les dues i deu.\n")},
      {"Desde las nueve hasta las dos.", "Des de les nou fins a les dues.\n"},
      {"De nueve a dos.", "De nou a dues.\n"},
      {"Abrimos de una a dos.", "Obrim d'una a dues.\n"},  // de una is one word, d'una
      // An hour of a part of the day named after it, in a range or alone.
      {"De ocho de la tarde a dos de la madrugada.", "De vuit de la tarda a dues de la matinada.\n"},
      {"De dos a tres de la tarde.", "De dues a tres de la tarda.\n"},
      {"Hasta las doce y dos.", "Fins a les dotze i dos.\n"},
      {U8(u8"Las dos son válidas."), U8(u8"Les dues són vàlides.\n")},
      {"Las otras dos.", "Les altres dues.\n"},
      // A count of two numerals, or taken from a whole, has the gender of
      // the noun after them.
      {"Pulse dos o tres veces.", "Premi dues o tres vegades.\n"},
      {U8(u8"Entre dos y cinco líneas."), U8(u8"Entre dues i cinc línies.\n")},
      {"De dos a tres horas.", "De dues a tres hores.\n"},
      {"Dos de las opciones.", "Dues de les opcions.\n"},
      {"Dos de ellas.", "Dues d'elles.\n"},
      {"Requiere dos o tres argumentos.", "Requereix dos o tres arguments.\n"},
      {"Elija dos.", U8(u8"Triï'n dos.\n")},
      // An article or a demonstrative after the numeral opens a phrase of its
      // own, or is a pronoun: no noun of the numeral's.
      {"Los dos la vieron.", "Els dos la van veure.\n"},
      {U8(u8"Compré dos la semana pasada."), "Vaig comprar dos la setmana passada.\n"},
      {U8(u8"Tenía tres cajas y vendí dos la semana pasada."),
       "Tenia tres caixes i vaig vendre dues la setmana passada.\n"},
      {"Quiero dos esta tarde.", "En vull dos aquesta tarda.\n"},
      {"Las dos la vieron.", "Les dues la van veure.\n"},
      {"Hay dos mil personas.", "Hi ha dues mil persones.\n"},  // mil, a numeral, is no such opener
      // A numeral of several parts: its hundreds and its last unit.
      {"Hay doscientas personas.", "Hi ha dues-centes persones.\n"},
      {U8(u8"Hay quinientas páginas."), U8(u8"Hi ha cinc-centes pàgines.\n")},
      {U8(u8"Hay veintidós páginas."), U8(u8"Hi ha vint-i-dues pàgines.\n")},
      {"Hay doscientos libros.", "Hi ha dos-cents llibres.\n"},
      // The tens with dos are one numeral, as with any other unit.
      {U8(u8"Hay treinta y dos páginas."), U8(u8"Hi ha trenta-dues pàgines.\n")},
      {U8(u8"Tiene noventa y dos años."), U8(u8"Té noranta-dos anys.\n")},
      {U8(u8"Tiene cuarenta y cinco años."), U8(u8"Té quaranta-cinc anys.\n")},
      // senyal is masculine, nas too: after a figure as after an article.
      {U8(u8"Se ha encontrado 1 señal definida."), U8(u8"S'ha trobat 1 senyal definit.\n")},
      {U8(u8"Hay 2 señales definidas."), U8(u8"Hi ha 2 senyals definits.\n")},
      {"Hay 3 narices rotas.", "Hi ha 3 nassos trencats.\n"},
      {U8(u8"Una señal definida."), "Un senyal definit.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// A form read as the wrong lemma or part of speech, or written without the
// gender and number its reading gives: the order of the source entries, the
// doubtful-word rows and the forms of a plural.
TEST(ImportedTablesTest, AFormTakesTheReadingAndTheInflectionItsSentenceGives) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_padubt_PaClau.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Las rosas.", "Les roses.\n"},                          // not the invariable colour rosa
      {U8(u8"Era pequeño."), "Era petit.\n"},                   // era of ser, not the noun era
      {"Llamadas.", "Crides.\n"},                              // the noun, not the participle
      {"Hay que tomar medidas.", "Cal prendre mesures.\n"},
      {"Opciones cortas.", "Opcions curtes.\n"},               // the adjective, not the noun corta
      {"La vida corta.", "La vida curta.\n"},
      {"Ella corta el pan.", "Ella talla el pa.\n"},          // the verb after its subject
      // An adjective-or-verb form before an article: the verb and its object.
      {"Un script que coja el archivo.", "Un script que agafi el fitxer.\n"},
      {"Coja el archivo.", "Agafi el fitxer.\n"},
      {"Una mesa coja.", "Una taula coixa.\n"},
      // An adjective-or-verb form after a word that opens a clause: the
      // clause's verb, but where que compares.
      {U8(u8"La recomendaría a cualquiera que viva solo."), "La recomanaria a qualsevol que visqui sol.\n"},
      {"Para que vivas feliz.", U8(u8"Perquè visquis feliç.\n")},
      {"La rueda que rota.", "La roda que gira.\n"},
      {U8(u8"Es más larga que corta."), U8(u8"És més llarga que curta.\n")},
      {U8(u8"Prefiero la sopa caliente que fría."), "Prefereixo la sopa calenta que freda.\n"},
      // The exclamative que opening its sentence, and a copula after the
      // word, keep the adjective.
      {U8(u8"¡Que alegre!"), "Que alegre!\n"},
      {U8(u8"Dijo que alegre estaba."), "Va dir que alegre estava.\n"},
      // A command opening a sentence before a noun alone, or after a
      // quantity: its object without an article; before no noun the
      // adjective, and a noun that is a verb form too before a bare noun
      // heads a label.
      {U8(u8"Caliente abundante aceite en una sartén."), U8(u8"Escalfi abundant oli en una paella.\n")},
      {U8(u8"Caliente agua en una olla."), "Escalfi aigua en una olla.\n"},
      {U8(u8"Caliente y frío."), "Calent i fred.\n"},
      {"Nombre base del tema.", "Nom base del tema.\n"},
      // A feminine participle after a noun: its adjective; elsewhere the noun.
      {U8(u8"Una función llamada main."), U8(u8"Una funció anomenada main.\n")},
      {"La llamada al sistema.", "La crida al sistema.\n"},
      {"Realizar una llamada.", "Realitzar una crida.\n"},
      {"La referencia cruzada.", U8(u8"La referència creuada.\n")},
      // A word the dictionary lacks, a prefix and a doubtful word: chosen as
      // the doubtful word is.
      {"Los ficheros preprocesados.", "Els fitxers preprocessats.\n"},
      // A number of two or more: the plural of a noun of one form, and the
      // article before the number keeps its own.
      {U8(u8"Dos paréntesis."), U8(u8"Dos parèntesis.\n")},
      {U8(u8"Tres análisis."), U8(u8"Tres anàlisis.\n")},
      {"Las dos crisis.", "Les dues crisis.\n"},
      {U8(u8"Será encontrada."), U8(u8"Serà trobada.\n")},       // the participle, not oposada
      {"Archivo no encontrado.", "Fitxer no trobat.\n"},
      {U8(u8"El programa inserta una línea."), U8(u8"El programa insereix una línia.\n")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// What `zun ARGS --data` the imported tables prints; "" when zun failed.
std::string Reference(const std::string& args) { return RunOn(args, ""); }

TEST(ImportedTablesTest, ConjugationsAndDictionaryEntries) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "dicbilcv_LemaOrdLema.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string args;
    std::vector<std::string> words;
  } kCases[] = {
      {"conjugate servir", {"  Present             serveixo, ", "he servit, has servit", "vaig servir"}},
      {"conjugate servir --variety valencian", {"  Present             servisc, "}},
      {"conjugate vore --variety valencian",
       {U8(u8"  Futur               voré, voràs, vorà, "), "  Condicional         voria, vories, "}},
      // The short inchoative form after a vowel of the stem takes the
      // diaeresis, but after the silent u of qu.
      {"conjugate construir --variety valencian",
       {U8(u8"construïxes (o construeixes), construïx (o construeix), construïm, construïu, construïxen")}},
      {"conjugate distribuir --inchoative ix", {U8(u8"distribuïx (o distribueix)")}},
      {"conjugate delinquir --variety valencian", {"delinquixes (o delinqueixes), delinquix"}},
      // The Valencian default is the subjunctive in -ara, simple and compound.
      {"conjugate cantar --variety valencian",
       {"  Imperfet            cantara, cantares, cantara, ", "haguera cantat, hagueres cantat"}},
      // A verb written both ways by its accent, by its Valencian spelling
      // too, where only the generators write the verb.
      {U8(u8"conjugate paréixer --variety valencian"),
       {"  Present             parec, pareixes, pareix, ", "  Present             parega, paregues, "}},
      // The Valencian subjunctive in -és: cantesses, cantéssem (not the
      // central cantessis, cantéssim), simple and compound.
      {"conjugate cantar --variety valencian --subjunctive es",
       {U8(u8"  Imperfet            cantés, cantesses, cantés, cantéssem, cantésseu, cantessen\n"),
        U8(u8"hagués cantat, haguesses cantat")}},
      {"conjugate cantar --subjunctive es", {U8(u8"  Imperfet            cantés, cantessis, cantés, cantéssim, ")}},
      {"conjugate tener --lang es", {"tengo, tienes, tiene", "he tenido", "tuviera"}},
      // A hand-made verb, which only the Catalan lemmas hold.
      {U8(u8"conjugate aplaçar"), {U8(u8"  Present             aplaço, aplaces, aplaça, "), U8(u8"he aplaçat")}},
      {"conjugate --list", {"\nservir\n", U8(u8"\naplaçar\n")}},
      {"dict --bilingual es-ca casa", {"casa  s f\n  casa  s f\n"}},
      {"dict --bilingual ca-es servir", {"servir  v\n  servir  v\n"}},
      {"dict casa", {"casa  s f\n  casa (f sg), cases (f pl)\n", "No definition"}},
      {"dict mesa --lang es", {"mesa  s f\n  mesa (f sg), mesas (f pl)\n"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const std::string out = Reference(c.args);
    EXPECT_TRUE(Holds(out, c.words)) << out;
  }
}

// Set phrases of program messages and manuals on the imported tables.
TEST(ImportedTablesTest, SetPhrasesOfProgramMessages) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Modo de empleo: %s [OPCIÓN]..."), U8(u8"Mode d'ús: %s [OPCIÓ]...\n")},
      {U8(u8"MODO DE EMPLEO"), U8(u8"MODE D'ÚS\n")},
      {U8(u8"Un directorio (p. ej., /usr)."), U8(u8"Un directori (p. ex., /usr).\n")},
      {"Falla debido a un error.", U8(u8"Falla a causa d'un error.\n")},
      {"Falla debido al error.", U8(u8"Falla a causa de l'error.\n")},
      {"Falla debido a que no hay memoria.", U8(u8"Falla pel fet que no hi ha memòria.\n")},
      // A date format's weekday placeholder before an article.
      {"%a el nombre", "%a el nom\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, ""));
  }
}

// The first group of word rules (en, para, hacia, u, lo, the
// demonstratives) on the imported tables.
TEST(ImportedTablesTest, PrepositionAndPronounRules) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, options, want;
  } kCases[] = {
      // "a" before a noun of place.
      {U8(u8"Quedamos en la estación a las diez."), "--level convergent", U8(u8"Quedem a l'estació a les deu.")},
      {U8(u8"Quedamos en la estación a las diez."), "", U8(u8"Quedem a l'estació a les deu.")},
      {"Vivo en la ciudad.", "", "Visc a la ciutat."},
      {"Jugamos en el parque.", "", "Juguem al parc."},
      {U8(u8"Circulaba en la autopista."), "", "Circulava a l'autopista."},  // the roads one drives on
      {"Hace viento en el estrecho.", "", "Fa vent a l'estret."},  // a place of the sea, the adjective too
      // after todo and its article too; not after a verb that governs en,
      // nor before a noun of no place
      {"Llueve en toda la ciudad.", "", "Plou a tota la ciutat."},
      {U8(u8"Se prohíbe fumar en todo el recinto."), "", "Es prohibeix fumar a tot el recinte."},
      {"Pienso en toda la casa.", "", "Penso en tota la casa."},
      {"En todos los casos.", "", "En tots els casos."},
      // and after casi before todo
      {U8(u8"Mañana lloverá en casi todo el país."), "", U8(u8"Demà plourà a gairebé tot el país.")},
      {"Es famoso en casi todo el mundo.", "", U8(u8"És famós a gairebé tot el món.")},
      // the places a tourist walk ends at or a guide describes
      {"El paseo termina en el mirador.", "", "El passeig acaba al mirador."},
      {"Vivieron en el monasterio.", "", "Van viure al monestir."},
      {"Paseamos en el claustro.", "", "Passegem al claustre."},
      // where one sees, hears or reads the news
      {U8(u8"Salió en la televisión."), "", U8(u8"Va sortir a la televisió.")},
      {U8(u8"Habló en la radio."), "", U8(u8"Va parlar a la ràdio.")},
      {U8(u8"Salió en el periódico."), "", U8(u8"Va sortir al periòdic.")},
      {U8(u8"Pensé en la solución."), "", U8(u8"Vaig pensar en la solució.")},
      {U8(u8"Estudia en la universidad."), "--level convergent", U8(u8"Estudia a la universitat.")},
      {"Vive en su casa.", "--level convergent --variety valencian", "Viu a casa seua."},  // a home
      {"La casa en la que vivo.", "", U8(u8"La casa en què visc.")},
      // and after the comma of a clause that adds to the noun
      {U8(u8"Una etapa, en la que ganó."), "", U8(u8"Una etapa, en què va guanyar.")},
      {"El partido, en el que hubo goles.", "", U8(u8"El partit, en què hi va haver gols.")},
      // after a person, before a comma too, the relative is qui
      {"Es la chica en la que pienso.", "", U8(u8"És la noia en qui penso.")},
      {U8(u8"Es mi hermano, en el que confío."), "", U8(u8"És el meu germà, en qui confio.")},
      // The "a" of a person after a verb of a personal object goes: a name
      // whose small letters spell a noun too (María, maría) is a name; the
      // "a" before a thing, or before que, stays.
      {U8(u8"Veo a María."), "", U8(u8"Veig María.")},
      {"Veo a Marta.", "", "Veig Marta."},
      {"Escuchamos a los profesores.", "", "Escoltem els professors."},
      {"Espero a mi hermano.", "", U8(u8"Espero el meu germà.")},
      // and so with an adjective before the noun that is a noun too
      {"He visto a mi antiguo maestro.", "", "He vist el meu antic mestre."},
      {"He visto a mi viejo amigo.", "", "He vist el meu vell amic."},
      {"He visto al antiguo maestro.", "", "He vist l'antic mestre."},
      // after de elided onto the infinitive of the verb, and before a body
      // of people; trucar keeps its a
      {U8(u8"Los vecinos deberán avisar a la policía local."), "",
       U8(u8"Els veïns hauran d'avisar la policia local.")},
      {U8(u8"Trató de ayudar a su madre."), "", "Va tractar d'ajudar la seva mare."},
      {U8(u8"Deberán llamar a la policía."), "", "Hauran de trucar a la policia."},
      {U8(u8"El entrenador animó al equipo."), "", "L'entrenador va animar l'equip."},
      {U8(u8"Saludó a la familia."), "", U8(u8"Va saludar la família.")},
      {U8(u8"Evacuaron a la población."), "", U8(u8"Van evacuar la població.")},
      {U8(u8"Convocaron a la prensa."), "", "Van convocar la premsa."},
      {U8(u8"Reunió al vecindario."), "", U8(u8"Va reunir el veïnat.")},
      // dejar sin and a noun before the object
      {U8(u8"La crisis dejó sin trabajo a miles de personas."), "",
       "La crisi va deixar sense feina milers de persones."},
      {U8(u8"Dejaron sin agua a todo el barrio."), "", "Van deixar sense aigua tot el barri."},
      {U8(u8"El equipo ganó al colista."), "", "L'equip va guanyar el cuer."},
      // one taken to the doctor, as to a place, after a pronoun of the first
      // or second person, keeps it
      {U8(u8"Si te duele, te llevo al médico."), "", "Si et fa mal, et porto al metge."},
      {U8(u8"Nos acompañó al dentista."), "", "Ens va acompanyar al dentista."},
      {U8(u8"Mañana te acompaño al médico."), "", U8(u8"Demà t'acompanyo al metge.")},  // elided onto the verb
      // and before a person whose Catalan word names a thing too (cap)
      {U8(u8"Avisó a su jefe."), "", "Va avisar el seu cap."},
      {"Conoce a los jefes.", "", "Coneix els caps."},
      {U8(u8"Deberá avisar a su responsable."), "", U8(u8"Haurà d'avisar el seu responsable.")},
      // past a phrase of the means between the verb and the person; a
      // pronoun on the verb, or a verb of a dative, keeps it
      {U8(u8"Avisó por la radio a sus compañeros."), "", U8(u8"Va avisar per la ràdio els seus companys.")},
      {U8(u8"Ayudó con los deberes a su hijo."), "", "Va ajudar amb els deures el seu fill."},
      {U8(u8"Los avisó por la radio a todos."), "", U8(u8"Els va avisar per la ràdio a tots.")},
      {U8(u8"Escribió por correo a su madre."), "", "Va escriure per correu a la seva mare."},
      {"La falta de ayuda a los pobres.", "", "La falta d'ajuda als pobres."},
      // nor does the person the impersonal es recorda or es prega tells
      // what que says
      {"Se recuerda a los usuarios que deben pagar.", "", "Es recorda als usuaris que han de pagar."},
      {"Se ruega al cliente que espere.", "", "Es prega al client que esperi."},
      // the person a verb of perception sees or hears doing something
      {"Vio pasar a la gente.", "", "Va veure passar la gent."},
      {U8(u8"Oí llegar a los niños."), "", "Vaig sentir arribar els nens."},
      {"Vi salir a mi hermano.", "", U8(u8"Vaig veure sortir el meu germà.")},
      {"Quiere pasar a la cocina.", "", "Vol passar a la cuina."},
      // artists, poets, leaders, the young and professionals are persons too
      {U8(u8"Conoció a los artistas."), "", U8(u8"Va conèixer els artistes.")},
      {U8(u8"Conoció a un poeta."), "", U8(u8"Va conèixer un poeta.")},
      {U8(u8"Ayudó a los jóvenes."), "", "Va ajudar els joves."},
      {U8(u8"Felicitó a los líderes."), "", U8(u8"Va felicitar els líders.")},
      {U8(u8"Contrató a los profesionales."), "", "Va contractar els professionals."},
      {"Espero a que vengas.", "", "Espero que vinguis."},
      {U8(u8"Encontré a mi amigo."), "", "Vaig trobar el meu amic."},
      // verbs of a person or an animal the verb types leave out
      {"Hemos perdido al gato.", "", "Hem perdut el gat."},
      {U8(u8"Perdí a mi padre."), "", "Vaig perdre el meu pare."},
      {U8(u8"El perro mordió al cartero."), "", "El gos va mossegar el carter."},
      {U8(u8"Vistió a los niños."), "", "Va vestir els nens."},
      {U8(u8"Vistió a la moda."), "", "Va vestir a la moda."},
      {U8(u8"La empresa indemnizará a los afectados."), "", U8(u8"L'empresa indemnitzarà els afectats.")},
      {"Multaron a los conductores.", "", "Van multar els conductors."},
      {U8(u8"La policía identificó a los ladrones."), "", U8(u8"La policia va identificar els lladres.")},
      {"Sancionaron a los jugadores.", "", "Van sancionar els jugadors."},
      {"Quieren concienciar a los vecinos.", "", U8(u8"Volen conscienciar els veïns.")},
      {"Motivaron a los alumnos.", "", "Van motivar els alumnes."},
      {"La feria atrae a miles de personas.", "", "La fira atreu milers de persones."},
      // the participle after the impersonal's s'ha, and a body of people
      {"No se ha consultado a los sindicatos.", "", "No s'ha consultat els sindicats."},
      {"Se ha avisado a los vecinos.", "", U8(u8"S'ha avisat els veïns.")},
      {"Perdimos a los penaltis.", "", "Vam perdre als penals."},
      // los demás and las demás are the other people
      {U8(u8"Por favor, avisad a los demás."), "", "Si us plau, aviseu els altres."},
      {U8(u8"Ayuda a las demás."), "", "Ajuda les altres."},
      // before a noun phrase of any kind that "a" and an infinitive follow:
      // the phrase is the object sent on to do it; the "a" of the
      // infinitive stays, and so does one before a thing with none after
      {"La ley obliga a las empresas a pagar.", "", "La llei obliga les empreses a pagar."},
      // the phrase may take a complement with de, counted with más
      {U8(u8"La ley obliga a las empresas de más de cincuenta trabajadores a publicar."), "",
       U8(u8"La llei obliga les empreses de més de cinquanta treballadors a publicar.")},
      {"Obliga a los clientes del banco a pagar.", "", "Obliga els clients del banc a pagar."},
      {U8(u8"Ayuda a la recuperación de la economía a largo plazo."), "",
       U8(u8"Ajuda a la recuperació de l'economia a llarg termini.")},  // no infinitive after its a
      {U8(u8"Ayudó a la empresa a crecer."), "", U8(u8"Va ajudar l'empresa a créixer.")},
      // but a verb that has its object in a weak pronoun before it takes
      // the phrase after a as the place it goes to
      {U8(u8"Mi padre me llevaba al río a pescar."), "", U8(u8"El meu pare em portava al riu a pescar.")},
      {U8(u8"Me llevó al parque a jugar."), "", "Em va portar al parc a jugar."},
      {U8(u8"Ayuda a la recuperación."), "", U8(u8"Ajuda a la recuperació.")},
      // the family by marriage and the aunt, whose Catalan nouns are lemmas
      // of their own
      {U8(u8"Vi a mi tía."), "", "Vaig veure la meva tia."},
      {U8(u8"Vi a mi cuñado."), "", "Vaig veure el meu cunyat."},
      {"Espero a mi novia.", "", "Espero la meva xicota."},
      {"Visitamos a la nuera.", "", "Visitem la nora."},
      // a second person joined to the first goes without its a too; after a
      // kept a the second keeps it
      {U8(u8"Vi a mi tía y a mi cuñado."), "", "Vaig veure la meva tia i el meu cunyat."},
      {U8(u8"Ayudó a Juan y a María."), "", U8(u8"Va ajudar Juan i María.")},
      // the second, a name the dictionary holds as a word (blanca) or not at all
      {"Ayer vi a Rosa y a Blanca.", "", "Ahir vaig veure Rosa i Blanca."},
      {U8(u8"Ayudó a Concepción y a Asunción."), "", U8(u8"Va ajudar Concepción i Asunción.")},
      {"Vi a Juan y a Madrid no fui.", "", "Vaig veure Juan i a Madrid no vaig anar."},  // a place keeps it
      {"Conozco a tu padre y al vecino.", "", U8(u8"Conec el teu pare i el veí.")},
      {"Dio un regalo a su madre y a su padre.", "", "Va donar un regal a la seva mare i al seu pare."},
      {"Informaremos a los usuarios.", "", "Informarem els usuaris."},
      {"Se informa a los usuarios de que cierra.", "", "S'informa els usuaris que tanca."},  // es elided onto the verb
      // a verb of sending keeps the a of the person the thing sent follows
      {U8(u8"Envió a María un mensaje."), "", U8(u8"Va enviar a María un missatge.")},
      {"Enviamos al director una carta.", "", "Enviem al director una carta."},
      // the rival a verb of a contest beat, a team named by its city or a
      // player; a place after another verb is where one goes, and a game
      // keeps its a
      {U8(u8"El Barça ganó al Sevilla."), "", U8(u8"El Barça va guanyar el Sevilla.")},
      {U8(u8"Eliminó al Valencia de la Copa."), "", U8(u8"Va eliminar el València de la Copa.")},
      {U8(u8"El Betis eliminó al Real Madrid."), "", "El Betis va eliminar el Real Madrid."},
      {U8(u8"Derrotó al Getafe."), "", "Va derrotar el Getafe."},
      {U8(u8"Ganó a Nadal en la final."), "", "Va guanyar Nadal en la final."},
      {U8(u8"Eliminó al usuario."), "", "Va eliminar l'usuari."},
      {U8(u8"Ganó el partido."), "", "Va guanyar el partit."},
      {U8(u8"Llevó al Cairo."), "", "Va portar al Caire."},
      {U8(u8"Ganó a las cartas."), "", "Va guanyar a les cartes."},
      {U8(u8"Ganó al ajedrez."), "", "Va guanyar als escacs."},  // chess, a plural
      // a score's a before uno stays
      {U8(u8"Ganó por dos goles a uno."), "", "Va guanyar per dos gols a un."},
      {"Perdimos tres a uno.", "", "Vam perdre tres a un."},
      {U8(u8"Juega una partida de ajedrez."), "", "Juga una partida d'escacs."},
      // the dative that doubles the rival goes
      {U8(u8"Le ganó al Sevilla por dos goles."), "", "Va guanyar el Sevilla per dos gols."},
      {U8(u8"El Barça le ganó al Sevilla."), "", U8(u8"El Barça va guanyar el Sevilla.")},
      {U8(u8"Le ganó a Nadal."), "", "Va guanyar Nadal."},
      {U8(u8"Ana le ganó a su hermano al ajedrez."), "", U8(u8"Ana va guanyar el seu germà als escacs.")},
      {U8(u8"Les ganó a todos los rivales."), "", "Va guanyar tots els rivals."},  // les, the plural's
      {U8(u8"Le ganó a su rival."), "", "Va guanyar el seu rival."},
      {U8(u8"Ganó a todos los rivales."), "", "Va guanyar tots els rivals."},
      {U8(u8"Le ganó la apuesta a su hermano."), "", U8(u8"Li va guanyar l'aposta al seu germà.")},  // no rival after the verb
      // no a after the de of en lugar de, en vez de
      {U8(u8"Vendré en lugar de a las ocho."), "", U8(u8"Vindré en lloc de les vuit.")},
      {U8(u8"Iremos al teatro en vez de al cine."), "", "Anirem al teatre en comptes del cinema."},
      // en and que after a verb of agreeing: que alone
      {U8(u8"Hemos quedado en que vendrás mañana."), "", U8(u8"Hem quedat que vindràs demà.")},
      {U8(u8"Quedó en que lo haría."), "", U8(u8"Va quedar que ho faria.")},
      {"Estamos de acuerdo en que es caro.", "", U8(u8"Estem d'acord que és car.")},
      // nouns of people of every trade and standing: agents, the police,
      // suspects, a thief
      {"Vio a los agentes.", "", "Va veure els agents."},
      {U8(u8"La policía busca a los sospechosos."), "", "La policia cerca els sospitosos."},
      {U8(u8"Detuvieron al ladrón."), "", "Van detenir el lladre."},
      // verbs whose object is a person: applauding, backing
      {U8(u8"Los aficionados aplaudieron a sus jugadores."), "", "Els afeccionats van aplaudir els seus jugadors."},
      {U8(u8"Aplaudieron al cantante."), "", "Van aplaudir el cantant."},
      {U8(u8"Apoyó a su amigo."), "", "Va secundar el seu amic."},
      {"Hay humedad en las paredes.", "--level convergent", "Hi ha humitat a les parets."},
      {"No se puede encontrar al usuario %s", "", "No es pot trobar l'usuari %s"},
      {"Veo a la casa.", "", "Veig a la casa."},
      // an animal takes the a of a person in Spanish, none in Catalan
      {U8(u8"¿Has visto a mi gato?"), "", "Has vist el meu gat?"},
      {"Busco a mi perro.", "", "Busco el meu gos."},
      {"Vi a los caballos en el campo.", "", "Vaig veure els cavalls al camp."},
      // alguien and nadie are persons: their a goes after such a verb, and
      // stays before the dative of another or after a verb of going
      {"No conozco a nadie.", "", U8(u8"No conec ningú.")},
      {U8(u8"Vi a alguien en el jardín."), "", U8(u8"Vaig veure algú al jardí.")},
      {"Se lo di a alguien.", "", U8(u8"Li ho vaig donar a algú.")},
      {"Conocen a todo el mundo.", "", "Coneixen tothom."},
      {U8(u8"Invitó a todo el mundo a la fiesta."), "", "Va convidar tothom a la festa."},
      {"Se lo dijo a todo el mundo.", "", "Li ho va dir a tothom."},
      {U8(u8"Viajó a todo el mundo."), "", U8(u8"Va viatjar per tot el món.")},  // the world, after viajar
      {"Exportamos a todo el mundo.", "", U8(u8"Exportem a tot el món.")},
      // after a verb that governs en or de of a person, everybody, and the
      // preposition stays
      {U8(u8"Confía en todo el mundo."), "", "Confia en tothom."},
      {U8(u8"Desconfiaba de todo el mundo."), "", "Desconfiava de tothom."},
      // seen as a thing (como un and a noun of a thing), the world
      {U8(u8"Pensaba en todo el mundo como un tablero."), "", U8(u8"Pensava en tot el món com un tauler.")},
      {"Ve todo el mundo como una oportunidad.", "", U8(u8"Veu tot el món com una oportunitat.")},
      {U8(u8"Quiere recorrer todo el mundo."), "", U8(u8"Vol recórrer tot el món.")},  // gone round
      {"Dio la vuelta a todo el mundo.", "", U8(u8"Va donar la volta a tot el món.")},
      // after a verb of sending, todo el mundo ending the sentence is the
      // whole world; with more after it or a pronoun before the verb,
      // everybody
      {"Enviamos a todo el mundo.", "", U8(u8"Enviem a tot el món.")},
      {"Enviaron a todo el mundo a casa.", "", "Van enviar tothom a casa."},
      {U8(u8"Se lo envió a todo el mundo."), "", "L'hi va enviar a tothom."},
      {U8(u8"No se lo digas a nadie."), "", U8(u8"No li ho diguis a ningú.")},
      // and so are alguno, ninguno, uno and cada uno
      {"No veo a ninguno.", "", "No en veig cap."},
      {"Vi a alguno de ellos.", "", "Vaig veure algun d'ells."},
      {U8(u8"Llamé a cada uno."), "", "Vaig cridar cadascun."},
      {U8(u8"Ayudó a uno de los heridos."), "", "Va ajudar un dels ferits."},
      {"Se lo di a alguno de ellos.", "", "Li ho vaig donar a algun d'ells."},
      {U8(u8"Llegó a uno de los pueblos."), "", "Va arribar a un dels pobles."},
      // A verb form that spells a noun too (ayuda, visita) is the verb
      // unless an article, a determiner, an adjective, a preposition or a
      // verb before it makes it the noun, also a verb with its pronouns.
      {"Ayuda a Juan con los deberes.", "", "Ajuda Juan amb els deures."},
      {"Ella visita a su madre.", "", "Ella visita la seva mare."},
      {"El programa ayuda a los usuarios.", "", "El programa ajuda els usuaris."},
      {"La ayuda a Juan fue buena.", "", "L'ajuda a Juan va ser bona."},
      {U8(u8"Su ayuda a los niños."), "", "La seva ajuda als nens."},
      {"Pide ayuda a Juan.", "", "Demana ajuda a Juan."},
      {U8(u8"Pídele ayuda a tu hermano."), "", U8(u8"Demana-li ajuda al teu germà.")},  // pronouns joined
      {"Pedidle ayuda a vuestro padre.", "", "Demaneu-li ajuda al vostre pare."},
      // "de" goes before the conjunction "que", after a verb, an adjective
      // or an adverb; the relative after a noun or a pronoun keeps it.
      {"Estoy seguro de que viene.", "", "Estic segur que ve."},
      {U8(u8"Asegúrese de que está activada."), "", U8(u8"Asseguri's que està activada.")},
      {"Me alegro de que vengas.", "", "M'alegro que vinguis."},
      // and after the predicate of a copula that is a noun too
      {U8(u8"Estoy harto de que siempre llegues tarde."), "", U8(u8"Estic fart que sempre arribis tard.")},
      {U8(u8"Estoy contento de que hayas venido."), "", U8(u8"Estic content que hagis vingut.")},
      {"A menos de que reinicie.", "", U8(u8"A menys que reiniciï.")},
      {"El tema de que habla.", "", U8(u8"El tema de què parla.")},
      // after a Spanish weak pronoun too, after a noun with its article or
      // determiner; after a verb of complaint the clause keeps que
      {"La casa de que se habla es grande.", "", U8(u8"La casa de què es parla és gran.")},
      {U8(u8"El libro de que te hablé."), "", U8(u8"El llibre de què et vaig parlar.")},
      {"El asunto de que se trata es grave.", "", U8(u8"L'assumpte de què es tracta és greu.")},
      {"Se queja de que se habla mal.", "", U8(u8"Es queixa que es parla malament.")},
      {"La casa de que se habla es grande.", "", U8(u8"La casa de què es parla és gran.")},
      {U8(u8"El libro de que te hablé."), "", U8(u8"El llibre de què et vaig parlar.")},
      // after a noun and its adjective the clause of a verb of telling
      {"Informamos a los usuarios de la biblioteca municipal de que cierra.", "",
       "Informem els usuaris de la biblioteca municipal que tanca."},
      {U8(u8"Se avisa a los vecinos del barrio antiguo de que no habrá agua."), "",
       U8(u8"S'avisa els veïns del barri antic que no hi haurà aigua.")},
      // and after the person it tells, its noun alone
      {U8(u8"Convenció a su padre de que viniera."), "", U8(u8"Va convèncer el seu pare que vingués.")},
      {U8(u8"Persuadió a los socios de que vinieran."), "", U8(u8"Va persuadir els socis que vinguessin.")},
      {U8(u8"Convenció a Marta de que viniera."), "", U8(u8"Va convèncer Marta que vingués.")},  // by name
      // a noun that announces a clause takes it with que, whatever verb
      // follows; a verb of a topic after it is the relative's
      {U8(u8"No hay duda de que vendrá."), "", U8(u8"No hi ha dubte que vindrà.")},
      {"El hecho de que llueva no importa.", "", "El fet que plogui no importa."},
      {"La duda de que hablamos no importa.", "", U8(u8"El dubte de què parlem no importa.")},
      {"La duda de que se habla no importa.", "", U8(u8"El dubte de què es parla no importa.")},
      {"No hay duda de que se trata de un error.", "", U8(u8"No hi ha dubte que es tracta d'un error.")},
      {"Aquello de que habla.", "", U8(u8"Allò de què parla.")},
      // necesitar drops its "de"; the noun necesidad, whose Catalan
      // necessitat spells the participle too, keeps it.
      {"Necesita de ayuda.", "", "Necessita ajuda."},
      {"Ha necesitado de ayuda.", "", "Ha necessitat ajuda."},
      {"La necesidad de comer.", "", "La necessitat de menjar."},
      {"Sin necesidad de ser root.", "", "Sense necessitat de ser root."},
      // otro after a preposition takes the indefinite article.
      {"En otro lugar.", "", "En un altre lloc."},
      {"Con otra persona.", "", "Amb una altra persona."},
      {U8(u8"Vaya a otra página."), "", U8(u8"Vagi a una altra pàgina.")},
      {U8(u8"El otro día."), "", U8(u8"L'altre dia.")},
      {"Al otro lado.", "", "A l'altre costat."},
      {"ESTADO DEL ARCHIVO", "", "ESTAT DEL FITXER"},
      {"El libro importante de que habla.", "", U8(u8"El llibre important de què parla.")},
      {U8(u8"Nació en 1992."), "", U8(u8"Va néixer el 1992.")},
      {"Es un regalo para la hermana.", "", U8(u8"És un regal per a la germana.")},
      {"Es un regalo para mi hermana.", "", U8(u8"És un regal per a la meva germana.")},
      {"Vamos hasta la casa.", "", "Anem fins a la casa."},
      {"Fue hacia el norte.", "", "Va anar cap al nord."},
      {"Siete u ocho libros.", "", "Set o vuit llibres."},
      {U8(u8"Lo difícil que es."), "", U8(u8"Com és de difícil.")},
      {"Quiero hacerlo.", "", "Vull fer-ho."},
      {"Esas casas.", "--variety valencian --demonstratives este", "Eixes cases."},
      {U8(u8"Ellos construyen y él distribuye."), "--variety valencian",
       U8(u8"Ells construïxen i ell distribuïx.")},
      // "se lo" before a verb: one Catalan group, by the verb's reading of
      // "se" and "lo"; in a compound tense the participle's verb decides.
      {U8(u8"Se lo comió."), "", U8(u8"Se'l va menjar.")},
      {"Se lo dijo a su madre.", "", "Li ho va dir a la seva mare."},
      {"Se lo ha dicho.", "", "Li ho ha dit."},
      // lo before a verb whose translation a verb rule writes in two words
      // (vi, vimos: vaig veure, vam veure), and hi before the auxiliary of
      // the periphrastic past.
      {"Lo vi.", "", "El vaig veure."},
      {"Lo vimos ayer.", "", "El vam veure ahir."},
      {"No vi.", "", "No hi vaig veure."},
      {"Juan se lo ha comido.", "", "Juan se l'ha menjat."},
      // An elided l' before a verb in i or u stays: el elides before any
      // vowel, la before a stressed one; a la kept whole stays whole.
      {U8(u8"Te lo uso mañana."), "", U8(u8"Te l'uso demà.")},
      {"Me lo uso.", "", "Me l'uso."},
      {"Te la utilizo.", "", "Te la utilitzo."},
      // se before a third-person object of a reflexive verb is se, not es.
      {U8(u8"Se la comió."), "", "Se la va menjar."},
      {"No se las come.", "", "No se les menja."},
      {"Se los come.", "", "Se'ls menja."},
      {"Se la ha puesto.", "", "Se l'ha posada."},  // the participle agrees with la
      {U8(u8"Se les olvidó."), "", "Se'ls va oblidar."},
      // li with la, les, els of a dative verb, as the standard language of
      // the central variety writes them; Valencian and the dialectal level
      // keep li la, before the verb and after it alike.
      {"Se la di ayer.", "", "La hi vaig donar ahir."},
      {U8(u8"Se las envía."), "", "Les hi envia."},
      {U8(u8"Quiero dársela."), "", "Vull donar-la-hi."},
      {U8(u8"Dásela."), "", U8(u8"Dóna-la-hi.")},
      {"Se la di ayer.", "--variety valencian", "Li la vaig donar ahir."},
      {U8(u8"Dásela."), "--variety valencian", U8(u8"Dóna-li-la.")},
      {U8(u8"Dáselas ahora."), "--variety valencian", U8(u8"Dóna-li-les ara.")},
      {"Se la di ayer.", "--level dialectal", "Li la vaig donar ahir."},
      // la elided onto the auxiliary of a compound tense (se l'havia): the
      // same groups before it.
      {U8(u8"Se la había dado."), "", "La hi havia donada."},
      {U8(u8"Se la ha regalado."), "", "La hi ha regalada."},
      {U8(u8"Se la había dado."), "--variety valencian", "Li l'havia donada."},
      {U8(u8"Se lo había dado."), "--variety valencian", "Li l'havia donat."},  // li'l before a consonant only
      {U8(u8"Se los había dado."), "", "Li'ls havia donat."},
      {U8(u8"Se les había dado la casa."), "", "Se'ls havia donat la casa."},  // the impersonal se
      {U8(u8"Quiero dársela."), "--level dialectal", "Vull donar-li-la."},
      // se before the Spanish dative les is the impersonal se.
      {"Se les dio la casa.", "", "Se'ls va donar la casa."},
      {"Se los dio.", "", "Li'ls va donar."},
      {"Se los doy.", "--variety valencian", "Li'ls done."},  // li'ls in every variety, never li els
      {"Se lo pasa bien.", "", U8(u8"S'ho passa bé.")},  // the verb passar, not the noun pansa; the idiom's neuter
      // esperárselo, to foresee it, is neuter whatever follows
      {"Se lo esperaba.", "", "S'ho esperava."},
      {U8(u8"No se lo esperaba nadie."), "", U8(u8"No s'ho esperava ningú.")},
      {U8(u8"Se lo había esperado."), "", "S'ho havia esperat."},
      // lo after esperar alone is who or what is waited for
      {"Lo esperaba en la puerta.", "", "L'esperava a la porta."},
      {U8(u8"Los esperaré aquí."), "", U8(u8"Els esperaré aquí.")},
      {"Los datos se han subido al servidor.", "", "Les dades s'han pujat al servidor."},  // a passive keeps its es
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.options);
    EXPECT_EQ(c.want + "\n", Translate(c.text, c.options));
  }
}

// The checker's syntax rules on haver, tenir, deure, donar, the weekdays,
// en, dos, tota and sí on the imported tables: each wrong sentence is
// reported at its words and corrected by --fix; the right ones are left
// alone.
TEST(ImportedTablesTest, TheSyntaxRulesOfVerbsAndWords) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, finding, fixed;  // no finding: "", and the text stays
  } kCases[] = {
      {"Hi han tres cadires al menjador.", "1:4: Error de sintaxi [han] -> ha", "Hi ha tres cadires al menjador."},
      {"Tinc que trucar al metge.", "1:1: Error de sintaxi [Tinc que] -> He de", "He de trucar al metge."},
      {U8(u8"Té que veure amb tu."), U8(u8"1:1: Error de sintaxi [Té que] -> Té a"), U8(u8"Té a veure amb tu.")},
      {"Hi ha que fer-ho.", "1:1: Error de sintaxi [Hi ha que] -> Cal", "Cal fer-ho."},
      {"Ha molta gent.", "1:1: Error de sintaxi [Ha] -> Hi ha", "Hi ha molta gent."},
      {"Pot haver problemes.", "1:5: Error de sintaxi [haver] -> haver-hi", "Pot haver-hi problemes."},
      {"Deu de fer-ho.", "1:1: Error de sintaxi [Deu] -> Ha", "Ha de fer-ho."},
      {"Em dona por.", "1:4: Error de sintaxi [dona] -> fa", "Em fa por."},
      {"El dilluns vaig anar al metge.", "1:1: Error de sintaxi [El dilluns vaig] -> Dilluns vaig",
       "Dilluns vaig anar al metge."},
      {"Visc en Girona.", "1:6: Error de sintaxi [en] -> a", "Visc a Girona."},
      {"La manera en que ho fa.", U8(u8"1:11: Error de sintaxi [en que] -> en què"), U8(u8"La manera en què ho fa.")},
      {"Tinc dos cases.", "1:6: Error de sintaxi [dos] -> dues", "Tinc dues cases."},
      {"Tota Europa ho sap.", "1:1: Error de sintaxi [Tota] -> Tot", "Tot Europa ho sap."},
      {U8(u8"Parla de sí mateix."), U8(u8"1:10: Error de sintaxi [sí] -> si"), "Parla de si mateix."},
      {"Ha ja acabat.", "", "Ha ja acabat."},
      {U8(u8"El fitxer ja s'ha baixat."), "", U8(u8"El fitxer ja s'ha baixat.")},  // a passive: baixar is transitive
      {"El dilluns no treballa.", "", "El dilluns no treballa."},
      {"Tot el dilluns vaig estar malalt.", "", "Tot el dilluns vaig estar malalt."},
      {"El dissabte passat vaig anar a la platja.", "", "El dissabte passat vaig anar a la platja."},
      {"Va tornar en sortir el sol.", "", "Va tornar en sortir el sol."},
      {U8(u8"Ell sí que ho sap."), "", U8(u8"Ell sí que ho sap.")},
      // The "a" of a personal object after a verb that also takes things:
      // before a name only.
      {"Vaig veure a la Maria.", "1:6: Error de sintaxi [veure a] -> veure", "Vaig veure la Maria."},
      {U8(u8"Vaig conèixer a l'Andreu."), U8(u8"1:6: Error de sintaxi [conèixer a] -> conèixer"),
       U8(u8"Vaig conèixer l'Andreu.")},
      {U8(u8"Ho vaig veure a la televisió."), "", U8(u8"Ho vaig veure a la televisió.")},
      // a first name that is a place's too, after its article; bare it
      // may be the place
      {U8(u8"Vaig veure a la Núria."), "1:6: Error de sintaxi [veure a] -> veure", U8(u8"Vaig veure la Núria.")},
      {"Vaig veure a Pau.", "", "Vaig veure a Pau."},
      // a participle that is also an adjective
      {"He vist a la Maria.", "1:4: Error de sintaxi [vist a] -> vist", "He vist la Maria."},
      // before a pronoun of persons too
      {U8(u8"No he vist a ningú."), "1:7: Error de sintaxi [vist a] -> vist", U8(u8"No he vist ningú.")},
      {"Esperarem a tothom.", "1:1: Error de sintaxi [Esperarem a] -> Esperarem", "Esperarem tothom."},
      {"Podran recollir als nens.", "1:8: Error de sintaxi [recollir als] -> recollir els", "Podran recollir els nens."},
      {"Va recollir a l'escola.", "", "Va recollir a l'escola."},
      {"Et trobo a faltar.", "", "Et trobo a faltar."},
      {"L'he vist a la platja.", "", "L'he vist a la platja."},
      {U8(u8"El vaig conèixer a Girona."), "", U8(u8"El vaig conèixer a Girona.")},
      {"Va ajudar a fer-ho.", "", "Va ajudar a fer-ho."},
      // afectar and perjudicar take a direct object of any kind.
      {U8(u8"Això afecta a la salut."), U8(u8"1:6: Error de sintaxi [afecta a] -> afecta"),
       U8(u8"Això afecta la salut.")},
      {U8(u8"Això afecta la salut."), "", U8(u8"Això afecta la salut.")},
      // A que opening a question for a thing is què; one of yes or no stays.
      {U8(u8"Que és això?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què és això?")},
      {"Que ve avui?", "", "Que ve avui?"},
      {"Llavors, que fem?", U8(u8"1:10: Error de sintaxi [que] -> què"), U8(u8"Llavors, què fem?")},
      // a form of fer with no object before adverbs of a time or a place
      {"Que fas aquesta tarda?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què fas aquesta tarda?")},
      {U8(u8"Que feu aquí?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què feu aquí?")},
      // a season is a time too
      {"Que farem aquest estiu?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què farem aquest estiu?")},
      {U8(u8"Que vindràs aquest estiu?"), "", U8(u8"Que vindràs aquest estiu?")},
      // before the question mark alone or after the subject
      {U8(u8"Que faràs?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què faràs?")},
      {U8(u8"Que faràs tu?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què faràs tu?")},
      {U8(u8"Que fareu vosaltres demà?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"),
       U8(u8"Què fareu vosaltres demà?")},
      {"Que faran ells la feina?", "", "Que faran ells la feina?"},
      {"Que fa fred avui?", "", "Que fa fred avui?"},
      {"Que has fet?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què has fet?")},
      {U8(u8"Que estàs fent ara?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què estàs fent ara?")},
      {U8(u8"Que va fer ahir?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què va fer ahir?")},
      {"Que necessites?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què necessites?")},
      {"Que fas els deures avui?", "", "Que fas els deures avui?"},
      // dir in its past with the person told and no object, perhaps with who
      // said it; a thing after dir may be what was said
      {"Que t'ha dit el metge?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què t'ha dit el metge?")},
      {"Que li van dir?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què li van dir?")},
      {"Que us va dir l'advocada?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què us va dir l'advocada?")},
      {"Que t'ha dit la veritat?", "", "Que t'ha dit la veritat?"},
      // and with no pronoun of the person told
      {"Que ha dit el metge?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què ha dit el metge?")},
      {"Que van dir?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què van dir?")},
      {"Que han dit els metges?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què han dit els metges?")},
      {"Que van fer les infermeres?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què van fer les infermeres?")},
      {"Que ha dit la veritat?", "", "Que ha dit la veritat?"},
      {"Que ha dit que vindria?", "", "Que ha dit que vindria?"},
      // or with a name after its article
      {"Que ha dit la Maria?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què ha dit la Maria?")},
      {"Que va fer en Joan?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què va fer en Joan?")},
      {"Que ha dit l'Anna?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què ha dit l'Anna?")},
      // fer in its past with who did it and nothing more
      {"Que ha fet la mare?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què ha fet la mare?")},
      {U8(u8"Que ha fet el pastís?"), "", U8(u8"Que ha fet el pastís?")},
      // passar in its past with no subject after it asks what happened
      {"Que ha passat?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què ha passat?")},
      {"Que va passar ahir?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què va passar ahir?")},
      {U8(u8"Que passarà?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què passarà?")},
      // also with the one it happened to
      {"Que li ha passat?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què li ha passat?")},
      {"Que t'ha passat ahir?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què et va passar ahir?")},
      {"Que li ha passat alguna cosa?", "", "Que li ha passat alguna cosa?"},
      {"Que ha passat el tren?", "", "Que ha passat el tren?"},
      {"Que ha vingut?", "", "Que ha vingut?"},
      // so is one before voler and dir or fer, the question mark next; with
      // an object after them it may ask yes or no
      {"Que vols dir?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què vols dir?")},
      {"Que voleu fer?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què voleu fer?")},
      {"Que puc fer?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què puc fer?")},
      {"Que hem de fer?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què hem de fer?")},
      {U8(u8"Que vols fer això?"), "", U8(u8"Que vols fer això?")},
      {"Que vols dir que no vens?", "", "Que vols dir que no vens?"},
      // vol dir and a demonstrative, alone or before its noun, asks what it
      // means
      {"Que vol dir aquesta paraula?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què vol dir aquesta paraula?")},
      {U8(u8"Que vol dir això?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què vol dir això?")},
      {U8(u8"Que vols dir això?"), "", U8(u8"Que vols dir això?")},
      {U8(u8"Que vol dir això de venir?"), "", U8(u8"Que vol dir això de venir?")},
      // and one before a pronoun of the person and such a verb; ho, the
      // thing, may ask yes or no
      {"Que et passa?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què et passa?")},
      {"Que us sembla?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què us sembla?")},
      {"Que us sembla si demanem un altre pressupost?", U8(u8"1:1: Error de sintaxi [Que] -> Què"),
       U8(u8"Què us sembla si demanem un altre pressupost?")},
      {"Que et va semblar el grup?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què et va semblar el grup?")},
      {U8(u8"Que us ha semblat la pel·lícula?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"),
       U8(u8"Què us ha semblat la pel·lícula?")},
      {U8(u8"Que et sembla això?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què et sembla això?")},
      {"Que ho fas?", "", "Que ho fas?"},
      // en and a verb of opinion, perhaps with its subject after it, ask
      // what one thinks; en and another verb may ask yes or no
      {"Que en penseu vosaltres?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què en penseu vosaltres?")},
      {"Que en dius?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què en dius?")},
      {"Que en penseu, de la proposta?", U8(u8"1:1: Error de sintaxi [Que] -> Què"),
       U8(u8"Què en penseu, de la proposta?")},
      {U8(u8"Que en dius, d'això?"), U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què en dius, d'això?")},
      {"Que en vols?", "", "Que en vols?"},
      // after a veure, before passar or hi ha, it is what is to be seen
      {"Anem a veure que passa.", U8(u8"1:14: Error de sintaxi [que] -> què"), U8(u8"Anem a veure què passa.")},
      {"A veure que hi ha.", U8(u8"1:9: Error de sintaxi [que] -> què"), U8(u8"A veure què hi ha.")},
      {U8(u8"Vam anar a veure que tot estava bé."), "", U8(u8"Vam anar a veure que tot estava bé.")},
      // and after a future of veure, the clause closing there or a time after
      {"Ja veurem que passa.", U8(u8"1:11: Error de sintaxi [que] -> què"), U8(u8"Ja veurem què passa.")},
      {U8(u8"Ja veuràs que hi ha demà."), U8(u8"1:11: Error de sintaxi [que] -> què"), U8(u8"Ja veuràs què hi ha demà.")},
      // after preguntar, before such a verb closing the clause, it is the
      // thing asked; after the noun pregunta, the relative
      {"La pregunta que fem. Sempre ens pregunta que fem.", U8(u8"1:42: Error de sintaxi [que] -> què"),
       U8(u8"La pregunta que fem. Sempre ens pregunta què fem.")},
      {"Li pregunto que vol dir.", U8(u8"1:13: Error de sintaxi [que] -> què"), U8(u8"Li pregunto què vol dir.")},
      {"Sempre ens pregunta que fem i com estem.", U8(u8"1:21: Error de sintaxi [que] -> què"),
       U8(u8"Sempre ens pregunta què fem i com estem.")},
      // tal and the question mark, or anar, estar or ser after it, ask how
      {U8(u8"Hola Núria, que tal?"), U8(u8"1:13: Error de sintaxi [que] -> què"), U8(u8"Hola Núria, què tal?")},
      {"Que tal va tot?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què tal va tot?")},
      {U8(u8"Que tal dia farà?"), "", U8(u8"Que tal dia farà?")},
      // and so does a thing with its article and no verb after tal
      {"Que tal les vacances?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què tal les vacances?")},
      {"Que tal el viatge a Roma?", U8(u8"1:1: Error de sintaxi [Que] -> Què"), U8(u8"Què tal el viatge a Roma?")},
      {"Que tal el nen ha dormit?", "", "Que tal el nen ha dormit?"},
      {U8(u8"Diu que tal cosa no és veritat."), "", U8(u8"Diu que tal cosa no és veritat.")},
      // after preguntar it opens the indirect question, the thing up to a
      // mark or to i
      {"Li vaig preguntar que tal el viatge i em va dir que ja era a casa.", U8(u8"1:19: Error de sintaxi [que] -> què"),
       U8(u8"Li vaig preguntar què tal el viatge i em va dir que ja era a casa.")},
      {"Em pregunta que tal estic.", U8(u8"1:13: Error de sintaxi [que] -> què"), U8(u8"Em pregunta què tal estic.")},
      // A preposition that opens a question: que there is què.
      {"Amb que escrius?", U8(u8"1:1: Error de sintaxi [Amb que] -> Amb què"), U8(u8"Amb què escrius?")},
      {"De que parles?", U8(u8"1:1: Error de sintaxi [De que] -> De què"), U8(u8"De què parles?")},
      {U8(u8"Estic segur de que vindrà."), "1:13: Error de sintaxi [de que] -> que", U8(u8"Estic segur que vindrà.")},
      // after a verb of an indirect question, què
      {U8(u8"No sé de que parles."), U8(u8"1:7: Error de sintaxi [de que] -> de què"), U8(u8"No sé de què parles.")},
      // pues opening a clause is doncs; the plural of pua stays
      {"Pues no ho sap.", "1:1: Error de sintaxi [Pues] -> Doncs", "Doncs no ho sap."},
      {"Les pues de la pinta.", "", "Les pues de la pinta."},
      // se before an infinitive is sé.
      {"Jo no se nedar.", U8(u8"1:7: Error de sintaxi [se] -> sé"), U8(u8"Jo no sé nedar.")},
      // and so is se before a and an interrogative
      {"No se a quina hora acabarem.", U8(u8"1:4: Error de sintaxi [se] -> sé"), U8(u8"No sé a quina hora acabarem.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string found = RunOn("check", c.text);
    if (c.finding.empty()) {
      EXPECT_EQ(std::string::npos, found.find("Error de sintaxi")) << found;
    } else {
      EXPECT_TRUE(Holds(found, {"-:" + c.finding + "\n"})) << found;
    }
    EXPECT_EQ(c.fixed + "\n", RunOn("check --fix", c.text));
  }
}

// What `zun check --json` finds in the Catalan `text`: the names of the
// checks that reported, in order, each with the word it reported.
std::vector<std::string> CheckedBy(const std::string& text) {
  const std::string out = RunOn("check --json", text);
  std::vector<std::string> found;
  const std::string word_key = "\"word\": \"", name_key = "\"name\": \"";
  for (std::size_t at = out.find(word_key); at != std::string::npos; at = out.find(word_key, at + 1)) {
    const std::size_t word = at + word_key.size();
    const std::size_t name = out.find(name_key, word) + name_key.size();
    found.push_back(out.substr(name, out.find('"', name) - name) + " " + out.substr(word, out.find('"', word) - word));
  }
  return found;
}

// The checks of the checking during translation that the checking run has
// too: what the one puts right, the other no longer finds.
bool ByAWalkCheck(const std::string& finding) {
  for (const std::string_view check :
       {"CoApostrofe ", "CoApostrofePalNorec ", "CoConcord ", "CoContraccion ", "CoPronoms "})
    if (finding.starts_with(check)) return true;
  return false;
}

TEST(ImportedTablesTest, TheCheckingDuringTranslationLeavesNothingTheCheckerFinds) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const std::string paragraph = U8(
      u8"Me gusta la historia antigua de la ciudad, pero me parece que te equivocas: la hija del médico no "
      u8"vive en esta casa. Los estudiantes han escrito unas cartas largas a sus amigos y las niñas comieron "
      u8"las manzanas rojas que el hombre había traído del mercado. Quiero comprar una camisa azul y unos "
      u8"pantalones negros, y mi hermano me ha dado una idea nueva. No se sabe nada. Trabaja para El Corte Inglés.");
  std::vector<std::string> before;
  for (const std::string& f : CheckedBy(Translate(paragraph, ""))) {
    if (ByAWalkCheck(f)) before.push_back(f);
  }
  EXPECT_FALSE(before.empty()) << "the translation alone leaves findings to put right";
  const std::string checked = Translate(paragraph, "--check");
  ASSERT_FALSE(checked.empty());
  std::vector<std::string> after;
  for (const std::string& f : CheckedBy(checked)) {
    if (ByAWalkCheck(f)) after.push_back(f);
  }
  EXPECT_TRUE(after.empty()) << checked;
  // Among them the agreement of the noun phrases.
  EXPECT_TRUE(Holds(checked, {"M'agrada", "t'equivoques", "una camisa blava", "als seus amics", "han escrit unes",
                              "No se sap", "per al Corte"}))
      << checked;
}

// A noun whose form is of both genders (la variable, les parts, la clau)
// keeps the gender its phrase shows when the translation is checked.
TEST(ImportedTablesTest, TheCheckingDuringTranslationKeepsANounOfBothGenders) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const std::string checked =
      Translate(U8(u8"La variable es nueva. Las partes del programa. Esta clave está obsoleta."), "--check");
  EXPECT_TRUE(Holds(checked, {U8(u8"La variable és nova."), "Les parts del programa.",
                              U8(u8"Aquesta clau està obsoleta.")}))
      << checked;
}

// A word translated in one paragraph both as a participle and as a noun
// (ha sido: ha estat; el estado: l'estat) is a participle where it is one
// when the translation is checked, whichever comes last: not the noun of an
// existential haver (hi ha estat).
TEST(ImportedTablesTest, TheCheckingDuringTranslationKeepsAParticipleThatIsAlsoANoun) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  for (const char* text : {"El soporte no ha sido compilado. El estado del sistema es bueno.",
                           "El estado del sistema es bueno. El soporte no ha sido compilado."}) {
    SCOPED_TRACE(text);
    const std::string checked = Translate(text, "--check");
    EXPECT_TRUE(Holds(checked, {"El suport no ha estat compilat.", "L'estat del sistema"})) << checked;
  }
}

// What the checking during translation leaves as the translation wrote it:
// the participle after ha, also a noun (escrit, estat), which is no
// existential haver; a noun after a verb, which is no subject of the copula
// after it; the short pronoun after a verb in ï; two lone letters of a word
// spelt out; a sentence in English.  Beside them what it still puts right.
TEST(ImportedTablesTest, TheCheckingDuringTranslationLeavesRightCatalanAlone) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Alguien ha escrito el final."), U8(u8"Algú ha escrit el final.\n")},
      {"Wilf ha estado desarrollando este paquete.", "Wilf ha estat desenvolupant aquest paquet.\n"},
      {"no hay entradas que procesar", "no hi ha entrades per processar\n"},
      {U8(u8"los argumentos que no son opciones no serán tenidos en cuenta"),
       U8(u8"els arguments que no són opcions no seran tinguts en compte\n")},
      {U8(u8"las opciones no serán tenidos en cuenta"), "les opcions no seran tingudes en compte\n"},
      {U8(u8"Mueva el cursor y sitúelo bajo el texto."), U8(u8"Mogui el cursor i situï'l sota el text.\n")},
      {"B i e n v e n i d o", "B i e n v e n i d o\n"},
      // A sentence in English is written as it stands, and not checked.
      {"It works by replacing the functions by ones that simulate the effect of the real functions.",
       "It works by replacing the functions by ones that simulate the effect of the real functions.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Translate(c.text, "--check"));
  }
}

TEST(ImportedTablesTest, HyphenatedWordsAreTranslated) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const std::string out = Translate(U8(u8"El perro franco-alemán del Sr. García. La ex-ministra anti-guerra."), "");
  EXPECT_TRUE(Holds(out, {U8(u8"El gos francoalemany del Sr. García."), "L'exministra antiguerra."})) << out;
}

// parar that stops of itself stays parar, intransitive in Catalan too; with
// what it stops, or its reflexive, it is aturar.
TEST(ImportedTablesTest, PararThatStopsOfItselfIsParar) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"El autobús no paró."), U8(u8"L'autobús no va parar.\n")},
      {"Este tren no para en Sitges.", "Aquest tren no para a Sitges.\n"},
      {U8(u8"¡Para!"), "Para!\n"},
      {U8(u8"Paré el coche en el arcén."), "Vaig aturar el cotxe al voral.\n"},
      {U8(u8"El tren había parado."), "El tren havia parat.\n"},  // a compound tense
      {U8(u8"Han parado la máquina."), U8(u8"Han aturat la màquina.\n")},
      {U8(u8"La máquina está parada."), U8(u8"La màquina està aturada.\n")},  // what was stopped
      {U8(u8"Se paró el motor."), "Es va aturar el motor.\n"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.want, Translate(c.text, "")) << c.text;
}

// Going away: ir with a weak pronoun becomes anar-se'n, through the whole
// run (the second pass included) on the imported tables.
TEST(ImportedTablesTest, IrWithAWeakPronounBecomesAnarSeN) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, options, want;
  } kCases[] = {
      {"Se fue.", "", "Se'n va anar."},
      {"Se fue.", "--past simple", U8(u8"Se n'anà.")},
      {"Me voy.", "", "Me'n vaig."},
      {"Se quiere ir.", "", "Se'n vol anar."},
      // After de and acabar or haver (of tener que and deber) the pronoun
      // before the modal, elided on it or a word of its own, takes en; one of
      // another person is the dative of how things go.
      {"Se acaba de ir.", "", "Se n'acaba d'anar."},
      {"El tren se acaba de ir.", "", "El tren se n'acaba d'anar."},
      {"Me tengo que ir a casa.", "", "Me n'he d'anar a casa."},
      {"Nos tenemos que ir.", "", "Ens n'hem d'anar."},
      {"Te debes ir.", "", "Te n'has d'anar."},
      {"Nos tiene que ir bien.", "", U8(u8"Ens ha d'anar bé.")},
      {"Se trata de ir pronto.", "", "Es tracta d'anar aviat."},
      {"Nos fuimos a casa.", "--past simple", U8(u8"Ens n'anàrem a casa.")},
      {"Si se fuera.", "", U8(u8"Si se n'anés.")},
      {"Si se fuera.", "--variety valencian", "Si se n'anara."},
      {"Se ha ido.", "", "Se n'ha anat."},
      // Before an infinitive of what one goes off to do, the reflexive of
      // ir's person is ir's; before any other it is the infinitive's, and the
      // periphrasis gives its future.
      {"Me voy a comer.", "", "Me'n vaig a menjar."},
      {"Me voy a dormir.", "", "Me'n vaig a dormir."},
      {"Nos vamos a dormir.", "", "Ens n'anem a dormir."},
      {"Se van a vivir a Madrid.", "", "Se'n van a viure a Madrid."},
      // venirse before a and what one comes to do is venir: the pronoun goes;
      // one that an infinitive takes for itself stays
      {U8(u8"Hace meses que le decimos que se venga a vivir con nosotros."), "",
       "Fa mesos que li diem que vingui a viure amb nosaltres."},
      {"Se vino a vivir con nosotros.", "", "Va venir a viure amb nosaltres."},
      {U8(u8"Me vine a vivir aquí."), "", U8(u8"Vaig venir a viure aquí.")},
      {U8(u8"Se vino a sentar a mi lado."), "", "Es va venir a asseure al meu costat."},
      {"Me vino a ver.", "", "Em va venir a veure."},  // venir of another person: me is ver's
      // so before a place, con, or the close of the clause: coming along
      {U8(u8"¿Te vienes al cine?"), "", U8(u8"Véns al cinema?")},
      {U8(u8"¿Te vienes?"), "", U8(u8"Véns?")},
      {"Se vino a Barcelona.", "", "Va venir a Barcelona."},
      {"Me vengo contigo.", "", "Vinc amb tu."},
      {U8(u8"¿Te viene bien?"), "", U8(u8"Et ve bé?")},  // venir of another person: te is its dative
      {U8(u8"Me iré a dormir."), "", U8(u8"Me n'aniré a dormir.")},
      {"Me voy a nadar.", "", "Me'n vaig a nedar."},  // a manner of going
      {"Me voy a duchar.", "", U8(u8"Em dutxaré.")},
      {"Nos vamos a duchar.", "", "Ens dutxarem."},
      {"Se va a enfadar.", "", U8(u8"S'enfadarà.")},
      {U8(u8"Me voy a quedar aquí."), "", U8(u8"Em quedaré aquí.")},
      {"Me voy a ir.", "", U8(u8"Me n'aniré.")},  // ir's reflexive takes en before its future
      {U8(u8"Se van a ir mañana."), "", U8(u8"Se n'aniran demà.")},
      // A pronoun that is no reflexive of ir's person is the infinitive's,
      // and goes before the future; so is se before a verb that takes a
      // direct object, its passive mark.
      {"La voy a borrar.", "", U8(u8"L'esborraré.")},
      {"Te voy a decir algo.", "", U8(u8"Et diré alguna cosa.")},
      {U8(u8"Esta opción se va a utilizar más tarde."), "", U8(u8"Aquesta opció s'utilitzarà més tard.")},
      {"No se van a crear.", "", "No es crearan."},
      // The imperative with its pronoun, which the verb analysis would read
      // as a subjunctive of vetar.
      {"Vete a jugar.", "", U8(u8"Vés a jugar.")},
      {"Vete.", "", U8(u8"Vés-te'n.")},
      {U8(u8"Váyase."), "--variety valencian", "Vaja-se'n."},
      {"Tengo que irme.", "", "He d'anar-me'n."},  // the infinitive with its pronoun
      {"Tengo que irme a casa.", "", "He d'anar a casa."},
      {U8(u8"Estaba yéndome."), "", "Estava anant-me'n."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.options);
    EXPECT_EQ(c.want + "\n", Translate(c.text, c.options));
  }
}

// Nada is gens where it says how much: before bien and mal, before a word of
// quality after a verb of state, after a verb of liking or mattering; res
// where it is a thing (no hay nada nuevo, no sé nada, nada más), and nada
// más before an infinitive is tot just.  Algo is
// una mica where it is a degree, alguna cosa where it is a thing.
TEST(ImportedTablesTest, NadaAndAlgoAreADegreeOrAThing) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"No está nada mal."), U8(u8"No està gens malament.")},
      {"No lo hizo nada bien.", U8(u8"No ho va fer gens bé.")},
      {U8(u8"No parece nada fácil."), U8(u8"No sembla gens fàcil.")},
      {U8(u8"No estaba nada contento."), "No estava gens content."},
      {"No me gusta nada.", "No m'agrada gens."},
      {"No le importa nada el dinero.", "No li importa gens el diner."},
      {"No hay nada nuevo.", "No hi ha res nou."},
      {U8(u8"No sé nada."), U8(u8"No sé res.")},
      {U8(u8"No quiero nada más."), U8(u8"No vull res més.")},
      {U8(u8"No está nada aquí."), U8(u8"res")},
      {"Nada.", "Res."},
      // nada más before an infinitive is the moment right after it
      {U8(u8"Se durmieron nada más llegar."), "Es van adormir tot just arribar."},
      {U8(u8"Nada más salir de casa, empezó a llover."), "Tot just sortir de casa, va"},
      {U8(u8"No hay nada más que hacer."), U8(u8"No hi ha res més que fer.")},
      // algo: a degree, or a thing.
      {U8(u8"Es algo difícil."), U8(u8"És una mica difícil.")},
      // after ser an adjective of a kind of thing makes algo the thing, but
      // for a noun's quality
      {U8(u8"Pensé que era algo pasajero."), U8(u8"Vaig pensar que era alguna cosa passatgera.")},
      {U8(u8"Fue algo increíble."), U8(u8"Va ser alguna cosa increïble.")},
      {U8(u8"Esto es algo importante."), U8(u8"Això és alguna cosa important.")},
      {"Falta algo de texto.", "Falta una mica de text."},
      {U8(u8"Es algo más grande."), U8(u8"És una mica més gran.")},
      {"Tengo algo para ti.", "Tinc alguna cosa per a tu."},
      {U8(u8"Hay algo que no sé."), U8(u8"Hi ha alguna cosa que no sé.")},
      {U8(u8"¿Algo más?"), U8(u8"Alguna cosa més?")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string out = Translate(c.text, "");
    EXPECT_NE(out.find(c.want), std::string::npos) << out;
  }
}

// A paragraph is translated as it would be alone, whatever the paragraphs
// before it analysed (the infinitive of the last verb analysed in one).
TEST(ImportedTablesTest, AParagraphIsTranslatedAsIfItCameAlone) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const std::string alone = Translate("El ayuntamiento ha aprobado.", "");
  EXPECT_EQ("L'ajuntament ha aprovat.\n", alone);
  EXPECT_EQ("Cal tenir en compte que l'ajuntament ha aprovat.\n\nHi ha gent.\n\n" + alone,
            Translate("Hay que tener en cuenta que el ayuntamiento ha aprobado.\n\nHay gente.\n\n"
                      "El ayuntamiento ha aprobado.",
                      ""));
}

// Translating from Catalan, the reading of an ambiguous form that a word
// alone gets: the function word, the commonest verb and its mood, and the
// hand-made set phrases, on the imported tables.
TEST(ImportedTablesTest, CatalanFormsGetTheirCommonestReading) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "i_metaflex_IdMetaFlex.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Ens diu que vols venir fins a casa.", "Nos dice que quieres venir hasta casa."},  // not ente, vuelos, fines
      {"Llavors feu el que heu dit.", U8(u8"Entonces haced lo que habéis dicho.")},          // not semillas, feudo, dedo
      {"Un llibre nou i una casa nova.", "Un libro nuevo y una casa nueva."},
      {"Els nens poden jugar i volen sortir.", U8(u8"Los niños pueden jugar y quieren salir.")},  // not podar, volar
      {"Ell seria metge.", U8(u8"Él sería médico.")},                                       // not seriar
      {"Vull que estigueu atents.", U8(u8"Quiero que estéis atentos.")},  // a subjunctive away from the start
      {"Estigueu atents.", "Estad atentos."},                              // at the start, an imperative
      {"La casa on viuen.", "La casa donde viven."},                       // the relative
      {"Si ho sabeu, digueu-ho.", U8(u8"Si lo sabéis, decidlo.")},          // the verb, not the adjective sabeo
      {"Dels nens i pels carrers.", U8(u8"De los niños y por las calles.")},  // Spanish has no dels or pels
      {"Un regal per a la mare des de casa.", "Un regalo para la madre desde casa."},
      {"Fes clic per obrir el fitxer.", "Haz clic para abrir el fichero."},  // per before an infinitive
      {U8(u8"Gràcies per venir."), "Gracias por venir."},
      {U8(u8"Ha de ser així."), U8(u8"Debe ser así.")},  // haver de before an infinitive
      {"Hi ha de tot.", "Hay de todo."},
      {"El seu color i dels meus fitxers.", "Su color y de mis ficheros."},  // the article before a possessive
      {U8(u8"Aquest llibre és el seu."), "Este libro es el suyo."},            // no noun after: kept
      {U8(u8"El nostre és millor."), "El nuestro es mejor."},                  // a verb after: kept
      // a noun that spells a verb, before a finite verb, is the possessive's
      {"El nostre vol surt a les deu.", "Nuestro vuelo sale a las diez."},
      {U8(u8"El vostre pot no és blau."), "Vuestro tarro no es azul."},
      // and so at the end of its clause, and before the preposition of a place name
      {"El teu vol.", "Tu vuelo."},
      {"El meu vol, el teu no.", U8(u8"Mi vuelo, el tuyo no.")},
      {"El meu vol a Palma surt tard.", "Mi vuelo a Palma sale tarde."},
      {"El meu pot ser millor.", U8(u8"El mío puede ser mejor.")},  // before an infinitive, the verb
      {"El seu primer fitxer.", "Su primer fichero."},  // an adverb that is an adjective too
      {"Els vostres fitxers i les nostres dades.", "Vuestros ficheros y nuestros datos."},
      {"Reviseu el vostre $PATH.", "Revisad vuestro $PATH."},  // a variable for the noun
      // un that stands for a noun
      {U8(u8"Suprimeix un o més fitxers."), U8(u8"Elimina uno o más ficheros.")},
      {"En vull un.", "Quiero uno."},
      // before a preposition too; before a noun it is the article
      {"Van guanyar per tres gols a un en un partit.", "Ganaron por tres goles a uno en un partido."},
      {"En vull un per persona.", "Quiero uno por persona."},
      {"Van guanyar per tres a un al camp del Girona.", "Ganaron por tres a uno en el campo del Girona."},
      {"En prenc un al dia.", U8(u8"Tomo uno al día.")},
      {U8(u8"Un amb sucre."), U8(u8"Uno con azúcar.")},
      {"Per tres gols a un davant de mil espectadors.", "Por tres goles a uno delante de mil espectadores."},
      {"N'hi ha un davant de casa.", "Hay uno delante de casa."},
      {U8(u8"En trobàrem un prop de la platja."), "Encontramos uno cerca de la playa."},
      // before cada or an adverb, which no article goes before
      {"N'ha de prendre un cada dia.", U8(u8"Debe tomar uno cada día.")},
      {U8(u8"En vull un més."), U8(u8"Quiero uno más.")},
      {U8(u8"En tinc un aquí."), U8(u8"Tengo uno aquí.")},
      {U8(u8"Jo en vull un també."), U8(u8"Yo quiero uno también.")},
      {U8(u8"Un dia vindré."), U8(u8"Un día vendré.")},  // a noun after: the article
      // opening its clause before a verb of the third person, which spells
      // no word of another class, un is that verb's subject
      {"Un treballa i l'altre estudia.", "Uno trabaja y el otro estudia."},
      {U8(u8"Un és alt i l'altre baix."), "Uno es alto y el otro bajo."},
      {"Un pot de vidre.", "Un tarro de cristal."},
      {"Un nou programa.", "Un nuevo programa."},
      // a verb that spells an adjective is the verb before a preposition or
      // a determiner, the adjective before its noun
      {"Un viu a Alacant.", "Uno vive en Alicante."},
      {"Un viu la vida com pot.", "Uno vive la vida como puede."},
      {U8(u8"Un viu interès."), U8(u8"Un vivo interés.")},
      // after no or a reflexive es, or a verb that spells only a feminine
      // noun, which un cannot go before
      {U8(u8"Un no sap què fer."), U8(u8"Uno no sabe qué hacer.")},
      {U8(u8"Un es pregunta per què."), U8(u8"Uno se pregunta por qué.")},
      {"Un mira la tele.", "Uno mira la tele."},
      {"Un no rotund.", "Un no rotundo."},
      {"Torna a l'inici de l'arxiu.", "Vuelve al inicio del archivo."},      // de and a join el
      // A weak-pronoun group written as one word, its second pronoun elided.
      {U8(u8"Li'l dono demà."), U8(u8"Se lo doy mañana.")},
      // en after ens or us, written apart, is the weak pronoun too before a
      // verb that spells a noun or a number
      {"Ens en dona dos.", "Nos da dos."},
      {"Us en deu tres.", "Os debe tres."},
      {"Ens en parla.", "Nos habla de ello."},
      {U8(u8"Us en donaré un."), U8(u8"Os daré uno.")},
      {"Me'l menjo.", "Me lo como."},
      {"Li'ls dono.", "Se los doy."},
      {U8(u8"L'hi porto demà."), U8(u8"Se lo llevo mañana.")},  // the dative hi after l'
      {"La hi vaig donar ahir.", "Se la di ayer."},               // and after la, les
      {"Les hi he enviat.", "Se las he enviado."},
      // A participle or adjective takes the gender of the Spanish noun, past
      // a number that names it, and a noun of one form for both numbers its
      // article.
      {"Senyal 1 definit per l'usuari", U8(u8"Señal 1 definida por el usuario")},
      {U8(u8"L'anàlisi és completa."), U8(u8"El análisis es completo.")},
      {U8(u8"Esborreu el caràcter de sota el cursor."), U8(u8"Borrad el carácter debajo del cursor.")},
      // The object pronoun before a verb whose object is a person ("le") or
      // as often a thing as a person ("lo", right for both).
      {"El felicito.", "Le felicito."},
      {"El veig cada dia.", U8(u8"Lo veo cada día.")},
      {"L'he vist.", "Lo he visto."},
      {"El conec.", "Lo conozco."},
      // A noun of people as that object takes the personal a.
      {U8(u8"Vaig ajudar la família."), U8(u8"Ayudé a la familia.")},
      {"Esperem els convidats.", "Esperamos a los invitados."},
      {"Vaig asseure els convidats.", U8(u8"Senté a los invitados.")},
      {"Han assegut els convidats.", "Han sentado a los invitados."},
      {"Sempre asseu els convidats.", "Siempre sienta a los invitados."},  // sienta: sentir too
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", RunOn("translate ca-es", c.text));
  }
}

}  // namespace

// The Catalan periphrastic past becomes the Spanish preterite in the
// auxiliary's person; va before anything but an infinitive stays a verb of
// its own.
TEST(ImportedTablesTest, ThePeriphrasticPastBecomesThePreterite) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, options, want;
  } kCases[] = {
      {"Ahir vam anar al mercat.", "", "Ayer fuimos al mercado."},
      {"Va dir-ho.", "", "Lo dijo."},
      {"VA ANAR A CASA.", "", "FUE A CASA."},
      {"Van fer una festa.", "", "Hicieron una fiesta."},
      {"Vau venir tard.", "", "Vinisteis tarde."},
      // A simple past spelled as another word: viu is also the adjective,
      // feu-ho also the imperative with its pronoun.
      {"Ahir vaig veure la casa.", "", "Ayer vi la casa."},
      {"Va fer-ho.", "", "Lo hizo."},
      {"Feu-ho ara.", "", "Hacedlo ahora."},
      {U8(u8"Vaig cantar una cançó."), "--variety valencian", U8(u8"Canté una canción.")},
      {U8(u8"La casa va bé."), "", "La casa va bien."},
      {"Va a casa.", "", "Va a casa."},
      // A simple past the first and the third person spell alike (escriví,
      // llegí): the auxiliary's person, whatever weak pronoun stands before.
      {"Ella em va escriure una carta.", "", U8(u8"Ella me escribió una carta.")},
      {"Em va llegir el conte.", "", U8(u8"Me leyó el cuento.")},
      {"Em vaig escriure una nota.", "", U8(u8"Me escribí una nota.")},
      {"Es va escriure molt.", "", U8(u8"Se escribió mucho.")},
      // seguí is also the first person of seure, whose rule writes sentarse
      {U8(u8"Va seguir el camí."), "", U8(u8"Siguió el camino.")},
      {"El vaig seguir.", "", U8(u8"Lo seguí.")},
      // The set phrases of the infinitive's verb, as those of its simple
      // past, in the auxiliary's person (feu, férem read as other persons).
      {"Els va donar menjar.", "", "Les dio de comer."},
      {"Vaig donar beure al gos.", "", "Di de beber al perro."},
      // a simple past the Valencian imperfect subjunctive spells too
      {"Donaren beure als cavalls.", "", "Dieron de beber a los caballos."},
      // but a noun after its article, after a verb, is that noun
      {"Va veure la dona beure aigua.", "", "Vio a la mujer beber agua."},
      {"Mirava la dona menjar.", "", "Miraba a la mujer comer."},
      {"Vam fer un cop d'ull al diari.", "", "Dimos un vistazo al diario."},
      {"Va fer servir la clau.", "", U8(u8"Usó la clave.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.options);
    EXPECT_EQ(c.want + "\n", RunOn("translate ca-es " + c.options, c.text));
  }
}

// The relative què after a preposition takes the article of the noun it
// refers to, past an adjective after the noun.
TEST(ImportedTablesTest, TheRelativeQueTakesTheArticleOfItsNoun) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Els llibres de què parlàvem."), U8(u8"Los libros de los que hablábamos.")},
      {U8(u8"La ciutat gran en què vivim."), "La ciudad grande en la que vivimos."},
      {U8(u8"EL COLOR DE LA CASA EN QUÈ VIVIM."), "EL COLOR DE LA CASA EN LA QUE VIVIMOS."},
      // en què after a writing tells its content, past the de complement
      // of its sender, with its article or contracted
      {U8(u8"Una carta del banc en què em demanaven diners."), U8(u8"Una carta del banco en la que me pedían dinero.")},
      {U8(u8"La nota dels veïns en què es queixen del soroll."),
       U8(u8"La nota de los vecinos en la que se quejan del ruido.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", RunOn("translate ca-es", c.text));
  }
}

// The pronoun hi has no Spanish counterpart; hi ha is hay.
TEST(ImportedTablesTest, ThePronounHiIsDropped) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Hi anem demà."), U8(u8"Vamos mañana.")},  // the capital goes to the next word
      {"No hi vull anar.", "No quiero ir."},
      {U8(u8"Allà hi havia gent."), U8(u8"Allá había gente.")},
      {"N'hi ha prou.", "Hay bastante."},
      {"N'hi vaig donar dos.", "Le di dos."},  // the dative hi of a verb of giving
      {"M'hi quedo.", "Me quedo."},  // the elided pronoun stays
      // the existential haver in the plural is the Spanish singular; the
      // auxiliary of a participle keeps its person
      {"No hi han dades.", "No hay datos."},
      {"Hi havien tres fitxers.", U8(u8"Había tres ficheros.")},
      {"Hi han anat.", "Han ido."},
      {U8(u8"El valor no hi cap en 64 bits."), "El valor no cabe en 64 bits."},  // cabre after hi
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", RunOn("translate ca-es", c.text));
  }
}

// Slash notations of both genders or numbers come out with both forms, in
// the number the notation writes, and without blanks the text had not.
TEST(ImportedTablesTest, SlashNotationsKeepBothGendersAndNumbers) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"el/la director/a", "el/la director/a"},
      {"los/las directores/as", "els/les directors/es"},
      {"al/a los usuarios interesados", "al/s usuaris interessats"},
      {"por el/los usuarios", "pel/s usuaris"},
      {"del/de los", "del/dels"},
      {"Los/as interesados/as han venido.", "Els/es interessats/es han vingut."},
      {U8(u8"x (de los niños)"), "x (dels nens)"},
      {U8(u8"x (a los niños)"), "x (als nens)"},
      {"el/la amiga (el hombre)", "el/l'amiga (l'home)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// An adjective after or before a noun of another number is none of that
// noun's: it keeps the number of its Spanish word, whose forms may hold it
// only as a participle (cansados), and belongs to a subject further back.
TEST(ImportedTablesTest, AnAdjectiveOfAnotherNumberThanTheNounBeforeKeepsItsOwn) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Los niños llegaron a casa cansados."), "Els nens van arribar a casa cansats."},
      {U8(u8"Los jugadores salieron del campo muy cansados."), "Els jugadors van sortir del camp molt cansats."},
      {"Llegaron al hotel cansadas.", "Van arribar a l'hotel cansades."},
      {"Estaban cansados el domingo.", "Estaven cansats diumenge."},
      {U8(u8"Los niños estaban cansados el sábado."), "Els nens estaven cansats dissabte."},
      // so before a day of both Spanish numbers, of either gender
      {"Estaban preparadas el lunes.", "Estaven preparades dilluns."},
      {"Estaban listos el martes.", "Estaven llestos dimarts."},
      {"Estaban cansadas el lunes.", "Estaven cansades dilluns."},
      {"Las casas blancas.", "Les cases blanques."},
      {U8(u8"La señal es clara."), U8(u8"El senyal és clar.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// An adjective of the state of a person after the place one comes to or
// from or is at, whose Catalan noun is of another gender, is the subject's
// and keeps its gender; another adjective is the place's.
TEST(ImportedTablesTest, AStateOfAPersonAfterThePlaceOneComesToIsTheSubjects) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Llegué al trabajo empapado."), "Vaig arribar a la feina xopat."},
      {U8(u8"Volvió del trabajo cansado."), "Va tornar de la feina cansat."},
      {"Estoy en el trabajo cansado.", "Estic a la feina cansat."},
      {U8(u8"Llegué al trabajo empapada."), "Vaig arribar a la feina xopada."},
      {U8(u8"Llegué al trabajo nuevo."), "Vaig arribar a la feina nova."},
      {"Tengo mucho trabajo acumulado.", "Tinc molta feina acumulada."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// A first person of the present that a noun in -o spells is the verb after
// a "no" that opens its clause or follows a conjunction, an adverb or a
// pronoun; after a determiner or a noun "no" negates the noun or the
// adjective.  After an article and segundo, the ordinal that is also a
// noun, a noun-or-verb word is the noun, whatever follows it.
TEST(ImportedTablesTest, AFirstPersonAfterNoIsTheVerbAndAWordAfterAnOrdinalTheNoun) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Si no recibo respuesta.", "Si no rebo resposta."},
      {"No cambio nada.", "No canvio res."},
      {U8(u8"Ya no trabajo allí."), U8(u8"Ja no treballo allí.")},
      {"Yo no pago.", "Jo no pago."},
      {"El no pago de la deuda.", "El no pagament del deute."},
      {U8(u8"Un valor no vacío."), "Un valor no buit."},
      {U8(u8"En la segunda parte el juego mejoró."), "A la segona part el joc va millorar."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// A participle before a word that translates a Spanish preposition is none
// of the noun that word also spells (fins, the plural of fi); hasta nuevo
// aviso is fins a nou avís.
TEST(ImportedTablesTest, AParticipleBeforeAPrepositionKeepsItsForm) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Cerrado hasta nuevo aviso.", U8(u8"Tancat fins a nou avís.")},
      {"Abierto hasta las diez.", "Obert fins a les deu."},
      {"Las antiguas casas.", "Les antigues cases."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// A weekday that dates what the verb before it tells, or that heads its
// clause before a verb it cannot be the subject of, goes without the
// article, and so does one a verb moves something to (al lunes: a dilluns);
// one that is the subject, a habit, the whole day or follows a
// preposition keeps it.  A count with a qualifier before de and a plural is
// nombre.
TEST(ImportedTablesTest, AWeekdayThatDatesAVerbAndACountWithAQualifier) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Tenemos que volver el lunes.", "Hem de tornar dilluns."},
      {"Nos vemos el martes, si puedes.", "Ens veiem dimarts, si pots."},
      {"Lo enviaremos el jueves que viene.", "L'enviarem dijous que ve."},
      {U8(u8"Llegó el viernes por la tarde."), "Va arribar divendres a la tarda."},
      {U8(u8"Vuelvo el domingo a mediodía."), "Torno diumenge al migdia."},
      {"La necesito el lunes para ir a trabajar.", "La necessito dilluns per anar a treballar."},
      {"Salieron de Barcelona el lunes temprano.", "Van sortir de Barcelona dilluns d'hora."},  // how early
      // and so does one after the verb and its object
      {U8(u8"¿Me prestas tu bicicleta el domingo?"), "Em prestes la teva bicicleta diumenge?"},
      {U8(u8"Compré el periódico el domingo."), U8(u8"Vaig comprar el periòdic diumenge.")},
      {U8(u8"Deberán traer el libro de matemáticas el martes."),
       U8(u8"Hauran de portar el llibre de matemàtiques dimarts.")},
      {"Hablaremos de la fiesta el lunes.", "Parlarem de la festa dilluns."},  // a complement with de
      {U8(u8"Vamos al cine el sábado."), "Anem al cinema dissabte."},  // a noun after a contraction
      {U8(u8"Os esperamos en la fiesta de Lucía el sábado."), U8(u8"Us esperem a la festa de Lucía dissabte.")},
      // and the day a verb moves something to takes a alone
      {"Lo pasamos al lunes.", "Ho passem a dilluns."},
      {U8(u8"La reunión se ha trasladado al jueves."), U8(u8"La reunió s'ha traslladat a dijous.")},
      // and so does a span from one day to another
      {"Abrimos del lunes al viernes.", "Obrim de dilluns a divendres."},
      // or the reason of a notice after por
      {U8(u8"La tienda estará cerrada el lunes por inventario."),
       U8(u8"La botiga estarà tancada dilluns per inventari.")},
      {U8(u8"Cambió el lunes por el martes."), "Va canviar el dilluns pel dimarts."},
      // the day of both numbers after a preposition keeps the singular
      // before fins, which spells a plural adjective too
      {"Desde el lunes hasta el viernes.", "Des del dilluns fins al divendres."},
      // or a name, of a person or a place, after the verb or its a
      {"Visitaremos Madrid el lunes.", "Visitarem Madrid dilluns."},
      {U8(u8"Llamé a Juan el lunes."), "Vaig trucar a Juan dilluns."},
      // or the means or the company after the verb, a strong pronoun too
      {U8(u8"Iré a Valencia en tren el sábado."), U8(u8"Aniré a València amb tren dissabte.")},
      {"Quedamos con Luis el martes por la tarde.", "Quedem amb Luis dimarts a la tarda."},
      {U8(u8"Hablaré con ella el jueves."), U8(u8"Parlaré amb ella dijous.")},
      // or the named place or person one goes to after it
      {U8(u8"Llegará el lunes a Madrid."), U8(u8"Arribarà dilluns a Madrid.")},
      // or where or with whom it happens after en or con, but in a relative
      // clause
      {U8(u8"El partido se jugará el sábado en el campo del líder."),
       U8(u8"El partit es jugarà dissabte al camp del líder.")},
      {"Cenaremos el viernes con mis padres.", "Soparem divendres amb els meus pares."},
      {U8(u8"Nos vemos el lunes en la oficina."), U8(u8"Ens veiem dilluns a l'oficina.")},
      // the day a verb spends keeps its article: its object
      {U8(u8"Pasaré el sábado."), U8(u8"Passaré el dissabte.")},
      // or after estar and its predicate, which keeps the subject's number
      {U8(u8"Estarán listos el viernes."), "Estaran llestos divendres."},
      {U8(u8"Los niños estaban contentos el sábado."), "Els nens estaven contents dissabte."},
      // a conjunction after it opens the next clause, but for a second day
      {U8(u8"El perro se escapó el domingo y lo encontramos."), "El gos es va escapar diumenge i el vam trobar."},
      {U8(u8"Llegó el sábado pero no me vio."), U8(u8"Va arribar dissabte però no em va veure.")},
      {"VOLVEREMOS EL LUNES.", "TORNAREM DILLUNS."},
      {"Los lunes vamos al mercado.", "Els dilluns anem al mercat."},
      {U8(u8"El sábado celebramos el cumpleaños."), "Dissabte celebrem l'aniversari."},
      {U8(u8"Te escribo porque el sábado vamos al cine."), U8(u8"T'escric perquè dissabte anem al cinema.")},
      {"El lunes vienen mis padres.", U8(u8"Dilluns vénen els meus pares.")},  // no subject of a plural
      {"El domingo iremos a comer.", "Diumenge anirem a menjar."},  // a future, or a conditional
      {U8(u8"El martes comeríamos juntos."), U8(u8"Dimarts menjaríem junts.")},
      {U8(u8"El lunes llegará tarde."), U8(u8"El dilluns arribarà tard.")},  // may be the subject
      // a simple past of the third person tells what happened that day
      {U8(u8"El jueves perdió el autobús."), U8(u8"Dijous va perdre l'autobús.")},
      {U8(u8"El viernes nevó en la sierra."), U8(u8"Divendres va nevar a la serra.")},
      // the verb's weak pronouns between
      {U8(u8"El miércoles me puse enfermo."), "Dimecres em vaig posar malalt."},
      {"Me ha dicho que el lunes no abren.", "M'ha dit que dilluns no obren."},  // and a negation
      // haber without a subject
      {"Recuerden que el martes no hay clase.", "Recordin que dimarts no hi ha classe."},
      {U8(u8"El sábado habrá una fiesta en la plaza."), U8(u8"Dissabte hi haurà una festa a la plaça.")},
      {U8(u8"El lunes había sido un día largo."), U8(u8"El dilluns havia estat un dia llarg.")},  // an auxiliary
      // and a part of the day before the verb, not before ser of the day
      {U8(u8"El sábado por la mañana fuimos al mercado."), U8(u8"Dissabte al matí vam anar al mercat.")},
      {U8(u8"El sábado por la mañana es el mejor momento."), U8(u8"El dissabte al matí és el millor moment.")},
      // a third singular before the noun phrase after it, that part between
      {U8(u8"El viernes por la tarde saldrá la cabalgata."), U8(u8"Divendres a la tarda sortirà la cavalcada.")},
      {U8(u8"El sábado se lo daremos."), "Dissabte l'hi donarem."},
      {"El lunes me viene bien.", U8(u8"El dilluns em ve bé.")},  // a third person: the day may be the subject
      {"El lunes es festivo.", U8(u8"El dilluns és festiu.")},
      {U8(u8"Trabajó todo el lunes."), "Va treballar tot el dilluns."},
      {"Desde el lunes no funciona.", "Des del dilluns no funciona."},
      {"Empieza el lunes de Pascua.", U8(u8"Comença el dilluns de Pasqua.")},
      {U8(u8"El número máximo de filtros es cuatro."), U8(u8"El nombre màxim de filtres és quatre.")},
      {U8(u8"el número máximo de versión"), U8(u8"el número màxim de versió")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// An address on a network, a bus or in memory is adreça, the way stays
// direcció; entero is the integer but after a noun; a place name written with
// its article and without it is one name, with one article; the typeface a
// program draws with is the tipus de lletra, masculine.
TEST(ImportedTablesTest, AddressesIntegersAPlaceNameWithItsArticleAndTypefaces) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Dirección del socket no soportada"), U8(u8"Adreça del sòcol no admesa")},
      {U8(u8"el espacio de direcciones libre"), U8(u8"l'espai d'adreces lliure")},
      {U8(u8"No se puede asignar la dirección solicitada"), U8(u8"No es pot assignar l'adreça sol·licitada")},
      {U8(u8"Dirección de desplazamiento"), U8(u8"Direcció de desplaçament")},
      {U8(u8"%s no es un entero positivo válido"), U8(u8"%s no és un enter positiu vàlid")},
      {"argumento no entero", "argument no enter"},
      {U8(u8"el día entero"), "el dia sencer"},
      {"en Brasil", "al Brasil"},
      {"de Brasil", "del Brasil"},
      // the capital is the name's; its article is in small letters but where
      // it opens the sentence, and one the text writes stands for it
      {U8(u8"Vive en Irán."), "Viu a l'Iran."},
      {"Viven en Argentina y trabajan en India.", U8(u8"Viuen a l'Argentina i treballen a l'Índia.")},
      {U8(u8"Irán es grande."), U8(u8"L'Iran és gran.")},
      {U8(u8"Vive en Irán; Irán es grande."), U8(u8"Viu a l'Iran; l'Iran és gran.")},
      {U8(u8"—Argentina es grande —dijo."), U8(u8"—L'Argentina és gran —va dir.")},
      {U8(u8"Viajó por la India y el Perú."), U8(u8"Va viatjar per l'Índia i el Perú.")},
      {U8(u8"El Perú es grande."), U8(u8"El Perú és gran.")},
      {"Vienen de Estados Unidos.", U8(u8"Vénen dels Estats Units.")},
      {"Viven en Estados Unidos.", "Viuen als Estats Units."},
      {U8(u8"El nombre de la tipografía seleccionada"), "El nom del tipus de lletra seleccionat"},
      {U8(u8"La cadena que representa esta tipografía"), "La cadena que representa aquest tipus de lletra"},
      {U8(u8"Acción al hacer doble pulsación sobre la barra"), U8(u8"Acció en fer doble clic a la barra")},
      {U8(u8"una doble pulsación"), "un doble clic"},
      {U8(u8"Haga doble clic sobre él."), U8(u8"Faci doble clic sobre ell.")},
      {U8(u8"Haga clic en ellas"), "Faci clic sobre elles"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// Spanish le for a person the verb takes as its direct object is el in
// Catalan, before the verb itself, its auxiliary or the modal that carries
// it; it stays li for a dative, a verb whose Catalan counterpart takes a
// dative, and before a verb with a noun phrase after it, its own object.
TEST(ImportedTablesTest, LeForAPersonAsTheDirectObjectIsEl) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Le vi ayer.", "El vaig veure ahir."},
      {"Le trajo a casa.", "El va portar a casa."},
      {"hasta donde el movimiento le lleve", "fins a on el moviment el porti"},
      {"Nadie le conoce.", U8(u8"Ningú el coneix.")},
      {U8(u8"Le esperamos mañana."), U8(u8"L'esperem demà.")},
      {U8(u8"Le ayudó mucho."), "El va ajudar molt."},
      {"Le encontraron dormido.", "El van trobar dormit."},
      {"Le he visto.", "L'he vist."},
      {"Le puede ayudar.", "El pot ajudar."},
      {"Le tiene que ayudar.", "L'ha d'ajudar."},
      // estar before the gerund carries it too
      {"Le estoy esperando.", "L'estic esperant."},
      {U8(u8"Le está ayudando su madre."), U8(u8"L'està ajudant la seva mare.")},
      {"Le estoy diciendo la verdad.", "Li estic dient la veritat."},
      {U8(u8"Le está gustando."), U8(u8"Li està agradant.")},
      // consulting, hiring, dismissing, fining a person: its direct object,
      // the dative only of a thing consulted
      {"Nadie le ha consultado.", U8(u8"Ningú l'ha consultat.")},
      {U8(u8"Le consultó una duda."), U8(u8"Li va consultar un dubte.")},
      {"Le contrataron ayer.", "El van contractar ahir."},
      {"Le despidieron ayer.", "El van acomiadar ahir."},
      // a preposition the dictionary also holds as a noun, a determiner
      // before a noun of when: no object of the verb
      {"Nadie le ha consultado sobre el cambio.", U8(u8"Ningú l'ha consultat sobre el canvi.")},
      {U8(u8"Le contrataron el año pasado."), "El van contractar l'any passat."},
      {"Le vi el lunes.", "El vaig veure dilluns."},
      {"Le multaron por exceso de velocidad.", U8(u8"El van multar per excés de velocitat.")},
      {U8(u8"No le reconocí."), U8(u8"No el vaig reconèixer.")},
      // believing a person: creure takes the person as its direct object
      {U8(u8"No le creyó."), "No el va creure."},
      {"Nadie le cree.", U8(u8"Ningú el creu.")},
      {"Le di el libro.", "Li vaig donar el llibre."},
      {"Le dije la verdad.", "Li vaig dir la veritat."},
      {"Le trajo un libro.", "Li va portar un llibre."},
      {"Le vi la cara.", "Li vaig veure la cara."},
      // a bare noun or a count after the verb is its direct object; a count
      // of times is how often
      {"Le traje agua.", "Li vaig portar aigua."},
      {U8(u8"Tráele agua."), "Porta-li aigua."},
      {U8(u8"Tráele pan."), "Porta-li pa."},
      // a bare plural noun that the dictionary holds as an adjective too
      {"Le traemos naranjas.", "Li portem taronges."},
      {"Le llevamos naranjas.", "Li portem taronges."},
      {"Le traje rosas.", "Li vaig portar roses."},
      {"Le vi dos veces.", "El vaig veure dues vegades."},
      {"Le quiere decir algo.", "Li vol dir alguna cosa."},
      {U8(u8"Le llamé por teléfono."), U8(u8"Li vaig trucar per telèfon.")},
      // llamar is trucar, of a dative, by telephone: before a word of when
      // the call is to come or at the end of its clause; elsewhere cridar
      {U8(u8"Le llamaré mañana."), U8(u8"Li trucaré demà.")},
      {U8(u8"Voy a llamarle mañana."), U8(u8"Li trucaré demà.")},
      {U8(u8"Llámele mañana."), U8(u8"Truqui-li demà.")},
      {U8(u8"Le he llamado esta mañana."), U8(u8"Li he trucat aquest matí.")},
      // so is lo, la joined onto it before a word of when: trucar's dative
      {U8(u8"Llámalo mañana."), U8(u8"Truca-li demà.")},
      {U8(u8"Llámala luego."), U8(u8"Truca-li després.")},
      {"Tengo que llamarlo esta tarde.", "He de trucar-li aquesta tarda."},
      // and before y and a question to ask on the call
      {U8(u8"Llámalo y pregúntaselo."), U8(u8"Truca-li i pregunta-li-ho.")},
      {U8(u8"Llámalos y pregúntales qué quieren."), U8(u8"Truca'ls i pregunta'ls què volen.")},
      {U8(u8"Llámalo Juan."), "Crida'l Juan."},  // a name given
      {"La madre les llama para cenar.", "La mare els crida per sopar."},
      {"Le gusta.", "Li agrada."},
      // a verb that makes the person something, a post or a quality named
      // with no determiner; a noun phrase after it is its object
      {"Le eligieron presidente.", "El van triar president."},
      {"A Juan le eligieron alcalde.", "A Juan el van triar alcalde."},
      {"Le declararon culpable.", "El van declarar culpable."},
      {"Le nombraron.", "El van anomenar."},
      {"Le eligieron un regalo.", "Li van triar un regal."},
      {"Le declararon la guerra.", "Li van declarar la guerra."},
      {"Le consideran un genio.", "El consideren un geni."},
      // letting, making or hearing the person do something with no object
      // of its own: the person is the carrier's direct object; an object of
      // the infinitive, a clause with que too, leaves it the dative
      {U8(u8"Después le dejó marchar."), U8(u8"Després el va deixar marxar.")},
      {"Le dejaron salir a las ocho.", "El van deixar sortir a les vuit."},
      {"No le dejes entrar.", "No el deixis entrar."},
      {U8(u8"Déjale entrar."), "Deixa'l entrar."},
      {"Le hicieron esperar.", "El van fer esperar."},
      // a count of a time, or a time with its determiner, after the
      // infinitive says how long, no object of it
      {"Le hicieron esperar dos horas.", "El van fer esperar dues hores."},
      {"Le hicieron esperar un rato.", "El van fer esperar una estona."},
      {"Le hicieron esperar media hora.", "El van fer esperar mitja hora."},
      {U8(u8"Hazle esperar dos minutos."), "Fes-lo esperar dos minuts."},
      {U8(u8"Le hizo comer dos manzanas."), "Li va fer menjar dues pomes."},
      {U8(u8"Le oí llegar tarde."), "El vaig sentir arribar tard."},
      {U8(u8"Le dejó usar el coche."), "Li va deixar usar el cotxe."},
      {"Le hizo creer que era rico.", "Li va fer creure que era ric."},
      {U8(u8"Le hizo daño."), "Li va fer mal."},
      {U8(u8"Le dejó un libro."), "Li va deixar un llibre."},
      {U8(u8"Le dijo que sí."), U8(u8"Li va dir que sí.")},
      {U8(u8"Le dio un libro."), "Li va donar un llibre."},
      // le before prestar atención: hi for a thing, the one after a or the
      // nearest noun before; li for a person or a name, or where no noun
      // stands before
      {U8(u8"Encendí la televisión, aunque no le presté atención."),
       U8(u8"Vaig encendre la televisió, encara que no hi vaig parar esment.")},
      {U8(u8"El ruido era fuerte, pero no le prestamos atención."),
       U8(u8"El soroll era fort, però no hi vam parar esment.")},  // the past of its sentence
      {U8(u8"No le prestó atención al problema."), "No hi va parar esment al problema."},
      {U8(u8"No le prestó atención a su hijo."), "No li va parar esment al seu fill."},
      {U8(u8"No le prestó atención a Juan."), "No li va parar esment a Juan."},
      {U8(u8"No le prestó atención al niño."), "No li va parar esment al nen."},
      {U8(u8"No le prestes atención al asunto."), "No hi paris esment a l'assumpte."},
      // with how much attention between
      {U8(u8"La película era aburrida y no le presté mucha atención."),
       U8(u8"La pel·lícula era avorrida i no hi vaig prestar gaire atenció.")},
      {U8(u8"Mi hijo lloraba, pero no le presté mucha atención."),
       U8(u8"El meu fill plorava, però no li vaig prestar gaire atenció.")},
      {U8(u8"Mi madre me hablaba, pero no le presté atención."),
       U8(u8"La meva mare em parlava, però no li vaig parar esment.")},
      {U8(u8"Vi a Juan, pero no le presté atención."), U8(u8"Vaig veure Juan, però no li vaig parar esment.")},
      {U8(u8"No le prestes atención."), "No li paris esment."},
      // a count of times with its determiner is how often
      {"Le vi una vez.", "El vaig veure una vegada."},
      {"Le vi otra vez.", "El vaig veure una altra vegada."},
      {"Le vi un poco cansado.", "El vaig veure una mica cansat."},
      {"Le vi un coche.", "Li vaig veure un cotxe."},
      {U8(u8"Le vi otros días."), "El vaig veure altres dies."},
      // otro, uno standing for a noun left out are the object too
      {U8(u8"Rompió el vaso y le trajeron otro."), "Va trencar el got i li'n van portar un altre."},
      {"Le dieron uno.", "Li'n van donar un."},
      {U8(u8"Le examinó con cuidado."), "El va examinar amb cura."},
      // A verb whose only object is a person keeps it direct before its
      // subject.
      {U8(u8"Le atenderá un agente."), U8(u8"L'atendrà un agent.")},
      {U8(u8"Le atenderemos pronto."), "L'atendrem aviat."},
      {U8(u8"Le ayudó un vecino."), U8(u8"El va ajudar un veí.")},
      {U8(u8"Le ayudó su madre."), "El va ajudar la seva mare."},
      {U8(u8"Le despertó el ruido."), "El va despertar el soroll."},
      {U8(u8"Le despertó."), "El va despertar."},
      // a feeling it raises is despertar's object, the person its dative
      {U8(u8"Le despertó el interés."), U8(u8"Li va despertar l'interès.")},
      {U8(u8"Le despertó las sospechas."), "Li va despertar les sospites."},
      {U8(u8"Le gustó el regalo."), "Li va agradar el regal."},
      // written onto an infinitive, a gerund or an imperative
      {"No puedo verle ahora.", "No puc veure'l ara."},  // ver, a doubtful verb of its own
      {"Vamos a verle.", "El veurem."},                  // moved before the future
      {"Quiero conocerle.", U8(u8"Vull conèixer-lo.")},
      {U8(u8"Esperándole."), "Esperant-lo."},
      {U8(u8"Ayúdale."), "Ajuda'l."},
      {"Tengo que avisarle.", "He d'avisar-lo."},
      // a woman doubled after it, or before, is la; a name tells no gender
      {"Tengo que avisarle a la vecina.", U8(u8"He d'avisar-la a la veïna.")},
      {U8(u8"Ayúdale a tu hermana."), "Ajuda-la a la teva germana."},
      // a person doubled after the verb is named once, its object
      {U8(u8"Le ayudé a mi madre."), "Vaig ajudar la meva mare."},
      {"Les preocupaba a sus abuelos.", "Preocupava els seus avis."},
      {U8(u8"No le conocía a tu padre."), "No coneixia el teu pare."},
      {"Le he visto a tu primo.", U8(u8"He vist el teu cosí.")},
      {"Le quiero a mi hermano.", U8(u8"Estimo el meu germà.")},
      // and so after a verb of a feeling caused and its subject, the a kept
      {U8(u8"Le preocupaban los exámenes a su madre."), U8(u8"Preocupaven els exàmens a la seva mare.")},
      {U8(u8"Le molestaba el ruido a mi padre."), "Molestava el soroll al meu pare."},
      {U8(u8"Les asusta la tormenta a los niños."), "Espanta la tempesta als nens."},
      // al before an infinitive and its complement tells when, no person
      {U8(u8"Se asustaron al ver el humo."), "Es van espantar en veure el fum."},
      {U8(u8"Se sorprendió al oír la noticia."), U8(u8"Es va sorprendre en sentir la notícia.")},
      {U8(u8"Le preocupa la salud de su hijo a Marta."), "Preocupa la salut del seu fill a Marta."},
      {U8(u8"A mi madre le conocí en Madrid."), U8(u8"A la meva mare la vaig conèixer a Madrid.")},
      {"Quiero verle la cara.", "Vull veure-li la cara."},  // la cara is the object
      {"Quiero darle un libro.", "Vull donar-li un llibre."},
      {"Quiero decirle algo.", "Vull dir-li alguna cosa."},
      // on haber the participle after it tells the object
      {"Sin haberle visto.", "Sense haver-lo vist."},
      {"Sin haberle dicho nada.", "Sense haver-li dit res."},
      {U8(u8"Debería haberle ayudado."), "Hauria d'haver-lo ajudat."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// lo right after a Spanish neuter pronoun, or after it and an adverb,
// repeats it: the neuter ho, whatever object the verb takes elsewhere.
TEST(ImportedTablesTest, LoAfterANeuterPronounIsHo) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Si esto no lo configura su sistema.", U8(u8"Si això no ho configura el seu sistema.")},
      {"Esto ya lo configura el sistema.", U8(u8"Això ja ho configura el sistema.")},
      {"Eso tampoco lo hace.", U8(u8"Això tampoc ho fa.")},
      {"No lo configura.", "No el configura."},  // no neuter before: the verb's own object
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// lo of a verb that mostly takes a matter (aceptar) stands for the
// masculine noun that closes the clause before as its verb's object.
TEST(ImportedTablesTest, LoAfterAClauseEndingOnItsObjectNounIsEl) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Si el sistema le pide permiso, acéptelo."), U8(u8"Si el sistema li demana permís, accepti'l.")},
      {"Si le ofrecen un descuento, lo acepta.", "Si li ofereixen un descompte, l'accepta."},
      {U8(u8"Si el sistema le pide el acceso, acéptelo."), U8(u8"Si el sistema li demana l'accés, accepti'l.")},
      // the subject of the clause before, with the state its verb gives it
      {U8(u8"Si el paquete llega dañado, no lo acepte."), "Si el paquet arriba danyat, no l'accepti."},
      {"Si el producto llega roto, no lo acepte.", "Si el producte arriba trencat, no l'accepti."},
      {"Si el paquete llega tarde, no lo acepte.", "Si el paquet arriba tard, no ho accepti."},
      // a state said with ser, or a verb of a matter permitted or confirmed
      {U8(u8"Si el resultado es correcto, confírmelo."), U8(u8"Si el resultat és correcte, confirmi-ho.")},
      {U8(u8"Si el usuario está conectado, no lo permita."), U8(u8"Si l'usuari està connectat, no ho permeti.")},
      // a clause joined by pero or y, the periphrastic past before the noun
      {U8(u8"Pidió un café, pero no lo aceptó."), U8(u8"Va demanar un cafè, però no el va acceptar.")},
      {U8(u8"Le ofrecieron un trabajo y no lo aceptó."), "Li van oferir un treball i no el va acceptar."},
      {U8(u8"Tomó una decisión, pero no lo aceptó."), U8(u8"Va prendre una decisió, però no ho va acceptar.")},
      // the object of the verb an infinitive clause of time follows
      {"Lea bien un contrato antes de aceptarlo.", U8(u8"Llegeixi bé un contracte abans d'acceptar-lo.")},
      {"Firme el contrato sin aceptarlo.", "Signi el contracte sense acceptar-lo."},
      // past the verb that carries the infinitive
      {U8(u8"Perdí el carné y tuve que pedirlo otra vez."),
       "Vaig perdre el carnet i vaig haver de demanar-lo una altra vegada."},
      {U8(u8"Perdí el carné y quiero pedirlo."), "Vaig perdre el carnet i vull demanar-lo."},
      // past a noun of how it is done after a preposition with no article
      {U8(u8"Rellene el formulario con letra clara y entréguelo."),
       "Empleni el formulari amb lletra clara i lliuri'l."},
      {U8(u8"Tomó una decisión y tuvo que aceptarlo."), U8(u8"Va prendre una decisió i va haver d'acceptar-ho.")},
      // an infinitive before the noun: the action is taken up
      {U8(u8"Si quiere cambiar el idioma, acéptelo."), U8(u8"Si vol canviar l'idioma, accepti-ho.")},
      {U8(u8"Si no está de acuerdo, no lo acepte."), U8(u8"Si no està d'acord, no ho accepti.")},
      {U8(u8"Si tiene tiempo, hágalo."), U8(u8"Si té temps, faci-ho.")},  // hacer: a matter
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// entre before en, por, del or al, or ending its clause, is no preposition
// but the present subjunctive of entrar, in the forms of the variety asked.
TEST(ImportedTablesTest, EntreBeforeEnIsTheVerb) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, options, want;
  } kCases[] = {
      {U8(u8"Entre en la página."), "", U8(u8"Entri a la pàgina.")},
      {"Cuando la norma entre en vigor.", "", "Quan la norma entri en vigor."},
      {U8(u8"Entre en la página."), "--variety valencian", U8(u8"Entre a la pàgina.")},
      {"Espera hasta que la cadena entre del todo.", "", "Espera fins que la cadena entri del tot."},
      {"Cuando la luz entre por la ventana.", "", "Quan la llum entri per la finestra."},
      {"Esperaremos hasta que entre.", "", "Esperarem fins que entri."},
      {U8(u8"Está entre la mesa y la silla."), "", U8(u8"Està entre la taula i la cadira.")},  // the preposition
      {U8(u8"Un número entre del 1 al 5."), "", U8(u8"Un número entre de l'1 al 5.")},  // a range of figures
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text + " " + c.options);
    EXPECT_EQ(c.want + "\n", Translate(c.text, c.options));
  }
}

// lo before the periphrasis of ir is the object of its infinitive, and
// goes before the future that the periphrasis becomes.
TEST(ImportedTablesTest, LoBeforeThePeriphrasisOfIrGoesBeforeTheFuture) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"¿Lo vas a comprar o no?"), U8(u8"El compraràs o no?")},
      {"Te lo voy a explicar despacio.", U8(u8"T'ho explicaré a poc a poc.")},
      {"Lo vamos a ver.", "Ho veurem."},
      {"Lo va a hacer.", U8(u8"Ho farà.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// la, las and los before a verb stand for the noun before them, and take
// the gender of its Catalan translation where that is the other one.
TEST(ImportedTablesTest, AnObjectPronounTakesTheGenderOfTheCatalanNoun) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Las sábanas estaban sucias, pero las encontré."), U8(u8"Els llençols estaven bruts, però els vaig trobar.")},
      {U8(u8"La señal era débil, pero la vi."), U8(u8"El senyal era feble, però el vaig veure.")},
      {"La costumbre es mala, pero la tengo.", U8(u8"El costum és dolent, però el tinc.")},
      {U8(u8"Las sábanas de la cama las lavé."), U8(u8"Els llençols del llit els vaig rentar.")},  // not the noun after de
      // nor a noun after another preposition: the person, or the noun before
      {U8(u8"Mi madre compró pescado para la comida, y yo la acompañé."),
       U8(u8"La meva mare va comprar peix per al menjar, i jo la vaig acompanyar.")},
      {U8(u8"Si se agregó esta ruta por error, puedes eliminarla."),
       U8(u8"Si s'ha afegit aquest camí per error, pots eliminar-lo.")},
      // A noun of the same gender in both, or one of another gender in the
      // Spanish: the pronoun as it is.
      {U8(u8"La leche estaba fría y la tiré."), U8(u8"La llet estava freda i la vaig tirar.")},
      {U8(u8"Los coches eran viejos y los vendí."), U8(u8"Els cotxes eren vells i els vaig vendre.")},
      {U8(u8"Compré el coche y la vendí."), "Vaig comprar el cotxe i la vaig vendre."},
      // An article before a noun that is a verb form too: no pronoun.
      {"Las pruebas las hice ayer.", "Les proves les vaig fer ahir."},
      {U8(u8"Compré una tarta. La cocina es nueva."), U8(u8"Vaig comprar un pastís. La cuina és nova.")},
      // A verb form that is a noun of another number or gender only, which
      // the article could not stand before: the pronoun.
      {U8(u8"He hecho una tarta. ¿La pruebas?"), U8(u8"He fet un pastís. El proves?")},
      {U8(u8"La sábana estaba sucia. La lavas tú."), U8(u8"El llençol estava brut. El rentes tu.")},
      // Elided onto a verb form that spells a plural noun too (obres, the
      // works): still the pronoun.
      {U8(u8"Tú la abres."), "Tu l'obres."},
      {"Lo abres ahora.", "L'obres ara."},
      {"Si la abres, se rompe.", "Si l'obres, es trenca."},
      // and whatever the translation took the form for: no article elides
      // onto a plural
      {"Ahora la ayudas.", "Ara l'ajudes."},
      {U8(u8"Tú la esperas."), "Tu l'esperes."},
      {U8(u8"Tú la llamas."), "Tu la crides."},  // after tú, which heads the clause
      // Written onto the verb.
      {U8(u8"Busqué las sábanas para lavarlas."), U8(u8"Vaig buscar els llençols per rentar-los.")},
      {U8(u8"Datos arbitrarios de la aplicación para serializarlos"), U8(u8"Dades arbitràries de l'aplicació per serialitzar-les")},
      {U8(u8"Compré las gafas para romperlas."), "Vaig comprar les ulleres per trencar-les."},
      // The noun may stand in the sentence before, where the pronoun's has
      // none before it.
      {U8(u8"Quítate los zapatos antes de entrar. Déjalos junto a la puerta."),
       U8(u8"Treu-te les sabates abans d'entrar. Deixa-les al costat de la porta.")},
      {U8(u8"Pon las sábanas en la cama. Las lavé ayer."), U8(u8"Posa els llençols al llit. Els vaig rentar ahir.")},
      {U8(u8"Compré los libros en la tienda. Déjalos en la mesa."),
       U8(u8"Vaig comprar els llibres a la botiga. Deixa'ls a la taula.")},
      // The subject right before the pronoun is no noun it stands for.
      {U8(u8"He plantado tomates y lechugas, pero los caracoles se las comen."),
       U8(u8"He plantat tomàquets i enciams, però els caragols se'ls mengen.")},
      {U8(u8"Compré sábanas y mi madre las lavó."), U8(u8"Vaig comprar llençols i la meva mare els va rentar.")},
      // A line of dialogue goes on with the last sentence the speaker of the
      // line before says, the narrator's words after it left out, where a
      // pronoun already turned stands for the noun as well, the nearest of
      // the pronoun's gender and number.
      {U8(u8"—¿Dónde has dejado mis zapatos? —preguntó Lucía.\n—Los puse debajo de la cama —contestó su madre.\n"
          u8"—No están. ¿Los ha cogido el perro otra vez?\n—Puede ser. Búscalos en el jardín."),
       U8(u8"—On has deixat les meves sabates? —va preguntar Lucía.\n—Les vaig posar sota el llit —va contestar la "
          u8"seva mare.\n—No hi són. Les ha agafat el gos una altra vegada?\n—Pot ser. Busca-les al jardí.")},
      {U8(u8"—¿Has visto mis zapatos?\n—Los dejé en la entrada."),
       U8(u8"—Has vist les meves sabates?\n—Les vaig deixar a l'entrada.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// Two adjectives joined by a conjunction after a noun agree with it both,
// the second one too where it also spells a noun (verd, the colour); one
// after two nouns joined so agrees with the two.
TEST(ImportedTablesTest, CoordinatedAdjectivesAgreeWithTheirNoun) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Una casa azul y verde", "Una casa blava i verda"},
      {"Una casa verde y azul", "Una casa verda i blava"},
      {"Una casa blanca y verde", "Una casa blanca i verda"},
      {"Una casa bonita y verde", "Una casa bonica i verda"},
      {"Una casa blanca o verde", "Una casa blanca o verda"},
      {"Las casas azules y verdes", "Les cases blaves i verdes"},
      {U8(u8"La casa blanca y verde es bonita."), U8(u8"La casa blanca i verda és bonica.")},
      {"Un coche blanco y verde", "Un cotxe blanc i verd"},
      {"Una casa verde y bonita", "Una casa verda i bonica"},
      {"los usuarios real y efectivo", "els usuaris real i efectiu"},  // one of each: the Spanish number stays
      // pero joins two adjectives of one noun or one subject too
      {"Mis amigas llegaron cansadas pero felices.", U8(u8"Les meves amigues van arribar cansades però felices.")},
      {U8(u8"La leche está fría pero dulce."), U8(u8"La llet està freda però dolça.")},
      {U8(u8"El análisis es largo pero correcto."), U8(u8"L'anàlisi és llarga però correcta.")},
      {U8(u8"La casa es pequeña pero el jardín es grande."), U8(u8"La casa és petita però el jardí és gran.")},
      // an adverb of degree may stand before the second
      {U8(u8"La naranja es más pequeña pero más dulce."), U8(u8"La taronja és més petita però més dolça.")},
      {"Llegaron cansadas pero muy felices.", U8(u8"Van arribar cansades però molt felices.")},
      // a noun that is an adjective too, after a contraction, is a noun of
      // its own that the conjunction joins to the next one
      {U8(u8"Habrá lluvias en el litoral y nieve."), U8(u8"Hi haurà pluges al litoral i neu.")},
      // a plural adjective after two nouns joined so qualifies both: the
      // feminine where both are feminine
      {U8(u8"Compré una mesa y una silla verdes."), U8(u8"Vaig comprar una taula i una cadira verdes.")},
      {"La mesa y la silla verdes", "La taula i la cadira verdes"},
      // so an adjective that is no noun too, whose Spanish form is of both
      // genders
      {"La leche y la miel calientes", "La llet i la mel calentes"},
      {U8(u8"Sirva la sopa y la crema calientes."), U8(u8"Serveixi la sopa i la crema calentes.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// The hours: a cardinal whose Catalan spells a noun too is the number, and
// the article before it keeps its number (set, the thirst); the hour one
// keeps its article whole, where the pronoun elides; a noun whose Catalan
// spells a verb of a personal object keeps the a after it (matí, also the
// past of matar).
TEST(ImportedTablesTest, TheHoursKeepTheirArticleAndTheirPreposition) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"He salido a las siete.", "He sortit a les set."},
      {U8(u8"A las siete de la mañana."), U8(u8"A les set del matí.")},
      {"Llega a las siete.", "Arriba a les set."},
      {"A la una.", "A la una."},
      {"Es la una.", U8(u8"És la una.")},
      {U8(u8"Llegó a la una de la tarde."), "Va arribar a la una de la tarda."},
      {"La una y la otra.", "L'una i l'altra."},
      {U8(u8"De nueve de la mañana a ocho de la tarde."), U8(u8"De nou del matí a vuit de la tarda.")},
      {U8(u8"Mató a Juan."), "Va matar Juan."},
      // sobre before an hour is about when, cap a; the "a" written in keeps
      // the hour one whole
      {U8(u8"Llegaré sobre las cinco."), U8(u8"Arribaré cap a les cinc.")},
      {"Sobre las tres y media.", "Cap a dos quarts de quatre."},
      {"Sobre las 17 horas.", "Cap a les 17 hores."},
      {"Nos vemos sobre la una.", "Ens veiem cap a la una."},
      {"Nos vemos hacia la una.", "Ens veiem cap a la una."},
      {"Sobre las dos mesas.", "Sobre les dues taules."},  // things counted
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// Everyday words and turns: a first person of the present that a noun
// spells, after it its object; what something costs; estar of where
// something is; the day a time is bounded by; the place names the
// dictionary reads as common nouns.
TEST(ImportedTablesTest, FirstPersonsPricesPlacesAndDaysOfEverydaySpanish) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      // bec is a noun too: agua after it is its object, not aguar's
      {U8(u8"Bebo agua todos los días."), "Bec aigua tots els dies."},
      // but a first person after the time to come of que viene opens the clause
      {U8(u8"El sábado que viene pienso ir."), "El dissabte que ve penso anar."},
      {"Trabajo en Barcelona.", "Treballo a Barcelona."},
      {U8(u8"Río cuando me cuenta chistes."), "Ric quan m'explica acudits."},
      {U8(u8"Baño al perro."), "Banyo el gos."},
      {"Fallo al abrir el archivo.", "Fallada en obrir el fitxer."},  // a label
      {U8(u8"¿Cuánto vale?"), "Quant val?"},
      {U8(u8"¿Cuánto valen las manzanas?"), "Quant valen les pomes?"},
      {U8(u8"Dobló la esquina y desapareció."), U8(u8"Va girar la cantonada i va desaparèixer.")},
      {"Dobla la esquina y sigue recto.", "Gira la cantonada i segueix recte."},
      {"El abajo firmante declara que los datos son ciertos.", U8(u8"El sotasignat declara que les dades són certes.")},
      {"La abajo firmante declara.", "La sotasignada declara."},
      {"Firme abajo.", "Signi a sota."},
      {"Firmen abajo y entreguen el impreso.", U8(u8"Signin a sota i lliurin l'imprès.")},
      {U8(u8"¿Dónde está la farmacia?"), U8(u8"On és la farmàcia?")},
      {U8(u8"No sé dónde está mi móvil."), U8(u8"No sé on és el meu mòbil.")},
      {U8(u8"¿Dónde estás trabajando?"), U8(u8"On estàs treballant?")},  // the auxiliary
      {U8(u8"Mi hermano está en Londres."), U8(u8"El meu germà és a Londres.")},
      {U8(u8"¡Aquí están! Pensaba que las había perdido."), U8(u8"Aquí són! Pensava que les havia perdudes.")},
      {U8(u8"Aquí está la llave."), U8(u8"Aquí és la clau.")},
      {U8(u8"Aquí estamos bien."), U8(u8"Aquí estem bé.")},  // how, not where
      // before an adverb of place that opens a phrase of its noun
      {U8(u8"Está al lado de un banco."), U8(u8"És al costat d'un banc.")},
      {U8(u8"El gato está debajo de la cama."), U8(u8"El gat és sota el llit.")},
      {U8(u8"Está junto a la ventana."), U8(u8"És al costat de la finestra.")},
      {U8(u8"El baño está al fondo del pasillo."), U8(u8"El bany és al fons del passadís.")},
      {U8(u8"Siempre está a mi lado."), U8(u8"Sempre està al meu costat.")},
      // the future made with ir says where as the present does, but not
      // estar-se, nor estar before an adjective or a gerund
      {"Voy a estar en casa.", U8(u8"Seré a casa.")},
      {U8(u8"Mañana vamos a estar en Madrid."), U8(u8"Demà serem a Madrid.")},
      {U8(u8"No voy a estar aquí."), U8(u8"No seré aquí.")},
      {"Me voy a estar en casa.", U8(u8"M'estaré a casa.")},
      {"Voy a estar cansado.", U8(u8"Estaré cansat.")},
      {"Voy a estar trabajando en casa.", U8(u8"Estaré treballant a casa.")},
      {U8(u8"El archivo está en uso."), U8(u8"El fitxer està en ús.")},
      {U8(u8"Lo haré antes del lunes."), U8(u8"Ho faré abans de dilluns.")},
      {U8(u8"Después del domingo iremos."), U8(u8"Després de diumenge anirem.")},
      {"Vivo en Valencia.", U8(u8"Visc a València.")},
      // a name no table holds after a verb of living or working there
      {"Vivo en Benimaclet.", "Visc a Benimaclet."},
      {"Trabaja en Ruzafa desde enero.", "Treballa a Ruzafa des de gener."},
      // lloc, the place a thing is kept, takes a; en su lugar before a comma
      // is instead, en lloc seu
      {"Deje cada libro en su sitio.", "Deixi cada llibre al seu lloc."},
      {U8(u8"En su lugar, use la otra opción."), U8(u8"En lloc seu, usi l'altra opció.")},
      // and after a verb of buying or a noun of a purchase, the shop
      {"Descuento en Zalando.", "Descompte a Zalando."},
      {U8(u8"Lo compré en Zalando ayer."), "El vaig comprar a Zalando ahir."},
      {U8(u8"Compré unas zapatillas en Decathlon."), "Vaig comprar unes sabatilles a Decathlon."},  // its object between
      // the second of two joined by y or o, after a, takes a too
      {U8(u8"Compré en Amazon y en Zalando; vive en Ruzafa o en Benimaclet."),
       "Vaig comprar a Amazon i a Zalando; viu a Ruzafa o a Benimaclet."},
      {U8(u8"Estarán en el bolsillo de tu chaqueta."), U8(u8"Seran a la butxaca de la teva jaqueta.")},
      {"Pasaron la noche en el polideportivo municipal.", "Van passar la nit al poliesportiu municipal."},
      {U8(u8"Cocínelo en el horno durante una hora."), "Cuini'l al forn durant una hora."},
      {U8(u8"Entréguelo en la secretaría."), U8(u8"Lliuri-ho a la secretaria.")},  // the office, not the person
      {U8(u8"Los niños se pasan el día en el agua."), U8(u8"Els nens es passen el dia a l'aigua.")},
      // the furniture, doors and gatherings where something is or happens
      {U8(u8"Dejé las llaves en la mesa."), "Vaig deixar les claus a la taula."},
      {"Me esperaba en la puerta.", "M'esperava a la porta."},
      {"Nos conocimos en una fiesta.", U8(u8"Ens vam conèixer en una festa.")},  // no article: en stays
      {"Nos vimos en la fiesta.", "Ens vam veure a la festa."},
      // what holds a drink, the sign written on, the side of the road and
      // a part or half of a match or of a thing
      {U8(u8"Echó agua en el vaso."), "Va posar aigua al got."},
      {"Hay leche en la taza.", "Hi ha llet a la tassa."},
      {"El mensaje en la botella.", "El missatge a l'ampolla."},
      {"Lo pone en el cartel.", "El posa al cartell."},
      {U8(u8"Se paró en el arcén."), "Es va aturar al voral."},
      {"En la parte de arriba.", "A la part de dalt."},
      {"En la segunda parte.", "A la segona part."},
      {"En la segunda mitad del partido.", "A la segona meitat del partit."},
      {U8(u8"En parte tiene razón."), U8(u8"En part té raó.")},  // no article: en stays
      // the platform and the parts of the body where something is or is
      // done
      {U8(u8"Esperamos en el andén."), "Esperem a l'andana."},
      {"Se hizo una herida en la rodilla.", "Es va fer una ferida al genoll."},
      {"Lo llevaba en la mano.", U8(u8"El portava a la mà.")},
      {"Llevaba la mochila en la espalda.", "Portava la motxilla a l'esquena."},
      // rooms, furniture and containers of a house, the pavement, the jungle
      {U8(u8"Estaba en el salón."), U8(u8"Era al saló.")},
      {"Hay un gato en el tejado.", "Hi ha un gat a la teulada."},
      {U8(u8"Los libros están en la estantería."), U8(u8"Els llibres són a la prestatgeria.")},
      {U8(u8"Lo metí en la maleta."), "El vaig ficar a la maleta."},
      {U8(u8"Vive en el ático."), U8(u8"Viu a l'àtic.")},
      {"Caminaba en la acera.", "Caminava a la vorera."},
      {"Viven en la selva.", "Viuen a la selva."},
      // the porter's lodge and the hall of a building
      {U8(u8"El cartero dejó un paquete en la portería."), "El carter va deixar un paquet a la porteria."},
      {U8(u8"Espérame en el vestíbulo."), U8(u8"Espera'm al vestíbul.")},
      // the box of a form one writes in and the window one hands it in at
      {"Escriba su nombre en la casilla.", "Escrigui el seu nom a la casella."},
      {"Entregue el impreso en la ventanilla.", U8(u8"Lliuri l'imprès a la finestreta.")},
      {U8(u8"Nos reunimos en el local de la asociación."), U8(u8"Ens reunim al local de l'associació.")},  // premises
      // an adjective between the article and the noun of place
      {"Vive en el primer piso.", "Viu al primer pis."},
      {U8(u8"Está en la otra habitación."), U8(u8"És a l'altra habitació.")},
      {U8(u8"Lo dejé en la misma mesa."), "El vaig deixar a la mateixa taula."},
      {U8(u8"En el último momento."), U8(u8"A l'últim moment.")},  // the last moment, when: a
      {"Vive en el cuarto piso.", "Viu al quart pis."},  // an ordinal past the third
      {U8(u8"Está en la sexta planta."), U8(u8"És a la sisena planta.")},
      {"Vivo en la quinta planta.", "Visc a la cinquena planta."},  // quinta, no noun the country house
      // what a user goes into on a screen after entrar
      {"Entre en su cuenta y busque el pedido.", "Entri al seu compte i busqui la comanda."},
      {U8(u8"Para entrar en la aplicación, pulse aquí."), U8(u8"Per entrar a l'aplicació, premi aquí.")},
      {"Ingrese el dinero en su cuenta.", "Ingressi els diners en el seu compte."},  // no entrar
      // an indefinite article before the noun of place: en stays, and estar
      // of where a thing is becomes ser all the same
      {U8(u8"Está en una calle del centro."), U8(u8"És en un carrer del centre.")},
      {U8(u8"Las llaves están en un cajón."), U8(u8"Les claus són en un calaix.")},
      {U8(u8"Está en una situación difícil."), U8(u8"Està en una situació difícil.")},  // no place
      {"Vive en una calle estrecha.", "Viu en un carrer estret."},
      {"Vive en Granada.", "Viu a Granada."},
      // opening a sentence before its verb, the subject a place name is
      {U8(u8"Granada es una ciudad preciosa."), U8(u8"Granada és una ciutat preciosa.")},
      {U8(u8"Está lejos. Granada tiene mucha historia."), U8(u8"Està lluny. Granada té molta història.")},
      {"Una granada madura.", "Una magrana madura."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// como and sueño as the verbs they spell, where a role and a noun are the
// readings elsewhere; the set phrases of the journey, of going to work and
// of getting on with someone.
TEST(ImportedTablesTest, ComoAndSuenoAsVerbsAndTheSetPhrasesOfTheDay) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"No como carne.", "No menjo carn."},
      // after a weak pronoun of its object (the conjunction after a verb)
      {"Me lo como.", "Me'l menjo."},
      {U8(u8"No hace falta, me lo como frío."), "No fa falta, me'l menjo fred."},
      {U8(u8"Lo como frío."), "El menjo fred."},
      {"La trato como a una hija.", "La tracto com a una filla."},
      {"Siempre como en casa.", "Sempre menjo a casa."},
      {U8(u8"Como fruta todos los días."), "Menjo fruita tots els dies."},
      {"Como pan con tomate.", U8(u8"Menjo pa amb tomàquet.")},
      // after an adverb of the order of things and a comma
      {U8(u8"Después, como algo."), U8(u8"Després, menjo alguna cosa.")},
      {"Luego, como fruta.", U8(u8"Després, menjo fruita.")},
      {"Entonces, como un bocadillo.", U8(u8"Llavors, menjo un entrepà.")},
      // after cuando or si, before a noun phrase; not before a verb
      {U8(u8"Cuando como un tomate, me acuerdo de él."), U8(u8"Quan menjo un tomàquet, em recordo d'ell.")},
      {"Si como pescado, bebo agua.", "Si menjo peix, bec aigua."},
      {U8(u8"Cuando como demasiado, me duele el estómago."), U8(u8"Quan menjo massa, em fa mal l'estómac.")},
      {"Si como en casa, ceno pronto.", "Si menjo a casa, sopo aviat."},
      {"Si como dices, es tarde.", U8(u8"Si com dius, és tard.")},
      {U8(u8"Es tan alto como un árbol."), U8(u8"És tan alt com un arbre.")},
      // a role with its clause after it, a comparison, a piece of a message
      {"Como profesor, no puedo aceptarlo.", "Com a professor, no puc acceptar-ho."},
      {"Como persona es muy buena.", U8(u8"Com a persona és molt bona.")},
      {U8(u8"Como siempre, llegó tarde."), "Com sempre, va arribar tard."},
      {"Lo utiliza como valor.", "L'utilitza com a valor."},
      {U8(u8"no como extensión de máquina"), U8(u8"no com a extensió de màquina")},
      {U8(u8"Sueño contigo."), "Somio amb tu."},
      {U8(u8"A veces sueño que vuelo."), "A vegades somio que volo."},
      // after a word that opens a clause, or yo, whatever follows
      {U8(u8"Es la casa con la que sueño."), U8(u8"És la casa amb què somio.")},
      {U8(u8"Dice que sueño demasiado."), "Diu que somio massa."},
      {U8(u8"Yo sueño mucho."), "Jo somio molt."},
      {U8(u8"Tengo sueño."), "Tinc son."},
      // sueño with no determiner after a verb or de is sleep, son
      {U8(u8"A mitad de la película me entró sueño."), U8(u8"A meitat de la pel·lícula em va entrar son.")},
      {U8(u8"Me muero de sueño."), "Em moro de son."},
      {U8(u8"Estoy muerto de sueño."), "Estic mort de son."},
      // after a determiner other than a quantity sueño is a dream, somni
      {U8(u8"Persiguen el sueño americano."), U8(u8"Persegueixen el somni americà.")},
      {U8(u8"Aquel viaje fue un sueño hecho realidad."), "Aquell viatge va ser un somni fet realitat."},
      // a first person opening the sentence before a preposition and an
      // infinitive, or a pronoun that holds its preposition
      {U8(u8"Paso a verte mañana."), U8(u8"Passo a veure't demà.")},
      {"Canto contigo.", "Canto amb tu."},
      {"Estudio para aprobar.", "Estudio per aprovar."},
      {"Trabajo para vivir.", "Treballo per viure."},
      // or a preposition before a strong pronoun
      {"Cuento con vosotros.", "Compto amb vosaltres."},
      // con and an infinitive after a verb that asks for con stays amb
      {U8(u8"Sueño con volver a casa."), "Somio amb tornar a casa."},
      {U8(u8"Siempre soñaba con viajar."), "Sempre somiava amb viatjar."},
      {"Me conformo con aprobar.", "Em conformo amb aprovar."},
      {"Trabajo con ellos.", "Treballo amb ells."},
      // or a noun and a preposition other than de after it
      {U8(u8"Desayuno café con leche."), U8(u8"Esmorzo cafè amb llet.")},
      {U8(u8"Cambio contraseña de usuario."), U8(u8"Canvi contrasenya d'usuari.")},
      // the underground, where the square metre and the length stay metres
      {"Cojo el metro para ir al trabajo.", "Agafo el metro per anar a la feina."},
      {U8(u8"La estación de metro está cerca."), U8(u8"L'estació de metro està a prop.")},
      {"El precio del metro cuadrado ha subido.", "El preu del metre quadrat ha pujat."},
      {"Nos vimos en el metro.", "Ens vam veure al metro."},
      {"Mide un metro de largo.", "Mesura un metre de llarg."},
      // algo de after saber is what is known
      {U8(u8"¿Sabes algo de Juan?"), "Saps alguna cosa de Juan?"},
      {"Quiero algo de dinero.", "Vull una mica de diners."},
      {U8(u8"Las temperaturas bajarán a partir del jueves."), U8(u8"Les temperatures baixaran a partir de dijous.")},
      {U8(u8"¿Cuánto cuesta el billete de ida y vuelta?"), "Quant costa el bitllet d'anada i tornada?"},
      {"Vuelvo del trabajo a las seis.", "Torno de la feina a les sis."},
      {"Tengo mucho trabajo.", "Tinc molta feina."},
      {U8(u8"Me llevo bien con mis vecinos."), U8(u8"M'avinc amb els meus veïns.")},
      {"Nos llevamos bien.", "Ens avenim."},
      {"Se lleva bien con ella.", U8(u8"S'avé amb ella.")},
      {"Llevo prisa.", "Tinc pressa."},
      {"Llevaban prisa.", "Tenien pressa."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// A first person joined to another before a determiner, or after a comma and
// another in a series, is the verb; the work one walks or comes late to is
// la feina; a word of another gender after a noun of a place is no word of
// the place's; como before a negated verb or an imperfect of a state gives
// the cause; the home side that wins; the number one dials; a warning; fue
// before an infinitive is ser; dicho of a noun named before is aquest.
TEST(ImportedTablesTest, TheVerbOfAJoinedClauseComoOfACauseAndAPlaceReached) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"Me ducho y desayuno un café con leche."), U8(u8"Em dutxo i esmorzo un cafè amb llet.")},
      // after a verb that spells a participle of another (visto, of ver)
      {U8(u8"Me visto y desayuno un café."), U8(u8"Em vesteixo i esmorzo un cafè.")},
      {"Tengo casa y trabajo.", "Tinc casa i treball."},
      // or after a comma and another first person, in a series of what one
      // does; a series of nouns keeps them
      {"Me ducho, desayuno y me voy.", "Em dutxo, esmorzo i me'n vaig."},
      {"Me levanto temprano, riego antes de comer y leo.", "M'aixeco d'hora, rego abans de menjar i llegeixo."},
      {"Me levanto, desayuno y salgo de casa.", "M'aixeco, esmorzo i surto de casa."},
      {"Me ducho, paseo y leo.", "Em dutxo, passejo i llegeixo."},
      {"Trabajo, desayuno y cena.", "Treball, esmorzar i sopar."},
      {"Luego voy andando al trabajo.", U8(u8"Després vaig a peu a la feina.")},
      {"Llego tarde al trabajo.", "Arribo tard a la feina."},
      {U8(u8"Llegué a casa empapado."), "Vaig arribar a casa xopat."},
      {U8(u8"Entró en la habitación asustado."), U8(u8"Va entrar a l'habitació espantat.")},
      {"La casa empapada.", "La casa xopada."},
      {U8(u8"Los niños llegaron a casa cansados."), "Els nens van arribar a casa cansats."},
      {U8(u8"Como no llevaba paraguas, me mojé."), "Com que no portava paraigua, em vaig mullar."},
      {U8(u8"Y como no llevaba paraguas, me mojé."), "I com que no portava paraigua, em vaig mullar."},
      {"Como era tarde, nos fuimos.", "Com que era tard, ens en vam anar."},
      {U8(u8"Como hacía frío, no salimos."), "Com que feia fred, no vam sortir."},
      {U8(u8"Como era de esperar, ganó."), "Com era d'esperar, va guanyar."},
      {U8(u8"Como estaba previsto, llegó."), "Com estava previst, va arribar."},
      {U8(u8"Como no podía ser de otra manera, ganó."), "Com no podia ser d'una altra manera, va guanyar."},
      {U8(u8"Como dije ayer, no iré."), U8(u8"Com vaig dir ahir, no aniré.")},
      {U8(u8"Como llovía mucho, no salimos."), "Com que plovia molt, no vam sortir."},
      {U8(u8"Como no me fiaba de él, no firmé."), U8(u8"Com que no em fiava d'ell, no vaig signar.")},
      {U8(u8"Como estaba cansado, me fui a dormir."), U8(u8"Com que estava cansat, me'n vaig anar a dormir.")},
      {U8(u8"Como había llovido, la calle estaba mojada."), "Com que havia plogut, el carrer estava mullat."},
      {U8(u8"Como era habitual, llegó tarde."), U8(u8"Com era habitual, va arribar tard.")},
      {U8(u8"Como nadie contestaba, colgué."), U8(u8"Com que ningú contestava, vaig penjar.")},
      {"Como ya era de noche, volvimos a casa.", "Com que ja era de nit, vam tornar a casa."},
      {U8(u8"Como mi madre estaba enferma, me quedé con ella."),
       "Com que la meva mare estava malalta, em vaig quedar amb ella."},
      {U8(u8"Como los niños tenían hambre, paramos."), "Com que els nens tenien fam, vam parar."},
      {"El equipo local se impuso anoche.", "L'equip local es va imposar anit."},
      {"Copie el archivo en el equipo local.", U8(u8"Copiï el fitxer a l'ordinador local.")},
      {U8(u8"Marque el número de emergencias."), U8(u8"Marqui el número d'emergències.")},
      {U8(u8"El número de casos."), "El nombre de casos."},
      {U8(u8"¡Cuidado!"), "Compte!"},
      {"Ten cuidado con el perro.", U8(u8"Vés amb compte amb el gos.")},
      {"Cuidado con el perro.", "Compte amb el gos."},
      {U8(u8"Mucho cuidado con eso."), U8(u8"Molt de compte amb això.")},
      {"Hazlo con cuidado.", "Fes-ho amb cura."},
      {U8(u8"Mi madre está en paro."), U8(u8"La meva mare està a l'atur.")},
      {U8(u8"Lleva un año en el paro."), "Porta un any a l'atur."},
      {"Recibe un fuerte abrazo de tu amigo.", U8(u8"Rep una forta abraçada del teu amic.")},
      {"Fuertes abrazos.", U8(u8"Fortes abraçades.")},
      {U8(u8"Tome una pastilla cada ocho horas después de las comidas."),
       U8(u8"Prengui una pastilla cada vuit hores després dels àpats.")},
      {"No coma entre comidas.", U8(u8"No mengi entre àpats.")},
      {U8(u8"Desayunamos huevos revueltos."), "Esmorzem ous remenats."},
      {U8(u8"¡Ni hablar!"), "Ni parlar-ne!"},
      {U8(u8"La tabla de madera está rota."), U8(u8"La post de fusta està trencada.")},
      {"Saca la tabla de planchar.", "Treu la post de planxar."},
      {"La tabla de datos.", "La taula de dades."},
      {"Espero su pronta respuesta.", U8(u8"Espero la seva ràpida resposta.")},
      {U8(u8"Le deseo una pronta recuperación."), U8(u8"Li desitjo una ràpida recuperació.")},
      {U8(u8"Llegó pronto."), "Va arribar aviat."},
      {"Las comidas caseras son las mejores.", U8(u8"Els menjars casolans són els millors.")},
      {"Sin otro particular, le saluda atentamente.", "Sense cap altre particular, el saluda atentament."},
      // firme opening a sentence before where it is done is the command of
      // firmar; the adjective elsewhere
      {U8(u8"Firme aquí, por favor."), U8(u8"Signi aquí, si us plau.")},
      {U8(u8"Firme al final de la página."), U8(u8"Signi al final de la pàgina.")},
      {"Firme el documento.", "Signi el document."},
      {"Se mantuvo firme.", "Es va mantenir ferm."},
      {U8(u8"Firme y decidido, avanzó."), U8(u8"Ferm i decidit, va avançar.")},
      // sal opening a sentence before where to go out of or how soon is
      // the command of salir; the salt elsewhere
      {U8(u8"Sal de aquí ahora mismo."), U8(u8"Surt d'aquí ara mateix.")},
      {"Por favor, sal de casa.", "Si us plau, surt de casa."},
      {"Sal del coche.", "Surt del cotxe."},
      {"Sal fuera.", "Surt fora."},
      {U8(u8"¡Sal de ahí!"), U8(u8"Surt d'aquí!")},
      {U8(u8"Gritó: «¡Sal de ahí!»"), U8(u8"Va cridar: «Surt d'aquí!»")},
      {U8(u8"Dijo: \"Sal fuera\"."), U8(u8"Va dir: \"Surt fora\".")},
      {U8(u8"Dijo: «Firme aquí»."), U8(u8"Va dir: «Signi aquí».")},
      {"Sal y pimienta.", "Sal i pebre."},
      {"Sal al gusto.", "Sal al gust."},
      {"Sal de mar.", "Sal de mar."},
      // sé and sed opening a command before an adjective of how to be are
      // the imperative of ser; saber and the thirst elsewhere
      {U8(u8"Sé bueno."), "Sigues bo."},
      {"Sed buenos con vuestros hermanos.", "Sigueu bons amb els vostres germans."},
      {"Por favor, sed pacientes.", "Si us plau, sigueu pacients."},
      {U8(u8"¡Sé valiente!"), "Sigues valent!"},
      {U8(u8"Sé más paciente."), U8(u8"Sigues més pacient.")},
      {"Venid y sed felices.", U8(u8"Veniu i sigueu feliços.")},  // joined to a command before
      {"Tengo hambre y sed.", "Tinc fam i set."},
      {U8(u8"Sé poco de eso."), U8(u8"Sé poc d'això.")},
      {U8(u8"Sé inglés."), U8(u8"Sé anglès.")},
      {U8(u8"Sed de justicia."), U8(u8"Set de justícia.")},
      {U8(u8"Lo sé, bueno, no."), U8(u8"Ho sé, bé, no.")},
      {U8(u8"Añade aceite, sal y pimienta."), "Afegeix oli, sal i pebre."},
      // sales is the second person of salir but after a determiner or a
      // preposition
      {U8(u8"Si sales de casa, avísame."), "Si surts de casa, avisa'm."},
      {U8(u8"¿Sales esta noche?"), "Surts aquesta nit?"},
      {U8(u8"Las sales de baño."), "Les sals de bany."},
      {"Con sales minerales.", "Amb sals minerals."},
      // venda and vendas are the subjunctive of vender but after a
      // determiner or a preposition
      {"Quiero que vendas el coche.", "Vull que venguis el cotxe."},
      {"Quiero que vendas las vendas.", "Vull que venguis les benes."},
      // lo que after a comma is what is wished before a subject or a
      // subjunctive, a comment on the clause before elsewhere
      {U8(u8"Me da igual, lo que tú quieras."), U8(u8"M'és igual, el que tu vulguis.")},
      {"Come, lo que quieras.", "Menja, el que vulguis."},
      {U8(u8"Llovió mucho, lo que impidió el partido."), "Va ploure molt, la qual cosa va impedir el partit."},
      // bien before an adjective that is also a verb's form is ben
      {U8(u8"Sirva la crema bien fría."), "Serveixi la crema ben freda."},
      {U8(u8"Una falda bien corta."), "Una faldilla ben curta."},
      {"Eso queda bien.", U8(u8"Això queda bé.")},
      // ... and before one that is a noun too
      {U8(u8"Corta la cebolla bien pequeña."), "Talla la ceba ben petita."},
      {U8(u8"Es bien pequeña."), U8(u8"És ben petita.")},
      {U8(u8"Lo más difícil fue convencer a mis padres."), U8(u8"El més difícil va ser convèncer els meus pares.")},
      {"Fue a ver a su madre.", "Va anar a veure la seva mare."},
      {"Al fin y al cabo, ganamos.", "Al cap i a la fi, guanyem."},
      {U8(u8"Al fin llegó."), "A la fi va arribar."},
      {U8(u8"El pasado mes de enero llovió."), "El mes de gener passat va ploure."},
      {U8(u8"El accidente del pasado domingo fue grave."), "L'accident de diumenge passat va ser greu."},
      {U8(u8"Bajo mi punto de vista, es un error."), U8(u8"Des del meu punt de vista, és un error.")},
      {U8(u8"Entrará en vigor el próximo mes de enero."), U8(u8"Entrarà en vigor el mes de gener vinent.")},
      {U8(u8"Érase una vez un rey."), "Hi havia una vegada un rei."},
      {U8(u8"Y colorín colorado, este cuento se ha acabado."),
       U8(u8"I conte contat, aquest conte s'ha acabat.")},
      {U8(u8"Y colorín colorado, este cuento ha terminado."),
       U8(u8"I conte contat, aquest conte s'ha acabat.")},
      // mayor of age and of growing up is gran; a span of time before més
      // takes no adjective after it
      {U8(u8"Es dos años mayor que yo."), U8(u8"És dos anys més gran que jo.")},
      {U8(u8"Somos dos años mayores que ellos."), U8(u8"Som dos anys més grans que ells.")},
      {U8(u8"Cuando sea mayor quiero ser médico."), "Quan sigui gran vull ser metge."},
      {U8(u8"¿Qué quieres ser de mayor?"), U8(u8"Què vols ser de gran?")},
      {"Ahora que soy mayor, lo entiendo.", U8(u8"Ara que sóc gran, ho entenc.")},
      // a reason stressed with que is per això alone
      {"Es por eso que te lo digo.", U8(u8"Per això t'ho dic.")},
      {U8(u8"Fue por eso que se marchó."), U8(u8"Per això va marxar.")},
      {U8(u8"Cuando sea mayor que cero, pare."), U8(u8"Quan sigui major que zero, pari.")},
      {U8(u8"Fueron unos días más tranquilos."), U8(u8"Van ser uns dies més tranquils.")},
      {U8(u8"Duerme a los pies de mi cama."), "Dorm als peus del meu llit."},
      {U8(u8"Desde el día siguiente al de la publicación."), U8(u8"Des de l'endemà de la publicació.")},
      {U8(u8"Transcurrido dicho plazo, se publicará."), U8(u8"Transcorregut aquest termini, es publicarà.")},
      {U8(u8"Dichas solicitudes se presentan aquí."), U8(u8"Aquestes sol·licituds es presenten aquí.")},
      {"Me ha dicho cosas.", "M'ha dit coses."},
      {"Es un dicho popular.", U8(u8"És una dita popular.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// A place name the text writes with its article is a place as the bare name
// is: en before it is a, which joins the masculine article, and estar before
// it says where one is (ser); after a verb that governs en, en stays.
TEST(ImportedTablesTest, EnBeforeAnArticleAndAPlaceNameIsA) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Vivo en la India.", U8(u8"Visc a l'Índia.")},
      {U8(u8"Nací en el Perú."), U8(u8"Vaig néixer al Perú.")},
      {U8(u8"En el Perú y en la Argentina se habla español."), U8(u8"Al Perú i a l'Argentina es parla espanyol.")},
      {U8(u8"Está en el Brasil."), U8(u8"És al Brasil.")},
      {"Viven en los Estados Unidos.", "Viuen als Estats Units."},
      {"En la Edad Media, la ciudad fue un centro comercial.", U8(u8"A l'Edat Mitjana, la ciutat va ser un centre comercial.")},
      // after a verb that governs en it names no place
      {"Pensaba en la India.", U8(u8"Pensava en l'Índia.")},
      {"Pienso en Barcelona.", "Penso en Barcelona."},
      {U8(u8"Pienso en la estación."), U8(u8"Penso en l'estació.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// Words put in next to a straight quote keep to it as the source words did.
TEST(ImportedTablesTest, AVerbOfTwoWordsKeepsToItsQuotes) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {U8(u8"\"Fue un día muy bonito\", dijo."), U8(u8"\"Va ser un dia molt bonic\", va dir.")},
      {"Dijo: 'Se lo di'.", "Va dir: 'Li ho vaig donar'."},
      {"\"A pesar de todo\", dijo.", "\"Malgrat tot\", va dir."},
      {U8(u8"Dijo \"comí pan\" y se fue."), U8(u8"Va dir \"vaig menjar pa\" i se'n va anar.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}

// fue before en and a year, a month or a place name says when or where
// something happened: ser; before en and a vehicle, or a place it went to, ir.
TEST(ImportedTablesTest, FueBeforeEnAndAYearOrAPlaceIsSer) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Fue en 1990.", "Va ser el 1990."},
      {"La final fue en Roma.", "La final va ser a Roma."},
      {U8(u8"El accidente fue en el Perú."), U8(u8"L'accident va ser al Perú.")},
      {"Las bodas fueron en junio.", "Les noces van ser al juny."},
      {"Fue en tren.", "Va anar amb tren."},
      {"Fue a Roma.", "Va anar a Roma."},
      {"Se fue en 1990.", "Se'n va anar el 1990."},
      // de or del before a figure: how much it was
      {U8(u8"La sensibilidad del método fue del 95%."), U8(u8"La sensibilitat del mètode va ser del 95%.")},
      {"La multa fue de 200 euros.", "La multa va ser de 200 euros."},
      {"Fue de Madrid a Barcelona.", "Va anar de Madrid a Barcelona."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want + "\n", Translate(c.text, ""));
  }
}
