// The errors of learners and of Spanish speakers writing Catalan, checked end
// to end on the imported dictionaries: what the checker proposes for each
// must be the Catalan the sentence asks for, not only a Catalan word.
// Skipped when the imported dictionaries have not been built
// (scripts/build-dictionaries.sh).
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

bool Imported() { return fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"); }

TEST(LearnerErrorsTest, ASpanishInterrogativeIsProposedAsTheOneTheWordsAfterItAsk) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // before a verb, a weak pronoun or a closing mark: the pronoun què
      {U8(u8"Qué vols?\n"), U8(u8"-:1:1: Castellanisme [Qué] -> Què\n")},
      {U8(u8"No sé qué fer.\n"), U8(u8"-:1:7: Castellanisme [qué] -> què\n")},
      {U8(u8"Qué et passa?\n"), U8(u8"-:1:1: Castellanisme [Qué] -> Què\n")},
      {U8(u8"I ara qué?\n"), U8(u8"-:1:7: Castellanisme [qué] -> què\n")},
      // before a noun, the determiner in the noun's gender and number
      {U8(u8"Qué hora és?\n"), U8(u8"-:1:1: Castellanisme [Qué] -> Quina\n")},
      {U8(u8"Qué llibres vols?\n"), U8(u8"-:1:1: Castellanisme [Qué] -> Quins\n")},
      // before an adjective or a participle, the adverb que
      {U8(u8"Qué bonic!\n"), U8(u8"-:1:1: Castellanisme [Qué] -> Que\n")},
      {U8(u8"Qué cansat estic!\n"), U8(u8"-:1:1: Castellanisme [Qué] -> Que\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, PerQueIsPerQueAccentedWhereItAsksAndPerqueElsewhere) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // at the head of a question, with or without its opening mark
      {"Per que ho dius?\n", U8(u8"-:1:5: Error de sintaxi [que] -> què\n")},
      {U8(u8"¿Per que ho dius?\n"), U8(u8"-:1:6: Error de sintaxi [que] -> què\n")},
      {"Ho sento. Per que no vens?\n", U8(u8"-:1:15: Error de sintaxi [que] -> què\n")},
      // the question asked of saber, entendre, preguntar
      {U8(u8"No sé per que ho fa.\n"), U8(u8"-:1:11: Error de sintaxi [que] -> què\n")},
      // and of saber's sé without its accent, which goes right with it
      {"No se per que ho fa.\n", U8(u8"-:1:4: Error de sintaxi [se per que] -> sé per què\n")},
      // a cause, also in a question that it does not open
      {"Ho faig per que vull.\n", U8(u8"-:1:9: Locució incorrecta [per que] -> perquè\n")},
      {U8(u8"Per que ho vol, ho farà.\n"), U8(u8"-:1:1: Locució incorrecta [Per que] -> Perquè\n")},
      {"Vens per que vols?\n", U8(u8"-:1:6: Locució incorrecta [per que] -> perquè\n")},
      // the relative on a noun of a reason with its article, reported once
      {"El motiu per que ho va fer.\n", U8(u8"-:1:1: Locució incorrecta [El motiu per que] -> El motiu pel qual\n")},
      {U8(u8"Aquesta és la raó per que plegà.\n"),
       U8(u8"-:1:12: Locució incorrecta [la raó per que] -> la raó per la qual\n")},
      {U8(u8"Tens raó per que ho dius.\n"), U8(u8"-:1:10: Locució incorrecta [per que] -> perquè\n")},
  };
  ExpectFindings(kCases);
}

// A word written without its accent is reported alone, with the one message,
// whether the rule of es tells it or a phrase it stands in.
TEST(LearnerErrorsTest, AWordWithoutItsAccentIsReportedAlone) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"No es a casa.\n", U8(u8"-:1:4: Error de sintaxi [es] -> és\n")},
      {U8(u8"Es molt difícil.\n"), U8(u8"-:1:1: Error de sintaxi [Es] -> És\n")},
      {"No ho se.\n", U8(u8"-:1:7: Error de sintaxi [se] -> sé\n")},
      {"Mes o menys hi eren tots.\n", U8(u8"-:1:1: Error de sintaxi [Mes] -> Més\n")},
      {"No es pot fer.\n", ""},
      {U8(u8"Es veritat que plou.\n"), U8(u8"-:1:1: Error de sintaxi [Es] -> És\n")},
      // after a figure, of which es is no unit
      {"El dia 5 es festiu.\n", U8(u8"-:1:10: Error de sintaxi [es] -> és\n")},
      {"El 5 es va trencar.\n", ""},
      // the Balearic article before a noun and its verb, in central text
      {U8(u8"Es cotxe és nou.\n"), "-:1:1: Error de sintaxi [Es] -> El\n"},
      {"Es llibres costen molt.\n", "-:1:1: Error de sintaxi [Es] -> Els\n"},
  };
  ExpectFindings(kCases);
}

// mos, the spoken ens, is wrong in every variety; after an article or a
// determiner it is the noun, a bite.
TEST(LearnerErrorsTest, TheSpokenMosIsEnsAndTheNounMosStays) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Mos veiem demà.\n"), U8(u8"-:1:1: ús incorrecte de pronoms [Mos veiem] -> Ens veiem\n")},
      {"No mos ha dit res.\n", U8(u8"-:1:4: ús incorrecte de pronoms [mos ha] -> ens ha\n")},
      {"Mos ho va dir i mos n'anem.\n",
       U8(u8"-:1:1: ús incorrecte de pronoms [Mos ho va] -> Ens ho va\n-:1:17: ús incorrecte de pronoms [mos n'anem] -> ens n'anem\n")},
      {U8(u8"El mos va caure a terra. Un mos és poc i aquell mos va ser bo.\n"), ""},
      // after the verb, 'ns after a vowel and -nos after a consonant
      {"Dona-mos el llibre.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Dona-mos] -> Dona'ns\n")},
      {"Digueu-mos-ho.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Digueu-mos-ho] -> Digueu-nos-ho\n")},
      {"Porta-mos-en dos.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Porta-mos-en] -> Porta'ns-en\n")},
      // before a verb of perceiving that ends the clause, as nos: the
      // object, no want of hi
      {"Mos veiem. Nos veiem.\n",
       U8(u8"-:1:1: ús incorrecte de pronoms [Mos veiem] -> Ens veiem\n-:1:12: ús incorrecte de pronoms [Nos veiem] -> Ens veiem\n")},
  };
  for (const char* variety : {"central", "valencian", "balearic"}) {
    SCOPED_TRACE(variety);
    ExpectFindings(kCases, {"--variety", variety});
  }
}

TEST(LearnerErrorsTest, TheReflexiveSeBeforeAVerbOfAnotherPersonIsThatPersons) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Fa molt que no es veiem.\n", U8(u8"-:1:16: ús incorrecte de pronoms [es veiem] -> ens veiem\n")},
      {"Com es dius?\n", U8(u8"-:1:5: ús incorrecte de pronoms [es dius] -> et dius\n")},
      {"Ja s'hem vist.\n", U8(u8"-:1:4: ús incorrecte de pronoms [s'hem] -> ens hem\n")},
      // the third person's own; a noun that is a verb form too after es
      {U8(u8"Es veu bé. Ens veiem demà. Es pares han vingut.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheSpanishLoBeforeAVerbOfSayingOrKnowingIsHo) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Lo sento molt.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Lo sento] -> Ho sento\n")},
      {"Ja lo sabia.\n", U8(u8"-:1:4: ús incorrecte de pronoms [lo sabia] -> ho sabia\n")},
      {"Lo entenc.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Lo entenc] -> Ho entenc\n")},
      // with the pronoun of a person before it, and before the periphrastic
      // past, whose infinitive is the verb
      {"Te lo dic.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Te lo dic] -> T'ho dic\n")},
      {"Me lo va dir.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Me lo va] -> M'ho va\n")},
      // another verb keeps the masculine el
      {"Lo compro.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Lo compro] -> El compro\n")},
      {"Me lo compra.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Me lo compra] -> Me'l compra\n")},
      {"Lo obro.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Lo obro] -> L'obro\n")},
      // at the end of its clause: an object, no verb of perception wanting hi
      {"Ja lo sento.\n", U8(u8"-:1:4: ús incorrecte de pronoms [lo sento] -> ho sento\n")},
      {"No lo veig.\n", U8(u8"-:1:4: ús incorrecte de pronoms [lo veig] -> el veig\n")},
  };
  ExpectFindings(kCases);
}

// The elided pronoun written before el and els, as it is before en: t'el
// is te'l, and te l' before a vowel.
TEST(LearnerErrorsTest, TheElidedPronounBeforeElIsWrittenInFull) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"T'el recomano.\n", U8(u8"-:1:1: ús incorrecte de pronoms [T'el recomano] -> Te'l recomano\n")},
      {"M'el va donar.\n", U8(u8"-:1:1: ús incorrecte de pronoms [M'el va] -> Me'l va\n")},
      {U8(u8"S'els va endur.\n"), U8(u8"-:1:1: ús incorrecte de pronoms [S'els va] -> Se'ls va\n")},
      {"T'el envio.\n", U8(u8"-:1:1: ús incorrecte de pronoms [T'el envio] -> Te l'envio\n")},
      {"Te'l recomano.\n", ""},
      {U8(u8"S'elegeix el president.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, APronounBeforeAnElidedOneTakesItsFullFormOrGoesAfterSe) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Em l'ha donat.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Em l'ha] -> Me l'ha\n")},
      {"Et n'he portat.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Et n'he] -> Te n'he\n")},
      {"Es n'ha anat.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Es n'ha] -> Se n'ha\n")},
      {"Ho s'ha menjat.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Ho s'ha] -> S'ho ha\n")},
      {"Me l'ha donat. Te n'he portat. Se n'ha anat. S'ho ha menjat.\n", ""},
      {"Ens l'ha dit. Li n'he donat.\n", ""},
      // ho is never elided onto: the elided el before it is li
      {U8(u8"L'ho vaig explicar ahir. Vaig dir-l'ho.\n"),
       U8(u8"-:1:1: ús incorrecte de pronoms [L'ho vaig] -> Li ho vaig\n"
          u8"-:1:31: ús incorrecte de pronoms [dir-l'ho] -> dir-li-ho\n")},
      {U8(u8"Li ho vaig explicar ahir. L'hi vaig donar.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheSpanishNeuterLoBeforeARelativeOrAnAdjectiveIsOfferedEl) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Això és lo que vull.\n"), "-:1:9: Paraula no reconeguda [lo] -> el\n"},
      {U8(u8"Lo millor és esperar.\n"), "-:1:1: Paraula no reconeguda [Lo] -> El\n"},
      // ... also before an adjective that is a noun too, and before de
      {U8(u8"Lo bo és que ningú ho sap.\n"), "-:1:1: Paraula no reconeguda [Lo] -> El\n"},
      {U8(u8"Això és lo de menys.\n"), U8(u8"-:1:9: Paraula no reconeguda [lo] -> el\n")},
      // after se, the verb sé with its relative
      {"No se lo que vols.\n", U8(u8"-:1:4: Locució incorrecta [se lo que] -> sé el que\n")},
      {"No se el que vols.\n", U8(u8"-:1:4: Error de sintaxi [se] -> sé\n")},
      {U8(u8"No sé el que vols.\n"), ""},
      // before a vowel the article is elided into the next word: no word to offer
      {U8(u8"És lo altre.\n"), "-:1:4: Paraula no reconeguda [lo]\n"},
      // lo qual, the Spanish lo cual: both words replaced, with a preposition
      // before them contracted where it joins el
      {"Va plorar, lo qual ens va sorprendre.\n", "-:1:12: Error de sintaxi [lo qual] -> la qual cosa | el qual\n"},
      {U8(u8"De lo qual es desprèn que tenia raó.\n"),
       "-:1:1: Error de sintaxi [De lo qual] -> De la qual cosa | Del qual\n"},
      {"Va dir la veritat, amb lo qual tot es va aclarir.\n",
       "-:1:20: Error de sintaxi [amb lo qual] -> amb la qual cosa | amb el qual\n"},
      {U8(u8"Va plorar, la qual cosa ens va sorprendre.\n"), ""},
      // el que after a comma, of a verb of an effect with the fact before as
      // its subject, is cosa que; el que opening a subject or naming a thing
      // stays
      {"Va arribar tard, el que va molestar tothom. No va venir, el que ens ha preocupat.\n",
       "-:1:18: Error de sintaxi [el que] -> cosa que\n-:1:58: Error de sintaxi [el que] -> cosa que\n"},
      {U8(u8"Ho sé, el que em va sorprendre va ser el preu. Va comprar pa, el que va trobar. Fes el que vulguis.\n"),
       ""},
      // before a verb it is the pronoun, which the pronoun check puts right
      {"Lo sento.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Lo sento] -> Ho sento\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnElidedPronounBeforeEnIsWrittenWhole) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"No m'en recordo.\n", U8(u8"-:1:4: ús incorrecte de pronoms [m'en recordo] -> me'n recordo\n")},
      {"S'en va.\n", U8(u8"-:1:1: ús incorrecte de pronoms [S'en va] -> Se'n va\n")},
      {"M'en adono.\n", U8(u8"-:1:1: ús incorrecte de pronoms [M'en adono] -> Me n'adono\n")},
      {"No me'n recordo.\n", ""},
      // and se before ens and us
      {U8(u8"La data s'us comunicarà. S'us ha enviat. S'ens ha dit.\n"),
       U8(u8"-:1:9: ús incorrecte de pronoms [s'us comunicarà] -> se us comunicarà\n"
          u8"-:1:26: ús incorrecte de pronoms [S'us ha] -> Se us ha\n"
          u8"-:1:42: ús incorrecte de pronoms [S'ens ha] -> Se'ns ha\n")},
      {"Se us ha enviat. Se'ns ha dit.\n", ""},
      // written as one word: the pronouns and the verb apart, en elided before a vowel
      {"No m'enrecordo.\n", "-:1:4: Paraula no reconeguda [m'enrecordo] -> me'n recordo\n"},
      {"M'enadono.\n", "-:1:1: Paraula no reconeguda [M'enadono] -> Me n'adono\n"},
      {"S'enva.\n", U8(u8"-:1:1: Paraula no reconeguda [S'enva] -> S'envà | Se'n va\n")},
      // what follows en is no verb: nothing to offer
      {"M'enxyzo.\n", "-:1:1: Paraula no reconeguda [M'enxyzo]\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnImperativeWrittenTogetherWithItsPronounTakesTheApostrophe) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Donam el llibre.\n", "-:1:1: Paraula no reconeguda [Donam] -> Dona'm\n"},
      {"Ara donans el llibre.\n", "-:1:5: Paraula no reconeguda [donans] -> dona'ns\n"},
      {"Agafals.\n", "-:1:1: Paraula no reconeguda [Agafals] -> Agafa'ls\n"},
      // the apostrophe written inside ns or ls; a name with the English 's stays a name
      {"Envian's la factura.\n", "-:1:1: Paraula no reconeguda [Envian's] -> Envia'ns\n"},
      {"Ara agafal's.\n", "-:1:5: Paraula no reconeguda [agafal's] -> agafa'ls\n"},
      {"Xyzan's la factura.\n", ""},
      {"Donim.\n", "-:1:1: Paraula no reconeguda [Donim] -> Doni'm\n"},
      // so an infinitive in e
      {"Tinc ganes de veuret.\n", "-:1:15: Paraula no reconeguda [veuret] -> veure't\n"},
      {"Ha de prendres la pastilla.\n", "-:1:7: Paraula no reconeguda [prendres] -> prendre's\n"},
      // before a group after a hyphen, the two as they go after the verb,
      // also opening the sentence
      {"Donam-ho.\n", "-:1:1: Paraula no reconeguda [Donam-ho] -> Dona-m'ho\n"},
      {"Si us plau, donam-ho.\n", "-:1:13: Paraula no reconeguda [donam-ho] -> dona-m'ho\n"},
      // t is the pronoun of tu, and doni the imperative of vostè
      {U8(u8"Donit la mà.\n"), "-:1:1: Paraula no reconeguda [Donit]\n"},
      // a form that is also the Balearic first person plural, where a command
      // stands; after a subject it stays
      {U8(u8"Trucam demà.\n"), "-:1:1: Paraula no reconeguda [Trucam] -> Truca'm\n"},
      {U8(u8"Si us plau, escoltam bé.\n"), U8(u8"-:1:13: Paraula no reconeguda [escoltam] -> escolta'm\n")},
      {"Nosaltres cantam.\n", ""},
      // written as they go
      {"Dona'm el llibre. Dona'ns el llibre.\n", ""},
      // a participle in -at that opens a sentence as a command, alone before
      // an exclamation mark or before a place and the end: the imperative
      // with its pronoun
      {U8(u8"Quedat aquí.\n"), "-:1:1: Error de sintaxi [Quedat] -> Queda't\n"},
      {"Aixecat!\n", "-:1:1: Error de sintaxi [Aixecat] -> Aixeca't\n"},
      {U8(u8"Ho he vist. Amagat allà!\n"), "-:1:13: Error de sintaxi [Amagat] -> Amaga't\n"},
      // the participle: after its auxiliary, in small letters, before more
      {U8(u8"Ens hem quedat aquí.\n"), ""},
      {U8(u8"Ho he vist. quedat aquí.\n"), ""},
      {U8(u8"Quedat aquí, el nen esperava.\n"), ""},
      {U8(u8"Amagat allà dins, no el trobaven.\n"), ""},
      {U8(u8"Queda't aquí. Aixeca't!\n"), ""},
  };
  ExpectFindings(kCases);
  // the Balearic first person plural ends in m: the word is only unknown
  const Case kBalearic[] = {
      {"Donam el llibre.\n", "-:1:1: Paraula no reconeguda [Donam]\n"},
      {U8(u8"Trucam demà.\n"), ""},
  };
  ExpectFindings(kBalearic, {"--variety", "balearic"});
}

// A form of a person that takes no pronoun after it, written with one after
// a hyphen: the pronoun before it, and for the present of tu the
// imperative its writer may mean; the forms that take it after them stay.
TEST(LearnerErrorsTest, APronounAfterAFormThatTakesNoneGoesBeforeIt) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Dones-me el llibre?\n", U8(u8"-:1:1: ús incorrecte de pronoms [Dones-me] -> Em dones | Dóna'm\n")},
      {"Ara donaves-me-la.\n", U8(u8"-:1:5: ús incorrecte de pronoms [donaves-me-la] -> me la donaves\n")},
      {"Vols-ho? Veig-te.\n",
       U8(u8"-:1:1: ús incorrecte de pronoms [Vols-ho] -> Ho vols\n-:1:10: ús incorrecte de pronoms [Veig-te] -> Et veig\n")},
      {U8(u8"Digues-me la veritat. Vés-te'n. Fes-ho. Tingues-ho. Doni-me'l. Doneu-me-la.\n"), ""},
      {U8(u8"Vull donar-te-la. Donant-me-la. Aneu-vos-en. Llegeix-lo. Serveix-te.\n"), ""},
      // the first person plural urges as an imperative does
      {U8(u8"Som-hi, que és tard. Veiem-ho.\n"), ""},
  };
  ExpectFindings(kCases);
}

// ahir dates a past over: the periphrastic past, not the perfect, before or
// after it.
// A numeral or a quantifier alone after a verb of having, wanting or taking
// counts a noun left out, which en stands for before the verb.
TEST(LearnerErrorsTest, AQuantityAloneAfterItsVerbTakesEn) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Tens germans? Sí, tinc dos. No tinc cap.\n"),
       U8(u8"-:1:19: Error de sintaxi [tinc dos] -> en tinc dos\n"
          u8"-:1:32: Error de sintaxi [tinc cap] -> en tinc cap\n")},
      // before the auxiliary of the past
      {U8(u8"Vaig comprar tres. Vols pomes? Sí, vull una.\n"),
       U8(u8"-:1:1: Error de sintaxi [Vaig comprar tres] -> En vaig comprar tres\n"
          u8"-:1:36: Error de sintaxi [vull una] -> en vull una\n")},
      // en elided onto me, te or se before the auxiliary is there already
      {U8(u8"Me'n vaig menjar dos. Se'n va menjar tres.\n"), ""},
      // suficient alone after a verb of no such noun measures the verb: the
      // adverb prou; after en, an object or a copula it stays
      {U8(u8"No he estudiat suficient. No dorms suficient per estar bé.\n"),
       U8(u8"-:1:16: Error de sintaxi [suficient] -> prou\n-:1:36: Error de sintaxi [suficient] -> prou\n")},
      {U8(u8"Ja en tinc suficient. Ho trobo suficient. No és suficient. Tenim menjar suficient.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AhirTakesThePastNotThePerfect) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Ahir he anat al cine. Ahir ens han trucat. Ho he fet ahir.\n",
       "-:1:6: Error de sintaxi [he anat] -> vaig anar\n-:1:32: Error de sintaxi [han trucat] -> van trucar\n"
       "-:1:47: Error de sintaxi [he fet ahir] -> vaig fer ahir\n"},
      {U8(u8"Què has fet ahir? Ahir ha plogut.\n"),
       U8(u8"-:1:5: Error de sintaxi [has fet ahir] -> vas fer ahir\n"
          u8"-:1:24: Error de sintaxi [ha plogut] -> va ploure\n")},
      // ahir after a periphrastic past dates that verb, not the perfect after it
      {U8(u8"L'article que va sortir ahir ha tingut ressò. El que va passar ahir ha canviat tot.\n"), ""},
      // a pronoun elided onto the auxiliary takes its full form
      {U8(u8"Ahir m'he llevat tard. Ahir s'ha trencat. Ahir l'he vist.\n"),
       U8(u8"-:1:6: Error de sintaxi [m'he llevat] -> em vaig llevar\n"
          u8"-:1:29: Error de sintaxi [s'ha trencat] -> es va trencar\n")},
      // a time over with passat or passada dates a past as ahir does; not
      // one counted from
      {U8(u8"La setmana passada he comprat un cotxe. L'any passat hem viatjat a París.\n"),
       U8(u8"-:1:20: Error de sintaxi [he comprat] -> vaig comprar\n"
          u8"-:1:54: Error de sintaxi [hem viatjat] -> vam viatjar\n")},
      {U8(u8"Dilluns passat he treballat. Des de la setmana passada he treballat molt.\n"),
       U8(u8"-:1:16: Error de sintaxi [he treballat] -> vaig treballar\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnEventAtAnHourTakesSerNotEstar) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"La reunió està a les cinc.\n"), U8(u8"-:1:11: Error de sintaxi [està] -> és\n")},
      {"Les classes estaven a les nou.\n", "-:1:13: Error de sintaxi [estaven] -> eren\n"},
      {U8(u8"El concert està a les 21 h.\n"), U8(u8"-:1:12: Error de sintaxi [està] -> és\n")},
      {U8(u8"El partit està a la una.\n"), U8(u8"-:1:11: Error de sintaxi [està] -> és\n")},
      // and so in a place, and after va, and in the future
      {U8(u8"El concert està a la plaça. La festa va estar a casa meva. La classe estarà a les nou.\n"),
       U8(u8"-:1:12: Error de sintaxi [està] -> és\n-:1:41: Error de sintaxi [estar] -> ser\n"
          u8"-:1:70: Error de sintaxi [estarà] -> serà\n")},
      // no hour after it, or no event before it
      {U8(u8"La festa està a punt de començar.\n"), ""},
      {U8(u8"La classe està en silenci.\n"), ""},
      {U8(u8"El nen està a les cinc a casa.\n"), ""},
      {U8(u8"La reunió és a les cinc.\n"), ""},
      // an event over, judged with va estar: va ser
      {"El concert va estar genial.\n", "-:1:15: Error de sintaxi [estar] -> ser\n"},
      {U8(u8"Els concerts van estar fantàstics.\n"), "-:1:18: Error de sintaxi [estar] -> ser\n"},
      {"La festa va estar molt bona.\n", "-:1:13: Error de sintaxi [estar] -> ser\n"},
      {U8(u8"La festa va estar un èxit.\n"), "-:1:13: Error de sintaxi [estar] -> ser\n"},
      {U8(u8"La sessió va estar avorrida.\n"), "-:1:14: Error de sintaxi [estar] -> ser\n"},
      {"La festa va estar molt divertida.\n", "-:1:13: Error de sintaxi [estar] -> ser\n"},
      // d'ahir or d'avui after the event
      {"El concert d'ahir va estar genial.\n", "-:1:22: Error de sintaxi [estar] -> ser\n"},
      // how it went, no event, or no judgement
      {U8(u8"La festa va estar molt bé.\n"), ""},
      {"El nen va estar genial.\n", ""},
      {"El nen va estar avorrit.\n", ""},  // a person was bored
      {U8(u8"El concert va estar a punt de començar.\n"), ""},
      {"El concert va ser genial.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, EnAndAComplementWithDeSayItTwice) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Me'n recordo de tu.\n", "-:1:1: Error de sintaxi [Me'n recordo] -> Em recordo\n"},
      {"Se'n va adonar de l'error.\n", "-:1:1: Error de sintaxi [Se'n va adonar] -> Es va adonar\n"},
      {"Me n'he oblidat de tancar la porta.\n", "-:1:1: Error de sintaxi [Me n'he oblidat] -> M'he oblidat\n"},
      {"No vol recordar-se'n de res.\n", "-:1:8: Error de sintaxi [recordar-se'n] -> recordar-se\n"},
      // the complement a clause with que, which drops the de
      {"Me n'alegro molt que hagis vingut.\n", "-:1:1: Error de sintaxi [Me n'alegro] -> M'alegro\n"},
      {"Me'n recordo que hi eres.\n", "-:1:1: Error de sintaxi [Me'n recordo] -> Em recordo\n"},
      {"No se'n va adonar que era tard.\n", "-:1:4: Error de sintaxi [se'n va adonar] -> es va adonar\n"},
      // en alone, de alone, a comma between, de opening no complement
      {"Me'n recordo molt.\n", ""},
      {"Em recordo de tu.\n", ""},
      {"Me'n recordo, de tu.\n", ""},
      {"Me'n vaig adonar de seguida.\n", ""},
      {"Se'n va de casa.\n", ""},
      {"Me n'alegro, que ja era hora.\n", ""},
      {"M'alegro que hagis vingut.\n", ""},
      {"Se'n va que plou.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AReflexiveVerbWhoseComplementIsLeftOutTakesEn) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Em recordo.\n", "-:1:1: Error de sintaxi [Em recordo] -> Me'n recordo\n"},
      {"No m'he adonat.\n", "-:1:4: Error de sintaxi [m'he adonat] -> me n'he adonat\n"},
      {U8(u8"Ens recordem molt bé.\n"), "-:1:1: Error de sintaxi [Ens recordem] -> Ens en recordem\n"},
      {"No em vaig adonar.\n", "-:1:4: Error de sintaxi [em vaig adonar] -> me'n vaig adonar\n"},
      {"Us heu adonat?\n", "-:1:1: Error de sintaxi [Us heu adonat] -> Us n'heu adonat\n"},
      {"Ens adonem.\n", "-:1:1: Error de sintaxi [Ens adonem] -> Ens n'adonem\n"},
      // the complement after it, en already there, em the object of
      // another person, es that may be the passive's
      {"Em recordo de tu.\n", ""},
      {"Ja m'he adonat que plou.\n", ""},
      {"Ja m'he adonat que\n", ""},
      {"No me'n recordo.\n", ""},
      {"Em recordes?\n", ""},
      {"Les ordres que s'han recordat.\n", ""},
      {"No es recordaran.\n", ""},
      // a relative before the pronoun carries the complement
      {"L'error del qual em vaig adonar.\n", ""},
      {U8(u8"És la cosa de què em recordo.\n"), ""},
      {"Crec que em recordo.\n", "-:1:10: Error de sintaxi [em recordo] -> me'n recordo\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ALocutionWrittenAsOneWordIsWrittenApart) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Estic apunt de sortir.\n", "-:1:7: Error de sintaxi [apunt] -> a punt\n"},
      {"Estava apunt d'acabar.\n", "-:1:8: Error de sintaxi [apunt] -> a punt\n"},
      {"Ja estic apunt.\n", "-:1:10: Error de sintaxi [apunt] -> a punt\n"},
      {U8(u8"Apart d'això, res.\n"), "-:1:1: Error de sintaxi [Apart] -> A part\n"},
      {"Enlloc de venir, va trucar.\n", "-:1:1: Error de sintaxi [Enlloc] -> En lloc\n"},
      // the noun, the adverbs alone
      {"He pres un apunt de la classe.\n", ""},
      {"No ho trobo enlloc.\n", ""},
      {"Ho deixo apart.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheClauseAfterAVerbOfWishOrAnInterrogativeQue) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // a verb of wish wants the subjunctive: of a form of two verbs, the
      // commoner one's (vens: venir, not vendre)
      {"Espero que vens aviat.\n", "-:1:12: Error de sintaxi [vens] -> vinguis\n"},
      {U8(u8"Espero que ho fas bé.\n"), "-:1:15: Error de sintaxi [fas] -> facis\n"},
      {"Espero que t'agrada.\n", "-:1:12: Error de sintaxi [t'agrada] -> t'agradi\n"},
      {U8(u8"Esperem que és veritat.\n"), U8(u8"-:1:13: Error de sintaxi [és] -> sigui\n")},
      {"Necessito que vens.\n", "-:1:15: Error de sintaxi [vens] -> vinguis\n"},
      // and so does a feeling, caldre, or a judgement after és or serà; not
      // a certainty
      {U8(u8"Em molesta que la gent crida. És important que tothom ve. Cal que vens.\n"),
       U8(u8"-:1:24: Error de sintaxi [crida] -> cridi\n-:1:55: Error de sintaxi [ve] -> vingui\n"
          u8"-:1:67: Error de sintaxi [vens] -> vinguis\n")},
      {U8(u8"És clar que ve. El que m'agrada és que ve. Era evident que plovia.\n"), ""},
      {U8(u8"Et demano que ho fas.\n"), "-:1:18: Error de sintaxi [fas] -> facis\n"},
      // and so does a doubt, or a belief denied
      {U8(u8"No crec que és veritat. Dubto que ho saps.\n"),
       U8(u8"-:1:13: Error de sintaxi [és] -> sigui\n-:1:38: Error de sintaxi [saps] -> sàpigues\n")},
      {U8(u8"No penso que és una bona idea. Penso que és una bona idea.\n"),
       U8(u8"-:1:14: Error de sintaxi [és] -> sigui\n")},
      // past a subject, a noun of a time or an adverb after que; not a verb
      // that is no present indicative
      {U8(u8"Espero que aquest trimestre aprovo tot. Vull que el nen menja. No crec que la Maria ho sap.\n"),
       U8(u8"-:1:29: Error de sintaxi [aprovo] -> aprovi\n-:1:57: Error de sintaxi [menja] -> mengi\n"
          u8"-:1:88: Error de sintaxi [sap] -> sàpiga\n")},
      // past a possessive and the personal article, and a verb that is a
      // noun too
      {U8(u8"Vull que el meu germà menja més. Espero que en Joan arriba aviat. Espero que demà fa sol.\n"),
       U8(u8"-:1:23: Error de sintaxi [menja] -> mengi\n-:1:53: Error de sintaxi [arriba] -> arribi\n"
          u8"-:1:83: Error de sintaxi [fa] -> faci\n")},
      {U8(u8"Espero que Maria ve.\n"), U8(u8"-:1:18: Error de sintaxi [ve] -> vingui\n")},
      // past the article elided onto a name or a noun that is no verb
      {U8(u8"Espero que l'Anna ve demà. Vull que l'home menja.\n"),
       U8(u8"-:1:19: Error de sintaxi [ve] -> vingui\n-:1:44: Error de sintaxi [menja] -> mengi\n")},
      // past que ve or vinent after the noun of a time to come; a form of
      // poder that podar shares is poder's
      {U8(u8"Espero que l'any que ve podem viatjar. Vull que la setmana vinent vens.\n"),
       U8(u8"-:1:25: Error de sintaxi [podem] -> puguem\n-:1:67: Error de sintaxi [vens] -> vinguis\n")},
      {U8(u8"Crec que l'any que ve podem viatjar. Espero que l'any que ve puguem viatjar.\n"), ""},
      {U8(u8"Espero que tot surt bé. Espero que tot el que diu és veritat.\n"),
       U8(u8"-:1:16: Error de sintaxi [surt] -> surti\n")},
      {U8(u8"Espero que tothom està bé. Espero que tu vens. Espero que ell vindrà.\n"),
       U8(u8"-:1:19: Error de sintaxi [està] -> estigui\n-:1:42: Error de sintaxi [vens] -> vinguis\n")},
      // a doubt denied is a certainty, stated in the indicative
      {U8(u8"No dubto que és veritat. Ningú dubta que ho saps.\n"), ""},
      // so is a belief denied in a question, which asks the other to grant it
      {U8(u8"No creus que és massa tard? No creieu que és una bona idea?\n"), ""},
      // but not one in a statement that a question tag follows
      {U8(u8"No crec que és veritat, oi? No creus que és tard, Joan? No creiem que ho saps, no?\n"),
       U8(u8"-:1:13: Error de sintaxi [és] -> sigui\n-:1:74: Error de sintaxi [saps] -> sàpigues\n")},
      {U8(u8"Espero que vindràs.\n"), ""},
      {"Espero que vinguis.\n", ""},
      {"Vull que cantem.\n", ""},
      // que before an infinitive after saber asks what to do
      {U8(u8"No sé que fer.\n"), U8(u8"-:1:7: Error de sintaxi [que] -> què\n")},
      {U8(u8"No sé que dir-te.\n"), U8(u8"-:1:7: Error de sintaxi [que] -> què\n")},
      {"Saps que fer?\n", U8(u8"-:1:6: Error de sintaxi [que] -> què\n")},
      {U8(u8"Sé que dir-ho és difícil.\n"), ""},
      // so after no se, sé without its accent, which is reported too
      {U8(u8"No se que fer. No se que dir-ho és difícil.\n"),
       U8(u8"-:1:4: Error de sintaxi [se] -> sé\n-:1:7: Error de sintaxi [que] -> què\n"
          u8"-:1:19: Error de sintaxi [se] -> sé\n")},
      // a possessive that is also a verb form (seu, of seure) is no verb
      {"No saben que fer amb el seu temps.\n", U8(u8"-:1:10: Error de sintaxi [que] -> què\n")},
      {U8(u8"Sé que dir-ho al seu pare és difícil.\n"), ""},
      {U8(u8"No sé que vols.\n"), ""},
      // a condition wants the imperfect subjunctive, not the conditional
      {"Si tindria temps, vindria.\n", U8(u8"-:1:4: Error de sintaxi [tindria] -> tingués\n")},
      {"Estic segur que, si ho sabria, t'ho diria.\n", U8(u8"-:1:24: Error de sintaxi [sabria] -> sabés\n")},
      {"Si us ho diria, ho faria.\n", U8(u8"-:1:10: Error de sintaxi [diria] -> digués\n")},
      {U8(u8"No sé si vindria.\n"), ""},
      {U8(u8"Si tingués temps, vindria.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnarABeforeAStateIsTheFuture) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Va a ploure.\n", U8(u8"-:1:1: Error de sintaxi [Va a ploure] -> Plourà\n")},
      {"Vaig a ser clar.\n", U8(u8"-:1:1: Error de sintaxi [Vaig a ser] -> Seré\n")},
      {"No vas a poder.\n", U8(u8"-:1:4: Error de sintaxi [vas a poder] -> podràs\n")},
      {"Em vaig a morir de riure.\n", U8(u8"-:1:4: Error de sintaxi [vaig a morir] -> moriré\n")},
      // haver-hi, in whatever person anar is written
      {"Va a haver-hi problemes.\n", U8(u8"-:1:1: Error de sintaxi [Va a haver-hi] -> Hi haurà\n")},
      {"No van a haver-hi eleccions.\n", U8(u8"-:1:4: Error de sintaxi [van a haver-hi] -> hi haurà\n")},
      // the verb before haver-hi keeps the impersonal singular
      {"Van haver-hi molts accidents.\n", "-:1:1: Error de sintaxi [Van haver-hi] -> Va haver-hi\n"},
      {"Diuen que poden haver-hi problemes.\n", "-:1:11: Error de sintaxi [poden haver-hi] -> pot haver-hi\n"},
      {"Va haver-hi molts accidents.\n", ""},
      // a movement, which no going aims at
      {"Van a venir els cosins.\n", U8(u8"-:1:1: Error de sintaxi [Van a venir] -> Vindran\n")},
      {"Vaig a anar al metge.\n", U8(u8"-:1:1: Error de sintaxi [Vaig a anar] -> Aniré\n")},
      // an aim of the movement, a place, the past, pronouns attached
      {"Vaig a comprar pa.\n", ""},
      {"Va a casa.\n", ""},
      {"Va anar a comprar.\n", ""},
      {"Vaig a fer-ho.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnarAAndAVerbOfTellingTheOtherIsTheFuture) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // the pronoun attached goes before the future, elided before a vowel
      {"Vaig a dir-te una cosa.\n", U8(u8"-:1:1: Error de sintaxi [Vaig a dir-te] -> Et diré\n")},
      {U8(u8"Què vas a explicar-me?\n"), U8(u8"-:1:5: Error de sintaxi [vas a explicar-me] -> m'explicaràs\n")},
      {"Vas a dir-me la veritat?\n", U8(u8"-:1:1: Error de sintaxi [Vas a dir-me] -> Em diràs\n")},
      // the pronoun written before anar stays there
      {"Et vaig a dir una cosa.\n", U8(u8"-:1:4: Error de sintaxi [vaig a dir] -> diré\n")},
      {"No us vaig a explicar res.\n", U8(u8"-:1:7: Error de sintaxi [vaig a explicar] -> explicaré\n")},
      // a third person, or one's own, may be told where one goes
      {"Vaig a dir-li una cosa.\n", ""},
      {"Li vaig a dir una cosa.\n", ""},
      {"Vaig a dir-me que no.\n", ""},
      {"Vaig a dir una cosa.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AFutureAfterAVerbOfAMovementAndAIsTheInfinitiveWithEm) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Els meus pares van venir a veurem.\n", "-:1:28: Error de sintaxi [veurem] -> veure'm\n"},
      {"Vindran a prendrem la sang.\n", "-:1:11: Error de sintaxi [prendrem] -> prendre'm\n"},
      // the first person plural may have been given to the infinitive too;
      // tornar a says again
      {"Anirem a veurem el partit. Vam anar a veurem el mar. Tornarem a beurem.\n", ""},
      {"Va venir a veure'm. Van venir a Reus. Van venir a buscarem.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheHourTheRelativeAndTheMisspeltInfinitive) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // sobre before an hour is cap a; before a matter it stays
      {U8(u8"Vindré sobre les cinc.\n"), U8(u8"-:1:8: Error de sintaxi [sobre] -> cap a\n")},
      {U8(u8"Arribarem sobre les deu del matí.\n"), U8(u8"-:1:11: Error de sintaxi [sobre] -> cap a\n")},
      {U8(u8"Vindré sobre un quart d'una.\n"), U8(u8"-:1:8: Error de sintaxi [sobre] -> cap a\n")},
      {U8(u8"Parlarem sobre les cinc propostes.\n"), ""},
      {U8(u8"Arribarem devers les cinc.\n"), ""},  // the Balearic cap a
      {U8(u8"Va escriure sobre les dues.\n"), ""},
      // del que after a being, before a verb of de said by me or you
      {U8(u8"El noi del que et vaig parlar ja és aquí.\n"),
       U8(u8"-:1:8: Error de sintaxi [del que] -> del qual\n")},
      {U8(u8"Fes un resum del que vam parlar.\n"), ""},
      {U8(u8"El fill del que viu al costat és metge.\n"), ""},
      // de que with a weak pronoun before a verb of de
      {U8(u8"El cotxe de que et parlava ja està venut.\n"),
       U8(u8"-:1:10: Error de sintaxi [de que] -> de què\n")},
      // a de of the verb's own after it: the clause is no relative
      {U8(u8"Tinc la impressió de que es tracta d'un error.\n"),
       U8(u8"-:1:19: Error de sintaxi [de que] -> que\n")},
      // before an infinitive that closes the clause, the question of what
      // to do; before one that is the subject of a verb after it, que
      {"No tinc ni idea de que fer.\n", U8(u8"-:1:17: Error de sintaxi [de que] -> de què\n")},
      {U8(u8"Estic segur de que anar-hi és bo.\n"), U8(u8"-:1:13: Error de sintaxi [de que] -> que\n")},
      // a misspelt infinitive after tenir que
      {U8(u8"Les tenia que pendre.\n"), U8(u8"-:1:5: Error de sintaxi [tenia que] -> havia de\n"
                                         "-:1:15: Paraula no reconeguda [pendre] -> prendre\n")},
      // del que after a noun of a person of the dictionary's class
      {U8(u8"L'home del que et vaig parlar viu aquí.\n"), U8(u8"-:1:8: Error de sintaxi [del que] -> del qual\n")},
      // li before a plural indirect object
      {U8(u8"Li vaig dir als nens que vinguessin.\n"), U8(u8"-:1:1: Error de sintaxi [Li] -> Els\n")},
      {U8(u8"Li agrada a les nenes.\n"), U8(u8"-:1:1: Error de sintaxi [Li] -> Els\n")},
      {"Li he dit a ells que vinguin. Li agrada a elles.\n",
       "-:1:1: Error de sintaxi [Li] -> Els\n-:1:31: Error de sintaxi [Li] -> Els\n"},
      {"Li he dit a ell que vingui. Li agrada a ella.\n", ""},
      // the direct object between the verb and the indirect one
      {U8(u8"Li he comprat un regal als nens. Li vaig donar la mà a les nenes.\n"),
       "-:1:1: Error de sintaxi [Li] -> Els\n-:1:34: Error de sintaxi [Li] -> Els\n"},
      {"Li vaig donar el llibre a la Maria i un regal al nen.\n", ""},
      {U8(u8"Li van donar un premi als Jocs Olímpics.\n"), ""},
      {U8(u8"Li fa mal als peus.\n"), ""},
      // and after one put first, opening the clause
      {U8(u8"Als alumnes li vaig explicar la lliçó.\n"), U8(u8"-:1:13: Error de sintaxi [li] -> els\n")},
      {U8(u8"A les nenes li va dir que sí. A la Maria li agrada el teatre.\n"),
       U8(u8"-:1:13: Error de sintaxi [li] -> els\n")},
      // past an adverb or two after it
      {U8(u8"Als nens no li agrada. Als meus pares sempre li regalo llibres.\n"),
       U8(u8"-:1:13: Error de sintaxi [li] -> els\n-:1:46: Error de sintaxi [li] -> els\n")},
      // hi for the pronoun of such an object before a verb of liking
      {"A la Maria hi agrada el cinema. Als nens hi encanta jugar. Al meu pare hi interessa.\n",
       "-:1:12: Error de sintaxi [hi] -> li\n-:1:42: Error de sintaxi [hi] -> els\n"
       "-:1:72: Error de sintaxi [hi] -> li\n"},
      // hi of a place
      {U8(u8"A la platja hi agrada anar a la gent. A Barcelona hi agrada viure. M'hi agrada anar.\n"), ""},
      // hi for the partitive en after a topic of an indefinite quantity, the
      // verb's object being the pronoun; hi of haver stays beside it
      {"De pa, no hi queda. De pomes, ja no hi queden. De diners, no hi ha. De cadires, hi ha poques.\n",
       "-:1:11: Error de sintaxi [hi] -> en\n-:1:37: Error de sintaxi [hi] -> en\n"
       "-:1:62: Error de sintaxi [hi] -> n'hi\n-:1:81: Error de sintaxi [hi] -> n'hi\n"},
      {"DE PA, NO HI QUEDA.\n", "-:1:11: Error de sintaxi [HI] -> EN\n"},
      // el before its verb after a masculine plural one: els, direct or
      // indirect; before a noun it is the article
      {"Als nens el va fer riure.\n", "-:1:10: Error de sintaxi [el] -> els\n"},
      {"Als nens el pare els renya.\n", ""},
      {"Als nens els va fer riure.\n", ""},
      // a diminutive is a word of its own
      {U8(u8"Vam fer un esmorzaret i una caseta de fusta.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, SpanishTurnsWordForWord) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Per suposat, vindré.\n"), "-:1:1: Error de sintaxi [Per suposat] -> Per descomptat\n"},
      {"A la millor plou.\n", U8(u8"-:1:1: Locució incorrecta [A la millor] -> Potser\n")},
      {U8(u8"Per descomptat, vindré.\n"), ""},
      // varios, varias before a noun
      {"L'he vist varies vegades.\n", "-:1:11: Error de sintaxi [varies] -> diverses\n"},
      {"Hi ha varis problemes.\n", "-:1:7: Error de sintaxi [varis] -> diversos\n"},
      {"Colors varis.\n", ""},
      {U8(u8"Hi ha diverses opcions.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheSpanishLaAndLesOfTheIndirectObjectAreLiAndEls) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Les he dit que vinguin.\n", "-:1:1: Error de sintaxi [Les] -> Els\n"},
      {U8(u8"La vaig demanar que vingués.\n"), "-:1:1: Error de sintaxi [La] -> Li\n"},
      {"No les diuen que vinguin.\n", "-:1:4: Error de sintaxi [les] -> els\n"},
      // a present that is a noun of the other gender too (el dic, the dike)
      {"Les dic que vinguin.\n", "-:1:1: Error de sintaxi [Les] -> Els\n"},
      {"Ahir la dic que vingui.\n", "-:1:6: Error de sintaxi [la] -> li\n"},
      // the one told named again after the verb, by a and a name
      {U8(u8"Ahir la dic a la Maria que vingui.\n"), "-:1:6: Error de sintaxi [la] -> li\n"},
      {U8(u8"La vaig dir a en Joan que no.\n"), "-:1:1: Error de sintaxi [La] -> Li\n"},
      {U8(u8"La vaig dir a la Maria. La pregunta a la Maria que fa.\n"), ""},
      // trucar and telefonar, which take no que; the noun after the article
      {"La vaig trucar ahir. Les truco cada dia. La trucada va ser llarga.\n",
       "-:1:1: Error de sintaxi [La] -> Li\n-:1:22: Error de sintaxi [Les] -> Els\n"},
      // fer before a bare noun of what one feels or heeds (fer cas, fer por), of either pronoun
      {U8(u8"No la fa cas. El fa por sortir sol. Les fa pena que marxis. La fa molt bé.\n"),
       U8(u8"-:1:4: Error de sintaxi [la] -> li\n-:1:15: Error de sintaxi [El] -> Li\n"
          u8"-:1:37: Error de sintaxi [Les] -> Els\n")},
      // the verbs of liking and minding, which take no que either
      {U8(u8"Als nens les agrada jugar. A la Maria la interessa molt.\n"), "-:1:10: Error de sintaxi [les] -> els\n"},
      // interessar of either object, importar of goods brought in
      {U8(u8"Aquest tema la interessa. L'empresa les importa de la Xina. La fruita, la importen del Marroc.\n"), ""},
      // el for the one called, not before the noun truc
      {"El vaig trucar ahir. El truco cada dia. El truc va funcionar.\n",
       "-:1:1: Error de sintaxi [El] -> Li\n-:1:22: Error de sintaxi [El] -> Li\n"},
      // the direct object, the article before a noun
      {"Les he vistes.\n", ""},
      {U8(u8"La pregunta que em fas és difícil.\n"), ""},
      {"Les respostes que donen i la resposta que dona.\n", ""},
      {"Els he dit que vinguin.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AParticipleAfterLesAndHaverAgreesWithIt) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Les he vist. No les he trobat.\n", U8(u8"-:1:1: Error de concordança [Les he vist] -> Les he vistes\n"
                                          u8"-:1:17: Error de concordança [les he trobat] -> les he trobades\n")},
      // after an adverb, and of an irregular participle
      {"Les cartes les havia llegit abans. Les portes les he obert.\n",
       U8(u8"-:1:12: Error de concordança [les havia llegit] -> les havia llegides\n"
          u8"-:1:47: Error de concordança [les he obert] -> les he obertes\n")},
      // already agreeing; els, which has no feminine
      {"Les he vistes. Els he vist.\n", ""},
      // an infinitive or an object after it
      {"Les he fet venir. Les he comprat per a tu. Les he hagut de fer.\n", ""},
      // a verb of an indirect object, whose les may be the Spanish one: no
      // agreement, and of trucar and agradar the dative els
      {U8(u8"Les he trucat. Les ha agradat. Les ha passat. Les he donat.\n"),
       "-:1:1: Error de sintaxi [Les] -> Els\n-:1:16: Error de sintaxi [Les] -> Els\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, SpanishTurnsInCatalanWordsTakeTheCatalanPhrase) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Això no té res que veure.\n"), U8(u8"-:1:12: Locució incorrecta [res que veure] -> res a veure\n")},
      {"No em dona la gana.\n", U8(u8"-:1:7: Locució incorrecta [dona la gana] -> ve de gust\n")},
      // the pronoun elided before és
      {"Em dona igual.\n", U8(u8"-:1:1: Locució incorrecta [Em dona igual] -> M'és igual\n")},
      {U8(u8"Li dóna igual.\n"), U8(u8"-:1:1: Locució incorrecta [Li dóna igual] -> Li és igual\n")},
      {"Hay que esperar.\n", U8(u8"-:1:1: Locució incorrecta [Hay que] -> Cal\n")},
      {"Menys mal que has vingut.\n", U8(u8"-:1:1: Locució incorrecta [Menys mal que] -> Sort que\n")},
      {"Sort que has vingut. Em fa mal que no vinguis.\n", ""},
      {U8(u8"Això no té res a veure.\n"), ""},
      {U8(u8"M'és igual.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AStemSpeltAsItsInfinitiveIsOfferedItsSpellingBeforeTheVowel) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Volia que menjés.\n"), U8(u8"-:1:11: Paraula no reconeguda [menjés] -> mengés\n")},
      {U8(u8"Volia que ho començés.\n"), U8(u8"-:1:14: Paraula no reconeguda [començés] -> comencés\n")},
      {U8(u8"No vull que ho tocés.\n"), U8(u8"-:1:16: Paraula no reconeguda [tocés] -> toqués\n")},
      {"Vull que ho pagi.\n", "-:1:13: Paraula no reconeguda [pagi] -> pagui\n"},
      {U8(u8"Volia que el castigés.\n"), U8(u8"-:1:14: Paraula no reconeguda [castigés] -> castigués\n")},
      {U8(u8"Volia que ho adequés.\n"), U8(u8"-:1:14: Paraula no reconeguda [adequés] -> adeqüés\n")},
      {U8(u8"Demà comenco.\n"), U8(u8"-:1:6: Paraula no reconeguda [comenco] -> començo\n")},
      {"Diumenje plou.\n", "-:1:1: Paraula no reconeguda [Diumenje] -> Diumenge\n"},
      // the tg of metge for the g of a stem
      {"Les proves corretgides.\n", "-:1:12: Paraula no reconeguda [corretgides] -> corregides\n"},
      {"Has de corretgir-ho.\n", "-:1:8: Paraula no reconeguda [corretgir-ho] -> corregir-ho\n"},
      // a Spanish form too, of a verb Catalan spells alike but renders by
      // another (pujar, to bid: licitar): the Catalan verb's spelling
      {"Els preus pujen.\n", "-:1:11: Paraula no reconeguda [pujen] -> pugen\n"},
      {"Tu pujes.\n", "-:1:4: Paraula no reconeguda [pujes] -> puges\n"},
      // one Catalan renders by the verb of its spelling stays a Castilianism
      {"Miramos la tele.\n", "-:1:1: Castellanisme [Miramos] -> Mirem\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ASpanishSpellingOrAJoinedLocutionIsOfferedTheCatalanWords) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // the accent mark on the wrong vowel, and a word whose mark only
      // changes or goes
      {U8(u8"El meu pàis i la fàmilia.\n"),
       U8(u8"-:1:8: Paraula no reconeguda [pàis] -> país\n-:1:18: Paraula no reconeguda [fàmilia] -> família\n")},
      {U8(u8"Ja tinc la rào, pàisos.\n"),
       U8(u8"-:1:12: Paraula no reconeguda [rào] -> raó\n-:1:17: Paraula no reconeguda [pàisos] -> països\n")},
      {U8(u8"Tinc molta féina, tambè.\n"),
       U8(u8"-:1:12: Paraula no reconeguda [féina] -> feina\n-:1:19: Paraula no reconeguda [tambè] -> també\n")},
      {U8(u8"El país, la família i la feina també.\n"), ""},
      // the geminate l and an accent mark both
      {U8(u8"Vaig veure una pelicula.\n"), U8(u8"-:1:16: Paraula no reconeguda [pelicula] -> pel·lícula\n")},
      // one s for ss and ss for one s, z for tz, l·l for one l
      {"Falten permissos.\n", "-:1:8: Paraula no reconeguda [permissos] -> permisos\n"},
      {U8(u8"No es pot compil·lar.\n"), U8(u8"-:1:11: Paraula no reconeguda [compil·lar] -> compilar\n")},
      {U8(u8"És molt interesant.\n"), "-:1:9: Paraula no reconeguda [interesant] -> interessant\n"},
      {"Volia que vinguesis.\n", "-:1:11: Paraula no reconeguda [vinguesis] -> vinguessis\n"},
      {U8(u8"L'organizació és bona.\n"), U8(u8"-:1:1: Paraula no reconeguda [L'organizació] -> L'organització\n")},
      // a locution joined, a Spanish word with a Catalan look
      {"Viu aprop de casa.\n", "-:1:5: Paraula incorrecta [aprop] -> a prop\n"},
      {"Estic dacord.\n", "-:1:7: Paraula incorrecta [dacord] -> d'acord\n"},
      {U8(u8"Apartir de demà.\n"), "-:1:1: Paraula incorrecta [Apartir] -> A partir\n"},
      {U8(u8"El cotxe està averiat.\n"), U8(u8"-:1:15: Paraula incorrecta [averiat] -> avariat\n")},
      {U8(u8"Els demés van arribar més tard.\n"), U8(u8"-:1:5: Paraula incorrecta [demés] -> altres\n")},
      {"No m'he enterat de res.\n", "-:1:9: Paraula incorrecta [enterat] -> assabentat\n"},
      {U8(u8"Ojalà plogui demà.\n"), U8(u8"-:1:1: Paraula incorrecta [Ojalà] -> Tant de bo\n")},
      {"Tan de bo vinguis.\n", U8(u8"-:1:1: Locució incorrecta [Tan de bo] -> Tant de bo\n")},
      // haver's han written without its h
      {"Els alumnes an fet una sortida.\n", "-:1:13: Paraula incorrecta [an] -> han\n"},
      // the numbers of the teens as spoken
      {"Tinc desset anys i ell devuit.\n",
       "-:1:6: Paraula incorrecta [desset] -> disset\n-:1:24: Paraula incorrecta [devuit] -> divuit\n"},
      {"En fa denou.\n", "-:1:7: Paraula incorrecta [denou] -> dinou\n"},
      {"Osigui que no vens.\n", "-:1:1: Paraula incorrecta [Osigui] -> O sigui\n"},
      {"Vine, siusplau.\n", "-:1:7: Paraula incorrecta [siusplau] -> si us plau\n"},
      {"Porfavor, contesta aviat.\n", "-:1:1: Paraula incorrecta [Porfavor] -> Per favor\n"},
      {"Enserio que no vens?\n", U8(u8"-:1:1: Paraula incorrecta [Enserio] -> De debò\n")},
      {U8(u8"Aviam què passa.\n"), "-:1:1: Paraula incorrecta [Aviam] -> A veure\n"},
      {"Alomillor plou.\n", "-:1:1: Paraula incorrecta [Alomillor] -> Potser\n"},
      {"De repente va caure.\n", "-:1:4: Paraula incorrecta [repente] -> sobte\n"},
      {U8(u8"Aquest assumpto és delicat.\n"), "-:1:8: Paraula incorrecta [assumpto] -> assumpte\n"},
      {"Ha sigut un aconteixement.\n", "-:1:13: Paraula incorrecta [aconteixement] -> esdeveniment\n"},
      {U8(u8"Quizàs vindrà.\n"), U8(u8"-:1:1: Paraula incorrecta [Quizàs] -> Potser\n")},
      // the spoken participle of saber
      {"No hem sapigut res d'ell.\n", "-:1:8: Paraula incorrecta [sapigut] -> sabut\n"},
      // a verb with its weak pronouns after it
      {"Vaig coneixer-la ahir.\n", U8(u8"-:1:6: Paraula no reconeguda [coneixer-la] -> conéixer-la | conèixer-la\n")},
      // and an infinitive in -er without its r, the pronouns put as they go after it
      {"Vull coneixe't.\n", U8(u8"-:1:6: Paraula no reconeguda [coneixe't] -> conéixer-te | conèixer-te\n")},
      {"Vaig coneixe-la ahir.\n", U8(u8"-:1:6: Paraula no reconeguda [coneixe-la] -> conéixer-la | conèixer-la\n")},
      {"Cal coneixe'ls.\n", U8(u8"-:1:5: Paraula no reconeguda [coneixe'ls] -> conéixer-los | conèixer-los\n")},
      {"Vull coneixe'ns.\n", U8(u8"-:1:6: Paraula no reconeguda [coneixe'ns] -> conéixer-nos | conèixer-nos\n")},
      {U8(u8"Ademés, és tard.\n"), U8(u8"-:1:1: Paraula incorrecta [Ademés] -> A més\n")},
      {U8(u8"La carta és a la bussó.\n"), U8(u8"-:1:18: Paraula incorrecta [bussó] -> bústia\n")},
      {U8(u8"Quin tamany té?\n"), "-:1:6: Paraula incorrecta [tamany] -> mida\n"},
      {U8(u8"Tamé vindrà.\n"), U8(u8"-:1:1: Paraula incorrecta [Tamé] -> També\n")},
      // the cu of Spanish for qu before a or o
      {"Pots venir cualsevol dia.\n", "-:1:12: Paraula no reconeguda [cualsevol] -> qualsevol\n"},
      {"Cuantes vegades?\n", "-:1:1: Paraula no reconeguda [Cuantes] -> Quantes\n"},
      // the r that speech drops from prendre and its compounds
      {U8(u8"Vull pendre un cafè.\n"), "-:1:6: Paraula no reconeguda [pendre] -> prendre\n"},
      {U8(u8"Vull apendre català.\n"), "-:1:6: Paraula no reconeguda [apendre] -> aprendre\n"},
      {U8(u8"No ho compendrà.\n"), U8(u8"-:1:7: Paraula no reconeguda [compendrà] -> comprendrà\n")},
      // a letter left out, where putting one back makes one word alone,
      // also after an elided particle and at the end
      {"Tinc hora el dimars.\n", "-:1:14: Paraula no reconeguda [dimars] -> dimarts\n"},
      {"Els dimecrs.\n", "-:1:5: Paraula no reconeguda [dimecrs] -> dimecres\n"},
      {"El preu d'orinador.\n", "-:1:9: Paraula no reconeguda [d'orinador] -> d'ordinador\n"},
      {"He comprat un ordinadr nou.\n", "-:1:15: Paraula no reconeguda [ordinadr] -> ordinador\n"},
      // the gu of dir's subjunctive put in another verb's, present or
      // imperfect, with capitals too
      {"Vull que em donguin una rentadora.\n", "-:1:13: Paraula no reconeguda [donguin] -> donin\n"},
      {U8(u8"Si em dongués un pis. Donguem les gràcies.\n"),
       U8(u8"-:1:7: Paraula no reconeguda [dongués] -> donés\n-:1:23: Paraula no reconeguda [Donguem] -> Donem\n")},
      // two letters left out: no proposal
      {"Un gos simpatc.\n", "-:1:8: Paraula no reconeguda [simpatc]\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ASpanishVerbWithCatalanEndingsIsTheCatalanVerbInTheWritersPerson) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // a participle, a present, with its pronoun elided or apart
      {"M'he olvidat les claus.\n", "-:1:6: Castellanisme [olvidat] -> oblidat\n"},
      {"Ens hem olvidat de tu.\n", "-:1:9: Castellanisme [olvidat] -> oblidat\n"},
      {"No t'olvidis de mi.\n", "-:1:4: Castellanisme [t'olvidis] -> t'oblidis\n"},
      {"Ens enterem de tot.\n", "-:1:5: Castellanisme [enterem] -> assabentem\n"},
      // the present of the writer's person, not the Spanish subjunctive
      {"Quan t'olvides de mi.\n", "-:1:6: Castellanisme [t'olvides] -> t'oblides\n"},
      // a Catalan verb that the speller tells from its spelling is a slip
      // of spelling (necessitar, not the Spanish subjunctive necessitis)
      {"Si necesites ajuda, avisa'm.\n", "-:1:4: Paraula no reconeguda [necesites] -> necessites\n"},
      // a form that is a Catalan adjective (enter, entera) after a weak
      // pronoun, before which it stands for no adjective
      {"Sempre s'entera tard.\n", "-:1:8: Castellanisme [s'entera] -> s'assabenta\n"},
      {"Tu t'enteres de tot.\n", "-:1:4: Castellanisme [t'enteres] -> t'assabentes\n"},
      // the elided ns of a command of tu split after its n: the command
      // first; a verb with no Catalan command so spelt keeps the one
      {"Portan's el diari.\n", "-:1:1: Castellanisme [Portan's] -> Porta'ns | Porten-se\n"},
      {"Ara compran's pa.\n", "-:1:5: Castellanisme [compran's] -> compra'ns | compren-se\n"},
      {"Olvidan's.\n", "-:1:1: Castellanisme [Olvidan's] -> Obliden-se\n"},
      // the adjective where it is one; es apart is mostly the verb és
      {U8(u8"Vaig llegir la novel·la entera.\n"), ""},
      {"Em pots enviar la llista entera?\n", ""},
      {"La casa es entera.\n", U8(u8"-:1:9: Error de sintaxi [es] -> és\n")},
      // the participle of the Catalan -ir verbs on a Spanish -er verb; its
      // other persons are left to the speller
      {"He recogit els papers.\n", "-:1:4: Castellanisme [recogit] -> recollit\n"},
      {"M'he metit a la dutxa.\n", "-:1:6: Castellanisme [metit] -> ficat\n"},
      // sentat opening a sentence as a command is the imperative; the
      // participle elsewhere, and before anything but a place and the end
      {U8(u8"Sentat aquí.\n"), "-:1:1: Castellanisme [Sentat] -> Seu | Asseu-te\n"},
      {"Sentat!\n", "-:1:1: Castellanisme [Sentat] -> Seu | Asseu-te\n"},
      {U8(u8"Estava sentat aquí.\n"), "-:1:8: Castellanisme [sentat] -> assegut\n"},
      {"Sentat a la taula, llegia.\n", "-:1:1: Castellanisme [Sentat] -> Assegut\n"},
      {U8(u8"Sentat aquí, el nen esperava.\n"), "-:1:1: Castellanisme [Sentat] -> Assegut\n"},
      // a form with the elided t of tu that is no imperative of tu (senta,
      // of sentir) is the Spanish sentar's; the Catalan imperatives and
      // infinitives keep their t
      {U8(u8"Senta't aquí.\n"), "-:1:1: Castellanisme [Senta't] -> Asseu-te\n"},
      // so is one that opens a sentence within the line
      {U8(u8"Vine. Senta't aquí.\n"), "-:1:7: Castellanisme [Senta't] -> Asseu-te\n"},
      {U8(u8"Vine! Senta't aquí.\n"), "-:1:7: Castellanisme [Senta't] -> Asseu-te\n"},
      {U8(u8"Queda't aquí, renta't les mans i fixa't bé.\n"), ""},
      {U8(u8"Vull veure't demà. Deixa't estar.\n"), ""},
      {"Llegeix un comic.\n", U8(u8"-:1:12: Paraula no reconeguda [comic] -> còmic\n")},
      {"No ho creis.\n", U8(u8"-:1:7: Paraula no reconeguda [creis] -> creïs\n")},
      // a Spanish verb that Catalan spells alike keeps its Catalan forms
      {"Els preus pugen.\n", ""},
      // a name or an English word in capitals is no verb form
      {"Dmitry V. Levin\n", "-:1:11: Paraula no reconeguda [Levin]\n"},
  };
  ExpectFindings(kCases);
}

// The Catalan verb is proposed in the form of the variety checked: the
// Balearic series of a person (olvidam, olvidau) is kept in Balearic and
// turned into the person's own form anywhere else; the Valencian first
// person (olvide) is Valencian alone.
TEST(LearnerErrorsTest, ASpanishVerbWithCatalanEndingsTakesTheFormOfTheVariety) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCentral[] = {
      {"Nosaltres olvidam les claus.\n", "-:1:11: Castellanisme [olvidam] -> oblidem\n"},
      {"Vosaltres olvidau les claus.\n", "-:1:11: Castellanisme [olvidau] -> oblideu\n"},
      {"Nosaltres olvidem les claus.\n", "-:1:11: Castellanisme [olvidem] -> oblidem\n"},
  };
  ExpectFindings(kCentral);
  ExpectFindings(kCentral, {"--variety", "valencian"});
  const Case kBalearic[] = {
      {"Nosaltres olvidam les claus.\n", "-:1:11: Castellanisme [olvidam] -> oblidam\n"},
      {"Vosaltres olvidau les claus.\n", "-:1:11: Castellanisme [olvidau] -> oblidau\n"},
      {"Nosaltres olvidem les claus.\n", "-:1:11: Castellanisme [olvidem] -> oblidem\n"},
      {"Jo olvide les claus.\n", "-:1:4: Castellanisme [olvide] -> oblido\n"},
  };
  ExpectFindings(kBalearic, {"--variety", "balearic"});
  const Case kFirstPerson[] = {{"Jo olvide les claus.\n", "-:1:4: Castellanisme [olvide] -> oblido\n"}};
  ExpectFindings(kFirstPerson);
  const Case kValencianFirstPerson[] = {{"Jo olvide les claus.\n", "-:1:4: Castellanisme [olvide] -> oblide\n"}};
  ExpectFindings(kValencianFirstPerson, {"--variety", "valencian"});
}

TEST(LearnerErrorsTest, AListedVerbAfterAnElidedPronounTakesItsFullFormBeforeAConsonant) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCentral[] = {
      {"M'alquilen un cotxe.\n", "-:1:1: Paraula incorrecta [M'alquilen] -> Em lloguen\n"},
      {"L'alquilo.\n", "-:1:1: Paraula incorrecta [L'alquilo] -> El llogo | La llogo\n"},
  };
  ExpectFindings(kCentral);
  const Case kValencian[] = {
      {"M'alquilen un cotxe.\n", "-:1:1: Paraula incorrecta [M'alquilen] -> Me lloguen\n"},
  };
  ExpectFindings(kValencian, {"--variety", "valencian"});
}

TEST(LearnerErrorsTest, DormirWithAReflexivePronounOfItsPersonIsAdormir) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // the pronoun before the auxiliary, elided onto it, attached after
      {U8(u8"Ahir em vaig dormir al sofà.\n"), "-:1:14: Error de sintaxi [dormir] -> adormir\n"},
      {"El nen s'ha dormit de seguida.\n", "-:1:13: Error de sintaxi [dormit] -> adormit\n"},
      {"Us heu dormit?\n", "-:1:8: Error de sintaxi [dormit] -> adormit\n"},
      {"No puc dormir-me.\n", "-:1:8: Error de sintaxi [dormir-me] -> adormir-me\n"},
      // right before the form: both, the pronoun in its shape before adormir
      {"Em dormo sempre al cinema.\n", "-:1:1: Error de sintaxi [Em dormo] -> M'adormo\n"},
      {"Es dorm en cinc minuts.\n", "-:1:1: Error de sintaxi [Es dorm] -> S'adorm\n"},
      // a pronoun of another person, dormir without one, impersonal es
      {U8(u8"Em fa dormir la música.\n"), ""},
      {"El metge em va deixar dormir.\n", ""},
      {"Em va dormir la cama.\n", ""},
      {"Ahir vaig dormir molt poc.\n", ""},
      {U8(u8"Aquí es dorm molt bé.\n"), ""},
      // so despedir with its reflexive is acomiadar; alone it gives off
      {U8(u8"Em vaig despedir dels amics. Es despedeix de la mare. Vull despedir-me de tu.\n"),
       U8(u8"-:1:9: Error de sintaxi [despedir] -> acomiadar\n-:1:30: Error de sintaxi [Es despedeix] -> S'acomiada\n"
          u8"-:1:60: Error de sintaxi [despedir-me] -> acomiadar-me\n")},
      {U8(u8"El forn despedeix una bona olor.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ACastilianismKeepsEveryPronounAttachedAfterItInTheirOrder) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // a hyphen and an apostrophe: both, in the order written
      {"No vull acercar-me'n.\n", "-:1:9: Castellanisme [acercar-me'n] -> acostar-me'n\n"},
      {"Olvida-te'n.\n", "-:1:1: Castellanisme [Olvida-te'n] -> Oblida-te'n\n"},
      // one group alone
      {"Acerca-t'hi.\n", "-:1:1: Castellanisme [Acerca-t'hi] -> Acosta-t'hi\n"},
      {"Olvida-te-la.\n", "-:1:1: Castellanisme [Olvida-te-la] -> Oblida-te-la\n"},
      {"Olvida'l.\n", "-:1:1: Castellanisme [Olvida'l] -> Oblida'l\n"},
      // in the form the Catalan verb's ending takes
      {"Vull sentar-me.\n", "-:1:6: Castellanisme [sentar-me] -> asseure'm | establir-me\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ASpanishNounWithACatalanEndingIsTheCatalanNoun) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Té una enfermetat greu.\n"), "-:1:8: Castellanisme [enfermetat] -> malaltia\n"},
      {"Les enfermetats greus.\n", "-:1:5: Castellanisme [enfermetats] -> malalties\n"},
      {"Hi ha molta humedat.\n", "-:1:13: Castellanisme [humedat] -> humitat\n"},
      {U8(u8"És la verdat.\n"), "-:1:7: Castellanisme [verdat] -> veritat\n"},
      {U8(u8"L'aprendizatge és lent.\n"), "-:1:1: Castellanisme [L'aprendizatge] -> L'aprenentatge\n"},
      {U8(u8"Error de decodificació.\n"), U8(u8"-:1:10: Castellanisme [decodificació] -> descodificació\n")},
      // the -io of a Spanish noun cut to -i, singular and plural
      {"En cambi, no.\n", "-:1:4: Castellanisme [cambi] -> canvi\n"},
      {U8(u8"Els cambis són importants.\n"), "-:1:5: Castellanisme [cambis] -> canvis\n"},
      {U8(u8"L'espaci és gran.\n"), "-:1:1: Castellanisme [L'espaci] -> L'espai\n"},
      {"Un estudi i uns negocis.\n", ""},
      // Catalan nouns in -i of science and learning that only our own
      // words hold, beside two the dictionary holds (sodi, potassi)
      {U8(u8"L'hili pulmonar i el volframi.\n"), ""},
      {U8(u8"Els estipendis i l'ossari de l'església; l'aquari i els terraris.\n"), ""},
      {U8(u8"El sodi, el potassi i el disprosi.\n"), ""},
      // Catalan nouns of these endings, and a word of the ending alone
      {U8(u8"La ciutat és gran.\n"), ""},
      {U8(u8"El reciclatge i la solució.\n"), ""},
      {U8(u8"El dat és correcte.\n"), U8(u8"-:1:4: Paraula no reconeguda [dat]\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ValeAloneIsDacordAndValeInAClauseIsVal) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Vale, ho farem.\n", "-:1:1: Castellanisme [Vale] -> D'acord\n"},
      {"No val la pena, vale?\n", "-:1:17: Castellanisme [vale] -> d'acord\n"},
      {"Vale\n", "-:1:1: Castellanisme [Vale] -> D'acord\n"},
      {U8(u8"Això no vale res.\n"), U8(u8"-:1:9: Castellanisme [vale] -> val\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, DesdeBeforeQueIsDesQueAndDesDeElsewhere) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // the des the word is put right to stands before the que written
      {"Desde que va marxar no l'he vist.\n", "-:1:1: Castellanisme [Desde] -> Des\n"},
      {"No el veig desde que va marxar.\n", "-:1:12: Castellanisme [desde] -> des\n"},
      {"Desde llavors no l'he vist.\n", "-:1:1: Castellanisme [Desde] -> Des de\n"},
      // before a word that elides de, the finding takes the word in and elides
      {"Desde ahir no et veig.\n", "-:1:1: Castellanisme [Desde ahir] -> Des d'ahir\n"},
      {U8(u8"Treballo aquí desde abril.\n"), "-:1:15: Castellanisme [desde abril] -> des d'abril\n"},
      {"Desde un any.\n", "-:1:1: Castellanisme [Desde un] -> Des d'un\n"},
      {"Vinc desde Andorra.\n", "-:1:6: Castellanisme [desde Andorra] -> des d'Andorra\n"},
      // hace and hacía of the time gone by are put right in the same finding
      {"Desde hace dos anys.\n", "-:1:1: Castellanisme [Desde hace] -> Des de fa\n"},
      {U8(u8"Ho sabia desde hacía temps.\n"), U8(u8"-:1:10: Castellanisme [desde hacía] -> des de feia\n")},
      // and luego, of course
      {U8(u8"Desde luego que sí. I desde luego.\n"),
       "-:1:1: Castellanisme [Desde luego] -> Per descomptat\n-:1:23: Castellanisme [desde luego] -> per descomptat\n"},
      // el contracts with de, the semivowel of hui keeps it whole
      {"Desde el principi.\n", "-:1:1: Castellanisme [Desde] -> Des de\n"},
      {"Desde hui no et veig.\n", "-:1:1: Castellanisme [Desde] -> Des de\n"},
      {"Des que va marxar no l'he vist.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AWordTheDictionaryHoldsButCatalanDoesNotWriteIsReported) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Mentres tu dormies, jo treballava.\n", "-:1:1: Paraula incorrecta [Mentres] -> Mentre\n"},
      {"Ho va dir mentres menjava.\n", "-:1:11: Paraula incorrecta [mentres] -> mentre\n"},
      {"Despuix dinarem.\n", U8(u8"-:1:1: Paraula incorrecta [Despuix] -> Després\n")},
      {U8(u8"I despuès dinarem.\n"), U8(u8"-:1:3: Paraula incorrecta [despuès] -> després\n")},
      {"No tinc ninguna pressa.\n", "-:1:9: Paraula incorrecta [ninguna] -> cap\n"},
      {"Va pujar al barco.\n", "-:1:13: Paraula incorrecta [barco] -> vaixell | barca\n"},
      // a form of a verb of the dictionary; after an elided article the word
      // offered takes its own (la vorera, no el vorera)
      {"Camina per la acera.\n", "-:1:15: Paraula incorrecta [acera] -> vorera\n"},
      {"Va caure a l'acera.\n", "-:1:12: Paraula incorrecta [l'acera] -> la vorera\n"},
      {"Vull alquilar un pis.\n", "-:1:6: Paraula incorrecta [alquilar] -> llogar\n"},
      {"Han alquilat una casa.\n", "-:1:5: Paraula incorrecta [alquilat] -> llogat\n"},
      // a misspelling the dictionary lacks
      {U8(u8"Tinc un montó de feina.\n"), U8(u8"-:1:9: Paraula incorrecta [montó] -> munt\n")},
      {"Mentre tu dormies, jo treballava.\n", ""},
      // a Spanish word the table lists is offered its words, not the first
      // translation's (cura)
      {"Cuidado! El terra moll.\n", "-:1:1: Castellanisme [Cuidado] -> Compte | Alerta | Cura\n"},
      {"Ho va fer amb molt cuidado.\n", "-:1:20: Castellanisme [cuidado] -> compte | alerta | cura\n"},
      // a Spanish word the dictionary lacks, offered its Catalan one
      {U8(u8"Hi haurà bocates i begudes.\n"), U8(u8"-:1:10: Paraula incorrecta [bocates] -> entrepans\n")},
      // seure's participle made ser's, before an adjective
      {U8(u8"Ha segut fàcil.\n"), "-:1:4: Paraula incorrecta [segut] -> estat | sigut\n"},
      // a spoken shortening the dictionary lacks, offered the written word,
      // not the nearest spelling of another one (voli, of volar)
      {"Porta un boli i dos bolis. El finde vaig currar amb els profes.\n",
       U8(u8"-:1:10: Paraula incorrecta [boli] -> bolígraf\n-:1:21: Paraula incorrecta [bolis] -> bolígrafs\n"
          u8"-:1:31: Paraula incorrecta [finde] -> cap de setmana\n-:1:42: Paraula incorrecta [currar] -> treballar\n"
          u8"-:1:57: Paraula incorrecta [profes] -> professors | professores | mestres\n")},
  };
  ExpectFindings(kCases);
  // a form the Valencian norm writes is a word of a Valencian text, also
  // where the dictionary lacks it
  // where, and segut after haver before an adjective or a noun is ser's
  // participle, not seure's
  const Case kValencian[] = {
      {"No vullc anar-hi.\n", ""},
      {U8(u8"Ha segut molt difícil. Havia segut president.\n"),
       "-:1:4: Paraula incorrecta [segut] -> sigut | estat\n-:1:30: Paraula incorrecta [segut] -> sigut | estat\n"},
      {U8(u8"Ha segut ací una estona. Hem segut a la cadira. Ha segut molt de temps.\n"), ""},
  };
  ExpectFindings(kValencian, {"--variety", "valencian"});
}

TEST(LearnerErrorsTest, IgualOpeningAClauseBeforeItsVerbIsPotser) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Igual vinc demà.\n"), "-:1:1: Error de sintaxi [Igual] -> Potser\n"},
      {"Igual no ho sap.\n", "-:1:1: Error de sintaxi [Igual] -> Potser\n"},  // a negation and a pronoun between
      {"Diu que igual plou.\n", "-:1:9: Error de sintaxi [igual] -> potser\n"},
      // the adjective and the adverb of sameness
      {U8(u8"És igual.\n"), ""},
      {"Igual que tu.\n", ""},
      {"Igual de bo.\n", ""},
      {U8(u8"Igual, no ho sé.\n"), ""},
      {"Ho fa igual que ell.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, DegutAQueOpensAClauseOfCause) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"No va venir degut a que plovia.\n", U8(u8"-:1:13: Locució incorrecta [degut a que] -> perquè\n")},
      {U8(u8"Ha fallat degut a què no hi havia xarxa.\n"), U8(u8"-:1:11: Locució incorrecta [degut a què] -> perquè\n")},
      {"No va venir degut a la pluja.\n", U8(u8"-:1:13: Locució incorrecta [degut a] -> a causa de\n")},
  };
  ExpectFindings(kCases);
}

// ha written for the preposition a it sounds like: after a verb, or before
// a noun a takes bare (a casa, a vegades, a punt); a haver with no verb
// before it wants its hi.
TEST(LearnerErrorsTest, HaAfterAVerbOrBeforeCasaIsThePrepositionA) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Vaig anar ha casa de la Maria.\n", "-:1:11: Error de sintaxi [ha] -> a\n"},
      {"Vam anar ha la platja.\n", "-:1:10: Error de sintaxi [ha] -> a\n"},
      {"Ha casa meva som quatre.\n", "-:1:1: Error de sintaxi [Ha] -> A\n"},
      {"Ha vegades penso que no m'escoltes.\n", "-:1:1: Error de sintaxi [Ha] -> A\n"},
      {"Estic ha punt de sortir.\n", "-:1:7: Error de sintaxi [ha] -> a\n"},
      // before an hour with its article
      {"Ha les vuit ens veiem. Vindran ha la una. Ha les dues.\n",
       "-:1:1: Error de sintaxi [Ha] -> A\n-:1:32: Error de sintaxi [ha] -> a\n"
       "-:1:43: Error de sintaxi [Ha] -> A\n"},
      {"Ha les nou preguntes.\n", "-:1:1: Error de sintaxi [Ha] -> Hi ha\n"},
      {"Ha molta gent.\n", "-:1:1: Error de sintaxi [Ha] -> Hi ha\n"},
      {U8(u8"Aquí ha molta gent.\n"), "-:1:6: Error de sintaxi [ha] -> hi ha\n"},
      // opening a question before an interrogative
      {U8(u8"Ha quina hora és la reunió? Ha on vas?\n"),
       "-:1:1: Error de sintaxi [Ha] -> A\n-:1:29: Error de sintaxi [Ha] -> A\n"},
      {"No hi ha casa.\n", ""},
      // after the existential haver of its clause, before an article; after
      // a conjunction it is a haver of its own
      {U8(u8"No hi havia ningú ha la sala. Hi ha un gos ha la porta.\n"),
       "-:1:19: Error de sintaxi [ha] -> a\n-:1:44: Error de sintaxi [ha] -> a\n"},
      {"Hi havia pa i ha vi.\n", "-:1:15: Error de sintaxi [ha] -> hi ha\n"},
      // after a noun of a person opening the clause, its subject: tenir
      {"El pare ha molts problemes.\n", U8(u8"-:1:9: Error de sintaxi [ha] -> té\n")},
      {"La meva germana havia molta feina.\n", "-:1:17: Error de sintaxi [havia] -> tenia\n"},
      {"Hi ha qui ha la sort de no treballar. Qui ha la clau?\n",
       U8(u8"-:1:11: Error de sintaxi [ha] -> té\n-:1:43: Error de sintaxi [ha] -> té\n")},
      {"Al pati ha molta gent. El dia ha molta feina.\n",
       "-:1:9: Error de sintaxi [ha] -> hi ha\n-:1:31: Error de sintaxi [ha] -> hi ha\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheNextWeekOrMonthIsTheOneQueVe) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"La setmana que bé anirem al cine.\n"), U8(u8"-:1:4: Locució incorrecta [setmana que bé] -> setmana que ve\n")},
      {U8(u8"Ho farem el mes que bé.\n"), U8(u8"-:1:10: Locució incorrecta [el mes que bé] -> el mes que ve\n")},
      {"Dilluns que be plegarem.\n", U8(u8"-:1:1: Locució incorrecta [Dilluns que be] -> Dilluns que ve\n")},
      // the noun that elides its article, with it
      {U8(u8"L'any que bé anirem a Roma.\n"), U8(u8"-:1:1: Locució incorrecta [L'any que bé] -> L'any que ve\n")},
      {"Vindran l'estiu que be.\n", U8(u8"-:1:9: Locució incorrecta [l'estiu que be] -> l'estiu que ve\n")},
      {U8(u8"La setmana que ve anirem al cine.\n"), ""},
      // més without its accent before que bé, more than fine, is no month
      {U8(u8"Està mes que bé.\n"), U8(u8"-:1:6: Error de sintaxi [mes] -> més\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TwoThingsThatGrowTogetherAreComparedWithComMes) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Quan més estudies, més aprens.\n"), "-:1:1: Error de sintaxi [Quan] -> Com\n"},
      {U8(u8"Contra més hi penso, menys ho entenc.\n"), "-:1:1: Error de sintaxi [Contra] -> Com\n"},
      {U8(u8"Ho sé, i quant més ho penso, pitjor.\n"), "-:1:10: Error de sintaxi [quant] -> com\n"},
      // the Spanish cuanto antes mejor
      {"Quant abans millor.\n", U8(u8"-:1:1: Error de sintaxi [Quant abans] -> Com més aviat\n")},
      {"Truca'm, quan abans, millor.\n", U8(u8"-:1:10: Error de sintaxi [quan abans] -> com més aviat\n")},
      {"Vine quan abans puguis. Quan abans arribis, millor.\n", ""},
      // a clause of time, the preposition after its verb, the right form
      {U8(u8"Quan més el necessitava, va marxar.\n"), ""},
      {U8(u8"Lluitem contra més enemics, més forts que nosaltres.\n"), ""},
      {U8(u8"Com més estudies, més aprens.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, PortarATimeAndAGerundIsTheSpanishLlevar) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Porto tres anys estudiant català.\n"),
       "-:1:1: Error de sintaxi [Porto tres anys estudiant] -> Fa tres anys que estudio\n"},
      {U8(u8"Portàvem dues hores esperant.\n"),
       U8(u8"-:1:1: Error de sintaxi [Portàvem dues hores esperant] -> Feia dues hores que esperàvem\n")},
      // one unit of time
      {"Porta un mes treballant a l'empresa.\n",
       "-:1:1: Error de sintaxi [Porta un mes treballant] -> Fa un mes que treballa\n"},
      {"Porto una hora esperant.\n", "-:1:1: Error de sintaxi [Porto una hora esperant] -> Fa una hora que espero\n"},
      // sense and an infinitive: the time it has not been done
      {"Porto tres dies sense dormir. Portava dues hores sense menjar.\n",
       "-:1:1: Error de sintaxi [Porto tres dies sense dormir] -> Fa tres dies que no dormo\n"
       "-:1:31: Error de sintaxi [Portava dues hores sense menjar] -> Feia dues hores que no menjava\n"},
      // carrying, the compound tenses, a pronoun of the gerund's verb
      {"Porto tres llibres a la bossa.\n", ""},
      {"He portat tres anys estudiant.\n", ""},
      {"Ho porto tres dies pensant.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, PassatGoesAfterTheDayAndAViewpointIsTakenFromSomewhere) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"El passat dilluns vaig anar a Vic.\n",
       U8(u8"-:1:1: Locució incorrecta [El passat dilluns] -> Dilluns passat\n")},
      {"Ho vam fer el passat any.\n", U8(u8"-:1:12: Locució incorrecta [el passat any] -> l'any passat\n")},
      {"La passada setmana va ploure.\n",
       U8(u8"-:1:1: Locució incorrecta [La passada setmana] -> La setmana passada\n")},
      {"Sota el meu punt de vista, no cal.\n",
       U8(u8"-:1:1: Locució incorrecta [Sota el meu punt de vista] -> Des del meu punt de vista\n")},
      {"L'accident del passat diumenge va ser greu.\n",
       U8(u8"-:1:12: Locució incorrecta [del passat diumenge] -> de diumenge passat\n")},
      {"Davall el meu punt de vista, no cal.\n",  // the Valencian sota
       U8(u8"-:1:1: Locució incorrecta [Davall el meu punt de vista] -> Des del meu punt de vista\n")},
      {"Dilluns passat vaig anar a Vic. Des del meu punt de vista, no cal.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheMovementOfCarsIsTransitNotTrafic) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Hi ha hagut un accident de tràfic.\n"),
       U8(u8"-:1:16: Locució incorrecta [accident de tràfic] -> accident de trànsit\n")},
      {U8(u8"Respecteu els senyals de tràfic.\n"),
       U8(u8"-:1:15: Locució incorrecta [senyals de tràfic] -> senyals de trànsit\n")},
      // measured as the cars on the roads, or moving as they move
      {U8(u8"Hi ha molt tràfic a la ciutat.\n"), U8(u8"-:1:12: Error de sintaxi [tràfic] -> trànsit\n")},
      {U8(u8"Avui hi ha un tràfic dens.\n"), U8(u8"-:1:15: Error de sintaxi [tràfic] -> trànsit\n")},
      {U8(u8"Hi havia massa de tràfic.\n"), U8(u8"-:1:19: Error de sintaxi [tràfic] -> trànsit\n")},
      // or so in its predicate
      {U8(u8"El tràfic és dens a la ciutat.\n"), U8(u8"-:1:4: Error de sintaxi [tràfic] -> trànsit\n")},
      {U8(u8"El tràfic està força lent.\n"), U8(u8"-:1:4: Error de sintaxi [tràfic] -> trànsit\n")},
      {U8(u8"El tràfic és il·legal. El tràfic de drogues és intens.\n"), ""},
      // trade, and the data of a network
      {U8(u8"La policia persegueix el tràfic de drogues.\n"), ""},
      {U8(u8"El tràfic de la xarxa ha crescut.\n"), ""},
      {U8(u8"Hi ha molt tràfic d'armes.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, SobreTotIsSobretotUnlessTotOpensANounPhrase) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Sobre tot, vine.\n", U8(u8"-:1:1: Locució incorrecta [Sobre tot] -> Sobretot\n")},
      {U8(u8"Afecta sobre tot les famílies.\n"), U8(u8"-:1:8: Locució incorrecta [sobre tot] -> sobretot\n")},
      // the preposition before the quantifier of an article or a demonstrative
      {"Parlarem sobre tot el que vulguis.\n", ""},
      {U8(u8"Sobre tot això no en sé res.\n"), ""},
      {U8(u8"Opina sobre tot allò que llegeix.\n"), ""},
      // la and una take tota: tot before them is the adverb's
      {U8(u8"M'agrada sobre tot la pasta. Parla sobre tota la ciutat.\n"),
       U8(u8"-:1:10: Locució incorrecta [sobre tot] -> sobretot\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, QuanBeforeAWeakPronounOpensAClause) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // ens and us are also nouns of the dictionary
      {U8(u8"Ja t'ho explicaré quan ens vegem.\n"), ""},
      {U8(u8"Vindré quan us vagi bé.\n"), ""},
      // te, the pronoun written as before a vowel, before its verb
      {U8(u8"Quan te vegi, t'ho diré.\n"), U8(u8"-:1:6: Error de sintaxi [te vegi] -> et vegi\n")},
      {"Quan gent hi havia?\n", "-:1:1: Error de sintaxi [Quan] -> Quanta\n"},
      // a clause of a time to come takes the present subjunctive, not the
      // future: opening the sentence, or after a verb in the future
      {U8(u8"Quan arribarà el tren, et trucaré. Quan ens veurem, t'ho diré.\n"),
       U8(u8"-:1:6: Error de sintaxi [arribarà] -> arribi\n-:1:45: Error de sintaxi [veurem] -> vegem\n")},
      {U8(u8"Et trucaré quan arribarà. Quan t'arribarà el paquet, avisa'm.\n"),
       U8(u8"-:1:17: Error de sintaxi [arribarà] -> arribi\n-:1:32: Error de sintaxi [t'arribarà] -> t'arribi\n")},
      // and after an order, but for one of an indirect question
      {U8(u8"Vine quan podràs. Digues quan vindràs.\n"), U8(u8"-:1:11: Error de sintaxi [podràs] -> puguis\n")},
      // an order with its pronoun attached, whose form is also another
      // tense's or another word's (fes, the bean; truca, of the present)
      {U8(u8"Fes-ho quan podràs. Truca'm quan arribaràs.\n"),
       U8(u8"-:1:13: Error de sintaxi [podràs] -> puguis\n-:1:34: Error de sintaxi [arribaràs] -> arribis\n")},
      // seré, also the literary form of the adjective serè
      {U8(u8"Quan seré gran, seré metge.\n"), U8(u8"-:1:6: Error de sintaxi [seré] -> sigui\n")},
      // a question, direct or indirect, keeps its future
      {U8(u8"Quan arribarà el tren? I tu, quan vindràs? No sé quan arribarà. No sabré quan vindrà.\n"), ""},
      // and so does one put first before its verb of knowing or asking
      {U8(u8"Quan acabarà tot això, ningú ho sap. Quan tornarà, em pregunto.\n"), ""},
      // but a verb of knowing in the future, not denied, tells what will be
      // known at that time
      {U8(u8"Quan arribaràs a casa, ja ho sabràs. Quan acabarà, ningú ho sabrà.\n"),
       U8(u8"-:1:6: Error de sintaxi [arribaràs] -> arribis\n")},
      // opening a question before costar or pesar, quan asks how much
      {"Quan costa aquest llibre? Quan pesen les caixes?\n",
       "-:1:1: Error de sintaxi [Quan] -> Quant\n-:1:27: Error de sintaxi [Quan] -> Quant\n"},
      {"Quan costa molt, ho deixo. Saps quan costa? Quan et pesa?\n", ""},
      // and so it does before de and a noun of an amount; before other
      // complements with de it tells when
      {U8(u8"Quan de temps fa que vius aquí? Saps quan de gent hi havia?\n"),
       "-:1:1: Error de sintaxi [Quan] -> Quant\n-:1:38: Error de sintaxi [quan] -> quant\n"},
      {U8(u8"Quan de petit vivia a Reus, anava a l'escola a peu.\n"), ""},
      {"Quan de nit fa fred, tanco la finestra. Quan de temps en temps plou, surto.\n", ""},
      // quant after a verb of coming or calling, before the present
      // subjunctive, is quan; before a form of voler it asks how much
      {"Vine quant puguis. Truca'm quant arribis.\n",
       "-:1:6: Error de sintaxi [quant] -> quan\n-:1:28: Error de sintaxi [quant] -> quan\n"},
      {U8(u8"Vindré quant pugui.\n"), U8(u8"-:1:8: Error de sintaxi [quant] -> quan\n")},
      {U8(u8"No sé quant pugui costar. Menja quant vulguis. Quant vols? Quant vols pagar?\n"), ""},
      // opening a question before ser and a meeting or a class, it asks when
      {U8(u8"Quant serà la propera reunió? Quant és l'examen?\n"),
       U8(u8"-:1:1: Error de sintaxi [Quant] -> Quan\n-:1:31: Error de sintaxi [Quant] -> Quan\n")},
      {U8(u8"Quant és el sopar? Quant serà la factura? Quant és?\n"), ""},
      // opening a clause in the periphrastic past that a comma closes, after
      // a subject or of a verb of an event, it is quan; a question, an
      // exclamation or a verb of a quantity keeps it
      {U8(u8"Quant tothom va marxar, vaig dormir. Quant va arribar, plovia.\n"),
       U8(u8"-:1:1: Error de sintaxi [Quant] -> Quan\n-:1:38: Error de sintaxi [Quant] -> Quan\n")},
      {U8(u8"Em vaig alegrar, quant vaig tornar, de veure-la.\n"), U8(u8"-:1:18: Error de sintaxi [quant] -> quan\n")},
      {U8(u8"Quant va començar a ploure, vam marxar.\n"), U8(u8"-:1:1: Error de sintaxi [Quant] -> Quan\n")},
      // and before a present subjunctive alone, but for quant vulguis, quant puguis
      {U8(u8"Quant sapiguem l'hora, us ho direm. Quant arribis, truca'm.\n"),
       U8(u8"-:1:1: Error de sintaxi [Quant] -> Quan\n-:1:37: Error de sintaxi [Quant] -> Quan\n")},
      // the main clause after it with no comma
      {U8(u8"Quant arribi el paquet us avisaré.\n"), U8(u8"-:1:1: Error de sintaxi [Quant] -> Quan\n")},
      {U8(u8"Quant vulguis, t'ho dono. Quant puguis, ajuda'ns.\n"), ""},
      // those two before a verb of coming or calling tell when, with a comma
      // or not
      {U8(u8"Quant vulgui vindré. Quant puguis, vine.\n"),
       U8(u8"-:1:1: Error de sintaxi [Quant] -> Quan\n-:1:22: Error de sintaxi [Quant] -> Quan\n")},
      // the verb after the comma with its pronoun glued on
      {U8(u8"Quant puguis, truca'm. Quant puguis, avisa'ns.\n"),
       U8(u8"-:1:1: Error de sintaxi [Quant] -> Quan\n-:1:24: Error de sintaxi [Quant] -> Quan\n")},
      // inside the sentence after an adverb, a noun or an adjective of the
      // subject's, before a conjugated verb; not after a verb, a preposition
      // or ser and an adjective, nor before a verb of a quantity
      {U8(u8"Es posa nerviós quant parla en públic. No sé quant costa. M'agrada molt quant plou.\n"),
       U8(u8"-:1:17: Error de sintaxi [quant] -> quan\n-:1:73: Error de sintaxi [quant] -> quan\n")},
      {U8(u8"Tinc gana quant arribo a casa. Depèn de quant treballa. És increïble quant ha crescut.\n"),
       U8(u8"-:1:11: Error de sintaxi [quant] -> quan\n")},
      {U8(u8"T'ho diré demà quant arribi. Tot quant tinc és teu. Treballa tant quant pot. I tu, quant guanyes?\n"),
       U8(u8"-:1:16: Error de sintaxi [quant] -> quan\n")},
      {U8(u8"Quant va arribar a costar, no ho sé. Quant va costar, el cotxe? Quant va arribar! "
          u8"Quant va menjar, no ho sé. Quant costa? Quant a la feina, bé. Quant temps fa?\n"),
       ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, DeureDeBeforeSerTellsWhatIsLikely) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Deu de ser tard.\n", "-:1:1: Error de sintaxi [Deu de] -> Deu\n"},
      {"Deu d'estar cansat.\n", "-:1:1: Error de sintaxi [Deu d'estar] -> Deu estar\n"},
      // what is due is haver de
      {"Deu de fer els deures.\n", "-:1:1: Error de sintaxi [Deu] -> Ha\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, DonarseCompteIsAdonarseWhereThePronounIsTheVerbsOwn) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // en stays with the pronoun, elided onto the auxiliary or joined to it
      {"Me n'he donat compte tard.\n", "-:1:1: Error de sintaxi [Me n'he donat compte] -> Me n'he adonat\n"},
      {"Me'n dono compte.\n", "-:1:1: Error de sintaxi [Me'n dono compte] -> Me n'adono\n"},
      // the plural pronouns of the verb's own person
      {"Ens vam donar compte de l'error.\n", "-:1:1: Error de sintaxi [Ens vam donar compte] -> Ens vam adonar\n"},
      {"Em vaig donar compte de l'error.\n", "-:1:1: Error de sintaxi [Em vaig donar compte] -> Em vaig adonar\n"},
      {"EM VAIG DONAR COMPTE.\n", "-:1:1: Error de sintaxi [EM VAIG DONAR COMPTE] -> EM VAIG ADONAR\n"},
      // a pronoun of another person is the one given the account
      {U8(u8"El director em va donar compte de la reunió.\n"), ""},
      {"Ens va donar compte de tot.\n", ""},
      // on an infinitive, the verb before it tells whose the pronoun is
      {"No tinc temps per donar-te compte de tot.\n", ""},
      {"Vull donar-te compte de tot.\n", ""},
      {"Et vull donar compte de tot.\n", ""},
      {"No t'oblidis de donar-me compte de tot.\n", ""},
      {"Em vull donar compte de tot.\n", "-:1:1: Error de sintaxi [Em vull donar compte] -> Em vull adonar\n"},
      {U8(u8"Has de donar-te compte que és tard.\n"), "-:1:8: Error de sintaxi [donar-te compte] -> adonar-te\n"},
      {"Cal donar-se compte de tot.\n", "-:1:5: Error de sintaxi [donar-se compte] -> adonar-se\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, PronounsBothBeforeTheAuxiliaryAndOnTheInfinitiveMakeOneGroup) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Ho vaig dir-li ahir.\n", "-:1:1: Error de sintaxi [Ho vaig dir-li] -> Li ho vaig dir\n"},
      {"Li vaig dir-ho ahir.\n", "-:1:1: Error de sintaxi [Li vaig dir-ho] -> Li ho vaig dir\n"},
      // the group in its written shape: elided, contracted
      {"Em va dir-ho.\n", "-:1:1: Error de sintaxi [Em va dir-ho] -> M'ho va dir\n"},
      {"Li vaig donar-lo.\n", "-:1:1: Error de sintaxi [Li vaig donar-lo] -> Li'l vaig donar\n"},
      // the same pronoun twice is written once
      {"Hi va anar-hi.\n", "-:1:1: Error de sintaxi [Hi va anar-hi] -> Hi va anar\n"},
      // so after a modal verb
      {"Ho vull fer-ho.\n", "-:1:1: Error de sintaxi [Ho vull fer-ho] -> Ho vull fer\n"},
      {"No ho puc fer-ho.\n", "-:1:4: Error de sintaxi [ho puc fer-ho] -> ho puc fer\n"},
      {"Li vull dir-ho.\n", "-:1:1: Error de sintaxi [Li vull dir-ho] -> Li ho vull dir\n"},
      {"Ho vull fer. Vull fer-ho. No ho puc fer.\n", ""},
      // no group of the two, or a correction that drops one: nothing proposed
      {"El vaig veure-la.\n", ""},
      {"Els van anar-hi.\n", ""},
      // a group of two before: no group of three is proposed
      {"Ens ho vam dir-nos tot.\n", ""},
      // the pronouns all on one side
      {"Li ho vaig dir ahir.\n", ""},
      {"Vaig dir-li-ho ahir.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheSpanishSeOfADativeBeforeHoIsLiAlsoOnAParticipleThatIsANoun) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"S'ho he explicat.\n", "-:1:1: Error de sintaxi [S'ho he explicat] -> Li ho he explicat\n"},
      // dit is a noun too: after haver it is the participle of dir
      {"Ja s'ho hem dit.\n", "-:1:4: Error de sintaxi [s'ho hem dit] -> li ho hem dit\n"},
      {"S'ho havia dit.\n", "-:1:1: Error de sintaxi [S'ho havia dit] -> Li ho havia dit\n"},
      // donar and portar have rules of their own, which find nothing here
      {"S'ho he donat.\n", "-:1:1: Error de sintaxi [S'ho he donat] -> Li ho he donat\n"},
      {"S'ho dono.\n", "-:1:1: Error de sintaxi [S'ho dono] -> Li ho dono\n"},
      {"S'ho he portat.\n", "-:1:1: Error de sintaxi [S'ho he portat] -> Li ho he portat\n"},
      {U8(u8"Li ho he donat. Es dona per vençut. Es porta bé.\n"), ""},
      {"M'ho ha dit. Li ho he dit. Se m'ha trencat el dit. S'ha fet mal al dit.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ARelativeAfterAPrepositionAndTheArticleOfItsNounIsElQual) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"La raó per la que t'ho dic és senzilla.\n"), "-:1:8: Error de sintaxi [per la que] -> per la qual\n"},
      {U8(u8"Les cases per les que passem són velles.\n"),
       "-:1:11: Error de sintaxi [per les que] -> per les quals\n"},
      {"La noia amb la que parlava.\n", "-:1:9: Error de sintaxi [amb la que] -> amb la qual\n"},
      {"Els nens amb els que jugava.\n", "-:1:10: Error de sintaxi [amb els que] -> amb els quals\n"},
      // de before a clause whose verb takes it
      {"La noia de la que et vaig parlar.\n", "-:1:9: Error de sintaxi [de la que] -> de la qual\n"},
      {"Vull una mica de la que vas fer.\n", ""},
      // el que after a noun may be the neuter "what"; an article of another
      // gender or number than the noun's has no antecedent there
      {"D'acord amb el que dius.\n", ""},
      {U8(u8"Gràcies per la que em vas fer.\n"), ""},
      {U8(u8"Gràcies per les que em vas enviar.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheRelativeOfAVerbThatTakesDeTakesItToo) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"El llibre que et vaig parlar és aquest.\n"),
       U8(u8"-:1:11: Error de sintaxi [que] -> del qual | de què\n")},
      {U8(u8"Els llibres que us he parlat són aquí.\n"),
       U8(u8"-:1:13: Error de sintaxi [que] -> dels quals | de què\n")},
      // a person is de qui
      {U8(u8"La noia que et vaig parlar vindrà.\n"), "-:1:9: Error de sintaxi [que] -> de la qual | de qui\n"},
      // recordar and adonar with their reflexive pronoun; the en they take
      // alone is not asked for then
      {U8(u8"És la cosa que em recordo.\n"), U8(u8"-:1:12: Error de sintaxi [que] -> de la qual | de què\n")},
      {"El problema que m'havia adonat.\n", U8(u8"-:1:13: Error de sintaxi [que] -> del qual | de què\n")},
      {U8(u8"L'error que m'he adonat és greu.\n"), U8(u8"-:1:9: Error de sintaxi [que] -> del qual | de què\n")},
      // the main verb after it, also spelt as a noun (era)
      {"El cotxe que em vaig recordar era vermell.\n", U8(u8"-:1:10: Error de sintaxi [que] -> del qual | de què\n")},
      // the relative is the verb's subject, parlar takes a language as its
      // object, recordar takes one without its pronoun, em the object of
      // another person, es that may be the passive's
      {U8(u8"L'home que parla és el meu pare.\n"), ""},
      {U8(u8"La noia que et va parlar és la meva cosina.\n"), ""},
      {U8(u8"La llengua que parlo és el català.\n"), ""},
      {"Recordo el llibre que em vas deixar.\n", ""},
      {U8(u8"La cosa que em recordes és trista.\n"), ""},
      {U8(u8"Les coses que es recorden són poques.\n"), ""},
      // que of a verb of saying after a preposition, of a time, the
      // complement given after the verb
      {"Vaig dir a la noia que et vaig parlar.\n", ""},
      {"El dia que et vaig parlar plovia.\n", ""},
      {"El llibre que et vaig parlar de la guerra.\n", ""},
      {U8(u8"El llibre del qual et vaig parlar és aquest.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TeBeforeQueAndAnInfinitiveIsTenirQue) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Te que venir.\n", "-:1:1: Error de sintaxi [Te que] -> Ha de\n"},
      {"Ell te que fer-ho.\n", "-:1:5: Error de sintaxi [te que] -> ha de\n"},
      {"No te que veure amb tu.\n", U8(u8"-:1:4: Error de sintaxi [te que] -> té a\n")},
      // the noun after an article, or compared with another
      {"Un te que m'agrada molt.\n", ""},
      {U8(u8"Prefereixo te que cafè.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, SiNoAfterANegationAndBeforeNoClauseIsSino) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"No és blanc si no negre.\n"), U8(u8"-:1:13: Error de sintaxi [si no] -> sinó\n")},
      {"No fa si no plorar.\n", U8(u8"-:1:7: Error de sintaxi [si no] -> sinó\n")},
      {"No ho va fer ell, si no que ho va fer ella.\n", U8(u8"-:1:19: Error de sintaxi [si no] -> sinó\n")},
      // a condition: its verb, or the verb's pronoun, right after no
      {U8(u8"No vindré si no em criden.\n"), ""},
      {"No ho facis si no vols.\n", ""},
      {"Si no vens, no anirem.\n", ""},
      // sinó opening its sentence before a comma is the condition
      {U8(u8"Espero una solució. Sinó, hauré de reclamar.\n"), U8(u8"-:1:21: Error de sintaxi [Sinó] -> Si no\n")},
      {U8(u8"No és blanc, sinó, si de cas, negre.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnarWithAReflexivePronounAndNoEnIsAnarSen) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Em vaig anar a casa.\n", "-:1:1: Error de sintaxi [Em vaig anar] -> Me'n vaig anar\n"},
      {"Ens vam anar de vacances.\n", "-:1:1: Error de sintaxi [Ens vam anar] -> Ens en vam anar\n"},
      {"M'he anat de casa.\n", "-:1:1: Error de sintaxi [M'he anat] -> Me n'he anat\n"},
      {"Es van anar a casa seva.\n", "-:1:1: Error de sintaxi [Es van anar] -> Se'n van anar\n"},
      {"Tots s'han anat a la platja.\n", "-:1:6: Error de sintaxi [s'han anat] -> se n'han anat\n"},
      // se in full as well: that one finding, not es van beside it
      {"Ells se van anar. Se van anar.\n",
       "-:1:6: Error de sintaxi [se van anar] -> se'n van anar\n-:1:19: Error de sintaxi [Se van anar] -> Se'n van anar\n"},
      {"Ells se van anar a dutxar.\n", "-:1:6: Error de sintaxi [se van] -> es van\n"},
      // and before han, not the elision beside it (se han: s'han)
      {"Ells se han anat. Se han anat.\n",
       "-:1:6: Error de sintaxi [se han anat] -> se n'han anat\n"
       "-:1:19: Error de sintaxi [Se han anat] -> Se n'han anat\n"},
      {"Ells se han anat a dormir.\n", "-:1:6: Error de sintaxi [se han] -> s'han\n"},
      // me and te in full likewise, before an auxiliary of their person
      {"Me he anat a casa. Jo me vaig anar.\n",
       "-:1:1: Error de sintaxi [Me he anat] -> Me n'he anat\n-:1:23: Error de sintaxi [me vaig anar] -> me'n vaig anar\n"},
      {"Te has anat sense dir res? Te vas anar.\n",
       "-:1:1: Error de sintaxi [Te has anat] -> Te n'has anat\n-:1:28: Error de sintaxi [Te vas anar] -> Te'n vas anar\n"},
      {"Me havia anat.\n", "-:1:1: Error de sintaxi [Me havia anat] -> Me n'havia anat\n"},
      {"Me he anat a dormir. Me vaig anar a dutxar.\n",
       "-:1:1: Error de sintaxi [Me he] -> M'he\n-:1:22: Error de sintaxi [Me vaig] -> Em vaig\n"},
      {"Te va anar a buscar.\n", "-:1:1: Error de sintaxi [Te va] -> Et va\n"},
      // the pronoun of the verb after anar, of another person, or es that
      // may be impersonal; en already there
      {"Em vaig anar a dutxar.\n", ""},
      {"Em vaig anar fent gran.\n", ""},
      {"Ens va anar a buscar.\n", ""},
      {"Es va anar a buscar el metge.\n", ""},
      // es before a singular auxiliary and the subject's article after anar
      {U8(u8"Es va anar la llum. Ja s'ha anat l'autobús.\n"),
       "-:1:1: Error de sintaxi [Es va anar] -> Se'n va anar\n-:1:24: Error de sintaxi [s'ha anat] -> se n'ha anat\n"},
      {"Me'n vaig anar a casa.\n", ""},
      {"Tots se n'han anat a la platja. Ja se n'ha anat. Me n'he anat.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheReflexiveOfTheFirstPersonPluralIsNos) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Anem-se'n.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Anem-se'n] -> Anem-nos-en\n")},
      {U8(u8"Quedem-se aquí.\n"), U8(u8"-:1:1: ús incorrecte de pronoms [Quedem-se] -> Quedem-nos\n")},
      // the infinitive after a verb of that person
      {"Vam anar-se'n.\n", U8(u8"-:1:5: ús incorrecte de pronoms [anar-se'n] -> anar-nos-en\n")},
      {"Podem quedar-s'hi.\n", U8(u8"-:1:7: ús incorrecte de pronoms [quedar-s'hi] -> quedar-nos-hi\n")},
      // the third person's se, and nos already
      {"Va anar-se'n. Volen anar-se'n.\n", ""},
      {U8(u8"Anem-nos-en. Quedem-nos aquí.\n"), ""},
      // se before the verb put right in the verb's person
      {"Nosaltres se'n anem.\n", U8(u8"-:1:11: ús incorrecte de pronoms [se'n anem] -> ens n'anem\n")},
      {"Se'n anem ara.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Se'n anem] -> Ens n'anem\n")},
      {"Vosaltres se'n aneu.\n", U8(u8"-:1:11: ús incorrecte de pronoms [se'n aneu] -> us n'aneu\n")},
      // a verb of the third person keeps se
      {"Se'n envien dues.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Se'n envien] -> Se n'envien\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, SeAfterAnotherPronounInTheSpanishOrderGoesFirst) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Me se va oblidar.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Me se va] -> Se'm va\n")},
      {"Me se ha oblidat.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Me se ha] -> Se m'ha\n")},
      {"Li se veu cansat.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Li se veu] -> Se li veu\n")},
      // in capitals the group is shown as written, its verb too
      {"ME SE VA OBLIDAR.\n", U8(u8"-:1:1: ús incorrecte de pronoms [ME SE VA] -> SE'M VA\n")},
      // and the Catalan em and et in the Spanish order
      {"Em se fa tard.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Em se fa] -> Se'm fa\n")},
      {"Et se nota.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Et se nota] -> Se't nota\n")},
      // se elided against the verb, the group read with the pronoun before
      {"Me s'ha trencat el got.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Me s'ha] -> Se m'ha\n")},
      {"Li s'ha oblidat.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Li s'ha] -> Se li ha\n")},
      {"Se m'ha trencat el got.\n", ""},
      {"Me l'ha donat.\n", ""},
      // the Spanish forms after se
      {"Se me va oblidar.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Se me va] -> Se'm va\n")},
      {"Se te nota.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Se te nota] -> Se't nota\n")},
      // se alone before its verb is still es
      {"Se va fer tard.\n", "-:1:1: Error de sintaxi [Se va] -> Es va\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, FindingsOnTheSameWordsAreReportedOnce) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // the unknown word is put right by the pronoun's proposal
      {"Lis vaig dir.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Lis vaig] -> Els vaig\n")},
      // the contraction and the elision of the same article
      {"Vam dormir en el hotel.\n", "-:1:12: Error de sintaxi [en el hotel] -> a l'hotel\n"},
      {"En el hotel dormim.\n", "-:1:1: Error de sintaxi [En el hotel] -> A l'hotel\n"},
      {"Anem en el hotel i en el institut.\n",
       "-:1:6: Error de sintaxi [en el hotel] -> a l'hotel\n-:1:20: Error de sintaxi [en el institut] -> a l'institut\n"},
      // each alone stays as it was
      {"Vam dormir en el cotxe.\n", "-:1:12: Error de sintaxi [en el] -> al\n"},
      {"Surto del hotel.\n", U8(u8"-:1:7: ús incorrecte de l'apòstrof [del hotel] -> de l'hotel\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ElsHiIsJudgedByTheObjectNamedAfterTheVerb) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // els is the object named after the comma, hi the indirect one
      {"Els hi vaig donar, els llibres.\n", ""},
      {"Els hi dono, els regals, a la Maria.\n", ""},
      // a feminine object is les, with hi
      {"Els hi vaig donar, les claus.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Els hi vaig] -> Les hi vaig\n")},
      {"Les hi vaig donar, les claus.\n", ""},
      // a singular article after the comma may be a time: els hi stays the dative
      {"Els hi vaig dir, el dilluns, que vinguessin.\n",
       U8(u8"-:1:1: ús incorrecte de pronoms [Els hi vaig] -> Els vaig\n")},
      // with no such object, els hi is still taken for the dative els
      {"Els hi vaig donar.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Els hi vaig] -> Els vaig\n")},
      {"Els hi vaig dir, a ells.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Els hi vaig] -> Els vaig\n")},
      // a comma past the end of the sentence is another's
      {"Els hi vaig donar. Ara, els llibres.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Els hi vaig] -> Els vaig\n")},
      // a verb of finding or seeing with no object after it: els the object,
      // hi the place; with an object, or in trobar a faltar, els the dative
      {"Els hi vaig trobar. A l'escola els hi vaig veure.\n", ""},
      {"Els hi he vist ahir i les hi veig cada dia.\n", ""},
      {"Els hi vaig trobar feina.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Els hi vaig] -> Els vaig\n")},
      {"Els hi trobo a faltar.\n", U8(u8"-:1:1: ús incorrecte de pronoms [Els hi trobo] -> Els trobo\n")},
  };
  ExpectFindings(kCases);
}

}  // namespace

TEST(LearnerErrorsTest, ConteWhereOnlyTheAccountIsMeantIsCompte) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // after a form of donar, of any person and tense
      {"Ahir em vaig donar conte de l'error.\n", "-:1:20: Error de sintaxi [conte] -> compte\n"},
      {"No et dones conte de res.\n", "-:1:13: Error de sintaxi [conte] -> compte\n"},
      // en compte after tenir, and en compte de, instead of
      {U8(u8"Ho tindré en conte.\n"), "-:1:14: Error de sintaxi [conte] -> compte\n"},
      {"En conte de venir, va trucar.\n", "-:1:4: Error de sintaxi [conte] -> compte\n"},
      // conta, the counting, so written too
      {"Em vaig donar conta que era tard.\n", "-:1:15: Error de sintaxi [conta] -> compte\n"},
      // the tale itself
      {"Em va donar un conte per llegir.\n", ""},
      {"Li agraden els contes de fades.\n", ""},
      {U8(u8"Hi ha una bruixa en aquell conte.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnInfinitiveThatLostItsRBeforeAnElidedPronounIsWrittenWhole) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // after a verb whose complement it is, and after a preposition
      {U8(u8"Podeu truca'ns des de l'estació.\n"), "-:1:7: Error de sintaxi [truca'ns] -> trucar-nos\n"},
      {"Vull menja'l ara.\n", "-:1:6: Error de sintaxi [menja'l] -> menjar-lo\n"},
      {"Ho he fet per ajuda't.\n", "-:1:15: Error de sintaxi [ajuda't] -> ajudar-te\n"},
      // a word that is no form of the verb but its infinitive without r, not
      // the Spanish di of dar
      {"No puc di't res.\n", "-:1:8: Error de sintaxi [di't] -> dir-te\n"},
      // the imperative, the whole infinitive, and a clause apart
      {U8(u8"Truca'ns quan arribis.\n"), ""},
      {"Podeu trucar-nos a qualsevol hora.\n", ""},
      {U8(u8"Si pots, truca'm demà.\n"), ""},
      // an order after the modal of a clause of quan, si or com, the comma
      // left out; not after que
      {U8(u8"Quan puguis truca'm i quedem. Si vols menja'l.\n"), ""},
      // quant for quan is the Quant check's matter alone
      {U8(u8"Quant puguis truca'm.\n"), "-:1:1: Error de sintaxi [Quant] -> Quan\n"},
      {U8(u8"Vull que puguis menja'l.\n"), U8(u8"-:1:17: Error de sintaxi [menja'l] -> menjar-lo\n")},
      {"Vull veure'l abans.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, WhatOneThinksOfTakesEnAndAgreeingWithAClauseTakesQue) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Sempre estic pensant amb tu.\n", "-:1:22: Error de sintaxi [amb] -> en\n"},
      {"Penso amb ella cada dia.\n", "-:1:7: Error de sintaxi [amb] -> en\n"},
      // and so what one trusts
      {"Confio amb tu. No confiem amb ells.\n",
       "-:1:8: Error de sintaxi [amb] -> en\n-:1:27: Error de sintaxi [amb] -> en\n"},
      // thinking together with someone, or with something
      {U8(u8"Ho pensarem amb ells demà.\n"), ""},
      {"Pensa amb el cap.\n", ""},
      {"Vam pensar amb aquella eina.\n", ""},
      // what one means to do is pensar and a bare infinitive; what one thinks
      // of doing keeps de
      {U8(u8"Penso de canviar de feina. No pensem de fer-ho.\n"),
       U8(u8"-:1:1: Error de sintaxi [Penso de] -> Penso\n-:1:31: Error de sintaxi [pensem de] -> pensem\n")},
      {U8(u8"Què penses de viure aquí? Com pensa de fer-ho?\n"), ""},
      // d'acord amb a clause is d'acord que; amb què after another noun
      {"Estic d'acord amb que ho facis.\n", "-:1:15: Error de sintaxi [amb que] -> que\n"},
      {U8(u8"Estic d'acord amb el que dius.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ACatalanWordSpeltWithTheSpanishCuIsOfferedWithQu) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Cuan vindràs a casa?\n"), "-:1:1: Castellanisme [Cuan] -> Quan\n"},
      {U8(u8"No sé cual és el teu.\n"), U8(u8"-:1:7: Castellanisme [cual] -> qual\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, APerAfterAnarIsABuscar) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Vaig a per pa.\n", U8(u8"-:1:6: Locució incorrecta [a per] -> a buscar\n")},
      // after other words a per is two words of their own
      {"El perfil es pot establir a per defecte.\n", ""},
      {"Opcions: -a per a fer vectors.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, PerqueAtTheHeadOfAQuestionIsPerQue) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Perquè no vens amb nosaltres?\n"), U8(u8"-:1:1: Error de sintaxi [Perquè] -> Per què\n")},
      {U8(u8"No ho sé. Perquè?\n"), U8(u8"-:1:11: Error de sintaxi [Perquè] -> Per què\n")},
      // the question of one word, and its answer
      {U8(u8"Perquè? Perquè sí.\n"), U8(u8"-:1:1: Error de sintaxi [Perquè] -> Per què\n")},
      // a question put as the object of saber, after no or a wish
      {U8(u8"No sé perquè no ha vingut. Vull saber perquè.\n"),
       U8(u8"-:1:7: Error de sintaxi [perquè] -> per què\n-:1:39: Error de sintaxi [perquè] -> per què\n")},
      {U8(u8"No ho sé perquè no hi era. No sé nedar perquè tinc por. Ell sap perquè hi ha estat.\n"), ""},
      // the cause, in an answer or inside a question
      {U8(u8"Perquè no vull.\n"), ""},
      {U8(u8"Ho fas perquè vols?\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, PerQueBeforeASubjunctiveOfAPurposeIsPerque) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"T'ho dic per què ho sàpigues. Ho he fet per què no t'enfadessis.\n"),
       U8(u8"-:1:10: Error de sintaxi [per què] -> perquè\n-:1:41: Error de sintaxi [per què] -> perquè\n")},
      // a question, asked or put after a verb of knowing or asking
      {U8(u8"No entenc per què no m'ho diguis. Em pregunto per què vingui. Per què no vinguis?\n"), ""},
      // a verb of another mood
      {U8(u8"No sé per què ha marxat. Ho dic per què és veritat.\n"), ""},
      // the relative of a reason
      {U8(u8"No hi ha cap raó per què ho facis.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ASlipOfTheAccentOrOfTheSpanishCuIsOfferedTheCatalanSpelling) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Ens varem trobar a la platja.\n", U8(u8"-:1:5: Paraula no reconeguda [varem] -> vàrem\n")},
      // the Spanish cu before e or i for the Catalan qü
      {U8(u8"La cuestió és aquesta.\n"), U8(u8"-:1:4: Paraula no reconeguda [cuestió] -> qüestió\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ABlankBesideTheApostropheOfAnElidedParticleIsLeftOut) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Ho va dir a l' Anna.\n", U8(u8"-:1:13: ús incorrecte de l'apòstrof [l' Anna] -> l'Anna\n")},
      {"M' agrada.\n", U8(u8"-:1:1: ús incorrecte de l'apòstrof [M' agrada] -> M'agrada\n")},
      {U8(u8"Ve d' Àfrica.\n"), U8(u8"-:1:4: ús incorrecte de l'apòstrof [d' Àfrica] -> d'Àfrica\n")},
      // the blank before the apostrophe
      {"Ho va dir a l 'Anna.\n", U8(u8"-:1:13: ús incorrecte de l'apòstrof [l' Anna] -> l'Anna\n")},
      // before a consonant or a one-letter word the particle is no elided one
      {"Les tecles d' i l' serveixen.\n", ""},
      // a quoted letter, a letter at a line's end, a piece of code
      {"El valor per `N' ha de ser positiu.\n", ""},
      {"Les tecles 'l' i 'd' es llegeixen.\n", ""},
      {"Escriu l'\nAnna.\n", ""},
      {"El format %s' ha fallat.\n", ""},
      {"Ho va dir a l'Anna.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnIndefiniteArticleOfTheOtherGenderThanItsNounTakesItsGender) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Vull un cosa.\n", U8(u8"-:1:6: Error de concordança [un] -> una\n")},
      {"Tinc un feina nova.\n", U8(u8"-:1:6: Error de concordança [un] -> una\n")},
      {U8(u8"Té un idea.\n"), U8(u8"-:1:4: Error de concordança [un] -> una\n")},
      // a noun that is also a verb form, after a verb and closing the clause
      {"Necessito un ajuda.\n", U8(u8"-:1:11: Error de concordança [un] -> una\n")},
      // or before a preposition or a feminine adjective, after an adverb or not
      {"Necessito un ajuda amb els deures.\n", U8(u8"-:1:11: Error de concordança [un] -> una\n")},
      {U8(u8"Em va donar un resposta molt ràpida.\n"), U8(u8"-:1:13: Error de concordança [un] -> una\n")},
      {U8(u8"Necessito un ajuda econòmica.\n"), U8(u8"-:1:11: Error de concordança [un] -> una\n")},
      // or one of both genders, or one that is also a noun after the adverb
      {"Tinc un germana gran.\n", U8(u8"-:1:6: Error de concordança [un] -> una\n")},
      {"Vaig treure un nota molt baixa.\n", U8(u8"-:1:13: Error de concordança [un] -> una\n")},
      // or before a relative on it
      {"Tinc un germana que viu a Vic.\n", U8(u8"-:1:6: Error de concordança [un] -> una\n")},
      // before de, where the noun names a measure or a piece of something
      {"Vull un barra de pa.\n", U8(u8"-:1:6: Error de concordança [un] -> una\n")},
      {"Compra un ampolla de llet.\n", U8(u8"-:1:8: Error de concordança [un] -> una\n")},
      // un, the pronoun, before the verb; the masculine ajuda de cambra
      {"Un ajuda l'altre.\n", ""},
      {"Era un ajuda de cambra.\n", ""},
      // masculine nouns in -a, and a noun of both genders
      {"Un mapa, un tema, un problema i un idioma.\n", ""},
      {"Van veure un mar tranquil.\n", ""},
      // the name of a letter, spelt as a masculine noun (un be, a lamb)
      {U8(u8"El pastor té un be negre.\n"), ""},
      // una before a noun that is masculine alone; an elided de stays
      {"Tinc una dubte.\n", U8(u8"-:1:6: Error de concordança [una] -> un\n")},
      {U8(u8"És una problema greu.\n"), U8(u8"-:1:4: Error de concordança [una] -> un\n")},
      {"Parla d'un feina nova.\n", U8(u8"-:1:7: Error de concordança [d'un] -> d'una\n")},
      {"Tinc una idea.\n", ""},
      // the determiner that stands for a noun before its complement with an elided de
      {U8(u8"No s'hi pot entrar amb gossos, llevat dels d'assistència.\n"), ""},
      {"Vull els d'aigua i les d'or.\n", ""},
      // a noun of two genders, by meaning or by region
      {"Cal una subordre.\n", ""},
      {"Hi ha una senyal a la carretera.\n", ""},
      // a noun or adjective of a person whose other gender is another form
      {"Tinc un amiga a Girona.\n", U8(u8"-:1:6: Error de concordança [un] -> una\n")},
      {U8(u8"Un veïna m'ho ha dit. Uns veïnes.\n"),
       U8(u8"-:1:1: Error de concordança [Un] -> Una\n-:1:23: Error de concordança [Uns] -> Unes\n")},
      {U8(u8"Tinc una amiga a Girona. Un jove m'ho ha dit.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnArticleOrDemonstrativeOfTheOtherGenderThanItsNounTakesItsGender) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"La problema és greu.\n"), U8(u8"-:1:1: Error de concordança [La] -> El\n")},
      {"Les gossos borden.\n", U8(u8"-:1:1: Error de concordança [Les] -> Els\n")},
      {U8(u8"Els cadires són noves.\n"), U8(u8"-:1:1: Error de concordança [Els] -> Les\n")},
      {U8(u8"Aquesta cotxe és meu.\n"), U8(u8"-:1:1: Error de concordança [Aquesta] -> Aquest\n")},
      {"El mestra ha vingut. Els amigues de la Maria.\n",
       U8(u8"-:1:1: Error de concordança [El] -> La\n-:1:22: Error de concordança [Els] -> Les\n")},
      {"Vaig veure aquell noia.\n", U8(u8"-:1:12: Error de concordança [aquell] -> aquella\n")},
      {"Vam menjar unes entrepans.\n", U8(u8"-:1:12: Error de concordança [unes] -> uns\n")},
      // a noun that is also a verb form, after a verb and closing the clause
      {"Vull el casa.\n", U8(u8"-:1:6: Error de concordança [el] -> la\n")},
      {"El soroll que fan els obres del carrer.\n", U8(u8"-:1:19: Error de concordança [els] -> les\n")},
      // or before a conjugated verb, and a participle, no pronoun's verb
      {U8(u8"El casa és gran. Els cases són grans. Vull els parades.\n"),
       U8(u8"-:1:1: Error de concordança [El] -> La\n-:1:18: Error de concordança [Els] -> Les\n"
          u8"-:1:44: Error de concordança [els] -> les\n")},
      // the pronoun before the verb, and the demonstrative standing alone
      {U8(u8"El casa el capellà.\n"), ""},
      {U8(u8"Aquesta canta molt bé i aquella balla.\n"), ""},
      {"Les porta a escola cada dia.\n", ""},
      // nouns of two genders, by meaning or by region, and nouns of people
      {U8(u8"El front de batalla era a prop i li va fer mal la front.\n"), ""},
      {U8(u8"La dolor de cap, el dolor d'esquena i la metge de guàrdia.\n"), ""},
      // but la calor and el costum in the central norm
      {U8(u8"El calor d'aquest estiu i la costum de dinar tard.\n"),
       U8(u8"-:1:1: Error de concordança [El] -> La\n-:1:27: Error de concordança [la] -> el\n")},
      // and la vall, the valley, whose masculine, the moat, is seldom meant
      {U8(u8"Des del cim es veia tot el vall i el poble.\n"), U8(u8"-:1:25: Error de concordança [el] -> la\n")},
      // and in the plural, as a noun of -a takes it (terres, of terra)
      {U8(u8"Les senyals de trànsit i les metges de guàrdia.\n"), ""},
      {"Els terres de marbre i unes terres de conreu.\n", ""},
      // l'api, the plant, and the API of programs
      {"Les apis del sistema. Els apis de l'hort.\n", ""},
      {U8(u8"Va venir el policia i després la policia.\n"), ""},
      {U8(u8"El periodista i la periodista van parlar amb la guia.\n"), ""},
      // before a word that takes l', el and la written whole are the
      // apostrophe's matter alone
      {U8(u8"El aigua és freda.\n"), U8(u8"-:1:1: ús incorrecte de l'apòstrof [El aigua] -> L'aigua\n")},
      // a contraction of the article before a feminine noun: the preposition
      // and the feminine article apart; before a word that takes l', the
      // apostrophe alone
      {"Al vesprada anirem i arribarem al tarda.\n",
       U8(u8"-:1:1: Error de concordança [Al] -> A la\n-:1:32: Error de concordança [al] -> a la\n")},
      {"Parla del noia. Vaig al aigua.\n",
       U8(u8"-:1:7: Error de concordança [del] -> de la\n"
          u8"-:1:22: ús incorrecte de l'apòstrof [al aigua] -> a l'aigua\n")},
      {U8(u8"Al matí i al migdia, del sistema i dels problemes, al mar.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ADeterminerOfTheOtherNumberThanItsNounTakesItsNumber) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"el cotxes és meu.\n"), U8(u8"-:1:1: Error de concordança [el] -> els\n")},
      {U8(u8"Vaig comprar el cotxes nous.\n"), U8(u8"-:1:14: Error de concordança [el] -> els\n")},
      {"Hi ha un cotxes.\n", U8(u8"-:1:7: Error de concordança [un] -> uns\n")},
      // at the start of a sentence, and of the other gender too
      {U8(u8"El diners no hi és.\n"), U8(u8"-:1:1: Error de concordança [El] -> Els\n")},
      {U8(u8"Ho sé. Aquest taules són noves.\n"), U8(u8"-:1:8: Error de concordança [Aquest] -> Aquestes\n")},
      // a singular noun after a verb, where les is no pronoun of it
      {"Vaig veure les taula.\n", U8(u8"-:1:12: Error de concordança [les] -> la\n")},
      // nouns written alike in both numbers
      {U8(u8"El tipus de fitxer no és vàlid. Els tipus són bons.\n"), ""},
      {"El dilluns vinc. Els dimarts no.\n", ""},
      {"Els virus i el virus. Els fax i el fax.\n", ""},
      // a title inside a sentence, a word in quotes, a name
      {"Va llegir Els Miserables ahir.\n", ""},
      {U8(u8"El \"cotxes\" és una paraula.\n"), ""},
      // the name of a file
      {"Llegeix el robots.txt ara.\n", ""},
      {U8(u8"Els Jocs Olímpics i el Pirineus.\n"), ""},
      // the pronoun before the verb
      {U8(u8"Les casa el capellà.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, APrepositionBeforeAParticipleIsTheAuxiliaryHa) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"La temperatura a pujat molt.\n", "-:1:16: Error de sintaxi [a] -> ha\n"},
      {"Qui a vingut?\n", "-:1:5: Error de sintaxi [a] -> ha\n"},
      {"El preu a baixat.\n", "-:1:9: Error de sintaxi [a] -> ha\n"},
      // an irregular participle, which the dictionary holds as a form
      {"La meva germana a sigut la primera.\n", "-:1:17: Error de sintaxi [a] -> ha\n"},
      // a participle that is a noun too (fet, dit), after a weak pronoun,
      // at the start, after a subject that goes on as a verb's object does
      {"Ho a fet ell.\n", "-:1:4: Error de sintaxi [a] -> ha\n"},
      {"Li a dit la veritat.\n", "-:1:4: Error de sintaxi [a] -> ha\n"},
      {"L'a fet ell.\n", "-:1:1: Error de sintaxi [L'a] -> L'ha\n"},
      {"Diu que m'a pujat el sou.\n", "-:1:9: Error de sintaxi [m'a] -> m'ha\n"},
      {"A dit que no.\n", "-:1:1: Error de sintaxi [A] -> Ha\n"},
      {"Ell a fet tot el que podia.\n", "-:1:5: Error de sintaxi [a] -> ha\n"},
      // fet before the weather that fer tells
      {"Avui a fet fred. Ha plogut i a fet calor.\n",
       "-:1:6: Error de sintaxi [a] -> ha\n-:1:30: Error de sintaxi [a] -> ha\n"},
      {"La Marta a dit que vindria.\n", "-:1:10: Error de sintaxi [a] -> ha\n"},
      // a name opening the sentence, with the participle going on as a
      // verb does; a first name that is a place's too, after its article
      {"Maria a dit que vindria.\n", "-:1:7: Error de sintaxi [a] -> ha\n"},
      {"Joan a fet el sopar.\n", "-:1:6: Error de sintaxi [a] -> ha\n"},
      {U8(u8"La Núria a dit que no.\n"), U8(u8"-:1:10: Error de sintaxi [a] -> ha\n")},
      {"En Pau a dit que no.\n", "-:1:8: Error de sintaxi [a] -> ha\n"},
      {"Na Montserrat a fet el dinar.\n", "-:1:15: Error de sintaxi [a] -> ha\n"},
      {"Maria a dit. Pau a mort. Barcelona a dit que no.\n", ""},
      {"El metge a dit que no.\n", "-:1:10: Error de sintaxi [a] -> ha\n"},
      // a name with its surnames, and an adverb between the subject and ha
      {"En Joan Puig a dit que no.\n", "-:1:14: Error de sintaxi [a] -> ha\n"},
      {"Maria Puig Vidal a fet el sopar.\n", "-:1:18: Error de sintaxi [a] -> ha\n"},
      {"La Maria ja a dit que vindria.\n", "-:1:13: Error de sintaxi [a] -> ha\n"},
      {"Ell encara no a fet res.\n", "-:1:15: Error de sintaxi [a] -> ha\n"},
      {"El metge ja a dit que no.\n", "-:1:13: Error de sintaxi [a] -> ha\n"},
      // a subject after a word that opens its clause, with any singular
      // determiner
      {"Diu que la mare a fet el sopar.\n", "-:1:17: Error de sintaxi [a] -> ha\n"},
      {"Si el metge a dit que no, no vinguis.\n", "-:1:13: Error de sintaxi [a] -> ha\n"},
      {"Cada alumne a fet un dibuix.\n", "-:1:13: Error de sintaxi [a] -> ha\n"},
      {U8(u8"Un veí a posat la taula.\n"), "-:1:8: Error de sintaxi [a] -> ha\n"},
      // after a plural subject of beings it is han, before a participle that
      // is a noun too as it goes on as a verb does
      {"Les nenes a anat al parc. Els alumnes a de portar la bata.\n",
       "-:1:11: Error de sintaxi [a] -> han\n-:1:39: Error de sintaxi [a] -> han\n"},
      {"Els nens a fet els deures. La Maria i el Joan a vingut. Els nens l'a vist.\n",
       "-:1:10: Error de sintaxi [a] -> han\n-:1:47: Error de sintaxi [a] -> han\n"
       "-:1:66: Error de sintaxi [l'a] -> l'han\n"},
      {"Els ferits a mort. Els condemnats a mort van fugir. Els nomenats a dit.\n", ""},
      // a subject that names no being, elided or not, and a participle
      // that goes on with a preposition and a bare noun it makes a phrase
      // with (posar en marxa, posar de manifest)
      {"L'ajuntament a posat la taula.\n", "-:1:14: Error de sintaxi [a] -> ha\n"},
      {"El govern a dit que no.\n", "-:1:11: Error de sintaxi [a] -> ha\n"},
      {"L'ajuntament a posat en marxa un pla.\n", "-:1:14: Error de sintaxi [a] -> ha\n"},
      {"La Maria a posat en marxa un pla.\n", "-:1:10: Error de sintaxi [a] -> ha\n"},
      {"El pla a posat en marxa.\n", "-:1:8: Error de sintaxi [a] -> ha\n"},
      {"L'empresa a posat de manifest que no.\n", "-:1:11: Error de sintaxi [a] -> ha\n"},
      {"Ell a posat en marxa el motor.\n", "-:1:5: Error de sintaxi [a] -> ha\n"},
      // hi ha written as it sounds, before any word; hi joined to a verb
      // before the preposition
      {"Avui no hi a classe. N'hi a molts.\n", "-:1:12: Error de sintaxi [a] -> ha\n-:1:27: Error de sintaxi [a] -> ha\n"},
      {"Posa-hi a dins la sal. Hi anirem a peu.\n", ""},
      // estat before a participle, the passive, after any noun; after a
      // verb estat may be the noun of a state
      {U8(u8"El sopar a estat cancel·lat. L'excursió de dijous a estat ajornada.\n"),
       "-:1:10: Error de sintaxi [a] -> ha\n-:1:51: Error de sintaxi [a] -> ha\n"},
      {U8(u8"Va passar a estat congelat. Passa a estat gasós.\n"), ""},
      // an adjective before the object, a bare noun before a preposition
      {U8(u8"L'Ajuntament a fet públic el pla.\n"), "-:1:14: Error de sintaxi [a] -> ha\n"},
      {"La policia a posat fi a la festa.\n", "-:1:12: Error de sintaxi [a] -> ha\n"},
      {"El jutge a pres part en el judici.\n", "-:1:10: Error de sintaxi [a] -> ha\n"},
      // a subject after a time that opens the sentence, an adverb or a
      // demonstrative and a noun of a time
      {"Aquest any l'equip a fet una bona temporada.\n", "-:1:20: Error de sintaxi [a] -> ha\n"},
      {"Aquesta setmana el govern a posat en marxa el pla.\n", "-:1:27: Error de sintaxi [a] -> ha\n"},
      {"Ahir l'equip a fet una bona temporada.\n", "-:1:14: Error de sintaxi [a] -> ha\n"},
      {"Avui el jutge a dit que no.\n", "-:1:15: Error de sintaxi [a] -> ha\n"},
      {"Aquest any el condemnat a mort va fugir.\n", ""},
      {"Aquest any l'home a mort.\n", ""},
      // a subject whose noun takes a complement of de, a name or a noun
      // with its article; a bare noun after de is none
      {"La Generalitat de Catalunya a posat en marxa el pla.\n", "-:1:29: Error de sintaxi [a] -> ha\n"},
      {"El president del govern a dit que no.\n", "-:1:25: Error de sintaxi [a] -> ha\n"},
      {"La directora de l'escola a fet un discurs.\n", "-:1:26: Error de sintaxi [a] -> ha\n"},
      {"L'Ajuntament de Sant Cugat a aprovat el pressupost.\n", "-:1:28: Error de sintaxi [a] -> ha\n"},
      {U8(u8"El Departament d'Educació a posat en marxa el pla.\n"), U8(u8"-:1:27: Error de sintaxi [a] -> ha\n")},
      {"L'alcalde de la ciutat a dit que no.\n", "-:1:24: Error de sintaxi [a] -> ha\n"},
      {"La sala de casa a fosques fa por.\n", ""},
      // a subject whose noun has an adjective after it
      {"La junta directiva a aprovat el pressupost.\n", "-:1:20: Error de sintaxi [a] -> ha\n"},
      {"El consell escolar a fet una proposta.\n", "-:1:20: Error de sintaxi [a] -> ha\n"},
      {"La lluita final a mort entre els dos.\n", ""},
      {U8(u8"La conversió necessària a format digital.\n"), ""},
      {U8(u8"El germà del condemnat a mort va fugir.\n"), ""},
      {"La pena del condemnat a mort va ser commutada.\n", ""},
      {"El duel del segle a mort la va deixar.\n", ""},
      {"El nomenament del director a dit el va indignar.\n", ""},
      {"Vaig veure el president del govern a dit.\n", ""},
      // after its verb, with surnames or an adverb, as below
      {"La va escollir la Marta Puig a dit.\n", ""},
      {"El van nomenar ja a dit.\n", ""},
      // the same after a preposition (a mort, a dit), in an aside, after a
      // noun that names no being or before a preposition, and com a before
      // what a thing counts as
      {"L'han condemnat a mort.\n", ""},
      {"Va fer autoestop a dit.\n", ""},
      {"Va ser elegit, a dit, pel president.\n", ""},
      {U8(u8"A mort el traïdor!\n"), ""},
      {"La lluita a mort entre els dos.\n", ""},
      {"El nomenament a dit del director.\n", ""},
      {"El condemnat a mort va fugir.\n", ""},
      // a mort and a dit are phrases before a preposition and its noun
      // too, and a mort after a noun that names no being
      {"La lluita a mort en directe.\n", ""},
      {"El nomenament a dit de manera directa.\n", ""},
      {"El duel a mort la va deixar sense forces.\n", ""},
      {"El nomenament a dit el va fer el president.\n", ""},
      {U8(u8"La conversió a format digital.\n"), ""},
      {U8(u8"La conversió a format paper de les dades.\n"), ""},
      {U8(u8"La transició a estat independent de la regió.\n"), ""},
      // before an attribute that agrees with no estat, estat is the verb
      {"La mare a estat malalta.\n", "-:1:9: Error de sintaxi [a] -> ha\n"},
      {"La Maria a estat cansada tot el dia.\n", "-:1:10: Error de sintaxi [a] -> ha\n"},
      {U8(u8"El pas a estat líquid.\n"), ""},
      {U8(u8"Diu que el pas a estat líquid.\n"), ""},
      // after a noun of a being, estat before any attribute is the verb
      {"El nen a estat malalt.\n", "-:1:8: Error de sintaxi [a] -> ha\n"},
      {"Si algun nen a estat malalt, aviseu.\n", "-:1:14: Error de sintaxi [a] -> ha\n"},
      {"El metge a estat a casa.\n", "-:1:10: Error de sintaxi [a] -> ha\n"},
      // a pronoun or a name after its verb may be that verb's subject
      {"El va nomenar ell a dit.\n", ""},
      {"La va escollir la Marta a dit.\n", ""},
      {"Diu que ell a fet.\n", "-:1:13: Error de sintaxi [a] -> ha\n"},
      {"Marca el paquet com a retingut.\n", ""},
      // de and an infinitive after a, de elided or not, are haver de
      {"Si algun alumne a de prendre un medicament, aviseu.\n", "-:1:17: Error de sintaxi [a] -> ha\n"},
      {"L'a d'arreglar ell.\n", "-:1:1: Error de sintaxi [L'a] -> L'ha\n"},
      {U8(u8"A de venir demà.\n"), "-:1:1: Error de sintaxi [A] -> Ha\n"},
      {"Vaig a comprar pa.\n", ""},
  };
  ExpectFindings(kCases);
}

// A verb of perceiving with no object takes hi (no hi he vist); a
// participle that agrees has its object before the auxiliary, a relative
// however far back, and takes none.
TEST(LearnerErrorsTest, AnAgreeingParticipleOfPerceivingTakesNoHi) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"No he vist.\n", "-:1:4: Error de sintaxi [he vist] -> hi he vist\n"},
      {U8(u8"La rondalla que mai hàgiu sentida.\n"), ""},
      {"La rondalla que mai has sentida.\n", ""},
      {U8(u8"Les cançons que mai he sentides.\n"), ""},
      {"Les rondalles que encara no hem sentit.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheAOfAPersonsObjectGoesAndOneOfMannerStays) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Va ferir a dos homes.\n", "-:1:4: Error de sintaxi [ferir a] -> ferir\n"},
      {"Estima a la mare.\n", "-:1:1: Error de sintaxi [Estima a] -> Estima\n"},
      {U8(u8"No conec a ningú.\n"), "-:1:4: Error de sintaxi [conec a] -> conec\n"},
      // a plural of persons needs no determiner to be the object
      {"Van matar a civils innocents.\n", "-:1:5: Error de sintaxi [matar a] -> matar\n"},
      {"Van detenir a manifestants.\n", "-:1:5: Error de sintaxi [detenir a] -> detenir\n"},
      // a noun with no determiner makes a phrase of manner or means
      {"El van matar a cops.\n", ""},
      {"El va ferir a mort.\n", ""},
      {U8(u8"El va ferir a traïció.\n"), ""},
      {"Van matar a ganivetades el porc.\n", ""},
      // a strong personal pronoun takes a as the object, and so do tots
      // and totes taking up a weak pronoun of the verb; alone they do not
      {"M'estima a mi.\n", ""},
      {"L'estimo a ella.\n", ""},
      {U8(u8"Ens ha sorprès a nosaltres.\n"), ""},
      {U8(u8"S'estima a si mateix.\n"), ""},
      {U8(u8"Ens ha sorprès a tots.\n"), ""},
      {"Vull saludar-los a tots.\n", ""},
      {"Les estimo a totes.\n", ""},
      {"Els va convidar a tots.\n", ""},
      {"Les noies estimen a tots.\n", "-:1:11: Error de sintaxi [estimen a] -> estimen\n"},
      {"Va sorprendre a tots els presents.\n", "-:1:4: Error de sintaxi [sorprendre a] -> sorprendre\n"},
      {"Estimo a tothom.\n", "-:1:1: Error de sintaxi [Estimo a] -> Estimo\n"},
      // one adverb or two between the verb and a
      {U8(u8"No veuria tan sovint a la seva germana. Va convidar ahir a la Maria.\n"),
       U8(u8"-:1:4: Error de sintaxi [veuria tan sovint a] -> veuria tan sovint\n"
          u8"-:1:44: Error de sintaxi [convidar ahir a] -> convidar ahir\n")},
      {U8(u8"El vaig veure ahir a la televisió. La vaig esperar molt a la porta.\n"), ""},
      // a quantifier or a demonstrative before a noun of persons
      {U8(u8"Ha convidat a molta gent. Vaig veure a aquests nens.\n"),
       U8(u8"-:1:4: Error de sintaxi [convidat a] -> convidat\n-:1:32: Error de sintaxi [veure a] -> veure\n")},
      {U8(u8"Ho vaig dir a molta gent. Vaig escriure a molts amics.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnAdjectiveAfterMoltAndAFeminineNounTakesItsGender) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Em va donar una resposta molt correcte.\n", U8(u8"-:1:31: Error de concordança [correcte] -> correcta\n")},
      {U8(u8"Té una casa molt bonic.\n"), U8(u8"-:1:18: Error de concordança [bonic] -> bonica\n")},
      {U8(u8"Una explicació molt complet per a tothom.\n"), U8(u8"-:1:21: Error de concordança [complet] -> completa\n")},
      // an adjective that is also a noun of its gender and number (un bo)
      {U8(u8"És una feina molt bo.\n"), U8(u8"-:1:19: Error de concordança [bo] -> bona\n")},
      {U8(u8"És una feina molt bona.\n"), ""},
      // a noun of a person that is an adjective too
      {U8(u8"Tinc una amiga molt simpàtic.\n"), U8(u8"-:1:21: Error de concordança [simpàtic] -> simpàtica\n")},
      {U8(u8"Tinc una amiga molt simpàtica.\n"), ""},
      // an adjective that spells an infinitive or a gerund too (dolent, of doldre)
      {"Vam passar una setmana molt dur.\n", U8(u8"-:1:29: Error de concordança [dur] -> dura\n")},
      {"Una casa molt dolent.\n", U8(u8"-:1:15: Error de concordança [dolent] -> dolenta\n")},
      {"Vam passar una setmana molt dura.\n", ""},
      {"Em va donar una resposta molt correcta.\n", ""},
      // after a preposition, a participle or the definite article the
      // adjective may tell the subject's state
      {U8(u8"Estava en una reunió molt concentrat.\n"), ""},
      {"Va acabar una carrera molt cansat.\n", ""},
      {"Va acabar la carrera molt content.\n", ""},
      // but not that of a plural subject
      {"Vam fer una festa molt divertit.\n", U8(u8"-:1:24: Error de concordança [divertit] -> divertida\n")},
      // nor after ser or tenir, which say what the noun is like
      {U8(u8"És una noia molt divertit. Tinc una feina molt avorrit.\n"),
       U8(u8"-:1:18: Error de concordança [divertit] -> divertida\n"
          u8"-:1:48: Error de concordança [avorrit] -> avorrida\n")},
      {"Van acabar una carrera molt cansats.\n", ""},
      // an adjective that speech uses as an adverb, one of both genders
      {U8(u8"Condueix una moto molt ràpid.\n"), ""},
      {"Una casa molt gran.\n", ""},
      // the other adverbs of degree, una mica of two words among them
      {U8(u8"Té una casa força bonic. Era una tarda una mica fosc. Hi havia una taula massa petit.\n"),
       U8(u8"-:1:19: Error de concordança [bonic] -> bonica\n-:1:49: Error de concordança [fosc] -> fosca\n"
          u8"-:1:80: Error de concordança [petit] -> petita\n")},
      {U8(u8"Era una noia una mica tímid. Vaig menjar una mica salat. Té una casa una mica lluny.\n"),
       U8(u8"-:1:23: Error de concordança [tímid] -> tímida\n")},
      // an adjective of the noun's between the noun and molt
      {U8(u8"Vam llogar una casa rural molt acollidor. Tenia una veu greu molt ronc.\n"),
       U8(u8"-:1:32: Error de concordança [acollidor] -> acollidora\n-:1:67: Error de concordança [ronc] -> ronca\n")},
      // an adjective of a state after the object of another verb than ser
      // or tenir may be the subject's
      {U8(u8"Va passar una estona molt tranquil. Va viure una època força trist. És una noia molt content.\n"),
       U8(u8"-:1:86: Error de concordança [content] -> contenta\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnAdjectiveAfterMoltAndAPluralNounTakesItsGender) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Tinc uns amics molt simpàtiques.\n"), U8(u8"-:1:21: Error de concordança [simpàtiques] -> simpàtics\n")},
      {U8(u8"Van ser unes vacances molt bonics.\n"), U8(u8"-:1:28: Error de concordança [bonics] -> boniques\n")},
      {"Uns nens molt contents. Unes mans molt fines.\n", ""},
      // one of the other number may tell the state of the subject
      {"Va acabar unes proves molt content. Vam acabar una carrera molt contents.\n", ""},
      // a plural participle that may tell the state of a plural subject
      {"Van veure unes noies molt cansats.\n", ""},
      // but not after ser or tenir, nor with no verb before it; car closing
      // its sentence is no conjunction
      {"Tinc unes sabates molt car. Unes sabates molt car.\n",
       U8(u8"-:1:24: Error de concordança [car] -> cares\n-:1:47: Error de concordança [car] -> cares\n")},
      {U8(u8"Són uns nois molt simpàtica.\n"), U8(u8"-:1:19: Error de concordança [simpàtica] -> simpàtics\n")},
      // a relative on the noun after the adjective
      {"Va portar unes galetes molt bons que havia fet.\n", U8(u8"-:1:29: Error de concordança [bons] -> bones\n")},
      {U8(u8"Condueix unes motos molt ràpid.\n"), ""},
      // after another verb too an adjective of no state, perhaps one of both
      // genders, is the noun's; one of a state may be the subject's
      {U8(u8"Ens va posar uns exercicis molt difícil. Vaig llegir unes novel·les molt llarga. "
          u8"Tenen unes cases molt gran. Vam passar una tarda molt feliços.\n"),
       U8(u8"-:1:33: Error de concordança [difícil] -> difícils\n"
          u8"-:1:74: Error de concordança [llarga] -> llargues\n-:1:104: Error de concordança [gran] -> grans\n")},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnAdjectiveAfterMoltAndAMasculineNounTakesItsGender) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Em van donar un regal molt bonica.\n", U8(u8"-:1:28: Error de concordança [bonica] -> bonic\n")},
      {U8(u8"Tinc un amic molt simpàtica.\n"), U8(u8"-:1:19: Error de concordança [simpàtica] -> simpàtic\n")},
      {"Hem tingut un dia molt complicada.\n", U8(u8"-:1:24: Error de concordança [complicada] -> complicat\n")},
      {"Em van donar un regal molt bonic.\n", ""},
      // a participle that may tell the state of a singular subject
      {"Va acabar un examen molt cansada.\n", ""},
      // the form of the adjective's own lemma, not of another translation of
      // its Spanish word (ràpid, not rampell)
      {U8(u8"Té un cotxe molt ràpida.\n"), U8(u8"-:1:18: Error de concordança [ràpida] -> ràpid\n")},
      {U8(u8"Una pel·lícula molt interessant. Un llibre molt interessant.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheHourOneKeepsItsArticleWhole) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Ens veurem a l'una del migdia.\n", U8(u8"-:1:14: Locució incorrecta [l'una del migdia] -> la una del migdia\n")},
      {"Va trucar a l'una de la matinada.\n",
       U8(u8"-:1:13: Locució incorrecta [l'una de la matinada] -> la una de la matinada\n")},
      {"Ens veurem a la una del migdia.\n", ""},
      // the pronoun of l'una i l'altra
      {U8(u8"L'una de les dues és meva.\n"), ""},
      {U8(u8"L'una i l'altra són iguals.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheAdjectiveAfterACopulaTakesTheGenderOfTheSubjectBeforeIt) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"La casa és bonic.\n"), U8(u8"-:1:12: Error de concordança [bonic] -> bonica\n")},
      {"La cuina era molt estret.\n", U8(u8"-:1:19: Error de concordança [estret] -> estreta\n")},
      {"La cuina era una mica estret.\n", U8(u8"-:1:23: Error de concordança [estret] -> estreta\n")},
      {U8(u8"La casa és ben bonic. La feina està ben fet.\n"),
       U8(u8"-:1:16: Error de concordança [bonic] -> bonica\n-:1:41: Error de concordança [fet] -> feta\n")},
      // the article elided onto the noun, which then tells the gender alone
      {U8(u8"L'escola és petit. L'arbre era molt alta.\n"),
       U8(u8"-:1:13: Error de concordança [petit] -> petita\n-:1:37: Error de concordança [alta] -> alt\n")},
      // calent, also a gerund of caler, which no subject does
      {U8(u8"L'aigua està calent. Aquesta sopa està calent.\n"),
       U8(u8"-:1:14: Error de concordança [calent] -> calenta\n-:1:40: Error de concordança [calent] -> calenta\n")},
      {"El cotxe era vermella.\n", U8(u8"-:1:14: Error de concordança [vermella] -> vermell\n")},
      // the form of the adjective's own lemma, not of another translation of
      // its Spanish word (ràpid, not rampell; guapo, not maco)
      {U8(u8"El cotxe és ràpida. El noi és guapa.\n"),
       U8(u8"-:1:13: Error de concordança [ràpida] -> ràpid\n-:1:31: Error de concordança [guapa] -> guapo\n")},
      {U8(u8"La porta està tancat.\n"), U8(u8"-:1:15: Error de concordança [tancat] -> tancada\n")},
      {"Les portes estaven oberts.\n", U8(u8"-:1:20: Error de concordança [oberts] -> obertes\n")},
      // a participle that is no adjective, of the passive
      {U8(u8"La reunió ha estat ajornat. La carta va ser enviat. Els documents han estat enviades.\n"),
       U8(u8"-:1:20: Error de concordança [ajornat] -> ajornada\n-:1:45: Error de concordança [enviat] -> enviada\n"
          u8"-:1:77: Error de concordança [enviades] -> enviats\n")},
      {U8(u8"La reunió ha estat ajornada. La Maria ha estat treballant.\n"), ""},
      // estar takes no noun for its predicate: a participle that is also a
      // noun (trencada, tancada) is the participle there
      {U8(u8"El cotxe està trencada. El vidre estava tancada.\n"),
       U8(u8"-:1:15: Error de concordança [trencada] -> trencat\n-:1:41: Error de concordança [tancada] -> tancat\n")},
      // after les a noun of two genders is the feminine one
      {"Les claus han estat trobats. Les claus eren petits.\n",
       U8(u8"-:1:21: Error de concordança [trobats] -> trobades\n-:1:45: Error de concordança [petits] -> petites\n")},
      {"Les claus han estat trobades. Els claus eren petits.\n", ""},
      // and after els the masculine one
      {"Els alumnes estan cansades. Els claus eren petites.\n",
       U8(u8"-:1:19: Error de concordança [cansades] -> cansats\n-:1:44: Error de concordança [petites] -> petits\n")},
      // car closing its sentence is no conjunction
      {"Les sabates eren molt car.\n", U8(u8"-:1:23: Error de concordança [car] -> cares\n")},
      // a weekday after de, the subject's complement of a time; a noun of a
      // thing that is also one of a person of its gender (músic, música)
      {U8(u8"La festa de dissabte va ser molt divertit. La música és bonic.\n"),
       U8(u8"-:1:34: Error de concordança [divertit] -> divertida\n-:1:57: Error de concordança [bonic] -> bonica\n")},
      {U8(u8"Diu que la paret és blanc.\n"), U8(u8"-:1:21: Error de concordança [blanc] -> blanca\n")},
      // past a complement with de, whose noun is not the subject; a noun of a
      // part or a kind may give its complement's inflection
      {U8(u8"La farmàcia de la plaça estava tancat. El pare de la nena està cansada.\n"),
       U8(u8"-:1:32: Error de concordança [tancat] -> tancada\n-:1:64: Error de concordança [cansada] -> cansat\n")},
      {U8(u8"La porta de l'escola està tancat. El cotxe de la meva germana és vermella.\n"),
       U8(u8"-:1:27: Error de concordança [tancat] -> tancada\n-:1:66: Error de concordança [vermella] -> vermell\n")},
      {U8(u8"La majoria dels alumnes estan cansats. Aquesta mena de cotxes són cars. El fill de la veïna és alt.\n"),
       ""},
      // de elided onto the complement's noun, its determiner or its article
      {U8(u8"Les vacances d'estiu van ser molt divertits. La casa d'una amiga és petit. La mare d'en Joan és alt.\n"),
       U8(u8"-:1:35: Error de concordança [divertits] -> divertides\n-:1:69: Error de concordança [petit] -> petita\n"
          u8"-:1:97: Error de concordança [alt] -> alta\n")},
      // a name after its personal article, which tells its gender
      {U8(u8"Crec que la Marta està enfadat. En Joan és molt alta. Per a la Marta és important.\n"),
       U8(u8"-:1:24: Error de concordança [enfadat] -> enfadada\n-:1:49: Error de concordança [alta] -> alt\n")},
      // a name after the elided article, feminine when it ends in a
      {U8(u8"L'Eva és molt simpàtic. Diu que l'Olga estava preocupat. L'Oriol és alt. L'Alguer és bonic.\n"),
       U8(u8"-:1:15: Error de concordança [simpàtic] -> simpàtica\n"
          u8"-:1:47: Error de concordança [preocupat] -> preocupada\n")},
      // the second term of a subject of two: the plural of both when their
      // articles tell the genders, else only a singular adjective of both
      // genders whose plural is one
      {U8(u8"Tinc classe i els exàmens són molt difícil. El pare i la mare estan cansat. "
          u8"Els nens i les nenes són feliç.\n"),
       U8(u8"-:1:36: Error de concordança [difícil] -> difícils\n-:1:69: Error de concordança [cansat] -> cansats\n")},
      {U8(u8"La mare i la tieta estan cansat. La Maria i en Joan estan contenta. La mare i la tieta estan cansades.\n"),
       U8(u8"-:1:26: Error de concordança [cansat] -> cansades\n"
          u8"-:1:59: Error de concordança [contenta] -> contents\n")},
      // after abans or després opening the clause
      {U8(u8"Abans la roba era més barat. Diu que després la casa estava brut.\n"),
       U8(u8"-:1:23: Error de concordança [barat] -> barata\n-:1:61: Error de concordança [brut] -> bruta\n")},
      // past a relative clause of the subject's noun, with a verb of its own
      {U8(u8"La noia que vaig conèixer és simpàtic. La pel·lícula que m'agrada és molt llarg.\n"),
       U8(u8"-:1:30: Error de concordança [simpàtic] -> simpàtica\n-:1:75: Error de concordança [llarg] -> llarga\n")},
      {U8(u8"La noia que el seu germà és alt. La noia que diu que el noi és alt. La noia que coneixes és simpàtica.\n"),
       ""},
      // or of on, where the noun is
      {U8(u8"La ciutat on visc és petit. El poble on viuen els meus avis és molt bonica. "
          u8"El lloc on la gent és feliç.\n"),
       U8(u8"-:1:22: Error de concordança [petit] -> petita\n-:1:69: Error de concordança [bonica] -> bonic\n")},
      // an adverb after the adjective, as a preposition after it
      {U8(u8"La nena estava molt cansat després de l'excursió.\n"),
       U8(u8"-:1:21: Error de concordança [cansat] -> cansada\n")},
      {"La nena estava cansat avui.\n", U8(u8"-:1:16: Error de concordança [cansat] -> cansada\n")},
      // de elided onto the word after the adjective
      {U8(u8"Els seus pares estan molt orgullós d'elles. La biblioteca està ple d'estudiants. "
          u8"El noi és capaç d'això.\n"),
       U8(u8"-:1:27: Error de concordança [orgullós] -> orgullosos\n-:1:64: Error de concordança [ple] -> plena\n")},
      // and a complement of how long or when, tot and a noun of a time
      {U8(u8"La botiga estarà tancat tot el mes. La cuina era brut cada matí. L'aula està buit tota la tarda. "
          u8"La casa és gran tot i que és vella. La nena està contenta tot el dia.\n"),
       U8(u8"-:1:18: Error de concordança [tancat] -> tancada\n-:1:50: Error de concordança [brut] -> bruta\n"
          u8"-:1:78: Error de concordança [buit] -> buida\n")},
      {U8(u8"La casa és bonica i el jardí és gran.\n"), ""},
      // on, si and mentre open a clause before its subject; segur, also an
      // adverb (segur que ve), is the adjective after the copula
      {U8(u8"Hi ha un bar on la cervesa és molt barat. Si la sopa està fred, escalfa-la. "
          u8"Mentre la mare estava ocupat, vam jugar. Ella no està segur. El lloc on la gent és feliç. "
          u8"Segur que la nena ho sap.\n"),
       U8(u8"-:1:36: Error de concordança [barat] -> barata\n-:1:59: Error de concordança [fred] -> freda\n"
          u8"-:1:99: Error de concordança [ocupat] -> ocupada\n-:1:131: Error de concordança [segur] -> segura\n")},
      // and its number
      {"Els nens estan content. Les cases eren gran.\n",
       U8(u8"-:1:16: Error de concordança [content] -> contents\n-:1:40: Error de concordança [gran] -> grans\n")},
      {U8(u8"La casa és molt bonics. El nen està cansats.\n"),
       U8(u8"-:1:17: Error de concordança [bonics] -> bonica\n-:1:37: Error de concordança [cansats] -> cansat\n")},
      {U8(u8"La nena està feliç. Els nens estan bé. Els resultats són igual. Els nens estan contents.\n"), ""},
      // the first person plural, whose subject is plural; tots or totes
      // before it tell the gender
      {U8(u8"Al final tots estàvem molt content. Ahir vam estar ocupada. Totes érem una mica nerviós. "
          u8"Hem estat preocupat. Estem bé. Som a casa. Estàvem d'acord. Som un grup petit. Estem millor. "
          u8"Vosaltres sou molt amable.\n"),
       U8(u8"-:1:28: Error de concordança [content] -> contents\n"
          u8"-:1:52: Error de concordança [ocupada] -> ocupades\n"
          u8"-:1:81: Error de concordança [nerviós] -> nervioses\n"
          u8"-:1:100: Error de concordança [preocupat] -> preocupats\n")},
      // an adjective of both genders in the singular, with no tots nor totes:
      // both plurals
      {U8(u8"Som molt feliç. Vam ser capaç de tot. Tots som feliç. Som feliços.\n"),
       U8(u8"-:1:10: Error de concordança [feliç] -> feliços | felices\n"
          u8"-:1:25: Error de concordança [capaç] -> capaços | capaces\n"
          u8"-:1:48: Error de concordança [feliç] -> feliços\n")},
      // a noun of a part before dels or de les and a plural noun, with a
      // plural copula
      {U8(u8"La majoria dels alumnes estan cansat. Una part de les noies eren molt content. "
          u8"La majoria dels alumnes està cansada.\n"),
       U8(u8"-:1:31: Error de concordança [cansat] -> cansats\n"
          u8"-:1:71: Error de concordança [content] -> contentes\n")},
      // tothom, ningú or algú, of the singular
      {U8(u8"Quan vam acabar, tothom estava molt cansats. Ningú no va ser puntuals. Algú ha estat molt amables. "
          u8"Tothom està content.\n"),
       U8(u8"-:1:37: Error de concordança [cansats] -> cansat\n"
          u8"-:1:62: Error de concordança [puntuals] -> puntual\n"
          u8"-:1:91: Error de concordança [amables] -> amable\n")},
      // an adjective right after the noun, altre before it, and a possessive
      // after the article standing for the noun
      {U8(u8"Les ciutats italianes són molt bonic. Els altres alumnes són molt divertit. La meva va quedar cremat. "
          u8"La casa gran és bonica.\n"),
       U8(u8"-:1:32: Error de concordança [bonic] -> boniques\n"
          u8"-:1:67: Error de concordança [divertit] -> divertits\n"
          u8"-:1:95: Error de concordança [cremat] -> cremada\n")},
      // the noun one of a person, an adjective too, after a possessive or not
      {U8(u8"La meva germana petita està malalt. La germana gran està malalta.\n"),
       U8(u8"-:1:29: Error de concordança [malalt] -> malalta\n")},
      // a possessive between the article and the noun
      {U8(u8"Les meves amigues són molt simpàtics. El meu germà està cansada.\n"),
       U8(u8"-:1:28: Error de concordança [simpàtics] -> simpàtiques\n"
          u8"-:1:57: Error de concordança [cansada] -> cansat\n")},
      {U8(u8"La meva mare és metge. La meva germana i el seu amic estan cansats.\n"), ""},
      // a subject pronoun of the third person that tells its gender
      {U8(u8"Ella està cansat. Elles són molt simpàtics. Ell ha estat cansada.\n"),
       U8(u8"-:1:11: Error de concordança [cansat] -> cansada\n"
          u8"-:1:34: Error de concordança [simpàtics] -> simpàtiques\n"
          u8"-:1:58: Error de concordança [cansada] -> cansat\n")},
      {U8(u8"Ella és metge. Ella està clar que vindrà. Per a ella està bé.\n"), ""},
      // one of a plural noun phrase: una or un, of the noun's gender
      {U8(u8"Una de les amigues és bonic. Un dels nois està cansada.\n"),
       U8(u8"-:1:23: Error de concordança [bonic] -> bonica\n-:1:48: Error de concordança [cansada] -> cansat\n")},
      {U8(u8"Una de les amigues és bonica. Un dels nois està cansat. Una de les amigues és metge.\n"), ""},
      // a possessive before the noun
      {U8(u8"Una de les meves amigues està cansat. Un dels seus fills és alta.\n"),
       U8(u8"-:1:31: Error de concordança [cansat] -> cansada\n-:1:61: Error de concordança [alta] -> alt\n")},
      // and so of a number in the noun's place
      {U8(u8"Una de les dues estava trencat. Un dels tres és alta.\n"),
       U8(u8"-:1:24: Error de concordança [trencat] -> trencada\n-:1:49: Error de concordança [alta] -> alt\n")},
      // no or an adverb between the subject and the copula
      {U8(u8"Ella sempre està cansat. La porta no està tancat. Ell ja no és alta.\n"),
       U8(u8"-:1:18: Error de concordança [cansat] -> cansada\n"
          u8"-:1:43: Error de concordança [tancat] -> tancada\n"
          u8"-:1:64: Error de concordança [alta] -> alt\n")},
      {U8(u8"Ella sempre està cansada. La porta no està tancada. Aquella tarda no estava content.\n"), ""},
      // a complement of a time after the noun, and a conjunction that opens
      // another clause after the adjective
      {U8(u8"La reunió d'ahir va ser molt llarg. La casa és bonic però cara.\n"),
       U8(u8"-:1:30: Error de concordança [llarg] -> llarga\n-:1:48: Error de concordança [bonic] -> bonica\n")},
      {U8(u8"La germana sempre està cansat quan torna. La noia està content si guanya.\n"),
       U8(u8"-:1:24: Error de concordança [cansat] -> cansada\n-:1:56: Error de concordança [content] -> contenta\n")},
      {U8(u8"La classe d'ahir va ser molt interessant. La porta està oberta quan plou.\n"), ""},
      // the person something seems so to before semblar
      {U8(u8"La seva actitud em va semblar molt correcte. La casa no em sembla petit.\n"),
       U8(u8"-:1:36: Error de concordança [correcte] -> correcta\n-:1:67: Error de concordança [petit] -> petita\n")},
      {U8(u8"La pel·lícula li ha semblat avorrida. La casa em sembla bé.\n"), ""},
      {U8(u8"Ella és feliç. Ells estan contents.\n"), ""},
      // i after a noun or a name joins a second term to the subject, not so
      // after a verb
      {"El pare i la mare estan cansats.\n", ""},
      {"Avui plou i la cuina era molt estret.\n", U8(u8"-:1:31: Error de concordança [estret] -> estreta\n")},
      {U8(u8"Les cases del poble són de pedra i els carrers són molt estret.\n"),
       U8(u8"-:1:57: Error de concordança [estret] -> estrets\n")},
      // an adjective that speech uses as an adverb is the subject's after
      // the copula, graded or not; after a verb of coming it may be an
      // adverb
      {U8(u8"La noia és molt alt.\n"), U8(u8"-:1:17: Error de concordança [alt] -> alta\n")},
      {U8(u8"La nena és alt. La mare sembla fluix. La nena va arribar ràpid.\n"),
       U8(u8"-:1:12: Error de concordança [alt] -> alta\n-:1:32: Error de concordança [fluix] -> fluixa\n")},
      // an adjective that spells an infinitive too, after an adverb of degree
      {U8(u8"La feina és molt dur. La meva feina és dur paquets.\n"),
       U8(u8"-:1:18: Error de concordança [dur] -> dura\n")},
      {U8(u8"La noia és molt alta.\n"), ""},
      // and so is one that is an adverb too, whose adjective's lemma gives
      // the form
      {U8(u8"La música era molt fort. La veu és baix.\n"),
       U8(u8"-:1:20: Error de concordança [fort] -> forta\n-:1:36: Error de concordança [baix] -> baixa\n")},
      {U8(u8"La nena canta molt fort. La veu és baixa.\n"), ""},
      // after i that joins a clause to one that ends in a complement of its
      // verb, no term of a subject of two
      {U8(u8"Ahir vam anar al cinema i la pel·lícula va ser molt divertit. Vam anar a la platja i l'aigua estava molt "
          u8"fred.\n"),
       U8(u8"-:1:53: Error de concordança [divertit] -> divertida\n-:1:106: Error de concordança [fred] -> freda\n")},
      // a second adjective joined by i to one that agrees
      {U8(u8"Les cases són boniques i antics. La noia és molt alta i simpàtic.\n"),
       U8(u8"-:1:26: Error de concordança [antics] -> antigues\n"
          u8"-:1:57: Error de concordança [simpàtic] -> simpàtica\n")},
      // or by però, to one of both genders
      {U8(u8"La casa és gran i una mica fosc. La sala és petita però fosc.\n"),
       U8(u8"-:1:28: Error de concordança [fosc] -> fosca\n-:1:57: Error de concordança [fosc] -> fosca\n")},
      // or to one out of agreement too, both in one finding; the second
      // alone agrees with the first alone
      {U8(u8"La pel·lícula era molt llarg i una mica avorrit. Les noies són alts però simpàtiques.\n"),
       U8(u8"-:1:24: Error de concordança [llarg i una mica avorrit] -> llarga i una mica avorrida\n"
          u8"-:1:64: Error de concordança [alts] -> altes\n")},
      // the first one also the plural of a noun (grans, of gra)
      {U8(u8"Les cases són grans i antics. Els pobles són grans però boniques.\n"),
       U8(u8"-:1:23: Error de concordança [antics] -> antigues\n"
          u8"-:1:57: Error de concordança [boniques] -> bonics\n")},
      // and so it is in a comparison, que after it
      {U8(u8"La meva germana és més alt que jo. Les nenes són menys alts.\n"),
       U8(u8"-:1:24: Error de concordança [alt] -> alta\n-:1:56: Error de concordança [alts] -> altes\n")},
      // a noun of a time tells when: the adjective is the unnamed subject's
      {"Aquella tarda estava content.\n", ""},
      {"El dilluns estava cansada.\n", ""},
      {"Aquella nit era fosc.\n", ""},
      // a noun may be the predicate; after a verb the noun is no subject
      {U8(u8"La noia és metge.\n"), ""},
      {U8(u8"Vaig veure la noia i estava content.\n"), ""},
      // the copula in another number has another subject
      {U8(u8"Les dades són correctes.\n"), ""},
      // a noun that is also an adjective, after its article, names a being
      // of the article's gender
      {U8(u8"La senyora està molt cansat.\n"), U8(u8"-:1:22: Error de concordança [cansat] -> cansada\n")},
      {U8(u8"La vella estava content.\n"), U8(u8"-:1:17: Error de concordança [content] -> contenta\n")},
      {U8(u8"La senyora està molt cansada.\n"), ""},
      // an adverb of time may open the clause before the subject
      {"Avui les noies estan cansats.\n", U8(u8"-:1:22: Error de concordança [cansats] -> cansades\n")},
      // and so may a demonstrative or cada and a noun of a time
      {U8(u8"Cada dia la nena està cansat.\n"), U8(u8"-:1:23: Error de concordança [cansat] -> cansada\n")},
      {U8(u8"Vaig veure ahir la noia i estava content.\n"), ""},
      {U8(u8"El senyor està molt cansat.\n"), ""},
      {U8(u8"La jove està molt cansada.\n"), ""},  // one form for both genders
      // the copula in two words, the periphrastic past or haver and a
      // participle, its auxiliary carrying the person
      {U8(u8"La reunió va ser molt profitós.\n"), U8(u8"-:1:23: Error de concordança [profitós] -> profitosa\n")},
      {"La sala ha estat petit.\n", U8(u8"-:1:18: Error de concordança [petit] -> petita\n")},
      {"Les portes van estar oberts.\n", U8(u8"-:1:22: Error de concordança [oberts] -> obertes\n")},
      // the future of estar, and arribar, sortir or tornar in the past, whose
      // adjective tells the subject's state as it comes or goes; not an
      // ordinal of the order they came in
      {U8(u8"La botiga estarà tancat. Les botigues estaran tancat.\n"),
       U8(u8"-:1:18: Error de concordança [tancat] -> tancada\n-:1:47: Error de concordança [tancat] -> tancades\n")},
      {U8(u8"Les noies van arribar cansat. La nena va sortir content. Els nens van tornar cansada.\n"),
       U8(u8"-:1:23: Error de concordança [cansat] -> cansades\n-:1:49: Error de concordança [content] -> contenta\n"
          u8"-:1:78: Error de concordança [cansada] -> cansats\n")},
      // and in the present or the imperfect, and quedar; a noun spelt as the
      // adjective is none of its own there (net, also the grandson)
      {U8(u8"Els alumnes arriben cansat. La nena tornava content. La finestra va quedar obert.\n"),
       U8(u8"-:1:21: Error de concordança [cansat] -> cansats\n-:1:45: Error de concordança [content] -> contenta\n"
          u8"-:1:76: Error de concordança [obert] -> oberta\n")},
      {"La camisa va sortir net. Les noies surten primer. La camisa li queda gran.\n",
       U8(u8"-:1:21: Error de concordança [net] -> neta\n")},
      // past the place the verb reaches or leaves, not where the adjective
      // may be the place's
      {U8(u8"La nena va arribar a casa molt cansat. La Maria va sortir de l'escola enfadat. "
          u8"La nena va arribar al parc nou.\n"),
       U8(u8"-:1:32: Error de concordança [cansat] -> cansada\n-:1:71: Error de concordança [enfadat] -> enfadada\n")},
      // a subject named in a clause before with the same auxiliary, joined
      // by i, not past a clause of its own
      {U8(u8"La Maria va discutir amb el cap i va tornar a casa molt enfadat. El Joan va veure la Maria i va quedar "
          u8"molt content. La Maria va dir que en Joan va venir i va tornar cansat.\n"),
       U8(u8"-:1:57: Error de concordança [enfadat] -> enfadada\n")},
      {U8(u8"La reunió va ser molt profitosa.\n"), ""},
      {"Les portes va estar oberts.\n", U8(u8"-:1:12: Error de concordança [va] -> van\n")},  // the auxiliary's
      {"Aquella tarda va estar content.\n", ""},
      {"Vaig veure la noia i va estar content.\n", ""},
  };
  ExpectFindings(kCases);
}

// The passive with es of a verb of selling, letting, seeking or needing
// takes the number of its subject after it.
TEST(LearnerErrorsTest, ThePassiveWithEsTakesTheNumberOfItsSubject) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Es ven pisos. Aquí es lloga unes habitacions. Es busca cambrers.\n"),
       U8(u8"-:1:4: Error de concordança [ven] -> venen\n-:1:23: Error de concordança [lloga] -> lloguen\n"
          u8"-:1:50: Error de concordança [busca] -> busquen\n")},
      // a singular, de, or a verb whose es may be the one it is done for
      {U8(u8"Es venen pisos. Es ven la casa. Es ven de tot. Es compra llibres.\n"), ""},
      // haver de and an infinitive whose object no one does for himself,
      // de elided or not; not a singular, nor a verb one may do for himself
      {U8(u8"S'ha de complir les normes. Deia que s'hauria d'evitar els errors. S'ha de complir la norma. "
          u8"La Maria s'ha de prendre les pastilles. S'han de seguir les instruccions.\n"),
       U8(u8"-:1:1: Error de concordança [S'ha] -> S'han\n-:1:38: Error de concordança [s'hauria] -> s'haurien\n")},
  };
  ExpectFindings(kCases);
}

// An hour of the clock after ser is its subject: ser, or the modal before
// it, takes its number.
TEST(LearnerErrorsTest, AnHourAfterSerIsItsSubject) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Deu ser les cinc. Ja era les deu quan va arribar. Crec que serà la una.\n"),
       U8(u8"-:1:1: Error de concordança [Deu] -> Deuen\n-:1:22: Error de concordança [era] -> eren\n")},
      {U8(u8"Encara no és les dues i quart. Deuen ser la una.\n"),
       U8(u8"-:1:11: Error de concordança [és] -> són\n-:1:32: Error de concordança [Deuen] -> Deu\n")},
      {U8(u8"Ha de ser les tres. Havia de ser la una.\n"), U8(u8"-:1:1: Error de concordança [Ha] -> Han\n")},
      // a noun after the numeral, or a subject of its own before ser
      {U8(u8"Són les cinc. Deuen ser les deu. El que vull és les dues coses. La festa és les cinc.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, VeureClosingItsClauseTakesHiUnlessItTellsWhatWasJustDone) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"No puc veure.\n", "-:1:8: Error de sintaxi [veure] -> veure-hi\n"},
      {"Ha tornat a veure.\n", "-:1:13: Error de sintaxi [veure] -> veure-hi\n"},
      // acabar de: what was just seen, the object unsaid
      {"Acabo de veure.\n", ""},
      {"Vaig acabar de veure.\n", ""},
      {"No acabo de veure.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, APerceptionVerbInARelativeClauseOnANounHasItsQueForObject) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // the que of a relative on a name or a noun, however far before the
      // verb, is what is seen
      {"Em vaig trobar la Marta, que feia temps que no veia.\n", ""},
      {"Vaig trobar les claus que ja no veia.\n", ""},
      {"Vaig trobar l'home que no veia.\n", ""},
      // with no object anywhere the faculty of sight takes hi; the que of a
      // time, or one after a verb, is none
      {"Sense ulleres no veig.\n", "-:1:18: Error de sintaxi [veig] -> hi veig\n"},
      {"Em va dir que no veia.\n", "-:1:18: Error de sintaxi [veia] -> hi veia\n"},
      {"Fa temps que no veig.\n", "-:1:17: Error de sintaxi [veig] -> hi veig\n"},
      {U8(u8"El dia que no veia.\n"), "-:1:15: Error de sintaxi [veia] -> hi veia\n"},
      // a mark closes the relative before the verb's own clause
      {U8(u8"El metge, que és bo, diu que no veig.\n"), "-:1:33: Error de sintaxi [veig] -> hi veig\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, DoncsOfACauseIsPerque) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Vaig anar a la platja, doncs feia calor.\n", U8(u8"-:1:24: Error de sintaxi [doncs] -> perquè\n")},
      {U8(u8"No va venir, doncs no es trobava bé.\n"), U8(u8"-:1:14: Error de sintaxi [doncs] -> perquè\n")},
      // its subject before the verb
      {"Jo no estava d'acord, doncs el cotxe estava ben aparcat.\n",
       U8(u8"-:1:23: Error de sintaxi [doncs] -> perquè\n")},
      {"No va venir, doncs ell estava malalt.\n", U8(u8"-:1:14: Error de sintaxi [doncs] -> perquè\n")},
      // doncs of a consequence: opening the sentence, between commas, before
      // another tense, or after a clause of a condition or a time
      {U8(u8"Doncs no hi aniré. Plou, doncs, i no sortirem. Penso, doncs existeixo.\n"), ""},
      {U8(u8"Si feia calor, doncs anàvem a la platja. Quan plovia, doncs no sortíem.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnAdjectiveRightAfterItsNounTakesItsGender) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Tinc una casa bonic.\n", U8(u8"-:1:15: Error de concordança [bonic] -> bonica\n")},
      {"Viu en aquella casa petit amb el seu gos.\n", U8(u8"-:1:21: Error de concordança [petit] -> petita\n")},
      {"El cotxe vermella i la moto blava.\n", U8(u8"-:1:10: Error de concordança [vermella] -> vermell\n")},
      {"Tinc unes cases bonics.\n", U8(u8"-:1:17: Error de concordança [bonics] -> boniques\n")},
      // an adjective whose form in the noun's gender is a noun too, and
      // that is a name as well (blanca, the note; Blanc)
      {"Portava una camisa blanc.\n", U8(u8"-:1:20: Error de concordança [blanc] -> blanca\n")},
      // the bare object of portar, tenir or voler
      {U8(u8"Porta roba còmode. Vull roba còmode per anar a la feina. Portava barba blanc.\n"),
       U8(u8"-:1:12: Error de concordança [còmode] -> còmoda\n-:1:30: Error de concordança [còmode] -> còmoda\n"
          u8"-:1:72: Error de concordança [blanc] -> blanca\n")},
      // nou, also the numeral and the walnut, closing the phrase of a feminine
      // noun; the ordinal only after la and a numbered thing (la pàgina nou)
      {"Tenen una casa nou.\n", U8(u8"-:1:16: Error de concordança [nou] -> nova\n")},
      {U8(u8"La casa nou és molt gran.\n"), U8(u8"-:1:9: Error de concordança [nou] -> nova\n")},
      {U8(u8"Una pàgina nou. Obre la porta nou. Va pintar la casa nou vegades.\n"),
       U8(u8"-:1:12: Error de concordança [nou] -> nova\n")},
      // after a plural noun, an adjective that is also a plural noun of things
      {U8(u8"Vaig comprar unes sabates nous. Vaig llegir els llibres noves.\n"),
       U8(u8"-:1:27: Error de concordança [nous] -> noves\n-:1:57: Error de concordança [noves] -> nous\n")},
      {U8(u8"Vaig menjar unes nous. Vull les paraules clau. Tinc unes sabates noves.\n"), ""},
      // after a plural noun an adjective of the singular, but one of the
      // subject's state
      {U8(u8"Tinc uns pantalons blau. Vam visitar unes ciutats antiga. Tenia els ulls petit. "
          u8"Vaig fer els deures content. Va passar les vacances tranquil.\n"),
       U8(u8"-:1:20: Error de concordança [blau] -> blaus\n-:1:51: Error de concordança [antiga] -> antigues\n"
          u8"-:1:74: Error de concordança [petit] -> petits\n")},
      // so after a plural quantifier, and an adjective of both genders
      {U8(u8"Hi havia moltes flors vermella. Tinc alguns amics simpàtica. Vaig veure unes cases gran. "
          u8"Tenim uns veïns amable. Vaig passar unes vacances feliç.\n"),
       U8(u8"-:1:23: Error de concordança [vermella] -> vermelles\n"
          u8"-:1:51: Error de concordança [simpàtica] -> simpàtics\n"
          u8"-:1:84: Error de concordança [gran] -> grans\n-:1:106: Error de concordança [amable] -> amables\n")},
      // the adjective of a superlative takes the article's inflection
      {U8(u8"Aquestes cançons són les més bonic. Aquest cotxe és el menys cara. És una de les menys alt. "
          u8"La més gran és la Maria.\n"),
       U8(u8"-:1:30: Error de concordança [bonic] -> boniques\n-:1:62: Error de concordança [cara] -> car\n"
          u8"-:1:88: Error de concordança [alt] -> altes\n")},
      // the form of the adjective's own lemma (guapo, not maco)
      {"Tinc un amic guapa. Tinc unes amigues guapos de Vic.\n",
       U8(u8"-:1:14: Error de concordança [guapa] -> guapo\n-:1:39: Error de concordança [guapos] -> guapes\n")},
      {"Tinc una casa bonica i un cotxe vermell.\n", ""},
      // a second adjective joined by i to one that agrees, perhaps after an
      // adverb of degree of one word or two
      {U8(u8"Era una tarda freda i una mica fosc. Tenia una veu greu i molt ronc.\n"),
       U8(u8"-:1:32: Error de concordança [fosc] -> fosca\n-:1:64: Error de concordança [ronc] -> ronca\n")},
      // after a list joined by commas, an adverb of degree before an
      // adjective of it; a participle after the object of ser or tenir
      {U8(u8"Vivia en una habitació petita, freda i humit. És una persona molt amable i simpàtic.\n"),
       U8(u8"-:1:40: Error de concordança [humit] -> humida\n-:1:76: Error de concordança [simpàtic] -> simpàtica\n")},
      {U8(u8"Va ser una nit llarga i molt avorrit. Va acabar una cursa llarga i cansat.\n"),
       U8(u8"-:1:30: Error de concordança [avorrit] -> avorrida\n")},
      // so after però, a comma before it or not
      {U8(u8"Era una casa vella, però bonic. Tenia un gos vell però molt juganera.\n"),
       U8(u8"-:1:26: Error de concordança [bonic] -> bonica\n-:1:61: Error de concordança [juganera] -> juganer\n")},
      {U8(u8"Tenia una bufanda llarga i groc. Va passar la nit tranquil·la i content. Tenia la cara pàl·lida i "
          u8"els ulls vermells.\n"),
       U8(u8"-:1:28: Error de concordança [groc] -> groga\n")},
      // the phrase alone between two marks, with no verb: an adjective that
      // is a noun or a name too, or an adverb, is the adjective
      {"La casa blanc. Una noia alt. El cotxe nova.\n",
       U8(u8"-:1:9: Error de concordança [blanc] -> blanca\n-:1:25: Error de concordança [alt] -> alta\n"
          u8"-:1:39: Error de concordança [nova] -> nou\n")},
      {U8(u8"La casa blanca. Una noia alta. El vi blanc. Les paraules clau. El cotxe taronja. La pàgina nou.\n"), ""},
      // and so is one after a noun of a time, and after a copula one used as
      // an adverb (parla baix)
      {"La nit fosc. La nit clar.\n",
       U8(u8"-:1:8: Error de concordança [fosc] -> fosca\n-:1:21: Error de concordança [clar] -> clara\n")},
      {"Era una nit clar. Era una veu baix.\n",
       U8(u8"-:1:13: Error de concordança [clar] -> clara\n-:1:31: Error de concordança [baix] -> baixa\n")},
      {"La setmana passat vaig anar a Reus.\n", U8(u8"-:1:12: Error de concordança [passat] -> passada\n")},
      {"Ella parla baix. Ell ho diu clar. Diu les coses clar. Vaig passar la nit tranquil.\n", ""},
      {U8(u8"Va estar tota la tarda inquiet. Era la nit més fosca. Era una nit clara.\n"), ""},
      // alone a form of soler is the adjective (soler needs its infinitive),
      // and after tenir the adjective describes its object
      {U8(u8"La noia sol. Té la veu baix.\n"),
       U8(u8"-:1:9: Error de concordança [sol] -> sola\n-:1:24: Error de concordança [baix] -> baixa\n")},
      {U8(u8"La noia sola. Té la veu baixa. La noia sol venir. La noia canta. Parla amb la veu baix.\n"), ""},
      // a numeral before the noun, of its gender or of the noun's; a noun
      // of a person that is an adjective too
      {"Tinc tres germanes petits.\n", U8(u8"-:1:20: Error de concordança [petits] -> petites\n")},
      {"Tinc dues cases bonics i dos cotxes vermelles.\n",
       U8(u8"-:1:17: Error de concordança [bonics] -> boniques\n-:1:37: Error de concordança [vermelles] -> vermells\n")},
      {"Tinc les germanes petits.\n", U8(u8"-:1:19: Error de concordança [petits] -> petites\n")},
      {"Tinc tres germanes petites i quatre gats negres.\n", ""},
      // a complement between: the adjective may be the first noun's
      {"Tinc una casa de camp bonica.\n", ""},
      {"El cotxe de la noia vermell.\n", ""},
      // a noun of both genders, an adjective of one form for both
      {"Hi ha una senyal vermell.\n", ""},
      {"Tinc una casa gran.\n", ""},
      // a name, a noun in apposition, a participle
      {"Ha trucat la Maria Rosa.\n", ""},
      {U8(u8"Té un cotxe taronja i una moto rosa.\n"), ""},
      {"Va acabar la carrera cansat.\n", ""},
      // an adjective of the subject's state, one that speech uses as an
      // adverb, and a noun of quantity that makes an adverb
      {"Va acabar la feina content.\n", ""},
      // but after a verb of wanting or having a thing, the thing's state
      {U8(u8"Vull una vida tranquil. Tinc la consciència tranquil.\n"),
       U8(u8"-:1:15: Error de concordança [tranquil] -> tranquil·la\n"
          u8"-:1:45: Error de concordança [tranquil] -> tranquil·la\n")},
      {U8(u8"Condueix la moto ràpid.\n"), ""},
      {"Estava una mica trist.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheSubjectBeforeItsVerbAndAPhraseWithAComplementAgreeWithTheirNoun) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // the subject at the head of its clause, its verb right after: an
      // adjective or a participle, in the noun's gender and number
      {U8(u8"Els cotxes vermelles són meus.\n"), U8(u8"-:1:12: Error de concordança [vermelles] -> vermells\n")},
      {U8(u8"La cadira trencat és al pati.\n"), U8(u8"-:1:11: Error de concordança [trencat] -> trencada\n")},
      {U8(u8"Les finestres obert són a dalt.\n"), U8(u8"-:1:15: Error de concordança [obert] -> obertes\n")},
      {"Quan la porta tancat va fer soroll, vam sortir.\n", U8(u8"-:1:15: Error de concordança [tancat] -> tancada\n")},
      {U8(u8"Ara els cotxes vermelles són meus.\n"), U8(u8"-:1:16: Error de concordança [vermelles] -> vermells\n")},
      {U8(u8"Els cotxes vermells són meus. La cadira trencada és al pati.\n"), ""},
      // joined to a noun before, or after the verb, the word may be
      // another's: the nouns together, the subject's state
      {"El nen i la nena cansats van marxar.\n", ""},
      {"Va acabar la carrera cansat i va marxar.\n", ""},
      {"Van pintar la casa contents.\n", ""},
      // a noun of both genders, an adjective of one form for both
      {U8(u8"La mar tranquil és bonica.\n"), ""},
      {U8(u8"La gent jove és feliç.\n"), ""},
      // after de and a noun, an adjective that agrees with neither noun, in
      // the inflection of the nearer (its gender first), else the first's
      {"Tenim una casa de camp bonics.\n", U8(u8"-:1:24: Error de concordança [bonics] -> bonic\n")},
      {"Tenim unes cases de camp bonica.\n", U8(u8"-:1:26: Error de concordança [bonica] -> boniques\n")},
      {"Tenim una casa de fusta bonic.\n", U8(u8"-:1:25: Error de concordança [bonic] -> bonica\n")},
      {"Tenim una casa d'estiu bonics.\n", U8(u8"-:1:24: Error de concordança [bonics] -> bonic\n")},
      {"Tenim una casa de camp bonic. Tinc un got d'aigua freda.\n", ""},
      // nouns joined before it, a phrase after a preposition (a place
      // between an object and its predicate), a noun of the complement's
      // own complement
      // the complement's noun with its article, joined to de or not
      {"El cotxe de la noia vermells.\n", U8(u8"-:1:21: Error de concordança [vermells] -> vermell\n")},
      {"Tinc el llibre del noi vermella.\n", U8(u8"-:1:24: Error de concordança [vermella] -> vermell\n")},
      {U8(u8"Tenim una casa de l'àvia bonics.\n"), U8(u8"-:1:26: Error de concordança [bonics] -> bonica\n")},
      {"El cotxe de la noia vermella. El cotxe dels nens vermells.\n", ""},
      // a complement's noun that is an adjective too (veí), after its
      // article; an adjective of both genders in the other number than
      // both nouns, in the gender of the phrase's head
      {U8(u8"El gos del veí vermells.\n"), U8(u8"-:1:16: Error de concordança [vermells] -> vermell\n")},
      {U8(u8"El gos del veí negres.\n"), U8(u8"-:1:16: Error de concordança [negres] -> negre\n")},
      {U8(u8"El noi del veí guapa.\n"), U8(u8"-:1:16: Error de concordança [guapa] -> guapo\n")},
      {U8(u8"La casa de la veïna negres.\n"), U8(u8"-:1:21: Error de concordança [negres] -> negra\n")},
      {U8(u8"Els gossos dels veïns negre.\n"), U8(u8"-:1:23: Error de concordança [negre] -> negres\n")},
      {U8(u8"El gos del veí negre. El gos dels veïns negres. Els gossos del veí negres.\n"), ""},
      // adjectives joined, each of one of the things the plural names
      {U8(u8"Les formes dels noms singular i plural. Els gossos del veí negre i blanc.\n"), ""},
      {"Tinc un pis i una casa de camp bonics.\n", ""},
      {"Posa el got a la taula de fusta net.\n", ""},
      {"El sostre de la casa de fusta blanc.\n", ""},
  };
  ExpectFindings(kCases);
}

// mig before a feminine noun that is a verb form or an adjective too is
// mitja when the word after the noun shows it the noun: the clause's verb or
// an adjective that agrees; not the adverb before a verb and its object, or
// after a subject.
TEST(LearnerErrorsTest, MigBeforeAFeminineNounThatIsAVerbOrAnAdjectiveTooTakesItsGender) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Mig casa era buida. Tenia mig cara pintada.\n",
       U8(u8"-:1:1: Error de concordança [Mig] -> Mitja\n-:1:27: Error de concordança [mig] -> mitja\n")},
      {"Ell mig tanca la porta. Ella mig tanca. La porta era mig tancada.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AltreTakesTheGenderOfTheNounAfterItAndSoDoesItsDeterminer) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Un altre vegada no.\n", U8(u8"-:1:1: Error de concordança [Un altre] -> Una altra\n")},
      {"Una altre vegada.\n", U8(u8"-:1:5: Error de concordança [altre] -> altra\n")},
      {"Ho farem l'altre setmana.\n", U8(u8"-:1:10: Error de concordança [l'altre] -> l'altra\n")},
      {U8(u8"Vindrà un altra dia.\n"), U8(u8"-:1:11: Error de concordança [altra] -> altre\n")},
      {"D'altre banda, no.\n", U8(u8"-:1:1: Error de concordança [D'altre] -> D'altra\n")},
      {"Cap altre persona.\n", U8(u8"-:1:5: Error de concordança [altre] -> altra\n")},
      // a noun that is also a verb form, after a verb and closing the phrase
      {"Vull aquest altre casa.\n", U8(u8"-:1:6: Error de concordança [aquest altre] -> aquesta altra\n")},
      // a noun that is also an adjective of one form for both genders
      {U8(u8"Viu a l'altre punta del món.\n"), U8(u8"-:1:7: Error de concordança [l'altre] -> l'altra\n")},
      {U8(u8"Una altra vegada. L'altra setmana. Un altre dia.\n"), ""},
      // the pronoun altre before its verb
      {U8(u8"L'altre dona la mà a la nena.\n"), ""},
      {"L'un i l'altre van arribar tard.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ASpanishWordThatAnAccentMakesACatalanVerbIsThatVerbWithoutItsAccent) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Com estas?\n", U8(u8"-:1:5: Error de sintaxi [estas] -> estàs\n")},
      {U8(u8"Estas bé?\n"), U8(u8"-:1:1: Error de sintaxi [Estas] -> Estàs\n")},
      {U8(u8"Això sera fàcil.\n"), U8(u8"-:1:6: Error de sintaxi [sera] -> serà\n")},
      // a Spanish conjugation, not its Catalan subjunctive
      {"Tu compraras pa.\n", U8(u8"-:1:4: Error de sintaxi [compraras] -> compraràs\n")},
      // the Spanish determiner before a noun or a verb, the noun after one
      {U8(u8"Estas coses són meves.\n"), "-:1:1: Castellanisme [Estas] -> Aquestes\n"},
      {U8(u8"Estas són meves.\n"), "-:1:1: Castellanisme [Estas] -> Aquestes\n"},
      {U8(u8"Com estàs? Demà serà fàcil.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ASpokenOrSpanishFormIsProposedAsTheCatalanWordItStandsFor) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      // the subjunctive of fer made on faig
      {"No fagueu soroll.\n", "-:1:4: Paraula incorrecta [fagueu] -> feu\n"},
      {"Vull que faguem la feina.\n", "-:1:10: Paraula incorrecta [faguem] -> fem\n"},
      // the Spanish pronoun with its preposition
      {"Conmigo no comptis.\n", "-:1:1: Paraula incorrecta [Conmigo] -> Amb mi\n"},
      {"Vine contigo.\n", "-:1:6: Paraula incorrecta [contigo] -> amb tu\n"},
      {"Osea que no.\n", "-:1:1: Paraula incorrecta [Osea] -> O sigui\n"},
      // a noun in -i after a plural determiner, written as Spanish writes
      // its plural: the Catalan plural
      {U8(u8"Les crisi són dures.\n"), U8(u8"-:1:5: Error de concordança [crisi] -> crisis\n")},
      {U8(u8"Les crisis són dures. La crisi és dura.\n"), ""},
      // a Spanish first name that is a common noun, opening a sentence
      // before an adjective: the noun
      {"Remedios casolans per a la tos.\n", "-:1:1: Castellanisme [Remedios] -> Remeis\n"},
      {"Remedios va venir ahir.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, TheSpanishArticleLasIsLesBeforeAFemininePluralOrAnHour) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Sortirem a las nou.\n", "-:1:12: Castellanisme [las] -> les\n"},
      {"Arribarem a las 10.\n", "-:1:13: Castellanisme [las] -> les\n"},
      {U8(u8"Las cases són grans.\n"), "-:1:1: Castellanisme [Las] -> Les\n"},
      // the Catalan adjective las, tired, and the hour of one o'clock
      {"Estava las de tant caminar.\n", ""},
      {"Sortirem a la una.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnArticleAndAPossessiveTakeTheGenderAndNumberOfTheNounAfterThem) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"En el meu opinió, és car.\n"), U8(u8"-:1:4: Error de concordança [el meu] -> la meva\n")},
      {U8(u8"Gràcies per la vostre col·laboració.\n"),
       U8(u8"-:1:13: Error de concordança [la vostre] -> la vostra\n")},
      {"Els meves cosines.\n", U8(u8"-:1:1: Error de concordança [Els meves] -> Les meves\n")},
      // a noun that is an adjective too is the noun after them
      {U8(u8"La meva germà viu aquí.\n"), U8(u8"-:1:1: Error de concordança [La meva] -> El meu\n")},
      {"La vostra amic.\n", U8(u8"-:1:1: Error de concordança [La vostra] -> El vostre\n")},
      {U8(u8"La seva antiga casa. El seu antic professor. Els seus estimats fills.\n"), ""},
      // a noun that is a verb form too of no third person is no verb there
      {U8(u8"Els meus germanes viuen aquí.\n"), U8(u8"-:1:1: Error de concordança [Els meus] -> Les meves\n")},
      {U8(u8"El meu germà i la meva germana. Els nostres fills i les nostres filles.\n"), ""},
      // la seu, the see, is a noun of its own
      {U8(u8"La seu central és a Girona.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, ElAndLaBeforeAPluralThatTakesLApostropheAreThePluralArticle) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Van venir el homes.\n", U8(u8"-:1:11: Error de concordança [el homes] -> els homes\n")},
      {U8(u8"Porta la aigües.\n"), U8(u8"-:1:7: Error de concordança [la aigües] -> les aigües\n")},
      {"El home.\n", U8(u8"-:1:1: ús incorrecte de l'apòstrof [El home] -> L'home\n")},
      {U8(u8"Els homes i les aigües.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnOrdinalOrAnAdjectiveBeforeTheNounTakesItsGenderAndNumberAndSoDoesItsDeterminer) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"La primer dia va plorar.\n"), U8(u8"-:1:1: Error de concordança [La primer] -> El primer\n")},
      {"El primera vegada.\n", U8(u8"-:1:1: Error de concordança [El primera] -> La primera\n")},
      {"Un bona idea.\n", U8(u8"-:1:1: Error de concordança [Un bona] -> Una bona\n")},
      {"La mateix cosa.\n", U8(u8"-:1:1: Error de concordança [La mateix] -> La mateixa\n")},
      {"Aquesta primer vegada.\n", U8(u8"-:1:1: Error de concordança [Aquesta primer] -> Aquesta primera\n")},
      {"El primer dia i la primera nit. Els primers dies. Un bon home.\n", ""},
      // a noun that is also a verb form, which the phrase may have as its
      // verb
      {"El primer compra el pa.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, FinsBeforeTheArticleOfAnHourOrATimeIsFinsA) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Obert fins les deu.\n", "-:1:7: Error de sintaxi [fins] -> fins a\n"},
      {"Treballo fins la una.\n", "-:1:10: Error de sintaxi [fins] -> fins a\n"},
      {"Esperarem fins el migdia.\n", "-:1:11: Error de sintaxi [fins el] -> fins al\n"},
      {"Fins la tarda no arriba.\n", "-:1:1: Error de sintaxi [Fins] -> Fins a\n"},
      {"Vam ballar fins les tantes.\n", "-:1:12: Error de sintaxi [fins] -> fins a\n"},  // the small hours
      // a figure after el or els, a day of the week after el
      {"Compta fins el 10.\n", "-:1:8: Error de sintaxi [fins el] -> fins al\n"},
      {"Hem treballat els nombres fins el cent.\n", "-:1:27: Error de sintaxi [fins el] -> fins al\n"},
      {"Fins els 18 anys no pot.\n", "-:1:1: Error de sintaxi [Fins els] -> Fins als\n"},
      {"Espera fins el dilluns.\n", "-:1:8: Error de sintaxi [fins el] -> fins al\n"},
      {"Fins els dilluns treballa.\n", ""},
      // a day of the month in letters before de and its month, elided or not
      {"Treballo fins el cinc de maig. Fins el primer d'octubre no plegarem.\n",
       "-:1:10: Error de sintaxi [fins el] -> fins al\n-:1:32: Error de sintaxi [Fins el] -> Fins al\n"},
      {"Fins el vint-i-cinc de desembre.\n", "-:1:1: Error de sintaxi [Fins el] -> Fins al\n"},
      {"Fins el cinc de la llista. Fins el set de copes.\n", ""},
      {U8(u8"Ens veiem fins a les deu. Ha estat bé fins ara.\n"), ""},
      // fins, even, before another noun or a numeral that is no hour
      {"Fins els nens ho saben.\n", ""},
      {"Fins les dues ho saben.\n", ""},
      {"Fins les tietes ho saben.\n", ""},
  };
  ExpectFindings(kCases);
}

// obrar's obra after a place with its hours and before the time it opens
// is obrir's obre; obra before anything else may be the noun.
TEST(LearnerErrorsTest, APlaceThatOpensAtATimeTakesObre) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"La botiga obra a les nou.\n", "-:1:11: Error de sintaxi [obra] -> obre\n"},
      {"El museu obra els dissabtes.\n", "-:1:10: Error de sintaxi [obra] -> obre\n"},
      {U8(u8"Aquesta farmàcia Obra cada dia.\n"), "-:1:18: Error de sintaxi [Obra] -> Obre\n"},
      {"La biblioteca obra a la una.\n", "-:1:15: Error de sintaxi [obra] -> obre\n"},
      {U8(u8"El museu obra de Gaudí. La botiga obre a les nou.\n"), ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, HaigIsAFormOfHaverBesideHe) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Haig de marxar. Jo haig de marxar.\n", ""},
      {"Ara haig d'anar-me'n. No m'haig de preocupar.\n", ""},
      // and goes wrong before que as he does
      {"Haig que marxar.\n", "-:1:1: Error de sintaxi [Haig que] -> Cal\n"},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, PerAfterSerBeforeThePersonAThingIsMeantForIsPerA) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Aquest regal és per tu.\n"), U8(u8"-:1:17: Error de sintaxi [per] -> per a\n")},
      {"Era per ella.\n", U8(u8"-:1:5: Error de sintaxi [per] -> per a\n")},
      // and before la or les and a noun of a person, its possessive between
      {U8(u8"Aquest regal és per la meva germana. Les flors són per les mestres. És per la mare que ho faig.\n"),
       U8(u8"-:1:17: Error de sintaxi [per] -> per a\n-:1:52: Error de sintaxi [per] -> per a\n")},
      {U8(u8"Això és per a tu.\n"), ""},
      // the cause: after another verb, before que, or a thing
      {"Ho faig per tu.\n", ""},
      {U8(u8"És per tu que ho faig.\n"), ""},
      {U8(u8"És per això. És per si de cas.\n"), ""},
      // a condition, which tells a cause
      {U8(u8"Si no fos per tu, no ho sabria. Si no és per ell, no ho sé.\n"), ""},
  };
  ExpectFindings(kCases);
}

// After the noun of a thing given, per before a person or a possessive is
// the one it is meant for; before a time or anything else per stays.
TEST(LearnerErrorsTest, PerAfterAGiftBeforeItsReceiverIsPerA) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Tinc un regal per la meva germana.\n", U8(u8"-:1:15: Error de sintaxi [per] -> per a\n")},
      {U8(u8"És un regal per tu. Regals per les seves filles.\n"),
       U8(u8"-:1:13: Error de sintaxi [per] -> per a\n-:1:28: Error de sintaxi [per] -> per a\n")},
      {"Un regal per a la meva germana. Un regal per Nadal.\n", ""},
      {"Regals per la festa major. Un regal per si de cas.\n", ""},
      // a note or a letter for a person named by a noun after la or l'
      {"Nota per la mestra.\n", U8(u8"-:1:6: Error de sintaxi [per] -> per a\n")},
      {"Una carta per l'avi.\n", U8(u8"-:1:11: Error de sintaxi [per] -> per a\n")},
      {U8(u8"Una carta per la festa. Es nota per la mestra que està cansada.\n"), ""},
      // a thing got ready for an occasion of a person's life, which is no time
      {U8(u8"Necessito un vestit per la boda i roba per l'excursió.\n"),
       U8(u8"-:1:21: Error de sintaxi [per] -> per a\n-:1:40: Error de sintaxi [per] -> per a\n")},
      {"Es va comprar unes sabates noves per la boda de la Marta.\n", U8(u8"-:1:34: Error de sintaxi [per] -> per a\n")},
      // the use a thing is needed for, past its object
      {U8(u8"El necessito per la feina. Necessito diners per la meva casa.\n"),
       U8(u8"-:1:14: Error de sintaxi [per] -> per a\n-:1:45: Error de sintaxi [per] -> per a\n")},
      {U8(u8"Necessito anar per la platja. Ho necessito per demà. El necessito per a la feina.\n"), ""},
      // per els is pels, which the contractions report
      {"Regals per els meus fills.\n", U8(u8"-:1:8: Error de contracció [per els] -> pels\n")},
      // tothom closing the clause after the noun of a thing or ser; after a
      // verb or the participle of a passive, the cause or the agent
      {U8(u8"Hi haurà begudes per tothom. Ho faig per tothom. Ho he fet per tothom.\n"),
       U8(u8"-:1:18: Error de sintaxi [per] -> per a\n")},
      {U8(u8"Hi ha feina per tothom. L'entrada és per tothom. És conegut per tothom.\n"),
       U8(u8"-:1:13: Error de sintaxi [per] -> per a\n-:1:38: Error de sintaxi [per] -> per a\n")},
  };
  ExpectFindings(kCases);
}

// A request to vosaltres with us and pregar takes the second person plural
// in its que clause, not the Spanish third of ustedes; a clause with a
// subject of its own, or a request to vostès (els), stays.
TEST(LearnerErrorsTest, AThirdPersonAfterUsPreguemQueIsTheSecondPlural) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Us preguem que siguin puntuals.\n", "-:1:16: Error de sintaxi [siguin] -> sigueu\n"},
      {"Us preguem que no facin soroll.\n", "-:1:19: Error de sintaxi [facin] -> feu\n"},
      {"Us prego que vinguin.\n", "-:1:14: Error de sintaxi [vinguin] -> vingueu\n"},
      // weak pronouns of the verb between que and the verb
      {U8(u8"Us preguem que ens enviïn la factura.\n"), U8(u8"-:1:20: Error de sintaxi [enviïn] -> envieu\n")},
      {"Us preguem que no ens ho facin esperar.\n", "-:1:26: Error de sintaxi [facin] -> feu\n"},
      {"Us preguem que hi vagin.\n", "-:1:19: Error de sintaxi [vagin] -> aneu\n"},
      // the se of a passive, whose subject is the third person
      {"Us preguem que es respectin les normes.\n", ""},
      {"Us preguem que sigueu puntuals. Els preguem que siguin puntuals.\n", ""},
      {"Us preguem que els nens siguin puntuals.\n", ""},
  };
  ExpectFindings(kCases);
}

// The Spanish lo antes posible written with Catalan words.
TEST(LearnerErrorsTest, LoAbansPossibleIsComMesAviatMillor) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Vine lo abans possible.\n",
       U8(u8"-:1:6: Error de sintaxi [lo abans possible] -> com més aviat millor | al més aviat possible\n")},
      {U8(u8"Lo més aviat possible, si us plau.\n"),
       U8(u8"-:1:1: Error de sintaxi [Lo més aviat possible] -> Com més aviat millor | Al més aviat possible\n")},
      // the Valencian prompte stays in the phrases offered
      {U8(u8"Ho faré lo més prompte possible.\n"),
       U8(u8"-:1:9: Error de sintaxi [lo més prompte possible] -> com més prompte millor | al més prompte possible\n")},
      // lo before anything else is the article el
      {U8(u8"Fes-ho lo més aviat.\n"), U8(u8"-:1:8: Paraula no reconeguda [lo] -> el\n")},
      // el before abans possible too, not its elision; el abans alone elides
      {"Vine el abans possible.\n",
       U8(u8"-:1:6: Error de sintaxi [el abans possible] -> com més aviat millor | al més aviat possible\n")},
      {U8(u8"El abans i el després.\n"), U8(u8"-:1:1: ús incorrecte de l'apòstrof [El abans] -> L'abans\n")},
      // with the Spanish antes, after lo or el
      {"Aviseu-me el antes possible. Vine lo antes possible.\n",
       U8(u8"-:1:11: Error de sintaxi [el antes possible] -> com més aviat millor | al més aviat possible\n"
          u8"-:1:35: Error de sintaxi [lo antes possible] -> com més aviat millor | al més aviat possible\n")},
  };
  ExpectFindings(kCases);
}

// tant before an adjective or an adverb of manner or time is the Spanish
// tan, and so before a participle after a copula; tant ... com, tant
// millor and tant after another verb stay.
TEST(LearnerErrorsTest, TantBeforeAnAdjectiveIsTan) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Vam menjar tant bé.\n"), U8(u8"-:1:12: Error de sintaxi [tant] -> tan\n")},
      {U8(u8"No és tant difícil. Era tant lluny.\n"),
       U8(u8"-:1:7: Error de sintaxi [tant] -> tan\n-:1:25: Error de sintaxi [tant] -> tan\n")},
      // an adjective used as an adverb
      {U8(u8"No corris tant ràpid. Parla tant fort.\n"),
       U8(u8"-:1:11: Error de sintaxi [tant] -> tan\n-:1:29: Error de sintaxi [tant] -> tan\n")},
      {U8(u8"Tant bé com malament. Tant aviat com puguis.\n"), ""},
      {"Tant millor. He treballat tant avui. Tinc tant fred.\n", ""},
      // an adjective before com and what it is measured against, a clause
      // or a noun phrase; one that is a noun too after a copula or opening
      // the clause before a copula after com
      {U8(u8"No és tant difícil com sembla. És tant alt com el pare.\n"),
       U8(u8"-:1:7: Error de sintaxi [tant] -> tan\n-:1:35: Error de sintaxi [tant] -> tan\n")},
      {"Tant petit com sigui el problema, truqueu.\n", "-:1:1: Error de sintaxi [Tant] -> Tan\n"},
      {U8(u8"És tant petit. Va ser tant bo que el vam repetir.\n"),
       U8(u8"-:1:4: Error de sintaxi [tant] -> tan\n-:1:23: Error de sintaxi [tant] -> tan\n")},
      // two terms that tant ... com joins, and a noun after another verb
      {U8(u8"Tant públic com privat. Tant petit com gran. Tant difícil com fàcil.\n"), ""},
      {U8(u8"Fa tant fred com és habitual. Tant fred com fa, no surtis.\n"), ""},
      // a participle after a copula tells a state; after another verb
      // tant measures the verb
      {U8(u8"Estic tant cansat que no puc més. Estava tant preocupada. Ha treballat tant cansat.\n"),
       U8(u8"-:1:7: Error de sintaxi [tant] -> tan\n-:1:42: Error de sintaxi [tant] -> tan\n")},
  };
  ExpectFindings(kCases);
}

// ha after the plural article and a noun of beings that open the clause,
// before a participle or de and an infinitive, is han; not after a noun of
// a time or of a thing, a demonstrative or a name, nor before an
// infinitive with a pronoun that may take up an object put first.
TEST(LearnerErrorsTest, HaAfterAPluralSubjectIsHan) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Els alumnes ha de portar la bata.\n", U8(u8"-:1:13: Error de concordança [ha] -> han\n")},
      {"Les nenes ha arribat tard.\n", U8(u8"-:1:11: Error de concordança [ha] -> han\n")},
      // the reflexive of the third person on the infinitive tells the subject
      {"Els alumnes ha de quedar-se a classe. Els nens ha de portar-los ell.\n",
       U8(u8"-:1:13: Error de concordança [ha] -> han\n")},
      {"Els dilluns ha de treballar. Els deures ha de fer-los ell.\n", ""},
      {"Les cartes ha escrit en Pere, no les postals.\n", ""},
      {"Aquests llibres ha de llegir. Els Mossos ha vingut.\n", ""},
      {"Els alumnes han de portar la bata. Els nens ha!\n", ""},
      // a plural possessive between the article and the noun
      {"Els meus amics ha vingut.\n", U8(u8"-:1:16: Error de concordança [ha] -> han\n")},
      {"Els meus amics han vingut. Els meus deures ha de fer-los ell.\n", ""},
      // tots before the article of its gender
      {"Tots els nens ha de portar el xandall.\n", U8(u8"-:1:15: Error de concordança [ha] -> han\n")},
      {"Tots els dilluns ha de treballar.\n", ""},
      // two names or singular nouns of beings joined by i
      {"La Maria i el Joan ha vingut.\n", U8(u8"-:1:20: Error de concordança [ha] -> han\n")},
      {"L'Anna i en Pere ha arribat. La meva mare i el meu pare ha vingut.\n",
       U8(u8"-:1:18: Error de concordança [ha] -> han\n-:1:57: Error de concordança [ha] -> han\n")},
      {"Amb la Maria i el Joan ha vingut la Laia. La Maria ha vingut i el Joan ha marxat.\n", ""},
      {"El pa i la llet ha pujat. Ahir i avui ha plogut.\n", ""},
      {"Els nens i les nenes ha vingut. Les cartes i els paquets ha arribat.\n",
       U8(u8"-:1:22: Error de concordança [ha] -> han\n")},
      // after a noun of things before the participle of a verb that takes no
      // object, not of one whose object it may be
      {U8(u8"Les obres ha començat. Els paquets ha arribat. Aquests llibres ha llegit. Els paquets han arribat.\n"),
       U8(u8"-:1:11: Error de concordança [ha] -> han\n-:1:36: Error de concordança [ha] -> han\n")},
      // with the reflexive se elided before it, also the passive's after a
      // noun of things
      {"Els nens s'ha enfadat. El Marc i la Laia s'ha enfadat. Les cartes s'ha enviat.\n",
       U8(u8"-:1:10: Error de concordança [s'ha] -> s'han\n-:1:42: Error de concordança [s'ha] -> s'han\n"
          u8"-:1:67: Error de concordança [s'ha] -> s'han\n")},
  };
  ExpectFindings(kCases);
}

// va before its bare infinitive after the same subject is van, and so is va
// ser opening the sentence before a plural noun phrase; not after a
// noun of a time or of a thing.
TEST(LearnerErrorsTest, VaAfterAPluralSubjectIsVan) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Els nens va anar al parc.\n", U8(u8"-:1:10: Error de concordança [va] -> van\n")},
      {"Ahir les nenes va sortir tard.\n", U8(u8"-:1:16: Error de concordança [va] -> van\n")},
      {"Els dilluns va venir. Els llibres va portar la Maria.\n", ""},
      {"Els nens van anar al parc. Als nens els va fer riure.\n", ""},
      {"Les meves germanes va venir.\n", U8(u8"-:1:20: Error de concordança [va] -> van\n")},
      {"Maria i Joan va anar al parc. L'home i la dona va sortir.\n",
       U8(u8"-:1:14: Error de concordança [va] -> van\n-:1:48: Error de concordança [va] -> van\n")},
      // va ser opening the sentence before a plural noun phrase, not a number
      {"Va ser les millors vacances de la meva vida.\n", U8(u8"-:1:1: Error de concordança [Va] -> Van\n")},
      {"Va ser les deu. Va ser el millor dia. Van ser els meus millors anys.\n", ""},
  };
  ExpectFindings(kCases);
}

// The auxiliary of the periphrastic past before a simple past of the first
// conjugation, the infinitive's à for ar, takes the infinitive; not a word
// that is also another (allà, demà).
TEST(LearnerErrorsTest, ThePastAuxiliaryBeforeASimplePastTakesItsInfinitive) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"El correu que ens va envià la directora.\n"), U8(u8"-:1:22: Error de sintaxi [envià] -> enviar\n")},
      {U8(u8"Ahir vam anà a casa. Van menjà molt.\n"),
       U8(u8"-:1:10: Error de sintaxi [anà] -> anar\n-:1:26: Error de sintaxi [menjà] -> menjar\n")},
      {U8(u8"No ho vaig deixà. Ja li vas tornà?\n"),
       U8(u8"-:1:12: Error de sintaxi [deixà] -> deixar\n-:1:29: Error de sintaxi [tornà] -> tornar\n")},
      // a form that is also a noun or an adjective (contestà, of a region)
      {U8(u8"Ningú em va contestà la carta.\n"), U8(u8"-:1:13: Error de sintaxi [contestà] -> contestar\n")},
      {U8(u8"Ell va allà. Va demà a Girona. Va enviar la carta. L'envià ahir.\n"), ""},
  };
  ExpectFindings(kCases);
}

// A verb right after a subject pronoun, or after the plural article and a
// noun of beings, opening the clause takes their person, and so does the
// auxiliary of the past before its infinitive; not a verb whose subject may
// be a clause after it, an order, nor haver after a noun, which has rules of
// its own there.
TEST(LearnerErrorsTest, AVerbAfterItsSubjectTakesItsPerson) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Nosaltres anirà a casa.\n"), U8(u8"-:1:11: Error de concordança [anirà] -> anirem\n")},
      {U8(u8"Els nens està cansat.\n"), U8(u8"-:1:10: Error de concordança [està] -> estan\n")},
      {U8(u8"Els nens no està cansat.\n"), U8(u8"-:1:13: Error de concordança [està] -> estan\n")},
      // a verb that is a noun too before an article, which opens its object;
      // turistes, a noun of persons the dictionary holds as one of things
      {U8(u8"Els nens visita el museu. Els turistes que visita la ciutat sempre van al museu.\n"),
       U8(u8"-:1:10: Error de concordança [visita] -> visiten\n-:1:44: Error de concordança [visita] -> visiten\n")},
      // and one that ends the sentence or comes before a word of how often
      {U8(u8"Els gossos del veí borda. Els nens crida cada dia. Els productes de neteja.\n"),
       U8(u8"-:1:20: Error de concordança [borda] -> borden\n-:1:36: Error de concordança [crida] -> criden\n")},
      // a noun of things before estar, which takes no object put first
      {U8(u8"Els llibres està a la taula. Les claus de casa estava al calaix.\n"),
       U8(u8"-:1:13: Error de concordança [està] -> estan\n-:1:48: Error de concordança [estava] -> estaven\n")},
      {U8(u8"Els llibres està clar que no els llegirà. Els llibres estan a la taula.\n"), ""},
      // and before another verb that takes no object
      {U8(u8"Les obres començarà el mes que ve. Els paquets arribarà demà. Els ordinadors de l'aula no funciona. "
          u8"Les classes dura una hora. Les classes comencen aviat.\n"),
       U8(u8"-:1:11: Error de concordança [començarà] -> començaran\n"
          u8"-:1:48: Error de concordança [arribarà] -> arribaran\n"
          u8"-:1:91: Error de concordança [funciona] -> funcionen\n"
          u8"-:1:113: Error de concordança [dura] -> duren\n")},
      // and before ser that tells where they are
      {U8(u8"Els llibres és a la taula. Les claus és al calaix. Els papers serà aquí.\n"),
       U8(u8"-:1:13: Error de concordança [és] -> són\n-:1:38: Error de concordança [és] -> són\n"
          u8"-:1:63: Error de concordança [serà] -> seran\n")},
      {U8(u8"Els llibres és a dir les novel·les. Els llibres és important llegir-los.\n"), ""},
      // and before when it takes place
      {U8(u8"Els exàmens serà la setmana que ve. Les festes del poble és demà. Els concerts serà dissabte. "
          u8"Els nens és avui que arriben.\n"),
       U8(u8"-:1:13: Error de concordança [serà] -> seran\n-:1:58: Error de concordança [és] -> són\n"
          u8"-:1:80: Error de concordança [serà] -> seran\n")},
      // and before a predicate that only a plural takes, an adjective or a
      // possessive
      {U8(u8"Els llibres és meus. Els cotxes és cars. Els cotxes són cars.\n"),
       U8(u8"-:1:13: Error de concordança [és] -> són\n-:1:33: Error de concordança [és] -> són\n")},
      // era, also a noun, is the copula there
      {U8(u8"Els cotxes era cars. Les cases era a la plaça. Els llibres era meus. Els cotxes eren cars.\n"),
       U8(u8"-:1:12: Error de concordança [era] -> eren\n-:1:32: Error de concordança [era] -> eren\n"
          u8"-:1:60: Error de concordança [era] -> eren\n")},
      // and before the infinitive of a verb that takes no object, after a noun
      // of things, but not of one that takes an object put first
      {U8(u8"Els paquets va arribar ahir. Les obres va començar dilluns. Aquests llibres va llegir. "
          u8"Els paquets van arribar.\n"),
       U8(u8"-:1:13: Error de concordança [va] -> van\n-:1:40: Error de concordança [va] -> van\n")},
      // tots dos, totes dues, ambdós or ambdues, a plural subject, unless the
      // verb is of a pair that holds the one who writes
      {U8(u8"Tots dos arriba tard a casa. Es van enfadar perquè tots dos volia jugar. Ambdues arriba tard. "
          u8"Tots dos anem a l'escola.\n"),
       U8(u8"-:1:10: Error de concordança [arriba] -> arriben\n-:1:61: Error de concordança [volia] -> volien\n"
          u8"-:1:82: Error de concordança [arriba] -> arriben\n")},
      // the auxiliary of the past before an infinitive that is a noun too,
      // and after i with the subject of the clause before it, unless another
      // may be that clause's subject
      {U8(u8"Els nens van arribar tard i no va sopar. Els nens va dinar aviat. Els nens van cridar el gos i va "
          u8"fugir. Els nens van obrir i va entrar el vent. Els nens van arribar tard i no va sopar ningú.\n"),
       U8(u8"-:1:32: Error de concordança [va] -> van\n-:1:51: Error de concordança [va] -> van\n")},
      // and any verb of the third person singular after i, whatever the
      // first verb's number, unless a subject may follow it or stand between
      {U8(u8"Les activitats comencen dilluns i acaba divendres. Els nens arriben tard i no sopa. "
          u8"Els nens juguen i riu la mare. Els nens criden i el gos borda.\n"),
       U8(u8"-:1:35: Error de concordança [acaba] -> acaben\n-:1:79: Error de concordança [sopa] -> sopen\n")},
      // with a possessive in the subject, a place named after a, an adverb
      // after i; not a name that may be the second verb's subject
      {U8(u8"Els meus amics viuen a Girona i treballa aquí. Els nens juguen i després sopa. "
          u8"Els nens parlen amb Joan i riu.\n"),
       U8(u8"-:1:33: Error de concordança [treballa] -> treballen\n-:1:74: Error de concordança [sopa] -> sopen\n")},
      // with a complement of de after the subject's noun
      {U8(u8"Les cadires de la sala estan trencades i no serveix. Els fills del meu germà estudien i treballa. "
          u8"La mare dels nens treballa i cuina.\n"),
       U8(u8"-:1:45: Error de concordança [serveix] -> serveixen\n"
          u8"-:1:89: Error de concordança [treballa] -> treballen\n")},
      // a noun of things whose feminine is another noun (carrer, carrera),
      // or that is an adjective too (papereres, of paperer)
      {U8(u8"Els carrers era estrets. Les papereres està plenes. Els carrers eren estrets.\n"),
       U8(u8"-:1:13: Error de concordança [era] -> eren\n-:1:40: Error de concordança [està] -> estan\n")},
      // and before ser and what it is made of or whose it is, and before any
      // verb after the reflexive of the passive
      {U8(u8"Les cases era de pedra. Els llibres és de la Maria. Els llibres es pot agafar en préstec. "
          u8"Els plats es renta a mà. Les cases eren de pedra.\n"),
       U8(u8"-:1:11: Error de concordança [era] -> eren\n-:1:37: Error de concordança [és] -> són\n"
          u8"-:1:68: Error de concordança [pot] -> poden\n-:1:104: Error de concordança [renta] -> renten\n")},
      // with the reflexive elided onto a verb whose form is the subjunctive
      // of another verb too (obre, of obrir and obrar)
      {U8(u8"Les portes s'obre a les nou. Les botigues s'obre tard.\n"),
       U8(u8"-:1:12: Error de concordança [s'obre] -> s'obren\n-:1:43: Error de concordança [s'obre] -> s'obren\n")},
      // and before any verb that ends its clause, which leaves it no object
      // after it; coses is more often an object put first
      {U8(u8"Moltes portes no tanca. Les aixetes goteja. Poques coses sap. Les portes tanca el conserge.\n"),
       U8(u8"-:1:18: Error de concordança [tanca] -> tanquen\n-:1:37: Error de concordança [goteja] -> gotegen\n")},
      // and before a, which brings in no direct object
      {U8(u8"Les botigues del centre tanca a les vuit. Les portes tanca a les nou. Aquestes coses passa a vegades.\n"),
       U8(u8"-:1:25: Error de concordança [tanca] -> tanquen\n-:1:54: Error de concordança [tanca] -> tanquen\n")},
      // a demonstrative opens such a subject too; before a verb that takes
      // an object its noun may be the object put first
      {U8(u8"Aquests llibres és meus. Aquestes claus està al calaix. Aquests nens està cansats.\n"),
       U8(u8"-:1:17: Error de concordança [és] -> són\n-:1:41: Error de concordança [està] -> estan\n"
          u8"-:1:70: Error de concordança [està] -> estan\n")},
      {U8(u8"Aquests llibres ha de llegir. Aquestes cartes ha escrit en Pere. Aquests llibres són meus.\n"), ""},
      // an adverb of degree before the adjective; a comparison's que brings
      // in no clause that could be the subject
      {U8(u8"Les cases és molt boniques. Els meus germans és més petits que jo.\n"),
       U8(u8"-:1:11: Error de concordança [és] -> són\n-:1:46: Error de concordança [és] -> són\n")},
      {U8(u8"Els nens és que no volen. Les cases són molt boniques.\n"), ""},
      {U8(u8"Aquest any els nens vol anar a la muntanya. Aquell dia els alumnes va arribar tard.\n"),
       U8(u8"-:1:21: Error de concordança [vol] -> volen\n-:1:68: Error de concordança [va] -> van\n")},
      // after an adverb of a time opening the clause
      {U8(u8"Després els nens va sortir. Abans els avis vivia aquí.\n"),
       U8(u8"-:1:18: Error de concordança [va] -> van\n-:1:44: Error de concordança [vivia] -> vivien\n")},
      // and after a or al and a part of the day, with such an adverb or not
      {U8(u8"Ahir a la tarda la gent van sortir. Al matí els nens va jugar. A la nit les estrelles brillaven.\n"),
       U8(u8"-:1:25: Error de concordança [van] -> va\n-:1:54: Error de concordança [va] -> van\n")},
      // a plural quantifier opens the subject as the article does
      {U8(u8"Alguns nens no vol menjar. Molts llibres està a la taula.\n"),
       U8(u8"-:1:16: Error de concordança [vol] -> volen\n-:1:42: Error de concordança [està] -> estan\n")},
      {U8(u8"Molts llibres ha llegit. Moltes vegades plou. Alguns nens volen menjar.\n"), ""},
      // a noun of a time with passat or vinent opening the clause
      {U8(u8"L'any passat ningú no hi anaven. La setmana passada els veïns va fer festa. "
          u8"El mes vinent tothom tindran vacances.\n"),
       U8(u8"-:1:26: Error de concordança [anaven] -> anava\n-:1:63: Error de concordança [va] -> van\n"
          u8"-:1:98: Error de concordança [tindran] -> tindrà\n")},
      // el or la, més or menys and an adjective: the one of a group it
      // singles out
      {U8(u8"De les meves germanes, la més gran sempre treballen massa. Però el menys llest no ho entenen. "
          u8"La més gran de totes és la Maria. El més alt guanya. Els més petits juguen.\n"),
       U8(u8"-:1:43: Error de concordança [treballen] -> treballa\n"
          u8"-:1:86: Error de concordança [entenen] -> entén\n")},
      // tot before the singular article; the subject of a clause joined by i
      // to one before it, but not after a noun of beings, which i may join
      // to the next
      {U8(u8"Tota la gent del poble van sortir al carrer. Tot el veí hi eren. Tota la gent va venir.\n"),
       U8(u8"-:1:24: Error de concordança [van] -> va\n-:1:60: Error de concordança [eren] -> era\n")},
      {U8(u8"Els actors parlaven fluix i la gent del fons no sentien res. Va ploure i els nens no pot sortir.\n"),
       U8(u8"-:1:49: Error de concordança [sentien] -> sentia\n-:1:86: Error de concordança [pot] -> poden\n")},
      {U8(u8"Vam menjar i la gent ens miraven. Va cridar el pare i la mare van venir.\n"),
       U8(u8"-:1:26: Error de concordança [miraven] -> mirava\n")},
      // a noun of a group of people, but not before a complement of de that
      // names its members
      {U8(u8"El grup juguen a futbol. Tota la classe estan nerviosa. L'equip van guanyar. "
          u8"El grup de nens van jugar.\n"),
       U8(u8"-:1:9: Error de concordança [juguen] -> juga\n-:1:41: Error de concordança [estan] -> està\n"
          u8"-:1:65: Error de concordança [van] -> va\n")},
      // família too, and van before no infinitive, of anar; the first person
      // plural of a group that holds the one who writes stays
      {U8(u8"Tota la família van a la platja. La meva família viuen a Reus. Tota la família anem a la platja. "
          u8"El nen van a escola.\n"),
       U8(u8"-:1:17: Error de concordança [van] -> va\n-:1:50: Error de concordança [viuen] -> viu\n"
          u8"-:1:105: Error de concordança [van] -> va\n")},
      // and molta or poca a collective noun of the singular
      {U8(u8"Molta gent van venir a la festa. Poca gent viuen aquí. Molta gent viu aquí.\n"),
       U8(u8"-:1:12: Error de concordança [van] -> va\n-:1:44: Error de concordança [viuen] -> viu\n")},
      // also before que, where no topic is of an impersonal verb
      {U8(u8"Molta gent pensen que és fàcil. Molts nens diu que no. La Maria diuen que s'ha casat.\n"),
       U8(u8"-:1:12: Error de concordança [pensen] -> pensa\n-:1:44: Error de concordança [diu] -> diuen\n")},
      // and a plural noun of beings with its possessive and an adverb after
      // it, not the noun alone, which may be a topic
      {U8(u8"Els meus pares sempre diu que cal estudiar. Els meus amics no creu que vinguis. "
          u8"Els nens sempre diu que no.\n"),
       U8(u8"-:1:23: Error de concordança [diu] -> diuen\n-:1:63: Error de concordança [creu] -> creuen\n")},
      // a number between the article and the noun, as a possessive
      {U8(u8"Les dues germanes està casades. Els tres nens vol venir.\n"),
       U8(u8"-:1:19: Error de concordança [està] -> estan\n-:1:47: Error de concordança [vol] -> volen\n")},
      // an indefinite pronoun of persons, of the third person singular
      {U8(u8"Tothom estaven esperant. Ningú volen venir. Algú han trucat.\n"),
       U8(u8"-:1:8: Error de concordança [estaven] -> estava\n-:1:32: Error de concordança [volen] -> vol\n"
          u8"-:1:50: Error de concordança [han] -> ha\n")},
      {U8(u8"Tothom sap que és veritat. No hi havia ningú. Ningú no ho sap.\n"), ""},
      // weak pronouns between the subject and the verb
      {U8(u8"Ningú no ho saben. Els nens es renta les mans. Nosaltres li escriu.\n"),
       U8(u8"-:1:13: Error de concordança [saben] -> sap\n-:1:32: Error de concordança [renta] -> renten\n"
          u8"-:1:61: Error de concordança [escriu] -> escrivim\n")},
      // or elided onto it, which stays on the verb's form
      {U8(u8"Els meus companys de feina m'ha enviat un missatge. Els alumnes no m'escolta. Els nens s'estima molt. "
          u8"Els nens m'han ajudat. Nosaltres s'estimen molt.\n"),
       U8(u8"-:1:28: Error de concordança [m'ha] -> m'han\n"
          u8"-:1:68: Error de concordança [m'escolta] -> m'escolten\n"
          u8"-:1:88: Error de concordança [s'estima] -> s'estimen\n")},
      {U8(u8"Nosaltres també anirà. Els nens sempre juga.\n"),
       U8(u8"-:1:17: Error de concordança [anirà] -> anirem\n-:1:40: Error de concordança [juga] -> juguen\n")},
      {U8(u8"Jo ja ho sé. Tu sempre fas el mateix. Els nens que vénen juguen.\n"), ""},
      // the first or second person plural after a plural noun phrase tells
      // a group that holds the writer or the reader
      {U8(u8"Els alumnes de quart anirem d'excursió. Les nenes estem cansades. Els alumnes heu de venir.\n"), ""},
      {U8(u8"Els alumnes de quart anirà d'excursió. Els nens estàs cansat.\n"),
       U8(u8"-:1:22: Error de concordança [anirà] -> aniran\n-:1:49: Error de concordança [estàs] -> estan\n")},
      // after no a verb that is a noun too, not one that is an adjective too
      {"Ells no vol venir. Tu no pot fer-ho.\n",
       U8(u8"-:1:9: Error de concordança [vol] -> volen\n-:1:26: Error de concordança [pot] -> pots\n")},
      {"Ells no sols ho diuen. Ells no volen. Tu no pots.\n", ""},
      // a verb that is a noun too right after a pronoun, and after a noun
      // before a bare infinitive; not the noun after an article
      {U8(u8"Ells vol anar-hi. Les nenes pot venir. Elles ve demà.\n"),
       U8(u8"-:1:6: Error de concordança [vol] -> volen\n-:1:29: Error de concordança [pot] -> poden\n"
          u8"-:1:46: Error de concordança [ve] -> vénen\n")},
      {"Ell vol venir. El vol surt a les deu. Ella porta la bossa.\n", ""},
      // one that is an adjective too, of the other number than the subject
      {"Ells buida la caixa. Els nens completa el formulari.\n",
       U8(u8"-:1:6: Error de concordança [buida] -> buiden\n-:1:31: Error de concordança [completa] -> completen\n")},
      {"Ahir les nenes juga al parc.\n", U8(u8"-:1:16: Error de concordança [juga] -> juguen\n")},
      {"Totes les nenes juga al parc.\n", U8(u8"-:1:17: Error de concordança [juga] -> juguen\n")},
      {U8(u8"Jo no canta. Nosaltres ha acabat.\n"),
       U8(u8"-:1:7: Error de concordança [canta] -> canto\n-:1:24: Error de concordança [ha] -> hem\n")},
      {U8(u8"Jo era feliç. Si jo fos ric. Tu i jo anirem. Ells sols ho van fer.\n"), ""},
      // a pronoun's own person in the same number, and the auxiliary of the
      // past after a pronoun; a form of the present subjunctive too is no
      // reading after a pronoun that opens the sentence
      {U8(u8"Jo ploren molt. Tu mengen poc. Jo cantes bé.\n"),
       U8(u8"-:1:4: Error de concordança [ploren] -> ploro\n-:1:20: Error de concordança [mengen] -> menges\n"
          u8"-:1:35: Error de concordança [cantes] -> canto\n")},
      {U8(u8"Jo van plorar. Ells va anar a casa. Nosaltres va sortir. Jo poden venir.\n"),
       U8(u8"-:1:4: Error de concordança [van] -> vaig\n-:1:21: Error de concordança [va] -> van\n"
          u8"-:1:47: Error de concordança [va] -> vam\n-:1:61: Error de concordança [poden] -> puc\n")},
      // before no infinitive those forms are the present of anar
      {U8(u8"Jo va a casa. Nosaltres va al cine. Tu van a l'escola. Jo vaig a casa.\n"),
       U8(u8"-:1:4: Error de concordança [va] -> vaig\n-:1:25: Error de concordança [va] -> anem\n"
          u8"-:1:40: Error de concordança [van] -> vas\n")},
      // tu and a verb whose form is an order of tu too: the statement,
      // unless the sentence is a cry, the verb ends its clause or the clause
      // ends the sentence with the name of the one spoken to
      {U8(u8"Tu canta bé. Tu treballa massa.\n"),
       U8(u8"-:1:4: Error de concordança [canta] -> cantes\n-:1:17: Error de concordança [treballa] -> treballes\n")},
      {U8(u8"Tu para la taula, Pere. Tu porta el pa, Maria\n"), ""},
      {U8(u8"Tu canta més fort! Tu calla, que no en saps res. Vosaltres mireu bé.\n"), ""},
      // a pronoun after the i that joins it to a clause before it
      {"Ell riu i nosaltres plora. Ella canta i ells balla.\n",
       U8(u8"-:1:21: Error de concordança [plora] -> plorem\n-:1:46: Error de concordança [balla] -> ballen\n")},
      {U8(u8"Vull que el Joan i jo anem. Ell va riure i jo plorava. La Maria i jo anem.\n"), ""},
      {U8(u8"Els nens cal que vinguin. Els avis fa temps que no hi són. Tu calla!\n"), ""},
      // a strong pronoun before the weak pronoun of its person and a verb
      // of liking of another person is its indirect object, which takes a;
      // ella before li may be the subject of another's liking
      {U8(u8"Nosaltres ens agrada el futbol. Jo m'encanta ballar. Vosaltres us falta temps.\n"),
       U8(u8"-:1:1: Error de sintaxi [Nosaltres] -> A nosaltres\n-:1:33: Error de sintaxi [Jo] -> A mi\n"
          u8"-:1:54: Error de sintaxi [Vosaltres] -> A vosaltres\n")},
      {U8(u8"Tu t'interessa la història? Ella li agrada molt. Nosaltres ens agradem. A mi m'agrada.\n"),
       U8(u8"-:1:1: Error de sintaxi [Tu] -> A tu\n")},
      // and so is the plural article and a noun of beings before els
      {U8(u8"Els nens els agrada jugar. Les nenes els encanta ballar. Els nens els agraden.\n"),
       U8(u8"-:1:1: Error de sintaxi [Els] -> Als\n-:1:28: Error de sintaxi [Les] -> A les\n")},
      // and before an infinitive, the verb's subject, the singular article
      // and a noun of beings or ell or ella before li; no before the pronoun
      {U8(u8"La meva mare no li agrada viatjar. El nen li encanta jugar. Ella li agrada ballar.\n"),
       U8(u8"-:1:1: Error de sintaxi [La] -> A la\n-:1:36: Error de sintaxi [El] -> Al\n"
          u8"-:1:61: Error de sintaxi [Ella] -> A ella\n")},
      {U8(u8"La nena li agrada molt. La mare li agrada al pare. Nosaltres no ens agrada el futbol.\n"),
       U8(u8"-:1:52: Error de sintaxi [Nosaltres] -> A nosaltres\n")},
      {"Els nens ha! Nosaltres va anar. Ell es renta. Per a ell canta.\n",
       U8(u8"-:1:24: Error de concordança [va] -> vam\n")},
      // the copula after a pronoun, and a verb before que, whose clause is
      // its object; not the copula before que, whose clause may be its subject
      {U8(u8"Nosaltres són estudiants. Ells diu que no vindran.\n"),
       U8(u8"-:1:11: Error de concordança [són] -> som\n-:1:32: Error de concordança [diu] -> diuen\n")},
      {U8(u8"Jo és clar que no hi aniré. Els nens és normal que juguin.\n"), ""},
      {U8(u8"Els nens està clar que vindran.\n"), ""},
      // the plural of a weekday or of a time tells when, not who
      {U8(u8"Els diumenges estarà tancada. Els dissabtes està oberta. Els matins és més tranquil.\n"), ""},
      {U8(u8"Els caps de setmana estarà obert. Els caps de setmana està tancat.\n"), ""},
      // a possessive between the article and the noun; the copula after a
      // noun too
      {U8(u8"Els meus amics és molt simpàtics. Les seves filles treballa molt.\n"),
       U8(u8"-:1:16: Error de concordança [és] -> són\n-:1:52: Error de concordança [treballa] -> treballen\n")},
      {U8(u8"Els nens és el que més m'importa. Els meus pares diu que sí.\n"), ""},
      // a singular noun of beings after el or la, perhaps with its
      // possessive, before a verb of the third person plural
      {U8(u8"El nen juguen al pati. La nena poden venir. El meu germà volen anar-hi.\n"),
       U8(u8"-:1:8: Error de concordança [juguen] -> juga\n-:1:32: Error de concordança [poden] -> pot\n"
          u8"-:1:58: Error de concordança [volen] -> vol\n")},
      // and with the article elided onto the noun; not a name, nor the
      // pronoun elided onto a verb
      {U8(u8"L'home viuen aquí. Ara l'alumne viuen a Reus.\n"),
       U8(u8"-:1:8: Error de concordança [viuen] -> viu\n-:1:33: Error de concordança [viuen] -> viu\n")},
      {U8(u8"L'home viu aquí. L'Anna i l'Eva viuen aquí. L'ajuden molt. L'home que viuen aquí.\n"), ""},
      // a complement of de after the noun: the verb agrees with the noun
      // before it, not with the complement's
      {U8(u8"Els avis de la Júlia treballa a Reus. El fill de les veïnes viuen a Reus.\n"),
       U8(u8"-:1:22: Error de concordança [treballa] -> treballen\n-:1:61: Error de concordança [viuen] -> viu\n")},
      // and so does one with a numeral or a figure before its noun
      {U8(u8"La nena de cinc anys van venir. El nen de 5 anys juguen al pati.\n"),
       U8(u8"-:1:22: Error de concordança [van] -> va\n-:1:50: Error de concordança [juguen] -> juga\n")},
      // or an adjective that goes before its noun, the article elided onto it
      {U8(u8"Les preguntes de l'últim examen era difícils. Els alumnes del primer curs va arribar tard. "
          u8"El fill de l'última veïna viuen aquí.\n"),
       U8(u8"-:1:33: Error de concordança [era] -> eren\n-:1:75: Error de concordança [va] -> van\n"
          u8"-:1:118: Error de concordança [viuen] -> viu\n")},
      // ha after such a subject of things, before the participle of a verb
      // that takes no object or one that ends the clause
      {U8(u8"Els preus de les cases ha pujat. Les cartes del banc ha arribat avui. "
          u8"Els preus de les cases han pujat.\n"),
       U8(u8"-:1:24: Error de concordança [ha] -> han\n-:1:54: Error de concordança [ha] -> han\n")},
      {U8(u8"Els amics d'en Pere treballa. L'amic dels nens viuen aquí. Els fills del meu germà juga.\n"),
       U8(u8"-:1:21: Error de concordança [treballa] -> treballen\n-:1:48: Error de concordança [viuen] -> viu\n"
          u8"-:1:84: Error de concordança [juga] -> juguen\n")},
      // and an adjective right after the noun, of no verb reading
      {U8(u8"La gent gran es queixen del soroll. Els nens petits juga al pati. El nen sol juga.\n"),
       U8(u8"-:1:17: Error de concordança [queixen] -> queixa\n-:1:53: Error de concordança [juga] -> juguen\n")},
      // and a relative clause whose verb is of the subject's person
      {U8(u8"El nen que viu al costat juguen a futbol. Els nens que viuen aquí juga. La gent que hi havia cantaven. "
          u8"El nen que els pares porten a l'escola juga. Els veïns que viuen aquí fa anys es queixen. "
          u8"Els nens que viuen on vol la mare estan contents.\n"),
       U8(u8"-:1:26: Error de concordança [juguen] -> juga\n-:1:67: Error de concordança [juga] -> juguen\n"
          u8"-:1:94: Error de concordança [cantaven] -> cantava\n")},
      // and one of haver after hi, of no person, whose object que is
      {U8(u8"Els llibres que hi ha a la taula és meus. Els nens que hi havia al pati juga.\n"),
       U8(u8"-:1:34: Error de concordança [és] -> són\n-:1:73: Error de concordança [juga] -> juguen\n")},
      // and fer before a noun it takes as its object, which is no fer of a
      // time past nor of a topic put first
      {U8(u8"Els cotxes que passen pel carrer fa molt soroll. Les cames em fa mal. "
          u8"Els nens que van venir fa dos anys són alts. Els avis fa anys que no els veig.\n"),
       U8(u8"-:1:34: Error de concordança [fa] -> fan\n-:1:63: Error de concordança [fa] -> fan\n")},
      // and one whose verb is of the first or second person alone, que its
      // object
      {U8(u8"La noia que vas conèixer viuen a Reus. Els nens que tinc a classe treballa molt. "
          u8"Els nens que vam veure juguen.\n"),
       U8(u8"-:1:26: Error de concordança [viuen] -> viu\n-:1:67: Error de concordança [treballa] -> treballen\n")},
      // the relative que of a plural noun of beings is the subject of a verb
      // before an object of things, wherever the noun stands
      {U8(u8"Van castigar els nois que no va portar el llibre. Conec unes noies que canta cançons. "
          u8"Aquests nens que ha trencat la finestra. Els nois que va renyar la mestra. Els alumnes que té l'escola. "
          u8"Els nens que fa temps que no veig. Els nens que hi ha al pati.\n"),
       U8(u8"-:1:30: Error de concordança [va] -> van\n-:1:72: Error de concordança [canta] -> canten\n"
          u8"-:1:104: Error de concordança [ha] -> han\n")},
      // and of a verb that takes no object, of a noun of things too, before
      // no noun phrase; not after a, where que may bring in what is said
      {U8(u8"Les nenes que viu al costat són simpàtiques. Les pomes que queda a la nevera són meves. "
          u8"Els nens que vivia aquí. Va explicar a les nenes que viu a Reus. Els dies que queda.\n"),
       U8(u8"-:1:15: Error de concordança [viu] -> viuen\n-:1:60: Error de concordança [queda] -> queden\n"
          u8"-:1:102: Error de concordança [vivia] -> vivien\n")},
      {U8(u8"Els horaris que apareix a la web no són clars. Les flors creix molt.\n"),
       U8(u8"-:1:17: Error de concordança [apareix] -> apareixen\n-:1:58: Error de concordança [creix] -> creixen\n")},
      // and a verb of going through before pel or pels, not before a, where
      // que may be its object
      {U8(u8"Els cotxes que passa pel carrer són vells. Les idees que em passa pel cap. "
          u8"Les hores que passa a la platja.\n"),
       U8(u8"-:1:16: Error de concordança [passa] -> passen\n-:1:61: Error de concordança [passa] -> passen\n")},
      // de elided onto the determiner after a verb, not after a noun that que
      // may stand for
      {U8(u8"Llegeixo una novel·la que tracta d'uns nens que troba un tresor. "
          u8"El pare dels nens que menja la fruita.\n"),
       U8(u8"-:1:49: Error de concordança [troba] -> troben\n")},
      // the main verb also a noun, right after a noun with its article (not after the relative's verb)
      {U8(u8"Els nens que juguen al pati de l'escola crida molt. Els obrers que fan vaga demanen més sou.\n"),
       U8(u8"-:1:41: Error de concordança [crida] -> criden\n")},
      // and a second complement after the first
      {U8(u8"Els nens de la classe de la meva filla va fer una obra. El fill de la veïna del tercer viuen a Reus.\n"),
       U8(u8"-:1:40: Error de concordança [va] -> van\n-:1:88: Error de concordança [viuen] -> viu\n")},
      // de elided onto a demonstrative or an article of the complement
      {U8(u8"La gent d'aquest poble són molt amables. El pare d'una amiga van venir.\n"),
       U8(u8"-:1:24: Error de concordança [són] -> és\n-:1:62: Error de concordança [van] -> va\n")},
      // a form of two verbs in two tenses, the present's (viu: viuen, not
      // the past viu of veure)
      {U8(u8"Els avis de la Júlia viu a Reus. Els nens viu a Reus.\n"),
       U8(u8"-:1:22: Error de concordança [viu] -> viuen\n-:1:43: Error de concordança [viu] -> viuen\n")},
      // the auxiliary of the past carries the person for its infinitive
      {U8(u8"Els veïns del poble va venir a la festa. El meu cosí van arribar tard.\n"),
       U8(u8"-:1:21: Error de concordança [va] -> van\n-:1:54: Error de concordança [van] -> va\n")},
      // and so does haver for its participle
      {U8(u8"Els veïns del poble ha vingut. La meva cosina han arribat tard.\n"),
       U8(u8"-:1:21: Error de concordança [ha] -> han\n-:1:47: Error de concordança [han] -> ha\n")},
      {U8(u8"Els fills de la Marta vam anar a Reus. La nena va sortir. El grup de nens van jugar.\n"), ""},
      {U8(u8"La casa dels avis és gran. El fill de la veïna viu a Reus. La majoria dels nens juguen.\n"), ""},
      {U8(u8"El grup de nens juguen. La resta dels alumnes van venir. Els amics de Reus diu que sí.\n"), ""},
      // two names or singular nouns of beings joined by i
      {"La Maria i el Joan treballa a Girona. Maria i Joan sempre canta.\n",
       U8(u8"-:1:20: Error de concordança [treballa] -> treballen\n-:1:59: Error de concordança [canta] -> canten\n")},
      {U8(u8"El pare i la mare està cansat.\n"), U8(u8"-:1:19: Error de concordança [està] -> estan\n")},
      {"Els alumnes i el professor treballa. Els dilluns i els dimarts treballa.\n",
       U8(u8"-:1:28: Error de concordança [treballa] -> treballen\n")},
      // with jo the first person plural, with tu the second, with pronouns of
      // the third the third; the auxiliary of the past carries it
      {U8(u8"El meu germà i jo van anar al cine. Tu i el Joan treballa molt.\n"),
       U8(u8"-:1:19: Error de concordança [van] -> vam\n-:1:50: Error de concordança [treballa] -> treballeu\n")},
      {U8(u8"La Maria i jo no sempre treballa. Ell i ella va arribar tard.\n"),
       U8(u8"-:1:25: Error de concordança [treballa] -> treballem\n-:1:46: Error de concordança [va] -> van\n")},
      {"Vaig veure el Joan i la Maria canta. La Maria va venir i el Joan canta.\n", ""},
      // a verb form after a possessive is the noun of a term (pare, of parar)
      {"El meu pare i jo anirem a Girona. Els meus pares i jo anirem a Reus.\n", ""},
      {U8(u8"El nen i la nena juguen. La gent diuen que plou. Perquè el nen juguen. El vol surten a les deu.\n"),
       ""},
  };
  ExpectFindings(kCases);
}

// tan before a noun alone is tant in the noun's gender and number; tan
// sols, tan aviat, tan before an adjective and after a copula stay.
TEST(LearnerErrorsTest, TanBeforeANounIsTant) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Avui fa tan calor que no podem sortir.\n", "-:1:9: Error de sintaxi [tan] -> tanta\n"},
      {"No tinc tan temps. Tenia tan problemes.\n",
       "-:1:9: Error de sintaxi [tan] -> tant\n-:1:26: Error de sintaxi [tan] -> tants\n"},
      {U8(u8"Tan sols vull aigua. Tan aviat com puguis. No és tan difícil.\n"), ""},
      {U8(u8"És tan nen! Era tan bo.\n"), ""},
      // right after a verb and before com it measures the verb
      {U8(u8"Si no plou tan com l'any passat. Treballa tan com pot.\n"),
       U8(u8"-:1:12: Error de sintaxi [tan] -> tant\n-:1:43: Error de sintaxi [tan] -> tant\n")},
      {U8(u8"És tan gran com l'altre. Corre tan ràpid com pot.\n"), ""},
  };
  ExpectFindings(kCases);
}

// After a preposition, a conjugated verb or a participle and the definite
// article, which stands for no weak pronoun there, a verb form with no
// other reading is a noun written without its accent, of the article's
// gender and number; the pronoun before a verb stays.  So is one right
// after de, amb or sense.
TEST(LearnerErrorsTest, AVerbFormAfterAPrepositionAndTheArticleIsANounWithoutItsAccent) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {U8(u8"Parlem de la musica. Vés a la pagina deu.\n"),
       U8(u8"-:1:14: Error de sintaxi [musica] -> música\n-:1:31: Error de sintaxi [pagina] -> pàgina\n")},
      {U8(u8"Amb la practica s'aprèn. Sense la critica.\n"),
       U8(u8"-:1:8: Error de sintaxi [practica] -> pràctica\n-:1:35: Error de sintaxi [critica] -> crítica\n")},
      {U8(u8"Diu que la pagina ell. Ho diu de la gent. Parlem de la música.\n"), ""},
      // and after a conjugated verb or a participle, which no weak pronoun
      // and another verb follow
      {U8(u8"M'agrada la musica. Has vist les noticies?\n"),
       U8(u8"-:1:13: Error de sintaxi [musica] -> música\n-:1:34: Error de sintaxi [noticies] -> notícies\n")},
      {U8(u8"Ell la critica sempre. Ho va la critica.\n"), ""},
      // and opening the sentence before a conjugated verb, which the
      // pronoun and its verb take not
      {U8(u8"La musica és bonica. La practica cada dia.\n"), U8(u8"-:1:4: Error de sintaxi [musica] -> música\n")},
      // right after de, amb or sense, which take no conjugated verb; an
      // infinitive stays
      {U8(u8"El llibre de musica. Sense practica no hi ha res. Abans de practicar, escalfa.\n"),
       U8(u8"-:1:14: Error de sintaxi [musica] -> música\n-:1:28: Error de sintaxi [practica] -> pràctica\n")},
      // the name of a Valencian feast spelt as a past is a noun with its accent
      {U8(u8"Després de la plantà vindrà la cremà. Els veïns veieren la cridà.\n"), ""},
  };
  ExpectFindings(kCases);
}

// The Spanish poco a poco written poc a poc.
TEST(LearnerErrorsTest, PocAPocIsAPocAPoc) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Camina poc a poc.\n", "-:1:8: Error de sintaxi [poc a poc] -> a poc a poc\n"},
      {"Poc a poc, ho farem.\n", "-:1:1: Error de sintaxi [Poc a poc] -> A poc a poc\n"},
      {"Camina a poc a poc. Menja poc a la nit.\n", ""},
  };
  ExpectFindings(kCases);
}

TEST(LearnerErrorsTest, AnInterrogativeOfTheOtherGenderThanItsNounTakesItsGender) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA;
  const Case kCases[] = {
      {"Quina problema!\n", U8(u8"-:1:1: Error de concordança [Quina] -> Quin\n")},
      {"Quins coses dius!\n", U8(u8"-:1:1: Error de concordança [Quins] -> Quines\n")},
      {U8(u8"Quin problema tens? Quina hora és? Quins llibres vols? Quin home!\n"), ""},
      // the interrogative as a pronoun before a verb
      {U8(u8"Quina vols? No sé quina canta millor.\n"), ""},
  };
  ExpectFindings(kCases);
}
