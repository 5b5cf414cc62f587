#include "zuncorr/code_words.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zungen/apostrophe.h"
#include "zungen/rule_tables.h"

namespace zuncorr {
namespace {

using host::lspals;
using host::zungl;

// The separators that, written together with a word, make it code: the
// conversion of a format, a path's slash, a placeholder's angle brackets
// and an optional part's square brackets.
constexpr std::string_view kSignosJuntos = "%/<>[]";
// The quotation marks that open and close a citation; straight ones do
// either.
constexpr std::string_view kComillasQueCierran = "\x92\x94\xBB";
// The marks that end a stretch of words: a clause or a sentence.
constexpr std::string_view kFinDeTramo[] = {"!", ",", ";", "?"};
static_assert(std::ranges::is_sorted(kFinDeTramo));
// The longest citation of code, in words, and how far an option is looked
// for after a command.
constexpr long kPalabrasCitadas = 6;
constexpr long kHastaLaOpcion = 3;

const auto& Lista() { return lspals.colTx; }
bool Existe(long k) { return k >= 0 && k < static_cast<long>(Lista().size()); }
const std::string& Texto(long k) { return Lista()[static_cast<std::size_t>(k)].paltext; }

// What separates the word at `k` from the next one.
host::Gap Hueco(long k) {
  if (!Existe(k) || !Existe(k + 1)) return host::Gap::kLine;
  return host::GapAfter(Lista()[static_cast<std::size_t>(k)].nordori);
}
// The word at `k` and the next one are written with no blank between them.
bool Juntas(long k) { return Hueco(k) == host::Gap::kNone; }
// A line end or a column's gap follows the word at `k`: no citation nor
// line of usage goes on past it.
bool Corte(long k) {
  const host::Gap gap = Hueco(k);
  return gap == host::Gap::kLine || gap == host::Gap::kWide;
}

bool Signo(std::string_view w, std::string_view signos) {
  return w.size() == 1 && signos.find(w[0]) != std::string_view::npos;
}
bool FinDeTramo(std::string_view w) { return EsComilla(w) || host::InList(w, kFinDeTramo); }

bool EsPalabra(std::string_view w);

// The words written together with the one at `k` hold a sign of code, or
// brackets open right after it.
bool JuntaASigno(long k) {
  if (Juntas(k) && Texto(k + 1) == "(") return true;
  // The argument of a call, in brackets written against the name before
  // them (sizeof(char), sizeof(long)).
  if (Juntas(k - 2) && Juntas(k - 1) && Texto(k - 1) == "(" && EsPalabra(Texto(k - 2)) && Juntas(k) &&
      Texto(k + 1) == ")")
    return true;
  for (long i = k; Juntas(i - 1) && !FinDeTramo(Texto(i - 1));) {
    if (Signo(Texto(--i), kSignosJuntos)) return true;
  }
  for (long i = k; Juntas(i) && !FinDeTramo(Texto(i + 1));) {
    if (Signo(Texto(++i), kSignosJuntos)) return true;
  }
  return false;
}

bool Vocal(char c) {
  // The y of foreign words (tty, sync) counts, as it is read there.
  constexpr std::string_view kVocales = "aeiouy\xE0\xE1\xE8\xE9\xEC\xED\xEF\xF2\xF3\xF9\xFA\xFC";
  return kVocales.find(host::LCaseChar(c)) != std::string_view::npos;
}
bool Letra(char c) { return host::LCaseChar(c) != host::UCaseChar(c); }
bool EsPalabra(std::string_view w) { return !w.empty() && Letra(w.front()); }

bool Consonante(char c) { return Letra(c) && !Vocal(c); }

// The pronouns of two consonants written after a verb with an apostrophe
// (porta'ls, envia'ns), which read as no word of the language on their own.
constexpr std::string_view kElididosTrasVerbo[] = {"ls", "ns"};

// The word without the particle elided before it (l'fd: fd), or without the
// pronoun elided after it (coneixe'ls: coneixe), which is no code word's tail.
std::string_view SinElidida(std::string_view pal) {
  const std::size_t apo = pal.find('\'');
  if (apo == std::string_view::npos) return pal;
  if (apo > 1 && host::InListLowered(pal.substr(apo + 1), kElididosTrasVerbo)) return pal.substr(0, apo);
  pal.remove_prefix(apo + 1);
  return pal;
}

// Two letters or more, and no vowel: no word of the language is so written.
bool SinVocal(std::string_view pal) {
  pal = SinElidida(pal);  // l'fd
  return pal.size() > 1 && std::ranges::all_of(pal, Letra) && std::ranges::none_of(pal, Vocal);
}

// The pairs of consonants that begin words of the language (blau, clau,
// pneumònia, psicologia, txec) or of Spanish (chico, llamar).
constexpr std::string_view kParesIniciales[] = {
    "bl", "br", "ch", "cl", "cn", "cr", "dr", "fl", "fr", "gl", "gn", "gr",
    "ll", "mn", "ny", "pl", "pn", "pr", "ps", "pt", "tr", "ts", "tx"};
static_assert(std::ranges::is_sorted(kParesIniciales));

// Two letters or more, and no vowel, or spelled as no word of the language
// nor of Spanish is: begun by a pair of consonants that begins none (stdin,
// gzip, mkdir, html) or written with ck or w.  A letter doubled where
// neither language doubles it is no sign: it is as often a slip of the
// keys (perr, vva) as a foreign word (diff).
bool ParteAjena(std::string_view p) {
  if (p.size() < 2 || !std::ranges::all_of(p, Letra)) return false;
  if (std::ranges::none_of(p, Vocal)) return true;
  const std::string w = host::LCase(p);
  return InicioAjeno(w) || zungen::SpelledForeign(w);
}

// Programs and libraries that messages name in their prose, written in
// small letters as they are typed: a program's name is a name, no word of
// the language (el repositori de git, l'arxiu tar, la pàgina del man, el
// diff generat, l'element d'ar, el pango, la versió de libc).
// Only names that are no word of the language, and none that another test
// of code words already tells (dpkg, gzip, stdin).  Of the Spanish words
// only sudo, a form (I sweat) that no one writes into Catalan prose about
// programs; sed, thirst, is still read as the Spanish word (tinc sed).
// The shell's own commands and keywords are named as its programs are
// (kill és una ordre interna, let torna 1, surt de bucles for, while o
// until, l'ordre if finalitza).
constexpr std::string_view kProgramas[] = {
    "apport",
    "apt",
    "apt-cache",
    "ar",
    "bash",
    "bind",
    "cat",
    "catman",
    "chmod",
    "compopt",
    "coreutils",
    "crontab",
    "diff",
    "diffstat",
    "emacs",
    "emacsclient",
    "expr",
    "fakeroot",
    "flatpak",
    "fontconfig",
    "for",
    "function",
    "getopts",
    "gettext",
    "gio",
    "git",
    "gnupg",
    "grep",
    "gresource",
    "groff",
    "iconv",
    "if",
    "iptables",
    "kill",
    "lastlog",
    "let",
    "libc",
    "libtool",
    "locate",
    "make",
    "man",
    "mandb",
    "openssh",
    "pango",
    "perl",
    "popd",
    "popt",
    "printf",
    "python",
    "quilt",
    "ranlib",
    "readelf",
    "readlink",
    "sendmail",
    "sudo",
    "systemctl",
    "systemd",
    "tar",
    "trap",
    "umask",
    "until",
    "update-alternatives",
    "vim",
    "vimtutor",
    "wget",
    "xargs",
};
static_assert(std::ranges::is_sorted(kProgramas));

bool EsPrograma(std::string_view pal) {
  return std::ranges::binary_search(kProgramas, std::string_view(SinElidida(pal)));
}

// Commands of programs, written after the program's name wherever the
// prose names them (executeu apt-get update per afegir-los, gio copy és
// similar a cp, fent servir git add): only words that are no word of the
// language nor of Spanish.
struct OrdenDePrograma {
  std::string_view programa, orden;
  auto operator<=>(const OrdenDePrograma&) const = default;
};
constexpr OrdenDePrograma kOrdenesDeProgramas[] = {
    {"apt-get", "install"}, {"apt-get", "update"},   {"apt-get", "upgrade"}, {"gio", "copy"},
    {"gio", "info"},        {"gio", "list"},         {"gio", "move"},        {"git", "add"},
    {"git", "bisect"},      {"git", "config"},       {"git", "format-patch"}, {"git", "merge"},
    {"git", "rebase"},      {"git", "send-email"},
};
static_assert(std::ranges::is_sorted(kOrdenesDeProgramas));

// Letters and figures in one word: a name of code (cs7, utf8, x86).
bool LetrasYCifras(std::string_view w) {
  return EsPalabra(w) && std::ranges::any_of(w, [](char c) { return c >= '0' && c <= '9'; });
}

// The word at `k` stands between two quotation marks on its line with at
// most kPalabrasCitadas words from one to the other, one of which is
// written with a sign of code, is an option, has no vowel or is spelled as
// no word of the language is, or holds figures (a command cited: «git add
// -N», «git config advice.%s false», «git help gc», «git stash pop»; a
// setting: «parenb istrip opost cs7»).  Two words or fewer are a term cited
// whatever they are (EsTerminoCitado); more without code are prose.
bool Opcion(long k);
// The quotation marks around the word at `k`, `abre` and `cierra`: on its
// line, with at most kPalabrasCitadas words from one to the other, the one
// before it no mark that only closes.  False when there are none.
bool EntreComillas(long k, long& abre, long& cierra) {
  abre = k - 1;
  for (long palabras = 1; Existe(abre) && !EsComilla(Texto(abre)); --abre) {
    if (Corte(abre) || FinDeTramo(Texto(abre)) || (EsPalabra(Texto(abre)) && ++palabras > kPalabrasCitadas))
      return false;
  }
  if (!Existe(abre) || Corte(abre) || Signo(Texto(abre), kComillasQueCierran)) return false;
  cierra = abre + 1;
  for (long palabras = 0; Existe(cierra) && !EsComilla(Texto(cierra)); ++cierra) {
    if (Corte(cierra - 1) || FinDeTramo(Texto(cierra)) || (EsPalabra(Texto(cierra)) && ++palabras > kPalabrasCitadas))
      return false;
  }
  return Existe(cierra) && !Corte(cierra - 1);
}

bool EnCitaDeCodigo(long k) {
  long abre = 0, cierra = 0;
  if (!EntreComillas(k, abre, cierra)) return false;
  for (long i = abre + 1; i < cierra; ++i) {
    if (Opcion(i) || Signo(Texto(i), kSignosJuntos) || (Texto(i) == "." && Juntas(i - 1) && Juntas(i)) ||
        SinVocal(Texto(i)) || GrafiaAjena(Texto(i)) || LetrasYCifras(Texto(i)))
      return true;
  }
  return false;
}

// An option (-a, --all) or a placeholder (<fitxer>, [--quiet]) opens the
// word at `k`.
bool Opcion(long k) {
  const std::string& w = Texto(k);
  if (w.size() > 1 && w[0] == '-' && (w[1] == '-' || Letra(w[1]))) return true;
  return w == "[" && Juntas(k);
}

// A command of a line of usage: an option or a placeholder follows within
// kHastaLaOpcion words, across nothing that ends a clause.
bool AntesDeOpcion(long k) {
  if (Texto(k).size() < 2) return false;  // a letter alone: ó, y
  for (long i = k + 1; i <= k + kHastaLaOpcion && Existe(i) && !Corte(i - 1); ++i) {
    if (Opcion(i)) return true;
    if (FinDeTramo(Texto(i)) || Texto(i) == "." || Texto(i) == ":") return false;
  }
  return false;
}

// The word at `k` begins with a small letter.
bool EnMinusculas(long k) {
  return Existe(k) && EsPalabra(Texto(k)) && host::LCaseChar(Texto(k)[0]) == Texto(k)[0];
}

// From the word at `k` to its line's end nothing but arguments: every word
// written together with a sign of code (<nom>, %s, [<stash>]) or an option.
bool SoloArgumentos(long k) {
  for (long i = k; Existe(i); ++i) {
    if (EsPalabra(Texto(i)) && !JuntaASigno(i) && !Opcion(i)) return false;
    if (Corte(i)) break;
  }
  return true;
}

// From the word at `k` to its line's end nothing but arguments, or
// placeholders and names written all in capitals: the arguments of a
// program's command (git add %s, git push %s HEAD:%s, gresource help
// ORDRE).  A name in capitals between angle brackets is a key's (git
// remote <ESC>): the line is prose about a key.
bool SoloArgumentosOMarcadores(long k) {
  for (long i = k; Existe(i); ++i) {
    const std::string& w = Texto(i);
    const bool mayusculas = EsPalabra(w) && host::UCase(w) == w;
    if (mayusculas && Existe(i - 1) && Texto(i - 1) == "<" && Juntas(i - 1)) return false;
    if (EsPalabra(w) && !mayusculas && !JuntaASigno(i) && !Opcion(i)) return false;
    if (Corte(i)) break;
  }
  return true;
}

// A command of a line of usage that opens its line in small letters and
// names its arguments by placeholders in small letters: the words from the
// line's start to the first <, at most kHastaLaOpcion of them, with nothing
// but arguments after them (git remote remove <nom>, git cat-file <tipus>
// <objecte>).  Prose before a placeholder is no command (genera diffs amb
// <n> línies, and a key's name is written in capitals: premeu <ESC>).
bool AbreMarcador(long i) { return Texto(i) == "<" && Juntas(i); }
bool AntesDeMarcador(long k) {
  // The command's words stand among the first kHastaLaOpcion of the line:
  // a word further on is none of them, and the walk back to the line's
  // start stops there rather than cross a long line of prose.
  long inicio = k;
  while (Existe(inicio - 1) && !Corte(inicio - 1)) {
    if (inicio <= k - (kHastaLaOpcion - 1)) return false;
    --inicio;
  }
  if (!EnMinusculas(inicio)) return false;
  long palabras = 0;
  for (long i = inicio; Existe(i); ++i) {
    // The placeholder, or an optional one ([<nom>]), which a column's gap
    // may set apart from the command (test-helper simple-ipc is-active
    // [<nom>] [<opcions>]).
    const long marca = Texto(i) == "[" && Juntas(i) && Existe(i + 1) && AbreMarcador(i + 1) ? i + 1 : i;
    if (i > inicio && Corte(i - 1) && !(Hueco(i - 1) == host::Gap::kWide && AbreMarcador(marca))) return false;
    if (AbreMarcador(marca)) return i > k && EnMinusculas(marca + 1) && SoloArgumentos(i);
    if (!EsPalabra(Texto(i)) || ++palabras > kHastaLaOpcion) return false;
  }
  return false;
}

// A program's command and its argument set apart from the prose: one of
// the at most two words in small letters after a program's name that opens
// its line or follows a colon, with which the stretch ends at the line's
// end, a closing bracket or a colon (vegeu també: git help everyday); git
// archive: Remot sense URL).  Prose goes on after a program's name (ja que
// git no és troba al PATH), and words after one within a line are prose
// (l'arxiu tar de debian).
bool TrasPrograma(long k) {
  long programa = k - 1;
  for (; programa >= k - 2 && Existe(programa); --programa) {
    if (Corte(programa) || !EnMinusculas(programa + 1)) return false;
    if (EsPrograma(Texto(programa))) break;
  }
  if (programa < k - 2 || !Existe(programa)) return false;
  if (programa > 0 && !Corte(programa - 1) && Texto(programa - 1) != ":") return false;
  long fin = k;
  while (fin < programa + 2 && !Corte(fin) && EnMinusculas(fin + 1)) ++fin;
  return Corte(fin) || (Juntas(fin) && (Texto(fin + 1) == ")" || Texto(fin + 1) == ":")) ||
         (!Juntas(fin) && SoloArgumentosOMarcadores(fin + 1));
}

// The words of a line that begin with a hyphen give names of options: the
// word after one hyphen or two (--grep and -grep give grep).
std::string_view NombreQueDa(const std::string& o) {
  if (o.size() < 2 || o[0] != '-') return {};
  return std::string_view(o).substr(o[1] == '-' ? 2 : 1);
}

bool FinDeLinea(const zunfr::infopal& r) { return host::GapAfter(r.nordori) == host::Gap::kLine; }

// Brings the options kept for a line up to date with the word list's edits
// since they were kept, where it can: edits inside the line that end no
// line leave the rest of it as it was, so only the words they wrote are read
// and the options after them move with them.  Translation rewrites words of
// a line at nearly every word it asks about, and a paragraph sent as one
// line has thousands.  False when nothing is kept of this list, or the edits
// reach the line's first word's predecessor or its last word (its bounds may
// have moved) or write a line end: the line is then to be walked again.
bool LineaAlDia(host::LineOptions& linea) {
  const auto& lista = Lista();
  if (linea.first < 0) return false;
  if (linea.version == lista.Version()) return true;
  const auto edits = lista.EditsSince(linea.version);
  if (!edits) return false;
  const long desde = static_cast<long>(edits->from), hasta = static_cast<long>(edits->to);
  const long crece = static_cast<long>(edits->grown);
  const long antes = hasta - crece;  // where the words replaced ended
  if (desde < linea.first || antes > linea.last) return false;
  const auto registro = [&lista](long i) -> const zunfr::infopal& { return lista[static_cast<std::size_t>(i)]; };
  for (long i = desde; i < hasta; ++i) {
    if (FinDeLinea(registro(i))) return false;
  }
  std::erase_if(linea.names, [&](const auto& n) { return n.first >= desde && n.first < antes; });
  for (auto& n : linea.names) {
    if (n.first >= antes) n.first += crece;
  }
  for (long i = desde; i < hasta; ++i) {
    const std::string_view nombre = NombreQueDa(registro(i).paltext);
    if (!nombre.empty()) linea.names.emplace_back(i, nombre);
  }
  linea.last += crece;
  linea.version = lista.Version();
  lspals.colTx.Mark();
  return true;
}

// The options kept hold for the line of word `k`, brought up to date first.
bool OpcionesDeLaLinea(long k) {
  host::LineOptions& linea = zungl.line_options;
  return LineaAlDia(linea) && linea.Holds(Lista().Version(), k);
}

// Walks the line of word `k` for its options and keeps them.
void GuardaOpcionesDeLaLinea(long k) {
  const auto& lista = Lista();
  const long palabras = static_cast<long>(lista.size());
  const auto registro = [&lista](long i) -> const zunfr::infopal& { return lista[static_cast<std::size_t>(i)]; };
  host::LineOptions& linea = zungl.line_options;
  linea.names.clear();
  const auto anota = [&linea](long i, const std::string& o) {
    const std::string_view nombre = NombreQueDa(o);
    if (!nombre.empty()) linea.names.emplace_back(i, nombre);
  };
  long primera = k;
  while (primera > 0 && !FinDeLinea(registro(primera - 1))) {
    --primera;
    anota(primera, registro(primera).paltext);
  }
  anota(k, registro(k).paltext);
  long ultima = k;
  while (ultima + 1 < palabras && !FinDeLinea(registro(ultima))) {
    ++ultima;
    anota(ultima, registro(ultima).paltext);
  }
  linea.first = primera;
  linea.last = ultima;
  linea.version = lista.Version();
  lspals.colTx.Mark();
}

// The name of an option that its line also writes as the option (cap ordre
// exec a través de «-exec»; the grep of --grep): the word names it.  The
// checker asks of every word of a line, so a line is walked for its options
// once and what it writes kept (zungl.line_options) while the line stands.
bool NombreDeOpcion(long k) {
  const std::string& w = Texto(k);
  if (w.size() < 2 || !EnMinusculas(k)) return false;
  if (!OpcionesDeLaLinea(k)) GuardaOpcionesDeLaLinea(k);
  return std::ranges::any_of(zungl.line_options.names, [&](const auto& n) { return n.first != k && n.second == w; });
}

// The argument of an option, written apart after it in small letters, in
// a line of usage: a column's gap follows it, or the line names it again
// in capitals (-d delim  Usa DELIM com a delimitador; -n núm    torna
// després de llegir NÚM caràcters).
bool ArgumentoDeOpcion(long k) {
  if (!Existe(k - 1) || Juntas(k - 1) || Corte(k - 1) || !Opcion(k - 1) || !EnMinusculas(k)) return false;
  if (Hueco(k) == host::Gap::kWide) return true;
  const std::string nombre = host::UCase(Texto(k));
  for (long i = k + 1; Existe(i); ++i) {
    if (Texto(i) == nombre) return true;
    if (Hueco(i) == host::Gap::kLine) break;
  }
  return false;
}

// A letter alone at the start of a line, before a dash or a column's gap:
// the key of a list of choices (y - aplica aquest tros, n     No).
bool Tecla(long k) {
  if (Texto(k).size() != 1 || !EsPalabra(Texto(k))) return false;
  if (k > 0 && Hueco(k - 1) != host::Gap::kLine) return false;
  return Hueco(k) == host::Gap::kWide || (Existe(k + 1) && Texto(k + 1) == "-");
}

// A command of an editor or a program typed after a colon that opens what
// is written together (:help, :set, :wq; not the colon after a word,
// Nota:), and the words of its line after it, its arguments (:help
// user-manual, :set hls is), up to kHastaLaOpcion words, across nothing that
// ends a clause, a sentence or the column.
bool OrdenTrasDosPuntos(long k) {
  return Existe(k - 1) && Texto(k - 1) == ":" && Juntas(k - 1) &&
         !(Existe(k - 2) && Juntas(k - 2) && EsPalabra(Texto(k - 2)));
}
bool EnOrdenTrasDosPuntos(long k) {
  for (long i = k; i >= k - kHastaLaOpcion && Existe(i); --i) {
    if (i < k && (Corte(i) || FinDeTramo(Texto(i)) || Texto(i) == "." || Texto(i) == ":")) return false;
    if (EsPalabra(Texto(i)) && OrdenTrasDosPuntos(i)) return true;
  }
  return false;
}

// The rest of a word whose first letter is set in brackets as the key that
// chooses it, in a list of choices: the omentari of (C)omentari.
bool TrasTeclaEntreParentesis(long k) {
  return Existe(k - 3) && Juntas(k - 3) && Juntas(k - 2) && Juntas(k - 1) && Texto(k - 3) == "(" &&
         Texto(k - 2).size() == 1 && EsPalabra(Texto(k - 2)) && Texto(k - 1) == ")";
}

// A command typed after a shell's prompt: a lone $ before it, written
// apart, that follows no figure (a price: 10 $ cada un) and no word written
// against it ($ echo 1K | numfmt).
bool TrasIndicadorDeOrdenes(long k) {
  if (!Existe(k - 1) || Texto(k - 1) != "$" || Juntas(k - 1) || !EsPalabra(Texto(k))) return false;
  if (!Existe(k - 2) || Corte(k - 2)) return true;
  const std::string& antes = Texto(k - 2);
  return !Juntas(k - 2) && !antes.empty() && !(antes.back() >= '0' && antes.back() <= '9');
}

// A keyword of a shell's syntax in a line of usage, before the placeholder
// in capitals of what it takes: a word in small letters that opens its line
// or follows an opening square bracket, a semicolon or a bar, before a word
// of the language written all in capitals (if ORDRES; then ORDRES; [ elif
// ORDRES; ], while ORDRES; do ORDRES; done, for NOM [in PARAULES ...]),
// in a line of syntax: a semicolon or a square bracket follows on it.  An
// acronym after a word is no placeholder (fitxer XML), and a line without
// those signs is prose (fitxerr NOM: the misspelling is reported).
bool LineaDeSintaxisTras(long k) {
  for (long i = k + 1; Existe(i); ++i) {
    if (Texto(i) == ";" || Texto(i) == "[") return true;
    if (Corte(i)) break;
  }
  return false;
}
bool AntesDeMarcadorEnMayusculas(long k) {
  if (!EnMinusculas(k) || !Existe(k + 1) || Corte(k)) return false;
  const bool abre = k == 0 || Hueco(k - 1) == host::Gap::kLine || Texto(k - 1) == "[" || Texto(k - 1) == ";" ||
                    Texto(k - 1) == "|";
  const std::string& marcador = Texto(k + 1);
  if (!abre || marcador.size() < 2 || !std::ranges::all_of(marcador, Letra) || host::UCase(marcador) != marcador)
    return false;
  return !Lecturas(host::LCase(marcador)).empty() && LineaDeSintaxisTras(k);
}

// A value of a list set in square brackets, the format of a setting's value
// ([vendor, product, serial]): the word stands between a [ written against
// the list's first word and a ] written against its last, on its line, with
// only words and at least one comma between them.
bool EnListaEntreCorchetes(long k) {
  long comas = 0, abre = k - 1, cierra = k + 1;
  for (; Existe(abre) && Texto(abre) != "["; --abre) {
    if (Corte(abre) || !(EsPalabra(Texto(abre)) || (Texto(abre) == "," && ++comas > 0))) return false;
  }
  for (; Existe(cierra) && Texto(cierra) != "]"; ++cierra) {
    if (Corte(cierra - 1) || !(EsPalabra(Texto(cierra)) || (Texto(cierra) == "," && ++comas > 0))) return false;
  }
  return Existe(abre) && Existe(cierra) && comas > 0 && !Corte(cierra - 1) && Juntas(abre) && Juntas(cierra - 1);
}

}  // namespace

bool InicioAjeno(std::string_view pal) {
  if (pal.size() < 2 || !Consonante(pal[0]) || !Consonante(pal[1])) return false;
  const std::string par = host::LCase(pal.substr(0, 2));
  if (par[0] == par[1]) return false;  // a slip of the keys as often (vva)
  return !std::ranges::binary_search(kParesIniciales, std::string_view(par));
}

bool GrafiaAjena(std::string_view pal) {
  pal = SinElidida(pal);
  for (std::size_t at = 0;;) {
    const std::size_t guion = pal.find('-', at);
    if (ParteAjena(pal.substr(at, guion == std::string_view::npos ? std::string_view::npos : guion - at)))
      return true;
    if (guion == std::string_view::npos) return false;
    at = guion + 1;
  }
}

bool NombreDeMensaje(long k) {
  if (!Existe(k) || !EsPalabra(Texto(k)) || host::LCaseChar(Texto(k)[0]) != Texto(k)[0]) return false;
  if (k > 0 && Hueco(k - 1) != host::Gap::kLine) return false;
  return Existe(k + 1) && Texto(k + 1) == ":" && Juntas(k) && !Juntas(k + 1);
}

bool EsCodigoEn(long k) {
  if (!Existe(k) || Texto(k).empty()) return false;
  return JuntaASigno(k) || GrafiaAjena(Texto(k)) || EnCitaDeCodigo(k) || AntesDeOpcion(k) ||
         AntesDeMarcador(k) || TrasPrograma(k) || NombreDeOpcion(k) || Tecla(k) ||
         TrasTeclaEntreParentesis(k) || EnOrdenTrasDosPuntos(k) || TrasIndicadorDeOrdenes(k) ||
         AntesDeMarcadorEnMayusculas(k) || EnListaEntreCorchetes(k) || ArgumentoDeOpcion(k);
}

bool EsCodigo() { return EsCodigoEn(lspals.ipa); }

bool NombreDePrograma(std::string_view pal) { return EsPrograma(host::LCase(pal)); }

namespace {

// The first word of the line of the word at `k`: the one kept with the
// line's options while they hold, else walked back to.
long InicioDeLinea(long k) {
  if (OpcionesDeLaLinea(k)) return zungl.line_options.first;
  long inicio = k;
  while (Existe(inicio - 1) && Hueco(inicio - 1) != host::Gap::kLine) --inicio;
  return inicio;
}

}  // namespace

bool PrimeraColumna(long k) {
  if (!Existe(k) || Texto(k).size() < 2 || !EnMinusculas(k)) return false;
  long inicio = InicioDeLinea(k);
  if (inicio < k && Texto(inicio) == "*") ++inicio;  // a list's bullet
  // The column from the line's start to its gap: words in small letters,
  // one or each after a comma, and placeholders in capitals after them.
  bool tras_palabra = false;
  for (long i = inicio; Existe(i); ++i) {
    const std::string& w = Texto(i);
    if (w == ",") {
      if (!tras_palabra) return false;
      tras_palabra = false;
    } else if (EnMinusculas(i)) {
      if (tras_palabra) return false;  // two words of prose (taula help)
      tras_palabra = true;
    } else if (i == inicio || !EsPalabra(w) || host::UCase(w) != w) {
      return false;
    }
    if (Hueco(i) == host::Gap::kWide) return i >= k;
    if (Hueco(i) == host::Gap::kLine) return false;
  }
  return false;
}

bool EnListaDeCodigo(long k) {
  if (!Existe(k) || !EnMinusculas(k)) return false;
  // The items written before and after it, each a word after a comma.
  long primera = k, ultima = k;
  while (Existe(primera - 2) && Texto(primera - 1) == "," && !Corte(primera - 2) && !Corte(primera - 1) &&
         EsPalabra(Texto(primera - 2)))
    primera -= 2;
  while (Existe(ultima + 2) && Texto(ultima + 1) == "," && !Corte(ultima) && !Corte(ultima + 1) &&
         EsPalabra(Texto(ultima + 2)))
    ultima += 2;
  if (ultima - primera < 4) return false;  // three items at least
  for (long i = primera; i <= ultima; i += 2) {
    const std::string& w = Texto(i);
    if (i != k && (SinVocal(w) || LetrasYCifras(w) || GrafiaAjena(w) || EsPrograma(host::LCase(w)))) return true;
  }
  return false;
}

bool EnListaDeNombres(long k) {
  if (!Existe(k) || !EnMinusculas(k)) return false;
  // The line's ends.  A mark other than a semicolon, or four words in a
  // row, on the line is no list of names: the walk stops there rather than
  // cross a long line of prose.
  const auto fuera_de_lista = [](long i, long& seguidas) {
    if (Texto(i) == ";") {
      seguidas = 0;
      return false;
    }
    return !EsPalabra(Texto(i)) || ++seguidas > 3;
  };
  long inicio = k, fin = k, seguidas = 1;
  while (Existe(inicio - 1) && Hueco(inicio - 1) != host::Gap::kLine) {
    if (fuera_de_lista(--inicio, seguidas)) return false;
  }
  seguidas = 0;
  for (long i = inicio; i <= k; ++i) seguidas = Texto(i) == ";" ? 0 : seguidas + 1;
  while (Existe(fin + 1) && Hueco(fin) != host::Gap::kLine) {
    if (fuera_de_lista(++fin, seguidas)) return false;
  }
  // Items of one to three words, each set apart by a semicolon.
  long items = 1, palabras = 0;
  for (long i = inicio; i <= fin; ++i) {
    if (Texto(i) == ";") {
      if (palabras == 0) return false;
      if (i < fin) ++items;
      palabras = 0;
    } else if (!EsPalabra(Texto(i)) || ++palabras > 3) {
      return false;
    }
  }
  return items >= 2;
}

bool EnCitaDePrograma(long k) {
  long abre = 0, cierra = 0;
  return Existe(k) && EntreComillas(k, abre, cierra) && abre + 1 < k && EsPrograma(Texto(abre + 1));
}

bool AnteColumna(long k) { return Hueco(k) == host::Gap::kWide; }

bool OrdenTrasPrograma(long k) {
  if (!Existe(k - 1) || Corte(k - 1) || Juntas(k - 1)) return false;
  const std::string programa = host::LCase(Texto(k - 1));
  return std::ranges::binary_search(kOrdenesDeProgramas, OrdenDePrograma{programa, Texto(k)});
}

bool TrasSignoDeCodigo(long k) {
  return Existe(k) && Existe(k - 1) && Juntas(k - 1) && Signo(Texto(k - 1), kSignosJuntos);
}

bool PrestamoTecnico(std::string_view pal) {
  const auto pregunta = [&] { return zungen::VerReglaPalId(host::LCase(SinElidida(pal)), "tec"); };
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_regles_PaClauRegla)) return pregunta();
  auto& kept = caches.technical_loans;
  if (const auto it = kept.find(pal); it != kept.end()) return it->second;
  return host::Keep(kept, pal, pregunta());
}

}  // namespace zuncorr
