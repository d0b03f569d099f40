// The process object: root of the executable tree, messenger of last resort and owner of the event machinery. It
// runs the event loop for every nested run, watches the loop with an observer that does the idle work and stops
// the loop when the innermost running executable is finished, and keeps the priority queue of posted events. The
// host plug-in object is a CProcess, so a process exists while a plug-in object lives.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/memory/list.h"
#include "framework/core/messaging/flags.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"
#include "framework/core/process/executable.h"
#include "framework/core/services/mutex.h"
#include "framework/core/text/string.h"
#include "os/native_event.h"

namespace Tarvo {

class CProcessEvent;
class CTimer;
class CTaskStack;
class CMemoryContainer;
class CDirectory;
class CFileLocation;
class CVolEntry;
class CMenuBar;
class CPixBufPool;
class CTrackingClient;

// The answer of a platform event hook that leaves the event to the default handling.
inline constexpr std::int32_t kEventNotHandled = -9874;

// Window kinds named by GetWindowClassName and GetWindowClassCode.
enum class WindowClassKind : int { kModal = 2, kFloating = 3, kPopup = 4, kLayered = 5, kMDIFrame = 6, kMDIChild = 7 };

class CProcess : public CExecutable {
 public:
  // Bit of the run-state word that suppresses idle work: no mouse synthesis, no idle wake-ups, no timer firings.
  static constexpr unsigned kSuppressIdle = 0x2;

  explicit CProcess(bool createApplication = false);
  ~CProcess() override;

  // The application is the front one. (A different question from CMessenger::IsActive.)
  virtual bool IsApplicationActive() const { return processFlags_.Has(kApplicationActive); }
  virtual void BringToFront(bool allWindows);
  virtual bool HasPendingEvents() const;
  // Runs the event loop until it is stopped, with the given run state; exceptions are reported. True.
  virtual bool Run(unsigned runState);
  using CExecutable::Run;
  bool SuppressesIdleWork() const { return (runState_ & kSuppressIdle) != 0; }
  unsigned GetRunState() const { return runState_; }

  // The posted-event queue; any thread. Events run with the lock released.
  virtual void PostEvent(CProcessEvent* event);
  virtual CProcessEvent* PeekEvent() const;
  virtual void ProcessEvent();
  virtual void PurgeEvents(const CMessenger* messenger);
  std::uint32_t CountQueuedEvents() const;

  // One step of the tracking pump: waits up to 0.03 s for a tracked event and hands it to the tracker. True when
  // it took and dispatched an event.
  virtual bool TrackEvents(CTrackingClient& tracker);

  // One idle step: a queued event, else the window side of idle work.
  virtual void DoIdle();

  virtual void Activate(bool flag);
  virtual void Deactivate();
  virtual std::int32_t HandleActivate(const os::NativeEvent* event);
  virtual std::int32_t HandleDeactivate(const os::NativeEvent* event);
  virtual void ResetCursor();

  void SetCurrentEvent(const os::NativeEvent& event) { currentEvent_ = event; }
  void ReleaseCurrentEvent() { currentEvent_.reset(); }
  const os::NativeEvent* GetCurrentEvent() const { return currentEvent_ ? &*currentEvent_ : nullptr; }
  virtual CSystemTime GetCurrentEventTime() const;
  virtual CKeyboardMod GetCurrentModifiers() const;

  // Names and hooks that the host plug-in class overrides.
  virtual CString GetProcessName() const { return CString(); }
  virtual CString GetWindowClassName(int kind) const;
  virtual std::uint32_t GetWindowClassCode(int kind) const;
  virtual bool UsesBuiltinStringsOnly();
  virtual bool LocalizeString(CString& text);
  virtual float GetInterfaceLightness() const { return 1.0f; }
  virtual void ShowStatusText(const CString& text, void* view);
  virtual bool HasHostProperty() const { return false; }
  virtual void GetLanguage(CString& out) const;
  virtual std::int32_t GetHostOption() const { return 0; }
  virtual std::int32_t GetBrightnessLevel() const { return 2; }
  virtual std::int32_t GetHighlightFlag() const { return 0; }
  virtual bool IsLargeTabs() const { return false; }
  virtual double GetInterfaceScale() const { return 1.0; }
  virtual void AdjustFont(int, void*) {}
  virtual float GetDimFactor(const CMessenger& view, bool flag) const;

  // Preferences files in the user's preferences folder; failures answer false. Only a regular file of at most
  // 4096 bytes is read, and a file is written as a new one (mode 0600) renamed over the old; a link or a non-regular
  // file in its place is left alone and named once on standard error.
  virtual bool GetPreferencesFolder(CDirectory& out);
  virtual bool ReadPreferencesFile(const CString& name, CMemoryContainer& container);
  virtual bool WritePreferencesFile(const CString& name, CMemoryContainer& container);

  // Owned parts, each made on first request through its factory and deleted with the process or by its reset.
  virtual CMenuBar* GetMenuBar();
  void ResetMenuBar();
  virtual void UpdateMenuBar(bool keysOnly, bool menusOnly);
  virtual CTaskStack* GetTaskStack();
  void ResetTaskStack();
  virtual CPixBufPool* GetPixBufPool();

  // Where the module and its resources are; each leaves `out` alone on failure and answers success.
  virtual bool GetBundleLocation(CFileLocation& out) const;
  virtual bool GetBundleFolder(CFileLocation& out) const;
  virtual bool GetResourceFileLocation(CFileLocation& out) const;
  virtual bool GetMainResourcesFolder(CFileLocation& out) const;
  virtual bool GetResourceFolder(CFileLocation& out) const;

  virtual CProcess* GetSelf() { return this; }
  virtual CProcess* GetProcessObject() { return GetSelf(); }
  virtual void RefreshTarget();

  bool DoMenu(CMenuMessage& message) override { return UpdateCommand(message); }
  bool DoCommand(CCommandMessage& message) override;
  bool DoKeyboard(CKeyboardMessage& message) override { return HandleKeyMessage(message); }
  virtual bool UpdateCommand(CMenuMessage& message);
  virtual bool HandleKeyMessage(CKeyboardMessage& message);
  void TargetChainChanged() override;

  // The host's menu commands by four-character code.
  virtual std::int32_t GetSystemCommandStatus(std::uint32_t command, bool& enabled);
  virtual std::int32_t HandleSystemCommand(std::uint32_t command);
  virtual std::int32_t HandleQuitRequest();

 protected:
  virtual CMenuBar* CreateMenuBar() { return nullptr; }
  virtual CTaskStack* CreateTaskStack() { return nullptr; }
  virtual CPixBufPool* CreatePixBufPool();
  virtual bool ComputeBuiltinStringsOnly() { return false; }

 private:
  static constexpr unsigned kApplicationActive = 0x1;
  friend void ProcessRunLoopObserver();

  CFlags<unsigned> processFlags_;
  CList<CProcessEvent, CMemoryBlock> eventQueue_;  // ascending priority; the next to run is last
  mutable CMutex queueLock_;
  CMenuBar* menuBar_ = nullptr;
  CTaskStack* taskStack_ = nullptr;
  CPixBufPool* pixBufPool_ = nullptr;
  std::optional<os::NativeEvent> currentEvent_;
  bool builtinStringsOnly_ = false;
  bool builtinStringsKnown_ = false;
  bool resetCursorOnMouse_ = true;
  unsigned runState_ = 0;
  std::uint64_t observer_ = 0;
  CTimer* idleTimer_ = nullptr;
};

// The process, or null.
CProcess* GetProcess();
// Makes another process current (several coexist while format objects live); answers the previous one.
CProcess* SetProcess(CProcess* process);

// Called by the event loop before every wait.
void ProcessRunLoopObserver();

// What the window side contributes to idle work and activation; the window layer installs these.
struct ProcessInterfaceHooks {
  bool (*trackerActive)() = nullptr;
  void (*clearHoverView)() = nullptr;
  void (*closePopups)() = nullptr;
  void (*setDefaultCursor)() = nullptr;
  bool (*isModal)() = nullptr;
};
void SetProcessInterfaceHooks(const ProcessInterfaceHooks& hooks);
// Whether a modal loop of the window layer runs.
bool IsModalLoopRunning();

// The menu bar's interface to its owner; the menu layer derives its bar from it.
class CMenuBar {
 public:
  virtual ~CMenuBar() = default;
  virtual void Update(bool keysOnly, bool menusOnly) = 0;
};

// The pixel-buffer pool's interface to its owner; the pixmap layer supplies the pool and its factory.
class CPixBufPool {
 public:
  virtual ~CPixBufPool() = default;
  virtual void Clear() = 0;
};
using PixBufPoolFactory = CPixBufPool* (*)(int countLimit, int sizeLimit);
void SetPixBufPoolFactory(PixBufPoolFactory factory);

}  // namespace Tarvo
