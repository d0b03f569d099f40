/*
 * Runs a button whose face is painted by a graphic object it owns. The graphic draws from its own
 * fields, so the button copies its state, value and rectangle into it before each draw. Layout
 * measuring builds a temporary graphic from the same attributes to learn the content size and
 * insets. Keys are tested for the space bar before the base class sees them.
 */
#include "framework/controls/styled_button.h"

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/views/update_area.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kNoGraphicSide = 16;

CButtonGraphic* NoGraphic() { return nullptr; }

CButtonBuilder& ButtonBuilder() {
  static CButtonBuilder builder("CButton");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (ButtonBuilder(), true);

// Positive amounts move every side outwards: 0 to 20 grown by 2 on both sides becomes -2 to 22.
CRectL Grown(const CRectL& rect, const CRectL& by) {
  return {rect.left - by.left, rect.top - by.top, rect.right + by.right, rect.bottom + by.bottom};
}

}  // namespace

CButton::CButton(CView* supervisor, CBuildContext& description)
    : CCustomButton(supervisor, description),
      graphic_(CreateButtonGraphicForLayout(description, &NoGraphic)),
      style_(ReadIntAttribute(description, "button_style", kButtonStyle_Default)) {
  graphic_->view = this;
  graphic_->SetShiftOnClick(ReadBoolAttribute(description, "shift_on_click", true));
}

// The frame passed in does not include the style's outsets; they are added before the base class
// gets it.
CButton::CButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                 std::int32_t style, std::int32_t kind, std::int32_t value)
    : CCustomButton(supervisor, Grown(frame, GetButtonStyleOutsets(style)), options, binding, id, kind, value),
      graphic_(NewButtonGraphic(style)),
      style_(style) {
  graphic_->view = this;
}

CButton::~CButton() {
  // Detach runs while the graphic still exists. The graphic holds a pointer back to this button,
  // so it is released before the base class is destroyed.
  Detach();
  graphic_.reset();
}

CRectL CButton::GetFaceRect() const {
  CRectL outsets;
  graphic_->GetOutsets(outsets);
  return Grown(GetImageRect(), outsets);
}

// An on button looks pressed without the mouse, while any other value needs the pressed flag. The
// value itself is handed over too, so the graphic can tell the two cases apart.
void CButton::PrepareGraphic(const CRectL& face) {
  const std::int32_t flags = GetStateFlags();
  UpdateGraphicState(*graphic_, IsEnabled(), IsViewActive(), (flags & kPressed) != 0 || GetValue() == kOn,
                     (flags & kRollover) != 0, IsFocused());
  graphic_->value = GetValue();
  graphic_->rect = face;
}

void CButton::Draw(const CUpdateArea& area) {
  const CRectL face = graphic_ != nullptr ? GetFaceRect() : CRectL{};
  // Without a graphic, or with no area to paint, only the background is drawn.
  if (face.IsEmpty()) {
    DrawBehind(area);
    return;
  }
  PrepareGraphic(face);
  DrawGraphicOnFace(*this, *graphic_, area, face);
  DrawLabel(area, face);
}

CPointL CButton::GetMinimumSize() const {
  if (graphic_ == nullptr) return {kNoGraphicSide, kNoGraphicSide};
  CRectL insets;
  graphic_->GetInsets(insets);
  return {graphic_->GetContentWidth() + insets.left + insets.right,
          graphic_->GetContentHeight() + insets.top + insets.bottom};
}

// The order of the tests matters, since Press acts on the button: it must run only for the space
// bar and with the focus. If Press fails, the key goes on to the base class.
bool CButton::HandleKeyDown(std::int32_t keyCode) { return keyCode == kSpaceKeyCode && IsFocused() && Press(); }

bool CButton::DoKeyboard(CKeyboardMessage& message) {
  if (message.GetWhat() == GetFrameworkNames().keyDown &&
      HandleKeyDown(static_cast<std::int32_t>(message.GetKey().keyCode))) {
    return true;
  }
  return CCustomButton::DoKeyboard(message);
}

void MeasureStyledButton(CBuildContext& context, ButtonGraphicFactory fallback) {
  // With both dimensions given nothing has to be measured, and no graphic is built.
  if (CBuildContext::IsGiven(context.width) && CBuildContext::IsGiven(context.height)) return;
  std::unique_ptr<CButtonGraphic> graphic(CreateButtonGraphicForLayout(context, fallback));
  CRectL insets;
  if (graphic != nullptr) graphic->GetInsets(insets);
  const std::int32_t contentWidth = graphic != nullptr ? graphic->GetContentWidth() : kNoGraphicSide;
  const std::int32_t contentHeight = graphic != nullptr ? graphic->GetContentHeight() : kNoGraphicSide;
  // An interior attribute replaces the content size but not the insets: an "interior_width" of 40
  // with insets of 3 and 3 gives 46. Without a graphic the content counts as 16.
  if (!CBuildContext::IsGiven(context.width))
    context.width = ReadIntAttribute(context, "interior_width", contentWidth) + insets.left + insets.right;
  if (!CBuildContext::IsGiven(context.height))
    context.height = ReadIntAttribute(context, "interior_height", contentHeight) + insets.top + insets.bottom;
}

void CButtonBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  MeasureStyledButton(context, &NoGraphic);
  CCustomButtonBuilder::MeasureSpec(parent, context);
}

CViewBuilderBase* CButtonBuilderAnchor() { return &ButtonBuilder(); }

}  // namespace Tarvo
