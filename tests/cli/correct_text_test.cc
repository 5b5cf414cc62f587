// Correct Catalan of manuals and programs' messages, checked end to end on
// the imported dictionaries: the words the open dictionary lacks that our
// hand-made list adds, the compounds of a prefix, the pieces of code and
// the notations that such text writes into its prose, and what the checker
// reports beside them still reported.  Skipped when the imported
// dictionaries have not been built (scripts/build-dictionaries.sh).
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"

namespace {

namespace fs = std::filesystem;
using testing_host::U8;

struct Case {
  std::string text, findings;  // the findings of `zun check` on the text
};

// Checks each text with the imported dictionaries, and the options `extra`.
void ExpectFindings(std::span<const Case> cases, const std::vector<std::string>& extra = {}) {
  testing_host::TempDir tmp;
  std::vector<std::string> args = {"check", "--data", ZUN_IMPORTED_DATA};
  args.insert(args.end(), extra.begin(), extra.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    testing_host::ZunOptions options;
    options.piped = c.text;
    const testing_host::ZunRun r = testing_host::RunZun(tmp.path(), args, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.findings, r.out);
  }
}

TEST(CorrectTextTest, HandMadeWordsAndPrefixedCompoundsAreKnown) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      // Words of the hand-made list, in their inflected forms.
      {U8(u8"La recursió i les recursions d'una tupla o de les tuples.\n"), ""},
      {U8(u8"El xifratge dels missatges, els xifratges i el desxifratge.\n"), ""},
      {U8(u8"El procés ha terminat. Va terminar ahir. Termina avui.\n"), ""},
      {U8(u8"Els fitxers emparellats. Emparellem les claus.\n"), ""},
      {U8(u8"Sempre em descuido de l'hora. M'he descuidat les claus.\n"), ""},
      {U8(u8"Hem comprat creïlles i una bajoca.\n"), ""},
      {U8(u8"La meua nóvia és de Xàtiva; els nóvios i les nóvies.\n"), ""},
      {U8(u8"L'agüela i l'agüelo, els agüelos i les agüeles.\n"), ""},
      {U8(u8"El catxirulo vola alt; fem volar catxirulos. Xe, quin bac s'ha pegat!\n"), ""},
      {U8(u8"Els sistemes de fitxers muntables, un camp indexable i el codi reubicable.\n"), ""},
      {U8(u8"Vol fer d'enxaneta; les enxanetes coronen el castell.\n"), ""},
      {U8(u8"Peix i trempó; dos trempons.\n"), ""},
      {U8(u8"Farem calçots amb romesco a la calçotada; un xuixo, uns carquinyolis i el tió.\n"), ""},
      {"Es posa el gorro de llana; dos gorros.\n", ""},
      {U8(u8"La castanyada de l'escola i les castanyades. Porteu un tàper; dos tàpers.\n"), ""},
      {U8(u8"Ahir vam veure el correfoc; els correfocs de la festa major.\n"), ""},
      {"Ahir vam veure els bous embolats; el bou embolat.\n", ""},
      {U8(u8"Acurta la falda; els dies acurten. Ens vam arrecerar davall d'un pi.\n"), ""},
      // trompeta, the player, beside the instrument the dictionary has
      {U8(u8"El trompeta de la banda toca bé; la trompeta sona bé. Els trompetes.\n"), ""},
      // A noun of two genders that translates in one alone is known in both
      // (escolta: only la escolta, the listening, translates escucha).
      {U8(u8"El nostre escolta i la nostra escolta.\n"), ""},
      {U8(u8"La mascletà de les dues i les mascletades de la setmana.\n"), ""},
      {U8(u8"Un rajolí d'oli i uns rajolins de vinagre.\n"), ""},
      {U8(u8"Pebreres i albergines torrades, xanguets, un mabre, esparralls i bonítols.\n"), ""},
      {U8(u8"Afegiu-hi una pisca de sal. Hem hagut d'aplaçar la reunió; l'aplacem, amb un aplaçament.\n"), ""},
      {U8(u8"La meva tieta i els tiets de Girona, amb uns pastissets.\n"), ""},
      {U8(u8"El meu tio i els tios del poble, amb una coca.\n"), ""},
      {U8(u8"Una paella amb garrofó; l'àvia viu abaix.\n"), ""},
      {U8(u8"Uns flaons de Morella i un flaó; una esmaixada del pivot.\n"), ""},
      {"Una paella amb bajoqueta; dues bajoquetes i un quilo de nesples.\n", ""},
      {U8(u8"La dolçaina i el tabal; l'olor de tarongina. Cal menejar-ho bé. Anaven de bracet.\n"), ""},
      {"Hi ha un nesprer i un magraner; melons i sandies.\n", ""},
      {U8(u8"Una fideuà de marisc; dues fideuàs.\n"), ""},
      {U8(u8"Una cabeça d'alls, dues cabeces; la safa. Ausades que vindré!\n"), ""},
      {U8(u8"La meua germana té dihuit anys.\n"), ""},
      {U8(u8"Té dèneu anys. No el vaig oir; oïu la veu? Ho ha oït i l'oeix.\n"), ""},
      {U8(u8"Apa, fins aviat! Apa, anem-hi.\n"), ""},
      {U8(u8"Ho van fer a corre-cuita.\n"), ""},
      {U8(u8"Massa errors niuats; les cometes niuades. Els ocells niuen al teulat.\n"), ""},
      // péixer, whose stem alternates: peixen, pascut, pasquí.
      {U8(u8"Les ovelles peixen; el ramat ha pascut tota la tarda i pasquí ahir.\n"), ""},
      // acudir in both conjugations.
      {U8(u8"Hi acudeixen tots: hi acut el poble i tu hi acuts; que hi acudin.\n"), ""},
      // The noun llardó beside the adjective the dictionary has.
      {U8(u8"Una coca de llardons i un llardó.\n"), ""},
      // The adjective expansor beside the noun the dictionary has.
      {U8(u8"La fila expansora i les columnes expansores; mostra els expansors.\n"), ""},
      {U8(u8"Una orxata a l'orxateria, dues a les orxateries.\n"), ""},
      {U8(u8"Orxata amb fartons, o un fartó sol.\n"), ""},
      {U8(u8"El gratinador del forn; els gratinadors.\n"), ""},
      {U8(u8"Ompliu la cantimplora; porteu dues cantimplores.\n"), ""},
      // Terms of medicines' leaflets.
      {U8(u8"Pot produir prurit, angioedema i trombocitopènia.\n"), ""},
      {U8(u8"La fotosensibilitat, l'hepatotoxicitat i la nefrotoxicitat del fàrmac.\n"), ""},
      {U8(u8"L'esborrament dels fitxers i l'exponenciació.\n"), ""},
      {U8(u8"El formatador i el paginador del superusuari, els subprocessos recursius.\n"), ""},
      {U8(u8"La mida dels desplaçadors i la sensibilitat del desplaçador.\n"), ""},
      {U8(u8"Cal preprocessar els subarbres recursivament.\n"), ""},
      // repent, of the locution de repent.
      {U8(u8"De repent va caure i ho va fer malbé.\n"), ""},
      // id, the identifier, which is also a Spanish form of ir.
      {U8(u8"Id major: %u, id menor: %u. L'id del procés i els ids.\n"), ""},
      // A first element before a Catalan verb, in the infinitive the
      // Spanish forms hold too; a Spanish verb with a Catalan one of its own
      // is still reported.
      {U8(u8"Cal reintentar-ho, i no resaltar el text.\n"),
       U8(u8"-:1:25: Castellanisme [resaltar] -> ressaltar\n")},
      // A dash of two hyphens written onto a known word's end.
      {U8(u8"--Capçalera del volum--\nEl volumm--\n"), U8(u8"-:2:4: Paraula no reconeguda [volumm--]\n")},
      // Compounds of multi and meta with a known word.
      {U8(u8"Un sistema multiusuari i multifil, amb metainformació.\n"), ""},
      // alto, the interjection that orders a halt, and the ceasefire; the
      // Spanish adjective within a clause.
      {U8(u8"Alto! Han signat un alto el foc.\n"), ""},
      {U8(u8"Un home alto.\n"), U8(u8"-:1:9: Castellanisme [alto] -> alt\n")},
      // na, the personal article, before a name; before no name it is none.
      {U8(u8"Ha vingut na Maria i anam a ca na Joana; el na.\n"), U8(u8"-:1:45: Paraula no reconeguda [na]\n")},
      // A misspelling beside them is still reported, and a Spanish word.
      {U8(u8"La recursió de la ciutta.\n"), U8(u8"-:1:19: Paraula no reconeguda [ciutta]\n")},
      {U8(u8"La tupla de la ciudad.\n"), U8(u8"-:1:16: Castellanisme [ciudad] -> ciutat\n")},
      {U8(u8"Un multiusuarii.\n"), U8(u8"-:1:4: Paraula no reconeguda [multiusuarii]\n")},
  };
  ExpectFindings(kCases);
}

TEST(CorrectTextTest, CodeAndNotationsInTheProseAreNoFindings) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      // The conversions of a format, and the word after them.
      {U8(u8"S'han escrit %lu octets i %ld blocs; %d errors, %s accepta un fitxer.\n"), ""},
      {U8(u8"Canvi de nom %s->%s en %s.\n"), ""},
      // Paths, choices of letters, placeholders and optional parts.
      {U8(u8"Copieu /usr/lib/foo a ~/tmp i responeu [y/n].\n"), ""},
      {U8(u8"L'opció --[no-]strict llegeix <fitxer> i vegeu dpkg(1).\n"), ""},
      {U8(u8"Ha de tenir el format [vendor, product, serial].\n"), ""},
      // Words without a vowel, commands cited and lines of usage.
      {U8(u8"Executeu el dpkg o zstd sobre el fd.\n"), ""},
      // Ordinals in figures, which the Spanish dictionary also holds.
      {U8(u8"El 1r de maig va quedar 1r, i la 2a el 3r any.\n"), ""},
      {U8(u8"Podeu executar «git add -N» o «git help gc» ara.\n"), ""},
      {U8(u8"git merge-base [-a | --all] <comissió>\n"), ""},
      {U8(u8"if ORDRES; then ORDRES; [ elif ORDRES; then ORDRES; ]... [ else ORDRES; ] fi\n"
          u8"until ORDRES; do ORDRES; done\n"), ""},
      // The keys of a list of choices.
      {U8(u8"y - aplica aquest tros\nn - no l'apliquis\n"), ""},
      // Programs named in the prose, and a command of one set apart.
      {U8(u8"No és un repositori de git; genera el diff de l'arxiu tar amb grep i sudo.\n"), ""},
      {U8(u8"Vegeu també: git help everyday\ngit archive: remot sense URL\n"), ""},
      {U8(u8"L'element d'ar és massa gran; el pango ho pot usar amb la libc i update-alternatives.\n"), ""},
      {U8(u8"Vegeu «git help config» i useu «git bisect reset» ara.\n"), ""},
      // A program's command after its name within the prose, and the
      // argument of a call.
      {U8(u8"Proveu apt-get update o fent servir git add; gio copy és com cp.\n"), ""},
      {U8(u8"Utilitzeu «gresource help ORDRE» ara.\n"), ""},
      {U8(u8"La mida és «sizeof(long)» o «sizeof(char)».\n"), ""},
      // The values of a setting, and the first column of a table.
      {U8(u8"Tipus permesos: gzip, xz, zstd, none.\n"), ""},
      {U8(u8"* discard CAR    CAR habilitarà el descartat.\nsimple, never    Fa còpies simples.\n"), ""},
      {U8(u8"Valors: dolentt, bo, també.\n"), U8(u8"-:1:9: Paraula no reconeguda [dolentt]\n")},
      // The names of one language set apart by semicolons, and prose so set.
      {U8(u8"zaza; dimilki; kirmanjki; zazaki\nla llengua; dolentt de debò i res més\n"),
       U8(u8"-:2:13: Paraula no reconeguda [dolentt]\n")},
      // The shell's commands and keywords named in its messages.
      {U8(u8"kill és una ordre interna; let torna 1; surt de bucles for, while o until.\n"), ""},
      // No apostrophe before a name of code, nor after a particle in
      // capitals within a name; a line in capitals is judged.
      {U8(u8"Cert si qualsevol de expr1 o expr2 són certes.\nLogitech Internet Navigator SE USB\n"), ""},
      {U8(u8"LA OPCIÓ\n"), U8(u8"-:1:1: ús incorrecte de l'apòstrof [LA OPCIÓ] -> L'OPCIÓ\n")},
      // Nor is a pronoun in capitals within a name one; a pronoun in small
      // letters before the same verb is judged.
      {U8(u8"document d'entrada Troff ME cancel·la l'efecte\n"), ""},
      {U8(u8"Això me cancel·la tot.\n"), U8(u8"-:1:6: Error de sintaxi [me cancel·la] -> em cancel·la\n")},
      // The values a usage line names in capitals after its command, and
      // where its explanation cites them; a heading in capitals is judged.
      {U8(u8"substr CADENA POS LONGITUD    Subcadena de CADENA, comptant POS des d'1.\n"), ""},
      {U8(u8"ERROR POS\n"), U8(u8"-:1:7: Castellanisme [POS] -> DONCS\n")},
      // The first column of a table, and a misspelling in what explains it.
      {U8(u8"  allexport    igual que -a\n  help         Mostra aquesta informacio\n"),
       U8(u8"-:2:31: Paraula no reconeguda [informacio] -> informació\n")},
      // The same word at the end of a column and the start of the next.
      {U8(u8"fi CAR        CAR enviarà un final de fitxer.\n"), ""},
      // Misspellings and Spanish words of the prose around them are reported.
      {U8(u8"S'han escrit %lu octets dolentts.\n"), U8(u8"-:1:25: Paraula no reconeguda [dolentts]\n")},
      {U8(u8"Executeu «git add -N» a la ciudad.\n"), U8(u8"-:1:28: Castellanisme [ciudad] -> ciutat\n")},
      {U8(u8"Línies selecionades\n  -T, --initial-tab\n"), U8(u8"-:1:8: Paraula no reconeguda [selecionades] -> seleccionades\n")},
      {U8(u8"Amb la la opció -v.\n"), U8(u8"-:1:5: Paraula duplicada [la la] -> la\n")},
      {U8(u8"El repositori de git de la ciudad.\n"), U8(u8"-:1:28: Castellanisme [ciudad] -> ciutat\n")},
      {U8(u8"Vegeu també: git help dolentts ara.\n"),  // a command goes to the end of its stretch
       U8(u8"-:1:18: Paraula no reconeguda [help]\n-:1:23: Paraula no reconeguda [dolentts]\n")},
      {U8(u8"Tinc sed.\n"), U8(u8"-:1:6: Castellanisme [sed] -> set\n")},
      // sed elsewhere is the program, thirst after a determiner too.
      {U8(u8"Feu servir l'expressió de substitució sed per canviar els noms.\n"), ""},
      {U8(u8"Tenia molta sed i es va morir de sed.\n"),
       U8(u8"-:1:13: Castellanisme [sed] -> set\n-:1:34: Castellanisme [sed] -> set\n")},
      {U8(u8"Amb aquesta sed.\n"), U8(u8"-:1:13: Castellanisme [sed] -> set\n")},
      {U8(u8"Executeu git comitt ara.\n"), U8(u8"-:1:14: Paraula no reconeguda [comitt]\n")},
      // In square brackets with no list, or apart from them.
      {U8(u8"Un text [amb, un errorr ] aquí.\n"), U8(u8"-:1:18: Paraula no reconeguda [errorr]\n")},
      // Before a word in capitals, in a line with no sign of syntax.
      {U8(u8"fitxerr NOM\nel fitxerr XML; [x]\n"),
       U8(u8"-:1:1: Paraula no reconeguda [fitxerr]\n-:2:4: Paraula no reconeguda [fitxerr]\n")},
  };
  ExpectFindings(kCases);
}

// The rule on li asks, under its message, only where li may be the object
// of the verb after an auxiliary or a modal, and no noun of a thing after
// the verb is its object; the word's other checks go on when the words are
// kept; the errors of such prose are still found.
TEST(CorrectTextTest, LiBeforeTwoVerbsAndTheErrorsBesideIt) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      // li of a verb that takes it itself, before an infinitive (the a of
      // its indirect object before it is wanting, a finding of its own).
      {U8(u8"Li agrada odiar la feina.\n"), ""},
      {U8(u8"La gent li agrada odiar-ho.\n"), U8(u8"-:1:1: Error de sintaxi [La] -> A la\n")},
      // li before an auxiliary or a modal and a verb of a person: asked.
      {U8(u8"No li puc ajudar.\n"), U8(u8"-:1:4: Error de sintaxi [li puc ajudar] -> li puc ajudar | el puc ajudar\n")},
      {U8(u8"Li va ajudar.\n"), U8(u8"-:1:1: Error de sintaxi [Li va ajudar] -> Li va ajudar | El va ajudar\n")},
      {U8(u8"Li està ajudant.\n"),
       U8(u8"-:1:1: Error de sintaxi [Li està ajudant] -> Li està ajudant | L'està ajudant\n")},
      // A noun of a thing after the verb is its object: li is the one it
      // belongs to, and nothing is asked.
      {U8(u8"Li vaig veure la cara i vaig veure-li les mans.\n"), ""},
      // So it is after a verb of the senses or the mind in the third
      // person, whose subject is a being.
      {U8(u8"Li va veure la cara i va escoltar-li la veu.\n"), ""},
      {U8(u8"La metgessa li va mirar la gola i li va examinar les orelles.\n"), ""},
      {U8(u8"Va mirar-li els ulls.\n"), ""},
      // The verb with li attached: asked, and the apostrophe before it found.
      {U8(u8"Ha de ajudar-li.\n"), U8(u8"-:1:7: Error de sintaxi [ajudar-li] -> ajudar-li | ajudar-lo\n"
                                 "-:1:4: ús incorrecte de l'apòstrof [de ajudar-li] -> d'ajudar-li\n")},
      // Apostrophes, contractions, weak pronouns and spelling.
      {U8(u8"Cal fer la operació.\n"), U8(u8"-:1:9: ús incorrecte de l'apòstrof [la operació] -> l'operació\n")},
      {U8(u8"Vaig a el mercat.\n"), U8(u8"-:1:6: Error de contracció [a el] -> al\n")},
      {U8(u8"Me agrada molt.\n"), U8(u8"-:1:1: Error de sintaxi [Me agrada] -> M'agrada\n")},
      {U8(u8"La ciutta és gran.\n"), U8(u8"-:1:4: Paraula no reconeguda [ciutta]\n")},
  };
  ExpectFindings(kCases);
}

// check --fix writes the proposals over the text: a question on li is kept
// as written, and what the text holds besides is put right once; two words
// joined across a line end (an elided article or de, a contraction) are
// written where the second stood, so the line end stays before the joined
// word; a blank that a punctuation mark lacks or has too many is put right,
// and the words around it stay as they were.
TEST(CorrectTextTest, FixKeepsTheWordsAQuestionIsAboutAndTheLineEnds) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text, fixed;
  } kCases[] = {
      {"Ha de ajudar-li.\n", "Ha d'ajudar-li.\n"},
      {"Desde ahir no et veig.\nEstic aqui desde\nahir.\n", "Des d'ahir no et veig.\nEstic aqui des\nd'ahir.\n"},
      {"No li puc ajudar.\n", "No li puc ajudar.\n"},
      {"No li puc ajudar el nen.\n", "No el puc ajudar el nen.\n"},
      {U8(u8"Cal fer la operació. Li va ajudar.\n"), U8(u8"Cal fer l'operació. Li va ajudar.\n")},
      {"degut a\nper lo menys\n", "a causa\nd'almenys\n"},
      {U8(u8"Cal fer la\noperació.\n"), U8(u8"Cal fer\nl'operació.\n")},
      {"Vaig a\nel mercat.\n", "Vaig\nal mercat.\n"},
      {"Compra pomes,peres i prunes.\n", "Compra pomes, peres i prunes.\n"},
      {"Compra pomes,peres\ni prunes.\n", "Compra pomes, peres\ni prunes.\n"},
      {U8(u8"Avui he comprat pa , llet i ous.\n"), U8(u8"Avui he comprat pa, llet i ous.\n")},
      {U8(u8"Ho sé ; però tinc tres : pomes,peres.\n"), U8(u8"Ho sé; però tinc tres: pomes, peres.\n")},
      {U8(u8"Va dir « no » i se'n va anar »\n"), U8(u8"Va dir «no» i se'n va anar»\n")},
      // a Castellanisme that the pronouns' check looked at after it is
      // written over its word alone
      {"Despega.\n", "Desenganxa.\n"},
      {"Ell despega ara.\n", "Ell desenganxa ara.\n"},
      {U8(u8"La pel·lícula m'agradat.\n"), U8(u8"La pel·lícula m'ha agradat.\n")},
  };
  testing_host::TempDir tmp;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    testing_host::ZunOptions options;
    options.piped = c.text;
    const testing_host::ZunRun r =
        testing_host::RunZun(tmp.path(), {"check", "--fix", "--data", ZUN_IMPORTED_DATA}, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.fixed, r.out);
  }
}

// Words of spoken Catalan out of the formal register, the forms of currar
// that the dictionaries read as an adjective among them.
TEST(CorrectTextTest, SpokenWordsOutOfTheRegister) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      {U8(u8"Ell curra molt.\n"), U8(u8"-:1:5: Paraula inadequada al registre [curra] -> treballa\n")},
      {U8(u8"Tu curres massa.\n"), U8(u8"-:1:4: Paraula inadequada al registre [curres] -> treballes\n")},
      {U8(u8"El xaval xerra.\n"), U8(u8"-:1:4: Paraula inadequada al registre [xaval] -> noi | xicot\n"
                                "-:1:10: Paraula inadequada al registre [xerra] -> parla | conversa\n")},
      {U8(u8"Ell treballa molt.\n"), ""},
  };
  ExpectFindings(kCases, {"--extra-checks", "yes"});
}

// An accent that the language options do not ask for is reported with the
// word as written around it: an elided article once.
TEST(CorrectTextTest, TheOptionOfAccentsKeepsTheElidedArticle) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      {U8(u8"L'anglés és difícil.\n"),
       U8(u8"-:1:1: Accentuació no ajustada a les opcions de configuració [L'anglés] -> L'anglès\n")},
      {U8(u8"Parla anglés.\n"),
       U8(u8"-:1:7: Accentuació no ajustada a les opcions de configuració [anglés] -> anglès\n")},
  };
  ExpectFindings(kCases, {"--extra-checks", "yes"});
}

// Programs' messages, one a line, with the errors a translator makes: each
// still found beside the names of programs, the headings and the items of a
// list that are no findings.
TEST(CorrectTextTest, TheErrorsOfProgramsMessagesAreFound) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      // A program's name, and a heading or an item repeated on the next line.
      {U8(u8"Obriu el fitxer amb vim o vimtutor.\n"), ""},
      {U8(u8"Instal·lació\nInstal·lació del paquet\nLaos\nLaos\n"), ""},
      // A word written twice within a line, and across a line end of prose.
      {U8(u8"Instal·la el el paquet\n"), U8(u8"-:1:11: Paraula duplicada [el el] -> el\n")},
      {U8(u8"Cal instal·lar el\nel paquet de tar\n"), U8(u8"-:1:16: Paraula duplicada [el el] -> el\n")},
      // The verb without its accent, a missing apostrophe and a contraction.
      {U8(u8"El repositori de git es massa gran.\n"), U8(u8"-:1:22: Error de sintaxi [es] -> és\n")},
      {U8(u8"No es pot obrir la aplicació de tar.\n"),
       U8(u8"-:1:17: ús incorrecte de l'apòstrof [la aplicació] -> l'aplicació\n")},
      // The negative prefix a- keeps the article whole.
      {U8(u8"La asimetria de l'arbre i la anormalitat de l'aspiració.\n"), ""},
      {U8(u8"L'asimetria de l'arbre.\n"), U8(u8"-:1:1: ús incorrecte de l'apòstrof [L'asimetria] -> La asimetria\n")},
      // So does it before the name of a letter, a lone one or ics.
      {U8(u8"La i llatina, la a oberta i la ics.\n"), ""},
      {U8(u8"Ho he enviat a els usuaris de git.\n"), U8(u8"-:1:14: Error de sintaxi [a els] -> als\n")},
      // A weak pronoun written together with its verb, a Spanish accent, a
      // misspelling and a calque.
      {U8(u8"Voleu signarla amb gpg?\n"), U8(u8"-:1:7: ús incorrecte de pronoms [signarla] -> signar-la\n")},
      {U8(u8"Accions d'execució sincrónica de tar.\n"),
       U8(u8"-:1:20: Castellanisme [sincrónica] -> sincrònica\n")},
      {U8(u8"Llista els objectes compatits del diff.\n"),
       U8(u8"-:1:21: Paraula no reconeguda [compatits] -> compartits\n")},
      {U8(u8"Ha fallat el grep, degut a un error.\n"), U8(u8"-:1:20: Locució incorrecta [degut a] -> a causa de\n")},
      {U8(u8"Bloquejat degut al fred.\n"), U8(u8"-:1:11: Locució incorrecta [degut al] -> a causa del\n")},
      // After ser the participle agrees with its subject and is right.
      {U8(u8"Això és degut a un error. El retard era degut a la vaga.\n"), ""},
      {U8(u8"Pot ser degut al fred. Ha estat degut a la pluja.\n"), ""},
      // A noun that closes one message of a list and opens the next.
      {U8(u8"marc de document\ndocument de presentació\n"), ""},
      // A name of several words that opens a line.
      {U8(u8"Antigua i Barbuda\nMongol (Todo Galik)\n"), ""},
      // its first word no Spanish stem with a Catalan ending, as it is at a
      // sentence's start
      {U8(u8"Ampari Dogon\n"), ""},
      // a name alone between brackets after another (a language and its
      // script); a Spanish word between brackets in a clause is still one
      {U8(u8"Mongol (Todo)\n"), ""},
      {U8(u8"Ho vam fer (todo) ahir.\n"), U8(u8"-:1:13: Castellanisme [todo] -> tot\n")},
      {U8(u8"Ampari el nen.\n"), U8(u8"-:1:1: Castellanisme [Ampari] -> Empari\n")},
      // A name whose article has its capital keeps the elision before it.
      {U8(u8"Un disc d'Els Pets i la República d'El Salvador.\n"), ""},
      // The letter y of a coordinate; the Spanish conjunction between words.
      {U8(u8"Alineació Text y\nLes coordenades x, y.\n"), ""},
      {U8(u8"Text y imatge.\n"), U8(u8"-:1:6: Castellanisme [y] -> i\n")},
      // Standard turns beside caldre and tret que.
      {U8(u8"Fa falta un nom de fitxer, a no ser que s'especifiqui.\n"), ""},
      // A verb with its reflexive takes no object: its "a" is of a place.
      {U8(u8"No s'ha detingut a cap punt d'interrupció.\n"), ""},
      // The set phrase tant se val keeps the full form of its pronoun.
      {U8(u8"Tant se val el que diguis. Ens és igual: tant se val.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(CorrectTextTest, AWordOfItsOwnWrongWhereItStandsIsFound) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      // The imperfect subjunctive without its accent after fins que, abans
      // que, sense que, before a subject of the third person; the second
      // person stays before tu, at the clause's end, and after any other que.
      {U8(u8"Esperarem fins que arribes el director.\n"), U8(u8"-:1:20: Error de sintaxi [arribes] -> arribés\n")},
      {U8(u8"Va marxar abans que comences la reunió.\n"),
       U8(u8"-:1:21: Error de sintaxi [comences] -> comencés\n")},
      {U8(u8"Ho va fer sense que ho sabes l'alumne.\n"), ""},
      {U8(u8"Ho deia per tal que arribes el director.\n"), U8(u8"-:1:21: Error de sintaxi [arribes] -> arribés\n")},
      // a pronoun elided onto it stays
      {U8(u8"Esperarem fins que l'avises el director.\n"),
       U8(u8"-:1:20: Error de sintaxi [l'avises] -> l'avisés\n")},
      {U8(u8"Ho deia a fi que comences tu.\n"), ""},
      {U8(u8"Esperarem fins que arribes tu.\n"), ""},
      {U8(u8"Esperarem fins que arribes.\n"), ""},
      {U8(u8"Diu que arribes el dilluns.\n"), ""},
      {U8(u8"Vaig sortir abans que arribés la Maria.\n"), ""},
      // and closing its clause after an order given in the past to the
      // first or the third person; not to another, nor before more words
      {U8(u8"La meva germana li va dir que calles.\n"), U8(u8"-:1:31: Error de sintaxi [calles] -> callés\n")},
      {U8(u8"Em va demanar que l'esperes. Li va dir que marxes.\n"),
       U8(u8"-:1:19: Error de sintaxi [l'esperes] -> l'esperés\n-:1:44: Error de sintaxi [marxes] -> marxés\n")},
      {U8(u8"Et va dir que calles. Els va dir que calles. Li va dir que calles molt. Li va dir que callés.\n"), ""},
      // and after a favour asked of li with the conditional of agrair, the
      // clause closing or not, after one weak pronoun or none
      {U8(u8"Li agrairia que m'envies la factura. Li agrairíem que ho revises.\n"),
       U8(u8"-:1:17: Error de sintaxi [m'envies] -> m'enviés\n-:1:58: Error de sintaxi [revises] -> revisés\n")},
      {U8(u8"Li agrairia que m'enviés la factura. T'agrairia que ho revisessis.\n"), ""},
      // desprès, the participle of desprendre, where no verb of it stands
      // before: the adverb després.
      {U8(u8"Desprès, tornarem a casa.\n"), U8(u8"-:1:1: Error de sintaxi [Desprès] -> Després\n")},
      {U8(u8"Ho farem desprès de sopar.\n"), U8(u8"-:1:10: Error de sintaxi [desprès] -> després\n")},
      {U8(u8"La fulla s'ha desprès de la branca.\n"), ""},
      {U8(u8"El tros s'ha ja desprès.\n"), ""},
      {U8(u8"El tros ha estat desprès.\n"), ""},
      {U8(u8"Un tros desprès de la paret.\n"), ""},
      // retràs, a future of retre, after a preposition or a determiner: the
      // noun retard
      {U8(u8"Amb retràs. Hi ha hagut un retràs de dues hores.\n"),
       U8(u8"-:1:5: Error de sintaxi [retràs] -> retard\n-:1:28: Error de sintaxi [retràs] -> retard\n")},
      {U8(u8"Tu li retràs el favor. Ho retràs demà.\n"), ""},
      // demà opening the sentence before the imperfect subjunctive in -ra of
      // a verb whose future differs by the accent alone: that future; after
      // si the subjunctive is a condition.
      {U8(u8"Demà sortira a les set. Demà no em trucara.\n"),
       U8(u8"-:1:6: Error de sintaxi [sortira] -> sortirà\n-:1:36: Error de sintaxi [trucara] -> trucarà\n")},
      {U8(u8"Demà eixira a les set.\n"), U8(u8"-:1:6: Error de sintaxi [eixira] -> eixirà\n")},
      {U8(u8"Si demà sortira el sol, aniríem a la platja. Demà para la taula. Demà sortirà.\n"), ""},
      // son and mes for són and més, where no word before them or after son
      // makes them the noun (or the possessive son).
      {U8(u8"Aquestes son executades quan arriba.\n"), U8(u8"-:1:10: Error de sintaxi [son] -> són\n")},
      {U8(u8"Els programes son lents.\n"), U8(u8"-:1:15: Error de sintaxi [son] -> són\n")},
      {U8(u8"L'entrada mes antiga.\n"), U8(u8"-:1:11: Error de sintaxi [mes] -> més\n")},
      {U8(u8"Mes tard tornarem.\n"), U8(u8"-:1:1: Error de sintaxi [Mes] -> Més\n")},
      {U8(u8"Tinc son. Ara tinc molta son. Son pare no hi és.\n"), ""},
      {U8(u8"Tinc tanta son. No tinc gaire son. Quina son!\n"), ""},
      // joined to another noun after tenir or fer
      {U8(u8"Els nens estaven cansats i tenien gana i son. Feia calor i son.\n"), ""},
      // or to one that is an adjective too
      {U8(u8"Tinc fred i son. Ara tenim fred o son.\n"), ""},
      {U8(u8"El mes seleccionat. Cada mes paga. Fa un mes. Aquest mes no. Del mes complet.\n"), ""},
      {U8(u8"Fa 3 mes. Fa %d mes. Fa %s i %<PRIuMAX> mes.\n"), ""},
      // The month in a list of the units of a date, or naming a key cited.
      {U8(u8"Ordena per any, mes i dia; numèric amb «numeric» (-n), mes amb «month» (-M).\n"), ""},
      {U8(u8"Treballa mes amb ell.\n"), U8(u8"-:1:10: Error de sintaxi [mes] -> més\n")},
      // esta for està, with the pronoun elided before it kept; the
      // demonstrative before its noun or after a preposition.
      {U8(u8"El fitxer esta buit.\n"), U8(u8"-:1:11: Error de sintaxi [esta] -> està\n")},
      {U8(u8"No esta bé.\n"), U8(u8"-:1:4: Error de sintaxi [esta] -> està\n")},
      {U8(u8"S'esta incloent el codi.\n"), U8(u8"-:1:1: Error de sintaxi [S'esta] -> S'està\n")},
      {U8(u8"Esta operació no és vàlida. En esta casa. Tota esta gent.\n"), ""},
      // ... and before a noun that is an adjective too, when the verb of the subject follows it
      {U8(u8"Esta xica treballa en un hospital. Crec que esta xica és d'Alzira.\n"), ""},
      {U8(u8"Crec que esta xica no treballa. Esta xica li ha dit que no.\n"), ""},  // no and weak pronouns before it
      // els hi before the verb for the plural indirect object els.
      {U8(u8"Els regals que els hi havia regalat.\n"),
       U8(u8"-:1:16: ús incorrecte de pronoms [els hi havia] -> els havia\n")},
      {U8(u8"Els hi he dit la veritat.\n"), U8(u8"-:1:1: ús incorrecte de pronoms [Els hi he] -> Els he\n")},
      {U8(u8"Dona'ls-hi.\n"), ""},
      // els els before a finite verb, the indirect object els and the direct
      // one; the article written twice before a plural noun is a duplicate.
      {U8(u8"El personal els els baixarà demà i els els dona.\n"), ""},
      {"Vull els els nens i els els canvis.\n",
       "-:1:6: Paraula duplicada [els els] -> els\n-:1:21: Paraula duplicada [els els] -> els\n"},
  };
  ExpectFindings(kCases);
  // In the Valencian variety the form is also the present subjunctive.
  const Case kValencian[] = {
      {U8(u8"Esperarem fins que acabes la feina.\n"), ""},
      // néixer's naixc and naixca beside nasc and nasca
      {U8(u8"Espere que el xiquet naixca bé, que no naixques tard i que naixquen sans.\n"), ""},
      {U8(u8"Jo naixc a l'estiu, i renaixca la festa.\n"), ""},
      // oir, inchoative as lluir
      {U8(u8"Jo no ho oïsc; tu oïxes i ell ho oïx. Que ho oïsca.\n"), ""},
      // dos-centes, the dos of both genders in the hundreds, agrees with its noun
      {U8(u8"Té dos-centes ovelles.\n"), ""},
      {U8(u8"Té dos-centes llibres.\n"), U8(u8"-:1:4: Error de concordança [dos-centes] -> dos-cents\n")},
      // omplir's ompla beside òmpliga
      {U8(u8"No ompla massa el tambor, que no s'òmpliga el got.\n"), ""},
      // esta, the demonstrative, opening the sentence before a noun that is an
      // adjective too and a verb, no and weak pronouns between
      {U8(u8"Esta convocatòria es regix per les bases. Esta cafetera no funciona.\n"), ""},
  };
  ExpectFindings(kValencian, {"--variety", "valencian"});
}

// Valencian text writes anglés, café, vosté and este, eixe: with the option
// checks on, the variety's own forms pass and the central ones are reported,
// unless the user asks for those.
TEST(CorrectTextTest, TheValencianVarietyTakesItsOwnAccentsAndDemonstratives) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kValencian[] = {
      {U8(u8"Este café és anglés i vosté ho sap.\n"), ""},
      {U8(u8"Vull conéixer-te i véncer la por.\n"), ""},
      // and one the analyser lacks, which the generators alone write
      {U8(u8"Li va paréixer bé, i pareix que ha paregut atényer-ho.\n"), ""},
      {U8(u8"Ja ens vorem, i ho voràs com ho voria ella.\n"), ""},
      {U8(u8"Ha d'aparèixer.\n"),
       U8(u8"-:1:4: Accentuació no ajustada a les opcions de configuració [d'aparèixer] -> d'aparéixer\n")},
      {U8(u8"Eixa casa i estos xiquets.\n"), ""},
      // vejam, let us see, no Spanish verb with a Catalan ending
      {U8(u8"Vejam què passa.\n"), ""},
      // vullga beside vulga, and the imperfect subjunctive in -esses, -éssem.
      {U8(u8"No crec que ell vullga vindre, però si tu vingueres ens agradaria que parlàrem.\n"), ""},
      {U8(u8"Voldria que vosaltres ho cantésseu i que ells no ho oblidessen.\n"), ""},
      {U8(u8"Si tu ho sabesses, potser no vullgues que ho fessen.\n"), ""},
      {U8(u8"Aquest cafè.\n"), U8(u8"-:1:1: Opcions de configuració [Aquest] -> Este\n"
                               u8"-:1:8: Accentuació no ajustada a les opcions de configuració [cafè] -> café\n")},
      // The Valencian verb forms pass, the central ones of the persons whose
      // ending differs are reported, with a pronoun elided onto them kept.
      {U8(u8"Jo cante i servisc, i vull que cantes i que ho tinga.\n"), ""},
      {U8(u8"Jo canto i serveixo.\n"), U8(u8"-:1:4: Opcions de configuració [canto] -> cante\n"
                                      u8"-:1:12: Opcions de configuració [serveixo] -> servisc\n")},
      {U8(u8"Vull que cantis i que ho tingui.\n"),
       U8(u8"-:1:10: Opcions de configuració [cantis] -> cantes\n"
          u8"-:1:26: Opcions de configuració [tingui] -> tinga\n")},
      {U8(u8"Abans que n'aparegui un altre. Sigui benvingut.\n"),
       U8(u8"-:1:11: Opcions de configuració [n'aparegui] -> n'aparega\n"
          u8"-:1:32: Opcions de configuració [Sigui] -> Siga\n")},
      // A capital inside the sentence is a name's or a noun's (Peso argentí).
      {U8(u8"El Peso argentí. La ciutat de Tiro.\n"), ""},
      // Opening the sentence, a first person in -o with que, an article or a
      // weak pronoun after it is the verb; with another word, a name's
      {U8(u8"Espero que vinguen. Canto les cançons. Canto gregorià.\n"),
       U8(u8"-:1:1: Opcions de configuració [Espero] -> Espere\n-:1:21: Opcions de configuració [Canto] -> Cante\n")},
  };
  ExpectFindings(kValencian, {"--variety", "valencian", "--option-checks", "yes"});
  const Case kCentralForms[] = {
      {U8(u8"Este café és anglés.\n"),
       U8(u8"-:1:1: Opcions de configuració [Este] -> Aquest\n"
          u8"-:1:6: Accentuació no ajustada a les opcions de configuració [café] -> cafè\n"
          u8"-:1:14: Accentuació no ajustada a les opcions de configuració [anglés] -> anglès\n")},
      {U8(u8"Aquest cafè.\n"), ""},
      {U8(u8"Vull conèixer-te. Ha de vèncer.\n"), ""},
      {U8(u8"Vull conéixer-te.\n"),
       U8(u8"-:1:6: Accentuació no ajustada a les opcions de configuració [conéixer-te] -> conèixer-te\n")},
  };
  ExpectFindings(kCentralForms, {"--option-checks", "yes"});
  // The forms in -ra that the simple past shares are that tense (ahir
  // cantàrem), but after que or si, the subjunctive's.
  const Case kSubjunctive[] = {
      {U8(u8"Ahir cantàrem i anaren al riu.\n"), ""},
      {"Volia que ho cantares.\n", U8(u8"-:1:14: Opcions de configuració [cantares] -> cantessis\n")},
      // The name of a Valencian feast spelt as the simple past is the noun
      // before the verb it is the subject of, weak pronouns between.
      {U8(u8"La cremà es va fer a mitjanit. La cremà ens va agradar.\n"), ""},
      {U8(u8"La cremà ahir.\n"), U8(u8"-:1:4: Opcions de configuració [cremà] -> va cremar\n")},
  };
  ExpectFindings(kSubjunctive, {"--extra-checks", "yes"});
  ExpectFindings(kCentralForms, {"--variety", "valencian", "--accents", "grave", "--demonstratives", "aquest",
                                 "--option-checks", "yes"});
}

// vos before a participle of veure is its object, as us is: no hi is
// asked for (Vos he vist: not hi he vist), in the Valencian variety, where
// vos is right, and in the central one, which reports vos alone.
TEST(CorrectTextTest, VosBeforeTheVerbIsItsObject) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kValencian[] = {
      {U8(u8"Vos he vist.\n"), ""},
      {U8(u8"Ja vos hem vist.\n"), ""},
      {U8(u8"Us he vist.\n"), ""},
  };
  ExpectFindings(kValencian, {"--variety", "valencian"});
  const Case kCentral[] = {
      {U8(u8"Vos he vist.\n"), U8(u8"-:1:1: ús incorrecte de pronoms [Vos he] -> Us he\n")},
      {U8(u8"Us he vist.\n"), ""},
  };
  ExpectFindings(kCentral);
}

// Balearic text writes the first person of the present without its ending
// (jo cant, jo pens, jo dorm), tenir and venir with e (tengut, vengut), nin
// for nen and mumare for ma mare, and me, te, se before a consonant; the
// central variety reports those forms, and a misspelling is reported in
// both.
TEST(CorrectTextTest, TheBalearicVarietyTakesItsOwnForms) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kBalearic[] = {
      {U8(u8"Jo cant i jo parl amb es nins.\n"), ""},
      {U8(u8"Jo pens que sí, i jo dorm poc.\n"), ""},
      {U8(u8"Si fóssem a Palma, voldria que vosaltres ho cantàsseu i que ells ho sabessen.\n"), ""},
      {U8(u8"Jo parlx amb ells.\n"), U8(u8"-:1:4: Paraula no reconeguda [parlx]\n")},
      // es is the article before a word that is also a noun or a possessive
      // (sol, seus: not se sol, se seus), the pronoun before a verb alone.
      {U8(u8"Es sol surt i es seus amics juguen a sa plaça.\n"), ""},
      {U8(u8"Ell es sent bé.\n"), U8(u8"-:1:5: ús incorrecte de pronoms [es sent] -> se sent\n")},
      {U8(u8"Mumare m'ha dit que s'al·lot dorm.\n"), ""},
      // tenir and venir with e in the stem, and the verbs made of them
      {U8(u8"Hem tengut sort que hagi vengut, i que tengués temps; ho ha obtengut.\n"), ""},
      // the full pronouns before a consonant, elided before a vowel
      {"Ell se posava la jaqueta.\n", ""},
      {U8(u8"Si me tornes a la mar, te donaré qualque cosa.\n"), ""},
      {"Me va dir que te veia.\n", ""},
      {"Se aixeca.\n", "-:1:1: Error de sintaxi [Se aixeca] -> S'aixeca\n"},
      {U8(u8"Ara vos contaré una rondalla.\n"), ""},
      // qualcú, qualque, qualques; horabaixa of either gender
      {U8(u8"Qualcú havia entrat i qualques vegades tornava.\n"), ""},
      {U8(u8"Aquest horabaixa anirem a Palma i aquesta horabaixa a Sóller.\n"), ""},
      // a folk tale's Joanet is a person after en, and foravila a word
      {U8(u8"Un dia, en Joanet se'n va anar a viure a foravila.\n"), ""},
  };
  ExpectFindings(kBalearic, {"--variety", "balearic"});
  const Case kCentral[] = {
      {U8(u8"Mumare m'ha dit que vinguis.\n"), U8(u8"-:1:1: Paraula incorrecta [Mumare] -> Ma mare\n")},
      {U8(u8"Jo parl amb ells.\n"), U8(u8"-:1:4: Paraula no reconeguda [parl]\n")},
      {U8(u8"Hem tengut sort.\n"), U8(u8"-:1:5: Castellanisme [tengut] -> tingut\n")},
      {"Ell se posava la jaqueta.\n", "-:1:5: Error de sintaxi [se posava] -> es posava\n"},
      {U8(u8"Ara vos contaré una rondalla.\n"), U8(u8"-:1:5: ús incorrecte de pronoms [vos contaré] -> us contaré\n")},
      {U8(u8"Jo parlx amb ells.\n"), U8(u8"-:1:4: Paraula no reconeguda [parlx]\n")},
  };
  ExpectFindings(kCentral);
}

// The blanks around the punctuation marks of prose and a mark written
// twice are reported; figures, names of files, the suspension points and
// the label that ends its line with a colon are written so.
TEST(CorrectTextTest, ThePunctuationOfProse) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      {U8(u8"Avui he comprat pa , llet i ous.\n"), U8(u8"-:1:17: Error en signes de puntuació [pa ,] -> pa,\n")},
      {U8(u8"Ho sé ; però tinc tres : pomes i peres.\n"),
       U8(u8"-:1:4: Error en signes de puntuació [sé ;] -> sé;\n"
          u8"-:1:19: Error en signes de puntuació [tres :] -> tres:\n")},
      {U8(u8"He vist la casa,,i el jardí.\n"), U8(u8"-:1:16: Error en signes de puntuació [,,] -> ,\n")},
      {U8(u8"He comprat pomes,peres i taronges.\n"),
       U8(u8"-:1:12: Error en signes de puntuació [pomes,peres] -> pomes, peres\n")},
      {U8(u8"Porta llibres, llapis, etc.. I res més.\n"),
       U8(u8"-:1:24: Error en signes de puntuació [etc..] -> etc.\n")},
      // a point for the middle dot of l·l, where the word with the dot is
      // the dictionary's; the names of files stay
      {U8(u8"Anem al cine a veure una pel.lícula del col.legi.\n"),
       U8(u8"-:1:26: Error en signes de puntuació [pel.lícula] -> pel·lícula\n"
          u8"-:1:41: Error en signes de puntuació [col.legi] -> col·legi\n")},
      {U8(u8"Mira el fitxer control.log i el model.lst ara.\n"), ""},
      // ... or the word with an accent mark put right, in the case written
      {U8(u8"La Pel.licula de la il.lusio.\n"),
       U8(u8"-:1:4: Error en signes de puntuació [Pel.licula] -> Pel·lícula\n"
          u8"-:1:21: Error en signes de puntuació [il.lusio] -> il·lusió\n")},
      {U8(u8"Va dir « no vull anar-hi » i se'n va anar.\n"),
       U8(u8"-:1:8: Error en signes de puntuació [« no] -> «no\n"
          u8"-:1:18: Error en signes de puntuació [anar-hi »] -> anar-hi»\n")},
      // Written right.
      {U8(u8"Va dir «no vull anar-hi», i se'n va anar; després, res.\n"), ""},
      {U8(u8"Porta llibres, llapis, etc. Espera... i tornarà.\n"), ""},
      {U8(u8"El preu és 3,5 euros. Obre el fitxer .txt ara. Espera ... i tornarà.\n"), ""},
      {U8(u8"Membres del grup :\nL'opció --format=csv,json.\n"), ""},
      // a key or a command set off by a column's gap, quoted as it is typed
      {U8(u8"Premeu  p . Això posa el text.\n"), ""},
      {U8(u8"Comproveu amb l'ordre  :!dir , que el fitxer hi és.\n"), ""},
      {U8(u8"Premeu  x , per esborrar i pa , llet.\n"), U8(u8"-:1:28: Error en signes de puntuació [pa ,] -> pa,\n")},
  };
  ExpectFindings(kCases);
}

// The Valencian norm writes me, te, se and ne in full before a verb in a
// consonant; the central norm writes em, et, es, en there.  Before a vowel
// both elide, and so does the pronoun after a verb in a vowel: the full
// porta-me of speech is written porta'm.
TEST(CorrectTextTest, TheValencianVarietyWritesTheFullPronounsBeforeAConsonant) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kValencian[] = {
      {"Vull que me digues la veritat.\n", ""},
      {U8(u8"Te pentines cada matí.\n"), ""},
      {"Se renta les mans.\n", ""},
      {U8(u8"Ne vol més.\n"), ""},
      {"Me agrada.\n", "-:1:1: Error de sintaxi [Me agrada] -> M'agrada\n"},
      {U8(u8"Me dona el llibre i porta'ns el pa.\n"), ""},
      {"Porta-me el llibre.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Porta-me] -> Porta'm\n")},
      // the full pronoun is the verb's, as em and et are: the object of
      // veure, which takes no hi then, and no noun after quan
      {"Diu que te veia.\n", ""},
      {U8(u8"Quan te veja, t'ho explicaré tot.\n"), ""},
      {"Vull un te calent.\n", ""},
  };
  ExpectFindings(kValencian, {"--variety", "valencian"});
  const Case kCentral[] = {
      {"Vull que me digues la veritat.\n", "-:1:10: Error de sintaxi [me digues] -> em digues\n"},
      {"Se renta les mans.\n", "-:1:1: Error de sintaxi [Se renta] -> Es renta\n"},
      {U8(u8"Ne vol més.\n"), U8(u8"-:1:1: ús incorrecte de pronoms [Ne vol] -> En vol\n")},
  };
  ExpectFindings(kCentral);
}

// A finding over several words speaks for all of them: a word inside the
// reported phrase is not reported again on its own, a word after it is.
TEST(CorrectTextTest, AWordInsideAReportedPhraseIsNotReportedAgain) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      {U8(u8"Tot lo que vols.\n"), U8(u8"-:1:1: Locució incorrecta [Tot lo que] -> Tot el que\n")},
      {U8(u8"Tot lo que vols i lo altre.\n"),
       U8(u8"-:1:1: Locució incorrecta [Tot lo que] -> Tot el que\n-:1:19: Paraula no reconeguda [lo]\n")},
      {U8(u8"Tinc que anar-hi i tinc que sortir.\n"),
       U8(u8"-:1:1: Error de sintaxi [Tinc que] -> He de\n-:1:20: Error de sintaxi [tinc que] -> he de\n")},
  };
  ExpectFindings(kCases);
}

// te before a number or a quantity is té, the verb tenir, also before deu,
// a form of deure too; before deu and an infinitive it is the pronoun et,
// and after an article the noun.  se before a quantity is sé.
TEST(CorrectTextTest, TeAndSeBeforeANumberOrAQuantityAreTheVerbs) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      {U8(u8"Que te deu anys.\n"), U8(u8"-:1:5: Error de sintaxi [te deu] -> té deu\n")},
      {U8(u8"Ella te molts amics i te dos fills.\n"),
       U8(u8"-:1:6: Error de sintaxi [te molts] -> té molts\n-:1:23: Error de sintaxi [te dos] -> té dos\n")},
      {U8(u8"Ell te deu agradar.\n"), U8(u8"-:1:5: Error de sintaxi [te deu] -> et deu\n")},
      {U8(u8"Un te molt calent. Ella té deu anys.\n"), ""},
      // Before an adverb of quantity or of time, as before a quantity.
      {U8(u8"Ell te poc temps.\n"), U8(u8"-:1:5: Error de sintaxi [te poc] -> té poc\n")},
      {U8(u8"Ell te sempre raó.\n"), U8(u8"-:1:5: Error de sintaxi [te sempre] -> té sempre\n")},
      {U8(u8"Un te poc dolç.\n"), ""},
      // before no te is the noun put first: tenir would follow its no
      {U8(u8"No, te no en vull. Cafè sí, te no.\n"), ""},
      // after a verb that takes the tea as its object, te is the noun
      {U8(u8"Prenc te cada matí. Beu te molt sovint.\n"), ""},
      {U8(u8"Quan arriba te molta gana.\n"), U8(u8"-:1:13: Error de sintaxi [te molta] -> té molta\n")},
      // Before a participle and its infinitive, as tenir previst; after a
      // word that goes before a noun te is the noun whatever follows.
      {U8(u8"L'empresa te previst obrir una oficina.\n"), U8(u8"-:1:11: Error de sintaxi [te] -> té\n")},
      {U8(u8"Un te calent.\n"), ""},
      // before an adjective whose verb readings have no person (calent, the
      // gerund of caldre too): no weak pronoun goes before a gerund
      {U8(u8"Te calent el cafè. Sempre te calent el menjar.\n"),
       U8(u8"-:1:1: Error de sintaxi [Te] -> Té\n-:1:27: Error de sintaxi [te] -> té\n")},
      // Closing its clause after a noun, te is the verb; after a verb, a
      // preposition or a conjunction, the noun.
      {U8(u8"Quin preu te?\n"), U8(u8"-:1:11: Error de sintaxi [te] -> té\n")},
      {U8(u8"Quants anys te?\n"), U8(u8"-:1:13: Error de sintaxi [te] -> té\n")},
      {U8(u8"Vull te. Vols cafè o te? Una tassa de te.\n"), ""},
      // after a noun of beings and before a noun that is no verb form, the verb
      {U8(u8"Si algun alumne te al·lèrgies, aviseu.\n"), U8(u8"-:1:17: Error de sintaxi [te] -> té\n")},
      // so after a subject pronoun of its person, or after no
      {U8(u8"Ella no te temps. No te sentit. L'alumne no te llibre.\n"),
       U8(u8"-:1:9: Error de sintaxi [te] -> té\n-:1:22: Error de sintaxi [te] -> té\n"
          u8"-:1:45: Error de sintaxi [te] -> té\n")},
      // and so after que, which opens its clause
      {"Diu que no te diners. Diu que te temps.\n",
       U8(u8"-:1:12: Error de sintaxi [te] -> té\n-:1:31: Error de sintaxi [te] -> té\n")},
      // right after a weak pronoun, which te would go before (te la dono)
      {U8(u8"Si algú no la te, que la demani. Ell no les te mai.\n"),
       U8(u8"-:1:15: Error de sintaxi [te] -> té\n-:1:45: Error de sintaxi [te] -> té\n")},
      // and after perquè, quan or si
      {U8(u8"No ve perquè te febre. Si te gana, que mengi. No surt perquè no te cotxe.\n"),
       U8(u8"-:1:14: Error de sintaxi [te] -> té\n-:1:27: Error de sintaxi [te] -> té\n"
          u8"-:1:65: Error de sintaxi [te] -> té\n")},
      {U8(u8"Ho dic perquè et sentis bé. Si et sembla bé, vine. Vols cafè o te?\n"), ""},
      // after algú or a subject pronoun of its person that opens the clause,
      // before a noun that is a verb form of no third person, the verb: et
      // would have the verb disagree with its subject; with a verb of the
      // third person, after tu, or after a preposition, the pronoun
      {U8(u8"Si algú te dubtes, que m'ho digui. Ella te dubtes?\n"),
       U8(u8"-:1:9: Error de sintaxi [te] -> té\n-:1:41: Error de sintaxi [te] -> té\n")},
      {U8(u8"Si algú te dubta, digues-ho. Tu te dubtes. Per a ella te pintes.\n"),
       U8(u8"-:1:9: Error de sintaxi [te dubta] -> et dubta\n-:1:33: Error de sintaxi [te dubtes] -> et dubtes\n"
          u8"-:1:55: Error de sintaxi [te pintes] -> et pintes\n")},
      // before an article and a noun that is no verb form, the verb: the
      // pronoun te goes before a verb or another pronoun and a verb
      {U8(u8"El gos te les orelles llargues. Ell te un gos.\n"),
       U8(u8"-:1:8: Error de sintaxi [te] -> té\n-:1:37: Error de sintaxi [te] -> té\n")},
      {U8(u8"Te la dono demà. Te les envio ara. Prenc te la tarda.\n"), ""},
      {U8(u8"No te preocupis. Ella te dona el llibre. No te, gràcies.\n"),
       U8(u8"-:1:4: Error de sintaxi [te preocupis] -> et preocupis\n-:1:23: Error de sintaxi [te dona] -> et dona\n")},
      {U8(u8"El nen te mira. La mare te porta a casa.\n"),
       U8(u8"-:1:8: Error de sintaxi [te mira] -> et mira\n-:1:25: Error de sintaxi [te porta] -> et porta\n")},
      // se with no verb after it, after no, ho or jo, is saber's sé
      {"No se. Jo no ho se. No se on viu.\n",
       U8(u8"-:1:4: Error de sintaxi [se] -> sé\n-:1:17: Error de sintaxi [se] -> sé\n"
          u8"-:1:24: Error de sintaxi [se] -> sé\n")},
      {"No se sap res. No se li ha dit. No se'n recorda.\n", ""},
      // nor is the noun after its article a pronoun to elide before a vowel
      {U8(u8"El te és bo. Un te és poc.\n"), ""},
      // after quin, which agrees with it, te may be the noun; after the
      // other forms of quin and after què it is the pronoun
      {U8(u8"Quin te vols? Quin te prefereixes, el verd? Quin te agrada més?\n"), ""},
      {U8(u8"Quina te sembla millor? Què te sembla? Quina te agrada més?\n"),
       U8(u8"-:1:7: Error de sintaxi [te sembla] -> et sembla\n-:1:29: Error de sintaxi [te sembla] -> et sembla\n"
          "-:1:46: Error de sintaxi [te agrada] -> t'agrada\n")},
      {U8(u8"No te és fàcil.\n"), U8(u8"-:1:4: Error de sintaxi [te és] -> t'és\n")},
      // nor after a word that is a preposition alone; com and segons go
      // before a pronoun and its verb
      {U8(u8"Amb te és millor. Sense te estic pitjor.\n"), ""},
      {U8(u8"Com te he dit, no. Segons te han dit, sí.\n"),
       U8(u8"-:1:5: ús incorrecte de pronoms [te he] -> t'he\n-:1:27: ús incorrecte de pronoms [te han] -> t'han\n")},
      // se before a quantity is sé, the verb saber.
      {U8(u8"No se res.\n"), U8(u8"-:1:4: Error de sintaxi [se] -> sé\n")},
      {U8(u8"No se molt bé el tema.\n"), U8(u8"-:1:4: Error de sintaxi [se] -> sé\n")},
  };
  ExpectFindings(kCases);
}

// mes after an adjective that goes before a noun is the month; after a
// verb (also one spelt as an adjective) or a quantifier it is més written
// without its accent.
TEST(CorrectTextTest, MesAfterAnAdjectiveIsTheMonth) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      {U8(u8"L'atur ha baixat per tercer mes consecutiu.\n"), ""},
      {U8(u8"El proper mes i l'últim mes de l'any.\n"), ""},
      {U8(u8"Vull mes pa.\n"), U8(u8"-:1:6: Error de sintaxi [mes] -> més\n")},
      {U8(u8"Un poc mes.\n"), U8(u8"-:1:8: Error de sintaxi [mes] -> més\n")},
      // tens is an adjective too, but here the verb tenir
      {U8(u8"Ara tens mes temps.\n"), U8(u8"-:1:10: Error de sintaxi [mes] -> més\n")},
  };
  ExpectFindings(kCases);
}

// The conjunctions i and o and the preposition a are no nouns (the names of
// the letters) after a quantifier, and de keeps its form before them when
// its complement is left to the words after them, and before a word that no
// preposition governs.
TEST(CorrectTextTest, TheConjunctionsAndAAfterDeOrAQuantifier) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      {"Importa des de i envia a repositoris.\n", ""},
      {"Llegeix les dades en lloc de a la pantalla.\n", ""},
      {"Aquests dies plou molt i fa fred.\n", ""},
      {"Treballa poc o gens.\n", ""},
      // molt de with its de elided, and the set phrase d'hora
      {"Hem de sortir molt d'hora.\n", ""},
      {"Tinc molt d'aigua i tant d'espai.\n", ""},
      // a word read only as a personal form of a verb is no complement of
      // de: a foreign term (han, the Chinese script); d'haver is elided
      {U8(u8"Japonès (àlies de han + hiragana).\n"), ""},
      {"Abans de haver sortit.\n", U8(u8"-:1:7: ús incorrecte de l'apòstrof [de haver] -> d'haver\n")},
      // the article and a vowel still elided, the quantifier before a noun
      {"Es tracta de un error.\n", U8(u8"-:1:11: ús incorrecte de l'apòstrof [de un] -> d'un\n")},
      {"Fa molt calor.\n", U8(u8"-:1:4: Error de concordança [molt] -> molta\n")},
  };
  ExpectFindings(kCases);
}

// The common errors of written Catalan, one or two of each kind, found on
// the imported dictionaries beside right text.
TEST(CorrectTextTest, TheCommonErrorsOfCatalanAreFound) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      // Apostrophes and contractions.
      {U8(u8"La opció no és vàlida.\n"), U8(u8"-:1:1: ús incorrecte de l'apòstrof [La opció] -> L'opció\n")},
      {U8(u8"Anem a el mercat de el poble.\n"),
       U8(u8"-:1:6: Error de contracció [a el] -> al\n-:1:18: Error de contracció [de el] -> del\n")},
      // A day of the month takes the article of dia: l'onze, not els onze.
      {U8(u8"Vaig arribar l'onze de setembre, i els onze jugadors també.\n"), ""},
      // qual without its article between two nouns is the relative of whose:
      // the noun after it takes its article and the relative follows.
      {U8(u8"El noi qual pare és metge i la ciutat qual nom no recordo.\n"),
       U8(u8"-:1:8: Error de sintaxi [qual pare] -> el pare del qual\n"
          u8"-:1:39: Error de sintaxi [qual nom] -> el nom de la qual\n")},
      {U8(u8"Els nois qual avi coneixes. Cada qual sap el que fa, tal qual ho dic.\n"),
       U8(u8"-:1:10: Error de sintaxi [qual avi] -> l'avi dels quals\n")},
      // A noun that is also an adjective, after an elided article.
      {U8(u8"L'amic qual germanes coneixes.\n"), U8(u8"-:1:8: Error de sintaxi [qual germanes] -> les germanes del qual\n")},
      // The interrogative qual after a verb or a preposition that also reads
      // as a noun, with no article of its own.
      {U8(u8"Mira qual camí vols i tria qual color t'agrada; hi havia dubtes sobre qual opció triar.\n"), ""},
      // Weak pronouns before and written together with the verb.
      {U8(u8"Nos veiem demà.\n"), U8(u8"-:1:1: ús incorrecte de pronoms [Nos veiem] -> Ens veiem\n")},
      {U8(u8"Voleu desarlo ara?\n"), U8(u8"-:1:7: ús incorrecte de pronoms [desarlo] -> desar-lo\n")},
      {U8(u8"Vull que me ho expliquis.\n"),
       U8(u8"-:1:10: ús incorrecte de pronoms [me ho expliquis] -> m'ho expliquis\n")},
      // The full form written for the elided one is the object of veure: no hi.
      {U8(u8"Te vaig veure. Se va veure.\n"),
       U8(u8"-:1:1: Error de sintaxi [Te vaig] -> Et vaig\n-:1:16: Error de sintaxi [Se va] -> Es va\n")},
      // A misspelling and a Spanish word.
      {U8(u8"La ciutta és bonica.\n"), U8(u8"-:1:4: Paraula no reconeguda [ciutta]\n")},
      {U8(u8"No pots fer això sino allò.\n"), U8(u8"-:1:18: Castellanisme [sino] -> sinó\n")},
      {U8(u8"Es continua de totes formes.\n"),
       U8(u8"-:1:13: Locució incorrecta [de totes formes] -> de totes maneres\n")},
      {U8(u8"Contra més aviat millor.\n"), U8(u8"-:1:1: Locució incorrecta [Contra més aviat] -> Com més aviat\n")},
      {U8(u8"A l'igual que el seu pare, és metge.\n"),
       U8(u8"-:1:1: Locució incorrecta [A l'igual que] -> Igual que\n")},
      // en quant before a verb, maybe after its pronoun, is quan; before a,
      // quant a; before a noun it asks how much
      {U8(u8"En quant arribis, truca'm. En quant el vegis, digues-li.\n"),
       U8(u8"-:1:1: Locució incorrecta [En quant] -> Quan\n-:1:28: Locució incorrecta [En quant el] -> Quan el\n")},
      {U8(u8"En quant a la pregunta, no ho sé en quant temps.\n"),
       U8(u8"-:1:1: Locució incorrecta [En quant a] -> Quant a\n")},
      // also written with the quan of time
      {"En quan a la sortida, ja us avisarem.\n", U8(u8"-:1:1: Locució incorrecta [En quan a] -> Quant a\n")},
      // haver si, written for a veure si: not haver-hi
      {"Haver si ens veiem aviat. A veure si ve.\n", U8(u8"-:1:1: Locució incorrecta [Haver si] -> A veure si\n")},
      // Words of their own written without their accent.
      {U8(u8"Ell te raó.\n"), U8(u8"-:1:5: Error de sintaxi [te] -> té\n")},
      {U8(u8"El fitxer es massa gran.\n"), U8(u8"-:1:11: Error de sintaxi [es] -> és\n")},
      // after a demonstrative, before an article and a noun that agrees
      // with it, which is also a verb form (casa, of casar); before one it
      // does not agree with, the pronouns (se les compra)
      {U8(u8"Aquesta es la casa de la meva àvia.\n"), U8(u8"-:1:9: Error de sintaxi [es] -> és\n")},
      {U8(u8"Aquesta es les compra.\n"), ""},
      // amb before an infinitive: a after a verb, amb after an adjective or
      // a participle whose complement it is.
      {U8(u8"Vaig començar amb anar-hi.\n"), U8(u8"-:1:15: Error de sintaxi [amb] -> a\n")},
      // An infinitive that is also a noun, alone after amb, is the noun.
      {U8(u8"No es pot entrar amb menjar ni amb beguda. Van venir amb sopar per a tots.\n"), ""},
      {U8(u8"Vaig començar amb menjar-ne poc.\n"), U8(u8"-:1:15: Error de sintaxi [amb] -> a\n")},
      {U8(u8"Opcions relacionades amb obtenir. Estic content amb anar-hi.\n"), ""},
      {U8(u8"Una motxilla amb l'esmorzar i aigua.\n"), ""},  // the noun after its article
      // Syntax: de que, tenir que, en before a place.
      {U8(u8"Estic segur de que vindrà.\n"), U8(u8"-:1:13: Error de sintaxi [de que] -> que\n")},
      {U8(u8"Tinc que anar-hi.\n"), U8(u8"-:1:1: Error de sintaxi [Tinc que] -> He de\n")},
      {U8(u8"Ho he vist en Girona.\n"), U8(u8"-:1:12: Error de sintaxi [en] -> a\n")},
      {U8(u8"Escriu el codi font en Java.\n"), ""},  // the language, not the island
      // a first name that is a place's too, after en, the personal article
      {U8(u8"Va contestar en Pau. Al cap d'una estona, en Pau va marxar. Va venir en Nil.\n"), ""},
      // en before the infinitive of a verb or a word that takes a, which
      // is wrong itself; en before an infinitive after another verb is
      // "when".
      {U8(u8"Comença en fer-ho. El primer en arribar.\n"),
       U8(u8"-:1:9: ús incorrecte de 'en' [en] -> a\n-:1:30: ús incorrecte de 'en' [en] -> a\n")},
      // quedar en of what is agreed, the Spanish turn
      {U8(u8"Vam quedar en trobar-nos a les sis.\n"), U8(u8"-:1:12: ús incorrecte de 'en' [en] -> a\n")},
      // trigar, also past the time it takes; a moment before "when"
      {U8(u8"Vam trigar en arribar. Va trigar dues hores en venir. Va dubtar un moment en veure-la.\n"),
       U8(u8"-:1:12: ús incorrecte de 'en' [en] -> a\n-:1:45: ús incorrecte de 'en' [en] -> a\n")},
      // tardar and trigar past molt, which reads as a form of moldre too;
      // another verb past molt keeps en of "when"
      {U8(u8"Els cambrers tardaven molt en portar els plats. Treballa molt en fer-ho.\n"),
       U8(u8"-:1:28: ús incorrecte de 'en' [en] -> a\n")},
      {U8(u8"Ens vam quedar en silenci.\n"), ""},
      {U8(u8"Va callar en veure-ho.\n"), ""},
      // The noun after its contraction, no verb whose object "a" marks.
      {U8(u8"Es tallarà l'aigua de nou del matí a dues de la tarda.\n"), ""},
      // A calque of a nivel de: bit a bit of an operation on bits.
      {U8(u8"AND a nivell de bits\n"), U8(u8"-:1:5: Locució incorrecta [a nivell de bits] -> bit a bit\n")},
      {U8(u8"Cal fusionar a nivell de fitxers.\n"),
       U8(u8"-:1:14: Locució incorrecta [a nivell de] -> pel que fa a\n")},
      // Of a height it is no calque.
      {U8(u8"A nivell del mar fa calor i la botiga és a nivell de carrer.\n"), ""},
      // A year written with a thousands point.
      {U8(u8"Va passar l'any 2.024.\n"), U8(u8"-:1:17: Error en signes de puntuació [2.024] -> 2024\n")},
      // Right text beside them.
      {U8(u8"L'opció és vàlida i la veig al mercat del poble, però no la vull desar.\n"), ""},
  };
  ExpectFindings(kCases);
  // The prepositions of a place, of a person who is the object and of a
  // clause.
  const Case kPrepositions[] = {
      // en before the article of a place is a; a verb that governs en, a
      // determiner other than the article or a noun of no place keep it.
      {U8(u8"Els nens jugaven en el parc.\n"), U8(u8"-:1:18: Error de sintaxi [en el] -> al\n")},
      {U8(u8"Dinem en la cuina i dormim en l'habitació.\n"),
       U8(u8"-:1:7: Error de sintaxi [en la] -> a la\n-:1:28: Error de sintaxi [en l'habitació] -> a l'habitació\n")},
      {U8(u8"En el menjador.\n"), U8(u8"-:1:1: Error de sintaxi [En el] -> Al\n")},
      {U8(u8"La conferència és en l'auditori i ens veiem en el cine.\n"),
       U8(u8"-:1:19: Error de sintaxi [en l'auditori] -> a l'auditori\n-:1:45: Error de sintaxi [en el] -> al\n")},
      {U8(u8"Pensa en la casa. Viu en aquella ciutat. En el fons té raó.\n"), ""},
      // What a verb that governs en turns its object into, or puts it in.
      {U8(u8"Va transformar el garatge en la seva oficina i van invertir molts diners en el lavabo nou.\n"), ""},
      // A number of four figures before a plural noun counts it: no year.
      {U8(u8"El preu es xifra en 1990 euros i la població ha augmentat en 1500 persones.\n"), ""},
      // A plural noun that is a particle too follows a year as any time does.
      {U8(u8"En 2024 fins ara no ha plogut.\n"), U8(u8"-:1:1: Error de sintaxi [En] -> El\n")},
      {U8(u8"El dipòsit es va omplir en 1800 segons.\n"), ""},
      // What something becomes, and what an adjective or a noun that governs
      // en is of, name no place.
      {U8(u8"Està interessat en la cuina, són experts en el parc i es converteix en el nou directori.\n"), ""},
      {U8(u8"Escriu línies consistents en les línies del fitxer. Es va convertir en la cuina.\n"), ""},
      {U8(u8"Tenen poca fe en el parlament, la inversió en el lavabo va ser alta i hi ha interès en la cuina.\n"), ""},
      // What one takes part in is an event or a work, no place.
      {U8(u8"Va participar en la festa, va intervenir en la reunió i col·laboren en la festa major.\n"), ""},
      // What one works in, draws on, is split into or sinks into names no
      // place either.
      {U8(u8"S'especialitza en el cine negre, s'inspira en el parlament britànic i es divideix en la planta "
          u8"baixa.\n"),
       ""},
      {U8(u8"La ciutat es va submergir en la nit i ens vam endinsar en el bosc.\n"), ""},
      // A noun of place in another sense before a complement that names no
      // place; a place or a name there keeps the place.
      {U8(u8"Treballa en el camp de la medicina, en la classe de caràcter i en el passeig per revisions.\n"), ""},
      // A class of a subject taught is the room where it is given.
      {U8(u8"Vaig aprendre molt en la classe de dibuix.\n"), U8(u8"-:1:20: Error de sintaxi [en la] -> a la\n")},
      {U8(u8"Juguen en el camp de Montjuïc i en el camp de futbol.\n"),
       U8(u8"-:1:8: Error de sintaxi [en el] -> al\n-:1:33: Error de sintaxi [en el] -> al\n")},
      // An adjective between the article and the noun (segona, primer,
      // altra, mateixa) leaves the noun to name the place or not.
      {U8(u8"Van marcar en la segona meitat i sopen en l'altra cuina.\n"),
       U8(u8"-:1:12: Error de sintaxi [en la] -> a la\n-:1:40: Error de sintaxi [en l'altra] -> a l'altra\n")},
      {U8(u8"Viuen en el primer pis. En els altres casos, en la mateixa classe de caràcter.\n"),
       U8(u8"-:1:7: Error de sintaxi [en el] -> al\n")},
      // and so do the ordinals after tercer, and the possessives
      {U8(u8"Dormo en la meva habitació i visc en el quart pis.\n"),
       U8(u8"-:1:7: Error de sintaxi [en la] -> a la\n-:1:35: Error de sintaxi [en el] -> al\n")},
      // a before a being that a verb of a person or a thing has for object.
      {U8(u8"Cal avisar a la policia.\n"), U8(u8"-:1:5: Error de sintaxi [avisar a] -> avisar\n")},
      {U8(u8"Va ajudar a la seva mare.\n"), U8(u8"-:1:4: Error de sintaxi [ajudar a] -> ajudar\n")},
      // the same before an indefinite article; a verb that says a to its
      // person keeps it, and a distance is no being
      {U8(u8"Vaig veure a un home i conec a una noia.\n"),
       U8(u8"-:1:6: Error de sintaxi [veure a] -> veure\n-:1:24: Error de sintaxi [conec a] -> conec\n")},
      {U8(u8"Va trucar a una amiga, va escriure a un amic i ho va veure a un quilòmetre.\n"), ""},
      // a noun that a verb has for object is no verb before the a (ajuda)
      {U8(u8"Va demanar ajuda a la policia i ofereix ajuda a un veí.\n"), ""},
      // a participle after haver is the verb, though a noun too (convidat)
      {U8(u8"He convidat a la Maria i hem convidat a tots els seus amics. Ha demanat ajuda a un amic.\n"),
       U8(u8"-:1:4: Error de sintaxi [convidat a] -> convidat\n-:1:30: Error de sintaxi [convidat a] -> convidat\n")},
      // tots and totes before the article, the same; before no article or
      // a thing they mark no object.
      {U8(u8"Cal avisar a tots els veïns.\n"), U8(u8"-:1:5: Error de sintaxi [avisar a] -> avisar\n")},
      {U8(u8"Vaig conèixer a tots els meus amics i vaig veure a totes les persones.\n"),
       U8(u8"-:1:6: Error de sintaxi [conèixer a] -> conèixer\n-:1:44: Error de sintaxi [veure a] -> veure\n")},
      {U8(u8"Vaig veure a tots. Ho vaig veure a tots els diaris.\n"), ""},
      // citar and convocar take a person or a thing for object; before a
      // time, an infinitive or a thing their a stays.
      {U8(u8"Cita a totes les persones i van convocar a l'autor.\n"),
       U8(u8"-:1:1: Error de sintaxi [Cita a] -> Cita\n-:1:33: Error de sintaxi [convocar a] -> convocar\n")},
      {U8(u8"Em va citar a les cinc, el va citar a declarar i van convocar a la vaga.\n"), ""},
      // a la nit, a la tarda after the verb tell when, and mark no object.
      {U8(u8"La policia va detenir ahir a la nit dos joves i va avisar a la tarda els pares.\n"), ""},
      {U8(u8"Ho vaig veure a la televisió i el vaig ajudar a fer-ho.\n"), ""},
      // after a contraction or an indefinite article the word is a noun, a
      // verb form misspelt for it (mati for matí)
      {U8(u8"Obrim de deu del mati a vuit del vespre.\n"), ""},
      // al and als there are the article alone; before a place or a thing
      // whose feminine is another noun (carrer, carrera) they stay.
      {U8(u8"Estimo al meu pare i cal avisar als bombers.\n"),
       U8(u8"-:1:1: Error de sintaxi [Estimo al] -> Estimo el\n-:1:26: Error de sintaxi [avisar als] -> avisar els\n")},
      {U8(u8"Felicita als guanyadors.\n"), U8(u8"-:1:1: Error de sintaxi [Felicita als] -> Felicita els\n")},
      // the article in the gender of a feminine noun after it
      {"Vaig veure al noia i cal avisar als mares.\n",
       "-:1:6: Error de sintaxi [veure al] -> veure la\n-:1:26: Error de sintaxi [avisar als] -> avisar les\n"},
      {U8(u8"Trobo a faltar al pare.\n"), U8(u8"-:1:9: Error de sintaxi [faltar al] -> faltar el\n")},
      {U8(u8"Va matar al carrer i ho vaig veure al port.\n"), ""},
      // a weak pronoun the verb has for its object leaves al bringing where
      // or to whom
      {U8(u8"Vull que l'acompanyes al metge i el vaig veure al metge.\n"), ""},
      {U8(u8"Acompanya-la al metge.\n"), ""},
      // de que after a noun that opens the clause, and after the noun a
      // relative tells of.
      {U8(u8"Tinc la sensació de que parla massa.\n"), U8(u8"-:1:18: Error de sintaxi [de que] -> que\n")},
      {U8(u8"El fet de que viu sol.\n"), U8(u8"-:1:8: Error de sintaxi [de que] -> que\n")},
      {U8(u8"El tema de que parla el llibre.\n"), U8(u8"-:1:9: Error de sintaxi [de que] -> de què\n")},
  };
  ExpectFindings(kPrepositions);
  // The Valencian norm writes en before the article of a place.
  const Case kValencian[] = {
      {U8(u8"Els xiquets jugaven en el parc.\n"), ""},
      // the a of a person after vore, as after veure, and after arreplegar
      {U8(u8"Vaig vore a la meua mare.\n"), U8(u8"-:1:6: Error de sintaxi [vore a] -> vore\n")},
      {U8(u8"Arreplegarem als xiquets a les cinc.\n"),
       U8(u8"-:1:1: Error de sintaxi [Arreplegarem als] -> Arreplegarem els\n")},
  };
  ExpectFindings(kValencian, {"--variety", "valencian"});
  // Capitals, when they are checked.
  const Case kCapitals[] = {
      {U8(u8"la casa és gran.\n"), U8(u8"-:1:1: ús incorrecte de majúscules [la] -> La\n")},
      {U8(u8"Vaig anar a barcelona.\n"), U8(u8"-:1:13: ús incorrecte de majúscules [barcelona] -> Barcelona\n")},
      {U8(u8"Vaig anar a Barcelona.\n"), ""},
      // The days of the week and the months take no capital.
      {U8(u8"Vindré el Dilluns, el 3 de Gener.\n"),
       U8(u8"-:1:11: ús incorrecte de majúscules [Dilluns] -> dilluns\n-:1:28: ús incorrecte de majúscules [Gener] -> gener\n")},
      {U8(u8"Dilluns, 3 de gener.\n"), ""},
      // A day or a month in the name of a feast keeps its capital.
      {U8(u8"Per la Diada de l'Onze de Setembre, el Primer de Maig i el Dijous Sant no treballem.\n"), ""},
      {U8(u8"Vindré el Dijous de la setmana que ve.\n"),
       U8(u8"-:1:11: ús incorrecte de majúscules [Dijous] -> dijous\n")},
      // The capital of a name after its elided article, also at the start.
      {U8(u8"L'Onze de Setembre és festa.\n"), ""},
      {U8(u8"L'onze de Setembre plou.\n"), U8(u8"-:1:11: ús incorrecte de majúscules [Setembre] -> setembre\n")},
      // The point of an abbreviation ends no sentence before a word in small
      // letters; one after another word does.
      {U8(u8"Vegeu la pàg. de la dreta i el núm. de sèrie, aprox. i no abans.\n"), ""},
      {U8(u8"Es requereix un id. de dipòsit.\n"), ""},
      {U8(u8"Ho sap. la casa és gran.\n"), U8(u8"-:1:9: ús incorrecte de majúscules [la] -> La\n")},
      // A line after the first may be a message of its own, in small letters.
      {U8(u8"El pedaç és buit.\nno s'ha pogut obrir el fitxer. la casa és gran.\n"),
       U8(u8"-:2:32: ús incorrecte de majúscules [la] -> La\n")},
      // A dash that sets off an aside, after a word or the question of a
      // dialogue, opens no sentence; one that opens the line does.
      {U8(u8"—On vas tan d'hora? —li va preguntar la seva mare.\n"), ""},
      {U8(u8"La mare —va dir ell— no hi era.\n"), ""},
      {U8(u8"Hi ha un error a l'adreça — l'atribut no està ben formatat.\n"), ""},
      {U8(u8"—vine aquí.\n"), U8(u8"-:1:2: ús incorrecte de majúscules [vine] -> Vine\n")},
      // A question or an exclamation of one word, or a string of short ones,
      // goes on in small letters; a longer one ends its sentence.
      {U8(u8"Què? no ho sé.\n"), ""},
      {U8(u8"Ah! i ara què farem?\n"), ""},
      {U8(u8"«Ah! i ara?\n"), ""},
      {U8(u8"—Ho has vist?\n—Sí! la vaig veure.\n"), ""},
      {U8(u8"Qui és? d'on ve? què vol?\n"), ""},
      {U8(u8"Ho sap? la casa és gran.\n"), U8(u8"-:1:9: ús incorrecte de majúscules [la] -> La\n")},
      {U8(u8"Què? no ho sé. la casa és gran.\n"), U8(u8"-:1:16: ús incorrecte de majúscules [la] -> La\n")},
      // A verb of saying after the question or the exclamation tells who
      // said it, in the same sentence; a verb of another kind starts one.
      {U8(u8"On vas? va preguntar la mare.\n"), ""},
      {U8(u8"Quina sort! va exclamar ella.\n"), ""},
      {U8(u8"Per què no vens? li digué el seu amic.\n"), ""},
      {U8(u8"Com estàs? diu la Maria. Qui hi ha? cridà el vigilant.\n"), ""},
      {U8(u8"No ho sé, m'ha respost. Per què? es va preguntar.\n"), ""},
      {U8(u8"Ho sap? va venir ahir.\n"), U8(u8"-:1:9: ús incorrecte de majúscules [va] -> Va\n")},
      {U8(u8"Ho sap? dir-ho costa.\n"), U8(u8"-:1:9: ús incorrecte de majúscules [dir-ho] -> Dir-ho\n")},
  };
  ExpectFindings(kCapitals, {"--capitals", "yes"});
}

// A Spanish first name that is also a Spanish common word names a person
// when it is written with its capital, at the start of a sentence too: no
// castellanism (Amparo: empara) and no unknown word.  The common word in
// small letters, and a Spanish word with a capital that is no name, are
// still reported.
TEST(CorrectTextTest, ASpanishFirstNameWithItsCapitalIsNoCastellanism) {
  if (!fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const Case kCases[] = {
      {U8(u8"Amparo, vine aquí. Dolores va trucar ahir.\n"), ""},
      {U8(u8"Remedios, Mercedes i Consuelo han arribat.\n"), ""},
      {U8(u8"Inmaculada, Rocío: veniu.\n"), ""},
      {U8(u8"Vaig parlar amb Amparo i amb Soledad.\n"), ""},
      {"No trobo consuelo enlloc.\n", "-:1:10: Castellanisme [consuelo] -> consol\n"},
      {U8(u8"Hombre, vine aquí.\n"), "-:1:1: Castellanisme [Hombre] -> Home\n"},
      {"Vaig parlar de Amparo.\n", U8(u8"-:1:13: ús incorrecte de l'apòstrof [de Amparo] -> d'Amparo\n")},
  };
  ExpectFindings(kCases);
}

}  // namespace
