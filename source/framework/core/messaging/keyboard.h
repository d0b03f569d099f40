// What describes keyboard input: the modifier set and the key record with its key classes.
#pragma once

#include <cstdint>

#include "framework/core/messaging/flags.h"
#include "os/native_event.h"

namespace Tarvo {

namespace os {
struct NativeEvent;
}

// One word of modifier bits.
class CKeyboardMod {
 public:
  static constexpr unsigned kCommand = 0x01;
  static constexpr unsigned kOption = 0x02;
  static constexpr unsigned kControl = 0x04;
  static constexpr unsigned kShift = 0x08;
  static constexpr unsigned kCapsLock = 0x10;
  static constexpr unsigned kSpace = 0x20;
  static constexpr unsigned kSpare = 0x40;
  static constexpr unsigned kNumericPad = 0x80;
  static constexpr unsigned kMainModifiers = kCommand | kOption | kControl | kShift;

  constexpr CKeyboardMod() = default;
  constexpr explicit CKeyboardMod(unsigned bits) : flags_(bits) {}

  // From a native event's modifier flags; the space bit comes from the keyboard map.
  static CKeyboardMod FromNativeFlags(std::uint32_t nativeFlags);
  // From the classic modifier word (0x100 command, 0x200 shift, 0x400 caps lock, 0x800 option, 0x1000 control).
  static CKeyboardMod FromClassicModifiers(std::uint32_t classic);

  constexpr unsigned Get() const { return flags_.Get(); }
  constexpr bool IsCommand() const { return flags_.Has(kCommand); }
  constexpr bool IsOption() const { return flags_.Has(kOption); }
  constexpr bool IsControl() const { return flags_.Has(kControl); }
  constexpr bool IsShift() const { return flags_.Has(kShift); }
  constexpr bool IsCapsLock() const { return flags_.Has(kCapsLock); }
  constexpr bool IsSpace() const { return flags_.Has(kSpace); }
  constexpr bool IsSpare() const { return flags_.Has(kSpare); }
  constexpr bool IsNumericPad() const { return flags_.Has(kNumericPad); }

  void SetCommand(bool on) { flags_.Set(kCommand, on); }
  void SetOption(bool on) { flags_.Set(kOption, on); }
  void SetControl(bool on) { flags_.Set(kControl, on); }
  void SetShift(bool on) { flags_.Set(kShift, on); }
  void SetCapsLock(bool on) { flags_.Set(kCapsLock, on); }
  void SetSpace(bool on) { flags_.Set(kSpace, on); }
  void SetSpare(bool on) { flags_.Set(kSpare, on); }

  // The four main modifiers are equal.
  static bool SameModifiers(const CKeyboardMod& a, const CKeyboardMod& b) {
    return (a.Get() & kMainModifiers) == (b.Get() & kMainModifiers);
  }
  // Of the four main modifiers, exactly control is set.
  bool IsControlOnly() const { return (Get() & kMainModifiers) == kControl; }

  constexpr bool operator==(const CKeyboardMod&) const = default;

 private:
  CFlags<unsigned> flags_;
};

// The virtual key code and the first character that the key types without modifiers (0 for a dead key).
struct CKeyInfo {
  std::uint32_t keyCode = 0;
  std::uint32_t character = 0;

  static CKeyInfo FromEvent(const os::NativeEvent& event);

  bool IsFunctionKey() const;
  bool IsArrowKey() const { return IsHorizontalArrow() || IsVerticalArrow(); }
  bool IsHorizontalArrow() const { return keyCode == os::key_code::kLeftArrow || keyCode == os::key_code::kRightArrow; }
  bool IsVerticalArrow() const { return keyCode == os::key_code::kDownArrow || keyCode == os::key_code::kUpArrow; }
  bool IsControlChar() const { return character < 32 || character == 127; }
  bool IsDigit() const { return character >= '0' && character <= '9'; }
  bool IsDecimalPoint() const;
  bool IsOperator() const { return character == '*' || character == '+' || character == '-' || character == '/'; }
  bool IsParenthesis() const { return character == '(' || character == ')'; }
  bool IsEnter() const;
  bool IsCancel(const CKeyboardMod& modifiers) const;
};

// Virtual key codes that the key classes name.
namespace key_code {
constexpr std::uint32_t kC = 8;
constexpr std::uint32_t kBracketLeft = 33;
constexpr std::uint32_t kM = 46;
using os::key_code::kSpace;
constexpr std::uint32_t kEscape = 53;
constexpr std::uint32_t kKeypadClear = 71;
}  // namespace key_code

}  // namespace Tarvo
