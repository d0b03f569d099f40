/*
 * Hands out pseudo-random numbers from two function-local static generators, so seeding through
 * Srand leaves the sequence of Random alone and the reverse. Each call holds its generator's mutex
 * while it draws or seeds.
 */
#include "os/random.h"

#include <mutex>
#include <random>

namespace Tarvo::os {
namespace {

// Without a seed each generator starts as if seeded with 1.
class Source {
 public:
  std::int32_t Next() {
    std::lock_guard lock(mutex_);
    // The generator yields 1 .. 2^31 - 2; one less spans 0 .. 2^31 - 3, inside the documented range.
    return static_cast<std::int32_t>(generator_() - std::minstd_rand::min());
  }
  void Fill(std::int32_t* values, std::size_t count) {
    // One lock covers the whole run, so no other thread's Next or Seed can fall between two values
    // of a block.
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < count; ++i)
      values[i] = static_cast<std::int32_t>(generator_() - std::minstd_rand::min());
  }
  void Seed(std::uint32_t seed) {
    std::lock_guard lock(mutex_);
    // The generator replaces a seed of 0 with 1, so both start the same sequence.
    generator_.seed(seed);
  }

 private:
  std::mutex mutex_;
  std::minstd_rand generator_{1};
};

Source& RandSource() {
  static Source source;
  return source;
}

Source& RandomSource() {
  static Source source;
  return source;
}

}  // namespace

std::int32_t Rand() { return RandSource().Next(); }
void RandFill(std::int32_t* values, std::size_t count) { RandSource().Fill(values, count); }
void Srand(std::uint32_t seed) { RandSource().Seed(seed); }
std::int32_t Random() { return RandomSource().Next(); }
void Srandom(std::uint32_t seed) { RandomSource().Seed(seed); }

}  // namespace Tarvo::os
