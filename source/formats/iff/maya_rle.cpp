/*
 * Packs one byte plane at a time and unpacks a whole tile, both with packets of at most 128 bytes.
 */
#include "formats/iff/maya_rle.h"

#include <algorithm>
#include <cstring>

namespace Project {
namespace {

constexpr std::size_t kLongestPacket = 128;
constexpr std::uint8_t kRunBit = 0x80;

}  // namespace

// Two equal bytes are enough to start a run. 5 5 5 7 8 9 9 becomes 82 05, 01 07 08, 81 09 in hex.
std::size_t PackMayaPlane(std::span<const std::uint8_t> plane, std::uint8_t* out) {
  const std::size_t n = plane.size();
  std::uint8_t* const begin = out;
  std::size_t p = 0;
  while (p < n) {
    if (p + 1 < n && plane[p] == plane[p + 1]) {
      std::size_t end = p + 2;
      while (end < n && plane[end] == plane[p]) ++end;
      // Long runs are split: 300 equal bytes give packets of 128, 128 and 44.
      for (std::size_t left = end - p; left > 0;) {
        const std::size_t count = std::min(left, kLongestPacket);
        *out++ = static_cast<std::uint8_t>((count - 1) | kRunBit);
        *out++ = plane[p];
        left -= count;
      }
      p = end;
      continue;
    }
    // Literals stop before a byte that equals its successor, leaving it to the next run; the last
    // byte has no successor and is taken.
    std::size_t end = p + 1;
    while (end < n && (end + 1 == n || plane[end] != plane[end + 1])) ++end;
    while (p < end) {
      const std::size_t count = std::min(end - p, kLongestPacket);
      *out++ = static_cast<std::uint8_t>(count - 1);
      std::memcpy(out, plane.data() + p, count);
      out += count;
      p += count;
    }
  }
  return static_cast<std::size_t>(out - begin);
}

bool UnpackMayaTile(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
  std::size_t at = 0;
  std::size_t made = 0;
  while (made < out.size() && in.size() - at >= 2) {
    const std::uint8_t header = in[at++];
    // Clipped to the room left, so an overlong packet cannot write past out.
    std::size_t count = std::min<std::size_t>((header & 0x7F) + 1, out.size() - made);
    if ((header & kRunBit) != 0) {
      std::memset(out.data() + made, in[at++], count);
    } else {
      // A truncated literal copies what is there; the loop then ends and the result shows whether
      // out was filled.
      count = std::min(count, in.size() - at);
      std::memcpy(out.data() + made, in.data() + at, count);
      at += count;
    }
    made += count;
  }
  return made == out.size();
}

}  // namespace Project
