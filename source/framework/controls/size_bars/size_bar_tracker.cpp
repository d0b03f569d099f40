/*
 * Turns a pointer drag into new frames for a size bar and the one or two panes beside it.
 * BeginTracking records the starting frames, and each move measures the pointer from the click,
 * passes the offset through LimitOffset and lets ApplyOffset rebuild the frames from the recorded
 * ones, so steps do not add up errors. EndTracking settles a pane left too small before it updates
 * the bar's snapped state, because settling can itself shut the pane.
 */
#include "framework/controls/size_bars/size_bar_tracker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/controls/size_bars/size_bar.h"
#include "framework/views/context.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

// A vertical bar divides its panes left and right, so the size it changes is their width.
std::int32_t SizeAlong(const CRectL& frame, bool vertical) { return vertical ? frame.Width() : frame.Height(); }

}  // namespace

// The snap size is kept only when both panes exist and the bar has a snap direction; 0 tells
// UpdateSnapped that there is no size to remember.
CSizeBarTracker::CSizeBarTracker(CSizeBar& bar, CPane* paneA, CPane* paneB, std::int32_t snapSideSize)
    : CCoalescedTracker(bar, 0),
      bar_(bar),
      paneA_(paneA),
      paneB_(paneB),
      vertical_(bar.IsVerticalBar()),
      snapSideSize_(paneA != nullptr && paneB != nullptr && bar.GetSnapDirection() != kSizeBar_SnapNone ? snapSideSize
                                                                                                        : 0) {}

CSizeBarTracker::~CSizeBarTracker() = default;

void CSizeBarTracker::SetLiveResize(bool on) {
  if (CWindow* window = bar_.GetWindow()) window->SetResizing(on);
}

bool CSizeBarTracker::BeginTracking() {
  startBar_ = bar_.GetFrame();
  if (paneA_ != nullptr) {
    startA_ = paneA_->GetFrame();
    startSizeA_ = SizeAlong(startA_, vertical_);
  }
  if (paneB_ != nullptr) {
    startB_ = paneB_->GetFrame();
    startSizeB_ = SizeAlong(startB_, vertical_);
  }
  lastOffset_ = 0;
  // Stays on for the whole drag; EndTracking switches it off whether or not the drag is cancelled.
  SetLiveResize(true);
  return true;
}

bool CSizeBarTracker::MouseMoved(bool, bool) {
  TrackPoint(GetCurrent().where);
  return true;
}

void CSizeBarTracker::TrackPoint(const CPointD& where) {
  const CPointD& from = GetClick().where;
  const std::int32_t offset = static_cast<std::int32_t>(vertical_ ? where.x - from.x : where.y - from.y);
  ApplyOffset(LimitOffset(offset));
}

std::int32_t CSizeBarTracker::LimitOffset(std::int32_t offset) const {
  // The bar never passes the far side of either pane.
  if (offset < 0 && paneA_ != nullptr) offset = std::max(offset, -std::max(startSizeA_, 0));
  if (offset >= 0 && paneB_ != nullptr) offset = std::min(offset, std::max(startSizeB_, 0));
  const bool hard = bar_.GetLimitKind() == kSizeBar_LimitHard;
  const std::int32_t near = CSizeBar::kSnapDistance;
  const std::int32_t minimumA = bar_.GetMinimumA();
  if (paneA_ != nullptr && minimumA > 0) {
    const std::int32_t size = startSizeA_ + offset;
    if (hard) {
      // With a start size of 200 and a minimum of 80, an offset of -150 would leave 50, so it
      // becomes -120.
      if (size < minimumA) offset = minimumA - startSizeA_;
    } else if (std::abs(minimumA - size) <= near) {
      // A soft snap of pane A returns at once and leaves out pane B's rule; the hard limit goes
      // on, so B's minimum is applied last.
      return minimumA - startSizeA_;
    } else if (size >= 1 && size <= near) {
      return -startSizeA_;
    }
  }
  const std::int32_t minimumB = bar_.GetMinimumB();
  if (paneB_ != nullptr && minimumB > 0) {
    const std::int32_t size = startSizeB_ - offset;
    if (hard) {
      if (size < minimumB) offset = startSizeB_ - minimumB;
    } else if (std::abs(size - minimumB) <= near) {
      offset = startSizeB_ - minimumB;
    } else if (size >= 1 && size <= near) {
      offset = startSizeB_;
    }
  }
  return offset;
}

void CSizeBarTracker::ApplyOffset(std::int32_t offset) {
  // lastOffset_ starts at 0, so a press that never moves the bar leaves the frames alone.
  if (offset == lastOffset_) return;
  lastOffset_ = offset;
  bar_.SetFrame(bar_.MovedAlong(startBar_, offset));
  if (paneA_ != nullptr) bar_.SetPaneFrame(paneA_, bar_.WithFarEdge(startA_, bar_.FarEdge(startA_) + offset));
  if (paneB_ != nullptr) bar_.SetPaneFrame(paneB_, bar_.WithNearEdge(startB_, bar_.NearEdge(startB_) + offset));
  if (CContext* context = bar_.GetContext()) context->InvalidateVisible();
}

// A pane left between shut and its minimum goes to the nearer of the two.
void CSizeBarTracker::SettleBelowMinimum() {
  auto settle = [&](CPane* pane, std::int32_t minimum, bool isA) {
    if (pane == nullptr || minimum <= 0) return false;
    const std::int32_t size = SizeAlong(pane->GetFrame(), vertical_);
    if (size <= 0 || size >= minimum) return false;
    // With a minimum of 80, a pane of 40 opens to 80 and one of 39 shuts.
    const std::int32_t wanted = size >= minimum / 2 ? minimum : 0;
    // Moving the bar forward grows A but shrinks B, hence the opposite signs: from 50 to 80 the
    // bar moves 30 for A and -30 for B.
    const std::int32_t move = isA ? wanted - size : size - wanted;
    bar_.SetFrame(bar_.MovedAlong(bar_.GetFrame(), move));
    bar_.PlacePanesAtBar(paneA_, paneB_);
    if (CContext* context = bar_.GetContext()) context->InvalidateVisible();
    return true;
  };
  // Settling A moves the shared bar and so resizes B too, which is why B is tried only when A
  // stayed put.
  if (!settle(paneA_, bar_.GetMinimumA(), true)) settle(paneB_, bar_.GetMinimumB(), false);
}

void CSizeBarTracker::UpdateSnapped() {
  if (bar_.GetSnapDirection() == kSizeBar_SnapNone || paneA_ == nullptr || paneB_ == nullptr) return;
  const CRectL bar = bar_.GetFrame();
  // The snap-side pane is shut when its outer edge meets the bar's edge on the same side, leaving
  // it no extent.
  const bool shut = bar_.GetSnapDirection() == kSizeBar_SnapLeft
                        ? bar_.NearEdge(paneA_->GetFrame()) == bar_.NearEdge(bar)
                        : bar_.FarEdge(paneB_->GetFrame()) == bar_.FarEdge(bar);
  if (shut && snapSideSize_ > 0) {
    bar_.SetSnapped(true, snapSideSize_);
  } else if (bar != startBar_) {
    // A bar that ends where it started keeps its earlier snapped state.
    bar_.ClearSnapped();
  }
}

void CSizeBarTracker::EndTracking(bool cancelled) {
  if (!cancelled) SettleBelowMinimum();
  SetLiveResize(false);
  UpdateSnapped();
}

}  // namespace Tarvo
