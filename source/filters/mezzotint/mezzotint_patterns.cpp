/*
 * Turns a one-byte-per-sample pattern into dots, strokes or lines, in place.
 * MezzotintFilterPattern picks a routine by number; the routine wraps the buffer in a Grid and
 * gives Apply a rule that computes one value from a small neighbourhood. Apply first takes the
 * rule's margin off the caller's height and width, then writes from the top left, while the stride
 * stays as it was. On return the valid area is therefore smaller than the one passed in, so the
 * caller must start with a pattern that has the margin to spare.
 */
#include <algorithm>
#include <iterator>

#include "filters/mezzotint/mezzotint_buffers.h"

namespace Project {

namespace {

// P[y][x] of the buffer, read before row y and column x are overwritten: every routine reads only at and to the
// right of and below the value it writes.
struct Grid {
  std::uint8_t* data;
  std::int32_t stride;
  std::int32_t operator()(std::int32_t y, std::int32_t x) const {
    return data[static_cast<std::int64_t>(y) * stride + x];
  }
  // Keeps the low eight bits, so a rule must answer 0 to 255 or the value wraps.
  void Set(std::int32_t y, std::int32_t x, std::int32_t v) const {
    data[static_cast<std::int64_t>(y) * stride + x] = static_cast<std::uint8_t>(v);
  }
};

std::int32_t Clamp(std::int32_t v) { return std::clamp(v, 0, 255); }

template <class Rule>
void Apply(const Grid& p, std::int32_t& height, std::int32_t& width, std::int32_t rows, std::int32_t columns,
           Rule rule) {
  // The margin keeps the rule's reads inside the old area: 10 rows less 2 leave 8, and row 7 reads
  // down to row 9. A pattern smaller than its margin ends at 0 and nothing is written.
  height = std::max(height - rows, 0);
  width = std::max(width - columns, 0);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) p.Set(y, x, rule(y, x));
  }
}

// Expects 1.5 times a mean; taking 64 off keeps middle grey, as 128 gives 192 and then 128 again.
// From 319 on the difference would reach 255.
std::int32_t CoarseStep(std::int32_t c) { return c > 318 ? 255 : std::max(0, c - 64); }

}  // namespace

void MezzotintFineDots(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride) {
  const Grid p{pattern, stride};
  Apply(p, height, width, 2, 2, [&](std::int32_t y, std::int32_t x) {
    // The weights add up to 16 and the 8 rounds, so a flat area keeps its value and no clamp is
    // needed.
    return (p(y, x + 1) + p(y + 1, x) + 12 * p(y + 1, x + 1) + p(y + 1, x + 2) + p(y + 2, x + 1) + 8) >> 4;
  });
}

void MezzotintMediumDots(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride) {
  const Grid p{pattern, stride};
  Apply(p, height, width, 2, 2, [&](std::int32_t y, std::int32_t x) {
    return (p(y, x + 1) + p(y + 1, x) + 4 * p(y + 1, x + 1) + p(y + 1, x + 2) + p(y + 2, x + 1) + 4) >> 3;
  });
}

void MezzotintGrainyDots(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride) {
  const Grid p{pattern, stride};
  Apply(p, height, width, 2, 2, [&](std::int32_t y, std::int32_t x) {
    // A quarter of eight samples is twice their mean, so taking 128 off doubles the contrast
    // around middle grey: a mean of 100 gives 200 and then 72.
    const std::int32_t c = (p(y, x) + p(y, x + 1) + p(y, x + 2) + p(y + 1, x) + p(y + 1, x + 1) + p(y + 1, x + 2) +
                            p(y + 2, x) + p(y + 2, x + 1) + 2) >>
                           2;
    return c > 382 ? 255 : std::max(0, c - 128);
  });
}

void MezzotintShortStrokes(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride) {
  const Grid p{pattern, stride};
  Apply(p, height, width, 1, 0, [&](std::int32_t y, std::int32_t x) { return Clamp(p(y, x) + p(y + 1, x) - 128); });
}

// Medium and long strokes alike.
void MezzotintLongStrokes(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride) {
  const Grid p{pattern, stride};
  Apply(p, height, width, 1, 1, [&](std::int32_t y, std::int32_t x) {
    // Four samples of 128 give 130; a sum of 382 or less gives 0, and 637 or more gives 255.
    return Clamp(p(y, x) + p(y, x + 1) + p(y + 1, x) + p(y + 1, x + 1) - 382);
  });
}

void MezzotintLines(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride) {
  const Grid p{pattern, stride};
  Apply(p, height, width, 0, 3, [&](std::int32_t y, std::int32_t x) {
    const std::int32_t sum = p(y, x) + p(y, x + 1);
    return sum >= 383 ? 255 : std::max(0, sum - 127);
  });
}

// Two passes.
void MezzotintCoarseDots(std::uint8_t* pattern, std::int32_t& height, std::int32_t& width, std::int32_t stride) {
  const Grid p{pattern, stride};
  Apply(p, height, width, 2, 2, [&](std::int32_t y, std::int32_t x) {
    return CoarseStep(
        (p(y, x + 1) + p(y + 1, x) + p(y + 1, x + 1) + p(y + 1, x + 2) + p(y + 2, x) + p(y + 2, x + 2) + 2) >> 2);
  });
  // Reads what the first pass wrote, within the size it left, so the two passes together take four
  // rows and four columns.
  Apply(p, height, width, 2, 2, [&](std::int32_t y, std::int32_t x) {
    return CoarseStep((p(y, x) + p(y, x + 2) + p(y + 1, x) + p(y + 1, x + 1) + p(y + 1, x + 2) + p(y + 2, x + 1) + 2) >>
                      2);
  });
}

namespace {

// By routine number, 1 first.
constexpr MezzotintRoutine kRoutines[] = {
    &MezzotintFineDots,    &MezzotintMediumDots, &MezzotintGrainyDots, &MezzotintShortStrokes,
    &MezzotintLongStrokes, &MezzotintLines,      &MezzotintCoarseDots,
};

}  // namespace

void MezzotintFilterPattern(std::int16_t routine, std::uint8_t* pattern, std::int32_t& height, std::int32_t& width,
                            std::int32_t stride) {
  // An unknown number leaves both the pattern and its size untouched.
  if (routine < 1 || routine > static_cast<std::int16_t>(std::size(kRoutines))) return;
  kRoutines[routine - 1](pattern, height, width, stride);
}

}  // namespace Project
