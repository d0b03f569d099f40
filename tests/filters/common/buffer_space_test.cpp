// The memory that each distortion engine declares at prepare: its tables, one tile of coordinates and its block.
#include <gtest/gtest.h>

#include "filters/fixture/filter_host.h"
#include "filters/pinch/pinch.h"
#include "filters/polar/polar.h"
#include "filters/ripple/ripple.h"
#include "filters/twirl/twirl.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;

// N is the table hypot of twice the longer side with itself: 848 for a longer side of 300, 1979 for 700.
TEST(DistortionBufferSpace, FollowsEachEnginesFormula) {
  struct Case {
    const char* name;
    fixture::EngineMain main;
    int width, height;
    std::int32_t bytes;
  };
  const Case cases[] = {
      {"Twirl", TwirlMain, 300, 200, (848 + 300 * 200) * 8 + 3808},
      {"Twirl", TwirlMain, 700, 600, (1979 + 512 * 512) * 8 + 3808},
      {"Pinch", PinchMain, 300, 200, (200 + 2) * 300 * 8 + 4 * 848 + 1646},
      {"Pinch", PinchMain, 700, 600, (512 + 2) * 512 * 8 + 4 * 1979 + 1646},
      {"Ripple", RippleMain, 300, 200, 200 * 8 * 300 + 41000},
      {"Ripple", RippleMain, 700, 600, 512 * 8 * 512 + 41000},
      {"Polar", PolarMain, 300, 200, 200 * 8 * 300},
      {"Polar", PolarMain, 700, 600, 512 * 8 * 512},
  };
  for (const Case& c : cases) {
    FilterHost host(Image(c.width, c.height, 1, 8));
    ASSERT_EQ(host.Begin(c.main, {}, 2), 0) << c.name;
    EXPECT_EQ(host.record.bufferSpace, c.bytes) << c.name << " " << c.width << " x " << c.height;
    host.Call(c.main, 5);
  }
}

}  // namespace
}  // namespace Project
