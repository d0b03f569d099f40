// The named host suites that a plug-in object acquires through the host's basic suite.
//
// Each suite is asked for on its first use and kept until the plug-in object dies; a refused acquisition stays empty
// and is asked for again at the next use. Releasing never throws.
#pragma once

#include <array>
#include <cstdint>

#include "abi/suites.h"

namespace Tarvo {

enum class HostSuiteId : std::uint8_t {
  ChannelPorts,
  Glancepath,
  Utilities,
  Palette,
  Text,
  TextDictionary,
  UIHooks,
  UsageReporting,
  Identifiers,
  ActionReferences,
  ActionDescriptors,
  ActionLists,
  PluginState,
};

inline constexpr std::size_t kHostSuiteCount = 13;

struct HostSuiteName {
  const char* name;
  std::int32_t version;
};

// Names and versions, in the order in which the suites are released.
const HostSuiteName& GetHostSuiteName(HostSuiteId id);

// Suites that an engine acquires for a while of its own (ScopedSuite below).
inline constexpr HostSuiteName kColorSpaceSuite{abi::kColorSpaceSuiteName, abi::kColorSpaceSuiteVersion};
inline constexpr HostSuiteName kDescriptorSuite{abi::kDescriptorSuiteName, abi::kDescriptorSuiteVersion};
inline constexpr HostSuiteName kDescriptorReferenceSuite{abi::kDescriptorReferenceSuiteName,
                                                         abi::kDescriptorReferenceSuiteVersion};
inline constexpr HostSuiteName kUtilitiesSuite{abi::kUtilitiesSuiteName, abi::kUtilitiesSuiteVersion};
inline constexpr HostSuiteName kTextSuite{abi::kTextSuiteName, abi::kTextSuiteVersion2};

// One acquired suite; released by its destructor through the basic suite it came from.
class HostSuite {
 public:
  HostSuite() = default;
  HostSuite(const HostSuite&) = delete;
  HostSuite& operator=(const HostSuite&) = delete;
  ~HostSuite() { Release(); }

  // The suite's procedure table, acquired through basic on first need; null when the host refuses it.
  const void* Get(const abi::BasicSuite* basic, const HostSuiteName& name);
  const void* Peek() const { return suite_; }
  void Release();

 private:
  const abi::BasicSuite* basic_ = nullptr;
  const HostSuiteName* name_ = nullptr;
  const void* suite_ = nullptr;
};

// The thirteen suites of one plug-in object.
class HostSuiteSet {
 public:
  const void* Get(HostSuiteId id, const abi::BasicSuite* basic);
  const void* Peek(HostSuiteId id) const { return suites_[static_cast<std::size_t>(id)].Peek(); }
  // Releases every acquired suite in table order.
  void ReleaseAll();
  ~HostSuiteSet() { ReleaseAll(); }

 private:
  std::array<HostSuite, kHostSuiteCount> suites_;
};

// Acquires one suite for a short while, as the about call does with the property suite.
class ScopedHostSuite {
 public:
  ScopedHostSuite(const abi::BasicSuite* basic, const HostSuiteName& name) { suite_.Get(basic, name); }
  const void* Get() const { return suite_.Peek(); }

 private:
  HostSuite suite_;
};

// ScopedHostSuite with the procedure table's type: empty (false) when the host refuses the suite.
template <class Table>
class ScopedSuite {
 public:
  ScopedSuite(const abi::BasicSuite* basic, const HostSuiteName& name) : suite_(basic, name) {}

  const Table* get() const { return static_cast<const Table*>(suite_.Get()); }
  const Table* operator->() const { return get(); }
  const Table& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  ScopedHostSuite suite_;
};

}  // namespace Tarvo
