#include "formats/iff/ilbm_planes.h"

#include <cstring>

namespace Project {
namespace {

constexpr int kHamControlShift = 4;
constexpr int kHamLevel = 17;  // four bits widened to eight

}  // namespace

void PlanesToChunky(const std::uint8_t* planes, std::int64_t planeRowBytes, int planeCount, std::int32_t width,
                    std::uint8_t* chunky) {
  const int q = (planeCount + 7) / 8;
  std::memset(chunky, 0, static_cast<std::size_t>(q) * static_cast<std::size_t>(width));
  for (int k = 0; k < planeCount; ++k) {
    const std::uint8_t* plane = planes + k * planeRowBytes;
    std::uint8_t* out = chunky + k / 8;
    const auto bit = static_cast<std::uint8_t>(1u << (k % 8));
    for (std::int32_t x0 = 0; x0 < width; x0 += 8) {
      const std::uint8_t byte = plane[x0 / 8];
      if (byte == 0) continue;
      const std::int32_t end = width - x0 < 8 ? width - x0 : 8;
      for (std::int32_t i = 0; i < end; ++i) {
        if ((byte >> (7 - i) & 1) != 0) out[static_cast<std::size_t>(x0 + i) * q] |= bit;
      }
    }
  }
}

void ChunkyToPlanes(const std::uint8_t* chunky, std::int32_t width, int planeCount, std::int64_t planeRowBytes,
                    std::uint8_t* planes) {
  const int q = (planeCount + 7) / 8;
  std::memset(planes, 0, static_cast<std::size_t>(planeCount * planeRowBytes));
  for (int k = 0; k < planeCount; ++k) {
    std::uint8_t* plane = planes + k * planeRowBytes;
    const std::uint8_t* in = chunky + k / 8;
    const int shift = k % 8;
    for (std::int32_t x = 0; x < width; ++x) {
      if ((in[static_cast<std::size_t>(x) * q] >> shift & 1) != 0) {
        plane[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
  }
}

void DecodeHamRow(const std::uint8_t* values, std::int32_t width, const ColourTables& tables, std::uint8_t* rgb) {
  std::uint8_t r = tables.red[0], g = tables.green[0], b = tables.blue[0];
  for (std::int32_t x = 0; x < width; ++x) {
    const std::uint8_t v = values[x];
    const std::uint8_t d = v & 0x0F;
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
