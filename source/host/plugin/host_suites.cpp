#include "host/plugin/host_suites.h"

#include "abi/suites.h"

namespace Tarvo {

namespace {

constexpr std::array<HostSuiteName, kHostSuiteCount> kSuiteNames{{
    {"Lumenvale ChannelPorts Suite for Plug-ins", 3},
    {"OS Direct Glancepath Suite", 3},
    {"Lumenvale Utilities Suite for Plug-ins", 1},
    {"Lumenvale Palette Suite", 1},
    {"ZQ Text Suite", 1},
    {"ZQ Text Dictionary Suite", 1},
    {"Lumenvale UIHooks Suite for Plug-ins", 4},
    {"Orsel Glimmerset Suite", 1},
    {"3eb7c480-8797-11d1-8da7-00c04fd5f7ee", 3},
    {"df135117-c769-11d0-8079-00c04fd7ec47", 3},
    {"df135115-c769-11d0-8079-00c04fd7ec47", 5},
    {"df135116-c769-11d0-8079-00c04fd7ec47", 3},
    {"Lumenvale Plugin State Suite for Plug-ins", 1},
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
