// The base of everything that receives messages. Each messenger passes what it does not handle to its supervisor,
// and the sub-target links mark the path from the top of a chain down to the current keyboard target. Receivers
// derive from it as a virtual base, so an object that is both a view and an executable has one messenger.
#pragma once

#include <cstdint>

#include "framework/core/messaging/flags.h"
#include "framework/core/registry/identifiers.h"

namespace Tarvo {

class CMessage;
class CCommandMessage;
class CKeyboardMessage;
class CMenuMessage;
class CValueMessage;
class CAppleEventMessage;
class CExecutable;

using NativeWindow = void*;

class CMessenger {
 public:
  static constexpr unsigned kActive = 0x1;
  static constexpr unsigned kEnabled = 0x2;
  static constexpr unsigned kOnDuty = 0x4;
  static constexpr unsigned kTarget = 0x8;

  CMessenger() = default;
  CMessenger(const CMessenger&) = delete;
  CMessenger& operator=(const CMessenger&) = delete;
  // Leaves no current target, supervisor link or queued event pointing at this messenger.
  virtual ~CMessenger();

  // The current target, else the process's messenger, else null.
  static CMessenger* GetCurrentTarget();

  CMessenger* GetSupervisor() const { return supervisor_; }
  void SetSupervisor(CMessenger* supervisor) { supervisor_ = supervisor; }
  CMessenger* GetSubTarget() const { return subTarget_; }
  void ForgetSubTarget(const CMessenger* messenger) {
    if (subTarget_ == messenger) subTarget_ = nullptr;
  }
  CFlags<unsigned> GetState() const { return state_; }

  virtual CObjID GetID() const { return id_; }
  virtual void SetID(CObjID id) { id_ = id; }
  virtual CMessenger* FindMessenger(CObjID id);
  virtual CMessenger* FindSubordinate(CObjID id);

  virtual bool IsActive() const { return state_.Has(kActive); }
  virtual bool IsLive() const { return state_.Has(kActive | kEnabled); }
  virtual bool IsOnDuty() const { return state_.Has(kOnDuty); }
  virtual bool IsTarget() const { return state_.Has(kTarget); }
  bool IsEnabled() const { return state_.Has(kEnabled); }
  virtual void SetActive(bool active);
  virtual void SetEnabled(bool enabled);

  virtual CMessenger* GetLiveTarget();
  virtual CMessenger* GetSelfIfLive();
  virtual CMessenger* FindLiveAncestor();
  virtual CMessenger* FindTargetAncestor();
  virtual bool ActivateTarget(bool force);
  virtual bool BecomeTarget(bool force);
  virtual bool HandTargetUp(bool force);
  virtual bool ReleaseTarget(bool force);
  virtual bool CanResignTarget(bool force);
  virtual void BecameTarget();
  virtual void LostTarget();
  virtual void DidFocus() {}
  virtual bool Focus(bool force);

  virtual NativeWindow GetNativeWindow();
  virtual NativeWindow FindNativeWindow();
  virtual NativeWindow GetFocusWindow();
  virtual NativeWindow GetSupervisorNativeWindow();
  virtual NativeWindow GetSupervisorFocusWindow();
  virtual CExecutable* GetExecutable();
  virtual void NotifyUp(std::int32_t value, bool flag);

  virtual bool PassMessage(CMessage& message);
  virtual bool HandleMessage(CMessage& message);
  virtual bool PassCommand(CCommandMessage& message);
  virtual bool HandleCommand(CCommandMessage& message);
  virtual bool DoCommand(CCommandMessage&) { return false; }
  virtual bool PassValue(CValueMessage& message);
  virtual bool HandleValue(CValueMessage& message);
  virtual bool DoValue(CValueMessage&) { return false; }
  virtual bool PassKeyboard(CKeyboardMessage& message);
  virtual bool HandleKeyboard(CKeyboardMessage& message);
  virtual bool DoKeyboard(CKeyboardMessage&) { return false; }
  virtual bool PassMenu(CMenuMessage& message);
  virtual bool HandleMenu(CMenuMessage& message);
  virtual bool DoMenu(CMenuMessage&) { return false; }
  virtual bool PassOther(CMessage& message);
  virtual bool HandleOther(CMessage& message);
  virtual bool DoOther(CMessage&) { return false; }
  virtual bool HandleAppleEvent(CAppleEventMessage& message);
  virtual bool DoAppleEvent(CAppleEventMessage&) { return false; }

  virtual void SetOnDuty(bool onDuty);
  virtual void SetTarget(bool target);
  virtual bool ResignTarget(bool force);
  virtual bool SwitchTarget(CMessenger* sub, bool force);
  virtual void TargetChanged();

  // Hooks, empty here.
  virtual void Activated() {}
  virtual void Deactivated() {}
  virtual void BecameLive() {}
  virtual void CeasedLive() {}
  virtual void EnteredDuty() {}
  virtual void LeftDuty() {}
  virtual void TargetAcquired();
  virtual void TargetLost() {}
  virtual void TargetChainChanged() {}
  virtual void OnTargetChanged() {}
  virtual void OnNotify(std::int32_t, bool) {}

 private:
  CMessenger* supervisor_ = nullptr;
  CMessenger* subTarget_ = nullptr;
  CObjID id_;
  CFlags<unsigned> state_;
};

// Whether the current target lets the target go; true when there is none.
bool CanCurrentTargetResign(bool force);

// How the target protocol reaches native windows; the window layer installs these. Without them there are none.
struct NativeWindowOperations {
  bool (*isKey)(NativeWindow window) = nullptr;
  bool (*canBecomeKey)(NativeWindow window) = nullptr;
  void (*makeKey)(NativeWindow window) = nullptr;
  void (*makeContentFirstResponder)(NativeWindow window) = nullptr;
};
void SetNativeWindowOperations(const NativeWindowOperations& operations);

}  // namespace Tarvo
