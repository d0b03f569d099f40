/*
 * Keeps one number in step in three places: the pane's own value_, a number field, and a slider
 * pop-up that is built on the first button press. SetValueRange pushes a new value outwards to
 * both, while DoValue takes a change from either one, updates the other and passes a single
 * message on. Steps and arrow keys go through the field instead of touching value_ directly.
 * field_ is null once Detach has run, so the methods that use it later test it first. The builder
 * at the end works out missing sizes.
 */
#include "framework/controls/number_field/edit_popup_slider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/controls/number_field/number_field.h"
#include "framework/controls/sliders/custom_slider.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_names.h"
#include "framework/drawing/system_look.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/look/widget_skin.h"
#include "framework/views/control_orient.h"
#include "framework/views/mouse_event.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"
#include "framework/windows/desktop.h"
#include "framework/windows/native/pane_skin.h"
#include "framework/windows/popups/popup.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kDefaultPositions = 101;
constexpr CRectL kFieldWhiteSpace{1, 1, 2, 2};
using os::key_code::kDownArrow;
using os::key_code::kUpArrow;
constexpr std::int32_t kPopupSize = kControlSize_Small;
// How far below the top of its monitor the opening point lies at least, beyond half the pop-up's height.
constexpr std::int32_t kMonitorTopMargin = 22;
constexpr std::int32_t kButtonGap = 5;

CEditPopupSliderBuilder& EditPopupSliderBuilder() {
  static CEditPopupSliderBuilder builder("CEditPopupSlider");
  return builder;
}

// The comma expression runs while the program's globals are initialised, and creates the builder
// and both identifiers. The builder is a function-local static, so it exists by its first use
// whatever the order of other files' globals.
[[maybe_unused]] const bool kRegistered =
    (EditPopupSliderBuilder(), CEditPopupSlider::EditID(), CEditPopupSlider::PopupID(), true);

CObjID PopupClosedCommand() {
  static const CObjID name("Tarvo/Message/PopupClosed");
  return name;
}

CRectL Inset(const CRectL& rect, const CRectL& by) {
  return {rect.left + by.left, rect.top + by.top, rect.right - by.right, rect.bottom - by.bottom};
}

// Half-open: the right and bottom edges are outside, so a point on the line shared by field and
// button belongs to the button alone.
bool Contains(const CRectL& rect, const CPointD& point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// Counts the digits of the rounded whole part, without the sign: 250 goes 250, 25, 2 and gives 3,
// and anything below 9.5 in size gives 1. The cap at 1e15 also lets the loop end for infinity,
// which division by 10 would never shrink.
std::int32_t DecimalDigits(double value) {
  double magnitude = std::min(std::fabs(std::round(value)), 1e15);
  std::int32_t digits = 1;
  while (magnitude >= 10) {
    magnitude = std::floor(magnitude / 10);
    ++digits;
  }
  return digits;
}

}  // namespace

CObjID CEditPopupSlider::EditID() {
  static const CObjID id("tarvo/editPopupSlider/edit");
  return id;
}

CObjID CEditPopupSlider::PopupID() {
  static const CObjID id("tarvo/editPopupSlider/popup");
  return id;
}

CEditPopupSlider::CEditPopupSlider(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description, ComputeViewFrame(description, supervisor),
            ReadViewOptions(description, 0, ViewOption::kTarget | ViewOption::kInvalidOnActivate, 0),
            ReadViewBinding(description, 0, 0, 0), ReadViewId(description, CObjID{})),
      CSliderControl(ReadSliderValue(description, ReadNumberValue(description, 0)),
                     ReadSliderMinimum(description, ReadNumberMinimum(description, 0)),
                     ReadSliderMaximum(description, ReadNumberMaximum(description, 0))),
      font_(ReadControlFont(description)),
      sliderLength_(ReadSliderPositions(description, kDefaultPositions)),
      minorIncrement_(ReadMinorIncrement(description, 1)),
      majorIncrement_(ReadMajorIncrement(description)),
      tickMode_(ReadSliderTicks(description, 0)),
      tickLocation_(ReadSliderTickLoc(description, 0)) {
  // Must precede the creation of the field, which is handed value_, minimum_ and maximum_ as its
  // starting state.
  Constrain();
  // The field gets EditID rather than the pane's identifier, because DoValue tells the field's
  // messages from the pop-up's by that identifier.
  field_ = new CEditNumber(this, GetFieldTextRect(), kFieldWhiteSpace, ViewOption::kTabStop, Bind::kSizeable, EditID(),
                           kEdit_NoFrame, font_, ReadTextAlignX(description, 0), ReadMaxCharacters(description, 0),
                           ReadNumberFormat(description, 0), ReadDecimalDigits(description, 2), value_, minimum_,
                           maximum_, minorIncrement_, majorIncrement_, ReadDisableExpr(description, false));
  field_->SetTrackFlag();
}

CEditPopupSlider::~CEditPopupSlider() { Detach(); }

// The pop-up goes first, while the pane it was given as owner is still whole. field_ is a plain
// pointer and is cleared last, so that later calls find null instead of a stale view.
void CEditPopupSlider::Detach() {
  popup_.reset();
  CPane::Detach();
  field_ = nullptr;
}

void CEditPopupSlider::SetValueRange(double value, double minimum, double maximum) {
  value_ = value;
  minimum_ = minimum;
  maximum_ = maximum;
  // The members as they stand after this call, not the arguments, are handed on below, so field
  // and pop-up start from the same triple as the pane.
  Constrain();
  if (field_ != nullptr) field_->SetValueAndRange(value_, minimum_, maximum_);
  if (popup_ != nullptr) popup_->SetValueRange(value_, minimum_, maximum_);
}

bool CEditPopupSlider::IsIndeterminate() const { return field_ != nullptr && field_->IsIndeterminate(); }

void CEditPopupSlider::SetIndeterminate(bool indeterminate) {
  if (field_ != nullptr) field_->SetIndeterminate(indeterminate);
}

// Steps the field, not value_. The field applies its own clamping or wrap-around and sends a
// message, through which DoValue brings the pane and the pop-up up to date.
void CEditPopupSlider::StepUp(bool major) {
  if (field_ != nullptr) field_->IncrementBy(major ? majorIncrement_ : minorIncrement_);
}

void CEditPopupSlider::StepDown(bool major) {
  if (field_ != nullptr) field_->DecrementBy(major ? majorIncrement_ : minorIncrement_);
}

// If a pane 120 wide snaps to a control height of 22, the button spans 98 to 120 and GetFieldRect
// ends at 98. The square hangs from the top edge, so in a pane taller than the snapped height the
// area below it is not part of the button.
CRectL CEditPopupSlider::GetButtonRect() const {
  const CRectL bounds = GetBounds();
  const std::int32_t side = SnapControlHeight(bounds.Height());
  return {bounds.right - side, bounds.top, bounds.right, bounds.top + side};
}

CRectL CEditPopupSlider::GetFieldRect() const {
  CRectL field = GetBounds();
  field.right = GetButtonRect().left;
  return field;
}

CRectL CEditPopupSlider::GetFieldTextRect() const { return Inset(GetFieldRect(), CEditString::GetDefaultInsets()); }

// Falls back to the pane when clicks must not take the focus or the field is not live;
// FindTargetAncestor applies the same test, and the two must agree.
CMessenger* CEditPopupSlider::GetSelfIfLive() {
  if (!IsNoFocusOnClick() && field_ != nullptr && field_->IsLive()) return field_;
  return CPane::GetSelfIfLive();
}

CMessenger* CEditPopupSlider::FindTargetAncestor() {
  if (!IsNoFocusOnClick() && field_ != nullptr && field_->IsLive()) return field_;
  return CPane::FindTargetAncestor();
}

bool CEditPopupSlider::DoCommand(CCommandMessage& message) {
  // The pop-up can close without ClosePopup being called, so the button's pressed state is reset
  // here too. The source is compared as well, since the same command from another pop-up must go
  // on to CPane.
  if (message.GetWhat() == PopupClosedCommand() && popup_ != nullptr &&
      message.GetSource() == static_cast<CMessenger*>(popup_.get())) {
    popupShowing_ = false;
    InvalidateVisible();
    return true;
  }
  return CPane::DoCommand(message);
}

// The field's and the pop-up's messages go on as one message under the pane's identifier.
bool CEditPopupSlider::DoValue(CValueMessage& message) {
  // The cast gives null for messages that carry another kind of value; those, and numbers under
  // other identifiers, are left to CPane.
  auto* number = dynamic_cast<CValMsg<CNumber>*>(&message);
  const bool fromField = number != nullptr && number->GetWhat() == EditID();
  const bool fromPopup = number != nullptr && number->GetWhat() == PopupID();
  if (!fromField && !fromPopup) return CPane::DoValue(message);
  // A value dragged on the pop-up's slider is kept as the field shows it.
  value_ = fromPopup && field_ != nullptr ? field_->ShownValue(number->value) : number->value;
  if (fromField && popup_ != nullptr) {
    // The qualified call sets the value in the slider base directly, bypassing any override in the
    // pop-up, so the repaint is asked for separately.
    popup_->CSliderControl::SetValue(value_);
    popup_->InvalidateContent();
  } else if (fromPopup && field_ != nullptr) {
    // Has to come before SetValue, which writes an empty text for as long as the field is
    // indeterminate.
    field_->SetIndeterminate(false);
    field_->SetValue(value_);
    field_->SelectAll();
    field_->InvalidateVisible();
  }
  // Sends value_, not the raw number: with a field showing two decimals, a drag to 33.3333 is
  // reported as 33.33.
  PassNumberOn(*this, GetID(), *number, value_);
  return true;
}

bool CEditPopupSlider::DoKeyboard(CKeyboardMessage& message) {
  if (IsVisible() && IsViewActive() && IsEnabled() && field_ != nullptr &&
      message.GetWhat() == GetFrameworkNames().keyDown) {
    // Shift selects the major increment. Other keys, and keys while the pane is hidden, inactive
    // or disabled, go to CPane.
    const bool major = message.GetModifiers().IsShift();
    if (message.GetKey().keyCode == kDownArrow) {
      StepDown(major);
      return true;
    }
    if (message.GetKey().keyCode == kUpArrow) {
      StepUp(major);
      return true;
    }
  }
  return CPane::DoKeyboard(message);
}

void CEditPopupSlider::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  port->FillRegion(area.Region(), *GetDrawTools()->GetBrush04());
  const CRectL bounds = GetBounds();
  // The button's width is what the field's frame leaves, less the gap: a pane 120 wide with a
  // field of 90 gives 120 - 90 - 5 = 25.
  const std::int32_t fieldWidth = field_ != nullptr ? field_->GetFrame().Width() : 0;
  CPaneSkin pane(*this);
  CRegion visible;
  GetVisibleRegion(visible);
  CWidgetSkin(&pane, visible.GetBounds(), port)
      .DrawSmallPopupButton(bounds, bounds.Width() - fieldWidth - kButtonGap, popupShowing_,
                            IsEnabled() && IsViewActive(), false);
}

void CEditPopupSlider::Click(const CMouseClick& click) {
  if (!IsEnabled() || !IsViewActive()) return;
  if (!Contains(GetButtonRect(), click.where)) {
    // Also the margin around the number field, which the field itself does not take.
    const bool onField = field_ != nullptr && Contains(field_->GetFrame(), click.where);
    if (!onField) CPopup::CloseAbove(dynamic_cast<CPopup*>(GetWindow()), true);
    return;
  }
  // Built once and kept between openings; only Detach destroys it. IsOpen, not the pointer,
  // therefore tells whether it is on screen.
  if (popup_ == nullptr) {
    popup_ =
        std::make_unique<CSliderPopup>(this, sliderLength_, PopupID(), kPopupSize, kControlOrient_Horizontal, tickMode_,
                                       tickLocation_, value_, minimum_, maximum_, minorIncrement_, majorIncrement_);
  }
  // A second press on the button closes the pop-up instead of opening it again.
  if (popup_->IsOpen()) {
    ClosePopup();
    return;
  }
  popupShowing_ = true;
  InvalidateVisible();
  // The opening point keeps the pop-up clear of the top of its monitor.
  CPointL point{static_cast<std::int32_t>(std::floor(click.where.x)),
                static_cast<std::int32_t>(std::floor(click.where.y))};
  LocalToScreen(point);
  CPointL size;
  popup_->GetPopupSize(size);
  if (const CMonitor* monitor = CDesktop::Get(true)->FindMonitor({point.x, point.y, point.x + 1, point.y + 1})) {
    // Only ever moves the point down. With the monitor's top at 0 and a pop-up 40 high, the least
    // y is 0 + 20 + 22 = 42, so a press at 30 opens at 42 and one at 300 stays.
    point.y = std::max(point.y, monitor->bounds.top + size.y / 2 + kMonitorTopMargin);
  }
  CMouseClick global = click;
  LocalToScreen(global.where);
  // Set before OpenAndClick, since the press passed on there may end in SliderTrackingEnded, which
  // measures from this time.
  openedAt_ = click.time;
  popup_->SetValueRange(value_, minimum_, maximum_);
  popup_->OpenAndClick(global, point, RoundToNearest, 1, 0);
}

void CEditPopupSlider::ClosePopup() {
  popupShowing_ = false;
  if (popup_ != nullptr) CPopup::CloseThrough(popup_.get(), true);
  InvalidateVisible();
}

void CEditPopupSlider::SliderTrackingEnded(CSystemTime ended) {
  // Time runs from the click that opened the pop-up, not from the start of the latest drag. With
  // an interval of 0.5 s, a release after 0.3 s leaves it open for further use, while a later drag
  // that ends after 2 s closes it.
  if (popup_ == nullptr || ended.Seconds() - openedAt_.Seconds() <= GetDoubleClickInterval()) return;
  ClosePopup();
}

bool CEditPopupSlider::CanScrub() const { return field_ != nullptr && IsVisible() && IsViewActive() && IsEnabled(); }

void CEditPopupSlider::Scrub(const CPointD& where, std::int32_t phase, double delta) {
  if (field_ == nullptr) return;
  const bool takeFocus = !IsNoFocusOnClick();
  // A live field that is not yet the target must first get the keyboard; if it is refused, the
  // scrub is dropped and the value stays as it was.
  if (takeFocus && field_->IsLive() && !field_->IsTarget() && !field_->BecomeTarget(false)) return;
  field_->HandleScrub(where, phase, takeFocus, delta);
}

// Reverses the layout of GetFieldTextRect: insets are added around the field's minimum, then the
// button's square, whose side follows from the resulting height.
CPointL CEditPopupSlider::GetMinimumSize() const {
  if (field_ == nullptr) return {0, 0};
  const CPointL field = field_->GetMinimumSize();
  const CRectL insets = CEditString::GetDefaultInsets();
  const std::int32_t height = field.y + insets.top + insets.bottom;
  return {field.x + insets.left + insets.right + SnapControlHeight(height), height};
}

// Must fill the sizes before the base builder runs at the end; a size that the description gives
// is left alone.
void CEditPopupSliderBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  if (!CBuildContext::IsGiven(context.width) || !CBuildContext::IsGiven(context.height)) {
    const CFont font = ReadControlFont(context);
    CSystemPort* port = nullptr;
    // The new view does not exist yet, so the nearest ancestor with a port lends it for measuring.
    // If none has one, the digit width stays 0 and the metrics keep their defaults.
    for (CView* at = parent; at != nullptr && port == nullptr; at = at->GetSupervisor()) port = at->GetPort();
    CFontMetrics metrics;
    std::int32_t zero = 0;
    if (port != nullptr) {
      port->GetFontMetrics(font, metrics);
      zero = port->TextWidth("0", font, 1);
    }
    const std::int32_t height = CEditString::HeightForLines(metrics, 1, 1) + ReadPadHeight(context, 0);
    // Height is settled before width, because the width includes a button whose side is snapped
    // from context.height.
    if (!CBuildContext::IsGiven(context.height)) context.height = height;
    if (!CBuildContext::IsGiven(context.width)) {
      const double minimum = ReadSliderMinimum(context, ReadNumberMinimum(context, 0));
      const double maximum = ReadSliderMaximum(context, ReadNumberMaximum(context, 0));
      // For a range of -50 to 1000 this takes max(2, 4) = 4 digits, and the sign below adds one
      // more digit width; at 7 per digit that makes 35. Decimals are not counted, and the digit
      // and character counts of the description can only widen the result.
      std::int32_t widest = zero * std::max(DecimalDigits(minimum), DecimalDigits(maximum));
      if (std::round(minimum) < 0) widest += zero;
      widest = std::max(widest, ReadTextDigits(context, 0) * zero);
      widest = std::max(widest, ReadTextCharacters(context, 0) * metrics.maxAdvance);
      context.width = widest + 6 + SnapControlHeight(context.height) + ReadPadWidth(context, 0) + 2;
    }
  }
  CPaneBuilder<CEditPopupSlider, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CEditPopupSliderBuilderAnchor() { return &EditPopupSliderBuilder(); }

}  // namespace Tarvo
