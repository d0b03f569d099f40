/*
 * Drives the process from the event loop. Run enters the loop, and the loop calls
 * ProcessRunLoopObserver, which does one idle step, stops the loop if the current executable is
 * finished and wakes it if work remains. Posted events wait in a queue guarded by queueLock_ and
 * owned by the process, and DoIdle takes one per step ahead of the window side's idle work. A
 * timer runs the idle tasks separately. The menu bar, task stack and pixel-buffer pool are made on
 * demand and deleted with the process.
 */
#include "framework/core/process/process.h"

#include <cstdio>
#include <utility>

#include "framework/core/messaging/idle_tasks.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/process_event.h"
#include "framework/core/process/task_stack.h"
#include "framework/core/process/timer.h"
#include "framework/core/services/reporter.h"
#include "framework/core/services/user_interface.h"
#include "framework/core/text/localize.h"
#include "os/desktop.h"
#include "os/event_loop.h"

namespace Tarvo {

namespace {

constexpr double kIdleInterval = 0.2;
constexpr std::uint64_t kEventQueueQuantum = 64;

CProcess* gProcess = nullptr;
PixBufPoolFactory gPixBufPoolFactory = nullptr;

ProcessInterfaceHooks& Hooks() {
  // A local static is built on first use, so hooks can be installed even during static
  // initialization.
  static ProcessInterfaceHooks hooks;
  return hooks;
}

bool TrackerActive() { return Hooks().trackerActive != nullptr && Hooks().trackerActive(); }

void ProcessIdleTimerCallback(CTimer*, CSystemTime, CSystemTime, void*) {
  // Idle tasks hold off while a tracker is active; otherwise each firing, 0.2 s apart, runs one
  // task.
  if (!TrackerActive()) RunNextIdleTask();
}

}  // namespace

void SetProcessInterfaceHooks(const ProcessInterfaceHooks& hooks) { Hooks() = hooks; }

bool IsModalLoopRunning() { return os::HasModalWindow() || (Hooks().isModal != nullptr && Hooks().isModal()); }
void SetPixBufPoolFactory(PixBufPoolFactory factory) { gPixBufPoolFactory = factory; }

CProcess* GetProcess() { return gProcess; }

CProcess* SetProcess(CProcess* process) { return std::exchange(gProcess, process); }

void ProcessRunLoopObserver() {
  CProcess* process = GetProcess();
  if (process == nullptr) return;
  try {
    const unsigned runState = process->runState_;
    process->DoIdle();
    // While a modal loop runs, the current executable is not asked whether it is finished, so this
    // observer does not stop the loop.
    if (!IsModalLoopRunning()) {
      if (CExecutable* current = GetCurrentExecutable()) {
        if (!current->CheckContinue(current->IsStopRequested())) {
          // Stopping wakes the loop itself, so no wake-up event is left behind in the queue.
          os::EventLoop::Main().Stop();
          return;
        }
      }
    }
    // DoIdle runs at most one event, so with three queued the loop is woken for the other two
    // instead of sleeping until native input arrives. Idle tasks wake it only if the run state
    // noted before the idle step allows idle work.
    if (process->PeekEvent() != nullptr || ((runState & CProcess::kSuppressIdle) == 0 && HasIdleTasks())) {
      os::EventLoop::Main().Wake();
    }
  } catch (...) {
    ReportCurrentException();
  }
}

CProcess::CProcess(bool) : CExecutable(nullptr, CObjID(), true, true, false, false), eventQueue_(kEventQueueQuantum) {
  // The newest process becomes the current one; SetProcess can put another back.
  gProcess = this;
  observer_ = os::EventLoop::Main().AddObserver(ProcessRunLoopObserver);
  idleTimer_ = new CTimer(kIdleInterval, ProcessIdleTimerCallback, nullptr, nullptr);
  processFlags_.Set(kApplicationActive, os::IsFrontProcess());
  idleTimer_->Start();
  SetTarget(true);
}

CProcess::~CProcess() {
  {
    // Events still queued are deleted without being executed.
    CMutexLock lock(queueLock_);
    for (std::uint32_t i = eventQueue_.GetCount(); i-- > 0;) delete eventQueue_[i];
    eventQueue_.RemoveAll();
  }
  ResetTaskStack();
  ResetMenuBar();
  if (pixBufPool_ != nullptr) {
    pixBufPool_->Clear();
    delete std::exchange(pixBufPool_, nullptr);
  }
  currentEvent_.reset();
  if (idleTimer_ != nullptr) {
    idleTimer_->Stop();
    delete std::exchange(idleTimer_, nullptr);
  }
  os::EventLoop::Main().RemoveObserver(observer_);
  // Another process may have become current in the meantime, and it must stay so.
  if (gProcess == this) gProcess = nullptr;
}

void CProcess::BringToFront(bool) {}

bool CProcess::HasPendingEvents() const {
  return PeekEvent() != nullptr || os::EventLoop::Main().PeekEvent(os::kAnyEventMask).has_value();
}

bool CProcess::Run(unsigned runState) {
  // Runs nest: an inner run with kSuppressIdle under an outer run state of 0 puts 0 back when it
  // ends, even if an exception ended it.
  const unsigned saved = runState_;
  runState_ = runState;
  try {
    os::EventLoop::Main().Run();
  } catch (...) {
    ReportCurrentException();
  }
  runState_ = saved;
  return true;
}

void CProcess::PostEvent(CProcessEvent* event) {
  if (event == nullptr) return;
  CMutexLock lock(queueLock_);
  // The queue ascends and is taken from the end, so a new event goes in front of those of equal
  // priority and runs after them. Posting priority 1 into 0, 1, 2 stops at index 1 and gives 0,
  // new 1, 1, 2.
  std::uint32_t index = 0;
  const std::uint32_t count = eventQueue_.GetCount();
  while (index < count && eventQueue_[index]->GetPriority() < event->GetPriority()) ++index;
  try {
    eventQueue_.Insert(event, index);
  } catch (...) {
    // The queue owns the event from the call on, so a failed insertion has to delete it.
    delete event;
    throw;
  }
}

// The event stays owned by the queue; the caller must not delete it.
CProcessEvent* CProcess::PeekEvent() const {
  CMutexLock lock(queueLock_);
  const std::uint32_t count = eventQueue_.GetCount();
  return count == 0 ? nullptr : eventQueue_[count - 1];
}

std::uint32_t CProcess::CountQueuedEvents() const {
  CMutexLock lock(queueLock_);
  return eventQueue_.GetCount();
}

void CProcess::ProcessEvent() {
  CProcessEvent* event = nullptr;
  {
    CMutexLock lock(queueLock_);
    const std::uint32_t count = eventQueue_.GetCount();
    if (count == 0) return;
    event = eventQueue_[count - 1];
    // Taken out before it executes, so a nested loop started by the event cannot run it a second
    // time.
    eventQueue_.RemoveAt(count - 1);
  }
  try {
    event->Execute();
  } catch (...) {
    delete event;
    throw;
  }
  delete event;
}

void CProcess::PurgeEvents(const CMessenger* messenger) {
  CMutexLock lock(queueLock_);
  // Walks backward so that a removal does not shift the entries still to be visited. Each event
  // first forgets the messenger and is then asked whether it is still alive.
  for (std::uint32_t i = eventQueue_.GetCount(); i-- > 0;) {
    CProcessEvent* event = eventQueue_[i];
    event->ForgetMessenger(messenger);
    if (!event->IsAlive()) {
      eventQueue_.RemoveAt(i);
      delete event;
    }
  }
}

void CProcess::DoIdle() {
  // Queued events run even under kSuppressIdle; only the window side's work is suppressed.
  if (PeekEvent() != nullptr) {
    ProcessEvent();
    return;
  }
  if (SuppressesIdleWork()) return;
  GetUserInterface().DoIdle();  // tracker idle ticks and synthesized mouse movement
}

void CProcess::Activate(bool flag) {
  if (IsApplicationActive()) return;
  processFlags_.Set(kApplicationActive);
  Resume(flag);
  RefreshTarget();
  UpdateMenuBar(false, false);
}

void CProcess::Deactivate() {
  if (IsApplicationActive()) {
    // Suspend runs while the application still counts as active; the flag is cleared after it.
    Suspend();
    processFlags_.Clear(kApplicationActive);
  }
  if (Hooks().clearHoverView != nullptr) Hooks().clearHoverView();
}

std::int32_t CProcess::HandleActivate(const os::NativeEvent*) {
  Activate(false);
  // The event is left to the default handling as well.
  return kEventNotHandled;
}

std::int32_t CProcess::HandleDeactivate(const os::NativeEvent*) {
  if (Hooks().closePopups != nullptr) Hooks().closePopups();
  Deactivate();
  return kEventNotHandled;
}

void CProcess::ResetCursor() {
  if (IsApplicationActive() && Hooks().setDefaultCursor != nullptr) Hooks().setDefaultCursor();
  if (Hooks().clearHoverView != nullptr) Hooks().clearHoverView();
}

CSystemTime CProcess::GetCurrentEventTime() const {
  return currentEvent_ ? CSystemTime(currentEvent_->timestamp) : CSystemTime::Now();
}

CKeyboardMod CProcess::GetCurrentModifiers() const {
  // Without a current event the answer is an empty set, not the live state of the keyboard.
  return currentEvent_ ? CKeyboardMod::FromNativeFlags(currentEvent_->modifierFlags) : CKeyboardMod();
}

void CProcess::RefreshTarget() {
  if (CMessenger* target = GetCurrentTarget()) target->BecameTarget();
}

CMenuBar* CProcess::GetMenuBar() {
  if (menuBar_ == nullptr) menuBar_ = CreateMenuBar();
  return menuBar_;
}

// The member is already null when the destructor runs, and the next GetMenuBar asks the factory
// for a new bar.
void CProcess::ResetMenuBar() { delete std::exchange(menuBar_, nullptr); }

void CProcess::UpdateMenuBar(bool keysOnly, bool menusOnly) {
  // Reads the member and not GetMenuBar, so an update never creates a bar.
  if (menuBar_ != nullptr) menuBar_->Update(keysOnly, menusOnly);
}

CTaskStack* CProcess::GetTaskStack() {
  // The base factory answers null, so callers must test the result; a null is not remembered and
  // the factory is asked again next time.
  if (taskStack_ == nullptr) taskStack_ = CreateTaskStack();
  return taskStack_;
}

void CProcess::ResetTaskStack() { delete std::exchange(taskStack_, nullptr); }

CPixBufPool* CProcess::GetPixBufPool() {
  if (pixBufPool_ == nullptr) pixBufPool_ = CreatePixBufPool();
  return pixBufPool_;
}

CPixBufPool* CProcess::CreatePixBufPool() {
  constexpr int kPoolCount = 4;
  constexpr int kPoolSize = 4096;
  return gPixBufPoolFactory != nullptr ? gPixBufPoolFactory(kPoolCount, kPoolSize) : nullptr;
}

void CProcess::TargetChainChanged() {
  CExecutable::TargetChainChanged();
  UpdateMenuBar(false, true);
}

}  // namespace Tarvo
