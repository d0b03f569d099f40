// What a window asks of its push buttons for Return and Escape. The push-button control implements it and adds and
// removes itself with the window's AddPushButton and RemovePushButton.
#pragma once

namespace Tarvo {

class CWindowButton {
 public:
  virtual ~CWindowButton() = default;

  // Visible, enabled and active.
  virtual bool IsLiveButton() const = 0;
  // Whether its messenger is the keyboard target.
  virtual bool IsButtonTarget() const = 0;
  virtual bool IsDefault() const = 0;
  virtual bool IsCancel() const = 0;
  virtual void SetDefault(bool on) = 0;
  virtual void SetCancel(bool on) = 0;
  // Draws it as the button that Return presses.
  virtual void SetReturnHighlight(bool on) = 0;
  // Presses it as a click would; false when it would not take the press.
  virtual bool Push() = 0;
};

}  // namespace Tarvo
