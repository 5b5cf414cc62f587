#include "zuntrad/noun_gender.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/caches.h"
#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/word_keys.h"
#include "zungen/cursor.h"
#include "zungen/kept_rset.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::zungl;
using zungen::RSet;

enum class Gender { kNone, kMasculine, kFeminine };

Gender GenderOf(std::int64_t flexio) {
  switch (flexio) {
    case host::FLX_MSIN:
    case host::FLX_MPLU:
    case host::FLX_MPLUALT:
      return Gender::kMasculine;
    case host::FLX_FSIN:
    case host::FLX_FPLU:
    case host::FLX_FPLUALT:
      return Gender::kFeminine;
    default:
      return Gender::kNone;
  }
}

// The Part of the first lemma of the source entry `id_ori`, none where the
// entry has no lemma.
std::optional<std::int64_t> SeekEntryPart(const host::Value& id_ori) {
  const zungen::KeptRSet kept("EntryPart", zungl.bd_metabas_IdOri);
  RSet& lemmas = *kept;
  lemmas.Seek({id_ori});
  if (lemmas.noesta) return std::nullopt;
  return lemmas("Part").IntOr();
}

// The same, kept in zungl.caches while the lemma table is only read: the
// entries of the same forms are asked again and again.
std::optional<std::int64_t> EntryPart(const host::Value& id_ori) {
  host::Caches& caches = zungl.caches;
  if (!id_ori.IsInt() || !caches.seekable.contains(zungl.bd_metabas_IdOri)) return SeekEntryPart(id_ori);
  auto& store = caches.entry_parts;
  if (const auto it = store.find(id_ori.Int()); it != store.end()) return it->second;
  if (store.size() >= host::Caches::kMaxWords) store.clear();
  return store[id_ori.Int()] = SeekEntryPart(id_ori);
}

// The target lemma of the source entry `id_ori` is a noun's.
bool TargetIsNoun(const host::Value& id_ori) {
  const std::optional<std::int64_t> part = EntryPart(id_ori);
  return part && (*part & 255) == host::PART_SUBS;
}

// The source form `form` has rows of both genders in the first entry that
// has it (tres, mis, cada; Catalan tres, cada): a determiner that tells no
// gender.
bool OfBothGenders(const std::string& form) {
  const zungen::KeptRSet kept("OfBothGenders", zungl.bd_oriflex_VeuOri);
  RSet& rows = *kept;
  rows.Seek({form});
  if (rows.noesta) return false;
  const host::Value id_ori = rows("IdOri");
  bool masculine = false, feminine = false;
  for (; !rows.eof && host::Trim(rows("VeuOri").TextOr()) == form; rows.MoveNext()) {
    if (rows("IdOri") != id_ori) continue;
    const Gender g = GenderOf(rows("Flexio").IntOr());
    masculine = masculine || g == Gender::kMasculine;
    feminine = feminine || g == Gender::kFeminine;
  }
  return masculine && feminine;
}

bool PluralOf(std::int64_t flexio) {
  return flexio == host::FLX_MPLU || flexio == host::FLX_FPLU || flexio == host::FLX_MPLUALT ||
         flexio == host::FLX_FPLUALT;
}

// The gender of the source word just before the cursor when it is a
// determiner, an article or a contraction of one (del, dels); kNone for
// any other word, for a determiner of both genders (tres partes: tres
// parts), and for a word the translation put in.  `plural` gets its number.
Gender DeterminersGender(bool& plural) {
  const std::string source = host::LCase(zungen::PalabraOri(-1));
  if (source.empty()) return Gender::kNone;
  const PartFlexio before = TrPart(source, 0);
  const int part = before.part & 255;
  if (part != host::PART_DET && part != host::PART_ART && part != host::PART_CONTR) return Gender::kNone;
  plural = PluralOf(before.flexio);
  return OfBothGenders(source) ? Gender::kNone : GenderOf(before.flexio);
}

Gender DeterminersGender() {
  bool plural = false;
  return DeterminersGender(plural);
}

// The target lemma of the source entry `id_ori` is a verb's.
bool TargetIsVerb(const host::Value& id_ori) {
  const std::optional<std::int64_t> part = EntryPart(id_ori);
  return part && (*part & host::PART_VERB) == host::PART_VERB;
}

// The source word just before the cursor, on its line, is a determiner, an
// article or a contraction of one other than al, and not of the feminine
// (la, una before an infinitive are rather a weak pronoun of the clause).
bool DeterminerOfANoun() {
  if (host::LineEndAfter(-1)) return false;
  const std::string source = host::LCase(zungen::PalabraOri(-1));
  if (source.empty() || source == "al") return false;
  const PartFlexio before = TrPart(source, 0);
  const int part = before.part & 255;
  if (part != host::PART_DET && part != host::PART_ART && part != host::PART_CONTR) return false;
  return GenderOf(before.flexio) != Gender::kFeminine;
}

// The target lemma of the source entry `id_ori` is a noun's or an
// adjective's, or one of a word that is both (coix, ple: the lame one, the
// full one).
bool TargetIsNominal(const host::Value& id_ori) {
  RSet lemmas(zungl.bd_metabas_IdOri);
  lemmas.Seek({id_ori});
  if (lemmas.noesta) return false;
  const auto part = lemmas("Part").IntOr() & 255;
  return part == host::PART_SUBS || part == host::PART_ADJ || part == host::PART_SUBSADJ;
}

// The class of the target lemma of the source entry `id_ori`, in its low
// 8 bits; 0 where the entry has none.
int TargetPart(const host::Value& id_ori) {
  RSet lemmas(zungl.bd_metabas_IdOri);
  lemmas.Seek({id_ori});
  return lemmas.noesta ? 0 : static_cast<int>(lemmas("Part").IntOr() & 255);
}

// The target lemma of the source entry `id_ori` is a noun's, or one of a
// word that is a noun and an adjective (got, from vaso).
bool TargetMayBeNoun(const host::Value& id_ori) {
  const int part = TargetPart(id_ori);
  return part == host::PART_SUBS || part == host::PART_SUBSADJ;
}

// The target lemma of the source entry `id_ori` is an adjective's.
bool TargetIsAdjective(const host::Value& id_ori) {
  const int part = TargetPart(id_ori);
  return part == host::PART_ADJ || part == host::PART_SUBSADJ;
}

// The Spanish adverbs of degree that may stand between a verb and the
// adjective of its object (sírvela muy caliente).
constexpr std::string_view kDegreeAdverbs[] = {"bastante", "bien", "demasiado", "muy", "tan"};
// The Spanish weak pronouns of a feminine object.
constexpr std::string_view kFeminineObjects[] = {"la", "las"};
static_assert(std::ranges::is_sorted(kDegreeAdverbs) && std::ranges::is_sorted(kFeminineObjects));

// The place of the Spanish word before the verb `verb` at `k`, at most three
// places back: the words the translation wrote for the verb's one (la vaig
// trobar, es va servir) are stepped over.
long BeforeTheVerb(long k, const std::string& verb) {
  long before = k - 1;
  while (before > k - 4 && !host::LineEndAfter(before) &&
         (zungen::PalabraOri(before).empty() || host::LCase(zungen::PalabraOri(before)) == verb))
    --before;
  return before;
}

// The Spanish word `k` places from the cursor is a verb form with la or las
// attached (sírvela, tómalas) or just before it (la encontré).
bool VerbOfAFeminineObject(long k) {
  const std::string verb = host::LCase(zungen::PalabraOri(k));
  if (verb.empty()) return false;
  zungen::ByRef attached;
  if ((verb.ends_with("la") || verb.ends_with("las")) && TrEsVbPron(verb, attached.a({""})))
    return std::ranges::any_of(kFeminineObjects, [&](std::string_view p) { return verb.ends_with(p); });
  zungen::ByRef reading;
  if (!TrEsVb(verb, reading.a({"", 0, 0, 0, ""}))) return false;
  const long before = BeforeTheVerb(k, verb);
  return !host::LineEndAfter(before) && host::InListLowered(zungen::PalabraOri(before), kFeminineObjects);
}

// The Spanish word `k` places from the cursor is a verb form after se and
// a feminine noun with its article or determiner, the subject of the
// passive that the adjective describes (la sopa se sirve caliente: la sopa
// es serveix calenta).
bool PassiveOfAFeminineSubject(long k) {
  const std::string verb = host::LCase(zungen::PalabraOri(k));
  if (verb.empty()) return false;
  zungen::ByRef reading;
  if (!TrEsVb(verb, reading.a({"", 0, 0, 0, ""}))) return false;
  const long before = BeforeTheVerb(k, verb);
  if (host::LineEndAfter(before) || !host::EqualIgnoringCase(zungen::PalabraOri(before), "se")) return false;
  const long noun = before - 1, determiner = before - 2;
  if (host::LineEndAfter(noun) || host::LineEndAfter(determiner)) return false;
  const PartFlexio subject = TrPart(host::LCase(zungen::PalabraOri(noun)), 0);
  if ((subject.part & 255) != host::PART_SUBS || GenderOf(subject.flexio) != Gender::kFeminine) return false;
  const int article = TrPart(host::LCase(zungen::PalabraOri(determiner)), 0).part & 255;
  return article == host::PART_ART || article == host::PART_DET;
}

// Places `forms`, on a noun's row of the determiner's gender but not of its
// number, on the noun's row of the same form of that gender and number: a
// form that is a singular noun and the plural of another, of one gender
// (Catalan pols, the pulse, and the plural of pol: el pols: el pulso, not
// el polos), is the one the determiner's number tells.  Otherwise `forms`
// stays on the row it was on.
void NounOfTheDeterminersNumber(RSet& forms, std::string_view pal, bool plural) {
  const Gender gender = GenderOf(forms("Flexio").IntOr());
  RSet rows(forms.bdatos);
  rows.Seek({std::string(pal)});
  long wanted = -1, k = 0;
  for (; !rows.noesta && !rows.eof && host::Trim(rows("VeuOri").TextOr()) == pal; rows.MoveNext(), ++k) {
    const std::int64_t f = rows("Flexio").IntOr();
    if (GenderOf(f) == gender && PluralOf(f) == plural && TargetIsNoun(rows("IdOri"))) {
      wanted = k;
      break;
    }
  }
  if (wanted < 0) return;
  forms.Seek({std::string(pal)});
  for (long i = 0; i < wanted; ++i) forms.MoveNext();
}

// The feminine of the masculine adjective whose row of the form table
// `forms` stands on; nullopt when the row is of no such adjective.
std::optional<std::string> FeminineOfRow(const RSet& forms) {
  const std::int64_t flexio = forms("Flexio").IntOr();
  if (GenderOf(flexio) != Gender::kMasculine) return std::nullopt;
  const host::Value lemma = forms("IdMeta");
  RSet lemmas(zungl.bd_metabas_IdMeta);
  lemmas.Seek({lemma});
  const auto part = lemmas.noesta ? 0 : lemmas("Part").IntOr() & 255;
  if (part != host::PART_ADJ && part != host::PART_SUBSADJ) return std::nullopt;
  RSet feminine(zungl.bd_metaflex_IdMetaFlex);
  feminine.Seek({lemma, flexio + 1});  // the feminine code is one above
  if (feminine.noesta || !(feminine("IdMeta") == lemma)) return std::nullopt;
  return host::Trim(feminine("Veu").TextOr());
}

}  // namespace

bool AfterAFeminineObject() {
  if (host::LineEndAfter(-1)) return false;
  long verb = -1;
  if (host::InListLowered(zungen::PalabraOri(-1), kDegreeAdverbs) && !host::LineEndAfter(-2)) verb = -2;
  return VerbOfAFeminineObject(verb) || PassiveOfAFeminineSubject(verb);
}

std::string FeminineAdjective(std::string_view adjective) {
  const std::string form(adjective);
  RSet forms(zungl.bd_metaflex_Veu);
  forms.Seek({form});
  // The row after the form's rows, another form's, is not read.
  for (; !forms.noesta && !forms.eof && host::Trim(forms("Veu").TextOr()) == form; forms.MoveNext()) {
    if (std::optional<std::string> found = FeminineOfRow(forms)) return std::move(*found);
    if (zuncorr::OtraFormaTras(forms, form)) break;
  }
  return "";
}

void AdjectiveOfAFeminineObject(RSet& forms, std::string_view pal) {
  if (forms.noesta || GenderOf(forms("Flexio").IntOr()) != Gender::kMasculine) return;
  if (!AfterAFeminineObject()) return;
  const host::Value id_ori = forms("IdOri");
  if (!TargetIsAdjective(id_ori)) return;
  const std::int64_t feminine = forms("Flexio").IntOr() + 1;  // the feminine code is one above
  // The row after the form's rows, another form's, is not read.
  while (!zuncorr::OtraFormaTras(forms, pal)) {
    forms.MoveNext();
    if (forms.eof || host::Trim(forms("VeuOri").TextOr()) != pal) break;
    if (forms("IdOri") == id_ori && forms("Flexio").IntOr() == feminine) {
      forms.noesta = false;  // on the feminine row of the same form
      return;
    }
  }
  forms.Seek({pal});  // a form of one gender: back on the first row
}

bool ArticleOfTheOtherGender(std::string_view pal) {
  if (!host::InListLowered(zungen::PalabraOri(-1), kSpanishArticlesAlsoPronouns)) return false;
  const Gender article = DeterminersGender();
  if (article == Gender::kNone) return false;
  bool nominal = false;
  RSet forms(zungl.bd_oriflex_VeuOri);
  forms.Seek({pal});
  for (; !forms.noesta && !forms.eof && host::Trim(forms("VeuOri").TextOr()) == pal; forms.MoveNext()) {
    if (!TargetIsNominal(forms("IdOri"))) continue;
    const Gender g = GenderOf(forms("Flexio").IntOr());
    if (g == article || g == Gender::kNone) return false;
    nominal = true;
  }
  return nominal;
}

bool AdjectiveOfAnotherInflection(std::string_view noun, std::string_view pal) {
  // The alternative masculine and feminine plurals are the plurals.
  const auto inflection = [](std::int64_t flexio) {
    return flexio == host::FLX_MPLUALT ? host::FLX_MPLU : flexio == host::FLX_FPLUALT ? host::FLX_FPLU : flexio;
  };
  std::vector<std::int64_t> of_the_noun;
  RSet forms(zungl.bd_oriflex_VeuOri);
  forms.Seek({noun});
  for (; !forms.noesta && !forms.eof && host::Trim(forms("VeuOri").TextOr()) == noun; forms.MoveNext())
    if (TargetMayBeNoun(forms("IdOri"))) of_the_noun.push_back(inflection(forms("Flexio").IntOr()));
  if (of_the_noun.empty()) return false;
  bool adjective = false;
  forms.Seek({pal});
  for (; !forms.noesta && !forms.eof && host::Trim(forms("VeuOri").TextOr()) == pal; forms.MoveNext()) {
    if (!TargetIsAdjective(forms("IdOri"))) continue;
    const std::int64_t flexio = inflection(forms("Flexio").IntOr());
    if (flexio == host::FLX_NO || std::ranges::find(of_the_noun, flexio) != of_the_noun.end()) return false;
    adjective = true;
  }
  return adjective;
}

std::string NounOfTheSourceArticle(std::string_view pal, std::string_view noun) {
  const Gender article = DeterminersGender();
  if (article == Gender::kNone) return std::string(noun);
  std::string own;
  bool of_the_other = false;
  RSet forms(zungl.bd_oriflex_VeuOri);
  forms.Seek({std::string(pal)});
  for (; !forms.noesta && !forms.eof && host::Trim(forms("VeuOri").TextOr()) == pal; forms.MoveNext()) {
    const Gender g = GenderOf(forms("Flexio").IntOr());
    if (g == Gender::kNone || !TargetIsNoun(forms("IdOri"))) continue;
    RSet lemmas(zungl.bd_metabas_IdOri);
    lemmas.Seek({forms("IdOri")});
    if (lemmas.noesta) continue;
    RSet words(zungl.bd_metaflex_IdMetaFlex);
    words.Seek({lemmas("IdMeta"), forms("Flexio").IntOr()});
    if (words.noesta) continue;
    const std::string target = host::Trim(words("Veu").TextOr());
    if (g == article && own.empty())
      own = target;
    else if (g != article && host::EqualIgnoringCase(target, noun))
      of_the_other = true;
  }
  return of_the_other && !own.empty() ? own : std::string(noun);
}

void NounOfTheDeterminer(RSet& forms, std::string_view pal) {
  if (forms.noesta || !TargetIsVerb(forms("IdOri")) || !DeterminerOfANoun()) return;
  for (forms.MoveNext(); !forms.eof && host::Trim(forms("VeuOri").TextOr()) == pal; forms.MoveNext())
    if (TargetIsNoun(forms("IdOri"))) {
      forms.noesta = false;  // on a row of the form sought
      return;
    }
  forms.Seek({pal});  // no noun's row: back on the first row
}

void NounOfTheDeterminersGender(RSet& forms, std::string_view pal) {
  if (forms.noesta) return;
  const std::int64_t flexio = forms("Flexio").IntOr();
  const Gender found = GenderOf(flexio);
  if (found == Gender::kNone || !TargetIsNoun(forms("IdOri"))) return;
  bool plural = false;
  const Gender wanted = DeterminersGender(plural);
  if (wanted == Gender::kNone) return;
  if (wanted == found) {
    if (PluralOf(flexio) != plural) NounOfTheDeterminersNumber(forms, pal, plural);
    return;
  }
  for (forms.MoveNext(); !forms.eof && host::Trim(forms("VeuOri").TextOr()) == pal; forms.MoveNext())
    if (GenderOf(forms("Flexio").IntOr()) == wanted && TargetIsNoun(forms("IdOri"))) {
      forms.noesta = false;  // on a row of the form sought
      return;
    }
  forms.Seek({pal});  // no noun of that gender: back on the first row
}

}  // namespace zuntrad
