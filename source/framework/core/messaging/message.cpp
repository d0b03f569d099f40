/*
 * Fills the fields that the message kinds share, stamping the current time unless the caller
 * passes one. A copy keeps the original's time and source, so a cloned message still tells when
 * things happened.
 */
#include "framework/core/messaging/message.h"

namespace Tarvo {

CMessage::CMessage(std::uint32_t what) : time_(CSystemTime::Now()), what_(what) {}

CMessage::CMessage(CMessenger* source, std::uint32_t what) : source_(source), time_(CSystemTime::Now()), what_(what) {}

CMessage::CMessage(CMessenger* source, CKeyboardMod modifiers, CSystemTime time, std::uint32_t what)
    : source_(source), modifiers_(modifiers), time_(time), what_(what) {}

CMessage::CMessage(const CMessage& other)
    : source_(other.source_),
      modifiers_(other.modifiers_),
      time_(other.time_),
      what_(other.what_),
      flags_(other.flags_) {
  flags_.Clear(kQueued);
}

}  // namespace Tarvo
