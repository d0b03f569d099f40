#pragma once

#include <cstdint>

#include "abi/results.h"

// Result codes that the formats hand back to the host. Zero is success; everything else is a failure.
namespace Project {

using FormatResult = std::int16_t;

inline constexpr FormatResult kNoError = abi::kNoError;
// An lseek failed or landed elsewhere; also a zero width.
inline constexpr FormatResult kSeekFailed = -1;
// A read of the descriptor failed.
inline constexpr FormatResult kIoError = abi::kIOError;
// The data ended before the bytes asked for.
inline constexpr FormatResult kEndOfFile = abi::kEndOfFile;
// No memory, no stream or no per-document handle.
inline constexpr FormatResult kMemoryFull = abi::kOutOfMemory;
// The abort test or the dialog said stop.
inline constexpr FormatResult kUserCancelled = abi::kUserCancelled;
// Options, an image mode or a kind of file that the format does not take, when reading as when writing.
inline constexpr FormatResult kNotSupported = abi::kFormatBadParameters;
// A file the format cannot read, or a short write.
inline constexpr FormatResult kCannotReadFile = abi::kFormatCannotRead;
// No file descriptor, property procedure or suite.
inline constexpr FormatResult kNoHostService = abi::kMissingHostService;

// Estimates go into signed 32-bit fields of the host record.
inline constexpr std::int64_t kLargestEstimate = 2'147'483'647;

}  // namespace Project
