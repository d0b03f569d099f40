// A key going down or up, or the character it typed.
#pragma once

#include "framework/core/messaging/message.h"

namespace Tarvo {

namespace os {
struct NativeEvent;
}

class CKeyboardMessage : public CMessage {
 public:
  static constexpr unsigned kAutoRepeat = 0x1;

  // From a native key event: key down (with its repeat state) or key up; other event types leave what at 0.
  explicit CKeyboardMessage(const os::NativeEvent& event);
  // A message made by code, as a tracker or a test makes one.
  CKeyboardMessage(std::uint32_t what, CKeyInfo key, CKeyboardMod modifiers, bool autoRepeat = false);
  CKeyboardMessage(const CKeyboardMessage& other) = default;
  CMessage* Clone() const override { return new CKeyboardMessage(*this); }

  const CKeyInfo& GetKey() const { return key_; }
  std::uint32_t GetCount() const { return count_; }
  bool IsAutoRepeat() const { return (keyFlags_ & kAutoRepeat) != 0; }

  bool IsChar(std::uint32_t character) const;
  bool IsKey(int keyIdentifier) const;
  bool IsKeyWithMods(int keyIdentifier, const CKeyboardMod& modifiers, bool acceptRepeat) const;
  bool IsShortcut(std::uint32_t character, const CKeyboardMod& modifiers, bool acceptRepeat) const;
  bool MatchesShortcut(std::uint32_t character, const CKeyboardMod& modifiers, bool acceptRepeat) const;
  bool IsPlainChar(std::uint32_t character) const;
  bool IsEnter() const;
  bool IsCancel() const;

 private:
  CKeyInfo key_;
  std::uint32_t count_ = 1;
  std::uint32_t keyFlags_ = 0;
};

}  // namespace Tarvo
