#include "zuncorr/accent_variants.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"

namespace zuncorr {

using host::zungl;

namespace {

// Each vowel, plain or marked, and the letters a writer may have written it
// for: the marks Catalan puts on it, the other mark of an e or an o (mès:
// més), the plain vowel for a mark Catalan does not write there, and for
// the acute a, which it never writes, its grave or the plain a (análisi:
// anàlisi; haurán: hauran).  The acute e goes first: després, també, només are commoner
// than the grave beside them (desprès).
struct Vocal {
  char letra;
  std::string_view por;
};
constexpr Vocal kVocales[] = {
    {'a', "à"}, {'e', "éè"}, {'i', "íï"}, {'o', "óò"}, {'u', "úü"},
    {'à', "a"}, {'á', "àa"}, {'è', "ée"}, {'é', "èe"}, {'í', "iï"},
    {'ï', "ií"}, {'ò', "óo"}, {'ó', "òo"}, {'ú', "uü"}, {'ü', "uú"},
};

// The spellings of the geminate l that a writer puts for l·l, its middle
// dot left out, or a hyphen or a plain l in its place (parallel, col-lecció,
// colecció: paral·lel, col·lecció).
struct Grafia {
  std::string_view escrita, por;
};
constexpr Grafia kGrafiasDeEleGeminada[] = {{"l-l", "l·l"}, {"ll", "l·l"}, {"l", "l·l"}};

// The letters a writer used to Spanish spelling puts for Catalan ones: b
// and v, which most speakers sound alike (habia, debem: havia, devem), the
// Spanish ñ for ny (compañia: companyia), and the l·l put for one l
// (compil·lar: compilar), the cu of Spanish for qu before a or o (cual,
// cualsevol, cuan: qual, qualsevol, quan) and for qü before e or i
// (cuestió, frecuent: qüestió, freqüent), and the r after p that speech
// drops from prendre and its compounds (pendre, apendre, compendre:
// prendre, aprendre, comprendre).  Tried only when no accent mark nor
// geminate l makes the word known.
constexpr Grafia kGrafiasCastellanas[] = {{"b", "v"},     {"v", "b"},     {"ñ", "ny"},        {"l·l", "l"},
                                          {"cua", "qua"}, {"cuo", "quo"}, {"cue", "qüe"},     {"cui", "qüi"},
                                          {"pendr", "prendr"}};

// The same between two vowels: one s for the ss of the voiceless sound
// (interesant, vinguesis: interessant, vinguessis), ss for the s of the
// voiced one (permissos: permisos), z for tz (organizació: organització).
constexpr Grafia kGrafiasEntreVocales[] = {{"s", "ss"}, {"ss", "s"}, {"z", "tz"}};
constexpr std::string_view kVocalesPlanasYMarcadas = "aàáeèéiíïoòóuúü";

// Words that a writer joins into one (aprop, apartir, dacord, osigui,
// osea, siusplau), takes from Spanish with a Catalan look (ademés, assumpto,
// bussó, demés, enterat, ojalà, tamany; alomillor, a lo mejor: potser; de
// repente: de sobte; enserio, en serio: de debò; conmigo, contigo: amb mi,
// amb tu) or writes as spoken (tamé, aviam for a veure; sapigut, the
// participle of saber
// formed on its subjunctive sàpiga: sabut; fagueu, fàgim, the plural of
// fer's subjunctive made on the g of faig: feu, fem), which no change of a
// letter makes known, with the words they stand for.
constexpr Grafia kPalabrasPorOtras[] = {
    {"aconteixement", "esdeveniment"}, {"aconteixements", "esdeveniments"}, {"ademes", "a més"},
    {"ademés", "a més"}, {"afavor", "a favor"}, {"alomillor", "potser"}, {"apartir", "a partir"},
    {"apellit", "cognom"}, {"aprop", "a prop"}, {"apropòsit", "a propòsit"}, {"assumpto", "assumpte"},
    {"assumptos", "assumptes"}, {"averia", "avaria"}, {"averiada", "avariada"}, {"averiades", "avariades"},
    {"averiat", "avariat"}, {"averiats", "avariats"}, {"averies", "avaries"}, {"aveure", "a veure"},
    {"aviam", "a veure"}, {"bassura", "escombraries"}, {"bussó", "bústia"}, {"bussón", "bústia"},
    {"conmigo", "amb mi"}, {"contigo", "amb tu"}, {"cumpleanys", "aniversari"}, {"dacord", "d'acord"},
    {"demés", "altres"}, {"deprop", "de prop"}, {"derrepent", "de sobte"}, {"enserio", "de debò"},
    {"enterada", "assabentada"},
    {"enterades", "assabentades"},
    {"enterat", "assabentat"}, {"enterats", "assabentats"}, {"faguem", "fem"}, {"fagueu", "feu"},
    {"fàgim", "fem"}, {"fàgiu", "feu"}, {"ojala", "tant de bo"}, {"ojalà", "tant de bo"}, {"osea", "o sigui"},
    {"osigui", "o sigui"}, {"perfavor", "per favor"}, {"pertant", "per tant"}, {"porfavor", "per favor"},
    {"quizàs", "potser"},
    {"repente", "sobte"}, {"sapiguda", "sabuda"}, {"sapigudes", "sabudes"}, {"sapigut", "sabut"},
    {"sapiguts", "sabuts"}, {"siusplau", "si us plau"}, {"tamany", "mida"}, {"tamé", "també"},
    {"todavia", "encara"}, {"tonteria", "ximpleria"},
};
static_assert(std::ranges::is_sorted(kPalabrasPorOtras, {}, &Grafia::escrita));

// The letters the stem of a verb or a word changes to before an e or an i,
// to keep its sound (menjar: mengés, començar: comencés, tocar: toqués,
// pagar: pagués, averiguar: averigüés, adequar: adeqüi), and back before an
// a, an o or a u (començo, menjo): a writer keeps the stem's letters as the
// infinitive spells them.  Tried with the Spanish spellings.  The tg of
// metge and jutge is a g where the stem has one (corretgides: corregides).
struct GrafiaAnte {
  std::string_view escrita, por, ante;  // `escrita` becomes `por` before one of `ante`
};
constexpr GrafiaAnte kGrafiasDeRaiz[] = {
    {"c", "qu", "eéèií"}, {"c", "ç", "aàouóòú"}, {"g", "gu", "eéèií"}, {"g", "j", "aàouóòú"},
    {"gu", "gü", "eéèií"}, {"j", "g", "eéèií"},   {"qu", "qü", "eéèií"}, {"tg", "g", "eéèií"},
    {"ç", "c", "eéèií"},
};

bool Conocida(const std::string& pal) { return !Lecturas(pal).empty() || EsFormaVerbal(pal); }

// The pairs of vowels that most speakers sound alike out of the stress, the
// o and the u first, then the a and the e (jolivert: julivert; devant:
// davant).
constexpr std::pair<char, char> kVocalesTrocadas[] = {{'o', 'u'}, {'a', 'e'}};

// The place of the stressed vowel of a word in lower case, as its spelling
// tells it: the vowel with an accent mark, else the last but one vowel of a
// word that ends in a vowel, a vowel and s, en or in, else the last.  An i
// or a u after a vowel, or before one that is no i nor u, is a glide, no
// vowel of its own (feina, quatre, iogurt; cuina, viu).  npos for a word of
// no vowel.
constexpr std::string_view kVocalesConAcento = "àèéíòóú";
constexpr std::string_view kVocalesSinAcento = "aeiouïü";
std::size_t VocalTonica(const std::string& base) {
  if (const std::size_t marcada = base.find_first_of(kVocalesConAcento); marcada != std::string::npos)
    return marcada;
  const auto vocal = [&](std::size_t i) {
    return i < base.size() && kVocalesSinAcento.find(base[i]) != std::string_view::npos;
  };
  std::vector<std::size_t> nucleos;
  for (std::size_t i = 0; i < base.size(); ++i) {
    if (!vocal(i)) continue;
    const bool alta = base[i] == 'i' || base[i] == 'u';
    const bool ante_otra = vocal(i + 1) && base[i + 1] != 'i' && base[i + 1] != 'u';
    if (alta && ((i > 0 && vocal(i - 1)) || ante_otra)) continue;  // a glide
    nucleos.push_back(i);
  }
  if (nucleos.empty()) return std::string::npos;
  const bool llana = vocal(base.size() - 1) || (base.ends_with('s') && vocal(base.size() - 2)) ||
                     base.ends_with("en") || base.ends_with("in");
  return llana && nucleos.size() > 1 ? nucleos[nucleos.size() - 2] : nucleos.back();
}

// Adds `base` with the spelling `g` put right at `at`, when that is known and
// not added yet.
void Corregir(const std::string& base, std::size_t at, const Grafia& g, std::vector<std::string>& out) {
  std::string variante = base;
  variante.replace(at, g.escrita.size(), g.por);
  if (std::ranges::find(out, variante) == out.end() && Conocida(variante)) out.push_back(std::move(variante));
}

// Adds the known words that `base` becomes when one of its vowels takes,
// changes or loses its accent mark or diaeresis, the first letters first.
void Acentos(const std::string& base, std::vector<std::string>& out) {
  for (std::size_t i = 0; i < base.size(); ++i) {
    const auto vocal = std::ranges::find(kVocales, base[i], &Vocal::letra);
    if (vocal == std::end(kVocales)) continue;
    for (const char c : vocal->por) {
      std::string variante = base;
      variante[i] = c;
      if (std::ranges::find(out, variante) == out.end() && Conocida(variante)) out.push_back(std::move(variante));
    }
  }
}

// The plain vowel of each marked one.
constexpr std::string_view kMarcadas = "àáèéíïòóúü";
constexpr std::string_view kPlanas = "aaeeiioouu";
static_assert(kMarcadas.size() == kPlanas.size());

// Adds the known words that `base`, with one marked vowel, becomes when the
// mark goes on another vowel (pàis: país; cafè stays a word of its own):
// the mark written on the wrong one of two vowels side by side or on the
// stress of the Spanish word.
void AcentoDesplazado(const std::string& base, std::vector<std::string>& out) {
  const std::size_t at = base.find_first_of(kMarcadas);
  if (at == std::string::npos || base.find_first_of(kMarcadas, at + 1) != std::string::npos) return;
  std::string plana = base;
  plana[at] = kPlanas[kMarcadas.find(base[at])];
  std::vector<std::string> variantes;
  Acentos(plana, variantes);
  for (std::string& v : variantes)
    if (v.find_first_of(kMarcadas) != at) out.push_back(std::move(v));
}

// An infinitive in -er written without its r, as speech drops it, before
// its weak pronouns (coneixe't, coneixe-la): `verbo` with the r put back,
// or the variants of that with an accent mark, that are infinitives, each
// with `pron` in the shape it takes after it (conèixer-te, conèixer-la),
// added to `out`.  Nothing for a short `verbo` (fe't).
void InfinitivoSinR(const std::string& verbo, std::string_view pron, std::vector<std::string>& out) {
  if (verbo.size() < 4 || !verbo.ends_with('e')) return;
  const std::string inf = verbo + "r";
  std::vector<std::string> infinitivos = VariantesDeAcento(inf);
  if (EsFormaVerbal(inf)) infinitivos.insert(infinitivos.begin(), inf);
  for (const std::string& v : infinitivos)
    if (v.ends_with("er") && EsFormaVerbal(v)) out.push_back(v + PonPronCorr(pron, "p", v));
}

}  // namespace

std::string_view PalabrasPorOtras(std::string_view pal) {
  const std::string base = host::LCase(pal);
  const auto otras = std::ranges::lower_bound(kPalabrasPorOtras, base, {}, &Grafia::escrita);
  return otras != std::end(kPalabrasPorOtras) && otras->escrita == base ? otras->por : std::string_view();
}

std::vector<std::string> VariantesDeAcento(std::string_view pal) {
  std::vector<std::string> out;
  if (pal.size() < 2 || pal.size() > 30) return out;
  const std::string base = host::LCase(pal);
  if (const std::string_view por = PalabrasPorOtras(base); !por.empty()) return {std::string(por)};
  // A verb with its weak pronouns after a hyphen (coneixer-la): the verb's
  // variants that are verb forms, with the pronouns as written.
  const std::size_t guion = base.find('-');
  if (guion != std::string::npos && guion > 0 && BuscaPron(std::string_view(base).substr(guion), 0) != host::PR_NO) {
    for (const std::string& verbo : VariantesDeAcento(std::string_view(base).substr(0, guion)))
      if (EsFormaVerbal(verbo)) out.push_back(verbo + base.substr(guion));
    if (out.empty()) InfinitivoSinR(base.substr(0, guion), base.substr(guion), out);
    return out;
  }
  // The same with an elided pronoun after the verb (coneixe't).
  if (const std::string pron = DamePron(base);
      pron.starts_with('\'') && pron.size() < base.size() && BuscaPron(pron, 0) != host::PR_NO) {
    InfinitivoSinR(base.substr(0, base.size() - pron.size()), pron, out);
    if (!out.empty()) return out;
  }
  Acentos(base, out);
  // The words with the geminate l put right, known or not yet.
  std::vector<std::string> geminadas;
  for (const Grafia& g : kGrafiasDeEleGeminada) {
    for (std::size_t at = base.find(g.escrita); at != std::string::npos; at = base.find(g.escrita, at + 1)) {
      // A single l already beside another is the ll above.
      if (g.escrita == "l" && ((at > 0 && base[at - 1] == 'l') || (at + 1 < base.size() && base[at + 1] == 'l')))
        continue;
      Corregir(base, at, g, out);
      geminadas.push_back(base);
      geminadas.back().replace(at, g.escrita.size(), g.por);
    }
  }
  if (!out.empty()) return out;
  // The geminate l and an accent mark both (pelicula: pel·lícula).
  for (const std::string& g : geminadas) Acentos(g, out);
  if (!out.empty()) return out;
  for (const Grafia& g : kGrafiasCastellanas)
    for (std::size_t at = base.find(g.escrita); at != std::string::npos; at = base.find(g.escrita, at + 1))
      Corregir(base, at, g, out);
  const auto vocal = [&](std::size_t i) {
    return i < base.size() && kVocalesPlanasYMarcadas.find(base[i]) != std::string_view::npos;
  };
  for (const Grafia& g : kGrafiasEntreVocales)
    for (std::size_t at = base.find(g.escrita); at != std::string::npos; at = base.find(g.escrita, at + 1))
      if (at > 0 && vocal(at - 1) && vocal(at + g.escrita.size())) Corregir(base, at, g, out);
  for (const GrafiaAnte& g : kGrafiasDeRaiz) {
    for (std::size_t at = base.find(g.escrita); at != std::string::npos; at = base.find(g.escrita, at + 1)) {
      const std::size_t tras = at + g.escrita.size();
      if (tras < base.size() && g.ante.find(base[tras]) != std::string_view::npos)
        Corregir(base, at, {g.escrita, g.por}, out);
    }
  }
  if (out.empty()) AcentoDesplazado(base, out);
  return out;
}

namespace {

// ConLetraOlvidada of `base`, in small letters.  `preguntas` is given the
// last word the verb analysis was asked of, and the last of those that was
// a verb form.
std::string LetraOlvidada(const std::string& base, host::Caches::ForgottenLetter& preguntas) {
  const auto conocida = [&](const std::string& variante) {
    if (!Lecturas(variante).empty()) return true;
    preguntas.last_asked = variante;
    if (!EsFormaVerbal(variante)) return false;
    preguntas.last_verb = variante;
    return true;
  };
  // A word that one letter taken out makes known may as well have a letter
  // too many (dolentt: dolent, not dolentot): neither is offered.
  for (std::size_t at = 0; at < base.size(); ++at)
    if (conocida(std::string(base).erase(at, 1))) return {};
  std::string hallada;
  // Not before the first letter: a word that lacks its first is seldom a
  // slip, more often a word of another language (current: ocurrent).
  for (std::size_t at = 1; at <= base.size(); ++at) {
    for (const char c : std::string_view("abcdefghijklmnopqrstuvwxyz")) {
      // A letter doubled where it stands already is the same word however
      // it is put in (dimarss from either s): counted once.
      if (at > 0 && base[at - 1] == c) continue;
      std::string variante = base;
      variante.insert(at, 1, c);
      if (variante == hallada || !conocida(variante)) continue;
      if (!hallada.empty()) return {};
      hallada = std::move(variante);
    }
  }
  return hallada;
}

}  // namespace

std::string ConLetraOlvidada(std::string_view pal) {
  if (pal.size() < 6 || pal.size() > 30) return {};
  const std::string base = host::LCase(pal);
  host::Caches& caches = zungl.caches;
  const bool guardable = zungl.colval.empty() && caches.seekable.contains(zungl.bd_metaflex_Veu) &&
                         caches.seekable.contains(zungl.bd_metabas_IdMeta);
  if (guardable) {
    if (const auto it = caches.forgotten_letters.find(base); it != caches.forgotten_letters.end()) {
      const host::Caches::ForgottenLetter kept = it->second;
      // A verb form's answer sets the verb queries whole and another's only
      // says it is none: asked again of the last verb form and then of the
      // last word, they are left as the words tried left them.
      if (!kept.last_verb.empty()) EsFormaVerbal(kept.last_verb);
      if (kept.last_asked != kept.last_verb) EsFormaVerbal(kept.last_asked);
      return kept.found;
    }
  }
  host::Caches::ForgottenLetter preguntas;
  preguntas.found = LetraOlvidada(base, preguntas);
  if (!guardable) return preguntas.found;
  return host::Keep(caches.forgotten_letters, base, std::move(preguntas)).found;
}

std::string ConVocalTrocada(std::string_view pal) {
  if (pal.size() < 5 || pal.size() > 30) return {};
  const std::string base = host::LCase(pal);
  const std::size_t tonica = VocalTonica(base);
  for (const auto& [una, otra] : kVocalesTrocadas) {
    std::string hallada;
    for (std::size_t at = 0; at < base.size(); ++at) {
      if ((base[at] != una && base[at] != otra) || at == tonica) continue;
      std::string variante = base;
      variante[at] = base[at] == una ? otra : una;
      if (!Conocida(variante)) continue;
      if (!hallada.empty()) return {};
      hallada = std::move(variante);
    }
    if (!hallada.empty()) return hallada;
  }
  // Else the vowel and an accent mark both, which moves the stress so that
  // the spelling's stressed vowel may be the one swapped (jugavam: jugàvem),
  // but not onto the swapped vowel itself.
  for (const auto& [una, otra] : kVocalesTrocadas) {
    std::string hallada;
    for (std::size_t at = 0; at < base.size(); ++at) {
      if (base[at] != una && base[at] != otra) continue;
      std::string variante = base;
      variante[at] = base[at] == una ? otra : una;
      std::vector<std::string> marcadas;
      Acentos(variante, marcadas);
      for (std::string& marcada : marcadas) {
        if (VocalTonica(marcada) == at || marcada == hallada) continue;
        if (!hallada.empty()) return {};
        hallada = std::move(marcada);
      }
    }
    if (!hallada.empty()) return hallada;
  }
  return {};
}

namespace {

// The endings of the present and the imperfect subjunctive that follow the
// gu (dongui, donguis, donguin, donguem, dongueu; dongués, donguessis,
// donguéssim, donguéssiu, donguessin).
constexpr std::string_view kFinalesTrasGu[] = {"em", "essin", "essis", "eu", "i", "in", "is", "és", "éssim", "éssiu"};
static_assert(std::ranges::is_sorted(kFinalesTrasGu));

// The person codes of the present and the imperfect subjunctive begin so.
constexpr std::string_view kSubjuntivosTrasGu[] = {"PIS", "PRS"};

}  // namespace

std::string SubjuntivoSinGu(std::string_view pal) {
  const std::string base = host::LCase(pal);
  const std::size_t gu = base.rfind("gu");
  // A stem of two letters at least before the gu, and a consonant ending it.
  if (gu == std::string::npos || gu < 2 || std::string_view("aeiou").find(base[gu - 1]) != std::string_view::npos)
    return {};
  const std::string_view final = std::string_view(base).substr(gu + 2);
  if (!host::InList(final, kFinalesTrasGu)) return {};
  std::string forma = base;
  forma.erase(gu, 2);
  VbLecturas l;
  if (!CoAnalizaVb(zungl.tbvbmodval, forma, l)) return {};
  for (std::size_t i = 0; i < l.modelo.size() && l.modelo[i] != 0; ++i)
    for (const std::string_view tiempo : kSubjuntivosTrasGu)
      if (host::UCase(l.pers[i]).starts_with(tiempo)) return forma;
  return {};
}

}  // namespace zuncorr
