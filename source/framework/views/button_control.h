// The value model every button carries beside its pane base, native or drawn: a kind fixed at construction and a
// tri-state value that each concrete button keeps where its control needs it. Nothing here sends a message; a
// button's click handling and Press do, and SetValue only changes the value and the appearance.
#pragma once

#include <cstdint>

#include "framework/core/registry/identifiers.h"

namespace Tarvo {

enum EButtonKind : std::int32_t {
  kPushButton = 0,
  kCheckButton = 1,
  kRadioButton = 2,
  kCTAGroupButton = 3,
};

enum EButtonValue : std::int32_t {
  kOff = 0,
  kOn = 1,
  kNeutral = 2,
};

class CMessenger;

class CButtonControl {
 public:
  explicit CButtonControl(std::int32_t kind) : kind_(kind) {}
  CButtonControl(const CButtonControl&) = delete;
  CButtonControl& operator=(const CButtonControl&) = delete;
  virtual ~CButtonControl() = default;

  // The identifier of the button's messenger.
  virtual CObjID GetControlID() const;
  virtual void SetControlID(CObjID id);
  // Acts as if the button had been clicked; false when the button cannot act now.
  virtual bool Press() = 0;
  virtual bool IsPerformingAction() const { return false; }
  virtual bool IsTriState() const { return false; }
  virtual std::int32_t GetValue() const = 0;
  // Equal values change nothing, not even the appearance.
  virtual void SetValue(std::int32_t value) = 0;

  std::int32_t GetKind() const { return kind_; }
  bool IsRadio() const { return kind_ == kRadioButton; }
  std::int32_t CurrentValue() const { return GetValue(); }
  // A neutral button is not on.
  bool IsOn() const { return GetValue() == kOn; }
  void SetOn(bool on) { SetValue(on ? kOn : kOff); }
  void TurnOn() { SetValue(kOn); }
  void TurnOff() { SetValue(kOff); }
  // A neutral button becomes on, never off.
  void Toggle() { SetValue(GetValue() == kOn ? kOff : kOn); }

 protected:
  // The messenger whose identifier the button carries; the pane base of the concrete class.
  virtual CMessenger* GetControlMessenger() const = 0;

 private:
  std::int32_t kind_;
};

// The names under which a button's kind and value are reported: "pushButton" ... "ctaGroupButton", "off", "on",
// "neutral"; null for a number outside them.
const char* ButtonKindName(std::int32_t kind);
const char* ButtonValueName(std::int32_t value);

}  // namespace Tarvo
