/*
 * Holds LimitedHalfBits, which turns one float into half bits, against the OpenEXR library's own
 * half type, then holds NarrowRow, which turns rows of interleaved planes into Rgba pixels,
 * against LimitedHalfBits. The second test takes the first one's subject as its reference, so when
 * both fail the single-value conversion is the place to begin.
 */
#include "formats/openexr/half_conversion.h"

#include <gtest/gtest.h>
#include <half.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Project {
namespace {

// The library's own conversion, after the same limits.
std::uint16_t LibraryHalf(float value) {
  // std::clamp needs ordered values and a NaN has no order, so NaNs go round it and the library
  // decides which payload bits survive.
  if (std::isnan(value)) return half(value).bits();
  // 65504 is the largest finite half, so 70000 and infinity are both expected as 0x7BFF, not as
  // the half's infinity 0x7C00.
  return half(std::clamp(value, -65504.0f, 65504.0f)).bits();
}

float FromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

float HalfValue(std::uint32_t bits) {
  half value;
  value.setBits(static_cast<std::uint16_t>(bits));
  return value;
}

TEST(HalfConversion, GivesTheLibrarysBitsForEveryKindOfFloat) {
  std::vector<float> values = {0.0f,
                               -0.0f,
                               1.0f,
                               65504.0f,
                               65519.0f,
                               65520.0f,
                               70000.0f,
                               -70000.0f,
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN(),
                               FromBits(0x7F80'0001),  // a NaN whose payload lies below the half's bits
                               FromBits(0xFFC0'1234),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::min()};
  // Every half, the floats just beside it, and the ties halfway to the next one, both signs.
  for (std::uint32_t h = 0; h < 0x7C00; ++h) {
    // At h = 0, exact - 1 wraps to 0xFFFFFFFF, a NaN. At h = 0x7BFF, next and tie are infinity, so
    // the tie's neighbours are a NaN and the largest finite float.
    const std::uint32_t exact = std::bit_cast<std::uint32_t>(HalfValue(h));
    const float next = HalfValue(h + 1);
    // A float holds the midpoint of two neighbouring halves exactly. Between 0x3C00 (1.0) and
    // 0x3C01 (1.0009765625) it is 1.00048828125, which rounds to the even 0x3C00, while the next
    // float up gives 0x3C01.
    const float tie = (FromBits(exact) + next) / 2;
    for (const float v :
         {FromBits(exact), FromBits(exact + 1), FromBits(exact - 1), tie,
          FromBits(std::bit_cast<std::uint32_t>(tie) + 1), FromBits(std::bit_cast<std::uint32_t>(tie) - 1)}) {
      values.push_back(v);
      values.push_back(-v);
    }
  }
  // And a sweep through all bit patterns, at a stride prime to every field.
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 4099) {
    // The counter has 64 bits because a 32-bit one could never reach the bound of 2^32, and the
    // loop would not end.
    values.push_back(FromBits(static_cast<std::uint32_t>(bits)));
  }
  int wrong = 0;
  for (std::size_t i = 0; i < values.size() && wrong < 10; ++i) {
    if (const std::uint16_t converted = LimitedHalfBits(values[i]); converted != LibraryHalf(values[i])) {
      ++wrong;
      ADD_FAILURE() << std::hex << std::bit_cast<std::uint32_t>(values[i]) << " gives " << converted << ", the library "
                    << LibraryHalf(values[i]);
    }
  }
}

// The layouts compiled for their plane count and those taken at run time, on rows of awkward widths.
TEST(HalfConversion, RowsOfPixelsMatchOneValueAtATime) {
  const HostPixel layouts[] = {{3, -1}, {4, 3}, {5, 3}, {5, 4}, {5, -1}, {6, -1}, {4, -1}};
  const std::uint16_t opaque = half(1.0f).bits();
  for (const HostPixel layout : layouts) {
    for (const std::size_t width : {1u, 7u, 8u, 9u, 33u}) {
      const auto planes = static_cast<std::size_t>(layout.planes);
      std::vector<float> row(width * planes);
      for (std::size_t i = 0; i < row.size(); ++i) {
        // Every fifth value is lifted by 100000, past the limit of 65504, so the row conversion
        // has to clamp too. With five planes these all fall in plane 4, the alpha of one layout.
        row[i] = static_cast<float>(i) * 1e-3f - 0.01f + (i % 5 == 4 ? 1e5f : 0) + (i % 7 == 6 ? 3e-6f : 0);
      }
      std::vector<Imf::Rgba> out(width + 1);
      // The extra pixel after the row carries a marker, which a write rounded up to a whole block
      // of pixels would destroy.
      out[width].r.setBits(0xABCD);
      NarrowRow(row, layout, std::span(out).first(width));
      const std::string where = std::to_string(planes) + " planes, alpha " + std::to_string(layout.alphaPlane) +
                                ", width " + std::to_string(width) + ", pixel ";
      for (std::size_t x = 0; x < width; ++x) {
        const float* pixel = row.data() + x * planes;
        EXPECT_EQ(out[x].r.bits(), LimitedHalfBits(pixel[0])) << where << x;
        EXPECT_EQ(out[x].g.bits(), LimitedHalfBits(pixel[1])) << where << x;
        EXPECT_EQ(out[x].b.bits(), LimitedHalfBits(pixel[2])) << where << x;
        EXPECT_EQ(out[x].a.bits(), layout.alphaPlane >= 0 ? LimitedHalfBits(pixel[layout.alphaPlane]) : opaque)
            << where << x;
      }
      EXPECT_EQ(out[width].r.bits(), 0xABCD) << "nothing is written past the row";
    }
  }
}

}  // namespace
}  // namespace Project
