// The framework's process object while the host calls the module.
//
// Every filter, format and export object derives from it, so a process exists exactly while a plug-in object lives.
// It is the one place that talks to the host's services: it acquires named suites on first use and releases them all
// when it dies, wraps the host's callback tables behind operations that check each table's version and procedure
// count, reads the host's interface properties and localises texts through the host's string services.
#pragma once

#include <cstdint>
#include <vector>

#include "abi/about_record.h"
#include "abi/callbacks.h"
#include "abi/suites.h"
#include "abi/types.h"
#include "framework/core/process/process.h"
#include "framework/core/text/string.h"
#include "host/plugin/host_suites.h"
#include "host/plugin/memory_budget.h"

namespace Tarvo {

// Bits of the plug-in state word.
enum class PluginState : std::int32_t {
  PalettesAroundRun = 1 << 0,
  RunWithoutMenuBar = 1 << 1,
  InHostCall = 1 << 3,
  InAbout = 1 << 5,
};

// The host's interface properties, read when an object is made or found for a call.
struct HostUIProperties {
  std::int32_t brightnessLevel = 2;
  bool highlightFlag = false;
  bool largeTabs = false;
  float interfaceScale = 1.0f;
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

  // Handles (a handle that cannot be made throws host error -108).
  abi::Handle NewHandle(std::int32_t size);
  void DisposeHandle(abi::Handle handle);
  void DisposeRegularHandle(abi::Handle handle);
  std::int32_t GetHandleSize(abi::Handle handle);
  void SetHandleSize(abi::Handle handle, std::int32_t size);
  void* LockHandle(abi::Handle handle, bool moveHigh);
  void UnlockHandle(abi::Handle handle);
  void RecoverSpace(std::int32_t size);

  // Buffers (a buffer that cannot be made throws the host's status, -108 for a null buffer).
  abi::BufferID AllocateBuffer(std::int32_t size);
  void* LockBuffer(abi::BufferID buffer, bool moveHigh);
  void UnlockBuffer(abi::BufferID buffer);
  void FreeBuffer(abi::BufferID buffer);
  std::int32_t GetBufferSpaceOfHost();

  // Host resources.
  std::int16_t CountResources(std::uint32_t type);
  abi::Handle GetResource(std::uint32_t type, std::int16_t index);
  void DeleteResource(std::uint32_t type, std::int16_t index);
  void AddResource(std::uint32_t type, abi::Handle data);

  // Host properties (signature '8BIM' unless said). A simple get answers false and sets 0 when it cannot answer.
  bool GetSimpleProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index, std::intptr_t& value) const;
  bool GetSimpleProperty(std::uint32_t key, std::intptr_t& value) const {
    return GetSimpleProperty(kSignature8BIM, key, 0, value);
  }
  bool SetSimpleProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index, std::intptr_t value);
  abi::Handle GetComplexProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index);
  bool SetComplexProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index, abi::Handle value);
  // Appends the host's scratch volume paths to paths.
  void GetScratchVolumes(std::vector<CString>& paths);
  // Whether the host's property '8BIM'/'plip' is non-zero; what the flag means is the host's business.
  bool IsPlipPropertySet();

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

  // Reads 'UIBR', 'HLCR', 'LGTB' and 'SUFZ' through the given property procedures; fields the host cannot answer stay.
  void GetHostUIProperties(const abi::PropertyProcs* procs);
  const HostUIProperties& GetUIProperties() const { return ui_; }
  bool ZoomsWithScrollWheel() const { return zoomWithScrollWheel_; }
  void SetZoomsWithScrollWheel(bool on) { zoomWithScrollWheel_ = on; }

  // Memory.
  virtual bool AdjustMemorySplit(std::uint32_t maximumSpace, MemorySplit& split);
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
  std::int32_t GetBrightnessLevel() const override { return ui_.brightnessLevel; }
  std::int32_t GetHighlightFlag() const override { return ui_.highlightFlag ? 1 : 0; }
  bool IsLargeTabs() const override { return ui_.largeTabs; }
  double GetInterfaceScale() const override { return ui_.interfaceScale; }
  std::int32_t GetSystemCommandStatus(std::uint32_t command, bool& enabled) override;

  void DoOpen() override;
  void DoClose() override;

 protected:
  // The menu bar shown while the plug-in's window is up, from the installed dialog provider.
  CMenuBar* CreateMenuBar() override;

  static constexpr std::uint32_t kSignature8BIM = abi::MakeFourCC("8BIM");

 private:
  bool LocalizeThroughDictionary(CString& text);
  bool LocalizeThroughUtilities(const void* suite, CString& text);

  std::int32_t stateFlags_;
  const abi::AboutRecord* aboutRecord_ = nullptr;
  std::uint32_t hostSignature_ = 0;
  std::int32_t hostVersion_ = 0;
  HostSuiteSet suites_;
  bool stringServicesLookedUp_ = false;
  bool zoomWithScrollWheel_ = false;
  HostUIProperties ui_;
  // The cached answer of HasHostProperty (the host's property '8BIM'/'umuu'): -1 not asked yet, else 0 or 1.
  mutable std::int32_t hostPropertyAnswer_ = -1;
};

CLumenvalePlugin* GetCurrentPlugin();
void SetCurrentPlugin(CLumenvalePlugin* plugin);

}  // namespace Tarvo
