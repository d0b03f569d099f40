#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/controls/button_graphic.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"
#include "pictures/picture_sheet.h"

namespace Tarvo {
namespace {

using testing::Colours;
using testing::WritePng;

using testing::ImageContext;

constexpr std::int32_t kCellWidth = 44;
constexpr std::int32_t kCellHeight = 26;
constexpr std::int32_t kColumns = 4;  // off, on, neutral, default mark
constexpr std::int32_t kStates = 6;
constexpr std::int32_t kStyles[] = {kButtonStyle_Default, kButtonStyle_Bevel, kButtonStyle_Tool,
                                    kButtonStyle_Disclosure, kButtonStyle_None};
constexpr std::int32_t kStyleCount = 5;

// Every style in its six drawing states: off, on, neutral, then the default mark; one row for each state.
void DrawSheet(ImageContext& sheet, std::int32_t left) {
  for (std::int32_t styleIndex = 0; styleIndex < kStyleCount; ++styleIndex) {
    std::unique_ptr<CButtonGraphic> graphic(NewButtonGraphic(kStyles[styleIndex]));
    for (std::int32_t state = 0; state < kStates; ++state) {
      for (std::int32_t column = 0; column < kColumns; ++column) {
        const std::int32_t x = left + column * kCellWidth + 4;
        const std::int32_t y = (styleIndex * kStates + state) * kCellHeight + 3;
        graphic->rect = CRectL{x, y, x + kCellWidth - 8, y + kCellHeight - 6};
        graphic->state = state;
        graphic->value = column < 3 ? column : 0;
        graphic->isDefault = column == 3;
        graphic->Draw(sheet);
      }
    }
  }
}

// The sheet of every style at a light and a dark brightness level is written beside the tests for a person to
// look at; the test itself checks that the two levels and the cells of the sheet differ where they should.
TEST(ButtonSheet, EveryStyleDrawsItsCellsAtTwoBrightnessLevels) {
  testing::Process();
  const std::int32_t half = kColumns * kCellWidth + 8;
  ImageContext sheet(2 * half, kStyleCount * kStates * kCellHeight);
  sheet.Clear(0x808080);
  DrawSheet(sheet, 0);
  {
    const testing::BrightnessLevel dark(3);
    DrawSheet(sheet, half);
  }
  WritePng(sheet, std::string(LUMENVALE_BINARY_DIR) + "/button-sheet.png");

  EXPECT_NE(Colours(sheet, {0, 0, half, sheet.Height()}), Colours(sheet, {half, 0, 2 * half, sheet.Height()}));
  // The empty style draws nothing: its rows keep the sheet's grey.
  const std::int32_t emptyRow = 4 * kStates * kCellHeight + kCellHeight / 2;
  EXPECT_EQ(sheet.Pixel(kCellWidth / 2, emptyRow), 0x808080u);
  EXPECT_NE(sheet.Pixel(kCellWidth / 2, kCellHeight / 2), 0x808080u);
}

}  // namespace
}  // namespace Tarvo
