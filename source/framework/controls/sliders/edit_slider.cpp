/*
 * Couples a number field and a slider in one pane so that both edit the same value. The pane keeps
 * its own value, minimum and maximum; a value message from one child updates the pane and the
 * other child, then goes on under the pane's own identifier. Arrow keys take the same path,
 * because they step the slider and its message comes back. Measuring runs from the same attribute
 * readers as the layout, so the two must be changed together. The child pointers are cleared
 * before the pane detaches, which is why the methods check them for null. The plug-in variant adds
 * a label at the right edge after the base constructor has placed the children, then shifts them
 * left.
 */
#include "framework/controls/sliders/edit_slider.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "framework/controls/number_field/number_field.h"
#include "framework/controls/static_text.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/drawing/surface_port.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

using os::key_code::kDownArrow;
using os::key_code::kUpArrow;
// Measuring and layout both use this size; a different one in either would make the measured pane
// too small or too large for the slider placed in it.
constexpr std::int32_t kSliderSize = kControlSize_Small;
constexpr std::int32_t kDefaultGap = 2;
// Limits two things: the extra gap between slider and field when they stand side by side, and the
// upward growth of the slider when the field is above it.
constexpr std::int32_t kMaxSliderGrowth = 4;
constexpr std::int32_t kInteriorGap = 4;
constexpr std::int32_t kChildrenGap = 2;
constexpr std::int32_t kLabelPadding = 2;
constexpr std::int32_t kPluginIndent = 10;
constexpr CRectL kDefaultWhiteSpace{1, 1, 1, 1};

// The builder is created on the first call, so the registration below and the anchor function
// share one object whatever runs first.
CEditSliderBuilder& EditSliderBuilder() {
  static CEditSliderBuilder builder("CEditSlider");
  return builder;
}

Project::PEditSliderBuilder& PluginEditSliderBuilder() {
  static Project::PEditSliderBuilder builder("PEditSlider");
  return builder;
}

// Initialising this constant runs every operand of the comma expression, which creates both
// builders and the three identifiers during static initialisation. Its value is not read.
[[maybe_unused]] const bool kRegistered = (EditSliderBuilder(), PluginEditSliderBuilder(), CEditSlider::FieldID(),
                                           CEditSlider::SliderID(), CEditSlider::LabelID(), true);

// A scratch port that measures text where no window is at hand.
class ScratchPort {
 public:
  ScratchPort() : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), port_(surface_) {}
  // A copy would destroy the same surface a second time.
  ScratchPort(const ScratchPort&) = delete;
  ScratchPort& operator=(const ScratchPort&) = delete;
  ~ScratchPort() { cairo_surface_destroy(surface_); }
  CSystemPort& Get() { return port_; }

 private:
  // Must stay declared before port_: members are initialised in declaration order, and port_ is
  // constructed from this surface.
  cairo_surface_t* surface_;
  CSurfacePort port_;
};

// Twice the half thumb: the thumb width made even.
std::int32_t EvenThumb(std::int32_t style) { return SliderThumbWidth(style, kSliderSize) & ~1; }

// The second argument is a localisation key used as the fallback text. The builder and the
// constructor both take the label from here, so the width that is measured belongs to the text
// that is shown.
CString PluginLabel(const CBuildContext& description) {
  CString text = ReadLabel(description, CString("$$$/OrselPlugin/Shared/Percentage=%"));
  text.Localize();
  return text;
}

std::int32_t LabelWidth(const CString& text, const CFont& font) {
  ScratchPort port;
  return port.Get().TextWidth(text, font, kTextPlain) + kLabelPadding;
}

// Both vertical edges move by the same amount, so the width stays.
CRectL Moved(CRectL rect, std::int32_t dx) {
  rect.left += dx;
  rect.right += dx;
  return rect;
}

}  // namespace

CObjID CEditSlider::FieldID() {
  static const CObjID id("tarvo/editSlider/edit");
  return id;
}

CObjID CEditSlider::SliderID() {
  static const CObjID id("tarvo/editSlider/slider");
  return id;
}

CObjID CEditSlider::LabelID() {
  static const CObjID id("tarvo/editSlider/text");
  return id;
}

// The view is the future parent while measuring and the edit slider itself during layout. Width
// and height come from the same font metrics and insets in both cases.
CPointL PreferredEditSliderField(const CBuildContext& description, const CView* view) {
  const CRectL whiteSpace = ReadWhiteSpace(description, kDefaultWhiteSpace);
  const CFont font = ReadControlFont(description);
  ScratchPort port;
  CFontMetrics metrics;
  port.Get().GetFontMetrics(font, metrics);
  const CRectL insets = CEditString::GetDefaultInsets();
  return {CEditString::PreferredWidth(description, view, font, metrics, insets, whiteSpace),
          CEditString::PreferredHeight(description, metrics, insets, whiteSpace)};
}

CEditSlider::CEditSlider(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description, ComputeViewFrame(description, supervisor),
            ReadViewOptions(description, 0, ViewOption::kTarget | ViewOption::kInvalidOnActivate, 0),
            ReadViewBinding(description, 0, 0, 0), ReadViewId(description, CObjID{})),
      CSliderControl(ReadSliderValue(description, 0), ReadSliderMinimum(description, 0),
                     ReadSliderMaximum(description, 0)),
      minorIncrement_(ReadMinorIncrement(description, 1)),
      majorIncrement_(ReadMajorIncrement(description)),
      editPosition_(ReadSliderEditPos(description, kPosEdit_Default)) {
  // Has to come before the layout, which hands value_, minimum_ and maximum_ to both children.
  Constrain();
  LayOutChildren(description);
  slider_->SetFill(ReadSliderFill(description, kSliderFill_None), ReadColor1(description, kFillBlack),
                   ReadColor2(description, kFillWhite), nullptr, nullptr);
  SetMultiOnMouseUp(true);
  double defaultValue = 0;
  // Without the attribute no default is set, so zero is not mistaken for one.
  if (FindDoubleAttribute(description, "slider_default", defaultValue)) slider_->SetDefault(defaultValue);
}

// The field still commits while it goes, and its last message must not reach children that are gone.
CEditSlider::~CEditSlider() {
  // Clearing first means that a value message sent during Detach meets the null check in DoValue
  // and ends there.
  ForgetChildren();
  Detach();
}

// Only drops the pointers; nothing is deleted here.
void CEditSlider::ForgetChildren() {
  numberField_ = nullptr;
  slider_ = nullptr;
}

// The field sits at the top right, or right of a slider that is centred in the height; the slider takes the rest
// and grows upwards into at most 4 pixels of free space.
void CEditSlider::LayOutChildren(CBuildContext& description) {
  const CRectL whiteSpace = ReadWhiteSpace(description, kDefaultWhiteSpace);
  const CFont font = ReadControlFont(description);
  const std::int32_t indent = ReadIntAttribute(description, "edit_indent", 0);
  const std::int32_t style = ReadSliderStyle(description, kSlider_Standard);
  const CPointL field = PreferredEditSliderField(description, this);
  const std::int32_t thumb = SliderThumbWidth(style, kSliderSize);
  const std::int32_t half = thumb / 2;
  const std::int32_t thickness = SliderThickness(style, kSliderSize);
  const CRectL b = GetBounds();

  CRectL fieldFrame;
  CRectL sliderFrame;
  if (editPosition_ == kPosEdit_Right) {
    // Centres the field, but one taller than the pane starts at the top edge instead of above it.
    // With a height of 24 and a field of 18 the top is 3 and the bottom 21.
    fieldFrame.top = std::max(b.top, (b.top + b.bottom - field.y) / 2);
    fieldFrame.bottom = fieldFrame.top + field.y;
    fieldFrame.right = b.right - (indent + half);
    fieldFrame.left = fieldFrame.right - field.x;
    // Half a thumb plus this gap separates slider and field. In a pane 200 wide with half 5, no
    // indent and a field of 50, the field spans 145 to 195, the gap is 4 and the slider ends at
    // 136.
    const std::int32_t gap = std::clamp(half, 0, kMaxSliderGrowth);
    sliderFrame = {b.left, (b.top + b.bottom - thickness) / 2, fieldFrame.left - half - gap, 0};
    sliderFrame.bottom = sliderFrame.top + thickness;
  } else {
    fieldFrame = {b.right - (indent + half) - field.x, b.top, b.right - (indent + half), b.top + field.y};
    // Free height between field and slider, held to 0 to 4. With a height of 40, a thickness of 12
    // and a field bottom of 18, the free 10 becomes 4, so the slider runs from 24 to 40. When
    // nothing is free the gap is 0 and the slider keeps its plain thickness.
    const std::int32_t gap = std::clamp(b.bottom - thickness - fieldFrame.bottom, 0, kMaxSliderGrowth);
    sliderFrame = {b.left, b.bottom - thickness - gap, b.right, b.bottom};
  }
  // Kept as distances from the pane's edges, so that GetInteriorRectAt can apply them to the
  // current bounds.
  halfThumb_ = half;
  fieldLeft_ = fieldFrame.left - b.left;
  rightMargin_ = b.right - fieldFrame.right;
  fieldBottom_ = fieldFrame.bottom - b.top;
  sliderTop_ = sliderFrame.top - b.top;

  // The children start with the constrained values, and their identifiers are how DoValue tells
  // which one sent a message.
  numberField_ =
      new CEditNumber(this, fieldFrame, whiteSpace, ViewOption::kTabStop, Bind::kTop | Bind::kRight, FieldID(),
                      kEdit_NoOptions, font, ReadTextAlignX(description, 0), ReadMaxCharacters(description, 0),
                      ReadNumberFormat(description, 0), ReadDecimalDigits(description, 2), value_, minimum_, maximum_,
                      minorIncrement_, majorIncrement_, ReadDisableExpr(description, false));
  // The qualified name bypasses virtual dispatch: CView's version runs, not an override further
  // down.
  numberField_->CView::SetTrackFlag();
  slider_ = new COrselSlider(this, sliderFrame, 0, Bind::kXSizeable | Bind::kBottom, SliderID(), style, kSliderSize,
                             kControlOrient_Horizontal, ReadSliderTicks(description, kTicks_None),
                             ReadSliderTickLoc(description, 0), value_, minimum_, maximum_);
}

// Shifts the field left and keeps the stored margins in step, since GetInteriorRectAt reads them.
// A width of 20 turns fieldLeft_ 145 into 125 and rightMargin_ 5 into 25. A slider beside the
// field moves along, which keeps the gap between them; a slider below it stays.
void CEditSlider::MakeRoomRightOfField(std::int32_t width) {
  if (numberField_ != nullptr) {
    numberField_->SetFrame(Moved(numberField_->GetFrame(), -width));
    fieldLeft_ -= width;
    rightMargin_ += width;
  }
  if (editPosition_ == kPosEdit_Right && slider_ != nullptr) slider_->SetFrame(Moved(slider_->GetFrame(), -width));
}

// Ties the first static text child to this pane as hotkey and scrub label, then stops looking.
// Identifiers that were already set are kept. SetTrackFlag later recognises the label by this
// scrub identifier.
void CEditSlider::Initialize() {
  CPane::Initialize();
  for (std::uint32_t i = 0; i < CountChildren(); ++i) {
    auto* label = dynamic_cast<CStaticText*>(GetChild(i));
    if (label == nullptr) continue;
    if (label->GetHotkeyID() == CObjID{}) label->SetHotkeyID(GetID());
    if (label->GetScrubID() == CObjID{}) label->SetScrubID(GetID());
    return;
  }
}

// Read from the children's current frames rather than the attributes. A field of 50 by 18 and a
// slider of 200 by 16 give 200 by 36. If either child is absent the result is zero.
CPointL CEditSlider::GetMinimumSize() const {
  if (numberField_ == nullptr || slider_ == nullptr) return {0, 0};
  const CRectL field = numberField_->GetFrame();
  const CRectL slider = slider_->GetFrame();
  return {std::max(field.Width(), slider.Width()), field.Height() + slider.Height() + kChildrenGap};
}

// Index 1 and the default lie left of the field, 2 and 3 right of it; 1 and 3 end at the field's
// bottom, the others at the slider's top. The right-hand ones have a positive width only if
// rightMargin_ exceeds halfThumb_ by more than kInteriorGap: with 200 wide, margin 15 and half 5
// they span 189 to 195.
CRectL CEditSlider::GetInteriorRectAt(std::int32_t index) const {
  const CRectL b = GetBounds();
  switch (index) {
    case 1:
      return {b.left + halfThumb_, b.top, b.left + fieldLeft_ - kInteriorGap, b.top + fieldBottom_};
    case 2:
      return {b.right - rightMargin_ + kInteriorGap, b.top, b.right - halfThumb_, b.top + sliderTop_};
    case 3:
      return {b.right - rightMargin_ + kInteriorGap, b.top, b.right - halfThumb_, b.top + fieldBottom_};
    default:
      return {b.left + halfThumb_, b.top, b.left + fieldLeft_ - kInteriorGap, b.top + sliderTop_};
  }
}

void CEditSlider::SetTrackFlag() {
  CPane::SetTrackFlag();
  if (numberField_ != nullptr) numberField_->CView::SetTrackFlag();
  if (slider_ != nullptr) slider_->SetTrackFlag();
  for (std::uint32_t i = 0; i < CountChildren(); ++i) {
    auto* label = dynamic_cast<CStaticText*>(GetChild(i));
    // A label that scrubs for another view is passed over.
    if (label != nullptr && label->GetScrubID() == GetID()) {
      label->SetTrackFlag();
      return;
    }
  }
}

// Handles only the up and down arrows, and only while the pane is visible, active and enabled. The
// slider sends a step message when its value changes, and DoValue then updates the field and
// value_. At the end of the range nothing changes, yet the key still counts as handled.
bool CEditSlider::DoKeyboard(CKeyboardMessage& message) {
  if (!IsVisible() || !IsViewActive() || !IsEnabled() || slider_ == nullptr ||
      message.GetWhat() != GetFrameworkNames().keyDown) {
    return CPane::DoKeyboard(message);
  }
  const double step = message.GetModifiers().IsShift() ? majorIncrement_ : minorIncrement_;
  switch (message.GetKey().keyCode) {
    case kUpArrow:
      slider_->StepUp(step);
      return true;
    case kDownArrow:
      slider_->StepDown(step);
      return true;
    default:
      return CPane::DoKeyboard(message);
  }
}

bool CEditSlider::HandleShortcut(const CKeyboardMessage& message) {
  if (numberField_ == nullptr) return CPane::HandleShortcut(message);
  return numberField_->HandleShortcut(message);
}

bool CEditSlider::CanScrub() const { return slider_ != nullptr && IsVisible() && IsViewActive() && IsEnabled(); }

// Returns true when the field is ready or needs no focus, either because it is not live or because
// it is already the target; otherwise the result of Focus decides. Callers must have checked
// numberField_ for null.
bool CEditSlider::FocusField() {
  if (!numberField_->IsLive() || numberField_->IsTarget()) return true;
  return numberField_->Focus(numberField_->IsSupressSurrenders());
}

// If focus is wanted and cannot be had, the scrub is dropped. With no-focus-on-click set, the
// field is scrubbed without being made the target.
void CEditSlider::Scrub(const CPointD& where, std::int32_t phase, double delta) {
  if (numberField_ == nullptr) return;
  const bool takeFocus = !IsNoFocusOnClick();
  if (takeFocus && !FocusField()) return;
  numberField_->HandleScrub(where, phase, takeFocus, delta);
}

bool CEditSlider::FocusNumberField() { return numberField_ == nullptr || FocusField(); }

bool CEditSlider::DoValue(CValueMessage& message) {
  auto* number = dynamic_cast<CValMsg<CNumber>*>(&message);
  const bool fromField = number != nullptr && number->GetWhat() == FieldID();
  const bool fromSlider = number != nullptr && number->GetWhat() == SliderID();
  // Other message types and other senders, such as further children, go to the base handling.
  if (!fromField && !fromSlider) return CMessenger::DoValue(message);
  // Both pointers are null once ForgetChildren has run; the message is then swallowed and not
  // passed on.
  if (numberField_ == nullptr && slider_ == nullptr) return true;
  // A value dragged on the slider is kept as the field shows it.
  value_ = fromSlider && numberField_ != nullptr ? numberField_->ShownValue(number->value) : number->value;
  if (fromField && slider_ != nullptr) {
    // The qualified call uses the value model's own setter and bypasses any override, so the
    // redraw is requested separately.
    slider_->CSliderControl::SetValue(value_);
    slider_->InvalidateVisible();
  }
  if (fromSlider && numberField_ != nullptr) {
    // A value from the slider is definite, so the indeterminate state ends before the value is
    // written. The slider itself is not written back while its own message is handled.
    numberField_->SetIndeterminate(false);
    numberField_->SetValue(value_);
    numberField_->SelectAll();
    numberField_->InvalidateVisible();
    if (!IsNoFocusOnClick() && numberField_->IsLive() && !numberField_->IsTarget()) numberField_->BecomeTarget(false);
  }
  // Sent last, when value_ and the other child already agree. It carries value_ and not the raw
  // number, which may be finer than what the field shows.
  PassNumberOn(*this, GetID(), *number, value_);
  return true;
}

// Constrains first, so both children receive the same corrected values. The field gets its range
// before its value: going from 0..100 to 200..500 with 300, it would otherwise receive 300 while
// still holding the old range.
void CEditSlider::SetValueRange(double value, double minimum, double maximum) {
  value_ = value;
  minimum_ = minimum;
  maximum_ = maximum;
  Constrain();
  if (numberField_ != nullptr) {
    numberField_->SetRange(minimum_, maximum_);
    numberField_->SetValue(value_);
  }
  if (slider_ != nullptr) slider_->SetValueRange(value_, minimum_, maximum_);
}

// This and the following slider setters only forward. The pane stores none of these settings, so a
// call without a slider is lost.
void CEditSlider::SetSliderFill(std::int32_t kind, std::uint32_t colour1, std::uint32_t colour2,
                                COrselSlider::FillCallback callback, void* data) {
  if (slider_ != nullptr) slider_->SetFill(kind, colour1, colour2, callback, data);
}

void CEditSlider::SetSliderFillCallback(COrselSlider::FillCallback callback, void* data) {
  if (slider_ != nullptr) slider_->SetFillCallback(callback, data);
}

void CEditSlider::ClearSliderFill() {
  if (slider_ != nullptr) slider_->ClearFill();
}

void CEditSlider::InvalidateSliderFill() {
  if (slider_ != nullptr) slider_->InvalidateFill();
}

void CEditSlider::SetSliderTicks(std::int32_t mode, double location) {
  if (slider_ != nullptr) slider_->SetTicks(mode, location);
}

// Affects only how the slider converts between thumb positions and values; the field and the
// pane's range are untouched.
void CEditSlider::SetSliderMapping(CCustomSlider::MappingCallback callback, void* data) {
  if (slider_ != nullptr) slider_->SetMapping(callback, data);
}

void CEditSlider::SetSliderDefault(double value) {
  if (slider_ != nullptr) slider_->SetDefault(value);
}

void CEditSlider::ClearSliderDefault() {
  if (slider_ != nullptr) slider_->ClearDefault();
}

void CEditSlider::SetSliderShiftDefault(double value) {
  if (slider_ != nullptr) slider_->SetShiftDefault(value);
}

void CEditSlider::ClearSliderShiftDefault() {
  if (slider_ != nullptr) slider_->ClearShiftDefault();
}

// The step is held twice: DoKeyboard uses the pane's copy and the field has its own. The same goes
// for the major increment, so both must be set through these methods.
void CEditSlider::SetMinorIncrement(double step) {
  minorIncrement_ = step;
  if (numberField_ != nullptr) numberField_->SetMinorIncrement(step);
}

void CEditSlider::SetMajorIncrement(double step) {
  majorIncrement_ = step;
  if (numberField_ != nullptr) numberField_->SetMajorIncrement(step);
}

// The field alone holds this state; without a field the answer is false.
bool CEditSlider::IsIndeterminate() const { return numberField_ != nullptr && numberField_->IsIndeterminate(); }

void CEditSlider::SetIndeterminate(bool indeterminate) {
  if (numberField_ != nullptr) numberField_->SetIndeterminate(indeterminate);
}

// Fills in only the dimensions that were not given. With thumb 11 (10 once made even), length 100,
// thickness 12, field 50 by 18, gap 2 and no indent or label, the side-by-side form measures 160
// by 20 and the stacked one 100 by 32. In the stacked layout the gap of 2 then becomes slider
// growth. The label width counts only side by side.
void MeasureEditSlider(CBuildContext& context, std::int32_t defaultIndent, std::int32_t labelWidth) {
  if (CBuildContext::IsGiven(context.width) && CBuildContext::IsGiven(context.height)) return;
  const std::int32_t style = ReadSliderStyle(context, kSlider_Standard);
  const std::int32_t thumb = EvenThumb(style);
  const std::int32_t length = PreferredSliderLength(context, style, kSliderSize);
  const std::int32_t thickness = SliderThickness(style, kSliderSize);
  const std::int32_t indent = ReadIntAttribute(context, "edit_indent", defaultIndent);
  const std::int32_t gap = ReadIntAttribute(context, "edit_gap", kDefaultGap);
  const CPointL field = PreferredEditSliderField(context, context.currentParent);
  if (ReadSliderEditPos(context, kPosEdit_Default) == kPosEdit_Right) {
    if (!CBuildContext::IsGiven(context.width)) context.width = indent + thumb + length + field.x + labelWidth;
    if (!CBuildContext::IsGiven(context.height)) context.height = std::max(thickness, field.y + gap);
  } else {
    if (!CBuildContext::IsGiven(context.width)) context.width = std::max(length, indent + thumb + field.x);
    if (!CBuildContext::IsGiven(context.height)) context.height = thickness + gap + field.y;
  }
}

// Runs before the base measurement, which then finds both dimensions filled in.
void CEditSliderBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  MeasureEditSlider(context, 0, 0);
  CPaneBuilder<CEditSlider, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CEditSliderBuilderAnchor() { return &EditSliderBuilder(); }

}  // namespace Tarvo

namespace Project {

using Tarvo::CBuildContext;
using Tarvo::CView;

PEditSlider::PEditSlider(CView* supervisor, CBuildContext& description) : CEditSlider(supervisor, description) {
  const Tarvo::CFont font = Tarvo::ReadControlFont(description);
  const Tarvo::CString text = Tarvo::PluginLabel(description);
  const std::int32_t width = Tarvo::LabelWidth(text, font);
  const Tarvo::CRectL b = GetBounds();
  // The label takes the field's height so that its centred text lines up with the field.
  const std::int32_t fieldHeight = GetNumberField() != nullptr ? GetNumberField()->GetFrame().Height() : 0;
  label_ = new Tarvo::CStaticText(this, {b.right - width, 0, b.right, fieldHeight}, 0,
                                  Tarvo::Bind::kXSizeable | Tarvo::Bind::kYSizeable, LabelID(), text, font,
                                  Tarvo::kAlign_Right, Tarvo::kAlign_Center, false, false);
  // Comes after the base constructor has placed the children, and uses the same width as the label
  // so that they clear it.
  MakeRoomRightOfField(width);
}

// Clears and detaches while the object is still a PEditSlider; the base destructor then repeats
// both steps with pointers that are already null.
PEditSlider::~PEditSlider() {
  label_ = nullptr;
  ForgetChildren();
  Detach();
}

// The label is measured only for the side-by-side form, the one whose width includes it.
// kPluginIndent applies only when the description has no edit_indent.
void PEditSliderBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const bool right = Tarvo::ReadSliderEditPos(context, Tarvo::kPosEdit_Default) == Tarvo::kPosEdit_Right;
  const std::int32_t label =
      right ? Tarvo::LabelWidth(Tarvo::PluginLabel(context), Tarvo::ReadControlFont(context)) : 0;
  Tarvo::MeasureEditSlider(context, Tarvo::kPluginIndent, label);
  Tarvo::CPaneBuilder<PEditSlider, Tarvo::CPaneBuilder<Tarvo::CPane>>::MeasureSpec(parent, context);
}

Tarvo::CViewBuilderBase* PEditSliderBuilderAnchor() { return &Tarvo::PluginEditSliderBuilder(); }

}  // namespace Project
