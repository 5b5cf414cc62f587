// zunimport: builds the dictionary tables from the AT&T dumps of an open
// Spanish and Catalan dictionary.
//
//   zunimport --dumps DIR --out DIR [--threads N] [--hand-made MANIFEST]
//   zunimport --dumps DIR --text DIR   (the record texts, for reading or zunbuild)
//
// DIR of the dumps holds es.analyser.att, ca.analyser.att,
// es-ca.bilingual.att, ca-es.bilingual.att, es.generator.att,
// ca.generator.att and, optionally, ca-valencia.generator.att.  The verb
// lists that the hand-made data's MANIFEST names (data/manifest.txt) set the
// verb groups of the lemmas, its set phrases go into the set-phrase tables
// before the imported ones and its doubtful words into the doubtful-word
// table with the derived ones.  At the end it prints the rows per table, what
// the verb lists set and what could not be mapped, and why.
#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "host/errors.h"
#include "tools/importer/doubtful_words.h"
#include "tools/importer/doublets.h"
#include "tools/importer/hand_translations.h"
#include "tools/importer/hand_words.h"
#include "tools/importer/importer.h"
#include "tools/importer/phrases.h"

namespace {

constexpr std::string_view kUsage =
    "usage: zunimport --dumps DIR (--out DIR [--threads N] | --text DIR) [--hand-made MANIFEST]\n"
    "  --dumps DIR   folder of the AT&T dumps\n"
    "  --out DIR     folder the table files are written into (must exist)\n"
    "  --threads N   threads used to write the tables (default 8)\n"
    "  --text DIR    write each table's rows as record texts (NAME.txt) instead\n"
    "  --hand-made MANIFEST\n"
    "                the manifest of the hand-made data, whose verb lists set TipoVb\n"
    "                and whose word-class lists refine Part, and whose set phrases\n"
    "                and doubtful words join the imported ones\n";

class UsageError : public host::ScriptError {
 public:
  using host::ScriptError::ScriptError;
};

int Run(int argc, char** argv) {
  std::string dumps, out, text, hand_made;
  unsigned threads = 8;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--dumps") {
      dumps = value();
    } else if (arg == "--out") {
      out = value();
    } else if (arg == "--text") {
      text = value();
    } else if (arg == "--hand-made") {
      hand_made = value();
    } else if (arg == "--threads") {
      const std::string_view v = value();
      const auto res = std::from_chars(v.data(), v.data() + v.size(), threads);
      if (res.ec != std::errc() || res.ptr != v.data() + v.size() || threads == 0)
        throw UsageError("not a number of threads: " + std::string(v));
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      throw UsageError("unknown argument " + std::string(arg));
    }
  }
  if (dumps.empty() || out.empty() == text.empty()) throw UsageError("--dumps and one of --out or --text are needed");
  const auto start = std::chrono::steady_clock::now();
  std::optional<table_builder::VerbLists> verb_lists;
  importer::DumpTexts texts = importer::ReadDumps(dumps);
  if (!hand_made.empty()) {
    const table_builder::Manifest manifest = table_builder::ReadManifest(hand_made);
    verb_lists = table_builder::ReadVerbLists(manifest);
    importer::ReadHandPhrases(manifest, texts);
    texts.d_doubtful = importer::HandMadeDoubtful(manifest, 'd');
    texts.i_doubtful = importer::HandMadeDoubtful(manifest, 'i');
    texts.d_doublets = importer::HandMadeText(manifest, "d_metadoblsem_IdMeta");
    texts.es_ca_translations = importer::HandMadeTranslations(manifest, "es-ca");
    texts.ca_es_translations = importer::HandMadeTranslations(manifest, "ca-es");
    texts.ca_words = importer::HandMadeWords(manifest, "ca");
    texts.es_words = importer::HandMadeWords(manifest, "es");
  }
  const table_builder::VerbLists* lists = verb_lists ? &*verb_lists : nullptr;
  if (!text.empty()) {
    importer::ImportReport report;
    for (const importer::TableRows& rows : importer::ConvertDumps(texts, report, lists)) {
      const std::string path = text + "/" + rows.name + ".txt";
      std::ofstream file(path, std::ios::binary);
      if (!(file << rows.text) || !file.flush()) throw host::ScriptError("cannot write " + path);
    }
    std::cout << importer::FormatReport(report);
    return 0;
  }
  const importer::ImportReport report = importer::Import(texts, out, threads, lists);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << importer::FormatReport(report) << "import time: " << seconds << " s\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  return Run(argc, argv);
} catch (const UsageError& e) {
  std::cerr << "zunimport: " << e.what() << '\n' << kUsage;
  return 2;
} catch (const std::exception& e) {
  std::cerr << "zunimport: " << e.what() << '\n';
  return 1;
}
