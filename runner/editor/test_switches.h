#pragma once
// Switches that tests set to provoke failures, and the counts they check afterwards. The editor consults them on
// every service call; a run without switches never fails on their account.

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

#include "abi/results.h"

namespace standin {

struct TestSwitches {
  int64_t failServiceCall = 0;  // fail the nth service call (1-based); 0: never
  int64_t abortAtQuery = 0;     // the abort callback answers true from the nth query on; 0: never
  bool poisonBuffers = false;   // fill new buffers and handles with kPoison instead of zeros
  int imageServicesVersion = 4;
  int16_t failedAdvanceResult = abi::kOutOfMemory;  // what advance state answers when it is the failing call
};

constexpr uint8_t kPoison = 0xA5;

struct Counters {
  int64_t serviceCalls = 0;
  int64_t abortQueries = 0;
  const char* failedCall = nullptr;       // the name of the service that the nth-call switch failed
  int64_t handles = 0;                    // live handles made through the handle table or the suites
  int64_t buffers = 0;                    // live buffers of the buffer table and the buffer suite
  int64_t ports = 0;                      // live channel ports
  std::map<std::string, int64_t> suites;  // acquisitions minus releases, by name

  int64_t SuiteBalance() const {
    int64_t total = 0;
    for (const auto& [name, count] : suites) total += count;
    return total;
  }
};

}  // namespace standin
