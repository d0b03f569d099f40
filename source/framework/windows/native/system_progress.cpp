/*
 * Shows the progress model as a native view that paints its own rounded bar. The pane makes the
 * view late, on the first draw or show, and DrawBarArea pushes the mode and the value into it,
 * turning the model's fraction into a percentage. The view stores both and asks for a redraw when
 * one changes. Its DrawRect takes the phase and the brush from the pane, so the view holds a back
 * pointer that the pane's destructor clears before it lets the view go.
 */
#include "framework/windows/native/system_progress.h"

#include <cmath>

#include "framework/drawing/port_theme.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/look/widget_skin.h"
#include "framework/views/update_area.h"
#include "framework/windows/native/pane_skin.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kTrackColour = 1;
// Half the bar's height: the bar reaches 4 units above and below the middle line.
constexpr std::int32_t kHalfBar = 4;
// Distance from the view's edge to where a rounded end begins. The curves' control points lie 1
// unit in from the edge, so with x0 = 0 the left end starts at 7 and bulges out to 2.5.
constexpr std::int32_t kCap = 7;
// An indeterminate bar shows a quarter of the track moving by this much at each step of the model.
constexpr std::int32_t kIndeterminateStep = 4;

using ProgressBuilderBase = CPaneBuilder<CProgressBar, CPaneBuilder<CPane>>;

class CSystemProgressBuilder : public CPaneBuilder<CSystemProgress, ProgressBuilderBase> {
 public:
  using CPaneBuilder<CSystemProgress, ProgressBuilderBase>::CPaneBuilder;
  // Fills in 100 by 13 for whatever the layout leaves out, before the base measures with the
  // context.
  void MeasureSpec(CView* parent, CBuildContext& context) override {
    if (!CBuildContext::IsGiven(context.width)) context.width = CSystemProgress::kDefaultWidth;
    if (!CBuildContext::IsGiven(context.height)) context.height = CSystemProgress::kDefaultHeight;
    CPaneBuilder<CSystemProgress, ProgressBuilderBase>::MeasureSpec(parent, context);
  }
};

CSystemProgressBuilder& SystemProgressBuilder() {
  static CSystemProgressBuilder builder("CSystemProgress");
  return builder;
}

// The comma expression constructs the builder while this file's statics are initialised, not at
// the first layout that asks for it.
[[maybe_unused]] const bool kRegistered = (SystemProgressBuilder(), true);

void FillSpan(cairo_t* context, double left, double right, double top, double bottom) {
  // An empty span is normal: at phase 0 the moving segment ends exactly at the track's left edge.
  if (right <= left) return;
  cairo_rectangle(context, left, top, right - left, bottom - top);
  cairo_fill(context);
}

}  // namespace

void CocoaProgressBar::SetIndeterminate(bool on) {
  // DrawBarArea calls both setters each time it runs, so an unchanged mode or value must not ask
  // for another redraw.
  if (on == indeterminate_) return;
  indeterminate_ = on;
  SetNeedsDisplay();
}

void CocoaProgressBar::SetDoubleValue(double value) {
  if (value == value_) return;
  value_ = value;
  SetNeedsDisplay();
}

// Maps 0 to 100 onto the view's width less 1 unit at each side. With bounds from 0 to 100, the
// value 50 gives 0.5 * 98 + 1 = 50 and the value 100 gives 99; fractions are cut off.
std::int32_t CocoaProgressBar::FillEnd() const {
  const CRectD bounds = GetBounds();
  const double left = std::trunc(bounds.left) + 1;
  const double right = std::trunc(bounds.right) - 1;
  return static_cast<std::int32_t>(std::trunc(value_ / 100 * (right - left) + left));
}

// The shape comes from the view's bounds, whatever part of it is being drawn; the dirty rectangle only clips.
void CocoaProgressBar::DrawRect(cairo_t* context, const CRectD&) {
  CSystemPort* port = progress_ != nullptr ? progress_->GetPort() : nullptr;
  if (progress_ == nullptr || window_ == nullptr) return;
  cairo_save(context);
  const CRectD bounds = GetBounds();
  const double x0 = std::trunc(bounds.left);
  const double x1 = std::trunc(bounds.right);
  const double y0 = std::trunc(bounds.top);
  const double y1 = std::trunc(bounds.bottom);
  // Integer division keeps the middle on a whole unit: for 0 to 13 it is 6, and the bar runs from
  // 2 to 10.
  const double m = static_cast<double>((static_cast<std::int32_t>(y0) + static_cast<std::int32_t>(y1)) / 2);
  if (port != nullptr) {
    SetBrushSource(context, progress_->GetBrush(nullptr), *port);
  } else {
    SetThemeColourSource(context, theme_colour::kPanelBackground);
  }
  // The whole rectangle is painted first because the rounded ends leave the corners uncovered.
  cairo_rectangle(context, x0, y0, x1 - x0, y1 - y0);
  cairo_fill(context);
  if (indeterminate_) {
    const double left = x0 + 1;
    const double right = x1 - 1;
    cairo_new_path(context);
    cairo_move_to(context, x0 + kCap, m - kHalfBar);
    cairo_line_to(context, x1 - kCap, m - kHalfBar);
    cairo_curve_to(context, x1 - 1, m - kHalfBar, x1 - 1, m + kHalfBar, x1 - kCap, m + kHalfBar);
    cairo_line_to(context, x0 + kCap, m + kHalfBar);
    cairo_curve_to(context, x0 + 1, m + kHalfBar, x0 + 1, m - kHalfBar, x0 + kCap, m - kHalfBar);
    cairo_close_path(context);
    SetThemeColourSource(context, kTrackColour);
    // The path survives the fill because the same outline becomes the clip, which rounds the
    // segment off at the track's ends.
    cairo_fill_preserve(context);
    cairo_clip(context);
    const double width = right - left;
    const double segment = std::floor(width / 4);
    // The segment comes in from beyond the left edge, leaves past the right one and starts over
    // after width + segment units. With bounds from 0 to 100 the width is 98, the segment 24 and
    // the cycle 122: phase 10 gives 1 + 40 - 24 = 17, and phase 31 gives 124 mod 122 = 2, so it is
    // back at -21.
    const double start = left + std::fmod(progress_->GetPhase() * kIndeterminateStep, width + segment) - segment;
    SetThemeColourSource(context, theme_colour::kAccent);
    FillSpan(context, std::max(start, left), std::min(start + segment, right), m - kHalfBar, m + kHalfBar);
    // Leaving early needs its own restore, which also drops the clip.
    cairo_restore(context);
    return;
  }
  const double p = FillEnd();
  cairo_new_path(context);
  cairo_move_to(context, x0 + kCap, m - kHalfBar);
  cairo_line_to(context, p, m - kHalfBar);
  cairo_line_to(context, p, m + kHalfBar);
  cairo_line_to(context, x0 + kCap, m + kHalfBar);
  cairo_curve_to(context, x0 + 1, m + kHalfBar, x0 + 1, m - kHalfBar, x0 + kCap, m - kHalfBar);
  cairo_close_path(context);
  SetThemeColourSource(context, theme_colour::kAccent);
  cairo_fill(context);
  cairo_new_path(context);
  cairo_move_to(context, p, m - kHalfBar);
  cairo_line_to(context, x1 - kCap, m - kHalfBar);
  cairo_curve_to(context, x1 - 1, m - kHalfBar, x1 - 1, m + kHalfBar, x1 - kCap, m + kHalfBar);
  cairo_line_to(context, p, m + kHalfBar);
  cairo_close_path(context);
  SetThemeColourSource(context, kTrackColour);
  cairo_fill(context);
  cairo_restore(context);
}

CSystemProgress::CSystemProgress(CView* supervisor, CBuildContext& description)
    : CProgressBar(supervisor, description) {}

CSystemProgress::CSystemProgress(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                                 CObjID id, bool autoHide)
    : CProgressBar(supervisor, frame, options, binding, id, autoHide) {}

// The back pointer goes first, so that a draw during the removal finds no pane and returns. With
// native_ already null, DidHide and AdjustBounds do nothing if Detach leads to them.
CSystemProgress::~CSystemProgress() {
  if (native_ != nullptr) {
    native_->ForgetProgress();
    native_->RemoveFromSuperview();
    native_.reset();
  }
  Detach();
}

CRectD CSystemProgress::BoundsInWindow() const {
  CRectL bounds = GetBounds();
  // Converts the copy in place; the native view's frame is in window coordinates, as it sits
  // directly in the content view.
  LocalToContext(bounds);
  return {static_cast<double>(bounds.left), static_cast<double>(bounds.top), static_cast<double>(bounds.right),
          static_cast<double>(bounds.bottom)};
}

void CSystemProgress::DrawBarArea(const CUpdateArea&) {
  if (native_ == nullptr) {
    CWindow* window = GetWindow();
    native_ = std::make_unique<CocoaProgressBar>(BoundsInWindow(), window, this);
    native_->AddToSuperview(window != nullptr ? window->GetNSContentView() : nullptr);
  }
  // A value below 0 means indeterminate; otherwise 0.25 becomes 25 for the view.
  native_->SetIndeterminate(GetValue() < 0);
  native_->SetDoubleValue(GetValue() * 100);
  // While indeterminate, the phase can move on with the value unchanged, and then the setters
  // above ask for no redraw.
  if (GetValue() < 0) native_->SetNeedsDisplay();
}

// The model also runs this for each change of its value, so a hidden pane neither makes nor shows its indicator.
void CSystemProgress::DidShow() {
  if (!IsVisible()) return;
  if (native_ == nullptr) DrawBarArea(CUpdateArea());
  if (native_ == nullptr) return;
  native_->SetHidden(false);
  native_->StartAnimation();
}

// The indicator is hidden but kept, so the next DidShow uses it again.
void CSystemProgress::DidHide() {
  if (native_ == nullptr) return;
  native_->StopAnimation();
  native_->SetHidden(true);
}

void CSystemProgress::AdjustBounds(const CRectL& frameDelta) {
  // The base goes first, since BoundsInWindow reads the bounds it changes.
  CProgressBar::AdjustBounds(frameDelta);
  if (native_ != nullptr) native_->SetFrame(BoundsInWindow());
}

CViewBuilderBase* CSystemProgressBuilderAnchor() { return &SystemProgressBuilder(); }

}  // namespace Tarvo
