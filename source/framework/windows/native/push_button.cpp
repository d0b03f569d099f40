/*
 * Measures, creates and draws push buttons and turns a native press into a command message. The
 * builder fills in a missing width and height before the button exists; the CPushButton
 * constructors then create a CocoaPushButton and register the button with its window. The native
 * view calls back into the button for drawing and clicks, while the button holds the default,
 * cancel and Return-highlight flags that decide the look and the native default. The native view
 * must be attached before it can become the default, and the button leaves the window's list
 * before the base class detaches.
 */
#include "framework/windows/native/push_button.h"

#include <algorithm>
#include <cmath>

#include "framework/core/messaging/message.h"
#include "framework/core/messaging/messenger.h"
#include "framework/drawing/port_theme.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/look_readers.h"
#include "framework/look/widget_skin.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "framework/windows/native/native_action.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "os/screen/font.h"

namespace Tarvo {
namespace {

// Theme colour indexes for the emphasised look; DrawRect picks one capsule colour per draw from
// the enabled, pressed and default states.
constexpr std::int32_t kCapsule = 22;
constexpr std::int32_t kCapsulePressed = 23;
constexpr std::int32_t kDefaultCapsule = 24;
constexpr std::int32_t kDefaultCapsulePressed = 25;
constexpr std::int32_t kCapsuleDisabled = 28;
constexpr std::int32_t kPressedEmphasisedTitle = 30;
constexpr char kEscapeKey[] = "\x1b";

const CRectL kInsets{CPushButton::kInset, CPushButton::kInset, CPushButton::kInset, CPushButton::kInset};

// A given "default_button" decides even when it is false; "ok_button" is read just when the first
// attribute is absent.
bool ReadDefault(const CBuildContext& description) {
  bool value = false;
  if (FindBoolAttribute(description, "default_button", value)) return value;
  return ReadBoolAttribute(description, "ok_button", false);
}

// Without a port the metrics stay as default-constructed.
CFontMetrics MetricsOf(CSystemPort* port, const CFont& font) {
  CFontMetrics metrics;
  if (port != nullptr) port->GetFontMetrics(font, metrics);
  return metrics;
}

// How far the round ends reach in from each side, from the button's own bounds.
double CapsuleReach(double t, double b) { return std::trunc(0.75 * ((b - 1) - (t + 1))); }

// The stroke runs half a unit inside the fill so that it covers whole pixels; both keep the reach of the bounds.
void Capsule(cairo_t* context, double l, double t, double r, double b, double d) {
  // Builds the path only; the caller fills or strokes it. The curve's control points sit on the
  // corners, so each end bulges to a quarter of d short of the side. With l = 0, r = 80 and d = 13
  // the top edge runs from 14 to 66 and the right end reaches 75.75, not 79.
  cairo_new_path(context);
  cairo_move_to(context, l + 1 + d, t + 1);
  cairo_line_to(context, r - 1 - d, t + 1);
  cairo_curve_to(context, r - 1, t + 1, r - 1, b - 1, r - 1 - d, b - 1);
  cairo_line_to(context, l + 1 + d, b - 1);
  cairo_curve_to(context, l + 1, b - 1, l + 1, t + 1, l + 1 + d, t + 1);
  cairo_close_path(context);
}

class CPushButtonBuilder : public CPaneBuilder<CPushButton, CSystemControlBuilder> {
 public:
  using CPaneBuilder<CPushButton, CSystemControlBuilder>::CPaneBuilder;
  // Fills in only the dimensions the description leaves open, then lets the base class measure
  // with both set. A 52-wide title with the default padding of 28 gives 80; without a port the
  // text counts as 0 and the width is the padding alone.
  void MeasureSpec(CView* parent, CBuildContext& context) override {
    const CFont font = ReadPushButtonFont(context);
    CSystemPort* port = parent != nullptr ? parent->GetPort() : nullptr;
    if (!CBuildContext::IsGiven(context.width)) {
      const CString title = ButtonTitle(ReadStringAttribute(context, "button_label", CString()));
      const std::int32_t text = port != nullptr ? port->TextWidth(title, font, kTextStrippedLabel) : 0;
      context.width = text + ReadIntAttribute(context, "pad_width", CPushButton::TitlePadding());
    }
    if (!CBuildContext::IsGiven(context.height)) {
      // Fonts no larger than the small system size get 8 units of padding and larger ones 12, so a
      // line height of 16 gives 24 or 28.
      const bool small = os::screen::SystemFontSize(os::screen::SystemFont::kSmallSystem) >= font.GetSize();
      context.height = ReadIntAttribute(context, "pad_height", small ? 8 : 12) + FontLineHeight(port, font);
    }
    CPaneBuilder<CPushButton, CSystemControlBuilder>::MeasureSpec(parent, context);
  }
};

CPushButtonBuilder& PushButtonBuilder() {
  // A function-local static is built on first use, so a caller running during another file's
  // static initialisation still gets a constructed builder.
  static CPushButtonBuilder builder("CPushButton");
  return builder;
}

// The abstract base builds as the plain system control does.
CSystemControlBuilder& SystemButtonBuilder() {
  static CSystemControlBuilder builder("CSystemButton");
  return builder;
}

// The comma expression calls both functions for their side effect: the builders are constructed
// during static initialisation. Nothing reads the constant itself.
[[maybe_unused]] const bool kRegistered = (PushButtonBuilder(), SystemButtonBuilder(), true);

}  // namespace

CocoaPushButton::CocoaPushButton(const CRectD& frame, CWindow* window, CPushButton* button)
    : CocoaButton(frame, window, button) {}

void CocoaPushButton::MakeNativeDefault() {
  // The mark is cleared on the other push buttons under the same superview, which keeps it to one
  // per content view. A view that has no superview yet just marks itself, so this has to run after
  // attaching.
  if (CocoaContentView* content = GetSuperview()) {
    for (CocoaControl* view : content->GetSubviews()) {
      if (auto* other = dynamic_cast<CocoaPushButton*>(view); other != nullptr && other != this) {
        other->nativeDefault_ = false;
      }
    }
  }
  nativeDefault_ = true;
}

// A field that refuses to give up the focus blocks the click, unless the button may act without it.
void CocoaPushButton::PerformAction() {
  // Comes before the focus check, so pop-ups close and the tip hides even when the click is then
  // refused.
  PrepareNativeAction(GetTarvoWindow());
  CSystemButton* button = GetTarvoButton();
  if (button == nullptr) return;
  if (!button->IsSupressSurrenders() && !CanCurrentTargetResign(false)) return;
  CallClicked();
}

void CocoaPushButton::DrawRect(cairo_t* context, const CRectD&) {
  // The downcast holds because the constructor accepts nothing but a CPushButton.
  auto* button = static_cast<CPushButton*>(GetTarvoButton());
  CWindow* window = GetTarvoWindow();
  if (button == nullptr || window == nullptr) return;
  cairo_save(context);
  button->ClipToVisible(context);
  const bool pressed = IsHighlighted();
  const bool enabled = IsEnabled();
  const CRectD bounds = GetBounds();
  const double l = std::trunc(bounds.left);
  const double t = std::trunc(bounds.top);
  const double r = std::trunc(bounds.right);
  const double b = std::trunc(bounds.bottom);
  const bool emphasised = button->IsEmphasised();
  cairo_set_operator(context, CAIRO_OPERATOR_OVER);
  // The emphasised look paints the whole rectangle first, since the capsule leaves the corners
  // uncovered.
  if (emphasised) {
    CSystemPort* port = button->GetPort();
    if (port != nullptr) {
      SetBrushSource(context, button->GetBrush(nullptr), *port);
    } else {
      SetThemeColourSource(context, theme_colour::kPanelBackground);
    }
    cairo_rectangle(context, l, t, r - l, b - t);
    cairo_fill(context);
    const bool isDefault = button->IsDefault();
    // Disabled outranks pressed, and each enabled state has its own colour for a default button.
    const std::int32_t colour = !enabled  ? kCapsuleDisabled
                                : pressed ? (isDefault ? kDefaultCapsulePressed : kCapsulePressed)
                                          : (isDefault ? kDefaultCapsule : kCapsule);
    SetThemeColourSource(context, colour);
    // Taken from the full bounds, before the half-unit shift: t = 0 and b = 20 give trunc(0.75 *
    // 18) = 13 for both the fill and the stroke.
    const double reach = CapsuleReach(t, b);
    // Only a pressed capsule is filled; at rest the inherited background shows inside the outline.
    if (pressed) {
      Capsule(context, l, t, r, b, reach);
      cairo_fill(context);
    }
    Capsule(context, l + 0.5, t + 0.5, r - 0.5, b - 0.5, reach);
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
  } else {
    const FaceColours colours = ButtonColours(pressed, enabled, false);
    CutCornerOutline(context, l + 0.5, t + 0.5, r - 0.5, b - 0.5);
    SetThemeColourSource(context, colours.fill);
    cairo_fill(context);
    CutCornerOutline(context, l + 1, t + 1, r - 1, b - 1);
    SetThemeColourSource(context, colours.frame);
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
  }
  if (CSystemPort* port = button->GetPort()) {
    // Cancels the view's own offset, so that the port draws the title in the coordinates in which
    // the frame is given.
    cairo_translate(context, -GetFrame().left, -GetFrame().top);
    CPortDrawScope scope(port);
    button->FocusPort();
    // A copy, so the colour chosen for this state does not stick to the control's font.
    CFont font = button->GetControlFont();
    font.SetColour(ThemeRGB(!enabled                ? theme_colour::kDisabledText
                            : pressed && emphasised ? kPressedEmphasisedTitle
                                                    : theme_colour::kTitleText));
    CRectL text = button->GetImageRect();
    text = {text.left + CPushButton::kInset, text.top + CPushButton::kInset, text.right - CPushButton::kInset,
            text.bottom - CPushButton::kInset};
    // The clip keeps a title wider than the face from running over its edge.
    port->SetClip(CRegion(text));
    port->DrawTextInRect(ButtonTitle(button->GetNativeTitle()), text, font, 2, 2, kTextControlTitle);
  }
  cairo_restore(context);
}

// The flags are initialised before the body runs because CreateNativeButton reads them. Buffering
// is switched off here by a call; the other constructor strips the option bit instead.
CPushButton::CPushButton(CView* supervisor, CBuildContext& description)
    : CSystemButton(supervisor, description, kInsets, ReadPushButtonFont(description),
                    ReadIntAttribute(description, "button_kind", kPushButton)),
      default_(ReadDefault(description)),
      cancel_(ReadBoolAttribute(description, "cancel_button", false)) {
  SetDrawBuffer(false);
  CreateNativeButton(ReadStringAttribute(description, "button_label", CString()));
}

CPushButton::CPushButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                         CObjID id, const CFont& font, const CString& label, bool isDefault, bool isCancel)
    : CSystemButton(supervisor, frame, kInsets, options & ~ViewOption::kDrawBuffer, binding, id, font, kPushButton),
      default_(isDefault),
      cancel_(isCancel) {
  CreateNativeButton(label);
}

// Virtual calls in a destructor do not reach derived classes; the qualified name makes plain which
// Detach runs.
CPushButton::~CPushButton() { CPushButton::Detach(); }

void CPushButton::CreateNativeButton(const CString& label) {
  CWindow* window = GetWindow();
  // Without a window there is no native view and no registration, and this is the state Detach
  // tests for.
  if (window == nullptr) return;
  auto view = std::make_unique<CocoaPushButton>(ComputeNativeFrame(), window, this);
  // The raw pointer is taken before the move, which leaves the unique_ptr empty.
  CocoaPushButton* native = view.get();
  AttachButtonView(std::move(view), label);
  SetNativeEnabled(IsLiveControl());
  // Default wins over cancel: a button with both flags becomes the native default and gets no
  // Escape key equivalent.
  if (default_) {
    native->MakeNativeDefault();
  } else if (cancel_) {
    native->SetKeyEquivalent(kEscapeKey);
  }
  window->AddPushButton(this);
}

void CPushButton::Detach() {
  // Unregisters before the base class detaches, while the window and the native view can still be
  // asked for. Otherwise the window could go on consulting a button that is being destroyed.
  if (CWindow* window = GetWindow(); window != nullptr && GetNativeView() != nullptr) window->RemovePushButton(this);
  CSystemButton::Detach();
}

void CPushButton::MakeDefault() {
  if (CWindow* window = GetWindow()) window->SetDefaultButton(this);
}

void CPushButton::MakeCancel() {
  if (CWindow* window = GetWindow()) window->SetCancelButton(this);
}

void CPushButton::SetReturnHighlight(bool on) {
  // Without a native view the request is dropped and the flag stays as it was. Turning the
  // highlight off changes only the flag; the native mark moves when another button calls
  // MakeNativeDefault.
  if (on == returnHighlight_ || GetPushView() == nullptr) return;
  returnHighlight_ = on;
  if (on) GetPushView()->MakeNativeDefault();
}

void CPushButton::SetValueNoNotify(std::int32_t value) {
  CWindow* window = GetWindow();
  // A button that already has the highlight, or has no window, needs no change of Return button
  // and goes straight to the base class.
  if (returnHighlight_ || window == nullptr) {
    CSystemButton::SetValueNoNotify(value);
    return;
  }
  {
    CPortDrawScope scope(window);
    // The window hears of this button before the value changes and updates its Return button
    // afterwards; each of the first two steps has its own draw scope.
    window->SetReturnButton(this);
  }
  {
    CPortDrawScope scope(window);
    CSystemButton::SetValueNoNotify(value);
  }
  window->UpdateReturnButton();
}

void CPushButton::TargetAcquired() {
  CSystemButton::TargetAcquired();
  InvalidateFrame();
}

void CPushButton::TargetLost() {
  CSystemButton::TargetLost();
  InvalidateFrame();
}

void CPushButton::Clicked(CKeyboardMod modifiers, CSystemTime time) {
  CCommandMessage message(this, modifiers, time, GetID());
  PassCommand(message);
}

void CPushButton::MouseEntered() {
  hover_ = true;
  InvalidateFrame();
}

void CPushButton::MouseExited() {
  hover_ = false;
  InvalidateFrame();
}

bool CPushButton::IsEmphasised() const {
  // Worked out at each call from the siblings' current flags, so nothing cached has to be
  // refreshed when one of them becomes default. A plain button beside an OK button marked default
  // is drawn as a capsule too; only children of the same supervisor count.
  if (GetKind() == kCTAGroupButton || default_ || cancel_) return true;
  const CView* supervisor = GetSupervisor();
  if (supervisor == nullptr) return false;
  for (std::uint32_t index = 0; index < supervisor->CountChildren(); ++index) {
    const auto* sibling = dynamic_cast<const CPushButton*>(supervisor->GetChild(index));
    if (sibling != nullptr && sibling != this && (sibling->IsDefault() || sibling->IsCancel())) return true;
  }
  return false;
}

CPointL CPushButton::GetMinimumSize() const {
  CSystemPort* port = GetPort();
  // Size {0, 0} stands for "cannot be measured yet". Otherwise a 40-wide title on a 16-high line
  // gives {68, 28}.
  if (GetWindow() == nullptr || port == nullptr) return {0, 0};
  return {port->TextWidth(GetNativeTitle(), GetControlFont(), kTextStrippedLabel) + TitlePadding(),
          HeightForFont(MetricsOf(port, GetControlFont()))};
}

CPointL CPushButton::GetPreferredSize() const {
  const CPointL minimum = GetMinimumSize();
  // Only the width has a floor: a minimum of 68 becomes 80, while 95 stays 95.
  return {std::max(minimum.x, kMinimumPreferredWidth), minimum.y};
}

void CPushButton::Draw(const CUpdateArea& area) {
  // The supervisor is drawn first so that it shows wherever the face does not paint.
  DrawSupervisorBehind(area);
  CSystemControl::Draw(area);
}

CViewBuilderBase* GetPushButtonBuilder() { return &PushButtonBuilder(); }
CViewBuilderBase* GetSystemButtonBuilder() { return &SystemButtonBuilder(); }

}  // namespace Tarvo
