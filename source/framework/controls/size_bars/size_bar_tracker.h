// Follows the drag of a size bar: the bar and the edges of its panes move with the pointer along the bar's axis,
// never past a pane's far side, under the bar's limit rule. Releasing below a minimum settles the pane at the
// minimum or shut, and a drag that shuts the snap-side pane lets a double click bring it back.
#pragma once

#include <cstdint>

#include "framework/core/geometry/rect.h"
#include "framework/views/tracker.h"

namespace Tarvo {

class CPane;
class CSizeBar;

class CSizeBarTracker : public CCoalescedTracker {
 public:
  // Either pane may be null; snapSideSize is the snap-side pane's size at the mouse-down (0 without one).
  CSizeBarTracker(CSizeBar& bar, CPane* paneA, CPane* paneB, std::int32_t snapSideSize);
  ~CSizeBarTracker() override;

  bool BeginTracking() override;
  bool MouseMoved(bool moved, bool modifiersChanged) override;
  void EndTracking(bool cancelled) override;

  // One step of the drag with the pointer at a point in the bar's coordinates at the mouse-down.
  void TrackPoint(const CPointD& where);
  // The offset along the axis for a pointer offset, after the pane sides and the limit rule.
  std::int32_t LimitOffset(std::int32_t offset) const;
  std::int32_t GetLastOffset() const { return lastOffset_; }

 private:
  void ApplyOffset(std::int32_t offset);
  void SettleBelowMinimum();
  void UpdateSnapped();
  void SetLiveResize(bool on);

  CSizeBar& bar_;
  CPane* paneA_;
  CPane* paneB_;
  std::int32_t startSizeA_ = 0;
  std::int32_t startSizeB_ = 0;
  CRectL startBar_;
  CRectL startA_;
  CRectL startB_;
  std::int32_t lastOffset_ = 0;
  bool vertical_;
  std::int32_t snapSideSize_;
};

}  // namespace Tarvo
