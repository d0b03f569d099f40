/*
 * Puts one slider in a pop-up window and relays its value and the end of its tracking to the owner
 * pane. GetPopupSize and DidCreate share the same gaps, so the window fits the slider placed in
 * it. The slider exists only between DidCreate and WillDestroy; outside that span the pop-up holds
 * the value and range itself, and the next slider starts from them. Value messages climb from
 * slider to pop-up to owner, each step replacing the identifier.
 */
#include "framework/controls/sliders/slider_popup.h"

#include <cmath>

#include "framework/controls/sliders/orsel_slider.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_names.h"
#include "framework/core/services/reporter.h"
#include "framework/views/value_message.h"
#include "framework/views/view_flags.h"
#include "framework/windows/window_flags.h"
#include "os/event_loop.h"
#include "os/native_event.h"

namespace Tarvo {
namespace {

using os::key_code::kDownArrow;
using os::key_code::kLeftArrow;
using os::key_code::kRightArrow;
using os::key_code::kUpArrow;
// Room around the slider: along the axis, and across it before and after the slider.
constexpr std::int32_t kAlongRoom = 5;
// Must equal kThumbSideGap plus kEdgeGap (6 + 3), because DidCreate places the slider with those
// two and GetPopupSize reserves this sum.
constexpr std::int32_t kAcrossRoom = 9;
constexpr std::int32_t kEdgeGap = 3;
constexpr std::int32_t kThumbSideGap = 6;

[[maybe_unused]] const bool kRegistered = (CSliderPopup::SliderID(), true);

}  // namespace

CObjID CSliderPopup::SliderID() {
  static const CObjID id("tarvo/sliderPopup/slider");
  return id;
}

// The numbers passed by reference are copied here, so later changes in the owner arrive only
// through SetValueRange.
CSliderPopup::CSliderPopup(CPane* owner, std::int32_t length, CObjID popupID, std::int32_t size,
                           std::int32_t orientation, std::int32_t ticks, double tickLocation, const double& value,
                           const double& minimum, const double& maximum, const double& minorIncrement,
                           const double& majorIncrement)
    : CPopup(owner, kWin_CanBullseye, CWindowState(), popupID),
      CSliderControl(value, minimum, maximum),
      length_(length),
      minorIncrement_(minorIncrement),
      majorIncrement_(majorIncrement),
      size_(size),
      orientation_(orientation),
      ticks_(ticks),
      tickLocation_(tickLocation) {
  Constrain();
}

// The platform window goes while the slider's own teardown can still run.
CSliderPopup::~CSliderPopup() { Dispose(); }

bool CSliderPopup::IsVerticalPopup() const {
  return orientation_ == kControlOrient_Vertical || orientation_ == kControlOrient_Left ||
         orientation_ == kControlOrient_Right;
}

// For a thumb of 11 and a length of 101 the window is 11 + 101 + 5 = 117 long. DidCreate leaves 3
// at each end, so the slider gets 111, and the thumb has 100 pixels of travel, which makes 101
// positions.
void CSliderPopup::GetPopupSize(CPointL& size) {
  const std::int32_t thumb = SliderThumbWidth(kSlider_Standard, size_);
  const std::int32_t thickness = SliderThickness(kSlider_Standard, size_);
  const std::int32_t across = thickness + kAcrossRoom;
  const std::int32_t along = thumb + length_ + kAlongRoom;
  size = IsVerticalPopup() ? CPointL{across, along} : CPointL{along, across};
}

void CSliderPopup::DidCreate() {
  CPopup::DidCreate();
  CPointL size;
  GetPopupSize(size);
  const std::int32_t thickness = SliderThickness(kSlider_Standard, size_);
  CRectL frame;
  // The wider gap lies left of the slider for vertical and left, right of it for right, below it
  // for down and above it otherwise.
  switch (orientation_) {
    case kControlOrient_Vertical:
    case kControlOrient_Left:
      frame = {kThumbSideGap, kEdgeGap, kThumbSideGap + thickness, size.y - kEdgeGap};
      break;
    case kControlOrient_Right:
      frame = {kEdgeGap, kEdgeGap, kEdgeGap + thickness, size.y - kEdgeGap};
      break;
    case kControlOrient_Down:
      frame = {kEdgeGap, kEdgeGap, size.x - kEdgeGap, kEdgeGap + thickness};
      break;
    default:
      frame = {kEdgeGap, kThumbSideGap, size.x - kEdgeGap, kThumbSideGap + thickness};
      break;
  }
  try {
    slider_ =
        new COrselSlider(this, frame, ViewOption::kBullseye, Bind::kXSizeable | Bind::kTop, SliderID(),
                         kSlider_Standard, size_, orientation_, ticks_, tickLocation_, value_, minimum_, maximum_);
  } catch (...) {
    // The window stays without a slider (arrows and tracking then do nothing), and the user hears why.
    slider_ = nullptr;
    ReportCurrentException();
  }
}

// The slider is deleted while the window still exists. Clearing the pointer matters because
// SetValueRange, DoKeyboard and GetTrackingView can be called while there is no window.
void CSliderPopup::WillDestroy() {
  delete slider_;
  slider_ = nullptr;
  CPopup::WillDestroy();
}

CView* CSliderPopup::GetTrackingView() { return slider_; }

void CSliderPopup::SetValueRange(double value, double minimum, double maximum) {
  value_ = value;
  minimum_ = minimum;
  maximum_ = maximum;
  Constrain();
  // Without a slider the stored triple is enough, since DidCreate builds the next one from it.
  if (slider_ != nullptr) slider_->SetValueRange(value_, minimum_, maximum_);
}

bool CSliderPopup::DoValue(CValueMessage& message) {
  auto* number = dynamic_cast<CValMsg<CNumber>*>(&message);
  if (number == nullptr || number->GetWhat() != SliderID()) return CPopup::DoValue(message);
  // Stored before the message goes on, so an owner that asks the pop-up for its value while
  // handling it gets the new number.
  value_ = number->value;
  PassNumberOn(*this, GetID(), *number, number->value);
  return true;
}

bool CSliderPopup::DoKeyboard(CKeyboardMessage& message) {
  // Without a slider, or while hidden, inactive or disabled, the arrows are not consumed and go on
  // to CPopup like other keys.
  if (!IsVisible() || !IsViewActive() || !IsEnabled() || slider_ == nullptr ||
      message.GetWhat() != GetFrameworkNames().keyDown) {
    return CPopup::DoKeyboard(message);
  }
  const double step = message.GetModifiers().IsShift() ? majorIncrement_ : minorIncrement_;
  const bool vertical = IsVerticalPopup();
  switch (message.GetKey().keyCode) {
    case kLeftArrow:
      slider_->StepDown(step);
      return true;
    case kRightArrow:
      slider_->StepUp(step);
      return true;
    case kDownArrow:
      vertical ? slider_->StepUp(step) : slider_->StepDown(step);
      return true;
    case kUpArrow:
      vertical ? slider_->StepDown(step) : slider_->StepUp(step);
      return true;
    default:
      return CPopup::DoKeyboard(message);
  }
}

void CSliderPopup::TrackingEnded() {
  CPopup::TrackingEnded();
  CProcess* process = GetProcess();
  // Taken now and not in the timer, so that the owner measures the press up to the event that
  // ended it, without the wait in the event loop.
  const CSystemTime ended = process != nullptr ? process->GetCurrentEventTime() : CSystemTime::Now();
  const std::weak_ptr<bool> alive = alive_;
  // The identifier is known only after the timer has started, yet the callback needs it to stop
  // the timer; the shared pointer lets the callback read it later.
  auto timer = std::make_shared<os::EventLoop::TimerId>();
  *timer = os::EventLoop::Main().StartRepeatingTimer(0.0, [this, alive, timer, ended] {
    // Stopping at the first firing turns the repeating timer into a single call. It comes before
    // the test of alive, because a timer whose pop-up is gone would otherwise keep firing.
    os::EventLoop::Main().StopTimer(*timer);
    if (alive.expired()) return;
    if (auto* owner = dynamic_cast<CSliderPopupOwner*>(GetOwnerPane())) owner->SliderTrackingEnded(ended);
  });
}

}  // namespace Tarvo
