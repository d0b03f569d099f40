/*
 * Ties a pane to the tab that may stand for it on a dock. CTabEnclosure answers questions about
 * the enclosed pane through GetEnclosedPane, and CTabEnclosurePane returns itself there. Resizing
 * the pane notifies the tab, and detaching deletes the tab first. The builder supplies a default
 * width before the usual measuring.
 */
#include "framework/controls/tabs/tab_enclosure.h"

#include "framework/controls/interface_scale.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kDefaultWidth = 206;

CTabEnclosurePaneBuilder& EnclosureBuilder() {
  static CTabEnclosurePaneBuilder builder("CTabEnclosurePane");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (EnclosureBuilder(), true);

}  // namespace

CTabEnclosure::~CTabEnclosure() = default;

CWindow* CTabEnclosure::GetEnclosedWindow() {
  // GetEnclosedPane may return null in another implementation, so both queries here have an empty
  // answer: no window, or a size of 0 by 0.
  CPane* pane = GetEnclosedPane();
  return pane != nullptr ? pane->GetWindow() : nullptr;
}

CPointL CTabEnclosure::GetContentSize() {
  CPane* pane = GetEnclosedPane();
  if (pane == nullptr) return {0, 0};
  const CRectL image = pane->GetImageRect();
  return {image.Width(), image.Height()};
}

CTabEnclosurePane::CTabEnclosurePane(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description, ComputeViewFrame(description, supervisor),
            ReadViewOptions(description, 0, ViewOption::kTarget, 0), ReadViewBinding(description, 0, 0, 0),
            ReadViewId(description, CObjID{})),
      CTabEnclosure(ReadEnclosureIndex(description, 0)) {}

// Detach runs here, while the tab and the CPane part still exist; a repeated call finds the tab
// already gone.
CTabEnclosurePane::~CTabEnclosurePane() { Detach(); }

void CTabEnclosurePane::AdjustBounds(const CRectL& frameDelta) {
  // The frame is changed before the tab hears of it, so a tab that asks for the size gets the new
  // one.
  CPane::AdjustBounds(frameDelta);
  if (!KeepsSize() && GetTab() != nullptr) GetTab()->EnclosedSizeChanged();
}

void CTabEnclosurePane::Draw(const CUpdateArea& area) {
  if (CSystemPort* port = area.GetPort()) port->FillRegion(area.Region(), *GetDrawTools(true)->GetBrush18());
}

void CTabEnclosurePane::Detach() {
  DeleteTab();
  CPane::Detach();
}

void CTabEnclosurePaneBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  // Only a missing width is filled in, and it must be done before the base class measures. The
  // height passed to the scaling is a dummy 0, since just x is used.
  if (!CBuildContext::IsGiven(context.width)) {
    context.width = ScaleForInterface({kDefaultWidth, 0}, ReadFlagsAttribute(context, "view_options", 0)).x;
  }
  CPaneBuilder<CTabEnclosurePane, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CTabEnclosurePaneBuilderAnchor() { return &EnclosureBuilder(); }

}  // namespace Tarvo
