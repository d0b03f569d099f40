/*
 * Packs one row of pixels at a time into run-length packets, splitting it into runs of equal
 * pixels and raw stretches, so that no packet written here crosses the end of a row.
 */
#include "formats/targa/targa_rle.h"

#include <algorithm>
#include <cstring>

namespace Project {
namespace {

// Size is either a compile-time constant or a plain number; both convert to the pixel size in
// bytes.
template <class Size>
void PackPixels(std::span<const std::uint8_t> row, Size size, std::vector<std::uint8_t>& out) {
  const std::size_t pixels = row.size() / size;
  auto pixel = [&](std::size_t i) { return row.data() + i * size; };
  auto same = [&](std::size_t a, std::size_t b) { return std::memcmp(pixel(a), pixel(b), size) == 0; };
  auto raw = [&](std::size_t from, std::size_t count) {
    while (count > 0) {
      const std::size_t m = std::min<std::size_t>(count, kTargaLongestPacket);
      // The header holds the count less one: 300 raw pixels become packets of 128, 128 and 44 with
      // headers 127, 127 and 43.
      out.push_back(static_cast<std::uint8_t>(m - 1));
      out.insert(out.end(), pixel(from), pixel(from) + m * size);
      from += m;
      count -= m;
    }
  };

  std::size_t p = 0;
  while (p < pixels) {
    if (p + 1 == pixels) {
      raw(p, 1);
      break;
    }
    std::size_t count = 1;
    if (same(p, p + 1)) {
      count = 2;
      while (p + count < pixels && same(p, p + count)) ++count;
      for (std::size_t left = count; left > 0;) {
        const std::size_t m = std::min<std::size_t>(left, kTargaLongestPacket);
        out.push_back(static_cast<std::uint8_t>(0x80 + (m - 1)));
        out.insert(out.end(), pixel(p), pixel(p) + size);
        left -= m;
      }
    } else {
      // Looks ahead for the next equal pair. For A B C C it stops with count 2, and C C becomes a
      // run on the next round; for A B C D it takes three, and D follows as a packet of its own.
      for (std::size_t k = 1; p + k + 1 < pixels; ++k) {
        if (same(p + k, p + k + 1)) {
          count = k;
          break;
        }
        count = k + 1;
        if (p + k + 2 >= pixels) break;
      }
      raw(p, count);
    }
    p += count;
  }
}

}  // namespace

void PackTargaRow(std::span<const std::uint8_t> row, int bytesPerPixel, std::vector<std::uint8_t>& out) {
  out.clear();
  switch (bytesPerPixel) {
    case 1:
      return PackPixels(row, TargaPixelSize<1>{}, out);
    case 2:
      return PackPixels(row, TargaPixelSize<2>{}, out);
    case 3:
      return PackPixels(row, TargaPixelSize<3>{}, out);
    case 4:
      return PackPixels(row, TargaPixelSize<4>{}, out);
    default:
      return PackPixels(row, static_cast<std::size_t>(bytesPerPixel), out);
  }
}

}  // namespace Project
