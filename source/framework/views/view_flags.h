// The words that describe a view: the option word that layouts and constructors give, the state word that every
// view operation reads, and the binding word that moves and sizes a view when its supervisor's image changes.
#pragma once

#include <cstdint>

namespace Tarvo {

// The option word ("kView_" constants of the layouts).
namespace ViewOption {
inline constexpr std::uint32_t kNone = 0;
// The state word has no bits named like these first two flags; it holds the positive senses,
// kShown and kOwnEnabled.
inline constexpr std::uint32_t kInvisible = 0x1;
inline constexpr std::uint32_t kDisabled = 0x2;
inline constexpr std::uint32_t kTarget = 0x4;
inline constexpr std::uint32_t kBullseye = 0x8;
inline constexpr std::uint32_t kTabStop = 0x10;
inline constexpr std::uint32_t kTargetRing = 0x20;
inline constexpr std::uint32_t kContextClick = 0x40;
inline constexpr std::uint32_t kInvalidOnActivate = 0x80;
inline constexpr std::uint32_t kDrawBuffer = 0x100;
inline constexpr std::uint32_t kDrawParts = 0x200;
inline constexpr std::uint32_t kChunkyScroll = 0x400;
inline constexpr std::uint32_t kEntireScroll = 0x800;
inline constexpr std::uint32_t kBigCoordinates = 0x1000;
inline constexpr std::uint32_t kIgnoreMouseEvents = 0x2000;
inline constexpr std::uint32_t kMultiOnMouseUp = 0x4000;
inline constexpr std::uint32_t kNoFocusOnClick = 0x8000;
inline constexpr std::uint32_t kNoTabNavigate = 0x10000;
inline constexpr std::uint32_t kSupressSurrenders = 0x20000;
inline constexpr std::uint32_t kNoScaleUIForFont = 0x40000;
}  // namespace ViewOption

// The state word.
namespace ViewState {
// The bit positions differ from the option word, and no single shift turns one into the other:
// kTarget is 0x4 there and 0x80 here, kContextClick is 0x40 there and 0x20000 here. A flag has to
// be carried over by name, not by copying the word.
inline constexpr std::uint32_t kShown = 0x1;
inline constexpr std::uint32_t kSupervisorVisible = 0x2;
inline constexpr std::uint32_t kOwnEnabled = 0x4;
inline constexpr std::uint32_t kSupervisorEnabled = 0x8;
inline constexpr std::uint32_t kActive = 0x10;
inline constexpr std::uint32_t kMinimized = 0x20;
inline constexpr std::uint32_t kMaximized = 0x40;
inline constexpr std::uint32_t kTarget = 0x80;
inline constexpr std::uint32_t kBullseye = 0x100;
inline constexpr std::uint32_t kTabStop = 0x200;
inline constexpr std::uint32_t kTargetRing = 0x400;
inline constexpr std::uint32_t kInvalidOnActivate = 0x800;
inline constexpr std::uint32_t kDrawBuffer = 0x1000;
inline constexpr std::uint32_t kDrawParts = 0x2000;
inline constexpr std::uint32_t kChunkyScroll = 0x4000;
inline constexpr std::uint32_t kEntireScroll = 0x8000;
inline constexpr std::uint32_t kBigCoordinates = 0x10000;
inline constexpr std::uint32_t kContextClick = 0x20000;
inline constexpr std::uint32_t kIgnoreMouseEvents = 0x40000;
// With this bit set, MouseDown leaves the count of a repeated press alone and MouseUp does the
// counting.
inline constexpr std::uint32_t kMultiOnMouseUp = 0x80000;
inline constexpr std::uint32_t kNoFocusOnClick = 0x100000;
inline constexpr std::uint32_t kNoTabNavigate = 0x200000;
inline constexpr std::uint32_t kSupressSurrenders = 0x400000;
inline constexpr std::uint32_t kInitialized = 0x800000;
inline constexpr std::uint32_t kLayered = 0x1000000;
inline constexpr std::uint32_t kTrack = 0x2000000;
inline constexpr std::uint32_t kNoScaleUIForFont = 0x4000000;

// A view's own bit and the one that comes from its supervisor are kept apart, so a change in the
// supervisor need not disturb what the view itself was set to.
inline constexpr std::uint32_t kVisible = kShown | kSupervisorVisible;
inline constexpr std::uint32_t kEnabled = kOwnEnabled | kSupervisorEnabled;
// What a pane takes over from its supervisor while attached.
inline constexpr std::uint32_t kInherited = kSupervisorVisible | kSupervisorEnabled | kActive | kMinimized | kMaximized;
}  // namespace ViewState

// The binding word ("kBind_" constants of the layouts).
namespace Bind {
// With no bit set, BindSpan returns the span unchanged, whatever the supervisor's image does.
inline constexpr std::uint32_t kFixed = 0;
// With an edge bit, sizeable lets just that edge follow: kXSizeable and kRight turn 10..50 into
// 10..70 when the reference's right edge moves by 20.
inline constexpr std::uint32_t kXSizeable = 0x1;
inline constexpr std::uint32_t kYSizeable = 0x2;
// Centring places the view from the middle of the reference; kLeft or kRight then choose the half
// it lies against.
inline constexpr std::uint32_t kXCenter = 0x4;
inline constexpr std::uint32_t kYCenter = 0x8;
inline constexpr std::uint32_t kLeft = 0x10;
inline constexpr std::uint32_t kTop = 0x20;
inline constexpr std::uint32_t kRight = 0x40;
inline constexpr std::uint32_t kBottom = 0x80;
inline constexpr std::uint32_t kXScrollable = 0x100;
inline constexpr std::uint32_t kYScrollable = 0x200;
// Pins act on the bounds, not on the frame. In PinAxis, kPinLeft alone gives the same result as no
// pin: the right edge takes the whole change of width.
inline constexpr std::uint32_t kPinLeft = 0x400;
inline constexpr std::uint32_t kPinTop = 0x800;
inline constexpr std::uint32_t kPinRight = 0x1000;
inline constexpr std::uint32_t kPinBottom = 0x2000;
// Limits matter in FitAxis when the image is shorter than the visible part. The left or top limit
// is tested first and wins if both are set.
inline constexpr std::uint32_t kLimitLeft = 0x4000;
inline constexpr std::uint32_t kLimitTop = 0x8000;
inline constexpr std::uint32_t kLimitRight = 0x10000;
inline constexpr std::uint32_t kLimitBottom = 0x20000;
// Makes AdjustBounds rebuild the bounds from the location and the supervisor's context offset; the
// pin bits are then not consulted.
inline constexpr std::uint32_t kPortCoordinates = 0x40000;

inline constexpr std::uint32_t kSizeable = kXSizeable | kYSizeable;
inline constexpr std::uint32_t kPinTopLeft = kPinLeft | kPinTop;
inline constexpr std::uint32_t kScrollable = kXScrollable | kYScrollable;
}  // namespace Bind

}  // namespace Tarvo
