// Every side from one pixel up, and tiles one pixel either side of their size: the engines read and write only
// inside what the host delivered (the checkers of the sanitised builds watch this) and finish cleanly.
#include <gtest/gtest.h>

#include <initializer_list>

#include "filters/colorhalftone/color_halftone.h"
#include "filters/deinterlace/deinterlace.h"
#include "filters/fixture/filter_host.h"
#include "filters/hsbhsl/hsbhsl.h"
#include "filters/pointillize/pointillize.h"
#include "filters/smartblur/smart_blur.h"
#include "filters/tiles/tiles.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Integer;

struct Engine {
  const char* name;
  fixture::EngineMain main;
  fixture::Script script;
  std::initializer_list<int> depths;
};

TEST(SmallImages, EverySideFromOnePixelRunsInsideItsBuffers) {
  const Engine engines[] = {
      {"De-Interlace", DeinterlaceMain, {Enum("IntE", "ElmE")}, {8, 16, 32}},
      {"De-Interlace odd", DeinterlaceMain, {Enum("IntE", "ElmO")}, {8}},
      {"Tiles", TilesMain, {Integer("TlNm", 2), Enum("FlCl", "FlIn"), Integer("FlRs", 1)}, {8}},
      {"Smart Blur", SmartBlurMain, {Enum("SmBM", "SBMO")}, {8}},
      {"Color Halftone", ColorHalftoneMain, {Integer("Rds ", 4)}, {8, 16, 32}},
      {"Pointillize", PointillizeMain, {Integer("ClSz", 3), Integer("FlRs", 1)}, {8, 16, 32}},
  };
  const int sides[][2] = {{1, 1}, {1, 3}, {2, 2}, {3, 1}, {3, 3}, {5, 2}, {511, 2}, {513, 3}, {2, 513}};
  for (const Engine& engine : engines) {
    for (const int depth : engine.depths) {
      for (const auto& side : sides) {
        for (const int planes : {1, 4}) {
          FilterHost host(fixture::NoisyImage(side[0], side[1], planes, depth));
          const std::int16_t result = host.Run(engine.main, engine.script);
          // A single pixel holds no halftone dot.
          const bool noDots = engine.main == ColorHalftoneMain && side[0] * side[1] == 1;
          EXPECT_EQ(result, noDots ? -98 : 0)
              << engine.name << " " << side[0] << " x " << side[1] << " depth " << depth << " planes " << planes;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Project
