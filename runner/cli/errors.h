#pragma once
// How the command line ends: a wrong command line (exit 2), a failure (exit 1, one plain sentence), an interrupt
// (exit 130), a dialog cancelled by the user (exit 130, nothing written).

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
struct Cancelled : std::runtime_error {
  Cancelled() : std::runtime_error("The dialog was cancelled; nothing was written.") {}
};

}  // namespace runner
