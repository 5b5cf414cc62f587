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
  if (const auto it = z.colval.find(key); it != z.colval.end() && (*it->second.second)("IdMeta") != rval("IdMeta"))
    z.colval_mixed.insert(key);
  // Both clones first: a failing one leaves the earlier entry in place.
  auto lemma = std::make_shared<RSet>(rbas.Clone());
  auto form = std::make_shared<RSet>(rval.Clone());
  z.colval.insert_or_assign(key, std::pair(std::move(lemma), std::move(form)));
}

bool ChosenUnderOneLemma(std::string_view pal) { return !host::zungl.colval_mixed.contains(pal); }

namespace {

using Kept = std::pair<std::shared_ptr<RSet>, std::shared_ptr<RSet>>;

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
  DicValResult hit{true, std::make_shared<RSet>(kept->first->Clone()), std::make_shared<RSet>(kept->second->Clone())};
  const host::Value id = (*hit.rval)("IdMeta");
  if ((*hit.rbas)("IdMeta") != id) {
    hit.rbas->Open(z.bd_metabas_IdMeta);
    hit.rbas->Seek({id});
  }
  return hit;
}

ChosenRows DicValRows(std::string_view pal) {
  const Kept* kept = KeptFor(pal);
  if (kept == nullptr) return {};
  ChosenRows hit{true, kept->first, kept->second};
  const host::Value id = (*kept->second)("IdMeta");
  if ((*kept->first)("IdMeta") != id) {
    auto lemma = std::make_shared<RSet>();
    lemma->Open(host::zungl.bd_metabas_IdMeta);
    lemma->Seek({id});
    hit.rbas = std::move(lemma);
  }
  return hit;
}

}  // namespace zungen
