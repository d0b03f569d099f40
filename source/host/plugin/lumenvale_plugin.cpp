#include "host/plugin/lumenvale_plugin.h"

#include "abi/image_mode.h"
#include "abi/results.h"
#include "framework/core/services/user_interface.h"
#include "host/dialogs/dialog_provider.h"
#include "host/errors/lumenvale_error.h"
#include "host/plugin/host_calls.h"
#include "host/plugin/host_handle.h"
#include "host/plugin/tile_heap_setup.h"

namespace Tarvo {

namespace {

CLumenvalePlugin* gCurrentPlugin = nullptr;

constexpr std::uint32_t kUnknownSignature = abi::MakeFourCC("????");
constexpr std::uint32_t kSignatureVmlk = abi::MakeFourCC("Vmlk");
constexpr std::uint32_t kSignatureLVAd = abi::MakeFourCC("LVAd");
constexpr std::uint32_t kSignatureQYN5 = abi::MakeFourCC("QYN5");
constexpr std::uint32_t kSignaturePuZo = abi::MakeFourCC("PuZo");
constexpr std::uint32_t kSignatureJWRB = abi::MakeFourCC("JWRB");

constexpr std::uint32_t kKeyVersion = abi::MakeFourCC("vers");
constexpr std::uint32_t kKeyLVAdVersion = abi::MakeFourCC("LVAv");
constexpr std::uint32_t kKeyTileSize = abi::MakeFourCC("TSiz");
constexpr std::uint32_t kKeyScratchCount = abi::MakeFourCC("nusv");
constexpr std::uint32_t kKeyScratchPath = abi::MakeFourCC("svlp");
constexpr std::uint32_t kKeyPLIP = abi::MakeFourCC("plip");
constexpr std::uint32_t kKeyUMUU = abi::MakeFourCC("umuu");
constexpr std::uint32_t kKeyToolTips = abi::MakeFourCC("tltp");
constexpr std::uint32_t kKeyWatchCursor = abi::MakeFourCC("wtch");
constexpr std::uint32_t kKeyBrightness = abi::MakeFourCC("UIBR");
constexpr std::uint32_t kKeyHighlight = abi::MakeFourCC("HLCR");
constexpr std::uint32_t kKeyLargeTabs = abi::MakeFourCC("LGTB");
constexpr std::uint32_t kKeyInterfaceScale = abi::MakeFourCC("SUFZ");

constexpr std::int32_t kDefaultTileSize = 16384;
constexpr std::int32_t kVersionWithBigDocument = 0x800;
constexpr std::int32_t kVersionWithoutBigDocument = 0x700;
constexpr std::int32_t kDefaultVmlkVersion = 0x10000;
constexpr std::int32_t kDefaultOtherVersion = 0x100;

constexpr std::uint32_t kCommandQuit = abi::MakeFourCC("quit");
constexpr std::uint32_t kCommandPreferences = abi::MakeFourCC("pref");
constexpr std::int32_t kCommandHandled = 0;

// The odd packing of the host's version word: the low nibble, the next nibble moved up, and the rest.
std::int32_t PackHostVersion(std::intptr_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  return static_cast<std::int32_t>((v & 0xFu) | ((v >> 4) & 0xF0u) | ((v >> 8) & 0xFFFF00u));
}

std::int32_t BrightnessLevelOf(std::intptr_t value) {
  return value == 0 || value == 1 || value == 3 ? static_cast<std::int32_t>(value) : 2;
}

void ThrowIfHostError(std::int32_t status) {
  if (status != 0) throw CLumenvaleError(static_cast<std::int16_t>(status));
}

}  // namespace

CLumenvalePlugin* GetCurrentPlugin() { return gCurrentPlugin; }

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
    hostVersion_ = GetSimpleProperty(kSignature8BIM, kKeyVersion, 0, value)
                       ? PackHostVersion(value)
                       : (HasBigDocument() ? kVersionWithBigDocument : kVersionWithoutBigDocument);
  } else if (host == kSignatureVmlk) {
    hostVersion_ = GetSimpleProperty(kSignatureVmlk, kKeyVersion, 0, value) ? static_cast<std::int32_t>(value)
                                                                            : kDefaultVmlkVersion;
  } else if (host == kSignatureLVAd) {
    hostVersion_ = GetSimpleProperty(kSignatureLVAd, kKeyLVAdVersion, 0, value) ? static_cast<std::int32_t>(value)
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
  return GetSimpleProperty(kKeyTileSize, value) ? static_cast<std::int32_t>(value) : kDefaultTileSize;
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

// Handles.

abi::Handle CLumenvalePlugin::NewHandle(std::int32_t size) {
  const abi::Handle handle = HostNewHandle(GetHandleProcs(), size);
  if (handle == nullptr) throw CLumenvaleError(abi::kOutOfMemory);
  return handle;
}

void CLumenvalePlugin::DisposeHandle(abi::Handle handle) { HostDisposeHandle(GetHandleProcs(), handle); }

void CLumenvalePlugin::DisposeRegularHandle(abi::Handle handle) { HostDisposeRegularHandle(GetHandleProcs(), handle); }

std::int32_t CLumenvalePlugin::GetHandleSize(abi::Handle handle) { return HostGetHandleSize(GetHandleProcs(), handle); }

void CLumenvalePlugin::SetHandleSize(abi::Handle handle, std::int32_t size) {
  ThrowIfHostError(HostSetHandleSize(GetHandleProcs(), handle, size));
}

void* CLumenvalePlugin::LockHandle(abi::Handle handle, bool moveHigh) {
  return HostLockHandle(GetHandleProcs(), handle, moveHigh);
}

void CLumenvalePlugin::UnlockHandle(abi::Handle handle) { HostUnlockHandle(GetHandleProcs(), handle); }

void CLumenvalePlugin::RecoverSpace(std::int32_t size) { HostRecoverSpace(GetHandleProcs(), size); }

// Buffers.

abi::BufferID CLumenvalePlugin::AllocateBuffer(std::int32_t size) {
  abi::BufferID buffer = nullptr;
  ThrowIfHostError(HostAllocateBuffer(GetBufferProcs(), size, buffer));
  if (buffer == nullptr) throw CLumenvaleError(abi::kOutOfMemory);
  return buffer;
}

void* CLumenvalePlugin::LockBuffer(abi::BufferID buffer, bool moveHigh) {
  return HostLockBuffer(GetBufferProcs(), buffer, moveHigh);
}

void CLumenvalePlugin::UnlockBuffer(abi::BufferID buffer) { HostUnlockBuffer(GetBufferProcs(), buffer); }

void CLumenvalePlugin::FreeBuffer(abi::BufferID buffer) { HostFreeBuffer(GetBufferProcs(), buffer); }

std::int32_t CLumenvalePlugin::GetBufferSpaceOfHost() { return HostBufferSpace(GetBufferProcs()); }

// Resources.

std::int16_t CLumenvalePlugin::CountResources(std::uint32_t type) {
  return HostCountResources(GetResourceProcs(), type);
}

abi::Handle CLumenvalePlugin::GetResource(std::uint32_t type, std::int16_t index) {
  return HostGetResource(GetResourceProcs(), type, index);
}

void CLumenvalePlugin::DeleteResource(std::uint32_t type, std::int16_t index) {
  HostDeleteResource(GetResourceProcs(), type, index);
}

void CLumenvalePlugin::AddResource(std::uint32_t type, abi::Handle data) {
  ThrowIfHostError(HostAddResource(GetResourceProcs(), type, data));
}

// Properties.

bool CLumenvalePlugin::GetSimpleProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index,
                                         std::intptr_t& value) const {
  abi::Handle complex = nullptr;
  const bool answered = HostGetProperty(GetPropertyProcs(), signature, key, index, value, complex);
  const HostHandle unwanted(GetHandleProcs(), complex);
  if (!answered) value = 0;
  return answered;
}

bool CLumenvalePlugin::SetSimpleProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index,
                                         std::intptr_t value) {
  return HostSetProperty(GetPropertyProcs(), signature, key, index, value, nullptr);
}

abi::Handle CLumenvalePlugin::GetComplexProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index) {
  std::intptr_t simple = 0;
  abi::Handle complex = nullptr;
  if (!HostGetProperty(GetPropertyProcs(), signature, key, index, simple, complex)) return nullptr;
  return complex;
}

bool CLumenvalePlugin::SetComplexProperty(std::uint32_t signature, std::uint32_t key, std::int32_t index,
                                          abi::Handle value) {
  return HostSetProperty(GetPropertyProcs(), signature, key, index, 0, value);
}

void CLumenvalePlugin::GetScratchVolumes(std::vector<CString>& paths) {
  std::intptr_t count = 0;
  if (!GetSimpleProperty(kKeyScratchCount, count)) return;
  for (std::int32_t index = 0; index < count; ++index) {
    const HostHandle path(GetHandleProcs(), GetComplexProperty(kSignature8BIM, kKeyScratchPath, index));
    if (!path) continue;
    const std::int32_t size = path.Size();
    const LockedHostHandle text(GetHandleProcs(), path.Get());
    if (text.Data() == nullptr || size <= 0) continue;
    // The path is text up to its end or to a zero byte, whichever comes first.
    std::uint32_t length = 0;
    while (length < static_cast<std::uint32_t>(size) && text.Data()[length] != '\0') ++length;
    CString volume;
    volume.SetUtf8(text.Data(), length);
    paths.push_back(volume);
  }
}

bool CLumenvalePlugin::IsPlipPropertySet() {
  std::intptr_t value = 0;
  return GetSimpleProperty(kKeyPLIP, value) && value != 0;
}

bool CLumenvalePlugin::HasHostProperty() const {
  if (hostPropertyAnswer_ < 0) {
    std::intptr_t value = 0;
    GetSimpleProperty(kKeyUMUU, value);
    hostPropertyAnswer_ = value != 0 ? 1 : 0;
  }
  return hostPropertyAnswer_ != 0;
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

void CLumenvalePlugin::WatchCursorOn() { SetSimpleProperty(kSignature8BIM, kKeyWatchCursor, 0, 1); }

void CLumenvalePlugin::WatchCursorOff() { SetSimpleProperty(kSignature8BIM, kKeyWatchCursor, 0, 0); }

void CLumenvalePlugin::PluginStateBegin() {
  HostRegisterPluginState(GetSuite(HostSuiteId::PluginState), GetPluginRef(), 0, 0, 0, nullptr);
}

void CLumenvalePlugin::PluginStateEnd() { HostRemovePluginState(GetSuite(HostSuiteId::PluginState), GetPluginRef()); }

void CLumenvalePlugin::ReportUsage(int which, const char* category, const char* name, const char* detail) {
  HostReportUsage(GetSuite(HostSuiteId::UsageReporting), which, category, name, detail);
}

void CLumenvalePlugin::GetHostUIProperties(const abi::PropertyProcs* procs) {
  if (procs == nullptr) return;
  std::intptr_t value = 0;
  abi::Handle ignored = nullptr;
  if (HostGetProperty(procs, kSignature8BIM, kKeyBrightness, 0, value, ignored)) {
    ui_.brightnessLevel = BrightnessLevelOf(value);
  }
  if (HostGetProperty(procs, kSignature8BIM, kKeyHighlight, 0, value, ignored)) ui_.highlightFlag = value == 2;
  if (HostGetProperty(procs, kSignature8BIM, kKeyLargeTabs, 0, value, ignored)) ui_.largeTabs = value == 1;
  if (HostGetProperty(procs, kSignature8BIM, kKeyInterfaceScale, 0, value, ignored)) {
    ui_.interfaceScale = value == 0 ? 1.0f : static_cast<float>(value) / 100.0f;
  }
}

// Memory.

bool CLumenvalePlugin::AdjustMemorySplit(std::uint32_t maximumSpace, MemorySplit& split) {
  split = EvenMemorySplit(maximumSpace);
  return true;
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

CString CLumenvalePlugin::GetWindowClassName(int kind) const {
  switch (kind) {
    case 2:
      return CString("LVPlugin_ModalClass");
    case 3:
      return CString("LVPlugin_FloatingClass");
    case 4:
      return CString("LVPlugin_PopupClass");
    case 5:
      return CString("LVPlugin_LayeredClass");
    case 6:
      return CString("LVPlugin_MDIFrameClass");
    case 7:
      return CString("LVPlugin_MDIChildClass");
    default:
      return CString("LVPlugin_WindowClass");
  }
}

std::uint32_t CLumenvalePlugin::GetWindowClassCode(int kind) const {
  switch (kind) {
    case 1:
      return abi::MakeFourCC("PiVw");
    case 2:
      return abi::MakeFourCC("PiCo");
    case 3:
      return abi::MakeFourCC("PiRp");
    case 4:
      return abi::MakeFourCC("PiCb");
    default:
      return abi::MakeFourCC("PiWi");
  }
}

bool CLumenvalePlugin::LocalizeString(CString& text) {
  if (!stringServicesLookedUp_) {
    GetSuite(HostSuiteId::Text);
    GetSuite(HostSuiteId::TextDictionary);
    GetSuite(HostSuiteId::Glancepath);
    GetSuite(HostSuiteId::Utilities);
    stringServicesLookedUp_ = true;
  }
  const void* textSuite = GetSuite(HostSuiteId::Text);
  const void* dictionary = GetSuite(HostSuiteId::TextDictionary);
  if (HostCanLookUpText(textSuite, dictionary)) return HostLookUpText(textSuite, dictionary, GetPluginRef(), text);
  if (HostLocalizeWith(UtilitiesLocalizer(GetSuite(HostSuiteId::Utilities)), text)) return true;
  return HostLocalizeWith(GlancepathLocalizer(GetSuite(HostSuiteId::Glancepath)), text);
}

CMenuBar* CLumenvalePlugin::CreateMenuBar() {
  DialogProvider* provider = GetDialogProvider();
  return provider != nullptr ? provider->MakeMenuBar(*this) : nullptr;
}

std::int32_t CLumenvalePlugin::GetSystemCommandStatus(std::uint32_t command, bool& enabled) {
  if (command == kCommandQuit || command == kCommandPreferences) {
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
    GetUserInterface().SetTipsEnabled(!GetSimpleProperty(kKeyToolTips, tips) || tips != 0);
    if (HasState(PluginState::PalettesAroundRun)) {
      PalettesOff();
      palettesOff = true;
    }
    if (HostIs(kSignatureQYN5)) SetRunWithoutMenuBar(true);
    PluginStateBegin();
  } catch (...) {
    if (palettesOff) PalettesOn();
    CProcess::DoClose();
    throw;
  }
}

void CLumenvalePlugin::DoClose() {
  if (!HasState(PluginState::InAbout) && HasState(PluginState::PalettesAroundRun)) PalettesOn();
  CProcess::DoClose();
  PluginStateEnd();
}

}  // namespace Tarvo
