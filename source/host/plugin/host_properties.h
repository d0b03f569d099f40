// The host's properties as a plug-in object reaches them through the record of its current call: simple values and
// handles by signature, key and index, the scratch volumes, and the interface properties read when the object is
// made or found for a call.
//
// A simple get answers false and sets 0 when the host cannot answer; a complex handle that comes back with it is
// disposed of.
#pragma once

#include <cstdint>
#include <vector>

#include "abi/callbacks.h"
#include "abi/properties.h"
#include "abi/types.h"
#include "framework/core/text/string.h"

namespace Tarvo {

class CLumenvalePlugin;

inline constexpr std::uint32_t kSignature8BIM = abi::kPropertySignature;

// The host's interface properties.
struct HostUIProperties {
  std::int32_t brightnessLevel = 2;
  bool highlightFlag = false;
  bool largeTabs = false;
  float interfaceScale = 1.0f;
};

class HostProperties {
 public:
  explicit HostProperties(const CLumenvalePlugin& plugin) : plugin_(plugin) {}

  bool GetSimple(std::uint32_t signature, std::uint32_t key, std::int32_t index, std::intptr_t& value) const;
  // Signature '8BIM', index 0.
  bool GetSimple(std::uint32_t key, std::intptr_t& value) const { return GetSimple(kSignature8BIM, key, 0, value); }
  bool SetSimple(std::uint32_t signature, std::uint32_t key, std::int32_t index, std::intptr_t value);
  abi::Handle GetComplex(std::uint32_t signature, std::uint32_t key, std::int32_t index);
  bool SetComplex(std::uint32_t signature, std::uint32_t key, std::int32_t index, abi::Handle value);

  // Appends the host's scratch volume paths to paths.
  void GetScratchVolumes(std::vector<CString>& paths);
  // Whether the host's property '8BIM'/'plip' is non-zero; what the flag means is the host's business.
  bool IsPlipPropertySet();
  // Whether '8BIM'/'umuu' is non-zero; asked once, the answer kept (0 when the host cannot answer).
  bool HasHostProperty() const;

  // Reads 'UIBR', 'HLCR', 'LGTB' and 'SUFZ' through the given procedures; fields the host cannot answer stay.
  void ReadUI(const abi::PropertyProcs* procs);
  const HostUIProperties& UI() const { return ui_; }

 private:
  const CLumenvalePlugin& plugin_;
  HostUIProperties ui_;
  // The kept answer of HasHostProperty: -1 not asked yet, else 0 or 1.
  mutable std::int32_t hostPropertyAnswer_ = -1;
};

}  // namespace Tarvo
