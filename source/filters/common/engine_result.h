// The results that an engine main answers the host with.
#pragma once

#include <cstdint>

namespace Project {

inline constexpr std::int16_t kResultOk = 0;
inline constexpr std::int16_t kResultStopped = 1;  // image too large, or the user stopped the run: nothing to report
inline constexpr std::int16_t kResultOutOfMemory = -108;
inline constexpr std::int16_t kResultCancelled = -128;
inline constexpr std::int16_t kResultNoResource = -192;
inline constexpr std::int16_t kResultBadSelector = -30100;
inline constexpr std::int16_t kResultBadMode = -30101;
inline constexpr std::int16_t kResultMissingService = -30900;

enum class Selector : std::int16_t {
  About = 0,
  Parameters = 1,
  Prepare = 2,
  Start = 3,
  Continue = 4,
  Finish = 5,
};

}  // namespace Project
