/*
 * Shows progress as a proportional fill or as moving stripes, chosen by the sign of the stored
 * value. SetValue stores the value, advances the stripe phase when enough time has passed, and
 * lets Refresh invalidate what changed. Draw later splits the update area into the part outside
 * the bar and the part inside it, and hands the latter to DrawBarArea. There is no timer here: the
 * stripes move only when SetValue is called repeatedly with negative values.
 */
#include "framework/views/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "framework/core/process/process.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"

namespace Tarvo {
namespace {

constexpr double kAnimationStepSeconds = 0.05;
constexpr std::int32_t kStripeCycle = 8;
constexpr std::int32_t kStripeLength = 4;

// Without a process the time stays 0, so the animation interval never elapses.
double EventTime() { return GetProcess() != nullptr ? GetProcess()->GetCurrentEventTime().Seconds() : 0.0; }

CPaneBuilder<CProgressBar, CPaneBuilder<CPane>>& ProgressBarBuilder() {
  static CPaneBuilder<CProgressBar, CPaneBuilder<CPane>> builder("CProgressBar");
  return builder;
}

// Forces the builder to be constructed during static initialisation rather than at the first call
// of the anchor function.
[[maybe_unused]] const bool kRegistered = (ProgressBarBuilder(), true);

// The port fills shapes without dashes, so the stripes of the indeterminate pattern are laid out here: a pixel at
// distance t from the bar's left edge is coloured when (t + offset) modulo the cycle falls in the first stripe.
void FillStripes(CSystemPort& port, const CRectL& bar, std::int32_t offset, const CBrush& brush) {
  // Starting up to one cycle left of the bar lets a partly visible stripe appear at the edge. With
  // the left edge at 10 and an offset of 3, the first stripe spans 7 to 11 and is cut to 10 to 11;
  // the next one starts at 15.
  for (std::int32_t start = bar.left - offset; start < bar.right; start += kStripeCycle) {
    const std::int32_t left = std::max(start, bar.left);
    const std::int32_t right = std::min(start + kStripeLength, bar.right);
    if (left < right) port.FillRect({left, bar.top, right, bar.bottom}, brush);
  }
}

}  // namespace

std::int32_t ProgressFillWidth(double value, std::int32_t barWidth) {
  return static_cast<std::int32_t>(std::round(value * barWidth));
}

CProgressBar::CProgressBar(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      autoHide_(ReadBoolAttribute(description, "progress_auto_hide", false)),
      lastStepTime_(EventTime()) {}

CProgressBar::CProgressBar(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                           CObjID id, bool autoHide)
    : CPane(supervisor, frame, options | ViewOption::kInvalidOnActivate, binding, id),
      autoHide_(autoHide),
      lastStepTime_(EventTime()) {}

CProgressBar::~CProgressBar() { Detach(); }

void CProgressBar::SetValue(bool, double value) {
  value = std::min(value, 1.0);
  const double old = value_;
  // A repeated negative value still redraws once the interval has passed. Before that, an equal
  // value returns below, while a different negative value is stored and redrawn without moving the
  // stripes.
  if (value < 0 && value_ < 0) {
    const double now = EventTime();
    if (now > lastStepTime_ + kAnimationStepSeconds) {
      lastStepTime_ = now;
      ++phase_;
      value_ = value;
      Refresh(old, value);
      return;
    }
  }
  if (value == value_) return;
  value_ = value;
  Refresh(old, value);
}

void CProgressBar::Refresh(double oldValue, double newValue) {
  if (autoHide_ && (oldValue >= 1.0 || newValue >= 1.0)) {
    DidHide();
    InvalidateVisible();
    return;
  }
  DidShow();
  CRegion bar;
  GetBarRegion(bar);
  CRegion visible;
  GetVisibleRegion(visible);
  CRegion::Intersect(bar, visible, bar);
  InvalidateRegion(bar);
}

void CProgressBar::Draw(const CUpdateArea& area) {
  if (IsComplete()) {
    DrawBehind(area);
    return;
  }
  CRegion bar;
  GetBarRegion(bar);
  CRegion outside;
  // Bar and surroundings are painted as separate regions, so the background is not drawn first
  // under a determinate bar.
  CRegion::Difference(area.Region(), bar, outside);
  if (!outside.IsEmpty()) DrawBehind(CUpdateArea(area, outside));
  CRegion inside;
  CRegion::Intersect(area.Region(), bar, inside);
  if (!inside.IsEmpty()) DrawBarArea(CUpdateArea(area, inside));
}

void CProgressBar::DrawBarArea(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  port->SetClip(area.Region());
  const CRectL bar = GetImageRect();
  if (value_ < 0) {
    // The gaps between the stripes show what lies beneath the bar.
    DrawBehind(area);
    // Set again so that the stripes do not depend on the clip DrawBehind leaves on the port.
    port->SetClip(area.Region());
    CBrush accent(*GetDrawTools()->GetColor11() & 0xFFFFFF, kCopyTransfer);
    // The offset falls from 7 to 0 as the phase rises, which moves the stripes right by one pixel
    // per step; at phase 8 it returns to 7 and the motion continues without a jump.
    FillStripes(*port, bar, kStripeCycle - 1 - phase_ % kStripeCycle, accent);
    return;
  }
  const std::int32_t filled = ProgressFillWidth(value_, bar.Width());
  if (filled > 0 && bar.Height() > 0) {
    port->FillRect({bar.left, bar.top, bar.left + filled, bar.bottom}, *GetDrawTools()->GetBrush15());
  }
  // The rest begins where the fill ends: a value of 0.25 on a bar 50 wide fills 13 pixels and
  // leaves 37. At 1 nothing is left and this rectangle is skipped.
  if (bar.left + std::max(filled, 0) < bar.right) {
    port->FillRect({bar.left + std::max(filled, 0), bar.top, bar.right, bar.bottom}, *GetDrawTools()->GetBrush17());
  }
}

CViewBuilderBase* CProgressBarBuilderAnchor() { return &ProgressBarBuilder(); }

}  // namespace Tarvo
