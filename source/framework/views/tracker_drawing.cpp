/*
 * Keeps one shared pointer to the current tracker and supplies the default drawing steps, which
 * hand the area unchanged to the tracked view. A step does nothing when there is no tracked view.
 */
#include "framework/views/tracker_drawing.h"

#include "framework/views/pane.h"
#include "framework/views/view.h"

namespace Tarvo {
namespace {

// Constructed on first call, so use during static initialization elsewhere still finds it ready.
std::shared_ptr<CTrackerDrawing>& Current() {
  static std::shared_ptr<CTrackerDrawing> current;
  return current;
}

}  // namespace

void CTrackerDrawing::DrawTree(const CUpdateArea& area) {
  if (CView* view = GetTrackedView()) view->DrawTree(area);
}

void CTrackerDrawing::DrawSelfDispatch(const CUpdateArea& area) {
  if (CView* view = GetTrackedView()) view->DrawSelfDispatch(area);
}

void CTrackerDrawing::Draw(const CUpdateArea& area) {
  if (CView* view = GetTrackedView()) view->Draw(area);
}

void CTrackerDrawing::DrawImage(const CUpdateArea& area) {
  if (CView* view = GetTrackedView()) view->DrawImage(area);
}

void CTrackerDrawing::DrawBackground(const CUpdateArea& area) {
  if (CView* view = GetTrackedView()) view->DrawBackground(area);
}

// The cast yields null for a null view as well as for a non-pane, so one test covers both.
void CTrackerDrawing::DrawFrame(const CUpdateArea& area) {
  if (auto* pane = dynamic_cast<CPane*>(GetTrackedView())) pane->DrawFrame(area);
}

void CTrackerDrawing::DrawBorder(const CUpdateArea& area) {
  if (auto* pane = dynamic_cast<CPane*>(GetTrackedView())) pane->DrawBorder(area);
}

std::shared_ptr<CTrackerDrawing> GetCurrentTrackerDrawing() { return Current(); }

void SetCurrentTrackerDrawing(std::shared_ptr<CTrackerDrawing> tracker) { Current() = std::move(tracker); }

std::shared_ptr<CTrackerDrawing> TrackerOf(const CView* view) {
  std::shared_ptr<CTrackerDrawing> tracker = Current();
  // Without the null view test, a tracker whose tracked view is null would match a null argument.
  if (tracker == nullptr || view == nullptr || tracker->GetTrackedView() != view) return nullptr;
  return tracker;
}

}  // namespace Tarvo
