// Every filter gives the same bytes whether its work is split over one, two or seven workers. HSB/HSL's conversion
// is the editor's colour-space suite, which the fixture stands in for with one that turns the components around.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "filters/colorhalftone/color_halftone.h"
#include "filters/common/processor_count.h"
#include "filters/crystallize/crystallize.h"
#include "filters/deinterlace/deinterlace.h"
#include "filters/displace/displace.h"
#include "filters/extrude/extrude.h"
#include "filters/fibers/fibers.h"
#include "filters/fixture/filter_host.h"
#include "filters/fixture/host_suites.h"
#include "filters/hsbhsl/hsbhsl.h"
#include "filters/lensflare/lens_flare.h"
#include "filters/mezzotint/mezzotint.h"
#include "filters/pinch/pinch.h"
#include "filters/pointillize/pointillize.h"
#include "filters/polar/polar.h"
#include "filters/radialblur/radial_blur.h"
#include "filters/ripple/ripple.h"
#include "filters/shear/shear.h"
#include "filters/smartblur/smart_blur.h"
#include "filters/spherize/spherize.h"
#include "filters/tiles/tiles.h"
#include "filters/twirl/twirl.h"
#include "filters/wave/wave.h"
#include "filters/wind/wind.h"
#include "filters/zigzag/zigzag.h"
#include "host/engine_services/park_miller.h"
#include "os/random.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Integer;

struct Engine {
  const char* name;
  fixture::EngineMain main;
};

// Defaults everywhere, and one seed under both of the codes that the seeded filters read.
const fixture::Script kSeeded = {Integer("FlRs", 7), Integer("RndS", 7)};  // NOLINT(cert-err58-cpp)

// A displacement map of one grey 8-bit channel, raw: the editor's document header, then the samples.
std::string WriteMap(int columns, int rows) {
  std::vector<unsigned char> out = {'8', 'B', 'L', 'V', 0, 1, 0, 0, 0, 0, 0, 0};
  auto big = [&](std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
  };
  big(1, 2);  // channels
  big(static_cast<std::uint32_t>(rows), 4);
  big(static_cast<std::uint32_t>(columns), 4);
  big(8, 2);  // depth
  big(1, 2);  // grey
  big(0, 4);
  big(0, 4);
  big(0, 4);
  big(0, 2);  // raw
  for (int i = 0; i < columns * rows; ++i) out.push_back(static_cast<unsigned char>((i * 37) % 251));
  std::string path = "/tmp/worker-counts-map-" + std::to_string(getpid()) + ".lvd";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  return path;
}

TEST(WorkerCountsThreads, EveryFilterGivesTheSameBytesWithOneTwoAndSevenWorkers) {
  const Engine engines[] = {
      {"Color Halftone", ColorHalftoneMain},
      {"Crystallize", CrystallizeMain},
      {"De-Interlace", DeinterlaceMain},
      {"Displace", DisplaceMain},
      {"Extrude", ExtrudeMain},
      {"Fibers", FibersMain},
      {"HSB/HSL", HsbHslMain},
      {"Lens Flare", LensFlareMain},
      {"Mezzotint", MezzotintMain},
      {"Pinch", PinchMain},
      {"Pointillize", PointillizeMain},
      {"Polar", PolarMain},
      {"Radial Blur", RadialBlurMain},
      {"Ripple", RippleMain},
      {"Shear", ShearMain},
      {"Smart Blur", SmartBlurMain},
      {"Spherize", SpherizeMain},
      {"Tiles", TilesMain},
      {"Twirl", TwirlMain},
      {"Wave", WaveMain},
      {"Wind", WindMain},
      {"ZigZag", ZigzagMain},
  };
  const fixture::Image image = fixture::NoisyImage(150, 97, 3, 8, 5);
  const std::string map = WriteMap(23, 17);
  for (const Engine& engine : engines) {
    fixture::Script script = kSeeded;
    if (engine.main == DisplaceMain) script.push_back(fixture::Alias("DspF", map));
    if (engine.main == ShearMain) fixture::AppendPoints(script, "ShrP", {{0, 1}, {30, 64}, {0, 128}});  // a bend
    auto run = [&](int workers) {
      // The filters that draw from the shared generators, and Radial Blur's jitter, start from the same place.
      ParkMillerSeed(1);
      Tarvo::os::Srand(1);
      Tarvo::os::Srandom(1);
      if (RadialBlurEngine* blur = CurrentRadialBlurEngine()) blur->jitterCounter = 0;
      OverrideProcessorCount(workers);
      FilterHost host(image);
      const std::int16_t result = host.Run(engine.main, script);
      OverrideProcessorCount(0);
      EXPECT_EQ(result, 0) << engine.name << " with " << workers << " workers";
      return host.result;
    };
    const fixture::Image one = run(1);
    EXPECT_FALSE(one == image) << engine.name << " left the image as it was";
    EXPECT_TRUE(run(2) == one) << engine.name << ": two workers differ from one";
    EXPECT_TRUE(run(7) == one) << engine.name << ": seven workers differ from one";
  }
  std::remove(map.c_str());
}

}  // namespace
}  // namespace Project
