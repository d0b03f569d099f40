/*
 * Fills the rows that one band is responsible for, column by column, after mapping the band's row
 * numbers onto rows that exist in the filter rectangle. ProcessDeinterlaceBand picks a sample
 * trait by depth and hands the band to Process, which reads through `in`, writes through `out` and
 * leaves rounding and clamping to the trait. The first band of an interpolated plane also settles
 * the rows at the top edge; later bands write only their rows 2 and 3.
 */
#include "filters/deinterlace/deinterlace_band.h"

#include <cstring>

#include "framework/pixmaps/sample_traits.h"

namespace Project {

namespace {

// The averaging of two kept rows and the four-row kernel (-1, 6, 6, -1) / 10 of each depth.
struct Bytes {
  using Sample = std::uint8_t;
  static Sample Average(Sample a, Sample b) { return static_cast<Sample>((a + b + 1) >> 1); }
  static Sample Interpolate(Sample p0, Sample p2, Sample p4, Sample p6) {
    // The 5 rounds the division by 10: four samples of 100 give 1005, hence 100. The kernel can
    // overshoot, so 0, 255, 255, 0 gives 3065 and is cut to 255. Values from -9 to -1 need no
    // test, because the division truncates them to 0.
    const std::int32_t v = 5 - p0 + 6 * (p2 + p4) - p6;
    if (v > 2559) return 255;
    if (v < -9) return 0;
    return static_cast<Sample>(v / 10);
  }
};

struct Words {
  using Sample = std::uint16_t;
  static Sample Average(Sample a, Sample b) { return static_cast<Sample>((a + b + 1) >> 1); }
  static Sample Interpolate(Sample p0, Sample p2, Sample p4, Sample p6) {
    const std::int32_t q = (5 - p0 + 6 * (p2 + p4) - p6) / 10;
    if (q > Tarvo::SampleTraits<Sample>::kLargest) return static_cast<Sample>(Tarvo::SampleTraits<Sample>::kLargest);
    if (q <= 0) return 0;
    return static_cast<Sample>(q);
  }
};

// Floating-point planes never use the outer rows of the kernel.
struct Floats {
  using Sample = float;
  static Sample Average(Sample a, Sample b) { return (a + b) * 0.5f; }
  static Sample Interpolate(Sample, Sample p2, Sample p4, Sample) { return (p2 + p4) * 0.5f; }
};

constexpr int kInputRows = 7;
constexpr int kOutputRows = 4;

template <class Trait>
void Process(const DeinterlaceBand& band) {
  using Sample = typename Trait::Sample;
  // Rows below the filter rectangle fall back on the nearest kept row above them.
  auto inside = [&](int row) { return row < band.rowsInside; };
  // Later entries build on earlier ones, so the order of these lines matters. With rowsInside 1
  // every entry ends at 0, and no read or write leaves the single row.
  int in[kInputRows] = {};
  in[1] = inside(1) ? 1 : in[0];
  in[2] = inside(2) ? 2 : in[1];
  in[3] = inside(3) ? 3 : in[2];
  in[4] = inside(4) ? 4 : in[2];
  in[6] = inside(6) ? 6 : in[4];
  int out[kOutputRows] = {};
  out[1] = inside(1) ? 1 : out[0];
  out[2] = inside(2) ? 2 : out[1];
  out[3] = inside(3) ? 3 : out[2];

  const bool interpolate = band.create == DeinterlaceFill::Interpolation;
  const bool odd = band.eliminate == DeinterlaceField::Odd;
  for (std::int32_t x = 0; x < band.columns; ++x) {
    auto get = [&](int row) {
      Sample value;
      std::memcpy(&value,
                  band.input + static_cast<std::int64_t>(in[row]) * band.inputRowBytes +
                      static_cast<std::int64_t>(x) * band.inputColumnBytes,
                  sizeof value);
      return value;
    };
    auto put = [&](int row, Sample value) {
      std::memcpy(band.output + static_cast<std::int64_t>(out[row]) * band.outputRowBytes +
                      static_cast<std::int64_t>(x) * band.outputColumnBytes,
                  &value, sizeof value);
    };
    // The writes of one column in this order: where two output rows fall on one row, the later write stands.
    if (!interpolate) {
      const Sample kept = odd ? get(1) : get(0);
      put(0, kept);
      put(1, kept);
    } else if (band.first && odd) {
      // Row 0 has no kept row above it to average with, so it repeats row 1.
      put(0, get(1));
      put(1, get(1));
      put(2, Trait::Average(get(1), get(3)));
    } else if (band.first) {
      put(1, Trait::Average(get(0), get(2)));
      put(0, get(0));
      put(2, get(2));
      put(3, Trait::Interpolate(get(0), get(2), get(4), get(6)));
    } else {
      // For the even field, a band at filter row 2 reads rows 2, 4, 6 and 8, copies row 4 and
      // makes row 5.
      put(2, get(2));
      put(3, Trait::Interpolate(get(0), get(2), get(4), get(6)));
    }
  }
}

}  // namespace

bool ProcessDeinterlaceBand(const DeinterlaceBand& band, std::int32_t depth) {
  switch (depth) {
    case 8:
      Process<Bytes>(band);
      return true;
    case 16:
      Process<Words>(band);
      return true;
    case 32:
      Process<Floats>(band);
      return true;
    default:
      return false;
  }
}

}  // namespace Project
