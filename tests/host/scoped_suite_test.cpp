/*
 * Runs ScopedSuite against a fake host made of two plain functions. The functions cannot carry
 * state of their own, so each case sets file-level variables that Acquire reads, and Release
 * records its calls in others for the checks afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "abi/suites.h"
#include "host/plugin/host_suites.h"

// A suite taken for a while: held only when the host hands one over, and given back once, by name and version, with
// no call where the host has no release procedure.
namespace {

namespace abi = ::lumenvale_abi;

// Only the address of this table matters; the tests compare pointers and call nothing in it.
const abi::UtilitiesSuite kTable{};
abi::SuiteResult gAnswer = 0;
const void* gHanded = nullptr;
int gReleases = 0;
std::string gReleasedName;
std::int32_t gReleasedVersion = 0;

abi::SuiteResult Acquire(const char*, std::int32_t, const void** suite) {
  *suite = gHanded;
  return gAnswer;
}

abi::SuiteResult Release(const char* name, std::int32_t version) {
  ++gReleases;
  gReleasedName = name;
  gReleasedVersion = version;
  return 0;
}

TEST(ScopedSuite, HoldsAndGivesBackOnlyWhatTheHostHandedOver) {
  struct Case {
    const char* what;
    abi::SuiteResult answer;
    const void* handed;
    bool released;  // the host has a release procedure
    bool held;
  };
  const Case cases[] = {
      {"handed over", 0, &kTable, true, true},
      {"refused", -1, &kTable, true, false},
      {"answered without a table", 0, nullptr, true, false},
      {"handed over by a host that cannot take it back", 0, &kTable, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gAnswer = c.answer;
    gHanded = c.handed;
    gReleases = 0;
    const abi::BasicSuite basic{&Acquire, c.released ? &Release : nullptr};
    {
      // The suite lives in an inner block, so its destructor has run by the time the releases are
      // counted.
      const Tarvo::ScopedSuite<abi::UtilitiesSuite> suite(&basic, Tarvo::kUtilitiesSuite);
      EXPECT_EQ(static_cast<bool>(suite), c.held);
      EXPECT_EQ(suite.get(), c.held ? &kTable : nullptr);
      EXPECT_EQ(gReleases, 0);
    }
    EXPECT_EQ(gReleases, c.held && c.released ? 1 : 0);
    // The name and version keep their values from earlier cases, so they mean something only after
    // a release in this one.
    if (gReleases == 1) {
      EXPECT_EQ(gReleasedName, abi::kUtilitiesSuiteName);
      EXPECT_EQ(gReleasedVersion, abi::kUtilitiesSuiteVersion);
    }
  }
}

TEST(ScopedSuite, IsEmptyWithoutABasicSuite) {
  const Tarvo::ScopedSuite<abi::UtilitiesSuite> none(nullptr, Tarvo::kUtilitiesSuite);
  EXPECT_FALSE(none);
  const abi::BasicSuite noAcquire{nullptr, &Release};
  const Tarvo::ScopedSuite<abi::UtilitiesSuite> refused(&noAcquire, Tarvo::kUtilitiesSuite);
  EXPECT_FALSE(refused);
}

}  // namespace
