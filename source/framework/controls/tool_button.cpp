/*
 * Binds a button to one tool of a tool set and keeps its on state in step with the set's current
 * tool. The constructor asks the set for the button's tool and sub-tool, and a click passes them
 * back through SelectTool. The click does not change the button's value; that happens in
 * UpdateFromTool, which compares the current tool with the stored one. Button and set know each
 * other by plain pointers, so each has a way to make the other forget it.
 */
#include "framework/controls/tool_button.h"

#include "framework/controls/button_face.h"
#include "framework/controls/interface_scale.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"

namespace Tarvo {
namespace {

constexpr CPointL kToolButtonSize{26, 22};

// The result is null when the graphic found is not a CToolSet, and the button then works without a
// set.
CToolSet* FindSet(const CBuildContext& description) {
  return dynamic_cast<CToolSet*>(FindToolSet(ReadObjIDAttribute(description, "tool_set", GetDefaultToolSetID())));
}

CToolButtonBuilder& ToolButtonBuilder() {
  static CToolButtonBuilder builder("CToolButton");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (ToolButtonBuilder(), true);

}  // namespace

CToolButton::CToolButton(CView* supervisor, CBuildContext& description)
    : CCustomButton(supervisor, description, kRadioButton, kOff),
      toolSet_(FindSet(description)),
      scale_((ReadFlagsAttribute(description, "view_options", 0) & ViewOption::kNoScaleUIForFont) != 0
                 ? 1.0
                 : InterfaceScale()) {
  // Without a set both tool pointers stay null, which Draw and the click methods allow for.
  if (toolSet_ == nullptr) return;
  toolSet_->GetToolsFor(*this, tool_, subTool_);
  // No redraw is asked for, as the button is still being built.
  UpdateFromToolSet(false);
}

// Detach has to run here: once this destructor is done, a virtual call would no longer reach this
// class's override.
CToolButton::~CToolButton() { Detach(); }

// A set that is not the button's own is ignored. Afterwards neither Fire nor Detach calls the
// forgotten set.
void CToolButton::ForgetToolSet(const CToolSet* set) {
  if (toolSet_ == set) toolSet_ = nullptr;
}

const CPictureSet* CToolButton::GetToolIcon() const { return tool_ != nullptr ? tool_->GetIcon() : nullptr; }

void CToolButton::UpdateFromTool(const CTool* tool, const CTool* subTool, bool redraw) {
  // A button without a sub-tool is on for its tool whatever the current sub-tool is; one with a
  // sub-tool needs both to match.
  const bool on = tool == tool_ && (subTool_ == nullptr || subTool == subTool_);
  const std::int32_t now = on ? kOn : kOff;
  // An unchanged state returns early, so repeated updates cause no redraw.
  if (now == GetValue()) return;
  SetValue(now);
  if (redraw) InvalidateVisible();
}

void CToolButton::UpdateFromToolSet(bool redraw) {
  if (toolSet_ == nullptr) return;
  CTool* tool = nullptr;
  CTool* subTool = nullptr;
  toolSet_->GetCurrentTool(tool, subTool);
  UpdateFromTool(tool, subTool, redraw);
}

void CToolButton::Fire(CKeyboardMod, CSystemTime) {
  if (toolSet_ != nullptr) toolSet_->SelectTool(tool_, subTool_);
}

void CToolButton::Click(const CMouseClick& click) {
  if (!IsLiveView()) return;
  // The tool's hook runs before the selection, so it is called while the set may still have
  // another current tool.
  if (tool_ != nullptr) tool_->Click(*this);
  Fire(click.modifiers, click.time);
}

bool CToolButton::MultiClick(const CMouseClick&, std::int32_t count) {
  if (tool_ != nullptr) tool_->MultiClick(*this, count);
  return false;
}

void CToolButton::Draw(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  port->SetClip(area.Region());
  port->FillRect(GetBounds(), GetBrush(nullptr));
  const std::int32_t flags = GetStateFlags();
  const bool pressed = (flags & kPressed) != 0;
  const bool rollover = (flags & kRollover) != 0;
  const bool live = IsViewActive() && IsEnabled();
  const CRectL image = GetImageRect();
  if (pressed || IsOn() || rollover) {
    // A button that is on looks pressed; one that is only under the pointer gets the raised face.
    DrawPushButtonFace(*port, this, image, FaceLook{false, pressed || IsOn(), live});
  }
  const CPictureSet* icon = GetToolIcon();
  if (icon == nullptr) return;
  const CPicture picture = live ? icon->GetPictureForState(true, true, false, rollover) : icon->GetDisabledPicture();
  const CPointL size = picture.GetSize();
  const std::int32_t width = ScaleLength(size.x, scale_);
  const std::int32_t height = ScaleLength(size.y, scale_);
  // At scale 1.5 a 16-pixel icon becomes 24 wide, and in a 26-pixel image it starts 1 pixel in.
  const std::int32_t left = image.left + (image.Width() - width) / 2;
  const std::int32_t top = image.top + (image.Height() - height) / 2;
  port->DrawPicture(picture, CRectL{left, top, left + width, top + height});
}

void CToolButton::Detach() {
  if (toolSet_ != nullptr) {
    toolSet_->ForgetButton(*this);
    // Clearing the pointer makes a second Detach, such as the destructor's, skip the set.
    toolSet_ = nullptr;
  }
  CCustomButton::Detach();
}

void CToolButtonBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  if (!CBuildContext::IsGiven(context.width)) context.width = kToolButtonSize.x;
  if (!CBuildContext::IsGiven(context.height)) context.height = kToolButtonSize.y;
  // Defaults are filled in first, so given and default sizes are scaled alike: 26 by 22 becomes 39
  // by 33 at scale 1.5.
  const CPointL size =
      ScaleForInterface({context.width, context.height}, ReadFlagsAttribute(context, "view_options", 0));
  context.width = size.x;
  context.height = size.y;
  CCustomButtonBuilder::MeasureSpec(parent, context);
}

CViewBuilderBase* CToolButtonBuilderAnchor() { return &ToolButtonBuilder(); }

}  // namespace Tarvo
