/*
 * Opens, runs and closes a tree of nodes. Execute is the whole cycle: Open runs DoOpen and then
 * opens the auto-open children, Run turns the process's loop until CheckContinue says stop, and
 * Close works from the children up to DoClose. A stop request is only a flag, set on the node and
 * its ancestors; CheckContinue acts on it between turns of the loop.
 */
#include "framework/core/process/executable.h"

#include "framework/core/process/process.h"

namespace Tarvo {

namespace {

constexpr std::uint64_t kChildListQuantum = 32;

CExecutable* gCurrentExecutable = nullptr;

}  // namespace

CExecutable* GetCurrentExecutable() { return gCurrentExecutable; }

CExecutable::CExecutable(CExecutable* parent, CObjID id, bool active, bool enabled, bool autoOpen, bool owned)
    : CExecutable(parent, autoOpen, owned) {
  SetID(id);
  // The constructor sets the state bits directly: no hook runs while the node is being built.
  if (active) CMessenger::SetActive(true);
  if (enabled) CMessenger::SetEnabled(true);
}

CExecutable::CExecutable(CExecutable* parent, bool autoOpen, bool owned)
    : parent_(parent), children_(kChildListQuantum), spare_(kChildListQuantum) {
  flags_.Set(kAutoOpen, autoOpen);
  flags_.Set(kOwnedByParent, owned);
  SetSupervisor(parent);
  if (parent != nullptr) parent->children_.Append(this);
}

CExecutable::~CExecutable() {
  // Derived parts are already gone, so DoClose resolves to the empty one here. A class whose
  // DoClose must run has to be closed before this point.
  CExecutable::Close();
  for (CExecutable* child : children_) {
    if (child->parent_ == this) {
      // Keeps the child's own destructor from later reaching into this node's list.
      child->parent_ = nullptr;
      child->SetSupervisor(nullptr);
    }
  }
  if (parent_ != nullptr) parent_->children_.Remove(this);
  if (gCurrentExecutable == this) gCurrentExecutable = nullptr;
}

CMessenger* CExecutable::FindChildByID(CObjID id) {
  for (CExecutable* child : children_) {
    // FindMessenger tests the child and then its children, so the search goes depth first and the
    // first match wins.
    if (CMessenger* found = child->FindMessenger(id)) return found;
  }
  return nullptr;
}

void CExecutable::RequestStop(bool stop) {
  SetStopRequest(stop);
  if (parent_ != nullptr) parent_->RequestStop(stop);
}

void CExecutable::Open() {
  const bool wasOpen = IsOpen();
  flags_.Set(kOpen);
  flags_.Clear(kStopRequested);
  // Opening an open node thus only withdraws a pending stop request.
  if (wasOpen) return;
  try {
    DoOpen();
  } catch (...) {
    flags_.Clear(kOpen | kStopRequested);
    throw;
  }
  // DoOpen may have closed the node or asked it to stop; the children then stay closed.
  if (!IsOpen() || IsStopRequested()) return;
  // A child's Open may add or remove children, so walk by index over a snapshot of the count.
  for (std::uint32_t i = 0; i < children_.GetCount(); ++i) {
    CExecutable* child = children_[i];
    if (child->IsAutoOpen()) child->Open();
  }
}

void CExecutable::DeleteIfOwned(CExecutable* child, bool owned) {
  if (owned) delete child;  // its destructor takes it off this node's list
}

void CExecutable::Close() {
  if (IsOpen()) {  // NOLINT(clang-analyzer-optin.cplusplus.VirtualCall): the destructor closes as this class
    for (std::uint32_t i = children_.GetCount(); i-- > 0;) {
      // Closing a child can remove several from the list. With five children, if closing index 4
      // leaves two, indexes 3 and 2 are skipped and the walk resumes at 1.
      if (i >= children_.GetCount()) continue;
      CExecutable* child = children_[i];
      const bool owned = child->IsOwnedByParent();
      if (child->IsOpen()) {
        child->Close();
        ChildClosed(child);
      }
      DeleteIfOwned(child, owned);
    }
    DoClose();
  }
  flags_.Clear(kOpen | kStopRequested);
}

void CExecutable::SetOpen(bool open) { open ? Open() : Close(); }

void CExecutable::CheckChildren(bool stop) {
  for (std::uint32_t i = children_.GetCount(); i-- > 0;) {
    if (i >= children_.GetCount()) continue;
    CExecutable* child = children_[i];
    const bool wasOpen = child->IsOpen();
    const bool owned = child->IsOwnedByParent();
    // CheckContinue also returns false for a child that was closed all along. Without wasOpen,
    // such a child would be reported as closed on every pass, and deleted if owned.
    if (!child->CheckContinue(stop) && wasOpen) {
      ChildClosed(child);
      DeleteIfOwned(child, owned);
    }
  }
}

bool CExecutable::CheckContinue(bool requested) {
  if (!IsOpen()) return false;
  // A local decision: a child's own request must not close its parent through the caller's flag.
  bool stop = requested || IsStopRequested();
  if (stop && !CanStop()) stop = false;
  // The decision is already held in a local: a child that goes on calls RequestStop(false), which
  // clears the flag on this node too.
  CheckChildren(stop);
  if (IsClosed()) return false;
  if (stop) {
    Close();
    return false;
  }
  // Withdraws a request that CanStop refused, so it is not asked again on the next turn.
  RequestStop(false);
  return true;
}

void CExecutable::Suspend() {
  for (CExecutable* child : children_) child->Suspend();
  DoSuspend();
}

void CExecutable::Resume(bool flag) {
  // The node resumes before its children, the reverse of Suspend.
  DoResume(flag);
  for (CExecutable* child : children_) child->Resume(flag);
}

void CExecutable::Run() {
  CExecutable* const saved = gCurrentExecutable;
  gCurrentExecutable = this;
  // Restores the outer node even when the loop throws, so nested runs unwind in order.
  struct Restore {
    CExecutable* saved;
    ~Restore() { gCurrentExecutable = saved; }
  } restore{saved};
  bool goOn = true;
  while (goOn) {
    CProcess* process = GetProcess();
    if (process == nullptr) break;  // nothing would ever turn the loop
    process->Run(0);
    goOn = CheckContinue(IsStopRequested());
  }
}

void CExecutable::Execute() {
  try {
    Open();
    if (ShouldRun()) {
      Run();
      RunFinished();
    }
    Close();
  } catch (...) {
    // If DoOpen threw, the open flag is already cleared and DoClose is skipped; after a later
    // failure, this closes the children and the node.
    Close();
    throw;
  }
}

}  // namespace Tarvo
