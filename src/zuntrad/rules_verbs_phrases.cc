// The set phrases opened by a Spanish verb that Catalan says with a phrase of
// its own: rendir cuentas (retre comptes), correr a cargo (anar a càrrec),
// salir and sacar a relucir (sortir a col·lació, retreure), sacar fotos
// (fer fotos), traer consigo
// (comportar), ayudar a que (ajudar a fer que), saltar las lágrimas (venir
// les llàgrimes als ulls), tener mucho cuidado (anar amb molt de compte) and
// hacer las veces, hincapié, sus veces (fer, recalcar, actuar en
// representació seua).
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "zuntrad/rules_verbs_phrases.h"
#include "zuntrad/target_choice.h"
#include "zuntrad/verb_idiom_frame.h"

namespace zuntrad {
namespace {

using host::NO;
using host::zungl;

// The words after the verb (dictionary forms, compared exactly; `second` ""
// for a phrase of two words) and the Catalan words written after the verb
// form: `first_words` in the letter case of the first Spanish word after the
// verb, `second_words` in that of the second.
struct SetPhrase {
  std::string_view next, second;
  std::string_view first_words, second_words;
};

constexpr SetPhrase kRendirCuentas = {"cuentas", "", "comptes", ""};
constexpr SetPhrase kCorrerACargo = {"a", "cargo", "a", "càrrec"};
constexpr SetPhrase kSalirARelucir = {"a", "relucir", "a col·lació", ""};
constexpr SetPhrase kSacarARelucir = {"a", "relucir", "", ""};  // the verb alone says it
// sacar of a photograph taken is fer (sacar una foto: fer una foto; saca
// fotos: fa fotos).
constexpr SetPhrase kSacarFotos[] = {
    {"una", "foto", "una", "foto"},
    {"una", "fotografía", "una", "fotografia"},
    {"fotos", "", "fotos", ""},
    {"fotografías", "", "fotografies", ""},
};
constexpr SetPhrase kTraerConsigo = {"consigo", "", "", ""};
constexpr SetPhrase kAyudarAQue = {"a", "que", "a fer que", ""};
constexpr SetPhrase kSaltarLasLagrimas = {"las", "lágrimas", "les llàgrimes als ulls", ""};
// tener cuidado is anar amb compte (a set phrase of the dictionary); with
// how much care between, the amount goes before compte (ten mucho cuidado:
// vés amb molt de compte; deben tener más cuidado: han d'anar amb més compte).
constexpr SetPhrase kTenerCuidado[] = {
    {"más", "cuidado", "amb més", "compte"},
    {"mucho", "cuidado", "amb molt de", "compte"},
    {"muchísimo", "cuidado", "amb moltíssim", "compte"},
    {"poco", "cuidado", "amb poc", "compte"},
    {"tanto", "cuidado", "amb tant de", "compte"},
};

bool Matches(std::string_view next, std::string_view second) {
  return zungl.paldic(1) == next && (second.empty() || zungl.paldic(2) == second);
}

// The phrase, when the window holds it, replaced by the form of `infinitive`
// in the verb's letter case and the phrase's Catalan words.
bool ReplaceSetPhrase(std::string_view persona, std::string_view infinitive, const SetPhrase& phrase) {
  StartVerbIdiom();
  if (!Matches(phrase.next, phrase.second)) return NO;
  const int last = phrase.second.empty() ? 1 : 2;
  VerbIdiom idiom{.infinitive = infinitive, .last = last, .words = last + 1, .parts = {IdiomPart::Verb()}};
  if (!phrase.first_words.empty()) idiom.parts.push_back(IdiomPart::Words(phrase.first_words, 1));
  if (!phrase.second_words.empty()) idiom.parts.push_back(IdiomPart::Words(phrase.second_words, 2));
  return ReplaceVerbIdiom(persona, idiom);
}

bool Central() { return zungl.modalitat == "c"; }

// hacer + the words after it, replaced by one Catalan verb and its words,
// the whole in the letter case of hacer as written.
struct HacerPhrase {
  std::string_view next, second;
  std::string_view verb, words;
};
constexpr HacerPhrase kHacerPhrases[] = {
    {"las", "veces", "fer", ""},                         // hace las veces de director: fa de director
    {"hincapié", "", "recalcar", ""},                    // hace hincapié en: recalca en
    {"incapié", "", "recalcar", ""},                     // the same, misspelt without its h
    {"sus", "veces", "actuar", "en representació seua"},
};

}  // namespace

bool TrReRendir(std::string_view persona, std::string_view) {
  return ReplaceSetPhrase(persona, "retre", kRendirCuentas);
}

bool TrReCorrer(std::string_view persona, std::string_view) {
  return ReplaceSetPhrase(persona, "anar", kCorrerACargo);
}

bool TrReSalir(std::string_view persona, std::string_view) {
  return ReplaceSetPhrase(persona, ValencianOwnWords() ? "eixir" : "sortir", kSalirARelucir);
}

bool TrReSacar(std::string_view persona, std::string_view) {
  for (const SetPhrase& photo : kSacarFotos)
    if (ReplaceSetPhrase(persona, "fer", photo) == host::SI) return host::SI;
  return ReplaceSetPhrase(persona, Central() ? "retreure" : "traure", kSacarARelucir);
}

bool TrReTraer(std::string_view persona, std::string_view) {
  return ReplaceSetPhrase(persona, "comportar", kTraerConsigo);
}

bool TrReAyudar(std::string_view persona, std::string_view) {
  return ReplaceSetPhrase(persona, "ajudar", kAyudarAQue);
}

bool TrReSaltar(std::string_view persona, std::string_view) {
  // The option of tener asks for the second rendering of tenir and venir.
  return ReplaceSetPhrase(persona, zungl.opttener ? "vindre" : "venir", kSaltarLasLagrimas);
}

bool TrReTenerCuidado(std::string_view persona, std::string_view) {
  StartVerbIdiom();
  if (zungl.paldic(2) != "cuidado") return NO;  // the cheapest test first
  for (const SetPhrase& care : kTenerCuidado)
    if (ReplaceSetPhrase(persona, "anar", care) == host::SI) return host::SI;
  return NO;
}

bool TrReHacer(std::string_view persona, std::string_view) {
  StartVerbIdiom();
  for (const HacerPhrase& phrase : kHacerPhrases) {
    if (!Matches(phrase.next, phrase.second)) continue;
    // The first phrase the window holds decides, whether or not its verb
    // has the form.
    const int last = phrase.second.empty() ? 1 : 2;
    VerbIdiom idiom{
        .infinitive = phrase.verb, .last = last, .words = last + 1, .parts = {IdiomPart::Verb()}, .whole_case = 0};
    if (!phrase.words.empty()) idiom.parts.push_back(IdiomPart::Words(phrase.words, kCaseAsIs));
    return ReplaceVerbIdiom(persona, idiom);
  }
  return NO;
}

}  // namespace zuntrad
