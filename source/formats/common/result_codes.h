#pragma once

#include <cstdint>

// Result codes that the formats hand back to the host. Zero is success; everything else is a failure.
namespace Project {

using FormatResult = std::int16_t;

inline constexpr FormatResult kNoError = 0;
inline constexpr FormatResult kSeekFailed = -1;            // an lseek failed or landed elsewhere; also a zero width
inline constexpr FormatResult kIoError = -36;              // a read of the descriptor failed
inline constexpr FormatResult kEndOfFile = -39;            // the data ended before the bytes asked for
inline constexpr FormatResult kMemoryFull = -108;          // no memory, no stream or no per-document handle
inline constexpr FormatResult kUserCancelled = -128;       // the abort test or the dialog said stop
inline constexpr FormatResult kCannotWriteImage = -30500;  // parameters or an image mode the format cannot take
inline constexpr FormatResult kCannotReadFile = -30501;    // a file the format cannot read, or a short write
inline constexpr FormatResult kNoHostService = -30900;     // no file descriptor, property procedure or suite

// Estimates go into signed 32-bit fields of the host record.
inline constexpr std::int64_t kLargestEstimate = 2'147'483'647;

}  // namespace Project
