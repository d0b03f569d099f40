// What the port takes from the theme service, which lives in a later layer: the theme installs itself here when
// it is made, and the port falls back to fixed values while none is installed.
#pragma once

#include <cstdint>

#include "framework/core/geometry/rect.h"

namespace Tarvo {

class CBrush;
class CSystemPort;

class CPortTheme {
 public:
  virtual ~CPortTheme() = default;
  // The inverting brush (black, transfer mode 2) of the theme.
  virtual CBrush GetInvertBrush() = 0;
  // The theme's colour of dimmed text, 0xTTRRGGBB.
  virtual std::uint32_t GetDimmedTextColor() = 0;
  // The theme's scratch port of at least the rectangle's size, its origin at the rectangle's top-left and its clip
  // the rectangle; null when it has none.
  virtual CSystemPort* GetPortScratch(const CRectL& rect) = 0;
  // The theme's colour of a number, 0xTTRRGGBB; the fallback when the theme has none.
  virtual std::uint32_t GetThemeColor(std::int32_t index, std::uint32_t fallback) {
    (void)index;
    return fallback;
  }
};

// Numbers of the theme's colours that drawings in more than one place name.
namespace theme_colour {
inline constexpr std::int32_t kPanelBackground = 0;
inline constexpr std::int32_t kLabelText = 8;
inline constexpr std::int32_t kDisabledText = 10;
inline constexpr std::int32_t kAccent = 11;
inline constexpr std::int32_t kTitleText = 29;
inline constexpr std::int32_t kControlFace = 42;
inline constexpr std::int32_t kControlFrame = 43;
inline constexpr std::int32_t kPressedControlFace = 44;
inline constexpr std::int32_t kPressedControlFrame = 45;
inline constexpr std::int32_t kDisabledControlFace = 46;
inline constexpr std::int32_t kDisabledControlFrame = 47;
}  // namespace theme_colour

// Null while no theme is installed.
CPortTheme* GetPortTheme();
void SetPortTheme(CPortTheme* theme);

}  // namespace Tarvo
