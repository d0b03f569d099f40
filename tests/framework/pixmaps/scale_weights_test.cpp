/*
 * Checks the weight tables for shrinking and enlarging a row of samples against entries worked out
 * by hand. An entry names the first and last source sample that a destination pixel uses, with a
 * weight for each. Both tests let a builder fill a table and pass it to one shared comparison.
 */
#include "framework/pixmaps/scale_weights.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo::testing {
namespace {

void ExpectEntries(const std::vector<ScaleWeight>& actual, const std::vector<ScaleWeight>& expected) {
  // The size check is fatal because the loop indexes both vectors; a mismatch leaves this helper,
  // not the calling test.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_FLOAT_EQ(actual[i].firstWeight, expected[i].firstWeight) << "entry " << i;
    EXPECT_FLOAT_EQ(actual[i].lastWeight, expected[i].lastWeight) << "entry " << i;
    EXPECT_EQ(actual[i].firstIndex, expected[i].firstIndex) << "entry " << i;
    EXPECT_EQ(actual[i].lastIndex, expected[i].lastIndex) << "entry " << i;
  }
}

TEST(ScaleWeights, AreaEntriesShareTheSamplesCutByABoundary) {
  struct Case {
    std::int32_t destination, source, start;
    float factor;
    std::vector<ScaleWeight> entries;
  };
  // From 7 to 3, a destination pixel covers 7/3 samples, so the first boundary lies 2.333 samples
  // in: sample 12 gives 0.333 to entry 0 and the other 0.667 to entry 1.
  const Case cases[] = {
      {2, 3, 0, 0.6666667f, {{1.0f, 0.5f, 0, 1}, {0.5f, 1.0f, 1, 2}}},
      {2, 5, 0, 0.4f, {{1.0f, 0.5f, 0, 2}, {0.5f, 1.0f, 2, 4}}},
      {1, 4, 0, 0.25f, {{1.0f, 1.0f, 0, 3}}},
      {1, 5, 0, 0.2f, {{1.0f, 1.0f, 0, 4}}},
      {3,
       7,
       10,
       0.4285714f,
       {{1.0f, 0.3333333f, 10, 12}, {0.6666666f, 0.6666667f, 12, 14}, {0.3333333f, 1.0f, 14, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + " to " + std::to_string(c.destination));
    std::vector<ScaleWeight> table;
    EXPECT_FLOAT_EQ(BuildAreaWeights(table, c.destination, c.source, c.start), c.factor);
    ExpectEntries(table, c.entries);
  }
}

TEST(ScaleWeights, BilinearEntriesLineUpTheCorners) {
  std::vector<ScaleWeight> table;
  BuildBilinearWeights(table, 4, 2, 0);
  ExpectEntries(table, {{1, 0, 0, 0}, {0.6666666f, 0.3333333f, 0, 1}, {0.3333333f, 0.6666667f, 0, 1}, {1, 0, 1, 1}});
  // Positions advance by (3 - 1) / (5 - 1) = 0.5 sample. The table is reused, so a build has to
  // replace the earlier entries.
  BuildBilinearWeights(table, 5, 3, 0);
  ExpectEntries(table, {{1, 0, 0, 0}, {0.5f, 0.5f, 0, 1}, {1, 0, 1, 1}, {0.5f, 0.5f, 1, 2}, {1, 0, 2, 2}});
  BuildBilinearWeights(table, 2, 1, 7);
  ExpectEntries(table, {{1, 0, 7, 7}, {1, 0, 7, 7}});
}

}  // namespace
}  // namespace Tarvo::testing
