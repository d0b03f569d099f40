/*
 * Makes the builder for the scroller class and ends a pan by passing a mouse-up to the tracked
 * pane. The builder is a function-local static, so it exists from its first use, be that the
 * static initialiser here or GetPreviewScrollerBuilder.
 */
#include "dialogs/preview/p_preview_scroller.h"

#include "dialogs/preview/p_preview_pane.h"
#include "framework/layout/view_builder.h"

namespace Project {
namespace {

using PreviewScrollerBuilder = Tarvo::CPaneBuilder<PPreviewScroller, Tarvo::CScrollerBuilder>;

PreviewScrollerBuilder& Builder() {
  static PreviewScrollerBuilder builder("PPreviewScroller");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (Builder(), true);

}  // namespace

CPreviewPanner::CPreviewPanner(PPreviewPane& pane, const Tarvo::CMouseClick& click)
    : CPanner(pane, kPanHorizontally | kPanVertically) {
  SetClick(click);
}

void CPreviewPanner::EndTracking(bool cancelled) {
  CPanner::EndTracking(cancelled);
  // The base class ends its tracking first. The view then gets a default click, which carries
  // nothing of the real event.
  GetTrackedView()->ClickUp(Tarvo::CMouseClick{});
}

PPreviewScroller::PPreviewScroller(Tarvo::CView* supervisor, Tarvo::CBuildContext& description)
    : CScroller(supervisor, description) {}

PPreviewScroller::~PPreviewScroller() { Detach(); }

Tarvo::CViewBuilderBase* GetPreviewScrollerBuilder() { return &Builder(); }

}  // namespace Project
