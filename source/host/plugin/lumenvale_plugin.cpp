#include "host/plugin/lumenvale_plugin.h"

#include "abi/image_mode.h"
#include "abi/properties.h"
#include "abi/results.h"
#include "framework/core/errors/exception.h"
#include "framework/core/process/system_commands.h"
#include "framework/core/services/user_interface.h"
#include "host/dialogs/dialog_provider.h"
#include "host/errors/lumenvale_error.h"
#include "host/plugin/host_calls.h"
#include "host/plugin/host_handle.h"
#include "host/plugin/tile_heap_setup.h"

namespace Tarvo {

namespace {

CLumenvalePlugin* gCurrentPlugin = nullptr;

constexpr const char* kNotEnoughMemory =
    "$$$/Tarvo/LumenvalePlugin/Error/NotEnoughMemory=This plugin requires more memory than the host can currently "
    "supply.";

constexpr std::uint32_t kUnknownSignature = abi::MakeFourCC("????");
constexpr std::uint32_t kSignatureVmlk = abi::MakeFourCC("Vmlk");
constexpr std::uint32_t kSignatureLVAd = abi::MakeFourCC("LVAd");
constexpr std::uint32_t kSignatureQYN5 = abi::MakeFourCC("QYN5");
constexpr std::uint32_t kSignaturePuZo = abi::MakeFourCC("PuZo");
constexpr std::uint32_t kSignatureJWRB = abi::MakeFourCC("JWRB");

constexpr std::uint32_t kKeyLVAdVersion = abi::MakeFourCC("LVAv");

constexpr std::int32_t kDefaultTileSize = 16384;
constexpr std::int32_t kVersionWithBigDocument = 0x800;
constexpr std::int32_t kVersionWithoutBigDocument = 0x700;
constexpr std::int32_t kDefaultVmlkVersion = 0x10000;
constexpr std::int32_t kDefaultOtherVersion = 0x100;

constexpr std::int32_t kCommandHandled = 0;

// The odd packing of the host's version word: the low nibble, the next nibble moved up, and the rest.
std::int32_t PackHostVersion(std::intptr_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  return static_cast<std::int32_t>((v & 0xFu) | ((v >> 4) & 0xF0u) | ((v >> 8) & 0xFFFF00u));
}

}  // namespace

CLumenvalePlugin* GetCurrentPlugin() { return gCurrentPlugin; }

CString WindowClassName(const char* prefix, int kind) {
  const char* suffix = "_WindowClass";
  switch (kind) {
    case 2:
      suffix = "_ModalClass";
      break;
    case 3:
      suffix = "_FloatingClass";
      break;
    case 4:
      suffix = "_PopupClass";
      break;
    case 5:
      suffix = "_LayeredClass";
      break;
    case 6:
      suffix = "_MDIFrameClass";
      break;
    case 7:
      suffix = "_MDIChildClass";
      break;
    default:
      break;
  }
  CString name(prefix);
  name.Append(suffix);
  return name;
}

std::uint32_t WindowClassCode(char first, char second, int kind) {
  switch (kind) {
    case 1:
      return abi::MakeFourCC(first, second, 'V', 'w');
    case 2:
      return abi::MakeFourCC(first, second, 'C', 'o');
    case 3:
      return abi::MakeFourCC(first, second, 'R', 'p');
    case 4:
      return abi::MakeFourCC(first, second, 'C', 'b');
    default:
      return abi::MakeFourCC(first, second, 'W', 'i');
  }
}

void SetCurrentPlugin(CLumenvalePlugin* plugin) { gCurrentPlugin = plugin; }

CLumenvalePlugin::CLumenvalePlugin(std::int32_t stateFlags) : CProcess(false), stateFlags_(stateFlags) {
  gCurrentPlugin = this;
}

CLumenvalePlugin::~CLumenvalePlugin() {
  suites_.ReleaseAll();
  if (gCurrentPlugin == this) gCurrentPlugin = nullptr;
}

void CLumenvalePlugin::SetState(PluginState bit, bool on) {
  const auto mask = static_cast<std::int32_t>(bit);
  stateFlags_ = on ? (stateFlags_ | mask) : (stateFlags_ & ~mask);
}

void* CLumenvalePlugin::GetPlatformData() const {
  return aboutRecord_ != nullptr ? AboutPlatformData(*aboutRecord_) : nullptr;
}

const abi::BasicSuite* CLumenvalePlugin::GetBasicSuite() const {
  return aboutRecord_ != nullptr ? AboutBasicSuite(*aboutRecord_) : nullptr;
}

abi::PluginRef CLumenvalePlugin::GetPluginRef() const {
  return aboutRecord_ != nullptr ? AboutPluginRef(*aboutRecord_) : nullptr;
}

std::uint32_t CLumenvalePlugin::GetHostSignature() {
  if (hostSignature_ == 0) {
    const std::uint32_t signature = GetRecordHostSignature();
    hostSignature_ = signature != 0 ? signature : kUnknownSignature;
  }
  return hostSignature_;
}

std::int32_t CLumenvalePlugin::GetHostVersion() {
  if (hostVersion_ != 0) return hostVersion_;
  std::intptr_t value = 0;
  const std::uint32_t host = GetHostSignature();
  if (host == kSignature8BIM) {
    hostVersion_ = properties_.GetSimple(kSignature8BIM, abi::kPropertyVersion, 0, value)
                       ? PackHostVersion(value)
                       : (HasBigDocument() ? kVersionWithBigDocument : kVersionWithoutBigDocument);
  } else if (host == kSignatureVmlk) {
    hostVersion_ = properties_.GetSimple(kSignatureVmlk, abi::kPropertyVersion, 0, value)
                       ? static_cast<std::int32_t>(value)
                       : kDefaultVmlkVersion;
  } else if (host == kSignatureLVAd) {
    hostVersion_ = properties_.GetSimple(kSignatureLVAd, kKeyLVAdVersion, 0, value) ? static_cast<std::int32_t>(value)
                                                                                    : kDefaultOtherVersion;
  } else {
    hostVersion_ = kDefaultOtherVersion;
  }
  return hostVersion_;
}

bool CLumenvalePlugin::IsConsumerEdition() {
  return HostIs(kSignaturePuZo) || HostIs(kSignatureQYN5) || HostIs(kSignatureJWRB);
}

std::int32_t CLumenvalePlugin::GetHostTileSize() {
  std::intptr_t value = 0;
  return properties_.GetSimple(abi::kPropertyTileSize, value) ? static_cast<std::int32_t>(value) : kDefaultTileSize;
}

// Callback tables.

bool CLumenvalePlugin::BufferProcsUsable() const { return BufferTableUsable(GetBufferProcs()); }

bool CLumenvalePlugin::HandleProcsUsable() const { return HandleTableUsable(GetHandleProcs()); }

bool CLumenvalePlugin::ResourceProcsUsable() const {
  return HandleProcsUsable() && ResourceTableUsable(GetResourceProcs());
}

bool CLumenvalePlugin::PropertyProcsUsable() const {
  return HandleProcsUsable() && PropertyTableUsable(GetPropertyProcs());
}

bool CLumenvalePlugin::ChannelPortsAvailable() {
  if (GetDocumentInfo() == nullptr) return false;
  return GetChannelPortProcs() != nullptr || GetSuite(HostSuiteId::ChannelPorts) != nullptr;
}

// Scripting descriptor.

bool CLumenvalePlugin::IsDescriptorSilent() const {
  const abi::DescriptorParameters* parameters = GetDescriptorParameters();
  return parameters != nullptr && DescriptorPlayMode(*parameters) == static_cast<std::int16_t>(abi::PlayMode::Silent);
}

bool CLumenvalePlugin::ShouldShowDialog() const {
  const abi::DescriptorParameters* parameters = GetDescriptorParameters();
  return parameters == nullptr ||
         DescriptorPlayMode(*parameters) == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
}

bool CLumenvalePlugin::DescriptorReadingAvailable() const {
  const abi::DescriptorParameters* parameters = GetDescriptorParameters();
  return parameters != nullptr && HandleProcsUsable() && DescriptorCanRead(*parameters);
}

bool CLumenvalePlugin::DescriptorWritingAvailable() const {
  const abi::DescriptorParameters* parameters = GetDescriptorParameters();
  return parameters != nullptr && HandleProcsUsable() && DescriptorCanWrite(*parameters);
}

// Interface.

bool CLumenvalePlugin::PassEventToHost(void* event) {
  const abi::ProcessEventProc processEvent = GetProcessEventProc();
  if (!HasState(PluginState::InHostCall) || processEvent == nullptr) return false;
  processEvent(event);
  return true;
}

void CLumenvalePlugin::PalettesOff() { HostShowPalettes(GetSuite(HostSuiteId::Palette), false); }

void CLumenvalePlugin::PalettesOn() { HostShowPalettes(GetSuite(HostSuiteId::Palette), true); }

void CLumenvalePlugin::WatchCursorOn() { properties_.SetSimple(kSignature8BIM, abi::kPropertyWatchCursor, 0, 1); }

void CLumenvalePlugin::WatchCursorOff() { properties_.SetSimple(kSignature8BIM, abi::kPropertyWatchCursor, 0, 0); }

void CLumenvalePlugin::PluginStateBegin() {
  HostRegisterPluginState(GetSuite(HostSuiteId::PluginState), GetPluginRef(), 0, 0, 0, nullptr);
}

void CLumenvalePlugin::PluginStateEnd() { HostRemovePluginState(GetSuite(HostSuiteId::PluginState), GetPluginRef()); }

void CLumenvalePlugin::ReportUsage(int which, const char* category, const char* name, const char* detail) {
  HostReportUsage(GetSuite(HostSuiteId::UsageReporting), which, category, name, detail);
}

// Memory.

bool CLumenvalePlugin::AdjustMemorySplit(std::uint32_t maximumSpace, MemorySplit& split) {
  split = EvenMemorySplit(maximumSpace);
  return true;
}

MemorySplit CLumenvalePlugin::SplitHostBudget(std::uint32_t maximumSpace) {
  MemorySplit split = EvenMemorySplit(maximumSpace);
  if (!AdjustMemorySplit(maximumSpace, split)) throw CError(kNotEnoughMemory, false, true);
  return split;
}

void CLumenvalePlugin::SetUpHeap() { SetUpFormatTileHeap(*this); }

void CLumenvalePlugin::About() {
  Open();
  try {
    AboutBox();
  } catch (...) {
    Close();
    throw;
  }
  Close();
}

// Process.

CString CLumenvalePlugin::GetProcessName() const {
  return CString("$$$/Tarvo/Lumenvale/Plugin/Process/Name=Lumenvale Plugin");
}

CString CLumenvalePlugin::GetWindowClassName(int kind) const { return WindowClassName("LVPlugin", kind); }

std::uint32_t CLumenvalePlugin::GetWindowClassCode(int kind) const { return WindowClassCode('P', 'i', kind); }

bool CLumenvalePlugin::LocalizeString(CString& text) { return localizer_.Localize(*this, text); }

bool CLumenvalePlugin::HasHostProperty() const { return properties_.HasHostProperty(); }

namespace {
MenuBarHooks& InstalledMenuBarHooks() {
  static MenuBarHooks hooks;
  return hooks;
}
}  // namespace

void SetMenuBarHooks(const MenuBarHooks& hooks) { InstalledMenuBarHooks() = hooks; }

CMenuBar* CLumenvalePlugin::CreateMenuBar() {
  DialogProvider* provider = GetDialogProvider();
  if (CMenuBar* bar = provider != nullptr ? provider->MakeMenuBar(*this) : nullptr) return bar;
  const MenuBarHooks& hooks = InstalledMenuBarHooks();
  return hooks.make != nullptr ? hooks.make() : nullptr;
}

std::int32_t CLumenvalePlugin::GetSystemCommandStatus(std::uint32_t command, bool& enabled) {
  if (command == kSystemCommandQuit || command == kSystemCommandPreferences) {
    enabled = false;
    return kCommandHandled;
  }
  return CProcess::GetSystemCommandStatus(command, enabled);
}

void CLumenvalePlugin::DoOpen() {
  CProcess::DoOpen();
  if (HasState(PluginState::InAbout)) return;
  bool palettesOff = false;
  try {
    std::intptr_t tips = 1;
    GetUserInterface().SetTipsEnabled(!properties_.GetSimple(abi::kPropertyToolTips, tips) || tips != 0);
    if (HasState(PluginState::PalettesAroundRun)) {
      PalettesOff();
      palettesOff = true;
    }
    if (HostIs(kSignatureQYN5)) SetRunWithoutMenuBar(true);
    if (!RunsWithoutMenuBar()) {
      const MenuBarHooks& hooks = InstalledMenuBarHooks();
      if (hooks.install != nullptr) hooks.install(GetMenuBar());
    }
    PluginStateBegin();
  } catch (...) {
    if (!RunsWithoutMenuBar()) TakeDownMenuBar();
    if (palettesOff) PalettesOn();
    CProcess::DoClose();
    throw;
  }
}

void CLumenvalePlugin::TakeDownMenuBar() {
  const MenuBarHooks& hooks = InstalledMenuBarHooks();
  if (hooks.remove != nullptr) hooks.remove(GetMenuBar());
  ResetMenuBar();
}

void CLumenvalePlugin::DoClose() {
  if (!HasState(PluginState::InAbout) && !RunsWithoutMenuBar()) TakeDownMenuBar();
  if (!HasState(PluginState::InAbout) && HasState(PluginState::PalettesAroundRun)) PalettesOn();
  CProcess::DoClose();
  PluginStateEnd();
}

}  // namespace Tarvo
