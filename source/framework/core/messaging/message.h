// Messages: what happened (an interned identifier), when, with which modifier keys, from whom, and for some kinds
// a payload. Messengers route them by kind. A posted copy carries the queued flag; copying a message clears it.
#pragma once

#include <cstdint>

#include "framework/core/messaging/flags.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"

namespace Tarvo {

class CMessenger;

class CMessage {
 public:
  static constexpr unsigned kQueued = 0x1;

  CMessage(const CMessage& other);
  CMessage& operator=(const CMessage&) = delete;
  virtual ~CMessage() = default;

  // A new heap copy of the same kind, owned by the caller.
  virtual CMessage* Clone() const = 0;

  void ForgetMessenger(const CMessenger* messenger) {
    if (source_ == messenger) source_ = nullptr;
  }
  void SetQueued(bool queued) { flags_.Set(kQueued, queued); }
  bool IsQueued() const { return flags_.Has(kQueued); }

  CMessenger* GetSource() const { return source_; }
  void SetSource(CMessenger* source) { source_ = source; }
  const CKeyboardMod& GetModifiers() const { return modifiers_; }
  CSystemTime GetTime() const { return time_; }
  std::uint32_t GetWhat() const { return what_; }
  void SetWhat(std::uint32_t what) { what_ = what; }
  CFlags<unsigned> GetFlags() const { return flags_; }

 protected:
  explicit CMessage(std::uint32_t what = 0);
  CMessage(CMessenger* source, std::uint32_t what);
  CMessage(CMessenger* source, CKeyboardMod modifiers, CSystemTime time, std::uint32_t what);

 private:
  CMessenger* source_ = nullptr;
  CKeyboardMod modifiers_;
  CSystemTime time_;
  std::uint32_t what_ = 0;
  CFlags<unsigned> flags_;
};

// A command; what is the command identifier.
class CCommandMessage : public CMessage {
 public:
  explicit CCommandMessage(std::uint32_t what) : CMessage(what) {}
  CCommandMessage(CMessenger* source, std::uint32_t what) : CMessage(source, what) {}
  CCommandMessage(CMessenger* source, CKeyboardMod modifiers, CSystemTime time, std::uint32_t what)
      : CMessage(source, modifiers, time, what) {}
  // Takes any message's base fields.
  explicit CCommandMessage(const CMessage& other) : CMessage(other) {}
  CCommandMessage(const CCommandMessage& other) = default;
  CMessage* Clone() const override { return new CCommandMessage(*this); }
};

}  // namespace Tarvo
