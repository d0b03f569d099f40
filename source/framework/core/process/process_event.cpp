/*
 * Carries a message from the caller to a later idle step. PostMessage clones the message, the
 * event owns the clone and the process queue owns the event. Deliver picks the destination when
 * the event runs, and does nothing if there is none.
 */
#include "framework/core/process/process_event.h"

#include "framework/core/messaging/message.h"
#include "framework/core/messaging/messenger.h"
#include "framework/core/process/process.h"

namespace Tarvo {

CMessageEvent::CMessageEvent(CMessage* message, CMessenger* to, DeliveryMode mode, std::int8_t priority)
    : CProcessEvent(priority), message_(message), to_(to), mode_(mode) {}

CMessageEvent::~CMessageEvent() { delete message_; }

bool CMessageEvent::IsValid() const {
  // Only kToMessenger needs a stored destination; the other modes find theirs on delivery.
  return message_ != nullptr && (mode_ != DeliveryMode::kToMessenger || to_ != nullptr);
}

// Once to_ is cleared, a kToMessenger event is no longer valid and PurgeEvents drops it.
void CMessageEvent::ForgetMessenger(const CMessenger* messenger) {
  CProcessEvent::ForgetMessenger(messenger);
  if (message_ != nullptr) message_->ForgetMessenger(messenger);
  if (to_ == messenger) to_ = nullptr;
}

void CMessageEvent::Deliver() {
  if (message_ == nullptr) return;
  CMessenger* destination = nullptr;
  switch (mode_) {
    case DeliveryMode::kToCurrentTarget:
      // This is the target at delivery, which may differ from the one at posting.
      destination = CMessenger::GetCurrentTarget();
      break;
    case DeliveryMode::kToProcess:
      destination = GetProcess();
      break;
    case DeliveryMode::kToMessenger:
      destination = to_;
      break;
  }
  if (destination != nullptr) destination->HandleMessage(*message_);
}

CMessageEvent* PostMessage(const CMessage& message, CMessenger* to, DeliveryMode mode, std::int8_t priority) {
  if (to == nullptr && mode == DeliveryMode::kToMessenger) return nullptr;
  CMessage* copy = message.Clone();
  copy->SetQueued(true);
  auto* event = new CMessageEvent(copy, to, mode, priority);
  GetProcess()->PostEvent(event);
  return event;
}

}  // namespace Tarvo
