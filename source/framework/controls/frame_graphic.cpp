/*
 * Maps a frame kind to its insets, its brush and its drawing. Draw tries the theme parts first,
 * then the one-pixel sides, which FillRing paints either in a grey computed from the interface
 * lightness or in a brush of the look. The same side widths serve as the insets of the one-pixel
 * kinds, so the room reserved and the pixels painted agree. A new kind has to be entered in each
 * switch that concerns it.
 */
#include "framework/controls/frame_graphic.h"

#include "framework/core/process/process.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_look.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"

namespace Tarvo {
namespace {

// The frame-border inset that the placard takes.
constexpr std::int32_t kThemePlacardMetric = 4;
// The theme brushes of the secondary group and the placard.
constexpr std::int16_t kSecondaryGroupThemeBrush = 5;
constexpr std::int16_t kPlacardThemeBrush = 2;

constexpr double kDividerLightnessShift = 0.24;

constexpr CRectL kAllSides{1, 1, 1, 1};

// A range test, so the four kinds must keep consecutive numbers, with left first and bottom last.
bool IsLightnessDivider(std::int32_t kind) { return kind >= kDividerLeftUIB && kind <= kDividerBottomUIB; }

// The sides that a one-pixel frame or divider draws, as widths; empty for the other kinds.
CRectL OnePixelSides(std::int32_t kind) {
  switch (kind) {
    case kFrameSolidDark:
    case kFrameSolidGray:
    case kFrameSolidLight:
    case kFrameActiveBorder:
    case kFrameDimBorder:
    case kFrameOut3D:
    case kFrameIn3D:
    case kFrameScrollerWell:
    case kFrameEtched:
      return kAllSides;
    case kDividerLeft:
    case kDividerLeftUIB:
      return {1, 0, 0, 0};
    case kDividerTop:
    case kDividerTopUIB:
      return {0, 1, 0, 0};
    case kDividerRight:
    case kDividerRightUIB:
      return {0, 0, 1, 0};
    case kDividerBottom:
    case kDividerBottomUIB:
      return {0, 0, 0, 1};
    case kDividerLeftRight:
      return {1, 0, 1, 0};
    case kDividerTopBottom:
      return {0, 1, 0, 1};
    default:
      return {};
  }
}

// The theme frame a kind is drawn as, 0 for none.
std::int32_t ThemeFrameOf(std::int32_t kind) {
  switch (kind) {
    case kFramePrimaryGroup:
      return theme_part::kPrimaryGroupBox;
    case kFrameSecondaryGroup:
    // The placard shares the secondary group's part for drawing, but GetFrameInsets gives it a
    // metric of its own.
    case kFramePlacard:
      return theme_part::kSecondaryGroupBox;
    case kFrameTargetRing:
      return theme_part::kFocusRing;
    default:
      return 0;
  }
}

// The default serves the active border, 3D, scroller well and etched frames, which therefore all
// come out as flat rings in one brush. The lightness dividers never get here, since Draw handles
// them earlier.
const CBrush* OnePixelBrush(std::int32_t kind) {
  CDrawTools& tools = *GetDrawTools();
  switch (kind) {
    case kFrameSolidDark:
      return tools.GetBrush00();
    case kFrameSolidGray:
      return tools.GetBrush09();
    case kFrameSolidLight:
      return tools.GetBrush01();
    case kFrameDimBorder:
      return tools.GetBrush20();
    case kDividerLeft:
    case kDividerTop:
    case kDividerRight:
    case kDividerBottom:
    case kDividerLeftRight:
    case kDividerTopBottom:
      return tools.GetBrush31();
    default:
      return tools.GetBrush19();
  }
}

CRectL Shrunk(const CRectL& rect, const CRectL& insets) {
  return {rect.left + insets.left, rect.top + insets.top, rect.right - insets.right, rect.bottom - insets.bottom};
}

}  // namespace

CRectL GetFrameInsets(std::int32_t kind) {
  switch (kind) {
    case kFramePrimaryGroup:
      return GetFrameBorderInset(theme_part::kPrimaryGroupBox);
    case kFrameSecondaryGroup:
      return GetFrameBorderInset(theme_part::kSecondaryGroupBox);
    case kFrameTargetRing:
      return GetFrameBorderInset(theme_part::kFocusRing);
    case kFramePlacard:
      return GetFrameBorderInset(kThemePlacardMetric);
    default:
      return OnePixelSides(kind);
  }
}

// Moves the grey away from the interface's own lightness, lighter on a dark interface and darker
// on a light one, so the line stays visible. On the light side 1.0 becomes 0.76, then 193 after
// truncation, and the colour is 0xC1C1C1.
RGBColor DividerGrey(double lightness) {
  const double shifted =
      lightness < kDarkInterfaceLightness ? lightness + kDividerLightnessShift : lightness - kDividerLightnessShift;
  const auto level = static_cast<std::uint32_t>(static_cast<std::int32_t>(shifted * 255.0)) & 0xFFu;
  return (level << 16) | (level << 8) | level;
}

// On false the brush is left as it was. The lightness is read at each call, so a change shows at
// the next drawing; with no process it counts as 1.0.
bool GetFramePen(std::int32_t kind, CBrush& brush) {
  if (IsLightnessDivider(kind)) {
    brush.SetColour(DividerGrey(GetProcess() != nullptr ? GetProcess()->GetInterfaceLightness() : 1.0));
    return true;
  }
  if (kind == kFrameSecondaryGroup || kind == kFramePlacard) {
    const std::int16_t theme = kind == kFrameSecondaryGroup ? kSecondaryGroupThemeBrush : kPlacardThemeBrush;
    brush.SetTheme(kThemePaint, theme, 0, 0, 0, kCopyTransfer);
    return true;
  }
  return false;
}

void CFrameGraphic::Draw(CSystemPort& port) {
  if (const std::int32_t theme = ThemeFrameOf(kind_); theme != 0) {
    port.DrawThemePart(rect_, theme, 0, false);
    return;
  }
  const CRectL sides = OnePixelSides(kind_);
  // Kinds with no sides, such as 0 or an unlisted number, must stop here, or they would go on to
  // the default brush.
  if (sides == CRectL{}) return;
  if (IsLightnessDivider(kind_)) {
    CBrush grey(kCopyTransfer);
    GetFramePen(kind_, grey);
    port.FillRing(rect_, sides, grey);
    return;
  }
  port.FillRing(rect_, sides, *OnePixelBrush(kind_));
}

// Names the same four kinds for which ThemeFrameOf finds a part; the two have to change together.
bool CFrameGraphic::NeedsBackground() const {
  return kind_ == kFramePrimaryGroup || kind_ == kFrameSecondaryGroup || kind_ == kFrameTargetRing ||
         kind_ == kFramePlacard;
}

CRectL CFrameGraphic::GetInteriorRect() const { return Shrunk(rect_, GetFrameInsets(kind_)); }

// The inverse of GetInteriorRect for the same kind: a one-pixel frame around 11 to 49 has its
// outer edge at 10 to 50, and shrinking that gives 11 to 49 again.
CRectL CFrameGraphic::GetOuterRect(const CRectL& interior) const {
  const CRectL insets = GetFrameInsets(kind_);
  return {interior.left - insets.left, interior.top - insets.top, interior.right + insets.right,
          interior.bottom + insets.bottom};
}

}  // namespace Tarvo
