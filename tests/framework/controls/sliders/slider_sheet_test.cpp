#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/controls/control_builders.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"
#include "pictures/picture_sheet.h"
#include "slider_sheet.h"

namespace Tarvo {
namespace {

using testing::Colours;
using testing::WritePng;

// The sheet at a light and a dark brightness level is written beside the tests for a person to look at; the test
// checks that the levels draw differently and that the controls drew something.
TEST(SliderSheet, TheControlsDrawAtTwoBrightnessLevels) {
  SetProcess(&testing::Process());
  LinkViewTreeBuilders();
  LinkControlBuilders();
  std::set<std::uint32_t> levels[2];
  for (int index = 0; index < 2; ++index) {
    const testing::BrightnessLevel level(index == 0 ? 0 : 3);
    testing::ImageContext sheet(testing::kSheetWidth, testing::kSheetHeight);
    sheet.SetViewBrush(CBrush(index == 0 ? 0xE8E8E8 : 0x383838, kCopyTransfer), true);
    testing::BuildSliderSheet(&sheet);
    sheet.InitializeTree();
    sheet.Clear(index == 0 ? 0xE8E8E8 : 0x383838);
    sheet.DrawPending();
    WritePng(sheet, std::string(LUMENVALE_BINARY_DIR) + "/slider-sheet-" + std::to_string(index) + ".png");
    levels[index] = Colours(sheet);
    EXPECT_GT(levels[index].size(), 20u) << "the sheet shows more than a few flat colours";
  }
  EXPECT_NE(levels[0], levels[1]);
}

}  // namespace
}  // namespace Tarvo
