// Trackpad gestures as small records: a swipe, a rotation or a magnification, each with the mouse event of the
// moment. A window's content view builds one when the system reports the gesture and hands it to the window's
// gesture hooks, which the framework's windows leave empty.
#pragma once

#include <cstdint>

#include "framework/views/mouse_event.h"

namespace Tarvo {

class CGesture {
 public:
  explicit CGesture(const CMouseEvent& event) : event_(event) {}
  virtual ~CGesture() = default;
  virtual bool IsEmpty() const { return true; }
  const CMouseEvent& GetEvent() const { return event_; }

 private:
  CMouseEvent event_;
};

// The direction code follows the signs of dx and dy; a swipe without movement reads as one upwards (3).
class CSwipeGesture final : public CGesture {
 public:
  CSwipeGesture(const CMouseEvent& event, float dx, float dy);
  float GetDeltaX() const { return dx_; }
  float GetDeltaY() const { return dy_; }
  std::int32_t GetDirection() const { return direction_; }

 private:
  float dx_;
  float dy_;
  std::int32_t direction_;
};

class CRotateGesture final : public CGesture {
 public:
  CRotateGesture(const CMouseEvent& event, float rotation) : CGesture(event), rotation_(rotation) {}
  bool IsEmpty() const override { return rotation_ == 0; }
  float GetRotation() const { return rotation_; }

 private:
  float rotation_;
};

class CMagnifyGesture final : public CGesture {
 public:
  CMagnifyGesture(const CMouseEvent& event, float magnification) : CGesture(event), magnification_(magnification) {}
  bool IsEmpty() const override { return magnification_ == 0; }
  float GetMagnification() const { return magnification_; }

 private:
  float magnification_;
};

// Where the gesture happened, in global coordinates: the window under it receives it.
CPointD GetPosition(const CGesture& gesture);

}  // namespace Tarvo
