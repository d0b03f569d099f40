// Turns whatever a host-selector step throws into the host's result code.
//
// A host error hands its own code on without a report. Any other exception is shown to the user once, through the
// reporter, and becomes 1. Nothing escapes to the host.
#pragma once

#include <cstdint>
#include <exception>

#include "abi/results.h"
#include "framework/core/errors/exception.h"
#include "framework/core/services/reporter.h"
#include "host/errors/lumenvale_error.h"

namespace Tarvo {

inline constexpr std::int16_t kHandlerFailed = abi::kFailed;

// A step's answer as the host's result: 0 when it went through, else kHandlerFailed.
inline std::int16_t Succeeded(bool ok) { return ok ? 0 : kHandlerFailed; }

// Reports an exception that is not a host error; never throws.
void ReportHandlerFailure(const CException& error) noexcept;
void ReportUnknownHandlerFailure() noexcept;

template <class Step>
std::int16_t GuardHandler(Step&& step) noexcept {
  try {
    return step();
  } catch (const CLumenvaleError& error) {
    return error.Code();
  } catch (const CException& error) {
    ReportHandlerFailure(error);
  } catch (const std::exception& error) {
    ReportHandlerFailure(ErrorFromStdException(error));
  } catch (...) {
    ReportUnknownHandlerFailure();
  }
  return kHandlerFailed;
}

}  // namespace Tarvo
