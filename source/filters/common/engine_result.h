// The results that an engine main answers the host with, in the engines' words for the protocol's codes.
#pragma once

#include <cstdint>

#include "abi/results.h"

namespace Project {

inline constexpr std::int16_t kResultOk = abi::kNoError;
inline constexpr std::int16_t kResultStopped = abi::kFailed;  // image too large, or the user stopped: nothing to report
inline constexpr std::int16_t kResultOutOfMemory = abi::kOutOfMemory;
inline constexpr std::int16_t kResultCancelled = abi::kUserCancelled;
inline constexpr std::int16_t kResultNoResource = abi::kResourceNotFound;
inline constexpr std::int16_t kResultBadSelector = abi::kFilterBadParameters;
inline constexpr std::int16_t kResultBadMode = abi::kFilterBadMode;
inline constexpr std::int16_t kResultMissingService = abi::kMissingHostService;

using Selector = abi::FilterSelector;

}  // namespace Project
