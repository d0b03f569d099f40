/*
 * Packs and unpacks single plane rows as packets of a header byte followed by one repeated byte or
 * by literals. The two functions share no state, and the unpacker stops when its output is full,
 * not when the input ends.
 */
#include "formats/iff/byterun1.h"

#include <algorithm>
#include <cstring>

namespace Project {
namespace {

constexpr std::size_t kLongestRun = 128;
constexpr std::size_t kShortestRun = 3;  // two equal bytes cost as much as a literal

}  // namespace

std::size_t PackByteRun1(std::span<const std::uint8_t> row, std::uint8_t* out) {
  const std::size_t n = row.size();
  std::uint8_t* const begin = out;
  std::size_t p = 0;
  while (p < n) {
    // Equal bytes from p on, not counting the row's last byte.
    std::size_t k = 0;
    while (p + k + 1 < n && k < kLongestRun && row[p + k] == row[p]) ++k;
    // Four bytes of 7 count as k = 3: they become header -2 with 7, then a literal packet of the
    // last 7.
    if (k >= kShortestRun) {
      *out++ = static_cast<std::uint8_t>(1 - static_cast<int>(k));
      *out++ = row[p];
      p += k;
      continue;
    }
    std::size_t length = 0;
    for (std::size_t j = 1;; ++j) {
      if (p + j + 3 > n) {  // p + j > n - 3
        length = std::min(n - p, kLongestRun);
        break;
      }
      // Literals also stop three bytes before the row's end, so 1 2 3 4 5 becomes a packet of two
      // and a packet of three.
      if (p + j + 3 == n || j == kLongestRun) {
        length = j;
        break;
      }
      if (row[p + j] == row[p + j + 1] && row[p + j + 1] == row[p + j + 2]) {
        length = j;
        break;
      }
    }
    *out++ = static_cast<std::uint8_t>(length - 1);
    std::memcpy(out, row.data() + p, length);
    out += length;
    p += length;
  }
  return static_cast<std::size_t>(out - begin);
}

ByteRun1Decoded UnpackByteRun1(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
  std::size_t at = 0;
  std::size_t made = 0;
  while (made < out.size()) {
    if (at >= in.size()) return {at, false};
    const auto header = static_cast<std::int8_t>(in[at++]);
    const std::size_t missing = out.size() - made;
    if (header >= 0) {
      const std::size_t count = static_cast<std::size_t>(header) + 1;
      if (in.size() - at < std::min(count, missing)) return {in.size(), false};
      const std::size_t copied = std::min(count, missing);
      std::memcpy(out.data() + made, in.data() + at, copied);
      // A packet that overruns the output is still stepped over whole if the input holds all of
      // it: six literals with four missing copy four and advance six.
      at += count <= in.size() - at ? count : copied;
      made += copied;
    } else {
      if (at >= in.size()) return {at, false};
      const std::size_t count = header == -128 ? 129 : static_cast<std::size_t>(1 - header);
      const std::size_t filled = std::min(count, missing);
      std::memset(out.data() + made, in[at++], filled);
      made += filled;
    }
  }
  return {at, true};
}

}  // namespace Project
