// The diffusion sweeps of Smart Blur over the buffered rows of one plane of a strip, and the influence table that
// gives each neighbour's push.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/callbacks.h"
#include "filters/smartblur/smart_blur_core.h"

namespace Project {

// Values are samples in 1/32 of a step, kept within +-8191; the table's pushes are in 1/65536 of a value step.
inline constexpr std::int32_t kSmartBlurValueShift = 5;
inline constexpr std::int32_t kSmartBlurValueScale = 1 << kSmartBlurValueShift;
inline constexpr std::int32_t kSmartBlurValueLimit = 8191;
inline constexpr double kSmartBlurPushScale = 65536.0;
// The influence table's entries run from -8192 to 8193; differences beyond them push nothing, as its ends do.
inline constexpr std::int32_t kSmartBlurTableFirst = -8192;
inline constexpr std::int32_t kSmartBlurTableLast = 8193;

// The push of one neighbour, indexed by a difference of values. A difference beyond the table is taken as its
// nearest end, whose entry is 0.
class SmartBlurInfluence {
 public:
  SmartBlurInfluence();
  SmartBlurInfluence(const SmartBlurInfluence&) = delete;
  SmartBlurInfluence& operator=(const SmartBlurInfluence&) = delete;
  void Build(float radius, const SmartBlurConstants& constants, float scale);
  std::int32_t operator()(std::int32_t difference) const {
    return centre_[std::clamp(difference, kSmartBlurTableFirst, kSmartBlurTableLast)];
  }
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

// Working memory of the AVX2 form: the cells of a strip regrouped by eights.
struct SmartBlurVectorMemory {
  std::vector<std::int16_t> values;
  std::vector<std::int16_t> anchors;
  std::vector<std::uint8_t> pushed;
};

// What the scales of a plane need besides its rows, kept across planes and strips.
struct SmartBlurDiffusion {
  SmartBlurInfluence influence;
  SmartBlurVectorMemory vector;
  bool vectorFits = true;  // the AVX2 form's cells fit in the memory the run may take
};

// The bytes of the AVX2 form's cells for strips of `count` rows.
std::size_t SmartBlurVectorBytes(std::int32_t count, std::int32_t columns);

// Sizes the memory for strips of up to `count` rows, when the AVX2 form will run; may throw std::bad_alloc.
void SmartBlurReserve(SmartBlurDiffusion& work, std::int32_t count, std::int32_t columns);

enum class SmartBlurForm {
  Fastest,   // AVX2 where the processor has it, the rows are at least 3 wide and its cells fit
  RowByRow,  // the form that the other is held to
};

// The scales of one plane over buffered rows 1 .. count - 2 (count at least 3, columns at least 2): scale 1, then
// a quarter of the last while at least the smallest scale, each with its influence table and at most `quality`
// sweeps, and the host's abort test after each. A sweep updates every active pixel in place from neighbours above
// and to the left that already carry this sweep's values; the outer rows see themselves as their neighbours, and
// their values are left for the caller to replace. Every pixel is active at the start of a scale, stays so while
// its update pushes harder than the activity limit (which also wakes its four neighbours) and sleeps after an
// update below it; a sweep that finds none active ends the scale. Answers false when the abort test said stop.
bool SmartBlurDiffuse(const SmartBlurRows& rows, float radius, const SmartBlurConstants& constants,
                      std::int32_t quality, abi::AbortProc abort, SmartBlurDiffusion& work,
                      SmartBlurForm form = SmartBlurForm::Fastest);

// The AVX2 form, in the one file built for AVX2, over cells that the caller has sized: it moves the rows into the
// cells, runs the sweeps of one scale there (with the same values as the row-by-row form; columns at least 3) and
// moves the values back. Only for a processor with AVX2.
struct SmartBlurVectorCells {
  std::int16_t* values;
  std::int16_t* anchors;
  std::uint8_t* pushed;
};
std::size_t SmartBlurVectorCellsFor(std::int32_t count, std::int32_t columns);
void SmartBlurAvx2Regroup(const SmartBlurRows& rows, const SmartBlurVectorCells& cells);
void SmartBlurAvx2Sweeps(std::int32_t count, std::int32_t columns, const std::int32_t* influence,
                         const SmartBlurConstants& constants, std::int32_t quality, const SmartBlurVectorCells& cells);
void SmartBlurAvx2PutBack(const SmartBlurVectorCells& cells, const SmartBlurRows& rows);

}  // namespace Project
