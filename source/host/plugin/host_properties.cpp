#include "host/plugin/host_properties.h"

#include "host/plugin/host_calls.h"
#include "host/plugin/host_handle.h"
#include "host/plugin/lumenvale_plugin.h"

namespace Tarvo {

namespace {

std::int32_t BrightnessLevelOf(std::intptr_t value) {
  return value == 0 || value == 1 || value == 3 ? static_cast<std::int32_t>(value) : 2;
}

}  // namespace

bool HostProperties::GetSimple(std::uint32_t signature, std::uint32_t key, std::int32_t index,
                               std::intptr_t& value) const {
  abi::Handle complex = nullptr;
  const bool answered = HostGetProperty(plugin_.GetPropertyProcs(), signature, key, index, value, complex);
  const HostHandle unwanted(plugin_.GetHandleProcs(), complex);
  if (!answered) value = 0;
  return answered;
}

bool HostProperties::SetSimple(std::uint32_t signature, std::uint32_t key, std::int32_t index, std::intptr_t value) {
  return HostSetProperty(plugin_.GetPropertyProcs(), signature, key, index, value, nullptr);
}

abi::Handle HostProperties::GetComplex(std::uint32_t signature, std::uint32_t key, std::int32_t index) {
  std::intptr_t simple = 0;
  abi::Handle complex = nullptr;
  if (!HostGetProperty(plugin_.GetPropertyProcs(), signature, key, index, simple, complex)) return nullptr;
  return complex;
}

bool HostProperties::SetComplex(std::uint32_t signature, std::uint32_t key, std::int32_t index, abi::Handle value) {
  return HostSetProperty(plugin_.GetPropertyProcs(), signature, key, index, 0, value);
}

void HostProperties::GetScratchVolumes(std::vector<CString>& paths) {
  std::intptr_t count = 0;
  if (!GetSimple(abi::kPropertyScratchVolumeCount, count)) return;
  const abi::HandleProcs* handles = plugin_.GetHandleProcs();
  for (std::int32_t index = 0; index < count; ++index) {
    const HostHandle path(handles, GetComplex(kSignature8BIM, abi::kPropertyScratchVolumePath, index));
    if (!path) continue;
    const std::int32_t size = path.Size();
    const LockedHostHandle text(handles, path.Get());
    if (text.Data() == nullptr || size <= 0) continue;
    // The path is text up to its end or to a zero byte, whichever comes first.
    std::uint32_t length = 0;
    while (length < static_cast<std::uint32_t>(size) && text.Data()[length] != '\0') ++length;
    CString volume;
    volume.SetUtf8(text.Data(), length);
    paths.push_back(volume);
  }
}

bool HostProperties::IsPlipPropertySet() {
  std::intptr_t value = 0;
  return GetSimple(abi::kPropertyPlip, value) && value != 0;
}

bool HostProperties::HasHostProperty() const {
  if (hostPropertyAnswer_ < 0) {
    std::intptr_t value = 0;
    GetSimple(abi::kPropertyUmuu, value);
    hostPropertyAnswer_ = value != 0 ? 1 : 0;
  }
  return hostPropertyAnswer_ != 0;
}

void HostProperties::ReadUI(const abi::PropertyProcs* procs) {
  if (procs == nullptr) return;
  std::intptr_t value = 0;
  abi::Handle ignored = nullptr;
  if (HostGetProperty(procs, kSignature8BIM, abi::kPropertyBrightness, 0, value, ignored)) {
    ui_.brightnessLevel = BrightnessLevelOf(value);
  }
  if (HostGetProperty(procs, kSignature8BIM, abi::kPropertyHighlight, 0, value, ignored))
    ui_.highlightFlag = value == 2;
  if (HostGetProperty(procs, kSignature8BIM, abi::kPropertyLargeTabs, 0, value, ignored)) ui_.largeTabs = value == 1;
  if (HostGetProperty(procs, kSignature8BIM, abi::kPropertyInterfaceScale, 0, value, ignored)) {
    ui_.interfaceScale = value == 0 ? 1.0f : static_cast<float>(value) / 100.0f;
  }
}

}  // namespace Tarvo
