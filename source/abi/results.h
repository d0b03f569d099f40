// The result codes that cross between the editor and the module, and the selector numbers of the three protocols
// (filter, format, export).
//
// A result of 0 is success. A negative result is an error that the editor puts into words; a positive one means
// "failed" and the editor says nothing more (the module has already told the user). kUserCancelled is a cancel.
#pragma once

#include <cstdint>

#include "abi/types.h"

namespace lumenvale_abi {

inline constexpr HostResult kNoError = 0;
inline constexpr HostResult kFailed = 1;

// The classic system statuses that the module passes on from file and memory work.
inline constexpr HostResult kReadError = -19;
inline constexpr HostResult kWriteError = -20;
inline constexpr HostResult kPermissionError = -23;
inline constexpr HostResult kDiskFull = -34;
inline constexpr HostResult kIOError = -36;
inline constexpr HostResult kEndOfFile = -39;
inline constexpr HostResult kFileNotFound = -43;
inline constexpr HostResult kFileLocked = -45;
inline constexpr HostResult kVolumeLocked = -46;
inline constexpr HostResult kParameterError = -50;
inline constexpr HostResult kOutOfMemory = -108;
inline constexpr HostResult kNullHandle = -109;
inline constexpr HostResult kFreeBlockUsed = -111;
inline constexpr HostResult kUserCancelled = -128;
inline constexpr HostResult kResourceNotFound = -192;

// The plug-in interface's own codes.
inline constexpr HostResult kFilterBadParameters = -30100;  // a filter selector other than 0 to 5
inline constexpr HostResult kFilterBadMode = -30101;        // an image mode that the filter does not take
inline constexpr HostResult kExportBadParameters = -30200;  // an export selector above 4
inline constexpr HostResult kFormatBadParameters = -30500;  // options or an image mode that the format cannot take
inline constexpr HostResult kFormatCannotRead = -30501;     // a damaged file, a short write, no file descriptor
// The file-check selector (FormatSelector::Selector17) passes these two codes on unchanged; every other failure
// there answers kFormatCannotRead.
inline constexpr HostResult kFormatFileCheckCode30504 = -30504;
inline constexpr HostResult kFormatFileCheckCode30505 = -30505;
inline constexpr HostResult kMissingHostService = -30900;  // a suite, table or callback that the plug-in needs

// Filter protocol: parameters only before a dialog run, then prepare, start, continue while a rectangle is
// requested, finish.
enum class FilterSelector : std::int16_t {
  About = 0,
  Parameters = 1,
  Prepare = 2,
  Start = 3,
  Continue = 4,
  Finish = 5,
};

// Format protocol: four families of prepare, start, continue and finish (read, options, estimate, write), and
// selectors that the module forwards without behaviour of its own, named by number. 24 and 25 keep a format
// object alive across sequences and let it go again.
enum class FormatSelector : std::int16_t {
  About = 0,
  ReadPrepare = 1,
  ReadStart = 2,
  ReadContinue = 3,
  ReadFinish = 4,
  OptionsPrepare = 5,
  OptionsStart = 6,
  OptionsContinue = 7,
  OptionsFinish = 8,
  EstimatePrepare = 9,
  EstimateStart = 10,
  EstimateContinue = 11,
  EstimateFinish = 12,
  WritePrepare = 13,
  WriteStart = 14,
  WriteContinue = 15,
  WriteFinish = 16,
  Selector17 = 17,  // file check; the module cannot look at the file here and always refuses
  Selector18 = 18,
  Selector19 = 19,
  Selector20 = 20,
  Selector21 = 21,
  Selector22 = 22,
  Selector23 = 23,
  Retain = 24,
  Release = 25,
  Selector26 = 26,
  Selector27 = 27,  // 27 to 33 share one handler, which receives the selector
  Selector28 = 28,
  Selector29 = 29,
  Selector30 = 30,
  Selector31 = 31,
  Selector32 = 32,
  Selector33 = 33,
  Selector34 = 34,
  Selector35 = 35,
  Selector36 = 36,
  Selector37 = 37,
  Selector38 = 38,
  Selector39 = 39,
  Selector40 = 40,
};
inline constexpr std::int16_t kLastFormatSelector = 40;

// Export protocol: note the order of the numbers: prepare is 4 and comes first.
enum class ExportSelector : std::int16_t {
  About = 0,
  Start = 1,
  Continue = 2,
  Finish = 3,
  Prepare = 4,
};

// Statuses of the channel ports that mean the user stopped the work.
inline constexpr SuiteResult kPortStopped = static_cast<SuiteResult>(MakeFourCC("stop"));
inline constexpr SuiteResult kPortStoppedUpper = static_cast<SuiteResult>(MakeFourCC("STOP"));

}  // namespace lumenvale_abi
