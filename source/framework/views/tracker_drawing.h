// What the view tree asks of the mouse tracker that is current while it draws. When the current tracker belongs
// to the view being drawn, the view calls the tracker's step of the same name instead of its own; the defaults
// here call the view's own step back, so a tracker overrides only the steps it decorates.
#pragma once

#include <memory>

namespace Tarvo {

class CUpdateArea;
class CView;

class CTrackerDrawing {
 public:
  CTrackerDrawing() = default;
  CTrackerDrawing(const CTrackerDrawing&) = delete;
  CTrackerDrawing& operator=(const CTrackerDrawing&) = delete;
  virtual ~CTrackerDrawing() = default;

  // The view the tracker follows the mouse for, or null.
  virtual CView* GetTrackedView() const = 0;

  virtual void DrawTree(const CUpdateArea& area);
  virtual void DrawSelfDispatch(const CUpdateArea& area);
  virtual void Draw(const CUpdateArea& area);
  virtual void DrawImage(const CUpdateArea& area);
  virtual void DrawBackground(const CUpdateArea& area);
  // For a pane only; nothing for any other view.
  virtual void DrawFrame(const CUpdateArea& area);
  virtual void DrawBorder(const CUpdateArea& area);
};

// The process-wide current tracker; empty when none follows the mouse.
std::shared_ptr<CTrackerDrawing> GetCurrentTrackerDrawing();
void SetCurrentTrackerDrawing(std::shared_ptr<CTrackerDrawing> tracker);
// The current tracker when it belongs to the view, held for the call; else empty.
std::shared_ptr<CTrackerDrawing> TrackerOf(const CView* view);

using TrackerDrawingStep = void (CTrackerDrawing::*)(const CUpdateArea&);

// Runs one drawing step of a view: the current tracker's step of the same name when the tracker belongs to the view,
// else the view's own.
template <class View>
void DrawStepThroughTracker(View& view, const CUpdateArea& area, TrackerDrawingStep trackerStep,
                            void (View::*ownStep)(const CUpdateArea&)) {
  if (auto tracker = TrackerOf(&view)) {
    (tracker.get()->*trackerStep)(area);
  } else {
    (view.*ownStep)(area);
  }
}

}  // namespace Tarvo
