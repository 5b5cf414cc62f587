#include "tools/phrase_rows.h"

#include "host/errors.h"
#include "host/value.h"
#include "zungen/record_text.h"

namespace table_builder {

namespace {

[[noreturn]] void Fail(std::string_view source, std::size_t line, std::string_view why) {
  throw host::ValueError(std::string(source) + ":" + std::to_string(line) + ": " + std::string(why));
}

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
    const auto [it, added] = forms.emplace(form->Text(), id->Int());
    if (!added && id->Int() < it->second) it->second = id->Int();
  });
  return forms;
}

FiledPhrases FilePhrases(std::string_view text, std::string_view source, const FormEntries& forms,
                         const ConstantLookup& constants) {
  FiledPhrases filed;
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    const host::Row row = Parse(line, source, number, constants);
    const host::Value* clau = row.Find("Clau");
    if (clau == nullptr) {
      if (row.Find("IdOri") == nullptr) Fail(source, number, "a set phrase names neither its Clau nor its IdOri");
      filed.text += zungen::RecordText(row) + "\n";
      ++filed.rows;
      return;
    }
    if (!clau->IsText()) Fail(source, number, "Clau is not a text");
    const auto it = forms.find(clau->Text());
    if (it == forms.end()) {
      if (filed.unfiled++ == 0) filed.first_unfiled = clau->Text();
      return;
    }
    host::Row out{{"IdOri", it->second}};
    for (const auto& [column, value] : row)
      if (column != "Clau" && column != "IdOri") out.Set(column, value);
    filed.text += zungen::RecordText(out) + "\n";
    ++filed.rows;
  });
  return filed;
}

}  // namespace table_builder
