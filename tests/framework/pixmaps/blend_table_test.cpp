/*
 * Checks the shared 256 by 256 byte table of products scaled by 255, including that it exists only
 * between the first creating request and shutdown.
 */
#include "framework/pixmaps/blend_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/services/service.h"

namespace Tarvo::testing {
namespace {

TEST(BlendTable, EveryEntryIsTheRoundedProductOverTwoHundredFiftyFive) {
  ShutdownServices();
  EXPECT_EQ(CBlendTable::Get(false), nullptr);
  const std::uint8_t* table = CBlendTable::Get(true);
  ASSERT_NE(table, nullptr);
  for (int a = 0; a < 256; ++a) {
    // No product falls exactly halfway, since 255 is odd, so rounding is unambiguous: 127 / 255
    // gives 0 and 128 / 255 gives 1.
    for (int b = 0; b < 256; ++b) ASSERT_EQ(table[a * 256 + b], std::lround(a * b / 255.0)) << a << " x " << b;
  }
  EXPECT_EQ(table[255 * 256 + 255], 255);
  EXPECT_EQ(table[128 * 256 + 128], 64);
  EXPECT_EQ(table[1 * 256 + 127], 0);
  EXPECT_EQ(table[1 * 256 + 128], 1);
  EXPECT_EQ(table[200 * 256 + 100], 78);
  EXPECT_EQ(CBlendTable::Get(false), table);
  ShutdownServices();
  EXPECT_EQ(CBlendTable::Get(false), nullptr);
}

}  // namespace
}  // namespace Tarvo::testing
