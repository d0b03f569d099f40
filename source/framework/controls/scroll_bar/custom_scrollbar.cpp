/*
 * Draws a scroll bar and follows the mouse on it. ComputeParts turns value, range and page into
 * rectangles, and drawing, hit testing and dragging all rest on it. A click starts a
 * CScrollbarTracker, which changes the bar through SetValueAndParts and reports through SendValue:
 * a begin, the changes, a commit if the value differs in the end, and an end. The bar keeps the
 * value and the hot and pressed parts, while the tracker keeps what it needs to repeat steps or to
 * go back. A bar without a range has no thumb or arrows and ignores clicks.
 */
#include "framework/controls/scroll_bar/custom_scrollbar.h"

#include <algorithm>
#include <cmath>

#include "framework/core/process/utilities.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/scroll_bar.h"

namespace Tarvo {
namespace {

// How far each line of a chevron reaches from its tip, in both directions.
constexpr std::int32_t kChevronArm = 3;

constexpr int kLookBackground = 60;
constexpr int kLookThumb = 62;
constexpr int kLookChevron = 63;

// The flat colours of the outline styles.
constexpr std::uint32_t kPressedColour = 0xFF00FF;
constexpr std::uint32_t kHotColour = 0x00FF00;
constexpr std::uint32_t kTrackColour = 0xFFFF00;
constexpr std::uint32_t kArrowColour = 0x0000FF;
constexpr std::uint32_t kThumbColour = 0xFF0000;

struct StyleLengths {
  std::int32_t arrow;
  std::int32_t minimumThumb;
};

// A bar needs room for two arrows and the shortest thumb along its axis: 28 for the mini style, 43
// for the other look style and 54 for the rest.
StyleLengths LengthsOf(std::int32_t style) {
  switch (style) {
    case kScrollbarStyle_VimlakeMini:
      return {10, 8};
    case kScrollbarStyle_Vimlake:
      return {14, 15};
    default:
      return {18, 18};
  }
}

bool IsLookStyle(std::int32_t style) {
  return style == kScrollbarStyle_Vimlake || style == kScrollbarStyle_VimlakeMini;
}

std::int32_t Round(double value) { return static_cast<std::int32_t>(RoundHalfAwayFromZero(value)); }

bool Contains(const CRectL& rect, const CPointL& point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

CPointL Floored(const CPointD& point) {
  return {static_cast<std::int32_t>(std::floor(point.x)), static_cast<std::int32_t>(std::floor(point.y))};
}

// Cuts toward zero, so it differs from Floored below zero: -0.5 gives 0 here and -1 there. The
// tracker converts its points with this one, hovering with Floored.
CPointL Truncated(const CPointD& point) {
  return {static_cast<std::int32_t>(point.x), static_cast<std::int32_t>(point.y)};
}

// The start and end of a rectangle along the bar's axis.
std::int32_t StartOf(const CRectL& rect, bool vertical) { return vertical ? rect.top : rect.left; }
std::int32_t EndOf(const CRectL& rect, bool vertical) { return vertical ? rect.bottom : rect.right; }

// The rectangle across the whole bar between two coordinates along its axis.
CRectL Span(const CRectL& image, bool vertical, std::int32_t start, std::int32_t end) {
  return vertical ? CRectL{image.left, start, image.right, end} : CRectL{start, image.top, end, image.bottom};
}

std::int32_t ThumbCentre(const CRectL& thumb, bool vertical) {
  return (StartOf(thumb, vertical) + EndOf(thumb, vertical)) / 2;
}

// A range test on the part numbers: the arrows and the page parts must stay numbered together,
// from the start arrow to the part after the thumb.
bool IsSteppingPart(std::int32_t part) { return part >= kScrollbarPart_StartArrow && part <= kScrollbarPart_PageAfter; }

CCustomScrollbarBuilder& CustomScrollbarBuilder() {
  static CCustomScrollbarBuilder builder("CCustomScrollbar");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (CustomScrollbarBuilder(), true);

// Makes a bar with value, bounds and page all 0, so it shows a bare track and takes no clicks
// until SetValues gives it a range. The last argument turns on whole values, so a drag lands on
// whole numbers.
CPane* MakeScrollerBar(CScroller& scroller, const CRectL& frame, std::uint32_t binding, CObjID id, bool vertical,
                       std::int32_t style) {
  return new CCustomScrollbar(&scroller, frame, 0, binding, id, style,
                              vertical ? kControlOrient_Vertical : kControlOrient_Horizontal, 0, 0, 0, 0, true);
}

}  // namespace

CCustomScrollbar::CCustomScrollbar(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      CScrollbarControl(ReadSliderValue(description, 0), ReadSliderMinimum(description, 0),
                        ReadSliderMaximum(description, 0), ReadScrollPage(description, 0),
                        ReadScrollButtonIncrement(description, 1), ReadScrollPageIncrement(description, 10)),
      style_(ReadScrollbarStyle(description, kScrollbarStyle_Default)) {
  FinishConstruction(ReadSliderOrientation(description, 0));
}

// The two steps are fixed here at 1 for an arrow and 10 for a page, the same numbers that the
// other constructor falls back on.
CCustomScrollbar::CCustomScrollbar(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                                   CObjID id, std::int32_t style, std::int32_t orientation, double value,
                                   double minimum, double maximum, double page, bool wholeValues)
    : CPane(supervisor, frame, options, binding, id),
      CScrollbarControl(value, minimum, maximum, page, 1.0, 10.0),
      style_(style),
      wholeValues_(wholeValues) {
  FinishConstruction(orientation);
}

CCustomScrollbar::~CCustomScrollbar() { Detach(); }

void CCustomScrollbar::FinishConstruction(std::int32_t orientation) {
  SetInvalidOnActivate(true);
  SetDrawBuffer(true);
  Constrain();
  if (orientation == kControlOrient_Horizontal) {
    vertical_ = false;
  } else if (orientation == kControlOrient_Vertical) {
    vertical_ = true;
  } else {
    // With no orientation given, the longer side of the frame decides; a square frame makes a
    // horizontal bar.
    const CRectL frame = GetFrame();
    vertical_ = frame.Height() > frame.Width();
  }
}

std::int32_t CCustomScrollbar::GetThickness(std::int32_t style) { return CScroller::BarThickness(style); }

std::int32_t CCustomScrollbar::GetMinimumLength(std::int32_t style) {
  // Another test that relies on numbering: the styles between these two use the scroller's length,
  // and others take the native bar's.
  return style >= kScrollbarStyle_Outline && style <= kScrollbarStyle_VimlakeMini ? CScroller::kMinimumBarLength
                                                                                  : CScrollBar::GetMinimumLength();
}

std::int32_t CCustomScrollbar::GetOverlap(std::int32_t style) { return CScroller::BarOverlap(style); }

// ComputeParts tests the range in the same way. The two must agree, because a bar that took clicks
// without a range would have no thumb or arrows to hit.
bool CCustomScrollbar::HasRange() const { return std::fabs(maximum_ - minimum_) > 0; }

void CCustomScrollbar::SetValues(double value, double minimum, double maximum, double page) {
  // The old values are compared after Constrain has run, so a request that it brings back to the
  // present state causes no repaint.
  const double before[] = {value_, minimum_, maximum_, page_};
  value_ = value;
  minimum_ = minimum;
  maximum_ = maximum;
  page_ = page;
  Constrain();
  if (before[0] == value_ && before[1] == minimum_ && before[2] == maximum_ && before[3] == page_) return;
  if (IsVisible()) InvalidateVisible();
}

// The four output pointers may each be null. The values come as parameters rather than from the
// fields, which lets ThumbOffsetForValue ask where the thumb would be for a value the bar does not
// have.
void CCustomScrollbar::ComputeParts(double value, double minimum, double maximum, double page, CRectL* track,
                                    CRectL* thumb, CRectL* startArrow, CRectL* endArrow) const {
  const CRectL image = GetImageRect();
  const double range = std::fabs(maximum - minimum);
  // Written as a negation so that a range that is not a number also ends here, before the
  // divisions below. The track then takes the whole bar, arrows included.
  if (!(range > 0)) {
    if (track != nullptr) *track = image;
    if (thumb != nullptr) *thumb = CRectL{};
    if (startArrow != nullptr) *startArrow = CRectL{};
    if (endArrow != nullptr) *endArrow = CRectL{};
    return;
  }
  // The page is what is seen and range plus page is the whole content. A range of 100 with a page
  // of 25 gives 25 / 125 = 0.2, and a page of 0 gives 0, which leaves the shortest thumb.
  const double share = std::min(std::fabs(page) / (range + std::fabs(page)), 1.0);
  const double fraction = std::clamp(value - minimum, 0.0, range) / range;
  const StyleLengths lengths = LengthsOf(style_);
  const std::int32_t start = StartOf(image, vertical_);
  const std::int32_t end = EndOf(image, vertical_);
  const std::int32_t trackLength = end - start - 2 * lengths.arrow;
  std::int32_t thumbLength = Round(share * trackLength);
  // Keeps the thumb large enough to grab when the content is long: at a share of 0.01 a track of
  // 100 would give a thumb of 1, which becomes 18 in the default style.
  if (thumbLength < lengths.minimumThumb) {
    thumbLength = lengths.minimumThumb;
  } else if (thumbLength > trackLength) {
    thumbLength = trackLength;
  }
  // The thumb travels over the track less its own length. In a default bar 136 long the track is
  // 100; with a share of 0.2 the thumb is 20, and a value halfway gives 0.5 * 80 = 40, so the
  // thumb runs from 18 + 40 = 58 to 78.
  const std::int32_t thumbOffset = Round(fraction * (trackLength - thumbLength));
  const std::int32_t trackStart = start + lengths.arrow;
  if (startArrow != nullptr) *startArrow = Span(image, vertical_, start, trackStart);
  if (endArrow != nullptr) *endArrow = Span(image, vertical_, end - lengths.arrow, end);
  if (track != nullptr) *track = Span(image, vertical_, trackStart, end - lengths.arrow);
  if (thumb != nullptr) {
    *thumb = Span(image, vertical_, trackStart + thumbOffset, trackStart + thumbOffset + thumbLength);
  }
}

void CCustomScrollbar::GetPartRects(CRectL* track, CRectL* thumb, CRectL* startArrow, CRectL* endArrow) const {
  ComputeParts(value_, minimum_, maximum_, page_, track, thumb, startArrow, endArrow);
}

// The distance from the track's start to the thumb's start, with the bar's present bounds and
// page. It is 0 when there is no thumb.
std::int32_t CCustomScrollbar::ThumbOffsetForValue(double value) const {
  CRectL track;
  CRectL thumb;
  ComputeParts(value, minimum_, maximum_, page_, &track, &thumb, nullptr, nullptr);
  if (thumb.IsEmpty()) return 0;
  return StartOf(thumb, vertical_) - StartOf(track, vertical_);
}

double CCustomScrollbar::ValueForThumbOffset(std::int32_t offset) const {
  CRectL thumb;
  GetPartRects(nullptr, &thumb, nullptr, nullptr);
  // The thumb's length does not depend on the value, so its offset at the maximum is the full
  // distance it can travel.
  const std::int32_t travel = ThumbOffsetForValue(maximum_);
  if (thumb.IsEmpty() || travel <= 0) return minimum_;
  // The inverse of ThumbOffsetForValue, up to rounding. From 0 to 100 with a travel of 80, an
  // offset of 41 gives 51.25, or 51 with whole values; an offset outside the travel gives the
  // nearer end.
  const double value = minimum_ + (maximum_ - minimum_) * std::clamp(offset, 0, travel) / static_cast<double>(travel);
  return wholeValues_ ? RoundHalfAwayFromZero(value) : value;
}

// With toCentre a page part reaches under the thumb to its centre, which painting uses; without it
// the part stops at the thumb's edge, which hit testing needs. For a thumb from 58 to 78 the part
// before it ends at 68 or at 58.
CRectL CCustomScrollbar::GetPartRect(std::int32_t part, bool toCentre) const {
  CRectL track;
  CRectL thumb;
  CRectL startArrow;
  CRectL endArrow;
  GetPartRects(&track, &thumb, &startArrow, &endArrow);
  const CRectL image = GetImageRect();
  switch (part) {
    case kScrollbarPart_Track:
      return track;
    case kScrollbarPart_Thumb:
      return thumb;
    case kScrollbarPart_StartArrow:
      return startArrow;
    case kScrollbarPart_EndArrow:
      return endArrow;
    case kScrollbarPart_PageBefore:
      if (thumb.IsEmpty()) return {};
      return Span(image, vertical_, StartOf(track, vertical_),
                  toCentre ? ThumbCentre(thumb, vertical_) : StartOf(thumb, vertical_));
    case kScrollbarPart_PageAfter:
      if (thumb.IsEmpty()) return {};
      return Span(image, vertical_, toCentre ? ThumbCentre(thumb, vertical_) : EndOf(thumb, vertical_),
                  EndOf(track, vertical_));
    default:
      return {};
  }
}

std::int32_t CCustomScrollbar::HitTestPart(const CPointL& point) const {
  CRectL track;
  CRectL thumb;
  CRectL startArrow;
  CRectL endArrow;
  GetPartRects(&track, &thumb, &startArrow, &endArrow);
  // The thumb is asked first, as it lies on the track. The track comes last and is the answer for
  // a bar without a range, where thumb, arrows and page parts are empty.
  if (Contains(thumb, point)) return kScrollbarPart_Thumb;
  if (Contains(startArrow, point)) return kScrollbarPart_StartArrow;
  if (Contains(endArrow, point)) return kScrollbarPart_EndArrow;
  if (Contains(GetPartRect(kScrollbarPart_PageBefore, false), point)) return kScrollbarPart_PageBefore;
  if (Contains(GetPartRect(kScrollbarPart_PageAfter, false), point)) return kScrollbarPart_PageAfter;
  if (Contains(track, point)) return kScrollbarPart_Track;
  return kScrollbarPart_None;
}

void CCustomScrollbar::InvalidatePart(std::int32_t part, bool now) {
  if (part == kScrollbarPart_None) return;
  // The longer form of the page parts is used because DrawFlat fills them up to the thumb's
  // centre. The rectangle follows the value of the moment, so a caller that also changes the value
  // must invalidate the track as well.
  const CRectL rect = GetPartRect(part, true);
  if (rect.IsEmpty()) return;
  RedrawRegion(CRegion(rect), now);
}

// Both the part that loses the mark and the one that gains it are invalidated. The redraw flag
// adds the whole visible bar; SetParts and SetValueAndParts pass false and do that once
// themselves.
void CCustomScrollbar::SetHotPart(std::int32_t part, bool redraw) {
  if (part == hotPart_) return;
  InvalidatePart(hotPart_, false);
  hotPart_ = part;
  InvalidatePart(hotPart_, false);
  if (redraw && IsVisible()) InvalidateVisible();
}

void CCustomScrollbar::SetPressedPart(std::int32_t part, bool redraw) {
  if (part == pressedPart_) return;
  InvalidatePart(pressedPart_, false);
  pressedPart_ = part;
  InvalidatePart(pressedPart_, false);
  if (redraw && IsVisible()) InvalidateVisible();
}

void CCustomScrollbar::SetParts(std::int32_t hot, std::int32_t pressed, bool redraw) {
  // Has to be worked out before the two setters, which overwrite the fields it compares.
  const bool changed = hot != hotPart_ || pressed != pressedPart_;
  SetHotPart(hot, false);
  SetPressedPart(pressed, false);
  if (changed && redraw && IsVisible()) InvalidateVisible();
}

void CCustomScrollbar::SetValueAndParts(double value, std::int32_t hot, std::int32_t pressed, bool redraw) {
  // The negated test also catches a value that is not a number and turns it into the minimum.
  if (!(value >= minimum_)) value = minimum_;
  if (value > maximum_) value = maximum_;
  bool changed = hot != hotPart_ || pressed != pressedPart_;
  SetHotPart(hot, false);
  SetPressedPart(pressed, false);
  if (value != value_) {
    changed = true;
    value_ = value;
    // The old and the new thumb both lie in the track, so this one rectangle covers the place it
    // leaves and the place it takes.
    InvalidatePart(kScrollbarPart_Track, false);
  }
  if (changed && redraw && IsVisible()) InvalidateVisible();
}

CPointL CCustomScrollbar::GetMinimumSize() const {
  const std::int32_t thickness = GetThickness(style_);
  const std::int32_t length = GetMinimumLength(style_);
  return vertical_ ? CPointL{thickness, length} : CPointL{length, thickness};
}

void CCustomScrollbar::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  CRectL track;
  CRectL thumb;
  CRectL startArrow;
  CRectL endArrow;
  GetPartRects(&track, &thumb, &startArrow, &endArrow);
  port->SetClip(area.Region());
  if (IsLookStyle(style_)) {
    DrawLook(*port, area, thumb, startArrow, endArrow);
  } else {
    DrawFlat(*port, track, thumb, startArrow, endArrow);
  }
}

void CCustomScrollbar::DrawFlat(CSystemPort& port, const CRectL& track, const CRectL& thumb, const CRectL& startArrow,
                                const CRectL& endArrow) {
  // Pressed wins over hot when a part is both.
  const auto stateColour = [this](std::int32_t part, std::uint32_t normal) {
    if (part == pressedPart_) return kPressedColour;
    if (part == hotPart_) return kHotColour;
    return normal;
  };
  const auto fill = [&port](const CRectL& rect, std::uint32_t colour) {
    if (!rect.IsEmpty()) port.FillRect(rect, CBrush(colour, 0));
  };
  fill(track, stateColour(kScrollbarPart_Track, kTrackColour));
  // A page part is painted just while it is marked; otherwise the track's colour shows. So the 0
  // passed as its normal colour is not used.
  for (const std::int32_t page : {kScrollbarPart_PageBefore, kScrollbarPart_PageAfter}) {
    if (page != pressedPart_ && page != hotPart_) continue;
    fill(GetPartRect(page, true), stateColour(page, 0));
  }
  fill(startArrow, stateColour(kScrollbarPart_StartArrow, kArrowColour));
  fill(endArrow, stateColour(kScrollbarPart_EndArrow, kArrowColour));
  // The thumb goes last and covers the half of a marked page part that runs beneath it.
  fill(thumb, stateColour(kScrollbarPart_Thumb, kThumbColour));
}

// Each chevron is two lines from its tip outward; its size is half the arrow's width, which is the bar's
// thickness for a vertical bar and the arrow's length for a horizontal one.
void CCustomScrollbar::DrawLook(CSystemPort& port, const CUpdateArea& area, const CRectL& thumb,
                                const CRectL& startArrow, const CRectL& endArrow) {
  CDrawTools& tools = *GetDrawTools();
  // This look has no separate track: the background fills the region to be updated, and the
  // chevrons and thumb are drawn over it. The mask keeps the low 24 bits of each colour.
  port.FillRegion(area.Region(), CBrush(*tools.GetColor(kLookBackground) & 0xFFFFFF, 0));
  const CPen pen(*tools.GetColor(kLookChevron) & 0xFFFFFF, 1, 1, kCopyTransfer);
  const auto chevron = [&port, &pen](const CPointL& tip, const CPointL& arm1, const CPointL& arm2) {
    port.DrawLine(tip.x, tip.y, arm1.x, arm1.y, pen);
    port.DrawLine(tip.x, tip.y, arm2.x, arm2.y, pen);
  };
  constexpr std::int32_t a = kChevronArm;
  if (!startArrow.IsEmpty()) {
    const std::int32_t half = startArrow.Width() / 2;
    const std::int32_t x = startArrow.left + half;
    const std::int32_t y = startArrow.top + half;
    if (vertical_) {
      // The tip points up toward the start of the bar. For an arrow 14 wide at 0, 0 the half is 7,
      // so the tip is at 7, 4 and the arms end at 4, 7 and 10, 7.
      chevron({x, y - a}, {x - a, y}, {x + a, y});
    } else {
      chevron({x - a, y}, {x, y + a}, {x, y - a});
    }
  }
  if (!endArrow.IsEmpty()) {
    const std::int32_t half = endArrow.Width() / 2;
    // The end arrow is measured back from its far edge, the mirror of the start arrow. A
    // horizontal arrow 14 long that ends at 100 has its tip at x 93 and its arms' ends at 90.
    if (vertical_) {
      const std::int32_t x = endArrow.left + half;
      const std::int32_t y = endArrow.bottom - half;
      chevron({x, y}, {x - a, y - a}, {x + a, y - a});
    } else {
      const std::int32_t x = endArrow.right - half;
      const std::int32_t y = endArrow.top + half;
      chevron({x, y}, {x - a, y + a}, {x - a, y - a});
    }
  }
  if (!thumb.IsEmpty()) port.FillRect(thumb, CBrush(*tools.GetColor(kLookThumb) & 0xFFFFFF, 0));
}

void CCustomScrollbar::Hover(const CPointD& where) {
  // Without a range HitTestPart would still answer the track, so the hot part is cleared here
  // instead.
  SetHotPart(HasRange() ? HitTestPart(Floored(where)) : kScrollbarPart_None, true);
}

// The move that follows the entry at once carries the pointer, and sets the hot part.
void CCustomScrollbar::MouseEntered() {}

void CCustomScrollbar::MouseMovedWithin(const CMouseEvent& event) { Hover(event.where); }

void CCustomScrollbar::ContextMouseMovedWithin(const CMouseEvent& event) { Hover(event.where); }

void CCustomScrollbar::MouseExited() { SetHotPart(kScrollbarPart_None, true); }

std::shared_ptr<CScrollbarTracker> CCustomScrollbar::MakeTracker(const CMouseClick& click) {
  // The same conditions as in Click, tested again so that a caller coming by another way gets null
  // and no tracker.
  if (!HasRange() || !IsViewActive() || !IsEnabled()) return nullptr;
  return std::make_shared<CScrollbarTracker>(*this, click);
}

void CCustomScrollbar::Click(const CMouseClick& click) {
  if (!HasRange() || !IsViewActive() || !IsEnabled()) return;
  StartTracking([this, click]() -> std::shared_ptr<CNonPollingTracker> { return MakeTracker(click); });
}

// The tracker passes the value before this change as oldValue and the value at the press as
// oldValue2.
void CCustomScrollbar::SendValue(std::int32_t phase, double value, double oldValue, double oldValue2,
                                 CKeyboardMod modifiers, CSystemTime time) {
  SendNumber(*this, modifiers, time, GetControlID(), phase, value, oldValue, oldValue2);
}

CScrollbarTracker::CScrollbarTracker(CCustomScrollbar& bar, const CMouseClick& click)
    : CCoalescedTracker(bar, CTracker::kIdleCalls), bar_(&bar) {
  SetClick(click);
}

// Tests against the bar as it stands now, so the answer for a resting pointer changes when a step
// brings the thumb under it.
std::int32_t CScrollbarTracker::PartUnder(const CPointD& point) const { return bar_->HitTestPart(Truncated(point)); }

std::int32_t CScrollbarTracker::Along(const CPointD& point) const {
  return static_cast<std::int32_t>(bar_->IsVertical() ? point.y : point.x);
}

void CScrollbarTracker::Send(std::int32_t phase, double value, double oldValue) {
  const CMouseEvent& current = GetCurrent();
  bar_->SendValue(phase, value, oldValue, startValue_, current.modifiers, current.time);
}

bool CScrollbarTracker::BeginTracking() {
  const CMouseClick& click = GetClick();
  clickedPart_ = PartUnder(click.where);
  pressedPart_ = clickedPart_;
  repeatDelay_ = initialDelay_;
  lastStepTime_ = click.time;
  startValue_ = bar_->GetValue();
  if (IsSteppingPart(clickedPart_)) {
    const bool arrow = clickedPart_ == kScrollbarPart_StartArrow || clickedPart_ == kScrollbarPart_EndArrow;
    step_ = arrow ? bar_->GetButtonIncrement() : bar_->GetPageIncrement();
    // The parts before the thumb step toward the minimum. The sign is kept in step_, so the
    // repeats simply add it.
    if (clickedPart_ == kScrollbarPart_StartArrow || clickedPart_ == kScrollbarPart_PageBefore) step_ = -step_;
    bar_->SetValueAndParts(startValue_ + step_, kScrollbarPart_None, clickedPart_, true);
    // The first step may already have moved the thumb under the pointer. Clearing the pressed part
    // stops the repeats, which would otherwise carry the thumb past the place that was clicked.
    if (PartUnder(click.where) != clickedPart_) {
      pressedPart_ = kScrollbarPart_None;
      bar_->SetParts(kScrollbarPart_None, kScrollbarPart_None, true);
    }
  } else if (clickedPart_ == kScrollbarPart_Thumb) {
    thumbStartOffset_ = bar_->ThumbOffsetForValue(startValue_);
    bar_->SetParts(kScrollbarPart_None, kScrollbarPart_Thumb, true);
  } else {
    // The bare track and points outside the parts start no tracking, and no message has been sent
    // yet.
    return false;
  }
  // The bar has already stepped, but the begin message still carries the start value; the step
  // follows as a change. From 10 with a step of 1 the receiver gets a begin with 10 and then a
  // change from 10 to 11.
  bar_->SendValue(kPhaseTrackBegin, startValue_, startValue_, startValue_, click.modifiers, click.time);
  const double value = bar_->GetValue();
  if (value != startValue_) {
    bar_->SendValue(kPhaseTrackChange, value, startValue_, startValue_, click.modifiers, click.time);
  }
  return true;
}

bool CScrollbarTracker::MouseMoved(bool, bool modifiersChanged) {
  const CPointD& where = GetCurrent().where;
  if (IsSteppingPart(clickedPart_)) {
    // Leaving the clicked part pauses the repeats and coming back resumes them, since the idle
    // call looks at pressedPart_. Moving on to another stepping part does not switch to it.
    pressedPart_ = PartUnder(where) == clickedPart_ ? clickedPart_ : kScrollbarPart_None;
    bar_->SetParts(kScrollbarPart_None, pressedPart_, true);
    return true;
  }
  if (clickedPart_ != kScrollbarPart_Thumb) return true;
  const std::int32_t moved = Along(where) - Along(GetClick().where);
  const double before = bar_->GetValue();
  // An unmoved pointer gives back the exact start value, because a trip through pixels would
  // change it. From 0 to 1000 with a travel of 80, the value 333 sits at offset 27, which reads
  // back as 337.5. The distance counts from the press, so rounding does not add up over the moves.
  const double target = moved == 0 ? startValue_ : bar_->ValueForThumbOffset(thumbStartOffset_ + moved);
  bar_->SetValueAndParts(target, kScrollbarPart_None, kScrollbarPart_Thumb, true);
  const double after = bar_->GetValue();
  // A change of modifiers is reported even when the value stays, so the receiver can react to a
  // key pressed during the drag.
  if (after != before || modifiersChanged) Send(kPhaseTrackChange, after, before);
  return true;
}

bool CScrollbarTracker::IdleDuringTracking(CSystemTime now) {
  // A pressed part of none fails the first test, so nothing repeats while the pointer is off the
  // part. Returning true keeps the tracking alive.
  if (!IsSteppingPart(pressedPart_) || now.Seconds() - lastStepTime_ < repeatDelay_) return true;
  lastStepTime_ = now.Seconds();
  // Each repeat halves the wait until the minimum is reached: a delay of 0.4 is followed by 0.2
  // and then 0.1, if the minimum allows.
  repeatDelay_ = std::max(minimumDelay_, repeatDelay_ * 0.5);
  const double before = bar_->GetValue();
  bar_->SetValueAndParts(before + step_, kScrollbarPart_None, pressedPart_, true);
  // The same stop as after the first step: once the thumb arrives under the pointer, paging ends
  // there.
  if (PartUnder(GetCurrent().where) != clickedPart_) {
    pressedPart_ = kScrollbarPart_None;
    bar_->SetParts(kScrollbarPart_None, kScrollbarPart_None, true);
  }
  const double after = bar_->GetValue();
  // At an end of the range SetValueAndParts holds the value, so a held arrow sends no further
  // changes.
  if (after != before) Send(kPhaseTrackChange, after, before);
  return true;
}

void CScrollbarTracker::EndTracking(bool cancelled) {
  if (clickedPart_ != kScrollbarPart_Thumb && !IsSteppingPart(clickedPart_)) return;
  const double current = bar_->GetValue();
  // A cancel puts the start value back; in both cases the hot and pressed marks are cleared before
  // the messages go out.
  bar_->SetValueAndParts(cancelled ? startValue_ : current, kScrollbarPart_None, kScrollbarPart_None, true);
  const double final = bar_->GetValue();
  // A drag from 10 to 30 that is cancelled sends a change from 30 to 10 and the end, but no
  // commit. The same drag released sends a commit of 30 against 10 and the end. The end message
  // comes last whether or not the value changed.
  if (final != current) Send(kPhaseTrackChange, final, current);
  if (final != startValue_) Send(kPhaseCommitted, final, startValue_);
  Send(kPhaseTrackEnd, final, startValue_);
}

void CCustomScrollbarBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const std::int32_t style = ReadScrollbarStyle(context, kScrollbarStyle_Default);
  const std::int32_t orientation = ReadSliderOrientation(context, 0);
  const std::int32_t thickness = CCustomScrollbar::GetThickness(style);
  const std::int32_t length = CCustomScrollbar::GetMinimumLength(style);
  // Without an orientation both sides start as the thickness. A layout that gives just one longer
  // side then gets a bar along that side, since the constructor goes by the frame's shape.
  std::int32_t width = thickness;
  std::int32_t height = thickness;
  if (orientation == kControlOrient_Vertical) height = length;
  if (orientation == kControlOrient_Horizontal) width = length;
  if (!CBuildContext::IsGiven(context.width)) context.width = width;
  if (!CBuildContext::IsGiven(context.height)) context.height = height;
  // Comes last, so that the base measures with the sizes filled in above.
  CPaneBuilder<CCustomScrollbar>::MeasureSpec(parent, context);
}

// A reference to this function from another unit makes a linker take this one from a static
// library, and with it the static initialisation of kRegistered.
CViewBuilderBase* CCustomScrollbarBuilderAnchor() { return &CustomScrollbarBuilder(); }

// Hands over the function that makes a bar for a scroller; it needs calling before the scrollers
// that should get these bars ask for them.
void InstallCustomScrollbars() { SetDrawnScrollbarMaker(&MakeScrollerBar); }

}  // namespace Tarvo
