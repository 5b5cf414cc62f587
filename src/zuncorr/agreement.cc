#include "zuncorr/agreement.h"

#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/caches.h"
#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/records.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/warnings.h"
#include "zuncorr/word_forms.h"
#include "zuncorr/word_keys.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using zungen::RSet;

// Contractions before the noun: the left scan ends with one.
constexpr std::string_view kContracciones[] = {"al", "als", "del", "dels", "pel", "pels"};
static_assert(std::ranges::is_sorted(kContracciones));
// Words after the noun that open another phrase: the right scan ends there.
constexpr std::string_view kFinDerecha[] = {"al",  "als", "de", "del", "dels", "el",  "els",
                                            "la",  "les", "pel", "pels", "per", "que"};
static_assert(std::ranges::is_sorted(kFinDerecha));
// Copular verbs, whose predicate agrees with the noun (with and without the
// accents that the dictionaries write).
constexpr std::string_view kCopulativos[] = {"esdevenir", "esser",  "estar",   "pareixer",
                                             "parèixer",  "semblar", "ser",     "ésser"};
static_assert(std::ranges::is_sorted(kCopulativos));
// Nouns of a time that, after un or una, open an absolute clause: the
// participle after them agrees with its own subject, not with the noun (una
// vegada acabat, un cop acabada la feina; Valencian una volta, un colp).
constexpr std::string_view kVegadas[] = {"colp", "cop", "vegada", "volta"};
static_assert(std::ranges::is_sorted(kVegadas));
constexpr std::string_view kUnUna[] = {"un", "una"};

using host::InList;

// A word in lower case, cut after its first apostrophe (l'antiga -> antiga).
std::string Cortada(long i) {
  const std::string pal = host::LCase(zungen::PalabraEnLista(i));
  const std::size_t apostrofo = pal.find('\'');
  return apostrofo == std::string::npos ? pal : pal.substr(apostrofo + 1);
}

bool EnFormas(std::string_view pal) {
  zungen::KeptRSet kept_formas("EnFormas formas", zungl.bd_metaflex_Veu);
  zungen::RSet& formas = *kept_formas;
  return SeekPalabra(formas, pal, "Veu");
}

// How much a correction changes a run: the number of words in which the two
// differ (letter case aside), then how early the first change comes, since
// the words before the noun, its determiner above all, show its gender best.
// Runs of different lengths count as changed throughout.
std::pair<std::size_t, std::size_t> Cambios(std::string_view a, std::string_view b) {
  const auto palabras = [](std::string_view t) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < t.size();) {
      const std::size_t j = std::min(t.find(' ', i), t.size());
      if (j > i) out.push_back(host::LCase(t.substr(i, j - i)));
      i = j + 1;
    }
    return out;
  };
  const std::vector<std::string> pa = palabras(a), pb = palabras(b);
  if (pa.size() != pb.size()) return {std::max(pa.size(), pb.size()), 0};
  std::size_t n = 0, primera = pa.size();
  for (std::size_t i = pa.size(); i-- > 0;)
    if (pa[i] != pb[i]) {
      ++n;
      primera = i;
    }
  return {n, pa.size() - primera};  // a later first change weighs less
}

bool Plural(int flex) { return flex != host::FLX_MSIN && flex != host::FLX_FSIN; }

bool VerboHaver(const std::string& pal) {
  zungen::ByRef celda;
  celda.a({"", 0, 0, 0, ""});
  return !pal.empty() && late.TrEsVbVal(pal, celda) && celda.r()[4].TextOr() == "haver";
}

// A noun that surely is one: not written in capitals
// (a name, a placeholder: l'AMPLADA objectiu), and, when it is also a conjugated verb form, a determiner before
// it, which when it may be a weak pronoun (els manca, les fa) is followed by
// a verb (el casa és gran).
bool NombreSeguro() {
  const std::string nombre = host::LCase(zungl.paltext(0));
  const std::string cortado = Cortada(0);
  const std::string escrito = zungl.paltext(0).substr(zungl.paltext(0).size() - cortado.size());
  if (VerMayuscula(escrito) == host::TL_TODOMAYUS) return false;
  if (!EsFormaVerbal(cortado) || EsParticipio(cortado)) return true;
  const bool elidido = nombre.starts_with("l'");
  const std::string antes = Cortada(-1);
  const bool determinante = TieneLectura(antes, host::PART_DET) || TieneLectura(antes, host::PART_ART) ||
                            InList(antes, kArticulosTodos);
  if (!elidido && (antes.empty() || !determinante)) return false;
  if (elidido || PronombreDebil(antes)) {
    const std::string despues = Cortada(1);
    return !despues.empty() && EsFormaVerbal(despues) && !EsParticipio(despues);
  }
  return true;
}


// One word of the phrase as the form look-up and the verb analysis see it.
struct Palabra {
  std::string escrita;    // as written
  std::string examinada;  // lower case, cut after the elided prefix on the left
  std::string prefijo;    // the elided prefix, lower case ("l" of l'antiga); "" when none
  int clase = 0;          // the look-up's class, or the verb analysis's
  std::string forma;      // the form in the noun's inflection
  std::string persona, infinitivo;
  int flex = 0;           // its own inflection
};

// A word that may head a phrase of its own: one of its readings is a noun.
bool PuedeSerNombre(std::string_view pal) {
  return TieneLectura(pal, host::PART_SUBS) || TieneLectura(pal, host::PART_SUBSADJ);
}

class Concordancia {
 public:
  Concordancia(int modo, int flex) : modo_(modo), flex_(flex) {
    celda_.a({0, 0, 0, ""});
    verbo_.a({"", 0, 0, 0, ""});
  }

  bool error() const { return error_; }
  // The noun is written with an elided de (d'aigua): it follows a preposition.
  void Complemento() { complemento_ = true; }
  // The noun opens an absolute clause (una vegada acabat): a participle after
  // it ends the phrase.
  void Absoluta() { absoluta_ = true; }
  const std::string& mostrada() const { return mostrada_; }

  // `articulo`: the noun carries its article elided (l'home), which, as a
  // determiner taken, lets only determiners stand before it (tota l'escola),
  // not the words of the phrase before (les pomes vermelles que l'home).
  void Izquierda(bool articulo) {
    int ultima = articulo ? host::PART_DET : -1;  // the class of the last word taken; none yet
    int ultima_flex = flex_;                      // and its own inflection
    for (long i = -1; !host::LCase(zungen::PalabraEnLista(i)).empty(); --i) {
      // A line end closes the phrase: the line before is a message or a
      // heading of its own.
      if (host::LineEndAfter(i)) return;
      Palabra p = Examinar(i, true);
      const int clase = p.clase & 255;
      // A determiner is preceded only by other determiners.
      if (ultima >= 0 && (ultima & 255) == host::PART_DET && clase != host::PART_DET) {
        Anterior(i);
        return;
      }
      if (InList(p.examinada, kContracciones)) {
        complemento_ = true;
        if (p.forma != p.examinada) Anteponer(p, Caso(p.forma, p));
        return;  // a contraction that agrees is not part of the run
      }
      // Only determiners are taken on the left (not el
      // component of el component forma part, nor suportats of estan
      // suportats organitzacions), each in the number of the one after it
      // (explicar-les totes un tutor), none in small letters before a noun
      // written with a capital inside a sentence (a title, a line of its
      // own), nor in capitals before one in small letters, and not tot of
      // fins i tot (fins i tot els paquets).
      const int caja_nombre = VerMayuscula(zungl.paltext(0));
      const int caja = VerMayuscula(p.escrita);
      const bool determinante = clase == host::PART_DET || TieneLectura(p.examinada, host::PART_DET) ||
                                InList(p.examinada, kPosesivos);
      const bool fuera = !determinante ||
                         (ultima >= 0 && p.flex > 0 && ultima_flex > 0 && Plural(p.flex) != Plural(ultima_flex)) ||
                         (caja_nombre != host::TL_TODOMINUS && caja == host::TL_TODOMINUS) ||
                         (caja_nombre != host::TL_TODOMAYUS && caja == host::TL_TODOMAYUS) ||
                         (p.examinada == "tot" && host::EqualIgnoringCase(zungen::PalabraEnLista(i - 1), "i") &&
                          host::EqualIgnoringCase(zungen::PalabraEnLista(i - 2), "fins"));
      if (fuera) {
        Anterior(i);
        return;
      }
      // A participle after haver belongs to the verb (han escrit cartes),
      // even where the forms also hold it as an adjective.
      const bool tiempo_compuesto = clase == host::PART_ADJ || clase == host::PART_SUBSADJ ||
                                    (clase == host::PART_VERB && EsParticipio(p));
      if (tiempo_compuesto && Infinitivo(Cortada(i - 1)) == "haver") return;
      switch (clase) {
        case host::PART_DET:
        case host::PART_ADJ:
        case host::PART_SUBSADJ:
          Anteponer(p, Caso(p.forma, p));
          break;
        case host::PART_VERB:
          if (!EsParticipio(p)) {
            Anterior(i);
            return;
          }
          p.forma = VerFlexionParti(p.examinada, Cortada(i - 1), p.infinitivo, flex_, p.forma);
          Anteponer(p, Caso(p.forma, p));
          break;
        case host::PART_CONJ:
        case host::PART_ADV:
          p.forma = p.examinada;  // entered as written
          Anteponer(p, p.escrita);
          break;
        default:
          Anterior(i);
          return;
      }
      ultima = p.clase;
      ultima_flex = p.flex;
      // A determiner with an elided de (una d'aquestes ordres) ends the
      // phrase.
      if (p.prefijo == "d") {
        complemento_ = true;
        return;
      }
    }
  }

  void Derecha(bool adelante) {
    // The words after a noun that follows a preposition or another noun may
    // as well belong to the noun before (llocs de treball
    // actius, la memòria cau generada): the right scan is not run.
    if (complemento_) return;
    const auto antes = std::tuple(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr, mostrada_, error_);
    for (long i = 1;; ++i) {
      const std::string minusculas = host::LCase(zungen::PalabraEnLista(i));
      if (minusculas.empty() || InList(minusculas, kFinDerecha) || host::LineEndAfter(i - 1)) return;
      // Adjectives joined by a conjunction may each hold for one of the
      // things the noun names (els marges dret i esquerre): the words after
      // the noun are then left alone, unless the conjunction opens another
      // phrase (l'escola bonica i el mercat).
      if (TieneLectura(minusculas, host::PART_CONJ) && !AbreFrase(i)) {
        std::tie(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr, mostrada_, error_) = antes;
        return;
      }
      Palabra p = Examinar(i, false);
      bool fin_despues = false;
      if (absoluta_ && zuncorr::EsParticipio(p.examinada)) return;
      // Nor does it judge after the noun a word that may be an adverb (la
      // paraula mal escrita), a noun in apposition, which keeps its own
      // number (les paraules clau, not claus; but les cases blancs), or a
      // conjugated verb (Espai accepta la paraula).
      const bool adjetivo = (p.clase & 255) == host::PART_ADJ || (p.clase & 255) == host::PART_SUBSADJ;
      if (adjetivo &&
          (TieneLectura(p.examinada, host::PART_ADV) || (PuedeSerNombre(p.examinada) && DelGenero(p.examinada)) ||
           (EsFormaVerbal(p.examinada) && !zuncorr::EsParticipio(p.examinada))))
        return;
      std::string entrada = p.escrita;
      switch (p.clase & 255) {
        case host::PART_VERB:
          if (EsParticipio(p)) {
            const std::string part =
                VerFlexionParti(p.examinada, Cortada(i - 1), p.infinitivo, flex_, p.forma);
            if (part != p.examinada) entrada = Discrepa(part, p);
            fin_despues = adelante;
          } else if (adelante || tras_verbo_ || !InList(p.infinitivo, kCopulativos) || !DelSujeto(p.persona)) {
            return;
          }
          break;
        case host::PART_DET:
          if (adelante) return;
          if (p.clase == host::PART_DETQUAN &&
              late.TrPartVal(zungen::Palabra(i + 1), 0, host::VBMissingArgument).part == host::PART_ADJ &&
              p.forma != p.examinada)
            entrada = Discrepa(p.forma, p);
          break;
        case host::PART_ADJ:
        case host::PART_SUBSADJ:
          // An adjective right before a noun in its own inflection is that
          // noun's (dues persones tan bon punt, not bones punt).
          if (AnteNombre(i, p.flex)) return;
          if (p.forma != p.examinada) entrada = Discrepa(p.forma, p);
          fin_despues = adelante;
          break;
        case host::PART_CONJ:
        case host::PART_ADV:
          if (adelante || AbreFrase(i)) return;
          break;
        default:
          return;
      }
      zungl.sustfrcorr += " " + entrada;
      zungl.sustfrfin += 1;
      zungl.sustfrnumpals += 1;
      mostrada_ += " " + p.escrita;
      if (fin_despues) {
        // An adjective before a conjunction may hold for the next noun too
        // (la casa i el teatre nou), unless what follows the conjunction
        // opens a phrase of its own (l'escola bonica i el mercat).
        if (TieneLectura(host::LCase(zungen::PalabraEnLista(i + 1)), host::PART_CONJ) && !AbreFrase(i + 1))
          std::tie(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr, mostrada_, error_) = antes;
        return;
      }
    }
  }

 private:
  // The form look-up and, for a verb or a word it does not place, the verb
  // analysis.
  Palabra Examinar(long i, bool cortar) {
    Palabra p;
    p.escrita = zungen::Palabra(i);
    p.examinada = host::LCase(p.escrita);
    if (const std::size_t apostrofo = p.examinada.find('\''); cortar && apostrofo != std::string::npos) {
      p.prefijo = p.examinada.substr(0, apostrofo);
      p.examinada.erase(0, apostrofo + 1);
    }
    const bool situada =
        VerFlexionSubsAdj(p.examinada, Cortada(i - 1), Cortada(i + 1), flex_, celda_, modo_);
    const auto [flex, parte, sgpunt, npal] = celda_.Unpack<4>();
    p.clase = static_cast<int>(parte.IntOr(0));
    p.forma = std::string(npal.TextOr());
    p.flex = static_cast<int>(flex.IntOr(0));
    // A word already in the noun's inflection agrees,
    // whatever form of it the options prefer (la seua versió), and so does
    // one that has a reading in it (sa, the article, beside the adjective).
    if ((p.flex == flex_ || std::ranges::any_of(Lecturas(p.examinada), [&](const Lectura& l) {
                        return l.flexio == flex_;
                      })))
      p.forma = p.examinada;
    // The look-up answers a word the forms lack as an adverb; it is one only
    // in -ment.  Otherwise it is a conjugated verb (the forms hold only the
    // infinitives), or a word the dictionary lacks, which ends the scan.
    const bool ausente = (p.clase & 255) == host::PART_ADV && !p.examinada.ends_with("ment") &&
                         !EnFormas(p.examinada);
    if (ausente) p.clase = 0;
    // An adjective form that is also a verb form is read as the verb before
    // an infinitive: the auxiliary of the past and the modals (la casa va
    // caure, les cases solen ser), not va, vana or sol, sola.
    const bool adjetivo = (p.clase & 255) == host::PART_ADJ || (p.clase & 255) == host::PART_SUBSADJ;
    const bool auxiliar = adjetivo && EsInfinitivo(Cortada(i + 1));
    if (!situada || (p.clase & 255) == host::PART_VERB || ausente || auxiliar) {
      std::vector<host::Value> v = verbo_.r();
      v[2] = p.clase;
      verbo_.a(std::move(v));
      late.TrEsVbVal(p.examinada, verbo_);  // on NO the cell keeps what it carried
      p.clase = static_cast<int>(verbo_.r()[2].IntOr(0));
    }
    p.persona = std::string(verbo_.r()[0].TextOr());
    p.infinitivo = std::string(verbo_.r()[4].TextOr());
    return p;
  }

  // The verb analysis of a word: (person code, infinitive), both "" when it
  // is no verb form.
  static std::pair<std::string, std::string> Verbo(const std::string& pal) {
    zungen::ByRef celda;
    celda.a({"", 0, 0, 0, ""});
    if (pal.empty() || !late.TrEsVbVal(pal, celda)) return {};
    return {host::UCase(celda.r()[0].TextOr()), std::string(celda.r()[4].TextOr())};
  }
  static bool EsInfinitivo(const std::string& pal) { return Verbo(pal).first == host::VB_INF; }
  static std::string Infinitivo(const std::string& pal) { return Verbo(pal).second; }

  // A copula whose person is that of the noun, which is then its subject:
  // the third person in the noun's number (la casa és, les cases són, not
  // l'escola i l'institut són).  An infinitive or a gerund has no person.
  bool DelSujeto(std::string_view persona) const {
    const std::size_t digito = persona.find_first_of("0123456789");
    if (digito == std::string_view::npos) return true;
    return persona[digito] == (Plural(flex_) ? '6' : '3');
  }

  static bool EsParticipio(const Palabra& p) {
    return host::UCase(host::Left(p.persona, static_cast<long>(host::VB_PRT.size()))) == host::VB_PRT;
  }

  // A conjunction or adverb on the right is no part of the phrase when the
  // next word opens another: a determiner, an article, an elided l'.
  static bool AbreFrase(long i) {
    const std::string siguiente = Cortada(i + 1);
    if ((late.TrPartVal(siguiente, 0, host::VBMissingArgument).part & 255) == host::PART_DET) return true;
    if (host::LCase(zungen::PalabraEnLista(i + 1)).starts_with("l'")) return true;
    return InList(siguiente, kArticulosDefinidos);
  }

  // `texto` in the letter case of the word as written; with its elided
  // prefix when it has one.  An elided article before a plural is written in
  // full (l'antiga -> les antigues).
  std::string Caso(const std::string& texto, const Palabra& p) const {
    std::string out = texto;
    if (!p.prefijo.empty()) {
      if (p.prefijo == "l" && Plural(flex_))
        out = std::string(flex_ == host::FLX_MPLU || flex_ == host::FLX_MPLUALT ? "els " : "les ") + texto;
      else
        out = p.prefijo + "'" + texto;
    }
    return PonMayuscula(out, VerMayuscula(p.escrita));
  }

  // A word on the right that does not agree.
  std::string Discrepa(const std::string& forma, const Palabra& p) {
    error_ = SI;
    return Caso(forma, p);
  }

  // A word taken on the left: its entry goes in front of the corrected run.
  void Anteponer(const Palabra& p, const std::string& entrada) {
    if (p.forma != p.examinada) error_ = SI;
    zungl.sustfrcorr = entrada + " " + zungl.sustfrcorr;
    zungl.sustfrnumpals += 1;
    mostrada_ = p.escrita + " " + mostrada_;
  }

  // The word after `i` reads only as a noun, and as one in the inflection
  // `flex`.
  static bool AnteNombre(long i, int flex) {
    const std::string siguiente = Cortada(i + 1);
    if (flex <= 0 || siguiente.empty() || !TieneLectura(siguiente, host::PART_SUBS)) return false;
    const auto lecturas = Lecturas(siguiente);
    return std::ranges::all_of(lecturas, [](const Lectura& l) { return (l.part & 255) == host::PART_SUBS; }) &&
           std::ranges::any_of(lecturas, [&](const Lectura& l) { return l.flexio == flex; });
  }

  // One of the word's readings is of the noun's gender, or of none (clau,
  // masculine and feminine).
  bool DelGenero(std::string_view pal) const {
    return std::ranges::any_of(Lecturas(pal), [&](const Lectura& l) { return l.flexio <= 0 || (l.flexio & 1) == (flex_ & 1); });
  }

  // The left scan ended at the word at `i`, which is not taken: the noun
  // follows a preposition, a word that may be a noun, a conjunction (nom
  // d'usuari o contrasenya errònies) or a comma of a list (negatiu, positiu
  // unaris), when that word is one (or when the first word taken is written
  // with an elided de).
  void Anterior(long i) {
    const std::string pal = host::LCase(zungen::PalabraEnLista(i));
    const std::string primera = host::LCase(zungen::PalabraEnLista(i + 1));
    if (TieneLectura(Cortada(i), host::PART_PREP) || pal.starts_with("d'") || primera.starts_with("d'") ||
        PuedeSerNombre(Cortada(i)) || TieneLectura(Cortada(i), host::PART_CONJ) || pal == ",")
      complemento_ = true;
    // A noun after a conjugated verb is its object or predicate, not the
    // subject of a copula after it (els arguments que no són opcions no
    // seran tinguts en compte).
    const std::string cortada = Cortada(i);
    if (EsFormaVerbal(cortada) && !zuncorr::EsParticipio(cortada) && !PuedeSerNombre(cortada)) tras_verbo_ = true;
  }

  int modo_;
  bool complemento_ = false;  // the noun follows a preposition or another noun
  bool tras_verbo_ = false;   // the noun follows a conjugated verb
  bool absoluta_ = false;     // the noun opens an absolute clause
  int flex_;
  zungen::ByRef celda_, verbo_;
  bool error_ = NO;
  std::string mostrada_ = zungl.paltext(0);
};

}  // namespace

bool CoConcord(int modo) {
  zungl.funcorract = host::CORR_CONCORDANCIA;
  if (CoReC1(zungl.paldic(0))) return SI;
  int flex = static_cast<int>(Column(zungl.rmetaflex, "Flexio").IntOr(0));
  const int clase = late.TrPartValSubsAdj(zungl.paldic(0), zungl.paldic(-1), zungl.paldic(1), 0).part;
  if ((clase & 255) != host::PART_SUBS) return SI;
  if (flex == 0) flex = host::FLX_MSIN;
  // A letter standing alone (els n primers) is no noun of
  // a phrase, and a noun right after a form of haver is read as a
  // participle (ha estat revocada).
  if (zungl.paltext(0).size() == 1 || VerboHaver(Cortada(-1))) return SI;
  if (!NombreSeguro()) return SI;

  const bool adelante = CoConcordVerOtraPCC();
  // The phrase around the noun judged in the inflection `f`; the registers
  // of the run to replace start from the noun alone.
  const auto analizar = [&](int f) {
    zungl.sustfrfin = 0;
    zungl.sustfrnumpals = 1;
    zungl.sustfrcorr = zungl.paltext(0);  // the noun itself never changes
    Concordancia c(modo, f);
    // A noun written with an elided de (d'aigua) starts its own phrase.
    const std::string elidida = host::LCase(host::Left(zungl.paltext(0), 2));
    if (elidida != "d'")
      c.Izquierda(elidida == "l'");
    else
      c.Complemento();
    if (InList(Cortada(-1), kUnUna) && InList(host::LCase(zungl.paltext(0)), kVegadas)) c.Absoluta();
    c.Derecha(adelante);
    return c;
  };
  Concordancia c = analizar(flex);
  if (!c.error()) return SI;
  // A noun whose form stands for several inflections (la variable and el
  // variable, les parts, la clau): the row the look-up stood on gives only
  // the first of them, and the phrase agrees when it agrees with any.
  std::vector<int> otras;
  for (const Lectura& l : Lecturas(zungl.paldic(0))) {
    const int part = l.part & 255;
    if ((part == host::PART_SUBS || part == host::PART_SUBSADJ) && l.flexio > 0 && l.flexio != flex &&
        std::ranges::find(otras, l.flexio) == otras.end())
      otras.push_back(l.flexio);
  }
  if (!otras.empty()) {
    // When none agrees, the correction is the one that changes fewest words,
    // and of those the one that keeps the determiner (la variable bonic: la
    // variable bonica, not el variable bonic).
    int mejor = flex;
    auto cambios = Cambios(c.mostrada(), zungl.sustfrcorr);
    for (const int f : otras) {
      const Concordancia otra = analizar(f);
      if (!otra.error()) return SI;
      if (const auto n = Cambios(otra.mostrada(), zungl.sustfrcorr); n < cambios) {
        cambios = n;
        mejor = f;
      }
    }
    c = analizar(mejor);
  }
  // The run the correction replaces, ending sustfrfin words from the noun.
  MarkFinding("CoConcord", host::CORR_CONCORDANCIA, zungl.sustfrfin - zungl.sustfrnumpals + 1, zungl.sustfrnumpals);
  AvisoGeneral(c.mostrada(), kMensajeConcordanca, zungl.sustfrcorr);
  return NO;
}

namespace {

// Whether the lemma of the first form row of `pal` has ComprCon.
bool LeeMiraMas(const std::string& pal) {
  zungen::KeptRSet kept_forma("CoConcordVerOtraPCC forma", zungl.bd_metaflex_Veu);
  zungen::RSet& forma = *kept_forma;
  forma.Seek({pal});
  if (!zungen::Found(forma)) return false;
  zungen::KeptRSet kept_lema("CoConcordVerOtraPCC lema", zungl.bd_metabas_IdMeta);
  zungen::RSet& lema = *kept_lema;
  lema.Seek({forma("IdMeta")});
  return zungen::Found(lema) && IsTrue(lema("ComprCon"));
}

// LeeMiraMas's answer, kept by the word in zungl.caches while both tables
// are only read: it is asked of the three words after each word.
bool MiraMas(const std::string& pal) {
  host::Caches& caches = zungl.caches;
  if (!caches.seekable.contains(zungl.bd_metaflex_Veu) || !caches.seekable.contains(zungl.bd_metabas_IdMeta))
    return LeeMiraMas(pal);
  auto& store = caches.further_agreement;
  if (const auto it = store.find(pal); it != store.end()) return it->second;
  return host::Keep(store, pal, LeeMiraMas(pal));
}

}  // namespace

bool AgreesOnItsOwn(const std::string& pal) { return MiraMas(pal); }

bool CoConcordVerOtraPCC() {
  bool respuesta = NO;
  for (long i = 1; i <= 3; ++i)  // every one of the three is looked at
    if (MiraMas(zungen::Palabra(i))) respuesta = SI;
  return respuesta;
}

bool CoReC1(std::string_view pal) {
  // Asked of every noun, and most are not listed: the rules table's keys,
  // read once, answer without a search.
  // The nouns of both genders in the Valencian and the Balearic norms only
  // (el calor, la costum) are so in those varieties.
  const bool regional = zungl.modalitat == "v" || zungl.modalitat == "b";
  const auto listada = [regional](std::string_view forma) {
    return zungen::VerReglaPalId(forma, "c1") || (regional && zungen::VerReglaPalId(forma, "c1r"));
  };
  if (listada(pal)) return true;
  // The table holds the singular: a plural is its noun's (les senyals, les
  // metges; els terres, the floors, of terra).
  if (!pal.ends_with('s')) return false;
  if (listada(pal.substr(0, pal.size() - 1))) return true;
  return pal.ends_with("es") && listada(std::string(pal.substr(0, pal.size() - 2)) + "a");
}

}  // namespace zuncorr
