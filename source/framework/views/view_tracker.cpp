/*
 * Hands each tracking step to the tracked view and returns the view's answer unchanged, so the
 * view decides how tracking goes on. The tracked view must exist throughout, since it is
 * dereferenced unchecked.
 */
#include "framework/views/view_tracker.h"

#include "framework/views/view.h"

namespace Tarvo {

CViewTracker::CViewTracker(CView& view, std::uint32_t options, void* clientData, std::int32_t clientValue)
    : CCoalescedTracker(view, options), clientData_(clientData), clientValue_(clientValue) {}

void CViewTracker::PrepareTracking() { View().PrepareTracking(*this); }
bool CViewTracker::BeginTracking() { return View().BeginTracking(*this); }
bool CViewTracker::MouseMoved(bool moved, bool modifiersChanged) {
  return View().TrackMouseMoved(*this, moved, modifiersChanged);
}
bool CViewTracker::KeyDuringTracking(const CKeyboardMessage& message) { return View().TrackKey(*this, message); }
bool CViewTracker::ClickDuringTracking(const CMouseClick& click) { return View().TrackClick(*this, click); }
bool CViewTracker::IdleDuringTracking(CSystemTime now) { return View().TrackIdle(*this, now); }
void CViewTracker::EndTracking(bool cancelled) { View().EndTracking(*this, cancelled); }
void CViewTracker::FinishTracking() { View().FinishTracking(*this); }

// View operations that run during the abort read null from GetClientData and must allow for it;
// the client value is kept.
void CViewTracker::Abort() {
  clientData_ = nullptr;
  CCoalescedTracker::Abort();
}

}  // namespace Tarvo
