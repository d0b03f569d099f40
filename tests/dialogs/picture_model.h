// The distortion pictures' drawing as it is described, worked in plain integers for the tests to compare with:
// coordinates kept in bytes, and a segment placed eight ways about the 128-unit square.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Project::picture_model {

using Segment = std::array<std::uint8_t, 4>;

inline std::uint8_t Byte(std::int64_t v) { return static_cast<std::uint8_t>(v & 0xff); }

// (a, b) to (a2, b2), then mirrored about the middle lines and the diagonals, in the order the pictures draw them.
inline void EightPlacements(std::int64_t a, std::int64_t b, std::int64_t a2, std::int64_t b2,
                            std::vector<Segment>& out) {
  const std::int64_t places[8][4] = {
      {a, b, a2, b2}, {a, 128 - b, a2, 128 - b2}, {128 - a, b, 128 - a2, b2}, {128 - a, 128 - b, 128 - a2, 128 - b2},
      {b, a, b2, a2}, {b, 128 - a, b2, 128 - a2}, {128 - b, a, 128 - b2, a2}, {128 - b, 128 - a, 128 - b2, 128 - a2}};
  for (const auto& p : places) out.push_back({Byte(p[0]), Byte(p[1]), Byte(p[2]), Byte(p[3])});
}

}  // namespace Project::picture_model
