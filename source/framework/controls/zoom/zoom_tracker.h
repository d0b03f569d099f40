// CZoomTracker: follows a drag on a zoom pane and shows the dragged rectangle as a dashed outline whose dashes
// crawl along it; on release it asks the pane to zoom to that rectangle. A pane that goes away while the drag
// lasts is forgotten, and the drag then ends without zooming.
#pragma once

#include <cstdint>

#include "framework/core/geometry/rect.h"
#include "framework/views/tracker.h"

namespace Tarvo {

class CSystemPort;
class CZoomPane;

class CZoomTracker : public CCoalescedTracker {
 public:
  static constexpr double kStepInterval = 0.05;
  static constexpr std::int32_t kPhases = 8;

  CZoomTracker(CZoomPane& pane, std::uint32_t options);

  // Clears the pane when it is this tracker's.
  void ForgetPane(const CZoomPane* pane);

  bool BeginTracking() override;
  bool MouseMoved(bool moved, bool modifiersChanged) override;
  bool IdleDuringTracking(CSystemTime now) override;
  void EndTracking(bool cancelled) override;
  void OffsetPositions(double dx, double dy) override;
  // The view draws as usual, then the outline goes over it.
  void DrawSelfDispatch(const CUpdateArea& area) override;

  // One mouse position in the pane's coordinates: the rectangle from the click to it, both ends included.
  void TrackPoint(const CPointD& mouse);
  // Advances the dashes when the step interval has passed since the last step.
  void Step(double now);

  const CRectD& GetRect() const { return rect_; }
  const CRectD& GetShownRect() const { return shown_; }
  std::int32_t GetAntsPhase() const { return antsPhase_; }
  CZoomPane* GetZoomPane() const { return pane_; }

 private:
  void DrawOutline(CSystemPort& port) const;
  // The view's visible bounds, in which the outline is shown.
  CRectL ClipBounds() const;

  CRectD rect_;
  CRectD shown_;
  double lastStepTime_;
  std::int32_t antsPhase_ = 0;
  CZoomPane* pane_;
};

// The process-wide count of active zoom panes, never below 0.
void RetainActivePaneCount();
void ReleaseActivePaneCount();
std::int32_t GetActivePaneCount();

// Makes zoom clicks on zoom panes drag a marquee with this tracker.
void InstallZoomTracker();

}  // namespace Tarvo
