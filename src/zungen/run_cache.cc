#include "zungen/run_cache.h"

#include <string>
#include <utility>

#include "host/errors.h"
#include "host/wordlist.h"
#include "host/zungl.h"

namespace zungen {

void DicValAnadir(std::string_view, const RSet& rbas, const RSet& rval) {
  if (rbas.eof || rval.eof) return;
  const host::WordList& words = host::lspals;
  if (words.ipa < 0 || static_cast<std::size_t>(words.ipa) >= words.colTx.size())
    throw host::IndexError("list index out of range");
  host::Zungl& z = host::zungl;
  const std::string& key = words.colTx[static_cast<std::size_t>(words.ipa)].paldic;
  // A form translated before under another lemma is noted (ChosenUnderOneLemma).
  const auto it = z.colval.find(key);
  if (it != z.colval.end() && (*it->second.second)("IdMeta") != rval("IdMeta")) z.colval_mixed.insert(key);
  // A word met again mostly stands where it stood the last time: what is
  // kept for it already answers as copies of the two would.
  if (it != z.colval.end() && it->second.first->StandsAsOn(rbas) && it->second.second->StandsAsOn(rval)) return;
  // Both clones first: a failing one leaves the earlier entry in place.
  auto lemma = std::make_shared<RSet>(rbas.Clone());
  auto form = std::make_shared<RSet>(rval.Clone());
  z.colval.insert_or_assign(key, std::pair(std::move(lemma), std::move(form)));
}

void DicValOlvidar(std::string_view pal) {
  host::Zungl& z = host::zungl;
  if (z.colval.empty()) return;  // the checker's runs keep none
  if (const auto it = z.colval.find(pal); it != z.colval.end()) z.colval.erase(it);
}

bool ChosenUnderOneLemma(std::string_view pal) {
  // Mostly none is noted: the word is then not hashed.
  const auto& mixed = host::zungl.colval_mixed;
  return mixed.empty() || !mixed.contains(pal);
}

namespace {

using Kept = std::pair<std::shared_ptr<RSet>, std::shared_ptr<RSet>>;

const host::Value kNone;

// The entry kept under `pal` whose form row's `Veu` is `pal` exactly; null
// when there is none.
const Kept* KeptFor(std::string_view pal) {
  const auto& colval = host::zungl.colval;
  if (colval.empty()) return nullptr;  // the checker's runs keep none
  const auto it = colval.find(pal);
  if (it == colval.end()) return nullptr;
  const host::Value* veu = it->second.second->f.Find("Veu");
  return veu != nullptr && veu->IsText() && veu->Text() == pal ? &it->second : nullptr;
}

}  // namespace

DicValResult DicValBuscar(std::string_view pal, std::shared_ptr<RSet> rbas, std::shared_ptr<RSet> rval) {
  host::Zungl& z = host::zungl;
  const Kept* kept = KeptFor(pal);
  if (kept == nullptr) return {false, std::move(rbas), std::move(rval)};
  // A record set given that already stands as the copy of the kept one
  // would (the word looked up again where it stood) is that copy; not the
  // lemma one that is re-positioned below, which the caller may share.
  const host::Value id = (*kept->second)("IdMeta");
  const bool other_lemma = (*kept->first)("IdMeta") != id;
  const auto copy = [](std::shared_ptr<RSet>& given, const RSet& kept_rs, bool reuse) {
    return reuse && given != nullptr && given->StandsAsOn(kept_rs) ? std::move(given)
                                                                   : std::make_shared<RSet>(kept_rs.Clone());
  };
  DicValResult hit{true, copy(rbas, *kept->first, !other_lemma), copy(rval, *kept->second, true)};
  if (other_lemma) {
    hit.rbas->Open(z.bd_metabas_IdMeta);
    hit.rbas->Seek({id});
  }
  return hit;
}

ChosenRows DicValRows(std::string_view pal) {
  const Kept* kept = KeptFor(pal);
  if (kept == nullptr) return {};
  ChosenRows hit{true, kept->first, kept->second};
  // The two rows' IdMeta read in place, without copies (a lacking column
  // reads as none).
  const host::Value* form_id = kept->second->f.Find("IdMeta");
  const host::Value* lemma_id = kept->first->f.Find("IdMeta");
  const host::Value& id = form_id != nullptr ? *form_id : kNone;
  if ((lemma_id != nullptr ? *lemma_id : kNone) != id) {
    auto lemma = std::make_shared<RSet>();
    lemma->Open(host::zungl.bd_metabas_IdMeta);
    lemma->Seek({id});
    hit.rbas = std::move(lemma);
  }
  return hit;
}

std::optional<host::Value> ChosenLemmaId(std::string_view pal) {
  const Kept* kept = KeptFor(pal);
  if (kept == nullptr || !ChosenUnderOneLemma(pal)) return std::nullopt;
  const host::Value* form_id = kept->second->f.Find("IdMeta");
  const host::Value* lemma_id = kept->first->f.Find("IdMeta");
  // Seldom is the kept lemma row another lemma than the form's: then the
  // lemma is sought as DicValRows seeks it.
  const host::Value& id = lemma_id != nullptr ? *lemma_id : kNone;
  if (id != (form_id != nullptr ? *form_id : kNone)) return (*DicValRows(pal).rbas)("IdMeta");
  return id;
}

}  // namespace zungen
