#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "framework/controls/control_builders.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"
#include "slider_sheet.h"

namespace Tarvo {
namespace {

void WritePng(const testing::ImageContext& sheet, const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheet.Width(), sheet.Height());
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (std::int32_t y = 0; y < sheet.Height(); ++y) {
    for (std::int32_t x = 0; x < sheet.Width(); ++x) {
      const std::uint32_t pixel = sheet.Pixel(x, y);
      std::memcpy(data + y * stride + x * 4, &pixel, 4);
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
}

std::set<std::uint32_t> Colours(const testing::ImageContext& sheet) {
  std::set<std::uint32_t> colours;
  for (std::int32_t y = 0; y < sheet.Height(); ++y) {
    for (std::int32_t x = 0; x < sheet.Width(); ++x) colours.insert(sheet.Pixel(x, y));
  }
  return colours;
}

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
