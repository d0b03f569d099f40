/*
 * Turns presses on the native scroll bar into values of its CScrollBar and draws the outcome.
 * MouseDown finds the part under the mouse; the page, knob or arrow routine then computes a value,
 * stores it in the scroll bar, moves the knob and sends phase messages, and control returns only
 * after the release. RectForPart supplies the geometry for hit testing, tracking and drawing
 * alike, so the three agree. ForgetScrollBar can clear scrollBar_ while a press is tracked, which
 * is why the tracking loops test it at their steps and again after the release.
 */
#include "framework/windows/native/cocoa_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "framework/look/widget_skin.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/native_action.h"
#include "framework/windows/native/scroll_bar.h"
#include "os/clock.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kEnabledSlot = 60;
constexpr std::int32_t kDisabledSlot = 61;
constexpr std::int32_t kKnobColour = 62;

constexpr double kFirstRepeatDelay = 0.375;
constexpr double kFastestDelay = 1.0 / 60.0;
constexpr double kDelayFactor = 1.5;
constexpr double kMultiplierGrowth = 1.25;

// Builds a rectangle from a range along the bar, which lets RectForPart work in one dimension for
// both orientations.
CRectD Span(bool vertical, double from, double to, double thickness) {
  return vertical ? CRectD{0, from, thickness, to} : CRectD{from, 0, to, thickness};
}

bool Contains(const CRectD& rect, const CPointD& point) {
  // Neighbouring parts share an edge; the half-open test gives a point on it to the part that
  // starts there.
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

bool IsEmpty(const CRectD& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

bool IsArrow(CocoaScrollBar::Part part) {
  return part == CocoaScrollBar::kDecrementLine || part == CocoaScrollBar::kIncrementLine;
}

}  // namespace

double RoundHalfAway(double value) { return std::round(value); }

void CocoaScrollBar::SetKnobPosition(double position) {
  position = std::clamp(position, 0.0, 1.0);
  if (position == position_) return;
  position_ = position;
  SetNeedsDisplay();
}

void CocoaScrollBar::SetKnobProportion(double proportion) {
  proportion = std::clamp(proportion, 0.0, 1.0);
  if (proportion == proportion_) return;
  proportion_ = proportion;
  SetNeedsDisplay();
}

void CocoaScrollBar::HighlightArrow(Part arrow) {
  if (arrow == highlightedArrow_) return;
  highlightedArrow_ = arrow;
  SetNeedsDisplay();
}

double CocoaScrollBar::Length() const {
  const CRectD bounds = GetBounds();
  return vertical_ ? bounds.bottom : bounds.right;
}

double CocoaScrollBar::Thickness() const {
  const CRectD bounds = GetBounds();
  return vertical_ ? bounds.right : bounds.bottom;
}

// As long as the bar is thick, or half the bar when it is shorter than two arrows.
double CocoaScrollBar::ArrowLength() const { return std::min(Thickness(), std::floor(Length() / 2)); }

// A slot longer than one unit is required because RectForPart limits the knob to the slot less
// one, which must stay positive.
bool CocoaScrollBar::HasKnob() const {
  const double slot = Length() - 2 * ArrowLength();
  return IsEnabled() && proportion_ < 1 && slot > 1;
}

// The knob never fills the slot, so that the track stays at least one unit long.
CRectD CocoaScrollBar::RectForPart(Part part) const {
  const double length = Length();
  const double thickness = Thickness();
  const double arrow = ArrowLength();
  const double slot = length - 2 * arrow;
  double knob = 0;
  double knobStart = arrow;
  if (HasKnob()) {
    // The knob is at least as long as the bar is thick, unless the slot is too short for that; the
    // min also keeps the lower bound of the clamp from passing the upper. A bar 200 long and 15
    // thick has a slot of 170. At proportion 0.25 and position 0.5 the knob is round(42.5) = 43
    // long and starts at 15 + round(63.5) = 79, so it ends at 122.
    const double shortest = std::min(thickness, slot - 1);
    knob = std::clamp(std::round(slot * proportion_), shortest, slot - 1);
    knobStart = arrow + std::round((slot - knob) * position_);
  }
  switch (part) {
    case kDecrementLine:
      return Span(vertical_, 0, arrow, thickness);
    case kIncrementLine:
      return Span(vertical_, length - arrow, length, thickness);
    case kKnobSlot:
      return Span(vertical_, arrow, length - arrow, thickness);
    case kKnob:
      return HasKnob() ? Span(vertical_, knobStart, knobStart + knob, thickness) : CRectD{};
    case kDecrementPage:
      return HasKnob() ? Span(vertical_, arrow, knobStart, thickness) : CRectD{};
    case kIncrementPage:
      return HasKnob() ? Span(vertical_, knobStart + knob, length - arrow, thickness) : CRectD{};
    case kNoPart:
      break;
  }
  return CRectD{};
}

CocoaScrollBar::Part CocoaScrollBar::TestPart(const CPointD& where) const {
  if (!ContainsPoint(where)) return kNoPart;
  // The slot comes last because its rectangle also covers the knob and both page areas. Those fill
  // it completely when there is a knob, so kKnobSlot is answered only when there is none.
  for (Part part : {kDecrementLine, kIncrementLine, kKnob, kDecrementPage, kIncrementPage, kKnobSlot}) {
    const CRectD rect = RectForPart(part);
    if (!IsEmpty(rect) && Contains(rect, where)) return part;
  }
  return kNoPart;
}

void CocoaScrollBar::DrawRect(cairo_t* context, const CRectD&) {
  cairo_save(context);
  if (scrollBar_ != nullptr) scrollBar_->ClipToVisible(context);
  // The ground is painted over the whole bounds, under the arrows too, so the arrows and knob must
  // be drawn after it.
  DrawKnobSlot(context, GetBounds());
  DrawArrow(context, kDecrementLine);
  DrawArrow(context, kIncrementLine);
  if (HasKnob()) DrawKnob(context);
  cairo_restore(context);
}

void CocoaScrollBar::DrawKnobSlot(cairo_t* context, const CRectD& slot) const {
  SetThemeColourSource(context, IsEnabled() ? kEnabledSlot : kDisabledSlot);
  cairo_rectangle(context, slot.left, slot.top, slot.right - slot.left, slot.bottom - slot.top);
  cairo_fill(context);
}

// A small triangle pointing away from the slot, in the knob's colour; a pressed arrow's box is tinted as well.
void CocoaScrollBar::DrawArrow(cairo_t* context, Part arrow) const {
  const CRectD box = RectForPart(arrow);
  if (IsEmpty(box)) return;
  if (highlightedArrow_ == arrow) {
    SetThemeColourSource(context, kKnobColour, 0.5);
    cairo_rectangle(context, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_fill(context);
  }
  const double cx = std::floor((box.left + box.right) / 2);
  const double cy = std::floor((box.top + box.bottom) / 2);
  const double reach = std::max(2.0, std::floor(std::min(box.right - box.left, box.bottom - box.top) / 4));
  // The sign points the tip toward the bar's near or far end. In a vertical bar 15 thick the upper
  // arrow has its centre at 7, 7 and a reach of 3: its base lies at y 8.5 and its tip at y 4.5.
  const double toward = arrow == kDecrementLine ? -1 : 1;
  cairo_new_path(context);
  if (vertical_) {
    cairo_move_to(context, cx - reach, cy - toward * reach / 2);
    cairo_line_to(context, cx + reach, cy - toward * reach / 2);
    cairo_line_to(context, cx, cy + toward * reach / 2 + toward);
  } else {
    cairo_move_to(context, cx - toward * reach / 2, cy - reach);
    cairo_line_to(context, cx - toward * reach / 2, cy + reach);
    cairo_line_to(context, cx + toward * reach / 2 + toward, cy);
  }
  cairo_close_path(context);
  SetThemeColourSource(context, kKnobColour, IsEnabled() ? 1.0 : 0.5);
  cairo_fill(context);
}

void CocoaScrollBar::DrawKnob(cairo_t* context) const {
  const CRectD knob = RectForPart(kKnob);
  const double x0 = std::trunc(knob.left);
  const double y0 = std::trunc(knob.top);
  const double x1 = std::trunc(knob.right);
  const double y1 = std::trunc(knob.bottom);
  cairo_new_path(context);
  if (vertical_) {
    // The sides are inset by 2 units, and the curves' control points lie on the knob's very ends.
    // Such a curve goes only three quarters of the way to its control points: for a knob 15 wide,
    // r is trunc(8.25) = 8, the cap covers 6 of it, and the capsule stops 2 units short of the
    // end, matching the sides.
    const double r = std::trunc((x1 - x0 - 4) * 0.75);
    cairo_move_to(context, x1 - 2, y0 + r);
    cairo_line_to(context, x1 - 2, y1 - r);
    cairo_curve_to(context, x1 - 2, y1, x0 + 2, y1, x0 + 2, y1 - r);
    cairo_line_to(context, x0 + 2, y0 + r);
    cairo_curve_to(context, x0 + 2, y0, x1 - 2, y0, x1 - 2, y0 + r);
  } else {
    const double r = std::trunc((y1 - y0 - 4) * 0.75);
    cairo_move_to(context, x0 + r, y0 + 2);
    cairo_line_to(context, x1 - r, y0 + 2);
    cairo_curve_to(context, x1, y0 + 2, x1, y1 - 2, x1 - r, y1 - 2);
    cairo_line_to(context, x0 + r, y1 - 2);
    cairo_curve_to(context, x0, y1 - 2, x0, y0 + 2, x0 + r, y0 + 2);
  }
  cairo_close_path(context);
  SetThemeColourSource(context, kKnobColour);
  cairo_fill(context);
}

void CocoaScrollBar::MouseDown(const os::NativeEvent& event) {
  PrepareNativeAction(GetSuperviewWindow());
  const Part part = TestPart(ConvertFromEvent(event));
  os::NativeEvent release;
  if (part == kDecrementPage || part == kIncrementPage) {
    // A page press moves once; holding the button afterwards only waits for the release.
    PageClick(part);
    release = FollowMouse(*this, event, [](const CPointD&) {});
  } else if (part == kKnob) {
    release = TrackKnobUntilRelease(event);
  } else if (IsArrow(part)) {
    release = TrackScrollButtonsUntilRelease(event);
  } else {
    // A press on no active part is still followed, so that its drags and release are taken here.
    release = FollowMouse(*this, event, [](const CPointD&) {});
  }
  // FollowMouse has already taken the release from the queue, so it is passed on by hand to clear
  // the arrow highlight.
  MouseUp(release);
}

void CocoaScrollBar::MouseUp(const os::NativeEvent&) { HighlightArrow(kNoPart); }

void CocoaScrollBar::PageClick(Part part) {
  // Equal limits leave nothing to scroll and would make the division below one by zero.
  if (scrollBar_ == nullptr || scrollBar_->GetMaximum() == scrollBar_->GetMinimum()) return;
  const double start = scrollBar_->GetValue();
  const double minimum = scrollBar_->GetMinimum();
  const double maximum = scrollBar_->GetMaximum();
  const double step = part == kIncrementPage ? scrollBar_->GetPageIncrement() : -scrollBar_->GetPageIncrement();
  // With limits 0 and 100, a page of 10 takes 95 to 100; another press there changes nothing and
  // sends no message.
  const double value = std::clamp(start + step, minimum, maximum);
  if (value == start) return;
  // Stored before the message goes out, so that a receiver asking the scroll bar already gets the
  // new value.
  scrollBar_->StoreTrackedValue(value);
  SetKnobPosition((value - minimum) / (maximum - minimum));
  scrollBar_->SendValue(kPhaseCommitted, value, start, start);
}

os::NativeEvent CocoaScrollBar::TrackKnobUntilRelease(const os::NativeEvent& down) {
  CScrollBar* bar = scrollBar_;
  if (bar == nullptr || bar->GetMaximum() == bar->GetMinimum()) return FollowMouse(*this, down, [](const CPointD&) {});
  const CRectD slot = RectForPart(kKnobSlot);
  const CRectD knob = RectForPart(kKnob);
  // The distance the knob can travel is the slot less the knob: 170 - 43 = 127 units stand for the
  // whole range.
  const double track = vertical_ ? (slot.bottom - slot.top) - (knob.bottom - knob.top)
                                 : (slot.right - slot.left) - (knob.right - knob.left);
  const double start = bar->GetValue();
  const double minimum = bar->GetMinimum();
  const double range = bar->GetMaximum() - minimum;
  const double steps = std::ceil(std::fabs(range));
  // Kept unclamped, unlike the knob's position: a mouse dragged 20 units past the end must come
  // back those 20 before the knob moves again.
  double fraction = position_;
  double last = start;
  CPointD previous = ConvertFromEvent(down);
  bar->SendValue(kPhaseTrackBegin, start, start, start);
  const os::NativeEvent release = FollowMouse(*this, down, [&](const CPointD& where) {
    const double moved = vertical_ ? where.y - previous.y : where.x - previous.x;
    previous = where;
    if (track > 0) fraction += moved / track;
    SetKnobPosition(std::clamp(fraction, 0.0, 1.0));
    // The knob follows the mouse smoothly while the value moves in steps. For limits 0 and 100,
    // position 0.333 gives 100 * 33 / 100 = 33, and small moves that round to the same step send
    // nothing.
    const double value = minimum + range * RoundHalfAway(position_ * range) / steps;
    if (value == last || scrollBar_ == nullptr) return;
    bar->StoreTrackedValue(value);
    bar->SendValue(kPhaseTrackChange, value, last, start);
    last = value;
  });
  if (scrollBar_ != nullptr) {
    // The whole drag is committed once, measured from the value at the press, before the end of
    // tracking is announced.
    bar->SendValue(kPhaseCommitted, last, start, start);
    bar->SendValue(kPhaseTrackEnd, last, last, start);
  }
  return release;
}

os::NativeEvent CocoaScrollBar::TrackScrollButtonsUntilRelease(const os::NativeEvent& down) {
  CScrollBar* bar = scrollBar_;
  if (bar == nullptr || bar->GetMaximum() == bar->GetMinimum()) return FollowMouse(*this, down, [](const CPointD&) {});
  const double minimum = bar->GetMinimum();
  const double maximum = bar->GetMaximum();
  const double range = maximum - minimum;
  // An increment that rounds to less than 1 still moves the value by 1.
  const double step = std::max(1.0, RoundHalfAway(bar->GetButtonIncrement()));
  // The cap on acceleration lets one repeat cover 50 units or a 300th of the range, whichever is
  // more, but never less than two steps. With a step of 10 and a range of 1000 the multiplier
  // stops at 5; with a step of 1 and a range of 30000 it stops at 100.
  const double largest = std::max(2.0, std::max(50.0, range / 300) / step);
  const double start = bar->GetValue();
  double multiplier = 1;
  double delay = kFirstRepeatDelay;
  double lastStep = 0;
  // Starting from no part makes the first sample count as an arrival, so the press steps at once.
  Part previousPart = kNoPart;
  bar->SendValue(kPhaseTrackBegin, start, start, start);
  const auto sample = [&](const CPointD& where) {
    if (scrollBar_ == nullptr) return;
    const Part part = TestPart(where);
    const double now = os::SecondsSinceBoot();
    const bool repeat = part == previousPart;
    // Samples come more often than steps are due; those on the same part before the delay has
    // passed are dropped. Moving onto another part is handled immediately.
    if (repeat && now - lastStep < delay) return;
    previousPart = part;
    lastStep = now;
    HighlightArrow(IsArrow(part) ? part : kNoPart);
    // Read afresh at each step, so a value changed by a message's receiver is where the next step
    // starts.
    const double before = bar->GetValue();
    double value = before;
    if (part == kIncrementLine) value += multiplier * step;
    if (part == kDecrementLine) value -= multiplier * step;
    value = std::clamp(value, minimum, maximum);
    // At a limit nothing is sent, and the speed stops growing as well.
    if (value == before) return;
    bar->StoreTrackedValue(value);
    SetKnobPosition((value - minimum) / range);
    bar->SendValue(kPhaseTrackChange, value, before, start);
    // Each arrow step is committed as a change of its own, with the value before it as the start,
    // whereas a knob drag commits once at the release.
    bar->SendValue(kPhaseCommitted, value, before, before);
    // The step taken as the mouse comes onto an arrow leaves the first delay whole, so that holding the arrow
    // repeats only after it.
    if (!repeat) return;
    // The waits shrink from 0.375 to 0.25, 0.167, 0.111 seconds and so on. The eighth repeat would
    // bring the delay to about 0.015, below a sixtieth, so from there it is held at a sixtieth and
    // the multiplier grows by a quarter per repeat instead, up to the cap.
    delay /= kDelayFactor;
    if (delay < kFastestDelay) {
      multiplier = std::min(multiplier * kMultiplierGrowth, largest);
      delay = kFastestDelay;
    }
  };
  // The press itself is sampled before the loop, so the first step does not wait for an event or a
  // timeout.
  sample(ConvertFromEvent(down));
  const os::NativeEvent release = FollowMouse(*this, down, sample);
  if (scrollBar_ != nullptr) {
    const double final = bar->GetValue();
    bar->SendValue(kPhaseTrackEnd, final, final, start);
  }
  return release;
}

// Begins a knob drag without testing the part under the mouse, and finishes through MouseUp as
// MouseDown does.
void CocoaScrollBar::TrackKnob(const os::NativeEvent& down) { MouseUp(TrackKnobUntilRelease(down)); }

void CocoaScrollBar::TrackScrollButtons(const os::NativeEvent& down) { MouseUp(TrackScrollButtonsUntilRelease(down)); }

}  // namespace Tarvo
