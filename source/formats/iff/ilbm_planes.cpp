/*
 * Converts rows between bit planes and chunky pixels, and turns hold-and-modify values into RGB.
 * Both plane conversions gather an 8 by 8 bit block in a 64-bit word and share one transpose,
 * which is its own inverse and so serves either direction.
 */
#include "formats/iff/ilbm_planes.h"

#include <cstring>

namespace Project {
namespace {

constexpr int kHamControlShift = 4;
constexpr int kHamLevel = 17;  // four bits widened to eight

// Transposes an 8 by 8 bit matrix: bit c of byte r moves to bit r of byte c.
std::uint64_t Transpose8x8(std::uint64_t x) {
  // Swaps single bits within 2 by 2 blocks, then 2 by 2 blocks within 4 by 4, then the 4 by 4
  // quarters.
  x = (x & 0xAA55AA55AA55AA55ull) | ((x & 0x00AA00AA00AA00AAull) << 7) | ((x >> 7) & 0x00AA00AA00AA00AAull);
  x = (x & 0xCCCC3333CCCC3333ull) | ((x & 0x0000CCCC0000CCCCull) << 14) | ((x >> 14) & 0x0000CCCC0000CCCCull);
  x = (x & 0xF0F0F0F00F0F0F0Full) | ((x & 0x00000000F0F0F0F0ull) << 28) | ((x >> 28) & 0x00000000F0F0F0F0ull);
  return x;
}

}  // namespace

// Eight pixels at a time, eight planes at a time: the plane bytes of a group form the rows of a bit matrix whose
// transpose holds the pixels' bytes, pixel i in byte 7 - i.
void PlanesToChunky(const std::uint8_t* planes, std::int64_t planeRowBytes, int planeCount, std::int32_t width,
                    std::uint8_t* chunky) {
  // Each group of eight planes fills one byte of the pixel: 24 planes give q = 3, and planes 8 to
  // 15 land in byte 1.
  const int q = (planeCount + 7) / 8;
  for (int group = 0; group < q; ++group) {
    const int first = group * 8;
    const int count = planeCount - first < 8 ? planeCount - first : 8;
    for (std::int32_t x0 = 0; x0 < width; x0 += 8) {
      std::uint64_t matrix = 0;
      for (int k = 0; k < count; ++k) {
        matrix |= std::uint64_t{planes[(first + k) * planeRowBytes + x0 / 8]} << (8 * k);
      }
      if (matrix != 0) matrix = Transpose8x8(matrix);
      // Padding pixels are dropped: a width of 10 writes two pixels from the second plane byte.
      const std::int32_t end = width - x0 < 8 ? width - x0 : 8;
      for (std::int32_t i = 0; i < end; ++i) {
        chunky[static_cast<std::size_t>(x0 + i) * q + group] = static_cast<std::uint8_t>(matrix >> (8 * (7 - i)));
      }
    }
  }
}

void ChunkyToPlanes(const std::uint8_t* chunky, std::int32_t width, int planeCount, std::int64_t planeRowBytes,
                    std::uint8_t* planes) {
  const int q = (planeCount + 7) / 8;
  // The clearing is needed because the loop below skips blocks whose bits are all zero.
  std::memset(planes, 0, static_cast<std::size_t>(planeCount * planeRowBytes));
  for (int group = 0; group < q; ++group) {
    const int first = group * 8;
    const int count = planeCount - first < 8 ? planeCount - first : 8;
    // Bits above the last plane are dropped, so with five planes keep is 0x1F.
    const std::uint64_t keep = count == 8 ? ~0ull : (1ull << count) - 1;
    for (std::int32_t x0 = 0; x0 < width; x0 += 8) {
      std::uint64_t matrix = 0;
      const std::int32_t end = width - x0 < 8 ? width - x0 : 8;
      for (std::int32_t i = 0; i < end; ++i) {
        const std::uint64_t value = chunky[static_cast<std::size_t>(x0 + i) * q + group] & keep;
        matrix |= value << (8 * (7 - i));
      }
      if (matrix == 0) continue;
      matrix = Transpose8x8(matrix);
      for (int k = 0; k < count; ++k) {
        planes[(first + k) * planeRowBytes + x0 / 8] = static_cast<std::uint8_t>(matrix >> (8 * k));
      }
    }
  }
}

void DecodeHamRow(const std::uint8_t* values, std::int32_t width, const ColourTables& tables, std::uint8_t* rgb) {
  // The colour carries over from pixel to pixel, so a row must be decoded from its left end.
  std::uint8_t r = tables.red[0], g = tables.green[0], b = tables.blue[0];
  for (std::int32_t x = 0; x < width; ++x) {
    const std::uint8_t v = values[x];
    const std::uint8_t d = v & 0x0F;
    // For example, 0x2C has control 2 and low bits 12, so red becomes 12 * 17 = 204 while green
    // and blue stay.
    switch ((v >> kHamControlShift) & 3) {
      case 0:
        r = tables.red[d], g = tables.green[d], b = tables.blue[d];
        break;
      case 1:
        b = static_cast<std::uint8_t>(d * kHamLevel);
        break;
      case 2:
        r = static_cast<std::uint8_t>(d * kHamLevel);
        break;
      default:
        g = static_cast<std::uint8_t>(d * kHamLevel);
        break;
    }
    rgb[3 * x] = r, rgb[3 * x + 1] = g, rgb[3 * x + 2] = b;
  }
}

}  // namespace Project
