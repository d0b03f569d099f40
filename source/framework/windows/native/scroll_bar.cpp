/*
 * Builds the native scroller for a scroll-bar pane and keeps its knob in step with the value
 * model. The constructors fill the model first and then call CreateNativeView, which creates and
 * attaches the scroller and lets SyncKnob turn value, limits and page into a knob position and
 * size. Later changes by the program come through SetValues, which runs SyncKnob again, while
 * SendValue passes a number up with the current modifiers and time.
 */
#include "framework/windows/native/scroll_bar.h"

#include <cmath>

#include "framework/drawing/system_look.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/cocoa_scroll_bar.h"
#include "framework/windows/native/native_action.h"

namespace Tarvo {
namespace {

// The first of two attributes that the description gives, else the default.
double ReadEither(const CBuildContext& description, const char* name, const char* fallback, double defaultValue) {
  double value = defaultValue;
  if (FindDoubleAttribute(description, name, value)) return value;
  FindDoubleAttribute(description, fallback, value);
  return value;
}

// Fills in only the sides the description leaves open, before the base class measures. A vertical
// bar gets the thickness as its width and 64 as its height, a horizontal one the reverse; without
// an orientation both default to the thickness.
class CScrollBarBuilder : public CPaneBuilder<CScrollBar, CSystemControlBuilder> {
 public:
  using CPaneBuilder<CScrollBar, CSystemControlBuilder>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override {
    const std::int32_t thickness = CScrollBar::GetThickness();
    const std::int32_t orientation = ReadIntAttribute(context, "slider_orientation", 0);
    std::int32_t width = thickness;
    std::int32_t height = thickness;
    if (orientation == kControlOrient_Vertical) height = CScrollBar::GetMinimumLength();
    if (orientation == kControlOrient_Horizontal) width = CScrollBar::GetMinimumLength();
    if (!CBuildContext::IsGiven(context.width)) context.width = width;
    if (!CBuildContext::IsGiven(context.height)) context.height = height;
    CPaneBuilder<CScrollBar, CSystemControlBuilder>::MeasureSpec(parent, context);
  }
};

CScrollBarBuilder& ScrollBarBuilder() {
  static CScrollBarBuilder builder("CScrollBar");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (ScrollBarBuilder(), true);

}  // namespace

// When the description gives no limits, minimum and maximum are both 0, so the range is empty and
// the bar comes up disabled with a full knob.
CScrollBar::CScrollBar(CView* supervisor, CBuildContext& description)
    : CSystemControl(supervisor, description, CRectL{}),
      CScrollbarControl(ReadEither(description, "slider_value", "number_value", 0),
                        ReadEither(description, "slider_minimum", "number_minimum", 0),
                        ReadEither(description, "slider_maximum", "number_maximum", 0),
                        ReadDoubleAttribute(description, "scroll_page", 0),
                        ReadDoubleAttribute(description, "scroll_button_increment", 1),
                        ReadDoubleAttribute(description, "scroll_page_increment", 10)) {
  CreateNativeView(ReadIntAttribute(description, "slider_orientation", 0));
}

CScrollBar::CScrollBar(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                       std::int32_t orientation, double value, double minimum, double maximum, double page)
    : CSystemControl(supervisor, frame, CRectL{}, options, binding, id, supervisor->GetFont()),
      CScrollbarControl(value, minimum, maximum, page, 1.0, 10.0) {
  CreateNativeView(orientation);
}

CScrollBar::~CScrollBar() { CScrollBar::Detach(); }

std::int32_t CScrollBar::GetThickness() { return GetThemeMetricValue(theme_metric::kScrollBarThickness); }

std::int32_t CScrollBar::GetOverlap() { return GetThemeMetricValue(theme_metric::kScrollBarOverlap); }

CocoaScrollBar* CScrollBar::GetScroller() const { return static_cast<CocoaScrollBar*>(GetNativeView()); }

void CScrollBar::CreateNativeView(std::int32_t orientation) {
  const CRectL frame = GetFrame();
  if (orientation == kControlOrient_Vertical) {
    vertical_ = true;
  } else if (orientation == kControlOrient_Horizontal) {
    vertical_ = false;
  } else {
    // A frame 16 wide and 200 high gives a vertical bar; a square one counts as horizontal.
    vertical_ = frame.Width() < frame.Height();
  }
  SetNativeView(std::make_unique<CocoaScrollBar>(ComputeNativeFrame(), vertical_, this));
  AttachNativeView();
  SyncKnob();
  SetNativeHidden(!IsVisible());
}

void CScrollBar::SyncKnob() {
  CocoaScrollBar* scroller = GetScroller();
  if (scroller == nullptr) return;
  const double range = maximum_ - minimum_;
  // A page of 25 over a range of 75 gives 25 / 100, a knob a quarter of the track long. Testing
  // the sum first avoids a division by zero when page and range are both 0.
  const double proportion = page_ + range > 0 ? page_ / (page_ + range) : 1.0;
  if (proportion >= 0 && proportion <= 1 && range > 0) {
    // The position moves in whole steps: with limits 0 and 10, a value of 3.4 is rounded to step 3
    // and the knob stands at 0.3.
    const double steps = RoundHalfAway(std::ceil(std::fabs(range)) * (value_ - minimum_) / range);
    scroller->SetKnobPosition(steps / range);
    scroller->SetKnobProportion(proportion);
    scroller->SetEnabled(IsLiveControl());
  } else {
    scroller->SetKnobPosition(0);
    scroller->SetKnobProportion(1);
    scroller->SetEnabled(false);
  }
}

void CScrollBar::SetValues(double value, double minimum, double maximum, double page) {
  const double before[] = {value_, minimum_, maximum_, page_};
  value_ = value;
  minimum_ = minimum;
  maximum_ = maximum;
  page_ = page;
  Constrain();
  // The comparison has to follow Constrain, so that a call which leaves the model as it was costs
  // no redrawing.
  if (before[0] == value_ && before[1] == minimum_ && before[2] == maximum_ && before[3] == page_) return;
  CocoaScrollBar* scroller = GetScroller();
  if (scroller == nullptr) return;
  // Remembered because the scroller is hidden during the update; one that was hidden before must
  // not appear through a change of values.
  const bool wasShown = !scroller->IsHidden();
  scroller->SetHidden(true);
  SyncKnob();
  if (wasShown && IsVisible()) scroller->SetHidden(false);
  InvalidateOwn();
}

CPointL CScrollBar::GetMinimumSize() const {
  const std::int32_t thickness = GetThickness();
  return vertical_ ? CPointL{thickness, GetMinimumLength()} : CPointL{GetMinimumLength(), thickness};
}

void CScrollBar::RefreshNativeEnabling(bool liveness) {
  CocoaScrollBar* scroller = GetScroller();
  if (scroller == nullptr) return;
  scroller->SetHidden(true);
  // SyncKnob sets a proportion of 1 when there is nothing to scroll, so such a bar stays disabled
  // even in an enabled and active pane.
  scroller->SetEnabled(liveness && scroller->GetKnobProportion() < 1);
  if (IsVisible()) scroller->SetHidden(false);
}

// Calls CPane's version and not CSystemControl's, which would enable the scroller without looking
// at the knob. Being enabled is settled here, so only activity is left to test; DidActivate tests
// the other half.
void CScrollBar::DidEnable() {
  CPane::DidEnable();
  RefreshNativeEnabling(IsViewActive());
}

void CScrollBar::DidActivate() {
  CPane::DidActivate();
  RefreshNativeEnabling(IsEnabled());
}

// The scroller drops its pointer to this object before the base class releases the view. A
// repeated call finds no scroller and skips that step.
void CScrollBar::Detach() {
  if (CocoaScrollBar* scroller = GetScroller()) scroller->ForgetScrollBar();
  CSystemControl::Detach();
}

void CScrollBar::SendValue(std::int32_t phase, double value, double previous, double start) {
  const NativeActionState state = CurrentActionState();
  SendNumber(*this, state.modifiers, state.time, GetID(), phase, value, previous, start);
}

CViewBuilderBase* CScrollBarBuilderAnchor() { return &ScrollBarBuilder(); }

}  // namespace Tarvo
