// The words that describe a framework window: its kind (which chooses the platform window and its layer), the
// feature bits fixed at construction and the state bits that the window recomputes when its platform window is
// made. The layout language gives kinds with "window_style" and features with "window_features".
#pragma once

#include <cstdint>

namespace Tarvo {

enum WindowKind : std::int32_t {
  kWin_Document = 1,
  kWin_Alert = 2,
  kWin_Dialog = 3,
  kWin_Palette = 4,
  kWin_Toolbar = 5,
  kWin_Popup = 6,
  kWin_MDIFrame = 7,
  kWin_MDIDocument = 8,
  kWin_DocumentSeamless = 12,
};

enum WindowFeature : std::uint32_t {
  kWin_NoFeatures = 0,
  kWin_CanClose = 0x1,
  kWin_CanMove = 0x2,
  kWin_CanSize = 0x4,
  kWin_HasSizeBox = 0x8,
  kWin_LiveResize = 0x10,
  kWin_CanZoom = 0x20,
  kWin_CanMaximize = 0x20,
  kWin_CanCollapse = 0x40,
  kWin_CanMinimize = 0x40,
  kWin_AllFeatures = 0x7f,
  kWin_CanTarget = 0x80,
  kWin_CanBullseye = 0x100,
  kWin_CanTabStop = 0x200,
  kWin_AllTargeting = 0x380,
  kWin_OpenHidden = 0x400,
  kWin_AutoDelete = 0x800,
  kWin_DisableOwner = 0x1000,
  kWin_DropFiles = 0x2000,
  kWin_ResolutionIndependent = 0x4000,
};

// State bits of a window while its platform window exists.
namespace window_state_bit {
inline constexpr std::uint32_t kPopupLayer = 0x1;
inline constexpr std::uint32_t kModal = 0x2;
inline constexpr std::uint32_t kFloatingLayer = 0x4;
inline constexpr std::uint32_t kUtilityLayer = 0x8;
inline constexpr std::uint32_t kCloseBox = 0x20;
inline constexpr std::uint32_t kMovable = 0x40;
inline constexpr std::uint32_t kResizable = 0x80;
inline constexpr std::uint32_t kSizeBox = 0x100;
inline constexpr std::uint32_t kLiveResize = 0x200;
inline constexpr std::uint32_t kZoomable = 0x400;
inline constexpr std::uint32_t kCollapsible = 0x800;
inline constexpr std::uint32_t kDisablesOwner = 0x4000;
inline constexpr std::uint32_t kModalLevelEntered = 0x8000;
inline constexpr std::uint32_t kResizing = 0x20000;
inline constexpr std::uint32_t kMoving = 0x40000;
inline constexpr std::uint32_t kHiddenBySuspend = 0x100000;
inline constexpr std::uint32_t kActiveAtSuspend = 0x200000;
inline constexpr std::uint32_t kClearedOnCreate = 0x800000 | 0x1000000;
inline constexpr std::uint32_t kRedrawOnGeometryChange = 0x2000000;
inline constexpr std::uint32_t kAcceptsDrops = 0x4000000;
inline constexpr std::uint32_t kFullScreen = 0x8000000;
inline constexpr std::uint32_t kFullScreenModeEntered = 0x10000000;
inline constexpr std::uint32_t kOverlay = 0x20000000;
}  // namespace window_state_bit

// The window-class codes that pass from the kind to the platform window.
enum class WindowClassCode : std::int32_t {
  kAlert = 1,
  kMovableAlert = 2,
  kModal = 3,
  kMovableModal = 4,
  kFloating = 5,
  kDocument = 6,
  kUtility = 8,
  kHelp = 10,
  kToolbar = 12,
  kPlain = 13,
  kOverlay = 14,
  kSimple = 18,
};

// Attribute bits that the class code travels with.
namespace window_attribute {
inline constexpr std::uint32_t kCloseBox = 0x1;
inline constexpr std::uint32_t kZoomBox = 0x6;
inline constexpr std::uint32_t kCollapseBox = 0x8;
inline constexpr std::uint32_t kResizable = 0x10;
inline constexpr std::uint32_t kNoTitleBar = 0x200;
inline constexpr std::uint32_t kStandard = 0x100000;
inline constexpr std::uint32_t kLiveResize = 0x10000000;
}  // namespace window_attribute

// Levels of platform windows, a higher one staying above a lower: floating panels and lifted dialogs, and above
// them help windows, pop-ups and tips.
inline constexpr std::int32_t kFloatingWindowLevel = 3;
inline constexpr std::int32_t kHelpWindowLevel = 25;

}  // namespace Tarvo
