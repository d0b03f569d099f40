/*
 * Shows tip text in one shared window without a title bar. SetString makes the window if there is
 * none, and Show then measures the text, places the frame, paints and puts it on screen. Release
 * destroys the window, so the next tip starts with a new one. Frames are global, while painting
 * uses the window's own coordinates.
 */
#include "framework/windows/tips/tool_tip.h"

#include <cmath>

#include "framework/windows/window_flags.h"
#include "os/screen/screen.h"
#include "os/screen/text_layout.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kScreenGap = 2;
constexpr double kFrameWhite = 0.925;
// The window's background, a pale yellow.
constexpr double kBackRed = 1.0, kBackGreen = 0.96, kBackBlue = 0.76;

std::unique_ptr<ToolTip>& Shared() {
  static std::unique_ptr<ToolTip> shared;
  return shared;
}

// Keeps one axis of the frame on the screen: a start before the screen's moves in by the gap, and an end beyond it
// then moves back by the overflow and the gap.
std::int32_t KeepOn(std::int32_t start, std::int32_t extent, std::int32_t screenStart, std::int32_t screenExtent) {
  // On a screen from 0 to 1000, an extent of 100 starting at -10 moves to 2; starting at 950 it
  // overflows by 50 and moves to 898, ending at 998.
  if (start < screenStart) start = screenStart + kScreenGap;
  const std::int32_t overflow = start + extent - (screenStart + screenExtent);
  if (overflow > 0) start -= overflow + kScreenGap;
  return start;
}

// Vertically the other way round: the bottom is brought up first and the top then down, so that a tip taller than
// the screen shows its first lines.
std::int32_t KeepOnFromBottom(std::int32_t top, std::int32_t height, std::int32_t screenTop,
                              std::int32_t screenHeight) {
  const std::int32_t screenBottom = screenTop + screenHeight;
  // On a screen 1000 high, a tip of 1200 at 100 is first brought up to -202 and then down to 2.
  if (top + height > screenBottom) top = screenBottom - kScreenGap - height;
  if (top < screenTop) top = screenTop + kScreenGap;
  return top;
}

}  // namespace

ToolTipTextField::ToolTipTextField()
    : font_(os::screen::Font::FromSystem(os::screen::SystemFont::kToolTips)
                .WithSize(os::screen::SystemFontSize(os::screen::SystemFont::kSmallSystem))) {}

// Extents are rounded up so that the text box is never narrower than the measured text, which
// could wrap it differently. Draw takes the same padding off again, half of it on each side, so
// the two must change together.
CPointL ToolTipTextField::ContentSizeFor(const std::string& utf8) const {
  const os::screen::TextExtent extent = os::screen::MeasureWrappedText(font_, utf8, kWrapWidth);
  return {static_cast<std::int32_t>(std::ceil(extent.width)) + kHorizontalPadding,
          static_cast<std::int32_t>(std::ceil(extent.height)) + kVerticalPadding};
}

void ToolTipTextField::Draw(cairo_t* context, const CRectL& bounds) const {
  os::screen::TextPaint black;
  // The text's position comes from the padding alone, so the bounds must start at 0, 0, as Paint
  // passes them.
  os::screen::DrawTextInBox(context, font_, text_, kHorizontalPadding / 2, kVerticalPadding / 2,
                            bounds.Width() - kHorizontalPadding, bounds.Height() - kVerticalPadding,
                            os::screen::ParagraphAlignment::kNatural, black);
  cairo_set_source_rgb(context, kFrameWhite, kFrameWhite, kFrameWhite);
  cairo_set_line_width(context, 1);
  // The half-unit inset puts the line on whole units: at a width of 100 the path runs from 0.5 to
  // 99.5 and the stroke covers 0 to 100.
  cairo_rectangle(context, bounds.left + 0.5, bounds.top + 0.5, bounds.Width() - 1, bounds.Height() - 1);
  cairo_stroke(context);
}

CRectL ToolTip::PlaceFrame(const CPointL& size, const CRectL& rect, std::int32_t placement, const CRectL& screen) {
  // For a tip of 80 by 20 and a rectangle from 100, 50 to 140, 66, centreX is 80; the default case
  // puts the tip below, at 80, 66, and kPlaceAbove puts it at 80, 30.
  const std::int32_t centreX = rect.left + rect.Width() / 2 - size.x / 2;
  const std::int32_t centreY = rect.top + rect.Height() / 2 - size.y / 2;
  CPointL origin;
  switch (placement) {
    case kPlaceCentred:
      origin = {centreX, centreY};
      break;
    case kPlaceAbove:
      origin = {centreX, rect.top - size.y};
      break;
    case kPlaceLeft:
      origin = {rect.left - size.x, centreY};
      break;
    case kPlaceRight:
      origin = {rect.right, centreY};
      break;
    default:
      origin = {centreX, rect.bottom};
      break;
  }
  // An empty screen rectangle, which the caller passes when there are no monitors, leaves the
  // position unadjusted.
  if (!screen.IsEmpty()) {
    origin.x = KeepOn(origin.x, size.x, screen.left, screen.Width());
    origin.y = KeepOnFromBottom(origin.y, size.y, screen.top, screen.Height());
  }
  return {origin.x, origin.y, origin.x + size.x, origin.y + size.y};
}

void ToolTip::SetString(const std::string& utf8, const CRectL& rect, std::int32_t placement, const CRectL& screen) {
  if (!Shared()) Shared() = std::make_unique<ToolTip>();
  Shared()->Show(utf8, rect, placement, screen);
}

CRectL ToolTip::TipFrame() {
  if (!Shared() || Shared()->GetWindow() == nullptr) return {};
  const os::screen::Rect frame = Shared()->GetWindow()->ContentRect();
  return {frame.x, frame.y, frame.Right(), frame.Bottom()};
}

void ToolTip::Release() {
  if (!Shared()) return;
  if (Shared()->GetWindow() != nullptr && Shared()->GetWindow()->IsVisible()) Shared()->GetWindow()->Hide();
  Shared().reset();
}

ToolTip::ToolTip() {
  os::screen::WindowOptions options;
  options.style = os::screen::WindowStyle::kToolTip;
  options.titled = false;
  options.level = kHelpWindowLevel;
  window_ = os::screen::Get().MakeWindow(options, nullptr);
}

void ToolTip::Show(const std::string& utf8, const CRectL& rect, std::int32_t placement, const CRectL& screen) {
  field_.SetString(utf8);
  const CRectL frame = PlaceFrame(field_.ContentSizeFor(utf8), rect, placement, screen);
  window_->SetContentRect({frame.left, frame.top, frame.Width(), frame.Height()});
  // Painted before the window is first shown, so that it does not appear without its text; a
  // visible window is just repainted in its new place.
  Paint();
  if (!window_->IsVisible()) window_->Show();
  window_->Flush();
}

void ToolTip::Paint() {
  const os::screen::Rect content = window_->ContentRect();
  os::screen::Context context = window_->Draw();
  cairo_set_source_rgb(context.get(), kBackRed, kBackGreen, kBackBlue);
  cairo_paint(context.get());
  field_.Draw(context.get(), {0, 0, content.width, content.height});
  // The drawing context is released before the area is reported as changed, so the drawing is
  // complete by then.
  context.reset();
  window_->Damage({0, 0, content.width, content.height});
}

}  // namespace Tarvo
