// The resource types of interface pictures: a plain picture and the six button states, each with the type of its
// high-resolution twin. The icon store maps one to the other.
#pragma once

#include <cstdint>

namespace Tarvo {

using ResType = std::uint32_t;

constexpr ResType PictureType(const char (&code)[5]) {
  return (ResType(std::uint8_t(code[0])) << 24) | (ResType(std::uint8_t(code[1])) << 16) |
         (ResType(std::uint8_t(code[2])) << 8) | ResType(std::uint8_t(code[3]));
}

inline constexpr ResType kPictureResType = PictureType("PNGf");
inline constexpr ResType kNormalResType = PictureType("PICn");
inline constexpr ResType kDarkNormalResType = PictureType("PIND");
inline constexpr ResType kPressedResType = PictureType("PICp");
inline constexpr ResType kRolloverResType = PictureType("PICr");
inline constexpr ResType kInactiveResType = PictureType("PICi");
inline constexpr ResType kDisabledResType = PictureType("PICd");
inline constexpr ResType kDisabledInactiveResType = PictureType("PICx");

}  // namespace Tarvo
