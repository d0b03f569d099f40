/*
 * Implements the pane that starts a resize of the window: a click, if CanResize allows it, passes
 * the begin message on as a command, and whatever handles that command does the resizing. The end
 * message is only named here, not sent.
 */
#include "framework/core/messaging/message.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/views/cursors.h"
#include "framework/views/view_flags.h"
#include "framework/windows/native/system_control.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

// Both ids are created during static initialization, not at their first use in a click.
[[maybe_unused]] const bool kInterned = (SizeBoxBeginMessage(), SizeBoxEndMessage(), true);

// Width and height are filled in separately, so a description may give one and leave the other to
// the default.
class CSizeBoxBuilder : public CPaneBuilder<CSizeBox, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CSizeBox, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override {
    if (!CBuildContext::IsGiven(context.width)) context.width = CSizeBox::DefaultWidth();
    if (!CBuildContext::IsGiven(context.height)) context.height = CSizeBox::DefaultHeight();
    CPaneBuilder<CSizeBox, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
  }
};

CSizeBoxBuilder& SizeBoxBuilder() {
  static CSizeBoxBuilder builder("CSizeBox");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (SizeBoxBuilder(), true);

}  // namespace

CSizeBox::CSizeBox(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      live_(ReadBoolAttribute(description, "size_live", false)),
      filler_(ReadBoolAttribute(description, "size_filler", false)) {}

CSizeBox::CSizeBox(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                   bool live, bool filler)
    : CPane(supervisor, frame, options | ViewOption::kInvalidOnActivate, binding, id), live_(live), filler_(filler) {}

CSizeBox::~CSizeBox() { Detach(); }

// Without a window there is no state to ask, and a full-screen window keeps its size, so both
// cases are ruled out before the pane's own state counts.
bool CSizeBox::CanResize() const {
  const CWindow* window = GetWindow();
  if (window == nullptr || window->GetWindowStateBits().Has(window_state_bit::kFullScreen)) return false;
  return IsViewActive() && IsEnabled();
}

void CSizeBox::Click(const CMouseClick&) {
  // A filler box takes up its space but ignores clicks.
  if (filler_ || GetWindow() == nullptr || !CanResize()) return;
  CCommandMessage message(this, SizeBoxBeginMessage());
  PassCommand(message);
}

void CSizeBox::AdjustCursor(const CMouseEvent&) { IconCursor26000()->Set(); }

CObjID SizeBoxBeginMessage() {
  static const CObjID id("tarvo/message/sizeBoxBegin");
  return id;
}

CObjID SizeBoxEndMessage() {
  static const CObjID id("tarvo/message/sizeBoxEnd");
  return id;
}

CViewBuilderBase* CSizeBoxBuilderAnchor() { return &SizeBoxBuilder(); }

}  // namespace Tarvo
