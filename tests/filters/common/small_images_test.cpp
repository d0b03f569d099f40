// Every side from one pixel up, and tiles one pixel either side of their size: the engines read and write only
// inside what the host delivered (the checkers of the sanitised builds watch this) and finish cleanly.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/harness.h"

namespace Project {
namespace {

using standin::ImageMode;
using standin::test::Module;
using standin::test::Noise;

struct Engine {
  const char* name;
  std::vector<std::string> keys;
  std::initializer_list<int> depths;
};

// One plane, and four: grey and CMYK, or RGB with an extra plane where no mode of four planes has 32-bit samples.
struct Layout {
  ImageMode mode;
  int extraPlanes;
};

Layout LayoutOf(int planes, int depth) {
  if (planes == 1) return {ImageMode::Grey, 0};
  if (depth == 32) return {ImageMode::RGB, 1};
  return {ImageMode::CMYK, 0};
}

TEST(SmallImages, EverySideFromOnePixelRunsInsideItsBuffers) {
  const Engine engines[] = {
      {"Deinterlace", {"IntE=ElmE"}, {8, 16, 32}},       {"Deinterlace", {"IntE=ElmO"}, {8}},
      {"Tiles", {"TlNm=2", "FlCl=FlIn", "FlRs=1"}, {8}}, {"SmartBlur", {"SmBM=SBMO"}, {8}},
      {"ColorHalftone", {"Rds =4"}, {8, 16, 32}},        {"Pointillize", {"ClSz=3", "FlRs=1"}, {8, 16, 32}},
  };
  const int sides[][2] = {{1, 1}, {1, 3}, {2, 2}, {3, 1}, {3, 3}, {5, 2}, {511, 2}, {513, 3}, {2, 513}};
  for (const Engine& engine : engines) {
    for (const int depth : engine.depths) {
      for (const auto& side : sides) {
        for (const int planes : {1, 4}) {
          const Layout layout = LayoutOf(planes, depth);
          auto doc = Noise(layout.mode, depth, side[0], side[1], layout.extraPlanes);
          const auto run = Module().Filter(engine.name, doc, engine.keys);
          // A single pixel holds no halftone dot.
          const bool noDots = std::string(engine.name) == "ColorHalftone" && side[0] * side[1] == 1;
          EXPECT_EQ(run.result, noDots ? -98 : 0)
              << engine.name << " " << side[0] << " x " << side[1] << " depth " << depth << " planes " << planes;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Project
