/*
 * Turns hand-written rows into rows keyed by one set's own entry numbers. Look-up maps are built
 * first from the set's record texts, FormEntriesOf for source forms and LemmaEntriesOf for lemmas.
 * FilePhrases and FileDoublets then parse each hand-written line, swap its naming columns for the
 * number found and write the row back as record text. A row whose name the map lacks is counted
 * and left out, while a malformed row stops the run with its source and line.
 */
#include "tools/phrase_rows.h"

#include "host/constants.h"
#include "host/errors.h"
#include "host/value.h"
#include "zungen/record_text.h"

namespace table_builder {

namespace {

[[noreturn]] void Fail(std::string_view source, std::size_t line, std::string_view why) {
  throw host::ValueError(std::string(source) + ":" + std::to_string(line) + ": " + std::string(why));
}

// Rethrows a parser error with the source and line in front, since ParseRecordText is given only
// the line and the constants. The callers in this file parse through here, so their messages share
// one shape.
host::Row Parse(std::string_view line, std::string_view source, std::size_t number, const ConstantLookup& constants) {
  try {
    return zungen::ParseRecordText(line, constants);
  } catch (const host::ValueError& e) {
    Fail(source, number, e.what());
  }
}

}  // namespace

FormEntries FormEntriesOf(std::string_view oriflex_rows, std::string_view source, const ConstantLookup& constants) {
  FormEntries forms;
  ForEachLine(oriflex_rows, [&](std::string_view line, std::size_t number) {
    const host::Row row = Parse(line, source, number, constants);
    const host::Value* form = row.Find("VeuOri");
    const host::Value* id = row.Find("IdOri");
    if (form == nullptr || id == nullptr || !form->IsText() || !id->IsInt()) return;
    // Keeps the minimum whatever the order of the rows: if a form comes with IdOri 30, then 12,
    // then 20, the entry is added as 30, lowered to 12 and left there.
    const auto [it, added] = forms.emplace(form->Text(), id->Int());
    if (!added && id->Int() < it->second) it->second = id->Int();
  });
  return forms;
}

std::vector<std::string> PhraseKeys(std::string_view text, std::string_view source, const ConstantLookup& constants) {
  std::vector<std::string> keys;
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    const host::Row row = Parse(line, source, number, constants);
    const host::Value* clau = row.Find("Clau");
    // A form named by several rows is returned once per row, in the order of the text, and a row
    // filed by IdOri alone adds nothing.
    if (clau != nullptr && clau->IsText()) keys.push_back(clau->Text());
  });
  return keys;
}

FiledPhrases FilePhrases(std::string_view text, std::string_view source, const FormEntries& forms,
                         const ConstantLookup& constants) {
  FiledPhrases filed;
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    const host::Row row = Parse(line, source, number, constants);
    // Only a translation replaces the set's own (translation) row; a
    // checker's row of the same letters is of the other language.
    const host::Value* pattern = row.Find("FrOri");
    const host::Value* use = row.Find("TradCorr");
    // Runs only after a row has been written. A row left out as unfiled must not record its
    // pattern, or the set's own translation would give way to a row that is not there.
    const auto keep_pattern = [&] {
      if (pattern != nullptr && pattern->IsText() && use != nullptr && use->IsInt() && use->Int() == host::LOC_TRAD)
        filed.patterns.insert(pattern->Text());
    };
    const host::Value* clau = row.Find("Clau");
    if (clau == nullptr) {
      if (row.Find("IdOri") == nullptr) Fail(source, number, "a set phrase names neither its Clau nor its IdOri");
      filed.text += zungen::RecordText(row) + "\n";
      ++filed.rows;
      keep_pattern();
      return;
    }
    if (!clau->IsText()) Fail(source, number, "Clau is not a text");
    const auto it = forms.find(clau->Text());
    if (it == forms.end()) {
      // The post-increment is zero only for the first miss, so later misses raise the count
      // without replacing the form kept for the message.
      if (filed.unfiled++ == 0) filed.first_unfiled = clau->Text();
      return;
    }
    // The number found takes the place of Clau, and any IdOri written beside a Clau is dropped in
    // the copy below, so the look-up wins.
    host::Row out{{"IdOri", it->second}};
    for (const auto& [column, value] : row)
      if (column != "Clau" && column != "IdOri") out.Set(column, value);
    filed.text += zungen::RecordText(out) + "\n";
    ++filed.rows;
    keep_pattern();
  });
  return filed;
}

LemmaEntries LemmaEntriesOf(std::string_view metaflex_rows, std::string_view metabas_rows, std::string_view source,
                            const ConstantLookup& constants) {
  // Filled before the form rows are read, because each form needs its lemma's Part at that moment.
  // If an IdMeta is repeated, the last Part read stands.
  std::unordered_map<long long, long long> parts;  // IdMeta -> Part
  ForEachLine(metabas_rows, [&](std::string_view line, std::size_t number) {
    const host::Row row = Parse(line, source, number, constants);
    const host::Value* id = row.Find("IdMeta");
    const host::Value* part = row.Find("Part");
    if (id != nullptr && part != nullptr && id->IsInt() && part->IsInt()) parts[id->Int()] = part->Int();
  });
  LemmaEntries lemmas;
  ForEachLine(metaflex_rows, [&](std::string_view line, std::size_t number) {
    const host::Row row = Parse(line, source, number, constants);
    const host::Value* form = row.Find("Veu");
    const host::Value* id = row.Find("IdMeta");
    const host::Value* flexio = row.Find("Flexio");
    if (form == nullptr || id == nullptr || flexio == nullptr || !form->IsText() || !id->IsInt()) return;
    // A Flexio that is no integer reads as -1 here instead of raising an error. Only the listed
    // inflections count as citation forms, so other inflected forms cannot be used to name a
    // lemma.
    const long long f = flexio->IntOr(-1);
    if (f != 0 && f != host::FLX_MSIN && f != host::FLX_FSIN) return;
    const auto part = parts.find(id->Int());
    if (part != parts.end()) lemmas[form->Text()].emplace_back(id->Int(), part->second);
  });
  return lemmas;
}

FiledDoublets FileDoublets(std::string_view text, std::string_view source, const LemmaEntries& lemmas,
                           const ConstantLookup& constants) {
  FiledDoublets filed;
  std::unordered_map<long long, std::size_t> filed_at;  // IdMeta -> line
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    const host::Row row = Parse(line, source, number, constants);
    const host::Value* lema = row.Find("Lema");
    host::Row out;
    if (lema == nullptr) {
      if (row.Find("IdMeta") == nullptr) Fail(source, number, "a doublet names neither its Lema nor its IdMeta");
      out = row;
    } else {
      const host::Value* part = row.Find("Part");
      if (!lema->IsText()) Fail(source, number, "Lema is not a text");
      if (part == nullptr || !part->IsInt()) Fail(source, number, "a doublet's Lema comes with its Part");
      // The lowest lemma of the form and class.
      long long id = -1;
      if (const auto it = lemmas.find(lema->Text()); it != lemmas.end()) {
        // Only the low eight bits of the two classes are compared, so higher bits in a lemma's
        // Part do not prevent a match. With Part 1 wanted and lemmas (40, 257) and (12, 1), both
        // match, as 257 & 255 is 1, and 12 is chosen as the lower.
        for (const auto& [meta, meta_part] : it->second)
          if ((meta_part & 255) == (part->Int() & 255) && (id < 0 || meta < id)) id = meta;
      }
      if (id < 0) {
        if (filed.unfiled++ == 0) filed.first_unfiled = lema->Text();
        return;
      }
      out.Set("IdMeta", id);
      for (const auto& [column, value] : row)
        if (column != "Lema" && column != "Part" && column != "IdMeta") out.Set(column, value);
    }
    const long long id = out.At("IdMeta").IntOr(-1);
    // Checked on the final number, not on the written name, so a row naming a Lema also clashes
    // with an earlier row that gave the same IdMeta directly.
    if (const auto [it, added] = filed_at.emplace(id, number); !added)
      Fail(source, number, "the lemma of line " + std::to_string(it->second) + " again: a lemma is in one group");
    filed.text += zungen::RecordText(out) + "\n";
    ++filed.rows;
  });
  return filed;
}

}  // namespace table_builder
