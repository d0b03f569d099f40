// Every filter over 32-bit documents whose samples are no numbers, infinite or far outside 0..1: a filter may make
// of them what it likes, but it must finish without reading outside its tables.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runner_process.h"

namespace standin::test {
namespace {

Document HostileDocument(ImageMode mode) {
  Document doc = Noise(mode, 32, 16, 16);
  const double inf = std::numeric_limits<double>::infinity();
  const double hostile[] = {std::nan(""), inf, -inf, 1e30, -1e30, 7.5, -3};
  int k = 0;
  for (int plane = 0; plane < doc.PlaneCount(); ++plane)
    for (int32_t y = 0; y < doc.height; y += 2)
      for (int32_t x = (y / 2) % 3; x < doc.width; x += 3) doc.Set(plane, x, y, hostile[k++ % std::size(hostile)]);
  return doc;
}

TEST(HostileSamples, EveryFilterFinishesOnNaNInfinitiesAndValuesFarOutsideTheRange) {
  for (const auto& plugin : Plugins()) {
    if (plugin.kind != PluginKind::Filter || !plugin.available || !Module().HasPlugin(plugin.name)) continue;
    for (ImageMode mode : {ImageMode::RGB, ImageMode::Grey}) {
      Document doc = HostileDocument(mode);
      std::string why;
      if (!Accepts(plugin, RecordMode(doc.mode, doc.depth), doc.depth, doc.PlaneCount(), why)) continue;
      std::vector<std::string> keys;
      if (std::string(plugin.name) == "Displace") keys = {"file=" + (Samples() / "map.lvd").string()};
      const RunResult run = Module().Filter(plugin.name, doc, keys);
      EXPECT_TRUE(run.Ok()) << plugin.name << " in " << ModeName(mode) << ": " << DescribeResult(run.result);
    }
  }
}

}  // namespace
}  // namespace standin::test
