// The noise of the fibre texture: an approximately normal sample from one generator step.
#pragma once

#include <cstdint>

namespace Project {

// R[i] = round(256 sqrt(-2 ln((i + 1) / 256))) and C[i] = trunc(256 cos(2 pi i / 256)).
std::int32_t FibersRadius(std::uint32_t index);
std::int32_t FibersCosine(std::uint32_t index);

// The noise of step value x, scaled by the variance; computed in 64 bits, so that any variance is safe.
std::int64_t FibersNoise(std::uint32_t x, std::int32_t variance);

// The same noise for a whole render at one variance, with the tables found once.
class FibersNoiseSource {
 public:
  explicit FibersNoiseSource(std::int32_t variance);
  std::int64_t operator()(std::uint32_t x) const {
    const std::int64_t product =
        static_cast<std::int64_t>(radius_[(x >> 1) & 255]) * variance_ * cosine_[(x >> 9) & 255];
    return (product + kOffset) >> kShift;
  }

 private:
  static constexpr std::int64_t kOffset = 24576;  // 0.375 in 16.16
  static constexpr int kShift = 16;
  const std::int32_t* radius_;
  const std::int32_t* cosine_;
  std::int32_t variance_;
};

// n / d for every n below 2^30 by one multiplication and a shift: with l = ceil(log2 d), m = ceil(2^(30 + l) / d)
// is within 2^l of a multiple of d above 2^(30 + l), which keeps the quotient exact.
class FibersQuotient {
 public:
  static constexpr std::uint32_t kNumeratorLimit = 1u << 30;
  explicit FibersQuotient(std::uint32_t divisor);
  std::uint32_t Of(std::uint32_t numerator) const {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(numerator) * multiplier_) >> shift_);
  }

 private:
  std::uint64_t multiplier_;
  int shift_;
};

}  // namespace Project
