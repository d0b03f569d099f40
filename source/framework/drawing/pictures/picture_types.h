// The resource types of interface pictures: a plain picture and the six button states, each with the type of its
// high-resolution twin. The icon store maps one to the other.
#pragma once

#include <cstdint>

#include "abi/types.h"

namespace Tarvo {

using ResType = std::uint32_t;

inline constexpr ResType kPictureResType = abi::MakeFourCC("PNGf");
inline constexpr ResType kNormalResType = abi::MakeFourCC("PICn");
inline constexpr ResType kDarkNormalResType = abi::MakeFourCC("PIND");
inline constexpr ResType kPressedResType = abi::MakeFourCC("PICp");
inline constexpr ResType kRolloverResType = abi::MakeFourCC("PICr");
inline constexpr ResType kInactiveResType = abi::MakeFourCC("PICi");
inline constexpr ResType kDisabledResType = abi::MakeFourCC("PICd");
inline constexpr ResType kDisabledInactiveResType = abi::MakeFourCC("PICx");

}  // namespace Tarvo
