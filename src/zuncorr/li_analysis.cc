/*
 * Decides whether li beside a verb can be read as the direct object el, and builds the phrase with
 * that reading. CoReLiAna first has CoReLiAnaSecPost walk the lower-cased words that Slots lays
 * out after the span, a small state machine that ends at a head word or at the first word that
 * does not fit. The result then settles whether the reading stays in zungl.sustfrcorr or is put to
 * the user beside the text as written.
 */
#include "zuncorr/li_analysis.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::zungl;

constexpr std::string_view kArticles[] = {"el", "els", "l'", "la", "les"};
static_assert(std::ranges::is_sorted(kArticles));
constexpr std::string_view kContractionsWithA[] = {"al", "als"};
static_assert(std::ranges::is_sorted(kContractionsWithA));

constexpr std::string_view kIndirect = "complemento indirecto";
constexpr std::string_view kDirect = "complemento directo";

// The words from the governing verb on, lower-cased, an elided l' in a slot
// of its own: ajuda l'home -> "ajuda", "l'", "home".
std::array<std::string, 7> Slots(long npal) {
  std::array<std::string, 7> slots;
  std::size_t k = 0;
  // Slot 0 is the last word of the span: for li ajuda l'home, npal is 2, so reading starts at
  // offset 1 with ajuda.
  for (long offset = npal - 1; k < slots.size(); ++offset) {
    const std::string word = host::LCase(zungen::PalabraEnLista(offset));
    // The split needs two free slots, so an l' word that reaches the last slot stays whole.
    if (k > 0 && k + 1 < slots.size() && word.starts_with("l'")) {
      slots[k++] = "l'";
      slots[k++] = word.substr(2);
    } else {
      slots[k++] = word;
    }
  }
  return slots;
}

enum class After { kStart, kAdverb, kA, kAl, kArticle, kAdjective };

}  // namespace

LiContext CoReLiAnaSecPost(long npal) {
  const std::array<std::string, 7> slots = Slots(npal);
  LiContext found;
  After state = After::kStart;
  // The longest path, adverb, a, article, adjective and head word, takes exactly five slots; the
  // slots on either side give each word its neighbours.
  for (std::size_t k = 1; k <= 5; ++k) {
    const std::string& w = slots[k];
    const int part = late.TrPartValSubsAdj(w, slots[k - 1], slots[k + 1], 0).part;
    const bool article = host::InList(w, kArticles) || (part & 255) == host::PART_DET;
    const bool with_al = host::InList(w, kContractionsWithA);
    switch (state) {
      case After::kStart:
      case After::kAdverb:
        if (w == "a") {
          found.with_a = true;
          state = After::kA;
        } else if (article) {
          state = After::kArticle;
        } else if (with_al) {
          found.with_a = true;
          state = After::kAl;
        } else if (state == After::kStart && part == host::PART_ADV) {
          // Only one adverb is skipped: a second one finds the state already at kAdverb and ends
          // the scan.
          state = After::kAdverb;
        } else {
          return found;
        }
        break;
      case After::kA:
        // After a bare a, anything but an article ends the scan with with_a set and phrase still
        // false, so CoReLiAna goes on to ask.
        if (!article) return found;
        state = After::kArticle;
        break;
      case After::kAl:
      case After::kArticle: {
        // The verb lookup runs only for a word with no part of speech of its own.
        const bool participle =
            part == 0 && late.TrVerTipoVbVal(w, 0, host::VB_PRT, "", "", host::SI, 0, 0,
                                             host::TIPOVB_NORMAL) == host::SI;
        if (part == host::PART_ADJ || participle) {
          state = After::kAdjective;
          break;
        }
        found.personal = part == host::PART_SUBSPERS;
        found.phrase = true;
        return found;
      }
      case After::kAdjective:
        // Whatever follows the adjective is taken as the head, even a second adjective, which
        // leaves personal false.
        found.personal = part == host::PART_SUBSPERS;
        found.phrase = true;
        return found;
    }
  }
  return found;
}

void CoReLiAna(long n) {
  const LiContext context = CoReLiAnaSecPost(n);
  zungl.sustfrnumpals = static_cast<int>(n);
  const int tl = zungl.infcomplact.tipoletra;
  if (n == 1) {
    const std::string& verb = zungl.paldic(0);
    zungl.sustfrcorr = PonMayuscula(verb + PonPronCorr("el", "p", verb), tl);
  } else {
    const std::string pronoun = PonMayuscula(PonPronCorr("el", "a", zungl.paldic(1)), tl);
    // An elided pronoun joins the verb directly (l'ajuda), a full one takes a space (el vol).
    zungl.sustfrcorr = pronoun + (pronoun.ends_with('\'') ? "" : " ") + zungl.paldic(1);
    if (n == 3) zungl.sustfrcorr += " " + zungl.paltext(2);
  }
  // A personal noun right after, with no a before it, is the direct object.
  if (context.phrase && !context.with_a && context.personal) return;

  std::string written;
  for (long k = 0; k < n; ++k) written += zungl.paltext(k) + " ";
  written = host::Trim(written);
  CoAltDobleteSemantico(written, kIndirect);
  // The reading must be offered before the next statement overwrites sustfrcorr with the answer.
  CoAltDobleteSemantico(zungl.sustfrcorr, kDirect);
  zungl.sustfrcorr = late.TrPidePal(written, written);
}

}  // namespace zuncorr
