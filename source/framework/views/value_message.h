// The typed value message of every control: the value message's integer is the change phase, and three values
// follow: the new one, the one before the change, and the one at the start of the gesture (equal to the one before
// for a single change). Senders build it on the stack; it is cloned only when something queues it.
#pragma once

#include <cstdint>

#include "framework/core/messaging/message_kinds.h"
#include "framework/core/messaging/messenger.h"
#include "framework/core/registry/identifiers.h"

namespace Tarvo {

using CNumber = double;

// The change phases a control reports.
enum EValuePhase : std::int32_t {
  kPhaseCommitted = 2,
  kPhaseStep = 3,
  kPhaseTyping = 4,
  kPhaseFinished = 5,
  kPhaseTrackBegin = 6,
  kPhaseTrackChange = 7,
  kPhaseTrackEnd = 8,
  kPhaseTrackerValue = 9,
};

template <class T>
class CValMsg : public CValueMessage {
 public:
  CValMsg(CMessenger* source, CKeyboardMod modifiers, CSystemTime time, std::uint32_t what, std::int32_t phase)
      : CValueMessage(source, modifiers, time, what, phase) {}
  CValMsg(const CValMsg& other) = default;
  CMessage* Clone() const override { return new CValMsg(*this); }

  std::int32_t GetPhase() const { return GetValue(); }

  T value{};
  T oldValue{};
  T oldValue2{};
};

// A number message from the sender under the identifier given, with the phase and the three values. Answers what
// passing it answered.
inline bool SendNumber(CMessenger& sender, CKeyboardMod modifiers, CSystemTime time, std::uint32_t id,
                       std::int32_t phase, CNumber value, CNumber oldValue, CNumber oldValue2) {
  CValMsg<CNumber> message(&sender, modifiers, time, id, phase);
  message.value = value;
  message.oldValue = oldValue;
  message.oldValue2 = oldValue2;
  return sender.PassValue(message);
}

// A child's number message passed on as the sender's own: under the sender's identifier, with the child's phase,
// modifiers, time and old values, and the value given. Answers what passing it answered.
inline bool PassNumberOn(CMessenger& sender, std::uint32_t id, const CValMsg<CNumber>& from, CNumber value) {
  return SendNumber(sender, from.GetModifiers(), from.GetTime(), id, from.GetPhase(), value, from.oldValue,
                    from.oldValue2);
}

}  // namespace Tarvo
