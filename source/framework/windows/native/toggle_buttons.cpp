/*
 * Check boxes and radio buttons whose on, off or mixed state lives in the native view, while the
 * pane translates it to and from its own values. The concrete constructors make the view through
 * CreateNativeButton; without a window there is none, and the value reads as off. The view tracks
 * a press, tells the pane of its start and end, and performs the click only if the release falls
 * inside. Clicked reads the state back from the view, so the toggle must come before it. Drawing
 * runs the other way, from the view through the pane, its port and the widget skin.
 */
#include "framework/windows/native/toggle_buttons.h"

#include "framework/core/messaging/message.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/port_theme.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/look_readers.h"
#include "framework/look/widget_skin.h"
#include "framework/views/mouse_event.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/windows/native/pane_skin.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

// Any value other than kOn and kNeutral becomes off.
NativeState ToNative(std::int32_t value) {
  if (value == kOn) return NativeState::kOn;
  if (value == kNeutral) return NativeState::kMixed;
  return NativeState::kOff;
}

template <class TButton>
class CToggleButtonBuilder : public CPaneBuilder<TButton, CSystemControlBuilder> {
 public:
  CToggleButtonBuilder(const char* name, std::int32_t faceWidth)
      : CPaneBuilder<TButton, CSystemControlBuilder>(name), faceWidth_(faceWidth) {}
  void MeasureSpec(CView* parent, CBuildContext& context) override {
    if (!CBuildContext::IsGiven(context.width)) {
      // The button does not exist yet, so the title is measured with the parent's port; without
      // one the text counts as 0. A title 40 wide with a pad_width of 6 makes a check box 40 + 6 +
      // 21 = 67 wide.
      const CString title = ButtonTitle(ReadStringAttribute(context, "button_label", CString()));
      CSystemPort* port = parent != nullptr ? parent->GetPort() : nullptr;
      const std::int32_t text =
          port != nullptr ? port->TextWidth(title, ReadControlFont(context), kTextStrippedLabel) : 0;
      context.width = text + ReadIntAttribute(context, "pad_width", 0) + faceWidth_;
    }
    if (!CBuildContext::IsGiven(context.height)) {
      context.height = ReadIntAttribute(context, "pad_height", 0) + CToggleButton::kBoxHeight;
    }
    CPaneBuilder<TButton, CSystemControlBuilder>::MeasureSpec(parent, context);
  }

 private:
  std::int32_t faceWidth_;
};

CToggleButtonBuilder<CCheckButton>& CheckButtonBuilder() {
  static CToggleButtonBuilder<CCheckButton> builder("CCheckButton", CCheckButton::kLabelOffset);
  return builder;
}

CToggleButtonBuilder<CRadioButton>& RadioButtonBuilder() {
  // The same 27 that CRadioButton::GetFaceWidth returns; change both together, or the measured
  // width and the minimum size drift apart.
  static CToggleButtonBuilder<CRadioButton> builder("CRadioButton", 27);
  return builder;
}

// Constructs both builders while this file's statics are initialised.
[[maybe_unused]] const bool kRegistered = (CheckButtonBuilder(), RadioButtonBuilder(), true);

}  // namespace

// A radio button stays on however often it is clicked. A check box goes from on to off, and from
// off or mixed to on, so a click never produces the mixed state.
void CocoaToggleButton::ToggleForClick() {
  if (radio_) {
    SetState(NativeState::kOn);
  } else {
    SetState(GetState() == NativeState::kOn ? NativeState::kOff : NativeState::kOn);
  }
}

void CocoaToggleButton::CallClicked() {
  // The flag is up only while the base runs the click, which lets IsPerformingAction tell a change
  // made by the user's click from one made by other code.
  performing_ = true;
  CocoaButton::CallClicked();
  performing_ = false;
}

void CocoaToggleButton::MouseDown(const os::NativeEvent& event) {
  // The pane hears of the press even when the view is disabled, but then there is no highlight, no
  // ClickUp and no click.
  if (CSystemButton* button = GetTarvoButton()) button->Click(CMouseClick{});
  if (!IsEnabled()) return;
  SetHighlighted(true);
  // Follows the pointer up to the release; the highlight goes off when it leaves the view and
  // comes back when it returns.
  const os::NativeEvent release =
      FollowMouse(*this, event, [this](const CPointD& where) { SetHighlighted(ContainsPoint(where)); });
  const bool inside = ContainsPoint(ConvertFromEvent(release));
  SetHighlighted(false);
  // The pane is fetched again rather than kept across the tracking. ClickUp reaches it before the
  // click is performed.
  if (CSystemButton* button = GetTarvoButton()) button->ClickUp(CMouseClick{});
  if (inside) PerformClick();
}

// The release of the secondary button comes back to the view that took its press.
void CocoaToggleButton::RightMouseDown(const os::NativeEvent& event) {
  if (CSystemButton* button = GetTarvoButton()) button->ContextClick(CMouseClick{});
  // Pointer moves are ignored: the secondary button neither highlights the view nor toggles it.
  FollowMouse(*this, event, [](const CPointD&) {});
  if (CSystemButton* button = GetTarvoButton()) button->ContextClickUp(CMouseClick{});
}

// The face and the title are drawn by the pane in its own coordinates through the window's port.
void CocoaToggleButton::DrawRect(cairo_t* context, const CRectD&) {
  auto* button = static_cast<CToggleButton*>(GetTarvoButton());
  CWindow* window = GetTarvoWindow();
  CSystemPort* port = button != nullptr ? button->GetPort() : nullptr;
  if (button == nullptr || window == nullptr || port == nullptr) return;
  cairo_save(context);
  // ClipToVisible works in the view's coordinates, so it has to come before the translation. After
  // that, pane coordinates fit: with the frame at (40, 100), the point (40, 100) lands on the
  // view's origin.
  button->ClipToVisible(context);
  cairo_translate(context, -GetFrame().left, -GetFrame().top);
  {
    CPortDrawScope scope(port);
    button->FocusPort();
    const CRectL face = button->GetImageRect();
    CRegion visible;
    button->GetVisibleRegion(visible);
    CPaneSkin pane(*button);
    CWidgetSkin skin(&pane, visible.GetBounds(), port);
    // The native view is enabled only while the pane is both enabled and active, so a button in an
    // inactive pane is drawn disabled too.
    const bool enabled = IsEnabled();
    if (radio_) {
      skin.DrawRadioButton(face, GetState() == NativeState::kOn, IsHighlighted(), enabled, false);
    } else {
      const SkinCheckValue value = GetState() == NativeState::kOn      ? SkinCheckValue::kOn
                                   : GetState() == NativeState::kMixed ? SkinCheckValue::kMixed
                                                                       : SkinCheckValue::kOff;
      skin.DrawCheckBox(face, value, IsHighlighted(), enabled, false);
    }
    CFont font = button->GetControlFont();
    std::uint32_t flags = kTextControlTitle;
    // A pen set on the pane for this state wins over the theme's text colours, and the extra flag
    // goes with it.
    if (button->HasPen(enabled)) {
      font.SetColour(button->GetPen().GetColour());
      flags = kTextControlTitle | kTextPenColor;
    } else {
      font.SetColour(ThemeRGB(enabled ? theme_colour::kTitleText : theme_colour::kDisabledText));
    }
    port->SetClip(CRegion(face));
    // The title starts 21 units in for both kinds; a radio button's face width of 27 therefore
    // leaves 6 units after the text.
    const CRectL text{face.left + CToggleButton::kLabelOffset, face.top, face.right, face.bottom};
    port->DrawTextInRect(CString().SetNative(GetTitle()), text, font, 1, 2, flags);
  }
  cairo_restore(context);
}

CToggleButton::CToggleButton(CView* supervisor, CBuildContext& description, std::int32_t kind)
    : CSystemButton(supervisor, description, CRectL{}, ReadControlFont(description), kind),
      triState_(ReadBoolAttribute(description, "tri_state", false)) {
  // The other constructor gets the same result by masking kDrawBuffer out of the options.
  SetDrawBuffer(false);
}

// The label and the value are not used here: the derived constructors hand them to
// CreateNativeButton, at a point where virtual calls already reach the derived class.
CToggleButton::CToggleButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                             CObjID id, const CFont& font, const CString&, std::int32_t, bool triState,
                             std::int32_t kind)
    : CSystemButton(supervisor, frame, CRectL{}, options & ~ViewOption::kDrawBuffer, binding, id, font, kind),
      triState_(triState) {}

void CToggleButton::CreateNativeButton(const CString& label, std::int32_t value) {
  CWindow* window = GetWindow();
  if (window != nullptr) {
    AttachButtonView(std::make_unique<CocoaToggleButton>(ComputeNativeFrame(), window, this, GetKind() == kRadioButton),
                     label);
    // The value is written into the native view, so the view must be attached first. In a check
    // box this call reaches CCheckButton::SetValue and sets lastValue_ as well.
    SetValue(value);
    SetNativeEnabled(IsLiveControl());
  }
  DropTabStop();
}

void CToggleButton::DropTabStop() {
  // Keeps the first two target options as they are and clears the third.
  SetTargetOptions(HasTargetOption(), HasBullseyeOption(), false);
  SetNoFocusOnClick(true);
}

// The pane keeps no copy of the state. Without a native view the answer is kOff.
std::int32_t CToggleButton::GetValue() const {
  const CocoaControl* view = GetNativeView();
  if (view == nullptr) return kOff;
  if (view->GetState() == NativeState::kOn) return kOn;
  if (view->GetState() == NativeState::kMixed) return kNeutral;
  return kOff;
}

// Does nothing without a native view or when the value is already set, and sends no message
// itself.
void CToggleButton::SetValue(std::int32_t value) {
  CocoaControl* view = GetNativeView();
  if (view == nullptr || value == GetValue()) return;
  view->SetState(ToNative(value));
}

bool CToggleButton::IsPerformingAction() const {
  const CocoaToggleButton* view = GetToggleView();
  return view != nullptr && view->IsPerformingAction();
}

// Without a window or a port there is nothing to measure with, and the size is 0 by 0. Otherwise a
// title 40 wide gives 61 by 16 for a check box and 67 by 16 for a radio button; the layout's
// padding is not included.
CPointL CToggleButton::GetMinimumSize() const {
  CSystemPort* port = GetPort();
  if (GetWindow() == nullptr || port == nullptr) return {0, 0};
  return {port->TextWidth(GetNativeTitle(), GetControlFont(), kTextStrippedLabel) + GetFaceWidth(), kBoxHeight};
}

void CToggleButton::Draw(const CUpdateArea& area) {
  // The supervisor is drawn first because the face and the title do not cover the whole frame.
  DrawSupervisorBehind(area);
  CSystemControl::Draw(area);
}

// The last value starts as the built one, so that the first click reports the change from it.
CCheckButton::CCheckButton(CView* supervisor, CBuildContext& description)
    : CToggleButton(supervisor, description, kCheckButton) {
  const std::int32_t value = ReadIntAttribute(description, "button_value", kOff);
  CreateNativeButton(ReadStringAttribute(description, "button_label", CString()), value);
  // Read back rather than copied from the description: without a window the value is kOff whatever
  // was asked for, and so is a value that is neither kOn nor kNeutral.
  lastValue_ = GetValue();
}

CCheckButton::CCheckButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                           CObjID id, const CFont& font, const CString& label, std::int32_t value, bool triState)
    : CToggleButton(supervisor, frame, options, binding, id, font, label, value, triState, kCheckButton) {
  CreateNativeButton(label, value);
  lastValue_ = GetValue();
}

// Detach runs while the object is still a CCheckButton, so virtual calls made from it reach this
// class's overrides.
CCheckButton::~CCheckButton() { Detach(); }

void CCheckButton::SetValue(std::int32_t value) {
  // Keeps the next click's report right: after SetValue(kOn), a click turns the box off and
  // reports kOff with kOn as the previous value.
  lastValue_ = value;
  CToggleButton::SetValue(value);
}

void CCheckButton::Clicked(CKeyboardMod modifiers, CSystemTime time) {
  const std::int32_t previous = lastValue_;
  // The native view has been toggled by now, so GetValue gives the new state. Storing it before
  // the message goes out means that a listener calling SetValue does not have its value
  // overwritten afterwards.
  lastValue_ = GetValue();
  InvalidateOwn();
  CValMsg<EButtonValue> message(this, modifiers, time, GetID(), kPhaseCommitted);
  message.value = static_cast<EButtonValue>(lastValue_);
  message.oldValue = static_cast<EButtonValue>(previous);
  message.oldValue2 = static_cast<EButtonValue>(previous);
  PassValue(message);
}

CRadioButton::CRadioButton(CView* supervisor, CBuildContext& description)
    : CToggleButton(supervisor, description, kRadioButton) {
  CreateNativeButton(ReadStringAttribute(description, "button_label", CString()),
                     ReadIntAttribute(description, "button_value", kOff));
}

CRadioButton::CRadioButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                           CObjID id, const CFont& font, const CString& label, std::int32_t value, bool triState)
    : CToggleButton(supervisor, frame, options, binding, id, font, label, value, triState, kRadioButton) {
  CreateNativeButton(label, value);
}

CRadioButton::~CRadioButton() { Detach(); }

// The command carries no value and is sent for each click, even when the button was on already.
void CRadioButton::Clicked(CKeyboardMod modifiers, CSystemTime time) {
  CCommandMessage message(this, modifiers, time, GetID());
  PassCommand(message);
}

CViewBuilderBase* GetCheckButtonBuilder() { return &CheckButtonBuilder(); }
CViewBuilderBase* GetRadioButtonBuilder() { return &RadioButtonBuilder(); }

}  // namespace Tarvo
