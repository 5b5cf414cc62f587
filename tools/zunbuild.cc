// zunbuild: writes the B-tree files of one dictionary table from a text
// source of record texts, one per line.
//
//   zunbuild --out metaflex_IdMetaFlex.db --key IdMeta,Flexio
//            --index Veu:metaflex_Veu.db --constants zunconst.txt metaflex.txt
//
// (one command line).
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/errors.h"
#include "tools/table_builder.h"

namespace {

// Turns the command line into a table_builder::TableSpec, has the table builder write the primary
// file and the indexes from the source text, and prints the counts it reports. Run does the
// parsing, with the small functions before it converting option values into fields of the spec.
// They signal a malformed command line by throwing UsageError, which main answers with the usage
// text and status 2; failures caught as other exceptions end with status 1.
constexpr std::string_view kUsage =
    "usage: zunbuild --out FILE --key COLUMN[,COLUMN...] [options] SOURCE\n"
    "  --out FILE              the table's primary file\n"
    "  --key C1,C2             the key columns, in key order\n"
    "  --widths W1,W2          key by these widths instead of the fixed form\n"
    "  --index COLUMN:FILE[:W] a secondary index on COLUMN (repeatable), by width W if given\n"
    "  --constants FILE        NAME=VALUE lines for constant names in the source\n"
    "  --replace               a later row replaces an earlier one under the same key\n"
    "  --cache BYTES           cache size while writing (default 64 MiB)\n";

class UsageError : public host::ScriptError {
 public:
  using host::ScriptError::ScriptError;
};

// The result has at least one item and none is empty: "IdMeta,Flexio" is cut at offset 6 and gives
// two names, while "", "A," and "A,,B" throw.
std::vector<std::string> SplitList(std::string_view s) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t comma = s.find(',', pos);
    out.emplace_back(s.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
    if (out.back().empty()) throw UsageError("empty item in list: " + std::string(s));
    if (comma == std::string_view::npos) return out;
    pos = comma + 1;
  }
}

// The whole text has to be consumed, so "12x", " 5" and "+5" are refused, as are negative values
// and those too large for long long, which from_chars reports through ec.
long long Number(std::string_view s) {
  long long v = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() || v < 0)
    throw UsageError("not a number: " + std::string(s));
  return v;
}

zungen::Widths WidthList(std::string_view s) {
  zungen::Widths widths;
  for (const std::string& w : SplitList(s)) widths.push_back(static_cast<int>(Number(w)));
  return widths;
}

// COLUMN:FILE or COLUMN:FILE:WIDTH.
table_builder::IndexSpec IndexArgument(std::string_view s) {
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == s.size())
    throw UsageError("--index wants COLUMN:FILE[:WIDTH], not " + std::string(s));
  table_builder::IndexSpec index{std::string(s.substr(0, colon)), std::string(s.substr(colon + 1)), {}};
  // A last colon marks a width only when nothing but digits follow it, so a path may hold colons
  // itself. "Veu:v.db:12" leaves "v.db:12" here and becomes path "v.db" with width 12;
  // "Veu:C:/v.db" keeps "C:/v.db" whole. The width is read before the resize, which cuts its
  // digits off the path.
  const std::size_t last = index.path.rfind(':');
  if (last != std::string::npos && last + 1 < index.path.size() &&
      index.path.find_first_not_of("0123456789", last + 1) == std::string::npos) {
    index.widths = zungen::Widths{static_cast<int>(Number(std::string_view(index.path).substr(last + 1)))};
    index.path.resize(last);
  }
  return index;
}

int Run(int argc, char** argv) {
  table_builder::TableSpec spec;
  std::string constants_path;
  std::string source;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Captures i by reference and advances it, so the loop's own ++i then steps past the value.
    // The next argument is taken as it stands, even if it begins with a dash.
    const auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--out") {
      spec.path = value();
    } else if (arg == "--key") {
      spec.key = SplitList(value());
    } else if (arg == "--widths") {
      spec.widths = WidthList(value());
    } else if (arg == "--index") {
      // Appends, where a repeated --key or --out overwrites the earlier value.
      spec.indexes.push_back(IndexArgument(value()));
    } else if (arg == "--constants") {
      constants_path = value();
    } else if (arg == "--replace") {
      spec.replace = true;
    } else if (arg == "--cache") {
      spec.cache_bytes = static_cast<std::uint32_t>(Number(value()));
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      throw UsageError("unknown option " + std::string(arg));
    } else if (source.empty()) {
      source = arg;
    } else {
      throw UsageError("one source file only");
    }
  }
  // Checked before the constants or the source are read, so an incomplete command line fails
  // without starting a build.
  if (spec.path.empty() || spec.key.empty() || source.empty()) throw UsageError("--out, --key and a source are needed");

  const table_builder::Constants constants =
      constants_path.empty() ? table_builder::Constants{} : table_builder::ReadConstants(constants_path);
  const table_builder::BuildReport report =
      table_builder::BuildTableFromFile(spec, source, table_builder::LookupIn(constants));
  std::cout << spec.path << ": " << report.records << " records\n";
  // Entry counts are matched to indexes by position, in the order the --index options were given.
  for (std::size_t j = 0; j < spec.indexes.size(); ++j)
    std::cout << spec.indexes[j].path << ": " << report.index_entries[j] << " entries\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  return Run(argc, argv);
} catch (const UsageError& e) {
  // Handlers are tried in order, so this one must stay ahead of the broader one, which would
  // otherwise take usage errors too and end with status 1 and no usage text.
  std::cerr << "zunbuild: " << e.what() << '\n' << kUsage;
  return 2;
} catch (const std::exception& e) {
  std::cerr << "zunbuild: " << e.what() << '\n';
  return 1;
}
