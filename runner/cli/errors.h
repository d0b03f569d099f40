#pragma once
// How the command line ends: a wrong command line (exit 2), a failure (exit 1, one plain sentence), an interrupt
// (exit 130).

#include <stdexcept>

namespace runner {

enum ExitCode { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2, kExitInterrupted = 130 };

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct Interrupted : std::runtime_error {
  Interrupted() : std::runtime_error("interrupted") {}
};

}  // namespace runner
