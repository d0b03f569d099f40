/*
 * Moves the current target around a tree of messengers and routes messages up it. BecomeTarget
 * first makes the messenger's own sub-target chain resign, then SwitchTarget climbs to the top
 * and, on the way back down, makes each level drop its old branch and link the new one. SetTarget
 * and SetOnDuty then change the state bits and run the hooks. A refusal on the way makes
 * BecomeTarget return false. Messages need no target state: a handler that declines one hands it
 * to the supervisor.
 */
#include "framework/core/messaging/messenger.h"

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/process.h"

namespace Tarvo {

namespace {

CMessenger* gCurrentTarget = nullptr;

NativeWindowOperations& WindowOperations() {
  static NativeWindowOperations operations;
  return operations;
}

}  // namespace

void SetNativeWindowOperations(const NativeWindowOperations& operations) { WindowOperations() = operations; }

CMessenger::~CMessenger() {
  if (gCurrentTarget == this) gCurrentTarget = nullptr;
  if (supervisor_ != nullptr) supervisor_->ForgetSubTarget(this);
  if (CProcess* process = GetProcess()) process->PurgeEvents(this);
}

CMessenger* CMessenger::GetCurrentTarget() {
  if (gCurrentTarget != nullptr) return gCurrentTarget;
  return GetProcess();
}

bool CanCurrentTargetResign(bool force) { return gCurrentTarget == nullptr || gCurrentTarget->CanResignTarget(force); }

CMessenger* CMessenger::FindMessenger(CObjID id) { return id == id_ ? this : FindSubordinate(id); }
CMessenger* CMessenger::FindSubordinate(CObjID) { return nullptr; }

void CMessenger::SetActive(bool active) {
  if (active) {
    if (IsActive()) return;
    state_.Set(kActive);
    Activated();
    // BecameLive comes after Activated here, and CeasedLive before Deactivated below, so the live
    // period lies inside the active one.
    if (IsEnabled()) BecameLive();
  } else {
    if (!IsActive()) return;
    // Cleared before the target moves, so the handover already sees this messenger as inactive.
    state_.Clear(kActive);
    HandTargetUp(true);
    if (IsEnabled()) CeasedLive();
    Deactivated();
  }
}

void CMessenger::SetEnabled(bool enabled) {
  if (enabled) {
    if (IsEnabled()) return;
    state_.Set(kEnabled);
    if (IsActive()) BecameLive();
  } else {
    if (!IsEnabled()) return;
    state_.Clear(kEnabled);
    // Unlike deactivation, this moves the target only when this messenger holds it itself. If a
    // messenger below is the target, that one keeps it and this one stays on duty.
    ReleaseTarget(true);
    if (IsActive()) CeasedLive();
  }
}

CMessenger* CMessenger::GetLiveTarget() {
  CMessenger* deepest = nullptr;
  // Goes on past a messenger that is not live, since one further down may be. With links to P
  // (live) and then F (not live), the answer is P.
  for (CMessenger* m = subTarget_; m != nullptr; m = m->subTarget_) {
    if (m->IsLive()) deepest = m;
  }
  return deepest != nullptr ? deepest : GetSelfIfLive();
}

CMessenger* CMessenger::GetSelfIfLive() { return IsLive() ? this : nullptr; }

CMessenger* CMessenger::FindLiveAncestor() {
  if (IsLive()) return this;
  return supervisor_ != nullptr ? supervisor_->FindLiveAncestor() : nullptr;
}

CMessenger* CMessenger::FindTargetAncestor() {
  if (IsLive()) return this;
  return supervisor_ != nullptr ? supervisor_->FindTargetAncestor() : nullptr;
}

bool CMessenger::ActivateTarget(bool force) {
  if (!IsActive()) return false;
  // On duty means the target path already runs through here, so there is nothing to restore.
  if (IsOnDuty()) return true;
  CMessenger* live = GetLiveTarget();
  return live != nullptr && live->BecomeTarget(force);
}

bool CMessenger::BecomeTarget(bool force) {
  // A messenger that is not live offers the target to a live one on its sub-target path instead.
  // This cannot recurse forever, because ActivateTarget calls BecomeTarget on a messenger
  // GetLiveTarget found live.
  if (!IsLive()) return ActivateTarget(force);
  if (IsTarget()) return true;
  if (subTarget_ != nullptr && !subTarget_->ResignTarget(force)) return false;
  if (supervisor_ != nullptr && !supervisor_->SwitchTarget(this, force)) return false;
  SetTarget(true);
  return true;
}

// Makes sub the branch that leads to the target. Say W supervises P, P supervises A and B, all are
// live and A is the target. B.BecomeTarget calls P.SwitchTarget(B), which first calls
// W.SwitchTarget(P); W already links to P, so nothing resigns there. P then makes A resign, links
// to B and stays on duty, and B becomes the target.
bool CMessenger::SwitchTarget(CMessenger* sub, bool force) {
  if (!IsActive()) return false;
  if (supervisor_ != nullptr && !supervisor_->SwitchTarget(this, force)) return false;
  if (subTarget_ != nullptr && subTarget_ != sub && !subTarget_->ResignTarget(force)) return false;
  subTarget_ = sub;
  // This messenger may have been the target itself; it gives that up but remains on duty as part
  // of the path.
  SetTarget(false);
  SetOnDuty(true);
  return true;
}

bool CMessenger::ResignTarget(bool force) {
  if (!IsOnDuty()) return true;
  // CanResignTarget is asked even when force is set, but then its answer is ignored.
  if (!CanResignTarget(force) && !force) return false;
  if (subTarget_ != nullptr && !subTarget_->ResignTarget(force)) return false;
  // Runs after the sub-target has resigned, so duty ends from the bottom up. The subTarget_ link
  // is left in place, which lets a later ActivateTarget find its way back down.
  SetOnDuty(false);
  return true;
}

void CMessenger::SetTarget(bool target) {
  if (target) {
    // The target is the end of the path, so it keeps no sub-target.
    subTarget_ = nullptr;
    SetOnDuty(true);
    // Set before BecameTarget runs, so its hooks already find this messenger through
    // GetCurrentTarget.
    gCurrentTarget = this;
    if (!IsTarget()) {
      state_.Set(kTarget);
      BecameTarget();
    }
  } else {
    if (gCurrentTarget == this) gCurrentTarget = nullptr;
    if (IsTarget()) {
      state_.Clear(kTarget);
      LostTarget();
    }
  }
}

void CMessenger::SetOnDuty(bool onDuty) {
  if (onDuty) {
    if (!IsOnDuty()) {
      state_.Set(kOnDuty);
      EnteredDuty();
    }
  } else {
    // A messenger off duty cannot be the target, so the target goes first and LostTarget runs
    // before LeftDuty.
    SetTarget(false);
    if (IsOnDuty()) {
      state_.Clear(kOnDuty);
      LeftDuty();
    }
  }
}

void CMessenger::BecameTarget() {
  const NativeWindowOperations& ops = WindowOperations();
  if (NativeWindow window = FindNativeWindow()) {
    // The window is made key only if it is not key yet and agrees to be; a missing operation skips
    // the step.
    if (ops.isKey && ops.canBecomeKey && ops.makeKey && !ops.isKey(window) && ops.canBecomeKey(window)) {
      ops.makeKey(window);
    }
  }
  TargetAcquired();
  TargetChanged();
}

void CMessenger::TargetAcquired() {
  const NativeWindowOperations& ops = WindowOperations();
  if (NativeWindow window = GetFocusWindow()) {
    if (ops.makeContentFirstResponder) ops.makeContentFirstResponder(window);
  }
}

void CMessenger::LostTarget() { TargetLost(); }

// Climbs to the top of the chain, so each supervisor hears of a change anywhere below it, after
// the messenger under it.
void CMessenger::TargetChanged() {
  OnTargetChanged();
  TargetChainChanged();
  if (supervisor_ != nullptr) supervisor_->TargetChanged();
}

// Gives the target to something above, by default the nearest live supervisor. That one's
// BecomeTarget makes its sub-target chain resign, which takes this messenger off duty.
bool CMessenger::HandTargetUp(bool force) {
  if (!IsOnDuty()) return true;
  if (supervisor_ != nullptr) {
    // The two searches give the same answer in this class, but both are virtual, so a subclass can
    // prefer another target and still fall back on a live ancestor.
    CMessenger* ancestor = supervisor_->FindTargetAncestor();
    if (ancestor != nullptr && ancestor != this) return ancestor->BecomeTarget(force);
    ancestor = supervisor_->FindLiveAncestor();
    if (ancestor != nullptr) return ancestor->BecomeTarget(force);
  }
  // Without a process there is nothing above to take the target: this messenger just lets it go.
  CProcess* process = GetProcess();
  return process != nullptr ? process->BecomeTarget(force) : ResignTarget(force);
}

bool CMessenger::ReleaseTarget(bool force) { return IsTarget() ? HandTargetUp(force) : true; }

bool CMessenger::CanResignTarget(bool) { return true; }

bool CMessenger::Focus(bool force) {
  const bool result = BecomeTarget(force);
  // Also runs when this messenger was the target already, because BecomeTarget returns true then.
  if (result) DidFocus();
  return result;
}

NativeWindow CMessenger::GetNativeWindow() { return supervisor_ ? supervisor_->GetNativeWindow() : nullptr; }
NativeWindow CMessenger::FindNativeWindow() { return GetNativeWindow(); }
NativeWindow CMessenger::GetFocusWindow() { return supervisor_ ? supervisor_->GetFocusWindow() : nullptr; }
NativeWindow CMessenger::GetSupervisorNativeWindow() { return supervisor_ ? supervisor_->GetNativeWindow() : nullptr; }
NativeWindow CMessenger::GetSupervisorFocusWindow() { return supervisor_ ? supervisor_->GetFocusWindow() : nullptr; }
CExecutable* CMessenger::GetExecutable() { return supervisor_ ? supervisor_->GetExecutable() : nullptr; }

void CMessenger::NotifyUp(std::int32_t value, bool flag) {
  OnNotify(value, flag);
  if (supervisor_ != nullptr) supervisor_->NotifyUp(value, flag);
}

// Picks the handler by the message's class, not by its identifier. Kinds without a branch here,
// such as CScrollMessage, end in HandleOther.
bool CMessenger::HandleMessage(CMessage& message) {
  if (auto* menu = dynamic_cast<CMenuMessage*>(&message)) return HandleMenu(*menu);
  if (auto* key = dynamic_cast<CKeyboardMessage*>(&message)) return HandleKeyboard(*key);
  if (auto* command = dynamic_cast<CCommandMessage*>(&message)) return HandleCommand(*command);
  if (auto* value = dynamic_cast<CValueMessage*>(&message)) return HandleValue(*value);
  if (auto* apple = dynamic_cast<CAppleEventMessage*>(&message)) return HandleAppleEvent(*apple);
  return HandleOther(message);
}

// Skips this messenger's own handlers and starts at the supervisor, where the kind is worked out
// again.
bool CMessenger::PassMessage(CMessage& m) { return supervisor_ != nullptr && supervisor_->HandleMessage(m); }

// DoCommand returning true ends the climb; at the top, an unhandled command returns false. The
// other kinds follow the same pattern.
bool CMessenger::HandleCommand(CCommandMessage& m) {
  return DoCommand(m) || (supervisor_ != nullptr && supervisor_->HandleCommand(m));
}
bool CMessenger::PassCommand(CCommandMessage& m) { return supervisor_ != nullptr && supervisor_->HandleCommand(m); }

bool CMessenger::HandleValue(CValueMessage& m) {
  return DoValue(m) || (supervisor_ != nullptr && supervisor_->HandleValue(m));
}
bool CMessenger::PassValue(CValueMessage& m) { return supervisor_ != nullptr && supervisor_->HandleValue(m); }

bool CMessenger::HandleKeyboard(CKeyboardMessage& m) {
  return DoKeyboard(m) || (supervisor_ != nullptr && supervisor_->HandleKeyboard(m));
}
bool CMessenger::PassKeyboard(CKeyboardMessage& m) { return supervisor_ != nullptr && supervisor_->HandleKeyboard(m); }

bool CMessenger::HandleMenu(CMenuMessage& m) {
  return DoMenu(m) || (supervisor_ != nullptr && supervisor_->HandleMenu(m));
}
bool CMessenger::PassMenu(CMenuMessage& m) { return supervisor_ != nullptr && supervisor_->HandleMenu(m); }

bool CMessenger::HandleOther(CMessage& m) {
  return DoOther(m) || (supervisor_ != nullptr && supervisor_->HandleOther(m));
}
bool CMessenger::PassOther(CMessage& m) { return supervisor_ != nullptr && supervisor_->HandleOther(m); }

bool CMessenger::HandleAppleEvent(CAppleEventMessage& m) {
  return DoAppleEvent(m) || (supervisor_ != nullptr && supervisor_->HandleAppleEvent(m));
}

}  // namespace Tarvo
