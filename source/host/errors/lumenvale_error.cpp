#include "host/errors/lumenvale_error.h"

#include <array>
#include <utility>

namespace Tarvo {

namespace {

constexpr std::array<std::pair<std::int16_t, const char*>, 14> kExplanations{{
    {-19, "$$$/Tarvo/LumenvaleError/readErr=The data could not be read."},
    {-20, "$$$/Tarvo/LumenvaleError/writErr=The data could not be written."},
    {-23, "$$$/Tarvo/LumenvaleError/openErr=The requested read or write permission is not allowed."},
    {-34, "$$$/Tarvo/LumenvaleError/dskFulErr=The disk is full."},
    {-36, "$$$/Tarvo/LumenvaleError/ioErr=A file system error has occurred."},
    {-39, "$$$/Tarvo/LumenvaleError/eofErr=The end of the data was prematurely reached."},
    {-43, "$$$/Tarvo/LumenvaleError/fnfErr=The file or directory could not be found."},
    {-45, "$$$/Tarvo/LumenvaleError/fLckdErr=The file is locked."},
    {-46, "$$$/Tarvo/LumenvaleError/vLckdErr=The disk volume is locked."},
    {-50, "$$$/Tarvo/LumenvaleError/paramErr=There is an error in the parameter list."},
    {-108, "$$$/Tarvo/LumenvaleError/memFullErr=There is not enough memory."},
    {-109, "$$$/Tarvo/LumenvaleError/nilHandleErr=An attempt was made to use a NULL handle."},
    {-111, "$$$/Tarvo/LumenvaleError/memWZErr=An attempt was made to operate on a free memory block."},
    {-128, "$$$/Tarvo/LumenvaleError/userCanceledErr=The operation was canceled."},
}};

constexpr const char* kUnknownExplanation = "$$$/Tarvo/LumenvaleError/Unknown=An unknown host error has occurred.";

}  // namespace

const char* HostErrorExplanation(std::int16_t code) {
  for (const auto& [known, text] : kExplanations) {
    if (known == code) return text;
  }
  return kUnknownExplanation;
}

void CLumenvaleError::GetExplanation(CString& out) const { out = CString(HostErrorExplanation(code_)); }

}  // namespace Tarvo
