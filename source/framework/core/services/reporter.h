// The service that shows an exception to the user, and the rule by which every boundary of the framework (host
// selectors, toolkit callbacks, timers, posted events) turns whatever it caught into a report.
#pragma once

namespace Tarvo {

class CException;

class CReporter {
 public:
  virtual ~CReporter() = default;

  // Nothing for a silent exception, a beep for one that wants no alert, else an alert.
  virtual void Report(const CException& exception);
  // Reports a default CException.
  virtual void ReportUnknown();
};

CReporter* GetReporter(bool create = true);

// Inside a catch block: rethrows a CException as it is, a standard exception as an empty CError, and anything else
// as a plain CException.
[[noreturn]] void RethrowAsFrameworkException();

// Inside a catch block: reports the exception being handled by the boundary rule. Never throws.
void ReportCurrentException() noexcept;

// Runs the work and reports whatever it throws; true when it finished.
template <typename Work>
bool RunReportingExceptions(Work&& work) noexcept {
  try {
    work();
    return true;
  } catch (...) {
    ReportCurrentException();
    return false;
  }
}

}  // namespace Tarvo
