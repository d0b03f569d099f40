// The small borderless pop-up window that holds one picture slider over a value of its owner. The owner pane makes
// it once, places and opens it on a press, and hears its value messages under the pop-up's identifier; the slider
// is made afresh each time the platform window is, from the current value and range.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/messaging/system_time.h"
#include "framework/views/slider_control.h"
#include "framework/windows/popups/popup.h"

namespace Tarvo {

class COrselSlider;

// A pane that opens a slider pop-up hears through this when tracking in the pop-up's slider ended, with the time
// of the event that ended it.
class CSliderPopupOwner {
 public:
  virtual void SliderTrackingEnded(CSystemTime ended) = 0;

 protected:
  ~CSliderPopupOwner() = default;
};

class CSliderPopup : public CPopup, public CSliderControl {
 public:
  // The slider's identifier.
  static CObjID SliderID();

  // Orientations 2, 3 and 4 are vertical; size 2 is the large slider, anything else the normal one.
  CSliderPopup(CPane* owner, std::int32_t length, CObjID popupID, std::int32_t size, std::int32_t orientation,
               std::int32_t ticks, double tickLocation, const double& value, const double& minimum,
               const double& maximum, const double& minorIncrement, const double& majorIncrement);
  ~CSliderPopup() override;

  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  // Stores and constrains, then hands the triple to the slider.
  void SetValueRange(double value, double minimum, double maximum) override;
  // The slider's messages go on under the pop-up's identifier.
  bool DoValue(CValueMessage& message) override;
  // The arrow keys step the slider by the minor increment, by the major one with Shift.
  bool DoKeyboard(CKeyboardMessage& message) override;
  // Handed on to the owner once the tracker's own end has run: the tracker tells the window first, and an owner
  // that closes the pop-up at once would cancel the drag that is ending.
  void TrackingEnded() override;
  void DidCreate() override;
  void WillDestroy() override;
  // The slider; null while there is none.
  CView* GetTrackingView() override;
  // The slider's length and the look's thickness with room around them.
  void GetPopupSize(CPointL& size) override;

  COrselSlider* GetSlider() const { return slider_; }
  bool IsVerticalPopup() const;

 private:
  COrselSlider* slider_ = nullptr;
  std::int32_t length_;
  double minorIncrement_;
  double majorIncrement_;
  std::int32_t size_;
  std::int32_t orientation_;
  std::int32_t ticks_;
  double tickLocation_;
  // Expires with the pop-up, so that a notice still queued then is dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tarvo
