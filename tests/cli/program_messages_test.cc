// Spanish program messages translated end to end: what a message quotes,
// names or points at comes out as written, and the words around it are
// translated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"

namespace {

namespace fs = std::filesystem;
using testing_host::U8;

// One message, the direction it is translated in and its translation.
struct Case {
  std::string direction, in, want;
  bool imported = false;  // needs the words of the imported dictionaries
};

bool Imported() { return fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db"); }

// Translates each case with zun on the sample set, or on the imported one;
// a case that needs the imported dictionaries is passed over without them.
void ExpectTranslations(const std::vector<Case>& cases) {
  testing_host::TempDir tmp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction + " " + c.in);
    if (c.imported && !Imported()) continue;
    testing_host::ZunOptions options;
    options.piped = c.in;
    const testing_host::ZunRun r = testing_host::RunZun(
        tmp.path(), {"translate", c.direction, "--data", c.imported ? ZUN_IMPORTED_DATA : ZUN_SAMPLE_DATA}, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.want, r.out);
  }
}

// The same for cases that all need the imported dictionaries: the test is
// skipped without them.
void ExpectImportedTranslations(const std::vector<Case>& cases) {
  if (!Imported())
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  ExpectTranslations(cases);
}

TEST(ProgramMessagesTest, QuotedWordsAndTheWordsBetweenThem) {
  const std::vector<Case> kCases = {
      // The conjunction between two quoted words joins them; a letter
      // between quotes that hug it is the letter's name.
      {"es-ca", "La 'casa' y la 'casa'.\n", "La 'casa' i la 'casa'.\n"},
      {"es-ca", "'casa' y 'perro'\n", "'casa' i 'gos'\n"},
      {"es-ca", U8(u8"«casa» y «perro»\n"), U8(u8"«casa» i «gos»\n")},
      {"es-ca", "\"casa\" y \"perro\"\n", "\"casa\" i \"gos\"\n"},
      {"es-ca", "La tecla 'y' y la casa.\n", "La tecla 'y' i la casa.\n"},
      {"es-ca", U8(u8"La « y » de la casa.\n"), U8(u8"La « y » de la casa.\n")},
      {"ca-es", "'casa' i 'gos'\n", "'casa' y 'perro'\n"},
      {"ca-es", U8(u8"‘casa’ i ‘gos’\n"), U8(u8"‘casa’ y ‘perro’\n")},
      {"ca-es", U8(u8"‘l’home’\n"), U8(u8"‘el hombre’\n")},
      {"es-ca", U8(u8"las líneas 'msgid' y 'msgstr' no comienzan\n"), U8(u8"les línies 'msgid' i 'msgstr' no comencen\n"), true},
  };
  ExpectTranslations(kCases);
}

// A word set apart by wide gaps on both sides (a key or a command the text
// tells the reader to type) is neither elided nor contracted with the word
// after it; a wide gap on one side alone joins them as a blank does, and
// the joined words keep the wider gap.
TEST(ProgramMessagesTest, AWordSetApartJoinsNoWordAfterIt) {
  const std::vector<Case> kCases = {
      {"es-ca", "La casa  de  ella.\n", "La casa  de  ella.\n"},
      {"es-ca", "La casa  de  el perro.\n", "La casa  de  el gos.\n"},
      {"es-ca", "La casa\tde\tella.\n", "La casa\tde\tella.\n"},
      {"es-ca", "La casa de  ella.\n", "La casa  d'ella.\n"},
      {"es-ca", "La casa  de ella.\n", "La casa  d'ella.\n"},
      {"es-ca", "La casa de  el perro.\n", "La casa del  gos.\n"},
      {"es-ca", "La casa de ella.\n", "La casa d'ella.\n"},
  };
  ExpectTranslations(kCases);
}

// A word that the dictionary lacks and that is written with a capital
// after a small letter is a name (AutoRemover, ProxyLogin): no prefix or
// accent is tried on it.  Written in one case or with an initial capital it
// is still taken apart.
TEST(ProgramMessagesTest, NamesWithACapitalInsideStayAsWritten) {
  const std::vector<Case> kCases = {
      {"es-ca", "El SuperPerro y la casa.\n", "El SuperPerro i la casa.\n"},
      {"es-ca", "El superperro.\n", "El supergos.\n"},
      {"es-ca", "El Superperro.\n", "El Supergos.\n"},
      {"es-ca", "El SUPERPERRO.\n", "El SUPERGOS.\n"},
  };
  ExpectTranslations(kCases);
}

// The terms of computing that the hand-made translations put first: a
// file is a fitxer, its size a mida, where it stands a camí; a noun of
// another gender takes its determiners and adjectives with it.
TEST(ProgramMessagesTest, TermsOfComputing) {
  if (!Imported())
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const std::vector<Case> kCases = {
      {"es-ca", "no se puede abrir el archivo %s\n", "no es pot obrir el fitxer %s\n", true},
      {"es-ca", U8(u8"Los archivos de configuración.\n"), U8(u8"Els fitxers de configuració.\n"), true},
      {"es-ca", U8(u8"el tamaño máximo del archivo\n"), U8(u8"la mida màxima del fitxer\n"), true},
      {"es-ca", U8(u8"Los tamaños son distintos.\n"), U8(u8"Les mides són diferents.\n"), true},
      {"es-ca", "la ruta absoluta\n", U8(u8"el camí absolut\n"), true},
      {"es-ca", "esta ruta\n", U8(u8"aquest camí\n"), true},
      {"es-ca", "agrega el fichero a la lista\n", "afegeix el fitxer a la llista\n", true},
      {"es-ca", "no se puede agregar la variable\n", "no es pot afegir la variable\n", true},
      // Words the open dictionaries lack, added by hand in both languages.
      {"es-ca", "forzar la sobrescritura del archivo\n", U8(u8"forçar la sobreescriptura del fitxer\n"), true},
      {"es-ca", U8(u8"no se puede dereferenciar un puntero nulo\n"), "no es pot desreferenciar un punter nul\n", true},
      {"es-ca", "el renderizador y el asignador de memoria\n",
       U8(u8"el renderitzador i l'assignador de memòria\n"), true},
      {"es-ca", "al deserializar los datos\n", "en deserialitzar les dades\n", true},
      {"es-ca", U8(u8"Longitud mínima de los deslizadores\n"), U8(u8"Longitud mínima dels lliscadors\n"), true},
      {"ca-es", "la sobreescriptura del fitxer\n", "la sobrescritura del fichero\n", true},
      {"es-ca", U8(u8"marcando índices en las tablas particionadas\n"),
       U8(u8"marcant índexs a les taules particionades\n"), true},
      {"es-ca", "Las consultas y el optimizador.\n", "Les consultes i l'optimitzador.\n", true},
      {"ca-es", "Cal particionar el disc.\n", "Hay que particionar el disco.\n", true},
      {"ca-es", "L'optimitzador de consultes.\n", "El optimizador de consultas.\n", true},
  };
  ExpectTranslations(kCases);
}

// The command given to a program named before it stays as written where
// the Spanish dictionary lacks it or reads it only as a subjunctive or an
// imperative, and arguments follow it; a Spanish word after the name is
// translated, and so is a word after a name that ends the line before.
TEST(ProgramMessagesTest, CommandsAfterAProgramStayAsWritten) {
  if (!Imported())
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const std::vector<Case> kCases = {
      {"es-ca", "usa \"git rebase --continue\"\n", "usa \"git rebase --continue\"\n", true},
      {"es-ca", "git archive: error de protocolo\n", "git archive: error de protocol\n", true},
      {"es-ca", "usa git rebase\n", "usa git rebase\n", true},
      {"es-ca", "git notes add\n", "git notes add\n", true},
      {"es-ca", "git submodule update\n", "git submodule update\n", true},
      // No arguments after it; rebase, a loan of computing, stays all the same.
      {"es-ca", "usa git rebase para ver\n", "usa git rebase per veure-hi\n", true},
      {"es-ca", "el git roto\n", "el git trencat\n", true},
      {"es-ca", U8(u8"cuando diff retorne un código\n"), U8(u8"quan diff retorni un codi\n"), true},
      {"es-ca", U8(u8"error: diff falló: nada\n"), "error: diff ha fallat: res\n", true},
      {"es-ca", "lista cat\nescribe mensajes\n", "llista cat\nescriu missatges\n", true},
      // Commands whose names are words of the dictionary too, after their
      // program or the command they belong to; the words elsewhere.
      {"es-ca", "ejecuta \"git commit\"\n", "executa \"git commit\"\n", true},
      {"es-ca", "Puedes inspeccionar con 'git status'\n", "Pots inspeccionar amb 'git status'\n", true},
      {"es-ca", "git notes show [<objeto>]\n", "git notes show [<objecte>]\n", true},
      {"es-ca", "git reflog expire [--expire=<tiempo>]\n", "git reflog expire [--expire=<temps>]\n", true},
      {"es-ca", U8(u8"El commit y el status del árbol.\n"), U8(u8"La comissió i l'estatus de l'arbre.\n"), true},
  };
  ExpectTranslations(kCases);
}

// A placeholder of printf or of a date or file-status format stays as
// written, its letter a Spanish word or not; a percent sign with a blank
// after it is none.
TEST(ProgramMessagesTest, PlaceholdersStayAsWritten) {
  const std::vector<Case> kCases = {
      {"es-ca", "La casa %y y la casa %Y.\n", "La casa %y i la casa %Y.\n"},
      {"es-ca", "%-d y %_5H y %Ey y %Oy\n", "%-d i %_5H i %Ey i %Oy\n"},
      {"es-ca", "%lu y %s y %1$s\n", "%lu i %s i %1$s\n"},
      {"es-ca", "La casa 50 % y la casa.\n", "La casa 50 % i la casa.\n"},
      {"es-ca", "%a el perro\n", "%a el gos\n"},
  };
  ExpectTranslations(kCases);
}

// A metavariable of a usage, a word in capitals given to an option after
// "=" or numbered, is translated in capitals as the same word standing
// alone in the help text is; the option, the number and a word the
// dictionary does not know stay as written.
TEST(ProgramMessagesTest, AMetavariableIsTranslatedInCapitals) {
  const std::vector<Case> kCases = {
      {"es-ca", "--output=PERRO y la casa\n", "--output=GOS i la casa\n"},
      {"es-ca", "=PERRO\n", "=GOS\n"},
      {"es-ca", "PERRO1 y PERRO2\n", "GOS1 i GOS2\n"},
      {"es-ca", "--x=PERRO2\n", "--x=GOS2\n"},
      {"es-ca", "--output=perro\n", "--output=perro\n"},  // small letters: a value as written
      {"es-ca", "casa=PERRO\n", "casa=PERRO\n"},          // a setting, not an option's value
      {"es-ca", "ABC1 y PE2\n", "ABC1 i PE2\n"},          // no word the dictionary knows, too short
  };
  ExpectTranslations(kCases);
}

// A path of files stays as written in the prose of a manual, where each of
// its pieces would be read as a Spanish word; one slash between two words
// is a notation of the prose and is translated.  So does a name a point
// opens (a file's ending, a formatter's request: .so ROFF, not .sota).
TEST(ProgramMessagesTest, PathsStayAsWritten) {
  const std::vector<Case> kCases = {
      {"es-ca", "el perro /etc/casa/perro y la casa\n", "el gos /etc/casa/perro i la casa\n"},
      {"es-ca", "el perro ~/casa/perro\n", "el gos ~/casa/perro\n"},
      {"es-ca", "el perro .../casa/perro y ../perro\n", "el gos .../casa/perro i ../perro\n"},
      {"es-ca", "el perro casa/perro/casa\n", "el gos casa/perro/casa\n"},
      {"es-ca", "el perro $HOME/perro\n", "el gos $HOME/perro\n"},
      {"es-ca", "el perro (/perro) y \"/perro\"\n", "el gos (/perro) i \"/perro\"\n"},
      {"es-ca", "el perro /perro.\n", "el gos /perro.\n"},
      {"es-ca", "la casa/perro\n", "la casa/gos\n"},
      {"es-ca", "la casa / perro / casa\n", "la casa / gos / casa\n"},
      // A point that opens a name (.so, .gz): the name stays; not an
      // ellipsis nor a point between two words.
      {"es-ca", "el perro .perro y el perro\n", "el gos .perro i el gos\n"},
      {"es-ca", "el perro ...perro\n", "el gos ...gos\n"},
      {"es-ca", "el perro.perro\n", "el gos.gos\n"},
  };
  ExpectTranslations(kCases);
}

// Words joined by points, one of which is no Spanish word, are a key of a
// configuration, a file or a host and stay as written; Spanish words, a
// placeholder in capitals, a name ending in an extension and a word with an
// accent written against a name are translated.
TEST(ProgramMessagesTest, DottedNamesStayAsWritten) {
  ExpectImportedTranslations({
      {"es-ca", "Valor de diff.submodule desconocido\n", "Valor de diff.submodule desconegut\n", true},
      {"es-ca", "Valor para notes.rewriteMode\n", "Valor per a notes.rewriteMode\n", true},
      {"es-ca", "git config pull.rebase false\n", "git config pull.rebase false\n", true},
      {"es-ca", "Vea ld.so(8)\n", "Vegi ld.so(8)\n", true},
      {"es-ca", "el paquete org.example.viewer\n", "el paquet org.example.viewer\n", true},
      {"es-ca", "el perro.perro\n", "el gos.gos\n", true},
      {"es-ca", "Use NOMBRE.po\n", "Usi NOM.po\n", true},
      {"es-ca", "los directorios con CACHEDIR.TAG\n", "els directoris amb CACHEDIR.TAG\n", true},
      {"es-ca", "el archivo.tar\n", "el fitxer.tar\n", true},
      {"es-ca", U8(u8"no está la sección.eh_frame_hdr\n"), U8(u8"no està la secció.eh_frame_hdr\n"), true},
  });
}

// The name of a function before its empty list of arguments, or of a manual
// page before its section, written against them, stays as written in both
// directions, though it spells a word (uname: unirme; poll: piojo); a word
// with an accent or a blank before the bracket is prose.
TEST(ProgramMessagesTest, FunctionsAndManualPagesStayAsWritten) {
  ExpectImportedTranslations({
      {"es-ca", U8(u8"La función create() falló\n"), U8(u8"La funció create() ha fallat\n"), true},
      {"es-ca", U8(u8"uname() falló\n"), "uname() ha fallat\n", true},
      {"es-ca", "Vea date(1) y printf(3p)\n", "Vegi date(1) i printf(3p)\n", true},
      {"es-ca", U8(u8"la función (la primera)\n"), U8(u8"la funció (la primera)\n"), true},
      {"es-ca", U8(u8"el archivo (2)\n"), "el fitxer (2)\n", true},
      {"ca-es", U8(u8"ha fallat poll()\n"), "ha fallado poll()\n", true},
      {"ca-es", "Vegeu date(1)\n", "Ved date(1)\n", true},
      {"ca-es", U8(u8"la funció (la primera)\n"), U8(u8"la función (la primera)\n"), true},
  });
}

// A word written with an initial capital inside a sentence is a name: a
// surname after a first name stays as written (Campo, Izquierdo, Manchado:
// a noun, an adjective, a participle), the first name of a pope before his
// numeral is still translated, and a name of a file is no verb with a
// pronoun (Release: not reléase, rellegeixi's).
TEST(ProgramMessagesTest, NamesInsideASentenceStayAsWritten) {
  const std::vector<Case> kCases = {
      {"es-ca", U8(u8"La hicieron Rubén Porras Campo y Carlos Izquierdo.\n"),
       U8(u8"La van fer Rubén Porras Campo i Carlos Izquierdo.\n"), true},
      {"es-ca", "Lo hizo Esteban Manchado.\n", "Ho va fer Esteban Manchado.\n", true},
      {"es-ca", U8(u8"El campo está manchado.\n"), U8(u8"El camp està tacat.\n"), true},
      {"es-ca", "El papa Juan Pablo II.\n", "El papa Joan Pau II.\n", true},
      {"es-ca", "Tiene poderes de Super Llanto.\n", U8(u8"Té poders de Súper Plor.\n"), true},
      {"es-ca", "Los ficheros Packages y Release.\n", "Els fitxers Packages i Release.\n", true},
      {"es-ca", U8(u8"El fichero Release contiene datos.\n"), U8(u8"El fitxer Release conté dades.\n"), true},
      {"es-ca", U8(u8"Léase el fichero.\n"), U8(u8"Llegeixi's el fitxer.\n"), true},
      // After a preposition a word with a capital that reads only as a
      // finite verb form is a name; an infinitive is translated.
      {"es-ca", U8(u8"Los diseñadores de Vi.\n"), U8(u8"Els dissenyadors de Vi.\n"), true},
      {"es-ca", "Completador Short de Load/Store.\n", "Completador Short de Load/Store.\n", true},
      {"es-ca", "Antes de Salir, guarde.\n", "Abans de Sortir, desi.\n", true},
  };
  ExpectImportedTranslations(kCases);
}

// The predicate of a copular verb after a noun takes the noun's gender only
// where the Spanish adjective had it too: a noun whose gender the
// translation changes takes its adjective with it (la ruta es larga: el
// camí és llarg), one the Spanish adjective did not agree with is no
// subject of it (la opción dada como argumento es válida: vàlida).
TEST(ProgramMessagesTest, APredicateAgreesWithTheNounItAgreedWithInSpanish) {
  const std::vector<Case> kCases = {
      {"es-ca", U8(u8"La opción dada como argumento es válida.\n"),
       U8(u8"L'opció donada com a argument és vàlida.\n"), true},
      {"es-ca", U8(u8"La ruta es larga.\n"), U8(u8"El camí és llarg.\n"), true},
      {"es-ca", U8(u8"El argumento es válido.\n"), U8(u8"L'argument és vàlid.\n"), true},
      // A participle that also spells a noun (formats, of formar and the
      // noun format) agrees as the predicate, after an adverb too, and
      // after an adjective of the subject; a noun after the copula keeps
      // its own gender.
      {"es-ca", U8(u8"Los datos están mal formados.\n"), "Les dades estan mal formades.\n", true},
      {"es-ca", U8(u8"Los datos serán formados.\n"), "Les dades seran formades.\n", true},
      {"es-ca", U8(u8"Los datos serializados están mal formados\n"),
       "Les dades serialitzades estan mal formades\n", true},
      {"es-ca", "Los datos son formatos nuevos.\n", U8(u8"Les dades són formats nous.\n"), true},
      {"es-ca", "Los datos han formado una lista.\n", "Les dades han format una llista.\n", true},
      // A subject noun whose spelling has both genders (ordre, the command
      // and the sequence) takes the gender of the lemma the translation chose.
      {"es-ca", U8(u8"Los comandos están compuestos.\n"), "Les ordres estan compostes.\n", true},
      // quedar, romandre, seguir and continuar take a predicate as the
      // copulas do; an object after seguir is no predicate.
      {"es-ca", U8(u8"Algunas calles permanecerán cerradas.\n"), "Alguns carrers romandran tancats.\n", true},
      {"es-ca", "Las calles quedaron cerradas.\n", "Els carrers van quedar tancats.\n", true},
      {"es-ca", U8(u8"Las calles seguirán cortadas.\n"), "Els carrers seguiran tallats.\n", true},
      {"es-ca", U8(u8"Las calles continúan cerradas.\n"), "Els carrers continuen tancats.\n", true},
      {"es-ca", "Las calles siguen la costa.\n", "Els carrers segueixen la costa.\n", true},
      // so after haver de, whose de stands apart before a consonant
      {"es-ca", "La gente tiene que ser valiente.\n", "La gent ha de ser valenta.\n", true},
      {"es-ca", "Las puertas tienen que estar cerradas.\n", "Les portes han d'estar tancades.\n", true},
  };
  ExpectImportedTranslations(kCases);
}

// A particle that ends its line stays whole there before a capital-led line
// (an item of its own in a list of messages); before a line in small
// letters it goes onto that line with its word, as wrapped prose writes it,
// the line end kept; a contraction keeps its preposition on the line and its
// article elides onto the next line's word, and an article that opens the
// next line joins the de that ends the line.
TEST(ProgramMessagesTest, AParticleAtALineEndKeepsTheLines) {
  ExpectImportedTranslations({
      {"es-ca", U8(u8"Mensaje de\nError de la función\n"), U8(u8"Missatge de\nError de la funció\n"), true},
      {"es-ca", U8(u8"una actualización de libc (de\nuna versión antigua)\n"),
       U8(u8"una actualització de libc (\nd'una versió antiga)\n"), true},
      {"es-ca", U8(u8"una copia de\neste archivo\n"), U8(u8"una còpia\nd'aquest fitxer\n"), true},
      {"es-ca", "programas del\nestilo\n", "programes de\nl'estil\n", true},
      {"es-ca", "Copia de\nel archivo\n", U8(u8"Còpia del\nfitxer\n"), true},
  });
}

// The predicate of a copular verb after a relative clause, and that of a
// verb of judging whose object is the relative, agrees with the clause's
// antecedent, not with the noun of the clause nearer the verb; an
// antecedent that is the complement of a noun through de, or a que with no
// verb of its own after it (the conjunction), leaves the predicate as the
// Spanish wrote it.
TEST(ProgramMessagesTest, APredicateAfterARelativeClauseAgreesWithItsAntecedent) {
  ExpectImportedTranslations({
      {"es-ca", U8(u8"Muchos comandos que usa el sistema están compuestos de varias partes.\n"),
       "Moltes ordres que usa el sistema estan compostes de diverses parts.\n", true},
      {"es-ca", U8(u8"Las señales que envía el programa son recibidas.\n"),
       U8(u8"Els senyals que envia el programa són rebuts.\n"), true},
      {"es-ca", U8(u8"Los comandos que el sistema usa están compuestos.\n"),
       "Les ordres que el sistema usa estan compostes.\n", true},
      {"es-ca", U8(u8"Los comandos que están compuestos de partes.\n"),
       "Les ordres que estan compostes de parts.\n", true},
      // que the subject after a comma, or after an adjective of the noun
      {"es-ca", U8(u8"Los comandos, que están compuestos de partes.\n"),
       "Les ordres, que estan compostes de parts.\n", true},
      {"es-ca", U8(u8"Las cumbres altas que son blancas.\n"), U8(u8"Els cims alts que són blancs.\n"), true},
      {"es-ca", U8(u8"La lista de comandos que usa el sistema está compuesta.\n"),
       U8(u8"La llista d'ordres que usa el sistema està composta.\n"), true},
      {"es-ca", U8(u8"Avisa a la señal que la orden está compuesta.\n"),
       U8(u8"Avisa al senyal que l'ordre està composta.\n"), true},
      // so does the predicate of a verb whose object is the relative
      {"es-ca", U8(u8"Cualquier aclaración que considere necesaria.\n"),
       "Qualsevol aclariment que consideri necessari.\n", true},
      {"es-ca", U8(u8"Es la señal que el juez consideró adecuada.\n"),
       U8(u8"És el senyal que el jutge va considerar adequat.\n"), true},
  });
}

// The agent complement of a participle after the subject noun (per and a
// noun) stands between the subject and the copula: the predicate agrees
// with the subject, not with the agent's noun.
TEST(ProgramMessagesTest, APredicateAfterAnAgentComplementAgreesWithTheSubject) {
  ExpectImportedTranslations({
      {"es-ca", U8(u8"Las señales recibidas por el proceso están bloqueadas.\n"),
       U8(u8"Els senyals rebuts pel procés estan bloquejats.\n"), true},
      {"es-ca", U8(u8"Las rutas creadas por el usuario son largas.\n"),
       U8(u8"Els camins creats per l'usuari són llargs.\n"), true},
      {"es-ca", U8(u8"Los comandos usados por el sistema están compuestos.\n"),
       "Les ordres usades pel sistema estan compostes.\n", true},
      {"es-ca", U8(u8"Las opciones dadas por el usuario son válidas.\n"),
       U8(u8"Les opcions donades per l'usuari són vàlides.\n"), true},
  });
}

// A format placeholder between the subject noun and the copula labels the
// noun, in quotes or not: the predicate agrees with the noun before it,
// unless that noun is the complement of another through de.
TEST(ProgramMessagesTest, APredicateAfterAPlaceholderAgreesWithTheNounItLabels) {
  ExpectImportedTranslations({
      {"es-ca", U8(u8"La ruta %s está incluida.\n"), U8(u8"El camí %s està inclòs.\n"), true},
      {"es-ca", U8(u8"La ruta relativa %s está incluida.\n"), U8(u8"El camí relatiu %s està inclòs.\n"), true},
      {"es-ca", U8(u8"La ruta «%s» está incluida.\n"), U8(u8"El camí «%s» està inclòs.\n"), true},
      {"es-ca", U8(u8"La señal %d está activada.\n"), U8(u8"El senyal %d està activat.\n"), true},
      {"es-ca", U8(u8"El fichero de la ruta %s está dañado.\n"), U8(u8"El fitxer del camí %s està danyat.\n"), true},
      {"es-ca", U8(u8"La señal %d no está activada.\n"), U8(u8"El senyal %d no està activat.\n"), true},
  });
}

// The participle of a compound tense, after haver, keeps its form: it is
// the verb's, not a word of the phrase of the noun after it, which a
// participle that qualifies it joins.
TEST(ProgramMessagesTest, AParticipleAfterHaverIsNoWordOfTheNounAfterIt) {
  ExpectImportedTranslations({
      {"es-ca", U8(u8"no se han definido paquetes\n"), U8(u8"no s'han definit paquets\n"), true},
      {"es-ca", U8(u8"Se han utilizado comillas dobles\n"), U8(u8"S'han utilitzat cometes dobles\n"), true},
      {"es-ca", U8(u8"No se han proporcionado ubicaciones\n"), U8(u8"No s'han proporcionat ubicacions\n"), true},
      {"es-ca", U8(u8"Se han leído los datos convertidos\n"), U8(u8"S'han llegit les dades convertides\n"), true},
  });
}

// So does an adjective or a participle right after the placeholder: it is
// the labelled noun's, unless that noun is the complement of another through
// de; a verb form there is the noun's verb, whatever adjective it spells.
TEST(ProgramMessagesTest, AnAdjectiveAfterAPlaceholderAgreesWithTheNounItLabels) {
  ExpectImportedTranslations({
      {"es-ca", U8(u8"La señal %s definida no existe.\n"), U8(u8"El senyal %s definit no existeix.\n"), true},
      {"es-ca", U8(u8"la señal «%s» desconocida\n"), U8(u8"el senyal «%s» desconegut\n"), true},
      {"es-ca", U8(u8"las señales %s definidas\n"), U8(u8"els senyals %s definits\n"), true},
      {"es-ca", U8(u8"ruta extraña '%s' bloqueada\n"), U8(u8"camí estrany '%s' bloquejat\n"), true},
      {"es-ca", U8(u8"el tamaño interno %d no es válido\n"), U8(u8"la mida interna %d no és vàlida\n"), true},
      {"es-ca", U8(u8"el tipo de señal %s desconocido\n"), U8(u8"el tipus de senyal %s desconegut\n"), true},
      {"es-ca", U8(u8"fatal: comando '%s' murió con código %d\n"), U8(u8"fatal: ordre '%s' va morir amb codi %d\n"),
       true},
  });
}

// An adjective or a participle after a noun agrees with it only where the
// Spanish word agreed with the Spanish noun: after a noun complement (tipo
// de reubicación desconocido) it is the first noun's, in that noun's
// Catalan gender (ruta, feminine, is camí), and after una vez it is none
// of vegada's.
TEST(ProgramMessagesTest, AnAdjectiveAgreesWithTheNounItAgreedWithInSpanish) {
  ExpectImportedTranslations({
      {"es-ca", U8(u8"tipo de reubicación %d desconocido\n"), U8(u8"tipus de reubicació %d desconegut\n"), true},
      {"es-ca", U8(u8"Llamada al sistema interrumpida\n"), U8(u8"Crida al sistema interrompuda\n"), true},
      {"es-ca", U8(u8"Opciones de la línea de mandatos específicas\n"),
       U8(u8"Opcions de la línia d'ordres específiques\n"), true},
      {"es-ca", U8(u8"Error: %s no es una ruta de objeto válida\n"), U8(u8"Error: %s no és un camí d'objecte vàlid\n"),
       true},
      {"es-ca", U8(u8"hoja de cálculo binaria\n"), U8(u8"full de càlcul binari\n"), true},
      {"es-ca", U8(u8"las plantillas de búsqueda en texto definidas\n"),
       U8(u8"les plantilles de cerca en text definides\n"), true},
      // No noun of the Spanish word's gender before: a slip of the Spanish.
      {"es-ca", U8(u8"alineamiento equivocada de %d bytes\n"), U8(u8"alineament equivocat de %d bytes\n"), true},
      {"es-ca", U8(u8"Una vez terminado el proceso, salga.\n"), U8(u8"Una vegada acabat el procés, surti.\n"), true},
      {"es-ca", U8(u8"Una vez instalado, el programa funciona.\n"),
       U8(u8"Una vegada instal·lat, el programa funciona.\n"), true},
      // Where the Spanish word agreed with the noun next to it, it still
      // agrees with that noun's Catalan gender.
      {"es-ca", U8(u8"La señal recibida.\n"), U8(u8"El senyal rebut.\n"), true},
      {"es-ca", U8(u8"La lista de archivos borrada.\n"), U8(u8"La llista de fitxers esborrada.\n"), true},
      {"es-ca", U8(u8"El fichero de la carpeta borrado.\n"), U8(u8"El fitxer de la carpeta esborrat.\n"), true},
      // The letter of a placeholder between them is no noun it agrees with.
      {"es-ca", U8(u8"clave secreta %s: %s\n"), U8(u8"clau secreta %s: %s\n"), true},
      {"es-ca", U8(u8"Secuencia de escape %s inválida\n"), U8(u8"Seqüència d'escapament %s invàlida\n"), true},
      {"es-ca", U8(u8"La conversión entre %s y %s no está soportada.\n"),
       U8(u8"La conversió entre %s i %s no està admesa.\n"), true},
  });
}

// An adjective after the noun, or after the adverb of degree that grades
// it, takes the gender of the Catalan noun (abrazo is the feminine
// abraçada, señal the masculine senyal): molt, més and bastant are the
// adverbs there, not determiners of a noun el vermell or la clara, and
// fort right after a noun is the adjective, not the adverb.  After a verb
// the adverb stays, and so do the adverbs and participles that were right.
TEST(ProgramMessagesTest, AnAdjectiveAfterAnAdverbOfDegreeAgreesWithTheCatalanNoun) {
  ExpectImportedTranslations({
      {"es-ca", "Un abrazo muy rojo.\n", U8(u8"Una abraçada molt vermella.\n"), true},
      {"es-ca", U8(u8"Un abrazo más rojo.\n"), U8(u8"Una abraçada més vermella.\n"), true},
      {"es-ca", "Un abrazo bastante rojo.\n", U8(u8"Una abraçada bastant vermella.\n"), true},
      {"es-ca", U8(u8"Una señal muy clara.\n"), "Un senyal molt clar.\n", true},
      {"es-ca", "Un abrazo fuerte.\n", U8(u8"Una abraçada forta.\n"), true},
      {"es-ca", "Un abrazo muy fuerte.\n", U8(u8"Una abraçada molt forta.\n"), true},
      {"es-ca", "El abrazo es muy rojo.\n", U8(u8"L'abraçada és molt vermella.\n"), true},
      {"es-ca", U8(u8"El análisis es muy correcto.\n"), U8(u8"L'anàlisi és molt correcta.\n"), true},
      // A verb the noun phrase may be taken for keeps its adverb.
      {"es-ca", U8(u8"El niño habla muy fuerte.\n"), "El nen parla molt fort.\n", true},
      {"es-ca", "Habla fuerte.\n", "Parla fort.\n", true},
      // Adverbs that are no adjective of the noun before them, and a
      // predicate whose subject has a complement through an elided de.
      {"es-ca", "rehace los bloques conforme se lee\n", U8(u8"refà els blocs conforme es llegeix\n"), true},
      {"es-ca", U8(u8"Regexp para la búsqueda mal formado %s\n"), "Regexp per a la cerca mal format %s\n", true},
      {"es-ca", U8(u8"Esta familia de direcciones no está soportada\n"),
       U8(u8"Aquesta família d'adreces no està admesa\n"), true},
  });
}

// A Spanish word of another gender than the noun before it that is a noun
// as well as an adjective is that noun, in apposition or opening the next
// line of a list: it keeps its gender (usuario, dispositivo, servidor).
TEST(ProgramMessagesTest, ANounOrAdjectiveOfAnotherGenderIsANounOfItsOwn) {
  ExpectImportedTranslations({
      {"es-ca", U8(u8"la clave usuario\n"), U8(u8"la clau usuari\n"), true},
      {"es-ca", U8(u8"La autentificación usuario/contraseña falló.\n"),
       U8(u8"L'autenticació usuari/contrasenya ha fallat.\n"), true},
      {"es-ca", U8(u8"Huella digital de la clave\nUsuario de la clave\n"),
       U8(u8"Empremta digital de la clau\nUsuari de la clau\n"), true},
      {"es-ca", U8(u8"expresión de la licencia\ndispositivo señalador (por ejemplo, un ratón)\n"),
       U8(u8"expressió de la llicència\ndispositiu assenyalador (per exemple, un ratolí)\n"), true},
      {"es-ca", U8(u8"Permitir la publicación del servidor vía Bonjour.\n"),
       U8(u8"Permetre la publicació del servidor via Bonjour.\n"), true},
      // An adjective that agreed with the noun in Spanish still agrees with
      // the Catalan noun, and one of another gender with the noun it
      // agreed with further back.
      {"es-ca", U8(u8"la secuencia de escape inválida\n"), U8(u8"la seqüència d'escapament invàlida\n"), true},
      {"es-ca", U8(u8"número de punto de ruptura %d inválido\n"), U8(u8"número de punt de ruptura %d invàlid\n"),
       true},
  });
}

// ha before a participle takes no hi, whichever lemma the first pass chose
// for the participle's spelling: estat, of estado, is also the noun (the
// state); haver before a noun is the existential hi ha.
TEST(ProgramMessagesTest, HaverBeforeAParticipleIsTheAuxiliary) {
  const std::vector<Case> kCases = {
      {"es-ca", U8(u8"Él ha estado enfermo.\n"), U8(u8"Ell ha estat malalt.\n"), true},
      {"es-ca", "Ha estado trabajando.\n", "Ha estat treballant.\n", true},
      {"es-ca", U8(u8"Había estado aquí.\n"), U8(u8"Havia estat aquí.\n"), true},
      {"es-ca", "Ha sido bueno.\n", "Ha estat bo.\n", true},
      {"es-ca", "Ha habido problemas.\n", "Hi ha hagut problemes.\n", true},
      // hagut takes hi only after its auxiliary: not opening the text, after
      // a full stop nor after a noun
      {"es-ca", "Habido el error, seguimos.\n", "Hagut l'error, seguim.\n", true},
      {"es-ca", "Hay un error. Habido un error.\n", "Hi ha un error. Hagut un error.\n", true},
      {"es-ca", "Dos errores habido.\n", "Dos errors hagut.\n", true},
      {"es-ca", "El estado de la casa.\n", "L'estat de la casa.\n", true},
  };
  ExpectImportedTranslations(kCases);
}

// The formula that sends the reader to another place of a manual is vegeu
// (véase, véanse, VÉASE TAMBIÉN), not the calque vegi's; another form of ver
// with se, or ver with another pronoun, is translated as before.  desde
// before a relative clause is des de and the article with qual.
TEST(ProgramMessagesTest, CrossReferencesAndRelativesOfManuals) {
  const std::vector<Case> kCases = {
      {"es-ca", U8(u8"Véase manpath(5) para los detalles.\n"), U8(u8"Vegeu manpath(5) per als detalls.\n"), true},
      {"es-ca", U8(u8"VÉASE TAMBIÉN\n"), U8(u8"VEGEU TAMBÉ\n"), true},
      {"es-ca", U8(u8"Véanse los detalles.\n"), "Vegeu els detalls.\n", true},
      {"es-ca", U8(u8"Véalo usted.\n"), U8(u8"Vegi-ho vostè.\n"), true},
      {"es-ca", U8(u8"Páginas desde las que no puede.\n"), U8(u8"Pàgines des de les quals no pot.\n"), true},
      {"es-ca", "Los ficheros desde los que lee.\n", "Els fitxers des dels quals llegeix.\n", true},
      {"es-ca", "Desde la casa.\n", "Des de la casa.\n", true},
      // para before a relative of the noun before it: per a, the article
      // and qual; without the noun, or with an article of another number,
      // the article and que.
      {"es-ca", "Los ficheros para los que sirve.\n", "Els fitxers per als quals serveix.\n", true},
      {"es-ca", U8(u8"Ningún idioma para el que sirva.\n"), "Cap idioma per al qual serveixi.\n", true},
      {"es-ca", "Es para los que no saben.\n", U8(u8"És per als que no saben.\n"), true},
      {"es-ca", "Un programa para las que lo usen.\n", "Un programa per a les que l'usin.\n", true},
      // con after a comma and a noun: the clause adds to that noun, the
      // article and qual; without the comma què, without the noun the
      // article and que.
      {"es-ca", "Los ficheros, con los que trabaja.\n", "Els fitxers, amb els quals treballa.\n", true},
      {"es-ca", "La orden con la que crea ficheros.\n", U8(u8"L'ordre amb què crea fitxers.\n"), true},
      {"es-ca", "Hola, con la que quieras.\n", "Hola, amb la que vulguis.\n", true},
  };
  ExpectImportedTranslations(kCases);
}

// A sentence left in English inside the Spanish text stays as written, each
// sentence judged on its own; English between quotation marks or a few
// English words among more Spanish ones leave a Spanish sentence Spanish.
TEST(ProgramMessagesTest, SentencesInEnglishStayAsWritten) {
  const std::vector<Case> kCases = {
      {"es-ca", "The casa is not the perro and it is the casa.\n", "The casa is not the perro and it is the casa.\n"},
      {"es-ca", "La casa y el perro. The perro is in the casa.\n", "La casa i el gos. The perro is in the casa.\n"},
      {"es-ca", "La casa: the perro is in the casa\n", "La casa: the perro is in the casa\n"},
      {"es-ca", U8(u8"La casa y «the casa is the perro» y el perro.\n"),
       U8(u8"La casa i «the casa is the gos» i el gos.\n")},
      {"es-ca", "La casa y \"the casa is the perro\" y el perro.\n", "La casa i \"the casa is the gos\" i el gos.\n"},
      {"es-ca", "La casa de the perro.\n", "La casa de the gos.\n"},
      // A point inside a file name or a figure does not end the sentence.
      {"es-ca", "These casas are in the library /usr/lib/libfakeroot.so or a perro.\n",
       "These casas are in the library /usr/lib/libfakeroot.so or a perro.\n"},
      {"es-ca", "The perro is 3.5 and it is in the casa.\n", "The perro is 3.5 and it is in the casa.\n"},
      // A point ends its sentence before a blank, and before a capital.
      {"es-ca", "La casa y el perro. the perro is in the casa.\n", "La casa i el gos. the perro is in the casa.\n"},
      {"es-ca", "La casa y el perro.The perro is in the casa.\n", "La casa i el gos.The perro is in the casa.\n"},
      {"es-ca", "the casa is the perro and the casa y el perro de la casa y la casa de el perro\n",
       "the casa is the gos and the casa i el gos de la casa i la casa del gos\n"},
      // English words beside the commonest: each, may, at; all, are, such.
      {"es-ca", "Each perro may be at the casa.\n", "Each perro may be at the casa.\n"},
      {"es-ca", "All casas are such perros.\n", "All casas are such perros.\n"},
      {"es-ca", "El perro y the casa are at la casa.\n", "El gos i the casa are at la casa.\n"},  // as many Spanish
      // A colon after English words goes on into the words after it; after
      // a Spanish label it ends the sentence.
      {"es-ca", "The casas are: perro, casa and perro.\n", "The casas are: perro, casa and perro.\n"},
      {"es-ca", "La casa: the casas are in the perro.\n", "La casa: the casas are in the perro.\n"},
      {"es-ca", "Casa: perro, casa and perro.\n", "Casa: gos, casa and gos.\n"},  // no English before it
      // A line before one that opens with a capital is a sentence of its own
      // (a heading, an option's line); a line wrapped before a capital word
      // of the sentence leaves each part English.
      {"es-ca", "La casa y el perro\nThe perro is in the casa and the casa.\n",
       "La casa i el gos\nThe perro is in the casa and the casa.\n"},
      {"es-ca", "The perro is in the\nCasa and it is the casa.\n", "The perro is in the\nCasa and it is the casa.\n"},
  };
  ExpectTranslations(kCases);
}

// A form that is the plural of nouns of both genders, each with its own
// translation (Catalan poble and pobla, Spanish el orden and la orden), or a
// noun of both genders translated apart in each (el corte: el tall; el
// terra: el suelo, la terra: la tierra), is the noun of the article's or
// determiner's gender; a form that is a singular noun and the plural of
// another of its gender (pols: the pulse, and the plural of pol) is the
// noun of its number.  So is the noun of a form that is a verb's too (la
// radio: la ràdio; la corte: la cort).
TEST(ProgramMessagesTest, TheArticleChoosesTheNounOfItsGender) {
  const std::vector<Case> kCases = {
      {"es-ca", "El corte de pelo.\n", U8(u8"El tall de cabell.\n"), true},
      {"es-ca", "Los cortes de luz.\n", "Els talls de llum.\n", true},
      {"es-ca", "La corte del rey.\n", "La cort del rei.\n", true},  // corte, also a verb form
      {"es-ca", "Pon la radio.\n", U8(u8"Posa la ràdio.\n"), true},  // radio, also a verb form
      {"es-ca", U8(u8"Lo oí por la radio.\n"), U8(u8"Ho vaig sentir per la ràdio.\n"), true},
      {"es-ca", "El radio de la rueda.\n", "El radi de la roda.\n", true},
      {"es-ca", "El parte de guerra.\n", "El comunicat de guerra.\n", true},
      {"es-ca", "Las partes del cuerpo.\n", "Les parts del cos.\n", true},
      {"ca-es", U8(u8"El terra està brut.\n"), U8(u8"El suelo está sucio.\n"), true},
      {"ca-es", U8(u8"La terra és rodona.\n"), "La tierra es redonda.\n", true},
      {"ca-es", "El part va ser llarg.\n", "El parto fue largo.\n", true},
      {"ca-es", "Els pobles petits.\n", U8(u8"Los pueblos pequeños.\n"), true},
      {"ca-es", "Dels pobles.\n", "De los pueblos.\n", true},
      {"ca-es", U8(u8"Els conductes no són compatibles.\n"), "Los conductos no son compatibles.\n", true},
      {"ca-es", "Les pobles.\n", "Las pueblas.\n", true},  // the feminine's article
      {"ca-es", U8(u8"El pols és fort.\n"), "El pulso es fuerte.\n", true},
      {"ca-es", "Aquest pols.\n", "Este pulso.\n", true},
      {"ca-es", U8(u8"Els pols són oposats.\n"), "Los polos son opuestos.\n", true},
      {"ca-es", "La pols.\n", "El polvo.\n", true},
      {"es-ca", "Usa la orden interna test.\n", "Usa l'ordre interna test.\n", true},
      {"es-ca", "El orden interno.\n", "L'ordre intern.\n", true},
  };
  ExpectTranslations(kCases);
}

// A language, a colour or a nationality with a capital at the head of a
// line or of a label is the word (Inglés: Anglès), though the dictionary
// also has it as a surname; a surname after a first name or a title stays as
// written.
TEST(ProgramMessagesTest, ACapitalisedWordThatIsAlsoASurnameIsTheWord) {
  const std::vector<Case> kCases = {
      {"es-ca", U8(u8"Inglés\nEspañol\n"), U8(u8"Anglès\nEspanyol\n"), true},
      {"es-ca", U8(u8"Idioma: Inglés\n"), U8(u8"Idioma: Anglès\n"), true},
      {"es-ca", U8(u8"Inglés (Estados Unidos)\n"), U8(u8"Anglès (Estats Units)\n"), true},
      {"es-ca", "Color: Blanco\n", "Color: Blanc\n", true},
      {"es-ca", "Escrito por Pedro Rubio.\n", "Escrit per Pedro Rubio.\n", true},
      {"es-ca", "Carlos Blanco y Juan Moreno vinieron.\n", "Carlos Blanco i Juan Moreno van venir.\n", true},
      // after a title, and a second name that is an adjective, which agrees with nothing
      {"es-ca", U8(u8"La señora Blanco y el señor Rubio vinieron.\n"), "La senyora Blanco i el senyor Rubio van venir.\n",
       true},
      {"es-ca", "Rosa Blanca es mi vecina.\n", U8(u8"Rosa Blanca és la meva veïna.\n"), true},
      {"es-ca", "Hablamos con Rosa Negra.\n", "Parlem amb Rosa Negra.\n", true},
      // a title's surname keeps its gender, which is no noun's (not Morena)
      {"es-ca", U8(u8"La doctora Moreno atendió a los pacientes.\n"), "La doctora Moreno va atendre els pacients.\n",
       true},
  };
  ExpectTranslations(kCases);
}

// A first name that the dictionary holds only as a common word (amparo,
// consuelo) stays as written where it stands as a name: with a capital
// inside a sentence, or opening one before a surname or its verb (and its
// weak pronouns); with an article before it, or opening a sentence before
// other words, it is the common word.
TEST(ProgramMessagesTest, AFirstNameThatIsACommonWordStaysAsWritten) {
  const std::vector<Case> kCases = {
      {"es-ca", U8(u8"Ayer hablé con Consuelo.\n"), "Ahir vaig parlar amb Consuelo.\n", true},
      {"es-ca", U8(u8"Me dijo que Amparo vendría.\n"), "Em va dir que Amparo vindria.\n", true},
      {"es-ca", U8(u8"Amparo García presentó el informe.\n"), U8(u8"Amparo García va presentar l'informe.\n"), true},
      {"es-ca", U8(u8"Consuelo llegó tarde.\n"), "Consuelo va arribar tard.\n", true},
      {"es-ca", U8(u8"Amparo se cayó ayer.\n"), "Amparo va caure ahir.\n", true},  // its weak pronouns between
      {"es-ca", U8(u8"Consuelo me lo dijo.\n"), "Consuelo m'ho va dir.\n", true},
      {"es-ca", U8(u8"La señora Amparo Moreno llegó.\n"), "La senyora Amparo Moreno va arribar.\n", true},
      {"es-ca", U8(u8"Vino con Rocío y Amado.\n"), U8(u8"Va venir amb Rocío i Amado.\n"), true},
      {"es-ca", U8(u8"Consuelo y alegría para todos.\n"), "Consol i alegria per a tots.\n", true},
      {"es-ca", U8(u8"Bajo el Amparo de la Constitución.\n"), U8(u8"Sota l'Empara de la Constitució.\n"), true},
      {"es-ca", "Le dio su consuelo.\n", "Li va donar el seu consol.\n", true},
  };
  ExpectTranslations(kCases);
}

// A surname that the dictionary reads as a common word (baraja, rubio)
// stays as written with a capital inside a sentence, as a first name does;
// with an article before it, in small letters or opening a sentence, it is
// the common word.
TEST(ProgramMessagesTest, ASurnameThatIsACommonWordStaysAsWritten) {
  const std::vector<Case> kCases = {
      {"es-ca", "Trabajo con el equipo de Baraja.\n", "Treballo amb l'equip de Baraja.\n", true},
      // opening a sentence it may be the common word
      {"es-ca", "Moreno es el color de su pelo.\n", U8(u8"Bru és el color del seu cabell.\n"), true},
      {"es-ca", "Elija Blanco o Negro.\n", U8(u8"Triï Blanc o Negre.\n"), true},  // a colour is no listed surname
      {"es-ca", U8(u8"Hablé con Rubio ayer.\n"), "Vaig parlar amb Rubio ahir.\n", true},
      {"es-ca", U8(u8"El equipo de Pino ganó.\n"), "L'equip de Pino va guanyar.\n", true},
      {"es-ca", U8(u8"Saqué una carta de la baraja.\n"), "Vaig treure una carta de la baralla.\n", true},
      {"es-ca", "El coche blanco es de Moreno.\n", U8(u8"El cotxe blanc és de Moreno.\n"), true},
  };
  ExpectTranslations(kCases);
}

// Each shipped first name and surname of the rules table is one the
// dictionary would otherwise translate as a common word, and stays as
// written after a verb.
TEST(ProgramMessagesTest, EveryShippedFirstNameIsACommonWordOfTheDictionary) {
  if (!Imported()) GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  std::ifstream rules(std::string(ZUN_HAND_MADE_DATA) + "/rules/es-ca.txt");
  ASSERT_TRUE(rules.good());
  const std::string key = "{'PaClau': '";
  const std::string kClasses[] = {"', 'Regla': 'ant'}", "', 'Regla': 'ape'}"};
  std::vector<Case> common, kept;
  for (std::string line; std::getline(rules, line);) {
    for (const std::string& name_class : kClasses) {
      if (!line.starts_with(key) || !line.ends_with(name_class)) continue;
      const std::string word = line.substr(key.size(), line.size() - key.size() - name_class.size());
      std::string name = word;
      name[0] = static_cast<char>(name[0] - 'a' + 'A');  // the rows begin with a plain letter
      common.push_back({"es-ca", word + "\n", ""});
      kept.push_back({"es-ca", "Vino " + name + ".\n", "Va venir " + name + ".\n", true});
    }
  }
  ASSERT_GE(common.size(), 30u);
  testing_host::TempDir tmp;
  for (const Case& c : common) {
    SCOPED_TRACE(c.in);
    testing_host::ZunOptions options;
    options.piped = c.in;
    const testing_host::ZunRun r =
        testing_host::RunZun(tmp.path(), {"translate", "es-ca", "--data", ZUN_IMPORTED_DATA}, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_NE(c.in, r.out) << "the dictionary translates the word as it stands: the row is needless";
  }
  ExpectTranslations(kept);
}

// A word that spells a multi-word entry of the dictionary in one word is
// translated as that entry (EEUU: EUA, the United States; Catalan mon, ma,
// ses before kin: the possessives mi, sus).
TEST(ProgramMessagesTest, AOneWordSpellingOfAMultiWordEntryIsTranslated) {
  const std::vector<Case> kCases = {
      {"es-ca", "Los EEUU y Hong-Kong.\n", "Els EUA i Hong Kong.\n", true},
      {"ca-es", "Mon pare i ma mare.\n", "Mi padre y mi madre.\n", true},
      {"ca-es", "Ses germanes.\n", "Sus hermanas.\n", true},
  };
  ExpectTranslations(kCases);
}

// A word that is a noun and a finite verb form right after a verb is its
// object, the noun; a weak pronoun before it, or an infinitive after it,
// keeps the verb.
TEST(ProgramMessagesTest, ANounOrVerbAfterAVerbIsItsObject) {
  const std::vector<Case> kCases = {
      {"ca-es", "Teniu correu nou.\n", U8(u8"Tenéis correo nuevo.\n"), true},
      {"ca-es", "Tinc roba.\n", "Tengo ropa.\n", true},
      {"ca-es", U8(u8"No té mapa de colors.\n"), "No tiene mapa de colores.\n", true},
      {"ca-es", "Ell roba la cartera.\n", U8(u8"Él roba la cartera.\n"), true},
      {"ca-es", "Vol menjar.\n", "Quiere comer.\n", true},
      {"ca-es", U8(u8"Això es pot esmenar.\n"), "Esto se puede enmendar.\n", true},
      // The word that ends the message on the line before is none of that.
      {"es-ca", "Nombre de etiqueta\nToma el foco\n", U8(u8"Nom d'etiqueta\nPren el focus\n"), true},
      {"es-ca", "Llama a SYMBOL al momento de cargar\nLlama a SYMBOL al momento de descarga\n",
       U8(u8"Crida a SYMBOL al moment de carregar\nCrida a SYMBOL al moment de descàrrega\n"), true},
      {"ca-es", "Mostra el contingut\nFes fatals tots els avisos\n",
       "Muestra el contenido\nHaz fatales todos los avisos\n", true},
      // nor the object of a verb that closes the line before: no personal a;
      // a line in small letters goes on from the one before.
      {"ca-es", "He vist\nEl nen juga.\n", U8(u8"He visto\nEl niño juega.\n"), true},
      {"ca-es", "He vist\nel nen.\n", U8(u8"He visto\nal niño.\n"), true},
  };
  ExpectTranslations(kCases);
}

// A sentence longer than 65 words is judged word by word, by the 64 words on
// each side: the English words far from its Spanish end stay, those nearer
// it are translated as the Spanish is.
TEST(ProgramMessagesTest, ALongSentenceIsJudgedAroundEachWord) {
  std::string in, want;
  for (int i = 0; i < 8; ++i) in += "the casa is the perro and ";
  for (int i = 0; i < 15; ++i) in += "y el perro de la casa ";
  in.back() = '\n';
  for (int i = 0; i < 5; ++i) want += "the casa is the perro and ";
  for (int i = 0; i < 3; ++i) want += "the casa is the gos and ";
  for (int i = 0; i < 15; ++i) want += "i el gos de la casa ";
  want.back() = '\n';
  // A Spanish sentence before it is in none of its windows.
  std::string before, before_want;
  for (int i = 0; i < 10; ++i) before += "y el perro de la casa ";
  for (int i = 0; i < 10; ++i) before_want += "i el gos de la casa ";
  before.back() = '.';
  before_want.back() = '.';
  ExpectTranslations({{"es-ca", in, want}, {"es-ca", before + "\n" + in, before_want + "\n" + want}});
}

}  // namespace
