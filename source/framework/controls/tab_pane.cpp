/*
 * Builds a tab pane from its layout description and keeps its index and identifier in step. A pane
 * whose supervisor is a dock takes its frame from that dock, any other from the usual view frame
 * reader. Size changes pass through AdjustBounds to ReportSize, and Detach breaks the tie to the
 * stack. Each call to the dock or the stack is guarded by a null check, so the pane also works
 * alone.
 */
#include "framework/controls/tab_pane.h"

#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/views/view_flags.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kTabRangeSize = 100;

// The three ranges are registered when the module loads.
const CObjID& TabPaneRange() {
  // A function-local static is built on first use, so code that runs earlier during loading still
  // gets a finished range.
  static const CObjID base("tarvo/tab/pane", kTabRangeSize, 0);
  return base;
}
[[maybe_unused]] const CObjID kTabStackRange("tarvo/tab/stack", kTabRangeSize, 0);
[[maybe_unused]] const CObjID kTabDockRange("tarvo/tab/dock", kTabRangeSize, 0);

CRectL TabFrame(const CBuildContext& description, CView* supervisor) {
  if (auto* dock = dynamic_cast<CTabDock*>(supervisor)) {
    return dock->FrameForInterior(ComputeInteriorWidth(description, supervisor),
                                  ComputeInteriorHeight(description, supervisor));
  }
  return ComputeViewFrame(description, supervisor);
}

CTabPaneBuilder& TabPaneBuilder() {
  static CTabPaneBuilder builder("CTabPane");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (TabPaneBuilder(), true);

}  // namespace

CObjID TabPaneBaseID() { return TabPaneRange(); }

bool IsTabPaneID(CObjID id) {
  const std::uint32_t base = TabPaneBaseID();
  // The upper bound is exclusive: base + 99 is a tab pane's identifier, base + 100 is not.
  return id >= base && id < base + kTabRangeSize;
}

CTabPane::CTabPane(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description, TabFrame(description, supervisor),
            ReadViewOptions(description, 0, ViewOption::kInvisible | ViewOption::kTarget, 0), Bind::kLeft | Bind::kTop,
            ReadViewId(description, CObjID{})),
      dock_(dynamic_cast<CTabDock*>(supervisor)) {
  if (dock_ != nullptr) dockID_ = dock_->GetDockID();
  if (stack_ != nullptr) {
    tabIndex_ = stack_->GetNextIndex();
    const CRectL frame = GetFrame();
    const CRectL limits{ReadIntAttribute(description, "panel_min_x", frame.Width()),
                        ReadIntAttribute(description, "panel_min_y", frame.Height()),
                        ReadIntAttribute(description, "panel_max_x", frame.Width()),
                        ReadIntAttribute(description, "panel_max_y", frame.Height())};
    stack_->AddPane(*this, frame, limits);
  }
  // Comes after the stack has had its chance to give an index; without a stack the index is 0 and
  // the identifier is the base itself.
  if (GetID() == CObjID{}) SetID(CObjID(TabPaneBaseID() + static_cast<std::uint32_t>(tabIndex_)));
}

CTabPane::~CTabPane() { Detach(); }

void CTabPane::SetDock(CTabDock* dock) {
  dock_ = dock;
  if (dock == nullptr) {
    dockRect_ = CRectL{};
    dockRegion_.MakeEmpty();
  }
}

void CTabPane::SetTabIndex(std::int32_t index) {
  tabIndex_ = index;
  // Only an identifier from the range follows the index (index 3 gives base + 3); one chosen in
  // the layout stays.
  if (IsTabPaneID(GetID())) SetID(CObjID(TabPaneBaseID() + static_cast<std::uint32_t>(index)));
  if (stack_ != nullptr) stack_->SetPaneIndex(*this, index);
}

CTabPane* CTabPane::BringToFront() {
  if (dock_ == nullptr) return nullptr;
  if (dock_->GetCurrentPane() != this) {
    dock_->Select(*this);
    dock_->UpdateTabBar();
  }
  // Asks the dock again instead of returning this, so the caller sees which pane really ended up
  // in front.
  return dock_->GetCurrentPane();
}

void CTabPane::ReportSize() {
  if (stack_ == nullptr) return;
  const bool fixed = dock_ != nullptr && dock_->IsHeightFixed();
  stack_->ReportSize(*this, GetFrame().Width(), GetFrame().Height(), fixed);
}

void CTabPane::AdjustBounds(const CRectL& delta) {
  // The base class goes first, because ReportSize reads the frame it has just changed.
  CPane::AdjustBounds(delta);
  if (IsVisible() && dock_ != nullptr && dock_->TabBarWantsSize()) ReportSize();
}

void CTabPane::Detach() {
  // Clearing the pointer lets the destructor call Detach again without removing the pane twice.
  if (stack_ != nullptr) {
    stack_->RemovePane(*this);
    stack_ = nullptr;
  }
  CPane::Detach();
}

void CTabPaneBuilder::DefineConstants(CBuildContext& context) {
  DefineLayoutEnum(context, "kTab_DefaultPanelWidth", CTabPane::kDefaultPanelWidth);
  DefineLayoutEnum(context, "kTab_DefaultPanelHeight", CTabPane::kDefaultPanelHeight);
}

CViewBuilderBase* CTabPaneBuilderAnchor() { return &TabPaneBuilder(); }

}  // namespace Tarvo
