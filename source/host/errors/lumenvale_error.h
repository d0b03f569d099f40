// The exception that carries a host result code through the framework.
//
// Plug-in code throws it when an engine main or a host procedure answers a non-zero code; the host-selector handlers
// catch it by type and hand the code to the host unchanged, without a report. Reported anywhere else, it explains
// itself with a text chosen by the code.
#pragma once

#include <cstdint>

#include "framework/core/errors/exception.h"

namespace Tarvo {

class CLumenvaleError : public CException {
 public:
  explicit CLumenvaleError(std::int16_t code) : code_(code) {}
  ~CLumenvaleError() override = default;

  std::int16_t Code() const { return code_; }

  void GetExplanation(CString& out) const override;

 private:
  std::int16_t code_;
};

// The explanation key for a host result code, "Unknown" for codes without one of their own.
const char* HostErrorExplanation(std::int16_t code);

}  // namespace Tarvo
