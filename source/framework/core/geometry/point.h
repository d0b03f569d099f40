// Points of the plane, y growing downwards: 32-bit, 16-bit and double precision.
#pragma once

#include <cstdint>

namespace Tarvo {

struct CPointL {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const CPointL&, const CPointL&) = default;
};

struct CPointS {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(const CPointS&, const CPointS&) = default;
};

struct CPointD {
  double x = 0;
  double y = 0;
  friend bool operator==(const CPointD&, const CPointD&) = default;
};

}  // namespace Tarvo
