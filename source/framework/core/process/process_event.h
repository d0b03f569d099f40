// Deferred work for the main thread: process events queued by priority and run one per idle step, and the posted
// message, which delivers a copy of a message to a messenger later.
#pragma once

#include <cstdint>

#include "framework/core/messaging/system_time.h"

namespace Tarvo {

class CMessage;
class CMessenger;

class CProcessEvent {
 public:
  explicit CProcessEvent(std::int8_t priority = 0) : time_(CSystemTime::Now()), priority_(priority) {}
  CProcessEvent(const CProcessEvent&) = delete;
  CProcessEvent& operator=(const CProcessEvent&) = delete;
  virtual ~CProcessEvent() = default;

  // An event that answers false is dropped by CProcess::PurgeEvents.
  virtual bool IsAlive() const { return true; }
  virtual void ForgetMessenger(const CMessenger*) {}
  virtual void Execute() = 0;

  CSystemTime GetTime() const { return time_; }
  std::int8_t GetPriority() const { return priority_; }

 private:
  CSystemTime time_;
  std::int8_t priority_;
};

enum class DeliveryMode : std::uint8_t {
  kToMessenger = 0,
  kToProcess = 1,
  kToCurrentTarget = 2,
};

class CMessageEvent : public CProcessEvent {
 public:
  // Takes ownership of the message.
  CMessageEvent(CMessage* message, CMessenger* to, DeliveryMode mode, std::int8_t priority);
  ~CMessageEvent() override;

  bool IsAlive() const override { return IsValid(); }
  bool IsValid() const;
  void ForgetMessenger(const CMessenger* messenger) override;
  void Execute() override { Deliver(); }
  void Deliver();

  const CMessage* GetMessage() const { return message_; }

 private:
  CMessage* message_;
  CMessenger* to_;
  DeliveryMode mode_;
};

// Queues a copy of the message (marked queued) on the process; null, and nothing copied, for mode 0 without a
// destination. The process must exist. Any thread.
CMessageEvent* PostMessage(const CMessage& message, CMessenger* to, DeliveryMode mode = DeliveryMode::kToMessenger,
                           std::int8_t priority = 0);

}  // namespace Tarvo
