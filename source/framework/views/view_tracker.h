// CViewTracker: lets a view follow the mouse with its own code instead of a tracker subclass. Every tracking hook
// goes to the view's operation of the matching name, with the tracker first; the client data and value are the
// view's own, and aborting clears the data before the end hooks run.
#pragma once

#include <cstdint>

#include "framework/views/tracker.h"

namespace Tarvo {

class CViewTracker : public CCoalescedTracker {
 public:
  CViewTracker(CView& view, std::uint32_t options, void* clientData, std::int32_t clientValue);

  void PrepareTracking() override;
  bool BeginTracking() override;
  bool MouseMoved(bool moved, bool modifiersChanged) override;
  bool KeyDuringTracking(const CKeyboardMessage& message) override;
  bool ClickDuringTracking(const CMouseClick& click) override;
  bool IdleDuringTracking(CSystemTime now) override;
  void EndTracking(bool cancelled) override;
  void FinishTracking() override;
  void Abort() override;

  void* GetClientData() const { return clientData_; }
  void SetClientData(void* data) { clientData_ = data; }
  std::int32_t GetClientValue() const { return clientValue_; }
  void SetClientValue(std::int32_t value) { clientValue_ = value; }

 private:
  CView& View() const { return *GetTrackedView(); }

  void* clientData_;
  std::int32_t clientValue_;
};

}  // namespace Tarvo
