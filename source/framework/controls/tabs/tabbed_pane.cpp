#include "framework/controls/tabs/tabbed_pane.h"

#include "framework/controls/tabs/tabbed_frame.h"
#include "framework/layout/look_readers.h"
#include "framework/views/tip.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kTipPlacement = 1;

CTabbedPaneBuilder& TabbedPaneBuilder() {
  static CTabbedPaneBuilder builder("CTabbedPane");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (TabbedPaneBuilder(), true);

}  // namespace

CTabbedPane::CTabbedPane(CView* supervisor, CBuildContext& description)
    : CCasePane(supervisor, description), icon_(ReadIconAttribute(description, "icon")) {
  // A layout places a frame's pages inside the margins that the frame's builder sets around the strip, counted
  // from the image rectangle the frame stores rather than from the page area it answers.
  if (const auto* frame = dynamic_cast<const CTabbedFrame*>(supervisor)) {
    const CRectL stored = frame->GetStoredImageRect();
    const CRectL content = frame->GetImageRect();
    CRectL placed = GetFrame();
    const std::int32_t dx = stored.left - content.left;
    const std::int32_t dy = stored.top - content.top;
    SetFrame({placed.left + dx, placed.top + dy, placed.right + dx, placed.bottom + dy});
  }
  if (GetTips() == nullptr) UpdateTip();
}

CTabbedPane::CTabbedPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                         CObjID id, const CString& title)
    : CCasePane(supervisor, frame, options, binding, id, title) {
  UpdateTip();
}

CTabbedPane::~CTabbedPane() { Detach(); }

void CTabbedPane::UpdateTip() {
  DeleteTips();
  CString title;
  GetTitle(title);
  AddTipWithPlacement(title, CTip::kFallbackTip, kTipPlacement);
}

CRectL CTabbedPane::GetTipBounds(const CTip&) const {
  CRectL rect = tabRect_;
  SupervisorToLocal(rect);
  return rect;
}

void CTabbedPane::ShowTip(const CMouseEvent&) { CTip::HideCurrent(); }

CViewBuilderBase* CTabbedPaneBuilderAnchor() { return &TabbedPaneBuilder(); }

}  // namespace Tarvo
