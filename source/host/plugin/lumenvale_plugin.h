// The framework's process object while the host calls the module.
//
// Every filter, format and export object derives from it, so a process exists exactly while a plug-in object lives.
// It is the one place that talks to the host's services, through the pieces it holds: the named suites (acquired on
// first use, all released when it dies), the host's handles, buffers and resources, the host's properties, and the
// localisation of texts through the host's string services.
#pragma once

#include <cstdint>
#include <vector>

#include "abi/about_record.h"
#include "abi/callbacks.h"
#include "abi/suites.h"
#include "abi/types.h"
#include "framework/core/process/process.h"
#include "framework/core/text/string.h"
#include "host/plugin/host_properties.h"
#include "host/plugin/host_storage.h"
#include "host/plugin/host_suites.h"
#include "host/plugin/memory_budget.h"
#include "host/plugin/plugin_localizer.h"

namespace Tarvo {

// Bits of the plug-in state word.
enum class PluginState : std::int32_t {
  PalettesAroundRun = 1 << 0,
  RunWithoutMenuBar = 1 << 1,
  InHostCall = 1 << 3,
  InAbout = 1 << 5,
};

class CLumenvalePlugin : public CProcess {
 public:
  explicit CLumenvalePlugin(std::int32_t stateFlags);
  ~CLumenvalePlugin() override;

  CLumenvalePlugin(const CLumenvalePlugin&) = delete;
  CLumenvalePlugin& operator=(const CLumenvalePlugin&) = delete;

  // State word.
  bool HasState(PluginState bit) const { return (stateFlags_ & static_cast<std::int32_t>(bit)) != 0; }
  void SetState(PluginState bit, bool on);
  const abi::AboutRecord* GetAboutRecord() const { return aboutRecord_; }
  void SetAboutRecord(const abi::AboutRecord* record) { aboutRecord_ = record; }

  // The host.
  virtual std::uint32_t GetHostSignature();
  virtual std::int32_t GetHostVersion();
  std::int32_t GetHostTileSize();
  bool HostIs(std::uint32_t signature) { return GetHostSignature() == signature; }
  void ForgetHostSignature() { hostSignature_ = 0; }
  // The host is one of the consumer edition's ('PuZo', 'QYN5' or 'JWRB').
  bool IsConsumerEdition();

  // What the record of the current call holds; each plug-in kind answers from its own record.
  virtual const abi::BufferProcs* GetBufferProcs() const { return nullptr; }
  virtual const abi::ResourceProcs* GetResourceProcs() const { return nullptr; }
  virtual const abi::HandleProcs* GetHandleProcs() const { return nullptr; }
  virtual const abi::ImageServicesProcs* GetImageServicesProcs() const { return nullptr; }
  virtual const abi::PropertyProcs* GetPropertyProcs() const { return nullptr; }
  virtual const abi::ChannelPortProcs* GetChannelPortProcs() const { return nullptr; }
  virtual abi::AbortProc GetAbortProc() const { return nullptr; }
  virtual abi::ProgressProc GetProgressProc() const { return nullptr; }
  virtual std::uint32_t GetRecordHostSignature() const { return 0; }
  virtual abi::HostProc GetHostProc() const { return nullptr; }
  virtual abi::AdvanceStateProc GetAdvanceStateProc() const { return nullptr; }
  virtual abi::DisplayPixelsProc GetDisplayPixelsProc() const { return nullptr; }
  virtual abi::ProcessEventProc GetProcessEventProc() const { return nullptr; }
  virtual void* GetColorServices() const { return nullptr; }
  // The address of the monitor description inside the record.
  virtual const abi::MonitorInfo* GetMonitorInfo() const { return nullptr; }
  virtual const abi::DescriptorParameters* GetDescriptorParameters() const { return nullptr; }
  virtual const abi::DocumentInfo* GetDocumentInfo() const { return nullptr; }
  virtual void* GetPlatformData() const;
  virtual const abi::BasicSuite* GetBasicSuite() const;
  virtual abi::PluginRef GetPluginRef() const;
  virtual bool HasBigDocument() const { return false; }
  virtual bool UsesBigCoordinates() const { return false; }
  virtual void SetBigCoordinates(bool /*on*/) {}
  virtual std::int32_t GetBufferSpace() const { return 0; }
  virtual std::int32_t GetFreeSpace() const { return 0; }

  // Suites.
  const void* GetSuite(HostSuiteId id) { return suites_.Get(id, GetBasicSuite()); }

  // Callback tables, usable only when their version count and first procedures are present.
  bool BufferProcsUsable() const;
  bool HandleProcsUsable() const;
  bool ResourceProcsUsable() const;
  bool PropertyProcsUsable() const;
  bool ChannelPortsAvailable();
  bool HasAdvanceState() const { return GetAdvanceStateProc() != nullptr; }
  bool HasDisplayPixels() const { return GetDisplayPixelsProc() != nullptr; }
  bool HasColorServices() const { return GetColorServices() != nullptr; }

  // The host's handles, buffers and resources, and its properties.
  HostStorage& Storage() { return storage_; }
  HostProperties& Properties() { return properties_; }
  const HostProperties& Properties() const { return properties_; }

  // Scripting descriptor.
  bool IsDescriptorSilent() const;
  virtual bool ShouldShowDialog() const;
  bool DescriptorReadingAvailable() const;
  bool DescriptorWritingAvailable() const;

  // Interface.
  bool RunsWithoutMenuBar() const { return HasState(PluginState::RunWithoutMenuBar); }
  void SetRunWithoutMenuBar(bool on) { SetState(PluginState::RunWithoutMenuBar, on); }
  bool PassEventToHost(void* event);
  void PalettesOff();
  void PalettesOn();
  void WatchCursorOn();
  void WatchCursorOff();
  virtual void PluginStateBegin();
  virtual void PluginStateEnd();
  void ReportUsage(int which, const char* category, const char* name, const char* detail);

  // Reads the host's interface properties through the given property procedures (see HostProperties::ReadUI).
  void GetHostUIProperties(const abi::PropertyProcs* procs) { properties_.ReadUI(procs); }
  const HostUIProperties& GetUIProperties() const { return properties_.UI(); }
  bool ZoomsWithScrollWheel() const { return zoomWithScrollWheel_; }
  void SetZoomsWithScrollWheel(bool on) { zoomWithScrollWheel_ = on; }

  // Memory.
  virtual bool AdjustMemorySplit(std::uint32_t maximumSpace, MemorySplit& split);
  // The split that AdjustMemorySplit makes of the host's budget from the even one; throws the not-enough-memory
  // error when it refuses.
  MemorySplit SplitHostBudget(std::uint32_t maximumSpace);
  // Limits the tile heap and hands it the host's scratch volumes; formats and the export run it at every start.
  virtual void SetUpHeap();

  // The host's about selector: opens the process, shows the about box, closes again.
  void About();
  virtual void AboutBox() {}

  // Process overrides.
  CString GetProcessName() const override;
  CString GetWindowClassName(int kind) const override;
  std::uint32_t GetWindowClassCode(int kind) const override;
  bool LocalizeString(CString& text) override;
  bool HasHostProperty() const override;
  std::int32_t GetHostOption() const override { return 1; }
  std::int32_t GetBrightnessLevel() const override { return GetUIProperties().brightnessLevel; }
  std::int32_t GetHighlightFlag() const override { return GetUIProperties().highlightFlag ? 1 : 0; }
  bool IsLargeTabs() const override { return GetUIProperties().largeTabs; }
  double GetInterfaceScale() const override { return GetUIProperties().interfaceScale; }
  std::int32_t GetSystemCommandStatus(std::uint32_t command, bool& enabled) override;

  void DoOpen() override;
  void DoClose() override;

 protected:
  // The menu bar shown while the plug-in's window is up: the installed dialog provider's, else the module's
  // default bar.
  CMenuBar* CreateMenuBar() override;

  static constexpr std::uint32_t kSignature8BIM = Tarvo::kSignature8BIM;

 private:
  // Removes the run's menu bar from the window side and deletes it.
  void TakeDownMenuBar();

  std::int32_t stateFlags_;
  const abi::AboutRecord* aboutRecord_ = nullptr;
  std::uint32_t hostSignature_ = 0;
  std::int32_t hostVersion_ = 0;
  HostSuiteSet suites_;
  HostStorage storage_{*this};
  HostProperties properties_{*this};
  PluginLocalizer localizer_;
  bool zoomWithScrollWheel_ = false;
};

// The name of a window class: the plug-in kind's prefix and the window kind's suffix ("_ModalClass" for 2,
// "_WindowClass" for a kind without its own).
CString WindowClassName(const char* prefix, int kind);
// The code of a window class: the plug-in kind's two letters and the window kind's two ("Co" for 2, "Wi" for a kind
// without its own).
std::uint32_t WindowClassCode(char first, char second, int kind);

CLumenvalePlugin* GetCurrentPlugin();
void SetCurrentPlugin(CLumenvalePlugin* plugin);

// The window side of the plug-in's menu bar, installed by the module: the default bar, and how a bar is put up
// for a run and taken down after it. Without them there is no default bar and nothing is installed.
struct MenuBarHooks {
  CMenuBar* (*make)() = nullptr;
  void (*install)(CMenuBar* bar) = nullptr;
  void (*remove)(CMenuBar* bar) = nullptr;
};
void SetMenuBarHooks(const MenuBarHooks& hooks);

}  // namespace Tarvo
