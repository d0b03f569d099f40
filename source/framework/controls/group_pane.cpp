/*
 * Keeps the radio buttons among a pane's direct children exclusive without a record of its own:
 * which one is on is read from the buttons at each call. A radio's command reaches DoCommand,
 * which hands it to SelectWith to switch the buttons and send the value message; Select enters
 * there from code. SetSelectedID switches them without that message. The frame bands are worked
 * out from the description at construction, and drawing and the interior rectangle share them.
 */
#include "framework/controls/group_pane.h"

#include "framework/controls/frame_graphic.h"
#include "framework/controls/static_image.h"
#include "framework/core/messaging/message.h"
#include "framework/core/process/process.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/views/button_control.h"
#include "framework/views/panes/frame_pane.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"

namespace Tarvo {
namespace {

CButtonControl* AsRadio(CPane* child) {
  auto* button = dynamic_cast<CButtonControl*>(child);
  return button != nullptr && button->IsRadio() ? button : nullptr;
}

CGroupPaneBuilder& GroupPaneBuilder() {
  static CGroupPaneBuilder builder("CGroupPane");
  return builder;
}

// Evaluated for its side effect: the builder is constructed during static initialisation, with no
// call from elsewhere.
[[maybe_unused]] const bool kRegistered = (GroupPaneBuilder(), true);

const CObjID& DisposePaneID() {
  static const CObjID id("Tarvo/Message/DisposePane");
  return id;
}

}  // namespace

CGroupPane::CGroupPane(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      frameStyle_(ReadIntAttribute(description, "frame_style", 0)),
      bands_(FramePaneBands(description)) {}

CGroupPane::CGroupPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id)
    : CPane(supervisor, frame, options, binding, id) {}

// Detach runs while the object is still a CGroupPane; from the base destructor, virtual calls
// would no longer reach this class.
CGroupPane::~CGroupPane() { Detach(); }

CObjID CGroupPane::GetSelectedID() const {
  for (std::uint32_t index = 0; index < CountChildren(); ++index) {
    CButtonControl* radio = AsRadio(GetChild(index));
    if (radio != nullptr && radio->IsOn()) return radio->GetControlID();
  }
  return CObjID{};
}

// An identifier that no radio carries leaves them all off.
void CGroupPane::SetSelectedID(CObjID id) {
  for (std::uint32_t index = 0; index < CountChildren(); ++index) {
    CPane* child = GetChild(index);
    CButtonControl* radio = AsRadio(child);
    if (radio == nullptr) continue;
    if (radio->GetControlID() == id) {
      radio->TurnOn();
      continue;
    }
    if (child->IsTarget()) child->ReleaseTarget(false);
    radio->TurnOff();
  }
}

// The signed index lets a backward walk end below 0, and a start outside the children returns null
// at once: LastRadio on an empty pane starts at -1. The step must not be 0, or the loop would not
// end.
CPane* CGroupPane::FindLiveRadio(std::int32_t from, std::int32_t step) const {
  if (!CMessenger::IsActive()) return nullptr;
  const auto count = static_cast<std::int32_t>(CountChildren());
  for (std::int32_t index = from; index >= 0 && index < count; index += step) {
    CPane* child = GetChild(static_cast<std::uint32_t>(index));
    if (AsRadio(child) != nullptr && child->IsLive()) return child;
  }
  return nullptr;
}

CPane* CGroupPane::FirstRadio() const { return FindLiveRadio(0, 1); }

CPane* CGroupPane::LastRadio() const { return FindLiveRadio(static_cast<std::int32_t>(CountChildren()) - 1, -1); }

// With live radios at 0, 1 and 2, going forward from 2 starts at 3, finds nothing and wraps to 0.
// A sole live radio is its own successor.
CPane* CGroupPane::NextRadio(const CPane* from, bool forward) const {
  const std::int32_t step = forward ? 1 : -1;
  const auto index = static_cast<std::int32_t>(IndexOfChild(from));
  if (CPane* next = FindLiveRadio(index + step, step)) return next;
  return forward ? FirstRadio() : LastRadio();
}

void CGroupPane::Select(CButtonControl& radio) {
  SelectWith(radio, GetProcess() != nullptr ? GetProcess()->GetCurrentModifiers() : CKeyboardMod(), CSystemTime::Now());
}

void CGroupPane::SelectWith(CButtonControl& radio, CKeyboardMod modifiers, CSystemTime time) {
  CObjID oldID;
  for (std::uint32_t index = 0; index < CountChildren(); ++index) {
    CButtonControl* child = AsRadio(GetChild(index));
    // A radio in the middle of its own action may already be on, so it is not taken for the old
    // selection.
    if (child != nullptr && child->IsOn() && !child->IsPerformingAction()) oldID = child->GetControlID();
  }
  radio.TurnOn();
  const CObjID newID = radio.GetControlID();
  for (std::uint32_t index = 0; index < CountChildren(); ++index) {
    CButtonControl* child = AsRadio(GetChild(index));
    if (child != nullptr && child != &radio) child->TurnOff();
  }
  InvalidateFrame();
  // Choosing B while A was on sends B with A as the old value; choosing A again, or choosing when
  // none was on, sends nothing.
  if (oldID == newID || oldID == CObjID{}) return;
  CValMsg<CObjID> message(this, modifiers, time, GetID(), kPhaseCommitted);
  message.value = newID;
  message.oldValue = oldID;
  message.oldValue2 = oldID;
  PassValue(message);
}

bool CGroupPane::DoCommand(CCommandMessage& message) {
  if (message.GetWhat() != DisposePaneID()) {
    auto* radio = dynamic_cast<CButtonControl*>(message.GetSource());
    // The command must carry the radio's own identifier; any other message from it selects
    // nothing.
    if (radio != nullptr && radio->IsRadio() && message.GetWhat() == radio->GetControlID())
      SelectWith(*radio, message.GetModifiers(), message.GetTime());
  }
  return false;
}

void CGroupPane::Draw(const CUpdateArea& area) {
  DrawBehind(area);
  if (frameStyle_ == 0) return;
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  port->SetClip(area.Region());
  CFrameGraphic(FrameOuterRect(GetImageRect(), bands_, frameStyle_), frameStyle_).Draw(*port);
}

CRectL CGroupPane::GetInteriorRect() const {
  const CRectL image = GetImageRect();
  return {image.left + bands_.left, image.top + bands_.top, image.right - bands_.right, image.bottom - bands_.bottom};
}

void CGroupPaneBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const CRectL bands = FramePaneBands(context);
  // The bands go into the context first, so that the base measure works with them.
  TakeFrameBands(context, bands);
  CPaneBuilder<CGroupPane, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CGroupPaneBuilderAnchor() { return &GroupPaneBuilder(); }

}  // namespace Tarvo
