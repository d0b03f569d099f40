#pragma once
// The editor's interpolation: resamples interleaved planes at 16.16 positions, nearest, bilinear or bicubic
// (Catmull-Rom). Integer positions are pixel centres; every tap is clamped to the source bounds. Sample size comes
// from the caller (the descriptions carry no depth): 1 byte (0..255), 2 (0..32768) or 4 (float, not clamped).
// Large jobs are split by rows over threads; the result does not depend on the split.

#include <cstdint>

namespace standin {

enum class InterpolationMethod : int16_t { Nearest = 0, Bilinear = 1, Bicubic = 2 };

struct SampleGrid {
  uint8_t* data = nullptr;  // the sample at (top, left)
  int32_t top = 0, left = 0, bottom = 0, right = 0;
  int64_t rowBytes = 0;
  int64_t columnBytes = 0;
  int planes = 1;
};

enum class CoordinateWidth { Bits32, Bits64 };

struct InterpolationJob {
  SampleGrid source;
  SampleGrid destination;             // bounds 0, 0, rows, columns
  const void* coordinates = nullptr;  // 2-D: (vertical, horizontal) pairs; 1-D: one horizontal value a point
  CoordinateWidth width = CoordinateWidth::Bits32;
  bool twoDimensional = true;
  int sampleBytes = 1;
  InterpolationMethod method = InterpolationMethod::Bicubic;
};

void Interpolate(const InterpolationJob& job);

// Threads used for large jobs (at least 1); tests set it to compare splits.
void SetInterpolationThreads(int count);

}  // namespace standin
