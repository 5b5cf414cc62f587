#include "host/value.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace host {
namespace {

// A column is found by every byte of its name, at any place and at any
// length of the name: names of the same length that differ in one byte are
// other columns, and a name the row lacks, however close, finds none.
TEST(RowFindTest, EveryByteOfTheNameCounts) {
  for (std::size_t size = 1; size <= 20; ++size) {
    SCOPED_TRACE(size);
    const std::string name(size, 'a');
    const auto changed = [&](std::size_t at, char c) {
      std::string other = name;
      other[at] = c;
      return other;
    };
    std::vector<Row::Entry> entries{{name, Value(-1)}};
    for (std::size_t at = 0; at < size; ++at) entries.emplace_back(changed(at, 'b'), Value(static_cast<long long>(at)));
    const Row row(std::move(entries));
    ASSERT_NE(row.Find(name), nullptr);
    EXPECT_EQ(*row.Find(name), Value(-1));
    for (std::size_t at = 0; at < size; ++at) {
      const Value* found = row.Find(changed(at, 'b'));
      ASSERT_NE(found, nullptr) << "byte " << at;
      EXPECT_EQ(*found, Value(static_cast<long long>(at))) << "byte " << at;
      EXPECT_EQ(row.Find(changed(at, 'c')), nullptr) << "byte " << at;
    }
    EXPECT_EQ(row.Find(std::string(size + 1, 'a')), nullptr);
  }
}

}  // namespace
}  // namespace host
