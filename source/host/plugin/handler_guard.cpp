#include "host/plugin/handler_guard.h"

namespace Tarvo {

void ReportHandlerFailure(const CException& error) noexcept {
  try {
    if (CReporter* reporter = GetReporter(true)) reporter->Report(error);
  } catch (...) {
    // A report that fails has nowhere else to go.
  }
}

void ReportUnknownHandlerFailure() noexcept {
  try {
    if (CReporter* reporter = GetReporter(true)) reporter->ReportUnknown();
  } catch (...) {
  }
}

}  // namespace Tarvo
