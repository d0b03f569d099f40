/*
 * Maps failures from three numbering schemes onto one set of status numbers, with the domain tag
 * choosing the table.
 */
#include "os/file_status.h"

#include <cerrno>

namespace Tarvo::os {

// An errno of 0 also lands in the default and gives kIoErr, so callers must rule out success
// first.
OSStatus StatusFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return status::kFnfErr;
    case ENOMEM:
      return status::kMFulErr;
    case EACCES:
      return status::kPermErr;
    case EEXIST:
      return status::kDupFNErr;
    case EINVAL:
      return status::kBdNamErr;
    case ENOSPC:
      return status::kDiskFull;
    default:
      return status::kIoErr;
  }
}

// The ranges are not uniform: within 512 to 518, code 513 gives kWrPermErr and 515
// kUnknownErrorErr, while the rest give kWriteFailed.
OSStatus StatusFromFileErrorCode(int64_t code) {
  switch (code) {
    case 4:
    case 260:
      return status::kFnfErr;
    case 256:
    case 257:
    case 258:
    case 259:
    case 261:
    case 262:
    case 263:
    case 264:
      return status::kReadErr;
    case 512:
    case 514:
    case 516:
    case 517:
    case 518:
      return status::kWriteFailed;
    case 513:
    case 642:
      return status::kWrPermErr;
    case 515:
      return status::kUnknownErrorErr;
    case 640:
      return status::kDiskFull;
    case 769:
      return status::kFileCodeErr;
    case 3072:
      return status::kUserCanceledErr;
    default:
      return status::kUnknownErrorErr;
  }
}

// A null error means success. ENOSPC under "POSIX" gives kDiskFull, as does 640 under "Cocoa"; an
// "OSStatus" code passes through unchanged.
OSStatus StatusFromDomainError(const DomainError* error) {
  if (error == nullptr) return status::kNoErr;
  if (error->domain == kStatusDomain) return static_cast<OSStatus>(error->code);
  if (error->domain == kPosixDomain) return StatusFromErrno(static_cast<int>(error->code));
  if (error->domain == kFileDomain) return StatusFromFileErrorCode(error->code);
  return status::kUnknownErrorErr;
}

}  // namespace Tarvo::os
