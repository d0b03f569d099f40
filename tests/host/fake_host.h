// A small host for the host-interface tests: handle, buffer and property tables, a basic suite that counts what it
// hands out, and records of the three kinds that point at them. One host is current at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "abi/about_record.h"
#include "abi/callbacks.h"
#include "abi/export_record.h"
#include "abi/filter_record.h"
#include "abi/format_record.h"
#include "abi/suites.h"

namespace Tarvo::testing {

class FakeHost {
 public:
  FakeHost();
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  static FakeHost& Current();

  // Properties answered with signature '8BIM' and index 0 unless given.
  void SetProperty(const char (&key)[5], std::intptr_t value, std::int32_t index = 0);
  void SetPathProperty(const char (&key)[5], std::int32_t index, const std::string& text);
  std::intptr_t PropertySetTo(const char (&key)[5]) const;

  // Suites the basic suite refuses.
  void Refuse(const std::string& suiteName) { refused.push_back(suiteName); }
  int Acquired(const std::string& suiteName) const;
  int Outstanding() const;  // acquisitions not yet released

  abi::FilterRecord filter{};
  abi::FormatRecord format{};
  abi::ExportRecord exporter{};
  abi::AboutRecord about{};
  abi::BigDocument bigDocument{};
  abi::DescriptorParameters descriptor{};

  abi::HandleProcs handleProcs{};
  abi::BufferProcs bufferProcs{};
  abi::PropertyProcs propertyProcs{};
  abi::BasicSuite basicSuite{};
  abi::BufferSuite bufferSuite{};
  abi::PropertySuite propertySuite{};
  abi::PluginStateSuite pluginStateSuite{};
  abi::IdentifierSuite identifierSuite{};
  abi::TextSuite textSuite{};
  abi::TextDictionarySuite dictionarySuite{};

  // The host's translations by whole key; a key without one fails the look-up.
  std::map<std::string, std::u16string> translations;
  int liveStrings = 0;

  std::map<std::tuple<std::uint32_t, std::uint32_t, std::int32_t>, std::intptr_t> properties;
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::int32_t>, std::string> complexProperties;
  std::map<std::uint32_t, std::intptr_t> setProperties;
  std::vector<std::string> refused;
  std::map<std::string, int> acquisitions;
  std::map<std::string, int> releases;
  int liveHandles = 0;
  int liveBuffers = 0;
  // (kind, detail, value) of each registration of a view-description callback, and the removals.
  std::vector<std::tuple<std::int32_t, std::int32_t, std::intptr_t>> registrations;
  int registrationRemovals = 0;
};

}  // namespace Tarvo::testing
