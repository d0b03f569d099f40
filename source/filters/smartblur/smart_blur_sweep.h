// The diffusion sweeps of Smart Blur over the buffered rows of one plane of a strip, and the influence table that
// gives each neighbour's push.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "filters/smartblur/smart_blur_core.h"

namespace Project {

// Values are samples in 1/32 of a step, kept within +-8191; the table's pushes are in 1/65536 of a value step.
inline constexpr std::int32_t kSmartBlurValueShift = 5;
inline constexpr std::int32_t kSmartBlurValueScale = 1 << kSmartBlurValueShift;
inline constexpr std::int32_t kSmartBlurValueLimit = 8191;
inline constexpr double kSmartBlurPushScale = 65536.0;

// The push of one neighbour, indexed by a difference of values. The table covers every difference that two values
// can have, so a lookup needs no range test; beyond +-8192 every entry is 0.
class SmartBlurInfluence {
 public:
  SmartBlurInfluence();
  SmartBlurInfluence(const SmartBlurInfluence&) = delete;
  SmartBlurInfluence& operator=(const SmartBlurInfluence&) = delete;
  void Build(float radius, const SmartBlurConstants& constants, float scale);
  std::int32_t operator()(std::int32_t difference) const { return centre_[difference]; }
  const std::int32_t* Centre() const { return centre_; }

 private:
  void Set(std::int32_t j, std::int32_t value);

  std::vector<std::int32_t> entries_;
  std::int32_t* centre_;
};

// The working rows of one plane: values, activity bytes and the plane's source samples.
struct SmartBlurRows {
  std::int32_t count;  // buffered rows
  std::int32_t columns;
  std::int16_t* values;
  std::uint8_t* active;
  const std::uint8_t* source;
};

// Working memory of the AVX2 form, kept by the caller across scales and strips.
struct SmartBlurVectorMemory {
  std::vector<std::int16_t> values;
  std::vector<std::int16_t> anchors;
  std::vector<std::uint8_t> pushed;
};

// Sizes the memory for strips of up to `count` rows, when the AVX2 form will run; may throw std::bad_alloc.
void SmartBlurReserveSweeps(SmartBlurVectorMemory& memory, std::int32_t count, std::int32_t columns);

// The sweeps of one scale over buffered rows 1 .. count - 2 (count at least 3, columns at least 2), at most
// `quality` of them. Every pixel is updated in place from neighbours above and to the left that already carry this
// sweep's values; the outer rows see themselves as their neighbours, and their values are left for the caller to
// replace. Uses the AVX2 form where the processor has it.
void SmartBlurSweeps(const SmartBlurRows& rows, const SmartBlurInfluence& influence,
                     const SmartBlurConstants& constants, std::int32_t quality, SmartBlurVectorMemory& memory);

// The row-by-row form, which the other is held to. A pixel is skipped unless it is active: every pixel is active
// at the start, stays so while its update pushes harder than the activity limit (which also wakes its four
// neighbours), and sleeps after an update below it.
void SmartBlurSweepsScalar(const SmartBlurRows& rows, const SmartBlurInfluence& influence,
                           const SmartBlurConstants& constants, std::int32_t quality);

// Eight rows at once in AVX2 registers, with the same values as the row-by-row form; columns at least 3. The
// activity bytes are not used. Only for a processor with AVX2.
void SmartBlurSweepsVector(const SmartBlurRows& rows, const SmartBlurInfluence& influence,
                           const SmartBlurConstants& constants, std::int32_t quality, SmartBlurVectorMemory& memory);

// The kernel of the AVX2 form, in the one file built for AVX2, over cells the caller has sized.
struct SmartBlurVectorCells {
  std::int16_t* values;
  std::int16_t* anchors;
  std::uint8_t* pushed;
};
std::size_t SmartBlurVectorCellsFor(std::int32_t count, std::int32_t columns);
void SmartBlurSweepsAvx2(const SmartBlurRows& rows, const std::int32_t* influence, const SmartBlurConstants& constants,
                         std::int32_t quality, const SmartBlurVectorCells& memory);

}  // namespace Project
