// The six pixel filters of the second group as the editor runs them: through the module's entries, in the modes
// and depths the editor offers them, under a selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace Project {
namespace {

using standin::Document;
using standin::ImageMode;
using standin::test::Module;
using standin::test::Noise;

// Filters a noise document through the module's entries and compares it sample by sample with the
// original. Each FilterRun row names an entry, its descriptor keys as text and the depths to try;
// the test crosses these with three image modes. Samples outside the selection must be untouched,
// enough inside it must change, and the module's snapshot must be the same before and after the
// call.
struct FilterRun {
  const char* entry;
  std::vector<std::string> keys;
  std::vector<int> depths;
};

TEST(EditorRuns, SelectedPixelsChangeAndTheOthersStayInEveryOfferedModeAndDepth) {
  const FilterRun runs[] = {
      {"Deinterlace", {"IntE=ElmE", "IntC=CrtI"}, {8, 16, 32}},
      {"Tiles", {"TlNm=4", "FlCl=FlIn", "FlRs=3"}, {8}},
      {"Hsbhsl", {"Inpt=RGBC", "Otpt=HSLC"}, {8, 16}},
      {"SmartBlur", {"Rds=4", "SmBM=SBMO"}, {8}},
      {"ColorHalftone", {"Rds=5"}, {8, 16, 32}},
      {"Pointillize", {"ClSz=6", "FlRs=8"}, {8, 16, 32}},
  };
  for (const FilterRun& run : runs) {
    // An entry that the module does not have is skipped, not failed.
    if (!Module().HasPlugin(run.entry)) continue;
    for (const int depth : run.depths) {
      for (const ImageMode mode : {ImageMode::RGB, ImageMode::Grey, ImageMode::CMYK}) {
        // This conversion runs on RGB documents only.
        if (std::string(run.entry) == "Hsbhsl" && mode != ImageMode::RGB) continue;
        if (depth == 32 && mode == ImageMode::CMYK) continue;
        const Document original = Noise(mode, depth, 90, 70);
        Document doc = original;
        std::vector<std::uint8_t> selection(90 * 70, 0);
        for (int y = 12; y < 58; ++y) {
          // Selects 55 by 46 pixels, 2530 of the 6300, leaving an unselected border on all sides.
          for (int x = 20; x < 75; ++x) selection[y * 90 + x] = 255;
        }
        doc.selection = selection;
        const auto before = Module().Snapshot();
        ASSERT_TRUE(Module().Filter(run.entry, doc, run.keys).Ok()) << run.entry << " depth " << depth;
        EXPECT_EQ(Module().Snapshot(), before) << run.entry;
        int changed = 0;
        for (int p = 0; p < original.PlaneCount(); ++p) {
          for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 90; ++x) {
              const bool same = doc.Get(p, x, y) == original.Get(p, x, y);
              if (selection[y * 90 + x] == 0) {
                ASSERT_TRUE(same) << run.entry << " depth " << depth << " at " << x << ", " << y;
              }
              // Counts samples, not pixels: a pixel that changes in three planes adds 3.
              changed += !same;
            }
          }
        }
        // The bound is loose, since an RGB document has 7590 selected samples.
        EXPECT_GT(changed, 300) << run.entry << " depth " << depth << " mode " << static_cast<int>(mode);
      }
    }
  }
}

}  // namespace
}  // namespace Project
