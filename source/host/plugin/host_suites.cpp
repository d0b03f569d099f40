#include "host/plugin/host_suites.h"

#include "abi/channel_ports.h"
#include "abi/suites.h"

namespace Tarvo {

namespace {

constexpr std::array<HostSuiteName, kHostSuiteCount> kSuiteNames{{
    {abi::kChannelPortsSuiteName, abi::kChannelPortsSuiteVersion3},
    {abi::kGlancepathSuiteName, abi::kGlancepathSuiteVersion},
    {abi::kUtilitiesSuiteName, abi::kUtilitiesSuiteVersion},
    {abi::kPaletteSuiteName, abi::kPaletteSuiteVersion},
    {abi::kTextSuiteName, abi::kTextSuiteVersion1},
    {abi::kTextDictionarySuiteName, abi::kTextDictionarySuiteVersion},
    {abi::kUIHooksSuiteName, abi::kUIHooksSuiteVersion},
    {abi::kGlimmersetSuiteName, abi::kGlimmersetSuiteVersion},
    {abi::kIdentifierSuiteName, abi::kIdentifierSuiteVersion},
    {abi::kDescriptorReferenceSuiteName, abi::kDescriptorReferenceSuiteVersion},
    {abi::kDescriptorSuiteName, abi::kDescriptorSuiteVersion},
    {abi::kDescriptorListSuiteName, abi::kDescriptorListSuiteVersion},
    {abi::kPluginStateSuiteName, abi::kPluginStateSuiteVersion},
}};

}  // namespace

const HostSuiteName& GetHostSuiteName(HostSuiteId id) { return kSuiteNames[static_cast<std::size_t>(id)]; }

const void* HostSuite::Get(const abi::BasicSuite* basic, const HostSuiteName& name) {
  if (suite_ != nullptr) return suite_;
  if (basic == nullptr || basic->acquireSuite == nullptr) return nullptr;
  const void* suite = nullptr;
  if (basic->acquireSuite(name.name, name.version, &suite) != 0 || suite == nullptr) return nullptr;
  basic_ = basic;
  name_ = &name;
  suite_ = suite;
  return suite_;
}

void HostSuite::Release() {
  if (suite_ == nullptr) return;
  suite_ = nullptr;
  if (basic_->releaseSuite != nullptr) basic_->releaseSuite(name_->name, name_->version);
  basic_ = nullptr;
  name_ = nullptr;
}

const void* HostSuiteSet::Get(HostSuiteId id, const abi::BasicSuite* basic) {
  return suites_[static_cast<std::size_t>(id)].Get(basic, GetHostSuiteName(id));
}

void HostSuiteSet::ReleaseAll() {
  for (auto& suite : suites_) suite.Release();
}

}  // namespace Tarvo
