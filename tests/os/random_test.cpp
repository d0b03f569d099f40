#include "os/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace Tarvo::os {
namespace {

std::vector<std::int32_t> Draw(std::int32_t (*source)(), int count) {
  std::vector<std::int32_t> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) values.push_back(source());
  return values;
}

TEST(Random, SeedsRepeatAndTheTwoSourcesAreApart) {
  Srand(42);
  const auto first = Draw(Rand, 5);
  Srand(42);
  std::srand(7);  // the C library's state is not ours
  (void)std::rand();
  EXPECT_EQ(Draw(Rand, 5), first);

  Srand(42);
  Srandom(42);
  (void)Random();
  EXPECT_EQ(Draw(Rand, 5), first);  // drawing from random() leaves rand() alone

  Srandom(1);
  // The minimal standard generator with multiplier 48271 from seed 1: 48271, 48271^2 mod (2^31 - 1) = 182605794,
  // then 1291394886; each less one.
  EXPECT_EQ(Draw(Random, 3), (std::vector<std::int32_t>{48270, 182605793, 1291394885}));
  for (std::int32_t value : Draw(Random, 1000)) {
    EXPECT_GE(value, 0);
    EXPECT_LE(value, kRandomMax);
  }
}

TEST(Random, AFillDrawsTheNextValuesOfRandInOrder) {
  Srand(1);
  (void)Rand();
  std::vector<std::int32_t> filled(3);
  RandFill(filled.data(), filled.size());
  // The second to fourth values from seed 1: 48271^2, ^3 and ^4 mod (2^31 - 1), each less one.
  EXPECT_EQ(filled, (std::vector<std::int32_t>{182605793, 1291394885, 1914720636}));
  EXPECT_EQ(Rand(), 2078669040);  // and Rand goes on from the fifth
}

}  // namespace
}  // namespace Tarvo::os
