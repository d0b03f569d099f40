/*
 * Passes a button's identifier through to the messenger that its concrete class supplies, and
 * turns kind and value numbers into fixed report names.
 */
#include "framework/views/button_control.h"

#include "framework/core/messaging/messenger.h"

namespace Tarvo {

CObjID CButtonControl::GetControlID() const { return GetControlMessenger()->GetID(); }

void CButtonControl::SetControlID(CObjID id) { GetControlMessenger()->SetID(id); }

const char* ButtonKindName(std::int32_t kind) {
  switch (kind) {
    case kPushButton:
      return "pushButton";
    case kCheckButton:
      return "checkButton";
    case kRadioButton:
      return "radioButton";
    case kCTAGroupButton:
      return "ctaGroupButton";
    default:
      // Null marks a number without a name, so a caller has to test the result before using it as
      // a string.
      return nullptr;
  }
}

const char* ButtonValueName(std::int32_t value) {
  switch (value) {
    case kOff:
      return "off";
    case kOn:
      return "on";
    case kNeutral:
      return "neutral";
    default:
      return nullptr;
  }
}

}  // namespace Tarvo
