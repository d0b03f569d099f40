#pragma once
// File and system failures travel as classic status numbers. These are the numbers and the three tables that turn
// POSIX errors, the file manager's error codes and domain-tagged errors into them.

#include <cstdint>
#include <string_view>

#include "abi/results.h"

namespace Tarvo::os {

using OSStatus = int32_t;

namespace status {
constexpr OSStatus kNoErr = abi::kNoError;
constexpr OSStatus kReadErr = abi::kReadError;
constexpr OSStatus kWriteFailed = abi::kWriteError;  // writErr
constexpr OSStatus kDiskFull = abi::kDiskFull;       // dskFulErr
constexpr OSStatus kNsvErr = -35;
constexpr OSStatus kIoErr = abi::kIOError;
constexpr OSStatus kBdNamErr = -37;
constexpr OSStatus kMFulErr = -41;
constexpr OSStatus kFnfErr = abi::kFileNotFound;
constexpr OSStatus kDupFNErr = -48;
constexpr OSStatus kParamErr = abi::kParameterError;
constexpr OSStatus kPermErr = -54;
constexpr OSStatus kWrPermErr = -61;
constexpr OSStatus kMemFullErr = abi::kOutOfMemory;
constexpr OSStatus kDirNFErr = -120;
constexpr OSStatus kUserCanceledErr = abi::kUserCancelled;
constexpr OSStatus kNotAFileErr = -1302;
constexpr OSStatus kFileCodeErr = -1311;
constexpr OSStatus kNotAFolderErr = -1407;
constexpr OSStatus kUnknownErrorErr = -4960;
}  // namespace status

// errno values: ENOENT -43, ENOMEM -41, EACCES -54, EEXIST -48, EINVAL -37, ENOSPC -34, anything else -36.
OSStatus StatusFromErrno(int error);

// The file manager's error codes (4, 260 not found; 256-264 reading; 512-518 writing; 640 and 642 space and volume).
OSStatus StatusFromFileErrorCode(int64_t code);

// An error tagged with its domain: "OSStatus" passes the code, "POSIX" and "Cocoa" go through the tables above,
// any other domain gives -4960.
struct DomainError {
  std::string_view domain;
  int64_t code = 0;
};
constexpr std::string_view kStatusDomain = "OSStatus";
constexpr std::string_view kPosixDomain = "POSIX";
constexpr std::string_view kFileDomain = "Cocoa";
OSStatus StatusFromDomainError(const DomainError* error);

}  // namespace Tarvo::os
