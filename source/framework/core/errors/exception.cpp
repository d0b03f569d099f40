/*
 * Supplies the default texts of the exception base class and the helpers that turn a status or
 * null pointer into a thrown CSystemError. Message and Explanation go through the virtual
 * GetMessage and GetExplanation, so a subclass need override only those two.
 */
#include "framework/core/errors/exception.h"

#include "framework/core/errors/throw_if.h"
#include "os/file_status.h"
#include "os/memory.h"

namespace Tarvo {
CString CException::Message() const {
  CString out;
  GetMessage(out);
  return out;
}

void CException::GetMessage(CString& out) const {
  out = "$$$/Tarvo/Exception/Task=The operation could not be completed.";
}

CString CException::Explanation() const {
  CString out;
  GetExplanation(out);
  return out;
}

void CException::GetExplanation(CString& out) const { out.Clear(); }

CError::CError(const char* explanation, bool silent, bool alert)
    : explanation_(explanation), silent_(silent), alert_(alert) {}

CError ErrorFromStdException(const std::exception&) { return CError(nullptr, false, true); }

void ThrowIfOSError(std::int32_t status) {
  if (status != 0) throw CSystemError(status);
}

void ThrowIfNull(const void* pointer) {
  if (pointer == nullptr) throw CSystemError(os::status::kMemFullErr);
}

// The allocator's status is read only after a null pointer, so a status left by an earlier call
// cannot make a good pointer throw.
void ThrowIfNullMemError(const void* pointer) {
  if (pointer != nullptr) return;
  const std::int32_t status = os::MemError();
  throw CSystemError(status != 0 ? status : os::status::kMemFullErr);
}

}  // namespace Tarvo
