/*
 * Weaves the texture row by row and turns its values into pixels. FibersRender fills a starting
 * row from the seeded generator, carries it down in place, one pass for each output row, and hands
 * the result to a palette that maps values 0..255 to samples of the record's depth. The row, the
 * generator and the seeded flag live in the engine and outlast a call, so successive bands
 * continue one texture only when they are rendered in order with the same parameters.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "abi/image_mode.h"
#include "filters/common/parameter_handle.h"
#include "filters/fibers/fibers.h"
#include "filters/fibers/fibers_texture.h"

namespace Project {

namespace {

constexpr std::uint32_t kMultiplier = 1103515245u;
constexpr std::uint32_t kIncrement = 12345u;
constexpr int kWarmUpSteps = 310;
constexpr std::int32_t kFront = 3;
constexpr std::int32_t kWords = static_cast<std::int32_t>(kFibersGeneratorWords);
constexpr std::int64_t kTop = 255;
constexpr std::int32_t kColourPlanes = 4;
// Below it the carry's sum stays under 2^30.
constexpr std::int64_t kNarrowStrength = 1 << 20;
// At the largest narrow strength, with all three values at 255, the sum is 534,773,760 + 255 +
// 1,048,577 + 255 = 535,822,847, which also fits 32 bits.
static_assert(2 * kNarrowStrength * 255 + 255 + kNarrowStrength + 1 + 255 < FibersQuotient::kNumeratorLimit);

// An additive generator over a ring of 31 words: the new word is the sum, modulo 2^32, of the
// words made 31 and 3 steps earlier, and it overwrites the older one. The two indices must move
// together to keep that distance of 3.
std::uint32_t Step(FibersEngine& engine) {
  const auto front = static_cast<std::size_t>(engine.front);
  const std::uint32_t x = engine.state[front] + engine.state[static_cast<std::size_t>(engine.rear)];
  engine.state[front] = x;
  engine.front = (engine.front + 1) % kWords;
  engine.rear = (engine.rear + 1) % kWords;
  return x;
}

std::int64_t Clamp(std::int64_t v) { return std::clamp<std::int64_t>(v, 0, kTop); }

// floor(a / b) for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::int64_t Wide(std::uint8_t byte) { return (static_cast<std::int64_t>(byte) * abi::kMaxSample16 + 127) / 255; }

// The colour of every value 0..255 in every plane, worked out once for a band: between background and foreground
// in the colour planes, the value itself (at the depth's scale) in the others.
class Palette {
 public:
  // Only the table for the record's depth is filled; the other two stay zero. A table holds 256
  // entries for plane 0, then 256 for plane 1, and so on.
  explicit Palette(const abi::FilterRecord& record)
      : planes_(record.outHiPlane - record.outLoPlane + 1), depth_(record.depth) {
    const std::int32_t colours = std::min(planes_, kColourPlanes);
    const std::uint8_t* back = record.backColor;
    const std::uint8_t* fore = record.foreColor;
    for (std::int32_t p = 0; p < std::min(planes_, kPalettePlanes); ++p) {
      for (std::int64_t t = 0; t <= kTop; ++t) {
        const auto at = static_cast<std::size_t>(p * (kTop + 1) + t);
        if (depth_ == 16) {
          const std::int64_t wide = (t * abi::kMaxSample16 + 127) / 255;
          if (p >= colours) {
            wide_[at] = static_cast<std::uint16_t>(wide);
          } else {
            const std::int64_t b = Wide(back[p]);
            const std::int64_t d = Wide(fore[p]) - b;
            // The shift rounds downward, so a negative difference gets one less than the half
            // added: a product of -16384, exactly minus one half, becomes -1, just as +16384
            // becomes 1.
            wide_[at] = static_cast<std::uint16_t>(b + ((d * wide + 16384 - (d < 0 ? 1 : 0)) >> 15));
          }
        } else if (depth_ == 32) {
          const float e = static_cast<float>(t) / 255.0f;
          if (p >= colours) {
            floats_[at] = e;
          } else {
            const float b = static_cast<float>(back[p]) / 255.0f;
            const float f = static_cast<float>(fore[p]) / 255.0f;
            floats_[at] = b + (f - b) * e;
          }
        } else if (p >= colours) {
          bytes_[at] = static_cast<std::uint8_t>(t);
        } else {
          // background + (foreground - background) t / 255, halves rounding up
          const std::int64_t d = static_cast<std::int64_t>(fore[p]) - back[p];
          // The floor matters when the foreground is darker. With background 200, foreground 100
          // and t = 2, the quotient is floor(-145 / 510) = -1, giving 199 for an exact 199.2;
          // division toward zero would give 200.
          bytes_[at] = static_cast<std::uint8_t>(back[p] + FloorDiv(2 * d * t + 255, 510));
        }
      }
    }
  }

  // The values index the tables unchecked, so they must lie in 0..255; the clamps in FibersRender
  // see to that. At depths 16 and 32 the output must be aligned for its sample type.
  void WriteRow(const std::int32_t* values, std::int32_t columns, std::uint8_t* out) const {
    if (depth_ == 16) {
      Write(values, columns, reinterpret_cast<std::uint16_t*>(out), wide_);
    } else if (depth_ == 32) {
      Write(values, columns, reinterpret_cast<float*>(out), floats_);
    } else {
      Write(values, columns, out, bytes_);
    }
  }

 private:
  // Planes past these (alpha channels) all take the value itself, as the last one does.
  static constexpr std::int32_t kPalettePlanes = kColourPlanes + 1;
  static constexpr std::size_t kEntries = static_cast<std::size_t>(kPalettePlanes * (kTop + 1));

  template <typename Sample>
  void Write(const std::int32_t* values, std::int32_t columns, Sample* out,
             const std::array<Sample, kEntries>& palette) const {
    switch (planes_) {
      case 1:
        return WritePixels<1>(values, columns, out, palette);
      case 3:
        return WritePixels<3>(values, columns, out, palette);
      case 4:
        return WritePixels<4>(values, columns, out, palette);
      default:
        break;
    }
    // Other plane counts look up one sample at a time. Plane 7, for example, reads block 4, the
    // last one, which holds the plain values.
    for (std::int32_t c = 0; c < columns; ++c) {
      const auto t = static_cast<std::size_t>(values[c]);
      Sample* pixel = out + static_cast<std::int64_t>(c) * planes_;
      for (std::int32_t p = 0; p < planes_; ++p) {
        pixel[p] = palette[static_cast<std::size_t>(std::min(p, kPalettePlanes - 1) * (kTop + 1)) + t];
      }
    }
  }

  // The common plane counts, with the planes of each value side by side.
  template <int kPlanes, typename Sample>
  static void WritePixels(const std::int32_t* values, std::int32_t columns, Sample* out,
                          const std::array<Sample, kEntries>& palette) {
    // Regrouped by value, a pixel becomes one short run of neighbouring samples: with three
    // planes, value 10 occupies entries 30 to 32.
    std::array<Sample, static_cast<std::size_t>(kPlanes * (kTop + 1))> pixels;
    for (std::size_t t = 0; t <= kTop; ++t) {
      for (std::size_t p = 0; p < kPlanes; ++p) pixels[t * kPlanes + p] = palette[p * (kTop + 1) + t];
    }
    for (std::int32_t c = 0; c < columns; ++c, out += kPlanes) {
      const Sample* pixel = &pixels[static_cast<std::size_t>(values[c]) * kPlanes];
      for (std::size_t p = 0; p < kPlanes; ++p) out[p] = pixel[p];
    }
  }

  std::int32_t planes_;
  std::int32_t depth_;
  std::array<std::uint8_t, kEntries> bytes_{};
  std::array<std::uint16_t, kEntries> wide_{};
  std::array<float, kEntries> floats_{};
};

}  // namespace

// Sets the whole generator state, so a given seed repeats the same sequence. The words are first
// filled by a multiply-and-add chain, then 310 results, ten times round the 31 words, are thrown
// away to mix them.
void FibersSeedRandom(FibersEngine& engine, std::int32_t seed) {
  engine.state[0] = static_cast<std::uint32_t>(seed);
  for (std::size_t i = 1; i < kFibersGeneratorWords; ++i)
    engine.state[i] = engine.state[i - 1] * kMultiplier + kIncrement;
  engine.front = kFront;
  engine.rear = 0;
  for (int i = 0; i < kWarmUpSteps; ++i) Step(engine);
}

void FibersRender(FibersEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!record.outData || !HasParameters(record)) return;
  const FibersParams params = LoadParameters(record, kFibersDefaults);
  // A negative strength would divide by zero in the carry; it weaves as the weakest the dialog offers.
  const std::int64_t strength = params.strength < 0 ? kFibersDialogMin : params.strength;
  const FibersNoiseSource noiseOf(params.variance);
  // Every call takes one step of the generator, so the order and number of calls are part of the
  // texture. A row takes one draw for each column and two more for its ends; adding, dropping or
  // reordering one changes what follows.
  auto noise = [&] { return noiseOf(Step(engine)); };

  const abi::Rect16& filter = record.filterRect;
  const abi::Rect16& out = record.outRect;
  const std::int32_t left = filter.left;
  const std::int32_t width = filter.right - filter.left;
  const std::int32_t first = out.left - left;
  const std::int32_t end = out.right - left;
  if (first < 0 || end > width) return;  // the output lies inside the filter rectangle
  const auto needed = static_cast<std::size_t>(width) + 8;
  // Without a row buffer of full width, as before Start has sized it, nothing is drawn.
  if (engine.row.size() < needed) return;
  std::int32_t* b = engine.row.data();
  auto* output = static_cast<std::uint8_t*>(record.outData);
  const Palette palette(record);

  for (std::int32_t y = out.top; y < out.bottom; ++y, output += record.outRowBytes) {
    if (!engine.seeded) {
      FibersSeedRandom(engine, params.seed);
      const std::uint32_t x1 = Step(engine);
      // The sixteen bits taken from the word are folded into 0..255: 0 gives 255, 32768 gives 0
      // and 65535 gives 255 again.
      const std::int64_t u = std::abs((static_cast<std::int64_t>((x1 >> 1) & 65535) * 255 - 8343297) >> 15);
      std::int64_t v = std::max<std::int64_t>(u + noise(), 0);
      if (filter.left <= filter.right) {
        v = std::min(v, kTop);
        // The walk fills width + 1 values, since the carry also reads the value to the right of
        // the last column. This row is not itself drawn: the first output row is already carried
        // down from it.
        for (std::int32_t c = 0; c <= width; ++c) {
          v = Clamp(v + noise());
          b[c] = static_cast<std::int32_t>(v);
        }
      }
      engine.seeded = true;
    }
    // The last column has no woven neighbour above and to the right, so one is made from the value
    // above it plus noise. This must come before the loop, while the buffer still holds the row
    // above.
    b[end] = static_cast<std::int32_t>(Clamp(b[end - 1 >= 0 ? end - 1 : 0] + noise()));
    // This stands in for the left neighbour of the first column, which has none.
    std::int64_t v = std::max<std::int64_t>(b[0] + noise(), 0);
    if (out.left < out.right && out.top < out.bottom) v = std::min(v, kTop);
    if (strength <= kNarrowStrength) {
      // Every term is small and not negative: the same quotient by a multiplication, off the chain of divisions
      // that links each value to the one on its left.
      const FibersQuotient quotient(static_cast<std::uint32_t>(2 * strength + 2));
      const auto weight = static_cast<std::uint32_t>(2 * strength);
      const auto rounding = static_cast<std::uint32_t>(strength + 1);
      auto carried = static_cast<std::uint32_t>(v);
      for (std::int32_t c = first; c < end; ++c) {
        const std::uint32_t sum =
            weight * static_cast<std::uint32_t>(b[c]) + carried + rounding + static_cast<std::uint32_t>(b[c + 1]);
        // Noise can take the sum below zero, so it is added in signed 64 bits and clamped before
        // going back to unsigned. The clamp also keeps the next numerator within the quotient's
        // limit.
        carried = static_cast<std::uint32_t>(Clamp(static_cast<std::int64_t>(quotient.Of(sum)) + noise()));
        b[c] = static_cast<std::int32_t>(carried);
      }
    } else {
      // Going left to right in place, b[c] and b[c + 1] still belong to the row above while v is
      // the new value on the left. With strength 4, above 100, left 110 and above-right 90, this
      // is (800 + 110 + 5 + 90) / 10 = 100 before noise. The narrow branch computes the same
      // thing.
      for (std::int32_t c = first; c < end; ++c) {
        v = Clamp((2 * strength * b[c] + v + (strength + 1) + b[c + 1]) / (2 * strength + 2) + noise());
        b[c] = static_cast<std::int32_t>(v);
      }
    }
    palette.WriteRow(b + first, end - first, output);
  }
}

}  // namespace Project
